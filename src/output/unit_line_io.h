// Line input and output on numbered file units, with line-printer control
// characters.
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// UNIT_LINE_IO(unit, action, length, line, line control):
//   action 0 or 1 reads the next line of the unit into `line` (80 characters,
//   blank-padded) and sets `length` to its length without trailing blanks
//   (0 for an empty line and at the end of the file); a line read from unit 5
//   is turned into upper case;
//   action 2 writes the line's text without trailing blanks;
//   action 3 or more writes the line with line control: "1" first writes a
//   "[Page Break]" line, "0" first writes an empty line, "-", "=" and " " write
//   the line alone, "?" writes nothing.
// A unit of 0 is switched off: nothing is read or written.
void UNIT_LINE_IO(int64_t unit, int64_t action, int64_t& length, std::string& line,
                  char line_control);

}  // namespace hx
