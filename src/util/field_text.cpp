// Small text helpers of the report-line formatter.
#include "util/field_text.h"

#include <algorithm>
#include <vector>

namespace hx {

namespace {

// An empty text has no valid position; position p is element p - 1.
bool inside(std::span<char> text, int64_t pos) {
    return pos >= 1 && pos <= static_cast<int64_t>(text.size());
}

}  // namespace

void FILL_TEXT4(std::span<char> buffer, int64_t count, std::string_view pattern) {
    for (int64_t g = 0; g < count; ++g) {
        for (int64_t j = 0; j < 4; ++j) {
            const int64_t pos = 4 * g + j + 1;
            // Positions only grow, so the first one past the end finishes the fill: 3 groups into
            // 10 characters stop at position 11.
            if (!inside(buffer, pos)) return;
            buffer[pos - 1] = j < static_cast<int64_t>(pattern.size()) ? pattern[j] : ' ';
        }
    }
}

// With first 3, last 6, value -42 and fill '0', the field is padded to 0000, then 2, 4 and the
// minus go in from the right, giving 0-42.
void INT_TO_DIGITS(std::span<char> buffer, int32_t first, int32_t last, int32_t value, char fill) {
    const char pad = fill == '0' ? '0' : ' ';
    for (int64_t p = first; p <= last; ++p)
        if (inside(buffer, p)) buffer[p - 1] = pad;
    // Widened before negating, since the magnitude of the smallest int32_t does not fit in 32
    // bits.
    int64_t a = value < 0 ? -int64_t{value} : int64_t{value};
    int64_t p = last;
    do {
        if (p < first) return;  // digits that do not fit are dropped
        if (inside(buffer, p)) buffer[p - 1] = static_cast<char>('0' + a % 10);
        a /= 10;
        --p;
    } while (a > 0);
    if (value < 0 && p >= first && inside(buffer, p)) buffer[p - 1] = '-';
}

void SHIFT_SUBSTRING(int64_t count, std::span<char> text, int64_t start, int64_t shift) {
    // Only characters inside the text move: source positions first..last.
    const int64_t size = static_cast<int64_t>(text.size());
    if (count <= 0 || size == 0) return;
    const int64_t first = std::max<int64_t>(start, 1);
    // Summed in 128 bits because start plus count can pass the int64_t range.
    const __int128 end = static_cast<__int128>(start) + count - 1;
    const int64_t last = end >= size ? size : static_cast<int64_t>(end);
    if (first > last) return;
    // Copied out before the blanks are written, as old and new places may overlap: moving 2
    // characters from position 2 of ABCDE by 1 gives A BCE.
    std::vector<char> moved(text.begin() + (first - 1), text.begin() + last);
    for (int64_t p = first; p <= last; ++p) text[p - 1] = ' ';
    for (int64_t i = 0; i < static_cast<int64_t>(moved.size()); ++i) {
        const __int128 to = static_cast<__int128>(first) + i + shift;
        if (to >= 1 && to <= size) text[static_cast<std::size_t>(to - 1)] = moved[i];
    }
}

void SET_CHAR(std::span<char> text, int32_t code) {
    if (!text.empty()) text[0] = static_cast<char>(code);
}

}  // namespace hx
