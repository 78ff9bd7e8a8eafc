// The joint analysis works each element's terms, its points' deflection
// functions and the plate factors of the load cases once per analysis, the
// power terms only where the joint uses them, and holds its values to
// +-1.2e38 by the processor's own max and min. None of it may move a bit:
// the analysis is compared with its earlier working (the reference) on
// every record word, the written marks of the words where the build keeps
// them, the chart flags, the factor f and the answer, over a table of
// joints, loads, joint counts, earlier record contents and chart flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "parts/expansion/joint_analysis.h"
#include "parts/expansion/joint_analysis_reference.h"

namespace hx {
namespace {

// A carbon-steel joint without knuckles (the spring-rate case of the
// analysis tests): shell 24.5 x 0.25 in, joint OD 30 in, plate 0.5 in,
// outer cylinder 0.25 in, ls 10 in, lc 2 in.
JointAnalysisInput plain_joint() {
    JointAnalysisInput in;
    in.ds = 24.5f;
    in.ts = 0.25f;
    in.es = in.ej = in.ec = 29e6f;
    in.dj = 30;
    in.t = 0.5f;
    in.tc = 0.25f;
    in.ls = 10;
    in.lc = 2;
    in.n = 1;
    return in;
}

struct Geometry {
    const char* name;
    void (*shape)(JointAnalysisInput&);
    bool refused = false;
};

const Geometry kGeometries[] = {
    {"no knuckles", [](JointAnalysisInput&) {}},
    // The sample joint: shell 24.75 x 0.375, Dj 30.75, ri = ro = 1.125,
    // flanges 1 in, ls 90.375, lc 1, E 28.3e6 (one chart A look-up).
    {"equal knuckles",
     [](JointAnalysisInput& in) {
         in.ds = 24.75f;
         in.ts = in.t = in.tc = 0.375f;
         in.dj = 30.75f;
         in.ri = in.ro = 1.125f;
         in.li = in.lo = 1;
         in.ls = 90.375f;
         in.lc = 1;
         in.es = in.ej = in.ec = 28.3e6f;
     }},
    // Its corroded state: ro + cj, thinner walls (chart A and B twice).
    {"unequal knuckles",
     [](JointAnalysisInput& in) {
         in.ds = 24.75f;
         in.ts = in.t = in.tc = 0.25f;
         in.dj = 30.75f;
         in.ri = 1.125f;
         in.ro = 1.25f;
         in.li = in.lo = 1;
         in.ls = 88.8125f;
         in.lc = 1;
         in.es = in.ej = in.ec = 28.3e6f;
     }},
    {"inner knuckle only",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.li = 1;
     }},
    {"outer knuckle only",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ro = 1.5f;
         in.lo = 1;
     }},
    // Point 2 at x = ls and x = lc exactly (the thinner wall there).
    {"points on the wall steps",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.ls = 0.5f;
     }},
    // No outer cylinder: element 2 is the knuckle, both its points at x = 0.
    {"no outer cylinder",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.tc = in.lc = 0;
     }},
    // A knuckle with a shell of no wall: the point on the shell keeps the
    // membrane deflection the record held.
    {"shell of no wall",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = 1.5f;
         in.li = 1;
         in.ts = 0;
     }},
    // Moduli of three materials, walls unlike the plate's: the knuckle fit
    // with its powers, P below and above 1.
    {"three materials",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.es = 27.9e6f;
         in.ej = 29.2e6f;
         in.ec = 26.1e6f;
         in.ts = 0.3125f;
         in.tc = 0.75f;
     }},
    // No outer-cylinder modulus: U of the outer knuckle is taken from the
    // record.
    {"no outer modulus",
     [](JointAnalysisInput& in) {
         in.dj = 36;
         in.ri = in.ro = 1.5f;
         in.li = in.lo = 1;
         in.ec = 0;
         in.tc = 0.375f;
     }},
    // A thin plate, Di/t = 240: the other power terms of the charts.
    {"thin plate",
     [](JointAnalysisInput& in) {
         in.t = 0.1f;
         in.ri = in.ro = 0.3f;
         in.li = in.lo = 0.5f;
         in.dj = 27;
     }},
    // Refused: no plate width, no thickness, no modulus.
    {"no plate width", [](JointAnalysisInput& in) { in.dj = 24.5f; }, true},
    {"no thickness", [](JointAnalysisInput& in) { in.t = 0; }, true},
    {"no modulus", [](JointAnalysisInput& in) { in.ej = 0; }, true},
};

struct Loads {
    const char* name;
    float p, a0, b0, c0, d0;
    bool alternative;
};

const Loads kLoads[] = {
    {"pressure and axial terms", 150, 2000, 500, -300, 800, false},
    {"axial terms alone", 0, -1500, 200, 100, -50, false},
    {"the fixed tubesheet's load set", 150, 109.159439f, 18.7914581f, 99.8248672f, 61.13f, true},
    // Far past single precision: the held values and infinities.
    {"overflowing", 3e37f, -3e38f, 3e38f, 1e30f, -2e38f, false},
};

// Every word of the two records, the same bits (a NaN included).
void expect_same_record(const JointRecord& got, const JointRecord& want) {
    for (std::size_t n = 1; n <= want.size(); ++n) {
        const float g = got.data()[n - 1], r = want.data()[n - 1];
        uint32_t gb = 0, rb = 0;
        std::memcpy(&gb, &g, 4);
        std::memcpy(&rb, &r, 4);
        EXPECT_EQ(gb, rb) << "word " << n << ": " << g << " against " << r;
#if HX_UNWRITTEN_CHECK
        EXPECT_EQ(got.origin[n - 1], want.origin[n - 1]) << "written mark of word " << n;
#endif
    }
}

// The record a joint design leaves before the analysis: cleared, or holding
// the words of an earlier joint (every word a value of its own).
void fill_earlier(JointRecord& w, bool earlier) {
    for (std::size_t n = 1; n <= w.size(); ++n)
        w(static_cast<long long>(n)) = earlier ? 0.37f * static_cast<float>(n) - 41.5f : 0.0f;
}

TEST(ExjAnalysisWorking, EqualsTheReferenceBitForBit) {
    for (const Geometry& geometry : kGeometries)
        for (const Loads& loads : kLoads)
            for (int64_t n : {0, 1, 3})
                for (bool earlier : {false, true})
                    for (int flag : {0, 1}) {
                        SCOPED_TRACE(testing::Message()
                                     << geometry.name << ", " << loads.name << ", n = " << n
                                     << (earlier ? ", earlier record" : ", cleared record")
                                     << ", flags " << flag);
                        JointAnalysisInput in = plain_joint();
                        geometry.shape(in);
                        in.n = n;
                        in.p = loads.p;
                        in.a0 = loads.a0;
                        in.b0 = loads.b0;
                        in.c0 = loads.c0;
                        in.d0 = loads.d0;
                        if (loads.alternative) {
                            in.alternative_loads = true;
                            in.t1 = 20.5f;
                            in.t2 = -7.25f;
                            in.t3 = 3.125f;
                            in.t4 = 11;
                            in.q5 = 140;
                            in.q7 = -12.5f;
                        }
                        // The analysis takes a knuckle fit value and a
                        // modulus ratio of the record (words 101, 110, 111)
                        // where it has none of its own.
                        JointRecord got, want;
                        fill_earlier(got, earlier);
                        fill_earlier(want, earlier);
                        ChartFlags got_flags{flag, flag}, want_flags{flag, flag};
                        float got_f = -1, want_f = -1;
                        const bool got_ok = joint_analysis(in, got, got_flags, got_f);
                        const bool want_ok =
                            joint_reference::joint_analysis(in, want, want_flags, want_f);
                        ASSERT_EQ(got_ok, want_ok);
                        ASSERT_EQ(got_ok, !geometry.refused);
                        EXPECT_EQ(std::memcmp(&got_f, &want_f, sizeof got_f), 0) << got_f;
                        EXPECT_EQ(got_flags.a_out, want_flags.a_out);
                        EXPECT_EQ(got_flags.b_out, want_flags.b_out);
                        expect_same_record(got, want);
                    }
}

// The knuckle fit and the chart ratios alone, over the ratios' ranges and
// their edges: P and U at, below and above 1 (U = 1 is the shortcut of the
// power), S below the 0.4 floor, a fit value of an earlier element; the
// chart ratios for each knuckle arrangement and both power branches.
TEST(ExjAnalysisWorking, KnuckleFitAndChartRatiosEqualTheReference) {
    const float ratios[] = {-0.5f, 0, 0.25f, 0.999999f, 1, 1.000001f, 1.6f, 4};
    for (float p : ratios)
        for (float u : ratios)
            for (float s : {0.1f, 0.4f, 1.3f, 7.5f}) {
                const KnuckleFit got = exj_knuckle_factor(p, u, s, 0.75f);
                const KnuckleFit want = joint_reference::exj_knuckle_factor(p, u, s, 0.75f);
                SCOPED_TRACE(testing::Message() << "P " << p << ", U " << u << ", S " << s);
                EXPECT_EQ(std::memcmp(&got.x, &want.x, sizeof got.x), 0);
                for (auto field : {&KnuckleFit::aq, &KnuckleFit::ar, &KnuckleFit::as,
                                   &KnuckleFit::at, &KnuckleFit::z, &KnuckleFit::s_prime})
                    EXPECT_EQ(std::memcmp(&(got.*field), &(want.*field), sizeof(float)), 0);
            }
    struct Knuckles {
        float ri, ro;
    };
    for (const Knuckles k : {Knuckles{0, 0}, Knuckles{1.5f, 0}, Knuckles{0, 1.5f},
                             Knuckles{1.5f, 1.5f}, Knuckles{1.5f, 2}})
        for (float t : {0.1f, 0.5f, 2.0f})  // Di/t 240, 48, 12
            for (int flag : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "ri " << k.ri << ", ro " << k.ro << ", t " << t);
                JointRecord got, want;
                fill_earlier(got, true);
                fill_earlier(want, true);
                for (JointRecord* w : {&got, &want}) {
                    (*w)(417) = t;
                    (*w)(424) = k.ri;
                    (*w)(425) = k.ro;
                    (*w)(332) = (*w)(333) = t;
                    (*w)(334) = 12.25f;
                    (*w)(335) = 17.75f;
                    (*w)(338) = 1.5f;  // L1/Di = 0.0625: the short-length correction
                    (*w)(339) = 4.75f;
                    (*w)(435) = 24;
                }
                ChartFlags got_flags{flag, flag}, want_flags{flag, flag};
                float got_f = -1, want_f = -1;
                B_EXJ_CHART_RATIOS(got, got_flags, got_f);
                joint_reference::B_EXJ_CHART_RATIOS(want, want_flags, want_f);
                EXPECT_EQ(std::memcmp(&got_f, &want_f, sizeof got_f), 0);
                EXPECT_EQ(got_flags.a_out, want_flags.a_out);
                EXPECT_EQ(got_flags.b_out, want_flags.b_out);
                expect_same_record(got, want);
            }
}

}  // namespace
}  // namespace hx
