// Look-up in the change-code keyword table, and the check of a report
// language asked for by a change code.
#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

// Search keyword group `group` (1..7) for the first `length` characters of
// `keyword` (at most 4, upper-cased, blank-padded), slot by slot; the first
// slot with an equal keyword gives its input item, its slot and its cell. No
// match gives item 0 and slot 0 and leaves `cell` as it was. Empty slots
// match nothing, not even a blank keyword.
void B_FIND_CHANGE_CODE(int64_t group, std::string_view keyword, int64_t length, int64_t& item,
                        int64_t& slot, int64_t& cell);

// The Master Array cell of a slot (0 for an empty slot or a slot outside
// 1..800).
void B_CHANGE_CODE_CELL(int64_t slot, int64_t& cell);

// The language file of report language code 1..6 ("G_ENGLIS" .. "G_CHINES"),
// or an empty text for any other code.
std::string_view language_file_of_code(int64_t code);

// Check report language `code` (1..6): its language file (type "PDA") must
// be in the program folder's data. A code outside 1..6, or a missing file,
// shows the page "G_MA0067" (mode "PFU", with the code as its field) and
// gives status 1; otherwise status 0.
void B_SET_LANGUAGE(int64_t code, int64_t& status);

}  // namespace hx
