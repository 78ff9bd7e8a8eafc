// Whole-job variants of aes-floating-si for the neck check of a weld-neck
// body flange (UG-27(c)(1) on the hub neck), checked against hand figures
// from the job's inputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// aes-floating-si with front end B (item 201 = 2) and no front head
// cylinder (item 204 = 1): the channel flange 17 is welded straight to the
// bonnet head 5. The tube-side flanges are weld-neck flanges (item 592 = 4,
// type 41), so flange 17's neck is checked as a cylinder.
std::vector<std::pair<int, std::string>> bonnet_weld_neck(const std::string& head_efficiency) {
    std::vector<std::pair<int, std::string>> items{{201, "2"}, {204, "1"}, {592, "4"}};
    if (!head_efficiency.empty()) items.emplace_back(277, head_efficiency);
    return items;
}

// The neck's seam is the head's: the head's given joint efficiency (item 277,
// item 27 of the front head) is the neck's E; without one, the tube side's
// radiography (item 16 = 2, spot) gives 0.85. By hand:
//   P = item 8 = 16 bar = 1.6 N/mm2; c = item 14 = 3 mm; Tol = 0 (plate);
//   IR = (600 + 2 x 3)/2 = 303 mm, the bore corroded;
//   S = 137.9 N/mm2, the flange material's (material 1) allowable at
//     item 6 = 120 C (20 000 psi);
//   E = 0.85: tr = 1.6 x 303 / (137.9 x 0.85 - 0.6 x 1.6) + 3
//     = 484.8 / (117.215 - 0.96) + 3 = 4.170 + 3 = 7.17 mm;
//   E = 0.7 given: tr = 484.8 / (96.53 - 0.96) + 3 = 5.073 + 3 = 8.07 mm.
TEST(FlangeNeckVariants, NeckOnTheHeadTakesTheHeadsJointEfficiency) {
    struct Case {
        const char* given;
        double e, tr;
    };
    for (const Case& c : {Case{"", 0.85, 7.17}, Case{"0.7", 0.7, 8.07}}) {
        SCOPED_TRACE(std::string("head efficiency given: ") + c.given);
        const VariantRun r = run_sample_variant("aes-floating-si", bonnet_weld_neck(c.given));
        ASSERT_EQ(r.status, 0);
        const std::string page =
            lines_between(r.report, "HUB NECK UNDER INTERNAL PRESSURE", "Neck thickness used");
        ASSERT_FALSE(page.empty());
        EXPECT_DOUBLE_EQ(number_after(page, "Joint efficiency, E ......"), c.e) << page;
        EXPECT_DOUBLE_EQ(number_after(page, "UG-27(c)(1)          tr ="), c.tr) << page;
    }
}

}  // namespace
}  // namespace hxtest
