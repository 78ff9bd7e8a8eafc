// The summary of the local stresses by fitted factors: the loads printed,
// the overstress marks, the pad material and the nozzle without stresses.
#include "reports/nozzles/fitted_stress_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::sent_pages;

class FittedSummary : public test::NozzlePages {
  protected:
    void SetUp() override {
        NozzlePages::SetUp();
        ZMAT(61) = 1109;
        const std::string_view mark = "**** OVER";
        std::span<char> e = bvos_entry_chars(1, 74);
        std::fill(e.begin(), e.end(), ' ');
        std::copy(mark.begin(), mark.end(), e.begin());
    }
    static void store(const std::array<float, 100>& words) { NozzlePages::store(201, 5, 1, words); }
};

// A nozzle with D/T = 48 (inside the fitted range 20 to 250, d/D = 0.5,
// t/T = 0.8) and host allowable 3 S = 60000 psi (word 67), nozzle 51300 psi
// (word 68): the pressure stress in the host at exactly 60000 psi is not
// marked, the nozzle's at 51301 psi is. No pad: "-". The radial load and
// the first moment were not given (0): the calculation's own 300 lbf and
// 900 lbf-in are printed.
TEST_F(FittedSummary, MarksOnlyAboveTheAllowable) {
    std::array<float, 100> w{};
    w[29] = 0.5f;   // d/D
    w[30] = 48;     // D/T
    w[31] = 0.8f;   // t/T
    w[38] = 60000;  // host, pressure, total (word 39)
    w[40] = 51301;  // nozzle, pressure, total (word 41)
    w[66] = 60000;  // word 67
    w[67] = 51300;  // word 68
    w[27] = 700;    // second moment given
    w[73] = 300;    // radial load found by the calculation
    w[74] = 900;    // first moment found by the calculation
    store(w);
    B_NZLSTRESS_SUMMARY("DO ");
    ASSERT_EQ(test::sent_keys(),
              (std::vector<std::string>{"B_MA0135", "B_MA0136", "B_MA0137", "B_MA0138", "B_MA0139",
                                        "B_MA0140", "B_MA0141"}));
    const auto& data = sent_pages()[0].values;
    EXPECT_EQ(data[3], "-");
    EXPECT_EQ(data[20], "900 lbf*in");  // M1: the calculation's
    EXPECT_EQ(data[21], "700 lbf*in");  // M2: as given
    EXPECT_EQ(data[22], "300 lbf");     // P: the calculation's
    const auto& p1 = sent_pages()[2].values;
    EXPECT_EQ(p1[1], "");                          // 60000 = 60000: no mark
    EXPECT_EQ(p1[5], "****");                      // 51301 > 51300
    EXPECT_EQ(sent_pages()[6].values.back(), "");  // inside the fitted range
}

// Outside the fitted range (D/T = 300 > 250) the last page says that the
// stresses are extrapolated; a record without any stress gives the page
// "not calculated" instead of seven pages of zeros.
TEST_F(FittedSummary, OutsideTheRangeAndWithoutStresses) {
    std::array<float, 100> w{};
    w[29] = 0.5f;
    w[30] = 300;
    w[31] = 0.8f;
    w[38] = 1000;
    store(w);
    B_NZLSTRESS_SUMMARY("DO ");
    ASSERT_EQ(sent_pages().size(), 7u);
    EXPECT_EQ(sent_pages()[6].values.back(),
              "Outside the range of the fitted factors: stresses are extrapolated");
    sent_pages().clear();
    w[38] = 0;
    store(w);
    B_NZLSTRESS_SUMMARY("DO ");
    EXPECT_EQ(test::sent_keys(), std::vector<std::string>{"B_MB0200"});
}

}  // namespace
}  // namespace hx
