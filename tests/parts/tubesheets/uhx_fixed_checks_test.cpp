// The check tables of the ASME fixed-tubesheet analysis and the end-of-run
// checks that read them: per-case stresses of the final run of a design call
// set by hand beside the UHX-13 allowables worked out below, the tables
// filled from them, and the warnings of the end of the run.
//
// Materials (psi): tubesheet S = 20 000; shell Ss = 20 000, Sy,s = 32 500;
// channel Sc = 20 000; tubes St = 15 000, Sy,t = 30 000, Et = 27.9e6.
//   tubesheet bending, cases 1-4:  1.5 S = 30 000 (UHX-13.5.7)
//   tubesheet shear:               0.8 S = 16 000 (UHX-13.5.8)
//   shell, cases 1-4:              1.5 Ss = 30 000 (UHX-13.5.10)
//   shell after the UHX-13.7 step: SPS,s = max(3 Ss, 2 Sy,s)
//                                        = max(60 000, 65 000) = 65 000
//   tubes, operating cases:        2 St = 30 000 (UHX-13.5.9)
//   tube buckling, 3/4 in x 0.065 in tubes, lt = 24 in, Fs = 2.0:
//     rt = sqrt(0.75^2 + 0.62^2)/4 = sqrt(0.9469)/4 = 0.24327 in
//     Ft = lt/rt = 24/0.24327 = 98.66
//     Ct = sqrt(2 pi^2 Et/Sy,t) = sqrt(19.7392 x 27.9e6/30 000) = 135.49
//     Ft < Ct: Stb = (Sy,t/Fs)(1 - Ft/(2 Ct)) = 15 000 (1 - 98.66/270.98)
//                  = 15 000 x 0.63592 = 9538.8 (below St)
#include "parts/tubesheets/uhx_fixed_checks.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/uhx_check_tables.h"
#include "parts/shells/shells_fixture.h"
#include "run/end_of_run_checks.h"

namespace hx {
namespace {

using F = FIXED_TS_RESULTS;

class UhxFixedChecks : public test::ShellTest {
  protected:
    // A case of the front tubesheet (sweep 1 unless given) as the final run
    // of a design call leaves it.
    static void set(F::Array a, int c, int pass, float value, int sweep = 1) {
        engine().fixed_ts_results->at(a, 1, c, pass, sweep) = value;
    }
    static void computed(int c, int pass) {
        engine().uhx_fixed_results.computed[0][static_cast<std::size_t>(pass - 1)]
                                           [static_cast<std::size_t>(c - 1)] = true;
    }
    // Within every allowable: the plain values of a passing case.
    static void passing_case(int c, int pass, int sweep = 1) {
        const bool design = c <= 4;
        set(F::Sigma, c, pass, 12000, sweep);
        set(F::SigmaAllowable, c, pass, design ? 30000 : 65000, sweep);
        set(F::Tau, c, pass, 8000, sweep);
        set(F::TauAllowable, c, pass, 16000, sweep);
        set(F::SigmaT, c, pass, 3000, sweep);
        set(F::SigmaTFtMin, c, pass, 2000, sweep);
        set(F::SigmaTFtMax, c, pass, 4000, sweep);
        set(F::TubeAllowable, c, pass, design ? 15000 : 30000, sweep);
        set(F::SigmaS, c, pass, 20000, sweep);
        set(F::ShellAllowable, c, pass, design ? 30000 : 65000, sweep);
        set(F::SigmaC, c, pass, 18000, sweep);
        set(F::ChannelAllowable, c, pass, design ? 30000 : 60000, sweep);
        set(F::ShellAxial, c, pass, 6000, sweep);
        set(F::ShellAxialAllowable, c, pass, design ? 20000 : 65000, sweep);
        set(F::CompressiveAllowable, c, pass, 9000, sweep);
    }
    // Case 3 (corroded): bending 33 000 > 30 000 and shell 45 000 > 30 000
    // (sweep 2: 47 000); case 2 (corroded): shell 50 000, corrected by the
    // UHX-13.7 step, held against SPS,s = 65 000; case 7 (new condition):
    // tube stress at Ft,min -12 000, beyond Stb = 9538.8; the plain tube
    // stress -8000 within it. Case 4 (corroded) was not computed in this
    // run: its cells keep an earlier 99 999 psi shell stress.
    static void cases() {
        for (int c : {2, 3})
            for (int sweep : {1, 2}) {
                passing_case(c, 1, sweep);
                computed(c, 1);
            }
        set(F::Sigma, 3, 1, 33000);
        set(F::SigmaS, 3, 1, 45000);
        set(F::SigmaS, 3, 1, 47000, 2);
        set(F::SigmaS, 2, 1, 50000);
        set(F::ShellAllowable, 2, 1, 65000);
        passing_case(7, 2);
        computed(7, 2);
        set(F::SigmaT, 7, 2, -8000);
        set(F::SigmaTFtMin, 7, 2, -12000);
        set(F::Stb, 7, 2, 9538.8f);
        passing_case(4, 1);
        set(F::SigmaS, 4, 1, 99999);
    }
};

TEST_F(UhxFixedChecks, TablesHoldTheStressesBesideTheirAllowables) {
    cases();
    uhx13::fill_check_tables(1);
    const UHX_CHECK_TABLES& t = engine().uhx_checks;
    EXPECT_EQ(t.Arsigma_sOut(uhx_cell(1, 1, 3, 1)), 45000.0f);
    EXPECT_EQ(t.Arsigma_sOut(uhx_cell(2, 1, 3, 1)), 47000.0f);
    EXPECT_EQ(t.UHX_SHELL_LIMITS_3(uhx_cell(1, 1, 3, 1)), 30000.0f);
    EXPECT_EQ(t.UHX_SHELL_LIMITS_3(uhx_cell(1, 1, 2, 1)), 65000.0f);
    EXPECT_EQ(t.UHX_TS_VALUES_1(uhx_cell(1, 1, 3, 1)), 33000.0f);
    EXPECT_EQ(t.UHX_TS_LIMITS_2(uhx_cell(1, 1, 3, 1)), 16000.0f);
    // The most compressive tube stress min(-12 000, 4000) beside Stb.
    EXPECT_EQ(t.UHX_TUBE_VALUES_2(uhx_cell(1, 1, 7, 2)), -12000.0f);
    EXPECT_EQ(t.UHX_TUBE_LIMITS_1(uhx_cell(1, 1, 7, 2)), 9538.8f);
    // No compressive tube stress: 0.
    EXPECT_EQ(t.UHX_TUBE_VALUES_2(uhx_cell(1, 1, 3, 1)), 0.0f);
    // A case not computed in this run holds 0; so does the rear side.
    EXPECT_EQ(t.Arsigma_sOut(uhx_cell(1, 1, 4, 1)), 0.0f);
    EXPECT_EQ(t.UHX_SHELL_LIMITS_3(uhx_cell(1, 1, 4, 1)), 0.0f);
    EXPECT_EQ(t.Arsigma_sOut(uhx_cell(1, 2, 3, 1)), 0.0f);
}

// The end of the run: 793 with the largest shell stress and allowable among
// the violations (47 000 of sweep 2, 30 000; the corrected case 2 and the
// stale 99 999 are none), 783 for the front tubesheet (33 000, 30 000), 876
// for the tube buckling in the new condition (12 000, 9538.8); nothing for
// the checks every case passes.
TEST_F(UhxFixedChecks, EndOfRunWarnsOfEachFailedCheck) {
    cases();
    uhx13::fill_check_tables(1);
    B_END_RUN_CHECKS();
    const test::Message shell = message(793);
    EXPECT_EQ(shell.component, 1);
    EXPECT_EQ(shell.value1, 47000.0f);
    EXPECT_EQ(shell.value2, 30000.0f);
    const test::Message bending = message(783);
    EXPECT_EQ(bending.component, 11);
    EXPECT_EQ(bending.value1, 33000.0f);
    EXPECT_EQ(bending.value2, 30000.0f);
    const test::Message buckling = message(876);
    EXPECT_EQ(buckling.component, 38);
    EXPECT_EQ(buckling.value1, 12000.0f);
    EXPECT_EQ(buckling.value2, 9538.8f);
    for (int n : {776, 777, 780, 781, 782, 784}) EXPECT_FALSE(has_message(n)) << n;
}

// The tubesheet section reported the shell stress above its ceiling (switch
// of FIXED_TS_RESULTS): no 793, the other warnings stay.
TEST_F(UhxFixedChecks, SectionsReportReplacesTheShellWarning) {
    cases();
    uhx13::fill_check_tables(1);
    engine().fixed_ts_results->stress_limit_switch = 1;
    B_END_RUN_CHECKS();
    EXPECT_FALSE(has_message(793));
    EXPECT_TRUE(has_message(783));
}

}  // namespace
}  // namespace hx
