// The sample job examples/bem-fixed-us.KMT through the calculation section:
// the nozzle set-up (hosts, default lengths), the nozzle driver (necks,
// openings, pads) and the shell's external-pressure length that the set-up
// defaults.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "run/record_store.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class SampleJobNozzles : public test::SampleJobRun {};

// The four nozzles: S1 at location 3 and S2 at 7 on the shell (host 1), T1
// and T2 at location 2 on the front bonnet cylinder (host 2). The shell
// takes the tube length 16 ft = 192 in; the front head cylinder keeps its
// given 16 in, the rear its 8 in.
TEST_F(SampleJobNozzles, HostsAndDefaultLengths) {
    run_calculation("bem-fixed-us.KMT");
    EXPECT_EQ(ZDIMF(61), 1.0f);
    EXPECT_EQ(ZDIMF(62), 1.0f);
    EXPECT_EQ(ZDIMF(63), 2.0f);
    EXPECT_EQ(ZDIMF(64), 2.0f);
    EXPECT_EQ(ZDIMC(1), 192.0f);
    EXPECT_EQ(ZDIMG(1), 192.0f);
}

// A vacuum job: the sample job with 15 psi external pressure on the shell
// side and no shell length. The shell is checked by UG-28 over the length
// between the tubesheets, the tube length L = 192 in (not 0):
//   Do = 24.75 in, t = 0.375 - 0.125 = 0.25 in: Do/t = 99, L/Do = 7.757576;
//   Table G, log-log along the rows and between them:
//     Do/t = 80:  (6.6, 0.000241)-(8, 0.000205) at 7.757576 -> 0.00021037
//     Do/t = 100: (6, 0.000195)-(8, 0.000142)   at 7.757576 -> 0.00014690
//     Do/t = 99:  A = 0.00014930
//   CS-2 at 300 F, log-log between the published points (1e-05, 145) and
//     (0.000172, 2500): B = 2169.7 psi;
//   UG-28(c)(1): Pa = 4 B / (3 Do/t) = 4 x 2169.7 / 297 = 29.22 psi.
// A length of 0 would have been taken at L/Do = 0.05 (A of about 0.11, Pa
// of several hundred psi).
TEST_F(SampleJobNozzles, VacuumShellCheckedOverTheTubeLength) {
    run_calculation("bem-fixed-us.KMT", [](std::string& text) {
        const std::string from = "'ShellExtPress','1',9,0.0";
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "'ShellExtPress','1',9,15.0");
    });
    EXPECT_EQ(ZDIMG(1), 192.0f);
    EXPECT_FLOAT_EQ(word(1, 70), 192.0f);
    EXPECT_NEAR(word(1, 72), 7.757576, 1e-5);
    EXPECT_NEAR(word(1, 73), 99.0, 1e-4);
    EXPECT_NEAR(word(1, 74), 0.00014930, 2e-8);
    EXPECT_NEAR(word(1, 77), 29.22, 0.01);
}

// The shell inlet S1: NPS 6 Sch 80 neck (Do = 6.625 in, tn = 0.432 in,
// SA-106 B, Sn = 17100 psi at 300 F) in the 24 in ID shell (t = 0.375 in,
// SA-516 70, Sv = 20000 psi), 150 psi, c = cn = 0.125 in, no pad given.
//   d   = 6.625 - 2 x 0.432 + 2 x 0.125 = 6.011 in (corroded)
//   tr  = 150 x 12.125 / (20000 - 0.6 x 150) = 1818.75 / 19910 = 0.091349 in (E = 1)
//   trn = 150 x 3.3125 / (17100 + 0.4 x 150) = 496.875 / 17160 = 0.028955 in
//         (Appendix 1-1, outside radius: the neck is given by its outside diameter)
//   fr1 = fr2 = 0.855; t - c = 0.25; tn - cn = 0.307; L = max(d, 0.25 + 0.307 + d/2) = d
//   A  = (6.011 + 2 x 0.307 x 0.145) x 0.091349 = 6.10003 x 0.091349 = 0.557229 in2
//   A1 = (6.011 - 0.08903) x (0.25 - 0.091349) = 5.92197 x 0.158651 = 0.939530 in2
//   A2 = min(5 x 0.278045 x 0.855 x 0.25, 5 x 0.278045 x 0.855 x 0.307,
//            2 x 0.278045 x 0.625 x 0.855) = 0.297160 in2
//   UW-16 fillet: tmin = min(0.75, 0.25, 0.307) = 0.25, throat min(0.25, 0.175)
//     = 0.175, leg 0.25 in; A41 = 0.25^2 x 0.855 = 0.053438 in2
//   sum = 0.939530 + 0.297160 + 0.053438 = 1.290128 >= A: adequate without a pad (the weld load
//   W = (A - A1 + 2 tn fr1 (t - tr)) Sv = (0.557229 - 0.939530 + 0.083287) x 20000
//   is below 0: no load on the welds).
//   Opening MAWP, hot and corroded: the pressure at which the areas balance,
//   with tr(P) = 12.125 P / (20000 - 0.6 P), trn(P) = 3.3125 P / (17100 + 0.4 P):
//   at 246 psi sum - A = +0.00514 in2, at 247 psi -0.00247: 246.68 psi.
TEST_F(SampleJobNozzles, ShellInletReinforcementByHand) {
    run_calculation("bem-fixed-us.KMT");
    using namespace pad_word;
    EXPECT_NEAR(word(91, OPENING), 6.011, 1e-4);
    EXPECT_NEAR(word(91, TR), 0.091349, 2e-6);
    EXPECT_NEAR(word(91, TRN), 0.028955, 2e-6);
    EXPECT_NEAR(word(91, REQUIRED), 0.557229, 2e-5);
    EXPECT_NEAR(word(91, A1), 0.939530, 2e-5);
    EXPECT_NEAR(word(91, A2), 0.297160, 2e-5);
    EXPECT_NEAR(word(91, WELD_AREAS), 0.053438, 2e-6);
    EXPECT_NEAR(word(91, SUM), 1.290128, 5e-5);
    EXPECT_EQ(word(91, ADEQUATE), 1.0f);
    EXPECT_EQ(word(91, PAD_THICKNESS), 0.0f);
    EXPECT_EQ(word(91, LOAD), 0.0f);
    EXPECT_NEAR(word(91, MAWP_HOT), 246.68, 0.12);
    EXPECT_FLOAT_EQ(word(91, NECK_WELD), 0.25f);
    // The neck: Sch 80 kept, the pad removed, the weld leg in the pad's cell.
    EXPECT_FLOAT_EQ(ZTKS(61), 0.432f);
    EXPECT_EQ(ZMAT(91), 0.0f);
    EXPECT_FLOAT_EQ(ZNO(91), 0.25f);
    // Every nozzle of the job has its neck record and its opening record.
    for (int64_t k : {61, 62, 63, 64, 91, 92, 93, 94}) {
        int64_t flag = 0;
        DSKIO(1, 0, 0, k, flag);
        EXPECT_EQ(flag, 0) << "component " << k;
    }
}

// The shell inlet S1 judged by the pressure-area method of VIII-2 4.5 for
// every opening (input item 1736 = 2): the hand calculation of
// pressure_area_test.cpp (same neck, shell, stresses and 150 psi) gives
// PL = 17791.5 psi <= 1.5 x 17100 = 25650 and Pmax = min(216.25, 408.18) =
// 216.25 psi >= 150: accepted without a pad. Under this route the opening's
// MAWP is Pmax, 216.25 psi, as its page prints it (the area balance of
// UG-37, 246.68 psi, does not decide the opening here).
TEST_F(SampleJobNozzles, ShellInletByThePressureAreaMethod) {
    run_calculation("bem-fixed-us.KMT", [](std::string& text) {
        const std::string after = "'','','ShellExtPress','1',9,0.0\n";
        const auto at = text.find(after);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + after.size(), "'','','','1',1736,2\n");
    });
    EXPECT_EQ(X(1736), 2.0f);
    EXPECT_NEAR(word(91, 453), 17791.5, 3.0);  // PL
    EXPECT_NEAR(word(91, 464), 216.25, 0.1);   // Pmax1
    EXPECT_NEAR(word(91, 465), 408.18, 0.1);   // Pmax2
    EXPECT_NEAR(word(91, 466), 216.25, 0.1);   // Pmax
    EXPECT_EQ(word(91, pad_word::PAD_THICKNESS), 0.0f);
    EXPECT_NEAR(word(91, pad_word::MAWP_HOT), 216.25, 0.1);
    EXPECT_NEAR(engine().mawp.value(3, 91), 216.25, 0.1);
}

}  // namespace
}  // namespace hx
