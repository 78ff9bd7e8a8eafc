// Preliminary sizing from the heat-transfer area. The expected numbers are
// worked by hand from the sizing rules (tube count from the outside surface
// of one tube, bundle diameter k x pitch x sqrt(n), TEMA-style clearances).
#include "run/prelim_sizing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/access.h"
#include "run/main_routine.h"
#include "run/run_env_fixture.h"
#include "util/interface_file_builder.h"

namespace hx {
namespace {

class PrelimSizing : public ::testing::Test {
  protected:
    void SetUp() override { reset_run_state(engine()); }
    void TearDown() override { reset_run_state(engine()); }
};

// 1000 ft2 with the default tubes 0.75 in x 192 in: one tube has
// pi x 0.75 x 192 / 144 = 3.1416 ft2, so 1000 / 3.1416 = 318.3 -> 318 tubes.
TEST_F(PrelimSizing, TubeCountFromTheAreaInUsCustomaryUnits) {
    X(1) = 1;
    X(115) = 1000;
    B_PRELIM_SIZING();
    EXPECT_EQ(X(1134), 318.0f);
    EXPECT_EQ(X(1128), 0.75f);
    EXPECT_EQ(X(1129), 0.065f);
    EXPECT_EQ(X(1139), 192.0f);
    EXPECT_EQ(X(1154), 0.9375f);  // 1.25 x 0.75
    EXPECT_EQ(X(1151), 30.0f);
    EXPECT_EQ(X(1152), 4.0f);
    EXPECT_EQ(X(202), 2.0f);
    EXPECT_EQ(X(203), 1.0f);
    EXPECT_EQ(X(1227), 1.0f);
    EXPECT_EQ(X(1229), 25.0f);  // baffle type 1
}

// The same job's diameters, by hand:
//   Db = 1.0819 x 0.9375 x sqrt(318) = 18.087 -> 18.25 (0.25 in steps);
//   4 passes: lanes B = (4 + 2) x 0.25 = 1.5, n = 318 + 18.25 x 1.5 / 0.9375
//   = 347.2, Db = 1.0819 x 0.9375 x sqrt(347.2) = 18.899 -> 19.0;
//   clearance (rear code 2) = 0.25 + max(0.1, (19 - 12) x 0.004 + 0.1) = 0.378;
//   Ds = 19.378 -> 19.5. Then item 1231 = 0.8 x 19.5 = 15.6 and the nozzles
//   NPS of trunc(0.333 x 19.5) = 6 -> 6.
TEST_F(PrelimSizing, BundleAndShellDiametersAndNozzles) {
    X(1) = 1;
    X(115) = 1000;
    B_PRELIM_SIZING();
    EXPECT_FLOAT_EQ(X(455), 19.5f);
    EXPECT_FLOAT_EQ(X(1231), 15.6f);
    // Shell code 1: nozzle 1 at location 7, 180 degrees; nozzle 2 at 3, 0;
    // nozzles 3 and 4 on the channel (4 passes: location 2).
    const struct {
        int i;
        float code, location, angle;
    } nozzles[] = {{1, 1, 7, 180}, {2, 2, 3, 0}, {3, 1, 2, 0}, {4, 2, 2, 180}};
    for (const auto& n : nozzles) {
        EXPECT_EQ(X(1840 + n.i), n.code) << n.i;
        EXPECT_EQ(X(1855 + n.i), 6.0f) << n.i;
        EXPECT_EQ(X(1870 + n.i), n.location) << n.i;
        EXPECT_EQ(X(1885 + n.i), n.angle) << n.i;
    }
    EXPECT_EQ(X(1845), 0.0f);  // no nozzle 5 for shell code 1
    // Default codes of the main parts (set only where the item was 0).
    for (int item : {252, 302, 451, 476, 588, 1126, 1801, 1802, 1821, 1822, 1002, 1077, 1226})
        EXPECT_EQ(X(item), 1.0f) << item;
    for (int item : {352, 402, 501, 526, 551, 576}) EXPECT_EQ(X(item), 0.0f) << item;
}

TEST_F(PrelimSizing, UTubeCountIsEven) {
    X(1) = 1;
    X(115) = 1003;  // 1003 x 144 / (0.75 x 3.1416 x 192) = 319.3 -> 319 -> 318
    X(202) = 7;
    B_PRELIM_SIZING();
    EXPECT_EQ(X(1134), 318.0f);
    EXPECT_EQ(X(302), 0.0f);  // no rear head material for U-tubes
    EXPECT_EQ(X(352), 1.0f);
    EXPECT_EQ(X(1077), 0.0f);
}

TEST_F(PrelimSizing, AGivenShellDiameterIsKept) {
    X(1) = 1;
    X(115) = 1000;
    X(455) = 24;
    X(1855 + 1) = 8;  // nozzle 1 given
    B_PRELIM_SIZING();
    EXPECT_EQ(X(455), 24.0f);
    EXPECT_FLOAT_EQ(X(1231), 19.2f);  // 0.8 x 24
    EXPECT_EQ(X(1856), 8.0f);
    EXPECT_EQ(X(1857), 8.0f);  // trunc(0.333 x 24) = 7 -> NPS 8
}

// Baffle type 5 with a 25 % cut: the shell before rounding, 19.378 in (as
// above), grows by the two cut segments, theta = acos(1 - 25 / 50) = 60 deg:
// (19.378 / 2)^2 x (2.0944 - 0.8660) = 115.32 in2, so
// Ds = sqrt((0.7854 x 19.378^2 + 115.32) / 0.7854) = 22.855 -> 23.0 in.
// A cut given as the fraction 0.25 counts as 25 % and stays as given.
TEST_F(PrelimSizing, BaffleType5ShellHoldsTheCutSegments) {
    for (const float cut : {25.0f, 0.25f}) {
        reset_run_state(engine());
        X(1) = 1;
        X(115) = 1000;
        X(1227) = 5;
        X(1229) = cut;
        B_PRELIM_SIZING();
        EXPECT_FLOAT_EQ(X(455), 23.0f) << cut;
        EXPECT_EQ(X(1229), cut);
    }
}

TEST_F(PrelimSizing, NozzlesByShellCode) {
    const struct {
        float shell;
        bool n1, n5, n6;
    } cases[] = {{4, true, true, true}, {5, true, true, false}, {9, false, false, false}};
    for (const auto& c : cases) {
        reset_run_state(engine());
        X(1) = 1;
        X(115) = 1000;
        X(203) = c.shell;
        B_PRELIM_SIZING();
        EXPECT_EQ(X(1841) != 0, c.n1) << c.shell;
        EXPECT_EQ(X(1845) != 0, c.n5) << c.shell;
        EXPECT_EQ(X(1846) != 0, c.n6) << c.shell;
        EXPECT_EQ(X(1843), 1.0f) << c.shell;  // nozzles 3 and 4 always
        EXPECT_EQ(X(1844), 2.0f) << c.shell;
    }
}

TEST_F(PrelimSizing, OddPassesPlaceTheFourthNozzleAtTheRear) {
    X(1) = 1;
    X(115) = 1000;
    X(1152) = 1;
    B_PRELIM_SIZING();
    EXPECT_EQ(X(1874), 8.0f);
    EXPECT_EQ(X(501), 1.0f);
}

TEST_F(PrelimSizing, MetricTubeDefaults) {
    X(1) = 2;
    X(115) = 100;  // m2
    B_PRELIM_SIZING();
    EXPECT_FLOAT_EQ(X(1128), 19.05f);
    EXPECT_FLOAT_EQ(X(1139), 4876.8f);
    // 100e6 / (19.05 x 3.1416 x 4876.8) = 342.6 -> 342
    EXPECT_EQ(X(1134), 342.0f);
}

TEST_F(PrelimSizing, NominalSizes) {
    EXPECT_EQ(B_NOMINAL_SIZE(1, 30, 10), 10.0f);   // target 9
    EXPECT_EQ(B_NOMINAL_SIZE(1, 120, 0), 39.0f);   // target 39, above NPS 30
    EXPECT_EQ(B_NOMINAL_SIZE(2, 301, 0), 102.0f);  // target 100
    EXPECT_EQ(B_NOMINAL_SIZE(3, 0, 0), 25.0f);
    EXPECT_EQ(B_NOMINAL_SIZE(1, 4, 3), 1.0f);  // target 1
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Run set-up sizes a job given by its area (item 21 = 9) before the first
// run image is written, so the image holds the sized items.
class PrelimSizingInRunSetup : public test::RunEnvFixture {
  protected:
    // A job given by its area of 1000 ft2: the design pressures and
    // temperatures, the support kind and the baffle count are its own; the
    // tube length and diameter and the shell diameter, which the minimum
    // data of a design run ask for too, are left to the sizing.
    static std::string sized_job(const std::string& more = "") {
        using test::scalar;
        return test::interface_file(scalar(1, "1") + scalar(21, "9") + scalar(115, "1000") +
                                    scalar(7, "150") + scalar(8, "150") + scalar(5, "300") +
                                    scalar(6, "250") + scalar(209, "1") + scalar(1228, "14") +
                                    more);
    }
};

TEST_F(PrelimSizingInRunSetup, RunSetupSizesAJobGivenByItsArea) {
    copy_built_data_files();
    write_file(job + "HX01.KMT", sized_job());
    KMAIN();
    ASSERT_FALSE(engine().run_status.stopped) << engine().run_status.reason;
    EXPECT_EQ(X(1134), 318.0f);
    // FORT61 record 1: the 5000 input items after the record's length mark.
    const std::string image = scratch_bytes(scratch + "RUN1  61.TMP");
    ASSERT_GT(image.size(), 4u + 4u * 1134u);
    float tubes = 0;
    std::memcpy(&tubes, image.data() + 4 + 4 * (1134 - 1), 4);
    EXPECT_EQ(tubes, 318.0f);
}

// The minimum data of a job given by its area are decided on the job as the
// sizing completes it: the sized tube and shell dimensions count, while an
// item the sizing does not give (here the tube-side design pressure, item 8)
// is still missing and stops the run before any standard data file is read.
TEST_F(PrelimSizingInRunSetup, ItemsTheSizingDoesNotGiveAreStillRequired) {
    copy_built_data_files();
    std::filesystem::remove(program + "DAT/PDA/N_STDOPR.PDA");
    write_file(job + "HX01.KMT", sized_job(test::scalar(8, "1e-20")));
    KMAIN();
    EXPECT_TRUE(engine().run_status.stopped);
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back(), "ZELKA - Does not contain sufficient data to execute");
}

}  // namespace
}  // namespace hx
