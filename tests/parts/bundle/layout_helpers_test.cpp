// The layout's set-up tables, its export copy, the tube grid, the
// impingement plate, the band counts and the sealing strips. Expected
// numbers are hand calculations from the rules quoted beside each case.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/engine_state.h"
#include "parts/bundle/layout_bundle_args.h"
#include "parts/bundle/tube_layout.h"
#include "parts/bundle/tube_layout_setup.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using LayoutHelpers = test::ShellTest;
using namespace layout;

// TEMA-style tie rods: Dn 15 with double segmental baffles and the heavier
// standard: 6 rods of 0.375 in; Dn 61: 12 rods of 0.625 in whatever the
// baffle; Dn 40: 8 rods of 0.5 in, 10 with triple segmental baffles.
TEST_F(LayoutHelpers, TieRodDefaultsByShellSize) {
    struct Case {
        int dn, baffle;
        float standard, diameter;
        int count;
    };
    for (const Case& c :
         {Case{15, 2, 3, 0.375f, 6}, Case{15, 1, 0, 0.25f, 4}, Case{61, 1, 0, 0.625f, 12},
          Case{61, 3, 0, 0.625f, 12}, Case{40, 1, 0, 0.5f, 8}, Case{40, 3, 0, 0.5f, 10}}) {
        EXPECT_EQ(tie_rod_default_diameter(c.dn, c.standard), c.diameter) << c.dn;
        EXPECT_EQ(tie_rod_default_count(c.dn, c.baffle), c.count) << c.dn << " " << c.baffle;
    }
    // Spacers: 0.5 up to 0.26 in rods, 0.625 above, 0.75 above 0.38, 1 above 0.51.
    EXPECT_EQ(spacer_default_diameter(0.25f), 0.5f);
    EXPECT_EQ(spacer_default_diameter(0.375f), 0.625f);
    EXPECT_EQ(spacer_default_diameter(0.5f), 0.75f);
    EXPECT_EQ(spacer_default_diameter(0.625f), 1.0f);
}

// Vertical cut lines turn 30 into 60 degrees and back; rotated cuts swap
// 90 and 45; with K = 2 and Z = 3 a horizontal cut swaps 30 and 60.
TEST_F(LayoutHelpers, EffectivePatternSwaps) {
    EXPECT_EQ(effective_pattern(1, 2, 0, 0), 2);
    EXPECT_EQ(effective_pattern(2, 2, 0, 0), 1);
    EXPECT_EQ(effective_pattern(1, 2, 2, 3), 1);
    EXPECT_EQ(effective_pattern(1, 1, 2, 3), 2);
    EXPECT_EQ(effective_pattern(3, 3, 0, 0), 4);
    EXPECT_EQ(effective_pattern(4, 3, 0, 0), 3);
    EXPECT_EQ(effective_pattern(3, 1, 0, 0), 3);
    // 60 degrees, p = 1: x pitch 2 x 0.8660254, row pitch 0.5, offset 0.8660254.
    float xp = 0, rp = 0, alt = 0;
    ASSERT_TRUE(pattern_pitches(2, 1.0f, xp, rp, alt));
    EXPECT_FLOAT_EQ(xp, 1.7320508f);
    EXPECT_FLOAT_EQ(rp, 0.5f);
    EXPECT_FLOAT_EQ(alt, 0.8660254f);
    EXPECT_FALSE(pattern_pitches(5, 1.0f, xp, rp, alt));
}

// Set-up of an SI job: Ds 610 mm gives Dn = int(610/25.4 + 0.5) = 24, so
// the baffle clearance is 0.1875 in = 4.7625 mm (baffle OD 605.2375 mm),
// 6 tie rods of 0.375 in = 9.525 mm, spacer 0.625 in = 15.875 mm, lane
// width 0.625 in = 15.875 mm. Double segmental, c1 = 0.20: index
// int(20 - 18.5) = 1, c2 = 0.18; h1 = 0.2 x 305 = 61, h2 = 305 - 0.18 x
// 610 = 195.2 mm.
TEST_F(LayoutHelpers, SetUpScalesEveryTableLengthInSiJobs) {
    TubeLayoutArgs a;
    a.unit_system = 2;
    a.shell_id = 610;
    a.otl = 580;
    a.tube_od = 19.05f;
    a.pitch = 25.4f;
    a.pattern = 1;
    a.passes = 2;
    a.baffle_type = 2;
    a.cut1 = 0.20f;
    a.cut_orientation = 1;
    layout::Setup s;
    ASSERT_TRUE(layout_setup(a, s));
    const TUBLAY_STATE& t = engine().tublay;
    EXPECT_EQ(s.Dn, 24);
    EXPECT_FLOAT_EQ(t.word(tl::BaffleOD), 610 - 0.1875f * 25.4f);
    EXPECT_EQ(t.word(tl::TieRodCount), 6.0f);
    EXPECT_FLOAT_EQ(t.word(tl::TieRodDiam), 0.375f * 25.4f);
    EXPECT_FLOAT_EQ(t.word(tl::SpacerDiam), 0.625f * 25.4f);
    EXPECT_FLOAT_EQ(s.W, 0.625f * 25.4f);
    EXPECT_FLOAT_EQ(s.h[0], 61.0f);
    EXPECT_FLOAT_EQ(s.h[1], 305 - 0.18f * 610);
    EXPECT_FLOAT_EQ(t.word(tl::LaneCentreDist), 19.05f + 15.875f);
}

// The export copy: a row with its first tube on the centre line exports
// X 0 and an odd count; a negative lower cut value exports its magnitude.
TEST_F(LayoutHelpers, SaveCopiesRowsAndCutMagnitudes) {
    EngineState& s = engine();
    s.layout_rows.scalar(5) = 1;
    s.layout_rows.row_x(1) = 0;
    s.layout_rows.row_y(1) = -2.5f;
    s.layout_rows.row_tubes(1) = 7;
    s.tublay.word(tl::CutLines) = -6.0f;
    s.tublay.word(tl::CutLines + 1) = 6.0f;
    s.tublay.word(tl::XPitch) = 1.25f;
    B_TUBLAY_SAVE();
    EXPECT_EQ(s.tube_loc.row_count, 1);
    EXPECT_EQ(s.tube_loc.x(1), 0.0f);
    EXPECT_EQ(s.tube_loc.tubes(1), 7);
    EXPECT_EQ(s.layout_export.baffle_cut(1), 6.0f);
    EXPECT_EQ(s.layout_export.tube_x_distance, 1.25f);
}

// Grid of two rows, XP = 1: row 1 K = 5 with X0 = 0 (slots at -2..2),
// row 2 K = 4 with X0 = 0.5 (slots at -1.5, -0.5, 0.5, 1.5). Columns: the
// nine distinct x values. OTL from the end positions: row 1 (2, 0): 2 x 2
// + 0.75 = 4.75 unless row 2 reaches further: sqrt(1.5^2 + 0.866^2) =
// 1.732 < 2. Inlet at the top, shell 24 in: gap 12 - 0.375 - 0.866 =
// 10.759; outlet at 45 degrees: 0.
TEST_F(LayoutHelpers, TubeRowsGridColumnsOtlAndNozzleGaps) {
    EngineState& s = engine();
    s.tube_loc.row_count = 2;
    s.tube_loc.x(1) = 0;
    s.tube_loc.y(1) = 0;
    s.tube_loc.tubes(1) = 5;
    s.tube_loc.x(2) = 0.5f;
    s.tube_loc.y(2) = 0.866f;
    s.tube_loc.tubes(2) = 4;
    s.layout_export.tube_x_distance = 1;
    s.layout_export.shell_inlet_id = 6;
    s.layout_export.shell_inlet_orient = 0;
    s.layout_export.shell_outlet_id = 6;
    s.layout_export.shell_outlet_orient = 45;
    s.tublay.word(tl::ShellID) = 24;
    s.tublay.word(tl::TubeOD) = 0.75f;
    s.tublay.word(tl::Passes) = 2;
    B_TUBE_ROWS();
    const TUBE_GRID& g = s.tube_grid;
    const float row1[5] = {-2, -1, 0, 1, 2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g.x(1, k + 1), row1[k]);
    const float row2[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g.x(2, k + 1), row2[k]);
    EXPECT_EQ(g.total, 9);
    EXPECT_EQ(g.column_count, 9);
    EXPECT_EQ(g.column_x(1), -2.0f);
    EXPECT_EQ(g.column_x(9), 2.0f);
    EXPECT_FLOAT_EQ(s.layout_host.otl_diameter, 4.75f);
    EXPECT_NEAR(s.layout_export.inlet_gap, 12 - 0.375f - 0.866f, 1e-5f);
    EXPECT_EQ(s.layout_export.outlet_gap, 0.0f);
    EXPECT_EQ(s.tublay.word(tl::TubePassLoutType), 3.0f);  // fewer than 4 passes
}

// A bundle as large as the grid holds: 300 rows at a row pitch of 0.5,
// XP = 1. Odd rows K = 199 with X0 = 0 (slots at -99..99), even rows
// K = 198 with X0 = 0.5 (slots at +-0.5..+-98.5); every fourth row has its
// X0 at 0.50005, whose positions lie within 1e-4 of those of row 2 and join
// their columns. Columns: 199 whole + 198 half values = 397, in ascending
// order, each with the 150 positions (all tubes) of its kind of row; tubes
// 150 x 199 + 150 x 198 = 59 550.
TEST_F(LayoutHelpers, TubeRowsColumnsOfALargeBundle) {
    EngineState& s = engine();
    s.tube_loc.row_count = 300;
    for (int k = 1; k <= 300; ++k) {
        const bool odd = k % 2 == 1;
        s.tube_loc.x(k) = odd ? 0.0f : (k % 4 == 0 ? 0.50005f : 0.5f);
        s.tube_loc.y(k) = (static_cast<float>(k) - 150.5f) * 0.5f;
        s.tube_loc.tubes(k) = odd ? 199 : 198;
    }
    s.layout_export.tube_x_distance = 1;
    s.tublay.word(tl::ShellID) = 300;
    s.tublay.word(tl::TubeOD) = 0.75f;
    s.tublay.word(tl::Passes) = 2;
    B_TUBE_ROWS();
    const TUBE_GRID& g = s.tube_grid;
    EXPECT_EQ(g.total, 59550);
    ASSERT_EQ(g.column_count, 397);
    for (int c = 1; c <= 397; ++c) {
        SCOPED_TRACE(c);
        // Column c lies at -99 + (c - 1) / 2.
        EXPECT_EQ(g.column_x(c), -99.0f + 0.5f * static_cast<float>(c - 1));
        EXPECT_EQ(g.column_positions(c), 150);
        EXPECT_EQ(g.column_tubes(c), 150);
    }
}

// The columns of the tube grid against the straightforward rule: each
// position, row after row and slot after slot, joins the first column of
// the list whose x lies within 1e-4 of its own (the list walked from its
// start), or makes a new column placed after every column of no larger x.
// Compared bit for bit (count, x, positions, tubes of every column) on the
// laid-out bundles of a table of shells, US and SI, every pattern, up to a
// 160 in shell, and on rows whose positions do not run in ascending x (X0
// below 0: the left half's innermost slot lies right of the right half's).
struct ReferenceColumn {
    float x;
    int64_t positions, tubes;
};
std::vector<ReferenceColumn> reference_columns(const EngineState& s) {
    std::vector<ReferenceColumn> cols;
    const TUBE_GRID& g = s.tube_grid;
    for (int k = 1; k <= s.tube_loc.row_count; ++k)
        for (int sl = 1; sl <= s.tube_loc.tubes(k); ++sl) {
            const float x = g.x(k, sl);
            std::size_t c = 0;
            while (c < cols.size() && !(std::fabs(x - cols[c].x) < 1e-4f)) ++c;
            if (c == cols.size()) {
                c = 0;
                while (c < cols.size() && !(cols[c].x > x)) ++c;
                cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(c), {x, 0, 0});
            }
            ++cols[c].positions;
            if (g.code(k, sl) != 1) ++cols[c].tubes;
        }
    return cols;
}
void expect_reference_columns(const EngineState& s) {
    const std::vector<ReferenceColumn> want = reference_columns(s);
    const TUBE_GRID& g = s.tube_grid;
    ASSERT_EQ(g.column_count, static_cast<int64_t>(want.size()));
    for (int c = 1; c <= g.column_count; ++c) {
        SCOPED_TRACE(c);
        const ReferenceColumn& r = want[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(std::bit_cast<uint32_t>(g.column_x(c)), std::bit_cast<uint32_t>(r.x));
        EXPECT_EQ(g.column_positions(c), r.positions);
        EXPECT_EQ(g.column_tubes(c), r.tubes);
    }
}

TEST_F(LayoutHelpers, TubeRowsColumnsMatchTheStraightforwardRule) {
    struct Shell {
        const char* name;
        TubeLayoutArgs args;
    };
    using test::layout_bundle_args;
    const Shell shells[] = {
        {"24 in, 30 deg, 2 passes", layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)},
        {"24 in, 60 deg, vertical cut",
         layout_bundle_args(1, 24, 23.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 2)},
        {"600 mm, 90 deg, 4 passes", layout_bundle_args(2, 600, 570, 19.05f, 25.4f, 3, 4, 5, 1, 1)},
        {"600 mm, 45 deg, U-tubes", layout_bundle_args(2, 600, 580, 19.05f, 25.4f, 4, 2, 7, 1, 1)},
        {"72 in, 30 deg, 2 passes", layout_bundle_args(1, 72, 71.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)},
        {"160 in, 30 deg, 2 passes",
         layout_bundle_args(1, 160, 159.25f, 0.75f, 0.9375f, 1, 2, 2, 1, 1)},
    };
    for (const Shell& sh : shells) {
        SCOPED_TRACE(sh.name);
        reset_run_state(engine());
        TubeLayoutArgs a = sh.args;
        B_TUBLAY(a);
        ASSERT_GT(engine().tube_grid.total, 100);
        expect_reference_columns(engine());
    }
    // Rows out of order: K = 6, XP = 1, X0 = -0.25 (rows 1 and 3): slots 4
    // to 6 hold X0 + m XP = -0.25, 0.75, 1.75 and slots 3 to 1 their
    // negatives, so slot 3 (0.25) lies right of slot 4 (-0.25). Row 2 at
    // X0 = 0.5: -2.5 -1.5 -0.5 0.5 1.5 2.5.
    EngineState& s = engine();
    reset_run_state(s);
    s.tube_loc.row_count = 3;
    const float x0[3] = {-0.25f, 0.5f, -0.25f};
    for (int k = 1; k <= 3; ++k) {
        s.tube_loc.x(k) = x0[k - 1];
        s.tube_loc.y(k) = static_cast<float>(k);
        s.tube_loc.tubes(k) = 6;
    }
    s.layout_export.tube_x_distance = 1;
    s.tublay.word(tl::ShellID) = 24;
    s.tublay.word(tl::TubeOD) = 0.5f;
    s.tublay.word(tl::Passes) = 2;
    B_TUBE_ROWS();
    const float row1[6] = {-1.75f, -0.75f, 0.25f, -0.25f, 0.75f, 1.75f};
    for (int sl = 1; sl <= 6; ++sl) EXPECT_EQ(s.tube_grid.x(1, sl), row1[sl - 1]);
    expect_reference_columns(s);
    // -2.5 -1.75 -1.5 -0.75 -0.5 -0.25 0.25 0.5 0.75 1.5 1.75 2.5: twelve.
    EXPECT_EQ(s.tube_grid.column_count, 12);
}

// A host layout whose row string marks an end position "1": that position
// counts for no row total and no OTL, though it makes its column.
TEST_F(LayoutHelpers, HostPositionCodedOneIsNotATube) {
    EngineState& s = engine();
    s.layout_host.layout_word = 1;
    s.tube_rows.row[0].assign("1  ");
    s.tube_loc.row_count = 1;
    s.tube_loc.x(1) = 0;
    s.tube_loc.tubes(1) = 3;
    s.layout_export.tube_x_distance = 1;
    s.tublay.word(tl::TubeOD) = 0.5f;
    s.tublay.word(tl::Passes) = 7;
    s.tublay.word(tl::TubePassLoutType) = 1;
    B_TUBE_ROWS();
    EXPECT_EQ(s.tube_grid.row_count(1), 2);
    EXPECT_EQ(s.tube_grid.column_count, 3);
    EXPECT_EQ(s.tube_grid.column_tubes(1), 0);
    // Only the right end (x = 1) counts: OTL = 2 x 1 + 0.5.
    EXPECT_FLOAT_EQ(s.layout_host.otl_diameter, 2.5f);
    EXPECT_EQ(s.tublay.word(tl::TubePassLoutType), 1.0f);  // seven passes keep it
}

// Impingement plate, the edge cases by hand:
//  type 2, SI, no inputs, Ds 1000, inlet 300: dia min(1000 - 3, 300) = 300,
//  tks 6, distance gIn - 6 - 3 = 50 - 9 = 41;
//  type 2, US, Ds 20, dNozB 24: dia 20 - 0.125 = 19.875;
//  SI margin 0.02 (not above 0.03): margin 0, distance 50 - 6 = 44;
//  type 6 records the type and changes nothing else.
TEST_F(LayoutHelpers, ImpingementPlateDefaults) {
    LAYOUT_EXPORT& ex = engine().layout_export;
    ex.inlet_gap = 50;
    B_IMP_PLATE(1000, 300, 0, 0, 2, 0, 0, 0, 0, 0, 0, 2);
    EXPECT_EQ(ex.impingement_diameter, 300.0f);
    EXPECT_EQ(ex.impingement_thickness, 6.0f);
    EXPECT_EQ(ex.impingement_distance, 41.0f);
    EXPECT_EQ(ZOD(43), 300.0f);
    EXPECT_EQ(ZTKS(43), 6.0f);
    B_IMP_PLATE(1000, 300, 0, 0, 2, 0.02f, 0, 0, 0, 0, 0, 2);
    EXPECT_EQ(ex.impingement_distance, 44.0f);
    B_IMP_PLATE(20, 6, 0, 24, 2, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(ex.impingement_diameter, 19.875f);
    // Type 3 takes dNozA even when dNozB is larger.
    B_IMP_PLATE(20, 6, 0, 8, 3, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(ex.impingement_diameter, 6.0f);
    ZOD(43) = 99;
    B_IMP_PLATE(20, 6, 0, 8, 6, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(ex.impingement_type, 6.0f);
    EXPECT_EQ(ex.impingement_diameter, 6.0f);
    EXPECT_EQ(ZOD(43), 99.0f);
}

// Bands of a single segmental baffle with horizontal cuts at -3 and +3 in
// a 24 in shell, r = 0.375: rows of 5 tubes at y = -3.2 (y + r = -2.825
// crosses -3: half), -6 (inside band 1), +3.1 (crosses +3: half in band 2)
// and +6. Band 1: 5 + 2.5 = 7.5 tubes, 1.5 lines; band 2 the same; bands
// 3 to 5 zero; the longest line holds 5.
TEST_F(LayoutHelpers, BandsCountHalvesAcrossACut) {
    EngineState& s = engine();
    s.tublay.word(tl::BaffleType) = 1;
    s.tublay.word(tl::CutOrientation) = 1;
    s.tublay.word(tl::ShellID) = 24;
    s.tublay.word(tl::TubeOD) = 0.75f;
    s.tublay.word(tl::CutLines) = -3;
    s.tublay.word(tl::CutLines + 1) = 3;
    s.tube_loc.row_count = 4;
    const float ys[4] = {-6, -3.2f, 3.1f, 6};
    for (int k = 1; k <= 4; ++k) {
        s.tube_loc.y(k) = ys[k - 1];
        s.tube_loc.tubes(k) = 5;
        s.tube_grid.row_count(k) = 5;
    }
    B_LAYOUT_BANDS();
    EXPECT_EQ(s.layout_input.band_a(1), 7.5f);
    EXPECT_EQ(s.layout_input.band_b(1), 1.5f);
    EXPECT_EQ(s.layout_input.band_a(2), 7.5f);
    EXPECT_EQ(s.layout_input.band_b(2), 1.5f);
    EXPECT_EQ(s.layout_input.band_a(3), 0.0f);
    EXPECT_EQ(s.layout_input.band_c, 5.0f);
}

// Distinct values: within 1e-4 the same, and a baffle type of 6 is stored
// back as 1.
TEST_F(LayoutHelpers, DistinctValuesAndBaffleTypeFold) {
    B_VALUE_LIST_RESET();
    EXPECT_EQ(B_VALUE_LIST_ADD(1.0f), 1);
    EXPECT_EQ(B_VALUE_LIST_ADD(1.00005f), 0);
    EXPECT_EQ(B_VALUE_LIST_ADD(1.001f), 1);
    engine().tublay.word(tl::BaffleType) = 6;
    B_LAYOUT_BANDS();
    EXPECT_EQ(engine().tublay.word(tl::BaffleType), 1.0f);
}

// One row of 5 tubes at y = 0 (x = -2..2, p = 1, d = 0.75) in a 24 in
// shell, no tie rods; OTL of the grid 2 x 2 + 0.75 = 4.75, gap D - OTL =
// 19.25 > 1 in: pair rule. Baffle type 1, cut value 2: v = 4, m = 0.866
// (30 degrees, horizontal cut), w = 4 - 1.732 = 2.268, w / 6p = 0.378 <
// 0.5: one pair, at 90 and 270. Heights: 12 - 2 - 0.375 - 0.25 = 9.375,
// below the gap (24 - 4.75)/2 = 9.625, so 9.625; thickness 0.25 in.
TEST_F(LayoutHelpers, SealStripPairOnTheSidesTakesTheShellGap) {
    EngineState& s = engine();
    TUBLAY_STATE& t = s.tublay;
    t.word(tl::ShellID) = 24;
    t.word(tl::TubePitch) = 1;
    t.word(tl::TubeOD) = 0.75f;
    t.word(tl::PatternIn) = 1;
    t.word(tl::CutOrientation) = 1;
    t.word(tl::BaffleType) = 1;
    t.word(tl::SpacerDiam) = 0.625f;
    t.word(tl::Passes) = 1;
    s.tube_loc.row_count = 1;
    s.tube_loc.tubes(1) = 5;
    s.layout_export.tube_x_distance = 1;
    s.layout_export.baffle_cut(1) = 2;
    B_TUBE_ROWS();
    ASSERT_FLOAT_EQ(s.layout_host.otl_diameter, 4.75f);
    B_SEAL_STRIPS(1, 0);
    const LAYOUT_EXPORT& ex = s.layout_export;
    EXPECT_FLOAT_EQ(ex.seal_strip_angle(1), 90.0f);
    EXPECT_FLOAT_EQ(ex.seal_strip_angle(2), 270.0f);
    EXPECT_EQ(ex.seal_strip_angle(3), 0.0f);
    EXPECT_FLOAT_EQ(ex.seal_strip_height(1), 9.625f);
    EXPECT_FLOAT_EQ(ex.seal_strip_height(2), 9.625f);
    EXPECT_EQ(ex.seal_strip_tks(1), 0.25f);
    // Asked for 3.7 pairs: 3 pairs.
    B_SEAL_STRIPS(1, 3.7f);
    EXPECT_NE(ex.seal_strip_angle(6), 0.0f);
    EXPECT_EQ(ex.seal_strip_angle(7), 0.0f);
    // A negative request places nothing.
    B_SEAL_STRIPS(1, -1);
    EXPECT_EQ(ex.seal_strip_angle(1), 0.0f);
}

// A tie rod near the strip's wall point moves the strip: in an SI job the
// proximity of 3 in and the spacer clearance are lengths in millimetres.
// Shell 600 mm, strip at 90 degrees (wall point (300, 0)), rod at
// (290, 10), spacer 15.875 mm (tau = 0.625 in as degrees, 15.875 mm as a
// length): |dY| = 10 <= 15.875 and |dX| = 10 < 76.2, so the strip moves to
// v = 10 - 15.875 = -5.875: acos(-5.875/300) = 91.12 degrees. With the
// unscaled limits of 3 and 0.625 it would not have moved.
TEST_F(LayoutHelpers, StripOffTieRodScalesItsClearancesInSiJobs) {
    EngineState& s = engine();
    s.tublay.word(tl::ShellID) = 600;
    s.tublay.word(tl::SpacerDiam) = 15.875f;
    s.tublay.word(tl::TieRodCount) = 1;
    s.tublay.word(tl::CutOrientation) = 1;
    s.layout_export.tie_rod_x(1) = 290;
    s.layout_export.tie_rod_y(1) = 10;
    s.seal_memory.unit_factor = 25.4f;
    float angle = 90;
    B_STRIP_OFF_TIEROD(angle, 0);
    EXPECT_NEAR(angle, std::acos(-5.875f / 300) * 57.29747f, 1e-3f);
    EXPECT_NEAR(angle, 91.12f, 0.01f);
}

}  // namespace
}  // namespace hx
