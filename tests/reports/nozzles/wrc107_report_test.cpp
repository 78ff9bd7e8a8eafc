// The WRC 107 pages of a nozzle on a cylindrical shell, with the stresses
// computed by the WRC 107 calculation and checked against a hand reading of
// the bulletin's factors.
#include "reports/nozzles/wrc107_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/wrc107_driver.h"
#include "parts/nozzles/wrc107_record.h"
#include "parts/nozzles/wrc107_stress.h"
#include "parts/shells/shells_fixture.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::number;
using test::sent_pages;

void sa516_70(int64_t kind, float, float&, float, float) {
    auto& r = engine().material.result;
    r.fill(0);
    if (kind == 5) r(1) = 20000;  // S at 300 F, ASME II-D Table 1A
}

// Shell: Do = 50.5 in, ts = 0.5 in, no corrosion, no pad: Rm = (Do - ts)/2
// = 25 in, T = 0.5 in, gamma = Rm/T = 50. Nozzle Do = 17.142857 in:
// ro = 8.5714 in, beta = 0.875 ro/Rm = 0.300. Kn = Kb = 1 (taken as 1.0001),
// no pressure. Loads P = 10000 lbf, VC = 2000, VL = 3000 lbf, MC = 200000,
// ML = 300000, MT = 100000 in-lbf.
class Wrc107Report : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        report_folder_.emplace();
        set_mat_prop_fetch(sa516_70);
        use_scratch_folder();
        ZTKS(125) = 1;
        ZMAT(1) = 1109;
        ZOD(1) = 50.5f;
        ZTKS(1) = 0.5f;
        ZNO(124) = 300;
        ZMAT(61) = 1109;
        ZOD(61) = 2.0f * 0.3f * 25.0f / 0.875f;
        ZTKS(61) = 0.5f;
        ZNO(61) = 3;
        ZDIMF(61) = 1;
        X(231) = 1;
        X(232) = 1;
        X(233) = 1;
        const float loads[6] = {10000, 2000, 3000, 200000, 300000, 100000};
        for (int q = 0; q < 6; ++q) X(3800 + 10 * q + 1) = loads[q];
    }
    void run_wrc() {
        B_WRCGEN();
        const std::string_view mark = "OVERSTRESS MARK";
        std::span<char> e = bvos_entry_chars(1, 83);
        std::fill(e.begin(), e.end(), ' ');
        std::copy(mark.begin(), mark.end(), e.begin());
        sent_pages().clear();
        set_page_sink(&test::catch_page);
    }
    void TearDown() override {
        set_page_sink(nullptr);
        sent_pages().clear();
        set_mat_prop_fetch(nullptr);
        report_folder_.reset();
        ShellTest::TearDown();
    }
    std::optional<test::ReportFolder> report_folder_;
};

// The circumferential stress table (B_AC0054). Factors at gamma = 50, beta
// = 0.3, read off the figures (WRC 537 fits): 4C 5.3741 and 3C 2.4401
// (N_phi/(P/Rm) at A,B and C,D), 2C-1 0.013609 and 1C 0.037477
// (M_phi/P), 3A 1.6788, 1A 0.061366, 3B 3.4467, 1B 0.010122 and 1B-1
// 0.013237. Unit stresses: P/(Rm T) = 10000/12.5 = 800, 6 P/T^2 =
// 60000/0.25 = 240000, MC/(Rm^2 beta T) = 200000/93.75 = 2133.3,
// 6 MC/(Rm beta T^2) = 1200000/1.875 = 640000, ML/(Rm^2 beta T) = 3200,
// 6 ML/(Rm beta T^2) = 960000 psi. Row magnitudes (factor x unit stress):
//   N_phi(P)  A,B 5.3741 x 800 = 4299.3     C,D 2.4401 x 800 = 1952.1
//   M_phi(P)  A,B 0.013609 x 240000 = 3266.2  C,D 0.037477 x 240000 = 8994.5
//   N_phi(MC) 1.6788 x 2133.3 = 3581.4 (C, D only)
//   M_phi(MC) 0.061366 x 640000 = 39274 (C, D only)
//   N_phi(ML) 3.4467 x 3200 = 11029 (A, B only)
//   M_phi(ML) A,B 0.010122 x 960000 = 9717.1 on both surfaces (the 1B-1
//             factor enters no stress: its second line prints no factor)
// Signs of the sheet: P compresses (membrane - at all points, bending - on
// the upper and + on the lower surface); MC + at D and - at C (bending
// reversed on the lower surface); ML - at A and + at B likewise. Page order
// Au Bu Cu Du, then Al Bl Cl Dl.
TEST_F(Wrc107Report, CircumferentialTableFromTheChartFactors) {
    run_wrc();
    int64_t status = 0;
    B_WRC107_REPORT("DO ", status);
    EXPECT_EQ(status, 1);
    const std::vector<std::string> keys = test::sent_keys();
    const std::vector<std::string> want{"B_AC0052", "B_AC0053", "B_AC0054", "B_AC0055",
                                        "B_AC0054", "B_AC0055", "B_AC0056"};
    ASSERT_EQ(keys, want);
    EXPECT_EQ(sent_pages()[1].values[16], "");  // within the charts
    const std::vector<std::string>& v = sent_pages()[2].values;
    ASSERT_EQ(v.size(), 69u);
    struct Row {
        double f1;
        double upper[4];
        double f2;  // 0: no second factor on the page
        double lower[4];
    };
    const Row rows[6] = {
        {5.3741,
         {-4299.3, -4299.3, -1952.1, -1952.1},
         2.4401,
         {-4299.3, -4299.3, -1952.1, -1952.1}},
        {0.013609,
         {-3266.2, -3266.2, -8994.5, -8994.5},
         0.037477,
         {3266.2, 3266.2, 8994.5, 8994.5}},
        {1.6788, {0, 0, -3581.4, 3581.4}, 0, {0, 0, -3581.4, 3581.4}},
        {0.061366, {0, 0, -39274, 39274}, 0, {0, 0, 39274, -39274}},
        {3.4467, {-11029, 11029, 0, 0}, 0, {-11029, 11029, 0, 0}},
        {0.010122, {-9717.1, 9717.1, 0, 0}, 0, {9717.1, -9717.1, 0, 0}},
    };
    // Field 3 is the unit of the table; the rows follow.
    EXPECT_EQ(v[2], "psi");
    std::size_t k = 3;
    // A factor is printed to four decimals: 0.2 % of the reading, or the
    // last printed place for the small bending factors.
    const auto factor_tolerance = [](double f) { return std::max(0.002 * f, 0.00006); };
    const auto near = [](const std::string& s, double want, double rel) {
        EXPECT_NEAR(number(s), want, rel * std::fabs(want) + 1.0) << s;
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(number(v[k++]), r.f1, factor_tolerance(r.f1));
        for (double s : r.upper) near(v[k++], s, 0.003);
        if (r.f2 > 0) {
            EXPECT_NEAR(number(v[k++]), r.f2, factor_tolerance(r.f2));
        }
        for (double s : r.lower) near(v[k++], s, 0.003);
    }
    // No pressure: the pressure row is 0 at every point; page 3 of 7.
    for (int q = 0; q < 8; ++q) EXPECT_EQ(v[k++], "0");
    EXPECT_EQ(v[k++], "3");
    EXPECT_EQ(v[k++], "7");

    // The intensity page: at Cu sigma_phi = -1952.1 - 8994.5 - 3581.4 -
    // 39274 = -53802, sigma_x = -32767 (the longitudinal rows likewise),
    // tau = 210.44: S = 53804 psi > k S = 1.5 x 20000 = 30000 psi, so the
    // page ends with the overstress verdict.
    const std::vector<std::string>& s = sent_pages()[6].values;
    ASSERT_EQ(s.size(), 54u);
    // Name, unit, 4 x 8 shear values, two units: the intensities from
    // field 36 on (Au, Bu, Cu, ...), then a unit and the allowables.
    near(s[38], 53804, 0.003);
    EXPECT_EQ(s[45], "30000");
    EXPECT_EQ(s.back(), "OVERSTRESS MARK");
}

// A shell of 0.05 in: gamma = 25/0.05 = 500 lies above the charts (5 to
// 300); the factors come from the curve fits and the loads page says so
// (field 17), while the same nozzle on the 0.5 in shell leaves it blank.
TEST_F(Wrc107Report, OutsideTheChartsTheLoadsPageSaysSo) {
    ZOD(1) = 50.05f;
    ZTKS(1) = 0.05f;
    run_wrc();
    int64_t status = 0;
    B_WRC107_REPORT("DO ", status);
    ASSERT_GE(sent_pages().size(), 2u);
    ASSERT_EQ(sent_pages()[1].key, "B_AC0053");
    EXPECT_EQ(sent_pages()[1].values[16],
              "Outside the WRC 107 charts: factors from the WRC 537 curve fits");
    EXPECT_NEAR(number(sent_pages()[1].values[9]), 500, 0.5);  // gamma
}

// The loads page's beta1 = C1/Rm and beta2 = C2/Rm belong to a rectangular
// attachment: the round nozzle (no C1, C2) shows "-" for both. The same
// record as a rectangular attachment of C1 = C2 = 5 in on Rm = 25 in:
// beta1 = beta2 = 5/25 = 0.200, and the size field shows C1 = 5 in.
TEST_F(Wrc107Report, LoadsPageBetasOfARectangularAttachment) {
    run_wrc();
    int64_t status = 0;
    B_WRC107_REPORT("DO ", status);
    ASSERT_GE(sent_pages().size(), 2u);
    ASSERT_EQ(sent_pages()[1].key, "B_AC0053");
    EXPECT_EQ(sent_pages()[1].values[14], "-");
    EXPECT_EQ(sent_pages()[1].values[15], "-");

    int64_t not_stored = 0;
    DSKIO(1, 1, 5, wrc107_record(1), not_stored);
    ASSERT_EQ(not_stored, 0);
    auto& rec = engine().records;
    for (int k = 1; k <= 500; ++k) rec.write.word(k) = rec.read.word(k);
    EXPECT_NEAR(rec.write.word(wrcw::RM), 25.0f, 1e-4f);
    rec.write.word(wrcw::ATTACHMENT) = 3;  // rectangular, solid
    rec.write.word(wrcw::C1) = 5;
    rec.write.word(wrcw::C2) = 5;
    DSKIO(2, 1, 5, wrc107_record(1), not_stored);
    sent_pages().clear();
    B_WRC107_REPORT("DO ", status);
    ASSERT_GE(sent_pages().size(), 2u);
    const std::vector<std::string>& v = sent_pages()[1].values;
    EXPECT_NEAR(number(v[14]), 0.2, 1e-6);
    EXPECT_NEAR(number(v[15]), 0.2, 1e-6);
    EXPECT_EQ(sent_pages()[0].values[11], "C1");
    EXPECT_NEAR(number(sent_pages()[0].values[12]), 5.0, 1e-6);
}

}  // namespace
}  // namespace hx
