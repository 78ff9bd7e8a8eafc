// Kelvin-function plate terms of the UHX-13 / UHX-14 perforated plate at
// small and large plate parameters Xa.
#include "parts/tubesheets/uhx_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/engine_state.h"

namespace hx {
namespace {

void expect_relative(double got, double want, double tol, const char* what) {
    EXPECT_NEAR(got, want, tol * std::abs(want)) << what << " reference " << want;
}

// Reference values computed independently with python3 + mpmath 1.3.0 at 40
// digits, nu* = 0.35: ber, bei by mpmath.ber(0, x), mpmath.bei(0, x),
// ber' = (ber_1 + bei_1)/sqrt 2, bei' = (bei_1 - ber_1)/sqrt 2, then
// psi1 = bei + (1 - nu*)/Xa ber', psi2 = ber - (1 - nu*)/Xa bei',
// Za = bei' psi2 - ber' psi1, Zd = (psi2 ber + psi1 bei)/(Za Xa^3),
// Zv = (psi2 ber' + psi1 bei')/(Za Xa^2), Zm = (ber'^2 + bei'^2)/(Xa Za),
// Zw = (ber' ber + bei' bei)/(Za Xa^2) (Zv = Zw identically). As a rough
// hand check, at large Xa Zm -> sqrt 2/Xa: 0.01768 at Xa = 80 against
// 0.0177236. Before the asymptotic form the products overflowed single
// precision and the series failed past Xa = 30 (Zd, Zv, Zm 60 % off at 35).
TEST(UhxPlateTerms, MatchIndependentValuesUpToXaHundred) {
    const struct {
        float xa;
        double zd, zv, zm;
    } rows[] = {
        {1, 2.05607882496, 0.183296639007, 0.735092257646},
        {10, 0.0014732218529, 0.0101343431735, 0.143943875847},
        {40, 2.23458854789e-5, 0.000628031791705, 0.0355354729995},
        {80, 2.77784915363e-6, 0.000156646877178, 0.0177236281215},
        {100, 1.42066273801e-6, 0.000100205006211, 0.014171666903},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.xa);
        const UhxPlateTerms p = uhx_plate_terms(r.xa, 0.35f);
        expect_relative(p.zd, r.zd, 1e-6, "Zd");
        expect_relative(p.zv, r.zv, 1e-6, "Zv");
        expect_relative(p.zm, r.zm, 1e-6, "Zm");
        expect_relative(p.zw, r.zv, 1e-6, "Zw");
    }
    // psi1, psi2, Za themselves at Xa = 40 (Za = 1.02e22, still within
    // single precision).
    const UhxPlateTerms p = uhx_plate_terms(40, 0.35f);
    expect_relative(p.psi1, 43832979978.9, 1e-6, "psi1");
    expect_relative(p.psi2, -111817781669.0, 1e-6, "psi2");
    expect_relative(p.za, 1.02020527745e22, 1e-6, "Za");
}

// The radial terms at x of the scan, same mpmath computation with the
// Kelvin values at x and at Xa: Qm = (bei'(Xa) psi2(x) - ber'(Xa)
// psi1(x))/Za, Qv = (psi1 psi2(x) - psi2 psi1(x))/(Xa Za), Zd(x) = (psi2
// ber(x) + psi1 bei(x))/(Za Xa^3), Zw(x) = (ber'(Xa) ber(x) + bei'(Xa)
// bei(x))/(Za Xa^2), a = Xa (ber'(Xa) bei'(x) - bei'(Xa) ber'(x))/Za,
// b = (psi2 bei'(x) - psi1 ber'(x))/Za, psi(x) with (1 - nu*)/x.
TEST(UhxPlateTerms, RadialPointsMatchIndependentValues) {
    const struct {
        float xa;
        double x, qm, qv, zd, zw, a, b;
    } rows[] = {
        {10, 5, -0.0513577519218, -0.0019822015278, -5.52449521537e-5, -0.000208561473563,
         0.204537218548, -0.0231550315656},
        {40, 39, 0.705416733064, 0.0114606444165, 8.40040630507e-6, 3.09633645643e-5,
         -18.4371839341, 0.0537735839937},
        {80, 78, 0.282205400836, 0.00429840519521, 1.02771118402e-7, -3.24256978528e-5,
         -27.5839439508, -0.205382098616},
        {80, 40, -7.36421445131e-13, -6.96868605117e-17, -2.04619070645e-18, -1.14105764411e-16,
         5.43547222236e-13, -7.28635011544e-13},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "Xa " << r.xa << " x " << r.x);
        const UhxRadialPoint p = uhx_radial_point(uhx_plate_terms(r.xa, 0.35f), r.x);
        expect_relative(p.qm, r.qm, 1e-6, "Qm");
        expect_relative(p.qv, r.qv, 1e-6, "Qv");
        expect_relative(p.zd, r.zd, 1e-6, "Zd(x)");
        expect_relative(p.zw, r.zw, 1e-6, "Zw(x)");
        expect_relative(p.a, r.a, 1e-6, "a(x)");
        expect_relative(p.b, r.b, 1e-6, "b(x)");
    }
}

// At the rim x = Xa the moment terms close: Qm = 1 and Qv = 0 (psi1 psi2 -
// psi2 psi1), Zd(Xa) = Zd, Zw(Xa) = Zw, a(Xa) = 0.
TEST(UhxPlateTerms, RimOfTheScanReturnsThePlateTerms) {
    for (float xa : {2.0f, 29.0f, 60.0f}) {
        SCOPED_TRACE(xa);
        const UhxPlateTerms p = uhx_plate_terms(xa, 0.3f);
        const UhxRadialPoint r = uhx_radial_point(p, xa);
        EXPECT_NEAR(r.qm, 1.0f, 1e-6f);
        EXPECT_NEAR(r.qv, 0.0f, 1e-6f);
        expect_relative(r.zd, p.zd, 1e-6, "Zd(Xa)");
        expect_relative(r.zw, p.zw, 1e-6, "Zw(Xa)");
        EXPECT_NEAR(r.a, 0.0f, 1e-5f);
    }
}

// psi1(x) and psi2(x) of a radial point are the functions themselves, the
// growth multiplied back in. Hand check at x = 1, nu* = 0.3 (A&S Table
// 9.12: ber(1) = 0.9843818, bei(1) = 0.2495660, ber'(1) = -0.0624458,
// bei'(1) = 0.4973965; c = (1 - 0.3)/1 = 0.7):
//   psi1 = 0.2495660 - 0.7 x 0.0624458 = 0.2058540,
//   psi2 = 0.9843818 - 0.7 x 0.4973965 = 0.6362042,
// whatever the plate's Xa (2 and 12 here).
TEST(UhxPlateTerms, RadialPointCarriesPsiAtX) {
    for (float xa : {2.0f, 12.0f}) {
        SCOPED_TRACE(xa);
        const UhxRadialPoint r = uhx_radial_point(uhx_plate_terms(xa, 0.3f), 1.0);
        EXPECT_NEAR(r.psi1, 0.2058540f, 5e-7f);
        EXPECT_NEAR(r.psi2, 0.6362042f, 5e-7f);
    }
}

// The run's cache of the Kelvin functions and psi1, psi2: a pair (x, nu)
// gives the values worked out directly, bit for bit, whether it is met the
// first time or again; each pair is kept once and a new run starts with none.
// Hand check at x = 1 against A&S Table 9.12: ber(1) = 0.9843818, bei(1) =
// 0.2495660, ber'(1) = -0.0624458, bei'(1) = 0.4973965; the cached values
// carry e^(-x/sqrt 2), so times e^(0.7071068) = 2.0281150 they give these.
// With nu = 0.3, c = (1 - 0.3)/1 = 0.7:
//   psi1 = bei + c ber' = 0.2495660 - 0.7 x 0.0624458 = 0.2058540,
//   psi2 = ber - c bei' = 0.9843818 - 0.7 x 0.4973965 = 0.6362042.
TEST(UhxPlateTerms, KelvinCacheGivesTheDirectValues) {
    reset_run_state(engine());
    const KELVIN_CACHE& cache = engine().kelvin_cache;
    ASSERT_TRUE(cache.entries.empty());
    const double growth = std::exp(kKelvinGrowth * 1.0);
    EXPECT_NEAR(growth, 2.0281150, 5e-7);
    const KelvinPsiValues one = uhx_kelvin_psi(1.0, 0.3);
    EXPECT_NEAR(one.ber * growth, 0.9843818, 5e-7);
    EXPECT_NEAR(one.bei * growth, 0.2495660, 5e-7);
    EXPECT_NEAR(one.berp * growth, -0.0624458, 5e-7);
    EXPECT_NEAR(one.beip * growth, 0.4973965, 5e-7);
    EXPECT_NEAR(one.psi1 * growth, 0.2058540, 5e-7);
    EXPECT_NEAR(one.psi2 * growth, 0.6362042, 5e-7);
    EXPECT_EQ(cache.entries.size(), 1u);

    const double xs[] = {1.0, 0.25, 3.7, 15.999, 16.0, 42.5};
    const double nus[] = {0.3, 0.35};
    for (int round = 0; round < 2; ++round)
        for (const double x : xs)
            for (const double nu : nus) {
                SCOPED_TRACE(std::to_string(x) + " " + std::to_string(nu));
                const KelvinScaled k = kelvin_scaled(x);
                const double c = (1 - nu) / x;
                const KelvinPsiValues v = uhx_kelvin_psi(x, nu);
                EXPECT_EQ(v.ber, k.ber);
                EXPECT_EQ(v.bei, k.bei);
                EXPECT_EQ(v.berp, k.berp);
                EXPECT_EQ(v.beip, k.beip);
                EXPECT_EQ(v.psi1, k.bei + c * k.berp);
                EXPECT_EQ(v.psi2, k.ber - c * k.beip);
            }
    EXPECT_EQ(cache.entries.size(), 12u);  // six arguments, two ratios, each once

    // More pairs than the cache keeps: those beyond it are worked out every
    // time, the same values either way.
    for (int i = 1; i <= 5000; ++i) {
        const double x = 0.01 * i;
        const KelvinPsiValues v = uhx_kelvin_psi(x, 0.3);
        ASSERT_EQ(v.ber, kelvin_scaled(x).ber) << x;
    }
    EXPECT_EQ(cache.entries.size(), KELVIN_CACHE::kMaxEntries);
    EXPECT_EQ(uhx_kelvin_psi(49.99, 0.3).bei, kelvin_scaled(49.99).bei);
    reset_run_state(engine());
    EXPECT_TRUE(cache.entries.empty());
}

// The radial scans of the fixed tubesheet (the centre and x = i Xa/n,
// i = 1..n) and of the floating one (the centre and x a running sum of
// Xa/n): every point is the one uhx_radial_point gives at that radius, bit
// for bit, the first time and from the run's cache afterwards; plate terms
// that differ in any value (the same Xa with another Poisson ratio) get
// their own scan; more scans than are kept are still worked out right.
// Hand check of the last point (x = Xa): Qm(Xa) = (bei'(Xa) psi2(Xa) -
// ber'(Xa) psi1(Xa))/Za = Za/Za = 1 with Za = bei' psi2 - ber' psi1.
// The centre of the scan, x = 0, by the limits ber'(x)/x -> 0 and
// bei'(x)/x -> 1/2: psi1(0) = 0, psi2(0) = 1 - (1 - nu*)/2 = (1 + nu*)/2;
// hand values (python3 + mpmath 1.3.0) at Xa = 2.852749, nu* = 0.339668:
// ber'(Xa) = -1.368165, bei'(Xa) = 0.9428084, psi1(Xa) = 1.486330,
// psi2(Xa) = -0.2234659, Za = 1.822860; so
//   Qm(0) = bei'(Xa) psi2(0)/Za = 0.3464475,
//   Qv(0) = psi1(Xa) psi2(0)/(Xa Za) = 0.1914546,
//   Zd(0) = psi2(Xa) ber(0)/(Za Xa^3) = -0.005280406,
//   Zw(0) = ber'(Xa) ber(0)/(Za Xa^2) = -0.09222701,
//   a(0) = b(0) = 0 (bei'(0) = ber'(0) = 0).
TEST(UhxPlateTerms, CentreOfTheScanByItsLimits) {
    reset_run_state(engine());
    const UhxPlateTerms t = uhx_plate_terms(2.852749f, 0.339668f);
    const UhxRadialPoint c = uhx_radial_scan(t, 50)[0];
    expect_relative(c.psi1 + 1.0, 1.0, 1e-7, "psi1(0)");
    expect_relative(c.psi2, (1 + 0.339668) / 2, 1e-6, "psi2(0)");
    expect_relative(c.qm, 0.3464475, 1e-5, "Qm(0)");
    expect_relative(c.qv, 0.1914546, 1e-5, "Qv(0)");
    expect_relative(c.zd, -0.005280406, 1e-5, "Zd(0)");
    expect_relative(c.zw, -0.09222701, 1e-5, "Zw(0)");
    EXPECT_EQ(c.a, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
}

TEST(UhxPlateTerms, RadialScanGivesThePointsOfEachRadius) {
    reset_run_state(engine());
    const KELVIN_CACHE& cache = engine().kelvin_cache;
    const auto check = [](const UhxPlateTerms& t, int n,
                          RadialSteps steps = RadialSteps::kMultiples) {
        SCOPED_TRACE("Xa " + std::to_string(t.xa) + " nu " + std::to_string(t.nu) + " n " +
                     std::to_string(n));
        const std::span<const UhxRadialPoint> scan = uhx_radial_scan(t, n, steps);
        ASSERT_EQ(scan.size(), static_cast<std::size_t>(n + 1));
        double sum = 0;
        for (int i = 0; i <= n; ++i) {
            if (i > 0) sum += static_cast<double>(t.xa) / n;
            const UhxRadialPoint want =
                uhx_radial_point(t, steps == RadialSteps::kRunningSum
                                        ? sum
                                        : static_cast<double>(i) * static_cast<double>(t.xa) / n);
            const UhxRadialPoint& got = scan[static_cast<std::size_t>(i)];
            EXPECT_EQ(got.qm, want.qm);
            EXPECT_EQ(got.qv, want.qv);
            EXPECT_EQ(got.zd, want.zd);
            EXPECT_EQ(got.zw, want.zw);
            EXPECT_EQ(got.a, want.a);
            EXPECT_EQ(got.b, want.b);
            EXPECT_EQ(got.psi1, want.psi1);
            EXPECT_EQ(got.psi2, want.psi2);
        }
        EXPECT_NEAR(scan.back().qm, 1.0f, 1e-5f);
    };
    const UhxPlateTerms a = uhx_plate_terms(4.2f, 0.3f), b = uhx_plate_terms(4.2f, 0.35f);
    const UhxPlateTerms large = uhx_plate_terms(30.5f, 0.3f);
    for (int round = 0; round < 2; ++round) {
        check(a, 20);
        check(b, 20);
        check(a, 50);
        check(a, 50, RadialSteps::kRunningSum);  // the floating tubesheet's radii
        check(large, 50);  // the points from x = 16 on in the large-argument form
    }
    EXPECT_EQ(cache.scans.size(), 5u);
    const UhxRadialPoint* kept = uhx_radial_scan(a, 20).data();
    for (std::size_t i = 0; i < KELVIN_CACHE::kMaxScans + 5; ++i)
        check(uhx_plate_terms(1.0f + 0.01f * static_cast<float>(i), 0.3f), 7);
    EXPECT_EQ(cache.scans.size(), KELVIN_CACHE::kMaxScans);
    // A scan kept early is still found among all the others, where it was.
    EXPECT_EQ(uhx_radial_scan(a, 20).data(), kept);
    check(a, 20);
    reset_run_state(engine());
    EXPECT_TRUE(cache.scans.empty());
}

}  // namespace
}  // namespace hx
