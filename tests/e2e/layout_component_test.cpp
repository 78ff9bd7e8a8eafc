// The outside tube-layout component (XEQ/libbundlegrid.so of the program
// folder) through ASMETL: loaded from the program folder, it lays out the
// BEM job's bundle with the engine's own layout routines and its tube count
// becomes the job's; a program folder without it leaves the engine's own
// layout and says so on the console.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine_library.h"

namespace hxtest {
namespace {

// "Name,value,0" of a results file; NaN when the name is not there.
double scalar(const std::string& text, const std::string& name) {
    const std::string key = "\n" + name + ",";
    const auto at = ("\n" + text).find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + at + key.size() - 1, nullptr);
}

class LayoutComponent : public ::testing::Test {
  protected:
    EngineLibrary lib;
    HostCapture host;
    TempFolder dir;

    // The BEM sample job run through ASMETL with program folder `folder`;
    // `component_layout` asks for the layout of the component (input item
    // 200 = 1) and gives no tube count.
    std::string run(const std::string& folder, bool component_layout) {
        EXPECT_TRUE(lib.ok()) << ::dlerror();
        host.install();
        std::string text = read_file(std::string(HX_SOURCE_DIR) + "/examples/bem-fixed-us.KMT");
        if (component_layout) {
            const std::string count = "'','','TubeCount','1',1134,192\n";
            const auto at = text.find(count);
            EXPECT_NE(at, std::string::npos);
            text.replace(at, count.size(), "'','','','1',200,1\n");
        }
        const std::string job = dir.file("BEM.KMT");
        std::ofstream(job, std::ios::binary) << text;
        const std::string results = dir.file("BEM.results");
        const int64_t context = 0;
        lib.asmetl(0, folder.c_str(), job.c_str(), "", "RUN", results.c_str(), &context);
        return read_file(results);
    }
};

// With the component in the program folder the tube count of the run is
// the component's: the same layout rules on the same bundle give the
// engine's own count (TubeNumForAll), and no console line reports a
// missing component.
TEST_F(LayoutComponent, LoadedFromTheProgramFolder) {
    ASSERT_TRUE(std::filesystem::exists(std::string(HX_PROGRAM_DIR) + "/XEQ/libbundlegrid.so"));
    const std::string text = run(std::string(HX_PROGRAM_DIR) + "/", true);
    ASSERT_EQ(text.find("RunError"), std::string::npos) << text;
    const double own = scalar(text, "TubeNumForAll");
    ASSERT_GT(own, 0);
    EXPECT_EQ(scalar(text, "TubeNum"), own);
    for (const std::string& line : host.console)
        EXPECT_EQ(line.find("tube-layout component"), std::string::npos) << line;
}

// A program folder without XEQ/libbundlegrid.so: a console line names the
// missing component, the run goes on with its own layout and the given 192
// tubes.
TEST_F(LayoutComponent, MissingComponentIsReported) {
    const std::filesystem::path folder = dir.path / "program";
    std::filesystem::create_directories(folder / "XEQ");
    std::filesystem::create_directory_symlink(std::string(HX_PROGRAM_DIR) + "/DAT", folder / "DAT");
    const std::string text = run(folder.string() + "/", false);
    ASSERT_EQ(text.find("RunError"), std::string::npos) << text;
    EXPECT_EQ(scalar(text, "TubeNum"), 192);
    EXPECT_GT(scalar(text, "TubeNumForAll"), 0);
    bool reported = false;
    for (const std::string& line : host.console)
        if (line.find("tube-layout component not loaded") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace hxtest
