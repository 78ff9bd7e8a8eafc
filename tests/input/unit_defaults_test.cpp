// The unit-dependent run values (B_SETMEA), the run data of the European
// rules (B_COPY_RUN_DATA) and the default-code look-up (B_COMP_CLASS_VALUE).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/defaults.h"
#include "input/message_lines.h"

namespace hx {
namespace {

using test::AssignTest;
using test::numbers_of;

class UnitDefaults : public AssignTest {
  protected:
    void setmea(float unit_system, float data_unit = 0) {
        ZTKS(124) = unit_system;
        RC(101) = data_unit;
        B_SETMEA();
    }
};

// The cells of the table of unit-dependent values, US customary against SI
// and metric: the customary inch fractions and their whole millimetres.
TEST_F(UnitDefaults, PlateStepsAndFactorsFollowTheUnitSystem) {
    struct Row {
        int cell;
        float us, si;
    };
    const Row rows[] = {{1, 0.0625f, 1},  {2, 0.125f, 3},    {5, 0.03125f, 1}, {6, 0.3125f, 8},
                        {7, 0.375f, 9},   {13, 0.28125f, 7}, {14, 2, 50},      {16, 0.5f, 10},
                        {19, 0.1875f, 5}, {20, 0.25f, 6},    {21, 0.5f, 12},   {38, 1, 25},
                        {96, 1, 0.4536f}, {97, 1, 1.8f},     {100, 1, 25.4f}};
    setmea(1);
    for (const Row& r : rows) EXPECT_EQ(RC(r.cell), r.us) << "cell " << r.cell;
    EXPECT_EQ(RC(95), 1.0f);
    EXPECT_EQ(RC(98), 1.0f);
    EXPECT_EQ(RC(3), 0.0f);

    reset_run_state(engine());
    RC(3) = 7;  // left as it is outside US units
    setmea(2);
    for (const Row& r : rows) EXPECT_EQ(RC(r.cell), r.si) << "cell " << r.cell;
    EXPECT_EQ(RC(95), 2.0f);
    EXPECT_EQ(RC(98), 0.006894757f);  // psi to MPa
    EXPECT_EQ(RC(99), 0.006894757f);
    EXPECT_EQ(RC(3), 7.0f);
    EXPECT_EQ(engine().line_format.unit_system, 2);  // report lines in SI units

    setmea(3);
    EXPECT_EQ(RC(95), 3.0f);
    EXPECT_EQ(RC(98), 0.00070307f);  // psi to kgf/mm2
    EXPECT_EQ(RC(11), 3.0f);
}

TEST_F(UnitDefaults, RunCellsOfEveryUnitSystem) {
    ZTKS(125) = 3;
    setmea(1);
    EXPECT_EQ(RC(11), 1.0f);
    EXPECT_EQ(RC(4), 1.0f);
    EXPECT_EQ(RC(18), 3.0f);  // the equipment kind
}

// Cells 31 to 35 by unit system and standard-data unit (cell 101: 1 or less
// inch data, 2 millimetre data).
TEST_F(UnitDefaults, StandardDataFactors) {
    const struct {
        float units, data_unit;
        float c31, c32, c33, c34, c35;
    } cases[] = {
        {1, 2, 0.03937008f, 2.204622f, 1, 1, 1},       // mm data in a US job
        {1, 1, 1, 1, 1, 1, 1},                         // inch data in a US job
        {1, 0, 1, 1, 1, 1, 1},                         //
        {2, 1, 25.4f, 0.4535924f, 1, 1, 1},            // inch data in an SI job
        {2, 0, 25.4f, 0.4535924f, 1, 1, 1},            // 0 counts as inch data
        {3, 2, 1, 1, 0.00002768f, 0.4535924f, 25.4f},  // mm data in a metric job
        {2, 3, 1, 1, 1, 1, 1},                         // an unknown unit
    };
    for (const auto& c : cases) {
        reset_run_state(engine());
        setmea(c.units, c.data_unit);
        EXPECT_EQ(RC(31), c.c31) << c.units << " " << c.data_unit;
        EXPECT_EQ(RC(32), c.c32) << c.units << " " << c.data_unit;
        EXPECT_EQ(RC(33), c.c33) << c.units << " " << c.data_unit;
        EXPECT_EQ(RC(34), c.c34) << c.units << " " << c.data_unit;
        EXPECT_EQ(RC(35), c.c35) << c.units << " " << c.data_unit;
        EXPECT_EQ(RC(36), 1.0f);
    }
}

// Without a tube side both sides are tested at the larger test pressure.
TEST_F(UnitDefaults, VesselWithoutTubeSideHasOneTestPressure) {
    ZTKS(125) = 5;
    ZMAT(124) = 100;
    ZMAT(125) = 150;
    ZDIMG(128) = 3;
    ZDIMH(128) = 2;
    setmea(1);
    EXPECT_EQ(ZMAT(124), 150.0f);
    EXPECT_EQ(ZMAT(125), 150.0f);
    EXPECT_EQ(ZDIMG(128), 3.0f);
    EXPECT_EQ(ZDIMH(128), 3.0f);

    reset_run_state(engine());
    ZTKS(125) = 1;
    ZMAT(124) = 100;
    ZMAT(125) = 150;
    setmea(1);
    EXPECT_EQ(ZMAT(124), 100.0f);
}

// The bolt table of the inch series: TEMA Table D-5, 1/2 in first.
TEST_F(UnitDefaults, FillsTheBoltTableOfTheJobsSeries) {
    setmea(1);
    const BOLT_TABLE& t = engine().bolt_table;
    ASSERT_GT(t.rows, 20);
    EXPECT_EQ(t.size(1), 0.5f);
}

// --- run data of the European rules ----------------------------------------

class RunData : public AssignTest {
  protected:
    // A fresh model and results file.
    void restart() {
        ResultsFileTest::TearDown();
        AssignTest::SetUp();
    }
    static float value(int j) { return engine().aux.block1(j + 1); }
    // Shell side weld code and factor (values 2 and 4: items 3001, 3003).
    static void shell_weld(float code, float factor) {
        X(3001) = code;
        X(3003) = factor;
    }
    static void tube_weld(float code, float factor) {
        X(3002) = code;
        X(3004) = factor;
    }
};

TEST_F(RunData, ItemsGoIntoTheRecordAndTheWeldCells) {
    for (int j = 1; j <= 39; ++j) X(2999 + j) = static_cast<float>(j * 10);
    X(3000) = 3;  // value 1 is kept one less, at least 1
    X(3003) = 1;  // factors that give no message
    X(3004) = 1;
    B_COPY_RUN_DATA();
    EXPECT_EQ(value(1), 2.0f);
    EXPECT_EQ(value(2), 20.0f);
    EXPECT_EQ(value(39), 390.0f);
    EXPECT_EQ(ZDIMI(129), 20.0f);
    EXPECT_EQ(ZDIMI(130), 30.0f);
    EXPECT_EQ(ZDIMJ(129), 1.0f);
    EXPECT_EQ(ZDIMJ(130), 1.0f);
    EXPECT_EQ(ZMAT(123), 3.0f);  // value 1 = 2 with item 3 not given
}

TEST_F(RunData, ValueOneSetsTheTemaClassOnlyWhenNoneIsGiven) {
    X(3000) = 0;  // value 1 = max(1, -1) = 1
    B_COPY_RUN_DATA();
    EXPECT_EQ(value(1), 1.0f);
    EXPECT_EQ(ZMAT(123), 1.0f);

    reset_run_state(engine());
    X(3000) = 3;
    X(3) = 2;
    B_COPY_RUN_DATA();
    EXPECT_EQ(ZMAT(123), 0.0f);
}

// Weld factors that the code of the weld does not allow: 70 (codes 1 and 4
// below 0.999), 72 (code 2 other than 1 or 0.85), 74 (code 3 other than 0.7
// or 0.85). The bounds of each allowed range give no message.
TEST_F(RunData, WeldFactorChecks) {
    const struct {
        float code, factor;
        int message;  // 0: none
    } cases[] = {
        {1, 0.9f, 70},  {4, 0.999f, 70}, {1, 1.0f, 0},  {1, 0, 0},     {2, 0.85f, 0},
        {2, 0.999f, 0}, {2, 1.001f, 0},  {2, 0.9f, 72}, {2, 0.7f, 72}, {3, 0.7f, 0},
        {3, 0.851f, 0}, {3, 0.8f, 74},   {3, 1.0f, 74}, {5, 0.5f, 0},
    };
    for (const auto& c : cases) {
        restart();
        shell_weld(c.code, c.factor);
        X(3004) = 1;
        B_COPY_RUN_DATA();
        const std::vector<int> got = numbers_of(messages());
        const std::vector<int> want = c.message ? std::vector<int>{c.message} : std::vector<int>{};
        EXPECT_EQ(got, want) << c.code << " " << c.factor;
    }
}

// A vessel without a tube side (run kind 2) checks no tube-side factor
// against codes 1, 2 and 4; code 3 is checked.
TEST_F(RunData, RunKindTwoSkipsTheTubeSideChecksOfCodesOneAndTwo) {
    X(23) = 2;
    X(3003) = 1;
    tube_weld(2, 0.9f);
    B_COPY_RUN_DATA();
    EXPECT_TRUE(messages().empty());

    restart();
    X(23) = 2;
    X(3003) = 1;
    tube_weld(3, 0.8f);
    B_COPY_RUN_DATA();
    EXPECT_EQ(numbers_of(messages()), std::vector<int>{74});
}

// Radiography from the weld factor: the highest of 0.69, 0.84 and 0.99
// reached gives 1, 2 or 3; a given value stays.
TEST_F(RunData, RadiographyFromTheWeldFactor) {
    const struct {
        float factor, given, expected;
    } cases[] = {{0.5f, 0, 0}, {0.69f, 0, 1}, {0.85f, 0, 2}, {0.99f, 0, 3}, {1.0f, 1, 1}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        X(3000) = 1;
        shell_weld(5, c.factor);  // a code without factor checks
        ZDIMB(124) = c.given;
        B_COPY_RUN_DATA();
        EXPECT_EQ(ZDIMB(124), c.expected) << c.factor;
    }
}

TEST_F(RunData, WithoutTubeSideTheTubeSideValuesCopyTheShellSide) {
    ZTKS(125) = 5;
    X(3001) = 5;
    X(3003) = 0.85f;
    for (int j : {6, 9, 12, 15, 18, 21, 24, 27, 30, 32, 34}) X(2999 + j) = static_cast<float>(j);
    X(3006) = 99;  // value 7: overwritten by value 6
    B_COPY_RUN_DATA();
    EXPECT_EQ(ZDIMI(130), 5.0f);
    EXPECT_EQ(ZDIMJ(130), 0.85f);
    EXPECT_EQ(ZDIMB(125), 2.0f);  // from the shell side's factor
    for (int j : {6, 9, 12, 15, 18, 21, 24, 27, 30, 32, 34})
        EXPECT_EQ(value(j + 1), static_cast<float>(j)) << j;
}

// --- the default-code look-up ----------------------------------------------

TEST(DefaultCode, ByComponentGroupAndStandardRow) {
    reset_run_state(engine());
    const struct {
        int64_t component;
        float row;
        int64_t expected;
    } cases[] = {
        {101, 1, 1159}, {106, 4, 24611}, {38, 2, 2701},  {31, 3, 3307}, {36, 4, 1320},
        {1, 1, 1109},   {127, 4, 24000}, {114, 3, 3021}, {25, 2, 2203}, {1, 1.9f, 1109},
    };
    for (const auto& c : cases) {
        int64_t out = -1;
        B_COMP_CLASS_VALUE(c.component, out, c.row);
        EXPECT_EQ(out, c.expected) << c.component << " " << c.row;
    }
}

// Another component, or a row outside the table (the row comes from the
// caller), leaves the code as it was.
TEST(DefaultCode, OutsideTheTableTheCodeStays) {
    reset_run_state(engine());
    const struct {
        int64_t component;
        float row;
    } cases[] = {{47, 1}, {1, 0},     {1, 5},
                 {1, -1}, {1, 1e30f}, {1, std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& c : cases) {
        int64_t out = 77;
        B_COMP_CLASS_VALUE(c.component, out, c.row);
        EXPECT_EQ(out, 77) << c.component << " " << c.row;
    }
    int64_t out = 0;
    B_COMP_CLASS_VALUE(38, out, 3.7f);
    EXPECT_EQ(engine().default_code_row.row, 3);
}

}  // namespace
}  // namespace hx
