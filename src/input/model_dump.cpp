#include "input/model_dump.h"

#include <cstdio>

#include "data/access.h"
#include "data/components.h"

namespace hx {

namespace {

// Held in place, not as pointers: no fix-up when the library loads.
constexpr char kColumnNames[kMasterColumns][6] = {
    "ZTYP",  "ZMAT",  "ZOD",   "ZTKS",  "ZNO", "ZDIMA", "ZDIMB", "ZDIMC", "ZDIMD", "ZDIME", "ZDIMF",
    "ZDIMG", "ZDIMH", "ZDIMI", "ZDIMJ", "A16", "A17",   "A18",   "A19",   "A20",   "A21",   "A22",
    "A23",   "A24",   "A25",   "A26",   "A27", "A28",   "A29",   "A30",   "A31"};

// A value with up to 7 significant digits, as single precision holds it.
std::string value_text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string dump_design_model() {
    std::string out;
    for (int k = 1; k <= kComponents; ++k) {
        std::string cells;
        for (int c = 1; c <= kMasterColumns; ++c) {
            const float v = A(c, k);
            if (v != 0) cells += " " + std::string(kColumnNames[c - 1]) + "=" + value_text(v);
        }
        const bool listed = component_exists(k) || (comp::is_general_data(k) && !cells.empty());
        if (!listed) continue;
        char head[64];
        std::snprintf(head, sizeof head, "%3d %-28s", k, comp::short_name(k).c_str());
        out += head;
        out += cells;
        out += '\n';
    }
    return out;
}

}  // namespace hx
