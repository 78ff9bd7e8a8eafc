// Lifting lugs: the standard table, the plate capacities, a whole shell lug
// set worked by hand, and the messages charged to the lug set they concern.
#include "parts/assembly/lifting_lugs.h"

#include <gtest/gtest.h>

#include "data/record_word_ref.h"
#include "parts/assembly/lug_record.h"
#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(LiftingLugs, TableRowByLoadPerLug) {
    struct Case {
        float P, t, A;
    };
    // A load at a row's limit takes the next row: 2770 -> row 2 (5/16 in);
    // 7000 -> row 7 with the larger lug (A = 3.5 in); 19 690 and above: the
    // larger lug with t = 0.
    for (const Case& c :
         {Case{2000, 0.25f, 2.5f}, Case{2770, 0.3125f, 2.5f}, Case{6999, 0.625f, 2.5f},
          Case{7000, 0.5f, 3.5f}, Case{19689, 1.25f, 3.5f}, Case{19690, 0, 3.5f}}) {
        const LugRow r = lug_table_row(c.P);
        EXPECT_FLOAT_EQ(r.t, c.t) << c.P;
        EXPECT_FLOAT_EQ(r.A, c.A) << c.P;
    }
}

TEST(LiftingLugs, PlateCapacitiesByHand) {
    // S = 20 000 psi, t = 0.25, A = 2.5, d = 0.75, B = 2.25, L = 4.5 in:
    // k1 = 0.33/1.5 + 0.76 (3)/1.5^2 = 1.233333, S t/k1 = 4054.05 lbf;
    // k2 = 10.4 (3)/4.5 + 1 = 7.933333, 1.5 S t L/k2 = 4254.20 lbf.
    const LugCapacity c = lug_capacity(20000, 0.25f, 2.5f, 0.75f, 2.25f, 4.5f);
    EXPECT_NEAR(c.ligament, 4054.05f, 0.01f);
    EXPECT_NEAR(c.bending, 4254.20f, 0.01f);
    EXPECT_NEAR(c.least(), 4054.05f, 0.01f);
    // A hole as wide as the lug leaves no ligament: capacity 0, no division.
    EXPECT_EQ(lug_capacity(20000, 0.25f, 2.5f, 2.25f, 2.25f, 4.5f).ligament, 0.0f);
}

class LiftingLugSets : public test::ShellTest {
  protected:
    float& w(int n) { return word_written(engine().records.write.word, n); }
    // SA-516 70 shell, 24.75 in OD, 3/8 in wall; lugs of SA-516 70
    // (S = 20 000 psi, Sy = 38 000 psi at 70 F).
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
        ZMAT(1) = 1109;
        ZOD(1) = 24.75f;
        ZTKS(1) = 0.375f;
        ZNO(124) = 300;
        X(1592) = 1109;
    }
};

TEST_F(LiftingLugSets, ShellLugStressesForOneLoadByHand) {
    // Lifting weight 2000 lb on two shell lugs with the impact factor 2:
    // total 4000 lbf, P = 2000 lbf per lug -> row 1 (t = 1/4 in, A = 2.5,
    // d = 0.75, B = 2.25, L = 4.5 in); capacity 4054.05 >= 2000: t stays.
    // Host check with L = 4.5: Le = 0.644 (0.25 (4.5^2))^(1/3) = 1.10579 in,
    // R = 12.375 in, t_req = [0.415 sqrt(R)/Sy (1.734 (A + 0.5) P/Le^2
    // + 0.75 P/Le)]^(2/3) = [3.84182e-5 (8508.5 + 1356.5)]^(2/3) = 0.52371
    // in > 0.375 in and L < 4B = 9: L = 9 in and the checks again:
    // k2 = 10.4 (3)/9 + 1 = 4.466667, bending capacity 1.5 S t L/k2 =
    // 15 111.9; ligament 4054.05 governs. w_req = 6.8 A P/(S L^2) = 0.020988
    // -> 0.25 in (the least base size). Le = 0.644 (20.25)^(1/3) = 1.75534;
    // t_req = [3.84182e-5 (3376.6 + 854.5)]^(2/3) = 0.297849 in.
    // Pad: max(0.29785 - 0.375, 0.75 (0.375) = 0.28125) -> 5/16 in, length
    // 1.5 L = 13.5, width 0.75 L = 6.75 in.
    ZDIMB(9) = 2000;
    B_LIFTGE();
    EXPECT_FLOAT_EQ(w(3), 20000.0f);
    EXPECT_FLOAT_EQ(w(4), 38000.0f);
    EXPECT_FLOAT_EQ(w(6), 4000.0f);
    EXPECT_FLOAT_EQ(w(7), 2000.0f);
    // The load basis the page prints: W = 2000 lb lifted, impact factor 2,
    // P = 2 (2000)/2 = 2000 lbf.
    EXPECT_FLOAT_EQ(w(lug::LIFTED_WEIGHT), 2000.0f);
    EXPECT_FLOAT_EQ(w(lug::IMPACT_FACTOR), 2.0f);
    EXPECT_FLOAT_EQ(w(11), 9.0f);
    EXPECT_FLOAT_EQ(w(12), 0.25f);
    EXPECT_NEAR(w(15), 4054.05f, 0.01f);
    EXPECT_NEAR(w(16), 15111.9f, 0.1f);
    EXPECT_NEAR(w(18), 0.0209877f, 1e-6f);
    EXPECT_FLOAT_EQ(w(29), 0.25f);
    EXPECT_NEAR(w(19), 1.75534f, 1e-4f);
    EXPECT_NEAR(w(21), 0.297849f, 1e-4f);
    EXPECT_FLOAT_EQ(w(30), 0.3125f);
    EXPECT_FLOAT_EQ(w(36), 13.5f);
    EXPECT_FLOAT_EQ(w(37), 6.75f);
    EXPECT_FLOAT_EQ(ZTKS(9), 0.25f);
    EXPECT_FLOAT_EQ(ZOD(9), 4.5f);
    EXPECT_FLOAT_EQ(ZNO(9), 2.0f);
    EXPECT_TRUE(messages().empty());
}

TEST_F(LiftingLugSets, SiJobChecksInCustomaryUnits) {
    // The same shell in millimetres and newtons: 628.65 x 9.525 mm, lifting
    // weight 8896.44 N = 2000 lb. The lug allowable 20 ksi comes as
    // 137.895 MPa and is divided by 0.006895 back to 20 000 psi; the checks
    // are those of the case above (L = 9 in, t = 1/4 in), and the lug
    // thickness and width return in millimetres: 6.35 and 2 (2.25)(25.4)
    // = 114.3 mm.
    RC(rc::UNIT_SYSTEM) = 2;
    RC(rc::REPORT_UNITS) = 2;
    RC(rc::LENGTH_FACTOR) = 25.4f;
    ZTKS(124) = 2;
    ZOD(1) = 628.65f;
    ZTKS(1) = 9.525f;
    ZNO(124) = 150;
    ZDIMB(9) = 8896.44f;
    B_LIFTGE();
    EXPECT_NEAR(w(3), 20000.0f, 5.0f);
    EXPECT_NEAR(w(7), 2000.0f, 0.01f);
    // The weight lifted in lbf: 8896.44/4.44822 = 2000 lb.
    EXPECT_NEAR(w(lug::LIFTED_WEIGHT), 2000.0f, 0.01f);
    EXPECT_FLOAT_EQ(w(11), 9.0f);
    EXPECT_NEAR(ZTKS(9), 6.35f, 1e-4f);
    EXPECT_NEAR(ZOD(9), 114.3f, 1e-3f);
}

TEST_F(LiftingLugSets, GivenThinLugIsKeptAndReportedOnItsOwnSet) {
    // A rear lug (location code 8) on cylinder 3 with an entered thickness of
    // 1/8 in: P = 2 (3000) = 6000 lbf per lug; row 6 (A = 2.5, d = 0.75,
    // B = 2.25): ligament capacity S t/k1 = 20 000 (0.125)/1.233333 =
    // 2027.03 lbf < 6000. The thickness stays and Warning 245 (capacity,
    // load) is charged to lug set 10, not to the shell's set 9.
    X(1528) = 8;
    X(1587) = 0.125f;
    ZMAT(3) = 1109;
    ZOD(3) = 24.75f;
    ZTKS(3) = 0.375f;
    ZDIMB(10) = 3000;
    B_LIFTGE();
    EXPECT_FLOAT_EQ(ZTKS(10), 0.125f);
    const test::Message m = message(245);
    ASSERT_EQ(m.number, 245);
    EXPECT_EQ(m.component, 10);
    EXPECT_NEAR(m.value1, 2027.03f, 0.01f);
    EXPECT_FLOAT_EQ(m.value2, 6000.0f);
}

TEST_F(LiftingLugSets, LocationCodesChooseTheEndSets) {
    // 2.5 makes a front lug (host cylinder 2), 7.5 a rear one; 0 neither.
    ZMAT(2) = 1109;
    ZOD(2) = 24.75f;
    ZTKS(2) = 0.375f;
    ZMAT(3) = 1109;
    ZOD(3) = 24.75f;
    ZTKS(3) = 0.375f;
    ZDIMB(8) = ZDIMB(9) = ZDIMB(10) = 1000;
    B_LIFTGE();
    EXPECT_EQ(ZNO(8), 0.0f);
    EXPECT_EQ(ZNO(10), 0.0f);
    EXPECT_EQ(ZNO(9), 2.0f);
    X(1538) = 2.5f;
    X(1548) = 7.5f;
    B_LIFTGE();
    EXPECT_EQ(ZNO(8), 1.0f);
    EXPECT_EQ(ZNO(10), 1.0f);
    // Item 1597 = -1: no lug material, no lug designed.
    ZNO(8) = ZNO(9) = ZNO(10) = 0;
    X(1597) = -1;
    B_LIFTGE();
    EXPECT_EQ(ZMAT(9), 0.0f);
    EXPECT_EQ(ZNO(9), 0.0f);
}

}  // namespace
}  // namespace hx
