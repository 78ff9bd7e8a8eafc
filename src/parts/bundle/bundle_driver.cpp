#include "parts/bundle/bundle_driver.h"

#include <algorithm>

#include "data/access.h"
#include "data/engine_state.h"
#include "parts/bundle/tube_layout.h"
#include "parts/bundle/tube_layout_setup.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Shell nozzles facing the bundle (location code strictly between 2.5 and
// 7.5): the inlet outside diameter for the impingement plate and the
// exported inlet and outlet orientations and inside diameters.
float scan_shell_nozzles(int first, int last, bool default_sides) {
    LAYOUT_EXPORT& ex = engine().layout_export;
    float inlet_od = 0;
    bool inlet_given = false;
    for (int i = first; i <= last; ++i) {
        if (!(ZNO(i) > 2.5f && ZNO(i) < 7.5f)) continue;
        int side = trunc_to_int(ZDIMC(i));
        if (side == 0 && default_sides) {
            side = inlet_given ? 2 : 1;
            inlet_given = true;
        }
        if (side == 1) inlet_od = ZOD(i);
        if (side == 1 || side == 2) {
            const float inside = ZOD(i) - 2 * ZTKS(i);
            const auto orient = static_cast<int64_t>(trunc_to_int(ZDIMB(i)));
            if (side == 1) {
                ex.shell_inlet_orient = orient;
                ex.shell_inlet_id = inside;
            } else {
                ex.shell_outlet_orient = orient;
                ex.shell_outlet_id = inside;
            }
        }
    }
    return inlet_od;
}

// The outer tube limit: the given one when it fits the shell, else the
// TEMA shell-side limit Ds - 0.25 in - the diametral baffle clearance.
float outer_tube_limit(float length_factor) {
    const float ds = ZDIMH(1);
    const float given = ZDIMI(38);
    if (given > 0 && given <= ds) return given;
    const int dn = trunc_to_int(ds / length_factor + 0.5f);
    return ds - (0.25f + layout::baffle_default_clearance(dn)) * length_factor;
}

}  // namespace

// The tube bundle. Of its steps this routine holds the tube layout call
// with the values the layout reads from the Master Array, the nozzle scan
// that feeds it, the baffle record store and the layout's tube count.
void B_BUNDLE() {
    if (ZTKS(125) == 5.0f) return;  // no tube side
    const float u = RC(100) > 0 ? RC(100) : 1.0f;
    TubeLayoutArgs a;
    a.mode = 3;
    a.unit_system = RC(95) > 0 ? RC(95) : RC(11);
    a.front_class = static_cast<float>(trunc_to_int(ZTYP(1) / 10));
    a.rear_class = static_cast<float>(trunc_to_int(ZTYP(3) / 10));
    a.standard = ZMAT(123);
    a.shell_id = ZDIMH(1);
    a.otl = outer_tube_limit(u);
    if (ZDIMI(38) <= 0) ZDIMI(38) = a.otl;
    a.tube_od = ZOD(38);
    a.pitch = ZDIMA(38);
    a.pattern = ZDIMC(38);
    a.passes = std::min(16.0f, ZDIMC(125));
    a.arrangement = ZTYP(44);
    a.baffle_type = ZTYP(39);
    float c1 = ZDIME(40);
    if (c1 > 1) c1 /= 100;
    a.cut1 = c1;
    a.cut_orientation = ZDIMA(39);
    a.baffle_od = ZOD(39);
    a.side_clearance = ZDIMC(43);
    a.top_clearance = ZDIMA(43);
    a.bottom_clearance = ZDIMB(43);
    if (trunc_to_int(ZTYP(3)) >= 70 && trunc_to_int(ZTYP(3)) <= 79)
        a.ubend_diameter = ZDIMH(38) > 0 ? ZDIMH(38) : 3 * ZOD(38);
    a.baffle_clearance = ZOD(39) > 0 ? ZDIMH(1) - ZOD(39) : 0.0f;
    a.tie_rod_diameter = ZOD(40);
    a.spacer_diameter = ZOD(41);
    a.required_tubes = ZNO(38);
    a.lane_width = std::max(X(1166), 0.0f);
    a.balance_tolerance = ZDIMJ(39);
    a.row_parity = X(183);
    a.centring = X(1167);
    a.tie_rod_count = ZNO(40);
    a.seal_pairs = X(1177) > 0 ? X(1177) : 0.0f;
    a.inlet_od_a = scan_shell_nozzles(61, 70, true);
    a.inlet_od_b = scan_shell_nozzles(71, 80, false);
    a.imp_type = X(1155);
    a.imp_margin = X(136);
    a.imp_diameter = X(248);
    a.imp_length = X(249);
    a.imp_width = X(250);
    a.imp_thickness = X(135);
    a.imp_distance = X(134);
    B_TUBLAY(a);

    int64_t not_stored = 0;
    DSKIO(2, 1, 2, 39, not_stored);
    const float layout_tubes = engine().tublay.word(tl::TubeNumForAll);
    if (ZNO(38) <= 0) ZNO(38) = layout_tubes;
}

}  // namespace hx
