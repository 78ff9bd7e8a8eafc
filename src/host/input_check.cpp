// The input check (ASMECC): the driver that runs the check groups in their
// fixed order, and the minimum-data test. Every verdict is left in the input
// vector: the items (defaults substituted), their statuses and default flags.
#include "host/input_check.h"

#include "data/access.h"
#include "host/check_engine.h"
#include "host/input_check_tables.h"
#include "host/input_services.h"

namespace hx {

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

namespace {

// The full check: every group in its order; later groups see the defaults
// that earlier ones substituted.
void full_check() {
    B_CHECK_GENERAL();
    B_CHECK_DESIGN_DATA();
    B_CHECK_FRONT_HEAD();
    B_CHECK_SHELL();
    B_CHECK_REAR_HEAD();
    const float rear = X(202);
    if (rear == 0.0f || rear == 5.0f || rear == 6.0f || rear == 7.0f) B_CHECK_SHELL_COVER();
    B_CHECK_BODY_FLANGES();
    if (X(202) == 0.0f || X(202) == 1.0f || X(202) == 2.0f || X(202) == 3.0f) B_CHECK_EXP_JOINT();
    B_CHECK_TUBES();
    B_CHECK_BUNDLE();
    B_CHECK_TUBESHEETS();
    B_CHECK_NOZZLES();
    B_CHECK_NOZZLE_FLANGES();
    if (X(209) == 1.0f) B_CHECK_SADDLES();
    if (X(209) == 2.0f) B_CHECK_VERT_SUPPORTS();  // item 209 read again
    B_CHECK_LIFT_LUGS();
    run_check_steps(kCheckDriverTail);
    B_CHECK_WIND_SEISMIC();
    B_CHECK_TEST_DATA();
}

// The first of `items` that holds exactly the unset marker, or 0.
template <std::size_t N>
int first_unset(const int (&items)[N]) {
    for (int item : items)
        if (X(item) == kUnset) return item;
    return 0;
}

}  // namespace

void B_CHECK_INPUT() {
    run_check_steps(kCheckDriverHead);
    const float selector = X(1738);
    if (selector == 2.0f) {
        B_CHECK_REDUCED_SET();
    } else if (selector <= 1.0f) {
        full_check();
    }
    B_CHECK_MIN_DATA();
}

void B_CHECK_MIN_DATA() {
    // Exact equality with the unset marker: a value above 1e15 counts as given.
    const float run_kind = X(23);
    if (run_kind == 1.0f) {
        X(4982) = 1.0f;
        static constexpr int kExchanger[] = {7, 8, 5, 6, 209, 1139, 1128, 1228};
        bool missing = first_unset(kExchanger) != 0;
        if (!missing && X(1227) == 8.0f) missing = X(1231) == kUnset;
        if (missing) X(4982) = kUnset;
    } else if (run_kind == 2.0f) {
        X(4983) = 1.0f;
        static constexpr int kVessel[] = {7, 5, 209, 457};
        if (first_unset(kVessel) != 0) X(4983) = kUnset;
    }
    if (X(203) == 6.0f && X(554) == kUnset && X(555) == kUnset) X(4982) = kUnset;
    if (X(454) == kUnset && X(455) == kUnset) X(4982) = kUnset;
}

}  // namespace hx
