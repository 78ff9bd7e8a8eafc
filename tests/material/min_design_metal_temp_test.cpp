// Minimum design metal temperature by ASME VIII-1 UCS-66: the exemption
// curves of Fig. UCS-66 (Table UCS-66), the UCS-66(b) reduction of Fig.
// UCS-66.1 and the entries of component 130. Expected values are read from
// the published table or worked by hand in the comments.
#include "material/min_design_metal_temp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

// Table UCS-66, read at the tabulated thicknesses and between them.
struct CurveCase {
    float t_in;
    int64_t curve;
    float expected;
};

TEST(MdmtCurveTable, TabulatedAndInterpolatedValues) {
    const CurveCase cases[] = {
        {1.0f, 3, 31.0f},      // curve B, 1 in: 31 F
        {1.03125f, 3, 32.5f},  // halfway between 1 in (31) and 1.0625 in (34)
        {0.3125f, 5, -55.0f},  // curve D, 5/16 in
        {2.0f, 4, 26.0f},      // curve C, 2 in: row 29 of the table
        {2.0f, 2, 99.0f},      // curve A, 2 in
        {6.0f, 5, 39.0f},      // curve D, last row
        {0.5f, 2, 32.0f},      // curve A, 1/2 in
    };
    for (const CurveCase& c : cases) {
        float t = 999.0f;
        B_MDMT_CURVE_TABLE(c.t_in, c.curve, t);
        EXPECT_FLOAT_EQ(t, c.expected) << c.t_in << " in, curve " << c.curve;
    }
    float untouched = 7.0f;
    B_MDMT_CURVE_TABLE(1.0f, 6, untouched);
    EXPECT_EQ(untouched, 7.0f);
}

// Fig. UCS-66.1 through its polynomial fit: 140 F at a ratio of 0.35 or
// less, none above 1. At 0.6: 1529.2113 - 9087.0732 x 0.6 + 22341.002 x
// 0.36 - 27460.553 x 0.216 + 16699.82 x 0.1296 - 4022.3845 x 0.07776
// = 1529.211 - 5452.244 + 8042.761 - 5931.479 + 2164.297 - 312.780 = 39.76.
// At 0.5: 1529.211 - 4543.537 + 5585.251 - 3432.569 + 1043.739 - 125.700
// = 56.40.
TEST(MdmtReduction, FigureUcs661) {
    EXPECT_NEAR(mdmt_ratio_reduction(0.6f), 39.76f, 0.05f);
    EXPECT_NEAR(mdmt_ratio_reduction(0.5f), 56.40f, 0.05f);
    EXPECT_EQ(mdmt_ratio_reduction(0.35f), 140.0f);
    EXPECT_EQ(mdmt_ratio_reduction(0.2f), 140.0f);
    EXPECT_EQ(mdmt_ratio_reduction(1.01f), 0.0f);
    EXPECT_NEAR(mdmt_ratio_reduction(1.0f), 0.0f, 0.5f);
}

// UHA-51 by UNS code and the listed exemptions.
TEST(MdmtRules, HighAlloyAndListedMaterials) {
    struct UnsCase {
        const char* uns;
        float thickness, expected;
    };
    const UnsCase cases[] = {
        {"S30400", 0.5f, -320.0f},  // 0.07 % C: not above 0.10
        {"S30200", 0.5f, -55.0f},   // 0.15 % C
        {"S31803", 0.25f, -20.0f},  // duplex up to 3/8 in
        {"S31803", 0.5f, 0.0f},     // duplex above: the curves apply
        {"N08800", 0.5f, -320.0f},  // nickel alloy, 0.10 % C
        {"K02700", 0.5f, 0.0f},     // carbon steel: no rule
    };
    for (const UnsCase& c : cases) {
        RC(rc::LENGTH_FACTOR) = 1;
        X(33) = 0;
        float carbon = 0.0f, t = 0.0f;
        B_MDMT_UNS_RULES(c.uns, carbon, t, c.thickness);
        EXPECT_EQ(t, c.expected) << c.uns;
    }
    float t = 0.0f, carbon = 0.0f;
    X(33) = 1;
    B_MDMT_UNS_RULES("S30400", carbon, t, 0.5f);
    EXPECT_EQ(t, -155.0f);
    EXPECT_FLOAT_EQ(carbon, 0.07f);
    X(33) = 0;

    float T = 20.0f;
    int64_t k = 3;
    B_MDMT_MAT_LOOKUP(4406, T, k);
    EXPECT_EQ(T, -320.0f);
    EXPECT_EQ(k, 0);
    T = -60.0f;
    k = 3;
    B_MDMT_MAT_LOOKUP(1264, T, k);  // -50 is not below -60
    EXPECT_EQ(T, -60.0f);
    EXPECT_EQ(k, 3);

    T = 0.0f;
    B_MDMT_EXEMPT_TEMP(1159, T, 2.0f);
    EXPECT_EQ(T, -55.0f);
    B_MDMT_EXEMPT_TEMP(1159, T, 3.0f);
    EXPECT_EQ(T, -40.0f);
}

class Mdmt : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // Cylinder 1 of SA-516 70 (material 1109: P-No. 1 Group 2, curve B),
    // t in thick, with a stored record: word 2 = E, word 3 the required
    // thickness with the allowance, word 13 the allowance. The vessel is
    // tested pneumatically (item 32 = 2), so UG-20(f) does not apply and
    // the curves and ratios stand; UG20fExemption tests the exemption.
    void shell(float t, float required, float allowance, float efficiency) {
        X(32) = 2;
        ZMAT(1) = 1109;
        ZTYP(1) = 1;
        ZTKS(1) = t;
        auto& w = engine().records.write;
        for (int n = 1; n <= 100; ++n) w.word(n) = 0.0f;
        w.word(2) = efficiency;
        w.word(3) = required;
        w.word(4) = t;
        w.word(13) = allowance;
        int64_t status = 0;
        DSKIO(2, 1, 4, 1, status);
    }
    // Entry n of component 130.
    static float entry(int n, int word) {
        int64_t status = 0;
        DSKIO(1, 1, 0, 130, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(5 * n - 5 + word);
    }
};

// 1 in SA-516 70 plate, curve B: Table UCS-66 gives 31 F at 1 in. With the
// required thickness equal to the corroded wall the ratio is 1: the curve
// of Fig. UCS-66.1 gives no reduction (word 5 = 0, final MDMT 31 F). The
// plate is P-No. 1 Group 2 on curve B at 1 in, but the vessel is tested
// pneumatically: UG-20(f) does not hold, so the part is not marked
// (component number stored +1) and keeps its 31 F.
TEST_F(Mdmt, OneInchSa516Grade70PlateOnCurveB) {
    shell(1.0f, 1.0f, 0.0f, 1.0f);
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), 31.0f);
    EXPECT_EQ(entry(1, 2), 3.0f);
    EXPECT_EQ(entry(1, 3), 1.0f);
    EXPECT_EQ(entry(1, 5), 0.0f);
    EXPECT_EQ(entry(1, 1) - entry(1, 5), 31.0f);
}

// The same plate with the UCS-66(b) reduction: allowance c = 0.125 in,
// required thickness (without c) 0.525 in, E = 1 (E* = max(0.8, E) = 1):
//   ratio = tr E* / (tn - c) = 0.525 x 1 / (1.0 - 0.125) = 0.600;
//   Fig. UCS-66.1 at 0.6: 39.76 F (see MdmtReduction), stored 39;
//   31 - 39.76 = -8.8 is not below -55: word 5 = 39, final MDMT
//   31 - 39 = -8 F.
TEST_F(Mdmt, OneInchPlateWithTheStressRatioReduction) {
    shell(1.0f, 0.65f, 0.125f, 1.0f);
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), 31.0f);
    EXPECT_NEAR(entry(1, 4), 0.6f, 1e-5);
    EXPECT_EQ(entry(1, 5), 39.0f);
    EXPECT_EQ(entry(1, 1) - entry(1, 5), -8.0f);
    EXPECT_NEAR(engine().mdmt_ratio.value(8, 1), 0.6f, 1e-5);
}

// A ratio of 0.3 (0.3 x 1 / 1.0), 0.35 or less: UCS-66(b)(3) lets the part
// go to -155 F whatever its curve gives (the 140 F of Fig. UCS-66.1 would
// stop at 31 - 140 = -109 F): word 5 = 31 + 155 = 186, final MDMT -155 F.
// In a Celsius run: 31 F = (31 - 32) / 1.8 = -0.56 C, to the nearest
// degree -1 C; -155 F is -104 C (the Code's SI value): word 5 = -1 + 104 =
// 103, final -104 C.
TEST_F(Mdmt, LowRatioAndCelsiusRun) {
    shell(1.0f, 0.3f, 0.0f, 1.0f);
    B_MNDTMP();
    EXPECT_EQ(entry(1, 5), 186.0f);
    EXPECT_EQ(entry(1, 1) - entry(1, 5), -155.0f);
    RC(rc::REPORT_UNITS) = 2;
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), -1.0f);
    EXPECT_EQ(entry(1, 5), 103.0f);
    EXPECT_EQ(entry(1, 1) - entry(1, 5), -104.0f);
}

// The Code's SI values in a Celsius run (Table UCS-66M, Fig. UCS-66.1M),
// each F value converted, (T - 32) / 1.8, and rounded to the nearest
// degree, where truncation toward zero made them a degree warmer:
//   - 3/8 in SA-516 70 plate, below 0.394 in: curve B gives -20 F =
//     -28.89 C, the Code's -29 C (truncated: -28); ratio 1, no reduction;
//   - 1 in plate, 31 F = -0.56 C: -1 C (truncated: 0); ratio 0.7 (0.7 in
//     required of 1.0 in, E* = 1): Fig. UCS-66.1 by its fit 29.97 F =
//     16.65 C, 17 C (truncated: 16): final -1 - 17 = -18 C.
// The vessel is tested pneumatically, so UG-20(f) stays out of the way.
TEST_F(Mdmt, CelsiusRunTakesTheCodesSiValues) {
    const struct {
        float t, required, curve_mdmt, reduction;
    } cases[] = {{0.375f, 0.375f, -29, 0}, {1.0f, 0.7f, -1, 17}};
    for (const auto& c : cases) {
        shell(c.t, c.required, 0.0f, 1.0f);
        RC(rc::REPORT_UNITS) = 2;
        B_MNDTMP();
        EXPECT_EQ(entry(1, 1), c.curve_mdmt) << c.t;
        EXPECT_EQ(entry(1, 5), c.reduction) << c.t;
        EXPECT_EQ(entry(1, 3), 1.0f) << c.t;
    }
}

// 3/8 in thick, below 0.394 in: curve B gives -20 F; the ratio 0.5
// (0.1875 / 0.375) allows 56.4 F, but -20 - 56.4 is below -55, so the
// reduction stops at -55 F: word 5 = 55 - 20 = 35. At -20 F the plate is
// not above -20 F, so no exemption mark.
TEST_F(Mdmt, ThinPlateStopsAtMinus55) {
    shell(0.375f, 0.1875f, 0.0f, 1.0f);
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), -20.0f);
    EXPECT_EQ(entry(1, 3), 1.0f);
    EXPECT_EQ(entry(1, 5), 35.0f);
}

// UCS-68(c): with the heat-treatment credit for every part (item 1700) and
// no heat treatment required by the code, a P-No. 1 plate's exemption
// temperature falls by 30 F: 31 - 30 = 1 F (note 866). When the code
// requires the treatment anyway (requirement flag 1), no credit: 31 F and
// note 871.
TEST_F(Mdmt, HeatTreatmentCredit) {
    shell(1.0f, 1.0f, 0.0f, 1.0f);
    X(1700) = 1;
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), 1.0f);
    EXPECT_TRUE(has_message(866));
}

TEST_F(Mdmt, HeatTreatmentRequiredByTheCodeGivesNoCredit) {
    shell(1.0f, 1.0f, 0.0f, 1.0f);
    X(1700) = 1;
    A(21, 41) = 1;
    RC(rc::ICOMP) = 1;  // 871 goes to the component current at the call
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), 31.0f);
    EXPECT_TRUE(has_message(871));
    EXPECT_FALSE(has_message(866));
}

// A body flange on the shell (21) takes the shell's ratio when that is
// lower: the flange's own ratio is d / (t - allowance) = 2.7 / 3.0 = 0.9,
// the shell's 0.6 (see OneInchPlateWithTheStressRatioReduction), so the
// flange entry shows 0.6. The flange is 3 in thick, above 1.5 in, so
// SA-516 70 goes to curve D, read at the governing thickness, the shell's
// 1 in: -30 F. 0.6 allows 39.76 F, but -30 - 39.76 is below -55: word 5 =
// 55 - 30 = 25, final -55 F.
TEST_F(Mdmt, BodyFlangeTakesTheShellsLowerRatio) {
    shell(1.0f, 0.65f, 0.125f, 1.0f);
    ZMAT(21) = 1109;
    ZTYP(21) = 1;
    ZTKS(21) = 3.0f;
    ZDIMI(21) = 2.7f;
    B_MNDTMP();
    EXPECT_NEAR(engine().mdmt_ratio.value(8, 21), 0.9f, 1e-6);
    EXPECT_EQ(entry(2, 3), 21.0f);
    EXPECT_EQ(entry(2, 1), -30.0f);
    EXPECT_EQ(entry(2, 2), 5.0f);
    EXPECT_NEAR(entry(2, 4), 0.6f, 1e-5);
    EXPECT_EQ(entry(2, 5), 25.0f);
}

// Governing thickness of a flat cover, SA-516 70 on curve B (Table
// UCS-66 at 1 in: 31 F; at 2 in: 63 F; below 0.394 in: -20 F):
//   welded to its cylinder (type 4), UCS-66(a)(1)(c): the larger of t / 4
//   and the thinner of the parts joined. A 1 in cover on a 2 in cylinder:
//   max(0.25, min(1, 2)) = 1 in -> 31 F (not the cylinder's 2 in, 63 F);
//   a 2 in cover on a 1 in cylinder: max(0.5, min(2, 1)) = 1 in, on curve D
//   as SA-516 70 over 1.5 in thick -> Table UCS-66 curve D at 1 in: -30 F;
//   the cover of a high-pressure closure (front type 34), held by its shear
//   ring without a weld, UCS-66(a)(3): t / 4 = 1.5 / 4 = 0.375 in -> -20 F,
//   the cylinder's 2 in left aside.
TEST_F(Mdmt, GoverningThicknessOfFlatCovers) {
    const struct {
        float cover, cylinder, front_type, mdmt;
    } cases[] = {{1.0f, 2.0f, 0, 31}, {2.0f, 1.0f, 0, -30}, {1.5f, 2.0f, 34, -20}};
    for (const auto& c : cases) {
        X(32) = 2;  // a pneumatic test: the UG-20(f) exemption stays out of the way
        ZMAT(2) = ZMAT(5) = 1109;
        ZTYP(2) = c.front_type;
        ZTKS(2) = c.cylinder;
        ZTYP(5) = 4;
        ZTKS(5) = c.cover;
        B_MNDTMP();
        // Entry 1 is the cylinder's, entry 2 the cover's.
        EXPECT_EQ(std::fabs(entry(2, 3)), 5.0f);
        EXPECT_EQ(entry(2, 1), c.mdmt) << c.cover << " " << c.cylinder;
        // A fresh model for the next case.
        TearDown();
        SetUp();
    }
}

// The channel of a high-pressure closure (front type 34) is rated under its
// ring groove; its record keeps that section's wall in word 20 beside the
// plate in word 4. The UCS-66(b) ratio takes the section's wall: required
// 0.2 in (word 44), allowance 0.125 in, E* = 1:
//   0.2 / (0.5 - 0.125) = 0.533333, where the plate would give
//   0.2 / (1.5 - 0.125) = 0.145455.
TEST_F(Mdmt, ClosureChannelRatioOnTheWallUnderItsGroove) {
    for (const float front_type : {34.0f, 21.0f}) {
        ZMAT(2) = 1109;
        ZTYP(2) = front_type;
        ZTKS(2) = 1.5f;
        auto& w = engine().records.write;
        for (int n = 1; n <= 100; ++n) w.word(n) = 0.0f;
        w.word(2) = 1.0f;
        w.word(4) = 1.5f;
        w.word(13) = 0.125f;
        w.word(20) = 0.5f;
        w.word(44) = 0.2f;
        int64_t status = 0;
        DSKIO(2, 1, 4, 2, status);
        B_MNDTMP();
        EXPECT_NEAR(engine().mdmt_ratio.value(8, 2), front_type == 34 ? 0.533333f : 0.145455f,
                    1e-5f);
        EXPECT_FLOAT_EQ(engine().mdmt_ratio.value(6, 2), front_type == 34 ? 0.5f : 1.5f);
        // A fresh model for the next case.
        TearDown();
        SetUp();
    }
}

// UCS-66(a)(1)(b): the pass-partition plate (44), 0.5 in SA-516 70, is
// fillet-welded into a 0.375 in front head cylinder; the governing
// thickness is the thinner part, 0.375 in, below 0.394 in: curve B gives
// -20 F (Table UCS-66 at 0.375 in: -20 F). Without a front cylinder or
// bonnet thickness the plate governs alone: 0.5 in on curve B, -7 F (Table
// UCS-66). No required thickness is stored: no ratio, no reduction. The
// vessel is tested pneumatically: UG-20(f) does not hold, no mark.
TEST_F(Mdmt, PassPartitionPlateTakesTheThinnerPartItIsWeldedTo) {
    X(32) = 2;
    ZMAT(44) = 1109;
    ZTKS(44) = 0.5f;
    ZTKS(2) = 0.375f;  // the front head cylinder's wall; its own entry needs a material
    B_MNDTMP();
    EXPECT_EQ(entry(1, 3), 44.0f);
    EXPECT_EQ(entry(1, 1), -20.0f);
    EXPECT_EQ(entry(1, 2), 3.0f);
    EXPECT_EQ(entry(1, 5), 0.0f);
    ZTKS(2) = 0.0f;
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), -7.0f);
    EXPECT_EQ(entry(1, 3), 44.0f);
    // Hydrotested at 300 F and 250 F, UG-20(f) holds (0.5 in <= 1 in on
    // curve B) and lifts nothing colder: -7 F is warmer than -20 F, so the
    // plate is marked, its curve's -7 F kept in word 1, and takes -20 F
    // (word 5 = -7 - (-20) = 13, no ratio in word 4).
    X(32) = 1;
    X(5) = 300;
    X(6) = 250;
    B_MNDTMP();
    EXPECT_EQ(entry(1, 1), -7.0f);
    EXPECT_EQ(entry(1, 3), -44.0f);
    EXPECT_EQ(entry(1, 4), 0.0f);
    EXPECT_EQ(entry(1, 5), 13.0f);
}

// UG-20(f): a P-No. 1 Group 2 plate on curve B, 1 in or less, in a vessel
// hydrostatically tested (item 32 not 2) with design temperatures from -20
// to 650 F (-29 C to 345 C) needs no impact test at -20 F (-29 C). One rule
// marks the part and gives it -20 F (-29 C) where UG-20(f) holds and its
// curve and ratio leave it warmer; elsewhere neither. The 1 in SA-516 70
// shell reads 31 F from Table UCS-66; each case gives its mark (word 3) and
// its final MDMT (word 1 - word 5):
//   - hydrotest, 300 F and 250 F: marked, -20 F (the curve's 31 F kept in
//     word 1, word 5 = 31 + 20 = 51);
//   - the same with the ratio 0.6 (31 - 39 = -8 F, warmer than -20): marked,
//     -20 F;
//   - the ratio 0.3 takes it to -155 F (UCS-66(b)(3)), colder: not marked,
//     -155 F;
//   - a design temperature of 700 F, above 650 F: not marked, 31 F;
//   - a design temperature of -30 F, below -20 F: not marked, 31 F;
//   - pneumatic test: not marked, 31 F;
//   - Celsius run, 150 C and 120 C (within -29 C to 345 C): marked, -29 C,
//     the code's SI value of -20 F;
//   - Celsius run at 350 C, above 345 C: not marked, 31 F = -0.56 C, to the
//     nearest degree -1 C.
struct Ug20fCase {
    const char* what;
    float test_kind, shell_temp, tube_temp, required, celsius_units, mark, final_mdmt;
};

TEST_F(Mdmt, UG20fExemption) {
    const Ug20fCase cases[] = {
        {"hydrotest", 1, 300, 250, 1.0f, 1, -1, -20},
        {"ratio 0.6", 1, 300, 250, 0.65f, 1, -1, -20},
        {"ratio 0.3", 1, 300, 250, 0.3f, 1, 1, -155},
        {"above 650 F", 1, 700, 250, 1.0f, 1, 1, 31},
        {"below -20 F", 1, 300, -30, 1.0f, 1, 1, 31},
        {"pneumatic", 2, 300, 250, 1.0f, 1, 1, 31},
        {"Celsius", 1, 150, 120, 1.0f, 2, -1, -29},
        {"Celsius above 345 C", 1, 350, 120, 1.0f, 2, 1, -1},
    };
    for (const Ug20fCase& c : cases) {
        shell(1.0f, c.required, c.required == 0.65f ? 0.125f : 0.0f, 1.0f);
        X(32) = c.test_kind;
        X(5) = c.shell_temp;
        X(6) = c.tube_temp;
        RC(rc::REPORT_UNITS) = c.celsius_units;
        B_MNDTMP();
        EXPECT_EQ(entry(1, 3), c.mark) << c.what;
        EXPECT_EQ(entry(1, 1) - entry(1, 5), c.final_mdmt) << c.what;
        if (c.mark < 0) {
            EXPECT_EQ(entry(1, 4), 0.0f) << c.what;
        }
    }
}

}  // namespace
}  // namespace hx
