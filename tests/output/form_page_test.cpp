// Splitting a form text and merging values at its field marks, on pages
// built here.
#include "output/form_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/report_output_fixture.h"
#include "util/fixed_text.h"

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

// Every part of a page that reading its form and merging its values set.
void expect_same_page(const FORM_PAGE_BUFFERS& kept, const FORM_PAGE_BUFFERS& fresh,
                      const std::string& what) {
    EXPECT_EQ(kept.template_text, fresh.template_text) << what;
    EXPECT_EQ(kept.page, fresh.page) << what;
    EXPECT_EQ(kept.merged, fresh.merged) << what;
    EXPECT_EQ(kept.field_origin, fresh.field_origin) << what;
    EXPECT_EQ(kept.field_text, fresh.field_text) << what;
    for (std::size_t h = 0; h < 2; ++h)
        EXPECT_EQ(kept.header[h].str(), fresh.header[h].str()) << what;
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_EQ(kept.names[k].str(), fresh.names[k].str()) << what;
    EXPECT_EQ(kept.flags.str(), fresh.flags.str()) << what;
    EXPECT_EQ(kept.cursor, fresh.cursor) << what;
}

// A field buffer of `count` values, value k of (k * step) % 19 characters
// (empty ones among them); every seventh value is a screen reference.
std::vector<char> varied_fields(int count, int step) {
    std::vector<std::string> values;
    for (int k = 0; k < count; ++k) {
        std::string v;
        for (int i = 0; i < (k * step) % 19; ++i) v += static_cast<char>('a' + (k + i) % 26);
        if (k % 7 == 3) v = "[[R" + std::to_string(k) + "]]";
        values.push_back(v);
    }
    std::vector<std::string_view> views(values.begin(), values.end());
    std::string s;
    for (std::string_view v : views) {
        s += v;
        s += kFieldSeparator;
    }
    s += kFieldEnd;
    std::vector<char> buffer(2000, ' ');
    std::copy(s.begin(), s.end(), buffer.begin());
    return buffer;
}

// Every form of the program's English libraries, named by library and
// number, with its text.
std::vector<std::pair<std::string, std::string>> program_library_forms() {
    std::vector<std::pair<std::string, std::string>> forms;
    FORM_WRITER_STATE& w = engine().form_writer;
    const std::string kept_folder = engine().entry.program_folder;
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                 std::string(HX_PROGRAM_DIR) + "/");
    w.library_name.clear();
    for (const auto& f :
         std::filesystem::directory_iterator(std::string(HX_PROGRAM_DIR) + "/DAT/LAN")) {
        const std::string name = f.path().filename().string();
        if (name.size() != 12 || name.substr(4) != "INDX.ENG") continue;
        const std::string library = name.substr(0, 4) + ".ENG";
        for (int n = 1; n <= kMaxFormIndexEntries; ++n) {
            FormText text;
            if (read_form(library, text, n) != kFormRead) continue;
            forms.emplace_back(library + " " + std::to_string(n), std::string(text.view()));
        }
    }
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, kept_folder);
    w.library_name.clear();
    return forms;
}

// A form sent again is set up from the layout its first send kept: on every
// form of the program's libraries and on forms written here (carriage
// returns inside lines, cursor marks, NULs, '#' and '@', marks at the first
// and last place of the page, picture tags, a form of more than 24 lines, a
// form that ends in its header), in the report modes and the screen modes
// (flags all "N", cursor kept), the page of the layout read and of the
// layout applied to a page that held another form, each merged with its
// own field buffer (many values, and fewer values than marks), equals the
// page of read_form_header and merge_form_fields, with the same picture
// tags, the same cleaned buffer, the same count of values cut and the same
// lines in the report file.
TEST(FormPageLayout, AKeptLayoutSetsUpThePageOfAFormReadAfresh) {
    std::vector<std::pair<std::string, std::string>> forms = {
        {"written 1", form_text("<PIC 3 5 40 12>     NAME0001", "YYNNYNNNNNNNN       SCR00001",
                                {"Left:{     Right:  }  c~  g`  ##@@ _F x _P", "a{b c}d [[S]] e",
                                 std::string("nul\0{", 5) + "  _Fy  __F", "{", "}"})},
        {"written 2", "h1\r\nh2\r\n x{ \r\n\r\ny}\r mid\r~\n" + std::string(79, ' ') + "{\n"},
        {"written 3", "only a header line"},
        {"written 4", "\n\n}" + std::string(78, '.') + "\n"},
    };
    std::string last_lines;
    for (int line = 0; line < 30; ++line) last_lines += std::string(79, ' ') + "~\n";
    forms.emplace_back("written 5", "\n\n" + last_lines + "{{{{");
    forms.emplace_back("written 6",
                       form_text("", "", {std::string(23, '\n') + std::string(79, ' ') + "{"}));

    // The program's form libraries.
    const std::vector<std::pair<std::string, std::string>> library = program_library_forms();
    ASSERT_GT(library.size(), 300u);
    forms.insert(forms.end(), library.begin(), library.end());

    FORM_PAGE_BUFFERS other;
    std::string other_tags;
    read_form_header("DO ", forms.back().second, other, other_tags);
    // One layout read again and again, as a run's kept layouts are in the
    // next run: what it held before never shows.
    FormLayout layout;
    for (const auto& [what, text] : forms) {
        for (const std::string_view mode : {"DO ", "DF ", "DN ", "_PD", "PPU"}) {
            const std::string name = what + " in " + std::string(mode);
            FORM_PAGE_BUFFERS kept = other;
            std::string kept_tags = "<C 1 1 2 2>";
            std::string fresh_tags = kept_tags;
            read_form_layout(mode, text, kept, kept_tags, layout);
            for (const auto& [count, step] :
                 {std::pair{90, 5}, std::pair{3, 11}, std::pair{40, 13}}) {
                FORM_PAGE_BUFFERS fresh;
                read_form_header(mode, text, fresh, fresh_tags);
                std::vector<char> fresh_buffer = varied_fields(count, step);
                std::vector<char> kept_buffer = fresh_buffer;
                const int32_t fresh_cut = merge_form_fields(fresh, fresh_buffer);
                const int32_t kept_cut = merge_form_fields(kept, layout, kept_buffer);
                expect_same_page(kept, fresh, name + " values " + std::to_string(count));
                EXPECT_EQ(kept_cut, fresh_cut) << name;
                EXPECT_EQ(kept_buffer, fresh_buffer) << name;
                EXPECT_EQ(kept_tags, fresh_tags) << name;
                // The report lines, L being T's first 23 lines.
                for (FORM_PAGE_BUFFERS* page : {&kept, &fresh}) {
                    page->marks.fill(' ');
                    std::copy_n(page->template_text.begin(), (kPageLines - 1) * kPageColumns,
                                page->marks.begin());
                }
                std::array<char, kPageReportRoom> kept_lines, fresh_lines;
                EXPECT_EQ(
                    std::string_view(kept_lines.data(),
                                     write_page_report_lines(kept, kept_lines, layout.mark_lines)),
                    std::string_view(fresh_lines.data(),
                                     write_page_report_lines(fresh, fresh_lines)))
                    << name;
                // The next send sets the page up from the layout kept.
                kept = other;
                apply_form_layout(layout, kept, kept_tags);
            }
        }
    }
}

// The merge of a page's values against the merge it replaced, kept below as
// it was as the reference: it looked for each value's end with a search of
// the rest of the field buffer and resolved T place by place. The values end
// anywhere within and across sixteen-place blocks, the buffer may hold NULs,
// lack its end mark or be shorter than a block: M, P, the field origins, the
// field text, the cleaned buffer and the count of values that did not fit
// are the same, on a form written here and on every form of the program's
// libraries, also through a layout kept for the form.
namespace reference {

void blank_screen_references(PageText& m) {
    for (int line = 0; line < kPageLines; ++line) {
        char* row = m.data() + line * kPageColumns;
        const std::string_view text(row, kPageColumns);
        std::size_t from = 0;
        while (from < text.size()) {
            const std::size_t open = text.find("[[", from);
            if (open == std::string_view::npos) break;
            const std::size_t close = text.find("]]", open + 2);
            if (close == std::string_view::npos) break;
            std::fill(row + open, row + close + 2, ' ');
            from = close + 2;
        }
    }
}

int32_t merge_form_fields(FORM_PAGE_BUFFERS& page, std::span<char> buffer) {
    page.field_origin.fill(-1);
    const std::size_t end = clean_field_buffer(buffer);
    page.field_text.assign(buffer.data(), end);
    const PageText& t = page.template_text;
    PageText& m = page.merged;
    PageText& p = page.page;
    m = t;
    p = t;
    constexpr std::size_t n = kPageSize;
    std::vector<std::size_t> marks;
    for (std::size_t j = 0; j < n; ++j) {
        switch (t[j]) {
            case '\0':
                m[j] = ' ';
                p[j] = ' ';
                break;
            case '#':
            case '@':
                m[j] = ' ';
                break;
            case '{':
                p[j] = j + 1 < n ? t[j + 1] : ' ';
                m[j] = ' ';
                marks.push_back(j);
                break;
            case '}':
                p[j] = j > 0 ? t[j - 1] : ' ';
                m[j] = ' ';
                marks.push_back(j);
                break;
            case '`':
                p[j] = '#';
                m[j] = ' ';
                marks.push_back(j);
                break;
            case '~':
                p[j] = ' ';
                m[j] = ' ';
                marks.push_back(j);
                break;
            default:
                break;
        }
    }
    std::size_t next = 0;
    int32_t cut = 0;
    for (const std::size_t j : marks) {
        const void* separator =
            next < end ? std::memchr(buffer.data() + next, kFieldSeparator, end - next) : nullptr;
        if (!separator) break;
        const auto k =
            static_cast<std::size_t>(static_cast<const char*>(separator) - buffer.data());
        const auto l = static_cast<std::ptrdiff_t>(k - next);
        const auto mark_at = static_cast<std::ptrdiff_t>(j);
        std::ptrdiff_t start = mark_at;
        if (t[j] == '}')
            start = mark_at - l + 1;
        else if (t[j] == '~' || t[j] == '`')
            start = mark_at - l / 2;
        const std::ptrdiff_t line_start = mark_at - mark_at % kPageColumns;
        bool fits = true;
        for (std::ptrdiff_t i = 0; i < l; ++i) {
            const std::ptrdiff_t place = start + i;
            const char c = buffer[next + static_cast<std::size_t>(i)];
            if (place >= 0 && place < static_cast<std::ptrdiff_t>(n))
                m[static_cast<std::size_t>(place)] = c;
            if (c != ' ' && (place < line_start || place >= line_start + kPageColumns - 1))
                fits = false;
        }
        if (!fits) ++cut;
        page.field_origin[j] = static_cast<int32_t>(next);
        next = k + 1;
    }
    blank_screen_references(m);
    for (int line = 0; line < kPageLines; ++line) {
        const auto c80 = static_cast<std::size_t>(line * kPageColumns + kPageColumns - 1);
        p[c80] = m[c80];
    }
    return cut;
}

}  // namespace reference

// Field buffers of values whose lengths run through 0 to 40 in several
// orders, some with blanks, NULs or screen references, ended by the end mark
// or not, in buffers of several sizes (one shorter than a block).
std::vector<std::vector<char>> buffers() {
    std::vector<std::vector<char>> all;
    for (const std::size_t size : {std::size_t{9}, std::size_t{100}, std::size_t{2000}})
        for (int step = 1; step <= 7; step += 2)
            for (const bool ended : {true, false}) {
                std::string s;
                for (int k = 0; s.size() < size + 20; ++k) {
                    const int length = (k * step + step / 2) % 41;
                    for (int i = 0; i < length; ++i)
                        s += (i + k) % 11 == 5 ? ' ' : static_cast<char>('A' + (k + i) % 26);
                    if (k % 9 == 4) s += '\0';
                    if (k % 13 == 6) s += "[[R]]";
                    s += kFieldSeparator;
                }
                std::vector<char> buffer(size, ' ');
                std::copy_n(s.begin(), size, buffer.begin());
                if (ended) buffer[std::min<std::size_t>(size - 1, size * 3 / 4)] = kFieldEnd;
                all.push_back(buffer);
            }
    return all;
}

// A form with marks, '#' and '@' spread over every line, some lines cut
// short of column 80.
std::string marks_everywhere() {
    std::string form = "h1\nh2\n";
    for (int line = 0; line < 24; ++line) {
        std::string text(80, ' ');
        for (int c = line % 5; c < 80; c += 7 + line % 4) text[c] = "{}~`#@"[(c + line) % 6];
        form += text.substr(0, 79 + line % 2) + "\n";
    }
    return form;
}

TEST(FormPageMergeReference, ValuesMergedAsTheSearchingMergeMergedThem) {
    const std::vector<std::vector<char>> values = buffers();
    std::vector<std::string> texts = {marks_everywhere()};
    for (const auto& [what, text] : program_library_forms()) texts.push_back(text);
    ASSERT_GT(texts.size(), 300u);
    FormLayout layout;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        FORM_PAGE_BUFFERS read;
        std::string tags;
        read_form_layout("DO ", texts[f], read, tags, layout);
        for (std::size_t b = 0; b < values.size(); ++b) {
            FORM_PAGE_BUFFERS expected = read, merged = read, kept = read;
            std::vector<char> expected_buffer = values[b];
            std::vector<char> merged_buffer = values[b], kept_buffer = values[b];
            const int32_t expected_cut = reference::merge_form_fields(expected, expected_buffer);
            const int32_t cut = merge_form_fields(merged, merged_buffer);
            const int32_t kept_cut = merge_form_fields(kept, layout, kept_buffer);
            for (const auto& [page, buffer, count] : {std::tuple{&merged, &merged_buffer, cut},
                                                      std::tuple{&kept, &kept_buffer, kept_cut}}) {
                ASSERT_EQ(page->merged, expected.merged) << "form " << f << " buffer " << b;
                ASSERT_EQ(page->page, expected.page) << "form " << f << " buffer " << b;
                ASSERT_EQ(page->field_origin, expected.field_origin) << "form " << f;
                ASSERT_EQ(page->field_text, expected.field_text) << "form " << f;
                ASSERT_EQ(*buffer, expected_buffer) << "form " << f << " buffer " << b;
                ASSERT_EQ(count, expected_cut) << "form " << f << " buffer " << b;
            }
        }
    }
}

// Hand-checked: "AB", "CDE" and "" at '{' in column 1, '}' in column 20 and
// '~' in column 40: "AB" fills columns 1-2, "CDE" 18-20, the empty value
// nothing; P keeps the neighbour of '{' and '}' and a blank for '~'.
TEST(FormPageMergeReference, AHandCheckedLine) {
    std::string line(80, ' ');
    line[0] = '{';
    line[1] = 'x';
    line[18] = 'y';
    line[19] = '}';
    line[39] = '~';
    FORM_PAGE_BUFFERS page;
    std::string tags;
    read_form_header("DO ", "\n\n" + line + "\n", page, tags);
    std::vector<char> buffer = {
        'A', 'B', kFieldSeparator, 'C', 'D', 'E', kFieldSeparator, kFieldSeparator, kFieldEnd};
    EXPECT_EQ(merge_form_fields(page, buffer), 0);
    std::string merged(80, ' ');
    merged.replace(0, 2, "AB");
    merged.replace(17, 3, "CDE");
    EXPECT_EQ(std::string(page.merged.data(), 80), merged);
    std::string printed = line;
    printed[0] = 'x';
    printed[19] = 'y';
    printed[39] = ' ';
    EXPECT_EQ(std::string(page.page.data(), 80), printed);
    EXPECT_EQ(page.field_origin[0], 0);
    EXPECT_EQ(page.field_origin[19], 3);
    EXPECT_EQ(page.field_origin[39], 7);
    EXPECT_EQ(page.field_origin[1], -1);
}

}  // namespace
}  // namespace hx::test
