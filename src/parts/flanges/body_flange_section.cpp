// B_FLGS: the body-flange section. Pass-partition plate defaults, the
// B16.5 classes and ratings of standard body flanges, the joint design of
// every designed body-flange joint in the order the unit's configuration
// gives, standard blind covers, face defaults and the optional corrosion
// allowance on the flange thicknesses. The standard body flanges take their
// dimensions, bolting and gasket from the B16.5 table.
#include "parts/flanges/body_flange_section.h"

#include <algorithm>
#include <iterator>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/flanges/b16_5_lookups.h"
#include "parts/flanges/body_flange_joint.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/standard_body_flanges.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgClassBelowRequired = 724;
inline constexpr int64_t kMsgNoClass = 198;
inline constexpr int64_t kMsgCodeOption3Note1 = 51;
inline constexpr int64_t kMsgCodeOption3Note2 = 52;

bool standard_type(int f) {
    return ZTYP(f) >= 50 && ZTYP(f) <= 54;
}
bool has_material(int c) {
    return ZMAT(c) > 0;
}

// Default pass-partition plate thicknesses (further column 17 of 44, 45).
void pass_partition_defaults() {
    if (!(ZDIMC(comp::TUBE_SIDE) > 1)) return;
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const int n = trunc_to_int(ZDIMH(comp::SHELL) / lf + 0.5f);
    const float td = (n < 24 ? 0.25f : 0.375f) * lf;
    cell::pass_partition_rib_width(comp::FRONT_PASS_PLATE) =
        ZDIMG(comp::FRONT_PASS_PLATE) > 0 ? ZDIMG(comp::FRONT_PASS_PLATE) : td;
    if (ZDIMC(comp::TUBE_SIDE) > 2)
        cell::pass_partition_rib_width(comp::REAR_PASS_PLATE) =
            ZDIMG(comp::REAR_PASS_PLATE) > 0 ? ZDIMG(comp::REAR_PASS_PLATE) : td;
}

// Classes and ratings of the standard body flanges (types 50 to 54).
void standard_ratings() {
    float cls[8] = {0};
    float pair17 = 0, pair21 = 0;
    const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
    for (int f = 17; f <= 23; ++f) {
        if (!has_material(f) || !standard_type(f)) continue;
        RC(10) = static_cast<float>(f);
        const bool shell = f >= 21 || kind == 5;
        float p = shell ? RC(70) : RC(71);
        const float t = shell ? ZNO(comp::SHELL_SIDE) : ZNO(comp::TUBE_SIDE);
        float required = 0;
        B_ANSI_RATING(t, p, ZMAT(f), required);
        float c = required;
        if (ZDIMG(f + 84) > 0) {
            c = ZDIMG(f + 84);
            if (c < required) B_EMIT_MESSAGE(kMsgClassBelowRequired, msg::WARNING, 0, 0);
        }
        if (!(c > 0) && !(ZOD(shell ? 124 : 125) > 0))
            B_EMIT_MESSAGE(kMsgNoClass, msg::ERROR, 0, 0);
        float ta = RC(95) >= 2 ? B_CONV_TEMP(70.0f, 1) : 70.0f;
        if (RC(24) >= 2) ta = 20.0f;
        float tr = shell ? ZDIMG(comp::GENERAL_SETTINGS) : ZDIMH(comp::GENERAL_SETTINGS);
        if (tr == 0) tr = ta;
        if (c > 0) {
            float at_t = 0, at_tr = 0, c1 = c, c2 = c;
            B_ANSI_RATING(t, at_t, ZMAT(f), c1);
            B_ANSI_RATING(tr, at_tr, ZMAT(f), c2);
            B_RECORD_MAWP(static_cast<float>(f), t, 0, at_t, tr, 0, at_tr);
        }
        cls[f - 17] = c;
        if (f == 17) pair17 = c;
        if (f == 21) pair21 = c;
        if (has_material(17) && has_material(21) && pair17 > 0 && pair21 > 0) {
            cls[f - 17] = std::max(pair17, pair21);
            cell::body_flange_pressure_class(comp::BODY_FLANGE_FIRST) = cls[f - 17];
        }
        cell::body_flange_pressure_class(f) = cls[f - 17];
    }
    const auto equalise = [&](int a, int b) {
        if (standard_type(a) && standard_type(b) && cls[a - 17] != cls[b - 17]) {
            const float c = std::max(cls[a - 17], cls[b - 17]);
            cls[a - 17] = cls[b - 17] = c;
            cell::body_flange_pressure_class(a) = cell::body_flange_pressure_class(b) = c;
        }
    };
    equalise(17, 21);
    equalise(22, 23);
}

// The flanges whose thickness this section call wrote: by a joint, or as a
// standard flange from the B16.5 table.
bool g_written[7];

void joint(float number, float flag, int comp) {
    RC(10) = static_cast<float>(comp);
    B_FLG(number, flag);
    const bool alt = trunc_to_int(ZTKS(comp::TUBE_SIDE)) == 5 || flag == 1;
    const FlangeJoint& r = flange_joint_row(trunc_to_int(number), alt);
    for (int f : {r.flange, r.mate})
        if (f >= 17 && f <= 23) g_written[f - 17] = true;
}

// The joints of the unit, in the order its configuration gives.
void design_joints() {
    const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
    const float rear = ZTYP(comp::REAR_HEAD_CYLINDER);
    const bool rear_80s = rear > 80 && rear < 90;
    if ((kind == 2 || kind == 4) &&
        (ZDIMI(comp::KETTLE_REDUCER) == 3 || ZDIMI(comp::KETTLE_REDUCER) == 4)) {
        if (!(ZTYP(comp::SHELL_SIDE) > ZTYP(comp::TUBE_SIDE))) {
            if (has_material(17)) joint(1, 0, 17);
            if (has_material(21)) joint(8, 0, 21);
        } else {
            if (has_material(21)) joint(8, 0, 21);
            if (has_material(17)) joint(1, 0, 17);
        }
        if (has_material(19)) joint(3, 0, 19);
        return;
    }
    // Front head flange and shell front flange.
    if (kind == 5) {
        if (has_material(17) && has_material(21))
            joint(1, 0, 17);
        else if (has_material(17))
            joint(1, 0, 17);
    } else if (has_material(17)) {
        const float j = has_material(21) ? 5.0f : 1.0f;
        if (!(j == 5 && ZTYP(comp::BODY_FLANGE_FIRST) >= 50 && trunc_to_int(X(1638)) == 1))
            joint(j, 0, 17);
    } else if (has_material(21)) {
        joint(8, 0, 21);
    }
    // Rear head flange.
    if (has_material(18) && (kind < 3 || kind == 5 || rear >= 80) &&
        (kind == 1 || ZTYP(comp::BODY_FLANGE_FIRST + 1) < 50)) {
        if (rear_80s)
            joint(7, 1, 18);
        else
            joint(2, 0, 18);
    }
    // Cover flanges.
    if (has_material(19) && ZTYP(comp::BODY_FLANGE_FIRST + 2) < 50)
        joint((ZTYP(comp::FRONT_HEAD_CYLINDER) == 34 || ZTYP(comp::FRONT_HEAD_CYLINDER) == 35)
                  ? 9.0f
                  : 3.0f,
              0, 19);
    if (has_material(20) && ZTYP(comp::BODY_FLANGE_FIRST + 3) < 50)
        joint((rear == 34 || rear == 35) ? 10.0f : 4.0f, (rear > 40 && rear < 50) ? 4.0f : 0.0f,
              20);
    if (kind == 5) {
        if (has_material(21) && !has_material(17) && !has_material(19) && !has_material(2))
            joint(5, 0, 21);
        if (has_material(22) && !has_material(18) && !has_material(20) && !has_material(3) &&
            !rear_80s)
            joint(6, 0, 22);
    } else if (has_material(22) && !rear_80s && ZTYP(comp::BODY_FLANGE_FIRST + 5) < 50 &&
               ZTYP(comp::BODY_FLANGE_LAST) < 50) {
        joint(has_material(23) ? 7.0f : 6.0f, 0, trunc_to_int(RC(24)) == 4 ? 23 : 22);
    }
    RC(10) = 0;
    // Standard blind covers take their flange's diameter and thickness.
    const auto blind = [](int cover, int flange) {
        if (has_material(cover) && ZTYP(cover) == 1 && has_material(flange) && ZTYP(flange) >= 50) {
            ZOD(cover) = ZOD(flange);
            ZTKS(cover) = ZTKS(flange);
            ZDIMI(cover) = 1;
        }
    };
    blind(5, 19);
    blind(6, 20);
    blind(7, 23);
    for (int s = 24; s <= 25; ++s)
        if (!(ZTKS(s) > 0)) ZMAT(s) = 0;
}

// Face defaults of flanges 17 to 23 whose code is 3 to 6.
void face_defaults() {
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const auto face = [&](int f, int gasket, int cell) {
        if (!has_material(f) || !(ZNO(f) >= 3 && ZNO(f) <= 6)) return;
        if (!(ZDIMH(cell) > 0)) ZDIMH(cell) = ZDIMD(gasket);
        if (!(ZDIMG(cell) > 0)) ZDIMG(cell) = lf / 64.0f;
    };
    for (int f = 17; f <= 20; ++f) face(f, f + 14, f + 9);
    face(21, 35, 30);
    face(23, 36, 32);
    if (ZNO(comp::BODY_FLANGE_FIRST + 5) >= 3 && ZNO(comp::BODY_FLANGE_FIRST + 5) <= 6)
        ZDIMG(comp::BODY_GASKET_FIRST) = ZDIMH(comp::BODY_GASKET_FIRST) = 0;
}

// The corrosion allowance on the stored thicknesses of the designed body
// flanges: the tube-side allowance for flanges 17 to 20, the shell-side one
// for 21 to 23, none for a flange of material category above 2. The joint
// design writes these thicknesses anew on every pass of the pressure-part
// chain, so each pass adds its side's allowance once.
void corrosion_on_thickness() {
    if (trunc_to_int(RC(251)) != 2) return;
    X(336) = 2;
    X(337) = 2;
    for (int f = 17; f <= 23; ++f) {
        if (!has_material(f) || !(ZTKS(f) > 0) || !g_written[f - 17]) continue;
        float t = 70;
        fetch_mat_prop(1, ZMAT(f), t);
        if (engine().material.result(mhw::CATEGORY) > 2) continue;
        ZTKS(f) += f <= 20 ? ZDIMA(comp::TUBE_SIDE) : ZDIMA(comp::SHELL_SIDE);
    }
}

}  // namespace

void B_FLGS() {
    host_status_line(1, " B_FLGS - Entering flange design section");
    std::fill(std::begin(g_written), std::end(g_written), false);
    pass_partition_defaults();
    standard_ratings();
    standard_body_flange_dimensions(g_written);
    RC(10) = 0;
    if (trunc_to_int(RC(24)) == 3) {
        if (trunc_to_int(RC(198)) == 1) B_EMIT_MESSAGE(kMsgCodeOption3Note1, msg::WARNING, 0, 0);
        if (trunc_to_int(RC(198)) == 2) B_EMIT_MESSAGE(kMsgCodeOption3Note2, msg::WARNING, 0, 0);
    }
    design_joints();
    face_defaults();
    corrosion_on_thickness();
}

}  // namespace hx
