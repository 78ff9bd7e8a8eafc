// Page, component, table-of-contents and section marks, with rich-text
// output off (lines of the report file) and on (calls of the rich-text
// library), and the rich-text hand-off of report pages.
#include "output/report_marks.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "output/report_output_fixture.h"
#include "util/file_calls.h"

namespace hx::test {
namespace {

using ReportMarks = ReportOutputFixture;

std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const richout::Call& c : richout::recorded_calls()) {
        std::string s = c.function;
        for (const std::string& a : c.args) s += "|" + a;
        out.push_back(s);
    }
    return out;
}

TEST_F(ReportMarks, WithRichTextOffEachMarkIsALine) {
    report_section_start("DetFlanges");
    report_page_break();
    report_toc_break();  // nothing without rich text
    report_component_break();
    report_section_end();
    EXPECT_EQ(report(),
              "[Section Start] DetFlanges\r\n"
              "------------------------------ Page Break ------------------------------\r\n"
              "------------------------- Component Break --------------------------\r\n"
              "[Section End]\r\n");
    EXPECT_TRUE(calls().empty());
}

// The report file is opened at the first mark of a run and stays open: four
// marks cost one open, and the file holds all four after the close.
TEST_F(ReportMarks, TheReportFileIsOpenedOncePerRun) {
    clear_file_call_counts();
    report_section_start("DetFlanges");
    report_page_break();
    report_component_break();
    report_section_end();
    EXPECT_EQ(file_call_counts().opens, 1);
    EXPECT_EQ(report(),
              "[Section Start] DetFlanges\r\n"
              "------------------------------ Page Break ------------------------------\r\n"
              "------------------------- Component Break --------------------------\r\n"
              "[Section End]\r\n");
    EXPECT_EQ(engine().form_writer.lost_report_writes, 0);
}

// A write that fails when the run closes the file (a full disk: the marks sit
// in the file's buffer until then) still counts as one lost write.
TEST_F(ReportMarks, AWriteFailingAtTheCloseIsCountedAsLost) {
    std::filesystem::create_symlink("/dev/full", report_path());
    report_section_start("DetFlanges");
    report_section_end();
    EXPECT_EQ(engine().form_writer.lost_report_writes, 0);
    close_report_file();
    EXPECT_EQ(engine().form_writer.lost_report_writes, 1);
    close_report_file();  // nothing open: nothing more is counted
    EXPECT_EQ(engine().form_writer.lost_report_writes, 1);
}

TEST_F(ReportMarks, SectionNamesEndAtANulAndAfter255Characters) {
    report_section_start(std::string_view("DetMainComp\0junk", 16));
    report_section_start(std::string(300, 'n'));
    EXPECT_EQ(report(),
              "[Section Start] DetMainComp\r\n[Section Start] " + std::string(255, 'n') + "\r\n");
}

TEST_F(ReportMarks, WithRichTextOnMarksAreLibraryCallsAndNoFileIsMade) {
    copy_to_cbuf(engine().entry.output_name, sizeof engine().entry.output_name, "");
    richout::set_enabled(true);
    report_section_start("DetNozzles");
    report_page_break();
    report_toc_break();
    report_component_break();
    report_section_end();
    EXPECT_EQ(calls(), (std::vector<std::string>{"SectionStart|DetNozzles", "PageBreak", "TOCBreak",
                                                 "ComponentBreak", "SectionEnd"}));
    EXPECT_FALSE(exists(job + "OUTPUT.KMO"));
}

// The page goes to ParseRTF with the template path (DAT/LAN + prefix + ".R"
// + language), the key and the field text up to the end mark; NULs on the
// way become blanks in the caller's buffer, which keeps its end mark.
TEST_F(ReportMarks, RichTextPagesGoToTheLibrary) {
    write_file(program + "DAT/LAN/T_FX.RENG", "template");
    richout::set_enabled(true);
    std::vector<char> buffer = field_buffer({std::string_view("a\0b", 3), "12"});
    send("t_fx0001", buffer);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0], "ParseRTF|" + program +
                              "DAT/LAN/T_FX.RENG|T_FX0001|a b\x03"
                              "12\x03");
    EXPECT_EQ(std::string(buffer.data(), 8),
              "a b\x03"
              "12\x03\x19");
    EXPECT_FALSE(exists(report_path()));
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
}

TEST_F(ReportMarks, RichTextPagesWithoutTemplateAreCounted) {
    richout::set_enabled(true);
    std::vector<char> buffer = field_buffer({"x"});
    send("T_FX0001", buffer);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(exists(report_path()));
    EXPECT_EQ(engine().form_writer.missing_forms, 1);
}

// An end mark at position 1999 or later: the text handed over begins with
// the end mark.
TEST_F(ReportMarks, RichTextBufferWithALateEndMark) {
    write_file(program + "DAT/LAN/T_FX.RENG", "template");
    std::vector<char> late(2000, 'v');
    late[1998] = kFieldEnd;  // position 1999
    EXPECT_EQ(rtf_form_page("T_FX.RENG", "T_FX0001", late), 1);
    std::vector<char> in_time(2000, 'v');
    in_time[1997] = kFieldEnd;  // position 1998
    EXPECT_EQ(rtf_form_page("T_FX.RENG", "T_FX0001", in_time), 1);
    ASSERT_EQ(richout::recorded_calls().size(), 2u);
    const std::string& first = richout::recorded_calls()[0].args[2];
    EXPECT_EQ(first.size(), 1998u);
    EXPECT_EQ(first[0], kFieldEnd);
    EXPECT_EQ(richout::recorded_calls()[1].args[2], std::string(1997, 'v'));
    EXPECT_EQ(rtf_form_page("T_FY.RENG", "T_FY0001", in_time), -1);  // no template
    write_file(program + "T_FX.RENG", "outside the language folder");
    EXPECT_EQ(rtf_form_page("../../T_FX.RENG", "T_FX0001", in_time), -1);
}

TEST_F(ReportMarks, TheRichTextQuestionIsAskedAtEachCall) {
    int32_t flag = 7;
    QUERY_RTF_ENABLED(flag);
    EXPECT_EQ(flag, 0);
    richout::set_enabled(true);
    QUERY_RTF_ENABLED(flag);
    EXPECT_EQ(flag, 1);
    rtf_is_enabled(flag);
    EXPECT_EQ(flag, 1);
}

// The page heading is a page break; it counts the page (RUN_CONTROL cell 29)
// for a kind above 0 when the page argument is -2 or the code option is 3.
TEST_F(ReportMarks, PageHeadingsBreakThePageAndCountIt) {
    struct Case {
        int64_t kind, page;
        float code_option;
        float count_after;
    };
    for (const Case& c : {Case{1, -2, 1, 1}, Case{1, 0, 1, 0}, Case{1, 0, 3, 1}, Case{0, -2, 3, 0},
                          Case{-1, -2, 1, 0}}) {
        RC(29) = 0;
        RC(24) = c.code_option;
        B_PAGE_HEADING(c.kind, c.page);
        EXPECT_EQ(RC(29), c.count_after) << c.kind << " " << c.page << " " << c.code_option;
    }
    std::string five;
    for (int i = 0; i < 5; ++i) five += std::string(kPageBreakLine) + "\r\n";
    EXPECT_EQ(report(), five);
}

}  // namespace
}  // namespace hx::test
