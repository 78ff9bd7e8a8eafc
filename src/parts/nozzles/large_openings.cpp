#include "parts/nozzles/large_openings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx {

bool is_large_opening(float d, float D, float lf) {
    if (D <= 60 * lf) return !(d <= D / 2 && d <= 20 * lf);
    return !(d <= D / 3 && d <= 40 * lf);
}

LargeOpeningCheck appendix_1_7_check(const LargeOpeningInput& in) {
    LargeOpeningCheck k;
    const float t = in.t, tn = in.tn, lf = in.length_factor;
    const float te = std::min(in.te, in.hl);
    k.R = (in.Do - 2 * t) / 2;
    k.Rm = k.R + t / 2;
    k.Rn = (in.do_ - 2 * tn) / 2;
    k.Rnm = k.Rn + tn / 2;
    if (!(k.R > 0) || !(t > 0) || !(tn > 0)) return k;
    if (k.Rn / k.R > 0.7f) {
        k.ratio_too_large = true;
        return k;
    }
    k.applies = 2 * k.R > 60 * lf && 2 * k.Rn > 40 * lf && 2 * k.Rn > 3.4f * std::sqrt(k.R * t);
    if (!k.applies) return k;

    const float shell = std::sqrt(k.Rm * t), neck = std::sqrt(k.Rnm * tn);
    k.Ls = std::max(shell, 16 * t);
    k.Ln = std::max(te + neck, 16 * tn + te);
    const float half_pad = std::max((in.Dp - in.do_) / 2, 0.0f);
    // 1-7(b)(1)(b): membrane stress over the areas within sqrt(Rm t).
    k.area_membrane = t * shell + (neck + te + t) * tn + std::min(shell, half_pad) * te * in.fp;
    k.Sm = in.P * (k.R * (tn + k.Rn + shell) + k.Rn * (t + te + neck)) / k.area_membrane;
    // Section of shell, neck and pad about its centroid, from the inside surface.
    const float w = std::min(k.Ls, half_pad);
    const float a_shell = t * k.Ls, a_neck = tn * (k.Ln + t), a_pad = te * w * in.fp;
    k.area = a_shell + a_neck + a_pad;
    k.c = (a_shell * t / 2 + a_neck * (k.Ln + t) / 2 + a_pad * (te / 2 + t)) / k.area;
    k.e = k.c - t / 2;
    const auto sq = [](float x) { return x * x; };
    k.I = k.Ls * t * t * t / 12 + a_shell * sq(k.c - t / 2) + tn * std::pow(k.Ln + t, 3.0f) / 12 +
          a_neck * sq((k.Ln + t) / 2 - k.c) + w * te * te * te * in.fp / 12 +
          a_pad * sq(te / 2 + t - k.c);
    k.M = in.P * (k.Rn * k.Rn * k.Rn / 6 + k.R * k.Rn * k.e);
    k.Sb = k.I > 0 ? k.M * k.c / k.I : 0.0f;
    k.membrane_fails = k.Sm > in.S;
    k.combined_fails = k.Sm + k.Sb > 1.5f * in.S;
    return k;
}

float appendix_1_7_pressure(const LargeOpeningInput& in) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    if (!(in.P > 0)) return kNoLimit;
    const LargeOpeningCheck k = appendix_1_7_check(in);
    if (!k.applies) return kNoLimit;
    float p = kNoLimit;
    if (k.Sm > 0) p = std::min(p, in.P * in.S / k.Sm);
    if (k.Sm + k.Sb > 0) p = std::min(p, in.P * 1.5f * in.S / (k.Sm + k.Sb));
    return p;
}

}  // namespace hx
