// The candidate search of the tube layout: candidate layouts are built row
// by row from the bottom of the field, horizontal pass lanes are placed so
// that every pass gets about the same free area, each candidate is completed
// (cut lines, tie rods, pass balancing) and counted, and the one with the
// most tubes is kept.
#include "parts/bundle/tube_layout_search.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::layout {

namespace {

// Row heights one candidate may pass through, filled or empty.
constexpr int kRowSearchBound = 4 * kLayoutRows;

// Types 1 and 2 put two passes side by side in a band, except in the first and last bands of type
// 2; type 3 gives each pass its own band. Six passes therefore make 3, 4 or 6 bands for types 1, 2
// and 3.
int band_count(int type, int np) {
    return type == 1 ? np / 2 : type == 2 ? np / 2 + 1 : np;
}
// Zero-based index of the middle band, or of the lower of the two middle bands when the count is
// even. Type 1 with 8 passes has 4 bands and gives (8 - 2) / 4 = 1, so bands 0 and 1 lie below the
// centre.
int middle_band(int type, int np) {
    return type == 1 ? (np - 2) / 4 : type == 2 ? (np + 1) / 4 : (np - 1) / 2;
}

// Area beyond a chord at distance h from the centre of a circle of radius r.
float segment(float r, float h) {
    // A chord at or outside the circle cuts nothing off. Below, h is held at -r or more, where the
    // result is the whole circle and acos stays in its domain.
    if (r <= 0 || h >= r) return 0.0f;
    const float hc = std::max(h, -r);
    return r * r * std::acos(hc / r) - hc * std::sqrt(std::max(r * r - hc * hc, 0.0f));
}

}  // namespace

// half counts the tubes on one side of the vertical centre line, including one on the line itself.
// With half = 3, a row starting at x = 0 has 5 tubes because the two sides share the centre one;
// any other start gives 6.
int row_tubes(const Candidate& c, int k) {
    const int n = c.half[static_cast<std::size_t>(k)];
    if (n < 1) return 0;
    return c.x0[static_cast<std::size_t>(k)] == 0.0f ? 2 * n - 1 : 2 * n;
}

// Refreshes the totals from the rows and bands, so it has to run again after any step that changes
// them. In a split band only one half is counted, since each half is a separate pass.
void count_candidate(Candidate& c) {
    c.tubes = 0;
    for (int k = 0; k < c.nrows; ++k) c.tubes += row_tubes(c, k);
    int lo = 0, hi = 0;
    for (int b = 0; b < c.nbands; ++b) {
        int n = 0;
        for (int k = c.band_first[static_cast<std::size_t>(b)];
             k <
             c.band_first[static_cast<std::size_t>(b)] + c.band_rows[static_cast<std::size_t>(b)];
             ++k)
            n += c.split[static_cast<std::size_t>(b)]
                     ? std::max(c.half[static_cast<std::size_t>(k)], 0)
                     : row_tubes(c, k);
        c.per_pass[static_cast<std::size_t>(b)] = n;
        if (b == 0 || n < lo) lo = n;
        if (b == 0 || n > hi) hi = n;
    }
    // The spread is the midpoint of the largest and smallest pass counts relative to the smallest:
    // counts of 40 and 44 give 42 / 40 - 1 = 0.05. A negative spread marks a rejected candidate,
    // which search_layouts tests for.
    c.spread = lo > 0 ? (static_cast<float>(hi + lo) / 2) / static_cast<float>(lo) - 1 : 0.0f;
    if (lo <= 0) c.spread = -1;  // some band without tubes: rejected
}

// RC(10) is set to 38 only for the duration of the message and then restored, so callers find it
// unchanged. The same event is also sent to the host as text.
void report_layout_limit(const std::string& why, float v1, float v2) {
    const float keep = RC(10);
    RC(10) = 38;
    B_EMIT_MESSAGE(kMsgLayoutLimit, msg::LIMIT, v1, v2);
    RC(10) = keep;
    SEND_HOST_LINE("ZELKA - B_TUBLAY: " + why);
}

// Sets the bounds for tube centres, which is why half a tube diameter enters each one. A clearance
// counts only when it exceeds the gap Rs - Ro; otherwise the bound is Rc. With Rs = 500, Ro = 490,
// d = 20 and a side clearance of 30, Xl becomes 470 - 10 = 460.
void field_limits(Setup& s) {
    const TubeLayoutArgs& a = *s.args;
    const float gap = s.Rs - s.Ro;
    s.Xl = a.side_clearance > gap ? (s.Rs - a.side_clearance) - s.d / 2 : s.Rc;
    s.Yt = a.top_clearance > gap ? (s.Rs - a.top_clearance) - s.d / 2 : s.Rc;
    s.Yb = a.bottom_clearance > gap ? (a.bottom_clearance - s.Rs) + s.d / 2 : -s.Rc;
    // The tighter of the two vertical bounds is applied to both sides: 460 and -480 become 460 and
    // -460. Equal bounds are one of the conditions for building half the field and mirroring it.
    if (s.utube && s.np < 3) {
        const float m = std::min(s.Yt, std::fabs(s.Yb));
        s.Yt = m;
        s.Yb = -m;
    }
    // This can only tighten the bounds found above. The flag is set only when the window, not the
    // clearance, determines the side bound.
    if (s.B == 5) {
        // No tubes in the baffle window.
        const float lim = s.h[0] - 0.125f * s.F - s.d / 2;
        if (s.C == 1) {
            s.Yt = std::min(s.Yt, lim);
            s.Yb = std::max(s.Yb, -lim);
        } else if (lim < s.Xl) {
            s.Xl = lim;
            s.side_limited_by_window = true;
        }
    }
    // Free area: the OTL circle less the segments cut off by the limits.
    float area = kPi * s.Ro * s.Ro;
    // Half a diameter is added back because the bounds apply to tube centres while the area
    // reaches to the tube edges. The side segment is taken off twice, once for each side.
    if (std::fabs(s.Xl - s.Rc) > 1e-6f) area -= 2 * segment(s.Ro, s.d / 2 + s.Xl);
    if (s.Yt != s.Rc) area -= segment(s.Ro, s.d / 2 + s.Yt);
    if (std::fabs(s.Yb) != s.Rc) area -= segment(s.Ro, s.d / 2 + std::fabs(s.Yb));
    s.area0 = area;
    engine().tublay.word(tl::FreeArea) = area;
}

// Lane rounding of the 45-degree pattern.
void lane_rounding_45(Setup& s) {
    TubeLayoutArgs& a = *s.args;
    const bool item381 = X(381) == 2.0f;
    const bool rear_456 =
        s.rear_class == 4 || s.rear_class == 5 || s.rear_class == 6 || s.rear_class == 8;
    if (s.pattern != 4) return;
    if (!(s.C == 3 || ((!rear_456 || item381) && ((s.Z != 1 && s.C == 2) || item381)))) return;
    float V = s.ubend_more;
    // The gap is raised to the next whole multiple of xp, at least one. For xp = 20 a need of 45
    // gives 60; the small subtraction keeps a need of 40 at 40 instead of letting rounding error
    // push it to 60.
    if (item381 && s.xp > 0) {
        const float need = std::max(V, s.lane);
        V = s.xp * std::max(1.0f, std::ceil(need / s.xp - 1e-6f));
    }
    if (V > 0) s.Hd = V / 2;
    if (s.C == 3 || (s.rear_class > 3 && trunc_to_int(a.standard) != 4)) {
        float v = s.rp;
        if (s.utube && item381) {
            // This start value also raises the caller's U-bend diameter to at least 2 * xp, so the
            // change is visible outside the search.
            v = s.xp;
            if (a.ubend_diameter < 2 * s.xp) a.ubend_diameter = 2 * s.xp;
        }
        // The lane grows in whole row pitches until it covers the requested width: rp = 10 and
        // lane = 25 give 30, hence Hl = 15. The fallback step of 1 keeps the loop advancing when
        // rp is zero, and the guard bounds the number of steps.
        const float step = s.rp > 0 ? s.rp : 1.0f;
        int guard = 0;
        for (; v < s.lane && guard < kLayoutRows; ++guard) v += step;
        if (v < s.lane)
            report_layout_limit("the 45 degree lane rounding took more than " +
                                    std::to_string(kLayoutRows) + " row pitches",
                                v, s.lane);
        v = std::max(v, s.ubend_two);
        s.Hl = v / 2;
        // In the excluded case the half lane Hl is still updated, but the lane used for row
        // spacing keeps its earlier width.
        if (!(X(1166) > 0 && !item381)) {
            s.lane = v;
            engine().tublay.word(tl::LaneCentreDist) = v;
        }
        // A negative sigma turns off keep_parity in build_candidate, so the row offset also
        // alternates across the first lane of type 2.
        s.sigma = -1;
    }
}

// Build one candidate: rows from the bottom, lanes by area, mirror.
// Returns false when the candidate is abandoned or rejected.
bool build_candidate(const Setup& s, Candidate& c, float free_area) {
    const int nb = band_count(c.type, s.np);
    const int m = middle_band(c.type, s.np);
    const float D = s.lane;
    // A candidate that is not shifted is mirrored about y = 0: only its lower half is built below,
    // and the upper half is copied from it.
    c.shifted = std::fabs(s.Yt - std::fabs(s.Yb)) > 1e-7f || (s.pattern == 4 && s.rear_class > 3) ||
                (nb % 2 == 1 && c.Hy != 0 && s.pattern != 3);
    const bool symmetric = !c.shifted;
    const bool centre_lane = (s.args->centring == 1.0f || X(202) == 7.0f) && nb % 2 == 0;
    // This check must come before the row numbers are computed, as rp and xp are divisors there
    // and nb sizes the loops over the fixed band arrays.
    if (s.rp <= 0 || s.xp <= 0 || nb < 1 || nb > kMaxBands) return false;

    // The first row: its number k0 from the bottom, then its height (a
    // candidate with no row, k0 < 1, is rejected before k0 is used: with an
    // extreme lane or baffle the number saturates at the int range).
    const bool from_middle = symmetric || s.args->centring > 0;
    // k0 is chosen so that the k0-th row, after m lanes, lands on -Hy, or otherwise after all nb -
    // 1 lanes on Yt. With Yb = -100, D = 20, m = 1, Hy = 0 and rp = 10, k0 is 10 and the first row
    // is at -100; eight pitches and one lane then lead to 0.
    const int k0 = from_middle
                       ? trunc_to_int(static_cast<float>(m) + 1 +
                                      ((std::fabs(s.Yb) - D * static_cast<float>(m)) - c.Hy) / s.rp)
                       : trunc_to_int((s.Yt - s.Yb - static_cast<float>(nb - 1) * D) / s.rp +
                                      static_cast<float>(nb));
    if (k0 < 1) return false;
    float y = from_middle
                  ? -(D * static_cast<float>(m) + c.Hy + static_cast<float>(k0 - 1 - m) * s.rp)
                  : s.Yt - static_cast<float>(nb - 1) * D - static_cast<float>(k0 - nb) * s.rp;

    std::array<int, kLayoutRows> row_band{};
    int band = 0, parity = c.M, lanes = 0, lower = 0;
    c.nrows = 0;
    std::array<float, kMaxBands> lane_lower{};
    float area_acc = 0, prev_yl = -s.Ro, prev_c = 0;
    // Each pass should receive this share. A smaller free_area closes the bands sooner, which is
    // how search_layouts gets different lane positions from the same geometry.
    const float target = free_area / static_cast<float>(s.np);
    // A full-width band holds one pass; any other band is split at the vertical centre line into
    // two.
    auto full_width = [&](int b) {
        return c.type == 3 || (c.type == 2 && (b == 0 || b == nb - 1));
    };
    // Half the width of the free area at height yl, bounded by the circle and the side limit, and
    // zero above the top limit or outside the circle.
    auto half_chord = [&](float yl) {
        if (yl > s.Yt + s.d / 2 || std::fabs(yl) >= s.Ro) return 0.0f;
        return std::min(s.Xl + s.d / 2, std::sqrt(s.Ro * s.Ro - yl * yl));
    };

    int guard = 0;
    for (; guard < kRowSearchBound; ++guard) {
        // Snapping to exactly zero matters later: the mirror step recognises the centre row by
        // comparing with 0 and would otherwise duplicate it.
        if (std::fabs(y) <= s.e) y = 0;
        if (y > s.Yt + s.e) break;
        if (symmetric && y > s.e - c.Hy) break;
        // Only heights above the circle end the search. A start below it is allowed, and such rows
        // stay empty until y enters the circle.
        if (s.Rc * s.Rc - y * y < 0 && y > 0) break;
        // Row filling.
        const bool full = c.type == 2 && (band == 0 || band == nb - 1) && s.pattern != 3;
        const float hx = full ? 0.0f : c.Hx;
        // Rows with parity -1 start further out by alt, which produces the stagger. Parity
        // advances for empty rows too, so the pattern depends on height and not on the rows
        // stored.
        const float o = parity == -1 ? s.alt : 0.0f;
        const float rc2 = s.Rc * s.Rc - y * y;
        if (rc2 >= 0) {
            const float half_chord_c = std::min(s.Xl, std::sqrt(rc2));
            // Number of positions from the first tube out to the bound. A half chord of 95 with xp
            // = 20 and no offset gives 95.001 / 20 + 1 = 5.75, so 5 tubes at 0 to 80. The 0.001
            // keeps a tube that sits exactly on the bound.
            const int n = trunc_to_int((0.001f - hx + half_chord_c - o) / s.xp + 1);
            if (n > kMaxHalfRow) {
                // The limit is reported once per setup; later candidates that hit it are dropped
                // silently.
                if (s.row_limit_reported) return false;
                s.row_limit_reported = true;
                // n saturates at the int range for a huge shell: count the
                // row's tubes in 8 bytes.
                const int64_t row = 2 * static_cast<int64_t>(n);
                report_layout_limit("a tube row would hold " + std::to_string(row) +
                                        " tubes, more than the " + std::to_string(kRowSlots) +
                                        " positions of a row; the candidate layout is dropped",
                                    static_cast<float>(row), static_cast<float>(kRowSlots));
                return false;
            }
            if (n >= 1) {
                // A symmetric candidate may use only half the row slots here, because the mirrored
                // rows need the rest.
                if (c.nrows >= kLayoutRows || (symmetric && c.nrows >= kLayoutRows / 2))
                    return false;
                const auto r = static_cast<std::size_t>(c.nrows);
                c.y[r] = y;
                c.x0[r] = hx + o;
                c.half[r] = n;
                row_band[r] = band;
                ++c.nrows;
            }
        }
        // Pass lane: close the band when its area per pass reaches the target.
        bool close = false;
        float next = y + s.rp;
        // The last band has no lane above it, and in a symmetric field the middle band runs on to
        // the centre.
        const bool may_close = band < nb - 1 && !(symmetric && band == m);
        if (may_close) {
            const float yl = y + 4 * s.Hl / static_cast<float>(s.np + 2) + s.rp;
            const float cc = half_chord(yl);
            // Adds a trapezoid strip of half the field: half widths of 40 and 60 average to 50
            // times the height step. prev_yl starts at the bottom of the circle, so the first
            // strip includes the area below the first row.
            if (yl > prev_yl)
                area_acc += (yl - prev_yl) * (std::min(cc, prev_c) + std::fabs(cc - prev_c) / 2);
            prev_yl = yl;
            prev_c = cc;
            // The accumulated area covers one side only. It is doubled for a full-width band,
            // whose single pass uses both sides.
            const float per_pass = area_acc * (full_width(band) ? 2.0f : 1.0f);
            // For a centred lane in a field that is not mirrored, position replaces area as the
            // criterion: the band ends when the next row would enter the lane around y = 0. With
            // Hl = 15, rp = 10 and D = 30, a row at -18 closes the band and the next row goes to
            // max(12, 15) = 15.
            if (!symmetric && centre_lane && band == m) {
                close = next > -s.Hl + s.e;
            } else {
                close = per_pass > target;
            }
            // A lane due above the centre cannot be mirrored. Leaving the loop here keeps lanes
            // below planned, and the candidate is rejected after the mirror step.
            if (close && symmetric && yl > 0) break;
        }
        if (close) {
            const bool keep_parity = c.type == 2 && band == 0 && s.pattern != 3 && s.sigma > 0;
            next = (!symmetric && centre_lane && band == m) ? std::max(y + D, s.Hl) : y + D;
            // The lane is recorded at the midpoint between the rows on either side of it: rows at
            // -60 and -30 give -45.
            if (lanes < kMaxBands) lane_lower[static_cast<std::size_t>(lanes)] = (y + next) / 2;
            ++lanes;
            ++band;
            // Only the area restarts. prev_yl and prev_c are kept, so the next band begins where
            // this one stopped.
            area_acc = 0;
            if (!keep_parity) parity = -parity;
        } else {
            parity = -parity;
        }
        y = next;
    }
    if (guard >= kRowSearchBound) {
        report_layout_limit("the row search of a candidate layout passed " +
                                std::to_string(kRowSearchBound) +
                                " row heights; the candidate is dropped",
                            y, static_cast<float>(kRowSearchBound));
        return false;
    }
    lower = c.nrows;

    // Mirror the lower half of a symmetric field.
    int planned = nb - 1;
    if (symmetric) {
        planned = m;
        // Walking the lower rows from the centre outwards keeps the whole list ordered from bottom
        // to top. Bands are mirrored as well: with 3 bands, row band 0 becomes 2 and band 1 stays
        // 1.
        for (int k = lower - 1; k >= 0; --k) {
            const auto r = static_cast<std::size_t>(k);
            if (c.y[r] == 0.0f) continue;
            if (c.nrows >= kLayoutRows) return false;
            const auto t = static_cast<std::size_t>(c.nrows);
            c.y[t] = -c.y[r];
            c.x0[t] = c.x0[r];
            c.half[t] = c.half[r];
            row_band[t] = nb - 1 - row_band[r];
            ++c.nrows;
        }
    }
    // A field that ran out of height before all its lanes were placed has fewer bands than the
    // passes need.
    if (lanes < planned || c.nrows < 1) return false;

    // Lanes bottom to top.
    c.nlanes = 0;
    auto add_lane = [&](float v) {
        if (c.nlanes < kMaxBands) c.lane_y[static_cast<std::size_t>(c.nlanes++)] = v;
    };
    const int own = std::min(lanes, kMaxBands);
    for (int i = 0; i < own; ++i) add_lane(lane_lower[static_cast<std::size_t>(i)]);
    if (symmetric) {
        // An even band count has a lane on the centre line. It is not among the lanes counted
        // during the build, so it is added between the lower lanes and their mirror images.
        if (nb % 2 == 0) add_lane(0.0f);
        for (int i = own - 1; i >= 0; --i) add_lane(-lane_lower[static_cast<std::size_t>(i)]);
    }

    // Bands from the rows' band indices.
    c.nbands = nb;
    c.band_first.fill(0);
    c.band_rows.fill(0);
    for (int b = 0; b < nb; ++b) c.split[static_cast<std::size_t>(b)] = !full_width(b);
    for (int k = 0; k < c.nrows; ++k) {
        const auto b =
            static_cast<std::size_t>(std::clamp(row_band[static_cast<std::size_t>(k)], 0, nb - 1));
        // A band is described by its first row and a row count, which relies on its rows being
        // contiguous. A band without rows keeps a count of 0, and count_candidate then rejects the
        // candidate.
        if (c.band_rows[b] == 0) c.band_first[b] = k;
        ++c.band_rows[b];
    }
    return true;
}

// Publishes the winner in the engine state, turning zero-based rows and bands into one-based
// entries. The arrays are cleared first so that nothing from a longer earlier layout remains past
// the new counts.
void store_choice(const Setup& s, const Candidate& c) {
    EngineState& es = engine();
    LAYOUT_ROWS& L = es.layout_rows;
    TUBLAY_STATE& t = es.tublay;
    L.row_x.fill(0);
    L.row_y.fill(0);
    L.row_int.fill(0);
    L.row_tubes.fill(0);
    L.group_first.fill(0);
    L.group_count.fill(0);
    L.group_third.fill(0);
    for (int k = 0; k < c.nrows; ++k) {
        const auto r = static_cast<std::size_t>(k);
        L.row_x(k + 1) = c.x0[r];
        L.row_y(k + 1) = c.y[r];
        L.row_int(k + 1) = std::max(c.half[r], 0);
        L.row_tubes(k + 1) = row_tubes(c, k);
    }
    for (int b = 0; b < c.nbands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        L.group_first(b + 1) = c.band_first[i] + 1;
        L.group_count(b + 1) = c.band_rows[i];
        L.group_third(b + 1) = c.per_pass[i];
    }
    L.scalar(1) = c.M;
    L.scalar(2) = c.nbands % 2;
    L.scalar(3) = c.nbands;
    L.scalar(4) = c.shifted ? 1 : 0;
    L.scalar(5) = c.nrows;
    L.scalar(6) = c.tubes;
    for (int k = 0; k < 16; ++k)
        t.word(tl::PassRibY + k) = k < c.nlanes ? c.lane_y[static_cast<std::size_t>(k)] : 0.0f;
    t.word(tl::LaneHalfX) = c.Hx;
    t.word(tl::RowOffsetY) = c.Hy;
    t.word(tl::LayoutSpread) = c.spread;
    t.word(tl::TubeNumForAll) = static_cast<float>(c.tubes);
    // The same spread as a percentage: 0.05 is stored as 5.
    t.word(tl::BalanceSpread) = 100 * c.spread;
    t.word(tl::PassLayoutCode) = static_cast<float>(c.type);
    t.word(tl::TubePassLoutType) = static_cast<float>(c.type);
    (void)s;
}

SearchResult search_layouts(Setup& s) {
    TubeLayoutArgs& a = *s.args;
    SearchResult res;
    // Both setup steps come before any candidate, because they settle the limits, area0, the lane
    // width and the half lanes that build_candidate reads from s.
    field_limits(s);
    lane_rounding_45(s);

    int type = s.Z == 0 ? 1 : std::clamp(s.Z, 1, 3);
    // Pairing passes side by side needs at least four passes and an even number, so everything
    // else falls back to one pass per band.
    if (s.np < 4 || s.np % 2 == 1) type = 3;
    if (s.front_flag) {
        if (type == 2 && s.np % 4 == 0) {
            type = 3;
            a.arrangement = 3;
        } else if (!s.utube && (s.np == 6 || s.np == 10 || s.np == 14)) {
            type = 2;
        }
    }
    // Zero means that the highest tube count wins; otherwise the count closest to the required one
    // does.
    const int required = std::max(0, trunc_to_int(a.required_tubes));
    const bool fixed_m = a.row_parity != 0;
    const int m_fixed = a.row_parity == 2.0f ? -1 : 1;
    const bool symmetric_limits = std::fabs(s.Yt - std::fabs(s.Yb)) <= 1e-7f;
    const bool one_region = trunc_to_int(a.front_class) == 2 && trunc_to_int(a.passes) == 1;

    Candidate best;
    float best_spread = 0;
    bool have = false;
    // The return value tells whether the search may go on, not whether the candidate was accepted.
    // A rejected layout returns true; only a failure in placing the cut lines or tie rods returns
    // false and stops all further trials.
    auto consider = [&](int ty, float hx, float hy, int mm, float area) -> bool {
        Candidate c;
        c.type = ty;
        c.Hx = std::max(hx, s.ubend_more / 2);
        c.Hy = std::max(hy, s.ubend_two / 2);
        c.M = fixed_m ? m_fixed : mm;
        if (!build_candidate(s, c, area)) return true;
        if (!place_cut_lines(s, c)) return false;
        if (!place_tie_rods(s, c)) return false;
        drop_empty_rows(c);
        count_candidate(c);
        // The count before balancing is kept apart, since balance_passes may change the rows.
        // Empty rows are dropped and the totals recomputed after it for the same reason.
        c.natural = c.tubes;
        const float pre_spread = c.spread;
        if (c.spread < 0) return true;
        balance_passes(s, c, required);
        drop_empty_rows(c);
        count_candidate(c);
        if (c.spread < 0) return true;
        if (one_region) c.spread = pre_spread;
        bool better = false;
        if (!have) {
            better = true;
        } else if (required == 0) {
            better = c.tubes > best.tubes || (c.tubes == best.tubes && c.spread < best.spread);
        } else {
            const int dc = std::abs(c.tubes - required), db = std::abs(best.tubes - required);
            // For 100 required tubes, candidates with 98 and 102 are equally close and the smaller
            // spread decides. On a full tie the later candidate wins here, while in the branch
            // above the earlier one stays.
            better = dc < db || (dc == db && c.spread <= best.spread);
        }
        if (better) {
            best = c;
            best_spread = c.spread;
            have = true;
        }
        return true;
    };

    // The best candidate is carried over from the first round, so a second round with another type
    // competes against it.
    for (int pass = 0; pass < 2; ++pass) {
        const int nb = band_count(type, s.np);
        const bool odd = nb % 2 == 1;
        const float Al = (type == 2   ? static_cast<float>(nb) - 0.3f
                          : type == 1 ? static_cast<float>(nb)
                                      : static_cast<float>(nb) - 1.6f) *
                         0.75f * s.Ro * s.W;
        float area = s.area0;
        const float rp2 = s.rp / 2, p2 = s.p / 2;
        const bool deg90 = s.pattern == 3;
        const float hd = type == 3 ? 0.0f : s.Hd;
        bool go = true;
        // "reduce": the free area loses the lane estimate; built while positive.
        auto reduce = [&](float hx, float hy, int mm) {
            area -= Al;
            if (area > 0 && go) go = consider(type, hx, hy, mm, area);
        };
        auto build = [&](float hx, float hy, int mm) {
            if (go) go = consider(type, hx, hy, mm, area);
        };
        const bool shift_base = symmetric_limits && a.centring <= 0;
        const int np = s.np;
        const bool group_other = np > 16 || np < 1;
        if (np == 1 || np == 3) {
            build(0, 0, 1);
            if (deg90)
                build(p2, 0, 1);
            else
                build(0, 0, -1);
            const bool shift = symmetric_limits && s.pattern != 2 && s.pattern != 4 &&
                               (s.pattern != 1 || a.centring <= 0);
            if (shift) build(0, rp2, 1);
            if (deg90) build(p2, shift ? rp2 : 0.0f, 1);
        } else if (np == 2) {
            float hx = 0;
            int mm = 1;
            build(0, s.Hl, 1);
            if (deg90)
                hx = p2;
            else
                mm = -1;
            build(hx, s.Hl, mm);
            reduce(hx, s.Hl, mm);
            if (area > 0) build(hx, s.Hl, 1);
        } else if (((np == 4 || np == 8) && type == 1) || (np == 6 && type == 2)) {
            build(hd, s.Hl, 1);
            if (!deg90) {
                build(hd, s.Hl, -1);
                // Smaller areas are tried only while the best layout so far is still unbalanced by
                // 0.051 or more.
                if (have && best_spread >= 0.051f) {
                    reduce(hd, s.Hl, -1);
                    if (area > 0) build(hd, s.Hl, 1);
                }
            }
        } else if ((np == 6 && type == 1) || (np == 4 && type == 2)) {
            build(hd, 0, 1);
            float hy = 0;
            int mm = 1;
            if (deg90)
                hy = p2;
            else
                mm = -1;
            build(hd, hy, mm);
            if (shift_base && !deg90) build(hd, rp2, -1);
        } else if (!group_other) {
            const float hy = odd ? 0.0f : s.Hl;
            build(hd, hy, 1);
            // Tries area0 less one, two and three times Al; area is then reset so that the other
            // row parity starts from the full value.
            for (int i = 0; i < 3; ++i) reduce(hd, hy, 1);
            area = s.area0;
            const float hx5 = (deg90 && type == 3) ? p2 : hd;
            build(hx5, hy, -1);
            for (int i = 0; i < 3; ++i) reduce(hx5, hy, -1);
            if (odd && shift_base && s.pattern != 4) {
                area = s.area0;
                build(hx5, rp2, -1);
            }
            for (int i = 0; i < 3; ++i) reduce(hx5, odd ? rp2 : hy, -1);
        } else {
            build(0, 0, 1);
            if (!deg90) build(0, 0, -1);
            build(0, rp2, 1);
            if (deg90) build(p2, rp2, 1);
        }
        // A stopped search still stores the best candidate found before the failure, and broken
        // tells the caller about the stop.
        if (!go) {
            res.broken = true;
            break;
        }
        // With Z = 0 the search is repeated with type 2 for a non-U-tube bundle.
        if (pass == 0 && s.Z == 0 && type == 1 && !s.utube) {
            type = 2;
            if (s.front_flag && s.np % 4 == 0) {
                type = 3;
                a.arrangement = 3;
            }
            continue;
        }
        break;
    }

    if (have) {
        store_choice(s, best);
        res.chosen = true;
        res.natural = best.natural;
        res.tubes = best.tubes;
        res.best = best;
    } else {
        // With no acceptable candidate only the tube counts are zeroed; the row and band arrays
        // are left as they were, and chosen is not set here.
        engine().tublay.word(tl::TubeNumForAll) = 0;
        engine().layout_rows.scalar(6) = 0;
    }
    return res;
}

}  // namespace hx::layout
