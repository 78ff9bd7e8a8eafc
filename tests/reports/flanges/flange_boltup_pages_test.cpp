// The closing bolt-up pages of a body flange, the full-face gasket page and
// the Division 2 external-load page, read from the tables that the flange
// calculation left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "reports/flanges/flange_report.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::PageCapture;
using test::sent_keys;
using test::sent_pages;

class FlangeBoltUpPagesTest : public PageCapture {
  protected:
    static flange_report::Frame frame(int64_t component) {
        flange_report::Frame f;
        f.mode = "XX ";
        f.component = component;
        return f;
    }
    // The assembly bolt stress of body flange 17 in US units: gasket 1382
    // (Sgt 25000, Sgs 20000, Sgo 14000, Sgm 40000 psi), 20 bolts of 3/4 in
    // with root area Ar = 0.302 in2 (Ab = 6.04 in2), Ag = 10 in2, limits
    // Sbmax 70000, Sbmin 40000, Sfmax 60000 psi, P = 150 psi on D = 20 in.
    static void assembly_of_flange_17() {
        ZTKS(124) = 1;
        GasketLimitArgs a;
        a.sb_max = 70000;
        a.sb_min = 40000;
        a.ab = 6.04f;
        a.ag = 10;
        a.d = 0.75f;
        a.ar = 0.302f;
        a.n = 20;
        a.comp = 17;
        a.gasket = 1382;
        a.sf_max = 60000;
        a.thickness = 0.125f;
        a.diameter = 20;
        a.p = 150;
        B_GASKET_STRESS_LIMITS(a);
    }
};

// Hand calculation (PCC-1 App. O):
//   Sbt   = Ag/Ab Sgt = 10/6.04 x 25000                      = 41390.7 psi
//   Sbsel = min(max(min(41390.7, 70000), 40000), 60000)      = 41390.7 psi
//   Sreq1 = Sgs Ag/(n Ar) = 20000 x 10/6.04                  = 33112.6 <= Sbsel: OK
//   Sreq2 = (Sgo Ag + 0.25 pi P D^2)/(n Ar phi)
//         = (140000 + 0.25 x 3.14159 x 150 x 400)/(6.04 x 0.7)
//         = 187123.9/4.228                                   = 44258.3 > Sbsel: FAIL
//   Sgmax-b = Sgm Ag/(n Ar) = 40000 x 10/6.04                = 66225.2 >= Sbsel: OK
//   no F1, F2: flange limit not evaluated ("-")
//   T = d Ar K Sbsel/12 = 0.75 x 0.302 x 0.2 x 41390.7/12    = 156.25 ft-lb
TEST_F(FlangeBoltUpPagesTest, BoltUpPagesOfABodyFlange) {
    assembly_of_flange_17();
    X(333) = 2;
    const auto f = frame(17);
    ASSERT_TRUE(flange_report::boltup_wanted(f));
    flange_report::boltup_pages(f);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0155", "B_AC0156", "B_AC0157"}));
    const auto& p1 = sent_pages()[0].values;
    ASSERT_EQ(p1.size(), 20u);
    EXPECT_NEAR(number(p1[0]), 10.0, 1e-3);     // Ag
    EXPECT_NEAR(number(p1[5]), 20.0, 1e-6);     // n
    EXPECT_NEAR(number(p1[7]), 12.0, 1e-6);     // torque factor, US units
    EXPECT_EQ(p1[16], "-");                     // F2 not given
    EXPECT_NEAR(number(p1[18]), 25000.0, 0.5);  // Sgt
    EXPECT_NEAR(number(p1[19]), 41390.7, 1.0);  // Sbt
    const auto& p2 = sent_pages()[1].values;
    ASSERT_EQ(p2.size(), 10u);
    EXPECT_NEAR(number(p2[3]), 41390.7, 1.0);  // Sbsel
    EXPECT_NEAR(number(p2[5]), 33112.6, 1.0);  // Sreq1
    EXPECT_EQ(p2[6], "OK");
    EXPECT_NEAR(number(p2[8]), 44258.3, 1.0);  // Sreq2
    EXPECT_EQ(p2[9], "FAIL");
    const auto& p3 = sent_pages()[2].values;
    ASSERT_EQ(p3.size(), 8u);
    EXPECT_NEAR(number(p3[1]), 66225.2, 1.0);  // Sgmax-b
    EXPECT_EQ(p3[2], "OK");
    EXPECT_EQ(p3[4], "-");  // no flange limit
    EXPECT_EQ(p3[5], "-");
    EXPECT_NEAR(number(p3[6]), 156.25, 0.06);
    EXPECT_EQ(p3[7], "Ft-lb");
}

// Without the bolt-up option, or for a nozzle flange (no row of its own),
// no bolt-up page.
TEST_F(FlangeBoltUpPagesTest, BoltUpPagesOnlyWhenAskedForABodyFlange) {
    assembly_of_flange_17();
    EXPECT_FALSE(flange_report::boltup_wanted(frame(17)));
    X(354) = 2;
    EXPECT_TRUE(flange_report::boltup_wanted(frame(17)));
    EXPECT_FALSE(flange_report::boltup_wanted(frame(21)));  // no row stored
    EXPECT_FALSE(flange_report::boltup_wanted(frame(3)));
}

// Full-face gasket of the floating-head flange: the arms kept with the
// floating head, hG = 2.0 in, h'G = 1.6 in, r = 2.0/1.6 = 1.25 and
// hG h'G/(hG + h'G) = 3.2/3.6 = 0.8889 in, in place of the record's words.
TEST_F(FlangeBoltUpPagesTest, FullFaceArmsOfTheFloatingHead) {
    XFL(412) = 9;
    XFL(413) = 9;
    auto& r = engine().float_head.report;
    r(4) = 1.6f;
    r(5) = 2.0f;
    r(6) = 0.8889f;
    flange_report::full_face_page(frame(18));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(number(v[0]), 2.0, 1e-3);
    EXPECT_NEAR(number(v[1]), 1.6, 1e-3);
    EXPECT_NEAR(number(v[2]), 1.25, 1e-3);
    EXPECT_NEAR(number(v[3]), 0.8889, 1e-3);
}

// Division 2 external loads of body flange 21 (row 5): the stored order
// h0, lambda, V, ME, FA, ... Mo,e prints the loads first; in SI the
// moments ME = 5.0E6 and Mo,e = 2.0E6 N-mm print in thousands (5000, 2000).
TEST_F(FlangeBoltUpPagesTest, Division2ExternalLoadRow) {
    auto& t = engine().flange_tables.extload;
    for (int j = 1; j <= 17; ++j) t(7 * (j - 1) + 5) = static_cast<float>(j);
    t(7 * 3 + 5) = 5.0e6f;
    t(7 * 16 + 5) = 2.0e6f;
    X(1109) = 2;
    XFL(394) = 1000;
    auto f = frame(21);
    f.division2 = true;
    f.divisor = 1000;
    ASSERT_TRUE(flange_report::div2_external_wanted(f));
    flange_report::div2_external_page(f);
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 17u);
    EXPECT_NEAR(number(v[0]), 5000.0, 1e-3);
    EXPECT_NEAR(number(v[1]), 5.0, 1e-3);  // FA
    EXPECT_NEAR(number(v[2]), 1.0, 1e-3);  // h0
    EXPECT_NEAR(number(v[5]), 6.0, 1e-3);  // hD
    EXPECT_NEAR(number(v[15]), 16.0, 1e-3);
    EXPECT_NEAR(number(v[16]), 2000.0, 1e-3);
    f.component = 3;
    EXPECT_FALSE(flange_report::div2_external_wanted(f));
}

}  // namespace
}  // namespace hx
