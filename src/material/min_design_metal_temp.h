// Minimum design metal temperature of the components: the impact-test
// exemption of ASME VIII-1 UCS-66 (curves A to D of Fig. UCS-66 by governing
// thickness), the fixed exemptions of listed materials, UHA-51 for high-
// alloy steels, the post-weld heat-treatment credit of UCS-68(c) and the
// stress-ratio reduction of UCS-66(b) (Fig. UCS-66.1). Called at the end of
// the calculation section when the design-code selector is 1 or less; the
// entries go to component 130 (five records), the ratios to MDMT_RATIO_DATA.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

void B_MNDTMP();

// Exemption temperature (F) of curve `curve` (2..5 for A..D) at thickness
// `t_in` (in), interpolated in the table of Fig. UCS-66; any other code
// leaves `temperature` as it was.
void B_MDMT_CURVE_TABLE(float t_in, int64_t curve, float& temperature);

// Fixed exemption temperatures of listed material numbers; `diameter` is
// compared with 2.5 in for the bolting group whose limit depends on it.
void B_MDMT_EXEMPT_TEMP(int64_t material, float& temperature, float diameter);

// UHA-51(d) for austenitic, duplex and ferritic high-alloy steels and nickel
// alloys by UNS code (first six characters of `uns`): `carbon` receives the
// grade's maximum carbon (per cent) when the code is known; `temperature`
// (F) is changed only when a rule applies; `thickness` in the job's unit.
void B_MDMT_UNS_RULES(std::string_view uns, float& carbon, float& temperature, float thickness);

// The ratio (thickness ratio or pressure ratio, the smaller) of component
// `component` and the reduction of Fig. UCS-66.1 it allows (F, or Celsius
// degrees in a Celsius run); fills the component's row of MDMT_RATIO_DATA.
void B_MDMT_COMP_DATA(float component, float& ratio, float& reduction);

// Whether the pressure ratio of `component` compares its design pressure
// with its rating (a nozzle flange rated by its class: further component
// array 16 holds that pressure) rather than its MAWP hot and corroded with
// its MAWP new and cold.
bool mdmt_ratio_takes_design_pressure(int64_t component);

// The pressure ratio alone (arrays 1 to 3 of MDMT_RATIO_DATA); returns it and
// leaves it in `ratio`.
float B_MDMT_PRESS_RATIO(float component, float& ratio);

// Reduction (F) of the exemption temperature for ratio r, Fig. UCS-66.1:
// 140 at r <= 0.35, 0 above 1, a polynomial fit of the curve between.
float mdmt_ratio_reduction(float r);

// Curve code 5 (D) for the materials of the curve-D list.
void B_MDMT_MAT_IN_LIST(int64_t material, int64_t& curve);

// The five exemption lists (-50, -75, -100, -150, -320 F): a listed value
// below `temperature` replaces it and clears the curve code.
void B_MDMT_MAT_LOOKUP(int64_t material, float& temperature, int64_t& curve);

// Whether the heat-treatment credit options (items 1700, 1740, 1741) reach
// component i.
void B_MDMT_COMP_IN_LIST(int64_t component, bool& in_scope);

// Does nothing.
void B_MDMT_STUB();

}  // namespace hx
