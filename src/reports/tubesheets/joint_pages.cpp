/*
 * Collects coded values and texts in call order, formats them into one line buffer and passes that
 * to a PageEvents receiver; send then empties the collection for the next page.
 */
#include "reports/tubesheets/joint_pages.h"

#include <array>
#include <span>

#include "data/access.h"
#include "data/line_format_state.h"
#include "output/form_page_writer.h"
#include "output/report_marks.h"

namespace hx {

void ReportPageEvents::heading(int64_t kind, int64_t page) {
    B_PAGE_HEADING(kind, page);
}

void ReportPageEvents::page(std::string_view key, std::string_view buffer) {
    EngineState& e = engine();
    std::array<char, kLineCapacity> copy{};
    copy.fill(' ');
    // A shorter buffer stays blank-padded; a longer one is cut at kLineCapacity.
    buffer.copy(copy.data(), std::min(buffer.size(), copy.size()));
    PUT_FORM_PAGE(mode_, key, copy, e.form_reply.text, e.page_control.reply);
}

void ReportPageEvents::component_break() {
    report_component_break();
}

void PageFields::value(std::string_view code, float v, std::string_view unit) {
    fields_.emplace_back(code, v);
    if (!unit.empty()) fields_.emplace_back(unit);
}

void PageFields::value_or_dash(std::string_view code, float v, std::string_view unit) {
    // Zero, negatives and NaN all give the dash, without a unit field.
    if (v > 0)
        value(code, v, unit);
    else
        text("W00L01", "-");
}

void PageFields::text(std::string_view code, std::string_view text) {
    // The field gets a view of this stored copy; a deque's emplace_back leaves earlier strings in
    // place, so their views stay valid.
    texts_.emplace_back(text);
    fields_.emplace_back(code, std::string_view(texts_.back()));
}

void PageFields::unit(std::string_view unit_code) {
    fields_.emplace_back(unit_code);
}

void PageFields::integer(std::string_view code, int32_t v) {
    fields_.emplace_back(code, v);
}

void PageFields::send(PageEvents& events, std::string_view key) {
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    PUT_LINE(kFormUnit, "5", buffer, fields_);
    std::size_t end = 0;
    while (end < buffer.size() && buffer[end] != kRecordEndMark) ++end;
    // The mark is sent too: at index 40 it gives 41 characters; without one, min keeps the view
    // inside the buffer.
    events.page(key, std::string_view(buffer.data(), std::min(end + 1, buffer.size())));
    fields_.clear();
    texts_.clear();
}

}  // namespace hx
