// Zick's analysis of the two saddles as a whole (B_ZICCAL): the distance of
// each saddle from its tangent line that the Division 2 check takes, and the
// longitudinal compression of the vessel not under internal pressure against
// UG-23(b). Expected values are hand calculations written at each case.
#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "parts/assembly/saddle_record.h"
#include "parts/assembly/zick_saddle.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class ZickAnalysis : public test::ShellTest {
  protected:
    // The BEM shell (24.75 in OD, 0.375 in wall, 0.125 in allowance, SA-516
    // 70 at 300 F: S = 20 000 psi) on two saddles 4.5 in wide at 120 deg,
    // L = 189 in, P = 150 psi; the saddle loads given, 2000 lb each.
    void SetUp() override {
        ShellTest::SetUp();
        CalcArgWords& a = engine().calc_args.word;
        a(1) = 24.0f;
        a(2) = 0.85f;
        a(4) = 0.375f;
        a(5) = 24.75f;
        a(13) = 0.125f;
        a(14) = 1109;
        ZOD(1) = 24.75f;
        ZTKS(1) = 0.375f;
        A(17, 1) = 0.125f;
        RC(70) = 150.0f;
        X(116) = X(117) = 2000.0f;
        // The projection of the base plate beyond the web (item 1145), which
        // the sizing reads from A24(47) and the input keeps in A24(48) too.
        A(24, 47) = A(24, 48) = 1.5f;
        args.design_pressure = 150.0f;
        args.design_temperature = 300.0f;
        args.L = 189.0f;
        args.theta = 120.0f;
        args.b = 4.5f;
    }
    float word(int n) { return word_written(engine().records.write.word, n); }
    ZickArgs args;
};

// Saddle 1 at A1 = 30 in, saddle 2 at A2 = 36 in: each distance goes to
// A23 of its own support (the Division 2 check reads A23(47) and A23(48));
// A24(48) keeps the base plate projection.
TEST_F(ZickAnalysis, EachSaddleDistanceToItsOwnSupport) {
    args.A1 = 30.0f;
    args.A2 = 36.0f;
    B_ZICCAL(args);
    EXPECT_FLOAT_EQ(A(23, 47), 30.0f);
    EXPECT_FLOAT_EQ(A(23, 48), 36.0f);
    EXPECT_FLOAT_EQ(A(24, 48), 1.5f);
    EXPECT_FLOAT_EQ(word(sadrec::DISTANCE_FIRST), 30.0f);
    EXPECT_FLOAT_EQ(word(sadrec::DISTANCE_FIRST + 1), 36.0f);
}

// The vessel not under internal pressure, by hand (Zick, UG-23(b)):
//   ts = 0.25 in, Rm = (24.75 - 0.25)/2 = 12.25 in; K1* = 0.604279 at 120
//   deg (ZickSaddle.CompressionOfTheVesselNotUnderInternalPressure).
//   Saddle 1, A = 30: -385.08 psi at the saddle, -299.46 at mid-span.
//   Saddle 2, A = 36: f = 1 - 36/189 + 150.0625/13 608 = 0.820524; Q A (1 -
//   f) = 72 000 (0.179476) = 12 922.3; -12 922.3/(0.604279 x 37.5156) =
//   -569.93 psi; mid-span 2000 (189)/471.435 x (1.008402 - 0.761905) =
//   -197.64 psi.
//   UG-23(b): A = 0.125/(Rm/ts) = 0.125/49 = 0.0025510; chart CS-2, 300 F,
//   between (0.002, 15 000) and (0.003, 16 200) log-log: B = 15 000 x
//   (1.27551)^(ln 1.08/ln 1.5 = 0.189810) = 15 709 psi; the allowable is
//   the lesser of S' = 20 000 and B: 15 709 psi. Every stress passes.
TEST_F(ZickAnalysis, CompressionAgainstTheAllowableOfUg23b) {
    args.A1 = 30.0f;
    args.A2 = 36.0f;
    B_ZICCAL(args);
    EXPECT_NEAR(word(sadrec::COMPRESSION_SADDLE_FIRST), -385.08f, 0.1f);
    EXPECT_NEAR(word(sadrec::COMPRESSION_SADDLE_FIRST + 1), -569.93f, 0.1f);
    EXPECT_NEAR(word(sadrec::COMPRESSION_MID_FIRST), -299.46f, 0.1f);
    EXPECT_NEAR(word(sadrec::COMPRESSION_MID_FIRST + 1), -197.64f, 0.1f);
    EXPECT_FLOAT_EQ(word(sadrec::EXTERNAL_PRESSURE_STRESS), 0.0f);
    EXPECT_NEAR(word(sadrec::COMPRESSIVE_FACTOR_A), 0.0025510f, 1e-7f);
    EXPECT_NEAR(word(sadrec::COMPRESSIVE_FACTOR_B), 15709.0f, 1.5f);
    EXPECT_NEAR(word(sadrec::COMPRESSIVE_ALLOWABLE), 15709.0f, 1.5f);
    EXPECT_EQ(A(20, 47), 0.0f);
}

// A vacuum design: the shell side's external design pressure 15 psi (item 9)
// adds -Pe Rm/(2 ts) = -15 (12.25)/0.5 = -367.5 psi to each compressive
// stress: saddle 1 -752.58 and -666.96 psi.
TEST_F(ZickAnalysis, ExternalDesignPressureAddsItsLongitudinalStress) {
    X(9) = 15.0f;
    args.A1 = args.A2 = 30.0f;
    B_ZICCAL(args);
    EXPECT_NEAR(word(sadrec::EXTERNAL_PRESSURE_STRESS), -367.5f, 0.01f);
    EXPECT_NEAR(word(sadrec::COMPRESSION_SADDLE_FIRST), -752.58f, 0.1f);
    EXPECT_NEAR(word(sadrec::COMPRESSION_MID_FIRST), -666.96f, 0.1f);
}

// UG-23(b) in SI units: the same shell, R = 311.15 mm, t = 6.35 mm; the
// factors are those of the inch case (A = 0.0025510, B = 15 709 psi =
// 108.31 N/mm2), the allowable the lesser of S = 137.9 N/mm2 and B.
TEST_F(ZickAnalysis, CompressiveAllowableInTheJobsStressUnit) {
    RC(rc::UNIT_SYSTEM) = 2;
    RC(rc::REPORT_UNITS) = 2;
    const CompressiveAllowable c =
        zick_compressive_allowable(1109, (300.0f - 32.0f) / 1.8f, 12.25f, 0.25f, 137.9f);
    EXPECT_NEAR(c.A, 0.0025510f, 1e-7f);
    EXPECT_NEAR(c.B, 108.31f, 0.02f);
    EXPECT_NEAR(c.allowable, 108.31f, 0.02f);
    // A material without a chart: not evaluated.
    EXPECT_FLOAT_EQ(zick_compressive_allowable(0, 150, 12.25f, 0.25f, 137.9f).allowable, 0.0f);
}

}  // namespace
}  // namespace hx
