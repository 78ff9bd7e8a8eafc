// A device context that writes down what is drawn on it, one text line per
// call with its arguments in logical units, for tests of the routines that
// draw.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/device_context.h"

namespace hx::test {

// Turns drawing calls into text that a test can compare: the recording overrides pass a name and
// numbers to add, which appends one line to calls, in drawing order. Tests then search that list
// with has or walk it themselves. Coordinates are logged as received, with no mapping applied.
class RecordingDc : public draw::DeviceContext {
  public:
    std::vector<std::string> calls;
    draw::Font font;

    void set_transparent_background(bool t) override { add("bk", t ? 1 : 0); }
    void select_pen(const draw::Pen& p) override { add("pen", static_cast<int>(p.style), p.width); }
    void select_font(const draw::Font& f) override {
        font = f;
        add("font", f.height, f.escapement);
    }
    // Colours are dropped here and in fill_rect, so the log cannot tell two colours apart.
    void set_text_colour(uint32_t) override {}
    void move_to(int x, int y) override { add("move", x, y); }
    void line_to(int x, int y) override { add("line", x, y); }
    void arc(const draw::Rect& b, draw::Point s, draw::Point e) override {
        add("arc", b.left, b.top, b.right, b.bottom, s.x, s.y, e.x, e.y);
    }
    void ellipse(const draw::Rect& b) override { add("ellipse", b.left, b.top, b.right, b.bottom); }
    void text_out(int x, int y, std::string_view t) override {
        add("text", x, y);
        // Relies on add having just pushed its line: "P" at (30, 20) becomes "text 30 20 P".
        calls.back() += " " + std::string(t);
    }
    // Ten units a byte whatever the font, so "SHELL" measures 50.
    int text_width(std::string_view t) override { return static_cast<int>(t.size()) * 10; }
    void fill_rect(const draw::Rect& r, uint32_t) override {
        add("fill", r.left, r.top, r.right, r.bottom);
    }
    void clip_rect(const draw::Rect& r) override { add("clip", r.left, r.top, r.right, r.bottom); }
    void reset_clip() override { add("unclip"); }

    bool has(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }

  private:
    template <typename... T>
    void add(const char* name, T... v) {
        // Without values the fold adds nothing, leaving a bare "unclip".
        std::string s = name;
        ((s += " " + std::to_string(v)), ...);
        calls.push_back(s);
    }
};

}  // namespace hx::test
