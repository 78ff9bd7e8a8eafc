// The input records of the outside tube-layout component
// (B_LAYOUT_RECORDS): lengths in metres, the layout angle by pattern, and
// every word not given handed over as the unset marker 1e-20.
#include "parts/bundle/layout_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

class LayoutRecords : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
    BUNDLE_MEMORY& m = engine().bundle_memory;
};

// A baffle spacing of 500 mm reaches record 3 word 4 as 0.5 m; 20 in as
// 20 x 0.0254 = 0.508 m. Pattern code 2 is a 60 degree layout, 0 a 30
// degree one.
TEST_F(LayoutRecords, LengthsInMetresAndTheLayoutAngle) {
    engine().layout_input.baffle_spacing = 500;
    engine().tublay.word(tl::PatternIn) = 2;
    LayoutScalars sc;
    sc.unit_system = 2;
    B_LAYOUT_RECORDS(sc);
    EXPECT_FLOAT_EQ(m.record3(4), 0.5f);
    EXPECT_EQ(m.record6(3), 60.0f);

    engine().layout_input.baffle_spacing = 20;
    engine().tublay.word(tl::PatternIn) = 0;
    sc.unit_system = 1;
    B_LAYOUT_RECORDS(sc);
    EXPECT_FLOAT_EQ(m.record3(4), 0.508f);
    EXPECT_EQ(m.record6(3), 30.0f);
    // Record 8: the 8-byte mode 2 (item 1170 not above 1), then zeros.
    int64_t mode = 0;
    std::memcpy(&mode, m.record8, sizeof mode);
    EXPECT_EQ(mode, 2);
}

// Words left 0 (or below) become 1e-20; given words stay.
TEST_F(LayoutRecords, WordsNotGivenBecomeUnset) {
    engine().layout_input.baffle_spacing = 20;
    LayoutScalars sc;
    B_LAYOUT_RECORDS(sc);
    unset_empty_record_words();
    EXPECT_FLOAT_EQ(m.record3(4), 0.508f);
    EXPECT_EQ(m.record3(3), 1e-20f);
    EXPECT_EQ(m.record1(17), 1e-20f);  // never written
    EXPECT_EQ(m.record5(1), 1e-20f);
    EXPECT_EQ(m.record5(6), 0.0f);  // not handed over
}

}  // namespace
}  // namespace hx
