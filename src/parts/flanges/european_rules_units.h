// The units of the body-flange calculation under code option 3 (the
// European rules): the run keeps the design pressures of the two sides in
// the job's pressure unit (bar in an SI job) rather than in the stress
// unit, and the material data answer a strength value K in place of an
// allowable stress. The flange calculation works in the stress unit with a
// design stress, so its drivers bring both over with these.
#pragma once

namespace hx {

// The factor from the run's side pressure cells to the stress unit: under
// design-code selector 3 the cells hold the job's pressure unit, so 0.1 for
// SI (bar to N/mm2), 0.01 for metric (kg/cm2 to kg/mm2), 1 in US units;
// under every other selector the cells are already in the stress unit (1).
float side_pressure_to_stress_unit();

// The design stress from an allowable-stress value fetched for the material
// `material`: under code option 3 the material data answer the strength
// value K for the ASME codes 1101 to 1664 and 4001 to 7999 (the yield at the
// temperature) and for the European materials 3000 to 3999 and 24000 to
// 27000 (their strength value, kept or derived), and the design stress is
// K / S with the safety factor S = 1.5, as for the tubes, tubesheets and
// shells under these rules; every other material keeps its listed allowable
// stress, a design stress already, which is not divided again. Under every
// other code option the value itself.
float design_stress_from_fetch(float value, float material);

}  // namespace hx
