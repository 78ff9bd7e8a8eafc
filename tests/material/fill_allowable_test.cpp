// The allowable stress from strength values.
#include "material/fill_allowable.h"

#include <gtest/gtest.h>

#include <array>

#include "material/mat_prop.h"
#include "material/material_fixture.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;
using test::set_text;

// Strengths in ksi: tensile and yield at room temperature and at 500 F; a
// value of 0 leaves that strength out of the material data.
MaterialRecord strengths(int code, float su_rt, float su_t, float sy_rt, float sy_t) {
    MaterialRecord r = make_record(code);
    set_text(r, 81, "STRENGTH TEST");
    if (su_t > 0)
        set_table(r, 281, -20, 100, 400, 500, {su_rt, su_t});
    else
        set_table(r, 281, -20, 100, 50, 100, {su_rt});
    if (sy_t > 0)
        set_table(r, 181, -20, 100, 400, 500, {sy_rt, sy_t});
    else
        set_table(r, 181, -20, 100, 50, 100, {sy_rt});
    return r;
}

class FillAllowable : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        MaterialRecord sub = make_record(1107);
        set_table(sub, 146, -20, 100, 400, 500, {17.1f, 17.1f});
        install_pair("N_ASMEI", "N_ASMEP", {{1107, sub}});
        std::vector<std::pair<int, MaterialRecord>> codap = {
            {2100, strengths(2100, 60, 58, 30, 25)},
            {2101, strengths(2101, 60, 58, 30, 0)},
            {2102, strengths(2102, 60, 0, 30, 0)},
            {24100, strengths(24100, 60, 58, 30, 25)}};
        for (int c = 2110; c <= 2130; ++c) codap.emplace_back(c, strengths(c, 60, 0, 30, 0));
        install_pair("N_CODAPI", "N_CODAPP", codap);
        load_prompt_vocabulary();
    }
    float fill(int64_t code, float t = 500.0f, float option = 1.0f) {
        block.fill(7.0f);
        B_FILL_ALLOWABLE(RC(rc::UNIT_SYSTEM), 1.0f, code, t, option, block);
        return block[0];
    }
    std::array<float, 30> block{};
};

// The worked example: US units, Su_rt 60000, Su_T 58000, Sy_rt 30000,
// Sy_T 25000: S = min(17142.9, 16571.4, 20000, 16666.7) = 16571.4.
TEST_F(FillAllowable, TheLeastOfTheFourCandidates) {
    EXPECT_NEAR(fill(2100), 58000.0f / 3.5f, 0.01f);
}

// A strength the data lack takes no part in the least value: in US units a
// placeholder of 999 would have won.
TEST_F(FillAllowable, AMissingStrengthIsLeftOut) {
    EXPECT_NEAR(fill(2101), 58000.0f / 3.5f, 0.01f);
    set_units(2);
    EXPECT_NEAR(fill(2101, 260.0f), 58.0f * 6.89476f / 3.5f, 1e-3f);
}

// Neither Su_T nor Sy_T: the run's answer, else a prompt, even when the
// room-temperature strengths are known.
TEST_F(FillAllowable, WithoutStrengthsAtTemperatureTheEngineerIsAsked) {
    answer("prompt allowable stress is missing; strength test => 15000");
    EXPECT_EQ(fill(2102), 15000.0f);
    answer("prompt allowable => 16000");
    EXPECT_EQ(fill(2102), 15000.0f);  // remembered for the material and temperature
    EXPECT_EQ(fill(2102, 400.0f), 16000.0f);
    EXPECT_EQ(engine().material.prompt_cell, 0.0f);
}

TEST_F(FillAllowable, UnderCodeOption3AnEnMaterialTakesTheYieldAtTemperature) {
    fill(2100);  // loads the pair that holds 24100
    EXPECT_NEAR(fill(24100, 500.0f, 3.0f), 25000.0f, 0.01f);
}

TEST_F(FillAllowable, AnAsmeCodeUnderTheAsmeOptionIsLeftAlone) {
    EXPECT_EQ(fill(1500), 7.0f);
    EXPECT_EQ(block[29], 7.0f);
}

// The memory holds 20 materials: the 21st is asked every time.
TEST_F(FillAllowable, The21stMaterialIsNotRemembered) {
    answer("prompt allowable => 15000");
    for (int c = 2110; c <= 2129; ++c) ASSERT_EQ(fill(c), 15000.0f);
    EXPECT_EQ(fill(2130), 15000.0f);
    answer("prompt allowable => 16000");
    EXPECT_EQ(fill(2130), 16000.0f);
    EXPECT_EQ(fill(2129), 15000.0f);
}

// After a cancel, another missing material takes the allowable stress of
// material 1107 without a prompt and without a second error 922.
TEST_F(FillAllowable, AfterACancelTheSubstituteServesWithoutAsking) {
    EXPECT_NEAR(fill(2102), 17100.0f, 0.01f);  // no answers: cancelled
    EXPECT_TRUE(emitted(922, 5));
    answer("prompt allowable => 16000");
    RC(rc::ICOMP) = 6;
    EXPECT_NEAR(fill(2110), 17100.0f, 0.01f);
    EXPECT_EQ(count_emitted(922), 1);
}

// Through the fetch: a material without an allowable-stress table gets the
// derived value (code option 0, the last rule).
TEST_F(FillAllowable, TheFetchDerivesAMissingAllowableStress) {
    RC(rc::CODE_OPTION) = 0;
    float t = 500.0f;
    B_GET_MAT_PROP(5, 2100, t, 0, 0);
    EXPECT_NEAR(engine().material.result(1), 58000.0f / 3.5f, 0.01f);
    // Code option 2 takes words 1 to 5 of the derived block.
    RC(rc::CODE_OPTION) = 2;
    B_GET_MAT_PROP(5, 2100, t, 0, 0);
    EXPECT_NEAR(engine().material.result(1), 58000.0f / 3.5f, 0.01f);
    EXPECT_EQ(engine().material.result(2), 1.0f);  // header word 2 of the block
}

}  // namespace
}  // namespace hx
