#include "host/results_export.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/access.h"
#include "host/export_covers.h"
#include "host/export_fittings.h"
#include "host/export_geometry.h"
#include "host/export_materials.h"
#include "host/export_nozzles.h"
#include "host/export_supports.h"
#include "host/export_tubesheets.h"
#include "util/vocabulary.h"

namespace hx {

void B_EXPORT_GEOMETRY() {
    B_EXPORT_FLANGE_GEOM();
    B_EXPORT_BAFFLE_GEOM();
}

void B_APPEND_UNIT_IDS() {
    // The parts of nozzle i: the nozzle, its dome head, flange, pad, bolting,
    // lap-joint ring, dome cylinder, the cylinder's pad, gasket, and 190 + i.
    static constexpr std::array<int, 10> kParts = {60, 70, 80, 90, 130, 140, 150, 160, 170, 190};
    for (int i = 1; i <= 10; ++i) {
        const std::string_view id = engine().job.nozzle_texts[i - 1].view().substr(0, 3);
        if (id == "   ") continue;
        for (const int base : kParts) {
            const std::span<char> name = bvos_entry_chars(6, base + i);
            if (name.size() < 3) continue;
            std::size_t len = name.size();
            while (len > 0 && name[len - 1] == ' ') --len;
            // The identifier replaces the last non-blank character and the two
            // after it, staying inside the name; a blank name takes it at its
            // start.
            const std::size_t last_start = name.size() - 2;  // 22 for 24 characters
            const std::size_t at = std::clamp<std::size_t>(len, 1, last_start);
            std::copy(id.begin(), id.end(), name.begin() + static_cast<std::ptrdiff_t>(at - 1));
        }
    }
}


}  // namespace hx
