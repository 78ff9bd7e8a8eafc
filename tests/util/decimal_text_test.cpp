// Decimal texts made without printf give printf's characters: the results
// file and the report must not change by a byte.
#include "util/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>

namespace hx {
namespace {

std::string printf_text(const char* format, double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// "%f": six decimals of the exact binary value, ties to even. Hand values:
// 1/128 = 0.0078125 exactly, a tie at the sixth decimal, 2 is even: 0.007812;
// 3/128 = 0.0234375, 7 is odd: 0.023438; 20.5 as a float is exact:
// 20.500000; 0.1f is 0.100000001490116...: 0.100000; 1e-7 rounds to 0.000000
// and -1e-7 to -0.000000 (the sign kept, as printf keeps it).
TEST(DecimalText, FixedFormIsPrintfs) {
    const struct {
        double value;
        const char* text;
    } hand[] = {
        {1.0 / 128, "0.007812"},   {3.0 / 128, "0.023438"}, {20.5, "20.500000"},
        {0.1f, "0.100000"},        {1e-7, "0.000000"},      {-1e-7, "-0.000000"},
        {-32.0625, "-32.062500"},  {0.0, "0.000000"},
    };
    for (const auto& h : hand) {
        std::string s;
        append_fixed(s, h.value, 6);
        EXPECT_EQ(s, h.text) << h.value;
    }
    // Across magnitudes, the float values the results file writes among
    // them, and the largest: the same characters as printf.
    for (int e = -12; e <= 38; ++e)
        for (const double m : {1.0, 1.2345678, 3.3333333, 9.9999995, 0.5}) {
            const double v = static_cast<double>(static_cast<float>(m * std::pow(10.0, e)));
            for (const double x : {v, -v}) {
                std::string s;
                append_fixed(s, x, 6);
                ASSERT_EQ(s, printf_text("%f", x)) << x;
                std::string w;
                append_fixed(w, std::trunc(std::fabs(x)), 0);
                ASSERT_EQ(w, printf_text("%.0f", std::trunc(std::fabs(x)))) << x;
            }
        }
    std::string big;
    append_fixed(big, std::numeric_limits<double>::max(), 6);
    EXPECT_EQ(big, printf_text("%f", std::numeric_limits<double>::max()));
}

// The single-precision form gives printf's characters for every float it
// is handed. Hand values as above: 1/128 and 3/128 are ties at the sixth
// decimal (0.007812, 0.023438); -0.0f keeps its sign (-0.000000); 1/32 with
// two decimals is 0.03125, a tie at the second, 3 is odd: 0.03; with none,
// 2.5f is a tie, 2 is even: "2". Then every float whose bits step through
// the whole range of finite values (the magnitudes past 2^53 / 10^6 take
// the double form), at precisions 0 to 6 and at 7.
TEST(DecimalText, SinglePrecisionFixedFormIsPrintfs) {
    const struct {
        float value;
        int precision;
        const char* text;
    } hand[] = {
        {1.0f / 128, 6, "0.007812"},
        {3.0f / 128, 6, "0.023438"},
        {-0.0f, 6, "-0.000000"},
        {1.0f / 32, 2, "0.03"},
        {2.5f, 0, "2"},
        {-1e-7f, 6, "-0.000000"},
        {20.5f, 6, "20.500000"},
        {-32.0625f, 3, "-32.062"},
    };
    for (const auto& h : hand) {
        std::string s;
        append_fixed_single(s, h.value, h.precision);
        EXPECT_EQ(s, h.text) << h.value;
    }
    char format[8];
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65521) {
        const auto v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (!std::isfinite(v)) continue;
        for (int precision = 0; precision <= 7; ++precision) {
            std::snprintf(format, sizeof format, "%%.%df", precision);
            std::string s;
            append_fixed_single(s, v, precision);
            ASSERT_EQ(s, printf_text(format, static_cast<double>(v))) << bits << " " << precision;
        }
    }
}

// "%W.Pf": right-aligned with blanks, never cut. Hand values: "%5.0f" of 117
// is "  117", of -3.5 (a tie, 4 is even) "   -4", of 123456 "123456" (six
// characters, more than the width); "%9.4f" of 0.4375 "   0.4375"; "%10.3f"
// of 24 "    24.000". And printf itself for the status-line forms.
TEST(DecimalText, FixedFormWithAWidth) {
    const struct {
        double value;
        int precision;
        std::size_t width;
        const char* text;
    } hand[] = {
        {117.0, 0, 5, "  117"},      {-3.5, 0, 5, "   -4"},       {123456.0, 0, 5, "123456"},
        {0.4375, 4, 9, "   0.4375"}, {24.0, 3, 10, "    24.000"},
    };
    for (const auto& h : hand) {
        std::string s = "x";
        append_fixed(s, h.value, h.precision, h.width);
        EXPECT_EQ(s, std::string("x") + h.text) << h.value;
    }
    for (const double v : {0.0, 1.0, 2.5, -0.03125, 96.0625, 1e6 + 0.5, 3.75e9})
        for (const auto& [format, precision, width] :
             {std::tuple{"%5.0f", 0, 5}, std::tuple{"%9.4f", 4, 9}, std::tuple{"%10.3f", 3, 10}}) {
            std::string s;
            append_fixed(s, v, precision, static_cast<std::size_t>(width));
            EXPECT_EQ(s, printf_text(format, v)) << format << " " << v;
        }
}

TEST(DecimalText, IntegersAndZeroPaddedDigits) {
    std::string s;
    append_zero_padded(s, 42, 7);
    s += ' ';
    append_zero_padded(s, 1234567, 7);
    s += ' ';
    append_zero_padded(s, 0, 7);
    s += ' ';
    append_int(s, -9007199254740991LL);
    EXPECT_EQ(s, "0000042 1234567 0000000 -9007199254740991");
}

}  // namespace
}  // namespace hx
