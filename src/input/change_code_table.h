// The keyword table of the change codes (CHANGE_CODE_TABLE): 800 slots, each a
// four-character upper-case keyword, the input item it overrides (0: none)
// and the Master Array cell it overrides (1..3000; 0: none). Slots are grouped
// by range; a look-up searches one group's range in slot order and takes the
// first slot whose keyword matches.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/master_array.h"

namespace hx {

inline constexpr int kChangeCodeSlots = 800;
inline constexpr int kChangeCodeGroups = 7;

// One authored row of the table. The keyword is held in place, not as a
// pointer, so that the table needs no fix-up when the library loads.
struct ChangeCodeRow {
    int32_t slot;
    char keyword[5];  // four characters
    int32_t item;     // input item, 0: none
    int32_t cell;     // Master Array cell, 0: none
    constexpr std::string_view word() const { return keyword; }
};

// The rows of the slots that carry a keyword, in slot order; every slot not
// listed is empty (four blanks).
std::span<const ChangeCodeRow> change_code_rows();

// One slot of the table.
struct ChangeCodeSlot {
    std::array<char, 4> keyword{' ', ' ', ' ', ' '};
    int32_t item = 0;
    int32_t cell = 0;
    std::string_view word() const { return {keyword.data(), keyword.size()}; }
};

// Slot n (1..800) of CHANGE_CODE_TABLE; an empty slot for any other n.
const ChangeCodeSlot& change_code_slot(int64_t slot);

// The slot range of keyword group g (1..7); {0, -1} (no slots) for any other.
struct SlotRange {
    int32_t first;
    int32_t last;
};
SlotRange change_code_group(int64_t group);

// Slot numbers with a meaning of their own.
inline constexpr int32_t kFileSlot = 94;         // "FILE": an include file follows
inline constexpr int32_t kUnitSystemCell = 724;  // ZTKS(124), "MEAS"
inline constexpr int32_t kDebugCell = 123;       // ZTYP(123), the debug keyword "XXXX"
inline constexpr int32_t kLanguageCell = 929;    // ZNO(129), "LANG"

}  // namespace hx
