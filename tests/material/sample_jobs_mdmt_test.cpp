// Every sample job stores the MDMT of each of its existing cylinders,
// heads, covers and kettle parts in component 130 (one five-word entry per
// part, word 3 the component number, negative when exempt by thickness).
#include <gtest/gtest.h>

#include <cmath>

#include "data/access.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class SampleJobsMdmt : public test::SampleJobRun,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleJobsMdmt, EveryPressurePartHasItsEntry) {
    run_calculation(GetParam());
    int checked = 0;
    for (int64_t k : {1, 2, 3, 4, 5, 6, 7, 126, 127}) {
        if (!(ZMAT(k) > 0) || !(ZTKS(k) > 0)) continue;
        ++checked;
        const int n = mdmt_entry(k);
        const float t = n > 0 ? word(130, 5 * n - 4) : 0.0f;
        // An MDMT is a whole degree no warmer than the 120 F cap.
        EXPECT_EQ(t, std::trunc(t));
        EXPECT_LE(t, 120.0f);
        EXPECT_GT(n, 0) << "component " << k;
    }
    EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleJobsMdmt,
                         ::testing::Values("bem-fixed-us.KMT", "beu-utube-si.KMT",
                                           "aes-floating-si.KMT", "bku-kettle-us.KMT",
                                           "bku-div2-us.KMT"));

}  // namespace
}  // namespace hx
