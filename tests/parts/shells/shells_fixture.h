// A fresh design model for the shell calculations: every run-scoped area
// cleared, the built program folder (so that material 1109, SA-516 70, is
// found), a results file that collects the messages, and the run cells the
// unit set-up gives a US customary job (thickness step 1/16 in, length
// factor 1, code option 1, ASME design-code selector).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/access.h"
#include "input/assign_fixture.h"

namespace hx::test {

class ShellTest : public AssignTest {
  protected:
    void SetUp() override {
        AssignTest::SetUp();
        RC(1) = 0.0625f;
        RC(rc::UNIT_SYSTEM) = 1;
        RC(rc::REPORT_UNITS) = 1;
        RC(rc::LENGTH_FACTOR) = 1;
        RC(rc::CODE_OPTION) = 1;
        RC(31) = 1;
        RC(19) = 0.1875f;
        ZDIMG(123) = 1;
        ZTKS(124) = 1;
    }
    void TearDown() override {
        AssignTest::TearDown();
        reset_run_state(engine());
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    // A scratch folder of the test's own for the record store, so that
    // stored records never land in the current folder.
    void use_scratch_folder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hxshell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        scratch_ = templ;
        engine().paths.scratch_folder = templ + "/";
    }

  private:
    std::string scratch_;

  protected:
    bool has_message(int number) {
        const std::vector<int> n = message_numbers();
        return std::find(n.begin(), n.end(), number) != n.end();
    }
    // The first message with this number (number 0 when there is none).
    Message message(int number) {
        for (const Message& m : messages())
            if (m.number == number) return m;
        return {};
    }
};

}  // namespace hx::test
