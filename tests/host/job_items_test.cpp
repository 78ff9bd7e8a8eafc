// The job's items as the design run's input check takes them: gathered in
// the run's one read of the job file (JobItemsSink beside the engine's
// sink) and as a second read of the same file gives them (read_job_items,
// the reader of `hxmech check`, which the run used before).
#include "host/job_items.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "util/interface_reader.h"
#include "util/string_line_source.h"

namespace hx {
namespace {

std::string read_text_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What the run's check sees: the items of the engine's read of the text, or
// nothing when the run would refuse the job (unreadable or cut short).
struct Gathered {
    bool taken = false;
    JobItems items;
};

Gathered in_the_runs_read(const std::string& text,
                          JobItemsSink::Names names = JobItemsSink::Names::Kept) {
    reset_run_state(engine());
    Gathered g;
    JobItemsSink sink(g.items, names);
    test::StringLineSource src(text);
    bool whole = false;
    g.taken = READ_APP_INTERFACE("ZELKA", src, &whole, &sink) == 0 && whole;
    return g;
}

Gathered in_a_second_read(const std::string& text) {
    Gathered g;
    test::StringLineSource src(text);
    std::string why;
    g.taken = read_job_items(src, g.items, why);
    return g;
}

// Bit for bit: values as stored, flags and (when kept) names.
void expect_same(const Gathered& a, const Gathered& b, const std::string& what, bool names = true) {
    SCOPED_TRACE(what);
    ASSERT_EQ(a.taken, b.taken);
    if (!a.taken) return;
    EXPECT_EQ(a.items.has_unit_set, b.items.has_unit_set);
    EXPECT_EQ(std::bit_cast<uint32_t>(a.items.unit_set), std::bit_cast<uint32_t>(b.items.unit_set));
    ASSERT_EQ(a.items.items.size(), b.items.items.size());
    auto at = b.items.items.begin();
    for (const auto& [n, item] : a.items.items) {
        EXPECT_EQ(n, at->first);
        EXPECT_EQ(std::bit_cast<uint32_t>(item.value), std::bit_cast<uint32_t>(at->second.value))
            << n;
        EXPECT_EQ(item.flag, at->second.flag) << n;
        EXPECT_EQ(item.name, names ? at->second.name : std::string()) << n;
        ++at;
    }
}

std::vector<std::filesystem::path> job_files() {
    std::vector<std::filesystem::path> jobs;
    for (const char* dir : {"/examples", "/tests/fixtures/jobs"})
        for (const auto& e : std::filesystem::directory_iterator(std::string(HX_SOURCE_DIR) + dir))
            if (e.path().extension() == ".KMT") jobs.push_back(e.path());
    return jobs;
}

// Every sample job and variant job: the same items, and each gives some.
TEST(JobItemsOfTheRunsRead, AreThoseOfASecondReadForEveryJob) {
    const auto jobs = job_files();
    ASSERT_GE(jobs.size(), 21u);
    for (const auto& p : jobs) {
        const std::string text = read_text_file(p);
        const Gathered run = in_the_runs_read(text);
        EXPECT_TRUE(run.taken) << p;
        EXPECT_GT(run.items.items.size(), 50u) << p;
        expect_same(run, in_a_second_read(text), p.filename().string());
        // As the design run gathers them: the same, without names.
        expect_same(in_the_runs_read(text, JobItemsSink::Names::Left), in_a_second_read(text),
                    p.filename().string() + " without names", false);
    }
}

// Damaged and cut copies of a sample job: the run refuses exactly those the
// second read refuses, and takes the same items from the others.
TEST(JobItemsOfTheRunsRead, AreThoseOfASecondReadForDamagedJobs) {
    const std::string good =
        read_text_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT");
    std::mt19937 gen(11);
    std::uniform_int_distribution<std::size_t> where(0, good.size() - 1);
    const char kinds[] = {'\'', '"', ',', '/', '*', ' ', '\n', '9', '-', 'e', '.', '0', '1'};
    std::uniform_int_distribution<std::size_t> what(0, sizeof kinds - 1);
    int taken = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text = good;
        for (int k = 0; k < 2; ++k) text[where(gen)] = kinds[what(gen)];
        const Gathered run = in_the_runs_read(text);
        (run.taken ? taken : refused) += 1;
        expect_same(run, in_a_second_read(text), "damaged copy " + std::to_string(i));
    }
    for (std::size_t n = 0; n < good.size(); n += 97) {
        const std::string text = good.substr(0, n);
        expect_same(in_the_runs_read(text), in_a_second_read(text), "cut at " + std::to_string(n));
    }
    // Both kinds occur, so both ways are compared.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace hx
