// The equation pages of the VIII-2 4.18 fixed-tubesheet report, steps 1 to
// 5 of VIII-2 4.18.8: the effective geometry of the perforated plate
// (4.18.6.4), the shell and channel coefficients and the axial stiffnesses,
// the effective elastic constants with Xa and the Kelvin-function
// coefficients, K, F, Phi, Q1, QZ1, QZ2 and U, gamma, the omegas and
// gammab. Each formula is printed with its operands, in the order of the
// formula, then its result; the values are those the analysis stored in the
// record of the reported load case.
#include <array>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report_d2.h"
#include "run/messages.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Prints the geometry, stiffness and coefficient pages that the later pressure and stress pages
// build on. Each page is a constant field list in formula order, whose fields name either a word
// of the analysis record or a slot of a PageValues; keys and blocks bind the lists into page
// tables. fixed_d2_steps_1_to_5 sends them in the order of the steps, with f.config choosing
// between the integral and the gasketed forms and KJ choosing the joint form. Slot numbers of
// different pages overlap, so a PageValues goes only with the tables it was filled for.
constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStiffness = "D00L37";

using fixed_d2::len;
using fixed_d2::ratio;
using fixed_d2::w;

// Step 1: Do, mu, d*, AL, p*, mu* (4.18.6.4); d* with the tubesheet E and S
// at its design temperature in every load case.
constexpr std::array<PageField, 28> kField{len(uhxw::RO),
                                           len(uhxw::TUBE_OD),
                                           w(uhxw::OTL, "E00A8200", kLength),
                                           len(uhxw::PITCH),
                                           len(uhxw::TUBE_OD),
                                           len(uhxw::PITCH),
                                           w(uhxw::MU, "E00L4400"),
                                           len(uhxw::TUBE_OD),
                                           len(uhxw::TUBE_T),
                                           w(uhxw::ET_TS, "E00L0000"),
                                           w(uhxw::E_DESIGN, "E00L0000"),
                                           w(uhxw::ST_TS, "E00L0200"),
                                           w(uhxw::S_DESIGN, "E00L0200"),
                                           w(uhxw::RHO, "E00L3300"),
                                           len(uhxw::TUBE_OD),
                                           len(uhxw::TUBE_T),
                                           w(uhxw::D_STAR, "E00A8200", kLength),
                                           w(uhxw::LANE_AREA, "E00A2200", kArea),
                                           len(uhxw::PITCH),
                                           w(uhxw::LANE_AREA, "E00L2200"),
                                           len(uhxw::OTL),
                                           len(uhxw::PITCH),
                                           len(uhxw::OTL),
                                           w(uhxw::P_STAR, "E00A8200", kLength),
                                           len(uhxw::P_STAR),
                                           len(uhxw::D_STAR),
                                           len(uhxw::P_STAR),
                                           w(uhxw::MU_STAR, "E00L4400")};
// A result such as p* or mu* ends its formula and returns as an operand of the next, which is why
// words repeat. For mu = (p - dt)/p the fields run p, dt, p, mu: with p = 1.25 and dt = 1 the page
// reads mu = 0.2.
constexpr std::array<FieldBlock, 1> kFieldBlocks{kField};
constexpr std::array<std::string_view, 1> kFieldKeys{"B_RL0004"};

// Step 1: h'g, ao, ac and as by configuration, rhos and rhoc.
enum : int { kAcText = 0, kLetter, kAcEq, kAsText, kAsEq };
// Value slots of the radii page alone. kAcDiameter has the same number 0 as kL further down, so
// this page gets a PageValues of its own and not the one that carries L.
enum : int { kAcDiameter = 0, kAsDiameter, kCtUsed };
// One slot supplies the configuration letter at both ac and as. The ct slot shows what was taken
// off the groove, while h'g itself is the record's word, so the choice of ct in
// fixed_d2_steps_1_to_5 has to follow the analysis, or the printed line does not add up.
constexpr std::array<PageField, 21> kRadii{len(uhxw::HG),
                                           val(kCtUsed, "E00A8200", kLength),
                                           w(uhxw::HG_EFFECTIVE, "E00A8200", kLength),
                                           len(uhxw::OTL),
                                           w(uhxw::AO, "E00A8200", kLength),
                                           txt(kAcText, "W00L14"),
                                           txt(kLetter, "W00L01"),
                                           txt(kAcEq, "W00L03"),
                                           val(kAcDiameter, "E00L8200"),
                                           w(uhxw::A_C, "E00A8200", kLength),
                                           txt(kAsText, "W00L14"),
                                           txt(kLetter, "W00L01"),
                                           txt(kAsEq, "W00L03"),
                                           val(kAsDiameter, "E00L8200"),
                                           w(uhxw::A_S, "E00A8200", kLength),
                                           len(uhxw::A_S),
                                           len(uhxw::AO),
                                           ratio(uhxw::RHO_S),
                                           len(uhxw::A_C),
                                           len(uhxw::AO),
                                           ratio(uhxw::RHO_C)};
constexpr std::array<FieldBlock, 1> kRadiiBlocks{kRadii};
constexpr std::array<std::string_view, 1> kRadiiKeys{"B_RL0006"};

// Step 1: xs and xt.
constexpr std::array<PageField, 9> kTubeRatio{
    w(uhxw::NT, "E00L0000"), len(uhxw::TUBE_OD), len(uhxw::AO), ratio(uhxw::XS), w(uhxw::NT, "E00L0000"),
    len(uhxw::TUBE_OD),           len(uhxw::TUBE_T), len(uhxw::AO), ratio(uhxw::XT)};
// Both ratios are 1 - Nt (d/(2 ao))^2, xs with the outside and xt with the inside diameter of the
// tube. With Nt = 400, dt = 1, tt = 0.1 and ao = 20, xs = 1 - 400/1600 = 0.75 and xt = 1 -
// 256/1600 = 0.84. The tube stress formula of step 9 divides by xt - xs.
constexpr std::array<FieldBlock, 1> kTubeRatioBlocks{kTubeRatio};
constexpr std::array<std::string_view, 1> kTubeRatioKeys{"B_RL0007"};

// Step 2: Ks, Kt, Kst and J, with the expansion joint (B_RL0008) or
// without (B_RL0018, J = 1).
enum : int { kL = 0 };
// Ks and Kt both divide by L, which comes from slot kL, so the page must be sent with a PageValues
// that holds it. The two stiffnesses are listed as results and then again as operands of Kst =
// Ks/(Nt Kt).
constexpr std::array<PageField, 16> kStiff{
    len(uhxw::SHELL_T_NET_ARG),           len(uhxw::DS_COPY),
    len(uhxw::SHELL_T_NET_ARG),           w(uhxw::ES_COPY, "E00L0000"),
    val(kL, "E00L8200"),     w(uhxw::KS, "E00A0100", kStiffness),
    len(uhxw::TUBE_T),           len(uhxw::TUBE_OD),
    len(uhxw::TUBE_T),           w(uhxw::ET, "E00L0000"),
    val(kL, "E00L8200"),     w(uhxw::KT, "E00A0100", kStiffness),
    w(uhxw::KS, "E00L0100"), w(uhxw::NT, "E00L0000"),
    w(uhxw::KT, "E00L0100"), w(uhxw::KST, "E00L44000")};
// The operands of J = 1/(1 + Ks/KJ). A joint as stiff as the shell, KJ = Ks, gives J = 0.5; the
// stiffer the joint, the closer J comes to 1.
constexpr std::array<PageField, 4> kJoint{w(uhxw::KJ, "E00L0000"), w(uhxw::KJ, "E00L0000"),
                                          w(uhxw::KS, "E00L0100"), ratio(uhxw::J)};
// J is printed as the record holds it, not as a fixed 1.
constexpr std::array<PageField, 1> kNoJoint{ratio(uhxw::J)};
// The stiffness block is shared, so both pages begin with the same 16 fields and differ in the
// tail: four fields with a joint, one without.
constexpr std::array<FieldBlock, 2> kJointBlocks{kStiff, kJoint};
constexpr std::array<std::string_view, 1> kJointKeys{"B_RL0008"};
constexpr std::array<FieldBlock, 2> kNoJointBlocks{kStiff, kNoJoint};
constexpr std::array<std::string_view, 1> kNoJointKeys{"B_RL0018"};

// Step 2: the shell coefficients betas, ks, lambdas, deltas of a shell
// integral with the tubesheet (configurations a, b, c); B_RL0010 says that
// configuration d has none.
constexpr std::array<PageField, 23> kShellSide{w(uhxw::NU_S, "E00L2200"),
                                               len(uhxw::DS_COPY),
                                               len(uhxw::SHELL_T_NET_ARG),
                                               len(uhxw::SHELL_T_NET_ARG),
                                               w(uhxw::BETA_S, "E00L4400"),
                                               w(uhxw::BETA_S, "E00L4400"),
                                               w(uhxw::ES_COPY, "E00L0000"),
                                               len(uhxw::SHELL_T_NET_ARG),
                                               w(uhxw::NU_S, "E00L2200"),
                                               w(uhxw::K_S, "E00L0000"),
                                               len(uhxw::DS_COPY),
                                               len(uhxw::H),
                                               w(uhxw::K_S, "E00L0000"),
                                               len(uhxw::H),
                                               w(uhxw::BETA_S, "E00L4400"),
                                               len(uhxw::H),
                                               w(uhxw::BETA_S, "E00L4400"),
                                               w(uhxw::LAMBDA_S, "E00L0000"),
                                               len(uhxw::DS_COPY),
                                               w(uhxw::ES_COPY, "E00L0000"),
                                               len(uhxw::SHELL_T_NET_ARG),
                                               w(uhxw::NU_S, "E00L2200"),
                                               w(uhxw::DELTA_S, "E00L7700")};
// The four formulas build on each other: betas goes into ks, and both go into lambdas. deltas
// needs none of them and comes last; with ks and betas it returns as an operand of omegas in step
// 5.
constexpr std::array<FieldBlock, 1> kShellBlocks{kShellSide};
constexpr std::array<std::string_view, 1> kShellKeys{"B_RL0009"};
// A page of fixed wording has no fields to fill. Both gasket tables share this empty list and are
// told apart by their key alone.
constexpr std::array<FieldBlock, 0> kNoBlocks{};
constexpr std::array<std::string_view, 1> kShellGasketKeys{"B_RL0010"};

// Step 2: the channel coefficients of a channel integral with the tubesheet
// (configuration a); deltac with the factor 2 of a hemispherical head
// (4.18.8.4 eq. 75); B_RL0012 says the other configurations have none.
enum : int { kHeadFactor = 0 };
// Text slot 0 next to value slot 0: PageValues numbers its texts and its values separately.
enum : int { kDeltaEq = 0 };
// The same run of formulas as kShellSide with the channel's words, apart from the head factor in
// deltac. That factor is listed twice from one slot, so the two places cannot disagree, and the
// equation number beside it has to be set to match.
constexpr std::array<PageField, 26> kChannelSide{w(uhxw::NU_C, "E00L2200"),
                                                 len(uhxw::DC_COPY),
                                                 len(uhxw::CHANNEL_T_NET_ARG),
                                                 len(uhxw::CHANNEL_T_NET_ARG),
                                                 w(uhxw::BETA_C, "E00L4400"),
                                                 w(uhxw::BETA_C, "E00L4400"),
                                                 w(uhxw::EC, "E00L0000"),
                                                 len(uhxw::CHANNEL_T_NET_ARG),
                                                 w(uhxw::NU_C, "E00L2200"),
                                                 w(uhxw::K_C, "E00L0000"),
                                                 len(uhxw::DC_COPY),
                                                 len(uhxw::H),
                                                 w(uhxw::K_C, "E00L0000"),
                                                 len(uhxw::H),
                                                 w(uhxw::BETA_C, "E00L4400"),
                                                 len(uhxw::H),
                                                 w(uhxw::BETA_C, "E00L4400"),
                                                 w(uhxw::LAMBDA_C, "E00L0000"),
                                                 val(kHeadFactor, "E00L8200"),
                                                 txt(kDeltaEq, "W00L03"),
                                                 len(uhxw::DC_COPY),
                                                 w(uhxw::EC, "E00L0000"),
                                                 len(uhxw::CHANNEL_T_NET_ARG),
                                                 val(kHeadFactor, "E00L8200"),
                                                 w(uhxw::NU_C, "E00L2200"),
                                                 w(uhxw::DELTA_C, "E00L7700")};
constexpr std::array<FieldBlock, 1> kChannelBlocks{kChannelSide};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_RL0011"};
constexpr std::array<std::string_view, 1> kChannelGasketKeys{"B_RL0012"};

// Step 3: h/p, mu*, E*/E and nu* from the chart of the tube pattern, E*,
// and Xa.
enum : int { kPattern = 0, kChart };
// Needs both text slots and kL filled. nu* is printed as the chart reading and again as the first
// operand of Xa, whose fourth power is 24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2/(E* L h^3). L is the
// one operand of Xa that comes from a slot and not from the record.
constexpr std::array<PageField, 20> kXa{txt(kPattern, "W00L24"),
                                        w(uhxw::H, "E00A8200", kLength),
                                        w(uhxw::PITCH, "E00A8200", kLength),
                                        ratio(uhxw::H_OVER_P),
                                        w(uhxw::MU_STAR, "E00L4400"),
                                        txt(kChart, "W00L03"),
                                        ratio(uhxw::E_STAR_RATIO),
                                        ratio(uhxw::NU_STAR),
                                        w(uhxw::E_STAR, "E00A0000", "D00L48"),
                                        ratio(uhxw::NU_STAR),
                                        w(uhxw::NT, "E00L0000"),
                                        w(uhxw::ET, "E00L0000"),
                                        len(uhxw::TUBE_T),
                                        len(uhxw::TUBE_OD),
                                        len(uhxw::TUBE_T),
                                        len(uhxw::AO),
                                        w(uhxw::E_STAR, "E00L0000"),
                                        val(kL, "E00L8200"),
                                        len(uhxw::H),
                                        w(uhxw::XA, "F00L3300")};
constexpr std::array<FieldBlock, 1> kXaBlocks{kXa};
constexpr std::array<std::string_view, 1> kXaKeys{"B_RL0013"};

// Step 3: psi1, psi2, Z, Zd, Zv, Zw, Zm.
constexpr std::array<PageField, 7> kKelvin{ratio(uhxw::PSI1), ratio(uhxw::PSI2), ratio(uhxw::ZA),
                                           ratio(uhxw::ZD),   ratio(uhxw::ZV),   ratio(uhxw::ZW),
                                           ratio(uhxw::ZM)};
// Results without operands, all of them words of the record, so the page needs no slots.
constexpr std::array<FieldBlock, 1> kKelvinBlocks{kKelvin};
constexpr std::array<std::string_view, 1> kKelvinKeys{"B_RL0014"};

// Step 4: K, F, Phi, Q1, QZ1.
constexpr std::array<PageField, 24> kFactor{len(uhxw::OUTSIDE_A),
                                            len(uhxw::OTL),
                                            w(uhxw::K_RATIO, "F00L3300"),
                                            ratio(uhxw::NU_STAR),
                                            w(uhxw::E_STAR, "E00L0000"),
                                            w(uhxw::LAMBDA_S, "E00L0000"),
                                            w(uhxw::LAMBDA_C, "E00L0000"),
                                            w(uhxw::E, "E00L0000"),
                                            w(uhxw::K_RATIO, "F00L3300"),
                                            w(uhxw::F, "F00L3300"),
                                            ratio(uhxw::NU_STAR),
                                            w(uhxw::F, "F00L3300"),
                                            ratio(uhxw::PHI),
                                            ratio(uhxw::RHO_S),
                                            ratio(uhxw::PHI),
                                            ratio(uhxw::ZV),
                                            ratio(uhxw::PHI),
                                            ratio(uhxw::ZM),
                                            ratio(uhxw::Q1),
                                            ratio(uhxw::ZD),
                                            ratio(uhxw::Q1),
                                            ratio(uhxw::ZW),
                                            w(uhxw::XA, "F00L3300"),
                                            ratio(uhxw::QZ1)};
// A chain in which each result feeds a later formula: K into F, F into Phi, Phi with Zv and Zm
// into Q1, Q1 into QZ1. With A = 44 and Do = 40, K is 1.1. In another order the page would use a
// value before it shows where the value comes from.
constexpr std::array<FieldBlock, 1> kFactorBlocks{kFactor};
constexpr std::array<std::string_view, 1> kFactorKeys{"B_RL0015"};

// Step 4: QZ2 and U.
constexpr std::array<PageField, 12> kQz{
    ratio(uhxw::ZV),         ratio(uhxw::Q1),  ratio(uhxw::ZM),    w(uhxw::XA, "F00L3300"),
    ratio(uhxw::QZ2),        ratio(uhxw::ZW),  ratio(uhxw::RHO_S), ratio(uhxw::ZM),
    w(uhxw::XA, "F00L3300"), ratio(uhxw::PHI), ratio(uhxw::ZM),    ratio(uhxw::U)};
// QZ2 has the form of QZ1 with Zv and Zm in place of Zd and Zw. U shares the denominator 1 + Phi
// Zm with Q1, which is why Phi and Zm close its operands.
constexpr std::array<FieldBlock, 1> kQzBlocks{kQz};
constexpr std::array<std::string_view, 1> kQzKeys{"B_RL0016"};

// Step 5: gamma by its formula from the printed operands, and the gamma of
// the reported load case (0 in the design cases, which take no thermal
// expansion).
enum : int { kAlphaT = 1, kAlphaS, kGamma };
// The slots of this page start at kAlphaT = 1 because slot 0 is kL, which it prints too. kGamma
// and GAMMA_COPY stand side by side and may differ: in a design case the formula can give a length
// while the record holds 0.
constexpr std::array<PageField, 10> kGammaPage{
    w(uhxw::LOAD_CASE, "E00L0000"),   val(kAlphaT, "E00L8800"),
    w(uhxw::TUBE_CASE_T, "E00L1100"),     w(uhxw::TA, "E00L1100"),
    val(kAlphaS, "E00L8800"),         w(uhxw::SHELL_CASE_T, "E00L1100"),
    w(uhxw::TA, "E00L1100"),          val(kL, "E00L8200"),
    val(kGamma, "E00A8200", kLength), w(uhxw::GAMMA_COPY, "E00A8200", kLength)};
constexpr std::array<FieldBlock, 1> kGammaBlocks{kGammaPage};
constexpr std::array<std::string_view, 1> kGammaKeys{"B_RL0017"};

// Step 5: omegas, omegas*, omegac, omegac*.
constexpr std::array<PageField, 25> kOmega{ratio(uhxw::RHO_S),
                                           w(uhxw::K_S, "E00L0000"),
                                           w(uhxw::BETA_S, "E00L4400"),
                                           w(uhxw::DELTA_S, "E00L7700"),
                                           len(uhxw::H),
                                           w(uhxw::BETA_S, "E00L4400"),
                                           w(uhxw::OMEGA_S, "F00L8800"),
                                           len(uhxw::AO),
                                           ratio(uhxw::RHO_S),
                                           ratio(uhxw::RHO_S),
                                           w(uhxw::OMEGA_S, "F00L8800"),
                                           w(uhxw::OMEGA_S_STAR, "F00L8800"),
                                           ratio(uhxw::RHO_C),
                                           w(uhxw::K_C, "E00L0000"),
                                           w(uhxw::BETA_C, "E00L4400"),
                                           w(uhxw::DELTA_C, "E00L7700"),
                                           len(uhxw::H),
                                           w(uhxw::BETA_C, "E00L4400"),
                                           w(uhxw::OMEGA_C, "F00L8800"),
                                           len(uhxw::AO),
                                           ratio(uhxw::RHO_C),
                                           ratio(uhxw::RHO_C),
                                           ratio(uhxw::RHO_S),
                                           w(uhxw::OMEGA_C, "F00L8800"),
                                           w(uhxw::OMEGA_C_STAR, "F00L8800")};
// The shell half and the channel half run in parallel, except that omegac* takes rhos as well as
// rhoc. The starred values subtract the plain ones, so omegas and omegac are listed first as
// results and then as operands.
constexpr std::array<FieldBlock, 1> kOmegaBlocks{kOmega};
constexpr std::array<std::string_view, 1> kOmegaKeys{"B_RL0019"};

// Step 5: gammab, 0 in configuration a (B_RL0020), else (Gc - C)/Do,
// (Gc - G1)/Do or (Gc - Gs)/Do (B_RL0021).
enum : int { kGammaBText = kAsEq + 1, kGammaBEq };
enum : int { kGammaBDiameter = 0 };
// The record's gammab and not a constant, so the page shows the value that the analysis holds.
constexpr std::array<PageField, 1> kGammaBZero{w(uhxw::GAMMA_B, "F00L8800")};
constexpr std::array<FieldBlock, 1> kGammaBZeroBlocks{kGammaBZero};
constexpr std::array<std::string_view, 1> kGammaBZeroKeys{"B_RL0020"};
// Its own text slots follow kAsEq, at 5 and 6, while kLetter = 1 is shared with the radii page.
// With Gc = 41, C = 45 and Do = 40 the formula gives (41 - 45)/40 = -0.1, so a negative gammab
// means that the second circle is the larger one.
constexpr std::array<PageField, 7> kGammaB{
    txt(kLetter, "W00L01"),           txt(kGammaBText, "W00L14"),
    txt(kGammaBEq, "W00L03"),         len(uhxw::GC_COPY),
    val(kGammaBDiameter, "E00L8200"), len(uhxw::OTL),
    w(uhxw::GAMMA_B, "F00L8800")};
constexpr std::array<FieldBlock, 1> kGammaBBlocks{kGammaB};
constexpr std::array<std::string_view, 1> kGammaBKeys{"B_RL0021"};

// Indexed by the configuration number: 0 has no letter, 1 to 4 are a to d. Another number would
// read outside the array, so f.config has to lie in 0 to 4.
constexpr std::array<std::string_view, 5> kLetters{"-", "a", "b", "c", "d"};

// A formula text, or its tag when rich text is on.
std::string_view formula(const FixedReportFrame& f, std::string_view plain, std::string_view tag) {
    // The result is a view and owns no text, so the arguments must live until the page is sent;
    // the callers below pass literals.
    return f.rich_text ? tag : plain;
}

}  // namespace

// Each table holds the key array from which its send takes the key. A new page variant therefore
// needs its key in that array and its fields in the blocks of the same table.
const PageTable kFixedD2FieldTable{kFieldKeys, kFieldBlocks};
const PageTable kFixedD2RadiiTable{kRadiiKeys, kRadiiBlocks};
const PageTable kFixedD2TubeRatioTable{kTubeRatioKeys, kTubeRatioBlocks};
const PageTable kFixedD2JointTable{kJointKeys, kJointBlocks};
const PageTable kFixedD2NoJointTable{kNoJointKeys, kNoJointBlocks};
const PageTable kFixedD2ShellTable{kShellKeys, kShellBlocks};
const PageTable kFixedD2ShellGasketTable{kShellGasketKeys, kNoBlocks};
const PageTable kFixedD2ChannelTable{kChannelKeys, kChannelBlocks};
const PageTable kFixedD2ChannelGasketTable{kChannelGasketKeys, kNoBlocks};
const PageTable kFixedD2XaTable{kXaKeys, kXaBlocks};
const PageTable kFixedD2KelvinTable{kKelvinKeys, kKelvinBlocks};
const PageTable kFixedD2FactorTable{kFactorKeys, kFactorBlocks};
const PageTable kFixedD2QzTable{kQzKeys, kQzBlocks};
const PageTable kFixedD2GammaTable{kGammaKeys, kGammaBlocks};
const PageTable kFixedD2OmegaTable{kOmegaKeys, kOmegaBlocks};
const PageTable kFixedD2GammaBZeroTable{kGammaBZeroKeys, kGammaBZeroBlocks};
const PageTable kFixedD2GammaBTable{kGammaBKeys, kGammaBBlocks};

// Codes up to 2 belong to chart 1 and higher ones to chart 2: 2 gives 1, 3 gives 2. The same split
// picks the pattern text on the Xa page. Both labels are padded to three characters, and as views
// of literals they stay valid after the return.
std::string_view fixed_d2_chart_label(float pattern_code) {
    return pattern_code <= 2 ? "1  " : "2  ";
}

// The record must already hold the load case to be printed, as nearly all the fields read from it.
// Tables without slots are sent with an empty PageValues. Configurations 0 and 1 return early
// after the gammab = 0 page, so a page added at the very end would not reach them.
void fixed_d2_steps_1_to_5(FixedReportFrame& f) {
    // 4.18.6.4: the charts of E*/E and nu* cover 0.1 <= mu* <= 0.6.
    const float mu_star = fixed_word(uhxw::MU_STAR);
    // The test for mu* > 0 keeps a record with no mu* from raising the message. 0.65 and 0.05
    // raise it, 0.6f and 0.1f themselves do not, and the pages are printed either way.
    if (mu_star > 0 && (mu_star > 0.6f || mu_star < 0.1f)) B_EMIT_MESSAGE(886, 0, mu_star, 0);

    const int config = f.config;
    const std::string_view letter = kLetters[static_cast<std::size_t>(config)];
    PageValues v;
    // Set once here; x and g further down start as copies of v so that the Xa and gamma pages also
    // find L in slot kL.
    v.value[kL] = fixed_word(uhxw::L_COPY);

    fixed_d2_heading(f);
    send_table_page(f.mode, kFieldKeys[0], kFixedD2FieldTable, {});
    fixed_d2_toggle(f);

    // ac = Dc/2 where the channel is integral (configuration a, eq. 55),
    // else Gc/2 (eq. 56); as = Gs/2 where the shell is gasketed
    // (configuration d, eq. 58), else Ds/2 (eq. 57).
    PageValues r;
    r.text[kLetter] = letter;
    r.text[kAcText] =
        config == 1 ? formula(f, "Dc/2", "EQUATION00507") : formula(f, "Gc/2", "EQUATION00509");
    r.text[kAcEq] = config == 1 ? "55)" : "56)";
    // Text, equation number and diameter hang on the same test. If they parted, the page would
    // name one diameter and halve another. With Dc = 41 in configuration a, ac is 20.5.
    r.value[kAcDiameter] = config == 1 ? fixed_word(uhxw::DC_COPY) : fixed_word(uhxw::GC_COPY);
    r.text[kAsText] =
        config == 4 ? formula(f, "Gs/2", "EQUATION00510") : formula(f, "Ds/2", "EQUATION00508");
    r.text[kAsEq] = config == 4 ? "58)" : "57)";
    r.value[kAsDiameter] = config == 4 ? fixed_word(uhxw::GS) : fixed_word(uhxw::DS_COPY);
    // h'g = MAX[(hg - ct), 0] with what the pass took off the groove: the
    // tube-side allowance in the corroded pass, none in the new one, the
    // cladding in both under a tube-side cladding.
    const float cladding = ZTKS(comp::FRONT_TUBESHEET_VALUES + f.side - 1);
    // Cladding comes first whatever the pass, then CT in pass 1, else nothing. With hg = 0.25, CT
    // = 0.125 and no cladding, pass 1 gives h'g = 0.25 - 0.125 = 0.125 and another pass leaves
    // 0.25.
    r.value[kCtUsed] = cladding > 0 ? cladding : (f.pass == 1 ? fixed_word(uhxw::CT) : 0.0f);
    send_table_page(f.mode, kRadiiKeys[0], kFixedD2RadiiTable, r);
    fixed_d2_toggle(f);
    send_table_page(f.mode, kTubeRatioKeys[0], kFixedD2TubeRatioTable, {});

    // Step 2: J = 1/(1 + Ks/KJ) with an expansion joint; no joint when KJ
    // is not positive or is the 1e20 of "none".
    fixed_d2_heading(f);
    const float kj = fixed_word(uhxw::KJ);
    // The comparison with 1e20f is exact, so it catches a KJ set to that very float. Any other
    // positive KJ, however large, is printed as a joint.
    if (kj > 0 && kj != 1e20f) {
        send_table_page(f.mode, kJointKeys[0], kFixedD2JointTable, v);
    } else {
        send_table_page(f.mode, kNoJointKeys[0], kFixedD2NoJointTable, v);
    }
    fixed_d2_toggle(f);
    // Configuration 4 alone takes the gasket page; 0, which has no letter, goes with the integral
    // shells.
    if (config == 4) {
        send_table_page(f.mode, kShellGasketKeys[0], kFixedD2ShellGasketTable, {});
    } else {
        send_table_page(f.mode, kShellKeys[0], kFixedD2ShellTable, {});
    }
    fixed_d2_toggle(f);
    // Configuration 1 alone has channel coefficients to print, so 0, 2, 3 and 4 share the page
    // that says there are none.
    if (config == 1) {
        PageValues c;
        // In a PageValues of its own, since kHeadFactor and kL are both value slot 0. The factor
        // and the equation number follow the same flag: 2 goes with eq. 75, 1 with eq. 74.
        c.value[kHeadFactor] = f.hemi_front_head ? 2.0f : 1.0f;
        c.text[kDeltaEq] = f.hemi_front_head ? "75)" : "74)";
        send_table_page(f.mode, kChannelKeys[0], kFixedD2ChannelTable, c);
    } else {
        send_table_page(f.mode, kChannelGasketKeys[0], kFixedD2ChannelGasketTable, {});
    }

    // Step 3.
    fixed_d2_heading(f);
    PageValues x = v;
    // A named string, so the text outlives the send below. The test for codes up to 2 has to stay
    // the same as in fixed_d2_chart_label, or the page would name one pattern beside the chart of
    // the other.
    const std::string pattern(BVOD_ENTRY(3, fixed_word(uhxw::TUBE_PATTERN) <= 2 ? 27 : 28));
    x.text[kPattern] = pattern;
    x.text[kChart] = fixed_d2_chart_label(fixed_word(uhxw::TUBE_PATTERN));
    send_table_page(f.mode, kXaKeys[0], kFixedD2XaTable, x);
    fixed_d2_toggle(f);
    send_table_page(f.mode, kKelvinKeys[0], kFixedD2KelvinTable, {});

    // Step 4.
    fixed_d2_heading(f);
    send_table_page(f.mode, kFactorKeys[0], kFixedD2FactorTable, {});
    fixed_d2_toggle(f);
    send_table_page(f.mode, kQzKeys[0], kFixedD2QzTable, {});

    // Step 5: gamma = [alphatm (Ttm - Ta) - alphasm (Tsm - Ta)] L worked
    // from the operands the page prints; the record's gamma of the case
    // beside it.
    fixed_d2_heading(f);
    PageValues g = v;
    // Scaled for the page alone: 6.5e-6 is printed as 6.5. The gamma formula below goes back to
    // the unscaled words, so the factor 1e6 does not enter it.
    g.value[kAlphaT] = fixed_word(uhxw::ALPHA_T) * 1e6f;
    g.value[kAlphaS] = fixed_word(uhxw::ALPHA_S) * 1e6f;
    const float ta = fixed_word(uhxw::TA);
    // With alphat = 9e-6, tubes at 300, alphas = 6e-6, shell at 170, Ta = 70 and L = 200, gamma =
    // (0.00207 - 0.0006) x 200 = 0.294. It is positive when the tubes would grow more than the
    // shell, and 0 when both stay at Ta.
    g.value[kGamma] = (fixed_word(uhxw::ALPHA_T) * (fixed_word(uhxw::TUBE_CASE_T) - ta) -
                       fixed_word(uhxw::ALPHA_S) * (fixed_word(uhxw::SHELL_CASE_T) - ta)) *
                      fixed_word(uhxw::L_COPY);
    send_table_page(f.mode, kGammaKeys[0], kFixedD2GammaTable, g);
    fixed_d2_toggle(f);
    // Sent for every configuration, unlike the coefficient pages of step 2, which depend on it.
    send_table_page(f.mode, kOmegaKeys[0], kFixedD2OmegaTable, {});
    fixed_d2_toggle(f);

    // Configuration 0 is handled like a. Nothing is lost by the return, since the page with the
    // gammab formula is the one thing that follows.
    if (config == 1 || config == 0) {
        send_table_page(f.mode, kGammaBZeroKeys[0], kFixedD2GammaBZeroTable, {});
        return;
    }
    PageValues b;
    b.text[kLetter] = letter;
    b.text[kGammaBText] = fixed_gamma_b_text(config, f.rich_text);
    // Entries 0 and 1 are never read, because those configurations have returned above. They keep
    // the index equal to the configuration number.
    static constexpr std::array<std::string_view, 5> kEq{"", "", "90)", "91)", "92)"};
    b.text[kGammaBEq] = kEq[static_cast<std::size_t>(config)];
    // With 0 and 1 gone and f.config at most 4, the last branch means configuration d. Its Gs is
    // the same word that gives as = Gs/2 on the radii page.
    b.value[kGammaBDiameter] = config == 2   ? fixed_word(uhxw::BOLT_CIRCLE)
                               : config == 3 ? fixed_word(uhxw::G1)
                                             : fixed_word(uhxw::GS);
    send_table_page(f.mode, kGammaBKeys[0], kFixedD2GammaBTable, b);
}

}  // namespace hx
