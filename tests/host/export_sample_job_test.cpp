// The named results of the sample job examples/bem-fixed-us.KMT after run
// set-up and the input assignment, as a design run exports them before the
// calculations of the later stages exist: the export families of the output
// section and the geometry export of the main routine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/access.h"
#include "entry/results_writer.h"
#include "host/results_export.h"
#include "input/assignment.h"
#include "run/main_routine.h"
#include "run/run_env_fixture.h"
#include "util/line_format.h"
#include "util/vocabulary.h"

namespace hx {
namespace {

class SampleJobExport : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        // The built program folder: standard data, materials, vocabularies.
        const std::string built = std::string(HX_PROGRAM_DIR) + "/";
        engine().paths.program_folder = built;
        copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder, built);
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT",
                                   job + "HX01.KMT");
        results = root + "results.txt";
    }

    // Run set-up, the first steps of the calculation section (unit system,
    // vocabulary, input assignment), then the output section's vocabulary,
    // identifiers and summary export and the geometry export, with the
    // results file open around the export alone.
    void run_export() {
        KMAIN();
        ASSERT_FALSE(engine().run_status.stopped);
        ZTKS(124) = X(1) > 0 ? X(1) : 1.0f;
        RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = ZTKS(124);
        LOAD_VOCABULARY("B_BVOC  ", "LAN     ", engine().vocab.bvoc);
        B_ASSIGN();
        LOAD_VOCABULARY("B_BVOS  ", "LAN     ", engine().vocab.bvos);
        B_APPEND_UNIT_IDS();
        SET_LINE_UNITS(static_cast<int32_t>(RC(rc::REPORT_UNITS)));
        ASSERT_TRUE(open_results_file(results.c_str()));
        export_named_results();
        B_EXPORT_GEOMETRY();
        close_results_file();
    }

    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string results;
};

// The golden file was written from the job's items; its companion note
// (golden/bem-fixed-us.export.md) says how each line follows from them.
TEST_F(SampleJobExport, WritesTheInputDerivedResultsOfTheGoldenFile) {
    run_export();
    const std::string golden =
        read(std::string(HX_SOURCE_DIR) + "/tests/host/golden/bem-fixed-us.export.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(read(results), golden);
}

// The nozzle texts S1, S2, T1 and T2 take the place of the last letter of
// the nozzle parts' names ("Nozzle A" becomes "Nozzle S1").
TEST_F(SampleJobExport, NozzlePartNamesCarryTheNozzleDesignators) {
    run_export();
    EXPECT_EQ(BVOS_ENTRY(6, 61), "Nozzle S1               ");
    EXPECT_EQ(BVOS_ENTRY(6, 64), "Nozzle T2               ");
    EXPECT_EQ(BVOS_ENTRY(6, 82), "Flange, Nozzle S2       ");
    EXPECT_EQ(BVOS_ENTRY(6, 93), "Reinf. Pad, Nozzle T1   ");
    // Nozzle 5 has no text: its parts keep their names.
    EXPECT_EQ(BVOS_ENTRY(6, 65), "Nozzle E                ");
    EXPECT_EQ(BVOS_ENTRY(6, 1), "Shell                   ");
}

// The export leaves the run as it found it, but for what it writes back, so
// the same run exported twice gives the same lines twice.
TEST_F(SampleJobExport, ExportingTwiceWritesTheSameLines) {
    run_export();
    const std::string once = read(results);
    std::filesystem::remove(results);
    ASSERT_TRUE(open_results_file(results.c_str()));
    export_named_results();
    B_EXPORT_GEOMETRY();
    close_results_file();
    EXPECT_EQ(read(results), once);
}

}  // namespace
}  // namespace hx
