// Reads of record words that no routine of the run wrote. Every sample job
// and the variant jobs of tests/fixtures/unwritten (small edits of samples
// that reach pages no sample prints) run with the unwritten-word check on
// (HXMECH_CHECK_UNWRITTEN names the log); each read the check logs must be
// one that docs/unwritten-reads.md declares, with the reason the word is
// legitimately unwritten, and each read that table declares must still be
// logged by some job (a mended read leaves the table). With the check on a
// run gives the same results and report as without it.
//
// The check exists in the test builds only (HX_UNWRITTEN_CHECK); elsewhere
// these cases are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine_library.h"
#include "run_program.h"

namespace hxtest {
namespace {

namespace fs = std::filesystem;

// area, component, record, word, routine: the key of a logged read.
using ReadKey = std::string;

std::vector<std::string> split_tab(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    return out;
}

std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" `");
    const auto e = s.find_last_not_of(" `");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The numbers a cell of the table names: "-", one number, or a list of
// numbers and ranges ("11, 12", "87-94", "1-5, 7").
std::vector<std::string> cell_numbers(const std::string& cell) {
    if (cell == "-") return {cell};
    std::vector<std::string> out;
    std::istringstream in(cell);
    for (std::string item; std::getline(in, item, ',');) {
        item = trim(item);
        const auto dash = item.find('-');
        if (dash == std::string::npos || dash == 0) {
            out.push_back(item);
            continue;
        }
        const int first = std::stoi(item.substr(0, dash));
        const int last = std::stoi(item.substr(dash + 1));
        for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    }
    return out;
}

// The declared reads: the rows of the tables in docs/unwritten-reads.md
// ("| area | component | record | word | routine | status | reason |"). A
// row may name several components, records and words (lists and ranges);
// it declares each combination of them.
std::map<ReadKey, std::string> declared_reads() {
    std::map<ReadKey, std::string> out;
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/docs/unwritten-reads.md");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("| record |") && !line.starts_with("| calc_args |") &&
            !line.starts_with("| master |"))
            continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string c; std::getline(row, c, '|');) cells.push_back(trim(c));
        if (cells.size() < 7) continue;
        for (const std::string& component : cell_numbers(cells[1]))
            for (const std::string& record : cell_numbers(cells[2]))
                for (const std::string& word : cell_numbers(cells[3]))
                    out[cells[0] + "\t" + component + "\t" + record + "\t" + word + "\t" +
                        cells[4]] = cells[5];
    }
    return out;
}

std::vector<std::string> jobs_in(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".KMT") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct CheckedRun {
    int status = -1;
    std::string results;
    std::string report;
    std::vector<std::string> log;  // the check's log lines
};

// Run a job by the command-line host, with the check on when `checked`.
CheckedRun run_job(const TempFolder& dir, const std::string& job_path, bool checked) {
    const std::string name = fs::path(job_path).stem().string();
    const std::string job = dir.file(name + ".KMT");
    copy_file(job_path, job);
    const std::string log = dir.file(name + ".unwritten");
    if (checked)
        ::setenv("HXMECH_CHECK_UNWRITTEN", log.c_str(), 1);
    else
        ::unsetenv("HXMECH_CHECK_UNWRITTEN");
    CheckedRun r;
    r.status = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                           dir.file(name + ".stdout"));
    ::unsetenv("HXMECH_CHECK_UNWRITTEN");
    r.results = read_file(dir.file(name + ".results"));
    r.report = read_file(dir.file(name + ".KMX"));
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) r.log.push_back(line);
    return r;
}

class UnwrittenReads : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
#if !HX_UNWRITTEN_CHECK
        GTEST_SKIP() << "the unwritten-word check is compiled into the test builds only";
#endif
        use_private_settings_home();
    }
};

// Every read the check logs is declared; the log names the routine and the
// source line of each read that is not.
TEST_P(UnwrittenReads, EveryLoggedReadIsDeclared) {
    const std::map<ReadKey, std::string> declared = declared_reads();
    TempFolder dir;
    const CheckedRun r = run_job(dir, GetParam(), true);
    ASSERT_EQ(r.status, 0) << GetParam();
    std::string undeclared;
    for (const std::string& line : r.log) {
        const std::vector<std::string> f = split_tab(line);
        ASSERT_GE(f.size(), 8u) << line;
        // The Master Array reads are a survey for now (docs/unwritten-reads.md,
        // "The Master Array"): most are reads of cells the job leaves at 0 (not
        // given), which the cell's 0 stands for; they are listed, not failed.
        if (f[0] == "master") continue;
        const ReadKey key = f[0] + "\t" + f[1] + "\t" + f[2] + "\t" + f[3] + "\t" + f[4];
        if (!declared.contains(key)) undeclared += line + "\n";
    }
    EXPECT_TRUE(undeclared.empty()) << "reads of unwritten words, neither mended nor declared in "
                                       "docs/unwritten-reads.md:\n"
                                    << undeclared;
}

std::vector<std::string> sample_jobs() {
    return jobs_in(fs::path(HX_SOURCE_DIR) / "examples");
}
std::vector<std::string> variant_jobs() {
    return jobs_in(fs::path(HX_TEST_DATA_DIR) / "unwritten");
}

std::string job_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = fs::path(info.param).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// The Master Array cells are watched as well. In the fixed-tubesheet sample
// the job gives neither the front tubesheet's gasket diameter nor its width
// (ZDIMD and ZDIMB of component 11) and has no component 15 (its ZMAT is 0):
// the tubesheet checks' gasket routine tests the two gasket cells for "not
// given" and then fills them with their defaults, so its reads are reads
// before their writer; it tests ZMAT(15) too, which no routine of the run
// writes. Each master line names the cell by component and column and says
// which of the two it is, and names the component in calculation: the
// gasket routine runs for the rear tubesheet (component 12) and reads the
// front tubesheet's cells, a read between components.
TEST(UnwrittenReadsCheck, MasterArrayReadsOfUnwrittenCellsAreLogged) {
#if !HX_UNWRITTEN_CHECK
    GTEST_SKIP() << "the unwritten-word check is compiled into the test builds only";
#endif
    use_private_settings_home();
    TempFolder dir;
    const CheckedRun r =
        run_job(dir, std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT", true);
    ASSERT_EQ(r.status, 0);
    std::set<std::string> gasket;
    std::set<std::string> across;  // cell component, column, component in calculation
    int master = 0;
    for (const std::string& line : r.log) {
        const std::vector<std::string> f = split_tab(line);
        if (f.empty() || f[0] != "master") continue;
        ++master;
        ASSERT_EQ(f.size(), 9u) << line;
        EXPECT_TRUE(f[7] == "unwritten" || f[7] == "read before written") << line;
        if (f[4] == "hx::{anonymous}::front_gasket_dimensions") {
            gasket.insert(f[1] + " " + f[2] + " " + f[7]);
            across.insert(f[1] + " " + f[2] + " in " + f[8]);
        }
    }
    EXPECT_GT(master, 0);
    EXPECT_TRUE(gasket.contains("11 ZDIMD read before written"));
    EXPECT_TRUE(gasket.contains("11 ZDIMB read before written"));
    EXPECT_TRUE(gasket.contains("15 ZMAT unwritten"));
    EXPECT_TRUE(across.contains("11 ZDIMD in 12"));
    EXPECT_TRUE(across.contains("11 ZDIMB in 12"));
}

INSTANTIATE_TEST_SUITE_P(Samples, UnwrittenReads, ::testing::ValuesIn(sample_jobs()), job_name);
INSTANTIATE_TEST_SUITE_P(Variants, UnwrittenReads, ::testing::ValuesIn(variant_jobs()), job_name);

// Each declared read is still logged by some job: a read that was mended
// leaves the table, so the table says only what is true.
TEST(UnwrittenReadsTable, EveryDeclaredReadIsStillLogged) {
#if !HX_UNWRITTEN_CHECK
    GTEST_SKIP() << "the unwritten-word check is compiled into the test builds only";
#endif
    use_private_settings_home();
    std::map<ReadKey, std::string> declared = declared_reads();
    if (declared.empty()) GTEST_SKIP() << "docs/unwritten-reads.md declares no read";
    std::vector<std::string> jobs = sample_jobs();
    for (const std::string& v : variant_jobs()) jobs.push_back(v);
    TempFolder dir;
    for (const std::string& job : jobs) {
        const CheckedRun r = run_job(dir, job, true);
        for (const std::string& line : r.log) {
            const std::vector<std::string> f = split_tab(line);
            if (f.size() >= 5)
                declared.erase(f[0] + "\t" + f[1] + "\t" + f[2] + "\t" + f[3] + "\t" + f[4]);
        }
    }
    std::string stale;
    for (const auto& [key, status] : declared) stale += key + "\n";
    EXPECT_TRUE(stale.empty()) << "declared reads no job logs any more:\n" << stale;
}

// The check changes nothing a run gives: the results file and the report of
// a sample with the check on equal those of the same run without it.
TEST(UnwrittenReadsCheck, LeavesResultsAndReportUnchanged) {
#if !HX_UNWRITTEN_CHECK
    GTEST_SKIP() << "the unwritten-word check is compiled into the test builds only";
#endif
    use_private_settings_home();
    for (const char* sample : {"bem-fixed-us", "aes-floating-si"}) {
        SCOPED_TRACE(sample);
        const std::string job = std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT";
        TempFolder plain_dir;
        TempFolder checked_dir;
        const CheckedRun plain = run_job(plain_dir, job, false);
        const CheckedRun checked = run_job(checked_dir, job, true);
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(checked.status, 0);
        EXPECT_TRUE(plain.log.empty());
        EXPECT_FALSE(plain.results.empty());
        EXPECT_EQ(checked.results, plain.results);
        EXPECT_EQ(checked.report, plain.report);
    }
}

}  // namespace
}  // namespace hxtest
