// The flange pages read from the report layout: the moment page in thousands
// in SI and metric jobs, the bolt torque, the overstress remark, and the
// reply to a flange without a report layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/access.h"
#include "output/report_file.h"
#include "parts/flanges/flange_end_checks.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/message_memory.h"
#include "reports/flanges/flange_report.h"
#include "reports/flanges/flange_report_words.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::PageCapture;
using test::sent_keys;
using test::sent_page;
using test::sent_pages;
using test::set_bvos_entry;

// The page marks of the report go to the report file of the folder the
// test runs in: a folder of the test's own, removed afterwards.
class InOwnFolder : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        home_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("hx_flange_pages_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        close_report_file();
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(folder_);
        PageCapture::TearDown();
    }

  private:
    std::filesystem::path home_, folder_;
};

class FlangePagesTest : public InOwnFolder {
  protected:
    flange_report::Frame frame(float divisor) {
        flange_report::Frame f;
        f.mode = "DO ";
        f.name = "Front Head Flange";
        f.component = 17;
        f.divisor = divisor;
        return f;
    }
};

// Operating moments MD = 250000, MG = 50000, MT = 100000 in-lb, Mo = 400000
// (2-6: Mo = MD + MG + MT); the design moment M = 400000 and the bolt
// spacing factor Cf = 1.1 give M Cf = 440000 in-lb. In US units the page
// prints them as they are, with no "(*10E-3)" note.
TEST_F(FlangePagesTest, MomentPageInUsUnits) {
    XFL(91) = 250000.0f;
    XFL(92) = 50000.0f;
    XFL(93) = 100000.0f;
    XFL(94) = 400000.0f;
    XFL(97) = 400000.0f;
    XFL(99) = 1.1f;
    flange_report::moment_page(frame(1.0f));
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0023"});
    const auto& v = sent_pages()[0].values;
    EXPECT_EQ(v[1], "");
    EXPECT_DOUBLE_EQ(number(v[2]), 250000.0);
    EXPECT_DOUBLE_EQ(number(v[6]), 400000.0);
    EXPECT_NEAR(number(v[12]), 440000.0, 0.5);
    EXPECT_NEAR(number(v[14]), 1.1, 1e-6);
}

// SI job (unit system 2): moments held in N*mm are divided by 1000 and
// printed in N*m, the unit their fields name (250 000 N*mm = 250 N*m); no
// scale note stands beside the title.
TEST_F(FlangePagesTest, MomentPageInThousandsInSi) {
    RC(11) = 2;
    XFL(91) = 250000.0f;
    flange_report::moment_page(frame(1000.0f));
    const auto& v = sent_pages()[0].values;
    EXPECT_EQ(v[1], "");
    EXPECT_NEAR(number(v[2]), 250.0, 1e-3);
}

// Bolt torque T = 0.2 W d / n = 0.2 x 100000 lb x 0.75 in / 20 = 750
// in-lb per bolt; without bolts the field is a dash, never a division by 0.
TEST_F(FlangePagesTest, BoltTorqueAndNoBolts) {
    XFL(85) = 100000.0f;
    XFL(45) = 0.75f;
    XFL(46) = 20.0f;
    flange_report::bolt_load_page(frame(1.0f));
    XFL(46) = 0.0f;
    flange_report::bolt_load_page(frame(1.0f));
    ASSERT_EQ(sent_pages().size(), 2u);
    EXPECT_NEAR(number(sent_pages()[0].values.back()), 750.0, 1e-3);
    EXPECT_EQ(sent_pages()[1].values.back(), "-");
}

// The overstress remark: a stress equal to its allowable passes, one above
// it does not (SH against 1.5 Sfo = 30000 psi; the average (SH + ST)/2
// against Sfo = 20000 psi).
TEST_F(FlangePagesTest, OverstressOnlyAboveTheAllowable) {
    XFL(119) = 30000.0f;
    XFL(120) = 30000.0f;
    XFL(125) = 20000.0f;
    XFL(126) = 20000.0f;
    EXPECT_FALSE(flange_report::overstressed());
    XFL(119) = 30001.0f;
    EXPECT_TRUE(flange_report::overstressed());
    XFL(119) = 30000.0f;
    XFL(125) = 20000.5f;
    EXPECT_TRUE(flange_report::overstressed());
}

// The loose-type check on the thickness summary (code 25) at the thickness
// built, ST (word 145) against Sfo (word 146), and for a flange checked both
// as integral and as loose (kind 6) the thickness that governs, the greater
// (word 397: 1 the loose-type one). The front flange of bem-fixed-us:
// ST = Y' M/(t^2 B') = 12.3845 x 228106/(2.4375^2 x 24.875) = 19114 psi
// <= 20000 passes. The shell cover flange of aes-floating-si as it was once
// built, t = 56 mm below its tr = 56.43 mm: ST = 13.236 x 23.193e6/(56^2 x
// 699) = 140.04 > 137.9 N/mm2 FAILS, with Warning 620 (ST, Sfo), whichever
// thickness governs.
TEST_F(FlangePagesTest, LooseCheckVerdictOnTheThicknessSummary) {
    struct Case {
        int kind;
        float loose_governs, st, sfo;
        const char* verdict;
        bool warning;
    };
    const Case cases[] = {
        {6, 0, 19114, 20000, "integral-type thickness governs", false},
        {6, 1, 19114, 20000, "loose-type thickness governs", false},
        {2, 1, 19114, 20000, "loose-type check ok", false},
        {6, 0, 140.04f, 137.9f, "loose-type check FAILS", true},
        {6, 1, 140.04f, 137.9f, "loose-type check FAILS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        reset_run_state(engine());
        sent_pages().clear();
        set_bvos_entry(1, 67, "integral-type thickness governs");
        set_bvos_entry(1, 159, "loose-type thickness governs");
        set_bvos_entry(1, 160, "loose-type check ok");
        set_bvos_entry(1, 161, "loose-type check FAILS");
        XFL(145) = c.st;
        XFL(146) = c.sfo;
        XFL(396) = 1;
        XFL(397) = c.loose_governs;
        flange_report::Frame f = frame(1.0f);
        f.kind = c.kind;
        flange_report::thickness_summary_page(f);
        EXPECT_EQ(sent_page("B_AC0025").values.back(), c.verdict);
        EXPECT_EQ(test::emitted(620), c.warning);
    }
}

// The design page names the check that limits the MAWP at t, as the rating
// run at the design temperature left it for the flange (the loose-type
// tangential stress, check 8, prints entry 149 + 8); a flange without a
// MAWP names none.
TEST_F(FlangePagesTest, DesignPageNamesTheCheckThatLimitsTheMawp) {
    set_bvos_entry(1, 157, "limited by the loose-type ST");
    engine().flange_tables.rating_check(17) = static_cast<float>(RatingCheck::loose_tangential);
    engine().mawp.value(3, 17) = 295.77f;
    flange_report::design_data_page(frame(1.0f));
    EXPECT_EQ(sent_page("B_AC0019").values.back(), "limited by the loose-type ST");
    sent_pages().clear();
    engine().mawp.value(3, 17) = 0;
    flange_report::design_data_page(frame(1.0f));
    EXPECT_EQ(sent_page("B_AC0019").values.back(), "");
}

// The caption of the required bolt area names the larger of Wm1/Sb and
// Wm2/Sa (2-5(d)). The front flange of bem-fixed-us: Wm2/Sa = 249584/25000
// = 9.98 in2 = Am against Wm1/Sb = 100578/25000 = 4.02 in2: "WM2/SA". With a
// seating load of 50000 lbf, Wm2/Sa = 2.0 < Am = Wm1/Sb = 4.02: "WM1/SB",
// or the Division 2 form with external loads.
TEST_F(FlangePagesTest, BoltAreaCaptionNamesTheAreaThatGoverns) {
    XFL(49) = 25000;
    XFL(66) = 249584;
    XFL(67) = 249584.0f / 25000.0f;
    EXPECT_EQ(flange_report::bolt_area_formula(false, false), "WM2/SA");
    XFL(66) = 50000;
    XFL(67) = 100578.0f / 25000.0f;
    EXPECT_EQ(flange_report::bolt_area_formula(false, false), "WM1/SB");
    EXPECT_EQ(flange_report::bolt_area_formula(false, true), "(Wm1+FA+4*ME/G)/SB");
    EXPECT_EQ(flange_report::bolt_area_formula(true, false), "EQUATION00097");
}

// A nozzle flange has no row in the body flanges' bolt-spacing table: its
// spacing values print as dashes, never as a spacing of 0.
TEST_F(FlangePagesTest, NozzleFlangeHasNoSpacingRow) {
    flange_report::Frame f = frame(1.0f);
    f.component = 81;
    flange_report::gasket_bolting_page(f);
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 32u);
    for (std::size_t i : {24u, 25u, 26u, 28u, 29u}) EXPECT_EQ(v[i], "-") << i;
}

// The contact width w of the facing prints beside its caption only when the
// facing has one, and it is w that prints: a flange bolted to a flat cover
// keeps the cover's joint efficiency E = 1 in the report layout, which is
// no width. Facing without a contact width (w = 0): both fields blank, E
// or not; raised face with w = 0.25 in (Table 2-5.2 sketch 1a): the
// caption and 0.25 in.
TEST_F(FlangePagesTest, ContactWidthIsTheFacingsOwn) {
    flange_report::Frame f = frame(1.0f);
    f.f_contact_width = "Contact width, w ..";
    XFL(frw::COVER_E) = 1.0f;
    XFL(frw::CONTACT_WIDTH) = 0.0f;
    flange_report::gasket_bolting_page(f);
    XFL(frw::CONTACT_WIDTH) = 0.25f;
    flange_report::gasket_bolting_page(f);
    ASSERT_EQ(sent_pages().size(), 2u);
    const auto& none = sent_pages()[0].values;
    const auto& given = sent_pages()[1].values;
    ASSERT_EQ(none.size(), 32u);
    ASSERT_EQ(given.size(), 32u);
    EXPECT_EQ(none[10].find("Contact"), std::string::npos);
    EXPECT_EQ(none[11].find('1'), std::string::npos);
    EXPECT_EQ(given[10], "Contact width, w ..");
    EXPECT_DOUBLE_EQ(number(given[11]), 0.25);
}

// Gasket material 1390 (spiral-wound with outer and inner rings) takes the
// extended gasket page with its six ring values: outer ring OD 26.25 in and
// width 0.5 in give the outer-ring bore 26.25 - 2 x 0.5 = 25.25 in; an
// inner ring not given (0) prints dashes.
TEST_F(FlangePagesTest, RingGasketTakesTheExtendedPage) {
    XFL(32) = 1390.0f;
    XFL(376) = 26.25f;
    XFL(375) = 0.5f;
    flange_report::gasket_bolting_page(frame(1.0f));
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0115"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 38u);
    EXPECT_DOUBLE_EQ(number(v[3]), 26.25);
    EXPECT_EQ(v[4], "-");
    EXPECT_DOUBLE_EQ(number(v[7]), 25.25);
    EXPECT_EQ(v[8], "-");
}

// A flange kind outside 1 to 6 has no page list: one "not calculated" page,
// no page of zeros.
TEST_F(FlangePagesTest, KindOutsideTheListSaysSoOnce) {
    XFL(500) = 9.0f;
    B_FLANGE_REPORT("DO ", FixedText<24>("Front Head Flange"), 41, 17);
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
}

// A designed flange whose record was never stored gets the page "not
// calculated", not pages of zeros read as results.
class FlangeSectionTest : public InOwnFolder {};

TEST_F(FlangeSectionTest, FlangeNeverStoredIsNotCalculated) {
    ZMAT(17) = 1105;
    ZTYP(17) = 41;
    B_FLANGES_SECTION("DO ");
    EXPECT_EQ(test::sent_keys(), std::vector<std::string>{"B_MB0200"});
}

}  // namespace
}  // namespace hx
