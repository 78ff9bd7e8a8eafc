// The cylinder component driver and the shell, kettle and end drivers on a
// 24 in exchanger of SA-516 70 (code 1109), 150 psi on both sides, 0.125 in
// corrosion allowance, spot radiography, TEMA class R. The record store
// works in a run's own scratch folder. Expected numbers are hand
// calculations; the head, cone-junction and external-pressure routines are
// not in this tree yet, so the drivers' own cells are checked around them.
#include "parts/shells/shell_drivers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "data/access.h"
#include "entry/results_writer.h"
#include "parts/expansion/expansion_cylinders.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/shell_common.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

using shells::W;

class ShellDrivers : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
        results = root + "results.txt";
        ASSERT_TRUE(open_results_file(results.c_str()));
        X(1) = 1;
        ZTKS(124) = 1;
        RC(1) = 0.0625f;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::CODE_OPTION) = 1;
        RC(31) = 1;
        RC(19) = 0.1875f;
        ZDIMG(123) = 1;
        ZMAT(123) = 3;
        ZTKS(125) = 1;
        ZNO(124) = 300;
        ZNO(125) = 250;
        RC(70) = RC(71) = 150;
        ZDIMA(124) = ZDIMA(125) = 0.125f;
        ZDIMB(124) = ZDIMB(125) = 2;
        for (int k : {1, 2, 3}) {
            ZMAT(k) = 1109;
            ZDIMH(k) = 24;
        }
    }
    void TearDown() override {
        close_results_file();
        RunEnvFixture::TearDown();
    }
    std::string results_text() {
        close_results_file();
        std::ifstream in(results, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static float stored(int64_t record, int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, record, status);
        return status == 0 ? engine().records.read.word(n) : -1.0f;
    }
    static bool emitted(int64_t component, int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 51; ++i)
            if (m.component(i) == component && m.number(i) == number) return true;
        return false;
    }
    std::string results;
};

// The shell: 3/8 in (TEMA class R), stored as record 1, ZTKS and ZOD
// written back, ICOMP left at 1, the corrosion allowance in array 17 and in
// the shell's main-part material record.
TEST_F(ShellDrivers, CylinderDriverStoresTheShell) {
    RC(rc::ICOMP) = 77;
    B_CYLNDR(1, 0, 0.0f);
    EXPECT_FLOAT_EQ(RC(rc::ICOMP), 1.0f);
    EXPECT_FLOAT_EQ(ZTKS(1), 0.375f);
    EXPECT_FLOAT_EQ(ZOD(1), 24.75f);
    EXPECT_FLOAT_EQ(stored(1, 4), 0.375f);
    EXPECT_NEAR(stored(1, 3), 1818.75 / 16910.0 + 0.125, 5e-5);
    EXPECT_FLOAT_EQ(stored(1, 118), 0.0f);  // no thickness given
    EXPECT_FLOAT_EQ(A(17, 1), 0.125f);
    EXPECT_FLOAT_EQ(engine().main_matl.cylinder[0](1), 0.125f);
    // W44: the smaller of words 3 and 26, less words 43 and 13.
    EXPECT_NEAR(stored(1, 44), 1818.75 / 16910.0, 5e-5);
}

// A given thickness is kept; the tube side designs cylinder 2 at 250 F.
TEST_F(ShellDrivers, GivenThicknessIsKept) {
    ZTKS(2) = 0.5f;
    B_CYLNDR(2, 1, 0.0f);
    EXPECT_FLOAT_EQ(ZTKS(2), 0.5f);
    EXPECT_FLOAT_EQ(stored(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(stored(2, 118), 0.5f);
    EXPECT_FLOAT_EQ(stored(2, 18), 250.0f);
    EXPECT_FLOAT_EQ(ZOD(2), 25.0f);
}

// A cover built as a cylinder (cover 6 marked in array 19 cell 49) is
// stored as record 226.
TEST_F(ShellDrivers, CoverAsCylinderIsRecord226) {
    ZMAT(6) = 1109;
    ZDIMH(6) = 24;
    A(19, 49) = 1;
    B_CYLNDR(6, 1, 0.0f);
    EXPECT_FLOAT_EQ(stored(226, 4), ZTKS(6));
    EXPECT_GT(ZTKS(6), 0.0f);
    int64_t status = 0;
    DSKIO(1, 1, 0, 6, status);
    EXPECT_EQ(status, 1);  // nothing under 6
}

// The channel of a high-pressure closure (front head type 34): the inside
// diameter grows by the closure allowance and the thickness is half the
// difference of the diameters.
TEST_F(ShellDrivers, FrontHeadType34) {
    ZTYP(2) = 34;
    RC(2) = 0.25f;
    RC(20) = 0.5f;
    B_CYLNDR(2, 1, 0.0f);
    // a = 0.25 + 0.0625 + 0.625 = 0.9375; g = 0.5 + 1.875 + 0.625 = 3.0.
    EXPECT_FLOAT_EQ(stored(2, 19), 3.0f);
    EXPECT_FLOAT_EQ(ZTKS(2), (ZOD(2) - ZDIMH(2)) / 2);
    EXPECT_FLOAT_EQ(stored(2, 4), ZTKS(2));
}

// Rear head types 41 to 49: the cylinder is designed on its outside
// diameter and at least the array 18 cell 27 thickness + 5/16 in.
TEST_F(ShellDrivers, RearCylinderOfTypes41To49) {
    ZTYP(3) = 45;
    ZOD(3) = 23.75f;
    B_CYLNDR(3, 1, 0.0f);
    const float tr = A(18, 27) + 0.3125f;
    EXPECT_FLOAT_EQ(ZTKS(3), tr);
    EXPECT_FLOAT_EQ(ZDIMH(3), 23.75f - 2 * tr);
    EXPECT_FLOAT_EQ(stored(3, 4), tr);
    EXPECT_FLOAT_EQ(stored(3, 47), 1.0f);  // outside diameter only
}

// Shell bands of a fixed-tubesheet shell of type 60: 1.8 sqrt(D t) =
// 1.8 sqrt(24.25 x 0.375) = 5.428 in, rounded up to 5 7/16 in; a given band
// length of 4 in is short (warning 963 with 4 and 5.4375).
TEST_F(ShellDrivers, ShellBands) {
    ZTYP(1) = 60;
    X(457) = 4;
    B_CYLNDR(1, 0, 0.0f);
    EXPECT_FLOAT_EQ(ZDIMC(1), 4.0f);
    EXPECT_FLOAT_EQ(ZDIMG(1), 4.0f);
    EXPECT_FLOAT_EQ(ZDIMA(1), 4.0f);
    EXPECT_TRUE(emitted(1, 963));
    const std::string text = results_text();
    EXPECT_NE(text.find("963; 1;4.000000; 0;5.437500;"), std::string::npos) << text;
}

// Nozzle neck: two passes, ZTKS written after the second, ZDIMJ the
// corroded inside diameter, the record stored under the neck.
TEST_F(ShellDrivers, NozzleNeckTwoPasses) {
    ZMAT(61) = 1901;
    ZOD(61) = 6.625f;
    ZDIMF(61) = 1;
    ZTYP(61) = 51;
    B_CYLNDR(61, 0, 0.2326f);
    EXPECT_FLOAT_EQ(ZTKS(61), 0.432f);  // Sch 80 by UG-45, as in the calculation's test
    EXPECT_FLOAT_EQ(stored(61, 4), 0.432f);
    EXPECT_FLOAT_EQ(ZDIMJ(61), stored(61, 1));
    EXPECT_FLOAT_EQ(A(26, 61), 0.125f);
}

// A neck under 400 psi external pressure (the Sch 80 neck above, 6 in
// long): after the second pass its required thickness (word 3, allowances
// included) is the external requirement with the same allowances, the net
// one (word 113) plus c + 12.5 % of the pipe wall = 0.125 + 0.125 x 0.432 =
// 0.179 in, not the net one; the internal 150 psi needs less (UG-27: 150 x
// 3.0055 / (S - 90) is below 0.03 in for any S above 5000 psi, + 0.179). The
// UG-45 minimum (word 23) is at least the same.
TEST_F(ShellDrivers, NeckRequiredThicknessTakesTheExternalOneWithItsAllowances) {
    ZMAT(61) = 1901;
    ZOD(61) = 6.625f;
    ZDIMF(61) = 1;
    ZTYP(61) = 51;
    ZMAT(129) = 1;  // the shell side has an external design pressure
    RC(74) = -400;
    B_CYLNDR(61, 0, 0.2326f);
    const float net = stored(61, 113);
    ASSERT_GT(net, 0.03f);
    EXPECT_NEAR(stored(61, 115), 0.179f, 1e-6);
    EXPECT_NEAR(stored(61, 3), net + 0.179f, 1e-6);
    EXPECT_GE(stored(61, 23), net + 0.179f - 1e-6f);
}

// Selector 2 keeps the shell's and front cylinder's efficiency in ZDIMJ of
// 129 and 130 when empty.
TEST_F(ShellDrivers, EuropeanRulesKeepTheEfficiency) {
    ZDIMG(123) = 2;
    RC(rc::CODE_OPTION) = 2;
    engine().aux.block1(5) = 0.85f;
    B_CYLNDR(1, 0, 0.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(129), stored(1, 2));
    EXPECT_GT(ZDIMJ(129), 0.0f);
}

// A flat shell cover of attachment type 3: C = 0.33; the weld of the cover
// to the shell: caller's size (24.75 - 24) x 0.35 / 0.707 = 0.371 -> 3/8 in,
// c = 3/16 in (the default), 2 e - c = 0.75 - 0.1875.
TEST_F(ShellDrivers, FlatShellCoverAttachmentThree) {
    ZMAT(7) = 1109;
    ZTYP(7) = 4;
    X(365) = 3;
    X(351) = 2;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(7), 0.33f);
    EXPECT_FLOAT_EQ(W(123), 3.0f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(7, 1), 0.375f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(7, 2), 0.5625f);
    EXPECT_FLOAT_EQ(engine().cover_weld.at(7, 3), 0.1875f);
    EXPECT_FLOAT_EQ(ZTKS(1), 0.375f);
    const std::string text = results_text();
    EXPECT_NE(text.find("ShlCylActThk,0.375"), std::string::npos) << text;
}

// Attachment type 2: m = word 10 / (word 4 - word 13) of the shell record =
// (1818.75 / 19910) / 0.25 = 0.3654; 0.33 m = 0.121 is below 0.2: C = 0.2.
TEST_F(ShellDrivers, FlatShellCoverAttachmentTwo) {
    ZMAT(7) = 1109;
    ZTYP(7) = 4;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(7), 0.2f);
    EXPECT_NEAR(W(122), 1818.75 / 19910.0 / 0.25, 1e-5);
    EXPECT_FLOAT_EQ(W(124), 1.0f);
    EXPECT_FLOAT_EQ(W(123), 2.0f);
}

// A belt without outside diameter in a U-tube unit: 1.2 x 24.75 = 29.7 ->
// 29.75 in, warning 180; in a fixed-tubesheet unit nothing happens.
TEST_F(ShellDrivers, BeltWithoutDiameter) {
    ZMAT(117) = 1109;
    ZTYP(117) = 94;
    ZDIMB(38) = 192;
    B_SHELL();
    EXPECT_EQ(ZOD(117), 0.0f);
    ZTKS(125) = 2;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZOD(117), 29.75f);
    EXPECT_FLOAT_EQ(ZDIMD(117), 0.6f * 192);
    EXPECT_TRUE(emitted(117, 180));
}

// Kettle: a reducer without any angle gets 30 degrees; a fixed-tubesheet
// kettle without diameter gets 1.2 x 24.75 = 29.7 -> 29.75 in, warning 16.
TEST_F(ShellDrivers, KettleDefaults) {
    ZOD(1) = 24.75f;
    ZMAT(126) = 1109;
    B_KETTLE();
    EXPECT_FLOAT_EQ(ZDIMG(126), 30.0f);
    EXPECT_FLOAT_EQ(ZOD(127), 29.75f);
    EXPECT_TRUE(emitted(127, 16));
    EXPECT_FLOAT_EQ(RC(rc::ICOMP), 1.0f);
}

// The kettle cylinder (U-tube unit): unsupported length 1.1 x the tube
// length, rounded up; designed and stored as 127.
TEST_F(ShellDrivers, KettleCylinder) {
    ZTKS(125) = 2;
    ZOD(1) = 24.75f;
    ZMAT(127) = 1109;
    ZDIME(127) = 40;
    ZDIMB(38) = 100;
    B_KETTLE();
    EXPECT_FLOAT_EQ(ZDIMG(127), 110.0f);
    EXPECT_GT(ZTKS(127), 0.0f);
    EXPECT_FLOAT_EQ(stored(127, 4), ZTKS(127));
    EXPECT_FLOAT_EQ(ZOD(127), 40 + 2 * ZTKS(127));
}

// The reducer of a U-tube kettle: its length (ZOD - ZDIMC) / tan 30 deg =
// (40.75 - 24.75) / 0.57735 = 27.71 in, rounded up to 27 3/4 in; its two
// junctions are stored as the three records of 183.
TEST_F(ShellDrivers, KettleReducerLengthAndJunctionRecord) {
    ZTKS(125) = 2;
    ZOD(1) = 24.75f;
    ZMAT(127) = 1109;
    ZDIME(127) = 40;
    ZTKS(127) = 0.375f;
    ZDIMG(127) = 100;
    ZMAT(126) = 1109;
    B_KETTLE();
    EXPECT_FLOAT_EQ(ZOD(126), 40.75f);
    EXPECT_FLOAT_EQ(ZDIMC(126), 24.75f);
    EXPECT_FLOAT_EQ(ZDIMA(126), 27.75f);
    EXPECT_EQ(engine().records.dir_count(183), 3);
    EXPECT_EQ(engine().routine_tag.tag.view(), "KETT");
}

// Front end with a dished cover: the cover, then the cylinder with the
// cover's depth share added to a missing length. The 2:1 cover on the
// channel's 24 in inside diameter (array 23 cell 8, as the assignment leaves
// it) takes the TEMA class R minimum of 0.375 in; its depth is straight
// flange + t + (Do - 2 t) / 4 = 2 + 0.375 + 24 / 4 = 8.375 in, and the
// channel length becomes 2 + 0.333 x (8.375 - 2).
TEST_F(ShellDrivers, FrontEndWithDishedCover) {
    ZMAT(5) = 1109;
    ZTYP(5) = 2;
    ZNO(5) = 2;
    A(23, 8) = 24;
    B_FRONT_END();
    EXPECT_FLOAT_EQ(ZTKS(5), 0.375f);
    EXPECT_FLOAT_EQ(ZDIMB(5), 8.375f);
    EXPECT_NEAR(ZDIMG(2), 2 + 0.333 * (8.375 - 2), 1e-5);
    EXPECT_FLOAT_EQ(ZTKS(2), 0.375f);
}

// Front end with a flat cover and a nozzle in it: the ligament factor is
// written, the cover's outside diameter is the channel's inside diameter,
// the cover factor C = max(0.2, 0.33 m), kept in array 18 cell 5.
TEST_F(ShellDrivers, FrontEndWithFlatCover) {
    ZMAT(5) = 1109;
    ZTYP(5) = 4;
    ZDIMF(61) = 5;
    ZNO(61) = 1;
    ZOD(61) = 4;
    ZDIMH(51) = 10;
    B_FRONT_END();
    EXPECT_FLOAT_EQ(ZOD(5), 24.0f);
    EXPECT_FLOAT_EQ(A(19, 51), 1.0f);
    EXPECT_FLOAT_EQ(A(20, 8), 1.0f);
    EXPECT_FLOAT_EQ(ZDIMG(5), 0.2f);
    EXPECT_FLOAT_EQ(A(18, 5), 0.2f);
}

// A conical front cover: its angle from the default half-apex angle, the
// large-end junction stored under 185 with STIFF_RING_DATA cleared but for
// words 9 and 81, the nozzle on the cover's axis designed and its diameter
// made the cone's small end, the small-end junction stored under 185 again.
// Words 9 and 81 are the cone calculation's small end, taken from the axis
// nozzle: Ds = ZDIMC(5) + 2c = 0 + 0.25 in (the cone comes before its
// nozzle), Dso = ZOD(61) = 6.625 in, and by the outside-diameter cone rule
// of Appendix 1-4 t = P Dso / (2 cos 30 (S E + 0.4 P)) + c
// = 993.75 / (1.7320508 x 17060) + 0.125 = 0.15863 in.
TEST_F(ShellDrivers, ConicalFrontCoverAndItsAxisNozzle) {
    ZMAT(5) = 1109;
    ZTYP(5) = 6;
    ZDIMD(130) = 30;
    ZMAT(61) = 1901;
    ZOD(61) = 6.625f;
    ZNO(61) = 1;
    ZDIMB(61) = 360;
    ZDIMF(61) = 5;
    STIFF_RING_DATA& ring = engine().stiff_ring;
    ring.word(50) = 50;
    A(23, 8) = 24;
    B_FRONT_END();
    EXPECT_FLOAT_EQ(ZDIMG(5), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMC(5), 6.625f);
    EXPECT_GT(ZTKS(61), 0.0f);
    EXPECT_EQ(engine().records.dir_count(185), 3);
    EXPECT_NEAR(stored(185, 109), 150 * 6.625 / (2 * std::cos(M_PI / 6) * 17060) + 0.125, 1e-5);
    EXPECT_FLOAT_EQ(stored(185, 181), 0.25f);
    EXPECT_EQ(stored(185, 150), 0.0f);
}

// Rear end of type 45: the baffle diameter first (24.75 - 2 x 0.375 = 24 in
// inside, clearance 3/16 in), the rear cylinder on the diameter it gives.
TEST_F(ShellDrivers, RearEndBaffleDiameterFirst) {
    ZTYP(3) = 45;
    ZOD(1) = 24.75f;
    ZTKS(1) = 0.375f;
    B_REAR_END();
    EXPECT_FLOAT_EQ(ZOD(3), 24.0f - 0.1875f - 0.0625f);
    EXPECT_GT(ZTKS(3), 0.0f);
}

// The depth of a dished rear cover goes into the rear cylinder's length once,
// however often the pressure-part chain runs. The rear end sizes the
// cylinder before the cover, so the first pass adds the depth an earlier
// pass left (8 in here); the cover then takes its own depth, 2 + 0.375 +
// 24 / 4 = 8.375 in, and the next pass replaces the addition, not adds to it.
TEST_F(ShellDrivers, RearLengthAdditionIsNotRepeated) {
    ZMAT(6) = 1109;
    ZTYP(6) = 2;
    ZNO(6) = 2;
    ZDIMB(6) = 8;
    A(23, 9) = 24;  // the rear cylinder's inside diameter, as the assignment leaves it
    ZDIMG(3) = 10;
    B_REAR_END();
    EXPECT_NEAR(ZDIMG(3), 10 + 2 + 0.333f * 6, 1e-5);
    EXPECT_FLOAT_EQ(ZDIMB(6), 8.375f);
    B_REAR_END();
    EXPECT_NEAR(ZDIMG(3), 10 + 2 + 0.333f * 6.375f, 1e-5);
    B_REAR_END();
    EXPECT_NEAR(ZDIMG(3), 10 + 2 + 0.333f * 6.375f, 1e-5);
    // A length changed by another routine is the new base.
    ZDIMG(3) = 20;
    B_REAR_END();
    EXPECT_NEAR(ZDIMG(3), 20 + 2 + 0.333f * 6.375f, 1e-5);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// An expansion-joint cylinder (type 96) on a 60 in shell without a diameter
// of its own: 60 + 12 = 72 in; style 1, so the end ring is the cylinder's
// wall (word 38 = t, ZDIMC = word 38) unless the user's thinner ring (0.1
// in, component 113) is taken with message 545; the material of 115 goes to
// cell 122 of array 16, also when 116 is treated.
TEST_F(ShellDrivers, ExpansionJointCylinderDefaults) {
    ZOD(1) = 60;
    ZTKS(1) = 0.5f;
    for (int64_t k : {115, 116}) {
        ZTYP(k) = 96;
        ZMAT(k) = k == 115 ? 1109.0f : 1107.0f;
        ZDIMI(k) = 1;
    }
    ZDIMJ(114) = 0.1f;
    B_EXJ_CYLINDER(115);
    EXPECT_FLOAT_EQ(ZOD(115), 72.0f);
    EXPECT_GT(ZTKS(115), 0.0f);
    EXPECT_FLOAT_EQ(stored(115, 38), ZTKS(115));
    EXPECT_FLOAT_EQ(ZDIMC(115), ZTKS(115));
    EXPECT_FLOAT_EQ(stored(115, 126), 3 * ZTKS(115));
    EXPECT_FLOAT_EQ(A(16, 122), 1109.0f);
    EXPECT_FALSE(emitted(115, 545));
    B_EXJ_CYLINDER(116);
    EXPECT_FLOAT_EQ(ZDIMC(116), 0.1f);
    EXPECT_FLOAT_EQ(stored(116, 135), 0.1f);
    EXPECT_TRUE(emitted(116, 545));
    EXPECT_FLOAT_EQ(A(16, 122), 1109.0f);
}

}  // namespace
}  // namespace hx
