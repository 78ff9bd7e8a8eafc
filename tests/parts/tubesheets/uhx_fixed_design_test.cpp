// B_UHX_FIXED's run on a small model whose moduli and allowables are typed
// as input items (US units): the design loop ends on a thickness, rounded up
// to the thickness step, that meets every UHX-13 check of every computed
// case in both conditions; one step less fails a check; a maximum-
// allowable-pressure call leaves the design call's arrays alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/access.h"
#include "data/uhx_check_tables.h"
#include "material/material_fake.h"
#include "parts/bundle/tube_spans.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/uhx_fixed.h"
#include "parts/tubesheets/uhx_fixed_design_fixture.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "parts/tubesheets/within_tolerance.h"
#include "run/end_of_run_checks.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::UhxFixedDesign;

// What a call of B_UHX_FIXED leaves: the results file's lines (named
// results and messages), the per-case arrays, the stored records of the
// corroded pass and of the final thickness (front and rear), the gamma limits, the thickness
// marks and the arguments it returns; every number as its bits.
std::vector<uint32_t> design_outcome(const UhxFixedArgs& a) {
    std::vector<uint32_t> bits;
    auto put = [&](float v) { bits.push_back(std::bit_cast<uint32_t>(v)); };
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    for (long long n = 1; n <= FIXED_TS_RESULTS::kArrays * FIXED_TS_RESULTS::kCaseTable; ++n)
        put(f.table(n));
    for (int component : {15, 16, 120, 121}) {
        int64_t not_stored = 0;
        DSKIO(1, 1, 5, component, not_stored);
        put(static_cast<float>(not_stored));
        for (int n = 1; n <= kRecordWords; ++n) put(engine().records.read.word(n));
    }
    for (long long k : {128LL, 129LL}) {
        put(A(27, k));
        put(A(28, k));
    }
    for (int array : {16, 17, 18, 19, 20}) put(A(array, 46));
    // The cells the tube spans of the last pass geometry leave (baffle
    // positions and the first span at the thickness of that pass).
    for (const auto& [array, component] : {std::pair{28, 41}, {28, 42}, {31, 42}, {31, 39}})
        put(A(array, component));
    put(ZDIMD(39));
    put(ZDIMF(39));
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    for (int side = 0; side < 2; ++side) {
        put(u.thickness[side]);
        put(u.given_needed[side]);
    }
    put(a.thickness_used);
    put(a.channel_t);
    return bits;
}

TEST_F(UhxFixedDesign, DesignedThicknessMeetsEveryCheck) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    ASSERT_TRUE(u.ran[0]);
    EXPECT_FALSE(u.ran[1]);
    EXPECT_GE(a.thickness_used, 0.5f);
    const float steps = a.thickness_used / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    // All thirteen cases computed in both conditions, none failing.
    for (int pass = 1; pass <= 2; ++pass)
        for (int c = 1; c <= 13; ++c) EXPECT_TRUE(u.computed[0][pass - 1][c - 1]);
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
    EXPECT_GE(u.governing_case[0], 1);
    EXPECT_LE(u.governing_case[0], 13);
    EXPECT_FALSE(has_message(786));
    EXPECT_FALSE(has_message(247));
    EXPECT_FALSE(has_message(151));
    EXPECT_FALSE(any_insufficient(1));
}

// One step less than the designed thickness, given: only checked, and some
// check fails (message 151 and the thickness-insufficient mark). (The
// message check reads the results file once, at the end: reading closes it.)
TEST_F(UhxFixedDesign, OneStepLessGivenFailsACheck) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const float designed = a.thickness_used;
    EXPECT_FALSE(any_insufficient(1));
    UhxFixedArgs b = args();
    b.given_thickness = designed - 0.0625f;
    B_UHX_FIXED(b);
    EXPECT_FLOAT_EQ(b.thickness_used, designed - 0.0625f);
    EXPECT_TRUE(any_insufficient(1));
    EXPECT_TRUE(has_message(151));
}

TEST_F(UhxFixedDesign, MawpCallLeavesTheDesignArrays) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS before = engine().uhx_fixed_results;
    UhxFixedArgs m = args();
    m.mawp_flag = 1;
    B_UHX_FIXED(m);
    const UHX_FIXED_RESULTS& after = engine().uhx_fixed_results;
    for (long long n = 1; n <= UHX_FIXED_RESULTS::kArrays * UHX_FIXED_RESULTS::kCaseTable; ++n)
        ASSERT_EQ(after.table(n), before.table(n)) << n;
    EXPECT_EQ(after.governing_case, before.governing_case);
}

// The rear tubesheet writes its own side of the arrays.
TEST_F(UhxFixedDesign, RearTubesheetHasItsOwnSide) {
    UhxFixedArgs a = args(12);
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    EXPECT_TRUE(u.ran[1]);
    EXPECT_FALSE(u.ran[0]);
    EXPECT_TRUE(u.computed[1][0][2]);
    EXPECT_FALSE(u.computed[0][0][2]);
    EXPECT_GE(u.thickness[1], 0.5f);
    // Its own allowable (typed S = 20000 psi; no material: the same at room
    // temperature), none written for the front.
    EXPECT_FLOAT_EQ(u.s_design_temp[1], 20000.0f);
    EXPECT_FLOAT_EQ(u.s_room_temp[1], 20000.0f);
    EXPECT_EQ(u.s_design_temp[0], 0.0f);
}

// The channel's expansion coefficient, record words 92 (at the channel
// metal temperature T'c) and 93 (at the tube-side design temperature), which
// the channel page prints: the coefficient typed as input item 1295 (front)
// or 1600 (rear), in millionths per degree, replaces the material's at both
// temperatures: 7.1 -> 7.1e-6 /F on the front, 6.4 -> 6.4e-6 /F on the rear;
// each tubesheet takes only its own item.
TEST_F(UhxFixedDesign, ChannelExpansionCoefficientIsRecorded) {
    X(1295) = 7.1f;
    X(1600) = 6.4f;
    UhxFixedArgs front = args(11);
    B_UHX_FIXED(front);
    EXPECT_NEAR(record_word(15, uhxw::ALPHA_CHANNEL_METAL), 7.1e-6, 1e-11);
    EXPECT_NEAR(record_word(15, uhxw::ALPHA_CHANNEL), 7.1e-6, 1e-11);
    UhxFixedArgs rear = args(12);
    B_UHX_FIXED(rear);
    EXPECT_NEAR(record_word(16, uhxw::ALPHA_CHANNEL_METAL), 6.4e-6, 1e-11);
    EXPECT_NEAR(record_word(16, uhxw::ALPHA_CHANNEL), 6.4e-6, 1e-11);
}

// The buckling length lt of the analysis (record word 116, Ft = lt/rt in
// word 120) is the governing k l of the tube spans at the tubesheet
// thickness h. Spans of a 200 in bundle, no projections or layers on the
// tubesheets, segmental baffles: end lengths 22 in, central length 156 in
// (13 spacings of 12 in), central unsupported span 2 x 12 = 24 in; the end
// zone span from the tube-end offset h skips the first baffle window:
// l = 22 - h + 12 = 34 - h, k = 0.8. By hand, no allowances (h = the given
// thickness in both passes), rt = sqrt(0.75^2 + 0.62^2)/4 = 0.243272 in:
//   h = 2 in: 0.8 (32) = 25.6 in > 24: lt = 25.6 in, Ft = 105.2320;
//   h = 5 in: 0.8 (29) = 23.2 in < 24: the central span governs with k = 1,
//   lt = 24 in, Ft = 98.6550.
// Each equals the span routine's own k l at the same thickness.
TEST_F(UhxFixedDesign, BucklingLengthIsTheGoverningTubeSpanAtTheThickness) {
    ZDIMB(38) = 200;
    X(202) = 1;
    A(29, 41) = A(29, 42) = 22;
    A(29, 39) = 156;
    A(28, 40) = 12;
    A(30, 40) = 24;
    const struct { float h, lt, ft; } cases[] = {{2.0f, 25.6f, 105.2320f}, {5.0f, 24.0f, 98.6550f}};
    for (const auto& c : cases) {
        UhxFixedArgs a = args();
        a.given_thickness = c.h;
        B_UHX_FIXED(a);
        ASSERT_FLOAT_EQ(a.thickness_used, c.h);
        for (int record : {15, 120}) {
            test::expect_hand_value(record_word(record, 116), c.lt);
            test::expect_hand_value(record_word(record, 120), c.ft);
        }
        float span = 0, k = 0, kl = 0;
        B_TUBE_SPANS(span, k, kl, c.h);
        EXPECT_FLOAT_EQ(record_word(120, 116), kl) << c.h;
    }
}

// The records of the corroded pass (component 15, at its own thickness)
// and of the final thickness (component 120), with values checked by hand:
//   ao = Do/2 = 15; xs = 1 - Nt (dt/2ao)^2 = 1 - 500 (0.75/30)^2 = 0.6875;
//   xt = 1 - 500 (0.62/30)^2 = 0.786444; mu = (1 - 0.75)/1 = 0.25;
//   shear screen 3.2 S mu h / Do = 3.2 (20000)(0.25) h / 30 = 533.333 h.
TEST_F(UhxFixedDesign, RecordsOfThePassesAreStored) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    // The pass of the record stored last (the final one: the governing pass).
    EXPECT_FLOAT_EQ(A(31, 15), static_cast<float>(u.governing_pass[0]));
    const float h1 = record_word(15, 61);
    EXPECT_FLOAT_EQ(h1, u.h_pass[0][0]);
    test::expect_hand_value(record_word(15, 9), 15.0);
    test::expect_hand_value(record_word(15, 15), 0.6875);
    test::expect_hand_value(record_word(15, 16), 0.786444);
    test::expect_hand_value(record_word(15, 64), 0.25);
    test::expect_hand_value(record_word(15, 277), 533.3333 * h1);
    EXPECT_FLOAT_EQ(record_word(15, 243), A(18, 15));
    EXPECT_FLOAT_EQ(record_word(15, 244), A(19, 15));
    // The final record: the governing case at the final thickness (no
    // allowances in this model, so both passes have the nominal thickness).
    EXPECT_FLOAT_EQ(record_word(120, 61), a.thickness_used);
    EXPECT_FLOAT_EQ(record_word(120, 159), static_cast<float>(u.governing_case[0]));
    EXPECT_FLOAT_EQ(record_word(120, 144), 1.0f);  // configuration a
    // The per-case block holds the same case values as the record.
    const int c = u.governing_case[0], p = u.governing_pass[0];
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    EXPECT_FLOAT_EQ(f.at(FIXED_TS_RESULTS::Sigma, 1, c, p), record_word(120, 110));
    EXPECT_FLOAT_EQ(f.at(FIXED_TS_RESULTS::Pe, 1, c, p), record_word(120, 107));
    // Closing cells: scan points (item 1030 not given: 50) and the
    // controlling thickness on component 13.
    EXPECT_FLOAT_EQ(A(21, 130), 50.0f);
    EXPECT_FLOAT_EQ(A(30, 13), p == 2 ? A(19, 15) : A(18, 15));
    EXPECT_EQ(named("CalcResIndex"), static_cast<float>(c));
}

// The tubesheet temperature of the property sets (record word 207) comes
// from the ligament metal-temperature model, with the film coefficients
// (items 164, 165: 100 and 200) or without them; it is the mean of the two
// fluid temperatures:
// - design cases (set-up call, no case temperatures): the larger of the
//   shell-side inlet and outlet (items 167, 169: 400, 380 -> 400) and of the
//   tube side (items 168, 170: 200, 260 -> 260): (400 + 260) / 2 = 330;
// - operating case 7: the case's shell T's = 200 and tube-side T't = 220
//   (the operating temperatures of components 124 and 125):
//   (200 + 220) / 2 = 210, which is also the adopted temperature (word 174);
// - input item 1105 = 2 switches the model off: master cell 130 is 0, so
//   the tubesheet design temperature 300 stays in every case;
// - without film coefficients the means are the same: 330 for the design
//   cases, 210 for case 7.
TEST_F(UhxFixedDesign, TubesheetMetalTemperatureOfTheCases) {
    struct Row {
        float model_off, films;
        float shown_case;
        float word207;
    };
    for (const Row& r : {Row{0, 1, 3, 330}, Row{0, 1, 7, 210}, Row{2, 1, 7, 300}, Row{2, 1, 3, 300},
                         Row{0, 0, 7, 210}, Row{0, 0, 3, 330}}) {
        SCOPED_TRACE(testing::Message() << "item 1105 " << r.model_off << " films " << r.films
                                        << " case " << r.shown_case);
        X(164) = 100 * r.films;
        X(165) = 200 * r.films;
        X(167) = 400;
        X(169) = 380;
        X(168) = 200;
        X(170) = 260;
        X(1105) = r.model_off;
        X(295) = r.shown_case;
        ZTYP(130) = 0;
        engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP) = 0;
        UhxFixedArgs a = args();
        B_UHX_FIXED(a);
        EXPECT_FLOAT_EQ(record_word(120, 159), r.shown_case);
        EXPECT_FLOAT_EQ(record_word(120, 207), r.word207);
        if (r.model_off == 0) {
            EXPECT_FLOAT_EQ(engine().ts_metal_temp.word(TS_METAL_TEMP::ADOPTED_TEMP), 210.0f);
        }
    }
}

// The design cases 2 to 4 have their metal temperatures in the block as
// case 1 has (the metal-temperature page prints the shown case's row), from
// the defaults: films hs = 100, ht = 200 Btu/(h ft2 F) (items 164, 165),
// k = 30 Btu/(h ft F) (item 166), fluids 400/380 F shell side (items 167,
// 169) and 200/260 F tube side (items 168, 170), a given plate h = 1.5 in:
//   Ts = max(400, 380) = 400, Tt = max(200, 260) = 260, mean = 330 F;
//   L = 1.5/12 = 0.125 ft, k/L = 240, Bi = 200/240 = 0.833333, r = 200/100
//   = 2, dT = 140: plain-plate shell face 260 + 140/(1 + 2/1.833333) =
//   326.957 F (also the case's result), tube face 260 + 140/(0.833333 + 1
//   + 2) = 296.522 F.
TEST_F(UhxFixedDesign, DesignCasesHaveTheirMetalTemperatures) {
    X(164) = 100;
    X(165) = 200;
    X(166) = 30;
    X(167) = 400;
    X(169) = 380;
    X(168) = 200;
    X(170) = 260;
    ZOD(38) = 0.75f;  // the pitch cell of the fin model: tubes and pitch
    ZTKS(38) = 0.065f;
    ZDIMA(38) = 1.0f;
    ZDIMC(38) = 1;
    ZTYP(130) = 0;
    UhxFixedArgs a = args();
    a.given_thickness = 1.5f;
    B_UHX_FIXED(a);
    using M = TS_METAL_TEMP;
    const TS_METAL_TEMP& tm = engine().ts_metal_temp;
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        EXPECT_FLOAT_EQ(tm.at(M::LC_SHELL_TEMP, c), 400.0f);
        EXPECT_FLOAT_EQ(tm.at(M::LC_TUBE_TEMP, c), 260.0f);
        EXPECT_FLOAT_EQ(tm.at(M::LC_MEAN, c), 330.0f);
        EXPECT_NEAR(tm.at(M::LC_PLATE_SHELL_FACE, c), 326.957f, 1e-3f);
        EXPECT_NEAR(tm.at(M::LC_PLATE_TUBE_FACE, c), 296.522f, 1e-3f);
        EXPECT_NEAR(tm.at(M::LC_RESULT, c), 326.957f, 1e-3f);
    }
}

// Input items 294 and 295 force the case shown in the record and results;
// case 3 is the design case with both design pressures (UHX-13.4: Ps = 150,
// Pt = 300 psi).
TEST_F(UhxFixedDesign, ItemsForceTheStoredCase) {
    X(295) = 3;
    X(294) = 2;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    EXPECT_EQ(u.governing_case[0], 3);
    EXPECT_EQ(u.stored_slice[0], 2);
    EXPECT_FLOAT_EQ(u.governing_ps[0], 150.0f);
    EXPECT_FLOAT_EQ(u.governing_pt[0], 300.0f);
    EXPECT_FLOAT_EQ(record_word(120, 159), 3.0f);
    EXPECT_FLOAT_EQ(record_word(120, 54), 150.0f);
    EXPECT_FLOAT_EQ(record_word(120, 53), 300.0f);
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    EXPECT_FLOAT_EQ(f.at(FIXED_TS_RESULTS::Ps, 1, 3, 1), 150.0f);
    EXPECT_FLOAT_EQ(f.at(FIXED_TS_RESULTS::Pt, 1, 3, 1), 300.0f);
    EXPECT_EQ(named("TubShLoadCaseCrtl"), 3.0f);
}

// The MAWP calls of both tubesheets after their design calls (as the
// fixed-tubesheet driver makes them, each twice) leave every cell of the
// per-case arrays, which the report reads, as the design calls left them:
// a MAWP call evaluates its cases at its own thickness without storing them.
TEST_F(UhxFixedDesign, MawpCallsLeaveTheCaseArrays) {
    UhxFixedArgs front = args();
    B_UHX_FIXED(front);
    UhxFixedArgs rear = args(12);
    B_UHX_FIXED(rear);
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    ASSERT_NE(f.at(FIXED_TS_RESULTS::Sigma, 1, 3, 1), 0.0f);
    ASSERT_NE(f.at(FIXED_TS_RESULTS::Sigma, 2, 3, 1), 0.0f);
    constexpr long long kCells = FIXED_TS_RESULTS::kArrays * FIXED_TS_RESULTS::kCaseTable;
    std::vector<uint32_t> before;
    for (long long n = 1; n <= kCells; ++n) before.push_back(std::bit_cast<uint32_t>(f.table(n)));
    for (int call = 1; call <= 2; ++call) {
        for (int component : {11, 12}) {
            UhxFixedArgs m = args(component);
            m.mawp_flag = 1;
            B_UHX_FIXED(m);
            EXPECT_GT(m.thickness_used, 0.0f);
        }
    }
    for (long long n = 1; n <= kCells; ++n)
        ASSERT_EQ(std::bit_cast<uint32_t>(f.table(n)), before[static_cast<std::size_t>(n - 1)])
            << n;
}

// The summary arrays keep the value of larger magnitude over the calls of
// a run: a thicker given plate has a smaller bending stress, the summary
// keeps the first.
TEST_F(UhxFixedDesign, SummaryKeepsTheLargerMagnitude) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    const float first = u.summary_at(UHX_FIXED_RESULTS::SigmaDesign, 1, 3, 1);
    ASSERT_NE(first, 0.0f);
    UhxFixedArgs b = args();
    b.given_thickness = a.thickness_used + 0.5f;
    B_UHX_FIXED(b);
    const float thicker = engine().fixed_ts_results->at(FIXED_TS_RESULTS::Sigma, 1, 3, 1);
    EXPECT_LT(std::abs(thicker), std::abs(first));
    EXPECT_FLOAT_EQ(u.summary_at(UHX_FIXED_RESULTS::SigmaDesign, 1, 3, 1), first);
    // Operating cases go to the operating summary only.
    EXPECT_EQ(u.summary_at(UHX_FIXED_RESULTS::SigmaDesign, 1, 7, 1), 0.0f);
    EXPECT_NE(u.summary_at(UHX_FIXED_RESULTS::SigmaOperating, 1, 7, 1), 0.0f);
}

// Design method 3 (input item 147): a channel of 0.1 in fails first by its
// own stress (membrane alone ac^2 Pt/((2 ac + tc) tc) = 15.5^2 (300)/(31.1
// x 0.1) = 23175 psi, with the bending above 1.5 S = 30000 psi); the
// channel is thickened by the step, not the tubesheet, until every check
// passes. Method 1 leaves the channel as it is.
TEST_F(UhxFixedDesign, MethodThreeThickensTheChannel) {
    X(147) = 3;
    UhxFixedArgs a = args();
    a.channel_t = 0.1f;
    B_UHX_FIXED(a);
    EXPECT_GT(a.channel_t, 0.1f);
    const float steps = a.channel_t / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
    X(147) = 1;
    UhxFixedArgs b = args();
    b.channel_t = 0.1f;
    B_UHX_FIXED(b);
    EXPECT_FLOAT_EQ(b.channel_t, 0.1f);
}

// The walk of a trial thickness: it ends at a failure only when a failing
// case surely sends the design loop on to another thickness; a given plate,
// the last increase within the bound and the last step within the
// thickness limit walk every case, so the outcome a pass keeps is always a
// whole walk's.
TEST(UhxTrialWalk, EndsAtAFailureOnlyWhenTheLoopSurelyGoesOn) {
    struct Case {
        const char* what;
        UhxTrial trial;
        UhxWalk walk;
    };
    const UhxTrial free{.design = true,
                        .given_plate = false,
                        .increases_left = true,
                        .next_within_limit = true,
                        .asks_first_flag = false};
    auto with = [&](auto set) {
        UhxTrial t = free;
        set(t);
        return t;
    };
    const Case cases[] = {
        {"design free to thicken", free, UhxWalk::UntilAnyFailure},
        {"band or channel thickened", with([](UhxTrial& t) { t.asks_first_flag = true; }),
         UhxWalk::UntilFailure},
        {"given plate", with([](UhxTrial& t) { t.given_plate = true; }), UhxWalk::Whole},
        {"given plate with a band designed", with([](UhxTrial& t) {
             t.given_plate = true;
             t.asks_first_flag = true;
         }),
         UhxWalk::Whole},
        {"bound of increases reached", with([](UhxTrial& t) { t.increases_left = false; }),
         UhxWalk::Whole},
        {"next step beyond the thickness limit",
         with([](UhxTrial& t) { t.next_within_limit = false; }), UhxWalk::Whole},
        {"MAWP call", with([](UhxTrial& t) { t.design = false; }), UhxWalk::Whole},
    };
    for (const Case& c : cases) EXPECT_EQ(uhx_trial_walk(c.trial), c.walk) << c.what;
}

// The loop that ends a thickness at its first failure against the walk of
// every case: the plate a design ends at, given back as the plate (a given
// plate walks every case of its thickness), leaves the same case tables,
// stored records, summary and thickness, bit for bit.
TEST_F(UhxFixedDesign, DesignedPlateGivenBackLeavesWhatTheDesignLeft) {
    struct Scenario {
        const char* what;
        void (*set)(UhxFixedArgs&);
    };
    const Scenario scenarios[] = {
        {"designed", [](UhxFixedArgs&) {}},
        {"method 3 thickens the channel",
         [](UhxFixedArgs& a) {
             X(147) = 3;
             a.channel_t = 0.1f;
         }},
        {"gamma range",
         [](UhxFixedArgs&) {
             A(17, 128) = 2;
             A(31, 11) = 1;
         }},
        {"rear tubesheet", [](UhxFixedArgs& a) { a.component = 12; }},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        TearDown();
        SetUp();
        UhxFixedArgs a = args();
        s.set(a);
        B_UHX_FIXED(a);
        const std::vector<uint32_t> designed = design_outcome(a);
        const float plate = a.thickness_used, channel = a.channel_t;
        TearDown();
        SetUp();
        UhxFixedArgs g = args();
        s.set(g);
        g.given_thickness = plate;
        g.channel_t = channel;
        B_UHX_FIXED(g);
        EXPECT_EQ(design_outcome(g), designed);
    }
}

// Gamma-range mode: the allowable axial differential expansions at the
// thickness of each pass (array 27 and 28 of component 128 for the corroded
// pass, 129 for the new one), found by steps of 0.001 in (US units) up and
// down from 0; the front tubesheet's operating cases of pass 1 then carry
// the positive limit, while the new condition keeps gamma from the
// temperatures: case 7 of pass 2, L = 200 - 2 h (no tube projection, no
// allowance in the new condition), gamma = (alpha_t (Tt - Ta) - alpha_s (Ts
// - Ta)) L = 6.5e-6 ((220 - 70) - (200 - 70)) L = 1.3e-4 L.
TEST_F(UhxFixedDesign, GammaRangeFindsBothLimits) {
    A(17, 128) = 2;
    A(31, 11) = 1;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    for (long long k : {128LL, 129LL}) {
        const float positive = A(27, k), negative = A(28, k);
        EXPECT_GT(positive, 0.0f) << k;
        EXPECT_LT(negative, 0.0f) << k;
        EXPECT_NEAR(positive / 0.001f, std::round(positive / 0.001f), 1e-2f) << k;
        EXPECT_NEAR(negative / 0.001f, std::round(negative / 0.001f), 1e-2f) << k;
    }
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    EXPECT_FLOAT_EQ(u.at(UHX_FIXED_RESULTS::Gamma, 1, 7, 1), A(27, 128));
    EXPECT_FLOAT_EQ(u.at(UHX_FIXED_RESULTS::Gamma, 1, 3, 1), 0.0f);  // a design case
    EXPECT_NEAR(u.at(UHX_FIXED_RESULTS::Gamma, 1, 7, 2), 1.3e-4f * (200 - 2 * u.thickness[0]),
                1e-6f);
    EXPECT_FALSE(has_message(796));
}

TEST_F(UhxFixedDesign, GammaRangeWithoutThicknessWarns) {
    A(17, 128) = 2;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    EXPECT_EQ(A(27, 128), 0.0f);
    EXPECT_TRUE(has_message(796));
}

// The designed plate passes every check of the end of the run; one step
// thinner, given, fails a check of the analysis, and the end of the run
// reports each failing check with the largest stress and the largest
// allowable among its violations: tubesheet bending 783, shear 784 (front
// tubesheet), shell 793, channel 780.
TEST_F(UhxFixedDesign, EndOfRunChecksReadTheFinalRun) {
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    B_END_RUN_CHECKS();
    for (int n : {776, 777, 780, 781, 782, 783, 784, 793, 876})
        EXPECT_FALSE(test::emitted_any(n)) << n;
    const float designed = a.thickness_used;
    UhxFixedArgs b = args();
    b.given_thickness = designed - 0.0625f;
    B_UHX_FIXED(b);
    B_END_RUN_CHECKS();
    using F = FIXED_TS_RESULTS;
    struct Check {
        int number;
        F::Array value, allowable;
    };
    int failing = 0;
    for (const Check& k :
         {Check{783, F::Sigma, F::SigmaAllowable}, Check{784, F::Tau, F::TauAllowable},
          Check{793, F::SigmaS, F::ShellAllowable}, Check{780, F::SigmaC, F::ChannelAllowable}}) {
        float stress = 0, allowable = 0;
        const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
        for (int pass = 1; pass <= 2; ++pass)
            for (int c = 1; c <= 13; ++c) {
                const float v = std::abs(f.at(k.value, 1, c, pass));
                const float lim = f.at(k.allowable, 1, c, pass);
                if (v > lim) {
                    stress = std::max(stress, v);
                    allowable = std::max(allowable, lim);
                }
            }
        const test::Message m = message(k.number);
        if (stress > 0) {
            ++failing;
            EXPECT_EQ(m.value1, stress) << k.number;
            EXPECT_EQ(m.value2, allowable) << k.number;
        } else {
            EXPECT_EQ(m.number, 0) << k.number;
        }
    }
    EXPECT_GT(failing, 0);
}

// Thickness limit 10 x the TEMA thickness 0.05 = 0.5 in: with input item
// 1376 not 1 the analysis stops (Error 786 and the driver's abort cell).
TEST_F(UhxFixedDesign, ThicknessLimitStops) {
    UhxFixedArgs a = args();
    a.tema_thickness = 0.05f;
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(A(16, 46), 1.0f);
    const test::Message m = message(786);
    EXPECT_EQ(m.number, 786);
    EXPECT_EQ(m.kind, "Error");
}

// With input item 1376 = 1 it goes on with the rounded controlling
// thickness as a given thickness (Warning 149, array 17 of component 46).
TEST_F(UhxFixedDesign, ThicknessLimitRestartsWithTheControllingThickness) {
    X(1376) = 1;
    UhxFixedArgs a = args();
    a.tema_thickness = 0.05f;
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(A(16, 46), 0.0f);
    EXPECT_FLOAT_EQ(A(17, 46), 1.0f);
    EXPECT_GT(a.thickness_used, 0.0f);
    const float steps = a.thickness_used / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_FLOAT_EQ(engine().uhx_fixed_results.thickness[0], a.thickness_used);
    EXPECT_TRUE(has_message(149));
}

// A kettle shell (shell type 60): the shell of UHX-13 is the series of the
// stubs, cones and kettle cylinder. Geometry as the kettle hand test but a
// 135 in kettle (shell parts 135 + 2 (20) + 2 (10) = 195 in, about the tube
// length), stub E = 27.9e6 psi (the typed shell modulus):
//   K_q = pi' 0.5 (40.5) 30e6 / 135 = 14,137,166.25;
//   K_s = pi' 0.5 (30.5) 27.9e6 / 10 = 133,666,906.9;
//   Ks = trunc(1/(2/57,491,142.75 + 1/14,137,166.25 + 2/133,666,906.9))
//      = 8,299,714 lb/in, the Ks of every case (record word 29).
TEST_F(UhxFixedDesign, KettleShellRuns) {
    ZTYP(1) = 60;
    ZTKS(125) = 1;
    ZTKS(1) = 0.5f;
    ZOD(1) = 31;
    ZDIMA(1) = 10;
    ZTKS(126) = 0.5f;
    ZOD(126) = 41;
    ZDIMA(126) = 20;
    ZDIMD(126) = 30;
    ZTKS(127) = 0.5f;
    ZDIME(127) = 40;
    X(557) = 135;
    X(4013) = X(4018) = 6.5f;  // kettle and cone alpha, millionths
    engine().main_matl.kettle_reducer(14) = 30e6f;
    engine().main_matl.cylinder[4](14) = 30e6f;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    const UHX_FIXED_RESULTS& u = engine().uhx_fixed_results;
    EXPECT_TRUE(u.ran[0]);
    // Cone 20 in against a 30 in shell: within 0.5..1.5 shell diameters;
    // kettle 40 in within 2.17 x 30 in: no geometry warning.
    EXPECT_FALSE(has_message(957));
    EXPECT_FALSE(has_message(959));
    EXPECT_NEAR(u.kettle[0][0].ks, 8299714.0f, 4.0f);
    EXPECT_NEAR(record_word(120, 29), 8299714.0f, 4.0f);
    EXPECT_FLOAT_EQ(engine().shell_band.kettle.kettle_length, 135.0f);
}

// Kettle geometry outside the model's range: a 10 in cone on a 30 in shell
// (below 0.5 x 30 = 15 in) and a 70 in kettle (above 2.17 x 30 = 65.1 in).
TEST_F(UhxFixedDesign, KettleGeometryWarnings) {
    ZTYP(1) = 60;
    ZTKS(125) = 1;
    ZTKS(1) = 0.5f;
    ZOD(1) = 31;
    ZDIMA(126) = 10;
    ZDIME(127) = 70;
    ZDIMD(130) = 20;  // cone angle within 30 degrees
    UhxFixedArgs a = args();
    a.given_thickness = 3;
    B_UHX_FIXED(a);
    const test::Message cone = message(957);
    EXPECT_EQ(cone.number, 957);
    EXPECT_FLOAT_EQ(cone.value1, 10.0f);
    EXPECT_FLOAT_EQ(cone.value2, 30.0f);
    EXPECT_EQ(message(959).number, 959);
    EXPECT_EQ(message(919).number, 0);
}

// Design method 2 (input item 147) on a 0.0625 in shell with a given 2 in
// tubesheet (only checked) and no elastic-plastic correction (item 1656 =
// 2): the shell at the joint is overstressed, so a band is added next to the
// tubesheet and thickened by the step until it holds. By hand (UHX-13.5,
// UHX-11.5.2, US units, no allowances so both passes are alike):
//   d* = max(0.75 - 2 (0.065)(15000/20000)(1), 0.62) = 0.6525; mu* = 0.3475;
//   h/p = 2: E*/E = 0.343859, nu* = 0.327590 (triangular fits at h/p = 2);
//   L = 200 - 2 (2) = 196; Kt = pi 0.065 (0.685) 27.9e6/196 = 19911.41;
//   band ts,1: l1 = 1.8 sqrt(31 ts,1) rounded up to 0.0625,
//   Ks* = pi (31 + 0.0625)/(2 l1/(Es ts,1) + (196 - 2 l1)/(0.0625 Es));
//   the band raise: max(0, 0.0625) on the step + 0.0625 = 0.125, then 0.1875.
//   Case 2 (Ps = 150, Pt = 0), the governing shell check, 1.5 S = 30000 psi:
//   | ts,1   | l1     | Ks*       | Xa       | Pe      | sigma_s,m | sigma_s,b | sigma_s  |
//   | 0.125  | 3.5625 | 884261.7  | 3.756081 | 82.7820 | 5375.34   | 31241.04  | 36616.39 |
//   | 0.1875 | 4.375  | 894820.9  | 3.756081 | 82.8829 | 3580.27   | 21836.16  | 25416.42 |
//   (the plain 0.0625 in shell gives 70422 psi); 0.1875 in is the band.
//   l1,min = 1.8 sqrt(31 x 0.1875) = 4.339643; the shell cells: A19(1) =
//   0.1875, A20(1) = 31 + 2 (0.1875) = 31.375, A21(1) = 0 (no allowance).
class UhxFixedBand : public UhxFixedDesign {
  protected:
    void SetUp() override {
        UhxFixedDesign::SetUp();
        X(1656) = 2;
        ZDIMH(1) = 31;
    }
    static UhxFixedArgs band_args() {
        UhxFixedArgs a = args();
        a.shell_t = 0.0625f;
        a.channel_t = 1.0f;
        a.given_thickness = 2.0f;
        return a;
    }
    static float shell_stress_case2() {
        return engine().uhx_fixed_results.at(UHX_FIXED_RESULTS::SigmaS, 1, 2, 1);
    }
};

TEST_F(UhxFixedBand, MethodTwoAddsTheBandTheShellNeeds) {
    X(147) = 2;
    UhxFixedArgs a = band_args();
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(a.thickness_used, 2.0f);
    EXPECT_FLOAT_EQ(record_word(120, 164), 0.1875f);
    EXPECT_FLOAT_EQ(record_word(120, 165), 4.375f);
    test::expect_hand_value(record_word(120, 168), 4.339643);
    test::expect_hand_value(record_word(120, 170), 894820.9, "Ks*");
    test::expect_hand_value(record_word(120, 26), 0.343859, "E*/E");
    test::expect_hand_value(shell_stress_case2(), 25416.42, "sigma_s case 2");
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
    EXPECT_FLOAT_EQ(A(19, 1), 0.1875f);
    EXPECT_FLOAT_EQ(A(20, 1), 31.375f);
    EXPECT_FLOAT_EQ(A(21, 1), 0.0f);
    EXPECT_FLOAT_EQ(A(31, 124), 4.375f);
    EXPECT_EQ(named("TubShOptMethod"), 2.0f);
}

// The band one step thinner, given (item 86 = 0.125, method 1): the shell
// keeps its 36616 psi in case 2 (table above), a failure reported (message
// 151); a band present makes the exported design method 2.
TEST_F(UhxFixedBand, GivenBandOneStepThinnerOverstressesTheShell) {
    X(86) = 0.125f;
    UhxFixedArgs a = band_args();
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(record_word(120, 164), 0.125f);
    test::expect_hand_value(shell_stress_case2(), 36616.39, "sigma_s case 2");
    EXPECT_FLOAT_EQ(A(19, 1), 0.125f);
    EXPECT_EQ(named("TubShOptMethod"), 2.0f);
    EXPECT_TRUE(has_message(151));
}

// A band length given below 1.8 sqrt(Ds ts,1) = 4.339643 in (band 0.1875):
// message 953 with the given length and the minimum; the given length is
// the band's.
TEST_F(UhxFixedBand, ShortGivenBandLengthWarns) {
    X(86) = 0.1875f;
    engine().calc_args.word(112) = 3;
    UhxFixedArgs a = band_args();
    B_UHX_FIXED(a);
    EXPECT_FLOAT_EQ(record_word(120, 165), 3.0f);
    const test::Message m = message(953);
    EXPECT_EQ(m.number, 953);
    EXPECT_FLOAT_EQ(m.value1, 3.0f);
    EXPECT_NEAR(m.value2, 4.339643f, 1e-4f);
}

// Input item 1654 = 2 (simply supported option): the design runs again with
// cases 1 to 4 of the tubesheet simply supported by shell and channel
// (configuration a), from the integral design's thickness. In the re-run
// the shell and channel have no edge stiffness in cases 1 to 4 (ks = kc =
// 0, so sigma_s,b = sigma_c,b = 0), and with the option the shell and
// channel allowable of every case is SPS: max(3 x 20000, 2 x 30000) =
// 60000 psi; the elastic-plastic correction is off (facts = 1).
TEST_F(UhxFixedDesign, SimplySupportedRerunBuildsOnTheIntegralDesign) {
    UhxFixedArgs integral = args();
    B_UHX_FIXED(integral);
    X(1654) = 2;
    UhxFixedArgs a = args();
    B_UHX_FIXED(a);
    EXPECT_GE(a.thickness_used, integral.thickness_used);
    const int p = engine().uhx_fixed_results.governing_pass[0];
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    using F = FIXED_TS_RESULTS;
    for (int c : {1, 2, 3}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(f.at(F::Ks, 1, c, p), 0.0f);
        EXPECT_EQ(f.at(F::Kc, 1, c, p), 0.0f);
        EXPECT_EQ(f.at(F::SigmaSb, 1, c, p), 0.0f);
        EXPECT_EQ(f.at(F::SigmaCb, 1, c, p), 0.0f);
        EXPECT_FLOAT_EQ(f.at(F::ShellAllowable, 1, c, p), 60000.0f);
        EXPECT_FLOAT_EQ(f.at(F::ChannelAllowable, 1, c, p), 60000.0f);
        EXPECT_FLOAT_EQ(f.at(F::Facts, 1, c, p), 1.0f);
    }
    // The operating cases stay integral, against the same SPS.
    EXPECT_GT(f.at(F::Ks, 1, 7, p), 0.0f);
    EXPECT_FLOAT_EQ(f.at(F::ShellAllowable, 1, 7, p), 60000.0f);
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
}

// Method 2 when the tubesheet is designed too: every band raise starts the
// tubesheet again from the starting thickness, and the design ends on a
// band and a thickness, both on the step, that meet every check.
TEST_F(UhxFixedBand, MethodTwoWithTheTubesheetDesigned) {
    X(147) = 2;
    UhxFixedArgs a = band_args();
    a.given_thickness = 0;
    B_UHX_FIXED(a);
    const float band = record_word(120, 164);
    EXPECT_GT(band, 0.0625f);
    EXPECT_NEAR(band / 0.0625f, std::round(band / 0.0625f), 1e-3f);
    EXPECT_NEAR(a.thickness_used / 0.0625f, std::round(a.thickness_used / 0.0625f), 1e-3f);
    EXPECT_FALSE(any_stored_failure(1, 1));
    EXPECT_FALSE(any_stored_failure(1, 2));
    EXPECT_FALSE(has_message(247));
}

// Configuration b (channel gasketed): the option covers the shell only;
// the channel keeps 1.5 Sc = 30000 psi in the design cases.
TEST_F(UhxFixedDesign, SimplySupportedShellOfConfigurationB) {
    X(1654) = 2;
    UhxFixedArgs a = args();
    a.configuration = 2;
    a.gasket_diameter = 32;
    B_UHX_FIXED(a);
    const int p = engine().uhx_fixed_results.governing_pass[0];
    const FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
    using F = FIXED_TS_RESULTS;
    EXPECT_EQ(f.at(F::Ks, 1, 3, p), 0.0f);
    EXPECT_FLOAT_EQ(f.at(F::ShellAllowable, 1, 3, p), 60000.0f);
    EXPECT_FLOAT_EQ(f.at(F::ChannelAllowable, 1, 3, p), 30000.0f);
    EXPECT_FALSE(any_stored_failure(1, 1));
}
}  // namespace
}  // namespace hx
