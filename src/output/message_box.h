// Messages that the output routines show to the user (a message box with a
// caption on a desktop): here one console line of the host, "caption: text",
// with line breaks turned into blanks and cut at the console's 80 characters.
#pragma once

#include <string>
#include <string_view>

namespace hx {

std::string message_box_line(std::string_view caption, std::string_view text);
void show_message_box(std::string_view caption, std::string_view text);

}  // namespace hx
