// The joint analyses a design run keeps: a repeated analysis (the same
// input, record and chart flags) is served from the earlier one's answers,
// which equal a fresh analysis bit for bit on every record word (and its
// written mark where the build keeps them), the flags, the factor f and the
// answer; an analysis that differs in one word of the record, in a flag or
// in one input bit is worked afresh; the next run keeps nothing of this one.
// An analysis worked afresh takes the part of the joint's geometry alone
// from an earlier analysis of the same geometry under other loads, and
// equals a fresh analysis all the same; one unlike in anything that part
// reads works it afresh. The fatigue lives of a joint design are served
// for the same input and equal the cycle lives worked one by one.
#include "parts/expansion/joint_memo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"

namespace hx {
namespace {

class JointMemoTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// A joint without knuckles, carbon steel: shell 24.5 x 0.25, joint OD 30,
// plate 0.5, outer cylinder 0.25, ls 10, lc 2, P 150 and axial terms.
JointAnalysisInput plain_joint() {
    JointAnalysisInput in;
    in.ds = 24.5f;
    in.ts = 0.25f;
    in.es = in.ej = in.ec = 29e6f;
    in.dj = 30;
    in.t = 0.5f;
    in.tc = 0.25f;
    in.ls = 10;
    in.lc = 2;
    in.n = 1;
    in.p = 150;
    in.a0 = 2000;
    in.b0 = 500;
    in.c0 = -300;
    in.d0 = 800;
    return in;
}

struct Joint {
    const char* name;
    std::function<void(JointAnalysisInput&)> shape;
};

const Joint kJoints[] = {
    {"no knuckles", [](JointAnalysisInput&) {}},
    {"equal knuckles",
     [](JointAnalysisInput& in) {
         in.ds = 24.75f;
         in.ts = in.t = in.tc = 0.375f;
         in.dj = 30.75f;
         in.ri = in.ro = 1.125f;
         in.li = in.lo = 1;
         in.ls = 90.375f;
         in.lc = 1;
         in.es = in.ej = in.ec = 28.3e6f;
     }},
    {"unequal knuckles",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.ro = 1.75f;
         in.li = in.lo = 1;
     }},
    // The outer knuckle's modulus ratio is taken from record word 101.
    {"no outer modulus",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.ec = 0;
         in.tc = 0.375f;
     }},
    // The shell point of no wall keeps the membrane deflection of its
    // record words 216 on.
    {"shell of no wall",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.li = 1;
         in.ts = 0;
     }},
    {"fixed tubesheet's load set",
     [](JointAnalysisInput& in) {
         in.alternative_loads = true;
         in.t1 = 20.5f;
         in.t2 = -7.25f;
         in.t3 = 3.125f;
         in.t4 = 11;
         in.q5 = 140;
         in.q7 = -12.5f;
     }},
    {"refused: no plate width", [](JointAnalysisInput& in) { in.dj = 24.5f; }},
};

JointAnalysisInput input_of(const Joint& joint) {
    JointAnalysisInput in = plain_joint();
    joint.shape(in);
    return in;
}

// Record states on entry: as built (in check builds every word unwritten),
// cleared by its owner, every word a value of an earlier joint.
enum class State { built, cleared, earlier };
const State kStates[] = {State::built, State::cleared, State::earlier};

JointRecord record_in(State s) {
    JointRecord w;
    if (s == State::cleared) clear_words(w, 1, static_cast<long long>(w.size()));
    if (s == State::earlier)
        for (std::size_t n = 1; n <= w.size(); ++n)
            w(static_cast<long long>(n)) = 0.37f * static_cast<float>(n) - 41.5f;
    return w;
}

uint32_t bits(float x) {
    uint32_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// What an analysis left.
struct Outcome {
    JointRecord w;
    ChartFlags flags;
    float f;
    bool answer;
};

Outcome fresh(const JointAnalysisInput& in, const JointRecord& w, ChartFlags flags) {
    Outcome o{w, flags, -1, false};
    o.answer = joint_analysis(in, o.w, o.flags, o.f);
    return o;
}

Outcome kept(const JointAnalysisInput& in, const JointRecord& w, ChartFlags flags) {
    Outcome o{w, flags, -1, false};
    o.answer = joint_analysis_kept(in, o.w, o.flags, o.f);
    return o;
}

void expect_same(const Outcome& got, const Outcome& want) {
    EXPECT_EQ(got.answer, want.answer);
    EXPECT_EQ(bits(got.f), bits(want.f)) << got.f << " against " << want.f;
    EXPECT_EQ(got.flags.a_out, want.flags.a_out);
    EXPECT_EQ(got.flags.b_out, want.flags.b_out);
    for (std::size_t n = 0; n < want.w.size(); ++n) {
        EXPECT_EQ(bits(got.w.v[n]), bits(want.w.v[n])) << "word " << n + 1;
#if HX_UNWRITTEN_CHECK
        EXPECT_EQ(got.w.origin[n], want.w.origin[n]) << "written mark of word " << n + 1;
#endif
    }
}

// Every joint in every record state and both flag states: the first
// analysis is worked and kept, the second is served and equals a fresh
// analysis; an analysis of the record the first one left is another
// analysis (worked), and its repeat is served as well.
TEST_F(JointMemoTest, ARepeatIsServedAndEqualsAFreshAnalysis) {
    for (const Joint& joint : kJoints)
        for (State state : kStates)
            for (int flag : {0, 1}) {
                SCOPED_TRACE(testing::Message() << joint.name << ", state "
                                                << static_cast<int>(state) << ", flags " << flag);
                forget_joint_analyses();
                const JointAnalysisInput in = input_of(joint);
                const JointRecord w0 = record_in(state);
                const ChartFlags flags0{flag, flag};
                const Outcome want = fresh(in, w0, flags0);

                expect_same(kept(in, w0, flags0), want);
                EXPECT_EQ(joint_analyses_kept(), 1u);
                EXPECT_EQ(joint_analyses_served(), 0u);
                expect_same(kept(in, w0, flags0), want);
                EXPECT_EQ(joint_analyses_served(), 1u);

                const Outcome again = fresh(in, want.w, want.flags);
                expect_same(kept(in, want.w, want.flags), again);
                EXPECT_EQ(joint_analyses_kept(), 2u);
                EXPECT_EQ(joint_analyses_served(), 1u);
                expect_same(kept(in, want.w, want.flags), again);
                EXPECT_EQ(joint_analyses_served(), 2u);
            }
}

// One record word unlike the kept analysis's (the plate thickness 417 that
// the analysis writes over, the knuckle fit value 110 and modulus ratio 101
// that it takes where it has none of its own, the shell point's membrane
// deflection 216 and 223 that only a shell of no wall reads, the first and
// last words that it never reads), one chart flag, or one input bit (+0
// against -0 of a flange length, a load term in its last bit): the
// analysis is worked afresh, not served, and equals a fresh analysis.
TEST_F(JointMemoTest, AnAnalysisUnlikeInOneWordOrFlagOrInputBitIsWorkedAfresh) {
    struct Change {
        const char* name;
        std::function<void(JointAnalysisInput&, JointRecord&, ChartFlags&)> make;
    };
    const auto word = [](long long n) {
        return [n](JointAnalysisInput&, JointRecord& w, ChartFlags&) { w(n) = float{w(n)} + 0.5f; };
    };
    const Change changes[] = {
        {"word 1", word(1)},
        {"word 101", word(101)},
        {"word 110", word(110)},
        {"word 216", word(216)},
        {"word 223", word(223)},
        {"word 417", word(417)},
        {"word 600", word(600)},
        {"flag of chart A", [](JointAnalysisInput&, JointRecord&, ChartFlags& f) { f.a_out ^= 1; }},
        {"flag of chart B", [](JointAnalysisInput&, JointRecord&, ChartFlags& f) { f.b_out ^= 1; }},
        {"-0 flange length",
         [](JointAnalysisInput& in, JointRecord&, ChartFlags&) { in.lo = -0.0f; }},
        {"load term's last bit",
         [](JointAnalysisInput& in, JointRecord&, ChartFlags&) {
             uint32_t b = bits(in.b0) ^ 1u;
             std::memcpy(&in.b0, &b, sizeof b);
         }},
    };
    for (const Joint& joint : kJoints)
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << joint.name << ", " << change.name);
            forget_joint_analyses();
            JointAnalysisInput in = input_of(joint);
            const JointRecord w0 = record_in(State::earlier);
            kept(in, w0, ChartFlags{});
            JointRecord w1 = w0;
            ChartFlags flags1{};
            change.make(in, w1, flags1);
            const Outcome want = fresh(in, w1, flags1);
            expect_same(kept(in, w1, flags1), want);
            EXPECT_EQ(joint_analyses_served(), 0u);
            EXPECT_EQ(joint_analyses_kept(), 2u);
        }
}

// Two analyses whose keys share a hash are both held and each is served
// only for its own key, the older past the newer: records unlike in one
// word (the hash does not take the record), and load sets whose 8-byte
// words are the same two in another order (P, A0 and B0, C0 exchanged:
// the same sums and exclusive ors of the words).
TEST_F(JointMemoTest, KeysSharingAHashAreEachServedOnlyForThemselves) {
    struct Twin {
        const char* name;
        std::function<void(JointAnalysisInput&, JointRecord&)> make;
    };
    const Twin twins[] = {
        {"record word 216",
         [](JointAnalysisInput&, JointRecord& w) { w(216) = float{w(216)} + 0.5f; }},
        {"record word 600",
         [](JointAnalysisInput&, JointRecord& w) { w(600) = float{w(600)} + 0.5f; }},
        {"load words exchanged",
         [](JointAnalysisInput& in, JointRecord&) {
             std::swap(in.p, in.b0);
             std::swap(in.a0, in.c0);
         }},
    };
    for (const Joint& joint : kJoints)
        for (const Twin& twin : twins) {
            SCOPED_TRACE(testing::Message() << joint.name << ", " << twin.name);
            forget_joint_analyses();
            const JointAnalysisInput in0 = input_of(joint);
            const JointRecord w0 = record_in(State::earlier);
            JointAnalysisInput in1 = in0;
            JointRecord w1 = w0;
            twin.make(in1, w1);
            ASSERT_EQ(joint_memo_hash(in0, {}), joint_memo_hash(in1, {}));
            ASSERT_FALSE(std::memcmp(&in0, &in1, sizeof in0) == 0 &&
                         std::memcmp(&w0, &w1, sizeof w0) == 0);
            const Outcome want0 = fresh(in0, w0, {});
            const Outcome want1 = fresh(in1, w1, {});

            expect_same(kept(in0, w0, {}), want0);
            expect_same(kept(in1, w1, {}), want1);
            EXPECT_EQ(joint_analyses_served(), 0u);
            EXPECT_EQ(joint_analyses_kept(), 2u);
            expect_same(kept(in0, w0, {}), want0);
            expect_same(kept(in1, w1, {}), want1);
            EXPECT_EQ(joint_analyses_served(), 2u);
            EXPECT_EQ(joint_analyses_kept(), 2u);
        }
}

// Words the analysis reads in a corner case change its results: the shell
// of no wall takes its membrane deflection of case 1 at point 1 from word
// 216, so a record unlike in that word alone leaves another stress there
// (word 64 = (wm + v) E / a); a served analysis of the other record would
// not.
TEST_F(JointMemoTest, TheCornerCaseWordChangesTheResult) {
    JointAnalysisInput in = plain_joint();
    kJoints[4].shape(in);
    const JointRecord w0 = record_in(State::earlier);
    JointRecord w1 = w0;
    w1(216) = float{w1(216)} + 0.5f;
    EXPECT_NE(bits(fresh(in, w0, {}).w.v[63]), bits(fresh(in, w1, {}).w.v[63]));
}

// The start of a run forgets every kept analysis: the memo is empty and
// the analysis of the earlier run is worked again, not served.
TEST_F(JointMemoTest, TheNextRunKeepsNothing) {
    const JointAnalysisInput in = plain_joint();
    const JointRecord w0 = record_in(State::earlier);
    kept(in, w0, {});
    kept(in, w0, {});
    ASSERT_EQ(joint_analyses_kept(), 1u);
    ASSERT_EQ(joint_analyses_served(), 1u);
    reset_run_state(engine());
    EXPECT_EQ(joint_analyses_kept(), 0u);
    EXPECT_EQ(joint_analyses_served(), 0u);
    expect_same(kept(in, w0, {}), fresh(in, w0, {}));
    EXPECT_EQ(joint_analyses_served(), 0u);
    EXPECT_EQ(joint_analyses_kept(), 1u);
}

// A full memo holds the last kJointMemoEntries analyses: a new one takes
// the place of the oldest, which is then worked afresh (not served) and
// equals a fresh analysis; the others and the new one are still served,
// each only for its own exact key (analyses unlike in the pressure alone).
TEST_F(JointMemoTest, AFullMemoReplacesItsOldestAndServesOnlyExactRepeats) {
    const JointRecord w0 = record_in(State::earlier);
    JointAnalysisInput in = plain_joint();
    const auto at = [&in](float p) {
        in.p = p;
        return in;
    };
    for (std::size_t i = 0; i < kJointMemoEntries; ++i)
        kept(at(100 + static_cast<float>(i)), w0, {});
    ASSERT_EQ(joint_analyses_kept(), kJointMemoEntries);
    ASSERT_EQ(joint_analyses_served(), 0u);

    const Outcome newest = fresh(at(5000), w0, {});
    expect_same(kept(at(5000), w0, {}), newest);  // worked: the oldest (p 100) gives way
    EXPECT_EQ(joint_analyses_served(), 0u);
    EXPECT_EQ(joint_analyses_kept(), kJointMemoEntries);
    expect_same(kept(at(5000), w0, {}), newest);
    EXPECT_EQ(joint_analyses_served(), 1u);

    // p 101 up to the last of the first fill are still held and served.
    for (std::size_t i = 1; i < kJointMemoEntries; ++i) {
        const float p = 100 + static_cast<float>(i);
        SCOPED_TRACE(testing::Message() << "p " << p);
        expect_same(kept(at(p), w0, {}), fresh(at(p), w0, {}));
        EXPECT_EQ(joint_analyses_served(), 1u + i);
    }

    // p 100 gave its place: worked afresh, it takes the place of p 101.
    const std::size_t served = joint_analyses_served();
    expect_same(kept(at(100), w0, {}), fresh(at(100), w0, {}));
    EXPECT_EQ(joint_analyses_served(), served);
    expect_same(kept(at(101), w0, {}), fresh(at(101), w0, {}));
    EXPECT_EQ(joint_analyses_served(), served);
    expect_same(kept(at(100), w0, {}), fresh(at(100), w0, {}));
    expect_same(kept(at(5000), w0, {}), newest);
    EXPECT_EQ(joint_analyses_served(), served + 2);
    EXPECT_EQ(joint_analyses_kept(), kJointMemoEntries);
}

// The loads of a joint changed: the pressure and axial terms, or the fixed
// tubesheet's load set.
void other_loads(JointAnalysisInput& in) {
    in.p = 95;
    in.a0 = -1200;
    in.b0 = 730;
    in.c0 = 41.5f;
    in.d0 = -260;
    if (in.alternative_loads) {
        in.t1 = -3.5f;
        in.t2 = 12.75f;
        in.t3 = 0.5f;
        in.t4 = -8;
        in.q5 = 60;
        in.q7 = 7.25f;
    }
}

// Every joint the analysis takes, in every record state and both flag
// states: under other loads, and with another shell length that leaves the
// elements as they were (their lengths 2 sqrt(a t1) and 2 sqrt(b t2) stand
// below ls + L1), the analysis is not a repeat but its geometry part is
// served from the first analysis; it equals a fresh analysis bit for bit.
TEST_F(JointMemoTest, AnAnalysisUnderOtherLoadsTakesTheKeptGeometryAndEqualsAFreshOne) {
    const std::function<void(JointAnalysisInput&)> changes[] = {
        other_loads,
        [](JointAnalysisInput& in) { in.ls += 4; },
    };
    for (const Joint& joint : kJoints) {
        if (joint_refusal(input_of(joint)) != JointRefusal::none) continue;
        for (State state : kStates)
            for (int flag : {0, 1})
                for (std::size_t c = 0; c < std::size(changes); ++c) {
                    SCOPED_TRACE(testing::Message()
                                 << joint.name << ", state " << static_cast<int>(state)
                                 << ", flags " << flag << ", change " << c);
                    forget_joint_analyses();
                    const JointAnalysisInput in = input_of(joint);
                    const JointRecord w0 = record_in(state);
                    const ChartFlags flags0{flag, flag};
                    expect_same(kept(in, w0, flags0), fresh(in, w0, flags0));
                    EXPECT_EQ(joint_geometries_served(), 0u);
                    JointAnalysisInput other = in;
                    changes[c](other);
                    expect_same(kept(other, w0, flags0), fresh(other, w0, flags0));
                    EXPECT_EQ(joint_analyses_served(), 0u);
                    EXPECT_EQ(joint_geometries_served(), 1u);
                }
    }
}

// What the geometry part reads, changed one at a time with the loads: each
// dimension and modulus, the joint count, a shell length that shortens the
// shell element, the record's words 101, 110 and 111, a chart flag, and the
// shell length at the point where the shell element's knuckle begins
// against the next float past it (the element's length is the same; the
// wall at that point is min(ts, t1) at ls and ts short of it). Each is
// worked afresh and equals a fresh analysis.
TEST_F(JointMemoTest, AnAnalysisUnlikeInWhatItsGeometryReadsWorksItAfresh) {
    using Change = std::function<void(JointAnalysisInput&, JointRecord&, ChartFlags&)>;
    const auto input = [](float JointAnalysisInput::*field, float by) -> Change {
        return [field, by](JointAnalysisInput& in, JointRecord&, ChartFlags&) { in.*field += by; };
    };
    const auto word = [](long long n) -> Change {
        return [n](JointAnalysisInput&, JointRecord& w, ChartFlags&) { w(n) = float{w(n)} + 0.5f; };
    };
    const std::pair<const char*, Change> changes[] = {
        {"ds", input(&JointAnalysisInput::ds, 0.25f)},
        {"ts", input(&JointAnalysisInput::ts, 0.0625f)},
        {"es", input(&JointAnalysisInput::es, 1e6f)},
        {"dj", input(&JointAnalysisInput::dj, 0.5f)},
        {"t", input(&JointAnalysisInput::t, 0.0625f)},
        {"ej", input(&JointAnalysisInput::ej, 1e6f)},
        {"tc", input(&JointAnalysisInput::tc, 0.0625f)},
        {"ri", input(&JointAnalysisInput::ri, 0.25f)},
        {"ro", input(&JointAnalysisInput::ro, 0.25f)},
        {"li", input(&JointAnalysisInput::li, 0.5f)},
        {"lo", input(&JointAnalysisInput::lo, 0.5f)},
        {"lc", input(&JointAnalysisInput::lc, 0.5f)},
        {"ec", input(&JointAnalysisInput::ec, 1e6f)},
        {"n", [](JointAnalysisInput& in, JointRecord&, ChartFlags&) { in.n += 1; }},
        {"short ls", [](JointAnalysisInput& in, JointRecord&, ChartFlags&) { in.ls = 0.75f; }},
        {"word 101", word(101)},
        {"word 110", word(110)},
        {"word 111", word(111)},
        {"flag of chart A", [](JointAnalysisInput&, JointRecord&, ChartFlags& f) { f.a_out ^= 1; }},
        {"flag of chart B", [](JointAnalysisInput&, JointRecord&, ChartFlags& f) { f.b_out ^= 1; }},
    };
    for (const Joint& joint : kJoints) {
        if (joint_refusal(input_of(joint)) != JointRefusal::none) continue;
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(testing::Message() << joint.name << ", " << name);
            forget_joint_analyses();
            const JointAnalysisInput in = input_of(joint);
            const JointRecord w0 = record_in(State::earlier);
            kept(in, w0, ChartFlags{});
            JointAnalysisInput in1 = in;
            other_loads(in1);
            JointRecord w1 = w0;
            ChartFlags flags1{};
            change(in1, w1, flags1);
            expect_same(kept(in1, w1, flags1), fresh(in1, w1, flags1));
            EXPECT_EQ(joint_geometries_served(), 0u);
        }
    }

    // The unequal knuckles on a shell of 0.75: t1 = t = 0.5; a = (24.5 - 1.5
    // + 0.5) / 2 = 11.75, L1 = 1.5 + 1 + 0.25 = 2.75; the shell element's
    // length 2 sqrt(a t1) = 4.8477 when ls + L1 is no shorter, its knuckle
    // point at x = 4.8477 - 2.75 = 2.0977 (a difference of floats within a
    // factor 2 of each other, exact).
    JointAnalysisInput in = input_of(kJoints[2]);
    in.ts = 0.75f;
    const float two_root = 2 * std::sqrt((in.ds - 2 * in.ts + in.t) / 2 * in.t), l1 = 2.75f;
    const float ls_at = two_root - l1;
    ASSERT_EQ(ls_at + l1, two_root);
    forget_joint_analyses();
    const JointRecord w0 = record_in(State::earlier);
    in.ls = ls_at;
    const Outcome at = fresh(in, w0, {});
    expect_same(kept(in, w0, {}), at);
    in.ls = std::nextafter(ls_at, std::numeric_limits<float>::infinity());
    const Outcome past = fresh(in, w0, {});
    expect_same(kept(in, w0, {}), past);
    EXPECT_EQ(joint_geometries_served(), 0u);
    EXPECT_EQ(at.w(202), 0.5f);     // the knuckle point's wall at ls: min(ts, t1)
    EXPECT_EQ(past.w(202), 0.75f);  // short of ls: the shell's
}

// The geometries of the last kJointGeometryEntries joints are held: each is
// served under other loads; one more takes the place of the oldest, which
// is then worked afresh. The start of a run forgets them all.
TEST_F(JointMemoTest, KeptGeometriesAreTheLastFewAndServeOneRunOnly) {
    const JointRecord w0 = record_in(State::earlier);
    JointAnalysisInput in = plain_joint();
    const auto joint = [&in](std::size_t i, bool loads) {
        JointAnalysisInput j = in;
        j.dj = 30 + static_cast<float>(i);
        if (loads) other_loads(j);
        return j;
    };
    for (std::size_t i = 0; i < kJointGeometryEntries; ++i) kept(joint(i, false), w0, {});
    for (std::size_t i = 0; i < kJointGeometryEntries; ++i)
        expect_same(kept(joint(i, true), w0, {}), fresh(joint(i, true), w0, {}));
    EXPECT_EQ(joint_geometries_served(), kJointGeometryEntries);

    kept(joint(kJointGeometryEntries, false), w0, {});  // the oldest, joint 0, gives way
    in.p = 10;
    expect_same(kept(joint(0, false), w0, {}), fresh(joint(0, false), w0, {}));
    EXPECT_EQ(joint_geometries_served(), kJointGeometryEntries);

    reset_run_state(engine());
    EXPECT_EQ(joint_geometries_served(), 0u);
    in.p = 20;
    expect_same(kept(joint(0, false), w0, {}), fresh(joint(0, false), w0, {}));
    EXPECT_EQ(joint_geometries_served(), 0u);
}

// The fatigue lives as the joint design worked them, one B_EXJ_CYCLE_LIFE
// after the other in the report units of the run control.
JointFatigueLives lives_one_by_one(const JointFatigueInput& in) {
    RC(rc::REPORT_UNITS) = in.us_units ? 1.0f : 2.0f;
    JointFatigueLives l;
    for (int e = 0; e < in.elements; ++e) {
        float n = 0;
        B_EXJ_CYCLE_LIFE(in.range[e], in.modulus[e], n, in.material_class, in.k, l.n_low, l.n_high,
                         300);
        l.n[e] = std::min(1e6f, n);
    }
    return l;
}

void expect_same_lives(const JointFatigueLives& got, const JointFatigueLives& want) {
    for (int e = 0; e < 3; ++e) EXPECT_EQ(bits(got.n[e]), bits(want.n[e])) << "element " << e;
    EXPECT_EQ(bits(got.n_low), bits(want.n_low));
    EXPECT_EQ(bits(got.n_high), bits(want.n_high));
}

// Plate, shell and outer-cylinder ranges of a carbon steel joint (class 1)
// and of a class 4 one, in US and SI units, with and without an outer
// cylinder, a range of 0 (no damage) and a modulus of 0 among them: each
// is worked once and served when it comes again, equal to the cycle lives
// worked one by one; an input unlike a held one in one field (a range's
// last bit, -0 for +0, a modulus, the class, K, the element count, the
// units) is worked afresh and equals them too.
TEST_F(JointMemoTest, FatigueLivesAreServedForTheSameInputAndEqualTheCycleLives) {
    const auto input = [](int64_t cls, bool us, int elements) {
        JointFatigueInput in{cls, {52000, 18500, 0}, {28.3e6f, 29e6f, 0}, 4};
        if (!us) {
            for (float& r : in.range) r /= 145.04f;
            in.modulus[0] = 195000;
            in.modulus[1] = 200000;
        }
        in.range[2] = 7300;
        in.modulus[2] = elements == 3 ? in.modulus[1] : 0;
        in.elements = elements;
        in.us_units = us;
        return in;
    };
    // An input held, and one asked that is unlike it in one field.
    using Change = std::function<void(JointFatigueInput & held, JointFatigueInput & asked)>;
    const std::pair<const char*, Change> changes[] = {
        {"range's last bit",
         [](JointFatigueInput&, JointFatigueInput& in) {
             uint32_t b = bits(in.range[1]) ^ 1u;
             std::memcpy(&in.range[1], &b, sizeof b);
         }},
        {"-0 range for +0",
         [](JointFatigueInput& held, JointFatigueInput& in) {
             held.range[0] = 0.0f;
             in.range[0] = -0.0f;
         }},
        {"modulus", [](JointFatigueInput&, JointFatigueInput& in) { in.modulus[0] = 27e6f; }},
        {"class", [](JointFatigueInput&, JointFatigueInput& in) { in.material_class = 3; }},
        {"K", [](JointFatigueInput&, JointFatigueInput& in) { in.k = 1; }},
        {"elements",
         [](JointFatigueInput&, JointFatigueInput& in) { in.elements = 5 - in.elements; }},
        {"units", [](JointFatigueInput&, JointFatigueInput& in) { in.us_units = !in.us_units; }},
    };
    for (int64_t cls : {1, 4})
        for (bool us : {true, false})
            for (int elements : {2, 3}) {
                SCOPED_TRACE(testing::Message() << "class " << cls << (us ? ", US" : ", SI")
                                                << ", elements " << elements);
                forget_joint_analyses();
                const JointFatigueInput in = input(cls, us, elements);
                const JointFatigueLives want = lives_one_by_one(in);
                expect_same_lives(joint_fatigue_lives(in), want);
                expect_same_lives(joint_fatigue_lives_kept(in), want);
                EXPECT_EQ(joint_fatigue_lives_served(), 0u);
                expect_same_lives(joint_fatigue_lives_kept(in), want);
                EXPECT_EQ(joint_fatigue_lives_served(), 1u);
                for (const auto& [name, change] : changes) {
                    SCOPED_TRACE(name);
                    JointFatigueInput held = in, asked = in;
                    change(held, asked);
                    forget_joint_analyses();
                    joint_fatigue_lives_kept(held);
                    expect_same_lives(joint_fatigue_lives_kept(asked), lives_one_by_one(asked));
                    EXPECT_EQ(joint_fatigue_lives_served(), 0u);
                }
            }
    // The run's start forgets the held lives.
    const JointFatigueInput in = input(1, true, 3);
    joint_fatigue_lives_kept(in);
    reset_run_state(engine());
    expect_same_lives(joint_fatigue_lives_kept(in), lives_one_by_one(in));
    EXPECT_EQ(joint_fatigue_lives_served(), 0u);
}

}  // namespace
}  // namespace hx
