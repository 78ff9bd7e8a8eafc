// The prompts of the material routines for a value that the material data
// lack: the prompt lines (80 characters each, one after another, built by
// the line formatter), the property each kind names, the reading of a
// reply, and the one rule for a cancelled prompt that all material prompts
// share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// The number of times a missing value is asked for before the prompt counts
// as cancelled (a reply that is not a positive number asks again).
inline constexpr int kMaterialPromptRounds = 3;

// The entry of the calculation vocabulary (block 2) that names the property
// of fetch kind 5, 6, 7, 8 or 10 (4 to 8), which is also the prompt index of
// the answered-value memory; 0 for other kinds.
int material_prompt_index(int64_t kind);

// Prompt lines of 80 characters each, one after another.
class PromptLines {
  public:
    // A new blank line, for the line formatter to fill (mode "5").
    std::span<char> new_line();
    const std::string& text() const { return text_; }
    int64_t count() const { return static_cast<int64_t>(text_.size() / 80); }

  private:
    std::string text_;
};

// The first item of a reply as a number; false when the reply does not begin
// with a valid number.
bool read_reply_number(const FixedText<80>& reply, float& value);

// Ask through the prompt library; -1 cancelled, 0 answered (reply set),
// anything else: ask again.
int64_t ask_material_prompt(const PromptLines& lines, FixedText<80>& reply);

// A cancelled material prompt: the first of the run sets PROMPT_CANCELLED
// (MAT_PROMPT_CELL) and emits error 922 with the code and the temperature.
void note_cancelled_prompt(float code, float temperature);

// Has a material prompt been cancelled in this run?
bool material_prompts_cancelled();

}  // namespace hx
