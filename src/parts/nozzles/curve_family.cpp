#include "parts/nozzles/curve_family.h"

#include <cstdio>

#include "run/routine_trace.h"
#include "util/interpolation.h"

namespace hx {

namespace {

// Indices of the lower and upper bracketing points of x on a curve: the
// upper is the first point at or beyond x, the lower the one before; both
// the first (last) point when x lies before (beyond) the curve.
void bracket(const float* a, int64_t n, float x, int64_t& lo, int64_t& hi) {
    for (int64_t k = 0; k < n; ++k) {
        if (a[k] >= x) {
            hi = k;
            lo = k > 0 ? k - 1 : 0;
            return;
        }
    }
    lo = hi = n - 1;
}

}  // namespace

void NZLCHA(const float* abscissae, const float* ordinates, const float* family, int64_t points,
            int64_t curves, int64_t mode, float x, float family_value, float& result,
            int64_t& error) {
    RoutineTagScope tag("NZLC");
    if (points < 1 || curves < 1) {
        error = 1;
        return;
    }
    // 1. and 2. Bracket the family value.
    int64_t upper = -1;
    for (int64_t j = 0; j < curves; ++j) {
        if (family[j] >= family_value) {
            upper = j;
            break;
        }
    }
    if (upper < 0) {
        write_trace_line(" \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL K-MOR");
        write_trace_line(" VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
        char line[64];
        std::snprintf(line, sizeof line, " %8.4f    %8.4f", static_cast<double>(family_value),
                      static_cast<double>(family[curves - 1]));
        write_trace_line(line);
        // Beyond the last curve: that curve alone, as every other end of
        // the look-up clamps.
        upper = curves - 1;
    }
    const int64_t lower = upper > 0 && family[upper] >= family_value ? upper - 1 : upper;

    // 3. and 4. Bracket x on both curves.
    const float* au = abscissae + upper * points;
    const float* ou = ordinates + upper * points;
    const float* al = abscissae + lower * points;
    const float* ol = ordinates + lower * points;
    int64_t u1 = 0, u2 = 0, l1 = 0, l2 = 0;
    bracket(au, points, x, u1, u2);
    bracket(al, points, x, l1, l2);

    // 5. Every bracketing point must suit the scales.
    const bool log_x = mode == 3 || mode == 4;
    for (float y : {ou[u1], ou[u2], ol[l1], ol[l2]})
        if (!(y > 0.0f)) {
            error = 1;
            return;
        }
    if (log_x)
        for (float a : {au[u1], au[u2], al[l1], al[l2]})
            if (!(a > 0.0f)) {
                error = 1;
                return;
            }

    // 6. Read each curve at x.
    float xu = x, yu = ou[u2];
    INTERP_LIN_LOG(au[u2], ou[u2], au[u1], ou[u1], xu, yu, mode, 1);
    float xl = x, yl = ol[l2];
    INTERP_LIN_LOG(al[l2], ol[l2], al[l1], ol[l1], xl, yl, mode, 1);

    // 7. Across the family, linear in the family value.
    float f = family_value, y = yu;
    INTERP_LIN_LOG(family[upper], yu, family[lower], yl, f, y, mode == 2 || mode == 4 ? 2 : 1, 1);
    result = y;
}

}  // namespace hx
