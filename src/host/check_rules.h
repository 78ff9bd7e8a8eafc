// The cross-item rules of the input check that a step table names.
#pragma once

#include "host/check_steps.h"
#include "host/check_vector.h"

namespace hx {

// Apply rule `id` to `v`; `default_variable` is the running group's default
// variable.
void apply_check_rule(const CheckVector& v, check_steps::RuleId id, float& default_variable);

}  // namespace hx
