// A cleared engine state for the input-assignment tests: every run-scoped
// area empty, as at the start of a design run, with the general data that the
// assignment families read (US customary units, design-code selector 1).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "data/access.h"

namespace hx::test {

class AssignTest : public ::testing::Test {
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
