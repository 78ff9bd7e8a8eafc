// Line input and output on numbered file units.
#include "output/unit_line_io.h"

#include <algorithm>
#include <string_view>

#include "run/file_units.h"

namespace hx {

namespace {

constexpr std::size_t kLineLength = 80;

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

void UNIT_LINE_IO(int64_t unit, int64_t action, int64_t& length, std::string& line,
                  char line_control) {
    // Length and line keep the caller's values here, even for a read.
    if (unit == 0) return;
    if (action <= 1) {
        length = 0;
        std::string text;
        const bool got = unit_read_line(unit, text);
        // Pads a short line and cuts a long one, so the caller gets exactly 80 characters.
        text.resize(kLineLength, ' ');
        if (unit == 5)
            std::transform(text.begin(), text.end(), text.begin(), [](char c) {
                return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            });
        line = text;
        // A failed read leaves length at 0, the same as a blank line, so length alone can't tell
        // them apart.
        if (got) length = static_cast<int64_t>(trim_right(line).size());
        return;
    }
    // The cut at 80 comes before the trim: 80 blanks followed by text give an empty line.
    const std::string_view text =
        trim_right(std::string_view(line).substr(0, std::min(line.size(), kLineLength)));
    if (action == 2) {
        unit_write_line(unit, text);
        return;
    }
    // "1" and "0" put their extra line out first, then share the final write; "?" returns before
    // it.
    switch (line_control) {
        case '?':
            return;
        case '1':
            unit_write_line(unit, "[Page Break]");
            break;
        case '0':
            unit_write_line(unit, " ");
            break;
        default:
            break;
    }
    unit_write_line(unit, text);
}

}  // namespace hx
