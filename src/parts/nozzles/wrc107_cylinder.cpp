// WRC 107 cylindrical-shell factors (figures 1A..4C of the bulletin).
#include "parts/nozzles/wrc107_cylinder.h"

#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/run_control.h"
#include "parts/nozzles/curve_family.h"
#include "parts/nozzles/wrc107_chart_data.h"
#include "util/float_to_int.h"
#include "util/interpolation.h"

namespace hx {

namespace {

using namespace wrc107;

struct SlotSource {
    int figure;
    int beta_element;  // 1..12
};

// The figure and beta element of each slot of the computation sheet: P at
// A/B (4C, 2C-1) and C/D (3C, 1C), MC (3A, 1A, 4A, 2A), ML (3B, 1B, 1B-1,
// 4B, 2B, 2B-1), Nx under P at A/B (3C, 1C-1) and C/D (4C, 2C).
constexpr SlotSource kSlots[18] = {
    {FIG_4C, 1},  {FIG_2C1, 2}, {FIG_3A, 3},  {FIG_1A, 4}, {FIG_3B, 5},  {FIG_1B, 6},
    {FIG_3C, 1},  {FIG_1C, 2},  {FIG_1B1, 6}, {FIG_3C, 7}, {FIG_1C1, 8}, {FIG_4A, 9},
    {FIG_2A, 10}, {FIG_4B, 11}, {FIG_2B, 12}, {FIG_4C, 7}, {FIG_2C, 8},  {FIG_2B1, 12}};

// The chart abscissae laid out curve after curve, as NZLCHA reads them.
struct BetaTable {
    float v[kCylMaxCurves * kCylPoints];
    constexpr BetaTable() : v{} {
        for (int j = 0; j < kCylMaxCurves; ++j)
            for (int p = 0; p < kCylPoints; ++p)
                v[j * kCylPoints + p] = kCylBetaGrid[static_cast<std::size_t>(p)];
    }
};
constexpr BetaTable kBetas;

bool in_charts(float gamma, float beta) {
    return !(beta < 0.01f || beta > 0.5f || gamma < 5.0f || gamma > 300.0f);
}

}  // namespace

bool cyl_chart_value(int figure, float gamma, float beta, float& value) {
    const int n = cyl_curves(figure);
    // The bracketing curves as the charts are read: the first curve at or
    // above gamma and the one before it.
    int upper = n - 1;
    for (int j = 0; j < n; ++j)
        if (cyl_gamma(figure, j) >= gamma) {
            upper = j;
            break;
        }
    const int lower = upper > 0 ? upper - 1 : upper;
    const auto at = [&](int j) {
        return static_cast<float>(
            rational_fit(kCylChartFits[figure][j], static_cast<double>(beta)));
    };
    const float yu = at(upper), yl = at(lower);
    if (!(yu > 0) || !(yl > 0)) return false;
    // Linear in gamma, logarithmic in the factor, as between the curves of
    // a chart; the upper curve alone on its own gamma and below the first.
    float v = yu;
    if (lower != upper && gamma < cyl_gamma(figure, upper)) {
        float g = gamma;
        INTERP_LIN_LOG(cyl_gamma(figure, lower), yl, cyl_gamma(figure, upper), yu, g, v, 2, 1);
    }
    value = v;
    return true;
}

std::array<float, 16> B_WRC_CYL_CURVES(float beta, float gamma) {
    std::array<float, 16> values{};
    const double b = beta;
    for (int fig = 0; fig < kCylFigures; ++fig) {
        const int n = cyl_curves(fig);
        float y[kCylMaxCurves];
        for (int j = 0; j < n; ++j) {
            // Coefficients rounded to single precision when the figure is
            // taken up; the function in double precision.
            double c[10];
            for (int k = 0; k < 10; ++k) c[k] = static_cast<float>(kCylFits[fig][j][k]);
            const double v = rational_fit(c, b);
            y[j] = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
        }
        int upper = n - 1;  // above the last curve: the last curve
        for (int j = 0; j < n; ++j)
            if (cyl_gamma(fig, j) >= gamma) {
                upper = j;
                break;
            }
        float value = y[upper];
        if (upper > 0 && gamma <= cyl_gamma(fig, n - 1)) {
            if (y[upper] > 0.0f && y[upper - 1] > 0.0f) {
                float g = gamma;
                INTERP_LIN_LOG(cyl_gamma(fig, upper - 1), y[upper - 1], cyl_gamma(fig, upper),
                               y[upper], g, value, 2, 1);
            } else {
                value = 0.0f;
            }
        }
        values[static_cast<std::size_t>(fig)] = value;
    }
    return values;
}

void B_WRC_CYL(float /*attachment*/, float gamma, float beta, int64_t& error, const WrcBetas& betas,
               float /*c1*/, float /*c2*/, WrcFactors& slots) {
    slots.fill(0.0f);
    WrcFactors reading{};
    // 2. and 3. Range of the charts.
    if (!in_charts(gamma, beta)) {
        error = 1;
    } else {
        error = 0;
        for (float b : betas)
            if (!in_charts(gamma, b)) error = 1;
        // 4. Chart readings. The grid tells where a curve has a value (a
        // reading whose bracketing grid points include one without fails);
        // the value is the curve's fit at the nozzle's own beta, so the
        // reading adds no error of its own to the fit's.
        for (int s = 0; s < 18; ++s) {
            const SlotSource& src = kSlots[s];
            const int n = cyl_curves(src.figure);
            const float* gammas = n == 5 ? kGamma5.data() : kGamma12.data();
            const float b = betas[static_cast<std::size_t>(src.beta_element - 1)];
            float grid_reading = 0;
            NZLCHA(kBetas.v, &kCylOrdinates[src.figure][0][0], gammas, kCylPoints, n, 2, b, gamma,
                   grid_reading, error);
            if (error == 0 &&
                !cyl_chart_value(src.figure, gamma, b, reading[static_cast<std::size_t>(s)]))
                error = 1;
        }
    }
    // 5. and 6. Substitutes.
    const std::array<float, 16> subst = B_WRC_CYL_CURVES(beta, gamma);
    if (error == 1 || A(20, comp::TUBE_SIDE_2) == 1.0f) {
        for (int s = 0; s < 18; ++s)
            reading[static_cast<std::size_t>(s)] =
                subst[static_cast<std::size_t>(kSlots[s].figure)];
        if (error == 1) {
            const long long i = trunc_to_int64(RC(rc::ICOMP)) - 60;
            auto& flags = engine().wrc_subst.nozzle;
            flags(i >= 1 && i <= 10 ? i : 1) = 1;
        }
    }
    // 7.
    slots = reading;
}

}  // namespace hx
