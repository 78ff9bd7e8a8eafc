// The seal of the axial rear nozzle that passes through the rear cover of a
// one-pass unit: the standard packed joint (packing box flange 27, packing
// 28, gland 29, the body flange's ring 30, the lantern ring 36 and the gland
// studs 105) from built-in tables by nominal diameter and pressure, or a
// bellows on component 117 designed by Appendix 26.
#pragma once

namespace hx {

// Standard packed joint for nominal diameter D (in), pressure P (psi) and
// the diameter OD the packing seals on (job length unit): fills the parts'
// cells, the number of gland studs, and stores the record of component 27.
// Message 668 (Warning) when D is above 60 in.
void B_STD_FLANGE_DIMS(float D, float P, float OD);

// B_STD_FLANGE_DIMS for a nominal diameter and the tube-side design pressure
// (component 124) in job units: the diameter divided by the length factor,
// the pressure from psi, bar or kg/cm2 to psi by the unit system.
void std_flange_dims_in_job_units(float nominal_d, float seal_od);

// The number of gland studs on the stud circle C: multiples of 4 until the
// spacing pi C / n is at most `max_spacing` (pi taken as 3.1416); `spacing`
// receives that spacing.
int gland_studs(float C, float max_spacing, float& spacing);

// The bellows of the axial rear nozzle: the shell diameter (in), the shell-
// and tube-side pressures, the device's outside diameter and thickness;
// ends in B_BELLOWS_INPUT.
void B_STD_BELLOWS(float shell_diameter, float shell_pressure, float tube_pressure, float device_od,
                   float device_t);

// The inputs of the bellows design of component 117 for a device of outside
// diameter `device_od` and thickness `device_t`; runs B_BELLEJ and keeps its
// first spring rate and stiffness in ZDIME and ZDIMF of 117.
void B_BELLOWS_INPUT(float device_od, float device_t);

}  // namespace hx
