// Tube-field quantities of the ASME tubesheet analyses (VIII-1 UHX-11.5,
// VIII-2 4.18.6): the untubed lane area A_L, the expansion depth ratio rho
// and the effective elastic constants E*/E and nu* of the perforated plate
// from the ratio h/p and the effective ligament efficiency mu*.
#pragma once

#include <cstdint>
#include <span>

namespace hx {

// Layout values behind the lane area A_L (UHX-11.5.1).
struct TubeFieldLayout {
    int passes = 0;              // N, number of tube passes
    int arrangement = 0;         // K_t, pass arrangement type
    float otl = 0;               // D_o, outer tube limit diameter
    float pitch = 0;             // p
    float lane_centres = 0;      // U, centre distance across a pass lane
    float cross_lane = 0;        // c, twice the lane width
    float bend_lane = 0;         // e, U-bend or lane width term
    std::span<const float> rib;  // t_j, pass-lane distances from the centre (N - 1)
};

// A_L of the layout: the cross-lane term, the pass-lane term and the chord
// strips of the pass-rib list (2 U sqrt((D_o/2)^2 - t_j^2) each, one centre
// lane U D_o when a zero entry precedes a non-zero one).
float tube_field_lane_area(const TubeFieldLayout& layout);

// B_TUBE_FIELD: q = 4 D_o p, lane area A_L (input item 1655 replaces it when
// positive) and the smaller of the two, from the tube layout's values.
void B_TUBE_FIELD(float& q, float& lane_area, float& smaller);

// B_EXPANSION_DEPTH: rho (out), rho_given, tubesheet thickness T, expanded
// length l (out), for the current tubesheet component.
void B_EXPANSION_DEPTH(float& rho, float rho_given, float thickness, float& expanded);

// Effective elastic constants of the perforated plate at mu* and h/p
// (UHX-11.5.2, Figures UHX-11.3 and UHX-11.4 polynomial fits). pattern 1, 2
// triangular, 3, 4 square; returns false (results untouched) for a pattern
// between 2 and 3.
bool uhx_effective_constants(float mu_star, float h_over_p, float pattern, float& e_ratio,
                             float& nu_star);

// B_UHX_H_OVER_P: h/p to the results ("Ratiohp") and the effective
// constants; flag is set to 1.
void B_UHX_H_OVER_P(float mu_star, float h, float p, float pattern, int64_t& flag, float& e_ratio,
                    float& nu_star, float& h_over_p);

// Tube buckling length k l (UHX-13.5.9, UHX-14.5.11) at the tubesheet
// thickness h: the governing k l of the tube spans (B_TUBE_SPANS: 0.6 L
// between tubesheets, 0.8 from a tubesheet to a baffle, 1.0 for the
// central span when it governs). A bundle without spans on record keeps
// an estimate from the end lengths and the spacing (0.6 L without
// baffles), so that the tubes never go without a buckling limit.
float uhx_tube_buckling_length(float h, float length);

}  // namespace hx
