#include <cmath>

#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"

namespace hx {

// Every row entry and every list entry is copied whatever the counts: the
// entries past the counts hold the layout's zeros.
void B_TUBLAY_SAVE() {
    EngineState& s = engine();
    const LAYOUT_ROWS& rows = s.layout_rows;
    const TUBLAY_STATE& t = s.tublay;
    TUBE_LOC_EXPORT& loc = s.tube_loc;
    LAYOUT_EXPORT& ex = s.layout_export;
    for (int k = 1; k <= kLayoutRows; ++k) {
        loc.x(k) = rows.row_x(k);
        loc.y(k) = rows.row_y(k);
        loc.tubes(k) = static_cast<int64_t>(rows.row_tubes(k));
    }
    loc.row_count = rows.scalar(5);
    ex.group_count = rows.scalar(3);
    for (int k = 1; k <= 16; ++k) {
        ex.group_first(k) = rows.group_first(k);
        ex.group_rows(k) = rows.group_count(k);
        ex.pass_rib(k) = t.word(tl::PassRibY + k - 1);
    }
    ex.tube_x_distance = t.word(tl::XPitch);
    for (int k = 1; k <= 24; ++k) {
        ex.tie_rod_x(k) = t.word(tl::TieRodX + k - 1);
        ex.tie_rod_y(k) = t.word(tl::TieRodY + k - 1);
    }
    ex.tie_rod_diameter = t.word(tl::TieRodDiam);
    ex.spacer_diameter = t.word(tl::SpacerDiam);
    // The lower (or left) value of each cut line, as a distance.
    for (int k = 1; k <= 4; ++k) ex.baffle_cut(k) = std::fabs(t.word(tl::CutLines + 2 * k - 2));
}

}  // namespace hx
