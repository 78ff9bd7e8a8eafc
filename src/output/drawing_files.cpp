/*
 * Turns two drawing formats into one in-memory Drawing and writes such a drawing back in the
 * binary format. Loading picks a reader by file extension: text lines are walked by a small state
 * machine that carries scale and origin from record to record, while binary files are searched
 * header by header. Writing resolves both names against the job folder, loads the source
 * completely, builds the output bytes in memory and opens the destination last. Failures come back
 * as empty optionals or an early return, some of them after a message box.
 */
#include "output/drawing_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "entry/entry.h"
#include "output/message_box.h"
#include "output/picture_tags.h"
#include "util/file_calls.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr std::size_t kMaxDrawingLine = 255;

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The extension after the last '.' of the file name, upper case.
std::string extension_of(std::string_view path) {
    const std::size_t sep = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder, so "a.b/c" has no extension.
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return {};
    std::string ext(path.substr(dot + 1));
    for (char& c : ext) c = upper(c);
    return ext;
}

// Shifting byte by byte gives little-endian output on any host and needs no alignment, which
// matters because the floats of a record start at offset 1.
void put_u32(unsigned char* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t get_u32(const unsigned char* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
    return v;
}
void put_f32(unsigned char* out, float f) {
    uint32_t v;
    // Copying the bits keeps the exact float pattern without breaking the aliasing rules.
    std::memcpy(&v, &f, 4);
    put_u32(out, v);
}
float get_f32(const unsigned char* in) {
    const uint32_t v = get_u32(in);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
int32_t get_i32(const unsigned char* in) {
    const uint32_t v = get_u32(in);
    int32_t i;
    std::memcpy(&i, &v, 4);
    return i;
}

// The lines of a text drawing, each cut at 255 characters, without their
// line ends.
std::vector<std::string_view> drawing_lines(std::string_view bytes) {
    // The views point into `bytes`, so the caller must keep that buffer alive and unchanged while
    // the lines are in use.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // The '\r' goes before the cut, so it does not take up one of the 255 characters. A blank
        // line stays in the list as an empty view, which keeps records and their follow-on lines
        // in step.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line.substr(0, kMaxDrawingLine));
        start = end + 1;
    }
    return lines;
}

// The records of a text drawing as its reader keeps them, with the text
// area and the extents.
struct TextDrawingReader {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    Drawing d;
    // Current transform: a coordinate v becomes v * scale + origin. F and O records change it for
    // the records after them; those already stored keep their values.
    float scale = 1, ox = 0, oy = 0;

    bool line(std::string_view& out) {
        if (next >= lines.size()) return false;
        out = lines[next++];
        return true;
    }
    // The extents start at 0, so points with negative coordinates never shrink them.
    void extend(float x, float y) {
        d.width = std::max(d.width, x);
        d.height = std::max(d.height, y);
    }
    // The points of an arc at every whole degree from its start in the
    // direction of its sweep count into the extents.
    void extend_arc(float cx, float cy, float rx, float ry, float start, float sweep) {
        const int a0 = trunc_to_int(start);
        const int s = trunc_to_int(sweep);
        const int step = s < 0 ? -1 : 1;
        // Both ends count: a sweep of 90 visits 91 points, a sweep of -2 from 10 visits 10, 9 and
        // 8. The sweep comes from a seven-character field with three decimals, so its size stays
        // below 10000 and the loop is bounded.
        const int steps = std::abs(s) + 1;
        for (int i = 0; i < steps; ++i) {
            const float a = static_cast<float>(a0 + i * step) * kRadiansPerDegreeHigh;
            extend(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
    }
    // Takes the next line as the continuation of the current record. At the end of the lines it
    // parses an empty one, which still yields one value per non-X field, so callers may index the
    // result without checking its size.
    std::vector<FixedFieldValue> follow(std::string_view tmpl) {
        std::string_view l;
        if (!line(l)) l = {};
        return read_fixed_fields(l, tmpl);
    }
    void read() {
        if (!lines.empty() && lines[0].substr(0, 3) == "VER") next = 1;
        std::string_view l;
        while (line(l)) {
            const auto main = read_fixed_fields(l, "A01F84F84I02");
            const char code = main[0].text.empty() ? ' ' : main[0].text[0];
            const float rx_ = static_cast<float>(main[1].number);
            const float ry_ = static_cast<float>(main[2].number);
            DrawingRecord r;
            r.code = code;
            r.x = rx_;
            r.y = ry_;
            // F, L, O and V carry settings in the x and y columns, not a point, so they keep the
            // raw numbers and stay out of the extents.
            if (code != 'F' && code != 'L' && code != 'O' && code != 'V') {
                r.x = rx_ * scale + ox;
                r.y = ry_ * scale + oy;
                extend(r.x, r.y);
            }
            switch (code) {
                case 'A': {
                    const auto f = follow("X01F84F84F84");
                    // The tip is a point and gets scale and origin; the tick length v5 is a
                    // distance and gets the scale alone. The X01 field yields no value, so f[0] is
                    // already the tip's x.
                    r.v3 = static_cast<float>(f[0].number) * scale + ox;
                    r.v4 = static_cast<float>(f[1].number) * scale + oy;
                    r.v5 = static_cast<float>(f[2].number) * scale;
                    extend(r.v3, r.v4);
                    d.records.push_back(r);
                    break;
                }
                case 'C': {
                    const auto f = follow("F84F73F73");
                    float radius = static_cast<float>(f[0].number) * scale;
                    const float start = static_cast<float>(f[1].number);
                    const float sweep = static_cast<float>(f[2].number);
                    // The sign of the radius tells what the point means. Negative: the point is
                    // the centre already. Otherwise it is the arc's starting point, and the centre
                    // lies one radius back along the start angle: point (10, 5), radius 2, start 0
                    // gives centre (8, 5).
                    if (radius < 0) {
                        radius = -radius;
                    } else {
                        r.x -= radius * std::cos(start * kRadiansPerDegreeHigh);
                        r.y -= radius * std::sin(start * kRadiansPerDegreeHigh);
                    }
                    r.v3 = radius;
                    r.v4 = start;
                    r.v5 = sweep;
                    extend_arc(r.x, r.y, radius, radius, start, sweep);
                    d.records.push_back(r);
                    break;
                }
                case 'E': {
                    const auto f = follow("X01F84F84F73F73");
                    r.v3 = static_cast<float>(f[0].number) * scale;
                    r.v4 = static_cast<float>(f[1].number) * scale;
                    r.v5 = static_cast<float>(f[2].number);
                    r.v6 = static_cast<float>(f[3].number);
                    extend_arc(r.x, r.y, r.v3, r.v4, r.v5, r.v6);
                    d.records.push_back(r);
                    break;
                }
                case 'D':
                case 'L':
                case 'M':
                    d.records.push_back(r);
                    break;
                case 'F':
                    // A value of 500 gives scale 0.5. It replaces the previous scale and leaves
                    // the origin as it is.
                    scale = rx_ / 1000.0f;
                    break;
                case 'O':
                    // Origins add up, each shift taken at the scale in force now. With scale 0.5,
                    // an O of 10 moves ox from 0 to 5, and a later x of 4 lands at 4 * 0.5 + 5 =
                    // 7.
                    ox += rx_ * scale;
                    oy += ry_ * scale;
                    break;
                case 'S': {
                    // A text takes two more lines: height, angle and character count, then the
                    // characters themselves.
                    const auto f = follow("F54F63I02");
                    r.v3 = static_cast<float>(f[0].number) * 1.45f * scale;
                    r.v4 = static_cast<float>(f[1].number);
                    // The clamp keeps the count at two digits, so "A%02d" fits the four-byte
                    // buffer with its terminator.
                    const int n = std::clamp(static_cast<int>(f[2].number), 0, 99);
                    char tmpl[4];
                    std::snprintf(tmpl, sizeof tmpl, "A%02d", n);
                    const auto t = follow(tmpl);
                    std::string text = t[0].text;
                    // Padding with blanks makes the stored text exactly n bytes, so v5 and v6 stay
                    // valid as length and offset. "ABC" with count 5 is stored with two blanks,
                    // and the next text starts 5 further on.
                    text.resize(static_cast<std::size_t>(n), ' ');
                    r.v5 = static_cast<float>(n);
                    // The offset must be taken before the text is appended.
                    r.v6 = static_cast<float>(d.text.size());
                    d.text += text;
                    extend(r.x, r.y + r.v3);
                    d.records.push_back(r);
                    break;
                }
                case 'T':
                    // Ends the drawing; lines after it are not read and the T itself is not
                    // stored.
                    return;
                case 'V':
                    // These two kinds have a continuation line. It is read and dropped, since
                    // otherwise the main loop would take it for a record.
                    if (rx_ == 3 || rx_ == 4) follow("X01F84F84");
                    break;
                default:
                    break;
            }
        }
    }
};

std::optional<Drawing> read_text_file(const std::string& path) {
    std::string bytes;
    if (!read_whole_file(path.c_str(), bytes)) return std::nullopt;
    // The reader's lines refer to `bytes`, which lives until the return; the Drawing owns copies
    // of its texts and can leave the function.
    TextDrawingReader reader;
    reader.lines = drawing_lines(bytes);
    reader.read();
    return std::move(reader.d);
}

// Where drawing `number` of a binary drawing file starts, with its counts;
// nothing when a header or a drawing's bytes do not fit in the file.
struct BfdPlace {
    std::size_t offset = 0;
    int32_t count = 0;
    int32_t text_length = 0;
    float width = 0, height = 0;
};
// Drawings have no directory, so the search steps from header to header, and a damaged drawing
// before the wanted one also ends it with nothing.
std::optional<BfdPlace> find_bfd_drawing(std::string_view bytes, int number) {
    if (number < 1 || number > 100) number = 1;
    std::size_t at = 0;
    for (int k = 1;; ++k) {
        // `at` never passes the end, because each body was checked to fit before it was added, so
        // the subtraction cannot wrap. A number beyond the last drawing arrives here with too few
        // bytes left.
        if (bytes.size() - at < kBfdHeaderBytes || at > bytes.size()) return std::nullopt;
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        BfdPlace p;
        p.offset = at;
        p.count = get_i32(h + 88);
        p.text_length = get_i32(h + 92);
        p.width = get_f32(h + 96);
        p.height = get_f32(h + 100);
        // Negative counts must be refused before the casts below, which would turn them into huge
        // sizes.
        if (p.count < 0 || p.text_length < 0) return std::nullopt;
        const std::size_t body = static_cast<std::size_t>(p.count) * kDrawingRecordBytes +
                                 static_cast<std::size_t>(p.text_length);
        if (bytes.size() - at - kBfdHeaderBytes < body) return std::nullopt;
        if (k == number) return p;
        // With 2 records and 5 text bytes the next header is 104 + 50 + 5 = 159 bytes further on.
        at += kBfdHeaderBytes + body;
    }
}

void open_error() {
    show_message_box("Open Error", "Can not open file");
}

// The job folder + a plain file name; nothing (and a message) for a name
// with a folder in it.
std::optional<std::string> job_file(std::string_view name) {
    if (!is_plain_picture_name(name)) {
        show_message_box("Open Error", "Not a plain drawing file name: " + std::string(name));
        return std::nullopt;
    }
    // The folder is joined to the name as it is, with no separator added here.
    return std::string(get_job_folder()) + std::string(name);
}

bool append_bytes(const std::string& path, const std::string& bytes, const char* mode) {
    std::FILE* f = open_path(path.c_str(), mode);
    if (!f) {
        show_message_box("Error", "Can not create file");
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so its result counts as part of the
    // write. The file is closed even after a short write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        show_message_box("Error", "Can not write to file");
        return false;
    }
    return true;
}

void write_drawing(std::string_view source, std::string_view destination, std::string_view title,
                   const char* mode) {
    const auto src = job_file(source);
    const auto dst = job_file(destination);
    if (!src || !dst) return;
    // Checking the size first leaves the destination untouched for an unsupported extension or a
    // source without records. The source is fully in memory before the destination is opened, so
    // both names may mean the same file.
    const auto size = size_drawing(*src, 1);
    if (!size || size->count <= 0 || size->text_length < 0) return;
    const auto d = load_drawing(*src, 1);
    if (!d) return;
    append_bytes(*dst, bfd_drawing_bytes(*d, title), mode);
}

}  // namespace

// `out` must have room for 25 bytes: the code at 0 and the six floats at 1, 5, 9, 13, 17 and 21.
// unpack_drawing_record relies on the same layout.
void pack_drawing_record(const DrawingRecord& r, unsigned char* out) {
    out[0] = static_cast<unsigned char>(r.code);
    const float v[6] = {r.x, r.y, r.v3, r.v4, r.v5, r.v6};
    for (int i = 0; i < 6; ++i) put_f32(out + 1 + 4 * i, v[i]);
}

DrawingRecord unpack_drawing_record(const unsigned char* in) {
    DrawingRecord r;
    r.code = static_cast<char>(in[0]);
    r.x = get_f32(in + 1);
    r.y = get_f32(in + 5);
    r.v3 = get_f32(in + 9);
    r.v4 = get_f32(in + 13);
    r.v5 = get_f32(in + 17);
    r.v6 = get_f32(in + 21);
    return r;
}

std::vector<FixedFieldValue> read_fixed_fields(std::string_view line, std::string_view tmpl) {
    std::vector<FixedFieldValue> values;
    std::size_t col = 0;
    // The template is read in groups of three characters; an incomplete last group is ignored.
    for (std::size_t i = 0; i + 3 <= tmpl.size(); i += 3) {
        const char kind = tmpl[i];
        const auto digit = [&](std::size_t k) {
            const char c = tmpl[i + k];
            return c >= '0' && c <= '9' ? c - '0' : 0;
        };
        // F has one digit for the width and one for the decimals, the other kinds use both digits
        // for the width: F84 is 8 wide, A12 is 12 wide.
        const std::size_t width = kind == 'F' ? static_cast<std::size_t>(digit(1))
                                              : static_cast<std::size_t>(digit(1) * 10 + digit(2));
        // Past the end of a short line the field is empty; without the test, substr would throw
        // there.
        const std::string_view field = col < line.size()
                                           ? line.substr(col, std::min(width, line.size() - col))
                                           : std::string_view{};
        col += width;
        if (kind == 'X') continue;
        FixedFieldValue v;
        if (kind == 'A') {
            v.text = std::string(field);
        } else {
            std::string digits;
            // Blanks are dropped wherever they stand, so "  -12500" in an F84 field reads as -1.25
            // and "1 2" as 12 before the decimals.
            for (char c : field)
                if (c != ' ') digits += c;
            char* end = nullptr;
            const long long n = digits.empty() ? 0 : std::strtoll(digits.c_str(), &end, 10);
            // One stray character makes the whole field 0, a written decimal point included: "1.5"
            // gives 0, not 1.
            const bool whole = !digits.empty() && end && *end == '\0';
            v.number = whole ? static_cast<double>(n) : 0.0;
            if (kind == 'F') v.number /= std::pow(10.0, digit(2));
        }
        values.push_back(std::move(v));
    }
    return values;
}

std::optional<Drawing> read_text_drawing(const std::string& path) {
    auto d = read_text_file(path);
    if (!d) open_error();
    return d;
}

std::optional<DrawingSize> scan_text_drawing(const std::string& path) {
    // The text format stores no counts, so the drawing has to be parsed completely to learn its
    // size.
    const auto d = read_text_drawing(path);
    if (!d) return std::nullopt;
    return DrawingSize{static_cast<int32_t>(d->records.size()),
                       static_cast<int32_t>(d->text.size())};
}

std::optional<Drawing> read_bfd_file(const std::string& path, int number) {
    std::string bytes;
    if (!read_whole_file(path.c_str(), bytes)) {
        open_error();
        return std::nullopt;
    }
    const auto p = find_bfd_drawing(bytes, number);
    // No message here: the file was readable but does not hold the wanted drawing.
    if (!p) return std::nullopt;
    Drawing d;
    d.width = p->width;
    d.height = p->height;
    const auto* rec =
        reinterpret_cast<const unsigned char*>(bytes.data() + p->offset + kBfdHeaderBytes);
    d.records.reserve(static_cast<std::size_t>(p->count));
    for (int32_t i = 0; i < p->count; ++i)
        d.records.push_back(unpack_drawing_record(rec + kDrawingRecordBytes * i));
    // find_bfd_drawing has checked that records and text lie within the file. The explicit length
    // keeps zero bytes in the text, which a wrapped metafile may contain.
    d.text.assign(reinterpret_cast<const char*>(rec) + kDrawingRecordBytes * p->count,
                  static_cast<std::size_t>(p->text_length));
    return d;
}

std::optional<DrawingSize> scan_bfd_file(const std::string& path, int number) {
    std::string bytes;
    if (!read_whole_file(path.c_str(), bytes)) {
        open_error();
        return std::nullopt;
    }
    // This also checks that the drawing's records and text fit, not just its header, so a size is
    // reported under the same conditions as read_bfd_file succeeds.
    const auto p = find_bfd_drawing(bytes, number);
    if (!p) return std::nullopt;
    return DrawingSize{p->count, p->text_length};
}

std::optional<DrawingSize> size_drawing(const std::string& path, int number) {
    const std::string ext = extension_of(path);
    // `number` has no effect here, as a text file is read as a single drawing.
    if (ext == "KMD") return scan_text_drawing(path);
    if (ext == "BFD") return scan_bfd_file(path, number);
    return std::nullopt;
}

std::optional<Drawing> load_drawing(const std::string& path, int number) {
    const std::string ext = extension_of(path);
    if (ext == "KMD") return read_text_drawing(path);
    if (ext == "BFD") return read_bfd_file(path, number);
    return std::nullopt;
}

int32_t load_drawing_slot(LoadedDrawing& slot, const std::string& path, int number) {
    slot.clear();
    auto d = load_drawing(path, number);
    // A drawing without records counts as not loaded, even if it has text.
    if (!d || d->records.empty()) return 0;
    slot.records = std::move(d->records);
    slot.text = std::move(d->text);
    // The extents come from the file: a NaN or an infinity gives 0 or the
    // end of the range, never an undefined conversion.
    slot.width1000 = trunc_to_int(d->width * 1000.0f);
    slot.height1000 = trunc_to_int(d->height * 1000.0f);
    return 1;
}

std::string bfd_drawing_bytes(const Drawing& d, std::string_view title) {
    // The zero fill supplies the header's unused bytes and the end of the title.
    std::string out(kBfdHeaderBytes + kDrawingRecordBytes * d.records.size(), '\0');
    auto* h = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(h, "BFD2.0", 6);
    // The title has the 80 bytes from 8 to 87; stopping at 79 leaves at least one zero after it.
    const std::size_t n = std::min<std::size_t>(title.size(), 79);
    std::memcpy(h + 8, title.data(), n);
    put_u32(h + 88, static_cast<uint32_t>(d.records.size()));
    put_u32(h + 92, static_cast<uint32_t>(d.text.size()));
    put_f32(h + 96, d.width);
    put_f32(h + 100, d.height);
    for (std::size_t i = 0; i < d.records.size(); ++i)
        pack_drawing_record(d.records[i], h + kBfdHeaderBytes + kDrawingRecordBytes * i);
    // The text goes on last because growing the string may move it and leave `h` dangling.
    out += d.text;
    return out;
}

void write_bfd_file(std::string_view source, std::string_view destination, std::string_view title) {
    // Append mode creates a missing destination; in an existing file the drawing becomes the last
    // one.
    write_drawing(source, destination, title, "ab");
}

void convert_drawing_bfd(std::string_view name) {
    std::string source(name);
    if (source.find('.') == std::string::npos) source += ".KMD";
    // A dot is certain to be found, since a name without one has just received ".KMD". "PLAN"
    // reads PLAN.KMD and writes PLAN.BFD.
    const std::size_t dot = source.find_last_of('.');
    // Mode "wb" replaces an existing file instead of adding a drawing to it.
    write_drawing(source, source.substr(0, dot) + ".BFD", "", "wb");
}

void wrap_metafile_bfd(std::string_view metafile, std::string_view destination,
                       std::string_view title) {
    const auto src = job_file(metafile);
    const auto dst = job_file(destination);
    if (!src || !dst) return;
    Drawing d;
    if (!read_whole_file(src->c_str(), d.text)) return;
    d.width = 1;
    d.height = 1;
    // The single record keeps the count above 0; write_drawing and load_drawing_slot both turn
    // away a drawing without records.
    DrawingRecord move;
    move.code = 'M';
    d.records.push_back(move);
    append_bytes(*dst, bfd_drawing_bytes(d, title), "ab");
}

void CONVERT_DRAWING(std::string_view name) {
    // The name may be a fixed-length field: it is cut at 80 characters, then at the first zero
    // byte, then loses trailing blanks. Blanks go last, so those standing before the zero byte are
    // removed too.
    std::string_view n = name.substr(0, std::min<std::size_t>(name.size(), 80));
    if (const std::size_t nul = n.find('\0'); nul != std::string_view::npos) n = n.substr(0, nul);
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    convert_drawing_bfd(n);
}

}  // namespace hx
