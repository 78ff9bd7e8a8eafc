// WRC 107 spherical-shell factors, hollow cylindrical attachment.
#include "parts/nozzles/wrc107_sphere.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/nozzles/curve_family.h"
#include "parts/nozzles/wrc107_chart_data.h"
#include "run/routine_trace.h"
#include "util/interpolation.h"

namespace hx {

namespace {

using namespace wrc107;

// The eight curves of a figure at U. The grid tells where a curve has a
// value (a reading whose bracketing grid points include one without sets
// the component's flag); the value is the curve's fit at the nozzle's own U,
// held to the grid's ends as the charts are, so the reading adds no error of
// its own to the fit's.
void read_figure(int64_t figure, float u, std::array<int64_t, 8>& flags, SphComponents& values) {
    const float family = 0.0f;
    for (int c = 0; c < kSphComponents; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        const UGrid& g = sph_grid(static_cast<int>(figure), c);
        float grid_reading = 0;
        NZLCHA(g.u.data(), kSphOrdinates[figure - 1][c], &family, g.points, 1, 2, u, 0.0f,
               grid_reading, flags[cc]);
        const float x = std::clamp(u, g.u[0], g.u[static_cast<std::size_t>(g.points - 1)]);
        const float v =
            static_cast<float>(rational_fit(kSphChartFits[figure - 1][c], static_cast<double>(x)));
        if (v > 0)
            values[cc] = v;
        else
            flags[cc] = 1;
    }
}

// The three gamma bands: figures and their rho.
struct Band {
    int first, last;  // figures
};
constexpr Band kBands[3] = {{1, 4}, {5, 8}, {9, 10}};

// Lower and upper figure of a band for rho.
void bracket_rho(const Band& b, float rho, int& lower, int& upper) {
    upper = b.last;
    for (int f = b.first; f <= b.last; ++f)
        if (kSphFigureRho[static_cast<std::size_t>(f - 1)] >= rho) {
            upper = f;
            break;
        }
    lower = upper > b.first ? upper - 1 : upper;
}

float rho_of(int f) {
    return kSphFigureRho[static_cast<std::size_t>(f - 1)];
}
float gamma_of(int f) {
    return kSphFigureGamma[static_cast<std::size_t>(f - 1)];
}

// Linear interpolation (or extrapolation) at x through two points; the
// first point's ordinate when both points coincide.
float line_at(float x1, float y1, float x2, float y2, float x) {
    float xx = x, y = y1;
    INTERP_LIN_LOG(x1, y1, x2, y2, xx, y, 1, 1);
    return y;
}

void trace_row(const char* label, float a, float b, float c, float d, float e, float f) {
    char line[96];
    std::snprintf(line, sizeof line, " %-5s%12.5f%12.5f%12.5f%12.5f%12.5f%12.5f", label,
                  static_cast<double>(a), static_cast<double>(b), static_cast<double>(c),
                  static_cast<double>(d), static_cast<double>(e), static_cast<double>(f));
    write_trace_line(line);
}

}  // namespace

void B_WRC_SP_CURVES_1(int64_t figure, float u, std::array<int64_t, 8>& flags,
                       SphComponents& values) {
    if (figure >= 1 && figure <= 5) read_figure(figure, u, flags, values);
}

void B_WRC_SP_CURVES_2(int64_t figure, float u, std::array<int64_t, 8>& flags,
                       SphComponents& values) {
    if (figure >= 6 && figure <= 10) read_figure(figure, u, flags, values);
}

void B_WRC_SP_FITS(int64_t figure, float u, SphComponents& values) {
    if (figure < 1 || figure > 10) return;
    for (int c = 0; c < kSphComponents; ++c)
        values[static_cast<std::size_t>(c)] = rational_fit(kSphFits[figure - 1][c], u);
}

void B_WRC_SPH_NOZZLE(float gamma, float u, float rho, int64_t& error, WrcFactors& slots) {
    // 1. Range of the charts.
    if (rho < 0.25f || rho > 10.0f || gamma < 5.0f || gamma > 50.0f || u < 0.01f || u > 2.2f) {
        error = 1;
        return;
    }
    error = 0;
    // 2. to 4. The four bracketing figures.
    const int lo_band = gamma <= 15.0f ? 0 : 1;
    const int hi_band = gamma <= 5.0f ? 0 : (gamma <= 15.0f ? 1 : 2);
    int corner[4];
    bracket_rho(kBands[lo_band], rho, corner[0], corner[1]);
    bracket_rho(kBands[hi_band], rho, corner[2], corner[3]);

    // 5. Readings (or the fitted functions under load-method code 6).
    std::array<int64_t, 8> flags{};
    std::array<SphComponents, 4> at{};
    for (int k = 0; k < 4; ++k) {
        SphComponents v{};
        B_WRC_SP_CURVES_1(corner[k], u, flags, v);
        B_WRC_SP_CURVES_2(corner[k], u, flags, v);
        if (X(1798) == 6.0f) B_WRC_SP_FITS(corner[k], u, v);
        at[static_cast<std::size_t>(k)] = v;
    }
    const bool trace = engine().job.run_option_lines[0].view().substr(0, 4) == "WRCP";
    if (trace) write_trace_line("0COMPLETED NZLCHA LOOP!");

    // 6. and 7. Interpolate in rho within each band, then in gamma.
    SphComponents value{};
    for (int c = 0; c < kSphComponents; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        float lower = 0.0f, upper = 0.0f;
        if (flags[cc] == 0) {
            lower = line_at(rho_of(corner[0]), at[0][cc], rho_of(corner[1]), at[1][cc], rho);
            upper = line_at(rho_of(corner[2]), at[2][cc], rho_of(corner[3]), at[3][cc], rho);
            value[cc] = line_at(gamma_of(corner[0]), lower, gamma_of(corner[2]), upper, gamma);
        } else {
            error = 1;
        }
        if (trace) {
            const std::string label(kSphComponentNames[cc]);
            trace_row(label.c_str(), rho_of(corner[0]), at[0][cc], rho_of(corner[1]), at[1][cc],
                      rho, lower);
            trace_row(label.c_str(), rho_of(corner[2]), at[2][cc], rho_of(corner[3]), at[3][cc],
                      rho, upper);
            trace_row(label.c_str(), gamma_of(corner[0]), lower, gamma_of(corner[2]), upper, gamma,
                      value[cc]);
        }
    }
    // 8. Slots: P at 1, 2, 10, 11; both moments at 3-6 and 12-15.
    slots.fill(1.0f);
    slots[0] = value[0];
    slots[1] = value[1];
    slots[2] = slots[4] = value[4];
    slots[3] = slots[5] = value[5];
    slots[9] = value[2];
    slots[10] = value[3];
    slots[11] = slots[13] = value[6];
    slots[12] = slots[14] = value[7];
}

}  // namespace hx
