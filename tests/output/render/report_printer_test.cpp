// Drawing the sheets of a printed report: where the pages' text and ruled
// lines land on the device.
#include "output/render/report_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "output/render/recording_dc.h"
#include "output/render/wmf_reader.h"
#include "platform/draw/wmf.h"
#include "util/file_calls.h"
#include "util/scratch_folder.h"

namespace hx {
namespace {

// Writes down each text and line end in device units.
class DeviceRecorder : public test::RecordingDc {
  public:
    struct Hit {
        std::string what;
        double x, y;
    };
    std::vector<Hit> hits;
    void text_out(int x, int y, std::string_view t) override {
        hits.push_back({std::string(t), mapping().device_x(x), mapping().device_y(y)});
    }
    void move_to(int x, int y) override {
        RecordingDc::move_to(x, y);
        hits.push_back({"move", mapping().device_x(x), mapping().device_y(y)});
    }
    void line_to(int x, int y) override {
        hits.push_back({"line", mapping().device_x(x), mapping().device_y(y)});
    }
};

ReportPage full_page(const std::string& name) {
    // 62 lines; each ends with the page's name at column 76 (cell 75).
    ReportPage p;
    for (int r = 0; r < kPrintPageLines; ++r) {
        PrintLine l;
        l.text = std::string(75, ' ') + name;
        l.text.resize(80, ' ');
        l.marks = std::string(80, ' ');
        p.lines.push_back(l);
    }
    return p;
}

// Four full pages on a sheet of 1000 x 2000 device units. The recorder's
// text is 10 units a character, so the average width is 10 and the cell
// (four to a sheet) 10 x 100. Page 3 (lower left, offsets 7 and 2): its
// last line's name stands at logical x = (7 + 75) x 10 = 820, y = (2 + 61)
// x 100 = 6300 in a window of (80 + 7) x 10 = 870 by (62 + 2) x 100 = 6400
// on a quadrant of 500 x 1000 from (0, 1000): device x = 820 x 500 / 870 =
// 471.3, y = 1000 + 6300 x 1000 / 6400 = 1984.4, inside the quadrant (a
// window of 80 x 62 cells would put it at 512.5 and 2016.1, outside).
// Every text of every page lands inside its own quadrant.
TEST(ReportPrinter, FullPagesStayInsideTheirQuarterOfTheSheet) {
    std::vector<ReportPage> pages{full_page("P1"), full_page("P2"), full_page("P3"),
                                  full_page("P4")};
    PrintOptions o;
    o.per_sheet = 4;
    DeviceRecorder dc;
    draw_sheet(dc, pages, {0, 1, 2, 3}, o, {0, 0, 1000, 2000}, false);
    int texts = 0;
    bool saw_last_p3 = false;
    for (const auto& h : dc.hits) {
        if (h.what == "line" || h.what == "move") continue;
        ++texts;
        const int slot = h.what[1] - '1';
        const double x0 = slot % 2 == 0 ? 0 : 500, y0 = slot < 2 ? 0 : 1000;
        EXPECT_GE(h.x, x0) << h.what;
        EXPECT_LT(h.x, x0 + 500) << h.what;
        EXPECT_GE(h.y, y0) << h.what;
        EXPECT_LT(h.y, y0 + 1000) << h.what;
        if (h.what == "P3" && std::fabs(h.y - 1984.4) < 0.1) {
            saw_last_p3 = true;
            EXPECT_NEAR(h.x, 471.3, 0.1);
        }
    }
    EXPECT_EQ(texts, 4 * kPrintPageLines);
    EXPECT_TRUE(saw_last_p3);
}

// One page to a sheet of 800 x 620 device units: cells 1.1 x 10 = 11 by
// 1.1 x 100 = 110 in a window of 880 x 6820, 1 x 0.0909 device units a
// logical unit: a cell is 10 x 10 device units. The row of dashes in
// columns 2-11 (cells 1-10) of line 1 is a ruled line from the left edge of
// cell 1 (x 10) to the right edge of cell 10 (x 110) through the middle of
// the line (y 5), and no text is printed for it.
TEST(ReportPrinter, DashesAreARuledLineNotText) {
    ReportPage p;
    PrintLine l;
    l.text = " ----------";
    l.text.resize(80, ' ');
    l.marks = std::string(80, ' ');
    p.lines.push_back(l);
    PrintOptions o;
    DeviceRecorder dc;
    draw_sheet(dc, {p}, {0}, o, {0, 0, 800, 620}, false);
    std::vector<DeviceRecorder::Hit> lines, texts;
    for (const auto& h : dc.hits)
        if (h.what != "move") (h.what == "line" ? lines : texts).push_back(h);
    EXPECT_TRUE(texts.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x, 110, 1e-9);
    EXPECT_NEAR(lines[0].y, 5, 1e-9);
    const auto& moves = dc.calls;
    // The move that starts it: logical (2 x 11 / 2, 110 / 2) = (11, 55).
    EXPECT_TRUE(std::find(moves.begin(), moves.end(), "move 11 55") != moves.end());
}

// A picture on a printed page: the tag "P.KMD 1 1 40 10" before page line 6
// (row 5 from 0) covers the cells from row 5 + 0, column 0 to row 5 + 9,
// column 39. One page to a sheet of 800 x 620 device units has 10 x 10
// device units a cell, so the drawing (a line from (0, 0) to (4, 2)) is
// drawn inside x 0 to 400, y 50 to 150, and wider than it is high.
TEST(ReportPrinter, APictureIsDrawnInItsCells) {
    namespace fs = std::filesystem;
    const test::ScratchFolder dir("hx_report_printer_picture");
    std::ofstream(dir / "P.KMD", std::ios::binary) << "M       0       0 0\nD   40000   20000 0\n";
    ReportPage p;
    for (int r = 0; r < 20; ++r) {
        PrintLine l;
        l.text = std::string(80, ' ');
        l.marks = std::string(80, ' ');
        p.lines.push_back(l);
    }
    p.pictures.push_back({"P.KMD 1 1 40 10", 5, 1});
    p.pictures.push_back({"MISSING.KMD 1 1 40 10", 5, 1});  // not found: skipped
    PrintOptions o;
    o.folders = {dir.string(), dir.string()};
    DeviceRecorder dc;
    draw_sheet(dc, {p}, {0}, o, {0, 0, 800, 620}, false);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    int lines = 0;
    for (const auto& h : dc.hits) {
        if (h.what != "line" && h.what != "move") continue;
        lines += h.what == "line";
        x0 = std::min(x0, h.x), x1 = std::max(x1, h.x);
        y0 = std::min(y0, h.y), y1 = std::max(y1, h.y);
    }
    ASSERT_GE(lines, 1);
    EXPECT_GE(x0, 0);
    EXPECT_LE(x1, 400);
    EXPECT_GE(y0, 50);
    EXPECT_LE(y1, 150);
    EXPECT_GT(x1 - x0, y1 - y0);
}

// The copy of a preview sheet (the clipboard's metafile picture, written to
// a file where there is no clipboard).
TEST(ReportPrinter, TheCopyOfASheetIsAMetafilePictureOfTheSheet) {
    namespace fs = std::filesystem;
    const test::ScratchFolder dir("hx_report_printer_copy");
    const std::string report = (dir / "R.KMO").string(), out = (dir / "R.wmf").string();
    {
        std::ofstream f(report, std::ios::binary);
        f << "SHELL" << std::string(75, ' ') << "\t \r\n";
        f << " ----------" << std::string(69, ' ') << "\t \r\n";
    }
    PrintOptions o;
    o.per_sheet = 1;
    ASSERT_TRUE(copy_sheet_to_file(report, 1, out, o));
    // One page, one sheet: there is no sheet 2.
    EXPECT_FALSE(copy_sheet_to_file(report, 2, (dir / "R2.wmf").string(), o));
    EXPECT_FALSE(fs::exists(dir / "R2.wmf"));
    std::string bytes;
    ASSERT_TRUE(read_whole_file(out.c_str(), bytes));
    ASSERT_GT(bytes.size(), 40u);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const draw::PlaceableHeader h = draw::unpack_placeable_header(b);
    // Box (0, 0, 14960, 19964) at 1760 units to the inch; checksum by hand,
    // the exclusive-or of CDD7 9AC6 0 0 0 3A70 4DFC 06E0 0 0: CDD7 ^ 9AC6 =
    // 5711, ^ 3A70 = 6D61, ^ 4DFC = 209D, ^ 06E0 = 267D.
    EXPECT_EQ(h.key, 0x9AC6CDD7u);
    EXPECT_EQ(h.right, 14960);
    EXPECT_EQ(h.bottom, 19964);
    EXPECT_EQ(h.units_per_inch, 1760);
    EXPECT_EQ(h.checksum, 0x267D);
    // The records (after the 18-byte metafile header; each a 32-bit size in
    // words, a 16-bit function and its parameters): the window extent
    // (function 0x020C, parameters y then x) 19964, 14960 and the viewport
    // extent (0x020E) 1140, 920 before anything is drawn; the page's text
    // "SHELL" in a text record (0x0521).
    auto word = [&](std::size_t at) { return static_cast<unsigned>(b[at] | (b[at + 1] << 8)); };
    bool window = false, viewport = false;
    for (std::size_t at = 22 + 18; at + 6 <= bytes.size();) {
        const std::size_t size = word(at) | (word(at + 2) << 16);
        const unsigned fn = word(at + 4);
        if (size < 3 || fn == 0) break;
        if (fn == 0x020C && word(at + 6) == 19964 && word(at + 8) == 14960) window = true;
        if (fn == 0x020E && word(at + 6) == 1140 && word(at + 8) == 920) viewport = true;
        at += 2 * size;
    }
    EXPECT_TRUE(window);
    EXPECT_TRUE(viewport);
    EXPECT_NE(bytes.find("SHELL"), std::string::npos);
    // An independent reader of the format takes it, with the page's text.
    if (test::wmf_reader_installed()) {
        const auto svg = test::wmf_to_svg(out, (dir / "R.svg").string());
        ASSERT_TRUE(svg.has_value());
        EXPECT_NE(svg->find("SHELL"), std::string::npos);
    }
}

}  // namespace
}  // namespace hx
