// The fixed-tubesheet kettle (examples/bkm-kettle-fixed-us.KMT): the kettle
// reducer's junction pages with the loads of the UHX-13 analysis.
#include <gtest/gtest.h>

#include <cmath>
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
// 0, no differential expansion in cases 1 to 4): sigma_s,m = 0, so f(UHX)
// = 0 at both ends, f = 0 + 272.51 and 370.78, and Q = P R/2 + f = f
// (P = 0), printed with one decimal: 272.5 and 370.8 lbf/in.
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

}  // namespace
}  // namespace hxtest
