// The knuckle flexibility factor of a flanged-and-flued joint: the two charts
// (factor against knuckle size e/t and e/w), the short-length correction and
// the power terms of Di/t, combined by the knuckles the joint has.
#include <algorithm>
#include <array>
#include <cmath>

#include "parts/expansion/joint_analysis.h"
#include "parts/expansion/joint_record.h"

namespace hx {

namespace {

constexpr std::array<float, 10> kRowRatios{1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 7, 8};

using Chart = std::array<std::array<float, 10>, 10>;

// Chart A: columns e/w = 0.05 .. 0.5 by 0.05.
constexpr Chart kChartA{{
    {1.15f, 1.16f, 1.18f, 1.19f, 1.2f, 1.205f, 1.21f, 1.215f, 1.22f, 1.23f},
    {1.15f, 1.165f, 1.2f, 1.22f, 1.25f, 1.275f, 1.3f, 1.31f, 1.32f, 1.33f},
    {1.15f, 1.18f, 1.22f, 1.28f, 1.32f, 1.35f, 1.38f, 1.4f, 1.41f, 1.43f},
    {1.15f, 1.21f, 1.27f, 1.33f, 1.39f, 1.41f, 1.45f, 1.5f, 1.54f, 1.56f},
    {1.16f, 1.22f, 1.3f, 1.39f, 1.43f, 1.48f, 1.55f, 1.58f, 1.61f, 1.65f},
    {1.17f, 1.23f, 1.34f, 1.41f, 1.5f, 1.58f, 1.62f, 1.68f, 1.73f, 1.8f},
    {1.18f, 1.3f, 1.39f, 1.5f, 1.61f, 1.7f, 1.8f, 1.88f, 1.96f, 2.05f},
    {1.19f, 1.31f, 1.43f, 1.58f, 1.72f, 1.84f, 1.99f, 2.1f, 2.22f, 2.35f},
    {1.2f, 1.32f, 1.47f, 1.65f, 1.82f, 2, 2.18f, 2.35f, 2.5f, 2.67f},
    {1.21f, 1.34f, 1.52f, 1.72f, 1.92f, 2.15f, 2.37f, 2.59f, 2.8f, 3},
}};

// Chart B: columns e/w = 0.1 .. 1.0 by 0.1.
constexpr Chart kChartB{{
    {1.03f, 1.085f, 1.09f, 1.1f, 1.1f, 1.09f, 1.08f, 1.07f, 1.05f, 1.02f},
    {1.03f, 1.105f, 1.13f, 1.14f, 1.15f, 1.15f, 1.14f, 1.14f, 1.13f, 1.12f},
    {1.04f, 1.12f, 1.15f, 1.17f, 1.19f, 1.2f, 1.2f, 1.2f, 1.2f, 1.18f},
    {1.05f, 1.14f, 1.18f, 1.21f, 1.23f, 1.24f, 1.25f, 1.26f, 1.27f, 1.26f},
    {1.06f, 1.16f, 1.21f, 1.25f, 1.27f, 1.29f, 1.31f, 1.315f, 1.32f, 1.32f},
    {1.07f, 1.17f, 1.23f, 1.28f, 1.31f, 1.34f, 1.36f, 1.37f, 1.38f, 1.39f},
    {1.08f, 1.2f, 1.28f, 1.34f, 1.4f, 1.43f, 1.47f, 1.49f, 1.51f, 1.53f},
    {1.1f, 1.22f, 1.32f, 1.41f, 1.48f, 1.53f, 1.58f, 1.62f, 1.65f, 1.67f},
    {1.11f, 1.25f, 1.36f, 1.47f, 1.57f, 1.64f, 1.7f, 1.76f, 1.79f, 1.82f},
    {1.12f, 1.27f, 1.4f, 1.53f, 1.64f, 1.74f, 1.83f, 1.9f, 1.95f, 1.99f},
}};

// Index i of the bracket [v[i], v[i+1]] that holds x (v ascending, x inside).
template <std::size_t N>
std::size_t bracket(const std::array<float, N>& v, float x) {
    std::size_t i = 0;
    while (i + 2 < N && x > v[i + 1]) ++i;
    return i;
}

// The chart's factor at knuckle ratio x (rows e/t) and y (columns e/w);
// 1 when the point lies off the chart. A column ratio beyond the chart's
// first or last column takes the factor of that edge column (the curves are
// not extended; the look-up never keeps an earlier result); a row ratio
// below the first row gives 1, above the last the chart's largest factor.
int chart_lookup(const Chart& chart, float step, float fmax, float x, float y, float& result) {
    std::array<float, 10> cols{};
    for (int i = 0; i < 10; ++i) cols[i] = step * static_cast<float>(i + 1);
    const bool x_in = x >= kRowRatios.front() && x <= kRowRatios.back();
    const bool y_in = y >= cols.front() && y <= cols.back();
    if (!x_in) {
        result = x < kRowRatios.front() ? 1.0f : fmax;
        return 1;
    }
    const float yc = std::clamp(y, cols.front(), cols.back());
    const std::size_t r = bracket(kRowRatios, x);
    const std::size_t c = bracket(cols, yc);
    const float fy = (yc - cols[c]) / (cols[c + 1] - cols[c]);
    const float lo = chart[r][c] + fy * (chart[r][c + 1] - chart[r][c]);
    const float hi = chart[r + 1][c] + fy * (chart[r + 1][c + 1] - chart[r + 1][c]);
    const float fx = (x - kRowRatios[r]) / (kRowRatios[r + 1] - kRowRatios[r]);
    result = std::clamp(lo + fx * (hi - lo), 1.0f, fmax);
    return y_in ? 0 : 1;
}

}  // namespace

int B_EXJ_CHART_A(float x, float y, float& result) {
    return chart_lookup(kChartA, 0.05f, 3.0f, x, y, result);
}

int B_EXJ_CHART_B(float x, float y, float& result) {
    return chart_lookup(kChartB, 0.1f, 2.0f, x, y, result);
}

float exj_short_length_factor(float x) {
    if (x >= 0.075f) return 1;
    return 0.961f - 11.293f * x + 450.903f * x * x - 5647 * x * x * x + 23140 * x * x * x * x;
}

void B_EXJ_CHART_RATIOS(JointRecord& w, ChartFlags& flags, float& f) {
    const ExjChartInput in{w(jrec::THICKNESS),
                           w(jrec::INNER_KNUCKLE_RADIUS),
                           w(jrec::OUTER_KNUCKLE_RADIUS),
                           w(jrec::ELEMENT_THICKNESS_FIRST),
                           w(jrec::ELEMENT_THICKNESS_FIRST + 1),
                           w(jrec::RADIUS_A),
                           w(jrec::RADIUS_B),
                           w(jrec::EFFECTIVE_LENGTH_FIRST),
                           w(jrec::EFFECTIVE_LENGTH_FIRST + 1),
                           w(jrec::SHELL_INSIDE_DIAMETER)};
    JointWords words;
    exj_chart_ratios(in, words, flags, f);
    words.seal();
    words.apply(w);
}

void exj_chart_ratios(const ExjChartInput& in, JointWords& w, ChartFlags& flags, float& f) {
    const float t = in.t, ri = in.ri, ro = in.ro;
    const float t1 = in.t1, t2 = in.t2, a = in.a, b = in.b;
    const float l1 = in.l1, l2 = in.l2, di = in.di;
    const auto ratio = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    const float e1 = ri + t / 2, e2 = ro + t / 2, width = b - a;
    w(jrec::CHART_E1) = e1;
    w(jrec::CHART_E2) = e2;
    w(jrec::CHART_WIDTH) = width;
    const float short1 = ratio(l1, di), short2 = ratio(l2, di);
    w(jrec::CHART_L1_OVER_DI) = short1;
    w(jrec::CHART_L2_OVER_DI) = short2;
    w(jrec::CHART_E1_OVER_T1) = ratio(e1, t1);
    w(jrec::CHART_E2_OVER_T2) = ratio(e2, t2);
    w(jrec::CHART_E1_OVER_W) = ratio(e1, width);
    w(jrec::CHART_E2_OVER_W) = ratio(e2, width);
    const float dit = ratio(di, t);
    w(jrec::CHART_DI_OVER_T) = dit;
    const float g1 = exj_short_length_factor(short1);
    const float g2 = exj_short_length_factor(short2);
    w(jrec::CHART_G1) = g1;
    w(jrec::CHART_G2) = g2;
    // The power terms of Di/t: V of a joint with an inner knuckle, W' of
    // one with a single knuckle; each worked only where the joint has use
    // for it.
    const float base = std::max(dit, 1e-6f);
    const auto v_term = [&] {
        return dit < 160 ? 4.3f * std::pow(base, -0.287f) : 2.92f * std::pow(base, -0.211f);
    };
    const auto wp_term = [&] {
        return dit < 160 ? 2.13f * std::pow(base, -0.149f) : 1.86f * std::pow(base, -0.122f);
    };
    w(jrec::LOOKUP2_RESULT) = 0;
    w(jrec::LOOKUP3_RESULT) = 0;
    w(jrec::CHART_THICKNESS) = t;
    // One look-up into the words of its slot (1, 2 or 3): its knuckle
    // dimension e, its row and column ratios and its result.
    const auto look = [&](int slot, bool chart_a, float e) {
        const float x = ratio(e, t), y = ratio(e, width);
        const int e_word = slot == 1   ? jrec::LOOKUP1_E
                           : slot == 2 ? jrec::LOOKUP2_E
                                       : jrec::LOOKUP3_E;
        const int x_word = slot == 1   ? jrec::LOOKUP1_ROW
                           : slot == 2 ? jrec::LOOKUP2_ROW
                                       : jrec::LOOKUP3_ROW;
        const int y_word = slot == 1   ? jrec::LOOKUP1_COLUMN
                           : slot == 2 ? jrec::LOOKUP2_COLUMN
                                       : jrec::LOOKUP3_COLUMN;
        const int r_word = slot == 1   ? jrec::LOOKUP1_RESULT
                           : slot == 2 ? jrec::LOOKUP2_RESULT
                                       : jrec::LOOKUP3_RESULT;
        w(e_word) = e;
        w(x_word) = x;
        w(y_word) = y;
        float r = 0;  // every chart look-up sets it
        if (chart_a)
            flags.a_out = B_EXJ_CHART_A(x, y, r);
        else
            flags.b_out = B_EXJ_CHART_B(x, y, r);
        w(r_word) = r;
        return r;
    };
    float factor;
    if (ri > 0 && ro > 0) {
        const float v = v_term();
        w(jrec::CHART_POWER_V) = v;
        const float a1 = look(1, true, e1);
        if (ri == ro) {
            factor = v * a1 * g1 * g2;
        } else {
            const float b2 = look(2, false, e2);
            const float b1 = look(3, false, e1);
            factor = b1 != 0 ? v * a1 * b2 * g1 * g2 / b1 : 0.0f;
        }
    } else if (ro > 0) {
        const float wp = wp_term();
        w(jrec::CHART_POWER_WP) = wp;
        factor = wp * look(1, false, e2) * g1 * g2;
    } else if (ri > 0) {
        const float v = v_term(), wp = wp_term();
        w(jrec::CHART_POWER_V) = v;
        w(jrec::CHART_POWER_WP) = wp;
        const float y = v * look(1, true, e1);
        const float b1 = look(2, false, e1);
        const float den = (b1 + b1 * y) * wp - y;
        factor = den != 0 ? wp * y * b1 * g1 * g2 / den : 0.0f;
    } else {
        factor = g1 * g2;
    }
    w(jrec::CHART_FACTOR_RAW) = factor;
    f = factor;
}

KnuckleFit exj_knuckle_factor(float p, float u, float s, float z_previous) {
    KnuckleFit k;
    if (p >= 1 || p <= 0) {
        k.aq = ((0.226216f * p - 1.707962f) * p + 3.3731f) / 1000;
        k.ar = (0.320037f - 0.0307508f * p) * p - 0.403287f;
        k.as = (0.582549f - 0.0547812f * p) * p - 0.684978f;
        k.at = (0.168201f - 0.015728f * p) * p - 0.201334f;
    } else {
        k.aq = 0.338172f / p - 0.364661f - 0.0366351f / (p * p);
        k.ar = 1.01164f / p - 1.06871f - 0.122627f / (p * p);
        k.as = (1.76415f - 5.46103f * p * p) * p + 0.0696709f;
        k.at = (0.918656f - 2.00749f * p * p) * p - 0.142734f;
    }
    const float sp = std::max(0.4f, s);
    k.s_prime = sp;
    k.z = z_previous;
    if (u > 0) {
        const float s2 = sp * sp, s3 = s2 * sp, s4 = s3 * sp;
        // U^0.2 is 1 for elements of one modulus (U = 1), as the library's
        // power gives it.
        const float u_fifth = u == 1 ? 1.0f : std::pow(u, 0.2f);
        k.z = (k.ar / s2 - k.aq - k.as / s3 + k.at / s4) / u_fifth;
    }
    const double z = std::clamp(static_cast<double>(k.z), -174.0, 174.0);
    k.x = (p == 1 && u == 1) ? 1.0 : std::pow(2.718, z);
    return k;
}

}  // namespace hx
