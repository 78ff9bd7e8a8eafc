// Fixed-width, blank-padded texts of the engine's data areas.
//
// The engine keeps its texts (option lines, job texts, names, paths) as
// fixed-width fields padded with blanks on the right, as they travel between
// routines and into files. FixedText<N> is that field: every assignment cuts
// or pads to exactly N characters, so no copy can overrun it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace hx {

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t width = N;

    FixedText() { clear(); }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: implicit by design

    // Blank the whole field.
    void clear() { chars_.fill(' '); }

    // Copy s into the field, cut on the right or padded with blanks.
    void assign(std::string_view s) {
        const std::size_t n = std::min(s.size(), N);
        std::memcpy(chars_.data(), s.data(), n);
        std::fill(chars_.begin() + static_cast<std::ptrdiff_t>(n), chars_.end(), ' ');
    }
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }

    // The whole field, trailing blanks included.
    std::string_view view() const { return {chars_.data(), N}; }
    // The field without its trailing blanks.
    std::string_view trimmed() const { return view().substr(0, trim_length()); }
    std::string str() const { return std::string(trimmed()); }

    // Position of the last non-blank character (0 when all blank).
    std::size_t trim_length() const {
        std::size_t n = N;
        while (n > 0 && chars_[n - 1] == ' ') --n;
        return n;
    }
    bool blank() const { return trim_length() == 0; }

    // 1-based character access, as the system counts positions.
    char at(std::size_t pos) const { return pos >= 1 && pos <= N ? chars_[pos - 1] : ' '; }
    void set(std::size_t pos, char c) {
        if (pos >= 1 && pos <= N) chars_[pos - 1] = c;
    }

    // Does the field begin with the given text?
    bool starts_with(std::string_view s) const { return view().starts_with(s); }

    // Compare as the system does: trailing blanks are not significant.
    bool equals(std::string_view s) const {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return trimmed() == s;
    }

    char* data() { return chars_.data(); }
    const char* data() const { return chars_.data(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars_ == b.chars_; }

private:
    std::array<char, N> chars_;
};

// Copy a text into a NUL-terminated C buffer of the given capacity (cut when
// it would not fit); returns the number of characters copied.
inline std::size_t copy_to_cbuf(char* dst, std::size_t capacity, std::string_view src) {
    if (capacity == 0) return 0;
    const std::size_t n = std::min(src.size(), capacity - 1);
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
    return n;
}

}  // namespace hx
