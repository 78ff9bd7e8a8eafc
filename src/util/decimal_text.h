// Decimal texts of numbers, the same characters as the C library's printf
// writes for "%.Nf", "%d" and "%0Nd", without its format parsing: the
// report and the results file write thousands of them a run.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace hx {

// "%.{precision}f" of v: correctly rounded, as printf in the C locale
// (digits of the exact binary value, ties to even). Large magnitudes need
// up to 310 + precision characters.
inline void append_fixed(std::string& out, double v, int precision) {
    char buf[400];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    if (r.ec == std::errc{}) {
        out.append(buf, r.ptr);
        return;
    }
    // Beyond the buffer: the library's own text.
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, v);
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.*f", precision, v);
    big.resize(static_cast<std::size_t>(n));
    out += big;
}

// "%{width}.{precision}f" of v: the same text, right-aligned with blanks to
// `width` characters (never cut when longer).
inline void append_fixed(std::string& out, double v, int precision, std::size_t width) {
    const std::size_t at = out.size();
    append_fixed(out, v, precision);
    const std::size_t n = out.size() - at;
    if (n < width) out.insert(at, width - n, ' ');
}

// "%0{width}lld" of a value that is not negative.
inline void append_zero_padded(std::string& out, int64_t v, std::size_t width) {
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    const auto n = static_cast<std::size_t>(r.ptr - buf);
    if (n < width) out.append(width - n, '0');
    out.append(buf, n);
}

// "%d" of v.
inline void append_int(std::string& out, int64_t v) {
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace hx
