#include "parts/shells/construction_flag.h"

#include "data/access.h"
#include "material/material_fake.h"

namespace hx {
namespace {

using test::emitted;
using test::set_material;

class ConstructionFlag : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        set_material(1403, {{4, 1}, {5, 1}});    // pipe
        set_material(1109, {{4, 51}, {5, 1}});   // plate
        set_material(1500, {{4, 101}, {5, 1}});  // nozzle-neck pipe
        ZDIMG(123) = 1;
        RC(rc::ICOMP) = 1;
    }
    float flag(int64_t k) {
        float f = -1;
        B_MATCLASS_CHECK(k, f);
        return f;
    }
};

TEST_F(ConstructionFlag, AnySelectorAboveOneAnswersZero) {
    ZTKS(125) = 1;
    ZMAT(1) = 1403;
    ASSERT_EQ(flag(1), 1.0f);
    for (float selector : {2.0f, 3.0f, 4.0f}) {
        ZDIMG(123) = selector;
        RC(92) = 5;
        EXPECT_EQ(flag(1), 0.0f);
        EXPECT_EQ(RC(92), 0.0f);
    }
}

TEST_F(ConstructionFlag, PartsThatAreNeverJoinedDirectly) {
    for (int64_t k : {4, 115, 116, 117, 126, 127, 151, 160}) EXPECT_EQ(flag(k), 0.0f) << k;
    EXPECT_EQ(flag(0), 0.0f);
    EXPECT_EQ(flag(250), 0.0f);
}

// A cover welded straight to its body flange: formed, no head cylinder, a
// flange of a type other than 41, 42 and 54.
TEST_F(ConstructionFlag, CoverOnItsFlange) {
    ZTYP(5) = 2;
    ZMAT(17) = 1109;
    ZTYP(17) = 11;
    EXPECT_EQ(flag(5), 1.0f);
    ZTYP(17) = 41;
    EXPECT_EQ(flag(5), 0.0f);
    ZTYP(17) = 11;
    ZMAT(2) = 1109;  // with a head cylinder between
    EXPECT_EQ(flag(5), 0.0f);
    ZMAT(2) = 0;
    ZTYP(5) = 4;  // a flat cover
    EXPECT_EQ(flag(5), 0.0f);
    ZTYP(7) = 3;  // cover 7 goes with flange 23
    ZMAT(23) = 1109;
    EXPECT_EQ(flag(7), 1.0f);
}

TEST_F(ConstructionFlag, FixedTubesheetShell) {
    ZTKS(125) = 1;
    ZMAT(1) = 1403;
    EXPECT_EQ(flag(1), 1.0f);
    EXPECT_EQ(RC(92), 1.0f);
    ZTYP(116) = 50;  // an expansion-joint cylinder
    EXPECT_EQ(flag(1), 0.0f);
    EXPECT_EQ(RC(92), 0.0f);
    ZTYP(116) = 0;
    RC(118) = 3;
    EXPECT_EQ(flag(1), 0.0f);
    RC(118) = 0;
    EXPECT_FALSE(emitted(1, 66));
    ZDIMI(1) = 1;  // marked as not joined directly
    EXPECT_EQ(flag(1), 0.0f);
    EXPECT_TRUE(emitted(1, 66));
}

TEST_F(ConstructionFlag, RemovableBundleShell) {
    ZTKS(125) = 2;
    ZMAT(1) = 1403;
    EXPECT_EQ(flag(1), 0.0f);  // no rear shell flange and no flat cover
    ZTYP(7) = 4;
    EXPECT_EQ(flag(1), 1.0f);
    ZDIMI(1) = -1;  // neither 0 nor above: the flag of the cover rule stays
    EXPECT_EQ(flag(1), 1.0f);
    ZDIMI(1) = 0;
    ZMAT(21) = 1109;
    ZTYP(21) = 54;
    EXPECT_EQ(flag(1), 0.0f);
    ZMAT(1) = 1109;  // a plate shell (class 51)
    ZTYP(21) = 11;
    EXPECT_EQ(flag(1), 0.0f);
}

TEST_F(ConstructionFlag, HeadCylinders) {
    ZMAT(2) = 1403;
    ZTYP(5) = 2;
    EXPECT_EQ(flag(2), 0.0f);  // a formed head on the cylinder
    ZTYP(5) = 4;
    EXPECT_EQ(flag(2), 1.0f);
    ZTYP(17) = 42;
    EXPECT_EQ(flag(2), 0.0f);
    ZTYP(17) = 0;
    ZTYP(5) = 0;
    ZTYP(19) = 54;
    EXPECT_EQ(flag(2), 0.0f);
}

TEST_F(ConstructionFlag, NozzleNecksFollowTheirFlangeType) {
    ZMAT(61) = 1500;  // class 101: 50 or more
    ZTYP(81) = 51;
    EXPECT_EQ(flag(61), 1.0f);
    ZTYP(81) = 54;
    EXPECT_EQ(flag(61), 0.0f);
    ZMAT(62) = 1403;  // class 1
    ZTYP(82) = 55;
    EXPECT_EQ(flag(62), 1.0f);
    ZMAT(38) = 1403;  // other parts
    EXPECT_EQ(flag(38), 0.0f);
}

}  // namespace
}  // namespace hx
