// The SI sample jobs of examples/ through the interface reader and the
// assignment families of the flanges, tubesheets, tubes, supports and
// nozzles: the cells they set are the ones examples/README.md describes.
// The general cells that the general-data and type-code assignment fills are
// set here by hand, as that assignment sets them for these jobs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "input/assign_fixture.h"
#include "input/assignment.h"
#include "util/interface_reader.h"
#include "util/string_line_source.h"

namespace hx {
namespace {

class SampleJob : public test::FamilyAssignTest {
  protected:
    // Read the job; set the unit system, the design-code selector, the support
    // kind and the equipment kind (2 U-tube, 3 floating head).
    void load(const std::string& name, float equipment_kind) {
        std::ifstream in(std::string(HX_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        test::StringLineSource src(text);
        bool reached_end = false;
        ASSERT_EQ(READ_APP_INTERFACE("ZELKA", src, &reached_end), 0) << name;
        ASSERT_TRUE(reached_end) << name;
        ZTKS(124) = X(1);
        ZDIMG(123) = X(2) > 0 ? X(2) : 1.0f;
        ZDIMC(123) = X(209) > 0 ? X(209) : 1.0f;
        ZTKS(125) = equipment_kind;
    }

    // The families in the order of the assignment driver.
    static void assign(bool rear_tubesheet) {
        B_ASSIGN_BODY_FLANGES(19, 103, 33);
        B_ASSIGN_BODY_FLANGES(17, 101, 31);
        B_ASSIGN_BODY_FLANGES(21, 101, 35);
        B_ASSIGN_BODY_FLANGES(22, 105, 36);
        B_ASSIGN_BODY_FLANGES(18, 102, 32);
        B_ASSIGN_BODY_FLANGES(20, 104, 34);
        B_ASSIGN_BODY_FLANGES(23, 105, 36);
        B_SET_FLANGE_PRESENCE();
        B_ASSIGN_COMP_24_25(24);
        B_ASSIGN_COMP_24_25(25);
        B_ASSIGN_TUBESHEETS(11);
        if (rear_tubesheet) B_ASSIGN_TUBESHEETS(12);
        B_ASSIGN_TUBES();
        B_ASSIGN_SUPPORTS();
        B_ASSIGN_EXP_JOINT();
        B_ASSIGN_NOZZLES();
    }

    static std::set<int> flanges_present() {
        std::set<int> present;
        for (int m = 17; m <= 23; ++m)
            if (ZMAT(m) > 0) present.insert(m);
        return present;
    }

    static std::string designator(int i) {
        return std::string(engine().job.nozzle_texts[i - 1].view().substr(0, 3));
    }

    // Both jobs: four nozzles, S1 and S2 on the shell, T1 and T2 on the front
    // channel, NPS 6 and NPS 4 Schedule 80 necks (ASME B36.10M) with class 150
    // flanges.
    static void expect_nozzles() {
        EXPECT_EQ(designator(1), "S1 ");
        EXPECT_EQ(designator(4), "T2 ");
        EXPECT_EQ(ZOD(61), 168.3f);
        EXPECT_EQ(ZTKS(61), 10.97f);
        EXPECT_EQ(ZOD(63), 114.3f);
        EXPECT_EQ(ZTKS(63), 8.56f);
        EXPECT_EQ(ZNO(62), 7.0f);
        EXPECT_EQ(ZOD(124), 150.0f);
        EXPECT_EQ(ZOD(125), 150.0f);
        for (int k = 61; k <= 64; ++k) {
            EXPECT_EQ(ZMAT(k), 1.0f) << k;
            EXPECT_EQ(ZTYP(k), 51.0f) << k;
        }
        EXPECT_EQ(ZMAT(65), 0.0f);
    }
};

TEST_F(SampleJob, BeuUTubeSi) {
    load("beu-utube-si.KMT", 2);
    EXPECT_EQ(X(1), 2.0f);
    assign(false);  // the U-tube bundle has no rear tubesheet

    // Body flanges: the channel flange and the shell flange that clamp the
    // tubesheet, sharing one bolting; designed weld-neck flanges.
    EXPECT_EQ(flanges_present(), (std::set<int>{17, 21}));
    EXPECT_EQ(ZTYP(17), 11.0f);
    EXPECT_EQ(ZTYP(21), 11.0f);
    EXPECT_EQ(ZMAT(101), 1.0f);
    EXPECT_EQ(ZMAT(31), 1.0f);
    EXPECT_EQ(ZMAT(35), 1.0f);

    // Tubesheet and tubes.
    EXPECT_EQ(ZMAT(11), 1.0f);
    EXPECT_EQ(ZMAT(12), 0.0f);
    EXPECT_EQ(ZDIMD(38), 3.0f);
    EXPECT_EQ(ZOD(38), 19.05f);
    EXPECT_EQ(ZTKS(38), 2.108f);  // 14 BWG
    EXPECT_EQ(ZDIMB(38), 4800.0f);
    EXPECT_EQ(ZNO(38), 440.0f);
    EXPECT_EQ(ZDIMA(38), 23.8125f);  // 15/16 in
    EXPECT_EQ(ZDIMC(38), 1.0f);      // 30 degrees
    EXPECT_EQ(ZDIMC(125), 2.0f);
    EXPECT_EQ(ZMAT(44), 1.0f);

    // Baffles: the end spacings and twelve central spacings fill the straight
    // tube length exactly: 600 + 600 + 12 x 300 = 4800 mm.
    EXPECT_EQ(ZNO(39), 13.0f);
    EXPECT_EQ(ZDIME(39), 300.0f);
    EXPECT_EQ(X(222) + X(223) + ZDIME(39) * (ZNO(39) - 1), ZDIMB(38));

    // Saddles: the rear saddle of a U-tube unit sits at position 7.
    EXPECT_EQ(ZTYP(47), 81.0f);
    EXPECT_EQ(ZNO(47), 3.5f);
    EXPECT_EQ(ZNO(48), 7.0f);
    EXPECT_EQ(ZDIMH(47), 700.0f);
    EXPECT_EQ(ZDIMJ(2), 120.0f);

    expect_nozzles();
}

TEST_F(SampleJob, AesFloatingHeadSi) {
    load("aes-floating-si.KMT", 3);
    assign(true);

    // Body flanges: channel cover (19), channel (17) and front shell flange
    // (21) clamping the stationary tubesheet, floating-head cover flange
    // (18), and the shell cover joint (22, 23).
    EXPECT_EQ(flanges_present(), (std::set<int>{17, 18, 19, 21, 22, 23}));
    EXPECT_EQ(ZMAT(105), 1.0f);

    // The floating tubesheet acts as a flange with its backing device.
    EXPECT_EQ(ZMAT(25), 1.0f);
    EXPECT_EQ(ZTYP(25), 1.0f);
    EXPECT_EQ(ZNO(25), 2.0f);
    EXPECT_EQ(ZMAT(12), 1.0f);
    EXPECT_EQ(ZTYP(12), 2.0f);

    // Tubes on a 1 in (25.4 mm) square pitch; 750 + 750 + 10 x 450 = 6000 mm.
    EXPECT_EQ(ZDIMC(38), 3.0f);
    EXPECT_EQ(ZDIMA(38), 25.4f);
    EXPECT_EQ(ZDIMB(38), 6000.0f);
    EXPECT_EQ(ZNO(38), 260.0f);
    EXPECT_EQ(X(222) + X(223) + ZDIME(39) * (ZNO(39) - 1), ZDIMB(38));

    EXPECT_EQ(ZNO(48), 6.5f);
    expect_nozzles();
}

}  // namespace
}  // namespace hx
