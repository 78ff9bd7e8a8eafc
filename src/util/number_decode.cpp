// Number decoding and small helpers of the free-format item reader: decoding
// a decimal number, squeezing blanks out of it, leading digits, the invalid
// entry line and the splitting of a form page's answer.
#include <algorithm>
#include <string>

#include "data/engine_state.h"
#include "run/run_services.h"
#include "util/free_format.h"

namespace hx {

namespace {

// Ten digits keep power_of_ten exact: 10 to the 10th is 2^10 times 9765625, and that factor still
// fits the 24-bit significand of a float.
constexpr int kMaxDigits = 10;
constexpr char kAnswerSeparator = 3;
constexpr char kAnswerEnd = 25;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

float power_of_ten(int n) {
    float p = 1.0f;
    for (int i = 0; i < n; ++i) p *= 10.0f;
    return p;
}

}  // namespace

// Positions are 1-based and inclusive, and are cut to the text. Non-blanks move left within the
// range and the places freed at its end become blank: "1 2 3" turns into "123  ". Working in place
// is possible because `to` never passes `p`.
void SQUEEZE_BLANKS(std::span<char> text, int64_t first, int64_t last) {
    first = std::max<int64_t>(first, 1);
    last = std::min<int64_t>(last, static_cast<int64_t>(text.size()));
    while (last >= first && text[last - 1] == ' ') --last;
    if (last < first) return;
    int64_t to = first;
    for (int64_t p = first; p <= last; ++p)
        if (text[p - 1] != ' ') text[to++ - 1] = text[p - 1];
    for (; to <= last; ++to) text[to - 1] = ' ';
}

// The text itself is squeezed, so the caller's buffer changes. Blank input sets error and leaves
// both results 0. "-12.5" gives integer_part -12 and value -12.5; the sign is applied last, so
// "-.5" still gives value -0.5 although its integer part is 0.
void DECODE_NUMBER(std::span<char> text, int64_t first, int64_t last, int64_t& integer_part,
                   float& value, int64_t& error) {
    integer_part = 0;
    value = 0.0f;
    error = 0;
    int64_t sign = 1;
    first = std::max<int64_t>(first, 1);
    last = std::min<int64_t>(last, static_cast<int64_t>(text.size()));
    SQUEEZE_BLANKS(text, first, last);
    while (last >= first && text[last - 1] == ' ') --last;
    if (last < first) {
        error = 1;
        return;
    }
    const auto fail = [&] {
        error = 1;
        integer_part = 0;
        value = 0.0f;
    };
    int64_t point = 0;
    for (int64_t p = first; p <= last; ++p)
        if (text[p - 1] == '.') {
            point = p;
            break;
        }
    const int64_t int_last = point ? point - 1 : last;

    // Integer digits, after an optional sign.
    int64_t p = first;
    if (p <= int_last && (text[p - 1] == '+' || text[p - 1] == '-')) {
        if (text[p - 1] == '-') sign = -1;
        ++p;
    }
    // The digits are counted before they are converted, so an overlong integer part fails as a
    // whole.
    int64_t count = 0;
    for (int64_t q = p; q <= int_last && text[q - 1] != ' '; ++q) ++count;
    if (count > kMaxDigits) return fail();
    for (; p <= int_last; ++p) {
        const char c = text[p - 1];
        if (c == ' ') break;
        if (!is_digit(c)) return fail();
        integer_part = integer_part * 10 + (c - '0');
    }

    // Fraction digits: an integer divided by 10 to the power of their count.
    float fraction = 0.0f;
    if (point) {
        int64_t digits = 0;
        int64_t whole = 0;
        for (int64_t q = point + 1; q <= last; ++q) {
            const char c = text[q - 1];
            if (c == ' ') break;
            if (!is_digit(c)) return fail();
            whole = whole * 10 + (c - '0');
            // Too many fraction digits set error but, unlike fail(), drop only the fraction: the
            // integer part still reaches both results.
            if (++digits > kMaxDigits) {
                error = 1;
                whole = 0;
                digits = 0;
                break;
            }
        }
        if (digits > 0)
            fraction = static_cast<float>(whole) / power_of_ten(static_cast<int>(digits));
    }
    value = static_cast<float>(integer_part) + fraction;
    if (sign < 0) {
        integer_part = -integer_part;
        value = -value;
    }
}

// Stops at the first non-digit or after four digits: "12A" gives 12, "12345" gives 1234, and text
// without a leading digit gives 0.
void DIGITS_TO_INT(std::string_view text, int32_t& result) {
    result = 0;
    for (std::size_t i = 0; i < text.size() && i < 4 && is_digit(text[i]); ++i)
        result = result * 10 + (text[i] - '0');
}

void SAY_INVALID_ENTRY(int64_t error) {
    if (error != 0) SEND_HOST_LINE(kInvalidEntryText);
}

// The position is kept in the engine state between calls. For the answer AB, separator, C, end
// mark, the calls give "AB", then "C", then length 0, and that last call also puts the position
// back to 1. A token over 80 characters is cut, but the position still moves on to its separator.
void NEXT_TOKEN(int64_t restart, std::string_view answer, FixedText<80>& field, int64_t& length) {
    int64_t& pos = engine().free_format.token_position;
    if (restart == 1) pos = 1;
    field.clear();
    length = 0;
    const int64_t size = static_cast<int64_t>(answer.size());
    if (pos < 1 || pos > size || answer[pos - 1] == kAnswerEnd) {
        pos = 1;
        return;
    }
    std::string text;
    int64_t p = pos;
    for (; p <= size && answer[p - 1] != kAnswerSeparator && answer[p - 1] != kAnswerEnd; ++p)
        if (text.size() < 80) text.push_back(answer[p - 1]);
    field = text;
    length = static_cast<int64_t>(text.size());
    // Past the separator; an end mark met first is left for the next call.
    pos = p <= size && answer[p - 1] == kAnswerSeparator ? p + 1 : p;
}

}  // namespace hx
