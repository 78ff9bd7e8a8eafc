// The message lines of a results file's text, as the message emitter writes
// them: "Message,<kind>;number;component;value 1;...;value 2;...".
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "input/assign_fixture.h"

namespace hx::test {

inline std::vector<Message> parse_messages(const std::string& text) {
    std::vector<Message> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("Message,")) continue;
        std::vector<std::string> f;
        std::string field;
        std::istringstream ls(line.substr(8));
        while (std::getline(ls, field, ';')) f.push_back(field);
        if (f.size() < 6) continue;
        out.push_back({std::stoi(f[1]), f[0], std::stoi(f[2]), std::stof(f[3]), std::stof(f[5])});
    }
    return out;
}

// The numbers of the messages, in order.
inline std::vector<int> numbers_of(const std::vector<Message>& messages) {
    std::vector<int> n;
    for (const Message& m : messages) n.push_back(m.number);
    return n;
}

}  // namespace hx::test
