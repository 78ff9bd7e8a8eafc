// B_UTSHT's design loop on a small model whose moduli and allowables are
// typed as input items (US units): the loop ends on a thickness that meets
// the UHX-12 bending limit 2 S in every case and condition, rounded up to
// the thickness step, whether the tubesheet is raised to the governing
// thickness (method 0) or by steps (method 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/utube_tubesheet.h"

namespace hx {
namespace {

class UtubeDesign : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        for (int item : {1298, 1650, 1494, 1289, 1294}) X(item) = 27.9f;  // x 1e6 psi
        X(144) = 20000;                                                   // tubesheet S
        X(1140) = X(145) = 15000;
        X(1287) = X(1292) = 20000;
        ZDIMI(38) = 30;  // Do
        ZOD(11) = 36;    // A
        ZDIMJ(38) = 1.5f;
    }
    UtubeArgs args() const {
        UtubeArgs a;
        a.shell_diameter = a.channel_diameter = 31;
        a.shell_thickness = a.channel_thickness = 0.5f;
        a.pattern = 1;
        a.tube_od = 0.75f;
        a.tube_wall = 0.065f;
        a.pitch = 1.0f;
        a.tube_pressure = 300;
        a.shell_pressure = 150;
        a.passes = 2;
        a.config = 0;
        return a;
    }
    // Largest bending stress over the cases and conditions of the last pass.
    static float largest_sigma() {
        float s = 0;
        for (int j = 1; j <= 2; ++j)
            for (int c = 1; c <= 4; ++c)
                s = std::max(s, engine().utube_ts_results.word(ut::per_case(ut::Sigma, c, j)));
        return s;
    }
};

TEST_F(UtubeDesign, GoverningThicknessMeetsTheBendingLimit) {
    UtubeArgs a = args();
    B_UTSHT(a);
    EXPECT_GT(a.required_thickness, 1.0f);
    // A multiple of the 1/16 in step.
    const float steps = a.required_thickness / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_LE(largest_sigma(), 40000.0f + 0.01f);
    EXPECT_FALSE(has_message(247));
    EXPECT_TRUE(engine().tsheet_results.utube_ran);
    // MAWP at the design thickness is at least the governing pressure.
    EXPECT_GE(engine().tsheet_results.word(181), 300.0f * 0.999f);
}

TEST_F(UtubeDesign, SteppingAgreesWithTheGoverningThickness) {
    UtubeArgs a = args();
    B_UTSHT(a);
    const float by_governing = a.required_thickness;
    X(147) = 1;
    UtubeArgs b = args();
    B_UTSHT(b);
    EXPECT_NEAR(b.required_thickness, by_governing, 0.0625f + 1e-4f);
    EXPECT_LE(largest_sigma(), 40000.0f + 0.01f);
}

// A given thickness is checked, not changed: a thin plate keeps its
// thickness and is reported overstressed (message 151).
TEST_F(UtubeDesign, GivenThicknessIsRated) {
    ZDIMH(15) = 1.0f;
    UtubeArgs a = args();
    a.given_thickness = 1.0f;
    B_UTSHT(a);
    EXPECT_FLOAT_EQ(a.required_thickness, 1.0f);
    EXPECT_GT(largest_sigma(), 40000.0f);
    EXPECT_TRUE(has_message(151));
}

// UHX-12.5.8: the MAWP of a grooved tubesheet uses the bending thickness
// h - hg'. With no corrosion both conditions are alike, so MAWP =
// P x 2 S / sigma_max, sigma_max = 6 M / (mu* (h - hg')^2) being the largest
// case stress of the rating (P = 300 psi, 2 S = 40000 psi). Taking h in
// place of h - hg' would raise the MAWP by (2/1.8125)^2 = 1.2176.
TEST_F(UtubeDesign, MawpUsesTheThicknessLessTheGroove) {
    ZDIMH(15) = 2.0f;
    ZDIMC(11) = 0.1875f;  // tube-side pass-partition groove
    UtubeArgs a = args();
    a.given_thickness = 2.0f;
    B_UTSHT(a);
    const float sigma_max = largest_sigma();
    ASSERT_GT(sigma_max, 0.0f);
    EXPECT_NEAR(engine().tsheet_results.word(181), 300.0f * 40000.0f / sigma_max,
                1e-3f * engine().tsheet_results.word(181));
}

}  // namespace
}  // namespace hx
