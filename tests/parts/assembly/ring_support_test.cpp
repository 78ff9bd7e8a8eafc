// The support ring of a vertical vessel: section properties and the ring
// checks. Expected values are hand calculations written at each case.
#include "parts/assembly/ring_support.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parts/shells/shells_fixture.h"

namespace hx {
namespace {

TEST(RingSupport, SectionPropertiesByShape) {
    // Shape 1, b = 3, h = 2 (b >= h): torsion b h^2/4 - h^3/12 = 2.33333;
    // bending b^2 h/4 = 4.5; centroid h/2 = 1; area 6.
    EXPECT_NEAR(B_SECTION_PROPS(1, 1, 3, 2, 0, 0, 0), 2.333333f, 1e-5f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(2, 1, 3, 2, 0, 0, 0), 4.5f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(4, 1, 3, 2, 0, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(5, 1, 3, 2, 0, 0, 0), 6.0f);
    // Shape 2, b = 4, h = 3, t1 = 0.5, t2 = 0.25, t3 = 0.5: area
    // (t2 + t3) b + 2 t1 (h - (t2 + t3)/2) = 3 + 2.625 = 5.625; centroid
    // h t3/(t2 + t3) = 2; torsion b h min(t) = 3.
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(5, 2, 4, 3, 0.5f, 0.25f, 0.5f), 5.625f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(4, 2, 4, 3, 0.5f, 0.25f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(1, 2, 4, 3, 0.5f, 0.25f, 0.5f), 3.0f);
    // Outside the table: 0, and b t2/2 for the shear term of an unknown shape.
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(6, 1, 3, 2, 0, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(B_SECTION_PROPS(3, 7, 4, 3, 0.5f, 0.25f, 0.5f), 0.5f);
}

class RingChecks : public test::ShellTest {
  protected:
    // A solid 3 x 2 in ring (shape 1) on a 36 in shell, S = 20 000 psi,
    // SF = 1, support line Ds = 40 in, Wr = 50 000 lb.
    // A = 6; q1 = 2.33333, q2 = q3 = 4.5: M1 = 46 666.7, M2 = M3 = 90 000;
    // Da = Db = 36, Dc = 36 + 2 (3) = 42; e = 1, De = 36 + 2 = 38;
    // psi1 = (40 - 38)/42 = 0.047619, psi2 = (36 - 38)/42 = -0.047619.
    RingInput ring() {
        RingInput r;
        r.k = 1;
        r.Wr = 50000;
        r.S = 20000;
        r.E = 29.0e6f;
        r.SF = 1;
        r.h1 = 2;
        r.b1 = 3;
        r.Di = 35.5f;
        r.Do = 36;
        r.Ds = 40;
        return r;
    }
    float w(int n) { return engine().records.write.word(n); }
};

TEST_F(RingChecks, ContinuousSupportByHand) {
    // Fall = 4 pi M2/((psi1 - psi2) Dc) = 1 130 973/4 = 282 743 lb >= Wr;
    // Mb = Dc (psi1 - psi2) Wr/(4 pi) = 200 000/12.5664 = 15 915.5 <= M2.
    use_scratch_folder();
    RingFlags flags{};
    B_RING_SECTION(ring(), flags);
    EXPECT_NEAR(w(41), 0.047619f, 1e-6f);
    EXPECT_NEAR(w(42), -0.047619f, 1e-6f);
    EXPECT_NEAR(w(38), 282743.3f, 1.0f);
    EXPECT_NEAR(w(45), 15915.5f, 0.1f);
    EXPECT_FLOAT_EQ(w(46), 0.0f);
    for (int64_t f : flags) EXPECT_EQ(f, 0);
}

TEST_F(RingChecks, FourSupportsByHand) {
    // n = 4: c = 2.1, beta = 0.7; Fb = 4 pi M2/(Dc sqrt(c^2 + beta^2
    // (M2/M1)^2)) = 1 130 973/(42 (2.49650)) = 10 786.3 = Fall < Wr: flag 1.
    // alpha = pi/4, Km = (1 + psi1) alpha/sin alpha = 1.163612;
    // C = Dc Wr/(4 pi) = 167 112.7. The sweep 0 to 45 deg: bending largest at
    // 0, |Km - (1 - 1/15)(1 + psi2)| C = 0.274723 C = 45 909.8 <= M2;
    // torsion largest at 0, Km C = 194 454 > M1: flag 3; shear largest at 45
    // deg, (pi/4) Wr/(2 pi) = 6250 <= M3.
    use_scratch_folder();
    RingInput r = ring();
    r.n = 4;
    RingFlags flags{};
    B_RING_SECTION(r, flags);
    EXPECT_NEAR(w(36), 10786.3f, 0.5f);
    EXPECT_NEAR(w(38), 10786.3f, 0.5f);
    EXPECT_NEAR(w(45), 45909.8f, 3.0f);
    EXPECT_NEAR(w(46), 194454.0f, 10.0f);
    EXPECT_NEAR(w(47), 6250.0f, 0.5f);
    EXPECT_NEAR(w(50), 0.785398f, 1e-5f);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 1);
    EXPECT_EQ(flags[3], 0);
}

TEST_F(RingChecks, OneSupportNeverDividesByZero) {
    // n = 1 would make n^2 - 1 = 0; it is worked as two supports.
    use_scratch_folder();
    RingInput r = ring();
    r.n = 1;
    RingFlags flags{};
    B_RING_SECTION(r, flags);
    for (int n = 1; n <= 63; ++n) EXPECT_TRUE(std::isfinite(w(n))) << n;
    EXPECT_NEAR(w(43), 3.14159265f / 2, 1e-6f);
}

TEST_F(RingChecks, SizingWritesTheRingBack) {
    // Shape 4 in a millimetre job with nothing given: h1 = b1 = 80 mm,
    // t1 = t2 = tg = 6 mm, t3 = 0, four gussets; no load (no weight, no
    // moment): the first check passes the capacity checks, and the ring
    // is written back as it stands.
    use_scratch_folder();
    ZTKS(124) = 2;
    RC(1) = 1;
    ZMAT(47) = 1109;
    ZOD(1) = 914;
    ZTKS(1) = 10;
    ZDIMA(124) = 3;
    ZNO(124) = 20;
    BDVSRING();
    EXPECT_FLOAT_EQ(ZOD(121), 80.0f);
    EXPECT_FLOAT_EQ(ZNO(121), 80.0f);
    EXPECT_FLOAT_EQ(ZTKS(47), 6.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(6), 6.0f);
    EXPECT_FLOAT_EQ(ZDIMC(121), 6.0f);
    EXPECT_FLOAT_EQ(ZDIMB(121), 4.0f);
    // The ring material's name for the German-notation report: material 1109
    // is named "SA-516 70 Plate" in the material data.
    EXPECT_EQ(engine().ring_material.text.str(), "SA-516 70 Plate");
}

}  // namespace
}  // namespace hx
