// Saddle support dimensions (B_SUPDIM) and the standard saddle table.
#pragma once

namespace hx {

// One standard saddle, millimetres (ribs a plain count).
struct SupportTableRow {
    float width = 0, bolt_centres = 0, depth = 0, edge = 0, ribs = 0, rib_thickness = 0, hole = 0,
          base_thickness = 0;
};

// B_SUPPORT_TABLE: the standard saddle for a vessel of outside diameter D
// (mm): the first row of the one-rib table whose OD + 1 is not below D, else
// of the two-rib table; beyond both the largest saddle with message 125.
SupportTableRow B_SUPPORT_TABLE(float D);

// Fills the saddle dimensions that the input leaves open.
void B_SUPDIM();

}  // namespace hx
