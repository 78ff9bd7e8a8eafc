// The cross-item rules of the input check whose arithmetic a step table
// cannot say: defaults computed from other items and values derived from them.
#include "host/check_rules.h"

#include <cmath>

#include "data/input_vector.h"
#include "host/check_item.h"

namespace hx {

using namespace check_steps;

namespace {

// The second-side items of the design data; a job without a second side (run
// kind 2) has none of them.
constexpr int kSecondSideItems[] = {8,   10, 12,  6,    1103, 1717, 14,   16,
                                    300, 18, 132, 1205, 1753, 1677, 1676, 293};

void range(const CheckVector& v, int item, int64_t presence, float& dv, float lo, float hi) {
    check_item(v, item, kRangeCheck, presence, dv, lo, lo, hi, hi);
}

// Item 90, the stiffening-ring spacing of the shell, when a ring count (item
// 110) is given: the cylinder length (item 458, else item 457) divided into
// 1 + count bays; with neither length the default variable as the earlier
// checks left it. A count of -1 leaves no bay to divide into: no default.
void ring_spacing(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    const float bays = 1.0f + X(110);
    const bool have_length = X(458) != kUnset || X(457) != kUnset;
    if (have_length && bays == 0.0f) return range(v, 90, kOptional, dv, 0.0f, kInf);
    if (X(458) != kUnset)
        dv = X(458) / bays;
    else if (X(457) != kUnset)
        dv = X(457) / bays;
    range(v, 90, kDefaulted, dv, 0.0f, kInf);
}

// Item 4251 of the belt cylinder takes the code given in item 1379 and
// accepts only that code.
void kettle_ring_code(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    dv = X(1379);
    const float code = X(1379);
    check_item(v, 4251, kCodeCheck, kDefaulted, dv, code, code, code, code);
}

// Item 1131, the fins per unit length of finned tubes, by the tube type (item
// 1127). The count is in the job's own units, per inch in US customary units
// (limit 100) and per metre otherwise (limit 3000).
void fins_per_length(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    static constexpr float kPerInch[] = {19, 26, 28, 30, 36, 43, 19, 26, 40};
    static constexpr float kPerMetre[] = {748, 1024, 1102, 1181, 1417, 1692, 748, 1024, 1575};
    const float type = X(1127);
    if (type <= 1.0f) {
        X(1131) = 0.0f;
        v.s(1131) = kStatusNotApplicable;
    } else if ((type > 1.0f && type < 2.0f) || type > 10.0f) {
        dv = kUnset;
        range(v, 1131, kDefaulted, dv, 0.0f, 5000.0f);
    } else if (type >= 2.0f && type <= 10.0f) {
        const int row = static_cast<int>(std::trunc(type)) - 2;  // 0..8
        const bool us = X(1) == 1.0f;
        dv = us ? kPerInch[row] : kPerMetre[row];
        range(v, 1131, kDefaulted, dv, 0.0f, us ? 100.0f : 3000.0f);
    }
}

// Item 1225, the kettle's baffle count, from the tube length and the baffle
// pitch (item 1241), also over an entered value.
void baffle_count_from_pitch(const CheckVector& v) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    X(1225) = std::trunc(X(1139) / X(1241));
}

// Item 1231, the central baffle spacing: the tube length divided into
// count + 1 spaces, where the count is item 1225 for a kettle with support
// plates only and item 1228 otherwise. Without a length or a count the item
// is required; a count of -1 leaves no space to divide into.
void baffle_spacing(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    const bool kettle_supports =
        (X(203) == 6.0f || X(203) == 7.0f) && (X(1227) == 4.0f || X(1227) == 8.0f);
    const float count = kettle_supports ? X(1225) : X(1228);
    const float spaces = count + 1.0f;
    if (count == kUnset || X(1139) == kUnset || spaces == 0.0f)
        return range(v, 1231, kRequired, dv, 0.0f, 5.08f);
    dv = X(1139) / spaces;
    range(v, 1231, kDefaulted, dv, 0.0f, 5.08f);
}

// Item 148 from the shell thickness in inches (item 456): 4 up to 1/4 in,
// 3 up to 1/2 in, 2 above.
void thickness_class(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    const float t = X(456) / 0.0254f;
    dv = t <= 0.25f ? 4.0f : (t <= 0.5f ? 3.0f : 2.0f);
    range(v, 148, kDefaulted, dv, 0.0f, 10.0f);
}

// Item 149 from the shell outside diameter in inches (item 454): 3 below
// 24 in, 2 from 24 in.
void diameter_class(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    const float t = X(454) / 0.0254f;
    dv = t < 24.0f ? 3.0f : 2.0f;
    range(v, 149, kDefaulted, dv, 0.0f, 10.0f);
}

// Item 2907 from the shell outside diameter less twice the shell thickness.
void joint_inside_diameter(const CheckVector& v, float& dv) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    dv = X(454) - 2.0f * X(456);
    range(v, 2907, kDefaulted, dv, 0.0f, 5.08f);
}

}  // namespace

void apply_check_rule(const CheckVector& v, RuleId id, float& dv) {
    switch (id) {
        case RuleId::None:
            return;
        case RuleId::SecondSideNotApplicable:
            for (int item : kSecondSideItems) v.s(item) = kStatusNotApplicable;
            return;
        case RuleId::RingSpacing:
            return ring_spacing(v, dv);
        case RuleId::KettleRingCode:
            return kettle_ring_code(v, dv);
        case RuleId::FinsPerLength:
            return fins_per_length(v, dv);
        case RuleId::BaffleCountFromPitch:
            return baffle_count_from_pitch(v);
        case RuleId::BaffleSpacing:
            return baffle_spacing(v, dv);
        case RuleId::ThicknessClass:
            return thickness_class(v, dv);
        case RuleId::DiameterClass:
            return diameter_class(v, dv);
        case RuleId::JointInsideDiameter:
            return joint_inside_diameter(v, dv);
    }
}

}  // namespace hx
