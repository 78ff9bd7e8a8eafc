// Wind and seismic loads: the shape factor and exposure bands, the site
// coefficients, the support load class, and whole calls for a vertical and
// a horizontal vessel with every expected value worked by hand at the case.
#include "parts/assembly/wind_seismic.h"

#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(WindSeismic, ShapeFactorBandsByDiameter) {
    struct Case {
        float d, factor;
    };
    for (const Case& c : {Case{24, 1.5f}, Case{36, 1.5f}, Case{36.01f, 1.37f}, Case{54, 1.37f},
                          Case{78, 1.28f}, Case{102, 1.2f}, Case{102.5f, 1.18f}})
        EXPECT_FLOAT_EQ(wind_shape_factor(c.d), c.factor) << c.d;
}

TEST(WindSeismic, ExposureFactorBandsByHeight) {
    struct Case {
        float z, k1, Kz;
    };
    // Feet: 15 -> 0.85, just above -> 0.90, 50 -> 1.09, above 50 (and 60)
    // -> 1.13. Metres: 15 ft = 4.572 m -> 0.85, 4.6 m -> 0.90.
    for (const Case& c :
         {Case{15, 1, 0.85f}, Case{15.01f, 1, 0.90f}, Case{20, 1, 0.90f}, Case{25, 1, 0.94f},
          Case{30, 1, 0.98f}, Case{40, 1, 1.04f}, Case{50, 1, 1.09f}, Case{50.5f, 1, 1.13f},
          Case{60, 1, 1.13f}, Case{4.572f, 0.3048f, 0.85f}, Case{4.6f, 0.3048f, 0.90f}})
        EXPECT_FLOAT_EQ(exposure_factor(c.z, c.k1), c.Kz) << c.z;
}

TEST(WindSeismic, SiteCoefficientsInterpolateBetweenColumns) {
    // Class 4, Ss = 0.5 -> 1.4 (column); Ss = 0.6 -> 1.4 + (0.1/0.25)(1.2 -
    // 1.4) = 1.32. Class 5 below the first column 2.5, above the last 0.9;
    // class 6 as 5. Class 3, S1 = 0.25 -> (1.6 + 1.5)/2 = 1.55. Classes 1
    // and 2: 0.8 and 1.0 whatever the acceleration; class 7 none.
    EXPECT_NEAR(site_coefficient_fa(4, 0.5f), 1.4f, 1e-6f);
    EXPECT_NEAR(site_coefficient_fa(4, 0.6f), 1.32f, 1e-6f);
    EXPECT_FLOAT_EQ(site_coefficient_fa(5, 0.1f), 2.5f);
    EXPECT_FLOAT_EQ(site_coefficient_fa(5, 2.0f), 0.9f);
    EXPECT_FLOAT_EQ(site_coefficient_fa(6, 2.0f), 0.9f);
    EXPECT_NEAR(site_coefficient_fv(3, 0.25f), 1.55f, 1e-6f);
    EXPECT_FLOAT_EQ(site_coefficient_fv(1, 0.4f), 0.8f);
    EXPECT_FLOAT_EQ(site_coefficient_fa(2, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(site_coefficient_fa(7, 1.0f), 0.0f);
}

class WindLoads : public test::ShellTest {
  protected:
    float& w(int n) { return word_written(engine().records.write.word, n); }
    // A 24.75 in OD shell, 240 in long, weighing 10 000 lb in operation.
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZOD(1) = 24.75f;
        ZDIMA(15) = 240;
        A(19, 124) = 10000;
    }
    float support = 0, request = 0;
};

TEST_F(WindLoads, VerticalVesselWindForceInTheTwentyFootBandByHand) {
    // Vertical vessel, no supports: D = 24.75 in <= 36 -> shape factor 1.5,
    // Deff = 37.125 in; Ap = 240 (37.125)/144 = 61.875 ft^2.
    // z = L/12 = 20 ft: band 15 < z <= 20 -> Kz = 0.90.
    // q = 0.00256 V^2 Kz Kzt = 0.00256 (100^2)(0.90)(1) = 23.04 psf.
    // F = Ap q G Cf = 61.875 (23.04)(0.85)(0.63) = 763.409 lbf.
    // Lever arm h = L/24 = 10 ft: wind moment 7634.09 lbf ft.
    ZDIMC(123) = 2;
    B_WINDQU(support, request);
    EXPECT_FLOAT_EQ(w(3), 37.125f);
    EXPECT_FLOAT_EQ(w(4), 61.875f);
    EXPECT_FLOAT_EQ(w(6), 0.90f);
    EXPECT_NEAR(w(8), 23.04f, 1e-4f);
    EXPECT_NEAR(w(11), 763.409f, 0.01f);
    EXPECT_NEAR(ZDIMI(122), 7634.09f, 0.1f);
    // Period method: T = 0.035 (20^0.75) = 0.331010 s; C = 1/(15 sqrt T)
    // = 0.115875 (below 0.12); V1 = 0.375 W I K S C = 0.375 (10 000)(1)(2)
    // (1)(0.115875) = 869.06 lb.
    EXPECT_NEAR(w(21), 0.331010f, 1e-5f);
    EXPECT_NEAR(w(22), 0.115875f, 1e-5f);
    EXPECT_NEAR(w(26), 869.06f, 0.05f);
    // Site coefficients, class 2 defaults: SDS = 2/3 (1.0)(0.5) = 0.33333;
    // Cs = SDS/(R/Ie) = 0.11111; Fp = 0.4 ap SDS W (1 + 2 (0.5))/(R/Ie)
    // = 888.89, below 0.3 SDS Ie W = 1000: Fp = 1000 lb; seismic moment
    // Fp h = 10 000 lb ft; vertical effect 0.2 W SDS = 666.667 lb.
    EXPECT_NEAR(w(52), 0.111111f, 1e-6f);
    EXPECT_NEAR(w(84), 888.889f, 0.01f);
    EXPECT_NEAR(w(83), 1000.0f, 0.01f);
    EXPECT_NEAR(ZDIMJ(122), 10000.0f, 0.1f);
    EXPECT_NEAR(w(118), 666.667f, 0.01f);
    EXPECT_EQ(request, 0.0f);
    // No support component: no support loads.
    EXPECT_EQ(ZDIMF(122), 0.0f);
}

TEST_F(WindLoads, VerticalVesselOnLugsByHand) {
    // Four lugs (47..50), no eccentricity yet: P = 1.1 (10 000)/4 = 2750
    // lb -> class 1: e = 4 in. Centre of gravity 24 in above the supports:
    // lever 2 ft. Dc = (2 e + D)/12 = 32.75/12 = 2.729167 ft.
    // Wind load = F (2)/Dc = 763.409 (2)/2.729167 = 559.445 lb;
    // seismic load = 2 Fp/Dc + 0.2 W SDS = 732.824 + 666.667 = 1399.49 lb.
    // Moments on the supports' lever: 1526.82 and 2000 lb ft.
    ZDIMC(123) = 2;
    for (int k = 47; k <= 50; ++k) ZMAT(k) = 1109;
    ZDIMA(47) = 100;
    ZDIMH(129) = 124;
    B_WINDQU(support, request);
    EXPECT_FLOAT_EQ(support, 4.0f);
    EXPECT_NEAR(w(62), 2.729167f, 1e-5f);
    EXPECT_NEAR(A(16, 129), 559.445f, 0.01f);
    EXPECT_NEAR(A(17, 129), 1399.49f, 0.01f);
    EXPECT_NEAR(ZDIMF(122), 1399.49f, 0.01f);
    EXPECT_NEAR(ZDIMI(122), 1526.82f, 0.01f);
    EXPECT_NEAR(ZDIMJ(122), 2000.0f, 0.01f);
    // The reactions page reads Fp = 1000 lb and 0.2 W SDS = 666.667 lb of
    // the vertical vessel from words 59 and 60.
    EXPECT_NEAR(w(59), 1000.0f, 0.01f);
    EXPECT_NEAR(w(60), 666.667f, 0.01f);
    // A lug offset of 1.5 in: e = lever B (6 in, class 1) - 1.5 = 4.5 in.
    support = 0;
    ZDIMA(121) = 1.5f;
    B_WINDQU(support, request);
    EXPECT_FLOAT_EQ(support, 4.5f);
}

TEST_F(WindLoads, HorizontalVesselSaddleLoadsByHand) {
    // Horizontal, Kz = 0.85: q = 0.00256 (10^4)(0.85) = 21.76 psf.
    // Saddles 120 in apart (s = 10 ft), base width 20 in (b = 1.66667 ft),
    // height value 36 in: h = 3 ft.
    // Ft = 0.5 q G Cf Ap = 0.5 (21.76)(0.85)(0.63)(61.875) = 360.499 lb;
    // Ae = pi/4 (37.125/12)^2 = 7.51727 ft^2; Fl = q G Cf Ae = 87.5949 lb.
    // Fs = 1000 lb (as above): Fs h/s = 300; h Fl/s = 26.2785;
    // 3 Fs h/b = 5400; 3 h Ft/b = 1946.69.
    // Wind load = max(26.28, 1946.69) = 1946.69 lb; seismic = 5400 +
    // 666.667 = 6066.67 lb. The wind force acts at the centroid of the
    // projected area, on the axis h = 3 ft above the base (the seismic
    // force's arm too): wind moment = F h = 720.997 (3) = 2162.99 lb ft.
    ZDIMC(123) = 1;
    ZMAT(47) = 1109;
    ZDIME(47) = 36;
    ZDIMA(47) = 30;
    ZDIMA(48) = 150;
    ZOD(121) = 20;
    B_WINDQU(support, request);
    EXPECT_FLOAT_EQ(w(6), 0.85f);
    EXPECT_NEAR(w(20), 4.546875f, 1e-5f);
    EXPECT_NEAR(A(19, 129), 360.499f, 0.01f);
    EXPECT_NEAR(A(18, 129), 87.5949f, 0.001f);
    EXPECT_NEAR(w(38), 26.2785f, 0.001f);
    EXPECT_NEAR(w(45), 1946.69f, 0.01f);
    EXPECT_NEAR(A(16, 129), 1946.69f, 0.01f);
    EXPECT_NEAR(A(17, 129), 6066.67f, 0.01f);
    EXPECT_NEAR(A(21, 128), 300.0f, 0.001f);
    EXPECT_NEAR(w(13), 3.0f, 1e-6f);
    EXPECT_NEAR(ZDIMI(122), 2162.99f, 0.01f);
    EXPECT_NEAR(ZDIMJ(122), 3000.0f, 0.01f);
}

TEST_F(WindLoads, ResponseCoefficientByTheOneSecondAcceleration) {
    // S1 = 0.6: Cs = SDS/(R/Ie) = (2/3)(1.0)(0.5)/3 = 0.111111. S1 = 0.61:
    // Cs = 0.8 S1/(R/Ie) = 0.8 (0.61)/3 = 0.162667. Ss = 0.05, S1 = 0.01:
    // SDS/(R/Ie) = 0.011111 and 0.8 S1/3 not used, floored at 0.03.
    ZDIMC(123) = 2;
    X(1202) = 0.6f;
    B_WINDQU(support, request);
    EXPECT_NEAR(w(52), 0.111111f, 1e-6f);
    X(1202) = 0.61f;
    B_WINDQU(support, request);
    EXPECT_NEAR(w(52), 0.162667f, 1e-6f);
    X(1201) = 0.05f;
    X(1202) = 0.01f;
    B_WINDQU(support, request);
    EXPECT_FLOAT_EQ(w(52), 0.03f);
}

TEST_F(WindLoads, ClassZeroKeepsTheEccentricityOfTheCall) {
    // 500 000 lb on four lugs: 1.1 (500 000)/4 = 137 500 lb a support, class
    // 0: no eccentricity comes from the class; the value handed in stays.
    ZDIMC(123) = 2;
    for (int k = 47; k <= 50; ++k) ZMAT(k) = 1109;
    A(19, 124) = 500000;
    support = 0;
    B_WINDQU(support, request);
    EXPECT_EQ(support, 0.0f);
    support = 5;
    B_WINDQU(support, request);
    EXPECT_EQ(support, 5.0f);
}

TEST_F(WindLoads, GivenForcesReplaceTheComputedOnes) {
    // Items 334 and 335 replace F and Fs and are kept in words 123 and 125;
    // otherwise those words are 0.
    ZDIMC(123) = 2;
    B_WINDQU(support, request);
    EXPECT_EQ(w(123), 0.0f);
    EXPECT_EQ(w(125), 0.0f);
    X(334) = 2000;
    X(335) = 1500;
    B_WINDQU(support, request);
    EXPECT_EQ(w(11), 2000.0f);
    EXPECT_EQ(w(123), 2000.0f);
    EXPECT_EQ(w(29), 1500.0f);
    EXPECT_NEAR(ZDIMI(122), 20000.0f, 0.01f);
    EXPECT_NEAR(ZDIMJ(122), 15000.0f, 0.01f);
}

TEST_F(WindLoads, SecondPassOnlyForTheFlangeLoadSwitch) {
    // Item 1670 unset (its default 2): no request. Item 1670 = 1: request,
    // and a designed body flange is cleared so that it is designed again;
    // with items 1668 and 1669 both given no request.
    ZDIMC(123) = 2;
    ZMAT(17) = 1109;
    ZTKS(17) = 2;
    B_WINDQU(support, request);
    EXPECT_EQ(request, 0.0f);
    X(1670) = 1;
    B_WINDQU(support, request);
    EXPECT_EQ(request, 1.0f);
    EXPECT_EQ(ZTKS(17), 0.0f);
    X(1668) = 1;
    X(1669) = 1;
    B_WINDQU(support, request);
    EXPECT_EQ(request, 0.0f);
}

TEST_F(WindLoads, SupportClassByLoadPerSupport) {
    // P = 1.1 load/n: 100 000 / 4 -> 27 500 lb, class 2: A = 4, B = 6 in;
    // 400 000 / 4 -> 110 000, class 0: nothing returned.
    float a = 0, b = 0;
    EXPECT_TRUE(B_SUPPORT_CLASS(1, 100000, 4, a, b));
    EXPECT_FLOAT_EQ(a, 4);
    EXPECT_FLOAT_EQ(b, 6);
    a = b = -1;
    EXPECT_FALSE(B_SUPPORT_CLASS(1, 400000, 4, a, b));
    EXPECT_FLOAT_EQ(a, -1);
    // SI: 250 000 / 4 -> 68 750 (class 3): A = 5 (25.4) = 127 mm.
    EXPECT_TRUE(B_SUPPORT_CLASS(2, 250000, 4, a, b));
    EXPECT_FLOAT_EQ(a, 127);
    EXPECT_FLOAT_EQ(b, 177.8f);
}

}  // namespace
}  // namespace hx
