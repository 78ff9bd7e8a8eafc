// The clad internal-pressure pages of heads, covers and cones, and the
// attachment-weld page of a welded flat cover: each value in its field.
#include <gtest/gtest.h>

#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/shells/cover_weld.h"
#include "reports/pressure/intpress_pages.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

class CladPages : public test::PageCapture {
  protected:
    // A clad part c: SA-516 70 base (Sb = 20 000 psi at 300 F), SA-240 304
    // cladding tc = 0.125 in with Sc = 18 800 psi, nominal thickness 0.375
    // in, so the base plate is 0.375 - 0.125 = 0.25 in.
    intpress::Frame clad_frame(int64_t c) {
        A(25, c) = 2301;
        intpress::Frame f;
        f.mode = "DO ";
        f.component = c;
        f.name = "Front Head";
        f.material = "SA-516 70";
        f.clad_material = "SA-240 304";
        f.clad_spec = "ASME SA-264";
        f.clad_stress = 18800;
        f.clad_thickness = 0.125f;
        f.base_thickness = 0.25f;
        f.cladding_word = "Yes";
        f.radiography = "Spot";
        f.p1 = 150;
        f.p2 = 0;
        f.end_length = 2;
        f.net_thickness = 0.25f;
        word(1, 2) = 0.85f;
        word(1, 4) = 0.375f;
        word(1, 6) = 20000;
        word(1, 8) = 1;
        word(1, 45) = 150;
        word(1, 46) = 300;
        return f;
    }
};

// Clad 2:1 ellipsoidal head, ID 48 in, P = 150 psi, E = 0.85, no
// allowances, UG-32(d) with UCL-23(c):
//   t = P D K / (2 S E - 0.2 P) = 150 x 48 x 1 / (2 x 20 000 x 0.85 - 30)
//     = 7200 / 33 970 = 0.21195 in
//   cladding term tc (1 - Sc/Sb) = 0.125 x (1 - 18 800/20 000) = 0.0075 in
//   treq = 0.21945 in; with the cladding credited the nominal plate is
//   0.375 - 0.125 + 0.125 x 0.94 = 0.3675 in.
// The page prints the ID, the base plate 0.25 in, Sc (also kept in record 3
// word 11) and the equation with the cladding term; with cladding option 2
// the cladding counts in full (the "+tc" equation).
TEST_F(CladPages, EllipsoidalHead) {
    intpress::Frame f = clad_frame(5);
    word(1, 1) = 48;
    word(1, 5) = 48.75f;
    word(1, 17) = 1;
    word(1, 21) = 2;
    word(1, 24) = 0.21945f;
    word(1, 26) = 0.3675f;
    intpress::head_pages(f, 2);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0102"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 33u);
    EXPECT_EQ(v[0], "Front Head");
    EXPECT_EQ(v[1], "SA-516 70");
    EXPECT_EQ(v[2], "SA-240 304");
    EXPECT_NEAR(number(v[3]), 150, 1e-3);
    EXPECT_NEAR(number(v[5]), 20000, 0.5);
    EXPECT_EQ(v[6], "ASME SA-264");
    EXPECT_NEAR(number(v[7]), 18800, 0.5);
    EXPECT_NEAR(number(v[9]), 0.25, 1e-4);
    EXPECT_NEAR(number(v[10]), 0.125, 1e-4);
    EXPECT_EQ(v[11], "Spot");
    EXPECT_NEAR(number(v[12]), 0.85, 1e-3);
    EXPECT_NEAR(number(v[15]), 2, 1e-4);  // D/2h
    EXPECT_EQ(v[22], "ID");
    EXPECT_NEAR(number(v[23]), 48, 1e-4);
    EXPECT_NEAR(number(v[24]), 1, 1e-4);  // K
    EXPECT_EQ(v[25], "t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)");
    EXPECT_NEAR(number(v[26]), 0.21945, 1e-4);
    EXPECT_NEAR(number(v[27]), 0.375, 1e-4);
    EXPECT_NEAR(number(v[28]), 0.3675, 1e-4);
    EXPECT_EQ(v[29], "Yes");
    EXPECT_NEAR(number(v[31]), 2, 1e-4);
    EXPECT_NEAR(number(v[32]), 0.25, 1e-4);
    EXPECT_EQ(word(3, 11), 18800.0f);

    sent_pages().clear();
    f.cladding_option = 2;
    word(1, 47) = 1;
    intpress::head_pages(f, 2);
    const auto& w = sent_pages().at(0).values;
    EXPECT_EQ(w[22], "OD");
    EXPECT_NEAR(number(w[23]), 48.75, 1e-4);
    EXPECT_EQ(w[25], "t = (P*OD*K/(2*S*E+2*P*(K-0.1)))+cai+cao+tol+tc");
}

// Clad torispherical head: crown L = 48 in, knuckle r = 2.88 in, L/r =
// 48/2.88 = 16.667, M = (3 + sqrt(16.667))/4 = 1.7706 (Appendix 1-4(d)).
// The page prints both pressures, L/r computed for the page and M.
TEST_F(CladPages, TorisphericalHead) {
    intpress::Frame f = clad_frame(6);
    word(1, 34) = 48;
    word(1, 35) = 2.88f;
    word(1, 20) = 1.7706f;
    intpress::head_pages(f, 3);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0103"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 35u);
    EXPECT_NEAR(number(v[5]), 150, 1e-3);  // P1
    EXPECT_NEAR(number(v[21]), 48, 1e-4);
    EXPECT_NEAR(number(v[22]), 2.88, 1e-4);
    EXPECT_NEAR(number(v[25]), 16.667, 1e-3);  // L/r
    EXPECT_NEAR(number(v[26]), 1.771, 1e-3);   // M
    EXPECT_EQ(v[27], "t = (P*L*M/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)");
}

// Clad cone, half-apex angle 30 deg: the angle is printed with "Deg" in
// one field, and the inside-diameter equation carries the cladding term.
TEST_F(CladPages, Cone) {
    intpress::Frame f = clad_frame(126);
    word(1, 21) = 30;
    word(1, 1) = 36.25f;
    intpress::cone_pages(f);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0105"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 26u);
    EXPECT_NEAR(number(v[19]), 36.25, 1e-4);
    EXPECT_EQ(v[21], "30 Deg");
    EXPECT_EQ(v[22], "t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)");
    EXPECT_EQ(v[25], "Yes");
}

// Clad bolted dished cover (Appendix 1-6): both pressure pairs, the crown
// radius L and the "+tc" equation under cladding option 2.
TEST_F(CladPages, DishedCover) {
    intpress::Frame f = clad_frame(6);
    f.cladding_option = 2;
    word(1, 22) = 40;
    intpress::cover_pages(f, 5);
    ASSERT_EQ(sent_keys(), std::vector<std::string>{"B_AC0106"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 29u);
    EXPECT_NEAR(number(v[5]), 150, 1e-3);
    EXPECT_NEAR(number(v[7]), 150, 1e-3);
    EXPECT_NEAR(number(v[22]), 40, 1e-4);
    EXPECT_EQ(v[23], "t = 5*P*L/(6*S)+cai+cao+tol+tc");
    EXPECT_NEAR(number(v[28]), 0.25, 1e-4);
}

// Clad flat cover, sketch (f) of Fig. UG-34, d = 20 in, cai = 0.125 in:
// the page prints d + 2 cai = 20.25 in. A welded cover (type item 2, item
// 265 at 3) is followed by its attachment-weld page. Weld by hand, sketch
// code 2 ("b)"), attached cylinder 0.5 in, weld dimension c = 0.25 in:
// a + b >= 2 ts gives 2 x 0.5 - 0.25 = 0.75 in; the weld size e - c =
// 0.25 in, on the 1/16 in grid 0.25 in, not below the default 3/16 in.
TEST_F(CladPages, FlatCoverAndItsAttachmentWeld) {
    intpress::Frame f = clad_frame(5);
    word(2, 23) = 2;
    word(1, 5) = 20;
    word(1, 13) = 0.125f;
    X(251) = 2;
    X(265) = 3;
    X(1110) = 2;
    RC(1) = 0.0625f;
    RC(19) = 0.1875f;
    float weld = 0, two_e_c = 0, c = 0.25f, zero = 0;
    B_COVER_WELD(5, weld, 0.5f, two_e_c, c, zero);
    intpress::cover_pages(f, 4);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0104", "B_MB0145"}));
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 28u);
    EXPECT_EQ(v[1], "f");
    EXPECT_NEAR(number(v[20]), 20.25, 1e-4);
    EXPECT_EQ(v[22], "t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc*(1-Sc/Sb)");
    const auto& w = sent_pages()[1].values;
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], "b)");
    EXPECT_NEAR(number(w[1]), 0.75, 1e-4);
    EXPECT_NEAR(number(w[2]), 0.25, 1e-4);
    EXPECT_EQ(w[3], "-");
    EXPECT_NEAR(number(w[4]), 0.25, 1e-4);
}

// The weld page follows only for type item 2 with the fifteenth item at
// least 3, and only for covers 5, 6 and 7; an unknown weld code names no
// sketch.
TEST(HeadWeldPage, WhenDueAndSketchTexts) {
    reset_run_state(engine());
    X(301) = 2;
    X(315) = 2;
    EXPECT_FALSE(intpress::head_weld_page_due(6));
    X(315) = 3;
    EXPECT_TRUE(intpress::head_weld_page_due(6));
    X(351) = 1;
    X(365) = 4;
    EXPECT_FALSE(intpress::head_weld_page_due(7));
    EXPECT_FALSE(intpress::head_weld_page_due(8));
    EXPECT_EQ(intpress::weld_sketch_text(0), "c)");
    EXPECT_EQ(intpress::weld_sketch_text(5), "e-1)");
    EXPECT_EQ(intpress::weld_sketch_text(8), "g)");
    EXPECT_EQ(intpress::weld_sketch_text(9), "-");
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
