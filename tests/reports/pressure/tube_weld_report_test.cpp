// The tube-to-tubesheet weld page (UW-20): the weld-size formula of each
// weld kind, the strength texts of full- and partial-strength welds, and
// the pages a weld record gets.
#include "reports/pressure/tube_weld_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::sent_keys;
using test::sent_pages;

// UW-20.6: the minimum weld size of kinds (a) fillet, (b) groove, (c)
// fillet and groove in equal parts, (d) groove with the fillet for the
// rest; an unknown kind has no formula.
TEST(TubeWeldTexts, FormulaOfEachWeldKind) {
    EXPECT_EQ(tube_weld_texts(1, 1, 1, false).formula,
              "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd) - 0.75*do");
    EXPECT_EQ(tube_weld_texts(2, 1, 1, false).formula,
              "SQRT((0.75*do)**2 + 1.76*t*(do-t)*fw*fd) - 0.75*do");
    EXPECT_EQ(tube_weld_texts(3, 1, 1, false).formula,
              "2*(SQRT((0.75*do)**2 + 1.07*t*(do-t)*fw*fd) - 0.75*do)");
    EXPECT_EQ(tube_weld_texts(4, 1, 1, false).formula,
              "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd*ff) - 0.75*do");
    EXPECT_TRUE(tube_weld_texts(5, 1, 1, false).formula.empty());
    EXPECT_EQ(tube_weld_texts(3, 1, 1, true).formula, "EQUATION00131");
}

// Full strength (n = 1): the joint strength Ft and the largest load Ft or
// 2 Ft; partial strength (n = 2): the weld strengths Ff + Fg up to Ft, and
// twice that with m = 2. Rich text gives the tags 133 to 138.
TEST(TubeWeldTexts, StrengthTextsByCaseAndLoadFactor) {
    struct Row {
        int64_t n, m;
        std::string_view strength, max_load, tag1, tag2;
    };
    const Row rows[] = {
        {1, 1, "Ft", "Ft", "EQUATION00133", "EQUATION00134"},
        {1, 2, "Ft", "2*Ft", "EQUATION00133", "EQUATION00135"},
        {2, 1, "MIN[(Ff + Fg), Ft]", "MIN[(Ff+Fg),Ft]", "EQUATION00136", "EQUATION00137"},
        {2, 2, "MIN[(Ff + Fg), Ft]", "MIN[2*(Ff+Fg),2*Ft]", "EQUATION00136", "EQUATION00138"},
    };
    for (const Row& r : rows) {
        const TubeWeldTexts plain = tube_weld_texts(1, r.n, r.m, false);
        EXPECT_EQ(plain.strength, r.strength) << r.n << r.m;
        EXPECT_EQ(plain.max_load, r.max_load) << r.n << r.m;
        const TubeWeldTexts rich = tube_weld_texts(1, r.n, r.m, true);
        EXPECT_EQ(rich.strength, r.tag1);
        EXPECT_EQ(rich.max_load, r.tag2);
    }
    // A case other than 1 or 2 has no strength texts of its own.
    EXPECT_TRUE(tube_weld_texts(1, 3, 1, false).strength.empty());
}

class TubeWeldPages : public test::PageCapture {};

// A strength weld (joint type 5) sends the two strength pages; the third
// formula (54 characters) keeps all its characters; a seal weld of joint
// type 4 (word 65 = 1, no strength case) sends the seal-weld page only.
TEST_F(TubeWeldPages, StrengthAndSealWeldPages) {
    ZDIMD(38) = 5;
    word(2, 21) = 3;
    word(2, 44) = 2;
    word(2, 61) = 2;
    B_TUBEWELD_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0064", "B_MB0065"}));
    ASSERT_EQ(sent_pages()[0].values.size(),
              static_cast<std::size_t>(kTubeWeldTable.form_fields()));
    ASSERT_EQ(sent_pages()[1].values.size(),
              static_cast<std::size_t>(kTubeWeldLoadsTable.form_fields()));
    EXPECT_EQ(sent_pages()[0].values[0], "c");
    EXPECT_EQ(sent_pages()[1].values[5], "2*(SQRT((0.75*do)**2 + 1.07*t*(do-t)*fw*fd) - 0.75*do)");
    EXPECT_EQ(sent_pages()[1].values[9], "MIN[(Ff + Fg), Ft]");
    EXPECT_EQ(sent_pages()[1].values[11], "MIN[2*(Ff+Fg),2*Ft]");

    sent_pages().clear();
    ZDIMD(38) = 4;
    word(2, 44) = 0;
    word(2, 65) = 1;
    B_TUBEWELD_REPORT("DO ");
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_MB0089"}));
    EXPECT_EQ(sent_pages()[0].values.size(),
              static_cast<std::size_t>(kSealWeldTable.form_fields()));
}

// Joint type 5 with no strength case stored (0): the full-strength texts
// that belong to the values of case 1 printed beside them, never texts of
// an earlier call.
TEST_F(TubeWeldPages, StrengthCaseZeroPrintsTheFullStrengthTexts) {
    ZDIMD(38) = 5;
    word(2, 44) = 2;
    word(2, 61) = 1;
    B_TUBEWELD_REPORT("DO ");
    sent_pages().clear();
    word(2, 44) = 0;
    B_TUBEWELD_REPORT("DO ");
    ASSERT_EQ(sent_keys().size(), 2u);
    EXPECT_EQ(sent_pages()[1].values[9], "Ft");
    EXPECT_EQ(sent_pages()[1].values[11], "Ft");
}

}  // namespace
}  // namespace hx
