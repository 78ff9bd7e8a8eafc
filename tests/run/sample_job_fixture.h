// A sample job of examples/ through run set-up and the whole calculation
// section, with readers of the stored component records.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "data/access.h"
#include "run/main_routine.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx::test {

class SampleJobRun : public RunEnvFixture {
  protected:
    // examples/<name>, with `edit` applied to its text, as the job; then
    // KMAIN and B_bmain1.
    void run_calculation(const std::string& name,
                         const std::function<void(std::string&)>& edit = nullptr) {
        std::ifstream in(std::string(HX_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty()) << name;
        if (edit) edit(text);
        std::ofstream(job + "HX01.KMT", std::ios::binary) << text;
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
        KMAIN();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
        B_bmain1();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    }

    // Word n of component k's stored records.
    static float word(int64_t k, int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, k, status);
        EXPECT_EQ(status, 0) << "no record of " << k;
        return engine().records.read.word(n);
    }

    // The number (1..100) of component k's MDMT entry in record 130; 0 when
    // it has none.
    static int mdmt_entry(int64_t k) {
        for (int n = 1; n <= 100; ++n)
            if (std::fabs(word(130, 5 * n - 2)) == static_cast<float>(k)) return n;
        return 0;
    }
};

}  // namespace hx::test
