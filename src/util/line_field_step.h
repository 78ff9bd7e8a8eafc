// The field step of the report-line formatter for a value whose type the
// caller knows: a single-precision real, a text, or none. Each is
// PUT_LINE_FIELD(1, code, value, buffer) with that value, without the look at
// the value's type (a page builder sends thousands of fields a run).
#pragma once

#include <span>
#include <string_view>

namespace hx {

void line_field_step(std::string_view code, float value, std::span<char> buffer);
void line_field_step(std::string_view code, std::string_view text, std::span<char> buffer);
void line_field_step(std::string_view code, std::span<char> buffer);

}  // namespace hx
