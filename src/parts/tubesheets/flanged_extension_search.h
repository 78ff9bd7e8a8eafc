// Flanged extension of a removable tubesheet (TEMA RCB-7.1342 with the edge
// moment of the rim carried into the tube field): the search that settles
// the bending thickness T of the tube field and the rim thickness u
// together for one face of one tubesheet in one state. Single precision.
#pragma once

#include <optional>

namespace hx {

struct RimSearchInput {
    float p = 0;          // design pressure of the face
    float m = 0;          // joint moment (the larger flange moment)
    float g = 0;          // diameter G of the face in this state
    float f = 0;          // factor F of this state
    float d_outside = 0;  // tubesheet outside diameter D
    float s = 0;          // allowable stress
    float eta = 0;        // ligament efficiency
    bool channel_face = false;
};

// One trial of the search at ratio W = u/T, with h = (D - G)/2:
//   A = (0.069/eta) P F^3 G^3 h W^3,
//   d = (A - 0.39 P G^3 h - M G) / ((1.37/eta) h W^3 + G)   (edge moment),
//   X = (0.39 P G^2 h + M + d) / ((D - G) S),
//   dp = -6.2 d / (F^2 G^3), Pe = P + dp,
//   T = F G / 3 sqrt(|Pe| / (S eta)),
//   u = 1.38 sqrt(X) and r = u / T when X > 0.
struct RimStep {
    float w = 0;
    float d = 0;
    float x = 0;
    float dp = 0;
    float pe = 0;
    float t = 0;
    float u = 0;  // X > 0 only
    float r = 0;  // X > 0 and T > 0 only
};
RimStep flanged_extension_step(const RimSearchInput& in, float w);

enum class RimOutcome { converged, stopped, exhausted, not_run };

struct RimSearchResult {
    RimOutcome outcome = RimOutcome::not_run;
    int steps = 0;
    float pe = 0;  // effective pressure of the tube field, P + dp
    float dp = 0;  // equivalent pressure of the edge moment
    // Handed back by outcome (see flanged_extension_search).
    std::optional<float> t;
    std::optional<float> u;
    // Of the last step with X > 0 (of the last step when converged).
    std::optional<float> d;
    std::optional<float> r;
};

// The search over W = 0.25, 0.251, ... (at most 1751 trials, W added up in
// single precision): it stops on a trial with X <= 0 and converges on a
// trial with X > 0 and |W - r| <= 0.001. Converged: dp, Pe, T and u of the
// last trial. Stopped: dp and Pe of the last trial; T and u only for the
// shell-side face, from the last earlier trial with X > 0. Exhausted: dp and
// Pe of the last trial, no thicknesses. Inputs that leave a divisor zero
// (G, F, S, eta not positive, D <= G) run no trial (not_run, Pe = P).
RimSearchResult flanged_extension_search(const RimSearchInput& in);

}  // namespace hx
