// The material data of the main pressure parts (B_MAIN_MATL_DATA): the
// allowable stress, yield strength, modulus of elasticity, Poisson's ratio,
// material category and time-dependent temperature of each main part at its
// design temperature, user-given values first, into MAIN_MATL_DATA; and the
// factor x allowable stress of each part into MATL_STRESS_LIMITS, which the
// property fetch takes as a yield-strength estimate.
#pragma once

namespace hx {

// Once per calculation section, before the shell driver. Runs when the code
// edition (component array 30, cell 8) is 2011 or later, or one of input
// items 1109, 243 and 1736 is 2. Leaves ICOMP at 0.
void B_MAIN_MATL_DATA();

// Error 918 when the temperature exceeds the material's limit (both in the
// job's temperature scale); error 969 when the material has no limit under
// the ASME code option.
void B_CHECK_MATL_TEMP(float temperature, float limit, float code);

}  // namespace hx
