// The general defaults (B_GENSET): material check, default corrosion
// allowances, diameters, large-diameter plate materials, the bundle and
// tubesheet cells, metal temperatures and the hydrostatic-test case. The
// materials are those of the program folder (data/materials/README.md).
#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/defaults.h"
#include "input/message_lines.h"
#include "material/mat_prop.h"

namespace hx {
namespace {

using test::numbers_of;

class GeneralDefaults : public test::AssignTest {
  protected:
    void SetUp() override {
        AssignTest::SetUp();
        us_units();
    }
    static void us_units() {
        ZTKS(124) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
        ZDIMG(123) = 1;
    }
    static void si_units() {
        ZTKS(124) = 2;
        RC(rc::UNIT_SYSTEM) = 2;
        RC(rc::LENGTH_FACTOR) = 25.4f;
    }
    // A fresh model and results file.
    void restart() {
        ResultsFileTest::TearDown();
        AssignTest::SetUp();
        us_units();
    }
};

// Codes 101 to 479 are the short form of 1101 to 1479; a code without
// material data, or a class number left in a cell, is error 108 for its
// component; the general-data pseudo-components are no materials.
TEST_F(GeneralDefaults, MaterialCheck) {
    ZMAT(1) = 109;    // SA-516 70
    ZMAT(2) = 1104;   // named by the rules, no data
    ZMAT(5) = 1;      // a class number
    ZMAT(124) = 150;  // shell-side test pressure
    B_GENSET();
    EXPECT_EQ(ZMAT(1), 1109.0f);
    std::vector<test::Message> got;
    for (const test::Message& m : messages())
        if (m.number == 108) got.push_back(m);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].component, 2);
    EXPECT_EQ(got[0].value1, 1104.0f);
    EXPECT_EQ(got[1].component, 5);
    EXPECT_EQ(got[1].value1, 1.0f);
}

// Default corrosion allowance by TEMA class (ZMAT(123)): 1/16 in below
// class 3, 1/8 in for class 3 (3.175 mm in SI units), none for a material of
// category 3 (austenitic) whatever the class, unchanged above class 3.
TEST_F(GeneralDefaults, ShellSideCorrosionAllowance) {
    const struct {
        float material, tema_class;
        bool si;
        float given, expected, array25;
    } cases[] = {
        {1109, 1, false, 0, 0.0625f, 0.0625f},  //
        {1109, 3, false, 0, 0.125f, 0.125f},    //
        {1109, 3, true, 0, 3.175f, 3.175f},     // 0.125 x 25.4
        {1123, 1, false, 0, 0, 0.0625f},        // SA-240 304: no allowance
        {1123, 3, false, 0, 0, 0.125f},         //
        {1109, 4, false, 0.2f, 0.2f, 0.2f},     // class above 3: as given
    };
    for (const auto& c : cases) {
        restart();
        if (c.si) si_units();
        ZMAT(1) = c.material;
        ZMAT(123) = c.tema_class;
        ZDIMA(124) = c.given;
        B_GENSET();
        EXPECT_FLOAT_EQ(ZDIMA(124), c.expected) << c.material << " class " << c.tema_class;
        EXPECT_FLOAT_EQ(A(25, 124), c.array25) << c.material << " class " << c.tema_class;
    }
}

TEST_F(GeneralDefaults, GivenAllowancesStayUnlessNegative) {
    ZMAT(1) = 1109;
    ZMAT(123) = 1;
    D(13) = 1;
    ZDIMA(124) = 0.25f;
    D(14) = 1;
    ZDIMA(125) = -1;
    A(25, 125) = 0.3f;
    B_GENSET();
    EXPECT_EQ(ZDIMA(124), 0.25f);
    EXPECT_EQ(ZDIMA(125), 0.0f);
    EXPECT_EQ(A(25, 125), 0.0f);
}

// The tube side takes the first material of the front head cylinder, the
// front cover, the rear head cylinder and the rear cover; the expansion
// joint the shell-side allowance.
TEST_F(GeneralDefaults, TubeSideAndJointAllowances) {
    ZMAT(1) = 1109;
    ZMAT(5) = 1123;  // the first tube-side material: austenitic
    ZMAT(3) = 1109;
    ZMAT(123) = 1;
    ZNO(130) = -1;
    B_GENSET();
    EXPECT_EQ(ZDIMA(125), 0.0f);
    EXPECT_EQ(A(25, 125), 0.0625f);
    EXPECT_EQ(ZNO(130), 0.0625f);  // from the shell side

    restart();
    ZMAT(1) = 1109;
    ZMAT(2) = 1109;
    ZMAT(123) = 1;
    ZTKS(125) = 5;  // no tube side: the tube side takes the shell side's
    D(14) = 1;
    ZDIMA(125) = 0.5f;
    B_GENSET();
    EXPECT_EQ(ZDIMA(125), 0.0625f);
}

// A pipe-form cylinder (word 4 at most 26) above 42 in takes the plate
// material of its header (word 7) with message 339; at 42 in exactly it
// keeps its material. SA-106 B names SA-516 60 (1107).
TEST_F(GeneralDefaults, LargeDiameterPipeBecomesPlate) {
    ZMAT(1) = 1901;
    ZOD(1) = 48;
    B_GENSET();
    EXPECT_EQ(ZMAT(1), 1107.0f);
    const std::vector<test::Message> m = messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().number, 339);
    EXPECT_EQ(m.back().component, 1);
    EXPECT_EQ(m.back().kind, "Warning");

    restart();
    ZMAT(1) = 1901;
    ZOD(1) = 42;
    B_GENSET();
    EXPECT_EQ(ZMAT(1), 1901.0f);
    for (const test::Message& x : messages()) EXPECT_NE(x.number, 339);

    // A nozzle neck counts by its outside diameter; SI: 42 in = 1066.8 mm.
    restart();
    si_units();
    ZMAT(61) = 1901;
    ZOD(61) = 1100;
    B_GENSET();
    EXPECT_EQ(ZMAT(61), 1107.0f);
}

// A pipe-form shell takes the standard pipe outside diameter (within
// 0.01 in); a plate shell given by both diameters keeps the inside one.
TEST_F(GeneralDefaults, ShellDiameters) {
    ZMAT(1) = 1901;
    ZOD(1) = 24.005f;
    B_GENSET();
    EXPECT_EQ(ZOD(1), 24.0f);

    restart();
    ZMAT(1) = 1109;
    ZOD(1) = 24.5f;
    ZDIMH(1) = 24.0f;
    B_GENSET();
    EXPECT_EQ(ZOD(1), 0.0f);

    // A cylinder without diameters takes the general inside diameter.
    restart();
    ZMAT(1) = 1109;
    ZDIMH(1) = 30;
    ZMAT(2) = 1109;
    ZDIME(123) = 30;
    B_GENSET();
    EXPECT_EQ(ZDIMH(2), 30.0f);
}

// The angle of ZDIMD(130) by design-code selector: at most 60 under
// selector 2, 30 when above 30 under selector 1, as given under selector 3;
// item 411 overrides.
TEST_F(GeneralDefaults, AngleByDesignCode) {
    const struct {
        float selector, given, item411, expected;
    } cases[] = {{2, 75, 0, 60}, {1, 45, 0, 30}, {3, 75, 0, 75},
                 {2, 0, 0, 30},  {1, 20, 0, 20}, {1, 45, 40, 40}};
    for (const auto& c : cases) {
        restart();
        ZDIMG(123) = c.selector;
        ZDIMD(130) = c.given;
        X(411) = c.item411;
        B_GENSET();
        EXPECT_EQ(ZDIMD(130), c.expected) << c.selector << " " << c.given;
        EXPECT_EQ(RC(rc::CODE_OPTION), c.selector);
    }
}

// Component 43 needs a shell nozzle in the bundle zone (location 2.5 to
// 7.5), for type 2 one under a dome head: 513 when there is none, 514 when
// it has no dome; either removes component 43.
TEST_F(GeneralDefaults, Component43NeedsItsNozzle) {
    const auto run = [this](bool nozzle, bool dome, float joint_location) {
        restart();
        ZTYP(43) = 2;
        ZMAT(43) = 1109;
        if (nozzle) {
            ZDIMC(62) = 1;
            ZNO(62) = 3;
            ZDIMB(62) = 0;
        }
        if (dome) {
            ZNO(72) = 3;
            ZDIMB(72) = 0;
        }
        ZNO(115) = joint_location;
        B_GENSET();
        std::vector<int> n;
        for (const test::Message& m : messages())
            if (m.component == 43) n.push_back(m.number);
        return n;
    };
    EXPECT_EQ(run(false, false, 0), std::vector<int>{513});
    EXPECT_EQ(ZTYP(43), 1.0f);
    EXPECT_EQ(ZMAT(43), 0.0f);
    EXPECT_EQ(run(true, false, 0), std::vector<int>{514});
    EXPECT_EQ(run(true, true, 0), std::vector<int>{});
    EXPECT_EQ(ZTYP(43), 2.0f);
    EXPECT_EQ(run(true, false, 3), std::vector<int>{});  // at the expansion joint
}

// Fixed tubesheets with shell and tubes of one material at one metal
// temperature would have no differential expansion: message 94 and the
// shell's temperature moves by 0.0001.
TEST_F(GeneralDefaults, EqualMetalTemperaturesAndExpansion) {
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    ZMAT(38) = 1109;
    ZNO(124) = 200;
    ZNO(125) = 200;
    B_GENSET();
    EXPECT_EQ(ZDIMD(125), 200.0f);
    EXPECT_EQ(ZDIMD(124), 200.0f + 0.0001f);
    const std::vector<test::Message> m = messages();
    ASSERT_EQ(numbers_of(m), std::vector<int>{94});
    EXPECT_EQ(m[0].component, 38);

    // Item 1661 = 2 asks for no such check; another tube material differs.
    restart();
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    ZMAT(38) = 1109;
    ZDIMD(124) = ZDIMD(125) = 200;
    X(1661) = 2;
    B_GENSET();
    EXPECT_EQ(ZDIMD(124), 200.0f);

    restart();
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    ZMAT(38) = 1904;  // SA-213 TP304
    ZDIMD(124) = ZDIMD(125) = 200;
    B_GENSET();
    EXPECT_EQ(ZDIMD(124), 200.0f);
}

// Item 1495 is the tube's expansion coefficient in 10^-6 per degree, the
// unit of the fetched shell value: equal values give message 94.
TEST_F(GeneralDefaults, GivenTubeExpansionComparesInTheSameUnit) {
    ZTKS(125) = 1;
    ZMAT(1) = 1109;
    ZDIMD(124) = ZDIMD(125) = 200;
    float t = 200;
    B_GET_MAT_PROP(7, 1109, t, 0, 0);
    X(1495) = engine().material.result(1);
    ASSERT_GT(X(1495), 1.0f);
    B_GENSET();
    EXPECT_EQ(ZDIMD(124), 200.0f + 0.0001f);
}

TEST_F(GeneralDefaults, BundleAndTubesheetCells) {
    ZTYP(3) = 31;
    ZDIMC(125) = 4;  // four tube passes
    X(1016) = 1;
    ZTYP(117) = 94;
    ZDIMB(38) = 192;
    ZTKS(125) = 4;
    B_GENSET();
    EXPECT_EQ(ZTYP(3), 32.0f);
    EXPECT_EQ(ZTYP(44), 4.0f);
    EXPECT_EQ(RC(118), 2.0f);
    EXPECT_EQ(ZNO(12), 2.0f);
    EXPECT_EQ(ZDIMD(117), 168.0f);  // 192 - 24 in
    EXPECT_EQ(ZDIMC(123), 1.0f);    // a kettle stands horizontal

    restart();
    ZDIMC(125) = 2;
    ZNO(12) = 3;  // a given tubesheet code wins
    B_GENSET();
    EXPECT_EQ(ZTYP(44), 3.0f);
    EXPECT_EQ(RC(118), 1.0f);
    EXPECT_EQ(ZNO(12), 3.0f);

    // A U-tube rear head (type 70 to 79) has no rear cover nor rear tubesheet.
    restart();
    ZTYP(3) = 75;
    for (int k : {6, 12, 14, 16}) ZMAT(k) = 1109;
    B_GENSET();
    for (int k : {6, 12, 14, 16}) EXPECT_EQ(ZMAT(k), 0.0f) << k;
}

// The hydrostatic-test design case sets the allowances aside; a later pass
// of the same run without it puts them back; the next run starts without
// them.
TEST_F(GeneralDefaults, HydrotestCaseSetsTheAllowancesAsideForTheRunOnly) {
    const auto prepare = [] {
        ZMAT(1) = 1109;
        ZMAT(123) = 4;  // no class allowance overwrites them
        D(13) = D(14) = 1;
        X(13) = ZDIMA(124) = 0.125f;
        X(14) = ZDIMA(125) = 0.0625f;
        X(1491) = A(16, 43) = 0.01f;
        X(1690) = 0.2f;
    };
    prepare();
    X(1105) = 2;
    X(1737) = 1;
    D(1737) = 1;
    B_GENSET();
    EXPECT_EQ(X(13), -1.0f);
    EXPECT_EQ(X(14), -1.0f);
    EXPECT_EQ(ZDIMA(124), 0.0f);
    EXPECT_EQ(ZDIMA(125), 0.0f);
    EXPECT_EQ(A(16, 43), 0.0f);
    EXPECT_EQ(X(1491), 0.0f);
    EXPECT_EQ(X(1690), 0.0f);

    X(1105) = 1;  // a later pass of this run
    B_GENSET();
    EXPECT_EQ(X(13), 0.125f);
    EXPECT_EQ(ZDIMA(124), 0.125f);
    EXPECT_EQ(ZDIMA(125), 0.0625f);
    EXPECT_EQ(A(16, 43), 0.01f);
    EXPECT_EQ(X(1690), 0.2f);

    // The next design run: another job keeps its own allowances.
    prepare();
    X(1105) = 2;
    X(1737) = 1;
    D(1737) = 1;
    B_GENSET();
    restart();  // clears every run-scoped area, as the start of a run does
    ZMAT(1) = 1109;
    ZMAT(123) = 4;
    D(13) = 1;
    X(13) = ZDIMA(124) = 0.03f;
    B_GENSET();
    EXPECT_EQ(X(13), 0.03f);
    EXPECT_EQ(ZDIMA(124), 0.03f);
}

// A test based on more than the design pressure (item 1737 or run-control
// cell 231 above 2) keeps the allowances.
TEST_F(GeneralDefaults, HydrotestCaseOnlyForTestBasesUpToTwo) {
    ZMAT(123) = 4;
    D(13) = 1;
    X(13) = ZDIMA(124) = 0.125f;
    X(1105) = 2;
    X(1737) = 3;
    D(1737) = 1;
    B_GENSET();
    EXPECT_EQ(X(13), 0.125f);

    restart();
    ZMAT(123) = 4;
    D(13) = 1;
    X(13) = ZDIMA(124) = 0.125f;
    X(1105) = 2;
    X(1737) = 1;  // not given by the engineer: cell 231 decides
    D(1737) = 0;
    RC(231) = 3;
    B_GENSET();
    EXPECT_EQ(X(13), 0.125f);
}

}  // namespace
}  // namespace hx
