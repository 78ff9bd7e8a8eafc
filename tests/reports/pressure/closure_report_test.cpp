// The closure page of an expansion-joint cylinder: the sketch caption, the
// rule of the closure thickness and the thickness printed.
#include "reports/pressure/closure_report.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

// Flat closures (sketches (b-3), (d), (e), (f)): tc = 0.707 j sqrt(P/S) + c,
// at least 2 trj. By formula 0.30, 2 trj = 0.25: the formula governs and 0.30
// is printed; by formula 0.20: "2 * trj" governs with 0.25; equal values keep
// the formula.
TEST(ClosurePage, FlatClosureTakesTheLargerOfFormulaAndTwiceTrj) {
    struct Row {
        float sketch, by_formula, by_rule;
        std::string_view caption, rule;
        float value;
    };
    const Row rows[] = {
        {4, 0.30f, 0.25f, "(b-3)", "0.707 * J * SQRT(P/S) + c", 0.30f},
        {4, 0.20f, 0.25f, "(b-3)", "2 * trj", 0.25f},
        {4, 0.25f, 0.25f, "(b-3)", "0.707 * J * SQRT(P/S) + c", 0.25f},
        {6, 0.20f, 0.25f, "(d-1), (d-2), (e-1), (e-2)", "2 * trj", 0.25f},
        {7, 0.40f, 0.25f, "(f-1), (f-2), (f-3)", "0.707 * J * SQRT(P/S) + c", 0.40f},
    };
    for (const Row& r : rows) {
        const ClosureChoice c = closure_choice(r.sketch, r.by_formula, r.by_rule, false);
        EXPECT_EQ(c.caption, r.caption) << r.sketch;
        EXPECT_EQ(c.rule, r.rule) << r.sketch;
        ASSERT_TRUE(c.has_value);
        EXPECT_FLOAT_EQ(c.value, r.value);
    }
}

// Sketches whose closure is not sized by the flat-closure rule print no
// thickness of their own (never the value another cylinder's page left):
// (a) for code 0 and 1, (b-1), (b-2) "<= trj", the conical closure (c) its
// formula; an unknown code prints neither caption nor rule.
TEST(ClosurePage, OtherSketchesPrintNoThickness) {
    struct Row {
        float sketch;
        std::string_view caption, rule;
    };
    const Row rows[] = {{0, "(a)", "<= trj"},
                        {1, "(a)", "<= trj"},
                        {2, "(b-1)", "<= trj"},
                        {3, "(b-2)", "<= trj"},
                        {5, "(c)", "P*DBOD/(2*COS(30)*(S-0.6*P))"},
                        {9, "", ""}};
    for (const Row& r : rows) {
        const ClosureChoice c = closure_choice(r.sketch, 0.3f, 0.25f, false);
        EXPECT_EQ(c.caption, r.caption) << r.sketch;
        EXPECT_EQ(c.rule, r.rule) << r.sketch;
        EXPECT_FALSE(c.has_value) << r.sketch;
    }
}

// With rich-text output the rule is the equation tag; the captions stay.
TEST(ClosurePage, RichTextPrintsEquationTags) {
    EXPECT_EQ(closure_choice(4, 0.30f, 0.25f, true).rule, "EQUATION00514");
    EXPECT_EQ(closure_choice(2, 0, 0, true).rule, "EQUATION00515");
    EXPECT_EQ(closure_choice(5, 0, 0, true).rule, "EQUATION00516");
    EXPECT_EQ(closure_choice(4, 0.20f, 0.25f, true).rule, "EQUATION00517");
    EXPECT_EQ(closure_choice(4, 0.20f, 0.25f, true).caption, "(b-3)");
}

}  // namespace
}  // namespace hx
