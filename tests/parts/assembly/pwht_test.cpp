// UCS-56 post-weld heat treatment decision and its marks.
#include "parts/assembly/pwht.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/run_control.h"
#include "material/material_fake.h"

namespace hx {
namespace {

struct PNumberCase {
    float coded;
    int64_t number;
    int64_t letter;
};

// Coded P-numbers: 100 a + c below 9999, 10000 a + 100 c from 9999 on.
TEST(PwhtPNumber, DecodesBothCodings) {
    const PNumberCase cases[] = {
        {100.0f, 1, 0},     // P-No. 1
        {101.0f, 1, 1},     // 1A
        {1002.0f, 10, 2},   // 10B
        {1006.0f, 10, 6},   // 10F
        {10002.0f, 1, 0},   // 10002: a = 1, c = int(2 / 100) = 0
        {50300.0f, 5, 3},   // 5C
        {100100.0f, 10, 1}  // 10A
    };
    for (const PNumberCase& c : cases) {
        const PNumber p = decode_p_number(c.coded);
        EXPECT_EQ(p.number, c.number) << c.coded;
        EXPECT_EQ(p.letter, c.letter) << c.coded;
    }
}

struct DecisionCase {
    PNumber p;
    int64_t group;
    int64_t material;
    float t_in;
    bool required;
};

// The UCS-56 thickness limits: P-No. 1 above 1-1/2 in, P-No. 3, 4, 9A/9B
// and 10A above 5/8 in; the "always" rows whatever the thickness.
TEST(PwhtDecision, FollowsUcs56Limits) {
    const DecisionCase cases[] = {
        {{1, 0}, 1, 1001, 1.5f, false},     // exactly 1.5 in: not above
        {{1, 0}, 1, 1001, 1.5001f, true},   // just above 1.5 in
        {{1, 0}, 4, 1001, 1.6f, true},      // group 4 taken
        {{1, 0}, 5, 1001, 3.0f, false},     // group 5 is not in the rule
        {{3, 0}, 3, 1301, 0.25f, true},     // group 3 always
        {{3, 0}, 1, 1301, 0.625f, false},   // exactly 5/8 in
        {{3, 0}, 2, 1301, 0.63f, true},     //
        {{4, 0}, 1, 1535, 0.5f, false},     // 1535 follows 5/8 in
        {{4, 0}, 1, 1536, 0.7f, true},      //
        {{4, 0}, 2, 1540, 0.1f, true},      // other P-No. 4: always
        {{5, 1}, 1, 1550, 0.1f, true},      // 5A group 1 always
        {{5, 1}, 2, 1550, 2.0f, false},     // 5A group 2 never
        {{5, 2}, 2, 1550, 0.1f, true},      // 5B group 2 always
        {{5, 4}, 1, 1550, 2.0f, false},     // letter D not taken
        {{9, 2}, 1, 1900, 0.7f, true},      // 9B above 5/8 in
        {{9, 3}, 1, 1900, 2.0f, false},     // 9C not taken
        {{10, 1}, 1, 2000, 0.625f, false},  // 10A at 5/8 in
        {{10, 2}, 1, 2000, 0.1f, true},     // 10B always
        {{10, 3}, 1, 2000, 1.6f, true},     // 10C above 1.5 in
        {{10, 6}, 1, 2000, 0.1f, true},     // 10F always
        {{8, 0}, 1, 1800, 5.0f, false},     // austenitic: never
    };
    for (const DecisionCase& c : cases)
        EXPECT_EQ(pwht_required(c.p, c.group, c.material, c.t_in), c.required)
            << "P-No. " << c.p.number << " letter " << c.p.letter << " group " << c.group << " t "
            << c.t_in;
}

class PwhtRun : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(rc::LENGTH_FACTOR) = 25.4f;
        test::set_material(1001, {{16, 100.0f}, {17, 1.0f}});  // P-No. 1 Gr. 1
        test::set_material(1002, {{16, 100.0f}, {17, 4.0f}});  // P-No. 1 Gr. 4
    }
};

// Shell of P-No. 1 Gr. 1 in millimetres: 40 mm / 25.4 = 1.575 in > 1.5 in
// needs treatment (shell side 2, suggestion 83, A21(41) = 1); a 38 mm
// channel (1.496 in) does not.
TEST_F(PwhtRun, MarksTheSideOfAThickPart) {
    ZMAT(1) = 1001;
    ZTKS(1) = 40.0f;
    ZMAT(2) = 1001;
    ZTKS(2) = 38.0f;
    B_PWHT();
    EXPECT_EQ(ZDIME(124), 2.0f);
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_EQ(A(21, 41), 1.0f);
    EXPECT_TRUE(test::emitted(1, 83));
    EXPECT_FALSE(test::emitted(2, 83));
}

// A tube-side part above the limit marks the tube side, unless item 18 is
// given; a thin P-No. 1 Gr. 4 part marks the shell side with 1 all the same.
TEST_F(PwhtRun, TubeSideAndGroupFour) {
    ZMAT(3) = 1001;
    ZTKS(3) = 50.0f;  // 1.969 in
    ZMAT(4) = 1002;
    ZTKS(4) = 10.0f;  // 0.394 in
    B_PWHT();
    EXPECT_EQ(ZDIME(125), 2.0f);
    EXPECT_EQ(ZDIME(124), 1.0f);
    EXPECT_TRUE(test::emitted(3, 83));
    EXPECT_FALSE(test::emitted(4, 83));

    reset_run_state(engine());
    RC(rc::LENGTH_FACTOR) = 25.4f;
    ZMAT(3) = 1001;
    ZTKS(3) = 50.0f;
    X(18) = 1;
    B_PWHT();
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_TRUE(test::emitted(3, 83));
}

// A head of type 1 and a material code outside 100..10000 are not examined.
TEST_F(PwhtRun, SkipsType1HeadsAndNonMaterials) {
    ZMAT(5) = 1001;
    ZTKS(5) = 50.0f;
    ZTYP(5) = 1;
    ZMAT(1) = 50;
    ZTKS(1) = 50.0f;
    B_PWHT();
    EXPECT_EQ(ZDIME(124), 0.0f);
    EXPECT_EQ(ZDIME(125), 0.0f);
    EXPECT_EQ(A(21, 41), 0.0f);
}

}  // namespace
}  // namespace hx
