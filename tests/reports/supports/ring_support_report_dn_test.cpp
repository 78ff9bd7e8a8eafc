// The German-notation ring pages: the page count by section type, the
// pressure unit and formula by the design-code selector, the dash variants
// of a continuous support, the angles in degrees and the gusset
// coefficient with its formula where the ring calculation used it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine_state.h"
#include "reports/supports/support_report_fixture.h"
#include "reports/supports/vertical_support_reports.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::sent_keys;
using test::sent_pages;

class RingReportDn : public test::SupportReportTest {
  protected:
    void SetUp() override {
        SupportReportTest::SetUp();
        ZMAT(47) = 1109;
    }
    // Store the ring record of component 47 with the words given.
    static void store(std::initializer_list<std::pair<int, float>> words) {
        auto& w = engine().records.write.word;
        for (int i = 1; i <= 100; ++i) w(i) = 0;
        for (const auto& [n, x] : words) w(n) = x;
        int64_t not_stored = 0;
        DSKIO(2, 1, 1, 47, not_stored);
    }
};

// Section 1 (solid ring): pages 1 to 4, each of pages 2 to 4 "of 4";
// section 3: pages 1 to 5 "of 5".
TEST_F(RingReportDn, SectionTypeSetsThePageCount) {
    store({{1, 1}, {18, 4}});
    B_SUPPORT_REPORT_DN("DO ");
    EXPECT_EQ(sent_keys(),
              (std::vector<std::string>{"B_DN0079", "B_DN0080", "B_DN0081", "B_DN0082"}));
    EXPECT_EQ(page("B_DN0080").back(), "4");
    EXPECT_EQ(page("B_DN0082").back(), "4");

    sent_pages().clear();
    store({{1, 3}, {18, 4}});
    B_SUPPORT_REPORT_DN("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_DN0079", "B_DN0080", "B_DN0081", "B_DN0082",
                                                     "B_DN0083"}));
    EXPECT_EQ(page("B_DN0083").back(), "5");
}

// Selector 1: the allowable's formula with 2*AT*fT; selector 2 (pressure in
// bar) the one with 20*AT*fT. Section 2 shows it between a dash and the
// allowable, with the section area.
TEST_F(RingReportDn, FormulaFollowsTheSelector) {
    store({{1, 2}, {18, 4}, {26, 12.5f}, {27, 15000}});
    ZDIMG(123) = 1;
    B_SUPPORT_REPORT_DN("DO ");
    std::vector<std::string> p = page("B_DN0080");
    ASSERT_EQ(p.size(), 13u);
    EXPECT_EQ(p[1], "-");
    EXPECT_EQ(p[2], "fT * (1-p*h*d1/(2*AT*fT))");
    EXPECT_EQ(p[3], "15000 psi");

    sent_pages().clear();
    ZDIMG(123) = 2;
    B_SUPPORT_REPORT_DN("DO ");
    p = page("B_DN0080");
    EXPECT_EQ(p[2], "fT * (1-p*h*d1/(20*AT*fT))");
}

// Four supports: the largest moments with their angles, word x 180/pi:
// 3.0 rad = 171.887 deg prints 171.9 (the rounded 3.14 would give 172.0).
// One support: the dash variants, the bending moment last.
TEST_F(RingReportDn, AnglesInDegreesAndContinuousSupport) {
    store({{1, 3}, {18, 4}, {43, 0.785f}, {45, 5000}, {48, 3.0f}, {49, 0.5f}, {50, 0.25f}});
    B_SUPPORT_REPORT_DN("DO ");
    std::vector<std::string> p = page("B_DN0082");
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[2], "171.9");
    EXPECT_EQ(p[4], "28.6");  // 0.5 rad
    EXPECT_EQ(p[6], "14.3");  // 0.25 rad

    sent_pages().clear();
    store({{1, 3}, {18, 1}, {45, 5000}});
    B_SUPPORT_REPORT_DN("DO ");
    p = page("B_DN0082");
    ASSERT_EQ(p.size(), 10u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)], "-");
    EXPECT_EQ(test::number(p[7]), 5000);
}

// The gusset coefficient of section 2: by 6 (y + 1/y)^2 up to y = 1 (at y
// = 0.8: 6 (0.8 + 1.25)^2 = 25.215), the fixed 24 above; of section 3 by
// 6 (0.56 + 1/y^2 + 0.13 y^2) up to y = 1.64, 7.7 above. The slenderness
// equal to its limit passes with "<=" and "(18)".
TEST_F(RingReportDn, GussetCoefficientShowsItsFormulaWhereUsed) {
    struct Row {
        float k, y, K;
        std::string first;
    };
    const Row rows[] = {{2, 0.8f, 25.215f, "6*(y+1/y)**2"},
                        {2, 1.5f, 24, "24.00"},
                        {3, 1.64f, 7.70f, "6*(0.56+(1/y)**2+0.13*y**2)"},
                        {3, 2, 7.7f, "7.70"}};
    for (const Row& r : rows) {
        sent_pages().clear();
        store({{1, r.k}, {18, 4}, {53, r.y}, {54, r.K}, {59, 30}, {60, 30}});
        B_SUPPORT_REPORT_DN("DO ");
        const std::vector<std::string> p = page("B_DN0083");
        ASSERT_EQ(p.size(), 16u);
        EXPECT_EQ(p[6], r.first) << r.k << " " << r.y;
        EXPECT_EQ(p[12], "<=");
        EXPECT_EQ(p[13], "(18)");
    }
}

// On screen (a mode other than "DO") the reply leafs through the pages:
// "3" ends after page 1; "7" goes back cyclically, page 1 to page 5 to
// page 4; the leafing ends at its bound.
TEST_F(RingReportDn, ScreenRepliesLeafThroughThePages) {
    store({{1, 3}, {18, 4}});
    engine().page_control.reply.assign("3");
    B_SUPPORT_REPORT_DN("SC ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_DN0079"}));

    sent_pages().clear();
    engine().page_control.reply.assign("7");
    B_SUPPORT_REPORT_DN("SC ");
    const std::vector<std::string> k = sent_keys();
    ASSERT_EQ(k.size(), 1000u);
    EXPECT_EQ(std::vector<std::string>(k.begin(), k.begin() + 3),
              (std::vector<std::string>{"B_DN0079", "B_DN0083", "B_DN0082"}));
}

}  // namespace
}  // namespace hx
