// The record of a bellows expansion joint by ASME VIII-1 Mandatory Appendix
// 26 (26-6 U-shaped unreinforced, 26-7 reinforced, 26-8 toroidal), as
// B_BELLEJ builds it in the first three component read buffers (words 1 to
// 300) and stores it as component 118. Every word the design writes and the
// bellows pages print is named here, for its quantity and its Appendix 26
// symbol: Db inside diameter, w convolution height, q pitch, t ply
// thickness, n plies, N convolutions, Dm mean diameter, tp thinned
// thickness, rm mean convolution radius, Lt tangent length, tc, Lc, Dc
// collar thickness, length and mean diameter, Eb, Ec, Er moduli of bellows,
// collar and ring, S, Sc, Sr their allowables, P design pressure, e movement
// per convolution, A metal area of one convolution, Ar area of one
// reinforcing member, r toroidal radius. Lengths are in the job's length
// unit, stresses and moduli in its stress unit. A word named for some forms
// only is left 0 by the other forms (the record is cleared at the start).
//
// A flanged-and-flued joint stores component 118 with a layout of its own
// (joint_record.h); a reader tells the two apart by the joint type in
// ZTYP(comp::EXP_JOINT) (93, 193, 96 and 97 are the bellows types).
#pragma once

namespace hx::brec {

// Materials and their properties at the design temperature.
inline constexpr int ALLOWABLE_STRESS = 1;       // S, bellows allowable stress
inline constexpr int MODULUS = 2;                // Eb (material value x 10^6)
inline constexpr int RING_MODULUS = 3;           // Er, reinforcing-ring modulus (forms 4, 6)
inline constexpr int MATERIAL = 21;              // bellows material code
inline constexpr int TEMPERATURE = 22;           // design temperature
inline constexpr int ROOM_MODULUS = 29;          // Eb at room temperature, for St'
inline constexpr int ROOM_TEMPERATURE = 30;      // 70 F in US customary units, else 20 C
inline constexpr int RING_MATERIAL = 63;         // reinforcing-ring material code; 0: none
inline constexpr int RING_ALLOWABLE = 101;       // Sr (forms 4, 6)
inline constexpr int COLLAR_ALLOWABLE = 125;     // Sc; 0 without a collar material
inline constexpr int COLLAR_MATERIAL = 159;      // collar material code; 0: no collar
inline constexpr int RING_ALLOWABLE_COPY = 164;  // Sr again, for the pages (forms 4, 6)
inline constexpr int POISSON_RATIO = 165;        // nu (0.3 where the material gives none)
inline constexpr int YIELD_STRENGTH = 173;       // Sy at the design temperature
inline constexpr int COLLAR_MODULUS = 174;       // Ec; 0 without a collar material
inline constexpr int ROOM_MODULUS_COPY = 175;    // Eb at room temperature again, for the pages
inline constexpr int MATERIAL_CLASS = 198;       // material class of the bellows material

// Geometry.
inline constexpr int CONVOLUTION_HEIGHT = 4;  // w
inline constexpr int INSIDE_DIAMETER = 5;     // Db
// t, the ply thickness: at entry the given ply thickness (0: not given, the
// thickness is sized), at the end the ply thickness of the design.
inline constexpr int PLY_THICKNESS = 6;
inline constexpr int WORKING_PLY_THICKNESS = 7;  // t of the evaluation under way
// r, the convolution radius of the evaluation: the given radius, else 3 t;
// with a given convolution length (ZDIMD(comp::EXP_JOINT)) and N convolutions, the
// radius that length leaves, (ZDIMD(comp::EXP_JOINT) / N - 2 t) / 4.
inline constexpr int CONVOLUTION_RADIUS = 8;
inline constexpr int PITCH = 10;                 // q
inline constexpr int CONVOLUTIONS = 16;          // N of the evaluation
inline constexpr int PLIES = 43;                 // n
inline constexpr int SHELL_OD_PLUS_HEIGHT = 44;  // shell outside diameter + w (forms 3, 4)
inline constexpr int THINNED_THICKNESS = 45;     // tp = t sqrt(Db / Dm)
inline constexpr int SHELL_OUTSIDE_DIAMETER = 46;
inline constexpr int OUTSIDE_DIAMETER = 97;  // bellows outside diameter
// r of the final design (the copy of word 8 at the results), which the
// named-results export reports as the joint's knuckle radii.
inline constexpr int FINAL_CONVOLUTION_RADIUS = 98;
// The overall length of the convolutions: the given length ZDIMD(comp::EXP_JOINT),
// else 2 q.
inline constexpr int OVERALL_CONVOLUTION_LENGTH = 99;
inline constexpr int FORM = 102;                  // 3 U-shaped, 4 reinforced, 6 toroidal
inline constexpr int INSIDE_DIAMETER_COPY = 107;  // Db again, for the pages
inline constexpr int MEAN_DIAMETER = 108;         // Dm
inline constexpr int CONVOLUTION_AREA = 109;      // A, metal area of one convolution
inline constexpr int CREST_RADIUS = 110;          // ric, inside radius of the crest used
inline constexpr int ROOT_RADIUS = 111;           // rir, inside radius of the root used
inline constexpr int TANGENT_LENGTH = 112;        // Lt
inline constexpr int COLLAR_THICKNESS = 113;      // tc; 0 without a collar
inline constexpr int COLLAR_LENGTH = 114;         // Lc; 0 without a collar
// The mean of the crest and root radii, 3 t where that mean is below 3 t.
inline constexpr int MEAN_CONVOLUTION_RADIUS = 115;
inline constexpr int CONVOLUTED_LENGTH = 116;        // N q
inline constexpr int CONVOLUTED_LENGTH_LIMIT = 117;  // 3 Db
inline constexpr int TOTAL_THICKNESS = 118;          // n t
inline constexpr int MAX_PLY_THICKNESS = 119;        // tmax: 0.2 in, 5 mm
inline constexpr int MIN_MEAN_RADIUS = 121;         // 3 t, the least mean radius
inline constexpr int MAX_CONVOLUTION_HEIGHT = 122;  // Db / 3, the largest w
inline constexpr int TANGENT_FACTOR = 166;          // k = min(Lt / (1.5 sqrt(t Db)), 1)
inline constexpr int TOROID_LENGTH = 167;           // overall length of a toroidal bellows (6)
inline constexpr int TOROID_RADIUS = 176;           // r (form 6)
inline constexpr int COLLAR_MEAN_DIAMETER = 179;    // Dc = tc + Db + 2 n t; 0 without a collar
// The shell beside the bellows: t' = shell thickness - corrosion, D' =
// shell outside diameter - 2 t', and its decay length 1.8 sqrt(t' D').
inline constexpr int SHELL_DECAY_LENGTH = 182;
inline constexpr int SHELL_INSIDE_DIAMETER = 183;
inline constexpr int SHELL_THICKNESS = 184;
inline constexpr int MEAN_RADIUS = 185;  // rm = q / 4
inline constexpr int END_LENGTH = 186;   // L1, the length in S1 (forms 4, 6)

// Reinforcing members (26-7, 26-8).
inline constexpr int RING_AREA = 13;               // Ar (the given area, else pi rho^2)
inline constexpr int AREA_RATIO = 14;              // R = A Eb / (Ar Er) (forms 4, 6)
inline constexpr int RING_RADIUS = 47;             // rho, radius of the member's cross-section
inline constexpr int AREA_RATIO_COPY = 48;         // R again, for the pages (forms 4, 6)
inline constexpr int RING_AREA_FROM_RADIUS = 180;  // pi rho^2
inline constexpr int RING_AREA_GIVEN = 181;        // Ar as the job gives it; 0: not given

// Movement and factors.
inline constexpr int DESIGN_PRESSURE = 9;            // P
inline constexpr int MOVEMENT_PER_CONVOLUTION = 17;  // e = axial movement / N, signed
inline constexpr int CR_FACTOR = 18;                 // Cr of the evaluation
inline constexpr int PITCH_RATIO = 23;               // q / (2.2 sqrt((Db + w) t))
inline constexpr int TOROID_PARAMETER = 24;          // 6.61 r^2 / (Dm tp) (form 6)
inline constexpr int COEFF_CP = 25;                  // Cp (forms 3, 4)
inline constexpr int COEFF_CF = 26;                  // Cf (forms 3, 4)
inline constexpr int COEFF_CD = 31;                  // Cd (forms 3, 4)
inline constexpr int FATIGUE_REDUCTION_FACTOR = 34;  // Kg, 1.0
inline constexpr int COLLAR_JOINT_FACTOR = 126;      // Cwc, 1.0
inline constexpr int COLLAR_LIMIT = 127;             // Cwc Sc
inline constexpr int WELD_JOINT_FACTOR = 132;        // 1.0
inline constexpr int COEFF_C1 = 135;                 // C1 = 2 rm / w (forms 3, 4)
inline constexpr int COEFF_C2 = 136;                 // C2 = 1.82 rm / sqrt(Dm tp) (forms 3, 4)
inline constexpr int SY_STAR = 138;                  // Sy*: 2.3 Sy as formed, 0.75 Sy annealed
inline constexpr int MOVEMENT_MAGNITUDE = 152;       // |e|
inline constexpr int TOROID_PARAMETER_COPY = 169;    // 6.61 r^2 / (Dm tp) again (form 6)
inline constexpr int COEFF_B1 = 170;                 // B1 (form 6)
inline constexpr int COEFF_B2 = 171;                 // B2 (form 6)
inline constexpr int COEFF_B3 = 172;                 // B3 (form 6)
inline constexpr int CR_REINFORCED = 177;            // Cr (form 4)
inline constexpr int CR_CONSTANT = 178;        // c of Cr: 0.6 US customary, 1048 SI, 32185 metric
inline constexpr int FORMING_FACTOR_CM = 193;  // Cm
inline constexpr int YIELD_MULTIPLIER = 194;   // Ym used, 1 <= Ym <= 2
inline constexpr int YM_AUSTENITIC = 195;      // Ym by the austenitic-steel polynomial
inline constexpr int YM_NICKEL = 196;          // Ym by the nickel-alloy polynomial
inline constexpr int FORMING_STRAIN = 197;     // Kf = sqrt(ec^2 + em^2)

// Stresses and their limits.
inline constexpr int S1 = 123;                 // S1, circumferential membrane stress of the tangent
inline constexpr int S1_COLLAR = 124;          // S1', circumferential membrane stress of the collar
inline constexpr int S2_END = 128;             // S2,E, of the end convolutions (form 3)
inline constexpr int S2_INTERMEDIATE = 129;    // S2,I, of the intermediate convolutions (form 3)
inline constexpr int S3 = 130;                 // S3, meridional membrane stress
inline constexpr int S4 = 131;                 // S4, meridional bending stress (forms 3, 4)
inline constexpr int S3_PLUS_S4 = 133;         // |S3| + |S4| (forms 3, 4)
inline constexpr int S3_PLUS_S4_LIMIT = 134;   // Cm S
inline constexpr int S2 = 160;                 // S2, circumferential membrane stress (forms 4, 6)
inline constexpr int RING_FORCE = 161;         // H = P Dm q, force on a reinforcing member (form 4)
inline constexpr int S2_RING = 162;            // S2', of the reinforcing member (form 4)
inline constexpr int RING_JOINT_FACTOR = 163;  // Cwr, 1.0 (forms 4, 6)
inline constexpr int TOROID_COLLAR_LENGTH = 187;  // La (job's value, else q - r) (form 6)
inline constexpr int TOROID_COLLAR_AREA = 188;    // Aa (job's value, else La tc) (form 6)
inline constexpr int TOROID_GAP = 189;            // Lg (form 6)
inline constexpr int THREE_QUARTER_RADIUS = 190;  // 0.75 r (form 6)
inline constexpr int COLLAR_DECAY_LENGTH = 191;   // (2/3) sqrt(tc Dc) (form 6)
inline constexpr int TOROID_COLLAR_STRESS = 192;  // circumferential stress of the collar (6)
inline constexpr int COLLAR_AREA = 168;           // Ac (forms 4, 6)
inline constexpr int COLLAR_AREA_COPY = 199;      // Ac again, for the pages (form 4)

// Instability.
inline constexpr int SLENDERNESS = 139;           // N q / Db (form 3)
inline constexpr int COLUMN_PARAMETER = 140;      // sqrt(4.72 q (N q) Kb / (Sy* Db A)) (form 3)
inline constexpr int PSC = 141;                   // Psc, allowable pressure, column instability
inline constexpr int PSI = 142;                   // Psi, allowable pressure, in-plane instability
inline constexpr int ALPHA = 143;                 // alpha = 1 + 2 d^2 + sqrt(1 - 2 d^2 + 4 d^4)
inline constexpr int DELTA = 144;                 // delta = S4 / (3 S2,I)
inline constexpr int EQUIVALENT_THICKNESS = 145;  // teq (forms 3, 4)
inline constexpr int MOMENT_OF_INERTIA = 146;     // I of one convolution (forms 3, 4)
inline constexpr int EQUIVALENT_DIAMETER = 147;   // Deq (forms 3, 4)

// Fatigue.
inline constexpr int STRESS_RANGE_ROOM = 148;  // St' = St x room modulus / Eb
inline constexpr int FATIGUE_B1 = 149;         // the range bound B1 (65000 psi; reinforced 82200)
inline constexpr int FATIGUE_B2 = 150;         // the endurance bound B2 (37300 psi; 47300)
inline constexpr int FORM_CYCLES = 151;        // allowable number of cycles of the evaluation
inline constexpr int S5 = 153;                 // S5, meridional membrane stress from e
inline constexpr int S6 = 154;                 // S6, meridional bending stress from e
inline constexpr int STRESS_RANGE = 155;       // St, total stress range
inline constexpr int FATIGUE_KO = 156;         // Ko
inline constexpr int FATIGUE_SO = 157;         // So
inline constexpr int REQUIRED_CYCLES = 104;    // ZDIMC of 118 (100 when not given)
inline constexpr int REQUIRED_CYCLES_COPY = 158;  // the same, for the pages

// Stiffness and results.
inline constexpr int STIFFNESS = 137;              // Kb of the evaluation (forms 3, 4, 6)
inline constexpr int STIFFNESS_UNREINFORCED = 42;  // Kb (forms 3, 6)
inline constexpr int STIFFNESS_REINFORCED = 62;    // Kb (form 4)
// The first spring rate handed back: the job's rate when given, else Kb.
inline constexpr int SPRING_RATE = 92;
inline constexpr int FORM_STIFFNESS = 93;       // Kb of the form (word 105, or 106 for form 4)
inline constexpr int ALLOWABLE_CYCLES = 94;     // allowable number of cycles of the design
inline constexpr int FINAL_CONVOLUTIONS = 95;   // N of the design
inline constexpr int FINAL_PLY_THICKNESS = 96;  // t of the design
inline constexpr int FINAL_PLY_THICKNESS_COPY = 103;     // t of the design again
inline constexpr int STIFFNESS_UNREINFORCED_COPY = 105;  // Kb (forms 3, 6)
inline constexpr int STIFFNESS_REINFORCED_COPY = 106;    // Kb (form 4)

}  // namespace hx::brec

// The German-notation bellows record (record 122), whose pages print the
// words by number; the one word a page reads for its layout is named.
namespace hx::bdnrec {
// At least 2: the life formula is printed beside the two fatigue values.
inline constexpr int LIFE_FORMULA_SWITCH = 272;
}  // namespace hx::bdnrec
