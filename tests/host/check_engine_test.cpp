// The engine that runs the check step lists: branches, settings, defaults
// taken from items, and the structure of every list of the input check.
#include "host/check_engine.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "host/input_check_tables.h"
#include "host/input_services.h"

namespace hx {
namespace {

using namespace check_steps;

// Exercises the step-list engine on two sides: the structure of lists, through the fault text it
// reports for them, and the running of lists, through what they leave in the items. Running tests
// put values into X, build a small array of steps, run it and read back X and the default flags in
// D. Items and flags outlive a single test, so the fixture clears them before each one.
class CheckEngine : public ::testing::Test {
  protected:
    void SetUp() override { B_CLEAR_INPUT(nullptr); }
};

TEST(CheckTables, EveryListOfTheCheckIsWellFormed) {
    // Lists are entered here by hand, so a new check list is covered only once it is added; the
    // name serves to identify the list in a failure.
    const std::pair<const char*, StepList> lists[] = {
        {"driver head", kCheckDriverHead},
        {"driver tail", kCheckDriverTail},
        {"general", kCheckGeneral},
        {"design data", kCheckDesignData},
        {"front head", kCheckFrontHead},
        {"shell", kCheckShell},
        {"rear head", kCheckRearHead},
        {"body flanges", kCheckBodyFlanges},
        {"tubes", kCheckTubes},
        {"bundle", kCheckBundle},
        {"tubesheets", kCheckTubesheets},
        {"nozzles", kCheckNozzles},
        {"nozzle flanges", kCheckNozzleFlanges},
        {"lifting lugs", kCheckLiftLugs},
        {"wind and seismic", kCheckWindSeismic},
        {"test data", kCheckTestData},
        {"vertical supports", kCheckVertSupports},
        {"saddles", kCheckSaddles},
        {"expansion joint", kCheckExpJoint},
        {"shell cover", kCheckShellCover},
        {"reduced set", kCheckReducedSet},
    };
    for (const auto& [name, list] : lists) {
        EXPECT_FALSE(list.empty()) << name;
        // An empty fault text means well formed; comparing the text rather than a bool makes a
        // failure print the fault itself.
        EXPECT_EQ(check_step_list_fault(list), "") << name;
    }
}

// One fault per list: a branch never closed, an End without an If, a second Else, an item number
// past the last item, and a condition on item 0, although items count from 1.
TEST(CheckTables, MalformedListsAreFoundAndRefusedToRun) {
    const Step open_branch[] = {If(eq(1, 1)), R1(10, 0, 1)};
    const Step stray_end[] = {R1(10, 0, 1), End()};
    const Step else_twice[] = {If(eq(1, 1)), Else(), Else(), End()};
    const Step bad_item[] = {R1(5001, 0, 1)};
    const Step bad_cond[] = {If(eq(0, 1)), End()};
    EXPECT_NE(check_step_list_fault(open_branch), "");
    EXPECT_NE(check_step_list_fault(stray_end), "");
    EXPECT_NE(check_step_list_fault(else_twice), "");
    EXPECT_NE(check_step_list_fault(bad_item), "");
    EXPECT_NE(check_step_list_fault(bad_cond), "");
    // Not a fixture test, so it has to clear the input itself before running anything.
    B_CLEAR_INPUT(nullptr);
    EXPECT_THROW(run_check_steps(open_branch), EngineFault);
    EXPECT_THROW(run_check_steps(stray_end), EngineFault);
}

// With item 2 at 4 the first If fails on its second condition, and the first ElseIf sets item 10
// to 2. The next ElseIf holds too but must be passed over. In the second block the outer If fails,
// so neither inner branch may run, and the inner End must not close the outer If.
TEST_F(CheckEngine, OnlyTheFirstBranchWhoseConditionsAllHoldRuns) {
    const Step steps[] = {
        If(eq(1, 1), eq(2, 5)),
        Set(10, 1),
        ElseIf(eq(1, 1)),
        Set(10, 2),
        ElseIf(eq(1, 1)),
        Set(10, 3),
        Else(),
        Set(10, 4),
        End(),
        If(eq(1, 9)),
        Set(11, 1),
        If(eq(1, 1)),
        Set(12, 1),
        Else(),
        Set(12, 2),
        End(),  // inside a branch not taken
        Else(),
        Set(11, 2),
        End(),
    };
    X(1) = 1;
    X(2) = 4;
    run_check_steps(steps);
    EXPECT_EQ(X(10), 2.0f);
    EXPECT_EQ(X(11), 2.0f);
    // Still unset: skipping covers the nested Else as well as the nested If.
    EXPECT_EQ(X(12), kUnset);
}

struct CondCase {
    Cond cond;
    float value;
    bool holds;
};

TEST_F(CheckEngine, Conditions) {
    // The values sit on the edges: tin truncates, so 2.9 matches 2; between includes its upper
    // limit, abs_inside excludes it. 2e15 is not the marker yet does not count as set, so
    // not_marker and is_set differ there.
    const CondCase cases[] = {
        {in(50, 3, 4, 0), 0.0f, true},
        {in(50, 3, 4, 0), 5.0f, false},
        {not_in(50, 1, 3, 4), 2.0f, true},
        {not_in(50, 1, 3, 4), 3.0f, false},
        {tin(50, 2), 2.9f, true},
        {tin(50, 2), 3.0f, false},
        {between(50, 4, 8), 8.0f, true},
        {between(50, 4, 8), 8.5f, false},
        {marker(50), kUnset, true},
        {marker(50), 5e-20f, false},
        {not_marker(50), 2e15f, true},
        {is_set(50), 2e15f, false},
        {is_set(50), 0.0f, true},
        {abs_inside(50, 1e-20f, 110316), -5000.0f, true},
        {abs_inside(50, 1e-20f, 110316), kUnset, false},
        {abs_inside(50, 1e-20f, 110316), 110316.0f, false},
        {ne(50, 2), 3.0f, true},
        {le(50, 1), 1.0f, true},
    };
    for (const CondCase& c : cases) {
        X(50) = c.value;
        EXPECT_EQ(check_condition_holds(c.cond), c.holds) << c.value;
    }
    // flag_eq tests the default flag in D, not the value in X, so it stands apart from the table.
    D(50) = 1.0f;
    EXPECT_TRUE(check_condition_holds(flag_eq(50, 1)));
    EXPECT_FALSE(check_condition_holds(flag_eq(50, 0)));
}

// Defaults from items, each computed just before the check in single precision.
TEST_F(CheckEngine, DefaultsTakenFromItems) {
    X(20) = 400.0f;
    X(21) = 300.0f;
    const Step steps[] = {
        R2from(30, 20, 0, 1000),      R2mean(31, 20, 21, 0, 1000),      R2max(32, 21, 20, 0, 1000),
        R2scaled(33, 21, 3, 0, 1000), R2half_diff(34, 20, 21, 0, 1000),
    };
    // Items 30 to 34 are unset here, so each takes its default: 400 copied, (400 + 300) / 2 = 350,
    // the larger 400, 300 x 3 = 900 and (400 - 300) / 2 = 50.
    run_check_steps(steps);
    EXPECT_EQ(X(30), 400.0f);
    EXPECT_EQ(X(31), 350.0f);
    EXPECT_EQ(X(32), 400.0f);
    EXPECT_EQ(X(33), 900.0f);
    EXPECT_EQ(X(34), 50.0f);
    for (int n = 30; n <= 34; ++n) EXPECT_EQ(D(n), 1.0f) << n;
}

// The group's default variable starts at 0 in every run of a list.
TEST_F(CheckEngine, EachRunStartsWithItsOwnDefaultVariable) {
    const Step first[] = {R1(40, 0, 10)};
    const Step second[] = {R2carried(41, 0, 10)};
    // The first list accepts 6, which a later carried default in the same list would take over;
    // item 41 getting 0 shows that nothing passes between runs.
    X(40) = 6.0f;
    run_check_steps(first);
    run_check_steps(second);
    EXPECT_EQ(X(41), 0.0f);
}

}  // namespace
}  // namespace hx
