#include "material/bolt_series.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/access.h"

namespace hx {
namespace {

class BoltTable : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
    BOLT_TABLE& t = engine().bolt_table;
    void fill(float fallback, float job, float selector) {
        B_SET_BOLT_TABLE(t, fallback, job, selector);
    }
};

// TEMA Table D-5 (inch series), published values.
TEST_F(BoltTable, InchSeriesCarriesTemaD5) {
    fill(0, 0, 1);
    ASSERT_EQ(t.rows, 29);
    // 1/2 in bolt: root area 0.126 in2, B 1.25, R 0.8125, E 0.625.
    EXPECT_EQ(t.size(1), 0.5f);
    EXPECT_EQ(t.root(1), 0.126f);
    EXPECT_EQ(t.spacing(1), 1.25f);
    EXPECT_EQ(t.radial(1), 0.8125f);
    EXPECT_EQ(t.edge(1), 0.625f);
    // 2 1/2 in bolt: root 4.292, B 5.25, R 3.0625, E 2.375 (2 3/8 in).
    EXPECT_EQ(t.size(15), 2.5f);
    EXPECT_EQ(t.root(15), 4.292f);
    EXPECT_EQ(t.spacing(15), 5.25f);
    EXPECT_EQ(t.radial(15), 3.0625f);
    EXPECT_EQ(t.edge(15), 2.375f);
    // 4 in bolt: root 11.566, B 8.125, R 4.625, E 3.625.
    EXPECT_EQ(t.size(21), 4.0f);
    EXPECT_EQ(t.root(21), 11.566f);
    EXPECT_EQ(t.spacing(21), 8.125f);
    EXPECT_EQ(t.radial(21), 4.625f);
    EXPECT_EQ(t.edge(21), 3.625f);
    EXPECT_EQ(t.size(29), 6.0f);
    EXPECT_EQ(t.size(30), 0.0f);
}

// Item 1245 = 2: 21 rows with the alternative spacing and radial columns.
TEST_F(BoltTable, ShortFormTakesTheAlternativeColumns) {
    X(1245) = 2;
    fill(0, 0, 1);
    ASSERT_EQ(t.rows, 21);
    EXPECT_EQ(t.spacing(1), 2.0625f);
    EXPECT_EQ(t.radial(1), 1.375f);
    EXPECT_EQ(t.size(1), 0.5f);
    EXPECT_EQ(t.edge(1), 0.625f);
    EXPECT_EQ(t.size(22), 0.0f);
}

// Series 3: metric series A with root-area column 3, converted to inches.
TEST_F(BoltTable, MetricSeriesAreConvertedToInches) {
    fill(0, 3, 1);
    ASSERT_EQ(t.rows, 36);
    EXPECT_NEAR(t.size(1), 16.0 / 25.4, 1e-6);       // 0.62992
    EXPECT_NEAR(t.root(1), 157.0 / 645.16, 1e-6);    // 0.24335
    EXPECT_NEAR(t.root(23), 5190.0 / 645.16, 1e-5);  // column 2 from row 23 on
    fill(0, 2, 1);
    EXPECT_NEAR(t.root(1), 144.0 / 645.16, 1e-6);
}

// Series 4 is TEMA D-5M: M12 root area 72.398 mm2, B 31.75 mm = 1.25 in,
// E 15.88 mm; M100 root area 6651.528 mm2.
TEST_F(BoltTable, SeriesFourIsTemaD5M) {
    fill(0, 4, 1);
    ASSERT_EQ(t.rows, 16);
    EXPECT_NEAR(t.size(1), 12.0 / 25.4, 1e-6);
    EXPECT_NEAR(t.root(1), 72.398 / 645.16, 1e-6);
    EXPECT_NEAR(t.spacing(1), 1.25, 1e-6);
    EXPECT_NEAR(t.edge(1), 15.88 / 25.4, 1e-6);
    EXPECT_NEAR(t.root(16), 6651.528 / 645.16, 1e-5);
}

// The carried table data/tema/tema_d5m_bolting_data_metric.csv (TEMA D-5M,
// 9th edition) holds series 4 row by row: size, root area, spacing B,
// radial distance R and edge distance E in mm. The one value its two prints
// disagree on, R of M16 (28.54 or 28.58 mm), is held as 28.58 mm.
TEST_F(BoltTable, SeriesFourMatchesTheCarriedD5MTable) {
    const BoltSeriesData* b = bolt_series_data(4);
    ASSERT_NE(b, nullptr);
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/data/tema/tema_d5m_bolting_data_metric.csv");
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);
    int row = 0;
    while (std::getline(in, line) && row < b->rows) {
        std::istringstream f(line);
        std::string cell[8];
        for (std::string& c : cell) std::getline(f, c, ',');
        SCOPED_TRACE(cell[0]);
        EXPECT_EQ(b->size[row], std::stof(cell[1]));
        EXPECT_NEAR(b->root[row], std::stof(cell[3]), 1e-3);
        EXPECT_EQ(b->spacing[row], std::stof(cell[4]));
        if (cell[0] == "M16x2")
            EXPECT_EQ(b->radial[row], 28.58f);
        else
            EXPECT_EQ(b->radial[row], std::stof(cell[5]));
        EXPECT_EQ(b->edge[row], std::stof(cell[6]));
        ++row;
    }
    EXPECT_EQ(row, 16);
}

// Selector 4 without a job series: series D (23 rows); a later call without
// any series number keeps series 6.
TEST_F(BoltTable, SelectorFourTakesSeriesDAndLaterCallsKeepIt) {
    fill(0, 0, 4);
    EXPECT_EQ(t.rows, 23);
    EXPECT_NEAR(t.size(23), 100.0 / 25.4, 1e-5);
    fill(0, 0, 1);
    EXPECT_EQ(t.rows, 23);
    EXPECT_EQ(engine().bolt_series.series, 6);
}

TEST_F(BoltTable, JobSeriesWinsOverTheFallbackAndTheFallbackOverMemory) {
    fill(5, 0, 1);
    EXPECT_EQ(t.rows, 26);  // series C from run-control cell 167
    fill(5, 4, 1);
    EXPECT_EQ(t.rows, 16);  // the job's series B
    fill(0, 0, 4);          // a job series keeps selector 4 from series D ...
    EXPECT_EQ(t.rows, 23);
    fill(0, 4, 4);  // ... but not when the job names one
    EXPECT_EQ(t.rows, 16);
}

TEST_F(BoltTable, SeriesSevenAndUpLeaveTheTableAsItWas) {
    fill(0, 4, 1);
    fill(0, 7, 1);
    EXPECT_EQ(t.rows, 16);
    EXPECT_NEAR(t.size(1), 12.0 / 25.4, 1e-6);
}

// The remembered series lives for one run: a new run starts at series 0.
TEST_F(BoltTable, TheRememberedSeriesLivesForOneRun) {
    fill(0, 4, 1);
    reset_run_state(engine());
    fill(0, 0, 1);
    EXPECT_EQ(t.rows, 29);
}

}  // namespace
}  // namespace hx
