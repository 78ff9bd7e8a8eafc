// The standard packing-box flange page, from the cells that the standard
// table look-up stored for component 27.
#include "reports/pressure/std_flange_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "parts/nozzles/packed_joint.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::PageCapture;
using test::sent_keys;
using test::sent_pages;

class StdFlangeReportTest : public PageCapture {};

// US customary job (lengths in in), nominal diameter D = 10 in, pressure
// P = 150 psi, seal outside diameter OD = 10 in, run thickness increment
// 0.0625 in.
// Diameter band D < 13.5: a = {0.375, 0.4375, 1.25, 1.625, 1, 0.75, 6,
// 0.625}; packed-joint row D <= 20, 50 < P <= 200: b = {3.25, 5, 6, 1,
// 1.75, 0.5, 0.75, 1, 2.25, 0.625, 0.375}.
//   flange OD      A = OD + 2 b5 = 10 + 3.5           = 13.5 in
//   reference          OD + 0.0625                     = 10.0625 in
//   bolt circle    C = OD + 2 b4 = 10 + 2              = 12 in
//   studs: pi C / 4 = 9.42 > b2 = 5; pi C / 8 = 4.712 <= 5 -> n = 8
//     (8 above the band's count a7 = 6, so 8 stays)
//   stud diameter a8 = 0.625 in; spacing pi 12 / 8 = 4.7124 in; table 5 in
//   flange + hub b6 + a3 = 0.5 + 1.25 = 1.75 in; hub a3 (P <= 150) = 1.25
//   gland flange a5 = 1 in, gland length a5 + a6 = 1.75 in
//   packing OD OD + 2 b11 = 10.75 in, width b11 = 0.375 in, rings b3 = 6
TEST_F(StdFlangeReportTest, PageOfTheTableDimensions) {
    RC(11) = 1;
    RC(1) = 0.0625f;
    B_STD_FLANGE_DIMS(10.0f, 150.0f, 10.0f);
    B_STD_FLANGE_REPORT("XX ");
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_MB0062"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 16u);
    // Material codes 0: blank names.
    EXPECT_EQ(v[0], "");
    EXPECT_EQ(v[1], "");
    const std::vector<double> expected{13.5, 10.0625, 12, 8,    0.625, 4.7124, 5,
                                       1.75, 1.25,    1,  1.75, 10.75, 0.375,  6};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(number(v[i + 2]), expected[i], 1e-3) << "field " << i + 3;
}

// A standard flange never stored prints no page.
TEST_F(StdFlangeReportTest, NoPageWhenNotStored) {
    B_STD_FLANGE_REPORT("XX ");
    EXPECT_TRUE(sent_pages().empty());
}

}  // namespace
}  // namespace hx
