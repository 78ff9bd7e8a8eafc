// The cylinder component driver B_CYLNDR. One call runs passes of: the design
// data of the component's side, the internal-pressure calculation, the
// external-pressure check (UG-28) with the stiffening rings (UG-29), and the
// thickness check. A second pass follows when the external-pressure
// thickness exceeds the one found (once), and nozzle necks and dome
// cylinders always take a second pass with the external thickness of the
// first. Each pass starts from cleared write buffers.
#include "parts/shells/cylinder_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>

#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/not_given.h"
#include "material/mat_prop_hook.h"
#include "material/material_data.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/construction_flag.h"
#include "parts/shells/cylinder_calc.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/external_pressure.h"
#include "parts/shells/ring_inertia.h"
#include "parts/shells/shell_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

using shells::between;
using shells::inches;
using shells::W;

namespace {

// Five write buffers: the save areas of the second tube kind.
using FiveBuffers = std::array<float, 500>;
// Normal pass, the external-pressure repeat, the second pass of a neck.
constexpr int kMaxPasses = 4;

void save(FiveBuffers& b) {
    for (int n = 1; n <= 500; ++n) b[n - 1] = W(n);
}
void load(const FiveBuffers& b) {
    for (int n = 1; n <= 500; ++n) W(n) = b[n - 1];
}
void clear_buffers() {
    clear_words(engine().records.write.word, 1, 500);
}

void store(int64_t record) {
    int64_t status = 0;
    DSKIO(2, 1, 4, record, status);
}

bool neck(int64_t k) {
    return between(k, 61, 70);
}
bool dome_cylinder(int64_t k) {
    return between(k, 151, 160);
}

// The smaller of two results of the two tube kinds, passing over one that
// is not positive.
float smaller_positive(float a, float b) {
    if (!(a > 0)) return b;
    if (!(b > 0)) return a;
    return std::min(a, b);
}

// Allowable stress given by the user for components 1..4.
float user_allowable(int64_t k) {
    switch (k) {
        case 1:
            return X(1287);
        case 2:
            return X(1292);
        case 3:
            return X(1599);
        case 4:
            return X(1514);
        case 5:
            return X(1325);
        case 6:
            return X(1321);
        case 7:
            return X(1507);
        default:
            return 0.0f;
    }
}

// What the driver keeps from pass to pass.
struct DriverState {
    int64_t k = 0;
    int64_t side = 0;
    float host = 0;
    int64_t selector = 0;
    float kind = 0;  // equipment kind
    float design_temperature = 0;
    float t_x = 0;             // extra allowance
    float m_o = 0;             // minimum-wall override
    float e_ext = 0;           // external-pressure thickness of the last pass
    float ca = 0;              // corrosion allowance of the last pass
    bool repeat = false;       // the external-pressure repeat was made
    bool second = false;       // the second pass of a neck was asked for
    bool second_tube = false;  // a second tube kind
    // The write buffers of the first and second tube kind, taken only for
    // tubes of two kinds (4,000 bytes that no other component uses, and that
    // a driver state holding them in place would clear at every call).
    struct TubeKinds {
        FiveBuffers first{}, second{};
    };
    std::unique_ptr<TubeKinds> kinds;
    float second_w3 = 0, second_w98 = 0;
};

// Steps 2 to 11: one internal-pressure calculation. The write buffers are
// cleared first.
void internal_pressure(DriverState& d) {
    const int64_t k = d.k;
    const int64_t side = d.side;
    const float lf = RC(rc::LENGTH_FACTOR);
    clear_buffers();
    // No input gives a cylinder or a nozzle neck an outside corrosion
    // allowance, and a cylinder is not formed as a head is: both allowances
    // are not given, and the thickness takes none. The external design
    // pressure and the results of its check are not given until the check
    // runs (a part whose side has an external design pressure).
    RecordWords& words = engine().records.write.word;
    for (const int n :
         {cyl::OUTSIDE_CORROSION, cyl::FORMING_ALLOWANCE, cyl::EXTERNAL_PRESSURE,
          cyl::EXTERNAL_LENGTH, cyl::EXTERNAL_ALLOWABLE, cyl::EXTERNAL_PRESSURE_COMPARED,
          cyl::EXTERNAL_REQUIRED_THICKNESS, cyl::EXTERNAL_MAX_LENGTH})
        set_not_given(words, n);

    // 2. Diameters.
    float id = 0.0f, od = 0.0f;
    if (k == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) {
        const float a = RC(2) + RC(1) + 0.625f * lf;
        const float g = RC(20) + 2 * a + 0.625f * lf;
        W(cyl::GROOVE_ALLOWANCE) = g;
        id = B_ROUND_TO_STEP(ZDIMH(comp::FRONT_HEAD_CYLINDER) + g, 1.0f, RC(1));
    } else if (k == 27) {
        id = ZDIMA(comp::FLANGE_JOINT_VALUES_FIRST + 1);
    } else if (k == 127) {
        id = ZDIME(comp::KETTLE_CYLINDER);
    } else if (neck(k)) {
        if (A(17, k) > 0) id = A(17, k);
        if (ZOD(k) > 0) od = ZOD(k);
    } else if (k == 38) {
        if (ZOD(comp::TUBES) > 0) od = ZOD(comp::TUBES);
    } else {
        if (ZDIMH(k) > 0) id = ZDIMH(k);
        if (ZOD(k) > 0) od = ZOD(k);
    }
    if ((k == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) || k == 27 || k == 127) {
        if (ZOD(k) > 0) {
            od = ZOD(k);
            id = 0.0f;
        }
    }

    // 3. Corrosion allowance.
    float ca = k == 117 ? ZNO(comp::TUBE_SIDE_2) : ZDIMA(comp::SHELL_SIDE + side);
    if (A(25, k) > 0) {
        if (k == 1 || k == 4 || k == 126 || k == 127) ca = X(13);
        if (k == 2 || k == 3) ca = X(14);
        if (ca < 0) ca = 0.0f;
    }

    d.ca = ca;

    // 4. Radiography and kind code; the tubes' allowances.
    float rt = 0.0f, kind_code = 0.0f;
    if (k == 38) {
        ca = X(1491) > 0 ? X(1491) : 0.0f;
        cell::tube_corrosion_allowance() = ca;
        d.ca = ca;
        d.t_x = X(216) > 0 ? X(216) : 0.0f;
        if (cell::tube_wall_kind() == 1 && d.t_x <= 0) d.t_x = 0.1f * ZTKS(comp::TUBES);
        cell::tube_wall_under_tolerance() = d.t_x;
        rt = 3.0f;
        kind_code = 4.0f;
        float t = d.design_temperature;
        fetch_mat_prop(1, ZMAT(comp::TUBES), t);
    } else {
        rt = ZDIMB(comp::SHELL_SIDE + side);
        if (k == 117 && ZDIMH(comp::EXP_JOINT_CYLINDER_2) > 0)
            rt = ZDIMH(comp::EXP_JOINT_CYLINDER_2);
        kind_code = ZMAT(comp::GENERAL_CODES);
        const float type = ZTYP(k);
        if (k == 115 || k == 116 || neck(k) ||
            (k == 117 && (type == 91 || type == 92 || type == 191 || type == 192)))
            kind_code = 4.0f;
    }

    // 5. Joint efficiency.
    float e = 0.0f;
    if (d.selector == 2 && d.host <= 0) e = engine().aux.block1(d.kind == 5 ? 5 : 5 + side);
    if (k == 38) e = 1.0f;
    if (k == 1 && ZDIMI(comp::SUPPORT_LAST) > 0) e = ZDIMI(comp::SUPPORT_LAST);
    if ((k == 2 || k == 3) && ZDIMJ(comp::TUBE_SIDE_2) > 0) e = ZDIMJ(comp::TUBE_SIDE_2);
    if (between(k, 1, 4) && cell::given_joint_efficiency(k) > 0)
        e = W(cyl::JOINT_EFFICIENCY) = cell::given_joint_efficiency(k);
    if (k == 127 && ZDIMF(comp::KETTLE_CYLINDER) > 0)
        e = W(cyl::JOINT_EFFICIENCY) = ZDIMF(comp::KETTLE_CYLINDER);

    // 6. Given thickness.
    float tg = ZTKS(k);
    W(cyl::GIVEN_THICKNESS) = tg;
    if (k == 117 && X(1391) != 0) tg = X(1391);
    if (neck(k) && A(19, k) > 0) tg = A(19, k);

    // 7. Construction flag and second efficiency.
    float flag = 0.0f;
    if (k == 38)
        flag = 1.0f;
    else if (!between(k, 115, 117))
        B_MATCLASS_CHECK(k, flag);
    if (neck(k) || dome_cylinder(k)) kind_code = 4.0f;
    if (neck(k) && flag == 0 && rt == 1) e = 0.85f;
    W(cyl::OPENING_EFFICIENCY) = ZDIME(comp::CHANGE_CODE_VALUES_FIRST + side) > 0
                                     ? ZDIME(comp::CHANGE_CODE_VALUES_FIRST + side)
                                     : 1.0f;
    if (k == 38) W(cyl::OPENING_EFFICIENCY) = 1.0f;

    // 8. Tube design temperature.
    float temperature = d.design_temperature;
    if (k == 38) {
        temperature = std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
        if (ZDIMG(comp::TUBES) > 0) temperature = ZDIMG(comp::TUBES);
        const float tc = cell::tube_metal_temperature();
        if (std::fabs(tc) > temperature && !(tc < 0 && temperature > 0) && X(1105) != 2)
            B_EMIT_MESSAGE(765, msg::WARNING, tc, temperature);
        d.design_temperature = temperature;
    }

    // 9. Pressure.
    float p = RC(70 + side);
    if (k == 38) {
        if (X(101) == 2) {
            float pe = 0.0f;
            if (RC(70) >= RC(71)) {
                p = RC(75) != 0 ? RC(75) : 0.0001f;
                pe = RC(70) - RC(71);
            } else {
                p = RC(71) - RC(70);
                pe = RC(74) != 0 ? RC(74) : 0.00001f;
            }
            if (gen::differential_tube_side_pressure() > 0)
                p = gen::differential_tube_side_pressure();
            else
                gen::differential_tube_side_pressure() = p;
            if (gen::differential_shell_side_pressure() <= 0)
                gen::differential_shell_side_pressure() = pe;
        } else {
            p += std::fabs(RC(74));
        }
    }

    // 10. Allowable stress given by the user.
    float allowable = between(k, 1, 4) ? user_allowable(k) : 0.0f;
    if (k == 38) allowable = X(145);
    if (neck(k)) {
        const int64_t host = trunc_to_int64(ZDIMF(k));
        if (host >= 1 && host <= kComponents && ZMAT(host) == ZMAT(k))
            allowable = user_allowable(host);
        if (host >= 1 && host <= kComponents && ZMAT(host) > 0) {
            float t = d.design_temperature;
            fetch_mat_prop(1, ZMAT(host), t);
            W(cyl::HOST_MATERIAL_CATEGORY) = engine().material.result(5);
        }
    }

    // 11. The calculation.
    CylinderCalcArgs c;
    c.component = k;
    c.allowable = allowable;
    // The run cells hold the pressure in the job's pressure unit under the
    // European rules (bar in an SI job); the calculation works in the
    // stress unit.
    c.pressure = p * side_pressure_to_stress_unit();
    c.temperature = temperature;
    c.radiography = rt;
    c.corrosion = ca;
    c.efficiency = e;
    c.material = ZMAT(k);
    c.thickness = tg;
    c.host_thickness = d.host;
    c.external_thickness = d.e_ext;
    c.kind_code = kind_code;
    c.check_switch = 0.0f;
    c.cold_temperature = ZDIMI(comp::SHELL_SIDE + side);
    c.minimum_wall = d.m_o;
    c.design_code = ZDIMG(comp::GENERAL_CODES);
    c.radiography_class = ZDIMI(comp::SHELL_SIDE_2 + side);
    c.construction_flag = flag;
    c.extra_allowance = d.t_x;
    if (k == 38) {
        if (ca > 0) {
            id = od - 2 * tg;
            od = 0.0f;
        }
        d.second_tube =
            ZTYP(comp::TUBES) >= 2 && cell::fin_root_diameter() > 0 && cell::finned_tube_wall_under_fins() > 0;
        if (d.second_tube && !d.kinds) d.kinds = std::make_unique<DriverState::TubeKinds>();
        if (d.second_tube) {
            FiveBuffers before{};
            save(before);
            CylinderCalcArgs c2 = c;
            c2.thickness = cell::finned_tube_wall_under_fins();
            c2.inside_diameter = id;
            c2.outside_diameter = cell::fin_root_diameter();
            B_BCYLX(c2);
            const float w26 = W(cyl::CREDITED_THICKNESS) > 0
                                  ? std::min(W(cyl::REQUIRED_THICKNESS), W(cyl::CREDITED_THICKNESS))
                                  : W(cyl::REQUIRED_THICKNESS);
            W(cyl::REQUIRED_NET_THICKNESS) = w26 - W(cyl::UNDERTOLERANCE) - W(cyl::CORROSION);
            save(d.kinds->second);
            load(before);
        }
    }
    if (k == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 41 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 49)
        id = 0.0f;
    // The channel of a high-pressure closure is rated under its ring groove;
    // the plate it is cut from is the groove's depth thicker.
    if (k == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34)
        c.groove_depth =
            id > 0 ? (id - ZDIMH(comp::FRONT_HEAD_CYLINDER)) / 2 : W(cyl::GROOVE_ALLOWANCE) / 2;
    c.inside_diameter = id;
    c.outside_diameter = od;
    B_BCYLX(c);
    ZMAT(k) = c.material;
    ZDIMG(comp::GENERAL_CODES) = c.design_code;
}

// Step 12: values other parts read.
void after_calculation(int64_t k) {
    if (neck(k)) A(26, k) = W(cyl::CORROSION);
    if (between(k, 1, 4)) {
        cell::cylinder_joint_efficiency(k) = W(cyl::JOINT_EFFICIENCY);
        A(17, k) = W(cyl::CORROSION);
        engine().main_matl.cylinder[k - 1](1) = W(cyl::CORROSION);
    }
    if (k == 127) cell::kettle_cylinder_joint_efficiency() = W(cyl::JOINT_EFFICIENCY);
    if (k == 117 && W(cyl::THICKNESS) > ZTKS(comp::EXP_JOINT)) {
        if (X(1391) == 0)
            ZTKS(comp::EXP_JOINT) = W(cyl::THICKNESS);
        else
            W(cyl::THICKNESS) = ZTKS(comp::EXP_JOINT);
    }
}

// Step 13: the shell cover's pressure acts on the outside of this part too.
bool combined_pressure(int64_t k, float kind) {
    if (ZTYP(comp::FLANGE_JOINT_VALUES_FIRST + 3) == 2) return false;
    return ZNO(k) == 9 && ZDIMB(k) == 360 && (kind == 3 || kind == 4) &&
           ZDIMC(comp::TUBE_SIDE) == 1 && X(202) != 8;
}

// Step 14: shell bands of a fixed-tubesheet or kettle shell, 1.8 sqrt(D t).
void shell_bands(float kind) {
    const bool bands = (kind == 4 && X(1003) == 1) ||
                       (kind == 1 && (ZTYP(comp::SHELL) == 60 || ZMAT(comp::KETTLE_CYLINDER) > 0));
    if (!bands) return;
    const float lb = B_ROUND_TO_STEP(
        1.8f * std::sqrt(std::max(0.0f, W(cyl::CORRODED_INSIDE_DIAMETER) * W(cyl::THICKNESS))),
        1.0f, RC(1));
    if (ZDIMC(comp::SHELL) < lb || ZDIMG(comp::SHELL) < lb) {
        ZDIMC(comp::SHELL) = X(457) > 0 ? X(457) : lb;
        ZDIMG(comp::SHELL) =
            A(23, comp::SHELL) > 0 ? A(23, comp::SHELL) : (X(457) > 0 ? X(457) : lb);
        ZDIMA(comp::SHELL) = ZDIMC(comp::SHELL);
    }
    if (A(23, comp::SHELL) > 0 && A(23, comp::SHELL) < lb)
        B_EMIT_MESSAGE(963, msg::WARNING, A(23, comp::SHELL), lb);
    else if (X(457) > 0 && X(457) < lb)
        B_EMIT_MESSAGE(963, msg::WARNING, X(457), lb);
}

// Step 15: external pressure. False when the tubes have no allowable stress
// (the driver then stores nothing).
// The external-pressure check of a cylinder of component k (shape kind 1)
// on the whole write buffer; the in/out arguments are written back.
void external_pressure_check(int64_t k, float thickness, float outside_diameter, float& length,
                             float pressure, float& temperature, float& material, float& corrosion,
                             float& radiography, float& ratio, float yield) {
    EpcalArgs a;
    a.units = ZTKS(comp::SHELL_SIDE);
    a.kind = 1;
    a.t = thickness;
    a.od = outside_diameter;
    a.length = length;
    a.p = pressure;
    a.temperature = temperature;
    a.material = material;
    a.c1 = corrosion;
    a.radiography = radiography;
    a.ratio = ratio;
    a.user_yield = yield;
    a.k = k;
    B_EPCAL(a, WordSpan::of(engine().records.write.word, 1, kRecordWords * kRecordsPerComponent));
    length = a.length;
    temperature = a.temperature;
    material = a.material;
    corrosion = a.c1;
    radiography = a.radiography;
    ratio = a.ratio;
}

bool external_pressure(DriverState& d, bool combined) {
    const int64_t k = d.k;
    const int64_t side = d.side;
    const float lf = RC(rc::LENGTH_FACTOR);

    float pe = RC(74 + side);
    if (combined || (k == 38 && X(101) <= 1)) pe = std::fabs(RC(75)) + RC(70);
    pe *= side_pressure_to_stress_unit();  // into the stress unit, as the internal pressure

    float ce = ZDIMA(comp::SHELL_SIDE + side);
    if (k == 117) ce = ZNO(comp::TUBE_SIDE_2);
    if (k == 38) ce = d.ca;
    if ((between(k, 1, 4) || k == 126 || k == 127) && A(25, k) > 0) ce = std::max(0.0f, d.ca);
    if (neck(k) && X(1627 + k) > 0) ce = X(1627 + k);

    float length = ZDIMG(k);
    if (neck(k)) {
        const int64_t n = k - 60;
        length = 0.0f;
        for (float v : {A(25, 70 + n), ZDIMI(comp::nozzle_dome_head(n)), A(24, 70 + n), ZDIMG(k)})
            if (v > 0) {
                length = v;
                break;
            }
        if (length <= 0)
            length = RC(rc::UNIT_SYSTEM) > 1 || ZTKS(comp::SHELL_SIDE) > 1 ? 150.0f : 6.0f * lf;
    }
    if (between(k, 115, 117)) length = ZDIMD(k);
    if (k == 38) length = ZDIMB(comp::TUBES);
    if (between(k, 5, 7)) length = ZOD(k);
    W(cyl::EXTERNAL_TOTAL_LENGTH) = length;

    float te = W(cyl::THICKNESS);
    if (neck(k) && A(19, k) > 0) te = A(19, k);
    if (k == 1 || k == 127) {
        const int ring = k == 1 ? 184 : 183;
        W(cyl::RING_COUNT) = ZDIME(ring);
        W(cyl::RING_MATERIAL) = ZMAT(ring);
    }
    W(cyl::EXTERNAL_EXTRA_ALLOWANCE) = d.t_x;

    float temperature = d.design_temperature;
    const float cell = A(22, 124 + side);
    if (cell > 0) {
        temperature = cell;
        if (k == 38) {
            temperature = std::max(temperature, ZNO(comp::SHELL_SIDE));
            if (X(285) != 0) temperature = X(285);
        }
    }
    float yield = 0.0f;
    if (k == 1 && X(1288) > 0) yield = X(1288);
    if (k == 2 && X(1293) > 0) yield = X(1293);
    if (k == 3 && X(1602) > 0) yield = X(1602);
    if (k == 38 && X(1493) > 0) yield = X(1493);

    float material = ZMAT(k);
    float ratio = 0.0f;
    float t_used = temperature;
    external_pressure_check(k, te, W(cyl::OUTSIDE_DIAMETER), length, pe, t_used, material, ce,
                            ZDIMB(comp::SHELL_SIDE + side), ratio, yield);

    if (k == 38) {
        if (W(cyl::ALLOWABLE_STRESS) <= 0 && engine().main_matl.tubes(4) == 0) return false;
        if (d.second_tube) {
            save(d.kinds->first);
            load(d.kinds->second);
            float l2 = ZDIMB(comp::TUBES);
            float t2 = temperature;
            float m2 = ZMAT(comp::TUBES);
            float ce2 = ce;
            float r2 = 0.0f;
            external_pressure_check(k, cell::finned_tube_wall_under_fins(), cell::fin_root_diameter(), l2, pe, t2,
                                    m2, ce2, ZDIMB(comp::SHELL_SIDE + side), r2, yield);
            d.second_w3 = W(cyl::REQUIRED_THICKNESS);
            d.second_w98 = W(cyl::EXTERNAL_REQUIRED_THICKNESS);
            W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) = W(cyl::EXTERNAL_REQUIRED_THICKNESS);
            save(d.kinds->second);
            load(d.kinds->first);
        }
    }
    if (k == 1 || k == 127) {
        A(16, comp::SHELL_RING) = W(cyl::EXTERNAL_LENGTH);
        A(18, k == 1 ? 184 : 183) = W(cyl::EXTERNAL_MAX_LENGTH);
        if (k == 127)
            cell::kettle_cylinder_external_net_thickness() = W(cyl::EXTERNAL_REQUIRED_THICKNESS) -
                                                             W(cyl::CORROSION) -
                                                             W(cyl::EXTERNAL_ALLOWANCES);
    }
    if (k == 38 && W(cyl::ALLOWABLE_EXTERNAL_PRESSURE) < W(cyl::EXTERNAL_PRESSURE))
        B_EMIT_MESSAGE(97, msg::WARNING, W(cyl::EXTERNAL_PRESSURE),
                       W(cyl::ALLOWABLE_EXTERNAL_PRESSURE));
    if ((k == 1 || k == 127) && trunc_to_int64(W(cyl::RING_COUNT)) > 0) {
        const float thickness = k == 1 ? X(91) : X(1644);
        const float height = k == 1 ? X(92) : X(1643);
        if (thickness > 0) W(cyl::RING_GIVEN_THICKNESS) = thickness;
        if (height > 0) W(cyl::RING_GIVEN_HEIGHT) = height;
        B_RING_INERTIA(k);
    }
    W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) = W(cyl::EXTERNAL_REQUIRED_THICKNESS);
    W(cyl::EXTERNAL_REQUIRED_NET_COPY) = W(cyl::EXTERNAL_REQUIRED_NET);
    return true;
}

// Step 17: the stiffening ring of the shell (184) or kettle cylinder (183).
void ring_component(int64_t k) {
    const int ring = k == 1 ? 184 : 183;
    if (trunc_to_int64(W(cyl::RING_COUNT)) <= 0 && X(1195) != 2) {
        ZMAT(ring) = ZNO(ring) = ZTKS(ring) = ZDIMA(ring) = 0.0f;
    } else {
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = static_cast<float>(ring);
        B_EMIT_MESSAGE(488, msg::NOTE, 0.0f, 0.0f);
        RC(rc::ICOMP) = saved;
    }
    if (ZMAT(ring) <= 0 && ZDIMD(ring) > 100) ZMAT(ring) = ZDIMD(ring);
}

// Step 19: results and the stored record.
void finish(DriverState& d) {
    const int64_t k = d.k;
    RC(rc::ICOMP) = static_cast<float>(k);
    ZOD(k) = W(cyl::OUTSIDE_DIAMETER);
    if (between(k, 1, 4) && ZDIMH(k) <= 0 && W(cyl::OUTSIDE_DIAMETER) > 0)
        ZDIMH(k) = W(cyl::OUTSIDE_DIAMETER) - 2 * ZTKS(k);
    if (between(k, 61, 80) || dome_cylinder(k)) ZDIMJ(k) = W(cyl::CORRODED_INSIDE_DIAMETER);
    const float w26 = W(cyl::CREDITED_THICKNESS) > 0
                          ? std::min(W(cyl::REQUIRED_THICKNESS), W(cyl::CREDITED_THICKNESS))
                          : W(cyl::REQUIRED_THICKNESS);
    W(cyl::REQUIRED_NET_THICKNESS) = w26 - W(cyl::UNDERTOLERANCE) - W(cyl::CORROSION);

    if (k == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 41 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 49) {
        const float tr = cell::rear_cylinder_calculated_thickness() +
                         (RC(rc::UNIT_SYSTEM) <= 1 ? 0.3125f : 8.0f);
        if (X(506) <= 0 && ZTKS(comp::REAR_HEAD_CYLINDER) < tr) {
            ZDIMH(comp::REAR_HEAD_CYLINDER) = ZOD(comp::REAR_HEAD_CYLINDER) - 2 * tr;
            W(cyl::THICKNESS) = tr;
            ZTKS(comp::REAR_HEAD_CYLINDER) = tr;
        }
    }
    if (k == 2 && ZTYP(comp::FRONT_HEAD_CYLINDER) == 34) {
        // The record rates the section under the closure's ring groove: its
        // wall stays in word 20 for the page and the MDMT ratio, word 4 and
        // the Master Array take the plate as built, whose forming strain it
        // is.
        if (W(cyl::CORRODED_INSIDE_DIAMETER) <= ZDIMH(comp::FRONT_HEAD_CYLINDER))
            ZDIMH(comp::FRONT_HEAD_CYLINDER) = W(cyl::CORRODED_INSIDE_DIAMETER);
        W(cyl::GROOVE_WALL) = W(cyl::THICKNESS);
        W(cyl::THICKNESS) = ZTKS(comp::FRONT_HEAD_CYLINDER) =
            (W(cyl::OUTSIDE_DIAMETER) - ZDIMH(comp::FRONT_HEAD_CYLINDER)) / 2;
        cell::forming_strain(comp::FRONT_HEAD_CYLINDER) =
            cylinder_forming_strain(W(cyl::THICKNESS), W(cyl::OUTSIDE_DIAMETER));
    }
    if (d.selector == 2 && !neck(k)) {
        const bool shell_side = k == 1 || k == 4 || k == 7 || between(k, 115, 117) || k == 126 ||
                                k == 127 || d.kind == 5;
        W(cyl::RADIOGRAPHY) = shell_side ? ZDIMB(comp::SHELL_SIDE) : ZDIMB(comp::TUBE_SIDE);
    }
    if (k == 38) {
        A(21, comp::TUBES) = W(cyl::REQUIRED_THICKNESS);
        A(22, comp::TUBES) = W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY);
        if (d.second_tube) {
            A(21, comp::TUBES) = smaller_positive(A(21, comp::TUBES), d.second_w3);
            A(22, comp::TUBES) = smaller_positive(A(22, comp::TUBES), d.second_w98);
        }
    }
    if (neck(k) && A(26, 30 + k) != 1) W(cyl::OPENING_EFFICIENCY) = 1.0f;

    const int64_t record = (between(k, 5, 7) && cell::cover_as_cylinder(k) == 1) ? 220 + k : k;
    store(record);
    if (k == 38 && d.second_tube) {
        save(d.kinds->first);
        load(d.kinds->second);
        store(211);
        load(d.kinds->first);
        cell::first_tube_kind_external_allowable() = W(cyl::EXTERNAL_ALLOWABLE);
        cell::first_tube_kind_external_required_thickness() = W(cyl::EXTERNAL_REQUIRED_THICKNESS);
        cell::first_tube_kind_external_max_length() = W(cyl::EXTERNAL_MAX_LENGTH);
    }
    if (between(k, 2, 4) && ZTYP(k) == 26) {
        W(cyl::HEAD_TYPE) = 8.0f;
        store(k + 3);
        ZOD(k + 3) = W(cyl::OUTSIDE_DIAMETER);
        ZTKS(k + 3) = W(cyl::THICKNESS);
    }
    if (d.selector == 2 && d.host <= 0) {
        if (k == 1 && ZDIMJ(comp::SHELL_SIDE_2) <= 0)
            ZDIMJ(comp::SHELL_SIDE_2) = W(cyl::JOINT_EFFICIENCY);
        if (k == 2 && ZDIMJ(comp::TUBE_SIDE_2) <= 0)
            ZDIMJ(comp::TUBE_SIDE_2) = W(cyl::JOINT_EFFICIENCY);
    }
}

}  // namespace

void B_CYLNDR(int64_t k, int64_t side, float host_thickness) {
    if (k < 1 || k > kComponents || side < 0 || side > 1) return;

    // 1. Entry.
    RC(rc::ICOMP) = static_cast<float>(k);
    shells::status_line_component(1, " B_CYLNDR - Entering - component: ", RC(rc::ICOMP));
    DriverState d;
    d.k = k;
    d.side = side;
    d.host = host_thickness;
    d.selector = trunc_to_int64(ZDIMG(comp::GENERAL_CODES));
    d.kind = ZTKS(comp::TUBE_SIDE);
    d.design_temperature = ZNO(comp::SHELL_SIDE + side);
    d.t_x = k == 1 ? ZDIMD(comp::TUBE_SIDE_ALLOWANCE) : ZDIMD(comp::SHELL_SIDE_ALLOWANCE);
    if ((k == 2 || k == 3) && d.kind == 5)
        d.t_x = ZDIMD(comp::SHELL_SIDE_ALLOWANCE) > 0 ? ZDIMD(comp::SHELL_SIDE_ALLOWANCE)
                                                      : ZDIMD(comp::TUBE_SIDE_ALLOWANCE);
    if (k == 38) d.t_x = 0.0f;
    d.m_o = (k <= 4 && d.kind == 5) ? ZDIMC(comp::SHELL_SIDE_2 + side) : 0.0f;
    const bool two_passes = neck(k) || dome_cylinder(k);

    for (int pass = 1;; ++pass) {
        if (pass > kMaxPasses) {
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, W(cyl::THICKNESS), 0.0f);
            break;
        }
        internal_pressure(d);
        after_calculation(k);
        const bool combined = combined_pressure(k, d.kind);
        if (k == 1) shell_bands(d.kind);
        if (k == 38 || combined || ZMAT(comp::SHELL_SIDE_2 + side) != 0) {
            if (!external_pressure(d, combined)) return;
        }

        // 16. Thickness check.
        if (ZTKS(k) <= 0) {
            if (W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) > W(cyl::THICKNESS) && !d.repeat &&
                W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) >= d.m_o) {
                d.m_o = W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY);
                d.repeat = true;
                continue;
            }
            if (!neck(k) || d.second) {
                if (d.selector == 4 && W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) > 0)
                    W(cyl::THICKNESS) =
                        std::max(W(cyl::THICKNESS), W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY));
                ZTKS(k) = W(cyl::THICKNESS);
            }
        } else {
            if (W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) > 0 &&
                W(cyl::THICKNESS) < W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY))
                B_EMIT_MESSAGE(720, msg::WARNING, W(cyl::THICKNESS),
                               W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY));
            if (W(cyl::REQUIRED_COMPARED) > 0 && W(cyl::THICKNESS) < W(cyl::REQUIRED_COMPARED) &&
                X(1109) == 2)
                B_EMIT_MESSAGE(203, msg::WARNING, W(cyl::REQUIRED_COMPARED), W(cyl::THICKNESS));
        }

        // 17.
        if (k == 1 || k == 127) ring_component(k);

        // 18. Necks and dome cylinders: a second pass with the external
        // thickness of the first. The minimum and the required thickness
        // (allowances included) take the external requirement with its
        // allowances; the second pass takes it net and adds the neck's own.
        if (two_passes) {
            W(cyl::MIN_THICKNESS) =
                std::max(W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY), W(cyl::MIN_THICKNESS));
            W(cyl::REQUIRED_THICKNESS) =
                std::max(W(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY), W(cyl::REQUIRED_THICKNESS));
            if (!d.second) {
                if (W(cyl::EXTERNAL_REQUIRED_NET) > 0) d.e_ext = W(cyl::EXTERNAL_REQUIRED_NET);
                d.second = true;
                continue;
            }
        }
        break;
    }
    finish(d);
}

}  // namespace hx
