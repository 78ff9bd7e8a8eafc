// The verdict of a support check and the material names of the support pages.
#include "reports/supports/support_pages.h"

#include <algorithm>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop.h"
#include "run/messages.h"
#include "util/vocabulary.h"

namespace hx::support_pages {

std::string_view check_mark(float x, float a, bool warn) {
    if (!(x > a)) return "    ";
    if (warn) B_EMIT_MESSAGE(910, msg::WARNING, x, a);
    // The overstress mark is the first four characters of its vocabulary
    // entry; before the vocabulary is loaded it is the entry's own "****".
    const std::string_view entry = BVOS_ENTRY(1, 74);
    if (entry.size() >= 4 && entry.substr(0, 4) != "    ") return entry.substr(0, 4);
    return "****";
}

std::string material_name(float code) {
    float t = ZNO(comp::SHELL_SIDE);
    B_GET_MAT_PROP(3, code, t, 0.0f, 0.0f);
    const std::string_view name = engine().material.result_name.view();
    return std::string(name.substr(0, std::min<std::size_t>(60, name.size())));
}

}  // namespace hx::support_pages
