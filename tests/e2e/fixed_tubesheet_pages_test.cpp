// Fixed-tubesheet report pages that were left out: the kettle shell's band
// pages (a shell with bands, UHX-13.5.2) and the VIII-2 forms of the
// load-case pages, checked against hand calculations from the job's inputs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The kettle of bkm-kettle-fixed-us with its walls and lengths given: shell
// stub 0.5 in (item 456) over a stub length of 6 in (item 457), kettle
// cylinder 0.625 in (item 556) over 120 in (item 557), cones 0.625 in
// (item 407); kettle inside diameter 36 in (item 555), shell inside
// diameter 24 in (item 455), cone half-apex angle 30 degrees (the default);
// corroded pass 1, c = 0.125 in; SA-516 70 at 300 F throughout: E = 28.3E6
// psi (Section II-D Table TM-1, carbon steel C <= 0.30 %).
//   cone: length Lc = (36 - 24)/tan 30 = 20.7846 in, to the next 1/16 in
//     20.8125 in; tk = 0.625 - 0.125 = 0.5, D = 24 + 2 c = 24.25:
//     Kc = 0.8 pi tk (tk + D) E/Lc = 0.8 x pi x 0.5 x 24.75 x 28.3E6/
//     20.8125 = 42 290 932 lbf/in;
//   kettle cylinder: tq = 0.5, Dq = 36 + 2 c = 36.25, Lq = 120:
//     Kq = pi tq (tq + Dq) E/Lq = pi x 0.5 x 36.75 x 28.3E6/120 =
//     13 613 895 lbf/in;
//   shell stub: ts = 0.375, Ds = 24 + 2 c = 24.25, Ls = 6 + c = 6.125:
//     Ks' = pi x 0.375 x 24.625 x 28.3E6/6.125 = 1.340410E8 lbf/in;
//   the shell: Ks = 1/(2/Kc + 1/Kq + 2/Ks') = 1/(4.729146E-8 + 7.345436E-8
//     + 1.492081E-8) = 7 371 009 lbf/in (kept as a whole number), on the
//     band page and on the line of the shell with bands of the step-2 page
//     (once "-" on both).
TEST(FixedTubesheetPages, KettleShellBandPagesPrintTheStiffnessesTaken) {
    const VariantRun r = run_sample_variant(
        "bkm-kettle-fixed-us",
        {{456, "0.5"}, {457, "6.0"}, {556, "0.625"}, {557, "120.0"}, {407, "0.625"}});
    ASSERT_EQ(r.status, 0);
    const std::string band =
        lines_between(r.report, "AXIAL STIFFNESS OF THE KETTLE SHELL", "Axial stiffness ratio");
    ASSERT_FALSE(band.empty());
    // Single-precision stiffnesses of eight digits: 1e-5 relative.
    EXPECT_NEAR(number_after(band, "Cone, Kc = 0.8 pi tk (tk+D) Ek/Lc ........."), 42290932.0,
                42290932.0 * 1e-5);
    EXPECT_NEAR(number_after(band, "Kettle cylinder, Kq = pi tq (tq+Dq) Eq/Lq ."), 13613895.0,
                13613895.0 * 1e-5);
    // Printed to four digits, 0.1340E+09.
    EXPECT_NEAR(number_after(band, "Shell stub, Ks' = pi ts (ts+Ds) Es/Ls ....."), 1.340410e8,
                1.340410e8 * 5e-4);
    EXPECT_NEAR(number_after(band, "Shell, Ks = 1/(2/Kc + 1/Kq + 2/Ks') ......."), 7371009.0,
                7371009.0 * 1e-5);
    const std::string lengths =
        lines_between(r.report, "LENGTHS OF THE KETTLE SHELL", "Equivalent Poisson");
    EXPECT_NEAR(number_after(lengths, "Cone length, Lc ..........................."), 20.8125,
                1e-6);
    EXPECT_NEAR(number_after(lengths, "Kettle cylinder length, Lq ................"), 120.0, 1e-6);
    EXPECT_NEAR(number_after(lengths, "Shell stub length, Ls ....................."), 6.125, 1e-6);
    EXPECT_NEAR(number_after(r.report, "Shell axial stiffness with bands, Ks .........."),
                7371009.0, 7371009.0 * 1e-5);
}

// VIII-2 fixed tubesheet (bem-div2-us): the load-case pages carry their
// VIII-2 forms under the vessel's division (once the VIII-1 forms headed
// "(UHX-13.4)"). Pressures of the cases of 4.18.8 by hand from the design
// pressures Ps = Pt = 150 psi (minimum pressures 0): (Ps, Pt) = (0, 150),
// (150, 0), (150, 150), (0, 0), the same in cases 5 to 8.
TEST(FixedTubesheetPages, Division2FixedTubesheetLoadCasePagesHaveTheirForms) {
    const VariantRun r = run_sample_variant("bem-div2-us", {});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("PRESSURES AND THERMAL TERMS PER LOAD CASE (UHX-13.4)"),
              std::string::npos);
    EXPECT_EQ(r.report.find("TUBE STRESSES PER LOAD CASE (UHX-13.5.9)"), std::string::npos);
    const std::string load = lines_between(
        r.report, "PRESSURES AND THERMAL TERMS PER LOAD CASE (VIII-2 4.18.8)", " 8    ");
    ASSERT_FALSE(load.empty());
    const std::vector<std::pair<double, double>> pressures{{0, 150}, {150, 0}, {150, 150}, {0, 0},
                                                           {0, 150}, {150, 0}, {150, 150}, {0, 0}};
    for (std::size_t c = 0; c < pressures.size(); ++c) {
        const std::string row = "\n " + std::to_string(c + 1) + "    ";
        const std::size_t at = load.find(row);
        ASSERT_NE(at, std::string::npos) << c + 1;
        std::istringstream in(load.substr(at + row.size()));
        double ps = -1, pt = -1;
        in >> ps >> pt;
        EXPECT_EQ(ps, pressures[c].first) << c + 1;
        EXPECT_EQ(pt, pressures[c].second) << c + 1;
    }
    const std::size_t title = r.report.find("PRESSURES AND THERMAL TERMS PER LOAD CASE (VIII-2");
    const std::size_t head = r.report.rfind(" Division 2", title);
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(title - head, 100u);
    EXPECT_NE(r.report.find("TUBE STRESSES PER LOAD CASE (VIII-2 4.18.8)"), std::string::npos);
    EXPECT_NE(r.results.find("MissingForms,0,0"), std::string::npos);
}

// The radial differential expansion of UHX-13.8 (input item 1610 = 2) on
// bem-fixed-us (configuration b: shell integral, channel gasketed), with the
// tubesheet metal temperature T' = 250 F (item 1009), the shell coefficient
// alpha_s,m = 7.0E-6/F (item 1290) and the tubesheet coefficient alpha' =
// 6.0E-6/F (item 1299) given; the shell metal temperature T's = 190 F and
// the channel's T'c = 130 F of the job; Ta = 70 F. Once the analysis never
// set P*s and P*c: the page printed 0 for both and Pe lacked the term.
//   T'm = (T' + T's)/2 = (250 + 190)/2 = 220 F (configuration b);
//   T's,m = (T's + T'm)/2 = (190 + 220)/2 = 205 F;
//   T'c,m = (T'c + T'm)/2 = (130 + 220)/2 = 175 F;
//   Es of SA-516 70 at 190 F (Section II-D Table TM-1, carbon steel,
//     C <= 0.30 %, 29.4E6 up to 100 F, 28.8E6 at 200 F):
//     29.4E6 - 0.9 x 0.6E6 = 28.86E6 psi;
//   corroded pass: ts = 0.375 - 0.125 = 0.25 in, as = (24 + 2 x 0.125)/2 =
//     12.125 in;
//   P*s = (Es ts/as)(alpha_s,m (T's,m - Ta) - alpha' (T'm - Ta))
//       = (28.86E6 x 0.25/12.125)(7.0E-6 x 135 - 6.0E-6 x 150)
//       = 595 051.5 x 45E-6 = 26.777 psi;
//   P*c = 0 (configuration b has no integral channel).
// Cases 1 to 4 (design) take no radial terms: P*s = 0 there, and the term
// of P*s in Pe is 0 in them and the same, non-zero, in cases 5 to 8.
TEST(FixedTubesheetPages, RadialExpansionTermsFromTheMeanTemperatures) {
    const VariantRun r = run_sample_variant(
        "bem-fixed-us", {{1610, "2"}, {1009, "250.0"}, {1290, "7.0"}, {1299, "6.0"}});
    ASSERT_EQ(r.status, 0);
    const std::string page = lines_between(r.report, "RADIAL DIFFERENTIAL THERMAL EXPANSION",
                                           "Pomega = (U/ao**2)");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(number_after(page, "T'm = (T'+T's)/2"), 220.0, 1e-3);
    EXPECT_NEAR(number_after(page, "Shell mean temperature at the joint, T's,m ...."), 205.0,
                1e-3);
    EXPECT_NEAR(number_after(page, "Channel mean temperature at the joint, T'c,m .."), 175.0,
                1e-3);
    // Printed to two decimals.
    EXPECT_NEAR(number_after(page, "alpha'm (T'm - Ta)]"), 26.777, 0.006);
    const std::size_t pc = page.find("P*c = ");
    ASSERT_NE(pc, std::string::npos);
    EXPECT_EQ(number_after(page, "alpha'm (T'm - Ta)]", pc), 0.0);
    EXPECT_NE(number_after(page, "Pomega = (U/ao**2)(omegas P*s - omegac P*c) ..."), 0.0);

    // The per-case tables: P*s (fourth column) and its term of Pe (the
    // sixth column of the effective pressures).
    const std::string cases = lines_between(r.report, "Case Ps        Pt        gamma", " 8    ");
    const std::string pe = lines_between(r.report, "Case Ps'       Pt'       Pgamma", " 8    ");
    ASSERT_FALSE(cases.empty());
    ASSERT_FALSE(pe.empty());
    double operating_term = 0;
    for (int c = 1; c <= 8; ++c) {
        const std::string row = "\n " + std::to_string(c) + "    ";
        const std::size_t at = cases.find(row), at_pe = pe.find(row);
        ASSERT_NE(at, std::string::npos) << c;
        ASSERT_NE(at_pe, std::string::npos) << c;
        std::istringstream in(cases.substr(at + row.size()));
        double ps = 0, pt = 0, gamma = 0, ps_star = -1, pc_star = -1;
        in >> ps >> pt >> gamma >> ps_star >> pc_star;
        EXPECT_NEAR(ps_star, c <= 4 ? 0.0 : 26.8, 1e-6) << c;  // printed to one decimal
        EXPECT_EQ(pc_star, 0.0) << c;
        std::istringstream in_pe(pe.substr(at_pe + row.size()));
        double ps_p = 0, pt_p = 0, p_gamma = 0, p_omega = 0, p_w = 0, term = -1;
        in_pe >> ps_p >> pt_p >> p_gamma >> p_omega >> p_w >> term;
        if (c <= 4) {
            EXPECT_EQ(term, 0.0) << c;
        } else {
            EXPECT_NE(term, 0.0) << c;
            if (c == 5) operating_term = term;
            EXPECT_EQ(term, operating_term) << c;
        }
    }
}

// The radial expansion page of a stored design (pressure) case: the job
// above with the reported load case chosen by input item 295. UHX-13.8
// takes its terms in the operating cases 5 to 8 only, so a design case has
// no mean temperatures T'm, T's,m, T'c,m: they print "-", and P*s, P*c and
// Pomega are 0. Once the record held T' = 250, T's = 190 and T'c = 130 F in
// their words and the page printed them under the captions of the means.
// Stored case 5 prints the means worked by hand above: 220, 205 and 175 F.
TEST(FixedTubesheetPages, RadialExpansionMeansOnlyForTheOperatingCases) {
    const struct {
        const char* stored_case;
        bool means;
    } cases[] = {{"1", false}, {"4", false}, {"5", true}};
    const char* captions[] = {"T'm = (T'+T's)/2", "Shell mean temperature at the joint, T's,m ....",
                              "Channel mean temperature at the joint, T'c,m .."};
    const double means[] = {220.0, 205.0, 175.0};
    for (const auto& c : cases) {
        const VariantRun r = run_sample_variant("bem-fixed-us", {{1610, "2"},
                                                                 {1009, "250.0"},
                                                                 {1290, "7.0"},
                                                                 {1299, "6.0"},
                                                                 {295, c.stored_case}});
        ASSERT_EQ(r.status, 0);
        const std::string page = lines_between(r.report, "RADIAL DIFFERENTIAL THERMAL EXPANSION",
                                               "Pomega = (U/ao**2)");
        ASSERT_FALSE(page.empty()) << c.stored_case;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t at = page.find(captions[k]);
            ASSERT_NE(at, std::string::npos) << captions[k];
            std::istringstream in(page.substr(at + std::string(captions[k]).size()));
            std::string word;
            in >> word;
            if (c.means)
                EXPECT_NEAR(std::stod(word), means[k], 1e-3) << c.stored_case << captions[k];
            else
                EXPECT_EQ(word, "-") << c.stored_case << captions[k];
        }
        if (!c.means) {
            EXPECT_EQ(number_after(page, "alpha'm (T'm - Ta)]"), 0.0) << c.stored_case;
            EXPECT_EQ(number_after(page, "Pomega = (U/ao**2)(omegas P*s - omegac P*c) ..."), 0.0)
                << c.stored_case;
        }
    }
}

// bem-bellows-si under the European rules (code option 3), given as an
// engineer gives such a job: the design pressures of the sample in bar (10
// bar both sides, items 7 and 8), which the flange calculation takes in
// N/mm2 (1.0); the bolt allowables of the channel flanges given (SA-193 B7, 25 ksi =
// 172.4 N/mm2, at the bolt and the ambient temperature: items 1552, 2972
// front, 1556, 2976 rear), since the European rules take an ASME material's
// yield strength at temperature and the bolting data carry none; and the
// spacer material given (SA-179, item 1191) in place of the European
// default the material files do not hold. Without these the run stopped
// with errors 922 (no bolt value), 3911 (bolt allowable 0) and 108 (no
// spacer material).
// The TEMA extension and bolting checks take the moments of the flange that
// clamps the tubesheet: Mt = its operating moment Mo and Ms = its seating
// moment W hG, as under the other code options (once code option 3 took
// the flange's alpha and HT2 (hT - hG) in their place). The flange is
// designed by the run, so its moments are compared with its own moment
// page; the flange's end load by hand checks that the job is worked in
// N/mm2: HD = 0.7854 B^2 P with B = 610 + 2 x 3 = 616 mm (channel inside
// diameter and tube-side allowance), P = 10 bar x 0.1 = 1.0 N/mm2:
// 0.7854 x 379 456 x 1.0 = 298 025 N.
TEST(FixedTubesheetPages, EuropeanRulesFlangeMomentsOnTheTubesheet) {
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
    EXPECT_NEAR(number_after(r.report, "HD = 0.785*B*B*P .........", front), 298025.0, 1.0);
    const std::size_t moments = r.report.find("MOMENTS, ASME VIII-1 APPENDIX 2-6", front);
    ASSERT_NE(moments, std::string::npos);
    ASSERT_LT(moments, r.report.find(" Rear Head Flange"));
    const double mo = number_after(r.report, "Mo .......................", moments);
    const double mg = number_after(r.report, "Mg .......................", moments);
    ASSERT_GT(mo, 0.0);
    ASSERT_GT(mg, mo);
    const std::size_t tema = r.report.find("Flange moment on the tube side Mt");
    ASSERT_NE(tema, std::string::npos);
    EXPECT_EQ(number_after(r.report, "Flange moment on the tube side Mt ..............", tema), mo);
    EXPECT_EQ(number_after(r.report, "Flange moment on the shell side Ms .............", tema), mg);
    // The extension carries the larger of the two.
    EXPECT_EQ(number_after(r.report, "Flange moment on the extension M* .........."), mg);
}

// The metal-temperature page of bem-fixed-us with film coefficients (items
// 164, 165: hs = 100, ht = 200 Btu/(h ft2 F)), fluid temperatures 400 and
// 380 F on the shell side (items 167, 169) and 200 and 260 F on the tube
// side (items 168, 170), and design case 3 shown (item 295): the case takes
// the defaults, Ts = max(400, 380) = 400 F, Tt = max(200, 260) = 260 F and
// the mean (Ts + Tt)/2 = 330 F (once 0 on the page: the design cases 2 to
// 4 were never worked).
TEST(FixedTubesheetPages, MetalTemperaturePageOfADesignCase) {
    const VariantRun r = run_sample_variant("bem-fixed-us", {{164, "100.0"},
                                                             {165, "200.0"},
                                                             {167, "400.0"},
                                                             {169, "380.0"},
                                                             {168, "200.0"},
                                                             {170, "260.0"},
                                                             {295, "3"}});
    ASSERT_EQ(r.status, 0);
    const std::string page =
        lines_between(r.report, "TUBESHEET METAL TEMPERATURE - CONTROLLING LOAD CASE",
                      "Larger face temperature (plain plate)");
    ASSERT_FALSE(page.empty());
    EXPECT_NEAR(number_after(page, "Shell-side fluid temperature, Ts ........"), 400.0, 1e-3);
    EXPECT_NEAR(number_after(page, "Tube-side fluid temperature, Tt ........."), 260.0, 1e-3);
    EXPECT_NEAR(number_after(page, "Mean metal temperature, T ..............."), 330.0, 1e-3);
    // Both films given: the plain plate's faces lie between the fluids.
    const double shell_face = number_after(page, "Shell-side face (plain plate) ...........");
    const double tube_face = number_after(page, "Tube-side face (plain plate) ............");
    EXPECT_GT(shell_face, tube_face);
    EXPECT_LT(shell_face, 400.0);
    EXPECT_GT(tube_face, 260.0);
}

}  // namespace
}  // namespace hxtest
