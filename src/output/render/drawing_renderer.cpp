/*
 * Replays drawing records as lines, arcs, text and arrows on a device context. draw_records walks
 * the records in order through a Renderer; the pen, its position and the font carry over from one
 * record to the next, so the order matters. The fitting routine either puts the scale of the
 * target into the DrawingTransform or lets the device mapping do the shrinking and then puts the
 * caller's mapping back. The metafile routine replays the same records into a recorder of its own,
 * at a scale that makes the drawing 9800 units wide.
 */
#include "output/render/drawing_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "entry/entry.h"
#include "entry/results_writer.h"
#include "output/picture_tags.h"
#include "output/render/pictures.h"
#include "platform/draw/wmf.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

const draw::Pen kSolidPen{draw::PenStyle::Solid, 10, draw::kBlack};
const draw::Pen kDottedPen{draw::PenStyle::Dot, 1, draw::kBlack};

// Truncation toward zero that a NaN or an infinity of a drawing file cannot
// make undefined.
int trunc_int(float v) {
    return trunc_to_int(v);
}

// a + b and a - b, kept within the int range (device points of absurd
// drawing values stay defined).
int add_int(int a, int b) {
    const int64_t r = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
}
// Left in 64 bits so that taking its absolute value in draw_arc cannot overflow, even for points
// at opposite ends of the int range.
int64_t diff(int a, int b) {
    return static_cast<int64_t>(a) - b;
}
int sub_int(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(diff(a, b), INT32_MIN, INT32_MAX));
}

// Lives for one draw_records call and holds only references, so the device context and the
// transform must outlive it.
struct Renderer {
    draw::DeviceContext& dc;
    const DrawingTransform& t;
    int font_height = -1;
    int font_angle = 0;

    void make_text_font(int height, int escapement) {
        // The font is selected again only when height or angle changes. This relies on nothing
        // else selecting a font on dc while the Renderer is in use.
        if (height == font_height && escapement == font_angle) return;
        font_height = height;
        font_angle = escapement;
        draw::Font f;
        f.height = height;
        f.escapement = escapement;
        dc.select_font(f);
    }

    void draw_move(float x, float y) {
        const draw::Point p = t.map(x, y);
        dc.move_to(p.x, p.y);
    }
    void draw_line(float x, float y) {
        const draw::Point p = t.map(x, y);
        dc.line_to(p.x, p.y);
    }

    // Angles are in degrees. The box is sorted with min and max because the transform turns y
    // round, which makes the corner with the larger drawing y the upper one.
    void draw_arc(float cx, float cy, float rx, float ry, float start, float sweep) {
        draw::Point a = t.map(cx - rx, cy + ry);
        draw::Point b = t.map(cx + rx, cy - ry);
        const draw::Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                             std::max(a.y, b.y)};
        const float s = start * kRadiansPerDegreeHigh;
        const float e = (start + sweep) * kRadiansPerDegreeHigh;
        const draw::Point ps = t.map(cx + rx * std::cos(s), cy + ry * std::sin(s));
        draw::Point pe = t.map(cx + rx * std::cos(e), cy + ry * std::sin(e));
        // An end point one device unit away from the start on an axis is moved onto it: 501
        // against 500 becomes 500, while 502 stays.
        if (std::abs(diff(pe.x, ps.x)) < 2) pe.x = ps.x;
        if (std::abs(diff(pe.y, ps.y)) < 2) pe.y = ps.y;
        // A sweep of nearly a full turn has almost coinciding end points, so it is drawn as a
        // closed ellipse. A negative sweep swaps the ends: start 90 with sweep -30 is drawn from
        // 60 to 90.
        if (std::fabs(sweep) > 359.99f)
            dc.ellipse(box);
        else if (sweep >= 0)
            dc.arc(box, ps, pe);
        else
            dc.arc(box, pe, ps);
        // The pen is left at the end of the sweep, also when the ends were swapped, so a following
        // D record continues from there.
        dc.move_to(pe.x, pe.y);
    }

    void draw_text(const DrawingRecord& r, std::string_view area) {
        const int h = trunc_int(r.v3 * t.scale);
        make_text_font(h, trunc_int(r.v4 * 10));
        // A negative offset counts as 0, the length is held to 0..99, and an offset at or past the
        // end gives empty text. Without the check, substr would throw for an offset beyond the
        // area.
        const auto offset = static_cast<std::size_t>(std::max(0, trunc_int(r.v6)));
        const auto count = static_cast<std::size_t>(std::clamp(trunc_int(r.v5), 0, 99));
        std::string_view text = offset < area.size() ? area.substr(offset) : std::string_view{};
        text = text.substr(0, std::min(count, text.size()));
        const float a = r.v4 * kRadiansPerDegreeHigh;
        // The output point lies 1.2 text heights from the record's point, at right angles to the
        // writing direction. With v3 = 0.25, scale 1000 and angle 0, h is 250 and the text starts
        // 300 units higher. The shift is added before truncation, so map is not used here.
        const int x = add_int(t.origin_x, trunc_int(r.x * t.scale - 1.2f * h * std::sin(a)));
        const int y = sub_int(add_int(t.frame_height, t.origin_y),
                              trunc_int(r.y * t.scale + 1.2f * h * std::cos(a)));
        dc.text_out(x, y, oem_to_ansi(text));
        draw_move(r.x, r.y);
    }

    void draw_arrow(const DrawingRecord& r) {
        const float cx = r.x, cy = r.y;    // tail
        const float ax = r.v3, ay = r.v4;  // tip
        const float dx = cx - ax, dy = cy - ay;
        // f becomes the direction from the tip back to the tail. atan covers only half a turn, so
        // pi is added when the tail is left of the tip: tail (0,0) and tip (1,1) give 45 + 180 =
        // 225 degrees.
        float f;
        if (std::fabs(dx) < 0.00001f)
            f = cy > ay ? kPi / 2 : -kPi / 2;
        else if (std::fabs(dy) < 0.00001f)
            f = cx > ax ? 0.0f : kPi;
        else
            f = std::atan(dy / dx) + (ax > cx ? kPi : 0.0f);
        draw_move(cx, cy);
        draw_line(ax, ay);
        const float ten = 10 * kRadiansPerDegreeHigh;
        // The head is a closed triangle whose sides are 0.12 drawing units long, ten degrees to
        // either side of the shaft, whatever the arrow's length.
        draw_line(ax + 0.12f * std::cos(f + ten), ay + 0.12f * std::sin(f + ten));
        draw_line(ax + 0.12f * std::cos(f - ten), ay + 0.12f * std::sin(f - ten));
        draw_line(ax, ay);
        const float e = r.v5;
        // A bar through the tip at right angles to the shaft, reaching v5 to each side.
        // Differences below 0.02 are levelled so that nearly upright or flat bars come out
        // straight. The pen stays at the bar's second end.
        float x1 = ax - e * std::sin(f), y1 = ay + e * std::cos(f);
        float x2 = ax + e * std::sin(f), y2 = ay - e * std::cos(f);
        if (std::fabs(x2 - x1) < 0.02f) x2 = x1;
        if (std::fabs(y2 - y1) < 0.02f) y2 = y1;
        draw_move(x1, y1);
        draw_line(x2, y2);
    }
};

}  // namespace

draw::Point DrawingTransform::map(float x, float y) const {
    // With scale 1000, frame height 5000 and origins 0, the point (1.5, 2) maps to (1500, 3000).
    return {add_int(origin_x, trunc_int(x * scale)),
            sub_int(add_int(frame_height, origin_y), trunc_int(y * scale))};
}

void draw_records(draw::DeviceContext& dc, const std::vector<DrawingRecord>& records,
                  std::size_t count, std::string_view text, const DrawingTransform& t) {
    dc.set_transparent_background(true);
    dc.select_pen(kSolidPen);
    Renderer r{dc, t};
    r.make_text_font(100, 0);
    const std::size_t n = std::min(count, records.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DrawingRecord& d = records[i];
        switch (d.code) {
            case 'M':
                r.draw_move(d.x, d.y);
                break;
            case 'D':
                r.draw_line(d.x, d.y);
                break;
            case 'L':
                dc.select_pen(d.x == 1 ? kSolidPen : kDottedPen);
                break;
            case 'C':
                // A circle uses v3 for both radii, so its start and sweep sit one field earlier
                // than those of an ellipse.
                r.draw_arc(d.x, d.y, d.v3, d.v3, d.v4, d.v5);
                break;
            case 'E':
                r.draw_arc(d.x, d.y, d.v3, d.v4, d.v5, d.v6);
                break;
            case 'S':
                r.draw_text(d, text);
                break;
            case 'A':
                r.draw_arrow(d);
                break;
            case 'T':
                return;
            default:
                break;
        }
    }
}

draw::Rect fit_drawing_rect(int width1000, int height1000, const draw::Rect& target) {
    draw::Rect fit = target;
    const int w = target.width(), h = target.height();
    if (width1000 <= 0 || height1000 <= 0 || w <= 0 || h <= 0) return fit;
    const double drawing_ratio = static_cast<double>(width1000) / height1000;
    const double rect_ratio = static_cast<double>(w) / h;
    int nw = w, nh = h;
    // A 2000 by 1000 drawing in a 300 by 300 target has ratio 2 against 1, so the height becomes
    // 150 and the top moves down by 75.
    if (drawing_ratio > rect_ratio)
        nh = static_cast<int>(std::ceil(w / drawing_ratio));
    else
        nw = static_cast<int>(std::ceil(h * drawing_ratio));
    // A difference of one unit can come from rounding up alone and does not shift the rectangle.
    if (std::abs(nw - w) > 1) {
        fit.left = target.left + (w - nw) / 2;
    } else if (std::abs(nh - h) > 1) {
        fit.top = target.top + (h - nh) / 2;
    }
    fit.right = fit.left + nw;
    fit.bottom = fit.top + nh;
    return fit;
}

draw::Rect draw_drawing_in_rect(const LoadedDrawing& d, draw::DeviceContext& dc,
                                const draw::Rect& target, DrawingTarget how) {
    const draw::Rect fit = fit_drawing_rect(d.width1000, d.height1000, target);
    if (d.width1000 <= 0 || d.height1000 <= 0) return fit;
    if (how == DrawingTarget::PageMetafile) {
        DrawingTransform t;
        t.frame_height = fit.height();
        t.origin_x = fit.left;
        t.origin_y = fit.top;
        // Width1000 is a thousandfold extent: 2000 fitted into 300 units gives 150 units per
        // drawing unit.
        t.scale = 1000.0f * static_cast<float>(fit.width()) / static_cast<float>(d.width1000);
        draw_records(dc, d.records, d.records.size(), d.text, t);
        return fit;
    }
    const draw::Mapping saved = dc.mapping();
    // The clip is the fitted rectangle in the caller's units, set before
    // the drawing's own mapping.
    if (how == DrawingTarget::Screen)
        dc.clip_rect({fit.left, fit.top, fit.right + 1, fit.bottom + 1});
    dc.set_map_mode(draw::MapMode::Isotropic);
    dc.set_window_org(0, 0);
    dc.set_window_ext(d.width1000, d.height1000);
    dc.set_viewport_org(fit.left, fit.top);
    dc.set_viewport_ext(fit.width(), fit.height());
    if (how == DrawingTarget::Screen) dc.fill_rect({0, 0, d.width1000, d.height1000}, draw::kWhite);
    DrawingTransform t;
    // Here the window extent is the drawing's size times 1000, so the scale stays 1000 and the
    // viewport does the fitting.
    t.frame_height = d.height1000;
    t.scale = 1000;
    draw_records(dc, d.records, d.records.size(), d.text, t);
    if (how == DrawingTarget::Screen) dc.reset_clip();
    // The mode goes back first and the origins and extents after it, so the caller's values are
    // the last ones set. The pen and font chosen by draw_records are not put back.
    dc.set_map_mode(saved.mode);
    dc.set_window_org(saved.window_x, saved.window_y);
    dc.set_window_ext(saved.window_w, saved.window_h);
    dc.set_viewport_org(saved.view_x, saved.view_y);
    dc.set_viewport_ext(saved.view_w, saved.view_h);
    return fit;
}

int32_t drawing_to_metafile(std::string_view drawing, std::string_view metafile, int64_t width,
                            int64_t height) {
    if (!is_plain_picture_name(drawing) || !is_plain_picture_name(metafile)) return 0;
    const std::string folder = get_job_folder();
    LoadedDrawing d;
    if (!load_drawing_slot(d, folder + std::string(drawing), 1) || d.width1000 <= 0) return 0;
    draw::WmfRecorder rec;
    rec.set_map_mode(draw::MapMode::Anisotropic);
    rec.set_transparent_background(true);
    rec.set_window_org(0, 0);
    // Metafile records store extents as signed 16-bit values, hence the upper limit of 32767.
    rec.set_window_ext(static_cast<int>(std::clamp<int64_t>(width, 1, 32767)),
                       static_cast<int>(std::clamp<int64_t>(height, 1, 32767)));
    DrawingTransform t;
    // For width1000 = 4900 the scale is 2000; with height1000 = 3450 the frame height is 2450 /
    // 4900 * 9800 = 4900.
    t.scale = 9800.0f / (static_cast<float>(d.width1000) / 1000.0f);
    t.frame_height = trunc_int((static_cast<float>(d.height1000) - 1000.0f) /
                               static_cast<float>(d.width1000) * 9800.0f);
    t.origin_x = 80;
    t.origin_y = 80;
    draw_records(rec, d.records, d.records.size(), d.text, t);
    return write_placeable_wmf(rec.bytes(), folder + std::string(metafile),
                               {0, 0, 9800, t.frame_height});
}

void SAVE_DRAWING_WMF(std::string_view drawing, std::string_view metafile, int64_t width,
                      int64_t height) {
    const auto name = [](std::string_view s) {
        // The name ends at 80 characters or a NUL before its blanks are stripped. Padding left on
        // would fail the plain-name test, and an all-blank name becomes empty and is refused.
        s = s.substr(0, std::min<std::size_t>(s.size(), 80));
        if (const std::size_t nul = s.find('\0'); nul != std::string_view::npos)
            s = s.substr(0, nul);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    // The result is dropped, so the caller gets no sign of whether a file was written.
    drawing_to_metafile(name(drawing), name(metafile), width, height);
}

}  // namespace hx
