// The dish-only floating-head cover of ASME VIII-1 Appendix 1-6: the
// spherical dish (1-6(g), t = 5 P L / (6 S)) with the TEMA minimum
// thickness, and the ring flange that carries it with the dish offset that
// gives the thinnest ring.
#pragma once

#include <cstdint>

namespace hx {

// Dish of a floating-head cover (B_DSHFH steps 3 to 7).
struct DishInput {
    float bore = 0;            // flange inside diameter B
    float given_radius = 0;    // dish inside radius given (0: 0.8 B, whole units)
    float material_class = 0;  // cover material class (header word 5)
    float shell_id = 0;        // shell inside diameter
    float tema_class = 0;      // TEMA class code (3: class R, 4: no TEMA minimum)
    float s = 0;               // cover allowable stress at design temperature
    float p = 0;               // tube-side pressure on the concave side
    float p_reversed = 0;      // shell-side pressure P'
    float ci = 0, co = 0;      // inside and outside corrosion allowances
    float exam_code = 1;       // joint examination code 1, 2 or 3
};

struct Dish {
    float radius = 0;   // L (inside dish radius, without co)
    float minimum = 0;  // TEMA minimum thickness
    float t1 = 0;       // 5 P (L + co) / (6 S e) + ci + co
    float t2 = 0;       // the same with S x 0.8 (S x 1 above code 1)
    float t = 0;        // required: max(minimum, t1)
    float e = 1;        // joint factor used
    float exam_code = 1;
    bool over_limit = false;  // thicker than 1.25 in even at code 3
};

Dish dish_only_cover(const DishInput& in);

// Ring flange of the dish (Appendix 1-6 with the dish offset).
struct DishedRingInput {
    float a = 0, b = 0, c = 0, g = 0;    // corroded outside diameter, bore, bolt circle, G
    float p = 0, p_reversed = 0;         // P (concave side), P'
    float sfo = 0, sfa = 0;              // flange allowable at design and ambient temperature
    float wm1 = 0, w = 0, wm2 = 0;       // operating bolt load, design bolt load W, seating load
    float ab = 0, sa = 0;                // bolt root area, bolt allowable at ambient temperature
    float radius = 0;                    // L as the dish routine returns it (L + co)
    float t = 0, tc = 0;                 // dish thickness, its corroded thickness
    float new_bore = 0, new_radius = 0;  // B2 and L2 of the horizontal thickness t / cos(beta2)
    float step = 0;                      // thickness step of the run
    float co = 0;                        // outside corrosion
    float given_offset = 0;              // hr given (0: searched)
    float given_thickness = 0;           // ring thickness given, less its allowance (0: none)
};

struct DishedRing {
    // Loads and arms of Table 2-6 on the ring (P, and P' as HD', HT', H').
    float arm_d = 0, arm_g = 0, arm_t = 0;    // hD, hG, hT
    float h = 0, hd = 0, hg = 0, ht = 0;      // H, HD, HG, HT
    float h_rev = 0, hd_rev = 0, ht_rev = 0;  // H', HD', HT'
    float seating_load2 = 0;                  // Sa (Ab + Wm2 / Sa) / 2
    float mo = 0, mo_reversed = 0, ms = 0, ms2 = 0;
    float f = 0, j = 0, t_operating = 0;  // F, J, T at zero offset
    float f_reversed = 0, j_reversed = 0, t_reversed = 0;
    float t_seating = 0, t_seating2 = 0;        // from Ms and Ms2
    float beta = 0;                             // radians
    float hr_force = 0, hr_force_reversed = 0;  // Hr, Hr'
    float hmax = 0, hr = 0;                     // largest and chosen offset
    float t_hr = 0, t_hr_reversed = 0, tm = 0;  // thicknesses at the offset
    float required = 0, thickness = 0, dish_offset = 0;
    int halvings = 0;
    bool valid = false;  // A > B, 2 L > B, Mo > 0 and positive allowables
};

// Messages 142 (largest offset not above 0) and 276 (given offset outside the
// ring, Error). Outside the range of the formulas (A <= B, 2 L <= B, Mo or an
// allowable not above 0) no thickness is given (valid false).
DishedRing dished_cover_ring(const DishedRingInput& in);

}  // namespace hx
