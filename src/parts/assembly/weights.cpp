// B_MASS2: the metal weight of every part of the vessel from its dimensions
// and density, its lever arm along the vessel axis (from the front face of
// the layer in front of the front tubesheet, positive towards the rear), the
// empty, bundle, front-end and rear-end weights and the longitudinal centre
// of gravity. The contents, insulation and flooded weights follow in
// B_VOLUMES.
#include "parts/assembly/weights.h"

#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/volumes.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// The groups a part's weight is added to besides the total.
enum Group : unsigned { kNone = 0, kFront = 1, kRear = 2, kBundle = 4 };

struct PartWeight {
    float w = 0;  // weight
    float d = 0;  // lever arm
    unsigned groups = kNone;
};

bool front_in_bundle() {
    return ZTYP(comp::FRONT_HEAD_CYLINDER) == 31;  // the front head comes out with the bundle
}
bool rear_in_bundle(float low) {
    return ZTYP(comp::REAR_HEAD_CYLINDER) >= low && ZTYP(comp::REAR_HEAD_CYLINDER) <= 70;
}
unsigned if_set(bool on, Group g) {
    return on ? g : kNone;
}

// Weight density of a material (header word 11); the steel default when the
// material has none or under Division 2 in metric units.
float part_density(float material) {
    const float system = ZTKS(comp::SHELL_SIDE);
    float t = ZNO(comp::SHELL_SIDE);
    B_GET_MAT_PROP(1, material, t, 0.0f, 0.0f);
    float rho = engine().material.result(11);
    if (system == 2) rho *= 9.807f;
    if (rho == 0 || (ZDIMG(comp::GENERAL_CODES) == 3 && system == 3)) {
        if (system == 2)
            rho = 7.698495e-5f;
        else if (system == 3)
            rho = 7.85e-6f;
        else
            rho = 0.283f;
    }
    return rho;
}

// The lengths and arms of the vessel as they stand when the weights run.
struct Arms {
    float u = 1;   // length factor
    float U = 1;   // length factor of the unit system
    float kf = 1;  // fin-count factor
    float S = 0, F = 0, R = 0;
    float T = 0, K = 0, Q = 0;  // tubes, tie rods, kettle reducer: set in turn
    float last_dome_factor = kQuarterPi4;
};

// A cylinder wall: pi rho L (D - t) t.
float cylinder_wall(float rho, float D, float t, float L) {
    return kPi6 * rho * L * (D - t) * t;
}

// The plate ring between diameters D and B, thickness t.
float ring_plate(float rho, float t, float D, float B) {
    return kPi6 * rho * t * ((D / 2) * (D / 2) - (B / 2) * (B / 2));
}

// The wall of the cylinder a body flange is welded to (17..23); the
// tubesheets extended as flanges (24, 25) carry no hub of their own: the
// cylinder beside them is weighed as a cylinder.
float flange_cylinder_wall(int64_t i) {
    switch (i) {
        case 17:
        case 19:
            return ZTKS(comp::FRONT_HEAD_CYLINDER);
        case 18:
        case 20:
            return ZTKS(comp::REAR_HEAD_CYLINDER);
        case 21:
        case 22:
            return ZTKS(comp::SHELL);
        case 23:
            return ZTKS(comp::SHELL_COVER_CYLINDER);
        default:
            return 0;
    }
}

float flange_arm(int64_t i, const Arms& a) {
    switch (i) {
        case 17:
            return -ZTKS(comp::BODY_FLANGE_FIRST) / 2;
        case 18:
            return ZDIMA(comp::REAR_TUBESHEET) + ZTKS(comp::BODY_FLANGE_FIRST + 1) / 2;
        case 19:
            return a.F - ZDIMC(comp::BODY_FLANGE_FIRST + 2) -
                   (ZDIMA(comp::FRONT_HEAD_CYLINDER) + ZTKS(comp::BODY_FLANGE_FIRST + 2)) / 2;
        case 20:
            return a.R + ZDIMC(comp::BODY_FLANGE_FIRST + 3) +
                   (ZDIMA(comp::REAR_HEAD_CYLINDER) + ZTKS(comp::BODY_FLANGE_FIRST + 3)) / 2;
        case 21:
            return ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::FRONT_TUBESHEET) +
                   ZTKS(comp::BODY_FLANGE_FIRST + 4) / 2;
        case 22:
            return a.S + ZDIMC(comp::BODY_FLANGE_FIRST + 5) +
                   (ZDIMA(comp::SHELL) + ZTKS(comp::BODY_FLANGE_FIRST + 5)) / 2;
        case 23:
            return a.S + ZDIMC(comp::BODY_FLANGE_FIRST + 5) +
                   (ZDIMA(comp::SHELL) + ZTKS(comp::BODY_FLANGE_LAST) +
                    2 * ZTKS(comp::BODY_FLANGE_FIRST + 5)) /
                       2;
        case 24:
            return ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::FRONT_TUBESHEET) +
                   ZTKS(comp::FRONT_TUBESHEET_FLANGE) / 2;
        case 25:
            return ZDIMA(comp::REAR_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET_VALUES) -
                   ZTKS(comp::REAR_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET_FLANGE) / 2;
        default:
            return 0;
    }
}

unsigned flange_groups(int64_t i) {
    unsigned g = kNone;
    if (i == 17 || i == 19) g |= kFront;
    if (i == 18 || i == 20) g |= kRear;
    if (i == 19 || i == 24) g |= if_set(front_in_bundle(), kBundle);
    if (i == 18 || i == 25) g |= if_set(rear_in_bundle(61), kBundle);
    return g;
}

float head_arm(int64_t i) {
    if (i == 5) return -(ZDIMA(comp::FRONT_COVER) - ZDIMB(comp::FRONT_COVER) / 2);
    return ZDIMA(comp::REAR_TUBESHEET) + ZDIMA(i) - ZDIMB(i) / 2;
}

// A formed head as its blank: rho t f (D + a)^2 with the shape factor f of
// the head type and the flange allowance a = 4 in (types above 1 but 5, 7).
float head_weight(int64_t i, float rho, const Arms& a) {
    const float D = ZOD(i), t = ZTKS(i);
    const auto type = trunc_to_int64(ZTYP(i));
    if (type == 6) return kPi6 / 2 * rho * (D + ZDIMC(i)) * t * ZDIMB(i);  // cone
    float f = kQuarterPi4;
    if (type == 2)
        f = 1.09f;
    else if (type == 3)
        f = 1.082f;
    else if (type == 5)
        f = 0.918f;
    else if (type == 7)
        f = kHalfPi3;
    const float allowance = type > 1 && type != 5 && type != 7 ? 4 * a.u : 0.0f;
    return rho * t * f * (D + allowance) * (D + allowance);
}

// The fin height from the fin count per unit length (0 for plain tubes).
float fin_height(float fins, const Arms& a) {
    if (fins >= 30 * a.kf) return 0.032f * a.U;
    if (fins >= 28 * a.kf) return 0.037f * a.U;
    if (fins > 1) return 0.0625f * a.U;
    return 0;
}

bool u_tubes() {
    return ZTYP(comp::REAR_HEAD_CYLINDER) >= 70 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 79;
}

float tube_weight(float rho, const Arms& a) {
    const float hf = fin_height(ZTYP(comp::TUBES), a);
    const float cw = cell::tube_wall_kind() == 2 ? 1.08f : 1.0f;
    const float Do = ZOD(comp::TUBES) - 1.33f * hf;
    const float tw = cw * ZTKS(comp::TUBES) + 0.33f * hf;
    float n = ZNO(comp::TUBES), Lt = ZDIMB(comp::TUBES);
    if (u_tubes()) {
        n = ZNO(comp::TUBES) / 2;
        Lt = 2 * ZDIMB(comp::TUBES) + (n > 0 ? ZDIME(comp::TUBES) / n : 0.0f);  // mean bend length
    }
    return rho * kPi6 * Lt * n * (Do - tw) * tw;
}

// Baffle plates less their tube holes and the cut-off segment; the cut area
// in percent of the circle from the cut in percent of the diameter.
float baffle_weight(float rho) {
    float p = ZDIME(comp::TIE_RODS);
    if (p < 1) p *= 100;
    const auto type = trunc_to_int64(ZTYP(comp::BAFFLES));
    float ca = 1.1509f * p - 8.8375f;
    if (type == 2)
        ca = 1.2242f * p + 0.7958f;
    else if (type == 3)
        ca = 2.6164f * p - 0.8473f;
    const float holes = ZNO(comp::TUBES) * kPi6 * (ZOD(comp::TUBES) / 2) * (ZOD(comp::TUBES) / 2);
    const float disc = kPi6 * (ZOD(comp::BAFFLES) / 2) * (ZOD(comp::BAFFLES) / 2);
    return (1 - ca / 100) * rho * (disc - holes) * ZTKS(comp::BAFFLES) * ZNO(comp::BAFFLES);
}

// Saddles and supports: the plates of N square inches at thickness tp, with
// a wear plate where the support is not of the shell material.
float support_weight(int64_t i, float rho, const Arms& a) {
    const float E = ZTKS(comp::TUBE_SIDE) == 4 ? ZOD(comp::KETTLE_CYLINDER) : ZOD(comp::SHELL);
    const float u = a.u;
    float tp = 0.375f * u;
    if (E > 72 * u)
        tp = 0.75f * u;
    else if (E > 48 * u)
        tp = 0.625f * u;
    else if (E > 24 * u)
        tp = 0.5f * u;
    const float M1 =
        ZMAT(comp::SUPPORT_DATA) -
        std::sqrt(std::fabs(E * E - ZOD(comp::SUPPORT_DATA) * ZOD(comp::SUPPORT_DATA))) / 2;
    const float N = (ZNO(comp::SUPPORT_DATA) + M1) * ZOD(comp::SUPPORT_DATA) +
                    ZDIMB(comp::SUPPORT_DATA) * M1 * ZNO(comp::SUPPORT_DATA);
    if (ZMAT(i) == ZMAT(comp::SHELL)) return tp * N * rho;
    const float rs = part_density(ZMAT(comp::SHELL));
    return tp * N * rs + ZOD(comp::SUPPORT_DATA) * ZNO(comp::SUPPORT_DATA) * 0.25f * u * rs;
}

// Nozzle j's position, with the tube length added for a nozzle on the rear
// end of a fixed-tubesheet unit (measured from the rear tubesheet).
struct NozzlePlace {
    float d = 0;
    unsigned groups = kNone;
};
NozzlePlace nozzle_place(int64_t j) {
    const float offset = ZTKS(comp::TUBE_SIDE) == 1 && ZNO(j) > 7.5f ? ZDIMB(comp::TUBES) : 0.0f;
    NozzlePlace p;
    p.d = ZDIMA(j) + offset;
    const auto code = trunc_to_int64(ZDIMF(j));
    if (code == 2 || code == 5) {
        p.d = -p.d;
        p.groups = kFront | if_set(front_in_bundle(), kBundle);
    } else if (code == 3 || code == 6) {
        p.groups = kRear;
    }
    return p;
}

PartWeight nozzle_part(int64_t i, float rho, Arms& a) {
    const float D = ZOD(i), t = ZTKS(i);
    PartWeight p;
    int64_t j = i;
    if (i <= 70) {
        p.w = kPi6 * rho * ZDIMG(i) * (D - t) * t;
    } else if (i <= 80) {
        j = i - 10;
        const auto type = trunc_to_int64(ZTYP(i));
        if (type == 61)
            a.last_dome_factor = 1.2f;
        else if (type == 62)
            a.last_dome_factor = 1.082f;
        else if (type == 63)
            a.last_dome_factor = 1.0f;
        const float blank = 4 * a.u + a.last_dome_factor * D + t;
        p.w = rho * blank * blank * t;
    } else if (i <= 90) {
        j = i - 20;
        const float B = ZDIMA(i), tn = ZTKS(j);
        if (ZDIMC(j) == 6) p.w = kPi6 * rho * (D / 2) * (D / 2) * t;  // blind
        p.w += kPi6 * rho * ZDIMC(i) * tn * (tn + B) + ring_plate(rho, t, D, B);
    } else {
        j = i - 30;
        p.w = ring_plate(rho, t, D, ZDIMB(i));
    }
    const NozzlePlace place = nozzle_place(j);
    p.d = place.d;
    p.groups = place.groups;
    return p;
}

// Weight, arm and groups of component i of density rho; 0 for a part that
// is not weighed.
PartWeight weigh(int64_t i, float rho, Arms& a) {
    const float D = ZOD(i), t = ZTKS(i), L = ZDIMA(i);
    PartWeight p;
    if (i == 1) {
        const float g = ZNO(comp::KETTLE_REDUCER) > 0 ? ZNO(comp::KETTLE_REDUCER) : 1.0f;
        p = {g * cylinder_wall(rho, D, t, L), a.S, kNone};
    } else if (i == 2) {
        p = {cylinder_wall(rho, D, t, L), a.F, kFront};
    } else if (i == 3) {
        p = {cylinder_wall(rho, D, t, L), a.R, kRear};
    } else if (i == 4) {
        const float d = ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::FRONT_TUBESHEET) +
                        ZTKS(comp::BODY_FLANGE_FIRST + 4) + ZDIMC(comp::BODY_FLANGE_FIRST + 4) +
                        ZDIMA(comp::SHELL) + ZTKS(comp::BODY_FLANGE_FIRST + 5) +
                        ZDIMC(comp::BODY_FLANGE_FIRST + 5) + ZTKS(comp::REAR_TUBESHEET) +
                        ZTKS(comp::REAR_TUBESHEET_VALUES) + ZTKS(comp::BODY_FLANGE_LAST) +
                        ZDIMC(comp::BODY_FLANGE_LAST) + ZDIMA(comp::SHELL_COVER_CYLINDER) / 2;
        p = {cylinder_wall(rho, D, t, L), d, kNone};
    } else if (i >= 5 && i <= 7) {
        p.w = head_weight(i, rho, a);
        p.d = head_arm(i);
        if (i == 5) p.groups = kFront | if_set(front_in_bundle(), kBundle);
        if (i == 6) p.groups = kRear | if_set(rear_in_bundle(61), kBundle);
        if (ZTYP(i) == 1) ZDIMG(i) = p.w;  // flat head
    } else if (i >= 11 && i <= 16) {
        p.w = rho * t *
              (kPi6 * (D / 2) * (D / 2) -
               ZNO(comp::TUBES) * kPi6 * (ZOD(comp::TUBES) / 2) * (ZOD(comp::TUBES) / 2));
        p.groups = kBundle;
        if (i == 11) p.d = ZTKS(comp::FRONT_TUBESHEET) / 2 + ZTKS(comp::FRONT_TUBESHEET_VALUES);
        if (i == 12)
            p.d = ZDIMA(comp::REAR_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET_VALUES) -
                  ZTKS(comp::REAR_TUBESHEET) / 2;
        if (i == 15) p.d = ZTKS(comp::FRONT_TUBESHEET_VALUES) / 2;
        if (i == 16) p.d = ZDIMA(comp::REAR_TUBESHEET) - ZTKS(comp::REAR_TUBESHEET_VALUES) / 2;
    } else if (i >= 17 && i <= 25) {
        if (t > 0) {
            const float tc = flange_cylinder_wall(i);
            p.w = 1.1f * ring_plate(rho, t, D, L) + kPi6 * rho * ZDIMC(i) * tc * (tc + L);
        }
        p.d = flange_arm(i, a);
        p.groups = flange_groups(i);
    } else if (i == 38) {
        a.T = u_tubes() ? (ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL)) / 4 + ZDIMB(comp::TUBES) / 2
                        : ZDIMA(comp::REAR_TUBESHEET) / 2;
        p = {tube_weight(rho, a), a.T, kBundle};
    } else if (i == 39) {
        p = {baffle_weight(rho),
             ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::FRONT_TUBESHEET) +
                 ZDIMD(comp::BAFFLES) + ZDIME(comp::BAFFLES) * ZNO(comp::BAFFLES) / 2,
             kBundle};
    } else if (i == 40) {
        a.K = (ZDIMC(comp::TIE_RODS) + ZDIMD(comp::TIE_RODS)) / 4;
        p = {kPi6 * rho * (D / 2) * (D / 2) *
                 (ZDIMA(comp::TIE_RODS) * ZDIMC(comp::TIE_RODS) +
                  ZDIMB(comp::TIE_RODS) * ZDIMD(comp::TIE_RODS)),
             a.K, kBundle};
    } else if (i == 41) {
        const float lengths = ZDIMA(comp::SPACERS) * cell::spacer_length(1) +
                              ZDIMB(comp::SPACERS) * cell::spacer_length(2) +
                              ZDIMC(comp::SPACERS) * cell::spacer_length(3) +
                              ZDIMD(comp::SPACERS) * cell::spacer_length(4);
        p = {ring_plate(rho, 1.0f, D, D - 2 * t) * lengths, a.K, kBundle};
    } else if (i == 44 || i == 45) {
        p.w = rho * t * (D * ZNO(i) * ZDIMA(i) + ZDIMB(i) * ZDIMC(i) * ZDIMD(i));
        p.d = i == 44 ? a.F : a.R;
        p.groups = i == 44 ? kFront | if_set(front_in_bundle(), kBundle)
                           : kRear | if_set(rear_in_bundle(51), kBundle);
    } else if (i == 46) {
        p = {rho * t * 0.78f * D * ZNO(comp::KETTLE_WEIR), ZDIMA(comp::KETTLE_WEIR), kNone};
    } else if (i >= 47 && i <= 50) {
        p = {support_weight(i, rho, a), L, kNone};
    } else if (i >= 61 && i <= 100) {
        p = nozzle_part(i, rho, a);
    } else if (i >= 101 && i <= 106) {
        p = {kPi6 * rho * ZDIMB(i) * ZNO(i) * (D / 2) * (D / 2), 0, kNone};
    } else if (i >= 107 && i <= 113) {
        p.w = ring_plate(rho, t, D, L);
        p.d = flange_arm(i - 90, a);
        if (i == 107 || i == 109) p.groups |= kFront;
        if (i == 108 || i == 110) p.groups |= kRear;
        if (i == 109) p.groups |= if_set(front_in_bundle(), kBundle);
    } else if (i == 114) {
        p = {rho * t * D * L, L / 2 + ZTKS(comp::FRONT_TUBESHEET), kBundle};
    } else if (i >= 115 && i <= 117) {
        const float ring =
            2 * kPi6 * ((D / 2) * (D / 2) - (ZOD(comp::SHELL) / 2) * (ZOD(comp::SHELL) / 2));
        p = {(ring + kPi6 * ZDIMD(i) * (D - t)) * t * rho, L, kNone};
    } else if (i >= 118 && i <= 120) {
        p.w = kPi6 * rho * t * (D / 2) * (D / 2);
        p.d = head_arm(i - 113);
        if (i == 118) p.groups = kFront | if_set(front_in_bundle(), kBundle);
        if (i == 119) p.groups = kRear;
    } else if (i == 126) {
        const float n = ZNO(comp::KETTLE_REDUCER);
        p.w = 0.66f * rho * n * t * (0.449f * (D - ZOD(comp::SHELL)) + D + 0.75f * a.u) *
              (2 * D + 0.75f * a.u);
        a.Q = n == 2 ? a.T : (ZDIMA(comp::SHELL) + ZDIMA(comp::KETTLE_REDUCER)) / 2 + a.S;
        p.d = a.Q;
    } else if (i == 127) {
        p.w = cylinder_wall(rho, D, t, L);
        p.d = ZNO(comp::KETTLE_REDUCER) == 2 ? a.T : (ZDIMA(comp::KETTLE_REDUCER) + L) / 2 + a.Q;
    }
    return p;
}

bool weighed(int64_t i) {
    return (i >= 1 && i <= 7) || (i >= 11 && i <= 25) || (i >= 38 && i <= 41) ||
           (i >= 44 && i <= 50) || (i >= 61 && i <= 120) || i == 126 || i == 127;
}

}  // namespace

VesselWeights vessel_weights() {
    Arms a;
    a.u = length_factor();
    a.U = ZTKS(comp::SHELL_SIDE) > 1 ? 25.4f : 1.0f;
    a.kf = ZTKS(comp::SHELL_SIDE) > 1 ? 39.0f : 1.0f;
    a.S = ZNO(comp::KETTLE_REDUCER) == 2
              ? ZDIMA(comp::REAR_TUBESHEET) / 2
              : ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::FRONT_TUBESHEET) +
                    ZTKS(comp::BODY_FLANGE_FIRST + 4) + ZDIMC(comp::BODY_FLANGE_FIRST + 4) +
                    ZDIMA(comp::SHELL) / 2;
    a.F = -(ZTKS(comp::BODY_FLANGE_FIRST) + ZDIMC(comp::BODY_FLANGE_FIRST) +
            ZDIMA(comp::FRONT_HEAD_CYLINDER) / 2);
    a.R = ZTKS(comp::BODY_FLANGE_FIRST + 1) + ZDIMC(comp::BODY_FLANGE_FIRST + 1) +
          ZDIMA(comp::REAR_HEAD_CYLINDER) / 2 + ZDIMA(comp::REAR_TUBESHEET);

    VesselWeights v;
    for (int64_t i = 1; i <= 200; ++i) {
        if (ZMAT(i) <= 0 || !weighed(i)) continue;
        const float rho = part_density(ZMAT(i));
        const PartWeight p = weigh(i, rho, a);
        v.part(i) = p.w;
        v.density(i) = rho;
        v.arm(i) = p.d;
        v.W += p.w;
        v.M += p.w * p.d;
        if (p.groups & kFront) v.front += p.w;
        if (p.groups & kRear) v.rear += p.w;
        if (p.groups & kBundle) v.bundle += p.w;
    }
    // Accessories: distance item 3034 + k, weight item 3044 + k.
    for (int k = 1; k <= 10; ++k) {
        const float dist = X(3034 + k), w = X(3044 + k);
        if (dist == 0 || w == 0) continue;
        v.W += w;
        v.M += w * dist;
        v.accessory_weight[k - 1] = w;
        v.accessory_distance[k - 1] = dist;
    }
    return v;
}

namespace {

int32_t last_nonzero(const std::array<float, 10>& v) {
    int32_t n = 0;
    for (int32_t k = 0; k < 10; ++k)
        if (v[k] != 0) n = k + 1;
    return n;
}

template <std::size_t N>
void write_texts(std::string_view name, const FixedText<N> (&texts)[10]) {
    std::string all;
    for (const FixedText<N>& t : texts) all.append(t.view());
    write_result_text_array(name, all, static_cast<int32_t>(N), 10);
}

}  // namespace

void B_MASS2() {
    host_status_line(1, " B_MASS2 - Calculating the weight and center of gravity");
    const VesselWeights v = vessel_weights();

    write_result_real_array("ArWeightAccessories", v.accessory_weight,
                            last_nonzero(v.accessory_weight));
    write_result_real_array("ArWeightDist", v.accessory_distance,
                            last_nonzero(v.accessory_distance));
    write_texts("ArWeightAccDes", engine().lists.accessory_weight_texts);
    write_texts("Nozzle_Desc", engine().lists.nozzle_descriptions);

    // The centre of gravity, rounded up to the bolt-length step; a vessel of
    // which nothing was weighed has none.
    if (v.W != 0) {
        const float step = ZTKS(comp::SHELL_SIDE) > 1 ? 10.0f : 0.5f;
        ZDIMH(comp::SHELL_SIDE_2) = B_ROUND_TO_STEP(v.M / v.W, 1.0f, step);
    } else {
        SEND_HOST_LINE(" B_MASS2: no part weighed - no centre of gravity");
    }
    ZDIMJ(comp::SHELL) = v.W;
    if (ZNO(comp::GENERAL_CODES) <= 0) ZNO(comp::GENERAL_CODES) = v.W;
    if (ZDIMB(comp::GENERAL_CODES) <= 0) ZDIMB(comp::GENERAL_CODES) = v.bundle;

    B_VOLUMES();

    if (engine().option_words.at(1, 1).equals("CEGR"))
        write_weight_listing(v, v.W != 0 ? v.M / v.W : 0.0f, ZDIMA(comp::GENERAL_CODES));

    ZDIMB(comp::LIFTING_LUG_FIRST) = v.front;
    ZDIMB(comp::LIFTING_LUG_FIRST + 1) = ZNO(comp::GENERAL_CODES);
    ZDIMB(comp::LIFTING_LUG_LAST) = v.rear;
}

}  // namespace hx
