// B_VOLUMES: the inside volumes of the shell side and the tube side, the
// outside surfaces, the contents (operating fluids and water), the flooded
// and operating weights, the insulation of each side and the heat-transfer
// areas of the tubes.
#include "parts/assembly/volumes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "parts/assembly/support_common.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Insulation thickness (in) by temperature (F): the first bound above the
// temperature wins; 6 in from 800 F up.
struct InsulationRow {
    float below, thickness;
};
constexpr InsulationRow kInsulation[] = {
    {-201, 6.5f}, {-151, 6.0f}, {-101, 5.5f}, {-61, 4.5f}, {-41, 4.0f},
    {-21, 3.5f},  {-1, 3.0f},   {19, 3.0f},   {39, 2.5f},  {300, 2.0f},
    {400, 2.5f},  {500, 3.5f},  {600, 4.0f},  {700, 5.0f}, {800, 6.0f},
};

// Insulation density, lb/ft3, by type 1..6 (mineral wool, calcium silicate,
// fibre glass, cellular glass, polyurethane, foam); 8 for any other type.
constexpr float kInsulationDensity[] = {8, 13, 5.5f, 8.5f, 2, 1.75f};

struct Sums {
    float shell = 0, tube = 0, vessel = 0;
};

void add(Sums& s, bool tube_side, float value) {
    (tube_side ? s.tube : s.shell) += value;
    s.vessel += value;
}

// The straight flange of head h that the cylinder before it takes into its
// length. An ellipsoidal (2) or torispherical (3) head counts its straight
// flange in its own volume and surface; counted in the cylinder as well, it
// was taken twice.
float straight_flange_outside_head(int64_t h) {
    const auto type = trunc_to_int64(ZTYP(h));
    return type == 2 || type == 3 ? 0.0f : ZNO(h);
}

}  // namespace

float insulation_thickness(float temperature_f) {
    for (const InsulationRow& r : kInsulation)
        if (temperature_f < r.below) return r.thickness;
    return 6.0f;
}

float insulation_density(int64_t type) {
    return type >= 1 && type <= 6 ? kInsulationDensity[type - 1] : 8.0f;
}

VesselVolumes vessel_volumes() {
    VesselVolumes v;
    Sums vol, surf;
    const bool kettle = X(203) == 6;
    const bool fixed = ZTKS(comp::TUBE_SIDE) == 1;

    // 1. Cylinders.
    for (const int64_t i : {1, 2, 3, 4, 126, 127}) {
        if (ZMAT(i) <= 0) continue;
        const float f = (i == 1 || i == 126) && fixed && kettle ? 2.0f : 1.0f;
        float D = ZOD(i), L = 0;
        if (i == 1)
            L = kettle ? ZDIMA(comp::SHELL) : ZDIMA(comp::REAR_TUBESHEET);
        else if (i <= 4)
            L = ZDIMA(i + 3) - ZDIMB(i + 3) + straight_flange_outside_head(i + 3);
        else if (i == 126) {
            L = ZDIMA(comp::KETTLE_REDUCER);
            D = (ZOD(comp::SHELL) + ZOD(comp::KETTLE_REDUCER)) / 2;
        } else {
            L = ZDIMA(comp::KETTLE_CYLINDER) + straight_flange_outside_head(7);
        }
        const float r = (D - 2 * ZTKS(i)) / 2;
        const float V = f * kPi6 * r * r * L;
        const bool tube_side = i == 2 || i == 3;
        add(vol, tube_side, V);
        add(surf, tube_side, f * kPi6 * D * L);
        if (i == 127 && V > 0) {
            // Wetted part of the kettle cylinder up to the weir.
            const float h = std::min(2 * r, ZNO(comp::KETTLE_WEIR));
            const float seg =
                r * r * std::acos(std::clamp(1 - (r > 0 ? h / r : 0.0f), -1.0f, 1.0f)) +
                std::sqrt(std::max(0.0f, (2 * r - h) * h)) * (h - r);
            v.wetted_shell = seg * L / V;
        }
    }

    // 2. Heads.
    for (const int64_t i : {5, 6, 7}) {
        if (ZMAT(i) <= 0) continue;
        const auto type = trunc_to_int64(ZTYP(i));
        if (type == 1 || type == 4) continue;
        const float R = ZOD(i) / 2, s = ZNO(i);
        const float r = (ZOD(i) - 2 * ZTKS(i)) / 2;
        const float flange_surface = kPi6 * ZOD(i) * s, flange_volume = kPi6 * r * r * s;
        const float e = type == 2 || type == 3 ? ZDIMB(i) - s : ZDIMB(i);
        const float dished = 2 * kPi6 * R * e;
        float V = 0, area = flange_surface + dished;
        if (type == 2) {
            V = 2 * kPi6 / 3 * r * r * e + flange_volume;
        } else if (type == 3 && r > 0) {
            const float q = A(19, i) / r;
            const float root = std::sqrt(std::max(0.0f, (q - 1) * (q + 1 - 2 * A(20, i) / r)));
            V = 2 * kPi6 * r * r * r * (q - root) / 3 + flange_volume;
        } else if (type == 5) {
            V = kPi6 / 6 * e * (3 * r * r + e * e);
            area = dished;
        } else if (type == 7) {
            V = 2 * kPi6 / 3 * r * r * r;
            area = dished;
        } else if (type == 6) {
            const float m = ((ZDIMC(i) - 2 * ZTKS(i)) / 2 + r) / 2;
            V = kPi6 * m * m * ZDIMB(i);
        }
        add(vol, i != 7, V);
        add(surf, i != 7, area);
    }

    // 3. Tubes: their outside volume leaves the shell side, their bore joins
    // the tube side.
    const float d = ZOD(comp::TUBES), n = ZNO(comp::TUBES), Lt = ZDIMB(comp::TUBES);
    const float bore = (d - 2 * ZTKS(comp::TUBES)) / 2;
    const float Vo = kPi6 * (d / 2) * (d / 2) * n * Lt, Vi = kPi6 * bore * bore * n * Lt;
    v.shell_volume = vol.shell - Vo;
    v.tube_volume = vol.tube + Vi;
    v.vessel_volume = vol.vessel - (Vo - Vi);
    v.shell_surface = surf.shell;
    v.tube_surface = surf.tube;
    v.vessel_surface = surf.vessel;

    // 4. No tube side: everything is shell side.
    if (ZTKS(comp::TUBE_SIDE) == 5) {
        v.shell_volume += v.tube_volume;
        v.shell_surface += v.tube_surface;
        v.tube_volume = 0;
        v.tube_surface = 0;
    }

    // 5. A floating rear end inside the shell takes its own outside volume.
    if (ZTYP(comp::REAR_HEAD_CYLINDER) >= 50 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 69) {
        float out = 0;
        if (ZMAT(comp::REAR_HEAD_CYLINDER) > 0)
            out += kPi6 * (ZOD(comp::REAR_HEAD_CYLINDER) / 2) *
                   (ZOD(comp::REAR_HEAD_CYLINDER) / 2) * ZDIMA(comp::REAR_HEAD_CYLINDER);
        const float e6 = ZDIMB(comp::REAR_COVER) + ZTKS(comp::REAR_COVER),
                    R6 = ZOD(comp::REAR_COVER) / 2;
        const auto type = trunc_to_int64(ZTYP(comp::REAR_COVER));
        if (ZMAT(comp::REAR_COVER) > 0 && type == 2) out += 2.0938716f * e6 * R6 * R6;
        if (ZMAT(comp::REAR_COVER) > 0 && (type == 3 || type == 5))
            out += kPi6 / 6 * e6 * (e6 * e6 + 3 * R6 * R6);
        v.vessel_volume -= out;
        v.shell_volume -= out;
    }
    return v;
}

namespace {

float water_density() {
    if (ZTKS(comp::SHELL_SIDE) == 2) return 9.799795e-6f;
    if (ZTKS(comp::SHELL_SIDE) == 3) return 9.992654e-7f;
    return A(30, comp::GENERAL_SETTINGS);
}

// A weight rounded up to a whole unit (none stays 0: the rounding would
// shift it by its tolerance).
float whole(float w) {
    return w > 0 ? B_ROUND_TO_STEP(w, 1.0f, 1.0f) : 0.0f;
}

float to_fahrenheit(float t) {
    return ZTKS(comp::SHELL_SIDE) > 1 ? B_CONV_TEMP(t, 2.0f) : t;
}

// Insulation density per unit volume from lb/ft3 (kg/m3 in SI and metric).
float per_volume(float density) {
    if (ZTKS(comp::SHELL_SIDE) == 2) return density * 9.807f / 1e9f;
    if (ZTKS(comp::SHELL_SIDE) == 3) return density / 1e9f;
    return density / 1728;
}

// The tube length through the tubesheet at one end: its thickness, and at
// a double tubesheet (types 2 to 4) the outer tubesheet, the gap and the
// inner tubesheet.
float through_tubesheet(long long outer, long long inner) {
    const float type = ZDIMI(comp::KETTLE_REDUCER);
    const bool double_ts = (ZTKS(comp::TUBE_SIDE) == 1 || X(202) == 7) && type >= 2 && type <= 4;
    if (!double_ts || !(ZTKS(inner) > 0)) return ZTKS(outer);
    return ZTKS(outer) + A(21, outer) + ZTKS(inner);
}

// The tube areas inside the front tubesheet, effective, of the item-298
// length, inside the rear tubesheet, and of the U-bends.
void tube_areas() {
    const float n = static_cast<float>(trunc_to_int64(ZNO(comp::TUBES)));
    const float d = ZOD(comp::TUBES);
    const float Ri = (ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL)) / 2;
    const float c = n * kPi6 * d;
    const float front = through_tubesheet(11, 13);
    const float rear = through_tubesheet(12, 14);
    float Le = ZDIMB(comp::TUBES) - front - cell::front_tube_projection();
    if ((X(297) == 1 || X(297) == 3) && X(203) != 6) Le -= X(298);
    float bend = 0;
    if (X(202) == 7) {
        float count = 0, area = 0;
        // Rows of bends at y = 1.5 d, 2.5 d, ... inside the shell; bounded by
        // the shell radius (d > 0) and a fixed row count.
        for (int row = 0; d > 0 && row < 100000; ++row) {
            const float y = (1.5f + static_cast<float>(row)) * d;
            if (y >= Ri - d) break;
            const float m =
                static_cast<float>(trunc_to_int64(2 * (std::sqrt(Ri * Ri - y * y) - 2 * d) / d));
            count += m;
            area += kPi6 * kPi6 * y * d * m;
        }
        if (count != 0) bend = area * (n / 2) / count;
    } else {
        Le -= rear + cell::rear_tube_projection();
    }
    A(27, comp::TUBE_SIDE_2) = front * c;
    A(28, comp::TUBE_SIDE_2) = Le * c;
    if (X(298) > 0) A(29, comp::TUBE_SIDE_2) = X(298) * c;
    if (rear > 0) A(30, comp::TUBE_SIDE_2) = rear * c;
    if (bend > 0) A(31, comp::TUBE_SIDE_2) = bend;
}

void write_pair(std::string_view name, float shell, float tube) {
    const std::array<float, 2> v{shell, tube};
    write_result_real_array(name, v, 2);
}

}  // namespace

void B_VOLUMES() {
    const VesselVolumes v = vessel_volumes();
    const float u = length_factor();

    // 6-8. Flooded weight, contents and operating weight.
    if (X(1765) <= 0)
        ZDIMA(comp::GENERAL_CODES) = v.vessel_volume * water_density() + ZNO(comp::GENERAL_CODES);
    A(29, comp::SHELL_SIDE) = v.wetted_shell;
    A(29, comp::TUBE_SIDE) = 1;
    cell::fluid_weight(comp::SHELL_SIDE) =
        A(30, comp::SHELL_SIDE) * v.shell_volume * A(29, comp::SHELL_SIDE);
    cell::fluid_weight(comp::TUBE_SIDE) =
        A(30, comp::TUBE_SIDE) * v.tube_volume * A(29, comp::TUBE_SIDE);
    cell::water_weight(comp::SHELL_SIDE) = v.shell_volume * A(30, comp::GENERAL_SETTINGS);
    cell::water_weight(comp::TUBE_SIDE) = v.tube_volume * A(30, comp::GENERAL_SETTINGS);
    A(16, comp::SHELL_SIDE) = v.shell_volume;
    A(16, comp::TUBE_SIDE) = v.tube_volume;
    float operating = X(1285) > 0
                          ? X(1285)
                          : ZNO(comp::GENERAL_CODES) + cell::fluid_weight(comp::SHELL_SIDE) +
                                cell::fluid_weight(comp::TUBE_SIDE);
    if (X(1765) > 0) operating = X(1765);
    if (cell::fluid_weight(comp::SHELL_SIDE) <= 0 && cell::fluid_weight(comp::TUBE_SIDE) <= 0)
        operating = X(1765) > 0 ? X(1765) : ZDIMA(comp::GENERAL_CODES);

    // 9. Which sides are insulated. No run-wide insulation default is kept,
    // so a side is bare unless its item asks for insulation.
    const float fallback = 0;
    const float shell_switch = X(178) > 0 ? X(178) : fallback;
    float tube_switch = X(1784) > 0 ? X(1784) : fallback;
    if (shell_switch == 2 && tube_switch != 1) tube_switch = 2;
    const bool shell_insulated = shell_switch >= 2, tube_insulated = tube_switch >= 2;

    // 10. Thicknesses by temperature.
    const float Ts = to_fahrenheit(ZNO(comp::SHELL_SIDE)), Tt = to_fahrenheit(ZNO(comp::TUBE_SIDE));
    float t_vessel = insulation_thickness(std::max(Ts, Tt)) * u;
    float t_shell = insulation_thickness(Ts) * u;
    float t_tube = insulation_thickness(Tt) * u;
    if (X(177) > 0) t_vessel = t_shell = X(177);
    if (X(1787) > 0) t_tube = X(1787);

    // 11. Densities.
    const int64_t shell_type = trunc_to_int64(X(179));
    const int64_t tube_type = X(1785) != 0 ? trunc_to_int64(X(1785)) : shell_type;
    const float metric = ZTKS(comp::SHELL_SIDE) > 1 ? 16.01846f : 1.0f;
    float rho_shell = insulation_density(shell_type) * metric;
    float rho_tube = insulation_density(tube_type) * metric;
    if (X(176) > 0) rho_shell = X(176);
    if (X(1786) > 0) rho_tube = X(1786);

    // 12. Weights, each with an extra 0.8 times it.
    float w_vessel = 0, w_shell = 0, w_tube = 0;
    if (shell_insulated) {
        w_vessel = whole(v.vessel_surface * t_vessel * per_volume(rho_shell));
        w_shell = whole(v.shell_surface * t_shell * per_volume(rho_shell));
    } else {
        t_vessel = t_shell = 0;
    }
    if (tube_insulated)
        w_tube = whole(v.tube_surface * t_tube * per_volume(rho_tube));
    else
        t_tube = 0;
    const float x_vessel = w_vessel > 0 ? whole(0.8f * w_vessel) : 0.0f;
    const float x_shell = w_shell > 0 ? whole(0.8f * w_shell) : 0.0f;
    const float x_tube = w_tube > 0 ? whole(0.8f * w_tube) : 0.0f;

    // 13. The insulation in the empty, full and operating weights.
    const float Ss = w_shell + x_shell, St = w_tube + x_tube;
    if (X(1790) != 0) ZNO(comp::GENERAL_CODES) += Ss;
    if (X(1791) != 0) ZNO(comp::GENERAL_CODES) += St;
    if (X(1792) != 0) ZDIMA(comp::GENERAL_CODES) += Ss;
    if (X(1793) != 0) ZDIMA(comp::GENERAL_CODES) += St;
    if (X(1794) != 1) operating += Ss;
    if (X(1795) != 1) operating += St;
    operating += X(180) + X(181) + X(182);
    if (X(1765) <= 0 && X(116) > 0 && X(117) > 0) ZDIMA(comp::GENERAL_CODES) = X(116) + X(117);

    tube_areas();

    // 15. Cells and results.
    cell::operating_weight() = operating;
    cell::vessel_outside_surface() = v.vessel_surface;
    cell::outside_surface(comp::SHELL_SIDE) = v.shell_surface;
    cell::outside_surface(comp::TUBE_SIDE) = v.tube_surface;
    cell::vessel_insulation_thickness() = t_vessel;
    cell::vessel_insulation_weight() = w_vessel;
    cell::vessel_extra_weight() = x_vessel;
    cell::insulation_density_used() = rho_shell;
    A(27, comp::SHELL_SIDE) = rho_shell;
    A(27, comp::TUBE_SIDE) = rho_tube;
    A(26, comp::SHELL_SIDE) = t_shell;
    A(26, comp::TUBE_SIDE) = t_tube;
    A(28, comp::SHELL_SIDE) = w_shell;
    A(28, comp::TUBE_SIDE) = w_tube;
    A(24, comp::GENERAL_SETTINGS) = x_shell;
    cell::tube_side_extra_insulation_weight() = x_tube;
    A(21, comp::SHELL_SIDE) = X(180);
    A(21, comp::TUBE_SIDE) = X(181);
    cell::third_added_weight() = X(182);

    write_result_real("VolSS", v.shell_volume);
    write_result_real("VolTS", v.tube_volume);
    write_pair("ArVolVess", v.shell_volume, v.tube_volume);
    write_result_real("DensitySS", gen::fluid_density(gen::kShellSide));
    write_result_real("DensityTS", gen::fluid_density(gen::kTubeSide));
    write_pair("ArDenVess", gen::fluid_density(gen::kShellSide),
               gen::fluid_density(gen::kTubeSide));
    write_result_real("Tube_HTSA", v.vessel_surface);
    write_result_real("SurfaceArea", v.vessel_surface);
    write_result_real("SurfaceAreaSS", v.shell_surface);
    write_result_real("SurfaceAreaTS", v.tube_surface);
    write_pair("ArSurfAreaVess", v.shell_surface, v.tube_surface);
    write_result_real("InsulationThk", t_vessel);
    write_result_real("InsulationThk_TS", t_tube);
    write_pair("ArInsThk", t_shell, t_tube);
    write_result_int("InsulationType", static_cast<int32_t>(shell_type));
    write_pair("ArInsType", static_cast<float>(shell_type), static_cast<float>(tube_type));
    write_result_real("DensityIns", rho_shell);
    write_result_real("DensityIns_TS", rho_tube);
    write_pair("ArInsDensity", rho_shell, rho_tube);
    write_result_real("WeightIns", w_vessel);
    write_result_real("WeightIns_TS", w_tube);
    write_pair("ArWtIns", w_shell, w_tube);
    write_result_real("WeightInsEx", x_vessel);
    write_result_real("WeightInsEx_TS", x_tube);
    write_pair("ArWtInsEx", x_shell, x_tube);
    write_result_real("WeightOper", operating);
}

}  // namespace hx
