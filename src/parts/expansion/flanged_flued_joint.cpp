#include "parts/expansion/flanged_flued_joint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/tema_fixed_cases.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "parts/expansion/joint_analysis.h"
#include "parts/expansion/joint_memo.h"
#include "parts/expansion/joint_messages.h"
#include "parts/expansion/joint_record.h"
#include "parts/expansion/joint_shared_words.h"
#include "parts/shells/cylinder_driver.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/decimal_text.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kDiameterPasses = 50;  // the diameter settles in a few passes

float fetch(int64_t kind, float code, float temperature) {
    B_GET_MAT_PROP(kind, code, temperature, 0, 0);
    return engine().material.result(1);
}

float round_up(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, RC(1));
}
float round_down(float x) {
    return B_ROUND_TO_STEP(x, -1.0f, RC(1));
}

// B_EXJANA: one analysis of the joint into the record in the read buffers,
// with the chart flags in arrays 19 and 20 of component 117. Returns why the
// geometry could not be analysed (none when it was).
JointRefusal B_EXJANA(JointAnalysisInput in, float& f) {
    // " ... Thk and OD: %9.4f %10.3f", composed only for a host that shows it
    // (the sizing of the joint analyses it hundreds of times a run).
    if (host_status_shown()) {
        std::string text = " B_EXJANA - TEMA expansion joint, Thk and OD: ";
        append_fixed(text, static_cast<double>(in.t), 4, 9);
        text += ' ';
        append_fixed(text, static_cast<double>(in.dj), 3, 10);
        host_status_line(2, text);
    }
    EXJ_MEMORY& memory = engine().exj_memory;
    if (X(1661) == 2 && X(1105) != 2) {
        // The new analysis (case value 2) takes the new state with the
        // element, the corroded one (4) the corroded state with it; any
        // other case value keeps the state of the previous call.
        const int h = trunc_to_int(in.case_value);
        if (h == 4) memory.j = 2;
        if (h == 2) memory.j = 1;
        if (h >= 1 && h <= 4) {
            const JointCaseLoads loads = joint_case_loads(engine().tema_fixed_cases, memory.j, h);
            in.alternative_loads = true;
            in.t1 = loads.t[0];
            in.t2 = loads.t[1];
            in.t3 = loads.t[2];
            in.t4 = loads.t[3];
            in.q5 = loads.q5;
            in.q7 = loads.q7;
        }
    }
    ChartFlags flags{trunc_to_int(A(19, comp::EXP_JOINT)), trunc_to_int(A(20, comp::EXP_JOINT))};
    // The sizing analyses the same joint in the same record state many
    // times a run: a repeat is served from the run's earlier answers. An
    // analysis ends unless the joint is refused.
    const bool analysed = joint_analysis_kept(in, engine().records.read.word, flags, f);
    A(19, comp::EXP_JOINT) = static_cast<float>(flags.a_out);
    A(20, comp::EXP_JOINT) = static_cast<float>(flags.b_out);
    return analysed ? JointRefusal::none : joint_refusal(in);
}

// B_CYLNDR(117, 0, 0) in the write buffers, which are given back as they
// were.
void size_outer_cylinder() {
    const RecordWords saved = engine().records.write.word;
    B_CYLNDR(117, 0, 0.0f);
    engine().records.write.word = saved;
}

struct Materials {
    float s = 0, sps = 0, ej = 0, es = 0, ec = 0, nu = 0;
    int64_t cls = 0;
};

}  // namespace

namespace {

// The fatigue curves in US customary units (else SI).
bool cycle_life_units_us() {
    return RC(rc::REPORT_UNITS) <= 1;
}

// B_EXJ_CYCLE_LIFE in the units `us` gives.
void cycle_life(float range, float e, float& n, int64_t material_class, float k, float& n_low,
                float& n_high, bool us) {
    const bool low = material_class <= 2;
    const double eref = low ? (us ? 3.0e7 : 207000.0) : (us ? 2.83e7 : 195000.0);
    const double c = low ? (us ? 15.18 : 10.203) : (us ? 14.12 : 9.143);
    const double d = low ? 2.317 : 1.023;
    const double cc = low ? 12.26 : 47.11;
    double cycles = 1e6;
    if (range > 0 && e > 0 && k > 0) {
        const double x = static_cast<double>(k) * range * eref / e;
        const double lx = std::log(x) - c;
        cycles = std::min(cc * std::exp(std::min(lx * lx / d, 700.0)), 1e30);
    }
    n = static_cast<float>(cycles);
    n_low = low ? n : 0.0f;
    n_high = low ? 0.0f : n;
}

}  // namespace

void B_EXJ_CYCLE_LIFE(float range, float e, float& n, int64_t material_class, float k, float& n_low,
                      float& n_high, float) {
    cycle_life(range, e, n, material_class, k, n_low, n_high, cycle_life_units_us());
}

JointCaseLoads joint_case_loads(const TEMA_FIXED_CASES& area, int state, int condition) {
    JointCaseLoads loads;
    // Pd of load case n, corrosion state k, condition c sits at index
    // k + 2 (c - 1) + 8 (n - 1) of the run's table (state fastest).
    for (int n = 1; n <= 4; ++n)
        loads.t[n - 1] = area.pd(state + 2 * (condition - 1) + 8 * (n - 1));
    // The case entries hold the three design cases first, then load cases
    // 1 to 10: load case n at entry n + 3.
    constexpr int kDesignCases = 3;
    const auto& ps = area.cases.shell_pressure;
    loads.q5 = ps[static_cast<std::size_t>(kDesignCases + 3 - 1)];
    loads.q7 = ps[static_cast<std::size_t>(kDesignCases + 4 - 1)];
    return loads;
}

JointFatigueLives joint_fatigue_lives(const JointFatigueInput& in) {
    JointFatigueLives lives;
    for (int e = 0; e < in.elements; ++e) {
        float nn = 0;  // the cycle life sets it and the low and high answers
        cycle_life(in.range[e], in.modulus[e], nn, in.material_class, in.k, lives.n_low,
                   lives.n_high, in.us_units);
        lives.n[e] = std::min(1e6f, nn);
    }
    return lives;
}

namespace {

// The dimensions of the joint as the design settles them.
struct JointDims {
    float t = 0, dj = 0, ri = 0, ro = 0, li = 0, lo = 0;
    float lc = 0;    // outer-cylinder length; 0 without an outer cylinder
    float tc = 0;    // outer-cylinder thickness used; 0 without an outer cylinder
    float tcyl = 0;  // outer-cylinder thickness the cylinder design found
    float ls = 0;    // shell length beside the joints
    int64_t n = 1;
    bool no_outer = false;
};

// What the checks of one analysis found.
struct JointChecks {
    bool plate = false, junction = false, fatigue = false;
};

// The allowable-stress multipliers of the joint, arrays 21 to 26 of
// component 117 (index 1 to 6; 0 or less: the default allowable).
using Multipliers = std::array<float, 7>;

// Step 1: the inputs into their record words.
void record_inputs(const ExjdesArgs& g, RecordWords& w) {
    w(jrec::THICKNESS) = g.t_given;
    w(jrec::SHELL_THICKNESS) = g.ts;
    w(jrec::OUTER_CYLINDER_THICKNESS) = g.tc_given;
    w(jrec::OUTSIDE_DIAMETER) = 0;
    w(jrec::SHELL_OUTSIDE_DIAMETER) = g.ds;
    w(jrec::JOINT_MATERIAL) = g.joint_material;
    w(jrec::OUTER_CYLINDER_MATERIAL) = g.outer_material;
    w(jrec::INNER_KNUCKLE_RADIUS) = g.ri;
    w(jrec::OUTER_KNUCKLE_RADIUS) = g.ro;
    w(jrec::INNER_FLANGE_LENGTH) = g.li;
    w(jrec::OUTER_FLANGE_LENGTH) = g.lo;
    w(jrec::CORROSION) = g.cj;
    w(jrec::PRESSURE) = g.p;
    w(jrec::LOAD_TERMS_FIRST) = g.a;
    w(jrec::LOAD_TERMS_FIRST + 1) = g.b;
    w(jrec::LOAD_TERMS_FIRST + 2) = g.c;
    w(jrec::LOAD_TERMS_FIRST + 3) = g.d;
    if (!(w(jrec::JOINT_COUNT) > 0)) w(jrec::JOINT_COUNT) = 1;
}

// Step 2: the joint diameter and the default dimensions, again until the
// diameter settles. A knuckle radius of -1 (none) sets its straight flange
// to -1 too.
void settle_diameter(ExjdesArgs& g, JointDims& d, int type, float lf, bool metric_rounding) {
    float& t = d.t;
    float& dj = d.dj;
    t = g.t_given > 0 ? g.t_given : 0.0f;
    for (int pass = 0; pass < kDiameterPasses; ++pass) {
        float tmin = g.cj + (dj > 30 * lf ? 0.25f : dj > 18 * lf ? 0.1875f : 0.125f) * lf;
        if (metric_rounding) tmin = round_up(tmin);
        if (!(g.t_given > 0)) {
            t = std::max(t, tmin);
            if (metric_rounding) t = round_up(t);
        }
        const auto radius = [&](float given, float& flange) {
            if (given > 0) return given;
            if (given == -1) {
                flange = -1;
                return 0.0f;
            }
            return 3 * t;
        };
        d.ri = radius(g.ri, g.li);
        d.ro = radius(g.ro, g.lo);
        const auto straight = [&](float given) {
            if (given == -1) return 0.0f;
            if (given == 0) return lf;
            return metric_rounding ? round_down(given) : given;
        };
        d.li = straight(g.li);
        d.lo = straight(g.lo);
        if (type == 2) d.ri = d.li = 0;
        if (type == 3 || type == 8) d.ro = d.lo = 0;
        if (type == 4 || type == 9) d.ri = d.ro = d.li = d.lo = 0;
        const float dmin = g.ds + 2 * t + 2 * (d.ri + d.ro);
        const float needed = g.dj_wanted > 0 ? dmin : dmin + RC(14);
        if (needed > dj) {
            dj = needed;
            continue;
        }
        if (A(18, comp::EXP_JOINT) > 0 && dj > A(18, comp::EXP_JOINT))
            B_EMIT_MESSAGE(29, msg::WARNING, A(18, comp::EXP_JOINT), dj);
        if (g.dj_wanted > dj) {
            dj = g.dj_wanted;
            continue;
        }
        break;
    }
}

// Step 4: the outer cylinder, sized by the cylinder driver in the write
// buffers, which are given back afterwards.
void design_outer_cylinder(const ExjdesArgs& g, JointDims& d, float lf) {
    const float t = d.t;
    ZMAT(comp::EXP_JOINT) = g.joint_material;
    ZOD(comp::EXP_JOINT) = d.dj;
    if (!d.no_outer && g.tc_given > ZTKS(comp::EXP_JOINT)) ZTKS(comp::EXP_JOINT) = g.tc_given;
    fetch(1, g.outer_material, g.temperature);
    const float outer_form = engine().material.result(mhw::PRODUCT_FORM);
    if (d.no_outer) {
        d.lc = 0;
        ZDIMD(comp::EXP_JOINT) = 0;
    } else {
        if (!(ZDIMD(comp::EXP_JOINT) > 0)) ZDIMD(comp::EXP_JOINT) = 2 * d.lc;
        size_outer_cylinder();
        float& tcyl = d.tcyl;
        tcyl = ZTKS(comp::EXP_JOINT);
        if (g.tc_given > 0 && X(1391) == 0) tcyl = ZTKS(comp::EXP_JOINT) = std::max(tcyl, t);
        if (outer_form > 50 && tcyl < 0.125f * lf + g.co) {
            tcyl = round_up(RC(2) + g.co);
            if (g.tc_given > 0) tcyl = ZTKS(comp::EXP_JOINT) = std::max(t, tcyl);
        }
        d.tc = X(1391) == 0 ? (ZTKS(comp::EXP_JOINT) = std::max(t, tcyl)) : tcyl;
    }
    RC(rc::ICOMP) = 117;
}

// Step 5: the material data. The outer cylinder's allowable at the design
// temperature is left in `s2`.
Materials joint_materials(ExjdesArgs& g, bool no_outer, float modulus_scale, float& s2) {
    EngineState& es = engine();
    const float temp = g.temperature;
    Materials m;
    if (no_outer) {
        g.ec = 0;
    } else {
        const float ec =
            g.ec == 0 && g.outer_material > 0 ? fetch(8, g.outer_material, temp) : g.ec;
        m.ec = ec * 1e6f;
    }
    m.ej = (g.ej != 0 ? g.ej : fetch(8, g.joint_material, temp)) * 1e6f;
    float es_given = g.shell_material == g.joint_material ? 0.0f : g.es;
    if (es_given == 0) es_given = fetch(8, g.shell_material, temp);
    m.es = es_given * 1e6f;
    if (X(1289) > 0) m.es = modulus_scale * X(1289);
    m.s = g.s_joint > 0 ? g.s_joint : fetch(5, g.joint_material, temp);
    // The twice-yield limit of an impact-tested material is not applied here:
    // S_PS is 3 S.
    m.sps = 3 * m.s;
    const float t0 = RC(rc::REPORT_UNITS) < 2 ? 70.0f : B_CONV_TEMP(70, 1);
    const float s0 = g.joint_material > 0 ? fetch(5, g.joint_material, t0) : 0.0f;
    B_RECORD_MAWP(117, temp, m.s, 0, t0, s0, 0);
    s2 = g.s_outer;
    if (s2 == 0 && g.outer_material > 0) {
        s2 = fetch(5, g.outer_material, temp);
        es.exj_memory.sps2 = 3 * s2;
    }
    fetch(1, g.joint_material, temp);
    m.cls = trunc_to_int64(es.material.result(mhw::CATEGORY));
    m.nu = es.material.result(25);
    return m;
}

// The joint analysis of the mode's thicknesses (2 new, 4 corroded), with
// the spring rate and the thicknesses it hands on; `f` is the chart factor.
JointRefusal analyse_mode(ExjdesArgs& g, const JointDims& d, const Materials& m, float& f) {
    EngineState& es = engine();
    RecordWords& w = es.records.read.word;
    JointRefusal refusal = JointRefusal::none;
    JointAnalysisInput in;
    in.ds = g.ds;
    in.es = m.es;
    in.dj = d.dj;
    in.ej = m.ej;
    in.ri = d.ri;
    in.li = d.li;
    in.lo = d.lo;
    in.ls = d.ls;
    in.lc = d.lc;
    in.ec = m.ec;
    in.n = d.n;
    in.p = g.p;
    in.a0 = g.a;
    if (g.mode == 2) {
        g.rate_new = 0;
        in.ts = g.ts;
        in.t = d.t;
        in.tc = d.tc;
        in.ro = d.ro;
        in.b0 = g.b;
        in.c0 = g.c;
        in.d0 = g.d;
        in.case_value = 2;
        refusal = B_EXJANA(in, f);
        g.rate_new = w(jrec::SPRING_RATE);
        A(16, comp::EXP_JOINT_CYLINDER_1) = d.ri;
        A(16, comp::EXP_JOINT_CYLINDER_2) = d.ro;
        A(17, comp::EXP_JOINT_CYLINDER_1) = d.li;
        A(17, comp::EXP_JOINT_CYLINDER_2) = d.lo;
        A(29, comp::EXP_JOINT) = d.t;
        A(30, comp::EXP_JOINT) = d.tc;
        cell::joint_chart_factor_new() = f;
        w(jrec::SHELL_THICKNESS) = g.ts;
    } else if (g.mode == 4) {
        EXJ_MEMORY& mem = es.exj_memory;
        mem.t_corroded = d.t - g.cj;
        mem.tc_corroded = d.tc > 0 ? d.tc - g.co : 0.0f;
        mem.ts_corroded = g.ts - g.cs;
        g.rate_corr = 0;
        in.ts = mem.ts_corroded;
        in.t = mem.t_corroded;
        in.tc = mem.tc_corroded;
        in.ro = d.ro > 0 ? d.ro + g.cj : 0.0f;
        in.b0 = g.b_corr;
        in.c0 = g.c_corr;
        in.d0 = g.d_corr;
        in.case_value = 4;
        refusal = B_EXJANA(in, f);
        A(18, comp::TUBE_SIDE_2) = mem.t_corroded;
        A(19, comp::TUBE_SIDE_2) = mem.tc_corroded;
        cell::joint_chart_factor_corroded() = f;
        w(jrec::SHELL_THICKNESS) = mem.ts_corroded;
        w(jrec::THICKNESS) = d.t;
        w(jrec::OUTER_CYLINDER_THICKNESS) = d.tc;
        w(jrec::OUTER_KNUCKLE_RADIUS) = d.ro;
        g.rate_corr = w(jrec::SPRING_RATE);
    }
    return refusal;
}

// Check 1: the plate stresses against their allowables (k1 S for the load
// cases 2 to 4, else the class default). An allowable depends on the load
// case alone, not on the location. Returns whether a stress exceeds its
// allowable.
bool plate_check(RecordWords& w, const Materials& m, const Multipliers& mult) {
    const float k_plate = 1.5f;
    const float factor = m.cls < 3 ? RC(218) : RC(219);
    (m.cls < 3 ? w(jrec::STRESS_FACTOR_LOW_CLASS) : w(jrec::STRESS_FACTOR_HIGH_CLASS)) = factor;
    const float class_default = factor > 0 ? factor * m.s : m.sps;
    float allow_plate[7];
    for (int i = 1; i <= 7; ++i) {
        float allow;
        if (i >= 2 && i <= 4) {
            allow = k_plate * m.s;
            if (i == 3 && A(16, comp::EXP_JOINT_RECORD_2) == 2) allow = class_default;
            const float mu = i == 2 ? mult[1] : mult[2];
            if (mu > 0) allow = mu * m.s;
        } else {
            allow = mult[3] > 0 ? mult[3] * m.s : class_default;
        }
        allow_plate[i - 1] = allow;
    }
    bool exceeded = false;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < jrec::LOAD_CASES; ++i) {
            const int word = jrec::LOAD_CASES * j + i;
            w(jrec::PLATE_ALLOWABLE_FIRST + word) = allow_plate[i];
            if (std::fabs(w(jrec::PLATE_STRESS_FIRST + word)) > allow_plate[i]) exceeded = true;
        }
    return exceeded;
}

// Check 2: the junction stresses, at each of the four element points
// against the allowable of the load case (k3 S for the cases 2 to 4, else
// the default of the outer cylinder); the record keeps the last case's.
// Returns whether a stress exceeds its allowable.
bool junction_check(RecordWords& w, const Materials& m, const Multipliers& mult, float s2) {
    const float k_junction = 1.5f;
    const float outer_factor = m.cls < 3 ? RC(218) : RC(219);
    w(jrec::JUNCTION_DEFAULT_ALLOWABLE) =
        outer_factor > 0 ? s2 * outer_factor : engine().exj_memory.sps2;
    float allow_junction[7];
    for (int i = 1; i <= 7; ++i) {
        float allow;
        if (i >= 2 && i <= 4) {
            allow = k_junction * m.s;
            const float mu = i == 2 ? mult[4] : mult[5];
            if (mu > 0) allow = mu * m.s;
        } else {
            allow = mult[6] > 0 ? mult[6] * m.s : w(jrec::JUNCTION_DEFAULT_ALLOWABLE);
        }
        allow_junction[i - 1] = allow;
    }
    w(jrec::LAST_JUNCTION_ALLOWABLE) = allow_junction[6];
    bool exceeded = false;
    for (int p = 0; p < jrec::JUNCTION_POSITIONS; ++p)
        for (int i = 0; i < jrec::LOAD_CASES; ++i)
            if (std::fabs(w(jrec::JUNCTION_STRESS_FIRST + jrec::LOAD_CASES * p + i)) >
                allow_junction[i])
                exceeded = true;
    return exceeded;
}

// The fatigue check: the stress ranges of the plate, the shell element and
// the outer cylinder, their cycle lives, and the allowable number of cycles
// against the required number. Returns whether it falls short.
bool fatigue_check(RecordWords& w, const Materials& m, float kf, float required_cycles) {
    const auto largest = [&](int from, int to, bool absolute) {
        float v = absolute ? 0.0f : w(from);
        for (int i = from; i <= to; ++i) v = std::max(v, absolute ? std::fabs(w(i)) : w(i));
        return v;
    };
    constexpr int kCaseRows = 3 * jrec::LOAD_CASES;  // the plate locations' rows
    w(jrec::PLATE_RANGE) =
        largest(jrec::PLATE_STRESS_FIRST, jrec::PLATE_STRESS_FIRST + kCaseRows - 1, true);
    w(jrec::SHELL_RANGE) =
        largest(jrec::SHELL_RANGE_FIRST, jrec::SHELL_RANGE_FIRST + jrec::LOAD_CASES - 1, false);
    w(jrec::OUTER_RANGE) =
        largest(jrec::OUTER_RANGE_FIRST, jrec::OUTER_RANGE_FIRST + jrec::LOAD_CASES - 1, false);
    JointFatigueInput life{m.cls,
                           {w(jrec::PLATE_RANGE), w(jrec::SHELL_RANGE), w(jrec::OUTER_RANGE)},
                           {m.ej, m.es, m.ec},
                           kf};
    life.elements = m.ec > 0 ? 3 : 2;
    life.us_units = cycle_life_units_us();
    // The sizing meets the same ranges again as it meets the same joint.
    const JointFatigueLives& lives = joint_fatigue_lives_kept(life);
    const float* n_cycles = lives.n;
    w(jrec::CYCLES_LOW_CLASS) = lives.n_low;
    w(jrec::CYCLES_HIGH_CLASS) = lives.n_high;
    w(jrec::PLATE_CYCLES) = n_cycles[0];
    w(jrec::SHELL_CYCLES) = n_cycles[1];
    w(jrec::OUTER_CYCLES) = n_cycles[2];
    float allowable = n_cycles[0] > 0 ? n_cycles[0] : w(jrec::ALLOWABLE_CYCLES);
    for (int e = 1; e < 3; ++e)
        if (n_cycles[e] > 0) allowable = std::min(allowable, n_cycles[e]);
    w(jrec::ALLOWABLE_CYCLES) = std::min(allowable, 1e6f);
    const bool short_life =
        w(jrec::ALLOWABLE_CYCLES) > 0 && w(jrec::ALLOWABLE_CYCLES) < required_cycles;
    w(jrec::GOVERNING_RANGE) =
        std::max({w(jrec::PLATE_RANGE), w(jrec::SHELL_RANGE), w(jrec::OUTER_RANGE)});
    return short_life;
}

// Steps 7 to 10: one analysis of the joint and its plate, junction and
// fatigue checks.
JointChecks analyse_and_check(ExjdesArgs& g, const JointDims& d, const Materials& m,
                              const Multipliers& mult, float s2, float kf, float& f) {
    RecordWords& w = engine().records.read.word;
    const JointRefusal refusal = analyse_mode(g, d, m, f);
    JointChecks c;
    c.plate = plate_check(w, m, mult);
    c.junction = junction_check(w, m, mult, s2);
    c.fatigue = fatigue_check(w, m, kf, g.cycles);
    if (refusal != JointRefusal::none) {
        // A geometry the analysis cannot take has no stresses and no
        // cycle life: it fails the plate and the fatigue checks, so that
        // no redesign takes it for a passing joint, and says why.
        c.plate = c.fatigue = true;
        w(jrec::ALLOWABLE_CYCLES) = 0;
        B_EMIT_MESSAGE(kMsgJointNotAnalysed, msg::ERROR, static_cast<float>(g.mode),
                       static_cast<float>(refusal));
    }
    return c;
}

// Step 11: the result flags of the mode.
void set_flags(ExjdesArgs& g, const JointChecks& c, bool no_outer) {
    int64_t* current = g.mode == 4 ? g.flags_corr.data() : g.flags_new.data();
    int64_t* other = g.mode == 4 ? g.flags_new.data() : g.flags_corr.data();
    if (!no_outer && g.pass == 9 && c.junction) current[5] = 1;
    // A design that fails its stress or fatigue check reports it through the
    // flags whether the thickness was given or found, so that the caller's
    // redesign loop never takes a failing joint for a passing one.
    if (g.t_given > 0) current[5] = 0;
    if (g.mode == 2 || g.mode == 4) {
        current[1] = c.plate ? 1 : 0;
        current[2] = c.fatigue ? 1 : 0;
        other[2] = 0;
    }
}

// Step 13: the results into the record, which is stored as component 118
// (new) or 119 (corroded), and the diameters handed back.
void store_results(ExjdesArgs& g, const JointDims& d, const Materials& m, float kf) {
    EngineState& es = engine();
    RecordWords& w = es.records.read.word;
    w(jrec::THICKNESS) = d.t;
    w(jrec::OUTER_CYLINDER_THICKNESS) = d.tc;
    w(jrec::JOINT_MATERIAL) = g.joint_material;
    w(jrec::OUTER_CYLINDER_MATERIAL) = g.outer_material;
    w(jrec::INNER_KNUCKLE_RADIUS) = d.ri;
    w(jrec::OUTER_KNUCKLE_RADIUS) = d.ro;
    w(jrec::INNER_FLANGE_LENGTH) = d.li;
    w(jrec::OUTER_FLANGE_LENGTH) = d.lo;
    w(jrec::OUTER_CYLINDER_LENGTH) = d.lc;
    w(jrec::SHELL_LENGTH) = d.ls;
    w(jrec::CORROSION) = g.cj;
    w(jrec::OUTER_INSIDE_DIAMETER_NEW) = d.dj - 2 * (d.tc > 0 ? d.tc : d.t);
    const EXJ_MEMORY& mem = es.exj_memory;
    w(jrec::OUTER_INSIDE_DIAMETER_CORRODED) =
        d.dj - 2 * (mem.tc_corroded > 0 ? mem.tc_corroded : mem.t_corroded);
    w(jrec::REQUIRED_CYCLES) = g.cycles;
    w(jrec::ALLOWABLE_STRESS) = m.s;
    w(jrec::JOINT_MODULUS) = m.ej;
    w(jrec::FATIGUE_FACTOR) = kf;
    w(jrec::SHELL_MODULUS) = m.es;
    w(jrec::OUTER_MODULUS) = m.ec;
    EXJ_DIAMETERS& dia = es.exj_diameters;
    dia.word(exjdia::SHELL_ID_CORRODED) = g.ds - 2 * mem.ts_corroded;
    dia.word(exjdia::SHELL_ID_NEW) = g.ds - 2 * g.ts;
    g.id_outer_new = w(jrec::OUTER_INSIDE_DIAMETER_NEW);
    g.id_outer_corr = w(jrec::OUTER_INSIDE_DIAMETER_CORRODED);
    int64_t status = 0;
    if (g.mode == 2) {
        DSKIO(2, 3, 6, 118, status);
        dia.word(exjdia::OUTER_ID_NEW) = w(jrec::OUTER_INSIDE_DIAMETER_NEW);
        g.radial_height = (w(jrec::OUTER_INSIDE_DIAMETER_NEW) - (g.ds - 2 * g.ts)) / 2;
    } else if (g.mode == 4) {
        DSKIO(2, 3, 6, 119, status);
        dia.word(exjdia::OUTER_ID_CORRODED) = w(jrec::OUTER_INSIDE_DIAMETER_CORRODED);
        g.radial_height =
            (w(jrec::OUTER_INSIDE_DIAMETER_CORRODED) - (g.ds - 2 * (g.ts - g.cs))) / 2;
    }
    g.axial_length = 2 * (d.t + d.lc + d.ri + d.ro + d.li + d.lo);
}

// The thick-joint server's inputs and the shared joint data.
void share_results(const ExjdesArgs& g, const JointDims& d, const Materials& m) {
    EngineState& es = engine();
    RecordWords& w = es.records.read.word;
    EXJSRV_INPUTS& sv = es.exjsrv_inputs;
    sv.real(exjsrv::INNER_KNUCKLE_RADIUS) = d.ri;
    sv.real(exjsrv::OUTER_CYLINDER_LENGTH) = d.lc;
    sv.real(exjsrv::SHELL_LENGTH) = d.ls;
    sv.real(exjsrv::SHELL_MODULUS) = m.es;
    sv.real(exjsrv::POISSON) = m.nu;
    sv.real(exjsrv::INNER_FLANGE_LENGTH) = d.li;
    sv.real(exjsrv::OUTER_FLANGE_LENGTH) = d.lo;
    sv.real(exjsrv::PRESSURE) = g.p;
    sv.integer(exjsrv::FIXED_ZERO) = 0;
    if (g.mode == 2) {
        sv.real(exjsrv::SHELL_ID) = g.ds - 2 * g.ts;
        sv.real(exjsrv::OUTER_KNUCKLE_RADIUS) = d.ro;
        sv.real(exjsrv::OUTER_ID) = w(jrec::OUTER_INSIDE_DIAMETER_NEW);
        sv.real(exjsrv::THICKNESS) = d.t;
        sv.real(exjsrv::OUTER_CYLINDER_THICKNESS) = d.tc;
        sv.real(exjsrv::SHELL_THICKNESS) = g.ts;
        sv.real(exjsrv::SIDE_CORROSION) = 0;
    } else if (g.mode == 4) {
        sv.real(exjsrv::SIDE_CORROSION) = g.cj;
    }
    if (X(586) == 2 && (g.mode == 2 || g.mode == 4)) sv.integer(exjsrv::REQUEST_SWITCH) = 0;

    EXJ_DATA& x = es.exj_data;
    x.word(exjd::OUTER_INSIDE_DIAMETER_NEW) = w(jrec::OUTER_INSIDE_DIAMETER_NEW);
    x.word(exjd::SHELL_MODULUS) = m.es;
    x.word(exjd::JOINT_POISSON) = m.nu;
    x.joint_material = trunc_to_int64(g.joint_material);
    x.word(exjd::OUTER_CYLINDER_LENGTH) = d.lc;
    x.word(exjd::SHELL_LENGTH) = d.ls;
    x.word(exjd::INNER_FLANGE_LENGTH) = d.li;
    x.word(exjd::OUTER_FLANGE_LENGTH) = d.lo;
    x.word(exjd::INNER_KNUCKLE_RADIUS) = d.ri;
    x.word(exjd::OUTER_KNUCKLE_RADIUS) = d.ro;
    x.word(exjd::OUTER_CYLINDER_THICKNESS) = d.tc;
    x.word(exjd::SHELL_THICKNESS) = g.ts;
    x.word(exjd::THICKNESS) = d.t;
    x.word(exjd::CORROSION) = g.cj;
    x.word(exjd::DESIGN_TEMPERATURE) = g.temperature;
    x.word(exjd::PRESSURE) = g.p;
    x.word(exjd::ALLOWABLE_PS) = m.sps;
    x.word(exjd::ALLOWABLE) = m.s;
    x.word(exjd::SHELL_INSIDE_DIAMETER) = g.ds - 2 * g.ts;
}

}  // namespace

void EXJDES_New(ExjdesArgs& g) {
    RecordWords& w = engine().records.read.word;
    const float saved_component = RC(rc::ICOMP);
    RC(rc::ICOMP) = 117;
    host_status_line(2, " EXJDES_New - TEMA type expansion  joint - component:   117");
    const float lf = RC(rc::LENGTH_FACTOR);
    const bool metric_rounding = RC(rc::UNIT_SYSTEM) >= 2;
    const float modulus_scale = ZTKS(comp::SHELL_SIDE) <= 1 ? 1e6f : 1000.0f;
    w.fill(0);
    g.flags_new.fill(0);
    g.flags_corr.fill(0);
    g.axial_length = 0;
    Multipliers mult{};
    for (int i = 1; i <= 6; ++i) mult[i] = A(20 + i, 117);
    JointDims d;
    d.no_outer = ZDIMG(comp::GENERAL_CODES) == 4 || X(150) == 1 || g.lc < 0 || g.tc_given < 0;
    d.lc = d.no_outer ? 0.0f : (g.lc == 0 ? lf : g.lc);
    record_inputs(g, w);

    const int type = trunc_to_int(g.type);
    settle_diameter(g, d, type, lf, metric_rounding);
    w(jrec::OUTSIDE_DIAMETER) = d.dj;

    // Step 3: cycles and factors.
    if (!(g.cycles > 0)) g.cycles = 2000;
    const float kf = g.k_fatigue > 0 ? g.k_fatigue : (type >= 2 ? 4.0f : 1.0f);

    design_outer_cylinder(g, d, lf);
    float s2 = 0;
    const Materials m = joint_materials(g, d.no_outer, modulus_scale, s2);

    // Step 6: shell length beside the joints.
    d.n = std::max<int64_t>(g.n, 1);
    d.ls = (g.length - 2 * static_cast<float>(d.n) * (d.li + d.ri + d.t + d.ro + d.lo + d.lc)) / 2;
    if (d.ls < 0) {
        d.ls = lf;
        B_EMIT_MESSAGE(95, msg::WARNING, 0, 0);
    }

    float f = 1;
    JointChecks checks = analyse_and_check(g, d, m, mult, s2, kf, f);
    // A junction that fails with an outer cylinder the design sized: the
    // cylinder takes the thickest of the joint, the cylinder and the shell
    // (but no more than it had), and the joint is analysed once more.
    if (!d.no_outer && g.tc_given == 0 && g.mode == 2 && checks.junction) {
        const float mm = std::max({d.t, d.tcyl, g.ts});
        d.tc = ZTKS(comp::EXP_JOINT) = std::max(d.t, std::min(d.tc, mm));
        checks = analyse_and_check(g, d, m, mult, s2, kf, f);
    }
    set_flags(g, checks, d.no_outer);

    store_results(g, d, m, kf);
    RC(rc::ICOMP) = saved_component;
    if (!(cell::joint_element_axial_length() > 0))
        cell::joint_element_axial_length() =
            2 * (d.ri + d.ro + d.li + d.lo + d.tc) + ZDIMD(comp::EXP_JOINT);
    share_results(g, d, m);
}

}  // namespace hx
