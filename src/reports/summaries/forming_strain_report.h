// The forming strain report page (UCS-79, UHA-44, UNF-79): the extreme-fibre
// elongation of the cold-formed shells, heads and nozzle necks against the
// limit of their material.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

void B_FORMING_STRAIN_REPORT(std::string_view mode);

// The material part of the limit rule: "10028" in the name gives 5 %,
// UNS N06022 15 %, the other nickel alloys of UNF-79 10 %; `found` is set
// to 1 when a rule applied. Outputs are left as given otherwise.
void B_FORMING_LIMIT(std::string_view name, float& limit, std::string_view uns, int64_t& found);

// The forming-strain limit of component a in percent, and whether the
// carbon-steel rule of UCS-79(d) (P-No. 1, Groups 1 and 2) applies.
struct FormingLimit {
    float limit = 5;
    bool carbon_steel = false;
};
FormingLimit forming_limit(int64_t a);

extern const PageTable kFormingStrainTable;

}  // namespace hx
