// Named results of the supports (with the saddle stresses of a horizontal
// vessel and the wind and seismic moments) and of the lifting lugs.
#pragma once

#include <string_view>

namespace hx {

// Supports by the Zick analysis (or the Division 2 saddle check when the
// larger of input items 243 and 1109 is 2). Saddle stresses are converted to
// the report units, moments to inch units in US customary jobs.
void B_EXPORT_SUPPORTS();
// Supports under the European rules (design-code selector 2): nothing at all
// for a horizontal vessel whose saddle has no records.
void B_EXPORT_SUPPORTS_CO();
// Lifting lugs 8, 9 and 10, lengths in the job's length unit.
void B_EXPORT_LIFT_LUGS();

namespace xport {

// One saddle stress line: two calculated stresses and their allowable,
// written with the flag "*" on the allowable when `over` holds.
void write_stress_line(std::string_view name, float x, float y, float z, bool over);

}  // namespace xport
}  // namespace hx
