#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"

namespace hx::test {
namespace {

using TemaTypes = AssignTest;

struct Codes {
    float f, r, shell, i204, i205, a, b, c;
};

// Runs the type-code routine on the items, as the driver passes them.
void run(const Codes& k) {
    X(201) = k.f;
    X(202) = k.r;
    X(203) = k.shell;
    X(204) = k.i204;
    X(205) = k.i205;
    X(251) = k.a;
    X(301) = k.b;
    X(351) = k.c;
    B_ASSIGN_TEMA_TYPES(k.f, k.r, X(203), X(204), X(205), X(251), X(301), X(351));
}

// Rows of the front-end and rear-end tables.
TEST_F(TemaTypes, EndTypesFromTheTables) {
    struct Case {
        Codes in;
        float ztyp1, ztyp2, ztyp5, ztyp3, ztyp6, kind;
    };
    const Case cases[] = {
        // A-E-L: front and rear bonnet-less channels, fixed tubesheets.
        {{1, 1, 1, 0, 0, 3, 3, 0}, 10, 11, 1, 11, 1, 1},
        // B with kind 3 and item 204 = 1: 23 and cover 2; rear M kind 1.
        {{2, 2, 1, 1, 0, 3, 1, 0}, 10, 23, 2, 11, 1, 1},
        // B with kind 3 and item 204 = 0: 21.
        {{2, 2, 1, 0, 0, 3, 1, 0}, 10, 21, 2, 11, 1, 1},
        // B kind 4 with item 205 above 1: 22 and cover 3.
        {{2, 2, 1, 0, 2, 4, 4, 0}, 10, 22, 3, 22, 3, 1},
        // N front, P rear with kind 3: 42, cover 2, floating head.
        {{4, 4, 1, 0, 0, 1, 3, 0}, 10, 32, 1, 42, 2, 3},
        // P rear with a kind the P end does not take (8, a floating-head
        // cover; 14): the flat bolted cover 41 and 1, kind 1 as the final
        // assignment makes item 301; a floating head, not a unit without a
        // rear end type.
        {{1, 4, 1, 0, 0, 1, 8, 0}, 10, 11, 1, 41, 1, 3},
        {{1, 4, 1, 0, 0, 1, 14, 0}, 10, 11, 1, 41, 1, 3},
        // D front; rear U with shell cover kind 1: 75, shell cover 1.
        {{5, 7, 1, 0, 0, 1, 1, 1}, 10, 34, 4, 75, 0, 2},
        // U rear with item 213 = 1 is handled in its own test; W rear kind 3.
        {{1, 8, 1, 0, 0, 1, 3, 0}, 10, 11, 1, 82, 2, 3},
        // S rear: shell cover kind 4 gives 52; head kind 3 gives cover 2.
        {{1, 5, 1, 0, 0, 1, 3, 4}, 10, 11, 1, 52, 2, 3},
        // T rear without kinds: shell cover 3 -> 62; head kind 8 -> cover 5.
        {{1, 6, 2, 0, 0, 1, 0, 0}, 20, 11, 1, 62, 5, 3},
        // Kettle shell with a U-tube bundle: equipment kind 4.
        {{1, 7, 6, 0, 0, 1, 1, 3}, 60, 11, 1, 71, 0, 4},
    };
    for (const Case& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        run(c.in);
        SCOPED_TRACE(testing::Message() << "F " << c.in.f << " R " << c.in.r);
        EXPECT_EQ(ZTYP(1), c.ztyp1);
        EXPECT_EQ(ZTYP(2), c.ztyp2);
        EXPECT_EQ(ZTYP(5), c.ztyp5);
        EXPECT_EQ(ZTYP(3), c.ztyp3);
        EXPECT_EQ(ZTYP(6), c.ztyp6);
        EXPECT_EQ(ZTKS(125), c.kind);
    }
}

TEST_F(TemaTypes, UTubeRearEndSetsTheShellCoverType) {
    const struct {
        float c, i213, ztyp3, ztyp7;
    } cases[] = {{3, 0, 71, 2}, {3, 1, 73, 2}, {4, 1, 74, 3}, {11, 0, 72, 3},
                 {1, 0, 75, 1}, {2, 0, 78, 4}, {5, 0, 79, 7}, {0, 0, 71, 2}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        X(213) = c.i213;
        run({2, 7, 1, 0, 0, 3, 3, c.c});
        EXPECT_EQ(ZTYP(3), c.ztyp3) << c.c;
        EXPECT_EQ(ZTYP(7), c.ztyp7) << c.c;
        EXPECT_EQ(ZTKS(125), 2.0f);
    }
    EXPECT_EQ(X(351), 3.0f);  // a shell cover kind not given is written as 3
}

// A rear head type of exactly 70 (from a change code, with a rear end
// without a table row) leaves the equipment kind; 71 gives 2, 81 gives 3.
TEST_F(TemaTypes, EquipmentKindAtTheBoundaries) {
    ZTYP(3) = 70;
    ZTKS(125) = 4;
    run({1, 9, 1, 0, 0, 1, 1, 0});
    EXPECT_EQ(ZTKS(125), 4.0f);

    reset_run_state(engine());
    run({1, 7, 1, 0, 0, 1, 1, 3});
    EXPECT_EQ(ZTYP(3), 71.0f);
    EXPECT_EQ(ZTKS(125), 2.0f);

    reset_run_state(engine());
    run({1, 8, 1, 0, 0, 1, 1, 0});
    EXPECT_EQ(ZTYP(3), 81.0f);
    EXPECT_EQ(ZTKS(125), 3.0f);
}

TEST_F(TemaTypes, FixedTubesheetsTurnARearHeadOfKindTenIntoABonnet) {
    run({1, 2, 1, 0, 0, 1, 10, 0});
    EXPECT_EQ(ZTYP(3), 28.0f);  // 35 becomes 28
    EXPECT_EQ(X(301), 2.0f);    // kind 10 becomes 2
    EXPECT_EQ(ZTKS(125), 1.0f);
}

TEST_F(TemaTypes, ShellCodesAndTheirTypes) {
    const struct {
        float code, ztyp1, item203_after;
    } cases[] = {{1, 10, 1}, {5, 51, 5}, {9, 52, 9}, {8, 53, 8}, {10, 100, 1}, {0, 10, 1}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        run({1, 1, c.code, 0, 0, 1, 1, 0});
        EXPECT_EQ(ZTYP(1), c.ztyp1) << c.code;
        EXPECT_EQ(X(203), c.item203_after) << c.code;
    }
}

TEST_F(TemaTypes, HeadKindsThirteenAndFourteen) {
    run({2, 2, 1, 0, 0, 13, 14, 14});
    EXPECT_EQ(X(251), 3.0f);
    EXPECT_EQ(ZTYP(2), 21.0f);
    EXPECT_EQ(A(23, 6), 14.0f);
    EXPECT_EQ(A(23, 7), 14.0f);
    EXPECT_EQ(A(23, 5), 0.0f);  // 13 became 3 first
    EXPECT_EQ(ZTYP(6), 2.0f);   // kind 14 as 3
}

TEST_F(TemaTypes, RearKindEightOfRearEndMDependsOnTheCodeOption) {
    RC(rc::CODE_OPTION) = 3;
    run({1, 2, 1, 0, 0, 1, 8, 0});
    EXPECT_EQ(X(301), 12.0f);
    reset_run_state(engine());
    RC(rc::CODE_OPTION) = 1;
    run({1, 2, 1, 0, 0, 1, 8, 0});
    EXPECT_EQ(X(301), 3.0f);
}

// Without tube side (run kind 2) the shell type is 10 and both ends follow
// their head kinds alone.
TEST_F(TemaTypes, VesselWithoutTubeSide) {
    X(23) = 2;
    run({0, 0, 0, 0, 0, 2, 5, 0});
    EXPECT_EQ(ZTKS(125), 5.0f);
    EXPECT_EQ(ZTYP(1), 10.0f);
    EXPECT_EQ(ZTYP(2), 28.0f);
    EXPECT_EQ(ZTYP(5), 4.0f);
    EXPECT_EQ(ZTYP(3), 33.0f);
    EXPECT_EQ(ZTYP(6), 7.0f);
}

}  // namespace
}  // namespace hx::test
