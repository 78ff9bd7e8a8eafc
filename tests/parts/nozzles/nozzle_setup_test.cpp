// Nozzle set-up (hosts, default materials and lengths), the neighbour check
// and the placement on the host, on small models of the Master Array.
#include "parts/nozzles/nozzle_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "data/access.h"
#include "parts/nozzles/nozzle_overlap.h"
#include "parts/nozzles/nozzle_placement.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class NozzleSetup : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        RC(14) = 2;
        for (int64_t k : {1, 2, 3, 4, 5, 6, 7, 126, 127}) ZMAT(k) = 1109;
    }
    // Nozzle i of SA-516 70 at location v with a given size.
    static void nozzle(int64_t i, float v, float od = 6.625f) {
        ZMAT(60 + i) = 1109;
        ZNO(60 + i) = v;
        ZOD(60 + i) = od;
        ZTKS(60 + i) = 0.432f;
        A(17, 60 + i) = od - 0.864f;
    }
    // The host set-up gives nozzle 1 at location v on a unit of kind `kind`
    // with two tube passes, after `model` changed the cells it names.
    static float host_of(float v, float kind, const std::function<void()>& model = nullptr) {
        for (int64_t k : {1, 2, 3, 4, 5, 6, 7, 126, 127}) ZMAT(k) = 1109;
        ZTYP(3) = ZTYP(29) = ZNO(115) = ZNO(116) = ZDIMF(61) = 0;
        ZTKS(125) = kind;
        ZDIMC(125) = 2;
        if (model) model();
        nozzle(1, v);
        B_NZSET();
        return ZDIMF(61);
    }
};

// The diameter a nozzle is run with: the given one when it is the matched
// pipe's within 0.1 % (168.3 mm as given for the 6.625 in = 168.275 mm of
// NPS 6: |168.275 - 168.3| = 0.025 <= 0.1683), with no note; a nominal
// size (6 for NPS 6, 6.625 in) is run as the pipe's, with Note 998 (6,
// 6.625); no diameter given takes the pipe's with no note.
TEST_F(NozzleSetup, GivenDiameterOfThePipeKeepsItsDigits) {
    RC(rc::ICOMP) = 61;
    EXPECT_FLOAT_EQ(nozzle_pipe_od(168.3f, 168.275f), 168.3f);
    EXPECT_FLOAT_EQ(nozzle_pipe_od(0.0f, 6.625f), 6.625f);
    EXPECT_FLOAT_EQ(nozzle_pipe_od(6.0f, 6.625f), 6.625f);
    // One note, for the nominal size alone (the results file is read once:
    // reading it closes it).
    const std::vector<test::Message> all = messages();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].number, static_cast<int>(kMsgNozzleOdReplaced));
    EXPECT_EQ(all[0].kind, "Note");
    EXPECT_FLOAT_EQ(all[0].value1, 6.0f);
    EXPECT_FLOAT_EQ(all[0].value2, 6.625f);
}

// The host by location code and unit kind.
TEST_F(NozzleSetup, HostByLocationCode) {
    EXPECT_EQ(host_of(5, 1), 1.0f);
    EXPECT_EQ(host_of(5, 4), 127.0f);
    EXPECT_EQ(host_of(3, 4), 126.0f);
    EXPECT_EQ(host_of(2, 1), 2.0f);
    EXPECT_EQ(host_of(1, 1), 5.0f);
    EXPECT_EQ(host_of(8, 2), 1.0f);
    EXPECT_EQ(host_of(8, 3, [] { ZTYP(3) = 50; }), 4.0f);
    EXPECT_EQ(host_of(8, 3,
                      [] {
                          ZTYP(3) = 50;
                          ZMAT(4) = 0;
                      }),
              1.0f);
    EXPECT_EQ(host_of(9, 1, [] { ZTYP(29) = 2; }), 7.0f);
    EXPECT_EQ(host_of(9, 3, [] { ZDIMC(125) = 1; }), 6.0f);
    EXPECT_EQ(host_of(9, 3), 7.0f);  // two passes
    // Both joint cylinders at the nozzle's code: the later test, 116, wins.
    EXPECT_EQ(host_of(4, 1,
                      [] {
                          ZNO(115) = 4;
                          ZNO(116) = 4;
                      }),
              116.0f);
}

// A first nozzle whose location code lies in no range has no host: message
// 101, and the nozzle is left alone (no host value survives from an earlier
// run).
TEST_F(NozzleSetup, LocationOutsideEveryRange) {
    EXPECT_EQ(host_of(12, 1), 0.0f);
    EXPECT_TRUE(has_message(101));
}

// Two nozzles of 10 and 14 in on the front head cylinder, no given length:
// ZDIMC(2) = max(2 x (14 + c), minimum) with c = run-control cell 14 = 2 in
// and the minimum 6 in (0.4 x 0 held at the lower bound): 32 in. The shell
// takes the tube length, 120 in, which is also its external-pressure length.
TEST_F(NozzleSetup, DefaultLengths) {
    ZTKS(124) = 1;
    ZTKS(125) = 1;
    ZDIMB(38) = 120;
    nozzle(1, 2, 10.75f);
    nozzle(2, 2, 14);
    B_NZSET();
    EXPECT_EQ(ZDIMF(61), 2.0f);
    EXPECT_EQ(ZDIMF(62), 2.0f);
    EXPECT_FLOAT_EQ(ZDIMC(2), 32.0f);
    EXPECT_FLOAT_EQ(ZDIMG(2), 32.0f);
    EXPECT_FLOAT_EQ(ZDIMC(3), 6.0f);
    EXPECT_FLOAT_EQ(ZDIMC(1), 120.0f);
    EXPECT_FLOAT_EQ(ZDIMG(1), 120.0f);
}

// Default materials of a flanged nozzle: the pad of the host's plate (code
// option 1: SA-516 70, 1109), bolting SA-193 B7 (1159) and gasket 1301 when
// the body flanges give none.
TEST_F(NozzleSetup, DefaultPartMaterials) {
    ZTKS(125) = 1;
    nozzle(1, 5);
    ZTYP(81) = 51;
    B_NZSET();
    EXPECT_EQ(ZMAT(91), 1109.0f);
    EXPECT_EQ(ZMAT(131), 1159.0f);
    EXPECT_EQ(ZMAT(171), 1301.0f);
}

// Two nozzles of 4 in on the 24 in shell at location 3, 5 in apart centre to
// centre (1 in edge to edge: angles 0 and 5 / (pi 24) x 360 = 23.873 deg).
// Clearance rule: a + tk + ro + q = 1 + 0.25 + 2 + (2 + 0.25) = 5.5 > 5:
// message 20 and the overlap flag; the bodies (5 > (4 + 4) / 2) do not
// overlap (no message 114). 10 in apart: no overlap.
TEST_F(NozzleSetup, NeighbourOverlap) {
    ZOD(1) = 24;
    for (int64_t j : {61, 62}) {
        ZMAT(j) = 1109;
        ZOD(j) = 4;
        ZTKS(j) = 0.25f;
        ZNO(j) = 3;
        ZDIMF(j) = 1;
    }
    ZDIMB(62) = 5 / (3.14159f * 24) * 360;
    float limit = 8;
    const OverlapResult near = B_NOZ_OVERLAP(61, limit, 0);
    EXPECT_TRUE(near.overlap);
    EXPECT_TRUE(has_message(20));
    EXPECT_FALSE(has_message(114));
    ZDIMB(62) = 10 / (3.14159f * 24) * 360;
    EXPECT_FALSE(B_NOZ_OVERLAP(61, limit, 0).overlap);
    EXPECT_NEAR(nozzle_spacing(61, 62), 10.0, 1e-3);
    // Another location code is not a neighbour.
    ZNO(62) = 4;
    ZDIMB(62) = 0;
    EXPECT_FALSE(B_NOZ_OVERLAP(61, limit, 0).overlap);
    EXPECT_LT(nozzle_spacing(61, 62), 0.0f);
}

// The rise of the host under the nozzle's edge uses the radius:
//   a 6.625 in nozzle on a 24 in shell: 12 - sqrt(144 - 3.3125^2) = 0.466252;
//   2:1 head, D = 24.75, crown 0.9 D = 22.275, offset 6, nozzle 4.5 in:
//   chord 2 (6 + 2.25) = 16.5, s = 22.275 - sqrt(22.275^2 - 8.25^2)
//   = 22.275 - 20.690895 = 1.584105, up to 1/16 in: 1.625.
TEST_F(NozzleSetup, SagittaOnTheHostRadius) {
    EXPECT_NEAR(chord_sagitta(12, 6.625f), 0.466252, 1e-5);
    EXPECT_EQ(chord_sagitta(3, 7), 0.0f);  // wider than the surface
    float crown = 0;
    EXPECT_FLOAT_EQ(B_NOZ_SAGITTA(2, 4.5f, 6, crown, 24.75f), 1.625f);
    EXPECT_FLOAT_EQ(crown, 22.275f);
}

// A shell nozzle at 90 degrees with a signed offset of +10 on a host of 60
// in: a = max(10, 0.75 + 2) = 10, delta = asin(10 / 30) x 57.2966 =
// 19.4714 deg: the nozzle moves to 109.4714 deg; with -10 to 70.5286.
TEST_F(NozzleSetup, AngleShiftToAGivenOffset) {
    ZOD(1) = 60;
    ZMAT(61) = 1109;
    ZOD(61) = 4;
    ZDIMF(61) = 1;
    ZDIMH(51) = 10;
    for (float sign : {1.0f, -1.0f}) {
        ZDIMB(61) = 90;
        A(20, 51) = 10 * sign;
        EXPECT_NEAR(B_NOZ_ANGLE_SHIFT(61), 19.4714, 1e-3);
        EXPECT_NEAR(ZDIMB(61), 90 + sign * 19.4714, 1e-3);
    }
}

}  // namespace
}  // namespace hx
