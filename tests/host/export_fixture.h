// A design model for the tests of the named-results export: every run-scoped
// area cleared, a run environment whose scratch folder holds the record
// store, the built program folder (vocabularies, material data) and a results
// file read back line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"
#include "util/vocabulary.h"

namespace hx::test {

class ExportTest : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        const std::string built = std::string(HX_PROGRAM_DIR) + "/";
        engine().paths.program_folder = built;
        copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, built);
        results_ = root + "results.txt";
        ASSERT_TRUE(open_results_file(results_.c_str()));
        ZTKS(124) = 1;  // US customary
        RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
        ZDIMG(123) = 1;  // design-code selector
        ZTKS(125) = 1;   // fixed tubesheets
    }
    void TearDown() override {
        close_results_file();
        RunEnvFixture::TearDown();
    }

    // Store records for component k: the given words (1..600) in `count`
    // records, every other word 0.
    static void store(int64_t k, std::initializer_list<std::pair<int, float>> words,
                      int64_t count = 6) {
        RecordBuffers& w = engine().records.write;
        w.word.fill(0.0f);
        for (const auto& [n, v] : words) w.word(n) = v;
        int64_t not_stored = 0;
        DSKIO(2, 1, count, k, not_stored);
    }

    // Everything written so far (the file is closed and opened again for
    // appending).
    std::string text() {
        close_results_file();
        std::ifstream in(results_, std::ios::binary);
        std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        open_results_file(results_.c_str());
        return s;
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::istringstream in(text());
        std::string line;
        while (std::getline(in, line)) out.push_back(line);
        return out;
    }
    // Forget what was written so far.
    void clear_results() {
        close_results_file();
        std::remove(results_.c_str());
        open_results_file(results_.c_str());
    }
    // The block of a result: its header line and the element lines after it
    // (one line for a scalar); empty when the result was not written.
    std::vector<std::string> block(const std::string& name) {
        const std::vector<std::string> all = lines();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!all[i].starts_with(name + ",")) continue;
            const std::string rest = all[i].substr(name.size() + 1);
            if (!rest.starts_with("0,") || rest.ends_with(",0")) return {all[i]};
            const int n = std::stoi(rest.substr(2));
            std::vector<std::string> b(all.begin() + static_cast<std::ptrdiff_t>(i),
                                       all.begin() + static_cast<std::ptrdiff_t>(i + 1 + n));
            return b;
        }
        return {};
    }
    bool written(const std::string& name) { return !block(name).empty(); }
    // The names of the results written, in order.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        const std::vector<std::string> all = lines();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::size_t comma = all[i].find(',');
            const std::string name = all[i].substr(0, comma);
            out.push_back(name);
            const std::string rest = all[i].substr(comma + 1);
            if (rest.starts_with("0,") && !rest.ends_with(",0")) i += std::stoul(rest.substr(2));
        }
        return out;
    }

    std::string results_;
};

}  // namespace hx::test
