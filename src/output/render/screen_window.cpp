/*
 * Paints the form screen from the text, attributes, pictures and caret kept in a ScreenWindow.
 * show_screen_page and place_caret change that state and ask for a repaint through the window's
 * callback; paint_screen_window then draws it in layers: background, cells, rules, pictures and
 * caret. Places are turned into pixels by cell, and position_at goes the other way. The drawing
 * goes to whatever device context is passed, so screen_page_metafile records the same picture by
 * handing over a metafile recorder.
 */
#include "output/render/screen_window.h"

#include <algorithm>
#include <string>

#include "entry/results_writer.h"
#include "output/form_library.h"
#include "platform/draw/wmf.h"

namespace hx {

namespace {

// Each arm is one bit, so a character's arms can be joined with | and tested singly with & in
// draw_screen_lines.
constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

// Arms of the DOS box-drawing characters 0xB3 to 0xDA (single, double and
// mixed lines all drawn as one rule).
constexpr int kBoxArms[0xDA - 0xB3 + 1] = {
    kUp | kDown,                   // B3 vertical
    kUp | kDown | kLeft,           // B4
    kUp | kDown | kLeft,           // B5
    kUp | kDown | kLeft,           // B6
    kDown | kLeft,                 // B7
    kDown | kLeft,                 // B8
    kUp | kDown | kLeft,           // B9
    kUp | kDown,                   // BA double vertical
    kDown | kLeft,                 // BB
    kUp | kLeft,                   // BC
    kUp | kLeft,                   // BD
    kUp | kLeft,                   // BE
    kDown | kLeft,                 // BF top-right corner
    kUp | kRight,                  // C0 bottom-left corner
    kUp | kLeft | kRight,          // C1
    kDown | kLeft | kRight,        // C2
    kUp | kDown | kRight,          // C3
    kLeft | kRight,                // C4 horizontal
    kUp | kDown | kLeft | kRight,  // C5 cross
    kUp | kDown | kRight,          // C6
    kUp | kDown | kRight,          // C7
    kUp | kRight,                  // C8
    kDown | kRight,                // C9
    kUp | kLeft | kRight,          // CA
    kDown | kLeft | kRight,        // CB
    kUp | kDown | kRight,          // CC
    kLeft | kRight,                // CD double horizontal
    kUp | kDown | kLeft | kRight,  // CE
    kUp | kLeft | kRight,          // CF
    kUp | kLeft | kRight,          // D0
    kDown | kLeft | kRight,        // D1
    kDown | kLeft | kRight,        // D2
    kUp | kRight,                  // D3
    kUp | kRight,                  // D4
    kDown | kRight,                // D5
    kDown | kRight,                // D6
    kUp | kDown | kLeft | kRight,  // D7
    kUp | kDown | kLeft | kRight,  // D8
    kUp | kLeft,                   // D9 bottom-right corner
    kDown | kRight,                // DA top-left corner
};

bool is_input_mark(char c) {
    return c == '#' || c == '@' || c == '`';
}

void hline(draw::DeviceContext& dc, int x0, int x1, int y) {
    dc.move_to(x0, y);
    dc.line_to(x1, y);
}

void vline(draw::DeviceContext& dc, int x, int y0, int y1) {
    dc.move_to(x, y0);
    dc.line_to(x, y1);
}

// The character as the window shows it, or 0 for a cell left blank.
char shown_char(char c, unsigned char attribute, bool convert) {
    // Box-drawing characters are left to draw_screen_lines. They must be tested before the
    // conversion, because box_arms knows them by their DOS codes.
    if (c == '\0' || c == ' ' || box_arms(c) != 0) return 0;
    // A mark still standing in an unfilled field shows as an empty input cell; the same character
    // under another attribute is drawn.
    if (attribute == kAttrInput && is_input_mark(c)) return 0;
    return convert ? oem_to_ansi(c) : c;
}

// Centres the character, so that a proportional font still keeps to the columns: a glyph 6 wide in
// a cell 10 wide starts 2 from the left edge.
void draw_char(draw::DeviceContext& dc, const draw::Rect& cell, char c) {
    const std::string s(1, c);
    const int w = dc.text_width(s);
    dc.text_out(cell.left + (cell.width() - w) / 2, cell.top, s);
}

// The font is taken by value, so the window's own font keeps its height.
draw::Font sized(draw::Font f, int height) {
    f.height = height;
    return f;
}

}  // namespace

int box_arms(char c) {
    // Where char is signed, 0xC4 would be negative and fail the range test; the cast gives 196,
    // which is index 17 of the table.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0xB3 || u > 0xDA) return 0;
    return kBoxArms[u - 0xB3];
}

ScreenWindow::ScreenWindow() {
    text.fill(' ');
    attributes.fill(kAttrPlain);
    fonts.text.face = "Monospace";
    fonts.input.face = "Monospace";
    fonts.input.weight = 700;
    const uint32_t grey = draw::rgb(192, 192, 192);
    // The place in this table is the attribute number: a line with control 'G' has attribute 2 and
    // so gets the green text.
    colours.fixed = {{{draw::kBlack, grey},
                      {draw::rgb(0, 0, 128), grey},
                      {draw::rgb(0, 112, 0), grey},
                      {draw::rgb(160, 0, 0), grey},
                      {draw::rgb(128, 0, 128), grey}}};
    colours.input = {draw::kBlack, draw::kWhite};
    colours.highlight_alt = {draw::kBlack, draw::rgb(255, 255, 0)};
    // Supplies the caption and highlight pairs, which are not set above.
    set_caption_colours(*this, true);
}

// The right and bottom edges are the next cell's left and top, so neighbours meet without a gap.
// Place 165 is column 5 of row 2, counted from 0. The position is not checked here; callers keep
// it on the page.
draw::Rect ScreenWindow::cell(int32_t position) const {
    const int cw = cell_width(), ch = cell_height();
    const int col = position % kScreenColumns, row = position / kScreenColumns;
    return {col * cw, row * ch, (col + 1) * cw, (row + 1) * ch};
}

int32_t ScreenWindow::position_at(int x, int y) const {
    const int cw = cell_width(), ch = cell_height();
    // Negative coordinates must be refused before the division, which rounds toward zero: x = -3
    // with cells 8 wide would otherwise count as column 0. The size test keeps the division from a
    // zero divisor.
    if (cw <= 0 || ch <= 0 || x < 0 || y < 0) return -1;
    const int col = x / cw, row = y / ch;
    if (col >= kScreenColumns || row >= kScreenRows) return -1;
    return row * kScreenColumns + col;
}

ScreenColourPair screen_colours(const ScreenWindow& w, unsigned char attribute) {
    switch (attribute) {
        case kAttrInput:
            return w.colours.input;
        case kAttrCaption:
            return w.colours.caption;
        case kAttrHighlight:
            return w.colours.highlight;
        case kAttrHighlightAlt:
            return w.colours.highlight_alt;
        default:
            // Attributes with no pair of their own, such as the letters 'u' and 'v', take the
            // colours of attribute 0.
            return attribute < w.colours.fixed.size() ? w.colours.fixed[attribute]
                                                      : w.colours.fixed[0];
    }
}

// Sets colours without asking for a repaint, so the change shows at the next paint.
void set_caption_colours(ScreenWindow& w, bool active) {
    if (active) {
        w.colours.caption = {draw::kWhite, draw::rgb(0, 0, 128)};
        w.colours.highlight = {draw::kWhite, draw::rgb(0, 0, 128)};
    } else {
        w.colours.caption = {draw::rgb(192, 192, 192), draw::rgb(128, 128, 128)};
        w.colours.highlight = {draw::kWhite, draw::rgb(128, 128, 128)};
    }
}

void show_screen_page(ScreenWindow& w, std::span<const char> text,
                      std::span<const unsigned char> attributes) {
    // Both layers are cleared first, so a shorter page leaves nothing of the one before and row 25
    // stays blank. The spans passed in must therefore not view the window's own layers.
    w.text.fill(' ');
    w.attributes.fill(kAttrPlain);
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kScreenPageSize), w.text.begin());
    std::copy_n(attributes.begin(), std::min<std::size_t>(attributes.size(), kScreenPageSize),
                w.attributes.begin());
    if (w.invalidate) w.invalidate();
}

void paint_screen(draw::DeviceContext& dc, const ScreenWindow& w, std::span<const char> text,
                  std::span<const unsigned char> attributes, int32_t length, int32_t start) {
    // The end is held to the page and to the shorter of the two spans, so the loop can index both
    // without further tests.
    const int32_t end =
        std::min<int32_t>({start + length, kScreenSize, static_cast<int32_t>(text.size()),
                           static_cast<int32_t>(attributes.size())});
    // For language number 6 the character codes are drawn as they are.
    const bool convert = get_language_number() != 6;
    const int ch = w.cell_height();
    dc.set_transparent_background(true);
    int32_t p = std::max(start, 0);
    while (p < end) {
        // A run: equal attributes on one row.
        const unsigned char a = attributes[static_cast<std::size_t>(p)];
        // A run stops at the row's end so that its background is one rectangle: from p = 165 it
        // goes no further than place 239.
        const int32_t row_last = (p / kScreenColumns + 1) * kScreenColumns;
        int32_t q = p + 1;
        while (q < end && q < row_last && attributes[static_cast<std::size_t>(q)] == a) ++q;
        const ScreenColourPair col = screen_colours(w, a);
        draw::Rect box = w.cell(p);
        box.right = w.cell(q - 1).right;
        if (p % kScreenColumns == 0) box.left = 0;
        // Widens the row's last box to the window's width when the cells end short of it.
        if (q == row_last) box.right = std::max(box.right, w.fonts.width);
        // The background goes down before the characters, which are drawn transparently and would
        // be covered by a later fill.
        dc.fill_rect(box, col.back);
        dc.select_font(sized(a == kAttrInput ? w.fonts.input : w.fonts.text, ch));
        dc.set_text_colour(col.text);
        for (int32_t i = p; i < q; ++i) {
            if (i % kScreenColumns == kScreenColumns - 1) continue;  // the line control
            const char c = shown_char(text[static_cast<std::size_t>(i)], a, convert);
            if (c != 0) draw_char(dc, w.cell(i), c);
        }
        // The rules span the run, not each cell, so input cells side by side get one unbroken line
        // above and below.
        if (a == kAttrInput) {
            dc.select_pen({draw::PenStyle::Solid, 1, w.colours.rule});
            const draw::Rect first = w.cell(p);
            const int right = w.cell(q - 1).right - 1;
            hline(dc, first.left, right, first.top);
            hline(dc, first.left, right, first.bottom - 1);
        }
        p = q;
    }
}

// Repaints one place from the character and attribute passed in, without storing them: a character
// that is to last must also be put in the window's text, or the next full paint brings back the
// old one. The rules above and below are drawn whatever the attribute.
void paint_screen_cell(draw::DeviceContext& dc, const ScreenWindow& w, char c,
                       unsigned char attribute, int32_t position) {
    if (position < 0 || position >= kScreenSize) return;
    const ScreenColourPair col = screen_colours(w, attribute);
    const draw::Rect r = w.cell(position);
    dc.set_transparent_background(true);
    dc.fill_rect(r, col.back);
    dc.select_font(sized(attribute == kAttrInput ? w.fonts.input : w.fonts.text, r.height()));
    dc.set_text_colour(col.text);
    if (const char s = shown_char(c, attribute, get_language_number() != 6); s != 0)
        draw_char(dc, r, s);
    dc.select_pen({draw::PenStyle::Solid, 1, w.colours.rule});
    hline(dc, r.left, r.right - 1, r.top);
    hline(dc, r.left, r.right - 1, r.bottom - 1);
}

void draw_screen_lines(draw::DeviceContext& dc, const ScreenWindow& w, int first_row,
                       int row_count) {
    dc.select_pen({draw::PenStyle::Solid, 1, w.colours.rule});
    const int last = std::min(first_row + row_count, kScreenRows);
    for (int row = std::max(first_row, 0); row < last; ++row) {
        for (int col = 0; col < kScreenColumns - 1; ++col) {
            const int32_t p = row * kScreenColumns + col;
            const int arms = box_arms(w.text[static_cast<std::size_t>(p)]);
            if (arms == 0) continue;
            const draw::Rect r = w.cell(p);
            // Arms meet in the cell's centre and run to its edges, where the neighbour's arms
            // begin. For a cell 8 x 16 at (80, 32) the centre is (84, 40); 0xDA draws from there
            // to (88, 40) and to (84, 48).
            const int cx = r.left + r.width() / 2, cy = r.top + r.height() / 2;
            if (arms & kLeft) hline(dc, r.left, cx, cy);
            if (arms & kRight) hline(dc, cx, r.right, cy);
            if (arms & kUp) vline(dc, cx, r.top, cy);
            if (arms & kDown) vline(dc, cx, cy, r.bottom);
        }
        // The rule under the 23rd row is drawn whatever the text holds.
        if (row == 22) hline(dc, 0, w.fonts.width, w.cell(row * kScreenColumns).bottom);
        // Index 20 is highlighted by screen_attributes when its own control is 'X'; the closing
        // block then gets a rule above it.
        if (row == 20 &&
            w.attributes[static_cast<std::size_t>(row * kScreenColumns)] == kAttrHighlight)
            hline(dc, 0, w.fonts.width, w.cell(row * kScreenColumns).top);
    }
}

void draw_screen_pictures(draw::DeviceContext& dc, ScreenWindow& w) {
    for (int i = 0; i < w.pictures.count; ++i) {
        PictureSlot& slot = w.pictures.slots[static_cast<std::size_t>(i)];
        if (slot.kind == PictureKind::None) continue;
        draw::Rect r = w.cell(slot.top_left);
        const draw::Rect br = w.cell(slot.bottom_right);
        r.right = br.right;
        r.bottom = br.bottom;
        // A picture from the first column to the last takes the window's full width, in case the
        // cells do not fill it.
        if (slot.top_left % kScreenColumns == 0 &&
            slot.bottom_right % kScreenColumns == kScreenColumns - 1) {
            r.left = 0;
            r.right = w.fonts.width;
        }
        play_picture(slot, dc, r);
        // The rectangle is kept in the slot, which is why the window is not const here. A slot
        // without a picture is skipped and keeps its earlier one.
        slot.device_rect = r;
    }
}

void place_caret(ScreenWindow& w, int32_t position) {
    // A place off the page hides the caret, since draw_caret draws nothing for -1.
    w.caret = (position >= 0 && position < kScreenSize) ? position : -1;
    if (w.invalidate) w.invalidate();
}

void draw_caret(draw::DeviceContext& dc, const ScreenWindow& w) {
    if (w.caret < 0) return;
    draw::Rect r = w.cell(w.caret);
    r.right = r.left + std::max(1, w.fonts.caret_width);
    // The caret stands on the cell's bottom edge: height 3 in a cell ending at 48 covers 45 to 48.
    // A height of zero leaves it as tall as the cell.
    if (w.fonts.caret_height > 0) r.top = r.bottom - w.fonts.caret_height;
    dc.fill_rect(r, w.colours.rule);
}

void paint_screen_window(draw::DeviceContext& dc, ScreenWindow& w) {
    // The fill covers the whole window, including any strip beyond the last cells. It has to come
    // first, and the caret last, because later layers paint over earlier ones.
    dc.fill_rect({0, 0, w.fonts.width, w.fonts.height}, w.colours.fixed[0].back);
    paint_screen(dc, w, w.text, w.attributes, kScreenSize, 0);
    draw_screen_lines(dc, w, 0, kScreenRows);
    draw_screen_pictures(dc, w);
    draw_caret(dc, w);
}

std::string screen_page_metafile(ScreenWindow& w) {
    draw::WmfRecorder rec;
    // Painting here has its usual effects: a visible caret is recorded too, and the picture slots
    // take new device rectangles.
    paint_screen_window(rec, w);
    draw::PlaceableHeader h;
    // The header holds 16-bit coordinates, so larger sizes are cut to 32767 instead of wrapping to
    // negative.
    h.right = static_cast<int16_t>(std::clamp(w.fonts.width, 0, 32767));
    h.bottom = static_cast<int16_t>(std::clamp(w.fonts.height, 0, 32767));
    h.units_per_inch = 96;
    // The checksum is computed from the header's other fields, so it must follow their assignment.
    // At 96 units to the inch a window 960 wide is 10 inches.
    h.checksum = draw::placeable_checksum(h);
    return draw::pack_placeable_header(h) + rec.bytes();
}

}  // namespace hx
