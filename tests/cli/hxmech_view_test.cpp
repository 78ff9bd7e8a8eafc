// The report viewer under a virtual X server: it shows a report page, takes
// its own window's pixels after a click and prints the click's code; its
// copy of the page goes to the clipboard and is read back from there; an
// input screen of a form shows its fields and takes typed values.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output/render/recording_dc.h"
#include "platform/draw/cairo_context.h"
#include "platform/draw/wmf.h"
#include "util/file_calls.h"
#include "util/scratch_folder.h"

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

// A run of the viewer under a virtual X server in a window of 800 x 500
// (cells of 10 x 20): what it printed and the pixels of its screenshot.
struct ViewerRun {
    std::string out;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool shot = false;  // a screenshot of 800 x 500 was read
    uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

ViewerRun run_viewer(const std::string& args, const std::string& shot) {
    ViewerRun r;
    std::filesystem::remove(shot);
    r.out =
        run_and_read("timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' " + std::string(HX_VIEWER) +
                     " " + args + " --size 800x500 --screenshot '" + shot + "' 2>&1");
    r.shot = draw::read_png(shot, r.w, r.h, r.px) && r.w == 800 && r.h == 500;
    return r;
}
#endif

TEST(HxmechView, ShowsAPageAndReportsAClickUnderXvfb) {
#ifndef HX_VIEWER
    GTEST_SKIP() << "the viewer is not built (no GTK 3)";
#else
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const test::ScratchFolder dir("hxview-test");
    const std::string report = (dir / "R.KMO").string(), shot = (dir / "shot.png").string();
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
    const std::string wmf = (dir / "copy.wmf").string();
    const ViewerRun r =
        run_viewer("'" + report + "' --click 25,450 --copy-check '" + wmf + "'", shot);
    const std::string& out = r.out;
    EXPECT_NE(out.find("click 1762 code 2"), std::string::npos) << out;
    // The copy: the window's image (800 x 500) and the page as a placeable
    // metafile, both read back from the clipboard.
    EXPECT_NE(out.find("copied to the clipboard: image/x-wmf and an image"), std::string::npos)
        << out;
    EXPECT_NE(out.find("clipboard image 800x500"), std::string::npos) << out;
    std::string bytes;
    ASSERT_TRUE(read_whole_file(wmf.c_str(), bytes)) << out;
    ASSERT_GT(bytes.size(), 40u);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    auto word = [&](std::size_t at) { return static_cast<unsigned>(b[at] | (b[at + 1] << 8)); };
    // Placeable header: key D7 CD C6 9A, box (0, 0, 800, 500), 96 units per
    // inch, and word 10 the exclusive-or of words 0 to 9.
    EXPECT_EQ(word(0), 0xCDD7u);
    EXPECT_EQ(word(2), 0x9AC6u);
    EXPECT_EQ(word(6), 0u);
    EXPECT_EQ(word(8), 0u);
    EXPECT_EQ(word(10), 800u);
    EXPECT_EQ(word(12), 500u);
    EXPECT_EQ(word(14), 96u);
    unsigned sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= word(static_cast<std::size_t>(2 * i));
    EXPECT_EQ(word(20), sum);
    // The metafile header after it: header size 9 words, and the file size
    // in words (bytes 6-9 of that header) covers the rest of the file.
    EXPECT_EQ(word(22 + 2), 9u);
    EXPECT_EQ(2 * (word(22 + 6) | (word(22 + 8) << 16)), bytes.size() - 22);
    // Played back, the page's text comes out a character to a cell: the S
    // of SHELL (row 1, column 1) in the cell 0-9, the F of "F2=Next" on
    // row 23 (y 440).
    RecordingDc dc;
    ASSERT_TRUE(draw::play_wmf(std::string_view(bytes).substr(22), dc));
    auto has_text = [&](const std::string& t, int y) {
        for (const std::string& c : dc.calls)
            if (c.rfind("text ", 0) == 0 && c.size() > t.size() &&
                c.compare(c.size() - t.size() - 1, std::string::npos, " " + t) == 0 &&
                c.find(" " + std::to_string(y) + " ") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has_text("S", 0));
    EXPECT_TRUE(has_text("F", 440));
    ASSERT_TRUE(r.shot) << out;
    auto at = [&](int x, int y) { return r.at(x, y); };
    // Row 1 column 41 (x 405, y 10): the grey of the fixed table (192, 192, 192).
    EXPECT_EQ(at(405, 10), 0xC0C0C0u);
    // The rule of row 2 runs through y = 20 + 20 / 2 = 30 over x 100-199.
    EXPECT_EQ(at(150, 30), 0x000000u);
    EXPECT_EQ(at(150, 25), 0xC0C0C0u);
    // Rows 21-23 (y 400-459) highlighted in navy (0, 0, 128); the rule
    // under row 23 at y 460.
    EXPECT_EQ(at(600, 430), 0x000080u);
    EXPECT_EQ(at(600, 460), 0x000000u);
#endif
}

TEST(HxmechView, AnInputScreenShowsItsFieldsAndTakesTypedValues) {
#ifndef HX_VIEWER
    GTEST_SKIP() << "the viewer is not built (no GTK 3)";
#else
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const test::ScratchFolder dir("hxview-form-test");
    const std::string shot = (dir / "form.png").string();
    // The fixture form T_FS0001 (tests/fixtures/forms): row 1 control 'G'
    // "SHELL INPUT"; row 3 a '#' field at columns 30-37; row 4 an '@' field
    // at columns 30-41; row 5 a grave accent at column 33 that takes the
    // value "150" centred (columns 32-34), its column an input place.
    const std::string program =
        std::filesystem::path(HX_FIXTURE_LAN_DIR).parent_path().parent_path().string();
    const ViewerRun r = run_viewer(
        "--form T_FS0001 --program '" + program + "' --values 150 --type '24.5|SA-516'", shot);
    const std::string& out = r.out;
    // Typed: "24.5" into the first field, Tab, "SA-516" into the second;
    // the reply is each field's value followed by the separator (shown as
    // '|'): the third field, the single place of the grave accent, holds the
    // middle character of "150".
    EXPECT_NE(out.find("reply 24.5|SA-516|5|"), std::string::npos) << out;
    ASSERT_TRUE(r.shot) << out;
    auto at = [&](int x, int y) { return r.at(x, y); };
    // Cells of 10 x 20. The first field: columns 30-37, row 3 -> x 290-369,
    // y 40-59, on the input colours (white), with a line along its top (y
    // 40) and its bottom (y 59); the text around it on the grey of the page.
    EXPECT_EQ(at(330, 40), 0x000000u);
    EXPECT_EQ(at(330, 59), 0x000000u);
    EXPECT_EQ(at(250, 50), 0xC0C0C0u);
    EXPECT_EQ(at(285, 40), 0xC0C0C0u);  // no frame left of the field
    // Column 37 (x 360-369) holds no typed character: white between the
    // lines. Column 30 (x 290-299) shows the typed "2": some pixel of its
    // cell between the lines is not white.
    int marked_37 = 0, marked_30 = 0;
    for (int y = 41; y <= 58; ++y)
        for (int x = 0; x < 10; ++x) {
            marked_37 += at(360 + x, y) != 0xFFFFFFu;
            marked_30 += at(290 + x, y) != 0xFFFFFFu;
        }
    EXPECT_EQ(marked_37, 0);
    EXPECT_GT(marked_30, 0);
    // The grave accent's place, column 33 of row 5 (x 320-329, y 80-99), is
    // an input place with its lines; column 31 (x 300-309) is page text.
    EXPECT_EQ(at(325, 80), 0x000000u);
    EXPECT_EQ(at(305, 80), 0xC0C0C0u);
    // Row 1 (control 'G', attribute 2): the grey of the fixed table.
    EXPECT_EQ(at(600, 10), 0xC0C0C0u);
#endif
}

}  // namespace
}  // namespace hx::test
