// Tubesheets and tubesheet rings rated as built, by every check that
// designed them, on the samples: the tubesheet extensions of
// bem-tsflange-us (ring stress and Appendix 2-14 rigidity), the U-tube
// tubesheets of beu-utube-si and beu-div2-si (UHX-12 on the plate the TEMA
// total makes), and the flange bolt load W* of each load case of the fixed
// tubesheets of bem-fixed-us (UHX-13.5.6). Every expected number is worked
// by hand from the job's inputs in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// The summary row of a part: the first line that begins with its name.
std::string summary_row(const std::string& report, const std::string& part) {
    for (const std::string& line : lines_of(report))
        if (line.rfind(" " + part, 0) == 0) return line;
    return {};
}

// The bolting of the bonnet flanges of bem-tsflange-us (both: SA-105 at
// 250 F, Sfo = 20000 psi; spiral-wound gasket 26.25 in OD, N = 0.5 in,
// m = 3, y = 10000 psi; SA-193 B7 bolts of 0.75 in, root area 0.302 in2,
// Sb = Sa = 25000 psi; P = 150 psi):
//   b0 = N/2 = 0.25 = b; G = 26.25 - 2 b = 25.75 in;
//   H = 0.7854 G^2 P = 78115.4 lbf; 2 b 3.1416 G m P = 18201.6 lbf.
//   Front (two passes, a rib of Lr = 25.25 in, br = 0.1875 in, 36 bolts):
//     Hp = 18201.6 + 2 br Lr m P = 18201.6 + 4260.9 = 22462.6 lbf (the rib
//     contact width 2 br of the flange calculation); Wm1 = 100578.0 lbf,
//     Wm1/P = 670.520 lbf/psi; Wm2 = 3.1416 b G y + br Lr y = 202240.5 +
//     47343.75 = 249584.3 lbf; Am = Wm2/Sa = 9.98337 in2, Ab = 36 x 0.302
//     = 10.872 in2; W = (Am + Ab) Sa/2 = 260692.1 lbf.
//   Rear (one pass, 28 bolts): Wm1 = H + 18201.6 = 96317.0 lbf, Wm1/P =
//     642.114 lbf/psi; Wm2 = 202240.5 lbf, Am = 8.08962, Ab = 8.456 in2;
//     W = 206820.3 lbf.
// The extension as a loose ring (Appendix 2): neck 24.75 in OD, B' = 24.75
// + 0.125 = 24.875 in, A = 29.125 in, C = 27.5 in; the neck weld w0' =
// 0.7 x 0.25/0.707 = 0.2475 -> 0.25 in; Gr = (2 w0' + 26.25 + B')/2 =
// 25.8125 in, hG = (C - Gr)/2 = 0.84375 in; K = A/B' = 1.170854, ln K =
// 0.157733, Y = (5.7169 K^2 log10 K/(K^2 - 1) + 0.66845)/(K - 1) =
// 12.38453. E of SA-105 (ASME II-D Table TM-1, carbon steel C > 0.30 %):
// 28.6e6 at 200 F, 28.1e6 at 300 F: 28.35e6 psi at 250 F; 29.2e6 at 70 F.
// KL = 0.2.
//   Front: M = W hG = 219959.0 lbf-in; t = sqrt(M Y/(S B')) = 2.3400 in;
//     J = 109.4 M/(E t^3 KL ln K) = 1.0615 at 2.9375 in, 0.99652 at 3 in:
//     the ring is 3 in. At 3 in the ring stress allows Wm1 = S t^2 B'/
//     (Y hG) = 428491.7 lbf, P = 428491.7/670.520 = 639.04 psi; J = 1
//     under Mo = Wm1 hG allows Wm1 = E t^3 KL ln K/(109.4 hG) = 261601.4
//     lbf, P = 390.15 psi (new and cold, E = 29.2e6: 269444.8 lbf, 401.84
//     psi): rigidity governs.
//   Rear: M = 174504.6 lbf-in; t = 2.0842 in; J = 1.0264 at 2.75 in,
//     0.95949 at 2.8125 in: 2.8125 in. Stress: 376604.0 lbf, 586.51 psi;
//     rigidity: 215552.9 lbf, 335.69 psi (new and cold 222015.7 lbf,
//     345.76 psi).
// T on the ring's design-data page is the tubesheet, 1.5625 in, not the
// ring.
TEST(TubesheetRating, ExtensionRingsAreRatedByStressAndRigidity) {
    const VariantRun r = run_sample_variant("bem-tsflange-us", {});
    ASSERT_EQ(r.status, 0);
    struct Ring {
        const char* name;
        double moment, j, t, stress, rigidity, rigidity_cold;
    };
    const Ring rings[] = {
        {"Front Tubesheet Flange", 219959.0, 0.99652, 3.0, 639.04, 390.15, 401.84},
        {"Rear Tubesheet Flange", 174504.6, 0.95949, 2.8125, 586.51, 335.69, 345.76},
    };
    std::size_t from = 0;
    for (const Ring& ring : rings) {
        SCOPED_TRACE(ring.name);
        const std::size_t data = r.report.find("DESIGN DATA OF THE BACKING RING", from);
        ASSERT_NE(data, std::string::npos);
        const std::string data_page = r.report.substr(data, 2000);
        EXPECT_NEAR(number_after(data_page, "Tubesheet thickness, T ..."), 1.5625, 1e-4);
        const std::size_t at = r.report.find("TUBESHEET EXTENSION AS A FLANGE", data);
        ASSERT_NE(at, std::string::npos);
        from = at + 1;
        const std::string page = r.report.substr(at, 2000);
        EXPECT_NEAR(number_after(page, "Lever arm, hG = (C-Gr)/2 ."), 0.8438, 1e-4);
        EXPECT_NEAR(number_after(page, "Moment, M = W*hG ........."), ring.moment,
                    ring.moment * 2e-5);
        EXPECT_NEAR(number_after(page, "KL ......."), 0.2, 1e-6);
        EXPECT_NEAR(number_after(page, "E ........"), 28.35e6, 1.0);
        EXPECT_NEAR(number_after(page, "J ......."), ring.j, 1e-4);
        EXPECT_NEAR(number_after(page, "Thickness, t ............."), ring.t, 1e-6);
        EXPECT_NE(page.find("J <= 1 ..........  OK"), std::string::npos) << page;
        EXPECT_NEAR(number_after(page, "Ring stress, Wm1*hG*Y/(t^2*B') = S ....."), ring.stress,
                    0.06);
        const double rigidity = number_after(page, "Rigidity, J = 1 under Mo = Wm1*hG ......");
        EXPECT_NEAR(rigidity, ring.rigidity, 0.06);
        const std::size_t cold_at = page.find("Rigidity, J = 1 under Mo = Wm1*hG ......");
        EXPECT_NEAR(number_after(page, "psi", cold_at), ring.rigidity_cold, 0.06);
        EXPECT_NEAR(number_after(page, "MAWP of the extension .................."), ring.rigidity,
                    0.06);
        EXPECT_NE(page.find("Governing check ........................  rigidity J <= 1"),
                  std::string::npos)
            << page;
        // The summary rates the ring by the check that governs.
        const std::string row = summary_row(r.report, ring.name);
        ASSERT_FALSE(row.empty());
        EXPECT_NEAR(number_after(row, "250   20000"), ring.rigidity, 0.06) << row;
        EXPECT_NEAR(number_after(row, "70   20000"), ring.rigidity_cold, 0.06) << row;
    }
}

// The U-tube tubesheet of beu-utube-si (configuration d, gasketed on both
// sides), by hand from the job's inputs: tubes 19.05 x 2.108 mm (SA-179),
// pitch p = 23.8125 mm triangular, two passes; tubesheet SA-105 at 150 C,
// S = 20 ksi = 137.895 N/mm2 (also at room temperature), both tubesheet
// allowances 3 mm, pass-partition groove 5 mm: hg' = max(5 - 3, 0) = 2 mm;
// Ps = 1.0, Pt = 1.6 N/mm2, no vacuum.
//   Do = 600 - 12.7 = 587.3 mm (the TEMA outer tube limit of the 600 mm
//   shell); lane UL = 3 dt = 57.15 mm across Do: AL = 33564.2 mm2 (below
//   4 Do p = 55940.3); p* = p/sqrt(1 - 4 AL/(pi Do^2)) = 25.44063 mm;
//   d* = max(dt - 2 tt (Et/E)(St/S) rho, dt - 2 tt) with rho = 1, Et/E =
//   28.292/28.092 (TM-1 at 302 F, C <= 0.30 % and C > 0.30 %), St/S =
//   13.4/20: d* = 16.20517 mm; mu* = (p* - d*)/p* = 0.363020.
//   Gasket 660 mm OD, 13 mm wide: b0 = 6.5, b = 2.5 sqrt(b0) = 6.3738 mm,
//   Gs = Gc = 660 - 2 b = 647.2525 mm; A = 660 mm, K = A/Do = 1.123787.
// The TEMA total makes the plate 54 mm: h = 54 - 3 - 3 = 48 mm, h/p =
// 2.0157 >= 2: the h/p = 2 fits of Fig. UHX-11.3 give E*/E = -0.0029 +
// 0.2126 mu* + 3.9906 mu*^2 - 6.1730 mu*^3 + 3.4307 mu*^4 = 0.364437 and
// nu* = 0.9966 - 4.1978 mu* + 9.0478 mu*^2 - 7.9955 mu*^3 + 2.2398 mu*^4
// = 0.321459; F = (1 - nu*)/(E*/E) ln K = 0.217290.
//   Case 1 (Ps = 0, Pt = 1.6): Mts = Do^2/16 (-(rho_c - 1)(rho_c^2 + 1) Pt)
//   = -7797.57 N-mm/mm (rho_c = Gc/Do = 1.102082) = M*; Mp = (M* - Do^2/32
//   F (Ps - Pt))/(1 + F) = -3327.20; Mo = Mp + Do^2/64 (3 + nu*)(Ps - Pt)
//   = -31968.25; M = 31968.25; sigma = 6 M/(mu* (h - hg')^2) = 249.70
//   N/mm2 (cases 2, 3: 156.06, 93.64).
//   UHX-12: P 2S/sigma = 1.6 x 275.79/249.70 = 1.7672 N/mm2 = 17.67 bar;
//   new and cold, the new plate 54 mm less the whole groove 5 mm: 1.6 x
//   275.79 mu* 49^2/(6 M) = 2.0052 N/mm2 = 20.05 bar.
// The TEMA bending rule RCB-7.132 that made the plate 54 mm rates it too,
// P = S eta (3 t/(G F))^2 with F = 1.25 (U-tube), G = Gs = 647.25 mm, eta
// = 1 - 0.907/(p/d)^2 = 1 - 0.907/1.5625 = 0.41952: corroded, t = 54 - 5
// (the groove, above ct) - 3 = 46 mm: P = 137.895 x 0.41952 x (138/
// 809.066)^2 = 1.6830 N/mm2 = 16.83 bar, below the UHX-12 17.67 bar: TEMA
// governs at the design temperature; new and cold, t = 54 mm: 2.3194
// N/mm2, above UHX-12's 2.0052: UHX-12 governs.
// The UHX-12 requirement of the design stands on its own line: h req. =
// 45.77 mm (where sigma = 2 S), the plate 45.77 + 6 -> 52 mm.
TEST(TubesheetRating, UtubeTubesheetIsWorkedAndRatedAsBuilt) {
    for (const char* sample : {"beu-utube-si", "beu-div2-si"}) {
        SCOPED_TRACE(sample);
        const bool div2 = std::string(sample) == "beu-div2-si";
        const VariantRun r = run_sample_variant(sample, {});
        ASSERT_EQ(r.status, 0);
        const std::string row = summary_row(r.report, "Front Tubesheet");
        ASSERT_FALSE(row.empty());
        EXPECT_NEAR(number_after(row, "137.9"), 16.83, 0.006) << row;
        EXPECT_NEAR(number_after(row, "21.1   137.9"), 20.05, 0.006) << row;
        const std::string title = div2 ? "TUBESHEET BENDING STRESS (VIII-2"
                                       : "TUBESHEET BENDING STRESS AND THICKNESS (UHX-12.5)";
        const std::size_t at = r.report.find(title);
        ASSERT_NE(at, std::string::npos);
        const std::string page = r.report.substr(at, 2000);
        if (!div2) {
            EXPECT_NEAR(number_after(page, "sigma in N/mm2"), 249.70, 0.006) << page;
        }
        EXPECT_NEAR(number_after(page, "Plate worked, h ............"), 48.0, 1e-6) << page;
        EXPECT_NE(page.find("as built"), std::string::npos) << page;
        EXPECT_NEAR(number_after(page, "requirement, h req. ."), 45.77, 0.006) << page;
        EXPECT_NEAR(number_after(page, "Required plate ......"), 52.0, 1e-6) << page;
        const std::string asme = div2 ? "4.18.7" : "UHX-12";
        const std::size_t uhx = page.find(asme + ", P*2S/sigma, design .");
        ASSERT_NE(uhx, std::string::npos) << page;
        EXPECT_NEAR(number_after(page, asme + ", P*2S/sigma, design ."), 1.767, 0.0006) << page;
        EXPECT_NEAR(number_after(page, "New and cold ........", uhx), 2.005, 0.0006) << page;
        const std::size_t tema = page.find("TEMA RCB-7.132 bending .....");
        ASSERT_NE(tema, std::string::npos) << page;
        EXPECT_NEAR(number_after(page, "TEMA RCB-7.132 bending ....."), 1.683, 0.0006) << page;
        EXPECT_NEAR(number_after(page, "New and cold ........", tema), 2.319, 0.0006) << page;
        const std::size_t mawp = page.find("MAWP of the plate, design ..");
        ASSERT_NE(mawp, std::string::npos) << page;
        EXPECT_NEAR(number_after(page, "MAWP of the plate, design .."), 1.683, 0.0006) << page;
        EXPECT_NEAR(number_after(page, "New and cold ........", mawp), 2.005, 0.0006) << page;
        EXPECT_NE(page.find("Governing check ............ TEMA RCB-7.132; new and cold: " +
                            std::string(div2 ? "VIII-2 4.18.7" : "UHX-12")),
                  std::string::npos)
            << page;
    }
}

// W* of each load case of the fixed tubesheets of bem-fixed-us
// (configuration b: each tubesheet integral with the shell, gasketed to its
// bonnet), UHX-13.5.6 with UHX-8: the operating bolt load Wm1 in cases 1,
// 3 and 4, none in case 2 (no tube-side pressure on the bonnet flange),
// the flange design bolt load W in cases 5 to 8. The rear bonnet flange
// (one pass, no rib; 28 bolts of 0.75 in, root area 0.302 in2, SA-193 B7,
// Sb = Sa = 25000 psi; gasket 26.25 in OD, N = 0.5 in, m = 3, y = 10000
// psi; P = 150 psi): b = 0.25, G = 25.75 in; Wm1 = 0.7854 G^2 P + 2 b
// 3.1416 G m P = 78115.4 + 18201.6 = 96317.0 lbf; Wm2 = 3.1416 b G y =
// 202240.5 lbf; W = (Wm2/Sa + 28 x 0.302) Sa/2 = 206820.3 lbf.
TEST(TubesheetRating, FixedTubesheetLoadCasePagePrintsWStarOfEachCase) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {});
    ASSERT_EQ(r.status, 0);
    const std::string title = "PRESSURES AND THERMAL TERMS PER LOAD CASE (UHX-13.4)";
    const std::size_t front = r.report.find(title);
    ASSERT_NE(front, std::string::npos);
    const std::size_t rear = r.report.find(title, front + 1);
    ASSERT_NE(rear, std::string::npos);
    const std::vector<std::string> lines = lines_of(r.report.substr(rear, 2000));
    const double expected[] = {96317.0,  0.0,      96317.0,  96317.0,
                               206820.3, 206820.3, 206820.3, 206820.3};
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE(c);
        std::string row;
        for (const std::string& line : lines)
            if (line.rfind(" " + std::to_string(c) + "    ", 0) == 0) {
                row = line;
                break;
            }
        ASSERT_FALSE(row.empty());
        // W* is the last column.
        const std::size_t last = row.find_last_of(' ');
        const double w = std::stod(row.substr(last + 1));
        EXPECT_NEAR(w, expected[c - 1], 1.0) << row;
    }
    EXPECT_EQ(r.report.find("no bolt load is kept per case"), std::string::npos);
}

}  // namespace
}  // namespace hxtest
