// B_TEMA_TS_REPORT: the TEMA pages of one stationary tubesheet (record 11,
// 12 or 13, loaded by the section). Words in pairs hold the uncorroded value
// first and the corroded value second.
//   RCB-7.132  T = F G / 3 sqrt(P / (eta S))       bending
//   RCB-7.133  T = 0.31 DL / (1 - d/p) (P / S)     shear
//   RCB-7.1341 PB = 6.2 M / (F^2 G^3)              bolting pressure
#include "reports/tubesheets/tema_ts_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "output/report_marks.h"
#include "parts/tubesheets/tubesheet_record.h"
#include "reports/page/page_texts.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/messages.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// The value of a named word of the tubesheet's TEMA record
// (tubesheet_record.h) as loaded for the pages, and the page field that
// prints it.
float tema_value(int word) {
    return engine().records.read.word(word);
}
constexpr PageField tema_word(int word, std::string_view code, std::string_view unit = {}) {
    return rec((word - 1) / 100 + 1, (word - 1) % 100 + 1, code, unit);
}

enum : int { kName, kMaterial, kInner, kWarning, kLineText, kTotalsHead, kTotalsText };
enum : int { kRatio, kMomentA, kMomentB, kMomentMax, kLineNew, kLineCorroded };
enum : int { kGoverning = 8 };  // slots 8..15: the page-three maxima
enum : int { kOuterTotal = 16, kInnerTotal = 17 };

// Page one: general data.
constexpr std::array<PageField, 2> kDataName{txt(kName, "W00L24"), txt(kMaterial, "W00L65")};
constexpr std::array<PageField, 1> kDataInner{txt(kInner, "W00L60")};
constexpr std::array<PageField, 20> kDataBody{unit_name("D00L28"),
                                              tema_word(tsr::PS, "E00L2300"),
                                              tema_word(tsr::PT, "E00L2300"),
                                              unit_name("D00L01"),
                                              tema_word(tsr::SHEET_SHELL_CA, "E00L4100"),
                                              tema_word(tsr::SHEET_TUBE_CA, "E00L4100"),
                                              unit_name("D00L01"),
                                              tema_word(tsr::SHELL_OD, "E00L4100"),
                                              tema_word(tsr::CHANNEL_OD, "E00L4100"),
                                              unit_name("D00L01"),
                                              tema_word(tsr::SHELL_T_FIRST, "E00L4100"),
                                              tema_word(tsr::CHANNEL_T_FIRST, "E00L4100"),
                                              unit_name("D00L11"),
                                              tema_word(tsr::DESIGN_TEMPERATURE, "E00L1100"),
                                              unit_name("D00L28"),
                                              tema_word(tsr::ALLOWABLE, "E00L0200"),
                                              unit_name("D00L01"),
                                              tema_word(tsr::OUTSIDE_DIAMETER, "E00L4100"),
                                              unit_name("D00L01"),
                                              tema_word(tsr::SHEAR_PERIMETER_DIAMETER, "E00L4100")};
constexpr std::array<FieldBlock, 2> kDataBlocks{kDataName, kDataBody};
constexpr std::array<FieldBlock, 3> kDataInnerBlocks{kDataName, kDataInner, kDataBody};
constexpr std::array<std::string_view, 1> kDataKeys{"B_MB0043"};
constexpr std::array<std::string_view, 1> kDataInnerKeys{"B_MB0087"};

// Page two: the flanged extension (RCB-7.1342).
constexpr std::array<PageField, 17> kExtension{
    txt(kName, "W00L24"),
    tema_word(tsr::DESIGN_TEMPERATURE, "E00A1100", "D00L11"),
    tema_word(tsr::ALLOWABLE, "E00A0200", "D00L28"),
    tema_word(tsr::OUTSIDE_DIAMETER, "E00A4100", "D00L01"),
    tema_word(tsr::EXT_G, "E00A4100", "D00L01"),
    val(kRatio, "E00L8800"),
    tema_word(tsr::CONFIG1_GROOVE_ALLOWANCE, "E00A4100", "D00L01"),
    val(kMomentA, "E00A0000", "D00L32"),
    val(kMomentB, "E00A0000", "D00L32"),
    tema_word(tsr::SHEAR_PERIMETER_DIAMETER, "E00A8100", "D00L01"),
    val(kMomentMax, "E00A0000", "D00L32"),
    tema_word(tsr::FLANGED_EXT_THICKNESS, "E00A4200", "D00L01"),
    unit_name("D00L28"),
    tema_word(tsr::PBT_FIRST, "E00L1300"),
    tema_word(tsr::PBT_FIRST + 1, "E00L1300"),
    tema_word(tsr::PBS_FIRST, "E00L1300"),
    tema_word(tsr::PBS_FIRST + 1, "E00L1300")};
constexpr std::array<FieldBlock, 1> kExtensionBlocks{kExtension};
constexpr std::array<std::string_view, 1> kExtensionKeys{"B_MB0047"};

// Page three: required thickness, the verdict, the eight governing values.
constexpr std::array<PageField, 4> kThicknessHead{
    tema_word(tsr::ETA, "E00L4400"), unit_name("D00L01"),
    tema_word(tsr::LARGEST_THICKNESS_FIRST, "E00L4100"),
    tema_word(tsr::LARGEST_THICKNESS_FIRST + 1, "E00L4100")};
constexpr std::array<PageField, 1> kVerdict{txt(kWarning, "W00L80")};
constexpr std::array<PageField, 8> kGoverningFields{
    val(kGoverning + 0, "E00L4100"), val(kGoverning + 1, "E00L4100"),
    val(kGoverning + 2, "E00L4100"), val(kGoverning + 3, "E00L4100"),
    val(kGoverning + 4, "E00L4100"), val(kGoverning + 5, "E00L4100"),
    val(kGoverning + 6, "E00L4100"), val(kGoverning + 7, "E00L4100")};
// The double tubesheet's requirements with their allowances, captions as
// fields so that a single tubesheet's page leaves the two lines out.
constexpr std::array<PageField, 4> kTotals{txt(kTotalsHead, "W00L77"), txt(kTotalsText, "W00L48"),
                                           val(kOuterTotal, "E00L4100"),
                                           val(kInnerTotal, "E00L4100")};
constexpr std::array<FieldBlock, 4> kThicknessBlocks{kThicknessHead, kVerdict, kGoverningFields,
                                                     kTotals};
constexpr std::array<std::string_view, 1> kThicknessKeys{"B_MB0045"};

// Page four without an unsupported area: F and G, the bolting-pressure
// diameter, a further pressure and four pressure lines.
constexpr std::array<PageField, 1> kPageName{txt(kName, "W00L24")};
constexpr std::array<PageField, 9> kFactors{unit_name("D00L01"),
                                            tema_word(tsr::F_FIRST, "E00L4400"),
                                            tema_word(tsr::F_FIRST + 1, "E00L4400"),
                                            tema_word(tsr::F_COPY_FIRST, "E00L4400"),
                                            tema_word(tsr::F_COPY_FIRST + 1, "E00L4400"),
                                            tema_word(tsr::G_SHELL_FIRST, "E00L4100"),
                                            tema_word(tsr::G_SHELL_FIRST + 1, "E00L4100"),
                                            tema_word(tsr::G_CHANNEL_FIRST, "E00L4100"),
                                            tema_word(tsr::G_CHANNEL_FIRST + 1, "E00L4100")};
constexpr std::array<PageField, 2> kBoltDiameter{tema_word(tsr::FLANGE_GASKET_G, "E00L8100"),
                                                 tema_word(tsr::FLANGE_GASKET_G, "E00L8100")};
constexpr std::array<PageField, 2> kTwoDashes{lit("C00L01", "-"), lit("C00L01", "-")};
constexpr std::array<PageField, 1> kPressureUnit{unit_name("D00L28")};
constexpr std::array<PageField, 2> kFurther{tema_word(tsr::DIFFERENTIAL_PRESSURE, "E00L1300"),
                                            tema_word(tsr::DIFFERENTIAL_PRESSURE, "E00L1300")};
constexpr std::array<PageField, 3> kLine8{txt(kLineText, "C00L08"), val(kLineNew, "E00L1300"),
                                          val(kLineCorroded, "E00L1300")};
constexpr std::array<PageField, 3> kLine18{txt(kLineText, "C00L18"), val(kLineNew, "E00L1300"),
                                           val(kLineCorroded, "E00L1300")};
constexpr std::array<PageField, 3> kLineEmpty{lit("C00L13", "             "), lit("C00L01", " "),
                                              lit("C00L01", " ")};
// Every pressure line is three fields, whichever its texts.
constexpr std::array<FieldBlock, 9> kPressureBlocks{
    kPageName, kFactors, kBoltDiameter, kPressureUnit, kFurther, kLine8, kLine18, kLine8, kLine18};
constexpr std::array<std::string_view, 1> kPressureKeys{"B_MB0046"};

// Page four with an unsupported area.
constexpr std::array<PageField, 21> kUnsupported{
    tema_word(tsr::PS, "E00A1300", "D00L28"),
    tema_word(tsr::PT, "E00A1300", "D00L28"),
    tema_word(tsr::OUTSIDE_DIAMETER, "E00A4000", "D00L01"),
    tema_word(tsr::COVER_AREA, "E00A2200", "D00L03"),
    tema_word(tsr::COVER_DE, "E00A4100", "D00L01"),
    tema_word(tsr::COVER_FLAG, "E00L0000"),
    tema_word(tsr::G_SHELL_FIRST, "E00L4100"),
    tema_word(tsr::G_SHELL_FIRST + 1, "E00L4100"),
    unit_name("D00L01"),
    tema_word(tsr::G_CHANNEL_FIRST, "E00L4100"),
    tema_word(tsr::G_CHANNEL_FIRST + 1, "E00L4100"),
    unit_name("D00L01"),
    tema_word(tsr::SHELL_EFFECTIVE_FIRST, "E00L2200"),
    tema_word(tsr::SHELL_EFFECTIVE_FIRST + 1, "E00L2200"),
    unit_name("D00L28"),
    tema_word(tsr::TUBE_EFFECTIVE_FIRST, "E00L2200"),
    tema_word(tsr::TUBE_EFFECTIVE_FIRST + 1, "E00L2200"),
    unit_name("D00L28"),
    tema_word(tsr::UNSUPPORTED_PRESSURE_FIRST, "E00L2200"),
    tema_word(tsr::UNSUPPORTED_PRESSURE_FIRST + 1, "E00L2200"),
    unit_name("D00L28")};
constexpr std::array<FieldBlock, 2> kUnsupportedBlocks{kPageName, kUnsupported};
constexpr std::array<std::string_view, 1> kUnsupportedKeys{"B_MB0058"};

// One pressure line of page four: its caption and two words of record 1.
struct PressureLine {
    std::string_view text;
    int first = 0;
    int second = 0;  // 0: the first word again
};

void send_pressure_lines(PageBuilder& page, const std::array<PressureLine, 4>& lines) {
    for (const PressureLine& l : lines) {
        PageValues v;
        if (l.text.empty()) {
            page.add(kLineEmpty, v);
            continue;
        }
        v.text[kLineText] = l.text;
        v.value[kLineNew] = tema_value(l.first);
        v.value[kLineCorroded] = tema_value(l.second == 0 ? l.first : l.second);
        page.add(l.text.size() > 8 ? FieldBlock(kLine18) : FieldBlock(kLine8), v);
    }
}

// The four pressure lines by the configuration code k and the flanged
// extension. Configuration 1 (clamped between shell and channel): the
// bolting pressure PB each side carries and P = Ps + PB, P = Pt + PB. A
// tubesheet that otherwise carries bolting loads (configuration 3, or an
// extension): the equivalent bolting pressures of RCB-7.1341 and the larger
// pressures P = Ps or Ps - PBs, P = Pt or Pt + PBt. Else the design
// pressures alone.
std::array<PressureLine, 4> pressure_lines(float k, float extension) {
    if (k == 1)
        return {
            PressureLine{"    PB =", tsr::CONFIG1_PB_SHELL_FIRST, tsr::CONFIG1_PB_SHELL_FIRST + 1},
            PressureLine{"     P = Ps + PB =", tsr::SHELL_EFFECTIVE_FIRST,
                         tsr::SHELL_EFFECTIVE_FIRST + 1},
            PressureLine{"    PB =", tsr::CONFIG1_PB_TUBE_FIRST, tsr::CONFIG1_PB_TUBE_FIRST + 1},
            PressureLine{"     P = Pt + PB =", tsr::TUBE_EFFECTIVE_FIRST,
                         tsr::TUBE_EFFECTIVE_FIRST + 1}};
    if (k == 3 || extension > 0)
        return {PressureLine{"    PBs=", tsr::PBS_FIRST, tsr::PBS_FIRST + 1},
                PressureLine{"> P=Ps / P=Ps-PBs=", tsr::SHELL_GOVERNING_PRESSURE_FIRST,
                             tsr::SHELL_GOVERNING_PRESSURE_FIRST + 1},
                PressureLine{"    PBt=", tsr::PBT_FIRST, tsr::PBT_FIRST + 1},
                PressureLine{"> P=Pt / P=Pt+PBt=", tsr::TUBE_GOVERNING_PRESSURE_FIRST,
                             tsr::TUBE_GOVERNING_PRESSURE_FIRST + 1}};
    return {PressureLine{"P = Ps =", tsr::PS, tsr::PS}, PressureLine{},
            PressureLine{"P = Pt =", tsr::PT, tsr::PT}, PressureLine{}};
}

void tema_pages(std::string_view mode, int64_t n) {
    const int c = static_cast<int>(n);
    const std::string name = trimmed_text(BVOS_ENTRY(6, c));
    // Names are fetched afresh on every call (a page never shows the name
    // of the previous tubesheet).
    const std::string material = material_text(3, tema_value(tsr::MATERIAL)).substr(0, 65);
    const bool inner = ZMAT(comp::FRONT_INNER_TUBESHEET) > 0;
    const std::string inner_material =
        inner ? material_text(3, ZMAT(comp::FRONT_INNER_TUBESHEET)).substr(0, 60) : "";
    const bool draft = !mode.empty() && mode[0] == 'D';
    const float extension = tema_value(tsr::FLANGED_EXT_THICKNESS);
    B_PAGE_HEADING(1, -2);

    PageValues v;
    v.text[kName] = name;
    v.text[kMaterial] = material;
    v.text[kInner] = inner_material;
    send_table_page(mode, inner ? "B_MB0087" : "B_MB0043",
                    inner ? kTemaDataInnerTable : kTemaDataTable, v);

    if (extension > 0) {
        const float divisor = RC(rc::UNIT_SYSTEM) > 1 ? 1000.0f : 1.0f;
        v.value[kRatio] = tema_value(tsr::EXT_G) != 0
                              ? tema_value(tsr::OUTSIDE_DIAMETER) / tema_value(tsr::EXT_G)
                              : 0.0f;
        v.value[kMomentA] = tema_value(tsr::MOMENT_OPERATING) / divisor;
        v.value[kMomentB] = tema_value(tsr::MOMENT_SEATING) / divisor;
        v.value[kMomentMax] = tema_value(tsr::MOMENT_LARGER) / divisor;
        send_table_page(mode, "B_MB0047", kTemaExtensionTable, v);
        if (draft) B_PAGE_HEADING(1, -2);
    }

    PageBuilder page;
    page.add(kThicknessHead, v);
    const float given = ZTKS(c);
    const std::string warning = bvos_text(1, 52);
    if (tema_value(tsr::LARGEST_THICKNESS_FIRST) > given ||
        tema_value(tsr::LARGEST_THICKNESS_FIRST + 1) > given) {
        v.text[kWarning] = warning;
        page.add(kVerdict, v);
        if (gen::tubesheet_method() != 1) {
            RC(10) = static_cast<float>(c);
            B_EMIT_MESSAGE(197, msg::WARNING, 0.0f, 0.0f);
        }
    } else {
        page.add_blank();
    }
    const TemaGoverning g = tema_governing_thicknesses();
    for (int i = 0; i < 8; ++i) v.value[static_cast<std::size_t>(kGoverning + i)] = g.thickness[i];
    page.add(kGoverningFields, v);
    // A double tubesheet (inner tubesheet 13 present): TEMA's T is the
    // effective thickness; the outer tubesheet adds the larger of the
    // pass-partition groove and the tube-side allowance, the inner one the
    // shell-side allowance, as the double-tubesheet design adds them.
    if (inner) {
        v.text[kTotalsHead] =
            "Double tubesheet, required with the allowances (corroded T + allowances):";
        v.text[kTotalsText] = "   outer (groove/tube side) / inner (shell side)";
        v.value[kOuterTotal] = tema_value(tsr::LARGEST_THICKNESS_FIRST + 1) +
                               std::max(ZDIMC(comp::FRONT_TUBESHEET), A(22, comp::FRONT_TUBESHEET));
        v.value[kInnerTotal] =
            tema_value(tsr::LARGEST_THICKNESS_FIRST + 1) + A(23, comp::FRONT_INNER_TUBESHEET);
        page.add(kTotals, v);
    } else {
        page.add_blanks(kTotals);
    }
    page.send(mode, "B_MB0045");
    if (!(extension > 0) && draft) B_PAGE_HEADING(1, -2);

    if (tema_value(tsr::COVER_AREA) > 0) {
        send_table_page(mode, "B_MB0058", kTemaUnsupportedTable, v);
        return;
    }
    page.add(kPageName, v);
    page.add(kFactors, v);
    if (tema_value(tsr::FLANGE_GASKET_G) > 0 && n == 12)
        page.add(kBoltDiameter, v);
    else
        page.add(kTwoDashes, v);
    page.add(kPressureUnit, v);
    if (tema_value(tsr::DIFFERENTIAL_PRESSURE) > 0)
        page.add(kFurther, v);
    else
        page.add(kTwoDashes, v);
    send_pressure_lines(page, pressure_lines(tema_value(tsr::CONFIGURATION), extension));
    page.send(mode, "B_MB0046");
}

}  // namespace

const PageTable kTemaDataTable{kDataKeys, kDataBlocks};
const PageTable kTemaDataInnerTable{kDataInnerKeys, kDataInnerBlocks};
const PageTable kTemaExtensionTable{kExtensionKeys, kExtensionBlocks};
const PageTable kTemaThicknessTable{kThicknessKeys, kThicknessBlocks};
const PageTable kTemaPressureTable{kPressureKeys, kPressureBlocks};
const PageTable kTemaUnsupportedTable{kUnsupportedKeys, kUnsupportedBlocks};

TemaGoverning tema_governing_thicknesses() {
    // Bending: the thickness from the design pressures against the
    // thickness of the tubesheet extended as a flange, with the bolting
    // pressure added, which the calculation keeps per side in the same order
    // (shell side new and corroded, then tube side). Shear likewise.
    constexpr int b = tsr::FLANGED_BENDING_FIRST, s = tsr::FLANGED_SHEAR_FIRST;
    constexpr int bs = tsr::BENDING_SHELL_FIRST, bt = tsr::BENDING_TUBE_FIRST;
    constexpr int ss = tsr::SHEAR_SHELL_FIRST, st = tsr::SHEAR_TUBE_FIRST;
    constexpr std::array<std::array<int, 2>, 8> pairs{{{bs, b},
                                                       {bs + 1, b + 1},
                                                       {bt, b + 2},
                                                       {bt + 1, b + 3},
                                                       {s, ss},
                                                       {s + 1, ss + 1},
                                                       {s + 2, st},
                                                       {s + 3, st + 1}}};
    TemaGoverning g;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        g.thickness[i] = std::max(tema_value(pairs[i][0]), tema_value(pairs[i][1]));
    return g;
}

void B_TEMA_TS_REPORT(std::string_view mode, int64_t& n) {
    tema_pages(mode, n);
}

}  // namespace hx
