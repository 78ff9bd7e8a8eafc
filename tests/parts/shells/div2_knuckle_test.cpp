// The Division 2 toriconical knuckle at the kettle reducer's large end, and
// the report pages of the junction check (knuckle and fitted-factor pages). Expected values are a
// hand calculation written beside the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// The knuckle's allowable S comes from the kettle cylinder's main-part
// material record (word 4), which holds the fetched value or the allowable
// given for the cylinder (item 4010). Kettle cylinder SA-516 70 (material
// 1109, of the ASME group whose fetch under code option 3 answers the yield
// strength K): at 300 F data/materials/1109_sa516_70_plate.mat lists 33.67
// ksi, so the record holds 33670 psi.
//   code option 3, fetched: S = K / 1.5 = 33670 / 1.5 = 22446.67 psi;
//   code option 3, 20000 psi given (item 4010): kept, 20000 psi;
//   code option 3, material 1015 (a listed allowable of 20000 psi, the
//     1001-1100 group keeps it): 20000 psi;
//   code option 1: the table allowable 20000 psi as it stands.
TEST_F(Div2Knuckle, AllowableIsTheDesignStressUnderCodeOptionThree) {
    const struct {
        float option, material, record, given, expected;
    } cases[] = {
        {3, 1109, 33670, 0, 22446.67f},
        {3, 1109, 20000, 20000, 20000},
        {3, 1015, 20000, 0, 20000},
        {1, 1109, 20000, 0, 20000},
    };
    for (const auto& c : cases) {
        short_knuckle_case();
        RC(rc::CODE_OPTION) = c.option;
        ZMAT(127) = c.material;
        engine().main_matl.cylinder[4](4) = c.record;
        X(4010) = c.given;
        B_DIV2_CONE_JUNCTION(FixedText<3>(""), FixedText<24>(""), 1);
        EXPECT_NEAR(engine().div2_knuckle.allowable, c.expected, 0.01f)
            << "option " << c.option << " material " << c.material << " given " << c.given;
    }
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
    // Values in a page buffer (one field separator each).
    static int values_sent(const std::array<char, kLineCapacity>& buffer) {
        int values = 0;
        for (char ch : buffer) {
            if (ch == kRecordEndMark) break;
            if (ch == kFieldSeparator) ++values;
        }
        return values;
    }
    // Field marks of an authored form, data/forms/<source>.
    static long form_marks(const std::string& source) {
        std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/forms/" + source, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        const FormSourceResult form = compile_form_source(text, source);
        EXPECT_TRUE(form.ok) << source << ": " << form.error;
        if (!form.ok) return -1;
        FORM_PAGE_BUFFERS page;
        std::string tags;
        read_form_header("DO ", form.text, page, tags);
        return std::count_if(page.template_text.begin(), page.template_text.end(), [](char ch) {
            return ch == '{' || ch == '}' || ch == '~' || ch == '`';
        });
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
        const int values = values_sent(buffer);
        const long marks = form_marks(c.source);
        EXPECT_EQ(values, c.values) << c.source;
        EXPECT_EQ(marks, values) << c.source;
    }
}

// The fitted-factor pages print the results block of the procedure. A
// synthetic block, filled by hand: S = 20000 psi, S_C = 17500 psi; large-end
// cylinder of load case 1: sigma_sm = 12000 psi for f+ and 8000 psi for f-.
// Hand values on the pages:
//   B_NP0057, case 1: 1.5 S = 1.5 x 20000 = 30000 psi, 3 S = 60000 psi;
//     axial membrane stress 12000 psi (f+) then 8000 psi (f-);
//   B_NP0059: 1.5 S_C = 1.5 x 17500 = 26250 psi, 3 S_C = 52500 psi.
// Pages in order: 0052..0055, 0056..0059 for case 1 then case 2, 0060..0064,
// 0065..0068 for case 1 then case 2: 4 + 8 + 5 + 8 = 25 pages.
void fill_factor_block() {
    DIV2_CONE_FACTORS& d = engine().div2_factors;
    d.rl = 18;
    d.rs = 12;
    d.allowable = 20000;
    d.cone_allowable = 17500;
    d.alpha = 30;
    d.end[0].cylinder[0][0] = {12000, 8000};
    d.end[0].pressure = {150, 0};
    d.computed = true;
}

TEST_F(Div2KnucklePages, FittedFactorPagesInOrder) {
    fill_factor_block();
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 2);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    const std::string r = report();
    const std::string kTitle = "DIVISION 2 CONE JUNCTION - ";
    std::vector<std::string> titles;
    for (std::size_t at = r.find(kTitle); at != std::string::npos; at = r.find(kTitle, at + 1)) {
        const std::size_t begin = at + kTitle.size();
        titles.push_back(r.substr(begin, r.find(" (ASME", begin) - begin));
    }
    const std::vector<std::string> expected{"GEOMETRY",
                                            "LARGE END, LOADS",
                                            "LARGE-END COEFFICIENTS",
                                            "LARGE-END FACTORS",
                                            "LARGE-END CYLINDER",
                                            "LARGE-END CYLINDER STRESSES",
                                            "LARGE-END CONE",
                                            "LARGE-END CONE STRESSES",
                                            "LARGE-END CYLINDER",
                                            "LARGE-END CYLINDER STRESSES",
                                            "LARGE-END CONE",
                                            "LARGE-END CONE STRESSES",
                                            "SMALL END, LOADS",
                                            "SMALL-END RATIOS",
                                            "SMALL-END COEFFICIENTS",
                                            "SMALL-END FACTORS",
                                            "SMALL-END SHEAR FACTOR",
                                            "SMALL-END CYLINDER",
                                            "SMALL-END CYLINDER STRESSES",
                                            "SMALL-END CONE",
                                            "SMALL-END CONE STRESSES",
                                            "SMALL-END CYLINDER",
                                            "SMALL-END CYLINDER STRESSES",
                                            "SMALL-END CONE",
                                            "SMALL-END CONE STRESSES"};
    EXPECT_EQ(titles, expected);
    EXPECT_NE(line_of(r, "KETTLE REDUCER").find("KETTLE REDUCER"), std::string::npos);

    const std::size_t cyl1 = r.find("LARGE-END CYLINDER STRESSES");
    const std::string membrane = line_of(r, "Axial membrane stress", cyl1);
    const std::size_t plus = membrane.find("12000 psi");
    EXPECT_NE(plus, std::string::npos) << membrane;
    EXPECT_NE(membrane.find("8000 psi", plus + 9), std::string::npos) << membrane;
    EXPECT_NE(line_of(r, "allowable, 1.5 S", cyl1).find("30000 psi"), std::string::npos);
    EXPECT_NE(line_of(r, "allowable, 3 S", cyl1).find("60000 psi"), std::string::npos);
    const std::size_t cone1 = r.find("LARGE-END CONE STRESSES");
    EXPECT_NE(line_of(r, "allowable, 1.5 S_C", cone1).find("26250 psi"), std::string::npos);
    EXPECT_NE(line_of(r, "allowable, 3 S_C", cone1).find("52500 psi"), std::string::npos);
    // Case 2 of the same page: no stress was set, so 12000 is not repeated.
    const std::size_t cyl2 = r.find("LARGE-END CYLINDER STRESSES", cyl1 + 1);
    EXPECT_EQ(line_of(r, "Axial membrane stress", cyl2).find("12000"), std::string::npos);
}

// Without the procedure's results (its coefficient tables are not carried)
// no fitted-factor page is written.
TEST_F(Div2KnucklePages, NoFittedFactorPagesWithoutResults) {
    B_DIV2_CONE_JUNCTION(FixedText<3>("DO "), FixedText<24>("KETTLE REDUCER"), 2);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    EXPECT_FALSE(std::filesystem::exists(report_path()));
}

// The results are run-scoped: a new design run starts without them.
TEST_F(Div2Knuckle, FittedFactorResultsClearedBetweenRuns) {
    engine().div2_factors.computed = true;
    engine().div2_factors.end[1].k[3] = 0.25f;
    reset_run_state(engine());
    EXPECT_FALSE(engine().div2_factors.computed);
    EXPECT_EQ(engine().div2_factors.end[1].k[3], 0.0f);
}

// Each fitted-factor form has one field mark per value its page sends: 10
// on 0052 (name, six lengths, two ratios, alpha), 8 on 0053 and 0060 (force,
// radius, moment, two line forces, three ratios), 55 on 0054 and 0062 (11
// rows of a row number and four coefficients), 4, 3 and 1 factors on 0055,
// 0063, 0064, 3 ratios on 0061, 19 on 0056 and 0065 (P, two pressure terms,
// beta, 1.0, and seven quantities for f+ and f-), 16 on 0058 and 0067 (four,
// then six quantities for f+ and f-), 22 on the stress pages (eight stresses
// for f+ and f-, six limits).
TEST_F(Div2KnucklePages, FittedFactorFormsHaveAMarkPerValue) {
    fill_factor_block();
    constexpr std::array<int, 17> kValues{10, 8,  55, 4, 19, 22, 16, 22, 8,
                                          3,  55, 3,  1, 19, 22, 16, 22};
    for (int form = 52; form <= 68; ++form) {
        std::array<char, kLineCapacity> buffer{};
        buffer.fill(' ');
        const std::string_view key =
            build_div2_factor_page(form, 1, FixedText<24>("KETTLE REDUCER"), buffer);
        const std::string number = "00" + std::to_string(form);
        EXPECT_EQ(std::string(key), "B_NP" + number);
        const int values = values_sent(buffer);
        EXPECT_EQ(values, kValues[form - 52]) << key;
        EXPECT_EQ(form_marks("B_NP/" + number + ".frm"), values) << key;
    }
}

}  // namespace
}  // namespace hx
