// COVER_WELD_DATA: the attachment weld of the welded flat covers 5, 6 and 7,
// three words per component number 1..7: 1 the weld size, 2 the value
// 2 e - c, 3 the second weld dimension c (B_COVER_WELD). The cover's
// internal-pressure report page reads words 2, 3 and 1.
#pragma once

#include "data/cells.h"

namespace hx {

struct COVER_WELD_DATA {
    Cells<float, 21> word;  // component k, word j at cell 3 (k - 1) + j
    float& at(int k, int j) { return word(3 * (k - 1) + j); }
};

}  // namespace hx
