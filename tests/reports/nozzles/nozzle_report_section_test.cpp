// The nozzle report section: the order of its writers and the nozzle-flange
// external-load page of each loaded nozzle that exists.
#include "reports/nozzles/nozzle_report_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "data/access.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/nozzles/reinforcement_pages.h"
#include "reports/nozzles/reinforcement_report.h"
#include "reports/pressure/page_capture.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_pages;

class NozzleSection : public test::NozzlePages {
  protected:
    // Record 170 + i of the flange load check, words 1 to 20.
    static void store_flange_check(int i, const std::array<float, 20>& words) {
        store(170 + i, 1, 1, words);
    }
};

// No nozzle: no component pages; the section writers still run, and the
// nozzle-flange summary is printed (with ten blank rows). Loads given for
// nozzle 1, which does not exist, print no flange load page.
TEST_F(NozzleSection, WithoutNozzlesOnlyTheFlangeSummary) {
    X(3801) = 100;
    X(3831) = 500;
    int64_t done = 7;
    B_NOZZLES_SECTION("DO ", done);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(test::sent_keys(), std::vector<std::string>{"B_AC0041"});
}

// Nozzle 3 exists and carries F = 100 lbf and M = 500 lbf-in on a class 150
// flange with G = 8.5 in and FM = 1.2 (ASME B16.5 rating at 300 F, Pr =
// 230 psi; at 70 F 285 psi). By hand:
//   Peq = 4 F/(pi G^2) + 16 M/(pi G^3) = 400/(pi x 72.25) + 8000/(pi x
//         614.125) = 1.7623 + 4.1465 = 5.909 psi
//   Pa  = min(Pr, (1 + FM) Pr - Peq) = min(230, 506 - 5.909) = 230 psi
//   load term 16 M + 4 F G = 8000 + 3400 = 11400
//   capacity pi G^3 ((1 + FM) Pr - Pa) = pi x 614.125 x 276 = 532493
// The page prints these in the order of its fields. Nozzle 2 exists and
// carries a load but its check stored no record: it gets the page that
// says so, not a page of zeros.
TEST_F(NozzleSection, FlangeLoadPageOfEachLoadedNozzle) {
    const float pi = 3.14159265f;
    const float g = 8.5f, f = 100, m = 500, fm = 1.2f, pr = 230, pr2 = 285;
    const float peq = 4 * f / (pi * g * g) + 16 * m / (pi * g * g * g);
    std::array<float, 20> w{};
    w[0] = peq;
    w[1] = std::min(pr, (1 + fm) * pr - peq);
    w[2] = std::min(pr2, (1 + fm) * pr2 - peq);
    w[3] = fm;
    w[6] = f;
    w[7] = m;
    w[11] = g;
    w[14] = w[16] = 16 * m + 4 * f * g;
    w[15] = pi * g * g * g * ((1 + fm) * pr - w[1]);
    w[17] = pi * g * g * g * ((1 + fm) * pr2 - w[2]);
    w[18] = pr;
    w[19] = pr2;
    store_flange_check(3, w);
    ZMAT(62) = ZMAT(63) = 1;
    X(3802) = 50;
    X(3803) = 100;
    X(3833) = 500;
    int64_t done = 0;
    B_NOZZLES_SECTION("DO ", done);
    const std::vector<std::string> keys = test::sent_keys();
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[keys.size() - 3], "B_AC0041");
    EXPECT_EQ(keys[keys.size() - 2], "B_MB0200");
    ASSERT_EQ(keys.back(), "B_TE0013");
    const auto& v = sent_pages().back().values;
    ASSERT_EQ(v.size(), 14u);
    EXPECT_NEAR(number(v[1]), 500, 0.5);   // M
    EXPECT_NEAR(number(v[2]), 100, 0.01);  // F
    EXPECT_NEAR(number(v[3]), 8.5, 1e-4);  // G
    EXPECT_NEAR(number(v[4]), 1.2, 1e-4);  // FM
    EXPECT_NEAR(number(v[5]), 5.91, 0.006);
    EXPECT_NEAR(number(v[6]), 230, 0.01);
    EXPECT_NEAR(number(v[7]), 230, 0.01);
    EXPECT_NEAR(number(v[8]), 11400, 0.5);
    EXPECT_NEAR(number(v[9]), 532493, 3);
    EXPECT_NEAR(number(v[10]), 285, 0.01);
    EXPECT_NEAR(number(v[11]), 285, 0.01);
    EXPECT_NEAR(number(v[12]), 11400, 0.5);
    // pi x 614.125 x (2.2 x 285 - 285) = pi x 614.125 x 342 = 659829
    EXPECT_NEAR(number(v[13]), 659829, 4);
}

// Design-code selector 4: a hillside opening whose pad record holds the
// Division 1 chord-plane widths (pad words 369 = 1.75 in, 370 = 2.5 in,
// 382 = 1) and the VIII-2 4.5 values of the same opening (pad words
// 419 Di = 48 in, 420 t = 0.5 in, 430 LH1 = 2.1 in). The composite keeps
// every pad word at its own place (word n + 50), so the Division 1 pages
// read 1.75, 2.5 and 1, not 48, 0.5 and the LH1 2.1; the host words stay.
TEST_F(NozzleSection, CompositeKeepsPadWordsUnderSelectorFour) {
    ZDIMG(123) = 4;
    PadWords pad;
    OpeningWords neck;
    pad(4) = 0.375f;
    pad(369) = 1.75f;
    pad(370) = 2.5f;
    pad(382) = 1;
    pad(419) = 48;
    pad(420) = 0.5f;
    pad(430) = 2.1f;
    neck(6) = 17100;
    engine().records.read.word(15) = 0;
    engine().records.read.word(6) = 20000;
    lay_reinforcement_composite(pad, neck);
    EXPECT_EQ(reinf::pad_word(4), 0.375f);
    EXPECT_EQ(reinf::pad_word(369), 1.75f);
    EXPECT_EQ(reinf::pad_word(370), 2.5f);
    EXPECT_EQ(reinf::pad_word(382), 1.0f);
    EXPECT_EQ(reinf::pad_word(419), 48.0f);
    EXPECT_EQ(reinf::pad_word(420), 0.5f);
    EXPECT_EQ(reinf::pad_word(430), 2.1f);
    EXPECT_EQ(reinf::neck_word(6), 17100.0f);
    EXPECT_EQ(reinf::host_word(6), 20000.0f);
}

// Under design-code selector 4 a VIII-2 4.5 result with its limit LH1
// above 0 (pad word 430 = 2.1 in) decides the opening: the pressure-area
// pages (B_AC0014) in place of the Division 1 data pages. Under any
// other selector the same record prints the Division 1 data pages
// (B_AC0012) and no pressure-area page, the path word 380 being 0.
TEST_F(NozzleSection, SelectorFourPressureAreaResultDecidesTheOpening) {
    RC(rc::ICOMP) = 61;
    PadWords pad;
    pad(430) = 2.1f;
    pad(337) = 5.0f;
    for (float selector : {4.0f, 1.0f}) {
        SCOPED_TRACE(selector);
        ZDIMG(123) = selector;
        lay_reinforcement_composite(pad, OpeningWords{});
        sent_pages().clear();
        B_REINF_REPORT(FixedText<24>("N1"), "DO ");
        const std::vector<std::string> keys = test::sent_keys();
        const auto sent = [&](const char* key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        EXPECT_EQ(sent("B_AC0014"), selector == 4);
        EXPECT_EQ(sent("B_AC0012"), selector != 4);
    }
}

}  // namespace
}  // namespace hx
