/*
 * Tests the compiler that places quoted texts, each addressed by block and entry, into the flat
 * record list of a named vocabulary file. Blocks follow one another, so a record's index is the
 * sizes of the earlier blocks plus the entry less 1. Refused sources must give the exact message
 * and no records.
 */
#include "vocab_source.h"

#include <gtest/gtest.h>

#include <string>

namespace hx {
namespace {

// B_BVOD: blocks of 135, 520, 50 and 50 entries of 80, 40, 24 and 12
// characters, 755 records.
TEST(VocabSource, WritesEveryRecordOfTheFileWithBlanksElsewhere) {
    // The file name is accepted with trailing blanks. The last text shows that quotes inside the
    // outer pair are kept.
    const VocabFileResult r = compile_vocab_file(
        "# header\n"
        "\n"
        "1 1 \"First\"\n"
        "  3  27 \"Triangular\"   \r\n"
        "2 520 \"   leading blanks stay\"\n"
        "4 50 \"twelve chars\"\n"
        "1 2 \"say \"hi\" twice\"",
        "B.txt", "B_BVOD  ");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.records.size(), 755u);
    EXPECT_EQ(r.records[0], "First");
    EXPECT_EQ(r.records[1], "say \"hi\" twice");
    EXPECT_EQ(r.records[2], "");
    EXPECT_EQ(r.records[135 + 520 - 1], "   leading blanks stay");
    // Block 3 starts at index 135 + 520 = 655, so its entry 27 is at 655 + 26 = 681.
    EXPECT_EQ(r.records[135 + 520 + 26], "Triangular");
    EXPECT_EQ(r.records[754], "twelve chars");
}

struct BadSource {
    const char* text;
    const char* error;
};

TEST(VocabSource, RefusesBadSources) {
    // The limits are those of the B_BVOD blocks: entry 51 is one past block 3, and 13 characters
    // are one too many for block 4, where the 12 of the accepted source just fit.
    const BadSource cases[] = {
        {"1 1 \"a\"\n1 1 \"b\"\n", "S.txt:2: block 1 entry 1 is already given on line 1"},
        {"5 1 \"a\"\n", "S.txt:1: block 5 is not a block of B_BVOD"},
        {"0 1 \"a\"\n", "S.txt:1: block 0 is not a block of B_BVOD"},
        {"3 51 \"a\"\n", "S.txt:1: entry 51 is outside 1..50 of block 3"},
        {"3 0 \"a\"\n", "S.txt:1: entry 0 is outside 1..50 of block 3"},
        {"x 1 \"a\"\n", "S.txt:1: \"x\" is not a block number"},
        {"1 y \"a\"\n", "S.txt:1: \"y\" is not an entry number"},
        {"1 1 a\n", "S.txt:1: the text of block 1 entry 1 is not between double quotes"},
        {"1 1 \"a\n", "S.txt:1: the text of block 1 entry 1 is not between double quotes"},
        {"1 1 \"a\" b\n", "S.txt:1: text after the closing quote"},
        {"4 1 \"thirteen char\"\n",
         "S.txt:1: the text has 13 characters; entries of block 4 hold 12"},
        {"1 1 \"tab\there\"\n", "S.txt:1: a character outside printable ASCII in the text"},
    };
    for (const BadSource& c : cases) {
        const VocabFileResult r = compile_vocab_file(c.text, "S.txt", "B_BVOD");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.records.empty());
    }
}

// The name is refused even with an empty source, and the message gives no line number.
TEST(VocabSource, RefusesAFileNameThatIsNotInTheTable) {
    const VocabFileResult r = compile_vocab_file("", "S.txt", "B_BVOX");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "S.txt: \"B_BVOX\" is not a vocabulary file of the vocabulary table");
}

}  // namespace
}  // namespace hx
