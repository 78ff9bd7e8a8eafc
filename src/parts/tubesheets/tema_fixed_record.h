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

// The inputs and material values the run's set-up keeps in the record.
// Pairs: new first, corroded second. Shell (1, 2) and channel inside
// diameters (3, 4), shell (5, 6) and channel thicknesses (7, 8), in or mm;
// the outside diameter of the channel (403).
inline constexpr int SHELL_INSIDE_DIAMETER_FIRST = 1;
inline constexpr int CHANNEL_INSIDE_DIAMETER_FIRST = 3;
inline constexpr int SHELL_THICKNESS_FIRST = 5;
inline constexpr int CHANNEL_THICKNESS_FIRST = 7;
inline constexpr int CHANNEL_OUTSIDE_DIAMETER = 403;
// The mean metal temperatures less the room temperature, of the tubes
// (360) and of the shell (361), deg F or C.
inline constexpr int TUBE_TEMPERATURE_RISE = 360;
inline constexpr int SHELL_TEMPERATURE_RISE = 361;
// The tube column of RCB-7.24: the column constant Cc (369), the radius of
// gyration r (370), in or mm, and the slenderness k l / r (371).
inline constexpr int COLUMN_CONSTANT = 369;
inline constexpr int TUBE_RADIUS_OF_GYRATION = 370;
inline constexpr int TUBE_SLENDERNESS = 371;
// The cylinders' corrosion allowances, shell (372) and tube side (373), and
// the tubesheet's own allowances on the shell (400) and on the tube side
// (401), in or mm.
inline constexpr int SHELL_CORROSION = 372;
inline constexpr int TUBE_CORROSION = 373;
inline constexpr int TS_SHELL_ALLOWANCE = 400;
inline constexpr int TS_TUBE_ALLOWANCE = 401;
// Temperatures, deg F or C: of the tubesheet's allowable (374), of the
// tubes' allowables (417), the shell's mean metal temperature (415) and the
// tubesheet metal temperature of its modulus (416).
inline constexpr int TUBESHEET_TEMPERATURE = 374;
inline constexpr int TUBE_ALLOWABLE_TEMPERATURE = 417;
inline constexpr int SHELL_MEAN_TEMPERATURE = 415;
inline constexpr int TUBESHEET_METAL_TEMPERATURE = 416;
// Material values, psi or MPa (moduli in millions): the tubes' yield
// strength Sy (387), allowable St (389) and modulus Et (391); the shell's
// modulus Es (390, its enlarged-section equivalent for a kettle) and
// allowable Ss (396); the shell's longitudinal compressive allowable, new
// (395) and corroded (406); the mean thermal expansion coefficients of the
// shell (393) and of the tubes (394), in 1e-6 per degree.
inline constexpr int TUBE_YIELD = 387;
inline constexpr int TUBE_ALLOWABLE = 389;
inline constexpr int SHELL_MODULUS = 390;
inline constexpr int TUBE_MODULUS = 391;
inline constexpr int SHELL_COMPRESSIVE_NEW = 395;
inline constexpr int SHELL_COMPRESSIVE_CORRODED = 406;
inline constexpr int SHELL_ALLOWABLE = 396;
inline constexpr int SHELL_ALPHA = 393;
inline constexpr int TUBE_ALPHA = 394;
// The differential thermal expansion of shell and tubes (398), in or mm.
inline constexpr int DIFFERENTIAL_EXPANSION = 398;
// The unsupported tube span l (405), in or mm.
inline constexpr int TUBE_SPAN = 405;
// Design values: the shell-side pressure Ps (407) and temperature (408), the
// tube-side pressure Pt (409) and temperature (410); psi or MPa, deg F or C.
inline constexpr int SHELL_PRESSURE = 407;
inline constexpr int SHELL_TEMPERATURE = 408;
inline constexpr int TUBE_PRESSURE = 409;
inline constexpr int TUBE_TEMPERATURE = 410;
// Material codes of the shell (411) and of the tubes (414).
inline constexpr int SHELL_MATERIAL = 411;
inline constexpr int TUBE_MATERIAL = 414;
// Tubes: outside diameter do (418) and wall tt (419), in or mm, number N
// (420) and pitch p (421), in or mm.
inline constexpr int TUBE_OD = 418;
inline constexpr int TUBE_WALL = 419;
inline constexpr int TUBE_COUNT = 420;
inline constexpr int PITCH = 421;

}  // namespace hx::tfr
