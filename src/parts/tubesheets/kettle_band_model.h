// The band model of a kettle shell (shell type 60: band 1 the kettle
// cylinder, component 127; band 2 the cone, component 126) that
// B_SHELL_STIFFNESS keeps for the fixed-tubesheet report in SHELL_BAND_DATA
// words 37 to 57, below the reducer rings' case blocks (from word 77):
// per analysis pass p the ten words from 37 + 10 (p - 1), and in word 57
// whether the kettle geometry lies within the model's range (1) or not (0),
// set by the fixed-tubesheet analysis.
#pragma once

#include <array>

#include "data/shell_band_data.h"

namespace hx {

struct KettleBandPass {
    float thk_a = 0;    // cone wall less the pass's allowance, tk
    float dia_a = 0;    // cone inside diameter at its large end, Dk
    float dia_ref = 0;  // shell-side (small-end) diameter of the model, D
    float dia_b = 0;    // kettle cylinder inside diameter, Dq
    float thk_b = 0;    // kettle cylinder wall less the allowance, tq
    float len_1 = 0;    // cone length, Lc
    float len_2 = 0;    // kettle cylinder length, Lq
    float len_3 = 0;    // shell stub length, Ls
    float s1 = 0;       // allowable stress of band 1 (kettle cylinder)
    float s2 = 0;       // allowable stress of band 2 (cone)
};

inline constexpr int kKettleApplicableWord = 57;

inline int kettle_band_first_word(int pass) {
    return 37 + 10 * (pass == 2 ? 1 : 0);
}

inline void keep_kettle_band_pass(SHELL_BAND_DATA& band, int pass, const KettleBandPass& v) {
    const std::array<float, 10> w{v.thk_a, v.dia_a, v.dia_ref, v.dia_b, v.thk_b,
                                  v.len_1, v.len_2, v.len_3,   v.s1,    v.s2};
    const int first = kettle_band_first_word(pass);
    for (int i = 0; i < 10; ++i) band.word(first + i) = w[static_cast<std::size_t>(i)];
}

inline KettleBandPass kettle_band_pass(const SHELL_BAND_DATA& band, int pass) {
    const int b = kettle_band_first_word(pass);
    return {band.word(b),     band.word(b + 1), band.word(b + 2), band.word(b + 3),
            band.word(b + 4), band.word(b + 5), band.word(b + 6), band.word(b + 7),
            band.word(b + 8), band.word(b + 9)};
}

}  // namespace hx
