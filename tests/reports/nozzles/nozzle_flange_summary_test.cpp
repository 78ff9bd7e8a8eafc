// The nozzle-flange summary: the flange-kind label of each type code and the
// rows of the summary page.
#include "reports/nozzles/nozzle_flange_summary.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/access.h"
#include "reports/nozzles/nozzle_page_fixture.h"
#include "reports/pressure/page_capture.h"

namespace hx {
namespace {

using test::sent_pages;

// Labels: designed flanges 10-29 -> 33, 30-39 -> 34, 40-49 -> 35;
// standard flanges 50-52 -> 30, 53 -> 31, 54 and 56 -> 32, 55 -> 36; type
// 57 keeps trunc(57 - 49) = 8; the second set (selector 3 or 4) is 24
// entries later; below 10 there is no label.
TEST(NozzleFlangeLabel, ByTypeCodeAndLabelSet) {
    struct Case {
        float type, set;
        int label;
    };
    const Case cases[] = {{10, 0, 33}, {29, 0, 33}, {30, 0, 34}, {39.5f, 0, 34}, {49, 0, 35},
                          {50, 0, 30}, {52, 0, 30}, {53, 0, 31}, {54, 0, 32},    {55, 0, 36},
                          {56, 0, 32}, {57, 0, 8},  {9, 0, 0},   {0, 3, 0},      {51, 3, 54},
                          {45, 4, 59}, {55, 4, 60}, {56, 2, 32}};
    for (const Case& c : cases)
        EXPECT_EQ(nozzle_flange_label(c.type, c.set), c.label) << c.type << " set " << c.set;
}

class NozzleFlangeSummary : public test::NozzlePages {};

// No flange at all: one page of ten blank rows (eleven blanks each), page 1
// of 1, and no detail pages.
TEST_F(NozzleFlangeSummary, NoFlangesGiveTenBlankRows) {
    B_NOZFLG_SUMMARY("DO ");
    ASSERT_EQ(test::sent_keys(), std::vector<std::string>{"B_AC0041"});
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 113u);
    for (std::size_t k = 1; k <= 110; ++k) EXPECT_EQ(v[k], "") << k;
    EXPECT_EQ(v[111], "1");
    EXPECT_EQ(v[112], "1");
}

// A standard flange (type 51, class 150) of nozzle 2 prints the nozzle's
// outside diameter; its bolting (part 132) and gasket (part 172) cells fill
// the row; a designed flange of nozzle 4 prints its own outside diameter.
TEST_F(NozzleFlangeSummary, RowsOfAStandardAndADesignedFlange) {
    engine().job.nozzle_texts[1] = "S2 shell outlet";
    ZMAT(82) = 1;
    ZTYP(82) = 51;
    ZOD(82) = 11.0f;
    ZOD(62) = 6.625f;
    ZDIMF(82) = 150;
    ZTKS(62) = 0.432f;
    ZTKS(82) = 0.94f;
    ZDIMA(132) = 9.5f;
    ZNO(132) = 8;
    ZOD(132) = 0.75f;
    ZOD(172) = 8.5f;
    ZDIMA(172) = 0.5f;
    ZMAT(84) = 1;
    ZTYP(84) = 21;
    ZOD(84) = 12.5f;
    B_NOZFLG_SUMMARY("DO ");
    const auto& v = sent_pages()[0].values;
    ASSERT_EQ(v.size(), 113u);
    // Lengths with up to four decimals in US customary units.
    const std::vector<std::string> row2{"S2",  "",    "6.625", "150", "0.432", "0.94",
                                        "9.5", "8.5", "0.5",   "8",   "0.75"};
    for (std::size_t k = 0; k < 11; ++k) {
        if (k != 1) {
            EXPECT_EQ(v[1 + 11 + k], row2[k]) << k;
        }
    }
    EXPECT_EQ(v[1 + 33 + 2], "12.5");  // the designed flange's own diameter
}

}  // namespace
}  // namespace hx
