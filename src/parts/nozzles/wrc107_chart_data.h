// The WRC Bulletin 107 nondimensional charts as the local-stress routines
// read them: the shapes (figures, gamma families, beta and U grids, the
// stretches where a curve has no value) and the tables generated at build
// time from the WRC Bulletin 537 (2013) rational curve fits of the same
// curves (data/charts/wrc537_curve_fits.csv, compiled by
// tools/wrc_chart_compile.cpp into wrc107_chart_tables.cpp of the build).
//
// Every WRC 537 curve is
//   y = (a0 + a1 x + a2 x^2 + a3 x^3 + a4 x^4) / (1 + b1 x + ... + b5 x^5),
// x = beta for cylinders and U = r0 / sqrt(Rm T) for spheres.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hx::wrc107 {

// --- cylindrical shells (figures 1A .. 4C) ------------------------------------

inline constexpr int kCylFigures = 16;
inline constexpr int kCylMaxCurves = 12;
inline constexpr int kCylPoints = 11;

// Figures in the order of the substitute values.
enum CylFigure : int {
    FIG_1A,
    FIG_2A,
    FIG_3A,
    FIG_4A,
    FIG_1B,
    FIG_1B1,
    FIG_2B,
    FIG_2B1,
    FIG_3B,
    FIG_4B,
    FIG_1C,
    FIG_1C1,
    FIG_2C,
    FIG_2C1,
    FIG_3C,
    FIG_4C
};

inline constexpr std::array<std::string_view, kCylFigures> kCylFigureNames = {
    "1A", "2A", "3A", "4A",   "1B", "1B-1", "2B", "2B-1",
    "3B", "4B", "1C", "1C-1", "2C", "2C-1", "3C", "4C"};

inline constexpr std::array<float, kCylPoints> kCylBetaGrid = {
    0.01f, 0.03f, 0.06f, 0.12f, 0.18f, 0.24f, 0.3f, 0.36f, 0.42f, 0.48f, 0.5f};

inline constexpr std::array<float, 12> kGamma12 = {5.0f,  7.5f,  10.0f,  15.0f,  25.0f,  35.0f,
                                                   50.0f, 75.0f, 100.0f, 150.0f, 200.0f, 300.0f};
inline constexpr std::array<float, 5> kGamma5 = {5.0f, 15.0f, 50.0f, 100.0f, 300.0f};

// 1A and 3C are drawn for five gamma values, the other figures for twelve.
constexpr int cyl_curves(int figure) {
    return figure == FIG_1A || figure == FIG_3C ? 5 : 12;
}
constexpr float cyl_gamma(int figure, int curve) {
    return cyl_curves(figure) == 5 ? kGamma5[static_cast<std::size_t>(curve)]
                                   : kGamma12[static_cast<std::size_t>(curve)];
}

// Where a chart draws no curve: at beta = 0.01 for the bending figures 1A,
// 1B, 1B-1, 1C, 1C-1, 2A, 2B and 2B-1, and from beta = 0.42 on for the
// curves gamma = 150, 200 and 300 of 2C-1 and 1C-1.
constexpr bool cyl_point_drawn(int figure, int curve, int point) {
    if (point == 0) {
        switch (figure) {
            case FIG_1A:
            case FIG_1B:
            case FIG_1B1:
            case FIG_1C:
            case FIG_1C1:
            case FIG_2A:
            case FIG_2B:
            case FIG_2B1:
                return false;
            default:
                break;
        }
    }
    if ((figure == FIG_2C1 || figure == FIG_1C1) && cyl_gamma(figure, curve) >= 150.0f &&
        point >= 8)
        return false;
    return true;
}

// --- spherical shells, hollow attachment (figures SP-n / SM-n) -----------------

inline constexpr int kSphFigures = 10;
inline constexpr int kSphComponents = 8;
inline constexpr int kSphMaxPoints = 12;

// Components in the order SPNX, SPMX, SPNY, SPMY, SMNX, SMMX, SMNY, SMMY.
inline constexpr std::array<std::string_view, kSphComponents> kSphComponentNames = {
    "SPNX", "SPMX", "SPNY", "SPMY", "SMNX", "SMMX", "SMNY", "SMMY"};

struct UGrid {
    int points;
    std::array<float, kSphMaxPoints> u;
};
inline constexpr UGrid kGridU10 = {10,
                                   {0.05f, 0.15f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.2f}};
inline constexpr UGrid kGridU11 = {
    11, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.2f}};
inline constexpr UGrid kGridU12 = {
    12, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.2f, 1.35f, 1.5f, 1.8f, 2.1f, 2.2f}};
inline constexpr UGrid kGridU7 = {7, {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.1f}};

// The grid of component c (0..7) of figure n (1..10).
constexpr const UGrid& sph_grid(int figure, int component) {
    const bool moment = component >= 4;
    switch (figure) {
        case 3:
            return moment ? kGridU12 : kGridU10;
        case 4:
            return kGridU7;
        case 8:
            return kGridU12;
        case 10:
            return moment ? kGridU11 : kGridU12;
        default:
            return moment ? kGridU11 : kGridU10;
    }
}

// gamma = rm / t and rho = T / t of figure n (1..10).
inline constexpr std::array<float, kSphFigures> kSphFigureGamma = {5,  5,  5,  5,  15,
                                                                   15, 15, 15, 50, 50};
inline constexpr std::array<float, kSphFigures> kSphFigureRho = {0.25f, 1, 2,  4, 1,
                                                                 2,     4, 10, 4, 10};

// Whether the chart draws component c of figure n at grid point p (0-based).
constexpr bool sph_point_drawn(int figure, int component, int point) {
    enum { SPNX, SPMX, SPNY, SPMY, SMNX, SMMX, SMNY, SMMY };
    if (component == SMNY) {
        if (figure == 2) return point >= 2;
        if (figure == 3) return point >= 2 && point <= 8;
        if (figure == 1 || figure == 4 || figure == 5 || figure == 6 || figure == 7 || figure == 9)
            if (point == 0) return false;
    }
    if (figure == 3 && (component == SMMX || component == SMMY)) return point <= 9;
    if (figure == 8 && component != SMNX && component != SMMX) return point <= 7;
    if (figure == 10 && component == SPMX) return point <= 6;
    return true;
}

// --- the generated tables (wrc107_chart_tables.cpp of the build) --------------

// Chart ordinates per figure (substitute order), gamma curve and beta point;
// 0 where the chart has no value.
extern const float kCylOrdinates[kCylFigures][kCylMaxCurves][kCylPoints];
// Substitute fits per figure and gamma curve, in the order a0, b1, a1, b2,
// a2, b3, a3, b4, a4, b5.
extern const double kCylFits[kCylFigures][kCylMaxCurves][10];
// The fit of each chart curve as the engine reads it at a nozzle's own beta
// (the curve's WRC 537 fit, with a near-removable pole divided out), in the
// order a0, b1, a1, ...
extern const double kCylChartFits[kCylFigures][kCylMaxCurves][10];
// Chart ordinates per figure (1..10 at index 0..9), component and U point.
extern const float kSphOrdinates[kSphFigures][kSphComponents][kSphMaxPoints];
// Fitted functions per figure and component, in the order a0, b1, a1, b2,
// a2, b3, a3, b4, a4, b5.
extern const float kSphFits[kSphFigures][kSphComponents][10];
// The fit of each sphere chart curve as the engine reads it at a nozzle's
// own U (the printed fit, with a near-removable pole divided out).
extern const double kSphChartFits[kSphFigures][kSphComponents][10];

// The rational function of a coefficient row in the order a0, b1, a1, ...
template <typename T>
constexpr T rational_fit(const T (&c)[10], T x) {
    const T num = c[0] + x * (c[2] + x * (c[4] + x * (c[6] + x * c[8])));
    const T den = T(1) + x * (c[1] + x * (c[3] + x * (c[5] + x * (c[7] + x * c[9]))));
    return den != T(0) ? num / den : T(0);
}

}  // namespace hx::wrc107
