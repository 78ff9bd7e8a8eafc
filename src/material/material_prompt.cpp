#include "material/material_prompt.h"

#include <cstdio>

#include "data/access.h"
#include "platform/prompt/askbox.h"
#include "run/messages.h"
#include "util/list_directed.h"

namespace hx {

namespace {

// One reply line as the source of a list-directed read.
class ReplySource final : public LineSource {
  public:
    explicit ReplySource(std::string_view line) : line_(line) {}
    bool next_line(std::string& line) override {
        if (done_) return false;
        done_ = true;
        line.assign(line_);
        return true;
    }

  private:
    std::string_view line_;
    bool done_ = false;
};

int64_t unit_system() {
    return static_cast<int64_t>(RC(rc::UNIT_SYSTEM));
}

}  // namespace

std::string temperature_unit_text() {
    return unit_system() <= 1 ? "F" : "C";
}

std::string stress_unit_text() {
    const int64_t u = unit_system();
    return u <= 1 ? "psi" : (u == 2 ? "MPa" : "kgf/mm2");
}

void PromptLines::add(std::string_view line) {
    std::string l(line.substr(0, 80));
    l.resize(80, ' ');
    text_ += l;
}

std::string prompt_number(float value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    return buf;
}

bool read_reply_number(const FixedText<80>& reply, float& value) {
    ReplySource source(reply.view());
    ListDirectedReader reader(source);
    float v = 0.0f;
    ListField field = ListField::of(v);
    if (reader.read(std::span<ListField>(&field, 1)) != ListReadResult::Ok || !field.assigned)
        return false;
    value = v;
    return true;
}

int64_t ask_material_prompt(const PromptLines& lines, FixedText<80>& reply) {
    reply.clear();
    return askbox_prompt(lines.text(), 80, lines.count(), reply);
}

void note_cancelled_prompt(float code, float temperature) {
    MATERIAL_STATE& m = engine().material;
    if (m.prompt_cell != 0) return;
    m.prompt_cell = 1;
    B_EMIT_MESSAGE(922, msg::ERROR, code, temperature);
}

bool material_prompts_cancelled() {
    return engine().material.prompt_cell == 1;
}

}  // namespace hx
