// The layout rules of the printed report page: print format, cell size,
// page placement on the sheet, box characters, runs, fonts, field
// alignment, ruled lines, and the reading of a report file into pages.
#include "output/render/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "output/render/report_printer.h"
#include "util/scratch_folder.h"

namespace hx {
namespace {

TEST(PrintLayout, PrintFormatSetting) {
    // "4 per 1" -> 4 and "2 per 1" -> 2 ignoring case; anything else 1.
    EXPECT_EQ(pages_per_sheet_from_setting("4 per 1"), 4);
    EXPECT_EQ(pages_per_sheet_from_setting("2 PER 1"), 2);
    EXPECT_EQ(pages_per_sheet_from_setting("1 per 1"), 1);
    EXPECT_EQ(pages_per_sheet_from_setting("3 per 1"), 1);
    EXPECT_EQ(pages_per_sheet_from_setting(""), 1);
}

TEST(PrintLayout, CellSize) {
    // Average width 40, font height 100:
    // proportional 1.1 x 40 = 44, 1.1 x 100 = 110; fixed 0.9 x 40 = 36, 100;
    // four to a sheet: 40 x 100 (fixed 36 x 100); two to a sheet as one.
    struct Case {
        bool fixed;
        int per;
        int w, h;
    } cases[] = {{false, 1, 44, 110},
                 {true, 1, 36, 100},
                 {false, 4, 40, 100},
                 {true, 4, 36, 100},
                 {false, 2, 44, 110}};
    for (const Case& c : cases) {
        const CellSize s = print_cell_size(40, 100, c.fixed, c.per);
        EXPECT_EQ(s.width, c.w) << c.fixed << " " << c.per;
        EXPECT_EQ(s.height, c.h) << c.fixed << " " << c.per;
    }
}

TEST(PrintLayout, PagePlacementTable) {
    // Two to a sheet: odd page left half at column 5 (preview 6), row 3;
    // even page right half at column 4, row 3. Four to a sheet: 1st and 3rd
    // left column at column 7 (preview 8), 2nd and 4th right at column 4;
    // rows 3 in the upper half, 2 in the lower.
    struct Case {
        int per, slot;
        bool preview;
        int col, row;
        double x, y, w, h;
    } cases[] = {
        {1, 0, false, 0, 0, 0, 0, 1, 1},       {2, 0, false, 5, 3, 0, 0, 0.5, 1},
        {2, 1, false, 4, 3, 0.5, 0, 0.5, 1},   {2, 0, true, 6, 3, 0, 0, 0.5, 1},
        {4, 0, false, 7, 3, 0, 0, 0.5, 0.5},   {4, 1, false, 4, 3, 0.5, 0, 0.5, 0.5},
        {4, 2, false, 7, 2, 0, 0.5, 0.5, 0.5}, {4, 3, false, 4, 2, 0.5, 0.5, 0.5, 0.5},
        {4, 2, true, 8, 2, 0, 0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        const PagePlacement p = page_placement(c.per, c.slot, c.preview);
        SCOPED_TRACE(testing::Message() << c.per << " per sheet, slot " << c.slot);
        EXPECT_EQ(p.column_offset, c.col);
        EXPECT_EQ(p.row_offset, c.row);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
        EXPECT_DOUBLE_EQ(p.w, c.w);
        EXPECT_DOUBLE_EQ(p.h, c.h);
    }
}

TEST(PrintLayout, BoxCharactersPrintAsBlanks) {
    // A lone '-' is text (a minus sign); '-' next to '-' or '|' and every
    // '|' are rules; DOS bytes 0xB3-0xDA except 0xD4, 0xD7, 0xD8 (those too
    // in a Chinese report).
    EXPECT_FALSE(is_box_cell("a-b", 1));
    EXPECT_TRUE(is_box_cell("a--b", 1));
    EXPECT_TRUE(is_box_cell("a--b", 2));
    EXPECT_TRUE(is_box_cell("|-x", 1));
    EXPECT_TRUE(is_box_cell("x|x", 1));
    EXPECT_TRUE(is_box_cell("\xC4", 0));
    EXPECT_TRUE(is_box_cell("\xB3", 0));
    EXPECT_FALSE(is_box_cell("\xD4", 0));
    EXPECT_TRUE(is_box_cell("\xD4", 0, true));
    EXPECT_FALSE(is_box_cell("\xB2", 0));
    EXPECT_FALSE(is_box_cell("\xDB", 0));
    EXPECT_EQ(blank_box_characters("|P - Q|---"), " P - Q    ");
}

TEST(PrintLayout, RunsEndAtDoubleBlanks) {
    // " Shell  t = 0.5 in": "Shell" in columns 1-5; "t = 0.5 in" in 8-17.
    const auto runs = text_runs(" Shell  t = 0.5 in");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].last, 5);
    EXPECT_EQ(runs[0].text, "Shell");
    EXPECT_EQ(runs[1].first, 8);
    EXPECT_EQ(runs[1].last, 17);
    EXPECT_EQ(runs[1].text, "t = 0.5 in");
}

TEST(PrintLayout, LeaderRunsSplitAfterTheirDots) {
    // " Pressure, P .... 150 psi  x": "Pressure, P ...." in columns 1-16,
    // "150 psi" in 18-24 (its own column), "x" at 27 untouched; a run whose
    // dots end it ("Static head ....") and one without ".." stay whole.
    const auto runs = split_leader_runs(text_runs(" Pressure, P .... 150 psi  x"));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Pressure, P ....");
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].last, 16);
    EXPECT_EQ(runs[1].text, "150 psi");
    EXPECT_EQ(runs[1].first, 18);
    EXPECT_EQ(runs[1].last, 24);
    EXPECT_EQ(runs[2].text, "x");
    EXPECT_EQ(runs[2].first, 27);
    EXPECT_EQ(split_leader_runs(text_runs("Static head ....")).size(), 1u);
    EXPECT_EQ(split_leader_runs(text_runs("T . 300 F")).size(), 1u);
}

TEST(PrintLayout, LineFontFromMarkColumn80) {
    auto marks = [](char c) { return std::string(79, ' ') + c; };
    EXPECT_EQ(line_font(marks(' '), false), PrintFont::Normal);
    for (char c : std::string("-/:;buv")) EXPECT_EQ(line_font(marks(c), false), PrintFont::Normal);
    EXPECT_EQ(line_font(marks('X'), false), PrintFont::Bold);
    EXPECT_EQ(line_font(marks('X'), true), PrintFont::Title);
    EXPECT_EQ(line_font(marks('u'), true), PrintFont::Title);
    EXPECT_EQ(line_font(marks(' '), true), PrintFont::Normal);
}

PrintLine make_line(const std::string& text, const std::string& marks = "") {
    PrintLine l;
    l.text = text;
    l.text.resize(80, ' ');
    l.marks = marks;
    l.marks.resize(80, ' ');
    return l;
}

TEST(PrintLayout, FieldAlignmentByMarks) {
    // Row 0: "12.5" in columns 16-19 under a '}' at 19: right-aligned to 19.
    // Row 1: "Pt =" ends at the '=' in column 4; row 3 has '=' in column 4
    // (two lines below): right-aligned to 4. Row 2: "ab" in 10-11 with '~'
    // at 11: centred on 11. Row 3: "x" at '{' 20: starts at 20.
    std::vector<PrintLine> lines{
        make_line("                12.5", "                   }"),
        make_line(" Pt = 3"),
        make_line("          ab", "           ~"),
        make_line(" Ps =               x", "                    {"),
    };
    const auto r0 = text_runs(lines[0].text);
    ASSERT_EQ(r0.size(), 1u);
    EXPECT_EQ(place_run(r0[0], lines, 0).anchor, RunAnchor::Right);
    EXPECT_EQ(place_run(r0[0], lines, 0).column, 19);
    // " Pt = 3" is one run (single blanks) ending at '3', not at '=':
    // it starts at its first column.
    const auto r1 = text_runs(lines[1].text);
    EXPECT_EQ(place_run(r1[0], lines, 1).anchor, RunAnchor::Left);
    const TextRun eq{1, 4, "Pt ="};
    EXPECT_EQ(place_run(eq, lines, 1).anchor, RunAnchor::Right);
    EXPECT_EQ(place_run(eq, lines, 1).column, 4);
    const auto r2 = text_runs(lines[2].text);
    EXPECT_EQ(place_run(r2[0], lines, 2).anchor, RunAnchor::Centre);
    EXPECT_EQ(place_run(r2[0], lines, 2).column, 11);
    const auto r3 = text_runs(lines[3].text);
    ASSERT_EQ(r3.size(), 2u);
    EXPECT_EQ(place_run(r3[1], lines, 3).anchor, RunAnchor::Left);
    EXPECT_EQ(place_run(r3[1], lines, 3).column, 20);
}

// A row of two or more dashes, blank on both sides, at a field mark is a
// value that does not apply: its dashes print as text ("---"), not as a
// ruled line. A row of dashes that is not at a mark, or is joined to a
// rule, stays a rule; a lone "-" stays as it is. ('=' below stands for a
// dash that prints as text.)
TEST(PrintLayout, NotApplicableRowsPrintAsText) {
    struct Case {
        const char* text;
        const char* marks;
        const char* printed;
    } cases[] = {
        {" Head depth, H ... ---     ---   in", "                   {       {",
         " Head depth, H ... ===     ===   in"},
        {" Ratio ........   -----", "                      }", " Ratio ........   ====="},
        {" Ratio ........   -----", "                     ~", " Ratio ........   ====="},
        {" Ratio ........   --", "                  {", " Ratio ........   =="},
        {" ------- Design -------", "", " ------- Design -------"},
        {" |---|", "   {", " |---|"},
        {" x ---y", "   {", " x ---y"},
        {" x --- y", "     ", " x --- y"},
        {" Wear plate material .. -", "                       {", " Wear plate material .. -"},
    };
    for (const Case& c : cases) {
        PrintLine l = make_line(c.text, c.marks);
        std::string want = make_line(c.printed).text;
        std::replace(want.begin(), want.end(), '=', kTextDash);
        const std::string got = print_not_applicable(l.text, l.marks);
        EXPECT_EQ(got, want) << c.text;
        // Drawn, the line reads as the report has it.
        EXPECT_EQ(with_text_dashes(got), l.text) << c.text;
    }
    // Printed, the first holds no ruled line and the dashes are left in its
    // text, where a rule's are blanked.
    const PrintLine head = make_line(cases[0].text, cases[0].marks);
    const PrintLine printed = make_line(print_not_applicable(head.text, head.marks), head.marks);
    EXPECT_TRUE(page_rules({printed}).empty());
    EXPECT_FALSE(page_rules({head}).empty());
    EXPECT_EQ(blank_box_characters(head.text, false).find('-'), std::string::npos);
    EXPECT_EQ(with_text_dashes(blank_box_characters(printed.text, false)), head.text);
}

// A value after a label with a one-dot leader keeps its field's column; a
// label without a leader runs on into its value; a label with its own dots
// after a field mark is not split there.
TEST(PrintLayout, FieldRunsSplitAtTheirMarkAfterAOneDotLeader) {
    const std::string temperature = " Design temperature, T . 300 F";
    const std::string at_300 = std::string(25, ' ') + "{";
    auto runs =
        split_field_runs(split_leader_runs(text_runs(temperature)), make_line("", at_300).marks);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Design temperature, T ..");
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].last, 23);
    EXPECT_EQ(runs[1].text, "300 F");
    EXPECT_EQ(runs[1].first, 25);
    EXPECT_EQ(runs[1].last, 29);
    const std::string stress = " Long. seam stress, S 20000 psi";
    runs = split_field_runs(text_runs(stress), make_line("", std::string(22, ' ') + "{").marks);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Long. seam stress, S 20000 psi");
    const std::string radius = " Radius IR ........ 12.125 in";
    runs = split_field_runs(split_leader_runs(text_runs(radius)),
                            make_line("", "        {          {").marks);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Radius IR ........");
    EXPECT_EQ(runs[1].text, "12.125 in");
}

// The dots of a leader reach the next text of the line only when that is
// the leader's value: a field mark between them is an empty field, and the
// dots stop at the leader's end.
TEST(PrintLayout, LeaderReachesTheNextTextOnlyWhenNoFieldMarkLiesBetween) {
    const std::string empty = " Long. seam efficiency, E ...               Long. seam stress, S";
    const std::string filled = " Long. seam efficiency, E ... 0.85          Long. seam stress, S";
    const std::string marks = std::string(30, ' ') + "{";
    auto runs = split_leader_runs(text_runs(empty));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(leader_reaches(runs[0], runs[1], make_line("", marks).marks));
    EXPECT_TRUE(leader_reaches(runs[0], runs[1], make_line("").marks));
    runs = split_leader_runs(text_runs(filled));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "0.85");
    EXPECT_TRUE(leader_reaches(runs[0], runs[1], make_line("", marks).marks));
    for (const std::string m : {"}", "~"}) {
        const std::string at = std::string(35, ' ') + m;
        EXPECT_FALSE(leader_reaches(runs[0], TextRun{44, 50, "x"}, make_line("", at).marks)) << m;
    }
}

TEST(PrintLayout, RuledLinesInHalfCells) {
    // Half-cell units: the middle of cell (row r, column c) is (2c+1, 2r+1).
    // Row 0 "|----|": '|' at 0 runs from y 0 to 2 at x 1; '-' 1-4 run from
    // x 2 to 10 at y 1; '|' at 5 from y 0 to 2 at x 11.
    // Row 1 DA C4 BF (corner, line, corner): the top-left corner runs right
    // and down from its middle (3,3): x 3-4 and y 3-4 at x 1 ... joined with
    // the line (x 2-4 of column 1... cells 1: 2-4) and the top-right corner
    // (x 4-5): one line x 1-5 at y 3; verticals x 1 and x 5 from y 3 to 4.
    // Row 2: mark 'u' in column 80: under the line (y 2 x 2 + 2 = 6)
    // across 79 cells, x 0 to 158.
    std::vector<PrintLine> lines{make_line("|----|"), make_line("\xDA\xC4\xBF"),
                                 make_line(" text", std::string(79, ' ') + "u")};
    const auto rules = page_rules(lines);
    const std::vector<RuleSegment> expected{
        {2, 1, 10, 1}, {1, 3, 5, 3}, {0, 6, 158, 6},  // horizontal, by row
        {1, 0, 1, 2},  {1, 3, 1, 4}, {5, 3, 5, 4},    // vertical, by column
        {11, 0, 11, 2}};
    EXPECT_EQ(rules, expected);
    // 'v' underlines across 60 cells: x 0 to 120.
    const auto v = page_rules({make_line("", std::string(79, ' ') + "v")});
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], (RuleSegment{0, 2, 120, 2}));
    // A line after a component break is ruled off along its top edge: row 1
    // of two lines, y = 2 x 1 = 2, across 79 cells (x 0 to 158).
    PrintLine after = make_line(" NEXT PART");
    after.rule_above = true;
    const auto ruled = page_rules({make_line(" part"), after});
    ASSERT_EQ(ruled.size(), 1u);
    EXPECT_EQ(ruled[0], (RuleSegment{0, 2, 158, 2}));
}

TEST(ReportPages, ReadingRules) {
    namespace fs = std::filesystem;
    const test::ScratchFolder dir("hx_report_pages_test");
    const fs::path path = dir / "JOB.KMO";
    const std::string text80 = std::string(" SHELL") + std::string(74, ' ');
    const std::string marks = std::string(10, ' ') + "}";
    {
        std::ofstream out(path, std::ios::binary);
        out << "$$$NOZZLE  3  5 40 12\n";
        out << "$$$A.BFD  1  1 10 10\n";
        out << text80 << "\t " << marks << "\n";  // page 1 line 1, two pictures
        out << " short\t-\n";                     // TAB kept, marks blank
        out << "[PAGE BREAK]\n";
        out << "[Page break]\n";                                // an empty page is not a page
        out << text80 << "\t1\n";                               // page 2
        out << text80 << "\t1\n";                               // control '1': page 3
        for (int i = 0; i < 70; ++i) out << " L" << i << "\n";  // 71 lines on page 3
        out << "$$$B.bfd  1  1 10 10\n";
        out << " last\n";
        out << "[Section End]\n";               // section marks are not page text;
        out << "[Section Start] DetNozzles\n";  // a section starts a page
        out << " nozzle\n";
    }
    std::vector<ReportPage> pages;
    ASSERT_TRUE(read_report_pages(path.string(), false, pages));
    ASSERT_EQ(pages.size(), 5u);
    ASSERT_EQ(pages[0].lines.size(), 2u);
    EXPECT_EQ(pages[0].lines[0].control, ' ');
    EXPECT_EQ(pages[0].lines[0].marks[10], '}');
    EXPECT_EQ(pages[0].lines[1].text.substr(0, 8), " short\t-");
    EXPECT_EQ(pages[0].lines[1].marks, std::string(80, ' '));
    EXPECT_TRUE(pages[0].ended_by_page_break);
    ASSERT_EQ(pages[0].pictures.size(), 2u);
    EXPECT_EQ(pages[0].pictures[0].tag, "NOZZLE  3  5 40 12");
    EXPECT_EQ(pages[0].pictures[0].drawing, 1);
    // A ".BFD" picture takes the report's own drawing file and the next
    // drawing number of the file: JOB.BFD drawing 1, later drawing 2.
    EXPECT_EQ(pages[0].pictures[1].tag, "JOB.BFD  1  1 10 10");
    EXPECT_EQ(pages[0].pictures[1].drawing, 1);
    EXPECT_EQ(pages[1].lines.size(), 1u);
    EXPECT_FALSE(pages[1].ended_by_page_break);
    // Page 3 then holds 1 + 70 + 1 = 72 lines: 62 on page 3 (the '1' line,
    // L0 ... L60), the other 10 (L61 ... L69, " last") on page 4, with the
    // picture before " last" at row 9.
    ASSERT_EQ(pages[2].lines.size(), 62u);
    EXPECT_EQ(pages[2].lines[61].text.substr(0, 4), " L60");
    ASSERT_EQ(pages[3].lines.size(), 10u);
    EXPECT_EQ(pages[3].lines[0].text.substr(0, 4), " L61");
    EXPECT_EQ(pages[3].lines[9].text.substr(0, 5), " last");
    ASSERT_EQ(pages[3].pictures.size(), 1u);
    EXPECT_EQ(pages[3].pictures[0].line, 9);
    EXPECT_EQ(pages[3].pictures[0].drawing, 2);
    ASSERT_EQ(pages[4].lines.size(), 1u);
    EXPECT_EQ(pages[4].lines[0].text.substr(0, 7), " nozzle");

    // Sheets: pages 2-3 two to a sheet give one sheet {1, 2}; the preview
    // of all pages four to a sheet fills the sheet of page 1 (ended by a
    // page break) with three empty pages, then pages 2-5 fill one sheet.
    PrintOptions o;
    o.per_sheet = 2;
    o.first_page = 2;
    o.last_page = 3;
    auto sheets = assemble_sheets(pages, o, false);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0], (std::vector<int>{1, 2}));
    o.per_sheet = 4;
    o.first_page = 1;
    o.last_page = 1000;
    sheets = assemble_sheets(pages, o, true);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], (std::vector<int>{0, -1, -1, -1}));
    EXPECT_EQ(sheets[1], (std::vector<int>{1, 2, 3, 4}));
    // Printed, the same pages go four to a sheet without empty ones.
    sheets = assemble_sheets(pages, o, false);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(sheets[1], (std::vector<int>{4}));
}

// The report's page-break and component-break mark lines.
const std::string kPageBreakMark =
    "------------------------------ Page Break ------------------------------";
const std::string kComponentBreakMark =
    "------------------------- Component Break --------------------------";

// The report's own marks between pages and components, as the report
// writers place them: the page-break mark starts a printed page (without
// filling the rest of a preview sheet), the component-break mark rules off
// the next line when that line goes on the same page, and neither mark is
// printed as text.
TEST(ReportPages, ReportMarksBreakPagesAndAreNotPrinted) {
    namespace fs = std::filesystem;
    const test::ScratchFolder dir("hx_report_marks_pages_test");
    const fs::path path = dir / "JOB.KMO";
    {
        std::ofstream out(path, std::ios::binary);
        out << kPageBreakMark << "\r\n";  // before the first page: no empty page
        out << " A1\t \r\n A2\t \r\n";
        out << kComponentBreakMark << "\r\n";
        out << " B1\t \r\n";  // the next component on the same page: ruled off
        out << kComponentBreakMark << "\r\n";
        out << kPageBreakMark << "\r\n";     // a component break right before a page break
        out << " C1\t \r\n";                 // starts page 2, not ruled
        out << kPageBreakMark << "   \r\n";  // trailing blanks are still the mark
        out << kComponentBreakMark << "\r\n";
        out << " D1\t \r\n";  // a component break at a page's start rules nothing
    }
    std::vector<ReportPage> pages;
    ASSERT_TRUE(read_report_pages(path.string(), false, pages));
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].lines.size(), 3u);
    EXPECT_EQ(pages[0].lines[0].text.substr(0, 3), " A1");
    EXPECT_FALSE(pages[0].lines[1].rule_above);
    EXPECT_EQ(pages[0].lines[2].text.substr(0, 3), " B1");
    EXPECT_TRUE(pages[0].lines[2].rule_above);
    ASSERT_EQ(pages[1].lines.size(), 1u);
    EXPECT_EQ(pages[1].lines[0].text.substr(0, 3), " C1");
    EXPECT_FALSE(pages[1].lines[0].rule_above);
    ASSERT_EQ(pages[2].lines.size(), 1u);
    EXPECT_EQ(pages[2].lines[0].text.substr(0, 3), " D1");
    EXPECT_FALSE(pages[2].lines[0].rule_above);
    for (const ReportPage& p : pages) {
        EXPECT_FALSE(p.ended_by_page_break);
        for (const PrintLine& l : p.lines) EXPECT_EQ(l.text.find("Break"), std::string::npos);
    }
    // Previewed two to a sheet, the three pages fill one sheet and half of
    // the next: the mark does not pad a sheet with empty pages.
    PrintOptions o;
    o.per_sheet = 2;
    const auto sheets = assemble_sheets(pages, o, true);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(sheets[1], (std::vector<int>{2}));
}

// A page full at 62 lines goes on on the next; the blank lines that run
// over (a section's padding) start no page of their own, and a page that
// holds only blank lines is not printed. Blank lines at the top of a page
// that a page mark starts stay (a form's own layout), and so does a page
// with a picture on its blank lines.
TEST(ReportPages, BlankLinesStartNoPage) {
    namespace fs = std::filesystem;
    const test::ScratchFolder dir("hx_report_blank_pages_test");
    const fs::path path = dir / "JOB.KMO";
    const std::string blank = std::string(80, ' ') + "\t \r\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << kPageBreakMark << "\r\n";
        for (int i = 0; i < 60; ++i) out << " A" << i << "\t \r\n";
        for (int i = 0; i < 10; ++i) out << blank;  // 2 fill page 1, 8 run over
        out << kComponentBreakMark << "\r\n" << kPageBreakMark << "\r\n";
        out << blank << " B0\t \r\n";  // page 2 keeps its first blank line
        for (int i = 0; i < 60; ++i) out << " B" << i + 1 << "\t \r\n";
        for (int i = 0; i < 3; ++i) out << blank;  // run over, then text:
        out << " TAIL\t \r\n";                     // page 3 starts at TAIL
        out << kPageBreakMark << "\r\n";
        for (int i = 0; i < 24; ++i) out << blank;  // a form of blanks only
        out << kPageBreakMark << "\r\n";
        out << "$$$P.KMD  1  1 10 10\r\n" << blank << blank;  // blanks with a picture
    }
    std::vector<ReportPage> pages;
    ASSERT_TRUE(read_report_pages(path.string(), false, pages));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].lines.size(), 62u);
    EXPECT_EQ(pages[0].lines[0].text.substr(0, 3), " A0");
    ASSERT_EQ(pages[1].lines.size(), 62u);
    EXPECT_EQ(pages[1].lines[0].text, std::string(80, ' '));
    EXPECT_EQ(pages[1].lines[61].text.substr(0, 4), " B60");
    ASSERT_EQ(pages[2].lines.size(), 1u);  // the three blanks between are left out
    EXPECT_EQ(pages[2].lines[0].text.substr(0, 5), " TAIL");
    ASSERT_EQ(pages[3].pictures.size(), 1u);
    EXPECT_EQ(pages[3].lines.size(), 2u);
}

}  // namespace
}  // namespace hx
