// The data pages of the ASME fixed-tubesheet report (UHX-13): the materials
// with their temperatures, allowables, moduli and expansion coefficients
// (UHX-13.4: the design temperatures in the design load cases 1 to 4, the
// mean metal temperatures in the operating cases), the channel and a fifth
// material, the dimensions of the tubesheet, shell and
// channel, the gaskets, tubes, expansion joint and pressures, and the
// tubesheet's attachment weld (Fig. UW-13.2). The values are those the
// analysis stored in the record of the reported load case (uhxw::LOAD_CASE); a
// length of 0 that means "none" prints a dash.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "material/mat_prop.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_sheet.h"
#include "reports/tubesheets/tubesheet_closing_pages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

using U = UHX_FIXED_RESULTS;

constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kPressure = "D00L28";

constexpr std::array<std::string_view, 1> kMaterialKeys{"B_MB0048"};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_MB0049"};
constexpr std::array<std::string_view, 1> kBothPassKeys{"B_MB0053"};
constexpr std::array<std::string_view, 1> kDimensionKeys{"B_MB0104"};
constexpr std::array<std::string_view, 1> kPassDimensionKeys{"B_MB0105"};
constexpr std::array<std::string_view, 1> kGivenOutsideKeys{"B_MB0154"};
constexpr std::array<std::string_view, 2> kGasketKeys{"B_MB0050", "B_RL0003"};

constexpr int kMaterialFields = 34, kChannelFields = 8;
constexpr int kDimensionFields = 24, kPassDimensionFields = 14, kGasketFields = 32;

float word(int n) {
    return fixed_word(n);
}

// The name of a material (its first 60 characters); blank for code 0.
std::string material_name(float code, float temperature) {
    if (!(code > 0)) return {};
    B_GET_MAT_PROP(3, code, temperature, 0, 0);
    const std::string_view name = engine().material.result_name.view();
    std::string s(name.substr(0, std::min<std::size_t>(60, name.size())));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

FixedRowTemps fixed_row_temps() {
    if (word(uhxw::LOAD_CASE) <= 4 || X(156) == 2) {
        // A tube design temperature not given (TUBE_DESIGN_TEMP 0): the analysis
        // took the larger of the shell-side and tube-side design
        // temperatures for the tubes.
        const float tube = word(uhxw::TUBE_DESIGN_T) > 0 ? word(uhxw::TUBE_DESIGN_T)
                                                         : std::max(word(uhxw::SHELL_DESIGN_T),
                                                                    word(uhxw::TUBE_SIDE_DESIGN_T));
        return {word(uhxw::TUBESHEET_DESIGN_T), word(uhxw::SHELL_DESIGN_T), tube,
                word(uhxw::TUBE_SIDE_DESIGN_T)};
    }
    return {word(uhxw::TUBESHEET_TEMPERATURE), word(uhxw::SHELL_CASE_T), word(uhxw::TUBE_CASE_T),
            word(uhxw::CHANNEL_MODULUS_T)};
}

namespace {

// The page heading of the tubesheet: its own name when the two tubesheets
// are reported apart, else the name of both.
std::string_view tubesheet_name(const FixedReportFrame& f) {
    return f.sheets_differ == 1 ? BVOS_ENTRY(6, f.side + 10) : BVOS_ENTRY(2, 13);
}

std::string_view config_letter_text(int config) {
    static constexpr std::array<std::string_view, 4> kLetters{"a", "b", "c", "d"};
    return config >= 1 && config <= 4 ? kLetters[static_cast<std::size_t>(config - 1)] : "-";
}

// Expansion coefficients are printed per million.
constexpr float kPerMillion = 1000000.0f;

void send_material_page(FixedReportFrame& f) {
    const FixedRowTemps t = fixed_row_temps();
    FixedSheet s;
    s.text(tubesheet_name(f), "W00L24");
    s.text(config_letter_text(f.config), "W00L01");
    s.num(word(uhxw::LOAD_CASE), "E00L0000");
    s.text(material_name(word(uhxw::TUBESHEET_MATERIAL), t.ts), "W00L60");
    s.num(t.ts, "E00A1100", kTemp);
    s.num(word(uhxw::T_PRIME), "E00A1100", kTemp);
    s.num(word(uhxw::S), "E00A0200", kStress);
    s.num(word(uhxw::ALPHA_TS) * kPerMillion, "E00L8800");
    s.num(word(uhxw::E), "E00A0000", kStress);
    s.num(word(uhxw::ALPHA_PRIME) * kPerMillion, "E00L8800");
    s.num(word(uhxw::NU), "E00L2200");
    // The design temperature of the tubesheet above the one of the
    // operating case: the remark says which governs the operating cases.
    const bool remark = !(word(uhxw::LOAD_CASE) <= 3 || X(156) == 2) &&
                        word(uhxw::TUBESHEET_DESIGN_T) > word(uhxw::TUBESHEET_TEMPERATURE);
    s.text(remark ? BVOD_ENTRY(1, 33) : " ", "W00L46");
    s.text(material_name(word(uhxw::SHELL_MATERIAL), t.shell), "W00L60");
    s.num(t.shell, "E00A1100", kTemp);
    s.num(word(uhxw::T_SHELL_PRIME), "E00A1100", kTemp);
    s.num(word(uhxw::SS), "E00A0200", kStress);
    s.num(word(uhxw::ALPHA_S_COPY) * kPerMillion, "E00L8800");
    s.num(word(uhxw::ES_COPY), "E00A0000", kStress);
    s.num(word(uhxw::SHELL_CASE_T), "E00A1100", kTemp);
    s.num(word(uhxw::NU_S), "E00L2200");
    s.num(word(uhxw::ALPHA_S) * kPerMillion, "E00L8800");
    s.text(material_name(word(uhxw::TUBE_MATERIAL), t.tube), "W00L60");
    s.num(t.tube, "E00A1100", kTemp);
    s.num(word(uhxw::TUBE_CASE_T), "E00A1100", kTemp);
    s.num(word(uhxw::ST), "E00A0200", kStress);
    s.num(word(uhxw::ST_TS), "E00A0200", kStress);
    s.num(word(uhxw::ET), "E00A0000", kStress);
    s.num(word(uhxw::ET_TS), "E00A0000", kStress);
    s.num(word(uhxw::NU_T), "E00L2200");
    s.num(word(uhxw::ALPHA_T) * kPerMillion, "E00L8800");
    s.num(word(uhxw::SY_T), "E00A0200", kStress);
    s.text(material_name(word(uhxw::CHANNEL_MATERIAL), t.channel), "W00L60");
    s.num(t.channel, "E00A1100", kTemp);
    s.num(word(uhxw::T_CHANNEL_PRIME), "E00A1100", kTemp);
    s.send(f.mode, kMaterialKeys[0]);
}

// The channel's S, alpha, E, nu and the fifth material. On the page of
// both passes S is printed with one decimal.
void send_channel_page(FixedReportFrame& f, std::string_view key) {
    const bool both = key == kBothPassKeys[0];
    FixedSheet s;
    s.num(word(uhxw::SC), both ? "E00A1100" : "E00A0200", kStress);
    s.num(word(uhxw::ALPHA_CHANNEL_METAL) * kPerMillion, "E00L8800");
    s.num(word(uhxw::EC), "E00A0000", kStress);
    s.num(word(uhxw::NU_C), "E00L2200");
    const std::string mat5 =
        material_name(word(uhxw::BAND_MATERIAL), word(uhxw::TUBESHEET_DESIGN_T));
    if (mat5.empty())
        s.dash();
    else
        s.text(mat5, "W00L60");
    s.num_or_dash(word(uhxw::BAND_S) > 0, word(uhxw::BAND_S), "E00A0200", kStress);
    s.num(word(uhxw::BAND_ALPHA_COPY) * kPerMillion, "E00L8800");
    s.num(word(uhxw::BAND_ALPHA) * kPerMillion, "E00L8800");
    s.send(f.mode, key);
}

std::string_view pass_label(const FixedReportFrame& f) {
    return BVOS_ENTRY(1, f.pass == 1 ? 61 : 62);
}

// The tubesheet's outside diameter: the one the user gave for this
// tubesheet, else the analysed one (A).
float outside_diameter(const FixedReportFrame& f) {
    if (f.side == 1 && cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET) > 0)
        return ZOD(comp::FRONT_TUBESHEET);
    if (f.side == 2 && cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET) > 0)
        return ZOD(comp::REAR_TUBESHEET);
    return word(uhxw::OUTSIDE_A);
}

void send_dimension_page(FixedReportFrame& f) {
    FixedSheet s;
    s.num(word(uhxw::H), "E00A8200", kLength);
    s.num(ZTKS(comp::FRONT_TUBESHEET - 1 + f.side), "E00A8200", kLength);
    for (int n : {uhxw::C_SHELL, uhxw::C_CHANNEL, uhxw::CS, uhxw::CT, uhxw::DS_COPY,
                  uhxw::SHELL_ID_ARG, uhxw::DC_COPY, uhxw::CHANNEL_ID_ARG, uhxw::SHELL_T_NET_ARG,
                  uhxw::SHELL_T_GROSS, uhxw::BAND_T_INPUT, uhxw::BAND_LENGTH_INPUT,
                  uhxw::CHANNEL_T_NET_ARG, uhxw::CHANNEL_T_GROSS, uhxw::H_REQUIRED_FIRST,
                  uhxw::H_REQUIRED_FIRST + 1, uhxw::H_PASS_FIRST, uhxw::H_PASS_FIRST + 1})
        s.num(word(n), "E00A8200", kLength);
    s.text(" ", "W00L01");
    s.text(pass_label(f), "W00L70");
    s.num(outside_diameter(f), "E00A8200", kLength);
    s.num_or_dash(word(uhxw::BOLT_CIRCLE) > 0, word(uhxw::BOLT_CIRCLE), "E00A8200", kLength);
    s.send(f.mode, kDimensionKeys[0]);
}

void send_pass_dimension_page(FixedReportFrame& f) {
    FixedSheet s;
    s.num(word(uhxw::H), "E00A8200", kLength);
    s.num(ZTKS(comp::FRONT_TUBESHEET - 1 + f.side), "E00A8200", kLength);
    for (int n : {uhxw::C_SHELL, uhxw::C_CHANNEL, uhxw::CS, uhxw::CT})
        s.num(word(n), "E00A8200", kLength);
    s.text(pass_label(f), "W00L70");
    for (int n :
         {uhxw::DS, uhxw::DC, uhxw::SHELL_T_NET_PLAIN, uhxw::TC, uhxw::BAND_T, uhxw::OUTSIDE_A})
        s.num(word(n), "E00A8200", kLength);
    s.num_or_dash(word(uhxw::BOLT_CIRCLE) > 0, word(uhxw::BOLT_CIRCLE), "E00A8200", kLength);
    s.send(f.mode, kPassDimensionKeys[0]);
}

void send_given_outside_page(FixedReportFrame& f) {
    FixedSheet s;
    s.num(word(uhxw::OUTSIDE_A), "E00A8200", kLength);
    s.send(f.mode, kGivenOutsideKeys[0]);
}

// The stored load case's pressure of one side.
float stored_case_pressure(const FixedReportFrame& f, U::Array a) {
    const int c = trunc_to_int(word(uhxw::LOAD_CASE));
    if (c < 1 || c > 13) return 0;
    return engine().uhx_fixed_results.at(a, f.side, c, f.pass, fixed_result_slice(f.side));
}

}  // namespace

const PageTable kFixedMaterialTable{kMaterialKeys, {}, kFixedOneField, kMaterialFields};
const PageTable kFixedChannelDataTable{kChannelKeys, {}, kFixedOneField, kChannelFields};
const PageTable kFixedBothPassTable{kBothPassKeys, {}, kFixedOneField, kChannelFields};
const PageTable kFixedDimensionTable{kDimensionKeys, {}, kFixedOneField, kDimensionFields};
const PageTable kFixedPassDimensionTable{
    kPassDimensionKeys, {}, kFixedOneField, kPassDimensionFields};
const PageTable kFixedGivenOutsideTable{kGivenOutsideKeys, {}, kFixedOneField, 1};
const PageTable kFixedGasketTable{kGasketKeys, {}, kFixedOneField, kGasketFields};

void fixed_gasket_page(FixedReportFrame& f, bool div2) {
    FixedSheet s;
    for (int n : {uhxw::GS, uhxw::GC_COPY, uhxw::GC, uhxw::G1})
        s.num_or_dash(word(n) > 0, word(n), "E00A8200", kLength);
    s.num(word(uhxw::NT), "E00L0000");
    s.num(word(uhxw::W_STAR), "E00A00000", "D00L55");
    for (int n : {uhxw::HG, uhxw::HG_EFFECTIVE, uhxw::TUBE_OD, uhxw::TUBE_T, uhxw::PITCH,
                  uhxw::NOT_USED, uhxw::TUBE_PROJECTION})
        s.num(word(n), "E00A8200", kLength);
    s.num_or_dash(X(1491) > 0, X(1491), "E00A8200", kLength);
    for (int n : {uhxw::L_COPY, uhxw::L_OUTER_FACES, uhxw::EXPANDED_DEPTH})
        s.num(word(n), "E00A8200", kLength);
    s.num(word(uhxw::RHO), div2 ? "E00L3300" : "E00L4400");
    s.num(A(25, comp::TUBES), "E00L2200");
    s.num(A(31, comp::TUBES), "E00A8200", kLength);
    s.num(word(uhxw::RO), "E00A8200", kLength);
    s.num(A(26, comp::TUBES), "E00A8200", kLength);
    s.num(word(uhxw::A_S), "E00A8200", kLength);
    s.num(word(uhxw::A_C), "E00A8200", kLength);
    // A joint stiffness of 1e20 or more stands for no expansion joint.
    const float kj = word(uhxw::KJ);
    s.num_or_dash(div2 ? kj > 0 && kj != 1e20f : kj < 1e20f, kj, "E00A0000", "D00L37");
    s.num_or_dash(word(uhxw::DJ) > 0, word(uhxw::DJ), "E00A8200", kLength);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    s.num(u.ps_design, "E00A13000", kPressure);
    s.num(u.pt_design, "E00A13000", kPressure);
    s.num_or_dash(word(uhxw::PS_MIN) != 0, word(uhxw::PS_MIN), "E00A13000", kPressure);
    s.num_or_dash(word(uhxw::PT_MIN) != 0, word(uhxw::PT_MIN), "E00A13000", kPressure);
    s.num(stored_case_pressure(f, U::Ps), "E00A13000", kPressure);
    s.num(stored_case_pressure(f, U::Pt), "E00A13000", kPressure);
    s.send(f.mode, kGasketKeys[div2 ? 1 : 0]);
}

void fixed_weld_page(FixedReportFrame& f, float sketch) {
    // The tubesheet weld page of the U-tube report; dimensions c and d
    // always print as values.
    send_tubesheet_weld_page(f.mode, sketch, false);
}

void fixed_report_data_pages(FixedReportFrame& f) {
    send_material_page(f);
    const bool clad = fixed_cladding_exists(f.side);
    const float shell_temp = fixed_row_temps().shell;
    if (X(331) <= 1) {
        ++f.sheet_count;
        send_channel_page(f, kChannelKeys[0]);
        if (f.shell_has_bands) {
            fixed_sheet_step(f);
            fixed_band_material_page(f, shell_temp);
        }
        if (clad) {
            fixed_sheet_step(f);
            fixed_cladding_page(f);
        }
        fixed_sheet_step(f);
        send_dimension_page(f);
        if (cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET) > 0 ||
            cell::tubesheet_extension_diameter(comp::REAR_TUBESHEET) > 0)
            send_given_outside_page(f);
    } else {
        if (clad) {
            ++f.sheet_count;
            fixed_cladding_page(f);
        }
        fixed_sheet_step(f);
        send_channel_page(f, kBothPassKeys[0]);
        if (f.shell_has_bands) {
            fixed_sheet_step(f);
            fixed_band_material_page(f, shell_temp);
        }
        fixed_sheet_step(f);
        send_pass_dimension_page(f);
    }
    if (f.shell_has_bands) {
        fixed_sheet_step(f);
        fixed_band_dimension_page(f);
    }
    fixed_sheet_step(f);
    fixed_gasket_page(f, false);
    if (RC(118) == 2 || X(1016) == 1) {
        fixed_sheet_step(f);
        fixed_weld_page(f, gen::tube_weld_sketch());
    }
    if (f.shell_has_bands) {
        fixed_sheet_step(f);
        fixed_band_applicability_page(f, false);
    }
}

}  // namespace hx
