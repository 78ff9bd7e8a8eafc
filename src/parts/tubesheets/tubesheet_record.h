// Words of the stored records of the stationary tubesheets (components 11
// and 12) that the rating of the tubesheets and the TEMA tubesheet pages
// read and write by name.
#pragma once

namespace hx::tsr {

// The TEMA RCB-7.132 pressure pair of the tubesheet: MAWP at design
// temperature and MAP new and cold (record 2, words 9 and 10). The TEMA
// calculation fills them; a tubesheet designed by the ASME rules alone
// leaves them at the clear's 0.
inline constexpr int TEMA_MAWP = 109;
inline constexpr int TEMA_MAP = 110;

// The TEMA RCB-7.13 record of a stationary, U-tube or floating tubesheet as
// B_STAT stores it (words 1 to 200, cleared before each pass); pairs hold
// the uncorroded value first and the corroded value second.
//
// Equivalent bolting pressures of RCB-7.1341, PB = 6.2 M / (F^2 G^3):
// shell side PBs (37, 38) of the gasket-seating moment Mg, which acts
// against the shell-side pressure, and tube side PBt (39, 40) of the
// operating moment Mo, which acts with the tube-side pressure; stored only
// for a tubesheet that works as a flange (extended as a flange, or
// configuration 3), and not under code option 3; 0 (no bolting pressure)
// otherwise.
inline constexpr int PBS_FIRST = 37;
inline constexpr int PBT_FIRST = 39;
// The effective pressures P of the bending and shear formulas, new and
// corroded: shell side (27, 28) and tube side (35, 36). A tubesheet that
// works as a flange takes P = Ps - PBs and P = Pt + PBt (RCB-7.1341), the
// bolted cover of configuration 4 the pressure its side is sized with
// (below), and configuration 1
// (both sides clamped) P = Ps + PB and P = Pt + PB, PB the bolting pressure
// its gasketed side carries (below; the design pressure alone where none).
inline constexpr int SHELL_EFFECTIVE_FIRST = 27;
inline constexpr int TUBE_EFFECTIVE_FIRST = 35;
// Configuration 4 (a bolted cover of area Ac on the plate, De = sqrt(4 Ac /
// pi), A the plate's outside diameter): the pressure on the unsupported
// area, (A^2 - De^2)/De^2 Ps + Pt, new and corroded (29, 30), which is
// also the plain pressure of both sides (21 to 24). Each side is sized with
// Pt + 1.25 Ps (A^2 - De^2)(A - De)/(G^2 A), its own G, stored as its
// effective pressure (27, 28 and 35, 36) and governing pressure (98 to
// 101). 0 for every other configuration.
inline constexpr int UNSUPPORTED_PRESSURE_FIRST = 29;
// Configuration 1: the bolting pressure PB = 6.2 M / (F^2 G^3) of the
// larger moment that the shell-side (80, 81) and the tube-side pressure
// (82, 83) carry; 0 for a side that carries none.
inline constexpr int CONFIG1_PB_SHELL_FIRST = 80;
inline constexpr int CONFIG1_PB_TUBE_FIRST = 82;
// The differential design pressure, when the tubesheet is designed for it
// (0 otherwise: the pages print "-").
inline constexpr int DIFFERENTIAL_PRESSURE = 66;
// Configuration code k of the tubesheet (1 to 8).
inline constexpr int CONFIGURATION = 77;
// The TEMA thicknesses of the tubesheet: the governing effective thickness
// (61), the larger of the bending thickness of RCB-7.132 (73) and the shear
// thickness of RCB-7.133 (74), each the largest over the shell- and
// tube-side pressures, new and corroded, and of the flanged extension's
// RCB-7.1342 thickness where the tubesheet is extended as a flange (75; 0
// otherwise); and the RCB-7.131 minimum thickness, less the pass-partition
// groove allowance where grooves are cut (97).
inline constexpr int EFFECTIVE_THICKNESS = 61;
inline constexpr int BENDING_THICKNESS = 73;
inline constexpr int SHEAR_THICKNESS = 74;
inline constexpr int FLANGED_EXT_THICKNESS = 75;
inline constexpr int MIN_THICKNESS = 97;
// A tubesheet extended as a flange (configuration 1) with a gasketed side:
// the bending thickness (87 to 90) and the shear thickness (91 to 94) with
// the bolting pressure added, shell side new and corroded, then tube side;
// 0 for a side that carries no bolting (and for other configurations).
inline constexpr int FLANGED_BENDING_FIRST = 87;
inline constexpr int FLANGED_SHEAR_FIRST = 91;
// Configuration 4 (bolted cover): the cover area Ac (record 2 word 4); 0
// for every other configuration.
inline constexpr int COVER_AREA = 104;

// The ligament efficiency eta of the TEMA fixed-tubesheet calculation
// (record 4, word 80), which the named-results export reads as
// `TEMALigEffEta`; the stationary, U-tube and floating tubesheets' TEMA
// calculation keeps eta in word 76 and writes that result itself.
inline constexpr int TEMA_FIXED_ETA = 380;

// The further words of the TEMA RCB-7.13 record that the tubesheet pages
// read (pairs new first, corroded second; lengths in the length unit,
// pressures and stresses in the stress unit).
//
// Diameter G of RCB-7.132, shell side (1, 2) and tube side (3, 4), and the
// factor F of RCB-7.132 the shell side (5, 6) and the tube side (7, 8)
// take.
inline constexpr int G_SHELL_FIRST = 1;
inline constexpr int G_CHANNEL_FIRST = 3;
inline constexpr int F_FIRST = 5;
inline constexpr int F_COPY_FIRST = 7;
// The RCB-7.132 bending thickness of the shell-side (9, 10) and the
// tube-side pressure (11, 12) and the RCB-7.133 shear thickness of the
// shell-side (41, 42) and the tube-side pressure (43, 44).
inline constexpr int BENDING_SHELL_FIRST = 9;
inline constexpr int BENDING_TUBE_FIRST = 11;
inline constexpr int SHEAR_SHELL_FIRST = 41;
inline constexpr int SHEAR_TUBE_FIRST = 43;
// Wall thickness of the channel (13, 14) and of the shell (15, 16).
inline constexpr int CHANNEL_T_FIRST = 13;
inline constexpr int SHELL_T_FIRST = 15;
// The required thickness, the largest of the bending and shear thicknesses
// of both sides' pressures (45, 46).
inline constexpr int LARGEST_THICKNESS_FIRST = 45;
// Bolting moments on the tubesheet of a flanged extension: operating Mo
// (47), gasket seating Mg (48) and the design moment M = max(Mo, Mg) (54),
// moment (the page prints them in thousands in SI units).
inline constexpr int MOMENT_OPERATING = 47;
inline constexpr int MOMENT_SEATING = 48;
inline constexpr int MOMENT_LARGER = 54;
// Design temperature T of the tubesheet.
inline constexpr int DESIGN_TEMPERATURE = 49;
// DL, the shear perimeter diameter of RCB-7.133.
inline constexpr int SHEAR_PERIMETER_DIAMETER = 50;
// The flanged extension: the gasket load reaction diameter G (56) and the
// pass-partition groove depth (57, stored for a clamped tubesheet only).
inline constexpr int EXT_G = 56;
inline constexpr int CONFIG1_GROOVE_ALLOWANCE = 57;
// S, the tubesheet allowable stress at the design temperature.
inline constexpr int ALLOWABLE = 60;
// Corrosion allowances of the tubesheet, shell side and tube side.
inline constexpr int SHEET_SHELL_CA = 62;
inline constexpr int SHEET_TUBE_CA = 63;
// Outside diameters of the shell and the channel.
inline constexpr int SHELL_OD = 64;
inline constexpr int CHANNEL_OD = 65;
// The design pressures Ps (67) and Pt (68).
inline constexpr int PS = 67;
inline constexpr int PT = 68;
// The tubesheet material number.
inline constexpr int MATERIAL = 69;
// A, the tubesheet outside diameter.
inline constexpr int OUTSIDE_DIAMETER = 72;
// eta, the RCB-7.132 ligament efficiency of the stationary, U-tube and
// floating tubesheets.
inline constexpr int ETA = 76;
// G for the bolting pressure of the rear tubesheet (0: none).
inline constexpr int FLANGE_GASKET_G = 95;
// The governing pressures P of the bending and shear formulas: tube side
// (98, 99) and shell side (100, 101).
inline constexpr int TUBE_GOVERNING_PRESSURE_FIRST = 98;
inline constexpr int SHELL_GOVERNING_PRESSURE_FIRST = 100;
// Configuration 4: the equivalent diameter De = sqrt(4 Ac / pi) of the
// cover (103) and the number of unsupported areas (105, 1); 0 otherwise.
inline constexpr int COVER_DE = 103;
inline constexpr int COVER_FLAG = 105;

}  // namespace hx::tsr
