// The pages after a formed head's internal-pressure page: Appendix 1-4(f)
// of a thin head and the Division 2 knuckle pages, printed from the values
// the head calculation stored.
#include "reports/pressure/thin_head_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/heads.h"
#include "reports/pressure/intpress_pages.h"
#include "reports/pressure/page_capture.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;

// SA-516 70 at 300 F for the knuckle checks: Ey = 28.3e6 psi, Sy = 33 600
// psi.
void fetch(int64_t kind, float, float&, float, float) {
    MATERIAL_STATE& m = engine().material;
    m.result.fill(0.0f);
    if (kind == 8) m.result(1) = 28.3f;
    if (kind == 6) m.result(1) = 33600.0f;
}

void copy_record_3_to_read_buffer() {
    for (int w = 1; w <= 100; ++w)
        engine().records.read.word(200 + w) = engine().records.write.word(200 + w);
}

void set_vocabulary(int block, int entry, std::string_view text) {
    std::span<char> e = bvos_entry_chars(block, entry);
    std::fill(e.begin(), e.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), e.size()), e.begin());
}

class ThinHeadPages : public test::PageCapture {
  protected:
    void SetUp() override {
        PageCapture::SetUp();
        set_mat_prop_fetch(&fetch);
        RC(1) = 0.0625f;
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::ICOMP) = 7;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        PageCapture::TearDown();
    }
    static intpress::Frame frame(bool division2) {
        intpress::Frame f;
        f.mode = "DO ";
        f.component = 7;
        f.division2 = division2;
        return f;
    }
};

// Appendix 1-4(f), torispherical head D = L = 120 in, r = 7.2 in, t = 0.2
// in, P = 30 psi, Ey = 28.3e6 psi, Sy = 33 600 psi (t/L = 0.00167 < 0.002):
//   r/D = 0.06 <= 0.08: C1 = 9.31 x 0.06 - 0.086 = 0.4726, C2 = 1.25
//   Se = C1 Ey t / r = 0.4726 x 28.3e6 x 0.2 / 7.2 = 371 516 psi
//   a = 60 - 7.2 = 52.8, b = 120 - 7.2 = 112.8, beta = acos(a/b) = 1.0837
//   phi = sqrt(120 x 0.2) / 7.2 = 0.6804 < beta: c = a / cos(beta - phi)
//   = 57.405, Re = c + r = 64.605
//   Pe = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 263.9 psi
//   Py = Sy t / (C2 Re (Re/(2r) - 1)) = 23.87 psi, Pe/Py = 11.057 > 8.29:
//   Pck = 2 Py = 47.74 psi, Pa = Pck / 1.5 = 31.82 psi >= 30: t passes.
//   t/L of the check = 0.2 / 120 = 0.00167 (record 3 word 51). The head's
//   own t/L (word 19), which the head calculation renews after the check
//   from its net thickness, here 0.15 / 120 = 0.00125, decides that the
//   pages are due; the page prints the check's t/L beside its t and L.
TEST_F(ThinHeadPages, AppendixOneFourFPagesPrintTheHandCheck) {
    float required = 0, rounded = 0;
    B_TORI_SMALL_TL(0.2f, 120, 7.2f, 120, 1109, 300, 30, 0, 0, 0, required, rounded);
    copy_record_3_to_read_buffer();
    test::PageCapture::word(3, 12) = 120;  // the crown radius, kept by the head calculation
    test::PageCapture::word(3, 19) = 0.00125f;  // the head's t/L, kept by the head calculation
    ZDIMG(123) = 1;
    intpress::thin_head_pages(frame(false), 3);
    ASSERT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0116", "B_AC0117"}));
    const std::vector<std::string>& a = sent_pages()[0].values;
    ASSERT_EQ(a.size(), 21u);
    EXPECT_NEAR(number(a[0]), 33600, 0.5);     // Sy
    EXPECT_NEAR(number(a[1]), 28.3e6, 4);      // Ey
    EXPECT_NEAR(number(a[2]), 0.2, 1e-4);      // t
    EXPECT_NEAR(number(a[3]), 120, 1e-4);      // L
    EXPECT_NEAR(number(a[4]), 7.2, 1e-4);      // r
    EXPECT_NEAR(number(a[5]), 120, 1e-4);      // D
    EXPECT_NEAR(number(a[6]), 0.00167, 1e-5);  // t/L
    EXPECT_NEAR(number(a[7]), 0.06, 1e-3);     // r/D
    EXPECT_EQ(a[9], "9.31*r/D-0.086");
    EXPECT_NEAR(number(a[10]), 0.473, 1e-3);  // C1
    EXPECT_EQ(a[11], "1.25");
    EXPECT_NEAR(number(a[12]), 1.25, 1e-3);   // C2
    EXPECT_NEAR(number(a[13]), 371516, 2);    // Se
    EXPECT_NEAR(number(a[14]), 52.8, 1e-3);   // a
    EXPECT_NEAR(number(a[15]), 112.8, 1e-3);  // b
    EXPECT_NEAR(number(a[16]), 1.084, 1e-3);  // beta
    EXPECT_NEAR(number(a[17]), 0.680, 1e-3);  // phi
    EXPECT_EQ(a[18], "a/(Cos(Beta-Phi))");
    EXPECT_NEAR(number(a[19]), 57.405, 2e-3);  // c
    EXPECT_NEAR(number(a[20]), 64.605, 2e-3);  // Re
    const std::vector<std::string>& b = sent_pages()[1].values;
    ASSERT_EQ(b.size(), 7u);
    EXPECT_NEAR(number(b[0]), 263.9, 0.1);  // Pe
    EXPECT_NEAR(number(b[1]), 23.9, 0.1);   // Py
    EXPECT_NEAR(number(b[2]), 11.057, 2e-3);
    EXPECT_EQ(b[3], "2*Py");
    EXPECT_NEAR(number(b[4]), 47.7, 0.1);  // Pck
    EXPECT_NEAR(number(b[5]), 31.8, 0.1);  // Pa
    EXPECT_NEAR(number(b[6]), 30, 0.1);    // P
}

// The check keeps the thickness it ended at in its own word: the head of
// the case above passes at t = 0.2 in, which the check and its page keep;
// the required thickness without allowances that the head calculation
// stored before (record 3 word 14, here 0.15 in) stays for the head's own
// page. Given 0.1875 in - 0.0625 = 0.125 in the check fails (706) and is
// rated at that thickness: Pe = 0.4726 x 28.3e6 x 0.125^2 / (1.25 Re
// (Re/2 - 7.2)) stays far below Py x 8.29, and word 14 is still 0.15 in.
// Its t/L goes with its t: 0.2 / 120 = 0.0016667, then 0.125 / 120 =
// 0.0010417 (record 3 word 51), and the head's own t/L that the head
// calculation keeps in word 19 (here 0.15 / 120 = 0.00125) is left alone.
TEST_F(ThinHeadPages, TheCheckKeepsItsThicknessApartFromTheRequiredOne) {
    for (const float given : {0.0f, 0.125f}) {
        SCOPED_TRACE(given);
        engine().records.write.word(214) = 0.15f;
        engine().records.write.word(219) = 0.00125f;
        float required = 0, rounded = 0;
        B_TORI_SMALL_TL(0.2f, 120, 7.2f, 120, 1109, 300, 30, 0, 0, given, required, rounded);
        EXPECT_FLOAT_EQ(engine().records.write.word(214), 0.15f);
        EXPECT_FLOAT_EQ(engine().records.write.word(250), given > 0 ? given : 0.2f);
        EXPECT_NEAR(engine().records.write.word(251), given > 0 ? 0.0010417 : 0.0016667, 1e-7);
        EXPECT_FLOAT_EQ(engine().records.write.word(219), 0.00125f);
    }
    copy_record_3_to_read_buffer();
    ZDIMG(123) = 1;
    intpress::thin_head_pages(frame(false), 3);
    ASSERT_FALSE(sent_pages().empty());
    EXPECT_NEAR(number(sent_pages()[0].values[2]), 0.125, 1e-4);     // t of the check
    EXPECT_NEAR(number(sent_pages()[0].values[6]), 0.00104, 1e-5);  // its t/L
}

// The same head: c = a / cos(beta - phi) is a length like a, printed with
// the length unit: a = 52.8 in, c = 57.405 in.
TEST_F(ThinHeadPages, KnuckleLengthCPrintedAsALength) {
    float required = 0, rounded = 0;
    B_TORI_SMALL_TL(0.2f, 120, 7.2f, 120, 1109, 300, 30, 0, 0, 0, required, rounded);
    copy_record_3_to_read_buffer();
    test::PageCapture::word(3, 12) = 120;
    test::PageCapture::word(3, 19) = 0.2f / 120;  // the head's t/L
    ZDIMG(123) = 1;
    intpress::thin_head_pages(frame(false), 3);
    ASSERT_FALSE(sent_pages().empty());
    const std::vector<std::string>& a = sent_pages()[0].values;
    ASSERT_EQ(a.size(), 21u);
    EXPECT_NEAR(number(a[14]), 52.8, 1e-3);   // a
    EXPECT_NEAR(number(a[19]), 57.405, 2e-3);  // c
    EXPECT_NE(a[14].find(" in"), std::string::npos) << a[14];
    EXPECT_NE(a[19].find(" in"), std::string::npos) << a[19];
}

// VIII-2 4.3.6, torispherical head D = L = 120 in, r = 7.2 in, t = 0.5 in,
// S = 20 000 psi, E = 1, Sy = 33 600 psi, Ey = 28.3e6 psi, P = 100 psi:
//   L/D = 1, r/D = 0.06, L/t = 240, beta = 1.0837, phi = sqrt(60)/7.2 =
//   1.0758 < beta: Re = a / cos(beta - phi) + r = 60.0016
//   C1 = 0.4726, C2 = 1.25, Peth = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 1955.2,
//   Py = Sy t / (C2 Re (Re/(2r) - 1)) = 70.73, G = Peth/Py = 27.643
//   Pck = Py (0.77508 G - 0.20354 G^2 + 0.019274 G^3) / (1 + 0.19014 G -
//   0.089534 G^2 + 0.0093965 G^3) = 70.73 x 2.0027 = 141.66, Pak = 94.44
//   Pac = 2 S E / (L/t + 0.5) = 40 000 / 240.5 = 166.32, Pa = 94.44 < 100:
//   the remark is printed.
TEST_F(ThinHeadPages, DivisionTwoKnucklePagesPrintTheHandCheck) {
    HeadMatlRecord& h = engine().main_matl.head[2];
    h(11) = 20000;
    h(18) = 33600;
    h(21) = 28.3e6f;
    engine().records.write.word(45) = 100;
    float t = 0.5f;
    B_DIV2_TORI_CHECK(7, 3, 120, 120, 7.2f, t, 1, 1);
    copy_record_3_to_read_buffer();
    test::PageCapture::word(1, 45) = 100;
    test::PageCapture::word(3, 19) = 0.004f;  // no Appendix 1-4(f) pages
    set_vocabulary(1, 54, "PA BELOW P");
    intpress::thin_head_pages(frame(true), 3);
    ASSERT_EQ(sent_keys(),
              (std::vector<std::string>{"B_NP0038", "B_NP0039", "B_NP0040", "B_NP0041"}));
    const auto& g = sent_pages()[0].values;
    ASSERT_EQ(g.size(), 6u);
    EXPECT_NEAR(number(g[0]), 1, 1e-4);
    EXPECT_NEAR(number(g[1]), 0.06, 1e-4);
    EXPECT_NEAR(number(g[2]), 240, 1e-3);
    EXPECT_NEAR(number(g[3]), 1.0837, 2e-4);
    EXPECT_NEAR(number(g[4]), 1.0758, 2e-4);
    EXPECT_NEAR(number(g[5]), 60.0016, 2e-3);
    const auto& c = sent_pages()[1].values;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(number(c[0]), 0.4726, 1e-4);
    EXPECT_NEAR(number(c[1]), 1.25, 1e-4);
    EXPECT_NEAR(number(c[2]), 1955.2, 0.5);
    EXPECT_NEAR(number(c[3]), 70.73, 0.02);
    const auto& k = sent_pages()[2].values;
    ASSERT_EQ(k.size(), 3u);
    EXPECT_NEAR(number(k[0]), 27.643, 5e-3);
    EXPECT_NEAR(number(k[1]), 141.66, 0.05);
    EXPECT_NEAR(number(k[2]), 94.44, 0.05);
    const auto& p = sent_pages()[3].values;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(number(p[0]), 166.32, 0.02);
    EXPECT_NEAR(number(p[1]), 94.44, 0.05);
    EXPECT_EQ(p[2], "PA BELOW P");
}

// A thin Division 2 head under design-code selector 1 gets the Appendix
// 1-4(f) pages first and then the knuckle pages; a clad head, whose clad
// page took the place of the Division 2 page, gets no knuckle pages.
TEST_F(ThinHeadPages, PageOrderAndCladHeads) {
    test::PageCapture::word(3, 19) = 0.0015f;
    ZDIMG(123) = 1;
    intpress::thin_head_pages(frame(true), 3);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0116", "B_AC0117", "B_NP0038", "B_NP0039",
                                                     "B_NP0040", "B_NP0041"}));
    sent_pages().clear();
    A(25, 7) = 2301;
    intpress::thin_head_pages(frame(true), 3);
    EXPECT_EQ(sent_keys(), (std::vector<std::string>{"B_AC0116", "B_AC0117"}));
}

// The bands of the texts at their edges: r/D of exactly 0.08 takes the
// lower C1 and C2 forms; Pe/Py of exactly 1 takes 0.6 Pe and of exactly
// 8.29 the middle form; c = a when phi is not below beta.
TEST(ThinHeadTexts, BandEdges) {
    struct Row {
        float rd, beta, phi, g;
        std::string_view c1, c2, angle, pck;
    };
    const Row rows[] = {
        {0.08f, 1.0f, 0.5f, 1.0f, "9.31*r/D-0.086", "1.25", "a/(Cos(Beta-Phi))", "0.6*Pe"},
        {0.081f, 1.0f, 1.0f, 8.29f, "0.692*r/D+0.605", "1.46-2.6*r/D", "a", "0.408*Py+0.192*Pe"},
        {0.17f, 0.5f, 0.7f, 8.3f, "0.692*r/D+0.605", "1.46-2.6*r/D", "a", "2*Py"},
    };
    for (const Row& r : rows) {
        const ThinHeadTexts t = thin_head_texts(r.rd, r.beta, r.phi, r.g, false);
        EXPECT_EQ(t.c1, r.c1) << r.rd;
        EXPECT_EQ(t.c2, r.c2) << r.rd;
        EXPECT_EQ(t.angle, r.angle) << r.beta;
        EXPECT_EQ(t.pck, r.pck) << r.g;
    }
    const ThinHeadTexts rich = thin_head_texts(0.06f, 1.0f, 0.5f, 0.5f, true);
    EXPECT_EQ(rich.c1, "EQUATION00035");
    EXPECT_EQ(rich.c2, "EQUATION00036");
    EXPECT_EQ(rich.angle, "EQUATION00039");
    EXPECT_EQ(rich.pck, "EQUATION00041");
}

// t/L of exactly 0.002, or 0, gives no Appendix 1-4(f) page; neither does a
// hemispherical head (shape 7) or design-code selector 2.
TEST(ThinHeadTexts, WhenTheAppendixPagesAreDue) {
    EXPECT_TRUE(thin_head_pages_due(1, 0.0019f, 2));
    EXPECT_TRUE(thin_head_pages_due(0, 0.0019f, 3));
    EXPECT_FALSE(thin_head_pages_due(1, 0.002f, 3));
    EXPECT_FALSE(thin_head_pages_due(1, 0.0f, 3));
    EXPECT_FALSE(thin_head_pages_due(1, 0.0019f, 7));
    EXPECT_FALSE(thin_head_pages_due(2, 0.0019f, 3));
}

}  // namespace
}  // namespace hx
