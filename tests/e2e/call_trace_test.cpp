// The sample job through the command-line host with the trace option: the
// call trace of the two sections, written to the run's trace file beside the
// report, against the golden trace derived by hand in
// tests/fixtures/traces/bem-fixed-us.trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

const std::string kSampleJob = std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT";

// Run the command, its standard output and error into files of `dir`.
int run_program(const std::vector<std::string>& args, const TempFolder& dir) {
    return hxtest::run_program(args, dir.file("stdout.txt"), dir.file("stderr.txt"));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The stage lines of a trace file: a routine or section name alone on its
// line (other routines' trace lines carry blanks and values).
std::vector<std::string> stage_lines(const std::string& text) {
    static const std::regex name("^[A-Za-z0-9_-]+$");
    std::vector<std::string> out;
    for (const std::string& l : lines_of(text))
        if (std::regex_match(l, name)) out.push_back(l);
    return out;
}

// The golden trace without its comment and empty lines.
std::vector<std::string> golden_trace() {
    std::vector<std::string> out;
    for (const std::string& l :
         lines_of(read_file(std::string(HX_TEST_DATA_DIR) + "/traces/bem-fixed-us.trace")))
        if (!l.empty() && l[0] != '#') out.push_back(l);
    return out;
}

// The sample job with the option line "TRAC" (interface array 13001).
void write_traced_job(const std::string& path) {
    std::string text = read_file(kSampleJob);
    const std::string end = "'[Results-Scalar]'";
    const std::size_t at = text.find(end);
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "'','','RunOptions','',13001,1\n'TRAC','',0\n");
    std::ofstream(path, std::ios::binary) << text;
}

long count(const std::vector<std::string>& v, const std::string& s) {
    return std::count(v.begin(), v.end(), s);
}

TEST(CallTrace, TheSampleJobWalksBothSectionsInTheirOrder) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    write_traced_job(job);
    const int rc = run_program({HX_CLI, "run", job, "--output", "BEM", "--quiet"}, dir);
    ASSERT_EQ(rc, 0) << read_file(dir.file("stderr.txt"));
    const std::vector<std::string> trace = stage_lines(read_file(dir.file("BEM.TRC")));
    ASSERT_FALSE(trace.empty()) << "no trace file";
    EXPECT_EQ(trace, golden_trace());

    // The bounds the sections keep whatever the calculations ask: input
    // processing runs again only on the one restart; at most six support
    // passes in the loads loop and one in the second pass of the chain; the
    // saddle analysis once per loads loop (two: before and after the second
    // pass), once more for each loads repeat it asks for, and at most three
    // repeats for each of its two counters.
    EXPECT_LE(count(trace, "B_ASSIGN"), 2);
    EXPECT_LE(count(trace, "B_VERSUP"), 7);
    EXPECT_LE(count(trace, "B_ZICANA"), 10);
}

TEST(CallTrace, WithoutTheTraceOptionNoTraceFileIsWritten) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("bem.KMT");
    copy_file(kSampleJob, job);
    const int rc = run_program({HX_CLI, "run", job, "--output", "BEM", "--quiet"}, dir);
    ASSERT_EQ(rc, 0) << read_file(dir.file("stderr.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("BEM.TRC")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("BEM.KMO")));
}

}  // namespace
}  // namespace hxtest
