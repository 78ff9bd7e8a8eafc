// The form screen painted on an image: pixels of known cells (background
// by attribute, input-field lines, ruled lines for box characters, the
// rules of rows 21 and 23, the caret) and the picture rectangles.
#include "output/render/screen_window.h"

#include <gtest/gtest.h>

#include <string>

#include "data/engine_state.h"
#include "output/form_library.h"
#include "output/render/recording_dc.h"
#include "platform/draw/cairo_context.h"
#include "platform/draw/wmf.h"

namespace hx::test {
namespace {

// A window of 805 x 500 pixels: cells of 805 / 80 = 10 by 500 / 25 = 20
// (integer division), so the cells cover x 0-799 and the last 5 columns of
// pixels belong to no cell.
class ScreenPaint : public ::testing::Test {
  protected:
    void SetUp() override {
        set_language_number('E');
        w.fonts.width = 805;
        w.fonts.height = 500;
        ScreenText t;
        t.fill(' ');
        auto put = [&](int row, const std::string& s, char control) {
            s.copy(t.data() + row * 80, s.size());
            t[static_cast<std::size_t>(row * 80 + 79)] = control;
        };
        put(0, "Pressure  #####", 'G');  // field at places 10-14
        put(3, std::string(20, ' ') + std::string(10, '\xC4') + std::string(20, ' ') + "\xB3",
            ' ');                 // rule at columns 21-30, bar at 51
        put(5, "M", '2');         // red text class
        put(20, "Closing", 'X');  // rows 21-23 highlighted
        ScreenAttributes a;
        screen_attributes(t, a);
        show_screen_page(w, t, a);
    }
    void TearDown() override { engine().form_language.language_number = kept; }
    int32_t kept = get_language_number();
    static constexpr uint32_t kGrey = 0xC0C0C0, kNavy = 0x000080, kWhiteRgb = 0xFFFFFF,
                              kBlackRgb = 0x000000;
    ScreenWindow w;
    draw::ImageCanvas canvas{805, 500};
};

TEST_F(ScreenPaint, CellsTakeTheColoursOfTheirAttributes) {
    paint_screen_window(canvas.dc(), w);
    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {
        // Field place 12: cell x 120-129, y 0-19; its '#' shows as a blank
        // on white, with a black line along y 0 and y 19.
        {"field inside", 125, 10, kWhiteRgb},
        {"field line above", 125, 0, kBlackRgb},
        {"field line below", 125, 19, kBlackRgb},
        // Row 1 ('G', class 2) at column 41: the fixed table's grey.
        {"row 1 background", 405, 10, kGrey},
        // 0xC4 at column 26 of row 4: cell x 250-259, y 60-79; the rule
        // runs through the cell's middle, y = 60 + 20 / 2 = 70.
        {"horizontal rule", 252, 70, kBlackRgb},
        {"above the rule", 252, 65, kGrey},
        // 0xB3 at column 51 of row 4: x = 500 + 10 / 2 = 505, y 60-79.
        {"vertical rule", 505, 62, kBlackRgb},
        {"beside the bar", 502, 62, kGrey},
        // Row 21 'X': rows 21-23 (y 400-459) navy, a rule along y 400 and
        // under row 23 along y 23 x 20 = 460; row 24 is grey again.
        {"highlighted row", 400, 410, kNavy},
        {"rule on row 21", 400, 400, kBlackRgb},
        {"highlighted row 23", 5, 455, kNavy},
        {"rule under row 23", 5, 460, kBlackRgb},
        {"row 24", 5, 470, kGrey},
        // The run that ends a row reaches the window's right edge (x 800-804).
        {"highlight to the edge", 802, 410, kNavy},
    };
    for (const Probe& p : probes) EXPECT_EQ(canvas.pixel(p.x, p.y), p.rgb) << p.what;
    // Row 6 ('2', class 3) holds an 'M' in its first cell (x 0-9, y 100-119):
    // some of its pixels take the class's text colour (160, 0, 0).
    int red = 0;
    for (int y = 100; y < 120; ++y)
        for (int x = 0; x < 10; ++x) red += canvas.pixel(x, y) == 0xA00000 ? 1 : 0;
    EXPECT_GT(red, 3);
}

TEST_F(ScreenPaint, OneCellAndTheCaret) {
    paint_screen_window(canvas.dc(), w);
    // Place 1000: row 12, column 40 -> cell x 400-409, y 240-259. As an input
    // cell: white with lines along y 240 and 259.
    paint_screen_cell(canvas.dc(), w, ' ', kAttrInput, 1000);
    EXPECT_EQ(canvas.pixel(405, 250), kWhiteRgb);
    EXPECT_EQ(canvas.pixel(405, 240), kBlackRgb);
    EXPECT_EQ(canvas.pixel(405, 259), kBlackRgb);
    // The caret at place 1005 (column 45): a bar 2 pixels wide at x 450-451.
    place_caret(w, 1005);
    draw_caret(canvas.dc(), w);
    EXPECT_EQ(canvas.pixel(450, 250), kBlackRgb);
    EXPECT_EQ(canvas.pixel(451, 250), kBlackRgb);
    EXPECT_EQ(canvas.pixel(453, 250), kGrey);
}

TEST_F(ScreenPaint, PictureRectanglesFromTheirCells) {
    // Cells 160 to 319 are rows 3-4 whole: x 0 to the window's width 805,
    // y 2 x 20 = 40 to 4 x 20 = 80. Cells 322 to 919: column 3 of row 5 to
    // column 40 of row 12: x 2 x 10 = 20 to 40 x 10 = 400, y 80 to 240.
    w.pictures.count = 2;
    w.pictures.slots[0].kind = PictureKind::Enhanced;
    w.pictures.slots[0].name = "A.EMF";
    w.pictures.slots[0].top_left = 160;
    w.pictures.slots[0].bottom_right = 319;
    w.pictures.slots[1].kind = PictureKind::Enhanced;
    w.pictures.slots[1].name = "B.EMF";
    w.pictures.slots[1].top_left = 322;
    w.pictures.slots[1].bottom_right = 919;
    draw_screen_pictures(canvas.dc(), w);
    const draw::Rect a = w.pictures.slots[0].device_rect, b = w.pictures.slots[1].device_rect;
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, 40);
    EXPECT_EQ(a.right, 805);
    EXPECT_EQ(a.bottom, 80);
    EXPECT_EQ(b.left, 20);
    EXPECT_EQ(b.top, 80);
    EXPECT_EQ(b.right, 400);
    EXPECT_EQ(b.bottom, 240);
}

TEST_F(ScreenPaint, TheCopyOfThePageIsAPlaceableMetafileOfTheWindow) {
    // The clipboard copy: header key 0x9AC6CDD7, box (0, 0, 805, 500), 96
    // units to the inch; checksum by hand, the exclusive-or of the words
    // CDD7 9AC6 0000 0000 0000 0325 01F4 0060 0000 0000: CDD7 ^ 9AC6 = 5711,
    // ^ 0325 = 5434, ^ 01F4 = 55C0, ^ 0060 = 55A0.
    const std::string bytes = screen_page_metafile(w);
    ASSERT_GT(bytes.size(), draw::kPlaceableHeaderBytes + draw::kMetafileHeaderBytes);
    const draw::PlaceableHeader h =
        draw::unpack_placeable_header(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(h.key, 0x9AC6CDD7u);
    EXPECT_EQ(h.left, 0);
    EXPECT_EQ(h.top, 0);
    EXPECT_EQ(h.right, 805);
    EXPECT_EQ(h.bottom, 500);
    EXPECT_EQ(h.units_per_inch, 96);
    EXPECT_EQ(h.checksum, 0x55A0);
    // Played back: the field at places 10-14 (x 100-149 of row 1) has its
    // lines along y 0 and y 19, and the "P" of "Pressure" stands in the
    // first cell's row (y 0).
    RecordingDc dc;
    ASSERT_TRUE(draw::play_wmf(std::string_view(bytes).substr(draw::kPlaceableHeaderBytes), dc));
    EXPECT_TRUE(dc.has("move 100 0"));
    EXPECT_TRUE(dc.has("line 149 0"));
    EXPECT_TRUE(dc.has("move 100 19"));
    EXPECT_TRUE(dc.has("line 149 19"));
    bool p_found = false;
    for (const std::string& c : dc.calls)
        p_found = p_found || (c.rfind("text ", 0) == 0 && c.ends_with(" 0 P"));
    EXPECT_TRUE(p_found);
}

TEST(ScreenText, CharactersGoToTheWindowsSetUnlessTheLanguageIsSix) {
    // Window 800 x 500: cells 10 x 20; the recorder's characters are 10
    // wide, so a character's text starts at its cell's left edge. Row 2
    // (places 80-159): DOS 0x82 (e acute) at column 4 -> text at (30, 20),
    // Windows 0xE9; 0xC4 at column 5 and the '#' of an input place at
    // column 6 are not text; the control 'G' in column 80 is not text.
    const int32_t kept = get_language_number();
    ScreenWindow w;
    w.fonts.width = 800;
    w.fonts.height = 500;
    ScreenText t;
    t.fill(' ');
    t[83] = '\x82';
    t[84] = '\xC4';
    t[85] = '#';
    t[159] = 'G';
    ScreenAttributes a;
    screen_attributes(t, a);
    struct Case {
        char language;
        std::string call;
    };
    for (const Case& c : {Case{'E', "text 30 20 \xE9"}, Case{'C', "text 30 20 \x82"}}) {
        set_language_number(c.language);
        RecordingDc dc;
        paint_screen(dc, w, t, a, 80, 80);
        int texts = 0;
        for (const std::string& call : dc.calls) texts += call.rfind("text", 0) == 0 ? 1 : 0;
        EXPECT_EQ(texts, 1) << c.language;
        EXPECT_TRUE(dc.has(c.call)) << c.language;
    }
    engine().form_language.language_number = kept;
}

TEST(ScreenGeometry, PlaceOfAPoint) {
    ScreenWindow w;
    w.fonts.width = 640;
    w.fonts.height = 400;  // cells of 8 x 16
    // (100, 50): column 100 / 8 = 12, row 50 / 16 = 3 -> 3 x 80 + 12 = 252.
    EXPECT_EQ(w.position_at(100, 50), 252);
    EXPECT_EQ(w.position_at(639, 399), 24 * 80 + 79);
    EXPECT_EQ(w.position_at(640, 0), -1);
    EXPECT_EQ(w.position_at(-1, 0), -1);
    EXPECT_EQ(box_arms('\xC5'), 15);
    EXPECT_EQ(box_arms('-'), 0);
}

}  // namespace
}  // namespace hx::test
