// The page of the floating-head cover's external-pressure rating: the shell
// side's pressure on the cover's convex side by UG-33(c), at the design
// temperature with the allowances off and new and cold, as the MAWP table
// lists it.
#pragma once

#include <string_view>

#include "data/float_head_data.h"
#include "reports/page/page_engine.h"
#include "util/fixed_text.h"

namespace hx {

// The rule that gave Pa of one evaluation: B/(Ro/t), or 0.0625 E/(Ro/t)^2
// where A lies left of the material line (B = 0).
std::string_view cover_rating_rule(const CoverExternalCase& c);

// The verdict of the design evaluation: P' against Pa.
std::string_view cover_rating_verdict(float p_reversed, float pa);

// Sends the page when the floating head kept a rating; `name` is the cover's
// component name line.
void B_FLOATING_COVER_RATING_REPORT(std::string_view mode, const FixedText<24>& name);

extern const PageTable kFloatingCoverRatingTable;

}  // namespace hx
