// The report viewer under a virtual X server: it shows a report page, takes
// its own window's pixels after a click and prints the click's code.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/draw/cairo_context.h"

namespace hx::test {
namespace {

#ifdef HX_VIEWER
std::string run_and_read(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 256> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
        pclose(p);
    }
    return out;
}
#endif

TEST(HxmechView, ShowsAPageAndReportsAClickUnderXvfb) {
#ifndef HX_VIEWER
    GTEST_SKIP() << "the viewer is not built (no GTK 3)";
#else
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const auto dir = std::filesystem::temp_directory_path() / "hxview-test";
    std::filesystem::create_directories(dir);
    const std::string report = (dir / "R.KMO").string(), shot = (dir / "shot.png").string();
    std::filesystem::remove(shot);
    {
        // Page 1: line 1 control 'G', line 2 a rule of 0xC4 at columns 11-20,
        // line 21 control 'X', line 23 "F2=Next". Page 2 after a break.
        std::ofstream f(report, std::ios::binary);
        auto line = [&](const std::string& text, char control) {
            f << text << std::string(80 - text.size(), ' ') << '\t' << control << "\r\n";
        };
        line("SHELL", 'G');
        line(std::string(10, ' ') + std::string(10, '\xC4'), ' ');
        for (int i = 3; i <= 20; ++i) line("", ' ');
        line("Closing", 'X');
        line("", ' ');
        line("F2=Next", ' ');
        f << "------------------------------ Page Break ------------------------------\r\n";
        line("PAGE TWO", ' ');
    }
    // Window 800 x 500: cells 10 x 20. The click (25, 450) is column 2 of
    // row 23 (from 1): place 22 x 80 + 2 = 1762, on the label "F2=Next"
    // (places 1760-1766): code 2.
    const std::string out = run_and_read(
        "timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' " + std::string(HX_VIEWER) + " '" +
        report + "' --size 800x500 --click 25,450 --screenshot '" + shot + "' 2>&1");
    EXPECT_NE(out.find("click 1762 code 2"), std::string::npos) << out;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(draw::read_png(shot, w, h, px)) << out;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 500);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; };
    // Row 1 column 41 (x 405, y 10): the grey of the fixed table (192, 192, 192).
    EXPECT_EQ(at(405, 10), 0xC0C0C0u);
    // The rule of row 2 runs through y = 20 + 20 / 2 = 30 over x 100-199.
    EXPECT_EQ(at(150, 30), 0x000000u);
    EXPECT_EQ(at(150, 25), 0xC0C0C0u);
    // Rows 21-23 (y 400-459) highlighted in navy (0, 0, 128); the rule
    // under row 23 at y 460.
    EXPECT_EQ(at(600, 430), 0x000080u);
    EXPECT_EQ(at(600, 460), 0x000000u);
    std::filesystem::remove_all(dir);
#endif
}

}  // namespace
}  // namespace hx::test
