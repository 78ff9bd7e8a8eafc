// Clicks on the form screen: the eleven tests in their order, each case
// with the reason for its code.
#include "output/render/screen_click.h"

#include <gtest/gtest.h>

#include <string>

#include "output/render/screen_page.h"

namespace hx::test {
namespace {

// The page (rows and columns from 0):
//  row 0:  "Item pressure 150  ######"  words at 0-3, 5-12, 14-16; field 1
//          ('#') at places 19-24
//  row 1:  "Name [[ANOZZLE]] @@@@@@@@"  group at 85-95 (letter A, name
//          NOZZLE); field 2 ('@') at places 97-104
//  row 2:  "Total ........ 12.5"        leader dots at 166-173, a decimal
//          point at 177
//  row 22: "F1=Help  F10=Next page  F3=Quit"  labels at 1760 (reach
//          1760-1766), 1769 (reach 1769-1781), 1784 (reach 1784-1790)
class ScreenClick : public ::testing::Test {
  protected:
    void SetUp() override {
        text.fill(' ');
        put(0, "Item pressure 150  ######");
        put(1, "Name [[ANOZZLE]] @@@@@@@@");
        put(2, "Total ........ 12.5");
        put(22, "F1=Help  F10=Next page  F3=Quit");
        marks = text;
        screen_attributes(text, attributes);
    }
    void put(int row, const std::string& s) {
        s.copy(text.data() + row * kScreenColumns, s.size());
    }
    int32_t click(const char* mode, const char* flags, int32_t position) {
        return locate_click(mode, flags, marks, text, attributes, position, &written);
    }
    std::string field(int32_t at, std::size_t len) const {
        return std::string(text.data() + at, len);
    }

    ScreenText text{}, marks{};
    ScreenAttributes attributes{};
    int32_t written = 0;
};

constexpr const char* kAllOn = "             ";  // 13 blank flags
constexpr const char* kAllOff = "NNNNNNNNNNNNN";

TEST_F(ScreenClick, CodesInTheOrderOfTheTests) {
    struct Case {
        const char* why;
        const char* mode;
        const char* flags;
        int32_t position;
        int32_t code;
    };
    const Case cases[] = {
        // 1. Place 20 is in field 1: 0, before any key test.
        {"input place", "DOC", kAllOn, 20, 0},
        // 2. Place 1771 ('0' of "F10=") -> key 10; 1778 ("page") is within
        //    F10's reach (up to the double blank at 1782) -> 10; 1761 -> 1.
        {"on F10 label", "DO ", kAllOn, 1771, 10},
        {"on F10 caption", "DO ", kAllOn, 1778, 10},
        {"on F1 label", "DO ", kAllOn, 1761, 1},
        // F3 with flag 3 'N' is no key; flag 13 blank -> 13 (test 7).
        {"F3 switched off", "DO ", "  N          ", 1786, 13},
        // 3. A leader dot (168, dots either side) -> the first 'H' or 'F'
        //    flag: 'F' at 5 before 'H' at 9 -> 5; it comes before the 'C'
        //    mode of test 4.
        {"leader dot", "DOC", "    F   H    ", 168, 5},
        // The decimal point at 177 ('2' and '5' beside it) is no leader:
        // the 'C' mode gives 13 (test 4).
        {"decimal point", "DOC", "    F   H    ", 177, 13},
        // A leader dot without 'H' or 'F' flags: the tests go on; all flags
        // off, row 3 after the last field (ends at 105) -> 0.
        {"leader dot, no H or F", "DO ", kAllOff, 168, 0},
        // 4. Mode "DOC": a click on the label "150" gives 13 before test 6.
        {"C mode", "DOC", kAllOn, 15, 13},
        // 7. A blank place (row 5) with flag 13 on -> 13.
        {"Enter", "DO ", kAllOn, 400, 13},
        // 8. Flag 13 off: the first 'F' flag (4) on rows 1-23 -> 4; on
        //    row 24 (place 1900) the test does not apply, nor do 9 and 10
        //    (1900 is past row 23 and after the first field) -> 0.
        {"first F flag", "DO ", "   F        N", 400, 4},
        {"first F flag, row 24", "DO ", "   F  NN    N", 1900, 0},
        // 9. Flag 13 off, no 'F': place 4 (blank, before field 1 at 19) -> 7.
        {"before first field", "DO ", "            N", 4, 7},
        // 10. Flag 7 off too: place 400 after the last field (97-104) on
        //     rows 1-23 -> 8; place 4 (before the last field's end) -> 0;
        //     place 1900 on row 24 -> 0.
        {"after last field", "DO ", "      N     N", 400, 8},
        {"not after last field", "DO ", "      N     N", 4, 0},
        {"after last field, row 24", "DO ", "      N     N", 1900, 0},
        // 11. Every flag off: 0.
        {"nothing", "DO ", kAllOff, 400, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(click(c.mode, c.flags, c.position), c.code) << c.why;
        EXPECT_EQ(field(19, 6), "######") << c.why;  // no field written
    }
}

TEST_F(ScreenClick, ReferenceGroupWritesItsNameIntoItsField) {
    // Place 90 lies in "[[ANOZZLE]]" (85-95): letter 'A' (65) -> field
    // 65 - 64 = 1 gets "NOZZLE" at places 19-24; code -1.
    EXPECT_EQ(click("DO ", kAllOn, 90), -1);
    EXPECT_EQ(field(19, 6), "NOZZLE");
    EXPECT_EQ(written, 1);
    // On the closing bracket (95) too.
    SetUp();
    EXPECT_EQ(click("DO ", kAllOn, 95), -1);
    EXPECT_EQ(field(19, 6), "NOZZLE");
}

TEST_F(ScreenClick, LabelWordGoesIntoTheFieldToItsRight) {
    // "150" (14-16) left of field 1 ('#', numeric): "150   "; -1.
    EXPECT_EQ(click("DO ", kAllOn, 15), -1);
    EXPECT_EQ(field(19, 6), "150   ");
    EXPECT_EQ(written, 1);
    // "pressure" is no number: field 1 keeps its marks; still -1.
    SetUp();
    EXPECT_EQ(click("DO ", kAllOn, 6), -1);
    EXPECT_EQ(field(19, 6), "######");
    EXPECT_EQ(written, 0);
    // "Name" (80-83) left of field 2 ('@', any word): "Name    "; -1.
    SetUp();
    EXPECT_EQ(click("DO ", kAllOn, 81), -1);
    EXPECT_EQ(field(97, 8), "Name    ");
    EXPECT_EQ(written, 2);
    // Row 3 has no field: a click on "Total" goes on to test 7 -> 13.
    SetUp();
    EXPECT_EQ(click("DO ", kAllOn, 162), 13);
}

}  // namespace
}  // namespace hx::test
