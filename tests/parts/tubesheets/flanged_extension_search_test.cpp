// The flanged-extension search of a removable tubesheet: trial ratio
// W = u/T from 0.25 by 0.001 until the rim and the tube field agree.
// Hand calculations in the comments.
#include "parts/tubesheets/flanged_extension_search.h"

#include <gtest/gtest.h>

#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// G = 24 in, F = 1, D = 30 in (h = 3 in), S = 17 500 psi, eta = 0.41952.
RimSearchInput face(float p, float m, bool channel) {
    RimSearchInput in;
    in.p = p;
    in.m = m;
    in.g = 24;
    in.f = 1;
    in.d_outside = 30;
    in.s = 17500;
    in.eta = 0.41952f;
    in.channel_face = channel;
    return in;
}

// One trial at W = 0.25 with P = 150 psi, M = 200 000 in-lb:
//   A = (0.069/0.41952) 150 x 24^3 x 3 x 0.25^3 = 15 986.8
//   d = (15 986.8 - 0.39 x 150 x 13 824 x 3 - 200 000 x 24)
//       / ((1.37/0.41952) x 3 x 0.015625 + 24) = -7 210 125 / 24.1531 = -298 518
//   X = (0.39 x 150 x 576 x 3 + 200 000 - 298 518) / (6 x 17 500) = 0.0244774
//   dp = 6.2 x 298 518 / 13 824 = 133.884, Pe = 283.884 psi
//   T = 24/3 sqrt(283.884 / (17 500 x 0.41952)) = 1.57313 in
//   u = 1.38 sqrt(0.0244774) = 0.215904, r = u/T = 0.137245.
TEST(FlangedExtensionSearch, OneTrialByHand) {
    const RimStep st = flanged_extension_step(face(150, 200000, true), 0.25f);
    expect_hand_value(st.d, -298518);
    EXPECT_NEAR(st.x, 0.0244774, 2e-6);  // a difference of two 3e5 terms
    expect_hand_value(st.dp, 133.884);
    expect_hand_value(st.pe, 283.884);
    expect_hand_value(st.t, 1.57313);
    EXPECT_NEAR(st.u, 0.215904, 1e-5);
    EXPECT_NEAR(st.r, 0.137245, 1e-5);
}

// The same face converges on trial 673 (W = 0.25 + 672 x 0.001 = 0.922):
//   A = 801 906, d = (801 906 - 2 426 112 - 4 800 000) / (3.26802 x 3 x
//   0.922^3 + 24) = -202 795; X = (101 088 + 200 000 - 202 795) / 105 000
//   = 0.936127; dp = 6.2 x 202 795 / 13 824 = 90.9525, Pe = 240.952;
//   T = 8 sqrt(240.952 / 7341.6) = 1.44931; u = 1.38 sqrt(0.936127)
//   = 1.33520; r = 0.921268, |0.922 - 0.921268| = 0.00073 <= 0.001.
//   Trial 672 (W = 0.921): r = 0.919925, |W - r| = 0.00107 > 0.001.
TEST(FlangedExtensionSearch, ConvergesWhereRatioMeetsTrial) {
    const RimSearchResult res = flanged_extension_search(face(150, 200000, true));
    EXPECT_EQ(res.outcome, RimOutcome::converged);
    EXPECT_EQ(res.steps, 673);
    expect_hand_value(res.pe, 240.952);
    expect_hand_value(res.dp, 90.9525);
    ASSERT_TRUE(res.t && res.u && res.d && res.r);
    expect_hand_value(*res.t, 1.44931);
    expect_hand_value(*res.u, 1.33520);
    EXPECT_NEAR(*res.d, -202795, 2);
    EXPECT_NEAR(*res.r, 0.921268, 2e-5);
}

// P = 0 and M = 0: the first trial has X = 0 and stops the search; no
// thicknesses on either face, only Pe = dp = 0.
TEST(FlangedExtensionSearch, NoLoadStopsAtFirstTrial) {
    for (const bool channel : {true, false}) {
        const RimSearchResult res = flanged_extension_search(face(0, 0, channel));
        EXPECT_EQ(res.outcome, RimOutcome::stopped);
        EXPECT_EQ(res.steps, 1);
        EXPECT_EQ(res.pe, 0.0f);
        EXPECT_FALSE(res.t || res.u || res.d || res.r);
    }
}

// Vacuum P = -50 psi, M = 1000 in-lb, shell face: at W = 0.25
//   A = -5328.95, d = (-5328.95 + 808 704 - 24 000) / 24.1531 = 32 268.1,
//   X = (-0.39 x 50 x 1728 + 1000 + 32 268.1) / 105 000 = -0.00407478 <= 0:
//   stopped with no earlier positive trial, so no T and u even on the shell
//   face; dp = -6.2 x 32 268.1 / 13 824 = -14.4721, Pe = -64.4721.
TEST(FlangedExtensionSearch, ShellFaceStoppedOnFirstTrialHandsBackNothing) {
    const RimSearchResult res = flanged_extension_search(face(-50, 1000, false));
    EXPECT_EQ(res.outcome, RimOutcome::stopped);
    EXPECT_EQ(res.steps, 1);
    expect_hand_value(res.dp, -14.4721);
    expect_hand_value(res.pe, -64.4721);
    EXPECT_FALSE(res.t || res.u || res.d);
}

// Vacuum P = -15 psi, M = 50 000 in-lb: r stays far above W to the end
// (at W = 2.0, r = 2.55): 1751 trials, no thicknesses, Pe and dp of the
// last trial, d and r of it too.
TEST(FlangedExtensionSearch, ExhaustedAfterAllTrials) {
    const RimSearchResult res = flanged_extension_search(face(-15, 50000, true));
    EXPECT_EQ(res.outcome, RimOutcome::exhausted);
    EXPECT_EQ(res.steps, 1751);
    EXPECT_FALSE(res.t || res.u);
    ASSERT_TRUE(res.r);
    EXPECT_NEAR(*res.r, 2.5488, 2e-3);
    EXPECT_NEAR(res.pe, -7.2200, 2e-3);
}

// No rim beyond the gasket (D <= G) or no allowable: no trial, Pe = P.
TEST(FlangedExtensionSearch, DegenerateInputsRunNoTrial) {
    RimSearchInput in = face(150, 200000, false);
    in.d_outside = 24;
    RimSearchResult res = flanged_extension_search(in);
    EXPECT_EQ(res.outcome, RimOutcome::not_run);
    EXPECT_EQ(res.pe, 150.0f);
    EXPECT_FALSE(res.t);
    in = face(150, 200000, false);
    in.s = 0;
    res = flanged_extension_search(in);
    EXPECT_EQ(res.outcome, RimOutcome::not_run);
}

}  // namespace
}  // namespace hx
