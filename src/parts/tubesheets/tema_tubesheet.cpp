// TEMA RCB-7 tubesheet thickness formulas of U-tube, floating-head and
// removable bundles.
#include "parts/tubesheets/tema_tubesheet.h"

#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "parts/tubesheets/tubesheet_block_words.h"

namespace hx {

namespace {

// RCB-7.131 thickness by tube outside diameter d (lengths scaled by L).
float min_thickness_by_tube_od(float d, float l) {
    // Each limit is inclusive and the result steps up just past it: with l = 1, d = 1.25 gives
    // 0.875, while d = 1.3 gives 1.0.
    if (d <= l) return 0.75f * d;
    if (d <= 1.25f * l) return 0.875f * l;
    if (d <= 1.5f * l) return 1.0f * l;
    return 1.25f * l;
}

// F of one side of the condition; integral sides clamp between lo and hi,
// a gasketed side takes hi.
std::optional<float> side_factor(const TemaTsSide& side, float divisor, float lo, float hi) {
    // Since hi is the top of the range, a gasketed side never lowers the smaller F that
    // tema_factor_f takes.
    if (!side.integral) return hi;
    if (side.inside_diam <= 0.0f) return std::nullopt;
    // A thicker cylinder lowers F: t = 1 and D = 25 give 17 - 4 = 13, so 13/15 = 0.867 for
    // configuration 0 and 13/12 = 1.083 for configuration 1.
    const float raw = (17.0f - 100.0f * side.thickness / side.inside_diam) / divisor;
    return std::clamp(raw, lo, hi);
}

float side_diameter(const TemaTsSide& side) {
    return side.integral ? side.inside_diam : side.gasket_diam;
}

}  // namespace

void B_TEMA_MIN_THICK(int64_t& tema_class, float allowance, float d, float& t_min,
                      float length_factor) {
    // Written through the reference, so the caller also sees class 2 afterwards.
    if (tema_class >= 4) tema_class = 2;
    const float l = length_factor;
    const float floor_thk = 0.75f * l;
    switch (tema_class) {
        case 1: {
            const float t = min_thickness_by_tube_od(d, l);
            // The floor applies to the thickness with its allowance, while t_min excludes it: l =
            // 1, d = 0.75 and allowance 0.125 give t = 0.5625; 0.6875 is below 0.75, so t_min
            // becomes 0.625.
            t_min = floor_thk > t + allowance ? floor_thk - allowance : t;
            break;
        }
        case 2:
            t_min = min_thickness_by_tube_od(d, l);
            break;
        case 3:
            // Class 3 starts from the full tube diameter instead of the stepped values, under the
            // same floor.
            t_min = floor_thk > d + allowance ? floor_thk - allowance : d;
            break;
        default:
            break;  // class 0 or less: no result
    }
}

bool B_TEMA_LOG_THICK(float d_outside, float g, float m_a, float m_b, float s, float& m_out,
                      float& s_out, float& t) {
    // Set before the checks, so both outputs are valid even when the function returns false.
    m_out = std::max(m_a, m_b);
    s_out = s;
    // Past this test K exceeds 1, which keeps the logarithm and the denominator positive; only a
    // negative moment can then make the quotient negative.
    if (g <= 0.0f || s <= 0.0f || d_outside <= g) return false;
    const float k = d_outside / g;
    const float k2 = k * k;
    const float num = m_out * (3.71f * k2 * std::log(k) + k2 - 1.0f);
    const float den = s * (d_outside - g) * (1.86f * k2 + 1.0f);
    t = 0.98f * std::sqrt(std::max(0.0f, num / den));
    return true;
}

void B_FLANGED_EXT_THK(int64_t k) {
    if (k != 1 && k != 2) return;
    auto& w = engine().ts_flange_loads.word;
    // The side's words of each pair (front first).
    const auto i = static_cast<int>(k) - 1;
    const float g = w(tsfl::G_FIRST + i);
    const float w_o = w(tsfl::WM1_FIRST + i);
    const float w_g = w(tsfl::W_FIRST + i);
    const float h_g = w(tsfl::HG_ARM_FIRST + i);
    const float s_o = w(tsfl::ALLOWABLE_FIRST + i);
    const float s_g = w(tsfl::ALLOWABLE_ROOM_FIRST + i);
    const int t_o = tsfl::EXT_THK_OPERATING_FIRST + i, t_g = tsfl::EXT_THK_SEATING_FIRST + i;
    // A negative load product (no bolt load) gives no thickness rather than
    // the root of a negative number.
    if (s_o > 0.0f && g > 0.0f) w(t_o) = std::sqrt(std::max(0.0f, 1.9f * w_o * h_g / (s_o * g)));
    if (s_g > 0.0f && g > 0.0f) w(t_g) = std::sqrt(std::max(0.0f, 1.9f * w_g * h_g / (s_g * g)));
    // Reads the stored words, so a case skipped above still counts with the value it already held.
    w(TS_FLANGE_LOADS::FRONT_FLANGED_EXT_THK + i) = std::max(w(t_o), w(t_g));
}

std::optional<TemaFactorF> tema_factor_f(int configuration, const TemaTsSide& shell,
                                         const TemaTsSide& channel) {
    TemaFactorF out;
    out.g_shell = side_diameter(shell);
    out.g_channel = side_diameter(channel);
    // Returns before the sides are examined, so a missing inside diameter is no failure here and
    // simply passes through as G.
    if (configuration != 0 && configuration != 1) {
        out.f = 1.0f;
        return out;
    }
    const float divisor = configuration == 0 ? 15.0f : 12.0f;
    const float lo = configuration == 0 ? 0.8f : 1.0f;
    const float hi = configuration == 0 ? 1.0f : 1.25f;
    const std::optional<float> fs = side_factor(shell, divisor, lo, hi);
    const std::optional<float> fc = side_factor(channel, divisor, lo, hi);
    if (!fs || !fc) return std::nullopt;
    out.f = std::min(*fs, *fc);
    return out;
}

std::optional<float> tema_ligament_efficiency(int pattern_code, float pitch, float tube_od) {
    // With p > d the ratio exceeds 1, so eta stays above 1 - 0.907 = 0.093 and can be divided by
    // later.
    if (tube_od <= 0.0f || pitch <= tube_od) return std::nullopt;
    const float c =
        (pattern_code == 3 || pattern_code == 4) ? kTemaLigamentSquare : kTemaLigamentTriangular;
    const float ratio = pitch / tube_od;
    // For p = 1 and d = 0.75 the squared ratio is 1.778, giving eta = 0.49 triangular or 0.56
    // square.
    return 1.0f - c / (ratio * ratio);
}

std::optional<float> tema_bending_thickness(float f, float g, float p, float eta, float s) {
    if (eta <= 0.0f || s <= 0.0f) return std::nullopt;
    // The sign of p is dropped, so vacuum and pressure of equal size need the same thickness.
    return f * g / 3.0f * std::sqrt(std::fabs(p) / (eta * s));
}

std::optional<float> tema_shear_thickness(float p, float dl, float tube_od, float pitch, float s) {
    if (pitch <= 0.0f || pitch <= tube_od || s <= 0.0f) return std::nullopt;
    return std::fabs(p) * 0.31f * dl / (1.0f - tube_od / pitch) / s;
}

float tema_bolting_pressure(float moment, float f, float g) {
    // Zero rather than an empty result, so the value can be added to a pressure unchecked.
    if (f <= 0.0f || g <= 0.0f) return 0.0f;
    return 6.2f * moment / (f * f * g * g * g);
}

float tema_groove_allowance(float length_factor, float tube_side_allowance) {
    return std::max(0.0f, 0.1875f * length_factor - tube_side_allowance);
}

TemaTsPressures tema_side_pressures(float ps, float pt) {
    TemaTsPressures out{ps, pt};
    // Both tests use the original arguments, so their order is irrelevant: ps = -15 and pt = 150
    // give tube 165 and leave shell at -15.
    if (pt < 0.0f) out.shell = ps - pt;
    if (ps < 0.0f) out.tube = pt - ps;
    return out;
}

}  // namespace hx
