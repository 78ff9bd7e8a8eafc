// The reconciliation of the TEMA and ASME tubesheet thicknesses by the
// tubesheet method.
#include "parts/tubesheets/stationary_tubesheets.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

struct ReconcileRow {
    float method;
    float tema, asme, tema_flanged, asme_flanged;
    float flag_before;
    float want_flanged, want_flag;
};

// Array 16 of the tubesheet takes the flanged-extension thickness the method
// chooses; array 16 of its cladding component says whether ASME governs.
constexpr ReconcileRow kRows[] = {
    {0, 1.0f, 2.0f, 0.5f, 0.7f, 0, 0.7f, 1},  // larger of E, F; TEMA < ASME
    {3, 2.0f, 1.0f, 0.9f, 0.7f, 1, 0.9f, 0},  // larger; TEMA not below ASME
    {1, 2.0f, 1.0f, 0.9f, 0.7f, 0, 0.7f, 1},  // ASME: F, always governs
    {2, 1.0f, 2.0f, 0.9f, 0.7f, 1, 0.9f, 1},  // TEMA: E, flag left as it was
    {2, 1.0f, 2.0f, 0.9f, 0.7f, 0, 0.9f, 0},
    {4, 2.0f, 1.0f, 0.9f, 0.7f, 0, 0.7f, 1},  // smaller; ASME < TEMA
    {4, 1.0f, 2.0f, 0.9f, 0.7f, 1, 0.7f, 0},  // smaller; ASME not below TEMA
};

TEST(ReconcileTubesheetMethod, ChoosesByMethod) {
    const float saved_method = ZDIMI(123);
    const float saved[4] = {A(16, 11), A(16, 15), A(16, 12), A(16, 16)};
    for (const ReconcileRow& r : kRows) {
        for (int64_t ts : {11, 12}) {
            ZDIMI(123) = r.method;
            A(16, ts + 4) = r.flag_before;
            reconcile_tubesheet_method(ts, r.tema, r.asme, r.tema_flanged, r.asme_flanged);
            EXPECT_EQ(A(16, ts), r.want_flanged) << "method " << r.method << " tubesheet " << ts;
            EXPECT_EQ(A(16, ts + 4), r.want_flag) << "method " << r.method << " tubesheet " << ts;
        }
    }
    ZDIMI(123) = saved_method;
    A(16, 11) = saved[0];
    A(16, 15) = saved[1];
    A(16, 12) = saved[2];
    A(16, 16) = saved[3];
}

}  // namespace
}  // namespace hx
