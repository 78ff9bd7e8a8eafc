// A sample job of examples/ taken through run set-up and the start of the
// calculation section as the section runs it: the input assignment, the
// type codes and default materials (B_PLSET), the unit-dependent defaults,
// the input warnings, the user materials and the general defaults. The
// program folder is the one the build laid out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "input/assign_fixture.h"
#include "input/assignment.h"
#include "input/change_codes.h"
#include "input/default_materials.h"
#include "input/defaults.h"
#include "input/input_warnings.h"
#include "input/message_lines.h"
#include "input/user_materials.h"
#include "run/main_routine.h"
#include "run/run_env_fixture.h"
#include "run/run_services.h"
#include "run/run_setup.h"
#include "util/vocabulary.h"

namespace hx::test {

class DefaultsPipeline : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        program = std::string(HX_PROGRAM_DIR) + "/";
        use_built_program_folder();
        results = root + "results.txt";
        ASSERT_TRUE(open_results_file(results.c_str()));
    }
    void TearDown() override {
        close_results_file();
        RunEnvFixture::TearDown();
    }

    // Run set-up on the job (copied into the job folder as HX01.KMT), then
    // the calculation section's input stage up to B_PLSET.
    void assign_job(const std::string& example) {
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + example,
                                   job + "HX01.KMT");
        KMAIN();
        ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
        int64_t status = 0, number = 0;
        std::string t1, t2, t3;
        RUN_SERVICES(1, status, t1, t2, t3, number);
        ZTKS(124) = X(1) > 0 ? X(1) : 1.0f;
        RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = ZTKS(124);
        LOAD_VOCABULARY("B_BVOC", "LAN", engine().vocab.bvoc);
        int64_t new_units = 0, unit_value = 0;
        B_CHANGE(1, new_units, 7, unit_value);
        B_ASSIGN();
        B_PLSET();
    }

    // The rest of the input stage, in the order of the calculation section.
    static void complete_input_stage() {
        B_SETMEA();
        const float s = ZDIMG(123);
        if (s == 2 || s == 3) B_COPY_RUN_DATA();
        B_WARN();
        B_PROPDM(0, 0.0f, 0.0f, RC(rc::UNIT_SYSTEM));
        B_GENSET();
    }

    // The messages written to the results file so far.
    std::vector<Message> messages() {
        close_results_file();
        std::ifstream in(results, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::vector<Message> out = parse_messages(text);
        open_results_file(results.c_str());
        return out;
    }

    std::string results;
};

}  // namespace hx::test
