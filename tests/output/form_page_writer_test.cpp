// The form-page writer: pages of the fixture form library (tests/fixtures/
// forms/T_FX) merged with field buffers and appended to the report file.
// Every expected page below is written out by hand from the form source and
// the merge and line-control rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "output/report_output_fixture.h"

namespace hx::test {
namespace {

using FormPageWriter = ReportOutputFixture;

// Form T_FX0001 (see its source) with nine values for its eight marks.
std::vector<char> golden_fields() {
    std::vector<char> b = field_buffer({"ABC", "12.5", "MIDDLE", "odd", "WXYZ12", "",
                                        std::string_view("A\0B", 3), "GONE", "EXTRA"});
    return b;
}

// The page of T_FX0001 with the values of golden_fields(), by the rules:
//  - "$$$" lines first: the caller's tag (SK1, top row 10; above it lines 6
//    and 7 are blank 'U' and '-' lines, dropped, and line 9 has control '0':
//    10 - 2 + 1 = row 9, and 14 - 1 = 13), then the header's tag (PIC, row 5,
//    nothing dropped above it);
//  - line 2: "ABC" from '{' in column 6, "12.5" ending at '}' in column 35;
//  - line 3: "MIDDLE" (6) centred on '~' in column 20 begins at 17; "odd" (3)
//    on the grave accent in column 50 begins at 49; the grave accent is not
//    in the mark string;
//  - line 4: '#', '@' and the cursor underscore of " _F" print as blanks;
//  - line 5: "[[Sname]]" prints as blanks;
//  - lines 6, 7 (blank, 'U' and '-') are left out; line 8 ('U' with text) is
//    printed; line 9 ('0') follows an empty line;
//  - line 10: "WXYZ12" from '{' in column 76 fills 76-79, puts '1' into
//    column 80 (the control 'x' becomes '1', so the line is printed) and '2'
//    into column 1 of line 11;
//  - line 12 ('x') is left out; line 13's empty value leaves its mark blank;
//  - line 14 ('*' with text) is printed; line 15: the NUL of "A\0B" is a
//    blank;
//  - lines 16-21 are blank lines; line 22 (blank, '*') ends the page, so line
//    23 with its value "GONE" is not printed; "EXTRA" has no mark.
std::string golden_page() {
    return "$$$SK1  2  9 30 13\r\n"
           "$$$PIC  3  5 40 12\r\n" +
           page_line("Golden page: T_FX0001") +
           page_line("Left:ABC" + blanks(11) + "Right:" + blanks(6) + "12.5", ' ',
                     blanks(5) + "{" + blanks(28) + "}") +
           page_line("Centre:" + blanks(9) + "MIDDLE" + blanks(7) + "Grave:" + blanks(13) + "odd",
                     ' ', blanks(19) + "~") +
           page_line("Input:" + blanks(5) + "next" + blanks(2) + "Field") +
           page_line("Ref" + blanks(11) + "end") + page_line("Underlined heading", 'U') +
           empty_line() + page_line("After empty line", '0') +
           page_line("Run-on:" + blanks(68) + "WXYZ", '1', blanks(75) + "{") +
           page_line("2 Next line") +
           page_line("Empty:" + blanks(3) + "Trail", ' ', blanks(6) + "{") +
           page_line("Starred", '*') + page_line("Nul test:A B", ' ', blanks(9) + "{") +
           page_line("") + page_line("") + page_line("") + page_line("") + page_line("") +
           page_line("");
}

TEST_F(FormPageWriter, GoldenPageWithEveryMarkKind) {
    std::vector<char> buffer = golden_fields();
    const std::string reply = send("t_fx0001", buffer, "<SK1 2 10 30 14>");
    EXPECT_EQ(reply, "");  // the reply of a report page is a blank
    EXPECT_EQ(report(), golden_page());
    // The NUL before the end mark became a blank in the caller's buffer.
    const std::string_view b(buffer.data(), buffer.size());
    EXPECT_NE(b.find("A B\x03"), std::string_view::npos);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    // The field origin table: the value of the '{' of line 2 begins at 0,
    // that of its '}' at 4 (after "ABC" and its separator).
    EXPECT_EQ(engine().form_writer.last_page.field_origin[1 * 80 + 5], 0);
    EXPECT_EQ(engine().form_writer.last_page.field_origin[1 * 80 + 34], 4);
    EXPECT_EQ(engine().form_writer.last_page.names[0].str(), "NAME0001");
    EXPECT_EQ(engine().form_writer.last_page.names[6].str(), "SCR00001");
    EXPECT_EQ(engine().form_writer.last_page.flags.str(), "YYNNYNNNNNNNN");
}

// T_FX0003: '}' in column 2 of line 1 with "ABCDE": the value would begin 3
// places before the page, so only "DE" is printed (columns 1-2). '{' in
// column 78 of line 24 with "LAST1234": "LA" in 78-79 and 'S' in column 80
// (the control), the rest lies beyond the page. Line 2's control '#' prints as
// a blank (an input place); lines 3-23 are blank 'U' lines.
TEST_F(FormPageWriter, ValuesAtThePageEdgesAreClipped) {
    std::vector<char> buffer = field_buffer({"ABCDE", "LAST1234"});
    send("T_FX0003", buffer);
    EXPECT_EQ(report(), page_line("DE", ' ', " }") + page_line("Hash control") +
                            page_line(blanks(77) + "LA", 'S'));
}

TEST_F(FormPageWriter, MarksWithoutValuesStayBlankAndXEndsThePage) {
    std::vector<char> buffer = field_buffer({});  // the end mark alone
    send("T_FX0004", buffer);
    EXPECT_EQ(report(), page_line("English page", ' ', blanks(13) + "{"));
}

TEST_F(FormPageWriter, ModeDFAndModeDOPrintTheSamePage) {
    std::vector<char> buffer = field_buffer({"ABCDE", "LAST1234"});
    send("T_FX0003", buffer, "", "DF ");
    EXPECT_EQ(report(), page_line("DE", ' ', " }") + page_line("Hash control") +
                            page_line(blanks(77) + "LA", 'S'));
}

// French report language: T_FX0004 comes from T_FX.FRE; forms 1 and 3 are
// left out of the French library and come from T_FX.ENG; form 5 is in
// neither and is counted, not printed.
TEST_F(FormPageWriter, EnglishFallbackForFormsTheLanguageLacks) {
    write_file(program + "DAT/PDA/G_FRENCH.PDA");
    std::vector<char> none = field_buffer({});
    EXPECT_EQ(send("FRE", none, "", "SN "), "S");
    ASSERT_TRUE(engine().form_language.code.equals("FRE"));

    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    std::vector<char> edge = field_buffer({"ABCDE", "LAST1234"});
    send("T_FX0003", edge);
    std::vector<char> g = golden_fields();
    send("T_FX0001", g, "<SK1 2 10 30 14>");
    std::vector<char> w = field_buffer({"w"});
    send("T_FX0005", w);

    EXPECT_EQ(report(), page_line("Page francaise v", ' ', blanks(15) + "{") +
                            page_line("DE", ' ', " }") + page_line("Hash control") +
                            page_line(blanks(77) + "LA", 'S') + golden_page());
    EXPECT_EQ(engine().form_writer.missing_forms, 1);
    EXPECT_TRUE(engine().form_language.last_page_code.equals("FRE"));
}

TEST_F(FormPageWriter, ALanguageWithoutItsFileIsNotTaken) {
    std::vector<char> none = field_buffer({});
    EXPECT_EQ(send("GER", none, "", "SN "), "S");
    EXPECT_TRUE(engine().form_language.code.blank());
    write_file(program + "DAT/PDA/G_GERMAN.PDA");
    EXPECT_EQ(send("GER", none, "", "SN "), "S");
    EXPECT_TRUE(engine().form_language.code.equals("GER"));
    // No German library: the page comes from the English one.
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    EXPECT_EQ(report(), page_line("English page v", ' ', blanks(13) + "{"));
}

TEST_F(FormPageWriter, PagesWithoutAFormAreCountedAndReported) {
    const std::string results = job + "run.results";
    ASSERT_TRUE(open_results_file(results.c_str()));
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0002", v);  // a number the library leaves out
    send("T_FX0005", v);  // above the library's last number
    send("T_FX00A1", v);  // not a number
    send("T_FX0000", v);  // number 0
    send("T_ZZ0001", v);  // no such library
    send("T_FX0002", v);
    write_report_summary();
    close_results_file();
    EXPECT_FALSE(exists(report_path()));
    EXPECT_EQ(engine().form_writer.missing_forms, 6);
    EXPECT_EQ(read_file(results), "MissingForms,6,0\n");
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0],
              "ZELKA - Pages without a form: 6 (T_FX0002 T_FX0005 T_FX00A1 T_FX0000 T_ZZ0001)");
}

TEST_F(FormPageWriter, ARunWithEveryFormReportsZeroMissing) {
    const std::string results = job + "run.results";
    ASSERT_TRUE(open_results_file(results.c_str()));
    write_report_summary();
    close_results_file();
    EXPECT_EQ(read_file(results), "MissingForms,0,0\n");
    EXPECT_TRUE(console.empty());
}

// A library whose index cannot be read must not be merged through the index
// of the library read before it: T_FY.ENG is a copy of T_FX.ENG, and its
// index is 2 bytes long. Both T_FY pages are dropped and counted.
TEST_F(FormPageWriter, AFailedIndexReadIsForgotten) {
    std::filesystem::copy_file(program + "DAT/LAN/T_FX.ENG", program + "DAT/LAN/T_FY.ENG");
    write_file(program + "DAT/LAN/T_FYINDX.ENG", "xx");
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    send("T_FY0004", v);
    send("T_FY0004", v);
    EXPECT_EQ(report(), page_line("English page v", ' ', blanks(13) + "{"));
    EXPECT_EQ(engine().form_writer.missing_forms, 2);
    EXPECT_TRUE(engine().form_writer.library_name.blank());
}

TEST_F(FormPageWriter, AFieldBufferWithoutEndMarkGivesAPageWithoutValues) {
    std::vector<char> buffer(2000, 'q');
    buffer[0] = 'A';
    buffer[1] = kFieldSeparator;
    buffer[1999] = kFieldEnd;  // too late: it must stand within 1999 characters
    send("T_FX0004", buffer);
    EXPECT_EQ(buffer[0], kFieldEnd);
    EXPECT_EQ(report(), page_line("English page", ' ', blanks(13) + "{"));

    std::filesystem::remove(report_path());
    std::vector<char> in_time(2000, ' ');
    in_time[0] = 'A';
    in_time[1] = kFieldSeparator;
    in_time[1998] = kFieldEnd;  // the 1999th character: in time
    send("T_FX0004", in_time);
    EXPECT_EQ(report(), page_line("English page A", ' ', blanks(13) + "{"));
}

TEST_F(FormPageWriter, WithoutOutputNameThePageGoesToOutputKmo) {
    copy_to_cbuf(engine().entry.output_name, sizeof engine().entry.output_name, "");
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    close_report_file();
    EXPECT_EQ(read_file(job + "OUTPUT.KMO"), page_line("English page v", ' ', blanks(13) + "{"));
}

TEST_F(FormPageWriter, APageLostToAnUnwritableReportFileIsCounted) {
    std::filesystem::create_directories(report_path());  // a folder where the file should be
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    EXPECT_EQ(engine().form_writer.lost_report_writes, 1);
    const std::string results = job + "run.results";
    ASSERT_TRUE(open_results_file(results.c_str()));
    write_report_summary();
    close_results_file();
    EXPECT_EQ(read_file(results), "MissingForms,0,0\nLostReportWrites,1,0\n");
}

TEST_F(FormPageWriter, ModesWithoutAPage) {
    std::vector<char> v = field_buffer({"v"});
    EXPECT_EQ(send("T_FX0004", v, "", "DN "), "");
    EXPECT_EQ(send("T_FX0004", v, "<PIC 1 2 3 4>", "DL "), "");
    EXPECT_EQ(engine().form_writer.picture_tags, "<PIC 1 2 3 4>");
    EXPECT_EQ(send("T_FX0004", v, "", "XYZ"), "");
    EXPECT_FALSE(exists(report_path()));
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
}

// No person is at the screen: an interactive page is accepted as it stands
// (blank reply) and leaves no field replies (the reply text holds the end
// mark alone).
TEST_F(FormPageWriter, InteractivePagesAreAcceptedWithoutReplies) {
    for (std::string_view mode : {"PPU", "PFU"}) {
        std::vector<char> v = field_buffer({"v"});
        FixedText<80> reply_text("old reply\x03");
        FixedText<5> reply("X");
        PUT_FORM_PAGE(mode, "G_MA0023", v, reply_text, reply);
        EXPECT_TRUE(reply.blank()) << mode;
        EXPECT_EQ(reply_text.at(1), kFieldEnd) << mode;
        EXPECT_EQ(reply_text.view().substr(1), blanks(79)) << mode;
    }
    EXPECT_FALSE(exists(report_path()));
}

TEST_F(FormPageWriter, TheReplyIsBlankPaddedToTheCallersLength) {
    std::vector<char> v = field_buffer({});
    FixedText<80> picture;
    char reply[8];
    std::memset(reply, 'z', sizeof reply);
    PUT_FORM_PAGE("SN", "ENG", v, std::span<char>(picture.data(), 80), std::span<char>(reply, 8));
    EXPECT_EQ(std::string(reply, 8), "S       ");
}

// A ".BFD" drawing of a page is appended to the report's own drawing file,
// and the picture line names that file; a missing drawing gives the empty
// 104-byte header. A tag naming a file in another folder is left out. Tags in
// angle brackets are found first, then those in braces.
TEST_F(FormPageWriter, DrawingPicturesAreCollectedInTheReportsDrawingFile) {
    write_file(job + "NOZ.BFD", "DRAWING1");
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v, "<NOZ.BFD 1 1 10 1><../X.KMD 1 1 2 2>{GONE.bfd 2 1 3 1}");
    EXPECT_EQ(report(), "$$$RUN1.BFD  1  1 10  1\r\n$$$RUN1.BFD  2  1  3  1\r\n" +
                            page_line("English page v", ' ', blanks(13) + "{"));
    EXPECT_EQ(read_file(job + "RUN1.BFD"), "DRAWING1" + std::string(104, '\0'));
}

TEST_F(FormPageWriter, ShortKeysAndModesAreTakenBlankPadded) {
    std::vector<char> v = field_buffer({"v"});
    FixedText<5> reply;
    output_form_page("D", "", v, {}, reply);
    output_form_page("DO", "T_F", v, {}, reply);
    output_form_page("", "T_FX0004", v, {}, reply);  // no mode: nothing
    EXPECT_EQ(engine().form_writer.missing_forms, 2);
    EXPECT_FALSE(exists(report_path()));
}

// A design run starts with no remembered index and no count of an earlier
// run; the language number (like the language) is kept.
TEST_F(FormPageWriter, EachRunStartsWithACleanWriter) {
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    send("T_FX0009", v);
    engine().form_language.language_number = 2;
    ASSERT_FALSE(engine().form_writer.library_name.blank());
    reset_run_state(engine());
    EXPECT_TRUE(engine().form_writer.library_name.blank());
    EXPECT_EQ(engine().form_writer.index_count, 0);
    EXPECT_EQ(engine().form_writer.missing_forms, 0);
    EXPECT_EQ(engine().form_writer.missing_keys_kept, 0);
    EXPECT_EQ(engine().form_language.language_number, 2);
    engine().form_language.language_number = 0;
}

// A form sent again in the run is set up from the layout kept at its first
// send: the golden page, T_FX0004 with "v" and "w" between, then the golden
// page again print as the hand-written pages ("English page " and the value
// from the '{' in column 14).
TEST_F(FormPageWriter, AFormSentAgainPrintsAsAtItsFirstSend) {
    std::vector<char> g = golden_fields();
    send("T_FX0001", g, "<SK1 2 10 30 14>");
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    std::vector<char> w = field_buffer({"w"});
    send("T_FX0004", w);
    std::vector<char> again = golden_fields();
    send("T_FX0001", again, "<SK1 2 10 30 14>");
    EXPECT_EQ(report(), golden_page() + page_line("English page v", ' ', blanks(13) + "{") +
                            page_line("English page w", ' ', blanks(13) + "{") + golden_page());
}

// The next run reads the layout of a form again: form 4 of a library
// changed between two runs prints its new text ("Changed page" in place of
// "English page", the same length).
TEST_F(FormPageWriter, AFormChangedBetweenRunsIsSeen) {
    std::vector<char> v = field_buffer({"v"});
    send("T_FX0004", v);
    EXPECT_EQ(report(), page_line("English page v", ' ', blanks(13) + "{"));
    reset_run_state(engine());
    const std::string library = program + "DAT/LAN/T_FX.ENG";
    std::string text = read_file(library);
    const std::size_t at = text.find("English page {");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, "Changed");
    const auto written = std::filesystem::last_write_time(library);
    write_file(library, text);
    // Of the same size: a later time tells the change however fast it came.
    std::filesystem::last_write_time(library, written + std::chrono::seconds(2));
    std::filesystem::remove(report_path());
    send("T_FX0004", v);
    EXPECT_EQ(report(), page_line("Changed page v", ' ', blanks(13) + "{"));
}

}  // namespace
}  // namespace hx::test
