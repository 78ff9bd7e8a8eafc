// The texts of the report-line formatter's value fields.
#include "util/field_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace hx {

namespace {

constexpr int64_t kFractionScale = 10000000;  // the fraction is held as seven digits
constexpr std::size_t kWorkText = 80;         // the formatter's work text

// Addend that rounds the seven fraction digits to d decimals.
int64_t rounding_addend(int32_t d) {
    static constexpr int64_t addend[10] = {5000000, 500000, 50000, 5000, 500, 50, 5, 0, 500, 500};
    return d >= 0 && d <= 9 ? addend[d] : 0;
}

// A value split into its integer part and its fraction in units of
// 1/kFractionScale, rounded at d decimals: a carry goes to the integer part.
struct RoundedParts {
    double ip;
    int64_t fd;
};
RoundedParts rounded_parts(double value, int32_t d) {
    RoundedParts r{std::trunc(value), 0};
    r.fd = static_cast<int64_t>(std::fabs(value - r.ip) * static_cast<double>(kFractionScale)) +
           rounding_addend(d);
    if (r.fd >= kFractionScale) {
        r.fd -= kFractionScale;
        r.ip += value < 0 ? -1.0 : 1.0;
    }
    return r;
}

// Characters written one after another at a place of a caller's buffer.
struct Chars {
    char* at;
    void put(char c) { *at++ = c; }
    void put(std::string_view s) {
        std::memcpy(at, s.data(), s.size());
        at += s.size();
    }
};

// "-num/den": k/32 in lowest terms behind a hyphen, k = 1..31.
void put_fraction(Chars& out, int k) {
    int num = k, den = 32;
    while (num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    out.put('-');
    out.at = std::to_chars(out.at, out.at + 2, num).ptr;
    out.put('/');
    out.at = std::to_chars(out.at, out.at + 2, den).ptr;
}

// The decimal digits of the magnitude of a whole number held in a double
// (exact for any magnitude, at most 309 digits).
void put_whole_digits(Chars& out, double whole) {
    const double a = std::fabs(whole);
    // Below 2^53 every whole number is held exactly and its digits are
    // those of the integer; most figures of a report are below 2^32.
    if (a < 4294967296.0)
        out.at = std::to_chars(out.at, out.at + 10, static_cast<uint32_t>(a)).ptr;
    else if (a < 9007199254740992.0)
        out.at = std::to_chars(out.at, out.at + 20, static_cast<int64_t>(a)).ptr;
    else
        out.at = std::to_chars(out.at, out.at + 310, a, std::chars_format::fixed, 0).ptr;
}

std::string whole_digits(double whole) {
    char text[320];
    Chars out{text};
    put_whole_digits(out, whole);
    return std::string(text, out.at);
}

// The integer part with its sign; "-0" for a negative value whose integer
// part is 0.
void put_integer_part(Chars& out, double ip, bool negative) {
    if (ip == 0.0) {
        if (negative) out.put('-');
        out.put('0');
        return;
    }
    if (ip < 0) out.put('-');
    put_whole_digits(out, ip);
}

// Two decimal digits of each number 0 to 99.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two digits of `pair` (0 to 99) at `at`.
void put_pair(char* at, uint32_t pair) {
    std::memcpy(at, kDigitPairs.data() + 2 * pair, 2);
}

// The first `count` (1 to 7) of the seven digits of the fraction `fd`
// (below 10^7), leading zeros included, written at `out` two at a time.
void put_fraction_digits(char* out, uint32_t fd, int count) {
    static constexpr uint32_t kPower[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    uint32_t first = fd / kPower[7 - count];
    int i = count;
    for (; i >= 2; i -= 2, first /= 100) put_pair(out + i - 2, first % 100);
    if (i == 1) out[0] = static_cast<char>('0' + first);
}

// The decimal digits of `v`, written at `out`; returns the place after them.
char* put_digits(char* out, uint32_t v) {
    int n = 1;
    for (uint32_t bound = 10; n < 10 && v >= bound; bound *= 10) ++n;
    char* at = out + n;
    for (; v >= 100; v /= 100) {
        at -= 2;
        put_pair(at, v % 100);
    }
    if (v >= 10)
        put_pair(at - 2, v);
    else
        at[-1] = static_cast<char>('0' + v);
    return out + n;
}

// The fraction's digits kept of a field of kind `kind` with d (1 to 9)
// decimals, written at `at` behind a point, which goes again when no digit
// is kept; returns the place after them.
char* put_fraction_part(char* at, char kind, int32_t d, int64_t fd) {
    char* const digits = at + 1;
    int kept = d <= 7 ? d : 4;
    put_fraction_digits(digits, static_cast<uint32_t>(fd), kept);
    if (kind == 'E' || d > 7)
        while (kept > 0 && digits[kept - 1] == '0') --kept;
    if (kept > 0) {
        *at = '.';
        return digits + kept;
    }
    if (d == 8) {
        std::memcpy(at, ".0", 2);
        return at + 2;
    }
    return at;
}

// put_real_field for the values of nearly every field: a fixed form (no
// inch fractions) with 0 to 9 decimals and a magnitude below 4e9, whose
// integer part is a 32-bit number. The same text by the same steps.
std::size_t put_fixed_field(char kind, int32_t d, double value, char* out) {
    const RoundedParts r = rounded_parts(value, d);
    char* at = out;
    if (value < 0) *at++ = '-';  // "-0" too
    at = put_digits(at, static_cast<uint32_t>(std::fabs(r.ip)));
    if (d > 0) at = put_fraction_part(at, kind, d, r.fd);
    return static_cast<std::size_t>(at - out);
}

}  // namespace

std::string exponent_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    const double a = std::fabs(value);
    std::string text(1, value < 0 ? '-' : ' ');
    if (a == 0.0) return text + "0.0000E+00";
    int64_t exponent = 0;
    std::string digits;
    if (a >= 1.0) {
        digits = whole_digits(std::floor(a));
        exponent = static_cast<int64_t>(digits.size());
    } else {
        // 0.000123 = 0.123E-03: scale into [0.1, 1) first.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.12e", a);  // d.ddddddddddddde-XX
        const std::string_view s(buf);
        const std::size_t e = s.find('e');
        exponent = std::stoll(std::string(s.substr(e + 1))) + 1;
        digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    }
    digits.resize(std::max<std::size_t>(digits.size(), 5), '0');
    int64_t mantissa = std::stoll(digits.substr(0, 4));
    if (digits[4] >= '5') ++mantissa;  // half away from zero
    if (mantissa >= 10000) {
        mantissa = 1000;
        ++exponent;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "0.%04lldE%c%02lld", static_cast<long long>(mantissa),
                  exponent < 0 ? '-' : '+', static_cast<long long>(std::llabs(exponent)));
    return text + buf;
}

namespace {

// put_real_field for every value and kind.
[[gnu::noinline]] std::size_t put_any_real_field(const RealFieldSpec& spec, double value,
                                                 char* out) {
    const auto exponent_form = [&] {
        const std::string e = exponent_text(value);
        std::memcpy(out, e.data(), e.size());
        return e.size();
    };
    if (!std::isfinite(value)) return exponent_form();
    char kind = spec.kind;
    if ((kind == 'E' || kind == 'F') && std::fabs(value) >= 1e8) return exponent_form();
    if (kind == 'G') kind = 'E';
    if (kind == 'H') kind = 'F';
    const bool fractions = kind == 'Y' && spec.inch_fractions;
    if (kind == 'Y' && !fractions) kind = 'F';

    const bool negative = value < 0;
    int32_t d = spec.decimals;
    if (fractions && spec.fraction_digit != '0') d = 4;
    auto [ip, fd] = rounded_parts(value, d);

    Chars text{out};
    if (fractions) {
        int k = 0;
        if (value != 0.0 && spec.fraction_digit != '0') {
            k = static_cast<int>(
                (static_cast<double>(fd) / static_cast<double>(kFractionScale) + 1.0 / 64.0) *
                32.0);
            if (k >= 32) {  // 63/64 or more: the next whole inch
                ip += negative ? -1.0 : 1.0;
                k = 0;
            }
        }
        if (k >= 1 && k <= 31) {
            // "12-1/4", "-12-1/4"; with no whole inches "1/2" or "-1/2".
            if (ip != 0.0) {
                put_integer_part(text, ip, negative);
                put_fraction(text, k);
            } else if (negative) {
                put_fraction(text, k);
            } else {
                put_fraction(text, k);
                std::memmove(out, out + 1, static_cast<std::size_t>(text.at - out - 1));
                --text.at;
            }
        } else {
            put_integer_part(text, ip, negative);
        }
    } else {
        // The integer part, then the fraction's digits kept.
        put_integer_part(text, ip, negative);
        if (d > 0) text.at = put_fraction_part(text.at, kind, d, fd);
    }
    const auto size = static_cast<std::size_t>(text.at - out);
    if (size > kWorkText) return exponent_form();
    return size;
}

}  // namespace

std::size_t put_real_field(const RealFieldSpec& spec, double value, char* out) {
    // The fixed form of a magnitude below 4e9 (below 1e8 for E and F, which
    // show larger ones in exponent form): a NaN fails the comparison.
    if (std::fabs(value) < 4e9 && spec.decimals >= 0 && spec.decimals <= 9) {
        switch (spec.kind) {
            case 'E':
            case 'F':
                if (std::fabs(value) >= 1e8) break;
                return put_fixed_field(spec.kind, spec.decimals, value, out);
            case 'G':
                return put_fixed_field('E', spec.decimals, value, out);
            case 'H':
            case 'P':
                return put_fixed_field('F', spec.decimals, value, out);
            case 'Y':
                if (spec.inch_fractions) break;
                return put_fixed_field('F', spec.decimals, value, out);
            default:
                break;
        }
    }
    return put_any_real_field(spec, value, out);
}

std::string real_field_text(const RealFieldSpec& spec, double value) {
    char text[kRealFieldRoom];
    return std::string(text, put_real_field(spec, value, text));
}

std::string money_field_text(int32_t hundredths) {
    const int64_t a = hundredths < 0 ? -int64_t{hundredths} : int64_t{hundredths};
    const int64_t whole = a / 100;
    const int64_t cents = a % 100;
    std::string digits = whole > 0 ? std::to_string(whole) : std::string();
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    char tail[8];
    std::snprintf(tail, sizeof tail, ".%02lld", static_cast<long long>(cents));
    return (hundredths < 0 ? "-" : "") + grouped + tail;
}

}  // namespace hx
