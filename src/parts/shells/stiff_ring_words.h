// Words of STIFF_RING_DATA (words 1 to 200, stored as the junction records)
// as the cone-to-cylinder junction check (B_STIFF_RINGS, Appendix 1-5 under
// internal and 1-8 under external pressure) fills them, and the two words
// the head calculation leaves in it for a conical head's small end. Where a
// quantity is kept for each end of the cone, the large end's word and the
// small end's are named apart; the external pass's block of the large end
// (21 to 38) repeats for the small end EXT_SMALL_OFFSET words on.
// Lengths, areas and moments of inertia in the job's units.
#pragma once

#include "data/stiff_ring_data.h"

namespace hx::srw {

// Appendix 1-5, per end: the zone sqrt(R ts) (1 small, 4 large) and a
// quarter of it (2, 5), the cylinder wall ts less the corrosion allowance
// (3, 6), the ratio Ss Es / (Sr Er) of the cylinder and ring materials
// (7, 8), and the length of the zone the rule asks for, 1.4 sqrt(R ts) at
// the small end (17) and 2 sqrt(R ts) at the large end (18).
inline constexpr int ZONE_SMALL = 1;
inline constexpr int QUARTER_ZONE_SMALL = 2;
inline constexpr int SHELL_WALL_SMALL = 3;
inline constexpr int ZONE_LARGE = 4;
inline constexpr int QUARTER_ZONE_LARGE = 5;
inline constexpr int SHELL_WALL_LARGE = 6;
inline constexpr int MODULUS_RATIO_SMALL = 7;
inline constexpr int MODULUS_RATIO_LARGE = 8;
inline constexpr int ZONE_LENGTH_SMALL = 17;
inline constexpr int ZONE_LENGTH_LARGE = 18;
// The head calculation of a conical head or cover: the required thickness
// of its small end (9), which the small end's junction takes as the cone's
// tr, and the small end's inside diameter (81).
inline constexpr int CONE_SMALL_END_REQUIRED = 9;
inline constexpr int CONE_SMALL_END_DIAMETER = 81;
// The cylinder wall of the areas, ts less the corrosion allowance and the
// undertolerance (the end last checked).
inline constexpr int SHELL_AREA_WALL = 10;
// The walls of the available area, less corrosion and undertolerance: the
// cone's tc (11 large, 12 small), the cylinder's required t (13, 14) and
// the cone's required tr (15, 16).
inline constexpr int CONE_WALL_LARGE = 11;
inline constexpr int CONE_WALL_SMALL = 12;
inline constexpr int SHELL_REQUIRED_LARGE = 13;
inline constexpr int SHELL_REQUIRED_SMALL = 14;
inline constexpr int CONE_REQUIRED_LARGE = 15;
inline constexpr int CONE_REQUIRED_SMALL = 16;

// Appendix 1-8, the geometry: the large-end diameter DL and radius RL
// (19, 20) and the small-end DS and RS (39, 40).
inline constexpr int EXT_DL = 19;
inline constexpr int EXT_RL = 20;
inline constexpr int EXT_DS = 39;
inline constexpr int EXT_RS = 40;
// The external pass at the large end (the small end's EXT_SMALL_OFFSET
// words on): the equivalent area AT (21), the required and available areas
// Ar and Ae (22, 23), the lever of the axial load (24), factor B (25),
// factor A (26), Is and Is' (27, 28), the cone and shell strip widths wc
// and ws (29, 30), the cone strip's radial reach ec = wc sin(alpha) (31),
// the composite centroid x (32), the cone strip's distance from it (33),
// the cone strip's moments of inertia about its own axes (34, 35) and about
// the ring's axis Ic (36), the composite moment of inertia (37) and the
// cylinder's design length (38).
inline constexpr int EXT_AT = 21;
inline constexpr int EXT_AR = 22;
inline constexpr int EXT_AE = 23;
inline constexpr int EXT_LEVER = 24;
inline constexpr int EXT_FACTOR_B = 25;
inline constexpr int EXT_FACTOR_A = 26;
inline constexpr int EXT_IS = 27;
inline constexpr int EXT_IS_PRIME = 28;
inline constexpr int EXT_CONE_STRIP = 29;
inline constexpr int EXT_SHELL_STRIP = 30;
inline constexpr int EXT_CONE_REACH = 31;
inline constexpr int EXT_CENTROID = 32;
inline constexpr int EXT_CONE_ARM = 33;
inline constexpr int EXT_CONE_STRIP_I1 = 34;
inline constexpr int EXT_CONE_STRIP_I2 = 35;
inline constexpr int EXT_CONE_IC = 36;
inline constexpr int EXT_INERTIA = 37;
inline constexpr int EXT_DESIGN_LENGTH = 38;
inline constexpr int EXT_SMALL_OFFSET = 20;
// The external design pressure of the junction.
inline constexpr int EXT_PRESSURE = 59;
// The design temperature of the call.
inline constexpr int TEMPERATURE = 60;
// The cone's slant length.
inline constexpr int SLANT = 61;
// The ring's area As in the last external pass (0: no ring).
inline constexpr int RING_AREA = 62;
// Ss, E1, the ratio P / (Ss E1) and Delta_e (Table 1-8.1) of the call.
inline constexpr int EXT_SS = 63;
inline constexpr int EXT_E1 = 64;
inline constexpr int EXT_RATIO = 65;
inline constexpr int EXT_DELTA_E = 66;
// The axial load F of the inertia check (67 large, 70 small) and the
// modulus it took (68 large, 69 small).
inline constexpr int EXT_FORCE_LARGE = 67;
inline constexpr int EXT_MODULUS_LARGE = 68;
inline constexpr int EXT_MODULUS_SMALL = 69;
inline constexpr int EXT_FORCE_SMALL = 70;
// The ring of the external pass: its area t h (71 large, 72 small), its
// thickness and height (73, 74 large; 75, 76 small).
inline constexpr int EXT_RING_AREA_LARGE = 71;
inline constexpr int EXT_RING_AREA_SMALL = 72;
inline constexpr int EXT_RING_THICKNESS_LARGE = 73;
inline constexpr int EXT_RING_HEIGHT_LARGE = 74;
inline constexpr int EXT_RING_THICKNESS_SMALL = 75;
inline constexpr int EXT_RING_HEIGHT_SMALL = 76;
// The zone sqrt(R ts) of the external rules and a quarter of it (77, 78
// large; 79, 80 small).
inline constexpr int EXT_ZONE_LARGE = 77;
inline constexpr int EXT_QUARTER_ZONE_LARGE = 78;
inline constexpr int EXT_ZONE_SMALL = 79;
inline constexpr int EXT_QUARTER_ZONE_SMALL = 80;
// The ring of each end: height, thickness and outside diameter (82, 83, 87
// small; 84, 85, 86 large).
inline constexpr int RING_HEIGHT_SMALL = 82;
inline constexpr int RING_THICKNESS_SMALL = 83;
inline constexpr int RING_HEIGHT_LARGE = 84;
inline constexpr int RING_THICKNESS_LARGE = 85;
inline constexpr int RING_OD_LARGE = 86;
inline constexpr int RING_OD_SMALL = 87;
// The walls of the external rules, large end from 88, small end from 92:
// the cylinder's thickness, the cone's, and the required walls of the
// cylinder's and the cone's external checks (te, tre).
inline constexpr int EXT_WALLS_LARGE = 88;
inline constexpr int EXT_WALLS_SMALL = 92;
// R of Appendix 1-5 at the small end (96) and the large end (97).
inline constexpr int RADIUS_SMALL = 96;
inline constexpr int RADIUS_LARGE = 97;
// The given axial force and bending moment at the small end (98, 100) and
// the large end (99, 101) (input items 1522 to 1525).
inline constexpr int AXIAL_FORCE_SMALL = 98;
inline constexpr int AXIAL_FORCE_LARGE = 99;
inline constexpr int BENDING_MOMENT_SMALL = 100;
inline constexpr int BENDING_MOMENT_LARGE = 101;
// Ss, E1, P / (Ss E1) and Delta_e of each end as the junction pages print
// them (102, 106, 107, 108 large; 103, 104, 105, 109 small).
inline constexpr int EXT_SS_LARGE = 102;
inline constexpr int EXT_SS_SMALL = 103;
inline constexpr int EXT_E1_SMALL = 104;
inline constexpr int EXT_RATIO_SMALL = 105;
inline constexpr int EXT_E1_LARGE = 106;
inline constexpr int EXT_RATIO_LARGE = 107;
inline constexpr int EXT_DELTA_E_LARGE = 108;
inline constexpr int EXT_DELTA_E_SMALL = 109;
// -1 where the cylinder at the end is shorter than the rule's zone: for
// the internal rules (110 large, 111 small) and the external ones (112
// large, 113 small; the shell end of a kettle reducer keeps the zone's
// length here when the cylinder is long enough).
inline constexpr int SHORT_LARGE = 110;
inline constexpr int SHORT_SMALL = 111;
inline constexpr int EXT_SHORT_LARGE = 112;
inline constexpr int EXT_SHORT_SMALL = 113;
// The corrosion allowance c of the call.
inline constexpr int CORROSION = 114;
// The line-of-support check before any ring (115 to 126, small end first,
// the large end one word on): AT (LINE_SUPPORT_AT_SMALL, data header),
// factor B, factor A, Is', the composite moment of inertia and the modulus.
inline constexpr int LINE_SUPPORT_B_SMALL = 117;
inline constexpr int LINE_SUPPORT_FACTOR_A_SMALL = 119;
inline constexpr int LINE_SUPPORT_IS_PRIME_SMALL = 121;
inline constexpr int LINE_SUPPORT_INERTIA_SMALL = 123;
inline constexpr int LINE_SUPPORT_MODULUS_SMALL = 125;
// The same of the large end: factor B, factor A, Is', the composite moment
// of inertia and the modulus (AT is LINE_SUPPORT_AT_LARGE).
inline constexpr int LINE_SUPPORT_B_LARGE = 118;
inline constexpr int LINE_SUPPORT_FACTOR_A_LARGE = 120;
inline constexpr int LINE_SUPPORT_IS_PRIME_LARGE = 122;
inline constexpr int LINE_SUPPORT_INERTIA_LARGE = 124;
inline constexpr int LINE_SUPPORT_MODULUS_LARGE = 126;
// Q of Appendix 1-8, P R / 2 + f (127 large, 128 small).
inline constexpr int EXT_Q_LARGE = 127;
inline constexpr int EXT_Q_SMALL = 128;
// The axial load per unit of circumference f from the given force and
// moment (129 large, 130 small).
inline constexpr int LINE_LOAD_LARGE = 129;
inline constexpr int LINE_LOAD_SMALL = 130;
// The factor of the zone's length (2 at the large end, 1.4 at the small)
// and the length the zone asks for (133 large, 134 small).
inline constexpr int ZONE_FACTOR_LARGE = 131;
inline constexpr int ZONE_FACTOR_SMALL = 132;
inline constexpr int ZONE_NEEDED_LARGE = 133;
inline constexpr int ZONE_NEEDED_SMALL = 134;

// A junction's stored record: words 1 to 100 its work block, words 101 to
// 300 STIFF_RING_DATA (its word n in record word JUNCTION_RECORD_OFFSET + n).
inline constexpr int JUNCTION_RECORD_OFFSET = 100;

}  // namespace hx::srw
