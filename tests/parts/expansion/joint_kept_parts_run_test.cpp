// The flanged-and-flued joint job run whole, in one process, both ways: with
// each joint analysis taking the part of its geometry alone from an earlier
// analysis of the same joint under other loads and each joint design the
// fatigue lives of the same ranges from an earlier design, and with every
// analysis and design working them afresh. The results file and the report
// must be the same byte for byte; the counts of geometries and lives served
// tell that the kept way was taken. The US sample, and the sample with a shorter joint length and a
// smaller shell corrosion allowance (other corroded elements).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "hxmech/hxmech.h"
#include "parts/expansion/joint_memo.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class JointKeptPartsRuns : public test::RunEnvFixture {
  protected:
    void TearDown() override {
        keep_joint_parts(true);
        RunEnvFixture::TearDown();
    }
    // The job's results file and report, and the geometries and lives served.
    struct Outcome {
        std::string results, report;
        std::size_t geometries, lives;
    };
    Outcome run(const std::string& text, bool kept) {
        keep_joint_parts(kept);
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

// Where two texts first differ, with some text of each from there; empty
// when they are the same.
std::string first_difference(const std::string& got, const std::string& want) {
    if (got == want) return "";
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    return "at byte " + std::to_string(at) + ": \"" + got.substr(at, 60) + "\" against \"" +
           want.substr(at, 60) + "\"";
}

TEST_F(JointKeptPartsRuns, KeptPartsGiveTheResultsAndReportOfFreshOnes) {
    struct Variant {
        const char* name;
        std::function<void(std::string&)> edit;
    };
    const Variant variants[] = {
        {"the sample", [](std::string&) {}},
        {"shorter joint, smaller shell allowance",
         [](std::string& text) {
             set_item(text, "ExpJointLength", "18.0");
             set_item(text, "ShellSideCA", "0.0625");
         }},
    };
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/examples/bem-ffjoint-us.KMT", std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(sample.empty());
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        std::string text = sample;
        v.edit(text);
        const Outcome fresh = run(text, false);
        ASSERT_EQ(fresh.results.find("RunError"), std::string::npos) << fresh.results;
        ASSERT_FALSE(fresh.report.empty());
        EXPECT_EQ(fresh.geometries, 0u);
        EXPECT_EQ(fresh.lives, 0u);
        const Outcome kept = run(text, true);
        EXPECT_GT(kept.geometries, 0u);
        EXPECT_GT(kept.lives, 0u);
        EXPECT_EQ(first_difference(kept.results, fresh.results), "");
        EXPECT_EQ(first_difference(kept.report, fresh.report), "");
    }
}

}  // namespace
}  // namespace hx
