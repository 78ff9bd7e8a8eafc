// The pad material by thickness: the replacement a material names for a
// thick plate (property kind 11), kept for thicker pads only, and the
// general replacement (kind 12) stored in the pad's material cell.
#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/opening_reinforcement.h"

namespace hx {
namespace {

// Material 100 names 200 for plates thicker than 2 in (kind 11) and 300 as
// its general replacement (kind 12) at any size; material 200 names itself.
void fetch(int64_t kind, float code, float&, float size_a, float) {
    MATERIAL_STATE& r = engine().material;
    r.result.fill(0.0f);
    if (kind == 11) r.result(1) = code == 100 && size_a > 2 ? 200.0f : code;
    if (kind == 12) r.result(1) = code == 100 ? 300.0f : code;
}

class PadMaterial : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        set_mat_prop_fetch(&fetch);
    }
    void TearDown() override {
        set_mat_prop_fetch(nullptr);
        reset_run_state(engine());
    }
};

TEST_F(PadMaterial, ThickPlateReplacementThenGeneralReplacement) {
    float switch_te = 0;
    // 2.5 in: the thick-plate material, and the switch thickness is kept.
    EXPECT_EQ(replacement_pad_material(100, 2.5f, switch_te, 91), 200.0f);
    EXPECT_FLOAT_EQ(switch_te, 2.5f);
    EXPECT_EQ(ZMAT(91), 0.0f);
    // A thinner pad after that switch takes the general replacement, which
    // goes to the pad's material cell.
    EXPECT_EQ(replacement_pad_material(100, 2.25f, switch_te, 91), 300.0f);
    EXPECT_EQ(ZMAT(91), 300.0f);
    // 1 in from the start: no thick-plate switch, the general replacement.
    switch_te = 0;
    EXPECT_EQ(replacement_pad_material(100, 1.0f, switch_te, 92), 300.0f);
    EXPECT_FLOAT_EQ(switch_te, 0.0f);
    // A material naming itself stays.
    EXPECT_EQ(replacement_pad_material(200, 3.0f, switch_te, 93), 200.0f);
    EXPECT_EQ(ZMAT(93), 0.0f);
    EXPECT_EQ(replacement_pad_material(0, 3.0f, switch_te, 93), 0.0f);
}

}  // namespace
}  // namespace hx
