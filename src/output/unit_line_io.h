// Lines of the numbered file units, in the style of a line printer: each
// written line has a line-control character. Lines for the screen unit go to
// the host's console and, unless echoing is off, to the echo unit as well.
//
// Units (cells of RUN_UNITS; 0 switches a unit off): 55 console input, 56
// screen, 91 echo; cell 102 non-zero means no echo.
// Line controls: '1' new page, '0' one empty line before, '-' a new screen
// page on the screen unit (its echo copy acts as '0') and a plain line
// elsewhere, '=' and ' ' a plain line, '?' a prompt line that files never get.
#pragma once

#include <cstdint>
#include <span>

#include "util/fixed_text.h"

namespace hx {

inline constexpr int64_t kEndOfInput = -1;

// action 0 or 1: read the next line of the unit into `line` (80 characters,
//   blank-padded) and its length without trailing blanks into `length`
//   (0 for an empty line); the console input unit first shows the prompt
//   "->" (">" after a write with control '='); lines of unit 5 are
//   upper-cased. Returns kEndOfInput at the end of the input, else 0. Units
//   that are not open have no input, so a read never waits for a person.
// action 2: write the line without its trailing blanks.
// action 3 or more: write the line with line control `control`; afterwards
//   character 25 stands in `line` just after its last non-blank character
//   (at position 80 at most).
// A unit of 0 does nothing.
int64_t UNIT_LINE_IO(int64_t unit, int64_t action, int64_t& length, std::span<char> line,
                     char control);

inline int64_t UNIT_LINE_IO(int64_t unit, int64_t action, int64_t& length, FixedText<80>& line,
                            char control) {
    return UNIT_LINE_IO(unit, action, length, std::span<char>(line.data(), 80), control);
}

// Called before a new screen page; the console needs nothing.
void NEW_SCREEN_PAGE();

// The local date "MM/DD/YY" and time "HH:MM:SS", copied blank-padded (or
// cut) into the caller's fields, and the whole seconds since the previous
// call (0 at the first).
void GET_DATE_TIME(std::span<char> date, std::span<char> time, int32_t& elapsed_seconds);

}  // namespace hx
