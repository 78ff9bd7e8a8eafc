/*
 * Loads the pictures named by tags in a page's text into a table of slots, draws them into device
 * rectangles and writes metafiles to disk. load_page_pictures finds the tags and passes them to
 * load_picture_tag, which picks the folder and hands the path to load_picture_file, where the
 * extension chooses the reader. The kind left in the slot then steers play_picture. Playing also
 * stores device_rect, which find_picture_at reads, so a hit test depends on the page having been
 * drawn first.
 */
#include "output/render/pictures.h"

#include <algorithm>
#include <cstdio>

#include "entry/entry.h"
#include "output/message_box.h"
#include "output/picture_tags.h"
#include "output/render/drawing_renderer.h"
#include "run/language.h"
#include "util/file_calls.h"

namespace hx {

namespace {

// Raises ASCII letters only, so the result does not depend on the locale. A name without a dot
// gives an empty string, which matches none of the extensions the callers test for.
std::string upper_extension(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(name.substr(dot + 1));
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ext;
}

// An empty folder stays empty, because a lone slash would turn a relative name into one at the
// root.
std::string with_separator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool exists(const std::string& path) {
    return file_exists(path.c_str()) != 0;
}

// Builds the little-endian value byte by byte, so neither the host's byte order nor the alignment
// of p matters. The caller must make sure that two bytes are there.
uint16_t get16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Draws in whatever mapping the device context has, so play_picture restores the mapping before
// calling this for a metafile that failed.
void placeholder(const PictureSlot& slot, draw::DeviceContext& dc, const draw::Rect& r) {
    dc.select_pen({draw::PenStyle::Solid, 1, draw::kBlack});
    dc.move_to(r.left, r.top);
    dc.line_to(r.right - 1, r.top);
    dc.line_to(r.right - 1, r.bottom - 1);
    dc.line_to(r.left, r.bottom - 1);
    dc.line_to(r.left, r.top);
    draw::Font f;
    // A third of the height, held between 1 and 16: a height of 30 gives 10, 90 gives 16, and 2
    // gives 1 instead of 0.
    f.height = std::max(1, std::min(r.height() / 3, 16));
    dc.select_font(f);
    dc.set_text_colour(draw::kBlack);
    dc.text_out(r.left + 2, r.top + 2, slot.name);
}

}  // namespace

void load_page_pictures(PagePictures& table, std::string_view tags, const PictureFolders& folders) {
    release_page_pictures(table);
    tags = tags.substr(0, std::min<std::size_t>(tags.size(), 255));
    std::size_t from = 0;
    while (table.count < kMaxPagePictures) {
        const auto span = find_picture_tag(tags, from);
        if (!span) break;
        // The next free slot is filled in place and counted only on success. A failed tag leaves
        // it released, and the next tag uses it again.
        PictureSlot& slot = table.slots[static_cast<std::size_t>(table.count)];
        // The text between the two marks, without them: open 4 and close 20 give the 15 characters
        // from 5 to 19.
        const std::string_view inner = tags.substr(span->open + 1, span->close - span->open - 1);
        if (load_picture_tag(slot, inner, 0, 1, folders)) ++table.count;
        from = span->close + 1;
    }
}

int32_t load_picture_tag(PictureSlot& slot, std::string_view tag, int32_t offset, int number,
                         const PictureFolders& folders) {
    release_picture(slot);
    auto parsed = parse_picture_tag(tag);
    if (!parsed) return 0;
    std::string name = parsed->name;
    if (name.find('.') == std::string::npos) name += ".KMD";
    // Names come from report files and forms: plain names only, looked for
    // in the job's (or report's) folder, then in the program folder.
    if (!is_plain_picture_name(name)) return 0;
    // An empty folder falls back to the run's own, so callers may leave either member of
    // PictureFolders unset.
    const std::string job = with_separator(folders.job.empty() ? get_job_folder() : folders.job);
    const std::string program =
        with_separator(folders.program.empty() ? get_program_folder() : folders.program);
    const std::string ext = upper_extension(name);
    std::string path;
    // Only drawings are looked for in the job folder, where they win over a file of the same name
    // in the program folder. Metafiles come from the program folder alone.
    if ((ext == "KMD" || ext == "BFD") && exists(job + name))
        path = job + name;
    else if (exists(program + name))
        path = program + name;
    if (path.empty() || !load_picture_file(slot, path, number)) {
        release_picture(slot);
        return 0;
    }
    // The name is stored after the load because load_picture_file releases the slot and would
    // clear it.
    slot.name = name;
    // Tag columns and rows count from 1, cell indexes from 0: column 5, row 3 gives 2 x 80 + 4 =
    // 164, and an offset of 80 moves it one row down to 244.
    slot.top_left = (parsed->r1 - 1) * 80 + (parsed->c1 - 1) + offset;
    slot.bottom_right = (parsed->r2 - 1) * 80 + (parsed->c2 - 1) + offset;
    return 1;
}

int32_t load_picture_file(PictureSlot& slot, const std::string& path, int number) {
    release_picture(slot);
    const std::string ext = upper_extension(path);
    if (ext == "EMF") {
        if (!read_whole_file(path.c_str(), slot.metafile)) return 0;
        // The kind is set only after the data was read, here and in the branches below. A failed
        // load therefore leaves None, which play_picture skips.
        slot.kind = PictureKind::Enhanced;
        return 1;
    }
    if (ext == "WMF") {
        const auto kind = read_placeable_wmf(path, slot);
        if (!kind) return 0;
        slot.kind = *kind;
        return 1;
    }
    if (ext == "KMD" || ext == "BFD") {
        if (!load_drawing_slot(slot.drawing, path, number)) return 0;
        slot.kind = PictureKind::Drawing;
        return 1;
    }
    return 0;
}

std::optional<PictureKind> read_placeable_wmf(const std::string& path, PictureSlot& slot) {
    std::string bytes;
    if (!read_whole_file(path.c_str(), bytes)) return std::nullopt;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // The key is put together from the first four bytes, low byte first. The top byte is widened
    // to unsigned before the shift, so that it cannot run into the sign bit of an int. A file
    // under four bytes counts as plain.
    const bool placeable =
        bytes.size() >= 4 && (b[0] | (b[1] << 8) | (b[2] << 16) |
                              (static_cast<uint32_t>(b[3]) << 24)) == draw::kPlaceableKey;
    if (!placeable) {
        slot.metafile = std::move(bytes);
        return PictureKind::Plain;
    }
    const auto fail = [](const char* text) {
        show_message_box("Error", text);
        return std::nullopt;
    };
    // Both lengths are checked before the size field is read, since get16 does no bounds check of
    // its own.
    if (bytes.size() < draw::kPlaceableHeaderBytes) return fail("Unable to read placeable header");
    if (bytes.size() < draw::kPlaceableHeaderBytes + draw::kMetafileHeaderBytes)
        return fail("Unable to read metafile header");
    slot.header = draw::unpack_placeable_header(b);
    const unsigned char* mf = b + draw::kPlaceableHeaderBytes;
    // The size is stored as two 16-bit halves, low half first. The high half is widened before it
    // is shifted by 16.
    const std::size_t words = get16(mf + 6) | (static_cast<std::size_t>(get16(mf + 8)) << 16);
    // The size field counts 16-bit words; it is checked against the file
    // before it is trusted.
    if (2 * words > bytes.size() - draw::kPlaceableHeaderBytes)
        return fail("Unable to read metafile bits");
    // Keeps just the bytes the size field claims: 500 words copy 1000 bytes, and what follows them
    // in the file is dropped.
    slot.metafile.assign(bytes, draw::kPlaceableHeaderBytes, 2 * words);
    return PictureKind::Placeable;
}

void set_placeable_mapping(draw::DeviceContext& dc, const draw::PlaceableHeader& h,
                           const draw::Rect& rect) {
    dc.set_map_mode(draw::MapMode::Anisotropic);
    dc.set_window_org(h.left, h.top);
    // Absolute values keep the extents positive, so a header box with swapped edges is not
    // mirrored by its extents.
    dc.set_window_ext(std::abs(h.right - h.left), std::abs(h.bottom - h.top));
    dc.set_viewport_org(rect.left, rect.top);
    dc.set_viewport_ext(rect.width(), rect.height());
}

void play_picture(PictureSlot& slot, draw::DeviceContext& dc, const draw::Rect& rect,
                  bool printing) {
    dc.set_transparent_background(true);
    // Metafiles are played under a changed mapping, so the caller's mapping is saved here and put
    // back by restore on success and on failure.
    const draw::Mapping saved = dc.mapping();
    const auto restore = [&] {
        dc.set_map_mode(saved.mode);
        dc.set_window_org(saved.window_x, saved.window_y);
        dc.set_window_ext(saved.window_w, saved.window_h);
        dc.set_viewport_org(saved.view_x, saved.view_y);
        dc.set_viewport_ext(saved.view_w, saved.view_h);
    };
    switch (slot.kind) {
        case PictureKind::Placeable:
            set_placeable_mapping(dc, slot.header, rect);
            if (!draw::play_wmf(slot.metafile, dc)) {
                restore();
                placeholder(slot, dc, rect);
            }
            restore();
            slot.device_rect = rect;
            break;
        case PictureKind::Plain:
            dc.set_map_mode(draw::MapMode::Text);
            if (!draw::play_wmf(slot.metafile, dc)) {
                restore();
                placeholder(slot, dc, rect);
            }
            restore();
            slot.device_rect = rect;
            break;
        case PictureKind::Enhanced:
            // Enhanced metafiles are shown by their name only.
            placeholder(slot, dc, rect);
            slot.device_rect = rect;
            break;
        case PictureKind::Drawing:
            // Unlike the other kinds, a drawing reports the rectangle it took, and that one is
            // kept for find_picture_at.
            slot.device_rect =
                draw_drawing_in_rect(slot.drawing, dc, rect,
                                     printing ? DrawingTarget::PrintedPage : DrawingTarget::Screen);
            break;
        case PictureKind::None:
            break;
    }
}

void release_picture(PictureSlot& slot) {
    // Assigning a fresh slot resets each member to its default, so members added later are covered
    // too.
    slot = PictureSlot{};
}

void release_page_pictures(PagePictures& table) {
    for (PictureSlot& s : table.slots) release_picture(s);
    table.count = 0;
}

int32_t find_picture_at(const PagePictures& table, uint32_t packed_point, int32_t& index) {
    const draw::Point p{static_cast<int>(packed_point & 0xFFFF),
                        static_cast<int>(packed_point >> 16)};
    // Slots are tried in load order, so where drawings overlap the one loaded first is found.
    // index is left untouched when nothing is hit.
    for (int i = 0; i < table.count; ++i) {
        const PictureSlot& s = table.slots[static_cast<std::size_t>(i)];
        if (s.kind == PictureKind::Drawing && s.device_rect.contains(p)) {
            index = i;
            return 1;
        }
    }
    return 0;
}

namespace {

int32_t write_file(const std::string& path, const std::string& header, std::string_view bits) {
    std::FILE* f = open_path(path.c_str(), "wb");
    if (!f) return 0;
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    ok = ok && std::fwrite(bits.data(), 1, bits.size(), f) == bits.size();
    // fclose comes first in the expression so that the file is closed even after a failed write.
    // Its result counts because buffered bytes may reach the disk only then.
    ok = (std::fclose(f) == 0) && ok;
    return ok ? 1 : 0;
}

}  // namespace

int32_t write_placeable_wmf(std::string_view metafile_bits, const std::string& path,
                            const draw::Rect& rect) {
    draw::PlaceableHeader h;
    h.left = static_cast<int16_t>(rect.left);
    h.top = static_cast<int16_t>(rect.top);
    h.right = static_cast<int16_t>(rect.width());
    h.bottom = static_cast<int16_t>(rect.height());
    h.units_per_inch = 1000;
    // The checksum is computed from the header, so it must come after the other fields are set.
    h.checksum = draw::placeable_checksum(h);
    return write_file(path, draw::pack_placeable_header(h), metafile_bits);
}

int32_t write_metafile_bits(std::string_view metafile_bits, const std::string& path) {
    return write_file(path, {}, metafile_bits);
}

}  // namespace hx
