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
#include "parts/nozzles/wrc107_stress.h"
#include "parts/shells/heads.h"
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

// A nozzle in the crown of a formed head is taken on the sphere of the
// crown, as the head calculation stored its corroded inside crown radius L'
// (record 3 word 12 of the head): 2:1 ellipsoidal head of 24 in ID, c =
// 0.125 in: L' = K1 Di = 0.9 x 24.25 = 21.825 in; torispherical head with
// crown 24.75 in: L' = L + c = 24.875 in. Nozzle 3, 4.5 x 0.337 in, head
// wall 0.375 in, P = 100, VC = VL = 50, MC = ML = 500, MT = 200:
//   T = 0.375 - 0.125 = 0.25, Rm = L' + T/2, tn = 0.212, rm = 2.25 - 0.106
//   = 2.144, gamma = rm/tn = 10.1132, rho = T/tn = 1.17925,
//   U = 2.25 / sqrt(Rm T): 2:1 Rm = 21.95, U = 0.960495; torispherical
//   Rm = 25.0, U = 0.9.
// The factors from the WRC 537 fits of SP-2, SP-3, SP-5, SP-6 and SM-2,
// SM-3, SM-5, SM-6 at U, linear in rho (1 to 2) and in gamma (5 to 15); for
// example SPNX at U = 0.960495: 0.042312, 0.052343, 0.026705, 0.029266 ->
// 0.0354451. Slots 1, 2, 3, 4, 10, 11, 12, 13:
//   2:1:  0.0354451, 0.0418308, 0.0500150, 0.0715484, 0.0999974,
//         0.0159167, 0.102092, 0.0331040
//   tori: 0.0375022, 0.0451906, 0.0547007, 0.0809436, 0.106521,
//         0.0174232, 0.108418, 0.0378231
// Pressure stress on the crown, p (Ro - 0.8 t)/(2 t) with Ro = L' + t,
// t = 0.25: 150 x 21.875 / 0.5 = 6562.5 and 150 x 24.925 / 0.5 = 7477.5 psi.
// The sheet (WRC 107 Table 3; V1 at C, D, V2 at A, B) gives the eight
// intensities Au, Al, Bu, Bl, Cu, Cl, Du, Dl:
//   2:1:  4767.16, 8536.49, 8054.77, 6195.74, 4763.86, 8534.83, 8059.84,
//         6199.37
//   tori: 5591.43, 9589.24, 9040.38, 7050.95, 5588.38, 9587.64, 9045.06,
//         7054.54
TEST_F(BemNozzleLoads, NozzleInTheCrownOfAFormedHead) {
    struct Case {
        float crown, rm, u;
        float factors[8];
        float intensity[8];
    };
    const Case cases[] = {
        {21.825f,
         21.95f,
         0.960495f,
         {0.0354451f, 0.0418308f, 0.0500150f, 0.0715484f, 0.0999974f, 0.0159167f, 0.102092f,
          0.0331040f},
         {4767.16f, 8536.49f, 8054.77f, 6195.74f, 4763.86f, 8534.83f, 8059.84f, 6199.37f}},
        {24.875f,
         25.0f,
         0.9f,
         {0.0375022f, 0.0451906f, 0.0547007f, 0.0809436f, 0.106521f, 0.0174232f, 0.108418f,
          0.0378231f},
         {5591.43f, 9589.24f, 9040.38f, 7050.95f, 5588.38f, 9587.64f, 9045.06f, 7054.54f}},
    };
    // Record 3 words 25..36 hold slots 1, 2, 10, 11, 3, 4, 5, 6, 12, 13, 14, 15.
    const int slot_word[8] = {225, 226, 229, 230, 227, 228, 233, 234};
    ZMAT(61) = 0;
    ZMAT(5) = 1109;
    ZOD(5) = 24.75f;
    ZTKS(5) = 0.375f;
    A(17, 5) = 0.125f;
    ZDIMF(63) = 5;
    ZNO(63) = 1;
    ZDIMA(125) = 0.125f;
    ZNO(125) = 250;
    RC(71) = 150;
    loads(3, 1);
    for (const Case& c : cases) {
        engine().records.write.word.fill(0);
        engine().records.write.word(kHeadCrownRadiusWord) = c.crown;
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, 5, not_stored);
        B_WRCGEN();
        const auto w = record(213);
        EXPECT_NEAR(w[200 + 73], c.rm, 1e-5f * c.rm);
        EXPECT_NEAR(w[3], c.u, 1e-5f * c.u);
        EXPECT_NEAR(w[1], 10.1132f, 1e-4f);
        EXPECT_NEAR(w[2], 1.17925f, 1e-5f);
        for (int k = 0; k < 8; ++k)
            EXPECT_NEAR(w[static_cast<std::size_t>(slot_word[k] - 1)], c.factors[k],
                        2e-5f * c.factors[k])
                << "slot word " << slot_word[k];
        for (int q = 0; q < 8; ++q)
            EXPECT_NEAR(w[static_cast<std::size_t>(216 + q)], c.intensity[q],
                        2e-5f * c.intensity[q])
                << "point " << q;
        EXPECT_FALSE(has_message(357));
    }
}

// A nozzle with a reinforcing pad is taken at the nozzle, where shell and
// pad carry it (T = ts + te - c), and at the pad's edge, where the shell
// alone carries an attachment of the pad's radius (T = ts - c); the larger
// intensity governs. Nozzle 1 (6.625 in) with a pad 10.0 x 0.375 in on the
// 24 in shell (Rm = 12.25), the sample's loads, pressure stresses 7365 and
// 3607.5 psi:
//   nozzle: T = 0.625, gamma = 19.6, beta = 0.875 x 3.3125 / 12.25 =
//     0.236607; factors between the curves 15 and 25 (1A, 3C: 15 and 50),
//     e.g. 4C 2.94257, 3A 0.810070, 3B 2.14453, 1A 0.0859861; intensities
//     Au..Dl 7046.13, 7421.95, 7398.75, 7361.11, 6874.99, 7717.75, 7495.18,
//     7207.88 (largest 7717.75 at Cl);
//   pad edge: T = 0.25, gamma = 49, ro = 5.0, beta = 0.357143; e.g. 4C
//     4.51367, 3A 1.42194, 3B 2.68186, 1A 0.0608664; intensities 6776.50,
//     7206.33, 7279.44, 7307.74, 5974.92, 8412.57, 7791.36, 6916.78
//     (largest 8412.57 at Cl): the pad edge governs.
// A pad no wider than the nozzle has no edge on the shell: the nozzle alone.
TEST_F(BemNozzleLoads, PaddedNozzleAtTheNozzleAndAtThePadEdge) {
    struct Case {
        float pad_od, t, ro, location;
        float intensity[8];
    };
    const Case cases[] = {
        {10.0f,
         0.25f,
         5.0f,
         kAtPadEdge,
         {6776.50f, 7206.33f, 7279.44f, 7307.74f, 5974.92f, 8412.57f, 7791.36f, 6916.78f}},
        {6.625f,
         0.625f,
         3.3125f,
         kAtNozzle,
         {7046.13f, 7421.95f, 7398.75f, 7361.11f, 6874.99f, 7717.75f, 7495.18f, 7207.88f}},
    };
    ZMAT(63) = 0;
    ZTKS(91) = 0.375f;
    loads(1, 1);
    for (const Case& c : cases) {
        ZOD(91) = c.pad_od;
        B_WRCGEN();
        const auto w = record(211);
        EXPECT_NEAR(w[0], c.t, 1e-6f);
        EXPECT_NEAR(w[5], c.ro, 1e-6f);
        EXPECT_EQ(w[300 + kWrcLocationWord - 1], c.location);
        for (int q = 0; q < 8; ++q)
            EXPECT_NEAR(w[static_cast<std::size_t>(216 + q)], c.intensity[q],
                        2e-5f * c.intensity[q])
                << "pad " << c.pad_od << " point " << q;
        EXPECT_FALSE(has_message(357));
    }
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
