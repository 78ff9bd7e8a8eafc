// The form pages of the change codes and the exchange of their replies.
#include "input/change_code_pages.h"

#include <array>
#include <string>
#include <vector>

#include "data/access.h"
#include "data/line_format_state.h"
#include "output/form_page_writer.h"
#include "util/free_format.h"
#include "util/line_format.h"

namespace hx {

namespace {

constexpr int kStoredLines = kChangeLinesPerPage * kChangeLinePages;  // 18
// Pages shown in one exchange at most: a reply that keeps asking for the page
// again, or keeps turning pages, ends the exchange after this many.
constexpr int kMaxPagesShown = 20;

FixedText<80>& stored_line(int n) {
    return engine().job.change_code_lines[n - 1];
}

int first_line_of_page(int page) {
    return kChangeLinesPerPage * (page - 1) + 1;
}

int valid_page(int page) {
    return page < 1 ? 1 : (page > kChangeLinePages ? kChangeLinePages : page);
}

// The nine "W00L79" fields of a page's lines, then the fields that follow.
void build_page(int page, std::span<const Field> tail, std::span<char> buffer) {
    const int first = first_line_of_page(valid_page(page));
    std::array<std::string, kChangeLinesPerPage> texts;
    std::vector<Field> fields;
    fields.reserve(kChangeLinesPerPage + tail.size());
    for (int k = 0; k < kChangeLinesPerPage; ++k) {
        texts[static_cast<std::size_t>(k)] = stored_line(first + k).str();
        fields.emplace_back("W00L79", std::string_view(texts[static_cast<std::size_t>(k)]));
    }
    fields.insert(fields.end(), tail.begin(), tail.end());
    PUT_LINE(kFormUnit, "5", buffer, fields);
}

// Take the nine field replies of the page: a reply of length above 0
// replaces its line, blank-padded to 80 characters. True when a line changed.
bool take_field_replies(int page) {
    const int first = first_line_of_page(valid_page(page));
    const std::string answer(engine().form_reply.text.view());
    bool changed = false;
    FixedText<80> field;
    int64_t length = 0;
    for (int k = 0; k < kChangeLinesPerPage; ++k) {
        NEXT_TOKEN(k == 0 ? 1 : 0, answer, field, length);
        if (length <= 0) continue;
        FixedText<80>& line = stored_line(first + k);
        if (!line.equals(field.view())) changed = true;
        line = field.view().substr(0, static_cast<std::size_t>(length < 80 ? length : 80));
    }
    return changed;
}

}  // namespace

int change_code_page_of_line(int line) {
    return valid_page((line + kChangeLinesPerPage - 1) / kChangeLinesPerPage);
}

void build_bad_input_page(int page, std::string_view keyword, std::span<char> buffer) {
    const int32_t p = valid_page(page);
    const Field tail[] = {
        Field("C00L04", keyword.substr(0, keyword.size() < 4 ? keyword.size() : 4)),
        Field("I00L", p)};
    build_page(p, tail, buffer);
}

void build_edit_page(int page, std::span<char> buffer) {
    const int32_t p = valid_page(page);
    const Field tail[] = {Field("B01"), Field("I00L", p)};
    build_page(p, tail, buffer);
}

void build_missing_include_page(std::string_view name, std::span<char> buffer) {
    PUT_LINE_1(kFormUnit, "5", buffer, {Field("W00L08", name)});
}

void build_language_page(int64_t code, std::span<char> buffer) {
    PUT_LINE_1(kFormUnit, "5", buffer, {Field("I00L", code)});
}

void close_up_change_code_lines() {
    for (int n = 1; n < kStoredLines; ++n) {
        if (!stored_line(n).blank()) continue;
        for (int m = n + 1; m <= kStoredLines; ++m) {
            if (stored_line(m).blank()) continue;
            stored_line(n) = stored_line(m);
            stored_line(m).clear();
            break;
        }
    }
}

ChangePageOutcome change_code_page_exchange(bool bad_input, int& page, std::string_view keyword) {
    EngineState& e = engine();
    page = valid_page(page);
    std::array<char, kLineCapacity> buffer{};
    bool edit_page = !bad_input;
    bool changed = false;
    int shown = 0;
    for (;;) {
        buffer.fill(' ');
        if (edit_page)
            build_edit_page(page, buffer);
        else
            build_bad_input_page(page, keyword, buffer);
        const char* key = edit_page ? "B_MA0016" : "B_MA0065";
        do {
            PUT_FORM_PAGE("PPU", key, buffer, e.form_reply.text, e.page_control.reply);
            ++shown;
        } while (e.page_control.reply.at(1) == 'X' && shown < kMaxPagesShown);

        const char reply = e.page_control.reply.at(1);
        // Before the unit-dependent defaults of this run have set the length
        // factor, reply 3 leaves the change codes at once.
        if (reply == '3' && RC(rc::LENGTH_FACTOR) == 0) return ChangePageOutcome::Return;
        if (take_field_replies(page)) changed = true;
        if ((reply == '7' || reply == '8') && shown < kMaxPagesShown) {
            page = reply == '7' ? (page - 1 < 1 ? kChangeLinePages : page - 1)
                                : (page + 1 > kChangeLinePages ? 1 : page + 1);
            edit_page = true;
            continue;
        }
        break;
    }
    if (!changed) return ChangePageOutcome::Accepted;
    close_up_change_code_lines();
    return ChangePageOutcome::Edited;
}

}  // namespace hx
