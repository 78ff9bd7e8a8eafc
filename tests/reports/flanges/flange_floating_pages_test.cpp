// The pages of a floating-head cover flange and its backing ring read from
// the report layout: the pages of the kind-5 list in order, the backing
// ring's second-element pages, the moments in thousands, the remarks of the
// required ring thickness and of the rigidity index.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_file.h"
#include "parts/flanges/flange_record.h"
#include "reports/flanges/flange_report.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::PageCapture;
using test::sent_keys;
using test::sent_pages;

// The sizing page's heading goes to the report file of the folder the test
// runs in: a folder of the test's own, removed afterwards.
class FloatingPagesTest : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        home_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("hx_floating_pages_" +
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
    flange_report::Frame frame(float divisor) {
        flange_report::Frame f;
        f.mode = "XX ";
        f.name = "Floating Head Flange";
        f.component = 18;
        f.kind = 5;
        f.divisor = divisor;
        f.f_hd_int = "R+0.5*g1";
        f.f_hd_loose = "(C-B)/2.0";
        f.f_ht_int = "(R+g1+hg)/2";
        f.f_ht_loose = "(hd+hg)/2";
        f.f_hg = "(C-G)/2";
        return f;
    }
    float& fh(int n) { return engine().float_head.word(n); }

  private:
    std::filesystem::path home_, folder_;
};

// The whole kind-5 list with a backing ring (report word 286 above 0) in
// report mode: design data, gasket, bolt loads, then the dished-cover ring
// pages, the backing ring's design data, loads, arms (second occurrence of
// code 27), moments, thickness with its rigidity, and the TEMA sizing page.
TEST_F(FloatingPagesTest, KindFiveListWithTheBackingRing) {
    test::set_bvos_entry(3, 36, "Backing ring");
    XFL(500) = 5.0f;
    XFL(286) = 40.0f;
    ZMAT(25) = 1109.0f;
    fh(12) = 35.0f;
    // Outside report mode the reply '8' walks to the next page (a captured
    // page leaves the reply as it was).
    engine().page_control.reply = "8";
    B_FLANGE_REPORT("XX ", FixedText<24>("Floating Head Flange"), 31, 18);
    const std::vector<std::string> expected{
        "B_AC0019", "B_AC0020", "B_AC0021", "B_AC0026", "B_AC0027", "B_AC0028", "B_AC0029",
        "B_AC0063", "B_AC0030", "B_AC0027", "B_AC0028", "B_AC0031", "B_AC0135", "B_AC0086"};
    EXPECT_EQ(sent_keys(), expected);
}

// The floating-head flange has no row in the body flanges' bolt-spacing
// table: its gasket page takes the spacing of its own layout, pi C / n =
// 3.1416 x 618 / 28 = 69.34 mm, and a dash for the spacing limit it has
// none of (never a spacing of 0).
TEST_F(FloatingPagesTest, FloatingHeadBoltSpacingFromItsLayout) {
    X(202) = 5;
    RC(10) = 18;
    XFL(500) = 5.0f;
    engine().float_head.report(2) = 3.1416f * 618.0f / 28.0f;
    engine().page_control.reply = "8";
    B_FLANGE_REPORT("XX ", FixedText<24>("Floating Head Flange"), 31, 18);
    const auto& v = test::sent_page("B_AC0020").values;
    ASSERT_EQ(v.size(), 32u);
    EXPECT_NEAR(number(v[24]), 69.34, 0.005);
    EXPECT_EQ(v[26], "-");
}

// Code 27 at its first place prints the flange's arms hD = (C-B)/2 = 24,
// hG = (C-G)/2 = 18.7625, hT = (hD+hG)/2 = 21.38125 (loose arms of a
// kind-5 ring flange), hr and the dish offset; at its second place (index
// 10) the backing ring's title, its hD = 24 and its hG = (C-Gr)/2 = 19
// twice, with blanks for hr and the offset.
TEST_F(FloatingPagesTest, ArmsOfTheFlangeAndOfTheRing) {
    test::set_bvos_entry(3, 36, "Backing ring");
    XFL(181) = 24.0f;
    XFL(182) = 18.7625f;
    XFL(183) = 21.38125f;
    XFL(184) = 2.5f;
    XFL(187) = 20.0f;
    XFL(186) = 24.0f;
    XFL(305) = 19.0f;
    flange_report::floating_page(frame(1000.0f), 27, 5, 13);
    flange_report::floating_page(frame(1000.0f), 27, 10, 13);
    ASSERT_EQ(sent_pages().size(), 2u);
    const auto& a = sent_pages()[0].values;
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0], "Floating Head Flange");
    EXPECT_EQ(a[1], "(C-B)/2.0");
    EXPECT_DOUBLE_EQ(number(a[2]), 24.0);
    EXPECT_NEAR(number(a[3]), 18.76, 0.005);
    EXPECT_EQ(a[4], "(hd+hg)/2");
    EXPECT_NEAR(number(a[5]), 21.38, 0.005);
    EXPECT_NEAR(number(a[6]), 2.5, 1e-6);
    EXPECT_NEAR(number(a[8]), 20.0, 1e-6);
    const auto& r = sent_pages()[1].values;
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0], "Backing ring");
    EXPECT_EQ(r[4], "(C-G)/2");
    EXPECT_DOUBLE_EQ(number(r[2]), 24.0);
    EXPECT_DOUBLE_EQ(number(r[3]), 19.0);
    EXPECT_DOUBLE_EQ(number(r[5]), 19.0);
    EXPECT_EQ(r[6], "");
    EXPECT_EQ(r[8], "");
}

// Moments in thousands in an SI job: MD = 408 282 N x 24 mm = 9 798 768
// N-mm prints 9799 (thousands, to the whole unit); the ring's page (code
// 33) reads words 287 to 297; both end with the page's place and the
// list's length.
TEST_F(FloatingPagesTest, MomentsInThousandsAndTheRingMoments) {
    XFL(191) = 9798768.0f;
    XFL(287) = 408282.0f * 24.0f;
    XFL(297) = 1234000.0f;
    flange_report::floating_page(frame(1000.0f), 28, 6, 13);
    flange_report::floating_page(frame(1000.0f), 33, 11, 13);
    const auto& m = sent_pages()[0].values;
    ASSERT_EQ(m.size(), 14u);
    EXPECT_DOUBLE_EQ(number(m[1]), 9799.0);
    EXPECT_EQ(m[12], "6");
    EXPECT_EQ(m[13], "13");
    const auto& r = sent_pages()[1].values;
    EXPECT_DOUBLE_EQ(number(r[1]), 9799.0);
    EXPECT_DOUBLE_EQ(number(r[11]), 1234.0);
    EXPECT_EQ(r[12], "11");
}

// The backing-ring loads at index 9 form Wm1 = Hp + H = 83 307.7 + 422 734
// = 506 041.7 N.
TEST_F(FloatingPagesTest, RingLoadsFormWm1) {
    XFL(241) = 83307.7f;
    XFL(242) = 422734.0f;
    flange_report::floating_page(frame(1000.0f), 30, 9, 13);
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 14u);
    EXPECT_NEAR(number(v[4]), 506041.7, 0.5);
}

// The ring-thickness remark by input item 159 with T = ZTKS(25) = 45 mm:
// bending thickness 38 + corrosion 6 = 44, ring thickness 40 + 6 = 46.
// Item 159 = 4 (the larger, 46 > 45): remark; 3 (the smaller, 44 <= 45):
// none; 5 (no rule, R = 0): none. The rigidity index exactly 1.0001 prints
// no remark; 1.0002 does.
TEST_F(FloatingPagesTest, RequiredRingThicknessAndRigidityRemarks) {
    test::set_bvos_entry(1, 32, "* Required thickness exceeds the given thickness");
    test::set_bvos_entry(1, 113, "* Rigidity index exceeds 1.0");
    ZTKS(25) = 45.0f;
    fh(12) = 38.0f;
    fh(40) = 6.0f;
    XFL(286) = 40.0f;
    fh(72) = 1.0001f;
    for (float item : {4.0f, 3.0f, 5.0f}) {
        X(159) = item;
        flange_report::floating_page(frame(1000.0f), 31, 12, 13);
    }
    fh(72) = 1.0002f;
    flange_report::floating_page(frame(1000.0f), 31, 12, 13);
    ASSERT_EQ(sent_keys(),
              (std::vector<std::string>{"B_AC0031", "B_AC0135", "B_AC0031", "B_AC0135", "B_AC0031",
                                        "B_AC0135", "B_AC0031", "B_AC0135"}));
    EXPECT_EQ(sent_pages()[0].values[17], "* Required thickness exceeds the given thickness");
    EXPECT_EQ(sent_pages()[2].values[17], "");
    EXPECT_EQ(sent_pages()[4].values[17], "");
    EXPECT_NEAR(number(sent_pages()[0].values[15]), 45.0, 1e-6);
    EXPECT_EQ(sent_pages()[1].values[12], "");
    EXPECT_EQ(sent_pages()[7].values[12], "* Rigidity index exceeds 1.0");
}

// The tubesheet extension of the rear bonnet (code 32 under flange 18, row
// 2 of the extension rings) with the moments printed in thousands: the
// rigidity the design kept, J = 0.9595 <= 1 at t = 71.4, M = 19 717 000
// printed as 19 717; M/B' = 31 200 is a force, printed undivided. The
// rating as built takes the smaller pressure of the two checks in each
// column: 390.2 (rigidity, below the stress's 639) at the design
// temperature, 395 (ring stress, below the rigidity's 401.8) new and cold,
// and names both. A ring whose J is above 1 prints FAILS; one whose rigidity the
// option does not ask for prints "not required" and is rated by its
// stress alone.
TEST_F(FloatingPagesTest, ExtensionPagePrintsRigidityVerdictAndRatingByCheck) {
    RC(10) = 18;
    ZMAT(25) = 1105.0f;
    XFL(280) = 21.43f;
    XFL(284) = 31200.0f;
    TS_EXTENSION_RING& ring = engine().flange_tables.ts_extension_rings[1];
    ring = {1.1709f, 0.2f, 195467.0f,        0.9595f,         19717000.0f,
            71.4f,   true, {639.0f, 395.0f}, {390.2f, 401.8f}};
    flange_report::Frame f = frame(1000.0f);
    f.kind = 1;
    flange_report::floating_page(f, 32, 1, 1);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0032"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 21u);
    EXPECT_NEAR(number(v[3]), 19717.0, 0.5);
    EXPECT_NEAR(number(v[4]), 31200.0, 0.5);
    EXPECT_NEAR(number(v[9]), 0.2, 1e-6);
    EXPECT_NEAR(number(v[10]), 195467.0, 0.5);
    EXPECT_NEAR(number(v[11]), 0.9595, 1e-4);
    EXPECT_NEAR(number(v[12]), 71.4, 1e-4);
    EXPECT_EQ(v[13], "OK");
    EXPECT_NEAR(number(v[14]), 639.0, 1e-4);
    EXPECT_NEAR(number(v[15]), 395.0, 1e-4);
    EXPECT_NEAR(number(v[16]), 390.2, 1e-4);
    EXPECT_NEAR(number(v[17]), 401.8, 1e-4);
    EXPECT_NEAR(number(v[18]), 390.2, 1e-4);
    EXPECT_NEAR(number(v[19]), 395.0, 1e-4);
    EXPECT_EQ(v[20], "rigidity J <= 1; cold: ring stress");

    ring.j = 1.02f;
    ring.rigidity_required = true;
    flange_report::floating_page(f, 32, 1, 1);
    EXPECT_EQ(sent_pages()[1].values[13], "FAILS");

    ring.rigidity_required = false;
    ring.mawp_rigidity = {0.0f, 0.0f};
    flange_report::floating_page(f, 32, 1, 1);
    const auto& w = sent_pages()[2].values;
    EXPECT_EQ(w[13], "not required");
    EXPECT_EQ(w[16], "-");
    EXPECT_NEAR(number(w[18]), 639.0, 1e-4);
    EXPECT_EQ(w[20], "ring stress");
}

// T on the design-data page (code 34): for a stationary tubesheet extended
// as a flange (kind 1 under flange 17, row 1) the front tubesheet,
// ZTKS(11) = 1.5625 in, not the ring's component 25 (2.8125 in); for the
// floating head's flange (kind 5) the floating tubesheet ZTKS(25).
TEST_F(FloatingPagesTest, RingDataPageTakesTheTubesheetOfTheExtension) {
    ZMAT(24) = 1105.0f;
    ZMAT(25) = 1105.0f;
    ZTKS(11) = 1.5625f;
    ZTKS(25) = 2.8125f;
    RC(10) = 17;
    flange_report::Frame f = frame(1.0f);
    f.kind = 1;
    flange_report::floating_page(f, 34, 1, 1);
    f.kind = 5;
    flange_report::floating_page(f, 34, 1, 1);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0063", "B_AC0063"}));
    EXPECT_NEAR(number(sent_pages()[0].values[16]), 1.5625, 1e-6);
    EXPECT_NEAR(number(sent_pages()[1].values[16]), 2.8125, 1e-6);
}

// The TEMA sizing page only with a bending thickness and the kind 4/5
// list with its ring; a dash for a ring angle not given.
TEST_F(FloatingPagesTest, SizingPageOnlyWithABendingThickness) {
    XFL(286) = 40.0f;
    flange_report::floating_page(frame(1000.0f), 39, 13, 13);
    EXPECT_TRUE(sent_pages().empty());
    fh(12) = 35.0f;
    fh(11) = 1.0f;
    flange_report::floating_page(frame(1000.0f), 39, 13, 13);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0086"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 25u);
    EXPECT_EQ(v[0], "B");
    EXPECT_EQ(v[13], "-");
}

}  // namespace
}  // namespace hx
