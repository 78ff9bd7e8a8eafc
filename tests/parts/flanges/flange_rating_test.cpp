// B_FLGRT on given layouts, each finding worked by hand from the inch bolt
// table: 7/8 in bolts (row 4) E = 0.9375, R = 1.25, minimum spacing 2.0625
// in; 3/4 in bolts (row 3) E = 0.8125, R = 1.125, spacing 1.75 in.
#include "parts/flanges/flange_rating.h"

#include "data/access.h"
#include "material/bolt_series.h"
#include "material/material_fake.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

class FlangeRating : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        B_SET_BOLT_TABLE(engine().bolt_table, 0, 0, 0);
    }
};

// A weld-neck flange (type 41, family 3) without a mating flange: A = 32,
// C = 29.5, 24 bolts of 7/8 in, neck 25 in, hub base 26 in, gasket 27 x 0.5
// on a 24 in bore.
FlgrtArgs weld_neck() {
    FlgrtArgs r;
    r.type = 41;
    r.family = 3;
    r.a = 32;
    r.c = 29.5f;
    r.n = 24;
    r.d = 0.875f;
    r.dn = 25;
    r.dh = 26;
    r.g = 27;
    r.width = 0.5f;
    r.bore = 24;
    return r;
}

// pitch 3.1416 (29.5)/24 = 3.862 > 2.0625; Cr = 26 + 2 (0.9375) - 0.001 =
// 27.874 <= 29.5; Ar = 29.5 + 1.875 - 0.001 = 31.374 <= 32; G = 27 below
// C - 0.5 = 29 and C - d - 0.125 = 28.5; G - 2N = 26 above B = 24.
TEST_F(FlangeRating, LayoutThatFitsGivesNoMessage) {
    FlgrtArgs r = weld_neck();
    B_FLGRT(r);
    EXPECT_EQ(r.size, 4);
    EXPECT_FLOAT_EQ(r.bmin, 2.0625f);
    EXPECT_FLOAT_EQ(r.dh_max, 26.0f);
    EXPECT_TRUE(messages().empty());
}

// C = 27.5, A = 29, 44 bolts, gasket 27.2 x 0.5 on a 26.5 in bore:
//  215 (26.5, 27.2 - 1 = 26.2);  221 (C - 0.5 = 27.0, 27.2);
//  211 (pitch 3.1416 (27.5)/44 = 1.96350, 2.0625);
//  232 (27.5, Cr 27.874); 259 (no mating flange: Df = Dh = 26 >= Df' = 0);
//  258 (C2 = 2 (0.9375) + 26 - 0.001 = 27.874, 27.5);
//  220 (Ar = 27.5 + 1.875 - 0.001 = 29.374, 29).
TEST_F(FlangeRating, ShortfallsOfAGivenLayout) {
    FlgrtArgs r = weld_neck();
    r.c = 27.5f;
    r.a = 29;
    r.n = 44;
    r.g = 27.2f;
    r.bore = 26.5f;
    B_FLGRT(r);
    const std::vector<Message> m = messages();
    const std::vector<Message> expected = {{215, "Warning", 17, 26.5f, 26.2f},
                                           {221, "Warning", 17, 27.0f, 27.2f},
                                           {211, "Warning", 17, 1.96350f, 2.0625f},
                                           {232, "Warning", 17, 27.5f, 27.874f},
                                           {259, "Warning", 17, 0, 0},
                                           {258, "Warning", 17, 27.874f, 27.5f},
                                           {220, "Warning", 17, 29.374f, 29.0f}};
    ASSERT_EQ(m.size(), expected.size());
    for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i].number, expected[i].number);
        EXPECT_NEAR(m[i].value1, expected[i].value1, 1e-3f) << m[i];
        EXPECT_NEAR(m[i].value2, expected[i].value2, 1e-3f) << m[i];
    }
    EXPECT_FLOAT_EQ(r.df, 26.0f);  // the hub base became the fillet diameter
}

// Bolting option 4 relieves the hub and edge checks by 1/4 in: 258 with
// 27.874 - 0.25 = 27.624 > 27.5 and 220 with 29.374 - 0.25 = 29.124 > 29;
// the interference is 289 instead of 259. Options above 4 give neither.
TEST_F(FlangeRating, BoltingOptionFourRelievesByAQuarterInch) {
    FlgrtArgs r = weld_neck();
    r.c = 27.5f;
    r.a = 29;
    r.option = 4;
    B_FLGRT(r);
    EXPECT_TRUE(emitted(17, 289));
    EXPECT_FALSE(emitted(17, 259));
    FlgrtArgs r5 = weld_neck();
    r5.c = 27.5f;
    r5.a = 29;
    r5.option = 5;
    RC(10) = 18;
    B_FLGRT(r5);
    EXPECT_FALSE(emitted(18, 258));
    EXPECT_FALSE(emitted(18, 220));
    EXPECT_TRUE(emitted(18, 232));  // the circle is still short
    // The results file, read last (reading closes it): option 4's values.
    EXPECT_NEAR(message(258).value1, 27.624f, 1e-3f);
    EXPECT_NEAR(message(220).value1, 29.124f, 1e-3f);
}

// Lap-joint flange (type 30) of 3/4 in bolts: s = 0.5, w0 = 0.25, Dn = 20:
// ring r = 2 (0.5 + 0.25) + 20 = 21.5, lap circle c = 0.5 + 0.75 + 21.5 =
// 22.75. On C = 23.5 the ring fits: Dh = 22.75 - 2 (0.8125) = 21.125, w0
// and w stay 0.25. On C = 22.5 it does not: 256 (22.75, 22.5), Dh = Dn =
// 20, w0 = w = 0 and 546.
TEST_F(FlangeRating, LapRingOfALapJointFlange) {
    FlgrtArgs r;
    r.type = 30;
    r.family = 2;
    r.a = 25.5f;
    r.c = 23.5f;
    r.n = 20;
    r.d = 0.75f;
    r.dn = 20;
    r.w0 = 0.25f;
    r.lap_width = 0.5f;
    r.g = 22;
    r.width = 0.75f;
    B_FLGRT(r);
    EXPECT_FLOAT_EQ(r.dh, 21.125f);
    EXPECT_FLOAT_EQ(r.w0, 0.25f);
    EXPECT_FLOAT_EQ(r.w, 0.25f);
    EXPECT_FALSE(emitted(17, 256));
    EXPECT_FALSE(emitted(17, 546));
    r.c = 22.5f;
    r.dh = 0;
    B_FLGRT(r);
    EXPECT_FLOAT_EQ(r.dh, 20.0f);
    EXPECT_EQ(r.w0, 0.0f);
    EXPECT_EQ(r.w, 0.0f);
    EXPECT_EQ(message(256), (Message{256, "Warning", 17, 22.75f, 22.5f}));
    EXPECT_TRUE(has_message(546));
}

// A bolt larger than every size: Limit 210 (d, 0) and the index one past
// the table (30 of 29).
TEST_F(FlangeRating, BoltBeyondTheTable) {
    FlgrtArgs r = weld_neck();
    r.d = 7;
    r.a = 50;
    r.c = 45;
    B_FLGRT(r);
    EXPECT_EQ(r.size, 30);
    EXPECT_EQ(message(210), (Message{210, "Limit", 17, 7.0f, 0.0f}));
}

// Joint kind 4 needs the mating gasket: without it, error 284 for the
// mating component (21); any other kind takes the flange gasket.
TEST_F(FlangeRating, MatingGasketOfJointKindFour) {
    FlgrtArgs r = weld_neck();
    r.mating_type = 41;
    r.family_m = 3;
    r.dn_m = 25;
    r.dh_m = 26;
    r.mating_component = 21;
    r.joint_kind = 4;
    B_FLGRT(r);
    EXPECT_EQ(message(284), (Message{284, "Error", 21, 0, 0}));
    EXPECT_EQ(r.g_m, 0.0f);
    EXPECT_EQ(RC(10), 17.0f);
    FlgrtArgs k3 = weld_neck();
    k3.mating_type = 41;
    k3.family_m = 3;
    k3.joint_kind = 3;
    B_FLGRT(k3);
    EXPECT_FLOAT_EQ(k3.g_m, 27.0f);
    EXPECT_FLOAT_EQ(k3.width_m, 0.5f);
}

}  // namespace
}  // namespace hx::test
