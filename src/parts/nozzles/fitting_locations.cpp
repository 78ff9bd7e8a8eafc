// Axial positions of the expansion-joint components, nozzles, small fittings
// and supports; on fixed-tubesheet units the clearance of large openings
// from the tubesheets, 1.8 sqrt(D t) (B_NOZ_CLEARANCE).
#include "parts/nozzles/fitting_locations.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

float length_units(float n) {
    return n * RC(rc::LENGTH_FACTOR);
}
float round_up(float x, int cell) {
    return B_ROUND_TO_STEP(x, 1.0f, RC(cell));
}
float unit_length() {
    return ZDIMA(comp::REAR_TUBESHEET_VALUES);
}
float on_shell(float v) {
    return (v - 2.5f) * unit_length() / 5;
}
float setting(float cell, float fallback) {
    return cell > 0 ? cell : fallback;
}

// The flange stack of a body flange f with its gasket g.
float flange_term(int64_t f, int64_t g) {
    return ZTKS(f) + ZDIMC(f) + ZDIMF(f) - ZDIMB(f) + ZTKS(g);
}

// E(e): what lies between the end of the unit length and the first free
// position at end e (1 front head cylinder, 2 front of the shell, 3 rear of
// the shell, 4 rear head cylinder).
float end_stack(int e) {
    const float kind = ZTKS(comp::TUBE_SIDE);
    switch (e) {
        case 1:
            return flange_term(17, 31);
        case 2:
            return flange_term(21, 35) + ZTKS(comp::FRONT_TUBESHEET_FLANGE) +
                   ZTKS(comp::FRONT_TUBESHEET) - ZDIMC(comp::FRONT_TUBESHEET);
        case 3: {
            float s = 0;
            if (!(kind == 2 || (kind == 3 && ZTYP(comp::SHELL_COVER) == 1)))
                s = flange_term(22, 36);
            if (kind != 2 && kind != 3)
                s += ZTKS(comp::REAR_TUBESHEET_FLANGE) + ZTKS(comp::REAR_TUBESHEET) -
                     ZDIMC(comp::REAR_TUBESHEET);
            return s;
        }
        case 4:
            if (kind == 2) return 0;
            return kind == 3 || kind == 4 ? flange_term(23, 36) : flange_term(18, 32);
        default:
            return 0;
    }
}

int end_index(int64_t n) {
    return n == 2 ? 1 : n == 3 ? 2 : n == 7 ? 3 : n == 8 ? 4 : 5;
}

// Stage 1: the expansion-joint components.
void joint_components() {
    const float lf = RC(rc::LENGTH_FACTOR);
    for (int64_t k = 115; k <= 117; ++k) {
        if (ZMAT(k) <= 0) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        if (k == 117 && ZNO(comp::EXP_JOINT) <= 0) {
            if (X(202) == 5 || X(202) == 6) {
                ZNO(comp::EXP_JOINT) = 9;
            } else {
                ZNO(comp::EXP_JOINT) = 5;
                bool taken = false;
                for (int64_t j = 61; j <= 70; ++j) taken = taken || ZNO(j) == 5;
                for (int64_t j = 47; j <= 50; ++j) taken = taken || ZNO(j) == 5;
                if (ZTYP(comp::EXP_JOINT) < 94 && taken) ZNO(comp::EXP_JOINT) = 4.5f;
            }
        }
        const float v = ZNO(k);
        if (k == 117 && v == 9) continue;
        if (ZDIMD(k + 3) <= 0)
            ZDIMD(k + 3) = ZDIMD(k) + (ZTYP(k) == 91 || ZTYP(k) == 94 ? 5 : 3) * ZDIMC(k);
        float position = on_shell(v);
        if (k != 117 && (v <= 4 || v >= 6)) {
            const float sum = ZDIMD(k + 3) / 2 + lf;
            position = v <= 4 ? sum + end_stack(2) : unit_length() - (sum + end_stack(3));
        }
        if (ZDIMA(k) <= 0) ZDIMA(k) = round_up(position, 16);
    }
}

// Stage 2, step 6: the position of a nozzle beside the baffles (n = 4, 5, 6).
float baffle_position(int64_t n, float v) {
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float L = unit_length();
    float position = 0;
    if (kind == 1 && ZTYP(comp::SHELL) == 60) {
        const float pitch = (L - ZTKS(comp::REAR_TUBESHEET) - ZTKS(comp::FRONT_TUBESHEET) -
                             2 * (ZDIMA(comp::SHELL) + ZDIMA(comp::KETTLE_REDUCER))) /
                            3;
        position = ZTKS(comp::FRONT_TUBESHEET) + ZDIMA(comp::SHELL) + (v - 3.5f) * pitch +
                   ZDIMA(comp::KETTLE_REDUCER);
    } else {
        const float b = cell::baffle_inlet_end_spacing() - cell::front_tube_projection() - ZDIMC(comp::FRONT_TUBESHEET);
        const float code = X(203);
        if (code == 3 || code == 5 || code == 9 || code == 4)
            cell::split_flow_nozzle_position(5) = A(29, comp::BAFFLES) / 2 + b;
        if (code == 4) {
            cell::split_flow_nozzle_position(4) =
                (A(29, comp::BAFFLES) - cell::baffle_centre_spacing()) / 4 + b;
            cell::split_flow_nozzle_position(6) =
                2 * cell::split_flow_nozzle_position(5) - cell::split_flow_nozzle_position(4);
        }
        position = std::max(cell::split_flow_nozzle_position(static_cast<int>(n)), 0.0f);
        if (position < 1) {
            position = on_shell(v);
            if (ZTYP(comp::SHELL) == 40 && v == 4) position = 0.25f * L;
            if (ZTYP(comp::SHELL) == 40 && v == 6) position = 0.75f * L;
            if (kind == 2 && n == 5) position += ZTKS(comp::FRONT_TUBESHEET);
        }
    }
    return round_up(position, 1);
}

// Stage 2: the nozzles.
void nozzle_positions() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float L = unit_length();
    const float a1 = setting(ZDIMA(comp::GENERAL_SETTINGS), length_units(1)),
                a2 = setting(ZDIMB(comp::GENERAL_SETTINGS), length_units(1));
    const float a3 = setting(ZDIMC(comp::GENERAL_SETTINGS), RC(16)),
                a4 = setting(ZDIMD(comp::GENERAL_SETTINGS), RC(16));
    const float c1 = setting(ZDIME(comp::GENERAL_SETTINGS), RC(150)),
                f0 = ZNO(comp::GENERAL_SETTINGS);
    for (int64_t i = 1; i <= 10; ++i) {
        const int64_t j = 60 + i;
        const float v = ZNO(j);
        if (ZMAT(j) <= 0 || v <= 0) continue;
        if (kind == 4 && !(v <= 2 || v == 9)) continue;
        RC(rc::ICOMP) = static_cast<float>(j);
        const int64_t n = trunc_to_int64(v);
        const int e = end_index(n);
        int64_t h = trunc_to_int64(ZDIMF(j));
        if (ZMAT(comp::EXP_JOINT) <= 0 && v == 5 && h == 117) {
            h = 1;
            ZDIMF(j) = 1;
        }
        const bool tube = (h == 2 || h == 3 || h == 5 || h == 6) && kind != 5;
        if (h >= 115 && h <= 117) {
            if (!((ZTYP(h) == 94 || ZTYP(h) == 95) && ZNO(h) == 5)) {
                ZDIMA(j) = ZDIMA(h);
                continue;
            }
            h = 1;
        }
        const bool dome = ZMAT(comp::nozzle_dome_head(i)) > 0;
        float size = dome ? ZOD(comp::nozzle_dome_head(i)) : ZOD(j);
        if (size <= 0) size = 2 * ZTKS(j) + A(17, j);
        const int64_t pad = dome ? 160 + i : 90 + i;

        float f = 1;
        const bool reduced = kind != 5 && (e == 2 || e == 3) && h == 1 && c1 != 1 &&
                             !((kind == 2 || kind == 4) && e == 3) && ZTKS(pad) <= 0 &&
                             size >= length_units(8.625f);
        if (reduced) f = f0 > 2 ? f0 / 100 : f0 > 0 ? f0 : 1.0f;
        const float d0 = (size - length_units(0.5f)) * f + a1;
        const float d1 = ZTKS(h) + a2 + (dome ? ZOD(comp::nozzle_dome_head(i)) : ZOD(j)) / 2;
        const float d2 = ZOD(pad) / 2 + a1 + ZDIMA(pad);
        const float d3 = ZOD(comp::nozzle_flange(i)) / 2 + (tube ? a4 : a3);
        const float width = std::max({d0, d1, d2, d3});
        ZDIMH(pad) = width;
        const float s = round_up(end_stack(e) + width, 2);

        float position = s;
        if (n >= 4 && n <= 6) {
            position = baffle_position(n, v);
        } else if (n == 1) {
            position = ZDIMA(comp::FRONT_COVER);
        } else if (v > 3 && v < 4) {
            position = kind == 1 && ZTYP(comp::SHELL) == 60 ? baffle_position(4, v)
                                                            : round_up(on_shell(v), 1);
        } else if (n == 7) {
            position = L - s;
            if (kind == 3 && ZTYP(comp::REAR_COVER) >= 60 &&
                ZDIMB(comp::TUBES) - ZTKS(comp::REAR_TUBESHEET) < position + size / 2)
                position =
                    ZDIMB(comp::TUBES) - length_units(2) - size / 2 - ZTKS(comp::REAR_TUBESHEET);
        } else if (n == 8) {
            position =
                kind == 2 ? ZDIMA(comp::REAR_TUBESHEET) - ZDIMA(comp::SHELL_COVER) - s : L + s;
        } else if (n == 9) {
            position = ZDIMA(comp::REAR_TUBESHEET) + ZDIMA(comp::REAR_COVER) + ZDIMD(j);
        }
        if (ZDIMA(j) <= 0) {
            ZDIMA(j) = position;
            if (X(202) == 7 && v == 7) {
                if (X(1814) == 2) ZDIMA(j) = ZOD(j) / 2 + ZDIMB(comp::TUBES);
                if (X(1814) == 3) ZDIMA(j) = (ZOD(comp::SHELL) + ZOD(j)) / 2 + ZDIMB(comp::TUBES);
            }
        }
    }
}

// Stage 3: the small fittings.
void fitting_positions() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    for (int64_t k = 51; k <= 60; ++k) {
        const float v = ZNO(k);
        if (ZMAT(k) <= 0 || ZDIMA(k) > 0 || v == 1 || v == 9 || (kind == 4 && v > 3)) continue;
        float position = on_shell(v);
        if (v == 2) position = ZDIMA(comp::FRONT_HEAD_CYLINDER) / 2;
        if (v == 8)
            position = (kind == 2 ? ZOD(comp::SHELL) / 2 : ZDIMA(comp::REAR_HEAD_CYLINDER) / 2) +
                       unit_length();
        ZDIMA(k) = round_up(position, 16);
    }
}

// Stage 4: the nozzles and fittings of one location code share one position.
void align_positions() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    const auto counted = [kind](int64_t k) { return ZMAT(k) > 0 && !(kind == 4 && ZNO(k) > 3); };
    for (int64_t k = 51; k <= 70; ++k) {
        if (!counted(k)) continue;
        const float v = ZNO(k);
        const bool smallest = kind != 2 && v == 7;
        float p = 0;
        for (int64_t j = 61; j <= 70; ++j) {
            if (ZMAT(j) <= 0 || ZNO(j) != v) continue;
            if (smallest)
                p = p <= 0 ? ZDIMA(j) : std::min(p, ZDIMA(j));
            else
                p = std::max(p, ZDIMA(j));
        }
        if (p <= 0) p = ZDIMA(k);
        for (int64_t f = 51; f <= 70; ++f) {
            if (!counted(f) || ZNO(f) != v) continue;
            if (f >= 61 && X(2165 + (f - 60)) > 0) continue;
            ZDIMA(f) = p;
        }
    }
}

// Stage 5: the supports, kept clear of the nozzles on their angle.
void support_positions() {
    const float kind = ZTKS(comp::TUBE_SIDE);
    for (int64_t k = 47; k <= 50; ++k) {
        if (ZMAT(k) <= 0) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        const float v = ZNO(k);
        float position = 0, w = 0;
        if (ZDIMC(comp::GENERAL_CODES) == 2) {
            position = on_shell(v);
            w = ZNO(comp::SUPPORT_DATA);
        } else {
            // The support's plate material: the given one, else the companion
            // plate of the support's own material, else the shell's.
            float temperature = 0;
            fetch_mat_prop(1, ZMAT(k), temperature);
            const float companion = engine().material.result(mhw::PLATE_EQUIVALENT);
            ZDIMD(k) = X(236) > 0 ? X(236) : companion > 0 ? companion : ZMAT(comp::SHELL);
            fetch_mat_prop(1, ZDIMD(k), temperature);
            if (kind == 4 && k == 48) {
                ZNO(comp::SUPPORT_FIRST + 1) = std::min(ZNO(comp::SUPPORT_FIRST + 1), 7.0f);
                position =
                    ZDIMA(comp::FRONT_INNER_TUBESHEET) / 5 * (ZNO(comp::SUPPORT_FIRST + 1) - 2.5f) -
                    ZDIMB(comp::SHELL_COVER);
            } else if (kind == 5) {
                position = ZDIMA(comp::SHELL) / 5 * (v - 2.5f);
            } else {
                position = ZDIMB(comp::TUBES) / 5 * (v - 2.5f);
            }
            w = ZNO(comp::SUPPORT_DATA) / 2;
        }
        const bool given = ZDIMA(k) > 0;
        if (given) position = ZDIMA(k);
        for (int64_t i = 1; i <= 10; ++i) {
            const int64_t m = 60 + i;
            const float vm = ZNO(m);
            if (ZMAT(m) <= 0 || vm < 2.5f || vm > 7.5f || ZDIMB(m) != ZDIMB(k)) continue;
            const bool front = vm <= 5;
            if (!((k == 47 && front) || (k == 48 && !front))) continue;
            const float d = ZDIMA(m);
            const int64_t pad = ZMAT(comp::nozzle_dome_head(i)) > 0 ? 160 + i : 90 + i;
            const float r = std::max(ZDIMH(pad), ZOD(comp::nozzle_flange(i))) / 2;
            if (std::fabs(d - position) <= w + r)
                position = position <= d ? d - w - RC(14) - r : d + w + RC(14) + r;
        }
        if (!given) ZDIMA(k) = round_up(position, 16);
    }
}

}  // namespace

NOZ_TS_CLEARANCE& noz_ts_clearance() {
    return engine().noz_ts_clearance;
}

// Stage 6 on fixed-tubesheet units: a large opening (inside diameter above
// 0.3 D) keeps 1.8 sqrt(D t) from the tubesheet ends; a fixed nozzle that
// does not gets message 966.
void B_NOZ_CLEARANCE() {
    NOZ_TS_CLEARANCE& c = noz_ts_clearance();
    for (int64_t k = 1; k <= 3; ++k) {
        const float ca = engine().main_matl.cylinder[k - 1](1);
        const float d = ZDIMH(k) + 2 * ca, t = ZTKS(k) - ca;
        c.diameter(k) = d;
        c.wall(k) = t;
        c.limit(k) = 1.8f * std::sqrt(std::max(d * t, 0.0f));
    }
    const float L = unit_length();
    for (int64_t i = 1; i <= 10; ++i) {
        const int64_t j = 60 + i;
        if (ZMAT(j) == 0) continue;
        RC(rc::ICOMP) = static_cast<float>(j);
        const float v = ZNO(j), w = ZNO(comp::nozzle_dome_head(i));
        const float inside = std::max(ZDIMJ(j), ZDIMJ(comp::nozzle_dome_head(i)));
        const auto in_shell = [](float x) { return x >= 3 && x <= 7.5f; };
        int kase = 0;
        float x = 0;
        int64_t cylinder = 1;
        if (in_shell(v) || in_shell(w)) {
            if (ZMAT(comp::SHELL_FRONT_FLANGE) <= 0) {
                kase = 2;
                x = ZDIMA(j) - ZOD(j) / 2;
            }
            if ((v > 5 || w > 5) && ZMAT(comp::SHELL_REAR_FLANGE) <= 0) {
                kase = 3;
                x = L - ZOD(j) / 2 - ZDIMA(j) - ZTKS(comp::REAR_TUBESHEET);
            }
        } else {
            if (ZMAT(comp::FRONT_HEAD_FLANGE) <= 0) {
                kase = 1;
                cylinder = 2;
                x = ZDIMA(j) - ZOD(j) / 2;
            }
            if ((v > 7.5f || w > 7.5f) && ZMAT(comp::REAR_HEAD_FLANGE) <= 0) {
                kase = 4;
                cylinder = 3;
                x = ZDIMA(j) - ZOD(j) / 2 - L;
            }
        }
        if (kase == 0) continue;
        const float limit = c.limit(cylinder);
        if (!(inside > 0.3f * c.diameter(cylinder) && x > 0 && x < limit)) continue;
        if (X(2165 + i) > 0) {
            B_EMIT_MESSAGE(966, msg::WARNING, x, limit);
            c.distance(kase) = x;
            c.opening(kase) = inside;
            c.large(kase) = 0.3f * c.diameter(cylinder);
            c.case_limit(kase) = limit;
            continue;
        }
        const float shift = round_up(std::fabs(limit - x), 1);
        ZDIMA(j) += kase == 3 ? -shift : shift;
        if (kase == 1) {
            for (float* cell :
                 {&ZDIMC(comp::FRONT_HEAD_CYLINDER), &ZDIMA(comp::FRONT_HEAD_CYLINDER),
                  &ZDIMA(comp::FRONT_COVER), &ZDIMH(comp::FRONT_COVER)})
                *cell += shift;
        } else if (kase == 4) {
            for (float* cell : {&ZDIMC(comp::REAR_HEAD_CYLINDER), &ZDIMA(comp::REAR_HEAD_CYLINDER),
                                &ZDIMA(comp::REAR_COVER), &ZDIMH(comp::REAR_COVER)})
                *cell += shift;
        }
    }
}

void B_FITLOC() {
    host_status_line(1, " B_FITLOC - Calculating fittings locations");
    joint_components();
    nozzle_positions();
    fitting_positions();
    align_positions();
    support_positions();
    if (ZTKS(comp::TUBE_SIDE) == 1) B_NOZ_CLEARANCE();
    RC(rc::ICOMP) = 0;
}

}  // namespace hx
