// The unit-conversion service: the factor table, one item's conversion by its
// unit kind and the conversion of the whole input vector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/access.h"
#include "host/input_services.h"
#include "host/unit_factor_table.h"

namespace hx {
namespace {

class UnitConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        engine().input.unit_kind.fill(0);
        engine().input_factors = INPUT_FACTORS{};
    }
    void TearDown() override { engine().input.unit_kind.fill(0); }
    // Convert item 10 holding v with unit kind k in unit set `set`.
    float convert(float v, int32_t k, float set) {
        X(1) = set;
        X(10) = v;
        B_SET_UNIT_FACTORS();
        B_CONVERT_ITEM(10, k, X(1));
        return X(10);
    }
};

TEST_F(UnitConversion, TheFillWritesEveryRowButFiftySixAndFiftySeven) {
    INPUT_FACTORS& t = engine().input_factors;
    t.cell.fill(12345.0f);
    B_SET_UNIT_FACTORS();
    for (int k = 1; k <= kUnitKinds; ++k)
        for (int s = 1; s <= kUnitSets; ++s) {
            if (k == 56 || k == 57)
                EXPECT_EQ(t.f(k, s), 12345.0f) << k << "," << s;
            else
                EXPECT_NE(t.f(k, s), 12345.0f) << k << "," << s;
        }
}

TEST_F(UnitConversion, RowsFiftySixAndFiftySevenHoldZeroAfterAFill) {
    B_SET_UNIT_FACTORS();
    for (int s = 1; s <= kUnitSets; ++s) {
        EXPECT_EQ(engine().input_factors.f(56, s), 0.0f);
        EXPECT_EQ(engine().input_factors.f(57, s), 0.0f);
    }
}

// Published conversion constants: 1 in = 0.0254 m, 1 psi = 6894.757 Pa,
// 1 bar = 1e5 Pa, 1 mph = 0.44704 m/s, 1 rad = 180/pi degrees, 1 lbf = 4.448222 N.
TEST_F(UnitConversion, FactorsAgreeWithPublishedConstants) {
    B_SET_UNIT_FACTORS();
    INPUT_FACTORS& t = engine().input_factors;
    auto near_rel = [](double got, double want) { return std::fabs(got / want - 1.0) < 2e-6; };
    EXPECT_TRUE(near_rel(t.f(1, 1), 1 / 0.0254));
    EXPECT_EQ(t.f(1, 2), 1000.0f);
    EXPECT_TRUE(near_rel(t.f(43, 1), 1 / 6894.757));
    EXPECT_EQ(t.f(43, 2), 1e-5f);
    EXPECT_TRUE(near_rel(t.f(59, 1), 1 / 0.44704));
    EXPECT_TRUE(near_rel(t.f(64, 2), 180 / 3.14159265358979));
    EXPECT_TRUE(near_rel(t.f(33, 1), 1 / 4.448222));
    EXPECT_EQ(t.f(11, 1), 1.8f);
    EXPECT_EQ(t.f(10, 1), -459.67f);
    EXPECT_EQ(t.f(10, 3), -273.15f);
}

struct ItemCase {
    float value;
    int32_t kind;
    float unit_set;
    float expected;
    const char* why;
};

TEST_F(UnitConversion, OneItemByItsKindAndTheUnitSet) {
    const ItemCase cases[] = {
        // 300 K: 300 * 1.8 - 459.67 = 80.33 degF; 300 - 273.15 = 26.85 degC.
        {300.0f, 11, 1.0f, 80.33f, "K to degF"},
        {300.0f, 11, 2.0f, 26.85f, "K to degC (SI)"},
        {300.0f, 11, 3.0f, 26.85f, "K to degC (metric)"},
        {300.0f, 83, 1.0f, 80.33f, "second temperature kind"},
        {0.0254f, 1, 1.0f, 1.0f, "one inch"},
        {0.0254f, 1, 2.0f, 25.4f, "one inch in mm"},
        {0.0254f, 1, 2.9f, 25.4f, "unit set 2.9 is set 2"},
        {1034214.0f, 43, 1.0f, 150.0f, "150 psi"},
        {1034214.0f, 43, 2.0f, 10.34214f, "10.34 bar"},
        {5.0f, 54, 1.0f, 0.0f, "kind 54 is 0 in every set"},
        {5.0f, 54, 3.0f, 0.0f, "kind 54 is 0 in every set"},
        {5.0f, 56, 2.0f, 0.0f, "row 56 holds 0"},
        {5.0f, 57, 1.0f, 0.0f, "row 57 holds 0"},
        {5.0f, 0, 1.0f, 5.0f, "kind 0 keeps the value"},
        // Outside the table: the item is left as it is.
        {5.0f, 88, 1.0f, 5.0f, "kind beyond the table"},
        {5.0f, -3, 1.0f, 5.0f, "negative kind"},
        {5.0f, 1, 4.0f, 5.0f, "unit set 4"},
        {5.0f, 1, 0.5f, 5.0f, "unit set 0"},
        {5.0f, 1, std::numeric_limits<float>::quiet_NaN(), 5.0f, "unit set not a number"},
    };
    for (const ItemCase& c : cases) {
        const float got = convert(c.value, c.kind, c.unit_set);
        EXPECT_NEAR(got, c.expected, std::fabs(c.expected) * 2e-6 + 1e-6) << c.why;
    }
}

TEST_F(UnitConversion, AnUnsetTemperatureLosesTheMarker) {
    EXPECT_NEAR(convert(kUnset, 11, 1.0f), -459.67f, 1e-3);
}

TEST_F(UnitConversion, WithEveryKindZeroNothingChanges) {
    for (int n = 1; n <= kInputItems; ++n) {
        X(n) = static_cast<float>(n) * 0.5f;
        D(n) = static_cast<float>(n % 2);
        engine().input.status(n) = n % 7;
    }
    X(1) = 1.0f;
    B_CONVERT_INPUT();
    for (int n = 2; n <= kInputItems; ++n) {
        ASSERT_EQ(X(n), static_cast<float>(n) * 0.5f) << n;
        ASSERT_EQ(D(n), static_cast<float>(n % 2)) << n;
        ASSERT_EQ(engine().input.status(n), n % 7) << n;
    }
}

// The whole vector: each item by its own kind; the unit set is read from item 1
// as it stands when each item is converted, so converting item 1 itself
// changes the set for every item after it.
TEST_F(UnitConversion, TheVectorIsConvertedInAscendingOrderFromItemOne) {
    INPUT_VECTOR& in = engine().input;
    X(1) = 1.0f;
    X(5) = 300.0f;
    in.unit_kind(5) = 11;
    X(455) = 0.6096f;  // 24 in
    in.unit_kind(455) = 1;
    X(4000) = 2.0f;
    B_CONVERT_INPUT();
    EXPECT_NEAR(X(5), 80.33f, 1e-4);
    EXPECT_NEAR(X(455), 24.0f, 1e-5);
    EXPECT_EQ(X(4000), 2.0f);

    X(1) = 1.0f;
    in.unit_kind(1) = 63;  // item 1 becomes 12: no unit set of the table
    X(455) = 0.6096f;
    B_CONVERT_INPUT();
    EXPECT_EQ(X(1), 12.0f);
    EXPECT_EQ(X(455), 0.6096f);
}

// The host-side conversion gives what the service gives, and its inverse
// takes a job value back to base units.
TEST_F(UnitConversion, HostConversionMatchesTheServiceAndInverts) {
    B_SET_UNIT_FACTORS();
    for (int k = 1; k <= kUnitKinds; ++k)
        for (int s = 1; s <= kUnitSets; ++s) {
            X(1) = static_cast<float>(s);
            X(10) = 123.25f;
            B_CONVERT_ITEM(10, k, X(1));
            ASSERT_EQ(base_to_set_units(123.25f, k, s), X(10)) << k << "," << s;
        }
    for (int k : {1, 11, 43, 59, 64})
        for (int s = 1; s <= kUnitSets; ++s) {
            const float job = base_to_set_units(0.75f, k, s);
            EXPECT_NEAR(set_to_base_units(job, k, s), 0.75f, 1e-5) << k << "," << s;
        }
    // 300 degF is 422.04 K: (300 + 459.67) / 1.8.
    EXPECT_NEAR(set_to_base_units(300.0f, 11, 1), 422.0389f, 1e-3);
}

}  // namespace
}  // namespace hx
