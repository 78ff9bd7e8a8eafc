#include "entry/results_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "data/access.h"
#include "data/engine_state.h"
#include "util/decimal_text.h"
#include "util/float_to_int.h"

namespace hx {
namespace {

// Upper half of the OEM-to-ANSI conversion, code page 437 to Windows-1252:
// entry i is the Windows-1252 byte of the code-page-437 character 0x80 + i.
// The lower half (0x00..0x7F) is the same in both sets. Characters of code
// page 437 that Windows-1252 does not hold (the peseta sign, box drawing and
// block elements, most Greek letters and mathematical signs; in brackets
// below) become '?'; no look-alike substitution is made.
// clang-format off
constexpr unsigned char kOemToAnsiHigh[128] = {
    // 0x80  C-cedilla u-umlaut e-acute a-circ a-umlaut a-grave a-ring c-cedilla
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,
    // 0x88  e-circ e-umlaut e-grave i-umlaut i-circ i-grave A-umlaut A-ring
    0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    // 0x90  E-acute ae AE o-circ o-umlaut o-grave u-circ u-grave
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,
    // 0x98  y-umlaut O-umlaut U-umlaut cent pound yen [peseta] florin
    0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, '?',  0x83,
    // 0xA0  a-acute i-acute o-acute u-acute n-tilde N-tilde ordinal-a ordinal-o
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,
    // 0xA8  inverted-? [reversed not] not one-half one-quarter inverted-! << >>
    0xBF, '?',  0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    // 0xB0..0xDF  shades, box drawing and block elements: none
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    // 0xE0  [alpha] sharp-s [Gamma pi Sigma sigma] micro [tau]
    '?',  0xDF, '?',  '?',  '?',  '?',  0xB5, '?',
    // 0xE8  [Phi Theta Omega delta infinity phi epsilon intersection]
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',
    // 0xF0  [identical] plus-minus [>= <= integral halves] divide [almost-equal]
    '?',  0xB1, '?',  '?',  '?',  '?',  0xF7, '?',
    // 0xF8  degree [bullet] middle-dot [root superscript-n] superscript-2 [square] no-break space
    0xB0, '?',  0xB7, '?',  '?',  0xB2, '?',  0xA0,
};
// clang-format on

// The results file is appended to by every run that names it, perhaps at
// the same time. The run's lines gather in memory and reach the file at the
// end of the run in one append of the O_APPEND file, so the block of one run
// never tears and never mixes with the lines of another.
std::FILE* results_file() {
    return engine().entry.results_file;
}

// A text as a C routine sees it: cut at the limit and at its first NUL.
std::string_view c_view(std::string_view s, std::size_t limit) {
    s = s.substr(0, std::min(s.size(), limit));
    const std::size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return s;
}

std::string c_text(std::string_view s, std::size_t limit) {
    return std::string(c_view(s, limit));
}

// The lines of one result (a scalar's line, an array's header and element
// lines) gathered in a buffer of their own and handed to the results file
// in one write, or in a few for a block longer than the buffer. The writer
// hands on what it holds before anything else is written to the file.
class BlockOut {
  public:
    explicit BlockOut(std::FILE* f) : f_(f) {}
    BlockOut(const BlockOut&) = delete;
    BlockOut& operator=(const BlockOut&) = delete;
    ~BlockOut() { flush(); }

    void text(std::string_view s) {
        if (s.size() > sizeof buf_ - used_) {
            flush();
            if (s.size() > sizeof buf_) {
                std::fwrite(s.data(), 1, s.size(), f_);
                return;
            }
        }
        std::memcpy(buf_ + used_, s.data(), s.size());
        used_ += s.size();
    }
    // "%f" of a single-precision value.
    void fixed(float value) {
        room(kFixedSingleRoom);
        used_ = static_cast<std::size_t>(put_fixed_single(buf_ + used_, value, 6) - buf_);
    }
    // "%d" of a 32-bit integer.
    void integer(int32_t value) {
        room(12);
        used_ = static_cast<std::size_t>(
            std::to_chars(buf_ + used_, buf_ + sizeof buf_, value).ptr - buf_);
    }
    void flush() {
        if (used_ > 0) std::fwrite(buf_, 1, used_, f_);
        used_ = 0;
    }

  private:
    void room(std::size_t n) {
        if (n > sizeof buf_ - used_) flush();
    }
    std::FILE* f_;
    std::size_t used_ = 0;
    char buf_[4096];
};

// A text of the results file: cut, quotes to "in", OEM to ANSI.
std::string result_text(std::string_view text, std::size_t limit) {
    std::string t = c_text(text, limit);
    replace_quotes(t);
    return oem_to_ansi(t);
}

// Header of an array: n above 0, or a negative list count.
void write_header(BlockOut& out, std::string_view name, int32_t n) {
    out.text(c_view(name, kResultNameMax));
    out.text(",0,");
    out.integer(n);
    out.text("\n");
}

// Number of elements that may be read: the count cut to 0..available.
std::size_t usable(int32_t count, std::size_t available) {
    if (count <= 0) return 0;
    return std::min(static_cast<std::size_t>(count), available);
}

// Position (from 1) of the last element that is not equal to 0 among the
// first m; 0 when there is none.
template <typename T>
int32_t last_non_zero(std::span<const T> values, std::size_t m) {
    for (std::size_t i = m; i > 0; --i) {
        if (values[i - 1] != 0) return static_cast<int32_t>(i);
    }
    return 0;
}

// The list writers' n: the given count, cut to the elements passed.
int32_t list_count(int32_t count, std::size_t available) {
    if (count <= 0) return count;
    return static_cast<int32_t>(usable(count, available));
}

constexpr const char* kMessageFormat = "Message,%s;%4d;%2d;%f;%2d;%f;%2d,0\n";
constexpr const char* kKindWords[] = {"Warning", "Limit", "Error", "Suggestion", "Note"};

// A value the results file can carry. A NaN or an infinity is never written:
// it becomes 0, and its name joins `bad` for report_not_finite.
float carried(std::vector<std::string>& bad, std::string_view name, float value) {
    if (std::isfinite(value)) return value;
    bad.emplace_back(name);
    return 0.0f;
}

// For each result of `bad`, after its lines: an Error message of the current
// component and a line naming the result, by which the host knows that the
// run failed.
void report_not_finite(std::FILE* f, const std::vector<std::string>& bad) {
    if (bad.empty()) return;
    const auto component = static_cast<int32_t>(trunc_to_int64(RC(rc::ICOMP)));
    for (const std::string& name : bad) {
        const std::string line = format_result_message(static_cast<int32_t>(kMsgResultNotFinite), 3,
                                                       0.0f, 0, 0.0f, 0, component) +
                                 std::string(kNotFiniteTag) + ",\"" +
                                 result_text(name, kResultTextMax) + "\",0\n";
        std::fwrite(line.data(), 1, line.size(), f);
    }
}

// The name of element i (from 0) of an array result: "name(i + 1)".
std::string element_name(std::string_view name, int32_t i) {
    return c_text(name, kResultNameMax) + "(" + std::to_string(i + 1) + ")";
}

// The end of a flagged element's line: ",F\n".
struct FlagTail {
    char text[3];
    explicit FlagTail(char flag) : text{',', flag, '\n'} {}
    std::string_view view() const { return {text, sizeof text}; }
};

// Element i of the array `name`: "%f" of its value and the tail; a value
// that is not finite is written as 0 and named in `bad` (see carried).
void put_element(BlockOut& out, std::vector<std::string>& bad, std::string_view name, int32_t i,
                 float value, std::string_view tail) {
    if (!std::isfinite(value)) value = carried(bad, element_name(name, i), value);
    out.fixed(value);
    out.text(tail);
}

}  // namespace

namespace {

// The run's results text is gathered in a buffer kept for the library's
// life and emptied when a results file is opened: it keeps its size from
// run to run, so a run's lines take no fresh memory (a memory stream of the
// C library grew a buffer of its own in every run, copying it into ever
// larger blocks). The stream's own buffer is kept likewise.
std::vector<char>& kept_results_text() {
    static std::vector<char> text;
    return text;
}
char results_stream_buffer[8192];
constexpr std::size_t kResultsTextRoom = std::size_t{1} << 16;

// The results stream's writer: the bytes go to the end of the kept text,
// which results_text and results_length then show. A buffer that cannot
// grow is a failed write of the stream.
ssize_t gather_results_text(void*, const char* bytes, std::size_t size) {
    std::vector<char>& text = kept_results_text();
    try {
        text.insert(text.end(), bytes, bytes + size);
    } catch (...) {
        return -1;
    }
    ENTRY_STATE& e = engine().entry;
    e.results_text = text.data();
    e.results_length = text.size();
    return static_cast<ssize_t>(size);
}

}  // namespace

bool open_results_file(const char* path) {
    close_results_file();
    ENTRY_STATE& e = engine().entry;
    e.results_target = (path && *path) ? std::fopen(path, "a") : nullptr;
    if (!e.results_target) return false;
    std::vector<char>& text = kept_results_text();
    text.clear();
    // Room for a whole design's results (some 50 kB) taken at once: grown
    // from nothing by the stream's 8 kB writes, the text was copied through
    // blocks of 8, 16, 32 and 64 kB, and the first run of a process made
    // every page of them present. A larger text grows on from here.
    if (text.capacity() < kResultsTextRoom) text.reserve(kResultsTextRoom);
    e.results_file = ::fopencookie(nullptr, "w", {nullptr, gather_results_text, nullptr, nullptr});
    if (e.results_file)
        std::setvbuf(e.results_file, results_stream_buffer, _IOFBF, sizeof results_stream_buffer);
    if (!e.results_file) {
        std::fclose(e.results_target);
        e.results_target = nullptr;
        return false;
    }
    return true;
}

bool close_results_file() {
    ENTRY_STATE& e = engine().entry;
    bool written = true;
    if (e.results_file) {
        written = std::fclose(e.results_file) == 0;  // the text and its length are final
        e.results_file = nullptr;
    }
    if (e.results_target) {
        const int fd = ::fileno(e.results_target);
        std::size_t done = 0;
        // One write for the whole block; a write cut short goes on where it
        // stopped, a failed one ends the block.
        while (written && done < e.results_length) {
            const ssize_t n = ::write(fd, e.results_text + done, e.results_length - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                written = false;
            else
                done += static_cast<std::size_t>(n);
        }
        if (std::fclose(e.results_target) != 0) written = false;
        e.results_target = nullptr;
    }
    kept_results_text().clear();
    e.results_text = nullptr;
    e.results_length = 0;
    return written;
}

char oem_to_ansi(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) return c;
    return static_cast<char>(kOemToAnsiHigh[u - 0x80]);
}

std::string oem_to_ansi(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = oem_to_ansi(c);
    return out;
}

void replace_quotes(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"')
            out += "in";
        else
            out += c;
    }
    text = std::move(out);
}

std::string copy_before_blanks(std::string_view source, int32_t count) {
    const std::size_t pair = source.find("  ");
    if (pair != std::string_view::npos) return std::string(source.substr(0, pair));
    return std::string(source.substr(0, usable(count, source.size())));
}

// --- scalars ---------------------------------------------------------------

void write_result_real_always(std::string_view name, float value) {
    std::FILE* f = results_file();
    if (!f) return;
    std::vector<std::string> bad;
    value = carried(bad, name, value);
    BlockOut out(f);
    out.text(c_view(name, kResultNameMax));
    out.text(",");
    out.fixed(value);
    out.text(",0\n");
    out.flush();
    report_not_finite(f, bad);
}

void write_result_not_finite(std::string_view what) {
    std::FILE* f = results_file();
    if (!f) return;
    report_not_finite(f, {std::string(what)});
}

void write_result_real(std::string_view name, float value) {
    if (value == 0.0f) return;  // 0 and -0; a NaN is unequal to 0 and written (as 0)
    write_result_real_always(name, value);
}

void write_result_int_always(std::string_view name, int32_t value) {
    std::FILE* f = results_file();
    if (!f) return;
    std::fprintf(f, "%s,%d,0\n", c_text(name, kResultNameMax).c_str(), static_cast<int>(value));
}

void write_result_int(std::string_view name, int32_t value) {
    if (value == 0) return;
    write_result_int_always(name, value);
}

void write_result_text(std::string_view name, std::string_view text) {
    std::FILE* f = results_file();
    if (!f || text.empty() || text.front() == ' ') return;
    std::fprintf(f, "%s,\"%s\",0\n", c_text(name, kResultTextNameMax).c_str(),
                 result_text(text, kResultTextMax).c_str());
}

// --- arrays ----------------------------------------------------------------

void write_result_real_array(std::string_view name, std::span<const float> values, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = last_non_zero(values, usable(count, values.size()));
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    std::vector<std::string> bad;
    for (int32_t i = 0; i < n; ++i) {
        if (values[i] != 0.0f)
            put_element(out, bad, name, i, values[i], ", \n");
        else
            out.text(" , \n");
    }
    out.flush();
    report_not_finite(f, bad);
}

void write_result_real_flags(std::string_view name, std::span<const float> values,
                             std::string_view flags, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = last_non_zero(values, usable(count, std::min(values.size(), flags.size())));
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    std::vector<std::string> bad;
    for (int32_t i = 0; i < n; ++i) {
        if (values[i] != 0.0f)
            put_element(out, bad, name, i, values[i], FlagTail(flags[i]).view());
        else
            out.text(" , \n");
    }
    out.flush();
    report_not_finite(f, bad);
}

void write_result_int_array(std::string_view name, std::span<const int64_t> values, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = last_non_zero(values, usable(count, values.size()));
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    for (int32_t i = 0; i < n; ++i) {
        if (values[i] != 0) {
            out.integer(static_cast<int32_t>(values[i]));
            out.text(", \n");
        } else {
            out.text(" , \n");
        }
    }
}

void write_result_real_list(std::string_view name, std::span<const float> values, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = list_count(count, values.size());
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    std::vector<std::string> bad;
    for (int32_t i = 0; i < n; ++i) put_element(out, bad, name, i, values[i], ", \n");
    out.flush();
    report_not_finite(f, bad);
}

void write_result_flag_list(std::string_view name, std::span<const float> values,
                            std::string_view flags, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = list_count(count, std::min(values.size(), flags.size()));
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    std::vector<std::string> bad;
    for (int32_t i = 0; i < n; ++i)
        put_element(out, bad, name, i, values[i], FlagTail(flags[i]).view());
    out.flush();
    report_not_finite(f, bad);
}

void write_result_int_list(std::string_view name, std::span<const int32_t> values, int32_t count) {
    std::FILE* f = results_file();
    if (!f) return;
    const int32_t n = list_count(count, values.size());
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    for (int32_t i = 0; i < n; ++i) {
        out.integer(values[i]);
        out.text(", \n");
    }
}

void write_result_text_array(std::string_view name, std::string_view texts, int32_t width,
                             int32_t count) {
    std::FILE* f = results_file();
    if (!f || width <= 0) return;
    const auto w = static_cast<std::size_t>(width);
    int32_t n = 0;
    for (std::size_t i = usable(count, texts.size() / w); i > 0; --i) {
        const char first = texts[(i - 1) * w];
        if (first != ' ' && first != '\0') {
            n = static_cast<int32_t>(i);
            break;
        }
    }
    if (n == 0) return;
    BlockOut out(f);
    write_header(out, name, n);
    for (int32_t i = 0; i < n; ++i) {
        const std::string_view element = texts.substr(static_cast<std::size_t>(i) * w, w);
        out.text("\"");
        out.text(result_text(element, kResultElementMax));
        out.text("\", \n");
    }
}

// --- messages --------------------------------------------------------------

std::string format_result_message(int32_t number, int32_t kind, float value1, int32_t int1,
                                  float value2, int32_t int2, int32_t component) {
    if (kind < 1 || kind > 5) return {};
    const char* word = kKindWords[kind - 1];
    // "%f" prints every integer digit: measure first, then format in full.
    const int len =
        std::snprintf(nullptr, 0, kMessageFormat, word, static_cast<int>(number),
                      static_cast<int>(component), static_cast<double>(value1),
                      static_cast<int>(int1), static_cast<double>(value2), static_cast<int>(int2));
    if (len <= 0) return {};
    std::string line(static_cast<std::size_t>(len) + 1, '\0');
    std::snprintf(line.data(), line.size(), kMessageFormat, word, static_cast<int>(number),
                  static_cast<int>(component), static_cast<double>(value1), static_cast<int>(int1),
                  static_cast<double>(value2), static_cast<int>(int2));
    line.resize(static_cast<std::size_t>(len));
    return line;
}

void write_result_message(int32_t number, int32_t kind, float value1, int32_t int1, float value2,
                          int32_t int2, int32_t component) {
    std::FILE* f = results_file();
    if (!f) return;
    std::vector<std::string> bad;
    const std::string what = "Message " + std::to_string(number) + " value ";
    value1 = carried(bad, what + "1", value1);
    value2 = carried(bad, what + "2", value2);
    const std::string line =
        format_result_message(number, kind, value1, int1, value2, int2, component);
    if (line.empty()) return;
    std::fwrite(line.data(), 1, line.size(), f);
    report_not_finite(f, bad);
}

void write_result_raw(std::string_view text) {
    std::FILE* f = results_file();
    if (!f) return;
    const std::string t = c_text(text, text.size());
    std::fwrite(t.data(), 1, t.size(), f);
}

}  // namespace hx
