// The drawing renderer: records to device calls through the drawing
// transform (ox + trunc(x s), H + oy - trunc(y s)), the fitting of a drawing
// into a rectangle, and the drawing written as a placeable metafile.
#include "output/render/drawing_renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "output/render/recording_dc.h"
#include "output/render/wmf_reader.h"
#include "platform/draw/cairo_context.h"
#include "platform/draw/wmf.h"
#include "run/run_env_fixture.h"
#include "util/file_calls.h"

namespace hx::test {
namespace {

DrawingRecord rec(char code, float x, float y, float v3 = 0, float v4 = 0, float v5 = 0,
                  float v6 = 0) {
    return {code, x, y, v3, v4, v5, v6};
}

TEST(DrawingRenderer, FullAndNegativeSweepsOfAnArc) {
    // Transform H = 100, origin (0, 0), s = 10. Circle centre (5, 5), radius
    // 2: box corners (3, 7) -> (30, 100 - 70) = (30, 30) and (7, 3) ->
    // (70, 70). Sweep 360 draws the whole ellipse of the box; the current
    // position goes to the end point (7, 5) -> (70, 50).
    // Sweep -90 from 0 deg: start (7, 5) -> (70, 50), end (5, 3); a negative
    // sweep is drawn from the end to the start point. In single precision
    // -90 x 0.017453294 = -1.57079646, 1.33e-7 past pi/2, so the end's x is
    // 5 + 2 cos(-1.57079646) = 5 - 2.7e-7, which rounds to the float below
    // 5 (4.9999995); 49.999995 truncates to 49: the end point is (49, 70).
    RecordingDc dc;
    const DrawingTransform t{100, 0, 0, 10};
    draw_records(dc, {rec('C', 5, 5, 2, 0, 360), rec('C', 5, 5, 2, 0, -90)}, 2, "", t);
    EXPECT_TRUE(dc.has("ellipse 30 30 70 70"));
    EXPECT_TRUE(dc.has("move 70 50"));
    EXPECT_TRUE(dc.has("arc 30 30 70 70 49 70 70 50"));
    EXPECT_TRUE(dc.has("move 49 70"));
    // The drawing starts with the solid pen (width 10) and a font of
    // height 100 at angle 0.
    EXPECT_EQ(dc.calls[1], "pen 0 10");
    EXPECT_EQ(dc.calls[2], "font 100 0");
}

TEST(DrawingRenderer, TextAtNinetyDegreesHasEscapementNineHundred) {
    // S at (1, 1), height 0.5, angle 90, 3 characters at offset 2 of "xxABC";
    // H = 1000, s = 100. h = trunc(0.5 x 100) = 50; escapement 90 x 10 = 900.
    // Top-left: x = trunc(1 x 100 - 1.2 x 50 x sin 90) = trunc(40 - 2.4e-6)
    // = 39 (1.2 is 1.20000005 in single precision), y = 1000 - trunc(1 x 100
    // + 1.2 x 50 x cos 90) = 1000 - trunc(100 - 8e-6) = 901 (cos of the
    // single-precision 90 deg is -1.33e-7).
    RecordingDc dc;
    draw_records(dc, {rec('S', 1, 1, 0.5f, 90, 3, 2)}, 1, "xxABC", {1000, 0, 0, 100});
    EXPECT_TRUE(dc.has("font 50 900"));
    EXPECT_TRUE(dc.has("text 39 901 ABC"));
    EXPECT_EQ(dc.calls.back(), "move 100 900");
}

TEST(DrawingRenderer, ArrowHeadAndCrossTick) {
    // Tail (0, 0), tip (1, 0), tick half-length 0.1; H = 1000, s = 1000.
    // The tail lies left of the tip (dy = 0): f = pi. Head points
    // tip + 0.12 (cos 190, sin 190) = (0.881823, -0.020838) -> (881, 1020)
    // and tip + 0.12 (cos 170, sin 170) = (0.881823, 0.020838) -> (881, 980).
    // Tick: tip + 0.1 (-sin pi, cos pi) = (1, -0.1) -> (1000, 1100) to
    // (1, 0.1) -> (1000, 900).
    RecordingDc dc;
    draw_records(dc, {rec('A', 0, 0, 1, 0, 0.1f)}, 1, "", {1000, 0, 0, 1000});
    const std::vector<std::string> want = {"move 0 1000",  "line 1000 1000", "line 881 1020",
                                           "line 881 980", "line 1000 1000", "move 1000 1100",
                                           "line 1000 900"};
    ASSERT_GE(dc.calls.size(), want.size());
    const std::vector<std::string> got(dc.calls.end() - static_cast<long>(want.size()),
                                       dc.calls.end());
    EXPECT_EQ(got, want);
}

TEST(DrawingRenderer, RecordsStopAtTheEndRecordAndStylesSwitchPens) {
    RecordingDc dc;
    draw_records(dc,
                 {rec('L', 2, 0), rec('D', 1, 1), rec('L', 1, 0), rec('T', 0, 0), rec('D', 2, 2)},
                 5, "", {10, 0, 0, 1});
    EXPECT_TRUE(dc.has("pen 2 1"));
    EXPECT_TRUE(dc.has("line 1 9"));
    EXPECT_FALSE(dc.has("line 2 8"));
}

TEST(DrawingFit, ProportionsAreKeptAndTheShrunkSideCentred) {
    // A drawing 4 wide and 2 high in 200 x 200: 200 x 100, centred
    // vertically (top 50); 2 wide and 4 high: 100 x 200, centred
    // horizontally (left 50); 3 x 2 in 100 x 100: height ceil(100 / 1.5) =
    // 67, top (100 - 67) / 2 = 16.
    const auto a = fit_drawing_rect(4000, 2000, {0, 0, 200, 200});
    EXPECT_EQ((std::vector<int>{a.left, a.top, a.right, a.bottom}),
              (std::vector<int>{0, 50, 200, 150}));
    const auto b = fit_drawing_rect(2000, 4000, {0, 0, 200, 200});
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}),
              (std::vector<int>{50, 0, 150, 200}));
    const auto c = fit_drawing_rect(3000, 2000, {10, 10, 110, 110});
    EXPECT_EQ((std::vector<int>{c.left, c.top, c.right, c.bottom}),
              (std::vector<int>{10, 26, 110, 93}));
}

LoadedDrawing box_drawing() {
    // The outline of a 4 x 2 box and a line across its middle.
    LoadedDrawing d;
    d.records = {rec('M', 0, 0), rec('D', 4, 0), rec('D', 4, 2), rec('D', 0, 2),
                 rec('D', 0, 0), rec('M', 0, 1), rec('D', 4, 1)};
    d.width1000 = 4000;
    d.height1000 = 2000;
    return d;
}

TEST(DrawingFit, OnAScreenTheDrawingIsMappedClippedAndCleared) {
    // Screen: isotropic window 4000 x 2000 on the fitted viewport
    // (0, 50, 200, 150); clipped one unit larger; cleared; frame height
    // 2000, scale 1000: (4, 2) -> (4000, 0).
    RecordingDc dc;
    const auto fit =
        draw_drawing_in_rect(box_drawing(), dc, {0, 0, 200, 200}, DrawingTarget::Screen);
    EXPECT_EQ(fit.top, 50);
    EXPECT_TRUE(dc.has("clip 0 50 201 151"));
    EXPECT_TRUE(dc.has("fill 0 0 4000 2000"));
    EXPECT_TRUE(dc.has("line 4000 0"));
    EXPECT_TRUE(dc.has("unclip"));
    EXPECT_EQ(dc.mapping().mode, draw::MapMode::Text);  // restored
    // Into a page's metafile: drawn directly, frame height 100, origin
    // (0, 50), scale 1000 x 200 / 4000 = 50: (4, 2) -> (200, 100 + 50 - 100).
    RecordingDc page;
    draw_drawing_in_rect(box_drawing(), page, {0, 0, 200, 200}, DrawingTarget::PageMetafile);
    EXPECT_TRUE(page.has("line 200 50"));
    EXPECT_FALSE(page.has("unclip"));
}

TEST(DrawingFit, TheDrawingLandsOnTheImageWhereTheMappingPutsIt) {
    // 200 x 200 pixels; the fitted rectangle is rows 50 to 150. The middle
    // line y = 1 -> logical 1000 of 2000 -> row 50 + 1000 x 0.05 = 100.
    draw::ImageCanvas canvas(200, 200);
    draw_drawing_in_rect(box_drawing(), canvas.dc(), {0, 0, 200, 200}, DrawingTarget::Screen);
    const bool dark_row = canvas.pixel(100, 100) == 0 || canvas.pixel(100, 99) == 0;
    EXPECT_TRUE(dark_row);
    // The top edge y = 2 -> logical 0 -> row 50 lies on the clip's edge,
    // the bottom edge y = 0 -> row 150 on the other: both inside the clip
    // (rows 50 to 150).
    const bool top = canvas.pixel(100, 50) == 0 || canvas.pixel(100, 49) == 0;
    EXPECT_TRUE(top);
    EXPECT_EQ(canvas.pixel(100, 75), 0xFFFFFFu);
    EXPECT_EQ(canvas.pixel(100, 25), 0xFFFFFFu);  // above the fitted rectangle
}

class DrawingMetafile : public RunEnvFixture {};

TEST_F(DrawingMetafile, ADrawingFileBecomesAPlaceableMetafile) {
    // Drawing 4 x 2: frame height trunc((2000 - 1000) / 4000 x 9800) = 2450;
    // the placeable box is (0, 0, 9800, 2450) at 1000 units per inch, its
    // checksum the exclusive-or of the first ten words.
    {
        std::ofstream f(job + "BOX.KMD");
        f << "M       0       0 0\nD   40000       0 0\nD   40000   20000 0\n";
    }
    SAVE_DRAWING_WMF("BOX.KMD", "BOX.WMF", 9800, 2450);
    std::string bytes;
    ASSERT_TRUE(read_whole_file((job + "BOX.WMF").c_str(), bytes));
    ASSERT_GT(bytes.size(), 40u);
    const auto h =
        draw::unpack_placeable_header(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(h.key, draw::kPlaceableKey);
    EXPECT_EQ(h.right, 9800);
    EXPECT_EQ(h.bottom, 2450);
    EXPECT_EQ(h.units_per_inch, 1000);
    EXPECT_EQ(h.checksum, draw::placeable_checksum(h));
    // The metafile's own size field (words) covers the rest of the file.
    const auto* m = reinterpret_cast<const unsigned char*>(bytes.data()) + 22;
    const uint32_t words = m[6] | (m[7] << 8) | (m[8] << 16) | (static_cast<uint32_t>(m[9]) << 24);
    EXPECT_EQ(2 * words, bytes.size() - 22);

    // An independent reader of the format turns it into SVG with the lines.
    if (!wmf_reader_installed()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    const auto svg = wmf_to_svg(job + "BOX.WMF", job + "BOX.svg");
    ASSERT_TRUE(svg.has_value());
    const std::string& text = *svg;
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("line"), std::string::npos);
}

}  // namespace
}  // namespace hx::test
