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

// A large hillside opening: the fixture above with the chord of its cut
// c = 36 in (sin(theta3) = 0.8), the plane wide (2L - c), pad te = 1 in,
// Dp = 50 in, F' = 1 (a pad is given):
//   Ah  = c F' tr = 36 x 0.6 = 21.6 in2
//   A1h = max((2L - c)(t - F' tr), 2 (t + tn)(t - F' tr)) = max(24 x 0.4, 1.2) = 9.6 in2
//   A2h = A2 / sin(theta3) = 0.9 / 0.8 = 1.125 in2; A5h = A5 = 19 in2
//   sum_h = 9.6 + 1.125 + 19 = 29.725 >= 21.6; pad length c + Dp - d = 56 in
// Two-thirds rule in the chord's plane, within 0.75 (2L - c) = 18 in, the
// pad over 0.75 of its length in that plane, 0.75 x 56 = 42 in:
//   A1h' = max(18 x 0.4, 1.2) = 7.2; A5h' = te' (42 - 2 tn - c) = 42 - 1 - 36 = 5 in2
//   sum_h' = 7.2 + 1.125 + 5 = 13.325 < 2/3 Ah = 14.4 in2: short by 1.075 in2
//   (the pad's share of the plane of the axis, A5' = 14 in2, would have
//   passed it: 22.325 in2).
// External pressure, tre = 0.8 in, trne = 0.3 in (F = 1):
//   Aeh  = 0.5 c tre = 14.4 in2; A1eh = max(24 x 0.2, 3 x 0.2) = 4.8 in2
//   A2e  = min(5 x 0.2 x 1, 2 x 0.2 x (2.5 x 0.5 + 1)) = 0.9; A2eh = 1.125 in2
//   sum_eh = 4.8 + 1.125 + 19 = 24.925 >= 14.4
//   within the limit: A1eh' = max(18 x 0.2, 0.6) = 3.6,
//   sum_eh' = 3.6 + 1.125 + 5 = 9.725 >= 2/3 Aeh = 9.6 in2;
//   the axis plane: A1e' = (2L' - d) x 0.2 = 3.0 in2.
//   The one requirement not met is the two-thirds rule of the chord's plane.
// A wider pad, Dp = 58 in (no outer fillet, so the length c + Dp - d = 64 in
// is cut at 2L = 60 in): A5h = 60 - 1 - 36 = 23, A5h' = 0.75 x 60 - 37 = 8,
//   sum_h' = 7.2 + 1.125 + 8 = 16.325 >= 14.4, sum_eh' = 3.6 + 1.125 + 8
//   = 12.725 >= 9.6: every requirement met.
// Pad factor fp = 0.5 (internal pressure, Dp = 50 in): A5 = 9.5, A5' = 7, so
//   sum = 12 + 0.9 + 9.5 = 22.4 >= 18 and sum' = 6 + 0.9 + 7 = 13.9 >= 12,
//   but sum_h = 9.6 + 1.125 + 9.5 = 20.225 < 21.6 (short by 1.375 in2) and
//   sum_h' = 7.2 + 1.125 + 0.5 x 5 = 10.825 < 14.4 (short by 3.575 in2).
TEST(ReinforcementCases, LargeHillsideOpeningInBothPlanes) {
    OpeningInput in = large_opening();
    in.te = 1.0f;
    in.Dp = 50.0f;
    in.chord = 36.0f;
    in.sin3 = 0.8f;
    in.wide_plane = true;
    in.tre = 0.8f;
    in.trne = 0.3f;
    const OpeningAreas a = opening_areas(in);
    ASSERT_TRUE(a.hillside && a.large && a.external);
    EXPECT_FLOAT_EQ(a.Fh, 1.0f);
    EXPECT_NEAR(a.Ah, 21.6, 1e-4);
    EXPECT_NEAR(a.width_h, 24.0, 1e-5);
    EXPECT_NEAR(a.A1h, 9.6, 1e-4);
    EXPECT_NEAR(a.A2h, 1.125, 1e-5);
    EXPECT_NEAR(a.A5h, 19.0, 1e-4);
    EXPECT_NEAR(a.pad_length_h, 56.0, 1e-4);
    EXPECT_NEAR(a.sum_h, 29.725, 1e-4);
    EXPECT_NEAR(a.A1hl, 7.2, 1e-4);
    EXPECT_NEAR(a.A23h, 14.4, 1e-4);
    EXPECT_NEAR(a.A5hl, 5.0, 1e-4);
    EXPECT_NEAR(a.sum_hl, 13.325, 1e-4);
    EXPECT_NEAR(a.Aeh, 14.4, 1e-4);
    EXPECT_NEAR(a.A1eh, 4.8, 1e-4);
    EXPECT_NEAR(a.A2eh, 1.125, 1e-5);
    EXPECT_NEAR(a.sum_eh, 24.925, 1e-4);
    EXPECT_NEAR(a.A1ehl, 3.6, 1e-4);
    EXPECT_NEAR(a.Ae23h, 9.6, 1e-4);
    EXPECT_NEAR(a.sum_hle, 9.725, 1e-4);
    EXPECT_NEAR(a.A1el, 3.0, 1e-4);
    EXPECT_FALSE(a.adequate());
    EXPECT_NEAR(a.shortfall(), 1.075, 1e-4);
    EXPECT_NEAR(a.first_short().available, 13.325, 1e-4);
    EXPECT_NEAR(a.first_short().required, 14.4, 1e-4);

    in.Dp = 58.0f;
    const OpeningAreas w = opening_areas(in);
    EXPECT_NEAR(w.pad_length_h, 60.0, 1e-4);
    EXPECT_NEAR(w.A5h, 23.0, 1e-4);
    EXPECT_NEAR(w.A5hl, 8.0, 1e-4);
    EXPECT_NEAR(w.sum_hl, 16.325, 1e-4);
    EXPECT_NEAR(w.sum_hle, 12.725, 1e-4);
    EXPECT_TRUE(w.adequate());
    EXPECT_EQ(w.first_short().required, 0.0f);  // all met: nothing to report

    in.Dp = 50.0f;

    in.tre = in.trne = 0;
    in.fp = 0.5f;
    const OpeningAreas f = opening_areas(in);
    EXPECT_NEAR(f.A5, 9.5, 1e-4);
    EXPECT_NEAR(f.A5l, 7.0, 1e-4);
    EXPECT_NEAR(f.sum, 22.4, 1e-4);
    EXPECT_NEAR(f.sum_l, 13.9, 1e-4);
    EXPECT_NEAR(f.sum_h, 20.225, 1e-4);
    EXPECT_NEAR(f.sum_hl, 10.825, 1e-4);
    EXPECT_NEAR(f.shortfall(), 3.575, 1e-4);
    EXPECT_FALSE(f.adequate());
    EXPECT_NEAR(f.first_short().available, 20.225, 1e-4);
    EXPECT_NEAR(f.first_short().required, 21.6, 1e-4);
}

// The pad in the chord's plane of a hillside opening: the large-opening
// fixture (d = 30 in, tn = 0.5 in, L = 30 in) with the chord c = 36 in,
// pad te = 1 in (hl = 2.25 in, so te' = 1), Dp = 58 in, outer pad fillet
// w42 = 0.5 in, fr4 = fp = 1:
//   pad length along the chord c + Dp - d = 36 + 58 - 30 = 64 in > 2L = 60:
//   cut to 2L - 2 w42 = 59 in
//   A5h = te' (59 - 2 tn - c) = 59 - 1 - 36 = 22 in2
//   (the plane of the axis: A5 = (58 - 1 - 30) x 1 = 27 in2)
// A forged neck with integral reinforcement counts its wall as well:
//   A5h = te' (59 - c) = 23 in2.
// A given limit of 25 in (L = 25, 2L = 50): the length 64 is cut to
// 50 - 1 = 49 in, A5h = 49 - 1 - 36 = 12 in2; the plane of the axis cuts
// De to 49 in as well: A5 = (49 - 1 - 30) = 18 in2.
// A computed pad (no pad diameter in the input) has its cut diameter and
// its lengths in the chord's plane rounded down to the plate increment,
// 0.0625 in:
//   L = 25, w42 = 0.53 in: 2L - 2 w42 = 48.94 -> 783 x 0.0625 = 48.9375 in,
//     A5 = 48.9375 - 31 = 17.9375 in2, A5h = 48.9375 - 37 = 11.9375 in2
//     (a given pad keeps 48.94: A5 = 17.94, A5h = 11.94 in2);
//   L = 30, chord 36.1 in, Dp = 50 in: length 36.1 + 50 - 30 = 56.1 ->
//     897 x 0.0625 = 56.0625 in, A5h = 56.0625 - 1 - 36.1 = 18.9625 in2
//     (given: 56.1 - 37.1 = 19.0 in2); A5 = 50 - 31 = 19 in2 either way.
TEST(ReinforcementCases, HillsidePadTermCutAtTheLimit) {
    struct Case {
        float L;
        bool integral;
        float round, Dp, w42, chord;
        float length, A5h, A5;
    };
    const Case cases[] = {{30, false, 0, 58, 0.5f, 36, 59, 22, 27},
                          {30, true, 0, 58, 0.5f, 36, 59, 23, 27},
                          {25, false, 0, 58, 0.5f, 36, 49, 12, 18},
                          {25, false, 0.0625f, 58, 0.53f, 36, 48.9375f, 11.9375f, 17.9375f},
                          {25, false, 0, 58, 0.53f, 36, 48.94f, 11.94f, 17.94f},
                          {30, false, 0.0625f, 50, 0.5f, 36.1f, 56.0625f, 18.9625f, 19},
                          {30, false, 0, 50, 0.5f, 36.1f, 56.1f, 19, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.A5h);
        OpeningInput in = large_opening();
        in.L = c.L;
        in.te = 1.0f;
        in.Dp = c.Dp;
        in.w42 = c.w42;
        in.pad_round = c.round;
        in.chord = c.chord;
        in.sin3 = 0.8f;
        in.wide_plane = true;
        in.integral_neck = c.integral;
        const OpeningAreas a = opening_areas(in);
        EXPECT_NEAR(a.pad_length_h, c.length, 1e-4);
        EXPECT_NEAR(a.A5h, c.A5h, 1e-4);
        EXPECT_NEAR(a.A5, c.A5, 1e-4);
    }
}

// The outer pad fillet at the limit: the large-opening fixture (L = 30 in,
// 2L = 60 in), pad te = 1 in, Dp = 59.5 in, w42 = 0.5 in, fr4 = fp = 1.
// Dp > 2L - 2 w42 = 59 in, so the fillet reaches 0.25 in beyond the limit:
//   run-control cell 247 <= 1: the pad stays whole (Dp < 2L),
//     A42 = w42^2 - (w42 - (2L - Dp)/2)^2 = 0.25 - 0.25^2 = 0.1875 in2,
//     A5 = (59.5 - 2 tn - d) te' = 59.5 - 31 = 28.5 in2;
//   cell 247 = 2: the pad is cut to 2L - 2 w42 = 59 in and its fillet counts
//     whole: A42 = 0.25 in2, A5 = 59 - 31 = 28 in2.
TEST(ReinforcementCases, OuterPadFilletAtTheLimit) {
    for (const bool cut_always : {false, true}) {
        OpeningInput in = large_opening();
        in.te = 1.0f;
        in.Dp = 59.5f;
        in.w42 = 0.5f;
        in.pad_cut_always = cut_always;
        const OpeningAreas a = opening_areas(in);
        EXPECT_NEAR(a.A42, cut_always ? 0.25 : 0.1875, 1e-6) << cut_always;
        EXPECT_NEAR(a.A5, cut_always ? 28.0 : 28.5, 1e-5) << cut_always;
    }
}

// UG-37(d)(1) in the chord's plane of a hillside opening: the NPS 4 Sch 80
// neck 8 in off the axis of the 24 in shell (chord 5.458751 in, sin(theta3)
// = 0.857649, d = L = 3.826 in, t = 0.5, tn = 0.337, fr = 1, neck fillet
// 0.337 in: A41 = 0.113569 in2) under external pressure with tre = 0.425 in
// and trne = 0.05 in (F = 1):
//   plane of the axis: Ae = 0.5 d tre = 0.813025 in2,
//     A1e = max((2L - d)(t - tre), 2 (t + tn)(t - tre)) = 3.826 x 0.075 = 0.286950,
//     A2e = min(5 (tn - trne) t, 5 (tn - trne) tn) = 5 x 0.287 x 0.337 = 0.483595,
//     sum_e = 0.286950 + 0.483595 + 0.113569 = 0.884114 >= Ae
//   chord's plane: Aeh = 0.5 c tre = 0.5 x 5.458751 x 0.425 = 1.159985 in2,
//     A1eh = c (t - tre) = 0.409406, A2eh = A2e / sin(theta3) = 0.563861,
//     sum_eh = 0.409406 + 0.563861 + 0.113569 = 1.086836 < Aeh:
//     short by 0.073148 in2 although the plane of the axis is adequate.
TEST(ReinforcementCases, HillsideExternalPressureGovernsInTheChordPlane) {
    OpeningInput in;
    in.d = 3.826f;
    in.Do = 4.5f;
    in.t = 0.5f;
    in.tn = 0.337f;
    in.tr = 0.086640f;
    in.trn = 0.014412f;
    in.Sv = in.Sn = 20000;
    in.L = 3.826f;
    in.w41 = 0.337f;
    in.chord = 5.458751f;
    in.sin3 = 0.857649f;
    in.tre = 0.425f;
    in.trne = 0.05f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.Ae, 0.813025, 2e-6);
    EXPECT_NEAR(a.sum_e, 0.884114, 5e-6);
    EXPECT_NEAR(a.Aeh, 1.159985, 5e-6);
    EXPECT_NEAR(a.A1eh, 0.409406, 5e-6);
    EXPECT_NEAR(a.A2eh, 0.563861, 5e-6);
    EXPECT_NEAR(a.sum_eh, 1.086836, 1e-5);
    EXPECT_NEAR(a.shortfall(), 0.073148, 1e-5);
    EXPECT_FALSE(a.adequate());
    // The requirement that fails is the chord's plane under external
    // pressure: its areas are the ones a shortfall message reports.
    EXPECT_NEAR(a.first_short().available, 1.086836, 1e-5);
    EXPECT_NEAR(a.first_short().required, 1.159985, 5e-6);
    // Without the hillside cut the same opening is adequate.
    in.chord = 0;
    EXPECT_TRUE(opening_areas(in).adequate());
}

// The pad factor fp scales the pad's area: the NPS 16 opening with the pad
// te = 0.5 in x Dp = 17.75 in (internal pressure only), fp = 0.8:
//   hl = min(2.5 t, 2.5 tn + te) = 1.25; A2 = min(5 x 0.262537 x 0.855 x 0.5,
//   2 x 0.262537 x 1.4375 x 0.855, 2 x 0.262537 x 1.25 x 0.855) = 0.561173
//   A41 = fr3 w41^2 = 0.109056, A42 = fr4 w42^2 = 0.127551
//   A5 = (Dp - d - 2 tn) te fr4 fp = 1.75 x 0.5 x 1 x 0.8 = 0.7 in2 (0.875 at fp = 1)
//   sum = 2.993925 + 0.561173 + 0.109056 + 0.127551 + 0.7 = 4.491705
//   < A = 4.642443: now short (4.666705 >= A at fp = 1).
TEST(ReinforcementCases, PadFactorScalesThePadArea) {
    OpeningInput in = nps16_in_48_shell();
    in.te = 0.5f;
    in.Dp = 17.75f;
    in.w42 = 0.25f / 0.7f;
    EXPECT_TRUE(opening_areas(in).adequate());
    in.fp = 0.8f;
    const OpeningAreas a = opening_areas(in);
    EXPECT_NEAR(a.A5, 0.7, 1e-5);
    EXPECT_NEAR(a.sum, 4.491705, 5e-5);
    EXPECT_FALSE(a.adequate());
}

}  // namespace
}  // namespace hx
