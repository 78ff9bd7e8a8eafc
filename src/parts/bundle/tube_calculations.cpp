#include "parts/bundle/tube_calculations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/stress_table_notes.h"
#include "parts/bundle/tube_weld.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cylinder_driver.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "util/fixed_text.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// TEMA RCB-7.21, tube hole diameters and tolerances: tube OD and the
// clearance of the hole over it for standard and close fit (hole diameter
// less OD), in inches and in millimetres.
struct HoleRow {
    float od_in, standard_in, close_in, od_mm, standard_mm, close_mm;
};
constexpr std::array<HoleRow, 12> kTubeHoles{{
    {0.25f, 0.009f, 0.007f, 6.4f, 0.18f, 0.13f},
    {0.375f, 0.009f, 0.007f, 9.5f, 0.25f, 0.20f},
    {0.5f, 0.010f, 0.008f, 12.7f, 0.25f, 0.20f},
    {0.625f, 0.010f, 0.008f, 15.9f, 0.23f, 0.18f},
    {0.75f, 0.010f, 0.008f, 19.1f, 0.20f, 0.15f},
    {0.875f, 0.010f, 0.008f, 22.2f, 0.28f, 0.23f},
    {1.0f, 0.012f, 0.010f, 25.4f, 0.30f, 0.25f},
    {1.25f, 0.014f, 0.011f, 31.8f, 0.31f, 0.23f},
    {1.5f, 0.018f, 0.014f, 38.1f, 0.46f, 0.36f},
    {2.0f, 0.022f, 0.018f, 50.8f, 0.56f, 0.46f},
    {2.5f, 0.028f, 0.023f, 63.5f, 0.70f, 0.57f},
    {3.0f, 0.033f, 0.027f, 76.2f, 0.84f, 0.69f},
}};

// The tube allowable stress at T: the material's (the design stress K / 1.5
// under code option 3), divided by 0.85 when the stress-table notes say the
// listed value carries a joint factor of 0.85.
float tube_allowable(float material, float temperature) {
    float t = temperature;
    fetch_mat_prop(5, material, t);
    float allowable = design_stress_from_fetch(engine().material.result(1), material);
    FixedText<3> note;
    float time_dependent = 0, twice = 0, flag = 0;
    B_STRESS_TABLE_NOTES(material, note, time_dependent, 0.0f, temperature, twice, flag);
    if (flag == 1.0f) allowable /= 0.85f;
    return allowable;
}

}  // namespace

float tubesheet_hole_clearance(float od, bool metric, bool close_fit) {
    for (const HoleRow& r : kTubeHoles) {
        const float row_od = metric ? r.od_mm : r.od_in;
        if (od <= row_od) {
            if (metric) return close_fit ? r.close_mm : r.standard_mm;
            return close_fit ? r.close_in : r.standard_in;
        }
    }
    const HoleRow& last = kTubeHoles.back();
    if (metric) return close_fit ? last.close_mm : last.standard_mm;
    return close_fit ? last.close_in : last.standard_in;
}

void set_tubesheet_tube_holes() {
    const bool metric = ZTKS(comp::SHELL_SIDE) > 1;
    const bool close_fit = trunc_to_int(X(1732)) == 2;
    const float c = tubesheet_hole_clearance(ZOD(comp::TUBES), metric, close_fit);
    A(18, comp::BAFFLES) = c;
    A(19, comp::BAFFLES) = X(1733) > 0 ? X(1733) : ZOD(comp::TUBES) + c;
}

void B_TUBES() {
    RoutineTagScope tag("TUBE");

    set_tubesheet_tube_holes();
    cell::tube_metal_temperature() = X(1672);
    cell::tube_second_temperature() = X(1673);
    if (!(ZMAT(comp::TUBES) > 0)) return;

    // The tube wall: a cylinder under internal and external pressure.
    B_CYLNDR(38, 1, 0);
    if (ZDIMA(comp::TUBES) < ZOD(comp::TUBES)) B_EMIT_MESSAGE(34, msg::ERROR, ZOD(comp::TUBES), 0);
    float t_header = ZDIMG(comp::TUBES) > 0 ? ZDIMG(comp::TUBES)
                                            : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    fetch_mat_prop(1, ZMAT(comp::TUBES), t_header);
    const int material_class = trunc_to_int(engine().material.result(mhw::PRODUCT_FORM));
    if (material_class == 1 || material_class == 25) B_EMIT_MESSAGE(889, msg::ERROR, 0, 0);

    const float tube_temp = ZDIMG(comp::TUBES) > 0
                                ? ZDIMG(comp::TUBES)
                                : std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    const int jt = trunc_to_int(ZDIMD(comp::TUBES));
    if (jt < 4) return;

    // The weld's inputs.
    float strength_kind = X(1054);
    float fillet_in = X(1018);
    if (!(fillet_in > 0) && X(1136) > 0) fillet_in = X(1136);
    float groove_in = X(1025);
    float st = X(145) > 0 ? X(145) : tube_allowable(ZMAT(comp::TUBES), tube_temp);
    float temp = tube_temp;
    fetch_mat_prop(6, ZMAT(comp::TUBES), temp);
    float yield = engine().material.result(1);
    if (!(yield > 0)) yield = A(27, comp::TUBES);
    if (X(1493) > 0) yield = X(1493);
    const float ts_material = ZMAT(comp::FRONT_TUBESHEET_VALUES) > 100
                                  ? ZMAT(comp::FRONT_TUBESHEET_VALUES)
                                  : ZMAT(comp::FRONT_TUBESHEET);
    RC(rc::ICOMP) = 11;
    float ts_temp = ZTYP(comp::SHELL_SIDE_2);
    float sts = X(144);
    if (!(sts > 0)) {
        float t = ts_temp;
        fetch_mat_prop(5, ts_material, t);
        sts = design_stress_from_fetch(engine().material.result(1), ts_material);
    }
    if (sts == 0) return;
    RC(rc::ICOMP) = 38;

    // The nominal weld size: the tube wall, 1.4 t for the strength-welded
    // joint types 5 and 9 (none for a U-tube bundle unless groove and
    // fillet share the load), or the sizes the user gave.
    float od = ZOD(comp::TUBES);
    float wall = ZTKS(comp::TUBES);
    float size = wall;
    float design_strength = 0;
    cell::tube_weld_size() = wall;
    float kind = ZDIMJ(comp::TIE_RODS);
    const int k = trunc_to_int(kind);
    if (jt == 5 || jt == 9) {
        cell::tube_weld_size() = 1.4f * wall;
        design_strength = X(129);
        size = X(202) == 7.0f && k != 4 ? 0.0f : 1.4f * wall;
    }
    if (k == 1 && fillet_in > 0) size = fillet_in;
    if (k == 2 && groove_in > 0) size = groove_in;
    if ((k == 3 || k == 4) && (fillet_in > 0 || groove_in > 0)) size = fillet_in + groove_in;

    float groove = 0, fillet = 0, weld_tube_temp = tube_temp;
    B_TUBE_WELD(kind, od, wall, st, sts, groove_in, fillet_in, size, ts_temp, weld_tube_temp,
                strength_kind, groove, fillet, design_strength, yield);

    // Tube projections: the fillet leg unless the user gave one; -1 means
    // flush tubes.
    cell::front_tube_projection() = fillet;
    const float projection = X(1136) > 0 ? X(1136) : 0.0f;
    if (strength_kind != 3.0f && projection > 0 && fillet > projection &&
        std::fabs(projection - fillet) > 0.1f)
        B_EMIT_MESSAGE(774, msg::WARNING, projection, fillet);
    if (X(1136) > 0) cell::front_tube_projection() = X(1136);
    if (X(1136) == -1.0f) cell::front_tube_projection() = 0;
    if (ZMAT(comp::REAR_TUBESHEET) > 0 && !(cell::rear_tube_projection() > 0))
        cell::rear_tube_projection() = cell::front_tube_projection();
}

}  // namespace hx
