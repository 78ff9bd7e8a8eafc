// The calculation pages of the ASME fixed-tubesheet report, UHX-13.5 steps
// 1 to 5: effective geometry of the perforated plate (UHX-11.5.1), shell and
// channel coefficients and the axial stiffnesses, the effective elastic
// constants with Xa and the Kelvin-function coefficients, the step 4
// coefficients, gamma, the omegas and gammab. The values are those the
// analysis stored in the record of the reported load case (uhxw::LOAD_CASE).
#include <array>
#include <cstddef>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report.h"
#include "reports/tubesheets/fixed_report_tubes.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStiffness = "D00L37";

// Step 1: UHX-11.5.1 effective geometry.
enum : int { kHgPrimeText = 0 };
constexpr std::array<PageField, 14> kGeometry{
    fixed_word_field(uhxw::OTL, "E00A8200", kLength),
    fixed_word_field(uhxw::MU, "E00L4400"),
    fixed_word_field(uhxw::D_STAR, "E00A8200", kLength),
    fixed_word_field(uhxw::TUBE_FIELD_Q, "E00A2200", kArea),
    fixed_word_field(uhxw::LANE_AREA, "E00A2200", kArea),
    fixed_word_field(uhxw::P_STAR, "E00A8200", kLength),
    fixed_word_field(uhxw::MU_STAR, "E00L4400"),
    txt(kHgPrimeText, "W00L18"),
    fixed_word_field(uhxw::HG_EFFECTIVE, "E00A8200", kLength),
    fixed_word_field(uhxw::AO, "E00A8200", kLength),
    fixed_word_field(uhxw::RHO_S, "E00L8800"),
    fixed_word_field(uhxw::RHO_C, "E00L8800"),
    fixed_word_field(uhxw::XS, "E00L8800"),
    fixed_word_field(uhxw::XT, "E00L8800")};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_MA0008"};

// Step 2: axial stiffnesses and the shell coefficients (Ks: uhxw::KS of the
// record). A shell with bands (a kettle shell) prints its Ks, the stiffness
// of its parts in series that the analysis took, on the line of the shell
// with bands and a dash on the plain shell's line; a plain shell prints its
// Ks, and on the second line the rigidity of a raised shell band next to
// the tubesheets (uhxw::KS_STAR) when it has one, else a dash.
enum : int { kKs = 0, kKsBands };
// J = 1/(1 + Ks/KJ) enters every equation of UHX-13.5: it prints to seven
// places (0.000462 for a bellows, 1 without a joint), three significant
// figures at least down to 0.0001. ks takes the modulus of the load case:
// Es, or E*s = facts Es after the elastic-plastic re-run (UHX-13.7).
enum : int { kDeltaText = 0, kShellModulusText };
constexpr std::array<PageField, 11> kShell{
    val(kKs, "E00A0100", kStiffness, FieldRule::Positive),
    val(kKsBands, "E00A0100", kStiffness, FieldRule::Positive),
    fixed_word_field(uhxw::KT, "E00A0100", kStiffness),
    fixed_word_field(uhxw::KST, "E00L44000"),
    fixed_word_field(uhxw::J, "E00L7700"),
    fixed_word_field(uhxw::BETA_S, "E00A4400", "D00L08"),
    txt(kShellModulusText, "W00L35"),
    fixed_word_field(uhxw::K_S, "E00A0000", "D00L33"),
    fixed_word_field(uhxw::LAMBDA_S, "E00A0000", "D00L28"),
    txt(kDeltaText, "W00L26"),
    fixed_word_field(uhxw::DELTA_S, "E00A7700", "D00L53")};
constexpr std::array<FieldBlock, 1> kShellBlocks{kShell};

// A shell with bands (kettle shell): the axial stiffnesses of its parts and
// their series Ks, then Kst (B_TE0010); the lengths of the parts and the
// equivalent Poisson's ratio (B_TE0011); from the kettle cells the analysis
// kept for the side and pass.
enum : int { kKCone = 0, kKKettle, kKStub, kKSeries, kLCone, kLKettle, kLStub, kNuKettle };
constexpr std::array<PageField, 5> kBandStiffness{
    val(kKCone, "E00A0100", kStiffness), val(kKKettle, "E00A0100", kStiffness),
    val(kKStub, "E00A0100", kStiffness), val(kKSeries, "E00A0100", kStiffness),
    fixed_word_field(uhxw::KST, "E00L4400")};
constexpr std::array<FieldBlock, 1> kBandStiffnessBlocks{kBandStiffness};
constexpr std::array<std::string_view, 1> kBandStiffnessKeys{"B_TE0010"};
constexpr std::array<PageField, 4> kBandLengths{
    val(kLCone, "E00A8200", kLength), val(kLKettle, "E00A8200", kLength),
    val(kLStub, "E00A8200", kLength), val(kNuKettle, "E00L4400")};
constexpr std::array<FieldBlock, 1> kBandLengthBlocks{kBandLengths};
constexpr std::array<std::string_view, 1> kBandLengthKeys{"B_TE0011"};
// (B_MA0016 is the change-code page; the shell page has a number of its own.)
constexpr std::array<std::string_view, 1> kShellKeys{"B_MA0170"};

// Step 2: channel coefficients; with a type-25 channel head (B_MA0155) the
// deltac formula text is left out.
constexpr std::array<PageField, 3> kChannelHead{
    fixed_word_field(uhxw::BETA_C, "E00A4400", "D00L08"),
    fixed_word_field(uhxw::K_C, "E00A0000", "D00L33"),
    fixed_word_field(uhxw::LAMBDA_C, "E00A0000", "D00L28")};
constexpr std::array<PageField, 1> kChannelDeltaText{txt(kDeltaText, "W00L26")};
constexpr std::array<PageField, 1> kChannelDelta{
    fixed_word_field(uhxw::DELTA_C, "E00A7700", "D00L53")};
constexpr std::array<FieldBlock, 3> kChannelBlocks{kChannelHead, kChannelDeltaText, kChannelDelta};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_MA0154"};
constexpr std::array<FieldBlock, 2> kChannel25Blocks{kChannelHead, kChannelDelta};
constexpr std::array<std::string_view, 1> kChannel25Keys{"B_MA0155"};

// Step 3: effective elastic constants (UHX-11.5.2), E*, Xa; K and F.
enum : int { kPatternText = 0 };
constexpr std::array<PageField, 10> kElastic{txt(kPatternText, "W00L24"),
                                             fixed_word_field(uhxw::H, "E00A8200", kLength),
                                             fixed_word_field(uhxw::E_STAR_RATIO, "E00L8800"),
                                             fixed_word_field(uhxw::NU_STAR, "E00L8800"),
                                             fixed_word_field(uhxw::H_OVER_P, "E00L8800"),
                                             fixed_word_field(uhxw::MU_STAR, "E00L8200"),
                                             fixed_word_field(uhxw::E_STAR, "E00A0000", "D00L48"),
                                             fixed_word_field(uhxw::XA, "F00L3300"),
                                             fixed_word_field(uhxw::K_RATIO, "F00L3300"),
                                             fixed_word_field(uhxw::F, "F00L3300")};
constexpr std::array<FieldBlock, 1> kElasticBlocks{kElastic};
constexpr std::array<std::string_view, 1> kElasticKeys{"B_MA0020"};

// Steps 3 and 4: psi1, psi2, Z, Zd, Zv, Zw, Zm, Phi, Q1, QZ1, QZ2, U.
constexpr std::array<PageField, 12> kKelvin{
    fixed_word_field(uhxw::PSI1, "E00L8800"), fixed_word_field(uhxw::PSI2, "E00L8800"),
    fixed_word_field(uhxw::ZA, "E00L8800"),   fixed_word_field(uhxw::ZD, "E00L8800"),
    fixed_word_field(uhxw::ZV, "E00L8800"),   fixed_word_field(uhxw::ZW, "E00L8800"),
    fixed_word_field(uhxw::ZM, "E00L8800"),   fixed_word_field(uhxw::PHI, "E00L8800"),
    fixed_word_field(uhxw::Q1, "E00L8800"),   fixed_word_field(uhxw::QZ1, "E00L8800"),
    fixed_word_field(uhxw::QZ2, "E00L8800"),  fixed_word_field(uhxw::U, "E00L8800")};
constexpr std::array<FieldBlock, 1> kKelvinBlocks{kKelvin};
constexpr std::array<std::string_view, 1> kKelvinKeys{"B_MA0021"};

// Step 5: gamma and the shell omegas.
enum : int { kGammaText1 = 0, kGammaText2 };
enum : int { kGamma = 0 };
constexpr std::array<PageField, 5> kGammaPage{
    txt(kGammaText1, "W00L41"), val(kGamma, "E00A8200", kLength), txt(kGammaText2, "W00L46"),
    fixed_word_field(uhxw::OMEGA_S, "F00A2200", kArea),
    fixed_word_field(uhxw::OMEGA_S_STAR, "F00A2200", kArea)};
constexpr std::array<FieldBlock, 1> kGammaBlocks{kGammaPage};
constexpr std::array<std::string_view, 1> kGammaKeys{"B_MA0026"};

// Step 5: the channel omegas and gammab.
enum : int { kGammaBText = 0 };
constexpr std::array<PageField, 4> kGammaB{fixed_word_field(uhxw::OMEGA_C, "F00A2200", kArea),
                                           fixed_word_field(uhxw::OMEGA_C_STAR, "F00A2200", kArea),
                                           txt(kGammaBText, "W00L14"),
                                           fixed_word_field(uhxw::GAMMA_B, "F00L8800")};
constexpr std::array<FieldBlock, 1> kGammaBBlocks{kGammaB};
constexpr std::array<std::string_view, 1> kGammaBKeys{"B_MA0159"};
// With a conical channel (head type 25) the page opens with the channel's
// zeta,c, which the analysis does not keep: it prints as a dash.
constexpr std::array<PageField, 1> kZetaC{lit("W00L01", "-")};
constexpr std::array<FieldBlock, 2> kGammaBConeBlocks{kZetaC, kGammaB};
constexpr std::array<std::string_view, 1> kGammaBConeKeys{"B_MA0160"};

// The tube-pattern name: entry 27 (triangular patterns, codes 1 and 2) or
// 28 of block 3 of the design vocabulary.
std::string_view pattern_name() {
    return BVOD_ENTRY(3, fixed_word(uhxw::TUBE_PATTERN) <= 2 ? 27 : 28);
}

}  // namespace

const PageTable kFixedGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kFixedShellTable{kShellKeys, kShellBlocks};
const PageTable kFixedChannelTable{kChannelKeys, kChannelBlocks};
const PageTable kFixedChannel25Table{kChannel25Keys, kChannel25Blocks};
const PageTable kFixedElasticTable{kElasticKeys, kElasticBlocks};
const PageTable kFixedKelvinTable{kKelvinKeys, kKelvinBlocks};
const PageTable kFixedGammaTable{kGammaKeys, kGammaBlocks};
const PageTable kFixedGammaBTable{kGammaBKeys, kGammaBBlocks};
const PageTable kFixedGammaBConeTable{kGammaBConeKeys, kGammaBConeBlocks};
const PageTable kFixedBandStiffnessTable{kBandStiffnessKeys, kBandStiffnessBlocks};
const PageTable kFixedBandLengthTable{kBandLengthKeys, kBandLengthBlocks};

void fixed_report_steps_1_to_5(FixedReportFrame& f) {
    // UHX-13.5.1: the ligament efficiency mu* outside 0.1 .. 0.6 is outside
    // the range of the effective elastic constants charts.
    const float mu_star = fixed_word(uhxw::MU_STAR);
    if (mu_star > 0 && (mu_star > 0.6f || mu_star < 0.1f)) {
        RC(rc::ICOMP) = f.side == 2 ? 12.0f : 11.0f;
        B_EMIT_MESSAGE(886, 0, mu_star, 0);
    }

    PageValues v;
    v.text[kHgPrimeText] =
        fixed_hg_prime_text(ZTKS(comp::FRONT_TUBESHEET_VALUES - 1 + f.side) > 0, f.rich_text,
                            f.pass, trunc_to_int(fixed_word(uhxw::LOAD_CASE)));
    fixed_sheet_step(f);
    send_table_page(f.mode, kGeometryKeys[0], kFixedGeometryTable, v);

    // The kettle cells of the side and pass.
    const UHX_FIXED_RESULTS::KettlePass kettle =
        engine().uhx_fixed_results.kettle[static_cast<std::size_t>(f.side - 1)]
                                         [static_cast<std::size_t>(f.pass - 1)];
    if (f.shell_has_bands) {
        v = {};
        v.value[kKCone] = kettle.k_cone;
        v.value[kKKettle] = kettle.k_kettle;
        v.value[kKStub] = kettle.k_stub;
        v.value[kKSeries] = kettle.ks;
        fixed_sheet_step(f);
        send_table_page(f.mode, kBandStiffnessKeys[0], kFixedBandStiffnessTable, v);
    }

    v = {};
    v.value[kKs] = f.shell_has_bands ? 0.0f : fixed_word(uhxw::KS);
    v.value[kKsBands] = f.shell_has_bands ? fixed_word(uhxw::KS) : fixed_word(uhxw::KS_STAR);
    v.text[kDeltaText] = fixed_delta_text(false, f.hemi_front_head, f.rich_text);
    v.text[kShellModulusText] = shell_ks_formula(fixed_word(uhxw::FACTS));
    fixed_sheet_step(f);
    send_table_page(f.mode, kShellKeys[0], kFixedShellTable, v);

    v = {};
    if (fixed_channel_head_type25(f.side)) {
        send_table_page(f.mode, kChannel25Keys[0], kFixedChannel25Table, v);
    } else {
        v.text[kDeltaText] = fixed_delta_text(true, f.hemi_front_head, f.rich_text);
        send_table_page(f.mode, kChannelKeys[0], kFixedChannelTable, v);
    }

    v = {};
    const std::string pattern(pattern_name());
    v.text[kPatternText] = pattern;
    fixed_sheet_step(f);
    send_table_page(f.mode, kElasticKeys[0], kFixedElasticTable, v);

    v = {};
    fixed_sheet_step(f);
    send_table_page(f.mode, kKelvinKeys[0], kFixedKelvinTable, v);

    // Gamma of UHX-13.5.5 of the reported load case, as the analysis kept it
    // in the record (0 in the pressure-only cases 1 to 4); the exchanger's
    // last gamma (array 24 of component 125) is that of another case or
    // tubesheet.
    v = {};
    v.value[kGamma] = fixed_word(uhxw::GAMMA_COPY);
    if (f.shell_has_bands) {
        v.text[kGammaText1] =
            f.rich_text ? "EQUATION00560" : "alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-";
        v.text[kGammaText2] =
            f.rich_text ? "EQUATION00561" : "2*alphaeccm(Tsm-Ta)*Lecc-2*alphasm*(Tsm-Ta)*Ls";
    } else {
        v.text[kGammaText1] =
            f.rich_text ? "EQUATION00558" : "(alphatm*(Ttm-Tamb)-alphasm*(Tsm-Tamb))*L";
        v.text[kGammaText2] = f.rich_text ? "EQUATION00559" : " ";
    }
    fixed_sheet_step(f);
    send_table_page(f.mode, kGammaKeys[0], kFixedGammaTable, v);

    v = {};
    v.text[kGammaBText] = fixed_gamma_b_text(f.config, f.rich_text);
    if (fixed_channel_head_type25(f.side))
        send_table_page(f.mode, kGammaBConeKeys[0], kFixedGammaBConeTable, v);
    else
        send_table_page(f.mode, kGammaBKeys[0], kFixedGammaBTable, v);
    fixed_report_radial_page(f);
    if (f.shell_has_bands) {
        v = {};
        v.value[kLCone] = kettle.cone_length;
        v.value[kLKettle] = kettle.kettle_length;
        v.value[kLStub] = kettle.stub_length;
        v.value[kNuKettle] = kettle.nu;
        fixed_sheet_step(f);
        send_table_page(f.mode, kBandLengthKeys[0], kFixedBandLengthTable, v);
    }
}

}  // namespace hx
