/*
 * Fetches vocabulary and material texts and returns them as strings of their own, both cut by
 * trimmed_text; leading and inner blanks stay, and a text of blanks becomes empty.
 */
#include "reports/page/page_texts.h"

#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "util/vocabulary.h"

namespace hx {

std::string trimmed_text(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return std::string(s);
}

std::string bvos_text(int block, int entry) {
    return trimmed_text(BVOS_ENTRY(block, entry));
}

std::string material_text(int64_t kind, float code) {
    float temperature = 0.0f;
    // The fetch leaves its text in the shared engine state, so it must run before result_name is
    // read.
    fetch_mat_prop(kind, code, temperature, 0.0f, 0.0f);
    return trimmed_text(engine().material.result_name.view());
}

}  // namespace hx
