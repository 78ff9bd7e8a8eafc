// The input check of design runs made one after another in one process: the
// room in which it sets a run's input aside is taken once and kept, and the
// input it puts back is the run's own.
#include "host/run_input_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hxmech/hxmech.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class RunInputCheck : public test::RunEnvFixture {
  protected:
    // One design run of a sample job copied into the job folder; returns its
    // results file and removes it and the report for the next run.
    std::string run(const std::string& sample) {
        const std::string kmt = job + sample + ".KMT";
        if (!std::filesystem::exists(kmt))
            std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT",
                                       kmt);
        const std::string results = root + "run.results";
        ASME(0, HX_PROGRAM_DIR, kmt.c_str(), "", "RUN", results.c_str());
        const std::string text = read_file(results);
        std::filesystem::remove(results);
        std::filesystem::remove(job + "RUN.KMO");
        std::filesystem::remove(job + "RUN.KMX");
        return text;
    }
};

// A host runs a fixed-tubesheet job, a floating-head job and the first
// again. Each run's check sets the job's input aside in the same room, taken
// by the first check of the process: a 180 kB block taken and given back by
// every run made the C library serve the second run's from fresh pages at
// the top of the heap. The third run's results are the first's, so the
// room carries nothing of the second job into the third run.
TEST_F(RunInputCheck, KeepsOneRoomForTheSetAsideInputOfEveryRun) {
    const std::string first = run("bem-fixed-us");
    ASSERT_EQ(first.find("RunError"), std::string::npos) << first;
    const std::size_t rooms = input_check_rooms_taken();
    EXPECT_EQ(rooms, 1u);
    const std::string other = run("aes-floating-si");
    ASSERT_EQ(other.find("RunError"), std::string::npos) << other;
    EXPECT_NE(other, first);
    EXPECT_EQ(run("bem-fixed-us"), first);
    EXPECT_EQ(input_check_rooms_taken(), rooms);
}

}  // namespace
}  // namespace hx
