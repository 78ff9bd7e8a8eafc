// The component record store: up to six 400-byte records (100 single-
// precision words each) per component, numbered as on a direct-access
// scratch file, with a directory of first record and count per component.
// The records are held in memory for the run; with the debug option "DBUG"
// each stored record is also written to the scratch file "FORT53".
#pragma once

#include <cstdint>

namespace hx {

// mode 1 loads the component's records into COMP_READ_BUFFER; any other mode
// stores them: buffer set 1 from COMP_WRITE_BUFFER, 3 from COMP_READ_BUFFER,
// any other set only allocates. `count` (1..6) is read at the component's
// first store only. `not_stored` is set to 0 on every call with a component
// of 1..300, and to 1 when a load finds no records. A component below 1 is
// ignored; one above 300, or a first store with a count outside 1..6, is
// refused with a console line (not_stored := 1, a load clears read buffers
// 1 to 5 as for a component never stored).
void DSKIO(int64_t mode, int64_t buffer_set, int64_t count, int64_t component, int64_t& not_stored);

}  // namespace hx
