// The reconciliation of the TEMA and ASME tubesheet thicknesses by the
// tubesheet method; the body-flange words the stationary driver reads.
#include "parts/tubesheets/stationary_tubesheets.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/flanges/flange_record.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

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

// The operating moment the driver takes from a front body flange: Mo2
// (word 204) of an integral flange, Mo'2 (word 239) of a loose flange of
// type code 16, the type code being that of the flange record read (word
// 64), whatever flange the working record last held. A stored record of
// flange 17 with Mo2 = 1000 and Mo'2 = 2500:
//   type 16, working record holding type 0: Mo'2 = 2500 (once Mo2 = 1000);
//   type 15, working record holding type 16: Mo2 = 1000 (once 2500);
//   type 16 read as a rear flange: Mo2 = 1000.
class StationaryFlangeLookup : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    static void store_flange(float type) {
        auto& w = engine().records.write.word;
        w.fill(0.0f);
        w(xfl::TYPE_CODE) = type;
        w(xfl::MO2) = 1000;
        w(xfl::MO2_LOOSE) = 2500;
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, 17, not_stored);
    }
};

TEST_F(StationaryFlangeLookup, LooseFrontFlangeTakesItsOwnReversedMoment) {
    struct Row {
        float stored_type, working_type;
        bool front;
        float m1;
    };
    const Row rows[] = {{16, 0, true, 2500}, {15, 16, true, 1000}, {16, 16, false, 1000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored_type);
        store_flange(row.stored_type);
        engine().records.write.word(xfl::TYPE_CODE) = row.working_type;
        const StationaryFlangeWords f = read_flange(17, row.front);
        EXPECT_FLOAT_EQ(f.m1, row.m1);
    }
}

}  // namespace
}  // namespace hx
