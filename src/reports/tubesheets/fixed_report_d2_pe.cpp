// The equation pages of the VIII-2 4.18 fixed-tubesheet report, steps 6 to
// 9 of VIII-2 4.18.8: the equivalent pressures Ps', Pt', Pgamma, PW, Prim
// and the effective pressure Pe; Q2, Q3, the largest |Fm(x)| and the
// tubesheet bending stress against its limit; the shear stress (or the
// exemption below 3.2 S mu h/Do) against its limit; the axial tube stresses
// with Ft,min and Ft,max against the tube limit.
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "reports/tubesheets/fixed_report_d2.h"
#include "util/vocabulary.h"

namespace hx {

namespace {

// Turns the stored results of one load case into a run of printed pages, from the equivalent
// pressures to the tube stress check. Constant field lists name, in formula order, either a word
// of the analysis record or a slot of PageValues; blocks and keys join them into page tables.
// fixed_d2_steps_6_to_9 fills the slots as it goes and chooses between table variants by Pe, the
// shear screen and the governing case. One PageValues serves all the pages, so a slot must be
// filled before the page that names it and may be reused after that page is sent.
constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kStress = "D00L48";
constexpr std::string_view kPressure = "D00L28";

using fixed_d2::len;
using fixed_d2::ratio;
using fixed_d2::w;

// The omegas and gammab share the number format that steps 1 to 5 print them with, so a
// coefficient reads alike as a result there and as an operand here.
constexpr PageField omega(int n) {
    return w(n, "F00L8800");
}
constexpr PageField kst() {
    return w(uhxw::KST, "E00L44000");
}
constexpr PageField pe_operand() {
    return w(uhxw::PE, "E00L2300");
}

// Value slots of the single PageValues in fixed_d2_steps_6_to_9. Since all its pages draw on that
// object, no two numbers may have the same slot.
enum : int { kPs = 0, kPt, kGammaOperand, kSigmaAbs, kArea, kPerimeter, kGivenD, kShearD };
// Goes on from kShearD = 7. The start is written out by hand, so a slot added to the list above
// has to move this 8 along, or two values would share one place.
enum : int { kPeAbs = 8, kTauShown, kTauAbs };
// A text slot, numbered apart from the values, so its 0 does not clash with kPs. The bending, tau
// and tube check pages all read it, and it is set anew for each of them.
enum : int { kMark = 0 };

// Step 6: Ps', Pt', Pgamma and PW.
constexpr std::array<PageField, 35> kPressure6{ratio(uhxw::XS),
                                               ratio(uhxw::XS),
                                               w(uhxw::NU_T, "E00L2200"),
                                               kst(),
                                               len(uhxw::DS_COPY),
                                               len(uhxw::OTL),
                                               w(uhxw::NU_S, "E00L2200"),
                                               ratio(uhxw::RHO_S),
                                               ratio(uhxw::J),
                                               kst(),
                                               ratio(uhxw::J),
                                               ratio(uhxw::J),
                                               kst(),
                                               len(uhxw::DJ),
                                               len(uhxw::DS_COPY),
                                               len(uhxw::OTL),
                                               val(kPs, "E00L13000"),
                                               w(uhxw::P_S_PRIME, "E00A2300", kPressure),
                                               ratio(uhxw::XT),
                                               ratio(uhxw::XT),
                                               w(uhxw::NU_T, "E00L2200"),
                                               ratio(uhxw::J),
                                               kst(),
                                               val(kPt, "E00L13000"),
                                               w(uhxw::P_T_PRIME, "E00A2300", kPressure),
                                               w(uhxw::NT, "E00L0000"),
                                               w(uhxw::KT, "E00L0100"),
                                               len(uhxw::AO),
                                               val(kGammaOperand, "E00L8200"),
                                               w(uhxw::P_GAMMA, "E00A2300", kPressure),
                                               ratio(uhxw::U),
                                               omega(uhxw::GAMMA_B),
                                               w(uhxw::W_STAR, "E00L00000"),
                                               len(uhxw::AO),
                                               w(uhxw::P_W, "E00A2300", kPressure)};
// The array length is stated, not deduced: a field too many does not compile, but one too few can
// pass unnoticed as an empty last field. Keep the count in step with the list.
constexpr std::array<FieldBlock, 1> kPressureBlocks{kPressure6};
constexpr std::array<std::string_view, 1> kPressureKeys{"B_RL0022"};

// Step 6: Pomega and Pe.
constexpr std::array<PageField, 20> kPe{ratio(uhxw::U),
                                        omega(uhxw::OMEGA_S_STAR),
                                        val(kPs, "E00L13000"),
                                        omega(uhxw::OMEGA_C_STAR),
                                        val(kPt, "E00L13000"),
                                        len(uhxw::AO),
                                        w(uhxw::P_OMEGA, "E00A2300", kPressure),
                                        ratio(uhxw::J),
                                        kst(),
                                        w(uhxw::P_S_PRIME, "E00L2300"),
                                        w(uhxw::P_T_PRIME, "E00L2300"),
                                        w(uhxw::P_GAMMA, "E00L2300"),
                                        w(uhxw::P_W, "E00L2300"),
                                        w(uhxw::P_OMEGA, "E00L2300"),
                                        ratio(uhxw::J),
                                        kst(),
                                        ratio(uhxw::QZ1),
                                        ratio(uhxw::RHO_S),
                                        ratio(uhxw::QZ2),
                                        w(uhxw::PE, "E00A2300", kPressure)};
// Pomega ends the first formula and is an operand of the second, so it stands twice. J and Kst
// come twice as well, for the factor in front and for the denominator.
constexpr std::array<FieldBlock, 1> kPeBlocks{kPe};
constexpr std::array<std::string_view, 1> kPeKeys{"B_RL0023"};

// Step 7: Q2.
constexpr std::array<PageField, 9> kQ2{
    omega(uhxw::OMEGA_S_STAR), val(kPs, "E00L13000"), omega(uhxw::OMEGA_C_STAR),
    val(kPt, "E00L13000"),     omega(uhxw::GAMMA_B),  w(uhxw::W_STAR, "E00L00000"),
    ratio(uhxw::PHI),          ratio(uhxw::ZM),       ratio(uhxw::Q2)};
constexpr std::array<FieldBlock, 1> kQ2Blocks{kQ2};
constexpr std::array<std::string_view, 1> kQ2Keys{"B_RL0024"};

// Step 7: Q3, Fm and the bending stress; with Pe = 0 the stress is
// 6 Q2/(mu* (h - h'g)^2).
constexpr std::array<PageField, 18> kFm{ratio(uhxw::Q1),
                                        ratio(uhxw::Q2),
                                        pe_operand(),
                                        len(uhxw::AO),
                                        ratio(uhxw::Q3),
                                        w(uhxw::X_FM, "E00L3300"),
                                        w(uhxw::X_FM, "E00L3300"),
                                        ratio(uhxw::Q3),
                                        w(uhxw::X_FM, "E00L3300"),
                                        ratio(uhxw::FM_SIGNED),
                                        ratio(uhxw::FM),
                                        pe_operand(),
                                        ratio(uhxw::FM),
                                        w(uhxw::MU_STAR, "E00L4400"),
                                        len(uhxw::AO),
                                        len(uhxw::H),
                                        len(uhxw::HG_EFFECTIVE),
                                        w(uhxw::SIGMA, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kFmBlocks{kFm};
constexpr std::array<std::string_view, 1> kFmKeys{"B_RL0025"};
constexpr std::array<PageField, 5> kFmZero{ratio(uhxw::Q2), w(uhxw::MU_STAR, "E00L4400"),
                                           len(uhxw::H), len(uhxw::HG_EFFECTIVE),
                                           w(uhxw::SIGMA, "E00A0200", kStress)};
// Q3 divides by Pe and has no value at Pe = 0. It grows as 1/Pe while the stress formula
// multiplies by Pe, so the product stays finite, and the form that is left needs neither Q3, x nor
// Fm.
constexpr std::array<FieldBlock, 1> kFmZeroBlocks{kFmZero};
constexpr std::array<std::string_view, 1> kFmZeroKeys{"B_RL0026"};

// Step 7: |sigma| against its limit: 1.5 S in the design cases 1 to 4
// (B_RL0027), SPS in the operating cases (B_RL0028).
constexpr std::array<PageField, 3> kBending{txt(kMark, "W00L79"),
                                            val(kSigmaAbs, "E00A0200", kStress),
                                            w(uhxw::SIGMA_ALLOWABLE, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kBendingBlocks{kBending};
// Index 0 is the design page, index 1 the operating page. Both use the same three fields, so a
// change to kBending alters both.
constexpr std::array<std::string_view, 2> kBendingKeys{"B_RL0027", "B_RL0028"};

// Step 8: the shear diameter, the exemption |Pe| <= 3.2 S mu h/Do, and tau
// by (1/(4 mu))(D/h) Pe (B_RL0029) or, exempt, (1/(2 mu))(ao/h) Pe
// (B_RL0030).
constexpr std::array<PageField, 8> kShearHead{
    val(kArea, "E00A2200", "D00L03"),  val(kPerimeter, "E00A8200", kLength),
    val(kGivenD, "E00A8200", kLength), w(uhxw::OTL, "E00A8200", kLength),
    val(kShearD, "E00A8200", kLength), w(uhxw::MU, "E00L4400"),
    val(kPeAbs, "E00L2300"),           w(uhxw::SHEAR_SCREEN, "E00L2300")};
constexpr std::array<PageField, 5> kShearTau{w(uhxw::MU, "E00L4400"), val(kShearD, "E00L8200"),
                                             len(uhxw::H), pe_operand(),
                                             w(uhxw::TAU0, "E00A0200", kStress)};
// ao stands in for D/2, which turns 1/(4 mu) into 1/(2 mu). The stress is a slot and not the word
// TAU0 because it is worked out when the page is made.
constexpr std::array<PageField, 5> kShearExempt{w(uhxw::MU, "E00L4400"), len(uhxw::AO),
                                                len(uhxw::H), pe_operand(),
                                                val(kTauShown, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 2> kShearBlocks{kShearHead, kShearTau};
constexpr std::array<std::string_view, 1> kShearKeys{"B_RL0029"};
constexpr std::array<FieldBlock, 2> kShearExemptBlocks{kShearHead, kShearExempt};
constexpr std::array<std::string_view, 1> kShearExemptKeys{"B_RL0030"};

// Step 8: FQ, tau and its limit.
constexpr std::array<PageField, 15> kTau{w(uhxw::X_V, "E00L3300"),
                                         w(uhxw::X_V, "E00L3300"),
                                         ratio(uhxw::Q3),
                                         w(uhxw::X_V, "E00L3300"),
                                         ratio(uhxw::V_SIGNED),
                                         ratio(uhxw::V_MAX),
                                         ratio(uhxw::V_MAX),
                                         w(uhxw::MU, "E00L4400"),
                                         val(kShearD, "E00L8200"),
                                         len(uhxw::H),
                                         pe_operand(),
                                         w(uhxw::TAU, "E00A0200", kStress),
                                         txt(kMark, "W00L79"),
                                         val(kTauAbs, "E00A0200", kStress),
                                         w(uhxw::TAU_ALLOWABLE, "E00A0200", kStress)};
// The magnitude of FQ stands twice, once as a result and once as the factor in tau. The last three
// fields are the check, so kMark must by then hold the shear mark and no longer the bending one.
constexpr std::array<FieldBlock, 1> kTauBlocks{kTau};
constexpr std::array<std::string_view, 1> kTauKeys{"B_RL0031"};

// Step 9: Ft,min and Ft,max; the axial tube stresses (with Pe = 0 the term
// 2 Q2 Ft/ao^2 in place of Pe Ft); the larger against the tube limit.
constexpr std::array<PageField, 2> kTubeFactor{ratio(uhxw::FT_MIN), ratio(uhxw::FT_MAX)};
constexpr std::array<FieldBlock, 1> kTubeFactorBlocks{kTubeFactor};
constexpr std::array<std::string_view, 1> kTubeFactorKeys{"B_RL0032"};
// Two runs of nine fields for (Ps xs - Pt xt - Pe Ft)/(xt - xs), first with Ft,min and then with
// Ft,max. An edit to one run belongs in the other too, and in the two runs of ten fields for Pe =
// 0.
constexpr std::array<PageField, 18> kTubeStress{
    val(kPs, "E00L13000"), ratio(uhxw::XS), val(kPt, "E00L13000"),
    ratio(uhxw::XT),       pe_operand(),    ratio(uhxw::FT_MIN),
    ratio(uhxw::XT),       ratio(uhxw::XS), w(uhxw::SIGMA_T_MIN, "E00A0200", kStress),
    val(kPs, "E00L13000"), ratio(uhxw::XS), val(kPt, "E00L13000"),
    ratio(uhxw::XT),       pe_operand(),    ratio(uhxw::FT_MAX),
    ratio(uhxw::XT),       ratio(uhxw::XS), w(uhxw::SIGMA_T_MAX, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kTubeStressBlocks{kTubeStress};
constexpr std::array<std::string_view, 1> kTubeStressKeys{"B_RL0033"};
constexpr std::array<PageField, 20> kTubeStressZero{
    val(kPs, "E00L13000"), ratio(uhxw::XS),
    val(kPt, "E00L13000"), ratio(uhxw::XT),
    ratio(uhxw::Q2),       len(uhxw::AO),
    ratio(uhxw::FT_MIN),   ratio(uhxw::XT),
    ratio(uhxw::XS),       w(uhxw::SIGMA_T_MIN, "E00A0200", kStress),
    val(kPs, "E00L13000"), ratio(uhxw::XS),
    val(kPt, "E00L13000"), ratio(uhxw::XT),
    ratio(uhxw::Q2),       len(uhxw::AO),
    ratio(uhxw::FT_MAX),   ratio(uhxw::XT),
    ratio(uhxw::XS),       w(uhxw::SIGMA_T_MAX, "E00A0200", kStress)};
constexpr std::array<FieldBlock, 1> kTubeStressZeroBlocks{kTubeStressZero};
constexpr std::array<std::string_view, 1> kTubeStressZeroKeys{"B_RL0034"};
constexpr std::array<PageField, 6> kTubeCheck{w(uhxw::SIGMA_T_MIN, "E00L0200"),
                                              w(uhxw::SIGMA_T_MAX, "E00L0200"),
                                              w(uhxw::SIGMA_T_LARGEST, "E00A0200", kStress),
                                              w(uhxw::SIGMA_T_LARGEST, "E00A0200", kStress),
                                              w(uhxw::TUBE_ALLOWABLE, "E00A0200", kStress),
                                              txt(kMark, "W00L80")};
constexpr std::array<FieldBlock, 1> kTubeCheckBlocks{kTubeCheck};
constexpr std::array<std::string_view, 2> kTubeCheckKeys{"B_RL0035", "B_RL0036"};

}  // namespace

// The tables lie outside the unnamed namespace, but a const here is still private to its source
// file unless an earlier declaration makes it extern. Each table holds the same key array from
// which its send takes the key, so the two cannot drift apart.
const PageTable kFixedD2PressureTable{kPressureKeys, kPressureBlocks};
const PageTable kFixedD2PeTable{kPeKeys, kPeBlocks};
const PageTable kFixedD2Q2Table{kQ2Keys, kQ2Blocks};
const PageTable kFixedD2FmTable{kFmKeys, kFmBlocks};
const PageTable kFixedD2FmZeroTable{kFmZeroKeys, kFmZeroBlocks};
const PageTable kFixedD2BendingTable{kBendingKeys, kBendingBlocks};
const PageTable kFixedD2ShearTable{kShearKeys, kShearBlocks};
const PageTable kFixedD2ShearExemptTable{kShearExemptKeys, kShearExemptBlocks};
const PageTable kFixedD2TauTable{kTauKeys, kTauBlocks};
const PageTable kFixedD2TubeFactorTable{kTubeFactorKeys, kTubeFactorBlocks};
const PageTable kFixedD2TubeStressTable{kTubeStressKeys, kTubeStressBlocks};
const PageTable kFixedD2TubeStressZeroTable{kTubeStressZeroKeys, kTubeStressZeroBlocks};
const PageTable kFixedD2TubeCheckTable{kTubeCheckKeys, kTubeCheckBlocks};

// Falls back to a star when the text is empty or all spaces, since find_first_not_of finds nothing
// in either case. A failed check thus never looks like a passed one, for which the callers print a
// blank. The verdicts on the shell pages come through here too.
std::string fixed_d2_mark_line(int line) {
    std::string mark(BVOS_ENTRY(1, line));
    if (mark.find_first_not_of(' ') == std::string::npos) mark = "*";
    return mark;
}

// Needs f.side to be at least 1: side - 1 becomes an unsigned index, and a side of 0 would wrap to
// a huge one. Most numbers reach the pages straight from the record; worked out here are the
// magnitudes, the choice of shear diameter and the stress of the exempt page.
void fixed_d2_steps_6_to_9(FixedReportFrame& f) {
    // The pressures of the reported case as the analysis used them.
    const std::size_t side = static_cast<std::size_t>(f.side - 1);
    PageValues v;
    v.value[kPs] = engine().uhx_fixed_results.governing_ps[side];
    v.value[kPt] = engine().uhx_fixed_results.governing_pt[side];
    // Pgamma: gamma enters only the operating cases (4.18.8.4 step 6).
    v.value[kGammaOperand] = fixed_word(uhxw::LOAD_CASE) <= 3 ? 0.0f : fixed_word(uhxw::GAMMA_COPY);

    fixed_d2_heading(f);
    send_table_page(f.mode, kPressureKeys[0], kFixedD2PressureTable, v);
    fixed_d2_toggle(f);
    send_table_page(f.mode, kPeKeys[0], kFixedD2PeTable, v);

    fixed_d2_heading(f);
    send_table_page(f.mode, kQ2Keys[0], kFixedD2Q2Table, v);
    fixed_d2_toggle(f);
    // Read once, so that the Fm page, the shear screen and the tube stress page follow the same
    // value. The test is for exact zero: a tiny Pe still takes the general form with Q3.
    const float pe = fixed_word(uhxw::PE);
    if (pe != 0) {
        send_table_page(f.mode, kFmKeys[0], kFixedD2FmTable, v);
    } else {
        send_table_page(f.mode, kFmZeroKeys[0], kFixedD2FmZeroTable, v);
    }

    const int gov = fixed_d2_governing_case(f);
    // The governing case picks the wording of the page: 4 gives index 0, 5 gives index 1. The tube
    // check at the end makes the same split.
    const std::size_t limit_key = gov <= 4 ? 0 : 1;
    const float sigma = fixed_word(uhxw::SIGMA);
    // Held in a named string because the text slot is given a view of it; a view of the temporary
    // would dangle by the time the page is sent.
    const std::string bending_mark = fixed_d2_mark_line(65);
    // The comparison is strict, so a stress equal to its limit leaves the mark blank. With a limit
    // of 30000 and sigma = -31000, the magnitude 31000 is over the limit and the mark is set.
    v.text[kMark] =
        fixed_word(uhxw::SIGMA_ALLOWABLE) < std::fabs(sigma) ? std::string_view(bending_mark) : " ";
    v.value[kSigmaAbs] = std::fabs(sigma);
    send_table_page(f.mode, kBendingKeys[limit_key], kFixedD2BendingTable, v);

    // Shear diameter D: the given one (input item 1168, else the layout's
    // 4 Ap/Cp) with input item 89 = 2, else Do.
    v.value[kArea] = A(29, comp::TUBES);
    v.value[kPerimeter] = A(30, comp::TUBES);
    v.value[kGivenD] = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    // Reads the slot filled just before. With a given diameter of 40 and Do = 42, item 89 = 2 puts
    // 40 into the tau formulas and any other value puts 42; the page head shows both diameters
    // either way.
    v.value[kShearD] = X(89) == 2 ? v.value[kGivenD] : fixed_word(uhxw::OTL);
    v.value[kPeAbs] = std::fabs(pe);
    // Below the limit the check is waived; the page shows the stress
    // (1/(2 mu))(ao/h) Pe, the Code's (1/(4 mu))(Do/h) Pe.
    const float mu_h = fixed_word(uhxw::MU) * fixed_word(uhxw::H);
    // The guard avoids a division by zero when mu or h is 0. With Pe = 100, ao = 20, mu = 0.25 and
    // h = 2, mu_h is 0.5 and the stress is 2000, the same as (1/(4 x 0.25)) (40/2) 100 with Do =
    // 40. The sign of Pe is kept.
    v.value[kTauShown] = mu_h > 0 ? pe * fixed_word(uhxw::AO) / (2 * mu_h) : 0.0f;
    fixed_d2_heading(f);
    // A |Pe| equal to the screen still counts as exempt.
    if (std::fabs(pe) > fixed_word(uhxw::SHEAR_SCREEN)) {
        send_table_page(f.mode, kShearKeys[0], kFixedD2ShearTable, v);
    } else {
        send_table_page(f.mode, kShearExemptKeys[0], kFixedD2ShearExemptTable, v);
    }
    const float tau = fixed_word(uhxw::TAU);
    const std::string shear_mark = fixed_d2_mark_line(69);
    v.text[kMark] =
        fixed_word(uhxw::TAU_ALLOWABLE) < std::fabs(tau) ? std::string_view(shear_mark) : " ";
    v.value[kTauAbs] = std::fabs(tau);
    // Sent after either shear page, so FQ, tau and the limit are printed for an exempt case as
    // well.
    send_table_page(f.mode, kTauKeys[0], kFixedD2TauTable, v);

    fixed_d2_heading(f);
    send_table_page(f.mode, kTubeFactorKeys[0], kFixedD2TubeFactorTable, v);
    fixed_d2_toggle(f);
    if (pe != 0) {
        send_table_page(f.mode, kTubeStressKeys[0], kFixedD2TubeStressTable, v);
    } else {
        send_table_page(f.mode, kTubeStressZeroKeys[0], kFixedD2TubeStressZeroTable, v);
    }
    fixed_d2_toggle(f);
    const std::string tube_mark = fixed_d2_mark_line(70);
    // Overwrites the shear mark, whose page has already gone out. A stress equal to the tube limit
    // again leaves a blank.
    v.text[kMark] = fixed_word(uhxw::SIGMA_T_LARGEST) > fixed_word(uhxw::TUBE_ALLOWABLE)
                        ? std::string_view(tube_mark)
                        : " ";
    send_table_page(f.mode, kTubeCheckKeys[gov <= 4 ? 0 : 1], kFixedD2TubeCheckTable, v);
    fixed_d2_toggle(f);
    fixed_d2_buckling_pages(f);
}

}  // namespace hx
