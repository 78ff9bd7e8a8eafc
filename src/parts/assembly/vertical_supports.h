// Vertical supports: lugs, legs, skirt and ring.
#pragma once

namespace hx {

// support_value (in): the value shared with the wind and seismic loads;
// support_result (out): the value this pass computes from it (lug and leg
// supports; a ring or skirt support leaves it untouched).
void B_VERSUP(float& support_value, float& support_result);

// Lug arrangement 1 to 4: without (1, 3) or with (2, 4) a pad, two supports
// or fewer (1, 2) or more (3, 4).
int lug_type(float pad, float supports);
// Shell coefficient K of a lug arrangement at beta = min(0.35, b/D).
float lug_shell_coefficient(int type, float beta);

// The lug height and gusset thickness against the local shell stress; the
// pad thickness p (ZDIMJ(6)) is written back. The loads loop has settled when
// the two eccentricities differ by less than 0.01.
void B_LUG_SUPPORT(float& p, float b, float hmin, float& assumed, float& found);
// Support loads under weight and overturning moment, base plate and gussets.
void B_LUG_LOAD_PLATE();

// The anchor-bolt stress area of a diameter db in the job's length unit
// (length factor E): the thread table's area for a table diameter, else
// pi (db/2)^2.
float anchor_bolt_area(float db, float E);

// Capacity (kN) of standard bracket size n (1 to 8) of form 1 or 2.
float bracket_capacity(int form, int n);

// The bending limit of a bracket on a cylindrical shell (EN-type rules):
// lambda, nu1 (capped at 0.3, or 0.4 with a pad), nu2 = sigma_m/(1.25 f),
// K13, K1 and sigma_b,all = 1.25 K1 f.
struct BracketLimits {
    float lambda = 0, nu1 = 0, nu2 = 0, K13 = 0, K1 = 0, sigma_b = 0;
};
BracketLimits bracket_limits(float lambda, float sigma_m, float f, bool pad);

// The bracket check of design-code selector 4 into VERT_SUPPORT_DATA; it is
// skipped with a console line when the shell gives no thickness or stress.
void B_LUG_SUPPORT_CODE4();

}  // namespace hx
