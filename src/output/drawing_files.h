// The system's vector drawings and their two file formats: the binary
// drawing file "BFD2.0" (".BFD", several drawings one after another) and the
// older fixed-column text drawing (".KMD"). A drawing is a list of 25-byte
// records (a code letter and six 32-bit floats) and a text area that holds
// the texts of its S records one after another.
//
// Record codes: M move to, D line to, L line style (x = 1 solid, else
// dotted), A arrow (tail x, y; tip v3, v4; tick half-length v5), C circle or
// circular arc (centre; radius v3, start v4, sweep v5 in degrees), E ellipse
// or elliptic arc (centre; radii v3, v4; start v5; sweep v6), S text (point;
// height v3, angle v4, character count v5, text offset v6), T end.
// Coordinates are drawing units, y upwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct DrawingRecord {
    char code = ' ';
    float x = 0, y = 0, v3 = 0, v4 = 0, v5 = 0, v6 = 0;
};

inline constexpr std::size_t kDrawingRecordBytes = 25;
inline constexpr std::size_t kBfdHeaderBytes = 104;

// One drawing as read: its records, its text area and its extents (the
// largest x and y of its points, in drawing units).
struct Drawing {
    std::vector<DrawingRecord> records;
    std::string text;
    float width = 0;
    float height = 0;
};

// A drawing loaded into a picture slot: the extents are kept multiplied by
// 1000 and truncated to integers.
struct LoadedDrawing {
    std::vector<DrawingRecord> records;
    std::string text;
    int32_t width1000 = 0;
    int32_t height1000 = 0;
    void clear() { *this = LoadedDrawing{}; }
};

// The size of a drawing without its records: the record count and the
// length of its text area.
struct DrawingSize {
    int32_t count = 0;
    int32_t text_length = 0;
};

// The 25 bytes of a record (little-endian) and back.
void pack_drawing_record(const DrawingRecord& r, unsigned char* out);
DrawingRecord unpack_drawing_record(const unsigned char* in);

// One line of a fixed-column template ("A01F84F84I02"): one value per A, F
// and I field in order; X fields skip characters. F fields are signed
// integers with implied decimals (F84: 8 characters, value / 10^4); a field
// that holds no number reads as 0.
struct FixedFieldValue {
    std::string text;   // A fields
    double number = 0;  // F and I fields
};
std::vector<FixedFieldValue> read_fixed_fields(std::string_view line, std::string_view tmpl);

// A text drawing (".KMD") read by the fixed-column templates: scale (F) and
// origin (O) records applied, arcs' extents counted, S heights times 1.45.
// Nothing when the file cannot be opened.
std::optional<Drawing> read_text_drawing(const std::string& path);
std::optional<DrawingSize> scan_text_drawing(const std::string& path);

// Drawing `number` of a binary drawing file (numbers outside 1 to 100 mean
// 1). Nothing when the file cannot be opened or the drawing's header, counts
// or bytes do not fit in the file.
std::optional<Drawing> read_bfd_file(const std::string& path, int number);
std::optional<DrawingSize> scan_bfd_file(const std::string& path, int number);

// Either format, chosen by the extension after the last '.' ("KMD" or "BFD",
// any case); other extensions give nothing.
std::optional<DrawingSize> size_drawing(const std::string& path, int number);
std::optional<Drawing> load_drawing(const std::string& path, int number);

// Loads drawing `number` of `path` into a slot: 1 when loaded, else 0 (the
// slot is then left empty).
int32_t load_drawing_slot(LoadedDrawing& slot, const std::string& path, int number);

// The 104 header bytes, the records and the text of one drawing in the
// binary format.
std::string bfd_drawing_bytes(const Drawing& d, std::string_view title);

// Appends drawing 1 of the source drawing (job folder + source name) to the
// destination drawing file (job folder + destination name) with a title.
void write_bfd_file(std::string_view source, std::string_view destination, std::string_view title);

// Converts the drawing job folder + name (".KMD" added when the name has no
// '.') into a new binary drawing file of the same name with the extension
// ".BFD".
void convert_drawing_bfd(std::string_view name);

// Appends to the destination a drawing that wraps a metafile file: one M
// record at (0, 0) and the metafile's bytes as its text area.
void wrap_metafile_bfd(std::string_view metafile, std::string_view destination,
                       std::string_view title);

// The entry for the calculation routines: a name of at most 80 characters.
void CONVERT_DRAWING(std::string_view name);

}  // namespace hx
