// The three nozzle-load methods on the nozzles of the sample job
// examples/bem-fixed-us.KMT (24 in ID shell of SA-516 70, 150 psi at 300 F,
// 0.125 in corrosion allowance; nozzle 1 6.625 in OD x 0.432 in on the
// shell, nozzle 3 4.5 in OD x 0.337 in on the shell). The nozzle driver that
// places the nozzles on their hosts is not built yet, so the cells it would
// set are set here as it sets them. The given loads stay within the
// allowables; the same nozzles overloaded report their failed checks.
// The material data carry no yield strength at temperature for SA-516 70;
// the test gives its specified minimum yield, 38 ksi (its room-temperature
// yield in the material data), beside the allowable stress of 20 ksi at
// 300 F (ASME II-D Table 1A) and the tensile strength of 70 ksi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/fitted_local_stress.h"
#include "parts/nozzles/nozzle_load_curves.h"
#include "parts/nozzles/wrc107_driver.h"
#include "parts/shells/shells_fixture.h"
#include "run/file_units.h"
#include "run/record_store.h"

namespace hx {
namespace {

void sa516_70(int64_t kind, float code, float& temperature, float, float) {
    auto& r = engine().material.result;
    r.fill(0);
    if (kind == 5) r(1) = 20000;
    if (kind == 6) r(1) = 38000;
    if (kind == 10) r(1) = 70000;
}

class BemNozzleLoads : public test::ShellTest {
  protected:
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
    void SetUp() override {
        ShellTest::SetUp();
        set_mat_prop_fetch(sa516_70);
        use_scratch_folder();
        ZTKS(125) = 1;  // fixed tubesheets
        ZMAT(1) = 1109;
        ZOD(1) = 24.75f;
        ZTKS(1) = 0.375f;
        A(17, 1) = 0.125f;
        ZDIMA(124) = 0.125f;
        ZNO(124) = 300;
        RC(70) = 150;
        nozzle(1, 6.625f, 0.432f, 3);
        nozzle(3, 4.5f, 0.337f, 2);
        X(233) = 1;  // WRC 107: check
    }
    void nozzle(int i, float od, float wall, float location) {
        const int n = 60 + i;
        ZMAT(n) = 1109;
        ZOD(n) = od;
        ZTKS(n) = wall;
        ZNO(n) = location;
        ZDIMF(n) = 1;
        A(26, n) = 0.125f;
    }
    // Loads P, VC, VL, MC, ML, MT of nozzle i (own input items).
    void loads(int i, float scale) {
        const float l[6] = {100, 50, 50, 500, 500, 200};
        for (int q = 0; q < 6; ++q) X(3800 + 10 * q + i) = l[q] * scale;
    }
    // The largest stress intensity of the WRC 107 records (record 3 words
    // 17 to 24).
    static float largest_intensity(const std::array<float, 500>& w) {
        return *std::max_element(w.begin() + 216, w.begin() + 224);
    }
    std::array<float, 500> record(int component) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 0, component, not_stored);
        EXPECT_EQ(not_stored, 0) << "component " << component;
        std::array<float, 500> w{};
        for (int k = 1; k <= 500; ++k)
            w[static_cast<std::size_t>(k - 1)] = engine().records.read.word(k);
        return w;
    }
};

TEST_F(BemNozzleLoads, WithinTheAllowables) {
    loads(1, 1);
    loads(3, 1);
    B_WRCGEN();
    B_NZLDET();
    B_NZL_FIT_STRESS();
    for (int i : {1, 3}) {
        // WRC 107: T = 0.375 - 0.125 = 0.25, Rm = (24.75 - 0.375 + 0.125)/2
        // = 12.25, gamma = 49; the largest intensity within S_a = 1.5 S.
        const auto w = record(210 + i);
        EXPECT_NEAR(w[0], 0.25f, 1e-6f);
        EXPECT_NEAR(w[1], 49.0f, 1e-4f);
        EXPECT_NEAR(w[2], 0.875f * (i == 1 ? 3.3125f : 2.25f) / 12.25f, 1e-5f);
        const float sa = w[200 + 76];
        EXPECT_GT(sa, 0.0f);
        const float smax = largest_intensity(w);
        EXPECT_GT(smax, 0.0f);
        EXPECT_LE(smax, sa);
        // Allowable loads by curves in words 51..100 of record 2.
        const auto n = record(60 + i);
        EXPECT_EQ(n[150 + 33], 0.0f);    // computed
        EXPECT_GT(n[150 + 28], 500.0f);  // Pa above P
        EXPECT_GT(n[150 + 34], 500.0f);  // moment left by P above M1
        // Fitted stresses: record 200 + i, combinations within their limits.
        const auto f = record(200 + i);
        EXPECT_GT(f[60], 0.0f);
        EXPECT_LE(f[60], f[66]);  // S1 <= shell total limit
        EXPECT_LE(f[64], f[71]);  // S2 <= shell membrane limit
    }
    for (int m : {186, 357, 737, 738, 811, 812, 813, 814}) EXPECT_FALSE(has_message(m)) << m;
}

TEST_F(BemNozzleLoads, OverloadedNozzleReportsItsFailedChecks) {
    loads(1, 40);  // P = 4000 lbf, moments 20000 in-lbf
    B_WRCGEN();
    B_NZLDET();
    B_NZL_FIT_STRESS();
    EXPECT_TRUE(has_message(186));
    EXPECT_TRUE(has_message(737));
    EXPECT_TRUE(has_message(738));
    EXPECT_TRUE(has_message(813) || has_message(814));
    // The note file FORT51: the heading and the point's line.
    char line[80];
    ASSERT_TRUE(unit_read_direct(51, 2, line, sizeof line));
    EXPECT_NE(std::string(line, sizeof line).find("ALLOWABLE"), std::string::npos);
    EXPECT_EQ(RC(40), 2.0f);
    const auto w = record(211);
    float flags = 0;
    for (int q = 0; q < 8; ++q) flags += w[static_cast<std::size_t>(300 + 9 + q)];
    EXPECT_EQ(flags, 1.0f);  // the point of the largest intensity
}

// Mode 3 (allowable loads): the overloaded nozzle's six loads are scaled
// down together until the largest intensity lies within 97 % to 100 % of
// S_a; the record carries the scaled loads.
TEST_F(BemNozzleLoads, Mode3ScalesTheLoadsToTheAllowable) {
    X(233) = 3;
    loads(1, 40);
    B_WRCGEN();
    const auto w = record(211);
    const float sa = w[200 + 76];
    const float smax = largest_intensity(w);
    EXPECT_GT(smax, 0.97f * sa);
    EXPECT_LE(smax, sa);
    const float p = w[200 + 42], mc = w[200 + 48];
    EXPECT_LT(p, 4000.0f);
    EXPECT_GT(p, 0.0f);
    EXPECT_NEAR(mc / p, 5.0f, 1e-3f);  // the loads keep their proportions
}

// Mode 2 (pad sizing): the pad grows by the thickness step (1/16 in) until
// the largest intensity is within S_a; the record carries the pad found.
TEST_F(BemNozzleLoads, Mode2SizesThePad) {
    X(233) = 2;
    loads(1, 30);
    B_WRCGEN();
    const auto w = record(211);
    const float pad = w[200 + 67];
    EXPECT_GT(pad, 0.0f);
    EXPECT_NEAR(std::fmod(pad, 0.0625f), 0.0f, 1e-4f);
    EXPECT_NEAR(w[0], 0.25f + pad, 1e-5f);  // T = ts - c + tp
    const float smax = largest_intensity(w);
    EXPECT_LE(smax, w[200 + 76]);
}

// A nozzle on the front cover is taken on a sphere: t_n = 0.307,
// r_m = 3.3125 - 0.1535 = 3.159, gamma = r_m/t_n = 10.29, rho = T/t_n =
// 0.25/0.307 = 0.8143, U = r0/sqrt(Rm T) with Rm = (24.75 - 0.375 +
// 0.125)/2 = 12.25 (no head record): 3.3125/sqrt(12.25 x 0.25) = 1.8929.
TEST_F(BemNozzleLoads, NozzleOnACoverIsOnASphere) {
    ZMAT(5) = 1109;
    ZOD(5) = 24.75f;
    ZTKS(5) = 0.375f;
    ZDIMF(61) = 5;
    ZNO(61) = 1;
    ZDIMA(125) = 0.125f;
    ZNO(125) = 250;
    RC(71) = 150;
    loads(1, 1);
    B_WRCGEN();
    const auto w = record(211);
    EXPECT_NEAR(w[1], 10.29f, 0.01f);
    EXPECT_NEAR(w[2], 0.8143f, 1e-3f);
    EXPECT_NEAR(w[3], 1.8929f, 1e-3f);
    EXPECT_EQ(w[200 + 75], 2.0f);  // shell kind: sphere
    EXPECT_GT(w[200 + 16], 0.0f);  // intensity at Au
}

// Which nozzles the WRC driver takes: a location code of 9.5 and a host
// that is an expansion-joint cylinder are skipped silently; a load given as
// exactly 0 takes the common default item, one of -0.5 is used as given.
TEST_F(BemNozzleLoads, WrcDriverSkipsAndLoadDefaults) {
    ZNO(63) = 9.5f;
    ZDIMF(61) = 115;
    nozzle(4, 4.5f, 0.337f, 2);
    X(3804) = 0;  // P: the default item 225
    X(225) = 300;
    X(3844) = -0.5f;  // ML as given
    B_WRCGEN();
    int64_t not_stored = 0;
    for (int i : {1, 3}) {
        DSKIO(1, 1, 0, 210 + i, not_stored);
        EXPECT_EQ(not_stored, 1) << "nozzle " << i;
    }
    const auto w = record(214);
    EXPECT_EQ(w[200 + 42], 300.0f);  // P
    EXPECT_EQ(w[200 + 52], -0.5f);   // ML
}

// Fitted stresses: an own load item below -100000 counts as not given (set
// to 0) and the default item serves; a nozzle on a cover gets note 815 and
// is still computed.
TEST_F(BemNozzleLoads, FittedStressLoadItemsAndHosts) {
    ZMAT(5) = 1109;
    ZOD(5) = 24.75f;
    ZTKS(5) = 0.375f;
    ZDIMF(63) = 5;
    loads(1, 1);
    X(3801) = -200000;
    X(225) = 150;
    loads(3, 1);
    B_NZL_FIT_STRESS();
    EXPECT_EQ(X(3801), 0.0f);
    EXPECT_EQ(record(201)[25], 150.0f);  // P after the default
    EXPECT_GT(record(203)[60], 0.0f);    // S1 of the nozzle on the cover
    EXPECT_TRUE(has_message(815));
}

}  // namespace
}  // namespace hx
