// The tube layout: tube counts against lattice counts made here, the pass
// lanes and spacing of the chosen rows, the set-up tables and the layouts
// that cannot fit. Expected numbers are hand calculations written beside
// each case.
#include "parts/bundle/tube_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "parts/bundle/tube_layout_search.h"
#include "parts/bundle/tube_layout_setup.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using TubeLayout = test::ShellTest;

// A 24 in shell with a 22 in OTL, 0.75 in tubes on a 1 in pitch, single
// segmental baffles with a 25 % horizontal cut. The tie-rod circle
// (baffle OD 24 - 0.1875 = 23.8125; Rt = 11.906 - 0.625/2 = 11.594) lies
// 0.969 in outside the circle of tube centres (Rc = 11 - 0.375 = 10.625),
// more than the 0.375 + 0.3125 + 0.125 = 0.8125 in a spacer needs, so no
// tie rod displaces a tube.
TubeLayoutArgs small_bundle(float passes, float pattern, float arrangement) {
    TubeLayoutArgs a;
    a.unit_system = 1;
    a.front_class = 1;
    a.rear_class = 2;
    a.shell_id = 24;
    a.otl = 22;
    a.tube_od = 0.75f;
    a.pitch = 1.0f;
    a.pattern = pattern;
    a.passes = passes;
    a.arrangement = arrangement;
    a.baffle_type = 1;
    a.cut1 = 0.25f;
    a.cut_orientation = 1;
    return a;
}

// Lattice points (x, y) of rows `rows` (height, x offset of the row's first
// tube) whose distance from the centre is at most rc: the tubes a grid of
// pitch p puts inside the circle of tube centres.
struct Row {
    double y, offset;
};
int lattice_count(const std::vector<Row>& rows, double p, double rc) {
    int n = 0;
    for (const Row& r : rows)
        for (double x = r.offset; std::hypot(x, r.y) <= rc + 1e-3; x += p) n += x == 0.0 ? 1 : 2;
    return n;
}

// One pass, 30 degree pattern: rows 0.8660254 in apart, alternate rows
// offset by p/2. The search tries (a) a row on the centre line without
// offset, (b) the same with the offset on the centre row, (c) rows hung
// from the top limit Yt = Rc = 10.625 down (first row 10.625 - 24 x
// 0.8660254 = -10.1596, no offset). Counted within Rc = 10.625:
// (a) 421, (b) 406, (c) 411 tubes; the most is 421.
TEST_F(TubeLayout, OnePassThirtyDegreesMatchesTheLatticeCount) {
    const double rp = 0.8660254, rc = 10.625;
    std::vector<Row> a, b, c;
    for (int j = -12; j <= 12; ++j) {
        a.push_back({j * rp, std::abs(j) % 2 == 1 ? 0.5 : 0.0});
        b.push_back({j * rp, std::abs(j) % 2 == 0 ? 0.5 : 0.0});
    }
    for (int i = 0; i < 25; ++i) c.push_back({10.625 - 24 * rp + i * rp, i % 2 == 0 ? 0.0 : 0.5});
    const int expected =
        std::max({lattice_count(a, 1.0, rc), lattice_count(b, 1.0, rc), lattice_count(c, 1.0, rc)});
    ASSERT_EQ(expected, 421);

    TubeLayoutArgs args = small_bundle(1, 1, 0);
    B_TUBLAY(args);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 421.0f);
    EXPECT_EQ(engine().layout_rows.scalar(6), 421);
    EXPECT_EQ(engine().layout_rows.scalar(3), 1);  // one band, no lane
    EXPECT_EQ(engine().tube_grid.total, 421);
}

// Vertical cut lines turn the 30 degree pattern into the 60 degree pitches
// (x pitch 2 x 0.8660254, row pitch 0.5, offset 0.8660254): the same
// lattice turned a quarter round. Its best candidate is the transposed (a)
// of the one-pass case, columns 0.8660254 apart with a tube on the centre:
// 421 tubes again (a circle is the same turned).
TEST_F(TubeLayout, VerticalCutTurnsThePatternAndKeepsTheCount) {
    const double cp = 0.8660254, rc = 10.625;
    int transposed = 0;
    for (int j = -12; j <= 12; ++j) {
        const double x = j * cp, o = std::abs(j) % 2 == 1 ? 0.5 : 0.0;
        for (double y = o; std::hypot(x, y) <= rc + 1e-3; y += 1.0) transposed += y == 0.0 ? 1 : 2;
    }
    ASSERT_EQ(transposed, 421);

    TubeLayoutArgs args = small_bundle(1, 1, 0);
    args.cut_orientation = 2;
    B_TUBLAY(args);
    const TUBLAY_STATE& t = engine().tublay;
    EXPECT_EQ(t.word(tl::PatternCode), 2.0f);
    EXPECT_FLOAT_EQ(t.word(tl::XPitch), 2 * 0.8660254f);
    EXPECT_FLOAT_EQ(t.word(tl::RowPitch), 0.5f);
    EXPECT_EQ(t.word(tl::TubeNumForAll), 421.0f);
}

// Every pass count and pattern on the small bundle: the chosen rows put
// every tube centre within Rc = 10.625, every tube edge outside the
// horizontal lanes (half width W/2 = 0.3125 about each lane centre) and the
// vertical lane of the split bands, no two
// tubes closer than the pitch (1 in), and the row counts add up to the
// layout's count.
TEST_F(TubeLayout, EveryPassCountKeepsTubesInsideApartAndOutOfTheLanes) {
    int split_rows = 0;
    for (int passes : {1, 2, 3, 4, 5, 6, 8, 12, 16})
        for (int pattern = 1; pattern <= 4; ++pattern) {
            SCOPED_TRACE(::testing::Message() << passes << " passes, pattern " << pattern);
            reset_run_state(engine());
            TubeLayoutArgs a =
                small_bundle(static_cast<float>(passes), static_cast<float>(pattern), 0);
            B_TUBLAY(a);
            const LAYOUT_ROWS& L = engine().layout_rows;
            const TUBLAY_STATE& t = engine().tublay;
            const float xp = t.word(tl::XPitch);
            std::vector<std::pair<float, float>> tubes;
            for (int k = 1; k <= L.scalar(5); ++k)
                for (int j = 0; j < L.row_int(k); ++j) {
                    const float x = L.row_x(k) + static_cast<float>(j) * xp;
                    tubes.emplace_back(x, L.row_y(k));
                    if (x != 0.0f) tubes.emplace_back(-x, L.row_y(k));
                }
            ASSERT_FALSE(tubes.empty());
            // Bands split by the vertical lane (arrangement 1: all; 2: the
            // inner ones) keep their tubes out of it: |x| - 0.375 >= 0.3125.
            const int type = static_cast<int>(t.word(tl::TubePassLoutType));
            const int bands = static_cast<int>(L.scalar(3));
            for (int b = 1; b <= bands; ++b) {
                const bool split = type == 1 || (type == 2 && b > 1 && b < bands);
                if (!split) continue;
                for (int64_t k = L.group_first(b); k < L.group_first(b) + L.group_count(b); ++k) {
                    EXPECT_GE(L.row_x(k) - 0.375f, 0.3125f - 1e-3f) << "band " << b;
                    ++split_rows;
                }
            }
            EXPECT_EQ(static_cast<float>(tubes.size()), t.word(tl::TubeNumForAll));
            const int lanes = static_cast<int>(L.scalar(3)) - 1;
            for (const auto& [x, y] : tubes) {
                EXPECT_LE(std::hypot(x, y), 10.625f + 1e-3f);
                for (int l = 1; l <= lanes; ++l)
                    EXPECT_GE(std::fabs(y - t.word(tl::PassRibY + l - 1)) - 0.375f,
                              0.3125f - 1e-3f);
            }
            float closest = 1e9f;
            for (std::size_t i = 0; i < tubes.size(); ++i)
                for (std::size_t j = i + 1; j < tubes.size(); ++j)
                    closest = std::min(closest, std::hypot(tubes[i].first - tubes[j].first,
                                                           tubes[i].second - tubes[j].second));
            EXPECT_GE(closest, 1.0f - 1e-3f);
        }
    EXPECT_GT(split_rows, 0);  // some layouts have a vertical lane
}

// Four passes, 90 degree pattern, arrangement 1 (a vertical and a
// horizontal lane through the centre): lane centre distance d + W =
// 0.75 + 0.625 = 1.375 in (Dn 24: W = 0.625 in), so the rows and columns
// nearest the centre sit 0.6875 in off it. Quadrant count of
// (0.6875 + k, 0.6875 + i) within Rc = 10.625: 83; four passes: 332.
TEST_F(TubeLayout, FourPassSquarePitchMatchesTheLatticeCount) {
    int quadrant = 0;
    for (int k = 0; k < 20; ++k)
        for (int i = 0; i < 20; ++i)
            if (std::hypot(0.6875 + k, 0.6875 + i) <= 10.625 + 1e-3) ++quadrant;
    ASSERT_EQ(quadrant, 83);

    TubeLayoutArgs args = small_bundle(4, 3, 1);
    B_TUBLAY(args);
    const TUBLAY_STATE& t = engine().tublay;
    EXPECT_EQ(t.word(tl::TubeNumForAll), 4.0f * quadrant);
    EXPECT_FLOAT_EQ(t.word(tl::LaneHalfX), 0.6875f);
    EXPECT_FLOAT_EQ(t.word(tl::RowOffsetY), 0.6875f);
    EXPECT_EQ(t.word(tl::TubePassLoutType), 1.0f);
    // Two bands of 2 x 83 tubes; each pass (half a band) holds 83.
    const LAYOUT_ROWS& L = engine().layout_rows;
    EXPECT_EQ(L.scalar(3), 2);
    EXPECT_EQ(L.group_third(1), 83);
    EXPECT_EQ(L.group_third(2), 83);
    EXPECT_EQ(t.word(tl::PassRibY), 0.0f);  // the horizontal lane on the centre line
}

// A pitch larger than the shell: no row holds a tube; the layout ends with
// zero tubes and the layout's Limit message, no rows exported.
TEST_F(TubeLayout, PitchLargerThanTheShellGivesNoTubesAndAMessage) {
    TubeLayoutArgs args = small_bundle(2, 1, 0);
    args.pitch = 30;
    B_TUBLAY(args);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 0.0f);
    EXPECT_EQ(engine().tube_loc.row_count, 0);
    EXPECT_TRUE(has_message(981));
}

// An OTL of zero (no tube field at all) is the same.
TEST_F(TubeLayout, NoTubeFieldGivesNoTubesAndAMessage) {
    TubeLayoutArgs args = small_bundle(2, 1, 0);
    args.otl = 0;
    B_TUBLAY(args);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 0.0f);
    EXPECT_TRUE(has_message(981));
}

// A 400 in shell on a 0.5 in pitch would put 2 x (197.5 / 0.5 + 1) = 792
// tubes in the centre row, more than the 400 positions of a row: every
// candidate is dropped with the Limit message, never a write past a row.
TEST_F(TubeLayout, RowLongerThanTheGridIsALimitNotAnOverrun) {
    TubeLayoutArgs args = small_bundle(1, 3, 0);
    args.shell_id = 400;
    args.otl = 396;
    args.tube_od = 0.375f;
    args.pitch = 0.5f;
    B_TUBLAY(args);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 0.0f);
    EXPECT_TRUE(has_message(981));
}

// Sizes and counts of 1e38 in the small bundle: each ends with zero tubes,
// no rows and the layout's Limit message, never an undefined conversion, a
// bound-less search or a write past the grid.
//  - pitch 1e38 > OTL 22: no row holds a tube;
//  - tube OD 1e38: the circle of tube centres Rc = 11 - 0.5e38 < 0;
//  - shell and OTL 1e38 on a 1 in pitch: the centre row would hold
//    2 x (0.5e38 / 1 + 1) tubes, more than the 400 positions of a row;
//  - required count 1e38 > 400 rows x 400 positions = 160000.
struct HugeCase {
    const char* label;
    void (*apply)(TubeLayoutArgs&);
};
const HugeCase kHugeCases[] = {
    {"pitch", [](TubeLayoutArgs& a) { a.pitch = 1e38f; }},
    {"tube_OD", [](TubeLayoutArgs& a) { a.tube_od = 1e38f; }},
    {"shell_and_OTL",
     [](TubeLayoutArgs& a) {
         a.shell_id = 1e38f;
         a.otl = 1e38f;
     }},
    {"required_count", [](TubeLayoutArgs& a) { a.required_tubes = 1e38f; }},
};

// One fixture per case: a Limit message is written once per run, so each
// case needs a run of its own to show its message.
class TubeLayoutHuge : public test::ShellTest, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(TubeLayoutHuge, GivesNoTubesAndAMessage) {
    TubeLayoutArgs args = small_bundle(2, 1, 0);
    GetParam().apply(args);
    B_TUBLAY(args);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 0.0f);
    EXPECT_EQ(engine().tube_loc.row_count, 0);
    EXPECT_TRUE(has_message(981));
}

INSTANTIATE_TEST_SUITE_P(Inputs, TubeLayoutHuge, ::testing::ValuesIn(kHugeCases),
                         [](const ::testing::TestParamInfo<HugeCase>& i) {
                             return std::string(i.param.label);
                         });

// The BEM sample's geometry with no required count: 24 in shell, OTL by
// the TEMA shell-side limit 24 - 0.25 - 0.1875 = 23.5625 (Rc = 11.40625),
// 0.75 in tubes on a 0.9375 in 30 degree pitch, two passes, class R lane
// 0.75 in (lane centre distance 1.5, rows nearest the centre at +-0.75).
// Lattice count of the rows +-(0.75 + i 0.8118988), alternate rows offset
// p/2: 522 with the offset on the odd rows, 518 on the even ones.
TEST_F(TubeLayout, TwoPassBemGeometryMatchesTheLatticeCount) {
    const double p = 0.9375, rp = 0.8660254 * p, rc = 11.40625;
    int best = 0;
    for (int parity = 0; parity < 2; ++parity) {
        std::vector<Row> rows;
        for (int i = 0; 0.75 + i * rp <= rc; ++i) {
            const double o = i % 2 == parity ? p / 2 : 0.0;
            rows.push_back({0.75 + i * rp, o});
            rows.push_back({-(0.75 + i * rp), o});
        }
        best = std::max(best, lattice_count(rows, p, rc));
    }
    ASSERT_EQ(best, 522);

    TubeLayoutArgs a = small_bundle(2, 1, 0);
    a.standard = 3;
    a.otl = 23.5625f;
    a.pitch = 0.9375f;
    B_TUBLAY(a);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 522.0f);
    EXPECT_FLOAT_EQ(engine().tublay.word(tl::LaneCentreDist), 1.5f);

    // With the job's 192 tubes required the passes are trimmed to them.
    a.required_tubes = 192;
    B_TUBLAY(a);
    EXPECT_EQ(engine().tublay.word(tl::TubeNumForAll), 192.0f);
    EXPECT_EQ(engine().records.write.word(146), 522.0f);  // count before trimming
}

// A small U-tube bundle, two passes, 90 degree pitch 1 in, 0.75 in tubes,
// 6 in shell, OTL 5 in (Rc = 2.125). U-bend 3 x 0.75 = 2.25 widens the
// lane to 2.25 - 0.75 = 1.5, lane centre distance 2.25: rows at +-1.125
// hold 0, +-1 (sqrt(2.125^2 - 1.125^2) = 1.803) and rows at +-2.125 the
// centre tube only: 8 tubes (the offset rows +-0.5, +-1.5 give 8 too; the
// first is kept). U-bends around the horizontal lane: pi x (3 x 1.125 +
// 1 x 2.125) = pi x 5.5 = 17.2788 in, largest radius 2.125 in.
TEST_F(TubeLayout, UTubeBendsAroundTheHorizontalLane) {
    TubeLayoutArgs a = small_bundle(2, 3, 0);
    a.rear_class = 7;
    a.shell_id = 6;
    a.otl = 5;
    a.pitch = 1;
    a.ubend_diameter = 2.25f;
    B_TUBLAY(a);
    const TUBLAY_STATE& t = engine().tublay;
    ASSERT_EQ(t.word(tl::TubeNumForAll), 8.0f);
    EXPECT_FLOAT_EQ(t.word(tl::LaneCentreDist), 2.25f);
    EXPECT_NEAR(t.word(tl::UBendLength), 3.1415927f * 5.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t.word(tl::UBendMaxRadius), 2.125f);
    // Tube-free depths: (3 - 0.375) -+ 2.125 = 0.5 at top and bottom.
    EXPECT_FLOAT_EQ(t.word(tl::TopClearance), 0.5f);
    EXPECT_FLOAT_EQ(t.word(tl::BottomClearance), 0.5f);
}

// A layout from the host: the search still runs, but the tie rods are the
// host's (taken from the export block) and no sealing strip is placed, so
// the host's strip list stays as it came.
TEST_F(TubeLayout, HostLayoutKeepsItsTieRodsAndStrips) {
    EngineState& s = engine();
    s.layout_host.layout_word = 1;
    s.layout_export.tie_rod_x(1) = 5;
    s.layout_export.tie_rod_y(1) = -7;
    s.layout_export.seal_strip_angle(1) = 77;
    TubeLayoutArgs a = small_bundle(1, 1, 0);
    B_TUBLAY(a);
    EXPECT_EQ(s.tublay.word(tl::TubeNumForAll), 421.0f);
    EXPECT_EQ(s.tublay.word(tl::TieRodX), 5.0f);
    EXPECT_EQ(s.tublay.word(tl::TieRodY), -7.0f);
    EXPECT_EQ(s.layout_export.tie_rod_x(2), 0.0f);
    EXPECT_EQ(s.layout_export.seal_strip_angle(1), 77.0f);
}

// Tie rods of a field too dense for a spacer: two rods aimed straight down
// and up on a circle of 3 in; rows at -2.9, -1.9, -0.9 with tubes at x0,
// x0 + 1, ... (4 a side, pitch 1, d 0.75). Every circle point within
// 0.37 x 180 = 66.6 degrees of the bottom lies within 0.8125 in (0.375 +
// 0.3125 + 0.125) of a tube, so the rod takes the lowest row's height at
// x = 0. The rod aimed up finds free room above the field.
struct DenseField {
    layout::Setup s;
    layout::Candidate c;
    explicit DenseField(float lowest_x0) {
        s.rods = 2;
        s.a0 = 0;
        s.Rt = 3;
        s.rp = s.xp = s.p = 1;
        s.d = 0.75f;
        s.rs = 0.3125f;
        s.gap = 0.125f;
        s.B = s.C = 1;
        c.nrows = 3;
        for (std::size_t k = 0; k < 3; ++k) {
            c.y[k] = -2.9f + static_cast<float>(k);
            c.x0[k] = k == 0 ? lowest_x0 : 0.0f;
            c.half[k] = 4;
        }
    }
};

// Row with a centre tube: it loses that tube, 3 a side from x = 1 (X0 1 -
// 0.6875 >= 0.125: nothing more goes).
TEST_F(TubeLayout, TieRodWithoutAGapDisplacesTheCentreTube) {
    DenseField f(0.0f);
    ASSERT_TRUE(layout::place_tie_rods(f.s, f.c));
    EXPECT_EQ(f.c.half[0], 3);
    EXPECT_EQ(f.c.x0[0], 1.0f);
    EXPECT_EQ(f.c.half[1], 4);
    ASSERT_EQ(f.c.nrod, 2);  // both rods on the centre line, each once
    EXPECT_EQ(f.c.rod_x[0], 0.0f);
    EXPECT_FLOAT_EQ(f.c.rod_y[0], -2.9f);
    EXPECT_GT(f.c.rod_y[1], 0.0f);
}

// Row offset by half a pitch (tubes at +-0.5, +-1.5, ...): the rod at x = 0
// would sit 0.5 in from two tubes, less than the 0.8125 in its spacer
// needs, so that innermost pair goes (X0 1.5).
TEST_F(TubeLayout, TieRodOnAnOffsetRowClearsTheInnermostPair) {
    DenseField f(0.5f);
    ASSERT_TRUE(layout::place_tie_rods(f.s, f.c));
    EXPECT_EQ(f.c.half[0], 3);
    EXPECT_EQ(f.c.x0[0], 1.5f);
}

// Pass balancing of a two-band ribbon layout: band 1 one row of 10 tubes
// (5 a side, X0 = p/2), band 2 rows of 8 and 6 tubes (14). S = 10, L = 14:
// spread ((14 + 10)/2)/10 - 1 = 0.2 >= 0.051, cap int(10 x 1.102) = 11.
// The last band is trimmed from its top row, two tubes a decrement:
// 14 -> 12 -> 10; the top row keeps one tube a side.
TEST_F(TubeLayout, UnbalancedPassesAreTrimmedFromTheOuterRow) {
    layout::Setup s;
    s.tol = 0.051f;
    layout::Candidate c;
    c.type = 3;
    c.nrows = 3;
    c.nbands = 2;
    const float x0 = 0.5f;
    const int half[3] = {5, 4, 3};
    for (int k = 0; k < 3; ++k) {
        c.y[static_cast<std::size_t>(k)] = static_cast<float>(k);
        c.x0[static_cast<std::size_t>(k)] = x0;
        c.half[static_cast<std::size_t>(k)] = half[k];
    }
    c.band_first = {0, 1};
    c.band_rows = {1, 2};
    c.split = {false, false};
    layout::balance_passes(s, c, 0);
    layout::count_candidate(c);
    EXPECT_EQ(c.per_pass[0], 10);
    EXPECT_EQ(c.per_pass[1], 10);
    EXPECT_EQ(c.half[2], 1);
    EXPECT_EQ(c.tubes, 20);
    EXPECT_FLOAT_EQ(c.spread, 0.0f);
}

}  // namespace
}  // namespace hx
