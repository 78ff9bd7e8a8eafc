// Splitting a form text and merging values at its field marks, on pages
// built here.
#include "output/form_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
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

// The places of T that the merge resolves (a field mark, '#', '@' or a NUL),
// in page order, found place by place.
std::vector<uint16_t> resolved_places_one_by_one(const PageText& t) {
    constexpr std::string_view kResolvedChars("{}~`#@\0", 7);
    std::vector<uint16_t> places;
    for (std::size_t j = 0; j < t.size(); ++j)
        if (kResolvedChars.find(t[j]) != std::string_view::npos)
            places.push_back(static_cast<uint16_t>(j));
    return places;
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
    FORM_WRITER_STATE& w = engine().form_writer;
    const std::string kept_folder = engine().entry.program_folder;
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                 std::string(HX_PROGRAM_DIR) + "/");
    w.library_name.clear();
    std::size_t library_forms = 0;
    for (const auto& f :
         std::filesystem::directory_iterator(std::string(HX_PROGRAM_DIR) + "/DAT/LAN")) {
        const std::string name = f.path().filename().string();
        if (name.size() != 12 || name.substr(4) != "INDX.ENG") continue;
        const std::string library = name.substr(0, 4) + ".ENG";
        for (int n = 1; n <= kMaxFormIndexEntries; ++n) {
            FormText text;
            if (read_form(library, text, n) != kFormRead) continue;
            forms.emplace_back(library + " " + std::to_string(n), std::string(text.view()));
            ++library_forms;
        }
    }
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, kept_folder);
    w.library_name.clear();
    ASSERT_GT(library_forms, 300u);

    FORM_PAGE_BUFFERS other;
    std::string other_tags;
    read_form_header("DO ", forms.back().second, other, other_tags);
    // One layout read again and again, as a run's kept layouts are in the
    // next run: what it held before never shows.
    FormLayout layout;
    // One page that takes every form and field buffer in turn, as the
    // report's pages do: a merge leaves no origin of the page merged before.
    auto reused = std::make_unique<FORM_PAGE_BUFFERS>();
    std::string reused_tags;
    for (const auto& [what, text] : forms) {
        for (const std::string_view mode : {"DO ", "DF ", "DN ", "_PD", "PPU"}) {
            const std::string name = what + " in " + std::string(mode);
            FORM_PAGE_BUFFERS kept = other;
            std::string kept_tags = "<C 1 1 2 2>";
            std::string fresh_tags = kept_tags;
            read_form_layout(mode, text, kept, kept_tags, layout);
            // The places kept are those a look at each place of T finds.
            std::vector<uint16_t> kept_places;
            for (const FormLayout::Resolved& r : layout.resolved) kept_places.push_back(r.place);
            EXPECT_EQ(kept_places, resolved_places_one_by_one(kept.template_text)) << name;
            for (const auto& [count, step] :
                 {std::pair{90, 5}, std::pair{3, 11}, std::pair{40, 13}}) {
                FORM_PAGE_BUFFERS fresh;
                read_form_header(mode, text, fresh, fresh_tags);
                std::vector<char> fresh_buffer = varied_fields(count, step);
                std::vector<char> kept_buffer = fresh_buffer;
                std::vector<char> reused_buffer = fresh_buffer;
                const int32_t fresh_cut = merge_form_fields(fresh, fresh_buffer);
                const int32_t kept_cut = merge_form_fields(kept, layout, kept_buffer);
                read_form_header(mode, text, *reused, reused_tags);
                merge_form_fields(*reused, reused_buffer);
                EXPECT_EQ(reused->field_origin, fresh.field_origin) << name;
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
                apply_form_layout(layout, text, kept, kept_tags);
            }
        }
    }
}

}  // namespace
}  // namespace hx::test
