// A job with change codes through run set-up and the first steps of the
// calculation section: the change codes with an include file, a data block,
// a unit-system change and a bad line; the input assignment; and the
// conversion of the working variables into SI units.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/access.h"
#include "input/assignment.h"
#include "input/change_codes.h"
#include "input/unit_conversion.h"
#include "run/file_units.h"
#include "run/main_routine.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class ChangeCodeJob : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        copy_built_data_files();
        const std::string fixtures = std::string(HX_TEST_DATA_DIR) + "/change_codes/";
        std::filesystem::copy_file(fixtures + "CHG01.KMT", job + "HX01.KMT");
        std::filesystem::copy_file(fixtures + "CHGINC.KMI", job + "CHGINC.KMI");
        KMAIN();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
        // The calculation section sets the unit system from item 1 first.
        ZTKS(124) = X(1) > 0 ? X(1) : 1.0f;
        RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = ZTKS(124);
        B_CHANGE(1, new_units, 7, unit_value);
    }

    int64_t new_units = -1;
    int64_t unit_value = 0;
};

TEST_F(ChangeCodeJob, OverridesReachTheItemsAndCells) {
    // Line 1 and the include file: the include file's thickness stands, the
    // keyword after FILE is applied once the file has run.
    EXPECT_EQ(X(456), 0.75f);
    EXPECT_EQ(X(1249), 0.375f);
    EXPECT_EQ(ZTKS(39), 0.375f);
    EXPECT_EQ(X(12), 225.0f);
    EXPECT_EQ(ZMAT(125), 225.0f);
    EXPECT_EQ(X(1754), 88.0f);
    EXPECT_EQ(ZDIMD(131), 88.0f);
    // The XR block: 18 values into ZOD, ZTKS, ZDIMD of 1..4 and ZOD, ZTKS of
    // 5..7; the 19th ended the block.
    EXPECT_EQ(ZOD(1), 11.0f);
    EXPECT_EQ(ZTKS(1), 12.0f);
    EXPECT_EQ(ZDIMD(4), 22.0f);
    EXPECT_EQ(ZTKS(7), 28.0f);
    // The DA block: value j into cell j + 1 of the second record.
    EXPECT_EQ(engine().aux.block2(2), 1.5f);
    EXPECT_EQ(engine().aux.block2(3), 2.5f);
    EXPECT_EQ(engine().aux.block2(4), 3.5f);
    // Line 2 asks for SI units; line 4 is applied after the bad line 3.
    EXPECT_EQ(new_units, 2);
    EXPECT_EQ(unit_value, 2);
    EXPECT_EQ(X(11), 300.0f);
    EXPECT_EQ(unit_file(60), nullptr);
}

TEST_F(ChangeCodeJob, TheBadLineIsReportedAndSkipped) {
    EXPECT_NE(
        std::find(console.begin(), console.end(), "ZELKA - Change code line 3 skipped at \"BOGU\""),
        console.end());
    EXPECT_NE(std::find(console.begin(), console.end(), "BOGUS=1"), console.end());
    // The stored lines are left as the job gave them.
    EXPECT_TRUE(engine().job.change_code_lines[2].equals("BOGUS=1"));
}

// After the assignment the working variables go to SI units: 24 in = 609.6
// mm, 0.75 in = 19.05 mm, (212 - 32) x 5/9 = 100 C, 150 psi x 0.06894757 =
// 10.342 bar, 300 psi = 20.684 bar.
TEST_F(ChangeCodeJob, WorkingVariablesConvertToSi) {
    B_ASSIGN();
    ASSERT_GT(new_units, 0);
    B_CONVERT_UNITS();
    EXPECT_FLOAT_EQ(ZOD(1), 609.6f);
    EXPECT_FLOAT_EQ(ZTKS(1), 19.05f);
    EXPECT_NEAR(ZNO(124), 100.0f, 1e-4f);
    EXPECT_NEAR(ZTYP(124), 10.342f, 1e-3f);
    EXPECT_NEAR(ZMAT(124), 20.684f, 1e-3f);
    EXPECT_NEAR(RC(rc::SHELL_DESIGN_PRESSURE), 1.0342f, 1e-4f);
    EXPECT_EQ(ZTKS(124), 2.0f);
    EXPECT_EQ(RC(rc::UNIT_SYSTEM), 2.0f);
    // The input vector itself is not converted.
    EXPECT_EQ(X(454), 24.0f);
}

}  // namespace
}  // namespace hx
