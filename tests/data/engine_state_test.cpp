#include <gtest/gtest.h>

#include "data/access.h"

namespace hx {
namespace {

TEST(InputVector, UnsetMarkerAndNeighboursCountAsUnset) {
    EXPECT_TRUE(B_VALUE_IS_SET(0.0f));
    EXPECT_TRUE(B_VALUE_IS_SET(-5.0f));
    EXPECT_TRUE(B_VALUE_IS_SET(2e-19f));
    EXPECT_TRUE(B_VALUE_IS_SET(1e15f));
    EXPECT_FALSE(B_VALUE_IS_SET(2e15f));
    EXPECT_FALSE(B_VALUE_IS_SET(1e-20f));
    EXPECT_FALSE(B_VALUE_IS_SET(5e-20f));
}

TEST(Accessors, MasterArrayColumnsAreBlocksOf200Cells) {
    reset_run_state(engine());
    ZMAT(17) = 3.0f;
    EXPECT_EQ(engine().master.cell(200 + 17), 3.0f);
    A(20, 47) = 1.5f;
    EXPECT_EQ(engine().master.cell(200 * 19 + 47), 1.5f);
    ZDIMJ(200) = 9.0f;
    EXPECT_EQ(engine().master.cell(3000), 9.0f);
}

#if HX_INDEX_CHECKS
TEST(Accessors, CellsOutsideTheirAreaAreFaults) {
    EXPECT_THROW(X(0), EngineFault);
    EXPECT_THROW(X(25001), EngineFault);
    EXPECT_THROW(RC(633), EngineFault);
    EXPECT_THROW(ZMAT(201), EngineFault);
    EXPECT_NO_THROW(X(5000));
}
#endif

TEST(RunState, ResetClearsRunScopedAreasAndKeepsTheLanguage) {
    EngineState& s = engine();
    s.language_code = "GER";
    X(13) = 0.125f;
    D(13) = 1;
    RC(41) = 3;
    s.job.change_code_lines[0] = "SHELL=1";
    s.records.dir_first(61) = 41;
    s.messages.component(1) = 5;
    s.mat_memory.code(1) = 1109;
    s.mat_memory.over_temperature(1) = 1109;
    s.fill_memory.code(1) = 2100;
    s.stress_limits.value(1) = 30000;
    s.stress_limits.flag = 1;
    s.matdb.first_call_done = true;
    s.matdb.loaded_pair = 1;
    s.main_matl.cylinder[0](4) = 20000;
    reset_run_state(s);
    // The material fetch's answers, limits and record cache live for one run.
    EXPECT_EQ(s.mat_memory.code(1), 0.0f);
    EXPECT_EQ(s.mat_memory.over_temperature(1), 0.0f);
    EXPECT_EQ(s.fill_memory.code(1), 0);
    EXPECT_EQ(s.stress_limits.value(1), 0.0f);
    EXPECT_EQ(s.stress_limits.flag, 0);
    EXPECT_FALSE(s.matdb.first_call_done);
    EXPECT_EQ(s.matdb.loaded_pair, 0);
    EXPECT_EQ(s.main_matl.cylinder[0](4), 0.0f);
    EXPECT_EQ(X(13), 0.0f);
    EXPECT_EQ(D(13), 0.0f);
    EXPECT_EQ(RC(41), 0.0f);
    EXPECT_TRUE(s.job.change_code_lines[0].blank());
    EXPECT_EQ(s.records.dir_first(61), 0);
    EXPECT_EQ(s.messages.component(1), 0);
    EXPECT_TRUE(s.language_code.equals("GER"));
    s.language_code.clear();
}

}  // namespace
}  // namespace hx
