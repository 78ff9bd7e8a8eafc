// The fixed-tubesheet pages in the notation of the European rules, on a
// fixture record (no calculation of the engine stores that record yet).
#include "reports/tubesheets/european_fixed_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "reports/pressure/page_capture.h"
#include "reports/pressure/report_folder.h"
#include "reports/tubesheets/tubesheet_report_section.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;
using test::SentPage;

class EuropeanFixedPages : public test::WriterTest {
  protected:
    static float& w(int n) { return word_written(engine().records.read.word, n); }
    void TearDown() override {
        dn_ts_report_values() = {};
        WriterTest::TearDown();
    }
    static const SentPage& page(const std::string& key) {
        for (const SentPage& p : sent_pages())
            if (p.key == key) return p;
        ADD_FAILURE() << key << " not sent";
        static const SentPage none;
        return none;
    }
};

// Seven pages; the flanged-extension page only when word 186 is above 0.
TEST_F(EuropeanFixedPages, PagesAndTheExtensionPage) {
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    const std::vector<std::string> seven{"B_DN0043", "B_DN0001", "B_DN0058", "B_DN0059",
                                         "B_DN0038", "B_DN0045", "B_DN0067"};
    EXPECT_EQ(sent_keys(), seven);
    sent_pages().clear();
    w(186) = 1;
    w(14) = 0;
    w(96) = 0.8f;
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    ASSERT_EQ(sent_keys().size(), 8u);
    const SentPage& ext = page("B_DN0044");
    ASSERT_EQ(ext.values.size(), 10u);
    EXPECT_EQ(ext.values[6], "-");
    EXPECT_DOUBLE_EQ(number(ext.values[8]), 0.8);
}

// Derived values: |word 42| = 3, word 116 = 0.42 as 42 percent, word 43 = 0
// a dash; word 44 = 2.5 stands after word 127 and in place 12 of the
// coefficient page, a dash after word 126; -2.5 the other way round.
// Word 86 = 29 is the modulus 29 000 000.
TEST_F(EuropeanFixedPages, DerivedValuesAndDashes) {
    w(42) = -3;
    w(116) = 0.42f;
    w(43) = 0;
    w(44) = 2.5f;
    w(86) = 29;
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    const SentPage& coeff = page("B_DN0058");
    ASSERT_EQ(coeff.values.size(), 13u);
    EXPECT_DOUBLE_EQ(number(coeff.values[9]), 3.0);
    EXPECT_EQ(coeff.values[10], "-");
    EXPECT_DOUBLE_EQ(number(coeff.values[11]), 2.5);
    EXPECT_DOUBLE_EQ(number(coeff.values[12]), 42.0);
    const SentPage& press = page("B_DN0059");
    ASSERT_EQ(press.values.size(), 30u);
    EXPECT_DOUBLE_EQ(number(press.values[1]), 2.5);
    EXPECT_EQ(press.values[3], "-");
    EXPECT_DOUBLE_EQ(number(page("B_DN0043").values[15]), 29.0e6);

    sent_pages().clear();
    w(44) = -2.5f;
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    EXPECT_EQ(page("B_DN0059").values[1], "-");
    EXPECT_DOUBLE_EQ(number(page("B_DN0059").values[3]), -2.5);
}

// The reference temperature of the material data is 20 C: printed 20 in an
// SI job and 68 (= 20 x 1.8 + 32) F in a US-customary job.
TEST_F(EuropeanFixedPages, ReferenceTemperatureInTheJobsUnit) {
    RC(11) = 1;
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    EXPECT_DOUBLE_EQ(number(page("B_DN0043").values[5]), 68.0);
    sent_pages().clear();
    RC(11) = 2;
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    EXPECT_DOUBLE_EQ(number(page("B_DN0043").values[5]), 20.0);
}

// The group page: lengths 7, 3, 6, 8, value 9, then the first group
// (10, 18, 20, 5, 12, 14, 16) and the second (11, 19, 21, 4, 13, 15, 17).
TEST_F(EuropeanFixedPages, GroupPageOrder) {
    for (int n = 1; n <= DN_TS_REPORT_VALUES::kWords; ++n)
        dn_ts_report_values().word[static_cast<std::size_t>(n - 1)] = static_cast<float>(n);
    B_FIXED_TS_REPORT_DN("DO ", 11, 0);
    const SentPage& g = page("B_DN0067");
    ASSERT_EQ(g.values.size(), 19u);
    const std::vector<double> order{7,  3,  6,  8,  9,  10, 18, 20, 5, 12,
                                    14, 16, 11, 19, 21, 4,  13, 15, 17};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_DOUBLE_EQ(number(g.values[i]), order[i]) << i;
}

// In a run nothing is printed while no European-rules record is stored:
// the tubesheet section of a fixed exchanger under the European rules
// sends no page of the family.
TEST_F(EuropeanFixedPages, NothingWithoutTheRecord) {
    ZTKS(125) = 1;
    ZDIMG(123) = 2;
    ZDIMI(123) = 1;
    B_TUBESHEETS_SECTION("DO ");
    for (const std::string& key : sent_keys()) EXPECT_NE(key.rfind("B_DN", 0), 0u) << key;
}

}  // namespace
}  // namespace hx
