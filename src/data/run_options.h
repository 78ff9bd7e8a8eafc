// The run option words (RUN_OPTION_WORDS): 100 four-character words in five
// rows of 20. Word w of row r is characters 4(w - 1) + 1 .. 4w of line r of
// the job's run option lines. Word 1 of a row is its switch ("TRAC",
// "DBUG", ...), words 2..20 are four-character routine tags. The input
// assignment rebuilds all 100 words from the option lines in every design
// run; the debug change code may set trace words before that.
#pragma once

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

inline constexpr int kOptionRows = 5;
inline constexpr int kOptionWordsPerRow = 20;
inline constexpr int kOptionWords = kOptionRows * kOptionWordsPerRow;

struct RUN_OPTION_WORDS {
    // Word n = 20 (r - 1) + w, counted from 1 across the rows.
    Cells<FixedText<4>, kOptionWords> word;

    // Word w (1..20) of row r (1..5).
    FixedText<4>& at(int row, int w) { return word(kOptionWordsPerRow * (row - 1) + w); }
};

}  // namespace hx
