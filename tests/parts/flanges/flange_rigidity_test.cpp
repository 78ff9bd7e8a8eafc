#include "parts/flanges/flange_rigidity.h"

#include "data/access.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

using FlangeRigidity = FlangeCalcTest;

// A flange of E = 30e6 psi at both temperatures, g0 = 0.5, h0 = 3, V = 0.2,
// lambda = 1, K = 1.3, t = 2, with the moments and type given.
RigidityArgs flange(float mo, float mg, float type) {
    RigidityArgs a;
    a.mo = mo;
    a.mg = mg;
    a.v = 0.2f;
    a.lambda = 1;
    a.e_design = 30e6f;
    a.e_ambient = 30e6f;
    a.g0 = 0.5f;
    a.h0 = 3;
    a.type = type;
    a.t = 2;
    a.k = 1.3f;
    return a;
}

// Appendix 2-14 by hand: integral J = 52.14 V M/(L E g0^2 KI h0).
// V = 0.2, L = 1, E = 30e6, g0 = 0.5, KI = 0.3, h0 = 3:
//  J = 52.14 x 0.2 M/(1 x 30e6 x 0.25 x 0.3 x 3) = M / 647296.
// Mo = 323648 -> J = 0.5 (operating); Mg = 776755 -> J = 1.2 (seating).
// Pressure estimates with Pd = 100 psi (US, tolerance 0.1):
//  a = (2 - 0.5) 100 - 0.1 = 149.9; b = 100 - 0.1 = 99.9 (J > 1)
//  cell 4800 + k = min = 99.9, cell 4814 + k = max = 149.9.
TEST_F(FlangeRigidity, IntegralIndicesAndPressureEstimates) {
    X(142) = 1;  // check only: the estimates are written for option 2 only
    RigidityArgs a = flange(323648, 776755, 41);
    a.pd = 100;
    B_FLG_RIGIDITY(a);
    EXPECT_NEAR(XFL(xfl::RIG_J_OPERATING), 0.5f, 1e-4f);
    EXPECT_NEAR(XFL(xfl::RIG_J_SEATING), 1.2f, 1e-4f);
    EXPECT_EQ(a.t, 2.0f);  // check only: never raised
    EXPECT_EQ(a.raised, 0.0f);
    EXPECT_EQ(MCELL(4800 + 17), 0.0f);

    X(142) = 0;
    RC(241) = 2;
    a.given = 1;  // a given thickness is never raised either
    B_FLG_RIGIDITY(a);
    EXPECT_EQ(a.t, 2.0f);
    EXPECT_NEAR(MCELL(4800 + 17), 99.9f, 1e-3f);
    EXPECT_NEAR(MCELL(4814 + 17), 149.9f, 1e-3f);
    EXPECT_NEAR(A(24, 17), 0.5f, 1e-4f);

    a.given = 0;  // design option: one step up, the caller repeats
    B_FLG_RIGIDITY(a);
    EXPECT_EQ(a.t, 2.0625f);
    EXPECT_EQ(a.raised, 1.0f);
}

// Loose form J = 109.4 M/(E t^3 KL ln K), KL = 0.2, E = 30e6, K = e
// (ln K = 1): J = 109.4 M / (6e6 t^3). M = 54850, t = 1: J = 1.0001 > 1;
// one step of 1/16 in: t^3 = 1.19409 -> J = 0.8338. g0 comes back 0.
TEST_F(FlangeRigidity, LooseTypeRaisedUntilWithinOne) {
    RigidityArgs a = flange(54850, 10000, 16);
    a.t = 1;
    a.k = 2.7182817f;
    B_FLG_RIGIDITY(a);
    EXPECT_EQ(a.t, 1.0625f);
    EXPECT_EQ(a.raised, 1.0f);
    EXPECT_EQ(a.g0, 0.0f);
    EXPECT_NEAR(a.j_operating, 0.8338f, 1e-3f);
}

// Dual check with every index within 1 and no loose thickness: verdict 1
// (integral governs).
TEST_F(FlangeRigidity, DualCheckAllWithinOneWithoutLooseThicknessIsIntegral) {
    RigidityArgs a = flange(1000, 1000, 11);
    a.t = 1;
    a.dual = 1;
    a.tkas = 1;
    a.otkas = 0;
    B_FLG_RIGIDITY(a);
    EXPECT_EQ(a.verdict, 1);
    B_FLG_RIGIDITY_ALT(a);
    EXPECT_EQ(a.verdict, 1);
}

// A missing modulus is an error, never an index of 0 that passes: J =
// 52.14 V M/(L E g0^2 KI h0) has no value for E = 0. Error 3911 with
// divisor code 10 and the missing value; the thickness is not raised. The
// ALT form gives the same error while the index counts (option 2) and
// nothing in the check-only option (item 142 = 1), where J does not count.
TEST_F(FlangeRigidity, MissingModulusIsAnError) {
    struct Case {
        float e_design, e_ambient;
        bool alt, check_only, error;
    };
    const Case cases[] = {
        {0, 30e6f, false, false, true}, {30e6f, 0, false, false, true},
        {0, 30e6f, true, false, true},  {30e6f, -1, true, false, true},
        {0, 30e6f, true, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        X(142) = c.check_only ? 1.0f : 0.0f;
        RigidityArgs a = flange(323648, 776755, 41);
        a.e_design = c.e_design;
        a.e_ambient = c.e_ambient;
        if (c.alt)
            B_FLG_RIGIDITY_ALT(a);
        else
            B_FLG_RIGIDITY(a);
        EXPECT_EQ(a.no_modulus, c.error ? 1 : 0);
        EXPECT_EQ(a.raised, 0.0f);
        EXPECT_EQ(a.t, 2.0f);
        if (c.error) {
            ASSERT_EQ(message_numbers(), (std::vector<int>{3911}));
            EXPECT_EQ(message(3911).kind, "Error");
            EXPECT_EQ(message(3911).value1, 10.0f);
            EXPECT_EQ(message(3911).value2, c.e_design > 0 ? c.e_ambient : c.e_design);
        } else {
            EXPECT_TRUE(messages().empty());
        }
    }
}

// A zero modulus or K = 1 gives no index (0) rather than a division.
TEST_F(FlangeRigidity, InvalidGeometryGivesNoIndex) {
    EXPECT_EQ(rigidity_loose(1000, 0, 1, 0.2f, 1.3f), 0.0f);
    EXPECT_EQ(rigidity_loose(1000, 30e6f, 1, 0.2f, 1.0f), 0.0f);
    EXPECT_EQ(rigidity_integral(1000, 0.2f, 1, 30e6f, 0, 0.3f, 3), 0.0f);
}

}  // namespace
}  // namespace hx::test
