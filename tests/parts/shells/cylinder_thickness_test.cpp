// Cylinder thickness formulas and the pipe-material tests. Expected numbers
// are hand calculations from the formulas of ASME VIII-1 UG-27, Appendices
// 1-1 and 1-2 and Division 2 paragraph 4.3.3 with the inputs stated.
#include "parts/shells/cylinder_thickness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "material/mat_prop_hook.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using CylThick = test::ShellTest;

// 24 in inside diameter, 0.125 in corrosion allowance: R = 12.125 in
// (corroded), S = 20000 psi, E = 0.85, P = 150 psi.
constexpr float kR = 12.125f, kS = 20000, kE = 0.85f, kP = 150, kCa = 0.125f;

TEST_F(CylThick, Ug27CircumferentialStressOnTheInsideRadius) {
    // t = P R / (S E - 0.6 P) = 150 x 12.125 / (17000 - 90) = 0.10756 in, + CA.
    const double t = 150.0 * 12.125 / (17000.0 - 90.0);
    EXPECT_NEAR(B_CYL_THICK(kP, 0, kR, kS, kE, kCa, 0), t + 0.125, 5e-5);
    EXPECT_NEAR(t, 0.1076, 5e-5);
    // The extra allowance adds like the corrosion term.
    EXPECT_NEAR(B_CYL_THICK(kP, 0, kR, kS, kE, kCa, 0.0625f), t + 0.1875, 5e-5);
}

TEST_F(CylThick, Appendix11OnTheOutsideRadiusAndTheInsideRadiusWinsWhenBothAreGiven) {
    // Do = 24.75 in: t = P Ro / (S E + 0.4 P) = 150 x 12.375 / (17000 + 60).
    EXPECT_NEAR(B_CYL_THICK(kP, 12.375f, 0, kS, kE, 0, 0), 150.0 * 12.375 / 17060.0, 5e-6);
    EXPECT_NEAR(B_CYL_THICK(kP, 12.375f, kR, kS, kE, 0, 0), 150.0 * 12.125 / 16910.0, 5e-6);
}

TEST_F(CylThick, ZeroAllowableOrEfficiencyGivesNoThickness) {
    EXPECT_EQ(B_CYL_THICK(kP, 0, kR, 0, kE, kCa, 0.1f), 0.0f);
    EXPECT_EQ(B_CYL_THICK(kP, 0, kR, kS, 0, kCa, 0.1f), 0.0f);
    EXPECT_EQ(B_CYL_THICK(kP, 0, kR, 0, kE, kCa, 0.1f), 0.0f);
}

TEST_F(CylThick, NeitherRadiusGivesTheAllowancesAlone) {
    EXPECT_FLOAT_EQ(B_CYL_THICK(kP, 0, 0, kS, kE, kCa, 0.0625f), 0.1875f);
}

// Division 2, 4.3.3: t = R (exp(P / (S E)) - 1); with only Ro the search
// steps the thickness by 1/16 in.
TEST_F(CylThick, Division2ExponentialFormAndOutsideRadiusSearch) {
    X(1109) = 2;
    const double growth = std::exp(150.0 / 17000.0) - 1.0;
    EXPECT_NEAR(B_CYL_THICK(kP, 12.375f, kR, kS, kE, kCa, 0), 12.125 * growth + 0.125, 1e-5);
    // s = 1/16: m = growth x (12.375 - 0.0625) = 0.1091 > s; s = 1/8:
    // m = growth x 12.25 = 0.10857 <= s, the result is that last m.
    EXPECT_NEAR(B_CYL_THICK(kP, 12.375f, 0, kS, kE, 0, 0), growth * 12.25, 1e-5);
    // P = 0: exp(0) - 1 = 0, only the allowances remain in both forms.
    EXPECT_FLOAT_EQ(B_CYL_THICK(0, 0, kR, kS, kE, kCa, 0.1f), 0.225f);
    EXPECT_FLOAT_EQ(B_CYL_THICK(0, 12.375f, 0, kS, kE, kCa, 0.1f), 0.225f);
    EXPECT_FALSE(has_message(kMsgBeyondThinWall));
}

// Beyond 0.385 S E the thin-wall formula of UG-27(c)(1) no longer holds: an
// error, and the thickness of Appendix 1-2(a)(1),
// t = R (sqrt(Z) - 1), Z = (S E + P) / (S E - P).
TEST_F(CylThick, PressureBeyondTheThinWallRangeIsAnErrorWithTheThickWallThickness) {
    RC(rc::ICOMP) = 1;
    const float p = 8000;  // above 0.385 x 17000 = 6545
    const double z = (17000.0 + 8000.0) / (17000.0 - 8000.0);
    EXPECT_NEAR(B_CYL_THICK(p, 0, kR, kS, kE, kCa, 0), 12.125 * (std::sqrt(z) - 1) + 0.125, 1e-4);
    const test::Message m = message(static_cast<int>(kMsgBeyondThinWall));
    EXPECT_EQ(m.kind, "Error");
    EXPECT_EQ(m.component, 1);
    EXPECT_FLOAT_EQ(m.value1, 8000.0f);
    EXPECT_NEAR(m.value2, 0.385 * 17000, 0.01);
}

TEST_F(CylThick, OutsideRadiusBeyondTheThinWallRangeUsesAppendix12) {
    RC(rc::ICOMP) = 1;
    // On the outside radius: t = Ro (sqrt(Z) - 1) / sqrt(Z).
    const double z = 25000.0 / 9000.0;
    EXPECT_NEAR(B_CYL_THICK(8000, 12.375f, 0, kS, kE, 0, 0),
                12.375 * (std::sqrt(z) - 1) / std::sqrt(z), 1e-4);
    EXPECT_TRUE(has_message(static_cast<int>(kMsgBeyondThinWall)));
}

// At P >= S E Appendix 1-2 has no wall: Z = (S E + P) / (S E - P) has no
// bound. The result is no wall (not the allowances alone, which would read
// as a thin part that holds), on either radius, with the error and P, S E.
TEST_F(CylThick, NoWallCarriesAPressureAtOrAboveSE) {
    RC(rc::ICOMP) = 1;
    const struct {
        float p, ro, r;
    } cases[] = {{17000, 0, kR}, {25000, 0, kR}, {17000, 12.375f, 0}, {25000, 12.375f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(B_CYL_THICK(c.p, c.ro, c.r, kS, kE, kCa, 0.0625f), kNoWallThickness) << c.p;
        EXPECT_TRUE(no_wall(B_CYL_THICK(c.p, c.ro, c.r, kS, kE, 0, 0))) << c.p;
    }
    const test::Message m = message(static_cast<int>(kMsgBeyondThinWall));
    EXPECT_EQ(m.kind, "Error");
    EXPECT_FLOAT_EQ(m.value1, 17000.0f);
    EXPECT_FLOAT_EQ(m.value2, 17000.0f);
    // Just below S E the wall is finite: P = 16000, Z = 33000 / 1000 = 33,
    // t = 12.125 (sqrt(33) - 1) = 57.53 in.
    EXPECT_NEAR(B_CYL_THICK(16000, 0, kR, kS, kE, 0, 0), 12.125 * (std::sqrt(33.0) - 1), 1e-2);
}

TEST_F(CylThick, AtTheLimitTheThinWallFormulaStillHolds) {
    const float p = 0.385f * 17000.0f;
    EXPECT_NEAR(B_CYL_THICK(p, 0, kR, kS, kE, 0, 0), p * 12.125 / (17000 - 0.6 * p), 1e-5);
    EXPECT_FALSE(has_message(static_cast<int>(kMsgBeyondThinWall)));
}

// UG-27(c)(2): t = P R / (2 S E + 0.4 P) = 150 x 12.125 / (34000 + 60).
TEST_F(CylThick, LongitudinalStress) {
    EXPECT_NEAR(B_CYL_LONG_THICK(kP, kR, kS, kE, kCa, 0), 150.0 * 12.125 / 34060.0 + 0.125, 1e-6);
    EXPECT_EQ(B_CYL_LONG_THICK(kP, 0, kS, kE, kCa, 0), 0.0f);
}

// 87.5 % of the standard-weight walls of ASME B36.10M.
TEST_F(CylThick, StandardPipeWall) {
    struct Case {
        float unit, value;
        int64_t mode;
        float wall;
    } cases[] = {
        {1, 12.75f, 1, 0.328f}, {1, 20, 1, 0.328f},   {1, 4.5f, 1, 0.207f},  {1, 4, 0, 0.207f},
        {1, 0.1f, 0, 0.06f},    {1, 13, 0, 0.328f},   {2, 114.3f, 1, 5.27f}, {2, 100, 0, 5.27f},
        {2, 400, 0, 8.34f},     {1, 4.4f, 1, 0.207f},
    };
    for (const Case& c : cases) {
        float wall = -1;
        B_STD_PIPE_WALL(c.unit, c.value, c.mode, wall);
        EXPECT_FLOAT_EQ(wall, c.wall) << c.unit << " " << c.value << " " << c.mode;
    }
}

// Pipe-material test on a stand-in material: class, description, size limits.
struct PipeMaterial {
    float cls;
    std::string text;
    float limit1, limit2;
};
std::map<int, PipeMaterial>& pipe_materials() {
    static std::map<int, PipeMaterial> m;
    return m;
}
void pipe_fetch(int64_t kind, float code, float&, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    const PipeMaterial& m = pipe_materials()[static_cast<int>(code)];
    if (kind == 1) {
        r.result(4) = m.cls;
        r.result(26) = m.limit1;
        r.result(27) = m.limit2;
    }
    if (kind == 3) r.result_name = m.text;
}

TEST_F(CylThick, PipeMaterialByClassDescriptionAndSizeLimit) {
    pipe_materials() = {{2001, {1, "SA-106 B seamless pipe", 4, 4}},
                        {2002, {1, "SA-106 B seamless pipe", 4, 5}},
                        {2003, {25, "SA-312 TP304 NPS 1/2 to 24", 0, 0}},
                        {2004, {2, "Tube 0.75 O.D.", 0, 0}},
                        {2005, {26, "welded DN 15 to 600", 0, 0}},
                        {2006, {51, "SA-516 70 plate NPS", 10, 10}},
                        {2007, {1, "pipe DN80 and NPS3", 0, 0}}};
    set_mat_prop_fetch(pipe_fetch);
    RC(rc::LENGTH_FACTOR) = 1;
    EXPECT_FALSE(B_IS_PIPE_MATERIAL(2001));  // no mark, limits 4 in
    EXPECT_TRUE(B_IS_PIPE_MATERIAL(2002));   // a limit of 5 in
    EXPECT_TRUE(B_IS_PIPE_MATERIAL(2003));   // " NPS "
    EXPECT_TRUE(B_IS_PIPE_MATERIAL(2004));   // "O.D."
    EXPECT_TRUE(B_IS_PIPE_MATERIAL(2005));   // " DN "
    EXPECT_FALSE(B_IS_PIPE_MATERIAL(2006));  // plate class
    EXPECT_FALSE(B_IS_PIPE_MATERIAL(2007));  // "DN", "NPS" without their blanks
    EXPECT_TRUE(B_IS_PIPE_CLASS(2001));
    EXPECT_FALSE(B_PIPE_SIZE_LIMIT(2001));
    EXPECT_FLOAT_EQ(B_MAT_CLASS_VALUE(2003), 25.0f);
    EXPECT_EQ(B_MAT_RECORD_COPY(2004).str(), "Tube 0.75 O.D.");
    // In millimetre units the limit is 4.75 in x 25.4 = 120.65 mm.
    RC(rc::LENGTH_FACTOR) = 25.4f;
    pipe_materials()[2008] = {1, "pipe", 120, 120};
    pipe_materials()[2009] = {1, "pipe", 121, 0};
    EXPECT_FALSE(B_IS_PIPE_MATERIAL(2008));
    EXPECT_TRUE(B_IS_PIPE_MATERIAL(2009));
    set_mat_prop_fetch(nullptr);
}

}  // namespace
}  // namespace hx
