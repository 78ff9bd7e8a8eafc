// The loads that the fixed-tubesheet analysis hands to the cone ends of a
// kettle shell, by hand.
#include "parts/tubesheets/shell_band_loads.h"

#include <gtest/gtest.h>

#include "data/engine_state.h"

namespace hx {
namespace {

SHELL_BAND_DATA::Kettle kettle() {
    SHELL_BAND_DATA::Kettle k;
    k.cone_diameter = 36.0f;   // kettle cylinder: R_L = 18 in
    k.shell_diameter = 24.0f;  // shell: R_S = 12 in
    k.cone_t = 0.5f;
    k.angle = 30.0f;
    return k;
}

// Shell as = 12 in, ts = 0.5 in, Ps = 100 psi, cone tc = 0.5 in at 30 deg
// (tc cos(30) = 0.5 x 0.8660254 = 0.4330127 in).
// Case 1, sigma_s,m = 4000 psi:
//   W = pi (2 x 12 + 0.5) 0.5 x 4000 = pi x 49 000 lbf;
//   pressure end force pi 12^2 x 100 = pi x 14 400 lbf;
//   C = pi x 34 600 = 108 699.1 lbf;
//   f_L = C / (2 pi 18) = 34 600 / 36 = 961.111 lbf/in;
//   f_S = C / (2 pi 12) = 34 600 / 24 = 1441.667 lbf/in;
//   cone stress, large end (961.111 + 100 x 18 / 2) / 0.4330127
//     = 1861.111 / 0.4330127 = 4298.05 psi;
//   small end (1441.667 + 100 x 12 / 2) / 0.4330127 = 4715.03 psi.
// Case 2, pressure alone in a shell that carries just its end force:
//   sigma_s,m = Ps as^2 / ((2 as + ts) ts) = 100 x 144 / 12.25 = 1175.510
//   psi gives C = 0, so no line load reaches the junctions (Q = P R / 2
//   carries the pressure: it is not counted twice), and the cone stress is
//   P R / (2 tc cos a) = 100 x 18 / 0.8660254 = 2078.46 psi at the large
//   end, 100 x 12 / 0.8660254 = 1385.64 psi at the small end.
TEST(ShellBandLoads, LineLoadsAndConeStressesAtBothEnds) {
    struct Case {
        float sigma_sm;
        ShellBandCase expected;
    };
    const Case cases[] = {
        {4000.0f, {961.111f, 1441.667f, 4298.05f, 4715.03f}},
        {1175.5102f, {0.0f, 0.0f, 2078.46f, 1385.64f}},
    };
    for (const Case& k : cases) {
        const ShellBandCase c = shell_band_case(k.sigma_sm, 12.0f, 0.5f, 100.0f, kettle());
        EXPECT_NEAR(c.f_large, k.expected.f_large, 0.01f) << k.sigma_sm;
        EXPECT_NEAR(c.f_small, k.expected.f_small, 0.01f) << k.sigma_sm;
        EXPECT_NEAR(c.stress_large, k.expected.stress_large, 0.05f) << k.sigma_sm;
        EXPECT_NEAR(c.stress_small, k.expected.stress_small, 0.05f) << k.sigma_sm;
    }
}

// Filing case 3: words 67, 68, 71 and 72 of the area, row 3 of the table
// (words 1 to 4 at 32 + 120 + 1 = 153 to 156) and the count of rows filed;
// a case beyond 4 sets the words of the current case only.
TEST(ShellBandLoads, CaseFiledInTheTableRow) {
    engine().shell_band = SHELL_BAND_DATA{};
    const ShellBandCase loads{961.1f, 1441.7f, 4298.1f, 4715.0f};
    file_shell_band_case(3, 100.0f, 50.0f, loads);
    const SHELL_BAND_DATA& b = engine().shell_band;
    EXPECT_EQ(b.word(67), 961.1f);
    EXPECT_EQ(b.word(68), 1441.7f);
    EXPECT_EQ(b.word(71), 4298.1f);
    EXPECT_EQ(b.word(72), 4715.0f);
    EXPECT_EQ(b.word(153), 100.0f);
    EXPECT_EQ(b.word(154), 50.0f);
    EXPECT_EQ(shell_band_table(b, 3, 3), 4298.1f);
    EXPECT_EQ(shell_band_table(b, 3, 4), 4715.0f);
    EXPECT_EQ(b.word(kShellBandRowsFiled), 3.0f);
    file_shell_band_case(1, 0.0f, 50.0f, loads);
    EXPECT_EQ(b.word(kShellBandRowsFiled), 3.0f);
    const SHELL_BAND_DATA before = b;
    file_shell_band_case(5, 1.0f, 2.0f, ShellBandCase{});
    EXPECT_EQ(b.word(67), 0.0f);
    for (int n = 73; n <= 232; ++n) ASSERT_EQ(b.word(n), before.word(n)) << n;
}

}  // namespace
}  // namespace hx
