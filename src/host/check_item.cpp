/*
 * Checks one item on local copies of its value, flag and status, decides by the kind of check,
 * then writes all three back and tells the observer, if there is one. An unknown item number or
 * kind leaves before anything is written or told.
 */
#include "host/check_item.h"

#include <cmath>

#include "data/input_vector.h"

namespace hx {

namespace {

// The order of the tests matters, since each relies on those above having failed. With limits 0,
// 10, 90 and 100, 100 and 5 are warnings, 90 is ok and 101 is an error.
int64_t range_status(float v, float hard_min, float soft_min, float soft_max, float hard_max) {
    if (v > hard_max) return kStatusError;
    if (v > soft_max) return kStatusWarning;
    if (v >= soft_min) return kStatusOk;
    if (v >= hard_min) return kStatusWarning;
    return kStatusError;  // below the hard minimum, or not a number
}

// A whole number from trunc(lo) to trunc(hi); hi of 1e35 or more has no
// upper bound. Decided by comparison, without counting through the codes.
bool is_allowed_code(float v, float lo, float hi) {
    // Infinity equals its own trunc, so the finite test is what keeps it out when there is no
    // upper bound.
    if (!std::isfinite(v) || v != std::trunc(v)) return false;
    const float first = std::trunc(lo);
    if (v < first) return false;
    if (hi >= kNoLimit) return true;
    return v <= std::trunc(hi);
}

}  // namespace

void check_item(const CheckVector& vec, int64_t item, int64_t kind, int64_t presence,
                float& default_value, float hard_min, float soft_min, float soft_max,
                float hard_max) {
    if (item < 1 || item > kInputItems) return;
    // Kept now because an accepted value overwrites `default_value` below, and the observer is
    // told the default the check was given.
    const float given_default = default_value;
    float v = vec.x(item);
    float f = vec.d(item);
    int64_t status = vec.s(item);
    const bool set = B_VALUE_IS_SET(v);

    if (kind == kRangeCheck) {
        if (!set) {
            if (presence == kOptional) {
                status = kStatusOk;
            } else if (presence == kDefaulted) {
                v = default_value;
                f = 1.0f;
                status = kStatusOk;
            } else {
                status = kStatusMissing;
            }
        } else {
            status = range_status(v, hard_min, soft_min, soft_max, hard_max);
            if (status == kStatusOk || status == kStatusWarning) default_value = v;
        }
    } else if (kind == kCodeCheck) {
        // Under any other presence an unset item is tested as a code like any value; the missing
        // status comes from range checks alone.
        if (!set && presence == kDefaulted) {
            v = default_value;
            f = 1.0f;
            status = kStatusOk;
        } else {
            status = is_allowed_code(v, hard_min, hard_max) ? kStatusOk : kStatusError;
        }
    } else {
        return;  // only range and code checks exist
    }
    vec.x(item) = v;
    vec.s(item) = status;
    vec.d(item) = f;
    if (vec.observe)
        vec.observe(vec.user, {item, kind, presence, given_default, hard_min, soft_min, soft_max,
                               hard_max, status});
}

}  // namespace hx
