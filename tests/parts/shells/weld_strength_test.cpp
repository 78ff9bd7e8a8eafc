// The groove-weld strength of a tube-to-tubesheet joint, UW-20:
// F_g = 0.85 pi a (d + 0.67 a) S_w. Hand calculations beside each case.
#include "parts/shells/weld_strength.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

struct Case {
    int64_t kind;
    float a, f_t, k, ratio_in;
    float strength, ratio, margin;
};

// 0.75 in tube, S_w = 10000 psi, q = 3.1416:
//   a = 0.1 in: F_g = 0.85 x 3.1416 x 0.1 x (0.067 + 0.75) x 10000
//             = 2181.7 lbf (below F_t = 5000): ratio 0.43634 for kinds 3
//             and 4; margin 1 - 2181.7 / (1 x 5000) = 0.56366;
//   a = 0.3 in: F_g = 0.85 x 3.1416 x 0.3 x 0.951 x 10000 = 7618.6 lbf,
//             above F_t: F = 5000, ratio 1, margin 1 - 1 / 2 = 0.5 (k = 2),
//             0 for k = 1;
//   a = 0: F = 0, margin 1; kind 1 leaves the ratio as it was.
TEST(WeldStrength, GrooveWeldOfATubeJoint) {
    const Case cases[] = {
        {3, 0.1f, 5000.0f, 1.0f, -1.0f, 2181.7f, 0.43634f, 0.56366f},
        {4, 0.3f, 5000.0f, 2.0f, -1.0f, 5000.0f, 1.0f, 0.5f},
        {3, 0.3f, 5000.0f, 1.0f, -1.0f, 5000.0f, 1.0f, 0.0f},
        {1, 0.1f, 5000.0f, 1.0f, 7.0f, 2181.7f, 7.0f, 0.56366f},
        {3, 0.0f, 5000.0f, 1.0f, -1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        int64_t kind = c.kind;
        float q = 3.1416f, a = c.a, d = 0.75f, s = 10000.0f, f_t = c.f_t, k = c.k;
        float strength = -1, ratio = c.ratio_in, margin = -1;
        B_LIMIT_RATIO(kind, q, a, d, s, f_t, strength, ratio, margin, k);
        EXPECT_NEAR(strength, c.strength, 0.1f) << c.a;
        EXPECT_NEAR(ratio, c.ratio, 1e-4f) << c.a;
        EXPECT_NEAR(margin, c.margin, 1e-4f) << c.a;
    }
}

}  // namespace
}  // namespace hx
