// Net tubesheet thickness by method and its total with allowances and groove.
#include "parts/tubesheets/tubesheet_totals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hx {
namespace {

struct NetRow {
    const char* name;
    TubesheetNetInput in;
    bool class_4;
    float net, c_tg, total;
    bool asme_governs;
};

// All in inches; c_s = 0.125, groove 0.1875.
//  larger, TEMA governs: t_T 1.5, t_A 1.4, c_t 0, e 0.1875:
//    TT = 1.5 + 0.125 + 0.1875 = 1.8125 > TA = 1.4 + 0 + 0.125 = 1.525
//    tn = max(1.5 + 0.1875, 1.4) = 1.6875, c_tg = 0.1875, T = 1.6875 + 0.125 + 0.1875 = 2.0
//  larger, ASME governs: t_T 1.0, t_A 1.4, c_t 0.0625, e 0:
//    TT = 1.0 + 0.125 + 0.1875 = 1.3125 < TA = 1.4 + 0.0625 + 0.125 = 1.5875
//    tn = 1.4, c_tg kept 0.0625, T = 1.5875
//  smaller, TEMA smaller: t_T 1.0, t_A 1.4, c_t 0.0625, c_tg 0.1875:
//    tn = 1.0, TA 1.5875 not below TT 1.3125, c_tg kept 0.1875, T = 1.3125
//  smaller, ASME smaller: t_T 1.5, t_A 1.2, c_t 0.0625:
//    TT = 1.8125, TA = 1.3875: tn = 1.2, c_tg = 0.0625, T = 1.3875
//  ASME method: tn = t_A = 1.2, c_tg kept 0.0625, T = 1.3875
//  TEMA method: tn = t_T = 1.5, c_tg kept 0.1875, T = 1.8125
//  class 4 under method 0: max gives 1.5 with c_tg 0.1875, then tn = t_A = 1.2:
//    T = 1.2 + 0.125 + 0.1875 = 1.5125
const NetRow kRows[] = {
    {"larger TEMA",
     {0, 1.5f, 1.4f, 0.125f, 0.0f, 0.1875f, 0.1875f, 0.0f},
     false,
     1.6875f,
     0.1875f,
     2.0f,
     false},
    {"larger ASME",
     {3, 1.0f, 1.4f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.0625f},
     false,
     1.4f,
     0.0625f,
     1.5875f,
     true},
    {"smaller TEMA",
     {4, 1.0f, 1.4f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.1875f},
     false,
     1.0f,
     0.1875f,
     1.3125f,
     false},
    {"smaller ASME",
     {4, 1.5f, 1.2f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.1875f},
     false,
     1.2f,
     0.0625f,
     1.3875f,
     true},
    {"ASME method",
     {1, 1.5f, 1.2f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.0625f},
     false,
     1.2f,
     0.0625f,
     1.3875f,
     false},
    {"TEMA method",
     {2, 1.5f, 1.2f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.1875f},
     false,
     1.5f,
     0.1875f,
     1.8125f,
     false},
    {"class 4",
     {0, 1.5f, 1.2f, 0.125f, 0.0625f, 0.1875f, 0.0f, 0.0625f},
     true,
     1.2f,
     0.1875f,
     1.5125f,
     false},
};

TEST(TubesheetTotals, NetAndTotalByMethod) {
    for (const NetRow& r : kRows) {
        SCOPED_TRACE(r.name);
        const TubesheetNet n = tubesheet_net_thickness(r.in, r.class_4);
        EXPECT_FLOAT_EQ(n.net, r.net);
        EXPECT_FLOAT_EQ(n.c_tg, r.c_tg);
        EXPECT_FLOAT_EQ(n.total, r.total);
        EXPECT_EQ(n.asme_governs, r.asme_governs);
    }
}

// Methods 1 and 2 keep the chosen net when their own thickness is missing:
// ASME method with t_A = 0 leaves tn = 0 (no thickness to take).
TEST(TubesheetTotals, MissingThicknessOfTheMethodIsNotTaken) {
    TubesheetNetInput in{2, 0.0f, 1.2f, 0.125f, 0.0625f, 0.0f, 0.0f, 0.0625f};
    EXPECT_EQ(tubesheet_net_thickness(in, false).net, 0.0f);
    in.method = 1;
    in.t_asme = 0.0f;
    in.t_tema = 1.0f;
    EXPECT_EQ(tubesheet_net_thickness(in, false).net, 0.0f);
}

// Recess depth r = 1/4 in (6 mm), diameter step s = 1/8 in (3 mm):
//   one groove (types 2, 7): 2 r + s = 0.625 in, 15 mm
//   two grooves (types 3, 8): 3 r + 2 s = 1.0 in, 24 mm
TEST(TubesheetTotals, GroovedTubeHoleMinimum) {
    EXPECT_EQ(grooved_hole_minimum(2, 0.25f, 0.125f), 0.625f);
    EXPECT_EQ(grooved_hole_minimum(7, 6.0f, 3.0f), 15.0f);
    EXPECT_EQ(grooved_hole_minimum(3, 0.25f, 0.125f), 1.0f);
    EXPECT_EQ(grooved_hole_minimum(8, 6.0f, 3.0f), 24.0f);
    EXPECT_EQ(grooved_hole_minimum(1, 0.25f, 0.125f), 0.0f);
    EXPECT_EQ(grooved_hole_minimum(5, 0.25f, 0.125f), 0.0f);
}

}  // namespace
}  // namespace hx
