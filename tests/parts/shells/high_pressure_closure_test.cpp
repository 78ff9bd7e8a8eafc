// The high-pressure closure of the front end: flat cover on its seat, the
// cylinder ring, bolting and gasket. Hand calculation in the comment.
#include "parts/shells/high_pressure_closure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class HighPressureClosure : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    static float word(int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, 200, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(n);
    }
};

// US units, P = 1000 psi at 300 F, seat D = 19.75 + 0.25 = 20 in, cover and
// cylinder SA-516 70 (S = 20000 psi at 300 F, ASME II-D Table 1A), no
// allowance, 1/16 in step:
//   F = 0.7854 P D^2 = 0.7854 x 1000 x 400 = 314160 lbf;
//   cover t = D sqrt(0.3 P / S) = 20 sqrt(0.015) = 2.449490 in -> 2.5 in;
//   shear t = F / (2.51328 S D) = 314160 / 1005312 = 0.3125 in.
// Gasket 1322 (spiral wound, y = 10000 psi, 0.175 in thick) and bolts SA-193
// B7 (S = 25000 psi at 300 F), width N = 0.5 in to start:
//   seating load W = D pi (N / 2) y = 20 x 3.1416 x 0.25 x 10000
//                  = 157080 lbf; bolt area needed 157080 / 25000
//                  = 6.2832 in2 -> 32 bolts of 0.202 in2 (steps of 4):
//                  6.464 in2;
//   width needed (S_b A_b + F) / (pi D 2 y) = (161600 + 314160) / 1256640
//                  = 0.378597 in <= 0.5 in: N stays 0.5 in; gasket 20.5 /
//                  19.5 in.
TEST_F(HighPressureClosure, CoverThicknessAndBolting) {
    RC(20) = 0.25f;
    ZTYP(125) = 1000.0f;
    ZNO(125) = 300.0f;
    ZDIMH(2) = 19.75f;
    ZTKS(2) = 1.5f;
    ZOD(2) = 22.75f;
    ZMAT(2) = 1109.0f;
    ZMAT(5) = 1109.0f;
    B_DCLOSE();
    EXPECT_NEAR(word(12), 314160.0f, 1.0f);
    EXPECT_NEAR(word(14), 2.449490f, 2e-5);
    EXPECT_FLOAT_EQ(word(27), 2.5f);
    EXPECT_NEAR(word(13), 0.3125f, 1e-5);
    EXPECT_FLOAT_EQ(ZTKS(5), 2.5f);
    EXPECT_EQ(ZTYP(5), 4.0f);
    EXPECT_NEAR(word(38), 157080.0f, 1.0f);
    EXPECT_EQ(word(30), 32.0f);
    EXPECT_NEAR(word(37), 0.378597f, 2e-5);
    EXPECT_FLOAT_EQ(word(36), 0.5f);
    EXPECT_FLOAT_EQ(ZOD(33), 20.5f);
    EXPECT_FLOAT_EQ(ZDIMA(33), 19.5f);
    EXPECT_EQ(ZMAT(200), 1109.0f);
}

// The checks and ratings of the closure of the test above (US units, P =
// 1000 psi at 300 F, SA-516 70: S = 20000 psi, Sy = 33.67 ksi at 300 F and
// 38 ksi at 70 F, ASME II-D Table Y-1; SA-193 B7 S = 25000 psi at 70 and
// 300 F; no allowance; the seam's E left at 1):
//   ring diameter d = D + 0.625 + 2 (0 + 1/16 + 0.625) = 22 in;
//   ring height sqrt(9 F e / (2.51328 Sy d)), e = 0.75 in:
//     sqrt(9 x 314160 x 0.75 / (2.51328 x 33670 x 22)) = 1.06727 in,
//     rounded up to 1.125 in;
//   bending s2 = 6 F e / (d pi h^2) = 1413720 / (22 x 3.1416 x 1.265625)
//     = 16161.62 psi, 16.16162 per psi of P.
// The wall under the groove t = (OD - d) / 2 - c and s1 = P (d / (2 t) +
// 0.6):
// The ring-height rule h >= sqrt(9 F e / (0.8 pi Sy d)) holds the bending
// to 6 x 0.8 Sy / 9 = 0.533333 Sy: 17957.33 psi hot, 20266.67 psi new and
// cold, reached at 17957.33 / 16.16162 = 1111.11 psi hot (= P (h / h
// needed)^2 = 1000 (1.125 / 1.06727)^2) and 20266.67 / 16.16162 = 1254.00
// psi new and cold.
//   OD 24 in: t = 1 in, s1 = 1000 x 11.6 = 11600 psi <= S E = 20000;
//     combined 1.5 sqrt(11600^2 + 16161.62^2) = 29840.49 psi <= Sy 33670;
//     MAWP of ring and groove min(20000 / 11.6, 33670 / 29.84049, 1111.11)
//     = min(1724.14, 1128.332, 1111.11) = 1111.11 psi hot (the ring
//     height governs), with Sy = 38000 new and cold: min(1724.14, 38000 /
//     29.84049, 1254.00) = min(1724.14, 1273.437, 1254.00) = 1254.00 psi.
//   OD 22.75 in: t = 0.375 in, s1 = 1000 (11 / 0.375 + 0.6) = 29933.33 psi
//     > 20000: warning 3941 (29933.33, 20000), the first failed check;
//     combined 1.5 sqrt(29933.33^2 + 16161.62^2) = 51026.51 > 33670;
//     MAWP min(20000 / 29.93333, 33670 / 51.02651, 1111.11) = min(668.151,
//     659.853, 1111.11) = 659.853 psi hot, min(668.151, 744.71, 1254.00) =
//     668.151 psi cold.
// Cover (t = 2.5 in): bending S t^2 / (0.3 D^2) = 125000 / 120 = 1041.667
// psi, shear 2.51328 S t / (0.7854 D) = 8000 psi: 1041.667 psi, hot and
// cold alike. Bolted gasket: (2 pi D y N - Sb Ab) / (0.7854 D^2) =
// (628320 - 25000 x 6.464) / 314.16 = 1485.612 psi at both temperatures.
// The closure's bolts become the front cover's bolting 103: SA-193 B7 (code
// 1159), 5/8 in, strength 105000 psi (header word 20), its limit under test
// 90 % of it, 94500 psi.
TEST_F(HighPressureClosure, GrooveRingBoltsAndGasketAreCheckedAndRated) {
    const struct {
        float od, wall, s1, combined_hot, ring_hot, ring_cold;
        bool fails;
    } cases[] = {{24.0f, 1.0f, 11600.0f, 1128.332f, 1111.11f, 1254.00f, false},
                 {22.75f, 0.375f, 29933.33f, 659.853f, 659.853f, 668.151f, true}};
    for (const auto& c : cases) {
        RC(20) = 0.25f;
        RC(4) = 1;
        ZTYP(125) = 1000.0f;
        ZNO(125) = 300.0f;
        ZDIMH(2) = 19.75f;
        ZTKS(2) = 1.5f;
        ZOD(2) = c.od;
        ZMAT(2) = 1109.0f;
        ZMAT(5) = 1109.0f;
        B_DCLOSE();
        EXPECT_FLOAT_EQ(word(18), 22.0f);
        EXPECT_FLOAT_EQ(word(hpc::GROOVE_WALL), c.wall);
        EXPECT_NEAR(word(11), c.s1, 0.05f);
        EXPECT_FLOAT_EQ(word(hpc::GROOVE_ALLOWABLE), 20000.0f);
        EXPECT_FLOAT_EQ(word(26), 1.125f);
        EXPECT_NEAR(word(25), 16161.62f, 0.05f);
        EXPECT_NEAR(word(hpc::RING_BENDING_LIMIT), 17957.33f, 0.05f);
        EXPECT_NEAR(word(hpc::HEIGHT_MAWP), 1111.11f, 0.02f);
        EXPECT_NEAR(word(hpc::HEIGHT_MAWP_COLD), 1254.00f, 0.02f);
        EXPECT_NEAR(word(hpc::COMBINED_MAWP), c.combined_hot, 2e-5f * c.combined_hot);
        EXPECT_NEAR(engine().mawp.value(3, 200), c.ring_hot, 2e-5f * c.ring_hot);
        EXPECT_NEAR(engine().mawp.value(6, 200), c.ring_cold, 2e-5f * c.ring_cold);
        EXPECT_NEAR(engine().mawp.value(3, 5), 1041.667f, 0.01f);
        EXPECT_NEAR(engine().mawp.value(6, 5), 1041.667f, 0.01f);
        EXPECT_NEAR(engine().mawp.value(3, 103), 1485.612f, 0.02f);
        EXPECT_NEAR(engine().mawp.value(6, 103), 1485.612f, 0.02f);
        EXPECT_FLOAT_EQ(engine().mawp.value(2, 103), 25000.0f);
        EXPECT_EQ(ZMAT(103), 1159.0f);
        EXPECT_FLOAT_EQ(ZOD(103), 0.625f);
        EXPECT_FLOAT_EQ(A(17, 103), 105000.0f);
        EXPECT_FLOAT_EQ(A(21, 103), 94500.0f);
        const test::Message m = message(static_cast<int>(kMsgClosureCheckFails));
        if (c.fails) {
            EXPECT_EQ(m.component, 200);
            EXPECT_EQ(m.kind, "Warning");
            EXPECT_NEAR(m.value1, 29933.33f, 0.05f);
            EXPECT_FLOAT_EQ(m.value2, 20000.0f);
        } else {
            EXPECT_EQ(m.number, 0) << m;
        }
        // A fresh model for the next case.
        TearDown();
        SetUp();
    }
}

// The ring's rating by each check, per unit pressure a1 (hoop stress under
// the groove) and a2 (ring bending), S E and Sy:
//   a1 = 11.6, a2 = 16.16162, S E = 20000, Sy = 33670 (the ring above):
//     groove 20000 / 11.6 = 1724.138; combined 33670 / (1.5 sqrt(11.6^2 +
//     16.16162^2)) = 33670 / 29.84049 = 1128.332; height 0.533333 x 33670 /
//     16.16162 = 1111.11: the height governs;
//   a1 = 46.62609, a2 = 70.49175, S E = 137.895, Sy = 235.784 N/mm2 (the
//     closure of deu-hpclosure-si at 120 C): groove 137.895 / 46.62609 =
//     2.957464; combined 235.784 / (1.5 sqrt(46.62609^2 + 70.49175^2)) =
//     235.784 / 126.7751 = 1.859860; height 0.533333 x 235.784 / 70.49175
//     = 125.7515 / 70.49175 = 1.783918;
//   a1 = 100, a2 = 1, S E = 20000, Sy = 33670: the groove wall governs,
//     200; combined 33670 / 150.0075 = 224.4554; height 17957.33;
//   no wall (a1 = 0): no rating.
TEST(ShearRingRating, EveryCheckOfThePageRatesTheRing) {
    const struct {
        float a1, a2, se, sy, groove, combined, height, least;
    } cases[] = {
        {11.6f, 16.16162f, 20000.0f, 33670.0f, 1724.138f, 1128.332f, 1111.11f, 1111.11f},
        {46.62609f, 70.49175f, 137.895f, 235.784f, 2.957464f, 1.859860f, 1.783918f, 1.783918f},
        {100.0f, 1.0f, 20000.0f, 33670.0f, 200.0f, 224.4554f, 17957.33f, 200.0f},
        {0.0f, 16.16162f, 20000.0f, 33670.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const RingRating r = rate_shear_ring(c.a1, c.a2, c.se, c.sy);
        EXPECT_NEAR(r.groove, c.groove, 2e-5f * c.groove + 1e-6f) << c.a1;
        EXPECT_NEAR(r.combined, c.combined, 2e-5f * c.combined + 1e-6f) << c.a1;
        EXPECT_NEAR(r.height, c.height, 2e-5f * c.height + 1e-6f) << c.a1;
        EXPECT_NEAR(r.least, c.least, 2e-5f * c.least + 1e-6f) << c.a1;
    }
    EXPECT_NEAR(ring_height_bending_limit(33670.0f), 17957.33f, 0.02f);
}

}  // namespace
}  // namespace hx
