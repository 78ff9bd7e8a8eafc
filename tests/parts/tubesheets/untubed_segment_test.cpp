// Untubed tubesheet segment as a UG-34 flat plate, against hand calculations.
#include "parts/tubesheets/untubed_segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// Shell inside diameter 40 in (R = 20 in), segment height h = 8 in:
//   c = 2 sqrt((40 - 8) x 8) = 2 sqrt(256) = 32 in; a = 32, b = 8
//   Z = 3.4 - 2.4 x 8/32 = 2.8, used 2.5
// Height 25 in (beyond the radius): c = 2 sqrt(15 x 25) = 38.72983 in;
//   a = 38.72983, b = 25, Z = 3.4 - 2.4 x 25/38.72983 = 1.850807
// Height 40 in (the whole diameter): c = 0; a = 40, b = 0, Z = 3.4
struct SpanRow {
    float h;
    double chord, a, b, z, z_used;
};

constexpr SpanRow kSpans[] = {
    {8.0f, 32.0, 32.0, 8.0, 2.8, 2.5},
    {25.0f, 38.72983, 38.72983, 25.0, 1.850807, 1.850807},
    {40.0f, 0.0, 40.0, 0.0, 3.4, 2.5},
};

TEST(UntubedSegment, ChordSpansAndZ) {
    for (const SpanRow& r : kSpans) {
        SCOPED_TRACE(r.h);
        const SegmentSpans s = untubed_segment_spans(r.h, 20.0f);
        expect_hand_value(s.chord, r.chord);
        expect_hand_value(s.a, r.a);
        expect_hand_value(s.b, r.b);
        expect_hand_value(s.z, r.z);
        expect_hand_value(s.z_used, r.z_used);
    }
}

// Half-shell plate, R = 20, D = 40: Z = 3.4 - 2.4 x 0.5 = 2.2 (below 2.5).
TEST(UntubedSegment, HalfShellPlateZ) {
    const SegmentZ z = half_shell_plate_z(20.0f, 40.0f);
    expect_hand_value(z.z, 2.2);
    expect_hand_value(z.z_used, 2.2);
}

// Bolted front: C1 = 42 in, L1 = 3.1415925 x 42 = 131.94689 in, W1 = 300 000 lb,
// hG1 = 2.5 in, C = 0.3, P = 150 psi, S1 = 17 500 psi; segment b = 8, Z = 2.5:
//   Z C P/S = 2.5 x 0.3 x 150/17500 = 0.00642857
//   6 W hG/(b^2 S L) = 4.5e6/(64 x 17500 x 131.94689) = 0.0304506
//   t = 8 sqrt(0.0368791) = 1.536315 in
// Half-shell plate R = 20, Z = 2.2:
//   2.2 x 0.3 x 150/17500 = 0.00565714; 4.5e6/(400 x 17500 x 131.94689) = 0.00487209
//   t = 20 sqrt(0.0105292) = 2.052241 in
// Without flange data: C = 0.33, no bolt term:
//   t = 8 sqrt(2.5 x 0.33 x 150/17500) = 8 sqrt(0.00707143) = 0.672734 in
TEST(UntubedSegment, Ug34ThicknessByHand) {
    const float l1 = kPi6Cut * 42.0f;
    const float c = untubed_segment_c(42.0f, 300000.0f, 0.0f);
    EXPECT_EQ(c, 0.3f);
    float t = 0;
    ASSERT_TRUE(ug34_plate_thickness(8.0f, 2.5f, c, 150.0f, 17500.0f, 300000.0f, 2.5f, l1, t));
    expect_hand_value(t, 1.536315);
    ASSERT_TRUE(ug34_plate_thickness(20.0f, 2.2f, c, 150.0f, 17500.0f, 300000.0f, 2.5f, l1, t));
    expect_hand_value(t, 2.052241);

    const float c_bare = untubed_segment_c(0.0f, 300000.0f, 0.0f);
    EXPECT_EQ(c_bare, 0.33f);
    ASSERT_TRUE(
        ug34_plate_thickness(8.0f, 2.5f, c_bare, 150.0f, 17500.0f, 300000.0f, 2.5f, 0.0f, t));
    expect_hand_value(t, 0.672734);
}

TEST(UntubedSegment, GivenAttachmentFactorReplacesTheDefault) {
    EXPECT_EQ(untubed_segment_c(42.0f, 300000.0f, 0.2f), 0.2f);
    EXPECT_EQ(untubed_segment_c(42.0f, 0.0f, 0.0f), 0.33f);
}

TEST(UntubedSegment, ZeroAllowableKeepsThePreviousResult) {
    float t = 1.25f;
    EXPECT_FALSE(ug34_plate_thickness(8.0f, 2.5f, 0.3f, 150.0f, 0.0f, 1.0f, 1.0f, 100.0f, t));
    EXPECT_EQ(t, 1.25f);
}

// The segment check of the tubesheet section on the Master Array cells.
class UntubedSegmentCheck : public testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        for (float* cell : cells_) saved_.push_back(*cell);
        ZDIMI(186) = 8.0f;  // segment height h
        ZDIMH(1) = 40.0f;   // shell inside diameter, R = 20
        ZTYP(39) = 0.0f;
        ZDIMB(39) = 0.0f;
        ZOD(38) = 1.0f;
        X(101) = X(202) = X(296) = X(332) = X(96) = X(244) = X(144) = 0.0f;
        ZMAT(11) = ZMAT(12) = 0.0f;
        A(21, 15) = A(21, 16) = 0.0f;
        RC(1) = 0.0625f;
        RC(76) = 150.0f;
        RC(77) = 100.0f;
        auto& fl = engine().ts_flange_loads.word;
        fl(3) = 42.0f;      // front bolt circle C1
        fl(5) = 300000.0f;  // front operating bolt load W1
        fl(9) = 2.5f;       // front gasket moment arm hG1
        fl(11) = 17500.0f;  // front allowable S1
    }
    void TearDown() override {
        for (std::size_t i = 0; i < cells_.size(); ++i) *cells_[i] = saved_[i];
        reset_run_state(engine());
    }
    float word(long long n) { return plate.word(n); }
    TS_SEGMENT_PLATE plate;

  private:
    std::vector<float*> cells_{&ZDIMI(186), &ZDIMH(1), &ZTYP(39), &ZDIMB(39), &ZOD(38),
                               &X(101),     &X(202),   &X(296),   &X(332),    &X(96),
                               &X(244),     &X(144),   &ZMAT(11), &ZMAT(12),  &A(21, 15),
                               &A(21, 16),  &RC(1),    &RC(76),   &RC(77)};
    std::vector<float> saved_;
};

// h = 8, R = 20: c = 2 sqrt((40 - 8) 8) = 32, a = 32, b = 8,
// Z = 3.4 - 2.4 x 8/32 = 2.8 -> 2.5; half-shell Z = 3.4 - 2.4 x 20/40 = 2.2.
// Front bolted (C = 0.3, P = max(150, 100) = 150, S = 17 500, W = 300 000,
// hG = 2.5, L = 3.1415925 x 42 = 131.9469):
//   t = 8 sqrt(2.5 x 0.3 x 150/17500 + 6 x 300000 x 2.5/(64 x 17500 x 131.9469))
//     = 8 sqrt(0.00642857 + 0.0304506) = 1.536315 in
//   half shell: 20 sqrt(2.2 x 0.3 x 150/17500 + 4.5e6/(400 x 17500 x 131.9469))
//     = 20 sqrt(0.00565714 + 0.00487210) = 2.052241 in
// The rear has no allowable: its words stay 0.
TEST_F(UntubedSegmentCheck, FrontBoltedSegmentByHand) {
    B_UNTUBED_SEGMENT(plate);
    test::expect_hand_value(word(3), 32.0);
    EXPECT_EQ(word(9), 32.0f);
    EXPECT_EQ(word(10), 8.0f);
    test::expect_hand_value(word(12), 2.5);
    test::expect_hand_value(word(17), 2.2);
    EXPECT_EQ(word(13), 0.3f);
    EXPECT_EQ(word(8), 150.0f);
    test::expect_hand_value(word(20), 1.536315);
    test::expect_hand_value(word(32), 2.052241);
    EXPECT_EQ(word(21), 0.0f);
    EXPECT_EQ(word(33), 0.0f);
}

// UG-34(c)(2): the bolted segment under both conditions, with the front
// joint of bem-fixed-us: shell inside diameter 24 in (R = 12), segment
// height h = 8.4393 in: chord 2 sqrt((24 - 8.4393) 8.4393) = 22.91911 in,
// d = 8.4393, Z = 3.4 - 2.4 d/D = 2.5163 -> 2.5; C = 0.3; bolt circle
// 27.5 in, L = 3.1415925 x 27.5 = 86.39379 in; hG = 0.875 in; operating
// bolt load Wm1 = 100 578 lbf, gasket-seating W = (Am + Ab) Sa / 2 =
// 260 692 lbf; P = 150 psi.
//   operating, S = 20 000: t = 8.4393 sqrt(2.5 x 0.3 x 150 / 20000
//     + 6 x 100578 x 0.875 / (8.4393^2 x 20000 x 86.39379))
//     = 8.4393 sqrt(0.005625 + 0.0042907) = 0.840369 in;
//   gasket seating, P = 0, S = 20 000 at room temperature:
//     t = 8.4393 sqrt(6 x 260692 x 0.875 / (8.4393^2 x 20000 x 86.39379))
//       = sqrt(1368633 / 1727876) = 0.889994 in: seating governs;
//   half-shell plate (R = 12, Z = 2.2): operating 12 sqrt(2.2 x 0.3 x 150
//     / 20000 + 528034.5 / (144 x 1727876)) = 1.009157, seating 0.889994
//     (d cancels with P = 0): operating governs.
// With S = 15 000 psi at the design temperature and 20 000 at room
// temperature the operating thickness grows to 8.4393 sqrt(0.0075 +
// 0.00572093) = 0.970375 in and governs; the seating one stays 0.889994.
// The seating load given as 100 000 lbf (input item 244): seating t =
// sqrt(6 x 100000 x 0.875 / 1727876) = 0.551218 in; operating governs.
TEST_F(UntubedSegmentCheck, BoltedSegmentUnderOperatingAndSeatingConditions) {
    struct Case {
        const char* what;
        float s_design, s_room, given_seating_load;
        double operating, seating, governing, half;
        bool seating_governs;
    };
    const Case cases[] = {
        {"bem-fixed-us front", 20000.0f, 20000.0f, 0.0f, 0.840369, 0.889994, 0.889994, 1.009157,
         true},
        {"colder seating allowable", 15000.0f, 20000.0f, 0.0f, 0.970375, 0.889994, 0.970375,
         1.165274, false},
        {"seating load given", 20000.0f, 20000.0f, 100000.0f, 0.840369, 0.551218, 0.840369,
         1.009157, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plate = TS_SEGMENT_PLATE{};
        ZDIMI(186) = 8.4393f;
        ZDIMH(1) = 24.0f;
        X(244) = c.given_seating_load;
        auto& fl = engine().ts_flange_loads.word;
        fl(3) = 27.5f;
        fl(5) = 100578.0f;
        fl(7) = 260692.0f;
        fl(9) = 0.875f;
        fl(11) = c.s_design;
        fl(13) = c.s_room;
        B_UNTUBED_SEGMENT(plate);
        const SegmentConditions& front = plate.condition[0];
        test::expect_hand_value(word(10), 8.4393);
        test::expect_hand_value(front.t_operating, c.operating);
        test::expect_hand_value(front.t_seating, c.seating);
        test::expect_hand_value(word(20), c.governing);
        test::expect_hand_value(word(32), c.half);
        EXPECT_EQ(front.seating_governs(), c.seating_governs);
        EXPECT_EQ(front.s_seating, c.s_room);
        EXPECT_EQ(word(24), 100578.0f);  // the operating load on its own word
        EXPECT_EQ(front.w_seating, c.given_seating_load > 0 ? c.given_seating_load : 260692.0f);
    }
}

// Without the tubesheet rules' room-temperature allowable (a tubesheet
// that is no flange), gasket seating takes the material's allowable at
// room temperature (input item 144 when given, 18 000 psi here), and with
// no material the operating allowable.
TEST_F(UntubedSegmentCheck, SeatingAllowableFallsBackToTheMaterialAtRoomTemperature) {
    EXPECT_EQ(segment_seating_allowable(21000.0f, 0.0f, 17500.0f), 21000.0f);
    X(144) = 18000.0f;
    EXPECT_EQ(segment_seating_allowable(0.0f, 1109.0f, 17500.0f), 18000.0f);
    X(144) = 0.0f;
    EXPECT_EQ(segment_seating_allowable(0.0f, 0.0f, 17500.0f), 17500.0f);
}

// A baffle of type 5 with a 25 % cut, tubes of 1 in OD in a 40 in shell:
// h' = 0.5 + 0.25 x 40 = 10.5 in (a multiple of the 1/16 in step); h = 12
// is replaced because 1.1 x 10.5 = 11.55 < 12, h = 11 is not.
TEST_F(UntubedSegmentCheck, BaffleCutLimitsTheSegmentHeight) {
    ZTYP(39) = 5.0f;
    ZDIMB(39) = 25.0f;
    ZDIMI(186) = 12.0f;
    B_UNTUBED_SEGMENT(plate);
    EXPECT_FLOAT_EQ(word(1), 10.5f);
    ZDIMI(186) = 11.0f;
    B_UNTUBED_SEGMENT(plate);
    EXPECT_FLOAT_EQ(word(1), 11.0f);
}

}  // namespace
}  // namespace hx
