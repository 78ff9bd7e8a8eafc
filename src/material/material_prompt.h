// The prompts of the material routines for a value that the material data
// lack: the prompt lines (80 characters each, one after another), the unit
// texts they show, the reading of a reply, and the one rule for a cancelled
// prompt that all material prompts share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// The number of times a missing value is asked for before the prompt counts
// as cancelled (a reply that is not a positive number asks again).
inline constexpr int kMaterialPromptRounds = 3;

// Unit texts of the job's unit system (run-control cell 11): temperature
// "F" or "C", stress "psi", "MPa" or "kgf/mm2".
std::string temperature_unit_text();
std::string stress_unit_text();

// Prompt lines: each line cut or blank-padded to 80 characters.
class PromptLines {
  public:
    void add(std::string_view line);
    const std::string& text() const { return text_; }
    int64_t count() const { return static_cast<int64_t>(text_.size() / 80); }

  private:
    std::string text_;
};

// A temperature as the prompts show it ("650.00").
std::string prompt_number(float value, int decimals);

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
