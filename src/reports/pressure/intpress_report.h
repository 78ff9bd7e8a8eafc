// B_INTPRESS_REPORT: the internal-pressure calculation pages of one pressure
// part, from its record already in the read buffers (COMP_READ_BUFFER): the
// required-thickness page of a cylinder (clad, plain, pipe or Division 2
// form) with the equation actually used, and the U-bend page of a U-tube
// bundle.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

// mode: handed to PUT_FORM_PAGE ("DO "); component: the part whose record is
// loaded; page_counter odd: a page break comes before the first page;
// case_word: printed on the hemispherical-head page; name: the component
// name line of the first page.
void B_INTPRESS_REPORT(std::string_view mode, int64_t component, int64_t page_counter,
                       int64_t case_word, const FixedText<24>& name);

}  // namespace hx
