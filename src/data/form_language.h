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
    // 1 English, 2 French, 3 German, 4 Spanish, 5 Italian, 6 Chinese; 0 until
    // set_language_number is called. With 6, forms of another language have
    // their box-drawing characters converted.
    int32_t language_number = 0;
};

}  // namespace hx
