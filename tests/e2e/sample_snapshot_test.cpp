// Non-regression snapshots of the sample jobs. Every examples/*.KMT runs
// through the command-line host; its results file and the text copy of its
// report are held against tests/snapshots/<sample>.results and <sample>.KMX,
// and the text copy must be the copy of the report read back.
//
// The results are compared as named results: each name with its values,
// numbers as numbers (a value printed with other digits but equal as a
// number has not moved), texts and messages as they stand. The report copy
// is compared line by line as page text.
//
// These files are NOT hand-checked: they hold what the samples ran to when
// they were last refreshed, so that a commit that moves a sample value shows
// the move in its own diff (and its message lists the moved results). The
// hand-checked goldens are the pages under tests/fixtures/reports/ and the
// numbers of the whole-job tests. Refresh after a change that moves sample
// values:
//     scripts/refresh-snapshots.sh
// (it runs the hand-checked whole-job tests, then this test with
// HX_REFRESH_SNAPSHOTS=<folder>, which writes the files there instead of
// comparing them, refuses a run with a RunError line, missing forms or a new
// Error message, and lists the named results that moved).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/report_text.h"
#include "e2e/run_program.h"
#include "output/report_text_copy.h"

namespace hxtest {
namespace {

const std::string kSnapshots = std::string(HX_SOURCE_DIR) + "/tests/snapshots/";

// The folder a refresh writes the files into (HX_REFRESH_SNAPSHOTS; "1"
// names the snapshots' own folder), or "" when the test compares.
std::string refresh_folder() {
    const char* v = std::getenv("HX_REFRESH_SNAPSHOTS");
    if (v == nullptr || *v == '\0') return "";
    return std::string(v) == "1" ? kSnapshots : std::string(v) + "/";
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

// One named result of a results file: its name (with the occurrence number
// when a name comes again) and the values of its header and element lines.
// A message line is kept whole, under its order in the file.
struct NamedResult {
    std::string label;
    std::vector<std::string> values;
};

std::vector<NamedResult> named_results(const std::string& text) {
    const std::vector<std::string> lines = lines_of(text);
    std::vector<NamedResult> out;
    std::map<std::string, int> seen;
    int messages = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("Message,", 0) == 0 || line.rfind("RunError,", 0) == 0) {
            out.push_back({"message " + std::to_string(++messages), {line}});
            continue;
        }
        const std::size_t comma = line.find(',');
        const std::size_t last = line.rfind(',');
        if (comma == std::string::npos || last == comma) continue;
        const std::string name = line.substr(0, comma);
        NamedResult r;
        const int k = seen[name]++;
        r.label = k == 0 ? name : name + "#" + std::to_string(k + 1);
        r.values.push_back(line.substr(comma + 1, last - comma - 1));
        const int count = std::atoi(line.c_str() + last + 1);
        for (int j = 0; j < count && i + 1 < lines.size(); ++j) {
            const std::string& e = lines[++i];
            const std::size_t c = e.rfind(',');
            r.values.push_back(c == std::string::npos ? e : e.substr(0, c));
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Two values of a named result are the same when both are numbers equal as
// numbers, or both texts equal (blanks at the ends not counting).
bool same_value(const std::string& a, const std::string& b) {
    if (a == b) return true;
    char* end_a = nullptr;
    char* end_b = nullptr;
    const double x = std::strtod(a.c_str(), &end_a);
    const double y = std::strtod(b.c_str(), &end_b);
    const auto blank_to_end = [](const char* p) {
        while (*p == ' ') ++p;
        return *p == '\0';
    };
    if (end_a != a.c_str() && end_b != b.c_str() && blank_to_end(end_a) && blank_to_end(end_b))
        return x == y;
    const auto trim = [](const std::string& t) {
        const std::size_t f = t.find_first_not_of(' ');
        return f == std::string::npos ? std::string() : t.substr(f, t.find_last_not_of(' ') - f + 1);
    };
    return trim(a) == trim(b);
}

// Up to ten named results that moved, with their old and new values.
std::string moved_results(const std::string& want, const std::string& got) {
    const std::vector<NamedResult> a = named_results(want), b = named_results(got);
    std::map<std::string, const NamedResult*> old;
    for (const NamedResult& r : a) old[r.label] = &r;
    std::string out;
    int shown = 0;
    std::size_t matched = 0;
    for (const NamedResult& r : b) {
        if (shown >= 10) break;
        const auto it = old.find(r.label);
        if (it == old.end()) {
            out += "  " + r.label + ": new in this run\n";
            ++shown;
            continue;
        }
        ++matched;
        const NamedResult& o = *it->second;
        for (std::size_t j = 0; j < std::max(o.values.size(), r.values.size()); ++j) {
            const std::string x = j < o.values.size() ? o.values[j] : "<none>";
            const std::string y = j < r.values.size() ? r.values[j] : "<none>";
            if (same_value(x, y)) continue;
            out += "  " + r.label + (j > 0 ? "[" + std::to_string(j) + "]" : "") + ": " + x +
                   " -> " + y + "\n";
            ++shown;
            break;
        }
    }
    if (shown < 10 && matched < a.size())
        out += "  " + std::to_string(a.size() - matched) + " named results of the snapshot are not in this run\n";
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
        const std::string refresh = refresh_folder();
        if (!refresh.empty()) {
            std::filesystem::create_directories(refresh);
            std::ofstream(refresh + name + ext, std::ios::binary) << got;
            continue;
        }
        const std::string path = kSnapshots + name + ext;
        const std::string want = read_file(path);
        ASSERT_FALSE(want.empty())
            << "no snapshot " << path << ": run scripts/refresh-snapshots.sh";
        if (ext == std::string(".results")) {
            const std::string moves = moved_results(want, got);
            EXPECT_TRUE(moves.empty())
                << name << ext << ": named results moved from the snapshot "
                << "(scripts/refresh-snapshots.sh records a move that is meant):\n"
                << moves;
        } else {
            EXPECT_TRUE(want == got) << name << ext << " moved from its snapshot "
                                     << "(scripts/refresh-snapshots.sh records a move that is meant):\n"
                                     << first_differences(want, got);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSnapshot, ::testing::ValuesIn(sample_job_names()),
                         test_name_of);

// The comparison of named results: a value printed with other digits but
// equal as a number has not moved; a changed number, text, message or
// element count has.
TEST(SampleSnapshots, NamedResultsCompareAsNumbers) {
    const std::string base =
        "Message,Note; 923;101;250.000000; 0;0.000000; 0,0\n"
        "ShlCylActThk,0.375000,0\n"
        "ArMAWPDesign,0,2\n220.126480,*\n150.000000,+\n"
        "TubShConfig,\"b\",0\n";
    EXPECT_EQ(moved_results(base, base), "");
    // Fewer digits, same numbers.
    EXPECT_EQ(moved_results(base, "Message,Note; 923;101;250.000000; 0;0.000000; 0,0\n"
                                  "ShlCylActThk,0.375,0\n"
                                  "ArMAWPDesign,0,2\n220.12648,*\n150,+\n"
                                  "TubShConfig,\"b\",0\n"),
              "");
    const struct {
        const char* from;
        const char* to;
        const char* moved;
    } cases[] = {
        {"ShlCylActThk,0.375000,0", "ShlCylActThk,0.437500,0", "ShlCylActThk: 0.375000 -> 0.437500"},
        {"150.000000,+", "149.990005,+", "ArMAWPDesign[2]: 150.000000 -> 149.990005"},
        {"\"b\"", "\"c\"", "TubShConfig: \"b\" -> \"c\""},
        {"Note; 923", "Error; 923", "message 1: Message,Note"},
    };
    for (const auto& c : cases) {
        std::string changed = base;
        changed.replace(changed.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_NE(moved_results(base, changed).find(c.moved), std::string::npos)
            << c.from << " -> " << c.to << ":\n" << moved_results(base, changed);
    }
    // A result that went is reported too.
    EXPECT_NE(moved_results(base, "ShlCylActThk,0.375000,0\n").find("not in this run"),
              std::string::npos);
}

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
