// Reading helpers shared by the data-source compilers: a source line split
// into whitespace-separated tokens, and a token read whole as a number.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace hx {

inline bool is_source_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The whitespace-separated tokens of a line (comment already removed).
inline std::vector<std::string_view> source_tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_source_space(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !is_source_space(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole token as a number of type T; a real must be finite.
template <typename T>
bool parse_source_number(std::string_view s, T& v) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(v);
    return true;
}

}  // namespace hx
