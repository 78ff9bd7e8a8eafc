/*
 * Carries a missing material value from question to number: PromptLines gathers the question,
 * askbox_prompt puts it, and the list-directed reader takes the number from the reply. A cancelled
 * prompt is recorded in the engine's shared prompt_cell, which material_prompts_cancelled tests.
 */
#include "material/material_prompt.h"

#include "data/access.h"
#include "platform/prompt/askbox.h"
#include "run/messages.h"
#include "util/list_directed.h"

namespace hx {

namespace {

// One reply line as the source of a list-directed read.
class ReplySource final : public LineSource {
  public:
    // Keeps only a view, so the reply must outlive the source.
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

}  // namespace

int material_prompt_index(int64_t kind) {
    switch (kind) {
        case 5:
            return 4;
        case 6:
            return 5;
        case 7:
            return 6;
        case 8:
            return 7;
        case 10:
            return 8;
        default:
            return 0;
    }
}

std::span<char> PromptLines::new_line() {
    // Appending may move the text, so fill the span of one call before making the next.
    text_.append(80, ' ');
    return std::span<char>(text_.data() + text_.size() - 80, 80);
}

bool read_reply_number(const FixedText<80>& reply, float& value) {
    ReplySource source(reply.view());
    ListDirectedReader reader(source);
    float v = 0.0f;
    ListField field = ListField::of(v);
    // A list-directed read can succeed with a null item, hence the second test; value is untouched
    // on failure.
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
