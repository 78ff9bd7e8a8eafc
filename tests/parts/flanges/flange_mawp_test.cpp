// The MAWP search of the flange load routine on the integral weld-neck
// flange of the chain test (t = 1.5 in given).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/access.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_fixture.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"

namespace hx::test {
namespace {

using FlangeMawp = FlangeCalcTest;

// The weld-neck flange of the chain test with the gasket factors left for
// the MAWP mode: b = 0.27951, m = 2.75, y = 3700, no rib; G = 25.191;
// Ab = 10.056; design loads at 300 psi as in the chain test.
FlloadArgs weld_neck(float thickness) {
    auto& gf = engine().flange_tables.gasket_factors;
    gf(1) = 0.279508f;
    gf(2) = 2.75f;
    gf(3) = 0;
    gf(4) = 0;
    gf(5) = 3700;
    FlloadArgs f = weld_neck_args();
    f.TKSF = thickness;
    f.XMAWP = 1;
    f.BPSIG = 300;
    return f;
}

// At t = 1.5 in and 300 psi the governing stress is (SH + SR)/2 = (20995 +
// 13411)/2 = 17203 psi (chain test). Every stress is proportional to M = Mo
// (Mo above Mg Sfo/Sfa from 300 psi up, and Mo proportional to P at fixed
// G), so (SH + SR)/2 reaches Sfo = 17500 at
//   P = 300 x 17500 / 17203 = 305.18 psi,
// where ST and SH are still well within their allowables and J = 0.62 x
// 305/300 is below 1. The search halves to 0.01 psi.
TEST_F(FlangeMawp, IntegralFlangeMawpByHand) {
    FlloadArgs f = weld_neck(1.5f);
    B_FLLOAD(f);
    EXPECT_NEAR(f.DMAWP, 305.18f, 0.1f);
    EXPECT_EQ(f.not_designed, 0);
    EXPECT_FLOAT_EQ(f.THACT, 1.5f);
    EXPECT_TRUE(messages().empty());
    // the final pass ran at min(Pm, BPSIG) = 300 psi: its H is left
    EXPECT_NEAR(XFL(xfl::H), 0.7854f * 25.191f * 25.191f * 300, 5.0f);
}

// A 20 in flange carries far more than 16 times its design pressure (its
// tangential stress Y M/(t^2 B) reaches Sfo only near M/B = 17500 x 400 /
// 6.903 = 1.01e6, that is about 17000 psi): the search runs into the top of
// its range (16 x 300 psi) and cannot converge. It says so
// (Limit 3912 with the last pressure and the design pressure) and reports
// no MAWP, never the last trial.
TEST_F(FlangeMawp, SearchThatCannotConvergeSaysSo) {
    FlloadArgs f = weld_neck(20);
    B_FLLOAD(f);
    EXPECT_EQ(f.DMAWP, 0.0f);
    EXPECT_EQ(f.not_designed, 1);
    ASSERT_EQ(message_numbers(), (std::vector<int>{3912}));
    EXPECT_EQ(message(3912).kind, "Limit");
    EXPECT_EQ(message(3912).value2, 300.0f);
    EXPECT_GT(message(3912).value1, 10 * 300.0f);
}

// The debug dumps go to the run's scratch folder, as their own file, never
// to the process's current folder.
TEST_F(FlangeMawp, DebugStreamsInTheScratchFolder) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("hx_flange_debug_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine().paths.scratch_folder = dir.string();
    engine().option_words.at(1, 1) = "FLOA";
    engine().option_words.at(1, 2) = "SPFL";
    ASSERT_TRUE(floa_debug_on());
    ASSERT_TRUE(spfl_debug_on());
    FlloadArgs f = weld_neck(1.5f);
    B_FLLOAD(f);
    write_spfl_record(" After label 110");
    write_spfl_record(" After label 150");
    std::ifstream floa(dir / "FLOA.TMP");
    std::stringstream text;
    text << floa.rdbuf();
    EXPECT_NE(text.str().find("BEGEND = 'Exiting: '"), std::string::npos);
    EXPECT_NE(text.str().find("TFLTY = 41"), std::string::npos);
    std::ifstream spfl(dir / "SPFL.TMP");
    std::stringstream s;
    s << spfl.rdbuf();
    EXPECT_EQ(s.str(), " After label 110\n After label 150\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "FLOA.TMP"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hx::test
