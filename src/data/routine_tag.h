// ROUTINE_TAG: the four-character tag of the routine that runs now; a tagged
// routine sets its own and gives the caller's back when it returns, so that
// trace lines name the routine that wrote them.
#pragma once

#include "util/fixed_text.h"

namespace hx {

struct ROUTINE_TAG {
    FixedText<4> tag;
};

}  // namespace hx
