// The shell allowable of the support checks and its impact-group note: an
// allowable listed with the 0.85 factor (note code 1: G24 or G14 in tables 1
// and 2) is taken back to the full stress, S / 0.85; note G9 (code 2) and a
// material without such a note keep S.
#include <gtest/gtest.h>

#include "data/access.h"
#include "material/material_fake.h"
#include "parts/assembly/support_common.h"

namespace hx {
namespace {

class ImpactNote : public test::MaterialTest {
  protected:
    void SetUp() override {
        MaterialTest::SetUp();
        RC(rc::UNIT_SYSTEM) = 1;
        ZDIMG(123) = 1;
        RC(rc::ICOMP) = 1;
    }
};

// 1 / 0.85 = 1.176471: a listed 17 000 psi is taken as 20 000 psi.
TEST_F(ImpactNote, FactorByNote) {
    struct Row {
        int64_t code;
        float table;
        const char* notes;
        float factor;
    };
    const Row rows[] = {{1109, 1, "T4 G24", 1.0f / 0.85f},
                        {4001, 2, "T2 G14", 1.0f / 0.85f},
                        {4002, 2, "T2 G14 G9", 1.0f},
                        {1110, 1, "T4 G5", 1.0f}};
    for (const Row& r : rows) {
        test::set_material(r.code, {{29, r.table}, {20, 38000}, {21, 70000}});
        test::set_notes(r.code, r.notes);
        EXPECT_NEAR(impact_note_factor(static_cast<float>(r.code), 300), r.factor, 1e-6f) << r.code;
    }
    EXPECT_NEAR(17000.0f * impact_note_factor(1109, 300), 20000.0f, 0.01f);
    // A code the notes are never read for keeps S.
    EXPECT_FLOAT_EQ(impact_note_factor(2100, 300), 1.0f);
}

}  // namespace
}  // namespace hx
