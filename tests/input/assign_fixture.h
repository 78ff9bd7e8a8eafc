// A fresh design model for the input-assignment tests: every run-scoped area
// cleared, US customary units, and a results file that collects the
// messages the routines emit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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

// The program folder of the build, so that material codes are found.
inline void use_built_program_folder() {
    const std::string folder = std::string(HX_PROGRAM_DIR) + "/";
    engine().paths.program_folder = folder;
    copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, folder);
}

class AssignTest : public ResultsFileTest {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        use_built_program_folder();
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

// A cleared engine state for the tests of the component families: every
// run-scoped area empty, as at the start of a design run, with the general
// data that the families read (US customary units, design-code selector 1).
class FamilyAssignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        ZTKS(124) = 1;   // unit system: US customary
        ZDIMG(123) = 1;  // design-code selector
        X(1) = 1;        // unit set of the input
        // A current component other than 0, whose entries the emitter's
        // memory would take for free ones.
        RC(rc::ICOMP) = 99;
    }
    void TearDown() override { reset_run_state(engine()); }

    // Was message `number` emitted in this run (for any component)?
    static bool emitted(int64_t number) {
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 51; ++i)
            if (m.component(i) != 0 && m.number(i) == number) return true;
        return false;
    }
};

}  // namespace hx::test
