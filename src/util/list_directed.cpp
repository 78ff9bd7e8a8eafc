#include "util/list_directed.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace hx {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
// Ends an undelimited value.
bool ends_value(char c) {
    return is_blank(c) || c == ',' || c == '/';
}

// Repeat counts beyond any read's field list all behave alike; saturate there.
constexpr int64_t kRepeatCap = int64_t{1} << 40;

bool parse_integer(std::string_view s, int64_t& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const std::string_view digits = s.front() == '-' ? s.substr(1) : s;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_digit)) return false;
    int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

// A real constant: [sign] (digits [. [digits]] | . digits) [(e|E|d|D) [sign] digits].
// Converted to the nearest single-precision value; a magnitude beyond the
// single-precision range is a read error, one below it gives zero.
bool parse_real(std::string_view s, float& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t int_begin = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    const std::string_view int_digits = s.substr(int_begin, i - int_begin);
    std::string_view frac_digits;
    if (i < s.size() && s[i] == '.') {
        const std::size_t frac_begin = ++i;
        while (i < s.size() && is_digit(s[i])) ++i;
        frac_digits = s.substr(frac_begin, i - frac_begin);
    }
    if (int_digits.empty() && frac_digits.empty()) return false;
    int64_t exponent = 0;
    if (i < s.size()) {
        const char e = s[i];
        if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
        ++i;
        bool exp_negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!is_digit(s[i])) return false;
            exponent = std::min<int64_t>(exponent * 10 + (s[i] - '0'), 1000000000);
        }
        if (exp_negative) exponent = -exponent;
    }

    // Normalised text for the conversion: digits.digitsEexponent, built in
    // a buffer on the stack (a heap block only for a value longer than it).
    const std::string_view whole = int_digits.empty() ? std::string_view("0") : int_digits;
    const std::size_t length = whole.size() + frac_digits.size() + 24;
    char small[128];
    std::string large;
    char* const begin = length <= sizeof small ? small : (large.resize(length), large.data());
    char* at = begin;
    if (negative) *at++ = '-';
    at = std::copy(whole.begin(), whole.end(), at);
    if (!frac_digits.empty()) {
        *at++ = '.';
        at = std::copy(frac_digits.begin(), frac_digits.end(), at);
    }
    *at++ = 'e';
    at = std::to_chars(at, begin + length, exponent).ptr;

    const char* first = begin;
    const char* last = at;
    float f = 0;
    auto r = std::from_chars(first, last, f);
    if (r.ec == std::errc() && r.ptr == last) {
        out = f;
        return true;
    }
    if (r.ec != std::errc::result_out_of_range) return false;

    // Out of range: overflow or underflow? Decimal magnitude of the leading
    // non-zero digit.
    int64_t magnitude = exponent;
    const std::size_t lead = int_digits.find_first_not_of('0');
    if (lead != std::string_view::npos) {
        magnitude += static_cast<int64_t>(int_digits.size() - lead) - 1;
    } else {
        const std::size_t flead = frac_digits.find_first_not_of('0');
        if (flead == std::string_view::npos) {
            out = negative ? -0.0f : 0.0f;
            return true;
        }
        magnitude -= static_cast<int64_t>(flead) + 1;
    }
    if (magnitude >= 0) return false;  // beyond the single-precision range
    double d = 0;
    r = std::from_chars(first, last, d);
    out = r.ec == std::errc() ? static_cast<float>(d) : (negative ? -0.0f : 0.0f);
    return true;
}

}  // namespace

bool ListDirectedReader::fetch_line() {
    if (at_end_) return false;
    if (!source_.next_line(line_)) {
        at_end_ = true;
        line_.clear();
        pos_ = 0;
        return false;
    }
    ++lines_read_;
    pos_ = 0;
    return true;
}

// Skip blanks; a line end counts as a blank and brings the next line. The
// position then stands on a character, or the source has ended.
void ListDirectedReader::skip_blanks_and_line_ends() {
    for (;;) {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return;
        if (!fetch_line()) return;
    }
}

// A delimited text starting at the delimiter under the position. A doubled
// delimiter inside stands for one; the text ends at its closing delimiter or
// at the line end. After the closing delimiter a separator or the line end
// must follow.
bool ListDirectedReader::scan_quoted(std::string& out) {
    const char delim = line_[pos_++];
    out.clear();
    for (;;) {
        if (pos_ >= line_.size()) return true;
        const std::size_t close = line_.find(delim, pos_);
        if (close == std::string::npos) {
            out.append(line_, pos_, std::string::npos);
            pos_ = line_.size();
            return true;
        }
        out.append(line_, pos_, close - pos_);
        pos_ = close + 1;
        if (pos_ < line_.size() && line_[pos_] == delim) {
            out += delim;
            ++pos_;
            continue;
        }
        return pos_ >= line_.size() || ends_value(line_[pos_]);
    }
}

ListDirectedReader::Step ListDirectedReader::next_value(Value& value, int64_t& repeat) {
    repeat = 1;
    skip_blanks_and_line_ends();
    if (at_line_end()) return Step::EndOfFile;
    char c = line_[pos_];
    if (c == ',') {
        if (pending_separator_) {
            // The comma that ends the previous value.
            ++pos_;
            pending_separator_ = false;
            skip_blanks_and_line_ends();
            if (at_line_end()) return Step::EndOfFile;
            c = line_[pos_];
        }
        if (c == ',') {
            // Nothing before this comma: an empty value, ended by the comma.
            ++pos_;
            return Step::Null;
        }
    }
    if (c == '/') {
        ++pos_;
        return Step::Slash;
    }

    // A repeat count: digits followed by an asterisk.
    std::size_t p = pos_;
    while (p < line_.size() && is_digit(line_[p])) ++p;
    if (p > pos_ && p < line_.size() && line_[p] == '*') {
        int64_t r = 0;
        for (std::size_t k = pos_; k < p; ++k) r = std::min(r * 10 + (line_[k] - '0'), kRepeatCap);
        if (r == 0) return Step::Error;
        repeat = r;
        pos_ = p + 1;
        if (at_line_end() || ends_value(line_[pos_])) {
            pending_separator_ = true;
            return Step::Null;
        }
        c = line_[pos_];
    }

    if (c == '\'' || c == '"') {
        value.quoted = true;
        if (!scan_quoted(value.chars)) return Step::Error;
    } else {
        value.quoted = false;
        const std::size_t begin = pos_;
        while (pos_ < line_.size() && !ends_value(line_[pos_])) ++pos_;
        value.chars.assign(line_, begin, pos_ - begin);
    }
    pending_separator_ = true;
    return Step::Value;
}

bool ListDirectedReader::store(const Value& value, ListField& field) {
    switch (field.kind) {
        case ListField::Kind::Text:
            if (field.text != nullptr && field.width > 0) {
                const std::size_t n = std::min(value.chars.size(), field.width);
                std::memcpy(field.text, value.chars.data(), n);
                std::memset(field.text + n, ' ', field.width - n);
            }
            break;
        case ListField::Kind::Integer: {
            int64_t v = 0;
            if (value.quoted || !parse_integer(value.chars, v)) return false;
            if (field.integer != nullptr) *field.integer = v;
            break;
        }
        case ListField::Kind::Real: {
            float v = 0;
            if (value.quoted || !parse_real(value.chars, v)) return false;
            if (field.real != nullptr) *field.real = v;
            break;
        }
    }
    field.assigned = true;
    return true;
}

ListReadResult ListDirectedReader::read(std::span<ListField> fields) {
    for (ListField& f : fields) f.assigned = false;
    // Every read starts on a new line; the rest of the last one is skipped.
    pending_separator_ = false;
    if (!fetch_line()) return ListReadResult::EndOfFile;

    Value& value = value_;
    int64_t copies_left = 0;
    bool copies_empty = false;
    std::size_t i = 0;
    while (i < fields.size()) {
        if (copies_left > 0) {
            if (!copies_empty && !store(value, fields[i])) return ListReadResult::Error;
            --copies_left;
            ++i;
            continue;
        }
        int64_t repeat = 1;
        switch (next_value(value, repeat)) {
            case Step::Value:
                copies_left = repeat;
                copies_empty = false;
                break;
            case Step::Null:
                copies_left = repeat;
                copies_empty = true;
                break;
            case Step::Slash:
                return ListReadResult::Ok;
            case Step::EndOfFile:
                return ListReadResult::EndOfFile;
            case Step::Error:
                return ListReadResult::Error;
        }
    }
    return ListReadResult::Ok;
}

}  // namespace hx
