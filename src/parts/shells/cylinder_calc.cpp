// The cylinder calculation B_BCYLX: ASME VIII-1 UG-27 (circumferential and
// longitudinal stress), Appendix 1-1 (outside radius), UW-12 joint
// efficiencies, the TEMA minimum shell thickness (RCB-3.13), UG-16(b) and
// the service minimums, standard pipe schedules with the 12.5 % mill
// under-tolerance, and the MAWP of UG-27 hot and corroded and cold and new.
//
// The steps follow one pass of the calculation. Three restarts send it back:
// B when the material library names another material for the thickness
// found, C for the second Division 2 pass with a known inside radius; the
// loop J reruns the efficiency and thickness steps with a raised radiography
// code. Every restart and loop is bounded; at a bound the calculation ends
// with the values it has and message kMsgIterationBound (Limit).
#include "parts/shells/cylinder_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/component_arrays.h"
#include "data/components.h"
#include "material/default_corrosion.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cylinder_calc_work.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/joint_efficiency.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/shell_common.h"
#include "parts/shells/thickness_rounding.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::between;
using shells::CylinderWork;
using shells::inches;
using shells::ug16_minimum;
using shells::W;

namespace {

// Bounds of the restarts and of the steps of one pass.
constexpr int kMaxSubstitutions = 10;
constexpr int kMaxSteps = 100;

// A material property of kind `kind` at temperature `t` (the fetch may change
// its temperature argument, the caller's stays).
float fetch(int64_t kind, float material, float t, float size_a = 0, float size_b = 0) {
    fetch_mat_prop(kind, material, t, size_a, size_b);
    return engine().material.result(1);
}

// The allowable (design) stress of `material` at `t`: under the European
// rules the material data answer the strength value K for most materials
// (see design_stress_from_fetch), and the design stress is K / 1.5.
float design_stress(float material, float t) {
    return design_stress_from_fetch(fetch(5, material, t), material);
}

bool clad_component(int64_t k) {
    return between(k, 1, 4) || k == 127;
}

// A cover 5..7 that is built as a cylinder.
bool cover_cylinder(int64_t k) {
    return between(k, 5, 7) && cell::cover_as_cylinder(k) == 1;
}

void set_cell(int column, int64_t k, float v) {
    if (k >= 1 && k <= kComponents) A(column, k) = v;
}

// Step 1.
void entry(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    w.k = a.component;
    if (w.k > 0) RC(rc::ICOMP) = static_cast<float>(w.k);
    w.neck = between(w.k, 61, 70);
    w.tubes = w.k == 38;
    if (w.neck) {
        w.host = trunc_to_int64(ZDIMF(w.k));
        w.host_side = shells::host_side_of(w.host);
    }
    shells::status_line_component(2,
                                  " B_BCYLX - Cylinder calculations - component: ", RC(rc::ICOMP));
    for (int n : {cyl::NECK_HOST_WITH_ALLOWANCES, cyl::NECK_STANDARD_WALL, cyl::NECK_OWN_INTERNAL,
                  cyl::NECK_HOST_EXTERNAL, cyl::NECK_LESSER, cyl::NECK_HOST_LARGEST,
                  cyl::NECK_CA_MINIMUM, cyl::NECK_CA_OWN, cyl::NECK_CA_LESSER, cyl::NECK_CA_HOST,
                  cyl::NECK_CA_HOST_EXTERNAL, cyl::NECK_CA_HOST_LARGER, cyl::NECK_CA_STANDARD_WALL,
                  cyl::NECK_CA_REQUIRED, cyl::NECK_CA_OWN_EXTERNAL})
        W(n) = 0.0f;
    w.e2 = W(cyl::OPENING_EFFICIENCY) > 0 ? W(cyl::OPENING_EFFICIENCY) : 1.0f;
    w.t_x = a.extra_allowance;
    w.tube_od = a.outside_diameter > 0 ? a.outside_diameter : a.inside_diameter + 2 * a.thickness;
}

// Step 2 (restart A).
void restart_a(CylinderWork& w) {
    w.material = w.a.material;
    w.a.design_code = RC(rc::CODE_OPTION);
    w.option = w.a.design_code;
}

// Step 3 (restart B).
void restart_b(CylinderWork& w) {
    w.size_index = 0;
    w.ro = w.r = w.sc = 0.0f;
}

// Steps 4 to 12 (restart C). False when the material has no allowable
// stress: the calculation ends there.
bool material_and_radii(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const int64_t k = w.k;

    // 4. Radiography code and material header.
    w.f = 0.875f;
    w.rt = a.radiography;
    if (w.option == 2 && w.rt <= 0) {
        if (a.radiography_class == 1)
            w.rt = 3;
        else if (a.radiography_class == 2)
            w.rt = 2;
        else if (a.radiography_class == 3)
            w.rt = 1;
        a.radiography = w.rt;
    }
    if (w.rt <= 0) w.rt = 1;
    fetch(1, w.material, a.temperature);
    w.cls = engine().material.result(4);
    w.category = engine().material.result(5);
    w.thick_limit = engine().material.result(24);
    if (w.thick_limit <= 0) w.thick_limit = 9999.0f;

    // 5. Corrosion of an alloy neck in a carbon host, and the reverse.
    if (w.neck) {
        const float host_category = W(cyl::HOST_MATERIAL_CATEGORY);
        const float host_ca = w.host_side > 0 ? A(25, 123 + w.host_side) : 0.0f;
        if (w.category < 2 && host_category > 2 && host_ca > 0) a.corrosion = host_ca;
        if (w.category >= 3 && host_category <= 1) a.corrosion = 0.0f;
    }

    // 6. Efficiency, thickness limit and pipe flag.
    const float type = ZTYP(k);
    const bool neck_fitting = w.neck && (type == 55 || type == 56 || type == 57);
    if (neck_fitting || (w.cls == 101 && a.host_thickness > 0)) {
        w.thick_limit = 9999.9f;
        a.efficiency = (w.neck && a.construction_flag == 0 && w.rt == 1) ? 0.85f : 1.0f;
    }
    if (w.neck && a.host_thickness > 0 && A(22, k) > 0) a.efficiency = w.e2 = A(22, k);
    w.pipe = (w.cls == 1 || w.cls == 25 || w.cls == 102) && !neck_fitting;
    if (w.pipe) {
        if (ZOD(k) <= 0 && ZTKS(k) > 0) {
            if (w.neck && A(17, k) > 0) a.outside_diameter = A(17, k) + 2 * ZTKS(k);
            if (between(k, 1, 4) && ZDIMH(k) > 0) a.outside_diameter = ZDIMH(k) + 2 * ZTKS(k);
        }
        if (a.outside_diameter <= 0) B_EMIT_MESSAGE(255, msg::NOTE, a.outside_diameter, 0.0f);
    }

    // 7. Corrosion allowance.
    w.ca = a.corrosion;
    if (w.ca == -1) B_DEFAULT_CORR(a.kind_code, w.material, w.ca);
    if (w.neck && X(1627 + k) > 0) w.ca = X(1627 + k);

    // 8. Hot allowable stress; the longitudinal allowable of the table notes.
    w.s = a.allowable;
    w.s085 = 0.0f;
    w.sl = 0.0f;
    if (w.s <= 0) {
        if (w.material == 0) B_EMIT_MESSAGE(233, msg::WARNING, a.allowable, 0.0f);
        w.s = design_stress(w.material, a.temperature);
        if (w.option == 2)
            for (int j = 2; j <= 5; ++j) w.opt2[j] = engine().material.result(j);
        if (w.cls == 25 && (between(k, 1, 4) || w.neck)) w.s085 = w.s / 0.85f;
        if (w.s == 0) return false;
        FixedText<3> note;
        float time_dependent = 0, twice = 0, note_code = 0;
        B_STRESS_TABLE_NOTES(w.material, note, time_dependent, 0.0f, 0.0f, twice, note_code);
        if (note_code == 1) w.sl = w.s / 0.85f;
    }

    // 9. Cold allowable stress.
    float cold = a.cold_temperature;
    if (cold == 0) {
        cold = w.option >= 2 ? 20.0f : 70.0f;
        if (w.option < 2 && RC(rc::REPORT_UNITS) >= 2) cold = B_CONV_TEMP(70.0f, 1.0f);
    }
    w.cold_temperature = cold;
    w.sc = design_stress(w.material, cold);

    // 10. Cladding.
    w.clad_t = 0.0f;
    w.clad_method = 0.0f;
    if (clad_component(k)) {
        w.clad_method = (k == 1 || k == 127) ? cell::shell_side_cladding_rule()
                                             : cell::tube_side_cladding_rule();
        if (cell::clad_plate_standard() != 0) {
            if (A(25, k) > 0) {
                const float sclad = design_stress(A(25, k), a.temperature);
                W(cyl::CLAD_ALLOWABLE_STRESS) = sclad;
                A(26, k) = sclad;
                w.clad_t = A(27, k);
                w.ca = 0.0f;
            }
            if (w.clad_method == 2) w.clad_t = A(27, k);
        }
    }

    // 11. Pipe size limit.
    if (w.pipe && a.outside_diameter / RC(rc::LENGTH_FACTOR) > 42)
        B_EMIT_MESSAGE(246, msg::LIMIT, a.outside_diameter, 0.0f);

    // 12. Radii. The inside radius is the corroded one.
    const float id = a.inside_diameter;
    const float od = a.outside_diameter;
    const float id_allowance = (w.clad_method == 2 && w.clad_t > 0) ? 2 * w.clad_t : 2 * w.ca;
    if (id <= 0) {
        w.ro = od / 2;
        w.od_used = od;
        W(cyl::DIAMETER_BASIS) = 1;
    } else if (od <= 0) {
        w.dc = id + id_allowance;
        w.r = w.dc / 2;
        W(cyl::DIAMETER_BASIS) = 2;
    } else {
        // Both diameters: the inside radius governs the formulas (for parts
        // other than the shell cylinders and necks the rules expect only one).
        w.ro = od / 2;
        w.dc = id + 2 * w.ca;
        w.r = w.dc / 2;
        w.od_used = od;
        W(cyl::DIAMETER_BASIS) = 2;
    }
    return true;
}

// The plate as built of a wall t rated under a machined groove (0 stays 0:
// no thickness yet).
float as_built(const CylinderCalcArgs& a, float t) {
    return t > 0 ? t + a.groove_depth : t;
}

// Step 13: joint efficiency and the terms of the formula.
void efficiency(CylinderWork& w, bool skip_call) {
    CylinderCalcArgs& a = w.a;
    if (!skip_call) {
        w.e = a.efficiency;
        B_JOINT_EFF(trunc_to_int64(w.material), w.e, w.rt, 0, a.construction_flag, a.efficiency,
                    w.k, as_built(a, a.thickness), w.ec, w.fr);
        if (w.fr == 1 && !w.neck) B_EMIT_MESSAGE(542, msg::NOTE, 0.0f, 0.0f);
    }
    w.t_x = (w.cls == 51 || w.tubes) ? a.extra_allowance : 0.0f;
    if (w.option == 2) {
        if (W(cyl::JOINT_EFFICIENCY) > 0) {
            w.e = a.efficiency = W(cyl::JOINT_EFFICIENCY);
        } else if (w.cls == 1 || w.cls == 101) {
            w.e = a.efficiency = 1.0f;
            w.rt = 3;
        }
    }
    if (X(1109) == 2) {
        const float tg = a.thickness;
        if ((between(w.k, 1, 4) || w.neck) && a.outside_diameter > 0 && tg > 0) {
            a.inside_diameter = a.outside_diameter - 2 * tg;
            w.dc = a.inside_diameter + 2 * w.ca;
            W(cyl::DIAMETER_BASIS) = 2;
        }
        if (w.tubes) {
            const float tt = tg - cell::tube_wall_under_tolerance() - w.ca;
            a.outside_diameter = 0.0f;
            w.dc = w.tube_od - 2 * tt;
            w.r = w.dc / 2;
            a.inside_diameter = w.dc;
            W(cyl::DIAMETER_BASIS) = 2;
        }
    }
}

float c1_term(const CylinderWork& w) {
    if (w.clad_t > 0 && w.clad_method != 2) return 0.0f;
    return std::max(w.ca, w.clad_t);
}

// Step 14: required thicknesses. A pressure that no wall carries (P >= S E)
// leaves t_r at kNoWallThickness for the record, the neck minimum and every
// reader of cell 28; the thickness itself is then chosen from the
// allowances and the minimum walls, and its MAWP shows the shortfall.
void required_thickness(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const int64_t k = w.k;
    const float c1 = c1_term(w);
    w.t_r = B_CYL_THICK(a.pressure, w.ro, w.r, w.s, w.e, c1, w.t_x);
    w.wall_fails = no_wall(w.t_r);
    w.t_design = w.wall_fails ? c1 + w.t_x : w.t_r;
    w.t_c = B_CYL_THICK(a.pressure, w.ro, w.r, w.sc, w.e, c1, w.t_x);
    // The side's external pressure, from the run cell into the stress unit.
    float pe = 0.0f;
    if (k == 1 || k == 4 || k == 127) pe = std::fabs(RC(rc::SHELL_VACUUM_PRESSURE));
    if (k == 2 || k == 3 || cover_cylinder(k)) pe = std::fabs(RC(rc::TUBE_VACUUM_PRESSURE));
    pe *= side_pressure_to_stress_unit();
    if (pe > 0) set_cell(31, k, B_CYL_THICK(pe, w.ro, w.r, w.s, 1.0f, c1, w.t_x));
    if (clad_component(k) && w.clad_t > 0) {
        w.clad_ratio =
            w.clad_method == 2 ? 1.0f : std::min(1.0f, W(cyl::CLAD_ALLOWABLE_STRESS) / w.s);
        cell::cylinder_clad_credit_ratio(static_cast<int>(k)) = w.clad_ratio;
        w.t_r = with_allowance(w.t_r, w.clad_t * (1 - w.clad_ratio));
        w.t_design += w.clad_t * (1 - w.clad_ratio);
    }
}

// TEMA minimum wall in the job's unit, bounded by argument 17, kept in
// array 22 (not for the belt 117).
float minimum_wall(CylinderWork& w, int64_t pipe_flag, int64_t nominal) {
    float m = 0.0f;
    B_PIPE_MIN_WALL(w.a.kind_code, pipe_flag, nominal, trunc_to_int64(w.category), m);
    m *= RC(rc::LENGTH_FACTOR);
    if (w.k != 117) set_cell(22, w.k, m);
    if (w.a.kind_code == 4)
        m = w.a.minimum_wall;
    else
        m = std::max(m, w.a.minimum_wall);
    return m;
}

// The shell inside diameters (mm) at which the metric nominal size rounds up.
bool metric_round_up(float id_mm) {
    constexpr float kBands[][2] = {{152, 203},  {305, 330},   {737, 762},
                                   {991, 1016}, {1524, 1549}, {2032, 2057}};
    for (const auto& b : kBands)
        if (id_mm > b[0] && id_mm < b[1]) return true;
    return false;
}

// Step 15: thickness choice. True when the radiography code was raised and
// loop J is to start again.
bool thickness_choice(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const float lf = RC(rc::LENGTH_FACTOR);
    const float od = a.outside_diameter;
    const float id = a.inside_diameter;
    if (w.pipe) {
        float std_od = 0.0f;
        B_MATCH_PIPE_SIZE(od, 1, std_od, w.size_index);
        // The pipe's diameter as the job gives it when it is that pipe's.
        std_od = pipe_od_as_given(od, std_od);
        w.ro = std_od / 2;
        w.od_used = std_od;
        if (a.host_thickness <= 0) w.m = minimum_wall(w, 1, trunc_to_int64(od / lf));
        const float required = std::max(w.m, w.repeat ? w.mc : w.t_design / w.f);
        if (w.size_index > 0) {
            B_PIPSC(trunc_to_int64(w.category), w.size_index, 0, required, w.tn);
            w.schedule_chosen = true;
        }
    } else {
        w.tn = B_ROUND_THICKNESS(w.repeat ? w.mc : w.t_design, 1.0f, w.material);
        if (a.host_thickness <= 0) {
            float half = 0.5f;
            if (w.k == 1 && RC(260) == 2 && ZTKS(comp::SHELL_SIDE) != 1) {
                const float id_job = id > 0 ? id : od - 2 * w.tn;
                if (metric_round_up(id_job / lf * 25.4f)) half = 1.0f;
            }
            const auto nominal = [&](float wall) {
                return od > 0 ? trunc_to_int64(od / lf + half - 2 * wall / lf)
                              : trunc_to_int64(id / lf + half);
            };
            int64_t n = nominal(w.tn);
            for (int pass = 0; pass < 5; ++pass) {
                w.m = minimum_wall(w, 0, n);
                if (!(od > 0)) break;
                const int64_t n2 = nominal(w.m);
                if (n2 == n) break;
                n = n2;
            }
        }
        w.tn = std::max(w.m, w.tn);
        if (RC(rc::UNIT_SYSTEM) >= 2) w.tn = B_ROUND_TO_STEP(w.tn, 1.0f, RC(1));
    }
    if (w.repeat) w.schedule_chosen = true;

    // Radiography raised for a thickness beyond the material's limit.
    const bool beyond =
        as_built(a, w.tn) > w.thick_limit || as_built(a, a.thickness) > w.thick_limit;
    if (beyond && w.rt < 3 && !(w.schedule_chosen && a.construction_flag == 1)) {
        w.rt += 1;
        a.efficiency = 0.0f;
        if (w.material <= 0) B_EMIT_MESSAGE(5, msg::WARNING, 0.0f, 0.0f);
        return true;
    }
    return false;
}

// Step 16: report thicknesses and the mill tolerance.
void report_thickness(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    W(cyl::REQUIRED_TRN) = B_CYL_THICK(a.pressure, w.ro, w.r, w.s, w.e2, 0.0f, a.extra_allowance);
    W(cyl::REQUIRED_AT_UNFACTORED) =
        w.s085 > 0 ? B_CYL_THICK(a.pressure, w.ro, w.r, w.s085, w.e2, 0.0f, a.extra_allowance)
                   : 0.0f;
    if (clad_component(w.k) && w.clad_t > 0 && w.clad_method != 2)
        W(cyl::REQUIRED_TRN) += w.clad_t * (1 - w.clad_ratio);
    w.t = w.tn;
    if (w.pipe) {
        w.tol = a.thickness > 0 ? 0.125f * a.thickness : 0.125f * w.tn;
    } else {
        w.f = 1.0f;
        w.tol = 0.0f;
    }
}

// Step 18: final thickness.
void final_thickness(CylinderWork& w) {
    const float tg = w.a.thickness;
    if (w.k == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 41 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 49)
        cell::rear_cylinder_calculated_thickness() = w.t;
    if (w.t - 0.0001f <= tg) w.t = tg;
    if (tg <= 0 && !w.pipe) w.t = B_ROUND_THICKNESS(w.t, 1.0f, w.material);
}

// Step 19: the material the library names for the thickness found (and the
// outside diameter of a pipe). True when the material changed.
bool substitute_material(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    if (a.allowable > 0 || w.keep_material) return false;
    const float size_b =
        (a.outside_diameter > 0 && B_IS_PIPE_MATERIAL(w.material)) ? a.outside_diameter : 0.0f;
    float named = fetch(11, w.material, a.temperature, w.t, size_b);
    if (named > 0 && named != w.material) {
        w.material = named;
        return true;
    }
    named = fetch(12, w.material, a.temperature, w.t, size_b);
    if (named > 0 && named != w.material) {
        w.material = named;
        a.material = named;
        return true;
    }
    return false;
}

// Steps 20 and 21's re-check: full radiography made mandatory by the final
// thickness. True when it was, and the efficiency steps are to run again.
bool efficiency_recheck(CylinderWork& w) {
    if (!(w.t > 0) || w.fr != 0) return false;
    B_JOINT_EFF(trunc_to_int64(w.material), w.e, w.rt, 0, w.a.construction_flag, w.a.efficiency,
                w.k, as_built(w.a, w.t), w.ec, w.fr);
    if (w.fr != 1) return false;
    if (!w.neck && w.a.efficiency <= 0) B_EMIT_MESSAGE(542, msg::NOTE, 0.0f, 0.0f);
    return true;
}

// Step 21: a given thickness. True when the re-check sends the calculation
// back to the efficiency steps.
bool given_thickness(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const float tg = a.thickness;
    if (!(tg > 0)) return false;
    float ta = tg - w.tol;
    if (w.pipe && RC(91) <= 0) ta = 0.875f * tg;
    if (efficiency_recheck(w)) return true;
    if (ta != 0) {
        if (ta < w.t_r - 0.0001f && X(1109) != 2) B_EMIT_MESSAGE(203, msg::WARNING, w.t_r, ta);
        const float close = ZTKS(comp::SHELL_SIDE) <= 1 ? 0.01f : 0.5f;
        if (a.host_thickness > 0 && w.t > tg && std::fabs(w.t - tg) > close) {
            B_EMIT_MESSAGE(208, msg::WARNING, tg, w.t);
            set_cell(26, 10 + w.k, w.t);
        }
    }
    if (a.check_switch != 7) {
        const float minimum = w.neck_minimum ? w.tm : w.m;
        if (!w.pipe && tg + w.clad_t < minimum - 0.0001f)
            B_EMIT_MESSAGE(203, msg::WARNING, minimum, tg);
        if (w.pipe && RC(91) == 1) B_EMIT_MESSAGE(671, msg::WARNING, 0.0f, 0.0f);
    }
    w.tn = w.t = tg;
    return false;
}

// Step 22: MAWP hot and corroded, cold and new (UG-27; under Division 2 the
// rule of VIII-2 4.3.3).
void mawp(CylinderWork& w, float& hot, float& cold, float& cold_temperature) {
    CylinderCalcArgs& a = w.a;
    float odm = a.outside_diameter > 0 ? 2 * w.ro : 0.0f;
    const float idm = a.inside_diameter > 0 ? 2 * w.r : 0.0f;
    if (w.pipe && a.thickness <= 0) w.tol = 0.125f * w.t;
    float tw = w.t;
    const int64_t icomp = trunc_to_int64(RC(rc::ICOMP));
    if (between(icomp, 61, 70)) {
        const int64_t n = icomp - 60;
        if (X(604 + n) > 0) tw = X(604 + n);
        if (X(614 + n) > 0 && X(614 + n) < odm) odm = X(614 + n);
    }
    // The thickness rated is the minimum one: a pipe loses its 12.5 % mill
    // under-tolerance (UG-16(d)), a plate of class 51 its extra allowance.
    float dd = w.cls == 51 ? std::max(w.t_x, w.tol) : 0.0f;
    if (w.pipe) dd = std::max(dd, w.tol);
    if (w.tubes) dd = cell::tube_wall_under_tolerance();
    const float corroded = tw - dd - w.ca;
    // New and cold the wall keeps its under-tolerance: a pipe its mill
    // tolerance, a tube the under-tolerance of its specification
    // (cell::tube_wall_under_tolerance()), as the design value takes it.
    const float new_wall = w.tubes ? tw - dd : w.pipe ? tw - w.tol : tw;
    hot = cold = 0.0f;
    cold_temperature = w.cold_temperature;
    if (between(icomp, 115, 117)) return;
    const float new_id = a.inside_diameter > 0 ? a.inside_diameter : idm;
    if (X(1109) == 2) {
        // VIII-2 4.3.3.1 solved for P, on the inside diameter of each state.
        hot = mawp_div2(1, w.s, w.e, corroded, idm > 0 ? idm : odm - 2 * corroded, 0);
        cold = mawp_div2(1, w.sc, w.e, new_wall, new_id > 0 ? new_id : odm - 2 * new_wall, 0);
    } else {
        MAWPCO(1, w.s, w.e, corroded, 0, odm, idm, 0, 0, 0, 0, dd, hot);
        MAWPCO(1, w.sc, w.e, new_wall, 0, odm, new_id, 0, 0, 0, 0, dd, cold);
    }
    if (RC(4) == 1)
        B_RECORD_MAWP(RC(rc::ICOMP), a.temperature, w.s, hot, cold_temperature, w.sc, cold);
}

// Steps 23 to 25: diameters and the record words.
void fill_record(CylinderWork& w, float hot, float cold) {
    CylinderCalcArgs& a = w.a;
    const int64_t k = w.k;
    // 23.
    if (a.outside_diameter > 0 && w.t > 0) {
        if (w.od_used <= 0) w.od_used = 2 * w.t + a.inside_diameter;
        const float allowance = (w.clad_method == 2 && w.clad_t > 0) ? 2 * w.clad_t : 2 * w.ca;
        // Word 19: the ring-groove depth the driver stores for the channel
        // cylinder of a high-pressure closure (front type 34) only.
        const float groove = k == comp::FRONT_HEAD_CYLINDER && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34
                                 ? W(cyl::GROOVE_ALLOWANCE)
                                 : 0.0f;
        w.dc = w.od_used - 2 * w.t - groove + allowance;
    }
    // A tube keeps the outside diameter it is given: the VIII-2 path works
    // its wall on the inside diameter less the under-tolerance, and the
    // nominal wall added to that diameter is not the tube's diameter.
    if (a.inside_diameter > 0) w.od_used = w.tubes ? w.tube_od : 2 * w.t + a.inside_diameter;

    // 24.
    W(cyl::CORRODED_INSIDE_DIAMETER) = w.dc;
    W(cyl::JOINT_EFFICIENCY) = w.e;
    W(cyl::REQUIRED_THICKNESS) = with_allowance(w.t_r, w.tol);
    W(cyl::THICKNESS) = w.t;
    W(cyl::OUTSIDE_DIAMETER) = w.od_used;
    W(cyl::ALLOWABLE_STRESS) = w.s;
    if (!between(k, 115, 117)) {
        W(cyl::MAWP_HOT_CORRODED) = hot;
        W(cyl::MAWP_COLD_NEW) = cold;
    }
    W(cyl::OPENING_EFFICIENCY) = w.e2;
    W(cyl::OPENING_ALLOWABLE_STRESS) = w.s;
    if (!w.neck_minimum) W(cyl::NECK_STANDARD_WALL_TERM) = 0.0f;
    W(cyl::RADIOGRAPHY) = w.option == 2 ? a.radiography : w.rt;
    W(cyl::CORROSION) = w.ca;
    W(cyl::MATERIAL) = w.material;
    W(cyl::HEAD_TYPE) = 0.0f;
    W(cyl::REQUIRED_WITH_CORROSION) = w.t_r;
    W(cyl::DESIGN_PRESSURE) = a.pressure;
    W(cyl::DESIGN_TEMPERATURE) = a.temperature;
    W(cyl::MILL_TOLERANCE) = w.tol;
    if (w.clad_t > 0 && !w.neck) W(cyl::BASE_THICKNESS) = w.t - w.clad_t;
    if (w.neck || w.neck_minimum)
        W(cyl::MIN_THICKNESS) = W(cyl::NECK_MINIMUM);
    else
        W(cyl::MIN_THICKNESS) = (a.kind_code == 4 && k <= 7) ? 0.0f : w.m;
    W(cyl::REQUIRED_COMPARED) = W(cyl::REQUIRED_THICKNESS);
    W(cyl::CREDITED_THICKNESS) = w.option <= 1 ? with_allowance(w.t_c, w.tol) : 0.0f;
    W(cyl::UNFACTORED_ALLOWABLE) = w.s085;
    W(cyl::UNFACTORED_CLEARED) = 0.0f;
    if (w.option == 2) {
        W(cyl::CREDITED_THICKNESS) = w.opt2[2];
        W(cyl::UNFACTORED_ALLOWABLE) = w.opt2[3];
        W(cyl::UNFACTORED_CLEARED) = w.opt2[4];
        W(cyl::REQUIRED_AT_UNFACTORED) = w.opt2[5];
    }
    W(cyl::COLD_ALLOWABLE_STRESS) = w.sc;
    W(cyl::UNDERTOLERANCE) = w.pipe ? w.tol : w.t_x;
    if (k >= 1 && k <= kComponents) engine().substituted.material(k) = w.material;
    set_cell(28, k, w.t_r);
    if (cover_cylinder(k)) A(25, 43 + k) = w.e;

    // 25. Longitudinal stress, UG-27(c)(2).
    if (w.tubes) {
        W(cyl::LONGITUDINAL_REQUIRED_THICKNESS) = W(cyl::CIRCUMFERENTIAL_EFFICIENCY) =
            W(cyl::LONGITUDINAL_ALLOWABLE) = 0.0f;
    } else if (w.ec > 0) {
        if (w.sl == 0) w.sl = w.s;
        W(cyl::LONGITUDINAL_REQUIRED_THICKNESS) =
            B_CYL_LONG_THICK(a.pressure, w.dc / 2, w.sl, w.ec, w.ca, w.tol + w.t_x);
        W(cyl::CIRCUMFERENTIAL_EFFICIENCY) = w.ec;
        W(cyl::LONGITUDINAL_ALLOWABLE) = w.sl;
    }
}

// Step 26: code minimum of the shell parts (UG-16(b) and the service
// minimums of input items 1204 and 1205). True when the shell is to go back
// to the schedule choice with that minimum as its required thickness.
bool code_minimum(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const int64_t k = w.k;
    if (w.neck) {
        if (W(cyl::THICKNESS) <= 0) W(cyl::THICKNESS) = B_ROUND_TO_STEP(w.tm, 1.0f, RC(1));
        if (w.dc <= 0)
            W(cyl::CORRODED_INSIDE_DIAMETER) =
                w.od_used - W(cyl::GROOVE_ALLOWANCE) - 2 * W(cyl::THICKNESS) + 2 * w.ca;
        return false;
    }
    if (w.tubes) return false;
    int side = 0;
    if (k == 1 || k == 4 || k == 127) side = 1;
    if (k == 2 || k == 3) side = 2;
    if (ZTKS(comp::TUBE_SIDE) == 5) side = 1;
    const float rule = side > 0 ? X(1203 + side) : 0.0f;
    if (!w.repeat) {
        w.mc = ug16_minimum(0) + w.ca + w.t_x + w.tol;
        if (rule == 1) {
            w.mc = ug16_minimum(1) + w.ca;
            if (ug16_minimum(1) <= w.tol + w.tn + w.t_x) w.mc += w.tol + w.t_x;
            if (k == 1 && w.mc > w.tn) {
                w.repeat = true;
                return true;
            }
        }
    }
    if (rule == 2) {
        w.mc = ug16_minimum(2) + w.ca;
        if (ug16_minimum(2) <= w.tol + w.tn + w.t_x) w.mc += w.tol + w.t_x;
    }
    W(cyl::CODE_MINIMUM) = w.mc;
    if (a.thickness > 0 && w.mc > a.thickness)
        B_EMIT_MESSAGE(804, msg::WARNING, w.mc, a.thickness);
    else if (w.mc > 0 && W(cyl::THICKNESS) < w.mc)
        W(cyl::THICKNESS) = B_ROUND_TO_STEP(w.mc, 1.0f, RC(1));
    if (w.option != 2)
        W(cyl::CREDITED_THICKNESS) = (W(cyl::THICKNESS) - w.clad_t) + w.clad_t * w.clad_ratio;
    return false;
}

enum class Outcome { DONE, RESTART_B, RESTART_C };

// Steps 13 to 27 of one pass.
Outcome pass(CylinderWork& w) {
    enum class At { EFFICIENCY, SCHEDULE };
    At at = At::EFFICIENCY;
    bool skip_call = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (at == At::EFFICIENCY) {
            efficiency(w, skip_call);
            skip_call = false;
            required_thickness(w);
        }
        at = At::EFFICIENCY;
        if (thickness_choice(w)) continue;
        report_thickness(w);
        w.neck_minimum = w.option != 2 && w.a.host_thickness != 0;
        if (w.neck_minimum) shells::neck_minimum(w);
        final_thickness(w);
        if (substitute_material(w)) return Outcome::RESTART_B;
        if (efficiency_recheck(w) || given_thickness(w)) {
            skip_call = true;
            continue;
        }
        float hot = 0, cold = 0, cold_temperature = 0;
        mawp(w, hot, cold, cold_temperature);
        fill_record(w, hot, cold);
        if (code_minimum(w)) {
            at = At::SCHEDULE;
            continue;
        }
        // 27. End of the pass.
        if (X(1109) == 2) {
            W(cyl::DIAMETER_BASIS) = 2;
            if (w.r == 0) {
                w.r = w.ro - W(cyl::THICKNESS);
                return Outcome::RESTART_C;
            }
        }
        if (between(w.k, 1, 4) || (w.neck && w.cls == 51)) {
            const float strain =
                cylinder_forming_strain(W(cyl::THICKNESS), W(cyl::OUTSIDE_DIAMETER));
            if (w.neck)
                cell::nozzle_forming_strain(w.k) = strain;
            else
                cell::forming_strain(w.k) = strain;
        }
        if (w.option != 2) w.a.radiography = w.rt;
        return Outcome::DONE;
    }
    B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, w.t, 0.0f);
    return Outcome::DONE;
}

}  // namespace

float cylinder_forming_strain(float t, float od) {
    const float rf = (od - t) / 2;
    return t > 0 && rf > 0 ? 50 * t / rf : 0.0f;
}

void B_BCYLX(CylinderCalcArgs& a) {
    CylinderWork w(a);
    entry(w);
    enum class From { A, B, C };
    From from = From::A;
    int substitutions = 0;
    bool second_div2_pass = false;
    for (;;) {
        if (from == From::A) restart_a(w);
        if (from != From::C) restart_b(w);
        if (!material_and_radii(w)) return;
        const Outcome o = pass(w);
        if (o == Outcome::RESTART_B) {
            if (++substitutions >= kMaxSubstitutions) {
                // The library keeps naming another material: the last one
                // named is designed once more and kept.
                B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, w.t, 0.0f);
                w.keep_material = true;
            }
            from = From::B;
            continue;
        }
        if (o == Outcome::RESTART_C && !second_div2_pass) {
            second_div2_pass = true;
            from = From::C;
            continue;
        }
        break;
    }
}

}  // namespace hx
