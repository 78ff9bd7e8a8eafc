// The customary group 1.1 ratings of B_ANSIRT against the metric B16.5
// ratings of the same group (data/pda/b16_5_group1_1_metric_bar.csv), two
// published tables of one standard that B16.5 rounds separately.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "parts/flanges/b16_5_tables.h"
#include "parts/flanges/flange_fixture.h"

namespace hx::test {
namespace {

using B16RatingsData = FlangeCalcTest;

// Class -> (deg C, bar) points of the metric table, in the file's order.
std::map<int, std::vector<std::pair<float, float>>> metric_group_1_1() {
    std::map<int, std::vector<std::pair<float, float>>> table;
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/pda/b16_5_group1_1_metric_bar.csv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'c') continue;
        std::istringstream fields(line);
        int cls = 0;
        float t = 0, bar = 0;
        char comma = 0;
        if (fields >> cls >> comma >> t >> comma >> bar) table[cls].emplace_back(t, bar);
    }
    return table;
}

// Linear interpolation of the metric table at t deg C; -1 outside it.
float metric_bar(const std::vector<std::pair<float, float>>& points, float t) {
    for (std::size_t k = 1; k < points.size(); ++k) {
        const auto [t0, p0] = points[k - 1];
        const auto [t1, p1] = points[k];
        if (t >= t0 && t <= t1) return p0 + (p1 - p0) * (t - t0) / (t1 - t0);
    }
    return -1;
}

// At each of the 60 customary points (classes 150, 300, 600, 900, 1500,
// 2500 at 100 ... 800 F) the metric rating, interpolated at (F - 32) / 1.8
// deg C and converted at 14.5038 psi per bar, agrees with the customary one
// within 1.4 %, the largest difference the two published tables show
// (class 150 at 800 F: 426.67 C lies between 425 C 5.5 bar and 450 C 4.6
// bar, 5.5 - 0.9 x 1.667/25 = 5.44 bar = 78.9 psig against 80 psig, 1.39 %).
// Class 150 at 300 F by hand: 148.89 C between 100 C 17.7 and 150 C 15.8
// bar: 15.84 bar = 229.8 psig against 230.
TEST_F(B16RatingsData, CustomaryGroupOneOneAgreesWithTheMetricTable) {
    const auto metric = metric_group_1_1();
    ASSERT_EQ(metric.size(), 7u);  // classes 150 to 2500 with 400
    const struct {
        int cls;
        float index;
    } classes[] = {{150, 1}, {300, 2}, {600, 4}, {900, 5}, {1500, 6}, {2500, 7}};
    const float temps[] = {100, 200, 300, 400, 500, 600, 650, 700, 750, 800};
    int compared = 0;
    for (const auto& c : classes) {
        ASSERT_EQ(metric.count(c.cls), 1u) << c.cls;
        for (float t_f : temps) {
            float psi = 0, index = c.index;
            B_ANSI_RATING_TABLE(t_f, psi, 1, index);
            const float bar = metric_bar(metric.at(c.cls), (t_f - 32) / 1.8f);
            ASSERT_GT(bar, 0) << c.cls << " " << t_f;
            const float expected = bar * 14.5038f;
            EXPECT_NEAR(psi, expected, 0.014f * expected) << c.cls << " at " << t_f << " F";
            ++compared;
        }
    }
    EXPECT_EQ(compared, 60);
    EXPECT_TRUE(messages().empty());
    float psi = 0, index = 1;
    B_ANSI_RATING_TABLE(300, psi, 1, index);
    EXPECT_NEAR(metric_bar(metric.at(150), 148.889f) * 14.5038f, 229.8f, 0.1f);
    EXPECT_EQ(psi, 230.0f);
}

}  // namespace
}  // namespace hx::test
