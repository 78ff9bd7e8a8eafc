// The free-format item reader's input sources: one current line per source,
// with its read position and the repeat of its last item, and the read
// position of the form-answer splitter.
#pragma once

#include <array>
#include <cstdint>

#include "util/fixed_text.h"

namespace hx {

inline constexpr int kFreeSources = 5;

struct FreeSource {
    int64_t unit = -1;  // -1: slot free
    FixedText<80> line;
    int64_t position = 81;     // column of the last character consumed; 81: used up
    int64_t item_start = 81;   // position at the start of the last item
    int64_t repeat_count = 0;  // copies of the last item still to be handed out
    int64_t repeat_kind = 0;
    float repeat_real = 0.0f;
    int32_t repeat_integer = 0;
    FixedText<4> repeat_text;
};

struct FREE_FORMAT_STATE {
    FREE_FORMAT_STATE() {
        source[0].unit = 5;
        source[1].unit = 0;
    }
    std::array<FreeSource, kFreeSources> source;
    int64_t previous_unit = 5;       // unit of the previous call
    int current = 0;                 // slot of the previous call (0-based)
    int64_t continuation_lines = 0;  // lines stored by the current action-4 request
    int64_t token_position = 1;      // NEXT_TOKEN's read position in the answer
};

}  // namespace hx
