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
        for (int k = 0; k < n && std::getline(in, line); ++k)
            // A blank entry (no such part) reads as 0.
            v.push_back(line.find_first_not_of(" ,\r") == std::string::npos ? 0.0f
                                                                            : std::stof(line));
        return v;
    }
    std::string results;
};

// The job's four nozzles are NPS 6 (168.3 mm, nozzles 1 and 2) and NPS 4
// (114.3 mm, nozzles 3 and 4) with class 150 B16.5 flanges. ASME B16.5
// class 150: NPS 6 O = 11 in = 279.4 mm, W = 9.5 in = 241.3 mm, 8 bolts of
// 3/4 in (19.05 mm); NPS 4 O = 9 in = 228.6 mm, W = 7.5 in = 190.5 mm,
// 8 bolts of 5/8 in (15.875 mm). Their material, SA-105, is of B16.5
// group 1.1 and each flange is rated at its side's design temperature
// (class 150, group 1.1: 230 psig at 300 F, 200 at 400 F, 260 at 200 F):
//   shell side 150 C = 302 F: 230 + (200 - 230) x 2/100 = 229.4 psi
//     = 229.4 x 0.006895 = 1.58171 MPa (nozzles 1 and 2);
//   tube side 120 C = 248 F: 260 + (230 - 260) x 48/100 = 245.6 psi
//     = 1.69341 MPa (nozzles 3 and 4);
// no flange is reported as not rated (3917). The MAWPs stand at the
// flanges' places 81 to 84 of the MAWP array.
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
    EXPECT_EQ(results.find("3917;"), std::string::npos);
    const std::vector<float> mawp = array("ArMAWPDesignAll");
    ASSERT_GE(mawp.size(), 84u);
    const float hand_mawp[4] = {1.58171f, 1.58171f, 1.69341f, 1.69341f};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(mawp[80 + k], hand_mawp[k], 1e-4f) << 81 + k;
}

// The body-flange arrays of the export carry the floating-head joint at
// position 5 (flange 18, bolting 102, gasket 32). By hand (the layout of the
// floating-head test): tubesheet OD Dt = 590 mm, gasket 590 x 9.525 mm
// (0.375 in), bolt circle Dt + 5/8 in + 12 mm = 617.875 -> 618 mm, 28 bolts
// of 5/8 in (15.875 mm) for Am = 3489.1 mm2 (28 x 130.322 = 3649.0 mm2),
// outside diameter 618 + 2 x 0.75 in + 2 x 3 mm = 662.1 -> 663 mm.
TEST_F(AesNozzleFlanges, FloatingHeadJointInTheFlangeArrays) {
    const std::vector<float> od = array("ArFlgOD");
    const std::vector<float> bc = array("ArFlgBoltCir");
    const std::vector<float> dia = array("ArFlgBoltDia");
    const std::vector<float> num = array("ArFlgBoltNum");
    const std::vector<float> god = array("ArFlgGaskOD");
    const std::vector<float> gw = array("ArFlgGaskWidth");
    ASSERT_EQ(od.size(), 7u);
    ASSERT_EQ(bc.size(), 7u);
    ASSERT_EQ(dia.size(), 7u);
    ASSERT_EQ(num.size(), 7u);
    ASSERT_EQ(god.size(), 7u);
    ASSERT_EQ(gw.size(), 7u);
    EXPECT_FLOAT_EQ(od[4], 663.0f);
    EXPECT_FLOAT_EQ(bc[4], 618.0f);
    EXPECT_FLOAT_EQ(dia[4], 15.875f);
    EXPECT_FLOAT_EQ(num[4], 28.0f);
    EXPECT_FLOAT_EQ(god[4], 590.0f);
    EXPECT_NEAR(gw[4], 9.525f, 1e-4f);
    // The dish offset of the floating-head cover is exported.
    EXPECT_NE(results.find("\nIFHDishOffset,"), std::string::npos);
}

}  // namespace
}  // namespace hx
