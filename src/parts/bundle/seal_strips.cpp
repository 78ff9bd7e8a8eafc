/*
 * Sealing strips are placed around the shell and given a height that reaches towards the tubes. A
 * shell-to-bundle gap above one inch selects opposite pairs spread between the baffle cuts;
 * otherwise single strips go into the deep tube-free zones. Each angle is first moved clear of the
 * tie rods and stored, and only then used to find the nearest tube row for the height. The unit
 * factor in shared memory and the tie rod positions must be set before the first strip is placed.
 */
#include <algorithm>
#include <cmath>

#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"
#include "parts/bundle/tube_layout_search.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kStrips = 24;
constexpr int kStripSearchBound = 100000;

// Only one turn is corrected, so the input must lie between -360 and 720. Exactly 360 stays 360.
float wrap(float a) {
    if (a > 360.0f) a -= 360.0f;
    if (a < 0.0f) a += 360.0f;
    return a;
}

// asin in degrees, its argument held to -1..1.
float asin_deg(float v) {
    return std::asin(std::clamp(v, -1.0f, 1.0f)) * kDegreesPerRadianCut4;
}

// Side code of a strip of the pair rule: 1 top, 2 bottom, 3 right, 4 left.
int64_t pair_side_code(float o, float angle) {
    // With o at 1 or less, 90 degrees gives 3 and 270 gives 4; with a larger o, 180 gives 2 and 30
    // gives 1.
    if (o <= 1.0f) return angle <= 180.0f ? 3 : 4;
    return (angle >= 90.0f && angle <= 270.0f) ? 2 : 1;
}

struct StripList {
    int count = 0;
    float u = 1;
    float pitch = 0, ligament = 0;
    // Store one strip at the next entry; false when the list is full.
    bool put(float angle) {
        if (count >= kStrips) return false;
        ++count;
        // The tie rod step changes its argument in place, so it works on a copy, and the stored
        // angle can differ from the one requested.
        float a = angle;
        B_STRIP_OFF_TIEROD(a, 0.0f);
        engine().layout_export.seal_strip_angle(count) = a;
        return true;
    }
    // Entry k must already have been stored by put, because the height is measured at the angle
    // kept there. The thickness is a quarter inch, 6.35 in millimetres.
    void finish(int k, int64_t side) {
        LAYOUT_EXPORT& ex = engine().layout_export;
        ex.seal_strip_tks(k) = 0.25f * u;
        ex.seal_strip_orient(k) = 0.0f;
        float h = 0;
        B_STRIP_NEAR_ROW(side, 0.0f, ex.seal_strip_angle(k), pitch, ligament, h);
        ex.seal_strip_height(k) = h;
    }
    // A pair at theta and theta + 180, both wrapped; only whole pairs.
    void pair(float theta) {
        // Checking for two free entries first keeps the count even, so half of it is the exact
        // number of pairs.
        if (count + 2 > kStrips) return;
        const float a = wrap(theta);
        put(a);
        put(wrap(a + 180.0f));
    }
    // n pairs over a span, from `start` in direction `dir`.
    void sweep_pairs(int n, float centre, float start, float span, float dir) {
        if (n < 1) return;
        // A single pair sits at the centre, which also avoids dividing by n - 1 = 0 below.
        if (n == 1) {
            pair(centre);
            return;
        }
        // A pair that no longer fits ends the sweep: a strip count from the
        // input may be far beyond the list.
        const float step = span / static_cast<float>(n - 1);
        // Three pairs from 60 over a span of 60 stand at 60, 90 and 120, with partners at 240, 270
        // and 300.
        for (int i = 0; i < n && count + 2 <= kStrips; ++i)
            pair(start + dir * static_cast<float>(i) * step);
    }
};

}  // namespace

void B_SEAL_STRIPS(float unit_system, float q) {
    EngineState& s = engine();
    TUBLAY_STATE& t = s.tublay;
    LAYOUT_EXPORT& ex = s.layout_export;
    ex.seal_strip_angle.fill(0);
    ex.seal_strip_height.fill(0);
    ex.seal_strip_tks.fill(0);
    ex.seal_strip_orient.fill(0);

    // u is the length of one inch in the run's unit, and the inch-based limits below are
    // multiplied by it.
    const float u = unit_system == 1.0f ? 1.0f : 25.4f;
    s.seal_memory.unit_factor = u;
    const float D = t.word(tl::ShellID), R = D / 2;
    const float p = t.word(tl::TubePitch), d = t.word(tl::TubeOD);
    const int P = trunc_to_int(t.word(tl::PatternIn));
    float O = t.word(tl::CutOrientation);
    const int B = trunc_to_int(t.word(tl::BaffleType));
    const float C = t.word(tl::SpacerDiam);

    // g and h are the row spacings in the two directions. For pattern 1 with a pitch of 1 they are
    // 0.866 and 0.5, and they change places when the cut orientation is above 1.
    float g = p, h = p;
    if (P == 1) {
        g = 0.866f * p;
        h = 0.5f * p;
    } else if (P == 2) {
        g = 0.5f * p;
        h = 0.866f * p;
    }
    if (O > 1.0f && (P == 1 || P == 2)) std::swap(g, h);
    if (P == 4) g = h = 0.707f * p;
    // For these types the orientation follows the shell inlet. It is written back because
    // B_STRIP_OFF_TIEROD reads the state word, not the local O.
    if (B == 4 || B == 6 || B == 7) {
        O = (ex.shell_inlet_orient == 90 || ex.shell_inlet_orient == 270) ? 2.0f : 1.0f;
        t.word(tl::CutOrientation) = O;
    }
    const float m = O <= 1.0f ? g : h;
    const float lig = p - d;
    const float s6 = 6 * p;
    // End margin: whole row spacings covering 3 in, one more when the
    // spacer would not clear them.
    int N = 1;
    // With u = 1 and m = 0.866, 3 / 0.866 truncates to 3 rows and tm is 2.598; a spacer of 3
    // exceeds that, so a fourth row makes it 3.464.
    if (B != 2) N = m > 0 ? trunc_to_int(3 * u / m) : 0;
    float tm = static_cast<float>(N) * m;
    if (C > tm) tm = static_cast<float>(N + 1) * m;
    const float G = D - s.layout_host.otl_diameter;

    StripList list;
    list.u = u;
    list.pitch = p;
    list.ligament = lig;
    // A negative q ends here with the strip arrays cleared. Zero lets the geometry choose the
    // count, and a positive q sets it.
    if (q < 0) return;
    auto c = [&](int k) { return ex.baffle_cut(k); };

    if (G > u) {
        const float cc = O == 2.0f ? 0.0f : 90.0f;
        // Two groups of pairs between the cut values ca and cb of a double
        // or triple segmental baffle.
        auto window_groups = [&](float ca, float cb, float share) {
            const float v = cb - ca;
            // Adding 0.99 before truncation rounds up nearly every fraction: a window of 20 with
            // s6 = 6 gives 4, while exactly 6 gives 1.
            int n = trunc_to_int(v / s6 + 0.99f);
            float a1 = 0, a2 = 0;
            // Several strips start one row inside each cut. A single one moves in by whole rows to
            // near the middle: v = 5 and m = 1 give e = 2. This choice uses the count from the
            // spacing, before q replaces it.
            if (n >= 2) {
                a1 = asin_deg((ca + m) / R);
                a2 = asin_deg((cb - m) / R);
            } else {
                const float e = m * static_cast<float>(trunc_to_int(0.5f * v / m - 0.1f));
                a1 = asin_deg((ca + e) / R);
                a2 = asin_deg((cb - e) / R);
            }
            // The share splits q over the groups, two to a window. With q = 8, type 2 gets two
            // groups of 4 pairs and type 3 gets four groups of 2.
            if (q > 0) n = std::max(1, trunc_to_int(share * q));
            if (n < 1) return;
            if (n == 1) {
                list.pair(cc - a1);
                list.pair(cc + a1);
                return;
            }
            // The groups mirror each other about cc. With cc = 90, a1 = 10, a2 = 40 and n = 3 they
            // stand at 50, 65, 80 and at 130, 115, 100.
            list.sweep_pairs(n, cc - a1, cc - a2, a2 - a1, 1.0f);
            list.sweep_pairs(n, cc + a1, cc + a2, a2 - a1, -1.0f);
        };
        if (B == 1 || B == 5) {
            const float v = 2 * c(1);
            float w = p >= v - 2 * m ? v : v - 2 * m;
            const float ratio = w / s6;
            // k0 counts the intervals and N0 the pairs. With p = m = 1 and v = 20, w is 18, the
            // ratio is 3 and N0 is 4.
            const int k0 = ratio < 0.5f ? 0 : trunc_to_int(ratio + 0.99f);
            const int N0 = k0 + 1;
            int n = N0;
            if (q > 0) {
                n = trunc_to_int(q);
                // Fewer pairs than the default are spread wider, in whole rows from the cuts. In
                // that example with q = 2 and tm = 3, the span is 14, rows is 3 and w becomes 14.
                if (n < N0) {
                    const float span = std::max(static_cast<float>(n - 1) * s6, v - 2 * tm);
                    const int rows = trunc_to_int(
                        0.5f * static_cast<float>(trunc_to_int((v - span) / m + 0.99f)));
                    w = v - 2 * m * static_cast<float>(rows);
                }
            }
            // The width is a chord turned into the angle it covers: 20 across a radius of 20 gives
            // 60 degrees.
            const float span = 2 * asin_deg(0.5f * w / R);
            list.sweep_pairs(n, cc, cc - span / 2, span, 1.0f);
        } else if (B == 2) {
            window_groups(c(1), c(2), 0.5f);
        } else if (B == 3) {
            window_groups(c(1), c(2), 0.25f);
            window_groups(c(3), c(4), 0.25f);
        } else if (B == 4 || B == 6 || B == 7) {
            // These types take no cut values here; the width is what remains of the shell after
            // the larger nozzle gap on both sides and one tube diameter.
            const float E = D - 2 * std::max(ex.inlet_gap, ex.outlet_gap) - d;
            const float w = p >= E - 2 * tm ? E : E - 2 * tm;
            const int n = q > 0 ? trunc_to_int(q) : trunc_to_int(w / s6 + 0.99f);
            const float span = 2 * asin_deg(0.5f * w / R);
            list.sweep_pairs(n, cc, cc - span / 2, span, 1.0f);
        }
        for (int k = 1; k <= list.count; ++k)
            list.finish(k, pair_side_code(O, ex.seal_strip_angle(k)));
        t.word(tl::SealPairCount) = static_cast<float>(list.count / 2);
        return;
    }

    // Zone rule: single strips in the tube-free zones deeper than 1 in.
    const float uB = (B == 1 || B == 5) ? 2 * c(1) : B == 2 ? 2 * c(2) : B == 3 ? 2 * c(4) : 0.0f;
    // Strips of one zone: n placements over the span; returns the count.
    auto zone_n = [&](float T, float step, bool side, float& span) {
        // This is the chord at depth T: R = 10 and T = 2 give 2 * sqrt(36) = 12. The floor at 0
        // covers a depth beyond the whole diameter.
        const float cw = 2 * std::sqrt(std::fmax(R * R - (R - T) * (R - T), 0.0f));
        float w0 = uB;
        if (cw < uB && step > 0) {
            int guard = 0;
            // The width shrinks by whole steps until it fits the chord: from 16 by 2 to a chord of
            // 12 it stops at 12. The guard ends the loop when the step is too small to get there.
            do {
                w0 -= step;
            } while (w0 > cw && ++guard < kStripSearchBound);
            if (guard >= kStripSearchBound) {
                layout::report_layout_limit(
                    "the sealing-strip zone width did not come within "
                    "its chord; no strips in that zone",
                    uB, cw);
                return 0;
            }
        }
        float w = w0 - 2 * tm;
        // A top or bottom zone too narrow for the margins uses its full width instead, while a
        // side zone gets no strips.
        if (!side && w <= 0) w = w0;
        if (w <= 0) return 0;
        const float phi = 2 * std::asin(std::clamp(0.5f * w / R, -1.0f, 1.0f));
        // The count follows the arc along the shell rather than the chord, at about one strip per
        // six pitches.
        const float arc = kPi4Cut * D * phi / kTwoPi3;
        span = kDegreesPerRadianCut4 * phi;
        return trunc_to_int(arc / s6 + 0.99f);
    };
    auto place_group = [&](int n, float single, float start, float span, float dir, int64_t side) {
        if (n < 1) return;
        // zone_n has already set the span that is passed in. One strip takes the fixed single
        // angle, so the step is needed only from two upwards.
        const float step = n >= 2 ? span / static_cast<float>(n - 1) : 0.0f;
        for (int i = 0; i < n; ++i) {
            const float a = n == 1 ? single : start + dir * static_cast<float>(i) * step;
            if (!list.put(a)) return;
            list.finish(list.count, side);
        }
    };
    const float Ttop = t.word(tl::TopClearance), Tbot = t.word(tl::BottomClearance);
    const float Tside = t.word(tl::SideClearance);
    if (O == 2.0f) {
        float span = 0;
        if (Ttop > u) {
            // The angles run from span / 2 down through the top: a span of 40 with three strips
            // gives 20, 0 and -20.
            const int n = zone_n(Ttop, 2 * h, false, span);
            place_group(n, 0.0f, span / 2, span, -1.0f, 1);
        }
        if (Tbot > u) {
            const int n = zone_n(Tbot, 2 * h, false, span);
            place_group(n, 180.0f, 180.0f - span / 2, span, 1.0f, 2);
        }
    } else if (O == 1.0f && Tside > u) {
        float span = 0;
        // Both sides share one clearance, so a single count and span serve the groups at 90 and
        // 270.
        const int n = zone_n(Tside, 2 * g, true, span);
        place_group(n, 90.0f, 90.0f + span / 2, span, -1.0f, 3);
        place_group(n, 270.0f, 270.0f + span / 2, span, -1.0f, 4);
    }
}

// Two passes move theta in place. The first compares positions, using the point theta had on entry
// for every rod, so the last match decides. The second compares angles and passes each change on
// to the next rod. A shell radius of 0 or less leaves theta as it came.
void B_STRIP_OFF_TIEROD(float& theta, float /*orientation_word*/) {
    EngineState& s = engine();
    const TUBLAY_STATE& t = s.tublay;
    const LAYOUT_EXPORT& ex = s.layout_export;
    const float R = t.word(tl::ShellID) / 2;
    const float u = s.seal_memory.unit_factor > 0 ? s.seal_memory.unit_factor : 1.0f;
    // tau is the spacer diameter in inches, taken as degrees for the angle
    // test; as a length it is the spacer diameter in the run's unit, and the
    // 3 in proximity of a tie rod is scaled the same way.
    const float tau = t.word(tl::SpacerDiam) / u;
    const float tau_len = tau * u;
    const float near = 3.0f * u;
    const int nt = std::clamp(trunc_to_int(t.word(tl::TieRodCount)), 0, 24);
    const float O = t.word(tl::CutOrientation);
    if (R <= 0) return;

    const float rad = theta * kTwoPi3 / 360.0f;
    // Angles start at the top and grow towards positive x, so 0 gives (0, R) and 90 gives (R, 0).
    const float xs = R * std::sin(rad), ys = R * std::cos(rad);
    for (int i = 1; i <= nt; ++i) {
        const float X = ex.tie_rod_x(i), Y = ex.tie_rod_y(i);
        const float dX = X - xs, dY = Y - ys;
        if (O <= 1.0f) {
            // With R = 20, a spacer of 0.5 and a rod at Y = 3, a strip at 2.8 moves to 2.5, one
            // spacer diameter from the rod on its own side. acos covers only 0 to 180, hence the
            // mirroring for negative xs.
            if (std::fabs(dY) <= tau_len && std::fabs(dX) < near) {
                const float v = dY > 0 ? Y - tau_len : Y + tau_len;
                theta = std::acos(std::clamp(v / R, -1.0f, 1.0f)) * kDegreesPerRadianCut4;
                if (xs < 0) theta = 360.0f - theta;
            }
        } else if (std::fabs(dX) <= tau_len && std::fabs(dY) < near) {
            const float v = dX > 0 ? X - tau_len : X + tau_len;
            // asin yields only the upper half, so a strip on the lower half is reflected through
            // 180 minus the angle.
            theta = asin_deg(v / R);
            if (ys < 0) theta = 180.0f - theta;
        }
    }
    float& prev = s.seal_memory.previous_rod_angle;
    for (int i = 1; i <= nt; ++i) {
        const float X = ex.tie_rod_x(i), Y = ex.tie_rod_y(i);
        // A rod at exactly 0, 0 matches no case and takes the angle of the rod before it, which
        // shared memory keeps even between calls.
        float phi = prev;
        if (X != 0 && Y != 0) {
            // a is the acute angle from the vertical, and the signs choose the quadrant: X = -1
            // and Y = 1 give 45 and then 315.
            const float a = std::atan(std::fabs(X / Y)) * kDegreesPerRadianCut4;
            phi = X > 0 ? (Y > 0 ? a : 180.0f - a) : (Y < 0 ? 180.0f + a : 360.0f - a);
        } else if (X == 0 && Y > 0) {
            phi = 0;
        } else if (X == 0 && Y < 0) {
            phi = 180;
        } else if (X > 0) {
            phi = 90;
        } else if (X < 0) {
            phi = 270;
        }
        prev = phi;
        if (std::fabs(theta - phi) <= tau) {
            // Beside the tie rod, towards the middle of the strip's group.
            const bool plus = theta <= 90.0f || (theta > 180.0f && theta < 270.0f);
            theta = (plus == (O <= 1.0f)) ? phi + tau : phi - tau;
        }
    }
}

// For top and bottom strips the nearest tube in x selects the row and its y sets the height; for
// side strips the nearest row in y is selected and its outermost x is used. The height is the
// distance from the shell wall less half a tube and a gap. It stays 0 when no row can be chosen.
void B_STRIP_NEAR_ROW(int64_t side, float /*orientation_word*/, float theta, float p, float lig,
                      float& height) {
    const EngineState& s = engine();
    const TUBLAY_STATE& t = s.tublay;
    const TUBE_LOC_EXPORT& loc = s.tube_loc;
    const TUBE_GRID& g = s.tube_grid;
    const float D = t.word(tl::ShellID), R = D / 2;
    const float half_d = t.word(tl::TubeOD) / 2;
    const float gap_limit = (D - s.layout_host.otl_diameter) / 2;
    const int nrows = static_cast<int>(std::clamp<int64_t>(loc.row_count, 0, kLayoutRows));
    const float rad = theta * kTwoPi3 / 360.0f;
    const float xs = R * std::sin(rad), ys = R * std::cos(rad);
    height = 0;
    if (nrows < 1) return;

    // The first candidate within half a pitch wins; otherwise a later one
    // only when nearer by more than 0.001.
    struct Nearest {
        float best = 999999.0f;
        int chosen = 0;
        float half_p;
        bool offer(int k, float delta) {
            if (delta < best) {
                chosen = k;
                best = delta - 0.001f;
            }
            return best < half_p;
        }
    };

    float h = 0;
    if (side == 1 || side == 2) {
        Nearest n{.half_p = 0.5f * p};
        bool done = false;
        for (int i = 0; i < nrows && !done; ++i) {
            // The scan begins with the row nearest the strip's side, given rows numbered from the
            // bottom up, so the early stop favours outer rows.
            const int k = side == 1 ? nrows - i : i + 1;
            const int cnt = static_cast<int>(std::clamp<int64_t>(g.row_count(k), 0, kRowSlots));
            for (int sl = 1; sl <= cnt && !done; ++sl)
                done = n.offer(k, std::fabs(xs - g.x(k, sl)));
        }
        if (n.chosen == 0) return;  // no counted tube: no height
        const int k = n.chosen;
        float y_star = loc.y(k), gap = lig;
        const int nb = side == 1 ? k + 1 : k - 1;
        // When the next row outwards lies further from the centre, the strip must clear that row
        // instead, with half the ligament as the gap.
        if (nb >= 1 && nb <= nrows && std::fabs(loc.y(nb)) > std::fabs(y_star)) {
            y_star = loc.y(nb);
            gap = lig / 2;
        }
        h = std::fabs(ys - y_star) - half_d - gap;
    } else {
        // Scanning from both ends gives two candidates when the strip lies between two rows; they
        // can also be the same row.
        auto search = [&](bool from_top) {
            Nearest n{.half_p = 0.5f * p};
            for (int i = 0; i < nrows; ++i) {
                const int k = from_top ? nrows - i : i + 1;
                if (n.offer(k, std::fabs(ys - loc.y(k)))) break;
            }
            return n.chosen;
        };
        auto ext = [&](int k) {
            // Starting from 0 means a row without tubes on this side reports the centreline as its
            // extent.
            float e = 0;
            const int K = static_cast<int>(std::clamp<int64_t>(loc.tubes(k), 0, kRowSlots));
            for (int sl = 1; sl <= K; ++sl)
                e = side == 3 ? std::max(e, g.x(k, sl)) : std::min(e, g.x(k, sl));
            return e;
        };
        auto further = [&](float a, float b) { return side == 3 ? a > b : a < b; };
        const int kA = search(true), kB = search(false);
        if (kA == 0 || kB == 0) return;
        auto candidate = [&](int k, float gap0, float& gap) {
            float e = ext(k);
            gap = gap0;
            // The neighbour examined is the one towards the horizontal centreline, where a row can
            // reach further out.
            const int nb = ys >= 0 ? k - 1 : k + 1;
            if (nb >= 1 && nb <= nrows && further(ext(nb), e)) {
                e = ext(nb);
                gap = lig / 2;
            }
            return e;
        };
        float gapA = 0, gapB = 0;
        const float extA = candidate(kA, lig, gapA);
        const float extB = candidate(kB, side == 3 ? lig : gapA, gapB);
        // The row reaching further out sets the height, since a strip sized for the other would
        // run into it; on a tie, B is used.
        const bool takeA = further(extA, extB);
        h = std::fabs(xs - (takeA ? extA : extB)) - half_d - (takeA ? gapA : gapB);
    }
    // A positive height below the radial gap is raised to it: with a shell of 40 and a tube limit
    // of 38.5, 0.5 becomes 0.75. Zero and negative values pass through unchanged.
    height = (h > 0 && h < gap_limit) ? gap_limit : h;
}

}  // namespace hx
