// A designed nozzle flange under code option 3 (the European rules, input
// item 2 = 3), through the calculation section of examples/bem-bellows-si.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "parts/flanges/flange_record.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class EuropeanNozzleFlange : public test::SampleJobRun {};

// The job text with scalar item `item` set to `value` (the line replaced,
// or added before the array part).
void set_item(std::string& text, int item, const std::string& value) {
    const std::regex line(
        "^('[^'\\n]*','[^'\\n]*','[^'\\n]*','[^'\\n]*'," + std::to_string(item) + "),[^\\n]*$",
        std::regex::multiline);
    if (std::regex_search(text, line)) {
        text = std::regex_replace(text, line, "$1," + value);
        return;
    }
    text.insert(text.find("'[Input-Array]'"),
                "'','','','1'," + std::to_string(item) + "," + value + "\n");
}

// The tube-side nozzle flanges designed (item 1825 = 1, designed type 6: a
// weld-neck flange, type code 41), their bolting SA-105 (item 1824; the
// material files carry no yield table for SA-193 B7, which the European
// rules need), the body-flange bolting allowables given (172.4 N/mm2) and
// the spacers SA-179 (item 1191). Flange T1 (component 83), tube side:
// P = 10 bar x 0.1 = 1.0 N/mm2 (it took 10 N/mm2); its material, the default
// forging SA-105 (data/materials/1105_sa105_forging.mat), at 120 C = 248 F
// between 200 F (33.09) and 250 F (32.43 ksi): K = 33.09 - 0.66 x 48/50 =
// 32.4564 ksi = 223.78 N/mm2, Sfo = K / 1.5 = 149.19 N/mm2.
TEST_F(EuropeanNozzleFlange, DesignedFlangeTakesTheSidePressureInTheStressUnit) {
    run_calculation("bem-bellows-si.KMT", [](std::string& text) {
        std::vector<std::pair<int, std::string>> items{
            {2, "3"}, {1191, "1403"}, {1825, "1"}, {1828, "6"}, {1824, "1105"}};
        for (int item = 1551; item <= 1557; ++item) {
            items.push_back({item, "172.4"});
            items.push_back({item + 1420, "172.4"});
        }
        for (const auto& [item, value] : items) set_item(text, item, value);
    });
    EXPECT_EQ(ZTYP(83), 41.0f);
    EXPECT_EQ(word(83, xfl::FLANGE_MATERIAL), 1105.0f);
    EXPECT_NEAR(word(83, xfl::PRESSURE), 1.0f, 1e-6f);
    EXPECT_NEAR(word(83, xfl::SFO), 149.19f, 0.006f);
}

}  // namespace
}  // namespace hx
