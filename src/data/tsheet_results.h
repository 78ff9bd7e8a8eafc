// Tubesheet result blocks of the ASME U-tube and floating analyses
// (VIII-1 UHX-12 and UHX-14):
//   TSHEET_RESULTS      304 words numbered from 1: the U-tube analysis's
//                       values for the report and the allowable pressures
//                       (73-184, 298-299), the floating analysis's governing
//                       case (49-69);
//   UTUBE_TS_RESULTS    the U-tube analysis's per-condition and per-case
//                       working results (named word numbers below);
//   TS_CASE_BOLT_LOADS  flange load per side (1 front, 2 rear) and load
//                       case 1..13.
// All three are run-scoped: a reader takes them only when the analysis ran
// in this run (the `ran` marks).
#pragma once

#include "data/cells.h"

namespace hx {

// Per-case words of TSHEET_RESULTS written by B_UTSHT (case c, condition j
// at base + 8 (j - 1) + c - 1): 186..201 the required thickness h_req,
// 202..217 the overstress flags (1 tubesheet bending + 2 shell + 4 channel),
// 218..233 the flange load W* of the case.
inline constexpr int kTsReqThk = 186;
inline constexpr int kTsOverstress = 202;
inline constexpr int kTsCaseLoad = 218;

struct TSHEET_RESULTS {
    static constexpr int kWords = 304;
    Cells<float, kWords> word;
    bool utube_ran = false;  // B_UTSHT completed in this run
    // A designed U-tube plate is rated as built: set by the stationary
    // driver when it handed B_UTSHT the total plate of the section's last
    // pass (utube_rated_plate, 0 before the first); the section works the
    // tubesheets again when its totals end on another plate.
    bool utube_rating_due = false;
    float utube_rated_plate = 0;
    bool floating_ran = false;  // B_UHX_FLOATING completed in this run
};

// Word numbers of UTUBE_TS_RESULTS. Per-case values of load case c (1..8)
// and condition j (1 corroded, 2 new) sit at base + 8 (j - 1) + c - 1;
// per-condition values at base + j - 1.
namespace ut {
inline constexpr int TubeModulusAtTs = 1;    // Et at the tubesheet temperature
inline constexpr int TubeAllowableAtTs = 2;  // St at the tubesheet temperature
inline constexpr int ShellBandLength = 3;    // 1.8 sqrt(Ds ts), rounded up
inline constexpr int ChannelBandLength = 4;  // 1.8 sqrt(Dc tc), rounded up
inline constexpr int BendingLimit = 5;       // 2 S
inline constexpr int BendingLimit3 = 6;      // 3 S
inline constexpr int ShearLimit = 7;         // 0.8 S or min(0.8 S, 0.533 Sy)
inline constexpr int SpsShell = 8;           // SPS,s
inline constexpr int SpsChannel = 9;         // SPS,c
inline constexpr int ShellLimit = 10;        // 1.5 Ss
inline constexpr int ChannelLimit = 11;      // 1.5 Sc
inline constexpr int GoverningCase = 12;
inline constexpr int ShellDiam = 13;    // per condition: Ds
inline constexpr int ShellThk = 15;     // ts
inline constexpr int ChannelDiam = 17;  // Dc
inline constexpr int ChannelThk = 19;   // tc
inline constexpr int GoverningCondition = 21;
inline constexpr int TimeDependent = 22;  // 22-24: shell, channel, tubesheet
inline constexpr int F = 25;              // per condition
inline constexpr int MuStar = 27;
inline constexpr int NuStar = 29;
inline constexpr int ERatio = 31;  // E*/E
inline constexpr int HOverP = 33;
inline constexpr int DStar = 35;
inline constexpr int Rho = 37;                 // expansion depth ratio
inline constexpr int Mawp = 39;                // tubesheet MAWP at design temperature
inline constexpr int EsCase = 53;              // 53..108: Es, or Es* of an elastic-plastic case
inline constexpr int EcCase = 109;             // 109..164: Ec, or Ec*
inline constexpr int RequiredThk = 165;        // 165, 166: required h corroded, new
inline constexpr int GasketShell = 167;        // Gs
inline constexpr int GasketChannel = 168;      // Gc
inline constexpr int ShellFlangeLoad = 169;    // Ws used
inline constexpr int ChannelFlangeLoad = 170;  // Wc used
inline constexpr int Moment = 171;             // per case: M
inline constexpr int Mp = 187;                 // per case
inline constexpr int Mo = 203;                 // per case
inline constexpr int Sigma = 219;              // per case: tubesheet bending stress
inline constexpr int ShellStress = 235;        // per case: sigma_s
inline constexpr int ChannelStress = 251;      // per case: sigma_c
inline constexpr int Tau = 267;                // per case: tau (267..282)
inline constexpr int kWords = 298;
inline constexpr int per_case(int base, int load_case, int condition) {
    return base + 8 * (condition - 1) + load_case - 1;
}
}  // namespace ut

struct UTUBE_TS_RESULTS {
    Cells<float, ut::kWords> word;
};

struct TS_CASE_BOLT_LOADS {
    Cells<float, 26> word;  // (side, case) at 2 (case - 1) + side
    float& at(int side, int load_case) { return word(2 * (load_case - 1) + side); }
    float at(int side, int load_case) const { return word(2 * (load_case - 1) + side); }
};

}  // namespace hx
