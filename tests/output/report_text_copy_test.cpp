// The plain-text copy of a report file and the report copies for the host.
#include "output/report_text_copy.h"

#include <gtest/gtest.h>

#include "output/report_copies.h"
#include "output/report_file.h"
#include "output/report_output_fixture.h"

namespace hx::test {
namespace {

using ReportTextCopy = ReportOutputFixture;

// Page lines keep their 80-character text (trailing blanks too) and lose the
// TAB, control and marks; "$$$" picture lines and "[Page break]" lines
// (exactly that case) are left out; marks and "[Page Break]" stay; a line of
// 300 characters is two pieces (254 + 46), each a line of its own.
TEST_F(ReportTextCopy, PageLinesLoseControlAndMarks) {
    const std::string long_line = std::string(254, 'a') + "$$$" + std::string(43, 'b');
    write_file(report_path(),
               "$$$PIC  3  5 40 12\r\n" + page_line("Left:ABC", ' ', "     {") +
                   "------------------------------ Page Break ------------------------------\r\n"
                   "[Page break] dropped\r\n"
                   "[Page Break] kept\r\n"
                   "[Section Start] DetFlanges\r\n" +
                   long_line + "\r\n" + empty_line() + "no line end at the end");
    ASSERT_TRUE(copy_report_text(report_path(), job + "copy.KMX"));
    EXPECT_EQ(read_file(job + "copy.KMX"),
              "Left:ABC" + blanks(72) + "\r\n" +
                  "------------------------------ Page Break ------------------------------\r\n"
                  "[Page Break] kept\r\n"
                  "[Section Start] DetFlanges\r\n" +
                  std::string(254, 'a') + "\r\n" + blanks(80) + "\r\nno line end at the end\r\n");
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
