// Pass balancing of a candidate layout: the tubes over the pass cap (or
// over the required count) are trimmed from the rows, whole rows' worth at a
// time. Hand-worked candidates, and the laid-out bundles of the sample jobs
// and of a 160 in shell trimmed to several required counts against the
// straightforward trimming, one decrement of one row at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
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

std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}

// Rows (height, X0, half count) and bands (first row, rows, split) of a
// candidate.
struct RowSpec {
    float y, x0;
    int half;
};
struct BandSpec {
    int first, rows;
    bool split;
};
Candidate candidate(const std::vector<RowSpec>& rows, const std::vector<BandSpec>& bands) {
    Candidate c;
    c.nrows = static_cast<int>(rows.size());
    for (int k = 0; k < c.nrows; ++k) {
        c.y[at(k)] = rows[at(k)].y;
        c.x0[at(k)] = rows[at(k)].x0;
        c.half[at(k)] = rows[at(k)].half;
    }
    c.nbands = static_cast<int>(bands.size());
    for (int b = 0; b < c.nbands; ++b) {
        c.band_first[at(b)] = bands[at(b)].first;
        c.band_rows[at(b)] = bands[at(b)].rows;
        c.split[at(b)] = bands[at(b)].split;
    }
    return c;
}

// The trimming one decrement at a time: each decrement takes one tube from
// a row's half count, 2 tubes from a full row's count, 1 from a split band's
// or when the row's last tube on the centre line goes; the level of the
// required count is found by lowering it one tube at a time.
void reference_balance(const layout::Setup& s, Candidate& c, int required) {
    layout::count_candidate(c);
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
    const auto decrement = [&](int k, bool split) {
        int& n = c.half[at(k)];
        if (n < 1) return 0;
        const bool centre_last = c.x0[at(k)] == 0.0f && n == 1;
        --n;
        return split ? 1 : centre_last ? 1 : 2;
    };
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
            for (int r = 0; r < rows && over > 0 && !done(); ++r) {
                const int k = b == 0 ? first + r : first + rows - 1 - r;
                while (c.half[at(k)] > 0 && over > 0 && !done()) {
                    const int t = decrement(k, split);
                    over -= t;
                    removed += t * mult;
                }
            }
        } else {
            const int each = over / rows / (split ? 1 : 2);
            for (int r = 0; r < rows && !done(); ++r)
                for (int j = 0; j < each && !done(); ++j) {
                    const int t = decrement(first + r, split);
                    over -= t;
                    removed += t * mult;
                }
            std::vector<int> order;
            for (int r = 0; r < rows; ++r) order.push_back(first + r);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b2) {
                return std::fabs(c.y[at(a)]) < std::fabs(c.y[at(b2)]);
            });
            for (int round_removed = 1; over > 0 && !done() && round_removed > 0;) {
                round_removed = 0;
                for (int r = 0; r < rows && over > 0 && !done(); ++r) {
                    const int t = decrement(order[at(r)], split);
                    over -= t;
                    removed += t * mult;
                    round_removed += t;
                }
            }
        }
    }
}

// Two end bands trimmed to a required count of 30. Band 1: rows of half
// counts 5 (X0 = 0: 9 tubes) and 4 (X0 = p/2: 8 tubes), 17 tubes; band 2:
// rows of 4 (X0 = p/2: 8), 5 (X0 = 0: 9) and 3 (X0 = 0: 5), 22 tubes.
// S = 17, L = 22, total 39, excess 9; cap int(17 x 1.102) = int(18.734) =
// 18. Tubes above level t: (17 - t) + (22 - t) for t < 17, 22 - t above:
// t = 22..17 give 0..5, t = 16 gives 1 + 6 = 7, t = 15 gives 2 + 7 = 9 >= 9:
// the level is 15 < 18, the cap. Band 1 (over 2), from its bottom row: one
// decrement of the 9-tube row takes 2 (half 5 -> 4). Band 2 (over 7), from
// its top row: the 5-tube row 2 + 2 + 1 (its last decrement takes the
// centre tube; halves 3 -> 0), over 2, removed 2 + 5 = 7 < 9; then the
// 9-tube row one decrement of 2 (half 5 -> 4), over 0, removed 9. Halves
// 4, 4 | 4, 4, 0: band counts 7 + 8 = 15 and 8 + 7 = 15, 30 tubes.
TEST(PassBalance, EndBandsTrimmedToTheRequiredCountRowByRow) {
    layout::Setup s;
    s.tol = 0.051f;
    Candidate c = candidate({{-2, 0, 5}, {-1, 0.5f, 4}, {1, 0.5f, 4}, {2, 0, 5}, {3, 0, 3}},
                            {{0, 2, false}, {2, 3, false}});
    layout::balance_passes(s, c, 30);
    EXPECT_EQ(c.natural, 39);
    const std::array<int, 5> want{4, 4, 4, 4, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(c.half[at(k)], want[at(k)]) << "row " << k;
    layout::count_candidate(c);
    EXPECT_EQ(c.per_pass[0], 15);
    EXPECT_EQ(c.per_pass[1], 15);
}

// The last tube on the centre line counts one, not two. Band 1: one row of
// half count 8 (X0 = p/2), 16 tubes; band 2: rows of 9 (X0 = p/2: 18) and,
// outermost, 3 (X0 = 0: 5), 23 tubes. No required count: S = 16, spread
// ((23 + 16)/2)/16 - 1 = 0.219 >= 0.051, cap int(16 x 1.102) = int(17.632)
// = 17; band 2 is over by 6. Its outer row goes: 2 + 2 + 1 = 5 tubes (the
// centre tube last), over 1; the next row loses one pair (half 9 -> 8),
// over -1. Band 2 keeps 16 tubes; counting the centre tube as two would
// have stopped after the outer row with 18.
TEST(PassBalance, TheCentreTubeCountsOnceWhenItsRowIsEmptied) {
    layout::Setup s;
    s.tol = 0.051f;
    Candidate c =
        candidate({{-1, 0.5f, 8}, {1, 0.5f, 9}, {2, 0, 3}}, {{0, 1, false}, {1, 2, false}});
    layout::balance_passes(s, c, 0);
    EXPECT_EQ(c.half[0], 8);
    EXPECT_EQ(c.half[1], 8);
    EXPECT_EQ(c.half[2], 0);
    layout::count_candidate(c);
    EXPECT_EQ(c.per_pass[1], 16);
}

// A split middle band between two end bands of 8 tubes (half 4, X0 = p/2).
// The middle band's rows hold halves 6 (X0 = p/2, height -0.8) and 7
// (X0 = 0, height 0.3); a split band counts its half counts, 13, and twice
// in the total: 8 + 26 + 8 = 42. S = 8, L = 13, cap int(8 x 1.102) = 8.
//  - No required count: over 13 - 8 = 5, one tube a decrement, 5 / 2 rows
//    = 2 decrements a row (6 -> 4, 7 -> 5), over 1; the remainder from the
//    row nearest the centre line (|0.3| < |-0.8|): 5 -> 4. Halves 4, 4.
//  - 36 required: excess 6; tubes above level t: 2 (13 - t) for t >= 8:
//    t = 10 gives 6, the level 10 > cap 8 leaves the cap. Each removed tube
//    of the split band counts twice: the first row's 2 decrements remove 4,
//    the second row's first decrement brings it to 6 and ends the trimming
//    (7 -> 6). Halves 4, 6: 8 + 2 x 10 + 8 = 36.
TEST(PassBalance, SplitMiddleBandTrimmedByRowsThenByTheRemainder) {
    layout::Setup s;
    s.tol = 0.051f;
    const std::vector<RowSpec> rows{{-2, 0.5f, 4}, {-0.8f, 0.5f, 6}, {0.3f, 0, 7}, {2, 0.5f, 4}};
    const std::vector<BandSpec> bands{{0, 1, false}, {1, 2, true}, {3, 1, false}};
    struct Case {
        int required, half1, half2;
    };
    for (const Case& k : {Case{0, 4, 4}, Case{36, 4, 6}}) {
        SCOPED_TRACE("required " + std::to_string(k.required));
        Candidate c = candidate(rows, bands);
        layout::balance_passes(s, c, k.required);
        EXPECT_EQ(c.half[0], 4);
        EXPECT_EQ(c.half[1], k.half1);
        EXPECT_EQ(c.half[2], k.half2);
        EXPECT_EQ(c.half[3], 4);
    }
}

using PassBalanceLayouts = test::ShellTest;

// The chosen layouts of sample bundles and of a 160 in shell (some 8,500
// tubes, the benchmark's variant job, trimmed there to 192), each trimmed to
// several required counts and, with a tight tolerance, to its caps, with its
// middle bands full and split: the same rows as the trimming one decrement
// at a time.
TEST_F(PassBalanceLayouts, SameRowsAsTrimmingOneTubeAtATime) {
    const TubeLayoutArgs bundles[] = {
        // the BEM sample's 2 passes; 4 passes, square pitch; 6 passes,
        // middle bands; the large shell
        test::layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1),
        test::layout_bundle_args(2, 600, 570, 19.05f, 25.4f, 3, 4, 5, 1, 1),
        test::layout_bundle_args(1, 60, 59.25f, 0.75f, 0.9375f, 1, 6, 2, 1, 1),
        test::layout_bundle_args(1, 160, 159.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)};
    for (const TubeLayoutArgs& args : bundles) {
        TubeLayoutArgs a = args;
        layout::Setup s;
        s.args = &a;
        ASSERT_TRUE(layout::layout_setup(a, s));
        const layout::SearchResult res = layout::search_layouts(s);
        ASSERT_TRUE(res.chosen);
        const int tubes = res.best.tubes;
        SCOPED_TRACE("shell " + std::to_string(args.shell_id) + ", " + std::to_string(tubes) +
                     " tubes");
        for (const bool split_middle : {false, true}) {
            for (const float tol : {0.051f, 0.0005f}) {
                for (const int required : {0, tubes - 1, tubes * 9 / 10, tubes / 2, 192, 7}) {
                    SCOPED_TRACE("split " + std::to_string(split_middle) + ", tol " +
                                 std::to_string(tol) + ", required " + std::to_string(required));
                    Candidate want = res.best;
                    for (int b = 1; b + 1 < want.nbands; ++b) want.split[at(b)] = split_middle;
                    Candidate got = want;
                    layout::Setup t = s;
                    t.tol = tol;
                    reference_balance(t, want, required);
                    layout::balance_passes(t, got, required);
                    EXPECT_EQ(got.natural, want.natural);
                    for (int k = 0; k < want.nrows; ++k)
                        ASSERT_EQ(got.half[at(k)], want.half[at(k)]) << "row " << k;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hx
