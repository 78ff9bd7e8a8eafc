// CALC_PASS_STATE: what the calculation section keeps between its own steps
// while it walks the pressure-part chain, the nozzles, the loads loop and the
// saddles. Every item starts at zero or false at each entry of the section,
// so that the repeat limits count within one design run only.
#pragma once

#include <cstdint>

namespace hx {

// Vertical-support passes in one run that may still be followed by a repeat.
inline constexpr int64_t VERSUP_PASS_LIMIT = 5;
// Repeats of the saddle analysis for a changed saddle dimension, and for an
// overloaded saddle, each.
inline constexpr int64_t SADDLE_REPEAT_LIMIT = 3;
// Re-runs of the chain from the front end that the tubesheet results may ask
// for (growing shell value, re-run request, growing tubesheet diameter). Each
// is meant to settle after a few passes; the bound keeps a result that never
// settles from holding the run.
inline constexpr int64_t CHAIN_RERUN_LIMIT = 20;

struct CALC_PASS_STATE {
    bool restarted = false;           // the section has restarted from the top once
    bool loads_second_pass = false;   // the loads' second pass of the chain is running
    bool front_rerun = false;         // the nozzles asked for the front end again
    bool rear_rerun = false;          // the nozzles asked for the rear end again
    int64_t support_passes = 0;       // vertical-support passes in the run
    bool saddle_load_repeat = false;  // the saddles asked for the loads once in this loop
    int64_t saddle_count_1 = 0;       // repeats for a changed saddle dimension
    int64_t saddle_count_2 = 0;       // repeats for an overloaded saddle
    float largest_shell_value = 0;    // the largest array 19 (1) seen by the re-run test
    float front_head_term = 0;        // head lengths added to the shell's design length
    float rear_head_term = 0;         //   when there is no tube side

    // Values the section hands from one of its steps to another.
    float support_value = 0;           // shared by the wind and seismic loads and the supports
    float support_result = 0;          // what the last vertical-support pass computed
    float second_pass_request = 0;     // 1: the loads ask for a second pass of the chain
    int64_t div2_saddle_selector = 0;  // 2: saddles checked by the Division 2 rules
    bool thickness_test_done = false;  // the floating tubesheet thickness test has fired
    int64_t chain_reruns = 0;          // re-runs of the chain from the front end
};

}  // namespace hx
