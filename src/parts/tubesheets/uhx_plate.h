// Kelvin-function terms of the perforated plate shared by the fixed and the
// floating tubesheet analyses (VIII-1 UHX-13.5.4 / UHX-14.5.4, VIII-2
// 4.18.8 / 4.18.9): the values at the plate parameter Xa and at a radius
// x of the radial scan.
#pragma once

#include <span>

#include "data/kelvin_cache.h"
#include "parts/tubesheets/kelvin_functions.h"

namespace hx {

struct UhxPlateTerms {
    // ber, bei, ber', bei' at Xa and psi1, psi2, Za, in double precision
    // with the growth divided out: e^(-Xa/sqrt 2) for the first six,
    // e^(-Xa sqrt 2) for Za.
    KelvinScaled k{};
    double psi1_scaled = 0, psi2_scaled = 0, za_scaled = 0;
    float xa = 0, nu = 0;
    // psi1, psi2 and Za themselves (Za exceeds single precision beyond Xa
    // of about 62 and is then infinite); Zd ... Zw, being ratios, are
    // formed from the scaled values and hold at any Xa.
    float psi1 = 0, psi2 = 0;
    float za = 0, zd = 0, zv = 0, zm = 0, zw = 0;
};

// psi1 = bei + ((1 - nu*)/Xa) ber', psi2 = ber - ((1 - nu*)/Xa) bei',
// Za = bei' psi2 - ber' psi1, Zd = (psi2 ber + psi1 bei)/(Za Xa^3),
// Zv = (psi2 ber' + psi1 bei')/(Za Xa^2), Zm = (ber'^2 + bei'^2)/(Xa Za),
// Zw = (ber' ber + bei' bei)/(Za Xa^2); zeros where a divisor is 0.
// Worked in double precision, rounded to single at the end.
UhxPlateTerms uhx_plate_terms(float xa, float nu_star);

// The terms at radius x of the scan: Qm, Qv (so that Fm = (Q3 Qm + Qv)/2),
// Zd(x), Zw(x) (so that Ft = (Zd(x) + Q3 Zw(x)) Xa^4/2) and the shear terms
// a(x), b(x) (v = Q3 a + b). Each is a ratio of a Kelvin product at x and Xa
// to Za, formed from the scaled values times e^((x - Xa)/sqrt 2). psi1(x)
// and psi2(x) are the functions themselves (growth multiplied back in).
UhxRadialPoint uhx_radial_point(const UhxPlateTerms& p, double x);

// The points of a radial scan over 0 <= x <= Xa in n steps (n at most
// KELVIN_CACHE::kMaxScanPoints), each as uhx_radial_point gives it: point 0
// is the centre x = 0, point i (1..n) the radius x = (double)i * Xa / n of
// the fixed tubesheet, or the running sum x += (double)Xa / n of the
// floating one: n + 1 points, both ends of the range included. Worked out at the
// first scan of a run from the same plate terms, steps and n, and taken
// from the run's KELVIN_CACHE afterwards. The span lasts until the next
// call.
enum class RadialSteps { kMultiples, kRunningSum };
std::span<const UhxRadialPoint> uhx_radial_scan(const UhxPlateTerms& p, int n,
                                                RadialSteps steps = RadialSteps::kMultiples);

// ber, bei, ber', bei' at x (scaled as kelvin_scaled gives them) and psi1,
// psi2 of the Poisson ratio nu at x (scaled alike), as the two functions
// above use them: worked out at the first call of a run with a pair (x, nu)
// and taken from the run's KELVIN_CACHE afterwards.
KelvinPsiValues uhx_kelvin_psi(double x, double nu);

// The governing case's values that the fixed and the floating analyses
// both report by name ("TubSh_Sigma_sm" ... "TubSh_Tau_Max").
struct UhxNamedValues {
    float sigma_sm = 0, sigma_sb = 0, sigma_s = 0, shell_allowable = 0;
    float sigma_cm = 0, sigma_cb = 0, sigma_c = 0, channel_allowable = 0;
    float pe = 0, mu_star = 0, nu_star = 0, mu = 0, ao = 0, fm = 0, xa = 0;
    float bending_thickness = 0;  // h - hg'
    float sigma = 0, sigma_all = 0;
    float sigma_t = 0, tube_allowable = 0, tube_compressive = 0;
    float tau = 0, tau_all = 0;
};
void write_uhx_named_values(const UhxNamedValues& v);

}  // namespace hx
