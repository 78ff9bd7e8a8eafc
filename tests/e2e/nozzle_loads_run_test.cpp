// The sample job with external loads on two nozzles: the WRC 107 check of
// the shell inlet S1 and the tube-side nozzle T1 runs in a design run, stays
// within the allowable stress intensity, and the same job with loads twenty
// times as large reports both nozzles as overstressed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

std::string run_job(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string job = dir.file(name + ".KMT");
    std::ofstream(job, std::ios::binary) << text;
    EXPECT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
    return read_file(dir.file(name + ".results"));
}

// The job's load lines ('NozS1Radial', ... item 3800 + 10 q + i) with every
// value multiplied by `factor`.
std::string scaled_loads(const std::string& job, int factor) {
    std::istringstream in(job);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("'','','NozS1") || line.starts_with("'','','NozT1")) {
            const std::size_t comma = line.rfind(',');
            const int value = std::stoi(line.substr(comma + 1));
            line = line.substr(0, comma + 1) + std::to_string(value * factor);
        }
        out += line + "\n";
    }
    return out;
}

std::vector<std::string> overstress_lines(const std::string& results) {
    std::vector<std::string> lines;
    std::istringstream in(results);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("Message,Warning; 186;")) lines.push_back(line);
    return lines;
}

TEST(NozzleLoadsRun, LoadsWithinTheAllowablesAndAnOverloadedVariant) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const std::string within = run_job(dir, "within", job);
    EXPECT_EQ(within.find("Message,Error"), std::string::npos) << within;
    EXPECT_TRUE(overstress_lines(within).empty()) << within;
    EXPECT_NE(within.find("MissingForms,0,"), std::string::npos);

    // Twenty times the loads: message 186 for nozzle components 61 (S1) and
    // 63 (T1), each with its largest stress intensity against the allowable
    // S_a = 1.5 S = 1.5 x 20000 = 30000 psi (SA-516 70 shell at 300 F, ASME
    // II-D Table 1A: 20.0 ksi).
    const std::string over = run_job(dir, "over", scaled_loads(job, 20));
    const std::vector<std::string> lines = overstress_lines(over);
    ASSERT_EQ(lines.size(), 2u) << over;
    EXPECT_TRUE(lines[0].starts_with("Message,Warning; 186;61;")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Message,Warning; 186;63;")) << lines[1];
    for (const std::string& l : lines) {
        // "Message,Warning; 186;<component>;<largest intensity>; 0;<S_a>; 0,0"
        EXPECT_NE(l.find("; 0;30000.000000;"), std::string::npos) << l;
        const std::size_t from = l.find(';', l.find("186;") + 4) + 1;
        EXPECT_GT(std::stod(l.substr(from, l.find(';', from) - from)), 30000.0) << l;
    }
}

// The nozzle report of the sample: the WRC 107 pages of S1 and T1 (seven
// pages each, the stress tables numbered 3 to 6 of 7), the nozzle-flange
// summary and the flange load page of each loaded nozzle, with no page
// missing its form and no value cut. The flange of S1 (NPS 6 class 150,
// G = 8.5 in, the raised face: no gasket width is known) under F = 100 lbf
// and MC = ML = 500 lbf-in, whose resultant M = sqrt(500^2 + 500^2) =
// 707.107 lbf-in (UG-44(b)): Peq = 4 F/(pi G^2) + 16 M/(pi G^3) = 400/226.98
// + 11313.7/1929.34 = 1.7623 + 5.8641 = 7.63 psi.
// With load method 3 (allowable loads by curves and fitted factors) the
// three external-load pages and the seven fitted-factor pages of each of
// the four nozzles follow instead of the WRC 107 pages.
TEST(NozzleLoadsRun, ReportHoldsTheNozzlePages) {
    use_private_settings_home();
    const std::string job = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-nozloads-us.KMT");
    ASSERT_FALSE(job.empty());
    TempFolder dir;
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const std::string wrc = run_job(dir, "wrc", job);
    EXPECT_NE(wrc.find("MissingForms,0,"), std::string::npos);
    EXPECT_EQ(wrc.find("CutFields"), std::string::npos);
    const std::string report = read_file(dir.file("wrc.KMX"));
    EXPECT_EQ(count(report, "LOCAL STRESSES IN THE SHELL AT THE NOZZLE, WRC BULLETIN 107"), 2u);
    EXPECT_EQ(count(report, "Page 3  of 7"), 2u);
    EXPECT_EQ(count(report, "NOZZLE FLANGES"), 1u);
    EXPECT_EQ(count(report, "NOZZLE FLANGE UNDER EXTERNAL LOADS"), 2u);
    EXPECT_NE(report.find("Equivalent pressure, Pe .... 7.63 psi"), std::string::npos);

    std::string method3 = job;
    const std::string from = "'NozzleLoadMethod','2',224,2";
    ASSERT_NE(method3.find(from), std::string::npos);
    method3.replace(method3.find(from), from.size(), "'NozzleLoadMethod','3',224,3");
    const std::string fit = run_job(dir, "fit", method3);
    EXPECT_NE(fit.find("MissingForms,0,"), std::string::npos);
    EXPECT_EQ(fit.find("CutFields"), std::string::npos);
    const std::string fit_report = read_file(dir.file("fit.KMX"));
    EXPECT_EQ(count(fit_report, "Allowable radial load, W = (Sy - Sm) Rm^2 / C1"), 4u);
    EXPECT_EQ(count(fit_report, "LOCAL STRESSES BY FITTED FACTORS: DATA"), 4u);
    EXPECT_EQ(count(fit_report, "WRC BULLETIN 107"), 0u);
}

}  // namespace
}  // namespace hxtest
