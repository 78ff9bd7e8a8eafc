// The design models of the sample jobs: run set-up reads each job, the
// calculation section's first steps set the unit system, and the input
// assignment builds the model, which is compared with a checked listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/access.h"
#include "input/assignment.h"
#include "input/model_dump.h"
#include "run/main_routine.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class SampleModel : public test::RunEnvFixture {
protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        // The built program folder: standard files and material data.
        engine().paths.program_folder = std::string(HX_PROGRAM_DIR) + "/";
        copy_to_cbuf(engine().entry.program_folder, sizeof engine().entry.program_folder,
                     std::string(HX_PROGRAM_DIR) + "/");
    }

    // Run set-up on the job, the unit system as the calculation section sets
    // it, and the input assignment.
    std::string model_of(const std::string& example) {
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + example,
                                   job + "HX01.KMT");
        KMAIN();
        EXPECT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
        ZTKS(124) = X(1) > 0 ? X(1) : 1;
        RC(rc::UNIT_SYSTEM) = RC(rc::REPORT_UNITS) = ZTKS(124);
        B_ASSIGN();
        return dump_design_model();
    }

    static std::string golden(const std::string& name) {
        std::ifstream in(std::string(HX_TEST_DATA_DIR) + "/models/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The BEM job: equipment kind 1 (fixed tubesheets), body flanges 17 and 18
// only (bonnets bolted to both tubesheets), two tube passes, a 0.9375 in pitch.
TEST_F(SampleModel, FixedTubesheetJobBuildsItsModel) {
    const std::string model = model_of("bem-fixed-us.KMT");
    EXPECT_EQ(ZTKS(125), 1.0f);
    for (int flange = 17; flange <= 23; ++flange)
        EXPECT_EQ(component_exists(flange), flange == 17 || flange == 18) << flange;
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(ZDIMA(38), 0.9375f);
    EXPECT_EQ(ZNO(38), 192.0f);
    EXPECT_EQ(model, golden("bem-fixed-us.model"));
}

// The BEU job: equipment kind 2 (U-tube): no rear head, no rear tubesheet;
// the shell cover (7) and its flange 21 close the shell.
TEST_F(SampleModel, UTubeJobBuildsItsModel) {
    const std::string model = model_of("beu-utube-si.KMT");
    EXPECT_EQ(ZTKS(125), 2.0f);
    EXPECT_FALSE(component_exists(3));
    EXPECT_FALSE(component_exists(12));
    EXPECT_TRUE(component_exists(7));
    EXPECT_TRUE(component_exists(21));
    EXPECT_EQ(model, golden("beu-utube-si.model"));
}

// The AES job: equipment kind 3 (floating head): a floating tubesheet (12)
// with its flange (25), the shell cover cylinder (4) and the flanges 19 to 23.
TEST_F(SampleModel, FloatingHeadJobBuildsItsModel) {
    const std::string model = model_of("aes-floating-si.KMT");
    EXPECT_EQ(ZTKS(125), 3.0f);
    for (int k : {4, 12, 19, 21, 22, 23, 25}) EXPECT_TRUE(component_exists(k)) << k;
    EXPECT_EQ(model, golden("aes-floating-si.model"));
}

}  // namespace
}  // namespace hx
