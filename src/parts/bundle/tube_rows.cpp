#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"

namespace hx {

namespace {

// Code of the character at `slot` of row string `row`: "1", "2", "3" give
// their digit, anything else 0. A position coded 1 is not a tube.
int8_t slot_code(int row, int slot) {
    const auto& text = engine().tube_rows.row[static_cast<std::size_t>(row - 1)];
    const char c = text.view()[static_cast<std::size_t>(slot - 1)];
    return static_cast<int8_t>((c == '1' || c == '2' || c == '3') ? c - '0' : 0);
}

// Gap between the shell wall and the first tube line that faces a nozzle
// at orientation `o` (0 top, 180 bottom, 90 right, 270 left); 0 for any
// other orientation or when no line holds a counted tube.
float nozzle_gap(int64_t o, int nrows, float r, float d) {
    const EngineState& s = engine();
    const TUBE_GRID& g = s.tube_grid;
    const TUBE_LOC_EXPORT& loc = s.tube_loc;
    const float edge = r - d / 2;
    if (o == 0)
        for (int k = nrows; k >= 1; --k)
            if (g.row_count(k) > 0) return edge - std::fabs(loc.y(k));
    if (o == 180)
        for (int k = 1; k <= nrows; ++k)
            if (g.row_count(k) > 0) return edge - std::fabs(loc.y(k));
    const int nc = static_cast<int>(g.column_count);
    if (o == 90)
        for (int c = nc; c >= 1; --c)
            if (g.column_tubes(c) > 0) return edge - std::fabs(g.column_x(c));
    if (o == 270)
        for (int c = 1; c <= nc; ++c)
            if (g.column_tubes(c) > 0) return edge - std::fabs(g.column_x(c));
    return 0.0f;
}

}  // namespace

void B_TUBE_ROWS() {
    EngineState& s = engine();
    TUBE_GRID& g = s.tube_grid;
    const TUBE_LOC_EXPORT& loc = s.tube_loc;
    LAYOUT_EXPORT& ex = s.layout_export;
    TUBLAY_STATE& t = s.tublay;

    g.column_count = 0;
    g.column_x.fill(0);
    g.column_positions.fill(0);
    g.column_tubes.fill(0);
    g.row_count.fill(0);
    g.total = 0;
    if (s.layout_host.layout_word != 1)
        for (auto& row : s.tube_rows.row) row.assign("");

    const int nrows = static_cast<int>(std::clamp<int64_t>(loc.row_count, 0, kLayoutRows));
    const float xp = ex.tube_x_distance;
    auto count_of = [&](int k) {
        return static_cast<int>(std::clamp<int64_t>(loc.tubes(k), 0, kRowSlots));
    };

    // Grid: slots run left to right; a row with X0 = 0 has a tube on the
    // centre line in its middle slot. The grid holds the rows of this
    // layout (and those of a larger one laid out earlier in the run).
    g.hold_rows(nrows);
    for (int k = 1; k <= nrows; ++k) {
        const int K = count_of(k);
        if (K == 0) continue;
        float* xs = g.x_row(k);
        int8_t* cs = g.code_row(k);
        int J = 0, c = 0;
        float x0 = 0;
        if (std::fabs(loc.x(k)) < 1e-5f) {
            J = (K - 1) / 2;
            xs[J] = 0.0f;
            cs[J] = slot_code(k, J + 1);
            x0 = xp;
            c = 1;
        } else {
            J = K / 2;
            x0 = loc.x(k);
        }
        for (int m = 0; m < J; ++m) {
            const float x = x0 + static_cast<float>(m) * xp;
            const int right = J + c + 1 + m, left = J - m;
            xs[right - 1] = x;
            cs[right - 1] = slot_code(k, right);
            xs[left - 1] = -x;
            cs[left - 1] = slot_code(k, left);
        }
    }

    // Counted tubes per row and in all.
    for (int k = 1; k <= nrows; ++k)
        for (int sl = 1; sl <= count_of(k); ++sl)
            if (g.code(k, sl) != 1) {
                ++g.row_count(k);
                ++g.total;
            }

    // Columns: distinct x of all positions, kept in ascending order. A
    // position belongs to the first column whose x lies within 1e-4 of its
    // own. Along the ordered list the difference (x less the column's x)
    // only falls, so that column is found by halving the list: the first
    // column where the difference is below 1e-4 is the one when the
    // difference there is also above -1e-4, and no column is otherwise. A
    // list holding an x that is not a finite number is not in order; it is
    // then walked from its first column.
    //
    // The positions of a row mostly come in ascending x. The difference at a
    // column never falls as x grows (a rounded difference keeps the order of
    // its operands), so for a position at or right of the one before it in
    // its row, every column before that one's is no match either (it was none
    // for the lesser x, and a column made for it goes after every column of
    // no larger x): the halving starts at that column, after stepping out
    // from it by 1, 2, 4, ... columns to the first column where the
    // difference is below 1e-4, so that a row costs about as many steps as
    // it has positions, not the logarithm of the list for each.
    bool ordered = true;
    const int64_t& nc = g.column_count;
    const auto below = [&](float x, int c) { return x - g.column_x(c) < 1e-4f; };
    const auto column_of = [&](float x, int from) {
        int c = from;
        if (ordered) {
            int hi = static_cast<int>(nc) + 1;
            for (int step = 1; c < hi; step *= 2) {
                const int probe = c + step - 1;
                if (probe >= hi) break;
                if (below(x, probe)) {
                    hi = probe;
                    break;
                }
                c = probe + 1;
            }
            while (c < hi) {
                const int mid = c + (hi - c) / 2;
                if (below(x, mid))
                    hi = mid;
                else
                    c = mid + 1;
            }
            return c <= nc && std::fabs(x - g.column_x(c)) < 1e-4f ? c : 0;
        }
        for (c = 1; c <= nc; ++c)
            if (std::fabs(x - g.column_x(c)) < 1e-4f) return c;
        return 0;
    };
    for (int k = 1; k <= nrows; ++k) {
        // The column of the row's position before, and its x.
        int prev_col = 1;
        float prev_x = 0;
        for (int sl = 1; sl <= count_of(k); ++sl) {
            const float x = g.x(k, sl);
            const bool tube = g.code(k, sl) != 1;
            int col = column_of(x, sl > 1 && x >= prev_x ? prev_col : 1);
            if (col == 0) {
                if (g.column_count >= kRowSlots) continue;  // cannot happen: <= 400 slots
                // A new column goes after every column of no larger x.
                ordered = ordered && std::isfinite(x);
                col = static_cast<int>(++g.column_count);
                while (col > 1 && g.column_x(col - 1) > x) {
                    g.column_x(col) = g.column_x(col - 1);
                    g.column_positions(col) = g.column_positions(col - 1);
                    g.column_tubes(col) = g.column_tubes(col - 1);
                    --col;
                }
                g.column_x(col) = x;
                g.column_positions(col) = 0;
                g.column_tubes(col) = 0;
            }
            ++g.column_positions(col);
            if (tube) ++g.column_tubes(col);
            prev_col = col;
            prev_x = x;
        }
    }

    if (t.word(tl::Passes) < 4.0f) t.word(tl::TubePassLoutType) = 3.0f;

    // Outer tube limit from the two end positions of every row.
    float rho_max = 0;
    for (int k = 1; k <= nrows; ++k) {
        const int K = count_of(k);
        if (K == 0) continue;
        for (int sl : {1, K})
            if (g.code(k, sl) != 1) {
                const float x = g.x(k, sl);
                rho_max = std::max(rho_max, std::sqrt(loc.y(k) * loc.y(k) + x * x));
            }
    }
    s.layout_host.otl_diameter = 2 * rho_max + t.word(tl::TubeOD);

    const float r = t.word(tl::ShellID) / 2;
    const float d = t.word(tl::TubeOD);
    ex.inlet_gap = ex.shell_inlet_id > 0 ? nozzle_gap(ex.shell_inlet_orient, nrows, r, d) : 0.0f;
    ex.outlet_gap = ex.shell_outlet_id > 0 ? nozzle_gap(ex.shell_outlet_orient, nrows, r, d) : 0.0f;
}

}  // namespace hx
