// The efficiency re-check of the cylinder calculation runs once more for a
// given thickness (steps 20 and 21). Where the first re-check gave FR 0,
// kept the radiography code and gave no message, the second is left out: it
// would call B_JOINT_EFF with the same arguments on the state the first
// left. Each case below runs the calculation both ways from the same fresh
// model: every word the calculation writes (master cells, the write buffers,
// run control, the material state, the message memory, the arguments) and
// the results text must be the same bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/access.h"
#include "parts/shells/cylinder_calc.h"
#include "parts/shells/cylinder_calc_work.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

template <class T>
void append_bytes(std::vector<unsigned char>& out, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

std::vector<unsigned char> written_state(const CylinderCalcArgs& a) {
    std::vector<unsigned char> s;
    const EngineState& e = engine();
    append_bytes(s, e.master);
    append_bytes(s, e.records.write);
    append_bytes(s, e.run_control);
    append_bytes(s, e.input);
    append_bytes(s, e.material);
    append_bytes(s, e.messages);
    append_bytes(s, e.yield_tensile);
    append_bytes(s, e.stress_limits);
    append_bytes(s, e.substituted);
    append_bytes(s, a);
    return s;
}

struct Outcome {
    std::vector<unsigned char> state;
    std::string results;
};

struct Case {
    const char* label;
    std::function<CylinderCalcArgs()> set_up;  // the model's cells and the arguments
};

class CylinderRecheck : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ZTKS(125) = 1;  // fixed tubesheets
    }
    Outcome run(const Case& c, bool repeat_recheck) {
        TearDown();
        SetUp();
        CylinderCalcArgs a = c.set_up();
        shells::cylinder_calc(a, repeat_recheck);
        Outcome o;
        o.state = written_state(a);
        o.results = contents();
        return o;
    }
    // Runs the case both ways; returns the reference's results text.
    std::string same_both_ways(const Case& c) {
        const Outcome reference = run(c, true);
        const Outcome got = run(c, false);
        EXPECT_EQ(got.results, reference.results) << c.label;
        EXPECT_EQ(got.state.size(), reference.state.size()) << c.label;
        const auto diff = std::mismatch(got.state.begin(), got.state.end(), reference.state.begin(),
                                        reference.state.end());
        EXPECT_EQ(diff.first - got.state.begin(), static_cast<long>(got.state.size()))
            << c.label << ": first differing byte";
        return reference.results;
    }
};

// The sample job's shell: SA-516 70 plate, 24 in inside diameter, 300 F,
// 150 psi, 0.125 in corrosion, spot radiography, TEMA class R.
CylinderCalcArgs plate_shell(float given, float pressure = 150) {
    CylinderCalcArgs a;
    a.component = 1;
    a.pressure = pressure;
    a.temperature = 300;
    a.radiography = 2;
    a.corrosion = 0.125f;
    a.material = 1109;
    a.inside_diameter = 24;
    a.kind_code = 3;
    a.design_code = 1;
    a.thickness = given;
    return a;
}

// An SA-106 B pipe shell of 12.75 in outside diameter, longer than the run's
// standard pipe length, so that it has a seam (note 924 for the shell).
CylinderCalcArgs seamed_pipe_shell(float given) {
    RC(129) = 240;
    ZDIMA(1) = 300;
    CylinderCalcArgs a = plate_shell(given);
    a.material = 1901;
    a.inside_diameter = 0;
    a.outside_diameter = 12.75f;
    return a;
}

// The outer cylinder of a flanged and flued expansion joint (component
// 117): plate, no radiography, kind code 4, a thickness given by the joint.
CylinderCalcArgs joint_cylinder(float given) {
    CylinderCalcArgs a = plate_shell(given);
    a.component = 117;
    a.radiography = 1;
    a.outside_diameter = 30;
    a.inside_diameter = 0;
    a.kind_code = 4;
    return a;
}

// The emitter's memory full: 50 other pairs of this component, so that
// every further message of the shell is written each time it is given.
void fill_message_memory() {
    for (int i = 1; i <= 50; ++i) {
        engine().messages.component(i) = 1;
        engine().messages.number(i) = 9000 + i;
    }
}

TEST_F(CylinderRecheck, LeavingOutTheRepeatedRecheckChangesNothing) {
    const Case cases[] = {
        {"plate shell, thickness to be found", [] { return plate_shell(0); }},
        {"plate shell, thickness given", [] { return plate_shell(0.5f); }},
        {"plate shell, given thickness short", [] { return plate_shell(0.1875f); }},
        // 2000 psi: the thickness found is above the 1.25 in of P-No. 1, so
        // the re-check forces full radiography and the steps run again.
        {"thick plate shell, re-check forces full radiography",
         [] { return plate_shell(0, 2000); }},
        {"thick plate shell given 1.5 in", [] { return plate_shell(1.5f, 2000); }},
        // Spot radiography required at least by the cladding rule: note 683.
        {"spot radiography minimum of a clad part",
         [] {
             A(25, 9) = 1;
             A(25, 117) = 1109;
             return joint_cylinder(0.375f);
         }},
        {"seamed pipe shell, thickness given", [] { return seamed_pipe_shell(0.5f); }},
        {"seamed pipe shell, message memory full",
         [] {
             fill_message_memory();
             return seamed_pipe_shell(0.5f);
         }},
        {"expansion-joint outer cylinder, thickness given", [] { return joint_cylinder(0.375f); }},
        {"expansion-joint outer cylinder, thickness to be found", [] { return joint_cylinder(0); }},
        {"material 0",
         [] {
             CylinderCalcArgs a = plate_shell(0.5f);
             a.material = 0;
             a.allowable = 17500;
             return a;
         }},
    };
    for (const Case& c : cases) same_both_ways(c);
}

// With the emitter's memory full, note 924 of the seamed pipe shell is
// written each time B_SEAM_EXISTS finds the seam. A B_JOINT_EFF call for a
// pipe shell of a fixed-tubesheet exchanger asks twice (the UW-12 efficiency
// of a pipe product, then the circumferential seam of the shell with item
// 1016 at most 1), and the calculation calls B_JOINT_EFF three times: the
// efficiency step, the re-check of step 20 and its repeat for the given
// thickness (step 21). 3 x 2 = 6 notes; leaving out the repeat, which gives
// messages, would write 4.
TEST_F(CylinderRecheck, ARepeatThatGivesAMessageIsMade) {
    const Case c{"seamed pipe shell, message memory full", [] {
                     fill_message_memory();
                     return seamed_pipe_shell(0.5f);
                 }};
    const std::string results = same_both_ways(c);
    std::size_t notes = 0;
    for (std::size_t at = results.find("; 924;"); at != std::string::npos;
         at = results.find("; 924;", at + 1))
        ++notes;
    EXPECT_EQ(notes, 6u) << results;
}

}  // namespace
}  // namespace hx
