// Large openings in cylinders, ASME VIII-1 UG-36(b)(1) and Appendix 1-7(b),
// against hand calculations.
#include "parts/nozzles/large_openings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hx {
namespace {

TEST(LargeOpenings, SizeLimitsOfUg36b1) {
    struct Case {
        float d, D;
        bool large;
    };
    for (const Case& c : {Case{20, 40, false}, Case{20.5f, 60, true}, Case{61.0f / 3, 61, false},
                          Case{30, 96, false}, Case{33, 96, true}, Case{42, 72, true}}) {
        SCOPED_TRACE(c.d);
        SCOPED_TRACE(c.D);
        EXPECT_EQ(is_large_opening(c.d, c.D, 1.0f), c.large);
    }
    // Millimetres: 508 mm in a 1016 mm shell is not large, 510 mm is.
    EXPECT_FALSE(is_large_opening(508, 1016, 25.4f));
    EXPECT_TRUE(is_large_opening(510, 1016, 25.4f));
}

// Appendix 1-7(b): 97 in OD shell, t' = 0.5 in; 49 in OD nozzle, tn' =
// 0.5 in; no pad; P = 100 psi; S = 20000 psi.
//   R = (97 - 1) / 2 = 48; Rm = 48.25; Rn = (49 - 1) / 2 = 24; Rnm = 24.25
//   Rn / R = 0.5 <= 0.7; 2R = 96 > 60, 2Rn = 48 > 40 and
//   > 3.4 sqrt(R t') = 16.66: the check applies.
//   sqrt(Rm t') = 4.911721; sqrt(Rnm tn') = 3.482097
//   Ls = max(4.911721, 16 t') = 8; Ln = max(3.482097, 16 tn') = 8
//   membrane area = t' sqrt(Rm t') + (sqrt(Rnm tn') + t') tn' = 2.455860 + 1.991049 = 4.446909
//   Sm = P (R (tn' + Rn + sqrt(Rm t')) + Rn (t' + sqrt(Rnm tn'))) / area
//      = 100 (48 x 29.411721 + 24 x 3.982097) / 4.446909 = 33896.2 psi > S
//   section: shell 0.5 x 8 = 4 at 0.25; neck 0.5 x 8.5 = 4.25 at 4.25;
//   c = (1 + 18.0625) / 8.25 = 2.310606; e = c - t'/2 = 2.060606
//   I = 8 x 0.125 / 12 + 4 x 2.060606^2 + 0.5 x 8.5^3 / 12 + 4.25 x 1.939394^2
//     = 0.083333 + 16.984389 + 25.588542 + 15.985308 = 58.641572 in4
//   M = P (Rn^3 / 6 + R Rn e) = 100 (2304 + 2373.818) = 467781.8 lbf-in
//   Sb = M c / I = 18431.6 psi; Sm + Sb = 52327.8 > 1.5 S = 30000.
LargeOpeningInput nps48_in_96_shell() {
    LargeOpeningInput in;
    in.P = 100;
    in.Do = 97;
    in.t = 0.5f;
    in.do_ = 49;
    in.tn = 0.5f;
    in.hl = 1.25f;
    in.S = 20000;
    return in;
}

TEST(LargeOpenings, MembraneAndBendingOfAppendix1_7b) {
    LargeOpeningInput in = nps48_in_96_shell();
    const LargeOpeningCheck k = appendix_1_7_check(in);
    ASSERT_TRUE(k.applies);
    EXPECT_FLOAT_EQ(k.Ls, 8.0f);
    EXPECT_FLOAT_EQ(k.Ln, 8.0f);
    EXPECT_NEAR(k.area_membrane, 4.446909, 2e-5);
    EXPECT_NEAR(k.Sm, 33896.2, 1.0);
    EXPECT_NEAR(k.c, 2.310606, 1e-5);
    EXPECT_NEAR(k.I, 58.641572, 5e-4);
    EXPECT_NEAR(k.M, 467781.8, 1.0);
    EXPECT_NEAR(k.Sb, 18431.6, 1.0);
    EXPECT_TRUE(k.membrane_fails);
    EXPECT_TRUE(k.combined_fails);
    // Rn / R above 0.7 hands the opening to the pressure-area method.
    in.do_ = 70;
    const LargeOpeningCheck wide = appendix_1_7_check(in);
    EXPECT_TRUE(wide.ratio_too_large);
    EXPECT_FALSE(wide.applies);
}

// The pressure at which the check of 1-7(b) is just met, for the section
// above: Sm and Sb grow with P, so
//   membrane:  P S / Sm = 100 x 20000 / 33896.2 = 59.00 psi
//   combined:  P 1.5 S / (Sm + Sb) = 100 x 30000 / 52327.8 = 57.33 psi
// the smaller, 57.33 psi, whatever pressure the check is made at. Where the
// check does not apply (a 60 in shell, 2R not above 60 in) there is no
// limit; nor for Rn / R above 0.7, which the pressure-area method rates.
TEST(LargeOpenings, PressureAtWhichAppendix1_7bIsMet) {
    LargeOpeningInput in = nps48_in_96_shell();
    EXPECT_NEAR(appendix_1_7_pressure(in), 57.33, 0.01);
    in.P = 50;
    EXPECT_NEAR(appendix_1_7_pressure(in), 57.33, 0.01);
    LargeOpeningInput small = in;
    small.Do = 61;
    small.do_ = 41;
    EXPECT_TRUE(std::isinf(appendix_1_7_pressure(small)));
    in.do_ = 70;
    EXPECT_TRUE(std::isinf(appendix_1_7_pressure(in)));
}

}  // namespace
}  // namespace hx
