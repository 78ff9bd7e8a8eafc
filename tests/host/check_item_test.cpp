// The check of one item: range and code checks, presences, the default
// variable carried from check to check, and what the check writes back.
#include "host/check_item.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/access.h"
#include "host/input_services.h"

namespace hx {
namespace {

class CheckItem : public ::testing::Test {
  protected:
    void SetUp() override { B_CLEAR_INPUT(nullptr); }
    int64_t status(int item) { return engine().input.status(item); }
    // Check item 100 holding v with the given check and return its status.
    int64_t run(float v, int64_t kind, int64_t presence, float lo_h, float lo_s, float hi_s,
                float hi_h) {
        X(100) = v;
        float d = 77.0f;
        B_CHECK_ITEM(100, kind, presence, d, lo_h, lo_s, hi_s, hi_h);
        return status(100);
    }
};

struct RangeCase {
    float value;
    int64_t status;
};

// Limits 0, 1, 9, 10 (hard min, soft min, soft max, hard max).
TEST_F(CheckItem, RangeVerdictsBetweenSoftAndHardLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RangeCase cases[] = {{10.0f, 5}, {10.5f, 6}, {9.0f, 4}, {0.5f, 5}, {0.0f, 5},
                               {-0.1f, 6}, {1.0f, 4},  {5.0f, 4}, {nan, 6}};
    for (const RangeCase& c : cases)
        EXPECT_EQ(run(c.value, kRangeCheck, kRequired, 0, 1, 9, 10), c.status) << c.value;
}

TEST_F(CheckItem, AnUnsetItemByPresence) {
    D(100) = 0.0f;
    EXPECT_EQ(run(kUnset, kRangeCheck, kRequired, 0, 0, 1, 1), kStatusMissing);
    EXPECT_EQ(X(100), kUnset);
    EXPECT_EQ(D(100), 0.0f);

    EXPECT_EQ(run(kUnset, kRangeCheck, kOptional, 0, 0, 1, 1), kStatusOk);
    EXPECT_EQ(X(100), kUnset);
    EXPECT_EQ(D(100), 0.0f);

    EXPECT_EQ(run(kUnset, kRangeCheck, kDefaulted, 0, 0, 1, 1), kStatusOk);
    EXPECT_EQ(X(100), 77.0f);  // the default argument
    EXPECT_EQ(D(100), 1.0f);

    // A value above 1e15 counts as unset and is replaced.
    EXPECT_EQ(run(2e15f, kRangeCheck, kDefaulted, 0, 0, 1, 1), kStatusOk);
    EXPECT_EQ(X(100), 77.0f);
}

TEST_F(CheckItem, CodeVerdicts) {
    struct CodeCase {
        float value;
        float lo, hi;
        int64_t presence;
        int64_t status;
    };
    const CodeCase cases[] = {
        {1.0f, 0, 2, kRequired, 4},
        {1.5f, 0, 2, kRequired, 6},
        {3.0f, 0, 2, kRequired, 6},
        {0.0f, 0, 2, kRequired, 4},
        {kUnset, 0, 2, kOptional, 6},  // the marker is no whole number
        {kUnset, 0, 2, kRequired, 6},
        {7.0f, 0, kNoLimit, kRequired, 4},
        {123456.0f, 0, kNoLimit, kRequired, 4},
        {2.5f, 0, kNoLimit, kRequired, 6},
        {-1.0f, 0, kNoLimit, kRequired, 6},
        {-1.0f, -1, 2, kRequired, 4},
        {2.0f, 2.9f, 2.9f, kRequired, 4},  // codes are the truncated limits
        {3.0f, 5, 2, kRequired, 6},        // upper code below the lower one
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(run(c.value, kCodeCheck, c.presence, c.lo, 0, 0, c.hi), c.status)
            << c.value << " in " << c.lo << ".." << c.hi;
}

TEST_F(CheckItem, ACodeCheckDefaultsAnUnsetItemAndNeverWritesTheDefault) {
    X(100) = kUnset;
    float d = 2.0f;
    B_CHECK_ITEM(100, kCodeCheck, kDefaulted, d, 0, 0, 0, 4);
    EXPECT_EQ(X(100), 2.0f);
    EXPECT_EQ(D(100), 1.0f);
    EXPECT_EQ(status(100), kStatusOk);
    X(101) = 3.0f;
    B_CHECK_ITEM(101, kCodeCheck, kDefaulted, d, 0, 0, 0, 4);
    EXPECT_EQ(d, 2.0f);
}

// One default variable for two range checks in a row: the first accepts 3,
// the second (unset, defaulted, no new default) takes the 3 over.
TEST_F(CheckItem, TheDefaultVariableCarriesTheLastAcceptedValue) {
    float d = 0.0f;
    X(100) = 3.0f;
    B_CHECK_ITEM(100, kRangeCheck, kOptional, d, 0, 0, 10, 10);
    X(101) = kUnset;
    B_CHECK_ITEM(101, kRangeCheck, kDefaulted, d, 0, 0, 10, 10);
    EXPECT_EQ(X(101), 3.0f);
    EXPECT_EQ(D(101), 1.0f);

    // A rejected value leaves the variable alone; so does a warning's absence.
    X(102) = 50.0f;
    B_CHECK_ITEM(102, kRangeCheck, kOptional, d, 0, 0, 10, 10);
    EXPECT_EQ(d, 3.0f);
    X(103) = 10.0f;  // warning band of limits 0/1-9/10 still counts as accepted
    B_CHECK_ITEM(103, kRangeCheck, kOptional, d, 0, 1, 9, 10);
    EXPECT_EQ(d, 10.0f);
}

TEST_F(CheckItem, TheFlagIsOnlyEverRaised) {
    X(100) = 5.0f;
    D(100) = 1.0f;
    float d = 0.0f;
    B_CHECK_ITEM(100, kRangeCheck, kDefaulted, d, 0, 0, 10, 10);
    EXPECT_EQ(D(100), 1.0f);
    EXPECT_EQ(X(100), 5.0f);
}

TEST_F(CheckItem, ItemNumbersOutsideTheVectorAreIgnored) {
    float d = 1.0f;
    B_CHECK_ITEM(0, kRangeCheck, kRequired, d, 0, 0, 1, 1);
    B_CHECK_ITEM(-4, kRangeCheck, kRequired, d, 0, 0, 1, 1);
    B_CHECK_ITEM(5001, kRangeCheck, kRequired, d, 0, 0, 1, 1);
    for (int n = 1; n <= kInputItems; ++n) ASSERT_EQ(engine().input.status(n), 4) << n;
}

}  // namespace
}  // namespace hx
