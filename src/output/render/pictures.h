// Pictures in form pages: up to ten per page, each placed over a rectangle
// of the page's 24 x 80 character cells by a tag "<NAME c1 r1 c2 r2>" (or in
// braces). A picture is an enhanced metafile (kind 1), a placeable (2) or
// plain (3) Windows metafile, or a drawing of the system's own formats (4).
// The report printer and the form screen window load a page's pictures and
// play them into their cell rectangles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "output/drawing_files.h"
#include "platform/draw/device_context.h"
#include "platform/draw/wmf.h"

namespace hx {

enum class PictureKind { None = 0, Enhanced = 1, Placeable = 2, Plain = 3, Drawing = 4 };

// One picture slot. It owns its data: loading replaces it, releasing clears
// it, and releasing twice is harmless.
struct PictureSlot {
    PictureKind kind = PictureKind::None;
    int32_t top_left = 0;  // cell index row x 80 + column, from 0
    int32_t bottom_right = 0;
    draw::Rect device_rect;  // where the picture was drawn, for hit tests
    std::string name;        // the file name, shown on a placeholder
    std::string metafile;    // metafile bits (kinds 2 and 3) or file bytes (1)
    draw::PlaceableHeader header;
    LoadedDrawing drawing;  // kind 4
};

inline constexpr int kMaxPagePictures = 10;

struct PagePictures {
    std::array<PictureSlot, kMaxPagePictures> slots;
    int count = 0;
};

// The folders a picture name is looked for in: the folder of the job (or of
// the report being printed) and the program folder. Empty means the run's
// job folder and program folder.
struct PictureFolders {
    std::string job;
    std::string program;
};

// Loads the tags of a picture-tag text (its first 255 characters) into the
// table, at most 10; a tag that does not load takes no slot.
void load_page_pictures(PagePictures& table, std::string_view tags,
                        const PictureFolders& folders = {});

// Loads one tag into a slot with a cell offset (0 on screen, line x 80 when
// printing) and a drawing number: 1 when loaded, else 0.
int32_t load_picture_tag(PictureSlot& slot, std::string_view tag, int32_t offset, int number,
                         const PictureFolders& folders = {});

// Loads a file by its extension (EMF, WMF, KMD, BFD; any case): 1 or 0.
int32_t load_picture_file(PictureSlot& slot, const std::string& path, int number);

// Reads a metafile file: a placeable one (kind 2, with its header) or a
// plain one (kind 3); nothing (and a message) when it cannot be read.
std::optional<PictureKind> read_placeable_wmf(const std::string& path, PictureSlot& slot);

// Plays a slot into the rectangle: metafiles through their mapping, drawings
// fitted into it; what cannot be played shows as a framed placeholder with
// the file name.
void play_picture(PictureSlot& slot, draw::DeviceContext& dc, const draw::Rect& rect,
                  bool printing = false);

// The placeable header's box mapped onto the rectangle (anisotropic).
void set_placeable_mapping(draw::DeviceContext& dc, const draw::PlaceableHeader& h,
                           const draw::Rect& rect);

void release_picture(PictureSlot& slot);
void release_page_pictures(PagePictures& table);

// The first drawing slot whose device rectangle holds the point (x in the
// low 16 bits, y in the high 16 bits): 1 and its index, else 0.
int32_t find_picture_at(const PagePictures& table, uint32_t packed_point, int32_t& index);

// Writes metafile bits as a placeable metafile file (box: the rectangle's
// left and top, then its width and height; 1000 units per inch): 1 when
// written, else 0. write_metafile_bits writes them without the header.
int32_t write_placeable_wmf(std::string_view metafile_bits, const std::string& path,
                            const draw::Rect& rect);
int32_t write_metafile_bits(std::string_view metafile_bits, const std::string& path);

}  // namespace hx
