// Candidate search of the tube layout.
#pragma once

#include <string>

#include "parts/bundle/tube_layout_work.h"

namespace hx::layout {

// Limit message of the layout (component 38): a bound of the layout's
// arrays or searches was reached; a host line names which.
inline constexpr int64_t kMsgLayoutLimit = 981;
void report_layout_limit(const std::string& why, float v1, float v2);

struct SearchResult {
    bool chosen = false;  // a candidate was accepted
    bool broken = false;  // a window tie rod missed the tie-rod circle
    int natural = 0;      // its tube count before trimming
    int tubes = 0;
    Candidate best;
};

// The limits of the tube field and its free area (into FreeArea).
void field_limits(Setup& s);
// Search every candidate of the arrangement types and keep the best one in
// LAYOUT_ROWS and TUBLAY_STATE.
SearchResult search_layouts(Setup& s);

// Build the rows of one candidate (no cut lines, tie rods or trimming);
// false when it is abandoned or rejected.
bool build_candidate(const Setup& s, Candidate& c, float free_area);

}  // namespace hx::layout
