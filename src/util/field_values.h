// The texts of the report-line formatter's value fields: reals in fixed,
// exponent and inch-fraction form, and money amounts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hx {

// How a real field is shown.
struct RealFieldSpec {
    char kind = 'E';              // E, F, G, H, P or Y
    int32_t decimals = 0;         // 0..9 by the decimals rule of the unit system
    bool inch_fractions = false;  // kind Y in US customary units with fraction option 2
    char fraction_digit = '0';    // kind Y: character 5 of the field code
};

// The text of a converted real value:
//   - kinds E and F with a magnitude of 1e8 or more: exponent form;
//   - G as E and H as F, never in exponent form; P as F;
//   - decimals 1..7: E keeps at most d (trailing zeros and a bare point
//     removed), F keeps exactly d; decimals 8 and 9 keep up to four with
//     trailing zeros removed, 8 leaving at least one ("12.0"), 9 dropping a
//     bare point ("12");
//   - rounding half away from zero on the seven-digit fraction, with the
//     carry into the integer part; a negative value whose integer part is 0
//     shows "-0";
//   - kind Y with inch fractions: the integer and the fraction to 1/32
//     ("12-1/4", "1/2", "-1/2"); a fraction of 63/64 or more rounds up to the
//     next whole inch.
// A value that is not finite shows "NaN", "Inf" or "-Inf"; a fixed-form text
// longer than 80 characters falls back to the exponent form.
//
// The text is written at `out`, which has room for kRealFieldRoom
// characters (the fixed form is built there before its length is known);
// returns its length, at most 80.
inline constexpr std::size_t kRealFieldRoom = 328;
std::size_t put_real_field(const RealFieldSpec& spec, double value, char* out);
// The same text as a string.
std::string real_field_text(const RealFieldSpec& spec, double value);

// Exponent form of a value: the sign (a blank when positive), "0.", four
// mantissa digits rounded half away from zero, "E", the exponent's sign and
// at least two exponent digits (11 characters for magnitudes 1e8 to 1e99).
std::string exponent_text(double value);

// A money amount given in hundredths: two decimals behind a point and a
// comma before every group of three integer digits (123456789 gives
// "1,234,567.89", 5 gives ".05", -123456 gives "-1,234.56").
std::string money_field_text(int32_t hundredths);

}  // namespace hx
