// The skirt report: the pages by junction and base type, the verdicts of
// the checks, the dished-end texts of a type B junction, the base plate
// fields that a case leaves out, and a skirt that was not calculated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/engine_state.h"
#include "reports/supports/skirt_words.h"
#include "reports/supports/support_report_fixture.h"
#include "reports/supports/vertical_support_reports.h"

namespace hx {
namespace {

using test::sent_keys;
using test::sent_pages;

class SkirtReport : public test::SupportReportTest {
  protected:
    void SetUp() override {
        SupportReportTest::SetUp();
        // SA-516 70 for the part, the skirt and the third material.
        for (int n : {skirt::kPartMat, skirt::kSkirtMat, skirt::kThirdMat}) w(n) = 1109;
        engine().skirt_results.junction = 'A';
    }
    static float& w(int n) { return engine().skirt_results.word(n); }
    static void set_base_type(float b) { X(1571) = b; }
};

std::vector<std::string> keys(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// The pages by junction letter: A has its moduli and moment check and no
// combined stresses; B its dished-end pages, C its bending page, both then
// the combined stresses; the middle pages always; a plain base ring (base
// type 1) ends with its two plate pages.
TEST_F(SkirtReport, PagesFollowTheJunctionType) {
    const std::vector<std::string> middle =
        keys({"B_EN0149", "B_EN0150", "B_EN0151", "B_EN0154", "B_EN0155", "B_EN0156", "B_EN0160",
              "B_EN0152", "B_EN0153"});
    const std::vector<std::string> general =
        keys({"B_EN0134", "B_EN0135", "B_EN0136", "B_EN0137", "B_EN0138"});
    const std::vector<std::string> combined =
        keys({"B_EN0144", "B_EN0145", "B_EN0146", "B_EN0147", "B_EN0148"});
    struct Row {
        char junction;
        std::vector<std::string> own;
        bool with_combined;
    };
    const Row rows[] = {{'A', keys({"B_EN0139", "B_EN0143"}), false},
                        {'B', keys({"B_EN0140", "B_EN0141"}), true},
                        {'C', keys({"B_EN0142"}), true}};
    set_base_type(1);
    for (const Row& r : rows) {
        sent_pages().clear();
        engine().skirt_results.junction = r.junction;
        B_SKIRT_REPORT_EN("DO ");
        std::vector<std::string> want = general;
        want.insert(want.end(), r.own.begin(), r.own.end());
        if (r.with_combined) want.insert(want.end(), combined.begin(), combined.end());
        want.insert(want.end(), middle.begin(), middle.end());
        EXPECT_EQ(sent_keys(), want) << r.junction;
    }
}

// The last pages by the base type (input item 1571): 0 and 1 the plain
// ring, 2 the chairs on a top ring, 3 and 4 separate chairs; 2.5 none.
TEST_F(SkirtReport, LastPagesFollowTheBaseType) {
    struct Row {
        float base;
        std::vector<std::string> last;
    };
    const Row rows[] = {{0, keys({"B_EN0160", "B_EN0152", "B_EN0153"})},
                        {2, keys({"B_EN0160", "B_EN0157", "B_EN0158", "B_EN0159", "B_EN0161"})},
                        {2.5f, keys({"B_EN0160"})},
                        {3, keys({"B_EN0160", "B_EN0162", "B_EN0163", "B_EN0164", "B_EN0165"})},
                        {4, keys({"B_EN0160", "B_EN0166", "B_EN0167", "B_EN0168", "B_EN0169"})}};
    for (const Row& r : rows) {
        sent_pages().clear();
        set_base_type(r.base);
        B_SKIRT_REPORT_EN("DO ");
        const std::vector<std::string> all = sent_keys();
        ASSERT_GE(all.size(), r.last.size());
        EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(r.last.size()), all.end()),
                  r.last)
            << r.base;
    }
}

// |stress_p| equal to f passes (no mark); stress_q = -1.5 f prints 1.5 f =
// 30000 psi with the overstress mark and files message 910 under the
// support (component 47) with 30000 and 20000.
TEST_F(SkirtReport, AStressAboveItsAllowableIsMarked) {
    w(skirt::kF) = 20000;
    w(skirt::kStressP) = 20000;
    w(skirt::kStressQ) = -30000;
    B_SKIRT_REPORT_EN("DO ");
    const std::vector<std::string> v = page("B_EN0136");
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], "20000 psi");
    EXPECT_EQ(v[2], "");
    EXPECT_EQ(v[3], "30000 psi");
    EXPECT_EQ(v[4], "20000 psi");
    EXPECT_EQ(v[5], "****");
    const test::Message m = message(910);
    EXPECT_EQ(m.number, 910);
    EXPECT_FLOAT_EQ(m.value1, 30000);
    EXPECT_FLOAT_EQ(m.value2, 20000);
}

// Type B on an ellipsoidal end (2): figure "3", with eB/DB = 8/1000 =
// 0.008 exactly the "<=" range and the formula the check takes there for
// that end, 1.51861 e^(-4.2335 y) + 3.994, code "36"; on a torispherical end
// (3) with eB/DB = 0.01 the check's 9.3341 - 2.2877 y + 0.33714 y^2, code
// "33". Any other end has no texts: its fields are blank, and the combined
// page still carries the figure field (blank for a letter other than B, C).
TEST_F(SkirtReport, DishedEndTextsFollowEndTypeAndRatio) {
    engine().skirt_results.junction = 'B';
    struct Row {
        float end, eB;
        std::string digit, range, formula, code;
    };
    const Row rows[] = {
        {2, 8, "3", "eB/DB <= 0.008:", "1.51861*(2.71828**(-4.2335*y))+3.994", "36"},
        {3, 10, "2", "eB/DB > 0.008:", "9.3341-2.2877*y+0.33714*y**2", "33"},
        {5, 10, "", "eB/DB > 0.008:", "", ""},
    };
    w(skirt::kDb) = 1000;
    for (const Row& r : rows) {
        sent_pages().clear();
        w(skirt::kEndType) = r.end;
        w(skirt::kEb) = r.eB;
        B_SKIRT_REPORT_EN("DO ");
        const std::vector<std::string> v = page("B_EN0141");
        ASSERT_EQ(v.size(), 12u);
        EXPECT_EQ(v[3], r.digit) << r.end;
        EXPECT_EQ(v[5], r.range) << r.end;
        EXPECT_EQ(v[6], r.formula) << r.end;
        EXPECT_EQ(v[8], r.code) << r.end;
    }
    EXPECT_EQ(page("B_EN0144").size(), 6u);
}

// The base plate of a plain ring keeps four fields whichever thickness case
// arises: with uplift t1 and "-", without it "-" and t2, neither "-" "-".
// The stress page shows a case's stress with the allowable or two dashes.
TEST_F(SkirtReport, BasePlateCasesKeepTheirFields) {
    set_base_type(1);
    w(skirt::kPlateThk) = 1.25f;
    w(skirt::kPlateAllow) = 20000;
    struct Row {
        float t1, t2, s1, s2;
        std::vector<std::string> thickness, stress;
    };
    const Row rows[] = {
        {1.1f,
         0,
         15000,
         0,
         {"1.1 in", "-", "1.25 in"},
         {"15000 psi", "20000 psi", "", "-", "-", ""}},
        {0,
         0.9f,
         0,
         25000,
         {"-", "0.9 in", "1.25 in"},
         {"-", "-", "", "25000 psi", "20000 psi", "****"}},
        {0, 0, 0, 0, {"-", "-", "1.25 in"}, {"-", "-", "", "-", "-", ""}},
    };
    for (const Row& r : rows) {
        sent_pages().clear();
        w(skirt::kPlateThk1) = r.t1;
        w(skirt::kPlateThk2) = r.t2;
        w(skirt::kPlateStress) = r.s1;
        w(skirt::kPlateStress2) = r.s2;
        B_SKIRT_REPORT_EN("DO ");
        std::vector<std::string> t = page("B_EN0152");
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.end()), r.thickness);
        std::vector<std::string> s = page("B_EN0153");
        ASSERT_EQ(s.size(), 7u);
        EXPECT_EQ(std::vector<std::string>(s.begin() + 1, s.end()), r.stress);
    }
}

// Concrete class 2.7 is class 2, "C25"; a class outside 1 to 4 prints "-".
// An opening factor of exactly 1 passes; 1.0001 prints the warning line.
TEST_F(SkirtReport, ConcreteClassAndOpeningFactor) {
    w(skirt::kConcClass) = 2.7f;
    w(skirt::kOpenFactor) = 1;
    B_SKIRT_REPORT_EN("DO ");
    EXPECT_EQ(page("B_EN0156")[6], "C25");
    EXPECT_EQ(page("B_EN0151")[3], "");

    sent_pages().clear();
    w(skirt::kConcClass) = 7;
    w(skirt::kOpenFactor) = 1.0001f;
    B_SKIRT_REPORT_EN("DO ");
    EXPECT_EQ(page("B_EN0156")[6], "-");
    EXPECT_EQ(page("B_EN0151")[3], "*** Warning *** The opening factor term has been exceeded");
}

// A skirt calculation that never ran (no junction letter) gives the page of
// a part that was not calculated, not pages of zeros.
TEST_F(SkirtReport, NotCalculatedSkirtPrintsNoZeros) {
    engine().skirt_results.junction = ' ';
    B_SKIRT_REPORT_EN("DO ");
    EXPECT_EQ(sent_keys(), keys({"B_MB0200"}));
}

}  // namespace
}  // namespace hx
