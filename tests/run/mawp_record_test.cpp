// The MAWP record of the components with its trace lines, and the debug dump
// written to the trace unit.
#include "run/mawp_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/access.h"
#include "input/assign_driver.h"
#include "run/record_store.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class MawpRecord : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        for (int n = 51; n <= 100; ++n) engine().units.cell(n) = n;  // 56: screen and trace
    }
    static float entry(int k, int n) { return engine().mawp.value(k, n); }
    static void option_lines(std::string_view first, std::string_view second) {
        engine().job.run_option_lines[0] = first;
        engine().job.run_option_lines[1] = second;
        assign::rebuild_option_words();
    }
    int count(std::string_view prefix) const {
        return static_cast<int>(
            std::count_if(console.begin(), console.end(),
                          [&](const std::string& c) { return c.starts_with(prefix); }));
    }
};

// A value of exactly 0 leaves its entry: the ambient temperature of a second
// call replaces the first one's, the rest stays.
TEST_F(MawpRecord, ZeroValuesLeaveTheirEntries) {
    B_RECORD_MAWP(12, 100.0f, 650.0f, 200.0f, 0, 0, 0);
    B_RECORD_MAWP(12, 0, 0, 250.0f, 0, 0, 0);
    const float expected[6] = {100, 650, 250, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(entry(k, 12), expected[k - 1]) << k;
    B_RECORD_MAWP(12, 0, 0, 0, 70.0f, 20000.0f, 975.5f);
    EXPECT_EQ(entry(1, 12), 100.0f);
    EXPECT_EQ(entry(6, 12), 975.5f);
}

// The component number is truncated; below 1 and above 200 nothing is kept.
TEST_F(MawpRecord, ComponentNumbersOutsideTheListAreIgnored) {
    B_RECORD_MAWP(7.9f, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(entry(1, 7), 1.0f);
    EXPECT_EQ(entry(1, 8), 0.0f);
    B_RECORD_MAWP(200, 9, 0, 0, 0, 0, 0);
    EXPECT_EQ(entry(1, 200), 9.0f);
    B_RECORD_MAWP(0.5f, 1, 1, 1, 1, 1, 1);
    B_RECORD_MAWP(-3, 1, 1, 1, 1, 1, 1);
    B_RECORD_MAWP(201, 1, 1, 1, 1, 1, 1);
    B_RECORD_MAWP(1e30f, 1, 1, 1, 1, 1, 1);
    for (int n = 1; n <= 200; ++n) {
        if (n != 7 && n != 200) {
            EXPECT_EQ(entry(1, n), 0.0f) << n;
        }
    }
}

// Every design run starts with an empty record.
TEST_F(MawpRecord, ANewRunStartsEmpty) {
    B_RECORD_MAWP(5, 1, 2, 3, 4, 5, 6);
    reset_run_state(engine());
    EXPECT_EQ(entry(3, 5), 0.0f);
}

// With "TRACMAWP" as the second option line, each recording writes two
// lines: (1X,'    EXIT  MAWP - COMPONENT ',F4.0) with ICOMP and
// (1X,'MAWP ',I4,2X,6F10.2) with the entry after the update.
TEST_F(MawpRecord, TraceLinesOnTheSecondOptionLine) {
    option_lines("", "TRACMAWP");
    RC(rc::ICOMP) = 12;
    B_RECORD_MAWP(12, 100.0f, 650.0f, 200.0f, 0, 0, 0);
    B_RECORD_MAWP(12, 0, 0, 250.0f, 0, 0, 0);
    ASSERT_EQ(count("     EXIT  MAWP"), 2);
    ASSERT_EQ(count(" MAWP "), 2);
    const auto at = std::find(console.begin(), console.end(), "     EXIT  MAWP - COMPONENT   12");
    ASSERT_NE(at, console.end());
    EXPECT_EQ(console.back(),
              " MAWP   12      100.00    650.00    250.00      0.00      0.00      0.00");
}

// "MAWP" anywhere among the second line's words; "TRAC" must be its first.
TEST_F(MawpRecord, TraceNeedsTracAsTheFirstWordOfTheSecondLine) {
    option_lines("TRACMAWP", "");
    B_RECORD_MAWP(3, 1, 0, 0, 0, 0, 0);
    option_lines("", "TRACBCYLSPCFMAWP");
    B_RECORD_MAWP(3, 1, 0, 0, 0, 0, 0);
    option_lines("", "MAWPTRAC");
    B_RECORD_MAWP(3, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(count(" MAWP "), 1);
}

// The dump lists the Master Array entries with a positive value and the
// first record of each stored component, and gives the read buffers back.
TEST_F(MawpRecord, DebugDumpWritesToTheTraceUnitWithoutAsking) {
    ZMAT(5) = 1107.0f;
    ZOD(5) = 24.0f;
    ZDIMJ(9) = 2.5f;   // one positive column is enough
    ZTYP(45) = -1.0f;  // all columns 0 or negative: no entry
    COMPONENT_RECORDS& r = engine().records;
    for (int w = 1; w <= 100; ++w) r.write.word(w) = static_cast<float>(w) / 4.0f;
    int64_t not_stored = 0;
    DSKIO(2, 1, 1, 11, not_stored);
    ASSERT_EQ(not_stored, 0);
    r.read.word(1) = 42.0f;

    B_DEBUG_DUMP();

    EXPECT_EQ(count("ZELKA Debug - Master Array"), 1);
    EXPECT_EQ(count("   J      ZTYP"), 1);
    // Entry lines: (1X,I3,6F12.4), (4X,6F12.4), (4X,3F12.4).
    EXPECT_EQ(count("   5      0.0000   1107.0000     24.0000"), 1);
    EXPECT_EQ(count("   9"), 1);
    EXPECT_EQ(count("  45"), 0);
    // The record of component 11: 13 lines of up to eight F9.3 values, each
    // full line followed by an empty one.
    EXPECT_EQ(count("ZELKA Debug - Component   11"), 1);
    EXPECT_EQ(count("    0.250    0.500    0.750    1.000    1.250    1.500    1.750    2.000"), 1);
    EXPECT_EQ(count("   24.250   24.500   24.750   25.000"), 1);
    EXPECT_EQ(count("ZELKA Debug - Component"), 1);
    EXPECT_EQ(r.read.word(1), 42.0f);
}

TEST_F(MawpRecord, DebugDumpWithoutATraceUnitWritesNothing) {
    engine().units.cell(unit::TRACE) = 0;
    ZMAT(5) = 1107.0f;
    B_DEBUG_DUMP();
    EXPECT_EQ(count("ZELKA Debug"), 0);
}

}  // namespace
}  // namespace hx
