#include "parts/flanges/flange_fabrication.h"

#include <algorithm>

#include "data/access.h"
#include "material/mat_prop.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

using FlangeFabrication = FlangeCalcTest;

// Pairs: 1563 is the right member of rows 6 (1216/1563) and 10: left 1216,
// right itself; 4733 is the left member of rows 20 and 21: right of the
// first, 1220. A material in no pair gives 0 and 0.
TEST_F(FlangeFabrication, MaterialPairs) {
    float l = -1, r = -1;
    B_MATL_PAIR_LOOKUP(1563, l, r);
    EXPECT_EQ(l, 1216.0f);
    EXPECT_EQ(r, 1563.0f);
    B_MATL_PAIR_LOOKUP(4733, l, r);
    EXPECT_EQ(l, 4733.0f);
    EXPECT_EQ(r, 1220.0f);
    B_MATL_PAIR_LOOKUP(1109, l, r);
    EXPECT_EQ(l, 0.0f);
    EXPECT_EQ(r, 0.0f);
}

// Weld type 9 (item 1107): groove input cleared, shell wall 0.5 in (array
// 19 of the shell 0.5, array 21 0), wall sum 0.25:
//  fillet = min(0.7 x 0.5, 1.4 x 0.25) = 0.35; required = max(0.5 - 0,
//  0.35/0.707 = 0.495) = 0.5 (a multiple of 1/16); cap = cell 19 = 3/16 is
//  not above it: weld 0.5; depth = tw + weld = 1.0.
TEST_F(FlangeFabrication, AttachmentWeldOfType9) {
    X(1107) = 9;
    A(19, 1) = 0.5f;
    AttachWeld w;
    w.leg = 0.3f;
    B_FLG_ATTACH_WELD(w, 0.4f, 0.25f);
    EXPECT_EQ(w.leg, 0.0f);
    EXPECT_NEAR(w.fillet, 0.35f, 1e-6f);
    EXPECT_FLOAT_EQ(w.w, 0.5f);
    EXPECT_FLOAT_EQ(w.depth, 1.0f);
    EXPECT_FLOAT_EQ(ZDIMI(9), 0.5f);
    EXPECT_EQ(A(17, 114), 9.0f);
}

// No weld size given and a required size below cell 19: the weld is cell 19.
// Type 3 (no fillet), wall 0.1 from the argument, groove 0.05:
// required = 0.05 -> 1/16; cap 3/16 > 1/16: weld 3/16.
TEST_F(FlangeFabrication, SmallestWeldIsCell19) {
    X(1107) = 3;
    AttachWeld w;
    w.leg = 0.05f;
    B_FLG_ATTACH_WELD(w, 0.1f, 0);
    EXPECT_FLOAT_EQ(w.w, 0.1875f);
    EXPECT_FLOAT_EQ(w.depth, 0.15f);
}

// Drilling rate of group 1, D = 1 in, reference 1 in (D <= ref), speed1 =
// cell 561 = 100 <= 160 x 12 x 1: fit 3 (0.0172, 0.003):
//  feed = 0.0172 x 1/1 + 0.003 = 0.0202; rate = 100/(3.1416 x 1) x 0.0202 x 1
//       = 0.64299 in/min. Group 11 has no data: 0.
TEST_F(FlangeFabrication, DrillingRate) {
    RC(561) = 100;
    const DrillingRates d = B_MACHINING_TIME(1, 1, 1, 1);
    EXPECT_NEAR(d.feed1, 0.0202f, 1e-6f);
    EXPECT_NEAR(d.rate1, 0.64299f, 1e-4f);
    EXPECT_EQ(B_MACHINING_TIME(11, 1, 1, 1).rate1, 0.0f);
}

// Ring cut from plate (stock form 3 for the material's group): rough section
// between A + 0.75 L and B - 1.25 L over 0.5 L + h + t:
//  B = 20, g1 = 1, s = 0, h = 2, t = 2, A = 26; a = 0.25:
//  H = 0.5 + 2 + 2 = 4.5; A' = 26.75; B' = 20 - 0.75 - 0.5 = 18.75
//  R = (26.75 - 18.75) 4.5/2 = 18; W = rho pi R (A' + B')/2
//    = 1286.49 rho, with rho the density of material 1109 in its data.
TEST_F(FlangeFabrication, CostOfARingCutFromPlate) {
    float temp = 70;
    // the density and group of the material priced
    B_GET_MAT_PROP(1, 1109, temp, 0, 0);
    const float rho = engine().material.result(11);
    const int g = std::max(1, static_cast<int>(engine().material.result(5)));
    RC(320 + g) = 3;
    const FlangeCost c = B_FLG_COST(1109, 70, 0, 20, 1, 0, 2, 2, 26, 1, 16);
    ASSERT_GT(rho, 0.0f);
    EXPECT_NEAR(c.weight, 1286.49f * rho, 1e-3f * 1286.49f * rho);
    EXPECT_EQ(RC(540 + g), 2.0f);  // an unset price factor becomes 2
}

}  // namespace
}  // namespace hx::test

namespace hx::test {
namespace {

// A material group beyond the 20 groups of the run-control tables is an
// index out of range: error 3914 with the group and 20, priced as group 1.
TEST_F(FlangeFabrication, GroupBeyondTheTablesIsReported) {
    auto& mem = engine().flange_tables;
    mem.cost_material = 1109;  // priced before: group, density and price kept
    mem.cost_group = 25;
    mem.cost_density = 0.28f;
    mem.cost_price = 1;
    B_FLG_COST(1109, 70, 0, 20, 1, 0, 2, 2, 26, 1, 16);
    const std::vector<Message> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (Message{3914, "Error", 17, 25.0f, 20.0f}));
    EXPECT_EQ(RC(540 + 1), 2.0f);
}

}  // namespace
}  // namespace hx::test
