// Heads and covers under internal pressure: the head component driver
// (B_HEAD_COMPONENT), the heads and covers calculation (B_BCOVX), the shape
// formulas of ASME VIII-1 UG-32, UG-34, Appendix 1-4 and 1-6 with the
// Division 2 forms (B_SEMITK), the forming allowance, and the stability
// checks of thin torispherical heads (Appendix 1-4(f); Division 2, 4.3.6).
//
// Shape types (ZTYP of a head or cover, and of MAWPCO and B_SEMITK):
// 2 ellipsoidal, 3 torispherical, 4 flat, 5 bolted dished cover, 6 conical,
// 7 hemispherical; -3 in B_SEMITK rates a torispherical head.
#pragma once

#include <cstdint>
#include <span>

#include "data/record_word_ref.h"

namespace hx {

// Message numbers of the head calculations that the system's list does not
// name: a pressure beyond the range of a shape formula (Error, values P and
// the largest pressure the formula takes), and a search that reached its
// bound (Limit, values the last trial and the bound).
inline constexpr int64_t kMsgPressureBeyondFormula = 978;
inline constexpr int64_t kMsgSearchBound = 981;

// Record 3 word 12 of a formed head (200 + 12 in the component's record
// words): the corroded inside crown radius L' of its crown, L + c of a
// torispherical head and K1 x Di (Di corroded) of an ellipsoidal one, as
// UG-37(a) takes the crown of an ellipsoidal head for a sphere. The
// thin-head check reads it, and so does the WRC 107 sphere of a nozzle in
// the crown. 0 for the other shapes.
inline constexpr int kHeadCrownRadiusWord = 212;

// --- shape formulas ------------------------------------------------------------

// The 24 arguments of B_SEMITK, by name. Lengths, stresses and pressures in
// the job's units; the inside diameter is passed corroded.
struct SemitkArgs {
    float p = 0;               // 1 pressure P; type -3: the thickness to rate
    float od = 0;              // 2 outside diameter (> 0: outside formulas); type 4 writes d
    float d = 0;               // 3 inside diameter
    float s = 0;               // 4 allowable stress S
    float e = 0;               // 5 joint efficiency E
    float c = 0;               // 6 corrosion allowance
    float shape = 0;           // 7 D/2h (2), M (3, -3), C (4), half-apex angle (6)
    float k_factor = 0;        // 8 K of an ellipsoidal head (in/out)
    float type = 0;            // 9 shape type
    float added = 0;           // 10 added allowance
    float trace11 = 0;         // 11 traced only (allowable of the attached cylinder)
    float crown = 0;           // 12 inside crown radius L (3, -3, 5)
    float outside_crown = 0;   // 13 outside crown radius Lo (3, -3)
    float trace14 = 0;         // 14 traced only
    float t = 0;               // 15 result: required thickness (-3: allowable pressure)
    float trace16_20[5] = {};  // 16..20 traced only
    float forming = 0;         // 21 result: forming allowance (types 2, 3, 5, 7)
    float extra = 0;           // 22 extra allowance x
    float p2 = 0;              // 23 second pressure
    float t2 = 0;              // 24 result: thickness for the second pressure
};

// Required thickness of a head of the given shape (Division 1: UG-32(d),
// (e), (f), (g), UG-34, Appendix 1-4(c), (d), 1-6; Division 2 for cones and
// hemispheres under input item 1109 = 2). Each Division 1 result includes
// the allowances c + added + extra. A sphere above 0.665 S E takes the
// thickness of Appendix 1-3 with message 3901 (Error, P and 0.665 S E).
// A pressure that no wall of the shape carries gives kNoWallThickness
// (no_wall.h) without allowances: a sphere at P >= 2 S E (message 3901, P and
// 2 S E), an ellipsoidal or torispherical head at P >= 10 S E, any formula
// whose denominator is not above 0 (message 978, Error, for these). A rating
// (type -3) that rates nothing gives 0. A type outside the list leaves the
// results unchanged.
void B_SEMITK(SemitkArgs& a);

// The forming (thinning) allowance of a formed head of thickness t, for the
// current component (run-control cell 10): run-control cells 172 and 173, and
// for the covers 5 to 7 the thinning percent (items 1780..1782) or the
// allowance given (items 273, 323, 373); kept in array 24 cell K for K = 5..7.
void B_FORMING_ALLOW(float t, float& f);

// One table of B_TEMP_FACTOR: points X ascending with their Y.
struct FactorTable {
    std::span<const float> x;
    std::span<const float> y;
};
// The factor K1 of UG-33.1 and the knuckle ratio r/D of an ellipsoidal head,
// by D/2h from 1.0 to 3.0.
const FactorTable& k1_factor_table();
const FactorTable& knuckle_ratio_table();

// Y at x, linear between the points; outside the table the fixed values of
// the selector (below: 0.908 / 0.55 / 0 for selectors 1 / 2 / other; above:
// 0.625 / 0.08 / 1 / 0 for selectors 1 / 2 / 3 / other); x below -20 is
// taken as -20. The selector is reset to 0.
float B_TEMP_FACTOR(const FactorTable& table, float x, int64_t& selector);

// Appendix 1-4(f): thin torispherical heads (t/L < 0.002). Returns in
// `required` the thickness with allowances (c + forming + t) and in
// `rounded` that value rounded up to the thickness step, both 0 when the
// starting thickness passes. Writes record 3 words 13 to 35 of the write
// buffer. A given thickness that fails: message 706 (Warning). The search
// has a bound: message 981 (Limit) when it is reached.
void B_TORI_SMALL_TL(float t, float crown, float knuckle, float d, float material,
                     float temperature, float p, float c, float forming, float given,
                     float& required, float& rounded);

// Message numbers of the Division 2 rules of torispherical and ellipsoidal
// heads (VIII-2 4.3.6, 4.3.7) that hold only within their limits: an Error
// for each limit the head passes, with the head's value as value 1 and the
// limit as value 2; a head outside a limit is not rated by the rule.
inline constexpr int64_t kMsgDiv2HeadCrownRatio = 3931;    // L/D outside 0.7 .. 1.0
inline constexpr int64_t kMsgDiv2HeadKnuckleRatio = 3932;  // r/D below 0.06
inline constexpr int64_t kMsgDiv2HeadSlenderness = 3933;   // L/t outside 20 .. 2000
inline constexpr int64_t kMsgDiv2HeadEllipseRatio = 3934;  // k = D/2h outside 1.7 .. 2.2

// VIII-2 4.3.6 at one thickness: the angles beta and phi, Re, C1 and C2,
// Peth, Py, G, the polynomial of Pck, Pck, Pak = Pck/1.5, the crown's Pac =
// 2 S E / (L/t + 0.5) and Pa = min(Pak, Pac). D inside diameter, L crown and
// r knuckle radius, t thickness, S allowable stress, E joint efficiency, Sy
// yield strength, Ey modulus, all in one unit system.
struct Div2ToriRating {
    float beta = 0, phi = 0, re = 0, c1 = 0, c2 = 0, peth = 0, py = 0, g = 0, poly = 0, pck = 0,
          pak = 0, pac = 0, pa = 0;
};
Div2ToriRating div2_tori_rating(float d, float crown, float knuckle, float t, float s, float e,
                                float sy, float ey);

// The allowable stress S, yield strength Sy and modulus Ey at the design
// temperature of head k (5 to 7, or the kettle reducer 126) from its
// main-part material data, which the 4.3.6 check reads; false when one of
// them is missing (all three 0 for another component).
bool div2_head_material(int64_t k, float& s, float& sy, float& ey);

// The required thickness of head k by VIII-2 4.3.6 (4.3.7 through its
// equivalent torispherical head) without rounding: the thickness at which
// Pa = min(Pak, Pac) reaches the calculation pressure of the write buffer
// (record 1 word 45), found between 0 and `enough`, a thickness at which Pa
// holds (the stepped search's). `enough` when the head's material data are
// missing.
float div2_tori_required(int64_t k, float d, float crown, float knuckle, float e, float enough);

// The limits of VIII-2 4.3.6 (0.7 <= L/D <= 1.0, r/D >= 0.06, 20 <= L/t <=
// 2000; L/t only when t is above 0) and, for an ellipsoidal head (type 2), of
// 4.3.7 (1.7 <= k <= 2.2, k its ratio D/2h): emits the Error of every limit
// passed and returns the first (message 0 when the head is within them).
struct Div2HeadLimit {
    int64_t message = 0;
    float value = 0, limit = 0;
};
Div2HeadLimit div2_head_limit(float type, float ratio, float d, float crown, float knuckle,
                              float t);

// Record 3 word of a head that holds the number of the first limit message
// that kept the Division 2 rule from rating it (0: rated by the rule).
inline constexpr int kDiv2HeadLimitWord = 92;

// What the Division 2 rating of a head reads from B_BCOVX: the component,
// its shape type and shape value (ellipsoidal D/2h, cone half-apex angle),
// the inside diameter and the crown and knuckle radii of the check, all
// corroded; the allowances (corrosion c, extra x, forming f, outside u),
// the minimum thickness and the thickness step; whether the head keeps its
// thickness (given, or a minimum handed in); the allowable stresses at the
// design and at the ambient temperature, the joint efficiency, the material
// and the ambient temperature.
struct Div2HeadInput {
    int64_t k = 0;
    float type = 0, ratio = 0;
    float di = 0, crown = 0, knuckle = 0;
    float c = 0, x = 0, f = 0, u = 0, tm = 0, step = 0;
    bool keep = false;
    float s = 0, sa = 0, e = 0, material = 0, t_amb = 0;
};
// The MAWP by the Division 2 rule, hot and corroded and new and cold;
// `rated` when a rule rated the head, `outside_rule` when the head is
// outside the limits of its rule (not rated).
struct Div2HeadMawp {
    bool rated = false, outside_rule = false;
    float hot = 0, cold = 0;
};
// Division 2 (input item 1109 = 2) after the design of B_BCOVX: a
// torispherical or ellipsoidal cover (components 5 to 7, 126) is checked
// against the limits of VIII-2 4.3.6 / 4.3.7 (Errors 3931 to 3934, then not
// rated: record 3 words 60 to 66 hold its ratios, word 92 the first limit
// message); within them its required net thickness is searched from one
// step up (record 3 word 14), a designed head takes it (record 1 word 4,
// at least tm and the code minimum of word 40) and the head is checked as built (record 3 words 60
// to 84); its MAWP is the check's Pa, new and cold the same rule on the
// new dimensions at the ambient allowable, yield and modulus. A cone (4.3.4)
// and a hemispherical head (4.3.5) of any component are rated by
// mawp_div2 as built. Other heads are not rated here.
Div2HeadMawp div2_head_rating(const Div2HeadInput& in, WordSpan record1);

// Division 2, 4.3.6: torispherical heads of components 5 to 7 and 126.
// flag 1 evaluates thickness t once; flag 0 searches from t + one step.
// Writes record 2 word 30 and record 3 words 60 to 84. Pa below P at the
// end: message 901 (Warning). The search has a bound (message 981).
void B_DIV2_TORI_CHECK(int64_t k, float type, float d, float crown, float knuckle, float& t,
                       float e, int64_t flag);

// The head material's modulus / divisor and yield strength (components 5 to
// 7; the tubes 38 give only the ratio). No caller in the system.
void B_HEAD_RATIO(int64_t k, float& ratio, float& yield, float divisor);

// --- heads and covers ------------------------------------------------------------

// The 25 arguments of B_BCOVX, by name (argument numbers in brackets).
struct BcovxArgs {
    int64_t k = 0;            // [1] component number
    float user_stress = 0;    // [2] user allowable stress; 0 from the material
    float p = 0;              // [3] design pressure
    float t_design = 0;       // [4] design temperature
    float radiography = 0;    // [5] in/out: 1 none, 2 spot, 3 full; 0 not given
    float corrosion = 0;      // [6] corrosion allowance; -1 default by material
    float user_e = 0;         // [7] in/out: joint efficiency; 0 computed
    float material = 0;       // [8] in/out: material code
    float given_t = 0;        // [9] given thickness; 0 designs it
    float inside_d = 0;       // [10] inside diameter; 0 the outside governs
    float outside_d = 0;      // [11] outside diameter
    float type = 0;           // [12] shape type
    float crown_pct = 0;      // [13] user crown radius, percent of the diameter
    float knuckle_pct = 0;    // [14] user knuckle radius, percent of the diameter
    float shape = 0;          // [15] D/2h, half-apex angle or factor C
    float wall_class = 0;     // [16] minimum-wall class 1..3, 4 none
    float ambient = 0;        // [17] ambient temperature; 0 room temperature
    float limit_t = 0;        // [19] limit thickness (no effect)
    float min_t = 0;          // [20] minimum thickness; 0: 1.1 (c + U)
    float code = 0;           // [21] out: the code option
    float category = 0;       // [22] inspection category (European rules)
    float construction = 0;   // [23] construction flag F
    float outside_allow = 0;  // [24] outside allowance U
};

// Designs or rates one head or cover under internal pressure and fills
// record 1 (`record1`, 100 words; records 2 and 3 always go to the second
// and third write buffers). Returns without a record word when no
// allowable stress is found.
void B_BCOVX(BcovxArgs& a, WordSpan record1);

// The depth of a pipe cap of ASME B16.9 (E for walls up to 0.5 in, E1
// above) for outside diameter od, wall t and length factor l1: the first
// nominal size N with int(od) - int(N l1) < 2; `depth` when none matches.
float head_depth_of_cap(float od, float t, float l1, float depth);

// The head component driver: designs head or cover K on side s (0 shell,
// 1 tube side) under internal and external pressure and stores its five
// records through DSKIO.
void B_HEAD_COMPONENT(int64_t k, int64_t s);

}  // namespace hx
