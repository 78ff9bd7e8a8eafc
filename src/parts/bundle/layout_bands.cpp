/*
 * Tubes and tube lines are totalled for each band between the shell wall and the cut lines, and
 * the results go to the shared layout input. Rows are counted straight from the grid; columns have
 * no such direct list, so their x values pass through the distinct-value list, which is emptied
 * for each band. The grid and tube locations must be filled beforehand.
 */
#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"
#include "util/float_to_int.h"

namespace hx {

int64_t B_VALUE_LIST_RESET() {
    DISTINCT_VALUE_LIST& l = engine().distinct_values;
    l.value.fill(0);
    l.count = 0;
    return 0;
}

// 1 when `value` is new to the list (and added), 0 when a value within
// 1e-4 is already there. A full list takes nothing more and reports the
// value as known, so that no line is counted twice.
int64_t B_VALUE_LIST_ADD(float value) {
    DISTINCT_VALUE_LIST& l = engine().distinct_values;
    const int n = trunc_to_int(l.count);
    for (int e = 1; e <= n; ++e)
        if (std::fabs(l.value(e) - value) < 1e-4f) {
            // The index points at the matching entry here and at the new entry after an addition;
            // a full list leaves it unchanged.
            l.index = e;
            return 0;
        }
    if (n >= kRowSlots) return 0;
    l.index = n + 1;
    l.count += 1.0f;
    l.value(n + 1) = value;
    return 1;
}

// Tubes and tube lines in each band of the baffle cuts: rows for horizontal
// cut lines, columns otherwise; a tube or line across a band bound counts
// one half.
void B_LAYOUT_BANDS() {
    EngineState& s = engine();
    TUBLAY_STATE& t = s.tublay;
    LAYOUT_INPUT& out = s.layout_input;
    const TUBE_GRID& g = s.tube_grid;
    const TUBE_LOC_EXPORT& loc = s.tube_loc;
    out.band_a.fill(0);
    out.band_b.fill(0);
    out.band_c = 0;

    float b = t.word(tl::BaffleType);
    // The corrected type is written back, so code that reads this word later also sees 1.
    if (b > 3.0f || b < 1.0f) {
        b = 1.0f;
        t.word(tl::BaffleType) = 1.0f;
    }
    const int kind = trunc_to_int(b);
    const float R = t.word(tl::ShellID) / 2;
    const float r = t.word(tl::TubeOD) / 2;
    auto c = [&](int k) { return t.word(tl::CutLines + k - 1); };
    struct Band {
        float lo, hi;
    };
    Band bands[5]{};
    int nb = 0;
    if (kind == 1) {
        bands[0] = {-R, c(1)};
        bands[1] = {c(2), R};
        nb = 2;
    } else {
        bands[0] = {c(1), c(2)};
        bands[1] = {-R, c(3)};
        bands[2] = {c(4), R};
        nb = 3;
        if (kind == 3) {
            bands[3] = {c(5), c(7)};
            bands[4] = {c(6), c(8)};
            nb = 5;
        }
    }

    // The clamp keeps a negative or oversized row count from driving the loops outside the fixed
    // arrays.
    const int nrows = static_cast<int>(std::clamp<int64_t>(loc.row_count, 0, kLayoutRows));
    const bool by_rows = trunc_to_int(t.word(tl::CutOrientation)) == 1;
    for (int i = 0; i < nb; ++i) {
        const float L = bands[i].lo, U = bands[i].hi;
        float tubes = 0, lines = 0;
        if (by_rows) {
            for (int k = 1; k <= nrows; ++k) {
                const auto n = static_cast<float>(g.row_count(k));
                if (n == 0) continue;
                const float y = loc.y(k);
                // With r = 0.5 and U = 4, a row of 10 tubes at y = 4.2 spans 3.7 to 4.7 and adds 5
                // tubes and half a line. A row that just touches the bound also counts one half.
                if (y - r > U || L > y + r) continue;
                if (y - r < L || y + r > U) {
                    tubes += 0.5f * n;
                    lines += 0.5f;
                } else {
                    tubes += n;
                    lines += 1.0f;
                }
            }
        } else {
            // Without this reset, a column met in an earlier band would no longer be new and its
            // line would be missing from this one.
            B_VALUE_LIST_RESET();
            for (int k = 1; k <= nrows; ++k) {
                const int K = static_cast<int>(std::clamp<int64_t>(loc.tubes(k), 0, kRowSlots));
                for (int sl = 1; sl <= K; ++sl) {
                    if (g.code(k, sl) == 1) continue;
                    const float x = g.x(k, sl);
                    const int64_t is_new = B_VALUE_LIST_ADD(x);
                    // Leaving the row here relies on x rising with the slot number; in an
                    // unordered row, later tubes inside the band would be missed.
                    if (x - r > U) break;
                    if (L > x + r) continue;
                    const float share = (x - r < L || x + r > U) ? 0.5f : 1.0f;
                    tubes += share;
                    if (is_new == 1) lines += share;
                }
            }
        }
        out.band_a(i + 1) = tubes;
        out.band_b(i + 1) = lines;
    }

    // This maximum covers the whole layout, not one band, and stays 0 when there are no rows or
    // columns.
    int64_t most = 0;
    if (by_rows)
        for (int k = 1; k <= nrows; ++k) most = std::max(most, g.row_count(k));
    else
        for (int cidx = 1; cidx <= g.column_count; ++cidx)
            most = std::max(most, g.column_tubes(cidx));
    out.band_c = static_cast<float>(most);
}

}  // namespace hx
