// The chart factors of the external-pressure rules: the geometric chart
// (ASME II-D Table G) and the material charts (Tables CS-1, CS-2, HA-1,
// HA-2, HA-4, NFN-9) read forward and in reverse, by the engine's own route
// and through the material-library stand-in, against the published table
// points.
#include "parts/shells/ext_pressure_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "material/material_fake.h"
#include "material/material_fixture.h"
#include "parts/shells/chart_record.h"
#include "platform/matlib/matlib.h"

namespace hx {
namespace {

struct GeoPoint {
    float do_over_t, l_over_do, a;
};

std::vector<GeoPoint> published_table_g() {
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/charts/table_g_geometric_chart.csv");
    std::vector<GeoPoint> pts;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream ls(line);
        GeoPoint p{};
        if (ls >> p.do_over_t >> p.l_over_do >> p.a) pts.push_back(p);
    }
    return pts;
}

// Every published point of Table G stands in the engine's table, each row
// in its place; the point counts are those of the chart (the published row
// plus its flat end at L/Do = 50 where the row stops short of it).
TEST(GeometricChart, HoldsEveryPublishedPointOfTableG) {
    const std::vector<GeoPoint> pts = published_table_g();
    ASSERT_EQ(pts.size(), 393u);
    const int counts[kGeometricRows] = {9,  11, 11, 13, 13, 14, 15, 17, 18, 18, 19, 18,
                                        19, 17, 20, 20, 21, 21, 20, 19, 18, 17, 16, 14};
    std::size_t k = 0;
    for (int r = 1; r <= kGeometricRows; ++r) {
        const GeometricRow& row = geometric_chart_row(r);
        EXPECT_EQ(row.points, counts[r - 1]) << "row " << r;
        EXPECT_EQ(row.point[row.points - 1][0], 50.0f) << "row " << r;
        for (int j = 0; j < row.points && k < pts.size() && pts[k].do_over_t == row.do_over_t;
             ++j, ++k) {
            EXPECT_EQ(row.point[j][0], pts[k].l_over_do) << "row " << r << " point " << j;
            EXPECT_EQ(row.point[j][1], pts[k].a) << "row " << r << " point " << j;
        }
    }
    EXPECT_EQ(k, pts.size());
}

// Reading at a published point gives the published A (Table G: Do/t 40,
// L/Do 1: 0.00539; Do/t 1000, L/Do 0.2: 0.000221; Do/t 4, L/Do 3: 0.0839).
TEST(GeometricChart, ReadsPublishedPointsBackForwardAndInReverse) {
    for (const GeoPoint& p : published_table_g()) {
        float l = p.l_over_do;
        EXPECT_NEAR(geometric_chart_a(p.do_over_t, l), p.a, p.a * 1e-5f)
            << p.do_over_t << " " << p.l_over_do;
    }
    // Reverse: the L/Do at which a row reaches its published A. Points on a
    // flat stretch of a row are reached first at the stretch's start.
    const GeoPoint reverse[] = {{40, 1, 0.00539f}, {1000, 0.2f, 0.000221f}, {100, 2, 0.000641f}};
    for (const GeoPoint& p : reverse) {
        float l = -1;
        float a = p.a, dt = p.do_over_t;
        MATLIB1_EPUG0(dt, l, a);
        EXPECT_NEAR(l, p.l_over_do, p.l_over_do * 1e-3f) << p.do_over_t;
    }
}

// Between the points: log-log along the row and between the rows. Hand
// calculation at Do/t 45, L/Do 1 from the Table G points (40: 0.00539,
// 50: 0.00384 at L/Do 1).
TEST(GeometricChart, InterpolatesLogarithmicallyBetweenRows) {
    float l = 1.0f;
    const double expected = std::exp(
        std::log(0.00539) + (std::log(45.0) - std::log(40.0)) / (std::log(50.0) - std::log(40.0)) *
                                (std::log(0.00384) - std::log(0.00539)));
    EXPECT_NEAR(geometric_chart_a(45.0f, l), expected, expected * 1e-4);
    // Along row 40 between L/Do 1 (0.00539) and 1.2 (0.00441) at 1.1.
    l = 1.1f;
    const double along = std::exp(std::log(0.00539) + (std::log(1.1) - std::log(1.0)) /
                                                          (std::log(1.2) - std::log(1.0)) *
                                                          (std::log(0.00441) - std::log(0.00539)));
    EXPECT_NEAR(geometric_chart_a(40.0f, l), along, along * 1e-4);
}

// L/Do = 60 is clamped to 50 in the caller's variable; Do/t 1200 takes the
// Do/t 1000 row (9.57e-06 on its flat end); Do/t 3 takes the Do/t 4 row.
TEST(GeometricChart, ClampsLengthAndTakesTheEndRowsBeyondTheTable) {
    float l = 60.0f;
    EXPECT_FLOAT_EQ(geometric_chart_a(40.0f, l), 0.000688f);
    EXPECT_EQ(l, 50.0f);
    l = 10.0f;
    EXPECT_NEAR(geometric_chart_a(1200.0f, l), 9.57e-06f, 1e-11f);
    l = 3.0f;
    EXPECT_FLOAT_EQ(geometric_chart_a(3.0f, l), 0.0839f);
    l = 0.01f;
    geometric_chart_a(40.0f, l);
    EXPECT_EQ(l, 0.05f);
}

// The shipped chart file read through the library stand-in, with the
// program folder of the build.
class ShippedCharts : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine().paths.program_folder = HX_PROGRAM_DIR;
        use_library(true);
    }
    // Forward reading: B at A; returns the library status.
    int64_t forward(int64_t code, float t, float a, float override_id = 0) {
        float y = 0, ov = override_id;
        b = e = 0;
        int64_t status = 1;
        MATLIB1_EPCHR(code, t, y, a, b, e, chart, ov, status);
        return status;
    }
    // Reverse reading: A at B.
    float reverse(int64_t code, float t, float b_in, float override_id = 0) {
        float y = 0, ov = override_id, a = 0;
        b = b_in;
        status = 1;
        MATLIB1_EPCHR(code, t, y, a, b, e, chart, ov, status);
        return status == 1 || status == 3 ? a : -1.0f;
    }
    float b = 0, e = 0;
    int64_t status = 0;
    std::array<float, 3> chart{};
};

struct ChartPoint {
    float id, t, a, b_psi;
};

// Published points (Tables CS-1, CS-2, HA-2, HA-4 and NFN-9, customary;
// Table HA-1, metric: B in MPa x 145.03774), each read forward (B at A) and
// in reverse (A at B). NFN-9 is chart 29 of the non-ferrous family 3: id 329.
TEST_F(ShippedCharts, ReadPublishedPointsForwardAndInReverse) {
    const ChartPoint pts[] = {
        {102, 300, 0.001f, 12300},   {102, 300, 0.003f, 16200},
        {102, 500, 0.0025f, 12000},  {102, 700, 0.003f, 10100},
        {102, 900, 0.008f, 9200},    {204, 100, 0.007f, 13300},
        {204, 400, 0.01f, 9400},     {204, 800, 0.005f, 5950},
        {101, 300, 0.001f, 11200},   {101, 700, 0.0015f, 7250},
        {101, 900, 0.0025f, 5750},   {201, 700, 0.0004f, 29.9f * 145.03774f},
        {202, 100, 0.0015f, 11100},  {202, 400, 0.003f, 11200},
        {202, 1500, 0.00254f, 4500}, {329, 70, 0.00354f, 10000},
        {329, 1100, 0.00502f, 6500}, {329, 1650, 0.00246f, 2000},
    };
    for (const ChartPoint& p : pts) {
        ASSERT_EQ(forward(1109, p.t, p.a, p.id), 1) << p.id << " " << p.t;
        EXPECT_NEAR(b, p.b_psi, p.b_psi * 1e-5f) << p.id << " at " << p.t << " F, A " << p.a;
        EXPECT_EQ(chart[0], std::trunc(p.id / 100));
        EXPECT_EQ(chart[1], std::fmod(p.id, 100.0f));
        EXPECT_NEAR(reverse(1109, p.t, p.b_psi, p.id), p.a, p.a * 1e-4f)
            << p.id << " at " << p.t << " F, B " << p.b_psi;
    }
}

// Material 1109 (SA-516 70) carries chart CS-2 in its header: 300 F, A 0.002
// gives the published 15000 psi; the modulus is that of the elastic point,
// 2 x 145 / 1e-5 = 29.0e6 psi.
TEST_F(ShippedCharts, MaterialChartFromItsHeader) {
    ASSERT_EQ(forward(1109, 300, 0.002f), 1);
    EXPECT_NEAR(b, 15000.0f, 0.1f);
    EXPECT_NEAR(e, 29.0e6f, 1e3f);
    EXPECT_EQ(chart[0], 1.0f);
    EXPECT_EQ(chart[1], 2.0f);
}

// Between two curves B is linear against log T (CS-2 at 400 F, A 0.001:
// 12300 at 300 F and 10000 at 500 F), E linear in T (29.0 and 27.0e6).
TEST_F(ShippedCharts, InterpolatesBetweenTemperatureCurves) {
    ASSERT_EQ(forward(1109, 400, 0.001f), 1);
    const double w = (std::log(400.0) - std::log(300.0)) / (std::log(500.0) - std::log(300.0));
    EXPECT_NEAR(b, 12300.0 + w * (10000.0 - 12300.0), 0.5);
    EXPECT_NEAR(e, 28.0e6f, 2e3f);
}

// Left of the curves there is no B: 0, and E for the elastic formula.
// Above the last curve the last curve (900 F) answers.
TEST_F(ShippedCharts, ElasticRangeAndTemperatureAboveTheLastCurve) {
    ASSERT_EQ(forward(1109, 300, 5e-6f), 1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(e, 29.0e6f, 1e3f);
    ASSERT_EQ(forward(1109, 950, 0.008f), 1);
    EXPECT_NEAR(b, 9200.0f, 0.1f);
    // Reverse below the lower end of the curves (145 psi): the elastic range,
    // status 3, with A on the elastic line A = 2 B / E.
    EXPECT_NEAR(reverse(1109, 300, 100.0f), 2.0f * 100.0f / 29.0e6f, 1e-9f);
    EXPECT_EQ(status, 3);
    // On the curve: status 1 (CS-2, 300 F: B 12300 at A 0.001).
    EXPECT_NEAR(reverse(1109, 300, 12300.0f), 0.001f, 1e-7f);
    EXPECT_EQ(status, 1);
    // A B above the plateau of the curve cannot be carried: status 2.
    EXPECT_EQ(reverse(1109, 300, 20000.0f), -1.0f);
    EXPECT_EQ(status, 2);
}

// A chart that is not shipped (HA-3, id 203, its table not at hand) gets no
// answer from the library, so the engine's own route decides; a shipped
// chart's id (202, HA-2) is answered.
TEST_F(ShippedCharts, ChartNotShippedIsNotAnswered) {
    EXPECT_EQ(forward(1109, 300, 0.001f, 203), 0);
    EXPECT_EQ(forward(1109, 300, 0.001f, 202), 1);
}

// --- the engine's own route on a chart file of the test's making ------------

// The fake materials' header words, with the yield strength (kind 6) taken
// from word 20 and the modulus (kind 8) from word 26.
void chart_fetch(int64_t kind, float code, float& t, float a, float b) {
    test::fake_fetch(1, code, t, a, b);
    if (kind == 6) engine().material.result(1) = engine().material.result(20);
    if (kind == 8) engine().material.result(1) = engine().material.result(26);
}

class ChartFile : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        set_mat_prop_fetch(&chart_fetch);
        test::fake_materials().clear();
        RC(rc::UNIT_SYSTEM) = 1;
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        test::fake_materials().clear();
        MaterialFixture::TearDown();
    }
    // Records: n -> record.
    void install(const std::vector<std::pair<int, ChartRecord>>& recs) {
        std::vector<unsigned char> bytes;
        for (int n = 1; n <= kChartRecords; ++n) {
            ChartRecord r;
            for (const auto& [k, rec] : recs)
                if (k == n) r = rec;
            const std::vector<unsigned char> b = pack_chart_record(r);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        write_bytes(program + "DAT/PDA/B_EXPCHR.PDA", bytes);
    }
    // One curve at 300 F through (1e-5, 145), (0.001, b1), (0.01, b2).
    static ChartRecord one_curve(float b1, float b2, float t = 300) {
        ChartRecord r;
        r.curves = 1;
        r.points[0] = 3;
        r.temperature[0] = t;
        r.modulus[0] = 29.0f;
        r.a[0] = 1e-5f, r.b[0] = 145;
        r.a[1] = 0.001f, r.b[1] = b1;
        r.a[2] = 0.01f, r.b[2] = b2;
        r.lower_b = 145;
        return r;
    }
    int64_t run(int64_t m, float t, float a, float override_id = 0) {
        int64_t status = -1;
        b = e = -1;
        B_CHART_FACTOR_B(m, t, y, a, b, e, chart, override_id, status);
        return status;
    }
    float y = 0, b = 0, e = 0;
    std::array<float, 3> chart{};
};

// The rounding of B to 10 psi: 12344 is returned as 12350, 12350 stays.
TEST_F(ChartFile, RoundsBUpToTenPsi) {
    install({{2, one_curve(12344, 15000)}, {12, one_curve(12350, 15000)}});
    test::set_material(1109, {{18, 102}});
    EXPECT_EQ(run(1109, 300, 0.001f), 1);
    EXPECT_EQ(b, 12350.0f);
    EXPECT_EQ(run(1109, 300, 0.001f, 202), 1);
    EXPECT_EQ(b, 12350.0f);
    EXPECT_EQ(chart[0], 2.0f);
    EXPECT_EQ(chart[1], 2.0f);
    EXPECT_EQ(chart[2], 1.0f);
}

// Chart id 103 (CS-3): at 350 F it is read from record 2 and reported as
// (1, 2); at 250 F with a yield of 36000 psi from record 3.
TEST_F(ChartFile, CsThreeServesOnlyItsYieldBandUpTo300F) {
    install({{2, one_curve(11000, 15000, 900)}, {3, one_curve(13000, 15000, 900)}});
    test::set_material(1109, {{18, 103}});
    test::set_material(1110, {{18, 103}});
    EXPECT_EQ(run(1109, 350, 0.001f), 1);
    EXPECT_EQ(b, 11000.0f);
    EXPECT_EQ(chart[1], 2.0f);
    test::fake_materials()[1110].word[20] = 36000;  // yield strength, psi
    EXPECT_EQ(run(1110, 250, 0.001f), 1);
    EXPECT_EQ(b, 13000.0f);
    EXPECT_EQ(chart[1], 3.0f);
    EXPECT_EQ(y, 36000.0f);
}

// No chart: by run-control cell 235, 0 gives status 0 and message 523
// (Limit); 2 gives B = 0 with the material's modulus and note 137.
TEST_F(ChartFile, MaterialWithoutChartFollowsTheJobsChoice) {
    install({{2, one_curve(12000, 15000)}});
    test::set_material(1124, {{18, 202}});
    RC(rc::ICOMP) = 1;
    EXPECT_EQ(run(1124, 300, 0.001f), 0);
    EXPECT_TRUE(emitted(523, 1));
    RC(235) = 2;
    RC(rc::ICOMP) = 4;
    test::fake_materials()[1124].word[26] = 28.3f;  // modulus, 10^6 psi (kind 8)
    EXPECT_EQ(run(1124, 300, 0.001f), 1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(e, 28.3e6f, 10.0f);
    EXPECT_TRUE(emitted(137, 4));
    // Ids without a record (705, 111) are no chart either.
    RC(235) = 0;
    RC(rc::ICOMP) = 5;
    EXPECT_EQ(run(1124, 300, 0.001f, 705), 0);
    EXPECT_EQ(run(1124, 300, 0.001f, 111), 0);
}

// Temperature above the last curve: message 539 and the last curve; below
// the first curve the first alone; A at the lower end gives B = 0.
TEST_F(ChartFile, TemperatureBeyondTheCurvesAndTheLowerEnd) {
    install({{2, one_curve(12000, 15000)}});
    test::set_material(1109, {{18, 102}});
    RC(rc::ICOMP) = 2;
    EXPECT_EQ(run(1109, 400, 0.001f), 1);
    EXPECT_EQ(b, 12000.0f);
    EXPECT_TRUE(emitted(539, 2));
    EXPECT_EQ(run(1109, 100, 0.01f), 1);
    EXPECT_EQ(b, 15000.0f);
    EXPECT_EQ(run(1109, 100, 1e-5f), 1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(e, 29.0e6f);
    // Beyond the last point the curve runs on flat.
    EXPECT_EQ(run(1109, 300, 0.05f), 1);
    EXPECT_EQ(b, 15000.0f);
}

// The chart file is read once in a run, at the first need, and every record
// kept: after the file is gone, CS-2 (record 2) and HA-2 (record 12) still
// answer with the B of their curve at A = 0.001 (12000 and 11000 psi).
TEST_F(ChartFile, TheFileIsReadOncePerRunAndEveryRecordKept) {
    install({{2, one_curve(12000, 15000)}, {12, one_curve(11000, 15000)}});
    test::set_material(1109, {{18, 102}});
    EXPECT_EQ(run(1109, 300, 0.001f), 1);
    EXPECT_EQ(b, 12000.0f);
    std::filesystem::remove(program + "DAT/PDA/B_EXPCHR.PDA");
    EXPECT_EQ(run(1109, 300, 0.001f, 202), 1);
    EXPECT_EQ(b, 11000.0f);
    EXPECT_EQ(run(1109, 300, 0.001f), 1);
    EXPECT_EQ(b, 12000.0f);
}

// Between two curves, an A beyond both curves' ends takes the last B of the
// warmer curve and the continued last segment of the cooler one.
TEST_F(ChartFile, BeyondTheEndOfTwoCurves) {
    ChartRecord r = one_curve(12000, 15000);
    r.curves = 2;
    r.points[1] = 2;
    r.temperature[1] = 500;
    r.modulus[1] = 27.0f;
    r.a[3] = 1e-5f, r.b[3] = 135;
    r.a[4] = 0.001f, r.b[4] = 10000;
    r.lower_b = 135;
    install({{2, r}});
    test::set_material(1109, {{18, 102}});
    EXPECT_EQ(run(1109, 400, 0.1f), 1);
    // Cooler curve: the segment 0.001..0.01 continued to 0.1 (log-log).
    const double cool = std::exp(std::log(15000.0) + (std::log(0.1) - std::log(0.01)) /
                                                         (std::log(0.01) - std::log(0.001)) *
                                                         (std::log(15000.0) - std::log(12000.0)));
    const double w = (std::log(400.0) - std::log(300.0)) / (std::log(500.0) - std::log(300.0));
    const double expected = cool + w * (10000.0 - cool);
    EXPECT_NEAR(b, std::ceil(expected / 10.0 - 1e-6) * 10.0, 10.0);
}

}  // namespace
}  // namespace hx
