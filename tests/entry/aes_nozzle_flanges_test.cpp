// The standard nozzle flanges of the AES sample job (examples/
// aes-floating-si.KMT) in the named results of a whole design run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hxmech/hxmech.h"
#include "run/run_env_fixture.h"

namespace hx {
namespace {

class AesNozzleFlanges : public test::RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        std::filesystem::copy_file(std::string(HX_SOURCE_DIR) + "/examples/aes-floating-si.KMT",
                                   job + "AES.KMT");
        const std::string path = root + "aes.results";
        ASME(0, HX_PROGRAM_DIR, (job + "AES.KMT").c_str(), "", "AES", path.c_str());
        results = read_file(path);
    }
    // The values of an array result "Name,0,n" (one value a line).
    std::vector<float> array(const std::string& name) {
        std::vector<float> v;
        const std::size_t at = results.find("\n" + name + ",0,");
        if (at == std::string::npos) return v;
        std::istringstream in(results.substr(at + 1));
        std::string line;
        std::getline(in, line);
        const int n = std::stoi(line.substr(line.rfind(',') + 1));
        for (int k = 0; k < n && std::getline(in, line); ++k) v.push_back(std::stof(line));
        return v;
    }
    std::string results;
};

// The job's four nozzles are NPS 6 (168.3 mm, nozzles 1 and 2) and NPS 4
// (114.3 mm, nozzles 3 and 4) with class 150 B16.5 flanges. ASME B16.5
// class 150: NPS 6 O = 11 in = 279.4 mm, W = 9.5 in = 241.3 mm, 8 bolts of
// 3/4 in (19.05 mm); NPS 4 O = 9 in = 228.6 mm, W = 7.5 in = 190.5 mm,
// 8 bolts of 5/8 in (15.875 mm). Their material carries no B16.5 group:
// each flange is reported as not rated (3917).
TEST_F(AesNozzleFlanges, ClassDimensionsInTheNamedResults) {
    const std::vector<float> rating = array("ArNozFlgRating");
    ASSERT_EQ(rating.size(), 4u);
    for (float r : rating) EXPECT_EQ(r, 150.0f);
    const std::vector<float> od = array("ArNozFlgOD");
    const std::vector<float> bc = array("ArNozFlgBC");
    const std::vector<float> bolt = array("ArNozFlgBoltOD");
    const std::vector<float> count = array("ArNozFlgBoltNum");
    ASSERT_EQ(od.size(), 4u);
    ASSERT_EQ(bc.size(), 4u);
    ASSERT_EQ(bolt.size(), 4u);
    ASSERT_EQ(count.size(), 4u);
    const float hand_od[4] = {279.4f, 279.4f, 228.6f, 228.6f};
    const float hand_bc[4] = {241.3f, 241.3f, 190.5f, 190.5f};
    const float hand_bolt[4] = {19.05f, 19.05f, 15.875f, 15.875f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(od[k], hand_od[k], 0.01f) << k;
        EXPECT_NEAR(bc[k], hand_bc[k], 0.01f) << k;
        EXPECT_NEAR(bolt[k], hand_bolt[k], 0.01f) << k;
        EXPECT_EQ(count[k], 8.0f) << k;
    }
    for (const char* m : {"3917;81;", "3917;82;", "3917;83;", "3917;84;"})
        EXPECT_NE(results.find(m), std::string::npos) << m;
}

}  // namespace
}  // namespace hx
