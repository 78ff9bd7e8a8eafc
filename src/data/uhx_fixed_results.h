// UHX_FIXED_RESULTS: results of the ASME fixed-tubesheet analysis (VIII-1
// UHX-13) of the design calls, for the fixed-tubesheet report:
//   per-case arrays of the shape (sweep 1..4, side 1..2, case 1..13,
//   pass 1..2), first index fastest, in the order of `Array`; the analysis
//   fills sweep 1 (the flexible-joint sweep is not run);
//   the design pressures, the governing case, sweep and pass of each side,
//   Xa of each pass, the minimum pressures.
// Run-scoped; `computed` marks the (side, pass, case) cells written in this
// run so that no reader takes a value of a case not computed.
#pragma once

#include <array>

#include "data/cells.h"

namespace hx {

struct UHX_FIXED_RESULTS {
    enum Array {
        Pt = 0,
        Ps,
        Gamma,
        Sigma,
        SigmaAllowable,
        Tau,
        TauAllowable,
        SigmaT,
        TubeAllowable,
        Thickness,
        SigmaS,
        ShellAllowable,
        SigmaC,
        ChannelAllowable,
        Facts,
        Factc,
        Insufficient,
        Hb,
        Hs,
        Stb,
        Pe,
        kArrays
    };
    static constexpr int kCaseTable = 4 * 2 * 13 * 2;
    Cells<float, kArrays * kCaseTable> table;
    float& at(Array a, int side, int load_case, int pass, int sweep = 1) {
        return table(static_cast<long long>(a) * kCaseTable + (sweep - 1) + 4 * (side - 1) +
                     8 * (load_case - 1) + 104 * (pass - 1) + 1);
    }
    float at(Array a, int side, int load_case, int pass, int sweep = 1) const {
        return table(static_cast<long long>(a) * kCaseTable + (sweep - 1) + 4 * (side - 1) +
                     8 * (load_case - 1) + 104 * (pass - 1) + 1);
    }
    std::array<std::array<std::array<bool, 13>, 2>, 2> computed{};  // [side-1][pass-1][case-1]
    float ps_design = 0, pt_design = 0, ps_min = 0, pt_min = 0;
    std::array<int, 2> governing_case{}, governing_pass{};  // by side
    std::array<float, 2> governing_ps{}, governing_pt{};
    std::array<std::array<float, 2>, 2> xa{};          // [side-1][pass-1]
    std::array<std::array<float, 2>, 2> h_required{};  // [side-1][pass-1], words 243, 244
    std::array<std::array<float, 2>, 2> h_pass{};      // words 257, 258
    std::array<float, 2> thickness{};                  // final thickness used, by side
    std::array<bool, 2> ran{};                         // a design call completed
    // Tubesheet allowable stress at its design temperature and at room
    // temperature (record words 178, 179), written by every call of the
    // side, so that the driver reads the rear tubesheet's own values.
    std::array<float, 2> s_design_temp{}, s_room_temp{};
};

}  // namespace hx
