// Shape formulas of heads and covers (B_SEMITK), the forming allowance of
// formed heads (B_FORMING_ALLOW), the table factor of ellipsoidal heads
// (B_TEMP_FACTOR) and the head-material ratio (B_HEAD_RATIO).
//
//   ellipsoidal    UG-32(d), 1-4(c)  t = K P D / (2 S E - 0.2 P),  K = (2 + (D/2h)^2) / 6
//                                    t = P Do K / (2 S E + 2 P (K - 0.1))
//   torispherical  UG-32(e), 1-4(d)  t = P L M / (2 S E - 0.2 P)
//                                    t = P Lo M / (2 S E + P (M - 0.2))
//   flat           UG-34(c)(2), (3)  t = m d sqrt(Z C P / (S E))
//   dished cover   1-6               t = 5 P L / (6 S)
//   cone           UG-32(g)          t = P D / (2 cos a (S E - 0.6 P)),
//                                    t = P Do / (2 cos a (S E + 0.4 P))
//   hemispherical  UG-32(f), 1-1     t = P R / (2 S E - 0.2 P),  P Ro / (2 S E + 0.8 P)
//                                    up to P = 0.665 S E; beyond, Appendix 1-3:
//                                    t = R (Y^(1/3) - 1),  Ro (Y^(1/3) - 1) / Y^(1/3),
//                                    Y = 2 (S E + P) / (2 S E - P)
//   Division 2, 4.3.4 and 4.3.5: cone t = D / (2 cos a) (exp(P / (S E)) - 1),
//                                hemisphere t = D / 2 (exp(0.5 P / (S E)) - 1)
#include <cmath>
#include <cstdio>

#include "data/access.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/heads.h"
#include "parts/shells/no_wall.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {
namespace {

constexpr float kK1X[11] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
// Factor K1 of ASME VIII-1 Table UG-33.1.
constexpr float kK1Y[11] = {0.50f, 0.57f, 0.65f, 0.73f, 0.81f, 0.90f,
                            0.99f, 1.08f, 1.18f, 1.27f, 1.36f};
// Knuckle radius over diameter of the ellipsoidal head by D/2h.
constexpr float kRdY[11] = {0.50f, 0.37f, 0.29f, 0.24f, 0.20f, 0.17f,
                            0.15f, 0.13f, 0.12f, 0.11f, 0.10f};

const FactorTable kK1Table{kK1X, kK1Y};
const FactorTable kRdTable{kK1X, kRdY};

bool division2() {
    return X(1109) == 2;
}

// Range of the thin-wall formulas of a sphere, UG-32(f) and Appendix 1-1.
constexpr float kSphereThinLimit = 0.665f;

// The pressure lies beyond the formula's range: message 978 (Error) with P
// and the largest pressure the formula takes; no wall carries it.
bool beyond(float p, float p_limit, float& out) {
    B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, p, p_limit);
    out = kNoWallThickness;
    return false;
}

// numerator / denominator when the denominator is positive; otherwise the
// pressure lies beyond the formula's range.
bool formula(float numerator, float denominator, float p, float p_limit, float& out) {
    if (denominator > 0 && std::isfinite(numerator / denominator)) {
        out = numerator / denominator;
        return true;
    }
    return beyond(p, p_limit, out);
}

// A sphere of inside radius (or, outside = true, outside radius) `radius`:
// the thin-wall formulas up to 0.665 S E; beyond them message 3901 (Error,
// P and 0.665 S E) and the thickness of Appendix 1-3; at P >= 2 S E, where
// Y has no bound, message 3901 with P and 2 S E and no wall.
bool sphere(float p, float se, float radius, bool outside, float& out) {
    if (!(p > kSphereThinLimit * se))
        return outside ? formula(p * radius, 2.0f * se + 0.8f * p, p, 0, out)
                       : formula(p * radius, 2.0f * se - 0.2f * p, p, 10.0f * se, out);
    if (p >= 2.0f * se) {
        B_EMIT_MESSAGE(kMsgBeyondThinWall, msg::ERROR, p, 2.0f * se);
        out = kNoWallThickness;
        return false;
    }
    B_EMIT_MESSAGE(kMsgBeyondThinWall, msg::ERROR, p, kSphereThinLimit * se);
    const float root = std::cbrt(2.0f * (se + p) / (2.0f * se - p));
    out = outside ? radius * (root - 1.0f) / root : radius * (root - 1.0f);
    return true;
}

// The Division 2 thickness on an outside diameter: the inside diameter
// follows the thickness, so step s until it covers the thickness.
bool div2_outside_search(float od, float term, float c, float p, float& out) {
    float step = RC(1);
    if (!(step > 0)) step = RC(rc::LENGTH_FACTOR) > 1 ? 1.0f : 0.0625f;
    float s = 0, t = 0;
    for (int i = 0; i < 100000; ++i) {
        s += step;
        if (s >= od / 2) break;
        t = (od - 2.0f * s) * term + c;
        if (s >= t) {
            out = t;
            return true;
        }
    }
    return beyond(p, 0.0f, out);
}

}  // namespace

const FactorTable& k1_factor_table() {
    return kK1Table;
}
const FactorTable& knuckle_ratio_table() {
    return kRdTable;
}

void B_SEMITK(SemitkArgs& a) {
    RoutineTagScope tag("SEMI");
    if (trace_requested("SEMI")) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "+++ Enter B_SEMITK +++ Component %4.0f",
                      static_cast<double>(RC(rc::ICOMP)));
        write_trace_line(buf);
        std::snprintf(buf, sizeof buf,
                      " P %g DO %g D %g S %g E %g C %g V %g K %g TYPE %g A %g L %g LO %g",
                      double(a.p), double(a.od), double(a.d), double(a.s), double(a.e), double(a.c),
                      double(a.shape), double(a.k_factor), double(a.type), double(a.added),
                      double(a.crown), double(a.outside_crown));
        write_trace_line(buf);
    }
    const float type = a.type;
    const float ca = a.added + a.c;
    const float add = ca + a.extra;
    const float p = a.p, s = a.s, e = a.e, se = s * e;
    const bool outside = a.od > 0;
    bool formed = false;
    float t = 0, t2 = 0;

    if (type == -3) {
        // Rating of a torispherical head: the pressure that thickness t takes.
        const float th = a.p, m = a.shape;
        float pa = 0;
        const bool rated =
            outside ? formula(2.0f * se * th, m * a.outside_crown - th * (m - 0.2f), 0, 0, pa)
                    : formula(2.0f * se * th, m * a.crown + 0.2f * th, 0, 0, pa);
        a.t = rated ? pa : 0.0f;  // a thickness that rates nothing allows no pressure
        return;
    }
    if (type == 2) {
        float k = a.k_factor > 0 ? a.k_factor : 1.0f;
        if (a.shape > 0) k = (a.shape * a.shape + 2.0f) / 6.0f;
        a.k_factor = k;
        // The outside form reaches the outside radius where the inside form's
        // denominator vanishes, at P = 10 S E: beyond it no wall.
        auto thick = [&](float pp, float& out) {
            if (outside && pp >= 10.0f * se) return beyond(pp, 10.0f * se, out);
            return outside ? formula(pp * a.od * k, 2.0f * se + 2.0f * pp * (k - 0.1f), pp, 0, out)
                           : formula(k * pp * a.d, 2.0f * se - 0.2f * pp, pp, 10.0f * se, out);
        };
        if (!thick(p, t)) return void(a.t = kNoWallThickness);
        thick(a.p2, t2);
        formed = true;
    } else if (type == 3) {
        const float m = a.shape;
        // Both forms, and the rating, approach 10 S E without reaching it.
        auto thick = [&](float pp, float& out) {
            if (outside && pp >= 10.0f * se) return beyond(pp, 10.0f * se, out);
            return outside
                       ? formula(pp * a.outside_crown * m, 2.0f * se + pp * (m - 0.2f), pp, 0, out)
                       : formula(pp * a.crown * m, 2.0f * se - 0.2f * pp, pp, 10.0f * se, out);
        };
        if (!thick(p, t)) return void(a.t = kNoWallThickness);
        thick(a.p2, t2);
        formed = true;
    } else if (type == 4) {
        const int64_t k = trunc_to_int64(RC(rc::ICOMP));
        float z = 1, m = 1;
        if (k >= 5 && k <= 7) {
            z = A(29, k);
            if (z > 2.5f) z = 2.5f;
            if (!(z > 0)) z = 1.0f;
            m = A(20, k + 3);
            if (!(m > 0)) m = 1.0f;
        }
        float d = a.d;
        if (k >= 1 && k <= 200 && ZOD(k) > d) d = ZOD(k);
        if (d == 0 && k >= 5 && k <= 7 && ZDIMH(k - 3) > 0) d = ZDIMH(k - 3) + 2.0f * a.c;
        a.od = d;
        auto thick = [&](float pp, float& out) {
            float q = 0;
            if (!formula(z * a.shape * pp, se, pp, 0, q)) return void(out = q), false;
            out = m * (d + 2.0f * a.c) * std::sqrt(q);
            return true;
        };
        if (!thick(p, t)) return void(a.t = kNoWallThickness);
        thick(a.p2, t2);
    } else if (type == 5) {
        if (!formula(5.0f * p * a.crown, 6.0f * s, p, 0, t)) return void(a.t = kNoWallThickness);
        formula(5.0f * a.p2 * a.crown, 6.0f * s, a.p2, 0, t2);
        formed = true;
    } else if (type == 6) {
        const float cos_a = std::cos(a.shape / kDegreesPerRadian5);
        if (division2()) {
            const float term = (std::exp(p / se) - 1.0f) / (2.0f * cos_a);
            if (!(cos_a > 0) || !(se > 0)) {
                beyond(p, 0.0f, a.t);
                return;
            }
            if (outside) {
                if (!div2_outside_search(a.od, term, a.c, p, t))
                    return void(a.t = kNoWallThickness);
            } else {
                t = a.d * term + a.c;
            }
            a.t = t;
            return;
        }
        auto thick = [&](float pp, float& out) {
            return outside ? formula(pp * a.od, 2.0f * cos_a * (se + 0.4f * pp), pp, 0, out)
                           : formula(pp * a.d, 2.0f * cos_a * (se - 0.6f * pp), pp, se / 0.6f, out);
        };
        if (!thick(p, t)) return void(a.t = kNoWallThickness);
        thick(a.p2, t2);
    } else if (type == 7) {
        if (division2()) {
            if (!(se > 0)) {
                beyond(p, 0.0f, a.t);
                return;
            }
            const float term = (std::exp(0.5f * p / se) - 1.0f) / 2.0f;
            if (outside) {
                if (!div2_outside_search(a.od, term, a.c, p, t))
                    return void(a.t = kNoWallThickness);
            } else {
                t = a.d * term + a.c;
            }
            a.t = t;
            B_FORMING_ALLOW(t, a.forming);
            return;
        }
        const float radius = (outside ? a.od : a.d) / 2.0f;
        if (!sphere(p, se, radius, outside, t)) return void(a.t = kNoWallThickness);
        sphere(a.p2, se, radius, outside, t2);
        formed = true;
    } else {
        return;  // not a head shape: the results stay as passed
    }
    a.t = with_allowance(t, add);
    a.t2 = with_allowance(t2, add);
    if (formed && !no_wall(a.t)) B_FORMING_ALLOW(a.t, a.forming);
}

void B_FORMING_ALLOW(float t, float& f) {
    f = RC(173) > 0 ? RC(173) / 100.0f * t : 0.0f;
    if (RC(172) > 0) f = std::max(f, RC(172) * RC(31));
    const int64_t k = trunc_to_int64(RC(rc::ICOMP));
    if (k < 1 || k > 200) return;
    const float type = ZTYP(k);
    if (!(type == 2 || type == 3 || type == 5 || type == 7)) return;
    if (k >= 5 && k <= 7) {
        constexpr int kThinning[3] = {1780, 1781, 1782};
        constexpr int kGiven[3] = {273, 323, 373};
        const float pct = X(kThinning[k - 5]);
        // A thinning of 100 % or more leaves no wall: not a usable value.
        if (pct > 0 && pct < 100) f = t / (1.0f - pct / 100.0f) - t;
        if (X(kGiven[k - 5]) > 0) f = X(kGiven[k - 5]);
        A(24, k) = f;
    }
}

float B_TEMP_FACTOR(const FactorTable& table, float x, int64_t& selector) {
    RoutineTagScope tag("QQQ ");
    const int64_t sel = selector;
    selector = 0;
    const std::size_t n = std::min(table.x.size(), table.y.size());
    if (n == 0) return 0.0f;
    const float xv = std::max(x, -20.0f);
    if (xv < table.x[0]) return sel == 1 ? 0.908f : sel == 2 ? 0.55f : 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        if (xv == table.x[i]) return table.y[i];
    for (std::size_t i = 1; i < n; ++i) {
        if (xv < table.x[i]) {
            if (table.y[i - 1] == table.y[i]) return table.y[i];
            return table.y[i - 1] + (xv - table.x[i - 1]) * (table.y[i] - table.y[i - 1]) /
                                        (table.x[i] - table.x[i - 1]);
        }
    }
    return sel == 1 ? 0.625f : sel == 2 ? 0.08f : sel == 3 ? 1.0f : 0.0f;
}

void B_HEAD_RATIO(int64_t k, float& ratio, float& yield, float divisor) {
    MAIN_MATL_DATA& m = engine().main_matl;
    if (k >= 5 && k <= 7) {
        const HeadMatlRecord& h = m.head[k - 5];
        if (divisor != 0) ratio = h(21) / divisor;
        yield = h(18);
    } else if (k == 38) {
        if (divisor != 0) ratio = m.tubes(14) / divisor;
    }
}

}  // namespace hx
