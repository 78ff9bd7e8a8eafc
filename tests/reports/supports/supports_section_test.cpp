// The supports section of a vessel not on saddles: the writer by support
// type and rules, and the lug and leg pages with their dash rule.
#include "reports/supports/supports_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/report_folder.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class SupportsSection : public test::WriterTest {
  protected:
    // Lug records of component 47: every word 2, some words set.
    void store_lugs(std::initializer_list<std::pair<int, float>> set) {
        RecordWords& w = engine().records.read.word;
        for (int n = 1; n <= 600; ++n) w(n) = 2.0f;
        for (const auto& [n, v] : set) w(n) = v;
        int64_t status = 0;
        DSKIO(2, 3, 2, 47, status);
    }
};

const std::vector<std::string> kLugPages{"B_MB0036", "B_MB0037", "B_MB0038", "B_MB0039"};

// Ring supports and skirts go to their own writers (none of the lug pages,
// whatever the rules); lugs and legs print the four pages, also after the EN
// pages of the EN rules. With no support results stored, the ring writer
// prints its five pages of the stored record and the skirt and EN lug
// writers their "not calculated" page.
TEST_F(SupportsSection, WriterBySupportTypeAndRules) {
    store_lugs({});
    const std::vector<std::string> ring{"B_DN0079", "B_DN0080", "B_DN0081", "B_DN0082", "B_DN0083"};
    const std::vector<std::string> none{"B_MB0200"};
    std::vector<std::string> en_then_lugs = none;
    en_then_lugs.insert(en_then_lugs.end(), kLugPages.begin(), kLugPages.end());
    struct Row {
        float type_cell, item_1301, selector;
        const std::vector<std::string>& pages;
    };
    const Row rows[] = {{3, 3, 1, ring}, {3, 3, 4, ring},      {4, 4, 4, none},
                        {4, 4, 1, none}, {1, 1, 1, kLugPages}, {2, 2, 4, en_then_lugs}};
    for (const Row& r : rows) {
        sent_pages().clear();
        A(17, 130) = r.type_cell;
        X(1301) = r.item_1301;
        ZDIMG(123) = r.selector;
        B_SUPPORTS_SECTION("DO ");
        EXPECT_EQ(sent_keys(), r.pages) << r.type_cell << " " << r.selector;
    }
}

// Fields of exactly 0 under the dash rule print "-"; the bending stress of
// the base plate prints twice, beside its allowable 0.9 Sy.
TEST_F(SupportsSection, DashRuleAndTheRepeatedBendingStress) {
    store_lugs({{25, 0}, {60, 0}, {80, 21500}, {85, 32400}, {100 + 4, 0}});
    A(17, 130) = 1;
    X(1301) = 1;
    B_SUPPORTS_SECTION("DO ");
    ASSERT_EQ(sent_keys(), kLugPages);
    EXPECT_EQ(sent_pages()[0].values[27], "-");  // required base plate depth
    EXPECT_EQ(sent_pages()[2].values[4], "-");   // wind or seismic moment
    const auto& plate = sent_pages()[3].values;
    EXPECT_EQ(plate[1], "-");  // no uplift
    EXPECT_DOUBLE_EQ(number(plate[12]), 21500);
    EXPECT_DOUBLE_EQ(number(plate[13]), 21500);
    EXPECT_DOUBLE_EQ(number(plate[14]), 32400);
    EXPECT_EQ(plate[15], "ok");
}

// A base plate stressed past 0.9 Sy says so: 6M/(b t^2) with M = 0.125 q L^2,
// q = 480 lbf/in over L = 6 in: M = 2160 lbf in; b = 4.5 in, t = 0.375 in:
// 6 x 2160 / (4.5 x 0.140625) = 20 480 psi against 0.9 x 20 000 = 18 000 psi.
TEST_F(SupportsSection, OverstressedBasePlatePrintsItsVerdict) {
    store_lugs({{80, 20480}, {85, 18000}});
    A(17, 130) = 1;
    X(1301) = 1;
    B_SUPPORTS_SECTION("DO ");
    ASSERT_EQ(sent_keys(), kLugPages);
    EXPECT_EQ(sent_pages()[3].values[15], "OVERSTRESS");
}

// Lugs whose record was never stored get the page that says so.
TEST_F(SupportsSection, LugsNeverStoredGetTheNotCalculatedPage) {
    A(17, 130) = 1;
    X(1301) = 1;
    B_SUPPORTS_SECTION("DO ");
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
    EXPECT_EQ(sent_pages()[0].values[1], "Supports: not calculated");
}

}  // namespace
}  // namespace hx
