#include "parts/tubesheets/tema_fixed_element.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/access.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

using test::expect_hand_value;

// Shell Do = 24.75, ts = 0.375 in inches, no given factors:
//   Do/L = 24.75 >= 24: f_OD = 2; ts/L = 0.375 (0.25 < x <= 0.5): f_t = 3,
//   t_max = 1.125; s_OD = 2/2 = 1; Do <= 30: n = 6, OD_start = 30.75;
//   OD_max = 2 x 24.75 - 1 = 48.5.
// A 40 in shell (Do/L >= 24, above 36: ts 0.75 > 0.625 gives n = 12).
TEST(TemaElementSizing, LimitsHandCalculation) {
    const TemaElementSizing s = tema_element_sizing(24.75f, 0.375f, 1, 0, 0, 0, 0, 0, 2);
    EXPECT_FLOAT_EQ(s.od_factor, 2.0f);
    EXPECT_FLOAT_EQ(s.thickness_factor, 3.0f);
    EXPECT_FLOAT_EQ(s.t_max, 1.125f);
    EXPECT_FLOAT_EQ(s.od_step, 1.0f);
    EXPECT_FLOAT_EQ(s.od_start, 30.75f);
    EXPECT_FLOAT_EQ(s.od_max, 48.5f);
    const TemaElementSizing big = tema_element_sizing(40, 0.75f, 1, 0, 0, 0, 0, 0, 2);
    EXPECT_FLOAT_EQ(big.margin, 12.0f);
    EXPECT_FLOAT_EQ(big.thickness_factor, 2.0f);
    // Small shell (Do/L < 24) with the run-control factor 2.5 and item 148 = 5.
    const TemaElementSizing small = tema_element_sizing(20, 0.2f, 1, 0, 5, 0, 2.5f, 0, 2);
    EXPECT_FLOAT_EQ(small.od_factor, 2.5f);
    EXPECT_FLOAT_EQ(small.thickness_factor, 5.0f);
}

// What the sizing can still gain, 10 (t_max/t)^2 (t/t_min) (w'/w)^2 (5/n_c)
// with w' = w + (OD_max - OD_j)/2, on the limits of the 24.75 x 0.375 shell
// above (t_max = 1.125, OD_max = 48.5):
//   start, t = t_min = 0.375, OD_j = 30.75, w = 3, n_c = 1:
//     (1.125/0.375)^2 = 9; 0.375/0.375 = 1; w' = 3 + 17.75/2 = 11.875,
//     (11.875/3)^2 = 15.668403; 5/1 = 5: 10 x 9 x 15.668403 x 5 = 7050.781;
//   later, t = 0.75, OD_j = OD_max, w = 2, n_c = 5:
//     (1.125/0.75)^2 = 2.25; 0.75/0.375 = 2; w' = w: 1; 5/5 = 1: 45.
// The element cannot work when its plate stress ratio lies above that
// (45.5 above 45; 44.5 and 45 itself not); no plate width gives no reach.
TEST(TemaElementSizing, ReachOfTheSizingHandCalculation) {
    TemaElement el;
    el.sizing = tema_element_sizing(24.75f, 0.375f, 1, 0, 0, 0, 0, 0, 2);
    el.t = 0.375f;
    el.od = 30.75f;
    el.plate_width = 3;
    el.convolutions = 1;
    expect_hand_value(tema_element_reach(el, 0.375f), 7050.781, "start");
    el.t = 0.75f;
    el.od = 48.5f;
    el.plate_width = 2;
    el.convolutions = 5;
    expect_hand_value(tema_element_reach(el, 0.375f), 45.0, "later");
    const struct {
        float ratio;
        bool out;
    } cases[] = {{45.5f, true}, {45.0f, false}, {44.5f, false}, {3.0e9f, true}};
    for (const auto& c : cases) {
        el.plate_ratio = c.ratio;
        EXPECT_EQ(tema_element_cannot_work(el, 0.375f), c.out) << c.ratio;
    }
    el.plate_width = 0;
    EXPECT_FLOAT_EQ(tema_element_reach(el, 0.375f), 0.0f);
    EXPECT_FALSE(tema_element_cannot_work(el, 0.375f));
}

// Shell a1 = 120, t1 = 0.5, D1 = 25 - 0.5 = 24.5; reducer a2 = 10, t2 = 0.5;
// kettle cylinder a3 = 100, t3 = 0.625, D3 = 40 - 0.625 = 39.375:
//   2 a1 = 240; 4 a2 t1 D1/((D3 + D1) t2) = 490/31.9375 = 15.34247;
//   a3 t1 D1/(t3 D3) = 1225/24.609375 = 49.77778; sum 305.1202
//   R = 10^6 x 29 x 200/305.1202 = 1.900890e7
TEST(KettleShellModulus, EquivalentModulusHandCalculation) {
    reset_run_state(engine());
    ZDIMA(1) = 120;
    ZTKS(1) = 0.5f;
    ZOD(1) = 25;
    ZDIMA(126) = 10;
    ZTKS(126) = 0.5f;
    ZDIMG(127) = 100;
    ZTKS(127) = 0.625f;
    ZOD(127) = 40;
    float r = 0;
    B_KETTLE_SHELL_MODULUS(200, 29, r, 2);
    expect_hand_value(r, 1.900890e7f, "R");
    const TSHEET_RESULTS& t = engine().tsheet_results;
    EXPECT_FLOAT_EQ(t.word(19), r);  // word 17 + 2
    EXPECT_FLOAT_EQ(t.word(39), 200.0f);
    EXPECT_FLOAT_EQ(t.word(18), 0.0f);  // the front entries untouched
    // No kettle cylinder: no modulus.
    ZTKS(127) = 0;
    B_KETTLE_SHELL_MODULUS(200, 29, r, 0);
    EXPECT_FLOAT_EQ(r, 0.0f);
    reset_run_state(engine());
}

// The sizing loop of a flanged-and-flued element with nothing given (words
// 59, 60, 93 zero), shell ts = 0.375 in, rounding step 0.125 in, limits set
// small by hand: OD_start 30, OD_max 31, s_OD 1, t_max 0.5.
//   Defaults: OD_j = 30, t_j = 0.375 (ts rounded down), n_c = 1.
//   One convolution count: OD 31, 32 (32 > 31 ends the diameter), then
//   t 0.5 with OD 30, 31, 32, then t 0.625 with OD 30, 31, 32 (0.625 > 0.5
//   ends the thickness): 8 restarts, then n_c + 1 with OD 30, t 0.375 (ts
//   rounded up): 9 restarts per count. Counts 1 to 5: 45 restarts, the last
//   makes n_c 6 > 5: word 93 = 1, n_c = 1. The last sweep: 8 restarts, then
//   no restart. 53 in all; the element ends at OD 32, t 0.625, one
//   convolution.
TEST(TemaElementSizing, SizingLoopSweepsDiameterThicknessConvolutionsHandCount) {
    reset_run_state(engine());
    TemaElement el;
    el.sizing.od_start = 30;
    el.sizing.od_max = 31;
    el.sizing.od_step = 1;
    el.sizing.t_max = 0.5f;
    tema_element_defaults(el, 0.375f, 0.125f);
    EXPECT_FLOAT_EQ(el.od, 30.0f);
    EXPECT_FLOAT_EQ(el.t, 0.375f);
    EXPECT_EQ(el.convolutions, 1);
    int restarts = 0;
    int64_t most_convolutions = 0;
    while (restarts < 1000 && tema_element_resize(el, 0.375f, 0.125f)) {
        ++restarts;
        most_convolutions = std::max(most_convolutions, el.convolutions);
        if (restarts == 3) {  // third restart: t 0.5 at the start diameter
            EXPECT_FLOAT_EQ(el.od, 30.0f);
            EXPECT_FLOAT_EQ(el.t, 0.5f);
        }
        if (restarts == 9) {  // the second convolution count starts
            EXPECT_EQ(el.convolutions, 2);
            EXPECT_FLOAT_EQ(el.od, 30.0f);
            EXPECT_FLOAT_EQ(el.t, 0.375f);
        }
    }
    EXPECT_EQ(restarts, 53);
    EXPECT_EQ(most_convolutions, 5);
    EXPECT_FLOAT_EQ(engine().calc_args.word(93), 1.0f);
    EXPECT_EQ(el.convolutions, 1);
    EXPECT_FLOAT_EQ(el.od, 32.0f);
    EXPECT_FLOAT_EQ(el.t, 0.625f);
    reset_run_state(engine());
}

// Diameter 40, thickness 0.75, outer cylinder 0.5 and 2 convolutions given
// (words 59, 60, 61, 93): the defaults take them (the diameter also into
// column 18 of component 117) and the sizing loop never restarts.
TEST(TemaElementSizing, GivenElementIsNeverResized) {
    reset_run_state(engine());
    engine().calc_args.word(59) = 40;
    engine().calc_args.word(60) = 0.75f;
    engine().calc_args.word(61) = 0.5f;
    engine().calc_args.word(93) = 2;
    TemaElement el;
    el.sizing.od_start = 30;
    el.sizing.od_max = 60;
    el.sizing.od_step = 1;
    el.sizing.t_max = 2;
    tema_element_defaults(el, 0.375f, 0.0625f);
    EXPECT_FLOAT_EQ(el.od, 40.0f);
    EXPECT_FLOAT_EQ(el.t, 0.75f);
    EXPECT_FLOAT_EQ(el.t_outer, 0.5f);
    EXPECT_EQ(el.convolutions, 2);
    EXPECT_FLOAT_EQ(A(18, 117), 40.0f);
    EXPECT_FALSE(tema_element_resize(el, 0.375f, 0.0625f));
    EXPECT_FLOAT_EQ(el.od, 40.0f);
    EXPECT_EQ(el.convolutions, 2);
    // Outer cylinder: -1 (none) gives 0, 0 gives the shell thickness.
    EXPECT_FLOAT_EQ(tema_element_outer_thickness(-1, 0.375f), 0.0f);
    EXPECT_FLOAT_EQ(tema_element_outer_thickness(0, 0.375f), 0.375f);
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
