/*
 * Builds the layers of a form screen from a merged page, and finds, fills and reads back its input
 * fields. form_screen copies text and marks, and screen_attributes then derives the colour classes
 * and removes the input places of 'X' lines. The field functions share no stored list: they scan
 * the mark layer anew through mark_runs, so field numbers follow the marks as they stand. Values
 * enter by put_field_value or fill_mark_runs and leave by collect_reply, whose reply has the list
 * form that fill_mark_runs reads.
 */
#include "output/render/screen_page.h"

#include <algorithm>
#include <vector>

#include "data/engine_state.h"

namespace hx {

namespace {

bool is_input_mark(char c) {
    return c == '#' || c == '@' || c == '`';
}

// The fields of the page in order: runs of one mark ('#' or '@') on one
// row, columns 1-79, rows 1-21.
std::vector<MarkRun> mark_runs(std::span<const char> marks) {
    std::vector<MarkRun> runs;
    const int limit = std::min<int>(kScreenFieldArea, static_cast<int>(marks.size()));
    for (int row = 0; row * kScreenColumns < limit; ++row) {
        const int first = row * kScreenColumns;
        // For the third row first is 160 and last is 239, so place 239, the line control, is not
        // taken for a mark.
        const int last = std::min(first + kScreenColumns - 1, limit);  // column 80 excluded
        int p = first;
        while (p < last) {
            const char c = marks[static_cast<std::size_t>(p)];
            if (c != '#' && c != '@') {
                ++p;
                continue;
            }
            // A change of mark ends the run even without a blank between: "##@@" from place 5
            // gives a '#' field at 5 and an '@' field at 7, each of length 2.
            MarkRun run{p, 0, c};
            while (p < last && marks[static_cast<std::size_t>(p)] == c) ++p;
            run.length = p - run.position;
            runs.push_back(run);
        }
    }
    return runs;
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view trim_trailing_blanks(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
    return text.substr(0, n);
}

std::string_view trim_blanks(std::string_view text) {
    // With the trailing blanks cut first, a text of blanks is already empty here and the loop
    // below does not run.
    text = trim_trailing_blanks(text);
    std::size_t b = 0;
    while (b < text.size() && (text[b] == ' ' || text[b] == '\0')) ++b;
    return text.substr(b);
}

// Case matters for 'x' and 'X', which give 1 and 3.
unsigned char line_control_attribute(char control) {
    switch (control) {
        case '\'':
        case 'G':
        case 'g':
            return 2;
        case '0':
        case '1':
        case '7':
        case 'W':
        case 'w':
        case 'x':
            return 1;
        case '9':
        case 'Y':
        case 'y':
            return 4;
        case '2':
        case 'R':
        case 'r':
        case 'X':
            return 3;
        case 'u':
        case 'v':
            return static_cast<unsigned char>(control);
        default:
            return kAttrPlain;
    }
}

void screen_attributes(std::span<char, kScreenSize> text,
                       std::span<unsigned char, kScreenSize> attributes) {
    constexpr int kRows = kScreenPageSize / kScreenColumns;  // 24
    std::array<unsigned char, kRows> row_attr{};
    std::array<char, kRows> control{};
    for (int r = 0; r < kRows; ++r) {
        control[r] = text[static_cast<std::size_t>(r * kScreenColumns + kScreenColumns - 1)];
        row_attr[r] = line_control_attribute(control[r]);
    }
    // Rows 21 to 23 (indices 20 to 22): the closing block of a screen.
    for (int r : {20, 21}) {
        // The test is on the line control, so an 'X' on index 20 highlights indices 20 to 22 and
        // one on index 21 highlights 21 and 22.
        if (control[r] == 'X') {
            row_attr[r] = kAttrHighlight;
            row_attr[21] = row_attr[22] = kAttrHighlight;
        }
    }
    if (control[21] == 'R' && control[22] == 'R') row_attr[21] = row_attr[22] = kAttrHighlight;

    std::fill(attributes.begin(), attributes.end(), kAttrPlain);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
            const auto p = static_cast<std::size_t>(r * kScreenColumns + c);
            attributes[p] = row_attr[r];
            if (c == kScreenColumns - 1 || !is_input_mark(text[p])) continue;
            // The control decides, not the row's attribute: a row highlighted because of its
            // neighbour keeps its input fields.
            if (control[r] == 'X')
                text[p] = ' ';
            else
                attributes[p] = kAttrInput;
        }
    }
}

FormScreen form_screen(const FORM_PAGE_BUFFERS& page) {
    FormScreen s;
    s.text.fill(' ');
    s.marks.fill(' ');
    std::copy_n(page.merged.begin(), kScreenPageSize, s.text.begin());
    std::copy_n(page.page.begin(), kScreenPageSize, s.marks.begin());
    for (int r = 0; r < kScreenPageSize / kScreenColumns; ++r) {
        const auto c80 = static_cast<std::size_t>(r * kScreenColumns + kScreenColumns - 1);
        // Column 80 comes from the mark layer, whatever the merged text holds there.
        s.text[c80] = s.marks[c80];
    }
    // The blanking is done on a copy, so that the loop below can tell a mark that was removed from
    // a place that was blank before.
    ScreenText shown = s.marks;
    screen_attributes(shown, s.attributes);
    // Input places that an 'X' line blanked are no fields: blank in the
    // text and in the marks.
    for (std::size_t p = 0; p < static_cast<std::size_t>(kScreenPageSize); ++p)
        if (is_input_mark(s.marks[p]) && shown[p] == ' ') s.text[p] = ' ';
    s.marks = shown;
    return s;
}

std::optional<MarkRun> next_mark_run(std::span<const char> marks, int32_t position) {
    const auto runs = mark_runs(marks);
    if (runs.empty()) return std::nullopt;
    // Runs are in page order, so the first hit is the nearest. With fields at 10 and 50, position
    // 10 gives 50 and position 50 goes round to 10; position -1 gives the first field.
    for (const MarkRun& r : runs)
        if (r.position > position) return r;
    return runs.front();
}

// From inside a field, past its first place, this gives that same field: position 12 in a field
// that begins at 10 gives 10.
std::optional<MarkRun> previous_mark_run(std::span<const char> marks, int32_t position) {
    const auto runs = mark_runs(marks);
    if (runs.empty()) return std::nullopt;
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (it->position < position) return *it;
    return runs.back();
}

std::optional<MarkRun> mark_run_number(std::span<const char> marks, int32_t n) {
    const auto runs = mark_runs(marks);
    // A number out of range gives none, so a caller can count up from 1 until the fields run out.
    if (n < 1 || n > static_cast<int32_t>(runs.size())) return std::nullopt;
    return runs[static_cast<std::size_t>(n - 1)];
}

std::optional<MarkRun> mark_run_at(std::span<const char> marks, int32_t position) {
    for (const MarkRun& r : mark_runs(marks))
        if (position >= r.position && position < r.end()) return r;
    return std::nullopt;
}

// The whole field is overwritten, so a shorter value leaves no rest of a longer one: "12" in a
// field of 5 is followed by three blanks. Places past the end of the text are dropped.
void put_field_value(std::span<char> text, const MarkRun& run, std::string_view value) {
    for (int32_t i = 0; i < run.length; ++i) {
        const auto p = static_cast<std::size_t>(run.position + i);
        if (p >= text.size()) break;
        text[p] = i < static_cast<int32_t>(value.size()) ? value[static_cast<std::size_t>(i)] : ' ';
    }
}

void fill_mark_runs(std::span<const char> marks, std::span<char> text, std::string_view list) {
    const auto end = list.find(kReplyEnd);
    if (end != std::string_view::npos) list = list.substr(0, end);
    std::size_t from = 0;
    for (const MarkRun& run : mark_runs(marks)) {
        // Fields beyond the end of the list keep their text, while an empty value between two
        // separators blanks its field.
        if (from >= list.size()) break;
        std::size_t sep = list.find(kReplySeparator, from);
        if (sep == std::string_view::npos) sep = list.size();
        put_field_value(text, run, list.substr(from, sep - from));
        // Without a last separator this passes the list's end, which stops the loop.
        from = sep + 1;
    }
}

bool collect_reply(std::string_view mode, std::span<const char> marks, std::span<const char> text,
                   std::string& reply) {
    const char second = mode.size() > 1 ? mode[1] : ' ';
    const char third = mode.size() > 2 ? mode[2] : ' ';
    if (second == 'N' || second == 'F') return false;
    const bool upper_case = third == 'U' || third == 'F';
    std::string out;
    for (const MarkRun& run : mark_runs(marks)) {
        // Both position and length are held within the text, so the subtraction cannot wrap below
        // zero when the text is shorter than the marks.
        const auto len =
            std::min<std::size_t>(static_cast<std::size_t>(run.length),
                                  text.size() - std::min<std::size_t>(text.size(), run.position));
        std::string_view value(text.data() + std::min<std::size_t>(text.size(), run.position), len);
        for (char c : trim_blanks(value)) out += upper_case ? upper(c) : c;
        // An empty field still adds its separator, which keeps the values in step with the field
        // numbers.
        out += kReplySeparator;
    }
    out += kReplyEnd;
    reply = std::move(out);
    return true;
}

std::string field_value_at(const FORM_PAGE_BUFFERS& page, int32_t position) {
    if (position < 0 || position >= kFieldOriginSize) return {};
    const int32_t origin = page.field_origin[static_cast<std::size_t>(position)];
    const std::string& kept = page.field_text;
    // A negative origin, or one past the kept text, means that no value belongs to this place.
    if (origin < 0 || static_cast<std::size_t>(origin) >= kept.size()) return {};
    const std::size_t sep = kept.find(kReplySeparator, static_cast<std::size_t>(origin));
    if (sep == std::string::npos) return " ";
    std::string value = kept.substr(static_cast<std::size_t>(origin), sep - origin);
    // The range is tested before the template is read, since a position may lie beyond kPageSize
    // here. A '{' value "AB  CD" becomes "AB".
    if (position < kPageSize && page.template_text[static_cast<std::size_t>(position)] == '{') {
        const std::size_t dbl = value.find("  ");
        if (dbl != std::string::npos) value.resize(dbl);
    }
    return value;
}

std::string field_value_at(int32_t position) {
    return field_value_at(engine().form_writer.last_page, position);
}

}  // namespace hx
