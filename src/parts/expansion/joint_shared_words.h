// The names of the words of the expansion joints' shared blocks
// (data/expansion_joint_data.h): EXJ_DATA, the flanged-and-flued joint's
// summary, which the joint design writes at the end of every call (the
// last call wins) and the fixed-tubesheet analysis completes with the
// spring rates of the two sides; EXJ_DIAMETERS; and EXJSRV_INPUTS, the 21
// inputs of the thick-joint server, input n going through the server's
// setter n. Lengths are in the job's length unit, stresses and moduli in
// its stress unit. Side 1 of the server is the corroded condition of the
// joint, side 2 the new one.
#pragma once

namespace hx::exjd {

inline constexpr int OUTER_INSIDE_DIAMETER_NEW = 1;  // Dj - 2 tc (Dj - 2 t without one)
inline constexpr int SHELL_MODULUS = 20;             // Es
inline constexpr int JOINT_POISSON = 22;             // nu of the joint material; 0: not given
inline constexpr int OUTER_CYLINDER_LENGTH = 57;     // lc
inline constexpr int SHELL_LENGTH = 58;              // ls
inline constexpr int INNER_FLANGE_LENGTH = 59;       // li
inline constexpr int OUTER_FLANGE_LENGTH = 60;       // lo
inline constexpr int INNER_KNUCKLE_RADIUS = 61;      // ri
inline constexpr int OUTER_KNUCKLE_RADIUS = 62;      // ro
inline constexpr int OUTER_CYLINDER_THICKNESS = 63;  // tc
inline constexpr int SHELL_THICKNESS = 64;           // ts, new
inline constexpr int THICKNESS = 65;                 // t, the joint plate
inline constexpr int CORROSION = 66;                 // cj, the joint's corrosion allowance
inline constexpr int DESIGN_TEMPERATURE = 67;
inline constexpr int PRESSURE = 68;               // P, the plate pressure
inline constexpr int ALLOWABLE_PS = 69;           // S_PS
inline constexpr int ALLOWABLE = 70;              // S of the joint material
inline constexpr int SHELL_INSIDE_DIAMETER = 71;  // Ds - 2 ts, new
// The joint spring rates of side 1 (corroded) and side 2 (new): the
// job's rates (items 1383, 1398), else the thick-joint server's default.
inline constexpr int SPRING_RATE_SIDE_1 = 72;
inline constexpr int SPRING_RATE_SIDE_2 = 73;

}  // namespace hx::exjd

namespace hx::exjdia {

inline constexpr int SHELL_ID_CORRODED = 1;
inline constexpr int SHELL_ID_NEW = 2;
inline constexpr int OUTER_ID_NEW = 3;
inline constexpr int OUTER_ID_CORRODED = 4;

}  // namespace hx::exjdia

namespace hx::exjsrv {

// The joint's geometry and materials (the joint design stages them).
inline constexpr int SHELL_ID = 1;                   // Ds - 2 ts, new
inline constexpr int INNER_KNUCKLE_RADIUS = 2;       // ri
inline constexpr int OUTER_KNUCKLE_RADIUS = 3;       // ro
inline constexpr int OUTER_ID = 4;                   // outer-cylinder inside diameter, new
inline constexpr int THICKNESS = 5;                  // t
inline constexpr int OUTER_CYLINDER_LENGTH = 6;      // lc
inline constexpr int SHELL_LENGTH = 7;               // ls
inline constexpr int SHELL_MODULUS = 8;              // Es
inline constexpr int POISSON = 9;                    // nu of the joint material
inline constexpr int OUTER_CYLINDER_THICKNESS = 10;  // tc
inline constexpr int SHELL_THICKNESS = 11;           // ts
inline constexpr int INNER_FLANGE_LENGTH = 12;       // li
inline constexpr int OUTER_FLANGE_LENGTH = 13;       // lo
inline constexpr int PRESSURE = 16;                  // the plate pressure
inline constexpr int FIXED_ZERO = 17;                // integer, always 0
// The fixed-tubesheet analysis's load-case values of cases 8, 2 and 1.
inline constexpr int CASE_8_VALUE = 14;
inline constexpr int CASE_2_VALUE = 15;
inline constexpr int CASE_1_VALUE = 18;
inline constexpr int REQUEST_SWITCH = 19;  // integer: 0 from the joint design, 1 for rows
inline constexpr int RESULTS_SWITCH = 20;  // integer: 2 at every results call
inline constexpr int SIDE_CORROSION = 21;  // cj for side 1 (corroded), 0 for side 2 (new)

}  // namespace hx::exjsrv
