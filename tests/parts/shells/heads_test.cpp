// Shape formulas of heads (B_SEMITK), the forming allowance, the table
// factor of ellipsoidal heads, the pipe-cap depth, and the heads and covers
// calculation (B_BCOVX) on worked examples computed by hand.
#include "parts/shells/heads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "entry/results_writer.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

bool emitted(int64_t number, int64_t comp) {
    const MESSAGE_MEMORY& m = engine().messages;
    for (int i = 1; i <= 50; ++i)
        if (m.number(i) == number && m.component(i) == comp) return true;
    return false;
}

// 3 significant figures.
void expect_3sf(float actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-4) << what;
}

class HeadFormulas : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RC(1) = 0.0625f;
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::ICOMP) = 40;  // no cover: no forming items
    }
    void TearDown() override { reset_run_state(engine()); }
    SemitkArgs args(float type, float p, float od, float d, float s, float e, float shape) {
        SemitkArgs a;
        a.type = type;
        a.p = p;
        a.od = od;
        a.d = d;
        a.s = s;
        a.e = e;
        a.shape = shape;
        return a;
    }
};

// UG-32(d), 2:1 ellipsoidal head: t = P D / (2 S E - 0.2 P).
// P = 150 psi, D = 48 in, S = 20000 psi, E = 1:
// t = 150 x 48 / (40000 - 30) = 7200 / 39970 = 0.180 in.
// Outside form, Do = 48.5 in: t = P Do K / (2 S E + 2 P (K - 0.1))
// = 150 x 48.5 / (40000 + 270) = 0.181 in.
TEST_F(HeadFormulas, EllipsoidalTwoToOneByUg32d) {
    SemitkArgs a = args(2, 150, 0, 48, 20000, 1, 2);
    B_SEMITK(a);
    EXPECT_EQ(a.k_factor, 1.0f);
    expect_3sf(a.t, 0.18014, "inside form");
    a = args(2, 150, 48.5f, 0, 20000, 1, 2);
    B_SEMITK(a);
    expect_3sf(a.t, 0.18066, "outside form");
    // The allowances are added: c = 0.125, x = 0.0625.
    a = args(2, 150, 0, 48, 20000, 1, 2);
    a.c = 0.125f;
    a.extra = 0.0625f;
    B_SEMITK(a);
    expect_3sf(a.t, 0.18014 + 0.1875, "with allowances");
}

// Appendix 1-4(c): K = (2 + (D/2h)^2) / 6; D/2h = 3 gives K = 11/6, and the
// thickness grows by that factor.
TEST_F(HeadFormulas, EllipsoidalFactorKOfAppendix14) {
    SemitkArgs a = args(2, 150, 0, 48, 20000, 1, 3);
    B_SEMITK(a);
    EXPECT_FLOAT_EQ(a.k_factor, 11.0f / 6.0f);
    expect_3sf(a.t, 11.0 / 6.0 * 0.18014, "K = 11/6");
    // Ratio 0 keeps the caller's K (or 1).
    a = args(2, 150, 0, 48, 20000, 1, 0);
    a.k_factor = 1.2f;
    B_SEMITK(a);
    EXPECT_EQ(a.k_factor, 1.2f);
}

// UG-32(e) / Appendix 1-4(d), torispherical head with L = D and r = 0.06 D:
// M = (3 + sqrt(L/r)) / 4 = (3 + sqrt(1/0.06)) / 4 = 1.7706, so that
// t = P L M / (2 S E - 0.2 P) = 0.885 P L / (S E - 0.1 P).
// P = 100 psi, L = 60 in, S = 17500 psi, E = 0.85 (S E = 14875):
// t = 0.885 x 100 x 60 / (14875 - 10) = 0.357 in.
TEST_F(HeadFormulas, TorisphericalByUg32eAndAppendix14d) {
    const float m = (3.0f + std::sqrt(1.0f / 0.06f)) / 4.0f;
    EXPECT_NEAR(m, 1.77f, 0.001f);
    SemitkArgs a = args(3, 100, 0, 60, 17500, 0.85f, m);
    a.crown = 60;
    B_SEMITK(a);
    expect_3sf(a.t, 0.885 * 100 * 60 / (14875 - 10), "0.885 P L / (S E - 0.1 P)");
    // The rating of that thickness gives the pressure back (type -3).
    SemitkArgs r = args(-3, a.t, 0, 60, 17500, 0.85f, m);
    r.crown = 60;
    B_SEMITK(r);
    EXPECT_NEAR(r.t, 100.0f, 0.01f);
}

// M = 1 and L = D/2 is the hemispherical inside formula; a cone at 0
// degrees is the cylinder P D / (2 (S E - 0.6 P)).
TEST_F(HeadFormulas, LimitingShapesAgreeWithTheSimplerFormulas) {
    SemitkArgs t3 = args(3, 300, 0, 40, 20000, 1, 1);
    t3.crown = 20;
    B_SEMITK(t3);
    SemitkArgs t7 = args(7, 300, 0, 40, 20000, 1, 0);
    B_SEMITK(t7);
    EXPECT_FLOAT_EQ(t3.t, t7.t);
    expect_3sf(t7.t, 300.0 * 20 / (40000 - 60), "UG-32(f)");
    SemitkArgs c = args(6, 300, 0, 40, 20000, 1, 0);
    B_SEMITK(c);
    expect_3sf(c.t, 300.0 * 40 / (2 * (20000 - 180)), "UG-27(c)(1)");
}

// UG-34: t = d sqrt(C P / (S E)); d = 20, C = 0.3, P = 100, S = 20000:
// t = 20 sqrt(0.0015) = 0.775 in (plus 2c inside the diameter term).
TEST_F(HeadFormulas, FlatCoverByUg34) {
    SemitkArgs a = args(4, 100, 0, 20, 20000, 1, 0.3f);
    B_SEMITK(a);
    expect_3sf(a.t, 20 * std::sqrt(0.0015), "UG-34");
    EXPECT_EQ(a.od, 20.0f);
    // Cover 5 with Z above 2.5 uses 2.5; the diameter comes from the front
    // cylinder's inside diameter plus 2c when the cover has none.
    RC(rc::ICOMP) = 5;
    A(29, 5) = 3.0f;
    ZDIMH(2) = 20.0f;
    a = args(4, 100, 0, 0, 20000, 1, 0.3f);
    a.c = 0.125f;
    B_SEMITK(a);
    EXPECT_FLOAT_EQ(a.od, 20.25f);
    expect_3sf(a.t, (20.25 + 0.25) * std::sqrt(2.5 * 0.0015) + 0.125, "UG-34(c)(3)");
}

// A pressure beyond the range of a formula is an error and no wall, not a
// thickness that reads as a thin head which holds:
// 2 S E - 0.2 P <= 0 (P >= 10 S E) for the inside ellipsoidal form, the
// same 10 S E for its outside form (where P Do K / (2 S E + 2 P (K - 0.1))
// reaches Do / 2), and S E - 0.6 P <= 0 for the inside cone form. No
// allowance is added to no wall.
TEST_F(HeadFormulas, PressureBeyondTheFormulaIsAnErrorAndNoWall) {
    RC(rc::ICOMP) = 7;
    SemitkArgs a = args(2, 250000, 0, 48, 20000, 1, 2);
    a.t = 99;
    a.c = 0.125f;
    B_SEMITK(a);
    EXPECT_EQ(a.t, kNoWallThickness);
    EXPECT_TRUE(emitted(kMsgPressureBeyondFormula, 7));
    SemitkArgs o = args(2, 200000, 48.5f, 0, 20000, 1, 2);
    B_SEMITK(o);
    EXPECT_EQ(o.t, kNoWallThickness);
    RC(rc::ICOMP) = 6;
    SemitkArgs c = args(6, 40000, 0, 48, 20000, 1, 20);
    B_SEMITK(c);
    EXPECT_EQ(c.t, kNoWallThickness);
    EXPECT_TRUE(emitted(kMsgPressureBeyondFormula, 6));
    // Just below 10 S E the outside ellipsoidal form still has a wall:
    // 190000 x 48.5 / (40000 + 2 x 190000 x 0.9) = 24.24 in < 24.25 in.
    SemitkArgs n = args(2, 190000, 48.5f, 0, 20000, 1, 2);
    B_SEMITK(n);
    expect_3sf(n.t, 190000.0 * 48.5 / (40000 + 342000), "outside form below 10 S E");
}

// Spheres above the thin range of UG-32(f) (P > 0.665 S E) by Appendix 1-3:
// Y = 2 (S E + P) / (2 S E - P), t = L (Y^(1/3) - 1) on the inside radius
// L, Ro (Y^(1/3) - 1) / Y^(1/3) on the outside radius. S E = 20000 psi:
//  P = 15000: Y = 70000 / 25000 = 2.8, Y^(1/3) = 1.409460;
//   L = 24 in: t = 24 x 0.409460 = 9.82703 in (the thin formula would give
//   15000 x 24 / (40000 - 3000) = 9.72973 in, 1 % thin);
//   Ro = 24 in: t = 24 x 0.409460 / 1.409460 = 6.97220 in;
//  P = 13300 = 0.665 S E stays thin: 13300 x 24 / (40000 - 2660) = 8.54847;
//  P = 40000 = 2 S E: Y has no bound, no wall.
TEST_F(HeadFormulas, HemisphereBeyondTheThinRangeByAppendix13) {
    RC(rc::ICOMP) = 7;
    const struct {
        float p, od, d, c;
        double t;
        bool error;
    } cases[] = {
        {15000, 0, 48, 0, 9.82703, true},
        {15000, 48, 0, 0, 6.97220, true},
        {15000, 0, 48, 0.125f, 9.95203, true},
        {13300, 0, 48, 0, 8.54847, false},
        {13300, 48, 0, 0, 13300.0 * 24 / (40000 + 10640), false},
    };
    for (const auto& c : cases) {
        reset_run_state(engine());
        RC(rc::ICOMP) = 7;
        SemitkArgs a = args(7, c.p, c.od, c.d, 20000, 1, 0);
        a.c = c.c;
        B_SEMITK(a);
        expect_3sf(a.t, c.t, "sphere");
        EXPECT_NEAR(a.t, c.t, 1e-4) << c.p << " " << c.od;
        EXPECT_EQ(emitted(kMsgBeyondThinWall, 7), c.error) << c.p << " " << c.od;
    }
    for (float od : {0.0f, 48.0f}) {
        SemitkArgs n = args(7, 40000, od, od > 0 ? 0 : 48, 20000, 1, 0);
        n.c = 0.125f;
        B_SEMITK(n);
        EXPECT_EQ(n.t, kNoWallThickness) << od;
    }
}

// The error of a sphere beyond its thin range names P and 0.665 S E; the
// one of a sphere that no wall carries names P and 2 S E (S E = 20000 psi).
using SphereMessages = test::ShellTest;
TEST_F(SphereMessages, NameThePressureAndTheLimit) {
    const struct {
        int64_t component;
        float p, limit;
    } cases[] = {{5, 15000, 13300}, {6, 40000, 40000}, {7, 50000, 40000}};
    for (const auto& c : cases) {
        RC(rc::ICOMP) = static_cast<float>(c.component);
        SemitkArgs a;
        a.type = 7;
        a.p = c.p;
        a.d = 48;
        a.s = 20000;
        a.e = 1;
        B_SEMITK(a);
    }
    for (const auto& c : cases) {
        bool found = false;
        for (const test::Message& m : messages()) {
            if (m.number != kMsgBeyondThinWall || m.component != c.component) continue;
            found = true;
            EXPECT_EQ(m.kind, "Error");
            EXPECT_FLOAT_EQ(m.value1, c.p);
            EXPECT_FLOAT_EQ(m.value2, c.limit);
        }
        EXPECT_TRUE(found) << c.component;
    }
}

// The forming allowance: cell 173 = 10 % of t = 0.5 gives 0.05; cover 5
// with a thinning of 10 % (item 1780) gives 0.5 / 0.9 - 0.5.
TEST_F(HeadFormulas, FormingAllowance) {
    RC(173) = 10;
    float f = 0;
    B_FORMING_ALLOW(0.5f, f);
    EXPECT_FLOAT_EQ(f, 0.05f);
    RC(rc::ICOMP) = 5;
    ZTYP(5) = 2;
    X(1780) = 10;
    B_FORMING_ALLOW(0.5f, f);
    EXPECT_NEAR(f, 0.5f / 0.9f - 0.5f, 1e-6f);
    EXPECT_EQ(A(24, 5), f);
    X(273) = 0.03f;
    B_FORMING_ALLOW(0.5f, f);
    EXPECT_EQ(f, 0.03f);
}

// The K1 table of UG-33.1: 2.0 gives 0.90; between the points linear; out of
// range by the selector; x below -20 is -20.
TEST_F(HeadFormulas, TableFactorOfEllipsoidalHeads) {
    int64_t sel = 0;
    EXPECT_FLOAT_EQ(B_TEMP_FACTOR(k1_factor_table(), 2.0f, sel), 0.90f);
    EXPECT_FLOAT_EQ(B_TEMP_FACTOR(k1_factor_table(), 2.1f, sel), 0.945f);
    EXPECT_FLOAT_EQ(B_TEMP_FACTOR(knuckle_ratio_table(), 2.0f, sel), 0.17f);
    EXPECT_EQ(B_TEMP_FACTOR(k1_factor_table(), 3.5f, sel), 0.0f);
    sel = 3;
    EXPECT_EQ(B_TEMP_FACTOR(k1_factor_table(), 3.5f, sel), 1.0f);
    EXPECT_EQ(sel, 0);
    sel = 1;
    EXPECT_EQ(B_TEMP_FACTOR(k1_factor_table(), -30.0f, sel), 0.908f);
}

// B16.9 caps: NPS 12 (12.75 in outside) with a 0.5 in wall is 6 in deep,
// with 0.51 in 7 in.
TEST_F(HeadFormulas, PipeCapDepth) {
    EXPECT_EQ(head_depth_of_cap(12.75f, 0.5f, 1.0f, 0.0f), 6.0f);
    EXPECT_EQ(head_depth_of_cap(12.75f, 0.51f, 1.0f, 0.0f), 7.0f);
    EXPECT_EQ(head_depth_of_cap(48.0f, 0.5f, 1.0f, 3.0f), 3.0f);
}

// --- the heads and covers calculation ------------------------------------------

// A material stand-in: header words, and the allowable stress by temperature.
struct HeadMaterial {
    std::array<float, 31> header{};
    std::function<float(float)> allowable;
    float yield = 38000, modulus = 29.0f;
};

std::map<int64_t, HeadMaterial>& materials() {
    static std::map<int64_t, HeadMaterial> m;
    return m;
}

void fetch(int64_t kind, float code, float& t, float, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    r.result_name = "";
    const auto it = materials().find(static_cast<int64_t>(code));
    if (it == materials().end()) return;
    const HeadMaterial& m = it->second;
    if (kind == 1)
        for (int w = 1; w <= 30; ++w) r.result(w) = m.header[static_cast<std::size_t>(w)];
    if (kind == 5) r.result(1) = m.allowable ? m.allowable(t) : 0.0f;
    if (kind == 6) r.result(1) = m.yield;
    if (kind == 8) r.result(1) = m.modulus;
}

class HeadsAndCovers : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        materials().clear();
        set_mat_prop_fetch(&fetch);
        SetUpCells();
        HeadMaterial plate;
        plate.header[4] = 51;  // plate
        plate.header[5] = 1;   // carbon steel
        plate.header[21] = 70000;
        plate.allowable = [](float) { return 20000.0f; };
        materials()[1109] = plate;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        materials().clear();
        reset_run_state(engine());
    }
    static void SetUpCells() {
        RC(1) = 0.0625f;
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::CODE_OPTION) = 1;
        RC(4) = 1;  // no pipe-size match of head diameters
        RC(99) = 1;
        ZTKS(124) = 1;
        ZTKS(125) = 2;
    }
    std::array<float, 100> rec{};
    BcovxArgs base(float type, float shape) {
        BcovxArgs a;
        a.k = 7;
        a.p = 150;
        a.t_design = 300;
        a.radiography = 3;
        a.corrosion = 0.125f;
        a.user_e = 1;
        a.material = 1109;
        a.inside_d = 47.75f;
        a.type = type;
        a.shape = shape;
        a.wall_class = 4;
        return a;
    }
};

// A 2:1 ellipsoidal shell cover, inside diameter 47.75 in new, c = 0.125 in
// (corroded D = 48 in), P = 150 psi, S = 20000 psi, E = 1:
// tr = 150 x 48 / (40000 - 30) + 0.125 = 0.305 in; the nominal thickness
// rounds up to the 1/16 in step, 0.3125 in; K = 1 and no stress limit.
TEST_F(HeadsAndCovers, EllipsoidalCoverByUg32d) {
    BcovxArgs a = base(2, 2);
    B_BCOVX(a, rec);
    expect_3sf(rec[23], 0.18014 + 0.125, "record word 24: tr");
    EXPECT_FLOAT_EQ(rec[3], 0.3125f);          // word 4: nominal thickness
    EXPECT_FLOAT_EQ(rec[0], 48.0f);            // word 1: corroded inside diameter
    EXPECT_FLOAT_EQ(rec[4], 47.75f + 0.625f);  // word 5: Do = D + 2 t
    EXPECT_EQ(rec[16], 1.0f);                  // word 17: K
    EXPECT_EQ(rec[5], 20000.0f);               // word 6: S unchanged
    EXPECT_FALSE(emitted(89, 7));
    // The MAWP of the corroded head, UG-32(d) turned round:
    // 2 S E t / (K D + 0.2 t) with t = 0.3125 - 0.125.
    expect_3sf(rec[6], 2.0 * 20000 * 0.1875 / (48 + 0.2 * 0.1875), "record word 7: MAWP");
}

// Ratings of a formed head with an inside allowance ci = 0.125 in and an
// outside allowance co = 0.0625 in, given nominal t = 0.5 in, new inside
// diameter D = 47.75 in, E = 1, S = 17500 psi at 300 F and 20000 psi at
// room temperature, no forming allowance. Hot and corroded: t - ci - co =
// 0.3125 in on D + 2 ci = 48 in (and radii + ci); new and cold: 0.5 in on
// D = 47.75 in (new radii).
//   2:1 ellipsoidal, UG-32(d) with K = 1: P = 2 S E t / (D + 0.2 t)
//     hot  2 x 17500 x 0.3125 / (48 + 0.0625)   = 10937.5 / 48.0625 = 227.568 psi
//     cold 2 x 20000 x 0.5 / (47.75 + 0.1)      = 20000 / 47.85     = 417.973 psi
//   torispherical, default proportions of D' = D + 2 t = 48.75 in: L = 48.75
//   in, r = 6 % = 2.925 in (above 3 t = 1.5 in) rounded up to the 1/16 in
//   step, 2.9375 in; Appendix 1-4(d): P = 2 S E t / (L M + 0.2 t)
//     hot  M = (3 + sqrt(48.875 / 3.0625)) / 4 = (3 + 3.994895) / 4 = 1.748724,
//          P = 10937.5 / (48.875 x 1.748724 + 0.0625) = 127.877 psi
//     cold M = (3 + sqrt(48.75 / 2.9375)) / 4 = (3 + 4.073788) / 4 = 1.768447,
//          P = 20000 / (48.75 x 1.768447 + 0.1) = 231.718 psi
TEST_F(HeadsAndCovers, RatingsTakeBothAllowancesHotAndTheNewDiameterCold) {
    materials()[1109].allowable = [](float t) { return t <= 100 ? 20000.0f : 17500.0f; };
    const struct {
        float type, shape;
        double hot, cold;
    } cases[] = {{2, 2, 227.568, 417.973}, {3, 0, 127.877, 231.718}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        reset_run_state(engine());
        SetUpCells();
        rec.fill(0);
        BcovxArgs a = base(c.type, c.shape);
        a.given_t = 0.5f;
        a.outside_allow = 0.0625f;
        B_BCOVX(a, rec);
        EXPECT_EQ(rec[3], 0.5f);       // word 4: the given thickness
        EXPECT_EQ(rec[5], 17500.0f);   // word 6: S at 300 F
        EXPECT_EQ(rec[40], 20000.0f);  // word 41: S at room temperature
        EXPECT_EQ(rec[47], 0.0625f);   // word 48: outside allowance
        expect_3sf(rec[6], c.hot, "record word 7: MAWP hot and corroded");
        EXPECT_NEAR(rec[6], c.hot, 0.005);
        EXPECT_NEAR(rec[24], c.cold, 0.005);  // word 25: MAWP new and cold
    }
}

// A hemispherical shell cover of SA-516 70 at 300 F (S = 20000 psi, ASME
// II-D Table 1A), E = 1, inside diameter 47.75 in new and 48 in corroded
// (c = 0.125 in), 15000 psi, above 0.665 S E = 13300 psi: Appendix 1-3,
// Y = 2.8, tr = 24 (2.8^(1/3) - 1) + 0.125 = 9.95203 in; the nominal
// thickness rounds up to the 1/16 in step, 10 in. Message 3901 names P and
// 0.665 S E.
TEST_F(HeadsAndCovers, HemisphericalCoverAboveTheThinRange) {
    BcovxArgs a = base(7, 0);
    a.p = 15000;
    B_BCOVX(a, rec);
    EXPECT_NEAR(rec[23], 9.95203, 1e-4);  // word 24: tr
    EXPECT_NEAR(rec[2], 9.95203, 1e-4);   // word 3
    EXPECT_FLOAT_EQ(rec[3], 10.0f);       // word 4: nominal thickness
    EXPECT_TRUE(emitted(kMsgBeyondThinWall, 7));
    EXPECT_FALSE(emitted(203, 7));
    // Rated beyond the thin range too, Appendix 1-3 P = 2 S E (Y - 1) / (Y + 2):
    // hot, t = 10 - 0.125 = 9.875 in on R = 24 in, Y = (33.875 / 24)^3 =
    // 2.811928, P = 40000 x 1.811928 / 4.811928 = 15061.97 psi (the thin form
    // would give 395000 / 25.975 = 15206.9 psi); new and cold, t = 10 in on R =
    // 23.875 in, Y = (33.875 / 23.875)^3 = 2.856326, P = 40000 x 1.856326 /
    // 4.856326 = 15289.96 psi.
    EXPECT_NEAR(rec[6], 15061.97, 0.05);   // word 7
    EXPECT_NEAR(rec[24], 15289.96, 0.05);  // word 25
}

// A hemispherical shell cover at 150 psi (D = 47.75 in new, 48 in
// corroded, S = 20000 psi, E = 1): tr = 150 x 24 / (40000 - 30) + 0.125 =
// 0.215068 in, rounded up to 0.25 in. It has no knuckle: the head keeps its
// sphere's inside radius new, 24 - 0.125 = 23.875 in, as its crown and
// forming radius (not -c), and the forming strain of UCS-79 for double
// curvature is 75 t / Rf = 75 x 0.25 / (0.125 + 23.875) = 0.78125 %.
TEST_F(HeadsAndCovers, HemisphericalCoverKeepsItsSphereRadiusForForming) {
    BcovxArgs a = base(7, 0);
    B_BCOVX(a, rec);
    EXPECT_NEAR(rec[2], 0.215068, 1e-5);  // word 3
    ASSERT_FLOAT_EQ(rec[3], 0.25f);       // word 4
    const HeadMatlRecord& kept = engine().main_matl.head[2];
    EXPECT_FLOAT_EQ(kept(56), 23.875f);
    EXPECT_FLOAT_EQ(kept(57), 23.875f);
    EXPECT_NEAR(A(16, 114), 0.78125, 1e-5);
}

// Covers that no wall carries: the hemisphere at 45000 psi >= 2 S E
// (Appendix 1-3, message 3901) and the torispherical cover at 250000 psi >=
// 10 S E (no rating 2 S E t / (L M + 0.2 t) reaches it, so its search does
// not climb; message 978). The required thickness reads as no wall, and the
// wall takes its minimums: 1.1 c = 0.1375 in rounds to 3/16 in, which is
// also the UG-16(b) minimum 1/16 + 0.125 in; the final check warns (203)
// that the thickness is below the required one. The hemisphere's MAWP,
// 2 x 20000 x 0.0625 / (24 + 0.2 x 0.0625) = 104.11 psi, falls far short.
TEST_F(HeadsAndCovers, CoversThatNoWallCarries) {
    const struct {
        float type, p;
        int64_t message;
    } cases[] = {{7, 45000, kMsgBeyondThinWall}, {3, 250000, kMsgPressureBeyondFormula}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        SetUpCells();
        rec.fill(0);
        BcovxArgs a = base(c.type, 0);
        a.p = c.p;
        B_BCOVX(a, rec);
        EXPECT_EQ(rec[2], kNoWallThickness) << c.type;
        EXPECT_EQ(rec[23], kNoWallThickness) << c.type;
        EXPECT_FLOAT_EQ(rec[3], 0.1875f) << c.type;
        EXPECT_TRUE(emitted(c.message, 7)) << c.type;
        EXPECT_TRUE(emitted(203, 7)) << c.type;
        if (c.type == 7) expect_3sf(rec[6], 104.112, "record word 7: MAWP");
    }
}

// Appendix 1-4: D/2h = 3 gives K = 11/6 > 1, and the allowable is limited
// to 20000 S / S(room) psi with message 89 when that is lower:
// S = 22000, S(room) = 25000 gives 17600. The limit never raises S:
// S = 15000 with S(room) = 16000 stays 15000 (the limited value 18750
// would be higher).
TEST_F(HeadsAndCovers, AppendixOneFourLimitNeverRaisesTheAllowable) {
    materials()[1109].allowable = [](float t) { return t <= 100 ? 25000.0f : 22000.0f; };
    BcovxArgs a = base(2, 3);
    B_BCOVX(a, rec);
    EXPECT_FLOAT_EQ(rec[16], 11.0f / 6.0f);
    EXPECT_FLOAT_EQ(rec[5], 17600.0f);
    EXPECT_TRUE(emitted(89, 7));

    reset_run_state(engine());
    SetUpCells();
    materials()[1109].allowable = [](float t) { return t <= 100 ? 16000.0f : 15000.0f; };
    rec.fill(0);
    a = base(2, 3);
    B_BCOVX(a, rec);
    EXPECT_FLOAT_EQ(rec[5], 15000.0f);
    EXPECT_FALSE(emitted(89, 7));
}

// A torispherical cover without user percentages: L = 100 % and r = 6 % of
// the diameter, never below 3 t.
TEST_F(HeadsAndCovers, TorisphericalDefaultProportions) {
    BcovxArgs a = base(3, 0);
    a.inside_d = 0;
    a.outside_d = 48;
    B_BCOVX(a, rec);
    EXPECT_FLOAT_EQ(rec[17], 48.0f);                             // word 18: L
    EXPECT_GE(rec[18], std::max(0.06f * 48.0f, 3.0f * rec[3]));  // word 19: r
    EXPECT_FLOAT_EQ(rec[33], 48.0f + 0.125f);                    // word 34: L + c
    // The nominal thickness carries the pressure by 1-4(d) with M of the
    // radii actually used.
    const float l = rec[17] + 0.125f, r = rec[18] + 0.125f;
    const float m = (3.0f + std::sqrt(l / r)) / 4.0f;
    const float t = rec[3] - 0.125f;
    EXPECT_GE(2.0f * 20000.0f * t / (m * (rec[17] + rec[3]) - t * (m - 0.2f)), 150.0f);
}

// A user knuckle of 5 % is below the default 6 %: message 204; the knuckle
// is never below three times the thickness.
TEST_F(HeadsAndCovers, UserKnucklePercentBelowTheDefault) {
    BcovxArgs a = base(3, 0);
    a.inside_d = 0;
    a.outside_d = 48;
    a.knuckle_pct = 5;
    B_BCOVX(a, rec);
    EXPECT_TRUE(emitted(204, 7));
    EXPECT_GE(rec[18], std::max(0.05f * 48.0f, 3.0f * rec[3]) - 1e-4f);
}

// A cone of 45 degrees under code option 1: message 64 and the cone is
// computed at 30 degrees (UG-32(g) beyond 30 degrees needs Appendix 1-5).
// UG-32(g): t = P D / (2 cos 30 (S E - 0.6 P)) + c, D = 48 corroded.
TEST_F(HeadsAndCovers, ConeAboveThirtyDegreesIsComputedAtThirty) {
    BcovxArgs a = base(6, 45);
    B_BCOVX(a, rec);
    EXPECT_TRUE(emitted(64, 7));
    EXPECT_EQ(rec[20], 30.0f);  // word 21: the angle used
    expect_3sf(rec[23], 150.0 * 48 / (2 * std::cos(30 / 57.29578) * (20000 - 90)) + 0.125,
               "record word 24");
}

// A given thickness below the required one: message 203, the given
// thickness is kept and rated (UG-32(d) turned round gives less than P).
TEST_F(HeadsAndCovers, GivenThicknessBelowTheRequiredIsKeptAndRated) {
    BcovxArgs a = base(2, 2);
    a.given_t = 0.25f;
    B_BCOVX(a, rec);
    EXPECT_TRUE(emitted(203, 7));
    EXPECT_EQ(rec[3], 0.25f);
    expect_3sf(rec[6], 2.0 * 20000 * 0.125 / (48 + 0.2 * 0.125), "MAWP of 0.25 - c");
    EXPECT_LT(rec[6], 150.0f);
}

// UG-16(b): a head thinner than 1/16 in plus the allowances is raised to it;
// with the service class of item 1204 = 1 the minimum is 1/4 in plus them.
TEST_F(HeadsAndCovers, CodeMinimumThickness) {
    BcovxArgs a = base(2, 2);
    a.p = 1;
    B_BCOVX(a, rec);
    EXPECT_FLOAT_EQ(rec[39], 0.125f + 0.0625f);  // word 40: tcm
    EXPECT_GE(rec[3], 0.1875f);
    rec.fill(0);
    X(1204) = 1;
    a = base(2, 2);
    a.p = 1;
    B_BCOVX(a, rec);
    EXPECT_FLOAT_EQ(rec[39], 0.125f + 0.25f);
    EXPECT_FLOAT_EQ(rec[3], 0.375f);
}

// Appendix 1-4(f), a thin torispherical head D = L = 120 in, r = 7.2 in
// (6 %), E = 29.0e6 psi, Sy = 38000 psi: at t = 0.05 in the knuckle cannot
// carry 50 psi, so the search raises t in steps of 0.01 in until Pa >= P;
// the required thickness is c + forming + t and its rounded value lies on
// the 1/16 in grid. A given thickness that fails gives message 706 at once;
// a starting thickness that passes gives two zeros.
TEST_F(HeadsAndCovers, ThinTorisphericalHeadCheckOfAppendix14f) {
    float req = 0, rnd = 0;
    RC(rc::ICOMP) = 7;
    B_TORI_SMALL_TL(0.05f, 120, 7.2f, 120, 1109, 300, 50, 0.125f, 0.0f, 0.0f, req, rnd);
    const float t = engine().records.write.word(250);  // record 3 word 50: t checked
    EXPECT_GT(t, 0.05f);
    EXPECT_GE(engine().records.write.word(235), 50.0f);  // word 35: Pa
    EXPECT_NEAR(req, 0.125f + t, 1e-6f);
    EXPECT_EQ(rnd, std::ceil(req / 0.0625f - 1e-4f) * 0.0625f);
    // r/D = 0.06 <= 0.08: C1 = 9.31 r/D - 0.086, C2 = 1.25.
    EXPECT_NEAR(engine().records.write.word(221), 9.31f * 0.06f - 0.086f, 1e-5f);
    EXPECT_EQ(engine().records.write.word(222), 1.25f);

    B_TORI_SMALL_TL(0.05f, 120, 7.2f, 120, 1109, 300, 50, 0.125f, 0.0f, 0.06f, req, rnd);
    EXPECT_TRUE(emitted(706, 7));
    EXPECT_NEAR(req, 0.125f + 0.06f, 1e-6f);

    B_TORI_SMALL_TL(2.0f, 120, 7.2f, 120, 1109, 300, 50, 0.125f, 0.0f, 0.0f, req, rnd);
    EXPECT_EQ(req, 0.0f);
    EXPECT_EQ(rnd, 0.0f);
}

// A thin torispherical shell cover given 0.05 in thick, no corrosion
// allowance, inside diameter 120 in, the crown radius 120 in and knuckle
// 7.2 in given as lengths, P = 5 psi. Net thickness t = 0.05 in, L' = 120
// in: t/L = 0.05 / 120 = 0.00041667 < 0.002, so the Appendix 1-4(f) check
// runs at the given 0.05 in and keeps t/L = 0.00041667 with its t. The
// code minimum of UG-16(b), 1/16 in = 0.0625 in, is above the given
// thickness (message 804): the head's net check thickness becomes 0.0625
// in and its own t/L 0.0625 / 120 = 0.00052083, which does not replace
// the check's.
TEST_F(HeadsAndCovers, ThinHeadCheckKeepsItsRatioApartFromTheCodeMinimum) {
    BcovxArgs a = base(3, 0);
    a.p = 5;
    a.corrosion = 0;
    a.inside_d = 120;
    a.given_t = 0.05f;
    cell::head_given_crown_radius(7) = 120;
    cell::head_given_knuckle_radius(7) = 7.2f;
    B_BCOVX(a, rec);
    const auto word = [](int n) { return engine().records.write.word(n); };
    EXPECT_FLOAT_EQ(word(212), 120.0f);                // L'
    EXPECT_FLOAT_EQ(word(250), 0.05f);                 // t of the check
    EXPECT_NEAR(word(251), 0.05 / 120, 1e-8);          // t/L of the check
    EXPECT_FLOAT_EQ(word(237), 0.0625f);               // tcm
    EXPECT_FLOAT_EQ(word(236), 0.0625f);               // net check thickness
    EXPECT_NEAR(word(219), 0.0625 / 120, 1e-8);        // the head's t/L
    EXPECT_TRUE(emitted(804, 7));
}

// --- Division 2 heads (input item 1109 = 2) ----------------------------------

// The shell cover (component 7) of a Division 2 job: S = 20000 psi at design
// and room temperature, E = 1; the main-part data give Sy = 38000 psi and
// Ey = 29.0e6 psi at the design temperature, the material 29.4e6 psi at room
// temperature (ASME II-D Tables Y-1 and TM-1 at 70 F). Inside diameter
// 47.75 in new, c = 0.125 in: D = 48 in corroded. The rule of VIII-2 4.3.7
// takes the head as torispherical with, on the new D and its own ratio k,
// r = (0.5/k - 0.08) D and L = (0.44 k + 0.02) D, both corroded by c.
class Division2Heads : public HeadsAndCovers {
  protected:
    void SetUp() override {
        HeadsAndCovers::SetUp();
        X(1109) = 2;
        HeadMatlRecord& m = engine().main_matl.head[2];
        m(11) = 20000;
        m(18) = 38000;
        m(21) = 29.0e6f;
        materials()[1109].modulus = 29.4f;
    }
    // B_BCOVX on record 1 of the write buffer, as the head driver runs it
    // (the Division 2 check reads the design pressure there).
    static void run(BcovxArgs& a) {
        B_BCOVX(a, std::span<float, 100>(engine().records.write.word.data(), 100));
    }
    static float r1(int w) { return engine().records.write.word(w); }
    static float rec3(int w) { return engine().records.write.word(200 + w); }
};

// A 1.8:1 head, given t = 0.5 in, P = 150 psi:
//   L = (0.44 x 1.8 + 0.02) x 47.75 + 0.125 = 38.898 in,
//   r = (0.5/1.8 - 0.08) x 47.75 + 0.125 = 9.568889 in.
// Required net thickness: Pa = min(Pak, Pac) at 0.0625 in 64.22, at 0.125
// in 128.34, at 0.1875 in 192.35 psi (Pac governs each time), so the crown
// sets it: Pac = 2 S E / (L/t + 0.5) = P at t = L / (2 S E / P - 0.5) =
// 38.898 / (40000 / 150 - 0.5) = 38.898 / 266.1667 = 0.146141 in (the
// stepped search from one step up stops at 0.1875 in).
// As built, t = 0.5 - 0.125 = 0.375 in (4.3.6, every step by hand):
//   beta = acos((24 - 9.568889)/(38.898 - 9.568889)) = 1.056364,
//   phi = sqrt(38.898 x 0.375)/9.568889 = 0.399133, Re = 27.79720 in;
//   r/D = 0.199352 > 0.08: C1 = 0.742951, C2 = 0.941685;
//   Peth = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 26733.5 psi,
//   Py = Sy t / (C2 Re (Re/(2 r) - 1)) = 1203.13 psi, G = 22.2200,
//   Pck = Py x 1.999482 = 2405.63, Pak = 1603.75 psi;
//   Pac = 2 S E / (L/t + 0.5) = 40000 / 104.2947 = 383.774 psi = Pa = MAWP.
// New and cold, t = 0.5 in on D = 47.75 in, L = 38.773, r = 9.443889 in,
// Sy = 38000, Ey = 29.4e6 psi: Pak = 2386.6, Pac = 40000 / 78.046 =
// 512.518 psi.
TEST_F(Division2Heads, EllipsoidalHeadByItsOwnRatio) {
    BcovxArgs a = base(2, 1.8f);
    a.given_t = 0.5f;
    run(a);
    EXPECT_NEAR(rec3(12), 38.898f, 38.898f * 1e-5f);      // L
    EXPECT_NEAR(rec3(62), 9.568889f, 9.568889f * 1e-5f);  // r
    EXPECT_NEAR(rec3(14), 0.146141f, 2e-6f);              // required net thickness
    EXPECT_NEAR(rec3(63), 0.375f, 1e-6f);                 // the head as built
    EXPECT_NEAR(rec3(68), 1.056364f, 1e-5f);
    EXPECT_NEAR(rec3(69), 0.399133f, 1e-5f);
    EXPECT_NEAR(rec3(70), 27.79720f, 27.7972f * 1e-5f);
    EXPECT_NEAR(rec3(74), 26733.5f, 26733.5f * 1e-4f);
    EXPECT_NEAR(rec3(75), 1203.13f, 1203.13f * 1e-4f);
    EXPECT_NEAR(rec3(80), 1603.75f, 1603.75f * 1e-4f);
    EXPECT_NEAR(rec3(81), 383.774f, 383.774f * 1e-5f);
    EXPECT_NEAR(rec3(82), 383.774f, 383.774f * 1e-5f);
    EXPECT_EQ(rec3(kDiv2HeadLimitWord), 0.0f);
    EXPECT_EQ(r1(4), 0.5f);                           // word 4 stays the given t
    EXPECT_NEAR(r1(7), 383.774f, 383.774f * 1e-5f);   // MAWP hot
    EXPECT_NEAR(r1(25), 512.518f, 512.518f * 1e-5f);  // new and cold
    EXPECT_NEAR(engine().mawp.value(3, 7), 383.774f, 383.774f * 1e-5f);
    EXPECT_NEAR(engine().mawp.value(6, 7), 512.518f, 512.518f * 1e-5f);
}

// A designed 2:1 head at P = 50 psi: L = 0.9 x 47.75 + 0.125 = 43.1 in,
// r = 0.17 x 47.75 + 0.125 = 8.2425 in. One step up, t = 0.0625 in: Pak =
// 53.02 psi (Peth = 279.50, Py = 66.728, G = 4.1886, Pck = Py x 1.191877 =
// 79.53), Pac = 40000 / (43.1/0.0625 + 0.5) = 57.96 psi: Pa = 53.02 psi >=
// 50, so the stepped search sizes the head from that first step (a search
// starting two steps up would give 0.125 in). The head: 0.0625 + 0.125
// rounded to the step, 0.1875 in (also the UG-16(b) minimum 1/16 in + c),
// rated as built at 0.0625 in: MAWP 53.02 psi; new and cold, t = 0.1875 in
// on D = 47.75 in (L = 42.975, r = 8.1175 in): Pac = 40000 / 229.7 = 174.14
// psi. The required net thickness itself lies below 0.0625 in: the crown
// alone asks L / (2 S E / P - 0.5) = 43.1 / 799.5 = 0.053909 in, where Pak
// falls short of 50 psi, so the knuckle sets it, Pak = 50 psi between
// 0.053909 and 0.0625 in.
TEST_F(Division2Heads, RequiredThicknessFromOneStepUpAndTheHeadRatedAsBuilt) {
    BcovxArgs a = base(2, 2.0f);
    a.p = 50;
    run(a);
    EXPECT_GT(rec3(14), 0.053909f);
    EXPECT_LT(rec3(14), 0.0625f);
    const Div2ToriRating at =
        div2_tori_rating(rec3(60), rec3(61), rec3(62), rec3(14), 20000, 1, rec3(73), rec3(84));
    EXPECT_NEAR(at.pak, 50.0f, 0.01f);
    EXPECT_GT(at.pac, 50.0f);
    EXPECT_EQ(r1(4), 0.1875f);
    EXPECT_NEAR(rec3(63), 0.0625f, 1e-6f);
    EXPECT_NEAR(rec3(80), 53.02f, 53.02f * 1e-4f);
    EXPECT_NEAR(rec3(81), 57.9626f, 57.9626f * 1e-4f);
    EXPECT_NEAR(r1(7), 53.021f, 53.021f * 1e-4f);
    EXPECT_NEAR(r1(25), 174.140f, 174.14f * 1e-4f);
}

// A 3:1 ellipsoidal head lies outside VIII-2 4.3.7 (1.7 <= k <= 2.2): Error
// 3934 with k = 3 and the limit 2.2; its equivalent crown L = (0.44 x 3 +
// 0.02) x 47.75 + 0.125 = 64.11 in gives L/D = 64.11 / 48 = 1.335625, above
// 1.0: Error 3931 with 1.335625 and 1.0. The head is not rated: MAWP 0 both
// ways, nothing in the MAWP record, record 3 word 92 names 3934.
TEST_F(Division2Heads, HeadOutsideTheLimitsOfTheRuleIsNotRated) {
    const std::string path = ::testing::TempDir() + "hx_div2_head_limits.results";
    std::remove(path.c_str());
    ASSERT_TRUE(open_results_file(path.c_str()));
    BcovxArgs a = base(2, 3.0f);
    a.given_t = 0.5f;
    run(a);
    close_results_file();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    EXPECT_NE(text.find("Message,Error;3934; 7;3.000000; 0;2.200000; 0,0"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Message,Error;3931; 7;1.335625; 0;1.000000; 0,0"), std::string::npos)
        << text;
    EXPECT_EQ(rec3(kDiv2HeadLimitWord), 3934.0f);
    EXPECT_NEAR(rec3(64), 1.335625f, 1e-5f);
    EXPECT_EQ(rec3(82), 0.0f);
    EXPECT_EQ(r1(7), 0.0f);
    EXPECT_EQ(r1(25), 0.0f);
    EXPECT_EQ(engine().mawp.value(3, 7), 0.0f);
}

// The limits of VIII-2 4.3.6 and 4.3.7, each on both sides of its bound
// (on the bound the rule holds): the first limit passed, its value and the
// bound, and its Error for the current component. D = 100 in throughout.
TEST(Division2HeadLimits, EachLimitWithItsValue) {
    struct Case {
        float type, k, crown, knuckle, t;
        int64_t message;
        float value, limit;
    };
    const Case cases[] = {
        {3, 0, 70, 6, 1, 0, 0, 0},                          // L/D 0.7, r/D 0.06, L/t 70
        {3, 0, 100, 6, 5, 0, 0, 0},                         // L/D 1.0, L/t 20
        {3, 0, 100, 6, 0.05f, 0, 0, 0},                     // L/t 2000
        {3, 0, 90, 10, 0, 0, 0, 0},                         // no thickness: shape only
        {2, 1.7f, 76.8f, 21.5f, 1, 0, 0, 0},                // k 1.7
        {2, 2.2f, 76.8f, 21.5f, 1, 0, 0, 0},                // k 2.2
        {3, 0, 69, 6, 1, 3931, 0.69f, 0.7f},                // L/D below 0.7
        {3, 0, 101, 6, 1, 3931, 1.01f, 1.0f},               // L/D above 1.0
        {3, 0, 90, 5.9f, 1, 3932, 0.059f, 0.06f},           // r/D below 0.06
        {3, 0, 90, 10, 4.6f, 3933, 19.565218f, 20.0f},      // L/t below 20
        {3, 0, 90, 10, 0.044f, 3933, 2045.4545f, 2000.0f},  // L/t above 2000
        {2, 1.69f, 76.8f, 21.5f, 1, 3934, 1.69f, 1.7f},     // k below 1.7
        {2, 2.21f, 76.8f, 21.5f, 1, 3934, 2.21f, 2.2f},     // k above 2.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.message << " " << c.value);
        reset_run_state(engine());
        RC(rc::ICOMP) = 6;
        const Div2HeadLimit l = div2_head_limit(c.type, c.k, 100, c.crown, c.knuckle, c.t);
        EXPECT_EQ(l.message, c.message);
        if (c.message == 0) continue;
        EXPECT_NEAR(l.value, c.value, c.value * 1e-5f);
        EXPECT_EQ(l.limit, c.limit);
        EXPECT_TRUE(emitted(c.message, 6));
    }
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
