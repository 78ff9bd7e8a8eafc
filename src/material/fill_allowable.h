// The allowable stress derived from a material's tensile and yield strengths
// (B_FILL_ALLOWABLE), for the allowable-stress fetch when the table value is
// missing or the code option asks for a derived value.
#pragma once

#include <cstdint>
#include <span>

namespace hx {

// unit_system: 1 US, 2 SI, 3 metric; currency: the job's currency index
// (passed on); code: material code; temperature in the job's units;
// code_option: the run's code option. The allowable stress is block word 1;
// the strength fetches leave the header words 2-30 in the block.
//
// S is the least of Su_rt / 3.5, Su_T / 3.5, 2/3 Sy_rt and 2/3 Sy_T over the
// strengths the material data give (a missing strength takes no part), when
// Su_T or Sy_T is known; under code option 3 an EN material takes Sy_T. A
// value that cannot be derived is taken from this run's answers, asked for,
// or, after a cancelled prompt, the allowable stress of material 1107.
// Returns true when the material data answered (nothing was looked up in
// this run's answers, asked or substituted).
bool B_FILL_ALLOWABLE(float unit_system, float currency, int64_t code, float temperature,
                      float code_option, std::span<float, 30> block);

}  // namespace hx
