#include "output/unit_line_io.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/engine_state.h"
#include "entry/host_utils.h"
#include "run/file_units.h"
#include "run/run_services.h"

namespace hx {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr int kEchoUnitCell = 91;
constexpr int kNoEchoCell = 102;
constexpr int64_t kUpperCasedUnit = 5;
constexpr char kLineEndMark = '\x19';

int64_t unit_cell(int n) {
    return engine().units.cell(n);
}

std::size_t trimmed_length(std::span<const char> line) {
    std::size_t n = std::min(line.size(), kLineWidth);
    while (n > 0 && line[n - 1] == ' ') --n;
    return n;
}

std::string_view text_of(std::span<const char> line, std::size_t n) {
    return {line.data(), n};
}

void copy_padded(std::span<char> field, std::string_view text) {
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < text.size() ? text[i] : ' ';
}

// A line for a file unit with its line control: '1' puts a "[Page Break]"
// line before it, '0' a line of one blank; '?' lines are not written.
void write_to_file(int64_t unit, std::span<char> line, char control) {
    if (control == '-' || control == '=') control = ' ';
    if (control == '?') return;
    if (control == '1') unit_write_line(unit, "[Page Break]");
    if (control == '0') unit_write_line(unit, " ");
    const std::size_t width = std::min(line.size(), kLineWidth);
    std::string text(line.data(), width);
    text.resize(kLineWidth, ' ');
    unit_write_line(unit, text);
    const std::size_t n = trimmed_length(line);
    if (n > 0) ++engine().unit_lines.file_lines;
    // The end mark for the caller, just after the last non-blank character.
    if (width > 0) line[std::min(n, width - 1)] = kLineEndMark;
}

void write_with_control(int64_t unit, std::span<char> line, char control) {
    UNIT_LINE_STATE& s = engine().unit_lines;
    const int64_t console = unit_cell(55);
    const int64_t screen = unit_cell(56);
    if (unit == console) unit = screen;
    if (unit < 0) unit = unit_cell(kEchoUnitCell);
    if (unit == 0) return;
    s.last_control = control;
    const std::size_t n = trimmed_length(line);
    s.last_length = static_cast<int64_t>(n);

    if (unit == screen) {
        if (control == '1' || control == '-') {
            NEW_SCREEN_PAGE();
            s.screen_lines = 0;
            if (control == '-') control = '0';
        }
        SEND_HOST_LINE(n > 0 ? text_of(line, n) : std::string_view(" "));
        if (n > 0) ++s.screen_lines;
        if (control == '0') ++s.screen_lines;
        if (n == 0 && (control == ' ' || control == '?')) ++s.screen_lines;
        if (unit_cell(kNoEchoCell) != 0) return;
        unit = unit_cell(kEchoUnitCell);
        if (unit <= 0) return;
    }
    write_to_file(unit, line, control);
}

int64_t read_line(int64_t unit, int64_t& length, std::span<char> line) {
    if (unit == 0) return 0;
    const int64_t console = unit_cell(55);
    if (unit == unit_cell(56)) unit = console;
    length = 0;
    if (unit == 0) return 0;
    const char last_control = engine().unit_lines.last_control;
    // The prompt goes to the screen only (a '?' line never reaches a file)
    // and leaves the last control as it was.
    if (unit == console && unit_cell(56) != 0) SEND_HOST_LINE(last_control == '=' ? ">" : "->");
    std::string text;
    if (!unit_read_line(unit, text)) return kEndOfInput;
    text.resize(std::min(text.size(), kLineWidth));
    copy_padded(line.first(std::min(line.size(), kLineWidth)), text);
    const std::size_t n = trimmed_length(line);
    length = static_cast<int64_t>(n);
    if (n == 0) return 0;
    if (unit == kUpperCasedUnit)
        for (std::size_t i = 0; i < n; ++i)
            if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
    // An answer typed at the console is echoed, except after a prompt line.
    if (unit_cell(kNoEchoCell) == 0 && unit == console && last_control != '?') {
        const int64_t echo = unit_cell(kEchoUnitCell);
        if (echo > 0) unit_write_line(echo, text_of(line, n));
    }
    return 0;
}

}  // namespace

int64_t UNIT_LINE_IO(int64_t unit, int64_t action, int64_t& length, std::span<char> line,
                     char control) {
    if (action <= 1) return read_line(unit, length, line);
    if (action == 2) {
        if (unit > 0) unit_write_line(unit, text_of(line, trimmed_length(line)));
        return 0;
    }
    if (unit != 0) write_with_control(unit, line, control);
    return 0;
}

void NEW_SCREEN_PAGE() {}

void GET_DATE_TIME(std::span<char> date, std::span<char> time, int32_t& elapsed_seconds) {
    std::string d, t;
    format_date_time(d, t, elapsed_seconds);
    copy_padded(date, d);
    copy_padded(time, t);
}

}  // namespace hx
