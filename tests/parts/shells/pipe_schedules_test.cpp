#include "parts/shells/pipe_schedules.h"

#include "data/access.h"
#include "material/material_fake.h"

namespace hx {
namespace {

using test::emitted;
using test::emitted_any;

// Schedule columns.
constexpr int k5S = 1, k10S = 2, kSch10 = 3, kSch40 = 7, kSch80 = 10, kXXS = 15;
// Size rows.
constexpr int kNps2 = 9, kNps3_5 = 12, kNps6 = 15, kNps10 = 17, kNps12 = 18, kNps24 = 24;

// Walls of ASME B36.10M-2018 and B36.19M-2018, read back from the table.
TEST(PipeWalls, PublishedWallsReadBack) {
    EXPECT_EQ(pipe_wall(kNps2, kSch40), 0.154f);
    EXPECT_EQ(pipe_wall(kNps10, kSch40), 0.365f);
    EXPECT_EQ(pipe_wall(kNps12, kSch40), 0.406f);  // heavier than STD from NPS 12 on
    EXPECT_EQ(pipe_wall(kNps12, 6), 0.375f);
    EXPECT_EQ(pipe_wall(kNps6, kSch80), 0.432f);
    EXPECT_EQ(pipe_wall(kNps24, kSch80), 1.219f);
    EXPECT_EQ(pipe_wall(kNps6, k10S), 0.134f);
    EXPECT_EQ(pipe_wall(kNps2, k5S), 0.065f);
    EXPECT_EQ(pipe_wall(kNps12, kXXS), 1.0f);
    EXPECT_EQ(pipe_wall(kNps3_5, kXXS), 0.636f);  // the XXS wall of earlier editions
    EXPECT_EQ(pipe_wall(kNps2, kSch10), 0.0f);  // a schedule the table leaves empty
    EXPECT_EQ(pipe_wall(0, kSch40), 0.0f);
    EXPECT_EQ(pipe_wall(32, kSch40), 0.0f);
    EXPECT_EQ(pipe_wall(kNps2, 16), 0.0f);
}

class PipeSchedule : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::ICOMP) = 1;
        RC(180) = 1;
    }
    float pick(int64_t group, int64_t size, float thk, int64_t forced = 0) {
        float atk = -1;
        B_PIPSC(group, size, forced, thk, atk);
        return atk;
    }
};

// NPS 2 at 0.15 in: the standard wall 0.154; the option 0 (Sch 20 and up)
// gives the same; 0.154 itself is taken as equal.
TEST_F(PipeSchedule, ThinnestWallNotBelowTheRequirement) {
    EXPECT_EQ(pick(1, kNps2, 0.15f), 0.154f);
    RC(180) = 0;
    EXPECT_EQ(pick(1, kNps2, 0.15f), 0.154f);
    RC(180) = 1;
    EXPECT_EQ(pick(1, kNps2, 0.154f), 0.154f);
    EXPECT_EQ(pick(1, kNps2, 0.1540005f), 0.154f);  // within 1e-6
}

// Carbon steel (groups 1 and 2) never gets 5S; alloys do unless option 169
// is 1.
TEST_F(PipeSchedule, FiveSOnlyForAlloys) {
    EXPECT_EQ(pick(1, kNps2, 0.06f), 0.109f);
    EXPECT_EQ(pick(3, kNps2, 0.06f), 0.065f);
    RC(169) = 1;
    EXPECT_EQ(pick(3, kNps2, 0.06f), 0.109f);
}

TEST_F(PipeSchedule, ScheduleOptionsOfCarbonSteel) {
    RC(180) = 0;  // Sch 20 and up: NPS 2 has none below STD
    EXPECT_EQ(pick(1, kNps2, 0.06f), 0.154f);
    RC(180) = 3;  // Sch 40 for anything lighter than STD, STD kept
    EXPECT_EQ(pick(1, kNps12, 0.2f), 0.375f);
    RC(180) = 1;
    EXPECT_EQ(pick(1, kNps12, 0.2f), 0.25f);  // Sch 20
    RC(180) = 2;                              // STD and up
    EXPECT_EQ(pick(1, kNps12, 0.2f), 0.375f);
}

TEST_F(PipeSchedule, AForcedScheduleGivesItsWallEvenWhenEmpty) {
    EXPECT_EQ(pick(1, kNps2, 0.5f, kSch80), 0.218f);
    EXPECT_EQ(pick(1, kNps2, 0.1f, kSch10), 0.0f);
    EXPECT_FALSE(emitted_any(201));
}

TEST_F(PipeSchedule, MillimetreJobsGetTheWallTimes25_4) {
    RC(rc::LENGTH_FACTOR) = 25.4f;
    EXPECT_FLOAT_EQ(pick(1, kNps2, 0.15f * 25.4f), 0.154f * 25.4f);
}

// Nothing fits: message 201 and the requirement back; for a reinforcing pad
// with pad setting 2, message 54 and 9999 (no pipe pad).
TEST_F(PipeSchedule, NothingFits) {
    EXPECT_EQ(pick(1, kNps2, 0.5f), 0.5f);
    EXPECT_TRUE(emitted(1, 201));
    RC(rc::ICOMP) = 91;
    A(18, 30) = 2;
    EXPECT_EQ(pick(1, kNps2, 0.5f), 9999.0f);
    EXPECT_TRUE(emitted(91, 54));
    RC(rc::ICOMP) = 92;
    A(18, 30) = 0;
    A(18, 28) = 1;
    EXPECT_EQ(pick(1, kNps2, 0.5f), 0.5f);
    EXPECT_FALSE(emitted(92, 54));
    EXPECT_FALSE(emitted(92, 201));
}

// A size row outside the table names no pipe: nothing fits.
TEST_F(PipeSchedule, SizeRowsOutsideTheTable) {
    EXPECT_EQ(pick(1, 0, 0.2f), 0.2f);
    EXPECT_EQ(pick(1, 40, 0.2f), 0.2f);
    EXPECT_EQ(pick(1, -3, 0.2f, kSch40), 0.0f);
}

// TEMA RCB-3.13 minimum shell thickness.
TEST(PipeMinWall, TemaMinimumShellThickness) {
    struct Case {
        float tema_class;
        int64_t pipe, diameter, group;
        float expected;
    };
    const Case cases[] = {
        {3, 0, 35, 1, 0.4375f},  // class R, carbon plate
        {1, 0, 61, 1, 0.5f},     // classes C and B, carbon plate
        {2, 0, 60, 1, 0.4375f}, {2, 0, 20, 1, 0.3125f},
        {3, 0, 20, 1, 0.375f},  // the start value
        {1, 0, 6, 3, 0.109f},   // alloy
        {3, 0, 12, 3, 0.125f},  {3, 1, 35, 3, 0.25f},
        {3, 1, 6, 1, 0.28f},    // carbon pipe: Sch 40 of NPS 6
        {3, 1, 8, 1, 0.277f},   // Sch 30 of NPS 8
        {3, 1, 12, 1, 0.33f},   // Sch 30 of NPS 12
        {1, 1, 16, 1, 0.312f},  // Sch 20 of NPS 16
        {4, 1, 6, 1, 0.0f},     // nozzles
        {4, 0, 30, 3, 0.0f},
    };
    for (const Case& c : cases) {
        float w = -1;
        B_PIPE_MIN_WALL(c.tema_class, c.pipe, c.diameter, c.group, w);
        EXPECT_EQ(w, c.expected) << "class " << c.tema_class << " pipe " << c.pipe << " D "
                                 << c.diameter << " group " << c.group;
    }
}

}  // namespace
}  // namespace hx
