// Bellows joints by ASME VIII-1 Appendix 26 and the expansion-joint
// cylinder: the coefficient look-ups, the temperature limit of a bellows
// material and the end-ring defaults of a joint cylinder. Expected values
// are the tables' own rows or hand calculations written beside each case.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "data/access.h"
#include "parts/expansion/bellows_coefficients.h"
#include "parts/expansion/bellows_joint.h"
#include "parts/expansion/expansion_cylinders.h"
#include "parts/expansion/joint_messages.h"
#include "parts/shells/shells_fixture.h"
#include "run/record_store.h"

namespace hx {
namespace {

// B1, B2, B3 of toroidal bellows: 1 below x = 1, linear between rows, row 20
// from 20 on. x = 19.5: halfway between (21.9, 2.7, 9.5) and (23.3, 2.8,
// 10.0) = (22.6, 2.75, 9.75); x = 5.25: (3.6, 1.0, 2.3) + 0.25 ((4.6, 1.1,
// 2.8) - (3.6, 1.0, 2.3)) = (3.85, 1.025, 2.425).
TEST(ToroidCoefficients, TableRows) {
    struct Case {
        float x, b1, b2, b3;
    };
    for (const Case& c :
         {Case{0.5f, 1, 1, 1}, Case{19.5f, 22.6f, 2.75f, 9.75f}, Case{25, 23.3f, 2.8f, 10},
          Case{5.25f, 3.85f, 1.025f, 2.425f}, Case{-3, 1, 1, 1}}) {
        float b1 = 0, b2 = 0, b3 = 0;
        B_TOROID_COEFFS(c.x, b1, b2, b3);
        EXPECT_NEAR(b1, c.b1, 1e-5f) << c.x;
        EXPECT_NEAR(b2, c.b2, 1e-5f) << c.x;
        EXPECT_NEAR(b3, c.b3, 1e-5f) << c.x;
    }
}

// The Cp, Cf, Cd tables are not carried: the look-up says so and leaves its
// outputs alone.
TEST(BellowsCoefficients, TablesNotCarried) {
    EXPECT_EQ(bellows_coefficient_tables(), nullptr);
    float cp = -1, cf = -1, cd = -1;
    EXPECT_FALSE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 3.0f));
    EXPECT_EQ(cp, -1);
    EXPECT_EQ(cf, -1);
    EXPECT_EQ(cd, -1);
}

// The evaluation on the published rows of the Cp table for C1 <= 0.3: the
// rows for C2 = 2.0 to 4.0 are all 0.95, -2.073, -3.622, 29.136, -49.394,
// 13.333. At C1 = 0.2: 0.95 - 0.4146 - 0.14488 + 0.233088 - 0.0790304 +
// 0.00426656 = 0.5488442, at C2 = 3.0 and, along the zero slope of the rows
// 3.5 and 4.0, at C2 = 4.5. C1 = 0.31 takes the other table (rows of 0
// here).
TEST(BellowsCoefficients, PolynomialRowsInterpolatedInC2) {
    BellowsCoefficientTables t{};
    for (std::size_t r = 8; r < 13; ++r)
        t.cp_low[r] = {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f};
    float cp = 0, cf = 0, cd = 0;
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 3.0f, &t));
    EXPECT_NEAR(cp, 0.5488442f, 2e-6f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.2f, cp, cf, cd, 4.5f, &t));
    EXPECT_NEAR(cp, 0.5488442f, 2e-6f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.3f, cp, cf, cd, 2.0f, &t));
    EXPECT_GT(cp, 0.1f);
    ASSERT_TRUE(B_BELLOWS_COEFFS(0.31f, cp, cf, cd, 2.0f, &t));
    EXPECT_EQ(cp, 0);
    // C2 = 1.8 lies halfway between the rows 1.6 (zeros) and 2.0.
    EXPECT_NEAR(bellows_table_value(t.cp_low, 0.2f, 1.8f), 0.5488442f / 2, 2e-6f);
}

// The temperature limit of 26-2: listed material standard and UNS number, a
// listed standard with another number, an unlisted standard named
// "SA", and a number cut by the end of the name.
TEST(BellowsMaterials, TemperatureLimit) {
    EXPECT_EQ(bellows_temperature_limit("SB-443 N06625 plate", true), 800);
    EXPECT_EQ(bellows_temperature_limit("SB-443 N06600 plate", true), 0);
    EXPECT_EQ(bellows_temperature_limit("SA-240 304 plate", false), 425);
    EXPECT_EQ(bellows_temperature_limit("SB-443 N066", true), 0);
    EXPECT_EQ(bellows_temperature_limit("ALLOY 625", true), 0);
}

// Every UNS number that the authored table of 26-2 lists for a standard
// gives the limit with that standard, and every other N number of the table
// gives none: read from the table's own source text, so that the block of
// lists the library carries is checked row by row against what was written.
// (The name's UNS number is taken from its first capital N, so the R and J
// numbers of the table cannot be matched and are not asked for.)
TEST(BellowsMaterials, EveryListedNumberAgreesWithTheAuthoredTable) {
    std::ifstream in(std::string(HX_SOURCE_DIR) + "/src/parts/expansion/bellows_materials.cpp");
    ASSERT_TRUE(in) << "bellows_materials.cpp";
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // Named lists: constexpr std::string_view kSbNNN = "..." "...";
    std::map<std::string, std::string> named;
    const std::regex list_re(R"re(std::string_view (kSb\d+) =\s*((?:"[^"]*"\s*)+);)re");
    const std::regex piece_re(R"re("([^"]*)")re");
    for (std::sregex_iterator m(source.begin(), source.end(), list_re), end; m != end; ++m) {
        const std::string pieces = (*m)[2];
        std::string joined;
        for (std::sregex_iterator q(pieces.begin(), pieces.end(), piece_re); q != end; ++q)
            joined += (*q)[1];
        named[(*m)[1]] = joined;
    }
    // Rows: {"SB-163", kSb163} or {"SB-127", "N04400"}.
    std::map<std::string, std::set<std::string>> listed;
    std::set<std::string> every_n;
    const std::regex row_re(R"re(\{"(S[ABF]-\d+)", (?:(kSb\d+)|"([^"]*)")\})re");
    const std::regex uns_re(R"re([A-Z]\d{5})re");  // N, R and J numbers
    for (std::sregex_iterator m(source.begin(), source.end(), row_re), end; m != end; ++m) {
        const std::string uns = (*m)[2].matched ? named.at((*m)[2]) : std::string((*m)[3]);
        ASSERT_FALSE(uns.empty()) << (*m)[1];
        for (std::sregex_iterator u(uns.begin(), uns.end(), uns_re); u != end; ++u) {
            listed[(*m)[1]].insert((*u)[0]);
            if ((*u).str()[0] == 'N') every_n.insert((*u)[0]);
        }
    }
    ASSERT_EQ(named.size(), 9u);
    ASSERT_EQ(listed.size(), 76u);
    for (const auto& [spec, numbers] : listed)
        for (const std::string& uns : every_n) {
            const float expected = numbers.count(uns) ? 425.0f : 0.0f;
            EXPECT_EQ(bellows_temperature_limit(spec + " " + uns + " plate", false), expected)
                << spec << " " << uns;
        }
}

using JointCylinder = test::ShellTest;

// End-ring defaults of a joint cylinder of 72 in OD on a 60 in shell, c =
// 0.125 in, P = 150 psi, S = 20000 psi.
TEST_F(JointCylinder, StyleDefaults) {
    struct Case {
        int64_t style;
        float t, treq, shell_t;
        int64_t style_out;
        float w39, w37, w38, a, b;
    };
    // Style 1, t = 0.625: w = (72 - 2 (0.625 - 0.125) - 60)/2 = 5.5; A = 3 t
    //   = 1.875, B = 0.7 t = 0.4375.
    // Style 1, t = 0.6875 > 5/8: style 2, w = (72 - 1.125 - 60)/2 = 5.4375,
    //   A = w, B = 0.48125.
    // Style 4, t = 0.375: w = 5.75; tr = 0.125 + 0.707 (5.75) sqrt(150/20000)
    //   = 0.477064 > treq 0.3: word 37 = 0.477064, word 38 = 0.5 (1/16 up),
    //   A = 1.5, B = 0.35.
    // Style 6, treq = 0.7 > 5/8: style 7; word 37 = max(2 treq, tr) = 1.4,
    //   word 38 = 1.4375; B = min(1.5 x 0.5, 1.5 x 1.4375) = 0.75.
    // Style 5 (the conical closure (c)), t = 0.375: w = 5.75; word 37 =
    //   Do P / (0.3085029 (S - 0.6 P)) = 72 (150) / (0.3085029 x 19910) =
    //   1.758299, word 38 = 1.8125 (1/16 up); the sketch has neither A nor
    //   B, and both words keep what they held (-1, -2).
    const Case cases[] = {
        {1, 0.625f, 0.3f, 0.5f, 1, 5.5f, 0.3f, 0.625f, 1.875f, 0.4375f},
        {1, 0.6875f, 0.3f, 0.5f, 2, 5.4375f, 0.3f, 0.6875f, 5.4375f, 0.48125f},
        {4, 0.375f, 0.3f, 0.5f, 4, 5.75f, 0.477064f, 0.5f, 1.5f, 0.35f},
        {6, 0.375f, 0.7f, 0.5f, 7, 5.75f, 1.4f, 1.4375f, -1, 0.75f},
        {5, 0.375f, 0.3f, 0.5f, 5, 5.75f, 1.758299f, 1.8125f, -1, -2},
    };
    for (const Case& c : cases) {
        engine().records.write.word.fill(0);
        engine().records.write.word(126) = -1;
        engine().records.write.word(127) = -2;
        float od = 72, w35 = 0, w36 = 0, w37 = 0, w38 = 0, w39 = 0;
        int64_t style = c.style;
        B_EXJ_DIM_DEFAULTS(60, od, c.shell_t, c.t, c.treq, 1109, 150, 20000, 0.0625f, w35, w36, w37,
                           w38, w39, 0.125f, style, 0);
        EXPECT_EQ(style, c.style_out) << c.style;
        EXPECT_NEAR(w39, c.w39, 1e-5f) << c.style;
        EXPECT_NEAR(w37, c.w37, 1e-5f) << c.style;
        EXPECT_NEAR(w38, c.w38, 1e-5f) << c.style;
        EXPECT_NEAR(engine().records.write.word(126), c.a, 1e-5f) << c.style;
        EXPECT_NEAR(engine().records.write.word(127), c.b, 1e-5f) << c.style;
    }
}

// An end-ring override thinner than the ring the style needs: message 545,
// and the override is kept in word 135.
TEST_F(JointCylinder, ThinRingOverrideWarns) {
    float od = 72, w35 = 0, w36 = 0, w37 = 0, w38 = 0, w39 = 0;
    int64_t style = 4;
    RC(rc::ICOMP) = 115;
    B_EXJ_DIM_DEFAULTS(60, od, 0.5f, 0.375f, 0.3f, 1109, 150, 20000, 0.0625f, w35, w36, w37, w38,
                       w39, 0.125f, style, 0.25f);
    EXPECT_FLOAT_EQ(engine().records.write.word(135), 0.25f);
    EXPECT_FLOAT_EQ(w38, 0.5f);
    EXPECT_TRUE(has_message(545));
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// A toroidal bellows of SA-240 304 (rings and collar of SA-516 70) on a
// 24.5 in x 0.25 in shell: Db = 24 in, Dm = 28 in, S = 20000 psi.
BellejArgs toroid(float temperature, float movement) {
    namespace b = bellej;
    BellejArgs g;
    g(b::TEMPERATURE) = temperature;
    g(b::MATERIAL) = 1123;
    g(b::RING_MATERIAL) = 1109;
    g(b::COLLAR_MATERIAL) = 1109;
    g(b::SHELL_OD) = 24.5f;
    g(b::SHELL_T) = 0.25f;
    g(b::DB) = 24;
    g(b::DM) = 28;
    g(b::FORM) = 6;
    g(b::ALLOWABLE) = 20000;
    g(b::MOVEMENT) = movement;
    return g;
}

class ToroidalBellows : public test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        use_scratch_folder();
    }
    // The bellows of toroid(300, 0) checked at t = 0.05 in under 150 psi
    // with N = 2 and a collar of `collar_t` (0: the default); its record
    // loaded into the read buffers.
    static void check_given_thickness(float collar_t = 0) {
        namespace b = bellej;
        RC(rc::SHELL_DESIGN_PRESSURE) = 150;
        ZDIMC(117) = 0.05f;
        D(195) = 1;
        BellejArgs g = toroid(300, 0);
        g(b::CONVOLUTIONS) = 2;
        g(b::COLLAR_T) = collar_t;
        B_BELLEJ(g);
        int64_t not_stored = 1;
        DSKIO(1, 0, 0, 118, not_stored);
        ASSERT_EQ(not_stored, 0);
    }
};

// A toroidal bellows (26-8) checked at a given ply thickness, US units:
// Db = 24 in, Dm = 28 in (given), t = 0.05 in, n = 1, N = 2, r = 1.375 in
// (default), P = 150 psi.
//   tp = t sqrt(Db/Dm) = 0.05 sqrt(24/28) = 0.0462910 in;
//   S2 = r P / (2 n tp) = 1.375 (150) / 0.092582 = 2227.75 psi;
//   S3 = (r/(n tp)) ((Dm - r)/(Dm - 2 r)) P = 29.7035 (26.625/25.25) 150
//      = 4698.14 psi;
//   x = 6.61 r^2 / (tp Dm) = 12.4970 / 1.29615 = 9.64167; table 26-8
//   between x = 9 (8.0, 1.5, 4.4) and 10 (9.2, 1.6, 4.9): B1 = 8.7700,
//   B2 = 1.56417, B3 = 4.72083;
//   Kb = (n/N) Dm Eb (tp/r)^3 B3 / (12 (1 - nu^2)) with the material's Eb
//   and nu (words 2 and 165).
TEST_F(ToroidalBellows, CheckedAtAGivenThickness) {
    check_given_thickness();
    const auto w = [](int n) { return engine().records.read.word(n); };
    EXPECT_EQ(w(102), 6);
    EXPECT_NEAR(w(45), 0.0462910f, 1e-6f);
    EXPECT_NEAR(w(160), 2227.75f, 0.05f);
    EXPECT_NEAR(w(130), 4698.14f, 0.1f);
    EXPECT_NEAR(w(169), 9.64167f, 2e-4f);
    EXPECT_NEAR(w(170), 8.7700f, 3e-4f);
    EXPECT_NEAR(w(171), 1.56417f, 3e-5f);
    EXPECT_NEAR(w(172), 4.72083f, 2e-4f);
    const float eb = w(2), nu = w(165);
    ASSERT_GT(eb, 2.0e7f);
    const float ratio = 0.0462910f / 1.375f;
    const float kb = 0.5f * 28 * eb * ratio * ratio * ratio * 4.72083f / (12 * (1 - nu * nu));
    EXPECT_NEAR(w(137), kb, 1e-3f * kb);
    EXPECT_FLOAT_EQ(w(6), 0.05f);
}

// The overall length of a toroidal bellows the job does not give holds its
// convolutions at their pitch, N max(q, 2 r) + the length allowance:
//   r = 35 mm, q = 6 r = 210 mm, N = 2, 38 mm: 2 x 210 + 38 = 458 mm
//     (bem-bellows-si; the rule 2 r N + 38 alone gives 178 mm, less than
//     the 420 mm of the two convolutions);
//   q = 2 r = 70 mm (tori touching): 2 x 70 + 38 = 178 mm, the rule's own;
//   q = 50 mm below 2 r: the tori cannot overlap, 178 mm again;
//   US units, r = 1.375 in, q = 8.25 in, N = 3, 1.5 in: 3 x 8.25 + 1.5
//     = 26.25 in.
TEST(ToroidLength, DefaultHoldsTheConvolutions) {
    EXPECT_FLOAT_EQ(toroid_default_length(35, 210, 2, 38), 458.0f);
    EXPECT_FLOAT_EQ(toroid_default_length(35, 70, 2, 38), 178.0f);
    EXPECT_FLOAT_EQ(toroid_default_length(35, 50, 2, 38), 178.0f);
    EXPECT_FLOAT_EQ(toroid_default_length(1.375f, 8.25f, 3, 1.5f), 26.25f);
}

// The bellows checked above with a collar of tc = 0.25 in and no overall
// length given: L = 2 x 8.25 + 1.5 = 18 in (q = 6 r = 8.25 in); the collar
// area Ac = (L - r) tc = (18 - 1.375) 0.25 = 4.15625 in2; L1 = q/2 + Lt =
// 4.125 in (Lt = 0 as given), Dc = tc + Db + 2 n t = 0.25 + 24 + 0.1 =
// 24.35 in; S1' = L1 Dc P / (2 Ac) = 4.125 x 24.35 x 150 / 8.3125 =
// 1812.52 psi.
TEST_F(ToroidalBellows, CollarAreaFromTheLengthThatHoldsTheConvolutions) {
    check_given_thickness(0.25f);
    const auto w = [](int n) { return engine().records.read.word(n); };
    EXPECT_FLOAT_EQ(w(10), 8.25f);
    EXPECT_FLOAT_EQ(w(167), 18.0f);
    EXPECT_FLOAT_EQ(w(168), 4.15625f);
    EXPECT_FLOAT_EQ(w(179), 24.35f);
    EXPECT_NEAR(w(124), 1812.52f, 0.02f);
}

// The designs below: SA-240 304 bellows (Eb = 28.3e6 psi at 70 F, ASME II-D
// Table TM-1, Group G, so St' = St), Db = 24 in, Dm = 28 in (given), r =
// 1.375 in, q = 6 r = 8.25 in, 3 Db = 72 in, one ply; the design search
// starts at t = 0.005 in, N = 2, and raises t by 0.005 in up to 0.2 in.
BellejArgs toroid_design(float movement) {
    return toroid(70, movement);
}

// Movement 8 in, no pressure (every stress check passes), 100000 cycles
// required. At t = 0.005 in: tp = 0.005 sqrt(24/28) = 0.00462910 in,
// x = 6.61 r^2/(tp Dm) = 96.42 > 20, so B1 = 23.3, B2 = 2.8 (row 20), and
// with e = 8/N:
//   S5 = Eb tp^2 B1 e/(34.3 r^3) = 28.3e6 x 2.142857e-5 x 23.3 x 8/(89.1666 N)
//      = 1267.72/N psi,
//   S6 = Eb tp B2 e/(5.72 r^2) = 28.3e6 x 0.0046291 x 2.8 x 8/(10.814375 N)
//      = 271349.9/N psi, St = S5 + S6 (S3 = 0 without pressure).
//   N = 4: St = 68154.4 > 65000: Nalw = (5.2e6/(68154.4 - 38300))^2 = 30338;
//   N = 5: St = 54523.5: Nalw = (6.7e6/(54523.5 - 30600))^2 = 78433;
//   N = 6: St = 45436.3: Nalw = (6.7e6/(45436.3 - 30600))^2 = 203939.
// Short of 100000 up to N = 5 (q (N + 1) = 49.5 <= 72, so N grows): the
// design passes at N = 6. With a bound of 3 evaluations (N = 2, 3, 4) the
// search ends at N = 4, whose 30338 cycles are short: the design is stored
// failing with Limit 3954 (3 evaluations, bound 3).
TEST_F(ToroidalBellows, EvaluationBoundWithShortCycleLifeFails) {
    RC(rc::SHELL_DESIGN_PRESSURE) = 0;
    ZDIMC(118) = 100000;
    const auto w = [](int n) { return engine().records.read.word(n); };
    BellejArgs g = toroid_design(8);
    B_BELLEJ(g);
    EXPECT_EQ(w(95), 6);
    EXPECT_NEAR(w(151), 203939.0f, 200.0f);
    EXPECT_FALSE(has_message(static_cast<int>(kMsgBellowsEvaluationBound)));
    ASSERT_TRUE(open_results_file(path_.c_str()));  // reading closed it

    ZOD(117) = 0;  // the first design's bellows diameter
    g = toroid_design(8);
    B_BELLEJ(g, 3);
    EXPECT_EQ(w(95), 4);
    EXPECT_NEAR(w(155), 68154.4f, 1.0f);
    EXPECT_NEAR(w(151), 30338.0f, 30.0f);
    EXPECT_EQ(ZDIMI(118), w(151));
    const test::Message m = message(static_cast<int>(kMsgBellowsEvaluationBound));
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_EQ(m.component, 117);
    EXPECT_EQ(m.value1, 3);
    EXPECT_EQ(m.value2, 3);
}

// P = 3000 psi, S = 20000 psi: S3 = (r/tp) ((Dm - r)/(Dm - 2 r)) P falls as
// t grows, and at the largest ply t = 0.005 + 39 x 0.005 = 0.2 in (tp =
// 0.185164 in) it is 7.42584 x 1.054455 x 3000 = 23490.7 psi > S: the
// design fails at every thickness and is stored failing at 0.2 in with
// Limit 3953 (0.2, 0.2).
TEST_F(ToroidalBellows, ThicknessBoundEndsWithLimit) {
    RC(rc::SHELL_DESIGN_PRESSURE) = 3000;
    BellejArgs g = toroid_design(0);
    B_BELLEJ(g);
    const auto w = [](int n) { return engine().records.read.word(n); };
    EXPECT_NEAR(w(6), 0.2f, 1e-6f);
    EXPECT_NEAR(w(130), 23490.7f, 2.0f);
    const test::Message m = message(static_cast<int>(kMsgBellowsThicknessBound));
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_NEAR(m.value1, 0.2f, 1e-6f);
    EXPECT_NEAR(m.value2, 0.2f, 1e-6f);
}

// Two plies, P = 3000 psi, a collar of SA-516 70 whose thickness is not
// given: it takes the shell wall, 0.25 in. Its stress at the reinforcing
// member (Ar = pi (3 t)^2, La = q - r = 6.875 in > (2/3) sqrt(tc Dc)) at
// t = 0.2 in: Dc = 0.25 + 24 + 4 (0.2) = 25.05 in, gap = 0 - 4 (0.2) + 8.25
// - 6.875 = 0.575 in, Dc P (n t + sqrt(tc Dc)/3 + gap/2)/(2 Ar) = 25.05 x
// 3000 x (0.4 + 0.83417 + 0.2875)/(2 x 1.130973) = 50555 psi > Sr = 20000
// psi, and more at thinner plies (and with thicker collars): the search
// ends at t = 0.2 in, and n t = 0.4 in exceeds the largest ply thickness
// 0.2 in, so the collar is thickened by the thickness step 0.0625 in and the
// search repeated, 40 times: 0.25 + 40 x 0.0625 = 2.75 in. Then the design
// is stored as it stands, with Limit 3955 (2.75, 40) and Limit 3953.
TEST_F(ToroidalBellows, CollarRepeatsEndWithLimit) {
    namespace b = bellej;
    RC(rc::SHELL_DESIGN_PRESSURE) = 3000;
    ZTKS(1) = 0.25f;
    BellejArgs g = toroid_design(0);
    g(b::PLIES) = 2;
    B_BELLEJ(g);
    EXPECT_FLOAT_EQ(g(b::COLLAR_T), 2.75f);
    const test::Message m = message(static_cast<int>(kMsgBellowsCollarBound));
    EXPECT_EQ(m.kind, "Limit");
    EXPECT_FLOAT_EQ(m.value1, 2.75f);
    EXPECT_EQ(m.value2, 40);
    EXPECT_TRUE(has_message(static_cast<int>(kMsgBellowsThicknessBound)));
}

// A U-shaped bellows (form 3) needs Cp, Cf and Cd, whose tables are not
// carried. At the first evaluation: t = 0.005 in, r0 = 3 t = 0.015 in, q =
// 2 t + 4 r0 = 0.07 in, rm = q/4 = 0.0175 in, w = 1 in (given), C1 = 2 rm/w
// = 0.035, tp = 0.00462910 in, C2 = 1.82 rm/sqrt(Dm tp) = 0.03185/0.360021
// = 0.088467. The design stops with Error 3952 (form 3, C2) in the results
// and no bellows record.
TEST_F(ToroidalBellows, UShapedWithoutTablesIsAnError) {
    namespace b = bellej;
    RC(rc::SHELL_DESIGN_PRESSURE) = 150;
    BellejArgs g = toroid_design(0);
    g(b::FORM) = 3;
    g(b::HEIGHT) = 1;
    B_BELLEJ(g);
    const test::Message m = message(static_cast<int>(kMsgBellowsTablesNotCarried));
    EXPECT_EQ(m.kind, "Error");
    EXPECT_EQ(m.component, 117);
    EXPECT_EQ(m.value1, 3);
    EXPECT_NEAR(m.value2, 0.088467f, 2e-6f);
    int64_t not_stored = 0;
    DSKIO(1, 0, 0, 118, not_stored);
    EXPECT_EQ(not_stored, 1);
}

}  // namespace
}  // namespace hx
