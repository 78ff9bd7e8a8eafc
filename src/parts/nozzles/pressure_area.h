// The pressure-area method of ASME VIII-2 4.5 for a nozzle in a cylindrical
// shell (4.5.5, with the angle of a non-radial nozzle of 4.5.6), a radial
// nozzle in a conical shell (4.5.8: the cylinder's rules on the radius
// D / (2 cos(alpha)) of the cone at the nozzle), an
// ellipsoidal or torispherical head (4.5.10, with the offset of the opening
// from the head centre) or a hemispherical head (4.5.10): the limits of
// reinforcement, the areas that resist the pressure, the local primary
// membrane stress PL and the maximum pressure Pmax, under internal and
// external pressure, the mean-radius evaluation kept beside it for the
// report, and the sizing of a pad and of the neck wall until the opening is
// accepted.
#pragma once

namespace hx {

// Host shapes of the method (the host record's type code).
namespace pa_host {
inline constexpr int CYLINDER = 0;
inline constexpr int ELLIPSOIDAL = 2;
inline constexpr int TORISPHERICAL = 3;
inline constexpr int CONE = 6;
inline constexpr int HEMISPHERICAL = 7;
}  // namespace pa_host

// True for the host type codes the method covers.
bool pressure_area_host(int type);

struct PressureAreaInput {
    int host = pa_host::CYLINDER;
    float P = 0;                      // design pressure
    float pe = 0;                     // external pressure (0 when none)
    float D = 0;                      // host inside diameter (corroded); a cone's at the nozzle
    float cone_alpha = 0;             // half-apex angle of a conical host, degrees
    float t = 0;                      // available host thickness t'
    float Do = 0;                     // nozzle outside diameter
    float tn = 0;                     // available nozzle thickness tn - cn
    float ti = -1;                    // inward projection wall tn - 2 cn (< 0: tn)
    float Lpr = 0;                    // nozzle projection outside the host
    float h = 0;                      // inward projection (0 when none)
    float tn2 = 0;                    // outer wall of a neck of two thicknesses (0: one)
    float Lpr3 = 0;                   // projection of the full wall tn (neck of two walls)
    float Lpr4 = 0;                   // projection where the taper reaches tn2 (0: Lpr3)
    float te = 0;                     // pad thickness (0 when none)
    float Wp = 0;                     // pad width (Dp - Do) / 2
    float fp = 1;                     // pad factor
    float w41 = 0, w42 = 0, w43 = 0;  // fillet legs: neck, pad, inner
    float Sv = 0, Sn = 0, Sp = 0;     // allowable stresses of host, nozzle, pad
    float Sa = 0;                     // allowable compressive stress of the host
    float e = 0;                      // offset of the opening from the head centre
    float alpha = 0;        // angle between nozzle and shell axes, degrees (cylinder, no offset)
    float head_depth = 0;   // depth h of an ellipsoidal (or torispherical) head
    float crown = 0;        // crown radius L of a torispherical head
    float knuckle = 0;      // knuckle radius r of a torispherical head
    float given_limit = 0;  // a given limit along the host (replaces LR)
    bool family2 = false;   // nozzle abutting the wall (sketches (a), (a-1), (b))
    bool raised = false;    // a pass after a neck raise: the offset arc on Reff
};

struct PressureAreaResult {
    float Rn = 0, Rn_eff = 0, R = 0, Reff = 0, teff = 0, q = 1;
    float arc = 0;             // half-width of the neck along the arc (offset)
    float theta = 0, phi = 0;  // nozzle angle and surface angle on a head, radians
    float x = 0, F = 1;        // outer edge position and limit factor on a head
    float knuckle_length = 0;  // torispherical host: room left to the knuckle
    float LR = 0, LH = 0, LI = 0, lambda = 0;
    // The terms LH and LI are the least of: in a cylinder LH1 = min(1.5 t,
    // te) + sqrt(Rn tn), LH2 = Lpr1, LH3 = 8 (t + te) (LH adds t, but for a
    // set-on nozzle), LI1 = sqrt(Rn ti), LI2 = Lpr2, LI3 = 8 (t + te); in a
    // formed head LH1 = t + te + F sqrt(Rn tn), LH2 = t + Lpr1 (set-on:
    // without t), LI1 = F sqrt(Rn tn), LI2 = Lpr2, no third terms (0). The
    // LI terms are 0 for a nozzle that does not project inside.
    float LH1 = 0, LH2 = 0, LH3 = 0, LI1 = 0, LI2 = 0, LI3 = 0;
    float A1 = 0, A2 = 0, A3 = 0, A41 = 0, A42 = 0, A43 = 0, A5 = 0, AT = 0;
    float Rxn = 0, Rxs = 0, fN = 0, fS = 0, fY = 0, Ap = 0;
    // A neck of two thicknesses: the case of LH against Lx3 and Lx4 (1 to
    // 3, 0 for a neck of one wall), the two lengths and the parts of A2
    // within LH of the full wall, the taper and the outer wall, and tn LH.
    struct Neck {
        int neck_case = 0;
        float Lx3 = 0, Lx4 = 0, Lpr4 = 0;
        float A2_full = 0, A2_taper = 0, A2_outer = 0, A2_uniform = 0;
    } neck;
    float sigma_avg = 0, sigma_circ = 0, PL = 0, allowable = 0;
    float Pmax1 = 0, Pmax2 = 0, Pmax = 0;
    // External pressure.
    float PLe = 0, Pmax1e = 0, Pmaxe = 0;
    bool external_ok = true;
    bool accepted = false;  // PL <= 1.5 S, P <= Pmax and the external pair
    // The mean-radius evaluation kept for the report.
    struct Second {
        float t = 0, LR = 0, LH = 0, lambda = 0, A1 = 0, A2 = 0, A3 = 0, A5 = 0, AT = 0;
        float Ap = 0, sigma_avg = 0, sigma_circ = 0, PL = 0, Pmax1 = 0, Pmax2 = 0, Pmax = 0;
    } second;
};

PressureAreaResult pressure_area(const PressureAreaInput& in);

// A radial nozzle in a cylinder, the shape the method began with.
inline PressureAreaResult pressure_area_cylinder(const PressureAreaInput& in) {
    return pressure_area(in);
}

// Sizing until the opening is accepted: a pad (width in steps of
// `width_step` from there, the thickness from `te_start` in steps of
// `increment` once the width passes the mean-radius reach), then the neck
// wall through `next_neck` (the next available wall above tn + increment;
// at most 0 when none is thicker), at most `max_raises` times.
struct PressureAreaSizing {
    float increment = 0.0625f;  // plate increment
    float width_step = 0.25f;   // pad width step
    float te_start = 0.25f;     // first pad thickness
    bool te_given = false;      // the input pad thickness stays
    bool dp_given = false;      // the input pad width stays
    bool may_pad = true;        // a pad may be sized
    float w42_given = 0;        // outer pad fillet leg given (0: UW-16 minimum)
    float length_factor = 1;    // job units per inch
    int max_raises = 10;
    float (*next_neck)(float tn_nominal, float increment, const void* context) = nullptr;
    const void* context = nullptr;
    float cn = 0;  // neck corrosion allowance (neck raise on nominal walls)
};

struct PressureAreaDesign {
    PressureAreaInput in;          // the final sizes
    PressureAreaResult r;          // the final evaluation
    int raises = 0;                // neck raises made
    bool sizing_limited = false;   // the pad search stopped at its bound
    bool raise_limited = false;    // still not accepted after the neck raises
    bool no_thicker_neck = false;  // the neck could not be raised further
};

PressureAreaDesign pressure_area_design(PressureAreaInput in, const PressureAreaSizing& s);

}  // namespace hx
