// Every sample job stores the MDMT of each of its existing cylinders,
// heads, covers and kettle parts in component 130 (one five-word entry per
// part, word 3 the component number, negative when exempt by thickness).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/access.h"
#include "run/main_routine.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class SampleJobsMdmt : public test::RunEnvFixture,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleJobsMdmt, EveryPressurePartHasItsEntry) {
    std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + GetParam(),
                               job + "HX01.KMT");
    engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
    KMAIN();
    ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    B_bmain1();
    ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    int64_t status = 0;
    DSKIO(1, 1, 0, 130, status);
    ASSERT_EQ(status, 0);
    int checked = 0;
    for (int64_t k : {1, 2, 3, 4, 5, 6, 7, 126, 127}) {
        if (!(ZMAT(k) > 0) || !(ZTKS(k) > 0)) continue;
        ++checked;
        bool found = false;
        for (int n = 1; n <= 100 && !found; ++n) {
            const float* w = &engine().records.read.word(5 * n - 4);
            found = std::fabs(w[2]) == static_cast<float>(k);
            // An MDMT is a whole degree no warmer than the 120 F cap.
            if (found) {
                EXPECT_EQ(w[0], std::trunc(w[0]));
                EXPECT_LE(w[0], 120.0f);
            }
        }
        EXPECT_TRUE(found) << "component " << k;
    }
    EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleJobsMdmt,
                         ::testing::Values("bem-fixed-us.KMT", "beu-utube-si.KMT",
                                           "aes-floating-si.KMT", "bku-kettle-us.KMT",
                                           "bku-div2-us.KMT"));

}  // namespace
}  // namespace hx
