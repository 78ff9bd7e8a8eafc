// The Division 2 toriconical knuckle at the kettle reducer's large end, and
// its report pages. Expected values are a hand calculation written beside
// the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/access.h"
#include "data/line_format_state.h"
#include "form_source.h"
#include "output/form_page.h"
#include "output/report_output_fixture.h"
#include "parts/shells/div2_cone_junctions.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using Div2Knuckle = test::ShellTest;

// The short-knuckle case: R_L = 18 in, cone and kettle walls 0.5 in, alpha
// = 30 deg, r_k = 1.5 in, P = 150 psi internal, no external pressure, no
// axial load.
void short_knuckle_case() {
    ZDIMH(126) = 36.0f;
    ZDIMD(126) = 24.0f;
    ZTKS(126) = 0.5f;
    ZTKS(127) = 0.5f;
    ZDIMG(126) = 30.0f;
    X(1620) = 1.5f;
    RC(rc::SHELL_DESIGN_PRESSURE) = 150.0f;
}

// Large end R_L = 18 in (ZDIMH(126) = 36 in, no allowance), cone and kettle
// walls 0.5 in, alpha = 30 deg, knuckle radius 1.5 in, P = 150 psi, no
// axial load (P_e = P):
//   alpha_r = 0.5235988; a = R_L - r_k = 16.5 in;
//   R_m = a sqrt(tan(alpha_r) / alpha_r) + r_k = 16.5 x 1.0500751 + 1.5
//       = 18.82624 in; 1.4 sqrt(t R_m) = 4.29531 in > r_k alpha_r =
//       0.78540 in: one section (short knuckle);
//   R_e = a / cos(alpha_r) + r_k = 20.55256 in;
//   hoop = [0.7 P (R_e sqrt(R_e t_C) + R_L sqrt(R_L t_L)) + alpha_r (P r_k
//          R_m - P_e R_m^2 / 2)] / [0.7 (t_C sqrt(R_e t_C) + t_L sqrt(R_L
//          t_L)) + r_k t alpha_r] = 887.4685 / 2.5646814 = 346.03 psi;
//   meridional = P_e R_m / (2 t) = 150 x 18.82624 / 1.0 = 2823.94 psi.
TEST_F(Div2Knuckle, ShortKnuckleMembraneStresses) {
    short_knuckle_case();
    B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
    const DIV2_KNUCKLE& k = engine().div2_knuckle;
    ASSERT_TRUE(k.computed);
    EXPECT_FALSE(k.long_knuckle);
    EXPECT_NEAR(k.rm, 18.82624f, 1e-4);
    EXPECT_NEAR(k.effective_length, 4.29531f, 1e-4);
    EXPECT_NEAR(k.re, 20.55256f, 1e-4);
    EXPECT_NEAR(k.pe[0][0], 150.0f, 1e-4);
    EXPECT_NEAR(k.hoop[0][0], 346.03f, 0.02f);
    EXPECT_NEAR(k.meridional[0][0], 2823.94f, 0.05f);
    EXPECT_FLOAT_EQ(k.hoop[0][1], k.hoop[0][0]);  // no load: both signs alike
}

// Without a knuckle radius the fitted-factor procedure would need the
// coefficient tables, which are not carried: nothing is computed.
TEST_F(Div2Knuckle, WithoutKnuckleNothingIsComputed) {
    ZDIMH(126) = 36.0f;
    B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
    EXPECT_FALSE(engine().div2_knuckle.computed);
}

class Div2KnucklePages : public test::ReportOutputFixture {
  protected:
    void SetUp() override {
        test::ReportOutputFixture::SetUp();
        // The program's own form library of these pages.
        for (const char* f : {"B_NP.ENG", "B_NPINDX.ENG"})
            std::filesystem::copy_file(std::string(HX_PROGRAM_DIR) + "/DAT/LAN/" + f,
                                       program + "DAT/LAN/" + f);
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
    }

    static int count(const std::string& text, std::string_view what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // The report line that holds `caption`, searched from `from`.
    static std::string line_of(const std::string& text, std::string_view caption,
                               std::size_t from = 0) {
        const std::size_t at = text.find(caption, from);
        if (at == std::string::npos) return {};
        const std::size_t begin = text.rfind('\n', at) + 1;
        return text.substr(begin, text.find('\n', at) - begin);
    }
};

// The report pages of the knuckle: the four pages in their order, printed
// from the authored forms with one field mark per value each page sends.
//
// Hand values (the knuckle test's calculation): hoop stress
// [0.7 P (R_e sqrt(R_e t_C) + R_L sqrt(R_L t_L)) + alpha_r (P r_k R_m -
// P_e R_m^2 / 2)] / [0.7 (t_C sqrt(R_e t_C) + t_L sqrt(R_L t_L)) + r_k t
// alpha_r] = 887.4685 / 2.5646814 = 346.03 psi for both signs of the line
// force (no load: P_e = P = 150 psi); meridional stress P_e R_m / (2 t) =
// 150 x 18.82624 / 1.0 = 2823.94 psi. Load case 2 (external pressure 0)
// gives P = 0 and P_e = 0. The pages: B_NP0069, B_NP0070, then B_NP0071 for
// load cases 1 and 2. The effective length 1.4 sqrt(t R_m) = 1.4 sqrt(0.5 x
// 18.82624) = 4.29531 in prints with four decimals as 4.2953 in.
TEST_F(Div2KnucklePages, FourPagesWithTheKnuckleStresses) {
    short_knuckle_case();
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 1);
    ASSERT_TRUE(engine().div2_knuckle.computed);
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 2);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    const std::string r = report();
    EXPECT_EQ(count(r, "TORICONICAL KNUCKLE (ASME"), 1);
    EXPECT_EQ(count(r, "KNUCKLE LOADS AND GEOMETRY"), 1);
    EXPECT_EQ(count(r, "KNUCKLE STRESSES"), 2);
    EXPECT_LT(r.find("TORICONICAL KNUCKLE (ASME"), r.find("KNUCKLE LOADS AND GEOMETRY"));
    EXPECT_LT(r.find("KNUCKLE LOADS AND GEOMETRY"), r.find("KNUCKLE STRESSES"));
    EXPECT_NE(line_of(r, "KETTLE REDUCER").find("KETTLE REDUCER"), std::string::npos);

    EXPECT_NE(line_of(r, "Effective length").find("4.2953 in"), std::string::npos);

    const std::size_t case1 = r.find("KNUCKLE STRESSES");
    const std::size_t case2 = r.find("KNUCKLE STRESSES", case1 + 1);
    const std::string hoop1 = line_of(r, "Hoop membrane stress", case1);
    EXPECT_EQ(count(hoop1, "346.03 psi"), 2) << hoop1;
    const std::string merid1 = line_of(r, "Meridional membrane stress", case1);
    EXPECT_EQ(count(merid1, "2823.94 psi"), 2) << merid1;
    EXPECT_NE(line_of(r, "Design pressure of the load case", case1).find("150 psi"),
              std::string::npos);
    const std::string p2 = line_of(r, "Design pressure of the load case", case2);
    EXPECT_TRUE(p2.find(" 0 psi") != std::string::npos) << p2;
    EXPECT_EQ(count(line_of(r, "Hoop membrane stress", case2), "346.03"), 0);
}

// No knuckle computed (no knuckle radius, or mode 2 without a mode-1 run):
// no page is written, rather than a page of zeros.
TEST_F(Div2KnucklePages, NothingWithoutAComputation) {
    short_knuckle_case();
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 2);
    X(1620) = 0;
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 1);
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 2);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    EXPECT_FALSE(std::filesystem::exists(report_path()));
}

// Each authored form has as many field marks as its page sends values: 7 on
// the geometry page (name, four lengths, the radius ratio, the angle), 10 on
// the loads page (force, moment, 0.7, alpha_r, six lengths) and 11 on the
// stress page (P, R_e, R_m, two P_e, two hoop stresses, S, two meridional
// stresses, S).
TEST_F(Div2KnucklePages, FormsHaveAMarkPerValue) {
    struct Case {
        int page;
        const char* source;
        int values;
    };
    for (const Case& c : {Case{1, "B_NP/0069.frm", 7}, Case{2, "B_NP/0070.frm", 10},
                          Case{3, "B_NP/0071.frm", 11}}) {
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        const std::string_view key =
            build_div2_knuckle_page(c.page, 1, FixedText<24>("KETTLE REDUCER"), buffer);
        EXPECT_EQ(std::string(key), "B_NP" + std::string(c.source).substr(5, 4));
        int values = 0;
        for (char ch : buffer) {
            if (ch == kRecordEndMark) break;
            if (ch == kFieldSeparator) ++values;
        }
        std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/forms/" + c.source, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        const FormSourceResult form = compile_form_source(text, c.source);
        ASSERT_TRUE(form.ok) << form.error;
        FORM_PAGE_BUFFERS page;
        std::string tags;
        read_form_header("DO ", form.text, page, tags);
        const auto marks =
            std::count_if(page.template_text.begin(), page.template_text.end(),
                          [](char ch) { return ch == '{' || ch == '}' || ch == '~' || ch == '`'; });
        EXPECT_EQ(values, c.values) << c.source;
        EXPECT_EQ(marks, values) << c.source;
    }
}

}  // namespace
}  // namespace hx
