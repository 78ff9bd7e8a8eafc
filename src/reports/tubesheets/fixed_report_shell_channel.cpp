// Shell and channel pages of the ASME fixed-tubesheet report besides the
// total-stress checks of UHX-13.5.10 and 13.5.11: the axial membrane
// stress of the shell at the tubesheet against its allowable (and, when it
// is compressive, against the compressive allowable of UG-23(b)), the
// coefficients of a conical channel (head type 25) joined to a
// configuration a tubesheet, and, on request (input item 1719 = 2), the
// intermediate results of the reported load case and the tubesheet
// deflections of load cases 1 to 8 under Ft,min and Ft,max:
//   w = (Pe/kw) [(Xa^4/2)(Q3 Zw' + Zd') - Ft], kw = 2 Nt Kt/(pi ao^2),
//   Zw' = Zm (rhos - 1) + Zw, Zd' = Zv (rhos - 1) + Zd.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/fixed_ts_results.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "parts/tubesheets/uhx_float_words.h"
#include "reports/tubesheets/fixed_report_d2.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "reports/tubesheets/fixed_report_tubes.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using F = FIXED_TS_RESULTS;

constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kLength = "D00L01";
constexpr int kCases = 8;

// The shell membrane page: sigma,s,m, the reduced diameter (or two blanks),
// the case factor, |sigma,s,m| against its allowable, the compressive
// stress against its allowable (two dashes when not compressive) and the
// over-limit line.
constexpr std::array<PageField, 9> kMembraneCount{
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0],
    kFixedOneField[0], kFixedOneField[0], kFixedOneField[0], kFixedOneField[0]};
constexpr std::array<FieldBlock, 1> kMembraneBlocks{kMembraneCount};
constexpr std::array<std::string_view, 1> kMembraneKeys{"B_MA0033"};

// A shell with bands (the kettle): the membrane stress of the shell's stub
// at the tubesheet and those of its three parts (the cone's large and small
// ends and the kettle cylinder), uhxw::KETTLE_STRESS_FIRST + 0..3 of the stored case.
constexpr std::array<PageField, 4> kBand{
    fixed_word_field(uhxw::KETTLE_STRESS_FIRST, "E00A0200", kStress),
    fixed_word_field(uhxw::KETTLE_STRESS_FIRST + 1, "E00A0200", kStress, FieldRule::NonZero),
    fixed_word_field(uhxw::KETTLE_STRESS_FIRST + 2, "E00A0200", kStress, FieldRule::NonZero),
    fixed_word_field(uhxw::KETTLE_STRESS_FIRST + 3, "E00A0200", kStress, FieldRule::NonZero)};
constexpr std::array<FieldBlock, 1> kBandBlocks{kBand};
constexpr std::array<std::string_view, 1> kBandKeys{"B_AC0145"};

// The conical channel's coefficients g1, gC, gY, gE, gW (UHX-14.5.3).
enum : int { kG1 = 0 };
constexpr std::array<PageField, 5> kCone{val(kG1, "E00L4400"), val(kG1 + 1, "E00L4400"),
                                         val(kG1 + 2, "E00L4400"), val(kG1 + 3, "E00L4400"),
                                         val(kG1 + 4, "E00L4400")};
constexpr std::array<FieldBlock, 1> kConeBlocks{kCone};
constexpr std::array<std::string_view, 1> kConeKeys{"B_MA0157"};

// The intermediate results of the reported case.
enum : int { kLetter = 0 };
constexpr std::array<PageField, 13> kIntermediate{
    txt(kLetter, "W00L01"),
    fixed_word_field(uhxw::LOAD_CASE, "E00L0000"),
    fixed_word_field(uhxw::Q3, "E00L8800"),
    fixed_word_field(uhxw::PE, "E00A2300", "D00L28"),
    fixed_word_field(uhxw::XA, "F00L3300"),
    fixed_word_field(uhxw::FT_MIN, "E00L8800"),
    fixed_word_field(uhxw::FT_MAX, "E00L8800"),
    fixed_word_field(uhxw::KW, "E00L0000"),
    fixed_word_field(uhxw::ZM_TERM, "E00L4400"),
    fixed_word_field(uhxw::ZV_TERM, "E00L4400"),
    fixed_word_field(uhxw::W_FT_MIN, "E00A4400", kLength),
    fixed_word_field(uhxw::W_FT_MAX, "E00A4400", kLength),
    fixed_word_field(uhxw::W_MAX, "E00A4400", kLength)};
constexpr std::array<FieldBlock, 1> kIntermediateBlocks{kIntermediate};
constexpr std::array<std::string_view, 1> kIntermediateKeys{"B_MB0143"};

// The deflections per case: three length units and six rows of eight.
constexpr std::array<FieldBlock, 0> kNoHead{};
constexpr std::array<std::string_view, 1> kDeflectionKeys{"B_MB0142"};

std::string vocabulary_text(std::string_view entry) {
    std::string s(entry);
    const auto end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

}  // namespace

const PageTable kFixedShellMembraneTable{kMembraneKeys, kMembraneBlocks};
const PageTable kFixedBandMembraneTable{kBandKeys, kBandBlocks};
const PageTable kFixedConeCoefficientTable{kConeKeys, kConeBlocks};
const PageTable kFixedIntermediateTable{kIntermediateKeys, kIntermediateBlocks};
const PageTable kFixedDeflectionCaseTable{kDeflectionKeys, kNoHead, kFixedOneField, 3 + 6 * kCases};

bool fixed_channel_head_type25(int side) {
    if (fixed_word(uhxw::CONFIG_COPY) == 1)
        return side == 1 && ZMAT(comp::FRONT_HEAD_CYLINDER) == 0 &&
               ZTYP(comp::FRONT_HEAD_CYLINDER) == 25;
    return ZMAT(comp::REAR_HEAD_CYLINDER) == 0 && ZTYP(comp::REAR_HEAD_CYLINDER) == 25;
}

void fixed_shell_membrane_page(FixedReportFrame& f) {
    PageValues v;
    if (f.shell_has_bands) {
        send_table_page(f.mode, kBandKeys[0], kFixedBandMembraneTable, v);
        return;
    }
    const float sigma = fixed_word(uhxw::SIGMA_SM);
    const float allow = fixed_word(uhxw::SHELL_AXIAL_ALLOWABLE);
    const float axial = fixed_word(uhxw::SHELL_AXIAL);
    FixedSheet page;
    page.num(sigma, "E00A0200", kStress);
    if (fixed_word(uhxw::J96_DIAMETER) > 0) {
        const std::string reduced = vocabulary_text(BVOD_ENTRY(1, 36));
        page.text(reduced.empty() ? "Reduced diameter" : std::string_view(reduced), "W00L22");
        page.num(fixed_word(uhxw::J96_DIAMETER), "E00A8200", kLength);
    } else {
        page.text(" ", "W00L01");
        page.text(" ", "W00L01");
    }
    // The factor of the design cases' allowable (1 when not above 0).
    page.num(cell::cylinder_joint_efficiency(comp::SHELL), "E00L3300");
    page.num(std::fabs(sigma), "E00A0200", kStress);
    page.num(allow, "E00A0200", kStress);
    page.num_or_dash(axial < 0, std::fabs(axial), "E00A0200", kStress);
    page.num_or_dash(axial < 0, fixed_word(uhxw::SHELL_COMPRESSIVE_ALLOWABLE), "E00A0200", kStress);
    const std::string over = fixed_d2_mark_line(34);
    page.text(allow < std::fabs(sigma) ? std::string_view(over) : " ", "W00L79");
    page.send(f.mode, kMembraneKeys[0]);
}

void fixed_cone_coefficient_page(FixedReportFrame& f) {
    // The values of the pass the analysis stored last for the side.
    const int pass = trunc_to_int(A(31, f.side == 2 ? 16 : 15)) == 2 ? 2 : 1;
    const auto& w = engine().uhx_float_results.word;
    PageValues v;
    for (int j = 0; j < 5; ++j)
        v.value[static_cast<std::size_t>(kG1 + j)] =
            w(ufres::CONE_G1 + ufres::CONE_STRIDE * j + pass - 1);
    send_table_page(f.mode, kConeKeys[0], kFixedConeCoefficientTable, v);
}

std::string_view fixed_channel_stress_key(bool cone, int item_1610) {
    if (cone) return item_1610 == 2 ? "B_MA0162" : "B_MA0158";
    return item_1610 == 2 ? "B_MA0161" : "B_MA0041";
}

void fixed_intermediate_page(FixedReportFrame& f) {
    static constexpr std::array<std::string_view, 5> kLetters{" ", "a", "b", "c", "d"};
    PageValues v;
    v.text[kLetter] =
        kLetters[static_cast<std::size_t>(f.config >= 0 && f.config <= 4 ? f.config : 0)];
    fixed_sheet_step(f);
    send_table_page(f.mode, kIntermediateKeys[0], kFixedIntermediateTable, v);
}

void fixed_deflection_case_page(FixedReportFrame& f) {
    const FixedCaseSlot s = fixed_case_slot(f);
    FixedSheet page;
    // One row of eight cases; a case the analysis did not compute: dashes.
    const auto row = [&](F::Array a, std::string_view code) {
        for (int c = 1; c <= kCases; ++c) page.num_or_dash(s.computed(c), s.f(a, c), code);
    };
    page.unit(kLength);
    row(F::DeflectionFtMin, "E00L4400");
    row(F::XFtMin, "E00L3300");
    page.unit(kLength);
    row(F::DeflectionFtMax, "E00L4400");
    row(F::XFtMax, "E00L3300");
    page.unit(kLength);
    row(F::DeflectionFirst, "E00L4400");
    row(F::DeflectionMax, "E00L4400");
    page.send(f.mode, kDeflectionKeys[0]);
}

}  // namespace hx
