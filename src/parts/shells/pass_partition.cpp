// B_PASS_PARTITION: a flat plate between passes. The plate formula of
// TEMA RCB-9.132, t = W sqrt(q B / (1.5 S)) + c, is taken for three edge
// conditions: 1 three sides fixed and one simply supported (B by a / b),
// 2 long sides fixed and short sides simply supported, 3 all sides fixed
// (B by longer / shorter side, span W the shorter side).
#include "parts/shells/pass_partition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/access.h"
#include "data/components.h"
#include "parts/shells/plate_record.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/thickness_rounding.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::W;

namespace {

struct Point {
    float ratio, factor;
};

constexpr Point kCondition1[] = {{0.25f, 0.020f}, {0.5f, 0.081f}, {0.75f, 0.173f}, {1.0f, 0.307f},
                                 {1.5f, 0.539f},  {2.0f, 0.657f}, {3.0f, 0.718f}};
constexpr Point kCondition2[] = {{1.0f, 0.4182f}, {1.2f, 0.4626f}, {1.4f, 0.486f},
                                 {1.6f, 0.4968f}, {1.8f, 0.4971f}, {2.0f, 0.4973f}};
constexpr Point kCondition3[] = {{1.0f, 0.4182f}, {1.2f, 0.5208f}, {1.4f, 0.5988f},
                                 {1.6f, 0.654f},  {1.8f, 0.6912f}, {2.0f, 0.7146f}};

template <std::size_t N>
float interpolate(const Point (&p)[N], float r, float below, float above) {
    if (r < p[0].ratio) return below;
    if (r > p[N - 1].ratio) return above;
    for (std::size_t i = 1; i < N; ++i)
        if (r <= p[i].ratio)
            return p[i - 1].factor + (p[i].factor - p[i - 1].factor) * (r - p[i - 1].ratio) /
                                         (p[i].ratio - p[i - 1].ratio);
    return p[N - 1].factor;
}

// The TEMA minimum by diameter and material category.
float tema_minimum(float d, int64_t category, float l, float code_value, float class_value) {
    const bool alloy = category >= 3;
    if (code_value == 3 && class_value == 4) {
        if (d <= 600) return alloy ? 6.0f : 8.0f;
        if (d <= 1400) return alloy ? 10.0f : 12.0f;
        return alloy ? 14.0f : 16.0f;
    }
    if (d < 24 * l) return (alloy ? 0.25f : 0.375f) * l;
    if (d < 60 * l) return (alloy ? 0.375f : 0.5f) * l;
    return (alloy ? 0.5f : 0.625f) * l;
}

}  // namespace

int stand_in_condition(int64_t k, const std::array<float, 3>& at_minimum) {
    if (k >= 1 && k <= 3) return static_cast<int>(k);
    int j = 1;
    for (int i = 2; i <= 3; ++i)
        if (at_minimum[static_cast<std::size_t>(i - 1)] >
            at_minimum[static_cast<std::size_t>(j - 1)])
            j = i;
    return j;
}

float pass_plate_factor(int j, float ratio) {
    if (j == 1) return ratio >= 3.0f ? 0.718f : interpolate(kCondition1, ratio, 0.02f, 0.718f);
    if (j == 2) return interpolate(kCondition2, ratio, 0.4182f, 0.5f);
    return interpolate(kCondition3, ratio, 0.4182f, 0.75f);
}

void B_PASS_PARTITION(float& a, float& b, float& s, int64_t& category, float& d,
                      float& rounding_material, float& l, float& t, std::array<float, 3>& allowable,
                      float& code_value, float& class_value, int64_t& component, float& c, float& q,
                      float& t_req, float& pf, bool edge_from_construction) {
    // 1. and 2.
    const float tg = t;
    W(plate::TEMA_MINIMUM) = W(plate::BAFFLE_MINIMUM) = 0.0f;
    float tm = tema_minimum(d, category, l, code_value, class_value);
    if (class_value == 4)
        tm = B_ROUND_THICKNESS(tm, 1.0f, rounding_material);
    else
        W(plate::TEMA_MINIMUM) = tm;

    // 3. and 4.
    float t0 = tm;
    if (tg > 0)
        t0 = tg;
    else if (RC(2) > std::fabs(tm - c))
        t0 = tm + RC(2);
    // The longitudinal baffle: its minimum tb of TEMA RCB-9.13 is recorded
    // and checked (step 10); the plate is worked at the thickness the bundle
    // driver hands in (the given one, else the minimum), so the allowable
    // pressures of words 4 to 6 belong to the plate the report prints.
    if (component == 114) {
        float tb = (ZMAT(comp::GENERAL_CODES) == 3 || category < 3) ? 0.25f * l : 0.125f * l;
        tb = B_ROUND_THICKNESS(tb, 1.0f, ZMAT(comp::LONGITUDINAL_BAFFLE));
        W(plate::BAFFLE_MINIMUM) = tb;
        t0 = tg > 0 ? tg : tb;
    }
    t = t0;

    // 5.
    W(plate::LONG_SIDE_FIRST) = a;
    W(plate::SHORT_SIDE_FIRST) = b;
    const float r1 = b != 0 ? a / b : 0.0f;
    const float longer = std::max(a, b), shorter = std::min(a, b);
    W(plate::LONG_SIDE_FIRST + 1) = W(plate::LONG_SIDE_FIRST + 2) = longer;
    W(plate::SHORT_SIDE_FIRST + 1) = W(plate::SHORT_SIDE_FIRST + 2) = shorter;
    const float r2 = shorter > 0 ? longer / shorter : 0.0f;
    W(plate::S) = s;
    W(plate::ALLOWANCE) = c;
    W(plate::Q) = q;
    W(plate::Q_SOURCE) = static_cast<float>(plate::QSource::given);
    W(plate::STAND_IN_CONDITION) = 0.0f;

    const int64_t k = trunc_to_int64(A(21, component));
    const bool k_given = k >= 1 && k <= 3;
    const float span[3] = {b, shorter, shorter};
    const float ratio[3] = {r1, r2, r2};
    std::array<float, 3> required{};
    const auto pick = [&](const std::array<float, 3>& v) {
        if (k >= 1 && k <= 3) return v[static_cast<std::size_t>(k - 1)];
        return std::max({v[0], v[1], v[2]});
    };
    bool warned = false;
    int iterations = 0;
    for (int pass = 0; pass < 8; ++pass) {
        // 6.
        float p = pf * q;
        std::array<float, 3> at_minimum{};
        const auto plate_pass = [&] {
            for (int j = 0; j < 3; ++j) {
                const float factor = pass_plate_factor(j + 1, ratio[j]);
                const float bw2 = factor * span[j] * span[j];
                allowable[static_cast<std::size_t>(j)] =
                    bw2 > 0 ? 1.5f * s * (t - c) * (t - c) / bw2 : 0.0f;
                required[static_cast<std::size_t>(j)] =
                    s > 0 ? span[j] * std::sqrt(std::max(p * factor / (1.5f * s), 0.0f)) + c : c;
                at_minimum[static_cast<std::size_t>(j)] =
                    class_value == 4 ? allowable[static_cast<std::size_t>(j)]
                                     : (bw2 > 0 ? 1.5f * s * (tm - c) * (tm - c) / bw2 : 0.0f);
                W(plate::FACTOR_FIRST + j) = W(plate::FACTOR_COPY_FIRST + j) = factor;
                W(plate::ALLOWABLE_FIRST + j) = allowable[static_cast<std::size_t>(j)];
                W(plate::REQUIRED_FIRST + j) = required[static_cast<std::size_t>(j)];
                W(plate::RATIO_FIRST + j) = ratio[j];
            }
        };
        plate_pass();
        // 7. No pressure given: the allowable pressure of the minimum plate
        // (without a TEMA class, of the plate at its thickness) on the edge
        // condition chosen, or the largest of the three, stands in for it.
        if (p == 0) {
            const int j = stand_in_condition(k, at_minimum);
            W(plate::Q_SOURCE) = static_cast<float>(
                class_value == 4 ? plate::QSource::plate_as_built : plate::QSource::tema_minimum);
            W(plate::STAND_IN_CONDITION) = static_cast<float>(j);
            const float at_min = at_minimum[static_cast<std::size_t>(j - 1)];
            if (at_min > 0 && pf != 0) {
                q = at_min / pf;
                W(plate::Q) = q;
                p = pf * q;
                plate_pass();
            }
        }
        // 8.
        t_req = pick(required);
        int governing = required[0] > required[1] ? 1 : 2;
        if (required[2] > required[static_cast<std::size_t>(governing - 1)]) governing = 3;
        W(plate::GOVERNING) = static_cast<float>(governing);
        // The plate is judged on the edge condition of its construction
        // (given, or that of a plate welded into a bonnet or dished cover),
        // else on the most onerous.
        W(plate::JUDGED_CONDITION) = static_cast<float>(k_given ? static_cast<int>(k) : governing);
        W(plate::EDGE_SOURCE) =
            static_cast<float>(!k_given ? plate::EdgeSource::most_onerous
                                        : (edge_from_construction ? plate::EdgeSource::construction
                                                                  : plate::EdgeSource::given));
        // 9.
        if (!(t < t_req) || iterations >= 2) break;
        if (!(tg > 0) || t_req <= tg || std::fabs(t_req - t) <= 0.00001f) {
            t = B_ROUND_TO_STEP(t_req, 1.0f, RC(1));
            ++iterations;
            continue;
        }
        const float kept = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(component);
        B_EMIT_MESSAGE(356, msg::WARNING, tg, t_req);
        RC(rc::ICOMP) = kept;
        warned = true;
        break;
    }

    // 10.
    const float m = component == 114 ? W(plate::BAFFLE_MINIMUM) : W(plate::TEMA_MINIMUM);
    if (tg > 0 && tg < m && class_value <= 3 && !warned) {
        const float kept = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(component);
        B_EMIT_MESSAGE(753, msg::WARNING, tg, m);
        RC(rc::ICOMP) = kept;
    }

    // 11.
    W(plate::SIDE_A) = a;
    W(plate::SIDE_B) = b;
    int64_t status = 0;
    DSKIO(2, 1, 1, component, status);
}

}  // namespace hx
