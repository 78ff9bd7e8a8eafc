// The ring record of a vessel standing on a support ring (component 47,
// 63 words): the ring's inputs, its section and the checks of the ring, the
// support line and the gussets, as the ring sizing stores it and the
// German-notation support pages print it. Lengths in mm or in, forces,
// moments and stresses in the job's units, angles in radians.
#pragma once

namespace hx::rsr {

inline constexpr int kWords = 63;

// Inputs of the ring check.
inline constexpr int SHAPE = 1;              // k, section shape 1 to 4
inline constexpr int RING_LOAD = 2;          // Wr
inline constexpr int ALLOWABLE = 3;          // S of the ring material
inline constexpr int MODULUS = 4;            // E of the ring material
inline constexpr int PRESSURE = 5;           // P, design pressure
inline constexpr int SAFETY_FACTOR = 6;      // SF
inline constexpr int DEPTH = 7;              // h1, ring depth
inline constexpr int WIDTH = 8;              // b1, ring width
inline constexpr int GUSSET_HEIGHT = 9;      // hg
inline constexpr int GUSSET_LENGTH = 10;     // lg
inline constexpr int PLATE_T1 = 11;          // t1
inline constexpr int PLATE_T2 = 12;          // t2
inline constexpr int PLATE_T3 = 13;          // t3
inline constexpr int GUSSET_THICKNESS = 14;  // tg
inline constexpr int SHELL_ID = 15;          // Di
inline constexpr int SHELL_OD = 16;          // Do
inline constexpr int SUPPORT_LINE = 17;      // Ds, diameter of the support line
inline constexpr int SUPPORTS = 18;          // n, discrete supports (0: continuous)
inline constexpr int GUSSETS = 19;           // ng
inline constexpr int TEMPERATURE = 20;       // T

// The ring section and its capacities.
inline constexpr int DIAMETER_A = 21;       // Da
inline constexpr int DIAMETER_C = 22;       // Dc
inline constexpr int DIAMETER_B = 23;       // Db
inline constexpr int SECTION_DEPTH = 24;    // h
inline constexpr int SECTION_WIDTH = 25;    // b
inline constexpr int AREA = 26;             // A
inline constexpr int SIGMA_A = 27;          // sigma_a, the allowable less the pressure term
inline constexpr int Q1 = 28;               // q1, torsion modulus
inline constexpr int Q2 = 29;               // q2, bending modulus
inline constexpr int Q3 = 30;               // q3, shear term
inline constexpr int M1 = 31;               // M1, torsion capacity
inline constexpr int M2 = 32;               // M2, bending capacity
inline constexpr int M3 = 33;               // M3, shear capacity
inline constexpr int COEFF_C = 34;          // c
inline constexpr int BETA = 35;             // beta
inline constexpr int FB = 36;               // Fb
inline constexpr int TWO_M3 = 37;           // 2 M3
inline constexpr int F_ALLOWABLE = 38;      // Fall = min(Fb, 2 M3)
inline constexpr int CENTROID_OFFSET = 39;  // e
inline constexpr int DIAMETER_E = 40;       // De
inline constexpr int PSI1 = 41;             // psi1
inline constexpr int PSI2 = 42;             // psi2
inline constexpr int HALF_PITCH = 43;       // pi / n
inline constexpr int PITCH = 44;            // 2 pi / n
inline constexpr int MB = 45;               // largest bending moment Mb
inline constexpr int MT = 46;               // largest torsion moment Mt
inline constexpr int MS = 47;               // largest shear term Ms
inline constexpr int ANGLE_MB = 48;         // angle of Mb
inline constexpr int ANGLE_MT = 49;         // angle of Mt
inline constexpr int ANGLE_MS = 50;         // angle of Ms

// The gussets (shapes 2 to 4).
inline constexpr int SIGMA_G = 51;          // sigma_g
inline constexpr int EPSILON = 52;          // epsilon = 1000 sigma_g / E
inline constexpr int Y_RATIO = 53;          // y = lg / hg
inline constexpr int K_COEFF = 54;          // K
inline constexpr int LOAD_PER_GUSSET = 55;  // Wr / ng
inline constexpr int KAPPA = 56;            // kappa
inline constexpr int GUSSET_CAPACITY = 57;
inline constexpr int K_MAX = 58;        // Kmax
inline constexpr int SLENDERNESS = 59;  // hg / t1
inline constexpr int SLENDERNESS_LIMIT = 60;

// Passed through.
inline constexpr int WEIGHT = 61;    // W, full weight
inline constexpr int POSITION = 62;  // support position ZDIMA(47)
inline constexpr int MOMENT = 63;    // M, external moment

}  // namespace hx::rsr
