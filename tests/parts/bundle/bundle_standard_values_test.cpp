// TEMA bundle standard values (B_STEMA), the U-bend schedule and the U-bend
// thinning rule, against hand calculations from the TEMA tables.
#include <gtest/gtest.h>

#include <vector>

#include "data/access.h"
#include "parts/bundle/bundle_driver.h"
#include "parts/bundle/tema_standard_values.h"
#include "parts/bundle/ubend_schedule.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class StandardValues : public test::ShellTest {
  protected:
    // A shell of inside diameter ds (wall 0.375 in) with a channel of the
    // same inside diameter.
    StemaArgs shell(float ds, float class_code, float rear_type, float spacing) {
        StemaArgs a;
        a.shell_wall = 0.375f;
        a.shell_od = ds + 0.75f;
        a.channel_wall = 0.375f;
        a.channel_od = ds + 0.75f;
        a.class_code = class_code;
        a.rear_type = rear_type;
        a.baffle_spacing = spacing;
        return a;
    }
};

// The BEM job's 24 in shell, class R, baffle spacing 20 in:
//   RCB-4.3 clearance (Dn 24, 17.5 < Dn <= 39.5): 3/16 in;
//   RCB-4.71 tie rods (15.5 < Dn <= 27.5): six of 3/8 in;
//   thickness: size band 2 (14.5 < Dn <= 28.5), span band
//     int(20/6 - 0.001) = 3: 3/8 in;
//   OTL: shell-side limit A = 24 - 0.25 - 0.1875 = 23.5625 in; head-side
//     limit B = Dh - c_h = 24 - 0.5 (class R) = 23.5 in; A > B: OTL = 23.5.
TEST_F(StandardValues, BemShellClassR) {
    StemaArgs a = shell(24, 3, 50, 20);
    a.rear_type = 30;
    B_STEMA(a);
    EXPECT_FLOAT_EQ(a.baffle_clearance, 0.1875f);
    EXPECT_FLOAT_EQ(a.tie_rod_diameter, 0.375f);
    EXPECT_FLOAT_EQ(a.tie_rod_count, 6.0f);
    EXPECT_FLOAT_EQ(a.min_baffle_thickness, 0.375f);
    EXPECT_FLOAT_EQ(a.limit_a, 23.5625f);
    EXPECT_FLOAT_EQ(a.limit_b, 23.5f);
    EXPECT_FLOAT_EQ(a.otl, 23.5f);
}

TEST_F(StandardValues, ClearanceAndThicknessBands) {
    struct Case {
        float ds, class_code, spacing, clearance, thickness;
    };
    const Case cases[] = {
        {17.5f, 1, 18, 0.125f, 0.25f},   // Dn 17.5: 1/8; C/B h = int(3.99) = 3, s = 2
        {17.6f, 1, 18, 0.1875f, 0.25f},  // above 17.5: 3/16
        {20, 1, 18, 0.1875f, 0.25f},     // class C 20 in, 18 in span: h 3, s 2
        {20, 3, 18, 0.1875f, 0.25f},     // class R: r = int(2.999) = 2, s 2
        {40, 3, 70, 0.25f, 0.625f},      // class R, r 5 (limited), s 4
    };
    for (const Case& c : cases) {
        StemaArgs a = shell(c.ds, c.class_code, 30, c.spacing);
        B_STEMA(a);
        EXPECT_FLOAT_EQ(a.baffle_clearance, c.clearance) << c.ds;
        EXPECT_FLOAT_EQ(a.min_baffle_thickness, c.thickness) << c.ds << " " << c.class_code;
    }
}

// A U-tube rear head with a channel larger than the shell-side limit plus
// the head clearance: the OTL is Ds - 0.25 - Cb; without a channel too.
TEST_F(StandardValues, UTubeAndNoChannelTakeTheShellSideLimit) {
    StemaArgs a = shell(24, 3, 70, 20);
    a.channel_od = 26.75f;  // Dh 26 in
    B_STEMA(a);
    EXPECT_FLOAT_EQ(a.otl, 23.5625f);
    StemaArgs b = shell(24, 1, 70, 20);
    b.channel_od = 0;
    b.channel_wall = 0;
    B_STEMA(b);
    EXPECT_FLOAT_EQ(b.otl, 23.5625f);
    // Given tie rods stay.
    StemaArgs c = shell(24, 1, 70, 20);
    c.tie_rod_count = 8;
    c.tie_rod_diameter = 0.5f;
    B_STEMA(c);
    EXPECT_EQ(c.tie_rod_count, 8.0f);
    EXPECT_EQ(c.tie_rod_diameter, 0.5f);
}

// TEMA RCB-2.31, U-bend thinning: tb = c + t (1 + do / (4 R)). A 3/4 in
// tube needing 0.049 in straight, bent to R = 1.125 in (1.5 do), with no
// allowance: 0.049 (1 + 0.75 / 4.5) = 0.049 x 1.1666667 = 0.0571667 in;
// with 0.0625 in allowance 0.1196667 in.
TEST(UBendThinning, TemaRule) {
    EXPECT_NEAR(ubend_required_wall(0.049f, 0.75f, 1.125f, 0), 0.0571667f, 1e-7);
    EXPECT_NEAR(ubend_required_wall(0.049f, 0.75f, 1.125f, 0.0625f), 0.1196667f, 1e-7);
}

// Two passes, five rows at y = -2..2 in with 3, 4, 5, 4, 3 tubes: the
// upper half (rows 3 to 5) bends about the centre line: diameters 0, 2, 4
// in, counts 5, 4, 3; with Ls = 100 in the R = 2 in U-tube is 200 + 2 pi.
TEST(UBendSchedule, TwoPassRows) {
    const std::vector<float> x0{0, 0.5f, 0, 0.5f, 0}, y{-2, -1, 0, 1, 2};
    const std::vector<int32_t> half{2, 2, 3, 2, 2}, tubes{3, 4, 5, 4, 3};
    const auto s = ubend_schedule(x0, y, half, tubes, 0, 1, 2, 3, 100);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].diameter, 0.0f);
    EXPECT_EQ(s[1].diameter, 2.0f);
    EXPECT_EQ(s[2].diameter, 4.0f);
    EXPECT_EQ(s[0].count, 5);
    EXPECT_EQ(s[2].count, 3);
    EXPECT_EQ(s[2].number, 3);
    EXPECT_NEAR(s[2].tube_length, 200 + 2 * 3.1415925f, 1e-4);
    EXPECT_TRUE(ubend_schedule(x0, y, half, tubes, 0, 1, 2, 0, 100).empty());
}

// Four passes, every row with X0 at the lane (X0 <= e = 0.5): one radius a
// step, f = 0.5 + (j - 1) x 1, counting the rows with at least j tubes in
// their right half (2, 3, 1 tubes: steps 1, 2, 3 count 3, 2, 1).
TEST(UBendSchedule, FourPassRowsAboutTheLane) {
    const std::vector<float> x0{0.5f, 0.5f, 0.5f}, y{-1, 0, 1};
    const std::vector<int32_t> half{2, 3, 1}, tubes{4, 6, 2};
    const auto s = ubend_schedule(x0, y, half, tubes, 0.5f, 1, 4, 3, 100);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].diameter, 1.0f);
    EXPECT_EQ(s[1].diameter, 3.0f);
    EXPECT_EQ(s[2].diameter, 5.0f);
    EXPECT_EQ(s[0].count, 3);
    EXPECT_EQ(s[1].count, 2);
    EXPECT_EQ(s[2].count, 1);
}

}  // namespace
}  // namespace hx
