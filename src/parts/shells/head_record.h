// Words of the first record of a head or cover component, as the head and
// cover calculation stores them and the opening reinforcement reads them of
// a nozzle's host. Only the words named here are reached by name so far.
//
// The opening-reinforcement routines read these words of every host; a
// cylinder's record does not keep them (its calculation clears them, and a
// high-pressure closure's channel cylinder keeps its ring groove in words 19
// and 20), which is harmless because each reader uses them for a head of
// the matching shape only.
#pragma once

namespace hx::head {

// The factor K of an ellipsoidal head (UG-32(d), Appendix 1-4(c)).
inline constexpr int ELLIPSOIDAL_K = 17;
// The inside crown radius L of a torispherical head or dished cover, new
// (the corroded radius adds the corrosion allowance).
inline constexpr int CROWN_RADIUS = 18;
// The inside knuckle radius r of a torispherical head, new.
inline constexpr int KNUCKLE_RADIUS = 19;
// The factor M of a torispherical head (Appendix 1-4(d)).
inline constexpr int TORISPHERICAL_M = 20;
// The corroded inside crown and knuckle radii of a torispherical head (the
// new radii plus the corrosion allowance); other head types leave them
// unwritten.
inline constexpr int CORRODED_CROWN_RADIUS = 34;
inline constexpr int CORRODED_KNUCKLE_RADIUS = 35;

// The joint factor the head's thickness formula took (1 for a formed head
// by the head calculation; the dish-only cover of a floating head keeps the
// factor e of its Appendix 1-6 formula here).
inline constexpr int JOINT_FACTOR = 8;
// The thickness used less the allowances (undertolerance, cladding term of
// a clad torispherical head, corrosion), which a cover's pages print.
inline constexpr int NET_THICKNESS = 10;
// The material code of the head.
inline constexpr int MATERIAL = 14;
// The thickness of the equivalent sphere (UG-32); the dish-only cover keeps
// its thickness used here.
inline constexpr int SPHERE_THICKNESS = 16;
// The shape ratio of the head: D/2h of an ellipsoidal head, the shape
// argument of a torispherical one; the half-apex angle alpha (deg) of a
// cone, which its internal-pressure page prints; the factor C of Fig. UG-34
// of a flat cover.
inline constexpr int SHAPE_RATIO = 21;
// The crown radius the dish-only cover's formula t = 5 P L / (6 S e) took
// (L plus the allowance on the concave side), which its page prints.
inline constexpr int FORMULA_CROWN_RADIUS = 22;
// The required thickness under internal pressure with the forming
// allowance, allowances otherwise as in word 3 (the thickness the head's
// page compares with the thickness used).
inline constexpr int REQUIRED_WITH_FORMING = 24;
// The forming (thinning) allowance f of the required thickness: what
// B_FORMING_ALLOW gives for the thickness the head's formula asked (the same
// word as cyl::FORMING_ALLOWANCE, which a cylinder leaves not given). The
// net required thickness (word 44), the available host thickness of an
// opening, the MDMT ratio and the external-pressure page take this one.
inline constexpr int FORMING_ALLOWANCE = 49;
// The forming allowance of the thickness used (B_FORMING_ALLOW of word 4),
// which the head driver writes before the external-pressure check of an
// ellipsoidal, torispherical or hemispherical head; the check (UG-33 and
// the Division 2 buckling rule) deducts it from the thickness as its extra
// allowance. Not written without external pressure, nor for a cylinder or a
// cone. A cover of a floating head keeps its forming allowance here and in
// word 36 (FORMING_ALLOWANCE_COPY).
inline constexpr int EXTERNAL_FORMING_ALLOWANCE = 68;
inline constexpr int FORMING_ALLOWANCE_COPY = 36;
// The code minimum thickness of UG-16(b) with the allowances.
inline constexpr int CODE_MINIMUM_THICKNESS = 40;
// The required thickness of the thin-head check of Appendix 1-4(f) with the
// allowances, where the check raised it (0 otherwise; word 3 takes the
// larger).
inline constexpr int THIN_HEAD_REQUIRED = 27;
// Record 1 word 29, which the head calculation clears (0).
inline constexpr int CLEARED_WORD = 29;
// The material library's results 2 to 5 of the allowable-stress fetch
// (words 30 to 33).
inline constexpr int STRESS_RESULT_FIRST = 30;
// A flat cover under code option 2: the allowable stress of the cylinder it
// is attached to.
inline constexpr int CYLINDER_ALLOWABLE = 37;
// The allowable stress at the ambient temperature.
inline constexpr int AMBIENT_ALLOWABLE_STRESS = 41;
// The outside crown radius of a torispherical head, L + t.
inline constexpr int OUTSIDE_CROWN_RADIUS = 42;
// The design pressure and the design temperature of the head.
inline constexpr int DESIGN_PRESSURE = 45;
inline constexpr int DESIGN_TEMPERATURE = 46;

// Word 14 of the third record: the required thickness without allowances
// that the head's page prints as "Required t, no allowance" (UG-32, tr less
// u, cao, c and x); in a Division 2 job, for a formed head rated by VIII-2
// 4.3.6 or 4.3.7, that rule's requirement, not rounded to the thickness
// step. As word n of the records read together,
// it is word REQUIRED_NET_THICKNESS.
inline constexpr int REQUIRED_NET_RECORD = 3;
inline constexpr int REQUIRED_NET_WORD = 14;
inline constexpr int REQUIRED_NET_THICKNESS = 100 * (REQUIRED_NET_RECORD - 1) + REQUIRED_NET_WORD;
static_assert(REQUIRED_NET_THICKNESS == 214);
// Word 92 of the third record (kDiv2HeadLimitWord of heads.h): in a
// Division 2 job, the number of the first limit message that kept VIII-2
// 4.3.6 / 4.3.7 from rating a formed head (0: rated by the rule), as word n
// of the records read together.
inline constexpr int DIV2_LIMIT_MESSAGE = 292;

// Further words of the third record, as words n of the records read
// together (word w of record 3 is word 200 + w).
// The nominal thickness the checks take, less every allowance (the given
// thickness, or the thickness used, less u, cao, c, x and the forming
// allowance f), and its ratio t/L to the crown radius of the check (the
// thin-head test of Appendix 1-4(f) takes t/L below 0.002).
inline constexpr int NET_CHECK_THICKNESS = 236;
inline constexpr int THICKNESS_TO_CROWN = 219;
// The code minimum thickness of UG-16(b) with the allowances again (a copy
// of word CODE_MINIMUM_THICKNESS of the first record).
inline constexpr int CODE_MINIMUM_COPY = 237;
// Appendix 1-4(f), the knuckle of a thin head: r (213), the thickness t
// the check ended at (250: the thickness checked, raised while it fails;
// record 3 word 50, which no other routine of a head's record takes), D (215), the design pressure P (216), the
// yield strength Sy (217), the modulus Ey (218), r/D (220), C1 (221), C2
// (222), Se = C1 Ey t / r (223), a = D/2 - r (224), b = L - r (225),
// c = a / cos(beta - phi) or a (226), beta (227) and phi (228) in radians,
// Re = c + r (229), the required thickness with allowances (230), Pe (231),
// Py (232), Pe/Py (233), Pck (234) and Pa = Pck / 1.5 (235).
inline constexpr int THIN_KNUCKLE_RADIUS = 213;
inline constexpr int THIN_THICKNESS = 250;
// The ratio t/L of the thin-head check itself, the thickness it ended at
// (word 250) over the crown radius L' (word 212): record 3 word 51, which
// its page prints beside t and L. Word 219 keeps the head's own t/L, the
// net check thickness over L', which the code minimum step renews after
// the check and the head's page prints.
inline constexpr int THIN_THICKNESS_TO_CROWN = 251;
inline constexpr int THIN_DIAMETER = 215;
inline constexpr int THIN_PRESSURE = 216;
inline constexpr int THIN_YIELD = 217;
inline constexpr int THIN_MODULUS = 218;
inline constexpr int THIN_KNUCKLE_RATIO = 220;
inline constexpr int THIN_C1 = 221;
inline constexpr int THIN_C2 = 222;
inline constexpr int THIN_SE = 223;
inline constexpr int THIN_A = 224;
inline constexpr int THIN_B = 225;
inline constexpr int THIN_C = 226;
inline constexpr int THIN_BETA = 227;
inline constexpr int THIN_PHI = 228;
inline constexpr int THIN_RE = 229;
inline constexpr int THIN_REQUIRED = 230;
inline constexpr int THIN_PE = 231;
inline constexpr int THIN_PY = 232;
inline constexpr int THIN_PE_OVER_PY = 233;
inline constexpr int THIN_PCK = 234;
inline constexpr int THIN_PA = 235;
// VIII-2 4.3.6, the knuckle check of a Division 2 formed head, corroded: D
// (260), L (261), r (262), t (263), L/D (264), r/D (265), L/t (266), beta
// (268) and phi (269) in radians, Re (270), C1 (271), C2 (272), the yield
// strength Sy (273), Peth (274), Py (275), G (276), Pck (279), Pak (280),
// Pac (281), Pa (282) and the modulus Ey (284).
inline constexpr int DIV2_DIAMETER = 260;
inline constexpr int DIV2_KNUCKLE_RADIUS = 262;
inline constexpr int DIV2_L_OVER_D = 264;
inline constexpr int DIV2_R_OVER_D = 265;
inline constexpr int DIV2_L_OVER_T = 266;
inline constexpr int DIV2_BETA = 268;
inline constexpr int DIV2_PHI = 269;
inline constexpr int DIV2_RE = 270;
inline constexpr int DIV2_C1 = 271;
inline constexpr int DIV2_C2 = 272;
inline constexpr int DIV2_YIELD = 273;
inline constexpr int DIV2_PETH = 274;
inline constexpr int DIV2_PY = 275;
inline constexpr int DIV2_G = 276;
inline constexpr int DIV2_PCK = 279;
inline constexpr int DIV2_PAK = 280;
inline constexpr int DIV2_PAC = 281;
inline constexpr int DIV2_PA = 282;
inline constexpr int DIV2_MODULUS = 284;
// The rest of the 4.3.6 words: L (261), t (263), (0.5 D - r) / (L - r)
// (267), 0.6 Peth (277), the fitted polynomial of Pck for G above 1 (278),
// the joint efficiency E (283), and the design pressure P again in record 2
// word 30 (130).
inline constexpr int DIV2_CROWN_RADIUS = 261;
inline constexpr int DIV2_THICKNESS = 263;
inline constexpr int DIV2_BETA_COSINE = 267;
inline constexpr int DIV2_SIX_TENTHS_PETH = 277;
inline constexpr int DIV2_PCK_POLYNOMIAL = 278;
inline constexpr int DIV2_EFFICIENCY = 283;
inline constexpr int DIV2_PRESSURE = 130;

// Record 1 word 28 of a formed head (not under selector 2): the corroded
// inside depth of an ellipsoidal head's dish (c - sf - t + its depth d), or
// the corroded crown radius L + c of a torispherical head.
inline constexpr int CORRODED_DISH_TERM = 28;
// Record 2 word 21, as word n of the records read together: the depth d of
// a formed head (straight flange, thickness and dish) or the axial length
// of a cone, rounded up to the thickness step; 0 for a flat cover.
inline constexpr int DEPTH = 121;

// The flat cover's attachment data that its holder's driver leaves before
// the cover is designed and the head calculation keeps (record 2, words 22
// to 24, as words n of the records read together): m = tr / ts of the
// holding cylinder for the factor C of UG-34 (122), the attachment sketch
// (123) and the factor the driver took for C (124: 1 for the shell cover;
// the end's factor f for a channel or bonnet cover).
inline constexpr int FLAT_COVER_M = 122;
inline constexpr int FLAT_COVER_SKETCH = 123;
inline constexpr int FLAT_COVER_FACTOR = 124;
// A conical cover or the kettle reducer under Division 1 selector 2: words
// 121 to 220 take the junction's work block (its word n in word
// JUNCTION_WORK_FIRST - 1 + n).
inline constexpr int JUNCTION_WORK_FIRST = 121;

}  // namespace hx::head
