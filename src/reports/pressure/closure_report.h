// B_CLOSURE_REPORT: the closure page of an expansion-joint cylinder
// (component 115 or 116): the closure sketch, its dimensions and the
// closure thickness with the rule that gives it.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

void B_CLOSURE_REPORT(std::string_view mode, int64_t component);

// The page's choice by closure sketch code: the caption of the sketch, the
// rule of the closure thickness and the thickness printed (none for the
// sketches whose thickness is the cylinder's own, "<= trj", or the cone
// formula of sketch (c)).
struct ClosureChoice {
    std::string_view caption;
    std::string_view rule;
    bool has_value = false;
    float value = 0;
};
// sketch: record 2 word 29; by_formula: tc = 0.707 j sqrt(P/S) + c (record
// 1 word 35); by_rule: 2 trj (record 1 word 36; 0 for sketch (b-3)); rich:
// rich-text output.
ClosureChoice closure_choice(float sketch, float by_formula, float by_rule, bool rich);

extern const PageTable kClosureTable;

}  // namespace hx
