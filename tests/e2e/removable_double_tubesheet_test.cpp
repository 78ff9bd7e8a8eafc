// The removable double tubesheets of a U-tube bundle (double-tubesheet
// types 3 and 4): the outer tubesheet is clamped by the bonnet flange, the
// inner one by the shell flange, and the TEMA calculation of each takes the
// moments of its own flange (RCB-7.1341, RCB-7.1342). Variants of the
// beu-double-si sample, whose bonnet flange is designed alone here (no
// mating flange in the same joint).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

// The bonnet flange is that of the BEU sample (utube_configuration_test.cpp,
// ClampedTubesheetWorkedAsAFlangeCarriesTheBoltingPressure, works it from
// the job): 660 x 13 mm gasket with its rib, 36 bolts of 3/4 in on C =
// 692 mm, G = 660 - 2 x 6.37377 = 647.2525 mm;
//   W = (Am + Ab)/2 Sa = (6391.964 + 7014.168)/2 x 172.3689 = 1 155 401.3 N,
//   hG = (C - G)/2 = (692 - 647.2525)/2 = 22.37375 mm,
//   Mg = W hG = 1 155 401.3 x 22.37375 = 25 850 660 N*mm = 25 850.66 N*m,
// above its operating moment, so M = max(Mo, Mg) = Mg. The pages print
// whole N*m. The outer tubesheet's flanged-extension page and the flange's
// own rigidity page print these moments; both once printed 0 N*m (or no
// extension page at all), since the flange's own copy of its load block,
// which they read, was made only when a mating flange followed.
constexpr double kSeatingMomentNm = 25850.66;

struct Case {
    const char* type;
};

class RemovableDoubleTubesheet : public ::testing::TestWithParam<Case> {};

TEST_P(RemovableDoubleTubesheet, OuterTubesheetTakesTheBonnetFlangeMoments) {
    const VariantRun r = run_sample_variant("beu-double-si", {{1001, GetParam().type}});
    ASSERT_EQ(r.status, 0);
    const std::string extension =
        lines_between(r.report, "Front Tubesheet          FLANGED EXTENSION OF THE TUBESHEET",
                      "Required thickness of the extension");
    ASSERT_FALSE(extension.empty()) << "no flanged-extension page of the outer tubesheet";
    EXPECT_NEAR(number_after(extension, "Bolting moment, gasket seating, Mg ..............."),
                kSeatingMomentNm, 1.0)
        << extension;
    EXPECT_NEAR(number_after(extension, "Design moment, M = max(Mo, Mg) ..................."),
                kSeatingMomentNm, 1.0)
        << extension;

    const std::string rigidity =
        page_from(lines_of(r.report), "FLANGE RIGIDITY INDEX, ASME VIII, DIVISION 1", 3);
    ASSERT_FALSE(rigidity.empty());
    EXPECT_NEAR(number_after(rigidity, "Seating moment, Mg"), kSeatingMomentNm, 1.0) << rigidity;
}

// The front shell flange (component 21) of the removable double tubesheets
// is designed alone, with no mating flange evaluated: its design line of the
// MAWP summary must carry its own side's temperature and allowable. It once
// took the mating side's (the tube side's 120 C, item 6) and the mate's
// allowable, which no routine had set (printed "-").
//   T = shell-side design temperature, item 5 = 150 C;
//   S = SA-105 at 150 C (302 F), Section II-D Table 1A: 20.0 ksi up to
//       650 F = 20 000 x 6.894757e-3 = 137.9 N/mm2;
//   MAWP = the flange's own, 1.623 N/mm2 = 16.23 bar (its page), unchanged.
TEST_P(RemovableDoubleTubesheet, ShellFrontFlangeIsRatedAtItsOwnSide) {
    const VariantRun r = run_sample_variant("beu-double-si", {{1001, GetParam().type}});
    ASSERT_EQ(r.status, 0);
    const std::size_t at = r.report.find("\n Shell Front Flange       S ");
    ASSERT_NE(at, std::string::npos) << "no MAWP summary line of the shell front flange";
    std::istringstream in(r.report.substr(at + 29, 60));
    std::string t, s, mawp;
    in >> t >> s >> mawp;
    EXPECT_EQ(t, "150");
    EXPECT_EQ(s, "137.9");
    EXPECT_EQ(mawp, "16.23");
}

INSTANTIATE_TEST_SUITE_P(Types, RemovableDoubleTubesheet, ::testing::Values(Case{"3"}, Case{"4"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string("Type") + info.param.type;
                         });

}  // namespace
}  // namespace hxtest
