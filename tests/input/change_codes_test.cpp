// B_CHANGE on stored change-code lines: keywords stored into input items and
// Master Array cells, the acting keywords of group 7, include files with
// their data blocks, and bad lines reported and skipped in a run without a
// person at the screen.
#include "input/change_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "data/access.h"
#include "input/change_code_pages.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class ChangeCodes : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        for (int n = 51; n <= 100; ++n) engine().units.cell(n) = n;
        ZTKS(124) = 1;  // the calculation section sets the unit system first
    }
    void lines(std::initializer_list<std::string_view> texts) {
        int n = 0;
        for (std::string_view t : texts) engine().job.change_code_lines[n++] = t;
    }
    void include(const std::string& name, const std::string& text) { write_file(job + name, text); }
    void run(int64_t group = 7, int64_t mode = 1) { B_CHANGE(mode, new_units, group, unit_value); }
    // The console lines that report skipped lines.
    std::vector<std::string> skipped() const {
        std::vector<std::string> out;
        for (const std::string& c : console)
            if (c.starts_with("ZELKA - Change code line")) out.push_back(c);
        return out;
    }
    bool console_has(std::string_view text) const {
        return std::find(console.begin(), console.end(), text) != console.end();
    }

    int64_t new_units = -1;
    int64_t unit_value = 0;
};

TEST_F(ChangeCodes, KeywordsStoreIntoTheirItemAndCell) {
    lines({"SHTH=0.5, TSTP=225", "", "nzla = 3.25"});
    run();
    EXPECT_EQ(X(456), 0.5f);
    EXPECT_EQ(ZTKS(1), 0.5f);
    EXPECT_EQ(X(12), 225.0f);
    EXPECT_EQ(ZMAT(125), 225.0f);
    EXPECT_EQ(X(1916), 3.25f);
    EXPECT_EQ(ZDIMH(61), 3.25f);
    EXPECT_EQ(new_units, 0);
    EXPECT_EQ(RC(rc::ICOMP), 0.0f);
    EXPECT_TRUE(skipped().empty());
}

// "HEAT" has an input item only, "NNTD" a cell only.
TEST_F(ChangeCodes, RowsWithAnItemOrACellOnly) {
    lines({"HEAT=3, NNTD=0.25"});
    run();
    EXPECT_EQ(X(79), 3.0f);
    EXPECT_EQ(ZTKS(74), 0.25f);
}

// "MEAS": the unit value takes every value, the new unit system only a value
// that differs from ZTKS(124); nothing is stored in group 7.
TEST_F(ChangeCodes, UnitSystemKeyword) {
    X(1) = 1;
    lines({"MEASURE=2"});
    run();
    EXPECT_EQ(new_units, 2);
    EXPECT_EQ(unit_value, 2);
    EXPECT_EQ(X(1), 1.0f);
    EXPECT_EQ(ZTKS(124), 1.0f);

    lines({"MEAS=1"});
    run();
    EXPECT_EQ(new_units, 0);
    EXPECT_EQ(unit_value, 1);

    // The unit value is not cleared at entry.
    unit_value = 5;
    lines({"SHTH=1"});
    run();
    EXPECT_EQ(unit_value, 5);
    EXPECT_EQ(new_units, 0);
}

// Only the unit systems 1, 2 and 3 can be asked for; another value is a bad
// line.
TEST_F(ChangeCodes, UnitSystemOutsideOneToThreeIsABadLine) {
    lines({"MEAS=7", "SHTH=0.5"});
    run();
    EXPECT_EQ(new_units, 0);
    EXPECT_EQ(unit_value, 0);
    EXPECT_EQ(X(456), 0.5f);
    ASSERT_EQ(skipped().size(), 1u);
    EXPECT_EQ(skipped()[0], "ZELKA - Change code line 1 skipped at \"MEAS\"");
}

// Outside group 7, "MEAS" stores like any keyword.
TEST_F(ChangeCodes, GroupOneStoresTheUnitSystem) {
    lines({"MEAS=2"});
    run(1);
    EXPECT_EQ(X(1), 2.0f);
    EXPECT_EQ(ZTKS(124), 2.0f);
    EXPECT_EQ(new_units, 0);
}

// The debug keyword: words 1 and 21 "TRAC", word 2 the routine tag of the
// value, word 22 a copy of word 2; 8 and 9 keep the previous tag.
TEST_F(ChangeCodes, DebugKeywordSetsTraceWords) {
    RUN_OPTION_WORDS& w = engine().option_words;
    lines({"XXXX=4"});
    run();
    EXPECT_EQ(w.word(1).view(), "TRAC");
    EXPECT_EQ(w.word(21).view(), "TRAC");
    EXPECT_EQ(w.word(2).view(), "TSFI");
    EXPECT_EQ(w.word(22).view(), "TSFI");
    EXPECT_EQ(ZTYP(123), 0.0f);

    lines({"XXXX=8"});
    run();
    EXPECT_EQ(w.word(2).view(), "TSFI");
    EXPECT_EQ(w.word(22).view(), "TSFI");

    lines({"XXXX=10"});
    run();
    EXPECT_EQ(w.word(22).view(), "DBUG");
    EXPECT_EQ(debug_routine_tag(1), "BCYL");
    EXPECT_EQ(debug_routine_tag(7), "DSKI");
    EXPECT_TRUE(debug_routine_tag(9).empty());
}

// In groups 1 to 5 the withdrawn row stores into its cell like any other.
TEST_F(ChangeCodes, WithdrawnRowOfGroupOneStoresIntoItsCell) {
    lines({"XXXX=5"});
    run(1);
    EXPECT_EQ(ZTYP(123), 5.0f);
    EXPECT_TRUE(engine().option_words.word(1).blank());
}

// "LANG": stored when the language file exists, a bad line otherwise.
TEST_F(ChangeCodes, LanguageKeywordChecksTheLanguageFile) {
    write_file(program + "DAT/PDA/G_ENGLIS.PDA");
    lines({"LANG=1"});
    run();
    EXPECT_EQ(X(24), 1.0f);
    EXPECT_EQ(ZNO(129), 1.0f);

    lines({"LANG=2", "LANG=9"});
    run();
    EXPECT_EQ(X(24), 1.0f);
    EXPECT_EQ(ZNO(129), 1.0f);
    EXPECT_EQ(skipped().size(), 2u);
}

// A keyword A, then FILE, then a keyword B: A is applied, the include file
// runs, then the line is read again from its start and only B is applied, so
// a value the include file gives for A stands.
TEST_F(ChangeCodes, IncludeFileRunsInPlaceOfItsKeyword) {
    include("INC1.KMI", "shth=0.75, bftk=0.375\n\nTUPR=5\n");
    lines({"SHTH=0.5, FILE=INC1, TSTP=225"});
    run();
    EXPECT_EQ(X(456), 0.75f);
    EXPECT_EQ(ZTKS(1), 0.75f);
    EXPECT_EQ(X(1249), 0.375f);
    EXPECT_EQ(X(1136), 5.0f);  // after an empty line of the file
    EXPECT_EQ(X(12), 225.0f);
    EXPECT_TRUE(skipped().empty());
    EXPECT_EQ(unit_file(60), nullptr);  // the include file is closed
}

// A name written in small letters finds the file of the same name in
// capitals.
TEST_F(ChangeCodes, IncludeNameInSmallLettersFindsTheFileInCapitals) {
    include("INC2.KMI", "SSTP=300\n");
    lines({"file=inc2"});
    run();
    EXPECT_EQ(X(11), 300.0f);
}

// Include-file names are plain names of at most 8 letters, digits or '_'
// found in the job folder; anything else is a bad line that is skipped, and
// the lines after it are still used.
TEST_F(ChangeCodes, IncludeNamesThatAreNotPlainNamesAreBadLines) {
    write_file(root + "OUT.KMI", "SSTP=999\n");
    include("NINECHARS.KMI", "SSTP=999\n");
    lines({"FILE=../OUT", "FILE=NINECHARS", "FILE=A.B", "FILE=MISSING", "FILE=12", "SSTP=300"});
    run();
    EXPECT_EQ(X(11), 300.0f);
    const std::vector<std::string> s = skipped();
    ASSERT_EQ(s.size(), 5u);
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(s[static_cast<std::size_t>(d - 1)],
                  "ZELKA - Change code line " + std::to_string(d) + " skipped at \"FILE\"");
    EXPECT_TRUE(is_plain_include_name("AB_12xy"));
    EXPECT_FALSE(is_plain_include_name("ABCDEFGHI"));
    EXPECT_FALSE(is_plain_include_name(""));
    EXPECT_FALSE(is_plain_include_name("A B"));
}

// "XY" and "DA": value j to cell j + 1 of its record, never past the record;
// further values are dropped and said so. The block word stands alone or is
// followed by a separator (blanks belong to a word).
TEST_F(ChangeCodes, DataBlocksStayInsideTheirRecords) {
    std::string values;
    for (int v = 1; v <= 45; ++v) values += std::to_string(v) + (v % 10 == 0 ? "\n" : ", ");
    include("BLKXY.KMI", "XY\n" + values + "\n");
    include("BLKDA.KMI", "DA=3*1.5, 2.5\n");
    AUX_RUN_RECORDS& aux = engine().aux;
    aux.block1(1) = 99.0f;
    lines({"FILE=BLKXY", "FILE=BLKDA"});
    run();
    EXPECT_EQ(aux.block1(1), 99.0f);
    for (int j = 1; j <= 39; ++j) EXPECT_EQ(aux.block1(j + 1), static_cast<float>(j)) << j;
    EXPECT_EQ(aux.block2(1), 0.0f);
    EXPECT_EQ(aux.block2(2), 1.5f);
    EXPECT_EQ(aux.block2(4), 1.5f);
    EXPECT_EQ(aux.block2(5), 2.5f);
    EXPECT_EQ(aux.block2(6), 0.0f);
    EXPECT_TRUE(console_has(
        "ZELKA - Change codes: 6 values of the XY block beyond its 39 cells are not used"));
    EXPECT_TRUE(skipped().empty());
}

// "XR": 18 cells; the 19th value ends the block with the rest of its line and
// the keywords of the next line are read; fewer values end at the file's end.
TEST_F(ChangeCodes, DiameterBlockTakesEighteenCells) {
    std::string values;
    for (int v = 1; v <= 20; ++v) values += std::to_string(v) + ",";
    include("BLKXR.KMI", "XR=" + values + "SSTO=1\nSSTO=88\n");
    lines({"FILE=BLKXR"});
    run();
    const int cells[18] = {401, 601, 1601, 402, 602, 1602, 403, 603, 1603,
                           404, 604, 1604, 405, 605, 406,  606, 407, 607};
    for (int j = 1; j <= 18; ++j) EXPECT_EQ(MCELL(cells[j - 1]), static_cast<float>(j)) << j;
    EXPECT_EQ(X(1754), 88.0f);
    EXPECT_EQ(ZDIMD(131), 88.0f);

    include("BLKXR2.KMI", "XR, 7, 8\n9\n");
    lines({"FILE=BLKXR2"});
    run();
    EXPECT_EQ(ZOD(1), 7.0f);
    EXPECT_EQ(ZTKS(1), 8.0f);
    EXPECT_EQ(ZDIMD(1), 9.0f);
    EXPECT_EQ(ZOD(2), 4.0f);  // from the first file
    EXPECT_TRUE(skipped().empty());
}

// Bad lines in a run without a person at the screen: each is reported on
// the console with its text and skipped; the other lines are applied and the
// processing ends.
TEST_F(ChangeCodes, BadLinesAreReportedAndSkipped) {
    lines({"SHTH=0.5", "BOGUS=1", "SSTP=abc", "TSTP=225, 7", "DIFF=2"});
    run();
    EXPECT_EQ(X(456), 0.5f);
    EXPECT_EQ(X(11), 0.0f);
    EXPECT_EQ(X(12), 225.0f);  // applied before the item that is not a keyword
    EXPECT_EQ(X(101), 2.0f);
    EXPECT_EQ(skipped(), (std::vector<std::string>{
                             "ZELKA - Change code line 2 skipped at \"BOGU\"",
                             "ZELKA - Change code line 3 skipped at \"SSTP\"",
                             "ZELKA - Change code line 4 skipped at \"7\"",
                         }));
    EXPECT_TRUE(console_has("BOGUS=1"));
    EXPECT_TRUE(console_has("SSTP=abc"));
}

// Eighteen bad lines: eighteen reports, and the call returns.
TEST_F(ChangeCodes, EveryLineBadStillEnds) {
    for (auto& l : engine().job.change_code_lines) l = "NOPE=1";
    run();
    EXPECT_EQ(skipped().size(), 18u);
    // The lines stand as they were: nothing was edited.
    EXPECT_TRUE(engine().job.change_code_lines[17].equals("NOPE=1"));
}

// A bad item inside an include file: the report names the file, the
// keywords before it in the file are applied, the include file is closed and
// the next stored line is used.
TEST_F(ChangeCodes, BadItemInsideAnIncludeFile) {
    include("BAD1.KMI", "SSTP=300\nWHAT=1\nTSTP=225\n");
    lines({"FILE=BAD1, DIFF=2", "SHTH=0.5"});
    run();
    EXPECT_EQ(X(11), 300.0f);
    EXPECT_EQ(X(12), 0.0f);
    EXPECT_EQ(X(101), 0.0f);
    EXPECT_EQ(X(456), 0.5f);
    EXPECT_EQ(
        skipped(),
        (std::vector<std::string>{"ZELKA - Change code line 1 skipped at \"WHAT\" in BAD1.KMI"}));
    EXPECT_EQ(unit_file(60), nullptr);
}

// A "FILE" keyword inside an include file is not followed (one include unit):
// a bad line, so a file that names itself cannot loop.
TEST_F(ChangeCodes, IncludeFilesDoNotNest) {
    include("SELF.KMI", "SSTP=300, FILE=SELF\n");
    lines({"FILE=SELF", "TSTP=225"});
    run();
    EXPECT_EQ(X(11), 300.0f);
    EXPECT_EQ(X(12), 225.0f);
    EXPECT_EQ(skipped().size(), 1u);
}

// A word in an include file that is neither a keyword nor a block word, and
// a word among the values of a block, are bad items.
TEST_F(ChangeCodes, WordsThatAreNotKeywordsInsideIncludeFiles) {
    include("BAD2.KMI", "XY=1, 2, ABC\n");
    include("BAD3.KMI", "XYZ=1\n");
    lines({"FILE=BAD2", "FILE=BAD3"});
    run();
    EXPECT_EQ(engine().aux.block1(3), 2.0f);
    EXPECT_EQ(skipped(), (std::vector<std::string>{
                             "ZELKA - Change code line 1 skipped at \"XY\" in BAD2.KMI",
                             "ZELKA - Change code line 2 skipped at \"XYZ\" in BAD3.KMI"}));
}

// Mode below 1 starts with the edit page; the page is accepted as it stands
// and the lines are processed.
TEST_F(ChangeCodes, EditPageFirstThenTheLines) {
    lines({"SHTH=0.5"});
    run(7, 0);
    EXPECT_EQ(X(456), 0.5f);
}

TEST(ChangeCodePages, PageOfALine) {
    EXPECT_EQ(change_code_page_of_line(1), 1);
    EXPECT_EQ(change_code_page_of_line(9), 1);
    EXPECT_EQ(change_code_page_of_line(10), 2);
    EXPECT_EQ(change_code_page_of_line(18), 2);
}

TEST(ChangeCodePages, BlankLinesAreClosedUp) {
    reset_run_state(engine());
    auto& l = engine().job.change_code_lines;
    l[0] = "A=1";
    l[2] = "C=3";
    l[3] = "D=4";
    l[17] = "R=18";
    close_up_change_code_lines();
    EXPECT_TRUE(l[0].equals("A=1"));
    EXPECT_TRUE(l[1].equals("C=3"));
    EXPECT_TRUE(l[2].equals("D=4"));
    EXPECT_TRUE(l[3].equals("R=18"));
    for (int n = 4; n < 18; ++n) EXPECT_TRUE(l[n].blank()) << n;
    reset_run_state(engine());
}

}  // namespace
}  // namespace hx
