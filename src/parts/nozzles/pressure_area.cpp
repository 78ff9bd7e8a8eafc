#include "parts/nozzles/pressure_area.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

// Radius x / ln(1 + x / r) of VIII-2 4.5.5.1; r itself for a vanishing x.
float log_mean_radius(float x, float r) {
    if (!(r > 0)) return 0.0f;
    const float l = std::log1p(x / r);
    return l > 0 ? x / l : r;
}

float ratio(float s, float sv) {
    return sv > 0 && s > 0 ? std::min(s / sv, 1.0f) : 0.0f;
}

}  // namespace

PressureAreaResult pressure_area_cylinder(const PressureAreaInput& in) {
    PressureAreaResult r;
    const float t = in.t, tn = in.tn, te = in.te;
    r.R = in.D / 2;
    r.Rn = (in.Do - 2 * tn) / 2;
    const float frn = ratio(in.Sn, in.Sv), frp = ratio(in.Sp, in.Sv);
    // Limits along the shell, outside and inside the nozzle (4.5.5.1).
    const float shell = std::sqrt(std::max(r.R * t, 0.0f));
    r.LR = te > 0 ? std::min({std::sqrt((t + te) * (t + r.R)), 2 * r.Rn, in.Wp + shell})
                  : std::min(shell, 2 * r.Rn);
    const float neck = std::sqrt(std::max(r.Rn * tn, 0.0f));
    r.LH = std::min({std::min(1.5f * t, te) + neck, in.Lpr, 8 * (t + te)}) + t;
    const float ti = tn;  // no corrosion inside the projection beyond the available wall
    r.LI = in.h > 0 ? std::min({std::sqrt(std::max(r.Rn * ti, 0.0f)), in.h, 8 * (t + te)}) : 0.0f;
    // Areas.
    r.A5 = te > 0 && r.LR > 0 ? std::min(te * in.Wp, te * r.LR) : 0.0f;
    r.teff = t + (r.LR > 0 ? frp * r.A5 / r.LR : 0.0f);
    const float section = (in.D + r.teff) * r.teff;
    r.lambda = section > 0 ? std::min((2 * r.Rn + tn) / std::sqrt(section), 12.0f) : 12.0f;
    r.A1 = t * r.LR * std::max(std::pow(r.lambda / 5, 0.85f), 1.0f);
    r.A2 = tn * r.LH;
    r.A3 = tn * r.LI;
    r.A41 = 0.5f * in.w41 * in.w41;
    r.A42 = te > 0 ? 0.5f * in.w42 * in.w42 : 0.0f;
    r.A43 = in.h > 0 ? 0.5f * in.w43 * in.w43 : 0.0f;
    r.AT = r.A1 + frn * (r.A2 + r.A3) + r.A41 + r.A42 + r.A43 + frp * r.A5;
    // Forces and stresses.
    r.Rxn = log_mean_radius(tn, r.Rn);
    r.Rxs = log_mean_radius(r.teff, r.R);
    r.fN = in.P * r.Rxn * r.LH;
    r.fS = in.P * r.Rxs * (r.LR + tn);
    r.fY = in.P * r.Rxs * r.Rn;
    if (!(r.AT > 0) || !(r.teff > 0)) return r;
    r.sigma_avg = (r.fN + r.fS + r.fY) / r.AT;
    r.sigma_circ = in.P * r.Rxs / r.teff;
    r.PL = std::max(2 * r.sigma_avg - r.sigma_circ, r.sigma_circ);
    const float s = in.Sv > 0 && in.Sn > 0 ? std::min(in.Sv, in.Sn) : in.Sv;
    r.allowable = 1.5f * s;
    const float ap = in.P > 0 ? (r.fN + r.fS + r.fY) / in.P : 0.0f;
    const float denominator = 2 * ap / r.AT - r.Rxs / r.teff;
    r.Pmax1 = denominator != 0 ? r.allowable / denominator : 0.0f;
    r.Pmax2 = r.Rxs > 0 ? in.Sv * t / r.Rxs : 0.0f;
    r.Pmax = std::min(std::fabs(r.Pmax1), std::fabs(r.Pmax2));
    r.accepted = r.PL <= r.allowable && in.P <= r.Pmax;
    return r;
}

}  // namespace hx
