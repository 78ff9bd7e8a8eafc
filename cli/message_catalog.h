// The message texts of the command line. The engine reports a message as a
// number, a kind, a component and two values; the host gives it its words.
// The catalogue is data/messages/messages.txt, built into the program: one
// line per message number, "number  text", where {1} and {2} stand for the
// two values and {1:len} shows a value with its unit (the unit keys are
// listed in the file's header).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hxcli {

struct MessageText {
    int number = 0;
    std::string text;
};

// Read a catalogue: comment lines (#) and blank lines are skipped; every
// other line is a positive number, blanks and a text. False with the line
// and the reason in `why` for a line without a number or text, a number out
// of ascending order or given twice, or a placeholder other than {1}, {2},
// {1:unit} or {2:unit} with a known unit key.
bool parse_message_catalog(std::string_view source, std::vector<MessageText>& out,
                           std::string& why);

// The catalogue built into the program, in ascending order of number.
const std::vector<MessageText>& message_catalog();
// The text of message `number`, or nullptr.
const MessageText* find_message_text(int number);

// The unit a placeholder's key shows in unit set 1 (US customary), 2 (SI) or
// 3 (metric); empty for an unknown key or set.
std::string_view message_unit(std::string_view key, int unit_set);

// A value as a message shows it: up to six significant digits, no trailing
// zeros ("0.1875", "5000", "-20").
std::string message_value(float value);

// The text with the two values in place, each followed by its unit in
// `unit_set` where its placeholder names one.
std::string fill_message_text(std::string_view text, float value1, float value2, int unit_set);

// The text as the reference shows it: each placeholder as "*v1*" or "*v2*",
// followed by its units in the US customary and SI sets ("*v1* (in or mm)").
std::string describe_message_text(std::string_view text);

}  // namespace hxcli
