// The Division 2 external-pressure pages (VIII-2 4.4) and the stiffening-
// ring page of UG-29: the texts chosen by the bands and the values printed.
#include "reports/pressure/extpress_div2_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "reports/pressure/page_capture.h"
#include "reports/pressure/stiffening_ring_page.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

// Ch by Mx (4.4.21 to 4.4.24): Mx of exactly 13 takes (4.4.23), exactly 1.5
// (4.4.24); with 2 (Do/t)^0.94 at 10, an Mx of 12 lies above it and below
// 13: the (4.4.23) texts with the comparison line.
TEST(Div2BucklingTexts, ChBandsByMx) {
    struct Row {
        float mx, two;
        std::string_view number;
        bool comparison;
    };
    const Row rows[] = {{200, 146, "(4.4.21)", true},
                        {69.28f, 146, "(4.4.22)", true},
                        {13, 146, "(4.4.23)", false},
                        {1.5f, 146, "(4.4.24)", false},
                        {12, 10, "(4.4.23)", true}};
    for (const Row& r : rows) {
        const Div2BucklingTexts t = div2_buckling_texts(0, r.mx, r.two, 0.1f, 1, 10);
        EXPECT_EQ(t.ch_number, r.number) << r.mx;
        EXPECT_EQ(t.comparison, r.comparison) << r.mx;
    }
}

// Fic by Fhe/Sy for cylinders (2.439 and 0.552 at their edges) and heads
// (6.25 and 0.55), and FS by Fic/Sy: Fic = Sy gives 1.667 (4.4.3), Fic =
// 0.55 Sy gives 2.0 (4.4.1).
TEST(Div2BucklingTexts, FicAndFsBands) {
    struct Row {
        int64_t shape;
        float fhe_sy;
        std::string_view equation, number;
    };
    const Row rows[] = {{0, 2.439f, "Sy", "(4.4.25)"},
                        {0, 1.0f, "0.7*Sy*(Fhe/Sy)**0.4", "(4.4.26)"},
                        {0, 0.552f, "Fhe", "(4.4.27)"},
                        {2, 6.25f, "Sy", "(4.4.54)"},
                        {3, 3.0f, "1.31*Sy/(1.15+Sy/Fhe)", "(4.4.55)"},
                        {5, 1.0f, "0.18*Fhe+0.45*Sy", "(4.4.56)"},
                        {7, 0.55f, "Fhe", "(4.4.57)"}};
    for (const Row& r : rows) {
        const Div2BucklingTexts t = div2_buckling_texts(r.shape, 1, 10, r.fhe_sy, 1, 10);
        EXPECT_EQ(t.fic_equation, r.equation) << r.shape << " " << r.fhe_sy;
        EXPECT_EQ(t.fic_number, r.number) << r.shape << " " << r.fhe_sy;
    }
    EXPECT_EQ(div2_buckling_texts(0, 1, 10, 1, 100, 100).fs_number, "(4.4.3)");
    EXPECT_EQ(div2_buckling_texts(0, 1, 10, 1, 55, 100).fs_number, "(4.4.1)");
    EXPECT_EQ(div2_buckling_texts(0, 1, 10, 1, 70, 100).fs_equation, "2.407-0.741*(Fic/Sy)");
    EXPECT_EQ(div2_buckling_texts(0, 1, 10, 1, 1, 100).pa_number, "(4.4.28)");
    EXPECT_EQ(div2_buckling_texts(2, 1, 10, 1, 1, 100).pa_equation, "2*Fha*(t/Ro)");
    // A cone has no texts of its own for Fic, Fha and Pa.
    EXPECT_TRUE(div2_buckling_texts(6, 1, 10, 1, 1, 100).fic_equation.empty());
}

class Div2ExternalPages : public test::PageCapture {};

// Shell Do = 24 in, t = 0.25 in, L = 120 in, Ey = 28.3e6 psi, Sy = 33 600
// psi, P = 75 psi (VIII-2 4.4.5.1):
//   Mx = L / sqrt(Ro t) = 120 / sqrt(12 x 0.25) = 69.28;
//   2 (Do/t)^0.94 = 2 x 96^0.94 = 146.0; 13 < Mx < 146: Ch = 1.12 Mx^-1.058
//   = 0.01264 (4.4.22)
//   Fhe = 1.6 Ch Ey t / Do = 1.6 x 0.01264 x 28.3e6 x 0.25 / 24 = 5963 psi
//   Fhe/Sy = 0.1775 <= 0.552: Fic = Fhe (4.4.27); Fic <= 0.55 Sy: FS = 2.0
//   Fha = 5963 / 2 = 2981.6 psi, Pa = 2 Fha t / Do = 62.12 psi < 75: marked.
TEST_F(Div2ExternalPages, CylinderPagesPrintTheHandCheck) {
    word(1, 15) = 0;
    word(1, 77) = 62.12f;
    word(3, 48) = 28.3e6f;
    word(3, 49) = 33600;
    word(3, 51) = 69.28f;
    word(3, 52) = 146.0f;
    word(3, 53) = 0.01264f;
    word(3, 54) = 5963;
    word(3, 56) = 0.1775f;
    word(3, 57) = 5963;
    word(3, 58) = 2;
    word(3, 59) = 2981.6f;
    ExtPressD2Frame f;
    f.mode = "DO ";
    f.p = 75;
    f.radiography = "Spot";
    f.tube_text = "(one tube)";
    f.failure = "FAILS";
    B_EXTPRESS_D2_BLOCK(1, f);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_NP0034", "B_NP0035", "B_NP0036"}));
    const auto& d = sent_pages()[0].values;
    ASSERT_EQ(d.size(), 17u);
    EXPECT_NEAR(number(d[2]), 75, 1e-3);
    EXPECT_NEAR(number(d[12]), 33600, 0.5);
    EXPECT_NEAR(number(d[14]), 62.12, 0.01);
    EXPECT_EQ(d[16], "FAILS");
    const auto& c = sent_pages()[1].values;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_NEAR(number(c[0]), 5963, 0.5);
    EXPECT_NEAR(number(c[1]), 69.28, 1e-3);
    EXPECT_EQ(c[2], "1.12*Mx**(-1.058)");
    EXPECT_NEAR(number(c[3]), 0.0126, 1e-4);
    EXPECT_EQ(c[4], "(4.4.22)");
    EXPECT_EQ(c[6], "2*(Do/t)**0.94 =");
    EXPECT_NEAR(number(c[7]), 146.0, 1e-3);
    const auto& a = sent_pages()[2].values;
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[1], "Fhe");
    EXPECT_EQ(a[3], "(4.4.27)");
    EXPECT_EQ(a[5], "2.0");
    EXPECT_NEAR(number(a[7]), 2, 1e-3);
    EXPECT_EQ(a[8], "(4.4.1)");
    EXPECT_EQ(a[10], "FAILS");
    EXPECT_NEAR(number(a[11]), 2981.6, 0.05);
}

// A head (component 5) gets the two head pages with the Pa and Fha texts of
// 4.4.7; a nozzle neck gets none.
TEST_F(Div2ExternalPages, HeadPagesAndPartsWithoutPages) {
    word(1, 15) = 2;
    word(3, 49) = 33600;
    word(3, 56) = 3;
    ExtPressD2Frame f;
    f.mode = "DO ";
    B_EXTPRESS_D2_BLOCK(5, f);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_NP0043", "B_NP0044"}));
    const auto& h = sent_pages()[1].values;
    ASSERT_EQ(h.size(), 17u);
    EXPECT_EQ(h[2], "1.31*Sy/(1.15+Sy/Fhe)");
    EXPECT_EQ(h[10], "2*Fha*(t/Ro)");
    EXPECT_EQ(h[12], "(4.4.58)");
    EXPECT_EQ(h[14], "Fic/FS");
    EXPECT_EQ(h[16], "(4.4.59)");
    sent_pages().clear();
    B_EXTPRESS_D2_BLOCK(61, f);
    EXPECT_TRUE(sent_pages().empty());
}

void ring_material(int64_t kind, float, float&, float, float) {
    if (kind == 3) engine().material.result_name.assign("SA-36");
}

class RingPage : public test::PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        set_mat_prop_fetch(&ring_material);
        RC(rc::UNIT_SYSTEM) = 1;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        PageCapture::TearDown();
    }
};

// UG-29(a), shell Do = 48 in, ts = 0.375 in, rings 0.5 x 4 in bars (As =
// 2 in2) at Ls = 60 in, P = 15 psi, E = 29e6 psi:
//   B = 3/4 P Do / (ts + As/Ls) = 0.75 x 15 x 48 / 0.40833 = 1322.4 psi
//   A = 2 B / E = 9.12e-5 (left of the material line)
//   Is = Do^2 Ls (ts + As/Ls) A / 14 = 2304 x 60 x 0.40833 x 9.12e-5 / 14
//      = 0.3677 in4; I's = the same / 10.9 = 0.4723 in4
//   I of the bar = 0.5 x 4^3 / 12 = 2.6667 in4 >= Is: the ring holds, no
//   verdict. With I = 0.3 and I' = 0.4 both checks fail: the verdict.
TEST_F(RingPage, PrintsTheHandCheckAndTheVerdict) {
    word(2, 21) = 48;
    word(2, 23) = 60;
    word(2, 24) = 3;
    word(2, 28) = 2;
    word(2, 29) = 0.375f;
    word(2, 30) = 15;
    word(2, 32) = 9.12e-5f;
    word(2, 33) = 1322.4f;
    word(2, 35) = 0.3677f;
    word(2, 36) = 0.4723f;
    word(2, 38) = 2.6667f;
    word(2, 48) = 4.0f;
    B_EXTPRESS_RING_BLOCK("XX ", 2, 0);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0067"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 28u);
    EXPECT_EQ(v[1], "SA-36");
    EXPECT_NEAR(number(v[2]), 15, 1e-3);
    EXPECT_NEAR(number(v[11]), 3, 1e-3);
    EXPECT_NEAR(number(v[12]), 1322.4, 0.05);
    EXPECT_NEAR(number(v[13]), 9.12e-5, 1e-7);
    EXPECT_EQ(v[14], "in**4");
    EXPECT_NEAR(number(v[15]), 0.368, 1e-3);
    EXPECT_NEAR(number(v[16]), 0.472, 1e-3);
    EXPECT_NEAR(number(v[19]), 2.667, 1e-3);
    EXPECT_EQ(v[27], "");

    EXPECT_FALSE(ring_fails(0.3677f, 2.6667f, 0.4723f, 4.0f));
    EXPECT_FALSE(ring_fails(0.3677f, 0.3f, 0.4723f, 0.4723f));
    EXPECT_TRUE(ring_fails(0.3677f, 0.3f, 0.4723f, 0.4f));
}

// The ring material is the one the ring check keeps in word 120 (the
// material of ring component 184, or 183 of a kettle cylinder); word 125,
// which the page read before, no routine writes. With 120 = material 1036
// (SA-36) and 125 holding another code, the page names SA-36.
void ring_material_by_code(int64_t kind, float code, float&, float, float) {
    if (kind == 3) engine().material.result_name.assign(code == 1036 ? "SA-36" : "SA-516 70");
}

TEST_F(RingPage, NamesTheMaterialTheRingCheckKept) {
    set_mat_prop_fetch(&ring_material_by_code);
    word(2, 20) = 1036;
    word(2, 25) = 1070;
    B_EXTPRESS_RING_BLOCK("XX ", 2, 0);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0067"});
    EXPECT_EQ(sent_pages()[0].values[1], "SA-36");
}

}  // namespace
}  // namespace hx
