// The shipped chart file against the published tables: the customary charts
// CS-2 and HA-2 against the metric tables of the same edition (ASME II-D
// 2025, Subpart 3), and chart CS-1 read for an SA-179 tube under external
// pressure, by the engine's own route and through the material library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "material/material_fixture.h"
#include "parts/shells/chart_record.h"
#include "parts/shells/ext_pressure_charts.h"

namespace hx {
namespace {

constexpr double kMpaToPsi = 145.03774;

std::vector<unsigned char> shipped_chart_file() {
    std::ifstream in(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/B_EXPCHR.PDA", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct MetricPoint {
    float t_c = 0;
    float a = 0;
    double b_mpa = 0;
};

// The points of a metric table beside the chart sources (chart, temperature
// C, A, B MPa; "#" lines name the source).
std::vector<MetricPoint> metric_table(const std::string& file) {
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/charts/" + file);
    std::vector<MetricPoint> pts;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream ls(line);
        std::string chart;
        MetricPoint p;
        if (ls >> chart >> p.t_c >> p.a >> p.b_mpa) pts.push_back(p);
    }
    return pts;
}

struct Crosscheck {
    const char* metric_file;
    int record;          // of the customary chart in the shipped file
    int curves;          // of both tables
    std::size_t points;  // of the metric table
    int common;          // points whose A is the same in both tables
    double tolerance;    // largest relative difference of B at those points
};

// The two editions round each table on their own. At the points where the
// metric and the customary table give the same A, B (MPa x 145.03774)
// agrees with the customary B within 0.41 % (CS-2) and 0.72 % (HA-2), as
// the tables' compilation notes state; the second point of each curve sits
// at another A by design (CS-2: 16 MPa at 0.00016 against 2500 psi at
// 0.000172 on the 150 C / 300 F curve), so 52 - 5 = 47 (CS-2) and 67 - 6 =
// 61 (HA-2) points compare. The curves pair in order: 150, 260, 370, 425,
// 480 C with 300, 500, 700, 800, 900 F (CS-2), 40, 205, 370, 480, 650, 815
// C with 100, 400, 700, 900, 1200, 1500 F (HA-2), each within 5 F.
TEST(ShippedChartTables, CustomaryChartsAgreeWithTheMetricTables) {
    const std::vector<unsigned char> file = shipped_chart_file();
    const Crosscheck cases[] = {
        {"CS-2_metric_2025.csv", 2, 5, 52, 47, 0.0041},
        {"HA-2_metric_2025.csv", 12, 6, 67, 61, 0.0072},
    };
    for (const Crosscheck& c : cases) {
        SCOPED_TRACE(c.metric_file);
        ChartRecord r;
        ASSERT_TRUE(unpack_chart_file_record(file, c.record, r));
        ASSERT_EQ(r.curves, c.curves);
        const std::vector<MetricPoint> metric = metric_table(c.metric_file);
        ASSERT_EQ(metric.size(), c.points);
        int common = 0, curve = -1, start = 0;
        float last_t = -1000;
        for (const MetricPoint& p : metric) {
            if (p.t_c != last_t) {
                if (curve >= 0) start += r.points[static_cast<std::size_t>(curve)];
                ++curve;
                last_t = p.t_c;
                ASSERT_LT(curve, r.curves);
                EXPECT_NEAR(r.temperature[static_cast<std::size_t>(curve)], p.t_c * 1.8 + 32, 5.0);
            }
            const int n = r.points[static_cast<std::size_t>(curve)];
            for (int k = start; k < start + n; ++k) {
                if (r.a[static_cast<std::size_t>(k)] != p.a) continue;
                ++common;
                const double b = p.b_mpa * kMpaToPsi;
                EXPECT_NEAR(r.b[static_cast<std::size_t>(k)], b, b * c.tolerance)
                    << p.t_c << " C, A " << p.a;
            }
        }
        EXPECT_EQ(curve + 1, c.curves);
        EXPECT_EQ(common, c.common);
    }
}

// Chart CS-1 for an SA-179 tube (material 1403, chart id 101 in its
// header), Do = 0.75 in, t = 0.065 in, a long tube (L/Do taken as 50):
//   Do/t = 0.75 / 0.065 = 11.5385.
//   Factor A, Table G at L/Do 50: Do/t 10 -> 0.0111, Do/t 15 -> 0.0049,
//     log-log between the rows: w = ln(11.5385 / 10) / ln(15 / 10) =
//     0.35293, A = 0.0111 x (0.0049 / 0.0111)^0.35293 = 0.0083174.
//   Factor B, Table CS-1 (customary), log-log between the points about A:
//     300 F: (0.002, 12300), (0.0095, 13800): exponent ln(13800 / 12300) /
//       ln(0.0095 / 0.002) = 0.11508 / 1.55814 = 0.073858;
//       B = 12300 x (0.0083174 / 0.002)^0.073858 = 12300 x 1.11099
//       = 13665.2 psi.
//     500 F: (0.0025, 9950), (0.0195, 13100): exponent ln(13100 / 9950) /
//       ln(0.0195 / 0.0025) = 0.27505 / 2.05412 = 0.13390;
//       B = 9950 x (0.0083174 / 0.0025)^0.13390 = 11687.5 psi.
//     400 F: linear in B against ln T between the curves: w = ln(400/300)
//       / ln(500/300) = 0.56317, B = 13665.2 + 0.56317 x (11687.5 -
//       13665.2) = 12551.4 psi.
//   The engine's own chart reading rounds B up to 10 psi: 13670 and 12560
//   psi; the material library gives B unrounded.
//   E: the curves' elastic points, 2 x 145 / 1e-5 = 29.0e6 psi (300 F) and
//   2 x 135 / 1e-5 = 27.0e6 psi (500 F); at 400 F 28.0e6 psi.
//   UG-28(c)(1), Do/t >= 10: Pa = 4 B / (3 Do/t) = 4 x 13670 / 34.6154 =
//   1579.6 psi (300 F, B rounded); 4 x 13665.2 / 34.6154 = 1579.1 psi
//   (unrounded).
constexpr double kTubeA = 0.0083174;

class SeamlessTubeChart : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine().paths.program_folder = HX_PROGRAM_DIR;
    }
    int64_t factor_b(float t) {
        float y = 0, a = static_cast<float>(kTubeA);
        int64_t status = -1;
        chart = {};
        b = e = -1;
        B_CHART_FACTOR_B(1403, t, y, a, b, e, chart, 0.0f, status);
        return status;
    }
    float b = 0, e = 0;
    std::array<float, 3> chart{};
};

TEST_F(SeamlessTubeChart, EnginesOwnReadingOfTheChartFile) {
    ASSERT_EQ(factor_b(300), 1);
    EXPECT_EQ(chart[0], 1.0f);
    EXPECT_EQ(chart[1], 1.0f);
    EXPECT_EQ(b, 13670.0f);
    EXPECT_NEAR(e, 29.0e6f, 1e3f);
    EXPECT_NEAR(4.0 * b / (3.0 * 0.75 / 0.065), 1579.6, 0.05);
    ASSERT_EQ(factor_b(400), 1);
    EXPECT_EQ(b, 12560.0f);
    EXPECT_NEAR(e, 28.0e6f, 1e3f);
}

TEST_F(SeamlessTubeChart, ThroughTheMaterialLibrary) {
    use_library(true);
    ASSERT_EQ(factor_b(300), 1);
    EXPECT_EQ(chart[0], 1.0f);
    EXPECT_EQ(chart[1], 1.0f);
    EXPECT_NEAR(b, 13665.2f, 0.2f);
    ASSERT_EQ(factor_b(400), 1);
    EXPECT_NEAR(b, 12551.4f, 0.3f);
}

}  // namespace
}  // namespace hx
