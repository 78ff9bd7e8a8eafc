// The kettle sample jobs examples/bku-kettle-us.KMT and its Division 2
// variant examples/bku-div2-us.KMT through run set-up and the whole
// calculation section: the kettle reducer's two cone junctions (183 at the
// kettle cylinder, 184 at the shell) are checked and stored under record
// 183, and every pressure part gets its MDMT entry in record 130.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "data/access.h"
#include "run/main_routine.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class SampleJobKettle : public test::RunEnvFixture {
  protected:
    void run(const char* name) {
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name,
                                   job + "HX01.KMT");
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
        KMAIN();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
        B_bmain1();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    }
    static float word(int64_t k, int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, k, status);
        EXPECT_EQ(status, 0) << "no record of " << k;
        return engine().records.read.word(n);
    }
};

// Record 183 holds both ends. Shell side 150 psi at 350 F, SA-516 70
// (S = 20000 psi, ASME II-D Table 1A), spot radiography: E1 = 0.85 (the
// default of radiography code 2). P / (S_s E1) = 150 / 17000 = 0.0088235:
//   large end, Table 1-5.1: Delta = 28.5 + 0.8235 x 1.5 = 29.735 deg;
//   small end, Table 1-5.2: Delta = 6 + (0.0038235 / 0.005) x 3
//                                 = 8.294 deg;
// both below the 30 deg half-apex angle, so both ends are checked.
TEST_F(SampleJobKettle, ReducerJunctionsAreChecked) {
    run("bku-kettle-us.KMT");
    ASSERT_GT(ZMAT(126), 0.0f);
    ASSERT_GT(ZMAT(127), 0.0f);
    EXPECT_FLOAT_EQ(word(183, 1), 150.0f);                // P
    EXPECT_FLOAT_EQ(word(183, 13), 30.0f);                // alpha, large end
    EXPECT_FLOAT_EQ(word(183, 34), 30.0f);                // alpha, small end
    EXPECT_NEAR(word(183, 20), 150.0f / 17000.0f, 1e-6);  // P / (S_s E1)
    EXPECT_NEAR(word(183, 21), 29.735f, 1e-3);            // Delta, large end
    EXPECT_NEAR(word(183, 42), 8.294f, 1e-3);             // Delta, small end
    // Every existing pressure part has its MDMT entry.
    for (int64_t k : {1, 2, 5, 7, 126, 127}) {
        if (!(ZMAT(k) > 0)) continue;
        bool found = false;
        for (int n = 1; n <= 100 && !found; ++n)
            found = std::fabs(word(130, 5 * n - 2)) == static_cast<float>(k);
        EXPECT_TRUE(found) << "component " << k;
    }
}

// The Division 2 variant: the junction-stress check cannot run without its
// coefficient tables and says so; the Division 1 junction rules still ran.
TEST_F(SampleJobKettle, Division2VariantSaysTheTablesAreNotCarried) {
    run("bku-div2-us.KMT");
    EXPECT_EQ(X(1109), 2.0f);
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& s) {
        return s.find("coefficient tables not carried") != std::string::npos;
    }));
    EXPECT_NEAR(word(183, 21), 29.735f, 1e-3);
}

}  // namespace
}  // namespace hx
