// The cross-item rules of the input check that a step table names.
#pragma once

#include "host/check_steps.h"

namespace hx {

// Apply rule `id`; `default_variable` is the running group's default variable.
void apply_check_rule(check_steps::RuleId id, float& default_variable);

}  // namespace hx
