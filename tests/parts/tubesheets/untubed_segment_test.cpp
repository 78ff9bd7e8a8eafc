// Untubed tubesheet segment as a UG-34 flat plate, against hand calculations.
#include "parts/tubesheets/untubed_segment.h"

#include <gtest/gtest.h>

#include <cmath>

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
    const float l1 = kSegmentPi * 42.0f;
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

}  // namespace
}  // namespace hx
