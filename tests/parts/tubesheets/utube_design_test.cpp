// B_UTSHT's design loop on a small model whose moduli and allowables are
// typed as input items (US units): the loop ends on a thickness that meets
// the UHX-12 bending limit 2 S in every case and condition, rounded up to
// the thickness step, whether the tubesheet is raised to the governing
// thickness (method 0) or by steps (method 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/utube_report_values.h"
#include "material/material_fake.h"
#include "parts/shells/shells_fixture.h"
#include "parts/tubesheets/utube_tubesheet.h"

namespace hx {
namespace {

class UtubeDesign : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        for (int item : {1298, 1650, 1494, 1289, 1294}) X(item) = 27.9f;  // x 1e6 psi
        X(144) = 20000;                                                   // tubesheet S
        X(1140) = X(145) = 15000;
        X(1287) = X(1292) = 20000;
        ZDIMI(38) = 30;  // Do
        ZOD(11) = 36;    // A
        ZDIMJ(38) = 1.5f;
    }
    UtubeArgs args() const {
        UtubeArgs a;
        a.shell_diameter = a.channel_diameter = 31;
        a.shell_thickness = a.channel_thickness = 0.5f;
        a.pattern = 1;
        a.tube_od = 0.75f;
        a.tube_wall = 0.065f;
        a.pitch = 1.0f;
        a.tube_pressure = 300;
        a.shell_pressure = 150;
        a.passes = 2;
        a.config = 0;
        return a;
    }
    // Largest bending stress over the cases and conditions of the last pass.
    static float largest_sigma() {
        float s = 0;
        for (int j = 1; j <= 2; ++j)
            for (int c = 1; c <= 4; ++c)
                s = std::max(s, engine().utube_ts_results.word(ut::per_case(ut::Sigma, c, j)));
        return s;
    }
};

TEST_F(UtubeDesign, GoverningThicknessMeetsTheBendingLimit) {
    UtubeArgs a = args();
    B_UTSHT(a);
    EXPECT_GT(a.required_thickness, 1.0f);
    // A multiple of the 1/16 in step.
    const float steps = a.required_thickness / 0.0625f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_LE(largest_sigma(), 40000.0f + 0.01f);
    EXPECT_FALSE(has_message(247));
    EXPECT_TRUE(engine().tsheet_results.utube_ran);
    // MAWP at the design thickness is at least the governing pressure.
    EXPECT_GE(engine().tsheet_results.word(181), 300.0f * 0.999f);
}

TEST_F(UtubeDesign, SteppingAgreesWithTheGoverningThickness) {
    UtubeArgs a = args();
    B_UTSHT(a);
    const float by_governing = a.required_thickness;
    X(147) = 1;
    UtubeArgs b = args();
    B_UTSHT(b);
    EXPECT_NEAR(b.required_thickness, by_governing, 0.0625f + 1e-4f);
    EXPECT_LE(largest_sigma(), 40000.0f + 0.01f);
}

// A given thickness is checked, not changed: a thin plate keeps its
// thickness and is reported overstressed (message 151).
TEST_F(UtubeDesign, GivenThicknessIsRated) {
    ZDIMH(15) = 1.0f;
    UtubeArgs a = args();
    a.given_thickness = 1.0f;
    B_UTSHT(a);
    EXPECT_FLOAT_EQ(a.required_thickness, 1.0f);
    EXPECT_GT(largest_sigma(), 40000.0f);
    EXPECT_TRUE(has_message(151));
}

// UHX-12.5.8: the MAWP of a grooved tubesheet uses the bending thickness
// h - hg'. With no corrosion both conditions are alike, so MAWP =
// P x 2 S / sigma_max, sigma_max = 6 M / (mu* (h - hg')^2) being the largest
// case stress of the rating (P = 300 psi, 2 S = 40000 psi). Taking h in
// place of h - hg' would raise the MAWP by (2/1.8125)^2 = 1.2176.
TEST_F(UtubeDesign, MawpUsesTheThicknessLessTheGroove) {
    ZDIMH(15) = 2.0f;
    ZDIMC(11) = 0.1875f;  // tube-side pass-partition groove
    UtubeArgs a = args();
    a.given_thickness = 2.0f;
    B_UTSHT(a);
    const float sigma_max = largest_sigma();
    ASSERT_GT(sigma_max, 0.0f);
    EXPECT_NEAR(engine().tsheet_results.word(181), 300.0f * 40000.0f / sigma_max,
                1e-3f * engine().tsheet_results.word(181));
}

// The welds of a tubesheet integral with shell and channel (configuration
// "a"), by weld code (item 1107). ts = 0.5 in, tc = 0.625 in: a = max(ts, tc)
// = 0.625 in, small leg = min(tc, ts, 0.25 in) = 0.25 in, build-up width
// ts + tc + leg = 1.375 in where the code has one (not 1, 5, 6, 7, 8).
//   1: weld 8 = 2a = 1.25, weld 9 = 0
//   2: d = a/2 = 0.3125 (item 1526 blank): weld 8 = d + a = 0.9375,
//      weld 9 = 2a - (d + a) = 0.3125, groove ZDIMI(9) = d
//   3, 6: both welds a = 0.625
//   8: d = 1.0 given: weld 8 = max(2a, 2d) = 2.0, weld 9 = 0, ZDIMI(9) = 1.0
TEST_F(UtubeDesign, WeldBlockSizesTheWeldsByCode) {
    struct Row {
        int code;
        float d_given, weld8, weld9, groove, build_up;
    };
    const Row rows[] = {{1, 0, 1.25f, 0, -1, 0},
                        {2, 0, 0.9375f, 0.3125f, 0.3125f, 1.375f},
                        {3, 0, 0.625f, 0.625f, -1, 1.375f},
                        {6, 0, 0.625f, 0.625f, -1, 0},
                        {8, 1.0f, 2.0f, 0, 1.0f, 0}};
    for (const Row& r : rows) {
        X(1107) = static_cast<float>(r.code);
        X(1526) = r.d_given;
        ZDIMI(9) = -1;  // a code without a groove leaves it as it was
        utube_weld_block(0.5f, 0.625f);
        EXPECT_FLOAT_EQ(A(16, 8), r.weld8) << r.code;
        EXPECT_FLOAT_EQ(A(16, 9), r.weld9) << r.code;
        EXPECT_FLOAT_EQ(ZDIMI(9), r.groove) << r.code;
        EXPECT_FLOAT_EQ(A(31, 13), r.build_up) << r.code;
        EXPECT_FLOAT_EQ(A(17, 114), static_cast<float>(r.code)) << r.code;
    }
}

// In millimetres the small leg is at most 6 mm: ts = 12, tc = 10 mm, code 4:
// both welds a = 12 mm, build-up 12 + 10 + min(10, 12, 6) = 28 mm. A kettle
// (item 201 = 5) with a U-tube bundle (item 202 = 7) and no weld code takes
// code 3 and writes it back.
TEST_F(UtubeDesign, WeldBlockInMillimetresAndTheKettleDefault) {
    ZTKS(124) = 2;
    X(1107) = 4;
    utube_weld_block(12, 10);
    EXPECT_FLOAT_EQ(A(16, 8), 12.0f);
    EXPECT_FLOAT_EQ(A(16, 9), 12.0f);
    EXPECT_FLOAT_EQ(A(31, 13), 28.0f);
    X(1107) = 0;
    X(201) = 5;
    X(202) = 7;
    utube_weld_block(12, 10);
    EXPECT_FLOAT_EQ(X(1107), 3.0f);
    EXPECT_FLOAT_EQ(A(17, 114), 3.0f);
}

// A design of configuration "a" (integral with shell and channel) runs the
// weld block with the new thicknesses: code 3 gives both welds the larger
// of the two, 0.5 in each (shell and channel 0.5 in, no corrosion).
TEST_F(UtubeDesign, IntegralBothSidesRunsTheWeldBlock) {
    X(1107) = 3;
    UtubeArgs a = args();
    a.config = 3;
    B_UTSHT(a);
    EXPECT_FLOAT_EQ(A(17, 114), 3.0f);
    EXPECT_FLOAT_EQ(A(16, 8), 0.5f);
    EXPECT_FLOAT_EQ(A(16, 9), 0.5f);
}

// A channel integral with the tubesheet (code 2) whose front head of type 25
// has no channel cylinder is a cone; the calculation keeps, per condition,
// the values the report prints: half-apex angle 30 deg (item 261), the
// small-end diameter D' (head cell array 21 = 15 in, plus twice the cone's
// allowance, array 26 = 0.125 in, in the corroded condition), the slant
// length (array 25 = 10 in) and, with Dc = 31 in and tc = 0.5 in in both
// conditions (no channel allowance), cos 30 = 0.8660254:
//   Lc = 0.7 (sqrt(Dc tc / cos a) + sqrt(D' tc / cos a))
//   corroded: 0.7 (sqrt(17.89786) + sqrt(8.804517)) = 0.7 (4.230586 + 2.967253)
//             = 5.038487 in
//   new:      0.7 (4.230586 + sqrt(8.660254)) = 0.7 (4.230586 + 2.942831)
//             = 5.021392 in
// Without the cone (a channel cylinder of its own) all four stay 0.
TEST_F(UtubeDesign, ConicalChannelKeepsItsValuesForTheReport) {
    ZTYP(2) = 25;
    ZMAT(2) = 0;
    X(261) = 30;
    A(21, 118) = 15;
    A(25, 118) = 10;
    A(26, 118) = 0.125f;
    ZDIMH(15) = 2.0f;
    UtubeArgs a = args();
    a.config = 2;
    a.given_thickness = 2.0f;
    B_UTSHT(a);
    const auto& cone = [](int j) { return utube_report_values().condition[j].cone; };
    EXPECT_FLOAT_EQ(cone(0)[0], 30.0f);
    EXPECT_FLOAT_EQ(cone(0)[1], 15.25f);
    EXPECT_FLOAT_EQ(cone(0)[2], 10.0f);
    EXPECT_NEAR(cone(0)[3], 5.038487f, 2e-5f);
    EXPECT_FLOAT_EQ(cone(1)[0], 30.0f);
    EXPECT_FLOAT_EQ(cone(1)[1], 15.0f);
    EXPECT_FLOAT_EQ(cone(1)[2], 10.0f);
    EXPECT_NEAR(cone(1)[3], 5.021392f, 2e-5f);
    ZMAT(2) = 7;
    a = args();
    a.config = 2;
    a.given_thickness = 2.0f;
    B_UTSHT(a);
    for (int j = 0; j < 2; ++j)
        for (float v : cone(j)) EXPECT_FLOAT_EQ(v, 0.0f);
}

// The design loop is bounded: with S = 1 psi (bending limit 2 psi) the
// stepping method (item 147 = 1, 1/16 in a pass) reaches no passing plate
// within the 400 passes (25 in more), and ends with Limit message 247.
TEST_F(UtubeDesign, ExhaustedPassesEndWithALimitMessage) {
    X(144) = 1;
    X(147) = 1;
    UtubeArgs a = args();
    B_UTSHT(a);
    EXPECT_TRUE(has_message(247));
    EXPECT_TRUE(std::isfinite(a.required_thickness));
    EXPECT_GT(a.required_thickness, 20.0f);
}

// The tube-field chain of UHX-12 on a rated plate h = 2 in (no allowances:
// both conditions alike; rho = 1, no pass lanes taken in p*): d* = 0.6525
// in, mu* = 0.3475, E*/E = 0.3438588, nu* = 0.3275903 from the h/p = 2.0
// fits of the triangular pattern (worked in
// FloatingDesign.TubeFieldToXaByHand on the same tube field).
TEST_F(UtubeDesign, TubeFieldConstantsByHand) {
    ZDIMH(15) = 2.0f;
    UtubeArgs a = args();
    a.given_thickness = 2.0f;
    B_UTSHT(a);
    const UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_FLOAT_EQ(ur.word(ut::Rho + j), 1.0f);
        EXPECT_NEAR(ur.word(ut::DStar + j), 0.6525f, 1e-6f);
        EXPECT_NEAR(ur.word(ut::MuStar + j), 0.3475f, 1e-6f);
        EXPECT_NEAR(ur.word(ut::ERatio + j), 0.3438588f, 2e-6f);
        EXPECT_NEAR(ur.word(ut::NuStar + j), 0.3275903f, 2e-6f);
    }
}

// A designed plate that another rule makes thicker is worked and rated as
// built, the UHX-12 requirement standing beside it. Configuration d with
// both gaskets at 32 in, no flange load, no allowances, no groove; Ps =
// 150, Pt = 300 psi; on plates with h/p >= 2 the tube-field constants are
// those of the h = 2 in plate above: mu* = 0.3475, E*/E = 0.3438588, nu* =
// 0.3275903; K = 36/30 = 1.2.
//   F = (1 - nu*)/(E*/E) ln K = 0.6724097/0.3438588 x 0.1823216 = 0.356527
//   rho_s = rho_c = 32/30: (rho - 1)(rho^2 + 1) = 0.1425185
//   case 1 (Ps = 0, Pt = 300): Mts = M* = 900/16 (-0.1425185 x 300) =
//     -2405.0; Mp = (-2405.0 + 900/32 x 0.356527 x 300)/1.356527 = 444.66;
//     Mo = 444.66 + 900/64 x 3.3275903 x (-300) = -13593.61 = -M, the
//     largest case (cases 2 and 3: 6796.81).
//   Requirement: h = sqrt(6 M/(mu* 2 S)) = sqrt(81561.67/(0.3475 x 40000))
//     = 2.42234 in, the plate 2.4375 in (1/16 in steps).
//   As built, 3 in: sigma = 6 M/(mu* h^2) = 81561.67/(0.3475 x 9) = 26078.9
//     psi; MAWP = P 2 S/sigma = 300 x 40000/26078.9 = 460.14 psi.
//   As built on the required plate 2.4375 in (thicker than the 2.42234 in
//     the design worked): sigma = 39504.1 psi, MAWP = 303.77 psi.
//   A plate as built thinner than required (2 in) is not rated as built:
//     the required plate is, 303.77 psi.
TEST_F(UtubeDesign, DesignedPlateIsWorkedAndRatedAsBuilt) {
    struct Case {
        float built;
        bool as_built;
        float h, sigma, mawp;
    };
    for (const Case& k : {Case{3.0f, true, 3.0f, 26078.9f, 460.14f},
                          Case{2.4375f, true, 2.4375f, 39504.1f, 303.77f},
                          Case{2.0f, false, 2.42234f, 40000.0f, 303.77f}}) {
        SCOPED_TRACE(k.built);
        UtubeArgs a = args();
        a.shell_gasket = a.channel_gasket = 32;
        a.built_thickness = k.built;
        B_UTSHT(a);
        const UTUBE_REPORT_VALUES& rv = utube_report_values();
        EXPECT_FLOAT_EQ(a.required_thickness, 2.4375f);
        EXPECT_NEAR(rv.h_required, 2.42234f, 2e-5f);
        EXPECT_FLOAT_EQ(rv.plate_required, 2.4375f);
        EXPECT_EQ(rv.as_built, k.as_built);
        EXPECT_NEAR(rv.condition[0].h, k.h, 2e-5f);
        EXPECT_NEAR(engine().utube_ts_results.word(ut::per_case(ut::Sigma, 1, 1)), k.sigma,
                    k.sigma * 2e-5f);
        EXPECT_NEAR(engine().tsheet_results.word(181), k.mawp, k.mawp * 2e-5f);
        EXPECT_FALSE(has_message(151));
        EXPECT_FALSE(has_message(361));
    }
}

// A shell integral with the tubesheet (code 1) whose shell has a type-96
// joint (component 115, type 96, input item 1715 = 25 %): the shell's
// membrane stress of the corroded condition takes D' = 0.75 x 31 = 23.25 in
// in place of Ds = 31 in. Rated at h = 2 in; the UHX-12.4 design cases 2
// (Pt = Pt,min = 0, Ps = Ps,max = 150) and 3 (Ps = 150, Pt = 300):
//   on Ds: 150 x 961/(4 x 0.5 x (31 + 0.5)) = 2288.10 psi
//   on D': 150 x 961/(4 x 0.5 x (23.25 + 0.5)) = 3034.74 psi
// and the bending stress does not depend on D', so sigma_s rises by
// 746.64 psi; case 1 (Pt = 300, Ps = Ps,min = 0) has no membrane stress and
// stays.
TEST_F(UtubeDesign, TypeNinetySixJointRaisesTheShellMembraneStress) {
    ZDIMH(15) = 2.0f;
    auto shell_stresses = [&] {
        UtubeArgs a = args();
        a.config = 1;
        a.given_thickness = 2.0f;
        B_UTSHT(a);
        std::array<float, 3> s{};
        for (int c = 1; c <= 3; ++c)
            s[static_cast<std::size_t>(c - 1)] =
                engine().utube_ts_results.word(ut::per_case(ut::ShellStress, c, 1));
        return s;
    };
    const std::array<float, 3> plain = shell_stresses();
    ZMAT(115) = 1109;
    ZTYP(115) = 96;
    X(1715) = 25;
    const std::array<float, 3> reduced = shell_stresses();
    EXPECT_NEAR(reduced[0] - plain[0], 0.0f, 0.5f);
    EXPECT_NEAR(reduced[1] - plain[1], 746.64f, 0.5f);
    EXPECT_NEAR(reduced[2] - plain[2], 746.64f, 0.5f);
}

// The allowable-stress table notes (ASME II-D Table 1A) in the UHX-12
// analysis, notes and room-temperature Sy, Su (ksi) from a stand-in of the
// material data; tubesheet integral with shell and channel (code 3),
// allowables typed: St = 15000, Ss = Sc = 20000, Sy,s = Sy,c = 40000 psi.
class UtubeTableNotes : public UtubeDesign {
  protected:
    void SetUp() override {
        UtubeDesign::SetUp();
        X(1288) = X(1293) = 40000;
    }
    // A Table 1A material with its room-temperature Sy and Su (ksi).
    static void material(int64_t code, float sy, float su, const char* notes) {
        test::set_noted_material(code, 1, sy, su, notes);
    }
    UtubeArgs materials_args() const {
        UtubeArgs a = args();
        a.config = 3;
        a.tube_material = 4;
        a.shell_material = 5;
        a.channel_material = 6;
        a.tubesheet_material = 7;
        a.tubesheet_temp = a.shell_temp = a.channel_temp = a.tube_temp = 300;
        return a;
    }
    test::FakeMaterialFetch fake_;
};

// Tube and shell with note G24 (the table value carries the 0.85 weld
// joint factor), channel with Sy/Su above 0.7:
//   St = St,ts = 15000 / 0.85 = 17647.06 psi
//   Ss = 20000 / 0.85 = 23529.41; SPS,s = max(3 Ss, 2 Sy,s) =
//   max(70588.24, 80000) = 80000 (T2: 750 F above 300 F, 38/70 <= 0.7)
//   Sc = 20000; Sy/Su = 60/70 = 0.857 > 0.7: no yield term, SPS,c =
//   3 Sc = 60000 (2 Sy,c would give 80000)
TEST_F(UtubeTableNotes, WeldFactorAndSpsFromTheNotes) {
    material(4, 30, 60, "G24, T2");
    material(5, 38, 70, "G24, T2");
    material(6, 60, 70, "T2");
    material(7, 38, 70, "T2");
    UtubeArgs a = materials_args();
    B_UTSHT(a);
    const TSHEET_RESULTS& tr = engine().tsheet_results;
    const UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
    EXPECT_NEAR(tr.word(78), 17647.06f, 0.01f);
    EXPECT_NEAR(ur.word(ut::TubeAllowableAtTs), 17647.06f, 0.01f);
    EXPECT_NEAR(tr.word(79), 23529.41f, 0.01f);
    EXPECT_FLOAT_EQ(tr.word(80), 20000.0f);
    EXPECT_FLOAT_EQ(ur.word(ut::SpsShell), 80000.0f);
    EXPECT_FLOAT_EQ(ur.word(ut::SpsChannel), 60000.0f);
    EXPECT_NEAR(ur.word(ut::ShellLimit), 1.5f * 23529.41f, 0.02f);
}

// A shell over 1.5 Ss = 1500 psi (Ss typed 1000) on a rated 1.0 in plate,
// shell integral (code 1), design temperatures 720 F: below the
// time-dependent range (note T2: 750 F) the shell gets the elastic-plastic
// modulus Es* = Es sqrt(1.5 Ss / sigma_s) < Es where sigma_s lies between
// 1.5 Ss and SPS,s = 2 x 40000 = 80000 psi; with time-dependent properties (note T1: 700 F <= 720
// F) Es stays: a tubesheet in that range passes its flag to the integral shell; a shell in that
// range also loses its yield term (SPS,s = 3 Ss).
TEST_F(UtubeTableNotes, TimeDependentRangeKeepsTheElasticShell) {
    X(1287) = 1000;
    ZDIMH(15) = 1.0f;
    struct Row {
        const char *shell_notes, *tubesheet_notes;
        bool plastic;
    };
    const Row rows[] = {{"T2", "T2", true}, {"T1", "T2", false}, {"T2", "T1", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shell_notes);
        SCOPED_TRACE(r.tubesheet_notes);
        material(5, 38, 70, r.shell_notes);
        material(7, 38, 70, r.tubesheet_notes);
        UtubeArgs a = materials_args();
        a.config = 1;
        a.given_thickness = 1.0f;
        a.tubesheet_temp = a.shell_temp = 720;
        B_UTSHT(a);
        const float es = engine().tsheet_results.word(75);
        ASSERT_GT(es, 0.0f);
        // Case 2 (Ps = 0, Pt = 300 psi), corroded: sigma_s between 1.5 Ss and
        // SPS,s (case 1 lies above SPS,s and gets no treatment).
        const UTUBE_TS_RESULTS& ur = engine().utube_ts_results;
        const float sigma_s = ur.word(ut::per_case(ut::ShellStress, 2, 1));
        ASSERT_GT(sigma_s, 1500.0f);
        const float es_case = ur.word(ut::EsCase + 1);
        if (r.plastic) {
            EXPECT_LT(sigma_s, 80000.0f);
            EXPECT_NEAR(es_case, es * std::sqrt(1500.0f / sigma_s), 1e-5f * es);
        } else {
            EXPECT_FLOAT_EQ(es_case, es);
        }
    }
}

}  // namespace
}  // namespace hx
