/*
 * Flattens a caption and a message into one text line and hands it to the host console.
 */
#include "output/message_box.h"

#include "runhost.h"

namespace hx {

std::string message_box_line(std::string_view caption, std::string_view text) {
    std::string line(caption);
    if (!line.empty()) line += ": ";
    for (char c : text) {
        const bool is_break = c == '\n' || c == '\r';
        // A break after a blank adds nothing, so "a\r\nb" becomes "a b" and breaks right after
        // "caption: " vanish.
        if (is_break && !line.empty() && line.back() == ' ') continue;
        line += is_break ? ' ' : c;
    }
    if (line.size() > 80) line.resize(80);
    return line;
}

void show_message_box(std::string_view caption, std::string_view text) {
    runhost_console_text(message_box_line(caption, text).c_str());
}

}  // namespace hx
