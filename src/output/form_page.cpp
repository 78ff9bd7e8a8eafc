#include "output/form_page.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/picture_tags.h"

namespace hx {

namespace {

constexpr std::size_t kHeaderBytes = 164;  // the two header lines are read from these
constexpr std::size_t kNameColumns[6] = {21, 31, 41, 51, 61, 71};

// Characters of T by what the merge does with them: field marks, and the
// characters that M or P print otherwise than T holds them.
constexpr std::array<bool, 256> character_table(std::string_view chars) {
    std::array<bool, 256> table{};
    for (char c : chars) table[static_cast<unsigned char>(c)] = true;
    return table;
}
constexpr std::array<bool, 256> kMark = character_table("{}~`");
constexpr std::array<bool, 256> kPrintedMark = character_table("{}~");
constexpr std::array<bool, 256> kResolved = character_table(std::string_view("{}~`#@\0", 7));

char at(const PageText& t, int line, int column) {
    return t[static_cast<std::size_t>(line * kPageColumns + column - 1)];
}

// The mark string of one line of L (its 80 places): the line's '{', '}' and
// '~' in their places, every other place blank, up to the last such mark;
// written to `out`, its length returned (0 on a line without one).
std::size_t mark_string_of(const char* marks, char* out) {
    std::size_t length = 0;
    int column = 0;
#if defined(__SSE2__)
    static_assert(kPageColumns % 16 == 0);
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    const __m128i centre = _mm_set1_epi8('~'), blank = _mm_set1_epi8(' ');
    for (; column < kPageColumns; column += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + column));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, open), _mm_cmpeq_epi8(block, close)),
                         _mm_cmpeq_epi8(block, centre));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + column),
                         _mm_or_si128(_mm_and_si128(hit, block), _mm_andnot_si128(hit, blank)));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0)
            length =
                static_cast<std::size_t>(column + 32 - __builtin_clz(static_cast<unsigned>(mask)));
    }
#endif
    for (; column < kPageColumns; ++column) {
        const char c = marks[column];
        const bool kept = kPrintedMark[static_cast<unsigned char>(c)];
        out[column] = kept ? c : ' ';
        if (kept) length = static_cast<std::size_t>(column) + 1;
    }
    return length;
}

// Columns 1-79 of line `line` of M hold nothing but blanks (a NUL counts as one).
bool text_blank(const PageText& m, int line) {
    const char* row = m.data() + static_cast<std::ptrdiff_t>(line * kPageColumns);
    for (int c = 0; c < kPageColumns - 1; ++c)
        if (row[c] != ' ' && row[c] != '\0') return false;
    return true;
}

// Append the picture tags of one header line to the page's tag text.
void collect_header_tags(std::string_view line, std::string& tags) {
    std::size_t from = 0;
    while (auto tag = find_picture_tag(line, from)) {
        tags.append(line.substr(tag->open, tag->close - tag->open + 1));
        from = tag->close + 1;
    }
}

// Blank every "[[" ... "]]" group of each line of M, brackets included.
// Most pages hold no '[' at all: one search of the page finds the lines
// that need a look.
void blank_screen_references(PageText& m) {
    std::size_t at = 0;
    while (const void* found = std::memchr(m.data() + at, '[', m.size() - at)) {
        const auto line =
            static_cast<std::size_t>(static_cast<const char*>(found) - m.data()) / kPageColumns;
        char* row = m.data() + line * kPageColumns;
        const std::string_view text(row, kPageColumns);
        std::size_t from = 0;
        while (from < text.size()) {
            const std::size_t open = text.find("[[", from);
            if (open == std::string_view::npos) break;
            const std::size_t close = text.find("]]", open + 2);
            if (close == std::string_view::npos) break;
            std::fill(row + open, row + close + 2, ' ');
            from = close + 2;
        }
        at = (line + 1) * kPageColumns;
        if (at >= m.size()) break;
    }
}

}  // namespace

namespace {

// The two header lines of a form, each up to its line feed (a carriage
// return is ignored, characters beyond column 80 are dropped), within the
// first 164 bytes, with their names, flags and picture tags. Returns where
// the page lines begin: after the second line feed.
std::size_t read_header_lines(std::string_view mode, std::string_view form_text,
                              FORM_PAGE_BUFFERS& page, std::string& picture_tags) {
    std::array<std::array<char, 80>, 2> header;
    std::array<std::size_t, 2> header_length{};
    std::size_t pos = 0;
    const std::size_t header_end = std::min(form_text.size(), kHeaderBytes);
    for (std::size_t h = 0; h < 2 && pos < header_end; ++h) {
        const char* from = form_text.data() + pos;
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', header_end - pos));
        const std::size_t length = feed ? static_cast<std::size_t>(feed - from) : header_end - pos;
        std::size_t& kept = header_length[h];
        for (std::size_t i = 0; i < length && kept < 80; ++i)
            if (from[i] != '\r') header[h][kept++] = from[i];
        pos += feed ? length + 1 : length;
    }
    for (int h = 0; h < 2; ++h) {
        page.header[static_cast<std::size_t>(h)] = std::string_view(
            header[static_cast<std::size_t>(h)].data(), header_length[static_cast<std::size_t>(h)]);
        collect_header_tags(page.header[static_cast<std::size_t>(h)].view(), picture_tags);
        for (int k = 0; k < 6; ++k)
            page.names[static_cast<std::size_t>(h * 6 + k)] =
                page.header[static_cast<std::size_t>(h)].view().substr(kNameColumns[k] - 1, 8);
    }
    page.flags = page.header[1].view().substr(0, 13);
    if ((mode.size() > 1 && mode[1] == 'N') || mode.starts_with("_PD"))
        page.flags = "NNNNNNNNNNNNN";
    return pos;
}

// The page lines T, read from `pos` up to byte 2050 of the text: each line
// feed starts the next line; reading stops after the 24th line's line feed.
void read_page_lines(std::string_view form_text, std::size_t pos, PageText& t) {
    t.fill(' ');
    const std::size_t text_end = std::min<std::size_t>(form_text.size(), 2050);
    // A form written with line feeds alone (as the libraries hold them)
    // needs no look for carriage returns line by line.
    const bool any_return =
        pos < text_end && std::memchr(form_text.data() + pos, '\r', text_end - pos);
    for (int row = 0; pos < text_end && row < kPageLines; ++row) {
        // One line: its characters up to the line feed (or the end of the
        // text), carriage returns left out, the first 80 of them kept.
        const char* from = form_text.data() + pos;
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', text_end - pos));
        const std::size_t length = feed ? static_cast<std::size_t>(feed - from) : text_end - pos;
        char* out = t.data() + static_cast<std::ptrdiff_t>(row * kPageColumns);
        if (!any_return || !std::memchr(from, '\r', length)) {
            std::memcpy(out, from, std::min<std::size_t>(length, kPageColumns));
        } else {
            int column = 0;
            for (std::size_t i = 0; i < length && column < kPageColumns; ++i)
                if (from[i] != '\r') out[column++] = from[i];
        }
        pos += feed ? length + 1 : length;
    }
}

// Cursor marks: an underscore with a blank before it and "F" or "P" after
// it becomes a blank; the screen modes keep its place. `blanked` hears of
// each place blanked.
template <class Blanked>
void blank_cursor_marks(std::string_view mode, FORM_PAGE_BUFFERS& page, Blanked&& blanked) {
    page.cursor = -1;
    PageText& t = page.template_text;
    for (std::size_t j = 1; j + 1 < t.size(); ++j) {
        const void* found = std::memchr(t.data() + j, '_', t.size() - 1 - j);
        if (!found) break;
        j = static_cast<std::size_t>(static_cast<const char*>(found) - t.data());
        if (t[j + 1] == '_') {
            // A run of underscores (a rule drawn on the form) holds no
            // cursor mark: each of them has an underscore beside it.
            while (j + 1 < t.size() && t[j + 1] == '_') ++j;
            continue;
        }
        if (t[j - 1] == ' ' && (t[j + 1] == 'F' || t[j + 1] == 'P')) {
            t[j] = ' ';
            blanked(j);
            if (page.cursor < 0 && !mode.starts_with("D")) page.cursor = static_cast<int32_t>(j);
        }
    }
}

// What M and P print at place j of T, which the merge resolves (a field
// mark, '#', '@' or NUL).
FormLayout::Resolved resolved_place(const PageText& t, std::size_t j) {
    constexpr std::size_t n = kPageSize;
    FormLayout::Resolved r{static_cast<uint16_t>(j), t[j], t[j],
                           kMark[static_cast<unsigned char>(t[j])]};
    switch (t[j]) {
        case '\0':
            r.merged = ' ';
            r.page = ' ';
            break;
        case '#':
        case '@':
            r.merged = ' ';
            break;
        case '{':
            r.page = j + 1 < n ? t[j + 1] : ' ';
            r.merged = ' ';
            break;
        case '}':
            r.page = j > 0 ? t[j - 1] : ' ';
            r.merged = ' ';
            break;
        case '`':
            r.page = '#';
            r.merged = ' ';
            break;
        case '~':
            r.page = ' ';
            r.merged = ' ';
            break;
        default:
            break;
    }
    return r;
}

// Each place of T that the merge resolves, in page order. Most of a form is
// text: the page is looked at sixteen places at a time, and the places of a
// block that hold a field mark, '#', '@' or a NUL are taken from its mask.
template <class Found>
void for_each_resolved(const PageText& t, Found&& found) {
    std::size_t from = 0;
#if defined(__SSE2__)
    static_assert(kPageSize % 16 == 0);
    const __m128i marks[7] = {_mm_set1_epi8('{'), _mm_set1_epi8('}'), _mm_set1_epi8('~'),
                              _mm_set1_epi8('`'), _mm_set1_epi8('#'), _mm_set1_epi8('@'),
                              _mm_setzero_si128()};
    for (; from < kPageSize; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + from));
        __m128i hit = _mm_cmpeq_epi8(block, marks[0]);
        for (int k = 1; k < 7; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, marks[k]));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1)
            found(resolved_place(t, from + static_cast<std::size_t>(__builtin_ctz(mask))));
    }
#endif
    for (; from < kPageSize; ++from)
        if (kResolved[static_cast<unsigned char>(t[from])]) found(resolved_place(t, from));
}

}  // namespace

void read_form_header(std::string_view mode, std::string_view form_text, FORM_PAGE_BUFFERS& page,
                      std::string& picture_tags) {
    const std::size_t pos = read_header_lines(mode, form_text, page, picture_tags);
    read_page_lines(form_text, pos, page.template_text);
    blank_cursor_marks(mode, page, [](std::size_t) {});
}

void read_form_layout(std::string_view mode, std::string_view form_text, FORM_PAGE_BUFFERS& page,
                      std::string& picture_tags, FormLayout& layout) {
    // A layout read before keeps its room: every part is written afresh.
    layout.cursor_blanks.clear();
    layout.mark_lines = 0;
    const std::size_t tags_before = picture_tags.size();
    layout.lines_at = read_header_lines(mode, form_text, page, picture_tags);
    layout.tags.assign(picture_tags, tags_before);
    read_page_lines(form_text, layout.lines_at, page.template_text);
    blank_cursor_marks(mode, page, [&](std::size_t j) {
        layout.cursor_blanks.push_back(static_cast<uint16_t>(j));
    });
    layout.header = page.header;
    layout.names = page.names;
    layout.flags = page.flags;
    layout.cursor = page.cursor;
    // The places are gathered first, so the layout takes room for them once.
    std::array<FormLayout::Resolved, kPageSize> places;
    std::size_t count = 0;
    for_each_resolved(page.template_text, [&](const FormLayout::Resolved& r) {
        places[count++] = r;
        if (kPrintedMark[static_cast<unsigned char>(page.template_text[r.place])])
            layout.mark_lines |= 1u << (r.place / kPageColumns);
    });
    // L is T's first 23 lines.
    layout.mark_lines &= kEveryPageLine >> 1;
    layout.resolved.assign(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(count));
}

void apply_form_layout(const FormLayout& layout, std::string_view form_text,
                       FORM_PAGE_BUFFERS& page, std::string& picture_tags) {
    page.header = layout.header;
    page.names = layout.names;
    page.flags = layout.flags;
    picture_tags.append(layout.tags);
    read_page_lines(form_text, layout.lines_at, page.template_text);
    for (const uint16_t j : layout.cursor_blanks) page.template_text[j] = ' ';
    page.cursor = layout.cursor;
}

std::size_t clean_field_buffer(std::span<char> buffer) {
    const std::size_t limit = std::min(buffer.size(), kFieldEndLimit);
    const void* end_mark = limit > 0 ? std::memchr(buffer.data(), kFieldEnd, limit) : nullptr;
    const std::size_t end =
        end_mark ? static_cast<std::size_t>(static_cast<const char*>(end_mark) - buffer.data())
                 : limit;
    // Each NUL before the end mark (or within the limit) becomes a blank.
    for (char* at = buffer.data(); end > 0;) {
        at = static_cast<char*>(
            std::memchr(at, '\0', end - static_cast<std::size_t>(at - buffer.data())));
        if (!at) break;
        *at++ = ' ';
    }
    if (end_mark) return end;
    if (!buffer.empty()) buffer[0] = kFieldEnd;
    return 0;
}

namespace {

// The places of a page's field marks, in page order.
using MarkPlaces = std::array<int16_t, kPageSize>;

// Start the merge: no value has an origin yet, the field buffer is cleaned
// and kept as the page's field text, and M and P begin as T. Returns the
// number of characters before the end mark.
std::size_t start_merge(FORM_PAGE_BUFFERS& page, std::span<char> buffer) {
    // Every place -1 (all bytes 0xFF): no value yet. After a merge only
    // the places that it gave an origin hold another number.
    if (page.origin_count < 0) {
        std::memset(page.field_origin.data(), 0xFF, sizeof page.field_origin);
    } else {
        for (int32_t i = 0; i < page.origin_count; ++i)
            page.field_origin[page.origin_places[static_cast<std::size_t>(i)]] = -1;
    }
    page.origin_count = 0;
    const std::size_t end = clean_field_buffer(buffer);
    page.field_text.assign(buffer.data(), end);
    page.merged = page.template_text;
    page.page = page.template_text;
    return end;
}

// Note one resolved place of T in M and P, and a field mark among the marks.
void resolve(FORM_PAGE_BUFFERS& page, const FormLayout::Resolved& r, MarkPlaces& mark_places,
             std::size_t& marks) {
    page.merged[r.place] = r.merged;
    page.page[r.place] = r.page;
    if (r.mark) mark_places[marks++] = static_cast<int16_t>(r.place);
}

// The place of the first field separator of buffer[from, end), or `end`
// when there is none. A value is a few characters long: most are found in
// the first sixteen places looked at.
std::size_t find_separator(const char* buffer, std::size_t from, std::size_t end) {
#if defined(__SSE2__)
    const __m128i separator = _mm_set1_epi8(kFieldSeparator);
    for (; from + 16 <= end; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + from));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(block, separator));
        if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    while (from < end && buffer[from] != kFieldSeparator) ++from;
    return from;
}

// Place the values of the field buffer (its first `end` characters) at the
// marks, blank the screen references and take column 80 of each line of P
// from M; returns the number of values that did not fit.
int32_t place_values(FORM_PAGE_BUFFERS& page, const MarkPlaces& mark_places, std::size_t marks,
                     std::span<char> buffer, std::size_t end) {
    const PageText& t = page.template_text;
    PageText& m = page.merged;
    PageText& p = page.page;
    constexpr std::size_t n = kPageSize;
    // Each mark takes the next value; the end mark ends the list.
    std::size_t next = 0;
    bool ended = false;
    int32_t cut = 0;
    for (std::size_t i_mark = 0; i_mark < marks && !ended; ++i_mark) {
        const auto j = static_cast<std::size_t>(mark_places[i_mark]);
        const char mark = t[j];
        const std::size_t k = next < end ? find_separator(buffer.data(), next, end) : end;
        if (k == end) {
            ended = true;
            break;
        }
        const std::size_t length = k - next;
        const auto mark_at = static_cast<std::ptrdiff_t>(j);
        const auto l = static_cast<std::ptrdiff_t>(length);
        std::ptrdiff_t start = mark_at;
        if (mark == '}')
            start = mark_at - l + 1;
        else if (mark == '~' || mark == '`')
            start = mark_at - l / 2;
        const std::ptrdiff_t line_start = mark_at - mark_at % kPageColumns;
        // The value's characters at places start .. start + l - 1: those on
        // the page are copied to M; one that is not blank outside the printed
        // columns 1-79 of the mark's line does not fit.
        const char* value = buffer.data() + next;
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(start, 0);
        const std::ptrdiff_t after = std::min<std::ptrdiff_t>(start + l, n);
        if (first < after)
            std::memcpy(m.data() + first, value + (first - start),
                        static_cast<std::size_t>(after - first));
        auto blank_between = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
            for (std::ptrdiff_t place = from; place < to; ++place)
                if (value[place - start] != ' ') return false;
            return true;
        };
        const bool fits = blank_between(start, std::min(start + l, line_start)) &&
                          blank_between(std::max(start, line_start + kPageColumns - 1), start + l);
        if (!fits) ++cut;
        page.field_origin[j] = static_cast<int32_t>(next);
        page.origin_places[static_cast<std::size_t>(page.origin_count++)] =
            static_cast<uint16_t>(j);
        next = k + 1;
    }

    blank_screen_references(m);
    for (int line = 0; line < kPageLines; ++line) {
        const auto c80 = static_cast<std::size_t>(line * kPageColumns + kPageColumns - 1);
        p[c80] = m[c80];
    }
    return cut;
}

}  // namespace

int32_t merge_form_fields(FORM_PAGE_BUFFERS& page, std::span<char> buffer) {
    const std::size_t end = start_merge(page, buffer);
    MarkPlaces mark_places;
    std::size_t marks = 0;
    for_each_resolved(page.template_text,
                      [&](const FormLayout::Resolved& r) { resolve(page, r, mark_places, marks); });
    return place_values(page, mark_places, marks, buffer, end);
}

int32_t merge_form_fields(FORM_PAGE_BUFFERS& page, const FormLayout& layout,
                          std::span<char> buffer) {
    const std::size_t end = start_merge(page, buffer);
    MarkPlaces mark_places;
    std::size_t marks = 0;
    for (const FormLayout::Resolved& r : layout.resolved) resolve(page, r, mark_places, marks);
    return place_values(page, mark_places, marks, buffer, end);
}

namespace {

// page_line_fate, written into the loops over a page's lines that ask it for
// every line.
[[gnu::always_inline]] inline LineFate line_fate(const FORM_PAGE_BUFFERS& page, int line) {
    const char control = at(page.page, line, kPageColumns);
    if (control == 'X') return LineFate::PageEnd;
    if (control == '*' && text_blank(page.merged, line)) return LineFate::PageEnd;
    if (control == 'x') return LineFate::Skipped;
    if ((control == 'U' || control == '-') && text_blank(page.merged, line))
        return LineFate::Skipped;
    if (control == '0') return LineFate::WrittenAfterEmptyLine;
    return LineFate::Written;
}

}  // namespace

LineFate page_line_fate(const FORM_PAGE_BUFFERS& page, int line) {
    return line_fate(page, line);
}

std::size_t write_page_report_lines(const FORM_PAGE_BUFFERS& page,
                                    std::span<char, kPageReportRoom> out, uint32_t mark_lines) {
    char* w = out.data();
    // A NUL of M prints as a blank; most pages hold none.
    const bool any_nul = std::memchr(page.merged.data(), '\0', page.merged.size()) != nullptr;
    for (int line = 0; line < kPageLines; ++line) {
        const LineFate fate = line_fate(page, line);
        if (fate == LineFate::PageEnd) break;
        if (fate == LineFate::Skipped) continue;
        if (fate == LineFate::WrittenAfterEmptyLine) {
            std::memset(w, ' ', kPageColumns);
            std::memcpy(w + kPageColumns, "\t \r\n", 4);
            w += kPageColumns + 4;
        }
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(line) * kPageColumns;
        std::memcpy(w, page.merged.data() + row, kPageColumns - 1);
        if (any_nul && std::memchr(w, '\0', kPageColumns - 1))
            std::replace(w, w + kPageColumns - 1, '\0', ' ');
        w += kPageColumns - 1;
        *w++ = ' ';
        *w++ = '\t';
        *w++ = page.page[static_cast<std::size_t>(row + kPageColumns - 1)];
        if ((mark_lines >> line) & 1u) w += mark_string_of(page.marks.data() + row, w);
        *w++ = '\r';
        *w++ = '\n';
    }
    return static_cast<std::size_t>(w - out.data());
}

void append_page_report_lines(const FORM_PAGE_BUFFERS& page, std::string& out) {
    std::array<char, kPageReportRoom> text;
    out.append(text.data(), write_page_report_lines(page, text));
}

int32_t picture_row_shift(const FORM_PAGE_BUFFERS& page, int32_t r1) {
    int32_t shift = 0;
    const int32_t last = std::min<int32_t>(r1, kPageLines);
    for (int32_t line = 0; line < last; ++line) {
        const LineFate fate = line_fate(page, line);
        if (fate == LineFate::PageEnd) break;
        if (fate == LineFate::Skipped) ++shift;
        if (fate == LineFate::WrittenAfterEmptyLine) --shift;
    }
    return shift;
}

}  // namespace hx
