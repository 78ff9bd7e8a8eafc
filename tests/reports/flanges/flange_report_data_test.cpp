// The report layout of a bolted flange rebuilt from its stored record: the
// side of the joint, the loose-form block, the flange kind, and the pages
// each kind prints.
#include "reports/flanges/flange_report_data.h"

#include <gtest/gtest.h>

#include <array>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/flanges/flange_record.h"
#include "reports/flanges/flange_report.h"

namespace hx {
namespace {

using flange_report::build_report_layout;
using flange_report::flange_kind;
using flange_report::page_list;

class FlangeReportDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        // Stored word n holds n + 0.5, so each report word shows its source.
        for (int n = 1; n <= 500; ++n) stored(n) = n + 0.5f;
    }
    void TearDown() override { reset_run_state(engine()); }
    void set(int n, float value) { stored(n) = value; }
    FlangeStoredWords stored;
};

// A weld-neck flange (type 41, family 1) on side 1 reads its own block
// (181-260); the mating flange on side 2 the block of the flange evaluated
// last (101-180) and the mate's places of the layout words.
TEST_F(FlangeReportDataTest, EachSideReadsItsOwnPlaces) {
    set(64, 41);
    set(65, 42);
    set(38, 1);
    set(39, 1);
    struct Case {
        float side;
        int word;
        float source;
    };
    const std::array<Case, 16> cases{{{1, 3, 41},
                                      {2, 3, 42},
                                      {1, 4, 261.5f},
                                      {2, 4, 262.5f},
                                      {1, 18, 250.5f},
                                      {2, 18, 169.5f},
                                      {1, 61, 188.5f},
                                      {2, 61, 108.5f},
                                      {1, 94, 204.5f},
                                      {2, 94, 124.5f},
                                      {1, 119, 228.5f},
                                      {2, 119, 148.5f},
                                      {1, 144, 31.5f},
                                      {2, 144, 43.5f},
                                      {1, 16, 7.5f},
                                      {2, 16, 7.5f}}};
    for (const Case& c : cases) {
        build_report_layout(21, c.side, stored);
        EXPECT_FLOAT_EQ(XFL(c.word), c.source) << "side " << c.side << " word " << c.word;
    }
}

// Words of their own rule: the component number, the larger combined
// stress, the cover-call diameter of side 1 only, and every word between
// the listed ones left 0.
TEST_F(FlangeReportDataTest, OwnRulesAndUnlistedWordsZero) {
    set(64, 41);
    set(38, 1);
    set(231, 900);
    set(232, 1200);
    const int64_t t = build_report_layout(17, 1.0f, stored);
    EXPECT_EQ(t, 41);
    EXPECT_FLOAT_EQ(XFL(81), 17.0f);
    EXPECT_FLOAT_EQ(XFL(125), 1200.0f);
    EXPECT_FLOAT_EQ(XFL(147), 100.5f);
    for (int n : {23, 31, 54, 60, 421, 499}) EXPECT_FLOAT_EQ(XFL(n), 0.0f) << n;
    EXPECT_FLOAT_EQ(XFL(500), 1.0f);
    build_report_layout(17, 2.0f, stored);
    EXPECT_FLOAT_EQ(XFL(147), 0.0f);
}

// A lap joint (family 2): the loads and moments come from the loose-form
// block and the hub words 15, 17, 19 and 20 are 0.
TEST_F(FlangeReportDataTest, LooseRuleTakesTheLooseBlock) {
    set(64, 32);
    set(38, 2);
    build_report_layout(19, 1.0f, stored);
    EXPECT_FLOAT_EQ(XFL(82), 233.5f);
    EXPECT_FLOAT_EQ(XFL(97), 240.5f);
    EXPECT_FLOAT_EQ(XFL(83), 196.5f);
    for (int n : {15, 17, 19, 20}) EXPECT_FLOAT_EQ(XFL(n), 0.0f) << n;
    EXPECT_FLOAT_EQ(XFL(500), 3.0f);
}

// The flange kind by type code, side, family and code option.
// A flange without a mating flange (mating type code 0) reads its loads
// from the block of its last evaluation (101-180), but the floating head
// (family 5, dish-only cover) keeps its own copy in 181-260, taken before
// its backing ring's values replaced 101-180: its HD (report 163), hD
// (181) and W (85) come from 195, 198 and 192, never from the ring's.
TEST_F(FlangeReportDataTest, FloatingHeadKeepsItsOwnBlock) {
    set(64, 31);
    set(65, 0);
    set(38, 5);
    build_report_layout(18, 1.0f, stored);
    EXPECT_FLOAT_EQ(XFL(500), 5.0f);
    EXPECT_FLOAT_EQ(XFL(85), 192.5f);
    EXPECT_FLOAT_EQ(XFL(61), 188.5f);
    EXPECT_FLOAT_EQ(XFL(163), 195.5f);
    EXPECT_FLOAT_EQ(XFL(181), 198.5f);
    EXPECT_FLOAT_EQ(XFL(186), 102.5f);
    EXPECT_FLOAT_EQ(XFL(246), 192.5f);
    // A body flange without a mate takes its last evaluation instead.
    set(64, 41);
    set(38, 1);
    build_report_layout(17, 1.0f, stored);
    EXPECT_FLOAT_EQ(XFL(85), 112.5f);
    EXPECT_FLOAT_EQ(XFL(61), 108.5f);
}

// A welded floating-head cover (family 6, kind 4) has no dish: the words
// of the radial dish force, its arm and the dish angle stay 0 (its stored
// words 139, 140, 143, 147 and 148 are the Appendix 2 factors F, V, alpha,
// lambda and SH of its flange), while its loads and moments are read as for
// the dished cover.
TEST_F(FlangeReportDataTest, WeldedCoverHasNoDishForce) {
    set(64, 15);
    set(65, 0);
    set(38, 6);
    build_report_layout(18, 1.0f, stored);
    EXPECT_FLOAT_EQ(XFL(500), 4.0f);
    for (int n : {162, 166, 171, 184, 187, 194, 199}) EXPECT_FLOAT_EQ(XFL(n), 0.0f) << n;
    EXPECT_FLOAT_EQ(XFL(163), 195.5f);
    EXPECT_FLOAT_EQ(XFL(195), 204.5f);
    set(38, 5);
    build_report_layout(18, 1.0f, stored);
    EXPECT_FLOAT_EQ(XFL(166), 139.5f);
    EXPECT_FLOAT_EQ(XFL(199), 148.5f);
}

TEST(FlangeKind, ByTypeSideFamilyAndOption) {
    struct Case {
        int64_t type;
        float side;
        int family;
        float own_loose, mate_loose;
        int option;
        int kind;
    };
    const std::array<Case, 13> cases{{
        {12, 1, 1, 0.5f, 0, 1, 6},  // ring flange checked in both forms
        {12, 1, 1, 0.0f, 0, 1, 1},  // no loose-form thickness: integral only
        {12, 1, 1, 0.5f, 0, 2, 2},  // code option 2: loose
        {14, 1, 1, 0.5f, 0, 2, 1},  // type 14 with option 2: integral
        {22, 1, 1, 0.5f, 0, 2, 6},  // the option rule holds for 11 to 14 only
        {24, 1, 1, 0.5f, 0, 1, 6},  // loose ring 2-4(4b) designed both ways
        {26, 1, 3, 0.5f, 0, 1, 6},  // optional hub 2-4(9a) designed both ways
        {26, 1, 3, 0.0f, 0, 1, 1},  // outside the loose-type limits: integral
        {12, 2, 1, 0.5f, 0, 1, 1},  // side 2 reads the mate's loose thickness
        {16, 1, 1, 0, 0, 1, 2},
        {31, 1, 2, 0, 0, 1, 3},
        {41, 1, 5, 0, 0, 1, 5},
        {41, 1, 6, 0, 0, 1, 4},
    }};
    for (const Case& c : cases)
        EXPECT_EQ(flange_kind(c.type, c.side, c.family, c.own_loose, c.mate_loose, c.option),
                  c.kind)
            << "type " << c.type << " option " << c.option;
}

// The page codes of each kind.
TEST(FlangePageList, ByKind) {
    EXPECT_EQ(page_list(1, 0, 0), (std::vector<int>{19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(page_list(2, 0, 0), (std::vector<int>{19, 20, 21, 22, 23, 25}));
    EXPECT_EQ(page_list(6, 0, 0), (std::vector<int>{19, 20, 21, 22, 23, 24, 37, 38, 25}));
    EXPECT_EQ(page_list(1, 0, 1), (std::vector<int>{19, 20, 21, 22, 23, 24, 35, 36}));
    const std::vector<int> floating = page_list(5, 1, 0);
    EXPECT_EQ(floating.size(), 13u);
    EXPECT_EQ(floating[9], 27);
}

}  // namespace
}  // namespace hx
