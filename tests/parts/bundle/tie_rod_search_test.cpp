// The tie-rod search against a straightforward reference search: on the
// chosen layouts of the sample jobs' bundles and of a large shell, every aim
// around the tie-rod circle finds the same point (found, x, y and distance
// bit for bit), with and without the clearance of the spacer.
//
// The reference is the plain scan: every point of the quarter-row-pitch grid
// between the rows, each checked against every tube of every row within
// reach of its height, the nearest clear point kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parts/bundle/layout_bundle_args.h"
#include "parts/bundle/tube_layout.h"
#include "parts/bundle/tube_layout_search.h"
#include "parts/bundle/tube_layout_setup.h"
#include "parts/shells/shells_fixture.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

using layout::Candidate;
using layout::RodSpot;
using layout::Setup;

std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}

float reference_clearance(const Setup& s, const Candidate& c, float x, float y) {
    float worst = std::numeric_limits<float>::max();
    const float reach = s.d / 2 + s.rs + s.gap + s.rp + s.xp;
    for (int k = 0; k < c.nrows; ++k) {
        if (std::fabs(c.y[at(k)] - y) > reach) continue;
        const float dy = c.y[at(k)] - y;
        for (int j = 0; j < c.half[at(k)]; ++j) {
            const float tx = c.x0[at(k)] + static_cast<float>(j) * s.xp;
            for (const float sx : {tx, -tx}) {
                const float dx = sx - x;
                worst = std::min(worst, std::sqrt(dx * dx + dy * dy) - (s.d / 2 + s.rs));
            }
        }
    }
    return worst;
}

RodSpot reference_search(const Setup& s, const Candidate& c, float ylo, float yhi, float ax,
                         float ay, bool relaxed) {
    RodSpot best;
    const float Rt = s.Rt;
    std::vector<float> ys{-Rt};
    for (int k = 0; k < c.nrows; ++k)
        if (c.y[at(k)] > ys.back()) ys.push_back(c.y[at(k)]);
    if (Rt > ys.back()) ys.push_back(Rt);
    for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
        const float y0 = ys[b], y1 = ys[b + 1];
        if (y1 < ylo || y0 > yhi) continue;
        const float quarter = s.rp > 0 ? s.rp / 4 : 1.0f;
        const int steps = std::clamp(trunc_to_int((Rt - y0) / quarter + 1), 6, 4000);
        for (int j = 0; j <= steps; ++j) {
            const float y = y0 + static_cast<float>(j) * (y1 - y0) / static_cast<float>(steps);
            if (y < ylo || y > yhi || std::fabs(y) > Rt) continue;
            const float x = std::sqrt(std::max(Rt * Rt - y * y, 0.0f));
            if (!relaxed && reference_clearance(s, c, x, y) < s.gap) continue;
            const float dev = std::hypot(x - ax, y - ay);
            if (!best.found || dev < best.dev) best = {true, x, y, dev};
        }
    }
    return best;
}

struct Bundle {
    const char* name;
    TubeLayoutArgs args;
};

using test::layout_bundle_args;

// The bundles of the sample jobs (shell, OTL, tube, pitch, pattern, passes,
// U-tube or straight, baffles) and a large shell of some 3,500 tubes.
const Bundle kBundles[] = {
    {"bem 24 in, 3/4 in on 15/16 in 30 deg, 2 passes",
     layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)},
    {"bku 24 in U-tubes, 2 passes",
     layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 7, 1, 1)},
    {"beu 600 mm U-tubes, 19.05 mm on 23.8125 mm",
     layout_bundle_args(2, 600, 580, 19.05f, 23.8125f, 1, 2, 7, 1, 1)},
    {"aes 600 mm, 19.05 mm on 25.4 mm square",
     layout_bundle_args(2, 600, 570, 19.05f, 25.4f, 3, 2, 5, 1, 1)},
    {"bem 24 in, vertical cut", layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 2)},
    {"bem 24 in, double segmental",
     layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 2, 1)},
    {"large 60 in, 3/4 in on 15/16 in, 4 passes",
     layout_bundle_args(1, 60, 59.25f, 0.75f, 0.9375f, 1, 4, 2, 1, 1)},
};

// The 160 in shell of the benchmark's variant job, 3/4 in tubes on a 15/16 in
// triangular pitch: the grid between two rows has some 800 steps, so that a
// tube's spacer circle spans many hundreds of points and the points that fail
// by one tube are passed over in runs.
const Bundle kLargeShell = {"160 in, 3/4 in on 15/16 in, 2 passes",
                            layout_bundle_args(1, 160, 159.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)};

using TieRodSearch = test::ShellTest;

// A bundle laid out as the design lays it out: its setup (which points at
// the arguments beside it) and the chosen candidate.
struct LaidOut {
    TubeLayoutArgs args;
    layout::Setup s;
    Candidate c;
    bool chosen = false;
};
std::unique_ptr<LaidOut> lay_out(const Bundle& b) {
    auto l = std::make_unique<LaidOut>();
    l->args = b.args;
    l->s.args = &l->args;
    if (!layout::layout_setup(l->args, l->s)) return l;
    const layout::SearchResult res = layout::search_layouts(l->s);
    l->chosen = res.chosen;
    l->c = res.best;
    return l;
}

// The search and the reference at one aim on the rod circle, `aim` degrees
// from the bottom with a window of +-`window` degrees, as the rods are
// placed; both must find the same point, bit for bit. Returns the
// reference's points with the spacer's clearance and relaxed.
std::array<RodSpot, 2> same_points_at_aim(const Setup& s, const Candidate& c, float aim,
                                          float window) {
    const float rad = 3.1415927f / 180.0f;
    const float ax = s.Rt * std::sin(aim * rad), ay = -s.Rt * std::cos(aim * rad);
    const float lo = std::clamp(aim - window, 0.0f, 180.0f);
    const float hi = std::clamp(aim + window, 0.0f, 180.0f);
    const float ylo = -s.Rt * std::cos(lo * rad), yhi = -s.Rt * std::cos(hi * rad);
    std::array<RodSpot, 2> spots;
    for (const bool relaxed : {false, true}) {
        SCOPED_TRACE("aim " + std::to_string(aim) + (relaxed ? " relaxed" : ""));
        const RodSpot want = reference_search(s, c, ylo, yhi, ax, ay, relaxed);
        const RodSpot got = layout::search_rod(s, c, ylo, yhi, ax, ay, relaxed);
        EXPECT_EQ(got.found, want.found);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.dev, want.dev);
        spots[relaxed ? 1 : 0] = want;
    }
    return spots;
}

TEST_F(TieRodSearch, FindsTheSamePointsAsTheStraightforwardSearch) {
    // Aims at which the spacer's clearance moved the point away from the
    // nearest one: the comparison then covers the clearance check too.
    int cleared_aside = 0;
    for (const Bundle& b : kBundles) {
        SCOPED_TRACE(b.name);
        const std::unique_ptr<LaidOut> l = lay_out(b);
        ASSERT_TRUE(l->chosen);
        const layout::Setup& s = l->s;
        const Candidate& c = l->c;
        ASSERT_GT(c.tubes, 100);
        ASSERT_GT(s.Rt, 0.0f);
        int clear = 0;
        // Aims every 3 degrees from the bottom over the right half, each
        // with the window of +-0.37 of the spacing of 8 rods.
        for (float aim = 0; aim <= 180.0f; aim += 3.0f) {
            const std::array<RodSpot, 2> spots = same_points_at_aim(s, c, aim, 0.37f * 45.0f);
            if (spots[0].found) ++clear;
            if (spots[0].found && spots[0].y != spots[1].y) ++cleared_aside;
        }
        EXPECT_GT(clear, 0);
    }
    EXPECT_GT(cleared_aside, 0);
}

// The large shell against the reference, both with the spacer's clearance
// and relaxed: the aims of twelve rods (every 30 degrees with a window of
// +-0.37 of the spacing, crossing the centre height and reaching the top and
// bottom of the circle, where x changes fastest with the height) and the
// aims half-way between them.
TEST_F(TieRodSearch, FindsTheSamePointsInALargeShell) {
    const std::unique_ptr<LaidOut> l = lay_out(kLargeShell);
    ASSERT_TRUE(l->chosen);
    ASSERT_GT(l->c.tubes, 5000);
    int clear = 0;
    for (float aim = 0; aim <= 180.0f; aim += 15.0f)
        if (same_points_at_aim(l->s, l->c, aim, 0.37f * 30.0f)[0].found) ++clear;
    EXPECT_GT(clear, 0);
}

// The large shell with aims just inside and just outside the rod circle (3 %
// of its radius), below and above the centre height: a walk away from the
// aim ends once its next point cannot beat the best and x moves away from
// the aim's x, which an aim off the circle meets at other points than one on
// it. The windows are those of twelve rods.
TEST_F(TieRodSearch, FindsTheSamePointsInALargeShellForAimsOffTheCircle) {
    const std::unique_ptr<LaidOut> l = lay_out(kLargeShell);
    ASSERT_TRUE(l->chosen);
    const layout::Setup& s = l->s;
    const float rad = 3.1415927f / 180.0f;
    for (const float aim : {20.0f, 70.0f, 100.0f, 160.0f}) {
        const float lo = std::clamp(aim - 0.37f * 30.0f, 0.0f, 180.0f);
        const float hi = std::clamp(aim + 0.37f * 30.0f, 0.0f, 180.0f);
        const float ylo = -s.Rt * std::cos(lo * rad), yhi = -s.Rt * std::cos(hi * rad);
        for (const float scale : {0.97f, 1.03f}) {
            const float ax = scale * s.Rt * std::sin(aim * rad);
            const float ay = -scale * s.Rt * std::cos(aim * rad);
            SCOPED_TRACE("aim " + std::to_string(aim) + " at " + std::to_string(scale) + " Rt");
            const RodSpot want = reference_search(s, l->c, ylo, yhi, ax, ay, false);
            const RodSpot got = layout::search_rod(s, l->c, ylo, yhi, ax, ay, false);
            ASSERT_EQ(got.found, want.found);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.dev, want.dev);
        }
    }
}

// Aims off the rod circle: the distances along the circle then need not
// fall to one nearest point and rise after it (from the centre all are
// equal; from a point left of the centre they rise to the middle height and
// fall again), and the search must still find the reference's point. The
// whole right half is searched, as for a rod without a window.
TEST_F(TieRodSearch, FindsTheSamePointsForAimsOffTheCircle) {
    for (const Bundle& b : {kBundles[0], kBundles[6]}) {
        SCOPED_TRACE(b.name);
        const std::unique_ptr<LaidOut> l = lay_out(b);
        ASSERT_TRUE(l->chosen);
        const layout::Setup& s = l->s;
        const Candidate& c = l->c;
        const float r = s.Rt;
        const std::pair<float, float> aims[] = {
            {0, 0}, {-r / 2, 0}, {r / 3, r / 4}, {0.9f * r, -0.3f * r}, {-r, -r}};
        for (const auto& [ax, ay] : aims) {
            SCOPED_TRACE("aim " + std::to_string(ax) + ", " + std::to_string(ay));
            const RodSpot want = reference_search(s, c, -r, r, ax, ay, false);
            const RodSpot got = layout::search_rod(s, c, -r, r, ax, ay, false);
            ASSERT_EQ(got.found, want.found);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.dev, want.dev);
        }
    }
}

}  // namespace
}  // namespace hx
