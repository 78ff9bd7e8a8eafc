// MATDB_CACHE: what the material data router keeps between requests of one
// design run: the currency rates from the standard labels, the index of the
// material file pair loaded last and the private index, and ten slots of
// material records read from the property files.
//
// The cache is cleared with the run: the private-database folder, and so the
// standard labels and the private pair, may differ from one run to the next.
#pragma once

#include <array>
#include <cstdint>

#include "data/cells.h"
#include "material/material_record.h"

namespace hx {

inline constexpr int kIndexCodes = 2000;        // codes of an index file
inline constexpr int kPrivateIndexCodes = 200;  // codes of the private index
inline constexpr int kCacheSlots = 10;
inline constexpr int kCurrencies = 9;

// A material record as read from its property file, kept in the record's
// own units: every request converts from them, so that the order of the
// requests never changes a value.
struct MatdbSlot {
    bool used = false;
    MaterialRecord record;
};

struct MATDB_CACHE {
    bool first_call_done = false;
    Cells<float, kCurrencies> rate;  // currency rates 1..9
    // The non-private pair loaded last (0: none yet) and its index.
    int64_t loaded_pair = 0;
    std::array<int16_t, kIndexCodes> index{};
    bool private_loaded = false;
    std::array<int16_t, kPrivateIndexCodes> private_index{};
    MatdbSlot slot[kCacheSlots];
    int64_t slot_pointer = 0;  // slot filled last (0 before the first read)
    bool group_2000 = false;   // the code lies in 2000-2999 or 12000-12999
    bool group_3000 = false;   // the code lies in 3000-3999 or 13000-13999
};

}  // namespace hx
