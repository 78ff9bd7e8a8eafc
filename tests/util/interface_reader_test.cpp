/*
 * Feeds interface files built in memory to READ_APP_INTERFACE and compares the returned status and
 * the engine state with what the lines should have stored. The tests follow the order of such a
 * file: head lines, begin line, scalar part, array part. The builder functions make the lines, the
 * fixture's read() passes them on, and the results are looked up through X, D, engine() and
 * props(). The engine state is shared and outlives a read, so the fixture resets it before each
 * test, and a test that reads several files must reset it again or expect earlier values.
 */
#include "util/interface_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/access.h"
#include "runhost.h"
#include "util/interface_file_builder.h"
#include "util/string_line_source.h"

namespace hx {
namespace {

using namespace hx::test;

class InterfaceReader : public ::testing::Test {
  protected:
    // The callback has no captures, so that it converts to a plain function pointer; it reaches
    // the fixture's vector through the user pointer instead. The braces of cfg{} zero the members
    // that are not set here.
    void SetUp() override {
        reset_run_state(engine());
        hxhost_config cfg{};
        cfg.user = &trace_levels_;
        cfg.trace_level = [](void* user, int64_t level) {
            static_cast<std::vector<int64_t>*>(user)->push_back(level);
        };
        hxhost_configure(&cfg);
    }
    // The user pointer handed over in SetUp leads to trace_levels_, which dies with the fixture,
    // so the host configuration is replaced while the vector still exists.
    void TearDown() override { hxhost_configure(nullptr); }

    // Returns the reader's status and keeps the number of lines the source gave out, since the
    // source itself is gone after the call. The engine is not reset here; a second read() in a
    // test works on the state the first one left.
    int64_t read(const std::string& text, std::string_view application = "ZELKA") {
        StringLineSource src(text);
        const int64_t status = READ_APP_INTERFACE(application, src);
        lines_given_ = src.lines_given();
        return status;
    }

    PROPERTY_TABLES& props() { return engine().props; }

    std::vector<int64_t> trace_levels_;
    std::size_t lines_given_ = 0;
};

// --- head lines and begin line ----------------------------------------------

TEST_F(InterfaceReader, HeaderTagOfLineTwo) {
    // A readable remainder follows the head lines in the first seven cases, so their status
    // depends on the head lines alone. The last two files end before a begin line could come.
    const std::string rest = begin_line() + record("[Input-Scalar]", "", "", 0, "0");
    struct Case {
        const char* what;
        std::string text;
        int64_t status;
    } cases[] = {
        {"tag followed by a version", "'x'\n'Quorvanta/K-MOR 6.0'\n" + rest, 0},
        {"tag alone", "'x'\n'Quorvanta/K-MOR'\n" + rest, 0},
        {"undelimited tag is cut at its slash", "'x'\nQuorvanta/K-MOR\n" + rest, 1},
        {"tag on line 1 instead of line 2", "'Quorvanta/K-MOR'\n'x'\n" + rest, 1},
        {"tag in other case", "'x'\n'QUORVANTA/K-MOR'\n" + rest, 1},
        {"tag shortened", "'x'\n'Quorvanta/K-MO'\n" + rest, 1},
        {"empty value on line 2", "'x'\n,\n" + rest, 1},
        {"file of one line", "'x'\n", 1},
        {"empty file", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.text), c.status);
    }
}

TEST_F(InterfaceReader, BeginLineOfAnotherApplicationOnlyReadsTheWholeFile) {
    const std::string text = head_lines() + begin_line("A") +
                             record("[Input-Scalar]", "", "", 0, "0") + scalar(12, "5") +
                             record("[Results-Scalar]", "", "", 0, "0");
    // The search for a begin line with Z goes on to the end of the file and does not stop at the
    // results tag: two head lines, the begin line for A, the scalar tag, item 12 and the results
    // tag make the six lines.
    EXPECT_EQ(read(text), 1);
    EXPECT_EQ(lines_given_, 6u);
    EXPECT_EQ(X(12), 0.0f);
}

TEST_F(InterfaceReader, BeginLineValueIsTheUnitSetOfItsApplication) {
    // The same value 2 goes to X(1) for ZELKA and to X(6) for QUILL. The letter on the begin line
    // is the first letter of the application name in both cases.
    const std::string text =
        head_lines() + begin_line("Z", "2") + record("[Input-Scalar]", "", "", 0, "0");
    EXPECT_EQ(read(text, "ZELKA"), 0);
    EXPECT_EQ(X(1), 2.0f);
    EXPECT_EQ(X(6), 0.0f);

    // Without this reset X(1) would still hold the 2 of the first read and the last check would
    // fail.
    reset_run_state(engine());
    const std::string other = head_lines() + begin_line("Q", "2");
    EXPECT_EQ(read(other, "QUILL"), 0);
    EXPECT_EQ(X(6), 2.0f);
    EXPECT_EQ(X(1), 0.0f);
}

TEST_F(InterfaceReader, LinesBeforeOurBeginLineAreSkipped) {
    // Other records, an unreadable line and another application's block.
    const std::string text = head_lines() + scalar(12, "1") + "'a','b','c','d',notanumber,1\n" +
                             begin_line("A") + record("[Input-Scalar]", "", "", 0, "0") +
                             scalar(12, "99") + begin_line("Z") +
                             record("[Input-Scalar]", "", "", 0, "0") + scalar(12, "5");
    // Item 12 occurs three times, with 1, 99 and 5, and only the 5 stands behind the begin line
    // for Z. The unreadable number does no harm before that line; after it, it would give status
    // 1.
    EXPECT_EQ(read(text), 0);
    EXPECT_EQ(X(12), 5.0f);
}

TEST_F(InterfaceReader, LineAfterTheBeginLine) {
    // End of file or another tag: status 0 and nothing further is read; an
    // unreadable line: status 1.
    EXPECT_EQ(read(head_lines() + begin_line()), 0);
    // The array tag does not open the array part here, because the scalar tag has to follow the
    // begin line directly. The line for item 12 is therefore not read, yet the status is 0.
    EXPECT_EQ(read(head_lines() + begin_line() + record("[Input-Array]", "", "", 0, "0") +
                   scalar(12, "5")),
              0);
    EXPECT_EQ(X(12), 0.0f);
    // The tag is the expected one, but x in the number field makes the whole record unreadable.
    EXPECT_EQ(read(head_lines() + begin_line() + "'[Input-Scalar]','','','',x,0\n"), 1);
}

// --- scalar part -------------------------------------------------------------

TEST_F(InterfaceReader, DefaultFlagFollowsTheFlagText) {
    struct Case {
        const char* flag;
        float expected;  // the flag starts at 0.5 so that "left as it was" shows
    } cases[] = {{"0", 0.0f}, {"1", 1.0f},  {"2", 1.0f},   {"", 0.5f},
                 {"3", 0.5f}, {" 1", 0.5f}, {"1   ", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag '") + c.flag + "'");
        // Put back for each case, since the flag stored by the case before would otherwise remain.
        // The value 7.25 is stored whatever the flag says. Trailing blanks do not matter ("1   "
        // counts as "1"), but a leading blank makes the flag unknown.
        D(12) = 0.5f;
        EXPECT_EQ(read(interface_file(scalar(12, "7.25", c.flag))), 0);
        EXPECT_EQ(X(12), 7.25f);
        EXPECT_EQ(D(12), c.expected);
    }
}

TEST_F(InterfaceReader, ItemNumbersBeyondTheInputVectorStoreNothing) {
    // The -3 marks slots behind the last accepted number, 5000. They are set through items()
    // directly and must still hold -3 after the read, which shows that larger numbers neither
    // write there nor stop the reading with an error.
    engine().input.items(7000) = -3.0f;
    engine().input.items(5001) = -3.0f;
    EXPECT_EQ(read(interface_file(scalar(5000, "4") + scalar(5001, "9") + scalar(7000, "9") +
                                  scalar(12999, "9") + scalar(13, "6"))),
              0);
    EXPECT_EQ(X(5000), 4.0f);
    EXPECT_EQ(engine().input.items(5001), -3.0f);
    EXPECT_EQ(engine().input.items(7000), -3.0f);
    EXPECT_EQ(X(13), 6.0f);  // the scalar part went on
}

TEST_F(InterfaceReader, InputArrayTagEndsTheScalarPartOnlyOutsideTheScalarNumbers) {
    // Number 12 with the tag is an item line; the next line is still a
    // scalar line (as an array header it would consume four lines).
    const std::string scalars = record("[Input-Array]", "", "1", 12, "3") + scalar(13, "4") +
                                scalar(14, "1") + scalar(15, "1") + scalar(16, "1") +
                                scalar(17, "8");
    EXPECT_EQ(read(interface_file(scalars, header(100, "1") + elements({"5"}))), 0);
    EXPECT_EQ(X(12), 3.0f);
    EXPECT_EQ(X(13), 4.0f);
    EXPECT_EQ(X(17), 8.0f);
    EXPECT_EQ(X(100), 5.0f);
}

TEST_F(InterfaceReader, TextScalarsAndTheLayoutWord) {
    // The texts are longer than several of the fields, to show where each is cut: 4 characters for
    // 15071, 20 for 16001, 256 for 17001 and 8 for 17005. List positions follow from the number,
    // so 17010 is entry 5 of the list that starts at 17005. The 1.9 for 21000 is truncated to 1.
    const std::string scalars =
        scalar(15071, "0", "", "ABCDEFG") + scalar(16001, "0", "", "first of 16001 and more") +
        scalar(16003, "0", "", "third") + scalar(17001, "0", "", std::string(300, 'x')) +
        scalar(17002, "0", "", "it's") + scalar(17005, "0", "", "ABCDEFGHIJ") +
        scalar(17010, "0", "", "last") + scalar(21000, "1.9");
    EXPECT_EQ(read(interface_file(scalars)), 0);
    const EngineState& s = engine();
    EXPECT_EQ(s.lists.code_s15071.view(), "ABCD");
    EXPECT_EQ(s.job.texts_s16001[0].view(), "first of 16001 and m");
    EXPECT_TRUE(s.job.texts_s16001[1].blank());
    EXPECT_EQ(s.job.texts_s16001[2].trimmed(), "third");
    EXPECT_EQ(s.lists.text_s17001.view(), std::string(256, 'x'));
    EXPECT_EQ(s.lists.text_s17002.trimmed(), "it's");
    EXPECT_EQ(s.job.texts_s17005[0].view(), "ABCDEFGH");
    EXPECT_EQ(s.job.texts_s17005[5].trimmed(), "last");
    EXPECT_EQ(s.layout_host.layout_word, 1);
    EXPECT_TRUE(s.job.texts_a16001[0].blank());  // the array 16001 is another list
}

TEST_F(InterfaceReader, EndOfFileAndErrorsInTheScalarPart) {
    const std::string start =
        head_lines() + begin_line() + record("[Input-Scalar]", "", "", 0, "0");
    // A file that simply stops in the scalar part is accepted; neither an array tag nor a results
    // tag is required.
    EXPECT_EQ(read(start + scalar(12, "5")), 0);
    EXPECT_EQ(X(12), 5.0f);
    // An error does not undo what was stored: item 12 has its new value 6, item 13 cannot be read,
    // and item 14 is no longer reached.
    EXPECT_EQ(read(start + scalar(12, "6") + scalar(13, "bad") + scalar(14, "7")), 1);
    EXPECT_EQ(X(12), 6.0f);
    EXPECT_EQ(X(14), 0.0f);
}

// --- array part --------------------------------------------------------------

TEST_F(InterfaceReader, ItemArrayStoresTheMissingMarkerAsZero) {
    D(101) = 0.5f;
    // Element i of array 100 goes to item 100 + i, counted from 0. The marker in the middle uses
    // up its place, so 7 lands in item 102 and not in 101.
    EXPECT_EQ(read(interface_file("", header(100, "3") + elements({"5", "-1e35", "7"}))), 0);
    EXPECT_EQ(X(100), 5.0f);
    EXPECT_EQ(X(101), 0.0f);
    EXPECT_EQ(X(102), 7.0f);
    EXPECT_EQ(D(101), 0.5f);  // default flags are not touched
}

TEST_F(InterfaceReader, ElementCountIsTheValueTruncated) {
    struct Case {
        const char* count;
        float x100, x101;
    } cases[] = {{"2.9", 1, 2}, {"0", 0, 0}, {"-1", 0, 0}, {"0.99", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("count ") + c.count);
        // The case with count 2.9 fills items 100 and 101, and the later cases expect 0 there.
        reset_run_state(engine());
        // Two lines that read as element lines (1 and 2) and as header lines
        // (array 19999 without elements): read as headers when the count is
        // below 1.
        const std::string arrays = header(100, c.count) + "'','',1,'',19999,0\n" +
                                   "'','',2,'',19999,0\n" + header(300, "1") + elements({"9"});
        // Item 300 gets its 9 in all four cases, which shows that the reader is at the right line
        // after the block, whether it took two elements or none.
        EXPECT_EQ(read(interface_file("", arrays)), 0);
        EXPECT_EQ(X(100), c.x100);
        EXPECT_EQ(X(101), c.x101);
        EXPECT_EQ(X(300), 9.0f);
    }
}

TEST_F(InterfaceReader, ScalarAndArray16001FillDifferentLists) {
    EXPECT_EQ(read(interface_file(scalar(16001, "0", "", "scalar"),
                                  header(16001, "2") + text_elements({"array one", "array two"}))),
              0);
    EXPECT_EQ(engine().job.texts_s16001[0].trimmed(), "scalar");
    EXPECT_EQ(engine().job.texts_a16001[0].trimmed(), "array one");
    EXPECT_EQ(engine().job.texts_a16001[1].trimmed(), "array two");
}

TEST_F(InterfaceReader, PropertyColumnFillsCurvesOf23Points) {
    std::vector<std::string> keys, col1;
    for (int r = 1; r <= 30; ++r) {
        keys.push_back(std::to_string(r));
        col1.push_back(std::to_string(100 + r));
    }
    // Elements run through the 23 points of a curve before the next curve starts: element 24 is
    // point 1 of curve 2 and element 30 is point 7 of curve 2. Array 20001 holds the keys, which
    // end up in column 20 of set 2, and 20005 fills column 1 of that set. The keys are needed,
    // because points without one are wiped after reading.
    EXPECT_EQ(read(interface_file(
                  "", header(20001, "30") + elements(keys) + header(20005, "30") + elements(col1))),
              0);
    PROPERTY_TABLES& p = props();
    EXPECT_EQ(p.value(1, 1, 2, 1), 101.0f);
    EXPECT_EQ(p.value(23, 1, 2, 1), 123.0f);
    EXPECT_EQ(p.value(1, 2, 2, 1), 124.0f);
    EXPECT_EQ(p.value(7, 2, 2, 1), 130.0f);
    EXPECT_EQ(p.value(8, 2, 2, 1), kMissing);
    EXPECT_EQ(p.value(1, 1, 1, 1), kMissing);  // set 1 untouched
    EXPECT_EQ(p.value(7, 2, 2, 20), 30.0f);
}

TEST_F(InterfaceReader, Column17IsStoredAsItsMagnitude) {
    // Both points get a key, so the missing value at point 2 below comes from the marker in array
    // 20036 and not from the check that wipes points without a key.
    EXPECT_EQ(read(interface_file("", header(20000, "2") + elements({"1", "2"}) +
                                          header(20036, "2") + elements({"-3.5", "-1e35"}))),
              0);
    EXPECT_EQ(props().value(1, 1, 1, 17), 3.5f);
    // The missing marker stays missing (its magnitude would be a real value).
    EXPECT_EQ(props().value(2, 1, 1, 17), kMissing);
}

TEST_F(InterfaceReader, Arrays20104And20105FillTheSameColumnOfSet3) {
    // In sets 1 and 2 the neighbours 20004 and 20005 belong to different sets, but here both
    // numbers lead to column 1 of set 3. The later array wins, so 5 replaces 4, and column 2 stays
    // missing.
    EXPECT_EQ(read(interface_file("", header(20100, "1") + elements({"10"}) + header(20104, "1") +
                                          elements({"4"}) + header(20105, "1") + elements({"5"}))),
              0);
    EXPECT_EQ(props().value(1, 1, 3, 1), 5.0f);
    EXPECT_EQ(props().value(1, 1, 3, 2), kMissing);
}

TEST_F(InterfaceReader, OtherPropertyArrays) {
    // Arrays 20000 and 20001 supply key 1 for the first point of sets 1 and 2, so what is stored
    // there survives the check. They may come after other arrays of their set, as 20001 does after
    // 20041, because the check runs at the end of the reading.
    const std::string arrays = header(20000, "1") + elements({"1"}) + header(20002, "2") +
                               elements({"0.5", "0.7"}) + header(20041, "1") + elements({"19"}) +
                               header(20001, "1") + elements({"2"}) + header(20042, "1") +
                               elements({"21"}) + header(20141, "1") + elements({"7"});
    EXPECT_EQ(read(interface_file("", arrays)), 0);
    PROPERTY_TABLES& p = props();
    EXPECT_EQ(p.value(1, 1, 2, 19), 19.0f);
    EXPECT_EQ(p.value(1, 1, 2, 21), 21.0f);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(1, 1)), 0.5f);
    // Set 3 had no key 1: the point is wiped by the check after reading.
    EXPECT_EQ(p.value(1, 1, 3, 19), kMissing);
}

TEST_F(InterfaceReader, CheckAfterReadingWipesAbsentPointsAndCurves) {
    // Set 1: parameters for three curves, key 1 only for curve 1 point 1;
    // column 1 given for points 1 and 2. Set 3: key 1 only on curve 2.
    props().component(2, 1, 1, 50) = 4.0f;  // before the reset: must not survive
    // Array 20100 brings 23 missing markers for curve 1 and then the 8, which as element 24 is
    // point 1 of curve 2. In set 1 only point 1 has a key, so the 12 at point 2 is wiped although
    // the file gave it, and so are the parameters 0.2 and 0.3 of the curves without a key.
    const std::string arrays = header(20002, "3") + elements({"0.1", "0.2", "0.3"}) +
                               header(20000, "1") + elements({"5"}) + header(20004, "2") +
                               elements({"11", "12"}) + header(20100, "24") +
                               elements(std::vector<std::string>(23, "-1e35")) + elements({"8"});
    EXPECT_EQ(read(interface_file("", arrays)), 0);
    PROPERTY_TABLES& p = props();
    EXPECT_EQ(p.value(1, 1, 1, 1), 11.0f);
    EXPECT_EQ(p.value(2, 1, 1, 1), kMissing);
    EXPECT_EQ(p.component(2, 1, 1, 50), kMissing);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(1, 1)), 0.1f);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(2, 1)), kMissing);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(3, 1)), kMissing);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(1, 3)), 1.0f);
    EXPECT_EQ(p.curve_params(PROPERTY_TABLES::cs(2, 3)), kMissing);
}

TEST_F(InterfaceReader, UnknownArrayConsumesItsElementLines) {
    // The count is honoured even for a number without a destination. Otherwise the four element
    // lines would be taken for headers and the one for array 100 would not be reached in step.
    const std::string arrays =
        header(19999, "4") + elements({"1", "2", "3", "4"}) + header(100, "1") + elements({"6"});
    EXPECT_EQ(read(interface_file("", arrays)), 0);
    EXPECT_EQ(X(100), 6.0f);
    EXPECT_EQ(X(1), 1.0f);  // only the begin line set it
}

TEST_F(InterfaceReader, ResultsScalarEndsTheReading) {
    // interface_file() closes with the results tag, so the block for array 200 stands behind it.
    // The block is well formed and would be stored if the reader went on.
    const std::string text =
        interface_file("", header(100, "1") + elements({"5"})) + header(200, "1") + elements({"9"});
    EXPECT_EQ(read(text), 0);
    EXPECT_EQ(X(100), 5.0f);
    EXPECT_EQ(X(200), 0.0f);
}

TEST_F(InterfaceReader, TextArraysAndTheirCounts) {
    const std::string arrays = header(15100, "2") + text_elements({"first", "second"}) +
                               header(15300, "1") + text_elements({"only"}) + header(15031, "2") +
                               text_elements({"n31", "n32"}) + header(18001, "1") +
                               text_elements({"LENGTH=5"}) + header(15061, "1") +
                               text_elements({std::string(50, 'd')}) + header(21001, "1") +
                               text_elements({std::string(420, 'r')});
    EXPECT_EQ(read(interface_file("", arrays)), 0);
    const EngineState& s = engine();
    // The lengths of arrays 15100 and 15300 are kept in X(20) and X(21); X(19) is set by none of
    // the arrays here. Array 15100 also numbers its entries from 1 in index_a15100 and leaves the
    // entry behind the last one at 0.
    EXPECT_EQ(X(20), 2.0f);
    EXPECT_EQ(X(21), 1.0f);
    EXPECT_EQ(X(19), 0.0f);
    EXPECT_EQ(s.lists.texts_a15100[1].trimmed(), "second");
    EXPECT_EQ(s.lists.index_a15100(1), 1.0f);
    EXPECT_EQ(s.lists.index_a15100(2), 2.0f);
    EXPECT_EQ(s.lists.index_a15100(3), 0.0f);
    EXPECT_EQ(s.lists.texts_a15300[0].trimmed(), "only");
    // Array 15031 does not start a list of its own: its first text goes to entry 30 of
    // nozzle_texts.
    EXPECT_EQ(s.job.nozzle_texts[30].trimmed(), "n31");
    EXPECT_EQ(s.job.nozzle_texts[31].trimmed(), "n32");
    EXPECT_EQ(s.job.change_code_lines[0].trimmed(), "LENGTH=5");
    EXPECT_EQ(s.lists.design_load_names[0].view(), std::string(40, 'd'));
    EXPECT_EQ(s.tube_rows.row[0].view(), std::string(400, 'r'));
}

TEST_F(InterfaceReader, LayoutListsAndCapacities) {
    // More elements than the destinations hold: the surplus is read and
    // dropped and the next header is still found.
    std::vector<std::string> thirty;
    for (int r = 1; r <= 30; ++r) thirty.push_back(std::to_string(r));
    std::vector<std::string> seven_lines;
    for (int r = 1; r <= 7; ++r) seven_lines.push_back("line " + std::to_string(r));
    const std::string arrays = header(21002, "30") + elements(thirty) + header(21007, "1") +
                               elements({"4"}) + header(13001, "7") + text_elements(seven_lines) +
                               header(4998, "5") + elements({"1", "2", "3", "4", "5"}) +
                               header(20003, "5") + elements({"1", "2", "3", "4", "5"}) +
                               header(100, "1") + elements({"6"});
    // Array 4998 brings five elements but only items 4998 to 5000 may take them, so X(5000) is 3,
    // and this -3 must survive the elements 4 and 5.
    engine().input.items(5001) = -3.0f;
    EXPECT_EQ(read(interface_file("", arrays)), 0);
    const EngineState& s = engine();
    EXPECT_EQ(s.layout_export.tie_rod_x(24), 24.0f);
    // A zero here shows that elements 25 to 30 of the x list did not run over into the y list.
    EXPECT_EQ(s.layout_export.tie_rod_y(1), 0.0f);
    EXPECT_EQ(s.layout_export.seal_strip_orient(1), 4.0f);
    EXPECT_EQ(s.job.run_option_lines[4].trimmed(), "line 5");
    EXPECT_EQ(X(5000), 3.0f);
    EXPECT_EQ(s.input.items(5001), -3.0f);
    EXPECT_EQ(X(100), 6.0f);
}

TEST_F(InterfaceReader, PreparationClearsSomeTextsAndKeepsOthers) {
    EngineState& s = engine();
    // Marks are set before an interface file without items or arrays is read, so any change comes
    // from the reader's own preparation. High entries such as nozzle_texts[49] and row[399] are
    // marked too, since clearing just the start of a list would not be enough.
    s.job.run_option_lines[0] = "OLD";
    s.job.nozzle_texts[49] = "OLD";
    s.lists.text_s17001 = "OLD";
    s.tube_rows.row[399] = "OLD";
    s.layout_host.layout_word = 5;
    s.job.texts_a16001[0] = "KEPT";
    s.lists.load_case_names[0] = "KEPT";
    s.lists.code_s15071 = "KEPT";
    s.layout_export.tie_rod_x(1) = 2.5f;
    EXPECT_EQ(read(interface_file("")), 0);
    EXPECT_TRUE(s.job.run_option_lines[0].blank());
    EXPECT_TRUE(s.job.nozzle_texts[49].blank());
    EXPECT_TRUE(s.lists.text_s17001.blank());
    EXPECT_TRUE(s.tube_rows.row[399].blank());
    EXPECT_EQ(s.layout_host.layout_word, 0);
    // These keep their earlier contents when the file does not supply them, so a caller who needs
    // them empty has to reset the run state first. tie_rod_x is kept although layout_word is
    // cleared.
    EXPECT_EQ(s.job.texts_a16001[0].trimmed(), "KEPT");
    EXPECT_EQ(s.lists.load_case_names[0].trimmed(), "KEPT");
    EXPECT_EQ(s.lists.code_s15071.trimmed(), "KEPT");
    EXPECT_EQ(s.layout_export.tie_rod_x(1), 2.5f);
}

TEST_F(InterfaceReader, EndOfFileAndErrorsInTheArrayPart) {
    const std::string start = head_lines() + begin_line() +
                              record("[Input-Scalar]", "", "", 0, "0") +
                              record("[Input-Array]", "", "", 0, "0");
    // A truncated block keeps what it stored.
    EXPECT_EQ(read(start + header(100, "3") + elements({"5", "6"})), 0);
    EXPECT_EQ(X(101), 6.0f);
    // A bad element ends the reading with status 1, so the good block for array 200 behind it is
    // not stored. A block cut short by the end of the file, as above, still gives status 0.
    EXPECT_EQ(
        read(start + header(100, "2") + elements({"5", "x"}) + header(200, "1") + elements({"1"})),
        1);
    EXPECT_EQ(X(200), 0.0f);
    // The count 2x begins with a digit but is not a number as a whole, so the header is refused.
    EXPECT_EQ(read(start + "'','','','',100,2x\n"), 1);
    // The unused real of a text element must still be a real.
    EXPECT_EQ(read(start + header(14001, "1") + "'text','',abc\n"), 1);
}

TEST_F(InterfaceReader, TraceLevelOfTheFirstOptionLine) {
    struct Case {
        const char* line;
        std::vector<int64_t> levels;
    } cases[] = {{"TRACE=3", {3}}, {"TRACE=9 FULL", {9}}, {"TRACE=0", {}},
                 {"TRACE=A", {}},  {"TRACE 3", {}},       {"trace=3", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The callback appends to the vector, so levels of the case before have to go first. A
        // level is reported for the capital word, an equals sign and a digit other than 0; text
        // behind the digit, as in "TRACE=9 FULL", is ignored.
        trace_levels_.clear();
        EXPECT_EQ(read(interface_file("", header(13001, "1") + text_elements({c.line}))), 0);
        EXPECT_EQ(trace_levels_, c.levels);
    }
    // Only the first line counts.
    trace_levels_.clear();
    EXPECT_EQ(read(interface_file("", header(13001, "2") + text_elements({"X", "TRACE=3"}))), 0);
    EXPECT_TRUE(trace_levels_.empty());
}

TEST_F(InterfaceReader, RepeatCountsAndEmptyValuesInRecordLines) {
    // "4*" leaves tag, text, name and flag as the line before left them (flag
    // "0" of the line of item 12); a slash leaves the value too; "4*''"
    // blanks them.
    D(13) = D(14) = D(15) = 1.0f;
    X(102) = 4.0f;
    // Item 14 is stored with the flag "0" kept from item 12, so D(14) becomes 0. Item 15 keeps
    // that flag and also the value 3 of the line before, because the slash ends its record early.
    // The last line blanks the flag, so D(13) stays at the 1 set above.
    const std::string scalars = scalar(12, "5", "0") + "4*,14,3\n" + "4*,15/\n" + "4*'' 13 2\n";
    // The element lines have three fields, so 2* passes over tag and text and the number follows.
    // The slash in the last block leaves out the number; unlike the scalar line for item 15, it
    // does not reuse the value read before, and X(102) keeps its 4.
    const std::string arrays =
        header(100, "2") + "2*,7\n" + "2*'' 8\n" + header(102, "1") + "'a' 'b' /\n";
    EXPECT_EQ(read(interface_file(scalars, arrays)), 0);
    EXPECT_EQ(X(12), 5.0f);
    EXPECT_EQ(X(14), 3.0f);
    EXPECT_EQ(D(14), 0.0f);
    EXPECT_EQ(X(15), 3.0f);
    EXPECT_EQ(D(15), 0.0f);
    EXPECT_EQ(X(13), 2.0f);
    EXPECT_EQ(D(13), 1.0f);
    EXPECT_EQ(X(100), 7.0f);
    EXPECT_EQ(X(101), 8.0f);
    EXPECT_EQ(X(102), 4.0f);  // an element without value stores nothing
}

}  // namespace
}  // namespace hx
