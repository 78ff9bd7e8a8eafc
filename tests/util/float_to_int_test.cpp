#include "util/float_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hx {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct IntCase {
    float x;
    int expected;
};

// Truncation toward zero, saturating at the int range. The largest float
// below 2^31 is 2^31 - 128 = 2147483520; 2147483647.0f rounds up to
// 2^31 = 2147483648 and so saturates to INT_MAX. -2^31 is INT_MIN exactly.
TEST(TruncToInt, TruncatesTowardZeroAndSaturates) {
    const IntCase cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
        {1e38f, kIntMax},
        {-1e38f, kIntMin},
        {std::numeric_limits<float>::infinity(), kIntMax},
        {-std::numeric_limits<float>::infinity(), kIntMin},
        {2.9f, 2},
        {-2.9f, -2},
        {0.99f, 0},
        {-0.99f, 0},
        {2147483647.0f, kIntMax},     // = 2^31, one past INT_MAX
        {2147483520.0f, 2147483520},  // largest float below 2^31
        {-2147483648.0f, kIntMin},    // -2^31 exactly
        {-2147483904.0f, kIntMin},    // next float below -2^31
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(trunc_to_int(c.x), c.expected);
    }
}

// The 8-byte form: 2^63 saturates, 2.9 and -2.9 truncate toward zero.
TEST(TruncToInt64, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(trunc_to_int64(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(trunc_to_int64(1e38f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(trunc_to_int64(-1e38f), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(trunc_to_int64(2.9f), 2);
    EXPECT_EQ(trunc_to_int64(-2.9f), -2);
    EXPECT_EQ(trunc_to_int64(2147483647.0f), INT64_C(2147483648));
}

}  // namespace
}  // namespace hx
