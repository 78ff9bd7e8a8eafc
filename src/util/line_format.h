// The report-line formatter and its line writers.
//
// Every line of the calculation report, every form page's field buffer, every
// trace line and prompt text is built here. A caller names a line mode and a
// list of fields, each a field code with its value; the formatter turns each
// value into text in the report's unit system, places it on the line (or
// appends it to a form record) and at the end writes the line to a file unit,
// keeps it for more fields, or copies it into the caller's buffer.
//
// Field code, eight characters (missing characters count as blanks):
//   1    kind: W C S B D I N M E F G H P Y, Z ends the list; any other
//        character ends the current line and starts a new one whose line
//        control is that character
//   2-3  column at which the field is placed; "00" right after the line's
//        end; for kind B the number of blanks
//   4    alignment: L starts at the column, C centres on it, A as L and in a
//        form record followed by a blank instead of the separator; any other
//        letter ends the field at the column
//   5-6  width (W, C, S, N), unit code (D), or the decimals of a real in US
//        customary (5) and SI units (6)
//   7-8  unit code 1..56 of a real ("00": no conversion); kind S: character 7
//        is the fill character
//
// Modes (first character of the mode text): "M" sets the report unit system
// (the value; 1 when below 1), "Y" the inch-fraction option; "5" starts a
// blank line that ends in the caller's buffer, "6" continues the line held in
// the caller's buffer, "7" reloads it and places fields from column 1 again;
// "2" starts and "3" continues a line that is kept, "4" continues and writes
// it; any other character starts a blank line that is written at the end with
// that character as line control ("D": the text alone). On unit 99 the line
// is a form record: character 3 follows every field and character 25 marks
// the record's end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "util/fixed_text.h"

namespace hx {

// The value of a field: nothing (W and C take their text, D, B and S need
// none), a single-precision real (E F G H Y), a double-precision real (P), a
// 32-bit integer (I N, and M in hundredths), or an 8-byte integer (shown by
// its low 32 bits). A real given to an integer kind is truncated toward zero;
// an integer given to a real kind is converted.
using FieldValue = std::variant<std::monostate, float, double, int32_t, int64_t, std::string_view>;

struct Field {
    std::string_view code;
    FieldValue value;

    Field(std::string_view c) : code(c) {}  // NOLINT: a code alone, as "B01" or "D00L01"
    Field(std::string_view c, float v) : code(c), value(v) {}
    Field(std::string_view c, double v) : code(c), value(v) {}
    Field(std::string_view c, int32_t v) : code(c), value(v) {}
    Field(std::string_view c, int64_t v) : code(c), value(v) {}
    Field(std::string_view c, std::string_view text) : code(c), value(text) {}
    Field(std::string_view c, const char* text) : code(c), value(std::string_view(text)) {}
    template <std::size_t N>
    Field(std::string_view c, const FixedText<N>& text) : code(c), value(text.view()) {}
};

// One call of the line writers: the mode with its value (the unit; the unit
// system for "M"; the fraction option for "Y"), the fields in order up to the
// first code that begins with "Z", then the end of the line. In modes 5, 6
// and 7 the line is taken from and given back to `buffer`: 80 characters, or
// the line up to its end mark when it reaches column 80 or beyond, never more
// than the buffer holds. Modes "M" and "Y" only set their value.
void PUT_LINE(int64_t value, std::string_view mode, std::span<char> buffer,
              std::span<const Field> fields);
inline void PUT_LINE(int64_t value, std::string_view mode, std::span<const Field> fields) {
    PUT_LINE(value, mode, {}, fields);
}

// The line writers PUT_LINE_1 .. PUT_LINE_15 of the report pages: one family,
// named by the number of slots a call fills; each is PUT_LINE.
#define HX_DECLARE_PUT_LINE(N)                                                                \
    inline void PUT_LINE_##N(int64_t value, std::string_view mode,                            \
                             std::initializer_list<Field> fields) {                           \
        PUT_LINE(value, mode, {}, std::span<const Field>(fields.begin(), fields.size()));     \
    }                                                                                         \
    inline void PUT_LINE_##N(int64_t value, std::string_view mode, std::span<char> buffer,    \
                             std::initializer_list<Field> fields) {                           \
        PUT_LINE(value, mode, buffer, std::span<const Field>(fields.begin(), fields.size())); \
    }
HX_DECLARE_PUT_LINE(1)
HX_DECLARE_PUT_LINE(2)
HX_DECLARE_PUT_LINE(3)
HX_DECLARE_PUT_LINE(4)
HX_DECLARE_PUT_LINE(5)
HX_DECLARE_PUT_LINE(6)
HX_DECLARE_PUT_LINE(7)
HX_DECLARE_PUT_LINE(8)
HX_DECLARE_PUT_LINE(9)
HX_DECLARE_PUT_LINE(10)
HX_DECLARE_PUT_LINE(11)
HX_DECLARE_PUT_LINE(12)
HX_DECLARE_PUT_LINE(13)
HX_DECLARE_PUT_LINE(14)
HX_DECLARE_PUT_LINE(15)
#undef HX_DECLARE_PUT_LINE

// The mode step alone, with no fields and no end of the line.
void PUT_LINE_MODE(int64_t value, std::string_view mode, std::span<char> buffer = {});

// The report unit system (1 US customary, 2 SI, 3 metric): mode "M".
void SET_LINE_UNITS(int32_t unit_system);

// The formatter's steps, as the line writers make them: step 0 takes the mode
// pair, any other step a field, or the end of the line for a code beginning
// with "Z". `buffer` is the caller's buffer of modes 5 to 7.
void PUT_LINE_FIELD(int32_t step, std::string_view code, const FieldValue& value,
                    std::span<char> buffer);

}  // namespace hx
