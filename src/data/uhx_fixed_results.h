// UHX_FIXED_RESULTS: results of the ASME fixed-tubesheet analysis (VIII-1
// UHX-13) of the design calls, for the fixed-tubesheet report:
//   per-case arrays of the shape (sweep 1..4, side 1..2, case 1..13,
//   pass 1..2), first index fastest, in the order of `Array`; the analysis
//   fills the sweeps it runs (1, and 2 with the flexible-joint alternative);
//   the design pressures, the governing case, sweep and pass of each side,
//   Xa of each pass, the minimum pressures;
//   the summary arrays of the same shape (sweep 1 used), each cell the
//   value of larger magnitude of its previous content and each new one,
//   so that the repeated tubesheet steps of a run keep the extremes;
//   the most compressive tube stress of each case with its elastic Stb;
//   the kettle-shell cells of each side and pass (B_SHELL_STIFFNESS).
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
        ShearDiameter,  // diameter of the shear stress of the case
        PeMagnitude,    // |Pe|
        ShearScreen,    // 3.2 S mu h / Do, the shear screen
        PePrime,        // Pe' of the flexible-joint alternative (0: none)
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
    // Summary arrays (sweep 1 of the case-table shape).
    enum Summary {
        SigmaDesign = 0,
        SigmaOperating,
        TauDesign,
        TauOperating,
        ShellDesign,
        ShellOperating,
        ChannelDesign,
        ChannelOperating,
        TubeDesign,
        TubeOperating,
        kSummaries
    };
    Cells<float, kSummaries * kCaseTable> summary;
    float& summary_at(Summary a, int side, int load_case, int pass) {
        return summary(static_cast<long long>(a) * kCaseTable + 4 * (side - 1) +
                       8 * (load_case - 1) + 104 * (pass - 1) + 1);
    }
    // Most compressive tube stress of each case (pass 1, replaced by pass 2
    // when smaller) and the elastic Stb beside it, by side.
    std::array<std::array<float, 13>, 2> tube_compressive{}, tube_compressive_stb{};
    // The stored case of each side: case (or input item 295), slice (1 or
    // input item 294), sweep, and the pressures of the case.
    std::array<int, 2> stored_slice{}, governing_sweep{};
    // Kettle shell (B_SHELL_STIFFNESS) by [side-1][pass-1]: the stiffnesses
    // of the cone, kettle cylinder and shell stub, their series Ks, gamma
    // and the equivalent Poisson ratio.
    struct KettlePass {
        float k_cone = 0, k_kettle = 0, k_stub = 0, ks = 0, gamma = 0, nu = 0;
        float cone_length = 0, kettle_length = 0, stub_length = 0;
    };
    std::array<std::array<KettlePass, 2>, 2> kettle{};
    // Tubesheet allowable stress at its design temperature and at room
    // temperature (record words 178, 179), written by every call of the
    // side, so that the driver reads the rear tubesheet's own values.
    std::array<float, 2> s_design_temp{}, s_room_temp{};
    // SPS,s of the shell at its design temperature (record word 219) of the
    // last design call: the ceiling of the tubesheet section's shell-stress
    // scan, above which the elastic-plastic correction cannot help.
    float shell_sps_design = 0;
    // A given thickness that fails a check (message 151), by side: the
    // thickness and the thickness the checks need; 0 when it passes. With
    // `defer_given_message` (set by the tubesheet section while its passes
    // run) the message waits until the passes settle, since a thickness the
    // section carried over from an earlier pass may yet be redesigned.
    std::array<float, 2> given_short{}, given_needed{};
    bool defer_given_message = false;
};

}  // namespace hx
