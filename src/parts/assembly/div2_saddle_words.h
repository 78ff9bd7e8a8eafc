// The words of DIV2_SADDLE_DATA, the shell of a horizontal vessel at its two
// saddles by VIII-2 4.15, by name. 172 single-precision words numbered from
// 1, in the job's units (lengths, forces, stresses and moments in the job's
// length, force and stress units; angles as stated). Where a word is the
// first of a pair, it holds saddle 1 (component 47) and the next word saddle
// 2 (component 48): NAME + i for saddle i = 0, 1. The Division 2 saddle check
// B_DIV2_SADDLE writes them, except the ring section (words 4-14), which the
// Zick analysis of the run leaves; the Division 2 saddle report and the
// named-results export read them. The pairs the export reads keep the names
// DIV2_SADDLE_DATA gives them.
#pragma once

#include "data/div2_saddle_data.h"

namespace hx::d2s {

inline constexpr int WORDS = DIV2_SADDLE_DATA::kWords;

// --- arrangement, contact angle and wear plate material ------------------------
inline constexpr int EQUIPMENT_KIND = 1;        // ZTKS(125), 5: heads are components 5 and 6
inline constexpr int CONTACT_ANGLE = 2;         // theta, degrees
inline constexpr int WEAR_PLATE_ALLOWABLE = 3;  // Swp, allowable stress of the wear plate material

// --- stiffening ring section (left by the Zick analysis) ------------------------
inline constexpr int RING_AREA = 4;             // A, ring section area (length^2)
inline constexpr int RING_EFFECTIVE_WIDTH = 5;  // shell width acting with the ring
inline constexpr int RING_SHELL_THICKNESS = 6;  // shell thickness of the ring section
inline constexpr int RING_THICKNESS = 7;        // ring plate thickness
inline constexpr int RING_HEIGHT = 8;           // ring plate height
inline constexpr int RING_C1 = 9;               // c1, centroid to the shell face of the section
inline constexpr int RING_C2 = 10;              // c2, centroid to the ring's far edge
inline constexpr int RING_CENTROID = 11;        // ybar, centroid from the shell face (= c1)
inline constexpr int RING_INERTIA = 12;         // I, moment of inertia (length^4)
inline constexpr int RING_MATERIAL = 13;        // ring material code
inline constexpr int RING_ALLOWABLE = 14;       // allowable stress of the ring material

// --- shell and saddle geometry ---------------------------------------------------
inline constexpr int SHELL_MATERIAL = 15;        // shell material code ZMAT(1)
inline constexpr int SHELL_THICKNESS = 16;       // t, corroded shell thickness
inline constexpr int MEAN_RADIUS = 17;           // Rm = (Do - t)/2
inline constexpr int TANGENT_LENGTH = 18;        // L
inline constexpr int HEAD_DEPTH_FIRST = 19;      // h2 of the first and second head (19, 20)
inline constexpr int SADDLE_WIDTH = 21;          // b
inline constexpr int WEAR_PLATE_THICKNESS = 22;  // tw (0: no wear plate)
inline constexpr int WEAR_PLATE_REACH = 23;      // b1 = min(b + 1.56 sqrt(Rm t), 2a)
inline constexpr int WEAR_PLATE_WIDTH = 24;      // b1 rounded up, or the width given
inline constexpr int CONTACT_ANGLE_COPY = 25;    // theta, degrees
inline constexpr int WEAR_PLATE_ANGLE = 26;      // theta1 = theta + theta/12, degrees (0: no plate)
inline constexpr int DISTANCE_RATIO = 27;        // a/Rm (27, 28)
inline constexpr int WEAR_PLATE_WIDTH_GIVEN = 29;  // the wear plate width of the input
inline constexpr int COMPRESSION_ALLOWABLE = DIV2_SADDLE_DATA::COMPRESSION_ALLOWABLE;  // 30

// --- moments, shear force, loads (pairs) ---------------------------------------------
inline constexpr int MOMENT_SADDLE = 31;    // M1, moment at the saddle (31, 32)
inline constexpr int MOMENT_MID = 33;       // M2, moment at mid-span (33, 34)
inline constexpr int SHEAR_FORCE = 35;      // T (35, 36)
inline constexpr int SADDLE_LOAD = 37;      // Q, saddle reaction (37, 38)
inline constexpr int SADDLE_DISTANCE = 39;  // a, saddle to tangent line (39, 40)
inline constexpr int K6_USED = 41;          // K6 scaled by a/Rm (41, 42)

// --- longitudinal stresses (pairs) ---------------------------------------------------
inline constexpr int BEND_MID_TOP = DIV2_SADDLE_DATA::BEND_MID_TOP;        // 43: sigma1
inline constexpr int BEND_MID_BOTTOM = DIV2_SADDLE_DATA::BEND_MID_BOTTOM;  // 45: sigma2
inline constexpr int BEND_SADDLE_3_UNSTIFF = 47;                           // sigma3 with K1 = 1
inline constexpr int BEND_SADDLE_4_UNSTIFF = 49;                           // sigma4 with K1* = 1
inline constexpr int BEND_SADDLE_3_K1 = 51;                                // sigma3 with K1
inline constexpr int BEND_SADDLE_4_K1 = 53;                                // sigma4 with K1*
inline constexpr int BEND_SADDLE_3 = DIV2_SADDLE_DATA::BEND_SADDLE_3;      // 55: sigma3 used
inline constexpr int BEND_SADDLE_4 = DIV2_SADDLE_DATA::BEND_SADDLE_4;      // 57: sigma4 used
inline constexpr int HEAD_STRESS_COPY = 59;  // total head stress (59, 60)

// --- shear (pairs) -------------------------------------------------------------------
inline constexpr int SHEAR_RINGS = DIV2_SADDLE_DATA::SHEAR_RINGS;            // 61: T/(pi Rm t)
inline constexpr int SHEAR_HEAD_STIFF = DIV2_SADDLE_DATA::SHEAR_HEAD_STIFF;  // 63: K3 Q/(Rm t)
inline constexpr int PRESSURE_STRESS = 65;  // P Rm/(2t), longitudinal pressure stress
inline constexpr int SHEAR_USED = DIV2_SADDLE_DATA::SHEAR_USED;  // 66

// --- circumferential stress at the saddle bottom, sigma5 (pairs) ----------------------
inline constexpr int BOTTOM_PLAIN = 68;                                      // without wear plate
inline constexpr int BOTTOM_WEAR = 70;                                       // with wear plate
inline constexpr int BOTTOM_RINGS = 72;                                      // with rings
inline constexpr int RING_COMPRESSION = DIV2_SADDLE_DATA::RING_COMPRESSION;  // 74: sigma5 used

// --- horn stress (pairs) -------------------------------------------------------------
inline constexpr int HORN_PLAIN_LONG = 76;           // no wear plate, L >= 8 Rm
inline constexpr int HORN_PLAIN_SHORT = 78;          // no wear plate, L < 8 Rm
inline constexpr int HORN = DIV2_SADDLE_DATA::HORN;  // 80: horn stress used
inline constexpr int HORN_WEAR_LONG = 82;            // wear plate, L >= 8 Rm
inline constexpr int HORN_WEAR_SHORT = 84;           // wear plate, L < 8 Rm
inline constexpr int HORN_EDGE_LONG = 86;            // plate edge, K6 at theta1, L >= 8 Rm
inline constexpr int HORN_EDGE_SHORT = 88;           // plate edge, K6 at theta1, L < 8 Rm

// --- stiffening ring stresses (pairs) --------------------------------------------------
inline constexpr int RING_SD_MINUS_SBI = 90;       // sigma_d - sigma_b,i
inline constexpr int RING_SD_PLUS_SBO = 92;        // sigma_d + sigma_b,o
inline constexpr int RING_SD_PLUS_SBI = 94;        // sigma_d + sigma_b,i (checked against 1.25 S)
inline constexpr int RING_SD_MINUS_SBO = 96;       // sigma_d - sigma_b,o (against 1.25 S ring)
inline constexpr int BOTTOM_PLAIN_COPY = 98;       // sigma5 without wear plate (copy)
inline constexpr int RING_ADJ_SD_PLUS_SBI = 100;   // sigma_d' + sigma_b,i'
inline constexpr int RING_ADJ_SD_MINUS_SBO = 102;  // sigma_d' - sigma_b,o'
inline constexpr int RING_ADJ_SD_MINUS_SBI = 104;  // sigma_d' - sigma_b,i'
inline constexpr int RING_ADJ_SD_PLUS_SBO = 106;   // sigma_d' + sigma_b,o'
inline constexpr int HORIZONTAL_FORCE = 108;       // K11 Q, force (108, 109)

// --- allowables and material values ----------------------------------------------------
inline constexpr int ALLOWABLE_TIMES_E = 110;  // E S, allowable times weld joint efficiency
inline constexpr int LOAD_COMBINATION = 111;   // the load-combination option as given
inline constexpr int KC = 112;                 // kc, 1.35 for the occasional combination, else 1
inline constexpr int SHELL_MODULUS = 113;      // Ey of the shell
inline constexpr int COMPRESSIVE_ALLOWABLE = 114;      // Sc = min(kc Ey t/(16 Rm), S)
inline constexpr int JOINT_EFFICIENCY = 115;           // E
inline constexpr int SHELL_ALLOWABLE = 116;            // S of the shell
inline constexpr int WEAR_PLATE_ALLOWABLE_COPY = 117;  // Swp

// --- coefficients ------------------------------------------------------------------
inline constexpr int K1 = 118;  // K1, K1*, K2, K3, K4, K5, K6 (at theta), K7, K8, K9
inline constexpr int K1_STAR = 119;
inline constexpr int K2 = 120;
inline constexpr int K3 = 121;
inline constexpr int K4 = 122;
inline constexpr int K5 = 123;
inline constexpr int K6 = 124;
inline constexpr int K7 = 125;
inline constexpr int K8 = 126;
inline constexpr int K9 = 127;
inline constexpr int K11 = 128;

// --- heads (pairs) ---------------------------------------------------------------------
inline constexpr int HEAD_TYPE = 129;              // head type code (2, 3 select the head formula)
inline constexpr int HEAD_THICKNESS = 131;         // th, corroded head thickness
inline constexpr int HEAD_RADIUS = 133;            // rh, corroded inside radius of the head
inline constexpr int RING_MOMENT_K9 = 135;         // K9 Q Rm, truncated (moment)
inline constexpr int RING_AREA_USED = 137;         // ring section area with rings, else 0
inline constexpr int RING_OPTION = 138;            // stiffening-ring option as given (2: rings)
inline constexpr int SHEAR_RINGS_LAST = 139;       // T/(pi Rm t) of the saddle worked last, or 0
inline constexpr int SHEAR_AWAY = 140;             // K2 T/(Rm t) for a/Rm >= 0.5 (140, 141)
inline constexpr int SHEAR_HEAD_STIFF_LAST = 142;  // K3 Q/(Rm t) of the saddle worked last, or 0
inline constexpr int HEAD_SHEAR = DIV2_SADDLE_DATA::HEAD_SHEAR;    // 143: K3 Q/(Rm th)
inline constexpr int HEAD_STRESS = DIV2_SADDLE_DATA::HEAD_STRESS;  // 145: total head stress
inline constexpr int HEAD_ALLOWABLE_S = 147;                       // Sh of each head (147, 148)
inline constexpr int HEAD_ALLOWABLE = DIV2_SADDLE_DATA::HEAD_ALLOWABLE;  // 149: 1.25 Sh (149, 150)
inline constexpr int SHELL_CATEGORY = 151;  // material category of the shell
inline constexpr int HEAD_CATEGORY = 152;   // material category of each head (152, 153)
inline constexpr int SHEAR_ALLOWABLE = DIV2_SADDLE_DATA::SHEAR_ALLOWABLE;            // 154
inline constexpr int HEAD_SHEAR_ALLOWABLE = DIV2_SADDLE_DATA::HEAD_SHEAR_ALLOWABLE;  // 155, 156
inline constexpr int HORN_MOMENT_K6 = 157;  // K6 Q Rm, truncated (moment) (157, 158)

// --- angles, lengths and ratios -------------------------------------------------------
inline constexpr int THETA = 159;             // theta, radians
inline constexpr int DELTA = 160;             // Delta = 5 theta/12 + pi/6, radians
inline constexpr int ALPHA = 161;             // alpha = 0.95 beta, radians
inline constexpr int BETA = 162;              // beta = pi - theta/2, radians
inline constexpr int X1 = 163;                // x1 = 0.78 sqrt(Rm t) (163, 164)
inline constexpr int X2 = 165;                // x2 = 0.78 sqrt(Rm t) (165, 166)
inline constexpr int EIGHT_RM = 167;          // 8 Rm
inline constexpr int WEAR_PLATE_RATIO = 168;  // Swp/S
inline constexpr int ETA = 169;               // eta = min(Swp/S, 1)
inline constexpr int HORN_ALLOWABLE = DIV2_SADDLE_DATA::HORN_ALLOWABLE;  // 170: 1.25 S
inline constexpr int RING_ALLOWABLE_125 = 171;  // 1.25 times the ring allowable
inline constexpr int BOTTOM_K = 172;            // k of the bottom compression (0.1 or 1)

}  // namespace hx::d2s
