// The TEMA fixed-tubesheet record (TEMA RCB-7) of a tubesheet, words 1 to
// 600 of the component write buffer as B_TSFIX stores them under components
// 11 and 12 (13 and 14 for the inner and outer tubesheets of a double
// tubesheet): the names of the words that the calculation and its report
// pages meet at. Conditions 1 to 4 are stored side by side from a first
// word: 1 no joint uncorroded, 2 with joint uncorroded, 3 no joint
// corroded, 4 with joint corroded.
#pragma once

#include <array>
#include <cstddef>

namespace hx::tfr {

// The records a tubesheet's record is stored in: six (words 1 to 600), the
// sixth holding the tubesheet's expanded-joint values (below).
inline constexpr int RECORD_COUNT = 6;

// Factor J of conditions 1 to 4 (words 15 to 18). The calculation sets the
// with-joint words 16 and 18 to 0 before the passes, so J of condition 2
// above 0 says that the pass with the expansion joint ran.
inline constexpr int J_FIRST = 15;
inline constexpr int J_NEW_WITH_JOINT = 16;
// Equivalent bolting pressures (RCB-7.1342): shell side Pbs of the
// uncorroded and the corroded tubesheet (31, 32), tube side Pbt (33, 34).
inline constexpr int PBS_FIRST = 31;
inline constexpr int PBT_FIRST = 33;
// Shell longitudinal stress of conditions 1 to 4: the most negative (159 to
// 162) and the largest magnitude (163 to 166), RCB-7.161.
inline constexpr int SHELL_STRESS_MIN_FIRST = 159;
inline constexpr int SHELL_STRESS_MAX_FIRST = 163;
// The allowable compressive stress of the tubes of conditions 1 to 4 (155
// to 158), Sc / Fs with the condition's own factor of safety Fs (RCB-7.24),
// not above the tube allowable St: the tubesheet's own, as its tube stress
// is checked against it.
inline constexpr int TUBE_COMPRESSIVE_ALLOWABLE_FIRST = 155;
// Tube longitudinal stress of conditions 1 to 4: the most negative (207 to
// 210) and the largest (211 to 214), RCB-7.162.
inline constexpr int TUBE_STRESS_MIN_FIRST = 207;
inline constexpr int TUBE_STRESS_MAX_FIRST = 211;
// Flanged extension (RCB-7.1341): the moment M* (347), the allowable used
// (348), the diameter G of the extension formula (349) and the required
// extension thickness with and without its allowance (429, 350).
inline constexpr int EXT_MOMENT = 347;
inline constexpr int EXT_ALLOWABLE = 348;
inline constexpr int EXT_G = 349;
inline constexpr int EXT_THICKNESS_WITH_ALLOWANCE = 350;
inline constexpr int EXT_THICKNESS = 429;
// The diameter of the tube-field perimeter for shear, 4 Ap/Cp (RCB-7.133).
inline constexpr int SHEAR_PERIMETER_DIAMETER = 362;
// Flange moments on the tubesheet: shell side Ms (363), tube side Mt (364).
inline constexpr int MOMENT_SHELL_SIDE = 363;
inline constexpr int MOMENT_TUBE_SIDE = 364;
// Tube length L between the inner tubesheet faces at the thickness of
// conditions 1 to 4 (corroded conditions: faces corroded on the shell side).
inline constexpr int TUBE_LENGTH_FIRST = 376;
// Tube length L between the inner tubesheet faces at the tubesheets'
// thicknesses, the length of the differential expansion (RCB-7.163).
inline constexpr int TUBE_LENGTH_INNER = 422;
// Outside diameter of the shell at the tubesheet.
inline constexpr int SHELL_OUTSIDE_DIAMETER = 402;
// Outside diameter of the tubesheet (of its extension).
inline constexpr int OUTSIDE_DIAMETER = 453;
// The shell term Es ts (Do - ts) / (10 L) of J (RCB-7.161), conditions 1 to
// 4 (454 to 457): formed only for a condition with an expansion joint of
// given spring rate; the conditions without a joint take J = 1.
inline constexpr int SHELL_TERM_FIRST = 454;
// Tube-side bending pressure for J = 0 (RCB-7.1322), conditions 1 to 4
// (458 to 461): stored only for a condition whose J is 0 with both design
// pressures not negative.
inline constexpr int PT_FOR_J0_FIRST = 458;
// The bending thickness of RCB-7.132 (427) and the shear thickness of
// RCB-7.133 (428) of the tubesheet: the largest over the shell- and
// tube-side pressures of the last condition pair evaluated, new and
// corroded.
inline constexpr int BENDING_THICKNESS = 427;
inline constexpr int SHEAR_THICKNESS = 428;
// The TEMA tubesheet thicknesses of the front (430) and the rear (431)
// tubesheet, and the thicknesses they require (433, 434), of the last pass:
// the results of the pair, which both tubesheets' records carry (each as
// it stood when the record was stored).
inline constexpr int THICKNESS_FRONT = 430;
inline constexpr int THICKNESS_REAR = 431;
inline constexpr int REQUIRED_THICKNESS_FRONT = 433;
inline constexpr int REQUIRED_THICKNESS_REAR = 434;
// The tubesheet's yield strength at its design temperature (463) and the
// yield ratio of its tube joint, min(Sy,ts / Sy,t, 1) (464): each
// tubesheet's own material.
inline constexpr int TUBESHEET_YIELD = 463;
inline constexpr int JOINT_YIELD_RATIO = 464;
// The RCB-7.131 minimum thickness of the tubesheet (0 for the kinds of
// CALC_ARGS word 92 = 4 or 5, which have none).
inline constexpr int MIN_THICKNESS = 443;
// The allowable tube-joint loads of Table A-2, rows 1 to 10: the joint
// efficiency fr (466 to 475), the allowable load without a test (476 to
// 485), the largest joint load of the conditions (486) and the allowable
// load with a test (488 to 497).
inline constexpr int JOINT_FR_FIRST = 466;
inline constexpr int JOINT_ALLOWABLE_FIRST = 476;
inline constexpr int JOINT_LOAD_LARGEST = 486;
inline constexpr int JOINT_ALLOWABLE_TESTED_FIRST = 488;

// The expanded tube joint of the tubesheet as its own step evaluated it
// (Appendix A, A-2): the words of TUBE_JOINT_DATA that the joint pages
// print, kept from word 504 on in the order of JOINT_BLOCK_WORDS. The block
// itself holds whatever joint the run evaluated last (the other tubesheet's,
// or an ASME analysis').
inline constexpr int JOINT_COPY_FIRST = 504;
inline constexpr std::array<int, 39> JOINT_BLOCK_WORDS{
    1,  2,  3,  4,  6,  7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,  18,  19,  20, 34,
    35, 36, 37, 38, 39, 40, 41, 42, 43, 624, 625, 636, 897, 898, 903, 904, 905, 906, 908};
// The record word that keeps TUBE_JOINT_DATA word `block_word`; 0 for a
// word that is not kept.
constexpr int joint_copy_word(int block_word) {
    for (std::size_t i = 0; i < JOINT_BLOCK_WORDS.size(); ++i)
        if (JOINT_BLOCK_WORDS[i] == block_word) return JOINT_COPY_FIRST + static_cast<int>(i);
    return 0;
}
static_assert(joint_copy_word(908) == 542 && 542 <= 100 * RECORD_COUNT);

// The words of the calculation's iteration, by condition (1 to 4, as
// above) or by corrosion state (1 uncorroded, 2 corroded), from a first
// word; lengths in the run's length unit, pressures in its pressure unit,
// stresses and moduli in its stress unit (moduli in millions).
//
// Geometry of the corrosion states: G, the shell inside diameter (1, 2), the
// channel inside diameter (3, 4), the shell thickness ts (5, 6) and the
// channel thickness (7, 8).
inline constexpr int G_FIRST = 1;
inline constexpr int CHANNEL_DIAMETER_FIRST = 3;
inline constexpr int SHELL_T_FIRST = 5;
inline constexpr int CHANNEL_T_FIRST = 7;
// The tubesheet thickness T of conditions 1 to 4 (9 to 12): the start of
// the iteration, then its result.
inline constexpr int THICKNESS_FIRST = 9;
// RCB-7.161 factors of the corrosion states: K = Es ts (Do - ts) / (Et tt
// (do - tt) N) (13, 14), fs = 1 - N (do/G)^2 (35, 36), ft = 1 - N ((do -
// 2 tt)/G)^2 (69, 70); and F of RCB-7.132 on the shell side (23, 24) and
// the channel side (25, 26).
inline constexpr int K_FIRST = 13;
inline constexpr int FS_FIRST = 35;
inline constexpr int FT_FIRST = 69;
inline constexpr int F_SHELL_FIRST = 23;
inline constexpr int F_CHANNEL_FIRST = 25;
// Of conditions 1 to 4: Fq (19 to 22), the differential-expansion pressure
// Pd (27 to 30), the effective shell-side pressure P's (37 to 40) and tube-
// side pressure P't (71 to 74) with their factors P's/Ps (435 to 438) and
// P't/Pt (439 to 442).
inline constexpr int FQ_FIRST = 19;
inline constexpr int PD_FIRST = 27;
inline constexpr int PS_EFFECTIVE_FIRST = 37;
inline constexpr int PT_EFFECTIVE_FIRST = 71;
inline constexpr int PS_FACTOR_FIRST = 435;
inline constexpr int PT_FACTOR_FIRST = 439;
// The pressure combinations of RCB-7.132 (bending) and RCB-7.133 (shear),
// each a run of words per condition from its first word: bending, shell
// side, six (41 to 64); tube side, four (75 to 90); differential design,
// seven (95 to 122); shear, shell side, six (243 to 266); tube side, two
// (267 to 274) and two more of the differential design (445 to 452);
// differential design, seven (283 to 310).
inline constexpr int SHELL_BENDING_COMBINATIONS_FIRST = 41;
inline constexpr int TUBE_BENDING_COMBINATIONS_FIRST = 75;
inline constexpr int DIFFERENTIAL_BENDING_COMBINATIONS_FIRST = 95;
inline constexpr int SHELL_SHEAR_COMBINATIONS_FIRST = 243;
inline constexpr int TUBE_SHEAR_COMBINATIONS_FIRST = 267;
inline constexpr int TUBE_SHEAR_DIFFERENTIAL_FIRST = 445;
inline constexpr int DIFFERENTIAL_SHEAR_COMBINATIONS_FIRST = 283;
// The governing pressures of conditions 1 to 4: bending P_bs (65 to 68),
// P_bt (91 to 94), P_d (123 to 126); shear P_ss (275 to 278), P_st (279 to
// 282), P_sd (311 to 314).
inline constexpr int P_BS_FIRST = 65;
inline constexpr int P_BT_FIRST = 91;
inline constexpr int P_D_FIRST = 123;
inline constexpr int P_SS_FIRST = 275;
inline constexpr int P_ST_FIRST = 279;
inline constexpr int P_SD_FIRST = 311;
// The thicknesses of conditions 1 to 4: bending (RCB-7.132) with the shell-
// side (235 to 238) and the tube-side pressure (239 to 242), shear
// (RCB-7.133) likewise (315 to 318, 319 to 322), and the required thickness
// the iteration ends at (351 to 354).
inline constexpr int BENDING_SHELL_FIRST = 235;
inline constexpr int BENDING_TUBE_FIRST = 239;
inline constexpr int SHEAR_SHELL_FIRST = 315;
inline constexpr int SHEAR_TUBE_FIRST = 319;
inline constexpr int REQUIRED_THICKNESS_FIRST = 351;
// The thickness of the last iteration step.
inline constexpr int STEP_THICKNESS = 399;
// Longitudinal stresses (RCB-7.161, RCB-7.162) of conditions 1 to 4: the
// seven shell combinations (127 to 154) and tube combinations (175 to 202)
// per condition; c1 = P't - (ft/Fq) Pt (167 to 170) and P's - (fs/Fq) Ps =
// -c2 (171 to 174).
inline constexpr int SHELL_STRESS_COMBINATIONS_FIRST = 127;
inline constexpr int TUBE_STRESS_COMBINATIONS_FIRST = 175;
inline constexpr int C1_FIRST = 167;
inline constexpr int SHELL_PRESSURE_TERM_FIRST = 171;
// Tube-to-tubesheet joint (RCB-7.25) of conditions 1 to 4: c1, c2 and c1 +
// c2 per condition (215 to 226), the pressure Pj (227 to 230) and the joint
// load Wj = Fq pi G^2 Pj / (4 N) (231 to 234, force).
inline constexpr int JOINT_TERMS_FIRST = 215;
inline constexpr int JOINT_PRESSURE_FIRST = 227;
inline constexpr int JOINT_LOAD_FIRST = 231;
// Tube buckling (RCB-7.24): the factor of safety Fs of conditions 1 to 4
// (381 to 384) and the allowable compressive stress Sc / Fs of the last step
// (388).
inline constexpr int FS_BUCKLING_FIRST = 381;
inline constexpr int TUBE_COMPRESSIVE_ALLOWABLE = 388;
// G of the corrosion states again (355, 356 and 357, 358).
inline constexpr int G_STATE_FIRST = 355;
inline constexpr int G_STATE_COPY_FIRST = 357;
// The allowance added to the flanged extension's thickness (RCB-7.1342).
inline constexpr int EXT_ALLOWANCE = 359;
// The metal temperatures less the room temperature: tubes (360) and shell
// (361).
inline constexpr int TUBE_TEMP_RISE = 360;
inline constexpr int SHELL_TEMP_RISE = 361;
// Expansion element of conditions 2 and 4: spring rate SJ new and corroded
// (365, 366; force per length), inside diameter DJ new and corroded (367,
// 368), its axial length (444) and radial height (487).
inline constexpr int SPRING_RATE_FIRST = 365;
inline constexpr int DJ_FIRST = 367;
inline constexpr int ELEMENT_AXIAL_LENGTH = 444;
inline constexpr int ELEMENT_RADIAL_HEIGHT = 487;
// The differential-pressure option the run takes (0 none).
inline constexpr int PRESSURE_OPTION = 375;
// Inputs of the tubesheet: its outside diameter A (385, 386; 453 above),
// given thickness (425; 0 designed), material and channel material (413,
// 412), configuration code (426), modulus E (392) and allowable S (397).
inline constexpr int OUTSIDE_DIAMETER_SHELL_SIDE = 385;
inline constexpr int OUTSIDE_DIAMETER_TUBE_SIDE = 386;
inline constexpr int GIVEN_THICKNESS = 425;
inline constexpr int MATERIAL = 413;
inline constexpr int CHANNEL_MATERIAL = 412;
inline constexpr int CONFIGURATION = 426;
inline constexpr int MODULUS = 392;
inline constexpr int ALLOWABLE = 397;
// Material values of the run: tube yield Sy,t (387), tube allowable St
// (389), shell modulus Es (390), the shell and tube expansion coefficients
// alpha (393, 394; 1e-6 per degree) and the differential expansion of
// shell and tubes (398).
inline constexpr int TUBE_YIELD = 387;
inline constexpr int TUBE_ALLOWABLE = 389;
inline constexpr int SHELL_MODULUS = 390;
inline constexpr int SHELL_ALPHA = 393;
inline constexpr int TUBE_ALPHA = 394;
inline constexpr int DIFFERENTIAL_EXPANSION = 398;
// 2 when the two tubesheets differ (the pair cycle), else 1.
inline constexpr int SHEETS_DIFFER = 432;
// The expanded joint (Table A-2): the expansion length factor fe (465), the
// tube area At (462), and the joint efficiency fr with a test of rows 1 to 6
// (498 to 503) and 7 to 10 (323 to 326).
inline constexpr int JOINT_FE = 465;
inline constexpr int TUBE_AREA = 462;
inline constexpr int JOINT_FR_TESTED_FIRST = 498;
inline constexpr int JOINT_FR_TESTED_LATE_FIRST = 323;

// The runs of words per condition lie end to end, each ending where the
// next named word begins.
static_assert(SHELL_BENDING_COMBINATIONS_FIRST + 6 * 4 == P_BS_FIRST);
static_assert(TUBE_BENDING_COMBINATIONS_FIRST + 4 * 4 == P_BT_FIRST);
static_assert(DIFFERENTIAL_BENDING_COMBINATIONS_FIRST + 7 * 4 == P_D_FIRST);
static_assert(SHELL_STRESS_COMBINATIONS_FIRST + 7 * 4 == TUBE_COMPRESSIVE_ALLOWABLE_FIRST);
static_assert(TUBE_STRESS_COMBINATIONS_FIRST + 7 * 4 <= TUBE_STRESS_MIN_FIRST);
static_assert(JOINT_TERMS_FIRST + 3 * 4 == JOINT_PRESSURE_FIRST);
static_assert(SHELL_SHEAR_COMBINATIONS_FIRST + 6 * 4 == TUBE_SHEAR_COMBINATIONS_FIRST);
static_assert(TUBE_SHEAR_COMBINATIONS_FIRST + 2 * 4 == P_SS_FIRST);
static_assert(DIFFERENTIAL_SHEAR_COMBINATIONS_FIRST + 7 * 4 == P_SD_FIRST);
static_assert(TUBE_SHEAR_DIFFERENTIAL_FIRST + 2 * 4 == OUTSIDE_DIAMETER);
static_assert(JOINT_FR_TESTED_FIRST + 6 == JOINT_COPY_FIRST);

}  // namespace hx::tfr
