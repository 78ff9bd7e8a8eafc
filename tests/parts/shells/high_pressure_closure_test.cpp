// The high-pressure closure of the front end: flat cover on its seat, the
// cylinder ring, bolting and gasket. Hand calculation in the comment.
#include "parts/shells/high_pressure_closure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

class HighPressureClosure : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    static float word(int n) {
        int64_t status = 0;
        DSKIO(1, 1, 0, 200, status);
        EXPECT_EQ(status, 0);
        return engine().records.read.word(n);
    }
};

// US units, P = 1000 psi at 300 F, seat D = 19.75 + 0.25 = 20 in, cover and
// cylinder SA-516 70 (S = 20000 psi at 300 F, ASME II-D Table 1A), no
// allowance, 1/16 in step:
//   F = 0.7854 P D^2 = 0.7854 x 1000 x 400 = 314160 lbf;
//   cover t = D sqrt(0.3 P / S) = 20 sqrt(0.015) = 2.449490 in -> 2.5 in;
//   shear t = F / (2.51328 S D) = 314160 / 1005312 = 0.3125 in.
// Gasket 1322 (spiral wound, y = 10000 psi, 0.175 in thick) and bolts SA-193
// B7 (S = 25000 psi at 300 F), width N = 0.5 in to start:
//   seating load W = D pi (N / 2) y = 20 x 3.1416 x 0.25 x 10000
//                  = 157080 lbf; bolt area needed 157080 / 25000
//                  = 6.2832 in2 -> 32 bolts of 0.202 in2 (steps of 4):
//                  6.464 in2;
//   width needed (S_b A_b + F) / (pi D 2 y) = (161600 + 314160) / 1256640
//                  = 0.378597 in <= 0.5 in: N stays 0.5 in; gasket 20.5 /
//                  19.5 in.
TEST_F(HighPressureClosure, CoverThicknessAndBolting) {
    RC(20) = 0.25f;
    ZTYP(125) = 1000.0f;
    ZNO(125) = 300.0f;
    ZDIMH(2) = 19.75f;
    ZTKS(2) = 1.5f;
    ZOD(2) = 22.75f;
    ZMAT(2) = 1109.0f;
    ZMAT(5) = 1109.0f;
    B_DCLOSE();
    EXPECT_NEAR(word(12), 314160.0f, 1.0f);
    EXPECT_NEAR(word(14), 2.449490f, 2e-5);
    EXPECT_FLOAT_EQ(word(27), 2.5f);
    EXPECT_NEAR(word(13), 0.3125f, 1e-5);
    EXPECT_FLOAT_EQ(ZTKS(5), 2.5f);
    EXPECT_EQ(ZTYP(5), 4.0f);
    EXPECT_NEAR(word(38), 157080.0f, 1.0f);
    EXPECT_EQ(word(30), 32.0f);
    EXPECT_NEAR(word(37), 0.378597f, 2e-5);
    EXPECT_FLOAT_EQ(word(36), 0.5f);
    EXPECT_FLOAT_EQ(ZOD(33), 20.5f);
    EXPECT_FLOAT_EQ(ZDIMA(33), 19.5f);
    EXPECT_EQ(ZMAT(200), 1109.0f);
}

}  // namespace
}  // namespace hx
