// Large openings in cylindrical shells, ASME VIII-1 Appendix 1-7: the size
// limits of UG-36(b)(1), the limit of the 2/3 rule and the membrane and
// bending stress check of 1-7(b).
#pragma once

namespace hx {

// UG-36(b)(1): an opening of d in a shell of inside diameter D is large
// unless d <= D/2 and d <= 20 in (D <= 60 in), or d <= D/3 and d <= 40 in
// (D > 60 in); lengths in inches times the length factor.
bool is_large_opening(float d, float D, float length_factor);

// Appendix 1-7(a): the limit L' from the opening's axis within which
// two-thirds of the required reinforcement lies, the larger of 3/4 d and
// Rn + tn + t (Rn = d / 2; t, tn the corroded walls).
inline float large_opening_limit(float d, float t, float tn) {
    return d * 0.75f > d / 2 + tn + t ? 0.75f * d : d / 2 + tn + t;
}

struct LargeOpeningInput {
    float P = 0;
    float Do = 0;   // shell outside diameter
    float t = 0;    // available shell thickness
    float do_ = 0;  // nozzle outside diameter
    float tn = 0;   // available nozzle thickness
    float te = 0;   // pad thickness
    float Dp = 0;   // pad outside diameter
    float hl = 0;   // normal limit of reinforcement
    float S = 0;    // the least allowable stress of shell, nozzle and pad
    float fp = 1;   // pad factor
    float length_factor = 1;
};

struct LargeOpeningCheck {
    float R = 0, Rm = 0, Rn = 0, Rnm = 0;
    float Ls = 0, Ln = 0;
    float area_membrane = 0, Sm = 0;
    float area = 0, c = 0, e = 0, I = 0, M = 0, Sb = 0;
    bool ratio_too_large = false;  // Rn / R > 0.7: the pressure-area method decides
    bool applies = false;          // 2R > 60 in, 2Rn > 40 in and 2Rn > 3.4 sqrt(R t)
    bool membrane_fails = false;   // Sm > S
    bool combined_fails = false;   // Sm + Sb > 1.5 S
};

LargeOpeningCheck appendix_1_7_check(const LargeOpeningInput& in);

// The pressure at which the check of 1-7(b) is just met: Sm and Sb grow in
// proportion to P, so the smaller of P S / Sm and P 1.5 S / (Sm + Sb);
// infinity when the check does not apply (or the ratio Rn / R sends the
// opening to the pressure-area method).
float appendix_1_7_pressure(const LargeOpeningInput& in);

}  // namespace hx
