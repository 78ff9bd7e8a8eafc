// Pass-partition plates by the flat-plate formula of TEMA RCB-9.132,
// t = W sqrt(q B / (1.5 S)) + c, with the TEMA minimum thickness. Expected
// values are hand calculations written beside each case.
#include "parts/shells/pass_partition.h"

#include <gtest/gtest.h>

#include "parts/shells/plate_record.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

TEST(PassPlateFactor, TablePointsAndBeyond) {
    EXPECT_FLOAT_EQ(pass_plate_factor(1, 1.0f), 0.307f);
    EXPECT_FLOAT_EQ(pass_plate_factor(2, 1.0f), 0.4182f);
    EXPECT_FLOAT_EQ(pass_plate_factor(3, 1.0f), 0.4182f);
    EXPECT_FLOAT_EQ(pass_plate_factor(1, 2.0f), 0.657f);
    EXPECT_FLOAT_EQ(pass_plate_factor(2, 2.0f), 0.4973f);
    EXPECT_FLOAT_EQ(pass_plate_factor(3, 2.0f), 0.7146f);
    EXPECT_FLOAT_EQ(pass_plate_factor(1, 0.1f), 0.02f);
    EXPECT_FLOAT_EQ(pass_plate_factor(1, 4.0f), 0.718f);
    EXPECT_FLOAT_EQ(pass_plate_factor(2, 2.5f), 0.5f);
    EXPECT_FLOAT_EQ(pass_plate_factor(3, 2.5f), 0.75f);
    EXPECT_NEAR(pass_plate_factor(1, 1.25f), 0.423f, 1e-6);  // halfway 0.307 .. 0.539
}

class PassPartition : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    struct Out {
        float t = 0, q = 0, t_req = 0;
        std::array<float, 3> allowable{};
    };
    // Carbon steel plate (category 1) in a 30 in channel, class R, S = 20000
    // psi, c = 0.125 in, 30 x 15 in, US units.
    Out run(float q, float t_given) {
        float a = 30, b = 15, s = 20000, d = 30, rounding = 1109, l = 1, code = 1, cls = 3;
        float c = 0.125f, pf = 1;
        int64_t category = 1, component = 44;
        Out o;
        o.t = t_given;
        o.q = q;
        B_PASS_PARTITION(a, b, s, category, d, rounding, l, o.t, o.allowable, code, cls, component,
                         c, o.q, o.t_req, pf);
        return o;
    }
    static float word(int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, 44, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(n);
    }
};

// q = 10 psi, a / b = 2, span W = 15 in for all three conditions:
//   B = 0.657, 0.4973, 0.7146;
//   T1 = 15 sqrt(10 x 0.657 / 30000) + 0.125 = 15 x 0.0147986 + 0.125
//      = 0.346980 in;
//   T2 = 15 sqrt(10 x 0.4973 / 30000) + 0.125 = 15 x 0.0128750 + 0.125
//      = 0.318126 in;
//   T3 = 15 sqrt(10 x 0.7146 / 30000) + 0.125 = 0.356506 in (governs);
//   TEMA minimum, carbon steel, 24 to 60 in: 0.5 in, which is kept;
//   allowable at 0.5 in: 1.5 S (t - c)^2 / (B W^2) = 18.75 / B
//      = 28.539, 37.704, 26.238 psi.
TEST_F(PassPartition, RectangularPlateFormula) {
    const Out o = run(10.0f, 0.0f);
    EXPECT_NEAR(o.t_req, 0.356506f, 2e-6);
    EXPECT_FLOAT_EQ(o.t, 0.5f);
    EXPECT_NEAR(word(14), 0.346980f, 2e-6);
    EXPECT_NEAR(word(15), 0.318126f, 2e-6);
    EXPECT_EQ(word(31), 3.0f);
    EXPECT_EQ(word(32), 0.5f);
    EXPECT_NEAR(o.allowable[0], 28.539f, 2e-3);
    EXPECT_NEAR(o.allowable[1], 37.704f, 2e-3);
    EXPECT_NEAR(o.allowable[2], 26.238f, 2e-3);
}

// No pressure given, governing condition: the largest allowable pressure
// of the minimum plate, 37.704 psi (condition 2), is the pressure used.
// Condition 2 then needs exactly 0.5 in; condition 3 needs
// 15 sqrt(37.7036 x 0.7146 / 30000) + 0.125 = 0.574525 in, which governs
// and is rounded up to the 1/16 in step: 0.625 in.
TEST_F(PassPartition, NoPressureTakesTheMinimumPlatesRating) {
    const Out o = run(0.0f, 0.0f);
    EXPECT_NEAR(o.q, 37.7036f, 2e-3);
    EXPECT_NEAR(word(15), 0.5f, 1e-5);
    EXPECT_NEAR(o.t_req, 0.574525f, 2e-5);
    EXPECT_FLOAT_EQ(o.t, 0.625f);
    // The record says so: q a stand-in, of the TEMA minimum on condition 2
    // (the largest of the three); no edge condition chosen, so the most
    // onerous, 3, is judged.
    EXPECT_EQ(word(plate::Q_SOURCE), static_cast<float>(plate::QSource::tema_minimum));
    EXPECT_EQ(word(plate::STAND_IN_CONDITION), 2.0f);
    EXPECT_EQ(word(plate::EDGE_SOURCE), static_cast<float>(plate::EdgeSource::most_onerous));
    EXPECT_EQ(word(plate::JUDGED_CONDITION), 3.0f);
}

// No pressure given, edge condition 1 by the plate's construction (a
// bonnet's plate, welded on three sides): the stand-in is the allowable of
// the minimum plate on condition 1, 1.5 S (tm - c)^2 / (B1 W^2) = 1.5 x
// 20000 x 0.375^2 / (0.657 x 15^2) = 28.5388 psi; condition 1 then needs
// exactly tm = 0.5 in, which the plate keeps. At that q condition 2 would
// need 15 sqrt(28.5388 x 0.4973 / 30000) + 0.125 = 0.451255 in and
// condition 3 15 sqrt(28.5388 x 0.7146 / 30000) + 0.125 = 0.516093 in, but
// they are not the plate's: it is judged on condition 1.
TEST_F(PassPartition, NoPressureOnTheConstructionsEdgeCondition) {
    float a = 30, b = 15, s = 20000, d = 30, rounding = 1109, l = 1, code = 1, cls = 3;
    float c = 0.125f, pf = 1, t = 0, q = 0, t_req = 0;
    int64_t category = 1, component = 44;
    std::array<float, 3> allowable{};
    A(21, 44) = 1;
    B_PASS_PARTITION(a, b, s, category, d, rounding, l, t, allowable, code, cls, component, c, q,
                     t_req, pf, true);
    EXPECT_NEAR(q, 28.5388f, 2e-3);
    EXPECT_NEAR(t_req, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_NEAR(word(15), 0.451255f, 2e-5);
    EXPECT_NEAR(word(16), 0.516093f, 2e-5);
    EXPECT_EQ(word(plate::Q_SOURCE), static_cast<float>(plate::QSource::tema_minimum));
    EXPECT_EQ(word(plate::STAND_IN_CONDITION), 1.0f);
    EXPECT_EQ(word(plate::EDGE_SOURCE), static_cast<float>(plate::EdgeSource::construction));
    EXPECT_EQ(word(plate::JUDGED_CONDITION), 1.0f);
    EXPECT_EQ(word(plate::GOVERNING), 3.0f);
}

// The stand-in's edge condition: the one chosen, else the largest of the
// minimum plate's allowables (the first on a tie).
TEST(PassPlateStandIn, ChosenConditionElseTheLargestAllowable) {
    EXPECT_EQ(stand_in_condition(1, {28.5f, 37.7f, 26.2f}), 1);
    EXPECT_EQ(stand_in_condition(3, {28.5f, 37.7f, 26.2f}), 3);
    EXPECT_EQ(stand_in_condition(0, {28.5f, 37.7f, 26.2f}), 2);
    EXPECT_EQ(stand_in_condition(0, {30.0f, 30.0f, 26.2f}), 1);
    EXPECT_EQ(stand_in_condition(4, {1.0f, 2.0f, 3.0f}), 3);
}

// q given: the record says so, and with no edge condition chosen the most
// onerous, 3, is judged (the test above: T3 = 0.356506 in governs).
TEST_F(PassPartition, GivenPressureIsJudgedOnTheMostOnerousCondition) {
    run(10.0f, 0.0f);
    EXPECT_EQ(word(plate::Q_SOURCE), static_cast<float>(plate::QSource::given));
    EXPECT_EQ(word(plate::STAND_IN_CONDITION), 0.0f);
    EXPECT_EQ(word(plate::JUDGED_CONDITION), 3.0f);
    EXPECT_FLOAT_EQ(word(plate::Q), 10.0f);
}

// A given 3/8 in plate: T3 = 0.356506 in is met, but it is below the TEMA
// minimum of 0.5 in: warning 753 only.
TEST_F(PassPartition, GivenPlateBelowTheTemaMinimum) {
    const Out o = run(10.0f, 0.375f);
    EXPECT_FLOAT_EQ(o.t, 0.375f);
    EXPECT_TRUE(has_message(753));
    EXPECT_FALSE(has_message(356));
}

// A given 3/8 in plate at 30 psi: T3 = 15 sqrt(30 x 0.7146 / 30000) +
// 0.125 = 0.526 in exceeds it: warning 356, and the plate is not raised.
TEST_F(PassPartition, GivenPlateTooThin) {
    const Out o = run(30.0f, 0.375f);
    EXPECT_FLOAT_EQ(o.t, 0.375f);
    EXPECT_TRUE(has_message(356));
    EXPECT_FALSE(has_message(753));
}

// The longitudinal baffle (component 114) is worked at the thickness the
// bundle driver hands in (here a given 0.5 in plate), not at the baffle
// minimum: carbon steel, class R, S = 20000 psi, c = 0, a = 180 in along
// the shell, b = 24 in (shell ID), q = 5 psi; a/b = 7.5:
//   B = 0.718, 0.5, 0.75; W = 24 in for all three conditions;
//   allowable = 1.5 S t^2 / (B W^2) = 1.5 x 20000 x 0.25 / (B x 576)
//     = 13.020833 / B = 18.13487, 26.04167, 17.36111 psi (at 0.5 in; at the
//     1/4 in baffle minimum they would be a quarter of that);
//   T3 = 24 sqrt(5 x 0.75 / 30000) = 24 x 0.0111803 = 0.268328 in (governs);
//   the baffle minimum 1/4 in is recorded in word 33.
TEST_F(PassPartition, LongitudinalBaffleIsWorkedAtItsGivenThickness) {
    float a = 180, b = 24, s = 20000, d = 24, rounding = 1109, l = 1, code = 1, cls = 3;
    float c = 0, pf = 1, q = 5, t = 0.5f, t_req = 0;
    int64_t category = 1, component = 114;
    std::array<float, 3> allowable{};
    ZMAT(123) = 3;
    ZMAT(114) = 1109;
    B_PASS_PARTITION(a, b, s, category, d, rounding, l, t, allowable, code, cls, component, c, q,
                     t_req, pf);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_NEAR(allowable[0], 18.13487f, 2e-4);
    EXPECT_NEAR(allowable[1], 26.04167f, 2e-4);
    EXPECT_NEAR(allowable[2], 17.36111f, 2e-4);
    EXPECT_NEAR(t_req, 0.268328f, 2e-6);
    int64_t status = 0;
    DSKIO(1, 1, 0, 114, status);
    EXPECT_EQ(engine().records.read.word(33), 0.25f);
    EXPECT_NEAR(engine().records.read.word(6), 17.36111f, 2e-4);
}

}  // namespace
}  // namespace hx
