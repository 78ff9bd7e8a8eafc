// The input warnings (B_WARN): each check on a model that is sound apart
// from the one value the case changes.
#include "input/input_warnings.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/access.h"
#include "input/assign_fixture.h"
#include "input/message_lines.h"

namespace hx {
namespace {

using test::Message;
using test::numbers_of;

// A fixed-tubesheet exchanger in US units that gives no warning: a 24 in
// shell at 150 psi, TEMA class R, 3/4 in tubes of 0.065 in wall on a
// 0.9375 in pitch, bonnets at both ends.
void sound_model() {
    ZTKS(124) = 1;
    ZTKS(125) = 1;
    RC(rc::UNIT_SYSTEM) = 1;
    RC(rc::LENGTH_FACTOR) = 1;
    RC(98) = 1;
    ZDIMG(123) = 1;
    ZDIMC(123) = 1;  // horizontal, on saddles
    ZMAT(123) = 3;
    ZDIMD(123) = 24.5f;
    ZDIME(123) = 24;
    RC(70) = RC(71) = 150;
    ZTYP(124) = ZTYP(125) = 150;
    ZNO(124) = 300;
    ZNO(125) = 250;
    ZTYP(129) = 300;
    ZTYP(2) = 21;
    ZTYP(3) = 21;
    ZTYP(44) = 3;
    ZDIMC(125) = 2;
    ZOD(38) = 0.75f;
    ZTKS(38) = 0.065f;
    ZDIMA(38) = 0.9375f;
    ZOD(1) = 24.5f;
}

class Warnings : public test::AssignTest {
  protected:
    // The messages of B_WARN on the sound model changed by `change`.
    std::vector<Message> warn(const std::function<void()>& change) {
        ResultsFileTest::TearDown();
        AssignTest::SetUp();
        sound_model();
        change();
        B_WARN();
        return messages();
    }
    std::vector<int> numbers(const std::function<void()>& change) {
        return numbers_of(warn(change));
    }
};

using V = std::vector<int>;

TEST_F(Warnings, TheSoundModelGivesNone) {
    EXPECT_EQ(numbers([] {}), V{});
    // The current component is the last that a check set: the rear head.
    EXPECT_EQ(RC(rc::ICOMP), 3.0f);
}

// Pressure and size beyond the rules: P x D above 100000 (D in inches, P in
// psi) is note 508 under ASME; 96 in at 1100 psi gives 105600, at 1000 psi
// 96000.
TEST_F(Warnings, SizeAndPressure) {
    const auto big = [](float p) {
        return [p] {
            ZDIMD(123) = 96;
            ZDIME(123) = 95;
            RC(70) = p;
        };
    };
    const std::vector<Message> m = warn(big(1100));
    ASSERT_EQ(numbers_of(m), V{508});
    EXPECT_EQ(m[0].kind, "Note");
    EXPECT_EQ(m[0].component, 0);
    EXPECT_EQ(numbers(big(1000)), V{});
    EXPECT_EQ(numbers([] { ZDIMD(123) = 101; }), V{508});  // above 100 in
    EXPECT_EQ(numbers([] {
                  ZMAT(123) = 4;
                  RC(71) = 3100;
              }),
              V{510});  // above 3000 psi with TEMA class 4
    EXPECT_EQ(numbers([] { RC(71) = 3100; }), V{508});
    EXPECT_EQ(numbers([] {
                  ZDIMG(123) = 2;
                  ZDIMD(123) = 101;
              }),
              V{673});
    // SI: 2540 mm and 10.3 MPa (about 1494 psi): 100 x 1494 > 100000.
    EXPECT_EQ(numbers([] {
                  RC(rc::LENGTH_FACTOR) = 25.4f;
                  RC(98) = 0.006894757f;
                  ZDIMD(123) = 2540;
                  RC(70) = 10.3f;
              }),
              V{508});
}

TEST_F(Warnings, GeneralData) {
    EXPECT_EQ(numbers([] { ZMAT(123) = 0; }), V{131});
    EXPECT_EQ(numbers([] { ZMAT(123) = 5; }), V{131});
    EXPECT_EQ(numbers([] {
                  ZTYP(44) = 0;
                  ZDIMC(125) = 4;
              }),
              V{157});
    EXPECT_EQ(numbers([] { ZDIMH(123) = 3; }), V{122});
    EXPECT_EQ(numbers([] { ZTYP(129) = 0; }), V{325});
    EXPECT_EQ(numbers([] {
                  ZTYP(129) = 0;
                  ZTKS(125) = 5;  // no tube side: no tubesheet
                  ZOD(38) = 0;
              }),
              V{});
}

// Flanges of one joint: one from a flange standard (type 50 and up) and one
// designed is error 163 for the designed one.
TEST_F(Warnings, FlangePairs) {
    EXPECT_EQ(numbers([] { ZTYP(17) = ZTYP(21) = 55; }), V{});
    const std::vector<Message> m = warn([] {
        ZTYP(17) = 55;
        ZTYP(21) = 12;
    });
    ASSERT_EQ(numbers_of(m), V{163});
    EXPECT_EQ(m[0].component, 21);
    EXPECT_EQ(m[0].kind, "Error");
    const std::vector<Message> r = warn([] {
        ZTYP(19) = 12;
        ZTYP(20) = 55;
    });
    ASSERT_EQ(numbers_of(r), V{163});
    EXPECT_EQ(r[0].component, 19);
}

TEST_F(Warnings, Tubes) {
    const std::vector<Message> m = warn([] { ZTKS(38) = 0.4f; });  // 0.75 in, wall 0.4 in
    ASSERT_EQ(numbers_of(m), V{141});
    EXPECT_EQ(m[0].component, 38);
    EXPECT_EQ(numbers([] { ZDIMA(38) = 0.75f; }), V{155});  // pitch not above the diameter
}

// A wall value of 380 or more would index the gauge table far beyond its
// six gauges: the wall is left as it is (and is then far too thick).
TEST_F(Warnings, GaugeIndexOutsideTheTableLeavesTheWall) {
    EXPECT_EQ(numbers([] { ZTKS(38) = 400; }), V{141});
    EXPECT_EQ(ZTKS(38), 400.0f);
    EXPECT_EQ(numbers([] { ZTKS(38) = 1e30f; }), V{141});
    EXPECT_EQ(ZTKS(38), 1e30f);
}

TEST_F(Warnings, HeadCylinderTypes) {
    const std::vector<Message> m = warn([] {
        ZTYP(2) = 40;  // a rear-only type at the front
        ZTYP(3) = 45;
    });
    ASSERT_EQ(numbers_of(m), (V{138, 138}));
    EXPECT_EQ(m[0].component, 2);
    EXPECT_EQ(m[1].component, 3);
    EXPECT_EQ(numbers([] {
                  ZTYP(2) = 35;
                  ZTYP(3) = 85;
              }),
              V{});
    // A rear head of kind 4 above 600 psi.
    EXPECT_EQ(numbers([] {
                  ZTYP(3) = 42;
                  ZTYP(124) = 700;
              }),
              V{320});
}

// Floating rear heads, TEMA class R: 30 in at 200 psi (up to 375 F) gives
// 314; at 50 psi nothing; large heads above 60 in from 50 psi on, with 315
// above 375 F.
TEST_F(Warnings, FloatingRearHead) {
    const auto floating = [](float psi, float od, float temperature, float tema_class) {
        return [=] {
            ZTYP(3) = 81;
            ZTKS(125) = 3;
            ZMAT(123) = tema_class;
            ZTYP(124) = psi;
            ZTYP(125) = psi;
            ZNO(124) = ZNO(125) = temperature;
            ZOD(1) = od;
        };
    };
    EXPECT_EQ(numbers(floating(200, 30, 375, 1)), V{314});
    EXPECT_EQ(numbers(floating(50, 30, 375, 1)), V{});
    EXPECT_EQ(numbers(floating(60, 66, 375, 3)), V{314});
    EXPECT_EQ(numbers(floating(60, 66, 400, 3)), (V{314, 315}));
    EXPECT_EQ(numbers(floating(80, 48, 400, 1)), (V{314, 315}));
    EXPECT_EQ(numbers(floating(700, 30, 300, 2)), V{314});  // class 2 above 600 psi
    EXPECT_EQ(numbers(floating(500, 30, 300, 2)), V{});
    // SI: 13.79 bar (200 psi), 762 mm (30 in), 190 C (374 F).
    EXPECT_EQ(numbers([&floating] {
                  floating(0, 0, 0, 1)();
                  ZTKS(124) = 2;
                  RC(rc::LENGTH_FACTOR) = 25.4f;
                  ZTYP(124) = ZTYP(125) = 13.79f;  // bar: 200 psi
                  ZNO(124) = ZNO(125) = 190;
                  ZOD(1) = 762;
              }),
              V{314});
}

TEST_F(Warnings, NozzlesOfTheBundleZoneAndAtSupports) {
    const std::vector<Message> m = warn([] {
        RC(175) = 1;
        ZNO(61) = 3;       // on the shell in the bundle zone
        ZDIMD(91) = 0.5f;  // with a reinforcing pad
        ZNO(62) = 1;
        ZDIMB(62) = 180;  // at the bottom of a horizontal vessel
    });
    ASSERT_EQ(numbers_of(m), (V{200, 199}));
    EXPECT_EQ(m[0].component, 61);
    EXPECT_EQ(m[1].component, 62);
    // Without cell 175 only nozzles with a pad are looked at.
    EXPECT_EQ(numbers([] {
                  ZNO(62) = 1;
                  ZDIMB(62) = 180;
              }),
              V{});
    EXPECT_EQ(numbers([] {
                  RC(175) = 1;
                  ZDIMC(123) = 2;
                  ZNO(63) = 9;
              }),
              V{199});
}

TEST_F(Warnings, TubesheetsAndDoubleTubesheets) {
    const std::vector<Message> m = warn([] {
        ZMAT(12) = 1176;
        ZDIMI(126) = 2;
        X(1003) = 3;
        X(1014) = 1;
    });
    ASSERT_EQ(numbers_of(m), (V{60, 100, 888}));
    EXPECT_EQ(m[0].component, 212);
    EXPECT_EQ(m[1].component, 12);
    EXPECT_EQ(m[2].component, 11);
    EXPECT_EQ(numbers([] {
                  ZTKS(125) = 4;
                  ZTYP(3) = 71;
                  ZTYP(44) = 3;
                  ZDIMC(125) = 4;
              }),
              V{216});
}

TEST_F(Warnings, ComponentLeftForTheBaffles) {
    numbers([] {
        X(203) = 3;
        ZDIMA(39) = 1;
    });
    EXPECT_EQ(RC(rc::ICOMP), 39.0f);
}

}  // namespace
}  // namespace hx
