// The stress checks of a TEMA fixed tubesheet's record and the values the
// warnings of the pass with the expansion element (messages 134, 135) give.
#include "parts/tubesheets/tema_fixed_sheets.h"

#include <gtest/gtest.h>

#include <array>

#include "parts/tubesheets/tema_fixed_record.h"

namespace hx {
namespace {

// The stresses of one condition (1 to 4) of a tubesheet's record, psi.
struct Stresses {
    float shell_min = 0, shell_max = 0, tube_min = 0, tube_max = 0, tube_sc = 0;
};

RecordWords record_of(int cond, const Stresses& s) {
    RecordWords r{};
    r(tfr::SHELL_STRESS_MIN_FIRST - 1 + cond) = s.shell_min;
    r(tfr::SHELL_STRESS_MAX_FIRST - 1 + cond) = s.shell_max;
    r(tfr::TUBE_STRESS_MIN_FIRST - 1 + cond) = s.tube_min;
    r(tfr::TUBE_STRESS_MAX_FIRST - 1 + cond) = s.tube_max;
    r(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST - 1 + cond) = s.tube_sc;
    return r;
}

// Limits Ss = 20000, St = 15000 psi, shell Sc 9000 psi uncorroded (conditions
// 1, 2) and 8000 psi corroded (3, 4). Each row: the stresses, then the
// stress and allowable the tensile warning (134) and the compressive warning
// (135) give, by hand: the shell's exceedance before the tubes', magnitudes.
//   - condition 2, shell -25000 psi (|-25000| > 20000) and tubes 18000 > 15000:
//     134 gives the shell's 25000 against 20000;
//   - condition 4, tubes 16500 > 15000 only: 134 gives 16500 against 15000;
//   - condition 4, shell -8500 (8500 > 8000 corroded) and tubes -7000 against
//     their own Sc/Fs 6000: 135 gives the shell's 8500 against 8000;
//   - condition 2, tubes -7000 against 6000 only (shell -8500 < 9000): 135
//     gives 7000 against 6000;
//   - condition 2, nothing over: both warnings have 0, 0.
TEST(TemaStressVerdict, WarningsGiveTheExceedingStressAndItsAllowable) {
    const TemaStressLimits limits{20000, 15000, {9000, 8000}};
    struct Row {
        int cond;
        Stresses s;
        float tensile, tensile_allow, compressive, compressive_allow;
    };
    const std::array<Row, 5> rows{{
        {2, {0, -25000, 0, 18000, 6000}, 25000, 20000, 0, 0},
        {4, {0, 12000, 0, 16500, 6000}, 16500, 15000, 0, 0},
        {4, {-8500, 12000, -7000, 9000, 6000}, 0, 0, 8500, 8000},
        {2, {-8500, 12000, -7000, 9000, 6000}, 0, 0, 7000, 6000},
        {2, {-3000, 12000, -2000, 9000, 6000}, 0, 0, 0, 0},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cond);
        const TemaStressVerdict v =
            tema_stress_verdict(record_of(row.cond, row.s), row.cond, limits);
        EXPECT_FLOAT_EQ(v.tensile_stress, row.tensile);
        EXPECT_FLOAT_EQ(v.tensile_allowable, row.tensile_allow);
        EXPECT_FLOAT_EQ(v.compressive_stress, row.compressive);
        EXPECT_FLOAT_EQ(v.compressive_allowable, row.compressive_allow);
        EXPECT_EQ(v.shell || v.tube_tension, row.tensile > 0);
        EXPECT_EQ(v.shell_compression || v.tube_compression, row.compressive > 0);
    }
}

}  // namespace
}  // namespace hx
