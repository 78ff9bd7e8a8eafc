// The component numbers of the design model. Every calculation, report and
// assignment routine addresses a part of the exchanger by this fixed number
// (1..200): it is the component k of the Master Array cells ZTYP(k)..ZDIMJ(k)
// and of the further component arrays 16..31, and the key under which the
// part's records are stored. A few numbers are not parts but carry general
// settings (the general-data pseudo-components).
#pragma once

#include <string>

namespace hx::comp {

// --- shell, heads and covers -------------------------------------------------
inline constexpr int SHELL = 1;                // shell cylinder
inline constexpr int FRONT_HEAD_CYLINDER = 2;  // front head (channel) cylinder
inline constexpr int REAR_HEAD_CYLINDER = 3;
inline constexpr int SHELL_COVER_CYLINDER = 4;
inline constexpr int FRONT_COVER = 5;  // front head cover
inline constexpr int REAR_COVER = 6;   // rear head cover
inline constexpr int SHELL_COVER = 7;
inline constexpr int LIFTING_LUG_FIRST = 8;  // lifting lugs 8..10
inline constexpr int LIFTING_LUG_LAST = 10;

// --- tubesheets ----------------------------------------------------------------
inline constexpr int FRONT_TUBESHEET = 11;
inline constexpr int REAR_TUBESHEET = 12;
inline constexpr int FRONT_INNER_TUBESHEET = 13;  // inner tubesheets of double tubesheets
inline constexpr int REAR_INNER_TUBESHEET = 14;
inline constexpr int FRONT_TUBESHEET_VALUES = 15;  // further values (cladding, "FTSC")
inline constexpr int REAR_TUBESHEET_VALUES = 16;   // further values ("RTSC")

// --- body-flange joints ----------------------------------------------------------
inline constexpr int BODY_FLANGE_FIRST = 17;  // body flanges 17..23
inline constexpr int BODY_FLANGE_LAST = 23;
inline constexpr int FRONT_TUBESHEET_FLANGE = 24;  // tubesheets acting as flanges
inline constexpr int REAR_TUBESHEET_FLANGE = 25;
inline constexpr int FLANGE_JOINT_VALUES_FIRST = 26;  // further flange-joint values 26..30
inline constexpr int FLANGE_JOINT_VALUES_LAST = 30;
inline constexpr int BODY_GASKET_FIRST = 31;  // gaskets of the body-flange joints 31..36
inline constexpr int BODY_GASKET_LAST = 36;
inline constexpr int BODY_BOLTING_FIRST = 101;  // bolting of the body-flange joints 101..106
inline constexpr int BODY_BOLTING_LAST = 106;
// The members of the body-flange joints. The channel flange 17 and the shell
// flange 21 bolt onto the front tubesheet with one bolting 101; the shell
// flange 22 and the shell-cover flange 23 form one joint with gasket 36 and
// bolting 105.
inline constexpr int FRONT_HEAD_FLANGE = 17;   // front head (channel) flange at the tubesheet
inline constexpr int REAR_HEAD_FLANGE = 18;    // rear head flange at the tubesheet
inline constexpr int FRONT_COVER_FLANGE = 19;  // front head (channel-cover) end flange
inline constexpr int REAR_COVER_FLANGE = 20;   // rear head cover end flange
inline constexpr int SHELL_FRONT_FLANGE = 21;  // shell flange at the front tubesheet
inline constexpr int SHELL_REAR_FLANGE = 22;   // shell flange at the rear end
inline constexpr int SHELL_COVER_FLANGE = 23;  // shell-cover flange
inline constexpr int FRONT_HEAD_GASKET = 31;
inline constexpr int REAR_HEAD_GASKET = 32;
inline constexpr int FRONT_COVER_GASKET = 33;
inline constexpr int REAR_COVER_GASKET = 34;
inline constexpr int SHELL_FRONT_GASKET = 35;
inline constexpr int SHELL_COVER_GASKET = 36;   // joint of flanges 22 and 23
inline constexpr int FRONT_HEAD_BOLTING = 101;  // joint of flanges 17 and 21
inline constexpr int REAR_HEAD_BOLTING = 102;
inline constexpr int FRONT_COVER_BOLTING = 103;
inline constexpr int REAR_COVER_BOLTING = 104;
inline constexpr int SHELL_COVER_BOLTING = 105;  // joint of flanges 22 and 23
// The packed joint of an outside-packed floating head or of a packed axial
// rear nozzle uses slots of the flange-joint values and of the shell-cover
// joint: the packing-box flange 27, the packing 28, the gland 29, the ring 30
// at the rear cover flange, the lantern ring in the gasket slot 36 and the
// gland studs in the bolting slot 105.
inline constexpr int PACKING_BOX_FLANGE = 27;
inline constexpr int PACKING = 28;
// The type code of the gland, ZTYP(29), is first the seal of an axial rear
// nozzle of a one-pass unit (item 114): 1 packed joint, 2 bellows; the packed
// joint's design then sets it to 29.
inline constexpr int PACKING_GLAND = 29;
inline constexpr int PACKING_BOX_RING = 30;
inline constexpr int LANTERN_RING = SHELL_COVER_GASKET;
inline constexpr int GLAND_STUDS = SHELL_COVER_BOLTING;
inline constexpr int FLANGE_PARTNER_FIRST = 107;  // further partner parts 107, 108
inline constexpr int FLANGE_PARTNER_LAST = 108;

// --- bundle --------------------------------------------------------------------
// The sealing strips of the bundle: material (item 1176) and the number of
// strips, twice the pairs asked for (item 1177) or laid out. The body-flange
// assignment also puts here the gasket values of a shell-cover flange 23 of
// flange number code 9 under design-code selector 1 (its gasket m + 14).
inline constexpr int SEALING_STRIPS = 37;
inline constexpr int TUBES = 38;
inline constexpr int BAFFLES = 39;
inline constexpr int TIE_RODS = 40;        // tie rods: number, diameter, material
inline constexpr int SPACERS = 41;         // spacers on the tie rods
inline constexpr int ITEM_1155_TYPE = 43;  // holds a type code derived from input item 1155
// The impingement plate: its type (ZTYP, from input item 1155), diameter,
// thickness, length and width, the tube-field limits beside it.
inline constexpr int IMPINGEMENT_PLATE = ITEM_1155_TYPE;
inline constexpr int FRONT_PASS_PLATE = 44;
inline constexpr int REAR_PASS_PLATE = 45;
inline constexpr int KETTLE_WEIR = 46;
inline constexpr int LONGITUDINAL_BAFFLE = 114;

// --- supports and fittings -------------------------------------------------------
inline constexpr int SUPPORT_FIRST = 47;  // saddles or vertical supports 47..50
inline constexpr int SUPPORT_LAST = 50;
inline constexpr int FITTING_FIRST = 51;  // fittings 1..10
inline constexpr int FITTING_LAST = 60;
inline constexpr int FITTING_DEFAULT_MATERIALS_SHELL = 181;
inline constexpr int FITTING_DEFAULT_MATERIALS_TUBE = 182;

// --- nozzles (i = 1..10) ---------------------------------------------------------
inline constexpr int NOZZLES = 10;
inline constexpr int NOZZLE_FIRST = 61;
inline constexpr int NOZZLE_LAST = 70;
constexpr int fitting(int i) {
    return 50 + i;
}
constexpr int nozzle(int i) {
    return 60 + i;
}
constexpr int nozzle_dome_head(int i) {
    return 70 + i;
}
constexpr int nozzle_flange(int i) {
    return 80 + i;
}
constexpr int nozzle_pad(int i) {
    return 90 + i;
}
constexpr int nozzle_flange_bolting(int i) {
    return 130 + i;
}
constexpr int nozzle_lap_ring(int i) {
    return 140 + i;
}
constexpr int nozzle_dome_cylinder(int i) {
    return 150 + i;
}
constexpr int nozzle_dome_cylinder_pad(int i) {
    return 160 + i;
}
constexpr int nozzle_flange_gasket(int i) {
    return 170 + i;
}
// The cone-to-cylinder junction records of the cone of nozzle dome i
// (1..10): a range of their own in the record store, beyond the Master
// Array, since 190 + i would fall on the test-pressure record (198) and on
// the high-pressure closure (200).
constexpr int nozzle_dome_junction(int i) {
    return 230 + i;
}

// --- expansion joint -------------------------------------------------------------
inline constexpr int EXP_JOINT_DATA = 113;
inline constexpr int EXP_JOINT_CYLINDER_1 = 115;
inline constexpr int EXP_JOINT_CYLINDER_2 = 116;
inline constexpr int EXP_JOINT = 117;  // also the belt cylinder of shell type 8
inline constexpr int EXP_JOINT_RECORD_1 = 118;
inline constexpr int EXP_JOINT_RECORD_2 = 119;

// --- kettle ----------------------------------------------------------------------
inline constexpr int KETTLE_REDUCER = 126;
inline constexpr int KETTLE_CYLINDER = 127;

// --- stiffening rings at cone-to-cylinder junctions --------------------------------
inline constexpr int KETTLE_CYLINDER_RING = 183;  // large end of the kettle reducer
inline constexpr int SHELL_RING = 184;            // small end of the kettle reducer, the shell
inline constexpr int FRONT_CONE_RING_LARGE = 185;
inline constexpr int FRONT_CONE_RING_SMALL = 186;
inline constexpr int REAR_CONE_RING_LARGE = 187;
inline constexpr int REAR_CONE_RING_SMALL = 188;

// --- general-data pseudo-components --------------------------------------------------
// 121 support data, 122 material standard and loads, 123 codes and options,
// 124 shell side, 125 tube side, 128 further settings, 129 shell side and
// 130 tube side (external pressure, tubesheet data), 131 and 132 further
// allowances (131 and 132 are also the bolting of the flanges of nozzles 1
// and 2, whose values stand in other cells).
inline constexpr int SUPPORT_DATA = 121;
inline constexpr int GENERAL_LOADS = 122;
inline constexpr int GENERAL_CODES = 123;
inline constexpr int SHELL_SIDE = 124;
inline constexpr int TUBE_SIDE = 125;
inline constexpr int GENERAL_SETTINGS = 128;
inline constexpr int SHELL_SIDE_2 = 129;
inline constexpr int TUBE_SIDE_2 = 130;
inline constexpr int SHELL_SIDE_ALLOWANCE = 131;
inline constexpr int TUBE_SIDE_ALLOWANCE = 132;
// Components 185..189 also hold in ZDIME the values of the change codes
// "JESS", "JETS", "NODR", "BTCH" and "RFPT".
inline constexpr int CHANGE_CODE_VALUES_FIRST = 185;
inline constexpr int CHANGE_CODE_VALUES_LAST = 189;

inline constexpr int HIGH_PRESSURE_CLOSURE = 200;

// Is k one of the general-data pseudo-components (121..125, 128..132)?
constexpr bool is_general_data(int k) {
    return (k >= 121 && k <= 125) || (k >= 128 && k <= 132);
}

// A short readable name of component k ("shell", "nozzle 3 flange", ...);
// "component k" for numbers the scheme does not name.
std::string short_name(int k);

}  // namespace hx::comp
