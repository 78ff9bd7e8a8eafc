// The flange section of the report ("DetFlanges"): the Appendix 2 pages of
// every designed body flange of the sample jobs, and the pages of one
// weld-neck flange against a golden page checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// Run job `text` under `name` in `dir`; true when it ended with status 0.
bool run_job(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string job = dir.file(name + ".KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    return run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                       dir.file("stdout.txt")) == 0;
}

std::string sample_text(const std::string& name) {
    return read_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT");
}

// The lines of the flange section up to its first component break (the
// first flange's pages), trailing blanks and empty lines removed.
std::string first_flange_pages(const std::string& report) {
    std::istringstream in(report);
    std::string pages;
    bool section = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line == "[Section Start] DetFlanges") section = true;
        if (!section || line.empty()) continue;
        if (line.find("Component Break") != std::string::npos) break;
        pages += line + "\n";
    }
    return pages;
}

// The number printed after `caption` at or after `from` in `text`; NaN when
// the caption is not there.
double printed_after(const std::string& text, const std::string& caption, std::size_t from = 0) {
    const std::size_t at = text.find(caption, from);
    if (at == std::string::npos) return std::nan("");
    const std::string rest = text.substr(at + caption.size(), 40);
    const std::size_t digit = rest.find_first_of("-0123456789");
    return digit == std::string::npos ? std::nan("") : std::stod(rest.substr(digit));
}

// The front head flange of the BEM sample as a weld-neck flange (sketch 6,
// type 41, Fig. 2-4(6)), against the golden pages
// tests/fixtures/reports/bem_weldneck_front_flange.txt, read line by line
// against this hand calculation (ASME VIII-1 Appendix 2):
//   SA-105 at 250 F: Sfo = Sfa = 20000 psi; SA-193 B7: Sb = Sa = 25000 psi.
//   Corroded (0.125 in): B = 24 + 0.25 = 24.25 in, g0 = 0.375 - 0.125 =
//   0.25 in; A = 29.125, C = 27.5, t = 2.25, g1 = 0.49375, h = 0.75 in;
//   spiral-wound gasket OD 26.25, N = 0.5 in, m = 3, y = 10000 psi.
//   Table 2-5.2 sketch 1a, column II: b0 = N/2 = 0.25 in; b0 <= 1/4 in:
//   b = b0 = 0.25 in, G = 26.25 - 2 x 0.25 = 25.75 in.
//   H = 0.7854 G^2 P = 0.7854 x 663.0625 x 150 = 78115 lb.
//   Hp = 2 b pi G m P + 2 br Lr m P (pass-partition rib br = 0.1875, Lr =
//     25.25) = 18201.6 + 4260.9 = 22463 lb; Wm1 = H + Hp = 100578 lb.
//   Wm2 = pi b G y + br Lr y = 202240 + 47344 = 249584 lb.
//   Gasket area Ag = pi/4 (26.25^2 - 25.25^2) = 40.45 in2: Ab Sa/Ag =
//     271800/40.45 = 6720 psi; with the rib at the contact width 2 br of
//     its Hp, pi N G + 2 br Lr = 40.448 + 9.469 = 49.917 in2: 5445 psi;
//     Nmin = Ab Sa/(2 pi y G) = 271800/1617920 = 0.168 in (2-5(c)).
//   Am = max(Wm1/Sb, Wm2/Sa) = Wm2/Sa = 249584/25000 = 9.98 in2 (Wm1/Sb =
//     4.02), captioned "WM2/SA"; Ab = 36 x 0.302 = 10.87 in2; W = (Am +
//     Ab)/2 Sa = 260692 lb (2-5(e)).
//   HD = 0.7854 B^2 P = 69280 lb; HG = Hp = 22463 lb; HT = H - HD = 8836 lb.
//   R = (C - B)/2 - g1 = 1.13125 in; hD = R + g1/2 = 1.3781 in;
//   hG = (C - G)/2 = 0.875 in; hT = (R + g1 + hG)/2 = 1.25 in.
//   MD = 95476, MG = 19655, MT = 11045; MO = 126175 in-lb;
//   Mg = W hG = 228106 in-lb (Sfo = Sfa: Mg Sfo/Sfa the same); M = 228106.
//   K = A/B = 1.2010; Fig. 2-7.1 equations: T = 1.8385, Z = 5.5200,
//   Y = 10.7004, U = 11.7587.
//   h0 = SQRT(B g0) = 2.4622 in; h/h0 = 0.3046; g1/g0 = 1.975;
//   Table 2-7.1 equations (A = 0.975, C = 43.68 (h/h0)^4 = 0.37603):
//   F = 0.8695, V = 0.3026, f = 2.0014.
//   e = F/h0 = 0.3531; d = U h0 g0^2/V = 5.9795; beta = 4te/3 + 1 =
//   2.0591; alpha = te + 1 = 1.7945; gamma = alpha/T = 0.9761;
//   delta = t^3/d = 1.9049; lambda = gamma + delta = 2.8810.
//   SH = f M/(lambda g1^2 B) = 26805 psi <= 1.5 Sfo = 30000;
//   SR = beta M/(lambda t^2 B) = 1328 psi; ST = Y M/(t^2 B) - Z SR =
//   19882 - 7331 = 12551 psi; (SH + ST)/2 = 19678 psi <= Sfo.
//   Bolt spacing Bs = pi C/n = 2.3998 in; Bsmax = 2 db + 6 t/(m + 0.5) =
//   1.5 + 3.857 = 5.357 in; SQRT(Bs/Bsmax) = 0.669, Cf = 1; TEMA minimum
//   spacing of 3/4 in bolts 1.75 in; torque 0.2 W db/n = 1086 in-lb.
//   Rigidity (2-14), on the same corroded dimensions as the stress pages
//   (the page says "corroded"): g0 = 0.25, h0 = 2.4622, V = 0.3026,
//   lambda = 2.8809, KI = 0.3; E = 28.35E6 psi at 250 F, 29.2E6 psi at
//   70 F: J = 52.14 V M/(lambda E g0^2 KI h0): operating (Mo = 126175,
//   E at 250 F) 1990721/3770672 = 0.5280, seating (Mg = 228106, E at
//   70 F) 3598948/3883745 = 0.9267, both within 1. (The page once printed
//   the new-and-cold indices of the later rating run, 0.3773 and 0.6577,
//   beside the corroded stress pages.)
//   MAWP at t (the rating of the stored design, Appendix 2 at a trial
//   pressure P with the design's contact load Hp = (2 pi G b m + 2 Lr br m)
//   P, the rib with its m): per unit P, HD = 461.864, H = 520.769, Hp = HG
//   = 121.344 + 28.406 = 149.751, HT = 58.905, Mo = 1.378125 HD + 0.875 HG
//   + 1.25 HT = 841.168 P; the seating load stays W = 260692 (Am =
//   Wm2/Sa). (SH + ST)/2 = Sfo governs with M = Mo: (M/B)(f/(lambda g1^2)
//   + Y/t^2 - Z beta/(lambda t^2)) = (M/B)(2.84963 + 2.11366 - 0.77932) =
//   2 Sfo gives M = 40000 x 24.25 / 4.18397 = 231837 in-lb, P =
//   231837/841.168 = 275.61 psi (Mo > Mg = 228106; Jop = 0.5280 x
//   231837/126175 = 0.970 within 1; an integral flange, no loose form):
//   printed 275.6 psi, "limited by: (SH+ST)/2 (integral type)". (The
//   rating once took the rib without its m, 2 Lr br P: 281.1 psi, where
//   the design's loads give (SH + ST)/2 = 20400.)
//   Hub neck, UG-27(c)(1): IR = 24.25/2 = 12.125 in, E = 0.85:
//   tr = 150 x 12.125/(17000 - 90) + 0.125 = 0.2326 in <= 0.375 in.
TEST(FlangeReport, WeldNeckFrontFlangeMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    std::string text = sample_text("bem-fixed-us");
    const std::string anchor = "'','','TsFlgTypeSel','1',592,1\n";
    const std::size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + anchor.size(), "'','','FrontFlgSketch','6',3116,6\n");
    ASSERT_TRUE(run_job(dir, "weldneck", text));
    const std::string pages = first_flange_pages(read_file(dir.file("weldneck.KMX")));
    const std::string golden = read_file(std::string(HX_SOURCE_DIR) +
                                         "/tests/fixtures/reports/bem_weldneck_front_flange.txt");
    EXPECT_EQ(pages, golden);
}

// The same weld-neck flange with its layout given as designed (outside
// diameter 29.125, bolt circle 27.5, 36 bolts of 0.75 in, gasket 26.25 x
// 0.5 in, thickness 2.25 in): the flange calculation rates the given
// layout, searching its MAWP (275.61 psi by the hand calculation above),
// and its pages and record keep the evaluation at the design pressure of
// 150 psi and the thickness it is built with, so they equal the hand-checked
// pages of the designed flange: H = 78115, Hp = 22463, Wm1 = 100578, W =
// 260692 lb, Mo = 126175 in-lb, SH = 26805, SR = 1328, ST = 12551 psi, J
// 0.5280 and 0.9267, and the MAWP on a line of its own. (The pages once
// printed the search's last trial at 281.15 psi: H = 0.7854 x 25.75^2 x
// 281.15 = 146414 lb, Hp = 130.813 x 281.15 = 36778 lb, Mo = 231836 in-lb.)
TEST(FlangeReport, AGivenLayoutPrintsItsDesignEvaluationBesideItsMawp) {
    use_private_settings_home();
    TempFolder dir;
    const std::string text = with_items(sample_text("bem-fixed-us"), {{3116, "6"},
                                                                      {3176, "29.125"},
                                                                      {3206, "27.5"},
                                                                      {3246, "36"},
                                                                      {3256, "0.75"},
                                                                      {3266, "26.25"},
                                                                      {3276, "0.5"},
                                                                      {3196, "2.25"}});
    ASSERT_TRUE(run_job(dir, "given", text));
    const std::string pages = first_flange_pages(read_file(dir.file("given.KMX")));
    const std::string golden = read_file(std::string(HX_SOURCE_DIR) +
                                         "/tests/fixtures/reports/bem_weldneck_front_flange.txt");
    EXPECT_EQ(pages, golden);
}

// The pages of the flange named `name` in the flange section, from its
// design data page to its component break, trailing blanks and empty lines
// removed.
std::string flange_pages(const std::string& report, const std::string& name) {
    std::istringstream in(report);
    std::string pages, previous;
    bool section = false, inside = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line == "[Section Start] DetFlanges") section = true;
        if (!section || line.empty()) continue;
        if (!inside && previous == " " + name && line.rfind(" ASME Section", 0) == 0) {
            inside = true;
            pages = previous + "\n";
        }
        if (inside && line.find("Component Break") != std::string::npos) break;
        if (inside) pages += line + "\n";
        previous = line;
    }
    return pages;
}

// The values of a results-file array: the line "NAME,0,n" and the n lines
// after it, each a value or a blank slot (returned as -1).
std::vector<double> result_array(const std::string& results, const std::string& name) {
    std::vector<double> values;
    std::istringstream in(results);
    std::string line;
    while (std::getline(in, line) && line.rfind(name + ",0,", 0) != 0) {
    }
    if (!in) return values;
    const int n = std::stoi(line.substr(name.size() + 3));
    for (int k = 0; k < n && std::getline(in, line); ++k) {
        const std::size_t digit = line.find_first_of("-0123456789");
        values.push_back(digit == std::string::npos ? -1.0 : std::stod(line.substr(digit)));
    }
    return values;
}

// The front head flange of the BEM sample as designed (a ring, Fig.
// 2-4(8)), rated at its built thickness: the same joint as the weld-neck
// hand calculation above (B = 24.25, g0 = 0.25, A = 29.125, C = 27.5, G =
// 25.75, b = 0.25, m = 3, rib Lr = 25.25, br = 0.1875, W = 260692 lb, Sfo
// = 20000, Sb = Sa = 25000 psi) with the ring's hub g1 = g0 + weld leg =
// 0.25 + 0.5625 = 0.8125 in, h = 0.5625 in and t = 2.4375 in.
//   Per unit pressure P: HD = 0.7854 B^2 = 461.864, H = 0.7854 G^2 =
//   520.769, Hp = 6.2832 b G m + 2 Lr br m = 121.344 + 28.406 = 149.751
//   (the rib with its m, as in the design's Hp of 22463 lb at 150 psi), HT
//   = H - HD = 58.905. R = (C - B)/2 - g1 = 0.8125, hD = R + g1/2 =
//   1.21875, hG = 0.875, hT = (R + g1 + hG)/2 = 1.25 in:
//   Mo = 461.864 x 1.21875 + 149.751 x 0.875 + 58.905 x 1.25 = 767.560 P.
//   Mg = W hG = 228105 in-lb (Wm1 = 670.52 P stays below Wm2 = 249584 lb
//   up to 372 psi, so W stays 260692): M = Mo from 297.18 psi on.
//   Fig. 2-7.1 equations, K = 1.20103: T = 1.83855, U = 11.7587, Y =
//   10.7004, Z = 5.52003. h0 = sqrt(B g0) = 2.46221, g1/g0 = 3.25, h/h0 =
//   0.228453; Table 2-7.1 equations: F = 0.889294, V = 0.286917, f =
//   6.54619; e = F/h0 = 0.361176, d = U h0 g0^2/V = 6.30677, beta = 1.333
//   t e + 1 = 2.17353, lambda = (t e + 1)/T + t^3/d = 3.31904.
//   The integral type, (SH + ST)/2 = Sfo first: (M/B)(f/(lambda g1^2) +
//   Y/t^2 - Z beta/(lambda t^2)) = (M/B)(2.98765 + 1.80099 - 0.608423) =
//   2 Sfo gives M = 40000 x 24.25/4.18022 = 232045 in-lb and
//     P = 232045/767.560 = 302.3155 psi
//   (SH = 28588 <= 1.5 Sfo = 30000, SR = 1055, ST = 11412 psi there; the
//   operating rigidity index 0.3965 x 232045/115134 = 0.80).
//   The loose type, which designed the flange too (tr 2.3829 -> 2.4375 in;
//   the ring is optional, g0 = 0.25 <= 5/8 in, B/g0 = 97 <= 300, 150 psi
//   and 250 F within the limits of Appendix 2-4(a)): B' = 24.75 + 1/8 =
//   24.875, K' = 1.170854, Y' = 12.38453; ST' = Y' M/(t^2 B') = Sfo at M =
//   20000 x 2.4375^2 x 24.875/12.38453 = 238673 in-lb; per unit P HD' =
//   0.7854 B'^2 = 485.979 at hD' = (C - B')/2 = 1.3125, HT' = H - HD' =
//   34.791 at hT' = (hD' + hG)/2 = 1.09375, HG = 149.751 at 0.875:
//   Mo' = 806.931 P (Mg = 228106 below it), so
//     P = 238673/806.931 = 295.778 psi.
//   The lesser governs: 295.78 psi, limited by the loose-type stress ST'.
//   (The former rating took the greater, 302.32 psi, where the loose-type
//   stress is 20000 x (302.32 x 806.931)/238673 = 20442 psi > Sfo.)
// The rear head flange (t = 2.1875 in, 28 bolts, no rib: Hp = 121.344 P,
// Wm2 = 202240 lbf, Am = Wm2/Sa = 8.0896, Ab = 28 x 0.302 = 8.456 in2,
// W = 206820 lbf, Mg = 180968 in-lb): ST' = Sfo at M = 20000 x 2.1875^2 x
// 24.875/12.38453 = 192224 in-lb, Mo' = 637.847 + 38.052 + 121.344 x
// 0.875 = 782.075 P: P = 192224/782.075 = 245.79 psi (printed 256 before,
// the integral rating).
// The bolt-load page names Am = Wm2/Sa (9.98 in2 against Wm1/Sb = 100578/
// 25000 = 4.02) and the gasket and rib stress takes the rib at the contact
// width 2 br of its Hp: Sg = Ab Sa/(pi N G + 2 br Lr) = 10.872 x 25000/
// (3.1416 x 0.5 x 25.75 + 2 x 0.1875 x 25.25) = 271800/49.917 = 5445 psi
// (6016 with br alone).
TEST(FlangeReport, DesignedRingFlangeOfTheBemSampleRatedByHand) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_job(dir, "bem", sample_text("bem-fixed-us")));
    const double front = 295.778, rear = 245.79;
    const std::string pages = first_flange_pages(read_file(dir.file("bem.KMX")));
    EXPECT_NEAR(printed_after(pages, "MAWP at t ........"), front, 0.05 + 1e-5 * front);
    EXPECT_NE(pages.find("MAWP at t limited by: tangential stress ST' (loose type)"),
              std::string::npos);
    EXPECT_NE(pages.find("Am = WM2/SA"), std::string::npos);
    EXPECT_NEAR(printed_after(pages, "Gasket+rib stress, Sg ...."), 5445, 0.6);
    EXPECT_NE(pages.find("Loose-type check ok"), std::string::npos);
    const std::vector<double> mawp =
        result_array(read_file(dir.file("bem.results")), "ArMAWPDesignAll");
    ASSERT_GE(mawp.size(), 18u);
    // Components 17 and 18: at most the search's 0.01 psi below the hand
    // value, never above it (1e-5 for single precision; the rear's hand
    // value carries 5 digits).
    EXPECT_LE(mawp[16], front * (1 + 1e-5));
    EXPECT_GE(mawp[16], front * (1 - 1e-5) - 0.01);
    EXPECT_NEAR(mawp[17], rear, 0.02);
}

// bem-bellows-si under the European rules (code option 3, item 2 = 3), its
// pressures as the sample gives them in bar; the bolt allowables of the
// channel flanges given (172.4 N/mm2, items 1552, 2972, 1556, 2976) and the
// spacer material (SA-179, item 1191), which the material files carry for
// no European default. The front head flange (tube side, item 8 = 10 bar,
// item 6 = 120 C; the default forging SA-105, material 1105) works in
// N/mm2 with the design stress K / 1.5, K the yield strength at the
// temperature (data/materials/1105_sa105_forging.mat, ASME II-D Table Y-1,
// ksi on the F grid, 1 ksi = 6.894757 N/mm2):
//   P = 10 bar x 0.1 = 1.0 N/mm2 (it took 10 N/mm2);
//   HD = 0.7854 B^2 P, B = 610 + 2 x 3 = 616 mm (channel inside diameter
//   and tube-side allowance): 0.7854 x 379 456 x 1.0 = 298 025 N;
//   Sfo: 120 C = 248 F, between 200 F (33.09) and 250 F (32.43 ksi):
//   33.09 - 0.66 x 48/50 = 32.4564 ksi = 223.78 N/mm2; / 1.5 = 149.19
//   N/mm2 (it took the yield, 223.78);
//   Sfa: 20 C = 68 F, at or below the first point 100 F: 35.97 ksi =
//   248.00 N/mm2; / 1.5 = 165.34 N/mm2.
TEST(FlangeReport, EuropeanRulesFlangeInTheStressUnitWithItsDesignStress) {
    const VariantRun r = run_sample_variant("bem-bellows-si", {{2, "3"},
                                                               {1552, "172.4"},
                                                               {2972, "172.4"},
                                                               {1556, "172.4"},
                                                               {2976, "172.4"},
                                                               {1191, "1403"}});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.results.find("Message,Error"), std::string::npos);
    const std::size_t front = r.report.find(" Front Head Flange");
    ASSERT_NE(front, std::string::npos);
    EXPECT_NE(r.report.find("Material:    SA-105 Forgings", front), std::string::npos);
    EXPECT_NEAR(printed_after(r.report, "Design pressure, P .......", front), 1.0, 1e-6);
    EXPECT_NEAR(printed_after(r.report, "HD = 0.785*B*B*P .........", front), 298025.0, 1.0);
    EXPECT_NEAR(printed_after(r.report, "Allowable stress, Sfo ....", front), 149.19, 0.006);
    EXPECT_NEAR(printed_after(r.report, "Allowable, Sfa ...", front), 165.34, 0.006);
}

// The channel and shell cover flanges of examples/aes-floating-si.KMT (SI,
// N and mm; SA-105 Sfo = Sfa = 137.895 N/mm2 at 120 and 150 C; SA-193 B7
// Sb = Sa = 172.369 N/mm2; spiral-wound gaskets 13 mm wide, m = 3, y =
// 68.95 N/mm2: b0 = 6.5 > 6.35 mm, b = 2.5 sqrt(b0) = 6.3738 mm).
// Front cover flange (optional ring, A = 734, C = 692, corroded neck OD
// 620, t = 60 mm, 36 bolts of 3/4 in, root 194.84 mm2; gasket OD 660, G =
// 660 - 2 b = 647.252; rib Lr = 634, br = 9.525/2 = 4.7625 mm; 1.6 MPa):
//   Hp per unit P = 6.2832 b G 3 + 2 Lr br 3 = 77762.8 + 18116.6 =
//   95879.5; Wm2 = pi b G y + Lr br y = 1101815 N, Am = Wm2/Sa = 6392.2
//   mm2 (Wm1/Sb stays below it), Ab = 7014.2, W = 1155426 N, hG = (C -
//   G)/2 = 22.374, Mg = 25.851e6 N-mm.
//   Loose type: B' = 620 + 3 = 623, K' = 1.178170, Y' = 11.92404;
//   ST' = Sfo at M = 137.895 x 60^2 x 623/11.92404 = 25.937e6 N-mm;
//   Mo' per unit P = 0.7854 B'^2 (C - B')/2 + 0.7854 (G^2 - B'^2) (hD' +
//   hG)/2 + Hp hG = 13.350e6, above Mg from P = 1.936: P = 25.937/13.350
//   = 1.9428 N/mm2, below the integral rating 2.076 printed before.
// Shell cover flange (A = 810, C = 768, B' = 696 + 3 = 699, 32 bolts, G =
// 736 - 2 b = 723.252, no rib, 1.0 MPa; Wm2 = pi b G y = 998554 N, W =
// 1036627 N, hG = 22.374, Mg = 23.193e6 N-mm = M'): K' = 1.158798, Y' =
// 13.23565, tr = sqrt(Y' M/(B' Sfo)) = 56.434 mm, the greater thickness
// 57 mm on the 1 mm step (it was built at the integral 56 mm, where ST' =
// 140.04 > 137.9 N/mm2); at 57 mm ST' = 13.23565 x 23.193e6/(57^2 x 699)
// = 135.17 N/mm2 and the check is ok.
TEST(FlangeReport, OptionalFlangesOfTheAesSampleRatedAndBuiltByBothChecks) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_job(dir, "aes", sample_text("aes-floating-si")));
    const std::string report = read_file(dir.file("aes.KMX"));
    const std::vector<double> mawp =
        result_array(read_file(dir.file("aes.results")), "ArMAWPDesignAll");
    ASSERT_GE(mawp.size(), 23u);
    const double channel = 1.94282;
    for (int k : {17, 19}) {
        SCOPED_TRACE(k);
        EXPECT_LE(mawp[k - 1], channel * (1 + 1e-5));
        EXPECT_GE(mawp[k - 1], channel * (1 - 1e-5) - 0.01 * 0.0068948);
    }
    const std::string cover = flange_pages(report, "Shell Cover Flange");
    EXPECT_NEAR(printed_after(cover, "Flange thickness, t ......"), 57, 1e-6);
    EXPECT_NEAR(printed_after(cover, "Required thickness, tr ..."), 56.43, 0.006);
    EXPECT_NEAR(printed_after(cover, "Tangential stress, ST ...."), 135.17, 0.006);
    EXPECT_NE(cover.find("Loose-type check ok"), std::string::npos);
    EXPECT_EQ(cover.find("FAILS"), std::string::npos);
}

// The lines of the report from the name line before the page titled
// `first` up to the page titled `stop` (without it, nor the name line that
// heads it), trailing blanks and empty lines removed.
std::string pages_between(const std::string& report, const std::string& first,
                          const std::string& stop) {
    std::istringstream in(report);
    std::string pages, previous, name;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        if (!inside && line.find(first) != std::string::npos) {
            inside = true;
            name = previous;
            pages = previous + "\n";
        }
        if (inside && line.find(stop) != std::string::npos) {
            const std::string heading = name + "\n";
            if (pages.size() > heading.size() &&
                pages.compare(pages.size() - heading.size(), heading.size(), heading) == 0)
                pages.resize(pages.size() - heading.size());
            break;
        }
        if (inside) pages += line + "\n";
        previous = line;
    }
    return pages;
}

// The ring flange of the AES floating head's dished cover (Appendix 1-6),
// against the golden pages tests/fixtures/reports/aes_dished_cover_ring.txt,
// read line by line against this hand calculation (SI, N and mm; moments
// printed in N*m, that is N-mm / 1000):
//   B = 564 + 2 x 3 = 570, C = 618, G = 590 - 9.525 = 580.475 mm,
//   A = 663 - 2 x 3 = 657; P = 1.6, P' = 1.0 MPa; Sfo = Sfa = 137.895 MPa;
//   Wm1 = 506 801.9, W = 615 196 N; Ab = 28 x 130.322 = 3649.0 mm2,
//   Sa = 172.369 MPa, Wm2 = 601 414 N (its bolt load page).
//   Dish: L + co = 456 + 3 = 459, tc = 12 - 3 - 3 = 6:
//     beta = arcsin(570 / (2 x 459 + 6)) = arcsin(0.616883) = 0.66478 rad,
//     printed as 360 beta / 6.283 = 38.09; cot(beta) = 0.787055 / 0.616883
//     = 1.275858.
//   Loads: HD = 0.7854 x 570^2 x 1.6 = 408 282; H = 0.7854 x 580.475^2 x
//     1.6 = 423 426; HG = Wm1 - H = 83 376; HT = H - HD = 15 144;
//     Hr = HD cot(beta) = 520 910; H' = 0.7854 x 580.475^2 x 1.0 = 264 641;
//     HD' = 255 176; HT' = 9465; Hr' = 255 176 x 1.275858 = 325 569;
//     Sa (Ab + Wm2/Sa)/2 = (628 977 + 601 414)/2 = 615 196 N.
//   Arms: hD = (C - B)/2 = 24; hG = (C - G)/2 = 18.7625 (18.76);
//     hT = (hD + hG)/2 = 21.38125 (21.38). The lever arm hr is the result
//     of the halving search of the dish offset (printed 13.09; 13.0945 as
//     -Hr hr prints it); every value below that uses hr is checked against
//     it: the dish offset (T - tc/cos(beta))/2 + hr + co tan(beta) -
//     co/cos(beta) = (62 - 7.6233)/2 + 13.0945 + 2.3514 - 3.8117 = 38.82.
//   Moments: MD = 408 282 x 24 = 9 798 775 (9799); MG = 83 375.5 x 18.7625
//     = 1 564 341 (1564); MT = 15 144.1 x 21.38125 = 323 800 (324);
//     -Hr hr = -520 910 x 13.0945 = -6 821 056 (-6821);
//     Mo = 9799 + 1564 + 324 - 6821 = 4866; Ms = W hG = 615 196 x 18.7625
//     = 11 542 615 (11543); (hD - hG) HD' = 5.2375 x 255 176 = 1 336 487
//     (1336); (hT - hG) HT' = 2.61875 x 9465.0 = 24 786 (25);
//     -Hr' hr = -325 569 x 13.0945 = -4 263 168 (-4263);
//     Mo' = |1336.5 + 24.8 - 4263.2| = 2902; Ms2 = 615 196 x 18.7625 (11543).
//   Ring thickness, Appendix 1-6(g), (A + B)/(A - B) = 1227/87 = 14.1034,
//     S B = 137.895 x 570 = 78 600.2:
//     F = 1.6 x 570 x sqrt(4 x 459^2 - 570^2) / (8 x 137.895 x 87) = 6.84;
//     operating J = 4 866 000 / 78 600.2 x 14.1034 = 873.1,
//       T = 6.838 + sqrt(6.838^2 + 873.13) = 37.17;
//     seating J = 11 542 615 / 78 600.2 x 14.1034 = 2071.1, T = sqrt(J)
//       = 45.51 (F = 0), the same for the second seating load;
//     reversed F' = (P'/P) F = 4.27, J' = 2 901 900 / 78 600.2 x 14.1034
//       = 520.7, T' = 4.274 + sqrt(4.274^2 + 520.67) = 27.49.
//   The allowance taken off a given thickness is the facing allowance 3 mm;
//   the ring flange thickness with it is 62 + 3 = 65 mm.
TEST(FlangeReport, DishedCoverRingOfTheAesFloatingHeadMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_job(dir, "aes", sample_text("aes-floating-si")));
    const std::string report = read_file(dir.file("aes.KMX"));
    EXPECT_EQ(pages_between(report, "RING FLANGE LOADS OF A DISHED COVER",
                            "DESIGN DATA OF THE BACKING RING"),
              read_file(std::string(HX_SOURCE_DIR) +
                        "/tests/fixtures/reports/aes_dished_cover_ring.txt"));
    // The backing ring of the same joint, a loose ring of Appendix 2, against
    // tests/fixtures/reports/aes_backing_ring.txt, read line by line against
    // this hand calculation: Gr = (Dt + Bi)/2 = (590 + 570)/2 = 580,
    // b = 4.7625, m = 3, hD = (C - Bi)/2 = 24, hG = (C - Gr)/2 = 19:
    //   Hp = 6.2832 x 4.7625 x 580 x 3 x 1.6 = 83 308; H = 0.7854 x 580^2 x
    //   1.6 = 422 734; HD = 0.7854 x 570^2 x 1.6 = 408 282; Wm1 = Hp + H =
    //   506 041; HG = Hp; HT = H - HD = 14 451; W = 615 196;
    //   H' = 0.7854 x 580^2 x 1.0 = 264 209; HD' = 255 176; HT' = 9032;
    //   Sa (Ab + Wm2/Sa)/2 = 615 196 N.
    //   Arms hD = 24, hG = 19, the arm of HT taken as hG = 19; no dish
    //   force, so hr and the dish offset are blank.
    //   MD = 408 282 x 24 = 9 798 775 (9799); MG = 83 307.7 x 19 =
    //   1 582 846 (1583); MT = 14 451.4 x 19 = 274 577 (275); -Hr hr = 0;
    //   Mo = 11 656 200 (11656); Ms = 615 196 x 19 = 11 688 724 (11689);
    //   (hD - hG) HD' = 5 x 255 176.5 = 1 275 882 (1276), its HT' term 0;
    //   Mo' = 1276; the second seating moment 615 196 x 19 (11689).
    EXPECT_EQ(
        pages_between(report, "BACKING RING LOADS", "BACKING RING THICKNESS"),
        read_file(std::string(HX_SOURCE_DIR) + "/tests/fixtures/reports/aes_backing_ring.txt"));
}

// The inside floating-head flange of the AES sample (rear head flange,
// component 18) prints the basic seating width b0 that its effective width
// comes from. The job gives the floating-head gasket no width, so
// N = 3/8 in = 9.525 mm; a spiral-wound gasket on facing sketch 1a, column
// II (Table 2-5.2): b0 = N/2 = 4.7625 mm; b0 <= 1/4 in (6.35 mm), so
// b = b0 = 4.7625 mm and G = gasket OD - N = 590 - 9.525 = 580.475 mm.
// Before, the floating-head calculation did not store b0 and the page
// printed "Basic width, b0 .......... 0 mm" beside b = 4.76 mm.
TEST(FlangeReport, InsideFloatingHeadFlangePrintsItsBasicSeatingWidth) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_job(dir, "aes", sample_text("aes-floating-si")));
    const std::string report = read_file(dir.file("aes.KMX"));
    const std::size_t page = report.find("Inside floating head flange");
    ASSERT_NE(page, std::string::npos);
    // The page prints two decimals: within half a unit of the last digit.
    constexpr double kPrinted = 0.0051;
    EXPECT_NEAR(printed_after(report, "Gasket width, N ..", page), 9.525, kPrinted);
    EXPECT_NEAR(printed_after(report, "Gasket reaction dia., G ..", page), 580.475, kPrinted);
    EXPECT_NEAR(printed_after(report, "Eff. width, b ....", page), 4.7625, kPrinted);
    EXPECT_NEAR(printed_after(report, "Basic width, b0 ..........", page), 4.7625, kPrinted);
}

// The bolted flat channel cover of the AES sample (UG-34(c)(2) Eq. (2)),
// checked by hand from the values of its pages: C = 0.3, E = 1, P = 1.6 MPa,
// S = Sa = 137.9 MPa, G = 647.25 mm, hG = 22.37 mm, Wm1 = 679859 N,
// W = 1155402 N, Ab = 7014.18 mm2, Sb = 172.37 MPa, Em = 196914 MPa.
//   operating: t0 = G SQRT(C P/(S E) + 1.9 Wm1 hG/(S E G^3))
//     = 647.25 SQRT(0.0034808 + 0.00077279) = 647.25 x 0.065220 = 42.21 mm
//   seating: ts = G SQRT(1.9 W hG/(Sa E G^3)) = 647.25 x 0.036240 = 23.46 mm
//   deflection at t = 42.21 mm, in in-lb: P' = 232.06 psi, G' = 25.482 in,
//     h' = 0.88071 in, A' = 10.872 in2, S' = 25000 psi, E' = 28.5599E6 psi,
//     N = 0.0435 P' G'^3 + 0.5 h' A' S' = 167029 + 119689 = 286718,
//     d = G' N/(E' t'^3) = 25.482 x 286718/(28.5599E6 x 1.66189^3)
//       = 0.055734 in = 1.4156 mm
//   limit: shell ID 600 mm <= 24 in: 0.03 in = 0.762 mm
//   td = t (d/dmax)^(1/3) = 42.213 x 1.85761^(1/3) = 51.89 mm = required t.
//   The cover as built: the allowance added to the required thickness is
//   the larger of the 3 mm corrosion allowance and the default pass-
//   partition groove depth 5 mm (3/16 in); 51.894 + 5 = 56.894, rounded up
//   to the 1 mm step: 57 mm. Its net thickness tn = 57 - 5 = 52 mm
//   deflects d = 1.41553 x (42.2147/52)^3 = 1.41553 x 0.535027 = 0.7574 mm,
//   within 0.762 mm: the page judges it "ok" (the 1.4156 mm at 42.21 mm is
//   not the cover's).
TEST(FlangeReport, BoltedChannelCoverOfTheAesSample) {
    use_private_settings_home();
    TempFolder dir;
    ASSERT_TRUE(run_job(dir, "aes", sample_text("aes-floating-si")));
    const std::string report = read_file(dir.file("aes.KMX"));
    // The number printed after a caption of the cover pages.
    const auto value = [&report](const std::string& caption) {
        return printed_after(report, caption);
    };
    EXPECT_NEAR(value("Thickness, operating, to ."), 42.21, 0.01);
    EXPECT_NEAR(value("Seating, ts ......"), 23.46, 0.01);
    EXPECT_NEAR(value("Deflection as built, d ..."), 0.7574, 0.0005);
    EXPECT_NEAR(value("Limit ............"), 0.76, 0.005);
    EXPECT_NEAR(value("Required thickness, t ...."), 51.89, 0.01);
    EXPECT_NEAR(value("Thickness for deflection, td"), 51.89, 0.01);
    EXPECT_NEAR(value("Given thickness   "), 57, 1e-6);
    EXPECT_NE(report.find(" Deflection check .........  ok, d <= limit"), std::string::npos);
}

// The bolt series of the body flanges of an SI job: the job's bolt series
// (item 1768) chooses the bolt table; without one the inch series of TEMA
// Table D-5 serves, whatever the unit system. The front (channel cover)
// flange of examples/aes-floating-si.KMT as the sample stands, and with
// item 1768 = 4, the metric series of TEMA Table D-5M. Hand calculation
// from the job's inputs (N, mm; ASME VIII-1 Appendix 2; psi values
// converted with 1 psi = 0.006894757 N/mm2):
//   Tube side P = 16 bar = 1.6 N/mm2 at 120 C, corrosion 3 mm. SA-105:
//   Sfo = Sfa = 20 000 psi = 137.895; SA-193 B7: Sb = Sa = 25 000 psi =
//   172.369. Spiral-wound gasket m = 3, y = 10 000 psi = 68.9476.
//   Channel 600 mm inside with the 10 mm wall (TEMA RCB-3.13, 3/8 in =
//   9.525 mm for class R, to the 1 mm step; UG-27 asks 1.6 x 303/(137.895
//   x 0.85 - 0.96) + 3 = 7.17 mm): corroded B = 606, g0 = 7. The ring
//   flange's hub (Fig. 2-4(8)): g1 = 25 new, 22 corroded, h = 15; gasket
//   width N = 13. These do not depend on the bolt.
//   Bolt size: the requested 3/4 in (item 157 for class R, 19.05 mm) takes
//   the first table size not below it:
//     D-5:  3/4 in, root 0.302 in2 = 194.838 mm2, E = 13/16 in = 20.6375,
//           minimum spacing 1 3/4 in = 44.45;
//     D-5M: M20 (20 >= 19.05), root 217.051 mm2, E = 23.81, B = 52.39.
//   Bolt circle C = hub 600 + 2 x 25 = 650, + 2E (Ru = E, d <= 1.5 in),
//     up to the 1 mm step: 650 + 41.275 = 691.3 -> 692 | 650 + 47.62 =
//     697.62 -> 698. A = C + 2E up: 733.3 -> 734 | 745.62 -> 746.
//   Gasket OD = C - d - 0.499 in, down: 692 - 19.05 - 12.675 = 660.28 ->
//     660 | 698 - 20 - 12.675 = 665.33 -> 665; inside = OD - 2N: 634 | 639
//     (the rib length Lr, rib width br = 3/16 in = 4.7625).
//   b0 = N/2 = 6.5 > 6 mm: b = 2.5 sqrt(b0) = 6.37377; G = OD - 2b =
//     647.2525 | 652.2525.
//   H = 0.7854 G^2 P = 526 451.4 | 534 616.5
//   Hp = 2 b 3.1416 G m P + 2 br Lr m P = 124 420.7 + 28 986.5 =
//     153 407.1 | 125 381.8 + 29 215.1 = 154 596.9
//   Wm1 = H + Hp = 679 858.5 | 689 213.3
//   Wm2 = 3.1416 b G y + br Lr y = 893 594.0 + 208 182.0 = 1 101 776.0 |
//     900 497.0 + 209 823.8 = 1 110 320.8
//   Am = Wm2/Sa = 6391.964 | 6441.537; n = 4 x ceil(Am/(4 root)):
//     6391.964/194.838 = 32.81 -> 36 | 6441.537/217.051 = 29.68 -> 32;
//     Ab = 7014.18 | 6945.63 mm2; W = (Am + Ab)/2 Sa = 1 155 401.3 |
//     1 153 766.0. Spacing 3.1416 C/n = 60.39 | 68.53 above B.
//   HD = 0.7854 B^2 P = 461 483.4; HG = Hp; HT = H - HD = 64 968.0 |
//     73 133.0. R = (C - B)/2 - g1 = 21 | 24; hD = R + g1/2 = 32 | 35;
//     hG = (C - G)/2 = 22.3738 | 22.8738; hT = (R + g1 + hG)/2 = 32.6869 |
//     34.4369.
//   MD = 14 767.5 | 16 151.9; MG = 3432.3 | 3536.2; MT = 2123.6 | 2518.5;
//     Mo = 20 323.4 | 22 206.6; Mg = W hG = 25 850.7 | 26 391.0 N*m = M.
//   K = A/B = 1.21122 | 1.23102; Fig. 2-7.1 equations: T = 1.83442 |
//     1.82632, U = 11.25274 | 10.39666, Y = 10.24002 | 9.46098, Z =
//     5.28214 | 4.88035. h0 = sqrt(B g0) = 65.1306, h/h0 = 0.230306,
//     g1/g0 = 3.142857; Table 2-7.1 equations (A = 2.142857, C = 43.68
//     (h/h0)^4 = 0.122887): F = 0.888192, V = 0.288525, f = 6.094794;
//     e = F/h0 = 0.0136371.
//   Thickness: the first whole mm with every stress within its allowable;
//     beta = 1.333 t e + 1 (the constant kept; 4/3 gives ST 0.006 lower).
//     3/4 in bolts, t = 60 (t = 59: (SH + ST)/2 = 139.25 > 137.895):
//       d = U h0 g0^2/V = 124 467.6, lambda = alpha/T + t^3/d = 2.72656,
//       SH = f M/(lambda g1^2 B) = 197.014, SR = beta M/(lambda t^2 B) =
//       9.086, ST = Y M/(t^2 B) - Z SR = 73.345, (SH + ST)/2 = 135.18.
//     M20, t = 59 (t = 58: (SH + ST)/2 = 139.42 > 137.895):
//       d = 114 998.5, lambda = 2.77403, SH = 197.690 <= 1.5 Sfo = 206.84,
//       SR = 9.347, ST = 118.363 - 45.616 = 72.747, (SH + ST)/2 = 135.22.
//   MAWP at t, the Appendix 2 rating at the built thickness (the search
//     halves to 0.01 psi = 6.895e-5 N/mm2): Sfo = 20000 psi = 137.8951,
//     Sb = Sa = 25000 psi = 172.3689 N/mm2. Per unit pressure P, with the
//     rib taking its gasket factor m as in Hp above: HD = 0.7854 B^2 =
//     288 426.7, H = 0.7854 G^2 = 329 032.1 | 334 135.3, Hp = 6.2832 b G m
//     + 2 Lr br m = 95 879.5 | 96 623.1, HT = H - HD = 40 605.4 | 45 708.6;
//     Mo = HD hD + Hp hG + HT hT = 12 702 100 | 13 879 130 N-mm per
//     N/mm2. Up to Wm1 = Wm2 the bolt load stays W = 1 155 401 | 1 153 766
//     and Mg = W hG = 25 850.7 | 26 391.0 N*m; Mo passes Mg at 2.035 |
//     1.902 N/mm2, and from there every stress grows with M = Mo. The
//     integral form, of its stresses (SH + ST)/2 = Sfo first:
//     (M/B)(f/(lambda g1^2) + Y/t^2 - Z beta/(lambda t^2)) = 2 Sfo with
//     f/(lambda g1^2) = 0.00461847 | 0.00453944, Y/t^2 = 0.00284445 |
//     0.00271789, Z beta/(lambda t^2) = 0.00112508 | 0.00104745 (beta =
//     2.09069 | 2.07252): M = 2 x 137.8951 x 606/0.00633785 = 26 369 990 |
//     2 x 137.8951 x 606/0.00620989 = 26 913 360 N-mm, so
//       P = 26 369 990/12 702 100 = 2.076033 | 26 913 360/13 879 130 =
//       1.939125 N/mm2,
//     where W = 1 155 401 | 1 153 766 N (Wm1 = 882 131 | 835 294 below
//     Wm2), MD = 19 161.1 | 19 575.4, MG = 4453.5 | 4285.7, MT = 2755.4 |
//     3052.3, Mo = 26 370.0 | 26 913.4 N*m, SH = 200.97 | 201.60 <= 206.84,
//     SR = 9.27 | 9.53, ST = 74.82 | 74.19, (SH + ST)/2 = 137.895, and the
//     operating rigidity index 0.599 x 26 370/20 323 = 0.78 within 1 (3/4
//     in). The former rating took the rib without its m (Hp = 6.2832 b G m
//     + 2 Lr br), 2.121 N/mm2 for the 3/4 in bolts: there the design's own
//     loads give (SH + ST)/2 = 137.895 x 2.121/2.076 = 140.9 > Sfo.
//   The loose form, which designed the ring too (optional type within the
//     limits of Appendix 2-4(a)): B' = 620 + 3 = 623, K' = A/B' = 1.178170
//     | 1.197432, Y' = 11.92404 | 10.87434; ST' = Y' M/(t^2 B') = Sfo at
//     M = 137.8951 x 60^2 x 623/11.92404 = 25 936 770 | 137.8951 x 59^2 x
//     623/10.87434 = 27 500 340 N-mm. Per unit P, HD' = 0.7854 B'^2 =
//     304 836.5 at hD' = (C - B')/2 = 34.5 | 37.5, HT' = H - HD' =
//     24 195.7 | 29 298.8 at hT' = (hD' + hG)/2 = 28.4369 | 30.1869, Hp at
//     hG: Mo' = 13 350 090 | 14 525 940 N-mm per N/mm2, above Mg from
//     1.936 | 1.817, so
//       P = 25 936 770/13 350 090 = 1.942816 | 27 500 340/14 525 940 =
//       1.893188 N/mm2,
//     below the integral rating: the lesser governs, the loose-type stress
//     ST' limiting it (the former rating took the integral one).
//   The shell front flange (21), the mating flange of the joint, has the
//     same ring, bore and thickness (so the same M = 26 369 990 | 26 913 360
//     N-mm at Sfo, 137.895 N/mm2 at 150 C too) and its own gasket, of the
//     same size without a rib: Hp per unit P = 6.2832 b G m = 77 762.9 |
//     78 363.6 (its page: 77 763 N at 1 N/mm2), so Mo = 288 426.7 x 32 |
//     35 + Hp hG + HT hT = 12 296 770 | 13 461 470 N-mm per N/mm2 and
//       P = 26 369 990/12 296 770 = 2.144465 | 26 913 360/13 461 470 =
//       1.999289 N/mm2
//     as integral (Mo = M above Mg = 25 850.7 | 26 391.0 N*m), and as loose
//     Mo' = 304 836.5 x 34.5 | 37.5 + HT' hT' + Hp hG = 12 944 760 |
//     14 108 280 N-mm per N/mm2:
//       P = 25 936 770/12 944 760 = 2.003651 | 27 500 340/14 108 280 =
//       1.949234 N/mm2,
//     the lesser. (An older rating, 2.121 | 1.979, put the channel's rib
//     (without m) on this gasket.)
//   The front tubesheet, clamped between this flange and the shell's,
//   takes C and G of the flange and its loads: UHX-14 bolt load Wm1 in
//   operation and W at seating. TEMA RCB-7.132 bending, F = 1, square
//   pitch 25.4 / 19.05: eta = 1 - 0.785/(25.4/19.05)^2 = 0.558438,
//   T = G/3 sqrt(P/(eta S)) = 647.2525/3 x 0.144145 = 31.10 | 652.2525/3 x
//   0.144145 = 31.34 mm.
// Printed values are held to their printed digits, results-file values to
// 1e-5.
TEST(FlangeReport, AnSiJobTakesTheBoltSeriesItNames) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> items;
        double db, n, root, C, A, gasket_od, G, H, Hp, Wm1, Wm2, Am, W;
        double MD, MG, MT, Mo, Mg, t, SH, SR, ST, tema_t, mawp, shell_mawp;
    };
    // clang-format off
    const Case cases[] = {
        {"no series named: TEMA D-5, 3/4 in", {}, 19.05, 36, 194.838, 692, 734, 660, 647.2525,
         526451.40, 153407.14, 679858.55, 1101776.02, 6391.964, 1155401.30, 14767.47, 3432.30,
         2123.60, 20323.37, 25850.69, 60, 197.014, 9.086, 73.345, 31.099, 1.942816,
         2.003651},
        {"series 4: TEMA D-5M, M20", {{1768, "4"}}, 20, 32, 217.051, 698, 746, 665, 652.2525,
         534616.45, 154596.89, 689213.34, 1110320.81, 6441.537, 1153765.96, 16151.92, 3536.21,
         2518.47, 22206.61, 26390.98, 59, 197.690, 9.347, 72.747, 31.340, 1.893188,
         1.949234},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VariantRun run = run_sample_variant("aes-floating-si", c.items);
        ASSERT_EQ(run.status, 0);
        // Slot 1 of the flange arrays is the front (channel cover) flange.
        const struct {
            const char* array;
            double value;
        } layout[] = {{"ArFlgBoltDia", c.db},
                      {"ArFlgBoltNum", c.n},
                      {"ArFlgBoltCir", c.C},
                      {"ArFlgOD", c.A},
                      {"ArFlgGaskOD", c.gasket_od}};
        for (const auto& e : layout) {
            const std::vector<double> v = result_array(run.results, e.array);
            ASSERT_FALSE(v.empty()) << e.array;
            EXPECT_NEAR(v[0], e.value, 1e-5 * e.value) << e.array;
        }
        // A value printed to `step`: within half a step of the hand value,
        // and 1e-5 for the engine's single precision.
        const std::string pages = first_flange_pages(run.report);
        const auto expect_printed = [&pages](const char* caption, double hand, double step) {
            EXPECT_NEAR(printed_after(pages, caption), hand, step / 2 + 1e-5 * std::fabs(hand))
                << caption;
        };
        expect_printed("Root area, 1 bolt", c.root, 0.01);
        expect_printed("Gasket reaction dia., G ..", c.G, 0.01);
        expect_printed("H = 0.7854*G*G*PI", c.H, 1);
        expect_printed("Joint-contact load, Hp ...", c.Hp, 1);
        expect_printed("Wm1 = HP+H", c.Wm1, 1);
        expect_printed("Seating load, Wm2 ......", c.Wm2, 1);
        expect_printed("Am = WM2/SA", c.Am, 1);
        expect_printed("W = 0.5*(AM+AB)*SA", c.W, 1);
        expect_printed("MD = HD*hD ...............", c.MD, 1);
        expect_printed("MG = HG*hG ...............", c.MG, 1);
        expect_printed("MT = HT*hT ...............", c.MT, 1);
        expect_printed("Mo .......................", c.Mo, 1);
        expect_printed("Mg .......................", c.Mg, 1);
        expect_printed("Flange thickness, t ......", c.t, 1);
        expect_printed("Hub, SH (g1, B)", c.SH, 0.01);
        expect_printed("Radial, SR", c.SR, 0.01);
        expect_printed("Tangential, ST", c.ST, 0.01);
        // The rating: the search's resolution of 0.01 psi below the hand
        // value at most, never above it (1e-5 for single precision).
        expect_printed("MAWP at t ........", c.mawp, 0.001);
        const std::vector<double> mawp = result_array(run.results, "ArMAWPDesignAll");
        ASSERT_GE(mawp.size(), 21u);
        const struct {
            std::size_t slot;  // component - 1
            double hand;
        } ratings[] = {{18, c.mawp}, {20, c.shell_mawp}};
        for (const auto& r : ratings) {
            EXPECT_LE(mawp[r.slot], r.hand * (1 + 1e-5)) << "component " << r.slot + 1;
            EXPECT_GE(mawp[r.slot], r.hand * (1 - 1e-5) - 0.01 * 0.006894757)
                << "component " << r.slot + 1;
        }
        // The front tubesheet: the flange's loads in the results file, its
        // bolt circle on the UHX page and the TEMA bending thickness.
        EXPECT_NEAR(printed_after(run.results, "TubShFrFlngLoad_Oper,"), c.Wm1, 1e-5 * c.Wm1);
        EXPECT_NEAR(printed_after(run.results, "TubShFrFlngLoad_Gskt,"), c.W, 1e-5 * c.W);
        const std::size_t ts = run.report.find("[Section Start] DetTubesheets");
        ASSERT_NE(ts, std::string::npos);
        EXPECT_NEAR(printed_after(run.report, "Bolt circle diameter, C ....", ts), c.C, 0.5);
        EXPECT_NEAR(printed_after(run.report, "bolt load W", ts), c.Wm1, 0.5 + 1e-5 * c.Wm1);
        EXPECT_NEAR(
            printed_after(run.report, "Required tubesheet thickness ................ mm", ts),
            c.tema_t, 0.05 + 1e-5 * c.tema_t);
    }
}

// examples/bem-stdflange-us.KMT: the bonnets of the BEM sample on NPS 24
// pipe (23.25 in inside, the 0.375 in wall of TEMA RCB-3.13 for a 23 to 29
// in carbon-steel cylinder of class R: 24 in outside), bolted to the
// tubesheets with ASME B16.5 welding-neck flanges (item 591 = 2, 592 = 4:
// type 54) of SA-105, group 1.1, on the tube side at 150 psi and 250 F.
//   Class: the lowest class whose rating at 250 F holds 150 psi is 150;
//   its rating between 200 F (260 psi) and 300 F (230 psi):
//   260 + (230 - 260) x 50/100 = 245 psi; at 70 F the -20 to 100 F value,
//   285 psi: the MAWP summary's design and new-and-cold MAWP of each flange.
//   Class 150 NPS 24: O = 32, W = 29.5, 20 bolts of 1 1/4 in, raised face
//   R = 27 1/4 in; no welding-neck bore above NPS 12, so the bore is the
//   cylinder's inside diameter 23.25 in; hub length Y - tf = 5.94 - 1.81 =
//   4.13 in, hub slope ((X - D)/2)/4.13 = ((26.12 - 24)/2)/4.13 = 0.256659.
// Before, each flange was reported with an error (the table "not carried")
// and kept the given, empty cells.
TEST(StandardBodyFlange, BonnetFlangesTakeTheirB16p5DimensionsAndRating) {
    use_private_settings_home();
    TempFolder dir;
    const std::string name = "bem-stdflange-us";
    ASSERT_TRUE(run_job(dir, name, sample_text(name)));
    const std::string results = read_file(dir.file(name + ".results"));
    EXPECT_EQ(results.find("Message,Error"), std::string::npos) << results;
    const std::string report = read_file(dir.file(name + ".KMX"));
    for (const std::string flange : {"Front Head Flange", "Rear Head Flange"}) {
        const std::string line = " " + flange + std::string(25 - flange.size(), ' ') +
                                 "T    250       -       245       70       -      285  ";
        EXPECT_NE(report.find(line + "\r\n"), std::string::npos) << flange;
    }
    struct Expected {
        const char* array;
        double value;
    };
    const Expected expected[] = {
        {"ArFlgOD", 32},        {"ArFlgID", 23.25},       {"ArFlgBoltCir", 29.5},
        {"ArFlgBoltDia", 1.25}, {"ArFlgBoltNum", 20},     {"ArFlgGaskOD", 27.25},
        {"ArFlgHubLen", 4.13},  {"ArFlgHubSl", 0.256659},
    };
    for (const Expected& e : expected) {
        const std::vector<double> v = result_array(results, e.array);
        ASSERT_EQ(v.size(), 5u) << e.array;
        // Slot 2 is the front head flange, slot 5 the rear head flange.
        EXPECT_NEAR(v[1], e.value, 1e-5 * e.value) << e.array;
        EXPECT_NEAR(v[4], e.value, 1e-5 * e.value) << e.array;
    }
}

// The same job: the moments of each standard welding-neck flange (family 9)
// that the tubesheet pages carry as the tube-side flange moment Mt are taken
// about the table's hub, not about the bare bore, in the corroded condition
// of Appendix 2 (c = 0.125 in, the tube side's allowance). From the job's
// inputs and the B16.5 table (data/pda/B_ANSIDM.txt, class 150 NPS 24:
// W = C = 29.5, X = 26.12 at the base of the hub, raised face R = 27.25):
//   new bore 24 - 2 x 0.375 = 23.25 in, corroded B1 = B = 23.25 + 2 x 0.125
//      = 23.5 in; new hub wall (X - 23.25)/2 = 1.435 in, corroded
//      g1 = 1.435 - 0.125 = 1.31 in;
//   Dh = B1 + 2 g1 = 26.12 (= X); R = (C - Dh)/2 = 1.69; hD = R + g1/2
//      = 2.345 in;
//   HD = 0.7854 B^2 P = 0.7854 x 552.25 x 150 = 65060.57 lbf (P = 150 psi);
//   G = 26.875 in (the channel gasket diameter Gc the page prints):
//      hG = (C - G)/2 = 1.3125; H = 0.7854 x 26.875^2 x 150 = 85090.11;
//      HT = H - HD = 20029.54; hT = (R + g1 + hG)/2 = 2.15625;
//   MD = 65060.57 x 2.345 = 152567.0; MT = 20029.54 x 2.15625 = 43188.7;
//   Mt = MD + MT + (W* - H) hG, with W* the flange's bolt load Wm1 the
//   front tubesheet's page prints (UHX-8): W* = 255126 gives
//   195755.7 + 170035.9 x 1.3125 = 418928 lbf in. With the new bore and hub
//   wall (hD = 2.4075, hT = 2.21875) Mt came out 0.0625 x 65060.57 +
//   0.0625 x 20029.54 = 5318 lbf in higher; with the hub wall left at 0
//   (hD = (C - 23.25)/2 = 3.125) higher still.
TEST(StandardBodyFlange, BonnetFlangeMomentsTakeTheTableHub) {
    use_private_settings_home();
    TempFolder dir;
    const std::string name = "bem-stdflange-us";
    ASSERT_TRUE(run_job(dir, name, sample_text(name)));
    const std::string report = read_file(dir.file(name + ".KMX"));
    // The front tubesheet: its bolting-pressure page (Mt) comes first, its
    // UHX data page (Gc, W*) later.
    const double mt = printed_after(report, "Flange moment on the tube side Mt ..............");
    const double gc = printed_after(report, "Channel gasket dia., Gc ");
    const double w = printed_after(report, "Bolt load, W* (UHX-8) ..");
    ASSERT_FALSE(std::isnan(mt) || std::isnan(gc) || std::isnan(w));
    const double c = 0.125, b1 = 23.25 + 2 * c;
    const double hd_force = 0.7854 * b1 * b1 * 150;
    const double h = 0.7854 * gc * gc * 150;
    const double g1 = (26.12 - 23.25) / 2 - c, r = (29.5 - (b1 + 2 * g1)) / 2;
    const double hg = (29.5 - gc) / 2, ht = (r + g1 + hg) / 2;
    const double md_mt = hd_force * (r + g1 / 2) + (h - hd_force) * ht;
    EXPECT_NEAR(md_mt, 152567.0 + 43188.7, 0.2);
    EXPECT_NEAR(mt, md_mt + (w - h) * hg, 1.5);
}

// Every designed body flange of the samples gets its design-data page and
// its load and stress pages: the front and rear bonnet flanges of the BEM,
// the channel, shell and shell-cover flanges of the AES and BEU, and the
// loose tubesheet flanges of bem-tsflange; the inside floating head of the
// AES its dished-cover and backing-ring pages as well.
class FlangeSection : public ::testing::TestWithParam<const char*> {};

TEST_P(FlangeSection, EveryDesignedFlangeHasItsPages) {
    use_private_settings_home();
    TempFolder dir;
    const std::string name = GetParam();
    ASSERT_TRUE(run_job(dir, name, sample_text(name)));
    const std::string report = read_file(dir.file(name + ".KMX"));
    const std::size_t start = report.find("[Section Start] DetFlanges");
    ASSERT_NE(start, std::string::npos);
    const std::string section = report.substr(start, report.find("[Section End]", start) - start);
    std::size_t flanges = 0, stresses = 0, breaks = 0, floating = 0;
    for (std::size_t p = 0;
         (p = section.find("Inside floating head flange", p)) != std::string::npos; ++p)
        ++floating;
    for (std::size_t p = 0; (p = section.find("BOLTED FLANGE", p)) != std::string::npos; ++p)
        ++flanges;
    for (std::size_t p = 0; (p = section.find("BOLT LOADS, ASME", p)) != std::string::npos; ++p)
        ++stresses;
    for (std::size_t p = 0; (p = section.find("Component Break", p)) != std::string::npos; ++p)
        ++breaks;
    EXPECT_GE(flanges, 2u);
    // Every flange, the inside floating head too, prints its bolt loads;
    // the floating head its dished-cover ring pages besides.
    EXPECT_EQ(flanges, stresses);
    std::size_t dish = 0;
    for (std::size_t p = 0;
         (p = section.find("RING FLANGE LOADS OF A DISHED COVER", p)) != std::string::npos; ++p)
        ++dish;
    EXPECT_EQ(dish, floating);
    EXPECT_EQ(flanges, breaks);
    EXPECT_EQ(section.find("not calculated"), std::string::npos);
    const std::string results = read_file(dir.file(name + ".results"));
    EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos) << results;
}

INSTANTIATE_TEST_SUITE_P(Examples, FlangeSection,
                         ::testing::Values("bem-fixed-us", "aes-floating-si", "beu-utube-si",
                                           "bem-tsflange-us"));

}  // namespace
}  // namespace hxtest
