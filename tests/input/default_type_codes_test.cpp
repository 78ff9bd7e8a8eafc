// The first stage of B_PLSET: type codes, length factor, tube surface and the
// default tube pitch.
#include "input/default_type_codes.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "input/assign_fixture.h"

namespace hx {
namespace {

using TypeCodes = test::FamilyAssignTest;

TEST_F(TypeCodes, LengthFactorSelectorAndShellPasses) {
    ZTKS(124) = 2;
    ZDIMG(123) = 0;
    ZTYP(1) = 20;
    set_default_type_codes();
    EXPECT_EQ(ZTKS(123), 25.4f);
    EXPECT_EQ(ZDIMG(123), 1.0f);
    EXPECT_EQ(ZDIMC(124), 2.0f);  // shell types 20 to 49: two shell passes

    ZTKS(124) = 1;
    ZTYP(1) = 11;
    set_default_type_codes();
    EXPECT_EQ(ZTKS(123), 1.0f);
    EXPECT_EQ(ZDIMC(124), 1.0f);
}

// Outside surface of 192 tubes of 3/4 in by 192 in: 192 pi 0.75 192 / 144
// = 603.2 ft2 (examples/README.md: about 603 ft2).
TEST_F(TypeCodes, TubeSurface) {
    ZDIMB(38) = 192;
    ZOD(38) = 0.75f;
    ZNO(38) = 192;
    ZTYP(38) = 1;
    set_default_type_codes();
    EXPECT_NEAR(ZTYP(123), 603.19f, 0.01f);
    ZTYP(38) = 2;  // finned tubes: no plain surface
    set_default_type_codes();
    EXPECT_EQ(ZTYP(123), 0.0f);
}

TEST_F(TypeCodes, FrontCoverFromTheFrontHead) {
    const struct {
        float head, head_after, cover;
    } cases[] = {{34, 34, 4}, {33, 33, 7}, {31, 31, 1}, {30, 31, 1}, {10, 11, 1},
                 {26, 26, 8}, {20, 21, 2}, {24, 24, 3}, {28, 28, 4}, {29, 29, 7}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        ZTKS(124) = 1;
        ZTYP(2) = c.head;
        ZTYP(5) = 99;
        set_default_type_codes();
        EXPECT_EQ(ZTYP(2), c.head_after) << c.head;
        EXPECT_EQ(ZTYP(5), c.cover) << c.head;
    }
    // A front head of kind 4 leaves the cover's type.
    reset_run_state(engine());
    ZTYP(2) = 41;
    ZTYP(5) = 5;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(5), 5.0f);
}

// Rear head 25: rear cover 6 on a fixed-tubesheet unit (when the cover has a
// material and no type), shell cover 6 on a U-tube unit.
TEST_F(TypeCodes, RearOrShellCoverFromTheRearHead) {
    ZTKS(125) = 1;
    ZTYP(3) = 25;
    ZMAT(6) = 1;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(6), 6.0f);

    reset_run_state(engine());
    ZTKS(125) = 1;
    ZTYP(3) = 25;
    ZMAT(6) = 1;
    ZTYP(6) = 2;  // a given cover type stays
    set_default_type_codes();
    EXPECT_EQ(ZTYP(6), 2.0f);

    reset_run_state(engine());
    ZTKS(125) = 2;
    ZTYP(3) = 25;
    ZMAT(7) = 1;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(7), 6.0f);
    EXPECT_EQ(ZTYP(6), 0.0f);
}

TEST_F(TypeCodes, RearCoverTable) {
    EXPECT_EQ(rear_cover_type(11), 1);
    EXPECT_EQ(rear_cover_type(28), 4);
    EXPECT_EQ(rear_cover_type(30), 7);
    EXPECT_EQ(rear_cover_type(78), 4);
    EXPECT_EQ(rear_cover_type(81), 1);
    EXPECT_EQ(rear_cover_type(88), 0);
    // Codes outside the table's rows and columns give no cover type.
    EXPECT_EQ(rear_cover_type(5), -1);
    EXPECT_EQ(rear_cover_type(29), -1);
    EXPECT_EQ(rear_cover_type(95), -1);
    EXPECT_EQ(rear_cover_type(1e30f), -1);
}

TEST_F(TypeCodes, RearHeadCodeOutsideTheTableLeavesTheCovers) {
    ZTKS(125) = 1;
    ZTYP(3) = 95;
    ZMAT(6) = 1;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(6), 0.0f);
    EXPECT_EQ(ZTYP(3), 95.0f);
}

// Rear head 60 becomes 61, the rear tubesheet's type 1, and component 25 is
// cleared; 55 gives the rear tubesheet type 2.
TEST_F(TypeCodes, RearHeadsOfKindsFiveAndSix) {
    ZTYP(3) = 60;
    ZMAT(25) = 1;
    ZTYP(25) = 3;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(3), 61.0f);
    EXPECT_EQ(ZTYP(12), 1.0f);
    EXPECT_EQ(ZMAT(25), 0.0f);
    EXPECT_EQ(ZTYP(25), 0.0f);

    reset_run_state(engine());
    ZTYP(3) = 55;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(12), 2.0f);
}

TEST_F(TypeCodes, NozzleFlangeTypes) {
    ZTYP(68) = 8;    // nozzle 8: standard type 8
    ZOD(62) = 4.5f;  // a nozzle without a type
    set_default_type_codes();
    EXPECT_EQ(ZTYP(68), 48.0f);
    EXPECT_EQ(ZTYP(88), 48.0f);
    EXPECT_EQ(ZTYP(62), 51.0f);
    EXPECT_EQ(ZTYP(82), 51.0f);
    EXPECT_EQ(ZTYP(63), 0.0f);  // no nozzle

    // Standard flange kind (item 2360 + i = 2): type item + 50, 8 and 9
    // giving 48 and 49.
    const struct { float item, type; } standard[] = {{9, 49}, {8, 48}, {3, 53}, {0, 50}};
    for (const auto& c : standard) {
        reset_run_state(engine());
        X(2361) = 2;
        X(2406) = c.item;
        set_default_type_codes();
        EXPECT_EQ(ZTYP(61), c.type) << c.item;
        EXPECT_EQ(ZTYP(81), c.type) << c.item;
    }

    // Designed flange kind (1): by sketch; sketch 0 takes the flange's own
    // type, else 11.
    const struct {
        float sketch, option, flange, type;
    } designed[] = {{1, 1, 0, 32},  {5, 1, 0, 42}, {7, 1, 0, 15},  {8, 1, 0, 11},
                    {10, 1, 0, 13}, {9, 2, 0, 16}, {11, 1, 0, 14}, {11, 2, 0, 15},
                    {0, 1, 12, 12}, {0, 1, 0, 11}, {20, 1, 0, 51}};
    for (const auto& c : designed) {
        reset_run_state(engine());
        RC(rc::CODE_OPTION) = c.option;
        X(2361) = 1;
        X(2376) = c.sketch;
        ZTYP(81) = c.flange;
        ZTYP(61) = 1;
        set_default_type_codes();
        EXPECT_EQ(ZTYP(61), c.type) << c.sketch << " option " << c.option;
        EXPECT_EQ(ZTYP(81), c.type) << c.sketch;
    }

    reset_run_state(engine());
    ZMAT(64) = 1123;
    ZDIME(64) = 176;
    ZTYP(64) = 2;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(64), 53.0f);
}

TEST_F(TypeCodes, FittingsSupportsAndJoints) {
    ZTYP(51) = 70;
    ZTYP(52) = 71;
    ZTYP(47) = 80;
    ZTYP(48) = 83;
    ZTYP(116) = 90;
    set_default_type_codes();
    EXPECT_EQ(ZTYP(51), 71.0f);
    EXPECT_EQ(ZTYP(52), 71.0f);
    EXPECT_EQ(ZTYP(47), 81.0f);
    EXPECT_EQ(ZTYP(48), 83.0f);
    EXPECT_EQ(ZTYP(116), 91.0f);

    reset_run_state(engine());
    ZMAT(123) = 3;
    ZTYP(51) = 70;
    ZDIMC(123) = 2;  // vertical vessel
    set_default_type_codes();
    EXPECT_EQ(ZTYP(51), 72.0f);
    for (int k = 47; k <= 50; ++k) EXPECT_EQ(ZTYP(k), 82.0f) << k;
}

// The default pitch: 13/16 in for 5/8 in tubes of class R in a square layout
// of a shell up to 12 in (20.6375 mm in SI units), 1.25 d otherwise; class C
// 1.2 d below 0.63 in; square layouts keep a 1/4 in lane.
TEST_F(TypeCodes, DefaultTubePitch) {
    const struct {
        float od, length, shell, layout, tema_class, pitch;
    } cases[] = {
        {0.625f, 1, 10, 3, 1, 0.8125f},         //
        {15.875f, 25.4f, 254, 3, 1, 20.6375f},  //
        {0.625f, 1, 10, 1, 1, 0.78125f},        // triangular: 1.25 d
        {0.625f, 1, 13, 3, 1, 0.875f},          // shell above 12 in: the lane, 0.25 + 0.625
        {0.75f, 1, 30, 1, 2, 0.9375f},          // r = 0.75 is not below 0.63
        {0.5f, 1, 30, 1, 2, 0.6f},              //
        {0.75f, 1, 30, 3, 3, 1.0f},             // ligament 0.1875 < 0.25: 0.25 + 0.75
        {1.5f, 1, 30, 3, 3, 1.875f},            // ligament 0.375: 1.25 d
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(default_tube_pitch(c.od, c.length, c.shell, c.layout, c.tema_class),
                        c.pitch)
            << c.od << " " << c.shell << " " << c.layout << " " << c.tema_class;
}

TEST_F(TypeCodes, PitchOnlyWhenNotGiven) {
    ZOD(38) = 0.75f;
    ZMAT(123) = 2;
    set_default_type_codes();
    EXPECT_EQ(ZDIMC(38), 1.0f);  // layout 0 becomes 1
    EXPECT_EQ(ZDIMA(38), 0.9375f);

    reset_run_state(engine());
    ZOD(38) = 0.75f;
    ZDIMA(38) = 1.0f;
    set_default_type_codes();
    EXPECT_EQ(ZDIMA(38), 1.0f);
}

}  // namespace
}  // namespace hx
