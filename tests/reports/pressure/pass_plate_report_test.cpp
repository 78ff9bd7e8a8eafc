// The pass-partition plate and longitudinal baffle pages (TEMA RCB-9.132)
// and the channel cover's flow-area page.
#include "reports/pressure/pass_plate_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class PassPlatePages : public test::PageCapture {
  protected:
    // Plate record of component c: sides 600 x 4490 mm, q = 0.5 (job's
    // pressure unit), governing edge condition 3.
    static void store_plate(int64_t c) {
        auto& w = engine().records.write;
        for (int n = 1; n <= 100; ++n) w.word(n) = 0.0f;
        w.word(13) = 0.5f;
        w.word(17) = 4490.0f;
        w.word(31) = 3.0f;
        w.word(32) = 6.0f;
        w.word(33) = 7.0f;
        int64_t status = 0;
        DSKIO(2, 1, 1, c, status);
        ZMAT(c) = 1109;
        ZTKS(c) = 10.0f;
    }
};

// The longitudinal baffle: its own key and name, the baffle's minimum
// (word 33), the pressure difference as the record holds it (0.5, no
// second unit factor), "*" at the governing edge condition 3, and no
// flow-area page after it.
TEST_F(PassPlatePages, LongitudinalBaffle) {
    ZTKS(124) = 2;
    store_plate(114);
    engine().flow_areas.word(1) = 600.0f;
    engine().flow_areas.word(8) = 1.0e4f;
    B_PASS_PLATE_REPORT("DO ", 114);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0143"}));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), static_cast<std::size_t>(kPassPlateTable.form_fields()));
    EXPECT_EQ(v[0], "Longitudinal Baffle");
    EXPECT_DOUBLE_EQ(number(v[3]), 0.5);
    EXPECT_DOUBLE_EQ(number(v[4]), 7.0);
    EXPECT_EQ(v[17], "");
    EXPECT_EQ(v[24], "");
    EXPECT_EQ(v[31], "*");
}

// The edge-support code of the plate (array 21) wins over word 31; the
// flow areas follow the last pass-partition plate (45 when both exist).
TEST_F(PassPlatePages, GoverningCodeAndFlowAreasAfterTheLastPlate) {
    store_plate(44);
    store_plate(45);
    A(21, 44) = 2;
    engine().flow_areas.word(1) = 600.0f;
    engine().flow_areas.word(8) = 1.0e4f;
    B_PASS_PLATE_REPORT("DO ", 44);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0040"}));
    EXPECT_EQ(sent_pages()[0].values[24], "*");
    EXPECT_EQ(sent_pages()[0].values[31], "");
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0040", "B_AC0040", "B_AC0136"}));
    EXPECT_EQ(sent_pages()[2].values.size(),
              static_cast<std::size_t>(kFlowAreaTable.form_fields()));
}

// A plate never calculated (no record) prints the "not calculated" page,
// no page of zeros; a plate that does not exist prints nothing.
TEST_F(PassPlatePages, PlateNotCalculatedPrintsItsNotCalculatedPage) {
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_TRUE(sent_pages().empty());
    ZMAT(45) = 1109;
    B_PASS_PLATE_REPORT("DO ", 45);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0200"}));
}

}  // namespace
}  // namespace hx
