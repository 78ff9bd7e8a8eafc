/*
 * Measures how close an opening lies to its neighbours and cuts its reinforcement limit to suit.
 * Each nozzle is placed on its host's surface, unrolled for a cylinder or flat for a cover, and
 * plain distances are taken there. The check then warns by distance, shares the space between
 * neighbours, and applies the expansion-joint, host and given limits in that order, so a later
 * step can replace or lower an earlier result.
 */
#include "parts/nozzles/nozzle_overlap.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

struct Surface {
    int64_t host = 0;
    float diameter = 0, circumference = 0;
    bool cover = false;
};

Surface surface_of(int64_t n) {
    Surface s;
    s.host = trunc_to_int64(ZDIMF(n));
    // Read before host 127 is turned into 1, so such a nozzle keeps the diameter of component 127
    // but is placed like one on host 1.
    s.diameter = s.host >= 1 ? ZOD(s.host) : 0.0f;
    if (s.host == 127) s.host = 1;
    s.circumference = kPi5 * s.diameter;
    s.cover = s.host >= 5 && s.host <= 7;
    return s;
}

// Position of nozzle n on the developed host surface: arc and axial
// coordinates, or plane coordinates on a cover.
void position(int64_t n, const Surface& s, float& x, float& y) {
    if (s.cover) {
        // Radius and angle in degrees become plane coordinates. With diameter 40, radius 10 and 90
        // degrees the point is (20, 30); the shift by half the diameter cancels out in distances.
        const float rho = ZDIMA(n), theta = ZDIMB(n) / kDegreesPerRadian2;
        y = rho * std::sin(theta) + s.diameter / 2;
        x = rho * std::cos(theta) + s.diameter / 2;
        return;
    }
    x = s.circumference * ZDIMB(n) / 360;
    y = s.host == 1 || s.host == 2   ? ZDIMA(n)
        : s.host == 3 || s.host == 4 ? ZDIMA(n) - ZDIMA(comp::FRONT_INNER_TUBESHEET)
                                     : 0.0f;
}

float distance(const Surface& s, float x1, float y1, float x2, float y2) {
    float dx = std::fabs(x1 - x2);
    // Takes the shorter way round: on a circumference of 100, arcs 5 and 95 are 10 apart, not 90.
    if (!s.cover && dx > s.circumference / 2) dx = s.circumference - dx;
    const float dy = std::fabs(y1 - y2);
    return std::sqrt(dx * dx + dy * dy);
}

// A v of 0 or less means no bound and leaves u unchanged.
float positive_min(float u, float v) {
    return v > 0 ? std::min(u, v) : u;
}

}  // namespace

float nozzle_spacing(int64_t a, int64_t b) {
    // A real distance cannot be negative, so -1 is free to mean that the two are not comparable.
    if (ZDIMF(a) != ZDIMF(b) || ZNO(a) != ZNO(b)) return -1.0f;
    const Surface s = surface_of(a);
    float xa = 0, ya = 0, xb = 0, yb = 0;
    position(a, s, xa, ya);
    position(b, s, xb, yb);
    return distance(s, xa, ya, xb, yb);
}

OverlapResult B_NOZ_OVERLAP(int64_t k, float& limit, float given) {
    OverlapResult r;
    const float lf = RC(rc::LENGTH_FACTOR);
    const float f = RC(rc::UNIT_SYSTEM) == 1 && RC(rc::CODE_OPTION) == 4 ? 25.4f : 1.0f;
    RC(rc::ICOMP) = static_cast<float>(k);
    // Openings 151 to 160 take position, host and location code from nozzles 61 to 70, while their
    // sizes come from k itself.
    const int64_t n = k > 70 ? k - 90 : k;
    const Surface s = surface_of(n);
    const float half_span = s.cover ? s.diameter / 2 : s.circumference / 2;
    float usable = 99999.0f;

    float tk = B_ROUND_TO_STEP(ZTKS(k), 1.0f, RC(1));
    // Without a thickness, a tenth of the outside diameter stands in, or one length unit when that
    // is missing too.
    if (ZTKS(k) <= 0) tk = ZOD(k) > 0 ? B_ROUND_TO_STEP(0.1f * ZOD(k), 1.0f, RC(1)) : lf;
    float a = lf;
    if ((s.host == 5 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 35) ||
        (s.host == 6 && ZTYP(comp::REAR_HEAD_CYLINDER) == 35))
        a = tk = 0;
    const float db = std::max(ZOD(k), ZOD(k + 10));
    const float df = std::max(ZOD(k), ZOD(n + 20) / f);
    const float ro = db / 2;
    float x = 0, y = 0;
    position(n, s, x, y);

    for (int64_t j = 61; j <= 70; ++j) {
        if (j == n || ZMAT(j) <= 0 || ZDIMF(j) != ZDIMF(n) || ZNO(j) != ZNO(n)) continue;
        float xj = 0, yj = 0;
        position(j, s, xj, yj);
        const float d = distance(s, x, y, xj, yj);
        const float dbj = std::max(ZOD(j), ZOD(j + 10));
        const float dfj = std::max({ZOD(j), ZOD(j + 10), ZOD(j + 20)});
        // Diameters of 8 and 6 give the first warning at a distance of 7 or less. A distance of 0
        // raises none of the warnings in this loop.
        if (d > 0 && d <= (dbj + db) / 2) B_EMIT_MESSAGE(114, msg::WARNING, ZNO(n), 0);
        if (d > 0 && d <= (dfj + df) / 2) B_EMIT_MESSAGE(341, msg::WARNING, ZNO(n), 0);
        const float q = dbj / 2 + tk;
        if (d > 0 && d < a + tk + ro + q) {
            B_EMIT_MESSAGE(20, msg::WARNING, ZNO(n), 0);
            r.overlap = true;
        }
        const float mean = (dbj + db) / 2;  // 0 only for two nozzles without a size
        // Splits the distance in proportion to the two radii: 14 between radii 4 and 3 gives this
        // opening 8. It gets at least its own radius plus tk.
        float share = mean > 0 ? std::max(ro + tk, d * ro / mean) : ro + tk;
        if (d > 0 && mean > 0 && d * (dbj / 2) / mean < q) share = d + a - q;
        usable = positive_min(positive_min(usable, half_span), share);
    }

    if (s.host == 1 && ZTYP(comp::SHELL) != 53 && RC(rc::CODE_OPTION) != 4) {
        for (int64_t j = 115; j <= 117; ++j) {
            if (ZMAT(j) <= 0) continue;
            // Gap left beside the joint: 20 away, with ZDIMD 12 and thickness 0.5, leaves 20 - 6 -
            // 2.5 = 11.5. A negative gap warns but does not set the overlap flag.
            const float g = std::fabs(ZDIMA(j) - y) - ZDIMD(j) / 2 - 5 * ZTKS(j);
            if (g < 0 && ZDIMA(j) > 0) B_EMIT_MESSAGE(20, msg::WARNING, ZNO(n), 0);
            if (g > 0) usable = std::min(usable, g);
        }
    }
    // For these hosts and for covers, a value from the host's own size replaces what the
    // neighbours gave; the overlap flag stands.
    if (s.host >= 115 && s.host <= 117) usable = ZDIMD(s.host) / 2;
    if (s.cover) {
        usable = s.diameter / 2;
        // The caller sees this cut, because limit is a reference.
        limit = std::min(limit, s.diameter / 2);
    }
    // A given limit can only lower the result, and 0 means none. With 30 usable, 12 given and a
    // limit of 10, the result is 10 and the warning below is sent.
    if (given > 0 && given < usable) usable = given;
    usable = std::min(usable, limit);
    if (limit < given) B_EMIT_MESSAGE(188, msg::WARNING, given, limit);
    r.usable = usable;
    return r;
}

}  // namespace hx
