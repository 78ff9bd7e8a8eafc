// The default corrosion allowance of a part by its material (B_DEFAULT_CORR).
#pragma once

namespace hx {

// For a material code above 0: 1/16 in (1/8 in when the TEMA class code is
// 3, class R) times the length factor for carbon and low-alloy steels
// (material category 1 or 2, header word 5), 0 for every other material.
// A code of 0 or less leaves `allowance` as it was.
void B_DEFAULT_CORR(float class_code, float material, float& allowance);

}  // namespace hx
