#include "parts/bundle/bundle_driver.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/access.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "parts/bundle/tema_standard_values.h"
#include "parts/shells/pass_partition.h"
#include "parts/shells/thickness_rounding.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// The channel whose inside diameter bounds the bundle: the smaller of the
// front and rear channels; none present keeps the choice of the last pass.
void choose_channel() {
    BUNDLE_MEMORY& m = engine().bundle_memory;
    const float df = ZMAT(2) > 0 ? ZOD(2) - 2 * ZTKS(2) : ZOD(5) - 2 * ZTKS(5);
    const float tr = ZTYP(6) == 5 ? 0.0f : ZTKS(6);
    const float dr = ZMAT(3) > 0 ? ZOD(3) - 2 * ZTKS(3) : ZOD(6) - 2 * tr;
    if (df > 0 && (dr <= 0 || df < dr)) {
        m.channel_wall = ZMAT(2) > 0 ? ZTKS(2) : ZTKS(5);
        m.channel_od = ZMAT(2) > 0 ? ZOD(2) : ZOD(5);
    } else if (dr > 0) {
        m.channel_wall = ZMAT(3) > 0 ? ZTKS(3) : tr;
        m.channel_od = ZMAT(3) > 0 ? ZOD(3) : ZOD(6);
    }
}

// An impingement limit of the tube field: the length given, else a
// percentage of the shell inside diameter, else none.
float field_limit(float length, float percent) {
    if (length > 0) return length;
    if (percent > 0) return percent / 100 * (ZDIMH(1) > 0 ? ZDIMH(1) : ZOD(1) - 2 * ZTKS(1));
    return 0;
}

float as_fraction(float v) {
    return v > 1 ? v / 100 : v;
}

// The spacer pipe material for a baffle material of category k.
float spacer_material(float category) {
    const int option = trunc_to_int(RC(rc::CODE_OPTION));
    if (option == 3) return category <= 2 ? 3402.0f : category == 3 ? 3411.0f : 3461.0f;
    if (option == 2) return 2701.0f;
    static constexpr std::array<float, 10> kPipe{1403, 1404, 1408, 1425, 1434,
                                                 1436, 1432, 1451, 1428, 1428};
    for (int i = 1; i <= 10; ++i)
        if (category == static_cast<float>(i)) return kPipe[i - 1];
    return ZMAT(39);
}

void longitudinal_baffle(float u) {
    RC(rc::ICOMP) = 114;
    const float m114 = bundle_material_category(ZMAT(114));
    ZTKS(114) = (m114 > 2 ? 0.125f : 0.25f) * u;
    if (ZMAT(123) == 3) ZTKS(114) = 0.25f * u;
    ZTKS(114) = B_ROUND_THICKNESS(ZTKS(114), 1, ZMAT(114));
    if (D(1212) == 1) ZTKS(114) = X(1212);
    ZOD(114) = ZOD(1) - 2 * ZTKS(1);
    ZNO(114) = X(203) == 4 ? 2.0f : 1.0f;
    const float s1 = ZTKS(11) + ZTKS(12);
    if (X(203) == 4)
        ZDIMA(114) = 0.5f * (ZDIMB(38) - 2 * ZOD(1) - s1);
    else if (X(203) == 3)
        ZDIMA(114) = ZDIMB(38) - ZOD(1) - s1;
    else
        ZDIMA(114) = ZDIMB(38) - 0.5f * ZOD(1) - s1;
    float length = X(1213) > 0 ? X(1213) : ZDIMA(114);
    float width = X(1214) > 0 ? X(1214) : ZOD(114);
    float material = ZMAT(114);
    float t = ZNO(124);
    fetch_mat_prop(5, material, t);
    float s = engine().material.result(1);
    if (s == 0) {
        material = ZMAT(114) = ZMAT(1);
        t = ZNO(124);
        fetch_mat_prop(5, material, t);
        s = engine().material.result(1);
    }
    auto mc = static_cast<int64_t>(trunc_to_int(bundle_material_category(material)));
    float ds = ZDIMH(1), shell_material = ZMAT(1), lf = u, thickness = ZTKS(114);
    std::array<float, 3> results{};
    float selector = ZDIMG(123), class_code = ZMAT(123);
    int64_t component = 114;
    float ca = X(1217) > 0 ? X(1217) : 0.0f;
    float pressure = X(1215) > 0 ? X(1215) : X(1218);
    float required = 0;
    float pf = X(1) == 3 ? 0.01f : X(1) == 2 ? 0.1f : 1.0f;
    A(21, 114) = static_cast<float>(trunc_to_int(X(1216)));
    B_PASS_PARTITION(length, width, s, mc, ds, shell_material, lf, thickness, results, selector,
                     class_code, component, ca, pressure, required, pf);
    ZDIMF(114) = results[0];
    ZDIMG(114) = results[1];
    ZDIMH(114) = results[2];
    if (!(D(1212) > 0)) ZTKS(114) = std::max(thickness, ZTKS(114));
    ZDIME(114) = required;
}

}  // namespace

float bundle_material_category(float material) {
    float t = ZNO(124);
    fetch_mat_prop(1, material, t);
    return engine().material.result(5);
}

float ubend_required_wall(float t, float od, float radius, float allowance) {
    if (!(radius > 0)) return allowance + t;
    return allowance + t * (1 + od / (4 * radius));
}

void B_BUNDLE() {
    if (engine().option_words.at(1, 2).view() == "DBUG") B_DEBUG_DUMP();
    BUNDLE_MEMORY& mem = engine().bundle_memory;
    const float u = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const bool tube_side = ZTKS(125) != 5.0f;
    const float given_otl = ZDIMI(38);

    // TEMA standard values for the shell and the channel that bounds the
    // bundle.
    StemaArgs st;
    if (tube_side) {
        choose_channel();
        st.shell_wall = ZTKS(1);
        st.channel_wall = mem.channel_wall;
        st.shell_od = ZOD(1);
        st.channel_od = mem.channel_od;
        st.rear_type = ZTYP(3);
        st.class_code = ZMAT(123);
        st.head_clearance_flag = ZMAT(123) == 3 ? 1.0f : ZOD(123) > 1 ? 1.0f : 0.0f;
        st.gap = ZDIMA(32);
        st.bolt_diameter = ZTKS(125) >= 3 && ZTYP(3) >= 60 ? ZOD(102) : 0.0f;
        st.baffle_spacing = ZTYP(39) == 5 ? ZDIME(39) / 2 : ZDIME(39);
        st.tie_rod_count = ZNO(40);
        st.tie_rod_diameter = ZOD(40);
        B_STEMA(st);
        mem.standard_otl = st.otl;
        mem.min_baffle_thickness = st.min_baffle_thickness;
        float otl = st.otl;
        if (given_otl > 0 && given_otl <= ZOD(1) - 2 * ZTKS(1)) otl = given_otl;
        ZDIMI(38) = otl;
    }

    // U-bend minimum diameter and the wall after bending.
    RC(rc::ICOMP) = 38;
    float umin = 0;
    if (ZTYP(3) >= 70 && ZTYP(3) <= 79) {
        umin = ZDIMH(38) > 0 ? ZDIMH(38) : 3 * ZOD(38);
        if (X(202) == 7 && ZMAT(123) <= 3) {
            const float c = A(16, 43);
            const float t = ZDIMG(123) == 4 ? A(21, 38) : std::max(A(21, 38), A(22, 38)) - c;
            const float r = umin / 2;
            A(24, 38) = r;
            const float tb = ubend_required_wall(t, ZOD(38), r, c);
            A(23, 38) = tb;
            if (tb > ZTKS(38)) B_EMIT_MESSAGE(548, msg::WARNING, ZTKS(38), tb);
        }
    }

    // Baffle cuts (fractions of the shell diameter).
    TubeLayoutArgs a;
    float c1 = ZDIME(40);
    if (ZTYP(39) == 2) {
        if (ZDIMB(39) > 0) c1 = ZDIMB(39);
        if (ZDIMC(39) > 0) a.cut2 = as_fraction(ZDIMC(39));
    }
    c1 = as_fraction(c1);
    a.cut1 = c1;
    RC(rc::ICOMP) = 39;
    if (c1 > 0.5f) B_EMIT_MESSAGE(677, msg::WARNING, 0, 0);
    a.lane_width = std::max(X(1166), 0.0f);

    // Impingement limits of the tube field, every pass.
    ZDIMA(43) = field_limit(X(1160), X(1163));
    ZDIMB(43) = field_limit(X(1162), X(1165));
    ZDIMC(43) = field_limit(X(1161), X(1164));
    RC(rc::ICOMP) = 39;

    // Baffles.
    if (ZOD(39) <= 0 && tube_side) ZOD(39) = ZOD(1) - 2 * ZTKS(1) - st.baffle_clearance;
    if (ZTKS(39) <= 0)
        ZTKS(39) = ZTYP(39) == 6 ? u : B_ROUND_THICKNESS(mem.min_baffle_thickness, 1, ZMAT(39));
    const float m39 = static_cast<float>(trunc_to_int(bundle_material_category(ZMAT(39))));
    if (X(1249) <= 0 && RC(255) > 0) {
        const float twice = 2 * ZDIMA(124);
        if (ZTKS(39) < twice) ZTKS(39) = B_ROUND_TO_STEP(twice, 1, RC(1));
    }

    // Tie rods.
    const bool asme = ZDIMG(123) == 1;
    if (X(1183) > 0) {
        if (X(1183) >= 100)
            ZMAT(40) = X(1183);
        else if (RC(rc::CODE_OPTION) > 1)
            ZMAT(40) = ZMAT(39);
        else
            ZMAT(40) = X(1183) >= 2 ? 1504.0f : 1503.0f;
    } else {
        ZMAT(40) = asme ? (m39 >= 2 ? 1504.0f : 1503.0f) : ZMAT(39);
    }
    if (ZNO(40) <= 0) ZNO(40) = st.tie_rod_count;
    if (ZOD(40) <= 0) ZOD(40) = st.tie_rod_diameter;
    if (ZDIMA(40) <= 0) ZDIMA(40) = 0.5f * ZNO(40) + 1;
    if (ZDIMB(40) <= 0) ZDIMB(40) = ZNO(40) - ZDIMA(40);

    // Spacers.
    RC(rc::ICOMP) = 41;
    if (tube_side) {
        if (X(1191) > 0) {
            ZMAT(41) = X(1191) >= 100 ? X(1191) : ZMAT(38);
        } else {
            ZMAT(41) = ZMAT(39);
            const float k = bundle_material_category(ZMAT(39));
            if (k > 0) ZMAT(41) = spacer_material(k);
        }
    }
    ZOD(41) = ZOD(40) + (RC(rc::UNIT_SYSTEM) < 2 ? 0.25f : 6.0f);
    ZTKS(41) = 0.109f * u;
    ZDIMB(41) = 2 * ZNO(39);
    ZDIMA(41) = (ZNO(40) - 2 + ZDIMA(40)) * static_cast<float>(trunc_to_int(0.5f * ZNO(39)));
    ZNO(41) = ZDIMA(41) + ZDIMB(41);
    ZDIMA(42) = 2 * ZDIME(39);
    ZDIMB(42) = ZDIME(39);

    // Impingement plate.
    if (ZTYP(43) > 1) {
        RC(rc::ICOMP) = 43;
        ZTKS(43) = ZTKS(39);
        ZMAT(43) = ZMAT(39);
        ZNO(43) = ZTYP(1) == 40 || ZTYP(1) == 52 ? 2.0f : 1.0f;
    }

    if (ZMAT(114) > 0) longitudinal_baffle(u);

    if (!tube_side) return;
    B_BUNDLE_LAYOUT(a, umin, c1, given_otl);
}

}  // namespace hx
