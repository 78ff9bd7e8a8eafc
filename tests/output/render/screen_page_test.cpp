// The screen page: attributes from the line controls and the input marks,
// the input fields (runs of '#' or '@'), the reply text and the value a
// merged page placed at a field mark.
#include "output/render/screen_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/form_page.h"

namespace hx::test {
namespace {

// A screen page of rows (index from 0): the text at column 1, the line
// control at column 80.
struct Row {
    int index;
    std::string text;
    char control;
};

ScreenText page_of(const std::vector<Row>& rows) {
    ScreenText t;
    t.fill(' ');
    for (const Row& r : rows) {
        const std::size_t at = static_cast<std::size_t>(r.index * kScreenColumns);
        r.text.copy(t.data() + at, std::min<std::size_t>(r.text.size(), 79));
        t[at + 79] = r.control;
    }
    return t;
}

unsigned char attr_of_row(const ScreenAttributes& a, int row, int col = 40) {
    return a[static_cast<std::size_t>(row * kScreenColumns + col)];
}

TEST(ScreenAttributes, LineControlTable) {
    struct Case {
        char control;
        unsigned char attribute;
    };
    // The classes of the line controls: ' G g -> 2; 0 1 7 W w x -> 1;
    // 9 Y y -> 4; 2 R r -> 3; X -> 3 (off rows 21-22); u, v -> the letter
    // (117, 118); anything else -> 0.
    const Case cases[] = {{'\'', 2}, {'G', 2}, {'g', 2}, {'0', 1}, {'1', 1},   {'7', 1},
                          {'W', 1},  {'w', 1}, {'x', 1}, {'9', 4}, {'Y', 4},   {'y', 4},
                          {'2', 3},  {'R', 3}, {'r', 3}, {'X', 3}, {'u', 117}, {'v', 118},
                          {' ', 0},  {'A', 0}, {'*', 0}, {'U', 0}, {'3', 0}};
    for (const Case& c : cases)
        EXPECT_EQ(line_control_attribute(c.control), c.attribute) << "control " << c.control;
}

TEST(ScreenAttributes, RowsTakeTheirControlAndInputMarksTakeFive) {
    // Row 1 'G' (2) with "###" at columns 11-13 and an '@' at column 20:
    // places 10-12 and 19 are 5, the rest of the row 2, column 80 too.
    // Row 5 'X' (3, not on rows 21-22): its '#' at column 11 keeps 3 and is
    // blanked. Row 7 '1' with a grave accent at column 3: place 482 is 5.
    ScreenText t =
        page_of({{0, "Pressure  ###      @", 'G'}, {4, "Notes     #", 'X'}, {6, "  `", '1'}});
    ScreenAttributes a;
    screen_attributes(t, a);
    EXPECT_EQ(a[9], 2);
    for (int p : {10, 11, 12, 19}) EXPECT_EQ(a[static_cast<std::size_t>(p)], kAttrInput) << p;
    EXPECT_EQ(a[13], 2);
    EXPECT_EQ(a[79], 2);
    EXPECT_EQ(a[4 * 80 + 10], 3);
    EXPECT_EQ(t[4 * 80 + 10], ' ');
    EXPECT_EQ(a[6 * 80 + 2], kAttrInput);
    EXPECT_EQ(a[6 * 80 + 3], 1);
    EXPECT_EQ(attr_of_row(a, 24), 0);  // row 25 is outside the page
}

TEST(ScreenAttributes, ClosingRowsBecomeHighlighted) {
    struct Case {
        const char* what;
        char c21, c22, c23;  // controls of rows 21, 22, 23 (from 1)
        unsigned char a21, a22, a23;
    };
    // 'X' on row 21: rows 21, 22, 23 -> 7. 'X' on row 22: rows 22, 23 -> 7,
    // row 21 keeps its class ('1' -> 1). 'R' on rows 22 and 23 -> both 7;
    // 'R' on row 22 alone stays 3. 'X' on row 23 is an ordinary 'X' -> 3.
    const Case cases[] = {{"X on 21", 'X', ' ', 'W', 7, 7, 7},
                          {"X on 22", '1', 'X', ' ', 1, 7, 7},
                          {"R on 22 and 23", 'G', 'R', 'R', 2, 7, 7},
                          {"R on 22 only", ' ', 'R', '9', 0, 3, 4},
                          {"X on 23", ' ', ' ', 'X', 0, 0, 3}};
    for (const Case& c : cases) {
        ScreenText t = page_of({{20, "a", c.c21}, {21, "b", c.c22}, {22, "c", c.c23}});
        ScreenAttributes a;
        screen_attributes(t, a);
        EXPECT_EQ(attr_of_row(a, 20), c.a21) << c.what;
        EXPECT_EQ(attr_of_row(a, 21), c.a22) << c.what;
        EXPECT_EQ(attr_of_row(a, 22), c.a23) << c.what;
    }
}

// Fields: row 1 "######" at columns 6-11 (places 5-10); row 3 "##@@" at
// columns 20-23: a '#' field at 179 (length 2) and an '@' field at 181
// (length 2); row 22 '#' at column 1 (place 1680) lies outside the field
// rows 1-21 and is no field.
ScreenText field_marks() {
    return page_of(
        {{0, "Name ######", ' '}, {2, std::string(19, ' ') + "##@@", ' '}, {21, "#", ' '}});
}

TEST(ScreenFields, RunsAreFoundInOrderAndGoRound) {
    const ScreenText m = field_marks();
    const auto f1 = mark_run_number(m, 1), f2 = mark_run_number(m, 2), f3 = mark_run_number(m, 3);
    ASSERT_TRUE(f1 && f2 && f3);
    EXPECT_EQ(f1->position, 5);
    EXPECT_EQ(f1->length, 6);
    EXPECT_EQ(f2->position, 179);
    EXPECT_EQ(f2->length, 2);
    EXPECT_EQ(f3->position, 181);
    EXPECT_EQ(f3->mark, '@');
    EXPECT_FALSE(mark_run_number(m, 4));
    EXPECT_FALSE(mark_run_number(m, 0));
    // After place 5 the next field begins at 179; after 181 it goes round to 5.
    EXPECT_EQ(next_mark_run(m, 5)->position, 179);
    EXPECT_EQ(next_mark_run(m, 181)->position, 5);
    // Before 179 the previous one begins at 5; before 5 it goes round to 181.
    EXPECT_EQ(previous_mark_run(m, 179)->position, 5);
    EXPECT_EQ(previous_mark_run(m, 5)->position, 181);
    EXPECT_EQ(mark_run_at(m, 8)->position, 5);
    EXPECT_FALSE(mark_run_at(m, 11));
    ScreenText none;
    none.fill(' ');
    EXPECT_FALSE(next_mark_run(none, 0));
}

TEST(ScreenFields, ReplyTextByMode) {
    const ScreenText m = field_marks();
    ScreenText t = m;
    // Typed values: field 1 " 12.5e" ... places 5-10 = " 12.5e", field 2
    // places 179-180 = "ab", field 3 left blank.
    fill_mark_runs(m, t,
                   std::string(" 12.5e\x03"
                               "ab\x03  \x03\x19",
                               13));
    EXPECT_EQ(std::string(t.data() + 5, 6), " 12.5e");
    struct Case {
        const char* mode;
        bool replied;
        std::string reply;
    };
    // Each field's value without its blanks, character 3 after each, 25 at
    // the end; third letter U or F upper-cases; second letter N or F: none.
    const Case cases[] = {
        {"DO ", true,
         std::string("12.5e\x03"
                     "ab\x03\x03\x19")},
        {"PPU", true,
         std::string("12.5E\x03"
                     "AB\x03\x03\x19")},
        {"PPF", true,
         std::string("12.5E\x03"
                     "AB\x03\x03\x19")},
        {"PN ", false, "unchanged"},
        {"PFU", false, "unchanged"},
    };
    for (const Case& c : cases) {
        std::string reply = "unchanged";
        EXPECT_EQ(collect_reply(c.mode, m, t, reply), c.replied) << c.mode;
        EXPECT_EQ(reply, c.reply) << c.mode;
    }
}

TEST(ScreenFields, FillCutsLongValuesAndStopsAtTheEndMark) {
    const ScreenText m = field_marks();
    ScreenText t = m;
    // "7" into field 1 (6 places: "7     "), "LONG" into field 2 (2 places:
    // "LO"); the end mark leaves field 3 as it was ("@@").
    fill_mark_runs(m, t, "7\x03LONG\x03\x19Z\x03");
    EXPECT_EQ(std::string(t.data() + 5, 6), "7     ");
    EXPECT_EQ(std::string(t.data() + 179, 2), "LO");
    EXPECT_EQ(std::string(t.data() + 181, 2), "@@");
}

TEST(ScreenFields, ValueThatTheMergedPageHasAtAMark) {
    // A '{' mark at place 10 and a '}' mark at place 50 of row 1; the field
    // buffer "A  B" 3 " 42" 3 25. The first value begins at buffer index 0,
    // the second at 5 (after "A  B" and its separator).
    FORM_PAGE_BUFFERS page;
    page.template_text.fill(' ');
    page.template_text[10] = '{';
    page.template_text[50] = '}';
    std::string buffer("A  B\x03 42\x03\x19");
    buffer.resize(2000, ' ');
    merge_form_fields(page, std::span<char>(buffer.data(), buffer.size()));
    // '{' cuts the value at its first double blank: "A". '}' keeps " 42".
    EXPECT_EQ(field_value_at(page, 10), "A");
    EXPECT_EQ(field_value_at(page, 50), " 42");
    // No value placed at 11: empty.
    EXPECT_EQ(field_value_at(page, 11), "");
    EXPECT_EQ(field_value_at(page, -1), "");
    // A value without a separator after it: one blank.
    page.field_text = "XY";
    page.field_origin[60] = 0;
    EXPECT_EQ(field_value_at(page, 60), " ");
    // An origin beyond the kept text: empty.
    page.field_origin[61] = 40;
    EXPECT_EQ(field_value_at(page, 61), "");
}

TEST(FormScreen, AMergedFormShowsItsInputFieldsAndValues) {
    // Template rows (from 0): row 0 "Diameter ####### in" ('#' at places
    // 9-15); row 1 "Pressure  `  psi" (grave accent at place 90); row 2
    // "Hidden @@" with control 'X' ('@' at places 167-168). Field buffer:
    // "150" for the grave accent. Merging: M blanks the '#', '@' and the
    // mark; the value of 3 characters is centred from 90 - 3/2 = 89
    // (places 89-91 "150"); P turns the grave accent into '#'.
    FORM_PAGE_BUFFERS page;
    page.template_text.fill(' ');
    auto put = [&](int at, std::string_view t) {
        std::copy(t.begin(), t.end(), page.template_text.begin() + at);
    };
    put(0, "Diameter ####### in");
    put(80, "Pressure  `  psi");
    put(160, "Hidden @@");
    page.template_text[160 + 79] = 'X';
    std::string buffer("150\x03\x19");
    buffer.resize(2000, ' ');
    merge_form_fields(page, std::span<char>(buffer.data(), buffer.size()));
    const FormScreen s = form_screen(page);
    // Row 0: the seven '#' places are input (5) and shown blank; the 'r'
    // before them keeps the row's 0.
    for (int p = 9; p <= 15; ++p) {
        EXPECT_EQ(s.attributes[static_cast<std::size_t>(p)], kAttrInput) << p;
        EXPECT_EQ(s.text[static_cast<std::size_t>(p)], ' ') << p;
        EXPECT_EQ(s.marks[static_cast<std::size_t>(p)], '#') << p;
    }
    EXPECT_EQ(s.attributes[8], kAttrPlain);
    EXPECT_EQ(s.text[0], 'D');
    // Row 1: the value in the text, the mark place an input place.
    EXPECT_EQ(std::string(s.text.data() + 89, 3), "150");
    EXPECT_EQ(s.marks[90], '#');
    EXPECT_EQ(s.attributes[90], kAttrInput);
    EXPECT_EQ(s.attributes[89], kAttrPlain);
    // Row 2, control 'X' (attribute 3 off rows 21-22): the '@' places keep
    // 3, are blank and are no field; column 80 carries the control.
    EXPECT_EQ(s.attributes[167], 3);
    EXPECT_EQ(s.text[167], ' ');
    EXPECT_EQ(s.marks[167], ' ');
    EXPECT_EQ(s.text[239], 'X');
    // Two fields: the seven places of row 0 and the one place of row 1.
    // Typing "24.5" into the first, the reply is "24.5" 3, "5" 3 (the middle
    // character of the centred value stands in the field), 25.
    ScreenText typed = s.text;
    const auto first = mark_run_number(s.marks, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->length, 7);
    put_field_value(typed, *first, "24.5");
    std::string reply;
    ASSERT_TRUE(collect_reply("DO ", s.marks, typed, reply));
    EXPECT_EQ(reply, std::string("24.5\x03"
                                 "5\x03\x19"));
    EXPECT_FALSE(mark_run_number(s.marks, 3).has_value());
}

TEST(ScreenFields, Trimming) {
    EXPECT_EQ(trim_blanks("  ab c  "), "ab c");
    EXPECT_EQ(trim_trailing_blanks("  ab "), "  ab");
    EXPECT_EQ(trim_blanks("   "), "");
}

}  // namespace
}  // namespace hx::test
