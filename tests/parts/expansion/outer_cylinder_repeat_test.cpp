// The outer cylinder (component 117) of a flanged-and-flued joint is
// designed by B_CYLNDR in each of the joint design's two calls of an element
// evaluation, new (mode 2) and corroded (mode 4). Where the corroded call
// finds the entry of the new call's design again, the new call's design is
// given again instead of being made. Each case below evaluates the element
// twice, as the sizing does, both ways from the same fresh model: with the
// design kept between the two calls, and with every call designing. Every
// area the calls write (master cells, run control, the read and write
// buffers, the stored records, the material fetch's answer and memories, the
// message memory, the MAWP rows, the joint's result blocks, the arguments)
// and the results text must be the same bit for bit; the count of designs
// given again tells which way the cases took.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/access.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/shells/cylinder_driver.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class Bytes {
  public:
    template <class T>
    Bytes& add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes_.insert(bytes_.end(), p, p + sizeof(T));
        return *this;
    }
    template <class T>
    Bytes& add(const std::vector<T>& v) {
        for (const T& x : v) add(x);
        return *this;
    }
    Bytes& add(std::string_view text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
};

std::vector<unsigned char> written_state(const ExjdesArgs& g) {
    const EngineState& e = engine();
    Bytes s;
    s.add(e.master).add(e.run_control).add(e.input);
    s.add(e.records.write).add(e.records.read).add(e.records.dir_first).add(e.records.dir_count);
    s.add(e.records.total).add(e.records.stored);
    s.add(e.material.result).add(e.material.result_name.view()).add(e.material.prompt_cell);
    s.add(e.matdb.group_2000).add(e.matdb.group_3000).add(e.matdb.slot_pointer);
    const MAT_PROP_MEMORY& asked = e.mat_memory;
    s.add(asked.code).add(asked.prompt_index).add(asked.temperature).add(asked.value);
    s.add(asked.replace_pointer).add(asked.over_temperature);
    s.add(e.fill_memory.code).add(e.fill_memory.temperature).add(e.fill_memory.value);
    const MESSAGE_MEMORY& m = e.messages;
    s.add(m.component).add(m.number).add(m.found).add(m.last_kind).add(m.last_component);
    s.add(e.yield_tensile).add(e.substituted).add(e.mawp);
    s.add(e.exj_data.word).add(e.exj_data.joint_material).add(e.exj_diameters);
    s.add(e.exjsrv_inputs.real).add(e.exjsrv_inputs.integer);
    const EXJ_MEMORY& x = e.exj_memory;
    s.add(x.t_corroded).add(x.tc_corroded).add(x.ts_corroded).add(x.sps2).add(x.j);
    s.add(g.cycles).add(g.id_outer_new).add(g.id_outer_corr).add(g.rate_new).add(g.rate_corr);
    s.add(g.axial_length).add(g.flags_new).add(g.flags_corr).add(g.radial_height);
    return s.bytes();
}

struct Case {
    const char* label;
    std::function<void(ExjdesArgs&)> set_up;  // the model's cells and the joint
    int64_t repeats;                          // designs given again, of the two evaluations
    std::function<void()> between = [] {};    // done between the new and the corroded call
};

class OuterCylinderRepeat : public test::ShellTest {
  protected:
    struct Outcome {
        std::vector<unsigned char> state;
        std::string results;
        int64_t repeats = 0;
    };
    // Two evaluations of the element, each a new and a corroded call; with
    // `keep` the corroded call may give the new call's design again.
    Outcome run(const Case& c, bool keep) {
        TearDown();
        SetUp();
        use_scratch_folder();
        ExjdesArgs g = joint();
        c.set_up(g);
        OuterCylinderCall call;
        for (int evaluation = 0; evaluation < 2; ++evaluation) {
            call.kept = false;
            g.outer_call = keep ? &call : nullptr;
            g.mode = 2;
            EXJDES_New(g);
            c.between();
            g.mode = 4;
            EXJDES_New(g);
        }
        return {written_state(g), contents(), call.repeats};
    }
    // The sample job's joint: SA-516 70 joint, outer cylinder and shell on a
    // 24.5 in x 0.25 in shell at 300 F and 150 psi, type 1 (both knuckles),
    // a 2 in outer cylinder of a wall to be designed; the outer cylinder
    // without radiography, 0.125 in corrosion, TEMA class code 4.
    static ExjdesArgs joint() {
        ZTKS(125) = 1;  // fixed tubesheets
        ZNO(124) = 300;
        RC(70) = 150;
        ZNO(130) = 0.125f;
        ZDIMB(124) = 1;
        ZTYP(117) = 91;
        ExjdesArgs g;
        g.temperature = 300;
        g.joint_material = g.outer_material = g.shell_material = 1109;
        g.ds = 24.5f;
        g.ts = 0.25f;
        g.length = 100;
        g.lc = 2;
        g.type = 1;
        g.p = 150;
        g.a = 2000;
        g.b = 500;
        g.c = -300;
        g.d = 800;
        g.b_corr = 520;
        g.c_corr = -310;
        g.d_corr = 830;
        g.cs = g.cj = g.co = 0.125f;
        return g;
    }
    void same_both_ways(const Case& c) {
        const Outcome reference = run(c, false);
        const Outcome got = run(c, true);
        EXPECT_EQ(got.results, reference.results) << c.label;
        ASSERT_EQ(got.state.size(), reference.state.size()) << c.label;
        const auto diff =
            std::mismatch(got.state.begin(), got.state.end(), reference.state.begin());
        EXPECT_EQ(diff.first - got.state.begin(), static_cast<long>(got.state.size()))
            << c.label << ": first differing byte";
        EXPECT_EQ(got.repeats, c.repeats) << c.label;
        EXPECT_EQ(reference.repeats, 0) << c.label;
    }
};

// The message memory full with 50 other pairs of component 117, so that
// every further message of the joint is written each time it is given.
void fill_message_memory() {
    for (int i = 1; i <= 50; ++i) {
        engine().messages.component(i) = 117;
        engine().messages.number(i) = 9000 + i;
    }
}

TEST_F(OuterCylinderRepeat, GivingTheNewCallsDesignAgainChangesNothing) {
    const Case cases[] = {
        // The first new call designs the wall (ZTKS of 117 is 0 on its
        // entry, the wall found after it), so the corroded call finds
        // another entry; the second evaluation's calls both find the wall.
        {"outer wall designed", [](ExjdesArgs&) {}, 1},
        // A given wall: the entry is the same in every call.
        {"outer wall given", [](ExjdesArgs& g) { g.tc_given = 0.375f; }, 2},
        // Item 1391 stands for the wall in the design, but ZTKS of 117 is 0
        // on the first call's entry and the wall after it, as when designed.
        {"outer wall given by item 1391", [](ExjdesArgs&) { X(1391) = 0.5f; }, 1},
        // 1500 psi in a given 0.1875 in wall: t = P R / (S E - 0.6 P) is
        // over 1 in, so the design gives warning 203 (wall short of the
        // required) in each call: never given again.
        {"a message in each design",
         [](ExjdesArgs& g) {
             RC(70) = 1500;
             g.tc_given = 0.1875f;
         },
         0},
        {"a message in each design, message memory full",
         [](ExjdesArgs& g) {
             fill_message_memory();
             RC(70) = 1500;
             g.tc_given = 0.1875f;
         },
         0},
        // What a design reads changed between the calls: the first corroded
        // call designs again; in the second evaluation the new call finds
        // the changed value already.
        {"a word of the write buffers changed", [](ExjdesArgs& g) { g.tc_given = 0.375f; }, 1,
         [] { engine().records.write.word(550) = 7; }},
        {"an asked value remembered", [](ExjdesArgs& g) { g.tc_given = 0.375f; }, 1,
         [] {
             engine().mat_memory.code(1) = 1109;
             engine().mat_memory.value(1) = 27.9f;
         }},
        // The external-pressure check of the outer cylinder (a chart
        // material on the shell side, 15 psi vacuum): never given again.
        {"external pressure",
         [](ExjdesArgs& g) {
             ZMAT(129) = 1109;
             RC(74) = 15;
             g.tc_given = 0.375f;
         },
         0},
        // Trace lines would be written by the routines of a design.
        {"traced run",
         [](ExjdesArgs& g) {
             engine().job.run_option_lines[0] = "TRAC";
             g.tc_given = 0.375f;
         },
         0},
    };
    for (const Case& c : cases) same_both_ways(c);
}

}  // namespace
}  // namespace hx
