// The sample job examples/bem-fixed-us.KMT through run set-up, the input
// assignment, the defaults and default materials, and the shell and end
// drivers: the shell cylinder (component 1) and the two bonnet cylinders (2
// and 3) get their required thicknesses and MAWPs in their stored records.
#include <gtest/gtest.h>

#include "data/access.h"
#include "parts/shells/cylinder_driver.h"
#include "run/sample_job_fixture.h"

namespace hx {
namespace {

class SampleJobCylinders : public test::SampleJobRun {
  protected:
    void prepare() { run_calculation("bem-fixed-us.KMT"); }
};

// Hand calculation, the same for all three cylinders (24 in inside diameter,
// 150 psi, 0.125 in corrosion allowance, spot radiography: E = 0.85 by
// UW-12; SA-516 70 at 300 F shell side and 250 F tube side: S = 20000 psi,
// ASME II-D Table 1A):
//   UG-27(c)(1): t = 150 x 12.125 / (20000 x 0.85 - 0.6 x 150) + 0.125
//                  = 1818.75 / 16910 + 0.125 = 0.23256 in (word 3);
//   TEMA RCB-3.13, class R, carbon steel plate, 24 in: 3/8 in (word 4);
//   MAWP hot and corroded: 17000 x 0.25 / (12.125 + 0.15) = 346.23 psi;
//   MAWP cold and new: 17000 x 0.375 / (12 + 0.225) = 521.47 psi.
// The job has no external pressure: word 95 (the allowable external
// pressure of UG-28) stays 0.
TEST_F(SampleJobCylinders, ShellAndBonnetCylinders) {
    prepare();
    ASSERT_EQ(ZTKS(125), 1.0f);  // fixed tubesheets
    for (int64_t k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(word(k, 3), 1818.75 / 16910.0 + 0.125, 5e-5);
        EXPECT_FLOAT_EQ(word(k, 4), 0.375f);
        EXPECT_FLOAT_EQ(word(k, 5), 24.75f);
        EXPECT_FLOAT_EQ(word(k, 2), 0.85f);
        EXPECT_NEAR(word(k, 7), 4250.0 / 12.275, 0.01);
        EXPECT_NEAR(word(k, 25), 6375.0 / 12.225, 0.01);
        EXPECT_EQ(word(k, 95), 0.0f);
        EXPECT_FLOAT_EQ(ZTKS(k), 0.375f);
        EXPECT_FLOAT_EQ(ZOD(k), 24.75f);
    }
    EXPECT_FLOAT_EQ(word(1, 18), 300.0f);
    EXPECT_FLOAT_EQ(word(2, 18), 250.0f);
    EXPECT_FLOAT_EQ(A(17, 1), 0.125f);
}

// The MDMT entry of the shell (component 130, five words per entry), by
// UCS-66: SA-516 70 is on curve B; the governing thickness 0.375 in is below
// 0.394 in, so the curve gives -20 F (not above -20 F: no exemption mark,
// component number stored positive). UCS-66(b): the shell's ratio
//   tr E* / (tn - c) = (0.23256 - 0.125) x 0.85 / (0.375 - 0.125)
//                    = 0.107555 x 0.85 / 0.25 = 0.365687
// (E* = max(0.8, E) = 0.85); Fig. UCS-66.1 allows 123.2 F, but the
// reduction stops at -55 F for a ratio above 0.35: word 5 = 55 - 20 = 35,
// final MDMT -20 - 35 = -55 F.
TEST_F(SampleJobCylinders, ShellMinimumDesignMetalTemperature) {
    prepare();
    const int entry = mdmt_entry(1);
    ASSERT_GT(entry, 0) << "no MDMT entry of the shell";
    EXPECT_EQ(word(130, 5 * entry - 4), -20.0f);
    EXPECT_EQ(word(130, 5 * entry - 3), 3.0f);
    EXPECT_EQ(word(130, 5 * entry - 2), 1.0f);
    EXPECT_NEAR(word(130, 5 * entry - 1), 0.365687f, 2e-5);
    EXPECT_EQ(word(130, 5 * entry), 35.0f);
    // Every existing pressure part of the job has its entry.
    for (int64_t k : {1, 2, 3, 5, 6}) EXPECT_GT(mdmt_entry(k), 0) << "component " << k;
}

// Tubes of two kinds (finned tubes: the plain ends and the root under the
// fins). The driver sizes the second kind in write buffers of its own and
// stores them as record 211; the first kind's record 38 is the one a job with
// plain tubes only gets, word for word. The second kind keeps what it is
// given: outside diameter 0.625 in (word 5) and wall 0.049 in (word 4,
// a given wall is the design's wall).
TEST_F(SampleJobCylinders, TubesOfTwoKindsKeepTheirOwnRecords) {
    prepare();
    B_CYLNDR(38, 1, 0);
    float plain[100];
    for (int n = 1; n <= 100; ++n) plain[n - 1] = word(38, n);

    ZTYP(38) = 2;
    A(20, 40) = 0.625f;
    A(21, 40) = 0.049f;
    B_CYLNDR(38, 1, 0);
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(word(38, n), plain[n - 1]) << "word " << n;
    EXPECT_EQ(word(211, 5), 0.625f);
    EXPECT_EQ(word(211, 4), 0.049f);
}

}  // namespace
}  // namespace hx
