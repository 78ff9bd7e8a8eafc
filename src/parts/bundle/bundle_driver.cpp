/*
 * Prepares the bundle's entries in the Master Array for the tube layout. B_BUNDLE takes the
 * standard values for the shell and the governing channel first, because the baffle diameter, tie
 * rods and outer tube limit default to them; the baffle thickness then feeds the impingement
 * plate, and the tie-rod figures feed the spacers. Material lookups answer through the shared
 * engine().material, so a result must be copied out before the next lookup. The channel size,
 * standard tube limit and least baffle thickness stay in bundle_memory between calls. Without a
 * tube side, the standard values and the layout step are skipped.
 */
#include "parts/bundle/bundle_driver.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/bundle/tema_standard_values.h"
#include "parts/flanges/european_rules_units.h"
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
    const float df = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0
                         ? ZOD(comp::FRONT_HEAD_CYLINDER) - 2 * ZTKS(comp::FRONT_HEAD_CYLINDER)
                         : ZOD(comp::FRONT_COVER) - 2 * ZTKS(comp::FRONT_COVER);
    // A rear cover of type 5 counts with no wall, so its outside diameter stands as the inside
    // diameter in the comparison below, and a wall of 0 is stored with it.
    const float tr = ZTYP(comp::REAR_COVER) == 5 ? 0.0f : ZTKS(comp::REAR_COVER);
    const float dr = ZMAT(comp::REAR_HEAD_CYLINDER) > 0
                         ? ZOD(comp::REAR_HEAD_CYLINDER) - 2 * ZTKS(comp::REAR_HEAD_CYLINDER)
                         : ZOD(comp::REAR_COVER) - 2 * tr;
    // The front channel wins only when it is strictly smaller or the rear has no positive
    // diameter. With 23.25 at the front and 23.0 at the rear the rear pair is stored; equal
    // diameters also take the rear.
    if (df > 0 && (dr <= 0 || df < dr)) {
        m.channel_wall = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                                             : ZTKS(comp::FRONT_COVER);
        m.channel_od = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? ZOD(comp::FRONT_HEAD_CYLINDER)
                                                           : ZOD(comp::FRONT_COVER);
    } else if (dr > 0) {
        m.channel_wall = ZMAT(comp::REAR_HEAD_CYLINDER) > 0 ? ZTKS(comp::REAR_HEAD_CYLINDER) : tr;
        m.channel_od = ZMAT(comp::REAR_HEAD_CYLINDER) > 0 ? ZOD(comp::REAR_HEAD_CYLINDER)
                                                          : ZOD(comp::REAR_COVER);
    }
}

// An impingement limit of the tube field: the length given, else a
// percentage of the shell inside diameter, else none.
float field_limit(float length, float percent) {
    // A length beats a percentage when both are given; 10 percent of a 23.25 inside diameter gives
    // 2.325. The stored inside diameter ZDIMH is preferred, and the outside diameter less two
    // walls serves while it is unset.
    if (length > 0) return length;
    if (percent > 0)
        return percent / 100 *
               (ZDIMH(comp::SHELL) > 0 ? ZDIMH(comp::SHELL)
                                       : ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL));
    return 0;
}

// Cuts may arrive as percentages or as fractions: 25 becomes 0.25, and 0.25 stays. The value 1
// itself passes as a fraction, the whole diameter.
float as_fraction(float v) {
    return v > 1 ? v / 100 : v;
}

// The spacer pipe material for a baffle material of category k.
float spacer_material(float category) {
    // The code option picks the material series before the category matters: option 3 has three
    // pipe materials, option 2 a single one, and the remaining options use the table.
    const int option = trunc_to_int(RC(rc::CODE_OPTION));
    if (option == 3) return category <= 2 ? 3402.0f : category == 3 ? 3411.0f : 3461.0f;
    if (option == 2) return 2701.0f;
    static constexpr std::array<float, 10> kPipe{1403, 1404, 1408, 1425, 1434,
                                                 1436, 1432, 1451, 1428, 1428};
    // The exact comparison with 1 to 10 means that a fractional or out-of-range category finds no
    // entry, and the spacer then takes the baffle's own material.
    for (int i = 1; i <= 10; ++i)
        if (category == static_cast<float>(i)) return kPipe[i - 1];
    return ZMAT(comp::BAFFLES);
}

// Sets a starting thickness and the plate's extent, finds a design stress, then lets
// B_PASS_PARTITION work out the required thickness. The shell, tubesheet and tube figures must be
// in the Master Array already; u is one inch in the working length unit.
void longitudinal_baffle(float u) {
    RC(rc::ICOMP) = 114;
    const float m114 = bundle_material_category(ZMAT(comp::LONGITUDINAL_BAFFLE));
    // The start is 1/8 in for categories above 2 and 1/4 in otherwise; standard 3 takes 1/4 in
    // whatever the category. A given thickness replaces it after the rounding, so the given figure
    // is used unrounded.
    ZTKS(comp::LONGITUDINAL_BAFFLE) = (m114 > 2 ? 0.125f : 0.25f) * u;
    if (ZMAT(comp::GENERAL_CODES) == 3) ZTKS(comp::LONGITUDINAL_BAFFLE) = 0.25f * u;
    ZTKS(comp::LONGITUDINAL_BAFFLE) =
        B_ROUND_THICKNESS(ZTKS(comp::LONGITUDINAL_BAFFLE), 1, ZMAT(comp::LONGITUDINAL_BAFFLE));
    if (D(1212) == 1) ZTKS(comp::LONGITUDINAL_BAFFLE) = X(1212);
    ZOD(comp::LONGITUDINAL_BAFFLE) = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL);
    ZNO(comp::LONGITUDINAL_BAFFLE) = X(203) == 4 ? 2.0f : 1.0f;
    // Both tubesheets and a share of the shell diameter come off the tube length ZDIMB. With 240
    // of tube, a 24 shell and 4 of tubesheets, type 4 gives two plates of 94, type 3 one of 212
    // and the other types one of 224.
    const float s1 = ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::REAR_TUBESHEET);
    if (X(203) == 4)
        ZDIMA(comp::LONGITUDINAL_BAFFLE) = 0.5f * (ZDIMB(comp::TUBES) - 2 * ZOD(comp::SHELL) - s1);
    else if (X(203) == 3)
        ZDIMA(comp::LONGITUDINAL_BAFFLE) = ZDIMB(comp::TUBES) - ZOD(comp::SHELL) - s1;
    else
        ZDIMA(comp::LONGITUDINAL_BAFFLE) = ZDIMB(comp::TUBES) - 0.5f * ZOD(comp::SHELL) - s1;
    float length = X(1213) > 0 ? X(1213) : ZDIMA(comp::LONGITUDINAL_BAFFLE);
    float width = X(1214) > 0 ? X(1214) : ZOD(comp::LONGITUDINAL_BAFFLE);
    float material = ZMAT(comp::LONGITUDINAL_BAFFLE);
    float t = ZNO(comp::SHELL_SIDE);
    fetch_mat_prop(5, material, t);
    float s = engine().material.result(1);
    // A zero stress means the plate material gave no value, so the shell material replaces it, in
    // the Master Array as well. The temperature is loaded again so that the second lookup does not
    // depend on what the first left in t.
    if (s == 0) {
        material = ZMAT(comp::LONGITUDINAL_BAFFLE) = ZMAT(comp::SHELL);
        t = ZNO(comp::SHELL_SIDE);
        fetch_mat_prop(5, material, t);
        s = engine().material.result(1);
    }
    // Under the European rules the material data answer the strength value
    // K; the baffle plate is worked with the design stress K / 1.5.
    s = design_stress_from_fetch(s, material);
    // This lookup overwrites the material results, which is why the stress was copied into s
    // first. It uses the material left after any switch to the shell's.
    auto mc = static_cast<int64_t>(trunc_to_int(bundle_material_category(material)));
    float ds = ZDIMH(comp::SHELL), shell_material = ZMAT(comp::SHELL), lf = u,
          thickness = ZTKS(comp::LONGITUDINAL_BAFFLE);
    std::array<float, 3> results{};
    float selector = ZDIMG(comp::GENERAL_CODES), class_code = ZMAT(comp::GENERAL_CODES);
    int64_t component = 114;
    float ca = X(1217) > 0 ? X(1217) : 0.0f;
    float pressure = X(1215) > 0 ? X(1215) : X(1218);
    float required = 0;
    float pf = X(1) == 3 ? 0.01f : X(1) == 2 ? 0.1f : 1.0f;
    A(21, comp::LONGITUDINAL_BAFFLE) = static_cast<float>(trunc_to_int(X(1216)));
    B_PASS_PARTITION(length, width, s, mc, ds, shell_material, lf, thickness, results, selector,
                     class_code, component, ca, pressure, required, pf);
    ZDIMF(comp::LONGITUDINAL_BAFFLE) = results[0];
    ZDIMG(comp::LONGITUDINAL_BAFFLE) = results[1];
    ZDIMH(comp::LONGITUDINAL_BAFFLE) = results[2];
    // A given thickness stands even when the calculation asks for more; the required figure is
    // still stored below. Otherwise the larger of the calculated and starting thicknesses is kept.
    if (!(D(1212) > 0))
        ZTKS(comp::LONGITUDINAL_BAFFLE) = std::max(thickness, ZTKS(comp::LONGITUDINAL_BAFFLE));
    ZDIME(comp::LONGITUDINAL_BAFFLE) = required;
}

}  // namespace

// Each call runs a new header lookup and replaces the shared material results, so a stress or
// modulus still needed must be copied out before calling.
float bundle_material_category(float material) {
    float t = ZNO(comp::SHELL_SIDE);
    fetch_mat_prop(1, material, t);
    return engine().material.result(mhw::CATEGORY);
}

float ubend_required_wall(float t, float od, float radius, float allowance) {
    if (!(radius > 0)) return allowance + t;
    return allowance + t * (1 + od / (4 * radius));
}

void B_BUNDLE() {
    if (engine().option_words.at(1, 2).view() == "DBUG") B_DEBUG_DUMP();
    BUNDLE_MEMORY& mem = engine().bundle_memory;
    const float u = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const bool tube_side = ZTKS(comp::TUBE_SIDE) != 5.0f;
    // Saved before ZDIMI is overwritten with the chosen limit; B_BUNDLE_LAYOUT compares this entry
    // value with the standard one.
    const float given_otl = ZDIMI(comp::TUBES);

    // TEMA standard values for the shell and the channel that bounds the
    // bundle.
    StemaArgs st;
    if (tube_side) {
        choose_channel();
        st.shell_wall = ZTKS(comp::SHELL);
        st.channel_wall = mem.channel_wall;
        st.shell_od = ZOD(comp::SHELL);
        st.channel_od = mem.channel_od;
        st.rear_type = ZTYP(comp::REAR_HEAD_CYLINDER);
        st.class_code = ZMAT(comp::GENERAL_CODES);
        st.head_clearance_flag = ZMAT(comp::GENERAL_CODES) == 3 ? 1.0f
                                 : ZOD(comp::GENERAL_CODES) > 1 ? 1.0f
                                                                : 0.0f;
        st.gap = ZDIMA(comp::BODY_GASKET_FIRST + 1);
        st.bolt_diameter = ZTKS(comp::TUBE_SIDE) >= 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 60
                               ? ZOD(comp::BODY_BOLTING_FIRST + 1)
                               : 0.0f;
        // Baffle type 5 passes half its spacing to the standard values; the stored spacing does
        // not change.
        st.baffle_spacing =
            ZTYP(comp::BAFFLES) == 5 ? ZDIME(comp::BAFFLES) / 2 : ZDIME(comp::BAFFLES);
        st.tie_rod_count = ZNO(comp::TIE_RODS);
        st.tie_rod_diameter = ZOD(comp::TIE_RODS);
        B_STEMA(st);
        mem.standard_otl = st.otl;
        mem.min_baffle_thickness = st.min_baffle_thickness;
        float otl = st.otl;
        // A given limit is taken only if it fits inside the shell; an unset or oversized one gives
        // way to the standard.
        if (given_otl > 0 && given_otl <= ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL)) otl = given_otl;
        ZDIMI(comp::TUBES) = otl;
    }

    // U-bend minimum diameter and the wall after bending.
    RC(rc::ICOMP) = 38;
    // Stays 0 unless the rear head is of type 70 to 79, and the layout step leaves out the U-bend
    // schedule on that zero. Without a given diameter it is three tube diameters: 2.25 for a 0.75
    // tube, a bend radius of 1.125.
    float umin = 0;
    if (ZTYP(comp::REAR_HEAD_CYLINDER) >= 70 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 79) {
        umin = ZDIMH(comp::TUBES) > 0 ? ZDIMH(comp::TUBES) : 3 * ZOD(comp::TUBES);
        if (X(202) == 7 && ZMAT(comp::GENERAL_CODES) <= 3) {
            const float c = A(16, comp::IMPINGEMENT_PLATE);
            // Thinning applies to the wall without allowance, so c comes off the larger required
            // thickness here and ubend_required_wall adds it back. Where ZDIMG is 4, A(21) goes in
            // as it stands.
            const float t = ZDIMG(comp::GENERAL_CODES) == 4
                                ? A(21, comp::TUBES)
                                : std::max(A(21, comp::TUBES), A(22, comp::TUBES)) - c;
            const float r = umin / 2;
            A(24, comp::TUBES) = r;
            const float tb = ubend_required_wall(t, ZOD(comp::TUBES), r, c);
            A(23, comp::TUBES) = tb;
            // This only warns; the tube wall itself is not raised.
            if (tb > ZTKS(comp::TUBES)) B_EMIT_MESSAGE(548, msg::WARNING, ZTKS(comp::TUBES), tb);
        }
    }

    // Baffle cuts (fractions of the shell diameter).
    TubeLayoutArgs a;
    float c1 = ZDIME(comp::TIE_RODS);
    if (ZTYP(comp::BAFFLES) == 2) {
        if (ZDIMB(comp::BAFFLES) > 0) c1 = ZDIMB(comp::BAFFLES);
        if (ZDIMC(comp::BAFFLES) > 0) a.cut2 = as_fraction(ZDIMC(comp::BAFFLES));
    }
    // The conversion has to precede the comparison with 0.5: a cut of 45 becomes 0.45 and passes,
    // while 55 draws the warning and is still used.
    c1 = as_fraction(c1);
    a.cut1 = c1;
    RC(rc::ICOMP) = 39;
    if (c1 > 0.5f) B_EMIT_MESSAGE(677, msg::WARNING, 0, 0);
    a.lane_width = std::max(X(1166), 0.0f);

    // Impingement limits of the tube field, every pass.
    ZDIMA(comp::IMPINGEMENT_PLATE) = field_limit(X(1160), X(1163));
    // The item numbers cross over here: ZDIMB, later the bottom limit, comes from 1162 and 1165,
    // and ZDIMC, the side limit, from 1161 and 1164.
    ZDIMB(comp::IMPINGEMENT_PLATE) = field_limit(X(1162), X(1165));
    ZDIMC(comp::IMPINGEMENT_PLATE) = field_limit(X(1161), X(1164));
    RC(rc::ICOMP) = 39;

    // Baffles.
    if (ZOD(comp::BAFFLES) <= 0 && tube_side)
        ZOD(comp::BAFFLES) = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL) - st.baffle_clearance;
    // An unset thickness becomes one inch for type 6 baffles, otherwise the least standard
    // thickness rounded for the material.
    if (ZTKS(comp::BAFFLES) <= 0)
        ZTKS(comp::BAFFLES) = ZTYP(comp::BAFFLES) == 6 ? u
                                                       : B_ROUND_THICKNESS(mem.min_baffle_thickness,
                                                                           1, ZMAT(comp::BAFFLES));
    const float m39 =
        static_cast<float>(trunc_to_int(bundle_material_category(ZMAT(comp::BAFFLES))));
    // This lower bound applies to a given thickness too, and is settled before the impingement
    // plate copies the baffle thickness.
    if (X(1249) <= 0 && RC(255) > 0) {
        const float twice = 2 * ZDIMA(comp::SHELL_SIDE);
        if (ZTKS(comp::BAFFLES) < twice) ZTKS(comp::BAFFLES) = B_ROUND_TO_STEP(twice, 1, RC(1));
    }

    // Tie rods.
    const bool asme = ZDIMG(comp::GENERAL_CODES) == 1;
    // X(1183) holds either a material number, from 100 up, or a short choice code. Under code
    // options above 1 the choice code simply means the baffle material.
    if (X(1183) > 0) {
        if (X(1183) >= 100)
            ZMAT(comp::TIE_RODS) = X(1183);
        else if (RC(rc::CODE_OPTION) > 1)
            ZMAT(comp::TIE_RODS) = ZMAT(comp::BAFFLES);
        else
            ZMAT(comp::TIE_RODS) = X(1183) >= 2 ? 1504.0f : 1503.0f;
    } else {
        ZMAT(comp::TIE_RODS) = asme ? (m39 >= 2 ? 1504.0f : 1503.0f) : ZMAT(comp::BAFFLES);
    }
    if (ZNO(comp::TIE_RODS) <= 0) ZNO(comp::TIE_RODS) = st.tie_rod_count;
    if (ZOD(comp::TIE_RODS) <= 0) ZOD(comp::TIE_RODS) = st.tie_rod_diameter;
    // Eight tie rods split into 5 and 3; the first figure enters the spacer count again below.
    if (ZDIMA(comp::TIE_RODS) <= 0) ZDIMA(comp::TIE_RODS) = 0.5f * ZNO(comp::TIE_RODS) + 1;
    if (ZDIMB(comp::TIE_RODS) <= 0)
        ZDIMB(comp::TIE_RODS) = ZNO(comp::TIE_RODS) - ZDIMA(comp::TIE_RODS);

    // Spacers.
    RC(rc::ICOMP) = 41;
    if (tube_side) {
        if (X(1191) > 0) {
            ZMAT(comp::SPACERS) = X(1191) >= 100 ? X(1191) : ZMAT(comp::TUBES);
        } else {
            // Set first so that it remains when the category lookup gives nothing positive.
            ZMAT(comp::SPACERS) = ZMAT(comp::BAFFLES);
            const float k = bundle_material_category(ZMAT(comp::BAFFLES));
            if (k > 0) ZMAT(comp::SPACERS) = spacer_material(k);
        }
    }
    ZOD(comp::SPACERS) = ZOD(comp::TIE_RODS) + (RC(rc::UNIT_SYSTEM) < 2 ? 0.25f : 6.0f);
    ZTKS(comp::SPACERS) = 0.109f * u;
    ZDIMB(comp::SPACERS) = 2 * ZNO(comp::BAFFLES);
    // With 8 tie rods, 5 of them in ZDIMA, and 11 baffles this is (8 - 2 + 5) * 5 = 55, the half
    // count 5.5 being cut to 5; ZDIMB is 22 and the total 77.
    ZDIMA(comp::SPACERS) = (ZNO(comp::TIE_RODS) - 2 + ZDIMA(comp::TIE_RODS)) *
                           static_cast<float>(trunc_to_int(0.5f * ZNO(comp::BAFFLES)));
    ZNO(comp::SPACERS) = ZDIMA(comp::SPACERS) + ZDIMB(comp::SPACERS);
    cell::spacer_length(1) = 2 * ZDIME(comp::BAFFLES);
    cell::spacer_length(2) = ZDIME(comp::BAFFLES);

    // Impingement plate.
    if (ZTYP(comp::IMPINGEMENT_PLATE) > 1) {
        RC(rc::ICOMP) = 43;
        ZTKS(comp::IMPINGEMENT_PLATE) = ZTKS(comp::BAFFLES);
        ZMAT(comp::IMPINGEMENT_PLATE) = ZMAT(comp::BAFFLES);
        ZNO(comp::IMPINGEMENT_PLATE) =
            ZTYP(comp::SHELL) == 40 || ZTYP(comp::SHELL) == 52 ? 2.0f : 1.0f;
    }

    if (ZMAT(comp::LONGITUDINAL_BAFFLE) > 0) longitudinal_baffle(u);

    if (!tube_side) return;
    B_BUNDLE_LAYOUT(a, umin, c1, given_otl);
}

}  // namespace hx
