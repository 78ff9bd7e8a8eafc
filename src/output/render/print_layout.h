// The layout rules of a printed report page: a page of 62 lines of 80
// character cells, set in proportional type (Arial) or fixed type (Courier
// New). Field columns stay aligned by the mark string that follows each
// line's text, box-drawing characters become ruled lines, and one, two or
// four report pages go onto one sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

inline constexpr int kPrintPageLines = 62;
inline constexpr int kPrintPageColumns = 80;

// One line of a report page: 80 characters of text, the line control and
// the 80-character mark string (blank when the line has none). A line that
// follows a component break on the same page is ruled off from the lines
// above it.
struct PrintLine {
    std::string text;   // 80 characters
    std::string marks;  // 80 characters
    char control = ' ';
    bool rule_above = false;  // a rule across 79 cells along its top edge
};

// Pages per sheet from the "Output" value of the print format: "4 per 1"
// gives 4, "2 per 1" gives 2 (any case), anything else 1.
int pages_per_sheet_from_setting(std::string_view value);

// The size of a character cell in logical units from the average character
// width and the height of the normal font: 1.1 x both in proportional
// type, 0.9 x the width and the height in fixed type, the plain width and
// height with four pages to a sheet (0.9 x the width in fixed type).
struct CellSize {
    int width = 0, height = 0;
};
CellSize print_cell_size(double average_width, int font_height, bool fixed, int per_sheet);

// Where a page goes on its sheet: text origin offsets in cells and the
// quadrant of the sheet (fractions of its width and height).
struct PagePlacement {
    int column_offset = 0, row_offset = 0;
    double x = 0, y = 0, w = 1, h = 1;  // quadrant, fractions of the sheet
};
// `slot` counts the pages of the sheet from 0; the preview uses column
// offsets 6 and 8 where the printer uses 5 and 7.
PagePlacement page_placement(int per_sheet, int slot, bool preview = false);

// Whether the character at `col` of the text is a box character that prints
// as a blank: the DOS box-drawing bytes 0xB3 to 0xDA except 0xD4, 0xD7 and
// 0xD8 (none of them in a Chinese report), '|', and '-' next to '-' or '|'.
bool is_box_cell(std::string_view text, int col, bool chinese = false);

// The printed text of a line: box characters blanked.
std::string blank_box_characters(std::string_view text, bool chinese = false);

// A run of printed text: what stands between double blanks or box
// characters, with its first and last column (from 0).
struct TextRun {
    int first = 0, last = 0;
    std::string text;
};
std::vector<TextRun> text_runs(std::string_view printed);

// A run with a dot leader ("Pressure, P .... 150 psi") split after its
// dots, so that the leader can be carried up to the value, which keeps its
// own column: "Pressure, P ...." and "150 psi". Other runs stay whole.
std::vector<TextRun> split_leader_runs(const std::vector<TextRun>& runs);

// A run that holds a field's value after a label with a one-dot leader
// ("Design temperature, T . 300 F") split where the value's '{' mark
// stands, so that the value keeps its field's column and the leader is
// carried up to it: "Design temperature, T .." and "300 F". A label without
// a leader runs on into its value as the report has it ("Long. seam stress,
// S 20000 psi"), and a label that goes on with its own dot leader after the
// mark ("Radius IR ....") is not split there.
std::vector<TextRun> split_field_runs(const std::vector<TextRun>& runs, std::string_view marks);

// Whether the dot leader of run `leader` is carried up to run `next`, the
// next text of its line: only when no field mark ('{', '}' or '~') stands
// between them, so that the leader of a field left empty stops at its own
// end rather than running into the next column's label.
bool leader_reaches(const TextRun& leader, const TextRun& next, std::string_view marks);

// A value that does not apply stands in the report as a short row of dashes
// ("---", "-----") at its field's mark; drawn as a ruled line it would read
// as a blank left unfilled. Such a row, with blanks on both sides and a
// field mark at its start ('{'), its end ('}') or within it ('~'), prints
// as text: its dashes become kTextDash, which no ruled line is drawn for,
// and with_text_dashes() turns back into "-" for the text that is drawn. A
// lone "-" already prints as text. The text of the line with those rows
// marked.
inline constexpr char kTextDash = '\x1f';
std::string print_not_applicable(std::string_view text, std::string_view marks);
std::string with_text_dashes(std::string text);

// The font of a line from column 80 of its mark string.
enum class PrintFont { Normal, Bold, Title };
PrintFont line_font(std::string_view marks, bool first_line);

// How a run is placed: left at a column, right-aligned to end at a column,
// or centred on a column (columns from 0).
enum class RunAnchor { Left, Right, Centre };
struct RunPlacement {
    RunAnchor anchor = RunAnchor::Left;
    int column = 0;
};
// The placement of run `run` of line `row` by the marks: a '}' at its last
// column right-aligns it there; an '=' in its columns that has '=' in the
// same column within two lines above or below right-aligns it to the end of
// the run; a '~' in its columns centres it there; otherwise it starts at
// its first column ('{' marks start there too).
RunPlacement place_run(const TextRun& run, const std::vector<PrintLine>& lines, int row);

// A ruled line in half-cell units: x from 0 to 160 across the page, y from 0
// to 124 down it (the middle of cell (row, col) is (2 col + 1, 2 row + 1)).
struct RuleSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const RuleSegment&) const = default;
};
// The ruled lines of a page: '-' and '|' box characters and the single-line
// DOS box characters drawn through the middle of their cells, joined into
// straight runs, the 'u' (79 cells) and 'v' (60 cells) underlines of
// column 80 of the mark string, and the 79-cell rule above a line that
// starts a new component.
std::vector<RuleSegment> page_rules(const std::vector<PrintLine>& lines, bool chinese = false);

}  // namespace hx
