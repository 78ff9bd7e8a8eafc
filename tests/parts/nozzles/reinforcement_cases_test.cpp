// The reinforcement cases beside the internal-pressure areas of UG-37(c):
// the external-pressure requirement of UG-37(d)(1), the replacement options
// 1 and 2, and the two-thirds rule of Appendix 1-7(a) for large openings
// with the pad's share within L'. Expected numbers are hand calculations
// written beside each case.
#include <gtest/gtest.h>

#include "parts/nozzles/large_openings.h"
#include "parts/nozzles/reinforcement_areas.h"

namespace hx {
namespace {

// NPS 16 standard-wall nozzle (Do = 16 in, tn = 0.375 in, Sn = 17100 psi)
// set in a 48 in ID shell, t = 0.5 in (Sv = 20000 psi), no corrosion, pad
// Sp = 20000 psi, L = d = 15.25 in, outer fillet 0.357143 in:
//   tr = 0.302267 in, trn = 0.112463 in, fr1 = fr2 = 0.855
//   A = 4.642443 in2, A1 = 2.993925 in2, A2 = 0.420879 in2,
//   A41 = 0.357143^2 x 0.855 = 0.109056 in2, sum = 3.523860 in2
OpeningInput nps16_in_48_shell() {
    OpeningInput in;
    in.d = 15.25f;
    in.Do = 16.0f;
    in.t = 0.5f;
    in.tn = 0.375f;
    in.tr = 6000.0f / 19850.0f;
    in.trn = 1906.25f / 16950.0f;
    in.Sv = 20000;
    in.Sn = 17100;
    in.Sp = 20000;
    in.L = 15.25f;
    in.w41 = 0.25f / 0.7f;
    return in;
}

// UG-37(d)(1), the same opening under external pressure with tre = 0.45 in
// (UG-28, host) and trne = 0.1 in (neck), F = 1:
//   Ae  = 0.5 (d tre + 2 tn tre (1 - fr1))
//       = 0.5 (15.25 x 0.45 + 2 x 0.375 x 0.45 x 0.145)
//       = 0.5 (6.8625 + 0.0489375) = 3.455719 in2
//   A1e = max((2L - d - 2 tn (1 - fr1)) (E1 t - tre), (2 (t + tn) - 2 tn (1 - fr1)) (E1 t - tre))
//       = max(15.14125 x 0.05, 1.64125 x 0.05) = 0.757063 in2
//   A2e = min(5 (tn - trne) fr2 t, 5 (tn - trne) fr2 tn)
//       = min(5 x 0.275 x 0.855 x 0.5, 5 x 0.275 x 0.855 x 0.375)
//       = min(0.587813, 0.440859) = 0.440859 in2
//   sum = A1e + A2e + A41 = 0.757063 + 0.440859 + 0.109056 = 1.306978 in2
//   shortfall: internal 4.642443 - 3.523860 = 1.118583, external
//   3.455719 - 1.306978 = 2.148741 in2: the external pressure governs.
// With the pad te = 0.5 in, Dp = 17.75 in, w42 = 0.357143 in:
//   A2e = min(5 x 0.275 x 0.855 x 0.5, 2 x 0.275 x (2.5 x 0.375 + 0.5) x 0.855)
//       = min(0.587813, 0.675984) = 0.587813 in2
//   A42 = 0.127551 in2, A5 = (17.75 - 15.25 - 0.75) x 0.5 = 0.875 in2
//   sum = 0.757063 + 0.587813 + 0.109056 + 0.127551 + 0.875 = 2.456483 in2 < Ae
TEST(ReinforcementCases, ExternalPressureUg37dHandCalculation) {
    OpeningInput in = nps16_in_48_shell();
    in.tre = 0.45f;
    in.trne = 0.1f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_TRUE(a.external);
    EXPECT_NEAR(a.A, 4.642443, 2e-5);  // the internal requirement is unchanged
    EXPECT_NEAR(a.Ae, 3.455719, 2e-5);
    EXPECT_NEAR(a.A1e, 0.757063, 2e-5);
    EXPECT_NEAR(a.A2e, 0.440859, 2e-5);
    EXPECT_NEAR(a.sum_e, 1.306978, 5e-5);
    EXPECT_NEAR(a.shortfall(), 2.148741, 5e-5);
    EXPECT_FALSE(a.adequate());

    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    const OpeningAreas p = opening_areas(in);
    EXPECT_NEAR(p.A2e, 0.587813, 2e-5);
    EXPECT_NEAR(p.sum_e, 2.456483, 5e-5);
    // The internal areas balance with this pad (4.666704 >= 4.642443), the
    // external ones do not: the pad is not enough.
    EXPECT_GE(p.sum, p.A);
    EXPECT_FALSE(p.adequate());
}

// No external pressure (tre = 0): no external requirement at all.
TEST(ReinforcementCases, NoExternalRequirementWithoutExternalPressure) {
    const OpeningAreas a = opening_areas(nps16_in_48_shell());
    EXPECT_FALSE(a.external);
    EXPECT_EQ(a.Ae, 0.0f);
    EXPECT_NEAR(a.shortfall(), 4.642443 - 3.523860, 5e-5);
}

// Options 1 and 2 (L = 20 in, so that a wide pad lies within 2L = 40 in):
//   option 1: A = t d = 0.5 x 15.25 = 7.625 in2
//   option 2, mill tolerance 0.03 in: tav = 0.47, A = d tav = 7.1675 in2
// Only the pad counts against A: without a pad nothing is counted (the
// shell and neck would give far more than 0), with te = 0.5 in, Dp = 31.5 in
//   A5 = (31.5 - 15.25 - 0.75) x 0.5 = 7.75 in2 >= 7.625 (option 1)
// and with Dp = 30.5 in, A5 = 7.25 in2 < 7.625 but >= 7.1675 (option 2,
// hl = min(2.5 x 0.47, 2.5 x 0.375 + 0.5) = 1.175 >= te).
TEST(ReinforcementCases, ReplacementOptionsCountOnlyThePad) {
    struct Case {
        int option;
        float tol, Dp, A, A5;
        bool adequate;
    };
    const Case cases[] = {
        {1, 0.0f, 0.0f, 7.625f, 0.0f, false},
        {1, 0.0f, 31.5f, 7.625f, 7.75f, true},
        {1, 0.0f, 30.5f, 7.625f, 7.25f, false},
        {2, 0.03f, 30.5f, 7.1675f, 7.25f, true},
    };
    for (const Case& c : cases) {
        OpeningInput in = nps16_in_48_shell();
        in.L = 20.0f;
        in.option = c.option;
        in.tol = c.tol;
        if (c.Dp > 0) {
            in.te = 0.5f;
            in.Dp = c.Dp;
            in.w42 = 0.25f / 0.7f;
        }
        const OpeningAreas a = opening_areas(in);
        EXPECT_NEAR(a.A, c.A, 1e-4) << c.option << " " << c.Dp;
        EXPECT_NEAR(a.A5, c.A5, 1e-4) << c.option << " " << c.Dp;
        EXPECT_EQ(a.counted, a.A5);
        EXPECT_EQ(a.adequate(), c.adequate) << c.option << " " << c.Dp;
    }
}

// Appendix 1-7(a): a 30 in opening (Do = 31 in, tn = 0.5 in) in a 48 in ID
// shell is large (d > D/2 = 24 in). Sv = Sn = Sp (fr = 1), t = 1 in, no
// corrosion, tr = 0.6 in, trn = 0.3 in, no welds counted, L = d = 30 in.
//   L' = max(0.75 d, d/2 + tn + t) = max(22.5, 16.5) = 22.5 in
//   A   = d tr = 18.0 in2, A23 = 2/3 A = 12.0 in2
//   A1  = max((2L - d)(t - tr), 2 (t + tn)(t - tr)) = max(30 x 0.4, 1.2) = 12.0 in2
//   A1' = (2L' - d)(t - tr) = 15 x 0.4 = 6.0 in2
// Pad te = 0.25 in, Dp = 58 in (within 2L = 60 in):
//   hl = min(2.5 t, 2.5 tn + te) = 1.5; A2 = min(5 x 0.2 x 1, 2 x 0.2 x 1.5, 2 x 0.2 x 1.5) = 0.6
//   A5  = (58 - 30 - 1) x 0.25 = 6.75 in2; sum = 12 + 0.6 + 6.75 = 19.35 >= 18
//   within L': A5' = (2L' - d - 2 tn) te = (45 - 31) x 0.25 = 3.5 in2,
//   sum' = 6.0 + 0.6 + 3.5 = 10.1 in2 < 12.0: the 2/3 rule fails,
//   shortfall max(18 - 19.35, 12 - 10.1) = 1.9 in2.
// Pad te = 1 in, Dp = 50 in: hl = 2.25, A2 = min(1.0, 0.9, 0.9) = 0.9,
//   A5' = (45 - 31) x 1 = 14.0, sum' = 6 + 0.9 + 14 = 20.9 >= 12.
OpeningInput large_opening() {
    OpeningInput in;
    in.d = 30.0f;
    in.Do = 31.0f;
    in.t = 1.0f;
    in.tn = 0.5f;
    in.tr = 0.6f;
    in.trn = 0.3f;
    in.Sv = in.Sn = in.Sp = 20000;
    in.L = 30.0f;
    in.abutting = false;
    in.large_limit = large_opening_limit(in.d, in.t, in.tn);
    return in;
}

TEST(ReinforcementCases, LargeOpeningPadShareWithinTheLimit) {
    OpeningInput in = large_opening();
    EXPECT_NEAR(in.large_limit, 22.5, 1e-6);
    in.te = 0.25f;
    in.Dp = 58.0f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_TRUE(a.large);
    EXPECT_NEAR(a.A, 18.0, 1e-5);
    EXPECT_NEAR(a.A23, 12.0, 1e-5);
    EXPECT_NEAR(a.A1, 12.0, 1e-5);
    EXPECT_NEAR(a.A1l, 6.0, 1e-5);
    EXPECT_NEAR(a.A5, 6.75, 1e-5);
    EXPECT_NEAR(a.A5l, 3.5, 1e-5);
    EXPECT_NEAR(a.sum, 19.35, 1e-4);
    EXPECT_NEAR(a.sum_l, 10.1, 1e-4);
    EXPECT_NEAR(a.shortfall(), 1.9, 1e-4);
    EXPECT_FALSE(a.adequate());

    in.te = 1.0f;
    in.Dp = 50.0f;
    const OpeningAreas b = opening_areas(in);
    EXPECT_NEAR(b.A5l, 14.0, 1e-4);
    EXPECT_NEAR(b.sum_l, 20.9, 1e-4);
    EXPECT_TRUE(b.adequate());
}

// The pad sizing closes the 2/3 rule as well (start 0.25 in, steps of
// 0.125 in, widest 2L = 60 in):
//   te = 0.25:  sum' = 10.1 < 12 (above)
//   te = 0.375: hl = 1.625, A2 = 0.65, A5' = 14 x 0.375 = 5.25, sum' = 11.9 < 12
//   te = 0.5:   hl = 1.75,  A2 = 0.7,  A5' = 7.0, sum' = 13.7 >= 12
// narrowest pad at te = 0.5: shortfall without pad width max(18 - 12.7,
// 12 - 6.7) = 5.3, width 5.3 / 0.5 = 10.6, Dp = d + 10.6 + 2 tn = 41.6,
// rounded up to 41.625 in: A5 = A5' = 10.625 x 0.5 = 5.3125,
//   sum = 12 + 0.7 + 5.3125 = 18.0125 >= 18, sum' = 6 + 0.7 + 5.3125 = 12.0125 >= 12.
// (By the full requirement alone te = 0.25 in would have been taken.)
TEST(ReinforcementCases, PadSizingClosesTheTwoThirdsRule) {
    const PadSizing p = size_pad(large_opening(), 0.25f, 0.125f, 0.0f, 0.0f);
    ASSERT_TRUE(p.found);
    EXPECT_NEAR(p.te, 0.5, 1e-6);
    EXPECT_NEAR(p.Dp, 41.625, 1e-4);
}

}  // namespace
}  // namespace hx
