// The plain-text copy of a report file and the report copies for the host.
#include "output/report_text_copy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "output/report_copies.h"
#include "output/report_file.h"
#include "output/report_output_fixture.h"

namespace hx::test {
namespace {

using ReportTextCopy = ReportOutputFixture;

// A report of every kind of line and its copy. Page lines keep their
// 80-character text (trailing blanks too) and lose the TAB, control and
// marks; "$$$" picture lines and "[Page break]" lines (exactly that case) are
// left out; marks and "[Page Break]" stay; a line of 300 characters is two
// pieces (254 + 46), each a line of its own.
std::string every_kind_of_line() {
    const std::string long_line = std::string(254, 'a') + "$$$" + std::string(43, 'b');
    return "$$$PIC  3  5 40 12\r\n" + page_line("Left:ABC", ' ', "     {") +
           "------------------------------ Page Break ------------------------------\r\n"
           "[Page break] dropped\r\n"
           "[Page Break] kept\r\n"
           "[Section Start] DetFlanges\r\n" +
           long_line + "\r\n" + empty_line() + "no line end at the end";
}
std::string copy_of_every_kind_of_line() {
    return "Left:ABC" + blanks(72) + "\r\n" +
           "------------------------------ Page Break ------------------------------\r\n"
           "[Page Break] kept\r\n"
           "[Section Start] DetFlanges\r\n" +
           std::string(254, 'a') + "\r\n" + blanks(80) + "\r\nno line end at the end\r\n";
}

TEST_F(ReportTextCopy, PageLinesLoseControlAndMarks) {
    write_file(report_path(), every_kind_of_line());
    ASSERT_TRUE(copy_report_text(report_path(), job + "copy.KMX"));
    EXPECT_EQ(read_file(job + "copy.KMX"), copy_of_every_kind_of_line());
}

// The copy made from the report's bytes as they come is the same, whatever
// the pieces: one byte at a time (a CR and its LF apart), pieces that end
// inside the 300-character line or just after a CR, and the whole at once.
TEST_F(ReportTextCopy, TheCopyOfPiecesOfAnySizeIsTheCopyOfTheWhole) {
    const std::string report = every_kind_of_line();
    for (const std::size_t piece : {1u, 2u, 3u, 81u, 254u, 255u, 1000u, 100000u}) {
        SCOPED_TRACE(piece);
        const std::string path = job + "pieces.KMX";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ReportTextCopier copier(out);
        for (std::size_t at = 0; at < report.size(); at += piece)
            copier.add(std::string_view(report).substr(at, piece));
        copier.finish();
        EXPECT_TRUE(copier.ok());
        std::fclose(out);
        EXPECT_EQ(read_file(path), copy_of_every_kind_of_line());
    }
}

// With HXMECH_REPORT_TEXT_COPY set the run's report file writes its copy
// NAME.KMX beside it as it goes: what the report held before (an earlier
// run's page), the mark and page lines of this run, and lines written after
// the report was closed and opened again; a picture line stays out. Without
// it no copy is made.
TEST_F(ReportTextCopy, TheReportWritesItsCopyAsItGoesWhenTheHostAsks) {
    const std::string copy = job + "RUN1.KMX";
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        if (asked) ::setenv(kReportTextCopyVariable, "1", 1);
        write_file(report_path(), page_line("earlier run"));
        ASSERT_TRUE(append_report_line("[Section Start] DetFlanges"));
        ASSERT_TRUE(append_report_line("$$$PIC  3  5 40 12"));
        {
            ReportFile f;
            f.write_text(page_line("Left:ABC", ' ', "     {") + empty_line());
        }
        close_report_file();
        ASSERT_TRUE(append_report_line("[Section End]"));
        close_report_file();
        end_report_text_copy();
        ::unsetenv(kReportTextCopyVariable);
        if (asked) {
            EXPECT_EQ(read_file(copy),
                      "earlier run" + blanks(69) + "\r\n[Section Start] DetFlanges\r\nLeft:ABC" +
                          blanks(72) + "\r\n" + blanks(80) + "\r\n[Section End]\r\n");
            // The same bytes as the copy read back from the finished report.
            ASSERT_TRUE(copy_report_text(report_path(), job + "read-back.KMX"));
            EXPECT_EQ(read_file(copy), read_file(job + "read-back.KMX"));
        } else {
            EXPECT_FALSE(exists(copy));
        }
        EXPECT_EQ(engine().form_writer.lost_report_writes, 0);
        std::remove(copy.c_str());
    }
}

// A copy that cannot be made (a folder holds its name) is one lost report
// write, however many lines the report takes; the report itself is written.
TEST_F(ReportTextCopy, ACopyThatCannotBeMadeIsALostReportWrite) {
    std::filesystem::create_directories(job + "RUN1.KMX");
    ::setenv(kReportTextCopyVariable, "1", 1);
    ASSERT_TRUE(append_report_line("[Section Start] DetFlanges"));
    ASSERT_TRUE(append_report_line("[Section End]"));
    close_report_file();
    end_report_text_copy();
    ::unsetenv(kReportTextCopyVariable);
    EXPECT_EQ(engine().form_writer.lost_report_writes, 1);
    EXPECT_EQ(read_file(report_path()), "[Section Start] DetFlanges\r\n[Section End]\r\n");
}

// A report larger than one read block (64 KiB): a line that runs across
// the block's end is copied whole, and so is a line whose CR ends one block
// and whose LF begins the next.
TEST_F(ReportTextCopy, LinesAcrossReadBlocksAreCopiedWhole) {
    // 900 lines of 80 characters + CR LF = 82 bytes each: line 799 holds
    // bytes 65518..65599, across the first block's end (65536).
    std::string source, expected;
    for (int i = 0; i < 900; ++i) {
        const std::string text(80, static_cast<char>('a' + i % 26));
        source += text + "\r\n";
        expected += text + "\r\n";
    }
    write_file(report_path(), source);
    ASSERT_TRUE(copy_report_text(report_path(), job + "copy.KMX"));
    EXPECT_EQ(read_file(job + "copy.KMX"), expected);

    // 65535 characters, then CR at byte 65535 (the first block's last) and
    // LF at 65536: 65535 = 258 x 254 + 3, so 258 pieces of 254 and one of 3,
    // and no piece keeps the CR.
    source = std::string(65535, 'x') + "\r\nnext\r\n";
    expected.clear();
    for (int i = 0; i < 258; ++i) expected += std::string(254, 'x') + "\r\n";
    expected += "xxx\r\nnext\r\n";
    write_file(report_path(), source);
    ASSERT_TRUE(copy_report_text(report_path(), job + "copy.KMX"));
    EXPECT_EQ(read_file(job + "copy.KMX"), expected);
}

TEST_F(ReportTextCopy, AMissingSourceLeavesAnEmptyCopy) {
    write_file(job + "copy.KMX", "old contents");
    EXPECT_TRUE(copy_report_text(job + "none.KMO", job + "copy.KMX"));
    EXPECT_EQ(read_file(job + "copy.KMX"), "");
    EXPECT_FALSE(copy_report_text(report_path(), job + "no/such/folder/copy.KMX"));
}

// The job's copy is named by the job name; the report by the output name.
TEST_F(ReportTextCopy, TheJobsCopyOfThisRunsReport) {
    write_file(report_path(), page_line("text", 'U', "{"));
    write_text_copy();
    EXPECT_EQ(read_file(job + "HX01.KMX"), "text" + blanks(76) + "\r\n");
}

TEST_F(ReportTextCopy, ExportNeedsBothNamesAndAReport) {
    write_file(job + "SRC.KMO", page_line("p"));
    EXPECT_EQ(export_report_text("", job + "SRC"), 0);
    EXPECT_EQ(export_report_text(job + "DST", job + "NONE"), 0);
    EXPECT_FALSE(exists(job + "DST.KMX"));
    EXPECT_EQ(export_report_text(job + "DST", job + "SRC"), 1);
    EXPECT_EQ(read_file(job + "DST.KMX"), "p" + blanks(79) + "\r\n");
    EXPECT_EQ(notices, 3);  // the host notice comes first, every time
}

TEST_F(ReportTextCopy, SavingAReportAppendsAndNeverCopiesOntoItself) {
    write_file(job + "SRC.KMO", "page\r\n");
    save_report_as(job + "src", job + "SRC", 1);  // the same name in another case
    EXPECT_FALSE(exists(job + "src.KMO"));
    save_report_as(job + "DST", job + "SRC", 0);  // no copy asked
    EXPECT_FALSE(exists(job + "DST.KMO"));
    write_file(job + "DST.BFD", "stale drawing");  // a drawing file without its report
    save_report_as(job + "DST", job + "SRC", 1);
    EXPECT_EQ(read_file(job + "DST.KMO"), "page\r\n");
    EXPECT_FALSE(exists(job + "DST.BFD"));
    write_file(job + "DST.BFD", "drawing");
    copy_report_file(job + "SRC.KMO", job + "DST.KMO");  // appends; the drawing stays
    EXPECT_EQ(read_file(job + "DST.KMO"), "page\r\npage\r\n");
    EXPECT_TRUE(exists(job + "DST.BFD"));
}

TEST_F(ReportTextCopy, PictureFilesAreAppendedBoundedAndNeverToThemselves) {
    write_file(job + "A.BFD", "AAAA");
    EXPECT_EQ(copy_picture_file(job + "A.BFD", job + "A.BFD", 2), 0);
    EXPECT_EQ(read_file(job + "A.BFD"), "AAAA");
    EXPECT_EQ(copy_picture_file(job + "A.BFD", job + "B.BFD", 2), 0);
    EXPECT_EQ(copy_picture_file(job + "A.BFD", job + "B.BFD", 2), 0);
    EXPECT_EQ(read_file(job + "B.BFD"), "AAAAAAAA");
    EXPECT_EQ(copy_picture_file(job + "A.BFD", job + "B.BFD", 1), 0);  // mode 1: afresh
    EXPECT_EQ(read_file(job + "B.BFD"), "AAAA");
    EXPECT_EQ(copy_picture_file(job + "NONE.BFD", job + "B.BFD", 2), -1);
    EXPECT_EQ(copy_picture_file(job + "NONE.BFD", job + "B.BFD", 3), 0);
    EXPECT_EQ(read_file(job + "B.BFD"), "AAAA" + std::string(104, '\0'));
    EXPECT_EQ(copy_picture_file(job + "A.BFD", job + "no/folder/C.BFD", 2), -1);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], "K-MOR: Can not copy file");
    EXPECT_EQ(join_strings("DAT/", "LAN/"), "DAT/LAN/");
}

}  // namespace
}  // namespace hx::test
