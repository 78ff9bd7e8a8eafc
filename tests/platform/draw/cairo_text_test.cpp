// Text on a cairo surface: the context keeps each text laid out for reuse,
// which must never change what is drawn or measured. Each case draws a text
// in a context that has already laid it out under another font or another
// transformation, and in a fresh context: the pixels and widths agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/cairo_context.h"

// The drawing library keeps cairo's headers to itself; the three calls that
// give the surface another transformation are declared here.
extern "C" {
void cairo_save(cairo_t* cr);
void cairo_restore(cairo_t* cr);
void cairo_scale(cairo_t* cr, double sx, double sy);
}

namespace hx::test {
namespace {

constexpr int kWidth = 420, kHeight = 90;
const std::string kText = "Design pressure, P .............. 150.0 psi";

draw::Font font(int weight, int height = 20) {
    draw::Font f;
    f.face = "Arial";
    f.height = height;
    f.weight = weight;
    return f;
}

std::vector<uint32_t> pixels(draw::ImageCanvas& canvas) {
    std::vector<uint32_t> out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out.push_back(canvas.pixel(x, y));
    return out;
}

int inked(const std::vector<uint32_t>& px) {
    int n = 0;
    for (uint32_t p : px) n += p != 0xFFFFFF;
    return n;
}

// What a context that has seen the text before does to the page: it first
// measures and draws the text (or the other font's) at the plain scale,
// the page is cleared, then the case is drawn.
struct Case {
    const char* name;
    int earlier_weight;    // font of the earlier drawing
    double earlier_scale;  // transformation of the earlier drawing
    int weight;            // font of the compared drawing
    double scale;          // transformation of the compared drawing
};

void draw_case(draw::ImageCanvas& canvas, int weight, double scale, int& width) {
    cairo_t* cr = canvas.dc().cairo();
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    canvas.dc().select_font(font(weight));
    width = canvas.dc().text_width(kText);
    canvas.dc().text_out(4, 4, kText);
    cairo_restore(cr);
}

TEST(CairoText, AKeptLayoutDrawsAndMeasuresAsAFreshContextDoes) {
    const Case cases[] = {
        {"the same text and font again", 400, 1.0, 400, 1.0},
        {"the other weight of the same text", 800, 1.0, 400, 1.0},
        {"the same text at double scale", 400, 1.0, 400, 2.0},
        {"at the plain scale after double", 400, 2.0, 400, 1.0},
        {"the bold after the normal at a turned-down scale", 400, 1.0, 800, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw::ImageCanvas fresh(kWidth, kHeight);
        int fresh_width = 0;
        draw_case(fresh, c.weight, c.scale, fresh_width);

        draw::ImageCanvas kept(kWidth, kHeight);
        int earlier_width = 0, kept_width = 0;
        draw_case(kept, c.earlier_weight, c.earlier_scale, earlier_width);
        kept.dc().fill_rect({0, 0, kWidth, kHeight}, 0xFFFFFF);
        draw_case(kept, c.weight, c.scale, kept_width);

        const std::vector<uint32_t> a = pixels(fresh), b = pixels(kept);
        // The text is on the page (its glyphs ink some hundreds of pixels), so
        // that two blank pages do not pass for equal drawings.
        EXPECT_GT(inked(a), 200);
        EXPECT_EQ(a, b);
        EXPECT_EQ(fresh_width, kept_width);
    }
}

}  // namespace
}  // namespace hx::test
