// Splitting a form text and merging values at its field marks, on pages
// built here.
#include "output/form_page.h"

#include <gtest/gtest.h>

#include <string>

#include "output/report_output_fixture.h"

namespace hx::test {
namespace {

// A form text: two header lines, then the page lines given.
std::string form_text(std::string_view h1, std::string_view h2,
                      std::initializer_list<std::string_view> lines) {
    std::string t = std::string(h1) + "\n" + std::string(h2) + "\n";
    for (std::string_view l : lines) t += std::string(l) + "\n";
    return t;
}

std::string line_of(const PageText& t, int line) {
    return std::string(t.data() + line * 80, 80);
}

struct Placement {
    char mark;
    const char* value;
    int first_column;  // where the value begins, 1-based
};

// '}' in column 30 with 5 characters fills 26-30; '~' and the grave accent
// fill 28-32 (30 - 5/2); '{' fills 30-34.
TEST(FormPageMerge, ValuesArePlacedByTheirMark) {
    for (const Placement& c :
         {Placement{'}', "ABCDE", 26}, Placement{'~', "ABCDE", 28}, Placement{'`', "ABCDE", 28},
          Placement{'{', "ABCDE", 30}, Placement{'~', "ABCD", 28}, Placement{'}', "A", 30}}) {
        FORM_PAGE_BUFFERS page;
        std::string tags;
        read_form_header("DO ", form_text("", "", {std::string(29, ' ') + c.mark}), page, tags);
        std::vector<char> buffer = field_buffer({c.value});
        merge_form_fields(page, buffer);
        std::string expected(80, ' ');
        expected.replace(static_cast<std::size_t>(c.first_column - 1), std::strlen(c.value),
                         c.value);
        EXPECT_EQ(line_of(page.merged, 0), expected) << c.mark << " " << c.value;
    }
}

// A value that does not fit the room its mark leaves on the line is counted:
// "137.895 N/mm2" (13 characters) from a '{' mark in column 70 needs columns
// 70-82, past the last printed column 79, so "m2" runs into column 80 and the
// next line; from column 66 it ends in column 78 and fits. A right-aligned
// '}' value of 6 characters ending in column 4 would begin in column -1.
// Trailing blanks past column 79 are no loss.
TEST(FormPageMerge, ValuesThatRunPastTheirLineAreCounted) {
    struct Case {
        std::string line;
        std::string value;
        int cut;
    };
    for (const Case& c :
         {Case{std::string(69, ' ') + "{", "137.895 N/mm2", 1},
          Case{std::string(65, ' ') + "{", "137.895 N/mm2", 0}, Case{"   }", "ABCDEF", 1},
          Case{"   }", "ABCD", 0}, Case{std::string(75, ' ') + "{", "psi       ", 0}}) {
        FORM_PAGE_BUFFERS page;
        std::string tags;
        read_form_header("DO ", form_text("", "", {c.line, "next"}), page, tags);
        std::vector<char> buffer = field_buffer({c.value.c_str()});
        EXPECT_EQ(merge_form_fields(page, buffer), c.cut) << c.line.size() << " " << c.value;
    }
}

TEST(FormPageMerge, TheResolvedPageKeepsTheNeighbourOfEachMark) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", form_text("", "", {"a{b c}d e~f g`h #@"}), page, tags);
    std::vector<char> buffer = field_buffer({});
    merge_form_fields(page, buffer);
    EXPECT_EQ(line_of(page.page, 0).substr(0, 18), "abb ccd e f g#h #@");
    EXPECT_EQ(line_of(page.merged, 0).substr(0, 18), "a b c d e f g h   ");
}

TEST(FormPageHeader, HeaderLinesGivePictureTagsNamesAndFlags) {
    FORM_PAGE_BUFFERS page;
    std::string tags = "<CALLER 1 1 2 2>";
    const std::string h1 = "<A 1 2 3 4>{B 5 6 7 8}";
    const std::string h2 = "YNYNYNYNYNYNY       SCREEN01";
    read_form_header("DO ", form_text(h1, h2, {"page"}), page, tags);
    // Tags in angle brackets first, then (when no '<' is left) those in
    // braces; the caller's stay in front.
    EXPECT_EQ(tags, "<CALLER 1 1 2 2><A 1 2 3 4>{B 5 6 7 8}");
    // A brace tag before an angle tag is passed over by that search order.
    std::string later;
    read_form_header("DO ", form_text("{B 5 6 7 8}<A 1 2 3 4>", "", {"page"}), page, later);
    EXPECT_EQ(later, "<A 1 2 3 4>");
    read_form_header("DO ", form_text(h1, h2, {"page"}), page, later);
    EXPECT_EQ(page.names[6].str(), "SCREEN01");
    EXPECT_EQ(page.flags.str(), "YNYNYNYNYNYNY");
    FORM_PAGE_BUFFERS screen;
    read_form_header("DN ", form_text(h1, h2, {"page"}), screen, tags);
    EXPECT_EQ(screen.flags.str(), "NNNNNNNNNNNNN");
    read_form_header("_PD", form_text(h1, h2, {"page"}), screen, tags);
    EXPECT_EQ(screen.flags.str(), "NNNNNNNNNNNNN");
}

TEST(FormPageHeader, PageLinesAreCutAndBounded) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    std::string text = "h1\r\nh2\r\n" + std::string(85, 'L') + "\r\n";
    for (int i = 2; i <= 24; ++i) text += "line " + std::to_string(i) + "\n";
    text += "beyond the page\n";
    read_form_header("DO ", text, page, tags);
    EXPECT_EQ(page.header[0].str(), "h1");
    EXPECT_EQ(line_of(page.template_text, 0), std::string(80, 'L'));
    EXPECT_EQ(line_of(page.template_text, 23).substr(0, 8), "line 24 ");
    EXPECT_EQ(line_of(page.template_text, 1), "line 2" + std::string(74, ' '));
}

// A carriage return anywhere in a line is left out before the line is cut
// at 80 characters ("ab" CR "cd" and 80 'x': a, b, c, d and 76 'x'); a last
// line without a line feed is still read.
TEST(FormPageHeader, CarriageReturnsInsideALineAreLeftOut) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", "h1\nh2\nab\rcd" + std::string(80, 'x') + "\nlast", page, tags);
    EXPECT_EQ(line_of(page.template_text, 0), "abcd" + std::string(76, 'x'));
    EXPECT_EQ(line_of(page.template_text, 1), "last" + std::string(76, ' '));
    EXPECT_EQ(line_of(page.template_text, 2), std::string(80, ' '));
}

TEST(FormPageHeader, CursorMarksPrintAsBlanksAndScreenModesKeepThem) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", form_text("", "", {"a _F b _P c_F d _X"}), page, tags);
    EXPECT_EQ(line_of(page.template_text, 0).substr(0, 18), "a  F b  P c_F d _X");
    EXPECT_EQ(page.cursor, -1);
    read_form_header("PPU", form_text("", "", {"a _F"}), page, tags);
    EXPECT_EQ(page.cursor, 2);
    // An underscore beside another (a rule, "__F") is no cursor mark; one
    // right after a rule's end is not either (no blank before it), and the
    // page's last places are looked at too.
    read_form_header("DO ", form_text("", "", {std::string(78, '_') + "_F", "x _P __F ___ _F"}),
                     page, tags);
    EXPECT_EQ(line_of(page.template_text, 0), std::string(79, '_') + "F");
    EXPECT_EQ(line_of(page.template_text, 1).substr(0, 16), "x  P __F ___  F ");
}

// "[[" ... "]]" on one line prints as blanks, brackets included, on every
// line that holds one (the first and the last line of the page too); a
// group left open on its line is kept, and so is a single bracket.
TEST(FormPageMerge, ScreenReferencesPrintAsBlanks) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    std::vector<std::string> lines(24, "");
    lines[0] = "a[[ref]]b [[x]]c";
    lines[1] = "[d] [[open";
    lines[2] = "e]] [[f]]";
    lines[23] = std::string(70, ' ') + "[[last]]";
    std::string text = "\n\n";
    for (const std::string& l : lines) text += l + "\n";
    read_form_header("DO ", text, page, tags);
    std::vector<char> buffer = field_buffer({});
    merge_form_fields(page, buffer);
    EXPECT_EQ(line_of(page.merged, 0).substr(0, 17), "a       b      c ");
    EXPECT_EQ(line_of(page.merged, 1).substr(0, 11), "[d] [[open ");
    EXPECT_EQ(line_of(page.merged, 2).substr(0, 10), "e]]       ");
    EXPECT_EQ(line_of(page.merged, 23), std::string(80, ' '));
}

TEST(FormPageMerge, FieldBuffersShorterThanTheLimitWithoutEndMark) {
    std::vector<char> small = {'a', '\0', 'b'};
    EXPECT_EQ(clean_field_buffer(small), 0u);
    EXPECT_EQ(small[0], kFieldEnd);
    EXPECT_EQ(small[1], ' ');
    std::vector<char> none;
    EXPECT_EQ(clean_field_buffer(none), 0u);
}

// The mark string of a written line: the '{', '}' and '~' of its line of L
// in their places, every other character blank, up to the last of them.
// Marks stand at the edges of the 16-column blocks (columns 1, 16, 17, 32,
// 33, 80) and beside characters that are no printed mark ('`', '#', '@').
TEST(FormPageReportLines, MarkStringsKeepThePrintedMarksUpToTheLast) {
    struct Case {
        const char* what;
        std::string marks;     // line 1 of L, blank-filled to 80
        std::string expected;  // the mark string
    };
    const Case cases[] = {
        {"no mark", "Caption `# @", ""},
        {"column 1", "{", "{"},
        {"columns 16 and 17", blanks(15) + "}~", blanks(15) + "}~"},
        {"columns 32 and 33, text between", "{" + blanks(30) + "}~ text", "{" + blanks(30) + "}~"},
        {"column 80 only", blanks(79) + "~", blanks(79) + "~"},
        {"grave accents dropped", "`{`}` ~`",
         " { } "
         " ~"},
        {"text with marks in every block",
         "Pe {   psi  }" + blanks(20) + "Sigma ~" + blanks(30) + "{",
         "   {        }" + blanks(20) + "      ~" + blanks(30) + "{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FORM_PAGE_BUFFERS page;
        page.template_text.fill(' ');
        page.page.fill(' ');
        page.merged.fill(' ');
        page.marks.fill(' ');
        std::copy(c.marks.begin(), c.marks.end(), page.marks.begin());
        page.page[159] = 'X';  // line 2 ends the page
        std::string out;
        append_page_report_lines(page, out);
        EXPECT_EQ(out, page_line("", ' ', c.expected));
    }
}

// A picture at row 10 of T_FX0001's layout: lines 6 and 7 are dropped and
// line 9 has control '0', so it moves up by one row.
TEST(FormPagePictures, RowsFollowTheLinesThatArePrinted) {
    FORM_PAGE_BUFFERS page;
    std::string tags;
    std::vector<std::string> lines(24);
    lines[5] = std::string(79, ' ') + "U";
    lines[6] = std::string(79, ' ') + "-";
    lines[8] = "zero" + std::string(75, ' ') + "0";
    lines[11] = "end" + std::string(76, ' ') + "X";
    std::string text = "\n\n";
    for (const std::string& l : lines) text += l + "\n";
    read_form_header("DO ", text, page, tags);
    std::vector<char> buffer = field_buffer({});
    merge_form_fields(page, buffer);
    EXPECT_EQ(picture_row_shift(page, 10), 1);
    EXPECT_EQ(picture_row_shift(page, 5), 0);
    EXPECT_EQ(picture_row_shift(page, 24), 1);  // the page ends at line 12
    EXPECT_EQ(picture_row_shift(page, -3), 0);
}

}  // namespace
}  // namespace hx::test
