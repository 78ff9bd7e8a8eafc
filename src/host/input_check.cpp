// The input check (ASMECC): the driver that runs the check groups in their
// fixed order, and the minimum-data test, on the arrays of a CheckVector.
// Every verdict is left in the arrays: the items (defaults substituted),
// their statuses and default flags.
#include "host/input_check.h"

#include "host/check_engine.h"
#include "host/input_check_tables.h"

namespace hx {

namespace {

// The full check: every group in its order; later groups see the defaults
// that earlier ones substituted.
void full_check(const CheckVector& v) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    run_check_steps(v, kCheckGeneral);
    run_check_steps(v, kCheckDesignData);
    run_check_steps(v, kCheckFrontHead);
    run_check_steps(v, kCheckShell);
    run_check_steps(v, kCheckRearHead);
    const float rear = X(202);
    if (rear == 0.0f || rear == 5.0f || rear == 6.0f || rear == 7.0f)
        run_check_steps(v, kCheckShellCover);
    run_check_steps(v, kCheckBodyFlanges);
    if (X(202) == 0.0f || X(202) == 1.0f || X(202) == 2.0f || X(202) == 3.0f)
        run_check_steps(v, kCheckExpJoint);
    run_check_steps(v, kCheckTubes);
    run_check_steps(v, kCheckBundle);
    run_check_steps(v, kCheckTubesheets);
    run_check_steps(v, kCheckNozzles);
    run_check_steps(v, kCheckNozzleFlanges);
    if (X(209) == 1.0f) run_check_steps(v, kCheckSaddles);
    if (X(209) == 2.0f) run_check_steps(v, kCheckVertSupports);  // item 209 read again
    run_check_steps(v, kCheckLiftLugs);
    run_check_steps(v, kCheckDriverTail);
    run_check_steps(v, kCheckWindSeismic);
    run_check_steps(v, kCheckTestData);
}

// The first of `items` that holds exactly the unset marker, or 0.
template <std::size_t N>
int first_unset(const CheckVector& v, const int (&items)[N]) {
    for (int item : items)
        if (v.x(item) == kUnset) return item;
    return 0;
}

}  // namespace

void check_input_vector(const CheckVector& v) {
    run_check_steps(v, kCheckDriverHead);
    const float selector = v.x(1738);
    if (selector == 2.0f) {
        run_check_steps(v, kCheckReducedSet);
    } else if (selector <= 1.0f) {
        full_check(v);
    }
    check_min_data(v);
}

void check_min_data(const CheckVector& v) {
    const auto X = [&v](int n) -> float& { return v.x(n); };
    // Exact equality with the unset marker: a value above 1e15 counts as given.
    const float run_kind = X(23);
    if (run_kind == 1.0f) {
        X(4982) = 1.0f;
        static constexpr int kExchanger[] = {7, 8, 5, 6, 209, 1139, 1128, 1228};
        bool missing = first_unset(v, kExchanger) != 0;
        if (!missing && X(1227) == 8.0f) missing = X(1231) == kUnset;
        if (missing) X(4982) = kUnset;
    } else if (run_kind == 2.0f) {
        X(4983) = 1.0f;
        static constexpr int kVessel[] = {7, 5, 209, 457};
        if (first_unset(v, kVessel) != 0) X(4983) = kUnset;
    }
    if (X(203) == 6.0f && X(554) == kUnset && X(555) == kUnset) X(4982) = kUnset;
    if (X(454) == kUnset && X(455) == kUnset) X(4982) = kUnset;
}

}  // namespace hx
