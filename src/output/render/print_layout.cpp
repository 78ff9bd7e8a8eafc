/*
 * Works out how a page of character cells is printed: sheet position and cell size, runs of text
 * with their fonts and anchors, and ruled lines in place of box characters. The functions keep no
 * state and work on a text line and a marks line that share column numbers. text_runs cuts a line
 * into runs, the split functions divide them further, and place_run anchors a run by the marks
 * under it. Page columns must survive each step, so replacements keep the length of the line.
 * page_rules reads the box characters themselves, so it needs the text before blank_box_characters
 * removes them.
 */
#include "output/render/print_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace hx {

namespace {

// Columns outside the line read as blanks, so callers can look at neighbours and at short lines
// without checks. The unsigned result lets bytes from 0x80 up compare correctly with the box
// codes.
unsigned char at(std::string_view s, int i) {
    if (i < 0 || i >= static_cast<int>(s.size())) return ' ';
    return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
}

// The chinese flag widens the set: without it 0xD4, 0xD7 and 0xD8 stay text, with it the whole
// range counts as box characters.
bool is_dos_box_byte(unsigned char c, bool chinese) {
    if (c < 0xB3 || c > 0xDA) return false;
    if (!chinese && (c == 0xD4 || c == 0xD7 || c == 0xD8)) return false;
    return true;
}

// The arms of a ruled character: which cell edges a line runs to from the
// middle of the cell.
struct Arms {
    bool left = false, right = false, up = false, down = false;
};

Arms rule_arms(std::string_view text, int col, bool chinese) {
    const unsigned char c = at(text, col);
    if (c == '-' || c == '|') {
        // A single hyphen inside a word is text and gets no arms.
        if (!is_box_cell(text, col, chinese)) return {};
        return c == '-' ? Arms{true, true, false, false} : Arms{false, false, true, true};
    }
    switch (c) {  // the single-line DOS box characters
        case 0xB3:
            return {false, false, true, true};
        case 0xB4:
            return {true, false, true, true};
        case 0xBF:
            return {true, false, false, true};
        case 0xC0:
            return {false, true, true, false};
        case 0xC1:
            return {true, true, true, false};
        case 0xC2:
            return {true, true, false, true};
        case 0xC3:
            return {false, true, true, true};
        case 0xC4:
            return {true, true, false, false};
        case 0xC5:
            return {true, true, true, true};
        case 0xD9:
            return {true, false, true, false};
        case 0xDA:
            return {false, true, false, true};
        default:
            return {};
    }
}

// Joins collinear segments that touch: horizontal ones by row, vertical ones
// by column.
void join_segments(std::vector<RuleSegment>& parts, bool horizontal,
                   std::vector<RuleSegment>& out) {
    // Only the last segment in out is compared with the next one, so segments of one line must be
    // neighbours and in rising order.
    std::sort(parts.begin(), parts.end(), [horizontal](const RuleSegment& a, const RuleSegment& b) {
        return horizontal ? std::tie(a.y1, a.x1) < std::tie(b.y1, b.x1)
                          : std::tie(a.x1, a.y1) < std::tie(b.x1, b.y1);
    });
    for (const RuleSegment& p : parts) {
        if (!out.empty()) {
            RuleSegment& last = out.back();
            // The test that the last segment has the same direction matters at the start of the
            // vertical pass, when out still ends with a horizontal one.
            const bool same_line = horizontal
                                       ? (last.y1 == p.y1 && last.y2 == p.y2 && last.y1 == last.y2)
                                       : (last.x1 == p.x1 && last.x2 == p.x2 && last.x1 == last.x2);
            if (same_line && horizontal && p.x1 <= last.x2) {
                // The larger end is kept because a segment may lie inside the last one: 0 to 158
                // followed by 0 to 120 must stay 0 to 158.
                last.x2 = std::max(last.x2, p.x2);
                continue;
            }
            if (same_line && !horizontal && p.y1 <= last.y2) {
                last.y2 = std::max(last.y2, p.y2);
                continue;
            }
        }
        out.push_back(p);
    }
}

}  // namespace

// Letter case is ignored, but the rest must match exactly; other text, an empty one included,
// means one page.
int pages_per_sheet_from_setting(std::string_view value) {
    std::string v(value);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "4 per 1") return 4;
    if (v == "2 per 1") return 2;
    return 1;
}

// Fixed fonts are narrowed to 0.9 of their width. Others grow by a tenth both ways, except at four
// pages a sheet, where they keep their size. A 10 x 20 font gives 9 x 20 when fixed, else 11 x 22,
// or 10 x 20 at four a sheet.
CellSize print_cell_size(double average_width, int font_height, bool fixed, int per_sheet) {
    double w = average_width, h = font_height;
    if (per_sheet == 4) {
        if (fixed) w *= 0.9;
    } else if (fixed) {
        w *= 0.9;
    } else {
        w *= 1.1;
        h *= 1.1;
    }
    return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

// The slot is taken modulo the pages per sheet, so a running page index will do. At four a sheet,
// slot 6 becomes 2, the lower left quarter: x 0, y 0.5. Members not set here keep the defaults of
// PagePlacement, which is the whole result for one page a sheet.
PagePlacement page_placement(int per_sheet, int slot, bool preview) {
    PagePlacement p;
    if (per_sheet == 2) {
        const bool left = slot % 2 == 0;
        p.column_offset = left ? (preview ? 6 : 5) : 4;
        p.row_offset = 3;
        p.x = left ? 0 : 0.5;
        p.w = 0.5;
    } else if (per_sheet == 4) {
        const int s = slot % 4;
        const bool left = s % 2 == 0, upper = s < 2;
        p.column_offset = left ? (preview ? 8 : 7) : 4;
        p.row_offset = upper ? 3 : 2;
        p.x = left ? 0 : 0.5;
        p.y = upper ? 0 : 0.5;
        p.w = p.h = 0.5;
    }
    return p;
}

bool is_box_cell(std::string_view text, int col, bool chinese) {
    const unsigned char c = at(text, col);
    if (c == '|') return true;
    if (c == '-') {
        // A hyphen is part of a rule only beside another hyphen or a bar, so the one in "A-B"
        // stays text.
        const unsigned char l = at(text, col - 1), r = at(text, col + 1);
        return l == '-' || l == '|' || r == '-' || r == '|';
    }
    return is_dos_box_byte(c, chinese);
}

std::string blank_box_characters(std::string_view text, bool chinese) {
    std::string out(text);
    // Neighbours are tested in the original text, not in out. Otherwise blanking the first hyphen
    // of "--" would make the second look like a single one and leave it standing.
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
        if (is_box_cell(text, i, chinese)) out[static_cast<std::size_t>(i)] = ' ';
    return out;
}

// Columns first and last are both inclusive. "AB C  D" gives "AB C" at 0 to 3 and "D" at 6 to 6. A
// blank at the end of the line also stops a run, so a run does not end in a blank.
std::vector<TextRun> text_runs(std::string_view printed) {
    std::vector<TextRun> runs;
    const int n = static_cast<int>(printed.size());
    int i = 0;
    while (i < n) {
        while (i < n && printed[static_cast<std::size_t>(i)] == ' ') ++i;
        if (i >= n) break;
        int j = i;
        // A run goes on over single blanks and stops at a double blank.
        while (j + 1 < n && !(printed[static_cast<std::size_t>(j + 1)] == ' ' &&
                              (j + 2 >= n || printed[static_cast<std::size_t>(j + 2)] == ' ')))
            ++j;
        runs.push_back({i, j,
                        std::string(printed.substr(static_cast<std::size_t>(i),
                                                   static_cast<std::size_t>(j - i + 1)))});
        i = j + 1;
    }
    return runs;
}

std::vector<TextRun> split_leader_runs(const std::vector<TextRun>& runs) {
    std::vector<TextRun> out;
    for (const TextRun& run : runs) {
        // Splits at the first leader of two or more dots, if a blank follows it. "Length .... 12"
        // at column 0 becomes "Length ...." at 0 to 10 and "12" at 12 to 13. A leader that ends
        // the run, or touches the next text, leaves the run whole.
        const std::size_t dots = run.text.find("..");
        std::size_t end = dots == std::string::npos ? dots : run.text.find_first_not_of('.', dots);
        if (end == std::string::npos || run.text[end] != ' ') {
            out.push_back(run);
            continue;
        }
        // Relies on runs that do not end in a blank, as text_runs makes them, so there is text to
        // find after the leader.
        const std::size_t tail = run.text.find_first_not_of(' ', end);
        const int at = run.first + static_cast<int>(tail);
        out.push_back({run.first, run.first + static_cast<int>(end) - 1, run.text.substr(0, end)});
        out.push_back({at, run.last, run.text.substr(tail)});
    }
    return out;
}

std::vector<TextRun> split_field_runs(const std::vector<TextRun>& runs, std::string_view marks) {
    std::vector<TextRun> out;
    for (TextRun run : runs) {
        // Starts at the third cell because a value needs at least a label character and a blank
        // before it.
        for (int c = run.first + 2; c <= run.last; ++c) {
            const auto k = static_cast<std::size_t>(c - run.first);
            // A value starts at a '{' mark, on a character that follows a blank.
            if (at(marks, c) != '{' || run.text[k - 1] != ' ' || run.text[k] == ' ') continue;
            if (run.text.find("..", k) != std::string::npos) break;  // still the label
            // Only a label that ends in a one-dot leader: other labels run on
            // into their value as the report has them.
            std::string label = run.text.substr(0, k - 1);
            if (label.size() < 3 || label.back() != '.' || label[label.size() - 2] != ' ') continue;
            label += '.';  // the leader is carried up to the value
            // "Type . X" with the mark at column 7 gives "Type .." at 0 to 5 and "X" at 7. The
            // label text is now one character longer than its columns, so last cannot be derived
            // from its length.
            out.push_back({run.first, c - 2, std::move(label)});
            run = {c, run.last, run.text.substr(k)};
            // With the loop's own step this resumes at the third cell of the new run, so a line
            // with several values is split at each that qualifies.
            c = run.first + 1;
        }
        out.push_back(std::move(run));
    }
    return out;
}

// A field mark in the gap means that another field lies between the two runs, even if it printed
// blank. Runs with no cell between them give true.
bool leader_reaches(const TextRun& leader, const TextRun& next, std::string_view marks) {
    for (int c = leader.last + 1; c < next.first; ++c) {
        const unsigned char m = at(marks, c);
        if (m == '{' || m == '}' || m == '~') return false;
    }
    return true;
}

std::string print_not_applicable(std::string_view text, std::string_view marks) {
    std::string out(text);
    const int n = static_cast<int>(text.size());
    for (int a = 0; a < n; ++a) {
        // The dashes must follow a blank; at column 0 the cell before the line reads as one.
        if (at(text, a) != '-' || at(text, a - 1) != ' ') continue;
        int b = a;
        while (b + 1 < n && at(text, b + 1) == '-') ++b;
        // The run must sit where its field would put it: its start on '{', its end on '}', or a
        // '~' somewhere under it. Two or more dashes that pass are replaced, since is_box_cell
        // would otherwise take them for a rule and have them blanked.
        bool at_mark = at(marks, a) == '{' || at(marks, b) == '}';
        for (int c = a; c <= b; ++c) at_mark = at_mark || at(marks, c) == '~';
        if (b > a && at(text, b + 1) == ' ' && at_mark)
            std::fill(out.begin() + a, out.begin() + b + 1, kTextDash);
        // Continues after the whole run, so that its remaining dashes are not examined again.
        a = b;
    }
    return out;
}

std::string with_text_dashes(std::string text) {
    std::replace(text.begin(), text.end(), kTextDash, '-');
    return text;
}

PrintFont line_font(std::string_view marks, bool first_line) {
    // The last of the 80 mark columns describes the whole line. The marks 'u' and 'v' keep the
    // normal font here and make page_rules draw a line below the row.
    const unsigned char c = at(marks, 79);
    if (first_line && c != ' ') return PrintFont::Title;
    switch (c) {
        case ' ':
        case '-':
        case '/':
        case ':':
        case ';':
        case 'b':
        case 'u':
        case 'v':
            return PrintFont::Normal;
        default:
            return PrintFont::Bold;
    }
}

// The tests are in order of priority, and row must be a valid index into lines. A right mark under
// the last character wins, then an equals sign with another in the same column up to two rows
// away, so that such signs line up. A centre mark comes next, and the rest are placed by their
// left edge.
RunPlacement place_run(const TextRun& run, const std::vector<PrintLine>& lines, int row) {
    const PrintLine& line = lines[static_cast<std::size_t>(row)];
    if (at(line.marks, run.last) == '}') return {RunAnchor::Right, run.last};
    if (at(line.text, run.last) == '=') {
        const int n = static_cast<int>(lines.size());
        for (int r = std::max(0, row - 2); r <= std::min(n - 1, row + 2); ++r)
            if (r != row && at(lines[static_cast<std::size_t>(r)].text, run.last) == '=')
                return {RunAnchor::Right, run.last};
    }
    for (int c = run.first; c <= run.last; ++c)
        if (at(line.marks, c) == '~') return {RunAnchor::Centre, c};
    return {RunAnchor::Left, run.first};
}

std::vector<RuleSegment> page_rules(const std::vector<PrintLine>& lines, bool chinese) {
    std::vector<RuleSegment> horizontal, vertical;
    const int rows = std::min<int>(kPrintPageLines, static_cast<int>(lines.size()));
    for (int r = 0; r < rows; ++r) {
        const PrintLine& line = lines[static_cast<std::size_t>(r)];
        // Coordinates are half cells: cell c spans 2c to 2c + 2 with its middle at 2c + 1. At row
        // 0, 0xDA in column 0 gives 1 to 2 across, 0xC4 in column 1 gives 2 to 4, and
        // join_segments makes them one line from 1 to 4.
        const int my = 2 * r + 1;
        for (int c = 0; c < kPrintPageColumns; ++c) {
            const Arms a = rule_arms(line.text, c, chinese);
            const int mx = 2 * c + 1;
            if (a.left || a.right)
                horizontal.push_back({a.left ? mx - 1 : mx, my, a.right ? mx + 1 : mx, my});
            if (a.up || a.down)
                vertical.push_back({mx, a.up ? my - 1 : my, mx, a.down ? my + 1 : my});
        }
        if (line.rule_above) horizontal.push_back({0, 2 * r, 2 * 79, 2 * r});
        const unsigned char u = at(line.marks, 79);
        if (u == 'u' || u == 'v') {
            const int cells = u == 'u' ? 79 : 60;
            // The lower edge of row r is the upper edge of row r + 1, so this line and a
            // rule_above on the next row merge into one.
            horizontal.push_back({0, 2 * r + 2, 2 * cells, 2 * r + 2});
        }
    }
    std::vector<RuleSegment> out;
    join_segments(horizontal, true, out);
    join_segments(vertical, false, out);
    return out;
}

}  // namespace hx
