// What the nozzle report writers share: the report mode test, the nozzle
// name of their pages and the page field of a word of the loaded record.
#pragma once

#include <string>
#include <string_view>

#include "reports/page/page_engine.h"
#include "util/fixed_text.h"
#include "util/vocabulary.h"

namespace hx {

// True for the report mode "DO " (blank-padded comparison); any other mode
// is the interactive preview, whose page replies drive the walk.
inline bool is_report_mode(std::string_view mode) {
    return FixedText<3>(mode).trimmed() == "DO";
}

// The first 16 characters of the component name of `component`.
inline std::string short_component_name(int64_t component) {
    return std::string(
        FixedText<24>(BVOS_ENTRY(6, static_cast<int>(component))).view().substr(0, 16));
}

// A page field of word k (1..600) of COMP_READ_BUFFER.
constexpr PageField word(int k, std::string_view code, std::string_view unit = {},
                         FieldRule rule = FieldRule::Always) {
    return rec((k - 1) / 100 + 1, (k - 1) % 100 + 1, code, unit, rule);
}

}  // namespace hx
