// The shell-stress limits of the fixed-tubesheet analysis as the tubesheet
// section checks them after its passes: the once-per-call redesign above
// SPS,s, Warning 769 when it does not cure, Warning 528 within SPS,s.
#include "parts/tubesheets/tubesheet_stress_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"
#include "entry/results_file_fixture.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx {
namespace {

using U = UHX_FIXED_RESULTS;

bool emitted(int64_t component, int64_t number) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 50; ++i)
        if (m.component(i) == component && m.number(i) == number) return true;
    return false;
}

// A BEM-like fixed exchanger in inches whose shell (Ss = 20 000 psi and
// Sy,s = 32 500 psi at its design temperature) the analysis checked:
//   SPS,s = max(3 Ss, 2 Sy,s) = max(60 000, 65 000) = 65 000 psi (ceiling)
//   design cases 1 to 4: allowable 1.5 Ss = 30 000 psi.
// Both tubesheets stand at 1.625 in (ZTKS and A31), design method 2 (the
// shell band) was asked for.
class TubesheetStressLimits : public ResultsFileTest {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        ResultsFileTest::SetUp();
        gen::equipment_kind() = 1.0f;
        gen::tubesheet_method() = 1.0f;
        X(147) = 2.0f;
        for (long long ts : {11LL, 12LL}) ZTKS(ts) = A(31, ts) = 1.625f;
        uhx13::FixedWork w;
        w.set[0].ss = 20000.0f;
        w.sy_s = 32500.0f;
        engine().uhx_fixed_results.shell_sps_design = uhx13::shell_sps_at_design(w, 3.0f);
        RC(10) = 11;
    }
    void TearDown() override {
        ResultsFileTest::TearDown();
        reset_run_state(engine());
    }
    // The results file holds `line` (the file is closed by the check).
    void expect_line(const std::string& line) {
        const std::string out = contents();
        EXPECT_NE(out.find(line), std::string::npos) << out;
    }
    // The shell stress of one case as the analysis leaves it (position 1).
    static void shell_stress(int side, int load_case, int pass, float stress, float allowable) {
        U& u = engine().uhx_fixed_results;
        u.at(U::SigmaS, side, load_case, pass) = stress;
        u.at(U::ShellAllowable, side, load_case, pass) = allowable;
        u.computed[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(pass - 1)]
                  [static_cast<std::size_t>(load_case - 1)] = true;
    }
};

TEST_F(TubesheetStressLimits, CeilingIsSpsOfTheShellAtDesignTemperature) {
    EXPECT_FLOAT_EQ(engine().uhx_fixed_results.shell_sps_design, 65000.0f);
}

// (a) Case 1 of the corroded pass, front: sigma_s = 70 000 > 65 000 psi,
// the front not rated, no restart yet: both tubesheets cleared, design
// method 1, the section runs again; nothing reported yet.
// (b) The redesign (both at 1.75 in now) still leaves 70 000 psi: no second
// restart; Warning 769 for the shell (component 1) with 70 000 and 65 000,
// and the switch that stands for the end-of-run shell warning.
TEST_F(TubesheetStressLimits, AboveTheCeilingRedesignsOnceThenWarns) {
    shell_stress(1, 1, 1, 70000.0f, 30000.0f);
    TubesheetCall call;
    EXPECT_TRUE(tubesheet_stress_limits(call, false));
    EXPECT_TRUE(call.stress_restart);
    for (long long ts : {11LL, 12LL}) {
        EXPECT_EQ(ZTKS(ts), 0.0f) << ts;
        EXPECT_EQ(A(31, ts), 0.0f) << ts;
    }
    EXPECT_EQ(X(147), 1.0f);
    EXPECT_FALSE(emitted(1, 769));
    EXPECT_EQ(engine().fixed_ts_results->stress_limit_switch, 0);

    for (long long ts : {11LL, 12LL}) ZTKS(ts) = A(31, ts) = 1.75f;
    EXPECT_FALSE(tubesheet_stress_limits(call, false));
    EXPECT_EQ(ZTKS(11), 1.75f);
    EXPECT_EQ(A(31, 12), 1.75f);
    EXPECT_TRUE(emitted(1, 769));
    EXPECT_EQ(engine().fixed_ts_results->stress_limit_switch, 1);
    expect_line("Message,Warning; 769; 1;70000.000000; 0;65000.000000;");
}

// (c) Case 3 of the new pass, rear: sigma_s = 45 000 psi, above 1.5 Ss =
// 30 000 but within SPS,s = 65 000: Warning 528 with 45 000 and 30 000, no
// restart, the thicknesses stay.
TEST_F(TubesheetStressLimits, AboveTheAllowableWithinTheCeilingWarns) {
    shell_stress(2, 3, 2, 45000.0f, 30000.0f);
    TubesheetCall call;
    EXPECT_FALSE(tubesheet_stress_limits(call, false));
    EXPECT_FALSE(call.stress_restart);
    EXPECT_EQ(ZTKS(11), 1.625f);
    EXPECT_EQ(X(147), 2.0f);
    EXPECT_FALSE(emitted(1, 769));
    expect_line("Message,Warning; 528; 1;45000.000000; 0;30000.000000;");
}

// A side this call raised is not reported within the ceiling; a rated
// front (a thickness the user gave) is never redesigned: 769 at once.
TEST_F(TubesheetStressLimits, RaisedSideAndRatedFront) {
    shell_stress(1, 2, 1, 45000.0f, 30000.0f);
    TubesheetCall call;
    call.front_raised = true;
    EXPECT_FALSE(tubesheet_stress_limits(call, false));
    EXPECT_FALSE(emitted(1, 528));

    shell_stress(2, 7, 1, 66000.0f, 65000.0f);
    ZDIMH(15) = 1.625f;
    EXPECT_FALSE(tubesheet_stress_limits(call, true));
    EXPECT_FALSE(call.stress_restart);
    EXPECT_EQ(ZTKS(11), 1.625f);
    EXPECT_TRUE(emitted(1, 769));
}

// A rear thickness the user gave (ZDIMH(16) above 0) survives the
// redesign; the front is cleared.
TEST_F(TubesheetStressLimits, GivenRearThicknessSurvivesTheRedesign) {
    shell_stress(1, 5, 1, 70000.0f, 65000.0f);
    ZDIMH(16) = 1.625f;
    TubesheetCall call;
    EXPECT_TRUE(tubesheet_stress_limits(call, false));
    EXPECT_EQ(ZTKS(11), 0.0f);
    EXPECT_EQ(ZTKS(12), 1.625f);
    EXPECT_EQ(A(31, 12), 1.625f);
}

// Warning 785: with neither thickness fixed yet (A31 = 0) the largest
// required thickness of all cases, R = max(h_b, h_s) = max(1.20, 1.05,
// 1.30, 0.90) = 1.30 in, is kept; against 1.625 in: 0.9 x 1.625 = 1.4625 >
// 1.30, so the tubesheets are much thicker than needed (values 1.625, 1.30).
// With method 1 for the tubesheets it is given; method 2 gives none.
TEST_F(TubesheetStressLimits, MuchThickerThanRequired) {
    U& u = engine().uhx_fixed_results;
    shell_stress(1, 1, 1, 10000.0f, 30000.0f);
    shell_stress(2, 6, 2, 10000.0f, 65000.0f);
    u.at(U::Hb, 1, 1, 1) = 1.20f;
    u.at(U::Hs, 1, 1, 1) = 1.05f;
    u.at(U::Hb, 2, 6, 2) = 1.30f;
    u.at(U::Hs, 2, 6, 2) = 0.90f;
    X(147) = 1.0f;
    A(31, 11) = A(31, 12) = 0;
    TubesheetCall call;
    EXPECT_FALSE(tubesheet_stress_limits(call, false));
    EXPECT_FLOAT_EQ(call.largest_required, 1.30f);
    EXPECT_TRUE(emitted(0, 785));
    expect_line("Message,Warning; 785; 0;1.625000; 0;1.300000;");
}

TEST_F(TubesheetStressLimits, NoNoteOfThicknessUnderMethod2) {
    U& u = engine().uhx_fixed_results;
    shell_stress(1, 1, 1, 10000.0f, 30000.0f);
    u.at(U::Hb, 1, 1, 1) = 1.0f;
    X(147) = 1.0f;
    A(31, 11) = A(31, 12) = 0;
    gen::tubesheet_method() = 2.0f;
    TubesheetCall call;
    EXPECT_FALSE(tubesheet_stress_limits(call, false));
    EXPECT_FALSE(emitted(0, 785));
}

// Warning 151 after the passes: the analysis left the front's given 1.625
// in failing (it needs 1.6875 in), the rear passing: one message, for the
// front tubesheet (component 11), with the two thicknesses.
TEST_F(TubesheetStressLimits, GivenThicknessStillFailingAfterThePasses) {
    U& u = engine().uhx_fixed_results;
    u.given_short = {1.625f, 0.0f};
    u.given_needed = {1.6875f, 0.0f};
    tubesheet_given_failures();
    EXPECT_TRUE(emitted(11, 151));
    EXPECT_FALSE(emitted(12, 151));
    expect_line("Message,Warning; 151;11;1.625000; 0;1.687500;");
}

// Note 795: the allowable axial differential expansions of both passes
// (gamma-range search): positive 0.180 in (corroded) and 0.205 in (new),
// negative -0.150 in and -0.125 in. A18(128) = min(0.180, 0.205) = 0.180,
// A19(128) = max(-0.150, -0.125) = -0.125: the note with -0.125 and 0.180.
// Without the new condition's limits min(0.180, 0) = 0: no note.
TEST_F(TubesheetStressLimits, NoteOfTheExpansionRangeOfBothPasses) {
    A(27, 128) = 0.180f;
    A(28, 128) = -0.150f;
    TubesheetCall first;
    EXPECT_FALSE(tubesheet_stress_limits(first, false));
    EXPECT_EQ(A(18, 128), 0.0f);
    EXPECT_FALSE(emitted(0, 795));

    A(27, 129) = 0.205f;
    A(28, 129) = -0.125f;
    TubesheetCall second;
    EXPECT_FALSE(tubesheet_stress_limits(second, false));
    EXPECT_EQ(A(18, 128), 0.180f);
    EXPECT_EQ(A(19, 128), -0.125f);
    expect_line("Message,Note; 795; 0;-0.125000; 0;0.180000;");
}

}  // namespace
}  // namespace hx
