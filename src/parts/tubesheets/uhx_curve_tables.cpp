// Curve tables of the fixed-tubesheet coefficients (VIII-1 UHX-13.5.4 and
// the radial functions of UHX-13.5.7 to 13.5.9) and the chart of C(Xa, b).
#include "parts/tubesheets/uhx_curve_tables.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "parts/tubesheets/uhx_plate.h"
#include "util/interpolation.h"

namespace hx {

namespace {

constexpr int kRows = 31, kColumns = 10, kTailRows = 12;
// Must stay ascending: the lookup takes the first key above Xa and the row before it as its pair.
constexpr std::array<float, kRows> kRowKey = {
    0,    0.5f, 0.8f, 1,    1.3f, 1.5f, 1.8f, 2,    2.3f, 3,    3.3f, 3.5f, 3.8f, 4,  4.2f, 4.3f,
    4.4f, 4.5f, 4.6f, 4.8f, 5,    5.3f, 5.5f, 5.8f, 6,    6.3f, 6.5f, 7,    8,    10, 13};
// Descending, unlike the row keys and the b column of kTail, so the lookup searches for the first
// key below b. The 1e6 column serves as the end for very large b.
constexpr std::array<float, kColumns> kColumnKey = {1e6f, 4, 2, 1, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f, 0};
// C(Xa, b): rows by Xa, columns by b as the keys above.
constexpr std::array<std::array<float, kColumns>, kRows> kChart = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.999f, 0.999f, 0.999f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f},
    {0.996f, 0.993f, 0.991f, 0.99f, 0.989f, 0.988f, 0.988f, 0.987f, 0.987f, 0.986f},
    {0.99f, 0.984f, 0.98f, 0.976f, 0.974f, 0.973f, 0.97f, 0.969f, 0.968f, 0.966f},
    {0.971f, 0.957f, 0.949f, 0.938f, 0.932f, 0.927f, 0.92f, 0.916f, 0.911f, 0.905f},
    {0.949f, 0.928f, 0.914f, 0.896f, 0.886f, 0.877f, 0.865f, 0.857f, 0.848f, 0.837f},
    {0.896f, 0.861f, 0.836f, 0.803f, 0.784f, 0.766f, 0.742f, 0.726f, 0.707f, 0.683f},
    {0.846f, 0.8f, 0.766f, 0.719f, 0.693f, 0.668f, 0.633f, 0.61f, 0.582f, 0.546f},
    {0.745f, 0.681f, 0.632f, 0.565f, 0.526f, 0.489f, 0.436f, 0.401f, 0.357f, 0.3f},
    {0.408f, 0.309f, 0.234f, 0.128f, 0.065f, 0.005f, -0.08f, -0.137f, -0.21f, -0.306f},
    {0.242f, 0.138f, 0.059f, -0.053f, -0.118f, -0.181f, -0.27f, -0.331f, -0.407f, -0.507f},
    {0.135f, 0.031f, -0.048f, -0.159f, -0.224f, -0.286f, -0.374f, -0.434f, -0.51f, -0.608f},
    {-0.013f, -0.111f, -0.185f, -0.289f, -0.35f, -0.408f, -0.491f, -0.546f, -0.616f, -0.708f},
    {-0.098f, -0.189f, -0.258f, -0.354f, -0.411f, -0.465f, -0.541f, -0.592f, -0.657f, -0.741f},
    {-0.17f, -0.253f, -0.315f, -0.403f, -0.454f, -0.502f, -0.571f, -0.617f, -0.675f, -0.751f},
    {-0.201f, -0.279f, -0.338f, -0.42f, -0.468f, -0.514f, -0.579f, -0.622f, -0.677f, -0.748f},
    {-0.228f, -0.302f, -0.357f, -0.434f, -0.479f, -0.522f, -0.582f, -0.623f, -0.674f, -0.74f},
    {-0.252f, -0.321f, -0.372f, -0.443f, -0.485f, -0.525f, -0.581f, -0.619f, -0.666f, -0.728f},
    {-0.273f, -0.336f, -0.383f, -0.449f, -0.488f, -0.525f, -0.576f, -0.611f, -0.655f, -0.711f},
    {-0.304f, -0.357f, -0.396f, -0.451f, -0.483f, -0.514f, -0.557f, -0.585f, -0.622f, -0.669f},
    {-0.323f, -0.365f, -0.397f, -0.441f, -0.466f, -0.491f, -0.525f, -0.548f, -0.577f, -0.618f},
    {-0.33f, -0.357f, -0.378f, -0.407f, -0.424f, -0.44f, -0.467f, -0.489f, -0.52f, -0.564f},
    {-0.323f, -0.342f, -0.356f, -0.376f, -0.39f, -0.408f, -0.438f, -0.462f, -0.494f, -0.541f},
    {-0.299f, -0.307f, -0.315f, -0.337f, -0.355f, -0.376f, -0.41f, -0.436f, -0.471f, -0.521f},
    {-0.276f, -0.282f, -0.293f, -0.32f, -0.34f, -0.363f, -0.399f, -0.426f, -0.463f, -0.515f},
    {-0.244f, -0.256f, -0.272f, -0.304f, -0.327f, -0.352f, -0.391f, -0.42f, -0.459f, -0.514f},
    {-0.23f, -0.245f, -0.263f, -0.298f, -0.322f, -0.348f, -0.39f, -0.42f, -0.46f, -0.516f},
    {-0.21f, -0.232f, -0.254f, -0.294f, -0.321f, -0.35f, -0.394f, -0.426f, -0.469f, -0.529f},
    {-0.205f, -0.234f, -0.26f, -0.306f, -0.336f, -0.368f, -0.417f, -0.452f, -0.499f, -0.564f},
    {-0.224f, -0.257f, -0.289f, -0.342f, -0.377f, -0.414f, -0.471f, -0.512f, -0.567f, -0.642f},
    {-0.261f, -0.302f, -0.341f, -0.405f, -0.449f, -0.494f, -0.563f, -0.613f, -0.68f, -0.771f},
}};
// Above Xa = 13: C = -(s Xa + c), s and c by b.
struct TailRow {
    float b, s, c;
};
// Ascending in b. The values of b differ from the chart's columns (0.4 and 0.6 occur only here),
// so an index found in one table must not be used in the other.
constexpr std::array<TailRow, kTailRows> kTail = {{{0, 0.04646f, 0.16435f},
                                                   {0.1f, 0.04088f, 0.14555f},
                                                   {0.2f, 0.03678f, 0.1325f},
                                                   {0.3f, 0.03366f, 0.1233f},
                                                   {0.4f, 0.03129f, 0.11535f},
                                                   {0.5f, 0.02937f, 0.1097f},
                                                   {0.6f, 0.02783f, 0.105f},
                                                   {0.7f, 0.02656f, 0.1012f},
                                                   {1, 0.02385f, 0.09295f},
                                                   {2, 0.01979f, 0.0812f},
                                                   {4, 0.01737f, 0.0741f},
                                                   {1e6f, 0.01473f, 0.067f}}};

// Every table built here uses this one value; the plate terms, and with them all the curves, would
// change with it.
constexpr float kNuStar = 0.4f;

// Index cast for std::array without a bounds check; a negative n would wrap to a huge index.
std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

// Extremes over the points in point order with strict comparisons (the
// first point of a tie wins), from point 1 with index 1.
struct Search {
    // Point numbers are 1-based and held as float, like the result tables they are copied to.
    float last = 0, min = 0, max = 0, i_min = 1, i_max = 1, x_min = 0, x_max = 0;
};
// The callback gets a 0-based point number, while m only selects the Xa column from which the x
// positions are read. t.x must therefore be filled for that column first.
template <typename Value>
Search search(const UhxCurveTables& t, int m, Value value) {
    Search s;
    s.min = s.max = value(0);
    s.x_min = s.x_max = t.x[0][at(m)];
    for (int i = 1; i < UhxCurveTables::kPoints; ++i) {
        const float v = value(i);
        // For values 3, 1, 1 the minimum is reported at point 2, since the equal third value does
        // not replace it.
        if (v < s.min) {
            s.min = v;
            s.i_min = static_cast<float>(i + 1);
            s.x_min = t.x[at(i)][at(m)];
        }
        if (v > s.max) {
            s.max = v;
            s.i_max = static_cast<float>(i + 1);
            s.x_max = t.x[at(i)][at(m)];
        }
    }
    s.last = value(UhxCurveTables::kPoints - 1);
    return s;
}

}  // namespace

// Up to Xa = 13 the chart is interpolated in both directions; above it the tail formula applies.
// Both arguments are references and are clamped in place, so a caller's negative value comes back
// as 0.
float B_UHX_TABLE_ROW(float& a, float& b) {
    a = std::max(a, 0.0f);
    b = std::max(b, 0.0f);
    if (a > 13) {
        int i = kTailRows - 1;  // none greater: the last row
        for (int n = 0; n < kTailRows; ++n)
            if (kTail[at(n)].b > b) {
                // Takes the rows on either side of b. For b = 0.25 they are 0.2 and 0.3, giving s
                // = 0.03522 and c = 0.1279; with Xa = 15 the result is -(0.5283 + 0.1279) =
                // -0.6562.
                i = std::max(n, 1);
                break;
            }
        const TailRow& r1 = kTail[at(i - 1)];
        const TailRow& r2 = kTail[at(i)];
        const float s = INTERP_LINEAR(b, r1.b, r2.b, r1.s, r2.s);
        const float c = INTERP_LINEAR(b, r1.b, r2.b, r1.c, r2.c);
        return -(s * a + c);
    }
    int k = kColumns - 1;  // b = 0: the last column
    for (int n = 0; n < kColumns; ++n)
        if (kColumnKey[at(n)] < b) {
            // The lower bound of 1 keeps k - 1 valid when b exceeds 1e6 and the very first key is
            // already below it. For b = 0.15 the pair is the columns 0.2 and 0.1.
            k = std::max(n, 1);
            break;
        }
    int r = kRows - 1;  // a = 13 reads the row of 13
    for (int n = 0; n < kRows; ++n)
        if (kRowKey[at(n)] > a) {
            // A value equal to a key falls in the interval that starts there: Xa = 2 uses the rows
            // 2 and 2.3. Only 13 has no greater key and keeps the last pair.
            r = std::max(n, 1);
            break;
        }
    // Interpolates along Xa within one column; the two results are then interpolated along b. For
    // Xa = 1.9 and b = 0.15 the columns 0.2 and 0.1 give 0.668 and 0.6445, and their middle is
    // 0.65625.
    auto column = [&](int col) {
        return INTERP_LINEAR(a, kRowKey[at(r - 1)], kRowKey[at(r)], kChart[at(r - 1)][at(col)],
                             kChart[at(r)][at(col)]);
    };
    const float c =
        INTERP_LINEAR(b, kColumnKey[at(k - 1)], kColumnKey[at(k)], column(k - 1), column(k));
    // No chart entry is above 1, and the cap holds the interpolated result to the same limit.
    return std::min(1.0f, c);
}

// Fills the tables in dependency order: plate terms and Q3 tables per Xa, then the radial points,
// then the extremes, which read x, F4 and P, and last the archive and summaries. The caller owns
// the returned object.
std::unique_ptr<UhxCurveTables> B_UHX_CURVE_TABLES() {
    auto tables = std::make_unique<UhxCurveTables>();
    UhxCurveTables& t = *tables;
    constexpr int kXa = UhxCurveTables::kXa, kQ3 = UhxCurveTables::kQ3;
    constexpr int kPoints = UhxCurveTables::kPoints;
    for (int m = 0; m < kXa; ++m) {
        // Index m holds the integer Xa = m + 1, so column 0 is Xa = 1 and the divisions by Xa
        // below never meet zero.
        const double xa = m + 1;
        const UhxPlateTerms pt = uhx_plate_terms(static_cast<float>(xa), kNuStar);
        t.zv[at(m)] = pt.zv;
        t.zm[at(m)] = pt.zm;
        // With Zm = 0 the ratio keeps its initial value, and the sum with Q3 below then builds on
        // that value.
        if (pt.zm != 0) t.zv_over_zm[at(m)] = pt.zv / pt.zm;
        t.zw[at(m)] = pt.zw;
        t.zd[at(m)] = pt.zd;
        const float xa4 = static_cast<float>(xa * xa * xa * xa);
        for (int j = 0; j < kQ3; ++j) {
            const float q3 = UhxCurveTables::q3[at(j)];
            t.q3_value[at(m)][at(j)] = q3;
            t.zv_zm_q3[at(m)][at(j)] = t.zv_over_zm[at(m)] + q3;
            // A zero denominator gives b = 0 instead of a division by zero.
            const float denom = pt.zm * q3 + pt.zv;
            const float b = denom != 0 ? -(q3 / static_cast<float>(xa)) / denom : 0.0f;
            t.b[at(m)][at(j)] = b;
            // The lookup clamps its arguments in place, so it gets copies. A negative b thus stays
            // negative in t.b, while its chart value is the one for b = 0. From Xa = 14 on, the
            // value comes from the tail formula.
            float a_copy = static_cast<float>(xa), b_copy = b;
            t.chart[at(m)][at(j)] = B_UHX_TABLE_ROW(a_copy, b_copy);
            t.p[at(m)][at(j)] = (pt.zd + q3 * pt.zv) * xa4 / 2;
        }
        // The radial points: a running sum of Xa/50 from 0.
        double x = 0;
        // x is increased before use, so the centre x = 0 is not a point and the last point lies at
        // the edge, x = Xa up to rounding. For Xa = 5 the points run 0.1, 0.2 and so on to 5. The
        // sum is kept in double and narrowed only when stored.
        for (int i = 0; i < kPoints; ++i) {
            x += xa / kPoints;
            const UhxRadialPoint rp = uhx_radial_point(pt, x);
            t.x[at(i)][at(m)] = static_cast<float>(x);
            // F1 to F4 are Zw, Qm, Qv and a at the point. These tables are indexed by point first
            // and Xa second, the reverse of the Q3 tables.
            t.f1[at(i)][at(m)] = rp.zw;
            t.f2[at(i)][at(m)] = rp.qm;
            t.f3[at(i)][at(m)] = rp.qv;
            t.f4[at(i)][at(m)] = rp.a;
            // Repeats the same value for each Q3, giving the table a Q3 index without a further
            // calculation.
            t.f4_by_q3[at(i)][at(m)].fill(rp.a);
        }
    }
    // Extremes of F4 by (Xa, Q3): F4 does not depend on Q3, its extremes
    // are compared with P of each Q3.
    UhxCurveTables::Extremes& e = t.f4_extremes;
    for (int m = 0; m < kXa; ++m) {
        // One search per Xa is enough; the loop below copies its result to each Q3 and only the
        // comparison with P differs.
        const Search s = search(t, m, [&](int i) { return t.f4[at(i)][at(m)]; });
        for (int j = 0; j < kQ3; ++j) {
            // Returns a reference to the cell for this Xa and Q3, so the assignments below write
            // straight into the tables.
            const auto mj = [&](auto& table) -> float& { return table[at(m)][at(j)]; };
            mj(e.last) = s.last;
            mj(e.min) = s.min;
            mj(e.max) = s.max;
            mj(e.i_min) = s.i_min;
            mj(e.i_max) = s.i_max;
            mj(e.x_min) = s.x_min;
            mj(e.x_max) = s.x_max;
            // The minimum counts as the larger on equal magnitudes.
            const bool min_larger = std::abs(s.min) >= std::abs(s.max);
            // Magnitudes decide, but the signed values are stored: a minimum of -0.3 and a maximum
            // of 0.2 give larger = -0.3 and smaller = 0.2.
            mj(e.larger) = min_larger ? s.min : s.max;
            mj(e.smaller) = min_larger ? s.max : s.min;
            const float p = std::abs(t.p[at(m)][at(j)]);
            const float d = p - std::abs(mj(e.larger));
            // Differences of magnitude up to 0.01 are not stored and the cell keeps its initial
            // value. With P = -0.75 and a larger extreme of 0.5, the stored difference is 0.25; it
            // is negative when the extreme exceeds P.
            if (std::abs(d) > 0.01f) mj(e.difference) = d;
            // Exact float equality: the mark is set only when the magnitude of P is identical to
            // that of the smaller extreme, without the tolerance used above.
            if (p == std::abs(mj(e.smaller))) mj(e.mark) = 1;
        }
    }
    // The archive of the extremes, once per pass.
    for (UhxCurveTables::Archive& a : t.archive)
        a = {e.max, e.min, e.i_max, e.i_min, e.x_max, e.x_min, t.p, e.last};
    // Extremes of F1, F2 and F4 by Xa.
    const std::array<const std::array<UhxCurveTables::Row<kXa>, kPoints>*, 3> f = {&t.f1, &t.f2,
                                                                                   &t.f4};
    // Summary slots 0, 1 and 2 hold F1, F2 and F4, so slot 2 is not F3, which gets no summary.
    for (std::size_t n = 0; n < f.size(); ++n)
        for (int m = 0; m < kXa; ++m) {
            const Search s = search(t, m, [&](int i) { return (*f[n])[at(i)][at(m)]; });
            UhxCurveTables::Summary& u = t.summary[n];
            u.last[at(m)] = s.last;
            u.min[at(m)] = s.min;
            u.max[at(m)] = s.max;
            u.i_min[at(m)] = s.i_min;
            u.i_max[at(m)] = s.i_max;
            u.x_min[at(m)] = s.x_min;
            u.x_max[at(m)] = s.x_max;
        }
    return tables;
}

// Writes comma-separated blocks from tables that must already be filled; nothing is recalculated
// here.
void write_uhx_curve_tables(const UhxCurveTables& t, std::ostream& out) {
    constexpr int kXa = UhxCurveTables::kXa, kQ3 = UhxCurveTables::kQ3;
    // The precision setting is sticky: the caller's stream keeps 6 digits after the return.
    out << std::setprecision(6);
    out << "Xa, Zv, Zm, Zv/Zm, Zw, Zd\n";
    for (int m = 0; m < kXa; ++m)
        out << m + 1 << ", " << t.zv[at(m)] << ", " << t.zm[at(m)] << ", " << t.zv_over_zm[at(m)]
            << ", " << t.zw[at(m)] << ", " << t.zd[at(m)] << "\n";
    // Prints a title and then one line per Xa, led by Xa itself. Only the Q3 range appears in the
    // title; the single column keys are not printed.
    const auto by_q3 = [&](const char* title, const std::array<UhxCurveTables::Row<kQ3>, kXa>& v) {
        out << title << " by Xa (rows) and Q3 = -0.8 .. 0.8 (columns)\n";
        for (int m = 0; m < kXa; ++m) {
            out << m + 1;
            for (int j = 0; j < kQ3; ++j) out << ", " << v[at(m)][at(j)];
            out << "\n";
        }
    };
    by_q3("b = -(Q3/Xa)/(Zm Q3 + Zv)", t.b);
    by_q3("C(Xa, b)", t.chart);
    by_q3("P = (Zd + Q3 Zv) Xa^4/2", t.p);
    by_q3("a(x) largest magnitude", t.f4_extremes.larger);
    by_q3("a(x) smaller magnitude", t.f4_extremes.smaller);
    // Long format with one line per point, the point number running fastest within each Xa. Values
    // are read as [point][Xa], so the loop order is opposite to the index order.
    out << "Point, x, Zw(x), Qm(x), Qv(x), a(x) for Xa = 1 .. 20\n";
    for (int m = 0; m < kXa; ++m)
        for (int i = 0; i < UhxCurveTables::kPoints; ++i)
            out << m + 1 << ", " << i + 1 << ", " << t.x[at(i)][at(m)] << ", " << t.f1[at(i)][at(m)]
                << ", " << t.f2[at(i)][at(m)] << ", " << t.f3[at(i)][at(m)] << ", "
                << t.f4[at(i)][at(m)] << "\n";
}

}  // namespace hx
