// wrc_chart_compile OUTPUT SOURCE: generates the WRC 107 chart tables of the
// local-stress routines (wrc107_chart_tables.cpp) from the WRC Bulletin 537
// (2013) rational curve fits of the WRC 107 charts (data/charts/
// wrc537_curve_fits.csv, one coefficient row per plotted curve).
//
// Cylindrical charts: each curve is evaluated in double precision at the
// beta grid of the charts and rounded to single precision. The fit of a curve
// is the bulletin's "Original" fit; when that row is missing or its
// denominator changes sign on 0.01 <= beta <= 0.5 the "Extrapolated" fit of
// the same curve takes its place when that one has no pole there. The
// substitute fits are the "Extrapolated" rows where the bulletin gives one
// without a pole in the chart range (they are meant for use beyond the drawn
// curves), else the chart's fit.
//
// Spherical charts: figure n reads SP-n (radial load) and SM-n (moment),
// curves Nx, Mx, Ny, My.
//
// A near-removable pole of a fit (the numerator crosses zero within
// kRemovable of the denominator's root q, so that the fit is a smooth curve
// plus a narrow spike N(q)/((x - q) Q(x))) is not a hole in the chart: the
// root is divided out of numerator and denominator, N = (x - q) P + N(q),
// D = (x - q) Q, and the curve is P/Q, renormalised to Q(0) = 1. This is
// the chart fit the engine evaluates at a nozzle's own beta or U
// (kCylChartFits, kSphChartFits); the substitute fits and the sphere fits
// of load-method code 6 stay as printed.
//
// A grid point is given no value (ordinate 0) where the chart draws no
// curve, where the fit is not above zero (the drawn curve has ended), and
// where a pole of the chart fit that is not near-removable lies within half
// a grid interval of the point, on the chart's side of its last point (the
// fit is not the curve there). The engine reads a curve only where its
// bracketing grid points both have a value.
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "parts/nozzles/wrc107_chart_data.h"
#include "tool_files.h"

namespace {

using hx::wrc107::kCylFigureNames;

struct FitRow {
    std::string figure, variant, curve, gamma;
    std::array<double, 10> c{};  // a .. j as printed: a0 b1 a1 b2 a2 b3 a3 b4 a4 b5
};

std::vector<std::string> split_csv(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            out.push_back(cell);
            cell.clear();
        } else if (ch != '\r') {
            cell += ch;
        }
    }
    out.push_back(cell);
    return out;
}

double eval(const std::array<double, 10>& c, double x) {
    const double num = c[0] + x * (c[2] + x * (c[4] + x * (c[6] + x * c[8])));
    const double den = 1.0 + x * (c[1] + x * (c[3] + x * (c[5] + x * (c[7] + x * c[9]))));
    return num / den;
}
double denominator(const std::array<double, 10>& c, double x) {
    return 1.0 + x * (c[1] + x * (c[3] + x * (c[5] + x * (c[7] + x * c[9]))));
}

// The abscissae in [lo, hi] at which the denominator changes sign.
std::vector<double> poles(const std::array<double, 10>& c, double lo, double hi) {
    std::vector<double> out;
    const int steps = 20000;
    double x0 = lo, d0 = denominator(c, lo);
    for (int i = 1; i <= steps; ++i) {
        const double x1 = lo + (hi - lo) * i / steps, d1 = denominator(c, x1);
        if ((d0 <= 0) != (d1 <= 0)) out.push_back(0.5 * (x0 + x1));
        x0 = x1;
        d0 = d1;
    }
    return out;
}

double numerator(const std::array<double, 10>& c, double x) {
    return c[0] + x * (c[2] + x * (c[4] + x * (c[6] + x * c[8])));
}

// The root of the denominator between a and b (a sign change), by bisection.
double root_between(const std::array<double, 10>& c, double a, double b) {
    double da = denominator(c, a);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b), dm = denominator(c, m);
        if ((da <= 0) == (dm <= 0)) {
            a = m;
            da = dm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// A pole whose numerator vanishes within this distance of it (in beta or U)
// is near-removable. Only poles within the drawn range are divided out:
// there the printed fit is plainly not the curve; outside it a pole is left
// to blank the grid points next to it.
constexpr double kRemovable = 0.003;

// The fit with its near-removable poles in [lo, hi] divided out (see the
// header). Synthetic division of the polynomials in ascending order: with
// p(x) = sum p_k x^k, p(x) = (x - q) s(x) + p(q), s_{n-1} = p_n,
// s_{k-1} = p_k + q s_k.
std::array<double, 10> deflated(std::array<double, 10> c, double lo, double hi) {
    for (int round = 0; round < 5; ++round) {
        bool changed = false;
        const int steps = 20000;
        double x0 = lo, d0 = denominator(c, lo);
        for (int i = 1; i <= steps && !changed; ++i) {
            const double x1 = lo + (hi - lo) * i / steps, d1 = denominator(c, x1);
            if ((d0 <= 0) != (d1 <= 0)) {
                const double q = root_between(c, x0, x1);
                const double h = 1e-6;
                const double slope = (numerator(c, q + h) - numerator(c, q - h)) / (2 * h);
                if (slope != 0 && std::fabs(numerator(c, q) / slope) < kRemovable) {
                    // Numerator a0..a4 at c[0,2,4,6,8], denominator 1,b1..b5.
                    double a[5] = {c[0], c[2], c[4], c[6], c[8]};
                    double b[6] = {1.0, c[1], c[3], c[5], c[7], c[9]};
                    double pa[5] = {}, qb[6] = {};
                    for (int k = 4; k >= 1; --k) pa[k - 1] = a[k] + (k < 4 ? q * pa[k] : 0.0);
                    for (int k = 5; k >= 1; --k) qb[k - 1] = b[k] + (k < 5 ? q * qb[k] : 0.0);
                    const double q0 = qb[0];
                    std::array<double, 10> r{};
                    for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(2 * k)] = pa[k] / q0;
                    for (int k = 1; k < 5; ++k) r[static_cast<std::size_t>(2 * k - 1)] = qb[k] / q0;
                    c = r;
                    changed = true;
                }
            }
            x0 = x1;
            d0 = d1;
        }
        if (!changed) break;
    }
    return c;
}

// Ordinates of one curve at its grid; `drawn` says where the chart has a curve.
template <typename Drawn>
std::vector<float> ordinates(const std::array<double, 10>& c, const float* grid, int n,
                             Drawn drawn) {
    const std::vector<double> p = poles(c, 0.0, grid[n - 1] + 0.05);
    std::vector<float> out(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        if (!drawn(i)) continue;
        const double x = grid[i];
        const double left = i > 0 ? 0.5 * (grid[i - 1] + x) : x - 0.5 * (grid[1] - x);
        const double right = i + 1 < n ? 0.5 * (x + grid[i + 1]) : x;
        bool near_pole = false;
        for (double q : p) near_pole = near_pole || (q >= left && q <= right);
        const double y = eval(c, x);
        if (near_pole || !(y > 0) || !std::isfinite(y)) continue;
        out[static_cast<std::size_t>(i)] = static_cast<float>(y);
    }
    return out;
}

std::string num(double v, int digits) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string s = buf;
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

std::string gamma_text(float g) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(g));
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: wrc_chart_compile OUTPUT SOURCE\n";
        return 2;
    }
    std::string text;
    if (!hx::read_text_file(argv[2], text)) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 1;
    }
    std::map<std::string, FitRow> rows;  // figure|variant|gamma-or-curve
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // header
    int line_no = 1;
    while (std::getline(in, line)) {
        ++line_no;
        if (line.empty()) continue;
        const std::vector<std::string> f = split_csv(line);
        if (f.size() < 18) {
            std::cerr << argv[2] << ":" << line_no << ": fewer than 18 columns\n";
            return 1;
        }
        FitRow r;
        r.figure = f[0];
        r.variant = f[2];
        r.curve = f[5];
        r.gamma = f[6];
        for (int k = 0; k < 10; ++k) {
            try {
                r.c[static_cast<std::size_t>(k)] = std::stod(f[static_cast<std::size_t>(8 + k)]);
            } catch (...) {
                std::cerr << argv[2] << ":" << line_no << ": coefficient is not a number\n";
                return 1;
            }
        }
        const std::string key =
            r.figure + "|" + r.variant + "|" + (r.gamma.empty() ? r.curve : r.gamma);
        rows[key] = r;
    }
    const auto find = [&](const std::string& key) -> const FitRow* {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    };

    std::ostringstream out;
    out << "// Generated by wrc_chart_compile from data/charts/wrc537_curve_fits.csv\n"
           "// (WRC Bulletin 537 (2013) curve fits of the WRC Bulletin 107 charts).\n"
           "// Do not edit.\n#include \"parts/nozzles/wrc107_chart_data.h\"\n\n"
           "namespace hx::wrc107 {\n\n";

    using namespace hx::wrc107;
    std::ostringstream ord, fit, cfit;
    ord << "const float kCylOrdinates[kCylFigures][kCylMaxCurves][kCylPoints] = {\n";
    fit << "const double kCylFits[kCylFigures][kCylMaxCurves][10] = {\n";
    cfit << "const double kCylChartFits[kCylFigures][kCylMaxCurves][10] = {\n";
    for (int fig = 0; fig < kCylFigures; ++fig) {
        const std::string name(kCylFigureNames[static_cast<std::size_t>(fig)]);
        ord << "    {  // " << name << "\n";
        fit << "    {  // " << name << "\n";
        cfit << "    {  // " << name << "\n";
        for (int cv = 0; cv < cyl_curves(fig); ++cv) {
            const std::string g = gamma_text(cyl_gamma(fig, cv));
            const FitRow* orig = find(name + "|Original|" + g);
            const FitRow* extra = find(name + "|Extrapolated|" + g);
            const auto clean = [](const FitRow* r) { return r && poles(r->c, 0.01, 0.5).empty(); };
            const FitRow* chart = orig;
            if ((!orig || !clean(orig)) && clean(extra)) chart = extra;
            if (!chart) chart = extra;
            if (!chart) {
                std::cerr << argv[2] << ": no fit for figure " << name << ", gamma " << g << "\n";
                return 1;
            }
            const FitRow* subst = clean(extra) ? extra : chart;
            const std::array<double, 10> smooth = deflated(chart->c, 0.01, 0.5);
            const std::vector<float> y =
                ordinates(smooth, kCylBetaGrid.data(), kCylPoints,
                          [&](int p) { return cyl_point_drawn(fig, cv, p); });
            cfit << "        {";
            for (int k = 0; k < 10; ++k)
                cfit << (k ? ", " : "") << num(smooth[static_cast<std::size_t>(k)], 17);
            cfit << "},  // gamma " << g << " (" << chart->variant
                 << (smooth == chart->c ? "" : ", near-removable pole divided out") << ")\n";
            ord << "        {";
            for (int p = 0; p < kCylPoints; ++p)
                ord << (p ? ", " : "") << num(y[static_cast<std::size_t>(p)], 9) << "f";
            ord << "},  // gamma " << g << " (" << chart->variant << ")\n";
            fit << "        {";
            for (int k = 0; k < 10; ++k)
                fit << (k ? ", " : "") << num(subst->c[static_cast<std::size_t>(k)], 10);
            fit << "},  // gamma " << g << " (" << subst->variant << ")\n";
        }
        ord << "    },\n";
        fit << "    },\n";
        cfit << "    },\n";
    }
    ord << "};\n\n";
    fit << "};\n\n";
    cfit << "};\n\n";

    static const char* const kCurve[4] = {"Nx", "Mx", "Ny", "My"};
    std::ostringstream sord, sfit, scfit;
    sord << "const float kSphOrdinates[kSphFigures][kSphComponents][kSphMaxPoints] = {\n";
    sfit << "const float kSphFits[kSphFigures][kSphComponents][10] = {\n";
    scfit << "const double kSphChartFits[kSphFigures][kSphComponents][10] = {\n";
    for (int n = 1; n <= kSphFigures; ++n) {
        sord << "    {  // figure " << n << "\n";
        sfit << "    {  // figure " << n << "\n";
        scfit << "    {  // figure " << n << "\n";
        for (int c = 0; c < kSphComponents; ++c) {
            const std::string chart = (c < 4 ? "SP-" : "SM-") + std::to_string(n);
            const FitRow* r = find(chart + "|single|" + kCurve[c % 4]);
            if (!r) {
                std::cerr << argv[2] << ": no fit for " << chart << " " << kCurve[c % 4] << "\n";
                return 1;
            }
            const UGrid& g = sph_grid(n, c);
            const std::array<double, 10> smooth =
                deflated(r->c, static_cast<double>(g.u[0]),
                         static_cast<double>(g.u[static_cast<std::size_t>(g.points - 1)]));
            const std::vector<float> y = ordinates(smooth, g.u.data(), g.points,
                                                   [&](int p) { return sph_point_drawn(n, c, p); });
            scfit << "        {";
            for (int k = 0; k < 10; ++k)
                scfit << (k ? ", " : "") << num(smooth[static_cast<std::size_t>(k)], 17);
            scfit << "},  // " << kSphComponentNames[static_cast<std::size_t>(c)]
                  << (smooth == r->c ? "" : " (near-removable pole divided out)") << "\n";
            sord << "        {";
            for (int p = 0; p < g.points; ++p)
                sord << (p ? ", " : "") << num(y[static_cast<std::size_t>(p)], 9) << "f";
            sord << "},  // " << kSphComponentNames[static_cast<std::size_t>(c)] << ": " << chart
                 << " " << kCurve[c % 4] << "\n";
            sfit << "        {";
            for (int k = 0; k < 10; ++k)
                sfit << (k ? ", " : "") << num(r->c[static_cast<std::size_t>(k)], 9) << "f";
            sfit << "},\n";
        }
        sord << "    },\n";
        sfit << "    },\n";
        scfit << "    },\n";
    }
    sord << "};\n\n";
    sfit << "};\n\n";
    scfit << "};\n\n";

    out << ord.str() << fit.str() << cfit.str() << sord.str() << sfit.str() << scfit.str()
        << "}  // namespace hx::wrc107\n";
    const std::string s = out.str();
    return hx::write_file_in_place("wrc_chart_compile", argv[1],
                                   {reinterpret_cast<const unsigned char*>(s.data()), s.size()})
               ? 0
               : 1;
}
