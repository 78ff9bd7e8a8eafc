// The working values of one call of the flange load routine, shared by its
// load-and-moment steps (flange_loads.cpp) and its thickness design, stress
// checks and MAWP search (flange_thickness.cpp). Built afresh at every call.
#pragma once

#include <cstdint>

#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_rigidity.h"
#include "parts/flanges/hub_factors.h"

namespace hx::flload {

struct Work {
    FlloadArgs* a = nullptr;
    int comp = 0;         // ICOMP at entry
    int avan = 0;         // family AVAN'
    bool forced = false;  // forced-integral variant
    int type = 0;         // flange type code
    bool lap = false;     // lap-joint flag of the component
    bool full_face = false;
    bool mawp = false;
    int rig_option = 2;
    bool rig_raised = false;
    int64_t verdict = 0;  // loose/integral verdict of the last rigidity evaluation
    // The pass designed the flange both as loose and as integral (an
    // optional-type flange within the loose-type limits of Appendix 2-4(a)):
    // the greater thickness governs, and the loose-type one when it is the
    // greater (or, at equal thicknesses, the more stressed).
    bool both_checks = false;
    bool loose_governs = false;
    float loose_j_seat = 0, loose_j_op = 0;
    bool given_failed = false;
    // The set-up, loads and moments of the last pass still hold for the next
    // one: a rigidity raise changes the thickness alone (see normal_run),
    // none of the set-up's and moments' inputs.
    bool moments_hold = false;
    // Every pass from its set-up: the reference sequence the short re-run
    // passes are held against.
    bool whole_passes = false;
    // Pass set-up.
    float h2 = 0, weld_leg = 0, A = 0, ff_ratio = 0, ff_hr = 0, ff_hg = 0;
    // Loads at the trial pressure.
    float P = 0, hp = 0, h = 0, wm1 = 0, wm2 = 0, W = 0, am = 0;
    // Bores, hub and arms.
    float B = 0, Bp = 0, g0 = 0, g1 = 0, R = 0;
    float hG = 0, hD = 0, hT = 0, hDp = 0, hTp = 0;
    // Loads and moments.
    float HD = 0, HDp = 0, HT = 0, HTp = 0, HG = 0;
    float HD2 = 0, HDp2 = 0, HT2 = 0, HTp2 = 0, HDv = 0, HDpv = 0, HTv = 0, HTpv = 0;
    float MD = 0, MT = 0, MG = 0, Mo = 0, MDp = 0, MTp = 0, Mop = 0, Mo2 = 0, Mop2 = 0;
    float Mg = 0, M = 0, Mp = 0;
    float MoverB = 0, MgoverB = 0, MpoverBp = 0;
    float K = 0, Kp = 0, T = 0, Y = 0, Yp = 0, Z = 0, U = 0;
    // Integral analysis.
    float h0 = 0, F = 0, V = 0, f_raw = 1, f = 1, e = 0, d = 0;
    float lambda = 0, lambda_otkas = 0, alpha = 0, beta = 0, B1 = 0;
    float SH = 0, SH_seat = 0, SR = 0, ST = 0, SH_allow = 0, SH_seat_allow = 0;
    float spacing_factor = 1;
    bool spacing_exceeded = false;
    // The hub factors of Table 2-7.1 last worked out in this call and the
    // ratios g1/g0 and h/h0 they were worked out for: the passes of a
    // thickness raised by the rigidity check and the trials of the MAWP
    // search mostly ask again for the same ratios.
    struct HubMemo {
        bool held = false;
        uint32_t xg = 0, xh = 0;  // the ratios' bits
        HubFactors factors;
    } hub_app2;
};

// Zero-divisor guard: emits the flange's error message with the divisor code
// and marks the flange not designed; true when the value may be divided by.
bool usable_divisor(Work& w, float value, int code);

// Pass set-up and the loads and moments at trial pressure P (the steps of the
// flange load routine that every pass runs).
void pass_setup(Work& w);
void loads_at_pressure(Work& w, float p);
void moments(Work& w);

// The hub factors of Table 2-7.1 (B_HUB_FACTORS_APP2) for the ratios
// xg = g1/g0 and xh = h/h0, worked out once for each pair of ratios (bit for
// bit the same) that the call asks for in a row: they depend on the two
// ratios alone.
HubFactors hub_factors_app2(Work& w, float xg, float xh);

// Thickness design, stress checks, rigidity and MAWP search.
void normal_run(Work& w);
void mawp_search(Work& w);

// The steps the thickness design (flange_thickness.cpp) shares with the MAWP
// search (flange_rating_search.cpp).
// The dual-check set of type codes 11-14, 18-20, 25-27 (XFL word 411).
bool dual_set(const Work& w);
// Analysis kind of a case: 1 integral only, 2 loose only, 0 both; `start`
// is the kind before the rules of the family and type code.
int case_kind(const Work& w, int start);
// The optional-flange limits of Appendix 2-4(a): g0 <= 5/8 in, B/g0 <= 300,
// P <= 300 psi, temperatures <= 700 F; `always` for the flanges that are
// loose whatever the limits.
struct LooseLimits {
    bool always = false, geometry = true, temperature = true, pressure = true;
};
LooseLimits loose_limits(const Work& w, float p);
// Hub factors, h0, e and d of the integral analysis; false when a divisor
// is not usable (the flange is then not designed).
bool integral_factors(Work& w);
// One integral trial at thickness t (Appendix 2-7 stresses against the
// allowables of 2-8): true when every stress passes; integral_failure names
// the first that does not.
bool integral_trial(Work& w, float t);
RatingCheck integral_failure(const Work& w);
// The loose-type thickness of Appendix 2-7 with the bolt spacing correction.
float loose_thickness(Work& w);
// The arguments of the rigidity index at thickness t.
RigidityArgs rigidity_args(const Work& w, float t);

// B_FLLOAD with the choice of running every pass of a raised thickness from
// its set-up (whole_passes) or only the steps the raise changes.
void flange_loads_call(FlloadArgs& a, bool whole_passes);

}  // namespace hx::flload
