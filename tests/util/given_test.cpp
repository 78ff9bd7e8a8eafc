// Given: a word's 0 (or, for if_positive, 0 or less and NaN) is "not
// given", never a value of 0; everything else is the word's own value.
#include "util/given.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hx {
namespace {

struct Case {
    float word;
    bool given_unless_zero;
    bool given_if_positive;
};

TEST(Given, ZeroIsNotGivenAndEveryOtherWordIsItsOwnValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, false, false}, {-0.0f, false, false}, {1.0f, true, true}, {-1.0f, true, false},
        {1e-30f, true, true}, {2000.0f, true, true}, {nan, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const Given<float> z = Given<float>::unless_zero(c.word);
        const Given<float> p = Given<float>::if_positive(c.word);
        EXPECT_EQ(z.given(), c.given_unless_zero);
        EXPECT_EQ(static_cast<bool>(p), c.given_if_positive);
        // A given word keeps its value bit for bit; one not given takes the
        // stand-in, never the word's 0.
        if (std::isnan(c.word)) {
            EXPECT_TRUE(std::isnan(z.value()));
            EXPECT_EQ(p.value_or(-7.0f), -7.0f);
            continue;
        }
        EXPECT_EQ(z.value_or(-7.0f), c.given_unless_zero ? c.word : -7.0f);
        EXPECT_EQ(p.value_or(-7.0f), c.given_if_positive ? c.word : -7.0f);
        if (c.given_if_positive) {
            EXPECT_EQ(p.value(), c.word);
        }
    }
}

TEST(Given, DefaultIsNotGivenAndOfIsGivenEvenForZero) {
    constexpr Given<float> none;
    static_assert(!none.given());
    static_assert(none.value_or(3.0f) == 3.0f);
    // A computed 0 is a value when the producer says so.
    constexpr Given<float> zero = Given<float>::of(0.0f);
    static_assert(zero.given());
    static_assert(zero.value() == 0.0f);
    static_assert(zero.value_or(3.0f) == 0.0f);
}

}  // namespace
}  // namespace hx
