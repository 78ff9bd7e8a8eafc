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
#include "util/pi.h"

namespace hx::layout {

namespace {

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

// The centre of a tube that a spacer does not clear.
struct NearTube {
    bool found = false;
    float x = 0, y = 0;
};

// Whether a spacer at (x, y) clears every tube near it by the gap: its
// distance from each tube less (d/2 + spacer/2) is not below the gap. Only
// tubes within reach of the spacer are looked at, rows by their height and
// tubes of a row by their x; a tube beyond the reach is further than
// d/2 + spacer/2 + gap from the spacer and can never be too near. The first
// tube found too near is handed back in `near`.
bool spacer_clears(const Setup& s, const Candidate& c, float x, float y, NearTube& near) {
    near = {};
    // A gap above the largest number no clearance reaches.
    if (std::numeric_limits<float>::max() < s.gap) return false;
    const float reach = s.d / 2 + s.rs + s.gap + s.rp + s.xp;
    const float r = s.d / 2 + s.rs;
    const auto too_near = [&](int k, int j, float side) {
        const float tx = c.x0[at(k)] + static_cast<float>(j) * s.xp;
        const float dx = side * tx - x, dy = c.y[at(k)] - y;
        if (!(std::sqrt(dx * dx + dy * dy) - r < s.gap)) return false;
        near = {true, side * tx, c.y[at(k)]};
        return true;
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
// heights in [ylo, yhi] on the circle. Within a bracket the heights never
// fall from one step to the next (each is the foot plus a share of the
// bracket that only grows, rounded), and every height of a later bracket is
// at least its foot, the top of the earlier one.
struct RodGrid {
    struct Bracket {
        float y0, y1;
        int steps;
    };
    std::array<Bracket, kLayoutRows + 1> brackets{};
    int n = 0;
    float ylo = 0, yhi = 0, Rt = 0;

    RodGrid(const Setup& s, const Candidate& c, float lo, float hi) : ylo(lo), yhi(hi), Rt(s.Rt) {
        std::array<float, kLayoutRows + 2> ys{};
        int m = 0;
        ys[at(m++)] = -Rt;
        for (int k = 0; k < c.nrows; ++k)
            if (c.y[at(k)] > ys[at(m - 1)]) ys[at(m++)] = c.y[at(k)];
        if (Rt > ys[at(m - 1)]) ys[at(m++)] = Rt;
        const float quarter = s.rp > 0 ? s.rp / 4 : 1.0f;
        for (int b = 0; b + 1 < m; ++b) {
            const float y0 = ys[at(b)], y1 = ys[at(b + 1)];
            if (y1 < ylo || y0 > yhi) continue;
            brackets[at(n++)] = {y0, y1,
                                 std::clamp(trunc_to_int((Rt - y0) / quarter + 1), 6, 4000)};
        }
    }
    const Bracket& bracket(int b) const { return brackets[at(b)]; }
    static float height(const Bracket& k, int j) {
        return k.y0 + static_cast<float>(j) * (k.y1 - k.y0) / static_cast<float>(k.steps);
    }
    // Whether a height is a point of the search, and the point's x.
    bool on_circle(float y) const { return !(y < ylo || y > yhi || std::fabs(y) > Rt); }
    float x_at(float y) const { return std::sqrt(std::max(Rt * Rt - y * y, 0.0f)); }
};

// Every point in order: `visit(y0, x, y, dev)` gets each point with its
// bracket's foot y0 and its distance from the aimed point (ax, ay), and
// answers whether the search goes on, leaves the bracket or ends.
enum class Visit { kNext, kEndBracket, kEndSearch };
template <typename F>
void rod_points(const RodGrid& g, float ax, float ay, F&& visit) {
    for (int b = 0; b < g.n; ++b) {
        const RodGrid::Bracket& k = g.bracket(b);
        for (int j = 0; j <= k.steps; ++j) {
            const float y = RodGrid::height(k, j);
            if (!g.on_circle(y)) continue;
            const float x = g.x_at(y);
            const Visit v = visit(k.y0, x, y, std::hypot(x - ax, y - ay));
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
    rod_points(RodGrid(s, c, ylo, yhi), ax, ay, [&](float y0, float x, float y, float dev) {
        // Heights only grow from a bracket's foot, and a point's distance
        // from the aimed point is at least the difference of their heights:
        // once that is no less than the best distance, no later point of the
        // bracket (from the foot: of any later bracket) can beat it.
        if (best.found && y0 - ay >= best.dev) return Visit::kEndSearch;
        if (best.found && y - ay >= best.dev) return Visit::kEndBracket;
        // A point that cannot beat the best needs no clearance check.
        if (best.found && !(dev < best.dev)) return Visit::kNext;
        NearTube near;
        if (!relaxed && !spacer_clears(s, c, x, y, near)) return Visit::kNext;
        best = {true, x, y, dev};
        return Visit::kNext;
    });
    return best;
}

// The first step j of bracket k (0..steps + 1) at which `holds(height)`
// turns true, for a test that stays true once the height has made it true.
template <typename F>
int first_step(const RodGrid::Bracket& k, F&& holds) {
    int lo = 0, hi = k.steps + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(RodGrid::height(k, mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// A walk over the points of the search in their order, forward or backward
// from a point: bracket b, step j (b outside 0..n-1 once no point is left).
// A bracket's points are the steps [lo, hi) whose heights lie on the circle
// in [ylo, yhi]: the heights never fall along a bracket, so they are found
// by halving it.
class RodCursor {
  public:
    RodCursor(const RodGrid& g, int b, int j, int dir) : g_(g), dir_(dir), b_(b), j_(j) { enter(); }
    bool done() const { return b_ < 0 || b_ >= g_.n; }
    int bracket() const { return b_; }
    int step() const { return j_; }
    float y() const { return RodGrid::height(g_.bracket(b_), j_); }
    void next() {
        j_ += dir_;
        settle();
    }
    // The last step of the bracket's points in the walk's direction.
    int last_step() const { return dir_ > 0 ? hi_ - 1 : lo_; }
    int direction() const { return dir_; }
    // On to step j of the bracket, a point between the present one and the
    // last.
    void jump(int j) { j_ = j; }

  private:
    void enter() {
        if (done()) return;
        const RodGrid::Bracket& k = g_.bracket(b_);
        lo_ = first_step(k, [&](float y) { return !(y < g_.ylo) && !(y < -g_.Rt); });
        hi_ = first_step(k, [&](float y) { return y > g_.yhi || y > g_.Rt; });
        settle();
    }
    // Onto the nearest point of the search in the walk's direction.
    void settle() {
        if (dir_ > 0 ? j_ < lo_ : j_ >= hi_) j_ = dir_ > 0 ? lo_ : hi_ - 1;
        if (j_ >= lo_ && j_ < hi_) return;
        b_ += dir_;
        if (done()) return;
        j_ = dir_ > 0 ? 0 : g_.bracket(b_).steps;
        enter();
    }
    const RodGrid& g_;
    int dir_, b_, j_, lo_ = 0, hi_ = 0;
};

// A spacer whose centre lies nearer a tube's centre than d/2 + spacer/2 +
// gap does not clear it. A failed check at point p, near tube t, tells that
// every point within (d/2 + spacer/2 + gap) - |p - t| of p fails too, and
// those points need no check of their own: the last step of the walk's
// bracket, from p on in the walk's direction, up to which every point lies
// surely so near p (p's own step when none). Along a bracket the heights
// never fall and x = sqrt(Rt^2 - y^2) never rises with |y| (each rounded
// operation keeps the order of its operands), so on the steps where y keeps
// the sign it has (or takes at) p both |x - px| and |y - py| only grow: a
// step within the distance keeps every step before it within, and the last
// one is found by halving. The distances are taken in double from the
// single-precision points; the clearance itself is worked in single
// precision, whose rounding (some 4 units of the 24th bit of the distance
// and of the gap) the margin of 1e-5 of (d/2 + spacer/2) + gap covers many
// times over. The tube is looked at by the point's own check too: it lies
// within the spacer's reach, rows and columns of it, with a pitch's room.
int last_sure_failure(const Setup& s, const RodGrid& g, const RodCursor& p, float px, float py,
                      const NearTube& t) {
    const float r = s.d / 2 + s.rs;
    const float reach = r + s.gap + s.rp + s.xp;
    if (!t.found || !(s.xp > 0) || !(s.rp >= 0) || !std::isfinite(reach) ||
        !(s.rp + s.xp > 1e-4f * (std::fabs(g.Rt) + reach)))
        return p.step();
    const double rho = static_cast<double>(r) + static_cast<double>(s.gap);
    const double margin =
        1e-5 * (std::fabs(static_cast<double>(r)) + std::fabs(static_cast<double>(s.gap)));
    const double tx = static_cast<double>(t.x) - px, ty = static_cast<double>(t.y) - py;
    const double room = rho - margin - std::sqrt(tx * tx + ty * ty);
    if (!(room > 0)) return p.step();
    const int dir = p.direction();
    // Where y changes its sign along the walk, x turns back.
    const float side = dir > 0 ? (py < 0 ? -1.0f : 0.0f) : (py > 0 ? 1.0f : 0.0f);
    const RodGrid::Bracket& k = g.bracket(p.bracket());
    const auto within = [&](int j) {
        const float y = RodGrid::height(k, j);
        if (side < 0 && y > 0) return false;
        if (side > 0 && y < 0) return false;
        const double dx = static_cast<double>(g.x_at(y)) - px, dy = static_cast<double>(y) - py;
        return std::sqrt(dx * dx + dy * dy) < room;
    };
    // Steps counted from p in the walk's direction: 0 is within (p itself).
    int lo = 0, hi = (p.last_step() - p.step()) * dir;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (within(p.step() + dir * mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return p.step() + dir * lo;
}

// Whether no point after (x, y) of a walk upward (dir > 0) or downward can
// beat the best distance `best` from the aim (ax, ay), the point itself at
// distance `dev` included. Along a walk the heights never fall (never rise,
// walking down), and x = sqrt(Rt^2 - y^2) never rises as |y| grows, each
// rounded operation keeping the order of its operands; the distance, a
// correctly rounded root of the exact sum of the squares of two single-
// precision differences, keeps their order too, and is no less than the
// difference of the heights. So when the point lies at or past the aim's
// height in the walk's direction and, on the side of the centre height
// where the walk goes on, x moves away from the aim's x (past the aim on
// the circle, x falls as |y| grows; walking toward the centre height from
// beyond the aim's x, x rises), every later point on that side lies at
// least as far off in x and in y, and every later point across the centre
// height lies at least |ay| off in height. A point of the upward walk comes
// after every point met before it in the order of the points, and beats the
// best only when nearer; one of the downward walk comes before them, and
// beats it when as near.
bool walk_spent(int dir, float x, float y, float dev, float ax, float ay, float best) {
    if (dir > 0) {
        if (!(y >= ay) || !(dev >= best)) return false;
        if (y >= 0) return x <= ax;
        return x >= ax && 0.0f - ay >= best;
    }
    if (!(y <= ay) || !(dev > best)) return false;
    if (y <= 0) return x <= ax;
    return x >= ax && ay - 0.0f > best;
}

}  // namespace

// The scan keeps the nearest clear point, the first in order among equally
// near ones. The same point is found by walking out from the aimed height
// in both directions, always on to the nearer of the two next points, and
// checking the clearance only of points that would beat the best found:
// then the points nearer than the answer are checked. The walk ends when no
// point left on either side can beat the best: a point's distance from the
// aim is no less than the difference of their heights, the points left
// after a forward step lie no lower than that step's height or the foot of
// the next bracket, and those left before a backward step no higher than
// that step's height or the highest point of the brackets before. A side
// ends sooner where its next point cannot beat the best and those after it
// lie no nearer (walk_spent): on a large circle the grid between two rows
// has hundreds of steps, and a band of heights as wide as the best distance
// holds many times the points of an arc as long, away from the centre
// height. A point whose spacer fails passes over the points
// after it that lie as near the same tube (last_sure_failure), so that the
// checks made grow with the tubes the walk meets, not with the grid's
// steps, which grow with the circle. A relaxed search takes every point as
// clear. Where a distance may not be a finite number the scan itself runs.
RodSpot search_rod(const Setup& s, const Candidate& c, float ylo, float yhi, float ax, float ay,
                   bool relaxed) {
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(s.Rt * s.Rt))
        return scan_rod(s, c, ylo, yhi, ax, ay, relaxed);
    const RodGrid g(s, c, ylo, yhi);
    // The highest point of the brackets up to each one.
    std::array<float, kLayoutRows + 1> top{};
    for (int b = 0; b < g.n; ++b) {
        const RodGrid::Bracket& k = g.bracket(b);
        const float t = RodGrid::height(k, k.steps);
        top[at(b)] = b > 0 ? std::max(top[at(b - 1)], t) : t;
    }
    // The first point at or above the aimed height starts the forward walk,
    // the one before it the backward walk.
    int b0 = 0;
    while (b0 + 1 < g.n && !(g.bracket(b0 + 1).y0 > ay)) ++b0;
    int j0 = 0;
    if (g.n > 0) j0 = first_step(g.bracket(b0), [&](float y) { return !(y < ay); });
    RodCursor up(g, b0, j0, 1), down(g, b0, j0 - 1, -1);
    if (g.n == 0) return {};

    // The next point of a walk with its x and its distance from the aim,
    // made when the walk comes to it.
    struct Next {
        bool made = false;
        float x = 0, y = 0, dev = 0;
    };
    Next nu, nd;
    const auto make = [&](const RodCursor& p, Next& n) {
        if (n.made) return;
        n.y = p.y();
        n.x = g.x_at(n.y);
        n.dev = std::hypot(n.x - ax, n.y - ay);
        n.made = true;
    };
    RodSpot best;
    int best_b = 0, best_j = 0;
    bool up_spent = false, down_spent = false;
    for (;;) {
        // Whether the points left on each side can still beat the best.
        bool up_left = !up_spent && !up.done(), down_left = !down_spent && !down.done();
        if (best.found && up_left) {
            float low = up.y();
            if (up.bracket() + 1 < g.n) low = std::min(low, g.bracket(up.bracket() + 1).y0);
            up_left = !(low >= ay && low - ay >= best.dev);
        }
        if (best.found && down_left) {
            float high = down.y();
            if (down.bracket() > 0) high = std::max(high, top[at(down.bracket() - 1)]);
            down_left = !(high <= ay && ay - high > best.dev);
        }
        if (!up_left && !down_left) return best;
        if (up_left) make(up, nu);
        if (down_left) make(down, nd);
        // A walk whose next point cannot beat the best and whose later
        // points lie no nearer the aim is spent.
        if (best.found && up_left && walk_spent(1, nu.x, nu.y, nu.dev, ax, ay, best.dev)) {
            up_spent = true;
            up_left = false;
        }
        if (best.found && down_left && walk_spent(-1, nd.x, nd.y, nd.dev, ax, ay, best.dev)) {
            down_spent = true;
            down_left = false;
        }
        if (!up_left && !down_left) return best;
        // The nearer goes first; of two as near, the earlier.
        const bool take_down = down_left && (!up_left || !(nu.dev < nd.dev));
        RodCursor& p = take_down ? down : up;
        Next& n = take_down ? nd : nu;
        const bool earlier = p.bracket() < best_b || (p.bracket() == best_b && p.step() < best_j);
        if (!best.found || n.dev < best.dev || (n.dev == best.dev && earlier)) {
            NearTube near;
            if (relaxed || spacer_clears(s, c, n.x, n.y, near)) {
                best = {true, n.x, n.y, n.dev};
                best_b = p.bracket();
                best_j = p.step();
            } else {
                // The points on from here that lie as near the tube fail as
                // this one did and are passed over.
                p.jump(last_sure_failure(s, g, p, n.x, n.y, near));
            }
        }
        p.next();
        n.made = false;
    }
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
        float ax = s.Rt * std::sin(aim * kRadiansPerDegree),
              ay = -s.Rt * std::cos(aim * kRadiansPerDegree);
        const float a_lo = std::clamp(aim - 0.37f * step, 0.0f, 180.0f);
        const float a_hi = std::clamp(aim + 0.37f * step, 0.0f, 180.0f);
        float ylo = -s.Rt * std::cos(a_lo * kRadiansPerDegree),
              yhi = -s.Rt * std::cos(a_hi * kRadiansPerDegree);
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

// Decrements of row k, at most `most` of them and no more than the row
// has: each takes one tube from the half count; the tubes it removes from
// the band's per-pass count are 2 from a full row, 1 when the last tube on
// the centre line goes or the band is split. The decrements stop after the
// one that brings `over` (when `count_over`) to zero or below, or `removed`
// (which counts `mult` a tube) to `excess` (when positive). A row's
// decrements remove the same number of tubes each but for its last when it
// takes the centre tube, so their number is found by division, not tube by
// tube: a trimmed large bundle loses thousands of tubes. Returns the tubes
// taken from the per-pass count.
int decrement_row(Candidate& c, int k, bool split, int mult, int most, bool count_over, int& over,
                  int& removed, int excess) {
    int& n = c.half[at(k)];
    if (n < 1 || most < 1 || (count_over && over <= 0) || (excess > 0 && removed >= excess))
        return 0;
    const int each = split ? 1 : 2;
    // The decrements that take at least `amount` tubes, `per_step` each.
    const auto steps_to_reach = [](int amount, int per_step) {
        return (amount - 1) / per_step + 1;
    };
    int q = std::min(n, most);
    if (count_over) q = std::min(q, steps_to_reach(over, each));
    if (excess > 0) q = std::min(q, steps_to_reach(excess - removed, each * mult));
    const bool centre_last = q == n && !split && c.x0[at(k)] == 0.0f;
    const int taken = centre_last ? each * (q - 1) + 1 : each * q;
    n -= q;
    over -= taken;
    removed += taken * mult;
    return taken;
}

// The highest level t in [lo, hi] at which the bands' tubes above t
// (counted twice in a split band) reach `excess`, or lo - 1 when none does.
// The tubes above a level never fall as the level falls, so the level is
// found by halving the range, not by lowering it a tube at a time.
int trim_level(const Candidate& c, int lo, int hi, int excess) {
    const auto above = [&](int trial) {
        int n = 0;
        for (int b = 0; b < c.nbands; ++b)
            n += std::max(0, c.per_pass[at(b)] - trial) * (c.split[at(b)] ? 2 : 1);
        return n;
    };
    int level = lo - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (above(mid) >= excess) {
            level = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return level;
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
        // The level each band is trimmed to: the highest one, from L down
        // (at most 100 000 levels, none below 1), above which the bands hold
        // the excess.
        const int trial = trim_level(c, std::max(1, L - 99999), L, excess);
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
            // From the outermost row inward, each row until it is empty.
            for (int r = 0; r < rows && over > 0 && !done(); ++r) {
                const int k = b == 0 ? first + r : first + rows - 1 - r;
                decrement_row(c, k, split, mult, c.half[at(k)], true, over, removed, excess);
            }
        } else {
            const int u = split ? 1 : 2;
            const int each = over / rows / u;
            for (int r = 0; r < rows && !done(); ++r)
                decrement_row(c, first + r, split, mult, each, false, over, removed, excess);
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
                for (int r = 0; r < rows && over > 0 && !done(); ++r)
                    round_removed +=
                        decrement_row(c, order[at(r)], split, mult, 1, true, over, removed, excess);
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
