#include "util/property_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/engine_state.h"
#include "util/interface_reader.h"

namespace hx {
namespace {

TEST(PropCurveBracket, PairsOfListEntries) {
    // Keys 10, 20, 30 are points 2, 1, 3: the list gives their order.
    const std::array<float, 3> keys = {20.0f, 10.0f, 30.0f};
    const std::array<int64_t, 3> list = {2, 1, 3};
    auto pair = [&](float x) {
        const PropPair p = PROP_CURVE_BRACKET(x, keys, list, 3);
        return std::array<int64_t, 2>{p.first, p.second};
    };
    EXPECT_EQ(pair(5.0f), (std::array<int64_t, 2>{2, 1}));   // keys (10, 20)
    EXPECT_EQ(pair(25.0f), (std::array<int64_t, 2>{1, 3}));  // keys (20, 30)
    EXPECT_EQ(pair(35.0f), (std::array<int64_t, 2>{1, 3}));
    EXPECT_EQ(pair(20.0f), (std::array<int64_t, 2>{2, 1}));
    const std::array<int64_t, 3> one = {3, 0, 0};
    const PropPair p1 = PROP_CURVE_BRACKET(99.0f, keys, one, 3);
    EXPECT_EQ(p1.first, 3);
    EXPECT_EQ(p1.second, 0);
    const std::array<int64_t, 3> none = {0, 0, 0};
    const PropPair p0 = PROP_CURVE_BRACKET(1.0f, keys, none, 3);
    EXPECT_EQ(p0.first, 0);
    EXPECT_EQ(p0.second, 0);
    const std::array<int64_t, 3> bad = {7, 1, 3};  // an entry outside the values
    EXPECT_EQ(PROP_CURVE_BRACKET(1.0f, keys, bad, 3).first, 0);
}

TEST(PropPointInterp, EndValueRuleOfNonNegativeKinds) {
    // Non-negative kind 5: the linear value -3 is replaced by y2.
    EXPECT_EQ(PROP_POINT_INTERP(2.0f, 0.0f, -5.0f, 10.0f, 5.0f, 5), 5.0f);
    EXPECT_EQ(PROP_POINT_INTERP(8.0f, 0.0f, 10.0f, 10.0f, -10.0f, 5), 10.0f);
    EXPECT_EQ(PROP_POINT_INTERP(12.0f, 0.0f, -5.0f, 10.0f, -10.0f, 5), 0.0f);
    // Kinds 20..102 other than 21 keep the linear value.
    EXPECT_EQ(PROP_POINT_INTERP(2.0f, 0.0f, -5.0f, 10.0f, 5.0f, 20), -3.0f);
    EXPECT_EQ(PROP_POINT_INTERP(2.0f, 0.0f, -5.0f, 10.0f, 5.0f, 21), 5.0f);
    EXPECT_EQ(PROP_POINT_INTERP(2.0f, 0.0f, -5.0f, 10.0f, 5.0f, 201), 5.0f);
    EXPECT_EQ(PROP_POINT_INTERP(5.0f, 0.0f, 10.0f, 10.0f, 20.0f, 1), 15.0f);
}

TEST(PropPointInterp, NearTheEndsAndMissingKeys) {
    EXPECT_EQ(PROP_POINT_INTERP(1.00001f, 1.0f, 0.3f, 2.0f, 0.7f, 1), 0.3f);  // within 2e-5 of x1
    EXPECT_EQ(PROP_POINT_INTERP(1.99999f, 1.0f, 0.3f, 2.0f, 0.7f, 1), 0.7f);  // within 2e-5 of x2
    EXPECT_EQ(PROP_POINT_INTERP(1.5f, 1.0f, 0.3f, 1.0f, 0.7f, 1), 0.3f);      // one abscissa
    EXPECT_EQ(PROP_POINT_INTERP(9.0f, 1.0f, 0.3f, kMissing, 0.7f, 1), 0.3f);
    EXPECT_EQ(PROP_POINT_INTERP(9.0f, kMissing, 0.3f, 2.0f, 0.7f, 1), 0.7f);
}

TEST(PropPoints, PackAndOrder) {
    const std::array<float, 5> v = {3.0f, kMissing, 1.0f, 3.0f, 2.0f};
    std::array<int64_t, 5> list{};
    PROP_POINTS_PACK(list, v, 5);
    EXPECT_EQ(list, (std::array<int64_t, 5>{3, 5, 1, 4, 0}));  // equal values keep their order
    int64_t conflict = -1;
    const std::array<float, 5> agree = {7.0f, 0.0f, 1.0f, 7.0f, 2.0f};
    PROP_POINTS_ORDER(list, v, agree, 5, conflict);
    EXPECT_EQ(conflict, 0);
    EXPECT_EQ(list, (std::array<int64_t, 5>{3, 5, 1, 4, 0}));
    const std::array<float, 5> differ = {7.0f, 0.0f, 1.0f, 8.0f, 2.0f};
    PROP_POINTS_ORDER(list, v, differ, 5, conflict);
    EXPECT_EQ(conflict, 1);
}

// One set of two curves (parameters 100 and 200) of three points each, built
// through the interface file's arrays: key 1 = 1, 2, 3; key 2 = 10, 20, 30;
// column 1 = 5, 7, 9 on curve 1 and 15, 17, 19 on curve 2.
class PropTables : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        RESET_PROP_TABLES();
        for (int curve = 1; curve <= 2; ++curve) {
            set_curve_param(curve, 100.0f * static_cast<float>(curve));
            for (int pt = 1; pt <= 3; ++pt) {
                p().value(pt, curve, 1, 20) = static_cast<float>(pt);
                p().value(pt, curve, 1, 17) = 10.0f * static_cast<float>(pt);
                p().value(pt, curve, 1, 1) = (curve == 1 ? 3.0f : 13.0f) + 2.0f * pt;
            }
        }
        CHECK_PROP_TABLES();
    }
    PROPERTY_TABLES& p() { return engine().props; }
    void set_curve_param(int curve, float v) {
        p().curve_params(PROPERTY_TABLES::cs(curve, 1)) = v;
    }
};

TEST(PropTablesAfterReset, NothingIsPresent) {
    RESET_PROP_TABLES();
    PROP_TABLES_SORT();
    for (int64_t set = 1; set <= 3; ++set) EXPECT_EQ(PROP_SET_COUNT(set), 0);
    EXPECT_EQ(PROP_TABLE_INTERP(2, 17, 4.5f, 1.0f, 1), 4.5f);  // x itself
    EXPECT_EQ(PROP_TABLE_INTERP(1, 20, 4.5f, 1.0f, 1), 4.5f);
    EXPECT_EQ(PROP_TABLE_INTERP(1, 1, 4.5f, 1.0f, 1), kMissing);
    EXPECT_EQ(PROP_TABLE_INTERP(1, 1, 4.5f, 1.0f, 9), kMissing);   // no set 9
    EXPECT_EQ(PROP_TABLE_INTERP(1, 99, 4.5f, 1.0f, 1), kMissing);  // no kind 99
}

TEST_F(PropTables, InterpolationAlongAndBetweenCurves) {
    PROP_TABLES_SORT();
    EXPECT_EQ(PROP_SET_COUNT(1), 2);
    // Hand calculation: 6 on curve 1 and 16 on curve 2 at key 1 = 1.5; halfway
    // between the parameters 100 and 200: 11.
    EXPECT_FLOAT_EQ(PROP_TABLE_INTERP(1, 1, 1.5f, 150.0f, 1), 11.0f);
    EXPECT_FLOAT_EQ(PROP_TABLE_INTERP(2, 1, 15.0f, 150.0f, 1), 11.0f);  // by key 2
    EXPECT_FLOAT_EQ(PROP_TABLE_INTERP(1, 1, 1.5f, 100.0f, 1), 6.0f);
    EXPECT_FLOAT_EQ(PROP_TABLE_INTERP(1, 1, 2.5f, 250.0f, 1), 23.0f);  // beyond both ends
    // Key 1 given: key 2 found by bisection (to within 0.001 in key 1).
    EXPECT_NEAR(PROP_TABLE_VALUE(1, 1, 1.5f, 150.0f, 1), 11.0f, 0.01f);
    EXPECT_EQ(PROP_TABLE_VALUE(1, 20, 1.5f, 150.0f, 1), 1.5f);
    // Key 2 along key 1, on one curve and between curves.
    EXPECT_FLOAT_EQ(PROP_CURVE_SEARCH_A(2.5f, 1, 1), 25.0f);
    EXPECT_FLOAT_EQ(PROP_CURVE_SEARCH_B(2.5f, 1, 1), 25.0f);
    EXPECT_EQ(PROP_CURVE_SEARCH_A(7.0f, 1, 1), kMissing);
    EXPECT_EQ(PROP_CURVE_SEARCH_A(2.5f, 0, 1), kMissing);
    EXPECT_FLOAT_EQ(PROP_TABLE_BY_MODE(2.5f, 150.0f, 1, 1), 25.0f);
}

TEST_F(PropTables, RangesScanCountAndClear) {
    PROP_TABLES_SORT();
    float lo = 0, hi = 0;
    PROP_CURVE_RANGE_A(lo, hi, 1, 1);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.0f);
    PROP_CURVE_RANGE_B(lo, hi, 2, 1);
    EXPECT_EQ(lo, 10.0f);
    EXPECT_EQ(hi, 30.0f);
    PROP_CURVE_RANGE_A(lo, hi, 4, 1);
    EXPECT_EQ(lo, kMissing);
    EXPECT_EQ(hi, kMissing);
    PROP_CURVE_RANGE_A(lo, hi, 3, 1);  // curve without points
    EXPECT_EQ(lo, kMissing);
    EXPECT_EQ(PROP_SET_SCAN(1), 0);
    PROP_SET_CLEAR(1);
    EXPECT_EQ(PROP_SET_COUNT(1), 0);
    EXPECT_EQ(p().value(1, 1, 1, 1), kMissing);
}

TEST_F(PropTables, ScanFindsCloseKeysAndDirectionChanges) {
    // Key 1 along key 2 on curve 2: 1, 2, 0.5. The second value fixes the
    // direction but the first stays the reference: 0.5 falls below it.
    p().value(3, 2, 1, 20) = 0.5f;
    PROP_TABLES_SORT();
    EXPECT_EQ(PROP_SET_SCAN(1), 1);
    // Key 1 of curve 1's points 1 and 2 within 0.001.
    p().value(2, 1, 1, 20) = 1.0005f;
    PROP_TABLES_SORT();
    EXPECT_EQ(PROP_SET_SCAN(1), 2);
}

TEST_F(PropTables, SortFillsNonPositiveValuesAndSetTables) {
    // Column 5: 4, 0, 8 on curve 1: point 2 gets 6 (key 1 halfway).
    // Column 4 on curve 1: 0, 0.5, 1 -> keys where it is 0 and 1; on curve 2:
    // 0.2, 0.6, 1.4 -> 1 reached halfway between points 2 and 3, 0 never.
    const float col5[] = {4.0f, 0.0f, 8.0f};
    const float c4a[] = {0.0f, 0.5f, 1.0f};
    const float c4b[] = {0.2f, 0.6f, 1.4f};
    for (int pt = 1; pt <= 3; ++pt) {
        p().value(pt, 1, 1, 5) = col5[pt - 1];
        p().value(pt, 1, 1, 4) = c4a[pt - 1];
        p().value(pt, 2, 1, 4) = c4b[pt - 1];
    }
    PROP_TABLES_SORT();
    EXPECT_FLOAT_EQ(p().value(2, 1, 1, 5), 6.0f);
    const int c1 = PROPERTY_TABLES::cs(1, 1), c2 = PROPERTY_TABLES::cs(2, 1);
    EXPECT_EQ(p().set_table_101(c1), 3.0f);
    EXPECT_EQ(p().set_table_103(c1), 30.0f);
    EXPECT_EQ(p().set_table_102(c1), 1.0f);
    EXPECT_EQ(p().set_table_104(c1), 10.0f);
    EXPECT_FLOAT_EQ(p().set_table_101(c2), 2.5f);
    EXPECT_FLOAT_EQ(p().set_table_103(c2), 25.0f);
    EXPECT_EQ(p().set_table_102(c2), 0.0f);
    // The set tables answer kinds 101..104 between the curves.
    EXPECT_FLOAT_EQ(PROP_TABLE_INTERP(1, 101, 0.0f, 150.0f, 1), 2.75f);
}

TEST_F(PropTables, SortDropsRepeatedAndEmptyPoints) {
    // Point 4 of curve 1 repeats point 1 exactly; point 5 has only key 1.
    for (int col = 1; col <= kPropColumns; ++col) p().value(4, 1, 1, col) = p().value(1, 1, 1, col);
    p().value(5, 1, 1, 20) = 9.0f;
    PROP_TABLES_SORT();
    EXPECT_EQ(p().value(1, 1, 1, 20), kMissing);
    EXPECT_EQ(p().key2_copy(PROPERTY_TABLES::pcs(1, 1, 1)), kMissing);
    EXPECT_EQ(p().key1_copy(PROPERTY_TABLES::pcs(5, 1, 1)), kMissing);
    EXPECT_EQ(p().value(4, 1, 1, 20), 1.0f);
    float lo = 0, hi = 0;
    PROP_CURVE_RANGE_A(lo, hi, 1, 1);
    EXPECT_EQ(lo, 1.0f);  // point 4 now
    EXPECT_EQ(hi, 3.0f);
}

TEST_F(PropTables, ComponentValues) {
    for (int pt = 1; pt <= 3; ++pt) {
        p().component(pt, 1, 1, 3) = 1.0f * pt;
        p().component(pt, 2, 1, 3) = 3.0f * pt;
    }
    PROP_TABLES_SORT();
    // At key 2 = 20: 2 on curve 1, 6 on curve 2; a quarter of the way: 3.
    EXPECT_FLOAT_EQ(PROP_TABLE_COMPONENT(3, 20.0f, 125.0f, 1), 3.0f);
    // Below the first point the linear value goes negative: a component value
    // cannot, it becomes the end value.
    EXPECT_GE(PROP_TABLE_COMPONENT(3, -100.0f, 100.0f, 1), 0.0f);
}

}  // namespace
}  // namespace hx
