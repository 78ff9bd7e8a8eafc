// hxmech run prints the run's Error, Limit and Warning messages in words:
// each on a line of its own with its kind, number, the name of the part it
// concerns and its text, the values in place in the job's units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

struct Case {
    const char* sample;
    std::vector<std::string> lines;  // in the order printed
};

TEST(RunMessages, EachWarningIsPrintedWithItsPartAndItsText) {
    use_private_settings_home();
    const Case cases[] = {
        // Two nozzle necks, 0.337 in given against 0.438 in needed.
        {"bem-largeopening-us",
         {"  Warning 208  Nozzle C: The given thickness 0.337 in is below the thickness 0.438 in "
          "the part needs to carry its nozzles or neighbouring parts.",
          "  Warning 208  Nozzle D: The given thickness 0.337 in is below the thickness 0.438 in "
          "the part needs to carry its nozzles or neighbouring parts."}},
        // An SI job: the bolt diameters in millimetres.
        {"deu-hpclosure-si",
         {"  Warning 875  Front Cover Flg Bolting: The bolt diameter 15.875 mm is below the TEMA "
          "minimum 19.05 mm of the TEMA class."}},
        // Messages without values, in the order of the results file.
        {"bem-bellows-si",
         {"  Warning 250  Baffles: The baffle end spacings do not fit the tube length with the "
          "central spacings: two equal end spacings are taken.",
          "  Warning 136  Tubes: "}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string job = dir.file(std::string(c.sample) + ".KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + c.sample + ".KMT", job);
        const std::string out = dir.file("out.txt");
        const int status = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                                       out, dir.file("err.txt"));
        const std::string printed = read_file(out);
        EXPECT_EQ(status, 0) << printed;
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            const std::size_t found = printed.find(line, at);
            EXPECT_NE(found, std::string::npos) << c.sample << ": " << line << "\n" << printed;
            if (found != std::string::npos) at = found + line.size();
        }
    }
}

}  // namespace
}  // namespace hxtest
