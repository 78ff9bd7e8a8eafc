// External pressure on cylinders and heads (B_EPCAL) with the shipped charts
// of ASME II-D (Table G, Table CS-2) and material 1109 (SA-516 70, chart
// CS-2, allowable 20.0 ksi at 300 F), worked by hand from the published
// points; and the head component driver around it.
#include "parts/shells/external_pressure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/access.h"
#include "entry/results_writer.h"
#include "material/mat_prop_hook.h"
#include "material/material_fixture.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/head_record.h"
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
    // B_EPCAL on a fresh record for a cylinder with L = Do in the given
    // units; the seconds it took.
    double timed_cylinder(float units, float od, float t, float p, float temperature) {
        record.assign(600, 0.0f);
        EpcalArgs a = cylinder(od, t, od, p);
        a.units = units;
        a.temperature = temperature;
        // Processor time, which other tests sharing the cores do not move.
        const std::clock_t start = std::clock();
        B_EPCAL(a, record);
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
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
    EXPECT_NEAR(w(cyl::ALLOWABLE_EXTERNAL_PRESSURE), 4.0 * b / (3.0 * 40.0),
                4.0 * b / 120.0 * 5e-4);
    EXPECT_EQ(w(cyl::EXTERNAL_CHECK_FAILS), 0.0f);  // adequate
    EXPECT_EQ(w(cyl::EXTERNAL_MATERIAL), 1109.0f);
    EXPECT_EQ(w(102), 1.0f);  // chart family CS
    EXPECT_EQ(w(103), 2.0f);  // curve 2
    // Required thickness for 15 psi on the 0.005 in grid (no allowances),
    // L/Do = 1, CS-2 at 300 F; below A = 0.000172 the chart is elastic
    // (B = A E / 2, E = 29.0e6 psi), above it log-log between (0.000172,
    // 2500) and (0.000783, 11300): B = 2500 (A / 0.000172)^0.99530.
    //   t = 0.125: Do/t = 320, A (Table G, log-log between Do/t 300 at
    //     0.000254 and 400 at 0.000165) = 0.00023057, B = 3346.7,
    //     Pa = 4 B / (3 x 320) = 13.94 psi < 15: fails;
    //   t = 0.130: Do/t = 307.69, A = 0.00024454, B = 3548.5,
    //     Pa = 4 B / (3 x 307.69) = 15.38 psi >= 15: holds.
    // So t = 0.130 in (on the grid; linear interpolation of Table G gives
    // the same two verdicts: 14.3 and 15.5 psi).
    EXPECT_NEAR(w(cyl::EXTERNAL_REQUIRED_THICKNESS), 0.130f, 1e-4f);
    EXPECT_NEAR(w(113), 0.130f, 1e-4f);
    // Largest unsupported length with 1.0 in: Do/t = 40 holds 15 psi at any
    // length (long-cylinder A = 1.1 / 40^2 = 0.00069, B about 9960 psi,
    // Pa about 330 psi), so the 10 in steps run to the bound
    // max(3 L, 51 Do) = max(120, 2040) = 2040 in, a multiple of 10.
    EXPECT_FLOAT_EQ(w(99), 2040.0f);
}

// UG-28(c)(1) for an SA-179 tube (material 1403, chart CS-1), Do = 0.75
// in, t = 0.065 in, L = 96 in at 300 F: Do/t = 11.5385, L/Do = 128 taken as
// 50; Table G at L/Do 50 between Do/t 10 (0.0111) and 15 (0.0049), log-log:
// A = 0.0111 x (0.0049 / 0.0111)^(ln 1.15385 / ln 1.5 = 0.35293) =
// 0.0083174; Table CS-1 at 300 F between (0.002, 12300) and (0.0095,
// 13800), log-log: B = 12300 x (0.0083174 / 0.002)^0.073858 = 13665.2 psi
// (the library's reading, unrounded); Pa = 4 B / (3 Do/t) = 4 x 13665.2 /
// 34.6154 = 1579.1 psi >= 150 psi.
TEST_F(ExternalPressure, SeamlessTubeReadsChartCs1) {
    EpcalArgs a = cylinder(0.75f, 0.065f, 96, 150);
    a.material = 1403;
    B_EPCAL(a, record);
    EXPECT_NEAR(w(73), 11.5385f, 1e-3f);
    EXPECT_FLOAT_EQ(w(72), 50.0f);
    EXPECT_NEAR(w(74), 0.0083174f, 1e-6f);
    EXPECT_NEAR(w(75), 13665.2f, 1.0f);
    EXPECT_NEAR(w(cyl::ALLOWABLE_EXTERNAL_PRESSURE), 1579.1f, 0.2f);
    EXPECT_EQ(w(cyl::EXTERNAL_CHECK_FAILS), 0.0f);
    EXPECT_EQ(w(102), 1.0f);  // chart family CS
    EXPECT_EQ(w(103), 1.0f);  // curve 1
}

// The same SA-179 tube in an SI job: Do = 19.05 mm, t = 1.651 mm, L =
// 2438.4 mm at 148.89 C, 1.0342 N/mm2 (150 psi): the evaluation runs in
// inches (Do/t = 0.75 / 0.065 = 11.5385 as above) and the record holds the
// net thickness evaluated in mm, 0.065 x 25.4 = 1.651 mm (not 0.065 / 25.4),
// so that t times Do/t gives back Do.
TEST_F(ExternalPressure, RecordLengthsAreInTheJobsUnit) {
    EpcalArgs a = cylinder(19.05f, 1.651f, 2438.4f, 150 * 0.006894757f);
    a.units = 2;
    a.temperature = 148.889f;
    a.material = 1403;
    B_EPCAL(a, record);
    EXPECT_NEAR(w(73), 11.5385f, 1e-3f);
    EXPECT_NEAR(w(71), 1.651f, 1e-5f);
    EXPECT_NEAR(w(71) * w(73), 19.05f, 2e-3f);
}

// Design external pressures far beyond the shell (1e4 psi, and -1000 bar
// taken by its magnitude) end on the step grid after a few dozen trials:
// the search cost does not grow with the pressure. Do/t < 4 here, so
// A = 1.1 / (Do/t)^2 >= 0.1 is capped at 0.1 where CS-2 at 300 F reads
// B = 17600 psi; Pa1 = (2.167 / (Do/t) - 0.0833) B governs Pa2 =
// 2 So / (Do/t) (1 - 1/(Do/t)) with So = min(2 x 20000, 0.9 x 2 x 17600)
// = 31680 psi.
//   1e4 psi, Do = 30 in, step 0.005 in: Pa1 >= 10000 when
//     2.167 / (Do/t) >= 10000 / 17600 + 0.0833 = 0.651482, t >= 9.01914;
//     t = 9.015: Pa1 = 9994.7 fails; t = 9.020: Pa1 = 10001.1 holds
//     (Pa2 = 13322): 9.020 in.
//   -1000 bar = -100 MPa, |P| = 100 / 0.006894757 = 14503.8 psi, Do =
//     762 mm = 30 in, step 0.01 in (SI): 2.167 / (Do/t) >= 14503.8 / 17600
//     + 0.0833 = 0.907380, t >= 12.5617 in; t = 12.56: Pa1 = 14501.6
//     fails; t = 12.57: Pa1 = 14514.3 holds (Pa2 = 15430): 12.57 in =
//     319.278 mm.
TEST_F(ExternalPressure, PressuresBeyondTheShellEndOnTheGridQuickly) {
    struct Case {
        const char* label;
        float units, od, p, temperature, expected;
    };
    const Case cases[] = {
        {"1e4 psi", 1, 30, 1.0e4f, 300, 9.020f},
        {"-1000 bar", 2, 762, -100, 148.8889f, 12.57f * 25.4f},
    };
    for (const Case& c : cases) {
        const double seconds = timed_cylinder(c.units, c.od, c.od / 3.0f, c.p, c.temperature);
        EXPECT_NEAR(w(cyl::EXTERNAL_REQUIRED_THICKNESS), c.expected, c.expected * 2e-5f) << c.label;
        EXPECT_LT(seconds, 1.0) << c.label;
    }
}

// A pressure no wall below the radius holds: the search stops at the
// first grid thickness with tn + c1 + c2 >= Do / 2 with message 22, whose
// value is that thickness in the job's length unit, as word 98.
//   Do = 30 in, P = 1e6 psi, step 0.005 in: the grid 0.005, 0.010, ...
//     first reaches Do / 2 = 15 in at 15.000 in.
//   Do = 762 mm (30 in), P = 1e4 MPa, step 0.01 in: 15.00 in = 381.0 mm.
//   Do = 2000 in, P = 1e6 psi, step 0.005 in: 1000.000 in, the 200 000th
//     grid point, found in a few dozen trials.
TEST_F(ExternalPressure, NoWallHoldsThePressureStopsAtTheRadius) {
    struct Case {
        const char* label;
        float units, od, p, temperature, expected;
        const char* message;
    };
    const Case cases[] = {
        {"US", 1, 30, 1.0e6f, 300, 15.0f, "Message,Warning;  22; 2;15.000000;"},
        {"SI", 2, 762, 1.0e4f, 148.8889f, 381.0f, "Message,Warning;  22; 2;381.000000;"},
        {"US, Do = 2000 in", 1, 2000, 1.0e6f, 300, 1000.0f, "Message,Warning;  22; 2;1000.000000;"},
    };
    const std::string path = ::testing::TempDir() + "hx_epcal_message22.results";
    for (const Case& c : cases) {
        engine().messages = MESSAGE_MEMORY{};
        RC(rc::ICOMP) = 2;
        std::remove(path.c_str());
        ASSERT_TRUE(open_results_file(path.c_str()));
        const double seconds = timed_cylinder(c.units, c.od, c.od / 3.0f, c.p, c.temperature);
        close_results_file();
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_NEAR(w(cyl::EXTERNAL_REQUIRED_THICKNESS), c.expected, c.expected * 1e-6f) << c.label;
        EXPECT_EQ(w(cyl::EXTERNAL_CHECK_FAILS), 1.0f)
            << c.label;  // the given Do / 3 does not hold either
        EXPECT_NE(text.find(c.message), std::string::npos) << c.label << "\n" << text;
        EXPECT_LT(seconds, 1.0) << c.label;
    }
    std::remove(path.c_str());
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
    EXPECT_NEAR(w(cyl::ALLOWABLE_EXTERNAL_PRESSURE), (2.167 / 3 - 0.0833) * 17600, 2.0);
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
    EXPECT_NEAR(w(cyl::ALLOWABLE_EXTERNAL_PRESSURE), b / 48.0, b / 48.0 * 5e-4);
    EXPECT_EQ(w(cyl::EXTERNAL_CHECK_FAILS), 0.0f);
}

// The checks that end with a message and no result, each with the words
// that tell it: the material word (0: no result), the fails flag and the
// allowable pressure Pa.
//   A chart that is not shipped (the job names HA-3, id 203, for material
//     1109) and the job's choice 0: message 523; the check fails, never
//     passes on a missing chart value, and Pa is 0.
//   CS-2 is limited to 900 F: at 950 F message 758 (Error), Pa is 0.
//   A cone of 61 degrees (UG-33(f) ends at 60): message 21 before any
//     evaluation.
TEST_F(ExternalPressure, MessageCasesLeaveNoResult) {
    struct Word {
        int word;
        float value;
    };
    struct Case {
        const char* label;
        int64_t component;
        int message;
        std::function<void(EpcalArgs&)> edit;
        std::vector<Word> words;
    };
    const Case cases[] = {
        {"chart not shipped",
         2,
         523,
         [](EpcalArgs& a) { a.chart_override = 203; },
         {{cyl::EXTERNAL_MATERIAL, 0.0f},
          {cyl::EXTERNAL_CHECK_FAILS, 1.0f},
          {cyl::ALLOWABLE_EXTERNAL_PRESSURE, 0.0f}}},
        {"above the chart's 900 F",
         2,
         758,
         [](EpcalArgs& a) { a.temperature = 950; },
         {{cyl::ALLOWABLE_EXTERNAL_PRESSURE, 0.0f}, {cyl::EXTERNAL_MATERIAL, 0.0f}}},
        {"cone of 61 degrees",
         5,
         21,
         [](EpcalArgs& a) {
             a.length = 20;
             a.kind = 6;
             a.dl = 40;
             a.ds = 20;
             a.alpha = 61;
             a.k = 5;
         },
         {{cyl::EXTERNAL_MATERIAL, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();  // each case in a run of its own
        RC(rc::ICOMP) = static_cast<float>(c.component);
        EpcalArgs a = cylinder(40, 1.0f, 40, 15);
        c.edit(a);
        B_EPCAL(a, record);
        EXPECT_TRUE(emitted(c.message, c.component));
        for (const Word& x : c.words) EXPECT_EQ(w(x.word), x.value) << "word " << x.word;
    }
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

// The two forming allowances of a formed head, by hand. Hemispherical cover
// 7, Do = 48 in, given t = 0.5 in, c = 0.125 in, S = 20000 psi, E = 1,
// P = 100 psi inside and 15 psi outside, 10 % thinning in forming (item
// 1782), so f(t) = t / (1 - 0.10) - t:
//   required (UG-32(f) on Ro = 24 in): tr = 100 x 24 / (40000 + 80) + 0.125
//     = 0.184880 in; its allowance f = 0.184880 / 0.9 - 0.184880
//     = 0.020542 in (word 49); word 3 = tr + f; the net required thickness
//     (word 44) takes that same f off again: 100 x 24 / 40080 = 0.059880 in.
//   thickness used t = 0.5 in: f = 0.5 / 0.9 - 0.5 = 0.055556 in (word 68),
//     which UG-33 deducts: net t = 0.5 - 0.125 - 0.055556 = 0.319444 in
//     (word 71), Ro/t = 24 / 0.319444 = 75.130, A = 0.125 / 75.130
//     = 0.0016638; CS-2 at 300 F between (0.001, 12300) and (0.002, 15000)
//     log-log, Pa = B / (Ro/t).
TEST_F(ExternalPressure, HeadDriverKeepsTheFormingAllowancesOfRequiredAndUsedThickness) {
    const int64_t k = 7;
    ZTYP(k) = 7;
    ZMAT(k) = 1109;
    ZOD(k) = 48;
    ZTKS(k) = 0.5f;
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
    X(1782) = 10;  // thinning in forming of cover 7, percent
    B_HEAD_COMPONENT(k, 0);
    int64_t not_stored = 1;
    DSKIO(1, 1, 5, k, not_stored);
    ASSERT_EQ(not_stored, 0);
    const auto& rd = engine().records.read.word;
    const double tr = 100.0 * 24.0 / 40080.0 + 0.125;
    const double f_required = tr / 0.9 - tr;
    EXPECT_NEAR(rd(head::FORMING_ALLOWANCE), f_required, 1e-5);
    EXPECT_NEAR(rd(cyl::REQUIRED_THICKNESS), tr + f_required, 1e-5);
    EXPECT_NEAR(rd(44), 100.0 * 24.0 / 40080.0, 1e-5);
    const double f_used = 0.5 / 0.9 - 0.5;
    EXPECT_NEAR(rd(head::EXTERNAL_FORMING_ALLOWANCE), f_used, 1e-6);
    const double tn = 0.5 - 0.125 - f_used;
    EXPECT_NEAR(rd(71), tn, 1e-5);
    const double ai = 0.125 / (24.0 / tn);
    EXPECT_NEAR(rd(74), ai, 1e-6);
    const double b = loglog(ai, 0.001, 12300, 0.002, 15000);
    EXPECT_NEAR(rd(cyl::ALLOWABLE_EXTERNAL_PRESSURE), b / (24.0 / tn), b / (24.0 / tn) * 1e-3);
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

// The Division 2 check of a hemispherical head under vacuum (VIII-2 4.4.7.1),
// reached through B_EPCAL: it works on the net thickness and the outside
// radius in the job's unit, so the SI head gets the same treatment as the
// US one. Fhe = 0.075 Ey t / Ro; 0.55 < Fhe/Sy <= 1.6: Fic = 0.45 Sy + 0.18
// Fhe (4.4.56); 0.55 Sy < Fic < Sy: FS = 2.407 - 0.741 Fic/Sy (4.4.2); Pa =
// 2 (Fic/FS) t / Ro (4.4.58). Ey and Sy are those of SA-516 70 (Table TM-1,
// carbon steel C <= 0.30 %; Table Y-1) at the design temperature, as the
// main-part material data hold them:
//   SI: Do = 820 mm, 10 mm less c = 3 mm: t = 7 mm, Ro = 410 mm, 200 C =
//     392 F: Ey = (28.3 - 0.4 x 92/100) 1e6 psi = 27.932e6 psi = 192584.3
//     MPa, Sy = 33.04 - 0.51 x 42/50 = 32.6116 ksi = 224.8490 MPa;
//     Fhe = 0.075 x 192584.3 x 7 / 410 = 246.6019 MPa, Fhe/Sy = 1.096744,
//     Fic = 101.1821 + 44.3883 = 145.5704 MPa, FS = 2.407 - 0.741 x
//     0.647411 = 1.927266, Fha = 75.53207, Pa = 2 x 75.53207 x 7 / 410 =
//     2.579144 MPa;
//   US: Do = 48 in, 0.5 in less c = 0.125 in: t = 0.375 in, Ro = 24 in,
//     300 F: Ey = 28.3e6 psi, Sy = 33670 psi; Fhe = 0.075 x 28.3e6 x 0.375 /
//     24 = 33164.06 psi, Fhe/Sy = 0.984974, Fic = 15151.5 + 5969.53 =
//     21121.03 psi, FS = 2.407 - 0.741 x 0.627295 = 1.942174, Fha =
//     10874.94, Pa = 2 x 10874.94 x 0.375 / 24 = 339.842 psi.
TEST_F(ExternalPressure, DivisionTwoHemisphereAtItsNetThicknessInBothUnitSystems) {
    struct Case {
        const char* label;
        float units, od, t, c, p, temperature, ey, sy, tn;
        double fhe, fic, fs, pa;
    };
    const Case cases[] = {
        {"SI", 2, 820, 10, 3, 0.1f, 200, 192584.3f, 224.8490f, 7, 246.6019, 145.5704, 1.927266,
         2.579144},
        {"US", 1, 48, 0.5f, 0.125f, 15, 300, 28.3e6f, 33670, 0.375f, 33164.06, 21121.03, 1.942174,
         339.842},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        record.assign(600, 0.0f);
        X(1109) = 2;
        RC(rc::UNIT_SYSTEM) = c.units;
        HeadMatlRecord& m = engine().main_matl.head[2];
        m(18) = c.sy;
        m(21) = c.ey;
        record[4] = c.od;  // word 5: Do
        EpcalArgs a = cylinder(c.od, c.t, 0, c.p);
        a.units = c.units;
        a.kind = 7;
        a.k = 7;
        a.c1 = c.c;
        a.temperature = c.temperature;
        B_EPCAL(a, record);
        EXPECT_NEAR(w(71), c.tn, c.tn * 1e-6);  // net thickness, job unit
        EXPECT_NEAR(w(104), c.od / 2, c.od / 2 * 1e-6);
        EXPECT_NEAR(w(80), c.fhe, c.fhe * 1e-5);
        EXPECT_NEAR(w(82), c.fic, c.fic * 1e-5);
        EXPECT_NEAR(w(83), c.fs, c.fs * 1e-5);
        EXPECT_NEAR(w(cyl::ALLOWABLE_EXTERNAL_PRESSURE), c.pa, c.pa * 1e-5);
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
