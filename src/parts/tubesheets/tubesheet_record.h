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

// The rest of the TEMA RCB-7.13 record that B_STAT and the removable
// tubesheets of a double-tubesheet U-tube bundle write (record 1 words 1 to
// 100, record 2 words 101 to 200). Pairs: new first, corroded second.
//
// The face diameters G (RCB-7.132) taken with the shell-side (1, 2) and the
// tube-side pressure (3, 4), and the factor F of each (5, 6 and 7, 8).
inline constexpr int G_SHELL_FIRST = 1;
inline constexpr int G_CHANNEL_FIRST = 3;
inline constexpr int F_SHELL_FIRST = 5;
inline constexpr int F_CHANNEL_FIRST = 7;
// The RCB-7.132 bending thickness under the shell-side (9, 10) and the
// tube-side pressure (11, 12).
inline constexpr int BENDING_SHELL_FIRST = 9;
inline constexpr int BENDING_TUBE_FIRST = 11;
// The cylinders at the tubesheet: channel thickness (13, 14), shell
// thickness (15, 16), channel (17, 18) and shell inside diameter (19, 20),
// the corroded ones less the side's corrosion allowance.
inline constexpr int CHANNEL_THICKNESS_FIRST = 13;
inline constexpr int SHELL_THICKNESS_FIRST = 15;
inline constexpr int CHANNEL_INSIDE_DIAMETER_FIRST = 17;
inline constexpr int SHELL_INSIDE_DIAMETER_FIRST = 19;
// The plain shell-side pressure Ps of the faces (21, 22).
inline constexpr int SHELL_PRESSURE_FIRST = 21;
// The RCB-7.133 shear thickness under the shell-side (41, 42) and the
// tube-side pressure (43, 44), and the governing thickness of the new (45)
// and the corroded plate (46).
inline constexpr int SHEAR_SHELL_FIRST = 41;
inline constexpr int SHEAR_TUBE_FIRST = 43;
inline constexpr int GOVERNING_THICKNESS_FIRST = 45;
// The inputs the record restates: the flange moments Mo of the operating
// (47) and Mg of the gasket-seating condition (48), in-lb or N-mm; the
// design temperature (49); DL, the diameter of the tube field perimeter of
// RCB-7.133 (50); the shell-side (51) and the tube-side corrosion allowance
// of the cylinders (52).
inline constexpr int MOMENT_OPERATING = 47;
inline constexpr int MOMENT_SEATING = 48;
inline constexpr int DESIGN_TEMPERATURE = 49;
inline constexpr int SHEAR_DIAMETER_DL = 50;
inline constexpr int SHELL_CORROSION = 51;
inline constexpr int TUBE_CORROSION = 52;
// The flanged extension's thickness as its page prints it (the value of
// FLANGED_EXT_THICKNESS), the larger flange moment (54), the diameter G of
// the extension (56) and the groove and allowance it adds (57).
inline constexpr int EXTENSION_THICKNESS = 53;
inline constexpr int MOMENT_LARGER = 54;
inline constexpr int EXTENSION_G = 56;
inline constexpr int EXTENSION_ALLOWANCE = 57;
// Integral sides: 1 when the channel (58) or the shell (59) is integral with
// the tubesheet, 0 when gasketed.
inline constexpr int CHANNEL_INTEGRAL = 58;
inline constexpr int SHELL_INTEGRAL = 59;
// The allowable stress S at the design temperature (60), psi or MPa.
inline constexpr int ALLOWABLE = 60;
// The tubesheet's own shell-side (62) and tube-side allowances (63), the
// outside diameters of the shell (64) and of the channel (65).
inline constexpr int TS_SHELL_ALLOWANCE = 62;
inline constexpr int TS_TUBE_ALLOWANCE = 63;
inline constexpr int SHELL_OD = 64;
inline constexpr int CHANNEL_OD = 65;
// The design pressures Ps (67) and Pt (68) of the side taken.
inline constexpr int DESIGN_PRESSURE_SHELL = 67;
inline constexpr int DESIGN_PRESSURE_TUBE = 68;
// The tubesheet material code (69), the tube outside diameter d (70), the
// tube pitch p (71) and the tubesheet's outside diameter A (72).
inline constexpr int MATERIAL = 69;
inline constexpr int TUBE_OD = 70;
inline constexpr int PITCH = 71;
inline constexpr int TUBESHEET_OD = 72;
// The ligament efficiency eta of RCB-7.132 (76).
inline constexpr int LIGAMENT_EFFICIENCY = 76;
// The diameter G of the flange bolted to the tubesheet (95, 0 when no flange
// record was read) and 1 when the tubesheet is clamped by one bolted joint,
// i.e. works as a flange (96), else 0.
inline constexpr int FLANGE_G = 95;
inline constexpr int FLANGED = 96;
// The governing tube-side (98, 99) and shell-side pressures (100, 101) of
// the bending and shear formulas.
inline constexpr int TUBE_GOVERNING_FIRST = 98;
inline constexpr int SHELL_GOVERNING_FIRST = 100;
// The outer tube limit diameter (102).
inline constexpr int OTL_DIAMETER = 102;
// Room temperature (107) and the allowable stress at it (108).
inline constexpr int ROOM_TEMPERATURE = 107;
inline constexpr int ALLOWABLE_ROOM = 108;
// The larger factor F (111) and the larger diameter G (112) of the faces.
inline constexpr int F_LARGER = 111;
inline constexpr int G_LARGER = 112;

}  // namespace hx::tsr
