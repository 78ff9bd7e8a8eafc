// Job files that are not interface files end the run with a clear reason, a
// RunError line in the results file and no "done" text, under the sanitizers.
#include <gtest/gtest.h>

#include <random>

#include "e2e/engine_library.h"

namespace hxtest {
namespace {

// Bad job texts are run one after another through asme of a single loaded library, so each later
// case also runs in a process where an earlier job has already failed. The host capture and the
// temporary folder are made anew for each case, and the label tells which text a failed check
// belongs to.
struct BadJob {
    const char* label;
    std::string content;
};

// The fixed seed gives the same 65536 bytes in every run, so a failure can be repeated.
std::string binary_noise() {
    std::mt19937 gen(12345);
    std::string s(64 * 1024, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

std::string huge_line() {
    return "'title'\n'Quorvanta/K-MOR 6.0'\n'" + std::string(10 * 1024 * 1024, 'A') + "'\n";
}

TEST(MalformedJob, EndsWithAReasonAndNeverAsDone) {
    EngineLibrary lib;
    ASSERT_TRUE(lib.ok()) << ::dlerror();
    // The truncated block announces 5 array elements, gives one and breaks off inside a quoted
    // string.
    const BadJob jobs[] = {
        {"empty", ""},
        {"binary noise", binary_noise()},
        {"header missing", "'title'\n'[BeginApplication]','Z','','',0,1\n"},
        {"truncated array block",
         "'t'\n'Quorvanta/K-MOR 6.0'\n'[BeginApplication]','Z','','',0,1\n'[Input-Scalar]','','','',"
         "0,0\n'','','x','1',4982,1\n'[Input-Array]','','','',0,0\n'','','','',100,5\n'','',1\n'','"},
        {"10 MB line", huge_line()},
    };
    for (const auto& bad : jobs) {
        HostCapture host;
        host.install();
        TempFolder dir;
        const std::string job = dir.file("BAD.KMT");
        {
            // Binary mode keeps the bytes as they are; the inner scope closes the file before the
            // engine reads it.
            std::ofstream out(job, std::ios::binary);
            out << bad.content;
        }
        const std::string results = dir.file("bad.results");
        lib.asme(0, HX_PROGRAM_DIR, job.c_str(), "", "BAD", results.c_str());
        const std::string text = read_file(results);
        EXPECT_NE(text.find("RunError,\""), std::string::npos) << bad.label << ": " << text;
        // This must stop the test, since back() on an empty list is undefined.
        ASSERT_FALSE(host.messages.empty()) << bad.label;
        EXPECT_NE(host.messages.back(), "ZELKA -> ASME calculation is done.") << bad.label;
        EXPECT_EQ(host.stops, 1) << bad.label;
    }
}

}  // namespace
}  // namespace hxtest
