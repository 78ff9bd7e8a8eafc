#include "parts/flanges/b16_5_tables.h"

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

using B16Ratings = FlangeCalcTest;

// Group 1.2 (record 2), ASME B16.5-2003 Table F2-1.2 as carried in
// data/pda/B_ANSIRT.txt: class 150 is 290 psi at 100 F, 125 at 650 F, 110 at
// 700 F, 50 at 900 F; class 300 is 750 at 100 F; class 400 is 1000 at 100 F.
TEST_F(B16Ratings, RatingOfAClassAtATemperature) {
    struct Case {
        float t, cls, p;
    } cases[] = {
        {50, 1, 290},                       // below 100 F the 100 F column, no interpolation
        {100, 2, 750},  {675, 1, 117.5f},   // halfway between 125 (650 F) and 110 (700 F)
        {900, 7, 1855}, {250, 4, 1477.5f},  // class 600: (1500 + 1455)/2
    };
    for (const Case& c : cases) {
        float p = -1, cls = c.cls;
        B_ANSI_RATING_TABLE(c.t, p, 2, cls);
        EXPECT_NEAR(p, c.p, 0.01f) << c.t << " " << c.cls;
    }
    EXPECT_TRUE(messages().empty());
}

// Class search: 1000 psi at 100 F is held by class 400 (1000), index 3;
// 7000 psi by no class (index 0, pressure unchanged).
TEST_F(B16Ratings, LowestClassHoldingAPressure) {
    float p = 1000, cls = 0;
    B_ANSI_RATING_TABLE(100, p, 2, cls);
    EXPECT_EQ(cls, 3.0f);
    EXPECT_EQ(p, 1000.0f);
    p = 7000;
    cls = 0;
    B_ANSI_RATING_TABLE(100, p, 2, cls);
    EXPECT_EQ(cls, 0.0f);
    EXPECT_EQ(p, 7000.0f);
}

// Above the table: group 1.2 is rated to 900 F; at 950 F class 150 has no
// rating: P = 0 and a Limit (3913, T and 900 F), never the caller's
// pressure. Above 1500 F no group has one: the same.
TEST_F(B16Ratings, AboveTheTableGivesNoRatingAndALimit) {
    float p = 150, cls = 1;
    B_ANSI_RATING_TABLE(950, p, 2, cls);
    EXPECT_EQ(p, 0.0f);
    RC(10) = 18;  // a second message, for another component
    float p2 = 150, cls2 = 1;
    B_ANSI_RATING_TABLE(1600, p2, 2, cls2);
    EXPECT_EQ(p2, 0.0f);
    EXPECT_EQ(cls2, 0.0f);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], (Message{3913, "Limit", 17, 950.0f, 900.0f}));
    EXPECT_EQ(m[1], (Message{3913, "Limit", 18, 1600.0f, 1500.0f}));
}

// Index checks: a group outside the file (61), a group the file does not
// carry (1.3, record 3) and a class index above 7 each give P = 0 and an
// error, never a read outside the table.
TEST_F(B16Ratings, OutOfRangeAndUncarriedGroups) {
    float p = 100, cls = 1;
    B_ANSI_RATING_TABLE(100, p, 61, cls);
    EXPECT_EQ(p, 0.0f);
    RC(10) = 18;
    p = 100;
    B_ANSI_RATING_TABLE(100, p, 3, cls);
    EXPECT_EQ(p, 0.0f);
    RC(10) = 19;
    p = 100;
    cls = 8;
    B_ANSI_RATING_TABLE(100, p, 2, cls);
    EXPECT_EQ(p, 0.0f);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], (Message{3914, "Error", 17, 61.0f, 60.0f}));
    EXPECT_EQ(m[1], (Message{3915, "Error", 18, 3.0f, 0.0f}));
    EXPECT_EQ(m[2], (Message{3914, "Error", 19, 8.0f, 7.0f}));
}

// Each case: the rating of the group and class at the temperature.
struct RatingCase {
    int64_t group;
    float t, cls, p;
};
template <std::size_t N>
void expect_ratings(const RatingCase (&cases)[N]) {
    for (const RatingCase& c : cases) {
        float p = -1, cls = c.cls;
        B_ANSI_RATING_TABLE(c.t, p, c.group, cls);
        EXPECT_NEAR(p, c.p, 0.01f) << c.group << " " << c.t << " " << c.cls;
    }
}

// Groups 1.1 (record 1: SA-105, SA-350 LF2, SA-516 70) and 2.2 (record 22:
// SA-182 F316) as carried in data/pda/B_ANSIRT.txt from the reference table
// b16_5_pt_ratings_customary_psig_groups_1_1_2_1_2_2_2_3.csv:
//   1.1 class 150 at 300 F: 230 psig (table value);
//   1.1 class 300 at 250 F: midway between 680 (200 F) and 655 (300 F)
//       = 680 + (655 - 680) x 50/100 = 667.5;
//   1.1 class 2500 at 675 F: midway between 4575 (650 F) and 4425 (700 F)
//       = 4500;
//   2.2 class 300 at 500 F: 480 psig (table value);
//   2.2 class 900 at 50 F: the 100 F column, 2160.
TEST_F(B16Ratings, GroupsOneOneAndTwoTwo) {
    const RatingCase cases[] = {
        {1, 300, 1, 230},  {1, 250, 2, 667.5f}, {1, 675, 7, 4500},
        {22, 500, 2, 480}, {22, 50, 5, 2160},
    };
    expect_ratings(cases);
    EXPECT_TRUE(messages().empty());
}

// Class search in group 1.1 at 300 F (150: 230, 300: 655, 600: 1310): 230
// psi is held by class 150 (index 1); 600 psi by class 300 (index 2); 700
// psi not by 300, and class 400 is not carried, so by class 600 (index 4).
// Class 400 asked directly has no rating: P = 0 without a message.
TEST_F(B16Ratings, ClassSearchInGroupOneOne) {
    const struct { float p, index; } cases[] = {{230, 1}, {600, 2}, {700, 4}};
    for (const auto& c : cases) {
        float p = c.p, cls = 0;
        B_ANSI_RATING_TABLE(300, p, 1, cls);
        EXPECT_EQ(cls, c.index) << c.p;
        EXPECT_EQ(p, c.p);
    }
    float p = 100, cls = 3;
    B_ANSI_RATING_TABLE(300, p, 1, cls);
    EXPECT_EQ(p, 0.0f);
    EXPECT_TRUE(messages().empty());
}

// Groups 2.1 and 2.3 list no 650 and 750 F ratings: the look-up bridges
// the empty column between its neighbours instead of reading it as 0.
//   2.1 class 300 at 650 F: (440 + 420) / 2 = 430;
//   2.1 class 300 at 690 F: 440 + (420 - 440) x 90/100 = 422 (the 650 F
//       column below 700 F is empty too: 600 F is the lower neighbour);
//   2.1 class 150 at 620 F: 140 + (110 - 140) x 20/100 = 134;
//   2.3 class 600 at 750 F: (720 + 690) / 2 = 705;
//   2.3 class 600 at 700 F: 720 (table value).
// Class search at 650 F in 2.1: 125 psi is held by class 150 ((140 + 110)
// / 2 = 125), 126 psi only by class 300 (430).
TEST_F(B16Ratings, EmptyColumnsInsideTheTableAreBridged) {
    const RatingCase cases[] = {
        {21, 650, 2, 430}, {21, 690, 2, 422}, {21, 620, 1, 134},
        {23, 750, 4, 705}, {23, 700, 4, 720},
    };
    expect_ratings(cases);
    float p = 125, cls = 0;
    B_ANSI_RATING_TABLE(650, p, 21, cls);
    EXPECT_EQ(cls, 1.0f);
    p = 126;
    cls = 0;
    B_ANSI_RATING_TABLE(650, p, 21, cls);
    EXPECT_EQ(cls, 2.0f);
    EXPECT_TRUE(messages().empty());
}

// Group 1.1 is rated to 800 F: at 850 F class 150 has no rating, P = 0 and
// Limit 3913 (850 F, 800 F); a class search there finds none.
TEST_F(B16Ratings, GroupOneOneAbove800F) {
    float p = 50, cls = 1;
    B_ANSI_RATING_TABLE(850, p, 1, cls);
    EXPECT_EQ(p, 0.0f);
    RC(10) = 18;  // a second message, for another component
    p = 50;
    cls = 0;
    B_ANSI_RATING_TABLE(850, p, 1, cls);
    EXPECT_EQ(cls, 0.0f);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], (Message{3913, "Limit", 17, 850.0f, 800.0f}));
    EXPECT_EQ(m[1], (Message{3913, "Limit", 18, 850.0f, 0.0f}));
}

// Flange outside diameters O of B16.5 (data/pda/B_ANSIOD.txt): class 150
// NPS 4 (index 10) 9.0 in; class 400 takes the class 150 row; class 2500
// NPS 12 30 in; NPS 3 1/2 in class 900 is not made: 0. Millimetre jobs
// scale by 25.4.
TEST_F(B16Ratings, FlangeOutsideDiameters) {
    float first = -1, second = -1;
    B_ANSI_DIAMS(150, 10, first, second, 16);
    EXPECT_FLOAT_EQ(second, 9.0f);
    EXPECT_EQ(first, -1.0f);
    B_ANSI_DIAMS(400, 10, first, second, 16);
    EXPECT_FLOAT_EQ(second, 9.0f);
    B_ANSI_DIAMS(2500, 15, first, second, 16);
    EXPECT_FLOAT_EQ(second, 30.0f);
    B_ANSI_DIAMS(900, 9, first, second, 16);
    EXPECT_FLOAT_EQ(second, 0.0f);
    RC(100) = 25.4f;
    B_ANSI_DIAMS(300, 12, first, second, 16);
    EXPECT_FLOAT_EQ(second, 12.5f * 25.4f);
    second = -1;
    B_ANSI_DIAMS(300, 21, first, second, 16);  // size index beyond NPS 24
    EXPECT_EQ(second, -1.0f);
    // The second and inside diameters are not carried: a clear error, the
    // only message of the test.
    B_ANSI_DIAMS(300, 12, first, second, 15);
    EXPECT_EQ(second, -1.0f);
    EXPECT_EQ(message_numbers(), (std::vector<int>{3915}));
}

}  // namespace
}  // namespace hx::test
