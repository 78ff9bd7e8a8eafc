// The bolted flat cover pages of a flange: the plain or clad thickness page
// by the cladding of the partner cover, the loads page in the form that
// follows it, and the remark when the required thickness exceeds the given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "parts/flanges/flange_record.h"
#include "reports/flanges/flange_report.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::PageCapture;
using test::sent_keys;
using test::sent_pages;
using test::set_bvos_entry;

class FlangeCoverPagesTest : public PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        set_bvos_entry(1, 32, "* Required thickness exceeds the given thickness");
        set_bvos_entry(5, 13, "yes");
        set_bvos_entry(5, 14, "no");
    }
    static flange_report::Frame frame(int64_t component) {
        flange_report::Frame f;
        f.mode = "XX ";
        f.component = component;
        return f;
    }
};

// Front head flange 19 closed by the front cover 5 (given thickness 1.5 in,
// outside diameter 30 in) with a required thickness of 1.75 in > 1.5 in: the plain page with the
// remark; the reaction diameter of the cover call (word 147 = 20 in) in place of G (word 18 = 21
// in); its loads page in the first form.
TEST_F(FlangeCoverPagesTest, PlainCoverWithTooThinAGivenThickness) {
    ZOD(5) = 30.0f;  // the cover's outside diameter, not compared
    ZTKS(5) = 1.5f;
    XFL(18) = 21;
    XFL(147) = 20;
    XFL(323) = 1.75f;
    bool clad = flange_report::cover_page(frame(19));
    EXPECT_FALSE(clad);
    flange_report::cover_loads_page(frame(19), clad);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0064", "B_AC0065"}));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 16u);
    EXPECT_NEAR(number(v[10]), 20.0, 1e-3);
    EXPECT_NEAR(number(v[12]), 1.75, 1e-3);
    EXPECT_NEAR(number(v[13]), 1.5, 1e-3);
    EXPECT_EQ(v[14], "* Required thickness exceeds the given thickness");
}

// A flange without a partner cover (the channel flange 17): "-" for the
// given thickness and no remark.
TEST_F(FlangeCoverPagesTest, NoPartnerCover) {
    XFL(323) = 1.75f;
    flange_report::cover_page(frame(17));
    const auto& v = sent_pages()[0].values;
    EXPECT_EQ(v[13], "-");
    EXPECT_EQ(v[14], "");
}

// A clad rear cover 6 (cladding 0.125 in, Sc = 15000 psi) on flange 20:
// the clad page, then the loads page in its second form.
TEST_F(FlangeCoverPagesTest, CladCoverTakesTheSecondForms) {
    A(27, 6) = 0.125f;
    A(26, 6) = 15000;
    XFL(331) = 0.03125f;
    bool clad = flange_report::cover_page(frame(20));
    EXPECT_TRUE(clad);
    flange_report::cover_loads_page(frame(20), clad);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0111", "B_AC0112"}));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 19u);
    EXPECT_NEAR(number(v[9]), 15000.0, 0.5);
    EXPECT_NEAR(number(v[11]), 0.125, 1e-3);
    EXPECT_NEAR(number(v[14]), 0.03125, 1e-3);
    EXPECT_EQ(v[17], "no");
}

}  // namespace
}  // namespace hx
