// The output section B_bmain2: the report sections and their writers by code
// option, equipment kind and support kind, the named-results order, the
// report language, the images and the stiffening-ring results. The writers
// are played by the quiet stage table of section_fixture.h.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/access.h"
#include "output/report_file.h"
#include "run/main_routine.h"
#include "run/section_fixture.h"
#include "run/section_images.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

using Strings = std::vector<std::string>;

// A horizontal fixed-tubesheet exchanger on saddles, ASME rules, code option 1.
void horizontal_fixed() {
    ZDIMG(123) = 1;
    RC(rc::CODE_OPTION) = 1;
    ZTKS(125) = 1;
    ZDIMC(123) = 1;
    ZMAT(47) = 1;
    X(209) = 1;
}

class OutputSection : public test::SectionFixture {
  protected:
    // The section names in the call trace, in order.
    static Strings sections() {
        Strings out;
        for (const std::string& s : call_trace())
            if (s.starts_with("Det")) out.push_back(s);
        return out;
    }
    // The section marks of the report file, in order.
    Strings report_sections() {
        Strings out;
        close_report_file();
        const std::string text = read_file(job + "RUN1.KMO");
        const std::string mark = "[Section Start] ";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + 1)) {
            const std::size_t end = text.find('\r', at);
            out.push_back(text.substr(at + mark.size(), end - at - mark.size()));
        }
        return out;
    }
    // The stages between the opening of `section` and the next section.
    static Strings inside(const std::string& section) {
        Strings out;
        const Strings all = after(section, 100);
        for (const std::string& s : all) {
            if (s.starts_with("Det")) break;
            out.push_back(s);
        }
        return out;
    }
    // The results written so far (the run's lines reach the file when it is
    // closed; it is opened again to go on).
    std::string results_text() {
        close_results_file();
        open_results_file(results.c_str());
        return read_file(results);
    }
};

const Strings kAllSections = {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges",     "DetTubesheets",
                              "DetNozzles",      "DetSupports", "DetWindSeismic", "DetLiftLugs"};

TEST_F(OutputSection, SectionsAndWritersByCodeOptionAndEquipmentKind) {
    const struct {
        float code_option, kind;
        Strings sections, mawp_writers;
    } cases[] = {
        {1,
         1,
         kAllSections,
         {"B_MAWP_TABLE", "B_MAWP_EXPORT", "B_MDMT_REPORT", "B_HYDROTEST_REPORT",
          "B_FORMING_STRAIN_REPORT"}},
        {2,
         1,
         kAllSections,
         {"B_MAWP_TABLE", "B_MAWP_EXPORT", "B_MDMT_REPORT", "B_HYDROTEST_REPORT"}},
        {4, 1, kAllSections, {"B_MAWP_TABLE", "B_MAWP_EXPORT", "B_HYDROTEST_REPORT"}},
        {3, 1, Strings(kAllSections.begin() + 1, kAllSections.end()), {}},
        {1,
         5,
         {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges", "DetNozzles", "DetSupports",
          "DetWindSeismic", "DetLiftLugs"},
         {"B_MAWP_TABLE", "B_MAWP_EXPORT", "B_MDMT_REPORT", "B_HYDROTEST_REPORT",
          "B_FORMING_STRAIN_REPORT"}},
    };
    for (const auto& c : cases) {
        fresh();
        horizontal_fixed();
        RC(rc::CODE_OPTION) = c.code_option;
        ZTKS(125) = c.kind;
        B_bmain2();
        EXPECT_EQ(sections(), c.sections) << "code option " << c.code_option;
        EXPECT_EQ(report_sections(), c.sections) << "code option " << c.code_option;
        if (!c.mawp_writers.empty()) {
            EXPECT_EQ(inside("DetMAWP-MDMT-HY"), c.mawp_writers);
        }
        EXPECT_EQ(calls("B_MAWP_TABLE"), c.code_option == 3 ? 0 : 1);
        EXPECT_EQ(calls("B_TUBESHEETS_SECTION"), c.kind == 5 ? 0 : 1);
        EXPECT_EQ(calls("B_EXPORT_TUBESHEETS"), c.kind == 5 ? 0 : 1);
        EXPECT_EQ(calls("B_EXPORT_EXP_JOINTS"), c.kind == 5 ? 0 : 1);
    }
}

TEST_F(OutputSection, SupportsSectionBySupportKind) {
    const struct {
        float support_kind, saddles, item243;
        Strings writers;
    } cases[] = {
        {1, 1, 0, {"B_SADDLE_REPORT"}},
        {1, 1, 2, {"B_SADDLE_REPORT_D2", "B_SADDLE_REPORT"}},
        {2, 1, 0, {"B_SUPPORTS_SECTION"}},
        {1, 0, 2, {}},  // no supports: the section stays empty
    };
    for (const auto& c : cases) {
        fresh();
        horizontal_fixed();
        ZDIMC(123) = c.support_kind;
        ZMAT(47) = c.saddles;
        X(243) = c.item243;
        B_bmain2();
        EXPECT_EQ(inside("DetSupports"), c.writers) << c.support_kind << " " << c.saddles;
    }
}

TEST_F(OutputSection, NamedResultsComeFirstInTheirOrder) {
    horizontal_fixed();
    B_bmain2();
    const Strings expected = {
        "B_APPEND_UNIT_IDS",       "B_EXPORT_MATERIALS",   "B_EXPORT_DESIGN_DATA",
        "B_EXPORT_COVERS",         "B_EXPORT_KETTLE_BELT", "B_EXPORT_NOZZLES",
        "B_EXPORT_NOZZLE_FLANGES", "B_EXPORT_DOMES",       "B_EXPORT_BODY_FLANGES",
        "B_EXPORT_TUBESHEETS",     "B_EXPORT_EXP_JOINTS",  "B_EXPORT_SUPPORTS",
        "B_EXPORT_LIFT_LUGS",      "B_EXPORT_FITTINGS",    "B_EXPORT_LENGTHS",
        "DetMAWP-MDMT-HY"};
    EXPECT_EQ(after("B_bmain2", expected.size()), expected);
    // The closing change codes come after the last section.
    EXPECT_EQ(call_trace().back(), "B_CHANGE");
}

TEST_F(OutputSection, EuropeanRulesNeedTheSavedRunData) {
    horizontal_fixed();
    ZDIMG(123) = 2;
    X(209) = 1;
    // No FORT67 image: no named results and no report sections.
    B_bmain2();
    EXPECT_EQ(call_trace(), Strings{"B_bmain2"});

    fresh();
    horizontal_fixed();
    ZDIMG(123) = 2;
    engine().aux.block1(2) = 7.5f;
    ASSERT_TRUE(write_aux_image_fort67());
    engine().aux.block1(2) = 0;
    B_bmain2();
    EXPECT_EQ(engine().aux.block1(2), 7.5f);  // read back before the report
    EXPECT_EQ(calls("B_EXPORT_SUPPORTS_CO"), 1);
    EXPECT_EQ(calls("B_EXPORT_SUPPORTS"), 0);
    EXPECT_EQ(sections(), kAllSections);
}

TEST_F(OutputSection, ReportLanguageFromItem24) {
    const struct {
        float item24;
        const char* code;
    } cases[] = {{1, "ENG"}, {2, "GER"}, {3, "SPA"}, {4, "FRE"}, {5, "ITA"}, {7, "ENG"}};
    for (const auto& c : cases) {
        fresh();
        horizontal_fixed();
        X(24) = c.item24;
        B_bmain2();
        EXPECT_EQ(std::string(engine().language_code.view()), c.code) << c.item24;
    }
    // Not positive: the language of the run environment stays.
    fresh();
    horizontal_fixed();
    engine().language_code = "SPA";
    B_bmain2();
    EXPECT_EQ(std::string(engine().language_code.view()), "SPA");
}

TEST_F(OutputSection, StiffeningRingResultsWithoutTubeSide) {
    horizontal_fixed();
    ZTKS(125) = 5;
    ZNO(184) = 3;  // the shell's rings
    ZTKS(184) = 0.5f;
    // Rings only on 186 and 188: set 2 has two rings, valued by 186.
    ZMAT(186) = ZMAT(188) = 1;
    ZTKS(186) = 0.75f;
    ZDIMA(186) = 4;
    ZOD(186) = 40;
    ZTKS(188) = 9;
    ZNO(183) = 5;  // kettle rings are not reported without tube side
    B_bmain2();
    const std::string text = results_text();
    EXPECT_NE(text.find("StiffRingNumber,3.000000,0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StiffRingThk,0.500000,0\n"), std::string::npos);
    EXPECT_NE(text.find("StiffRingNumber2,2.000000,0\n"), std::string::npos);
    EXPECT_NE(text.find("StiffRingThk2,0.750000,0\n"), std::string::npos);
    EXPECT_NE(text.find("StiffRingHeight2,4.000000,0\n"), std::string::npos);
    EXPECT_NE(text.find("StiffRingOD2,40.000000,0\n"), std::string::npos);
    EXPECT_EQ(text.find("KLC"), std::string::npos);
    EXPECT_EQ(text.find("TubeProj"), std::string::npos);
}

TEST_F(OutputSection, StiffeningRingResultsWithTubeSide) {
    horizontal_fixed();
    ZNO(183) = 4;
    ZOD(183) = 50;
    ZDIMG(37) = 0.125f;
    A(19, 39) = 0.76f;
    ZMAT(185) = 1;  // rings of the head sets count only without tube side
    ZTKS(185) = 2;
    B_bmain2();
    const std::string text = results_text();
    EXPECT_NE(text.find("StiffRingNumberKLC,4.000000,0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("StiffRingODKLC,50.000000,0\n"), std::string::npos);
    EXPECT_NE(text.find("TubeProjFrTsh,0.125000,0\n"), std::string::npos);
    EXPECT_NE(text.find("TubShTubeHoleDiam,0.760000,0\n"), std::string::npos);
    EXPECT_EQ(text.find("StiffRingThkKLC"), std::string::npos);  // 0 is not written
    EXPECT_EQ(text.find("StiffRingNumber2"), std::string::npos);
}

TEST_F(OutputSection, ImagesResetsAndPassCells) {
    horizontal_fixed();
    engine().records.dir_first(5) = 3;
    engine().records.dir_count(5) = 2;
    engine().run_mode.cell(87) = 1;
    for (int n = 50; n <= 56; ++n) RC(n) = 9;
    RC(12) = 1;
    ZTYP(2) = 34;  // high-pressure closure: flange 19 goes for the next run
    ZTYP(19) = ZMAT(19) = ZOD(19) = ZTKS(19) = 5;
    ZNO(19) = 5;
    X(121) = 1;
    B_bmain2();
    EXPECT_EQ(RC(rc::OUTPUT_PASS), 1.0f);
    EXPECT_EQ(RC(79), 1.0f);
    EXPECT_EQ(RC(rc::IMAGE_STATE), 2.0f);  // no watched item changed
    EXPECT_EQ(engine().run_mode.cell(87), 0);
    for (int n = 50; n <= 56; ++n) EXPECT_EQ(RC(n), 0.0f) << n;
    EXPECT_EQ(ZMAT(19), 0.0f);
    EXPECT_EQ(ZNO(19), 5.0f);  // only type, material, diameter and thickness
    EXPECT_EQ(engine().units.cell(unit::CONSOLE_INPUT), 0);
    EXPECT_EQ(ZDIMI(30), -5.0f);

    // FORT55: one record of the 300 first-record numbers and the 300 counts.
    const std::string image = scratch_bytes(scratch + "RUN1  55.TMP");
    ASSERT_EQ(image.size(), 4u + 4800u + 4u);
    int64_t first = 0, count = 0;
    std::memcpy(&first, image.data() + 4 + 8 * 4, 8);
    std::memcpy(&count, image.data() + 4 + 2400 + 8 * 4, 8);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(scratch_exists(scratch + "RUN1  61.TMP"));
    EXPECT_TRUE(scratch_exists(scratch + "RUN1  63.TMP"));
    EXPECT_TRUE(scratch_exists(scratch + "RUN1  67.TMP"));
}

TEST_F(OutputSection, ChangedWatchedItemMarksTheImage) {
    horizontal_fixed();
    test::hooks().change = [](int64_t&, int64_t&) { X(202) = 4; };
    B_bmain2();
    EXPECT_EQ(RC(rc::IMAGE_STATE), 3.0f);
}

TEST_F(OutputSection, NoTubeSideRenamesTheReportNames) {
    horizontal_fixed();
    ZTKS(125) = 5;
    B_bmain2();
    std::string name(BVOS_ENTRY(6, 101));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    EXPECT_EQ(name, "Front Body Flg Bolting");
}

}  // namespace
}  // namespace hx
