// The real-field formatter that writes into the caller's buffer against the
// formatter it replaced, which built each text as a string: the old one is
// kept below, as it was, as the reference. Every kind, every decimals rule
// and the inch fractions, on a table of values (zero and -0, negative,
// halves and rounding carries, tiny and huge magnitudes, the 1e8 switch to
// the exponent form, texts past 80 characters, NaN and infinities) and on
// floats stepping through the whole range of finite values: the same
// characters, bit for bit.
#include "util/field_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "util/decimal_text.h"

namespace hx {
namespace {

namespace reference {

constexpr int64_t kFractionScale = 10000000;  // the fraction is held as seven digits
constexpr std::size_t kWorkText = 80;         // the formatter's work text

// Addend that rounds the seven fraction digits to d decimals.
int64_t rounding_addend(int32_t d) {
    constexpr int64_t addend[10] = {5000000, 500000, 50000, 5000, 500, 50, 5, 0, 500, 500};
    return d >= 0 && d <= 9 ? addend[d] : 0;
}

// k/32 in lowest terms behind a hyphen, k = 1..31.
std::string fraction_text(int k) {
    int num = k, den = 32;
    while (num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    return "-" + std::to_string(num) + "/" + std::to_string(den);
}

// Appends the decimal digits of the magnitude of a whole number held in a
// double (exact for any magnitude).
void append_whole_digits(std::string& text, double whole) {
    const double a = std::fabs(whole);
    // Below 2^53 every whole number is held exactly and its digits are
    // those of the integer.
    if (a < 9007199254740992.0)
        append_int(text, static_cast<int64_t>(a));
    else
        append_fixed(text, a, 0);
}

std::string whole_digits(double whole) {
    std::string text;
    append_whole_digits(text, whole);
    return text;
}

std::string integer_text(double ip, bool negative) {
    if (ip == 0.0) return negative ? "-0" : "0";
    return (ip < 0 ? "-" : "") + whole_digits(ip);
}

std::string exponent_text_old(double value) {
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

std::string real_field_text_old(const RealFieldSpec& spec, double value) {
    if (!std::isfinite(value)) return exponent_text_old(value);
    char kind = spec.kind;
    if ((kind == 'E' || kind == 'F') && std::fabs(value) >= 1e8) return exponent_text_old(value);
    if (kind == 'G') kind = 'E';
    if (kind == 'H') kind = 'F';
    const bool fractions = kind == 'Y' && spec.inch_fractions;
    if (kind == 'Y' && !fractions) kind = 'F';

    const bool negative = value < 0;
    double ip = std::trunc(value);
    int64_t fd = static_cast<int64_t>(std::fabs(value - ip) * static_cast<double>(kFractionScale));
    int32_t d = spec.decimals;
    if (fractions && spec.fraction_digit != '0') d = 4;
    fd += rounding_addend(d);
    if (fd >= kFractionScale) {
        fd -= kFractionScale;
        ip += negative ? -1.0 : 1.0;
    }

    std::string text;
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
            const std::string frac = fraction_text(k);
            if (ip != 0.0)
                text = integer_text(ip, negative) + frac;
            else
                text = negative ? frac : frac.substr(1);
        } else {
            text = integer_text(ip, negative);
        }
    } else {
        // The integer part, then the fraction's digits kept, written in
        // place (a report writes thousands of these a run).
        if (ip == 0.0) {
            text = negative ? "-0" : "0";
        } else {
            if (ip < 0) text.push_back('-');
            append_whole_digits(text, ip);
        }
        if (d > 0) {
            char digits[7];  // the seven fraction digits, fd below 10^7
            for (int i = 6; i >= 0; --i, fd /= 10) digits[i] = static_cast<char>('0' + fd % 10);
            std::size_t kept = d <= 7 ? static_cast<std::size_t>(d) : 4;
            if (kind == 'E' || d > 7)
                while (kept > 0 && digits[kept - 1] == '0') --kept;
            if (kept > 0) {
                text.push_back('.');
                text.append(digits, kept);
            } else if (d == 8) {
                text += ".0";
            }
        }
    }
    if (text.size() > kWorkText) return exponent_text_old(value);
    return text;
}

}  // namespace reference

struct Spec {
    char kind;
    bool inch_fractions;
    char fraction_digit;
};

// Every kind, and Y with and without its fractions.
constexpr Spec kSpecs[] = {{'E', false, '0'}, {'F', false, '0'}, {'G', false, '0'},
                           {'H', false, '0'}, {'P', false, '0'}, {'Y', false, '4'},
                           {'Y', true, '4'},  {'Y', true, '0'},  {'Y', true, '1'}};

void expect_same(double value) {
    for (const Spec& s : kSpecs)
        for (int32_t d = 0; d <= 9; ++d) {
            RealFieldSpec spec;
            spec.kind = s.kind;
            spec.decimals = d;
            spec.inch_fractions = s.inch_fractions;
            spec.fraction_digit = s.fraction_digit;
            char text[kRealFieldRoom];
            const std::size_t n = put_real_field(spec, value, text);
            ASSERT_EQ(std::string_view(text, n), reference::real_field_text_old(spec, value))
                << s.kind << " " << d << " " << s.inch_fractions << s.fraction_digit << " "
                << value;
            ASSERT_LE(n, 80u);
        }
}

TEST(RealFieldText, TableOfValuesAsTheStringFormatterWroteThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.5, -2.5, 0.25, -0.004, 0.996, -0.996, 12.25, -2.25,
        0.03125, 1.96875, 2.99, -2.99, 0.984375, 0.9999999, 12.00001f, 123.456f, -123.456f, 1.0e-7,
        -1.0e-7, 4.9e-8, 1.0e-30, -1.0e-30, std::numeric_limits<float>::denorm_min(), 5e-324,
        99999999.4, 99999999.6, -99999999.6, 1.0e8, -1.0e8, 1.0e17f, 1.0e17, 9007199254740993.0,
        1.0e30, -1.0e30, 1.0e72, 1.0e79, 1.0e80, -1.0e80, 1.0e200,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<float>::max(),
        // Rounding edges at each number of decimals, and
        // whole parts across 2^32.
        0.005, 0.015, -0.015, 0.125, 1.0005, 9.9995, 99.995, 999.5, 4.9e-7, 5.0e-7, 0.9999995,
        -0.9999995, 0.96, 4294967295.0, 4294967295.5, 4294967296.0, -4294967296.75, 123456789.25,
        std::numeric_limits<double>::quiet_NaN(), inf, -inf};
    for (const double v : values) expect_same(v);
}

struct HandChecked {
    char kind;
    int32_t decimals;
    double value;
    const char* text;
};

// Worked by hand from the rule: the fraction's seven digits plus half a unit
// of the last decimal kept, the carry into the integer part.
TEST(RealFieldText, HandCheckedTexts) {
    const HandChecked cases[] = {
        // .125 = 1250000 + 50000 = 1300000: "13".
        {'E', 2, 2.125, "2.13"},
        {'E', 2, -2.125, "-2.13"},
        // .5 + .5 carries: 3, no decimals.
        {'E', 0, 2.5, "3"},
        // 0.96 is held as 0.95999...: 9599999 + 500000 carries, fraction
        // 0099999 gives "0", which E drops with its point.
        {'E', 1, 0.96, "1"},
        {'F', 1, 0.96, "1.0"},
        // -0.0004: 4000 + 5000 = 9000, three digits "000", the sign kept.
        {'F', 3, -0.0004, "-0.000"},
        // Decimals 9: up to four, trailing zeros and a bare point dropped.
        {'E', 9, 12.0, "12"},
        {'E', 8, 12.0, "12.0"},
        // H never switches to the exponent form: 2500000 + 500000 = "3".
        {'H', 1, 123456789.25, "123456789.3"},
        // Across 2^32: .5 + .5 carries 4294967295 into 4294967296.
        {'H', 0, 4294967295.5, "4294967296"},
        {'H', 2, 4294967296.75, "4294967296.75"},
        // F from 1e8 on: the exponent form.
        {'F', 2, 123456789.0, " 0.1235E+09"},
    };
    for (const HandChecked& c : cases) {
        RealFieldSpec spec;
        spec.kind = c.kind;
        spec.decimals = c.decimals;
        EXPECT_EQ(real_field_text(spec, c.value), c.text) << c.kind << c.decimals << " " << c.value;
    }
}

TEST(RealFieldText, FloatsThroughTheWholeRangeAsTheStringFormatterWroteThem) {
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 1048573) {
        const auto v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        expect_same(static_cast<double>(v));
        if (HasFatalFailure()) return;
    }
    // Doubles around the magnitudes a report prints, in fine steps.
    for (double v = -2000.0; v <= 2000.0; v += 0.0078125 * 97.3) expect_same(v);
}

// The fixed form's own path ends at a magnitude of 4e9 (and E and F at
// 1e8): values on both sides of those bounds, and of the carries that the
// rounding makes into the integer part there, in every kind.
TEST(RealFieldText, ValuesAroundTheBoundsOfTheFixedFormAsTheStringFormatterWroteThem) {
    for (const double bound : {1e8, 4e9, 4294967296.0}) {
        for (const double sign : {1.0, -1.0}) {
            for (double step = 1e-7; step < 10.0; step *= 3.7) {
                expect_same(sign * (bound - step));
                expect_same(sign * (bound + step));
                if (HasFatalFailure()) return;
            }
            expect_same(sign * bound);
            expect_same(
                static_cast<double>(std::nextafter(static_cast<float>(sign * bound), 0.0f)));
        }
    }
}

}  // namespace
}  // namespace hx
