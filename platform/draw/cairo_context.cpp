#include "platform/draw/cairo_context.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "platform/draw/print_fonts.h"

namespace hx::draw {

namespace {

void set_colour(cairo_t* cr, uint32_t c) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
}

// The text's bytes (the Windows character set) as UTF-8: bytes from 0xA0
// are the Latin-1 letters; the control range 0x80-0x9F shows as '?'.
std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c == 0 ? ' ' : c);
        } else if (c < 0xA0) {
            out += '?';
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

// The text laid out by pango, kept for the life of the context: one pango
// context for all fonts, one font description per font, and one layout per
// font and text, so that a text measured and then drawn, or met again on a
// later page, is itemized and shaped once. A layout shaped under one
// transformation is shaped again by pango when the transformation's linear
// part changes (the context's serial moves on); the measured widths are kept
// per transformation besides.
struct CairoContext::TextCache {
    using FontKey = std::tuple<std::string, int, double>;  // face, weight, pango size
    // Layouts kept before the store is emptied. Most of a report's texts are
    // met once (its numbers, the labels with their leader dots), and each
    // layout holds some 2 KB of shaped glyphs: keeping every one of a
    // 113-page report took 1,600 more pages of memory, whose first touch
    // cost about what the shaping saved; 512 keeps a line's texts from
    // measure to drawing and the labels of nearby pages.
    static constexpr std::size_t kMaxLayouts = 512;
    PangoContext* context = nullptr;
    cairo_matrix_t context_matrix{};  // the linear part the context was set to
    std::map<FontKey, PangoFontDescription*> fonts;
    std::map<std::pair<FontKey, std::string>, PangoLayout*> layouts;
    std::map<std::tuple<FontKey, std::array<double, 6>, std::string>, int> widths;
    void drop_layouts() {
        for (auto& entry : layouts) g_object_unref(entry.second);
        layouts.clear();
    }
    ~TextCache() {
        drop_layouts();
        for (auto& entry : fonts) pango_font_description_free(entry.second);
        if (context) g_object_unref(context);
    }
};

CairoContext::CairoContext(cairo_t* cr) : cr_(cr), text_(std::make_unique<TextCache>()) {}
CairoContext::~CairoContext() = default;

PangoLayout* CairoContext::text_layout(double h, const std::string& utf8) {
    // The context follows the cairo transformation; pango marks it changed
    // whenever a matrix is set, which would lay every kept layout out again,
    // so it is set only when the linear part of the transformation moved
    // (the translation does not reach the layout).
    TextCache& t = *text_;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    if (!t.context) {
        t.context = pango_cairo_create_context(cr_);
        t.context_matrix = m;
    } else if (m.xx != t.context_matrix.xx || m.yx != t.context_matrix.yx ||
               m.xy != t.context_matrix.xy || m.yy != t.context_matrix.yy) {
        pango_cairo_update_context(cr_, t.context);
        t.context_matrix = m;
    }
    // The font's height is the character cell; the em is about 0.8 of it.
    const double size = 0.8 * h * PANGO_SCALE;
    TextCache::FontKey font{font_.face, font_.weight, size};
    PangoFontDescription*& desc = t.fonts[font];
    if (!desc) {
        desc = pango_font_description_new();
        pango_font_description_set_family(desc, layout_family(font_.face).c_str());
        pango_font_description_set_weight(desc, static_cast<PangoWeight>(font_.weight));
        pango_font_description_set_absolute_size(desc, size);
    }
    auto key = std::make_pair(std::move(font), utf8);
    if (const auto known = t.layouts.find(key); known != t.layouts.end()) return known->second;
    if (t.layouts.size() >= TextCache::kMaxLayouts) t.drop_layouts();
    PangoLayout* layout = pango_layout_new(t.context);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    t.layouts.emplace(std::move(key), layout);
    return layout;
}

void CairoContext::set_transparent_background(bool) {
    // Text and dotted lines are drawn without a background on this surface.
}

void CairoContext::select_pen(const Pen& pen) {
    pen_ = pen;
}

void CairoContext::select_font(const Font& font) {
    font_ = font;
}

void CairoContext::set_text_colour(uint32_t colour) {
    text_colour_ = colour;
}

void CairoContext::stroke_path() {
    if (pen_.style == PenStyle::None) {
        cairo_new_path(cr_);
        return;
    }
    const double w = std::max(1.0, pen_.width * std::fabs(map_.scale_x()));
    cairo_set_line_width(cr_, w);
    if (pen_.style == PenStyle::Dot) {
        const double dash[2] = {1.0, 2.0};
        cairo_set_dash(cr_, dash, 2, 0);
    } else {
        cairo_set_dash(cr_, nullptr, 0, 0);
    }
    set_colour(cr_, pen_.colour);
    cairo_stroke(cr_);
}

void CairoContext::move_to(int x, int y) {
    cur_x_ = x;
    cur_y_ = y;
}

// Device point (x, y) is the centre of the pixel at (x, y), as on the
// devices the drawing routines were made for: strokes go half a unit in.
constexpr double kPixelCentre = 0.5;

void CairoContext::line_to(int x, int y) {
    cairo_move_to(cr_, map_.device_x(cur_x_) + kPixelCentre, map_.device_y(cur_y_) + kPixelCentre);
    cairo_line_to(cr_, map_.device_x(x) + kPixelCentre, map_.device_y(y) + kPixelCentre);
    stroke_path();
    cur_x_ = x;
    cur_y_ = y;
}

void CairoContext::arc(const Rect& box, Point start, Point end) {
    const double l = map_.device_x(box.left), r = map_.device_x(box.right);
    const double t = map_.device_y(box.top), b = map_.device_y(box.bottom);
    const double cx = (l + r) / 2 + kPixelCentre, cy = (t + b) / 2 + kPixelCentre;
    const double rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
    if (!(rx > 0) || !(ry > 0)) return;
    const auto angle = [&](Point p) {
        return std::atan2((map_.device_y(p.y) + kPixelCentre - cy) / ry,
                          (map_.device_x(p.x) + kPixelCentre - cx) / rx);
    };
    const double a1 = angle(start);
    double a2 = angle(end);
    if (start.x == end.x && start.y == end.y) a2 = a1 - 2 * M_PI;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_path(cr_);
    // Counter-clockwise on a device whose y grows downwards: decreasing
    // cairo angles.
    cairo_arc_negative(cr_, 0, 0, 1, a1, a2);
    cairo_restore(cr_);
    stroke_path();
}

void CairoContext::ellipse(const Rect& box) {
    const Point p{box.right, (box.top + box.bottom) / 2};
    arc(box, p, p);
}

void CairoContext::text_out(int x, int y, std::string_view text) {
    const double h = std::fabs(font_.height * map_.scale_y());
    if (!(h > 0.5) || text.empty()) return;
    // Laid out under the transformation before the text's own turn.
    PangoLayout* layout = text_layout(h, to_utf8(text));
    cairo_save(cr_);
    cairo_translate(cr_, map_.device_x(x), map_.device_y(y));
    cairo_rotate(cr_, -font_.escapement / 10.0 * M_PI / 180.0);
    set_colour(cr_, text_colour_);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
}

int CairoContext::text_width(std::string_view text) {
    const double h = std::fabs(font_.height * map_.scale_y());
    if (!(h > 0) || text.empty()) return 0;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    const std::string utf8 = to_utf8(text);
    const auto key =
        std::make_tuple(TextCache::FontKey{font_.face, font_.weight, 0.8 * h * PANGO_SCALE},
                        std::array<double, 6>{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}, utf8);
    int w = 0;
    if (const auto known = text_->widths.find(key); known != text_->widths.end()) {
        w = known->second;
    } else {
        int ht = 0;
        pango_layout_get_pixel_size(text_layout(h, utf8), &w, &ht);
        text_->widths.emplace(key, w);
    }
    const double sx = std::fabs(map_.scale_x());
    return sx > 0 ? static_cast<int>(std::lround(w / sx)) : 0;
}

void CairoContext::fill_rect(const Rect& r, uint32_t colour) {
    const double l = map_.device_x(r.left), x2 = map_.device_x(r.right);
    const double t = map_.device_y(r.top), y2 = map_.device_y(r.bottom);
    cairo_rectangle(cr_, std::min(l, x2), std::min(t, y2), std::fabs(x2 - l), std::fabs(y2 - t));
    set_colour(cr_, colour);
    cairo_fill(cr_);
}

void CairoContext::clip_rect(const Rect& r) {
    const double l = map_.device_x(r.left), x2 = map_.device_x(r.right);
    const double t = map_.device_y(r.top), y2 = map_.device_y(r.bottom);
    cairo_reset_clip(cr_);
    cairo_rectangle(cr_, std::min(l, x2), std::min(t, y2), std::fabs(x2 - l), std::fabs(y2 - t));
    cairo_clip(cr_);
}

void CairoContext::reset_clip() {
    cairo_reset_clip(cr_);
}

ImageCanvas::ImageCanvas(int width, int height)
    : surface_(
          cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1))),
      cr_(cairo_create(surface_)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    // Lines of odd pixel widths fall on whole pixels without smearing.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    dc_ = std::make_unique<CairoContext>(cr_);
}

ImageCanvas::~ImageCanvas() {
    dc_.reset();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

uint32_t ImageCanvas::pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data[y * stride + 4 * x + i]) << (8 * i);
    return v & 0xFFFFFF;
}

bool ImageCanvas::write_png(const std::string& path) {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The sink of the document's stream: the bytes go to its file.
struct PdfStream {
    static cairo_status_t write(void* doc, const unsigned char* data, unsigned int length) {
        return static_cast<PdfDocument*>(doc)->write_bytes(data, length) ? CAIRO_STATUS_SUCCESS
                                                                         : CAIRO_STATUS_WRITE_ERROR;
    }
};

PdfDocument::PdfDocument(const std::string& path, double width_pt, double height_pt)
    : file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) error_ = std::strerror(errno);
    surface_ = cairo_pdf_surface_create_for_stream(file_ ? &PdfStream::write : nullptr, this,
                                                   width_pt, height_pt);
    cr_ = cairo_create(surface_);
    dc_ = std::make_unique<CairoContext>(cr_);
}

bool PdfDocument::write_bytes(const unsigned char* data, unsigned int length) {
    if (!error_.empty()) return false;
    if (std::fwrite(data, 1, length, file_) != length) {
        error_ = std::strerror(errno);
        return false;
    }
    return true;
}

PdfDocument::~PdfDocument() {
    finish();
    dc_.reset();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool PdfDocument::ok() const {
    return file_ && error_.empty() && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
           cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

void PdfDocument::set_metadata(std::string_view title, std::string_view subject,
                               std::string_view creator) {
    const std::pair<cairo_pdf_metadata_t, std::string_view> entries[] = {
        {CAIRO_PDF_METADATA_TITLE, title},
        {CAIRO_PDF_METADATA_SUBJECT, subject},
        {CAIRO_PDF_METADATA_CREATOR, creator}};
    for (const auto& [key, text] : entries)
        if (!text.empty()) cairo_pdf_surface_set_metadata(surface_, key, to_utf8(text).c_str());
}

void PdfDocument::next_page() {
    cairo_show_page(cr_);
}

bool PdfDocument::finish() {
    if (!finished_) {
        finished_ = true;
        cairo_surface_finish(surface_);
        if (file_) {
            if (std::fflush(file_) != 0 && error_.empty()) error_ = std::strerror(errno);
            if (std::fclose(file_) != 0 && error_.empty()) error_ = std::strerror(errno);
            file_ = nullptr;
        }
    }
    if (error_.empty() && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        error_ = cairo_status_to_string(cairo_surface_status(surface_));
    return error_.empty();
}

bool read_png(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    // The pixels as ARGB32 (RGB24 reads the same way, its top byte unused).
    cairo_surface_t* img = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(img);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    width = cairo_image_surface_get_width(img);
    height = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t v = 0;
            for (int i = 0; i < 3; ++i)
                v |= static_cast<uint32_t>(data[y * stride + 4 * x + i]) << (8 * i);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = v;
        }
    cairo_surface_destroy(img);
    cairo_surface_destroy(s);
    return true;
}

}  // namespace hx::draw
