#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"

namespace hx {

// Impingement protection under the shell inlet. Types 2 and 3 are plates
// dimensioned by a diameter, 4 and 5 by a length and a width; types 2 and 4
// also set the plate's distance, by default the inlet gap less the plate
// thickness and the margin. Each dimension is the input when positive.
void B_IMP_PLATE(float shell_id, float inlet_od_a, float /*spare*/, float inlet_od_b, float type,
                 float margin, float diameter, float length, float width, float thickness,
                 float distance, float unit_system) {
    LAYOUT_EXPORT& ex = engine().layout_export;
    const bool inches = unit_system <= 1.0f;
    const float t_def = inches ? 0.25f : 6.0f;
    const float m_def = inches ? 0.125f : 3.0f;
    const float inlet = inlet_od_b > 0 ? inlet_od_b : inlet_od_a;
    const float d_max = std::fmin(shell_id - m_def, inlet);
    // The 0.03 limit is the same in both unit systems.
    const float g = margin <= 0 ? m_def : (margin <= 0.03f ? 0.0f : margin);
    auto given = [](float v, float def) { return v > 0 ? v : def; };

    ex.impingement_type = type;
    if (type < 2.0f || type > 5.0f) return;
    const bool whole = type == std::floor(type);
    if (whole) {
        // Types 2 and 4 default to the largest plate, 3 and 5 to the inlet.
        const float size = (type == 2.0f || type == 4.0f) ? d_max : inlet_od_a;
        if (type <= 3.0f) {
            ex.impingement_diameter = given(diameter, size);
        } else {
            ex.impingement_length = given(length, size);
            ex.impingement_width = given(width, size);
        }
        ex.impingement_thickness = given(thickness, t_def);
        if (type == 2.0f || type == 4.0f)
            ex.impingement_distance = given(distance, ex.inlet_gap - ex.impingement_thickness - g);
    }
    ZOD(comp::IMPINGEMENT_PLATE) = ex.impingement_diameter;
    ZTKS(comp::IMPINGEMENT_PLATE) = ex.impingement_thickness;
    ZDIME(comp::IMPINGEMENT_PLATE) = ex.impingement_width;
    ZDIMF(comp::IMPINGEMENT_PLATE) = ex.impingement_length;
}

}  // namespace hx
