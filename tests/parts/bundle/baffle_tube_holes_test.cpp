// Baffle tube holes and the TEMA maximum unsupported tube span
// (B_TUBE_HOLES, TEMA RCB-4.2 and RCB-4.52), the tubesheet tube holes
// (TEMA RCB-7.21) and the tie-rod holes.
#include "parts/bundle/baffle_tube_holes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/bundle/tube_calculations.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

// RCB-4.52 spans (inches) by tube OD, from the table and its end formula.
TEST(TemaMaxTubeSpan, TableAndFormula) {
    struct Case {
        float od;
        bool alloy;
        float span;
    };
    const Case cases[] = {
        {0.75f, false, 60},         // the BEM job's 3/4 in carbon-steel tubes
        {1.0f, true, 64},           // group 5 (column B)
        {0.745f, false, 60},        // within 0.01 in of 3/4 in
        {0.7f, false, 60},          // between 5/8 and 3/4: the larger
        {1.75f, true, 110},         // between 1 1/2 and 2
        {2.5f, false, 150},         // 125 - (2 - 2.5) 50
        {0.1875f, false, 34.375f},  // 125 - 1.8125 x 50
        {0.1875f, true, 26.625f},   // 110 - 1.8125 x 46
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(tema_max_tube_span(c.od, c.alloy), c.span) << c.od << " " << c.alloy;
}

// The carried table data/tema/tema_max_unsupported_tube_span.csv holds the
// same spans, in inches, for every tabulated OD up to 2 in.
TEST(TemaMaxTubeSpan, MatchesCarriedTable) {
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/tema/tema_max_unsupported_tube_span.csv");
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string od, mm_a, mm_b, in_a, in_b;
        std::getline(f, od, ',');
        std::getline(f, mm_a, ',');
        std::getline(f, mm_b, ',');
        std::getline(f, in_a, ',');
        std::getline(f, in_b, ',');
        const float d = std::stof(od);
        if (d > 2.0f) continue;
        EXPECT_FLOAT_EQ(tema_max_tube_span(d, false), std::stof(in_a)) << od;
        EXPECT_FLOAT_EQ(tema_max_tube_span(d, true), std::stof(in_b)) << od;
        ++rows;
    }
    EXPECT_EQ(rows, 10);
}

TEST(TemaMaxTubeSpan, GroupLimits) {
    EXPECT_EQ(tema_span_temperature_limit(1), 750.0f);
    EXPECT_EQ(tema_span_temperature_limit(0), 750.0f);  // group below 1 counts as 1
    EXPECT_EQ(tema_span_temperature_limit(7), 1000.0f);
    EXPECT_EQ(tema_span_temperature_limit(15), 9999.0f);
    EXPECT_TRUE(tema_span_alloy_column(5));
    EXPECT_FALSE(tema_span_alloy_column(9));
}

// 19 fins per inch on a 3/4 in x 0.065 in tube: h = 0.0625 in, root
// diameter d = 0.75 - 0.125 = 0.625 in, d1 = 0.75 - 1.33 x 0.0625 =
// 0.666875, d2 = 0.33 x 0.0625 + 0.065 = 0.0856250;
//   F = ((0.065 x 0.56) / ((0.666875 - 0.085625) x 0.085625))^(1/4)
//     = (0.0364 / 0.0497695)^(1/4) = 0.731371^(1/4) = 0.924772.
TEST(TemaMaxTubeSpan, FinnedTubeFactor) {
    float d = 0;
    EXPECT_NEAR(finned_tube_span_factor(0.75f, 0.065f, 19, d), 0.924772f, 2e-6);
    EXPECT_FLOAT_EQ(d, 0.625f);
}

// TEMA RCB-7.21 tubesheet holes: the next tabulated OD's clearance.
TEST(TubesheetHoleClearance, TemaTable) {
    EXPECT_FLOAT_EQ(0.625f + tubesheet_hole_clearance(0.625f, false, false), 0.635f);
    EXPECT_FLOAT_EQ(tubesheet_hole_clearance(0.7f, false, false), 0.010f);
    EXPECT_FLOAT_EQ(tubesheet_hole_clearance(3.5f, false, true), 0.027f);
    EXPECT_FLOAT_EQ(tubesheet_hole_clearance(19.05f, true, false), 0.20f);
    EXPECT_FLOAT_EQ(tubesheet_hole_clearance(25.4f, true, true), 0.25f);
}

// A stand-in material: group 1 (carbon steel), moduli 27.0 at 750 F and
// 25.5 at 800 F (millions of psi).
void steel_group1(int64_t kind, float, float& temperature, float, float) {
    auto& r = engine().material.result;
    for (int n = 1; n <= 30; ++n) r(n) = 0;
    if (kind == 1) r(5) = 1;
    if (kind == 8) r(1) = temperature > 760 ? 25.5f : 27.0f;
}

class BaffleTubeHoles : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        set_mat_prop_fetch(steel_group1);
        ZMAT(38) = 1109;
        ZOD(38) = 0.75f;
        ZTKS(38) = 0.065f;
        ZNO(125) = 700;
        ZOD(40) = 0.375f;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        ShellTest::TearDown();
    }
};

// 3/4 in steel tubes at 700 F, span 40 in: over 36 in with OD <= 1 1/4 in,
// so the baffle holes are 1/64 in over the OD (0.765625 in); Lmax = 60 in,
// no message. Tubesheet holes 0.760 in, tie-rod holes 0.375 + 1/16 in.
TEST_F(BaffleTubeHoles, SteelTubesWithinSpan) {
    A(31, 38) = 40;
    B_TUBE_HOLES();
    EXPECT_FLOAT_EQ(A(16, 39), 0.015625f);
    EXPECT_FLOAT_EQ(A(17, 39), 0.765625f);
    EXPECT_FLOAT_EQ(A(18, 39), 0.010f);
    EXPECT_FLOAT_EQ(A(19, 39), 0.76f);
    EXPECT_FLOAT_EQ(A(17, 40), 0.4375f);
    EXPECT_FLOAT_EQ(A(19, 40), 0.375f);
    EXPECT_FALSE(has_message(146));
    EXPECT_NE(contents().find("BafTubeHoleDiam,0.765625"), std::string::npos);
}

// A span of 61 in exceeds the 60 in limit: limit message 146 (61, 60).
TEST_F(BaffleTubeHoles, SpanOverLimit) {
    A(31, 38) = 61;
    B_TUBE_HOLES();
    const test::Message m = message(146);
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_FLOAT_EQ(m.value1, 61.0f);
    EXPECT_FLOAT_EQ(m.value2, 60.0f);
}

// Above the group's 750 F limit, at 800 F, the limit scales by
// (E_T / E_lim)^(1/4) = (25.5 / 27.0)^(1/4) = 0.985811: 59.1487 in, which a
// span of 59.5 in exceeds.
TEST_F(BaffleTubeHoles, SpanLimitAboveGroupTemperature) {
    ZNO(125) = 800;
    A(31, 38) = 59.5f;
    B_TUBE_HOLES();
    EXPECT_NEAR(message(146).value2, 59.1487f, 1e-3);
}

// A stand-in SI material: group 1, modulus 0.186 (millions of MPa) up to
// 400 C and 0.176 above.
void steel_group1_si(int64_t kind, float, float& temperature, float, float) {
    auto& r = engine().material.result;
    for (int n = 1; n <= 30; ++n) r(n) = 0;
    if (kind == 1) r(5) = 1;
    if (kind == 8) r(1) = temperature > 400 ? 0.176f : 0.186f;
}

// SI job, 19.05 mm (3/4 in) tubes at 425 C with the tube modulus typed as
// item 1494 = 176 (thousands of MPa, i.e. 176000 MPa = 0.176 millions).
// The group 1 limit 750 F = (750 - 32) / 1.8 = 398.89 C is below 425 C, so
// E_lim = 0.186 (at 398.89 C) and
//   M = (0.176 / 0.186)^(1/4) = 0.946237^(1/4) = 0.986279,
//   Lmax = 25.4 x 0.986279 x 60 in = 1503.09 mm.
// A span of 1510 mm exceeds it: message 146 (1510, 1503.09). (Read as
// 176 against 0.186 the factor would be 5.55 and Lmax 8452 mm.)
TEST_F(BaffleTubeHoles, TypedModulusInSiJob) {
    set_mat_prop_fetch(steel_group1_si);
    ZTKS(124) = 2;
    RC(rc::UNIT_SYSTEM) = 2;
    RC(rc::LENGTH_FACTOR) = 25.4f;
    ZOD(38) = 19.05f;
    ZTKS(38) = 1.65f;
    ZOD(40) = 9.5f;
    ZNO(125) = 425;
    X(1494) = 176;
    A(31, 38) = 1510;
    B_TUBE_HOLES();
    const test::Message m = message(146);
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_FLOAT_EQ(m.value1, 1510.0f);
    EXPECT_NEAR(m.value2, 1503.09f, 0.05f);
}

// U-tube bundle whose U-bend span exceeds Lmax: message 760 only.
TEST_F(BaffleTubeHoles, UBendSpanReportedOnce) {
    X(202) = 7;
    A(31, 38) = 70;
    A(31, 39) = 80;
    B_TUBE_HOLES();
    EXPECT_TRUE(has_message(760));
    EXPECT_FALSE(has_message(146));
}

}  // namespace
}  // namespace hx
