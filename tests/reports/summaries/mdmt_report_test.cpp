// The governing MDMT of the vessel and of each side.
#include "reports/summaries/mdmt_report.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

class MdmtSidesTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    static MdmtEntry entry(float component, float curve_mdmt, float reduction) {
        return MdmtEntry{curve_mdmt, 3, component, reduction > 0 ? 0.8f : 0.0f, reduction};
    }
};

// Parts 1 (shell), 38 (tubes, both sides) and 2 (tube side) with MDMTs
// -20, -20 and -28 F (curve MDMT less reduction: -10 - 10, -20 - 0,
// -18 - 10), bundle type 1. By UCS-66 the warmest MDMT governs: -20 F. The
// tubes count for both sides and win the tie with the shell: shell side -20
// F by part 38, tube side -20 F by part 38.
TEST_F(MdmtSidesTest, BothSidesPartWinsTheTie) {
    const std::vector<MdmtEntry> e{entry(1, -10, 10), entry(38, -20, 0), entry(2, -18, 10)};
    const MdmtSides s = mdmt_sides(e, 1);
    EXPECT_FLOAT_EQ(s.governing, -20.0f);
    EXPECT_FLOAT_EQ(s.shell, -20.0f);
    EXPECT_EQ(s.shell_part, 38);
    EXPECT_FLOAT_EQ(s.tube, -20.0f);
    EXPECT_EQ(s.tube_part, 38);
}

// A nozzle's side follows its location code: 2.5 the tube side, 3 and 7 the
// shell side; its pad 93 and part 133 follow nozzle 63.
TEST_F(MdmtSidesTest, NozzlePartsFollowTheirLocation) {
    ZNO(63) = 2.5f;
    MdmtSides s = mdmt_sides({entry(93, 10, 0)}, 1);
    EXPECT_FLOAT_EQ(s.tube, 10.0f);
    EXPECT_EQ(s.tube_part, 93);
    EXPECT_FLOAT_EQ(s.shell, -9999.0f);
    for (float location : {3.0f, 7.0f}) {
        ZNO(63) = location;
        s = mdmt_sides({entry(133, 5, 0)}, 1);
        EXPECT_FLOAT_EQ(s.shell, 5.0f);
        EXPECT_EQ(s.shell_part, 133);
    }
}

// The head flanges 17 to 20 and the tubesheet flanges or backing rings 24
// and 25 carry the tube side's bolted joint: the MAWP and test pages list
// them for the tube side, and so does the verdict (bundle type 1), never
// for the shell side.
TEST_F(MdmtSidesTest, HeadAndTubesheetFlangesCountForTheTubeSide) {
    for (float part : {17.0f, 18.0f, 19.0f, 20.0f, 24.0f, 25.0f}) {
        const MdmtSides s = mdmt_sides({entry(part, 15, 0)}, 1);
        EXPECT_FLOAT_EQ(s.tube, 15.0f) << part;
        EXPECT_EQ(s.tube_part, static_cast<int64_t>(part));
        EXPECT_FLOAT_EQ(s.shell, -9999.0f) << part;
    }
}

// Bundle type 6: part 6 counts for both sides, part 24 for neither.
TEST_F(MdmtSidesTest, SecondGroupSetForBundleTypes5And6) {
    MdmtSides s = mdmt_sides({entry(24, 40, 0)}, 6);
    EXPECT_FLOAT_EQ(s.shell, -9999.0f);
    EXPECT_FLOAT_EQ(s.tube, -9999.0f);
    s = mdmt_sides({entry(6, 12, 0)}, 6);
    EXPECT_FLOAT_EQ(s.shell, 12.0f);
    EXPECT_FLOAT_EQ(s.tube, 12.0f);
}

}  // namespace
}  // namespace hx
