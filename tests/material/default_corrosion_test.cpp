#include "material/default_corrosion.h"

#include "data/access.h"
#include "material_fake.h"

namespace hx {
namespace {

using test::set_material;

class DefaultCorrosion : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        set_material(1109, {{5, 1}});  // carbon steel
        set_material(1403, {{5, 3}});  // an alloy
    }
};

// TEMA RCB-1.5: 1/16 in, 1/8 in for class R, on carbon steel; none on alloy.
TEST_F(DefaultCorrosion, CarbonSteelGetsTheTemaAllowanceAndAlloyNone) {
    RC(rc::LENGTH_FACTOR) = 1;
    float c = -1;
    B_DEFAULT_CORR(1, 1109, c);
    EXPECT_EQ(c, 0.0625f);
    B_DEFAULT_CORR(3, 1109, c);
    EXPECT_EQ(c, 0.125f);
    B_DEFAULT_CORR(3, 1403, c);
    EXPECT_EQ(c, 0.0f);
}

TEST_F(DefaultCorrosion, MillimetreJobsTakeTheAllowanceTimes25_4) {
    RC(rc::LENGTH_FACTOR) = 25.4f;
    float c = 0;
    B_DEFAULT_CORR(1, 1109, c);
    EXPECT_FLOAT_EQ(c, 1.5875f);
    B_DEFAULT_CORR(3, 1109, c);
    EXPECT_FLOAT_EQ(c, 3.175f);
}

TEST_F(DefaultCorrosion, NoMaterialLeavesTheAllowance) {
    float c = 0.2f;
    B_DEFAULT_CORR(3, 0, c);
    EXPECT_EQ(c, 0.2f);
    B_DEFAULT_CORR(3, -5, c);
    EXPECT_EQ(c, 0.2f);
}

// The routine tag is the caller's again afterwards.
TEST_F(DefaultCorrosion, RestoresTheRoutineTag) {
    engine().routine_tag.tag = "FLDE";
    float c = 0;
    B_DEFAULT_CORR(1, 1109, c);
    EXPECT_TRUE(engine().routine_tag.tag.equals("FLDE"));
}

}  // namespace
}  // namespace hx
