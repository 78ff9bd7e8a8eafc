// The membrane stresses of a kettle shell's parts under one load case and
// the band model that B_SHELL_STIFFNESS keeps per analysis pass for the
// report, by hand.
#include "parts/tubesheets/kettle_band_stress.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/tubesheets/kettle_band_model.h"
#include "parts/tubesheets/kettle_shell_stiffness.h"

namespace hx {
namespace {

// Stub Ds' = 24 in (as' = 12), ts' = 0.5 in; ao = 10 in; Ps = 100 psi,
// Pt = 50 psi, Pe = 30 psi; cone tk = 0.5 in, half-apex angle 30 deg
// (cos = 0.8660254), large end Dcone = 36 in, small end D1 = 24 in; kettle
// Dq = 36 in, tq = 0.5 in. By hand:
//   (2 as' + ts') ts' = 24.5 (0.5) = 12.25 in^2; rho' = 1.2;
//   sigma 1 = (144 (50) + 100 ((1.44 - 1)(100 - 50) + 30)) / 12.25
//           = (7200 + 5200) / 12.25 = 1012.2449 psi;
//   C = pi 12400 - pi 144 (100) = -2000 pi lbf;
//   large end, R = 18: (-2000 + 324 (100)) pi / (2 pi 18 (0.5) 0.8660254)
//           = 30400 / 15.588457 = 1950.1609 psi;
//   small end, R = 12: (-2000 + 144 (100)) / (2 (12)(0.5) 0.8660254)
//           = 12400 / 10.392305 = 1193.1906 psi;
//   kettle, aq = 18: (-2000 + 32400) / ((36.5)(0.5)) = 30400 / 18.25
//           = 1665.7534 psi.
TEST(KettleBandStress, HandCalculation) {
    SHELL_BAND_DATA::Kettle k;
    k.stub_diameter = 24;
    k.stub_t = 0.5f;
    k.cone_t = 0.5f;
    k.angle = 30;
    k.cone_diameter = 36;
    k.shell_diameter = 24;
    k.kettle_diameter = 36;
    k.kettle_t = 0.5f;
    const std::array<float, 4> s = kettle_band_stresses(100, 50, 30, 10, k);
    EXPECT_NEAR(s[0], 1012.2449, 0.01);
    EXPECT_NEAR(s[1], 1950.1609, 0.02);
    EXPECT_NEAR(s[2], 1193.1906, 0.02);
    EXPECT_NEAR(s[3], 1665.7534, 0.02);
}

// A stub without a wall, or no ao, gives no stresses (no division by 0).
TEST(KettleBandStress, NoSectionNoStress) {
    SHELL_BAND_DATA::Kettle k;
    k.stub_diameter = 24;
    const std::array<float, 4> s = kettle_band_stresses(100, 50, 30, 10, k);
    for (float v : s) EXPECT_EQ(v, 0.0f);
    k.stub_t = 0.5f;
    for (float v : kettle_band_stresses(100, 50, 30, 0, k)) EXPECT_EQ(v, 0.0f);
}

class KettleBandModel : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// The band model of each pass. Cone wall ZTKS(126) = 0.5, outside
// diameter ZOD(126) = 37, length ZDIMA(126) = 24; shell ZOD(1) = 25,
// ZTKS(1) = 0.5, stub length ZDIMA(1) = 10; kettle wall ZTKS(127) = 0.5,
// inside diameter ZDIME(127) = 36, length (item 557) 120; allowance
// c = 0.125 (array 16 of component 120), cone angle ZDIMD(130) = 30.
// Pass 1 (c = 0.125): tk = 0.375; Dk = 37 - 0.75 = 36.25; D = 25 - 0.75
// = 24.25; tq = 0.375; Dq = 36 + 0.25 = 36.25; Ls = 10.125.
// Pass 2 (c = 0): tk = 0.5; Dk = 36; D = 24; tq = 0.5; Dq = 36; Ls = 10.
// Band 1 (kettle cylinder) S = 17100 psi, nu = 0.29; band 2 (cone)
// S = 20000 psi, nu = 0.3.
TEST_F(KettleBandModel, BlockOfEachPass) {
    ZTKS(126) = 0.5f;
    ZOD(126) = 37;
    ZDIMA(126) = 24;
    ZOD(1) = 25;
    ZTKS(1) = 0.5f;
    ZDIMA(1) = 10;
    ZTKS(127) = 0.5f;
    ZDIME(127) = 36;
    X(557) = 120;
    A(16, 120) = 0.125f;
    ZDIMD(130) = 30;
    MAIN_MATL_DATA& md = engine().main_matl;
    md.kettle_reducer(4) = 20000;
    md.kettle_reducer(14) = 29.0e6f;
    md.kettle_reducer(16) = 0.3f;
    md.cylinder[4](4) = 17100;
    md.cylinder[4](14) = 28.3e6f;
    md.cylinder[4](16) = 0.29f;
    const SHELL_BAND_DATA& band = engine().shell_band;
    struct Want {
        int pass;
        float tk, dk, d, tq, dq, ls;
    };
    for (const Want& w : {Want{1, 0.375f, 36.25f, 24.25f, 0.375f, 36.25f, 10.125f},
                          Want{2, 0.5f, 36, 24, 0.5f, 36, 10}}) {
        KettleInput in;
        in.es = 29.0e6f;
        in.pass = w.pass;
        B_SHELL_STIFFNESS(in);
        const KettleBandPass p = kettle_band_pass(band, w.pass);
        EXPECT_FLOAT_EQ(p.thk_a, w.tk) << w.pass;
        EXPECT_FLOAT_EQ(p.dia_a, w.dk) << w.pass;
        EXPECT_FLOAT_EQ(p.dia_ref, w.d) << w.pass;
        EXPECT_FLOAT_EQ(p.thk_b, w.tq) << w.pass;
        EXPECT_FLOAT_EQ(p.dia_b, w.dq) << w.pass;
        EXPECT_FLOAT_EQ(p.len_1, 24) << w.pass;
        EXPECT_FLOAT_EQ(p.len_2, 120) << w.pass;
        EXPECT_FLOAT_EQ(p.len_3, w.ls) << w.pass;
        EXPECT_FLOAT_EQ(p.s1, 17100) << w.pass;
        EXPECT_FLOAT_EQ(p.s2, 20000) << w.pass;
    }
    EXPECT_FLOAT_EQ(band.kettle.nu_kettle, 0.29f);
    EXPECT_FLOAT_EQ(band.kettle.nu_cone, 0.3f);
    // Pass 1's block stays after pass 2 ran.
    EXPECT_FLOAT_EQ(kettle_band_pass(band, 1).dia_ref, 24.25f);
}

// The range of the kettle model, shell D = ZOD(1) - 2 ZTKS(1) = 25 - 1 =
// 24 in: the cone angle at most 30 degrees (60 with item 1109 = 2), the
// cone length from 0.5 D = 12 to 1.5 D = 36 in, the kettle diameter at
// most 2.17 D = 52.08 in.
TEST_F(KettleBandModel, RangeOfTheModel) {
    struct Row {
        float angle, item_1109, cone, kettle, applicable;
    };
    const Row rows[] = {{30, 0, 24, 36, 1},    {35, 0, 24, 36, 0},    {35, 2, 24, 36, 1},
                        {65, 2, 24, 36, 0},    {30, 0, 11.9f, 36, 0}, {30, 0, 36, 36, 1},
                        {30, 0, 24, 52.1f, 0}, {30, 0, 24, 52.0f, 1}};
    ZOD(1) = 25;
    ZTKS(1) = 0.5f;
    for (const Row& r : rows) {
        ZDIMD(130) = r.angle;
        X(1109) = r.item_1109;
        ZDIMA(126) = r.cone;
        ZDIME(127) = r.kettle;
        float applicable = -1;
        B_UHX_APPLICABILITY(applicable);
        EXPECT_EQ(applicable, r.applicable) << r.angle << " " << r.cone << " " << r.kettle;
    }
}

}  // namespace
}  // namespace hx
