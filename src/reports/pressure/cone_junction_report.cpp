// B_CONE_JUNCTION_REPORT, the Appendix 1-5 half: the general data of a
// cone-to-cylinder junction, its loads and thicknesses, and the area check
// of each end under internal pressure, ASME VIII-1 Appendix 1-5:
//   A_rL = k Q_L R_L tan(alpha) (1 - Delta_L/alpha) / (S_s E_1)
//   A_eL = (t_s - t) sqrt(R_L t_s) + (t_c - t_r) sqrt(R_L t_c / cos alpha)
//   A_rS = k Q_S R_S tan(alpha) (1 - Delta_S/alpha) / (S_s E_1)
//   A_eS = 0.78 sqrt(R_S t_s) [(t_s - t) + (t_c - t_r) / cos alpha]
// with k = y / (S_r E_r), y = S_s E_s, at least 1; where the area falls
// short a ring of area A_r - A_e is placed within the zone sqrt(R t_s). The
// external-pressure pages (Appendix 1-8) follow in cone_junction_ext_pages.
#include "reports/pressure/cone_junction_report.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "output/report_marks.h"
#include "parts/shells/junction_work_words.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/cone_junction_pages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

using junction::kLen;
using junction::ring_rec;
// The small end's words of the work block follow the large end's; words
// kCopy + n keep STIFF_RING_DATA word n (n = 1 to 16).
constexpr int kSmall = cjw::SMALL_END_OFFSET;
constexpr int kCopy = cjw::STIFF_RING_COPY;

enum : int { kName, kLargeMaterial, kSmallMaterial, kConeMaterial, kRingMaterial, kNoRing };
enum : int {
    kSidePressure,
    kStaticHead,
    kConeAllowance,
    kLargeLength,
    kSmallLength,
    kRingStress,
    kRingModulus,
    kRingHeight,
    kRingThickness,
    kRingRequired,
    kRingProvided,
    kZone,
    kQuarterZone,
    kBandStressLarge,
    kBandStressSmall,
    kBandLoadLarge,
    kBandLoadSmall,
    kOwnLoadLarge,
    kOwnLoadSmall,
};

// "B_AC0043": design data of the junction, the two cylinders and the cone.
constexpr std::array<PageField, 19> kDataHead{
    txt(kName, "W00L24"),
    rec(1, cjw::DESIGN_PRESSURE, "E00A2400", "D00L28"),
    rec(1, cjw::DESIGN_TEMPERATURE, "E00A1100", "D00L11"),
    val(kSidePressure, "E00A2400", "D00L43"),
    val(kStaticHead, "E00A2400", "D00L48"),
    rec(1, cjw::CORROSION, "E00A8100", kLen),
    val(kConeAllowance, "E00A8100", kLen, FieldRule::NonZero),
    txt(kLargeMaterial, "W00L60"),
    txt(kSmallMaterial, "W00L60"),
    rec(1, cjw::CYLINDER_STRESS, "E00A0200", "D00L28"),
    rec(1, cjw::CYLINDER_STRESS + kSmall, "E00A0200", "D00L28"),
    rec(1, cjw::CYLINDER_EFFICIENCY, "E00L2200"),
    rec(1, cjw::CYLINDER_EFFICIENCY + kSmall, "E00L2200"),
    rec(1, cjw::CYLINDER_MODULUS, "E00A0000", "D00L28"),
    rec(1, cjw::CYLINDER_MODULUS + kSmall, "E00A0000", "D00L28"),
    ring_rec(srw::ZONE_FACTOR_LARGE, "F00L1100"),
    ring_rec(srw::ZONE_LENGTH_LARGE, "E00A8200", kLen),
    ring_rec(srw::ZONE_FACTOR_SMALL, "E00L1100"),
    ring_rec(srw::ZONE_LENGTH_SMALL, "E00A8200", kLen),
};
// The lengths of the cylinders beside the cone: a dash where the entry has
// no cylinder of its own.
constexpr std::array<PageField, 2> kDataLengths{
    val(kLargeLength, "E00A8200", kLen, FieldRule::Positive),
    val(kSmallLength, "E00A8200", kLen, FieldRule::Positive),
};
constexpr std::array<PageField, 5> kDataCone{
    txt(kConeMaterial, "W00L60"),
    rec(1, cjw::CONE_STRESS, "E00A0100", "D00L28"),
    rec(1, cjw::CONE_MODULUS, "E00A0000", "D00L28"),
    rec(1, cjw::CONE_EFFICIENCY, "E00L2200"),
    rec(1, cjw::HALF_APEX_ANGLE, "E00L2200"),
};

// The ring material block opening "B_AC0044".
constexpr std::array<PageField, 3> kRingMaterialBlock{
    txt(kRingMaterial, "W00L60"),
    val(kRingStress, "E00A0200", "D00L28", FieldRule::Positive),
    val(kRingModulus, "E00A0100", "D00L28", FieldRule::Positive),
};
// "B_AC0044": radii, loads, thicknesses, P/(Ss E1) and Delta of both ends.
constexpr std::array<PageField, 22> kLoadsBlock{
    ring_rec(srw::RADIUS_LARGE, "E00A8100", kLen),
    ring_rec(srw::RADIUS_SMALL, "E00A8100", kLen),
    ring_rec(srw::AXIAL_FORCE_LARGE, "E00A0200", "D00L55"),
    ring_rec(srw::AXIAL_FORCE_SMALL, "E00A0200", "D00L55"),
    ring_rec(srw::BENDING_MOMENT_LARGE, "E00A0200", "D00L32"),
    ring_rec(srw::BENDING_MOMENT_SMALL, "E00A0200", "D00L32"),
    rec(1, cjw::LINE_LOAD_F, "E00A2200", "D00L37"),
    rec(1, cjw::LINE_LOAD_F + kSmall, "E00A2200", "D00L37"),
    rec(1, cjw::LINE_LOAD_Q, "E00A1200", "D00L37"),
    rec(1, cjw::LINE_LOAD_Q + kSmall, "E00A1200", "D00L37"),
    rec(1, kCopy + srw::SHELL_WALL_LARGE, "F00A8100", kLen),
    rec(1, kCopy + srw::SHELL_WALL_SMALL, "F00A8100", kLen),
    rec(1, kCopy + srw::SHELL_REQUIRED_LARGE, "F00A8100", kLen),
    rec(1, kCopy + srw::SHELL_REQUIRED_SMALL, "F00A8100", kLen),
    rec(1, kCopy + srw::CONE_WALL_LARGE, "F00A8100", kLen),
    rec(1, kCopy + srw::CONE_WALL_SMALL, "F00A8100", kLen),
    rec(1, kCopy + srw::CONE_REQUIRED_LARGE, "F00A8100", kLen),
    rec(1, kCopy + srw::CONE_REQUIRED_SMALL, "F00A8100", kLen),
    rec(1, cjw::PRESSURE_RATIO, "E00L4400"),
    rec(1, cjw::PRESSURE_RATIO + kSmall, "E00L4400"),
    rec(1, cjw::DELTA, "E00L2200"),
    rec(1, cjw::DELTA + kSmall, "E00L2200"),
};
constexpr std::array<PageField, 1> kNameBlock{txt(kName, "W00L24")};

// "B_AC0148", the loads page of a kettle shell whose loads come from the
// fixed-tubesheet analysis: the radii, forces and moments of "B_AC0044",
// the radii of the ring check, the thicknesses and P / (Ss E1), the cone's
// axial membrane stresses of the case at both ends, and Delta; the line
// loads follow on "B_AC0149".
constexpr FieldBlock kLoadsFields{kLoadsBlock};
constexpr std::array<PageField, 2> kBandRadii{rec(1, cjw::RADIUS, "F00A8100", kLen),
                                              rec(1, cjw::RADIUS + kSmall, "F00A8100", kLen)};
constexpr std::array<PageField, 2> kBandStresses{val(kBandStressLarge, "E00A0200", "D00L48"),
                                                 val(kBandStressSmall, "E00A0200", "D00L48")};
constexpr std::array<FieldBlock, 7> kBandLoadsBlocks{kNameBlock,
                                                     kRingMaterialBlock,
                                                     kLoadsFields.subspan(0, 6),
                                                     kBandRadii,
                                                     kLoadsFields.subspan(10, 10),
                                                     kBandStresses,
                                                     kLoadsFields.subspan(20, 2)};
// "B_AC0149": the analysis' line loads at both ends, the junction's own
// from its axial forces and moments, their sums f and Q = P R / 2 + f.
constexpr std::array<PageField, 8> kBandLineLoads{
    val(kBandLoadLarge, "E00A2200", "D00L37"),
    val(kBandLoadSmall, "E00A2200", "D00L37"),
    val(kOwnLoadLarge, "E00A2200", "D00L37"),
    val(kOwnLoadSmall, "E00A2200", "D00L37"),
    rec(1, cjw::LINE_LOAD_F, "E00A2200", "D00L37"),
    rec(1, cjw::LINE_LOAD_F + kSmall, "E00A2200", "D00L37"),
    rec(1, cjw::LINE_LOAD_Q, "E00A1200", "D00L37"),
    rec(1, cjw::LINE_LOAD_Q + kSmall, "E00A1200", "D00L37"),
};
constexpr std::array<FieldBlock, 1> kBandLineLoadBlocks{kBandLineLoads};

// "B_AC0045" / "B_AC0046": y, y/(Sr Er), k, then the two formulas with the
// areas of each end.
constexpr std::array<PageField, 3> kLargeFactors{rec(1, cjw::FACTOR_Y, "E00L0000"),
                                                 ring_rec(srw::MODULUS_RATIO_LARGE, "E00L3300"),
                                                 rec(1, cjw::FACTOR_K, "E00L3300")};
constexpr std::array<PageField, 3> kSmallFactors{
    rec(1, cjw::FACTOR_Y + kSmall, "E00L0000"),
    rec(1, kCopy + srw::MODULUS_RATIO_SMALL, "E00L3300"),
    rec(1, cjw::FACTOR_K + kSmall, "E00L3300")};
constexpr std::array<PageField, 1> kLargeRequired{rec(1, cjw::AREA_REQUIRED, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kLargeEffective{
    rec(1, cjw::AREA_EFFECTIVE, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallRequired{
    rec(1, cjw::AREA_REQUIRED + kSmall, "E00A8100", "D00L03")};
constexpr std::array<PageField, 1> kSmallEffective{
    rec(1, cjw::AREA_EFFECTIVE + kSmall, "E00A8100", "D00L03")};
// The ring placed at an end where the area falls short.
constexpr std::array<PageField, 5> kRingSize{
    blank(),
    val(kRingHeight, "E00A8100", kLen),
    val(kRingThickness, "E00A8100", kLen),
    val(kRingRequired, "E00A8100", "D00L03"),
    val(kRingProvided, "E00A8100", "D00L03"),
};
constexpr std::array<PageField, 1> kRingVerdict{txt(kNoRing, "W00L80")};
constexpr std::array<PageField, 2> kRingZone{val(kZone, "E00A8100", kLen),
                                             val(kQuarterZone, "E00A8100", kLen)};
// A ring is not needed at this end: the text and dashes in place of the
// ring's fields.
constexpr std::array<PageField, 1> kNoRingText{txt(kNoRing, "W00L80")};

// The formula fields, one form field each.
constexpr std::array<PageField, 1> kFormulaField{blank()};

constexpr std::array<FieldBlock, 3> kDataBlocks{kDataHead, kDataLengths, kDataCone};
constexpr std::array<FieldBlock, 3> kLoadsBlocks{kNameBlock, kRingMaterialBlock, kLoadsBlock};
constexpr std::array<FieldBlock, 8> kLargeBlocks{kNameBlock,     kLargeFactors, kFormulaField,
                                                 kLargeRequired, kFormulaField, kLargeEffective,
                                                 kRingSize,      kRingZone};
constexpr std::array<FieldBlock, 9> kSmallBlocks{kNameBlock,     kSmallFactors, kFormulaField,
                                                 kSmallRequired, kFormulaField, kSmallEffective,
                                                 kRingSize,      kRingVerdict,  kRingZone};
constexpr std::array<std::string_view, 1> kDataKeys{"B_AC0043"};
constexpr std::array<std::string_view, 1> kLoadsKeys{"B_AC0044"};
constexpr std::array<std::string_view, 1> kLargeKeys{"B_AC0045"};
constexpr std::array<std::string_view, 1> kSmallKeys{"B_AC0046"};
constexpr std::array<std::string_view, 1> kBandLoadsKeys{"B_AC0148"};
constexpr std::array<std::string_view, 1> kBandLineLoadKeys{"B_AC0149"};

// Appendix 1-5 formula texts and their rich-text tags: first formula, then
// the cone-only formula of a short cylinder.
constexpr std::array<std::string_view, 8> kFormulas{
    "(kL*QL*RL/(Sl*E1))*(1-DeltaL/Alpha)*tan(Alpha)",     "(kL*QL*RL/(Sc*E2))*tan(Alpha)",
    "(ts-t)*(RL*ts)**0.5+(tc-tr)*(RL*tc/Cos Alpha)**0.5", "(tc-tr)*(RL*tc/Cos Alpha)**0.5",
    "(kS*QS*RS/(Ss*E1)) * (1-DeltaS/Alpha) * tan(Alpha)", "(kS*QS*RS/(Sc*E2)) * tan(Alpha)",
    "0.78*(RS*ts)**0.5 * ( (ts-t)+(tc-tr)/Cos Alpha )",   "(tc-tr)*(Rs*tc/Cos Alpha)**0.5",
};
// Appendix 1-8, in the same order.
constexpr std::array<std::string_view, 8> kExternalFormulas{
    "(k*QL*RL*tan(alpha))/(Ss*E1)*[1-0.25*((P*RL-QL)/QL)*(delta/alpha)",
    "(k*QL*DL)/(2*Sc*E2) * tan(alpha)",
    "0.55*SQRT(DL*ts)*(ts+tc/cos(alpha))",
    "0.55*SQRT(DL*tc)*(tc/cos(alpha))",
    "(k*Qs*Rs*tan(alpha))/(Ss*E1)",
    "(k*Qs*Ds)/(2*Sc*E2) * tan(alpha)",
    "0.55*SQRT(Ds*ts)*[(ts-t)+(tc-tr)/cos(alpha))",
    "0.55*SQRT(Ds*tc)*(tc-tr)/cos(alpha)",
};

constexpr std::array<std::string_view, 16> kTags{
    "EQUATION00542", "EQUATION00543", "EQUATION00544", "EQUATION00545",
    "EQUATION00546", "EQUATION00547", "EQUATION00548", "EQUATION00549",
    "EQUATION00550", "EQUATION00551", "EQUATION00552", "EQUATION00553",
    "EQUATION00554", "EQUATION00555", "EQUATION00556", "EQUATION00557",
};

}  // namespace

const PageTable kJunctionDataTable{kDataKeys, kDataBlocks};
const PageTable kJunctionLoadsTable{kLoadsKeys, kLoadsBlocks};
const PageTable kJunctionLargeEndTable{kLargeKeys, kLargeBlocks};
const PageTable kJunctionSmallEndTable{kSmallKeys, kSmallBlocks};
const PageTable kJunctionBandLoadsTable{kBandLoadsKeys, kBandLoadsBlocks};
const PageTable kJunctionBandLineLoadTable{kBandLineLoadKeys, kBandLineLoadBlocks};

std::string_view junction_formula(bool external, bool large, bool required, bool cone_only,
                                  bool rich) {
    const std::size_t n = (large ? 0u : 4u) + (required ? 0u : 2u) + (cone_only ? 1u : 0u);
    if (rich) return kTags[(external ? 8u : 0u) + n];
    return external ? kExternalFormulas[n] : kFormulas[n];
}

namespace junction {

float word(int r, int w) {
    return engine().records.read.word(100 * (r - 1) + w);
}

float ring_word(int n) {
    return engine().records.read.word(srw::JUNCTION_RECORD_OFFSET + n);
}

float master_cell(int column, int64_t k) {
    if (k < 1 || k > kComponents) return 0.0f;
    return A(column, k);
}

void Pages::start(std::string_view page_mode) {
    mode = page_mode;
    B_PAGE_HEADING(1, -2);
    forms = 0;
}

void Pages::send(PageBuilder& page, std::string_view key) {
    if (forms == 2) {
        B_PAGE_HEADING(1, -2);
        forms = 0;
    }
    page.send(mode, key);
    ++forms;
}

std::string_view text_code(std::size_t length) {
    // "W00L00" to "W00L80": the page keeps the code by reference, so the
    // codes live for the program.
    static const std::array<std::string, 81> codes = [] {
        std::array<std::string, 81> c;
        for (std::size_t n = 0; n < c.size(); ++n)
            c[n] = "W00L" + std::to_string(n / 10) + std::to_string(n % 10);
        return c;
    }();
    return codes[length > 80 ? 80 : length];
}

void add_formula(PageBuilder& page, const Formula& f, bool rich, bool keep_code) {
    // The field code is "W00L" with the length of the formula text; a
    // rich-text tag takes "W00L13", or keeps the formula text's code where
    // the form says so.
    const std::string_view text =
        junction_formula(f.external, f.large, f.required, f.cone_only, false);
    PageValues v;
    v.text[0] = rich ? junction_formula(f.external, f.large, f.required, f.cone_only, true) : text;
    const std::string_view code = (rich && !keep_code) ? text_code(13) : text_code(text.size());
    const PageField field{FieldSource::TextSlot, 0, 0, code, {}, FieldRule::Always, {}};
    page.add(std::span(&field, 1), v);
}

}  // namespace junction

namespace {

using junction::ring_word;
using junction::word;

struct Entry {
    int64_t c = 0;
    bool rich = false;
    std::string name;
    float side_pressure = 0, static_head = 0;
    float cone_allowance = 0;  // the cone's undertolerance or extra allowance
    float excess_large = 0, excess_small = 0;
    bool band = false;  // a kettle shell of a fixed-tubesheet exchanger
};

// The actual lengths of the cylinders at the large and small end (0 where
// the entry has none: a nozzle dome's cone).
std::array<float, 2> cylinder_lengths(int64_t c) {
    switch (c) {
        case 183:
            return {ZDIMA(comp::KETTLE_CYLINDER), ZDIMA(comp::SHELL)};
        case 185:
            return {ZDIMA(comp::FRONT_HEAD_CYLINDER),
                    cell::cone_small_end_cylinder_length(comp::FRONT_COVER)};
        case 187:
            return {ZDIMA(comp::REAR_HEAD_CYLINDER),
                    cell::cone_small_end_cylinder_length(comp::REAR_COVER)};
        default:
            return {0.0f, 0.0f};
    }
}

void data_page(junction::Pages& pages, const Entry& e) {
    const std::string large = material_text(3, word(1, cjw::CYLINDER_MATERIAL));
    const std::string small = material_text(3, word(1, cjw::CYLINDER_MATERIAL + kSmall));
    const std::string cone = material_text(3, word(1, cjw::CONE_MATERIAL));
    PageValues v;
    v.text[kName] = e.name;
    v.text[kLargeMaterial] = large;
    v.text[kSmallMaterial] = small;
    v.text[kConeMaterial] = cone;
    v.value[kSidePressure] = e.side_pressure;
    v.value[kStaticHead] = e.static_head;
    v.value[kConeAllowance] = e.cone_allowance;
    const auto lengths = cylinder_lengths(e.c);
    v.value[kLargeLength] = lengths[0];
    v.value[kSmallLength] = lengths[1];
    PageBuilder page;
    for (const FieldBlock& b : kDataBlocks) page.add(b, v);
    pages.send(page, "B_AC0043");
}

// The loads page: "B_AC0044", or for a kettle shell of a fixed-tubesheet
// exchanger "B_AC0148" with the line loads on "B_AC0149".
void loads_page(junction::Pages& pages, const Entry& e) {
    const bool no_ring = !(e.excess_large > 0) && !(e.excess_small > 0);
    std::string ring = no_ring ? std::string() : material_text(3, word(1, cjw::RING_MATERIAL));
    PageValues v;
    v.text[kName] = e.name;
    v.text[kRingMaterial] = ring.empty() ? std::string_view("---") : std::string_view(ring);
    v.value[kRingStress] = no_ring ? 0.0f : word(1, cjw::RING_STRESS);
    v.value[kRingModulus] = no_ring ? 0.0f : word(1, cjw::RING_MODULUS);
    PageBuilder page;
    page.add(kNameBlock, v);
    if (ring.empty()) {
        PageValues dash;
        dash.text[0] = "---";
        const PageField f = lit("W00L03", "---");
        page.add(std::span(&f, 1), dash);
        page.add(std::span(kRingMaterialBlock).subspan(1), v);
    } else {
        page.add(kRingMaterialBlock, v);
    }
    if (!e.band) {
        page.add(kLoadsBlock, v);
        pages.send(page, "B_AC0044");
        return;
    }
    const SHELL_BAND_DATA& band = engine().shell_band;
    v.value[kBandStressLarge] = band.word(kBandConeStressLarge);
    v.value[kBandStressSmall] = band.word(kBandConeStressSmall);
    for (std::size_t b = 2; b < kBandLoadsBlocks.size(); ++b) page.add(kBandLoadsBlocks[b], v);
    pages.send(page, "B_AC0148");
    v.value[kBandLoadLarge] = band.word(kBandLineLoadLarge);
    v.value[kBandLoadSmall] = band.word(kBandLineLoadSmall);
    v.value[kOwnLoadLarge] = band.word(kBandJunctionLoadLarge);
    v.value[kOwnLoadSmall] = band.word(kBandJunctionLoadSmall);
    PageBuilder lines;
    lines.add(kBandLineLoads, v);
    pages.send(lines, "B_AC0149");
}

// One end's area page: factors, the two formulas with their areas, then the
// ring at that end (entry n of the ring cells) or the text that none is
// needed.
void end_page(junction::Pages& pages, const Entry& e, bool large) {
    const int64_t n = large ? e.c : e.c + 1;
    const float excess = large ? e.excess_large : e.excess_small;
    const bool cone_only = ring_word(large ? srw::SHORT_LARGE : srw::SHORT_SMALL) == -1.0f;
    const std::string none = bvos_text(1, 57);
    const std::string short_ring = bvos_text(1, 55);
    PageValues v;
    v.text[kName] = e.name;
    PageBuilder page;
    page.add(kNameBlock, v);
    page.add(large ? FieldBlock(kLargeFactors) : FieldBlock(kSmallFactors), v);
    junction::add_formula(page, {false, large, true, cone_only}, e.rich, false);
    page.add(large ? FieldBlock(kLargeRequired) : FieldBlock(kSmallRequired), v);
    // The small end's effective-area field keeps its text code for the tag.
    junction::add_formula(page, {false, large, false, cone_only}, e.rich, !large);
    page.add(large ? FieldBlock(kLargeEffective) : FieldBlock(kSmallEffective), v);
    if (excess > 0) {
        // Master Array columns of the ring entry: ZTKS 4, ZDIMA 6, ZDIMB 7,
        // ZDIMG 12.
        v.value[kRingHeight] = junction::master_cell(6, n);
        v.value[kRingThickness] = junction::master_cell(4, n);
        v.value[kRingRequired] = junction::master_cell(7, n);
        v.value[kRingProvided] = junction::master_cell(12, n);
        v.value[kZone] = word(1, kCopy + (large ? srw::ZONE_LARGE : srw::ZONE_SMALL));
        v.value[kQuarterZone] =
            word(1, kCopy + (large ? srw::QUARTER_ZONE_LARGE : srw::QUARTER_ZONE_SMALL));
        page.add(kRingSize, v);
        if (!large) {
            v.text[kNoRing] = v.value[kRingRequired] > v.value[kRingProvided]
                                  ? std::string_view(short_ring)
                                  : std::string_view(" ");
            page.add(kRingVerdict, v);
        }
        page.add(kRingZone, v);
    } else {
        v.text[kNoRing] = none;
        page.add(kNoRingText, v);
        const PageField dash = lit("W00L01", "-");
        for (int i = 0; i < (large ? 6 : 7); ++i) page.add(std::span(&dash, 1), v);
    }
    pages.send(page, large ? "B_AC0045" : "B_AC0046");
}

}  // namespace

void B_CONE_JUNCTION_REPORT(int64_t c, std::string_view mode, const FixedText<24>& name,
                            float cone_allowance) {
    int32_t rich = 0;
    rtf_is_enabled(rich);
    Entry e;
    e.c = c;
    e.rich = rich > 0;
    e.name = std::string(name.view());
    e.cone_allowance = cone_allowance;
    if (c == 183 || c == 184) {
        e.side_pressure = gen::design_pressure_as_entered(gen::kShellSide);
        e.static_head = gen::static_head(gen::kShellSide);
    } else if (c >= 185 && c <= 188) {
        e.side_pressure = gen::design_pressure_as_entered(gen::kTubeSide);
        e.static_head = gen::static_head(gen::kTubeSide);
    }
    e.excess_large = word(1, cjw::AREA_REQUIRED) - word(1, cjw::AREA_EFFECTIVE);
    e.excess_small = word(1, cjw::AREA_REQUIRED + kSmall) - word(1, cjw::AREA_EFFECTIVE + kSmall);
    // The loads of the fixed-tubesheet analysis reach the kettle reducer
    // (entry 183) only: a conical head or dome of the same exchanger keeps
    // the plain pages.
    e.band = c == 183 && ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60;

    junction::Pages pages;
    pages.start(mode);
    data_page(pages, e);
    loads_page(pages, e);
    end_page(pages, e, true);
    end_page(pages, e, false);
    if (e.band) junction::band_table_page(mode, name);
    if (ring_word(srw::EXT_PRESSURE) != 0)
        junction::external_pages(pages, c, e.name, e.rich, e.band);
}

}  // namespace hx
