// Decimal texts of numbers, the same characters as the C library's printf
// writes for "%.Nf", "%d" and "%0Nd", without its format parsing: the
// report and the results file write thousands of them a run.
#pragma once

#include <charconv>
#include <cmath>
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

// Room for "%.{precision}f" of any single-precision value at a precision
// of 0 to 6: a sign, 39 whole digits, the point and six decimals.
inline constexpr std::size_t kFixedSingleRoom = 48;

// "%.{precision}f" of a single-precision value at a precision of 0 to 6,
// written at `out` (room for kFixedSingleRoom characters); returns the end
// of the text. With at most six decimals the scaled value v 10^precision is
// exact in double (24 bits of v and at most 14 of 5^6, the power of 2 only
// moves the exponent), so its nearest whole number, ties to even, gives the
// digits that printf rounds from the exact value; magnitudes whose scaled
// value passes 2^53 take the correctly rounded conversion of the double.
inline char* put_fixed_single(char* out, float v, int precision) {
    constexpr double kPowers[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    const double magnitude = std::fabs(static_cast<double>(v));
    if (!(magnitude * kPowers[precision] < kExactLimit))
        return std::to_chars(out, out + kFixedSingleRoom, static_cast<double>(v),
                             std::chars_format::fixed, precision)
            .ptr;
    const double scaled = magnitude * kPowers[precision];
    double whole = std::floor(scaled);
    const double rest = scaled - whole;  // exact: both below 2^53
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    const auto n = static_cast<uint64_t>(whole);
    const auto unit = static_cast<uint64_t>(kPowers[precision]);
    if (std::signbit(v)) *out++ = '-';
    out = std::to_chars(out, out + 20, n / unit).ptr;
    if (precision > 0) {
        *out++ = '.';
        // The decimals with their leading zeros: n % unit below 10^precision.
        uint64_t fraction = n % unit;
        for (int i = precision - 1; i >= 0; --i, fraction /= 10)
            out[i] = static_cast<char>('0' + fraction % 10);
        out += precision;
    }
    return out;
}

// "%.{precision}f" of a single-precision value, the same text as
// append_fixed gives for it (put_fixed_single for precisions 0 to 6).
inline void append_fixed_single(std::string& out, float v, int precision) {
    if (precision < 0 || precision > 6) {
        append_fixed(out, static_cast<double>(v), precision);
        return;
    }
    char text[kFixedSingleRoom];
    out.append(text, put_fixed_single(text, v, precision));
}

}  // namespace hx
