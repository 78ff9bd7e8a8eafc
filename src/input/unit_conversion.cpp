// B_CONVERT_UNITS: the working variables of the Master Array in the other
// unit system.
#include "input/unit_conversion.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "input/working_unit_kinds.h"
#include "run/routine_trace.h"

namespace hx {

namespace {

constexpr int kLengthKind = 1;
constexpr int kInverseLengthKind = 8;  // ZTYP(38) above 1: per inch to per millimetre
constexpr int kPressureKind = 43;      // psi to bar
constexpr int kTubesComponent = 38;
// Run-control cells besides the named pressure cells.
constexpr int kLengthCell = 25;

}  // namespace

void B_CONVERT_UNITS() {
    const RoutineTagScope tag("MEAS");

    // The working factors: US customary to SI from system 1, the reciprocals
    // from any other system (a kind without a factor stays 0).
    const bool from_us = ZTKS(comp::SHELL_SIDE) == 1.0f;
    std::array<float, kWorkingUnitKinds + 1> factor{};
    for (int k = 1; k <= kWorkingUnitKinds; ++k) {
        const float f = working_unit_factor(k);
        factor[static_cast<std::size_t>(k)] = from_us ? f : (f != 0.0f ? 1.0f / f : 0.0f);
    }

    for (int n = 1; n <= kWorkingUnitCells; ++n) {
        float& v = MCELL(n);
        const int32_t kind = working_unit_kind(n);
        if (v == 0.0f || kind == 0) continue;
        if (kind == kTemperatureKind) {
            v = from_us ? (v - 32.0f) * 0.5555555f : v * 1.8f + 32.0f;
        } else if (v != -1.0f) {  // -1 marks a value to be found, in any unit
            v = v * factor[static_cast<std::size_t>(kind)];
        }
    }
    if (ZTYP(kTubesComponent) > 1.0f)
        ZTYP(kTubesComponent) *= factor[static_cast<std::size_t>(kInverseLengthKind)];

    // The other unit system, and the pressure cells from the converted cells
    // (pressure in bar times 0.1 in SI units, psi times 1 in US units).
    // Under design-code selector 3 the side cells keep the job's pressure
    // unit, as the input assignment leaves them (bar in SI, psi in US), and
    // only the sums, which the floating head and the tubesheets take in the
    // stress unit, take the factor.
    const float system = from_us ? 2.0f : 1.0f;
    ZTKS(comp::SHELL_SIDE) = system;
    RC(rc::UNIT_SYSTEM) = system;
    RC(rc::REPORT_UNITS) = system;
    const float e = system == 2.0f ? 0.1f : 1.0f;
    const float g = gen::design_code_selector() == 3.0f ? 1.0f : e;
    RC(rc::SHELL_DESIGN_PRESSURE) = ZTYP(comp::SHELL_SIDE) * g;
    RC(rc::TUBE_DESIGN_PRESSURE) = ZTYP(comp::TUBE_SIDE) * g;
    RC(rc::SHELL_TEST_PRESSURE) = ZMAT(comp::SHELL_SIDE) * g;
    RC(rc::TUBE_TEST_PRESSURE) = ZMAT(comp::TUBE_SIDE) * g;
    RC(rc::SHELL_VACUUM_PRESSURE) = ZMAT(comp::SHELL_SIDE_2) * g;
    RC(rc::TUBE_VACUUM_PRESSURE) = ZMAT(comp::TUBE_SIDE_2) * g;
    RC(rc::SHELL_PRESSURE_SUM) =
        ZTYP(comp::SHELL_SIDE) * e + std::fabs(ZMAT(comp::TUBE_SIDE_2) * e);
    RC(rc::TUBE_PRESSURE_SUM) = ZTYP(comp::TUBE_SIDE) * e + std::fabs(ZMAT(comp::SHELL_SIDE_2) * e);
    RC(rc::SHELL_EXTERNAL_PRESSURE) *= factor[kPressureKind];
    RC(rc::TUBE_EXTERNAL_PRESSURE) *= factor[kPressureKind];
    RC(kLengthCell) *= factor[kLengthKind];
}

}  // namespace hx
