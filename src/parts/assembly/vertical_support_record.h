// The record of lug and leg supports (component 47), as the vertical-support
// design and its two workers write it, and the block VERT_SUPPORT_DATA of
// the bracket check under EN-type rules. Lengths in the job's unit (inches
// or millimetres), forces in the force unit, stresses in the stress unit.
#pragma once

namespace hx::vsr {

// Loads and geometry of the supports.
inline constexpr int LOAD_PER_SUPPORT = 1;   // W / N
inline constexpr int WEIGHT = 2;             // W, the vertical design load (weight + external load)
inline constexpr int SUPPORT_COUNT = 3;      // N
inline constexpr int SHELL_THICKNESS = 4;    // t, the corroded shell wall
inline constexpr int SHELL_ALLOWABLE = 5;    // S of the shell (S / 0.85 when impact-exempt)
inline constexpr int SUPPORT_ALLOWABLE = 6;  // Ss, the support material's allowable stress
inline constexpr int LEVER = 7;          // e' = e - 1.125 in, the lever of the load on the shell
inline constexpr int RADIAL_EXTENT = 8;  // A, the lug's radial extent from the axis
inline constexpr int OVERALL_WIDTH = 9;  // B, the lug's overall width
inline constexpr int HALF_WIDTH = 10;    // B / 2
inline constexpr int LUG_HEIGHT = 11;    // h
inline constexpr int BOLT_EDGE = 12;     // c, the anchor bolt's distance from the lug's outer edge
inline constexpr int GUSSET_COUNT = 13;  // gussets per lug (2)
inline constexpr int GUSSET_THICKNESS = 14;    // tg
inline constexpr int BOLT_HOLE = 15;           // dh, the anchor bolt hole
inline constexpr int SUPPORT_MATERIAL = 16;    // material code of the supports
inline constexpr int PAD_THICKNESS = 17;       // p, the reinforcing pad (ZDIMJ of 6)
inline constexpr int RADIAL_PROJECTION = 18;   // ar
inline constexpr int SHELL_MATERIAL = 36;      // material code of the shell
inline constexpr int DESIGN_TEMPERATURE = 37;  // the shell side's design temperature
// 38-43: the lug cells as built (component 121 after the write-back).
inline constexpr int BUILT_EXTENT = 38;     // A
inline constexpr int BUILT_WIDTH = 39;      // B
inline constexpr int BUILT_HEIGHT = 40;     // h
inline constexpr int BUILT_BOLT_EDGE = 41;  // c
inline constexpr int BUILT_GUSSET = 42;     // tg
inline constexpr int BUILT_BOLT_HOLE = 43;  // dh
inline constexpr int ECCENTRICITY = 34;     // e = ar - c
inline constexpr int SHELL_DIAMETER = 35;   // D
inline constexpr int GUSSET_SPACING = 54;   // b
inline constexpr int BOLT_CIRCLE = 55;      // Db = D + 2 e
inline constexpr int SUPPORT_YIELD = 86;    // Ys, the support material's yield strength
inline constexpr int EXTERNAL_LOAD = 106;   // the external vertical load in W
inline constexpr int BOLT_MATERIAL = 107;   // anchor bolt material code
inline constexpr int BOLT_ALLOWABLE = 108;  // Sb at room temperature
inline constexpr int BOLT_HOLE_USED = 109;  // dh of the anchor bolts
inline constexpr int BOLT_DIAMETER = 110;   // db
inline constexpr int BOLT_CAPACITY = 111;   // Sb Ab
inline constexpr int BOLT_AREA = 112;       // Ab, the stress area

// Under code option 3 with a standard bracket chosen (RC 213), the bracket
// selection then writes over three words of the shell check: the bracket
// size n over beta and the capacity curve's c3 and c4 over the copies of D
// and e'.
inline constexpr int BRACKET_SIZE = 19;
inline constexpr int CURVE_C3 = 46;
inline constexpr int CURVE_C4 = 48;

// The lug's shell check (worker 1).
inline constexpr int BETA = 19;                    // beta = min(0.35, b / D)
inline constexpr int SHELL_COEFFICIENT = 20;       // K of the lug's own arrangement
inline constexpr int TYPE_COEFFICIENT_FIRST = 21;  // 21-24: K of arrangements 1-4
inline constexpr int REQUIRED_HEIGHT = 25;         // the height the own K needs
inline constexpr int TYPE_HEIGHT_FIRST = 26;       // 26-29: the heights arrangements 1-4 need
inline constexpr int GUSSET_BEARING = 30;          // 0.625 f W / (h Ss N)
inline constexpr int GUSSET_BENDING = 31;          // 2 f W e' / (N Ss h^2)
inline constexpr int GUSSET_COMPRESSION = 32;      // 0.5 f W / (Ss ar N)
inline constexpr int GUSSET_PROPORTION = 33;       // ar / 16
inline constexpr int CHECK_HEIGHT = 45;  // 45-48: h, D, W, e' as the shell check took them
inline constexpr int CHECK_DIAMETER = 46;
inline constexpr int CHECK_WEIGHT = 47;
inline constexpr int CHECK_LEVER = 48;
inline constexpr int CHECK_THICKNESS = 49;  // t
inline constexpr int COMBINED_STRESS = 50;  // sigma_c = (6 D f W e' K / (h^2 t^2) + sigma_p) / 1.25
inline constexpr int SHELL_RADIUS = 51;     // R = D / 2
inline constexpr int DESIGN_PRESSURE = 52;  // P
inline constexpr int PRESSURE_STRESS = 53;  // sigma_p = P R / t
inline constexpr int PRESSURE_RATIO = 101;  // P R / (1.25 S)
inline constexpr int MARGIN_LIMIT = 102;    // 1.25 S, only when sigma_p exceeds it
inline constexpr int LOAD_FACTOR = 103;     // f (item 1637, else 1)

// Support loads, base plate and gussets (worker 2).
inline constexpr int MOMENT = 56;        // M = item 1609 + the external moment
inline constexpr int MOMENT_SHARE = 57;  // 4 M / (Db N)
inline constexpr int F_MIN = 58;         // Fmin (also word 60): positive is uplift
inline constexpr int F_MAX = 59;         // Fmax (also word 61)
inline constexpr int F_MIN_COPY = 60;
inline constexpr int F_MAX_COPY = 61;
inline constexpr int PLATE_SPACING = 62;         // b
inline constexpr int PLATE_MOMENT_LINE = 63;     // q L^2 / 8
inline constexpr int PLATE_MOMENT_POINT = 64;    // Fmin L / 4
inline constexpr int GUSSET_ARM = 65;            // a' = ar - 1 in
inline constexpr int GUSSET_HEIGHT = 66;         // h
inline constexpr int HALF_PROJECTION = 67;       // ar / 2
inline constexpr int PLATE_THICKNESS = 68;       // tp
inline constexpr int GUSSET_F_MIN = 69;          // Fmin a' / h
inline constexpr int GUSSET_F_MAX = 70;          // Fmax a' / h
inline constexpr int GUSSET_LINE_LOAD = 71;      // qg
inline constexpr int GUSSET_MOMENT = 72;         // Mg = qg (b + tg)^2 / 8
inline constexpr int GUSSET_PLATE_STRESS = 73;   // 6 Mg / (tp (ar/2)^2)
inline constexpr int GUSSET_ANGLE = 74;          // theta, degrees
inline constexpr int GUSSET_OFFSET = 75;         // a' - ar / 2
inline constexpr int GUSSET_STRESS = 76;         // sigma_g
inline constexpr int OVERTURNING_SHARE = 77;     // 4 M / Db
inline constexpr int PLATE_LINE_LOAD = 78;       // q = Fmax / (b + 2 tg)
inline constexpr int PLATE_MOMENT = 79;          // Mp = max(q L^2 / 8, Fmin L / 4)
inline constexpr int PLATE_STRESS = 80;          // 6 Mp / (wp tp^2)
inline constexpr int PLATE_GUSSET = 81;          // tg
inline constexpr int PLATE_WIDTH = 82;           // wp
inline constexpr int PLATE_THICKNESS_USED = 83;  // tp
inline constexpr int PLATE_PROJECTION = 84;      // ar
inline constexpr int PLATE_ALLOWABLE = 85;       // 0.9 Ys
inline constexpr int EXTERNAL_MOMENT = 104;      // the wind or seismic moment in force x length
inline constexpr int GIVEN_MOMENT = 105;         // item 1609
inline constexpr int WEIGHT_USED = 113;          // W' = max(full weight, W)
inline constexpr int WEIGHT_SHARE = 114;         // W' / N

}  // namespace hx::vsr

// VERT_SUPPORT_DATA (36 words): the bracket check under EN-type rules.
namespace hx::vsd {

inline constexpr int DEQ = 1;  // Deq = d1 + 2 e1 (also word 23)
inline constexpr int S2 = 2;   // shell value s2
inline constexpr int S2_OVER_DEQ = 3;
inline constexpr int TG_PLUS_B = 4;
inline constexpr int HEIGHT = 5;  // h
inline constexpr int TG_PLUS_B_OVER_H = 6;
inline constexpr int PAD = 7;  // p
inline constexpr int FOUR_TG_PLUS_B = 8;
inline constexpr int BEARING_WIDTH = 9;      // 2 tg + 1.5 b, rounded up to the fine step
inline constexpr int HEIGHT_PLUS_EDGE = 10;  // h + 2 in (50 mm)
inline constexpr int GUSSET = 11;            // tg
inline constexpr int WEIGHT = 12;            // 12-17 from the lug design: W, N, h, ar, tg, b
inline constexpr int COUNT = 13;
inline constexpr int LUG_HEIGHT = 14;
inline constexpr int PROJECTION = 15;
inline constexpr int GUSSET_THICKNESS = 16;
inline constexpr int SPACING = 17;
inline constexpr int WEIGHT_COPY = 18;
inline constexpr int BRACKET_LOAD = 19;  // F1
inline constexpr int MOMENT = 20;        // M
inline constexpr int COUNT_COPY = 21;
inline constexpr int ANALYSIS_THICKNESS = 22;  // ea
inline constexpr int DEQ_COPY = 23;
inline constexpr int ECCENTRICITY = 24;      // e
inline constexpr int HORIZONTAL_FORCE = 25;  // FH
inline constexpr int HORIZONTAL_SHARE = 26;  // FH / N
inline constexpr int K13 = 27;
inline constexpr int LAMBDA = 28;
inline constexpr int NU1 = 29;
inline constexpr int NU2 = 30;
inline constexpr int MEMBRANE_STRESS = 31;  // sigma_m = P Deq / (2 ea)
inline constexpr int K1 = 32;
inline constexpr int BENDING_LIMIT = 33;   // sigma_b,all = 1.25 K1 f
inline constexpr int ALLOWABLE_LOAD = 34;  // Fall
inline constexpr int DESIGN_STRESS = 35;   // f
inline constexpr int S36 = 36;             // shell value s36

}  // namespace hx::vsd
