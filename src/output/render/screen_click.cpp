#include "output/render/screen_click.h"

#include <string>

#include "output/render/screen_page.h"

namespace hx {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char at(std::span<const char> text, int32_t p) {
    return (p >= 0 && static_cast<std::size_t>(p) < text.size()) ? text[static_cast<std::size_t>(p)]
                                                                 : ' ';
}

char flag(std::string_view flags, int k) {
    return k >= 1 && static_cast<std::size_t>(k) <= flags.size()
               ? flags[static_cast<std::size_t>(k - 1)]
               : ' ';
}

// The first flag (1 to 13) equal to one of the letters, or 0.
int32_t first_flag(std::string_view flags, std::string_view letters) {
    for (int k = 1; k <= 13; ++k)
        if (letters.find(flag(flags, k)) != std::string_view::npos) return k;
    return 0;
}

// A label "Fn=" beginning at p: its key number and its length to the '='
// (n = 1 to 9 two characters, 10 to 12 three), else 0.
int32_t label_at(std::span<const char> text, int32_t p, int32_t row_end, int32_t& length) {
    if (at(text, p) != 'F' || !is_digit(at(text, p + 1))) return 0;
    // A label stands at the start of a word.
    if (p % kScreenColumns != 0 && at(text, p - 1) != ' ') return 0;
    const char d1 = at(text, p + 1), d2 = at(text, p + 2);
    if (d1 == '1' && d2 >= '0' && d2 <= '2' && p + 3 < row_end && at(text, p + 3) == '=') {
        length = 3;
        return 10 + (d2 - '0');
    }
    if (d1 >= '1' && d1 <= '9' && p + 2 < row_end && d2 == '=') {
        length = 2;
        return d1 - '0';
    }
    return 0;
}

bool numeric_word(std::string_view w) {
    for (char c : w)
        if (!is_digit(c) && c != '-' && c != '.' && c != 'E' && c != 'e') return false;
    return true;
}

}  // namespace

int32_t function_key_at(std::span<const char> text, int32_t position) {
    const int32_t row_start = position - position % kScreenColumns;
    const int32_t row_end = row_start + kScreenColumns - 1;  // column 80 is the control
    // The labels of the row, each reaching to a double blank, the next label
    // or the row's end; the click is on the one whose reach holds it.
    int32_t key = 0;
    for (int32_t p = row_start; p < row_end; ++p) {
        int32_t len = 0;
        const int32_t k = label_at(text, p, row_end, len);
        if (k == 0) continue;
        int32_t e = p + len + 1;
        while (e < row_end && !(at(text, e) == ' ' && at(text, e + 1) == ' ')) {
            int32_t l2 = 0;
            if (label_at(text, e, row_end, l2) != 0) break;
            ++e;
        }
        if (position >= p && position < e) {
            key = k;
            break;
        }
    }
    return key;
}

int32_t locate_click(std::string_view mode, std::string_view flags, std::span<const char> marks,
                     std::span<char> text, std::span<const unsigned char> attributes,
                     int32_t position, int32_t* written_field) {
    if (written_field) *written_field = 0;
    if (position < 0 || position >= kScreenSize) return 0;
    const auto pos = static_cast<std::size_t>(position);
    const std::span<const char> shown(text.data(), text.size());
    const int32_t row = position / kScreenColumns;
    const int32_t row_start = row * kScreenColumns;
    const int32_t row_end = row_start + kScreenColumns - 1;

    // 1. An input place.
    if (pos < attributes.size() && attributes[pos] == kAttrInput) return 0;

    // 2. A function-key label.
    if (const int32_t key = function_key_at(shown, position); key != 0 && flag(flags, key) != 'N')
        return key;

    // 3. A leader dot (not a decimal point).
    if (at(shown, position) == '.' && !is_digit(at(shown, position - 1)) &&
        !is_digit(at(shown, position + 1))) {
        if (const int32_t k = first_flag(flags, "HF"); k != 0) return k;
    }

    // 4. A mode that takes any other click as the Enter key.
    if (mode.size() > 2 && mode[2] == 'C') return 13;

    // 5. A reference group "[[" letter name "]]" around the click.
    for (int32_t open = position; open >= row_start; --open) {
        if (at(shown, open) != '[' || at(shown, open + 1) != '[') continue;
        std::string_view line(text.data() + open, static_cast<std::size_t>(row_end - open));
        const std::size_t close = line.find("]]");
        if (close == std::string_view::npos || close < 3 ||
            open + static_cast<int32_t>(close) + 1 < position)
            break;
        const int32_t field = static_cast<unsigned char>(line[2]) - 64;
        const auto name = trim_blanks(line.substr(3, close - 3));
        if (const auto run = mark_run_number(marks, field)) {
            put_field_value(text, *run, name);
            if (written_field) *written_field = field;
        }
        return -1;
    }

    // 6. A label word to the left of a field on the same row, above row 21.
    if (row < 20 && at(shown, position) != ' ' && at(shown, position) != '=' &&
        pos < attributes.size() && attributes[pos] != kAttrInput) {
        std::optional<MarkRun> field;
        for (int32_t n = 1;; ++n) {
            const auto run = mark_run_number(marks, n);
            if (!run) break;
            if (run->position > position && run->position < row_end) {
                field = run;
                if (written_field) *written_field = n;
                break;
            }
        }
        if (field) {
            int32_t b = position;
            while (b > row_start && at(shown, b - 1) != ' ' && at(shown, b - 1) != '=') --b;
            int32_t e = position;
            while (e < row_end && at(shown, e) != ' ' && at(shown, e) != '=') ++e;
            const std::string_view word(text.data() + b, static_cast<std::size_t>(e - b));
            if (field->mark == '@' || numeric_word(word))
                put_field_value(text, *field, word);
            else if (written_field)
                *written_field = 0;
            return -1;
        }
    }

    // 7. The Enter key.
    if (flag(flags, 13) != 'N') return 13;

    // 8. The first 'F' key on rows 1 to 23.
    if (position < kScreenKeyArea) {
        if (const int32_t k = first_flag(flags, "F"); k != 0) return k;
    }

    // 9 and 10. Before the first field, after the last.
    const auto first = mark_run_number(marks, 1);
    if (first && position < first->position && flag(flags, 7) != 'N') return 7;
    if (first && position < kScreenKeyArea && flag(flags, 8) != 'N') {
        const auto last = previous_mark_run(marks, kScreenSize);
        if (last && position >= last->end()) return 8;
    }
    return 0;
}

}  // namespace hx
