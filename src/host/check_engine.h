// The engine that runs the step lists of the input check (check_steps.h).
#pragma once

#include <string>

#include "host/check_steps.h"
#include "host/check_vector.h"

namespace hx {

// Run one group's steps from top to bottom with the group's own default
// variable, which starts at 0 on every call: on `v`, or on the engine's
// input vector.
void run_check_steps(const CheckVector& v, check_steps::StepList steps);
void run_check_steps(check_steps::StepList steps);

// Whether a condition holds for the input vector as it stands now.
bool check_condition_holds(const CheckVector& v, const check_steps::Cond& c);
bool check_condition_holds(const check_steps::Cond& c);

// Why a step list cannot run (an If left open, an ElseIf, Else or End without
// its If, branches nested too deep, an item outside 1..5000, an unknown check
// kind or presence), or empty when it can.
std::string check_step_list_fault(check_steps::StepList steps);

}  // namespace hx
