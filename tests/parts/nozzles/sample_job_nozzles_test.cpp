// The sample job examples/bem-fixed-us.KMT through the calculation section:
// the nozzle set-up (hosts, default lengths), the nozzle driver (necks,
// openings, pads) and the shell's external-pressure length that the set-up
// defaults.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "parts/nozzles/opening_reinforcement.h"
#include "parts/nozzles/pad_record.h"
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
//   UW-16(c) fillet on the nominal walls: tmin = min(0.75, 0.375, 0.432) =
//     0.375, throat tc = min(0.25, 0.2625) = 0.25, leg 0.25 / 0.7 = 0.357143 in;
//     A41 = 0.357143^2 x 0.855 = 0.109056 in2 (hl = 0.625 > the leg)
//   sum = 0.939530 + 0.297160 + 0.109056 = 1.345746 >= A: adequate without a pad (the weld load
//   W = (A - A1 + 2 tn fr1 (t - tr)) Sv = (0.557229 - 0.939530 + 0.083287) x 20000
//   is below 0: no load on the welds).
//   Opening MAWP, hot and corroded: the pressure at which the areas balance,
//   with tr(P) = 12.125 P / (20000 - 0.6 P), trn(P) = 3.3125 P / (17100 + 0.4 P):
//   at 253.9 psi tr = 0.155108, trn = 0.048893: A = 0.946165, A1 = 0.561946
//   (5.92197 x 0.094892), A2 = 5 x 0.258107 x 0.855 x 0.25 = 0.275851,
//   sum - A = +0.000687 in2; at 254.0 psi -0.000073 (tr = 0.155170,
//   A = 0.946541, A1 = 0.561581, A2 = 0.275831): 253.9 psi to the printed
//   0.1 psi, not above the balance.
TEST_F(SampleJobNozzles, ShellInletReinforcementByHand) {
    run_calculation("bem-fixed-us.KMT");
    using namespace pad;
    EXPECT_NEAR(word(91, OPENING), 6.011, 1e-4);
    EXPECT_NEAR(word(91, TR), 0.091349, 2e-6);
    EXPECT_NEAR(word(91, TRN), 0.028955, 2e-6);
    EXPECT_NEAR(word(91, REQUIRED), 0.557229, 2e-5);
    EXPECT_NEAR(word(91, A1), 0.939530, 2e-5);
    EXPECT_NEAR(word(91, A2), 0.297160, 2e-5);
    EXPECT_NEAR(word(91, WELD_AREAS), 0.109056, 2e-6);
    EXPECT_NEAR(word(91, SUM), 1.345746, 5e-5);
    EXPECT_EQ(word(91, ADEQUATE), 1.0f);
    EXPECT_EQ(word(91, PAD_THICKNESS), 0.0f);
    EXPECT_EQ(word(91, LOAD), 0.0f);
    EXPECT_FLOAT_EQ(word(91, MAWP_HOT), 253.9f);
    EXPECT_NEAR(word(91, NECK_WELD), 0.357143, 1e-6);
    // The neck: Sch 80 kept, the pad removed, the weld leg in the pad's cell.
    EXPECT_FLOAT_EQ(ZTKS(61), 0.432f);
    EXPECT_EQ(ZMAT(91), 0.0f);
    EXPECT_NEAR(ZNO(91), 0.357143, 1e-6);
    // Every nozzle of the job has its neck record and its opening record.
    for (int64_t k : {61, 62, 63, 64, 91, 92, 93, 94}) {
        int64_t flag = 0;
        DSKIO(1, 0, 0, k, flag);
        EXPECT_EQ(flag, 0) << "component " << k;
    }
}

// The shell inlet S1 judged by the pressure-area method of VIII-2 4.5 for
// every opening (input item 1736 = 2): the hand calculation of
// pressure_area_test.cpp (same neck, shell, stresses and 150 psi) with the
// neck fillet of UW-16(c), 0.357143 in (A41 = 0.063776 in2):
//   AT = 0.435262 + 0.855 x 0.371644 + 0.063776 = 0.816793 in2; Ap = 65.72499
//   sigma_avg = 150 x 65.72499 / 0.816793 = 12070.1; PL = 2 x 12070.1 -
//   7349.7 = 16790.4 psi <= 25650
//   Pmax1 = 25650 / (2 x 65.72499 / 0.816793 - 48.99830) = 229.15 psi;
//   Pmax2 = 408.18; Pmax = 229.15 >= 150: accepted without a pad.
// Under this route the opening's MAWP is Pmax, 229.15 psi, as its page
// prints it (the area balance of UG-37 does not decide the opening here).
TEST_F(SampleJobNozzles, ShellInletByThePressureAreaMethod) {
    run_calculation("bem-fixed-us.KMT", [](std::string& text) {
        const std::string after = "'','','ShellExtPress','1',9,0.0\n";
        const auto at = text.find(after);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + after.size(), "'','','','1',1736,2\n");
    });
    EXPECT_EQ(X(1736), 2.0f);
    EXPECT_NEAR(word(91, 453), 16790.4, 3.0);  // PL
    EXPECT_NEAR(word(91, 464), 229.15, 0.05);  // Pmax1
    EXPECT_NEAR(word(91, 465), 408.18, 0.1);   // Pmax2
    EXPECT_NEAR(word(91, 466), 229.15, 0.05);  // Pmax
    EXPECT_EQ(word(91, pad::PAD_THICKNESS), 0.0f);
    EXPECT_NEAR(word(91, pad::MAWP_HOT), 229.15, 0.05);
    EXPECT_NEAR(engine().mawp.value(3, 91), 229.15, 0.05);
}

// The openings of bem-fixed-us new and cold (70 F, no corrosion allowance;
// SA-516 70 Sv = 20000 psi, SA-106 B Sn = 17100 psi, fr = 0.855), each the
// pressure at which its areas balance, to the printed 0.1 psi and not above
// it. The walls and limits are the new ones (UG-40: L = max(d, Rn + tn +
// t) on the new d), the neck fillets those of UW-16(c) on the nominal walls.
//   S1 (NPS 6 Sch 80, Do = 6.625, tn = 0.432 in) in the 24 in shell (t =
//   0.375 in, R = 12 in): the hand calculation of reinforcement_areas_test
//   (MawpIsTheBalanceToThePrintedStepNeverAbove): +0.000454 in2 at 399.0 psi,
//   -0.000284 at 399.1: 399.0 psi. Fillet tmin = 0.375, tc = 0.25, leg
//   0.357143 in, throat 0.25 in: OK.
//   T1 (NPS 4 Sch 80, Do = 4.5, tn = 0.337 in) in the 24 in front head
//   cylinder (t = 0.375 in, R = 12 in): d = 4.5 - 0.674 = 3.826 in, L = d;
//   hl = min(0.9375, 0.8425) = 0.8425 in; fillet tmin = min(0.75, 0.375,
//   0.337) = 0.337, tc = min(0.25, 0.2359) = 0.2359 in, leg 0.337 in, A41 =
//   0.337^2 x 0.855 = 0.097101 in2; tr(P) = 12 P / (20000 - 0.6 P), trn(P) =
//   2.25 P / (17100 + 0.4 P); A = 3.923730 tr, A1 = 3.728270 (0.375 - tr),
//   A2 = 2 (tn - trn) hl fr (= 5 (tn - trn) fr tn)
//     P = 409.5: tr = 0.248756, trn = 0.053370: A = 0.976051, A1 = 0.470672,
//       A2 = 0.408618: +0.000340 in2
//     P = 409.6: tr = 0.248817, trn = 0.053383: A = 0.976293, A1 = 0.470443,
//       A2 = 0.408600: -0.000149 in2: 409.5 psi.
// (Before, the new-and-cold pass kept the corroded limit L = 6.011 in of S1
// and printed 400.4 psi, above its balance.)
TEST_F(SampleJobNozzles, OpeningsNewAndColdByHand) {
    run_calculation("bem-fixed-us.KMT");
    using namespace pad;
    EXPECT_FLOAT_EQ(word(91, MAWP_COLD), 399.0f);
    EXPECT_FLOAT_EQ(word(93, MAWP_COLD), 409.5f);
    EXPECT_FLOAT_EQ(engine().mawp.value(6, 91), 399.0f);
    EXPECT_FLOAT_EQ(engine().mawp.value(6, 93), 409.5f);
    EXPECT_FLOAT_EQ(word(91, pad::UW16_TMIN), 0.375f);
    EXPECT_FLOAT_EQ(word(91, pad::UW16_TC), 0.25f);
    EXPECT_NEAR(word(91, pad::UW16_THROAT), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(word(91, pad::UW16_VERDICT), 1.0f);
    EXPECT_FLOAT_EQ(word(93, pad::UW16_TMIN), 0.337f);
    EXPECT_NEAR(word(93, pad::UW16_TC), 0.2359, 1e-6);
    EXPECT_NEAR(word(93, NECK_WELD), 0.337, 1e-6);
    EXPECT_FLOAT_EQ(word(93, pad::UW16_VERDICT), 1.0f);
}

// aes-floating-si, the shell inlet S1 (NPS 6 Sch 80: Do = 168.27 mm, tn =
// 10.97 mm, cn = 3 mm, SA-106 B Sn = 117.9 N/mm2) in the shell of 620 mm
// OD, t = 10 mm, c = 3 mm (SA-516 70, Sv = 137.9 N/mm2 hot and cold), 1.0
// N/mm2; fr = 117.9 / 137.9 = 0.854967. Neck fillet of UW-16(c): tmin =
// min(19.05, 10, 10.97) = 10 mm, tc = min(6.35, 7) = 6.35 mm, leg 9.071429
// mm, A41 = 9.071429^2 x fr = 70.355963 mm2.
//   Hot and corroded: d = 168.27 - 2 x 7.97 = 152.33 mm, L = d, t = 7 mm,
//   tn = 7.97 mm, R = 303 mm, hl = 17.5 mm; tr(P) = 303 P / (137.9 - 0.6 P),
//   trn(P) = 84.135 P / (117.9 + 0.4 P); A = (d + 2 tn (1 - fr)) tr, A1 =
//   (d - 2 tn (1 - fr)) (t - tr), A2 = 5 (tn - trn) fr t:
//     P = 1.951: tr = 4.323525, trn = 1.383104: A = 668.5978, A1 = 401.5199,
//       A2 = 197.1053: +0.3834 mm2
//     P = 1.952: tr = 4.325760: A = 668.9434, A1 = 401.1846, A2 = 197.0843:
//       -0.3186 mm2: 1.951 N/mm2 (19.51 bar).
//   New and cold: d = 168.27 - 21.94 = 146.33 mm, L = d, t = 10, tn = 10.97,
//   R = 300 mm, hl = 25 mm:
//     P = 2.919: tr = 6.431943, trn = 2.062610: A = 961.6527, A1 = 510.7602,
//       A2 = 380.7764: +0.2398 mm2
//     P = 2.920: tr = 6.434175: A = 961.9864, A1 = 510.4407, A2 = 380.7465:
//       -0.4433 mm2: 2.919 N/mm2 (29.19 bar; 29.38 bar had been printed).
TEST_F(SampleJobNozzles, FloatingHeadShellInletHotAndColdByHand) {
    run_calculation("aes-floating-si.KMT");
    using namespace pad;
    EXPECT_NEAR(word(91, NECK_WELD), 9.071429, 1e-4);
    EXPECT_NEAR(word(91, MAWP_HOT), 1.951, 1e-5);
    EXPECT_NEAR(word(91, MAWP_COLD), 2.919, 1e-5);
}

// bku-div2-us, the shell inlet S1 on the kettle reducer (a 30 deg cone,
// 36 in inside at its large end, t = 0.4375 in, c = 0.125 in, SA-516 70 at
// 350 F, S = 20000 psi): VIII-2 4.5.8 rates it by the cylinder's rules on
// the radius Reff = (D/2) / cos(alpha). NPS 6 Sch 80 neck (SA-106 B, Sn =
// 17100 psi), 8 in projection, neck fillet of UW-16(c) 0.25 / 0.7 in (tmin
// = min(0.75, 0.4375, 0.432) = 0.432, tc = 0.25 in), 150 psi.
//   Hot and corroded: D = 36.25 in, t = 0.3125 in, tn = 0.307 in: the hand
//   calculation of pressure_area_test.cpp (RadialNozzleInConeByTheCylinder
//   RulesOf4_5_8): Reff = 20.928947 in, AT = 1.197124 in2, Pmax =
//   min(175.668, 296.422) = 175.668 psi.
//   New and cold (70 F, S = 20000 and 17100 psi): D = 36 in, t = 0.4375 in,
//   tn = 0.432 in, Rn = 2.8805 in:
//     Reff = 18 / 0.866025 = 20.784610; LR = min(sqrt(20.784610 x 0.4375),
//     5.761) = 3.015504; LH = sqrt(2.8805 x 0.432) + 0.4375 = 1.553016
//     lambda = 6.193 / sqrt((41.569219 + 0.4375) x 0.4375) = 1.444617: factor 1
//     A1 = 0.4375 x 3.015504 = 1.319283; A2 = 0.432 x 1.553016 = 0.670903
//     AT = 1.319283 + 0.855 x 0.670903 + 0.063776 = 1.956681
//     Rxn = 0.432 / ln(1.149974) = 3.091471; Rxs = 0.4375 / ln(1.021049) = 21.002600
//     Ap = 3.091471 x 1.553016 + 21.0026 x (3.015504 + 0.432) + 21.0026 x 2.8805
//        = 4.801102 + 72.406454 + 60.497989 = 137.705651
//     Pmax1 = 25650 / (2 x 137.705651 / 1.956681 - 48.006) = 276.555 psi
//     Pmax2 = 20000 x 0.4375 / 21.0026 = 416.615 psi: Pmax = 276.555 psi.
// The opening is rated (no Warning 997) and governs the shell side.
TEST_F(SampleJobNozzles, ReducerNozzleRatedByTheConeRulesOf4_5_8) {
    run_calculation("bku-div2-us.KMT");
    EXPECT_EQ(ZDIMF(61), 126.0f);
    EXPECT_NEAR(word(91, 485), 20.928947, 1e-4);  // Reff
    EXPECT_NEAR(word(91, pad::DIV2_AREA_AT), 1.197124, 2e-5);
    EXPECT_NEAR(word(91, 466), 175.668, 0.02);  // Pmax
    EXPECT_NEAR(word(91, pad::MAWP_HOT), 175.668, 0.02);
    EXPECT_NEAR(word(91, pad::MAWP_COLD), 276.555, 0.03);
    EXPECT_NEAR(engine().mawp.value(3, 91), 175.668, 0.02);
    EXPECT_NEAR(engine().mawp.value(6, 91), 276.555, 0.03);
}

// bem-largeopening-us, the 42 in inlet S1 in the 72 in shell at 50 psi: the
// stress check of Appendix 1-7(b) applies (the hand calculation of
// reinforcement_report_test.cpp, LargeOpeningStressCheckSample): at 50 psi
// Sm = 12583.4 psi, Sm + Sb = 20663.1 psi, S = 20000 psi; both grow with P:
//   hot and corroded: min(50 x 20000 / 12583.4, 50 x 30000 / 20663.1)
//     = min(79.47, 72.593) = 72.593 psi: 72.5 psi to the printed step;
//   new and cold (t = 0.5, tn = 0.75 in, R = 36 in, Rn = 20.25 in; Ls =
//   max(sqrt(36.25 x 0.5), 8) = 8 in, Ln = max(sqrt(20.625 x 0.75), 12) = 12 in):
//     As = 0.5 x 4.257347 + (3.933033 + 0.5) x 0.75 = 5.453448 in2
//     Sm = 50 (36 (0.75 + 20.25 + 4.257347) + 20.25 (0.5 + 3.933033)) / As = 9159.6 psi
//     section: shell 4.0 in2 at 0.25, neck 0.75 x 12.5 = 9.375 in2 at 6.25:
//     a = (1 + 58.59375) / 13.375 = 4.455607, e = 4.205607
//     I = 8 x 0.125/12 + 4 x 4.205607^2 + 0.75 x 12.5^3/12 + 9.375 x 1.794393^2
//       = 0.083333 + 70.748537 + 122.070313 + 30.186042 = 223.088225 in4
//     M = 50 (20.25^3/6 + 36 x 20.25 x 4.205607) = 50 (1383.960938 + 3065.887850) = 222492.4
//     Sb = M a / I = 4443.7 psi
//     min(50 x 20000 / 9159.6, 50 x 30000 / 13603.4) = min(109.17, 110.27) = 109.17:
//     109.1 psi.
// The areas balance above both (they held 110.7 and 150 psi before).
TEST_F(SampleJobNozzles, LargeOpeningRatedByItsStressCheck) {
    run_calculation("bem-largeopening-us.KMT");
    EXPECT_FLOAT_EQ(word(91, pad::MAWP_HOT), 72.5f);
    EXPECT_FLOAT_EQ(word(91, pad::MAWP_COLD), 109.1f);
}

}  // namespace
}  // namespace hx
