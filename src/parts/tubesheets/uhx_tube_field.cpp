/*
 * Works out the tube-field inputs of the tubesheet analyses from the engine's shared layout, input
 * and component arrays. The lane area is computed by a plain function on a layout struct, which an
 * engine-facing wrapper fills and whose result an input item may replace. The elastic constants
 * come from polynomial rows in mu*, blended linearly in h/p. Expansion depth depends on the
 * current component in RC(10), so that must be set before the call.
 */
#include "parts/tubesheets/uhx_tube_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "parts/bundle/tube_spans.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// One row of a curve fit: value(mu*) = a0 + a1 mu* + a2 mu*^2 + a3 mu*^3
// + a4 mu*^4 at the ratio h/p of the row.
struct FitRow {
    float h_over_p;
    std::array<float, 5> a;
};

// UHX_ELASTIC_FITS: ASME VIII-1 UHX-11.5.2, the polynomial fits of the
// curves of Figure UHX-11.3 (equilateral triangular pattern) and Figure
// UHX-11.4 (square pattern).
constexpr FitRow kTriangularE[] = {
    {0.1f, {0.0353f, 1.2502f, -0.0491f, 0.3604f, -0.6100f}},
    {0.25f, {0.0135f, 0.9910f, 1.0080f, -1.0498f, 0.0184f}},
    {0.5f, {0.0054f, 0.5279f, 3.0461f, -4.3657f, 1.9435f}},
    {2.0f, {-0.0029f, 0.2126f, 3.9906f, -6.1730f, 3.4307f}},
};
constexpr FitRow kTriangularNu[] = {
    {0.1f, {-0.0958f, 0.6209f, -0.8683f, 2.1099f, -1.6831f}},
    {0.15f, {0.8897f, -9.0855f, 36.1435f, -59.5425f, 35.8223f}},
    {0.25f, {0.7439f, -4.4989f, 12.5779f, -14.2092f, 5.7822f}},
    {0.5f, {0.9100f, -4.8901f, 12.4325f, -12.7039f, 4.4298f}},
    {1.0f, {0.9923f, -4.8759f, 12.3572f, -13.7214f, 5.7629f}},
    {2.0f, {0.9966f, -4.1978f, 9.0478f, -7.9955f, 2.2398f}},
};
constexpr FitRow kSquareE[] = {
    {0.1f, {0.0676f, 1.5756f, -1.2119f, 1.7715f, -1.2628f}},
    {0.25f, {0.0250f, 1.9251f, -3.5230f, 6.9830f, -5.0017f}},
    {0.5f, {0.0394f, 1.3024f, -1.1041f, 2.8714f, -2.3994f}},
    {2.0f, {0.0372f, 1.0314f, -0.6402f, 2.6201f, -2.1929f}},
};
constexpr FitRow kSquareNu[] = {
    {0.1f, {-0.0791f, 0.6008f, -0.3468f, 0.4858f, -0.3606f}},
    {0.15f, {0.3345f, -2.8420f, 10.9709f, -15.8994f, 8.3516f}},
    {0.25f, {0.4296f, -2.6350f, 8.6864f, -11.5227f, 5.8544f}},
    {0.5f, {0.3636f, -0.8057f, 2.0463f, -2.2902f, 1.1862f}},
    {1.0f, {0.3527f, -0.2842f, 0.4354f, -0.0901f, -0.1590f}},
    {2.0f, {0.3341f, 0.1260f, -0.6920f, 0.6877f, -0.0600f}},
};

float row_value(const FitRow& r, float mu) {
    return r.a[0] + r.a[1] * mu + r.a[2] * mu * mu + r.a[3] * mu * mu * mu +
           r.a[4] * mu * mu * mu * mu;
}

// The band row is the first row whose h/p is not below the ratio (the last
// row above it); inside (0.1, 2) the value is interpolated linearly in h/p
// between the band row and the row before it.
template <std::size_t N>
float fitted_value(const FitRow (&rows)[N], float mu, float hp) {
    // Starting from the last row covers a ratio above every row, where the loop finds no match.
    std::size_t band = N - 1;
    for (std::size_t i = 0; i < N; ++i) {
        if (hp <= rows[i].h_over_p) {
            band = i;
            break;
        }
    }
    const float vu = row_value(rows[band], mu);
    // Outside the open range the end row is used as it stands, without extrapolation: h/p = 0.05
    // takes the 0.1 row and 3 takes the 2.0 row. The band test also keeps the access to the row
    // before it within the array.
    if (hp <= 0.1f || hp >= 2.0f || band == 0) return vu;
    const FitRow& lower = rows[band - 1];
    const float vl = row_value(lower, mu);
    const float hu = rows[band].h_over_p;
    // For h/p = 0.4 between rows 0.25 and 0.5 the lower row weighs (0.5 - 0.4) / 0.25 = 0.4 and
    // the band row 0.6.
    return vu + (hu - hp) * (vl - vu) / (hu - lower.h_over_p);
}

}  // namespace

float tube_field_lane_area(const TubeFieldLayout& t) {
    const int n = t.passes;
    float a1 = 0;
    if (t.arrangement <= 1)
        a1 = t.bend_lane * (t.otl - t.cross_lane);
    else if (t.arrangement == 2 && n >= 4)
        a1 = 0.5f * t.lane_centres * t.otl;
    float a2 = 0;
    if (n == 2) {
        // Two passes have a single lane across the full limit diameter, so the rib list is not
        // consulted.
        a2 = t.lane_centres * t.otl;
    } else if (n > 2) {
        a2 = (n == 4 && t.arrangement <= 1) ? t.otl * t.cross_lane : 0.0f;
        bool centre_lane = false;
        bool centre_counts = false;
        const float r = t.otl / 2;
        // The list supplies at most N - 1 lanes, and the size test stops a large pass count from
        // reading past its end.
        for (int j = 1; j <= n - 1 && static_cast<std::size_t>(j) <= t.rib.size(); ++j) {
            const float tj = std::abs(t.rib[static_cast<std::size_t>(j - 1)]);
            if (tj == 0) {
                centre_lane = true;
            } else {
                // The centre lane is added once, after the loop, and only if a non-zero distance
                // follows a zero. With D_o = 40, U = 2 and distances -10, 0, 10, the two outer
                // lanes give 2 * 2 * 17.32 = 69.28 each and the centre lane 80, about 218.6
                // together.
                if (centre_lane) centre_counts = true;
                // Half-chord at distance t_j; a lane outside the limit
                // circle has no chord.
                const float half_chord = tj < r ? std::sqrt(r * r - tj * tj) : 0.0f;
                a2 += 2 * t.lane_centres * half_chord;
            }
        }
        if (centre_counts) a2 += t.lane_centres * t.otl;
    }
    return a1 + a2;
}

void B_TUBE_FIELD(float& q, float& lane_area, float& smaller) {
    const TUBLAY_STATE& s = engine().tublay;
    const float lane_width = s.word(tl::LaneWidth);
    TubeFieldLayout t;
    t.passes = static_cast<int>(s.word(tl::RowPasses));
    t.arrangement = static_cast<int>(s.word(tl::TubePassLoutType));
    t.otl = s.word(tl::OtlDiam);
    t.pitch = s.word(tl::TubePitch);
    t.lane_centres = s.word(tl::LaneCentreDist);
    t.cross_lane = 2 * lane_width;
    t.bend_lane = X(202) == 7 ? lane_width : 2 * lane_width;
    // The -1 turns the word number into an offset from data(). The span views the 16 layout words
    // in place, so it holds no copy of them.
    t.rib = std::span<const float>(s.word.data() + tl::PassRibY - 1, 16);
    q = 4 * t.otl * t.pitch;
    lane_area = tube_field_lane_area(t);
    // The replacement has to come before the comparison below, so that the smaller value reflects
    // the given area.
    if (X(1655) > 0) lane_area = X(1655);
    smaller = q < lane_area ? q : lane_area;
}

void B_EXPANSION_DEPTH(float& rho, float rho_given, float thickness, float& expanded) {
    float ts = RC(10);
    // An unset current component is treated as the front tubesheet, 11.
    if (ts == 0) ts = 11;
    const long long selector_component = ts == 11 ? 15 : 16;
    int rule = static_cast<int>(A(30, selector_component));
    if (rule == 0) rule = 1;
    const float allowance =
        ts == 11 ? ZDIMA(comp::SHELL_SIDE_2) : (ts == 12 ? ZDIMB(comp::SHELL_SIDE_2) : 0.0f);
    // A usable given ratio fixes the length directly and bypasses the groove depths and the X(162)
    // cap; a ratio of 0 or above 1 falls through to the computed depth.
    if (rho_given > 0 && rho_given <= 1) {
        expanded = rho_given * thickness;
        rho = rho_given;
    } else {
        // Signs are dropped so that both depths always subtract. With thickness 50, g1 = 5, g0 = 2
        // and allowance 3, rule 1 gives 50 - 2 - 2 = 46 and rule 2 gives 50 - 5 - 2 = 43.
        const float g1 = std::abs(X(161) != 0 ? X(161) : RC(2));
        const float g0 = std::abs(X(160));
        // Rule 1 lets the shell-side allowance eat into the groove first;
        // rule 2 (and any other selector) takes both depths whole.
        expanded =
            rule == 1 ? thickness - std::max(g1 - allowance, 0.0f) - g0 : thickness - g1 - g0;
        if (X(162) > 0) expanded = std::min(X(162), expanded);
        rho = thickness != 0 ? expanded / thickness : 0.0f;
    }
    // The negated comparison also catches a NaN, which a plain rho <= 0 would let through.
    if (!(rho > 0) || rho > 1) rho = 1;
    const int joint = trunc_to_int(ZDIMD(comp::TUBES));
    // This comes last because joint types 4 and 5 override even a given ratio, and the reset to 1
    // just above would undo a zero set earlier.
    if (joint == 4 || joint == 5) {
        rho = 0;
        expanded = 0;
    }
}

bool uhx_effective_constants(float mu_star, float hp, float pattern, float& e_ratio,
                             float& nu_star) {
    if (pattern <= 2) {
        e_ratio = fitted_value(kTriangularE, mu_star, hp);
        nu_star = fitted_value(kTriangularNu, mu_star, hp);
        return true;
    }
    if (pattern >= 3) {
        e_ratio = fitted_value(kSquareE, mu_star, hp);
        nu_star = fitted_value(kSquareNu, mu_star, hp);
        return true;
    }
    return false;
}

void B_UHX_H_OVER_P(float mu_star, float h, float p, float pattern, int64_t& flag, float& e_ratio,
                    float& nu_star, float& h_over_p) {
    // A zero pitch yields a ratio of 0, which selects the first row of each fit.
    h_over_p = p != 0 ? h / p : 0.0f;
    write_result_real("Ratiohp", h_over_p);
    uhx_effective_constants(mu_star, h_over_p, pattern, e_ratio, nu_star);
    flag = 1;
}

float uhx_tube_buckling_length(float h, float length) {
    float span = 0, k = 0, kl = 0;
    B_TUBE_SPANS(span, k, kl, h);
    if (kl > 0) return kl;
    // Without a recorded span the longest candidate governs: end spacings 500 and 400 with a ZDIME
    // value of 350 give max(400, 320, 350) = 400.
    kl = std::max({0.8f * cell::baffle_inlet_end_spacing(),
                   0.8f * cell::baffle_outlet_end_spacing(), ZDIME(comp::BAFFLES)});
    if (!(kl > 0) || ZNO(comp::BAFFLES) <= 0) kl = 0.6f * length;
    return kl;
}

}  // namespace hx
