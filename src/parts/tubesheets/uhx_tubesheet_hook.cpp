/*
 * Gathers the inputs of the U-tube analysis from the component arrays and starts the analysis that
 * matches the equipment kind. Nothing runs unless the design code selector fits and components 11
 * and 38 both exist. RC(10) is set for the U-tube path and restored at the end on either path.
 */
#include "parts/tubesheets/uhx_tubesheet_hook.h"

#include <algorithm>

#include "data/access.h"
#include "data/general_cells.h"
#include "parts/tubesheets/floating_tubesheet.h"
#include "parts/tubesheets/utube_tubesheet.h"

namespace hx {

namespace {

// The U-tube analysis's arguments from the Master Array (shell, channel,
// tubes, tubesheet, design conditions; corroded diameters and walls).
UtubeArgs utube_args() {
    UtubeArgs a;
    // The allowances corrode the inside of the cylinders: a diameter grows by twice the allowance
    // and a wall loses it once, so 1000 by 10 with an allowance of 3 becomes 1006 by 7.
    const float cs = ZDIMA(124), cc = ZDIMA(125);
    // Component 5 serves as the channel when component 2 has no material; diameter, wall and
    // material must all come from the same one.
    const int channel = ZMAT(2) > 0 ? 2 : 5;
    a.shell_diameter = ZDIMH(1) + 2 * cs;
    a.shell_thickness = ZTKS(1) - cs;
    a.shell_material = ZMAT(1);
    a.channel_diameter = ZDIMH(channel) + 2 * cc;
    a.channel_thickness = ZTKS(channel) - cc;
    a.channel_material = ZMAT(channel);
    a.gasket_larger = std::max(ZDIMD(31), ZDIMD(35));
    a.pattern = ZDIMC(38);
    a.tube_od = ZOD(38);
    a.tube_wall = ZTKS(38) - X(1491);
    a.tube_pressure = RC(71);
    a.shell_pressure = RC(70);
    a.pitch = ZDIMA(38);
    a.tube_count = ZNO(38);
    a.tube_material = ZMAT(38);
    a.tubesheet_material = ZMAT(11);
    a.bolt_load = X(96) > 0 ? X(96) : 0.0f;
    a.bolt_circle = component_exists(17) || component_exists(21) ? ZDIMA(101) : 0.0f;
    // UHX-12 configuration: 1 shell side integral, 2 channel side, 3 both.
    const bool shell_integral = X(201) == 1 || X(201) == 4;
    const bool channel_integral = X(201) == 3 || X(201) == 4;
    // The two flags add up as bits: X(201) = 1 gives 1, 3 gives 2, 4 gives 3, and other values
    // give 0.
    a.config = static_cast<float>((shell_integral ? 1 : 0) + (channel_integral ? 2 : 0));
    // Without its own temperature the tubesheet takes the hotter of the two sides, as the tubes do
    // below.
    a.tubesheet_temp = ZTYP(129) != 0 ? ZTYP(129) : std::max(ZNO(124), ZNO(125));
    a.shell_temp = ZNO(124);
    a.channel_temp = ZNO(125);
    a.tube_temp = ZDIMG(38) > 0 ? ZDIMG(38) : std::max(ZNO(124), ZNO(125));
    a.passes = ZDIMC(125);
    a.tema_class = ZMAT(123);
    a.given_thickness = ZDIMH(15) > 0 ? ZDIMH(15) : 0.0f;
    a.shell_gasket = ZDIMD(35);
    a.channel_gasket = ZDIMD(31);
    a.channel_flange_load = component_exists(17) && A(18, 17) > 0 ? A(18, 17) : 0.0f;
    a.shell_flange_load = component_exists(21) && A(18, 21) > 0 ? A(18, 21) : 0.0f;
    return a;
}

}  // namespace

void B_UHX_TUBESHEET_HOOK() {
    const float selector = gen::design_code_selector();
    if (!(selector <= 1 || selector == 4) || !component_exists(11) || !component_exists(38)) return;
    const float saved_icomp = RC(10);
    const int kind = static_cast<int>(gen::equipment_kind());
    if (kind == 2) {
        // The current component is set before the arguments are gathered and stays 11 throughout
        // the analysis.
        RC(10) = 11;
        UtubeArgs a = utube_args();
        B_UTSHT(a);
    } else if (kind == 3 || kind == 4) {
        float front = 0;
        // Both floating calls share this variable, so the rear call receives whatever the front
        // call left in it.
        int64_t changed = 0;
        B_UHX_FLOATING(11, front, changed);
        if (component_exists(12)) {
            // The rear starts from its own default, not from the front's
            // thickness.
            float rear = 0;
            B_UHX_FLOATING(12, rear, changed);
        }
    }
    RC(10) = saved_icomp;
}

}  // namespace hx
