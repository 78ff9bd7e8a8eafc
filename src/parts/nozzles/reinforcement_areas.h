// Reinforcement of one opening by area replacement, ASME VIII-1 UG-37 to
// UG-42: the required area, the available areas of shell, neck, inward
// projection, welds and pad, the small-opening exemption of UG-36(c)(3), the
// sizing of a pad when the opening is short, the weld-strength check of the
// load paths of UG-41 and the pressure at which the areas balance (the
// opening's MAWP). Pure calculations on the values handed in; the driver
// (opening_reinforcement.h) takes them from the host and neck records.
#pragma once

#include <algorithm>
#include <cstdint>

namespace hx {

// One opening, corroded dimensions unless said, in the job's units.
struct OpeningInput {
    float d = 0;       // finished opening diameter in the corroded state
    float Do = 0;      // neck outside diameter
    float t = 0;       // host nominal thickness
    float c = 0;       // host corrosion allowance
    float tol = 0;     // host mill under-tolerance and forming allowance (UG-16(d), UG-81)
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
    float reach = 0;   // outward projection of the neck, 0 when not given
    float te = 0;      // pad thickness, 0 when none
    float Dp = 0;      // pad outside diameter, 0 when none
    float w41 = 0;     // outer neck (neck-to-shell or neck-to-pad) fillet leg
    float w42 = 0;     // outer pad fillet leg
    float w43 = 0;     // inner fillet leg (with an inward projection)
    float margin = 1;  // area margin factor m (1 + percent / 100)
    float fp = 1;      // pad factor: the share of the pad's area A5 that counts (1 when not given)
    bool abutting =
        false;          // nozzle abutting the vessel wall: fr1 = 1 (UG-37 Fig. sketches (a), (b))
    bool flat = false;  // flat host (UG-39: A = 0.5 d tr + ...)
    // Hillside opening (a neck off the host's centre line, cut obliquely):
    float chord = 0;             // the chord of the cut (0: none)
    float sin3 = 1;              // sine of the angle theta3; the A2 terms are divided by it
    bool head_cut = false;       // in an ellipsoidal or torispherical head (F' = 1)
    bool thick_neck = false;     // the neck is thickened in place of a pad (F' = 0.5)
    bool wide_plane = false;     // large opening or given limit: width 2L - chord
    bool integral_neck = false;  // nozzle kind 1 (a forged neck with integral
                                 // reinforcement): the pad term of the chord's
                                 // plane includes the neck wall
    // The plate increment a computed pad is cut to: the pad's outside
    // diameter cut at the limit and its lengths in the chord's plane are
    // rounded down to it; 0 for a pad diameter given in the input.
    float pad_round = 0;
    // Run-control cell 247 = 2: the pad is always cut to 2L - 2 w42, so its
    // outer fillet lies wholly within the limit (else the pad is cut only
    // beyond 2L and the part of the fillet beyond the limit is taken off).
    bool pad_cut_always = false;
    // UG-37(d)(1): required thicknesses of host and neck for the external
    // pressure (UG-28, UG-33), 0 when the side has none.
    float tre = 0, trne = 0;
    // Reinforcement option: 0 the areas of UG-37; 1 the whole nominal wall
    // replaced, A = t d m; 2 the available wall replaced, A = d tav m. Under
    // options 1 and 2 only the pad counts against A.
    int option = 0;
    // Appendix 1-7(a): the limit L' from the axis within which two-thirds of
    // the required area must lie; 0 when the opening is not large.
    float large_limit = 0;
    // Attachment sketch code (UW-16 / Fig. UG-41.1): 6 "(a-1)(c)", 11 "(i)",
    // 13 "(k)", 14 "(q)", 16 "(g)" change the area and weld rules; -1 none.
    int sketch = -1;
};

// The host wall available to the opening, UG-37: the nominal wall less its
// under-tolerance or forming allowance and its corrosion allowance (not
// below 0).
inline float available_host_wall(const OpeningInput& in) {
    return std::max(in.t - in.tol - in.c, 0.0f);
}

// UW-16 minimum outer pad fillet: throat 0.5 min(3/4 in, te, t) as a leg
// (throat / 0.7); `length_factor` the job units per inch.
float pad_fillet_leg(float te, float t, float length_factor);

// UW-16(b): tmin, the smaller of 3/4 in and the thinner of the two parts a
// fillet joins, on their nominal thicknesses (UW-16 sizes a weld by the
// parts as built: no corrosion allowance is taken off).
inline float uw16_tmin(float part1, float part2, float length_factor) {
    return std::min({0.75f * length_factor, part1, part2});
}

// The areas of UG-37 for one set of sizes.
struct OpeningAreas {
    float fr1 = 0, fr2 = 0, fr3 = 0, fr4 = 0;
    float tav = 0, tna = 0, ti = 0;  // t - tol - c, tn - cn, tn - 2 cn
    float hl = 0;                    // limit normal to the wall
    float A = 0;                     // required area (with the margin)
    float A1 = 0, A2 = 0, A3 = 0, A41 = 0, A42 = 0, A43 = 0, A5 = 0;
    float sum = 0;  // A1 + A2 + A3 + A41 + A42 + A43 + A5
    // The terms the report prints: the two forms of A1, the three of A2
    // (each before its clamp at 0) and of A3, the h that A3 counts.
    float A1a = 0, A1b = 0, A2a = 0, A2b = 0, A2c = 0, A3a = 0, A3b = 0, A3c = 0, h3 = 0;
    // The plane of the hillside chord: F', required area, A1, A2, sum; the
    // pad's length in that plane (chord + Dp - d: the same width each side
    // of the neck as in the plane of the axis, cut to 2L - 2 w42 when it
    // passes the limit 2L; a computed pad's length rounded down to the plate
    // increment) and its area te' fp fr4 (length - 2 tna - chord),
    // (length - chord) for a neck with integral reinforcement. Within the
    // large-opening width the pad counts over 0.75 of its length (A5hl).
    bool hillside = false;
    float Fh = 1, Ah = 0, A1h = 0, A2h = 0, sum_h = 0, pad_length_h = 0, A5h = 0, A5hl = 0;
    // The chord's plane under external pressure, UG-37(d)(1) with F = 1:
    // Aeh = 0.5 (chord + 2 tna (1 - fr1)) tre, the shell's excess over tre
    // across the plane's width, the neck's A2e / sin(theta3), and the sum.
    float Aeh = 0, A1eh = 0, A2eh = 0, sum_eh = 0;
    // The chord's plane of a large opening: the width within the limit is
    // 0.75 of the plane's width; A1 and A1e within it, two-thirds of Ah and
    // Aeh against the sums within it (A2h, A3, the welds and the pad over
    // 0.75 of its length in the chord's plane, A5hl).
    float width_h = 0, A1hl = 0, A23h = 0, sum_hl = 0, A1ehl = 0, Ae23h = 0, sum_hle = 0;
    float A1el = 0;  // A1e within L' in the plane of the axis
    // UG-37(d)(1), external pressure (F = 1, tr from UG-28): Ae = 0.5 (d tre
    // + 2 tna tre (1 - fr1)), the shell's and the neck's excess over tre and
    // the sum with the same A3, welds and pad.
    bool external = false;
    float Ae = 0, A1e = 0, A2e = 0, sum_e = 0;
    float A1ea = 0, A1eb = 0, A2ea = 0, A2eb = 0;  // the two forms of A1e and A2e
    // Appendix 1-7(a), within L': two-thirds of A (A23) and of Ae, the
    // shell's share A1 within L', the pad's share within 2 L' (A5 cut at the
    // limit, A42 only for a weld inside it) and the sums.
    bool large = false;
    float A23 = 0, A1l = 0, A42l = 0, A5l = 0, sum_l = 0, Ae23 = 0, sum_le = 0;
    // The area counted against A: the sum, or under options 1 and 2 the pad.
    float counted = 0;
    bool adequate() const {
        return counted >= A && (!hillside || sum_h >= Ah) && (!external || sum_e >= Ae) &&
               (!large || (sum_l >= A23 && (!external || sum_le >= Ae23))) &&
               (!hillside || !external || sum_eh >= Aeh) &&
               (!hillside || !large || (sum_hl >= A23h && (!external || sum_hle >= Ae23h)));
    }
    // The largest shortfall of the requirements above (0 or less: none).
    float shortfall() const;
    // The first requirement above that is not met, as the available and the
    // required area (in the order: A, the chord's plane, external pressure,
    // the chord's plane under external pressure, the two-thirds rules);
    // {0, 0} when all are met.
    struct Pair {
        float available = 0, required = 0;
    };
    Pair first_short() const;
    // The smallest excess of available over required area under internal
    // pressure: the plane of the axis, the chord's plane of a hillside
    // opening and, for a large opening, the two-thirds rule within L' of
    // Appendix 1-7(a) in each plane. The opening holds at a pressure while
    // it is not below 0.
    float balance() const {
        float b = sum - A;
        if (hillside) b = std::min(b, sum_h - Ah);
        if (large) b = std::min(b, sum_l - A23);
        if (hillside && large) b = std::min(b, sum_hl - A23h);
        return b;
    }
};

// The cut of a hillside opening at offset e from the host's centre line.
// Ellipsoidal and torispherical heads (type codes 2, 3): the surface angle
// phi = atan(e (h / R) / sqrt(R^2 - e^2)), R = host ID / 2, h the head
// depth, and the chord 2 rc / cos(phi), rc the corroded neck radius. Other
// hosts: rn = Do/2 - tna, R = host OD/2 - tav, Re = R + 0.5 tr, the offset
// reduced by `increment` while rn + e >= Re; theta1 = acos((e + rn)/Re),
// theta2 = acos((e - rn)/Re), theta3 = acos((e - rn)/(R + tna)) and the
// chord 2 Re sin((theta2 - theta1)/2).
struct HillsideCut {
    bool cut = false;
    float e = 0, chord = 0, phi = 0, theta1 = 0, theta2 = 0, theta3 = 0, sin3 = 1;
    float R = 0, rn = 0;
};

HillsideCut hillside_cut(int type, float e, float host_id, float host_od, float head_depth,
                         float Do, float tna, float tav, float tr, float increment);

OpeningAreas opening_areas(const OpeningInput& in);

// Which part of a head an opening with location code `location` (1 front,
// 9 rear head) lies in, with H the offset e from the head's centre plus the
// usable limit of reinforcement (the limit alone when e is 0):
// - the spherical portion of an ellipsoidal head (type code 2): H within
//   the circle of 80 % of the head's diameter (`outside` / 2 x 0.8),
//   UG-37(a)(1);
// - the crown of a torispherical head (type 3): H within the point
//   r / 1.414 + outside / 2 - r of knuckle radius r; a dished cover (type
//   5) always.
// Code option 3 puts every opening of such heads in those portions.
struct HeadPortion {
    bool ellipsoidal = false;  // spherical portion of an ellipsoidal head
    bool crown = false;        // crown of a torispherical head or a dished cover
};

HeadPortion head_portion(float location, float type, float offset, float usable, float outside,
                         float knuckle, float code_option);

// UG-36(c)(3)(a): a finished opening of at most 3 1/2 in in a wall of 3/8 in
// or less, or at most 2 3/8 in in a thicker wall, needs no area calculation;
// `size` the opening (or hillside chord), `tav` the available wall.
bool small_opening_exempt(float size, float tav, float length_factor, bool metric);

// A "(g)" neck with a tapered hub of corroded thickness tb (at its end) and
// length `hub_length`: the taper counts as a pad of thickness (tna - tb) /
// tan(30 deg) on the neck (te), unless the hub is at least 2.5 tna long (or
// its length is not given), in which case the neck is thickened instead.
struct HubNeck {
    float te = 0;          // the taper's equivalent pad thickness
    float taper = 0;       // (tna - tb) tan(30 deg)
    float reach = 0;       // 2.5 tna, or the hub length when shorter
    bool thicken = false;  // the neck is thickened in place of a pad
};

HubNeck hub_neck(float tna, float tb, float hub_length);

// The two fillet welds of the sketches "(i)", "(j)" and "(k)" (codes 11 to
// 13): both minimum throats tw = min(1/4 in, tc) with tc = 0.7 tmin; the
// legs from tw / 0.7 ("(j)": the second from tw), replaced by given legs;
// the second throat 0.7 leg - cn ("(j)": the leg itself), raised to tw
// unless its leg was given; their sum against 1.25 tmin.
struct TwoWelds {
    float tw = 0, leg1 = 0, leg2 = 0, throat1 = 0, throat2 = 0, required = 0, sum = 0;
    bool short_weld = false;  // a throat below tw, or the sum below 1.25 tmin
};

TwoWelds two_weld_throats(int sketch, float tmin, float cn, float length_factor, float leg_step,
                          float leg1_given, float leg2_given);

// UG-41 weld strength: loads on the welds and strengths of the load paths.
struct WeldStrength {
    float W = 0, W11 = 0, W22 = 0, W33 = 0;                      // total load and path loads
    float fillet = 0, neck_shear = 0, groove = 0, pad_weld = 0;  // element strengths
    float pad_groove = 0;             // the pad's own groove weld of "(a-1)(c)" in tension
    float P11 = 0, P22 = 0, P33 = 0;  // path strengths
    bool path11 = true, path22 = true, path33 = true;
    bool adequate() const { return path11 && path22 && path33; }
};

WeldStrength ug41_weld_strength(const OpeningInput& in, const OpeningAreas& a);

// UG-41 weld enlargement. With a pad, each load path whose strength does
// not exceed its load (min(W, path load)) enlarges its weld by (W - P +
// element strength) / element strength, at most three times a path: path
// 1-1 and 3-3 the outer pad weld, path 2-2 the neck fillet; then the outer
// pad weld is made as strong as the pad itself (Sp x pad width x te), at
// most three times, unless that weld was given. Without a pad (and when
// `no_pad_iteration` allows it) the neck fillet grows for paths 1-1 and 2-2.
// Legs are rounded up to `leg_step` when it is positive.
struct WeldEnlargement {
    WeldStrength w;  // the strengths after the enlargement
    int steps11 = 0, steps22 = 0, steps33 = 0, pad_steps = 0;
    bool leg_beyond_pad = false;         // a leg beyond half the pad width or its thickness
    bool outer_weaker_than_pad = false;  // a given outer pad weld below the pad's strength
    float pad_strength = 0;              // Sp x pad width x te
    bool given_leg_short = false;        // a given neck leg short on a path (no pad)
    float short_strength = 0, short_load = 0;
};

WeldEnlargement enlarge_welds(OpeningInput& in, OpeningAreas& a, float leg_step, bool outer_given,
                              bool neck_given, bool no_pad_iteration);

// UG-37 weld in place of a pad: the fillet leg g whose area, n legs of
// fr2 g^2 (n = 2 with an inner weld), closes the shortfall r, the largest of
// A - A1 - A2 - A3, Ae - A1e - A2e - A3 and, for a large opening, A23 - A1'
// - A2 - A3: g = sqrt(r / (n fr2)); a leg reaching beyond hl counts only within
// it: g = (r / fr2 - hl^2) / (2 hl) + hl. Rounded up to `step` (and to
// `leg_step`) when positive; 0 without a shortfall.
float weld_instead_of_pad(const OpeningAreas& a, float step, float leg_step);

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
// still cover the required area (`OpeningAreas::balance`), with the host and
// neck required thicknesses taken at that pressure by the two functions
// handed in (each returns the required thickness without corrosion
// allowance). `p_design` starts the search; it brackets the balance
// pressure and bisects it to a hundredth of `resolution` (the pressure step
// the MAWP is printed to), then takes the lower end down to a multiple of
// `resolution`: the result is the balance pressure to the printed digit and
// never above it. Returns 0 when no positive pressure balances.
using ThicknessAt = float (*)(float p, const void* context);
float opening_mawp(const OpeningInput& in, ThicknessAt host, const void* host_context,
                   ThicknessAt neck, const void* neck_context, float p_design, float resolution);

}  // namespace hx
