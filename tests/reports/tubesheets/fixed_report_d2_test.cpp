// The VIII-2 4.18 fixed-tubesheet report: its set-up (record, reported load
// case) and the equation pages of steps 1 to 9, caught at the page engine.
#include "reports/tubesheets/fixed_report_d2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "reports/pressure/page_capture.h"
#include "reports/tubesheets/tubesheet_writers.h"
#include "run/record_store.h"

namespace hx {
namespace {

using test::number;
using test::sent_keys;
using test::sent_pages;
using U = UHX_FIXED_RESULTS;

class FixedReportD2 : public test::PageCapture {
  protected:
    // Store an analysis record of words (n, value) under `component`.
    static void store(int64_t component, std::initializer_list<std::pair<int, float>> words) {
        auto& w = engine().records.write.word;
        for (long long n = 1; n <= 500; ++n) w(n) = 0;
        for (const auto& [n, value] : words) w(n) = value;
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, component, not_stored);
    }
    static void run_front() {
        int64_t record = 11, differ = 0;
        A(31, 15) = 1;
        B_FIXED_TS_REPORT_D2("DO ", record, differ);
    }
    static const test::SentPage& page(const std::string& key) {
        const auto& pages = sent_pages();
        const auto it = std::find_if(pages.begin(), pages.end(),
                                     [&](const test::SentPage& p) { return p.key == key; });
        EXPECT_NE(it, pages.end()) << key;
        return *it;
    }
    // Required bending and shear thicknesses of a computed case (front,
    // pass 1, slice 1).
    static void case_thickness(int c, float bend, float shear) {
        auto& r = engine().uhx_fixed_results;
        r.computed[0][0][static_cast<std::size_t>(c - 1)] = true;
        r.at(U::Hb, 1, c, 1) = bend;
        r.at(U::Hs, 1, c, 1) = shear;
    }
};

// A tubesheet whose analysis record was never stored gets the "not
// calculated" page and no page of zeros.
TEST_F(FixedReportD2, RecordNeverStoredGivesTheNotCalculatedPage) {
    run_front();
    EXPECT_EQ(sent_keys(), std::vector<std::string>{"B_MB0200"});
}

// Configuration a (both sides integral) without an expansion joint: the
// channel coefficient page, J alone (B_RL0018), gammab = 0 (B_RL0020);
// configuration d (both gasketed) with a joint KJ = 5e5: the joint page
// (B_RL0008), no shell or channel coefficients, gammab from Gs (B_RL0021).
// With Pe = 0 the bending stress is 6 Q2/(mu* (h - h'g)^2) (B_RL0026) and
// the tube stresses use 2 Q2/ao^2 (B_RL0034).
TEST_F(FixedReportD2, EquationPagesFollowConfigurationJointAndPe) {
    struct Case {
        float config, kj, pe;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {1, 1e20f, 50, {"B_RL0001", "B_RL0002", "B_RL0003", "B_RL0004", "B_RL0006", "B_RL0007",
                        "B_RL0018", "B_RL0009", "B_RL0011", "B_RL0013", "B_RL0014", "B_RL0015",
                        "B_RL0016", "B_RL0017", "B_RL0019", "B_RL0020", "B_RL0022", "B_RL0023",
                        "B_RL0024", "B_RL0025", "B_RL0027", "B_RL0029", "B_RL0031", "B_RL0032",
                        "B_RL0033", "B_RL0035"}},
        {4, 5e5f, 0, {"B_RL0001", "B_RL0002", "B_RL0003", "B_RL0004", "B_RL0006", "B_RL0007",
                      "B_RL0008", "B_RL0010", "B_RL0012", "B_RL0013", "B_RL0014", "B_RL0015",
                      "B_RL0016", "B_RL0017", "B_RL0019", "B_RL0021", "B_RL0022", "B_RL0023",
                      "B_RL0024", "B_RL0026", "B_RL0027", "B_RL0030", "B_RL0031", "B_RL0032",
                      "B_RL0034", "B_RL0035"}},
    };
    for (const Case& c : cases) {
        sent_pages().clear();
        store(15, {{144, c.config}, {39, c.kj}, {107, c.pe}, {277, 40}, {215, 25.5f}});
        run_front();
        std::vector<std::string> keys = sent_keys();
        keys.resize(std::min(keys.size(), c.keys.size()));
        EXPECT_EQ(keys, c.keys) << c.config;
    }
    // Configuration d: gammab = (Gc - Gs)/Do, eq. 92, with Gs = 25.5.
    const auto& gb = page("B_RL0021");
    EXPECT_EQ(gb.values[0], "d");
    EXPECT_EQ(gb.values[2], "92)");
    EXPECT_NEAR(number(gb.values[4]), 25.5, 1e-3);
}

// The reported case is the one needing the thickest tubesheet, the larger
// of bending and shear: case 2 needs max(0.9, 1.1) = 1.1, case 6 needs
// max(1.3, 0.4) = 1.3, case 9 needs 1.3 too (a tie keeps the lower case):
// case 6 is printed (word 159) and its bending and tube checks are those of
// the operating cases (B_RL0028, B_RL0036) under rule 4.18.8.
TEST_F(FixedReportD2, ReportedCaseNeedsTheThickestTubesheet) {
    case_thickness(2, 0.9f, 1.1f);
    case_thickness(6, 1.3f, 0.4f);
    case_thickness(9, 0.2f, 1.3f);
    store(15, {{144, 2}, {159, 1}, {107, 10}});
    run_front();
    const auto& data = page("B_RL0001");
    EXPECT_EQ(data.values[3], "4.18.8");
    EXPECT_NEAR(number(data.values[4]), 6, 1e-6);
    EXPECT_NEAR(number(page("B_RL0017").values[0]), 6, 1e-6);
    const std::vector<std::string> keys = sent_keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "B_RL0028"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "B_RL0036"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "B_RL0027"), keys.end());
}

// Pgamma = Nt Kt gamma/(pi ao^2): gamma enters the operating cases only.
// Case 2 (design): the gamma operand is 0; case 5: gamma = 0.0525 in, the
// record's gamma of the case (word 276).
TEST_F(FixedReportD2, GammaEntersPgammaInTheOperatingCasesOnly) {
    for (const int load_case : {2, 5}) {
        sent_pages().clear();
        engine().uhx_fixed_results = {};
        case_thickness(load_case, 1.0f, 0.5f);
        store(15, {{144, 2}, {276, 0.0525f}, {107, 10}});
        run_front();
        // Pgamma group: Nt, Kt, ao, gamma (field 29 of the page).
        EXPECT_NEAR(number(page("B_RL0022").values[28]), load_case == 2 ? 0.0 : 0.0525, 1e-6);
        EXPECT_NEAR(number(page("B_RL0017").values[9]), 0.0525, 1e-6);
    }
}

// Below the shear limit 3.2 S mu h/Do the check is waived and the page
// shows tau = (1/(2 mu))(ao/h) Pe. Hand check: Pe = 100 psi, ao = 11.75 in,
// mu = 0.2, h = 1.1875 in: tau = 100 x 11.75/(2 x 0.2 x 1.1875) = 1175/0.475
// = 2473.68 psi, printed 2474 (the Code's (1/(4 mu))(Do/h) Pe with Do = 23.5 in).
TEST_F(FixedReportD2, WaivedShearShowsTheCodeStressWithTheRadius) {
    store(15, {{144, 2}, {107, 100}, {9, 11.75f}, {64, 0.2f}, {61, 1.1875f}, {277, 500}});
    run_front();
    const auto& shear = page("B_RL0030");
    ASSERT_EQ(shear.values.size(), 13u);
    EXPECT_NEAR(number(shear.values[12]), 2473.68, 0.5);  // printed to 1 psi
}

// The shell and channel totals against their limits: configuration a
// prints the channel (B_RL0047) and both checks; in load case 2 with no
// reduced modulus (factors 1) the limits are the analysis's 1.5 S (words
// 130 and 134: 30000 and 25000 psi), in case 6 SPS (words 199 and 200:
// 60000 and 50000 psi). The channel total 26000 exceeds 25000 in case 2
// and is marked; the shell total 29000 is within 30000. Configuration d
// prints the shell membrane page only.
TEST_F(FixedReportD2, ShellAndChannelChecksFollowConfigurationAndCase) {
    struct Case {
        float config;
        int load_case;
        std::string check_key;
        float shell_limit, channel_limit;
    };
    for (const Case& c :
         {Case{1, 2, "B_RL0048", 30000, 25000}, Case{1, 6, "B_RL0049", 60000, 50000},
          Case{2, 6, "B_RL0051", 60000, 0}, Case{4, 2, "", 0, 0}}) {
        sent_pages().clear();
        engine().uhx_fixed_results = {};
        case_thickness(c.load_case, 1.0f, 0.5f);
        store(15, {{144, c.config},
                   {107, 10},
                   {195, 1},
                   {196, 1},
                   {130, 30000},
                   {134, 25000},
                   {199, 60000},
                   {200, 50000},
                   {129, 29000},
                   {133, 26000}});
        run_front();
        const std::vector<std::string> keys = sent_keys();
        const auto at = std::find(keys.begin(), keys.end(), "B_RL0045");
        ASSERT_NE(at, keys.end());
        if (c.config == 4) {
            EXPECT_EQ(std::find(keys.begin(), keys.end(), "B_RL0046"), keys.end());
            continue;
        }
        const auto& check = page(c.check_key);
        EXPECT_NEAR(number(check.values[1]), c.shell_limit, 0.5) << c.load_case;
        EXPECT_EQ(check.values[2].empty(), true);
        if (c.config != 1) continue;
        EXPECT_NE(std::find(keys.begin(), keys.end(), "B_RL0047"), keys.end());
        EXPECT_NEAR(number(check.values[4]), c.channel_limit, 0.5);
        EXPECT_EQ(check.values[5].empty(), c.load_case == 6) << c.load_case;
    }
}

// Tube buckling: Ft = 120 at or above Ct = 100 takes the elastic limit
// (B_RL0042), Ft = 80 the inelastic one (B_RL0043). A compressive smaller
// tube stress -9000 psi beyond Stb = 8000 psi is marked; the same stress
// with Stb = 9000 (equal) or a tensile -> no mark.
TEST_F(FixedReportD2, TubeBucklingLimitAndMark) {
    struct Case {
        float ft, sigma_min, stb;
        std::string key;
        bool marked;
    };
    for (const Case& c :
         {Case{120, -9000, 8000, "B_RL0042", true}, Case{80, -9000, 9000, "B_RL0043", false},
          Case{80, 500, 100, "B_RL0043", false}}) {
        sent_pages().clear();
        store(15, {{144, 2},
                   {107, 10},
                   {118, 100},
                   {120, c.ft},
                   {279, c.sigma_min},
                   {c.ft >= 100 ? 124 : 125, c.stb}});
        run_front();
        const auto& limit = page(c.key);
        EXPECT_NEAR(number(limit.values.back()), c.stb, 0.5);
        const auto& check = page("B_RL0044");
        EXPECT_NEAR(number(check.values[4]), c.stb, 0.5);
        EXPECT_EQ(!check.values[5].empty(), c.marked) << c.ft << " " << c.sigma_min;
    }
}

// The temperatures of the material page are those each row's values were
// taken at: in the design cases 1 to 4, or with input item 156 = 2, the
// design temperatures (tubesheet word 139, 300 F; shell word 140, 190 F);
// in the operating cases the case's tubesheet metal temperature (word 207,
// 250 F) and the shell's metal temperature of the case (word 154, 180 F),
// at which the analysis took the shell's E and S.
TEST_F(FixedReportD2, MaterialPageTemperatureFollowsTheCase) {
    struct Case {
        int load_case;
        float item_156, ts_temp, shell_temp;
    };
    for (const Case& c :
         {Case{3, 0, 300, 190}, Case{4, 0, 300, 190}, Case{5, 0, 250, 180}, Case{5, 2, 300, 190}}) {
        sent_pages().clear();
        engine().uhx_fixed_results = {};
        X(156) = c.item_156;
        case_thickness(c.load_case, 1.0f, 0.5f);
        store(15, {{144, 2}, {139, 300}, {207, 250}, {140, 190}, {154, 180}, {107, 10}});
        run_front();
        const auto& data = page("B_RL0001");
        EXPECT_NEAR(number(data.values[6]), c.ts_temp, 1e-3) << c.load_case << " " << c.item_156;
        EXPECT_NEAR(number(data.values[15]), c.shell_temp, 1e-3)
            << c.load_case << " " << c.item_156;
    }
}

// The tube row's temperature is the tube design temperature the analysis
// took: the given one (word 142) when set, else the larger of the shell-side
// (word 140) and tube-side (word 141) design temperatures:
// MAX[300, 250] = 300 F, MAX[190, 250] = 250 F, given 400 F = 400 F.
TEST_F(FixedReportD2, TubeRowShowsTheTubeDesignTemperatureTaken) {
    struct Case {
        float given, shell, tube_side, printed;
    };
    for (const Case& c :
         {Case{0, 300, 250, 300}, Case{0, 190, 250, 250}, Case{400, 300, 250, 400}}) {
        sent_pages().clear();
        engine().uhx_fixed_results = {};
        case_thickness(1, 1.0f, 0.5f);
        store(15, {{144, 2}, {140, c.shell}, {141, c.tube_side}, {142, c.given}, {107, 10}});
        run_front();
        // Field 25 of the material page: Tt.
        EXPECT_NEAR(number(page("B_RL0001").values[24]), c.printed, 1e-3) << c.given;
    }
}

// The chart of E*/E and nu* follows the tube-pattern code: triangular
// (codes 1 and 2) eq. set 1, square (3 and 4) eq. set 2.
TEST(FixedReportD2Texts, ChartFollowsThePatternCode) {
    EXPECT_EQ(fixed_d2_chart_label(1), "1  ");
    EXPECT_EQ(fixed_d2_chart_label(2), "1  ");
    EXPECT_EQ(fixed_d2_chart_label(3), "2  ");
    EXPECT_EQ(fixed_d2_chart_label(4), "2  ");
}

}  // namespace
}  // namespace hx
