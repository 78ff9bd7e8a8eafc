// Nozzles in flat channel covers, the baffle diameter (TEMA RCB-4.3) and the
// flat-cover weld. Expected numbers are hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/baffle_diameter.h"
#include "parts/shells/channel_nozzles.h"
#include "parts/shells/cover_weld.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using ChannelEnds = test::ShellTest;

// Nozzle i on cover `host` (5 front, location 1; 6 rear, location 9).
void nozzle(int i, float host, float od, float offset) {
    ZDIMF(i) = host;
    ZNO(i) = host == 5 ? 1.0f : 9.0f;
    ZOD(i) = od;
    ZDIMH(i - 10) = offset;
}

TEST_F(ChannelEnds, NoNozzlesOnEitherCover) {
    A(20, 8) = 7;
    float result = -1;
    B_CHANNEL_NOZZLES(result, 5);
    EXPECT_EQ(result, 0.0f);
    EXPECT_EQ(A(20, 8), 0.0f);
    EXPECT_EQ(A(22, 5), 0.0f);
    for (int row = 51; row <= 60; ++row) EXPECT_EQ(A(19, row), 0.0f) << row;
}

// One nozzle of 4 in at offset 10: e = (10 - 4) / 10 = 0.6,
// f = max(1, sqrt(0.5 / 0.6)) = 1, no cover flag.
TEST_F(ChannelEnds, OneNozzleFarFromTheCentre) {
    nozzle(61, 5, 4, 10);
    float result = 0;
    B_CHANNEL_NOZZLES(result, 5);
    EXPECT_EQ(result, 1.0f);
    EXPECT_FLOAT_EQ(A(16, 51), 4.0f);
    EXPECT_FLOAT_EQ(A(17, 51), 10.0f);
    EXPECT_FLOAT_EQ(A(18, 51), 0.6f);
    EXPECT_FLOAT_EQ(A(19, 51), 1.0f);
    EXPECT_FLOAT_EQ(A(20, 8), 1.0f);
    EXPECT_EQ(A(22, 5), 0.0f);
}

// Two nozzles of 4 in: offsets 5 and 5 -> e = 0.6, f = 1; 2 and 2 -> e = 0,
// f = 1; 3 and 3 -> e = 1/3, f = sqrt(1.5) = 1.2247 and the cover flag 2.
TEST_F(ChannelEnds, TwoNozzlesLigamentEfficiency) {
    const struct {
        float offset, e, f;
    } cases[] = {{5, 0.6f, 1}, {2, 0, 1}, {3, 1.0f / 3, std::sqrt(1.5f)}};
    for (const auto& c : cases) {
        nozzle(61, 5, 4, c.offset);
        nozzle(62, 5, 4, c.offset);
        A(22, 5) = 0;
        float result = 0;
        B_CHANNEL_NOZZLES(result, 5);
        EXPECT_NEAR(A(18, 52), c.e, 1e-6) << c.offset;
        EXPECT_NEAR(A(19, 51), c.f, 1e-6) << c.offset;
        EXPECT_NEAR(A(20, 8), c.f, 1e-6) << c.offset;
        EXPECT_EQ(A(22, 5), c.f > 1 ? 2.0f : 0.0f) << c.offset;
    }
}

// A call for the rear end evaluates the front nozzles too but returns and
// writes only the rear result.
TEST_F(ChannelEnds, RearCallWritesTheFrontNozzleCellsButOnlyTheRearFactor) {
    nozzle(61, 5, 4, 3);
    nozzle(62, 5, 4, 3);
    float result = -1;
    B_CHANNEL_NOZZLES(result, 6);
    EXPECT_EQ(result, 0.0f);
    EXPECT_NEAR(A(19, 51), std::sqrt(1.5f), 1e-6);
    EXPECT_EQ(A(22, 5), 2.0f);
    EXPECT_EQ(A(20, 8), 0.0f);
    EXPECT_EQ(A(20, 9), 0.0f);
}

// A nozzle on cover 5 whose location is not 1 is not counted; the offsets
// summing to 0 keep the end's last efficiency.
TEST_F(ChannelEnds, NozzlesNotOnTheCoverAndTheKeptEfficiency) {
    nozzle(61, 5, 4, 10);
    ZNO(61) = 2.5f;
    float result = 0;
    B_CHANNEL_NOZZLES(result, 5);
    EXPECT_EQ(result, 0.0f);
    nozzle(61, 6, 4, 10);
    B_CHANNEL_NOZZLES(result, 6);
    EXPECT_FLOAT_EQ(A(18, 51), 0.6f);
    ZDIMH(51) = 0;  // no offset: the last efficiency of the rear end
    B_CHANNEL_NOZZLES(result, 6);
    EXPECT_FLOAT_EQ(A(18, 51), 0.6f);
    EXPECT_EQ(result, 1.0f);
}

// TEMA clearance: a 24.5 in shell of 1/4 in has D = 24 in, clearance
// 3/16 in, baffle 23.8125 in; the rear cylinder 1/16 in less.
TEST_F(ChannelEnds, BaffleDiameterUsUnits) {
    ZOD(1) = 24.5f;
    ZTKS(1) = 0.25f;
    B_BAFFLE_OD();
    EXPECT_FLOAT_EQ(ZOD(3), 23.8125f - 0.0625f);
    X(505) = 20;
    ZTKS(3) = 0.5f;
    B_BAFFLE_OD();
    EXPECT_FLOAT_EQ(ZOD(3), 21.0f);  // item 505 + 2 ZTKS(3)
    X(504) = 22;
    B_BAFFLE_OD();
    EXPECT_FLOAT_EQ(ZOD(3), 22.0f);  // item 504 wins
}

// SI: 609.6 mm inside lies in the 17.5 to 39.5 in band: clearance 4.7625 mm,
// B = 604.8375 mm rounded up to 605 mm; the rear cylinder 2 mm less.
TEST_F(ChannelEnds, BaffleDiameterSi) {
    RC(rc::UNIT_SYSTEM) = 2;
    RC(rc::LENGTH_FACTOR) = 25.4f;
    RC(1) = 1;
    ZOD(1) = 609.6f + 2 * 8;
    ZTKS(1) = 8;
    B_BAFFLE_OD();
    EXPECT_FLOAT_EQ(ZOD(3), 603.0f);
}

TEST_F(ChannelEnds, BaffleClearanceBands) {
    const struct {
        float d, clearance;
    } cases[] = {{17, 0.125f},  {17.6f, 0.1875f}, {40, 0.25f},
                 {55, 0.3125f}, {70, 0.375f},     {85, 0.4375f}};
    for (const auto& c : cases) {
        ZOD(1) = c.d;
        ZTKS(1) = 0;
        B_BAFFLE_OD();
        EXPECT_FLOAT_EQ(ZOD(3), c.d - c.clearance - 0.0625f) << c.d;
    }
}

// Sketch 3 (the default): r = e - c = 0.5 - 0.125 rounded to 3/8 in, larger
// than the caller's 1/4 in; 2 e - c = 0.875.
TEST_F(ChannelEnds, CoverWeldSizeFromTheCylinder) {
    float w = 0.25f, two_e_c = 0, c = 0.125f, zero = 9;
    B_COVER_WELD(5, w, 0.5f, two_e_c, c, zero);
    EXPECT_FLOAT_EQ(w, 0.375f);
    EXPECT_FLOAT_EQ(two_e_c, 0.875f);
    EXPECT_FLOAT_EQ(c, 0.125f);
    EXPECT_EQ(zero, 0.0f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(5, 1), 0.375f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(5, 2), 0.875f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(5, 3), 0.125f);
}

// Sketches 1, 5 and 8 have no second dimension: c := 0 in the caller and
// the entry, 2 e - c = 2 e.
TEST_F(ChannelEnds, CoverWeldSketchWithoutSecondDimension) {
    for (float sketch : {1.0f, 5.0f, 8.0f}) {
        X(1112) = sketch;
        float w = 0, two_e_c = 0, c = 0.125f, zero = 0;
        B_COVER_WELD(7, w, 0.25f, two_e_c, c, zero);
        EXPECT_EQ(c, 0.0f) << sketch;
        EXPECT_FLOAT_EQ(two_e_c, 0.5f) << sketch;
        EXPECT_EQ(engine().cover_weld.at(7, 3), 0.0f) << sketch;
        EXPECT_FLOAT_EQ(w, 0.25f) << sketch;
    }
}

// A caller size of 0 and a thin cylinder: the default weld of 3/16 in.
TEST_F(ChannelEnds, CoverWeldDefaultSize) {
    float w = 0, two_e_c = 0, c = 0.125f, zero = 0;
    B_COVER_WELD(6, w, 0.25f, two_e_c, c, zero);
    EXPECT_FLOAT_EQ(w, 0.1875f);
}

// A specified cylinder thickness less its allowance replaces the current one.
TEST_F(ChannelEnds, CoverWeldFromTheSpecifiedThickness) {
    A(19, 2) = 0.75f;
    A(17, 2) = 0.125f;
    float w = 0, two_e_c = 0, c = 0, zero = 0;
    X(1110) = 1;
    B_COVER_WELD(5, w, 0.25f, two_e_c, c, zero);
    EXPECT_FLOAT_EQ(two_e_c, 1.25f);
    EXPECT_FLOAT_EQ(w, 0.625f);
}

}  // namespace
}  // namespace hx
