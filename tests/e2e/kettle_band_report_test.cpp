// The fixed-tubesheet kettle (examples/bkm-kettle-fixed-us.KMT): the kettle
// reducer's junction pages with the loads of the UHX-13 analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// The numbers of the report line that begins with `row` after the line
// holding `title` (the first such line).
std::vector<double> row_after(const std::vector<std::string>& lines, const std::string& title,
                              const std::string& row) {
    bool seen = false;
    for (const std::string& l : lines) {
        if (l.find(title) != std::string::npos) seen = true;
        if (!seen || l.rfind(row, 0) != 0) continue;
        std::istringstream in(l.substr(row.size()));
        std::vector<double> v;
        for (double x = 0; in >> x;) v.push_back(x);
        return v;
    }
    return {};
}

// The numbers of the report line that begins with `row` after the line
// holding `title`, past the caption's dots, unit names skipped.
std::vector<double> values_after(const std::vector<std::string>& lines, const std::string& title,
                                 const std::string& row) {
    bool seen = false;
    for (const std::string& l : lines) {
        if (l.find(title) != std::string::npos) seen = true;
        if (!seen || l.rfind(row, 0) != 0) continue;
        // The caption's leader dots (two or more in a row) are blanked.
        std::string rest = l.substr(row.size());
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const bool next = i + 1 < rest.size() && rest[i + 1] == '.';
            const bool prev = i > 0 && (rest[i - 1] == '.' || rest[i - 1] == '\x01');
            if (rest[i] == '.' && (next || prev)) rest[i] = '\x01';
        }
        for (char& ch : rest)
            if (ch == '\x01') ch = ' ';
        std::istringstream in(rest);
        std::vector<double> v;
        for (std::string token; in >> token;) {
            try {
                std::size_t used = 0;
                const double x = std::stod(token, &used);
                if (used == token.size()) v.push_back(x);
            } catch (const std::exception&) {
            }
        }
        return v;
    }
    return {};
}

// The line loads of the kettle reducer, against
// tests/fixtures/reports/kettle_fixed_band_line_loads.txt, checked by hand.
// Kettle cylinder 36 in ID, shell 24 in ID, corrosion 0.125 in: R_L = 36.25
// / 2 = 18.125 in, R_S = 24.25 / 2 = 12.125 in. Given at the large end F =
// 20 000 lbf, M = 100 000 lbf in; at the small end F = 20 000 lbf, M =
// 50 000 lbf in (Appendix 1-5 line load F/(2 pi R) + M/(pi R^2)):
//   large: 20 000/113.8827 + 100 000/1032.0601 = 175.619 + 96.894
//          = 272.51 lbf/in;
//   small: 20 000/76.1836 + 50 000/461.8632 = 262.524 + 108.257
//          = 370.78 lbf/in.
// The record holds the last load case of the analysis, case 4 (Ps = Pt =
// 0, no differential expansion in cases 1 to 4) of the corroded pass. The
// bonnet flange's operating bolt load W* = Wm1 = 100 578 lbf acts in case 4
// (UHX-8; the front joint is that of bem-fixed-us,
// uhx_fixed_flange_load_test.cpp), so Pe = Factor PW is not 0 and the
// analysis hands the reducer one axial force C = pi ao^2 Pe: f(UHX) =
// C/(2 pi R) at each end, f_L R_L = f_S R_S: 52.22 x 18.125 = 946.5 and
// 78.07 x 12.125 = 946.6 lbf (the printed two decimals). The value of that
// force is the analysis's (its Pe of case 4 on the kettle's series shell
// stiffness), not worked here by hand; the page's own sums are:
// f = f(UHX) + f(F,M) = 52.22 + 272.51 = 324.73 (printed 324.74 from the
// unrounded parts) and 78.07 + 370.78 = 448.85 lbf/in, and Q = P R/2 + f
// = f (P = 0), printed with one decimal: 324.7 and 448.8 lbf/in.
TEST(KettleBandReport, LineLoadPageMatchesTheHandCheckedGolden) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bkm-kettle-fixed-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bkm-kettle-fixed-us.KMX")));
    EXPECT_EQ(
        page_from(lines, " AXIAL LINE LOADS (ASME VIII-1 APPENDIX 1-5)", 6),
        read_file(std::string(HX_TEST_DATA_DIR) + "/reports/kettle_fixed_band_line_loads.txt"));
    EXPECT_FALSE(page_from(lines, " Cone axial stress (UHX-13)", 1).empty());
}

// Load case 2 of the shell-band table (shell-side pressure alone, Ps = 150
// psi, Pt = 0). By hand, with R_L = 18.125, R_S = 12.125 in, cone tc =
// 0.4375 - 0.125 = 0.3125 in at alpha = 30 deg (tc cos alpha = 0.270633):
// - the analysis' line load is one axial force spread over each end's
//   circumference: f_L(UHX) R_L = f_S(UHX) R_S;
// - f = f(UHX) + f(F,M) with f(F,M) = 272.5 and 370.8 lbf/in (above);
// - Q = Ps R / 2 + f: 150 x 18.125 / 2 = 1359.375 and 150 x 12.125 / 2 =
//   909.375 lbf/in plus f;
// - the cone's axial membrane stress at each end from the analysis alone,
//   (f(UHX) + Ps R / 2) / (tc cos alpha): in the printed table
//   (-240.3 + 1359.375) / 0.270633 = 4135 psi at the large end and
//   (-359.2 + 909.375) / 0.270633 = 2032.9 psi at the small end.
TEST(KettleBandReport, ShellBandTableCaseTwo) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bkm-kettle-fixed-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bkm-kettle-fixed-us.KMX")));
    const std::string title = "KETTLE REDUCER IN THE UHX-13 LOAD CASES";
    const std::vector<double> a = row_after(lines, title, "  2 ");
    ASSERT_EQ(a.size(), 7u);
    const std::vector<double> b = row_after(lines, " Case f(UHX)", "  2 ");
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(a[0], 150.0);
    EXPECT_EQ(a[1], 0.0);
    EXPECT_NE(a[4], 0.0);
    EXPECT_NEAR(a[4] * 18.125, b[0] * 12.125, 0.1 * 18.125);
    EXPECT_NEAR(a[5], 272.5, 0.06);
    EXPECT_NEAR(b[1], 370.8, 0.06);
    EXPECT_NEAR(a[6], a[4] + a[5], 0.11);
    EXPECT_NEAR(b[2], b[0] + b[1], 0.11);
    EXPECT_NEAR(b[3], 1359.375 + a[6], 0.11);
    EXPECT_NEAR(b[4], 909.375 + b[2], 0.11);
    EXPECT_NEAR(a[2], (a[4] + 1359.375) / 0.270633, 1.0);
    EXPECT_NEAR(a[3], (b[0] + 909.375) / 0.270633, 1.0);
}

// Both ends of the reducer are kept in each load case: the large-end area
// of case 1 (Pt = 150 psi alone, Ps = 0) in the table. With Ps = 0,
// P / (Ss E1) = 0 and Delta = 0; no ring, k = 1; Ss = 20 000 psi, E1 =
// 0.85 (spot radiography); QL = 0 + fL, the printed line load of the
// case (568.0 lbf/in with the design temperatures in the analysis):
//   ArL = k QL RL tan(30) (1 - Delta/alpha) / (Ss E1)
//       = QL x 18.125 x 0.577350 / 17 000 (568.0 -> 0.3496 in2).
TEST(KettleBandReport, ShellBandTableKeepsTheLargeEnd) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bkm-kettle-fixed-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bkm-kettle-fixed-us.KMX")));
    const std::vector<double> q = row_after(lines, " Case f(UHX)", "  1 ");
    ASSERT_GE(q.size(), 4u);
    EXPECT_GT(q[3], 0.0);
    const std::vector<double> areas = row_after(lines, " Case Small", "  1 ");
    ASSERT_EQ(areas.size(), 6u);
    EXPECT_NEAR(areas[2], q[3] * 18.125 * 0.577350 / 17000.0, 1e-4);
}

// The kettle's own pages (the report of the governing pass, the corroded
// one since the bonnet flange's bolt loads reach the analysis): the band
// model's range with the shell's corroded inside diameter D = 24 + 2
// (0.125) = 24.25 in: 2.17 D = 52.6225 in, the kettle inside diameter
// 36.25 in in pass 1 and 36 in in pass 2. The membrane stresses of load
// case 1 (Pt alone, Ps = 0): every part carries the same axial force C, so
// the cone ends (corroded inside radii R_L = 18.125, R_S = 12.125 in) give
// sigma_small = (18.125/12.125) sigma_large = 1.494845 sigma_large, and the
// kettle cylinder (corroded wall tq = 0.4375 - 0.125 = 0.3125 in, mean
// diameter 36.25 + 0.3125 = 36.5625 in) C / (pi (36.5625) 0.3125) against
// the cone's large end C / (2 pi 18.125 (0.3125) cos 30): sigma_kettle =
// sigma_large 2 (18.125)(0.8660254) / 36.5625 = 0.858625 sigma_large
// (whole psi printed).
TEST(KettleBandReport, KettlePagesRangeAndCaseOne) {
    use_private_settings_home();
    TempFolder dir;
    run_sample(dir, "bkm-kettle-fixed-us");
    const std::vector<std::string> lines = lines_of(read_file(dir.file("bkm-kettle-fixed-us.KMX")));
    const std::vector<double> dq = values_after(
        lines, "SHELL BANDS OF THE KETTLE SHELL - DIMENSIONS", " Kettle cylinder inside");
    ASSERT_EQ(dq.size(), 2u);
    EXPECT_NEAR(dq[0], 36.25, 1e-3);
    EXPECT_NEAR(dq[1], 36.0, 1e-3);
    const std::vector<double> limit =
        values_after(lines, "APPLICABILITY OF THE BAND MODEL", " Limit of Dk, 2.17 D");
    ASSERT_EQ(limit.size(), 1u);
    EXPECT_NEAR(limit[0], 52.6225, 1e-3);
    const std::vector<double> c1 =
        row_after(lines, "MEMBRANE STRESSES OF THE KETTLE SHELL", " 1  ");
    ASSERT_EQ(c1.size(), 4u);
    EXPECT_NE(c1[1], 0.0);
    EXPECT_NEAR(c1[2], 1.494845 * c1[1], 1.5);
    EXPECT_NEAR(c1[3], 0.858625 * c1[1], 1.0);
}

}  // namespace
}  // namespace hxtest
