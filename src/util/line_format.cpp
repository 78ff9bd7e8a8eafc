// The report-line formatter: mode steps, field steps and the end of a line.
#include "util/line_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "data/engine_state.h"
#include "output/unit_line_io.h"
#include "run/run_services.h"
#include "util/field_values.h"
#include "util/free_format.h"
#include "util/line_field_step.h"
#include "util/unit_table.h"

namespace hx {

namespace {

constexpr int kWorkText = 80;  // the longest text of one field
constexpr int kListingWidth = 80;

LINE_FORMAT_STATE& fmt() {
    return engine().line_format;
}

// Copy a field's text, or a piece of it (at most a real field's room).
// Most texts are a few characters long: they are copied in 8-, 4- and
// 1-byte pieces (the last piece overlapping the one before) rather than by a
// library call.
void copy_text(char* to, const char* from, std::size_t n) {
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

// A field code read by position; characters beyond its length are blanks.
// Its first eight characters, which hold every group the formatter reads,
// are kept blank-padded, so that reading one of them needs no look at the
// code's length.
struct FieldCode {
    std::string_view text;
    std::array<char, 8> first{};

    explicit FieldCode(std::string_view code) : text(code) {
        first.fill(' ');
        copy_text(first.data(), code.data(), std::min<std::size_t>(code.size(), first.size()));
    }
    char at(int pos) const {
        if (pos >= 1 && pos <= static_cast<int>(first.size()))
            return first[static_cast<std::size_t>(pos - 1)];
        return pos >= 1 && pos <= static_cast<int>(text.size()) ? text[pos - 1] : ' ';
    }
    // The digit group from..to (at most four places), read from its first
    // character up to the first non-digit, as DIGITS_TO_INT reads it.
    int32_t digits(int from, int to) const {
        int32_t v = 0;
        for (int p = from; p <= to && p - from < 4; ++p) {
            const char c = at(p);
            if (c < '0' || c > '9') break;
            v = v * 10 + (c - '0');
        }
        return v;
    }
};

// A one-character digit group: its digit, or 0 for any other character.
int32_t digit_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool is_form_record() {
    return fmt().unit == kFormUnit;
}

// The unit system that names, factors and decimals follow: 1, 2 or 3 (any
// other setting is shown in US customary units).
int32_t effective_unit_system() {
    const int32_t u = fmt().unit_system;
    return u == 2 || u == 3 ? u : 1;
}

// A real given to an integer kind: truncated toward zero, bounded to 32
// bits; 0 when it is no finite number.
int32_t real_as_int(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(d, lo, hi));
}

float value_as_float(const FieldValue& v) {
    if (const float* f = std::get_if<float>(&v)) return *f;
    if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    if (const int32_t* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
    if (const int64_t* l = std::get_if<int64_t>(&v)) return static_cast<float>(*l);
    return 0.0f;
}

double value_as_double(const FieldValue& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    return static_cast<double>(value_as_float(v));
}

int32_t value_as_int(const FieldValue& v) {
    if (const int32_t* i = std::get_if<int32_t>(&v)) return *i;
    if (const int64_t* l = std::get_if<int64_t>(&v))
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*l)));
    double d = 0.0;
    if (const float* f = std::get_if<float>(&v)) d = *f;
    if (const double* x = std::get_if<double>(&v)) d = *x;
    return real_as_int(d);
}

std::string_view value_as_text(const FieldValue& v) {
    if (const std::string_view* s = std::get_if<std::string_view>(&v)) return *s;
    return {};
}

// The same readings of a value whose type the caller knows (a page
// builder's fields): a single-precision real, a text, or none.
template <class Value>
float value_as_float(const Value& v) {
    if constexpr (std::is_same_v<Value, float>) return v;
    return 0.0f;
}
template <class Value>
double value_as_double(const Value& v) {
    return static_cast<double>(value_as_float(v));
}
template <class Value>
int32_t value_as_int(const Value& v) {
    if constexpr (std::is_same_v<Value, float>) return real_as_int(static_cast<double>(v));
    return 0;
}
template <class Value>
std::string_view value_as_text(const Value& v) {
    if constexpr (std::is_same_v<Value, std::string_view>) return v;
    return {};
}

// The text of one field, built in place: at most 80 characters, and room
// for a real field's fixed form while it is built.
class FieldText {
  public:
    std::string_view view() const { return {chars_, size_}; }
    char* data() { return chars_; }
    void set_size(std::size_t n) { size_ = n; }
    void append(std::string_view s) {
        copy_text(chars_ + size_, s.data(), s.size());
        size_ += s.size();
    }
    void append(std::size_t n, char c) {
        std::memset(chars_ + size_, c, n);
        size_ += n;
    }

  private:
    char chars_[kRealFieldRoom];
    std::size_t size_ = 0;
};

// The first w characters of a text.
std::string_view first_of(std::string_view text, int w) {
    return text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(w)));
}

// The first w characters of a text, blank-padded when the text is shorter.
void first_chars(FieldText& out, std::string_view text, int w) {
    const std::string_view kept = first_of(text, w);
    out.append(kept);
    out.append(static_cast<std::size_t>(w) - kept.size(), ' ');
}

// Decimals of a real field by the unit system.
int32_t real_decimals(const FieldCode& code, int32_t unit_code) {
    const int32_t us = digit_value(code.at(5));
    const int32_t si = digit_value(code.at(6));
    switch (effective_unit_system()) {
        case 2:
            return si;
        case 3: {
            const UnitRow* row = unit_row(unit_code);
            if (!row) return si;
            switch (row->metric_decimals.from) {
                case MetricDecimals::From::UsDigit:
                    return us;
                case MetricDecimals::From::SiDigit:
                    return si;
                case MetricDecimals::From::Fixed:
                    return row->metric_decimals.fixed;
            }
            return si;
        }
        default:
            return us;
    }
}

template <class Value>
void real_text(FieldText& out, char kind, const FieldCode& code, const Value& value) {
    double x = kind == 'P' ? value_as_double(value) : static_cast<double>(value_as_float(value));
    // A NaN or an infinity is never printed: the field shows 0, as the
    // results file does, and the run is reported as failed.
    if (!std::isfinite(x)) {
        ++fmt().non_finite_values;
        x = 0.0;
    }
    const int32_t unit_code = code.digits(7, 8);
    const int32_t system = effective_unit_system();
    // US customary values are printed as held.
    if (system == 2 || system == 3) {
        if (const UnitRow* row = unit_row(unit_code)) {
            if (unit_code == kTemperatureUnitCode) x -= 32.0;
            x *= static_cast<double>(system == 2 ? row->to_si : row->to_metric);
        }
    }
    RealFieldSpec spec;
    spec.kind = kind;
    spec.decimals = real_decimals(code, unit_code);
    spec.inch_fractions = kind == 'Y' && system == 1 && fmt().fraction_option == 2;
    spec.fraction_digit = code.at(5);
    out.set_size(put_real_field(spec, x, out.data()));
}

// The text of a field by its kind.
template <class Value>
void field_text(FieldText& out, char kind, const FieldCode& code, const Value& value) {
    switch (kind) {
        case 'W': {
            // The first w characters, trailing blanks removed.
            const int w = std::min(code.digits(5, 6), kWorkText);
            std::string_view t = first_of(value_as_text(value), w);
            while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
            out.append(t);
            return;
        }
        case 'C': {
            const int w = std::min(code.digits(5, 6), kWorkText);
            if (w > 0) return first_chars(out, value_as_text(value), w);
            const std::string_view t = value_as_text(value);
            const std::size_t pair = t.find("  ");
            const std::size_t n =
                std::min<std::size_t>(pair == std::string_view::npos ? t.size() : pair,
                                      static_cast<std::size_t>(kWorkText));
            out.append(t.substr(0, n));
            return;
        }
        case 'S': {
            const int w = std::clamp(code.digits(5, 6), 1, kWorkText);
            out.append(static_cast<std::size_t>(w), code.at(7));
            return;
        }
        case 'B':
            out.append(static_cast<std::size_t>(std::min(code.digits(2, 3), kWorkText)), ' ');
            return;
        case 'D': {
            const UnitRow* row = unit_row(code.digits(5, 6));
            if (row) out.append(row->name[effective_unit_system() - 1]);
            return;
        }
        case 'I': {
            char digits[12];
            out.append(
                {digits, std::to_chars(digits, digits + sizeof digits, value_as_int(value)).ptr});
            return;
        }
        case 'N': {
            // The magnitude's last w digits, or its digits behind zeros to
            // w places; a minus sign before them.
            const int64_t v = value_as_int(value);
            const int w = std::min(code.digits(5, 6), kWorkText - 1);
            char buf[24];
            const std::string_view digits(buf,
                                          std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v).ptr);
            if (v < 0) out.append("-");
            if (static_cast<int>(digits.size()) > w) {
                out.append(digits.substr(digits.size() - static_cast<std::size_t>(w)));
            } else {
                out.append(static_cast<std::size_t>(w) - digits.size(), '0');
                out.append(digits);
            }
            return;
        }
        case 'M':
            out.append(money_field_text(value_as_int(value)));
            return;
        default:  // E F G H P Y
            return real_text(out, kind, code, value);
    }
}

// The field kinds, as a table by character (asked for every field).
constexpr std::array<bool, 256> kFieldKinds = [] {
    std::array<bool, 256> kinds{};
    for (const char c : std::string_view("WCSBDINMEFGHPY"))
        kinds[static_cast<unsigned char>(c)] = true;
    return kinds;
}();

bool is_field_kind(char kind) {
    return kFieldKinds[static_cast<unsigned char>(kind)];
}

// Place a field's text on the line by its column and alignment.
[[gnu::always_inline]] inline void place(const FieldCode& code, char kind, std::string_view text) {
    LINE_FORMAT_STATE& s = fmt();
    const bool form = is_form_record();
    if (text.empty()) {
        if (!form) return;
        text = " ";  // an empty field of a form record is one blank
    }
    const int32_t n = static_cast<int32_t>(text.size());
    const int32_t column = code.digits(2, 3);
    int32_t start = kind == 'B' || column == 0 ? s.end_column + 1 : column;
    // Blanks are always appended after the end of the line, whatever the
    // alignment character (B codes are written "B01", with none).
    const char align = kind == 'B' ? 'L' : code.at(4);
    if (align == 'C')
        start -= n / 2;
    else if (align != 'L' && align != 'A')
        start = start - n + 1;
    start = std::max(start, 1);  // a field never starts before column 1
    int32_t last = start + n - 1;

    // The line holds 2000 characters; a form record keeps the last one for
    // its end mark. A field that does not fit whole is not placed.
    const int32_t capacity = form ? kLineCapacity - 1 : kLineCapacity;
    if (last + (form ? 1 : 0) > capacity) {
        SEND_HOST_LINE("ZELKA - Report line full: field " + std::string(code.text.substr(0, 8)) +
                       " is not placed");
        return;
    }
    // Columns start .. last lie within the line (start >= 1, last <= capacity).
    copy_text(s.line.data() + (start - 1), text.data(), static_cast<std::size_t>(n));
    if (form) {
        ++last;
        s.line.set(static_cast<std::size_t>(last), align == 'A' ? ' ' : kFieldSeparator);
    }
    s.end_column = std::max(s.end_column, last);
}

void start_blank_line() {
    fmt().line.clear();
    fmt().end_column = 0;
}

// The line taken over from the caller's buffer: its first 80 characters, or
// as many as the end column when that is beyond 80.
void take_over(std::span<const char> buffer) {
    LINE_FORMAT_STATE& s = fmt();
    const std::size_t n =
        std::min<std::size_t>({static_cast<std::size_t>(std::max(s.end_column, kListingWidth)),
                               buffer.size(), static_cast<std::size_t>(kLineCapacity)});
    for (std::size_t i = 0; i < n; ++i) s.line.set(i + 1, buffer[i]);
}

void end_of_line(std::span<char> buffer) {
    LINE_FORMAT_STATE& s = fmt();
    if (is_form_record() && s.end_column + 1 <= kLineCapacity)
        s.line.set(static_cast<std::size_t>(s.end_column + 1), kRecordEndMark);
    switch (s.mode) {
        case '2':
        case '3':
            return;
        case '5':
        case '6':
        case '7': {
            const std::size_t want = s.end_column >= kListingWidth
                                         ? static_cast<std::size_t>(s.end_column + 1)
                                         : static_cast<std::size_t>(kListingWidth);
            const std::size_t n =
                std::min({want, buffer.size(), static_cast<std::size_t>(kLineCapacity)});
            std::copy_n(s.line.data(), n, buffer.data());
            return;
        }
        default: {
            FixedText<80> line(s.line.view().substr(0, kListingWidth));
            int64_t length = kListingWidth;
            UNIT_LINE_IO(s.unit, s.mode == 'D' ? 2 : 3, length, line, s.mode == '4' ? ' ' : s.mode);
            return;
        }
    }
}

bool buffer_mode(char mode) {
    return mode == '5' || mode == '6' || mode == '7';
}

// A field step (step 1): a field, the end of the line for a code beginning
// with "Z", or a line break.
template <class Value>
[[gnu::always_inline]] inline void field_step(const FieldCode& code, const Value& value,
                                              std::span<char> buffer) {
    LINE_FORMAT_STATE& s = fmt();
    const char kind = code.at(1);
    if (kind == 'Z') {
        end_of_line(buffer);
        return;
    }
    if (!is_field_kind(kind)) {
        // A line break: the line ends as at the end of a call and a new one
        // starts with this character as its line control. A line that
        // belongs to a caller's buffer has no such break; the code is passed
        // over.
        if (buffer_mode(s.mode)) return;
        end_of_line(buffer);
        start_blank_line();
        s.mode = kind;
        return;
    }
    FieldText text;
    field_text(text, kind, code, value);
    place(code, kind, text.view());
}

}  // namespace

void PUT_LINE_FIELD(int32_t step, std::string_view code_text, const FieldValue& value,
                    std::span<char> buffer) {
    LINE_FORMAT_STATE& s = fmt();
    const FieldCode code(code_text);
    if (step == 0) {
        const char mode = code.at(1);
        const int32_t v = value_as_int(value);
        switch (mode) {
            case 'M':
                s.unit_system = v < 1 ? 1 : v;
                return;
            case 'Y':
                s.fraction_option = v;
                return;
            case '3':
            case '4':
                break;
            case '6':
                take_over(buffer);
                break;
            case '7':
                s.end_column = 0;
                take_over(buffer);
                break;
            default:  // 5, 2 and every line-control character
                start_blank_line();
                break;
        }
        s.mode = mode == '7' ? '6' : mode;
        s.unit = v;
        return;
    }

    field_step(code, value, buffer);
}

void line_field_step(std::string_view code, float value, std::span<char> buffer) {
    field_step(FieldCode(code), value, buffer);
}

void line_field_step(std::string_view code, std::string_view text, std::span<char> buffer) {
    field_step(FieldCode(code), text, buffer);
}

void line_field_step(std::string_view code, std::span<char> buffer) {
    field_step(FieldCode(code), std::monostate{}, buffer);
}

void PUT_LINE(int64_t value, std::string_view mode, std::span<char> buffer,
              std::span<const Field> fields) {
    PUT_LINE_FIELD(0, mode, FieldValue(value), buffer);
    const char m = mode.empty() ? ' ' : mode.front();
    if (m == 'M' || m == 'Y') return;  // these modes only set their value
    for (const Field& f : fields) {
        if (!f.code.empty() && f.code.front() == 'Z') break;
        PUT_LINE_FIELD(1, f.code, f.value, buffer);
    }
    PUT_LINE_FIELD(1, "Z", FieldValue{}, buffer);
}

void PUT_LINE_MODE(int64_t value, std::string_view mode, std::span<char> buffer) {
    PUT_LINE_FIELD(0, mode, FieldValue(value), buffer);
}

void SET_LINE_UNITS(int32_t unit_system) {
    PUT_LINE_MODE(unit_system, "M");
}

}  // namespace hx
