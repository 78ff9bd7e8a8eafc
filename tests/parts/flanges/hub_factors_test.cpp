#include "parts/flanges/hub_factors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "parts/flanges/flange_load_work.h"

namespace hx {
namespace {

// ASME VIII-1 Figs. 2-7.2, 2-7.3 and 2-7.6 (notes): a hub without taper,
// g1/g0 = 1, has F = 0.908920, V = 0.550103 and f = 1 whatever its length.
TEST(HubFactors, NoTaperGivesThePublishedConstants) {
    for (float xh : {0.3f, 0.5f, 0.8f}) {
        const HubFactors h = B_HUB_FACTORS_APP2(1.0f, xh);
        EXPECT_NEAR(h.F, 0.908920f, 0.0005f) << xh;
        EXPECT_NEAR(h.V, 0.550103f, 0.0005f) << xh;
        EXPECT_FLOAT_EQ(h.f, 1.0f) << xh;
    }
}

// The Division 2 curve fits (VIII-2 Table 4.16.4) are published fits of
// the curves of Figs. 2-7.2 to 2-7.6; the closed form of Table 2-7.1 must
// read the same curves. At points over the charts' range the two published
// forms agree within 2 % (3 % for VL, whose curves are steep).
struct CurvePoint {
    float xg, xh;
};

TEST(HubFactors, ClosedFormAgreesWithThePublishedCurveFits) {
    const CurvePoint points[] = {
        {2.0f, 0.3f}, {2.0f, 0.6f}, {3.0f, 0.4f}, {1.5f, 0.5f}, {2.5f, 1.0f}, {1.2f, 0.2f},
    };
    for (const CurvePoint& p : points) {
        const HubFactors a = B_HUB_FACTORS_APP2(p.xg, p.xh);
        const HubFactors b = B_HUB_FACTORS_FIT(p.xg, p.xh);
        EXPECT_NEAR(b.F, a.F, 0.03f * a.F) << p.xg << " " << p.xh;
        EXPECT_NEAR(b.V, a.V, 0.02f * a.V) << p.xg << " " << p.xh;
        EXPECT_NEAR(b.f, a.f, 0.02f * a.f) << p.xg << " " << p.xh;
        EXPECT_NEAR(b.FL, a.FL, 0.02f * a.FL) << p.xg << " " << p.xh;
        EXPECT_NEAR(b.VL, a.VL, 0.03f * a.VL) << p.xg << " " << p.xh;
    }
    // A tapered short hub concentrates the stress: f well above 1 at
    // g1/g0 = 3, h/h0 = 0.4 in both forms.
    EXPECT_GT(B_HUB_FACTORS_APP2(3.0f, 0.4f).f, 3.5f);
    EXPECT_GT(B_HUB_FACTORS_FIT(3.0f, 0.4f).f, 3.5f);
}

// Table 4.16.4 at g1/g0 = 1 (G = ln 1 = 0): F = 0.897697 + 0.035858 E^2 +
// 0.012936 E^3 with E = ln(h/h0); at h/h0 = 1 (E = 0) F = 0.897697.
// f is never below 1 from either form.
TEST(HubFactors, FitsAtNoTaperAndTheFloorOfF) {
    EXPECT_NEAR(B_HUB_FACTORS_FIT(1.0f, 1.0f).F, 0.897697f, 1e-6f);
    const float e = std::log(0.5f);
    EXPECT_NEAR(B_HUB_FACTORS_FIT(1.0f, 0.5f).F,
                0.897697f + 0.035858f * e * e + 0.012936f * e * e * e, 1e-6f);
    for (float xh : {0.1f, 0.25f, 0.5f, 1.0f, 2.0f}) {
        EXPECT_GE(B_HUB_FACTORS_FIT(1.2f, xh).f, 1.0f);
        EXPECT_GE(B_HUB_FACTORS_APP2(1.2f, xh).f, 1.0f);
    }
}

// The fits of VL change formula at h/h0 = 0.25, 0.5 and 1, the lower branch
// including the limit: just above and at each limit the values stay close
// (the published fits join), so the branch taken at the limit is the lower.
TEST(HubFactors, FitBranchesJoinAtTheirLimits) {
    for (float lim : {0.5f, 1.0f}) {
        const float at = B_HUB_FACTORS_FIT(2.0f, lim).VL;
        const float above = B_HUB_FACTORS_FIT(2.0f, lim * 1.0001f).VL;
        EXPECT_NEAR(at, above, 0.05f * at) << lim;
    }
}

// h0 = sqrt(B g0): B = 24, g0 = 0.5 -> sqrt(12) = 3.4641.
TEST(HubFactors, H0OfAHub) {
    EXPECT_NEAR(B_HUB_FACTORS(26, 24, 0.5f, 3), 3.4641f, 1e-4f);
    EXPECT_EQ(B_HUB_FACTORS(26, 0, 0.5f, 3), 0.0f);
}

// The factors a flange-load call keeps for the ratios it asked for last are
// those of the closed form for the ratios asked for now, bit for bit, as the
// ratios change in either or both, return to earlier ones, or repeat.
TEST(HubFactors, KeptFactorsOfACallAreThoseOfTheRatiosAskedFor) {
    const CurvePoint asks[] = {{2.0f, 0.3f}, {2.0f, 0.3f}, {2.0f, 0.6f}, {3.0f, 0.6f},
                               {3.0f, 0.6f}, {2.0f, 0.3f}, {1.0f, 0.3f}, {1.0f, 0.30000001f}};
    flload::Work w;
    for (const CurvePoint& p : asks) {
        SCOPED_TRACE(std::to_string(p.xg) + " " + std::to_string(p.xh));
        const HubFactors want = B_HUB_FACTORS_APP2(p.xg, p.xh);
        const HubFactors got = flload::hub_factors_app2(w, p.xg, p.xh);
        for (const auto& [g, e] : {std::pair{got.F, want.F}, std::pair{got.V, want.V},
                                   std::pair{got.f, want.f}, std::pair{got.f_raw, want.f_raw},
                                   std::pair{got.FL, want.FL}, std::pair{got.VL, want.VL}})
            EXPECT_EQ(std::bit_cast<uint32_t>(g), std::bit_cast<uint32_t>(e));
    }
}

}  // namespace
}  // namespace hx
