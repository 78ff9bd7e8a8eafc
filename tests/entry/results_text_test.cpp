// The run's results text, gathered in memory in a buffer kept from run to
// run and written to the results file in one append when the file closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "entry/results_file_fixture.h"
#include "entry/results_writer.h"

namespace hx {
namespace {

using ResultsText = ResultsFileTest;

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three files one after the other (three runs): each holds its own lines
// only, none of an earlier file's, though the earlier text was longer.
TEST_F(ResultsText, EachFileHoldsOnlyItsOwnLines) {
    const std::filesystem::path first = path_;
    for (int i = 0; i < 50; ++i) write_result_int_always("Long", i);
    close_results_file();
    const std::filesystem::path second = path_.string() + ".second";
    ASSERT_TRUE(open_results_file(second.c_str()));
    write_result_int_always("Short", 1);
    close_results_file();
    const std::filesystem::path third = path_.string() + ".third";
    ASSERT_TRUE(open_results_file(third.c_str()));
    close_results_file();
    EXPECT_EQ(read_all(second), "Short,1,0\n");
    EXPECT_EQ(read_all(third), "");  // a run that writes nothing appends nothing
    // "Long,0,0\n" to "Long,9,0\n": 10 lines of 9 characters; "Long,10,0\n"
    // to "Long,49,0\n": 40 lines of 10; 90 + 400 = 490 bytes.
    EXPECT_EQ(read_all(first).size(), 490u);
    std::filesystem::remove(second);
    std::filesystem::remove(third);
}

// A text far longer than the stream's own buffer of 8192 bytes arrives
// whole and in order: 2,000 lines "R<n>,<n>,0\n" for n = 1000..2999, each
// of 13 characters with its line end, 26,000 bytes.
TEST_F(ResultsText, ATextLongerThanTheStreamBufferArrivesWhole) {
    for (int n = 1000; n < 3000; ++n) write_result_int_always("R" + std::to_string(n), n);
    const std::string out = contents();
    ASSERT_EQ(out.size(), 26000u);
    EXPECT_EQ(out.substr(0, 13), "R1000,1000,0\n");
    EXPECT_EQ(out.substr(13 * 1500, 13), "R2500,2500,0\n");
    EXPECT_EQ(out.substr(26000 - 13), "R2999,2999,0\n");
}

// The file opened for appending keeps what earlier runs wrote: the run's
// block goes after it.
TEST_F(ResultsText, ARunAppendsAfterWhatTheFileHolds) {
    write_result_int_always("First", 1);
    close_results_file();
    ASSERT_TRUE(open_results_file(path_.c_str()));
    write_result_int_always("Second", 2);
    EXPECT_EQ(contents(), "First,1,0\nSecond,2,0\n");
}

}  // namespace
}  // namespace hx
