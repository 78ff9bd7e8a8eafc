// The external-pressure page's chart names (Section II Part D Subpart 3)
// and its pressure factor.
#include "reports/pressure/extpress_report.h"

#include <gtest/gtest.h>

#include <string>

namespace hx {
namespace {

// Chart family 1 (carbon steel) numbers 1 to 6, with CS-4 in its two
// classes (number 4 and 10); family 2 the high-alloy charts; family 3 the
// non-ferrous table by number, with gaps (3 has no chart); family 4 HT.
TEST(ExternalChartName, FamiliesAndNumbers) {
    struct Case {
        int family, number;
        const char* name;
    };
    for (const Case& c : {Case{1, 1, "CS-1"}, Case{1, 2, "CS-2"}, Case{1, 4, "CS-4 Cl 1"},
                          Case{1, 10, "CS-4 Cl 2"}, Case{1, 7, ""}, Case{2, 3, "HA-3"},
                          Case{2, 6, ""}, Case{3, 1, "NFN-1"}, Case{3, 3, ""}, Case{3, 22, "NFT-1"},
                          Case{3, 48, "NFC-6"}, Case{3, 0, ""}, Case{4, 2, "HT-2"}, Case{5, 1, ""}})
        EXPECT_EQ(std::string(external_chart_name(c.family, c.number)), c.name)
            << c.family << "/" << c.number;
}

// Input item 1106 as a percentage (90 gives 0.9), as a fraction (0.85),
// never above 1 (150 gives 1), and 1 when not given.
TEST(ExternalPressureFactor, PercentFractionAndLimit) {
    EXPECT_FLOAT_EQ(external_pressure_factor(90), 0.9f);
    EXPECT_FLOAT_EQ(external_pressure_factor(0.85f), 0.85f);
    EXPECT_FLOAT_EQ(external_pressure_factor(150), 1.0f);
    EXPECT_FLOAT_EQ(external_pressure_factor(0), 1.0f);
    EXPECT_FLOAT_EQ(external_pressure_factor(-5), 1.0f);
}

}  // namespace
}  // namespace hx
