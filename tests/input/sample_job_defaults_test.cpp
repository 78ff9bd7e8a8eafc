// The sample jobs through the input stage of the calculation section: every
// material class that the jobs leave in their material cells resolves to a
// material whose data the program folder holds, chosen by the kind of part
// as the default-material file N_MTLDEF lists it for class 1 (carbon steel).
#include <gtest/gtest.h>

#include <set>

#include "input/defaults_pipeline_fixture.h"
#include "material/mat_prop.h"

namespace hx {
namespace {

using test::DefaultsPipeline;

// Does the program folder's material data hold the code?
bool has_material_data(float code) {
    float t = 0.0f;
    B_GET_MAT_PROP(1, code, t, 0.0f, 0.0f);
    return engine().material.result(1) > 0;
}

// Every material cell of a part holds a material code with data.
void expect_real_materials() {
    for (int k = 1; k <= kComponents; ++k) {
        if (default_material_column(k) == 0 || !(ZMAT(k) > 0)) continue;
        EXPECT_GT(ZMAT(k), 100.0f) << "component " << k << " keeps a class number";
        EXPECT_TRUE(has_material_data(ZMAT(k))) << "component " << k << " material " << ZMAT(k);
    }
}

// N_MTLDEF class 1: the material of each kind of part.
constexpr float kPlate = 1109;    // SA-516 70
constexpr float kPipe = 1901;     // SA-106 B
constexpr float kForging = 1105;  // SA-105
constexpr float kGasket = 1320;   // spiral-wound
constexpr float kTube = 1403;     // SA-179
constexpr float kBolting = 1159;  // SA-193 B7

TEST_F(DefaultsPipeline, FixedTubesheetSampleJobGetsRealMaterialsForEveryPart) {
    assign_job("bem-fixed-us.KMT");
    // The job gives class 1 for every part (examples/README.md).
    EXPECT_EQ(ZMAT(1), kPlate);  // shell given by its inside diameter: rolled plate
    for (int k : {2, 3, 5, 6}) EXPECT_EQ(ZMAT(k), kPlate) << k;  // bonnet cylinders, heads
    for (int k : {11, 12}) EXPECT_EQ(ZMAT(k), kForging) << k;    // tubesheets extended as flanges
    for (int k : {17, 18}) EXPECT_EQ(ZMAT(k), kForging) << k;    // bonnet flanges
    for (int k : {31, 32, 171, 172, 173, 174}) EXPECT_EQ(ZMAT(k), kGasket) << k;
    for (int k : {101, 102, 131, 132, 133, 134}) EXPECT_EQ(ZMAT(k), kBolting) << k;
    EXPECT_EQ(ZMAT(38), kTube);
    for (int k : {39, 44, 47, 48}) EXPECT_EQ(ZMAT(k), kPlate) << k;  // baffles, pass plate, saddles
    for (int k = 61; k <= 64; ++k) {
        EXPECT_EQ(ZMAT(k), kPipe) << k;               // NPS 6 and NPS 4 necks: pipe up to 24 in
        EXPECT_EQ(ZMAT(k + 20), kForging) << k + 20;  // their B16.5 flanges
        EXPECT_EQ(ZDIME(k), kForging) << k;           // the neck carries its flange's material
    }
    EXPECT_EQ(ZMAT(184), kPlate);  // the shell's stiffening ring: the plate shell's material

    complete_input_stage();
    expect_real_materials();
    for (const test::Message& m : messages()) EXPECT_NE(m.number, 108) << m;
}

// The SI jobs: the diameter limit of 24 in becomes 609.6 mm.
TEST_F(DefaultsPipeline, SiSampleJobsGetRealMaterialsForEveryPart) {
    for (const char* example : {"beu-utube-si.KMT", "aes-floating-si.KMT"}) {
        SCOPED_TRACE(example);
        TearDown();
        SetUp();
        assign_job(example);
        EXPECT_EQ(ZTKS(123), 25.4f);
        for (int k = 61; k <= 64; ++k) EXPECT_EQ(ZMAT(k), kPipe) << k;  // 168.3 and 114.3 mm
        complete_input_stage();
        expect_real_materials();
        for (const test::Message& m : messages()) EXPECT_NE(m.number, 108) << m;
    }
}

}  // namespace
}  // namespace hx
