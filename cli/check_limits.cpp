/*
 * Runs the input check a second time on private arrays and puts the limit behind a verdict into
 * words. The check calls keep_last through the observer pointer, with the result under
 * construction as its user argument, so the records gather in the map that replay_input_check
 * returns. limit_note then takes one such record with the item's value; both are in base units,
 * and conversion happens only while the text is formed.
 */
#include "check_limits.h"

#include <cstdio>
#include <vector>

#include "data/input_vector.h"
#include "host/check_item.h"
#include "host/input_check.h"
#include "host/unit_factor_table.h"

namespace hxcli {

namespace {

void keep_last(void* user, const hx::ItemCheck& check) {
    // Assignment replaces an earlier record of the same item, where insert would keep the first.
    static_cast<CheckReplay*>(user)->last[static_cast<int>(check.item)] = check;
}

// A limit in the job's units, with its unit.
std::string shown(float base, int unit_kind, int unit_set) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", hx::base_to_set_units(base, unit_kind, unit_set));
    std::string s = buf;
    const std::string unit = hx::unit_name(unit_kind, unit_set);
    if (!unit.empty()) (s += ' ') += unit;
    return s;
}

}  // namespace

CheckReplay replay_input_check(const float* items, const int64_t* status, const float* flags) {
    CheckReplay r;
    std::vector<float> x(items, items + hx::kInputItems);
    std::vector<float> d(flags, flags + hx::kInputItems);
    // Filled before its address is taken below, since a later resize could leave v.status
    // dangling.
    r.status.assign(status, status + hx::kInputItems);
    hx::CheckVector v;
    v.items = x.data();
    v.status = r.status.data();
    v.defaulted = d.data();
    v.observe = keep_last;
    v.user = &r;
    hx::check_input_vector(v);
    return r;
}

std::string limit_note(const hx::ItemCheck& c, float value, int unit_kind, int unit_set) {
    // Codes are printed without conversion or unit. Limits 1 and 4 give "not a code from 1 to 4";
    // 2 and 2 give "the only code allowed is 2".
    if (c.kind == hx::kCodeCheck) {
        if (c.status != hx::kStatusError) return {};
        char buf[64];
        if (c.hard_max >= hx::kNoLimit)
            std::snprintf(buf, sizeof buf, "not a whole number from %g", c.hard_min);
        else if (c.hard_min == c.hard_max)
            std::snprintf(buf, sizeof buf, "the only code allowed is %g", c.hard_min);
        else
            std::snprintf(buf, sizeof buf, "not a code from %g to %g", c.hard_min, c.hard_max);
        return buf;
    }
    if (c.status == hx::kStatusError) {
        if (value > c.hard_max)
            return "above the largest value " + shown(c.hard_max, unit_kind, unit_set);
        return "below the least value " + shown(c.hard_min, unit_kind, unit_set);
    }
    if (c.status == hx::kStatusWarning) {
        if (value > c.soft_max)
            return "above the usual largest value " + shown(c.soft_max, unit_kind, unit_set);
        return "below the usual least value " + shown(c.soft_min, unit_kind, unit_set);
    }
    return {};
}

}  // namespace hxcli
