// The ring-gasket and wrench-clearance helpers of the bolting layout, by
// hand from their tables (US units, thickness step 1/16 in, diameter step
// 1/8 in, wrench allowance cell 20 = 1/4 in).
#include "parts/flanges/flange_sizing_helpers.h"

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

using FlangeSizingHelpers = FlangeCalcTest;

// Wrench clearance by bolt diameter, at and just below each step.
TEST_F(FlangeSizingHelpers, WrenchClearanceSteps) {
    struct Case {
        float d, clearance;
    } cases[] = {{0.5f, 1.5f},      {1.124f, 1.5f}, {1.125f, 2.0f}, {1.499f, 2.0f}, {1.5f, 2.5f},
                 {1.875f, 3.0625f}, {2.5f, 3.5f},   {2.999f, 3.5f}, {3.0f, 4.75f},  {6.0f, 4.75f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(B_BOLT_CLEARANCE(c.d), c.clearance) << c.d;
    RC(100) = 25.4f;  // metric: 1 1/8 in is 28.575 mm
    EXPECT_FLOAT_EQ(B_BOLT_CLEARANCE(28.575f), 50.8f);
    EXPECT_FLOAT_EQ(B_BOLT_CLEARANCE(28.5f), 38.1f);
}

// Inner ring: D = 30 in (> 10) gives 0.375 in, the sealing element starts at
// 30.75 in; D = 60 (> 50) 0.5 in; D = 10 exactly 0.25 in. A typed width
// (item 1615) wins under the ASME selector.
TEST_F(FlangeSizingHelpers, InnerRingWidthByDiameter) {
    InnerRing r = B_GASKET_WIDTH_DEFAULT(30, true);
    EXPECT_FLOAT_EQ(r.width, 0.375f);
    EXPECT_FLOAT_EQ(r.inside_diameter, 30.75f);
    EXPECT_FLOAT_EQ(r.mating_width, 0.375f);
    EXPECT_FLOAT_EQ(r.mating_diameter, 30.75f);
    EXPECT_FLOAT_EQ(B_GASKET_WIDTH_DEFAULT(60, false).width, 0.5f);
    r = B_GASKET_WIDTH_DEFAULT(10, false);
    EXPECT_FLOAT_EQ(r.width, 0.25f);
    EXPECT_EQ(r.mating_width, 0.0f);
    X(1615) = 0.3125f;
    EXPECT_FLOAT_EQ(B_GASKET_WIDTH_DEFAULT(60, false).inside_diameter, 60.625f);
}

// Outer ring of a retained-ring gasket (1389) of 24 in: w = 0.4375 in
// (24 is not above 24), ring OD 24.875; needed circle = 0.125 + 0.75 + 24 +
// 0.875 = 25.75 in; A = 25.75 + 2 (0.8125) = 27.375. The mating gasket (a
// plain 1300) adds nothing. With the flange's cylinder flag the wrench
// allowance 0.25 + 0.125 adds 0.375: C = 26.125, A = 27.75.
TEST_F(FlangeSizingHelpers, RetainedRingWidensTheBoltCircle) {
    RingGasket f{1389, 24}, m{1300, 30};
    float c = 25, a = 0;
    B_FLG_OD_FROM_BOLTS(0.75f, f, m, 0, c, 0.8125f, a, RC(1));
    EXPECT_FLOAT_EQ(f.ring_width, 0.4375f);
    EXPECT_FLOAT_EQ(f.ring_od, 24.875f);
    EXPECT_EQ(m.ring_width, 0.0f);
    EXPECT_FLOAT_EQ(c, 25.75f);
    EXPECT_FLOAT_EQ(a, 27.375f);
    ZNO(2) = 1;
    RC(20) = 0.25f;
    c = 25;
    B_FLG_OD_FROM_BOLTS(0.75f, f, m, 0, c, 0.8125f, a, RC(1));
    EXPECT_FLOAT_EQ(c, 26.125f);
    EXPECT_FLOAT_EQ(a, 27.75f);
    // Just above 24 in the ring is 0.5 in.
    RingGasket wide{1383, 24.01f};
    c = 0;
    B_FLG_OD_FROM_BOLTS(0.75f, wide, m, 0, c, 0, a, RC(1));
    EXPECT_FLOAT_EQ(wide.ring_width, 0.5f);
}

// A given bolt circle stays even when the ring does not fit; the outside
// diameter follows from it: C = 25, A = 25 + 1.625 = 26.625.
TEST_F(FlangeSizingHelpers, GivenBoltCircleStays) {
    RingGasket f{1389, 24}, m{0, 0};
    float c = 25, a = 0;
    B_FLG_OD_FROM_BOLTS(0.75f, f, m, 25, c, 0.8125f, a, RC(1));
    EXPECT_FLOAT_EQ(c, 25.0f);
    EXPECT_FLOAT_EQ(a, 26.625f);
}

TEST_F(FlangeSizingHelpers, GasketSets) {
    EXPECT_TRUE(retained_ring_gasket(1383));
    EXPECT_TRUE(retained_ring_gasket(1391));
    EXPECT_FALSE(retained_ring_gasket(1665));
    EXPECT_TRUE(inner_ring_gasket(1389));
    EXPECT_TRUE(inner_ring_gasket(1667));
    EXPECT_FALSE(inner_ring_gasket(1383));
    EXPECT_FALSE(inner_ring_gasket(0));
}

}  // namespace
}  // namespace hx::test
