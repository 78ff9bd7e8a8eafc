/*
 * Scans text for bracketed picture tags and takes them apart. page_picture_text narrows a caller's
 * text to the stretch that can hold tags, find_picture_tag locates one tag from a given position,
 * and parse_picture_tag splits the inside of a tag into a name and four numbers. Nothing is
 * remembered between calls.
 */
#include "output/picture_tags.h"

#include <algorithm>

namespace hx {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void skip_spaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && is_space(s[i])) ++i;
}

// A decimal integer with an optional sign, at most six digits.
bool read_int(std::string_view s, std::size_t& i, int32_t& out) {
    skip_spaces(s, i);
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int32_t v = 0;
    int digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // The seventh digit fails the whole number, which keeps v at 999999 or less. Leading zeros
        // count as digits too.
        if (++digits > 6) return false;
        v = v * 10 + (s[i++] - '0');
    }
    if (digits == 0) return false;
    out = negative ? -v : v;
    return true;
}

std::optional<TagSpan> find_pair(std::string_view text, std::size_t from, char open, char close) {
    const std::size_t o = text.find(open, from);
    if (o == std::string_view::npos) return std::nullopt;
    const std::size_t c = text.find(close, o + 1);
    if (c == std::string_view::npos) return std::nullopt;
    return TagSpan{o, c};
}

}  // namespace

std::optional<TagSpan> find_picture_tag(std::string_view text, std::size_t from) {
    if (from >= text.size()) return std::nullopt;
    // A later angle pair wins over an earlier brace pair: in "{A 1 1 2 2} <B 3 3 4 4>" the search
    // from 0 returns B's span.
    if (auto angle = find_pair(text, from, '<', '>')) return angle;
    return find_pair(text, from, '{', '}');
}

std::optional<PictureTag> parse_picture_tag(std::string_view inner) {
    PictureTag tag;
    std::size_t i = 0;
    skip_spaces(inner, i);
    const std::size_t start = i;
    while (i < inner.size() && !is_space(inner[i])) ++i;
    if (i == start) return std::nullopt;
    tag.name = std::string(inner.substr(start, i - start));
    // The reads share i and must run in this order. Text after the fourth number is ignored, and
    // the cells are not checked for range or order.
    if (!read_int(inner, i, tag.c1) || !read_int(inner, i, tag.r1) || !read_int(inner, i, tag.c2) ||
        !read_int(inner, i, tag.r2))
        return std::nullopt;
    return tag;
}

std::string page_picture_text(std::string_view picture) {
    picture = picture.substr(0, std::min<std::size_t>(picture.size(), 80));
    if (const std::size_t nul = picture.find('\0'); nul != std::string_view::npos)
        picture = picture.substr(0, nul);
    std::size_t first = picture.find('<');
    if (first == std::string_view::npos) first = picture.find('{');
    if (first == std::string_view::npos) return {};
    // The closing character may be of either kind, so "<A 1 1 2 2> {B 3 3 4 4}" is kept whole.
    const std::size_t last = picture.find_last_of(">}");
    if (last == std::string_view::npos || last < first) return {};
    return std::string(picture.substr(first, last - first + 1));
}

bool is_plain_picture_name(std::string_view name) {
    // These two names would pass the character test below although they denote folders.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

void release_page_pictures() {}

}  // namespace hx
