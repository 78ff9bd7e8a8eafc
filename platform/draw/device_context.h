// The device-context layer that the drawing, picture, printing and screen
// routines draw on. It offers what those routines ask of a drawing surface:
// a logical-to-device mapping by window and viewport (text units, isotropic,
// anisotropic), pens, fonts by height and angle, move/line/arc/ellipse,
// text, filled and clipped rectangles. Surfaces: cairo (PDF, PNG and image
// surfaces, text by pango) and a recorder that writes a Windows metafile.
//
// Coordinates are logical units (integers, as the routines compute them);
// the mapping turns them into device units: device = (logical - window
// origin) x viewport extent / window extent + viewport origin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hx::draw {

struct Point {
    int x = 0, y = 0;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

inline constexpr uint32_t rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) |
           (static_cast<uint32_t>(b) << 16);
}
inline constexpr uint32_t kBlack = rgb(0, 0, 0);
inline constexpr uint32_t kWhite = rgb(255, 255, 255);

enum class MapMode { Text = 1, Isotropic = 7, Anisotropic = 8 };
enum class PenStyle { Solid = 0, Dot = 2, None = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // logical units; 0 or 1 is one device unit
    uint32_t colour = kBlack;
};

struct Font {
    std::string face = "Arial";
    int height = 100;    // cell height, logical units
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = 400;    // 400 normal, 700 bold, 800 extra-bold
};

// The mapping of logical to device units by a window and a viewport.
struct Mapping {
    MapMode mode = MapMode::Text;
    int window_x = 0, window_y = 0, window_w = 1, window_h = 1;
    int view_x = 0, view_y = 0, view_w = 1, view_h = 1;

    // The factors of x and y: 1 in text units; the viewport over the
    // window, the smaller magnitude for both axes in the isotropic mode
    // (each axis keeping its sign).
    double scale_x() const;
    double scale_y() const;
    double device_x(double x) const { return (x - window_x) * scale_x() + view_x; }
    double device_y(double y) const { return (y - window_y) * scale_y() + view_y; }
};

class DeviceContext {
  public:
    virtual ~DeviceContext() = default;

    // Mapping: the mode and the window and viewport; the subclass sees each
    // change (a recorder writes it), the mapping itself lives here.
    virtual void set_map_mode(MapMode mode) { map_.mode = mode; }
    virtual void set_window_org(int x, int y) {
        map_.window_x = x;
        map_.window_y = y;
    }
    virtual void set_window_ext(int w, int h) {
        map_.window_w = w == 0 ? 1 : w;
        map_.window_h = h == 0 ? 1 : h;
    }
    virtual void set_viewport_org(int x, int y) {
        map_.view_x = x;
        map_.view_y = y;
    }
    virtual void set_viewport_ext(int w, int h) {
        map_.view_w = w;
        map_.view_h = h;
    }
    const Mapping& mapping() const { return map_; }

    virtual void set_transparent_background(bool transparent) = 0;
    virtual void select_pen(const Pen& pen) = 0;
    virtual void select_font(const Font& font) = 0;
    virtual void set_text_colour(uint32_t colour) = 0;

    virtual void move_to(int x, int y) = 0;
    virtual void line_to(int x, int y) = 0;
    // An arc of the ellipse that fills the box, counter-clockwise as seen
    // on the device from the ray through `start` to the ray through `end`
    // (the same point for both: the whole ellipse).
    virtual void arc(const Rect& box, Point start, Point end) = 0;
    // The outline of the ellipse that fills the box (hollow brush).
    virtual void ellipse(const Rect& box) = 0;
    // Text with its top-left corner (before rotation) at the point.
    virtual void text_out(int x, int y, std::string_view text) = 0;
    // The width of a text in the selected font, logical units.
    virtual int text_width(std::string_view text) = 0;
    // The rectangle filled with a colour, without an outline.
    virtual void fill_rect(const Rect& r, uint32_t colour) = 0;
    // Drawing kept inside the rectangle until the clip is reset.
    virtual void clip_rect(const Rect& r) = 0;
    virtual void reset_clip() = 0;

  protected:
    Mapping map_;
};

}  // namespace hx::draw
