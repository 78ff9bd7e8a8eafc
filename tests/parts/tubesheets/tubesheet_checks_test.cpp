// Total tubesheet thicknesses and their checks in the tubesheet section,
// against hand calculations (millimetres, thickness step 1 mm).
#include "parts/tubesheets/tubesheet_checks.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/general_cells.h"

namespace hx {
namespace {

class TubesheetChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(1) = 1.0f;   // thickness step
        RC(2) = 3.0f;   // diameter step
        RC(7) = 9.0f;   // 3/8 in
        RC(20) = 6.0f;  // gasket recess depth 1/4 in
        RC(100) = 25.4f;
        gen::design_code_selector() = 1.0f;
        ZMAT(11) = 1.0f;
    }
    void TearDown() override { reset_run_state(engine()); }
};

struct UtubeRow {
    const char* what;
    float t_asme, minimum;
    float net, c_tg, ztks;
};

// U-tube tubesheet (kind 2), method 0 (the larger governs); c_s = c_t = 3,
// pass-partition groove 5 counted; the TEMA bending thickness of the BEU
// sample t_T = 44.158 (F 1.25, G 637.2525, P 1.6 MPa, eta 0.41952,
// S 137.895 MPa). The ASME result comes net of both allowances.
//   ASME governs, t_A = 48: TT = 44.158 + 3 + max(3, 5) = 52.158,
//     TA = 48 + 3 + 3 = 54 > TT: tn = max(44.158, 48) = 48, c_tg stays 3,
//     T = 48 + 3 + 3 = 54 (each allowance once)
//   TEMA governs, t_A = 40: TA = 46 < TT: tn = 44.158, c_tg = 5,
//     T = 52.158 -> 53
//   the calculation's minimum 50 (flanged extension): tn = max(48, 50) = 50,
//     T = 50 + 3 + 3 = 56
constexpr UtubeRow kUtube[] = {
    {"ASME governs", 48.0f, 0.0f, 48.0f, 3.0f, 54.0f},
    {"TEMA governs", 40.0f, 0.0f, 44.158f, 5.0f, 53.0f},
    {"U-tube minimum", 48.0f, 50.0f, 50.0f, 3.0f, 56.0f},
};

TEST_F(TubesheetChecks, UtubeTotalsCountEachAllowanceOnce) {
    for (const UtubeRow& r : kUtube) {
        SCOPED_TRACE(r.what);
        SetUp();
        gen::equipment_kind() = 2.0f;
        gen::tubesheet_method() = 0.0f;
        A(16, 11) = r.minimum;
        TubesheetSide front, rear;
        front.t_tema = 44.158f;
        front.t_asme = r.t_asme;
        front.c_s = front.c_t = 3.0f;
        front.groove = 5.0f;
        front.c_tg = 3.0f;  // the calculation found ASME governing
        TubesheetCall call;
        bool repeat = false;
        tubesheet_totals(front, rear, call, repeat);
        EXPECT_FLOAT_EQ(front.net, r.net);
        EXPECT_FLOAT_EQ(ZDIME(15), r.net);
        EXPECT_FLOAT_EQ(A(22, 11), r.c_tg);
        EXPECT_FLOAT_EQ(A(23, 11), 3.0f);
        EXPECT_FLOAT_EQ(ZTKS(11), r.ztks);
        EXPECT_FLOAT_EQ(ZDIMF(15), r.t_asme);
        // No rear tubesheet: no rear thickness appears.
        EXPECT_EQ(ZTKS(12), 0.0f);
        EXPECT_FALSE(repeat);
    }
}

// A specified thickness is never replaced by the computed total.
TEST_F(TubesheetChecks, SpecifiedThicknessStands) {
    gen::equipment_kind() = 2.0f;
    A(31, 11) = ZTKS(11) = 40.0f;
    TubesheetSide front, rear;
    front.t_tema = 44.158f;
    front.c_s = front.c_t = 3.0f;
    TubesheetCall call;
    bool repeat = false;
    tubesheet_totals(front, rear, call, repeat);
    EXPECT_EQ(ZTKS(11), 40.0f);
}

// Fixed exchanger whose ASME result already holds the allowances (A20(15)
// = 1), ASME method: T = tn = 50, ZDIMF(15) = 50 - 3 - 3 = 44.
TEST_F(TubesheetChecks, AsmeThicknessWithAllowancesIsTheTotal) {
    gen::equipment_kind() = 1.0f;
    gen::tubesheet_method() = 1.0f;
    A(20, 15) = 1.0f;
    TubesheetSide front, rear;
    front.t_tema = 30.0f;
    front.t_asme = 50.0f;
    front.c_s = front.c_t = front.c_tg = 3.0f;
    TubesheetCall call;
    bool repeat = false;
    tubesheet_totals(front, rear, call, repeat);
    EXPECT_FLOAT_EQ(ZTKS(11), 50.0f);
    EXPECT_FLOAT_EQ(ZDIMF(15), 44.0f);
}

// Fixed exchanger, TEMA method, gasketed front (type 1, ZNO(2) = 1), no
// recess: t_T = 30, c_s = 3, c_t = 3, groove 5 -> c_tg = 5, T = 38.
// Tube-side depth q1 = max(5, 5) + r1 (6) = 11; left = 38 - 11 = 27 below
// the extension minimum A16(11) = 30: shortfall 3, T = 30 + 3 + 3 + 5 = 41.
// The raise equalises: ZTKS(11) = A31(11) = 41 and the pass repeats.
TEST_F(TubesheetChecks, FlangedExtensionShortfallRaisesTheTotal) {
    gen::equipment_kind() = 1.0f;
    gen::tubesheet_method() = 2.0f;
    ZTYP(11) = 1.0f;
    ZNO(2) = 1.0f;
    ZDIMC(11) = 5.0f;
    A(16, 11) = 30.0f;
    TubesheetSide front, rear;
    front.t_tema = 30.0f;
    front.c_s = front.c_t = 3.0f;
    front.groove = 5.0f;
    front.c_tg = 5.0f;
    TubesheetCall call;
    bool repeat = false;
    tubesheet_totals(front, rear, call, repeat);
    EXPECT_FLOAT_EQ(front.depth, 11.0f);
    EXPECT_FLOAT_EQ(front.total, 41.0f);
    EXPECT_FLOAT_EQ(ZTKS(11), 41.0f);
    EXPECT_FLOAT_EQ(A(31, 11), 41.0f);
    EXPECT_TRUE(call.front_raised);
    EXPECT_TRUE(repeat);
    // The second pass takes the thickness as specified: no second raise.
    repeat = false;
    tubesheet_totals(front, rear, call, repeat);
    EXPECT_FLOAT_EQ(ZTKS(11), 41.0f);
    EXPECT_FALSE(repeat);
}

// Untubed segment requirement r = max(25.3, 0) = 25.3 -> 26; ASME net
// q = 20: n = max(26, 20) = 26 raises a front of 22 and a rear of 24; a rear
// of 30 stays.
TEST_F(TubesheetChecks, UntubedSegmentRaisesTheTubesheets) {
    ZMAT(12) = 1.0f;
    ZTKS(11) = 22.0f;
    ZTKS(12) = 24.0f;
    ZDIMF(15) = 20.0f;
    engine().ts_segment_plate.word(20) = 25.3f;
    TubesheetCall call;
    bool repeat = false;
    untubed_segment_use(call, repeat);
    EXPECT_EQ(ZTKS(11), 26.0f);
    EXPECT_EQ(A(31, 11), 26.0f);
    EXPECT_EQ(ZTKS(12), 26.0f);
    EXPECT_TRUE(repeat);
    EXPECT_FLOAT_EQ(call.segment_requirement, 25.3f);
    EXPECT_FLOAT_EQ(call.asme_larger, 20.0f);

    ZTKS(12) = 30.0f;
    ZTKS(11) = 22.0f;
    A(31, 11) = 0.0f;
    untubed_segment_use(call, repeat);
    EXPECT_EQ(ZTKS(12), 30.0f);
}

// Not for a rated front, not for the European rules, not for double
// tubesheets.
TEST_F(TubesheetChecks, UntubedSegmentRaiseOnlyWhereItApplies) {
    engine().ts_segment_plate.word(20) = 25.3f;
    const auto run = [] {
        ZTKS(11) = 22.0f;
        TubesheetCall call;
        bool repeat = false;
        untubed_segment_use(call, repeat);
        return ZTKS(11);
    };
    ZDIMH(15) = 22.0f;
    EXPECT_EQ(run(), 22.0f);
    ZDIMH(15) = 0.0f;
    gen::design_code_selector() = 2.0f;
    EXPECT_EQ(run(), 22.0f);
    gen::design_code_selector() = 1.0f;
    gen::double_tubesheet_type() = 3.0f;
    EXPECT_EQ(run(), 22.0f);
    gen::double_tubesheet_type() = 0.0f;
    EXPECT_EQ(run(), 26.0f);
}

// Grooved tube holes, joint type 3 (two grooves): m = 3 r + 2 s
// = 3 x 6 + 2 x 3 = 24 mm. A front of 20 and a rear of 20 rise to 24; a
// rear of 30 is not lowered.
TEST_F(TubesheetChecks, GroovedTubeHoleMinimum) {
    ZMAT(12) = 1.0f;
    ZDIMD(38) = 3.0f;
    for (float rear_t : {20.0f, 30.0f}) {
        ZTKS(11) = 20.0f;
        ZTKS(12) = rear_t;
        TubesheetSide front, rear;
        TubesheetCall call;
        bool repeat = false;
        tubesheet_final_checks(front, rear, call, repeat);
        EXPECT_EQ(ZTKS(11), 24.0f);
        EXPECT_EQ(A(31, 11), 24.0f);
        EXPECT_EQ(ZTKS(12), rear_t < 24.0f ? 24.0f : rear_t);
        EXPECT_TRUE(repeat);
    }
}

// Flanged-extension diameter: partner of flange 17 ZOD(31) = 700 with a
// ring-type flange 31 and ZNO(31) = 1: 700 + 9 = 709; a front head of type
// 35 takes ZOD(19).
TEST_F(TubesheetChecks, OuterDiameterOfTheFlangedExtension) {
    ZMAT(17) = 1.0f;
    ZOD(31) = 700.0f;
    ZTYP(17) = 31.0f;
    ZNO(31) = 1.0f;
    gen::equipment_kind() = 1.0f;
    B_TS_OUTER_DIAM(11);
    EXPECT_EQ(A(18, 49), 709.0f);
    ZTYP(2) = 35.0f;
    ZOD(19) = 760.0f;
    B_TS_OUTER_DIAM(11);
    EXPECT_EQ(A(18, 49), 760.0f);
    ZOD(32) = 650.0f;
    B_TS_OUTER_DIAM(12);
    EXPECT_EQ(A(18, 50), 650.0f);
    A(18, 50) = 0.0f;
    gen::equipment_kind() = 2.0f;
    B_TS_OUTER_DIAM(12);
    EXPECT_EQ(A(18, 50), 0.0f);
}

// Re-check: ZTKS(11) = 20, recess r1 = 6, q1 = 5 + 6 = 11, no shell recess:
// left = 20 - 11 = 9, limit = min(0.75 x 20, 20 - 0.375) = 15 > 9: the
// diameter is recomputed and the pass repeats; unchanged thicknesses are
// not re-checked.
TEST_F(TubesheetChecks, ThinExtensionRechecksTheDiameter) {
    ZMAT(17) = 1.0f;
    ZOD(31) = 700.0f;
    ZTKS(11) = 20.0f;
    TubesheetSide front, rear;
    front.recess = 6.0f;
    front.depth = 11.0f;
    TubesheetCall call;
    bool repeat = false;
    tubesheet_final_checks(front, rear, call, repeat);
    EXPECT_EQ(A(18, 49), 700.0f);
    EXPECT_TRUE(repeat);
    repeat = false;
    A(18, 49) = 0.0f;
    tubesheet_final_checks(front, rear, call, repeat);
    EXPECT_EQ(A(18, 49), 0.0f);
    EXPECT_FALSE(repeat);
}

struct RingSeatRow {
    const char* what;
    float ring_code, ring_t, given_depth, item_1083;
    float ztks25, zdimb25, rim, recess, recess_diameter;
};

// Ring of a floating head (rear head 55, ring code 3) seated in the back of
// the floating tubesheet, SI (k = 9 mm): tubesheet 60 mm, groove ZDIMC(12) =
// 5, facing ZDIMB(18) = 3, cone length ZDIMC(25) = 20, ring bore 580; the
// head kept the shear thickness r = 25 (FLOAT_HEAD_DATA 20) and the rigidity
// thickness plus allowance f = 66 (word 84, slot 2).
//   x = 60 - 5 - 9 - 3 = 43 = y; recess ZDIMF(12) = 20, ZDIMH(12) = 580 - 3
//   ring 70: rim 70 - 43 = 27 > r: the ring stands, depth 43
//   ring 60: rim 17 <= 25: rim = r = 25; y = 43 < f = 66: ring 66, depth
//     66 - 25 = 41
//   given depth A17(25) = 45: y = max(45, 43) = 45; rim 70 - 45 = 25 <= r:
//     ring 66, depth stays the given 45
//   item 1083 = -1: no recess depth (ZDIMF(12) = 0)
//   ring code 2: no seat; ring, recess and rim are left alone
constexpr RingSeatRow kRingSeat[] = {
    {"ring carries the rim", 3, 70, 0, 0, 70, 43, 27, 20, 577},
    {"rim short: ring grows", 3, 60, 0, 0, 66, 41, 25, 20, 577},
    {"given depth", 3, 70, 45, 0, 66, 45, 25, 20, 577},
    {"no recess depth", 3, 70, 0, -1, 70, 43, 27, 0, 577},
    {"ring code 2", 2, 60, 0, 0, 60, 0, 0, 0, 0},
};

TEST_F(TubesheetChecks, FloatingHeadRingSeatInTheTubesheet) {
    for (const RingSeatRow& r : kRingSeat) {
        SCOPED_TRACE(r.what);
        SetUp();
        RC(11) = 2.0f;
        gen::equipment_kind() = 3.0f;
        ZTYP(3) = 55.0f;
        ZMAT(12) = 1.0f;
        ZTKS(12) = 60.0f;
        ZDIMC(12) = 5.0f;
        ZDIMB(18) = 3.0f;
        ZNO(25) = r.ring_code;
        ZDIMC(25) = 20.0f;
        ZDIMA(25) = 580.0f;
        ZTKS(25) = r.ring_t;
        A(17, 25) = r.given_depth;
        X(1083) = r.item_1083;
        engine().float_head.word(20) = 25.0f;
        engine().float_head.word(84) = 66.0f;
        TubesheetCall call;
        bool repeat = false;
        tubesheet_dimensions(call, repeat);
        EXPECT_FLOAT_EQ(ZDIMF(12), r.recess);
        EXPECT_FLOAT_EQ(ZDIMH(12), r.recess_diameter);
        EXPECT_FLOAT_EQ(ZTKS(25), r.ztks25);
        EXPECT_FLOAT_EQ(ZDIMB(25), r.zdimb25);
        EXPECT_FLOAT_EQ(A(21, 25), r.rim);
    }
}

}  // namespace
}  // namespace hx
