// The tube-to-tubesheet weld of ASME VIII-1 UW-20 (B_TUBE_WELD): required
// sizes, strengths, load factor, record words and the pitch check, against
// hand calculations.
#include "parts/bundle/tube_weld.h"

#include <gtest/gtest.h>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/tube_joint_data.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

class TubeWeld : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZOD(38) = 0.75f;
        ZDIMA(38) = 1.0f;
        // What an earlier component left in the shared write buffer.
        for (int n = 1; n <= 600; ++n) engine().records.write.word(n) = 99.0f;
    }
    struct Weld {
        float kind, od, t, st, sts, gi, fi, size, sk, fd;
        float ag = 0, af = 0;
    };
    void run(Weld& w) {
        float ts_temp = 300, tube_temp = 250, yield = 30000;
        B_TUBE_WELD(w.kind, w.od, w.t, w.st, w.sts, w.gi, w.fi, w.size, ts_temp, tube_temp, w.sk,
                    w.ag, w.af, w.fd, yield);
    }
    // Word n of the weld record (record 2 of the tubes' write buffer).
    static float rec(int n) { return engine().records.write.word(100 + n); }
    static float joint(int n) { return engine().tube_joint.word(n); }
};

// Full-strength fillet weld (joint type 5, K = 1, sk = 1), 3/4 in x 0.065 in
// tube, St = 13400 psi, Sts = 17100 psi, nominal size 1.4 t = 0.091 in.
// UW-20.6: Sw = 13400, fw = St/Sw = 1, fd = 1 (full strength);
//   Ft = pi St t (do - t) = pi x 13400 x 0.065 x 0.685 = 1874.384 lb;
//   Q = fw t (do - t) fd = 0.044525; E = 0.75 do = 0.5625;
//   ar = sqrt(E^2 + 2.73 Q) - E = sqrt(0.316406 + 0.121553) - 0.5625
//      = 0.099285 in (the required fillet size, above t).
// The leg grows from 0.091 in steps of 0.05 t = 0.00325: 0.09425, 0.0975,
// 0.10075 in = 1.55 t, the first step value at least ar.
//   Ff = 0.55 pi Sw af (0.67 af + do) = 1.7278761 x 13400 x 0.10075 x
//        0.8175025 = 1907.00 lb; Fw = Ff (no groove); min(Fw, Ft) = Ft.
//   Throat 0.7071 x 0.10075 = 0.07124 > t: load factor k = 2.
// The weld's outer diameter 0.75 + 2 x 0.10075 = 0.9515 in exceeds the
// 0.9375 in pitch the user did not give: the pitch widens (warning 800).
TEST_F(TubeWeld, FullStrengthFilletUw20) {
    ZDIMD(38) = 5;
    ZDIMA(38) = 0.9375f;
    Weld w{1, 0.75f, 0.065f, 13400, 17100, 0, 0, 0.091f, 1, 0};
    run(w);
    EXPECT_NEAR(rec(47), 0.099285f, 2e-6);  // arF
    EXPECT_NEAR(rec(35), 0.099285f, 2e-6);  // required fillet size
    EXPECT_NEAR(rec(63), 0.099285f, 2e-6);
    EXPECT_NEAR(w.af, 0.10075f, 1e-6);
    EXPECT_EQ(w.ag, 0.0f);
    EXPECT_NEAR(w.size, 0.10075f, 1e-6);
    EXPECT_FLOAT_EQ(rec(34), 1.0f);          // fw
    EXPECT_FLOAT_EQ(rec(52), 1.0f);          // fd
    EXPECT_NEAR(rec(32), 1874.384f, 0.01f);  // Ft
    EXPECT_NEAR(w.fd, 1874.384f, 0.01f);     // Fd = Ft for full strength
    EXPECT_NEAR(rec(45), 1907.00f, 0.02f);   // Ff
    EXPECT_NEAR(rec(55), 1874.384f, 0.01f);  // min(Fw, Ft)
    EXPECT_NEAR(rec(56), 0.071241f, 1e-6);   // fillet throat
    EXPECT_EQ(rec(61), 2.0f);
    EXPECT_EQ(rec(33), 0.0f);
    EXPECT_EQ(rec(65), 0.0f);  // strength weld
    EXPECT_NEAR(joint(TUBE_JOINT_DATA::WELD_TUBE_STRENGTH), 1874.384f, 0.01f);
    EXPECT_NEAR(joint(TUBE_JOINT_DATA::WELD_LMAX_TUBE), 2 * 1874.384f, 0.02f);
    EXPECT_NEAR(joint(TUBE_JOINT_DATA::WELD_LMAX), 2 * 1874.384f, 0.02f);
    EXPECT_NEAR(ZDIMA(38), 0.9515f, 1e-6);
    EXPECT_TRUE(has_message(800));
    EXPECT_FALSE(has_message(120));
}

// Partial-strength groove weld (joint type 5, K = 2, sk = 2), no depth
// given, St = 16000 psi (tube), Sts = 13000 psi (tubesheet), design
// strength Fd = 1000 lb. UW-20.6:
//   Sw = 13000, fw = 16000/13000 = 1.230769;
//   Ft = pi x 16000 x 0.065 x 0.685 = 2238.071 lb; fd = 1000/2238.071
//      = 0.446813;
//   Q = 1.230769 x 0.065 x 0.685 x 0.446813 = 0.0244854;
//   ar = sqrt(0.316406 + 1.76 x 0.0244854) - 0.5625 = 0.037084 in; the
//   partial-strength minimum is 0, so the depth is ar itself.
//   Fg = 0.85 pi Sw ag (0.67 ag + do) = 2.670354 x 13000 x 0.037084 x
//        0.774846 = 997.49 lb; throat 0.7071 x 0.037084 = 0.026222 < t:
//   load factor k = 1.
TEST_F(TubeWeld, PartialStrengthGrooveUw20) {
    ZDIMD(38) = 5;
    Weld w{2, 0.75f, 0.065f, 16000, 13000, 0, 0, 0, 2, 1000};
    run(w);
    EXPECT_NEAR(rec(34), 1.230769f, 1e-6);
    EXPECT_NEAR(rec(52), 0.446813f, 1e-6);
    EXPECT_NEAR(rec(48), 0.037084f, 1e-6);  // arG
    EXPECT_NEAR(rec(36), 0.037084f, 1e-6);
    EXPECT_NEAR(w.ag, 0.037084f, 1e-6);
    EXPECT_EQ(w.af, 0.0f);
    EXPECT_FLOAT_EQ(w.fd, 1000.0f);
    EXPECT_NEAR(rec(31), 997.49f, 0.02f);  // Fg' = Fg below Ft
    EXPECT_EQ(rec(33), 1.0f);
    EXPECT_NEAR(rec(57), 0.026222f, 1e-6);  // groove throat
    EXPECT_EQ(rec(61), 1.0f);
    EXPECT_NEAR(joint(TUBE_JOINT_DATA::WELD_LMAX_TUBE), 2238.071f, 0.02f);
    EXPECT_NEAR(joint(TUBE_JOINT_DATA::WELD_LMAX), 997.49f, 0.02f);
    EXPECT_FALSE(has_message(120));
}

// A groove depth given below the rule size is kept, with warning 120
// (the full-strength groove of the first case: ar = sqrt(0.316406 + 1.76 x
// 0.044525) - 0.5625 = 0.628307 - 0.5625 = 0.065807 in, above the minimum
// t = 0.065: R = 0.065807).
TEST_F(TubeWeld, GivenGrooveBelowRuleSizeWarns) {
    ZDIMD(38) = 5;
    Weld w{2, 0.75f, 0.065f, 13400, 17100, 0.05f, 0, 0.05f, 1, 0};
    run(w);
    EXPECT_FLOAT_EQ(w.ag, 0.05f);
    EXPECT_NEAR(rec(63), 0.065807f, 2e-6);
    const test::Message m = message(120);
    EXPECT_EQ(m.number, 120);
    EXPECT_NEAR(m.value1, 0.05f, 1e-5);
    EXPECT_NEAR(m.value2, 0.065807f, 1e-5);
}

// A seal weld (joint type 4) is not sized: the nominal size stands, the
// strength kind becomes 3 and the words no path sets are 0, not what the
// write buffer held.
TEST_F(TubeWeld, SealWeldLeavesNoStaleWords) {
    ZDIMD(38) = 4;
    Weld w{1, 0.75f, 0.065f, 13400, 17100, 0, 0, 0.065f, 0, 0};
    run(w);
    EXPECT_FLOAT_EQ(w.af, 0.065f);
    EXPECT_EQ(w.sk, 3.0f);
    EXPECT_EQ(rec(65), 1.0f);
    for (int n : {35, 36, 43, 63}) EXPECT_EQ(rec(n), 0.0f) << "word " << n;
    // Beyond the weld record (record 2 words 21 to 65) the write buffer is
    // not the weld's: words 1 to 20 and 66 to 100 of record 2 keep what was
    // there (here 99), and so does the next record.
    for (int n : {1, 20, 66, 100, 101}) EXPECT_EQ(rec(n), 99.0f) << "word " << n;
    // Fs = 0.55 Sw pi do ac = 0.55 x 13400 x pi x 0.75 x 0.065 = 1128.73 lb.
    EXPECT_NEAR(rec(40), 1128.73f, 0.01f);
    EXPECT_NEAR(A(18, 38), 1128.73f, 0.01f);
    EXPECT_FALSE(has_message(929));
    EXPECT_FALSE(has_message(800));  // a seal weld never widens the pitch
}

// Combined weld (K = 3): fillet and groove end as equal halves of the
// total, even when both were given.
TEST_F(TubeWeld, CombinedWeldEqualHalves) {
    ZDIMD(38) = 5;
    Weld w{3, 0.75f, 0.065f, 13400, 17100, 0.04f, 0.08f, 0.12f, 1, 0};
    run(w);
    EXPECT_FLOAT_EQ(w.af, 0.06f);
    EXPECT_FLOAT_EQ(w.ag, 0.06f);
    EXPECT_FLOAT_EQ(w.size, 0.12f);
}

}  // namespace
}  // namespace hx
