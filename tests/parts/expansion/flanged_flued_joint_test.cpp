// The flanged-and-flued joint design (TEMA RCB-8) on a geometry that its
// analysis cannot take: the joint fails with its flags and an Error message,
// and the redesign of the fixed-tubesheet calculation does not accept it.
// The stress allowables of each load case and location of a joint it takes.
// The fixed-tubesheet run's own load set of the operating cases given case
// by case.
#include "parts/expansion/flanged_flued_joint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "data/tema_fixed_cases.h"
#include "parts/expansion/joint_record.h"
#include "parts/expansion/joint_driver.h"
#include "parts/expansion/joint_messages.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class RefusedJoint : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // A joint of SA-516 70 on a 24.5 in x 0.25 in shell at 300 F, without an
    // outer cylinder, no pressure and no axial load.
    static ExjdesArgs joint() {
        ExjdesArgs g;
        g.temperature = 300;
        g.joint_material = g.outer_material = g.shell_material = 1109;
        g.ds = 24.5f;
        g.ts = 0.25f;
        g.tc_given = -1;
        g.length = 100;
        g.type = 1;
        return g;
    }
    // The condition's flags 2 (plate check) and 3 (fatigue) are set, there
    // is no spring rate, and Error 3951 names the condition and reason 2.
    void expect_refused(const ExjdesArgs& g, int condition) {
        const auto& flags = condition == 2 ? g.flags_new : g.flags_corr;
        EXPECT_EQ(flags[1], 1);
        EXPECT_EQ(flags[2], 1);
        EXPECT_EQ(condition == 2 ? g.rate_new : g.rate_corr, 0);
        const test::Message m = message(static_cast<int>(kMsgJointNotAnalysed));
        EXPECT_EQ(m.kind, "Error");
        EXPECT_EQ(m.component, 117);
        EXPECT_EQ(m.value1, condition);
        EXPECT_EQ(m.value2, 2);
    }
};

// Type 3 has no outer knuckle (ro = lo = 0), so the plate's outer element is
// the outer cylinder; without one its wall is tc = 0. The analysis divides
// by the element's thickness (wb = (...)/(E2 t2), D2 = 0.0916 E2 t2^3), so
// it refuses the joint: reason 2 (thickness), in the new condition (2).
// Before, every stress and the spring rate stayed 0, N = 1e6 cycles, and no
// flag was set. Now the plate check (flag 2) and the fatigue check (flag 3)
// fail, no cycle life is stored, and Error 3951 (2, 2) says why.
TEST_F(RefusedJoint, NoOuterElementFailsWithItsMessage) {
    ExjdesArgs g = joint();
    g.type = 3;
    g.t_given = 0.25f;
    g.mode = 2;
    EXJDES_New(g);
    EXPECT_EQ(engine().records.read.word(432), 0);
    expect_refused(g, 2);
}

// A joint of type 1 with a given plate t = 0.25 in and a joint corrosion
// allowance cj = 0.25 in: new, the knuckles are ri = ro = 3 t = 0.75 in and
// the plate analyses (no load, so no stress and every check passes); the
// corroded plate is t' = t - cj = 0 in, the knuckle element of thickness t'
// has no wall, and the corroded condition (4) is refused for its thickness.
TEST_F(RefusedJoint, CorrodedPlateOfNoThicknessIsRefused) {
    ExjdesArgs g = joint();
    g.t_given = 0.25f;
    g.cj = 0.25f;
    g.mode = 2;
    EXJDES_New(g);
    EXPECT_EQ(g.flags_new[1], 0);
    EXPECT_EQ(g.flags_new[2], 0);
    EXPECT_GT(g.rate_new, 0);
    EXPECT_FALSE(has_message(static_cast<int>(kMsgJointNotAnalysed)));
    ASSERT_TRUE(open_results_file(path_.c_str()));  // reading closed it
    g.mode = 4;
    EXJDES_New(g);
    expect_refused(g, 4);
}

// The redesign after the tubesheets (a larger diameter three times, a
// thicker plate 24 times, then one joint more, up to 5 joints) on a joint
// of type 8 (ZTYP 98; like type 3 without an outer knuckle, ro = lo = 0)
// with no outer cylinder (input item 150 = 1): no
// diameter, plate or joint count gives the outer element a wall, so the
// redesign runs to its last bound, 5 joints, instead of taking the first
// evaluation (1 joint) as passing.
TEST_F(RefusedJoint, RedesignDoesNotAcceptIt) {
    ZTKS(125) = 1;
    ZTYP(117) = 98;
    ZMAT(117) = 1109;
    ZMAT(1) = 1109;
    ZOD(1) = 24.5f;
    ZTKS(1) = 0.25f;
    ZNO(124) = 300;
    X(150) = 1;
    X(1411) = 100;
    B_EXPANSION_JOINT();
    EXPECT_EQ(ZDIMJ(118), 5);
    EXPECT_EQ(message(static_cast<int>(kMsgJointNotAnalysed)).kind, "Error");
}

// The stress allowables of the plate (words 459-479, three locations of the
// seven load cases) and of the junctions (word 491 keeps the last case's),
// with the job's multipliers of the joint's allowable S (items 1412-1414,
// 1488-1490 in arrays 21-26 of component 117). With S = 20000 psi given:
//   plate: case 2: 1.1 S = 22000; cases 3, 4: 1.2 S = 24000 (case 3 with
//   the class default switched on, A(16, 119) = 2, still takes the
//   multiplier); cases 1, 5, 6, 7: 2.5 S = 50000 psi, at every location;
//   junctions: case 7: 2.6 S = 52000 psi in word 491.
// The plate check (flag 2) fails exactly when a plate stress (words 43-63)
// exceeds its case's allowable, the junction check (which sets flag 6 in
// the sizing pass 9) when a junction stress (words 64-91) exceeds 1.3 S =
// 26000 (case 2), 1.4 S = 28000 (cases 3, 4) or 2.6 S = 52000 psi.
class JointChecks : public RefusedJoint {};

TEST_F(JointChecks, AllowablesOfEachLoadCaseAndLocation) {
    const float mult[6] = {1.1f, 1.2f, 2.5f, 1.3f, 1.4f, 2.6f};
    for (int i = 0; i < 6; ++i) A(21 + i, 117) = mult[i];
    A(16, 119) = 2;
    ExjdesArgs g = joint();  // the plate sized (a given one clears flag 6)
    g.s_joint = 20000;
    g.p = 150;
    g.a = 2000;
    g.b = 500;
    g.c = -300;
    g.d = 800;
    g.mode = 2;
    g.pass = 9;
    g.tc_given = 0.375f;
    g.lc = 2;
    EXJDES_New(g);
    const RecordWords& w = engine().records.read.word;
    const float plate[7] = {50000, 22000, 24000, 24000, 50000, 50000, 50000};
    const float junction[7] = {52000, 26000, 28000, 28000, 52000, 52000, 52000};
    bool plate_over = false, junction_over = false;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(w(459 + 7 * j + i), plate[i]) << "case " << i + 1 << ", location " << j + 1;
            plate_over = plate_over || std::fabs(w(43 + 7 * j + i)) > plate[i];
        }
        for (int pt = 0; pt < 4; ++pt)
            junction_over = junction_over || std::fabs(w(64 + 7 * pt + i)) > junction[i];
    }
    EXPECT_EQ(w(491), 52000);
    EXPECT_EQ(g.flags_new[1], plate_over ? 1 : 0);
    EXPECT_EQ(g.flags_new[5], junction_over ? 1 : 0);
}

// Operating cases given case by case (input item 1661 = 2, item 1105 not 2):
// the joint takes Pd of the TEMA run's load cases 1 to 4 (T1..T4) in place
// of the design Pd (b) for its load cases 1, 6, 5 and 7, and the shell-side
// pressures of load cases 3 and 4 as the plate pressures of its cases 5 and
// 7. The run's table holds Pd of load case n, corrosion state k (1 new, 2
// corroded), condition c at k + 2 (c - 1) + 8 (n - 1), and the shell-side
// pressures with the three design cases first (load case n at entry n + 3).
// Seeded here: new state with the element (k = 1, c = 2, at 3, 11, 19, 27)
// T = 40, 60, 70, 90; corroded with the element (k = 2, c = 4, at 8, 16,
// 24, 32) T = 45, 65, 75, 95; shell-side pressures of load cases 1 to 4 =
// 11, 22, 75, 120 psi. With a = 2000, b = 500, c = -300, d = 800 (new) and
// b = 510, c = -310, d = 820 (corroded), P = 150 psi, p by case is
//   -b, c, a - d, a + c - d, c - b, a - b - d, a - b + c - d
// and with the load set -T1, c, a - d, a + c - d, c - T3, a - d - T2,
// a + c - d - T4:
//   new:      -40, -300, 1200, 900, -300 - 70 = -370, 1200 - 60 = 1140,
//             900 - 90 = 810;
//   corroded: -45, -310, 1180, 870, -310 - 75 = -385, 1180 - 65 = 1115,
//             870 - 95 = 775;
// q by case 0, P, 0, P, P, 0, P = 0, 150, 0, 150, 75, 0, 120 psi. Without
// the load set (item 1661 = 0) the design b and P stand: new p = -500,
// -300, 1200, 900, -800, 700, 400 and q5 = q7 = 150.
TEST_F(JointChecks, OperatingCasesGivenCaseByCaseTakeTheRunsLoadSet) {
    TEMA_FIXED_CASES& area = engine().tema_fixed_cases;
    const float t_new[4] = {40, 60, 70, 90}, t_corr[4] = {45, 65, 75, 95};
    for (int n = 1; n <= 4; ++n) {
        area.pd(1 + 2 * (2 - 1) + 8 * (n - 1)) = t_new[n - 1];
        area.pd(2 + 2 * (4 - 1) + 8 * (n - 1)) = t_corr[n - 1];
    }
    const float shell_pressure[4] = {11, 22, 75, 120};
    for (int n = 1; n <= 4; ++n) area.cases.shell_pressure[static_cast<std::size_t>(n + 2)] =
        shell_pressure[n - 1];
    struct Case {
        float item_1661;
        int64_t mode;
        float p[7], q[7];
    };
    const Case cases[] = {
        {2, 2, {-40, -300, 1200, 900, -370, 1140, 810}, {0, 150, 0, 150, 75, 0, 120}},
        {2, 4, {-45, -310, 1180, 870, -385, 1115, 775}, {0, 150, 0, 150, 75, 0, 120}},
        {0, 2, {-500, -300, 1200, 900, -800, 700, 400}, {0, 150, 0, 150, 150, 0, 150}}};
    for (const Case& c : cases) {
        X(1661) = c.item_1661;
        X(1105) = 1;
        ExjdesArgs g = joint();
        g.p = 150;
        g.a = 2000;
        g.b = 500;
        g.c = -300;
        g.d = 800;
        g.b_corr = 510;
        g.c_corr = -310;
        g.d_corr = 820;
        g.tc_given = 0.375f;
        g.lc = 2;
        g.mode = c.mode;
        EXJDES_New(g);
        const RecordWords& w = engine().records.read.word;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(w(jrec::CASE_LOAD_TERM_FIRST + i), c.p[i])
                << "item 1661 " << c.item_1661 << ", mode " << c.mode << ", case " << i + 1;
            EXPECT_EQ(w(jrec::CASE_PRESSURE_FIRST + i), c.q[i])
                << "item 1661 " << c.item_1661 << ", mode " << c.mode << ", case " << i + 1;
        }
    }
}

}  // namespace
}  // namespace hx
