// A fresh design model for the input-assignment tests: every run-scoped area
// cleared, US customary units, and a results file that collects the
// messages the routines emit.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/results_file_fixture.h"

namespace hx::test {

struct Message {
    int number;
    std::string kind;
    int component;
    float value1;
    float value2;
    bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Message& m) {
    return os << "{" << m.number << " " << m.kind << " comp " << m.component << " " << m.value1
              << " " << m.value2 << "}";
}

class AssignTest : public ResultsFileTest {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        ResultsFileTest::SetUp();
        X(1) = 1;
        ZTKS(124) = 1;  // the calculation section sets the unit system first
    }

    // The messages written so far ("Message,<kind>;number;component;v1;..").
    std::vector<Message> messages() {
        std::vector<Message> out;
        std::istringstream in(contents());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.starts_with("Message,")) continue;
            std::vector<std::string> f;
            std::string field;
            std::istringstream ls(line.substr(8));
            while (std::getline(ls, field, ';')) f.push_back(field);
            if (f.size() < 6) continue;
            out.push_back(
                {std::stoi(f[1]), f[0], std::stoi(f[2]), std::stof(f[3]), std::stof(f[5])});
        }
        return out;
    }

    // The message numbers written so far, in order.
    std::vector<int> message_numbers() {
        std::vector<int> n;
        for (const Message& m : messages()) n.push_back(m.number);
        return n;
    }
};

}  // namespace hx::test
