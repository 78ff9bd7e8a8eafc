#include "parts/tubesheets/uhx_fixed_sweeps.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/uhx_sides.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using namespace uhx13;

// The axial displacement of the expansion joint of one case. Joint with n =
// 2 convolutions, Kj = 2e5 lbf/in, Dj = 33 in; shell Ds = 31 in, ts = 0.5
// in, Ks = 1e6 lbf/in, J = 0.5, nu_s = 0.3, sigma_s,m = 1000 psi, Ps = 150
// psi; L = 194 in, alpha_s,m = 6.5e-6 /F, Ts = 200 F, Ta = 70 F.
//   shell area pi ts (Ds + ts) = pi 0.5 31.5 = 49.480084 in2
//   sigma_s,m area/(J Ks) = 1000 x 49.480084/(0.5e6)      = 0.0989602
//   Ps pi Ds^2 nu_s/(2 Ks) = 150 pi 961 0.3/2e6             = 0.0679291
//   Ps (pi/8)(Dj^2 - Ds^2)/Kj = 150 x 0.3926991 x 128/2e5   = 0.0376991
//   thermal alpha_s,m (Ts - Ta) L = 6.5e-6 x 130 x 194       = 0.163930
//   with a band l1 = 10 in, alpha_s,1 = 7e-6: 130 (6.5e-6 x 174 + 20 x
//   7e-6) = 0.165230
// Input item 1377 below 3 (or 8, 9):
//   case 7: (0.163930 + 0.0989602 - 0.0679291 + 0.0376991)/2 = 0.1163301
//   case 3 (no thermal term): (0.0989602 - 0.0679291 + 0.0376991)/2 = 0.0343651
//   case 7 with the band: (0.165230 + ...)/2 = 0.1169801
//   case 3 without a joint rigidity: (0.0989602 - 0.0679291)/2 = 0.0155155
// Item 1377 = 5: (0.0989602 + 0.0376991)/2 = 0.0683296 in any case.
// Report term sigma_s,m area/(n Kj) = 49480.084/4e5 = 0.1237002.
class UhxJointDisplacement : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ZDIMI(117) = 2;
        w.alpha_s = 6.5e-6f;
        w.t_shell = 200;
        w.ta = 70;
        w.band.alpha = 7e-6f;
        in.ds = 31;
        in.ts = 0.5f;
        in.ps = 150;
        in.nu_s = 0.3f;
        in.dj = 33;
        in.kj = 2e5f;
        in.tube_length = 194;
        r.ks = 1e6f;
        r.j = 0.5f;
        r.sigma_sm = 1000;
    }
    FixedWork w;
    Uhx13Input in;
    Uhx13Result r;
};

TEST_F(UhxJointDisplacement, ByCaseAndKind) {
    const struct {
        int load_case;
        float item_1377, band_length, kj;
        double dj;
    } rows[] = {
        {7, 0, 0, 2e5f, 0.1163301},  {3, 0, 0, 2e5f, 0.0343651}, {7, 9, 0, 2e5f, 0.1163301},
        {7, 0, 10, 2e5f, 0.1169801}, {3, 1, 0, 0, 0.0155155},    {7, 5, 0, 2e5f, 0.0683296},
        {3, 5, 0, 2e5f, 0.0683296},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "case " << row.load_case << " item " << row.item_1377);
        X(1377) = row.item_1377;
        in.load_case = row.load_case;
        in.band_length = row.band_length;
        in.kj = row.kj;
        const JointDisplacement d = joint_displacement(w, in, r);
        EXPECT_NEAR(d.dj, row.dj, 2e-6);
        EXPECT_NEAR(d.term, row.kj > 0 ? 0.1237002 : 0.0, 2e-6);
    }
}

// No convolution count: one convolution.
TEST_F(UhxJointDisplacement, NoConvolutionCountIsOne) {
    ZDIMI(117) = 0;
    X(1377) = 5;
    in.load_case = 3;
    EXPECT_NEAR(joint_displacement(w, in, r).dj, 0.1366593, 4e-6);
}

// The thick-joint server inputs of the front tubesheet (input item 586 =
// 2): dj of sweep 1 of the pass for cases 1 (input 18), 2 (15) and 8 (14);
// a case not computed sends 0; the rear tubesheet sends nothing.
TEST_F(UhxJointDisplacement, ServerTakesCasesOneTwoAndEight) {
    using F = FIXED_TS_RESULTS;
    EngineState& e = engine();
    X(586) = 2;
    for (int c : {1, 8}) e.uhx_fixed_results.computed[0][1][c - 1] = true;
    e.fixed_ts_results->at(F::JointDisplacement, 1, 1, 2, 1) = 0.125f;
    e.fixed_ts_results->at(F::JointDisplacement, 1, 2, 2, 1) = 0.5f;  // not computed
    e.fixed_ts_results->at(F::JointDisplacement, 1, 8, 2, 1) = -0.25f;
    e.fixed_ts_results->at(F::JointDisplacement, 1, 1, 2, 2) = 9.0f;  // sweep 2: not sent
    e.exjsrv_inputs.real(15) = 7;
    send_joint_displacements(1, 2);
    EXPECT_EQ(e.exjsrv_inputs.real(18), 0.125);
    EXPECT_EQ(e.exjsrv_inputs.real(15), 0.0);
    EXPECT_EQ(e.exjsrv_inputs.real(14), -0.25);
    e.exjsrv_inputs.real(18) = 3;
    send_joint_displacements(2, 2);
    EXPECT_EQ(e.exjsrv_inputs.real(18), 3.0);
}

// A type-96 joint carries the shell's axial force on its reduced diameter:
// dj = A_s sigma_ax/Kj with A_s = pi ts (Ds + ts) = 49.480084 in2, here
// sigma_ax = -800 psi and Kj = 2e5 lbf/in: dj = -39584.067/2e5 = -0.1979203
// in, for every case and without the convolution count (n = 2 here); the
// report term stays sigma_s,m A_s/(n Kj) = 0.1237002. No joint rigidity:
// dj = 0.
TEST_F(UhxJointDisplacement, TypeNinetySixJointFromTheAxialStress) {
    in.j96_diameter = 23.25f;
    r.shell_axial = -800;
    for (int c : {3, 7}) {
        in.load_case = c;
        const JointDisplacement d = joint_displacement(w, in, r);
        test::expect_hand_value(d.dj, -0.1979203);
        test::expect_hand_value(d.term, 0.1237002);
    }
    in.kj = 0;
    EXPECT_EQ(joint_displacement(w, in, r).dj, 0.0f);
}

// Dj of the case from EXJ_DIAMETERS (1 shell ID corroded, 2 shell ID new,
// 3 outer-cylinder ID new, 4 outer-cylinder ID corroded): the corroded pass
// takes word 4, else word 1; the new pass word 3, else word 2; Ds when the
// joint gave no diameter.
TEST_F(UhxJointDisplacement, JointInsideDiameterByPass) {
    const struct {
        float w1, w2, w3, w4;
        double pass1, pass2;
    } rows[] = {{30.875f, 31, 34, 34.25f, 34.25, 34},
                {30.875f, 31, 0, 0, 30.875, 31},
                {0, 0, 0, 0, 31.5, 31.5}};
    EXJ_DIAMETERS& d = engine().exj_diameters;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "words " << row.w1 << " " << row.w3);
        d.word(1) = row.w1;
        d.word(2) = row.w2;
        d.word(3) = row.w3;
        d.word(4) = row.w4;
        EXPECT_EQ(joint_inside_diameter(1, 31.5f), static_cast<float>(row.pass1));
        EXPECT_EQ(joint_inside_diameter(2, 31.5f), static_cast<float>(row.pass2));
    }
}

// The type-96 percentage: input item 1715 when in (0, 100], else 33.333336;
// the joint is component 116 when it has a material, else 115; 0 without a
// type-96 joint.
TEST_F(UhxJointDisplacement, TypeNinetySixPercentage) {
    EXPECT_EQ(j96_percentage(), 0.0f);
    ZMAT(115) = 1109;
    ZTYP(115) = 96;
    X(1715) = 25;
    EXPECT_EQ(j96_percentage(), 25.0f);
    for (float given : {0.0f, -5.0f, 100.5f}) {
        X(1715) = given;
        EXPECT_EQ(j96_percentage(), 33.333336f) << given;
    }
    X(1715) = 100;
    EXPECT_EQ(j96_percentage(), 100.0f);
    ZMAT(116) = 1109;
    ZTYP(116) = 94;
    EXPECT_EQ(j96_percentage(), 0.0f);
    ZTYP(116) = 96;
    EXPECT_EQ(j96_percentage(), 100.0f);
}

// D' = Ds (1 - p/100), Ds = 24 in: p = 25 gives 18 in; the default
// 33.333336 gives 24 x 0.66666664 = 16.0 in; p = 100 and no joint give 0
// (the membrane stress then keeps Ds).
TEST_F(UhxJointDisplacement, TypeNinetySixReducedDiameter) {
    EXPECT_EQ(j96_reduced_diameter(24), 0.0f);
    ZMAT(115) = 1109;
    ZTYP(115) = 96;
    X(1715) = 25;
    EXPECT_FLOAT_EQ(j96_reduced_diameter(24), 18.0f);
    X(1715) = 0;
    EXPECT_NEAR(j96_reduced_diameter(24), 16.0f, 1e-5f);
    X(1715) = 100;
    EXPECT_EQ(j96_reduced_diameter(24), 0.0f);
}
}  // namespace
}  // namespace hx
