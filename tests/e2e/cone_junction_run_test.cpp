// The small end of the kettle reducer under external pressure (ASME VIII-1
// Appendix 1-8(c)) on variants of bku-kettle-us: the shell-side external
// design pressure 15 psi (item 9), the shell wall given as 0.375 in (item
// 456) and the reducer wall as 0.4375 in (item 407), with and without a
// bar ring given at the small end (items 91 and 92).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/job_text.h"
#include "e2e/report_text.h"

namespace hxtest {
namespace {

// The number after `caption` on the first line of `page` that holds it
// (NaN when none does).
double number_after(const std::string& page, const std::string& caption) {
    const std::size_t at = page.find(caption);
    if (at == std::string::npos) return std::nan("");
    return std::stod(page.substr(at + caption.size()));
}

// From the job's inputs: shell ID 24 in (item 455) with the 0.375 in wall,
// D_s = 24.75 in; corrosion allowance c = 0.125 in (item 13), t_s = 0.25
// and t_c = 0.4375 - 0.125 = 0.3125 in; half-apex angle 30 deg (the
// reducer's default). The combined section of 1-8(c)(2), radial positions
// from the shell's outer surface (the ring outside, the shell wall from 0
// to t_s), the cone strip on the cone's side, which at a small end is the
// outside (the cone widens outward from the shell):
//   w_s = 0.55 sqrt(24.75 x 0.25) = 1.368108, w_c = 0.55 sqrt(0.3125 x
//   24.75) = 1.529591 in; A_c = 0.477997 in2 at -e_c / 2 with e_c = w_c
//   sin 30 = 0.764795 in; I_c = 0.25 x 0.3125 x 1.529591^3 / 12 + 0.75 x
//   1.529591 x 0.3125^3 / 12 = 0.026216 in4;
//   no ring: x = 0.5 (-0.764795 x 0.477997 + 0.25^2 x 1.368108) /
//     (0.477997 + 0.342027) = -0.170765; I = 1.368108 x 0.25^3 / 12 +
//     0.342027 x 0.295765^2 + 0.477997 x 0.211632^2 + 0.026216 = 0.079326
//     in4, printed 0.079 (the strip taken inward gave 0.041);
//   ring 0.375 x 2.25 in: x = (-0.140030 - 0.5 x 2.25 x 0.84375) /
//     1.663774 = -0.654687; I = 0.375 x 2.25^3 / 12 + 0.001781 + 0.342027
//     x 0.779687^2 + 0.477997 x 0.272289^2 + 0.84375 x 0.470313^2 +
//     0.026216 = 0.813949 in4, printed 0.814 (inward: 1.212).
TEST(ConeJunctionRun, KettleSmallEndSectionTakesTheConeOutward) {
    struct Case {
        std::string thickness, height;
        double inertia;
    };
    for (const Case& c : {Case{"0", "0", 0.079}, Case{"0.375", "2.25", 0.814}}) {
        SCOPED_TRACE(c.thickness);
        const VariantRun run = run_sample_variant(
            "bku-kettle-us",
            {{9, "15.0"}, {456, "0.375"}, {407, "0.4375"}, {91, c.thickness}, {92, c.height}});
        ASSERT_EQ(run.status, 0);
        const std::vector<std::string> lines = lines_of(run.report);
        const std::string page = page_from(lines, "MOMENT OF INERTIA AT THE SMALL END", 12);
        ASSERT_FALSE(page.empty()) << run.report;
        EXPECT_NEAR(number_after(page, "Available, I ..............."), c.inertia, 5e-4) << page;
        EXPECT_NE(page.find("The cone strip runs outward from the junction, on the ring's side"),
                  std::string::npos)
            << page;
    }
}

// The small end's effective area by 1-8(c)(1) with the thicknesses that
// the data page prints (all less the allowance c): from the inputs D_s =
// 24.75, t_s = 0.25, t_c = 0.3125 in and alpha = 30 deg, and the required
// walls t and t_r of the shell's and the reducer's own external-pressure
// checks (their thickness searches go in 0.005 in steps: 0.17 and 0.21 in
// with the allowance), printed 0.045 and 0.085 in:
//   A_es = 0.55 sqrt(24.75 x 0.25) [(0.25 - 0.045) + (0.3125 - 0.085) /
//          cos 30] = 1.368108 x (0.205 + 0.262694) = 0.6399 in2
// (with the allowance taken off t and t_r a second time, (0.25 - 0.17) +
// (0.3125 - 0.21) / 0.866025 = 0.198357: 0.2714 in2).
TEST(ConeJunctionRun, KettleSmallEndAreaWithThePrintedThicknesses) {
    const VariantRun run =
        run_sample_variant("bku-kettle-us", {{9, "15.0"}, {456, "0.375"}, {407, "0.4375"}});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = lines_of(run.report);
    const std::string data =
        page_from(lines, "CONE-TO-CYLINDER JUNCTION - EXTERNAL PRESSURE (ASME VIII-1", 16);
    ASSERT_FALSE(data.empty()) << run.report;
    // The small-end column of the data page: the number after the first unit.
    const auto small_end = [&data](const std::string& caption) {
        const std::size_t at = data.find(caption);
        if (at == std::string::npos) return std::nan("");
        const std::size_t line_end = data.find('\n', at);
        const std::string line = data.substr(at + caption.size(), line_end - at - caption.size());
        return std::stod(line.substr(line.find(" in") + 3));
    };
    EXPECT_NEAR(small_end("Required cyl. thickness, t ."), 0.045, 1e-6) << data;
    EXPECT_NEAR(small_end("Required cone thickness, tr "), 0.085, 1e-6) << data;
    const std::string small = page_from(lines, "SMALL END - EXTERNAL PRESSURE", 8);
    EXPECT_NEAR(number_after(small, "AeS = "), 0.6399, 1e-4) << small;
}

// The data page's other allowance is the cone's own allowance beside c,
// the one the junction takes off the cone's walls. A variant of
// bku-kettle-us with the reducer wall given as 0.4375 in (item 407) and a
// shell-side extra thickness allowance x = 0.0625 in (item 1754), which
// the reducer (an SA-516 70 plate, so x and no mill undertolerance) takes
// as its word 43:
//   other allowance = x = 0.0625 in (a dash before, from a word no routine
//   wrote);
//   tc = 0.4375 - c - x = 0.4375 - 0.125 - 0.0625 = 0.25 in at both ends
//   of the loads page, with c = 0.125 in (item 13).
TEST(ConeJunctionRun, KettleReducerOtherAllowanceIsTheConesExtraAllowance) {
    const VariantRun run = run_sample_variant("bku-kettle-us", {{407, "0.4375"}, {1754, "0.0625"}});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = lines_of(run.report);
    const std::string data =
        page_from(lines, "CONE-TO-CYLINDER JUNCTION - DESIGN DATA (ASME VIII-1 APPENDIX 1-5)", 4);
    ASSERT_FALSE(data.empty()) << run.report;
    EXPECT_NEAR(number_after(data, "Other allowance .... "), 0.0625, 1e-6) << data;
    const std::string loads = page_from(lines, "Cone thickness, tc ......... ", 1);
    ASSERT_FALSE(loads.empty()) << run.report;
    const std::string caption = "Cone thickness, tc ......... ";
    const std::string row = loads.substr(loads.find(caption) + caption.size());
    EXPECT_NEAR(std::stod(row), 0.25, 1e-6) << loads;
    EXPECT_NEAR(std::stod(row.substr(row.find(" in") + 3)), 0.25, 1e-6) << loads;
}

// The reducer's own UG-33(f) page shows as "Undertolerance + extra" the
// allowance its external check deducted, as the cylinder page does. A
// variant of bku-kettle-us with the shell-side external pressure 15 psi
// (item 9), the reducer wall 0.4375 in (item 407), a shell-side extra
// allowance of 0.0625 in (item 1754, the reducer's internal-pressure
// allowance) and a tube-side one of 0.03125 in (item 1753, which the head
// driver hands the external check of every head and cone as its extra
// allowance; an SA-516 70 plate takes no mill undertolerance):
//   undertolerance + extra = 0 + 0.03125 = 0.03125 in (0.0625 before);
//   thickness less allowances t = 0.4375 - c 0.125 - outside 0 - 0.03125
//   = 0.28125 in, with c = 0.125 in (item 13) and no outside corrosion.
TEST(ConeJunctionRun, KettleReducerExternalPageShowsTheChecksAllowance) {
    const VariantRun run = run_sample_variant(
        "bku-kettle-us", {{9, "15.0"}, {407, "0.4375"}, {1753, "0.03125"}, {1754, "0.0625"}});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = lines_of(run.report);
    const std::string page =
        page_from(lines, "EXTERNAL PRESSURE - CONICAL SECTION (ASME VIII-1 UG-33(f))", 9);
    ASSERT_FALSE(page.empty()) << run.report;
    EXPECT_NEAR(number_after(page, "Undertolerance + extra .. "), 0.03125, 1e-4) << page;
    EXPECT_NEAR(number_after(page, "Thickness less allow., t  "), 0.28125, 1e-4) << page;
}

}  // namespace
}  // namespace hxtest
