// The row check of the thick-joint server's result rows (B_EXJ_ROW_CHECK):
// rows of codes 2 and 3 against 1.5 S2 unless they are knuckle rows, the
// other codes against S1, overstress marks by side, and a row whose code is
// outside 1..7 left out of the check and of the maxima.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/expansion/joint_driver.h"

namespace hx {
namespace {

class ExjRowCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        // S2 = 10000 (word 70), S1 = 20000 (word 69): 1.5 S2 = 15000.
        engine().exj_data.word(70) = 10000;
        engine().exj_data.word(69) = 20000;
    }
    void TearDown() override { reset_run_state(engine()); }
    static void row(int r, int code, const char* text, float column1_side1) {
        EXJSRV_ROWS& rows = engine().exjsrv_rows;
        rows.code.v[r] = static_cast<int16_t>(code);
        rows.text[static_cast<std::size_t>(r)] = text;
        rows.value[0][r][0] = column1_side1;
    }
};

TEST_F(ExjRowCheck, AllowablesByCodeAndName) {
    // Row 1: code 2, plain: 1.5 S2 = 15000, 16000 fails. Row 2: code 2,
    // "Inner K": S1 = 20000, 16000 passes. Row 3: code 1: S1, 16000 passes.
    row(0, 2, "Shell membrane", 16000);
    row(1, 2, "Inner K knuckle", 16000);
    row(2, 1, "Flange", 16000);
    engine().exj_stress.row_count = 3;
    B_EXJ_ROW_CHECK();
    const EXJ_STRESS_TABLE& t = engine().exj_stress;
    EXPECT_FLOAT_EQ(t.allowable[0][0], 15000.0f);
    EXPECT_FLOAT_EQ(t.allowable[0][1], 20000.0f);
    EXPECT_FLOAT_EQ(t.allowable[0][2], 20000.0f);
    EXPECT_EQ(t.marker_1_6[0][0], '*');
    EXPECT_EQ(t.marker_1_6[0][1], ' ');
    EXPECT_EQ(t.marker_1_6[0][2], ' ');
    EXPECT_EQ(t.exceeded_1_6, 1);
    EXPECT_FLOAT_EQ(t.governing[1][0], 16000.0f);  // code 2, side 1
}

TEST_F(ExjRowCheck, RowCodeOutsideOneToSevenIsSkipped) {
    // Row 2 has code 9: not checked (no mark, no overstress although 90000
    // is above every allowable) and not in the column maxima.
    row(0, 1, "Flange", 1000);
    row(1, 9, "Unknown", 90000);
    engine().exj_stress.row_count = 2;
    B_EXJ_ROW_CHECK();
    const EXJ_STRESS_TABLE& t = engine().exj_stress;
    EXPECT_EQ(t.exceeded_1_6, 0);
    EXPECT_EQ(t.marker_1_6[0][1], ' ');
    EXPECT_FLOAT_EQ(t.column_max[0], 1000.0f);
}

}  // namespace
}  // namespace hx
