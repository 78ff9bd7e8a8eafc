// The wind and seismic pages: the texts of the categories and site classes,
// the rule beside the velocity pressure, and the pages each vessel kind gets.
#include "reports/loads/wind_seismic_report.h"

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

TEST(WindSeismicTexts, CategoriesSiteClassesAndTheRuleOfQ) {
    EXPECT_EQ(risk_category_text(0), "   ");
    EXPECT_EQ(risk_category_text(1), "I  ");
    EXPECT_EQ(risk_category_text(2), "II ");
    EXPECT_EQ(risk_category_text(3), "III");
    EXPECT_EQ(risk_category_text(4), "IV ");
    EXPECT_EQ(risk_category_text(7), "-");
    EXPECT_EQ(site_class_text(1), "A");
    EXPECT_EQ(site_class_text(4), "D");
    EXPECT_EQ(site_class_text(0), "-");
    // A velocity pressure given in the input is not the formula's value.
    EXPECT_EQ(velocity_pressure_rule(false), "q = c*Kz*Kzt*f1*f2*V**2");
    EXPECT_EQ(velocity_pressure_rule(true), "q given (input)");
}

class WindPages : public test::PageCapture {
  protected:
    static void store(int64_t component, int words) {
        auto& w = engine().records.write;
        for (int n = 1; n <= 100 * words; ++n) w.word(n) = 0.0f;
        int64_t status = 0;
        DSKIO(2, 1, words, component, status);
    }
};

// No wind and seismic record: the "not calculated" page, no page of zeros. A vertical vessel on its
// supports: the reactions page of a vertical vessel, and the wind moment
// beside the lever it was computed with (word 14, not word 13).
TEST_F(WindPages, WindPagesByVesselKind) {
    B_WIND_SEISMIC_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0200"}));
    sent_pages().clear();

    auto& w = engine().records.write;
    store(129, 2);
    w.word(13) = 20.0f;
    w.word(14) = 12.5f;
    w.word(12) = 1000.0f * 12.5f;
    w.word(8) = 1041.49f;
    int64_t status = 0;
    DSKIO(2, 1, 2, 129, status);
    ZDIMC(123) = 2;
    ZMAT(47) = 1;
    // SI weights in kgf: an empty weight of 98070 N prints 98070 / 9.807 =
    // 10000; a shell-side volume of 2e9 mm3 prints 2 m3.
    ZTKS(124) = 2;
    RC(rc::REPORT_UNITS) = 2;
    ZNO(123) = 98070.0f;
    A(16, 124) = 2.0e9f;
    B_WIND_SEISMIC_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0056", "B_MB0137", "B_MB0140", "B_MB0079",
                                                     "B_MA0003", "B_MA0145"}));
    const auto& vessel = sent_pages()[4].values;
    ASSERT_EQ(vessel.size(), static_cast<std::size_t>(kVesselVolumeTable.form_fields()));
    EXPECT_NEAR(number(vessel[1]), 2.0, 1e-6);
    EXPECT_NEAR(number(vessel[34]), 10000.0, 0.5);
    EXPECT_EQ(vessel[18], "-");  // no insulation kind
    const auto& wind = sent_pages()[0].values;
    ASSERT_EQ(wind.size(), static_cast<std::size_t>(kWindTable.form_fields()));
    EXPECT_DOUBLE_EQ(number(wind[18]), 12.5);
    // In SI the velocity pressure prints in N/m2 and the moment, 1000 N on
    // the arm of 12.5 m, as 12500 N*m: each value with its unit once.
    EXPECT_NE(wind[11].find("1041"), std::string::npos) << wind[11];
    EXPECT_NE(wind[11].find("N/m2"), std::string::npos) << wind[11];
    EXPECT_NE(wind[19].find("12500"), std::string::npos) << wind[19];
    EXPECT_NE(wind[19].find("N*m"), std::string::npos) << wind[19];
    EXPECT_EQ(sent_pages()[3].values.size(),
              static_cast<std::size_t>(kVerticalReactionTable.form_fields()));
}

// Loads by the second method (record 2 words 1 and 3 above 0) on a vessel
// on saddles: the wind, seismic and saddle-reaction pages of that method
// after the volumes and weights; the saddle page needs saddles.
TEST_F(WindPages, SecondMethodPages) {
    auto& w = engine().records.write;
    store(129, 2);
    w.word(101) = 2562.0f;
    w.word(103) = 275765.0f;
    int64_t status = 0;
    DSKIO(2, 1, 2, 129, status);
    ZDIMC(123) = 1;
    B_WIND_SEISMIC_REPORT("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_MB0056", "B_MB0137", "B_MB0140", "B_MB0067", "B_MA0003",
                                        "B_MA0145", "B_MB0005", "B_MB0004", "B_MB0090"}));
    EXPECT_EQ(sent_pages()[6].values.size(),
              static_cast<std::size_t>(kSecondWindTable.form_fields()));
    EXPECT_EQ(sent_pages()[7].values.size(),
              static_cast<std::size_t>(kSecondSeismicTable.form_fields()));
    EXPECT_EQ(sent_pages()[8].values.size(),
              static_cast<std::size_t>(kSecondSaddleTable.form_fields()));
    sent_pages().clear();
    ZDIMC(123) = 2;
    B_WIND_SEISMIC_REPORT("DO ");
    EXPECT_EQ(sent_keys().back(), "B_MB0004");
}

}  // namespace
}  // namespace hx
