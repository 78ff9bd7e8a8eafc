// Change codes: keyword and value lines of the job that override input items
// and Master Array cells, with include files and data blocks.
//
// A stored change-code line holds keyword and value pairs ("SHTH=0.5,
// TSTP=225"); the keywords are looked up in the change-code table (only their
// first four characters count, in any case). "FILE" names an include file of
// type "KMI" in the job folder whose lines are processed in place of the
// keyword; an include file may also carry data blocks ("XY", "DA", "XR"
// followed by numbers). In keyword group 7 three keywords act instead of
// storing: "MEAS" asks for another unit system, the debug keyword switches
// routine tracing on, and "LANG" checks the report language first.
//
// A line that cannot be used is shown on the bad-input page. The reply may
// edit the stored lines, and then the lines are processed again from the
// first; when nothing was edited (a run without a person at the screen) the
// line is reported on the host's console and skipped, and processing goes on
// with the next line.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// mode 1 processes the stored lines; a mode below 1 shows the edit page
// first. new_unit_system (out) is set to 0, and to the value of a "MEAS" line
// whose value differs from the unit system ZTKS(124); group is the keyword
// group (1..7); unit_value (out) takes the value of every "MEAS" line
// processed and is not cleared at entry.
void B_CHANGE(int64_t mode, int64_t& new_unit_system, int64_t group, int64_t& unit_value);

// Include-file names: letters, digits and '_', 1 to 8 characters.
bool is_plain_include_name(std::string_view name);

// The routine tag that the debug keyword's value selects (1 "BCYL" .. 7
// "DSKI", 10 "DBUG"), or an empty text for any other value.
std::string_view debug_routine_tag(int64_t value);

}  // namespace hx
