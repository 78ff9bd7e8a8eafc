/*
 * Turns drawing calls into 16-bit metafile records, and such records back into drawing calls. The
 * recorder appends through record() to one word list, and bytes() wraps that list in a header and
 * an end record without changing it. Records name pens, brushes and fonts only by table slot; the
 * recorder and play_wmf both hand out the lowest free slot, and this shared rule makes the numbers
 * agree. Coordinates are stored in reverse parameter order, so y comes before x on both sides. The
 * placeable header functions stand apart from both and are left to the caller.
 */
#include "platform/draw/wmf.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace hx::draw {

namespace {

// Record functions of the metafile format.
enum : uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kIntersectClip = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
    kArc = 0x0817,
};

constexpr uint16_t kBrushSolid = 0, kBrushNull = 1;

// Values beyond 16 bits stick at the nearest limit instead of wrapping to the other sign: 40000 is
// stored as 32767, and -1 as 0xFFFF. s16() undoes the cast when reading.
uint16_t w16(int v) {
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767)));
}
int s16(uint16_t v) {
    return static_cast<int16_t>(v);
}

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
// The low word goes first, then the high one, as get32 expects; with put16 this gives
// little-endian bytes whatever the byte order of the machine.
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}
uint16_t get16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t get32(const unsigned char* p) {
    return get16(p) | (static_cast<uint32_t>(get16(p + 2)) << 16);
}

// Text bytes packed two to a word, padded to an even count.
void push_text(std::vector<uint16_t>& params, std::string_view text) {
    // "abc" becomes 0x6261 and 0x0063: the first character sits in the low byte, and an odd length
    // gets a zero high byte. The real length has to be kept elsewhere, as text_out does in its
    // count word.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(text[i]);
        const auto hi = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        params.push_back(static_cast<uint16_t>(lo | (hi << 8)));
    }
}

}  // namespace

// Packing first makes the sum run over the stored byte layout rather than the struct's memory,
// which may hold padding. The ten words end at byte 20, just before the checksum itself. A default
// header gives 0xCDD7 ^ 0x9AC6 ^ 0x03E8 = 0x54F9.
uint16_t placeable_checksum(const PlaceableHeader& h) {
    const std::string b = [&] {
        PlaceableHeader copy = h;
        copy.checksum = 0;
        return pack_placeable_header(copy);
    }();
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= get16(reinterpret_cast<const unsigned char*>(b.data()) + 2 * i);
    return sum;
}

// Fields are written one by one in file order, 22 bytes in all. The checksum is copied as it
// stands, so set it from placeable_checksum() after the last change to the other fields.
std::string pack_placeable_header(const PlaceableHeader& h) {
    std::string out;
    put32(out, h.key);
    put16(out, h.handle);
    put16(out, w16(h.left));
    put16(out, w16(h.top));
    put16(out, w16(h.right));
    put16(out, w16(h.bottom));
    put16(out, h.units_per_inch);
    put32(out, h.reserved);
    put16(out, h.checksum);
    return out;
}

// The offsets mirror the order of pack_placeable_header. No length is passed, so the caller must
// supply at least 22 bytes.
PlaceableHeader unpack_placeable_header(const unsigned char* b) {
    PlaceableHeader h;
    h.key = get32(b);
    h.handle = get16(b + 4);
    h.left = static_cast<int16_t>(get16(b + 6));
    h.top = static_cast<int16_t>(get16(b + 8));
    h.right = static_cast<int16_t>(get16(b + 10));
    h.bottom = static_cast<int16_t>(get16(b + 12));
    h.units_per_inch = get16(b + 14);
    h.reserved = get32(b + 16);
    h.checksum = get16(b + 20);
    return h;
}

// The object table is still empty here, so this brush takes slot 0. fill_rect selects it again by
// that number, so no other object may be created before it.
WmfRecorder::WmfRecorder() {
    // A hollow brush for the whole metafile: ellipses and arcs are outlines.
    select_object(create_object(kCreateBrush, {kBrushNull, 0, 0, 0}));
}

void WmfRecorder::record(uint16_t function, const std::vector<uint16_t>& params) {
    // The size is in words and counts itself (two words) and the function word: a move_to with two
    // parameters has size 5. The player steps from record to record by this number.
    const auto size = static_cast<uint32_t>(3 + params.size());
    words_.push_back(static_cast<uint16_t>(size & 0xFFFF));
    words_.push_back(static_cast<uint16_t>(size >> 16));
    words_.push_back(function);
    words_.insert(words_.end(), params.begin(), params.end());
    // The header stores the largest record size. It starts at 3, the size of the end record that
    // bytes() adds without going through record().
    max_record_ = std::max(max_record_, size);
}

int WmfRecorder::create_object(uint16_t function, const std::vector<uint16_t>& params) {
    record(function, params);
    // A create record carries no slot number; the reader assigns the lowest free one. This search
    // has to follow the same rule, or later select and delete records would name the wrong object.
    // With slots 0 and 2 in use, the next object gets 1.
    const auto free_slot = std::find(objects_.begin(), objects_.end(), false);
    const int index = static_cast<int>(free_slot - objects_.begin());
    if (free_slot == objects_.end())
        objects_.push_back(true);
    else
        *free_slot = true;
    return index;
}

void WmfRecorder::select_object(int index) {
    record(kSelectObject, {static_cast<uint16_t>(index)});
}

void WmfRecorder::delete_object(int index) {
    // The index is -1 when select_pen or select_font runs for the first time and there is no
    // earlier object to drop; nothing is recorded then.
    if (index < 0 || index >= static_cast<int>(objects_.size())) return;
    record(kDeleteObject, {static_cast<uint16_t>(index)});
    // The slot is only marked free, not removed, so the higher slots keep their numbers and the
    // table length stays at its peak.
    objects_[static_cast<std::size_t>(index)] = false;
}

void WmfRecorder::set_map_mode(MapMode mode) {
    // The base class keeps the mapping that mapping() reports, so the window and viewport setters
    // also update it before they record. The enumerator values are the numbers written to the
    // file.
    DeviceContext::set_map_mode(mode);
    record(kSetMapMode, {static_cast<uint16_t>(mode)});
}
void WmfRecorder::set_window_org(int x, int y) {
    DeviceContext::set_window_org(x, y);
    record(kSetWindowOrg, {w16(y), w16(x)});
}
void WmfRecorder::set_window_ext(int w, int h) {
    DeviceContext::set_window_ext(w, h);
    record(kSetWindowExt, {w16(h), w16(w)});
}
void WmfRecorder::set_viewport_org(int x, int y) {
    DeviceContext::set_viewport_org(x, y);
    record(kSetViewportOrg, {w16(y), w16(x)});
}
void WmfRecorder::set_viewport_ext(int w, int h) {
    DeviceContext::set_viewport_ext(w, h);
    record(kSetViewportExt, {w16(h), w16(w)});
}
void WmfRecorder::set_transparent_background(bool transparent) {
    // In the metafile 1 stands for a transparent background and 2 for an opaque one.
    record(kSetBkMode, {static_cast<uint16_t>(transparent ? 1 : 2)});
}

void WmfRecorder::select_pen(const Pen& pen) {
    // The new pen is created and selected before the old one is deleted, so the selected object is
    // not deleted. Pens therefore alternate between slots: with the brush in 0 and no font, the
    // first pen gets 1, the second 2 and the third 1 again.
    const int old = pen_;
    pen_ = create_object(kCreatePen, {static_cast<uint16_t>(pen.style), w16(pen.width), 0,
                                      static_cast<uint16_t>(pen.colour & 0xFFFF),
                                      static_cast<uint16_t>(pen.colour >> 16)});
    select_object(pen_);
    delete_object(old);
}

void WmfRecorder::select_font(const Font& font) {
    // These nine words come before the face name, which is why the player starts reading the name
    // at word 9. The height is written negated, and the player takes its absolute value.
    std::vector<uint16_t> p = {w16(-font.height), 0, w16(font.escapement), w16(font.escapement),
                               w16(font.weight),
                               // italic, underline; strike-out, ANSI character set
                               0, 0,
                               // out and clip precision; proof quality, pitch
                               static_cast<uint16_t>(2 << 8), 0};
    // The name field of a Windows font holds 32 bytes with its closing zero, so at most 31
    // characters of the face are kept.
    std::string face = font.face.substr(0, 31);
    face += '\0';
    push_text(p, face);
    const int old = font_;
    font_ = create_object(kCreateFont, p);
    // Kept for text_width(), which has only this height to estimate from.
    font_height_ = font.height;
    select_object(font_);
    delete_object(old);
}

void WmfRecorder::set_text_colour(uint32_t colour) {
    record(kSetTextColor,
           {static_cast<uint16_t>(colour & 0xFFFF), static_cast<uint16_t>(colour >> 16)});
}

void WmfRecorder::move_to(int x, int y) {
    record(kMoveTo, {w16(y), w16(x)});
}
void WmfRecorder::line_to(int x, int y) {
    record(kLineTo, {w16(y), w16(x)});
}
void WmfRecorder::arc(const Rect& b, Point s, Point e) {
    // The order is end point, start point, then the box from bottom to left, so the left edge is
    // word 7 when the player reads it back.
    record(kArc, {w16(e.y), w16(e.x), w16(s.y), w16(s.x), w16(b.bottom), w16(b.right), w16(b.top),
                  w16(b.left)});
}
void WmfRecorder::ellipse(const Rect& b) {
    record(kEllipse, {w16(b.bottom), w16(b.right), w16(b.top), w16(b.left)});
}

void WmfRecorder::text_out(int x, int y, std::string_view text) {
    // The count and the text are cut at the same 1000 bytes, so the player finds y and x right
    // after the text words. For "abc" the words are 3, two of text, y, x.
    std::vector<uint16_t> p = {static_cast<uint16_t>(std::min<std::size_t>(text.size(), 1000))};
    push_text(p, text.substr(0, 1000));
    p.push_back(w16(y));
    p.push_back(w16(x));
    record(kTextOut, p);
}

int WmfRecorder::text_width(std::string_view text) {
    // No font metrics in a metafile: the average width of a proportional
    // face, half the cell height.
    return static_cast<int>(text.size()) * font_height_ / 2;
}

void WmfRecorder::fill_rect(const Rect& r, uint32_t colour) {
    const int brush =
        create_object(kCreateBrush, {kBrushSolid, static_cast<uint16_t>(colour & 0xFFFF),
                                     static_cast<uint16_t>(colour >> 16), 0});
    const int null_pen =
        create_object(kCreatePen, {static_cast<uint16_t>(PenStyle::None), 0, 0, 0, 0});
    // The rectangle record paints with whatever is selected, so a solid brush fills it and a pen
    // of style None keeps the outline away. Afterwards the hollow brush and the caller's pen are
    // selected again before the two temporary objects are deleted.
    select_object(brush);
    select_object(null_pen);
    record(kRectangle, {w16(r.bottom), w16(r.right), w16(r.top), w16(r.left)});
    select_object(0);  // the hollow brush
    if (pen_ >= 0) select_object(pen_);
    delete_object(null_pen);
    delete_object(brush);
}

void WmfRecorder::clip_rect(const Rect& r) {
    // The state is saved only for the first clip; further clips narrow the region within that one
    // saved state, so a single restore in reset_clip() lifts them all.
    if (!clipped_) record(kSaveDc, {});
    clipped_ = true;
    record(kIntersectClip, {w16(r.bottom), w16(r.right), w16(r.top), w16(r.left)});
}

void WmfRecorder::reset_clip() {
    if (!clipped_) return;
    clipped_ = false;
    // A restore parameter of -1 means the state saved last. Without an open clip nothing is
    // recorded, which keeps saves and restores paired.
    record(kRestoreDc, {static_cast<uint16_t>(-1)});
}

std::string WmfRecorder::bytes() const {
    // Sizes are in words: 9 of header, the records, 3 of end record. A fresh recorder holds a
    // brush of 7 words and a select of 4, so the total is 23 words, or 46 bytes.
    const auto total = static_cast<uint32_t>(9 + words_.size() + 3);
    std::string out;
    put16(out, 1);       // a memory metafile
    put16(out, 9);       // header words
    put16(out, 0x0300);  // version
    put32(out, total);
    // This is the peak number of slots in use at once, not the number of create records, because
    // freed slots are reused.
    put16(out, static_cast<uint16_t>(objects_.size()));
    put32(out, max_record_);
    put16(out, 0);
    for (uint16_t w : words_) put16(out, w);
    put32(out, 3);
    put16(out, kEof);
    return out;
}

bool play_wmf(std::string_view bits, DeviceContext& dc) {
    const auto* b = reinterpret_cast<const unsigned char*>(bits.data());
    if (bits.size() < kMetafileHeaderBytes) return false;
    const std::size_t header_words = get16(b + 2);
    // The header states its own length in words; a smaller value than 9 is raised to the standard
    // 18 bytes so that records are not read from inside the header.
    std::size_t at = 2 * std::max<std::size_t>(header_words, 9);
    struct Object {
        uint16_t kind = 0;
        Pen pen;
        Font font;
        uint16_t brush_style = kBrushNull;
        uint32_t brush_colour = 0;
    };
    std::map<int, Object> objects;
    // DeviceContext has no brush to select, so the current brush is tracked here and used when a
    // rectangle is played.
    uint16_t brush_style = kBrushNull;
    uint32_t brush_colour = 0;
    bool pen_null = false;
    int saved = 0;
    while (at + 6 <= bits.size()) {
        const uint32_t size = get32(b + at);
        const uint16_t function = get16(b + at + 4);
        if (function == kEof) return true;
        // A size under 3 would make n wrap around, and a size of 0 would keep the loop in place.
        // The upper bound is compared in words, so a huge size cannot overflow a byte count.
        if (size < 3 || size > (bits.size() - at) / 2) return false;
        const unsigned char* p = b + at + 6;
        const std::size_t n = size - 3;  // parameter words
        // Parameters past the end of the record read as 0, so a short record does not reach into
        // the next one. prm gives signed values for coordinates; uprm gives raw words for colours,
        // styles and slots.
        const auto prm = [&](std::size_t i) { return i < n ? s16(get16(p + 2 * i)) : 0; };
        const auto uprm = [&](std::size_t i) { return i < n ? get16(p + 2 * i) : uint16_t{0}; };
        const auto box = [&] { return Rect{prm(3), prm(2), prm(1), prm(0)}; };
        switch (function) {
            case kSetMapMode:
                dc.set_map_mode(static_cast<MapMode>(uprm(0)));
                break;
            case kSetWindowOrg:
                dc.set_window_org(prm(1), prm(0));
                break;
            case kSetWindowExt:
                dc.set_window_ext(prm(1), prm(0));
                break;
            case kSetBkMode:
                dc.set_transparent_background(uprm(0) == 1);
                break;
            case kSetTextColor:
                dc.set_text_colour(uprm(0) | (static_cast<uint32_t>(uprm(1)) << 16));
                break;
            case kCreatePen: {
                Object o;
                o.kind = kCreatePen;
                o.pen.style = static_cast<PenStyle>(uprm(0));
                o.pen.width = prm(1);
                // Word 2 is skipped: the width is stored as a point whose y is unused.
                o.pen.colour = uprm(3) | (static_cast<uint32_t>(uprm(4)) << 16);
                // The lowest free number is taken, as in create_object; the brush and font cases
                // must do the same.
                int i = 0;
                while (objects.count(i)) ++i;
                objects[i] = o;
                break;
            }
            case kCreateBrush: {
                Object o;
                o.kind = kCreateBrush;
                o.brush_style = uprm(0);
                o.brush_colour = uprm(1) | (static_cast<uint32_t>(uprm(2)) << 16);
                int i = 0;
                while (objects.count(i)) ++i;
                objects[i] = o;
                break;
            }
            case kCreateFont: {
                Object o;
                o.kind = kCreateFont;
                o.font.height = std::abs(prm(0));
                o.font.escapement = prm(2);
                o.font.weight = prm(4);
                std::string face;
                // Each word holds two characters, the low byte first, and the name ends at the
                // first zero byte in either half. An empty name leaves the default face of Font.
                for (std::size_t i = 9; i < n; ++i) {
                    const uint16_t w = uprm(i);
                    if ((w & 0xFF) == 0) break;
                    face += static_cast<char>(w & 0xFF);
                    if ((w >> 8) == 0) break;
                    face += static_cast<char>(w >> 8);
                }
                if (!face.empty()) o.font.face = face;
                int i = 0;
                while (objects.count(i)) ++i;
                objects[i] = o;
                break;
            }
            case kSelectObject: {
                const auto it = objects.find(uprm(0));
                // A select of a slot that holds nothing is skipped, and the present pen, font or
                // brush stays.
                if (it == objects.end()) break;
                const Object& o = it->second;
                if (o.kind == kCreatePen) {
                    dc.select_pen(o.pen);
                    pen_null = o.pen.style == PenStyle::None;
                } else if (o.kind == kCreateFont) {
                    dc.select_font(o.font);
                } else {
                    brush_style = o.brush_style;
                    brush_colour = o.brush_colour;
                }
                break;
            }
            case kDeleteObject:
                // Erasing makes the number available to the next create record, in step with the
                // recorder. A selected brush still works, since its style and colour were copied.
                objects.erase(uprm(0));
                break;
            case kMoveTo:
                dc.move_to(prm(1), prm(0));
                break;
            case kLineTo:
                dc.line_to(prm(1), prm(0));
                break;
            case kArc:
                dc.arc(Rect{prm(7), prm(6), prm(5), prm(4)}, Point{prm(3), prm(2)},
                       Point{prm(1), prm(0)});
                break;
            case kEllipse:
                dc.ellipse(box());
                break;
            case kRectangle:
                // Fill and outline are separate, as a metafile rectangle uses both brush and pen.
                // For rectangles from fill_rect the pen is null, so only the fill is drawn.
                if (brush_style == kBrushSolid) dc.fill_rect(box(), brush_colour);
                if (!pen_null) {
                    const Rect r = box();
                    dc.move_to(r.left, r.top);
                    dc.line_to(r.right, r.top);
                    dc.line_to(r.right, r.bottom);
                    dc.line_to(r.left, r.bottom);
                    dc.line_to(r.left, r.top);
                }
                break;
            case kTextOut: {
                const std::size_t len = uprm(0);
                const std::size_t text_words = (len + 1) / 2;
                // The count comes from the data, so the text words plus y and x must fit in the
                // record before the string is built. A count of 3 needs 1 + 2 + 2 = 5 parameter
                // words.
                if (1 + text_words + 2 > n) break;
                std::string text(reinterpret_cast<const char*>(p + 2), len);
                dc.text_out(prm(1 + text_words + 1), prm(1 + text_words), text);
                break;
            }
            case kIntersectClip:
                dc.clip_rect(box());
                break;
            case kSaveDc:
                ++saved;
                break;
            case kRestoreDc:
                if (saved > 0) --saved;
                dc.reset_clip();
                break;
            default:
                break;  // records this player does not draw
        }
        at += 2 * static_cast<std::size_t>(size);
    }
    // Bits that stop without an end record still count as played, provided that the records before
    // were whole.
    return true;
}

}  // namespace hx::draw
