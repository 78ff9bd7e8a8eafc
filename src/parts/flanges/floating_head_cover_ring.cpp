// The dish-only cover of the inside floating head with its ring flange
// (ASME VIII-1 Appendix 1-6), and the split backing ring designed as a loose
// ring flange: steps of B_SIFHF (floating_head_calc.cpp).
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/backing_ring.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_rigidity.h"
#include "parts/flanges/floating_head_record.h"
#include "parts/flanges/floating_head_work.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/external_pressure.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/shell_common.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx::floating_head {

namespace {

inline constexpr int64_t kMsgRigidity = 491;
inline constexpr int64_t kMsgExamRaised = 547;
inline constexpr int64_t kMsgGivenDishThin = 269;
// The dish grows to what the external pressure needs at most this often.
inline constexpr int kExternalSteps = 20;

// A fetched allowable: the design stress K / 1.5 under code option 3.
float allowable(float material, float t) {
    return design_stress_from_fetch(fetch_property(5, material, t), material);
}

// The dish as designed: its thickness t and forming allowance.
struct CoverDish {
    Dish dish;
    float t = 0;
    float forming = 0;
};

// The dish of the cover (Appendix 1-6(g) and UG-33(c) for P' on its convex
// side), its head-record words and, in the design pass, its ratings.
CoverDish cover_dish(Sifhf& s) {
    auto& in = s.in;
    IfhCoverRecord& cover = s.cover;
    const Materials& m = s.m;
    const Allowances& ca = s.ca;
    const float b = s.j.b_corroded, ds = s.ds, p = s.p, pr = s.pr;
    const float td = s.td, tamb = s.tamb, cmat = s.cmat;
    const int pass = s.pass;
    RC(rc::ICOMP) = 6;
    DishInput di;
    di.bore = b;
    di.given_radius = in(ifh::DISH_RADIUS);
    di.material_class = m.kc;
    di.shell_id = ds;
    di.tema_class = in(ifh::TEMA_CLASS);
    di.s = m.sc;
    di.p = p;
    di.p_reversed = pr;
    di.ci = ca.ci;
    di.co = ca.co;
    di.exam_code = std::max(in(ifh::EXAM_1), in(ifh::EXAM_2));
    if (RC(186) > di.exam_code) {
        // The run's lowest joint examination code.
        if (pass == 0) B_EMIT_MESSAGE(kMsgExamRaised, msg::WARNING, di.exam_code, RC(186));
        di.exam_code = RC(186);
    }
    const Dish dish = dish_only_cover(di);
    if (dish.over_limit) RC(94) = 1;
    float forming = 0;
    B_FORMING_ALLOW(dish.t, forming);
    // UG-16(b): 1/16 in, 1.5 mm in a job in millimetres.
    const float floor = shells::ug16_minimum(0) + ca.ci + ca.co;
    const float given_t = in(ifh::GIVEN_COVER_T);
    float t = to_step(std::max({dish.t + forming, dish.minimum, floor}), 1);
    if (given_t > t) t = given_t;
    // External pressure: P' acts on the convex side of the dish. The dish
    // grows until UG-33(c) holds; a given thickness is a floor only, so a
    // given dish never stays below what P' needs.
    const float t_external = X(540) > 0 ? X(540) : td;
    const float crown = dish.radius + ca.co;
    float exam = dish.exam_code;
    const CoverShape dish_shape{shape::BOLTED_DISHED, crown, 0, 0};
    CoverExternal ext;
    if (pr > 0 && cmat > 0) {
        for (int step = 0;; ++step) {
            const float od = ZOD(comp::REAR_COVER) > 0 ? ZOD(comp::REAR_COVER) : b + 2 * t;
            ext = cover_external(t, od, pr, t_external, cmat, ca.ci, ca.co, exam, dish_shape);
            if (!ext.evaluated || ext.required <= t + 0.00001f) break;
            if (step == kExternalSteps) {
                B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, t, ext.required);
                break;
            }
            t = to_step(std::max({ext.required, dish.minimum, floor}), 1);
        }
    }
    const float required = std::max(dish.t, ext.required);
    if (pass == 0 && given_t > 0 && given_t < std::max(required, dish.minimum))
        B_EMIT_MESSAGE(kMsgGivenDishThin, msg::WARNING, given_t, std::max(required, dish.minimum));
    cover.word(cyl::CORRODED_INSIDE_DIAMETER) = b;
    cover.word(cyl::REQUIRED_THICKNESS) = required;
    cover.word(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) = ext.required;
    cover.word(cyl::EXTERNAL_REQUIRED_THICKNESS) = ext.required;
    cover.word(cyl::ALLOWABLE_EXTERNAL_PRESSURE) = ext.rating;
    cover.word(cyl::THICKNESS) = t;
    cover.word(cyl::OUTSIDE_DIAMETER) =
        ZOD(comp::REAR_COVER) > 0 ? ZOD(comp::REAR_COVER) : b + 2 * t;
    cover.word(cyl::ALLOWABLE_STRESS) = m.sc;
    cover.word(head::JOINT_FACTOR) = dish.e;
    cover.word(cyl::REQUIRED_TRN) = dish.t2;
    cover.word(cyl::RADIOGRAPHY) = dish.exam_code;
    cover.word(head::MATERIAL) = cmat;
    cover.word(cyl::HEAD_TYPE) = shape::BOLTED_DISHED;
    cover.word(head::CROWN_RADIUS) = dish.radius;
    cover.word(cyl::MIN_THICKNESS) = dish.minimum;
    cover.word(head::REQUIRED_WITH_FORMING) = dish.t;
    cover.word(head::FORMING_ALLOWANCE_COPY) = forming;
    cover.word(head::CODE_MINIMUM_THICKNESS) = floor;
    cover.word(cyl::FORMING_ALLOWANCE) = forming;
    // The head-record words the cover's report page reads: the thickness
    // used, the crown radius of t = 5 P L / (6 S e) (L + co, as the
    // formula took it), the pressure on the concave side and the design
    // temperature.
    cover.word(head::SPHERE_THICKNESS) = t;
    cover.word(head::FORMULA_CROWN_RADIUS) = crown;
    cover.word(head::DESIGN_PRESSURE) = p;
    cover.word(head::DESIGN_TEMPERATURE) = td;
    cover.word(head::EXTERNAL_FORMING_ALLOWANCE) = forming;
    cover.word(cyl::EXTERNAL_RADIOGRAPHY) = dish.exam_code;
    if (pass == 0) {
        // Ratings of the dish: internal pressure by Appendix 1-6(g),
        // P = 6 S e t / (5 L), corroded at design temperature and new at
        // ambient; external pressure by UG-33(c) at both temperatures
        // (pseudo-component 122).
        const float se = m.sc * dish.e;
        const float sca =
            in(ifh::COVER_S_AMBIENT) > 0 ? in(ifh::COVER_S_AMBIENT) : allowable(cmat, tamb);
        float mawp_design = 0, mawp_new = 0;
        MAWPCO(shape::BOLTED_DISHED, se, 1, t - ca.ci - ca.co, 0, 0, 0, 0, 0, crown, 0, 0,
               mawp_design);
        MAWPCO(shape::BOLTED_DISHED, sca * dish.e, 1, t, 0, 0, 0, 0, 0, dish.radius, 0, 0,
               mawp_new);
        B_RECORD_MAWP(6, td, se, mawp_design, tamb, sca * dish.e, mawp_new);
        if (cmat > 0) {
            const float od = cover.word(cyl::OUTSIDE_DIAMETER);
            float exam_rating = exam;
            const CoverExternal hot =
                cover_external(t, od, pr, td, cmat, ca.ci, ca.co, exam_rating, dish_shape);
            const CoverExternal cold =
                cover_external(t, od, pr, tamb, cmat, 0, 0, exam_rating,
                               CoverShape{shape::BOLTED_DISHED, dish.radius, 0, 0});
            if (hot.evaluated || cold.evaluated)
                B_RECORD_MAWP(122, td, se, hot.rating, tamb, sca * dish.e, cold.rating);
            keep_cover_rating(hot, cold, pr, cmat);
        }
        // Forming strain of the dish, percent: 75 t / Rf (UCS-79), Rf the
        // mean radius of the dish as formed, its inside radius L plus
        // t / 2 (the corrosion to come takes no part in forming). The
        // dish radius stays beside the heads' forming radii for the
        // report.
        engine().main_matl.head[1](58) = dish.radius;
        const float rf = dish.radius + t / 2;
        if (rf > 0) A(16, comp::EXP_JOINT_DATA) = 75 * t / rf;
    }
    RC(rc::ICOMP) = 18;
    return CoverDish{dish, t, forming};
}

// The ring flange of the dish-only cover at the dish offset: its thickness,
// a dish position asked, its rigidity (Appendix 2-14) and its words of XFL.
bool cover_ring_flange(Sifhf& s, const CoverDish& c) {
    auto& in = s.in;
    IfhCoverRecord& cover = s.cover;
    const Materials& m = s.m;
    const Allowances& ca = s.ca;
    const Bolting& j = s.j;
    const float a_corroded = s.a_corroded, b = j.b_corroded, p = s.p, pr = s.pr, sa = s.sa;
    const float given_flange_t = s.given_flange_t;
    const int pass = s.pass;
    const Dish& dish = c.dish;
    const float t = c.t, forming = c.forming;
    DishedRing& dish_loads = s.dish_loads;
    DishedRingInput ri;
    ri.a = a_corroded, ri.b = b, ri.c = j.c, ri.g = j.g;
    ri.p = p, ri.p_reversed = pr;
    ri.sfo = m.sfo, ri.sfa = m.sfa;
    ri.wm1 = j.loads.wm1, ri.w = j.w, ri.wm2 = j.loads.wm2;
    ri.ab = j.ab, ri.sa = sa;
    ri.radius = dish.radius + ca.co;
    ri.t = t;
    ri.tc = t - forming - ca.ci - ca.co;
    ri.new_bore = j.bore;
    ri.new_radius = dish.radius;
    ri.step = RC(1);
    ri.co = ca.co;
    ri.given_offset = in(ifh::GIVEN_OFFSET);
    ri.given_thickness = given_flange_t;
    DishedRing r = dished_cover_ring(ri);
    if (!r.valid) {
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, a_corroded, b);
        return false;
    }
    // A dish position asked (item 237, the offset of the dish from the
    // ring face as reported): the ring takes its thickness (the one just
    // found when none is given) and the lever arm that puts the dish
    // there, hr = (tc / cos(beta) - T) / 2 - co tan(beta) + co / cos(beta)
    // + position, which becomes the given offset of the dish.
    if (pass == 0 && X(237) > 0 && !(X(212) > 0)) {
        if (!(ri.given_thickness > 0)) ri.given_thickness = r.thickness;
        const float cos_beta = std::cos(r.beta);
        if (cos_beta > 0) {
            const float hr = (ri.tc / cos_beta - ri.given_thickness) / 2 -
                             ca.co * std::tan(r.beta) + ca.co / cos_beta + X(237);
            ri.given_offset = hr;
            in(ifh::GIVEN_OFFSET) = hr;
            ZDIMF(comp::REAR_COVER) = hr;
            const DishedRing placed = dished_cover_ring(ri);
            if (placed.valid) r = placed;
        }
    }
    // Rigidity of the ring flange (Appendix 2-14, loose form): with the
    // design option a ring that is not rigid enough is taken again as a
    // given ring of the thickness that makes both indices at most 1.
    const bool rigidity = pass == 0 && !((RC(250) == 2 || X(1665) == 2) && X(1665) != 1);
    const float kl = X(31) > 0 ? X(31) : 0.2f;
    auto indices = [&](const DishedRing& d, float t, float& jo, float& js) {
        const float k = b > 0 ? a_corroded / b : 0.0f;
        const float mo = std::max(d.mo - d.hr_force * d.hr, d.ms * m.sfo / m.sfa);
        jo = rigidity_loose(mo, m.e_design, t, kl, k);
        js = rigidity_loose(std::max(d.ms, d.ms2), m.e_ambient, t, kl, k);
    };
    float jo = 0, js = 0;
    if (rigidity) indices(r, r.thickness, jo, js);
    if (rigidity && (jo > 1 || js > 1) && rigidity_option() == 2 && !(ri.given_thickness > 0)) {
        float t = r.thickness;
        int steps = 0;
        while ((jo > 1 || js > 1) && steps < kRigiditySteps && RC(1) > 0) {
            t += RC(1);
            ++steps;
            indices(r, t, jo, js);
        }
        if (steps == kRigiditySteps)
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, t, static_cast<float>(kRigiditySteps));
        ri.given_thickness = t;
        const DishedRing raised = dished_cover_ring(ri);
        if (raised.valid) r = raised;
        indices(r, r.thickness, jo, js);
    }
    // Thicknesses and J of both pressure cases at the dish offset the
    // ring is designed with (the zero-offset values only start the
    // offset search).
    XFL(xfh::RING_T_SEATING) = r.t_seating;
    XFL(xfh::RING_T_REVERSED) = r.t_hr_reversed;
    XFL(xfh::RING_T_OPERATING) = r.t_hr;
    XFL(xfl::THICKNESS) = r.thickness;
    XFL(xfl::FLANGE_FAMILY) = 5;
    XFL(xfl::TYPE_CODE) = 31;
    XFL(xfh::DISH_OFFSET) = X(237) > 0 ? X(237) : r.dish_offset;
    XFL(xfh::DISH_OFFSET_COPY) = XFL(xfh::DISH_OFFSET);
    const float mo_hr = r.mo - r.hr_force * r.hr;
    const float mo_rev_hr = r.mo_reversed - r.hr_force_reversed * r.hr;
    // Table 2-6 loads, arms and moments of the ring under P, and the
    // operating moment with the dish offset, Mo - Hr hr, for the
    // flange's own block (the words 181-260 copy below).
    XFL(xfl::HD) = r.hd, XFL(xfl::HG) = r.hg, XFL(xfl::HT) = r.ht;
    XFL(xfl::ARM_HD) = r.arm_d, XFL(xfl::ARM_HG) = r.arm_g, XFL(xfl::ARM_HT) = r.arm_t;
    XFL(xfl::MD) = r.hd * r.arm_d;
    XFL(xfl::MG) = r.hg * r.arm_g;
    XFL(xfl::MT) = r.ht * r.arm_t;
    XFL(xfl::MO) = mo_hr;
    XFL(xfl::MG_SEAT) = r.ms;
    XFL(xfh::DISH_J_SEATING) = r.t_seating * r.t_seating;
    XFL(xfh::DISH_HD_REVERSED_MOMENT) = r.hd_rev * (r.arm_d - r.arm_g);
    XFL(xfh::DISH_HT_REVERSED_MOMENT) = r.ht_rev * (r.arm_t - r.arm_g);
    XFL(xfh::DISH_SEATING_LOAD2) = r.seating_load2, XFL(xfh::DISH_MS2) = r.ms2;
    XFL(xfh::DISH_J_SEATING2) = r.t_seating2 * r.t_seating2;
    XFL(xfh::DISH_T_SEATING2) = r.t_seating2;
    XFL(xfl::M_DESIGN) = std::max(r.mo - r.hr_force * r.hr, r.ms * m.sfo / m.sfa);
    XFL(xfl::MG_SCALED) = r.ms * m.sfo / m.sfa;
    XFL(xfl::K) = b > 0 ? a_corroded / b : 0.0f;
    XFL(xfh::DISH_F) = r.f, XFL(xfh::DISH_F_REVERSED) = r.f_reversed;
    XFL(xfh::DISH_J) = std::fabs(mo_hr) / r.mo * r.j;
    XFL(xfh::DISH_J_REVERSED) = std::fabs(mo_rev_hr) / r.mo * r.j;
    XFL(xfh::DISH_HR_FORCE) = r.hr_force;
    XFL(xfh::DISH_HR_FORCE_REVERSED) = r.hr_force_reversed;
    XFL(xfh::DISH_HR) = r.hr;
    XFL(xfh::DISH_HR_MOMENT) = -r.hr_force * r.hr;
    XFL(xfh::DISH_HR_MOMENT_REVERSED) = -r.hr_force_reversed * r.hr;
    XFL(xfh::DISH_BETA_DEGREES) = 360 * r.beta / kTwoPi3;
    dish_loads = r;
    XFL(xfh::COVER_RADIUS) = ri.radius;
    XFL(xfh::REQUIRED_THICKNESS) = r.required;
    // Flange MAWP of the ring thickness t: every term of the operating
    // moment, with the dish offset, grows with P, so F = k P, J = j P and
    // T = F + sqrt(F^2 + J) solved for P gives P t^2 / (2 t F + J(hr)).
    const float j_hr = (r.t_hr - r.f) * (r.t_hr - r.f) - r.f * r.f;
    const float rate_denominator = 2 * r.thickness * r.f + j_hr;
    XFL(xfl::MAWP) = rate_denominator > 0 ? p * r.thickness * r.thickness / rate_denominator : 0.0f;
    const float offset = XFL(xfh::DISH_OFFSET);
    cover.word(cyl::CORROSION) = ca.co;
    cover.word(cyl::OUTSIDE_CORROSION) = ca.ci;
    if (pass == 0) cell::floating_head_dish_offset() = offset;
    if (rigidity) {
        XFL(xfh::RING_J_OPERATING) = jo, XFL(xfh::RING_J_SEATING) = js;
        if (jo > 1 || js > 1) B_EMIT_MESSAGE(kMsgRigidity, msg::WARNING, jo, js);
    }
    return true;
}

// The backing ring's sizing for bending and shear (design pass), then its
// rigidity under f times its largest moment; `ring_t` grows to the
// thickness the rigidity needs where the ring is designed.
void size_backing_ring(const Sifhf& s, const BackingRingTrial& r, float bi, int ring_kind,
                       float& ring_t) {
    const Bolting& j = s.j;
    const Materials& m = s.m;
    const float dt = s.dt, rmat = s.rmat, td = s.td;
    // Sizing for bending and shear, then the rigidity of the ring.
    RingSizingInput si;
    si.w = r.design_load;
    si.c = j.c;
    si.bore = FH(fhd::GIVEN_RING_ID) > 0         ? FH(fhd::GIVEN_RING_ID) + 2 * FH(fhd::FACE_CA)
              : ring_kind == 3 || ring_kind == 4 ? FH(fhd::KIND34_ID)
                                                 : bi;
    si.outside = FH(fhd::TRIAL_OD);
    si.dt = dt;
    si.sr = m.sr;
    float tt = ZTYP(comp::SHELL_SIDE_2) > 0 ? ZTYP(comp::SHELL_SIDE_2)
                                            : (ZNO(comp::SHELL_SIDE) + ZNO(comp::TUBE_SIDE)) / 2;
    si.st = X(144) > 0 ? X(144) : fetch_property(5, ZMAT(comp::REAR_TUBESHEET), tt);
    si.kind = ZNO(comp::REAR_TUBESHEET_FLANGE);
    si.corrosion = FH(fhd::RING_CA);
    si.t = ring_t;
    si.g = j.g, si.b = j.b, si.m = j.m;
    si.step = RC(1);
    const RingSizing rs = backing_ring_size(si);
    if (rs.valid) {
        FH(fhd::RING_BENDING) = rs.bending;
        FH(fhd::RING_BENDING_CA) = rs.bending_with_corrosion;
        FH(fhd::RING_SHEAR) = rs.shear;
        FH(fhd::RING_ARM) = rs.arm;
        FH(fhd::RING_Y) = rs.y;
        FH(fhd::RING_BENDING_FACTOR) = rs.factor;
        FH(fhd::RING_SHEAR_ALLOWABLE) = 0.8f * m.sr;
        FH(fhd::RING_SHEAR_ROUNDED) = rs.shear_rounded;
        FH(fhd::RING_SHEAR_REQUIRED) = rs.shear;
        FH(fhd::RING_SIZING_ID) = si.bore;
        FH(fhd::RING_SIZING_OD) = si.outside;
        FH(fhd::RING_PRESSURE) = rs.pressure;
        FH(fhd::TS_ALLOWABLE) = si.st;
        FH(fhd::TS_SHEAR_ROUNDED) = rs.tubesheet_shear_rounded;
        FH(fhd::TS_STRESS_RATIO) = si.st > 0 ? si.sr / si.st : 1.0f;
        FH(fhd::TS_SHEAR) = rs.tubesheet_shear;
        FH(fhd::RING_MINIMUM_T) = FH(fhd::RING_MINIMUM_T_COPY) = rs.minimum;
    }
    // Rigidity (Appendix 2-14, loose form) of the ring under the
    // moment it is designed for, f times the largest moment
    // (Appendix 2-13). The thickness checked is the ring's own, or
    // the ring thickness given to the head less the ring allowance;
    // a ring of kind 4 and above starts from its rounded bending
    // thickness.
    const float kl = X(31) > 0 ? X(31) : 0.2f;
    const float e_ring = fetch_property(8, rmat, td) * 1.0e6f;
    const float tg =
        cell::tubesheet_flange_given_thickness(comp::REAR_TUBESHEET_FLANGE) > 0
            ? cell::tubesheet_flange_given_thickness(comp::REAR_TUBESHEET_FLANGE) - si.corrosion
            : 0.0f;
    const float t_checked = tg > 0 ? tg : ring_kind >= 4 ? rs.bending : ring_t;
    const RingRigidity rg =
        ring_rigidity(r.f * r.largest_moment, e_ring, t_checked, r.k, kl, RC(1));
    const int rigidity_kind = X(1105) == 2 ? 2 : (X(1699) > 0 ? trunc_to_int(X(1699)) : 1);
    if (rg.valid) {
        FH(fhd::RIGIDITY_K) = r.k;
        FH(fhd::RIGIDITY_KL) = kl;
        FH(fhd::RIGIDITY_E) = e_ring;
        const bool keep = rigidity_kind != 1 || tg > 0 || ring_kind > 3;
        FH(fhd::RIGIDITY_J) = keep ? rg.j_first : rg.j_raised;
        FH(fhd::RIGIDITY_T) = keep ? t_checked : rg.t_raised;
        FH(fhd::RIGIDITY_F) = r.f;
        FH(fhd::RIGIDITY_MOMENT) = r.f * r.largest_moment;
        FH(fhd::RIGIDITY_T_RAISED) = rg.t_raised != t_checked ? rg.t_raised : 0.0f;
        // Slot 2 (component 25) further: the minimum bolt spacing, the
        // thickness kept plus the ring allowance (read by the
        // tubesheet totals for ring kinds 3 and 4), the rigidity kind
        // and a given thickness less the allowance.
        FH(fhd::RIGIDITY_BOLT_SPACING) = j.bmin;
        FH(fhd::RIGIDITY_T_CA) = FH(fhd::RIGIDITY_T) + si.corrosion;
        FH(fhd::RIGIDITY_KIND) = static_cast<float>(rigidity_kind);
        FH(fhd::RIGIDITY_GIVEN_T) = std::max(tg, 0.0f);
        if (!keep && rg.t_raised > ring_t) ring_t = rg.t_raised;
        engine().ifh_flange_check.check_value = keep ? rg.j_first : rg.j_raised;
        engine().ifh_flange_check.check_switch = 1;
    }
}

}  // namespace

bool cover_and_ring_flange(Sifhf& s) {
    const CoverDish c = cover_dish(s);
    return cover_ring_flange(s, c);
}

bool backing_ring(Sifhf& s) {
    auto& in = s.in;
    const Bolting& j = s.j;
    const Materials& m = s.m;
    const Allowances& ca = s.ca;
    const float p = s.p, pr = s.pr, sa = s.sa, dt = s.dt;
    const int pass = s.pass;
    auto& fh = engine().float_head;
    RC(rc::ICOMP) = 25;
    const float ci_ring = FH(fhd::GIVEN_RING_CA) > 0 ? FH(fhd::GIVEN_RING_CA)
                          : FH(fhd::RING_CA) > 0     ? FH(fhd::RING_CA)
                                                     : ca.od;
    const float cf_face = FH(fhd::GIVEN_FACE_CA) > 0 ? FH(fhd::GIVEN_FACE_CA)
                          : FH(fhd::FACE_CA) > 0     ? FH(fhd::FACE_CA)
                                                     : ca.cf;
    // The ring's outside diameter: the given tubesheet diameter, else the
    // flange outside diameter A, which the bolting has already rounded to
    // the step.
    const float ring_od = FH(fhd::GIVEN_TS_OD) > 0 ? FH(fhd::GIVEN_TS_OD) : j.a;
    const float ao = ring_od - 2 * ci_ring;
    if (FH(fhd::GIVEN_TS_OD) > 0) FH(fhd::CORRODED_RING_OD) = ao;
    const float ring_id = XFL(xfh::RING_ID);
    const float bi = ring_id + 2 * cf_face;
    XFL(xfh::RING_BI) = bi;
    FH(fhd::RING_ID_CORRODED) = bi;
    BackingRingInput bi_in;
    bi_in.c = j.c;
    bi_in.gr = (dt + bi) / 2;
    bi_in.b = j.b, bi_in.m = j.m;
    bi_in.p = p, bi_in.p_reversed = pr;
    bi_in.w = j.w, bi_in.wm2 = j.loads.wm2;
    bi_in.ab = j.ab, bi_in.sa = sa;
    bi_in.sr = m.sr, bi_in.sra = m.sra, bi_in.sfa = m.sfa;
    bi_in.form = in(ifh::RING_FORM);
    bi_in.step = RC(1);
    // Trial 1 corroded, trial 2 uncorroded (the face allowance added
    // when the outside-diameter allowance is 0).
    const float extra = ca.od == 0 && FH(fhd::FACE_CA) > 0 ? 2 * FH(fhd::FACE_CA) : 0.0f;
    BackingRingInput t1 = bi_in, t2 = bi_in;
    t1.ao = ao, t1.bi = bi;
    t2.ao = ring_od + extra, t2.bi = ring_id + extra;
    const BackingRingTrial r1 = loose_ring_trial(t1);
    const BackingRingTrial r2 = loose_ring_trial(t2);
    const bool second = r2.valid && (!r1.valid || r2.t > r1.t);
    // Trial 3 repeats the governing trial; in the rating passes it takes
    // the new dimensions (pass 1, without the face allowance) or the
    // corroded ones (pass 2). The thickest of the three governs.
    BackingRingInput t3 = second ? t2 : t1;
    if (pass == 1) t3.ao = ring_od, t3.bi = ring_id;
    if (pass == 2) t3.ao = ao, t3.bi = bi;
    const BackingRingTrial r3 = loose_ring_trial(t3);
    const bool third = r3.valid && r3.t > (second ? r2.t : r1.t);
    const BackingRingTrial& r = third ? r3 : second ? r2 : r1;
    const BackingRingInput& rin = third ? t3 : second ? t2 : t1;
    if (!r.valid) {
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, ao, bi);
        RC(rc::ICOMP) = 18;
        return false;
    }
    if (pass == 0) {
        FH(fhd::GOVERNING_TRIAL) = second ? 2.0f : 1.0f;
        FH(fhd::TRIAL_OD) = rin.ao;
        FH(fhd::TRIAL_ID) = rin.bi;
    }
    FH(fhd::MOMENT_FACTOR) = r.f;
    FH(fhd::RING_LOAD) = r.design_load;
    float ring_t = in(ifh::GIVEN_RING_T) > 0 ? in(ifh::GIVEN_RING_T) : r.t;
    FH(fhd::BOLT_CIRCLE) = j.c;
    FH(fhd::TS_OD) = dt;
    FH(fhd::RING_S) = m.sr;
    FH(fhd::RING_BI_FACE) = bi + 2 * cf_face;
    FH(fhd::GR) = j.g;
    FH(fhd::B_EFF) = j.b;
    FH(fhd::M) = j.m;
    const int ring_kind = trunc_to_int(ZNO(comp::REAR_TUBESHEET_FLANGE));
    FH(fhd::KIND34_ID) =
        ring_kind == 3 || ring_kind == 4 ? j.gasket_od + 2 * RC(5) : j.gasket_od + RC(2);
    XFL(xfh::RING_M_PER_B) = r.f * r.largest_moment / rin.bi;
    XFL(xfh::RING_LARGEST_MOMENT) = r.largest_moment;
    XFL(xfl::K) = r.k;
    XFL(xfl::Y) = r.y;
    XFL(xfh::RING_TRIAL_OD) = rin.ao, XFL(xfh::RING_TRIAL_ID) = rin.bi;
    XFL(xfh::RING_MS) = r.ms1, XFL(xfh::RING_T1) = r.t1;
    XFL(xfh::RING_HP) = XFL(xfh::RING_HP_COPY) = r.hp;
    XFL(xfh::RING_ARM_HG) = XFL(xfh::RING_ARM_HG_OPERATING) = XFL(xfh::RING_ARM_HG_REVERSED) =
        XFL(xfh::RING_ARM_HG_SECOND) = r.arm_g;
    XFL(xfh::RING_ARM_HD) = r.arm_d;
    XFL(xfh::RING_HD) = r.hd;
    XFL(xfh::RING_S) = XFL(xfh::RING_S_COPY) = m.sr;
    XFL(xfh::RING_MO) = r.mo;
    XFL(xfh::RING_T2) = r.t2, XFL(xfh::RING_T3) = r.t3, XFL(xfh::RING_T4) = r.t4;
    XFL(xfh::RING_HT) = r.h - r.hd;
    XFL(xfh::RING_MO_REVERSED) = XFL(xfh::RING_MO_REVERSED_COPY) = r.mo_reversed;
    XFL(xfh::RING_H_PLUS_HP) = r.h + r.hp;
    XFL(xfh::RING_H) = r.h;
    XFL(xfh::RING_GR) = rin.gr;
    XFL(xfh::RING_MOMENT_FACTOR) = r.f;
    XFL(xfh::RING_MS2) = r.ms2;
    // The ring's Table 2-6 moments and its loads under P'.
    XFL(xfh::RING_MD) = r.hd * r.arm_d;
    XFL(xfh::RING_MG) = r.hp * r.arm_g;
    XFL(xfh::RING_MT) = r.ht * r.arm_g;
    XFL(xfh::RING_H_REVERSED) = kQuarterPi4 * pr * rin.gr * rin.gr;
    XFL(xfh::RING_HD_REVERSED) = r.hd_rev;
    XFL(xfh::RING_HT_REVERSED) = XFL(xfh::RING_H_REVERSED) - r.hd_rev;
    XFL(xfh::RING_SEATING_LOAD2) = r.seating_load2;
    XFL(xfh::RING_GR_REPORTED) = rin.gr;
    if (pass == 0) size_backing_ring(s, r, bi, ring_kind, ring_t);
    // The ring's corroded outside diameter Ao = (ring OD) - 2 ci, as the
    // sizing took it; it replaces the flange's A less its outside allowance
    // for the ring's data page (the two differ when the ring's allowance is
    // not the flange's).
    XFL(xfl::A_USED) = ao;
    XFL(xfh::BACKING_RING_T) = XFL(xfh::BACKING_RING_T_REPORTED) = ring_t;
    fh.ring_r1 = ring_t;
    XFL(xfh::BACKING_RING_MAWP) =
        std::max(backing_ring_rating(r, rin, ring_t), FH(fhd::RING_PRESSURE));
    cell::backing_ring_thickness() = ring_t;
    RC(rc::ICOMP) = 18;
    return true;
}

}  // namespace hx::floating_head
