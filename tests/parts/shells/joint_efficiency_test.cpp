#include "parts/shells/joint_efficiency.h"

#include "data/access.h"
#include "material/material_fake.h"

namespace hx {
namespace {

using test::emitted;
using test::emitted_any;
using test::set_material;

constexpr int64_t kPlateP1 = 1109;   // plate, P-No. 1 group 1, material group 1
constexpr int64_t kPipeP1 = 1403;    // pipe, P-No. 1 group 1
constexpr int64_t kPlateP5 = 4001;   // plate, P-No. 5 group 1, material group 3
constexpr int64_t kNeckPipe = 1500;  // nozzle-neck pipe (class 101)
constexpr int64_t kPlateP8 = 4063;   // plate, P-No. 8, material group 3

class JointEfficiency : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        set_material(kPlateP1, {{4, 51}, {5, 1}, {16, 100}, {17, 1}});
        set_material(kPipeP1, {{4, 1}, {5, 1}, {16, 100}, {17, 1}});
        set_material(kPlateP5, {{4, 51}, {5, 3}, {16, 500}, {17, 1}});
        set_material(kNeckPipe, {{4, 101}, {5, 1}, {16, 100}, {17, 1}});
        set_material(kPlateP8, {{4, 51}, {5, 3}, {16, 800}, {17, 1}});
        ZDIMG(123) = 1;
        ZTKS(124) = 1;  // inches
        ZTKS(125) = 2;  // U-tube exchanger: no fixed-tubesheet shell rules
        RC(rc::ICOMP) = 1;
    }
    // Runs the rules; returns E.
    float run(int64_t material, float radiography, int64_t k, float t, int64_t head = 0,
              float flag = 0, float user_e = 0) {
        rt = radiography;
        e = ec = -1;
        fr = -1;
        B_JOINT_EFF(material, e, rt, head, flag, user_e, k, t, ec, fr);
        return e;
    }
    float e = 0, rt = 0, ec = 0;
    int64_t fr = 0;
};

// UCS-57: P-No. 1 above 1 1/4 in needs full radiography; a spot-radiographed
// plate shell of 1.3 in is forced to full radiography.
TEST_F(JointEfficiency, PlateShellOfPNumberOneAboveOneAndAQuarterInch) {
    run(kPlateP1, 2, 1, 1.3f);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(ec, 1.0f);
    EXPECT_EQ(rt, 3.0f);
    EXPECT_EQ(fr, 1);
    EXPECT_EQ(ZDIMB(124), 3.0f);
    ZDIMB(124) = 2;
    run(kPlateP1, 2, 1, 1.25f);  // the limit itself: not exceeded
    EXPECT_EQ(e, 0.85f);
    EXPECT_EQ(ec, 0.85f);
    EXPECT_EQ(rt, 2.0f);
    EXPECT_EQ(fr, 0);
    EXPECT_EQ(ZDIMB(124), 2.0f);
}

TEST_F(JointEfficiency, TableUw12ByRadiography) {
    run(kPlateP1, 1, 4, 0.5f);
    EXPECT_EQ(e, 0.7f);
    EXPECT_EQ(ec, 0.7f);
    run(kPlateP1, 2, 4, 0.5f);
    EXPECT_EQ(e, 0.85f);
    run(kPlateP1, 3, 4, 0.5f);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(fr, 0);
}

// P-No. 5: full radiography whenever E < 1, at any thickness.
TEST_F(JointEfficiency, PNumberFiveIsForcedWheneverEIsBelowOne) {
    run(kPlateP5, 3, 4, 0.25f);
    EXPECT_EQ(fr, 0);
    EXPECT_EQ(e, 1.0f);
    run(kPlateP5, 2, 4, 0.25f);
    EXPECT_EQ(fr, 1);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(rt, 3.0f);
}

// Any material thicker than 1.5 in (38 mm) is forced, even with E = 1.
TEST_F(JointEfficiency, AboveOneAndAHalfInchEveryMaterialIsForced) {
    set_material(5005, {{4, 51}, {5, 3}, {16, 800}, {17, 1}});
    run(5005, 3, 4, 1.6f);
    EXPECT_EQ(fr, 1);
    run(5005, 3, 4, 1.5f);
    EXPECT_EQ(fr, 0);
    ZTKS(124) = 2;  // millimetres
    run(5005, 3, 4, 39);
    EXPECT_EQ(fr, 1);
    run(5005, 3, 4, 37);
    EXPECT_EQ(fr, 0);
}

// Material groups 5 and 8 are forced whenever E < 1.
TEST_F(JointEfficiency, MaterialGroupFiveOrEightIsForced) {
    set_material(5008, {{4, 51}, {5, 8}, {16, 800}, {17, 1}});
    run(5008, 2, 4, 0.25f);
    EXPECT_EQ(fr, 1);
}

TEST_F(JointEfficiency, NozzleNeckPipeWithoutRadiographyKeepsEOne) {
    RC(rc::ICOMP) = 61;
    run(kNeckPipe, 1, 61, 2.0f, 0, 1);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(fr, 0);
    EXPECT_EQ(rt, 1.0f);
}

// A flat head ends with E = 1 and FR = 0 whatever the thickness.
TEST_F(JointEfficiency, FlatHeadEndsWithEOne) {
    ZTYP(5) = 4;
    run(kPlateP1, 1, 5, 2.0f, 4);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(fr, 0);
    run(kPlateP1, 1, 5, 2.0f, 4, 0, 0.8f);  // a user efficiency still replaces it
    EXPECT_EQ(e, 0.8f);
}

// A user efficiency replaces E after all rules; Ec follows it only under run
// option 2. Where full radiography was forced it is warned about (847), and
// also when it lies below the forced E (846).
TEST_F(JointEfficiency, UserEfficiency) {
    run(kPlateP1, 2, 4, 0.5f, 0, 0, 0.9f);
    EXPECT_EQ(e, 0.9f);
    EXPECT_EQ(ec, 0.85f);
    RC(4) = 2;
    run(kPlateP1, 2, 4, 0.5f, 0, 0, 0.9f);
    EXPECT_EQ(ec, 0.9f);
    EXPECT_FALSE(emitted_any(847));
    RC(rc::ICOMP) = 4;
    run(kPlateP1, 2, 4, 1.4f, 0, 0, 1.0f);
    EXPECT_TRUE(emitted(4, 847));
    EXPECT_FALSE(emitted(4, 846));
    RC(rc::ICOMP) = 7;
    run(kPlateP1, 2, 7, 1.4f, 0, 0, 0.9f);
    EXPECT_TRUE(emitted(7, 846));
    EXPECT_TRUE(emitted(7, 847));
}

// With radiography class 1 an ellipsoidal head without the construction
// flag gets E = 1.
TEST_F(JointEfficiency, EllipsoidalHeadInRadiographyClassOne) {
    X(300) = 1;  // tube side: head 5
    run(kPlateP1, 1, 5, 0.5f, 2, 0);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(A(22, 44), 1.0f);  // the class reported for component 5
}

// Fixed-tubesheet shell, item 1016 = 3 (single-welded joints), spot
// radiography, radiography class 1: Table UW-12 type 2, E 0.9, Ec 0.8.
TEST_F(JointEfficiency, FixedTubesheetShellWithSingleWeldedJoints) {
    ZTKS(125) = 1;
    X(1016) = 3;
    X(299) = 1;
    run(kPlateP1, 2, 1, 0.5f);
    EXPECT_EQ(e, 0.9f);
    EXPECT_EQ(ec, 0.8f);
    run(kPlateP1, 1, 1, 0.5f);
    EXPECT_EQ(e, 0.65f);
    EXPECT_EQ(ec, 0.65f);
}

TEST_F(JointEfficiency, EuropeanSelectorsNeverForce) {
    for (float selector : {2.0f, 3.0f, 4.0f}) {
        ZDIMG(123) = selector;
        run(kPlateP1, 2, 1, 2.0f);
        EXPECT_EQ(fr, 0);
        EXPECT_EQ(rt, 2.0f);
    }
}

// A seamless pipe shell with the construction flag gets E = 1 without
// radiography; without the flag E = 0.85.
TEST_F(JointEfficiency, SeamlessPipeShell) {
    ZDIMA(1) = 200;
    RC(129) = 240;  // standard pipe length
    run(kPipeP1, 1, 1, 0.375f, 0, 1);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(ec, 1.0f);  // no circumferential efficiency: Ec = E
    run(kPipeP1, 1, 1, 0.375f, 0, 0);
    EXPECT_EQ(e, 0.85f);
    ZDIMA(1) = 300;  // longer than a pipe length: a seam
    run(kPipeP1, 1, 1, 0.375f, 0, 1);
    EXPECT_EQ(e, 0.85f);
    EXPECT_TRUE(emitted(1, 924));
}

// The part's spot-radiography minimum raises "none" to spot (note 683).
TEST_F(JointEfficiency, SpotRadiographyMinimum) {
    A(25, 1) = 1;
    A(25, 9) = 1;
    run(kPlateP1, 1, 1, 0.5f);
    EXPECT_EQ(e, 0.85f);
    EXPECT_EQ(rt, 2.0f);
    EXPECT_EQ(ec, 0.7f);
    EXPECT_EQ(ZDIMB(124), 2.0f);
    EXPECT_TRUE(emitted(1, 683));
}

TEST_F(JointEfficiency, UserCircumferentialEfficiency) {
    A(29, 1) = 0.7f;
    run(kPlateP1, 3, 1, 0.5f);
    EXPECT_EQ(e, 1.0f);
    EXPECT_EQ(ec, 0.7f);
}

// Without a material the thickness rule alone applies.
TEST_F(JointEfficiency, NoMaterial) {
    run(0, 2, 4, 0.5f);
    EXPECT_EQ(e, 0.85f);
    EXPECT_EQ(fr, 0);
    run(0, 2, 4, 1.6f);
    EXPECT_EQ(fr, 1);
}

// --- B_SEAM_EXISTS -------------------------------------------------------------

class SeamExists : public JointEfficiency {
  protected:
    void SetUp() override {
        JointEfficiency::SetUp();
        RC(rc::ICOMP) = 0;
        ZOD(1) = 40;
        ZTKS(1) = 0.5f;
        ZDIMA(1) = 90;
        RC(609) = 96;   // group 1 plate: 96 in along the axis
        RC(619) = 240;  // and 240 in around
    }
};

// Circumference 3.1416 x 39.5 = 124.1 in: one plate around; 90 in long: one
// course; 100 in long: two courses.
TEST_F(SeamExists, PlateShellCountsPlatesAndCourses) {
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 0);
    ZDIMA(1) = 100;
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 1);
    ZDIMA(1) = 90;
    ZOD(1) = 80;  // 249.8 in around: two plates
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 1);
    ZOD(1) = 0;  // from the inside diameter: 3.1416 x (39 + 0.5)
    ZDIMH(1) = 39;
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 0);
}

// A plate size of 0 (the standard materials leave them 0) is never divided
// by: such a shell is taken to have a seam.
TEST_F(SeamExists, UnknownPlateSizesMeanASeam) {
    RC(619) = 0;
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 1);
    RC(619) = 240;
    RC(609) = 0;
    EXPECT_EQ(B_SEAM_EXISTS(1, 51), 1);
    EXPECT_EQ(B_SEAM_EXISTS(15, 51), 1);  // a group without a plate size
    EXPECT_EQ(B_SEAM_EXISTS(0, 51), 1);
}

TEST_F(SeamExists, PipeShellAgainstTheStandardPipeLength) {
    RC(129) = 240;
    ZDIMA(1) = 0;
    ZDIMB(38) = 240;  // 0.95 x the tube length: 228 in
    EXPECT_EQ(B_SEAM_EXISTS(1, 1), 0);
    X(457) = 250;  // a given shell length
    EXPECT_EQ(B_SEAM_EXISTS(1, 25), 1);
    EXPECT_EQ(B_SEAM_EXISTS(1, 2), 0);  // other classes: no seam
}

TEST_F(SeamExists, NoteForTheShellOnly) {
    ZDIMA(1) = 100;
    RC(rc::ICOMP) = 4;
    B_SEAM_EXISTS(1, 51);
    EXPECT_FALSE(emitted_any(924));
    RC(rc::ICOMP) = 1;
    B_SEAM_EXISTS(1, 51);
    EXPECT_TRUE(emitted(1, 924));
}

}  // namespace
}  // namespace hx
