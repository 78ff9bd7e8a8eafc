// External pressure on cylinders and heads (B_EPCAL) with the shipped charts
// of ASME II-D (Table G, Table CS-2) and material 1109 (SA-516 70, chart
// CS-2, allowable 20.0 ksi at 300 F), worked by hand from the published
// points; and the head component driver around it.
#include "parts/shells/external_pressure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/material_fixture.h"
#include "parts/shells/heads.h"
#include "run/record_store.h"

namespace hx {
namespace {

// Log-log interpolation between two published points.
double loglog(double x, double x1, double y1, double x2, double y2) {
    return std::exp(std::log(y1) + (std::log(x) - std::log(x1)) / (std::log(x2) - std::log(x1)) *
                                       (std::log(y2) - std::log(y1)));
}

class ExternalPressure : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine().paths.program_folder = HX_PROGRAM_DIR;
        use_library(true);
        RC(1) = 0.0625f;
        RC(rc::REPORT_UNITS) = 1;
        RC(99) = 1;
        record.assign(600, 0.0f);
    }
    // A cylinder of component 2 (no rings, no Division 2 check).
    EpcalArgs cylinder(float od, float t, float length, float p) {
        EpcalArgs a;
        a.units = 1;
        a.kind = 1;
        a.t = t;
        a.od = od;
        a.length = length;
        a.p = p;
        a.temperature = 300;
        a.material = 1109;
        a.k = 2;
        return a;
    }
    float w(int n) const { return record[static_cast<std::size_t>(n - 1)]; }
    std::vector<float> record;
};

// UG-28(c)(1), Do = 40 in, t = 1.0 in, L = 40 in at 300 F: Do/t = 40 and
// L/Do = 1 give A = 0.00539 (Table G); on CS-2 at 300 F, A lies between
// (0.005, 17200) and (0.025, 17600): B = 17218 psi by log-log
// interpolation; Pa = 4 B / (3 Do/t) = 574 psi.
TEST_F(ExternalPressure, CylinderByUg28WithTableGAndChartCs2) {
    EpcalArgs a = cylinder(40, 1.0f, 40, 15);
    B_EPCAL(a, record);
    const double b = loglog(0.00539, 0.005, 17200, 0.025, 17600);
    EXPECT_FLOAT_EQ(w(73), 40.0f);  // Do/t
    EXPECT_FLOAT_EQ(w(72), 1.0f);   // L/Do
    EXPECT_NEAR(w(74), 0.00539f, 1e-8f);
    EXPECT_NEAR(w(75), b, b * 5e-4);
    EXPECT_NEAR(w(77), 4.0 * b / (3.0 * 40.0), 4.0 * b / 120.0 * 5e-4);
    EXPECT_EQ(w(97), 0.0f);  // adequate
    EXPECT_EQ(w(60), 1109.0f);
    EXPECT_EQ(w(102), 1.0f);  // chart family CS
    EXPECT_EQ(w(103), 2.0f);  // curve 2
    // The required thickness carries 15 psi and is below the given 1.0 in;
    // the largest length with 1.0 in is far beyond 40 in.
    EXPECT_GT(w(98), 0.0f);
    EXPECT_LT(w(98), 1.0f);
    EXPECT_GT(w(99), 40.0f);
}

// Do/t = 3: A = 1.1 / 9 = 0.122 is capped at 0.1 (UG-28(c)(2)). B at 0.1
// on CS-2 at 300 F is 17600 psi; Pa1 = (2.167 / 3 - 0.0833) 17600 = 11247;
// So = min(2 x 20000, 0.9 x 2 x 17600) = 31680; Pa2 = 2 So / 3 (1 - 1/3)
// = 14080; Pa = 11247 psi.
TEST_F(ExternalPressure, ThickCylinderCapsFactorAAtOneTenth) {
    EpcalArgs a = cylinder(30, 10, 30, 15);
    B_EPCAL(a, record);
    EXPECT_FLOAT_EQ(w(74), 0.1f);
    EXPECT_NEAR(w(78), (2.167 / 3 - 0.0833) * 17600, 2.0);
    EXPECT_NEAR(w(79), 2.0 * 31680 / 3 * (1 - 1.0 / 3), 2.0);
    EXPECT_NEAR(w(77), (2.167 / 3 - 0.0833) * 17600, 2.0);
}

// UG-33(c), hemispherical head Do = 48 in, t = 0.5 in: Ro/t = 48,
// A = 0.125 / 48 = 0.0026042; on CS-2 at 300 F between (0.002, 15000) and
// (0.003, 16200); Pa = B / (Ro/t).
TEST_F(ExternalPressure, HemisphericalHeadByUg33) {
    EpcalArgs a = cylinder(48, 0.5f, 0, 15);
    a.kind = 7;
    a.k = 71;
    B_EPCAL(a, record);
    const double ai = 0.125 / 48.0;
    const double b = loglog(ai, 0.002, 15000, 0.003, 16200);
    EXPECT_NEAR(w(74), ai, 1e-7);
    EXPECT_NEAR(w(94), 48.0f, 1e-4f);
    EXPECT_NEAR(w(77), b / 48.0, b / 48.0 * 5e-4);
    EXPECT_EQ(w(97), 0.0f);
}

// A material without a chart (1124, chart HA-2 not shipped) and the job's
// choice 0: message 523, the check fails and word 60 marks no result; the
// check never passes on a missing chart value.
TEST_F(ExternalPressure, MissingChartFailsTheCheck) {
    RC(rc::ICOMP) = 2;
    EpcalArgs a = cylinder(40, 1.0f, 40, 15);
    a.material = 1124;
    B_EPCAL(a, record);
    EXPECT_TRUE(emitted(523, 2));
    EXPECT_EQ(w(60), 0.0f);
    EXPECT_EQ(w(97), 1.0f);
    EXPECT_EQ(w(77), 0.0f);
}

// CS-2 is limited to 900 F: at 950 F message 758 (Error) and no result.
TEST_F(ExternalPressure, TemperatureAboveTheChartLimitGivesNoResult) {
    RC(rc::ICOMP) = 2;
    EpcalArgs a = cylinder(40, 1.0f, 40, 15);
    a.temperature = 950;
    B_EPCAL(a, record);
    EXPECT_TRUE(emitted(758, 2));
    EXPECT_EQ(w(77), 0.0f);
    EXPECT_EQ(w(60), 0.0f);
}

// A cone of 61 degrees: message 21 and no result.
TEST_F(ExternalPressure, ConeAboveSixtyDegrees) {
    RC(rc::ICOMP) = 5;
    EpcalArgs a = cylinder(40, 1.0f, 20, 15);
    a.kind = 6;
    a.dl = 40;
    a.ds = 20;
    a.alpha = 61;
    a.k = 5;
    B_EPCAL(a, record);
    EXPECT_TRUE(emitted(21, 5));
    EXPECT_EQ(w(60), 0.0f);
}

// The head driver: a hemispherical shell cover with a given thickness runs
// once, keeps its thickness, gets no straight flange and a depth of Do/2,
// and its five records are stored.
TEST_F(ExternalPressure, HeadDriverStoresAHemisphericalCover) {
    const int64_t k = 7;
    ZTYP(k) = 7;
    ZMAT(k) = 1109;
    ZOD(k) = 48;
    ZTKS(k) = 0.5f;
    ZNO(k) = 2;
    ZNO(124) = 300;
    ZDIMB(124) = 3;
    ZDIMA(124) = 0.125f;
    ZTKS(124) = 1;
    ZTKS(125) = 2;
    ZMAT(123) = 4;
    ZMAT(129) = 1;  // external pressure on the shell side
    RC(70) = 100;
    RC(74) = -15;
    RC(4) = 1;
    B_HEAD_COMPONENT(k, 0);
    EXPECT_EQ(ZTKS(k), 0.5f);
    EXPECT_EQ(ZNO(k), 0.0f);
    EXPECT_EQ(ZDIMB(k), 24.0f);
    EXPECT_EQ(ZOD(k), 48.0f);
    int64_t not_stored = 1;
    DSKIO(1, 1, 5, k, not_stored);
    ASSERT_EQ(not_stored, 0);
    const auto& rd = engine().records.read.word;
    EXPECT_EQ(rd(4), 0.5f);
    EXPECT_EQ(rd(15), 7.0f);
    // UG-32(f) on the outside radius, corroded: t = P Ro / (2 S E + 0.8 P)
    // + c with Ro = 24 in, S = 20000 psi, E = 1.
    EXPECT_NEAR(rd(3), 100.0f * 24.0f / (40000.0f + 80.0f) + 0.125f, 1e-4f);
    // The external-pressure words: its required thickness in word 50.
    EXPECT_GT(rd(50), 0.0f);
    EXPECT_EQ(rd(50), rd(98));
    EXPECT_EQ(rd(58), -15.0f);
}

// A designed cover whose external-pressure thickness exceeds the internal
// one runs again with it as the minimum, and ends with ZTKS = record word 4,
// at least the external requirement (no message 720).
TEST_F(ExternalPressure, HeadDriverRaisesTheDesignToTheExternalRequirement) {
    const int64_t k = 7;
    ZTYP(k) = 7;
    ZMAT(k) = 1109;
    ZOD(k) = 96;
    ZNO(124) = 300;
    ZDIMB(124) = 3;
    ZDIMA(124) = 0.125f;
    ZTKS(124) = 1;
    ZTKS(125) = 2;
    ZMAT(123) = 4;
    ZMAT(129) = 1;
    RC(70) = 5;
    RC(74) = -100;
    RC(4) = 1;
    RC(rc::ICOMP) = 7;
    B_HEAD_COMPONENT(k, 0);
    int64_t not_stored = 1;
    DSKIO(1, 1, 5, k, not_stored);
    ASSERT_EQ(not_stored, 0);
    const auto& rd = engine().records.read.word;
    // UG-32(f) for 5 psi needs hardly any wall; the external 100 psi does.
    EXPECT_LT(rd(24), 0.2f);
    EXPECT_GT(rd(50), 0.3f);
    EXPECT_GE(rd(4), rd(50));
    EXPECT_EQ(ZTKS(k), rd(4));
    EXPECT_FALSE(emitted(720, 7));
    EXPECT_EQ(rd(97), 0.0f);  // the final thickness passes
}

// Stiffening rings of the shell: a total length of 0.95 times the largest
// unsupported length gets one ring (ratio above 0.9); 0.85 gets none.
TEST_F(ExternalPressure, ShellRingCountFromTheLargestLength) {
    EpcalArgs a = cylinder(48, 0.375f, 100, 15);
    a.k = 1;
    B_EPCAL(a, record);
    const float largest = w(99);
    ASSERT_GT(largest, 0.0f);
    for (float share : {0.95f, 0.85f}) {
        record.assign(600, 0.0f);
        record[69] = share * largest;  // word 70: length to divide
        a = cylinder(48, 0.375f, 100, 15);
        a.k = 1;
        B_EPCAL(a, record);
        EXPECT_EQ(w(119), share > 0.9f ? 1.0f : 0.0f) << share;
    }
}

// A head whose material has no allowable stress stores no records and keeps
// its input cells.
TEST_F(ExternalPressure, HeadWithoutAllowableStressStoresNothing) {
    // A material fetch that finds nothing.
    set_mat_prop_fetch(
        [](int64_t, float, float&, float, float) { engine().material.result.fill(0.0f); });
    const int64_t k = 6;
    ZTYP(k) = 2;
    ZMAT(k) = 2999;
    ZOD(k) = 40;
    ZNO(125) = 300;
    ZTKS(124) = 1;
    ZTKS(125) = 2;
    ZMAT(123) = 4;
    RC(71) = 100;
    RC(4) = 1;
    B_HEAD_COMPONENT(k, 1);
    set_mat_prop_fetch(nullptr);
    EXPECT_EQ(ZOD(k), 40.0f);
    EXPECT_EQ(ZTKS(k), 0.0f);
    int64_t not_stored = 0;
    DSKIO(1, 1, 5, k, not_stored);
    EXPECT_EQ(not_stored, 1);
}

}  // namespace
}  // namespace hx
