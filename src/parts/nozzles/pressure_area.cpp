#include "parts/nozzles/pressure_area.h"

#include <algorithm>
#include <cmath>

#include "parts/nozzles/reinforcement_areas.h"
#include "util/pi.h"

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

float root(float x) {
    return std::sqrt(std::max(x, 0.0f));
}

float arccos(float x) {
    return std::acos(std::clamp(x, -1.0f, 1.0f));
}

float arcsin(float x) {
    return std::asin(std::clamp(x, -1.0f, 1.0f));
}

// Surface angle of a head at the offset e: arctan(e (h/R) / sqrt(R^2 - e^2)).
float surface_angle(float e, float head_depth, float R) {
    if (!(R > 0) || !(e > 0)) return 0.0f;
    const float under = root(R * R - e * e);
    return under > 0 ? std::atan(e * (head_depth / R) / under) : kHalfPi;
}

// Maximum pressure from the allowable membrane stress and the pressure area
// per unit pressure: s / (2 Ap / AT - Rxs / (q teff)); 0 when undefined.
float maximum_pressure(float s, float ap, float at, float circ_per_p) {
    if (!(at > 0)) return 0.0f;
    const float denominator = 2 * ap / at - circ_per_p;
    return denominator != 0 ? s / denominator : 0.0f;
}

// PL = max(2 sigma_avg - sigma_circ, sigma_circ).
float local_membrane(float avg, float circ) {
    return std::max(2 * avg - circ, circ);
}

// A2 of a neck whose wall tn runs to Lx3 from the shell, thins along a
// taper to tn2 at Lx4 and keeps tn2 beyond (VIII-2 4.5.5.1, nozzles of
// variable thickness). Lx = Lpr + t for a nozzle through the wall, Lpr for
// one set on it; the area is the wall's section within LH:
//   case 1, LH <= Lx3:       A2 = tn LH
//   case 2, Lx3 < LH <= Lx4: A2 = tn Lx3 + (tn + tx)/2 (LH - Lx3),
//                            tx = tn + (tn2 - tn)(LH - Lx3)/(Lx4 - Lx3)
//   case 3, LH > Lx4:        A2 = tn Lx3 + (tn + tn2)/2 (Lx4 - Lx3) + tn2 (LH - Lx4)
float stepped_neck_area(const PressureAreaInput& in, float LH, PressureAreaResult::Neck* n) {
    const float tn = in.tn, tn2 = in.tn2;
    const float lpr4 = std::max(in.Lpr4, in.Lpr3);
    const float base = in.family2 ? 0.0f : in.t;
    n->Lpr4 = lpr4;
    n->Lx3 = in.Lpr3 + base;
    n->Lx4 = lpr4 + base;
    n->A2_uniform = tn * LH;
    n->A2_full = tn * std::min(LH, n->Lx3);
    if (LH <= n->Lx3) {
        n->neck_case = 1;
    } else if (LH <= n->Lx4) {
        n->neck_case = 2;
        const float tx = tn + (tn2 - tn) * (LH - n->Lx3) / (n->Lx4 - n->Lx3);
        n->A2_taper = 0.5f * (tn + tx) * (LH - n->Lx3);
    } else {
        n->neck_case = 3;
        n->A2_taper = 0.5f * (tn + tn2) * (n->Lx4 - n->Lx3);
        n->A2_outer = tn2 * (LH - n->Lx4);
    }
    return n->A2_full + n->A2_taper + n->A2_outer;
}

}  // namespace

bool pressure_area_host(int type) {
    return type == pa_host::CYLINDER || type == pa_host::CONE || type == pa_host::ELLIPSOIDAL ||
           type == pa_host::TORISPHERICAL || type == pa_host::HEMISPHERICAL;
}

PressureAreaResult pressure_area(const PressureAreaInput& in) {
    PressureAreaResult r;
    const float t = in.t, tn = in.tn, te = in.te > 0 ? in.te : 0.0f;
    const float ti = in.ti < 0 ? tn : in.ti;
    // A cone takes the cylinder's rules (4.5.8).
    const bool cone = in.host == pa_host::CONE;
    const bool cylinder = in.host == pa_host::CYLINDER || cone;
    const bool angled = in.host == pa_host::CYLINDER && in.e <= 0 && in.alpha > 0;
    const float sin_a = angled ? std::sin(in.alpha * kRadiansPerDegree) : 1.0f;
    const float tan_a = angled ? std::tan(in.alpha * kRadiansPerDegree) : 0.0f;
    r.q = cylinder ? 1.0f : 2.0f;
    r.R = in.D / 2;
    r.Rn = (in.Do - 2 * tn) / 2;
    const float frn = ratio(in.Sn, in.Sv), frp = ratio(in.Sp, in.Sv);

    // 1. Geometry: the equivalent radius of the host and the neck's
    // half-width in the plane of the check.
    r.Reff = r.R;
    const float cos_cone = cone ? std::cos(in.cone_alpha * kRadiansPerDegree) : 1.0f;
    if (cone && cos_cone > 0) {
        // 4.5.8: the cone's radius at the nozzle over cos(alpha).
        r.Reff = r.R / cos_cone;
    } else if (in.host == pa_host::ELLIPSOIDAL && in.head_depth > 0) {
        const float k = in.D / (2 * in.head_depth);
        r.Reff = 0.9f * in.D * (k * k + 2) / 6;
    } else if (in.host == pa_host::TORISPHERICAL && in.crown > 0) {
        r.Reff = in.crown;
    }
    r.Rn_eff = r.Rn;
    if (in.e > 0) {
        const float rho = in.raised ? r.Reff : r.R;
        if (rho > 0) r.arc = rho * (arccos(in.e / rho) - arccos((r.Rn + in.e) / rho)) / 2;
        r.Rn_eff = std::max(r.arc, r.Rn);
    }
    if (angled && sin_a > 0) r.Rn_eff = r.Rn / sin_a;
    if (!cylinder && tn > 0) r.F = std::min(std::pow((t + te) / tn, 0.35f), 1.0f);
    if (in.host == pa_host::ELLIPSOIDAL) {
        r.phi = surface_angle(in.e, in.head_depth, r.R);
        if (in.e > 0 && std::cos(r.phi) > 0) r.Rn_eff = r.Rn / std::cos(r.phi);
        r.x = std::min(in.e + (r.Rn + tn) * std::cos(r.phi), r.R);
        if (r.x > 0.35f * in.D && t > 0)
            r.F = std::min(r.F, std::exp((0.35f * in.D - r.x) / (16 * t)));
    } else if (in.host == pa_host::TORISPHERICAL) {
        const float L = in.crown, rk = in.knuckle;
        const float sin_b = L - rk > 0 ? (r.R - rk) / (L - rk) : 1.0f;
        if (L > 0)
            r.theta = in.e <= L * sin_b ? arcsin(in.e / L)
                                        : (rk > 0 ? arcsin((in.e - (r.R - rk)) / rk) : 0.0f);
        r.knuckle_length = std::max(r.R - in.e - (r.Rn + tn) * std::cos(r.theta), 0.0f);
        r.phi = surface_angle(in.e, in.head_depth, r.R);
        r.x = std::min(in.e + (r.Rn + tn) * std::cos(r.phi), r.R);
        if (r.x > 0.35f * in.D && t > 0)
            r.F = std::min(r.F, std::exp((0.35f * in.D - r.x) / (8 * t)));
    }

    // 2. Limits along the host, along the neck outside and inside.
    const float shell = root(r.Reff * t);
    if (te > 0) {
        r.LR = std::min({root((t + te) * (t + r.Reff)), 2 * r.Rn, in.Wp + shell});
    } else {
        r.LR = std::min(shell, 2 * r.Rn);
        // The limit stays within the crown of a torispherical head.
        if (in.host == pa_host::TORISPHERICAL) r.LR = std::min(r.LR, r.knuckle_length);
    }
    if (in.family2) r.LR += tn;
    if (in.given_limit > 0) r.LR = in.given_limit;
    const float neck = root(r.Rn * tn);
    const bool inside = in.h > 0;
    if (cylinder) {
        r.LH1 = std::min(1.5f * t, te) + neck;
        r.LH2 = in.Lpr;
        r.LH3 = 8 * (t + te);
        r.LH = std::min({r.LH1, r.LH2, r.LH3}) + (in.family2 ? 0.0f : t);
        if (inside) {
            r.LI1 = root(r.Rn * ti);
            r.LI3 = 8 * (t + te);
        }
    } else {
        const float wall = in.family2 ? 0.0f : t;
        r.LH1 = wall + te + r.F * neck;
        r.LH2 = wall + in.Lpr;
        r.LH = std::min(r.LH1, r.LH2);
        if (inside) r.LI1 = r.F * neck;
    }
    if (inside) {
        r.LI2 = in.h;
        r.LI = cylinder ? std::min({r.LI1, r.LI2, r.LI3}) : std::min(r.LI1, r.LI2);
    }

    // 3. Areas.
    const float pad_reach = in.family2 ? r.LR - tn : r.LR;
    r.A5 = te > 0 && in.Wp > 0 ? std::min(te * in.Wp, te * pad_reach) * in.fp : 0.0f;
    r.teff = t + (pad_reach > 0 ? frp * r.A5 / pad_reach : 0.0f);
    // The diameter the cylinder's rules take: the cone's 2 Reff.
    const float Dc = cone ? 2 * r.Reff : in.D;
    if (cylinder) {
        const float section = (Dc + r.teff) * r.teff;
        r.lambda = section > 0 ? std::min((2 * r.Rn + tn) / std::sqrt(section), 12.0f) : 12.0f;
        const float reach = angled && tan_a != 0 ? t / (2 * tan_a) + r.LR : r.LR;
        r.A1 = t * reach * std::max(std::pow(r.lambda / 5, 0.85f), 1.0f);
    } else {
        r.A1 = t * r.LR;
    }
    r.A2 = tn * r.LH;
    if (in.tn2 > 0) r.A2 = stepped_neck_area(in, r.LH, &r.neck);
    r.A3 = tn * r.LI;
    r.A41 = 0.5f * in.w41 * in.w41;
    r.A42 = te > 0 ? 0.5f * in.w42 * in.w42 : 0.0f;
    r.A43 = in.h > 0 ? 0.5f * in.w43 * in.w43 : 0.0f;
    r.AT = r.A1 + frn * (r.A2 + r.A3) + r.A41 + r.A42 + r.A43 + frp * r.A5;

    // 4. Forces per unit pressure, stresses and the maximum pressures.
    r.Rxn = log_mean_radius(tn, r.Rn);
    r.Rxs = log_mean_radius(r.teff, r.Reff);
    const float unit_n = r.Rxn * (in.family2 ? r.LH + t : r.LH);
    float unit_s = in.family2 ? r.Rxs * r.LR / r.q : r.Rxs * (r.LR + tn) / r.q;
    const float unit_y = r.Rxs * r.Rn_eff / r.q;
    const float plain_s = unit_s;
    if (angled && tan_a != 0 && sin_a > 0)
        unit_s = in.family2 ? r.Rxs * (r.LR + t / tan_a) : r.Rxs * (r.LR + t / tan_a + tn / sin_a);
    r.Ap = unit_n + unit_s + unit_y;
    r.fN = in.P * unit_n;
    r.fS = in.P * unit_s;
    r.fY = in.P * unit_y;
    const float s = in.Sv > 0 && in.Sn > 0 ? std::min(in.Sv, in.Sn) : in.Sv;
    r.allowable = 1.5f * s;
    if (!(r.AT > 0) || !(r.teff > 0)) return r;
    const float circ = r.Rxs / (r.q * r.teff);  // circumferential stress per unit pressure
    r.sigma_avg = in.P * r.Ap / r.AT;
    r.sigma_circ = in.P * circ;
    r.PL = local_membrane(r.sigma_avg, r.sigma_circ);
    r.Pmax1 = maximum_pressure(r.allowable, r.Ap, r.AT, circ);
    r.Pmax2 = r.Rxs > 0 ? r.q * in.Sv * t / r.Rxs : 0.0f;
    r.Pmax = std::min(std::fabs(r.Pmax1), std::fabs(r.Pmax2));
    r.accepted = r.PL <= r.allowable && in.P <= r.Pmax;
    if (in.pe > 0) {
        // The external pressure acts on the same areas, judged against the
        // host's allowable compressive stress (no angle terms).
        const float ape = unit_n + plain_s + unit_y;
        r.PLe = local_membrane(in.pe * ape / r.AT, in.pe * circ);
        r.Pmax1e = maximum_pressure(in.Sa, ape, r.AT, circ);
        r.Pmaxe = std::min(std::fabs(r.Pmax1e), std::fabs(r.Pmax2));
        r.external_ok = in.Sa > 0 && r.PLe <= in.Sa && in.pe <= r.Pmaxe;
        r.accepted = r.accepted && r.external_ok;
    }

    // The mean-radius evaluation without strength ratios, for the report.
    auto& e2 = r.second;
    const bool thin_pad = !(te > 0) || te < t / 2 || in.Wp < 2 * t;
    const bool wide_pad = !thin_pad && in.Wp >= 8 * (t + te);
    e2.t = wide_pad ? t + te : t;
    e2.LR = thin_pad ? 8 * t : wide_pad ? 8 * (t + te) : 10 * t;
    e2.LH = std::min({8 * (t + te), t + in.Lpr, 0.78f * neck + t});
    const float section2 = (Dc + e2.t) * e2.t;
    e2.lambda = section2 > 0 ? std::min((2 * r.Rn_eff + tn) / std::sqrt(section2), 10.0f) : 10.0f;
    e2.A1 = t * e2.LR * std::max(e2.lambda / 4, 1.0f);
    e2.A2 = tn * e2.LH;
    e2.A3 = in.h > 0 ? tn * std::min({0.78f * root(r.Rn * ti), in.h, 8 * (t + te)}) : 0.0f;
    e2.A5 = te > 0 && in.Wp > 0 ? std::min(te * in.Wp, te * e2.LR) * in.fp : 0.0f;
    e2.AT = e2.A1 + e2.A2 + e2.A3 + r.A41 + r.A42 + r.A43 + e2.A5;
    const float Rc = Dc / 2;
    e2.Ap = Rc * (e2.LR + r.Rn_eff + tn) + r.Rn * (e2.LH - t);
    if (e2.AT > 0 && e2.t > 0 && Rc > 0) {
        e2.sigma_avg = in.P * e2.Ap / e2.AT;
        e2.sigma_circ = in.P * Rc / e2.t;
        e2.PL = local_membrane(e2.sigma_avg, e2.sigma_circ);
        e2.Pmax1 = maximum_pressure(r.allowable, e2.Ap, e2.AT, Rc / e2.t);
        e2.Pmax2 = in.Sv * t / Rc;
        e2.Pmax = std::min(std::fabs(e2.Pmax1), std::fabs(e2.Pmax2));
    }
    return r;
}

PressureAreaDesign pressure_area_design(PressureAreaInput in, const PressureAreaSizing& s) {
    PressureAreaDesign d;
    const float te0 = s.te_given ? in.te : 0.0f;
    const float wp0 = s.dp_given ? in.Wp : 0.0f;
    const float inc = s.increment > 0 ? s.increment : 0.0625f;
    const float step = s.width_step > 0 ? s.width_step : inc;
    const auto evaluate = [&] {
        if (in.te > 0 && s.w42_given <= 0) in.w42 = pad_fillet_leg(in.te, in.t, s.length_factor);
        if (in.te > 0 && s.w42_given > 0) in.w42 = s.w42_given;
        return pressure_area(in);
    };
    for (;;) {
        PressureAreaResult r = evaluate();
        // Pad sizing: the width first, then the thickness, each bounded by
        // the reach of the mean-radius evaluation.
        constexpr int kMaxSteps = 5000;
        int steps = 0;
        while (!r.accepted && s.may_pad && !(s.te_given && s.dp_given)) {
            if (++steps > kMaxSteps) {
                d.sizing_limited = true;
                break;
            }
            if (!s.dp_given) {
                if (!(in.te > 0)) in.te = s.te_start > 0 ? s.te_start : inc;
                in.Wp += step;
                if (in.Wp > r.second.LR) {
                    if (s.te_given || in.te + inc > r.second.LH) {
                        in.Wp -= step;  // the last width within the reach
                        d.sizing_limited = true;
                        r = evaluate();
                        break;
                    }
                    in.te += inc;
                    in.Wp = step;
                }
            } else {
                if (in.te + inc > r.second.LH) {
                    d.sizing_limited = true;
                    break;
                }
                in.te += inc;
            }
            r = evaluate();
        }
        d.r = r;
        if (r.accepted) break;
        if (d.raises >= s.max_raises) {
            d.raise_limited = true;
            break;
        }
        // Neck thickening: the next wall above tn + the increment.
        const float nominal = in.tn + s.cn;
        const float next = s.next_neck ? s.next_neck(nominal, inc, s.context) : nominal + inc;
        if (!(next > nominal) || !(next - s.cn < in.Do / 2)) {
            d.no_thicker_neck = true;
            break;
        }
        in.tn = next - s.cn;
        if (in.ti >= 0) in.ti = std::max(next - 2 * s.cn, 0.0f);
        in.raised = true;
        ++d.raises;
        in.te = te0;
        in.Wp = wp0;
    }
    d.sizing_limited = d.sizing_limited && !d.r.accepted;
    if (!(in.te > 0 && in.Wp > 0) && (in.te != 0 || in.Wp != 0)) {
        in.te = in.Wp = 0;
        in.w42 = 0;
        d.r = pressure_area(in);
    }
    d.in = in;
    return d;
}

}  // namespace hx
