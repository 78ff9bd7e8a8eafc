// The form writer's current report language: the three-letter code that
// chooses the extension of its form libraries, a copy of the code as it stood
// at the last page, and the flag that a language was chosen by number.
#pragma once

#include <cstdint>

#include "util/fixed_text.h"

namespace hx {

struct FORM_LANGUAGE {
    FixedText<3> code;            // blank until the first page or language request
    FixedText<3> last_page_code;  // the code as it stood at the last page
    int32_t changed = 0;          // set to 1 by select_language_by_number
};

}  // namespace hx
