// B_UHX_FIXED's run on a small model whose moduli and allowables are typed
// as input items (US units): the design loop ends on a thickness, rounded up
// to the thickness step, that meets every UHX-13 check of every computed
// case in both conditions; one step less fails a check; a maximum-
// allowable-pressure call leaves the design call's arrays alone.
#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/uhx_fixed.h"

namespace hx {
namespace {

class UhxFixedDesign : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        for (int item : {1298, 1650, 1494, 1289, 1294, 1601}) X(item) = 27.9f;  // x 1e6 psi
        engine().calc_args.word(122) = 20000;                                   // tubesheet S
        X(1140) = X(145) = 15000;
        X(1287) = X(1292) = X(1599) = 20000;
        X(1297) = X(1288) = X(1293) = X(1493) = 30000;
        RC(1) = 0.0625f;
        RC(70) = 150;
        RC(71) = 300;
        ZDIMI(38) = 30;                                                  // Do
        engine().calc_args.word(56) = engine().calc_args.word(86) = 36;  // A
        ZDIMD(124) = 200;  // shell-side operating temperature
        ZDIMD(125) = 220;  // tube-side operating temperature
        ZNO(39) = 7;       // baffles, 24 in apart: tube buckling length 24 in
        ZDIME(39) = 24;
    }
    static UhxFixedArgs args(float component = 11) {
        UhxFixedArgs a;
        a.shell_id = a.channel_id = 31;
        a.shell_t = a.channel_t = 0.5f;
        a.tube_pattern = 1;
        a.tube_od = 0.75f;
        a.tube_wall = 0.065f;
        a.tube_pitch = 1.0f;
        a.tube_count = 500;
        a.configuration = 1;
        a.tubesheet_temp = a.shell_temp = a.tube_side_temp = 300;
        a.tube_passes = 1;
        a.otl_diameter = 30;
        a.tube_length = 200;
        a.shell_alpha = a.tube_alpha = 6.5f;
        a.component = component;
        return a;
    }
    // Whether some computed case of the side and pass fails a stored check.
    static bool any_stored_failure(int side, int pass) {
        using U = UHX_FIXED_RESULTS;
        const U& u = engine().uhx_fixed_results;
        for (int c = 1; c <= 13; ++c) {
            if (!u.computed[side - 1][pass - 1][c - 1]) continue;
            const auto over = [&](U::Array v, U::Array lim) {
                return std::abs(u.at(v, side, c, pass)) > u.at(lim, side, c, pass);
            };
            if (over(U::Sigma, U::SigmaAllowable) || over(U::Tau, U::TauAllowable) ||
                over(U::SigmaT, U::TubeAllowable) || over(U::SigmaS, U::ShellAllowable) ||
                over(U::SigmaC, U::ChannelAllowable))
                return true;
        }
        return false;
    }
    // Whether some case of the side carries the thickness-insufficient mark.
    static bool any_insufficient(int side) {
        const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
        for (int pass = 1; pass <= 2; ++pass)
            for (int c = 1; c <= 13; ++c)
                if (u.at(UHX_FIXED_RESULTS::Insufficient, side, c, pass) != 0) return true;
        return false;
    }
};

TEST_F(UhxFixedDesign, DesignedThicknessMeetsEveryCheck) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    ASSERT_TRUE(u.ran[0]);
    EXPECT_FALSE(u.ran[1]);
    EXPECT_GE(a.thickness_used, 0.5f);
    const float steps = a.thickness_used / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    // All thirteen cases computed in both conditions, none failing.
    for (int pass = 1; pass <= 2; ++pass)
        for (int c = 1; c <= 13; ++c) EXPECT_TRUE(u.computed[0][pass - 1][c - 1]);
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
    EXPECT_GE(u.governing_case[0], 1);
    EXPECT_LE(u.governing_case[0], 13);
    EXPECT_FALSE(has_message(786));
    EXPECT_FALSE(has_message(247));
    EXPECT_FALSE(has_message(151));
    EXPECT_FALSE(any_insufficient(1));
}

// One step less than the designed thickness, given: only checked, and some
// check fails (message 151 and the thickness-insufficient mark). (The
// message check reads the results file once, at the end: reading closes it.)
TEST_F(UhxFixedDesign, OneStepLessGivenFailsACheck) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const float designed = a.thickness_used;
    EXPECT_FALSE(any_insufficient(1));
    UhxFixedArgs b = args();
    b.given_thickness = designed - 0.0625f;
    B_UHX_FIXED(b);
    EXPECT_FLOAT_EQ(b.thickness_used, designed - 0.0625f);
    EXPECT_TRUE(any_insufficient(1));
    EXPECT_TRUE(has_message(151));
}

TEST_F(UhxFixedDesign, MawpCallLeavesTheDesignArrays) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS before = engine().uhx_fixed_results;
    UhxFixedArgs m = args();
    m.mawp_flag = 1;
    B_UHX_FIXED(m);
    const UHX_FIXED_RESULTS& after = engine().uhx_fixed_results;
    for (long long n = 1; n <= UHX_FIXED_RESULTS::kArrays * UHX_FIXED_RESULTS::kCaseTable; ++n)
        ASSERT_EQ(after.table(n), before.table(n)) << n;
    EXPECT_EQ(after.governing_case, before.governing_case);
}

// The rear tubesheet writes its own side of the arrays.
TEST_F(UhxFixedDesign, RearTubesheetHasItsOwnSide) {
    UhxFixedArgs a = args(12);
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    EXPECT_TRUE(u.ran[1]);
    EXPECT_FALSE(u.ran[0]);
    EXPECT_TRUE(u.computed[1][0][2]);
    EXPECT_FALSE(u.computed[0][0][2]);
    EXPECT_GE(u.thickness[1], 0.5f);
    // Its own allowable (typed S = 20000 psi; no material: the same at room
    // temperature), none written for the front.
    EXPECT_FLOAT_EQ(u.s_design_temp[1], 20000.0f);
    EXPECT_FLOAT_EQ(u.s_room_temp[1], 20000.0f);
    EXPECT_EQ(u.s_design_temp[0], 0.0f);
}

}  // namespace
}  // namespace hx
