// The form screen window: paints a screen page (text and attributes) on a
// device context of the host's window, with the input fields in their own
// font between a line above and below, caption bars and highlighted rows,
// ruled lines in place of the box-drawing characters, the page's pictures
// and the caret.
//
// Geometry: the window's width divided by 80 and its height by 25 give the
// cell; place p is column p mod 80 and row p div 80 (from 0), its cell's
// left edge at (p mod 80) x cell width and its top at (p div 80) x cell
// height; a character is centred on its cell.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "output/render/pictures.h"
#include "output/render/screen_page.h"
#include "platform/draw/device_context.h"

namespace hx {

// Fonts and sizes handed over by the host.
struct ScreenFonts {
    draw::Font input;  // input fields
    draw::Font text;   // the page text
    int width = 640;   // window size, device units
    int height = 400;
    int caret_width = 2;  // caret size; height 0 means the cell height
    int caret_height = 0;
};

// Text and background colour of an attribute class.
struct ScreenColourPair {
    uint32_t text = draw::kBlack;
    uint32_t back = draw::kWhite;
};

struct ScreenColours {
    // Attributes 0 to 4 (the fixed table; also the colours of 'u' and 'v').
    std::array<ScreenColourPair, 5> fixed{};
    ScreenColourPair input;          // 5
    ScreenColourPair caption;        // 6
    ScreenColourPair highlight;      // 7
    ScreenColourPair highlight_alt;  // 8
    uint32_t rule = draw::kBlack;    // ruled lines and field lines
};

// The window's state: the page shown, the fonts, colours, caret and
// pictures, and the host's request to repaint.
struct ScreenWindow {
    ScreenText text{};
    ScreenAttributes attributes{};
    ScreenFonts fonts;
    ScreenColours colours;
    int32_t caret = -1;  // place of the caret, -1 none
    PagePictures pictures;
    std::function<void()> invalidate;  // the host repaints the window

    ScreenWindow();
    int cell_width() const { return fonts.width / kScreenColumns; }
    int cell_height() const { return fonts.height / kScreenRows; }
    // The cell rectangle of a place.
    draw::Rect cell(int32_t position) const;
    // The place of a window point, or -1 outside the 25 x 80 cells.
    int32_t position_at(int x, int y) const;
};

// The colours of an attribute (5 input, 6 caption, 7 and 8 highlight, the
// fixed table for the others).
ScreenColourPair screen_colours(const ScreenWindow& w, unsigned char attribute);

// Caption and highlight colours: those of an active or an inactive window.
void set_caption_colours(ScreenWindow& w, bool active);

// Copies a page's 1920 characters and attributes (the rest blank and 0) and
// asks the host to repaint.
void show_screen_page(ScreenWindow& w, std::span<const char> text,
                      std::span<const unsigned char> attributes);

// Paints `length` places of the text from `start` by runs of equal
// attribute within a row. Input fields: the input font, a line above and
// below, the '#', '@' and grave-accent marks as blanks. Attribute 6 paints
// a caption bar and 7 a highlighted row (to the window's right edge when
// the run ends the row). The line-control column and box-drawing
// characters are not painted as text. Characters go from the DOS to the
// Windows character set unless the report language number is 6.
void paint_screen(draw::DeviceContext& dc, const ScreenWindow& w, std::span<const char> text,
                  std::span<const unsigned char> attributes, int32_t length, int32_t start);

// One character in its cell with its attribute's colours, underlined and
// overlined.
void paint_screen_cell(draw::DeviceContext& dc, const ScreenWindow& w, char c,
                       unsigned char attribute, int32_t position);

// Ruled lines for the box-drawing characters of rows first_row to
// first_row + row_count - 1 (from 0). Row 23 (counted from 1) always gets a
// rule under it; row 21 gets a rule along its top when it is highlighted.
void draw_screen_lines(draw::DeviceContext& dc, const ScreenWindow& w, int first_row,
                       int row_count);

// Plays the page's pictures into their cell rectangles; a picture over
// whole rows spans the window's full width.
void draw_screen_pictures(draw::DeviceContext& dc, ScreenWindow& w);

// The caret at a place (a bar at the cell's left edge).
void place_caret(ScreenWindow& w, int32_t position);
void draw_caret(draw::DeviceContext& dc, const ScreenWindow& w);

// The whole window: background, text, lines, pictures, caret.
void paint_screen_window(draw::DeviceContext& dc, ScreenWindow& w);

// The window's page as the picture that a copy puts on the clipboard:
// painted on a metafile recorder in the window's units, as placeable
// metafile bytes whose box is the window (0, 0, width, height) at 96 units
// to the inch (a screen's pixels).
std::string screen_page_metafile(ScreenWindow& w);

// The ruled-line arms of a DOS box-drawing character: bits 1 up, 2 down,
// 4 left, 8 right; 0 for any other character.
int box_arms(char c);

}  // namespace hx
