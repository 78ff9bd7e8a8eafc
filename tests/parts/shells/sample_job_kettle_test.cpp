// The kettle sample jobs examples/bku-kettle-us.KMT and its Division 2
// variant examples/bku-div2-us.KMT through run set-up and the whole
// calculation section: the kettle reducer's two cone junctions (183 at the
// kettle cylinder, 184 at the shell) are checked and stored under record
// 183, and every pressure part gets its MDMT entry in record 130.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/access.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class SampleJobKettle : public test::SampleJobRun {
  protected:
    void run(const char* name) { run_calculation(name); }
};

// Record 183 holds both ends. Shell side 150 psi at 350 F, SA-516 70
// (S = 20000 psi, ASME II-D Table 1A), spot radiography: E1 = 0.85 (the
// default of radiography code 2). P / (S_s E1) = 150 / 17000 = 0.0088235:
//   large end, Table 1-5.1: Delta = 28.5 + 0.8235 x 1.5 = 29.735 deg;
//   small end, Table 1-5.2: Delta = 6 + (0.0038235 / 0.005) x 3
//                                 = 8.294 deg;
// both below the 30 deg half-apex angle, so both ends are checked.
TEST_F(SampleJobKettle, ReducerJunctionsAreChecked) {
    run("bku-kettle-us.KMT");
    ASSERT_GT(ZMAT(126), 0.0f);
    ASSERT_GT(ZMAT(127), 0.0f);
    EXPECT_FLOAT_EQ(word(183, 1), 150.0f);                // P
    EXPECT_FLOAT_EQ(word(183, 13), 30.0f);                // alpha, large end
    EXPECT_FLOAT_EQ(word(183, 34), 30.0f);                // alpha, small end
    EXPECT_NEAR(word(183, 20), 150.0f / 17000.0f, 1e-6);  // P / (S_s E1)
    EXPECT_NEAR(word(183, 21), 29.735f, 1e-3);            // Delta, large end
    EXPECT_NEAR(word(183, 42), 8.294f, 1e-3);             // Delta, small end
    // Every existing pressure part has its MDMT entry.
    for (int64_t k : {126, 127}) EXPECT_GT(mdmt_entry(k), 0) << "component " << k;
}

// The Division 2 variant: the junction-stress check cannot run without its
// coefficient tables and says so; the Division 1 junction rules still ran.
TEST_F(SampleJobKettle, Division2VariantSaysTheTablesAreNotCarried) {
    run("bku-div2-us.KMT");
    EXPECT_EQ(X(1109), 2.0f);
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& s) {
        return s.find("coefficient tables not carried") != std::string::npos;
    }));
    EXPECT_NEAR(word(183, 21), 29.735f, 1e-3);
}

// Design-code selector 2: the drivers design reducer and kettle cylinder
// again when a junction asks for more wall. The Appendix 1-5 junction asks
// for none, so the reducer keeps a plate wall: the kettle cylinder's 0.4375
// in or less (it is never an allowable-times-modulus product read as a
// thickness), and the kettle cylinder's required wall stays below its
// nominal one.
TEST_F(SampleJobKettle, SelectorTwoKeepsPlateWalls) {
    run_calculation("bku-kettle-us.KMT", [](std::string& text) {
        const std::string from = "'DesignCode','1',2,1";
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "'DesignCode','1',2,2");
    });
    ASSERT_EQ(ZDIMG(123), 2.0f);
    EXPECT_GT(ZTKS(126), 0.0f);
    EXPECT_LE(ZTKS(126), 0.4375f);
    EXPECT_LT(word(127, 3), ZTKS(127));
}

}  // namespace
}  // namespace hx
