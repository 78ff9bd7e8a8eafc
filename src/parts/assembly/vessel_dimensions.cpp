// B_MSCDIM: the vessel dimensions no pressure-part calculation sets: pads a
// nozzle flange type excludes, tie-rod lengths from the baffle pitch, bolt
// lengths of the body-flange joints and nozzle flanges, the pass-partition
// plates of the channels (TEMA RCB-9.132 through B_PASS_PARTITION), the
// lifting-lug plates, the turnaround area of a dished rear cover, and the
// checks of the partition groove and of overlapping nozzles.
#include "parts/assembly/vessel_dimensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/run_control.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/assembly/support_common.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/pass_partition.h"
#include "parts/shells/rear_cover_flow_areas.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kBoltLengthStep = 16;  // RUN_CONTROL: 0.5 in or 10 mm

// 3. Tie rods run from the tubesheet to the last baffle.
void tie_rod_lengths() {
    ZDIMC(comp::TIE_RODS) = (ZNO(comp::BAFFLES) - 1) * ZDIME(comp::BAFFLES) + ZDIMD(comp::BAFFLES);
    if (ZDIMB(comp::TIE_RODS) > 0)
        ZDIMD(comp::TIE_RODS) = ZDIMC(comp::TIE_RODS) - ZDIME(comp::BAFFLES);
}

// 4. The raw grip of body-flange joint k (101..106) with bolt diameter d.
float joint_grip(int64_t k, float d) {
    switch (k) {
        case 101:
            return ZTKS(comp::BODY_FLANGE_FIRST) - ZDIMB(comp::BODY_FLANGE_FIRST) +
                   ZTKS(comp::BODY_FLANGE_FIRST + 4) - ZDIMB(comp::BODY_FLANGE_FIRST + 4) +
                   ZTKS(comp::FRONT_TUBESHEET) - ZDIMC(comp::FRONT_TUBESHEET) -
                   ZDIMF(comp::FRONT_TUBESHEET) + 4 * d + ZTKS(comp::FRONT_TUBESHEET_FLANGE) -
                   ZDIMB(comp::FRONT_TUBESHEET_FLANGE) + ZTKS(comp::FRONT_TUBESHEET_VALUES) +
                   2 * ZTKS(comp::BODY_GASKET_FIRST + 1);
        case 102:
            if (X(202) == 5)
                return ZTKS(comp::BODY_FLANGE_FIRST + 1) - ZDIMB(comp::BODY_FLANGE_FIRST + 1) +
                       ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) +
                       ZTKS(comp::REAR_TUBESHEET_FLANGE) - ZDIMB(comp::REAR_TUBESHEET_FLANGE) +
                       4 * d + ZTKS(comp::BODY_GASKET_FIRST + 1) +
                       ZTKS(comp::REAR_TUBESHEET_VALUES);
            if (X(202) == 6)
                return ZTKS(comp::BODY_FLANGE_FIRST + 1) - ZDIMB(comp::BODY_FLANGE_FIRST + 1) +
                       ZTKS(comp::REAR_TUBESHEET) + 4 * d + ZTKS(comp::BODY_GASKET_FIRST + 1);
            return ZTKS(comp::BODY_FLANGE_FIRST + 1) - ZDIMB(comp::BODY_FLANGE_FIRST + 1) +
                   ZTKS(comp::BODY_FLANGE_FIRST + 5) - ZDIMB(comp::BODY_FLANGE_FIRST + 5) +
                   ZTKS(comp::REAR_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) + 4 * d +
                   ZTKS(comp::REAR_TUBESHEET_FLANGE) - ZDIMB(comp::REAR_TUBESHEET_FLANGE) +
                   ZTKS(comp::BODY_GASKET_FIRST + 1);
        case 103:
            return ZTKS(comp::BODY_FLANGE_FIRST + 2) - ZDIMB(comp::BODY_FLANGE_FIRST + 2) +
                   ZTKS(comp::FRONT_COVER) - ZDIMD(comp::FRONT_COVER) + 4 * d +
                   ZTKS(comp::BODY_GASKET_FIRST + 2);
        case 104:
            return ZTKS(comp::BODY_FLANGE_FIRST + 3) - ZDIMB(comp::BODY_FLANGE_FIRST + 3) +
                   ZTKS(comp::REAR_COVER) - ZDIMD(comp::REAR_COVER) + 4 * d +
                   ZTKS(comp::BODY_GASKET_FIRST + 3);
        case 105:
            if (ZTYP(comp::SHELL_COVER) == 1)
                return ZTKS(comp::BODY_FLANGE_FIRST + 5) - ZDIMB(comp::BODY_FLANGE_FIRST + 5) +
                       ZTKS(comp::SHELL_COVER) + 4 * d;
            return ZTKS(comp::BODY_FLANGE_FIRST + 5) + ZTKS(comp::BODY_FLANGE_LAST) -
                   ZDIMB(comp::BODY_FLANGE_LAST) + 4 * d + ZTKS(comp::BODY_GASKET_LAST);
        default:
            return ZDIMB(k);  // 106 keeps the length it holds
    }
}

}  // namespace

float bolt_allowance(float d, float u) {
    if (d >= 3 * u) return 6.375f * u;
    if (d >= 2.5f * u) return 5.375f * u;
    if (d >= 1.875f * u) return 4.6875f * u;
    if (d >= 1.5f * u) return 4.1875f * u;
    if (d >= 1.125f * u) return 3.5f * u;
    return 2.9375f * u;
}

namespace {

void bolt_lengths(float u) {
    for (int64_t k = 101; k <= 106; ++k) {
        if (ZMAT(k) <= 0) continue;
        const float d = ZOD(k);
        const float allowance = X(1245) == 2 ? bolt_allowance(d, u) : 0.0f;
        // A joint whose flanges are not sized yet has no grip: no bolt length
        // (rounding 0 would give a small negative length).
        const float grip = joint_grip(k, d);
        if (grip <= 0) {
            ZDIMB(k) = 0;
            continue;
        }
        ZDIMB(k) = B_ROUND_TO_STEP(grip, 1.0f, RC(kBoltLengthStep)) + X(1283) + allowance;
    }
    // 5. Stud bolts of the nozzle flanges: twice flange plus bolt diameter.
    for (int64_t i = 1; i <= 10; ++i)
        if (ZMAT(comp::nozzle_flange_bolting(i)) > 0)
            ZDIMB(comp::nozzle_flange_bolting(i)) =
                2 * (ZTKS(comp::nozzle_flange(i)) + ZOD(comp::nozzle_flange_bolting(i)));
}

// The plate material and its class, and the allowable stress at the tube
// side temperature (6.2, 6.3).
struct PlateMaterial {
    float m = 0;
    int64_t category = 0, cls = 0;
    float s = 0;
};

PlateMaterial plate_material(float given, float channel) {
    PlateMaterial p;
    p.m = given > 0 ? given : channel;
    float t = ZNO(comp::TUBE_SIDE);
    fetch_mat_prop(1, p.m, t);
    p.category = trunc_to_int64(engine().material.result(mhw::PRODUCT_FORM));
    p.cls = trunc_to_int64(engine().material.result(mhw::CATEGORY));
    const float preferred = engine().material.result(mhw::PLATE_EQUIVALENT);
    if (given <= 0) {
        if (preferred > 0)
            p.m = preferred;
        else if (p.category == 1 || p.category == 2 || p.category == 25 || p.category == 26)
            p.m = p.cls < 3 ? 1109.0f : 1124.0f;
    }
    t = ZNO(comp::TUBE_SIDE);
    fetch_mat_prop(5, p.m, t);
    // Under the European rules, where the material data answer the strength
    // value K, the plate is worked with the design stress K / 1.5.
    p.s = design_stress_from_fetch(engine().material.result(1), p.m);
    return p;
}

// The thickness and the allowable pressures of plate `component` (44, 45).
struct PlateResult {
    float t = 0, t_req = 0;
    std::array<float, 3> thickness{};
};

PlateResult size_plate(int64_t component, float a, float b, PlateMaterial& pm, float d,
                       float channel_material, float t_in, float q, float pf,
                       bool edge_from_construction) {
    PlateResult r;
    float u = length_factor(), code = RC(rc::CODE_OPTION), cls = ZMAT(comp::GENERAL_CODES);
    float ca = X(93) > 0 ? X(93) : 0.0f;
    r.t = t_in;
    int64_t comp = component;
    int64_t category = pm.cls;
    B_PASS_PARTITION(a, b, pm.s, category, d, channel_material, u, r.t, r.thickness, code, cls,
                     comp, ca, q, r.t_req, pf, edge_from_construction);
    return r;
}

// What the front plates hand to the rear ones: the pressure difference
// (before the front's own override), the thickness, and whether the edge
// condition came from the front plate's construction.
struct FrontPlate {
    float p = 0, t = 0;
    bool edge_from_construction = false;
};

// 6. The front plates (component 44).
FrontPlate front_plates(float pf) {
    FrontPlate front;
    const int64_t j = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? 2 : 5;
    PlateMaterial pm = plate_material(ZMAT(comp::FRONT_PASS_PLATE), ZMAT(j));
    const float n = ZDIMC(comp::TUBE_SIDE);
    int64_t full = 0, half = 0;
    if (ZTYP(comp::FRONT_PASS_PLATE) == 1) {
        full = 1;
        half = trunc_to_int64((n - 2) * 0.5f);
        RC(rc::ICOMP) = 44;
    } else {
        full = trunc_to_int64(n * 0.5f);
    }
    full = std::max<int64_t>(full, 0);
    half = std::max<int64_t>(half, 0);
    const float inside = ZOD(j) - 2 * ZTKS(j);
    if (full > 0) {
        if (ZMAT(comp::FRONT_PASS_PLATE) <= 0) ZMAT(comp::FRONT_PASS_PLATE) = pm.m;
        ZOD(comp::FRONT_PASS_PLATE) = inside;
        ZNO(comp::FRONT_PASS_PLATE) = ZDIMA(comp::FRONT_HEAD_CYLINDER) + ZDIMB(comp::FRONT_COVER);
        const float e1 = X(201) == 2 ? ZTKS(comp::FRONT_COVER) : 0.0f;
        const float e2 = X(201) == 1 ? 0.0f : ZDIMB(comp::FRONT_COVER);
        if (ZMAT(comp::BODY_FLANGE_FIRST) > 0 && ZTYP(comp::BODY_FLANGE_FIRST) == 41)
            ZNO(comp::FRONT_PASS_PLATE) =
                cell::body_flange_overall_length(comp::BODY_FLANGE_FIRST) +
                ZDIMA(comp::FRONT_HEAD_CYLINDER) + ZDIMB(comp::FRONT_COVER) - e1;
        if (ZMAT(comp::BODY_FLANGE_FIRST + 2) > 0 && ZTYP(comp::BODY_FLANGE_FIRST + 2) == 41)
            ZNO(comp::FRONT_PASS_PLATE) =
                cell::body_flange_overall_length(comp::BODY_FLANGE_FIRST) +
                cell::body_flange_overall_length(comp::BODY_FLANGE_FIRST + 2) +
                ZDIMA(comp::FRONT_HEAD_CYLINDER) - e1 + e2;
        ZDIMA(comp::FRONT_PASS_PLATE) = static_cast<float>(full);
    }
    if (half > 0) {
        ZDIMD(comp::FRONT_PASS_PLATE) = static_cast<float>(half);
        ZDIMC(comp::FRONT_PASS_PLATE) = ZDIMA(comp::FRONT_HEAD_CYLINDER) + ZDIMB(comp::FRONT_COVER);
        ZDIMB(comp::FRONT_PASS_PLATE) = inside / 2;
    }

    // 6.7 Edge support and the plate sides. Without a code, a bonnet's
    // plate is welded into it on three sides and sits in the tubesheet's
    // groove on the fourth: edge condition 1 by its construction.
    int64_t k = trunc_to_int64(X(1639));
    if (X(1152) > 1 && X(201) == 2 && X(1639) <= 0) {
        k = 1;
        front.edge_from_construction = true;
    }
    cell::pass_plate_edge_condition(comp::FRONT_PASS_PLATE) = static_cast<float>(k);
    float a = ZOD(comp::FRONT_PASS_PLATE), b = ZNO(comp::FRONT_PASS_PLATE);
    if (k != 1) {
        a = std::max(ZOD(comp::FRONT_PASS_PLATE), ZNO(comp::FRONT_PASS_PLATE));
        b = std::min(ZOD(comp::FRONT_PASS_PLATE), ZNO(comp::FRONT_PASS_PLATE));
    }
    if (X(26) > 0) a = X(26);
    if (X(27) > 0) b = X(27);

    // 6.8 Pressure difference across the plate.
    const auto passes = trunc_to_int64(X(1152));
    float p = X(1671);
    if (passes >= 4) p = X(1671) / static_cast<float>(passes / 2);
    front.p = p;
    if (X(1256) == -1) X(1256) = 0;
    if (X(1256) > 0 && D(1256) == 1) p = X(1256);

    float t = ZTKS(comp::FRONT_PASS_PLATE);
    if (ZDIMC(comp::TUBE_SIDE) >= 2 && ZMAT(comp::FRONT_PASS_PLATE) > 0) {
        const float d = j == 2 ? ZDIMH(comp::FRONT_HEAD_CYLINDER)
                               : ZOD(comp::FRONT_COVER) - 2 * ZTKS(comp::FRONT_COVER);
        const PlateResult r = size_plate(44, a, b, pm, d, ZMAT(j), ZTKS(comp::FRONT_PASS_PLATE), p,
                                         pf, front.edge_from_construction);
        t = r.t;
        ZDIMF(comp::SPACERS) = r.thickness[0];
        ZDIMG(comp::SPACERS) = r.thickness[1];
        ZDIMH(comp::SPACERS) = r.thickness[2];
        if (ZTKS(comp::FRONT_PASS_PLATE) <= 0) ZTKS(comp::FRONT_PASS_PLATE) = t;
        ZDIMF(comp::FRONT_PASS_PLATE) = r.t_req;
    }
    front.t = t;
    return front;
}

// 7. The rear plates (component 45).
void rear_plates(float pf, const FrontPlate& front) {
    const int64_t j = ZOD(comp::REAR_HEAD_CYLINDER) > 0 ? 3 : 6;
    if (ZMAT(j) <= 0) return;
    RC(rc::ICOMP) = 45;
    PlateMaterial pm = plate_material(ZMAT(comp::REAR_PASS_PLATE), ZMAT(j));
    const float n = ZDIMC(comp::TUBE_SIDE);
    int64_t full = 0, half = 0;
    const auto code = trunc_to_int64(ZTYP(comp::FRONT_PASS_PLATE));
    if (code == 2) {
        full = 1;
        half = trunc_to_int64(n * 0.5f);
    } else if (code == 1 || code == 3) {
        full = trunc_to_int64((n - 2) * 0.5f + 0.6f);
    }
    full = std::max<int64_t>(full, 0);
    half = std::max<int64_t>(half, 0);
    if (ZTKS(comp::REAR_PASS_PLATE) <= 0) ZTKS(comp::REAR_PASS_PLATE) = front.t;
    if (ZMAT(comp::REAR_PASS_PLATE) <= 0) ZMAT(comp::REAR_PASS_PLATE) = pm.m;
    const float inside = ZOD(j) - 2 * ZTKS(j);
    ZDIMA(comp::REAR_PASS_PLATE) = static_cast<float>(full);
    ZOD(comp::REAR_PASS_PLATE) = inside;
    ZNO(comp::REAR_PASS_PLATE) = ZDIMA(comp::REAR_HEAD_CYLINDER) + ZDIMB(comp::REAR_COVER);
    ZDIMD(comp::REAR_PASS_PLATE) = static_cast<float>(half);
    ZDIMC(comp::REAR_PASS_PLATE) = ZDIMA(comp::REAR_HEAD_CYLINDER) + ZDIMB(comp::REAR_COVER);
    ZDIMB(comp::REAR_PASS_PLATE) = inside / 2;

    const float p = X(1664) > 0 ? X(1664) : front.p;
    // Without a code of its own the rear plate takes the front's; the plate
    // of a floating head's dished cover is welded into it on three sides:
    // edge condition 1 by its construction.
    int64_t k = X(1662) > 0
                    ? trunc_to_int64(X(1662))
                    : trunc_to_int64(cell::pass_plate_edge_condition(comp::FRONT_PASS_PLATE));
    bool construction = !(X(1662) > 0) && front.edge_from_construction;
    if (X(202) == 5 && X(1152) > 1 && X(1662) <= 0) {
        k = 1;
        construction = true;
    }
    cell::pass_plate_edge_condition(comp::REAR_PASS_PLATE) = static_cast<float>(k);
    const float a =
        X(28) > 0 ? X(28) : std::max(ZNO(comp::REAR_PASS_PLATE), ZOD(comp::REAR_PASS_PLATE));
    const float b =
        X(29) > 0 ? X(29) : std::min(ZNO(comp::REAR_PASS_PLATE), ZOD(comp::REAR_PASS_PLATE));
    const float d = j == 3 ? ZDIMH(comp::REAR_HEAD_CYLINDER)
                           : ZOD(comp::REAR_COVER) - 2 * ZTKS(comp::REAR_COVER);
    const PlateResult r =
        size_plate(45, a, b, pm, d, ZMAT(j), ZTKS(comp::REAR_PASS_PLATE), p, pf, construction);
    cell::rear_pass_plate_thickness(1) = r.thickness[0];
    cell::rear_pass_plate_thickness(2) = r.thickness[1];
    cell::rear_pass_plate_thickness(3) = r.thickness[2];
    ZTKS(comp::REAR_PASS_PLATE) = r.t;
    ZDIMF(comp::REAR_PASS_PLATE) = r.t_req;
}

// 9. The partition groove must take the plate and its clearance.
void groove_check(float u) {
    if (ZMAT(comp::FRONT_PASS_PLATE) <= 0) return;
    const float clearance = ZMAT(comp::GENERAL_CODES) == 3 ? 0.25f * u : 0.125f * u;
    if (cell::pass_lane_width() > 0 && ZTKS(comp::FRONT_PASS_PLATE) > 0) {
        const float t = X(1146) > 0 ? X(1146) : ZTKS(comp::FRONT_PASS_PLATE);
        if (cell::pass_lane_width() < t + clearance) {
            RC(rc::ICOMP) = 44;
            B_EMIT_MESSAGE(906, msg::WARNING, cell::pass_lane_width(), t + clearance);
            return;
        }
    }
    RC(rc::ICOMP) = 10;
}

// 11. Radial nozzles all round the vessel whose reinforcement envelopes
// (largest of nozzle, dome head, flange and pad) overlap.
void nozzle_overlap() {
    std::vector<int64_t> on;
    for (int64_t i = 61; i <= 70; ++i)
        if (ZNO(i) == 1 && ZDIMB(i) == 360) on.push_back(i);
    auto envelope = [](int64_t i) {
        return std::max({ZOD(i), ZOD(i + 10), ZOD(i + 20), ZOD(i + 30)});
    };
    for (std::size_t x = 0; x < on.size(); ++x) {
        for (std::size_t y = x + 1; y < on.size(); ++y) {
            const int64_t i = on[x], k = on[y];
            const float dx = ZDIME(i - 10) - ZDIME(k - 10), dy = ZDIMF(i - 10) - ZDIMF(k - 10);
            if (std::sqrt(dx * dx + dy * dy) < (envelope(i) + envelope(k)) / 2) {
                RC(rc::ICOMP) = 0;
                B_EMIT_MESSAGE(899, msg::WARNING, 0.0f, 0.0f);
                return;
            }
        }
    }
}

}  // namespace

void B_MSCDIM() {
    host_status_line(1, " B_MSCDIM - Calculating vessel dimensions");
    const float u = length_factor();
    const float pf = X(1) == 3 ? 0.01f : (X(1) == 2 ? 0.1f : 1.0f);
    RC(rc::ICOMP) = 0;

    // 2. A flange type that excludes a pad removes it.
    for (int64_t i = 1; i <= 10; ++i)
        if (ZTYP(comp::nozzle_flange(i)) == 48 || ZTYP(comp::nozzle_flange(i)) == 56)
            ZMAT(comp::nozzle_pad(i)) = 0;

    tie_rod_lengths();
    bolt_lengths(u);

    FrontPlate front;
    front.t = ZTKS(comp::FRONT_PASS_PLATE);
    if (ZDIMC(comp::TUBE_SIDE) > 1) front = front_plates(pf);
    if (ZDIMC(comp::TUBE_SIDE) >= 3) rear_plates(pf, front);

    // 8. Lifting-lug plates.
    for (int64_t i = 8; i <= 10; ++i) {
        if (ZMAT(i) <= 0) continue;
        ZOD(i) = 3 * u;
        ZTKS(i) = 0.5f * u;
    }

    groove_check(u);

    // 10. Turnaround area inside a dished rear cover.
    const auto cover = trunc_to_int64(ZTYP(comp::REAR_COVER));
    if (ZTKS(comp::TUBE_SIDE) == 3 && (cover == 2 || cover == 3 || cover == 5)) {
        float od = ZOD(comp::TUBES), wall = ZTKS(comp::TUBES), n = ZNO(comp::TUBES),
              tc = ZTKS(comp::REAR_COVER), cod = ZOD(comp::REAR_COVER);
        B_FLAREA(od, wall, n, tc, cod, ZDIME(comp::REAR_COVER));
    }

    nozzle_overlap();
}

}  // namespace hx
