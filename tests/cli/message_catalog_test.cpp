// The message catalogue of the command line: its reader, the values filled
// into a text, and the catalogue held against the numbers the engine's code
// emits.
#include "message_catalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/message_scan.h"
#include "test_files.h"

namespace hxcli {
namespace {

// The path hangs on HX_SOURCE_DIR, the root the scan below also starts from, so the texts and the
// code compared come from one source tree.
const std::string kCatalogPath = std::string(HX_SOURCE_DIR) + "/data/messages/messages.txt";

TEST(MessageCatalog, ReadsNumbersAndTextsAndRefusesWhatIsMalformed) {
    std::vector<MessageText> c;
    std::string why;
    // The accepted source mixes a comment line, an empty line, two blanks and a tab as separators,
    // and a CRLF line end. The checks below hold that none of these leaks into a number or a text.
    ASSERT_TRUE(
        parse_message_catalog("# comment\n\n12  A text {1:len}.\r\n873\tB {2:temp}\n", c, why))
        << why;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].number, 12);
    EXPECT_EQ(c[0].text, "A text {1:len}.");
    EXPECT_EQ(c[1].number, 873);

    struct Bad {
        const char* source;
        const char* reason;
    };
    // Each source breaks one rule of the format: numbers rise strictly, so a repeated 12 fails
    // like a 12 after 20, a line needs a number and a text, and a brace must open a known
    // placeholder.
    const Bad bad[] = {
        {"12 a\n12 b\n", "line 2: message 12 is not above"},
        {"20 a\n12 b\n", "line 2: message 12 is not above"},
        {"x text\n", "line 1: no message number"},
        {"12\n", "line 1: a blank and a text"},
        {"12 value {3}\n", "line 1: a placeholder"},
        {"12 value {1:furlong}\n", "line 1: a placeholder"},
        {"12 brace {\n", "line 1: a placeholder"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(parse_message_catalog(b.source, c, why)) << b.source;
        // rfind with position 0 matches only at the start, so the reason is checked as a prefix
        // and the parser may add detail after it.
        EXPECT_EQ(why.rfind(b.reason, 0), 0u) << b.source << " -> " << why;
    }
}

TEST(MessageCatalog, FillsTheValuesWithTheirUnitsOfTheUnitSet) {
    // The last argument picks the unit set: the same {1:len} ends in "in" under set 1 and in "mm"
    // under set 2. A bare {1} takes the value with no unit.
    const std::string text = "The pad {1:len} is below {2:len}; ratio {1}, {2:temp}.";
    EXPECT_EQ(fill_message_text(text, 0.1875f, 0.25f, 1),
              "The pad 0.1875 in is below 0.25 in; ratio 0.1875, 0.25 F.");
    EXPECT_EQ(fill_message_text(text, 4.7625f, 6.35f, 2),
              "The pad 4.7625 mm is below 6.35 mm; ratio 4.7625, 6.35 C.");
    EXPECT_EQ(fill_message_text("{1:press} {2:stress}", 10.2f, 5000.0f, 3),
              "10.2 kg/cm2 5000 kg/mm2");
    EXPECT_EQ(message_value(-20.0f), "-20");
    EXPECT_EQ(message_value(518.0f), "518");
    // A float just below a whole number must print as that number, not as a tail of nines.
    EXPECT_EQ(message_value(23.999998f), "24");
    // The description has no values and no unit set, so each placeholder with a unit names both
    // choices.
    EXPECT_EQ(describe_message_text("given {1:len}, needed {2:stress}, ratio {1}"),
              "given *v1* (in or mm), needed *v2* (psi or N/mm2), ratio *v1*");
}

TEST(MessageCatalog, TheBuiltInCatalogueIsTheDataFile) {
    std::vector<MessageText> file;
    std::string why;
    ASSERT_TRUE(parse_message_catalog(hx::test::read_text_file(kCatalogPath), file, why)) << why;
    const std::vector<MessageText>& built_in = message_catalog();
    // An assertion, not an expectation, because the loop below indexes both lists by the file's
    // size.
    ASSERT_EQ(built_in.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(built_in[i].number, file[i].number);
        EXPECT_EQ(built_in[i].text, file[i].text);
    }
    ASSERT_NE(find_message_text(873), nullptr);
    EXPECT_EQ(find_message_text(2), nullptr);
}

// Emitters whose number the source reader cannot follow, each named by its
// file and its number argument, with the numbers it emits; each of these
// numbers must appear in that file.
struct TableSite {
    const char* file;
    const char* expression;
    std::vector<int> numbers;
};
const TableSite kTableSites[] = {
    // The slots of the end-of-run stress and joint scans.
    {"src/run/end_of_run_checks.cpp",
     "s.message",
     {776, 777, 780, 781, 782, 783, 784, 787, 788, 793, 876}},
};

// Compares two sets in both directions. The emitted numbers come from the scan plus kTableSites,
// the texts from the data file, and a number found on one side only is a failure.
TEST(MessageCatalog, HoldsEveryNumberTheEngineEmitsAndNoOther) {
    const hxtest::MessageScan scan =
        hxtest::scan_message_numbers(HX_SOURCE_DIR, {"src", "platform"});
    std::set<int> emitted;
    for (const auto& entry : scan.numbers) emitted.insert(entry.first);

    // Every site the reader cannot follow is one of the table sites, and the
    // table's numbers stand in its file.
    for (const hxtest::EmitSite& site : scan.unresolved) {
        // A site is matched by file and expression, not by line, so edits that move the call leave
        // the table valid, and one row covers every call in that file with the same expression.
        bool known = false;
        for (const TableSite& t : kTableSites)
            known = known || (site.file == t.file && site.expression == t.expression);
        if (known) continue;
        ADD_FAILURE_AT(site.file.c_str(), site.line)
            << "message number '" << site.expression
            << "' cannot be read from the source; add the site and its numbers to kTableSites";
    }
    for (const TableSite& t : kTableSites) {
        const std::string source =
            hx::test::read_text_file(std::string(HX_SOURCE_DIR) + "/" + t.file);
        for (const int n : t.numbers) {
            EXPECT_NE(source.find(std::to_string(n)), std::string::npos) << t.file << ": " << n;
            emitted.insert(n);
        }
    }

    std::vector<MessageText> catalog;
    std::string why;
    ASSERT_TRUE(parse_message_catalog(hx::test::read_text_file(kCatalogPath), catalog, why)) << why;
    std::set<int> texts;
    for (const MessageText& m : catalog) texts.insert(m.number);

    for (const int n : emitted) {
        if (texts.count(n)) continue;
        // A number absent from the scan came in through kTableSites and has no line to report. One
        // that is present has at least one site, as the scan adds a number only together with its
        // site.
        const auto it = scan.numbers.find(n);
        const std::string where =
            it == scan.numbers.end()
                ? "a table site"
                : it->second.front().file + ":" + std::to_string(it->second.front().line);
        ADD_FAILURE() << "message " << n << " (" << where
                      << ") has no text in data/messages/messages.txt";
    }
    for (const int n : texts)
        if (!emitted.count(n))
            ADD_FAILURE() << "message " << n << " has a text but no code emits it";
    // The catalogue covers the engine: some five hundred numbers.
    EXPECT_GT(emitted.size(), 500u);
}

}  // namespace
}  // namespace hxcli
