// The record of the saddles of a horizontal vessel, stored as component 47
// in three 100-word records. Words are counted through the three records as
// the named-results export and a loaded read buffer count them: record 2
// word 13 is word 113, record 3 word 5 is word 205.
//
// Zick's analysis (B_ZICCAL) builds records 1 and 2 in the write buffer and
// the saddle analysis driver (B_ZICANA) stores them; the saddle sizing
// (B_SADDLE_SIZE) loads them, adds the saddle design from record 2 word 44
// on and stores them again. Zick's stresses are in psi, its lengths in
// inches and its loads in lbf unless a name says otherwise; its allowables
// are in the job's stress unit. Every sizing word is in the job's units.
// Pairs hold the value at saddle 1 (support 47) first, saddle 2 second.
#pragma once

namespace hx::sadrec {

// --- Record 1: Zick's stresses and allowables -------------------------------
// A1, A2: distance of each saddle from its tangent line (in).
inline constexpr int DISTANCE_FIRST = 1;
// S1, the longitudinal bending stress at the saddle, and the one at
// mid-span, without the pressure stress.
inline constexpr int BEND_SADDLE_PLAIN_FIRST = 3;
inline constexpr int BEND_MID_PLAIN_FIRST = 5;
// Tangential shear in the shell for A > R/2 (0 otherwise).
inline constexpr int SHEAR_FIRST = 7;
// Tangential shear in the head (0 unless the head stiffens the shell).
inline constexpr int SHEAR_HEAD_FIRST = 9;
// Tangential shear in the shell for A <= R/2 (0 otherwise).
inline constexpr int SHEAR_SHELL_FIRST = 11;
// Circumferential stress at the saddle horn (0 with stiffening rings).
inline constexpr int HORN_FIRST = 13;
// Additional stress in the head (0 unless the head stiffens the shell).
inline constexpr int HEAD_ADDED_FIRST = 15;
// Ring compression in the shell over the saddle.
inline constexpr int RING_COMPRESSION_FIRST = 17;
// The horn coefficient K6 used.
inline constexpr int HORN_COEFFICIENT_FIRST = 19;
// Qt, the vessel and its water, rounded up to a multiple of 1000 lb.
inline constexpr int TOTAL_LOAD = 21;
// tw, the wear plate thickness (0 when none), in inches; the sizing, which
// works in the job's length unit, converts it both ways.
inline constexpr int WEAR_PLATE_THICKNESS = 22;
// The bending stresses with the longitudinal pressure stress added: at the
// saddle and at mid-span.
inline constexpr int BEND_SADDLE_FIRST = 23;
inline constexpr int BEND_MID_FIRST = 25;
// Allowables: shear 0.8 S', horn -1.25 S' (negative), ring compression
// 0.5 Sy.
inline constexpr int SHEAR_ALLOWABLE = 27;
inline constexpr int HORN_ALLOWABLE = 28;
inline constexpr int RING_COMPRESSION_ALLOWABLE = 29;
// Head stress: the added head stress plus the head pressure stress.
inline constexpr int HEAD_STRESS_FIRST = 30;
// Sb, the bending allowable, E S'.
inline constexpr int BENDING_ALLOWABLE = 32;
// R, the mean radius of the corroded shell.
inline constexpr int MEAN_RADIUS = 33;
// Q of the saddle worked last.
inline constexpr int LOAD_WORKED = 34;
// alpha = 0.95 (pi - theta/2) in radians, beta = 180 - theta/2 in degrees,
// Delta = 5 theta/12 + pi/6 in radians.
inline constexpr int ALPHA = 35;
inline constexpr int BETA_DEGREES = 36;
inline constexpr int DELTA = 37;
// sigma_p = P Rm / (2 ts), the longitudinal pressure stress.
inline constexpr int PRESSURE_STRESS = 38;
// The pressure stress of head 1 and head 2 (0 when the head does not
// stiffen the shell).
inline constexpr int HEAD_PRESSURE_STRESS_FIRST = 39;
// H1, H2, the depths of the heads (in), and their type codes.
inline constexpr int HEAD_DEPTH_FIRST = 41;
inline constexpr int HEAD_CODE_FIRST = 43;
// L, the tangent-to-tangent length (job length).
inline constexpr int TANGENT_LENGTH = 45;
// The saddle loads Q1 + Qw/2 and Q2 + Qw/2 (lbf).
inline constexpr int LOAD_FIRST = 47;
// t, the shell thickness, new (in).
inline constexpr int SHELL_THICKNESS = 49;
// The head allowable 1.25 Sb.
inline constexpr int HEAD_ALLOWABLE = 50;
// b, the saddle width along the axis that the analysis used (job length),
// the b of b + 1.56 sqrt(R ts). Apart from the words the export under
// design-code selector 2 reads (51 to 64 and 73).
inline constexpr int SADDLE_WIDTH = 80;
// The vessel not under internal pressure (empty, or at the shell side's
// external design pressure Pe): the compressive longitudinal stress at the
// saddle (bottom fibre, K1*) and at mid-span, each with -Pe Rm/(2 ts) (psi,
// negative); that pressure stress (psi); the compressive allowable of
// UG-23(b), the lesser of S' and B (job stress unit, 0 when the shell
// material has no chart), with its factors A = 0.125/(Rm/ts) and B (job
// stress unit).
inline constexpr int COMPRESSION_SADDLE_FIRST = 81;
inline constexpr int COMPRESSION_MID_FIRST = 83;
inline constexpr int EXTERNAL_PRESSURE_STRESS = 85;
inline constexpr int COMPRESSIVE_ALLOWABLE = 86;
inline constexpr int COMPRESSIVE_FACTOR_A = 87;
inline constexpr int COMPRESSIVE_FACTOR_B = 88;

// --- Record 2, words 1 to 43: Zick's geometry and the ring section -----------
// theta, the saddle contact angle (degrees).
inline constexpr int CONTACT_ANGLE = 101;
// c, the shell corrosion allowance (in).
inline constexpr int SHELL_CORROSION = 102;
// te = t' + tw, the effective thickness at the horn (in).
inline constexpr int EFFECTIVE_THICKNESS = 103;
// The wear plate width (job length; the sizing rewrites it with its W).
inline constexpr int WEAR_PLATE_WIDTH = 104;
// The design pressure (job unit).
inline constexpr int DESIGN_PRESSURE = 105;
// The shell inside diameter (in) and joint efficiency.
inline constexpr int SHELL_INSIDE_DIAMETER = 106;
inline constexpr int SHELL_JOINT_EFFICIENCY = 107;
// The inside diameter of the head worked last, as its record holds it (job
// length).
inline constexpr int HEAD_INSIDE_DIAMETER = 108;
// The thickness of head 1 and head 2 (in).
inline constexpr int HEAD_THICKNESS_FIRST = 109;
// The corrosion allowance (job length) and joint efficiency of the head
// worked last.
inline constexpr int HEAD_CORROSION = 111;
inline constexpr int HEAD_JOINT_EFFICIENCY = 112;
// Tangential shear of the ring-stiffened shell, 0.318 Q/(R t') (L - 2A -
// H)/(L + H) (0 without rings).
inline constexpr int RING_SHEAR_FIRST = 113;
// The ring stresses: sigma_i at the shell side, sigma_o at the outer edge,
// sigma_i + sigma_p, sigma_o - sigma_pr and the pressure share sigma_pr =
// we P Rm / A of the ring section.
inline constexpr int RING_INNER_STRESS_FIRST = 115;
inline constexpr int RING_OUTER_STRESS_FIRST = 117;
inline constexpr int RING_INNER_WITH_PRESSURE_FIRST = 119;
inline constexpr int RING_OUTER_LESS_PRESSURE_FIRST = 121;
inline constexpr int RING_PRESSURE_SHARE_FIRST = 123;
// The ring section: centroid distance (in), ring thickness tr and height hr
// (in), effective shell width we (in), the centroid and edge distances c1,
// c2 (job length), Zick's coefficients K7 and K8 at theta, area Ar+s and
// moment of inertia I (in units).
inline constexpr int RING_CENTROID = 125;
inline constexpr int RING_THICKNESS = 126;
inline constexpr int RING_HEIGHT = 127;
inline constexpr int RING_STRIP_WIDTH = 128;
inline constexpr int RING_CENTROID_TO_SHELL = 129;
inline constexpr int RING_CENTROID_TO_RIM = 130;
inline constexpr int RING_K7 = 131;
inline constexpr int RING_K8 = 132;
inline constexpr int RING_AREA = 133;
inline constexpr int RING_INERTIA = 134;
// Allowables of the ring stresses: 1.5 Sb of sigma_i + sigma_p, 0.9 Sy,min
// of sigma_o - sigma_pr, Sr,min (the lesser of S'' and the ring allowable)
// of sigma_i, 0.5 Sy,min of sigma_o; and the ring material.
inline constexpr int RING_INNER_WITH_PRESSURE_ALLOWABLE = 135;
inline constexpr int RING_MATERIAL = 136;
inline constexpr int RING_OUTER_LESS_PRESSURE_ALLOWABLE = 137;
// Rm, the mean radius of the pressure and ring terms (in).
inline constexpr int RING_MEAN_RADIUS = 138;
// Sy of the shell and of the ring, and Sy,min the lesser of the two.
inline constexpr int SHELL_YIELD = 139;
inline constexpr int RING_YIELD = 140;
inline constexpr int YIELD_MIN = 141;
inline constexpr int RING_INNER_ALLOWABLE = 142;
inline constexpr int RING_OUTER_ALLOWABLE = 143;

// --- Record 2, words 44 to 100: the saddle sizing ---------------------------
// The table friction coefficient of the bearing surface, half the full
// weight, the friction force Ff = mu Qm, the longitudinal force Fl, the
// design horizontal force Fh, the largest saddle load Qm.
inline constexpr int FRICTION_TABLE = 144;
inline constexpr int HALF_FULL_WEIGHT = 145;
inline constexpr int FRICTION_FORCE = 146;
inline constexpr int LONGITUDINAL_FORCE = 147;
inline constexpr int HORIZONTAL_FORCE = 148;
inline constexpr int SADDLE_LOAD = 149;
// B, the base plate width; h, the axis height; h - Ro; n, the number of
// ribs; tg, the rib thickness (also words 156 and 157); tb, the base plate
// thickness; the web length B - 2 tg; Lb, the base plate depth; bw, the
// web width settled on.
inline constexpr int BASE_WIDTH = 150;
inline constexpr int AXIS_HEIGHT = 151;
inline constexpr int BASE_TO_SHELL = 152;
inline constexpr int RIB_COUNT = 153;
inline constexpr int RIB_THICKNESS = 154;
inline constexpr int BASE_THICKNESS = 155;
inline constexpr int RIB_THICKNESS_2 = 156;
inline constexpr int RIB_THICKNESS_3 = 157;
inline constexpr int WEB_LENGTH = 158;
inline constexpr int BASE_DEPTH = 159;
inline constexpr int WEB_WIDTH = 160;
// The base plate by the strip method: rib length S, loaded length S + B -
// 2 tg, load per length q1, 3 tg + tb, overhang l1, bearing pressure pb,
// strip moment, strip stress sigma_1; by the beam method: B Lb, Qm/(B Lb),
// Qm Lb/8, B tb^2/6, beam stress sigma_2.
inline constexpr int RIB_LENGTH = 161;
inline constexpr int LOADED_LENGTH = 162;
inline constexpr int LINE_LOAD = 163;
inline constexpr int RIBS_AND_BASE = 164;
inline constexpr int OVERHANG = 165;
inline constexpr int BEARING_PRESSURE = 166;
inline constexpr int STRIP_MOMENT = 167;
inline constexpr int STRIP_STRESS = 168;
inline constexpr int BASE_AREA = 169;
inline constexpr int BASE_BEARING = 170;
inline constexpr int BEAM_MOMENT = 171;
inline constexpr int BASE_MODULUS = 172;
inline constexpr int BEAM_STRESS = 173;
// The wear plate: required thickness (W - bw)^2/(2.43 Ro) and the thickness.
inline constexpr int WEAR_THICKNESS_REQUIRED = 174;
inline constexpr int WEAR_THICKNESS = 175;
// The splitting force Fs = K Qm on the saddle section: K; Fs; the areas of
// the shell strip, wear plate, web and base plate; the areas without the
// shell, of all four; sigma_s = Fs / (areas without the shell); centroid
// ybar from the base plate's underside; I; c = h - Ro - ybar; Fs c; the
// bending stress sigma_b = ybar Fs c / I.
inline constexpr int SPLITTING_K = 176;
inline constexpr int SPLITTING_FORCE = 177;
inline constexpr int AREA_SHELL = 178;
inline constexpr int AREA_WEAR_PLATE = 179;
inline constexpr int AREA_WEB = 180;
inline constexpr int AREA_BASE = 181;
inline constexpr int AREA_SADDLE = 182;
inline constexpr int AREA_ALL = 183;
inline constexpr int SPLITTING_STRESS = 184;
inline constexpr int SECTION_CENTROID = 185;
inline constexpr int SECTION_INERTIA = 186;
inline constexpr int SECTION_FIBRE = 187;
inline constexpr int SECTION_MOMENT = 188;
inline constexpr int SECTION_BENDING = 189;
// The largest of the strip, beam and section bending stresses.
inline constexpr int LARGEST_BENDING = 190;
// The web width needed against Fh and the one used; the wear plate width
// needed, bw + 1.56 sqrt(Rm ts) rounded up, and the one used, W.
inline constexpr int WEB_WIDTH_REQUIRED = 191;
inline constexpr int WEB_WIDTH_USED = 192;
inline constexpr int WEAR_WIDTH_NEEDED = 193;
inline constexpr int WEAR_WIDTH_USED = 194;
// Sy of the saddle material, 0.6 Sy, 2/3 Sy.
inline constexpr int SADDLE_YIELD = 195;
inline constexpr int SADDLE_SHEAR_ALLOWABLE = 196;
inline constexpr int SADDLE_BENDING_ALLOWABLE = 197;
// ts, the corroded shell thickness; theta and beta in radians.
inline constexpr int CORRODED_SHELL = 198;
inline constexpr int THETA_RADIANS = 199;
inline constexpr int BETA_RADIANS = 200;

// --- Record 3: anchor bolts and the ribs as columns -------------------------
// ybar again; nb, the bolts per saddle; the uplift per bolt; mu; the shear
// per bolt Fh/nb; the larger seismic force; the half transverse wind force;
// Mt = Ft h; e = Mt/Qm; Ft; B/6; the larger wind or seismic support load.
inline constexpr int CENTROID_COPY = 201;
inline constexpr int BOLT_COUNT = 202;
inline constexpr int BOLT_UPLIFT = 203;
inline constexpr int FRICTION = 204;
inline constexpr int BOLT_SHEAR = 205;
inline constexpr int SEISMIC_FORCE = 206;
inline constexpr int TRANSVERSE_WIND = 208;
inline constexpr int TRANSVERSE_MOMENT = 210;
inline constexpr int ECCENTRICITY = 211;
inline constexpr int TRANSVERSE_FORCE = 212;
inline constexpr int KERN = 213;
inline constexpr int SUPPORT_LOAD = 214;
// The web (inner rib) as a column: rib depth Lr; rib spacing s; s Lr; its
// load; area; fa; I = tg' Lr^3/12; r; height hi; the effective length
// factor 2; K l/r; the load share Fh/(2B); moment; Lr/2; fb; Fa (AISC);
// 2/3 Sy; the interaction fa/Fa + fb/(2/3 Sy).
inline constexpr int RIB_DEPTH = 215;
inline constexpr int RIB_SPACING = 216;
inline constexpr int INNER_LOADED_AREA = 217;
inline constexpr int INNER_LOAD = 218;
inline constexpr int INNER_AREA = 219;
inline constexpr int INNER_AXIAL_STRESS = 220;
inline constexpr int RIB_INERTIA = 221;
inline constexpr int RIB_GYRATION = 222;
inline constexpr int INNER_HEIGHT = 223;
inline constexpr int LENGTH_FACTOR = 224;
inline constexpr int INNER_SLENDERNESS = 225;
inline constexpr int LOAD_SHARE = 226;
inline constexpr int INNER_MOMENT = 227;
inline constexpr int INNER_FIBRE = 228;
inline constexpr int INNER_BENDING = 229;
inline constexpr int INNER_COMPRESSION_ALLOWABLE = 230;
inline constexpr int RIB_BENDING_ALLOWABLE = 231;
inline constexpr int INNER_INTERACTION = 232;
// The outer ribs as columns: s Lr/2, load, area, fa, height ho, K l/r,
// moment, Lr/2, fb, Fa, the interaction.
inline constexpr int OUTER_LOADED_AREA = 233;
inline constexpr int OUTER_LOAD = 234;
inline constexpr int OUTER_AREA = 235;
inline constexpr int OUTER_AXIAL_STRESS = 236;
inline constexpr int OUTER_HEIGHT = 237;
inline constexpr int OUTER_SLENDERNESS = 238;
inline constexpr int OUTER_MOMENT = 239;
inline constexpr int OUTER_FIBRE = 240;
inline constexpr int OUTER_BENDING = 241;
inline constexpr int OUTER_COMPRESSION_ALLOWABLE = 242;
inline constexpr int OUTER_INTERACTION = 243;
// Ro; the anchor bolt material, diameter, allowable, shear capacity per
// bolt; the bearing surface index; the bolt tension and its capacity; the
// bundle pull force Pb; the given rib thickness tg'; the corroded inside
// radius of the shell (ZDIMH + 2 c)/2; the half operating weight; the bolt
// area, yield and shear factor 0.4; the bolt shear allowable.
inline constexpr int OUTSIDE_RADIUS = 244;
inline constexpr int BOLT_MATERIAL = 245;
inline constexpr int BOLT_DIAMETER = 246;
inline constexpr int BOLT_ALLOWABLE = 247;
inline constexpr int BOLT_SHEAR_CAPACITY = 248;
inline constexpr int BEARING_SURFACE = 249;
inline constexpr int BOLT_TENSION = 250;
inline constexpr int BOLT_TENSION_CAPACITY = 251;
inline constexpr int BUNDLE_PULL = 252;
inline constexpr int RIB_THICKNESS_GIVEN = 253;
inline constexpr int INSIDE_RADIUS = 254;
inline constexpr int HALF_OPERATING_WEIGHT = 255;
inline constexpr int BOLT_AREA = 256;
inline constexpr int BOLT_YIELD = 257;
inline constexpr int BOLT_SHEAR_FACTOR = 258;
inline constexpr int BOLT_SHEAR_ALLOWABLE = 259;

// --- The words the export under design-code selector 2 reads ---------------
// B_EXPORT_SUPPORTS_CO reads its nine stress lines, their allowables and the
// wear plate thickness from these words, the layout of a saddle analysis
// under that selector's rules. No routine of this system writes that
// layout: in a run the words hold what record 1 holds there (head codes,
// L, Zick's alpha and beta, ...) or nothing. Named apart so that no reader
// of Zick's words meets them by accident.
inline constexpr int CO_ALLOWABLE = 35;
inline constexpr int CO_SHEAR_ALLOWABLE = 36;
inline constexpr int CO_HORN_S7_ALLOWABLE = 37;
inline constexpr int CO_HEAD_SHEAR_ALLOWABLE = 39;
inline constexpr int CO_HEAD_ALLOWABLE = 40;
inline constexpr int CO_BEND_MID_FIRST = 43;
inline constexpr int CO_BEND_SADDLE_FIRST = 45;
inline constexpr int CO_HEAD_STRESS_FIRST = 49;
inline constexpr int CO_HORN_FIRST = 51;
inline constexpr int CO_HORN_S7_FIRST = 53;
inline constexpr int CO_RING_COMPRESSION_FIRST = 55;
inline constexpr int CO_SHEAR_SHELL_FIRST = 57;
inline constexpr int CO_SHEAR_FIRST = 59;
inline constexpr int CO_SHEAR_HEAD_FIRST = 63;
inline constexpr int CO_WEAR_PLATE_THICKNESS = 73;

// The record (1 to 3) and the word within it (1 to 100) of a word counted
// through the records.
constexpr int record_of(int word) {
    return (word - 1) / 100 + 1;
}
constexpr int word_in_record(int word) {
    return (word - 1) % 100 + 1;
}

}  // namespace hx::sadrec
