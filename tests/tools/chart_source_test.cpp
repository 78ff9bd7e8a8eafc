// The compiler of the external-pressure chart file.
#include "chart_source.h"

#include <gtest/gtest.h>

#include <string>

namespace hx {
namespace {

constexpr const char* kGood = R"(# two curves
chart CS-2 102
b-unit psi
curve 300        # modulus from the elastic point
1e-05 145
0.001 12300
curve 500 27.5
1e-05 135
0.1 16900
)";

// The points, the curve temperatures and counts, the modulus given or
// taken from the first point (2 x 145 / 1e-5 = 29.0e6 psi), the lower end
// (the smallest first B) and the record of id 102 (record 2).
TEST(ChartSource, CompilesCurvesIntoTheRecordOfTheChartId) {
    const ChartSourceResult r = parse_chart_source(kGood, "t.chr");
    ASSERT_TRUE(r.ok) << r.error;
    const ChartRecord& c = r.chart.record;
    EXPECT_EQ(r.chart.id, 102);
    EXPECT_EQ(c.curves, 2);
    EXPECT_EQ(c.points[0], 2);
    EXPECT_EQ(c.points[1], 2);
    EXPECT_EQ(c.temperature[1], 500.0f);
    EXPECT_NEAR(c.modulus[0], 29.0f, 1e-5f);
    EXPECT_EQ(c.modulus[1], 27.5f);
    EXPECT_EQ(c.a[3], 0.1f);
    EXPECT_EQ(c.b[3], 16900.0f);
    EXPECT_EQ(c.lower_b, 135.0f);
    const ChartFileResult f = build_chart_file({r.chart});
    ASSERT_TRUE(f.ok) << f.error;
    ASSERT_EQ(f.bytes.size(), static_cast<std::size_t>(kChartRecords * kChartRecordBytes));
    ChartRecord back;
    ASSERT_TRUE(unpack_chart_record(f.bytes.data() + kChartRecordBytes, kChartRecordBytes, back));
    EXPECT_EQ(back.curves, 2);
    EXPECT_EQ(back.b[1], 12300.0f);
    ASSERT_TRUE(unpack_chart_record(f.bytes.data(), kChartRecordBytes, back));
    EXPECT_EQ(back.curves, 0);  // record 1: no chart
}

// B in MPa is converted to psi.
TEST(ChartSource, ConvertsMegapascals) {
    const ChartSourceResult r =
        parse_chart_source("chart CS-1 101\nb-unit MPa\ncurve 300\n1e-05 1.0\n0.001 77.2\n", "m");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NEAR(r.chart.record.b[1], 77.2f * 145.03774f, 0.01f);
}

// Refused with the line: A not rising, B falling, temperatures not rising,
// a point before a curve, an id without a record, two charts on a record.
TEST(ChartSource, RefusesBadSources) {
    const char* bad[] = {
        "chart X 102\nb-unit psi\ncurve 300\n0.01 100\n0.001 200\n",
        "chart X 102\nb-unit psi\ncurve 300\n0.001 200\n0.01 100\n",
        "chart X 102\nb-unit psi\ncurve 300\n0.001 200\ncurve 200\n0.001 200\n",
        "chart X 102\nb-unit psi\n0.001 200\n",
        "chart X 102\nb-unit kpa\ncurve 300\n0.001 200\n",
    };
    for (const char* text : bad) {
        const ChartSourceResult r = parse_chart_source(text, "bad.chr");
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find("bad.chr:"), std::string::npos);
    }
    ChartSourceResult r =
        parse_chart_source("chart X 705\nb-unit psi\ncurve 300\n0.001 200\n", "x");
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(build_chart_file({r.chart}).ok);
    r.chart.id = 102;
    EXPECT_FALSE(build_chart_file({r.chart, r.chart}).ok);
}

}  // namespace
}  // namespace hx
