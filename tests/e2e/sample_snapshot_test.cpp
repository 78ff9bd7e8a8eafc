// Non-regression snapshots of the sample jobs. Every examples/*.KMT runs
// through the command-line host; its results file and the text copy of its
// report must equal tests/snapshots/<sample>.results and <sample>.KMX, and
// the text copy must be the copy of the report read back.
//
// These files are NOT hand-checked: they hold what the samples ran to when
// they were last refreshed, so that a commit that moves a sample value shows
// the move in its own diff (and its message says why). The hand-checked
// goldens are the pages under tests/fixtures/reports/ and the numbers of the
// whole-job tests. Refresh after a change that moves sample values:
//     scripts/refresh-snapshots.sh
// (it runs this test with HX_REFRESH_SNAPSHOTS=1, which writes the files
// instead of comparing them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"
#include "output/report_text_copy.h"

namespace hxtest {
namespace {

const std::string kSnapshots = std::string(HX_SOURCE_DIR) + "/tests/snapshots/";

bool refreshing() {
    const char* v = std::getenv("HX_REFRESH_SNAPSHOTS");
    return v != nullptr && std::string(v) == "1";
}

// The file's lines with what depends on the run's moment or folder taken
// out: the run date and time, and the folder the job ran in.
std::string stable_text(const std::string& text, const std::string& folder) {
    std::string out;
    for (std::string line : lines_of(text)) {
        for (std::size_t at; (at = line.find(folder)) != std::string::npos;)
            line.replace(at, folder.size(), "<run folder>");
        out += line + "\n";
    }
    return out;
}

// Up to ten differing lines of two texts, with their line numbers.
std::string first_differences(const std::string& want, const std::string& got) {
    const std::vector<std::string> a = lines_of(want), b = lines_of(got);
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 10; ++i) {
        const std::string x = i < a.size() ? a[i] : "<none>";
        const std::string y = i < b.size() ? b[i] : "<none>";
        if (x == y) continue;
        out += "line " + std::to_string(i + 1) + "\n  snapshot: " + x + "\n  this run: " + y + "\n";
        ++shown;
    }
    return out;
}

class SampleSnapshot : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleSnapshot, ResultsAndReportAsLastRefreshed) {
    use_private_settings_home();
    const std::string name = GetParam();
    TempFolder dir;
    run_sample(dir, name);
    const std::string folder = dir.path.string();
    // The plain-text copy that the run wrote as it wrote the report is, byte
    // for byte, the copy made by reading the finished report back.
    ASSERT_TRUE(hx::copy_report_text(dir.file(name + ".KMO"), dir.file("read-back.KMX")));
    EXPECT_TRUE(read_file(dir.file(name + ".KMX")) == read_file(dir.file("read-back.KMX")))
        << name << ".KMX is not the copy of " << name << ".KMO";
    for (const std::string ext : {".results", ".KMX"}) {
        std::string produced =
            ext == ".results" ? dir.file(name + ".results") : dir.file(name + ".KMX");
        const std::string got = stable_text(read_file(produced), folder);
        ASSERT_FALSE(got.empty()) << produced;
        const std::string path = kSnapshots + name + ext;
        if (refreshing()) {
            std::filesystem::create_directories(kSnapshots);
            std::ofstream(path, std::ios::binary) << got;
            continue;
        }
        const std::string want = read_file(path);
        ASSERT_FALSE(want.empty())
            << "no snapshot " << path << ": run scripts/refresh-snapshots.sh";
        EXPECT_TRUE(want == got) << name << ext << " moved from its snapshot "
                                 << "(scripts/refresh-snapshots.sh records a move that is meant):\n"
                                 << first_differences(want, got);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSnapshot, ::testing::ValuesIn(sample_job_names()),
                         test_name_of);

// Every snapshot belongs to a sample: a sample renamed or removed takes its
// snapshots with it.
TEST(SampleSnapshots, EachBelongsToASample) {
    const std::vector<std::string> samples = sample_job_names();
    for (const std::string& f : names_in(kSnapshots)) {
        if (f == "README.md") continue;
        const std::string stem = f.substr(0, f.rfind('.'));
        EXPECT_TRUE(std::find(samples.begin(), samples.end(), stem) != samples.end())
            << f << " has no sample in examples/";
    }
}

}  // namespace
}  // namespace hxtest
