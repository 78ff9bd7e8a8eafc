// B_SUPPORT_REPORT_DN: the support ring of a vertical vessel in German
// notation (AD 2000-Merkblatt S 3/4 style): the ring section and material,
// the loads, the allowable ring stress reduced for the pressure, the section
// moduli and the ring forces and moments between the supports with the
// angles at which the largest act, and the buckling of the gussets with the
// coefficient of the section. Values from the ring record of the support
// (component 47); pages 2 to 5 carry their number and the page count.
#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "parts/assembly/ring_support_record.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/supports/support_page_tables.h"
#include "reports/supports/support_pages.h"
#include "reports/supports/vertical_support_reports.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using namespace support_pages;

constexpr int kRingWords = rsr::kWords;
// Radians to degrees for the angles of the largest ring moments.

constexpr PageField kDash = lit("S00L01-", "");
constexpr PageField kBlank = lit("S00L01 ", "");

constexpr PageField len(int slot) {
    return val(slot, "E00A8100", "D00L01");
}
constexpr PageField load(int slot) {
    return val(slot, "E00A0000", "D00L33");
}
constexpr PageField ring_moment(int slot) {
    return val(slot, "E00A0000", "D00L39");
}
constexpr PageField ratio(int slot) {
    return val(slot, "F00L2200");
}
constexpr PageField angle(int slot) {
    return val(slot, "F00L1100");
}
// A count: the number when above 0, else "-".
constexpr PageField count(int slot) {
    return val(slot, "E00L0000", {}, FieldRule::Positive);
}
constexpr PageField page_number(int slot) {
    return val(slot, "I00L01");
}

// Page 1 "B_DN0079": section, material, design data, ring and shell sizes.
enum : int { kSection, kMaterial, kFormula, kCoefText, kEquals, kVerdict, kClause };
constexpr std::array<PageField, 25> kData{txt(kSection, "C00L4000"),
                                          txt(kMaterial, "C00L6000"),
                                          len(0),
                                          len(1),
                                          val(2, "E00A1100", "D00L11"),
                                          len(3),
                                          val(4, "E00A1300", "D00L48"),
                                          len(5),
                                          val(6, "E00A0100", "D00L28"),
                                          len(7),
                                          val(8, "E00A0000", "D00L28"),
                                          load(9),
                                          ring_moment(10),
                                          val(11, "F00L1100"),
                                          len(12),
                                          len(13),
                                          len(14),
                                          len(15),
                                          len(16),
                                          len(17),
                                          len(18),
                                          len(19),
                                          len(20),
                                          count(21),
                                          count(22)};
// Page 2 "B_DN0080": ring load, allowable ring stress with its formula,
// section moduli and the capacities.
constexpr std::array<PageField, 13> kForces{load(0),
                                            val(1, "E00A0000", "D00L28"),
                                            txt(kFormula, "C00L2600"),
                                            kDash,
                                            kDash,
                                            ratio(2),
                                            ratio(3),
                                            ratio(4),
                                            ring_moment(5),
                                            ring_moment(6),
                                            load(7),
                                            page_number(8),
                                            page_number(9)};
constexpr std::array<PageField, 4> kForcesBuiltUp{
    kDash, txt(kFormula, "C00L2600"), val(1, "E00A0000", "D00L28"), val(10, "E00A0000", "D00L03")};
// Page 3 "B_DN0081": eccentricities and the allowable ring load.
constexpr std::array<PageField, 12> kMoments{val(0, "E00A0000", "D00L01"),
                                             val(1, "E00A0000", "D00L01"),
                                             val(2, "E00A0000", "D00L01"),
                                             ratio(3),
                                             ratio(4),
                                             load(5),
                                             load(6),
                                             ratio(7),
                                             ratio(8),
                                             kDash,
                                             page_number(9),
                                             page_number(10)};
constexpr std::array<PageField, 5> kMomentsContinuous{kDash, kDash, kDash, kDash, load(11)};
// Page 4 "B_DN0082": the largest bending, torsion and shear moments and
// their angles.
constexpr std::array<PageField, 10> kAngles{
    ratio(0), ring_moment(1), angle(2), ring_moment(3), angle(4),
    load(5),  angle(6),       kDash,    page_number(7), page_number(8)};
constexpr std::array<PageField, 8> kAnglesContinuous{kDash, kDash, kDash, kDash,
                                                     kDash, kDash, kDash, ring_moment(1)};
// Page 5 "B_DN0083": the gusset load against its buckling capacity.
constexpr std::array<PageField, 16> kBuckling{load(0),
                                              val(1, "E00A1100", "D00L28"),
                                              load(2),
                                              ratio(3),
                                              ratio(4),
                                              ratio(5),
                                              ratio(6),
                                              kBlank,
                                              kBlank,
                                              angle(7),
                                              ratio(8),
                                              ratio(9),
                                              txt(kVerdict, "W00L0200"),
                                              txt(kClause, "W00L0400"),
                                              page_number(10),
                                              page_number(11)};
constexpr std::array<PageField, 3> kCoefFormula{txt(kCoefText, "W00L2800"), txt(kEquals, "S00L01="),
                                                ratio(6)};

constexpr std::array<FieldBlock, 1> kDataBlocks{kData};
constexpr std::array<FieldBlock, 1> kForcesBlocks{kForces};
constexpr std::array<FieldBlock, 1> kMomentsBlocks{kMoments};
constexpr std::array<FieldBlock, 1> kAnglesBlocks{kAngles};
constexpr std::array<FieldBlock, 1> kBucklingBlocks{kBuckling};
constexpr std::array<std::string_view, 1> kDataKeys{"B_DN0079"};
constexpr std::array<std::string_view, 1> kForcesKeys{"B_DN0080"};
constexpr std::array<std::string_view, 1> kMomentsKeys{"B_DN0081"};
constexpr std::array<std::string_view, 1> kAnglesKeys{"B_DN0082"};
constexpr std::array<std::string_view, 1> kBucklingKeys{"B_DN0083"};

// The ring record, read once per call.
struct Ring {
    std::array<float, kRingWords + 1> w{};
    int64_t k = 0;  // section type
    int pages = 5;  // page count: 4 for a solid ring (no gussets)
    bool pressure_in_bar = false;
    float operator()(int n) const { return w[static_cast<std::size_t>(n)]; }
};

void send_fields(std::string_view mode, std::string_view key,
                 std::initializer_list<std::span<const PageField>> blocks, const PageValues& v) {
    PageBuilder page;
    for (std::span<const PageField> b : blocks) page.add(b, v);
    page.send(mode, key);
}

PageValues ring_values(const Ring& r, std::initializer_list<int> words) {
    PageValues v;
    std::size_t i = 0;
    for (int n : words) v.value[i++] = n > 0 && n <= kRingWords ? r(n) : 0.0f;
    return v;
}

std::string_view section_name(int64_t k) {
    // Section types 1 to 4 are named by their vocabulary entries; another
    // type has no name.
    return k >= 1 && k <= 4 ? BVOD_ENTRY(2, static_cast<int>(9 + k)) : std::string_view("-");
}

void page_1(std::string_view mode, const Ring& r) {
    PageValues v = ring_values(r, {rsr::SECTION_WIDTH, rsr::SECTION_DEPTH, rsr::TEMPERATURE,
                                   rsr::DIAMETER_A,    rsr::PRESSURE,      rsr::DIAMETER_C,
                                   rsr::ALLOWABLE,     rsr::PLATE_T1,      rsr::MODULUS,
                                   rsr::WEIGHT,        rsr::MOMENT,        rsr::SAFETY_FACTOR,
                                   rsr::PLATE_T2,      rsr::SHELL_ID,      rsr::PLATE_T3,
                                   rsr::SHELL_OD,      rsr::GUSSET_HEIGHT, 0,
                                   rsr::GUSSET_LENGTH, rsr::SUPPORT_LINE,  rsr::GUSSET_THICKNESS,
                                   rsr::SUPPORTS,      rsr::GUSSETS});
    // The shell wall, half the difference of the shell diameters.
    v.value[17] = (r(rsr::SHELL_OD) - r(rsr::SHELL_ID)) / 2;
    const std::string material(engine().ring_material.text.view());
    v.text[kSection] = section_name(r.k);
    v.text[kMaterial] = material;
    std::array<PageField, 25> fields = kData;
    fields[6].unit = r.pressure_in_bar ? "D00L43" : "D00L48";
    send_fields(mode, "B_DN0079", {fields}, v);
}

std::string_view formula(const Ring& r) {
    return r.pressure_in_bar ? "fT * (1-p*h*d1/(20*AT*fT))" : "fT * (1-p*h*d1/(2*AT*fT)) ";
}

void page_2(std::string_view mode, const Ring& r) {
    PageValues v = ring_values(r, {rsr::RING_LOAD, rsr::SIGMA_A, rsr::Q1, rsr::Q2, rsr::Q3, rsr::M1,
                                   rsr::M2, rsr::M3, 0, 0, rsr::AREA});
    v.value[8] = 2;
    v.value[9] = static_cast<float>(r.pages);
    v.text[kFormula] = formula(r);
    // A solid ring (1) and type 4 take no pressure reduction of the
    // allowable; types 2 and 3 show it with the section area.
    const std::span<const PageField> all(kForces);
    if (r.k == 1 || r.k == 4)
        send_fields(mode, "B_DN0080", {all}, v);
    else
        send_fields(mode, "B_DN0080", {all.first(1), kForcesBuiltUp, all.subspan(5)}, v);
}

void page_3(std::string_view mode, const Ring& r) {
    PageValues v = ring_values(
        r, {rsr::CENTROID_OFFSET, rsr::DIAMETER_B, rsr::DIAMETER_E, rsr::PSI1, rsr::PSI2, rsr::FB,
            rsr::TWO_M3, rsr::COEFF_C, rsr::BETA, 0, 0, rsr::F_ALLOWABLE});
    v.value[9] = 3;
    v.value[10] = static_cast<float>(r.pages);
    const std::span<const PageField> all(kMoments);
    // One support or none: the ring carries a continuous load.
    if (r(rsr::SUPPORTS) <= 1)
        send_fields(mode, "B_DN0081", {all.first(5), kMomentsContinuous, all.subspan(10)}, v);
    else
        send_fields(mode, "B_DN0081", {all}, v);
}

void page_4(std::string_view mode, const Ring& r) {
    PageValues v = ring_values(r, {rsr::HALF_PITCH, rsr::MB, 0, rsr::MT, 0, rsr::MS, 0});
    v.value[2] = r(rsr::ANGLE_MB) * kDegreesPerRadian;
    v.value[4] = r(rsr::ANGLE_MT) * kDegreesPerRadian;
    v.value[6] = r(rsr::ANGLE_MS) * kDegreesPerRadian;
    v.value[7] = 4;
    v.value[8] = static_cast<float>(r.pages);
    const std::span<const PageField> all(kAngles);
    if (r(rsr::SUPPORTS) <= 1)
        send_fields(mode, "B_DN0082", {kAnglesContinuous, all.subspan(8)}, v);
    else
        send_fields(mode, "B_DN0082", {all}, v);
}

void page_5(std::string_view mode, const Ring& r) {
    PageValues v = ring_values(
        r, {rsr::LOAD_PER_GUSSET, rsr::SIGMA_G, rsr::GUSSET_CAPACITY, rsr::KAPPA, rsr::EPSILON,
            rsr::Y_RATIO, rsr::K_COEFF, rsr::K_MAX, rsr::SLENDERNESS, rsr::SLENDERNESS_LIMIT});
    v.value[10] = 5;
    v.value[11] = static_cast<float>(r.pages);
    const float y = r(rsr::Y_RATIO);
    // The gusset coefficient: its formula where the ring calculation used it
    // (type 2: y up to 1; the others: y up to 1.64), else the value alone.
    const bool by_formula = r.k == 2 ? y <= 1 : !(y > 1.64f);
    v.text[kCoefText] = r.k == 2 ? "6*(y+1/y)**2" : "6*(0.56+(1/y)**2+0.13*y**2) ";
    v.text[kVerdict] = r(rsr::SLENDERNESS) <= r(rsr::SLENDERNESS_LIMIT) ? "<=" : "> ";
    v.text[kClause] = r(rsr::SLENDERNESS) <= r(rsr::SLENDERNESS_LIMIT) ? "(18)" : " ";
    const std::span<const PageField> all(kBuckling);
    std::array<PageField, 3> formula_fields = kCoefFormula;
    formula_fields[0].code = r.k == 2 ? "W00L1200" : "W00L2800";
    if (by_formula)
        send_fields(mode, "B_DN0083", {all.first(6), formula_fields, all.subspan(9)}, v);
    else
        send_fields(mode, "B_DN0083", {all}, v);
}

void send_page(std::string_view mode, const Ring& r, int page) {
    switch (page) {
        case 1:
            page_1(mode, r);
            break;
        case 2:
            page_2(mode, r);
            break;
        case 3:
            page_3(mode, r);
            break;
        case 4:
            page_4(mode, r);
            break;
        default:
            page_5(mode, r);
            break;
    }
}

}  // namespace

const PageTable kRingDataTable{kDataKeys, kDataBlocks};
const PageTable kRingForcesTable{kForcesKeys, kForcesBlocks};
const PageTable kRingMomentsTable{kMomentsKeys, kMomentsBlocks};
const PageTable kRingAnglesTable{kAnglesKeys, kAnglesBlocks};
const PageTable kRingBucklingTable{kBucklingKeys, kBucklingBlocks};

void B_SUPPORT_REPORT_DN(std::string_view mode) {
    int64_t not_stored = 0;
    DSKIO(1, 1, 1, 47, not_stored);
    if (not_stored != 0) {
        // The ring calculation stored no record: no page of zeros.
        if (!mode.empty() && mode.front() == 'D') B_PAGE_HEADING(1, -2);
        FixedText<24> name;
        name.assign("Support ring");
        send_not_calculated_page(mode, name, "Support ring: not calculated");
        return;
    }
    Ring r;
    for (int n = 1; n <= kRingWords; ++n)
        r.w[static_cast<std::size_t>(n)] = engine().records.read.word(n);
    r.k = trunc_to_int64(r(rsr::SHAPE));
    r.pages = r.k == 1 ? 4 : 5;
    r.pressure_in_bar = trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) > 1;

    if (!mode.empty() && mode.front() == 'D') B_PAGE_HEADING(1, -2);
    if (mode.substr(0, 2) == "DO") {
        page_1(mode, r);
        page_2(mode, r);
        B_PAGE_HEADING(1, -2);
        page_3(mode, r);
        page_4(mode, r);
        if (r.pages == 5) page_5(mode, r);
        return;
    }
    // On screen the reply leafs through the pages: "7" back, "8" forward
    // (cyclically), anything else ends. The leafing is bounded.
    int page = 1;
    for (int shown = 0; shown < 1000; ++shown) {
        send_page(mode, r, page);
        const char reply = engine().page_control.reply.view().front();
        if (reply == '7')
            page = page == 1 ? r.pages : page - 1;
        else if (reply == '8')
            page = page == r.pages ? 1 : page + 1;
        else
            return;
    }
}

}  // namespace hx
