/*
 * Decides whether creep rules out the plastic correction for a tubesheet call. Each material's
 * limit comes from the table-notes routine and is compared with that part's design temperature,
 * and the tubesheet's and the adjoining side's answers are then joined. RC(10), the shared current
 * component, is swapped for each read or message and restored afterwards.
 */
#include "parts/tubesheets/uhx_time_dependent.h"

#include "data/access.h"
#include "material/stress_table_notes.h"
#include "run/messages.h"

namespace hx {

float time_dependent_temperature(float material, float temperature, int component) {
    const float saved_icomp = RC(10);
    RC(10) = static_cast<float>(component);
    FixedText<3> note;
    float limit = 0, twice_yield = 0, note_code = 0;
    B_STRESS_TABLE_NOTES(material, note, limit, 0.0f, temperature, twice_yield, note_code);
    RC(10) = saved_icomp;
    return limit;
}

bool in_time_dependent_range(float limit, float design_temperature) {
    // The first test keeps 0, meaning no limit, from counting as in range; a limit of 700 at a
    // design temperature of 700 does count.
    return limit > 0 && limit <= design_temperature;
}

UhxCreep uhx_creep_switch(const UhxCreepParts& p) {
    UhxCreep c;
    const float ts_limit =
        time_dependent_temperature(p.tubesheet_material, p.tubesheet_temp, p.tubesheet);
    c.tubesheet = in_time_dependent_range(ts_limit, p.tubesheet_temp);
    if (c.tubesheet) {
        const float saved_icomp = RC(10);
        RC(10) = static_cast<float>(p.tubesheet);
        B_EMIT_MESSAGE(750, msg::NOTE, 0, 0);
        RC(10) = saved_icomp;
    }
    // Configuration 4 matches neither branch below, so there the tubesheet alone decides.
    bool side = false;
    if (p.config == 1) {
        const int channel = p.tubesheet == 12 ? 3 : 2;
        side = in_time_dependent_range(
            time_dependent_temperature(p.channel_material, p.tube_side_temp, channel),
            p.tube_side_temp);
    } else if (p.config == 2 || p.config == 3) {
        const float shell = p.band_material > 0 ? p.band_material : p.shell_material;
        side = in_time_dependent_range(time_dependent_temperature(shell, p.shell_temp, 1),
                                       p.shell_temp);
    }
    c.no_plastic = c.tubesheet || side;
    return c;
}

}  // namespace hx
