// The external-load pages of a nozzle from the allowable-load block of its
// record (words 151 to 200).
#include "reports/nozzles/nozzle_load_pages.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_pages;

class NozzleLoadPages : public test::NozzlePages {
  protected:
    void SetUp() override {
        NozzlePages::SetUp();
        ZMAT(61) = 1109;
        ZDIMF(61) = 1;
    }
    // Store nozzle 61's two records with block word k at record word 150 + k.
    static void store(const std::array<float, 50>& block) { NozzlePages::store(61, 2, 151, block); }
    // A block as the load check leaves it: W = 1000 lbf and M = 5000 lbf-in
    // allowed, q = W/M = 0.2 lbf per lbf-in; the given loads W = 100 lbf,
    // M1 = 500 and M2 = 1000 lbf-in. By hand:
    //   moment allowed with W (word 35)   = (1000 - 100)/0.2 = 4500 lbf-in
    //   load allowed with M1 (word 36)    = 1000 - 500 x 0.2 = 900 lbf
    //   load allowed with M2 (word 37)    = 1000 - 1000 x 0.2 = 800 lbf
    static std::array<float, 50> block() {
        std::array<float, 50> b{};
        b[0] = 100;      // radial load
        b[2] = 500;      // first moment
        b[4] = 1000;     // second moment
        b[8] = 150;      // design pressure
        b[31] = 24.75f;  // host outside diameter
        b[28] = 1000;    // allowable radial load
        b[29] = 5000;    // allowable moment
        b[34] = 4500;
        b[35] = 900;
        b[36] = 800;
        return b;
    }
};

// Page 3 prints the forces and the moment that its unit fields name: the
// loads allowed with M1 and with M2 (forces) and the moment allowed with W.
TEST_F(NozzleLoadPages, CheckPagePrintsTheLoadsLeftByEachLoad) {
    store(block());
    int64_t current = 0;
    B_NZLOAD_PAGES("DO ", current);
    EXPECT_EQ(current, 71);
    ASSERT_EQ(test::sent_keys(), (std::vector<std::string>{"B_AC0033", "B_AC0034", "B_AC0035"}));
    const auto& v = sent_pages()[2].values;
    ASSERT_EQ(v.size(), 11u);
    EXPECT_EQ(v[5], "900 lbf");
    EXPECT_EQ(v[6], "800 lbf");
    EXPECT_EQ(v[7], "4500 lbf*in");
    EXPECT_EQ(v[9], "3");
    EXPECT_EQ(v[10], "3");
    // Page 1: the shell diameter is the outside diameter D (block word 32)
    // from which the check took Rm = (D - t + c)/2.
    EXPECT_NEAR(number(sent_pages()[0].values[10]), 24.75, 1e-4);
}

// Block words 2 and 31 are not written by the check: whatever they hold
// (here 99 and 23.5) does not reach the page, which shows D = 24.75; a zero
// outside diameter leaves the nozzle out even with word 31 above 0.
TEST_F(NozzleLoadPages, ShellDiameterIsTheOutsideDiameterOfTheCheck) {
    std::array<float, 50> b = block();
    b[1] = 99;
    b[30] = 23.5f;
    store(b);
    int64_t current = 0;
    B_NZLOAD_PAGES("DO ", current);
    ASSERT_EQ(sent_pages().size(), 3u);
    EXPECT_NEAR(number(sent_pages()[0].values[10]), 24.75, 1e-4);
    sent_pages().clear();
    b[31] = 0;
    store(b);
    B_NZLOAD_PAGES("DO ", current);
    EXPECT_TRUE(sent_pages().empty());
}

// No pages: a check that did not run (word 34 = 1), a zero design pressure,
// a nozzle that does not exist.
TEST_F(NozzleLoadPages, NothingWithoutAResult) {
    for (int c = 0; c < 3; ++c) {
        std::array<float, 50> b = block();
        if (c == 0) b[33] = 1;
        if (c == 1) b[8] = 0;
        store(b);
        ZMAT(61) = c == 2 ? 0.0f : 1109.0f;
        int64_t current = 0;
        B_NZLOAD_PAGES("DO ", current);
        EXPECT_TRUE(sent_pages().empty()) << c;
    }
}

}  // namespace
}  // namespace hx
