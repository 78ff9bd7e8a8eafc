// FIXED_TS_RESULTS: result block of the fixed-tubesheet calculations.
//   - the switch set by the tubesheet section (words 22-23 of the block)
//     when a stress exceeded its ceiling, which makes the separate
//     shell-stress warning 793 superfluous;
//   - the limit marks of the ASME fixed-tubesheet analysis (UHX-13): shell
//     or channel above its allowable in some case of pass 1 (words 10, 12)
//     and of pass 2 (words 14, 16), the report-allowable marks (18, 20);
//   - from word 25 on, the per-case arrays of the analysis of the shape
//     (sweep 1..4, side 1..2, case 1..13, pass 1..2), first index fastest,
//     in the order of `Array`. Only the closing case runs of a design call
//     store them; a MAWP call leaves them, so the report reads the design
//     call's values.
#pragma once

#include <cstdint>

#include "data/cells.h"

namespace hx {

struct FIXED_TS_RESULTS {
    static constexpr bool kDefaultIsZeroBytes = true;  // see RunArea
    int64_t stress_limit_switch = 0;  // 1: the tubesheet section reported the stress
    // Words 10-17: 1 when the shell (channel) stress exceeded its allowable
    // in some case of pass 1 (2).
    int64_t shell_exceeded_pass1 = 0, channel_exceeded_pass1 = 0;
    int64_t shell_exceeded_pass2 = 0, channel_exceeded_pass2 = 0;
    // Word 18: a channel stress above its report allowable; word 20: a shell
    // stress above its report allowable but within its cases-4-to-7 one.
    float channel_over_report = 0, shell_over_report = 0;
    enum Array {
        Ps = 0,
        Pt,
        Gamma,
        PsStar,
        PcStar,
        PsPrime,
        PtPrime,
        PGamma,
        BoltTerm,
        PW,
        POmega,
        Pe,
        Q3,
        Fm,
        HgPrime,
        Sigma,
        SigmaAllowable,
        Tau,
        TauAllowable,
        Ft,
        Fs,
        SigmaT,
        TubeAllowable,
        Stb,
        PlateTerm,
        PlateTerm2,
        SigmaSm,
        SigmaSb,
        SigmaCm,
        SigmaCb,
        SigmaC,
        SigmaS,
        ShellAllowable,
        ChannelAllowable,
        Facts,
        Factc,
        EsStar,
        EcStar,
        PlateCoefficient,
        Phi,
        Q1,
        QZ1,
        U,
        QZ2,
        BoltLoad,  // W* of the case (UHX-13.5.6)
        Hb,
        Hs,
        Unused48,
        Q2,
        F,
        Ks,
        Kc,
        LambdaS,
        LambdaC,
        DeltaS,
        DeltaC,
        OmegaS,
        OmegaSStar,
        OmegaC,
        OmegaCStar,
        PRim,
        // The elastic evaluation (before the elastic-plastic correction).
        PeElastic,
        KsElastic,
        KcElastic,
        LambdaSElastic,
        LambdaCElastic,
        FElastic,
        PhiElastic,
        Q1Elastic,
        QZ1Elastic,
        QZ2Elastic,
        UElastic,
        PWElastic,
        POmegaElastic,
        Q2Elastic,
        Q3Elastic,
        FmElastic,
        SigmaElastic,
        SigmaElastic2,
        SigmaTElastic,
        StbElastic,
        FtElastic,
        Fs2,
        SigmaTFtMin,
        TubeLoad,
        Tau1,
        Tau0,
        VMax,
        Tau1Elastic,
        Tau0Elastic,
        FtMin,
        FtMax,
        SigmaTFtMax,
        SigmaTFtMin2,
        SigmaTFtMax2,
        XFtMin,
        XFtMax,
        ShellAxial,
        ShellAxialAllowable,
        CompressiveAllowable,
        Hb2S,
        HbElastic,
        Hb2SElastic,
        DeflectionFtMin,
        DeflectionFtMax,
        DeflectionMax,
        DeflectionFirst,
        JointDisplacement,
        JointTerm,
        kArrays
    };
    static constexpr int kCaseTable = 4 * 2 * 13 * 2;
    static constexpr long long cell(Array a, int side, int load_case, int pass, int sweep) {
        return static_cast<long long>(a) * kCaseTable + (sweep - 1) + 4 * (side - 1) +
               8 * (load_case - 1) + 104 * (pass - 1) + 1;
    }
    Cells<float, kArrays * kCaseTable> table;
    float& at(Array a, int side, int load_case, int pass, int sweep = 1) {
        return table(cell(a, side, load_case, pass, sweep));
    }
    float at(Array a, int side, int load_case, int pass, int sweep = 1) const {
        return table(cell(a, side, load_case, pass, sweep));
    }
};

}  // namespace hx
