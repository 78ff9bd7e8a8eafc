// The VIII-2 4.5 pages of the reinforcement report: the pressure-area
// evaluation of a radial nozzle in a cylinder worked by hand and printed on
// the area, force and pressure pages; the host's set of pages; an allowable
// met exactly is acceptable; no evaluation gives the not-calculated page.
#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "parts/nozzles/opening_pressure_area.h"
#include "parts/nozzles/pressure_area.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::test {
namespace {

class Div2ReinforcementPages : public NozzlePages {
  protected:
    // Pad word n of the composite record (words 1 to 80 at 170 + n, 201 to
    // 504 at n + 50); host word n at n.
    static float& pad(int n) {
        return word_written(engine().records.read.word, n <= 80 ? 170 + n : n + 50);
    }
    static float& host(int n) { return word_written(engine().records.read.word, n); }
    // The radial nozzle in the 48 in cylinder of the hand calculations below.
    static PressureAreaInput cylinder_nozzle() {
        PressureAreaInput in;
        in.P = 100;
        in.D = 48;
        in.t = 0.5f;
        in.Do = 8.625f;
        in.tn = 0.5f;
        in.Lpr = 10;
        in.Sv = in.Sn = 20000;
        return in;
    }
    static std::vector<std::string> send(float theta = 0) {
        reinf::ReinfFrame f;
        f.mode = "DO ";
        reinf::send_div2_pages(f, false, theta);
        return sent_keys();
    }
};

// Radial nozzle, no pad, in a cylinder (VIII-2 4.5.5): Di = 48 in,
// t = 0.5 in, nozzle Do = 8.625 in, tn = 0.5 in, Lpr1 = 10 in, weld leg
// 0.375 in, P = 100 psi, S = Sn = 20000 psi.
//   R = Reff = 24; Rn = (8.625 - 2*0.5)/2 = 3.8125
//   LR = min(sqrt(24*0.5), 2*3.8125) = min(3.46410, 7.625) = 3.46410
//   LH = min(min(1.5 t, te) + sqrt(Rn tn), Lpr1, 8 (t + te)) + t
//      = min(0 + sqrt(1.90625) = 1.38067, 10, 4) + 0.5 = 1.88067
//   lambda = (2 Rn + tn)/sqrt((Di + teff) teff) = 8.125/sqrt(24.25) = 1.64994
//   A1 = t LR max((lambda/5)^0.85, 1) = 0.5*3.46410*1 = 1.73205 in2
//   A2 = tn LH = 0.94034; A41 = 0.5*0.375^2 = 0.07031
//   AT = 1.73205 + 0.94034 + 0.07031 = 2.74270 in2
//   Rxn = tn/ln(1 + tn/Rn) = 0.5/ln(1.131148) = 4.05737
//   Rxs = teff/ln(1 + teff/Reff) = 0.5/ln(1.0208333) = 24.24914
//   fN = P Rxn LH = 100*4.05737*1.88067 = 763.06 lbf
//   fS = P Rxs (LR + tn) = 100*24.24914*3.96410 = 9612.61 lbf
//   fY = P Rxs Rn = 100*24.24914*3.8125 = 9244.98 lbf
//   Ap = (fN + fS + fY)/P = 196.2065 in2
//   sigma_avg = P Ap/AT = 7153.78 psi; sigma_circ = P Rxs/teff = 4849.83 psi
//   PL = max(2*7153.78 - 4849.83, 4849.83) = 9457.72 psi <= 1.5 S = 30000
//   Pmax1 = 30000/(2*196.2065/2.74270 - 24.24914/0.5) = 317.20 psi
//   Pmax2 = S t/Rxs = 20000*0.5/24.24914 = 412.39 psi; Pmax = 317.20 psi
TEST_F(Div2ReinforcementPages, CylinderPagesPrintTheHandEvaluation) {
    PressureAreaInput in = cylinder_nozzle();
    in.w41 = 0.375f;
    const PressureAreaResult r = pressure_area(in);

    // The pad record as the opening's calculation leaves it.
    host(15) = 0;
    pad(341) = r.A41;
    pad(348) = in.P;
    pad(353) = 1;
    pad(368) = r.allowable;
    pad(422) = r.Rn;
    pad(423) = r.LR;
    pad(427) = in.Lpr;
    pad(429) = r.LH;
    pad(430) = r.LH1;
    pad(431) = r.LH2;
    pad(432) = r.LH3;
    pad(437) = r.lambda;
    pad(438) = r.AT;
    pad(440) = r.A1;
    pad(441) = r.A2;
    pad(444) = r.teff;
    pad(446) = r.fN;
    pad(447) = r.fS;
    pad(448) = r.fY;
    pad(449) = r.Rxn;
    pad(450) = r.Rxs;
    pad(451) = r.sigma_avg;
    pad(452) = r.sigma_circ;
    pad(453) = r.PL;
    pad(464) = r.Pmax1;
    pad(465) = r.Pmax2;
    pad(466) = r.Pmax;
    pad(469) = r.Ap;

    ASSERT_EQ(send(), (std::vector<std::string>{"B_NP0022", "B_NP0023", "B_NP0024", "B_NP0025",
                                                "B_NP0089", "B_NP0026", "B_NP0027", "B_NP0030"}));
    const auto& pages = sent_pages();
    EXPECT_EQ(pages[0].values[0], "4.5.5.1");
    EXPECT_EQ(pages[0].values[1], "Set-IN Nozzle");
    EXPECT_EQ(pages[0].values[11], "-");                     // a radial nozzle: no angle
    EXPECT_NEAR(number(pages[1].values[0]), 3.4641, 0.001);  // LR
    // The limits along the neck: LH1 = 1.38067, LH2 = Lpr1 = 10, LH3 =
    // 8 t = 4, LH = 1.88067 in; no inward projection: every LI term dashed.
    const std::vector<std::string>& n = pages[2].values;
    ASSERT_EQ(n.size(), 10u);
    EXPECT_NEAR(number(n[0]), 10.0, 1e-4);                   // Lpr1
    EXPECT_EQ(n[1], "-");                                    // Lpr2
    EXPECT_NEAR(number(n[2]), 1.3807, 0.001);                // LH1
    EXPECT_NEAR(number(n[3]), 10.0, 1e-4);                   // LH2
    EXPECT_NEAR(number(n[4]), 4.0, 1e-4);                    // LH3
    EXPECT_NEAR(number(pages[2].values[5]), 1.8807, 0.001);  // LH
    for (int i = 6; i < 10; ++i) EXPECT_EQ(n[i], "-") << i;
    EXPECT_NEAR(number(pages[3].values[0]), 2.7427, 0.001);  // AT
    EXPECT_NEAR(number(pages[3].values[3]), 1.6499, 0.001);  // lambda
    EXPECT_NEAR(number(pages[3].values[4]), 1.7321, 0.001);  // A1
    EXPECT_NEAR(number(pages[4].values[2]), 0.9403, 0.001);  // A2
    const std::vector<std::string>& f = pages[5].values;
    EXPECT_EQ(f[0], "-");                                  // A3: no inward projection
    EXPECT_NEAR(number(f[1]), 0.0703, 0.001);              // A41
    EXPECT_NEAR(number(f[5]), 763.06, 0.5);                // fN
    EXPECT_NEAR(number(f[6]), 9612.6, 0.5);                // fS
    EXPECT_NEAR(number(f[7]), 9245.0, 0.5);                // fY
    EXPECT_NEAR(number(f[8]), 4.0574, 0.001);              // Rxn
    EXPECT_NEAR(number(f[9]), 24.249, 0.01);               // Rxs
    EXPECT_NEAR(number(f[10]), 7153.8, 1.0);               // sigma_avg
    EXPECT_NEAR(number(f[11]), 4849.8, 1.0);               // sigma_circ
    EXPECT_NEAR(number(pages[6].values[0]), 9457.7, 1.0);  // PL
    EXPECT_NEAR(number(pages[6].values[1]), 30000, 0.5);   // Sallow
    EXPECT_EQ(pages[6].values[4], "OK");
    const std::vector<std::string>& p = pages[7].values;
    EXPECT_NEAR(number(p[0]), 196.21, 0.05);  // Ap
    EXPECT_NEAR(number(p[1]), 317.20, 0.05);  // Pmax1
    EXPECT_NEAR(number(p[2]), 412.39, 0.05);  // Pmax2
    EXPECT_NEAR(number(p[3]), 317.20, 0.05);  // Pmax
    EXPECT_EQ(p[6], "OK");
}

// Each host shape takes its own pages: the formed heads (ellipsoidal 2,
// torispherical 3, hemispherical 7) the head set with the effective-thickness
// page; an off-axis nozzle its geometry page; an external pressure its three
// pages.
TEST_F(Div2ReinforcementPages, PagesByHostShapeExternalPressureAndOffset) {
    struct Case {
        int shape;
        float P2, e;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {2,
         0,
         0,
         {"B_NP0022", "B_NP0091", "B_NP0092", "B_NP0093", "B_NP0089", "B_NP0026", "B_NP0094",
          "B_NP0027", "B_NP0030"}},
        {3,
         0,
         4,
         {"B_NP0022", "B_NP0091", "B_NP0092", "B_NP0093", "B_NP0089", "B_NP0026", "B_NP0094",
          "B_NP0027", "B_NP0030", "B_NP0103"}},
        {7,
         15,
         4,
         {"B_NP0022", "B_NP0091", "B_NP0104", "B_NP0093", "B_NP0089", "B_NP0026", "B_NP0094",
          "B_NP0027", "B_NP0030", "B_NP0028", "B_NP0029", "B_NP0031", "B_NP0105"}},
        {0,
         15,
         0,
         {"B_NP0022", "B_NP0023", "B_NP0024", "B_NP0025", "B_NP0089", "B_NP0026", "B_NP0027",
          "B_NP0030", "B_NP0028", "B_NP0029", "B_NP0031"}},
    };
    for (const Case& c : cases) {
        sent_pages().clear();
        host(15) = static_cast<float>(c.shape);
        pad(438) = 3;
        pad(454) = c.P2;
        pad(473) = c.e;
        EXPECT_EQ(send(), c.keys) << c.shape;
        EXPECT_EQ(sent_pages()[0].values[0], c.shape == 0 ? "4.5.5.1" : "4.5.10.1") << c.shape;
    }
}

// PL equal to Sallow and P equal to Pmax are acceptable; PL at P2 above the
// allowable compressive stress by 1 psi and P2 above its Pmax are marked.
TEST_F(Div2ReinforcementPages, EqualToTheAllowableIsAcceptable) {
    pad(438) = 3;
    pad(453) = 30000;
    pad(368) = 30000;
    pad(348) = 150;
    pad(466) = 150;
    pad(454) = 15;
    pad(462) = 12001;
    pad(463) = 12000;
    pad(468) = 14.9f;
    send();
    const auto& pages = sent_pages();
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages[6].values[4], "OK");
    EXPECT_EQ(pages[7].values[6], "OK");
    EXPECT_EQ(pages[9].values[3], "***");
    EXPECT_EQ(pages[10].values[5], "***");
}

// A neck of two thicknesses (case 2 of the hand calculation of
// PressureArea.NeckOfTwoThicknessesByCase: tn = 0.5 in, tn2 = 0.25 in,
// Lpr3 = 1 in, Lpr4 = 2 in, t = 0.5 in, LH = 1.880670 in): the calculation
// keeps Lx3 = 1.5 in, Lx4 = 2.5 in, the case 2, the full-wall part 0.75 in2,
// the taper part 0.172221 in2 and A2 = 0.922221 in2 in the pad record, and
// B_NP0090 prints them with "OK" on the second case only.
TEST_F(Div2ReinforcementPages, NeckOfTwoThicknessesPrintsItsCase) {
    PressureAreaInput in = cylinder_nozzle();
    in.tn2 = 0.25f;
    in.Lpr3 = 1;
    in.Lpr4 = 2;
    const PressureAreaResult r = pressure_area(in);
    store_stepped_neck(r.neck);
    const auto stored = [](int n) { return engine().records.write.word(n); };
    EXPECT_EQ(stored(478), 2.0f);
    EXPECT_NEAR(stored(479), 2.0f, 1e-6f);
    EXPECT_NEAR(stored(480), 1.5f, 1e-6f);
    EXPECT_NEAR(stored(481), 2.5f, 1e-6f);
    EXPECT_NEAR(stored(482), 0.75f, 1e-5f);
    EXPECT_NEAR(stored(483), 0.172221f, 1e-5f);
    EXPECT_NEAR(stored(477), 0.0f, 1e-6f);
    EXPECT_NEAR(stored(484), 0.940335f, 1e-5f);

    host(15) = 0;
    pad(257) = in.tn;
    pad(352) = in.tn2;
    pad(429) = r.LH;
    pad(438) = r.AT;
    pad(441) = r.A2;
    for (int n : {477, 478, 480, 481, 482, 483}) pad(n) = stored(n);
    const std::vector<std::string> keys = send();
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys[4], "B_NP0090");
    const std::vector<std::string>& f = sent_pages()[4].values;
    ASSERT_EQ(f.size(), 14u);
    EXPECT_NEAR(number(f[0]), 0.5, 1e-4);   // tn
    EXPECT_NEAR(number(f[1]), 0.25, 1e-4);  // tn2
    EXPECT_EQ(f[2], "Lpr3+t (4.5.33)");
    EXPECT_NEAR(number(f[3]), 1.5, 1e-4);  // Lx3
    EXPECT_EQ(f[4], "Lpr4+t (4.5.35)");
    EXPECT_NEAR(number(f[5]), 2.5, 1e-4);     // Lx4
    EXPECT_NEAR(number(f[6]), 1.8807, 1e-3);  // LH
    EXPECT_EQ(f[7], "");
    EXPECT_EQ(f[8], "OK");
    EXPECT_EQ(f[9], "");
    EXPECT_NEAR(number(f[10]), 0.75, 1e-3);    // wall tn within LH
    EXPECT_NEAR(number(f[11]), 0.1722, 1e-3);  // taper
    EXPECT_NEAR(number(f[12]), 0.0, 1e-6);     // wall tn2
    EXPECT_NEAR(number(f[13]), 0.9222, 1e-3);  // A2
}

// The method did not run for the opening (a host it does not cover): the
// not-calculated page, no zeros.
TEST_F(Div2ReinforcementPages, NoEvaluationGivesTheNotCalculatedPage) {
    host(15) = 4;
    const std::vector<std::string> keys = send();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "B_MB0200");
}

}  // namespace
}  // namespace hx::test
