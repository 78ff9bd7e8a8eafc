// Reinforcement of one opening by area replacement, ASME VIII-1 UG-37 to
// UG-42: the required area, the available areas of shell, neck, inward
// projection, welds and pad, the small-opening exemption of UG-36(c)(3), the
// sizing of a pad when the opening is short, the weld-strength check of the
// load paths of UG-41 and the pressure at which the areas balance (the
// opening's MAWP). Pure calculations on the values handed in; the driver
// (opening_reinforcement.h) takes them from the host and neck records.
#pragma once

#include <cstdint>

namespace hx {

// One opening, corroded dimensions unless said, in the job's units.
struct OpeningInput {
    float d = 0;       // finished opening diameter in the corroded state
    float Do = 0;      // neck outside diameter
    float t = 0;       // host nominal thickness
    float c = 0;       // host corrosion allowance
    float tn = 0;      // neck nominal thickness
    float cn = 0;      // neck corrosion allowance
    float tr = 0;      // required host thickness, seamless, E = 1 (UG-37(a))
    float trn = 0;     // required neck thickness, seamless
    float Sv = 0;      // allowable stress of the host
    float Sn = 0;      // allowable stress of the neck
    float Sp = 0;      // allowable stress of the pad (0: no pad material)
    float E1 = 1;      // UG-37(a) E1
    float F = 1;       // correction factor F of Fig. UG-37
    float L = 0;       // limit of reinforcement parallel to the wall (half-width)
    float h = 0;       // inward projection, 0 when none
    float te = 0;      // pad thickness, 0 when none
    float Dp = 0;      // pad outside diameter, 0 when none
    float w41 = 0;     // outer neck (neck-to-shell or neck-to-pad) fillet leg
    float w42 = 0;     // outer pad fillet leg
    float w43 = 0;     // inner fillet leg (with an inward projection)
    float margin = 1;  // area margin factor m (1 + percent / 100)
    bool abutting =
        false;          // nozzle abutting the vessel wall: fr1 = 1 (UG-37 Fig. sketches (a), (b))
    bool flat = false;  // flat host (UG-39: A = 0.5 d tr + ...)
};

// The areas of UG-37 for one set of sizes.
struct OpeningAreas {
    float fr1 = 0, fr2 = 0, fr3 = 0, fr4 = 0;
    float tav = 0, tna = 0, ti = 0;  // t - c, tn - cn, tn - 2 cn
    float hl = 0;                    // limit normal to the wall
    float A = 0;                     // required area (with the margin)
    float A1 = 0, A2 = 0, A3 = 0, A41 = 0, A42 = 0, A43 = 0, A5 = 0;
    float sum = 0;  // A1 + A2 + A3 + A41 + A42 + A43 + A5
    bool adequate() const { return sum >= A; }
};

OpeningAreas opening_areas(const OpeningInput& in);

// UG-36(c)(3)(a): a finished opening of at most 3 1/2 in in a wall of 3/8 in
// or less, or at most 2 3/8 in in a thicker wall, needs no area calculation;
// `size` the opening (or hillside chord), `tav` the available wall.
bool small_opening_exempt(float size, float tav, float length_factor, bool metric);

// UG-41 weld strength: loads on the welds and strengths of the load paths.
struct WeldStrength {
    float W = 0, W11 = 0, W22 = 0, W33 = 0;                      // total load and path loads
    float fillet = 0, neck_shear = 0, groove = 0, pad_weld = 0;  // element strengths
    float P11 = 0, P22 = 0, P33 = 0;                             // path strengths
    bool path11 = true, path22 = true, path33 = true;
    bool adequate() const { return path11 && path22 && path33; }
};

WeldStrength ug41_weld_strength(const OpeningInput& in, const OpeningAreas& a);

// Pad sizing: the thinnest pad (from `te_start` in steps of `increment`) of
// the narrowest width (at least `min_width`, outside diameter rounded up to
// `increment`, at most `max_od`) that closes the shortfall.
struct PadSizing {
    float te = 0, Dp = 0;
    bool found = false;    // the areas balance with this pad
    bool limited = false;  // the search stopped at its bound (te beyond hl or too many steps)
    int steps = 0;
};

PadSizing size_pad(OpeningInput in, float te_start, float increment, float min_width, float max_od);

// The opening's MAWP: the largest pressure at which the available areas
// still cover the required area, with the host and neck required thicknesses
// taken at that pressure by the two functions handed in (each returns the
// required thickness without corrosion allowance). `p_design` starts the
// search, `tolerance` its pressure resolution. Returns 0 when no positive
// pressure balances.
using ThicknessAt = float (*)(float p, const void* context);
float opening_mawp(const OpeningInput& in, ThicknessAt host, const void* host_context,
                   ThicknessAt neck, const void* neck_context, float p_design, float tolerance);

}  // namespace hx
