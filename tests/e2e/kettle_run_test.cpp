// The kettle sample jobs through the command-line host: both run to the end
// (exit 0), the Division 2 variant says that its junction-stress check has
// no coefficient tables, and neither sends a page without a form.
#include <gtest/gtest.h>

#include "e2e/engine_library.h"
#include "e2e/job_text.h"
#include "e2e/run_program.h"

namespace hxtest {
namespace {

TEST(KettleRun, BothKettleJobsRunToTheEndWithoutMissingForms) {
    use_private_settings_home();
    for (const char* name : {"bku-kettle-us", "bku-div2-us"}) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const std::string job = dir.file(std::string(name) + ".KMT");
        copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
        const std::string out = dir.file("stdout.txt");
        const std::string err = dir.file("stderr.txt");
        ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR}, out, err), 0);
        const std::string printed = read_file(out);
        EXPECT_NE(printed.find("missing forms: 0 "), std::string::npos) << printed;
        const std::string results = read_file(dir.file(std::string(name) + ".results"));
        EXPECT_NE(results.find("MissingForms,0,0\n"), std::string::npos);
        EXPECT_EQ(results.find(",nan"), std::string::npos);
        EXPECT_EQ(results.find(",-nan"), std::string::npos);
        EXPECT_EQ(results.find(",inf"), std::string::npos);
        const bool div2 = std::string(name) == "bku-div2-us";
        EXPECT_EQ(read_file(err).find("coefficient tables not carried") != std::string::npos, div2)
            << read_file(err);
    }
}

// The fixed-tubesheet kettle under a shell-side external pressure of 15 psi
// (item 9): item 1649 says whether the kettle reducer's junctions are lines
// of support (2) or not (1). The overall-dimensions step gathers that flag
// from the four load cases that the fixed-tubesheet analysis filed for the
// reducer's rings (2 in any case wins), and the junction's external-pressure
// pages follow it: a line of support gets the Appendix 1-8 moment-of-inertia
// check of both ends, a junction that is none says so in place of it. The
// flag is the job's own word, 1 or 2; the junction record's first word
// (the design pressure, 150 psi) is no flag and is never 2.
TEST(KettleRun, ReducerLineOfSupportFromTheJobDecidesTheInertiaCheck) {
    struct Case {
        const char* support;
        bool inertia_pages;
    };
    for (const Case& c : {Case{"2", true}, Case{"1", false}}) {
        SCOPED_TRACE(c.support);
        const VariantRun r =
            run_sample_variant("bkm-kettle-fixed-us", {{9, "15.0"}, {1649, c.support}});
        ASSERT_EQ(r.status, 0);
        const bool large = r.report.find("MOMENT OF INERTIA AT THE LARGE END") != std::string::npos;
        const bool small = r.report.find("MOMENT OF INERTIA AT THE SMALL END") != std::string::npos;
        const bool none = r.report.find("Junction is not a line of support") != std::string::npos;
        EXPECT_EQ(large, c.inertia_pages);
        EXPECT_EQ(small, c.inertia_pages);
        EXPECT_EQ(none, !c.inertia_pages);
    }
}

}  // namespace
}  // namespace hxtest
