// The TEMA fixed-tubesheet pages of the BEM sample job, checked against
// hand calculations of TEMA RCB-7.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The report line of the first page titled `title` (after the title) that
// begins with `caption`, and the numbers that follow the caption on it.
std::vector<double> row_numbers(const std::string& report, const std::string& title,
                                const std::string& caption) {
    const std::size_t page = report.find(title);
    if (page == std::string::npos) return {};
    const std::size_t at = report.find("\n " + caption, page);
    if (at == std::string::npos) return {};
    const std::size_t end = report.find('\n', at + 1);
    std::string rest = report.substr(at + 1 + caption.size() + 1, end - at - caption.size() - 2);
    for (char& c : rest)
        if (c == '.' && (&c == rest.data() || *(&c - 1) == '.' || *(&c - 1) == ' ')) c = ' ';
    std::istringstream in(rest);
    std::vector<double> out;
    for (std::string tok; in >> tok;) {
        try {
            out.push_back(std::stod(tok));
        } catch (const std::exception&) {
        }
    }
    return out;
}

class TemaFixedReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        use_private_settings_home();
        dir_ = new TempFolder;
        const std::string job = dir_->file("bem-fixed-us.KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", job);
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                              dir_->file("stdout.txt")),
                  0);
        report_ = read_file(dir_->file("bem-fixed-us.KMX"));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static inline TempFolder* dir_ = nullptr;
    static inline std::string report_;
};

// Ligament efficiency, RCB-7.132, triangular layout (30 deg), do = 0.75 in,
// p = 0.9375 in: p/do = 1.25, (p/do)^2 = 1.5625,
//   eta = 1 - 0.907 / 1.5625 = 1 - 0.58048 = 0.41952.
TEST_F(TemaFixedReport, LigamentEfficiency) {
    const auto eta = row_numbers(report_, "TUBESHEET THICKNESS, TEMA RCB-7.13", "Thicknesses in");
    ASSERT_EQ(eta.size(), 1u);
    EXPECT_NEAR(eta[0], 0.41952, 6e-5);
}

// Tube-hole factors, RCB-7.1321 and RCB-7.1322, N = 192 tubes, do = 0.75 in,
// tt = 0.065 in; G = shell inside diameter 24 in, corroded 24 + 2 x 0.125
// = 24.25 in:
//   fs = 1 - N (do/G)^2:         1 - 192 (0.75/24)^2    = 1 - 0.18750 = 0.81250
//                                1 - 192 (0.75/24.25)^2 = 1 - 0.18366 = 0.81634
//   ft = 1 - N ((do-2tt)/G)^2:   1 - 192 (0.62/24)^2    = 1 - 0.12813 = 0.87187
//                                1 - 192 (0.62/24.25)^2 = 1 - 0.12550 = 0.87450
// printed uncorroded, corroded, then again in the two joint columns.
TEST_F(TemaFixedReport, TubeHoleFactors) {
    const auto fs = row_numbers(report_, "SHELL-SIDE PRESSURES, TEMA RCB-7.132", "Factor fs");
    ASSERT_EQ(fs.size(), 4u);
    EXPECT_NEAR(fs[0], 0.81250, 6e-5);
    EXPECT_NEAR(fs[1], 0.81634, 6e-5);
    EXPECT_NEAR(fs[2], 0.81250, 6e-5);
    EXPECT_NEAR(fs[3], 0.81634, 6e-5);
    const auto ft = row_numbers(report_, "TUBE-SIDE PRESSURES, TEMA RCB-7.132", "Factor ft");
    ASSERT_EQ(ft.size(), 4u);
    EXPECT_NEAR(ft[0], 0.87187, 6e-5);
    EXPECT_NEAR(ft[1], 0.87450, 6e-5);
}

// Shell longitudinal stress, RCB-7.161: sigma_s = (Do - ts) / (4 ts) P with
// P the governing one of the seven pressure terms of the shell stress (the
// thermal terms 3, 5, 6 and 7 halved when positive). The shell is the TEMA
// RCB-3.13 minimum 3/8 in (Do = 24.75 in), corroded 0.25 in:
//   uncorroded: (24.75 - 0.375) / 1.5 = 16.25;
//   corroded:   (24.75 - 0.25) / 1.0  = 24.5.
// With the terms of the stress-check page (uncorroded -157.2 governs, the
// largest positive is 136.6; corroded 134.9 governs, -118.6 the most
// negative): 16.25 x 157.2 = 2554.5 psi, 24.5 x 134.9 = 3305.1 psi in
// tension; compression 16.25 x -157.2 = -2554.5, 24.5 x -118.6 = -2905.7.
TEST_F(TemaFixedReport, ShellStressByRcb7161) {
    const char* kTitle = "SHELL LONGITUDINAL STRESS, RCB-7.161";
    const char* kTerms[7] = {"Pt - Pt'",           "Ps'",           "-Pd",
                             "Pt + Ps' - Pt'",     "Pt - Pd - Pt'", "Ps' - Pd",
                             "Pt - Pd + Ps' - Pt'"};
    const bool thermal[7] = {false, false, true, false, true, true, true};
    const double factor[2] = {(24.75 - 0.375) / (4 * 0.375), (24.75 - 0.25) / (4 * 0.25)};
    const auto tension = row_numbers(report_, kTitle, "Shell stress, tension");
    const auto compression = row_numbers(report_, kTitle, "Shell stress, compr.");
    ASSERT_EQ(tension.size(), 4u);
    ASSERT_EQ(compression.size(), 4u);
    for (int col = 0; col < 2; ++col) {
        double positive = 0, negative = 0;
        for (int i = 0; i < 7; ++i) {
            const auto t = row_numbers(report_, kTitle, kTerms[i]);
            ASSERT_EQ(t.size(), 4u) << kTerms[i];
            const double p = t[static_cast<std::size_t>(col)];
            if (p >= 0)
                positive = std::max(positive, thermal[i] ? p / 2 : p);
            else
                negative = std::min(negative, p);
        }
        const double governing = std::max(-negative, positive);
        // Pressure terms are printed to 0.1 psi.
        EXPECT_NEAR(tension[static_cast<std::size_t>(col)], factor[col] * governing,
                    factor[col] * 0.05 + 0.5);
        EXPECT_NEAR(compression[static_cast<std::size_t>(col)], factor[col] * negative,
                    factor[col] * 0.05 + 0.5);
    }
    EXPECT_NEAR(tension[0], 2554.5, 1.0);
    EXPECT_NEAR(tension[1], 3305.1, 1.5);
    EXPECT_NEAR(compression[1], -2905.7, 1.5);
}

// The stress summary carries the same stresses, and no "*" since every one
// is far below its allowable (Ss = 20000 psi, St = 13400 psi).
TEST_F(TemaFixedReport, SummaryWithoutMarks) {
    const char* kTitle = "STRESS SUMMARY, TEMA RCB-7";
    const auto tension = row_numbers(report_, kTitle, "Shell stress, tension");
    ASSERT_EQ(tension.size(), 4u);
    EXPECT_NEAR(tension[0], 2554.5, 1.0);
    const std::size_t page = report_.find(kTitle);
    const std::size_t end = report_.find("* = stress above", page);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(report_.substr(page, end - page).find('*'), std::string::npos);
    // Both tubesheets are reported, each under its own name.
    EXPECT_NE(report_.find("TEMA FIXED TUBESHEET DATA (RCB-7)                    Front Tubesheet"),
              std::string::npos);
    EXPECT_NE(report_.find("TEMA FIXED TUBESHEET DATA (RCB-7)                    Rear Tubesheet"),
              std::string::npos);
}

}  // namespace
}  // namespace hxtest
