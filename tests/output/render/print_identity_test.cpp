// The identification of a printed report: where its parts are read from
// (the job file's title, the results file's Code edition year, the report's
// own heading), the print date, the page numbers, and the band drawn at the
// foot of a sheet.
#include "output/render/print_identity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "output/render/recording_dc.h"
#include "util/scratch_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST(PrintIdentity, JobTitleIsTheQuotedFirstLine) {
    const test::ScratchFolder dir("hx_print_identity_title");
    struct Case {
        const char* first_line;
        const char* title;
    } cases[] = {
        {"'TEMA BEM 24 in exchanger, US units'", "TEMA BEM 24 in exchanger, US units"},
        {"  'Client''s E-101 '  ", "Client's E-101"},
        {"'no closing quote", ""},
        {"TEMA BEM without quotes", ""},
        {"''", ""},
    };
    for (const Case& c : cases) {
        write(dir / "JOB.KMT", std::string(c.first_line) + "\r\n'header'\r\n");
        EXPECT_EQ(job_file_title((dir / "JOB.KMT").string()), c.title) << c.first_line;
    }
    EXPECT_EQ(job_file_title((dir / "NONE.KMT").string()), "");
}

TEST(PrintIdentity, CodeYearOfTheLastRunAndTheCodeOfTheReport) {
    const test::ScratchFolder dir("hx_print_identity_code");
    // A results file that two runs appended to: the last run's year.
    write(dir / "JOB.results", "CodeYear,2019.000000,0\nMAWP,1.0,0\nCodeYear,2023.000000,0\n");
    EXPECT_EQ(results_code_year((dir / "JOB.results").string()), 2023);
    write(dir / "OTHER.results", "CodeYear,0.000000,0\nWeightEmpty,1,0\n");
    EXPECT_EQ(results_code_year((dir / "OTHER.results").string()), 0);
    EXPECT_EQ(results_code_year((dir / "NONE.results").string()), 0);
    const std::string heading =
        " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) SUMMARY, ASME VIII-2          ";
    write(dir / "JOB.KMO", "[Section Start] DetMAWP-MDMT-HY\r\n" + heading + "\t \r\n");
    EXPECT_EQ(report_code((dir / "JOB.KMO").string()), "ASME VIII-2");

    // Beside the report: NAME.KMT (or NAME.kmt) and NAME.results.
    write(dir / "JOB.kmt", "'Kettle reboiler E-7'\n'header'\n");
    ::setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
    PrintIdentity id = read_print_identity((dir / "JOB.KMO").string(), "", "", "hxmech 9.8.7");
    EXPECT_EQ(id.report, "JOB.KMO");
    EXPECT_EQ(id.title, "Kettle reboiler E-7");
    EXPECT_EQ(id.code, "ASME VIII-2, 2023 edition");
    EXPECT_EQ(id.program, "hxmech 9.8.7");
    EXPECT_EQ(id.date, "2001-09-09");
    EXPECT_EQ(document_title(id), "JOB.KMO: Kettle reboiler E-7");
    // Named files in their place; a results file without the year and a
    // report without the Code leave those parts out.
    write(dir / "PLAIN.KMO", " PAGE\t \n");
    id = read_print_identity((dir / "PLAIN.KMO").string(), (dir / "JOB.kmt").string(),
                             (dir / "JOB.results").string(), "hxmech 1");
    EXPECT_EQ(id.title, "Kettle reboiler E-7");
    EXPECT_EQ(id.code, "Code edition 2023");
    id = read_print_identity((dir / "PLAIN.KMO").string(), "", "", "hxmech 1");
    EXPECT_EQ(id.title, "");
    EXPECT_EQ(id.code, "");
    EXPECT_EQ(document_title(id), "PLAIN.KMO");
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(print_date().size(), 10u);
}

TEST(PrintIdentity, PageNumbersOfASheet) {
    EXPECT_EQ(sheet_page_text(3, 3, 113), "Page 3 of 113");
    EXPECT_EQ(sheet_page_text(3, 4, 113), "Pages 3-4 of 113");
}

// The band at the foot of a sheet 1000 units wide (the recorder's text is
// 10 units a character): a rule across it, the page numbers ending at its
// right edge, the name and a title too long for the room cut with "...",
// and the Code, program and date on the second line.
TEST(PrintIdentity, TheBandAtTheFootOfASheet) {
    test::RecordingDc dc;
    PrintIdentity id;
    id.report = "JOB.KMO";
    id.title = std::string(200, 'T');
    id.code = "ASME VIII-1, 2023 edition";
    id.program = "hxmech 0.1.0";
    id.date = "2001-09-09";
    draw_identification(dc, {0, 2000, 1000, 2024}, 1.0, id, "Page 3 of 98");
    EXPECT_TRUE(dc.has("move 0 2004"));
    EXPECT_TRUE(dc.has("line 1000 2004"));
    EXPECT_TRUE(dc.has("text 880 2006 Page 3 of 98"));
    // Room for the name: 1000 - 120 - 12 = 868 units, 86 characters.
    const std::string name = "JOB.KMO: " + std::string(74, 'T') + "...";
    EXPECT_TRUE(dc.has("text 0 2006 " + name)) << name.size();
    EXPECT_TRUE(
        dc.has("text 0 2015 ASME VIII-1, 2023 edition  |  hxmech 0.1.0  |  printed 2001-09-09"));
}

}  // namespace
}  // namespace hx
