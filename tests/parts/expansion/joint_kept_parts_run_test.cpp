// The kept joint parts beside the old way, worked here in the test: the
// sizing loop of a fixed-tubesheet exchanger with a flanged-and-flued joint
// analyses the new and the corroded joint of one size under loads that
// change from step to step, comes back to an earlier step, and designs the
// joint's fatigue lives from the three stress ranges again and again. Each
// analysis the engine serves through joint_analysis_kept (geometry part
// taken from an earlier analysis of the same joint, repeats served whole)
// must equal the old way, every analysis worked whole by joint_analysis on
// a record carried the same way, bit for bit on every record word, the
// flags, the factor f and the answer; each joint design's lives through
// joint_fatigue_lives_kept must equal joint_fatigue_lives worked afresh.
// The counts served tell that the kept way was taken. The joints are the
// sample's (bem-ffjoint-us: 24 in shell, 0.125 in shell-side allowance, a
// 24 in joint length) and the variant with a shorter joint length and a
// smaller shell allowance (other corroded elements). Last, the whole jobs
// run and serve geometry parts and lives, so the loop walked here is the
// one the engine takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "hxmech/hxmech.h"
#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_memo.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

uint32_t bits(float x) {
    uint32_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// A joint of the sample's size, new: shell 24.5 OD x 0.25 (24 in inside),
// joint OD 30 x 0.5 plate with 1.5 in knuckles, outer cylinder 0.25, joint
// length `length`, carbon steel moduli; `allowance` is the shell-side
// corrosion allowance the corroded joint loses from each wall.
struct LoopJoint {
    const char* name;
    float length, allowance;
};
const LoopJoint kLoopJoints[] = {
    {"the sample", 24.0f, 0.125f},
    {"shorter joint, smaller shell allowance", 18.0f, 0.0625f},
};

JointAnalysisInput joint_at(const LoopJoint& j, bool corroded, int step) {
    JointAnalysisInput in;
    const float c = corroded ? j.allowance : 0.0f;
    in.ds = 24.5f;
    in.ts = 0.25f - c;
    in.es = in.ej = in.ec = 27.9e6f;
    in.dj = 30;
    in.t = 0.5f - c;
    in.tc = 0.25f - c;
    in.ri = in.ro = 1.5f;
    in.li = in.lo = 1;
    in.ls = j.length;
    in.lc = 2;
    in.n = 1;
    // The loads of the loop's step: pressure and axial terms moving with
    // the tubesheet thickness it tries.
    const float s = static_cast<float>(step);
    in.p = 150 + 5 * s;
    in.a0 = 2000 - 35 * s;
    in.b0 = 500 + 12 * s;
    in.c0 = -300 + 7 * s;
    in.d0 = 800 - 20 * s;
    return in;
}

// One analysis the engine's way and the old way, each on its own carried
// record and flags.
struct Carried {
    JointRecord w;
    ChartFlags flags;
};

void expect_same(const Carried& kept, float f_kept, bool kept_answer, const Carried& old,
                 float f_old, bool old_answer) {
    EXPECT_EQ(kept_answer, old_answer);
    EXPECT_EQ(bits(f_kept), bits(f_old)) << f_kept << " against " << f_old;
    EXPECT_EQ(kept.flags.a_out, old.flags.a_out);
    EXPECT_EQ(kept.flags.b_out, old.flags.b_out);
    for (std::size_t n = 0; n < old.w.size(); ++n)
        ASSERT_EQ(bits(kept.w.v[n]), bits(old.w.v[n])) << "word " << n + 1;
}

void expect_same_lives(const JointFatigueLives& got, const JointFatigueLives& want) {
    for (int e = 0; e < 3; ++e) EXPECT_EQ(bits(got.n[e]), bits(want.n[e])) << "element " << e;
    EXPECT_EQ(bits(got.n_low), bits(want.n_low));
    EXPECT_EQ(bits(got.n_high), bits(want.n_high));
}

class JointKeptPartsLoop : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// The loop's order of steps: forward, then back to earlier steps (as the
// tubesheet iteration does when it settles), each step the new joint then
// the corroded one.
const int kSteps[] = {0, 1, 2, 3, 2, 4, 5, 4, 6, 1, 7};

TEST_F(JointKeptPartsLoop, KeptAnalysesAndLivesEqualTheOldWayStepByStep) {
    for (const LoopJoint& joint : kLoopJoints) {
        SCOPED_TRACE(joint.name);
        reset_run_state(engine());
        Carried kept{}, old{};
        for (int step : kSteps)
            for (bool corroded : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "step " << step << (corroded ? ", corroded" : ""));
                const JointAnalysisInput in = joint_at(joint, corroded, step);
                ASSERT_EQ(joint_refusal(in), JointRefusal::none);
                float f_kept = -1, f_old = -1;
                const bool a_kept = joint_analysis_kept(in, kept.w, kept.flags, f_kept);
                const bool a_old = joint_analysis(in, old.w, old.flags, f_old);
                expect_same(kept, f_kept, a_kept, old, f_old, a_old);
                // The joint design's lives of this analysis's stress ranges.
                JointFatigueInput life;
                life.material_class = 1;
                life.k = 4;
                for (int e = 0; e < 3; ++e) {
                    life.range[e] = 18000.0f + 1500.0f * static_cast<float>(step + 3 * e) +
                                    (corroded ? 2500.0f : 0.0f);
                    life.modulus[e] = in.es;
                }
                expect_same_lives(joint_fatigue_lives_kept(life), joint_fatigue_lives(life));
            }
        // The kept way was taken: geometry parts of the joint under other
        // loads, whole repeats of the steps come back to, and lives.
        EXPECT_GT(joint_geometries_served(), 0u);
        EXPECT_GT(joint_analyses_served(), 0u);
        EXPECT_GT(joint_fatigue_lives_served(), 0u);
    }
}

class JointKeptPartsRuns : public test::RunEnvFixture {
  protected:
    // The job's results file, and the geometries and lives served.
    struct Outcome {
        std::string results, report;
        std::size_t geometries, lives;
    };
    Outcome run(const std::string& text) {
        std::ofstream(job + "FF.KMT", std::ios::binary) << text;
        const std::string results = root + "ff.results";
        std::filesystem::remove(results);
        std::filesystem::remove(job + "FF.KMO");
        ASME(0, HX_PROGRAM_DIR, (job + "FF.KMT").c_str(), "", "FF", results.c_str());
        return {read_file(results), read_file(job + "FF.KMO"), joint_geometries_served(),
                joint_fatigue_lives_served()};
    }
};

// The item line `name` of the job given `value`.
void set_item(std::string& text, const std::string& name, const std::string& value) {
    const std::size_t at = text.find("'" + name + "'");
    ASSERT_NE(at, std::string::npos) << name;
    const std::size_t end = text.find('\n', at);
    const std::size_t comma = text.rfind(',', end);
    text.replace(comma + 1, end - comma - 1, value);
}

TEST_F(JointKeptPartsRuns, TheWholeJobsServeGeometryPartsAndLives) {
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT", std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(sample.empty());
    for (const LoopJoint& joint : kLoopJoints) {
        SCOPED_TRACE(joint.name);
        std::string text = sample;
        set_item(text, "ExpJointLength", std::to_string(joint.length));
        set_item(text, "ShellSideCA", std::to_string(joint.allowance));
        const Outcome o = run(text);
        ASSERT_EQ(o.results.find("RunError"), std::string::npos) << o.results;
        ASSERT_FALSE(o.report.empty());
        EXPECT_GT(o.geometries, 0u);
        EXPECT_GT(o.lives, 0u);
    }
}

}  // namespace
}  // namespace hx
