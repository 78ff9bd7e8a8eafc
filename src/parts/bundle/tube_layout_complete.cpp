// Completion of each candidate layout before it is counted: the baffle-cut
// lines are placed on the tube rows, the tie rods are placed in gaps of the
// tube field (displacing tubes where no gap exists) and unbalanced passes
// are trimmed.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "parts/bundle/tube_layout_search.h"
#include "util/float_to_int.h"

namespace hx::layout {

namespace {

constexpr float kRadPerDeg = 3.1415927f / 180.0f;

std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}

// The row height nearest `v` among the two rows enclosing it, scanning from
// the bottom (the lower one on a tie) or from the top (the upper one).
float snap_to_rows(const Candidate& c, float v, bool from_top) {
    if (c.nrows < 1) return v;
    if (!from_top) {
        if (v <= c.y[0]) return c.y[0];
        for (int k = 0; k + 1 < c.nrows; ++k)
            if (v >= c.y[at(k)] && v <= c.y[at(k + 1)])
                return (v - c.y[at(k)] <= c.y[at(k + 1)] - v) ? c.y[at(k)] : c.y[at(k + 1)];
        return c.y[at(c.nrows - 1)];
    }
    if (v >= c.y[at(c.nrows - 1)]) return c.y[at(c.nrows - 1)];
    for (int k = c.nrows - 1; k >= 1; --k)
        if (v <= c.y[at(k)] && v >= c.y[at(k - 1)])
            return (c.y[at(k)] - v <= v - c.y[at(k - 1)]) ? c.y[at(k)] : c.y[at(k - 1)];
    return c.y[0];
}

}  // namespace

bool place_cut_lines(const Setup& s, Candidate& c) {
    c.cuts.fill(0);
    if (s.B > 3 && s.B != 5) return true;
    for (int k = 0; k < s.ncut; ++k) {
        const float h = s.h[at(k)];
        float lo = -h, hi = h;
        if (s.B == 5 && k == 0) {
            // no tubes in the window: the line stays where the cut is
        } else if (s.C == 1) {
            lo = snap_to_rows(c, -h, false);
            hi = c.shifted ? snap_to_rows(c, h, true) : -lo;
        } else if (s.C == 2) {
            const float q = s.pattern == 3 ? s.p : s.alt;
            if (q > 0) {
                const float g0 = q * static_cast<float>(trunc_to_int((c.Hx - h) / q)) - c.Hx;
                const float g1 = g0 - q;
                lo = g0;
                if (g1 >= -s.Rs && std::fabs(-h - g1) <= std::fabs(-h - g0)) lo = g1;
            }
            hi = -lo;
        } else if (s.C == 3) {
            // The nearest diagonal through the tubes of the first row at or
            // above the centre, projected onto the cut normal.
            int r = 0;
            while (r < c.nrows && c.y[at(r)] < 0) ++r;
            if (r < c.nrows && s.xp > 0) {
                float best = h, dist = std::numeric_limits<float>::max();
                for (int j = 0; j < std::max(c.half[at(r)], 1) && j < kMaxHalfRow; ++j) {
                    const float v = (c.x0[at(r)] + static_cast<float>(j) * s.xp) * 0.7071068f;
                    if (std::fabs(v - h) < dist) {
                        dist = std::fabs(v - h);
                        best = v;
                    }
                }
                lo = -best;
                hi = best;
            }
        }
        c.cuts[at(2 * k)] = lo;
        c.cuts[at(2 * k + 1)] = hi;
    }
    return true;
}

namespace {

// The tubes of a row of n within reach of a spacer whose x lies at index
// `centre` of the row's tubes ((x - x0)/xp on the side of x0 + j xp,
// (-x - x0)/xp on the side of -(x0 + j xp)): indices lo..hi, one tube wider
// on each side than the reach; a bound that is not a number leaves the whole
// row.
struct RowRange {
    int lo, hi;
};
RowRange row_range(const Setup& s, int n, float centre, float reach) {
    int lo = 0, hi = n - 1;
    if (s.xp > 0) {
        const float span = reach / s.xp;
        const float from = std::floor(centre - span) - 1, to = std::ceil(centre + span) + 1;
        if (from > 0) lo = from < static_cast<float>(n) ? static_cast<int>(from) : n;
        if (to < static_cast<float>(hi)) hi = to > -1 ? static_cast<int>(to) : -1;
    }
    return {lo, hi};
}

// Whether a spacer at (x, y) clears every tube near it by the gap: its
// distance from each tube less (d/2 + spacer/2) is not below the gap. Only
// tubes within reach of the spacer are looked at, rows by their height and
// tubes of a row by their x; a tube beyond the reach is further than
// d/2 + spacer/2 + gap from the spacer and can never be too near.
bool spacer_clears(const Setup& s, const Candidate& c, float x, float y) {
    // A gap above the largest number no clearance reaches.
    if (std::numeric_limits<float>::max() < s.gap) return false;
    const float reach = s.d / 2 + s.rs + s.gap + s.rp + s.xp;
    const float r = s.d / 2 + s.rs;
    const auto too_near = [&](int k, int j, float side) {
        const float tx = c.x0[at(k)] + static_cast<float>(j) * s.xp;
        const float dx = side * tx - x, dy = c.y[at(k)] - y;
        return std::sqrt(dx * dx + dy * dy) - r < s.gap;
    };
    // Rows run upward in y: those within reach of the spacer's height.
    const auto first = std::lower_bound(c.y.begin(), c.y.begin() + c.nrows, y - reach);
    const int k0 = static_cast<int>(first - c.y.begin());
    int k1 = k0;
    while (k1 < c.nrows && !(c.y[at(k1)] > y + reach)) ++k1;
    // First the tube nearest x (on its own side) of each of the two rows
    // enclosing the spacer's height: most points tried lie among the tubes
    // and fail there.
    const int kn =
        static_cast<int>(std::lower_bound(c.y.begin() + k0, c.y.begin() + k1, y) - c.y.begin());
    for (int k = std::max(kn - 1, k0); k <= kn && k < k1 && s.xp > 0; ++k) {
        const int n = c.half[at(k)];
        const float centre = (x - c.x0[at(k)]) / s.xp;
        const RowRange rr = row_range(s, n, centre, reach);
        if (n < 1 || rr.lo > rr.hi || !std::isfinite(centre)) continue;
        const int j = centre <= static_cast<float>(rr.lo)   ? rr.lo
                      : centre >= static_cast<float>(rr.hi) ? rr.hi
                                                            : static_cast<int>(centre + 0.5f);
        if (too_near(k, j, 1.0f)) return false;
    }
    for (int k = k0; k < k1; ++k) {
        const int n = c.half[at(k)];
        if (n < 1) continue;
        for (const float side : {1.0f, -1.0f}) {
            const float centre = s.xp > 0 ? (side * x - c.x0[at(k)]) / s.xp : 0.0f;
            const RowRange rr = row_range(s, n, centre, reach);
            for (int j = rr.lo; j <= rr.hi; ++j)
                if (too_near(k, j, side)) return false;
        }
    }
    return true;
}

// The points of the tie-rod search in their order: the brackets below the
// first row, between neighbouring rows and above the last, each on a grid of
// quarter row pitches (6 to 4000 steps by its height below the top), the
// heights in [ylo, yhi] on the circle. `visit(y0, x, y, dev)` gets each
// point with its bracket's foot y0 and its distance from the aimed point,
// and answers whether the search goes on, leaves the bracket or ends.
enum class Visit { kNext, kEndBracket, kEndSearch };
template <typename F>
void rod_points(const Setup& s, const Candidate& c, float ylo, float yhi, float ax, float ay,
                F&& visit) {
    const float Rt = s.Rt;
    std::array<float, kLayoutRows + 2> ys{};
    int n = 0;
    ys[at(n++)] = -Rt;
    for (int k = 0; k < c.nrows; ++k)
        if (c.y[at(k)] > ys[at(n - 1)]) ys[at(n++)] = c.y[at(k)];
    if (Rt > ys[at(n - 1)]) ys[at(n++)] = Rt;
    for (int b = 0; b + 1 < n; ++b) {
        const float y0 = ys[at(b)], y1 = ys[at(b + 1)];
        if (y1 < ylo || y0 > yhi) continue;
        const float quarter = s.rp > 0 ? s.rp / 4 : 1.0f;
        const int steps = std::clamp(trunc_to_int((Rt - y0) / quarter + 1), 6, 4000);
        for (int j = 0; j <= steps; ++j) {
            const float y = y0 + static_cast<float>(j) * (y1 - y0) / static_cast<float>(steps);
            if (y < ylo || y > yhi || std::fabs(y) > Rt) continue;
            const float x = std::sqrt(std::max(Rt * Rt - y * y, 0.0f));
            const Visit v = visit(y0, x, y, std::hypot(x - ax, y - ay));
            if (v == Visit::kEndBracket) break;
            if (v == Visit::kEndSearch) return;
        }
    }
}

// The search in the order of the points: a point replaces the best when it
// is nearer the aimed point and (unless relaxed) its spacer clears.
RodSpot scan_rod(const Setup& s, const Candidate& c, float ylo, float yhi, float ax, float ay,
                 bool relaxed) {
    RodSpot best;
    rod_points(s, c, ylo, yhi, ax, ay, [&](float y0, float x, float y, float dev) {
        // Heights only grow from a bracket's foot, and a point's distance
        // from the aimed point is at least the difference of their heights:
        // once that is no less than the best distance, no later point of the
        // bracket (from the foot: of any later bracket) can beat it.
        if (best.found && y0 - ay >= best.dev) return Visit::kEndSearch;
        if (best.found && y - ay >= best.dev) return Visit::kEndBracket;
        // A point that cannot beat the best needs no clearance check.
        if (best.found && !(dev < best.dev)) return Visit::kNext;
        if (!relaxed && !spacer_clears(s, c, x, y)) return Visit::kNext;
        best = {true, x, y, dev};
        return Visit::kNext;
    });
    return best;
}

}  // namespace

// The scan keeps the nearest clear point, the first in order among equally
// near ones. Trying the points nearest first (equals in their order) and
// keeping the first that clears finds the same point, and checks the
// clearance only of the points nearer than the answer, where the scan
// checks every point that comes nearer on its way to the aim. That order
// needs distances that are numbers; otherwise the scan itself runs.
RodSpot search_rod(const Setup& s, const Candidate& c, float ylo, float yhi, float ax, float ay,
                   bool relaxed) {
    if (relaxed || !std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(s.Rt))
        return scan_rod(s, c, ylo, yhi, ax, ay, relaxed);
    struct Point {
        float dev;
        int order;
        float x, y;
    };
    std::vector<Point> points;
    rod_points(s, c, ylo, yhi, ax, ay, [&](float, float x, float y, float dev) {
        points.push_back({dev, static_cast<int>(points.size()), x, y});
        return Visit::kNext;
    });
    // The points lie on the rod circle in order of height, and the aim on
    // the same circle: their distances fall to the nearest point and rise
    // after it. Where the computed distances do so, the nearest-first order
    // is a merge of the points from the nearest on and of those before it
    // walked back (equal distances there taken in their own order, the
    // earlier first; on a tie across the two sides the earlier side first).
    const int n = static_cast<int>(points.size());
    const auto dev = [&](int i) { return points[static_cast<std::size_t>(i)].dev; };
    int m = 0;
    bool ordered = n > 0;
    for (int i = 0; i < n && ordered; ++i) {
        ordered = std::isfinite(dev(i));
        if (dev(i) < dev(m)) m = i;
    }
    for (int i = m + 1; i < n && ordered; ++i) ordered = !(dev(i) < dev(i - 1));
    for (int i = m - 1; i > 0 && ordered; --i) ordered = !(dev(i - 1) < dev(i));
    if (ordered) {
        const auto clears = [&](int i) {
            const Point& p = points[static_cast<std::size_t>(i)];
            return spacer_clears(s, c, p.x, p.y);
        };
        const auto spot = [&](int i) {
            const Point& p = points[static_cast<std::size_t>(i)];
            return RodSpot{true, p.x, p.y, p.dev};
        };
        int right = m, left = m - 1;  // the next point after, the last one before
        while (right < n || left >= 0) {
            if (left < 0 || (right < n && dev(right) < dev(left))) {
                if (clears(right)) return spot(right);
                ++right;
                continue;
            }
            // The run of equal distances that ends at `left`, earliest first.
            int first = left;
            while (first > 0 && dev(first - 1) == dev(left)) --first;
            for (int i = first; i <= left; ++i)
                if (clears(i)) return spot(i);
            left = first - 1;
        }
        return {};
    }
    // Otherwise a heap whose top is the nearest point, the earliest of equals.
    const auto later = [](const Point& a, const Point& b) {
        return a.dev > b.dev || (a.dev == b.dev && a.order > b.order);
    };
    std::make_heap(points.begin(), points.end(), later);
    while (!points.empty()) {
        std::pop_heap(points.begin(), points.end(), later);
        const Point p = points.back();
        points.pop_back();
        if (spacer_clears(s, c, p.x, p.y)) return {true, p.x, p.y, p.dev};
    }
    return {};
}

namespace {

// A tie rod on row k at x = 0 takes the place of the row's innermost tubes:
// the centre tube goes (its X0 moves out a pitch), and so does any further
// innermost pair the spacer would not clear.
void clear_row_centre(const Setup& s, Candidate& c, int k) {
    for (int guard = 0; guard < kMaxHalfRow && c.half[at(k)] >= 1; ++guard) {
        if (c.x0[at(k)] - (s.d / 2 + s.rs) >= s.gap) break;
        --c.half[at(k)];
        c.x0[at(k)] += s.xp;
    }
}

}  // namespace

bool place_tie_rods(const Setup& s, Candidate& c) {
    c.nrod = 0;
    c.rod_x.fill(0);
    c.rod_y.fill(0);
    if (s.rods <= 0 || s.B > 5 || s.Rt <= 0 || c.nrows < 1) return true;
    const float step = 360.0f / static_cast<float>(s.rods);
    const int right = s.a0 == 0 ? s.rods / 2 + 1 : s.rods / 2;
    for (int i = 1; i <= right && i <= kMaxRodsHalf; ++i) {
        const float aim = s.a0 + static_cast<float>(i - 1) * step;  // from the bottom
        float ax = s.Rt * std::sin(aim * kRadPerDeg), ay = -s.Rt * std::cos(aim * kRadPerDeg);
        const float a_lo = std::clamp(aim - 0.37f * step, 0.0f, 180.0f);
        const float a_hi = std::clamp(aim + 0.37f * step, 0.0f, 180.0f);
        float ylo = -s.Rt * std::cos(a_lo * kRadPerDeg), yhi = -s.Rt * std::cos(a_hi * kRadPerDeg);
        const bool window = std::find(s.window.begin(), s.window.end(), i) != s.window.end();
        if (window && (s.B <= 3)) {
            // A rod in the baffle window: between two cut values, inset by
            // the spacer radius.
            float v0 = 0, v1 = 0;
            bool use = true;
            if (s.B == 1) {
                use = s.cut_class == 3;
                v0 = c.cuts[0];
                v1 = c.cuts[1];
            } else {
                const int pair = (i == s.window[2] || i == s.window[3]) ? 1 : 0;
                const bool upper = aim > 90.0f;
                const float inner = c.cuts[at(4 * pair + (upper ? 1 : 0))];
                const float outer = c.cuts[at(4 * pair + 2 + (upper ? 1 : 0))];
                v0 = std::min(inner, outer);
                v1 = std::max(inner, outer);
            }
            if (use) {
                if (std::fabs(v0) > s.Rt || std::fabs(v1) > s.Rt) return false;
                v0 += s.rs;
                v1 -= s.rs;
                if (s.C == 2) {
                    const float sign = aim > 90.0f ? 1.0f : -1.0f;
                    const float xa = std::clamp(std::max(v0, 0.0f), 0.0f, s.Rt);
                    const float xb = std::clamp(std::max(v1, 0.0f), 0.0f, s.Rt);
                    const float ya = sign * std::sqrt(s.Rt * s.Rt - xa * xa);
                    const float yb = sign * std::sqrt(s.Rt * s.Rt - xb * xb);
                    ylo = std::min(ya, yb);
                    yhi = std::max(ya, yb);
                    ay = (ya + yb) / 2;
                } else {
                    ylo = v0;
                    yhi = v1;
                    ay = s.B == 1 ? 0.0f : (v0 + v1) / 2;
                }
                ax = std::sqrt(std::max(s.Rt * s.Rt - ay * ay, 0.0f));
            }
        }
        if (ylo > yhi) std::swap(ylo, yhi);
        RodSpot spot = search_rod(s, c, ylo, yhi, ax, ay, false);
        if (!spot.found) {
            if (aim == 0.0f || aim == 180.0f) {
                // Straight down (up): on the lowest (highest) row at x = 0,
                // taking the place of that row's centre tube.
                const int k = aim == 0.0f ? 0 : c.nrows - 1;
                spot = {true, 0.0f, c.y[at(k)], 0};
                clear_row_centre(s, c, k);
            } else {
                spot = search_rod(s, c, ylo, yhi, ax, ay, true);
                if (!spot.found) continue;
                int near = 0;
                for (int k = 1; k < c.nrows; ++k)
                    if (std::fabs(c.y[at(k)] - spot.y) < std::fabs(c.y[at(near)] - spot.y))
                        near = k;
                if (c.half[at(near)] > 0) --c.half[at(near)];
            }
        }
        const bool centre = std::fabs(spot.x) < 1e-6f;
        if (c.nrod < 24) {
            c.rod_x[at(c.nrod)] = centre ? 0.0f : spot.x;
            c.rod_y[at(c.nrod++)] = spot.y;
        }
        if (!centre && c.nrod < 24) {
            c.rod_x[at(c.nrod)] = -spot.x;
            c.rod_y[at(c.nrod++)] = spot.y;
        }
    }
    return true;
}

namespace {

// One decrement of row k: the half count drops by one; tubes removed from
// the band's per-pass count (2 from a full row, 1 when the last tube on the
// centre line goes or the band is split).
int decrement(const Setup& s, Candidate& c, int k, bool split) {
    int& n = c.half[at(k)];
    if (n < 1) return 0;
    const bool centre_last = c.x0[at(k)] == 0.0f && n == 1;
    --n;
    (void)s;
    if (split) return 1;
    return centre_last ? 1 : 2;
}

}  // namespace

void balance_passes(const Setup& s, Candidate& c, int required) {
    count_candidate(c);
    if (c.nbands < 1) return;
    int S = std::numeric_limits<int>::max(), L = 0, total = 0;
    for (int b = 0; b < c.nbands; ++b) {
        S = std::min(S, c.per_pass[at(b)]);
        L = std::max(L, c.per_pass[at(b)]);
        total += c.per_pass[at(b)] * (c.split[at(b)] ? 2 : 1);
    }
    if (S <= 0) return;
    const float spread = (static_cast<float>(L + S) / 2) / static_cast<float>(S) - 1;
    if (!(spread >= s.tol || required > 0)) return;
    int cap = trunc_to_int(static_cast<float>(S) * (1 + 2 * s.tol));
    int excess = 0;
    if (required > 0 && total > required) {
        c.natural = total;
        excess = total - required;
        int trial = L;
        for (int guard = 0; trial > 0 && guard < 100000; ++guard, --trial) {
            int above = 0;
            for (int b = 0; b < c.nbands; ++b)
                above += std::max(0, c.per_pass[at(b)] - trial) * (c.split[at(b)] ? 2 : 1);
            if (above >= excess) break;
        }
        if (trial <= cap) cap = trial;
    }
    int removed = 0;
    auto done = [&] { return excess > 0 && removed >= excess; };
    for (int b = 0; b < c.nbands && !done(); ++b) {
        const bool split = c.split[at(b)];
        const int mult = split ? 2 : 1;
        int over = c.per_pass[at(b)] - cap;
        if (over <= 0) continue;
        const int first = c.band_first[at(b)], rows = c.band_rows[at(b)];
        if (rows < 1) continue;
        if (b == 0 || b == c.nbands - 1) {
            // From the outermost row inward.
            for (int r = 0; r < rows && over > 0 && !done(); ++r) {
                const int k = b == 0 ? first + r : first + rows - 1 - r;
                while (c.half[at(k)] > 0 && over > 0 && !done()) {
                    const int t = decrement(s, c, k, split);
                    over -= t;
                    removed += t * mult;
                }
            }
        } else {
            const int u = split ? 1 : 2;
            const int each = over / rows / u;
            for (int r = 0; r < rows && !done(); ++r)
                for (int j = 0; j < each && !done(); ++j) {
                    const int t = decrement(s, c, first + r, split);
                    over -= t;
                    removed += t * mult;
                }
            // The remainder one decrement per row, from the row nearest the
            // centre line outward.
            std::array<int, kLayoutRows> order{};
            for (int r = 0; r < rows; ++r) order[at(r)] = first + r;
            std::stable_sort(order.begin(), order.begin() + rows, [&](int a, int b2) {
                return std::fabs(c.y[at(a)]) < std::fabs(c.y[at(b2)]);
            });
            // Rounds over the band's rows; a round that removes nothing
            // (every row empty) ends the trimming of the band.
            for (int round_removed = 1; over > 0 && !done() && round_removed > 0;) {
                round_removed = 0;
                for (int r = 0; r < rows && over > 0 && !done(); ++r) {
                    const int t = decrement(s, c, order[at(r)], split);
                    over -= t;
                    removed += t * mult;
                    round_removed += t;
                }
            }
        }
    }
}

// Rows left without tubes (trimmed or displaced by tie rods) are dropped;
// the bands keep their order.
void drop_empty_rows(Candidate& c) {
    int w = 0;
    std::array<int, kLayoutRows> band_of{};
    for (int b = 0; b < c.nbands; ++b)
        for (int k = c.band_first[at(b)]; k < c.band_first[at(b)] + c.band_rows[at(b)]; ++k)
            band_of[at(k)] = b;
    std::array<int, kMaxBands> first_new{}, rows_new{};
    for (int k = 0; k < c.nrows; ++k) {
        if (c.half[at(k)] < 1) continue;
        const int b = band_of[at(k)];
        if (rows_new[at(b)] == 0) first_new[at(b)] = w;
        ++rows_new[at(b)];
        c.y[at(w)] = c.y[at(k)];
        c.x0[at(w)] = c.x0[at(k)];
        c.half[at(w)] = c.half[at(k)];
        ++w;
    }
    c.nrows = w;
    c.band_first = first_new;
    c.band_rows = rows_new;
}

}  // namespace hx::layout
