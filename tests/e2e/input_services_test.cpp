// The input-screen services through the C entry points of the loaded
// library, as a host's input screens use them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "e2e/engine_library.h"

namespace hxtest {
namespace {

// What the callback of ASMEZI found and kept.
struct Arrays {
    float* items = nullptr;
    int64_t* status = nullptr;
    float* defaulted = nullptr;
    bool all_clear = false;
};
Arrays g_arrays;

int64_t capture(float* items, int64_t* status, float* defaulted) {
    g_arrays = Arrays{items, status, defaulted, true};
    for (int i = 0; i < 5000; ++i)
        if (items[i] != 1e-20f || status[i] != 4 || defaulted[i] != 0.0f)
            g_arrays.all_clear = false;
    return 7;
}

class InputServices : public ::testing::Test {
  protected:
    EngineLibrary lib;
    void SetUp() override { ASSERT_TRUE(lib.ok()) << ::dlerror(); }
};

TEST_F(InputServices, ClearHandsTheClearedArraysToTheCallbackAndReturnsItsResult) {
    g_arrays = {};
    // Leave something behind first, so that the clearing shows.
    ASSERT_EQ(lib.asmezi(capture), 7);
    g_arrays.items[99] = 3.0f;
    g_arrays.status[99] = 6;
    g_arrays.defaulted[99] = 1.0f;
    EXPECT_EQ(lib.asmezi(capture), 7);
    ASSERT_NE(g_arrays.items, nullptr);
    EXPECT_TRUE(g_arrays.all_clear);
    EXPECT_EQ(lib.asmezi(nullptr), 0);
}

TEST_F(InputServices, ConversionWithoutUnitKindsLeavesEveryArrayAsItWas) {
    ASSERT_EQ(lib.asmezi(capture), 7);
    for (int i = 0; i < 5000; ++i) {
        g_arrays.items[i] = static_cast<float>(i) * 0.25f;
        g_arrays.status[i] = i % 10;
        g_arrays.defaulted[i] = static_cast<float>(i % 2);
    }
    g_arrays.items[0] = 1.0f;  // unit set: US customary
    const std::vector<float> items(g_arrays.items, g_arrays.items + 5000);
    const std::vector<int64_t> status(g_arrays.status, g_arrays.status + 5000);
    const std::vector<float> flags(g_arrays.defaulted, g_arrays.defaulted + 5000);
    lib.asmeuc();
    EXPECT_EQ(std::memcmp(items.data(), g_arrays.items, 5000 * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(status.data(), g_arrays.status, 5000 * sizeof(int64_t)), 0);
    EXPECT_EQ(std::memcmp(flags.data(), g_arrays.defaulted, 5000 * sizeof(float)), 0);
}

}  // namespace
}  // namespace hxtest
