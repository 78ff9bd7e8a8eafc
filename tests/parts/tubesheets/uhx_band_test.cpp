// The shell band of the ASME tubesheet analyses: the raise of design method
// 2 and the axial differential expansion of a shell with a band (UHX-13).
#include "parts/tubesheets/uhx_band.h"

#include <gtest/gtest.h>

#include "parts/tubesheets/uhx_fixed_band.h"
#include "parts/tubesheets/within_tolerance.h"

namespace hx {
namespace {

// max(band, shell) rounded up to the step, plus one step.
TEST(UhxBand, RaiseStartsFromTheShellOnTheStep) {
    const struct {
        float band, shell, step, want;
    } rows[] = {
        {0, 0.0625f, 0.0625f, 0.125f},        // 0.0625 on the step + 0.0625
        {0.125f, 0.0625f, 0.0625f, 0.1875f},  // the band above the shell
        {0, 0.3f, 0.0625f, 0.375f},           // 0.3 -> 0.3125, + 0.0625
        {0, 7.6f, 1.0f, 9.0f},                // millimetres: 7.6 -> 8, + 1
    };
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(uhx_raised_band(r.band, r.shell, r.step), r.want)
            << r.band << " " << r.shell;
}

// gamma = alpha_t (Tt - Ta) L - (2 l1 alpha_s,1 + alpha_s (L - 2 l1))(Ts - Ta)
// with alpha_t = alpha_s = 6.5e-6, alpha_s,1 = 9e-6 per F, Tt = 220, Ts =
// 200, Ta = 70 F, L = 196, l1 = 4.375 in:
//   6.5e-6 (150) 196 - (8.75 (9e-6) + 6.5e-6 (187.25)) 130
//   = 0.1911 - (7.875e-5 + 1.217125e-3) 130 = 0.1911 - 0.16846375 = 0.02263625 in;
// no band length: the plain (alpha_t 150 - alpha_s 130) L = 0.02548 in; no
// temperature difference: 0 (no thermal load).
TEST(UhxBand, BandGammaByHand) {
    using uhx13::uhx13_band_gamma;
    test::expect_hand_value(uhx13_band_gamma(6.5e-6f, 220, 6.5e-6f, 9e-6f, 200, 70, 196, 4.375f),
                            0.02263625);
    test::expect_hand_value(uhx13_band_gamma(6.5e-6f, 220, 6.5e-6f, 9e-6f, 200, 70, 196, 0),
                            0.02548);
    EXPECT_EQ(uhx13_band_gamma(6.5e-6f, 70, 6.5e-6f, 9e-6f, 70, 70, 196, 4.375f), 0.0f);
}

}  // namespace
}  // namespace hx
