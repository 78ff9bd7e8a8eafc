// The eight input records of the outside tube-layout component
// (B_LAYOUT_RECORDS): lengths in metres, codes as reals, record 8 an
// 8-byte integer and zeros; held in BUNDLE_MEMORY.
#pragma once

#include <cstdint>

namespace hx {

// LAYOUT_SCALARS: the bundle values handed beside LAYOUT_INPUT.
struct LayoutScalars {
    int64_t unit_system = 1;
    int64_t tube_count = 0;
    int64_t tie_rod_count = 0;
    int64_t seal_pairs = 0;
    float tie_rod_diameter = 0;
    float spacer_diameter = 0;
    float item_136 = 0;
    float item_250 = 0;
    float item_135 = 0;
};

// Fill records 1 to 6 and 8 from LAYOUT_INPUT, the layout state and the
// scalars (c = 0.0254 m per inch for unit system 1, else 0.001 m per mm).
void B_LAYOUT_RECORDS(const LayoutScalars& sc);

// Every word of records 1 to 6 that is 0 or below becomes the unset marker
// 1e-20, so the component sees every value not given as unset.
void unset_empty_record_words();

}  // namespace hx
