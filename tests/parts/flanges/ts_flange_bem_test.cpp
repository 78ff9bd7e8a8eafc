// The loose tubesheet flanges of examples/bem-tsflange-us.KMT (US units,
// input item 1003 = 2): the tubesheets are welded to the shell and not
// extended; the bonnet flanges bolt to a ring behind each tubesheet, designed
// as a loose ring flange (ASME VIII-1 Appendix 2, loose-type flange of ratio
// K = A / B'), through the whole calculation section.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/tubesheets/tema_fixed_record.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class BemTubesheetFlange : public test::SampleJobRun {
  protected:
    void SetUp() override {
        SampleJobRun::SetUp();
        run_calculation("bem-tsflange-us.KMT");
    }
};

// Front joint: channel flange 17 on the ring 24 behind the front tubesheet.
// Joint (Appendix 2): gasket 26.25 x 0.5 in spiral wound (m 3, y 10 000
// psi), b0 = N/2 = 0.25 <= 1/4 in, so b = 0.25 and G = 26.25 - 0.5 = 25.75;
// 36 bolts of 3/4 in (root 0.302 in2), Sa = Sb = 25 000 psi; 150 psi; two
// passes: rib 0.1875 in wide over the gasket's inside diameter 25.25.
//   Wm2 = pi b G y + y w L = 3.1416 x 0.25 x 25.75 x 10 000 + 10 000 x
//         0.1875 x 25.25 = 202 240.5 + 47 343.75 = 249 584.2
//   H = 0.7854 G^2 P = 78 115.4; Hp = 2 pi b G m P + 2 w m L P = 18 201.6 +
//       4 260.9 = 22 462.6; Wm1 = 100 578
//   Am = Wm2 / Sa = 9.98337; Ab = 36 x 0.302 = 10.872 in2
//   W = (Am + Ab) Sa / 2 = 10.427685 x 25 000 = 260 692.1 lb
// Ring (loose ring flange on the shell, OD 24 + 2 x 0.375 = 24.75 in):
//   B' = 24.75 + 0.125 = 24.875; weld w0' = 0.7 x 0.25 / 0.707 = 0.2475
//   -> 0.25 (corroded shell wall 0.375 - 0.125); reaction diameter
//   Gr = (2 w0' + G_o + B') / 2 = (0.5 + 26.25 + 24.875) / 2 = 25.8125;
//   hG = (C - Gr) / 2 = (27.5 - 25.8125) / 2 = 0.84375
//   M = W hG = 219 959.0 in-lb; M / B' = 8842.57
//   K = A / B' = 29.125 / 24.875 = 1.170854
//   Y = (0.66845 + 5.7169 K^2 log10 K / (K^2 - 1)) / (K - 1) = 12.38453
//   t = sqrt(M Y / (S B')) = sqrt(8842.57 x 12.38453 / 20 000) = 2.33999 in
//     (S = 20 000 psi, SA-105 at 250 F), 2.375 in on the 1/16 in step.
// Rigidity (Appendix 2-14, loose ring): J = 109.4 M / (ln K t^3 KL E),
//   KL = 0.2, E = 28.35e6 psi (TM-1 at 250 F, between 28.6 and 28.1):
//   t = 2.375: J = 2.008; 2.9375: 1.061; 3.0: 0.9965 <= 1 -> t = 3.0 in.
TEST_F(BemTubesheetFlange, FrontRingFlangeByHand) {
    EXPECT_NEAR(word(17, 90), 249584.2, 1.0);   // Wm2
    EXPECT_NEAR(word(17, 88), 100578, 1.0);     // Wm1
    EXPECT_NEAR(word(17, 190), 9.98337, 1e-4);  // Am
    EXPECT_NEAR(word(17, 191), 10.872, 1e-4);   // Ab
    EXPECT_NEAR(word(17, 291), 260692.1, 2.0);  // W on the ring
    EXPECT_FLOAT_EQ(word(17, 284), 24.875f);    // B'
    EXPECT_FLOAT_EQ(word(17, 290), 25.8125f);   // Gr
    EXPECT_FLOAT_EQ(word(17, 288), 0.84375f);   // hG
    EXPECT_NEAR(word(17, 289), 8842.57, 0.05);  // M / B'
    EXPECT_NEAR(word(17, 292), 1.170854, 1e-6);
    EXPECT_NEAR(word(17, 293), 12.38453, 1e-4);
    EXPECT_NEAR(word(17, 81), 2.33999, 1e-5);  // required, unrounded
    EXPECT_FLOAT_EQ(word(17, 5), 3.0f);        // raised for rigidity
    EXPECT_FLOAT_EQ(ZTKS(24), 3.0f);
    EXPECT_FLOAT_EQ(A(18, 24), 25.8125f);
}

// Rear joint: bonnet flange 18 on the ring 25, no pass-partition rib:
//   Wm2 = 202 240.5, Am = 8.08962, Ab = 28 x 0.302 = 8.456 in2
//   W = (8.08962 + 8.456) / 2 x 25 000 = 206 820.3; the ring geometry is the
//   front's (B' 24.875, hG 0.84375, K 1.170854, Y 12.38453):
//   M / B' = 206 820.3 x 0.84375 / 24.875 = 7015.26
//   t = sqrt(7015.26 x 12.38453 / 20 000) = 2.08423 in -> 2.125;
//   rigidity with M = 174 504.6: J(2.75) = 1.026, J(2.8125) = 0.959 ->
//   t = 2.8125 in.
TEST_F(BemTubesheetFlange, RearRingFlangeByHand) {
    EXPECT_NEAR(word(18, 291), 206820.3, 2.0);
    EXPECT_NEAR(word(18, 289), 7015.26, 0.05);
    EXPECT_NEAR(word(18, 81), 2.08423, 1e-5);
    EXPECT_FLOAT_EQ(word(18, 5), 2.8125f);
    EXPECT_FLOAT_EQ(ZTKS(25), 2.8125f);
}

// The TEMA fixed-tubesheet calculation of the same job takes the moment of
// the ring it is clamped by as its flange moments (RCB-7.1341, 7.1342: the
// total moment acting upon the extension, Appendix 2), both sides alike:
//   front Mt = Ms = M* = W hG = 260 692.1 x 0.84375 = 219 959.0 lbf in;
//   rear  Mt = Ms = M* = 206 820.3 x 0.84375 = 174 504.6 lbf in.
// Bolting pressures Pb = 6.2 M / (G^3 F^2) with the shell's inside diameter
// G = 24 in new and 24.25 in corroded (0.125 in shell-side allowance) and
// F = 1.0 (ts/G = 0.375/24 = 0.0156 and 0.25/24.25 = 0.0103, both <= 0.02):
//   front 6.2 x 219 959.0 / 13 824 = 98.6506 psi (new),
//         / 14 260.52 = 95.6309 psi (corroded);
//   rear  6.2 x 174 504.6 / 13 824 = 78.2645 psi, / 14 260.52 = 75.8688 psi.
// Required extension thickness (RCB-7.1341) with the tubesheet's outside
// diameter A = 26.25 in, G = 24.25 in, K = A/G = 1.082474, S = 20 000 psi
// (SA-516 70 at 300 F):
//   tr = 0.98 sqrt(M* (3.71 K^2 ln K + K^2 - 1) / (S (A - G)(1.86 K^2 + 1)))
//      = 0.98 sqrt(M* x 0.516263 / 127 178.2): front 0.926032 in, rear
//        0.824819 in.
// (Taking the ring's bolt load W itself as the moment gave Pb = 116.9 psi and
// tr = 1.0081 in at the front.)
TEST_F(BemTubesheetFlange, TemaBoltingMomentsAreTheMomentOfTheRing) {
    struct Side {
        int component;
        double moment, pb_new, pb_corroded, t_extension;
    };
    for (const Side& s : {Side{11, 219959.0, 98.6506, 95.6309, 0.926032},
                          Side{12, 174504.6, 78.2645, 75.8688, 0.824819}}) {
        SCOPED_TRACE(s.component);
        EXPECT_NEAR(word(s.component, tfr::MOMENT_TUBE_SIDE), s.moment, 1e-5 * s.moment);
        EXPECT_NEAR(word(s.component, tfr::MOMENT_SHELL_SIDE), s.moment, 1e-5 * s.moment);
        EXPECT_NEAR(word(s.component, tfr::EXT_MOMENT), s.moment, 1e-5 * s.moment);
        for (int k = 0; k < 2; ++k) {
            const double pb = k == 0 ? s.pb_new : s.pb_corroded;
            EXPECT_NEAR(word(s.component, tfr::PBT_FIRST + k), pb, 1e-5 * pb) << "Pbt " << k;
            EXPECT_NEAR(word(s.component, tfr::PBS_FIRST + k), pb, 1e-5 * pb) << "Pbs " << k;
        }
        EXPECT_NEAR(word(s.component, tfr::EXT_THICKNESS), s.t_extension, 1e-5 * s.t_extension);
    }
}

}  // namespace
}  // namespace hx
