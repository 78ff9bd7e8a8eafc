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
// A grid point is given no value (ordinate 0) where the chart draws no
// curve, where the fit is not above zero (the drawn curve has ended), and
// where a pole of the fit lies within half a grid interval of the point, on
// the chart's side of its last point (the fit is not the curve there).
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
    std::ostringstream ord, fit;
    ord << "const float kCylOrdinates[kCylFigures][kCylMaxCurves][kCylPoints] = {\n";
    fit << "const double kCylFits[kCylFigures][kCylMaxCurves][10] = {\n";
    for (int fig = 0; fig < kCylFigures; ++fig) {
        const std::string name(kCylFigureNames[static_cast<std::size_t>(fig)]);
        ord << "    {  // " << name << "\n";
        fit << "    {  // " << name << "\n";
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
            const std::vector<float> y =
                ordinates(chart->c, kCylBetaGrid.data(), kCylPoints,
                          [&](int p) { return cyl_point_drawn(fig, cv, p); });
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
    }
    ord << "};\n\n";
    fit << "};\n\n";

    static const char* const kCurve[4] = {"Nx", "Mx", "Ny", "My"};
    std::ostringstream sord, sfit;
    sord << "const float kSphOrdinates[kSphFigures][kSphComponents][kSphMaxPoints] = {\n";
    sfit << "const float kSphFits[kSphFigures][kSphComponents][10] = {\n";
    for (int n = 1; n <= kSphFigures; ++n) {
        sord << "    {  // figure " << n << "\n";
        sfit << "    {  // figure " << n << "\n";
        for (int c = 0; c < kSphComponents; ++c) {
            const std::string chart = (c < 4 ? "SP-" : "SM-") + std::to_string(n);
            const FitRow* r = find(chart + "|single|" + kCurve[c % 4]);
            if (!r) {
                std::cerr << argv[2] << ": no fit for " << chart << " " << kCurve[c % 4] << "\n";
                return 1;
            }
            const UGrid& g = sph_grid(n, c);
            const std::vector<float> y = ordinates(r->c, g.u.data(), g.points,
                                                   [&](int p) { return sph_point_drawn(n, c, p); });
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
    }
    sord << "};\n\n";
    sfit << "};\n\n";

    out << ord.str() << fit.str() << sord.str() << sfit.str() << "}  // namespace hx::wrc107\n";
    const std::string s = out.str();
    return hx::write_file_in_place("wrc_chart_compile", argv[1],
                                   {reinterpret_cast<const unsigned char*>(s.data()), s.size()})
               ? 0
               : 1;
}
