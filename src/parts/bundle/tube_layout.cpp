// B_TUBLAY: set-up, candidate search and the finishing steps on the chosen
// layout (baffle record words, tie-rod list, export blocks, tube grid,
// bundle outline, U-bend figures, clearances, sealing strips, impingement
// plate and band counts).
#include "parts/bundle/tube_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "parts/bundle/baffle_layout_record.h"
#include "parts/bundle/tube_layout_search.h"
#include "parts/bundle/tube_layout_setup.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

using layout::Candidate;
using layout::SearchResult;
using layout::Setup;

float& word(int k) {
    return engine().tublay.word(k);
}
WordLvalue baffle_word(int k, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, k, at);
}

// Step 1: the chosen candidate's lanes, cut lines and tie rods into the
// baffle record and TUBLAY_STATE; the cut fractions from the placed lines.
void write_choice(const Setup& s, const Candidate& c) {
    // The clear must come first: its range runs from the first pass rib to the last of the 24 tie
    // rod Y words, so later it would wipe values stored below.
    clear_words(engine().records.write.word, bflr::PASS_RIB_Y_FIRST, bflr::TIE_ROD_Y_FIRST + 23);
    for (int k = 1; k <= 16; ++k) baffle_word(bflr::PASS_RIB_Y_FIRST - 1 + k) = word(tl::PassRibY + k - 1);
    for (int k = 1; k <= 8; ++k) {
        word(tl::CutLines + k - 1) = c.cuts[static_cast<std::size_t>(k - 1)];
        baffle_word(bflr::CUT_LINE_FIRST - 1 + k) = c.cuts[static_cast<std::size_t>(k - 1)];
    }
    // All 24 slots are written, with zeros past nrod, so no rod of an earlier layout survives in
    // either the state or the record.
    for (int k = 1; k <= 24; ++k) {
        const float x = k <= c.nrod ? c.rod_x[static_cast<std::size_t>(k - 1)] : 0.0f;
        const float y = k <= c.nrod ? c.rod_y[static_cast<std::size_t>(k - 1)] : 0.0f;
        word(tl::TieRodX + k - 1) = x;
        word(tl::TieRodY + k - 1) = y;
        baffle_word(bflr::TIE_ROD_X_FIRST - 1 + k) = x;
        baffle_word(bflr::TIE_ROD_Y_FIRST - 1 + k) = y;
    }
    auto upper = [&](int line) { return c.cuts[static_cast<std::size_t>(2 * line - 1)]; };
    if (s.Ds > 0 && s.Rs > 0) {
        if (s.B == 2) {
            word(tl::CutFraction1) = upper(1) / s.Rs;
            word(tl::CutFraction2) = (s.Rs - upper(2)) / s.Ds;
        } else if (s.B == 3) {
            word(tl::CutFraction1) = upper(1) / s.Rs;
            word(tl::CutFraction2) = (upper(3) - upper(2)) / s.Ds;
            word(tl::CutFraction3) = (s.Rs - upper(4)) / s.Ds;
        } else if (upper(1) > 0) {
            // With Rs 10, Ds 20 and the cut at 3, the fraction is 7 / 20 = 0.35. A cut at or below
            // zero leaves the stored fraction unchanged.
            word(tl::CutFraction1) = (s.Rs - upper(1)) / s.Ds;
        }
    }
}

// Step 5: the outline through the outermost tube centres of the right half,
// rows walked upward from the first row with tubes; A and P of both halves.
void bundle_outline(const Setup& s) {
    const LAYOUT_ROWS& L = engine().layout_rows;
    // The stored count is clamped before the cast to int, so a bad one cannot drive the loops
    // outside the row arrays.
    const int n = static_cast<int>(std::clamp<int64_t>(L.scalar(5), 0, kLayoutRows));
    int first = 1;
    while (first <= n && L.row_tubes(first) == 0) ++first;
    if (first > n) return;
    // Only the first unbroken run of rows with tubes is traced; rows beyond an empty one stay out
    // of the outline.
    int last = first;
    while (last + 1 <= n && L.row_tubes(last + 1) > 0) ++last;
    auto outer = [&](int k) { return L.row_x(k) + static_cast<float>(L.row_int(k) - 1) * s.xp; };
    auto edge = [&](int k) {
        if (s.pattern != 2) return outer(k);
        const auto N = static_cast<float>(L.row_int(k));
        // Pattern 2 measures the end rows in steps of p, two for each tube spacing. Three tubes
        // give 4p when the first lies on the centre line, otherwise 5p.
        return (L.row_x(k) == 0.0f ? 2 * N - 2 : 2 * N - 1) * s.p;
    };
    float area = 0, half = edge(first) + edge(last);
    for (int k = first; k < last; ++k) {
        const float xa = outer(k), xb = outer(k + 1);
        const float dy = L.row_y(k + 1) - L.row_y(k);
        float diff = std::fabs(xa - xb);
        if (diff > s.e) {
            // Whole pitches of sideways shift count as straight run and only the rest as a slant.
            // A shift of 2.5 with xp 2 and dy 1 adds 2, then the root of 1 + 0.25. The guard
            // bounds the loop if subtracting makes no progress.
            for (int guard = 0; diff >= s.xp - s.e && s.xp > 0 && guard < kRowSlots; ++guard) {
                half += s.xp;
                diff -= s.xp;
            }
            half += std::sqrt(dy * dy + diff * diff);
            area += dy * (std::min(xa, xb) + diff / 2);
        } else {
            half += dy;
            area += xa * dy;
        }
    }
    // Doubling mirrors the right half. Four times area over perimeter is the hydraulic diameter,
    // and a zero perimeter yields 0 instead of a division.
    const float A = 2 * area, P = 2 * half;
    word(tl::OutlineHydDiam) = P > 0 ? 4 * A / P : 0.0f;
    baffle_word(bflr::OUTLINE_AREA) = A;
    baffle_word(bflr::OUTLINE_PERIMETER) = P;
}

// Step 6: sum and largest radius of the U-bends.
void ubend_figures(const Setup& s) {
    // Zeroed before the early return, so a bundle without U-tubes reports no bend length.
    word(tl::UBendLength) = 0;
    if (!s.utube) return;
    const LAYOUT_ROWS& L = engine().layout_rows;
    const int n = static_cast<int>(std::clamp<int64_t>(L.scalar(5), 0, kLayoutRows));
    float length = 0, rmax = 0;
    if (s.np > 2) {
        const float hx = word(tl::LaneHalfX);
        // With more than two passes the bends cross the vertical lane. Each turn of j takes the
        // j-th tube out from it: rows starting at hx have radius hx + (j - 1) xp, staggered rows
        // half a pitch more. With hx 1 and xp 2, j = 2 gives 3 and 4.
        for (int j = 1; j <= kLayoutRows; ++j) {
            int c1 = 0, c2 = 0;
            for (int k = 1; k <= n; ++k) {
                if (L.row_int(k) < j) continue;
                if (std::fabs(L.row_x(k) - hx) <= s.e)
                    ++c1;
                else if (L.row_x(k) > hx)
                    ++c2;
            }
            if (c1 == 0 && c2 == 0) break;
            const float r1 = hx + static_cast<float>(j - 1) * s.xp;
            const float r2 = hx + s.xp / 2 + static_cast<float>(j - 1) * s.xp;
            length += static_cast<float>(c1) * kPi * r1 + static_cast<float>(c2) * kPi * r2;
            if (c1 > 0) rmax = std::max(rmax, r1);
            if (c2 > 0) rmax = std::max(rmax, r2);
        }
    } else {
        // Here the bends cross the horizontal lane, and only the upper half is summed because each
        // of its tubes is one leg of a bend. With 8 rows the sum starts at row 5.
        for (int k = n / 2 + 1; k <= n; ++k) {
            const float r = L.row_y(k) - word(tl::PassRibY);
            length += static_cast<float>(L.row_tubes(k)) * kPi * r;
            // Plain assignment finds the largest radius because the rows run from the bottom
            // upward.
            if (L.row_tubes(k) > 0) rmax = r;
        }
    }
    word(tl::UBendLength) = length;
    word(tl::UBendMaxRadius) = rmax;
}

// Step 7: the tube-free depths at the bottom, the top and the sides.
void clearances(const Setup& s) {
    const LAYOUT_ROWS& L = engine().layout_rows;
    const int n = static_cast<int>(std::clamp<int64_t>(L.scalar(5), 0, kLayoutRows));
    int lo = 0, hi = 0;
    for (int k = 1; k <= n; ++k)
        if (L.row_tubes(k) > 0) {
            if (lo == 0) lo = k;
            hi = k;
        }
    const float edge = s.Rs - s.d / 2;
    // Row heights are measured from the shell centre, so a bottom row is normally negative: Rs 10,
    // d 1 and y -8 leave 9.5 - 8 = 1.5.
    word(tl::BottomClearance) = lo > 0 ? edge + L.row_y(lo) : 0.0f;
    word(tl::TopClearance) = hi > 0 ? edge - L.row_y(hi) : 0.0f;
    if (s.side_limited_by_window && word(tl::SideClearance) <= 0) word(tl::SideClearance) = s.Xl;
}

// Step 8: the window words of the baffle record.
void window_words(const Setup& s) {
    const LAYOUT_ROWS& L = engine().layout_rows;
    const int n = static_cast<int>(std::clamp<int64_t>(L.scalar(5), 0, kLayoutRows));
    const float rp = s.rp, xp = s.xp;
    baffle_word(bflr::LOWER_ROW_EDGE) = 0;
    for (int k = 1; k <= n; ++k)
        if (L.row_tubes(k) > 0 && L.row_y(k) < 0) {
            baffle_word(bflr::LOWER_ROW_EDGE) = L.row_y(k) - rp;
            break;
        }
    baffle_word(bflr::UPPER_ROW_EDGE) = 0;
    for (int k = n / 2 + 1; k <= n; ++k)
        if (L.row_tubes(k) == 0) {
            // The first empty row of the upper half ends the tubes, so the edge is the row below
            // it plus rp. When no upper row is empty the word keeps its 0.
            if (k > 1) baffle_word(bflr::UPPER_ROW_EDGE) = L.row_y(k - 1) + rp;
            break;
        }
    const float otl4 = word(tl::OtlDiam) / 4;
    const float cut = std::fabs(word(tl::CutLines));
    const float hx = word(tl::LaneHalfX), hy = word(tl::RowOffsetY);
    auto whole = [](float v, float step) {
        return step > 0 ? static_cast<float>(trunc_to_int(v / step)) * step : 0.0f;
    };
    if (s.C == 1) {
        // One row pitch inside the cut, unless that would not be positive. Beyond a quarter of the
        // OTL it is pulled back onto the row grid: cut 6, rp 1, OTL 16 and hy 0.5 give 0.5 + 3 =
        // 3.5.
        float v = cut - rp > 0 ? cut - rp : cut;
        if (v > otl4) v = hy + whole(otl4 - hy, rp);
        baffle_word(bflr::WINDOW_POINT_X) = whole(1.5f * v - hx, xp) + hx;
        baffle_word(bflr::WINDOW_POINT_Y) = v;
    } else if (s.C == 2) {
        // The same rule with the axes exchanged: xp and hx place the point in x, rp and hy in y.
        float v = cut - xp > 0 ? cut - xp : cut;
        if (v > otl4) v = hx + whole(otl4 - hx, xp);
        baffle_word(bflr::WINDOW_POINT_Y) = hy + whole(1.5f * v - hy, rp);
        baffle_word(bflr::WINDOW_POINT_X) = v;
    }
    // No routine stores a position in words 135 and 136 of the baffle record
    // (they hold the record's clear), so no position is moved onto a row of
    // the upper half here.
}

}  // namespace

// Runs set-up, then the search, then the finishing steps in a fixed order. A refused count or a
// failed set-up does not return early: the search is skipped, yet the record copies, both saves'
// shared final one, the impingement plate and the bands are still reached.
void B_TUBLAY(TubeLayoutArgs& args) {
    host_status_line(1, " B_TUBLAY - Calculating the tube layout");
    EngineState& es = engine();
    Setup s;
    const bool pattern_ok = layout::layout_setup(args, s);
    const bool host_layout = es.layout_host.layout_word == 1;

    // A required count beyond every position of the row grid can never be
    // laid out: the layout ends with no tubes rather than searching for it.
    constexpr float kGridPositions = static_cast<float>(kLayoutRows) * kRowSlots;
    const bool count_ok = !std::isnan(args.required_tubes) && args.required_tubes <= kGridPositions;
    if (!count_ok)
        layout::report_layout_limit(
            "the required tube count " + std::to_string(args.required_tubes) +
                " is more than the positions of the layout grid; the "
                "layout has no tubes",
            std::isnan(args.required_tubes) ? 0.0f : args.required_tubes, kGridPositions);

    SearchResult res;
    if (count_ok && pattern_ok && s.Rc > 0 && s.p > 0 && s.d > 0) {
        res = layout::search_layouts(s);
    } else {
        word(tl::TubeNumForAll) = 0;
        es.layout_rows.scalar(6) = 0;
        if (pattern_ok) layout::field_limits(s);
    }
    // Silent after a refused count, which has already been reported.
    if (!res.chosen && count_ok) {
        layout::report_layout_limit("no tube fits the tube field (shell " +
                                        std::to_string(args.shell_id) + ", OTL " +
                                        std::to_string(args.otl) + ", pitch " +
                                        std::to_string(args.pitch) + "); the layout has no tubes",
                                    args.otl, args.pitch);
    }
    const bool full_finish = !res.broken;

    if (res.chosen) {
        write_choice(s, res.best);
        if (args.required_tubes > 0 && args.required_tubes < static_cast<float>(res.natural))
            baffle_word(bflr::NATURAL_TUBE_COUNT) = static_cast<float>(res.natural);
    }
    if (pattern_ok && full_finish) {
        LAYOUT_EXPORT& ex = es.layout_export;
        // The direction depends on the source: rods of a host layout overwrite those write_choice
        // stored, otherwise the chosen rods are exported.
        for (int k = 1; k <= 24; ++k) {
            if (host_layout) {
                word(tl::TieRodX + k - 1) = ex.tie_rod_x(k);
                word(tl::TieRodY + k - 1) = ex.tie_rod_y(k);
            } else {
                ex.tie_rod_x(k) = word(tl::TieRodX + k - 1);
                ex.tie_rod_y(k) = word(tl::TieRodY + k - 1);
            }
        }
        B_TUBLAY_SAVE();
        if (word(tl::TubeNumForAll) > 0) {
            word(tl::PassLayoutCode) = word(tl::TubePassLoutType) =
                static_cast<float>(res.best.type);
            word(tl::RowPasses) = args.passes;
            B_TUBE_ROWS();
        }
        if (es.layout_rows.scalar(5) > 0) {
            bundle_outline(s);
            ubend_figures(s);
            clearances(s);
        }
    }
    const bool have_rows = es.layout_rows.scalar(5) > 0 && res.chosen;
    if (have_rows) window_words(s);
    // The copies follow bundle_outline, which sets the originals; taken earlier they would carry
    // old figures.
    baffle_word(bflr::OUTLINE_AREA_COPY) = baffle_word(bflr::OUTLINE_AREA);
    baffle_word(bflr::OUTLINE_PERIMETER_COPY) = baffle_word(bflr::OUTLINE_PERIMETER);
    baffle_word(bflr::PASS_LANE_WIDTH) = s.W;
    if (res.chosen)
        word(tl::PassLayoutCode) = word(tl::TubePassLoutType) = static_cast<float>(res.best.type);
    // This save comes last because the window words, outline copies and lane width were written
    // after the one above.
    B_TUBLAY_SAVE();
    if (!host_layout && have_rows) B_SEAL_STRIPS(args.unit_system, args.seal_pairs);
    B_IMP_PLATE(args.shell_id, args.inlet_od_a, args.imp_spare, args.inlet_od_b, args.imp_type,
                args.imp_margin, args.imp_diameter, args.imp_length, args.imp_width,
                args.imp_thickness, args.imp_distance, args.unit_system);
    B_LAYOUT_BANDS();
}

}  // namespace hx
