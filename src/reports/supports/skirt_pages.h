// The skirt report in three groups of pages, written in this order by
// B_SKIRT_REPORT_EN: the junction pages, then the opening, buckling, bolt and
// base-ring pages, then the base-plate and chair pages of the base type.
#pragma once

#include <string_view>

namespace hx {

void skirt_junction_pages(std::string_view mode);
void skirt_section_pages(std::string_view mode);
void skirt_base_pages(std::string_view mode);

}  // namespace hx
