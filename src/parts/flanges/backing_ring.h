// The backing ring of a split-ring floating head: the ring loaded as a loose
// flange (ASME VIII-1 Appendix 2 loose-flange factor Y), its rigidity index
// and its pressure rating.
#pragma once

namespace hx {

struct BackingRingInput {
    float ao = 0, bi = 0;         // ring outside and inside diameter of the trial
    float c = 0;                  // bolt circle
    float gr = 0;                 // (tubesheet outside diameter + Bi) / 2
    float b = 0, m = 0;           // effective gasket width, gasket factor
    float p = 0, p_reversed = 0;  // P, P'
    float w = 0, wm2 = 0;         // design bolt load W, seating load Wm2
    float ab = 0, sa = 0;         // bolt root area, bolt allowable at ambient temperature
    float sr = 0, sra = 0;        // ring allowable at design and ambient temperature
    float sfa = 0;                // flange allowable at ambient temperature
    float form = 1;               // ring form (ZTYP of 25): 2 gives f = 0.75, u = 2
    float step = 0;               // thickness step
};

struct BackingRingTrial {
    float k = 0, y = 0;
    float hp = 0, h = 0, hd = 0, ht = 0, wm1 = 0;
    float arm_d = 0, arm_g = 0;
    float mo = 0, mo_reversed = 0, ms1 = 0, ms2 = 0;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0;  // seating, operating, reversed, second seating (rounded)
    float t = 0;                           // the largest
    float largest_moment = 0;
    float design_load = 0;    // max(Wm1, W, Sa (Wm2 / Sa + Ab) / 2)
    float seating_load2 = 0;  // Sa (Wm2 / Sa + Ab) / 2
    float hd_rev = 0;         // 0.7854 P' Bi^2
    float f = 2, u = 1;
    bool valid = false;  // K > 1 and positive allowables
};

BackingRingTrial loose_ring_trial(const BackingRingInput& in);

// Pressure rating of a ring of thickness t: Sr (t / u)^2 / (Y (f M / Bi) / P);
// 0 when the trial is not valid.
float backing_ring_rating(const BackingRingTrial& r, const BackingRingInput& in, float t);

// Bending and shear sizing of the ring (B_BACKING_RING_SIZE steps 2 to 8)
// for the design load W over the bore B with the bolt circle C.
struct RingSizingInput {
    float w = 0;            // ring design load
    float c = 0, bore = 0;  // bolt circle, inside diameter B
    float outside = 0;      // ring outside diameter (K = outside / B)
    float dt = 0;           // tubesheet outside diameter
    float sr = 0;           // ring allowable at design temperature
    float st = 0;           // tubesheet allowable (0: the ring's)
    float kind = 0;         // ring kind code (ZNO of 25)
    float corrosion = 0;
    float t = 0;                // ring thickness for the allowable load
    float g = 0, b = 0, m = 0;  // gasket reaction diameter, width b, factor m
    float step = 0;
};
struct RingSizing {
    float k = 0, y = 0, arm = 0, factor = 0;
    float bending = 0, bending_with_corrosion = 0;
    float shear_rounded = 0, tubesheet_shear_rounded = 0;  // rounded up, before the minimum
    float shear = 0, tubesheet_shear = 0, minimum = 0;     // raised to the minimum
    float allowable_load = 0, pressure = 0;
    bool valid = false;
};
RingSizing backing_ring_size(const RingSizingInput& in);

// Rigidity index of the ring as a loose flange, Appendix 2-14:
// J = 109.4 M / (E t^3 ln(K) KL), M the moment the ring is designed for (for a
// split ring f M0 by Appendix 2-13: 2 M0 for one split ring, 0.75 M0 for each
// of two). The thickness grows by the step while J > 1 (at most
// kRigiditySteps steps, then Limit 202).
struct RingRigidity {
    float j_first = 0, t_raised = 0, j_raised = 0;
    bool valid = false;
};
inline constexpr int kRigiditySteps = 2000;
RingRigidity ring_rigidity(float moment, float modulus, float t, float k, float kl, float step);

}  // namespace hx
