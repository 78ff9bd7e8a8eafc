// The page engine: page tables to field buffers, sent with PUT_FORM_PAGE.
#include "reports/page/page_engine.h"

#include <cmath>

#include "data/access.h"
#include "data/engine_state.h"
#include "data/line_format_state.h"
#include "output/form_page_writer.h"

namespace hx {

namespace {

PageSink g_page_sink = nullptr;

float record_word(int r, int w) {
    if (r < 1 || r > kRecordsPerComponent || w < 1 || w > kRecordWords) return 0.0f;
    return engine().records.read.word(static_cast<long long>(kRecordWords) * (r - 1) + w);
}

float value_slot(const PageValues& v, int slot) {
    if (slot < 0 || slot >= PageValues::kValues) return 0.0f;
    return v.value[static_cast<std::size_t>(slot)];
}

std::string_view text_slot(const PageValues& v, int slot) {
    if (slot < 0 || slot >= PageValues::kTexts) return {};
    return v.text[static_cast<std::size_t>(slot)];
}

bool shown(FieldRule rule, float x) {
    switch (rule) {
        case FieldRule::NonZero:
            return x != 0.0f;
        case FieldRule::Positive:
            return x > 0.0f;
        default:
            return true;
    }
}

}  // namespace

float stress_to_pressure_unit() {
    const float u = ZTKS(124);
    return u == 2 ? 10.0f : (u == 3 ? 100.0f : 1.0f);
}

void PageBuilder::push(std::string_view code, std::string_view text) {
    texts_.emplace_back(text);
    fields_.emplace_back(code, std::string_view(texts_.back()));
}

std::string_view PageBuilder::keep(const FieldCode& code) {
    return codes_.emplace_back(code).view();
}

void PageBuilder::add_blank() {
    push("W00L01", " ");
    ++form_fields_;
}

void PageBuilder::add_blanks(std::span<const PageField> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) add_blank();
}

void PageBuilder::add(std::span<const PageField> fields, const PageValues& values) {
    for (const PageField& f : fields) {
        ++form_fields_;
        switch (f.source) {
            case FieldSource::Blank:
                push("W00L01", " ");
                continue;
            case FieldSource::Literal:
                push(keep(f.code), f.text);
                continue;
            case FieldSource::TextSlot:
                push(keep(f.code), text_slot(values, f.a));
                continue;
            case FieldSource::UnitName:
                fields_.emplace_back(keep(f.code));
                continue;
            case FieldSource::Record:
            case FieldSource::Value:
                break;
        }
        float x = f.source == FieldSource::Record ? record_word(f.a, f.b) : value_slot(values, f.a);
        if (f.scale == FieldScale::Pressure) x *= stress_to_pressure_unit();
        // A value that is not a number never reaches a page.
        if (!std::isfinite(x)) x = 0.0f;
        if (f.rule == FieldRule::Mark) {
            push("W00L01", x > value_slot(values, f.b) ? "*" : " ");
            continue;
        }
        if (!shown(f.rule, x)) {
            push("W00L01", "-");
            continue;
        }
        fields_.emplace_back(keep(f.code), x);
        // The unit field: a unit name, or a text of the entry ("Deg").
        if (!f.unit.empty() && f.text.empty()) fields_.emplace_back(keep(f.unit));
        if (!f.unit.empty() && !f.text.empty()) fields_.emplace_back(keep(f.unit), f.text);
    }
}

void PageBuilder::build(std::span<char> buffer) const {
    PUT_LINE(kFormUnit, "5", buffer, fields_);
}

void PageBuilder::send(std::string_view mode, std::string_view key) {
    EngineState& e = engine();
    std::array<char, kLineCapacity> buffer{};
    buffer.fill(' ');
    build(buffer);
    e.page_control.form_key.assign(key);
    if (g_page_sink != nullptr)
        g_page_sink(key, buffer);
    else
        PUT_FORM_PAGE(mode, key, buffer, e.form_reply.text, e.page_control.reply);
    fields_.clear();
    texts_.clear();
    codes_.clear();
    form_fields_ = 0;
}

void set_page_sink(PageSink sink) {
    g_page_sink = sink;
}

void send_table_page(std::string_view mode, std::string_view key, const PageTable& table,
                     const PageValues& values) {
    PageBuilder page;
    for (const FieldBlock& b : table.head) page.add(b, values);
    for (int i = 0; i < table.rows; ++i) page.add(table.row, values);
    for (const FieldBlock& b : table.tail) page.add(b, values);
    page.send(mode, key);
}

}  // namespace hx
