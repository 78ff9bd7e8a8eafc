// The operating load cases of the ASME fixed-tubesheet analysis given case
// by case (input item 1661 = 2): the per-case table filled from the input
// tables and the job's operating values, and the cases that take it.
#include "parts/tubesheets/uhx_fixed_oper_cases.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/tube_joint_cases.h"

namespace hx::uhx13 {
namespace {

class UhxFixedOperCases : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
    static FixedWork work() {
        FixedWork w;
        w.design = true;
        w.ta = 20;
        w.t_shell = 200;
        w.t_tube = 300;
        for (int c = 1; c <= kCases; ++c) {
            w.ps[static_cast<std::size_t>(c)] = 0.8f;  // design pressures
            w.pt[static_cast<std::size_t>(c)] = 1.2f;
        }
        return w;
    }
};

// SI job (unit system 2): the input tables hold bar, the analysis MPa,
// factor 0.1. Operating temperatures 167 = 180, 168 = 260; operating
// pressures 1657 = 10 bar (1.0 MPa shell), 1658 = 15 bar (1.5 MPa tube).
// Case 9 given: Ps 20 bar, Pt 35 bar, Ts 150, Tt 250.
//   case  Tt         Ts    Pt    Ps
//   5     20.00001   20    0     0
//   6     260        20    1.5   0
//   7     180        180   0     1.0
//   8     300        200   1.5   1.0
//   9     250        150   3.5   2.0
//   10-13 no value given: not computed.
TEST_F(UhxFixedOperCases, GivenCasesTakeTheTableFilledFromTheInput) {
    X(1) = 2;
    X(1661) = 2;
    X(167) = 180;
    X(168) = 260;
    X(1657) = 10;
    X(1658) = 15;
    X(1932) = 20;   // Ps, case 9
    X(1942) = 35;   // Pt, case 9
    X(1952) = 150;  // Ts, case 9
    X(1962) = 250;  // Tt, case 9
    FixedWork w = work();
    case_temperatures(w);
    case_pressures(w);
    const float tt[] = {20.00001f, 260, 180, 300, 250};
    const float ts[] = {20, 20, 180, 200, 150};
    const float pt[] = {0, 1.5f, 0, 1.5f, 3.5f};
    const float ps[] = {0, 0, 1.0f, 1.0f, 2.0f};
    for (int c = 5; c <= 9; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const auto k = static_cast<std::size_t>(c - 5);
        EXPECT_FLOAT_EQ(case_tube_temp(w, c), tt[k]) << c;
        EXPECT_FLOAT_EQ(case_shell_temp(w, c), ts[k]) << c;
        EXPECT_NEAR(w.pt[i], pt[k], 1e-6) << c;
        EXPECT_NEAR(w.ps[i], ps[k], 1e-6) << c;
        EXPECT_FALSE(w.skip[i]) << c;
    }
    for (int c = 10; c <= 13; ++c) EXPECT_TRUE(w.skip[static_cast<std::size_t>(c)]) << c;
    // The copies of the input tables: table 4 (shell-side pressure),
    // entry 5 (case 9) as given.
    EXPECT_FLOAT_EQ(engine().tube_joint.word(tube_joint_cases::INPUT_COPIES + 30 + 4), 20.0f);
    // Cases 1 to 4 keep their pressures.
    EXPECT_FLOAT_EQ(w.pt[1], 1.2f);
}

// Without item 1661 = 2 (or with the hydrotest design case, item 1105 = 2)
// every case keeps the call's temperatures and pressures.
TEST_F(UhxFixedOperCases, WithoutGivenCasesNothingChanges) {
    X(1932) = 20;
    X(1952) = 150;
    for (float item_1105 : {0.0f, 2.0f}) {
        X(1661) = item_1105 == 2 ? 2.0f : 0.0f;
        X(1105) = item_1105;
        FixedWork w = work();
        case_temperatures(w);
        case_pressures(w);
        for (int c = 5; c <= kCases; ++c) {
            EXPECT_FLOAT_EQ(case_shell_temp(w, c), 200.0f);
            EXPECT_FLOAT_EQ(w.ps[static_cast<std::size_t>(c)], 0.8f);
            EXPECT_FALSE(w.skip[static_cast<std::size_t>(c)]);
        }
    }
}

}  // namespace
}  // namespace hx::uhx13
