// The input check on the engine's own input vector: the entry points of the
// check (ASMECC's B_CHECK_INPUT, the check groups, the check of one item)
// bound to INPUT_ITEMS, INPUT_STATUS and INPUT_DEFAULTED.
#include "data/engine_state.h"
#include "host/check_engine.h"
#include "host/check_item.h"
#include "host/check_rules.h"
#include "host/input_check.h"
#include "host/input_check_tables.h"
#include "host/input_services.h"

namespace hx {

// Builds a view of pointers, not a copy: whatever a check writes through it lands at once in the
// engine's own items, statuses and default flags. It is cheap enough to be built anew for each
// call below.
CheckVector engine_check_vector() {
    INPUT_VECTOR& in = engine().input;
    CheckVector v;
    v.items = in.items.data();
    v.status = in.status.data();
    v.defaulted = in.defaulted.data();
    return v;
}

// `default_value` is passed on by reference, so after a range check that accepts a set item the
// caller's variable holds that item's value.
void B_CHECK_ITEM(int64_t item, int64_t kind, int64_t presence, float& default_value,
                  float hard_min, float soft_min, float soft_max, float hard_max) {
    check_item(engine_check_vector(), item, kind, presence, default_value, hard_min, soft_min,
               soft_max, hard_max);
}

// The two-argument overload does the work; the group entry points below come through here.
void run_check_steps(check_steps::StepList steps) {
    run_check_steps(engine_check_vector(), steps);
}

// Reads the engine's input as it stands at the call, so the answer can change once a check has
// run.
bool check_condition_holds(const check_steps::Cond& c) {
    return check_condition_holds(engine_check_vector(), c);
}

void B_CHECK_INPUT() {
    check_input_vector(engine_check_vector());
}

void B_CHECK_MIN_DATA() {
    check_min_data(engine_check_vector());
}

// Each group routine runs one list as a separate call, so no running default passes from one group
// to the next. Values, statuses and flags written by one group do stay in the vector, and the
// conditions of a later group see them.
void B_CHECK_GENERAL() {
    run_check_steps(kCheckGeneral);
}
void B_CHECK_DESIGN_DATA() {
    run_check_steps(kCheckDesignData);
}
void B_CHECK_FRONT_HEAD() {
    run_check_steps(kCheckFrontHead);
}
void B_CHECK_SHELL() {
    run_check_steps(kCheckShell);
}
void B_CHECK_REAR_HEAD() {
    run_check_steps(kCheckRearHead);
}
void B_CHECK_SHELL_COVER() {
    run_check_steps(kCheckShellCover);
}
void B_CHECK_BODY_FLANGES() {
    run_check_steps(kCheckBodyFlanges);
}
void B_CHECK_EXP_JOINT() {
    run_check_steps(kCheckExpJoint);
}
void B_CHECK_TUBES() {
    run_check_steps(kCheckTubes);
}
void B_CHECK_BUNDLE() {
    run_check_steps(kCheckBundle);
}
void B_CHECK_TUBESHEETS() {
    run_check_steps(kCheckTubesheets);
}
void B_CHECK_NOZZLES() {
    run_check_steps(kCheckNozzles);
}
void B_CHECK_NOZZLE_FLANGES() {
    run_check_steps(kCheckNozzleFlanges);
}
void B_CHECK_SADDLES() {
    run_check_steps(kCheckSaddles);
}
void B_CHECK_VERT_SUPPORTS() {
    run_check_steps(kCheckVertSupports);
}
void B_CHECK_LIFT_LUGS() {
    run_check_steps(kCheckLiftLugs);
}
void B_CHECK_WIND_SEISMIC() {
    run_check_steps(kCheckWindSeismic);
}
void B_CHECK_TEST_DATA() {
    run_check_steps(kCheckTestData);
}
void B_CHECK_REDUCED_SET() {
    run_check_steps(kCheckReducedSet);
}

}  // namespace hx
