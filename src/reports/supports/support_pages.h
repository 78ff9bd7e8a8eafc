// What the vertical-support report pages share: the field kinds of their
// tables (a number with its unit name), the verdict of a check against its
// allowable, the material names and the values of a page taken from a
// result block by word.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx::support_pages {

constexpr PageField length(int slot) {
    return val(slot, "E00A8200", "D00L01");
}
constexpr PageField stress(int slot) {
    return val(slot, "E00A0200", "D00L28");
}
constexpr PageField force(int slot) {
    return val(slot, "E00A0000", "D00L55");
}
constexpr PageField moment(int slot) {
    return val(slot, "E00A0000", "D00L39");
}
constexpr PageField area(int slot) {
    return val(slot, "E00A8200", "D00L03");
}
// A number without a unit.
constexpr PageField number(int slot, std::string_view code = "E00L8200") {
    return val(slot, code);
}
// The verdict beside a checked value: the overstress mark or blanks.
constexpr PageField verdict(int text_slot) {
    return txt(text_slot, "W00L04");
}

// A value, its allowable and the verdict of the check: three fields.
constexpr std::array<PageField, 3> checked(int value, int limit, int text_slot) {
    return {stress(value), stress(limit), verdict(text_slot)};
}

// The fields of several groups, in order, as one table.
template <std::size_t... N>
constexpr auto join(const std::array<PageField, N>&... groups) {
    std::array<PageField, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(groups.begin(), groups.end(), all.begin() + static_cast<std::ptrdiff_t>(i)),
      i += N),
     ...);
    return all;
}

// The verdict of x checked against its allowable a: the overstress mark of
// the report vocabulary ("****") when x is strictly above a, else blanks;
// equal values pass. With `warn`, a failed check also emits message 910
// (Warning) for the current component with x and a.
std::string_view check_mark(float x, float a, bool warn);

// a / b, or 0 where b is 0 (a page of a calculation that did not run).
inline float quotient(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// The first 60 characters of the material name of code `code`.
std::string material_name(float code);

// Value slots 0, 1, ... of a page from the words of a result block.
template <typename Block>
PageValues words_of(const Block& block, std::initializer_list<int> words) {
    PageValues v;
    std::size_t i = 0;
    for (int w : words) {
        if (i >= v.value.size()) break;
        v.value[i++] = w > 0 ? block(w) : 0.0f;
    }
    return v;
}

}  // namespace hx::support_pages
