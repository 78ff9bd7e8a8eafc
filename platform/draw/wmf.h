// Windows metafiles of our own making: a recorder that is a device context
// and writes what is drawn on it as standard metafile records (16-bit
// words, little-endian), and a player that reads such records back onto any
// device context. The player plays the records the recorder writes (mapping,
// background, pens, brushes, fonts, text colour, move, line, arc, ellipse,
// text, rectangle, clip); other records are skipped.
//
// A placeable metafile file is the 22-byte placeable header (key
// 0x9AC6CDD7, handle 0, a bounding box of four 16-bit values, units per
// inch, reserved 0, the exclusive-or of its first ten 16-bit words), then
// the metafile: its 18-byte header and its records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"

namespace hx::draw {

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr std::size_t kPlaceableHeaderBytes = 22;
inline constexpr std::size_t kMetafileHeaderBytes = 18;

struct PlaceableHeader {
    uint32_t key = kPlaceableKey;
    uint16_t handle = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint16_t units_per_inch = 1000;
    uint32_t reserved = 0;
    uint16_t checksum = 0;
};

// The exclusive-or of the header's first ten 16-bit words.
uint16_t placeable_checksum(const PlaceableHeader& h);
std::string pack_placeable_header(const PlaceableHeader& h);
PlaceableHeader unpack_placeable_header(const unsigned char* bytes);

class WmfRecorder : public DeviceContext {
  public:
    WmfRecorder();

    void set_map_mode(MapMode mode) override;
    void set_window_org(int x, int y) override;
    void set_window_ext(int w, int h) override;
    void set_viewport_org(int x, int y) override;
    void set_viewport_ext(int w, int h) override;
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

    // The metafile: its 18-byte header, the records and the end record.
    std::string bytes() const;

  private:
    void record(uint16_t function, const std::vector<uint16_t>& params);
    int create_object(uint16_t function, const std::vector<uint16_t>& params);
    void select_object(int index);
    void delete_object(int index);

    std::vector<uint16_t> words_;  // records so far
    std::vector<bool> objects_;    // object table slots in use
    uint32_t max_record_ = 3;
    int pen_ = -1, font_ = -1;
    int font_height_ = 100;
    bool clipped_ = false;
};

// Plays metafile bits (starting with the 18-byte header) on a device
// context. Mapping-mode and window records are applied; viewport records
// are left to the caller, who places the picture. False when the bytes are
// not a metafile (a header that does not fit, records that run past the
// end).
bool play_wmf(std::string_view bits, DeviceContext& dc);

}  // namespace hx::draw
