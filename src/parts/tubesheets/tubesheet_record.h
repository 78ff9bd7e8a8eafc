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

// The further words of the TEMA RCB-7.13 record of B_STAT, numbered across
// its two records (record 2 from word 101); pairs hold the uncorroded value
// first and the corroded value second. Lengths in the run's length unit,
// pressures in its pressure unit, stresses in its stress unit.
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
inline constexpr int LARGEST_THICKNESS_FIRST = 45;
// The thicknesses of the channel (13, 14) and of the shell (15, 16), less
// the corrosion allowance in the corroded state, and their inside diameters
// (17, 18 and 19, 20).
inline constexpr int CHANNEL_T_FIRST = 13;
inline constexpr int SHELL_T_FIRST = 15;
inline constexpr int CHANNEL_ID_FIRST = 17;
inline constexpr int SHELL_ID_FIRST = 19;
// The plain pressures, shell side (21, 22) and tube side (23, 24), and the
// governing pressures of the thickness formulas, tube side (98, 99) and
// shell side (100, 101).
inline constexpr int SHELL_PLAIN_PRESSURE_FIRST = 21;
inline constexpr int TUBE_PLAIN_PRESSURE_FIRST = 23;
inline constexpr int TUBE_GOVERNING_PRESSURE_FIRST = 98;
inline constexpr int SHELL_GOVERNING_PRESSURE_FIRST = 100;
// The flange moments on the tubesheet (RCB-7.1341): operating Mo (47),
// gasket seating Mg (48) and the larger (54).
inline constexpr int MOMENT_OPERATING = 47;
inline constexpr int MOMENT_SEATING = 48;
inline constexpr int MOMENT_LARGER = 54;
// The flanged extension (RCB-7.1342): its thickness restated (53, as word
// 75), the G it takes (56), the groove allowance of configuration 1 (57; 0
// where no grooves are cut), the G of the gasket reaction of the flange
// (95; 0 not known), and 1 when the tubesheet works as a flange (96).
inline constexpr int FLANGED_EXT_THICKNESS_COPY = 53;
inline constexpr int EXT_G = 56;
inline constexpr int CONFIG1_GROOVE_ALLOWANCE = 57;
inline constexpr int FLANGE_GASKET_G = 95;
inline constexpr int WORKS_AS_FLANGE = 96;
// The tubesheet's allowable S at its design temperature (60) and at the
// room temperature (108), which is kept in 107.
inline constexpr int ALLOWABLE = 60;
inline constexpr int ROOM_TEMPERATURE = 107;
inline constexpr int ALLOWABLE_ROOM = 108;
// The ligament efficiency eta of RCB-7.132.
inline constexpr int ETA = 76;
// Inputs restated: design temperature (49), DL (50), the shell- and tube-
// side corrosion allowances (51, 52), the integral flags of the channel and
// the shell side (58, 59; 1 integral), the tubesheet's corrosion allowances
// (62, 63), the shell and channel outside diameters (64, 65), Ps and Pt (67,
// 68), the material (69), the tube outside diameter and pitch (70, 71), the
// tubesheet outside diameter A (72) and the outer tube limit (102).
inline constexpr int DESIGN_TEMPERATURE = 49;
inline constexpr int SHEAR_PERIMETER_DIAMETER = 50;
inline constexpr int SHELL_CA = 51;
inline constexpr int TUBE_SIDE_CA = 52;
inline constexpr int CHANNEL_INTEGRAL = 58;
inline constexpr int SHELL_INTEGRAL = 59;
inline constexpr int SHEET_SHELL_CA = 62;
inline constexpr int SHEET_TUBE_CA = 63;
inline constexpr int SHELL_OD = 64;
inline constexpr int CHANNEL_OD = 65;
inline constexpr int PS = 67;
inline constexpr int PT = 68;
inline constexpr int MATERIAL = 69;
inline constexpr int TUBE_OD = 70;
inline constexpr int TUBE_PITCH = 71;
inline constexpr int OUTSIDE_DIAMETER = 72;
inline constexpr int OTL_DIAMETER = 102;
// Configuration 4 (bolted cover): the equivalent cover diameter De =
// sqrt(4 Ac / pi) (103) and 1 (105); 0 for every other configuration.
inline constexpr int COVER_DE = 103;
inline constexpr int COVER_FLAG = 105;
// The larger F (111) and the largest G (112) of both states; for the rear
// kinds (configurations 2, 3, 4, 8) 1 (113), the largest G again (114) and
// S at the design and the room temperature (115, 116); 0 otherwise.
inline constexpr int F_LARGEST = 111;
inline constexpr int G_LARGEST = 112;
inline constexpr int REAR_KIND_FLAG = 113;
inline constexpr int REAR_G = 114;
inline constexpr int REAR_ALLOWABLE = 115;
inline constexpr int REAR_ALLOWABLE_ROOM = 116;
// The pass-partition groove allowance taken off the RCB-7.131 minimum
// thickness (0 where no grooves are cut).
inline constexpr int MIN_THICKNESS_GROOVE = 118;

}  // namespace hx::tsr
