// B_FLANGE_REPORT_DATA: the calculation pages of one flange (ASME VIII-1
// Appendix 2) from the pieces of its record.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// component: the flange's component number; factor: the real constant 1.0;
// words_1: record words 1 to 100; words_261: 261 to 360; words_101: 101 to
// 260; words_361: 361 to 500; name: the component name; mode: the writer
// mode. The reply of its last page is left in PAGE_CONTROL.
void B_FLANGE_REPORT_DATA(int64_t component, float factor, std::span<const float, 100> words_1,
                          std::span<const float, 100> words_261,
                          std::span<const float, 160> words_101,
                          std::span<const float, 140> words_361, const FixedText<24>& name,
                          std::string_view mode);

}  // namespace hx
