// Standard nozzle flanges: B16.5 dimensions from the flange dimension file,
// ratings of group 1.2 (ASME B16.5-2003 Table F2-1.2, the group the program
// folder carries), the class choice, the equivalent-pressure check of the
// nozzle loads with its check record, and the default load table.
#include "parts/flanges/standard_nozzle_flanges.h"

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_fake.h"
#include "parts/flanges/b16_5_lookups.h"
#include "parts/flanges/din_flanges.h"
#include "parts/flanges/flange_fixture.h"
#include "run/record_store.h"

namespace hx::test {
namespace {

// 9001: B16.5 group 1.2 (record 2 of the rating file, header word 28);
// 9002: no group. Allowable stress 20000 psi at any temperature; gaskets of
// kind 1, 1/8 in thick.
void flange_fetch(int64_t kind, float code, float&, float, float) {
    auto& r = engine().material.result;
    r.fill(0.0f);
    if (kind == 1 && static_cast<int>(code) == 9001) r(28) = 2;
    if (kind == 1) r(20) = 105000;
    if (kind == 5) r(1) = 20000;
    if (kind == 2) {
        r(3) = 0.125f;
        r(6) = 1;
    }
}

class StandardFlanges : public FlangeCalcTest {
  protected:
    void SetUp() override {
        FlangeCalcTest::SetUp();
        set_mat_prop_fetch(&flange_fetch);
        use_scratch_folder();
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        FlangeCalcTest::TearDown();
    }
    float mawp(int k, int64_t component) { return engine().mawp.value(k, component); }

    // Nozzle 1 on the shell (host 1): NPS 6 neck 6.625 x 0.28 in, a type-54
    // flange of material 9001, bolting 9003; shell side at `p` psi and 400 F.
    void nps6_nozzle(float p) {
        ZMAT(61) = 1109;
        ZOD(61) = 6.625f;
        ZTKS(61) = 0.28f;
        ZNO(61) = 3;
        ZDIMF(61) = 1;
        ZTYP(61) = ZTYP(81) = 54;
        ZMAT(81) = 9001;
        ZMAT(131) = 9003;
        X(19) = 1;
        RC(70) = p;
        ZNO(124) = 400;
    }
    // The same nozzle as DN 100 (114.3 x 6 mm) in an SI job of the DIN
    // standard (item 19 = 3) at 100 C and pressure p (MPa), type 51.
    void din_si_nozzle(float p) {
        nps6_nozzle(p);
        RC(rc::UNIT_SYSTEM) = 2;
        RC(rc::LENGTH_FACTOR) = 25.4f;
        ZTKS(124) = 2;
        ZOD(61) = 114.3f;
        ZTKS(61) = 6;
        ZTYP(61) = ZTYP(81) = 51;
        ZNO(124) = 100;
        X(19) = 3;
    }
    float record_word(int64_t component, int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, component, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(n);
    }
};

// NPS 6 from the flange dimension file (ASME B16.5 tables as carried in
// b16_5_flange_dimensions_inch.csv): class 300 O = 12.5, W = 10.62, 12
// bolts of 3/4 in in 0.875 in holes, tf = 1.38, X = 8.12, weld-neck Y =
// 3.82; class 150 slip-on Y = 1.5, O = 11, raised face R = 8.5. The file
// carries no bores: the bore is the NPS (6 in).
TEST_F(StandardFlanges, B16DimensionsByTypeAndClass) {
    AnsiFlangeDims d;
    B_ANSI_DIMENSIONS(300, 6.625f, 54, d);
    EXPECT_FLOAT_EQ(d.outside_diameter, 12.5f);
    EXPECT_FLOAT_EQ(d.bolt_circle, 10.62f);
    EXPECT_FLOAT_EQ(d.bolt_hole, 0.875f);
    EXPECT_FLOAT_EQ(d.bolt_count, 12);
    EXPECT_FLOAT_EQ(d.bolt_diameter, 0.75f);
    EXPECT_FLOAT_EQ(d.thickness, 1.38f);
    EXPECT_FLOAT_EQ(d.hub_diameter, 8.12f);
    EXPECT_FLOAT_EQ(d.length_through_hub, 3.82f);
    EXPECT_FLOAT_EQ(d.bore, 6.0f);
    EXPECT_FALSE(d.bore_from_table);
    B_ANSI_DIMENSIONS(150, 6.625f, 51, d);
    EXPECT_FLOAT_EQ(d.outside_diameter, 11.0f);
    EXPECT_FLOAT_EQ(d.length_through_hub, 1.5f);
    EXPECT_FLOAT_EQ(d.gasket_od, 8.5f);
    // SI job: every length times 25.4 (class 150 O = 279.4 mm).
    RC(rc::LENGTH_FACTOR) = 25.4f;
    B_ANSI_DIMENSIONS(150, 168.3f, 51, d);
    EXPECT_NEAR(d.outside_diameter, 279.4f, 1e-3f);
}

// Type 55 of NPS 1/2 class 300 takes the fixed long-neck values: bore 0.5,
// length through hub 9.0, neck 1.5 in. Type 57 takes the neck diameter of
// the built-in outside-diameter table (class 300 NPS 6: 12.5).
TEST_F(StandardFlanges, LongNeckTypes) {
    AnsiFlangeDims d;
    B_ANSI_DIMENSIONS(300, 0.84f, 55, d);
    EXPECT_FLOAT_EQ(d.bore, 0.5f);
    EXPECT_FLOAT_EQ(d.length_through_hub, 9.0f);
    EXPECT_FLOAT_EQ(d.hub_diameter, 1.5f);
    B_ANSI_DIMENSIONS(300, 6.625f, 57, d);
    EXPECT_FLOAT_EQ(d.hub_diameter, 12.5f);
}

// 2.4 in lies within 2 % of NPS 2 (2.375 x 1.02 = 2.4225); 2.45 in matches
// nothing (message 110 with 2.45, zero dimensions). 1600 mm in an SI job is
// 63 in, above NPS 60: message 109, or 110 under code option 3.
TEST_F(StandardFlanges, DiameterWindowAndMessages) {
    AnsiFlangeDims d;
    B_ANSI_DIMENSIONS(150, 2.4f, 51, d);
    EXPECT_FLOAT_EQ(d.outside_diameter, 6.0f);
    B_ANSI_DIMENSIONS(150, 2.45f, 51, d);
    EXPECT_EQ(d.outside_diameter, 0.0f);
    EXPECT_EQ(d.bolt_count, 0.0f);
    EXPECT_FLOAT_EQ(message(110).value1, 2.45f);
    RC(rc::LENGTH_FACTOR) = 25.4f;
    B_ANSI_DIMENSIONS(150, 1600, 51, d);
    EXPECT_TRUE(emitted_any(109));
}

// ASME B16.5-2003 Table F2-1.2 (group 1.2), 400 F: class 150 200 psig,
// class 300 705 psig; 350 F lies halfway between 300 F (730) and 400 F
// (705): class 300 717.5 psig. Lowest class for 600 psig at 400 F: class
// 150 holds 200, class 300 holds 705 -> 300; for 800 psig: class 400 (940)
// -> reported as 600 while cell 142 is 0.
TEST_F(StandardFlanges, Group12RatingsAt400F) {
    struct Case {
        float t, cls, rating;
    };
    for (const Case c : {Case{400, 150, 200}, Case{400, 300, 705}, Case{350, 300, 717.5f}}) {
        float p = 0, cls = c.cls;
        B_ANSI_RATING(c.t, p, 9001, cls);
        EXPECT_FLOAT_EQ(p, c.rating) << c.t << " F class " << c.cls;
    }
    float p = 600, cls = 0;
    B_ANSI_RATING(400, p, 9001, cls);
    EXPECT_EQ(cls, 300.0f);
    p = 800;
    cls = 0;
    B_ANSI_RATING(400, p, 9001, cls);
    EXPECT_EQ(cls, 600.0f);
}

// An ungrouped material is taken as group 1.1 (carbon-steel forgings) when
// item 20 is 4: class 150 at 400 F is 200 psig (B16.5 group 1.1 table),
// not the 150 psi handed in, and no record is missing (no 3915).
TEST_F(StandardFlanges, UngroupedMaterialRatedAsGroup11) {
    X(20) = 4;  // ungrouped materials are taken as group 1.1
    float p = 150, cls = 150;
    B_ANSI_RATING(400, p, 9002, cls);
    EXPECT_EQ(p, 200.0f);
    EXPECT_FALSE(emitted_any(3915));
}

// Group 1.2 is rated to 900 F in the carried table: at 950 F class 150 has
// no rating: 0 and a Limit, not the pressure handed in.
TEST_F(StandardFlanges, RatingAboveTheTableIsZero) {
    float p = 150, cls = 150;
    B_ANSI_RATING(950, p, 9001, cls);
    EXPECT_EQ(p, 0.0f);
    EXPECT_TRUE(emitted_any(3913));
}

// The whole set-up of one NPS 6 weld-neck flange at 600 psi and 400 F: the
// lowest class is 300 (705 psi, Table F2-1.2), which becomes the side's
// class and the flange's working class; the class 300 dimensions go into
// the flange, bolting and gasket cells (hub length Y - tf = 3.82 - 1.38 =
// 2.44); the reference temperature is 70 F, rated at the 100 F column (750
// psi). Without loads there is no load term: MAWP = 705, MAP = 750.
TEST_F(StandardFlanges, ClassChosenDimensionsAndRatingsRecorded) {
    nps6_nozzle(600);
    B_ANSI();
    EXPECT_EQ(ZOD(124), 300.0f);
    EXPECT_EQ(ZDIMF(81), 300.0f);
    EXPECT_EQ(ZDIMJ(81), 2.0f);
    EXPECT_FLOAT_EQ(ZOD(81), 12.5f);
    EXPECT_FLOAT_EQ(ZTKS(81), 1.38f);
    EXPECT_FLOAT_EQ(ZDIMC(81), 2.44f);
    EXPECT_FLOAT_EQ(ZNO(131), 12);
    EXPECT_FLOAT_EQ(ZDIMA(131), 10.62f);
    EXPECT_FLOAT_EQ(ZOD(131), 0.75f);
    EXPECT_EQ(ZMAT(171), 301.0f);
    EXPECT_FLOAT_EQ(ZTKS(171), 0.125f);
    // Bolting strength columns: header word 20 and 90 % of it.
    EXPECT_FLOAT_EQ(A(17, 131), 105000);
    EXPECT_FLOAT_EQ(A(21, 131), 94500);
    EXPECT_FLOAT_EQ(mawp(3, 81), 705);
    EXPECT_FLOAT_EQ(mawp(6, 81), 750);
    EXPECT_FLOAT_EQ(mawp(4, 81), 70);
    EXPECT_FLOAT_EQ(mawp(3, 131), 705);
    EXPECT_FLOAT_EQ(record_word(171, 19), 705);
    EXPECT_FLOAT_EQ(record_word(171, 20), 750);
    EXPECT_EQ(record_word(171, 13), 0.0f);
    EXPECT_FALSE(emitted_any(967));
}

// A given side class below the one needed: 724, and the side keeps 150.
TEST_F(StandardFlanges, GivenClassBelowTheNeededOne) {
    nps6_nozzle(600);
    ZOD(124) = 150;
    B_ANSI();
    EXPECT_TRUE(emitted_any(724));
    EXPECT_EQ(ZOD(124), 150.0f);
    EXPECT_EQ(ZDIMF(81), 150.0f);
}

// Equivalent pressure of the nozzle loads on a class 150 NPS 6 flange at
// 150 psi and 400 F (R1 = 200, R2 = 290 psi at 70 F):
//   G = R - N = 8.5 - 0 = 8.5 in (raised face, no gasket width carried)
//   F = 1000 lbf, M = 36000 in-lbf
//   Pe = 4F/(pi G^2) + 16M/(pi G^3) = 4000/226.98007 + 576000/1929.3295
//      = 17.62269 + 298.5492 = 316.1719 psi
//   f = 1.2 (class 150)
//   MAWP = min(200, 2.2 x 200 - 316.1719) = 123.8281 psi  (< 150: 967)
//   MAP  = min(290, 2.2 x 290 - 316.1719) = 290 psi
TEST_F(StandardFlanges, NozzleLoadsReduceTheRating) {
    nps6_nozzle(150);
    ZTYP(61) = ZTYP(81) = 51;
    X(3801) = -1000;  // the force counts by its size
    X(3831) = 36000;
    B_ANSI();
    EXPECT_EQ(ZDIMF(81), 150.0f);
    EXPECT_NEAR(record_word(171, 1), 316.1719f, 1e-3f);
    EXPECT_NEAR(record_word(171, 2), 123.8281f, 1e-3f);
    EXPECT_FLOAT_EQ(record_word(171, 3), 290);
    EXPECT_FLOAT_EQ(record_word(171, 4), 1.2f);
    EXPECT_FLOAT_EQ(record_word(171, 12), 8.5f);
    EXPECT_NEAR(record_word(171, 13), 123.8281f, 1e-3f);
    EXPECT_NEAR(mawp(3, 81), 123.8281f, 1e-3f);
    EXPECT_TRUE(emitted_any(967));
}

// The gasket reaction diameter of Appendix 2 (Table 2-5.2, sketch 1a,
// b0 = N/2) on the raised face of an NPS 6 flange, R = 8.5 in:
//   N = 0.9375 in: b0 = 0.46875 > 1/4, b = 0.5 sqrt(0.46875) = 0.342327,
//     G = 8.5 - 2 x 0.342327 = 7.815347 in
//   N = 0.4 in: b0 = 0.2 <= 1/4, G = the mean diameter 8.5 - 0.4 = 8.1 in
//   in millimetres, R = 215.9, N = 23.8125: b0 = 11.90625 > 6.35, b = 2.5
//     sqrt(11.90625) = 8.626359, G = 215.9 - 17.252717 = 198.647283 mm
//   no width: G = R; no raised face: 0.
TEST(GasketReactionDiameter, AppendixTwoOnTheRaisedFace) {
    EXPECT_NEAR(gasket_reaction_diameter(8.5f, 0.9375f, 1), 7.815347f, 1e-5f * 7.815347f);
    EXPECT_NEAR(gasket_reaction_diameter(8.5f, 0.4f, 1), 8.1f, 1e-5f * 8.1f);
    EXPECT_NEAR(gasket_reaction_diameter(215.9f, 23.8125f, 25.4f), 198.647283f,
                1e-5f * 198.647283f);
    EXPECT_FLOAT_EQ(gasket_reaction_diameter(8.5f, 0, 1), 8.5f);
    EXPECT_EQ(gasket_reaction_diameter(0, 0.9375f, 1), 0.0f);
}

// The loads of a class 150 NPS 6 flange (R1 = 200, R2 = 290 psi) with a
// given gasket width N = 0.9375 in (item 2615 + i; the standard carries
// none) and both bending moments, MC = 36000 and ML = 27000 in-lbf, F =
// 1000 lbf. UG-44(b) takes the resultant moment:
//   M = sqrt(36000^2 + 27000^2) = 45000 in-lbf, G = 7.815347 in (above)
//   Pe = 4F/(pi G^2) + 16M/(pi G^3) = 20.84556 + 480.1068 = 500.9524 psi
//   MAWP = max(0, min(200, 2.2 x 200 - 500.9524)) = 0
//   MAP = min(290, 2.2 x 290 - 500.9524) = 137.0476 psi
TEST_F(StandardFlanges, GivenGasketWidthAndResultantMoment) {
    nps6_nozzle(150);
    ZTYP(61) = ZTYP(81) = 51;
    ZDIMA(171) = 0.9375f;
    X(3801) = 1000;
    X(3831) = 36000;
    X(3841) = 27000;
    B_ANSI();
    EXPECT_FLOAT_EQ(ZDIMA(171), 0.9375f);  // kept: the standard has none
    EXPECT_NEAR(record_word(171, 12), 7.815347f, 1e-5f * 7.815347f);
    EXPECT_NEAR(record_word(171, 8), 45000.0f, 1e-5f * 45000.0f);
    EXPECT_NEAR(record_word(171, 1), 500.9524f, 1e-5f * 500.9524f);
    EXPECT_EQ(record_word(171, 2), 0.0f);
    EXPECT_NEAR(record_word(171, 3), 137.0476f, 1e-5f * 137.0476f);
    EXPECT_FALSE(emitted_any(kMsgGasketWidthMissing));
}

// A class 300 flange of NPS 6 now has its raised face (R = 8.5 in from the
// B16.5 facing table, the same for every class): loads without a gasket
// width are checked on G = R, with a note that no width was known.
//   F = 400, MC = 3000: Pe = 1600/(pi 72.25) + 48000/(pi 614.125)
//     = 7.049291 + 24.87902 = 31.92831 psi
TEST_F(StandardFlanges, Class300RaisedFaceWithoutGasketWidth) {
    nps6_nozzle(600);
    X(3801) = 400;
    X(3831) = 3000;
    B_ANSI();
    EXPECT_EQ(ZDIMF(81), 300.0f);
    EXPECT_FLOAT_EQ(ZOD(171), 8.5f);
    EXPECT_FLOAT_EQ(record_word(171, 12), 8.5f);
    EXPECT_NEAR(record_word(171, 1), 31.92831f, 1e-5f * 31.92831f);
    EXPECT_TRUE(emitted_any(kMsgGasketWidthMissing));
    EXPECT_FALSE(emitted_any(970));
}

// Default loads of NPS 6 class 150 (US values): F2 800 lb, F3 = F1 1000 lb,
// M1 1530, M2 2460, M3 1940 ft lb (x 12 in-lb). The check then takes F =
// item 3801 = 800 and M = item 3831 = 18360 in-lb:
//   Pe = 3200/226.98007 + 293760/1929.3295 = 14.09815 + 152.2598 = 166.358
//   MAWP = min(200, 440 - 166.358) = 200. A given item is kept.
TEST_F(StandardFlanges, DefaultLoadTableFillsUnsetItems) {
    nps6_nozzle(150);
    ZTYP(61) = ZTYP(81) = 51;
    X(333) = 2;
    X(224) = 1;
    X(3841) = 5;
    B_ANSI();
    EXPECT_FLOAT_EQ(X(3801), 800);
    EXPECT_FLOAT_EQ(X(3811), 1000);
    EXPECT_FLOAT_EQ(X(3821), 1000);
    EXPECT_FLOAT_EQ(X(3831), 18360);
    EXPECT_FLOAT_EQ(X(3841), 5);
    EXPECT_FLOAT_EQ(X(3851), 29520);
    EXPECT_NEAR(record_word(171, 1), 166.358f, 1e-3f);
    EXPECT_FLOAT_EQ(record_word(171, 2), 200);
}

// Metric job: NPS 2 class 150 M1 = 270 N m x 1000 x 0.101972 = 27532.44
// kgf mm. An NPS 5 flange (size row 3) has no default loads.
TEST_F(StandardFlanges, DefaultLoadsInMetricUnitsAndMissingSizes) {
    nps6_nozzle(150);
    ZTKS(124) = 3;
    RC(rc::LENGTH_FACTOR) = 25.4f;
    ZDIMF(81) = 150;
    ZDIMB(81) = 60.3f;
    X(333) = 2;
    X(224) = 1;
    nozzle_flange_load_check(1, 200, 290, 150);
    EXPECT_NEAR(X(3831), 27532.44f, 0.01f);
    X(3832) = 0;
    ZDIMF(82) = 150;
    ZDIMB(82) = 141.3f;  // NPS 5
    nozzle_flange_load_check(2, 200, 290, 150);
    EXPECT_EQ(X(3832), 0.0f);
}

// A flange material without a B16.5 group is not rated: 3917, and neither
// a class search message nor a MAWP.
TEST_F(StandardFlanges, MaterialWithoutGroupIsNotRated) {
    nps6_nozzle(150);
    ZMAT(81) = 9002;
    ZOD(124) = 150;
    B_ANSI();
    EXPECT_TRUE(emitted_any(kMsgFlangeNotRated));
    EXPECT_FALSE(emitted_any(36));
    EXPECT_EQ(mawp(3, 81), 0.0f);
    EXPECT_FLOAT_EQ(ZOD(81), 11.0f);  // the class 150 dimensions still come
}

// DIN standard (item 19 = 3) in an SI job at 1.2 MPa: the slip-on file has
// no PN above 1.0 MPa (682), so the flange becomes a weld neck (type 54)
// from B_DINDM, PN 16 DN 100 (EN 1092-1 type 11: D 220, C2 20, K 180,
// 8 x M16, H2 52 mm, which a weld-neck flange of that file keeps as its hub
// length; d1 158, bore 114.3 - 2 x 3.6 = 107.1, gasket width 25.45 mm).
// DIN flanges are not rated: no MAWP is recorded.
TEST_F(StandardFlanges, DinFlangeFromTheWeldNeckFile) {
    din_si_nozzle(1.2f);
    B_ANSI();
    EXPECT_TRUE(emitted_any(682));
    EXPECT_EQ(ZDIMJ(81), 4.0f);
    EXPECT_EQ(ZTYP(81), 54.0f);
    EXPECT_EQ(ZTYP(61), 54.0f);
    EXPECT_EQ(ZDIMF(81), 16.0f);
    EXPECT_EQ(ZDIMJ(124), 4.0f);
    EXPECT_EQ(RC(42), 2.0f);
    EXPECT_FLOAT_EQ(ZOD(81), 220);
    EXPECT_FLOAT_EQ(ZTKS(81), 20);
    EXPECT_FLOAT_EQ(ZDIMC(81), 52);
    EXPECT_FLOAT_EQ(ZDIMA(131), 180);
    EXPECT_FLOAT_EQ(ZNO(131), 8);
    EXPECT_FLOAT_EQ(ZOD(131), 16);
    EXPECT_FLOAT_EQ(ZDIMA(81), 107.1f);
    EXPECT_FLOAT_EQ(ZOD(171), 158);
    EXPECT_FLOAT_EQ(ZDIMA(171), 25.45f);
    EXPECT_EQ(mawp(3, 81), 0.0f);
}

// DIN standard in an SI job at 0.5 MPa (PN 6 band, up to 0.6 MPa): the
// slip-on file gives the flange, type 51 stays, PN 6. DIN 2573 PN 6 DN 100
// (pipe 114.3 mm): D 210, b 16, K 170, 4 x M16. The plate flange has no
// hub: hub length 0 (not 0 - 16 = -16 mm), so that its length along the
// nozzle is its thickness, 16 mm. The file gives no bore: 0. Not rated.
TEST_F(StandardFlanges, DinPlateFlangeFromTheSlipOnFile) {
    din_si_nozzle(0.5f);
    B_ANSI();
    EXPECT_FALSE(emitted_any(680));
    EXPECT_EQ(ZDIMJ(81), 4.0f);
    EXPECT_EQ(ZTYP(81), 51.0f);
    EXPECT_EQ(ZTYP(61), 51.0f);
    EXPECT_EQ(ZDIMF(81), 6.0f);
    EXPECT_EQ(RC(42), 1.0f);
    EXPECT_FLOAT_EQ(ZOD(81), 210);
    EXPECT_FLOAT_EQ(ZTKS(81), 16);
    EXPECT_EQ(ZDIMC(81), 0.0f);
    EXPECT_EQ(A(19, 81), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(131), 170);
    EXPECT_FLOAT_EQ(ZNO(131), 4);
    EXPECT_FLOAT_EQ(ZOD(131), 16);
    EXPECT_EQ(ZDIMA(81), 0.0f);
    EXPECT_EQ(mawp(3, 81), 0.0f);
}

// Tube-side host (2) of a unit without tube side counts as shell side.
TEST_F(StandardFlanges, NoTubeSideMeansShellSide) {
    nps6_nozzle(150);
    ZDIMF(61) = 2;
    ZTKS(125) = 5;
    RC(71) = 900;
    B_ANSI();
    EXPECT_EQ(A(16, 81), 150.0f);
    EXPECT_EQ(ZOD(124), 150.0f);
}

}  // namespace
}  // namespace hx::test
