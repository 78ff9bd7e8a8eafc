/*
 * Checks the routine trace from the option line that switches it on to the text a traced
 * calculation leaves on its unit. The tests share the engine state that the fixture resets before
 * each one, so every test sets its own option line or tag. Those that look at output open the
 * trace unit, run MAWPCO, close the unit and only then read the file by its path.
 */
#include "run/routine_trace.h"

#include <string>

#include "data/access.h"
#include "parts/shells/mawp_by_type.h"
#include "run/file_units.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class RoutineTrace : public test::RunEnvFixture {
  protected:
    // Opens the trace unit on a scratch file and returns its path.
    std::string open_trace_unit() {
        engine().units.cell(unit::TRACE) = -56;  // the absolute value is the unit
        EXPECT_EQ(OPEN_CLOSE_UNIT(1, 56, "TRACE", "TMP", 1, 0, "DFSFNWZZ"), 0);
        // Taken while the unit is open, because unit_file gives null for a closed one.
        return unit_file(56) ? unit_file(56)->path : std::string();
    }
};

TEST_F(RoutineTrace, TracingNeedsTracAndTheRoutineTag) {
    FixedText<80>& row = engine().job.run_option_lines[0];
    row = "TRACPIPSMACO";
    EXPECT_TRUE(trace_requested("MACO"));
    EXPECT_TRUE(trace_requested("PIPS"));
    EXPECT_FALSE(trace_requested("ROUG"));
    EXPECT_FALSE(trace_requested("TRAC"));  // word 1 is the switch, not a tag
    EXPECT_TRUE(trace_requested("TRAC", 1));
    row = "DBUGMACO";
    EXPECT_FALSE(trace_requested("MACO"));
    // Cut in fours this reads "TRAC", " MAC", "O", so no word equals MACO.
    row = "TRAC MACO";  // words are four characters at fixed places
    EXPECT_FALSE(trace_requested("MACO"));
}

TEST_F(RoutineTrace, TagIsSetForTheScopeAndGivenBack) {
    engine().routine_tag.tag = "FLDE";
    {
        RoutineTagScope a("JNTE");
        EXPECT_TRUE(engine().routine_tag.tag.equals("JNTE"));
        {
            RoutineTagScope b("ROUG");
            EXPECT_TRUE(engine().routine_tag.tag.equals("ROUG"));
        }
        // Each scope gives back the tag it replaced, here JNTE and not the outermost FLDE.
        EXPECT_TRUE(engine().routine_tag.tag.equals("JNTE"));
    }
    EXPECT_TRUE(engine().routine_tag.tag.equals("FLDE"));
}

TEST_F(RoutineTrace, MawpcoWritesItsEntryAndExitLines) {
    const std::string path = open_trace_unit();
    engine().job.run_option_lines[0] = "TRACMACO";
    RC(rc::ICOMP) = 7;
    float p = 0;
    MAWPCO(1, 20000, 1, 0.5f, 0, 0, 24, 0, 0, 0, 0, 0, p);
    close_unit(56);
    const std::string text = scratch_bytes(path);
    EXPECT_NE(text.find("*** ENTER MAWPCO - COMPONENT     7"), std::string::npos) << text;
    EXPECT_NE(text.find(" HEADX,STRX,EQQ,ATKCX,VALK,ZOD,SIDX\n HVAU,XRDO,XRDZ,FDM,TOL,ZMAWP"),
              std::string::npos);
    EXPECT_NE(text.find("    EXIT  MAWPCO - COMPONENT     7"), std::string::npos);
    // 20000 * 0.5 / (24 / 2 + 0.6 * 0.5) = 10000 / 12.3 = 813.008.
    EXPECT_NE(text.find("813.008"), std::string::npos);  // the result on the exit line
}

TEST_F(RoutineTrace, WithoutTheSwitchNothingIsWritten) {
    const std::string path = open_trace_unit();
    float p = 0;
    // Same arguments as the traced call, so only the unset option line accounts for the empty
    // file.
    MAWPCO(1, 20000, 1, 0.5f, 0, 0, 24, 0, 0, 0, 0, 0, p);
    close_unit(56);
    EXPECT_EQ(scratch_bytes(path), "");
}

}  // namespace
}  // namespace hx
