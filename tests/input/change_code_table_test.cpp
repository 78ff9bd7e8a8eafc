// The change-code keyword table and its look-up: group ranges, withdrawn
// "XXXX" rows, the first match of a keyword that stands twice, case and
// length of the keyword, and rows of the table read back.
#include "input/change_code_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/change_code_lookup.h"

namespace hx {
namespace {

struct Found {
    int64_t item = 0;
    int64_t slot = 0;
    int64_t cell = -7;  // left as it was when nothing is found
};

Found find(int64_t group, std::string_view keyword) {
    Found f;
    B_FIND_CHANGE_CODE(group, keyword, static_cast<int64_t>(keyword.size()), f.item, f.slot,
                       f.cell);
    return f;
}

// Cell number of component k in column c, as the table writes its cells.
constexpr int64_t cell(int c, int k) {
    return 200 * (c - 1) + k;
}

// Rows of the keyword table (slot, keyword, input item, cell as column and
// component), read back by a search of the whole table.
TEST(ChangeCodeTable, RowsReadBackByKeyword) {
    struct Row {
        std::string_view keyword;
        int64_t slot, item, cell;
    };
    for (const Row& r : {
             Row{"BOLT", 1, 1768, cell(13, 101)},  // ZDIMH(101)
             Row{"MEAS", 4, 1, cell(4, 124)},      // ZTKS(124)
             Row{"FNFJ", 28, 2400, cell(5, 90)},   // end of the range FNFA..FNFJ
             Row{"WNFC", 31, 2678, cell(13, 83)},
             Row{"FILE", 94, 0, 0},
             Row{"LANG", 104, 24, cell(5, 129)},
             Row{"HEAT", 123, 79, 0},  // an input item only
             Row{"FFGA", 128, 961, 0},
             Row{"BRRE", 215, 211, cell(5, 25)},
             Row{"NNTD", 339, 0, cell(4, 74)},  // a cell only
             Row{"NCTJ", 380, 0, cell(4, 160)},
             Row{"ZRDJ", 335, 2070, cell(3, 100)},
             Row{"KEID", 422, 555, cell(10, 127)},
             Row{"GAWE", 572, 922, cell(6, 36)},
             Row{"FWLE", 579, 916, cell(10, 23)},
             Row{"XJDC", 623, 1382, cell(6, 117)},  // one item for the whole range
             Row{"CPDJ", 638, 1485, cell(6, 60)},
             Row{"SCLG", 650, 364, cell(5, 7)},
             Row{"ELN4", 704, 2204, cell(12, 4)},
             Row{"EL70", 715, 2270, cell(12, 70)},  // digits run in step: EL61..EL80
             Row{"EL80", 725, 2280, cell(12, 80)},
             Row{"E117", 728, 1717, cell(9, 117)},
             Row{"E160", 740, 2360, cell(12, 160)},
             Row{"XLEN", 741, 2184, cell(11, 184)},
         }) {
        const Found f = find(7, r.keyword);
        EXPECT_EQ(f.slot, r.slot) << r.keyword;
        EXPECT_EQ(f.item, r.item) << r.keyword;
        EXPECT_EQ(f.cell, r.cell) << r.keyword;
    }
}

// Each group searches its own slot range only.
TEST(ChangeCodeTable, GroupsSearchTheirOwnRange) {
    struct Case {
        int64_t group;
        std::string_view keyword;
        int64_t slot;
    };
    for (const Case& c : {
             Case{1, "SHGW", 79},
             Case{2, "SHGW", 0},
             Case{7, "SHGW", 79},
             Case{2, "FHID", 202},
             Case{1, "FHID", 0},
             Case{3, "FHID", 0},
             Case{3, "SHTH", 301},
             Case{4, "SHTH", 0},
             Case{4, "FTST", 501},
             Case{3, "FTST", 0},
             Case{5, "STDA", 624},
             Case{6, "STDA", 0},
             Case{6, "XLEN", 741},
             Case{5, "XLEN", 0},
             Case{0, "SHTH", 0},
             Case{8, "SHTH", 0},
         }) {
        EXPECT_EQ(find(c.group, c.keyword).slot, c.slot) << c.group << " " << c.keyword;
    }
}

// A keyword that stands in two slots of a range takes the first; both rows
// carry the same item and cell.
TEST(ChangeCodeTable, TheFirstOfTwoEqualKeywordsIsTaken) {
    EXPECT_EQ(find(7, "FBFA").slot, 5);
    EXPECT_EQ(find(4, "FBFA").slot, 540);
    EXPECT_EQ(find(7, "NZLA").slot, 388);
    EXPECT_EQ(find(5, "NZLA").slot, 611);
    for (auto [a, b] : {std::pair{5, 540}, std::pair{388, 611}, std::pair{12, 547}}) {
        EXPECT_EQ(change_code_slot(a).word(), change_code_slot(b).word());
        EXPECT_EQ(change_code_slot(a).item, change_code_slot(b).item);
        EXPECT_EQ(change_code_slot(a).cell, change_code_slot(b).cell);
    }
}

// "XXXX" finds the first withdrawn row of each group, with its cell; group 6
// has none; the whole table finds slot 3 (the debug keyword).
TEST(ChangeCodeTable, WithdrawnRowsAreFoundFirstInTheirGroup) {
    struct Case {
        int64_t group, slot, cell;
    };
    for (const Case& c : {
             Case{1, 3, cell(1, 123)},
             Case{2, 201, cell(1, 18)},
             Case{3, 408, cell(5, 128)},
             Case{4, 503, cell(1, 17)},
             Case{5, 626, cell(6, 49)},
             Case{7, 3, cell(1, 123)},
         }) {
        const Found f = find(c.group, "XXXX");
        EXPECT_EQ(f.slot, c.slot) << c.group;
        EXPECT_EQ(f.item, 0) << c.group;
        EXPECT_EQ(f.cell, c.cell) << c.group;
    }
    EXPECT_EQ(find(6, "XXXX").slot, 0);
    // The withdrawn slots of the table: 39 of them, all with input item 0.
    int withdrawn = 0;
    for (int s = 1; s <= kChangeCodeSlots; ++s) {
        if (change_code_slot(s).word() != "XXXX") continue;
        ++withdrawn;
        EXPECT_EQ(change_code_slot(s).item, 0) << s;
    }
    EXPECT_EQ(withdrawn, 39);
    for (int s : {53, 54, 61, 62, 63, 77, 78, 100, 101, 210, 516, 526, 580, 585, 627, 641, 643})
        EXPECT_EQ(change_code_slot(s).word(), "XXXX") << s;
}

// Case does not matter and only the first four characters count; fewer than
// four characters of a keyword are blank-padded and so find nothing here.
TEST(ChangeCodeTable, CaseAndLengthOfTheKeyword) {
    EXPECT_EQ(find(7, "meas").slot, 4);
    EXPECT_EQ(find(7, "Measure").slot, 4);
    EXPECT_EQ(find(7, "SHTHICKNESS").slot, 301);
    EXPECT_EQ(find(7, "ME").slot, 0);
    Found f;
    B_FIND_CHANGE_CODE(7, "MEASURE", 2, f.item, f.slot, f.cell);  // "ME" only
    EXPECT_EQ(f.slot, 0);
    EXPECT_EQ(f.item, 0);
    EXPECT_EQ(f.cell, -7);
}

// Empty slots hold four blanks and match nothing, not even a blank keyword.
TEST(ChangeCodeTable, EmptySlotsMatchNothing) {
    EXPECT_EQ(change_code_slot(124).word(), "    ");
    EXPECT_EQ(change_code_slot(800).word(), "    ");
    EXPECT_EQ(find(7, "    ").slot, 0);
    EXPECT_EQ(find(7, "").slot, 0);
    int64_t c = 5;
    B_CHANGE_CODE_CELL(124, c);
    EXPECT_EQ(c, 0);
    B_CHANGE_CODE_CELL(801, c);
    EXPECT_EQ(c, 0);
    B_CHANGE_CODE_CELL(0, c);
    EXPECT_EQ(c, 0);
    B_CHANGE_CODE_CELL(741, c);
    EXPECT_EQ(c, cell(11, 184));
}

// The rows as authored: slots rising within 1..800, keywords of four capital
// letters or digits, cells within the Master Array proper (1..3000).
TEST(ChangeCodeTable, RowsAreWellFormed) {
    int previous = 0;
    for (const ChangeCodeRow& r : change_code_rows()) {
        EXPECT_GT(r.slot, previous);
        EXPECT_LE(r.slot, kChangeCodeSlots);
        previous = r.slot;
        ASSERT_EQ(r.word().size(), 4u) << r.slot;
        for (char ch : r.word())
            EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << r.slot;
        EXPECT_GE(r.cell, 0);
        EXPECT_LE(r.cell, kMasterArrayCells);
        EXPECT_GE(r.item, 0);
    }
}

// The cells that act instead of storing in group 7 belong to their keywords
// alone, so no other keyword can reach those actions.
TEST(ChangeCodeTable, ActingCellsBelongToTheirKeywordsAlone) {
    std::set<std::string> with[3];
    const int32_t acting[3] = {kUnitSystemCell, kDebugCell, kLanguageCell};
    for (int s = 1; s <= kChangeCodeSlots; ++s)
        for (int i = 0; i < 3; ++i)
            if (change_code_slot(s).cell == acting[i])
                with[i].insert(std::string(change_code_slot(s).word()));
    EXPECT_EQ(with[0], std::set<std::string>{"MEAS"});
    EXPECT_EQ(with[1], std::set<std::string>{"XXXX"});
    EXPECT_EQ(with[2], std::set<std::string>{"LANG"});
}

TEST(ChangeCodeTable, LanguageFilesByCode) {
    EXPECT_EQ(language_file_of_code(1), "G_ENGLIS");
    EXPECT_EQ(language_file_of_code(3), "G_SPANIS");
    EXPECT_EQ(language_file_of_code(6), "G_CHINES");
    EXPECT_TRUE(language_file_of_code(0).empty());
    EXPECT_TRUE(language_file_of_code(7).empty());
}

}  // namespace
}  // namespace hx
