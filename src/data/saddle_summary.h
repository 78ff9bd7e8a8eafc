// SADDLE_SUMMARY: the shared block of the saddle calculations. The saddle
// sizing writes words 1 to 9 (words 7 to 10 are two pairs of a value and its
// limit, read by the end-of-run checks), the Zick stress routine words 10 to
// 13, and the stiffening-ring section values stand in words 13 to 16.
#pragma once

#include "data/cells.h"

namespace hx {

struct SADDLE_SUMMARY {
    Cells<float, 16> word;
};

}  // namespace hx
