#include "util/vocabulary.h"

#include <string>
#include <vector>

#include "data/engine_state.h"
#include "run/run_env_fixture.h"
#include "util/file_calls.h"

namespace hx {
namespace {

using test::RunEnvFixture;

// Record i of a test vocabulary: "R" and its number in four digits, then a
// letter that tells where the record ends, so that every character that
// lands in the packed area says which record it came from.
std::string test_record(int i) {
    std::string r = "R" + std::to_string(10000 + i).substr(1);
    while (r.size() < 80) r += static_cast<char>('a' + r.size() % 26);
    return r;
}

std::string test_file(int records) {
    std::string text;
    for (int i = 1; i <= records; ++i) text += test_record(i) + "\n";
    return text;
}

class Vocabulary : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        engine().units.cell(51) = 51;
    }
    void write_vocab(const std::string& name, const std::string& text) {
        write_file(program + "DAT/LAN/" + name + ".ENG", text);
    }
    // Characters first..last (1-based) of an area.
    static std::string chars(std::string_view area, std::size_t first, std::size_t last) {
        return std::string(area.substr(first - 1, last - first + 1));
    }
};

// B_BVOC: 70 x 80, 30 x 40, 30 x 24, 30 x 12, 25 x 4, 210 x 24 characters.
TEST_F(Vocabulary, PacksRecordsBlockAfterBlockEachCutToItsEntryLength) {
    write_vocab("B_BVOC", test_file(395));
    FixedText<13020>& area = engine().vocab.bvoc;
    LOAD_VOCABULARY("B_BVOC  ", "LAN     ", area);
    const std::string_view v = area.view();
    EXPECT_EQ(chars(v, 1, 80), test_record(1));
    EXPECT_EQ(chars(v, 5521, 5600), test_record(70));                   // record 70
    EXPECT_EQ(chars(v, 5601, 5640), test_record(71).substr(0, 40));     // first of block 2
    EXPECT_EQ(chars(v, 6801, 6824), test_record(101).substr(0, 24));    // first of block 3
    EXPECT_EQ(chars(v, 7521, 7532), test_record(131).substr(0, 12));    // first of block 4
    EXPECT_EQ(chars(v, 7881, 7884), test_record(161).substr(0, 4));     // first of block 5
    EXPECT_EQ(chars(v, 7981, 8004), test_record(186).substr(0, 24));    // first of block 6
    EXPECT_EQ(chars(v, 12997, 13020), test_record(395).substr(0, 24));  // last record ends at 13020
    // The accessor finds the same places.
    EXPECT_EQ(BVOC_ENTRY(1, 70), test_record(70));
    EXPECT_EQ(BVOC_ENTRY(2, 1), test_record(71).substr(0, 40));
    EXPECT_EQ(BVOC_ENTRY(6, 210), test_record(395).substr(0, 24));
    EXPECT_TRUE(console.empty());
    EXPECT_EQ(unit_file(51), nullptr);  // closed again
}

TEST_F(Vocabulary, LongRecordsAreCutAndShortLinesPadded) {
    std::string text = test_file(395);
    // Record 1 of 90 characters, record 71 (40-character entries) of 3.
    const std::string long_record = std::string(80, 'L') + "0123456789";
    text.replace(0, 81, long_record + "\n");
    const std::size_t at71 = text.find(test_record(71));
    text.replace(at71, 80, "abc");
    write_vocab("B_BVOC", text);
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 1), std::string(80, 'L'));
    EXPECT_EQ(BVOC_ENTRY(2, 1), "abc" + std::string(37, ' '));
    EXPECT_EQ(BVOC_ENTRY(2, 2), test_record(72).substr(0, 40));  // the next record is unaffected
}

TEST_F(Vocabulary, LoadingTwiceGivesTheSameContents) {
    write_vocab("B_BVOS", test_file(635));
    engine().vocab.bvos = std::string(24360, '#');
    LOAD_VOCABULARY("B_BVOS", "LAN", engine().vocab.bvos);
    const std::string first(engine().vocab.bvos.view());
    EXPECT_EQ(first.find('#'), std::string::npos);  // every character is written
    LOAD_VOCABULARY("B_BVOS", "LAN", engine().vocab.bvos);
    EXPECT_EQ(std::string(engine().vocab.bvos.view()), first);
    // Each design run loads its vocabularies afresh.
    reset_run_state(engine());
    EXPECT_TRUE(engine().vocab.bvos.blank());
}

// A vocabulary loaded again in the same run is unpacked from the copy read
// the first time: one open for both loads, and the unit is left closed. The
// file is looked at twice: once to find it, once when the process's kept copy
// (the one the program folder's manifest check hashed) is compared with it.
TEST_F(Vocabulary, AFileIsReadOncePerRun) {
    write_vocab("B_BVOC", test_file(395));
    clear_file_call_counts();
    LOAD_VOCABULARY("B_BVOC  ", "LAN     ", engine().vocab.bvoc);
    engine().vocab.bvoc = std::string(13020, '#');
    LOAD_VOCABULARY("B_BVOC  ", "LAN     ", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 70), test_record(70));
    EXPECT_EQ(BVOC_ENTRY(6, 210), test_record(395).substr(0, 24));
    EXPECT_EQ(file_call_counts().opens, 1);
    EXPECT_EQ(file_call_counts().stats, 2);
    EXPECT_EQ(unit_file(51), nullptr);
    reset_run_state(engine());
    EXPECT_TRUE(engine().vocab.files.empty());  // the next run reads the file again
}

// The copy kept is that of the report language: a change of language in the
// run loads the other language's file.
TEST_F(Vocabulary, AChangeOfLanguageLoadsThatLanguagesFile) {
    write_vocab("B_BVOC", test_file(395));
    std::string german = test_file(395);
    german[0] = 'G';
    write_file(program + "DAT/LAN/B_BVOC.GER", german);
    engine().language_code = "GER";
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 1), "G" + test_record(1).substr(1));
    engine().language_code = "ENG";
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 1), test_record(1));
    engine().language_code = "GER";
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 1), "G" + test_record(1).substr(1));
    engine().language_code = "ENG";  // the language outlives the run: restored
}

// Lines ended by CR LF read as those ended by LF, and a last line without a
// line end is a record: 395 records, the last without "\n".
TEST_F(Vocabulary, CarriageReturnsAndAnUnendedLastLine) {
    std::string text;
    for (int i = 1; i <= 395; ++i) text += test_record(i).substr(0, 30) + (i < 395 ? "\r\n" : "");
    write_vocab("B_BVOC", text);
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    EXPECT_EQ(BVOC_ENTRY(1, 1), test_record(1).substr(0, 30) + std::string(50, ' '));
    EXPECT_EQ(BVOC_ENTRY(6, 210), test_record(395).substr(0, 24));
    EXPECT_TRUE(console.empty());  // no early end
}

// Records of every length and line end: each entry is its record's line
// with a CR before its line feed left out, cut to 80 characters (a CR that
// ends the cut line is left out too), padded with blanks to 80 and cut to
// the entry length of its block. Record i of the table is i % 97 characters
// long (0 to 96: empty lines, lines of 79, 80, 81 and 90); every third line
// ends in CR LF, some lines carry a CR at place 80 or 81, and the last has no
// line end. The area is checked against the rule worked here on each line.
TEST_F(Vocabulary, RecordsOfEveryLengthAndLineEndPackByTheirLines) {
    std::vector<std::string> lines;
    std::string text;
    for (int i = 1; i <= 395; ++i) {
        std::string line = test_record(i).substr(0, 5);
        while (line.size() < static_cast<std::size_t>(i % 97))
            line += static_cast<char>('A' + (i + line.size()) % 26);
        if (i % 97 == 0) line.clear();
        if (i % 11 == 0 && line.size() >= 81) line[79] = '\r';  // a CR the cut leaves last
        if (i % 13 == 0 && line.size() >= 82) line[80] = '\r';  // a CR the cut drops
        lines.push_back(line);
        text += line + (i == 395 ? "" : (i % 3 == 0 ? "\r\n" : "\n"));
    }
    write_vocab("B_BVOC", text);
    engine().vocab.bvoc = std::string(13020, '#');
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    const int block_records[] = {70, 30, 30, 30, 25, 210};
    const std::size_t entry_length[] = {80, 40, 24, 12, 4, 24};
    std::size_t record = 0;
    for (int block = 1; block <= 6; ++block) {
        for (int entry = 1; entry <= block_records[block - 1]; ++entry, ++record) {
            std::string expected = lines[record].substr(0, 80);
            if (!expected.empty() && expected.back() == '\r') expected.pop_back();
            expected.resize(80, ' ');
            expected.resize(entry_length[block - 1]);
            ASSERT_EQ(BVOC_ENTRY(block, entry), expected)
                << "block " << block << " entry " << entry;
        }
    }
    EXPECT_TRUE(console.empty());
}

// A file that ends early keeps what it gave and blanks the rest of the
// packed area, saying where the file ended.
TEST_F(Vocabulary, AShortFileBlanksTheRest) {
    write_vocab("B_BVOD", test_file(100));
    engine().vocab.bvod = std::string(33400, '#');
    LOAD_VOCABULARY("B_BVOD", "LAN", engine().vocab.bvod);
    EXPECT_EQ(BVOD_ENTRY(1, 100), test_record(100));
    EXPECT_EQ(BVOD_ENTRY(1, 101), std::string(80, ' '));
    EXPECT_EQ(engine().vocab.bvod.view().find('#'), std::string::npos);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], "ZELKA - Vocabulary B_BVOD ends after record 100 of 755");
}

TEST_F(Vocabulary, AnUnknownFileNameBlanksTheDestinationAndOpensNothing) {
    std::vector<char> area(50, '#');
    LOAD_VOCABULARY("B_BVOX", "LAN", std::span<char>(area));
    EXPECT_EQ(std::string(area.begin(), area.end()), std::string(50, ' '));
    EXPECT_TRUE(failed.empty());
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], "ZELKA - Vocabulary B_BVOX is not a vocabulary file: nothing loaded");
}

TEST_F(Vocabulary, AMissingFileIsReportedAndBlanked) {
    engine().vocab.bvoc = std::string(13020, '#');
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], program + "DAT/LAN/B_BVOC.ENG");
    EXPECT_TRUE(engine().vocab.bvoc.blank());
}

// A destination smaller than the packed vocabulary is filled up to its end
// and not one character beyond.
TEST_F(Vocabulary, NeverWritesPastASmallDestination) {
    write_vocab("B_BVOC", test_file(395));
    std::vector<char> area(5610 + 16, '#');
    LOAD_VOCABULARY("B_BVOC", "LAN", std::span<char>(area.data(), 5610));
    EXPECT_EQ(std::string(area.begin() + 5520, area.begin() + 5600), test_record(70));
    EXPECT_EQ(std::string(area.begin() + 5600, area.begin() + 5610), std::string(10, '#'))
        << "entry 71 would not fit whole and is not written";
    EXPECT_EQ(std::string(area.begin() + 5610, area.end()), std::string(16, '#'));
}

TEST_F(Vocabulary, EntriesOutsideTheirBlocksAreEmpty) {
    EXPECT_TRUE(BVOC_ENTRY(6, 211).empty());
    EXPECT_TRUE(BVOC_ENTRY(7, 1).empty());
    EXPECT_TRUE(BVOD_ENTRY(5, 1).empty());  // B_BVOD has four blocks
    EXPECT_TRUE(BVOS_ENTRY(1, 0).empty());
    EXPECT_EQ(BVOS_ENTRY(6, 210).size(), 24u);
    EXPECT_EQ(bvos_entry_chars(6, 1).size(), 24u);
    // Reading on from an entry: the rest of the area.
    EXPECT_EQ(BVOD_FROM(4, 50).size(), 12u);
    EXPECT_EQ(BVOS_FROM(2, 100).size(), 40u + 50 * 24 + 60 * 12 + 50 * 4 + 210 * 24);
}

// The English vocabularies of the program folder, read back through the
// loader: the texts that the writers test or print by position.
TEST_F(Vocabulary, TheEnglishVocabulariesOfTheProgramFolder) {
    engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
    LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
    LOAD_VOCABULARY("B_BVOS", "LAN", engine().vocab.bvos);
    LOAD_VOCABULARY("B_BVOD", "LAN", engine().vocab.bvod);
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(console.empty());
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return std::string(s);
    };
    EXPECT_EQ(trimmed(BVOS_ENTRY(6, 1)), "Shell");
    EXPECT_EQ(trimmed(BVOS_ENTRY(6, 11)), "Front Tubesheet");
    EXPECT_EQ(trimmed(BVOS_ENTRY(6, 117)), "Expansion Joint");
    EXPECT_EQ(trimmed(BVOC_ENTRY(6, 203)), "Front Body Flange");
    EXPECT_EQ(BVOS_ENTRY(6, 61).substr(0, 8), "Nozzle A");
    EXPECT_EQ(BVOS_ENTRY(1, 74).substr(0, 4), "****");  // the overstress mark
    EXPECT_NE(BVOS_ENTRY(3, 17).substr(0, 3), "   ");   // nozzle rows are listed
    EXPECT_EQ(BVOD_ENTRY(3, 27).substr(0, 4), "Tria");
    EXPECT_NE(BVOD_ENTRY(3, 28).substr(0, 4), "Tria");
    EXPECT_EQ(BVOS_ENTRY(4, 23).substr(0, 1), "S");
    EXPECT_EQ(BVOS_ENTRY(4, 24).substr(0, 1), "T");
    EXPECT_EQ(trimmed(BVOD_ENTRY(2, 195 + 44)), "Front Pass Partition Plate");
    // Every component name of the two copies agrees.
    for (int c = 1; c <= 210; ++c) EXPECT_EQ(BVOC_ENTRY(6, c), BVOS_ENTRY(6, c)) << c;
    // The nozzle parts' names end with the nozzle letter, at most at
    // position 22, where a nozzle identifier is written.
    for (int i = 1; i <= 10; ++i)
        for (int base : {60, 70, 80, 90, 130, 140, 150, 160, 170, 190}) {
            if (base + i == 200) continue;  // the high-pressure closure
            const std::string name = trimmed(BVOS_ENTRY(6, base + i));
            ASSERT_FALSE(name.empty()) << base + i;
            EXPECT_LE(name.size(), 22u) << name;
            EXPECT_EQ(name.back(), static_cast<char>('A' + i - 1)) << name;
        }
}

}  // namespace
}  // namespace hx
