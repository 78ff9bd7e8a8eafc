// B_WRC107_REPORT: the WRC Bulletin 107 pages of every nozzle whose WRC
// result record holds stresses. The writer computes no stress: it lays out
// what the WRC 107 calculation stored (record 210 + i of nozzle i) and
// derives only the labels of the attachment, the page numbers and the
// verdict (a stress intensity strictly above the allowable local stress).
#include "reports/nozzles/wrc107_report.h"

#include <array>
#include <cstring>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/nozzles/wrc107_record.h"
#include "parts/nozzles/wrc107_stress.h"
#include "reports/nozzles/nozzle_pages.h"
#include "reports/page/page_texts.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

static_assert(wrcw::LOCATION == 300 + kWrcLocationWord);

// Text slots.
enum : int {
    kName,
    kTitle,
    kSize,
    kMaterial,
    kBetaLabel,
    kRange,
    kHeading,
    kRatioLabel,
    kULabel,
    kLocation
};
// Value slots of the data, loads and betas pages.
// beta1 = C1/Rm and beta2 = C2/Rm of a rectangular attachment, from the
// record's C1, C2 and Rm ("-" for a round nozzle, which has no C1, C2).
enum : int { kDiameter, kPage, kPages, kBeta1, kBeta2 };

// The stress points in page order: Au, Bu, Cu, Du, then Al, Bl, Cl, Dl
// (offsets within a stress row or an eight-word group, stored in the order
// Au, Al, Bu, Bl, Cu, Cl, Du, Dl).
constexpr std::array<int, 8> kPageOrder{0, 2, 4, 6, 1, 3, 5, 7};

// Data of shell, nozzle and material. The sphere page prints the wall,
// nozzle and pad lengths with the length code `lc` of one decimal place
// fewer than the cylinder page.
constexpr std::array<PageField, 20> data_fields(std::string_view lc) {
    return {txt(kName, "W01L16"),
            txt(kTitle, "W00L79"),
            word(wrcw::PRESSURE, "E00A0200", "D00L28"),
            word(wrcw::SHELL_ID, "E00A8100", "D00L01"),
            word(wrcw::TEMPERATURE, "E00A1100", "D00L11"),
            word(wrcw::SHELL_OD, "E00A8100", "D00L01"),
            word(wrcw::S, "F00A0100", "D00L28"),
            word(wrcw::TS, lc, "D00L01"),
            word(wrcw::ALLOWABLE_FACTOR, "E00L2200"),
            word(wrcw::CORROSION, "E00A8100", "D00L01"),
            word(wrcw::SA, "F00A0100", "D00L28"),
            txt(kSize, "W00L02"),
            val(kDiameter, lc, "D00L01"),
            word(wrcw::E, "E00L2200"),
            word(wrcw::C2, lc, "D00L01", FieldRule::Positive),
            word(wrcw::NOZZLE_WALL, lc, "D00L01"),
            word(wrcw::PAD_T, lc, "D00L01"),
            word(wrcw::PAD_OD, lc, "D00L01", FieldRule::Positive),
            txt(kMaterial, "W00L36"),
            txt(kLocation, "W00L50")};
}
constexpr auto kCylinderData = data_fields("E00A8200");
constexpr auto kSphereData = data_fields("E00A8100");

// Loads and parameters; the range note when the factors were read from the
// substitute curve fits outside the charts.
constexpr std::array<PageField, 16> kCylinderLoadsHead{
    txt(kName, "W01L16"),
    txt(kHeading, "W00L30"),
    word(wrcw::P, "F00A0000", "D00L33"),
    word(wrcw::RM, "E00A8200", "D00L01"),
    word(wrcw::MC, "F00A0000", "D00L39"),
    word(wrcw::T_EFFECTIVE, "E00A8200", "D00L01"),
    word(wrcw::ML, "F00A0000", "D00L39"),
    word(wrcw::RO, "E00A8200", "D00L01"),
    word(wrcw::MT, "F00A0000", "D00L39"),
    word(wrcw::GAMMA, "E00L2200"),
    word(wrcw::VC, "F00A0000", "D00L33"),
    txt(kBetaLabel, "W00L11"),
    word(wrcw::BETA, "E00L3300"),
    word(wrcw::VL, "F00A0000", "D00L33"),
    val(kBeta1, "E00L3300", {}, FieldRule::Positive),
    val(kBeta2, "E00L3300", {}, FieldRule::Positive)};
constexpr std::array<PageField, 1> kRangeNote{txt(kRange, "W00L79")};
constexpr std::array<PageField, 5> kCylinderLoadsTail{
    word(wrcw::KN, "E00L2200"), word(wrcw::KB, "E00L2200"),
    word(wrcw::FILLET_LENGTH, "E00A2200", "D00L01"), val(kPage, "I00L"), val(kPages, "I00L")};
constexpr std::array<PageField, 19> kSphereLoads{word(wrcw::P, "F00A0000", "D00L33"),
                                                 word(wrcw::RM, "E00A8100", "D00L01"),
                                                 word(wrcw::MC, "F00A0000", "D00L39"),
                                                 word(wrcw::T_EFFECTIVE, "E00A8100", "D00L01"),
                                                 word(wrcw::ML, "F00A0000", "D00L39"),
                                                 word(wrcw::RO, "E00A8100", "D00L01"),
                                                 word(wrcw::MT, "F00A0000", "D00L39"),
                                                 word(wrcw::NOZZLE_RM, "E00A8100", "D00L01"),
                                                 word(wrcw::VC, "F00A0000", "D00L33"),
                                                 word(wrcw::NOZZLE_T, "E00A8100", "D00L01"),
                                                 word(wrcw::VL, "F00A0000", "D00L33"),
                                                 txt(kRatioLabel, "W00L10"),
                                                 word(wrcw::GAMMA, "E00L2200"),
                                                 word(wrcw::BETA, "E00L2200"),
                                                 txt(kULabel, "W00L21"),
                                                 word(wrcw::U, "E00L2200"),
                                                 word(wrcw::KN, "E00L2200"),
                                                 word(wrcw::KB, "E00L2200"),
                                                 word(wrcw::FILLET_LENGTH, "E00A8100", "D00L01")};

// The twelve betas of a rectangular attachment with unequal sides: for P,
// Mc and ML each in the order Nphi, Nx, Mphi, Mx.
constexpr std::array<PageField, 15> kBetas{txt(kName, "W01L16"),
                                           word(wrcw::BETA_USED_FIRST + 0, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 6, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 1, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 7, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 2, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 8, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 3, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 9, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 4, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 10, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 5, "E00L2200"),
                                           word(wrcw::BETA_USED_FIRST + 11, "E00L2200"),
                                           val(kPage, "I00L"),
                                           val(kPages, "I00L")};

// Stress-by-load pages: one block per stress row, its chart factor for the
// points A and B, the upper-surface stresses, the factor for C and D where
// the chart has one, the lower-surface stresses.
enum : int { kF1, kAu, kBu, kCu, kDu, kF2, kAl, kBl, kCl, kDl, kP, kPg, kPgs };
constexpr std::array<PageField, 3> kByLoadHead{txt(kName, "W01L16"), txt(kHeading, "W00L40"),
                                               unit_name("D00L28")};
constexpr std::array<PageField, 10> kRowTwoFactors{
    val(kF1, "E00L4400"), val(kAu, "F00L0100"), val(kBu, "F00L0100"), val(kCu, "F00L0100"),
    val(kDu, "F00L0100"), val(kF2, "E00L4400"), val(kAl, "F00L0100"), val(kBl, "F00L0100"),
    val(kCl, "F00L0100"), val(kDl, "F00L0100")};
constexpr std::array<PageField, 9> kRowOneFactor{
    val(kF1, "E00L4400"), val(kAu, "F00L0100"), val(kBu, "F00L0100"),
    val(kCu, "F00L0100"), val(kDu, "F00L0100"), val(kAl, "F00L0100"),
    val(kBl, "F00L0100"), val(kCl, "F00L0100"), val(kDl, "F00L0100")};
constexpr std::array<PageField, 10> kByLoadTail{
    val(kP, "F00L0100"), val(kP, "F00L0100"), val(kP, "F00L0100"), val(kP, "F00L0100"),
    val(kP, "F00L0100"), val(kP, "F00L0100"), val(kP, "F00L0100"), val(kP, "F00L0100"),
    val(kPg, "I00L"),    val(kPgs, "I00L")};
// Cylinder: the rows of P carry a second factor, that of C and D.
constexpr std::array<FieldBlock, 8> kCylinderByLoadBlocks{
    kByLoadHead,   kRowTwoFactors, kRowTwoFactors, kRowOneFactor,
    kRowOneFactor, kRowOneFactor,  kRowOneFactor,  kByLoadTail};
constexpr std::array<FieldBlock, 8> kSphereByLoadBlocks{kByLoadHead,   kRowOneFactor, kRowOneFactor,
                                                        kRowOneFactor, kRowOneFactor, kRowOneFactor,
                                                        kRowOneFactor, kByLoadTail};

// Sum pages: membrane sum, bending sum, pressure stress, totals.
enum : int { kMem = 0, kBend = 8, kPress = 16, kTotal = 17, kSumPage = 25, kSumPages = 26 };
template <int Slot>
constexpr std::array<PageField, 8> eight(std::string_view code) {
    return {val(Slot, code),     val(Slot + 1, code), val(Slot + 2, code), val(Slot + 3, code),
            val(Slot + 4, code), val(Slot + 5, code), val(Slot + 6, code), val(Slot + 7, code)};
}
constexpr std::array<PageField, 8> kPressureEight{val(kPress, "F00L0100"), val(kPress, "F00L0100"),
                                                  val(kPress, "F00L0100"), val(kPress, "F00L0100"),
                                                  val(kPress, "F00L0100"), val(kPress, "F00L0100"),
                                                  val(kPress, "F00L0100"), val(kPress, "F00L0100")};
constexpr auto kMembraneEight = eight<kMem>("F00L0100");
constexpr auto kBendingEight = eight<kBend>("F00L0100");
constexpr auto kTotalEight = eight<kTotal>("F00L0100");
constexpr std::array<PageField, 1> kSumHeadingAgain{txt(kHeading, "W00L40")};
constexpr std::array<PageField, 2> kSumTail{val(kSumPage, "I00L"), val(kSumPages, "I00L")};
constexpr std::array<FieldBlock, 7> kSumBlocks{kByLoadHead,    kMembraneEight,   kBendingEight,
                                               kPressureEight, kSumHeadingAgain, kTotalEight,
                                               kSumTail};

// Shear and intensity page: the shear rows of MT, VC and VL, the total
// shear and the stress intensities in page order, the allowable local
// stress at each point and the verdict.
template <int First>
constexpr std::array<PageField, 8> points(std::string_view code) {
    return {word(First + kPageOrder[0], code), word(First + kPageOrder[1], code),
            word(First + kPageOrder[2], code), word(First + kPageOrder[3], code),
            word(First + kPageOrder[4], code), word(First + kPageOrder[5], code),
            word(First + kPageOrder[6], code), word(First + kPageOrder[7], code)};
}
constexpr std::array<PageField, 2> kIntensityHead{txt(kName, "W01L16"), unit_name("D00L28")};
constexpr auto kShearMt = points<wrcw::row(13)>("F00L0100");
constexpr auto kShearVc = points<wrcw::row(14)>("F00L0100");
constexpr auto kShearVl = points<wrcw::row(15)>("F00L0100");
constexpr auto kShearTotal = points<wrcw::SHEAR_TOTAL>("F00L0100");
constexpr std::array<PageField, 2> kTwoUnits{unit_name("D00L28"), unit_name("D00L28")};
constexpr auto kIntensities = points<wrcw::INTENSITY>("F00L0100");
constexpr std::array<PageField, 1> kOneUnit{unit_name("D00L28")};
constexpr std::array<PageField, 8> kAllowables{
    word(wrcw::SA, "F00L0100"), word(wrcw::SA, "F00L0100"), word(wrcw::SA, "F00L0100"),
    word(wrcw::SA, "F00L0100"), word(wrcw::SA, "F00L0100"), word(wrcw::SA, "F00L0100"),
    word(wrcw::SA, "F00L0100"), word(wrcw::SA, "F00L0100")};
constexpr std::array<PageField, 1> kVerdict{txt(kTitle, "W00L79")};
constexpr std::array<FieldBlock, 10> kIntensityBlocks{
    kIntensityHead, kShearMt,     kShearVc, kShearVl,    kShearTotal,
    kTwoUnits,      kIntensities, kOneUnit, kAllowables, kVerdict};

constexpr std::array<FieldBlock, 1> kCylinderDataBlocks{kCylinderData};
constexpr std::array<FieldBlock, 1> kSphereDataBlocks{kSphereData};
constexpr std::array<FieldBlock, 3> kCylinderLoadsBlocks{kCylinderLoadsHead, kRangeNote,
                                                         kCylinderLoadsTail};
constexpr std::array<FieldBlock, 1> kSphereLoadsBlocks{kSphereLoads};
constexpr std::array<FieldBlock, 1> kBetasBlocks{kBetas};

constexpr std::array<std::string_view, 1> kKey52{"B_AC0052"};
constexpr std::array<std::string_view, 1> kKey57{"B_AC0057"};
constexpr std::array<std::string_view, 1> kKey53{"B_AC0053"};
constexpr std::array<std::string_view, 1> kKey58{"B_AC0058"};
constexpr std::array<std::string_view, 1> kKey66{"B_AC0066"};
constexpr std::array<std::string_view, 1> kKey54{"B_AC0054"};
constexpr std::array<std::string_view, 1> kKey59{"B_AC0059"};
constexpr std::array<std::string_view, 2> kSumKeys{"B_AC0055", "B_AC0060"};
constexpr std::array<std::string_view, 2> kIntensityKeys{"B_AC0056", "B_AC0061"};

// One stress row of a stress-by-load page: row r (1..15) and the record
// words of its factors (0: none).
struct ByLoadRow {
    int row;
    int factor_ab;
    int factor_cd;
};
// The bending rows of ML (10 and 12) act at A and B only, on both surfaces
// with the factor of 1B and 2B: their second line prints no factor of its
// own (the 1B-1 and 2B-1 factors enter no stress).
constexpr std::array<ByLoadRow, 6> kCircRows{{{1, wrcw::FACTOR_ROW1_AB, wrcw::FACTOR_ROW1_CD},
                                              {2, wrcw::FACTOR_ROW2_AB, wrcw::FACTOR_ROW2_CD},
                                              {5, wrcw::FACTOR_ROW5, 0},
                                              {6, wrcw::FACTOR_ROW6, 0},
                                              {9, wrcw::FACTOR_ROW9, 0},
                                              {10, wrcw::FACTOR_ROW10_AB, 0}}};
constexpr std::array<ByLoadRow, 6> kLongRows{{{3, wrcw::FACTOR_ROW3_AB, wrcw::FACTOR_ROW3_CD},
                                              {4, wrcw::FACTOR_ROW4_AB, wrcw::FACTOR_ROW4_CD},
                                              {7, wrcw::FACTOR_ROW7, 0},
                                              {8, wrcw::FACTOR_ROW8, 0},
                                              {11, wrcw::FACTOR_ROW11, 0},
                                              {12, wrcw::FACTOR_ROW12_AB, 0}}};

// The note of a nozzle whose parameters lie outside the charts of the
// bulletin (beta 0.01 to 0.5, gamma 5 to 300 on a cylinder): its factors are
// the WRC 537 curve fits, not chart readings.
constexpr std::string_view kOutsideCharts =
    "Outside the WRC 107 charts: factors from the WRC 537 curve fits";

float w(int k) {
    return engine().records.read.word(k);
}

// What a nozzle's pages share: its texts and its page sequence.
struct WrcNozzle {
    bool sphere = false;
    std::string name, title, size, material, beta_label, range, heading, ratio_label, u_label;
    std::string verdict, location;
    std::array<int, 8> codes{};
    int count = 0;
};

WrcNozzle prepare(int64_t n) {
    WrcNozzle z;
    const float kind = w(wrcw::ATTACHMENT);
    z.sphere = w(wrcw::SHELL_KIND) == 2;
    z.name = short_component_name(n);
    z.material = material_text(3, w(wrcw::MATERIAL));
    z.title = bvos_text(1, A(20, comp::TUBE_SIDE_2) != 0 ? 96 : 95);
    z.heading = trimmed_text(BVOS_ENTRY(2, X(333) == 2 ? 98 : 97));
    z.beta_label = kind >= 3 ? "C1/Rm" : "0.875*ro/Rm";
    // The 8-byte label of the nozzle diameter's kind, in two words.
    const std::array<float, 2> halves{w(wrcw::DIAMETER_LABEL), w(wrcw::DIAMETER_LABEL + 1)};
    int64_t diameter_kind = 0;
    std::memcpy(&diameter_kind, halves.data(), sizeof diameter_kind);
    z.size = kind > 2 ? "C1" : (diameter_kind == 319 ? "OD" : "ID");
    z.ratio_label = kind == 4 ? "rm/0.875*t" : "rm/t";
    z.u_label = kind > 2 ? "C1/(0.875*SQRT(Rm*T))" : "ro/SQRT(Rm*T)";
    const int i = static_cast<int>(n - 60);
    if (engine().wrc_subst.nozzle(i) == 1) z.range = kOutsideCharts;
    bool over = false;
    for (int q = 0; q < 8; ++q)
        if (w(wrcw::INTENSITY + q) > w(wrcw::SA)) over = true;
    if (over) z.verdict = bvos_text(1, 83);
    // Where the sheet was taken: a padded nozzle at the nozzle (shell and
    // pad together) or at the pad's edge (shell alone), whichever governs.
    if (w(wrcw::PAD_T) > 0)
        z.location = w(wrcw::LOCATION) == kAtPadEdge
                         ? "edge of the pad, shell alone (governs)"
                         : "nozzle, shell and pad (governs over pad edge)";
    else
        z.location = "nozzle on the shell";
    if (z.sphere) {
        z.codes = {4, 5, 6, 7, 8, 9, 10, 0};
        z.count = 7;
    } else if (kind >= 3 && w(wrcw::C1) != w(wrcw::C2)) {
        z.codes = {1, 2, 3, 6, 7, 8, 9, 10};
        z.count = 8;
    } else {
        z.codes = {1, 2, 6, 7, 8, 9, 10, 0};
        z.count = 7;
    }
    return z;
}

void send_by_load(std::string_view mode, const WrcNozzle& z, bool longitudinal, int page) {
    PageValues head;
    head.text[kName] = z.name;
    head.text[kHeading] = BVOD_ENTRY(1, (z.sphere ? 28 : 26) + (longitudinal ? 1 : 0));
    PageBuilder b;
    b.add(kByLoadHead, head);
    for (const ByLoadRow& r : longitudinal ? kLongRows : kCircRows) {
        PageValues v;
        const int first = wrcw::row(r.row);
        v.value[kF1] = w(r.factor_ab);
        v.value[kF2] = r.factor_cd > 0 ? w(r.factor_cd) : 0.0f;
        for (int q = 0; q < 4; ++q) {
            v.value[static_cast<std::size_t>(kAu + q)] = w(first + kPageOrder[q]);
            v.value[static_cast<std::size_t>(kAl + q)] = w(first + kPageOrder[4 + q]);
        }
        const bool second = !z.sphere && r.factor_cd > 0;
        b.add(second ? FieldBlock(kRowTwoFactors) : FieldBlock(kRowOneFactor), v);
    }
    PageValues tail;
    tail.value[kP] = w(longitudinal ? wrcw::SX_P : wrcw::SPHI_P);
    tail.value[kPg] = static_cast<float>(page);
    tail.value[kPgs] = static_cast<float>(z.count);
    b.add(kByLoadTail, tail);
    b.send(mode, z.sphere ? "B_AC0059" : "B_AC0054");
}

void send_sums(std::string_view mode, const WrcNozzle& z, bool longitudinal, int page) {
    PageValues v;
    v.text[kName] = z.name;
    v.text[kHeading] = BVOD_ENTRY(1, (z.sphere ? 28 : 26) + (longitudinal ? 1 : 0));
    const int membrane = longitudinal ? wrcw::LONG_MEMBRANE : wrcw::CIRC_MEMBRANE;
    const int bending = longitudinal ? wrcw::LONG_BENDING : wrcw::CIRC_BENDING;
    const int total = longitudinal ? wrcw::LONG_TOTAL : wrcw::CIRC_TOTAL;
    for (int q = 0; q < 8; ++q) {
        const int o = kPageOrder[static_cast<std::size_t>(q)];
        v.value[static_cast<std::size_t>(kMem + q)] = w(membrane + o);
        v.value[static_cast<std::size_t>(kBend + q)] = w(bending + o);
        v.value[static_cast<std::size_t>(kTotal + q)] = w(total + o);
    }
    v.value[kPress] = w(longitudinal ? wrcw::SX_P : wrcw::SPHI_P);
    v.value[kSumPage] = static_cast<float>(page);
    v.value[kSumPages] = static_cast<float>(z.count);
    send_table_page(mode, z.sphere ? "B_AC0060" : "B_AC0055", kWrcSumsTable, v);
}

void send_page(std::string_view mode, const WrcNozzle& z, int code, int page) {
    PageValues v;
    v.text[kName] = z.name;
    v.text[kTitle] = z.title;
    v.text[kSize] = z.size;
    v.text[kMaterial] = z.material;
    v.text[kBetaLabel] = z.beta_label;
    v.text[kRange] = z.range;
    v.text[kHeading] = z.heading;
    v.text[kRatioLabel] = z.ratio_label;
    v.text[kULabel] = z.u_label;
    v.text[kLocation] = z.location;
    v.value[kDiameter] = w(wrcw::ATTACHMENT) >= 3 ? w(wrcw::C1) : w(wrcw::NOZZLE_DIAMETER);
    v.value[kPage] = static_cast<float>(page);
    v.value[kPages] = static_cast<float>(z.count);
    const float rm = w(wrcw::RM);
    v.value[kBeta1] = rm > 0 ? w(wrcw::C1) / rm : 0.0f;
    v.value[kBeta2] = rm > 0 ? w(wrcw::C2) / rm : 0.0f;
    switch (code) {
        case 1:
            send_table_page(mode, "B_AC0052", kWrcCylinderDataTable, v);
            return;
        case 2: {
            PageBuilder b;
            b.add(kCylinderLoadsHead, v);
            if (z.range.empty())
                b.add_blank();
            else
                b.add(kRangeNote, v);
            b.add(kCylinderLoadsTail, v);
            b.send(mode, "B_AC0053");
            return;
        }
        case 3:
            send_table_page(mode, "B_AC0066", kWrcBetasTable, v);
            return;
        case 4:
            send_table_page(mode, "B_AC0057", kWrcSphereDataTable, v);
            return;
        case 5:
            send_table_page(mode, "B_AC0058", kWrcSphereLoadsTable, v);
            return;
        case 6:
        case 8:
            send_by_load(mode, z, code == 8, page);
            return;
        case 7:
        case 9:
            send_sums(mode, z, code == 9, page);
            return;
        default: {
            PageBuilder b;
            for (std::size_t k = 0; k + 1 < kIntensityBlocks.size(); ++k)
                b.add(kIntensityBlocks[k], v);
            if (z.verdict.empty()) {
                b.add_blank();
            } else {
                PageValues verdict;
                verdict.text[kTitle] = z.verdict;
                b.add(kVerdict, verdict);
            }
            b.send(mode, z.sphere ? "B_AC0061" : "B_AC0056");
        }
    }
}

}  // namespace

const PageTable kWrcCylinderDataTable{kKey52, kCylinderDataBlocks};
const PageTable kWrcSphereDataTable{kKey57, kSphereDataBlocks};
const PageTable kWrcCylinderLoadsTable{kKey53, kCylinderLoadsBlocks};
const PageTable kWrcSphereLoadsTable{kKey58, kSphereLoadsBlocks};
const PageTable kWrcBetasTable{kKey66, kBetasBlocks};
const PageTable kWrcCylinderByLoadTable{kKey54, kCylinderByLoadBlocks};
const PageTable kWrcSphereByLoadTable{kKey59, kSphereByLoadBlocks};
const PageTable kWrcSumsTable{kSumKeys, kSumBlocks};
const PageTable kWrcIntensityTable{kIntensityKeys, kIntensityBlocks};

void B_WRC107_REPORT(std::string_view mode, int64_t& status) {
    status = 0;
    // A component break separates the pages of consecutive nozzles; the
    // first nozzle of a call gets none (nothing of an earlier run counts).
    bool printed_before = false;
    for (int64_t n = 61; n <= 70; ++n) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, wrc107_record(static_cast<int>(n - 60)), not_stored);
        if (not_stored != 0) continue;
        // A nozzle without loads has no local stresses to print.
        bool any = false;
        for (int k = wrcw::row(1); k < wrcw::row(16) && !any; ++k) any = w(k) != 0;
        if (!any) continue;
        if (printed_before) report_component_break();
        printed_before = true;
        status = 1;
        const WrcNozzle z = prepare(n);
        int p = 1;
        while (p >= 1 && p <= z.count) {
            if (is_report_mode(mode) && p % 2 == 1) B_PAGE_HEADING(1, -2);
            send_page(mode, z, z.codes[static_cast<std::size_t>(p - 1)], p);
            if (is_report_mode(mode)) {
                ++p;
                continue;
            }
            const char reply = engine().page_control.reply.view()[0];
            if (reply == '3') return;
            if (reply == '7')
                p = p == 1 ? z.count : p - 1;
            else if (reply == '8')
                ++p;
            else
                break;
        }
    }
}

}  // namespace hx
