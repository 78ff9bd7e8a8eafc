// MAWP by shape type:
//   cylinder      UG-27(c)(1)       S E t / (R + 0.6 t),  S E t / (Ro - 0.4 t)
//                                   beyond t = R/2 and P = 0.385 S E, Appendix 1-2(a)(1):
//                                   S E (Z - 1) / (Z + 1),  Z = ((R + t) / R)^2
//   ellipsoidal   UG-32(d), 1-4(c)  2 S E t / (K D + 0.2 t), 2 S E t / (K Do - 2 t (K - 0.1))
//   torispherical UG-32(e), 1-4(d)  2 S E t / (L M + 0.2 t), 2 S E t / (Lo M - t (M - 0.2))
//   flat          UG-34(c)(2)       S E (t / d)^2 / C
//   dished cover  1-6               6 S t / (5 L)
//   cone          UG-32(g)          2 S E t cos a / (D + 1.2 t cos a), ... (Do - 0.8 t cos a)
//   hemispherical UG-32(f)          2 S E t / (R + 0.2 t),  2 S E t / (Ro - 0.8 t)
//                                   beyond t = 0.356 R and P = 0.665 S E, Appendix 1-3:
//                                   2 S E (Y - 1) / (Y + 2),  Y = ((R + t) / R)^3
// and under Division 2 (mawp_div2), on the inside diameter D:
//   cylinder      VIII-2 4.3.3.1    S E ln(1 + 2 t / D)
//   cone          VIII-2 4.3.4.1    S E ln(1 + 2 t cos a / D)
//   hemispherical VIII-2 4.3.5.1    2 S E ln(1 + 2 t / D)
//
// The thin formulas hold while the wall is within either of its limits; the
// thick-wall forms take over only where both are passed, the same range in
// which the required-thickness side uses them, so a thickness designed for P
// is rated back at P.
#include "parts/shells/mawp_by_type.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "run/routine_trace.h"
#include "util/pi.h"

namespace hx {
namespace {

// A formula whose denominator is not positive (a thickness at or beyond what
// the shape can take) rates nothing: the result stays as the caller set it.
void rate(float numerator, float denominator, float& out) {
    if (denominator > 0) out = numerator / denominator;
}

// Range limits of the thin-wall formulas of a cylinder (UG-27(c)(1)) and a
// sphere (UG-27(d)): thickness over inside radius, and pressure over S E.
constexpr float kCylinderThinT = 0.5f, kCylinderThinP = 0.385f;
constexpr float kSphereThinT = 0.356f, kSphereThinP = 0.665f;

// A cylinder (sphere = false) or sphere of inside radius r and wall t rated by
// its thin formula `thin`: beyond the thin range the Lame form of Appendix 1-2
// or 1-3 replaces it. An inside radius not above 0 rates nothing.
void rate_shell(bool sphere, float se, float t, float r, float thin, float& out) {
    if (!(r > 0)) return;
    const float t_limit = sphere ? kSphereThinT : kCylinderThinT;
    const float p_limit = sphere ? kSphereThinP : kCylinderThinP;
    if (!(t > t_limit * r && thin > p_limit * se)) {
        out = thin;
        return;
    }
    const float ratio = (r + t) / r;
    if (sphere) {
        const float y = ratio * ratio * ratio;
        out = 2.0f * se * (y - 1.0f) / (y + 2.0f);
    } else {
        const float z = ratio * ratio;
        out = se * (z - 1.0f) / (z + 1.0f);
    }
}

std::string values_line(const char* head, const float (&v)[13]) {
    std::string line = head;
    char buf[32];
    for (float x : v) {
        std::snprintf(buf, sizeof buf, " %13.6g", static_cast<double>(x));
        line += buf;
    }
    return line;
}

}  // namespace

void MAWPCO(float headx, float strx, float eqq, float atkcx, float valk, float zod, float sidx,
            float hvau, float xrdo, float xrdz, float fdm, float tol, float& zmawp) {
    RoutineTagScope tag("MACO");
    const bool tracing = trace_requested("MACO");
    char buf[64];
    if (tracing) {
        std::snprintf(buf, sizeof buf, "*** ENTER MAWPCO - COMPONENT %5.0f",
                      static_cast<double>(RC(rc::ICOMP)));
        write_trace_line(buf);
        write_trace_line(" HEADX,STRX,EQQ,ATKCX,VALK,ZOD,SIDX");
        write_trace_line(" HVAU,XRDO,XRDZ,FDM,TOL,ZMAWP");
        const float in[13] = {headx, strx, eqq,  atkcx, valk, zod,  sidx,
                              hvau,  xrdo, xrdz, fdm,   tol,  zmawp};
        write_trace_line(values_line("", in));
    }

    const float s = strx, e = eqq, t = atkcx;
    const float type = headx <= 1 ? shape::CYLINDER : headx;
    if (type == shape::BOLTED_DISHED) {
        rate(6.0f * s * t, 5.0f * xrdz, zmawp);
    } else if (type == shape::CYLINDER || type == shape::ELLIPSOIDAL ||
               type == shape::TORISPHERICAL || type == shape::FLAT || type == shape::CONE ||
               type == shape::HEMISPHERICAL) {
        const float cos_a = std::cos(hvau / kDegreesPerRadian5);
        // The outside formula first; the inside formula, when it applies,
        // overwrites it.
        for (int pass = 0; pass < 2; ++pass) {
            const bool outside = pass == 0;
            const float d = outside ? zod : sidx;
            if (!(d > 0)) continue;
            if (type == shape::CYLINDER || type == shape::HEMISPHERICAL) {
                const bool sphere = type == shape::HEMISPHERICAL;
                float thin = zmawp;
                if (sphere)
                    rate(2.0f * s * e * t, outside ? 0.5f * d - 0.8f * t : 0.5f * d + 0.2f * t,
                         thin);
                else
                    rate(s * e * t, outside ? 0.5f * d - 0.4f * t : 0.5f * d + 0.6f * t, thin);
                // The range limits and the thick-wall forms take the inside
                // radius, R = Ro - t on the outside dimension.
                rate_shell(sphere, s * e, t, outside ? 0.5f * d - t : 0.5f * d, thin, zmawp);
            } else if (type == shape::ELLIPSOIDAL) {
                if (outside)
                    rate(2.0f * s * e * t, valk * d - 2.0f * t * (valk - 0.1f), zmawp);
                else
                    rate(2.0f * s * e * t, valk * d + 0.2f * t, zmawp);
            } else if (type == shape::TORISPHERICAL) {
                if (outside)
                    rate(2.0f * s * e * t, xrdo * fdm - t * (fdm - 0.2f), zmawp);
                else
                    rate(2.0f * s * e * t, xrdz * fdm + 0.2f * t, zmawp);
            } else if (type == shape::FLAT) {
                const float ratio = t / d;
                rate(s * e * ratio * ratio, hvau, zmawp);
            } else if (type == shape::CONE) {
                if (outside)
                    rate(2.0f * s * e * t * cos_a, d - 0.8f * t * cos_a, zmawp);
                else
                    rate(2.0f * s * e * t * cos_a, d + 1.2f * t * cos_a, zmawp);
            }
        }
    }

    if (tracing) {
        const float out[13] = {headx, strx, eqq,  atkcx, valk, zod,  sidx,
                               hvau,  xrdo, xrdz, fdm,   tol,  zmawp};
        std::snprintf(buf, sizeof buf, "    EXIT  MAWPCO - COMPONENT %5.0f",
                      static_cast<double>(RC(rc::ICOMP)));
        write_trace_line(values_line(buf, out));
    }
}

float mawp_div2(float headx, float s, float e, float t, float d, float alpha) {
    if (!(d > 0) || !(t > 0)) return 0.0f;
    float grow = 0.0f;
    if (headx <= shape::CYLINDER || headx == shape::HEMISPHERICAL)
        grow = 2.0f * t / d;
    else if (headx == shape::CONE)
        grow = 2.0f * t * std::cos(alpha / kDegreesPerRadian5) / d;
    if (!(grow > 0)) return 0.0f;
    const float p = s * e * std::log1p(grow);
    return headx == shape::HEMISPHERICAL ? 2.0f * p : p;
}

}  // namespace hx
