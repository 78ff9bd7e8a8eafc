// Tie rods, bolt lengths, pass-partition plates, lifting-lug plates and the
// groove and nozzle-overlap checks of the vessel dimensions.
#include "parts/assembly/vessel_dimensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class VesselDimensions : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        RC(16) = 0.5f;   // bolt-length step
        ZDIMC(125) = 1;  // one tube pass: no partition plate
        ZMAT(123) = 3;   // TEMA class R
    }
    long count(int number) {
        const std::vector<int> n = message_numbers();
        return std::count(n.begin(), n.end(), number);
    }
};

// Tie rods: 14 baffles 12 in apart, the first 18 in from the tubesheet:
// (14 - 1)(12) + 18 = 174 in; the second group one pitch shorter: 162 in.
TEST_F(VesselDimensions, TieRodsReachTheLastBaffle) {
    ZNO(39) = 14;
    ZDIME(39) = 12;
    ZDIMD(39) = 18;
    ZDIMB(40) = 2;
    ZDIMC(40) = 50;  // a given length is replaced
    B_MSCDIM();
    EXPECT_EQ(ZDIMC(40), 174.0f);
    EXPECT_EQ(ZDIMD(40), 162.0f);
}

// Allowance by bolt diameter: each bound takes the larger allowance.
TEST(BoltAllowance, BoundsTakeTheNextRow) {
    const struct {
        float d, a;
    } rows[] = {{0.75f, 2.9375f},  {1.124f, 2.9375f}, {1.125f, 3.5f}, {1.5f, 4.1875f},
                {1.875f, 4.6875f}, {2.5f, 5.375f},    {3.0f, 6.375f}, {4.0f, 6.375f}};
    for (const auto& r : rows) EXPECT_EQ(bolt_allowance(r.d, 1.0f), r.a) << r.d;
    EXPECT_EQ(bolt_allowance(28.6f, 25.4f), 3.5f * 25.4f);  // 1.126 in in millimetres
}

// Front bonnet joint 103 with 3/4 in bolts:
//   1.5 - 0.0625 + 1.0 - 0 + 4 (0.75) + 0.125 = 5.5625 in, rounded up to the
//   0.5 in step: 6 in, plus item 1283 (0.25 in) = 6.25 in; with the
//   allowance (item 1245 = 2, d < 1.125 in): + 2.9375 = 9.1875 in.
// Nozzle flange 1 studs: 2 (1.0 + 0.625) = 3.25 in.
TEST_F(VesselDimensions, BoltLengths) {
    ZMAT(103) = 1;
    ZOD(103) = 0.75f;
    ZTKS(19) = 1.5f;
    ZDIMB(19) = 0.0625f;
    ZTKS(5) = 1.0f;
    ZTKS(33) = 0.125f;
    X(1283) = 0.25f;
    ZMAT(131) = 1;
    ZOD(131) = 0.625f;
    ZTKS(81) = 1.0f;
    B_MSCDIM();
    EXPECT_EQ(ZDIMB(103), 6.25f);
    EXPECT_EQ(ZDIMB(131), 3.25f);
    X(1245) = 2;
    B_MSCDIM();
    EXPECT_EQ(ZDIMB(103), 9.1875f);
}

// Pads of nozzles with a flange type 48 or 56 are removed; lifting lugs get
// a 3 x 0.5 in plate.
TEST_F(VesselDimensions, PadsAndLiftingLugPlates) {
    ZTYP(82) = 48;
    ZMAT(92) = 1109;
    ZTYP(83) = 47;
    ZMAT(93) = 1109;
    ZMAT(9) = 1109;
    B_MSCDIM();
    EXPECT_EQ(ZMAT(92), 0.0f);
    EXPECT_EQ(ZMAT(93), 1109.0f);
    EXPECT_EQ(ZOD(9), 3.0f);
    EXPECT_EQ(ZTKS(9), 0.5f);
    EXPECT_EQ(ZOD(8), 0.0f);
}

// Two passes: one full front plate across the channel, 24 in wide and
// channel plus head depth 16 + 6 = 22 in long. In a 24 in channel a carbon
// steel plate has the TEMA minimum of 1/2 in (RCB-9.131). Edge condition 1
// (item 1639), a = 24, b = 22, a/b = 1.0909: B = 0.307 + (0.539 - 0.307)
// (0.0909/0.5) = 0.34918; under 5 psi (item 1671) with S = 20 000 psi the
// plate formula asks t = b sqrt(q B/(1.5 S)) = 22 sqrt(5 (0.34918)/30 000)
// = 0.168 in, so the minimum governs: 1/2 in. No rear plate with two passes.
TEST_F(VesselDimensions, FrontPassPlateForTwoPasses) {
    ZDIMC(125) = 2;
    ZMAT(2) = 1109;
    ZOD(2) = 24.5f;
    ZTKS(2) = 0.25f;
    ZDIMH(2) = 24;
    ZDIMA(2) = 16;
    ZDIMB(5) = 6;
    ZNO(125) = 250;
    X(1639) = 1;
    X(1671) = 5;
    B_MSCDIM();
    EXPECT_EQ(ZMAT(44), 1109.0f);
    EXPECT_EQ(A(21, 44), 1.0f);
    EXPECT_NEAR(ZDIMF(44), 0.168f, 0.001f);
    EXPECT_EQ(ZDIMA(44), 1.0f);
    EXPECT_EQ(ZOD(44), 24.0f);
    EXPECT_EQ(ZNO(44), 22.0f);
    EXPECT_EQ(ZDIMD(44), 0.0f);
    EXPECT_EQ(ZTKS(44), 0.5f);
    EXPECT_EQ(ZMAT(45), 0.0f);
}

// The partition groove of a class R channel must take the plate plus 1/4 in:
// a 0.5 in groove for a 0.375 in plate is short (warning 906 with 0.5 and
// 0.625).
TEST_F(VesselDimensions, GrooveNarrowerThanPlateAndClearance) {
    ZMAT(44) = 1109;
    ZTKS(44) = 0.375f;
    A(16, 44) = 0.5f;
    B_MSCDIM();
    const test::Message m = message(906);
    EXPECT_EQ(m.value1, 0.5f);
    EXPECT_EQ(m.value2, 0.625f);
    A(16, 44) = 0.625f;
    B_MSCDIM();
    EXPECT_EQ(count(906), 1);
}

// Radial nozzles 11 in envelopes (their flanges): 10 in apart they overlap
// (899); 11 in apart, exactly half the sum of the envelopes, they do not.
TEST_F(VesselDimensions, OverlappingNozzles) {
    for (int64_t i : {61, 62}) {
        ZNO(i) = 1;
        ZDIMB(i) = 360;
        ZOD(i) = 6.625f;
        ZOD(i + 20) = 11;
    }
    ZDIME(52) = 10;
    B_MSCDIM();
    EXPECT_EQ(count(899), 1);
    ZDIME(52) = 11;
    B_MSCDIM();
    EXPECT_EQ(count(899), 1);
}

}  // namespace
}  // namespace hx
