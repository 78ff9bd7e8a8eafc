// The shared result blocks of the vertical supports, read by the support
// report pages:
//   VERT_SUPPORT_DATA: 36 words of the lug and leg design; words 12 to 17 are
//     W, N, h, ar, tg and b of the lug sizing, the others belong to the bracket
//     check by the EN-type rules;
//   SKIRT_RESULTS: 192 words of the skirt (junction, opening and buckling in
//     words 1 to 116; base ring, anchor bolts and chairs in 117 to 192) and the
//     junction letter A, B or C;
//   RING_MATERIAL_TEXT: the name of the support ring's material (its first 60
//     characters), set by the ring sizing on every run.
#pragma once

#include "data/cells.h"
#include "util/fixed_text.h"

namespace hx {

struct VERT_SUPPORT_DATA {
    Cells<float, 36> word;
};

struct SKIRT_RESULTS {
    Cells<float, 192> word;
    char junction = ' ';
};

struct RING_MATERIAL_TEXT {
    FixedText<60> text;
};

}  // namespace hx
