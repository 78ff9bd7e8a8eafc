// The calculation-step pages of a floating-head tubesheet designed by ASME
// VIII-2 4.18 (stationary tubesheet Fig. 4.18.11 configurations a to f,
// floating tubesheet Fig. 4.18.12 A to D): one page per group of 4.18
// formulas, each with the values that go into them and the equation numbers
// of the clause:
//   4.18.10.4 step 1: Do, mu, d*, p*, mu*, h'g and the shell and channel
//   coefficients rho, x, beta, k, lambda, delta, omega;
//   step 4: E*/E, nu* (4.18.6.4) and Xa; the Kelvin-function coefficients
//   Zd, Zv, Zm, K, F, Phi, Q1; step 5: gamma_b and Pe;
//   step 6: Q2, Q3, Fm, the bending stress sigma = 6 Q3 Pe /(mu* (h-h'g)^2)
//   and the shear stress tau = Do Pe /(4 mu h); step 7: the tube stresses,
//   the tube-to-tubesheet joint load and the tube buckling (Ft, Fs, Stb);
//   step 8: the shell and channel stresses at the junction.
// The load-case table closes the report.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/uhx_float_cases.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/maincomp_section.h"
#include "reports/tubesheets/float_ts_report.h"
#include "util/float_to_int.h"
#include "util/vocabulary.h"

namespace hx {

namespace ufr = uhx_float_record;

namespace {

// The test is case sensitive, and the pages depend on that: small letters a to f are stationary
// configurations and capitals A to D are floating ones. 'b' is found in "bcdBC" through its own
// entry, not through 'B', so a list meant for both kinds has to name both letters.
bool one_of(std::string_view letters, char c) {
    return letters.find(c) != std::string_view::npos;
}

// Slots of PageValues::value, the numbers that are not printed straight from a word of the
// calculation record. float_ts_d2_steps and joint_values fill them before the first page is sent,
// and the val() fields read them back. A new slot needs an assignment there as well as a name
// here.
enum : int {
    // Shell side pressure Ps of the controlling load case, and kQ2 after it the tube side pressure
    // Pt. Neither is the coefficient Q1 or Q2 of the clause: those are read from the record as
    // ufr::Q1 and ufr::Q2, and both kinds stand side by side in blocks such as kD19Pe1 and kD26.
    kQ1,
    kQ2,
    // Either 1 or 2. It is printed twice on the channel page and also decides which equation
    // number that page shows.
    kFrontFactor,
    kBucklingFactor,
    kTube29,
    kTube30,
    kTubeValue,
    kDiameter,
    // This slot and the next two hold absolute values of Pe, sigma and tau, for the places where a
    // page compares a size with a limit. The signed values are printed beside them from the
    // record.
    kPeMagnitude,
    kStressMagnitude,
    kTauMagnitude,
    // The three expansion coefficients are stored multiplied by one million, so that they can be
    // printed with a few decimals.
    kAlphaTs,
    kAlphaShell,
    kAlphaChannel,
    kJointCol28,
    kUserAllowable,
    kJointL1,
    kJointL2,
    kJointL3,
    kBuckleMagnitude,
    // Allowable compressive stress of the tube, set against kBuckleMagnitude both on the page and
    // in the buckling verdict.
    kCompressive,
    kCol25,
    kCol26,
    kCol31,
    kSideTemp,
};
// Slots of PageValues::text. They count from 0 just as the value slots do, so kLetter and kQ1 are
// the same number, and the compiler does not object when one stands for the other. These names
// belong in txt() fields and the earlier ones in val() fields.
enum : int {
    kLetter,
    kShellRadius,
    kChannelRadius,
    kPattern,
    kPatternCase,
    kMomentArm,
    kPressure,
    kMeanTemp,
    // The one slot that changes between pages. It is set right before each page that prints it, so
    // a new page with a kEq field must set it too, or it shows the number left by an earlier page.
    kEq,
    kAllowable,
    kVerdict,
    kNote,
    kTextTubeVerdict,
    kTextShellVerdict,
    kTextChannelVerdict,
};

// Serves two purposes: it leads the pages whose formulas depend on the configuration, and it is
// the whole content of the pages sent when a group of formulas has no part in the configuration.
constexpr std::array<PageField, 1> kLetterField{txt(kLetter, "W00L01")};
constexpr std::array<PageField, 1> kEqField{txt(kEq, "W00L03")};
// Takes the place of a verdict block when a check passes. It has one field like the verdict
// blocks, so a page ends with the same number of fields whether the check passes or fails.
constexpr std::array<PageField, 1> kNoVerdict{lit("W00L01", " ")};
constexpr std::array<PageField, 1> kNoteField{txt(kNote, "W00L24")};

// D1: 4.18.10.4 step 1, Do, mu, d*, p*, mu* and h'g.
constexpr std::array<PageField, 27> kD1{uhx_word(ufr::RO, "E00L8200"),
                                        uhx_word(ufr::TUBE_OD, "E00L8200"),
                                        uhx_word(ufr::OTL, "E00A8200", "D00L01"),
                                        uhx_word(ufr::PITCH, "E00L8200"),
                                        uhx_word(ufr::TUBE_OD, "E00L8200"),
                                        uhx_word(ufr::PITCH, "E00L8200"),
                                        uhx_word(ufr::MU, "E00L4400"),
                                        uhx_word(ufr::TUBE_OD, "E00L8200"),
                                        uhx_word(ufr::TUBE_WALL, "E00L8200"),
                                        uhx_word(ufr::TUBE_MODULUS_AT_TS, "E00L0000"),
                                        uhx_word(ufr::E, "E00L0000"),
                                        uhx_word(ufr::TUBE_ALLOWABLE_AT_TS, "E00L0200"),
                                        uhx_word(ufr::S, "E00L0200"),
                                        uhx_word(ufr::RHO, "E00L3300"),
                                        uhx_word(ufr::TUBE_OD, "E00L8200"),
                                        uhx_word(ufr::TUBE_WALL, "E00L8200"),
                                        uhx_word(ufr::D_STAR, "E00A8200", "D00L01"),
                                        uhx_word(ufr::LANE_AREA, "E00A2200", "D00L03"),
                                        uhx_word(ufr::PITCH, "E00L8200"),
                                        uhx_word(ufr::OTL, "E00L8200"),
                                        uhx_word(ufr::PITCH, "E00L8200"),
                                        uhx_word(ufr::OTL, "E00L8200"),
                                        uhx_word(ufr::P_STAR, "E00A8200", "D00L01"),
                                        uhx_word(ufr::P_STAR, "E00L8200"),
                                        uhx_word(ufr::D_STAR, "E00L8200"),
                                        uhx_word(ufr::P_STAR, "E00L8200"),
                                        uhx_word(ufr::MU_STAR, "E00L4400")};

// D2: shell and channel radii as and ac, rho_s, rho_c.
constexpr std::array<PageField, 7> kD2Head{uhx_word(ufr::HG, "E00L8200"),
                                           uhx_word(ufr::CT, "E00L8200"),
                                           uhx_word(ufr::HG_EFFECTIVE, "E00A8200", "D00L01"),
                                           uhx_word(ufr::OTL, "E00L8200"),
                                           uhx_word(ufr::AO, "E00A8200", "D00L01"),
                                           txt(kShellRadius, "W00L14"),
                                           txt(kLetter, "W00L01")};
// The five shell blocks give the equation number of the shell radius as and the diameter it is
// halved from. The step code picks one by letter: Ds for a, b and c, then Gs for d, e and f, and
// for the floating tubesheets one of the three that follow.
constexpr std::array<PageField, 2> kShellDs{lit("W00L03", "149"), uhx_word(ufr::DS, "E00L8200")};
constexpr std::array<PageField, 2> kShellGs{lit("W00L03", "150"), uhx_word(ufr::GS, "E00L8200")};
// Equation 151 covers all four floating configurations, so three blocks share the number and
// differ in the diameter: Dc for A, Gc for B and C, and the outside diameter A for D. These are
// the diameters of the channel radius too, so as equals ac and rho_s equals rho_c there.
constexpr std::array<PageField, 2> kShellA{lit("W00L03", "151"), uhx_word(ufr::DC, "E00L8200")};
constexpr std::array<PageField, 2> kShellBC{lit("W00L03", "151"), uhx_word(ufr::GC, "E00L8200")};
constexpr std::array<PageField, 2> kShellD{lit("W00L03", "151"),
                                           uhx_word(ufr::OUTSIDE_DIAMETER, "E00L8200")};
constexpr std::array<PageField, 3> kD2Mid{uhx_word(ufr::AS, "E00A8200", "D00L01"),
                                          txt(kChannelRadius, "W00L14"), txt(kLetter, "W00L01")};
// Channel radius ac: Dc for a, e, f and A, Gc for b, c, d, B and C, and the outside diameter for
// D. The choice has to agree with the text from float_d2_channel_radius, which is printed on the
// same page.
constexpr std::array<PageField, 2> kChannelDc{lit("W00L03", "152"), uhx_word(ufr::DC, "E00L8200")};
constexpr std::array<PageField, 2> kChannelGc{lit("W00L03", "153"), uhx_word(ufr::GC, "E00L8200")};
constexpr std::array<PageField, 2> kChannelA{lit("W00L03", "154"),
                                             uhx_word(ufr::OUTSIDE_DIAMETER, "E00L8200")};
constexpr std::array<PageField, 7> kD2Tail{
    uhx_word(ufr::AC, "E00A8200", "D00L01"), uhx_word(ufr::AS, "E00L8200"),
    uhx_word(ufr::AO, "E00L8200"),           uhx_word(ufr::RHO_S, "E00L8800"),
    uhx_word(ufr::AC, "E00L8200"),           uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::RHO_C, "E00L8800")};

// D3: the effective ligament efficiency and the plate ratios.
constexpr std::array<PageField, 9> kD3{
    uhx_word(ufr::NT, "E00L0000"),        uhx_word(ufr::TUBE_OD, "E00L8200"),
    uhx_word(ufr::AO, "E00L8200"),        uhx_word(ufr::XS, "E00L8800"),
    uhx_word(ufr::NT, "E00L0000"),        uhx_word(ufr::TUBE_OD, "E00L8200"),
    uhx_word(ufr::TUBE_WALL, "E00L8200"), uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::XT, "E00L8800")};

// D4: shell coefficients beta_s, k_s, lambda_s, delta_s of an integral
// shell (configurations a, b, c).
constexpr std::array<PageField, 23> kD4{
    uhx_word(ufr::NU_S, "E00L2200"),   uhx_word(ufr::DS, "E00L8200"),
    uhx_word(ufr::TS, "E00L8200"),     uhx_word(ufr::TS, "E00L8200"),
    uhx_word(ufr::BETA_S, "E00L4400"), uhx_word(ufr::BETA_S, "E00L4400"),
    uhx_word(ufr::ES, "E00L0000"),     uhx_word(ufr::TS, "E00L8200"),
    uhx_word(ufr::NU_S, "E00L2200"),   uhx_word(ufr::K_S, "E00L0000"),
    uhx_word(ufr::DS, "E00L8200"),     uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::K_S, "E00L0000"),    uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::BETA_S, "E00L4400"), uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::BETA_S, "E00L4400"), uhx_word(ufr::LAMBDA_S, "E00L0000"),
    uhx_word(ufr::DS, "E00L8200"),     uhx_word(ufr::ES, "E00L0000"),
    uhx_word(ufr::TS, "E00L8200"),     uhx_word(ufr::NU_S, "E00L2200"),
    uhx_word(ufr::DELTA_S, "E00L7700")};

// D5: the same for an integral channel (a, e, f), with the factor of a
// channel closed by a flat head.
constexpr std::array<PageField, 26> kD5{
    uhx_word(ufr::NU_C, "E00L2200"),   uhx_word(ufr::DC, "E00L8200"),
    uhx_word(ufr::TC, "E00L8200"),     uhx_word(ufr::TC, "E00L8200"),
    uhx_word(ufr::BETA_C, "E00L4400"), uhx_word(ufr::BETA_C, "E00L4400"),
    uhx_word(ufr::EC, "E00L0000"),     uhx_word(ufr::TC, "E00L8200"),
    uhx_word(ufr::NU_C, "E00L2200"),   uhx_word(ufr::K_C, "E00L0000"),
    uhx_word(ufr::DC, "E00L8200"),     uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::K_C, "E00L0000"),    uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::BETA_C, "E00L4400"), uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::BETA_C, "E00L4400"), uhx_word(ufr::LAMBDA_C, "E00L0000"),
    val(kFrontFactor, "E00L8200"),     txt(kEq, "W00L03"),
    uhx_word(ufr::DC, "E00L8200"),     uhx_word(ufr::EC, "E00L0000"),
    uhx_word(ufr::TC, "E00L8200"),     val(kFrontFactor, "E00L8200"),
    uhx_word(ufr::NU_C, "E00L2200"),   uhx_word(ufr::DELTA_C, "E00L7700")};

// D6: 4.18.10.4 step 4, E*/E and nu* of the perforated plate, Xa.
constexpr std::array<PageField, 20> kD6{txt(kPattern, "W00L24"),
                                        uhx_word(ufr::H, "E00A8200", "D00L01"),
                                        uhx_word(ufr::PITCH, "E00A8200", "D00L01"),
                                        uhx_word(ufr::HP_RATIO, "E00L8800"),
                                        uhx_word(ufr::MU_STAR, "E00L8200"),
                                        txt(kPatternCase, "W00L03"),
                                        uhx_word(ufr::E_STAR_RATIO, "E00L8800"),
                                        uhx_word(ufr::NU_STAR, "E00L8800"),
                                        uhx_word(ufr::E_STAR, "E00A0000", "D00L48"),
                                        uhx_word(ufr::NU_STAR, "E00L8800"),
                                        uhx_word(ufr::NT, "E00L0000"),
                                        uhx_word(ufr::ET, "E00L0000"),
                                        uhx_word(ufr::TUBE_WALL, "E00L8200"),
                                        uhx_word(ufr::TUBE_OD, "E00L8200"),
                                        uhx_word(ufr::TUBE_WALL, "E00L8200"),
                                        uhx_word(ufr::AO, "E00L8200"),
                                        uhx_word(ufr::E_STAR, "E00L0000"),
                                        uhx_word(ufr::TUBE_LENGTH, "E00L8200"),
                                        uhx_word(ufr::H, "E00L8200"),
                                        uhx_word(ufr::XA, "F00L3300")};

// D7: the Kelvin-function coefficients.
constexpr std::array<PageField, 7> kD7{
    uhx_word(ufr::PSI1, "E00L8800"), uhx_word(ufr::PSI2, "E00L8800"), uhx_word(ufr::Z, "E00L8800"),
    uhx_word(ufr::ZD, "E00L8800"),   uhx_word(ufr::ZV, "E00L8800"),   uhx_word(ufr::ZW, "E00L8800"),
    uhx_word(ufr::ZM, "E00L8800")};

// D8: K = A/Do, F, Phi and Q1.
constexpr std::array<PageField, 19> kD8{uhx_word(ufr::OUTSIDE_DIAMETER, "E00L8200"),
                                        uhx_word(ufr::OTL, "E00L8200"),
                                        uhx_word(ufr::K_RATIO, "F00L3300"),
                                        uhx_word(ufr::NU_STAR, "E00L8800"),
                                        uhx_word(ufr::E_STAR, "E00L0000"),
                                        uhx_word(ufr::LAMBDA_S, "E00L0000"),
                                        uhx_word(ufr::LAMBDA_C, "E00L0000"),
                                        uhx_word(ufr::E, "E00L0000"),
                                        uhx_word(ufr::K_RATIO, "F00L3300"),
                                        uhx_word(ufr::F, "F00L3300"),
                                        uhx_word(ufr::NU_STAR, "E00L8800"),
                                        uhx_word(ufr::F, "F00L3300"),
                                        uhx_word(ufr::PHI, "E00L8800"),
                                        uhx_word(ufr::RHO_S, "E00L8800"),
                                        uhx_word(ufr::PHI, "E00L8800"),
                                        uhx_word(ufr::ZV, "E00L8800"),
                                        uhx_word(ufr::PHI, "E00L8800"),
                                        uhx_word(ufr::ZM, "E00L8800"),
                                        uhx_word(ufr::Q1, "E00L8800")};

// D9: omega_s, omega_s*, omega_c, omega_c*.
constexpr std::array<PageField, 25> kD9{
    uhx_word(ufr::RHO_S, "E00L8800"),       uhx_word(ufr::K_S, "E00L0000"),
    uhx_word(ufr::BETA_S, "E00L4400"),      uhx_word(ufr::DELTA_S, "E00L7700"),
    uhx_word(ufr::H, "E00L8200"),           uhx_word(ufr::BETA_S, "E00L4400"),
    uhx_word(ufr::OMEGA_S, "F00L8800"),     uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::RHO_S, "E00L8800"),       uhx_word(ufr::RHO_S, "E00L8800"),
    uhx_word(ufr::OMEGA_S, "F00L8800"),     uhx_word(ufr::OMEGA_S_STAR, "F00L8800"),
    uhx_word(ufr::RHO_C, "E00L8800"),       uhx_word(ufr::K_C, "E00L0000"),
    uhx_word(ufr::BETA_C, "E00L4400"),      uhx_word(ufr::DELTA_C, "E00L7700"),
    uhx_word(ufr::H, "E00L8200"),           uhx_word(ufr::BETA_C, "E00L4400"),
    uhx_word(ufr::OMEGA_C, "F00L8800"),     uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::RHO_C, "E00L8800"),       uhx_word(ufr::RHO_C, "E00L8800"),
    uhx_word(ufr::RHO_S, "E00L8800"),       uhx_word(ufr::OMEGA_C, "F00L8800"),
    uhx_word(ufr::OMEGA_C_STAR, "F00L8800")};

// D10: the moment arm gamma_b of the configuration.
constexpr std::array<PageField, 1> kMomentArmText{txt(kMomentArm, "W00L14")};
// The arm blocks share one shape, an equation number and three diameters ending with Do, so that
// any of them fits between the formula text and the gamma_b value. This one serves both b and B.
constexpr std::array<PageField, 4> kArmB{lit("W00L03", "178"), uhx_word(ufr::GC, "E00L8200"),
                                         uhx_word(ufr::BOLT_CIRCLE, "E00L8200"),
                                         uhx_word(ufr::OTL, "E00L8200")};
// For c and C. It differs from the previous block in the bolt circle it reads, BOLT_CIRCLE_RING
// instead of BOLT_CIRCLE.
constexpr std::array<PageField, 4> kArmC{lit("W00L03", "179"), uhx_word(ufr::GC, "E00L8200"),
                                         uhx_word(ufr::BOLT_CIRCLE_RING, "E00L8200"),
                                         uhx_word(ufr::OTL, "E00L8200")};
// Configuration d is gasketed on both sides, so its arm comes from the two gasket diameters Gc and
// Gs and no bolt circle enters.
constexpr std::array<PageField, 4> kArmD{lit("W00L03", "180"), uhx_word(ufr::GC, "E00L8200"),
                                         uhx_word(ufr::GS, "E00L8200"),
                                         uhx_word(ufr::OTL, "E00L8200")};
// e and f take the same three diameters, the bolt circle, Gs and Do; only the equation number
// differs between this block and the next.
constexpr std::array<PageField, 4> kArmE{
    lit("W00L03", "181"), uhx_word(ufr::BOLT_CIRCLE, "E00L8200"), uhx_word(ufr::GS, "E00L8200"),
    uhx_word(ufr::OTL, "E00L8200")};
constexpr std::array<PageField, 4> kArmF{
    lit("W00L03", "182"), uhx_word(ufr::BOLT_CIRCLE, "E00L8200"), uhx_word(ufr::GS, "E00L8200"),
    uhx_word(ufr::OTL, "E00L8200")};
constexpr std::array<PageField, 1> kArmValue{uhx_word(ufr::GAMMA_B, "F00L8800")};

// D11: the effective pressure Pe by the formula of the configuration.
constexpr std::array<PageField, 3> kPe1{txt(kPressure, "W00L19"), val(kQ1, "E00L1300"),
                                        val(kQ2, "E00L1300")};
// This form and the next print the same values in a different order: here rho_s follows Ps, in
// kPe3 it follows Pt. The order of the fields is the order in which the formula on the page uses
// them, so the two blocks are not interchangeable.
constexpr std::array<PageField, 4> kPe2{txt(kPressure, "W00L19"), val(kQ1, "E00L1300"),
                                        uhx_word(ufr::RHO_S, "E00L8800"), val(kQ2, "E00L1300")};
constexpr std::array<PageField, 4> kPe3{txt(kPressure, "W00L19"), val(kQ1, "E00L1300"),
                                        val(kQ2, "E00L1300"), uhx_word(ufr::RHO_S, "E00L8800")};
constexpr std::array<PageField, 1> kPeValue{uhx_word(ufr::PE, "E00A2300", "D00L28")};

// D12: the tubesheet effective temperature T' and the mean temperatures.
constexpr std::array<PageField, 3> kD12Head{txt(kLetter, "W00L01"), txt(kMeanTemp, "W00L24"),
                                            txt(kEq, "W00L03")};
// Configuration a has both an integral shell and an integral channel, so T' is averaged from three
// temperatures. The other configurations that reach this step have one integral side and use
// kD12Temps, with that side's temperature in kSideTemp.
constexpr std::array<PageField, 3> kD12TempsA{uhx_word(ufr::T_TUBESHEET_EFFECTIVE, "E00L1100"),
                                              uhx_word(ufr::T_SHELL_EFFECTIVE, "E00L1100"),
                                              uhx_word(ufr::T_CHANNEL_EFFECTIVE, "E00L1100")};
constexpr std::array<PageField, 2> kD12Temps{uhx_word(ufr::T_TUBESHEET_EFFECTIVE, "E00L1100"),
                                             val(kSideTemp, "E00L1100")};
// T' from the block before is averaged in turn with the shell and with the channel temperature.
// The three results marked with a unit are the mean temperatures that kD13 and kD14 then use.
constexpr std::array<PageField, 7> kD12Tail{uhx_word(ufr::T_TUBESHEET_MEAN, "E00A1100", "D00L11"),
                                            uhx_word(ufr::T_SHELL_EFFECTIVE, "E00L1100"),
                                            uhx_word(ufr::T_TUBESHEET_MEAN, "E00L1100"),
                                            uhx_word(ufr::T_SHELL_MEAN, "E00A1100", "D00L11"),
                                            uhx_word(ufr::T_CHANNEL_EFFECTIVE, "E00L1100"),
                                            uhx_word(ufr::T_TUBESHEET_MEAN, "E00L1100"),
                                            uhx_word(ufr::T_CHANNEL_MEAN, "E00A1100", "D00L11")};

// D13, D14: the pressures P*s and P*c of the differential expansion.
constexpr std::array<PageField, 10> kD13{uhx_word(ufr::ES, "E00L0000"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         uhx_word(ufr::AS, "E00L8200"),
                                         val(kAlphaShell, "E00L8200"),
                                         uhx_word(ufr::T_SHELL_MEAN, "E00L1100"),
                                         uhx_word(ufr::T_AMBIENT, "E00L1100"),
                                         val(kAlphaTs, "E00L8200"),
                                         uhx_word(ufr::T_TUBESHEET_MEAN, "E00L1100"),
                                         uhx_word(ufr::T_AMBIENT, "E00L1100"),
                                         uhx_word(ufr::P_STAR_S, "E00A2300", "D00L28")};
// The channel counterpart of kD13, field for field: modulus, thickness, radius, then coefficient,
// mean temperature and ambient for the channel and again for the tubesheet.
constexpr std::array<PageField, 10> kD14{uhx_word(ufr::EC, "E00L0000"),
                                         uhx_word(ufr::TC, "E00L8200"),
                                         uhx_word(ufr::AC, "E00L8200"),
                                         val(kAlphaChannel, "E00L8200"),
                                         uhx_word(ufr::T_CHANNEL_MEAN, "E00L1100"),
                                         uhx_word(ufr::T_AMBIENT, "E00L1100"),
                                         val(kAlphaTs, "E00L8200"),
                                         uhx_word(ufr::T_TUBESHEET_MEAN, "E00L1100"),
                                         uhx_word(ufr::T_AMBIENT, "E00L1100"),
                                         uhx_word(ufr::P_STAR_C, "E00A2300", "D00L28")};

// D15: step 6, Q2, Q3 and Fm.
constexpr std::array<PageField, 9> kD15{uhx_word(ufr::OMEGA_S_STAR, "F00L8800"),
                                        val(kQ1, "E00L1300"),
                                        uhx_word(ufr::OMEGA_C_STAR, "F00L8800"),
                                        val(kQ2, "E00L1300"),
                                        uhx_word(ufr::GAMMA_B, "F00L8800"),
                                        uhx_word(ufr::BOLT_LOAD, "E00L0000"),
                                        uhx_word(ufr::PHI, "E00L8800"),
                                        uhx_word(ufr::ZM, "E00L8800"),
                                        uhx_word(ufr::Q2, "E00L2200")};

// D16: the bending stress sigma and its limit; the verdict when over.
constexpr std::array<PageField, 4> kStress{uhx_word(ufr::SIGMA, "E00A0200", "D00L48"),
                                           txt(kAllowable, "W00L14"),
                                           val(kStressMagnitude, "E00A0200", "D00L48"),
                                           uhx_word(ufr::SIGMA_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kVerdict80{txt(kVerdict, "W00L80")};
// With Pe at zero the bending stress comes directly from Q2, mu* and the net thickness h - h'g.
// Neither Q3 nor Fm appears, because Q3 has Pe in a denominator.
constexpr std::array<PageField, 4> kD16NoPe{
    uhx_word(ufr::Q2, "E00L2200"), uhx_word(ufr::MU_STAR, "E00L8200"), uhx_word(ufr::H, "E00L8200"),
    uhx_word(ufr::HG_EFFECTIVE, "E00L8200")};
// With Pe not zero the page runs from Q1 and Q2 to Q3, then evaluates the plate functions at the
// radius X_FM and gives both the signed Fm found there and the largest value FM_MAX. Only FM_MAX
// goes on into kD16Sigma.
constexpr std::array<PageField, 15> kD16Fm{
    uhx_word(ufr::Q1, "E00L8800"),     uhx_word(ufr::Q2, "E00L2200"),
    uhx_word(ufr::PE, "E00L2300"),     uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::Q3, "E00L4400"),     uhx_word(ufr::X_FM, "E00A8200", "D00L01"),
    uhx_word(ufr::PSI1_X, "E00L8800"), uhx_word(ufr::PSI2_X, "E00L8800"),
    uhx_word(ufr::QM_X, "E00L8800"),   uhx_word(ufr::QV_X, "E00L8800"),
    uhx_word(ufr::X_FM, "E00L8200"),   uhx_word(ufr::Q3, "E00L4400"),
    uhx_word(ufr::X_FM, "E00L8200"),   uhx_word(ufr::FM_SIGNED, "E00L8800"),
    uhx_word(ufr::FM_MAX, "E00L8800")};
constexpr std::array<PageField, 6> kD16Sigma{
    uhx_word(ufr::PE, "E00L2300"),      uhx_word(ufr::FM_MAX, "E00L8800"),
    uhx_word(ufr::MU_STAR, "E00L8200"), uhx_word(ufr::AO, "E00L8200"),
    uhx_word(ufr::H, "E00L8200"),       uhx_word(ufr::HG_EFFECTIVE, "E00L8200")};

// D17: the shear stress tau and its limit.
constexpr std::array<PageField, 8> kD17Head{
    val(kTube29, "E00A2200", "D00L03"),    val(kTube30, "E00A8200", "D00L01"),
    val(kTubeValue, "E00A8200", "D00L01"), uhx_word(ufr::OTL, "E00A8200", "D00L01"),
    val(kDiameter, "E00A8200", "D00L01"),  uhx_word(ufr::MU, "E00L4400"),
    val(kPeMagnitude, "E00L2300"),         uhx_word(ufr::SHEAR_THRESHOLD, "E00L2300")};
// Shear stress taken at the tube field, using the two values from columns 29 and 30 of the tube
// data. kD17Plate is the simpler form with ao in their place; the size of Pe against the shear
// threshold decides which one is printed.
constexpr std::array<PageField, 4> kD17Tube{uhx_word(ufr::MU, "E00L4400"), val(kTube29, "E00L2200"),
                                            val(kTube30, "E00L8200"), uhx_word(ufr::H, "E00L8200")};
constexpr std::array<PageField, 3> kD17Plate{
    uhx_word(ufr::MU, "E00L4400"), uhx_word(ufr::AO, "E00L8200"), uhx_word(ufr::H, "E00L8200")};
// Pe and tau keep their signs here. The comparison with the limit in kD17Tail uses the absolute
// value of tau.
constexpr std::array<PageField, 2> kD17Tau{uhx_word(ufr::PE, "E00L2300"),
                                           uhx_word(ufr::TAU, "E00A0200", "D00L48")};
constexpr std::array<PageField, 2> kD17Tail{val(kTauMagnitude, "E00A0200", "D00L48"),
                                            uhx_word(ufr::TAU_ALLOWABLE, "E00A0200", "D00L48")};

// D18 to D20: step 7, the tube stresses and their limit.
constexpr std::array<PageField, 2> kD18{uhx_word(ufr::FT_MIN, "E00L8800"),
                                        uhx_word(ufr::FT_MAX, "E00L8800")};
// Tube stresses for Pe equal to zero: the bending term is built from Q2 and ao where the general
// formula has Pe. This block works with the smallest tube factor FT_MIN and gives SIGMA_T1; the
// next works with FT_MAX and gives SIGMA_T2.
constexpr std::array<PageField, 10> kD19Pe1{val(kQ1, "E00L1300"),
                                            uhx_word(ufr::XS, "E00L8800"),
                                            val(kQ2, "E00L1300"),
                                            uhx_word(ufr::XT, "E00L8800"),
                                            uhx_word(ufr::Q2, "E00L2200"),
                                            uhx_word(ufr::AO, "E00L8200"),
                                            uhx_word(ufr::FT_MIN, "E00L8800"),
                                            uhx_word(ufr::XT, "E00L8800"),
                                            uhx_word(ufr::XS, "E00L8800"),
                                            uhx_word(ufr::SIGMA_T1, "E00A0200", "D00L48")};
constexpr std::array<PageField, 10> kD19Pe2{val(kQ1, "E00L1300"),
                                            uhx_word(ufr::XS, "E00L8800"),
                                            val(kQ2, "E00L1300"),
                                            uhx_word(ufr::XT, "E00L8800"),
                                            uhx_word(ufr::Q2, "E00L2200"),
                                            uhx_word(ufr::AO, "E00L8200"),
                                            uhx_word(ufr::FT_MAX, "E00L8800"),
                                            uhx_word(ufr::XT, "E00L8800"),
                                            uhx_word(ufr::XS, "E00L8800"),
                                            uhx_word(ufr::SIGMA_T2, "E00A0200", "D00L48")};
// The general case, with Pe in place of Q2 and ao. The pair is split by FT_MIN and FT_MAX in the
// same way, so SIGMA_T1 and SIGMA_T2 mean the same on either page and the later checks need not
// know which formula produced them.
constexpr std::array<PageField, 9> kD19Sigma1{val(kQ1, "E00L1300"),
                                              uhx_word(ufr::XS, "E00L8800"),
                                              val(kQ2, "E00L1300"),
                                              uhx_word(ufr::XT, "E00L8800"),
                                              uhx_word(ufr::PE, "E00L2300"),
                                              uhx_word(ufr::FT_MIN, "E00L8800"),
                                              uhx_word(ufr::XT, "E00L8800"),
                                              uhx_word(ufr::XS, "E00L8800"),
                                              uhx_word(ufr::SIGMA_T1, "E00A0200", "D00L48")};
constexpr std::array<PageField, 9> kD19Sigma2{val(kQ1, "E00L1300"),
                                              uhx_word(ufr::XS, "E00L8800"),
                                              val(kQ2, "E00L1300"),
                                              uhx_word(ufr::XT, "E00L8800"),
                                              uhx_word(ufr::PE, "E00L2300"),
                                              uhx_word(ufr::FT_MAX, "E00L8800"),
                                              uhx_word(ufr::XT, "E00L8800"),
                                              uhx_word(ufr::XS, "E00L8800"),
                                              uhx_word(ufr::SIGMA_T2, "E00A0200", "D00L48")};
// The largest stress appears twice, once as the result taken from the two tube stresses and once
// in the comparison with the allowable.
constexpr std::array<PageField, 5> kD20{uhx_word(ufr::SIGMA_T1, "E00L0200"),
                                        uhx_word(ufr::SIGMA_T2, "E00L0200"),
                                        uhx_word(ufr::SIGMA_T_LARGEST, "E00A0200", "D00L48"),
                                        uhx_word(ufr::SIGMA_T_LARGEST, "E00A0200", "D00L48"),
                                        uhx_word(ufr::TUBE_STRESS_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kTubeVerdict{txt(kTextTubeVerdict, "W00L80")};

// D21: the tube-to-tubesheet joint load against its allowable.
constexpr std::array<PageField, 12> kD21{
    uhx_word(ufr::SIGMA_T_LARGEST, "E00L0200"),
    uhx_word(ufr::TUBE_OD, "E00L8200"),
    uhx_word(ufr::TUBE_WALL, "E00L8200"),
    uhx_word(ufr::TUBE_WALL, "E00L8200"),
    uhx_word(ufr::TUBE_LOAD, "E00A0000", "D00L33"),
    val(kJointCol28, "E00A0000", "D00L33", FieldRule::Positive),
    val(kUserAllowable, "E00A0000", "D00L33", FieldRule::Positive),
    val(kJointL1, "E00A0000", "D00L33"),
    val(kJointL2, "E00A0000", "D00L33"),
    val(kJointL3, "E00A0000", "D00L33"),
    uhx_word(ufr::TUBE_LOAD, "E00A0000", "D00L33"),
    val(kJointL3, "E00A0000", "D00L33")};

// D22 to D25: tube buckling (4.18.10.4 step 7), Ft, Fs and Stb.
constexpr std::array<PageField, 15> kD22{val(kCol25, "E00L2200"),
                                         val(kCol31, "E00A8200", "D00L01"),
                                         val(kCol25, "E00L2200"),
                                         val(kCol31, "E00L8200"),
                                         val(kCol26, "E00A8200", "D00L01"),
                                         uhx_word(ufr::TUBE_OD, "E00L8200"),
                                         uhx_word(ufr::TUBE_OD, "E00L8200"),
                                         uhx_word(ufr::TUBE_WALL, "E00L8200"),
                                         uhx_word(ufr::RT, "E00A8200", "D00L01"),
                                         val(kCol26, "E00L8200"),
                                         uhx_word(ufr::RT, "E00L8200"),
                                         uhx_word(ufr::FT_TUBE, "E00L8800"),
                                         uhx_word(ufr::ET, "E00L0000"),
                                         uhx_word(ufr::SY_T, "E00L0200"),
                                         uhx_word(ufr::CT_TUBE, "E00L8800")};
// kBucklingFactor is the bare result of the formula, while FS is the factor kept in the record.
// They are separate values, and the allowable stress pages that follow print FS.
constexpr std::array<PageField, 6> kD23{
    uhx_word(ufr::ZD, "E00L8800"),    uhx_word(ufr::Q3, "E00L4400"),
    uhx_word(ufr::ZW, "E00L8800"),    uhx_word(ufr::XA, "F00L3300"),
    val(kBucklingFactor, "E00L8800"), uhx_word(ufr::FS, "E00L8800", {}, FieldRule::Positive)};
// Buckling stress of a short tube, where yielding governs, so Sy enters together with Ft and Ct.
// kD24Long is the elastic case and needs the modulus instead of Sy and Ct. Both print the tube
// allowable St next to the result.
constexpr std::array<PageField, 6> kD24Short{
    uhx_word(ufr::SY_T, "E00L0200"),
    uhx_word(ufr::FS, "E00L8800"),
    uhx_word(ufr::FT_TUBE, "E00L8800"),
    uhx_word(ufr::CT_TUBE, "E00L8800"),
    uhx_word(ufr::ST, "E00L0200"),
    uhx_word(ufr::STB_INELASTIC, "E00A0200", "D00L48", FieldRule::NonZero)};
constexpr std::array<PageField, 5> kD24Long{
    uhx_word(ufr::ET, "E00L0000"), uhx_word(ufr::FS, "E00L8800"),
    uhx_word(ufr::FT_TUBE, "E00L8800"), uhx_word(ufr::ST, "E00L0200"),
    uhx_word(ufr::STB_EULER, "E00A0200", "D00L48", FieldRule::NonZero)};
// From the two tube stresses the page takes the most compressive one, then sets its absolute value
// against the compressive allowable.
constexpr std::array<PageField, 5> kD25{
    uhx_word(ufr::SIGMA_T1, "E00L0200"), uhx_word(ufr::SIGMA_T2, "E00L0200"),
    uhx_word(ufr::SIGMA_T_MOST_COMPRESSIVE, "E00A0200", "D00L48"),
    val(kBuckleMagnitude, "E00A0200", "D00L48"), val(kCompressive, "E00A0200", "D00L48")};

// D26, D27: step 8, the shell and the channel stresses at the tubesheet,
// with their allowables and the verdict when the total stress exceeds it.
constexpr std::array<PageField, 36> kD26{uhx_word(ufr::AO, "E00L8200"),
                                         uhx_word(ufr::PE, "E00L2300"),
                                         uhx_word(ufr::RHO_S, "E00L8800"),
                                         val(kQ1, "E00L1300"),
                                         val(kQ2, "E00L1300"),
                                         uhx_word(ufr::DS, "E00L8200"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         val(kQ2, "E00L1300"),
                                         uhx_word(ufr::AS, "E00L8200"),
                                         uhx_word(ufr::DS, "E00L8200"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         uhx_word(ufr::SIGMA_SM, "E00A0200", "D00L48"),
                                         uhx_word(ufr::K_S, "E00L0000"),
                                         uhx_word(ufr::TS, "E00L8200"),
                                         uhx_word(ufr::BETA_S, "E00L4400"),
                                         uhx_word(ufr::DELTA_S, "E00L7700"),
                                         val(kQ1, "E00L1300"),
                                         uhx_word(ufr::NU_STAR, "E00L8800"),
                                         uhx_word(ufr::E_STAR, "E00L0000"),
                                         uhx_word(ufr::AO, "E00L8200"),
                                         uhx_word(ufr::H, "E00L8200"),
                                         uhx_word(ufr::H, "E00L8200"),
                                         uhx_word(ufr::BETA_S, "E00L4400"),
                                         uhx_word(ufr::PE, "E00L2300"),
                                         uhx_word(ufr::ZV, "E00L8800"),
                                         uhx_word(ufr::ZM, "E00L8800"),
                                         uhx_word(ufr::Q1, "E00L8800"),
                                         uhx_word(ufr::ZM, "E00L8800"),
                                         uhx_word(ufr::Q2, "E00L2200"),
                                         uhx_word(ufr::AO, "E00L8200"),
                                         uhx_word(ufr::SIGMA_SB, "E00A0200", "D00L48"),
                                         uhx_word(ufr::SIGMA_SM, "E00L0200"),
                                         uhx_word(ufr::SIGMA_SB, "E00L0200"),
                                         uhx_word(ufr::SIGMA_S, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kShellLimit{
    uhx_word(ufr::SHELL_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kShellVerdict{txt(kTextShellVerdict, "W00L79")};
// Same course as the shell page: membrane stress, bending stress, then their total. The membrane
// part is shorter because only Pt, ac, Dc and tc enter it, while the shell's also needs Pe, rho_s
// and both pressures.
constexpr std::array<PageField, 28> kD27{val(kQ2, "E00L1300"),
                                         uhx_word(ufr::AC, "E00L8200"),
                                         uhx_word(ufr::DC, "E00L8200"),
                                         uhx_word(ufr::TC, "E00L8200"),
                                         uhx_word(ufr::TC, "E00L8200"),
                                         uhx_word(ufr::SIGMA_CM, "E00A0200", "D00L48"),
                                         uhx_word(ufr::K_C, "E00L0000"),
                                         uhx_word(ufr::TC, "E00L8200"),
                                         uhx_word(ufr::BETA_C, "E00L4400"),
                                         uhx_word(ufr::DELTA_C, "E00L7700"),
                                         val(kQ2, "E00L1300"),
                                         uhx_word(ufr::NU_STAR, "E00L8800"),
                                         uhx_word(ufr::E_STAR, "E00L0000"),
                                         uhx_word(ufr::AO, "E00L8200"),
                                         uhx_word(ufr::H, "E00L8200"),
                                         uhx_word(ufr::H, "E00L8200"),
                                         uhx_word(ufr::BETA_C, "E00L4400"),
                                         uhx_word(ufr::PE, "E00L2300"),
                                         uhx_word(ufr::ZV, "E00L8800"),
                                         uhx_word(ufr::ZM, "E00L8800"),
                                         uhx_word(ufr::Q1, "E00L8800"),
                                         uhx_word(ufr::ZM, "E00L8800"),
                                         uhx_word(ufr::Q2, "E00L2200"),
                                         uhx_word(ufr::AO, "E00L8200"),
                                         uhx_word(ufr::SIGMA_CB, "E00A0200", "D00L48"),
                                         uhx_word(ufr::SIGMA_CM, "E00L0200"),
                                         uhx_word(ufr::SIGMA_CB, "E00L0200"),
                                         uhx_word(ufr::SIGMA_C, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kChannelLimit{
    uhx_word(ufr::CHANNEL_ALLOWABLE, "E00A0200", "D00L48")};
constexpr std::array<PageField, 1> kChannelVerdict{txt(kTextChannelVerdict, "W00L79")};

// Page layouts, one per form (variants of one form share its layout).
constexpr std::array<std::string_view, 1> kD1Keys{"B_RL0058"};
constexpr std::array<FieldBlock, 1> kD1Blocks{kD1};
constexpr std::array<std::string_view, 1> kD2Keys{"B_RL0059"};
// kShellDs and kChannelDc stand for their alternatives, which have the same number of fields with
// the same edit strings. An alternative of another shape would no longer agree with this layout.
constexpr std::array<FieldBlock, 5> kD2Blocks{kD2Head, kShellDs, kD2Mid, kChannelDc, kD2Tail};
constexpr std::array<std::string_view, 1> kD3Keys{"B_RL0060"};
constexpr std::array<FieldBlock, 1> kD3Blocks{kD3};
constexpr std::array<std::string_view, 1> kD4Keys{"B_RL0062"};
constexpr std::array<FieldBlock, 2> kD4Blocks{kLetterField, kD4};
constexpr std::array<std::string_view, 1> kD5Keys{"B_RL0063"};
constexpr std::array<FieldBlock, 2> kD5Blocks{kLetterField, kD5};
// Forms whose only field is the configuration letter. Form B_RL0062 is not in this list although
// it is also sent with the letter alone, because its full version has a layout of its own under
// the same key.
constexpr std::array<std::string_view, 4> kLetterKeys{"B_RL0064", "B_RL0069", "B_RL0077",
                                                      "B_RL0079"};
constexpr std::array<FieldBlock, 1> kLetterBlocks{kLetterField};
constexpr std::array<std::string_view, 1> kD6Keys{"B_RL0065"};
constexpr std::array<FieldBlock, 1> kD6Blocks{kD6};
constexpr std::array<std::string_view, 1> kD7Keys{"B_RL0066"};
constexpr std::array<FieldBlock, 1> kD7Blocks{kD7};
constexpr std::array<std::string_view, 1> kD8Keys{"B_RL0067"};
constexpr std::array<FieldBlock, 1> kD8Blocks{kD8};
constexpr std::array<std::string_view, 1> kD9Keys{"B_RL0068"};
constexpr std::array<FieldBlock, 1> kD9Blocks{kD9};
constexpr std::array<std::string_view, 1> kD10Keys{"B_RL0070"};
// kArmB represents all five arm blocks here.
constexpr std::array<FieldBlock, 4> kD10Blocks{kLetterField, kMomentArmText, kArmB, kArmValue};
constexpr std::array<std::string_view, 1> kPe1Keys{"B_RL0071"};
constexpr std::array<FieldBlock, 2> kPe1Blocks{kPe1, kPeValue};
constexpr std::array<std::string_view, 2> kPe23Keys{"B_RL0072", "B_RL0073"};
constexpr std::array<FieldBlock, 2> kPe23Blocks{kPe2, kPeValue};
constexpr std::array<std::string_view, 1> kD12aKeys{"B_RL0074"};
constexpr std::array<FieldBlock, 3> kD12aBlocks{kD12Head, kD12TempsA, kD12Tail};
constexpr std::array<std::string_view, 1> kD12Keys{"B_RL0075"};
constexpr std::array<FieldBlock, 3> kD12Blocks{kD12Head, kD12Temps, kD12Tail};
constexpr std::array<std::string_view, 1> kD13Keys{"B_RL0076"};
constexpr std::array<FieldBlock, 1> kD13Blocks{kD13};
constexpr std::array<std::string_view, 1> kD14Keys{"B_RL0078"};
constexpr std::array<FieldBlock, 1> kD14Blocks{kD14};
constexpr std::array<std::string_view, 1> kD15Keys{"B_RL0080"};
constexpr std::array<FieldBlock, 1> kD15Blocks{kD15};
constexpr std::array<std::string_view, 1> kD16aKeys{"B_RL0081"};
// The layouts name the verdict block even though a passing check sends kNoVerdict in that place.
constexpr std::array<FieldBlock, 3> kD16aBlocks{kD16NoPe, kStress, kVerdict80};
constexpr std::array<std::string_view, 1> kD16bKeys{"B_RL0082"};
constexpr std::array<FieldBlock, 1> kD16bBlocks{kD16Fm};
constexpr std::array<std::string_view, 1> kD16cKeys{"B_RL0083"};
constexpr std::array<FieldBlock, 3> kD16cBlocks{kD16Sigma, kStress, kVerdict80};
constexpr std::array<std::string_view, 1> kD17aKeys{"B_RL0085"};
// The a and b layouts of the shear page differ only in the second block, tube field against plate.
// The note field sits between tau and its limit in both.
constexpr std::array<FieldBlock, 5> kD17aBlocks{kD17Head, kD17Tube, kD17Tau, kNoteField, kD17Tail};
constexpr std::array<std::string_view, 1> kD17bKeys{"B_RL0084"};
constexpr std::array<FieldBlock, 5> kD17bBlocks{kD17Head, kD17Plate, kD17Tau, kNoteField, kD17Tail};
constexpr std::array<std::string_view, 1> kD18Keys{"B_RL0086"};
constexpr std::array<FieldBlock, 1> kD18Blocks{kD18};
constexpr std::array<std::string_view, 1> kD19aKeys{"B_RL0088"};
constexpr std::array<FieldBlock, 2> kD19aBlocks{kD19Pe1, kD19Pe2};
constexpr std::array<std::string_view, 1> kD19bKeys{"B_RL0087"};
constexpr std::array<FieldBlock, 2> kD19bBlocks{kD19Sigma1, kD19Sigma2};
constexpr std::array<std::string_view, 1> kD20Keys{"B_RL0089"};
constexpr std::array<FieldBlock, 2> kD20Blocks{kD20, kTubeVerdict};
constexpr std::array<std::string_view, 1> kD21Keys{"B_RL0090"};
constexpr std::array<FieldBlock, 1> kD21Blocks{kD21};
constexpr std::array<std::string_view, 1> kD22Keys{"B_RL0091"};
constexpr std::array<FieldBlock, 1> kD22Blocks{kD22};
constexpr std::array<std::string_view, 1> kD23Keys{"B_RL0092"};
constexpr std::array<FieldBlock, 1> kD23Blocks{kD23};
constexpr std::array<std::string_view, 1> kD24aKeys{"B_RL0095"};
constexpr std::array<FieldBlock, 1> kD24aBlocks{kD24Short};
constexpr std::array<std::string_view, 1> kD24bKeys{"B_RL0094"};
constexpr std::array<FieldBlock, 1> kD24bBlocks{kD24Long};
constexpr std::array<std::string_view, 1> kD25Keys{"B_RL0096"};
constexpr std::array<FieldBlock, 2> kD25Blocks{kD25, kTubeVerdict};
constexpr std::array<std::string_view, 1> kD26Keys{"B_RL0097"};
constexpr std::array<FieldBlock, 3> kD26Blocks{kD26, kShellLimit, kShellVerdict};
constexpr std::array<std::string_view, 1> kD27Keys{"B_RL0098"};
constexpr std::array<FieldBlock, 3> kD27Blocks{kD27, kChannelLimit, kChannelVerdict};

// What the pages of one report share. The values are filled in once at the start of
// float_ts_d2_steps and, apart from the kEq text, stay unchanged until the last page. The mode is
// only a view, so the caller's string has to outlive the report.
struct Pages {
    std::string_view mode;
    PageValues v;
};

// Builds a page from its blocks in the order given and sends it under its form key. The builder is
// new on each call, so no field carries over from the page before, and a text set just ahead of
// the call is the one that gets printed. An empty list gives a page without values.
void send(Pages& p, std::string_view key, std::initializer_list<FieldBlock> blocks) {
    PageBuilder page;
    for (const FieldBlock& b : blocks) page.add(b, p.v);
    page.send(p.mode, key);
}

// A check's closing field: its verdict when it fails, else a blank.
FieldBlock verdict_or_blank(bool failed, FieldBlock verdict) {
    // The blank has to be turned into a FieldBlock explicitly so that both arms of the conditional
    // have one type.
    return failed ? verdict : FieldBlock(kNoVerdict);
}

// Tube-to-tubesheet joint load of the controlling load case: the joint
// type of the joint in use, the loads of the two joint-load tables and the
// user's allowable joint load of the case's group (item 1054).
void joint_values(PageValues& v, int load_case) {
    // Fills five slots. The joint code leads through the row map to the joint type, the type and
    // load case select a word in each of the two load tables, and the user's allowable caps the
    // first of those loads. With no valid choice in item 1054 the allowable stays 0, which stands
    // for no user limit.
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    // A joint code of 0 or less falls back to the first joint, so the row map is never read at or
    // before its base word.
    const int index = std::max(1, trunc_to_int(j.word(TUBE_JOINT_DATA::JOINT_CODE)));
    const int type = trunc_to_int(j.word(TUBE_JOINT_DATA::ROW_MAP + index));
    // Guards only the lower end. The upper limit of 8 cases is kept by the caller, which corrects
    // the case number before passing it on.
    const int c = load_case < 1 ? 1 : load_case;
    float allowable = 0;
    const int item = trunc_to_int(X(1054));
    // The option is tested after truncation, so 1.0 and 1.9 both select option 1. The separate
    // test for a positive value is implied by the two accepted options.
    if (X(1054) > 0 && (item == 1 || item == 2)) {
        // Load cases 1 to 4 and those from 5 on have their own pairs of allowables, and item 1054
        // picks the first or second of the pair. Case 3 with option 2 reads WELD_TUBE_STRENGTH +
        // 1; case 6 with option 1 reads WELD_LMAX_TUBE itself.
        const int first =
            c <= 4 ? TUBE_JOINT_DATA::WELD_TUBE_STRENGTH : TUBE_JOINT_DATA::WELD_LMAX_TUBE;
        allowable = j.word(first + item - 1);
    }
    v.value[kUserAllowable] = allowable;
    // Each load case has a row of ten words and joint types count from 1. Case 3 with type 5 reads
    // the word at offset 10 * 2 + 5 - 1 = 24. The type has to lie between 1 and 10; outside that
    // range the offset falls into a neighbouring row or, for case 1, before the table.
    v.value[kJointL1] = j.word(TUBE_JOINT_DATA::LC_LMAX_UNTESTED + 10 * (c - 1) + type - 1);
    v.value[kJointL2] = j.word(TUBE_JOINT_DATA::LC_LMAX_TESTED + 10 * (c - 1) + type - 1);
    // The load that the tube load is compared with: the smaller of the untested joint load and the
    // user's allowable, provided one was given. With a joint load of 1200 an allowable of 900
    // gives 900, an allowable of 1500 gives 1200, and 0 leaves 1200.
    v.value[kJointL3] =
        allowable > 0 && v.value[kJointL1] > allowable ? allowable : v.value[kJointL1];
    v.value[kJointCol28] = A(28, comp::BAFFLES);
}

}  // namespace

// Pairs each set of form keys with its field layout. The length is written out, so it must grow
// with the list: an extra entry does not compile, while a length that is too large leaves empty
// entries at the end.
const PageTable kFloatD2Tables[35] = {
    {kD1Keys, kD1Blocks},     {kD2Keys, kD2Blocks},     {kD3Keys, kD3Blocks},
    {kD4Keys, kD4Blocks},     {kD5Keys, kD5Blocks},     {kLetterKeys, kLetterBlocks},
    {kD6Keys, kD6Blocks},     {kD7Keys, kD7Blocks},     {kD8Keys, kD8Blocks},
    {kD9Keys, kD9Blocks},     {kD10Keys, kD10Blocks},   {kPe1Keys, kPe1Blocks},
    {kPe23Keys, kPe23Blocks}, {kD12aKeys, kD12aBlocks}, {kD12Keys, kD12Blocks},
    {kD13Keys, kD13Blocks},   {kD14Keys, kD14Blocks},   {kD15Keys, kD15Blocks},
    {kD16aKeys, kD16aBlocks}, {kD16bKeys, kD16bBlocks}, {kD16cKeys, kD16cBlocks},
    {kD17aKeys, kD17aBlocks}, {kD17bKeys, kD17bBlocks}, {kD18Keys, kD18Blocks},
    {kD19aKeys, kD19aBlocks}, {kD19bKeys, kD19bBlocks}, {kD20Keys, kD20Blocks},
    {kD21Keys, kD21Blocks},   {kD22Keys, kD22Blocks},   {kD23Keys, kD23Blocks},
    {kD24aKeys, kD24aBlocks}, {kD24bKeys, kD24bBlocks}, {kD25Keys, kD25Blocks},
    {kD26Keys, kD26Blocks},   {kD27Keys, kD27Blocks}};

// Text of the formula for ac, either plain or as the name of an equation picture when rich is set.
// Letters not tested by name, which are a, e, f and A among the known ones, get the Dc form. The
// same grouping is repeated where float_ts_d2_steps picks the channel block, so both places must
// change together.
std::string float_d2_channel_radius(char letter, bool rich) {
    if (one_of("bcdBC", letter)) return rich ? "EQUATION00509" : "Gc/2";
    if (letter == 'D') return rich ? "EQUATION00511" : "A/2";
    return rich ? "EQUATION00507" : "Dc/2";
}

// Text of the formula for as. A floating tubesheet has no shell attached to it, so its shell
// radius is defined as its channel radius and the question is passed on: 'B' gives Gc/2 and 'D'
// gives A/2. The letters left over are a, b and c, with an integral shell and Ds/2.
std::string float_d2_shell_radius(char letter, bool rich) {
    if (one_of("def", letter)) return rich ? "EQUATION00510" : "Gs/2";
    if (one_of("ABCD", letter)) return float_d2_channel_radius(letter, rich);
    return rich ? "EQUATION00508" : "Ds/2";
}

// Evaluates 3.25 - 0.25 (Zd + Q3 Zw) Xa^4 from the record and applies no limits to the result.
// With Zd = 0.1, Zw = 0.05, Q3 = 0.4 and Xa = 2 the bracket is 0.12 and Xa^4 is 16, which gives
// 3.25 - 0.48 = 2.77.
float float_d2_buckling_factor() {
    const float xa = uhx_value(ufr::XA);
    return 3.25f - 0.25f * (uhx_value(ufr::Q3) * uhx_value(ufr::ZW) + uhx_value(ufr::ZD)) *
                       (xa * xa * xa * xa);
}

// Prints the steps in the order of the calculation from results that already stand in the record,
// so the calculation for this tubesheet has to come first. All shared values are set before the
// first page; after that the configuration letter decides which pages follow and which block fills
// a variable place. in.texts is used without a test and must not be null. B, C and D end after the
// bending stress, A skips the shear and tube pages, and a to f go through to step 8.
void float_ts_d2_steps(std::string_view mode, const FloatD2Input& in) {
    Pages p;
    p.mode = mode;
    PageValues& v = p.v;
    const char letter = in.letter;
    // The load case tables hold both tubesheets: side 2 is the rear one, and every other component
    // number reads side 1.
    const int side = in.n == comp::REAR_TUBESHEET ? 2 : 1;
    // Ps and Pt of the controlling load case (case 1 when none is stored).
    int c = trunc_to_int(uhx_value(ufr::GOVERNING_CASE));
    // The tables are indexed directly with this number, so a value outside 1 to 8 is replaced
    // before any lookup. The corrected number also serves joint_values, which keeps the pressures
    // and the joint loads on the same case.
    if (c < 1 || c > 8) c = 1;
    const UHX_FLOAT_CASES& q = engine().uhx_float_cases;
    v.value[kQ1] = q.at(ufc::PS, side, c, 1);
    v.value[kQ2] = q.at(ufc::PT, side, c, 1);
    // A channel closed by a flat head at the stationary tubesheet (front
    // end type code 33) doubles the channel factor of 4.18.10.4 step 1.
    v.value[kFrontFactor] = in.n == 11 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 33 ? 2.0f : 1.0f;
    v.value[kBucklingFactor] = float_d2_buckling_factor();
    v.value[kTube29] = A(29, comp::TUBES);
    v.value[kTube30] = A(30, comp::TUBES);
    // A positive item 1168 overrides the dimension stored for the tubes.
    v.value[kTubeValue] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    // Option 2 of item 89 replaces the tube limit diameter Do by the value just chosen. The same
    // option turns on the note further down, so the page says where the diameter comes from.
    v.value[kDiameter] = X(89) == 2 ? v.value[kTubeValue] : uhx_value(ufr::OTL);
    v.value[kPeMagnitude] = std::fabs(uhx_value(ufr::PE));
    v.value[kStressMagnitude] = std::fabs(uhx_value(ufr::SIGMA));
    v.value[kTauMagnitude] = std::fabs(uhx_value(ufr::TAU));
    // A coefficient of 0.0000065 becomes 6.5. The scaling is for printing only; P*s and P*c are
    // read from the record as they were calculated.
    v.value[kAlphaTs] = 1.0e6f * uhx_value(ufr::ALPHA_TUBESHEET_MEAN);
    v.value[kAlphaShell] = 1.0e6f * uhx_value(ufr::ALPHA_SHELL_MEAN);
    v.value[kAlphaChannel] = 1.0e6f * uhx_value(ufr::ALPHA_CHANNEL_MEAN);
    // Goes with kD12Temps, which prints a single side temperature. b and c have their integral
    // part on the shell side; e, f and A, the others that reach that page, have it on the channel
    // side.
    v.value[kSideTemp] = one_of("bc", letter) ? uhx_value(ufr::T_SHELL_EFFECTIVE)
                                              : uhx_value(ufr::T_CHANNEL_EFFECTIVE);
    v.value[kBuckleMagnitude] = std::fabs(uhx_value(ufr::SIGMA_T_MOST_COMPRESSIVE));
    // The larger of the elastic and the inelastic value is taken as the allowable. If only one of
    // them was calculated and the other is zero, this picks the calculated one without asking
    // again whether the tube is short or long.
    v.value[kCompressive] = std::max(uhx_value(ufr::STB_EULER), uhx_value(ufr::STB_INELASTIC));
    v.value[kCol25] = A(25, comp::TUBES);
    v.value[kCol26] = A(26, comp::TUBES);
    v.value[kCol31] = A(31, comp::TUBES);
    joint_values(v, c);

    // These strings are named locals and not temporaries, so their characters stay valid until the
    // function returns and hence through the last page that prints them.
    const std::string letter_text(1, letter);
    const std::string shell_radius = float_d2_shell_radius(letter, in.rich);
    const std::string channel_radius = float_d2_channel_radius(letter, in.rich);
    // Only the first four letters are compared, so any pattern name beginning with "Tria" counts
    // as triangular. A shorter or empty name is allowed and gives case 2.
    const std::string pattern_case = in.pattern.substr(0, 4) == "Tria" ? "1  " : "2  ";
    const std::string tube_verdict = bvos_text(1, 70);
    const std::string shell_verdict = bvos_text(1, 56);
    const std::string channel_verdict = bvos_text(1, 53);
    const std::string note(BVOS_ENTRY(2, 60).substr(0, 24));
    v.text[kLetter] = letter_text;
    v.text[kShellRadius] = shell_radius;
    v.text[kChannelRadius] = channel_radius;
    v.text[kPattern] = in.pattern;
    v.text[kPatternCase] = pattern_case;
    v.text[kMomentArm] = in.texts->moment_arm;
    v.text[kPressure] = in.texts->pressure;
    v.text[kMeanTemp] = in.texts->mean_temp;
    v.text[kAllowable] = in.texts->allowable;
    v.text[kVerdict] = in.verdict;
    // Both arms are written as string_view because a std::string and a literal would make the
    // conditional create a temporary string that is gone after this statement.
    v.text[kNote] = X(89) == 2 ? std::string_view(note) : std::string_view(" ");
    v.text[kTextTubeVerdict] = tube_verdict;
    v.text[kTextShellVerdict] = shell_verdict;
    v.text[kTextChannelVerdict] = channel_verdict;

    // Step 1: Do, mu, mu*, the radii and the shell and channel coefficients.
    send(p, "B_RL0058", {kD1});
    // Starts from the block for a, b and c and replaces it for the other letters. The groups do
    // not overlap, so the order of the tests does not matter. An unknown letter keeps Ds, as it
    // does in float_d2_shell_radius.
    FieldBlock shell = kShellDs;
    if (one_of("def", letter)) shell = kShellGs;
    if (letter == 'A') shell = kShellA;
    if (one_of("BC", letter)) shell = kShellBC;
    if (letter == 'D') shell = kShellD;
    FieldBlock channel = kChannelDc;
    if (one_of("bcdBC", letter)) channel = kChannelGc;
    if (letter == 'D') channel = kChannelA;
    send(p, "B_RL0059", {kD2Head, shell, kD2Mid, channel, kD2Tail});
    send(p, "B_RL0060", {kD3});
    B_PAGE_HEADING(1, -2);
    // Only a, b and c have a shell integral with the tubesheet, so only they have the coefficients
    // beta_s, k_s, lambda_s and delta_s to show. For the rest the same form goes out with just the
    // letter.
    if (one_of("abc", letter))
        send(p, "B_RL0062", {kLetterField, kD4});
    else
        send(p, "B_RL0062", {kLetterField});
    // Unlike the shell, a channel that is not integral has a form of its own. Configuration A ends
    // up there as well, although it has channel pages in the expansion step and in step 8.
    if (one_of("aef", letter)) {
        // The comparison with 2 is exact because the factor is assigned only the constants 1 and
        // 2. Equation 167 belongs to the doubled factor of a channel closed by a flat head.
        v.text[kEq] = v.value[kFrontFactor] == 2 ? "167" : "166";
        send(p, "B_RL0063", {kLetterField, kD5});
    } else {
        send(p, "B_RL0064", {kLetterField});
    }
    // Step 4: the effective elastic constants and the tubesheet coefficients.
    B_PAGE_HEADING(1, -2);
    send(p, "B_RL0065", {kD6});
    send(p, "B_RL0066", {kD7});
    B_PAGE_HEADING(1, -2);
    send(p, "B_RL0067", {kD8});
    send(p, "B_RL0068", {kD9});
    // Step 5: the moment arm and the effective pressure.
    if (one_of("aAD", letter)) {
        send(p, "B_RL0069", {kLetterField});
    } else {
        FieldBlock arm = kArmB;
        if (one_of("cC", letter)) arm = kArmC;
        if (letter == 'd') arm = kArmD;
        if (letter == 'e') arm = kArmE;
        if (letter == 'f') arm = kArmF;
        send(p, "B_RL0070", {kLetterField, kMomentArmText, arm, kArmValue});
    }
    // The Pe formula depends on item 202, not on the configuration letter. Codes 4 and 8 bring in
    // rho_s, each with its own form; every other code takes the form with the two pressures alone.
    const int64_t rear = trunc_to_int64(X(202));
    if (rear == 4)
        send(p, "B_RL0072", {kPe2, kPeValue});
    else if (rear == 8)
        send(p, "B_RL0073", {kPe3, kPeValue});
    else
        send(p, "B_RL0071", {kPe1, kPeValue});
    // The differential-expansion cases (item 1610 option 2).
    if (trunc_to_int64(X(1610)) == 2 && !one_of("dBCD", letter)) {
        B_PAGE_HEADING(1, -2);
        if (letter == 'a') {
            v.text[kEq] = "220";
            send(p, "B_RL0074", {kD12Head, kD12TempsA, kD12Tail});
        } else {
            // 221 is the average with the shell temperature and 222 the one with the channel
            // temperature, the same split as in kSideTemp. The two must be changed together.
            v.text[kEq] = one_of("bc", letter) ? "221" : "222";
            send(p, "B_RL0075", {kD12Head, kD12Temps, kD12Tail});
        }
        // The shell and the channel pages are chosen separately, and a side that is not integral
        // still gets a page with the letter. Configuration b gives P*s and then the short page
        // B_RL0079, A gives the short page B_RL0077 and then P*c, and a gives both pressures.
        if (one_of("abc", letter))
            send(p, "B_RL0076", {kD13});
        else
            send(p, "B_RL0077", {kLetterField});
        if (one_of("aefA", letter))
            send(p, "B_RL0078", {kD14});
        else
            send(p, "B_RL0079", {kLetterField});
    }
    // Step 6: Q2, Q3, Fm and the bending stress.
    B_PAGE_HEADING(1, -2);
    send(p, "B_RL0080", {kD15});
    // Sigma can be negative, so its absolute value is compared. A stress exactly at the limit
    // passes. The block is prepared here because both branches below end with it.
    const FieldBlock stress_verdict = verdict_or_blank(
        std::fabs(uhx_value(ufr::SIGMA)) > uhx_value(ufr::SIGMA_ALLOWABLE), kVerdict80);
    // The test is for an exact zero, since that alone makes the division by Pe in Q3 impossible.
    // The tube stress and buckling factor pages below use the same test, which keeps all of them
    // on the same set of formulas.
    if (uhx_value(ufr::PE) == 0) {
        send(p, "B_RL0081", {kD16NoPe, kStress, stress_verdict});
    } else {
        send(p, "B_RL0082", {kD16Fm});
        send(p, "B_RL0083", {kD16Sigma, kStress, stress_verdict});
    }
    // Nothing remains for these floating tubesheets: the tube checks are printed with the
    // stationary configurations, and no shell or channel is integral with them for step 8.
    // Anything added below this line is not printed for B, C and D.
    if (one_of("BCD", letter)) return;
    // A is a floating tubesheet as well and leaves out the tube checks, but its channel is
    // integral, so it cannot return above and has to reach step 8.
    if (letter != 'A') {
        // The shear stress, the tube stresses and the tube joint.
        B_PAGE_HEADING(1, -2);
        // The absolute value matters because Pe may act in either direction. With a threshold of
        // 300, a Pe of -450 takes the tube field form and a Pe of 300 the plate form, as equality
        // stays with the plate. The form key and the second block must follow the same choice.
        const bool tube_arm = uhx_value(ufr::SHEAR_THRESHOLD) < std::fabs(uhx_value(ufr::PE));
        send(p, tube_arm ? "B_RL0085" : "B_RL0084",
             {kD17Head, tube_arm ? FieldBlock(kD17Tube) : FieldBlock(kD17Plate), kD17Tau,
              kNoteField, kD17Tail});
        B_PAGE_HEADING(1, -2);
        send(p, "B_RL0086", {kD18});
        // Both forms end in SIGMA_T1 and SIGMA_T2, so the pages that follow are the same in either
        // case.
        if (uhx_value(ufr::PE) == 0)
            send(p, "B_RL0088", {kD19Pe1, kD19Pe2});
        else
            send(p, "B_RL0087", {kD19Sigma1, kD19Sigma2});
        send(p, "B_RL0089",
             {kD20, verdict_or_blank(
                        uhx_value(ufr::SIGMA_T_LARGEST) > uhx_value(ufr::TUBE_STRESS_ALLOWABLE),
                        kTubeVerdict)});
        send(p, "B_RL0090", {kD21});
        // One stress at or below zero is enough, since the two belong to the extreme tube factors
        // and one can be tensile while the other is compressive. When both are positive, the
        // buckling pages are left out altogether.
        if (uhx_value(ufr::SIGMA_T1) <= 0 || uhx_value(ufr::SIGMA_T2) <= 0) {
            // A tube in compression: the buckling check.
            send(p, "B_RL0091", {kD22});
            // The formula for the factor needs Q3, which has no value at Pe = 0. The page for that
            // case takes no values.
            if (uhx_value(ufr::PE) == 0)
                send(p, "B_RL0093", {});
            else
                send(p, "B_RL0092", {kD23});
            // Ft below Ct means a short tube, which yields before it buckles elastically. At
            // equality the elastic form is used.
            if (uhx_value(ufr::FT_TUBE) < uhx_value(ufr::CT_TUBE))
                send(p, "B_RL0095", {kD24Short});
            else
                send(p, "B_RL0094", {kD24Long});
            // The pages are printed from zero stress downwards, but the verdict needs real
            // compression. With tube stresses of 0 and 5000 the pages appear and the verdict stays
            // blank; with -9000 against an allowable of 8000 it is printed.
            const bool buckles =
                uhx_value(ufr::SIGMA_T_MOST_COMPRESSIVE) < 0 &&
                std::fabs(uhx_value(ufr::SIGMA_T_MOST_COMPRESSIVE)) > v.value[kCompressive];
            send(p, "B_RL0096", {kD25, verdict_or_blank(buckles, kTubeVerdict)});
        }
    }
    // Step 8: the shell and the channel at the tubesheet.
    B_PAGE_HEADING(1, -2);
    // Both tests stand alone, without an else, because configuration a has an integral shell and
    // an integral channel and gets both pages. b and c get only the shell page, e, f and A only
    // the channel page, and d neither.
    if (one_of("abc", letter))
        send(p, "B_RL0097",
             {kD26, kShellLimit,
              verdict_or_blank(std::fabs(uhx_value(ufr::SIGMA_S)) > uhx_value(ufr::SHELL_ALLOWABLE),
                               kShellVerdict)});
    // A is in this list but not in the shell list above, since a floating tubesheet of that kind
    // is integral with its channel only. The total stress is compared by absolute value, as for
    // the shell.
    if (one_of("aefA", letter))
        send(p, "B_RL0098",
             {kD27, kChannelLimit,
              verdict_or_blank(
                  std::fabs(uhx_value(ufr::SIGMA_C)) > uhx_value(ufr::CHANNEL_ALLOWABLE),
                  kChannelVerdict)});
}

}  // namespace hx
