// The required thickness of a formed head by VIII-2 4.3.6 (4.3.7 through
// its equivalent torispherical head), not rounded to the thickness step.
#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/shells/heads.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

using Div2HeadRequired = test::ShellTest;

void head_material(int64_t k, float s, float sy, float ey) {
    HeadMatlRecord& h = engine().main_matl.head[static_cast<std::size_t>(k - 5)];
    h(11) = s;
    h(18) = sy;
    h(21) = ey;
}

// The 24 in 2:1 ellipsoidal cover of bku-div2-us at 200 psi: D = 24.25 in,
// L = 21.725 in, r = 4.205 in (corroded), S = 20 000 psi, E = 0.85, Sy =
// 34 170 psi, Ey = 28.55e6 psi. The crown governs: Pac = 2 S E / (L/t + 0.5)
// = P at t = L / (2 S E / P - 0.5) = 21.725 / 169.5 = 0.128171 in (the
// stepped search stops at 0.1875 in, the first 1/16 in step where Pa holds;
// 0.125 in gives Pac = 34 000 / 174.3 = 195.06 psi). The knuckle holds
// there with room: Pak above P.
TEST_F(Div2HeadRequired, CrownGovernsTheEllipsoidalCover) {
    head_material(5, 20000, 34170, 28.55e6f);
    engine().records.write.word(45) = 200;
    const float t = div2_tori_required(5, 24.25f, 21.725f, 4.205f, 0.85f, 0.1875f);
    EXPECT_NEAR(t, 0.128171f, 2e-6f);
    EXPECT_GT(div2_tori_rating(24.25f, 21.725f, 4.205f, t, 20000, 0.85f, 34170, 28.55e6f).pak,
              200.0f);
}

// D = L = 120 in, r = 7.2 in, S = 20 000 psi, E = 1, Sy = 33 600 psi, Ey =
// 28.3e6 psi, P = 100 psi: at t = 0.5 in the knuckle gives Pak = 94.44 psi
// (hand check in thin_head_pages_test), the crown Pac = 166.32 psi; the
// knuckle governs and the required thickness lies above 0.5 in, where Pak =
// P; the crown alone would ask 120 / (400 - 0.5) = 0.3004 in.
TEST_F(Div2HeadRequired, KnuckleGovernsTheShallowHead) {
    head_material(7, 20000, 33600, 28.3e6f);
    engine().records.write.word(45) = 100;
    const float t = div2_tori_required(7, 120, 120, 7.2f, 1, 0.5625f);
    EXPECT_GT(t, 0.5f);
    EXPECT_LT(t, 0.5625f);
    const Div2ToriRating r = div2_tori_rating(120, 120, 7.2f, t, 20000, 1, 33600, 28.3e6f);
    EXPECT_NEAR(r.pak, 100.0f, 0.01f);
    EXPECT_GT(r.pac, 100.0f);
    // Without the head's material data there is nothing to solve: the
    // thickness handed in stands.
    EXPECT_EQ(div2_tori_required(6, 120, 120, 7.2f, 1, 0.5625f), 0.5625f);
}

}  // namespace
}  // namespace hx
