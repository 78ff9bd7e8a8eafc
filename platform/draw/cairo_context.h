// The device context on a cairo surface: device units are the surface's
// units (pixels of an image, points of a PDF page); text is laid out by
// pango with the font's face, weight and height, rotated by its escapement.
// The layouts of the texts last met are kept per font (face, weight, size)
// and text, and the widths of texts measured per font and transformation,
// for the life of the context.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;

namespace hx::draw {

class CairoContext : public DeviceContext {
  public:
    // Draws on an existing cairo context (not owned).
    explicit CairoContext(cairo_t* cr);
    ~CairoContext() override;

    void set_transparent_background(bool transparent) override;
    void select_pen(const Pen& pen) override;
    void select_font(const Font& font) override;
    void set_text_colour(uint32_t colour) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void arc(const Rect& box, Point start, Point end) override;
    void ellipse(const Rect& box) override;
    void text_out(int x, int y, std::string_view text) override;
    int text_width(std::string_view text) override;
    void fill_rect(const Rect& r, uint32_t colour) override;
    void clip_rect(const Rect& r) override;
    void reset_clip() override;

    cairo_t* cairo() const { return cr_; }

  private:
    struct TextCache;
    void stroke_path();
    // The layout of text `utf8` in the selected font at character height h
    // (device units), under the context's present transformation.
    PangoLayout* text_layout(double h, const std::string& utf8);
    cairo_t* cr_;
    std::unique_ptr<TextCache> text_;
    Pen pen_;
    Font font_;
    uint32_t text_colour_ = kBlack;
    double cur_x_ = 0, cur_y_ = 0;  // current position, logical units
};

// An image surface of the given pixel size, cleared to white, with its
// context; written out as PNG.
class ImageCanvas {
  public:
    ImageCanvas(int width, int height);
    ~ImageCanvas();
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;
    CairoContext& dc() { return *dc_; }
    // 0xRRGGBB of a pixel (after the drawing so far).
    uint32_t pixel(int x, int y);
    bool write_png(const std::string& path);
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::unique_ptr<CairoContext> dc_;
    int width_, height_;
};

// A PDF document of pages of the given size in points; each page is drawn
// on dc() and closed by next_page(). The file is opened (created or
// truncated) by the constructor; ok() is false, and error() says why in the
// system's words, when it cannot be, or once a write has failed.
class PdfDocument {
  public:
    PdfDocument(const std::string& path, double width_pt, double height_pt);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;
    bool ok() const;
    const std::string& error() const { return error_; }
    CairoContext& dc() { return *dc_; }
    // The document's title, subject and creator in its information
    // dictionary (texts in the Windows character set).
    void set_metadata(std::string_view title, std::string_view subject, std::string_view creator);
    void next_page();
    // Finishes and closes the file; false (with error()) when it was not
    // written whole.
    bool finish();

  private:
    friend struct PdfStream;
    bool write_bytes(const unsigned char* data, unsigned int length);
    std::FILE* file_ = nullptr;
    std::string error_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::unique_ptr<CairoContext> dc_;
    bool finished_ = false;
};

// Reads a PNG file into 0xRRGGBB pixels, row by row: false when it cannot
// be read.
bool read_png(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels);

}  // namespace hx::draw
