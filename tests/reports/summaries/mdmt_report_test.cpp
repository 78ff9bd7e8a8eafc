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

// Bundle type 6: part 6 counts for both sides. The front tubesheet flange
// 24 bolts the channel to the stationary tubesheet in this set too: the tube
// side.
TEST_F(MdmtSidesTest, SecondGroupSetForBundleTypes5And6) {
    MdmtSides s = mdmt_sides({entry(24, 40, 0)}, 6);
    EXPECT_FLOAT_EQ(s.shell, -9999.0f);
    EXPECT_FLOAT_EQ(s.tube, 40.0f);
    EXPECT_EQ(s.tube_part, 24);
    s = mdmt_sides({entry(6, 12, 0)}, 6);
    EXPECT_FLOAT_EQ(s.shell, 12.0f);
    EXPECT_FLOAT_EQ(s.tube, 12.0f);
}

// Parts that bound one side only count for it in both sets: the inner
// tubesheets of a double tubesheet (13, 14), the expansion joint and its
// cylinders (115 to 117) and the kettle reducer's rings (183, 184) hold the
// shell side's pressure; the rings of the head cones (185 to 188) the tube
// side's; a stub ring (107 to 113) goes with its flange (17 to 23).
TEST_F(MdmtSidesTest, OneSidedPartsCountForTheirSide) {
    struct Case {
        int part;
        bool shell;
    };
    const Case cases[] = {{13, true},   {14, true},   {115, true},  {116, true},  {117, true},
                          {183, true},  {184, true},  {185, false}, {186, false}, {187, false},
                          {188, false}, {107, false}, {109, false}, {111, true},  {113, true}};
    for (float bundle : {1.0f, 5.0f}) {
        for (const Case& c : cases) {
            const MdmtSides s = mdmt_sides({entry(static_cast<float>(c.part), 15, 0)}, bundle);
            EXPECT_FLOAT_EQ(c.shell ? s.shell : s.tube, 15.0f) << c.part << " " << bundle;
            EXPECT_EQ(c.shell ? s.shell_part : s.tube_part, c.part) << bundle;
            EXPECT_FLOAT_EQ(c.shell ? s.tube : s.shell, -9999.0f) << c.part << " " << bundle;
        }
    }
}

}  // namespace
}  // namespace hx
