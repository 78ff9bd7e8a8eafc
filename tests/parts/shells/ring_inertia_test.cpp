// Stiffening rings by ASME VIII-1 UG-29(a). Factor A comes from an injected
// chart reading, so that each case controls what the chart answers: the 300 F curve of Fig. CS-2 (ASME II-D 2025,
// Table CS-2, customary tabular values), read in reverse
// with logarithmic interpolation, and the elastic line A = 2 B / E with
// E = 29.0e6 psi below its knee. Expected values are hand calculations.
#include "parts/shells/ring_inertia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using shells::W;

// Table CS-2, 300 F: (A, B psi).
constexpr std::pair<double, double> kCs2At300[] = {
    {1e-05, 145},    {0.000172, 2500}, {0.000783, 11300}, {0.0008, 11400},
    {0.0009, 11800}, {0.001, 12300},   {0.002, 15000},    {0.003, 16200},
    {0.004, 16800},  {0.005, 17200},   {0.025, 17600},    {0.1, 17600}};

int g_readings = 0;

int64_t cs2_reader(float, float, float b, float& a, float& e) {
    ++g_readings;
    e = 29.0e6f;
    if (b <= 2500) return 3;  // elastic line of the chart
    for (std::size_t i = 1; i < std::size(kCs2At300); ++i) {
        const auto [a0, b0] = kCs2At300[i - 1];
        const auto [a1, b1] = kCs2At300[i];
        if (b <= b1 && b1 > b0) {
            a = static_cast<float>(
                std::exp(std::log(a0) + std::log(b / b0) / std::log(b1 / b0) * std::log(a1 / a0)));
            return 1;
        }
    }
    return 0;  // beyond the end of the chart
}

int64_t no_reading(float, float, float, float& a, float& e) {
    ++g_readings;
    a = e = 0.0f;
    return 0;
}

class RingInertia : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_readings = 0;
        set_ring_chart_reader(cs2_reader);
        RC(rc::ICOMP) = 1;
        RC(rc::SHELL_VACUUM_PRESSURE) = -170;  // |P| = 170 psi
        ZMAT(1) = 1109;
        ZMAT(184) = 1109;
        ZOD(1) = 24.75f;
        // The shell record: Do 24.75 in, 3/8 in with 1/8 in corrosion
        // (ts = 0.25 in), required for external pressure 0.40 in with the
        // corrosion (0.275 in net, above ts: t = ts), 300 F, three rings.
        W(4) = 0.375f;
        W(5) = 24.75f;
        W(13) = 0.125f;
        W(57) = 120;
        W(99) = 100;
        W(59) = 300;
        W(98) = 0.40f;
        W(113) = 0.275f;
        W(119) = 3;
        W(151) = 0.375f;  // ring 3/8 in x 3 in
        W(150) = 3;
    }
    void TearDown() override {
        set_ring_chart_reader(nullptr);
        ShellTest::TearDown();
    }
};

// Ls = min(120, 100) = 100 in; As = 0.375 x 3 = 1.125 in2; t = min(0.275,
// 0.25) = 0.25 in; B = 0.75 x 24.75 x 170 / (1.125 / 100 + 0.25) = 12079.0
// psi; A between (0.0009, 11800) and (0.001, 12300), log-log: 0.00095501.
// Is = 24.75^2 x 100 x 0.26125 x A / 14 = 1.0917 in4 > d h^3 / 12 = 0.84375;
// Is' = ... / 10.9 = 1.4021 in4; ring with the shell strip 1.1 sqrt(24.75 x
// 0.25) = 2.7362 in: centroid 1.13554 in, I = 0.0035628 + 0.84375 + 1.12331
// = 1.97062 in4 >= Is': adequate.
TEST_F(RingInertia, Ug29RingWithItsShellStrip) {
    B_RING_INERTIA(1);
    EXPECT_FLOAT_EQ(W(122), 100.0f);
    EXPECT_FLOAT_EQ(W(124), 3.0f);
    EXPECT_FLOAT_EQ(W(128), 1.125f);
    EXPECT_FLOAT_EQ(W(129), 0.25f);
    EXPECT_FLOAT_EQ(W(149), 0.25f);
    EXPECT_NEAR(W(133), 12079.0, 0.5);
    EXPECT_NEAR(W(132), 0.00095501, 2e-8);
    EXPECT_NEAR(W(135), 1.0917, 5e-4);
    EXPECT_NEAR(W(136), 1.4021, 5e-4);
    EXPECT_NEAR(W(137), 2.7362, 1e-4);
    EXPECT_FLOAT_EQ(W(138), 0.84375f);
    EXPECT_NEAR(W(144), 1.13554, 1e-4);
    EXPECT_NEAR(W(148), 1.97062, 1e-4);
    EXPECT_FALSE(has_message(343));
    EXPECT_FALSE(has_message(511));
    // The ring component: base = ZOD of the shell.
    EXPECT_FLOAT_EQ(ZOD(184), 30.75f);
    EXPECT_FLOAT_EQ(ZDIMH(184), 24.75f);
    EXPECT_FLOAT_EQ(ZTKS(184), 0.375f);
    EXPECT_FLOAT_EQ(ZDIMA(184), 3.0f);
    EXPECT_FLOAT_EQ(ZNO(184), 3.0f);
    EXPECT_EQ(g_readings, 1);  // ring and shell of one material: one reading
}

// A given 3/8 x 1 1/2 in bar: B = 3155.625 / 0.255625 = 12344.6 psi, A =
// 0.0010127; Is' = 1.4548 in4 against I = 0.3454 in4 and Is = 1.1327 against
// 0.10547: inadequate. Messages 343 and 511 go to the ring (184); the
// current component is the shell's again afterwards.
TEST_F(RingInertia, GivenRingTooWeakIsReportedForTheRing) {
    W(150) = 1.5f;
    B_RING_INERTIA(1);
    EXPECT_NEAR(W(132), 0.0010127, 2e-7);
    EXPECT_NEAR(W(136), 1.4548, 1e-3);
    EXPECT_NEAR(W(148), 0.34536, 1e-4);
    EXPECT_FLOAT_EQ(W(126), 0.375f);  // the given bar is not enlarged
    for (int n : {343, 511}) {
        const test::Message m = message(n);
        EXPECT_EQ(m.component, 184) << n;
        EXPECT_EQ(m.kind, "Warning") << n;
    }
    EXPECT_FLOAT_EQ(RC(rc::ICOMP), 1.0f);
}

// Without a given bar thickness the bar starts at the shell thickness with
// h = 8 d and grows by 1/16 in until a test passes: the final bar passes,
// the one a step thinner does not (both checked by the UG-29 formulas here).
TEST_F(RingInertia, BarGrowsUntilItSuffices) {
    W(151) = 0;
    W(150) = 0;
    W(4) = 0.25f;  // d starts at 1/4 in, h at 2 in
    W(13) = 0.0f;  // ts = 0.25 in
    B_RING_INERTIA(1);
    const double d = W(126), h = W(127);
    EXPECT_DOUBLE_EQ(h, 8 * d);
    EXPECT_GT(d, 0.25);
    const auto passes = [](double dd) {
        const double hh = 8 * dd, as = dd * hh, ts = 0.25, ls = 100, d_o = 24.75;
        const double b = 0.75 * d_o * 170 / (as / ls + ts);
        float a = 0, e = 0;
        const int64_t s = cs2_reader(0, 300, static_cast<float>(b), a, e);
        const double aa = s == 3 ? 2 * b / e : a;
        const double is = d_o * d_o * ls * (ts + as / ls) * aa / 14;
        const double is2 = d_o * d_o * ls * (ts + as / ls) * aa / 10.9;
        const double w = 1.1 * std::sqrt(d_o * ts);
        const double c = (w * ts * ts / 2 + as * (ts + hh / 2)) / (w * ts + as);
        const double avail = w * ts * ts * ts / 12 + dd * hh * hh * hh / 12 +
                             w * ts * (c - ts / 2) * (c - ts / 2) +
                             as * (ts + hh / 2 - c) * (ts + hh / 2 - c);
        return is <= dd * hh * hh * hh / 12 || is2 <= avail;
    };
    EXPECT_TRUE(passes(d));
    EXPECT_FALSE(passes(d - 0.0625));
    EXPECT_FALSE(has_message(343));
}

// A chart that gives no factor A for the B (here: none at all) never passes
// the check: message 523, the ring is reported inadequate, and the bar does
// not grow without end.
TEST_F(RingInertia, NoChartReadingFailsTheCheck) {
    set_ring_chart_reader(no_reading);
    W(151) = 0;  // the bar would grow while the check fails
    B_RING_INERTIA(1);
    EXPECT_EQ(W(132), 0.0f);
    EXPECT_TRUE(has_message(523));
    EXPECT_EQ(message(343).component, 184);
    EXPECT_EQ(message(511).component, 184);
    EXPECT_FLOAT_EQ(W(126), 0.375f);
    EXPECT_EQ(g_readings, 1);
}

// The same ring through the engine's own chart routine (the chart file of
// the build, SA-516 70 on Fig. CS-2): the same factor A as the hand reading
// of Table CS-2 above, and the ring is adequate.
TEST_F(RingInertia, TheEnginesChartGivesTheTabulatedFactorA) {
    set_ring_chart_reader(nullptr);
    B_RING_INERTIA(1);
    EXPECT_NEAR(W(132), 0.00095501, 2e-7);
    EXPECT_FALSE(has_message(523));
    EXPECT_FALSE(has_message(343));
}

// Above the last curve of CS-2 (900 F) the chart is read on that curve:
// at 950 F its plateau is 11100 psi, below B = 12079 psi, so there is no A
// (message 523) and the ring fails; it never takes the elastic line.
TEST_F(RingInertia, AboveTheLastCurveTheRingIsNotReadOnTheElasticLine) {
    set_ring_chart_reader(nullptr);
    W(59) = 950;
    B_RING_INERTIA(1);
    EXPECT_EQ(W(132), 0.0f);
    EXPECT_TRUE(has_message(523));
    EXPECT_TRUE(has_message(343));
}

// B beyond the end of the chart (17600 psi at 300 F): no A.
TEST_F(RingInertia, FactorBBeyondTheChartFailsTheCheck) {
    RC(rc::SHELL_VACUUM_PRESSURE) = -300;  // B = 21316 psi
    B_RING_INERTIA(1);
    EXPECT_TRUE(has_message(523));
    EXPECT_TRUE(has_message(511));
}

// The spacing of the rings the saddle check places (90 in) wins over the
// record's lengths (min(120, 100) = 100 in); a spacing left in word 122 by
// an earlier check is not read back: Ls is the record's 100 in again.
TEST_F(RingInertia, GivenSpacingWinsOverTheRecordsLengths) {
    B_RING_INERTIA(1, 90.0f);
    EXPECT_FLOAT_EQ(W(122), 90.0f);
    EXPECT_FLOAT_EQ(W(123), 90.0f);
    W(122) = 90;
    B_RING_INERTIA(1);
    EXPECT_FLOAT_EQ(W(122), 100.0f);
    EXPECT_FLOAT_EQ(W(123), 100.0f);
}

// t of UG-29(a) is the required thickness exclusive of corrosion: with the
// external check's 0.30 in with allowances, 0.175 in net (0.30 - 0.125), t =
// min(0.175, ts = 0.25) = 0.175 in, not the 0.25 in that the allowances
// counted into the required thickness would give. B = 0.75 x 24.75 x 170 /
// (1.125 / 100 + 0.175) = 3155.625 / 0.18625 = 16942.95 psi; A between
// (0.004, 16800) and (0.005, 17200), log-log: 0.004 x 1.25^(ln(16942.95 /
// 16800) / ln(17200 / 16800)) = 0.004 x 1.25^0.36008 = 0.0043347; Is =
// 612.5625 x 100 x 0.18625 x A / 14 = 3.5324 in4 > 0.84375, Is' = ... / 10.9
// = 4.5371 in4 > 1.97062 (the strip on ts = 0.25 in as before): the given
// bar fails (343, 511).
TEST_F(RingInertia, ShellThicknessIsTheNetRequiredOne) {
    W(98) = 0.30f;
    W(113) = 0.175f;
    B_RING_INERTIA(1);
    EXPECT_FLOAT_EQ(W(129), 0.175f);
    EXPECT_FLOAT_EQ(W(149), 0.25f);
    EXPECT_NEAR(W(133), 16942.95, 0.5);
    EXPECT_NEAR(W(132), 0.0043347, 2e-7);
    EXPECT_NEAR(W(135), 3.5324, 1e-3);
    EXPECT_NEAR(W(136), 4.5371, 1e-3);
    EXPECT_NEAR(W(148), 1.97062, 1e-4);
    EXPECT_TRUE(has_message(343));
    EXPECT_TRUE(has_message(511));
}

// Items 1196 (or 98 under run option 2) give factor A: no chart reading.
TEST_F(RingInertia, GivenFactorA) {
    X(1196) = 0.001f;
    B_RING_INERTIA(1);
    EXPECT_EQ(g_readings, 0);
    EXPECT_FLOAT_EQ(W(132), 0.001f);
    // Is = 612.5625 x 100 x 0.26125 x 0.001 / 14.
    EXPECT_NEAR(W(135), 612.5625 * 100 * 0.26125 * 0.001 / 14, 1e-4);
}

// Elastic range: B = 0.75 x 24.75 x 15 / 0.26125 = 1065.8 psi, A = 2 B / E.
TEST_F(RingInertia, ElasticRange) {
    RC(rc::SHELL_VACUUM_PRESSURE) = 15;
    B_RING_INERTIA(1);
    const double b = 0.75 * 24.75 * 15 / 0.26125;
    EXPECT_NEAR(W(133), b, 0.01);
    EXPECT_NEAR(W(132), 2 * b / 29.0e6, 1e-9);
}

// A ring of another material: a second reading; without a ring material
// message 891.
TEST_F(RingInertia, RingMaterials) {
    ZMAT(184) = 1107;
    B_RING_INERTIA(1);
    EXPECT_EQ(g_readings, 2);
    EXPECT_FLOAT_EQ(W(120), 1107.0f);
}

TEST_F(RingInertia, MissingRingMaterial) {
    W(120) = 0.5f;
    B_RING_INERTIA(1);
    EXPECT_TRUE(has_message(891));
}

// The kettle cylinder's ring is component 183, based on 2 ZTKS + ZDIME of
// the kettle when it has no outside diameter; its messages go to 127.
TEST_F(RingInertia, KettleCylinderRing) {
    ZMAT(127) = 1109;
    ZMAT(183) = 1109;
    ZTKS(127) = 0.5f;
    ZDIME(127) = 40;
    W(150) = 1.0f;  // too weak
    RC(rc::ICOMP) = 127;
    B_RING_INERTIA(127);
    EXPECT_FLOAT_EQ(ZDIMH(183), 41.0f);
    EXPECT_FLOAT_EQ(ZOD(183), 43.0f);
    EXPECT_EQ(message(343).component, 127);
}

// A chart routine as the external-pressure charts answer without the
// material library: the reverse form (A = 0) gives B = 0 with status 1; the
// forward form interpolates Table CS-2 at 300 F logarithmically, gives B = 0
// at or left of the lower end (A = 1e-5) and rounds B up to 10 psi.
int g_library_status = 0;
void cs2_chart(int64_t, float, float& a, float& b, float& e, int64_t& status) {
    e = 29.0e6f;
    status = 1;
    if (g_library_status != 0) {
        status = g_library_status;
        return;
    }
    if (!(a > 1e-5f)) {
        b = 0;
        return;
    }
    double v = 17600;
    for (std::size_t i = 1; i < std::size(kCs2At300); ++i) {
        const auto [a0, b0] = kCs2At300[i - 1];
        const auto [a1, b1] = kCs2At300[i];
        if (a <= a1) {
            v = std::exp(std::log(b0) + std::log(a / a0) / std::log(a1 / a0) * std::log(b1 / b0));
            break;
        }
    }
    b = static_cast<float>(std::ceil(v / 10 - 1e-6) * 10);
}

// The forward chart read in reverse by bisection: B = 12079 psi lies where
// the rounded chart reaches it, between A at 12070 psi (0.00095321) and at
// 12079 psi (0.00095501); below the knee the elastic line 2 B / E; beyond
// the chart's end (17600 psi) no A.
TEST_F(RingInertia, ForwardChartReadInReverse) {
    g_library_status = 0;
    float a = 0, e = 0;
    EXPECT_EQ(chart_factor_a_by(cs2_chart, 1109, 300, 12079, a, e), 1);
    EXPECT_GE(a, 0.000953f);
    EXPECT_LE(a, 0.000955f);
    EXPECT_EQ(chart_factor_a_by(cs2_chart, 1109, 300, 1000, a, e), 1);
    EXPECT_NEAR(a, 2 * 1000 / 29.0e6, 1e-7);
    EXPECT_EQ(chart_factor_a_by(cs2_chart, 1109, 300, 18000, a, e), 0);
    EXPECT_EQ(a, 0.0f);
    // A material library that answers the reverse form itself.
    g_library_status = 3;
    EXPECT_EQ(chart_factor_a_by(cs2_chart, 1109, 300, 500, a, e), 3);
    EXPECT_FLOAT_EQ(e, 29.0e6f);
    g_library_status = 2;
    EXPECT_EQ(chart_factor_a_by(cs2_chart, 1109, 300, 500, a, e), 2);
    g_library_status = 0;
}

}  // namespace
}  // namespace hx
