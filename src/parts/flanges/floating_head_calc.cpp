#include "parts/flanges/floating_head_calc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "material/bolt_series.h"
#include "material/mat_prop_hook.h"
#include "parts/assembly/test_pressures.h"
#include "parts/flanges/backing_ring.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/dished_cover.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_rigidity.h"
#include "parts/flanges/floating_head_bolting.h"
#include "parts/flanges/floating_head_full_face.h"
#include "parts/flanges/gasket_seat_width.h"
#include "parts/flanges/welded_cover.h"
#include "parts/shells/external_pressure.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/shell_common.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

using namespace floating_head;

namespace {

inline constexpr int64_t kMsgFlangeMaterial = 235;
inline constexpr int64_t kMsgCoverMaterial = 234;
inline constexpr int64_t kMsgGivenThin = 166;
inline constexpr int64_t kMsgContactWidth = 323;
inline constexpr int64_t kMsgEdgeDistance = 752;
inline constexpr int64_t kMsgGasketStress = 766;
inline constexpr int64_t kMsgRigidity = 491;
inline constexpr int64_t kMsgCoverExternalShort = 731;
inline constexpr int64_t kMsgCoverExamChanged = 531;
inline constexpr int64_t kMsgExamRaised = 547;
inline constexpr int64_t kMsgGivenDishThin = 269;
// The dish grows to what the external pressure needs at most this often.
inline constexpr int kExternalSteps = 20;
// A welded cover's attachment moves the bolt circle or the bore at most
// this often.
inline constexpr int kCoverPasses = 4;

}  // namespace

float material_header_word(float material, int w) {
    if (!(material > 0)) return 0;
    float t = 0;
    fetch_mat_prop(1, material, t);
    return engine().material.result(w);
}

namespace {

// A calculation that found a thickness-dependent material resolving to
// another code restarts with it, at most this often.
inline constexpr int kMaterialRestarts = 4;

enum class Run { Done, Failed, Restart };

Run sifhf_run(Cells<float, 80>& in, float& flange_od, IfhCoverRecord cover, bool may_restart) {
    host_status_line(1, " B_SIFHF - Calculating the inside floating head");
    RC(rc::ICOMP) = 18;
    const float lf = length_factor();
    const bool us = trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1;
    const int pass = trunc_to_int(in(ifh::PASS));
    const int code = trunc_to_int(in(ifh::ARRANGEMENT)) == 9 ? 9 : 5;
    auto& fh = engine().float_head;

    // 1. Bolt stress cap, required bolt-area factor, seating-load rule.
    A(21, 102) = A(17, 102) * bolting_test_fraction();
    float area_factor = X(1779) > 1 ? X(1779) : RC(253);
    if (area_factor <= 0 || X(1105) == 2) area_factor = 1;
    int seating_rule = RC(240) == 2 || X(139) == 2 ? 2 : 0;
    if (X(139) == 1) seating_rule = 0;

    // 2. Temperatures and the default allowance.
    float td = std::max(in(ifh::T_SHELL), in(ifh::T_TUBE));
    if (in(ifh::T_FLOATING) != 0) td = in(ifh::T_FLOATING);
    const float tamb = us ? 70.0f : 20.0f;
    const float dflt = (trunc_to_int(in(ifh::TEMA_CLASS)) == 3 ? 0.125f : 0.0625f) * lf;

    // 3. Limits from the shell: shell inside diameter, radial clearance and
    //    the tubesheet outside diameter Dt that the flange must clear.
    const float ds = in(ifh::SHELL_OD)-2 * in(ifh::SHELL_T);
    const float do_in = in(ifh::SHELL_OD) / lf;
    const float e = (do_in > 48 ? 0.5f : do_in > 24 ? 0.375f : 0.25f) * lf;
    float dt = to_step(ds - e, -1);
    if (ZOD(12) > 0)
        dt = ZOD(12);
    else if (in(ifh::FLANGE_MAT) > 0 && ZOD(32) > 0 && code == 5)
        dt = ZOD(32);

    // 4. Rounding direction of the bolt circle and outside diameter.
    const float dir = code == 9 && !us ? -1.0f : 1.0f;

    // 5. Materials.
    Materials m;
    auto allowable = [](float material, float t) { return fetch_property(5, material, t); };
    const float fmat = in(ifh::FLANGE_MAT);
    m.sfo = in(ifh::SFO_GIVEN) > 0 ? in(ifh::SFO_GIVEN) : allowable(fmat, td);
    m.sfa = in(ifh::SFA_GIVEN) > 0 ? in(ifh::SFA_GIVEN) : allowable(fmat, tamb);
    if (!(m.sfo > 0) || !(m.sfa > 0)) {
        B_EMIT_MESSAGE(kMsgFlangeMaterial, msg::ERROR, fmat, 0);
        return Run::Failed;
    }
    m.e_design = fetch_property(8, fmat, td) * 1.0e6f;
    m.e_ambient = fetch_property(8, fmat, tamb) * 1.0e6f;
    m.kf = material_header_word(fmat, 5);
    const float rmat = in(ifh::RING_MAT);
    if (code == 5) {
        RC(rc::ICOMP) = 25;
        m.sr = in(ifh::SR_GIVEN) > 0 ? in(ifh::SR_GIVEN) : allowable(rmat, td);
        m.sra = in(ifh::SRA_GIVEN) > 0 ? in(ifh::SRA_GIVEN) : allowable(rmat, tamb);
        if (!(m.sr > 0) || !(m.sra > 0)) {
            B_EMIT_MESSAGE(kMsgFlangeMaterial, msg::ERROR, rmat, 0);
            RC(rc::ICOMP) = 18;
            return Run::Failed;
        }
        m.kr = material_header_word(rmat, 5);
    }
    RC(rc::ICOMP) = 6;
    const float cmat = in(ifh::COVER_MAT);
    if (!(cmat > 0) && !(in(ifh::COVER_S_GIVEN) > 0)) {
        B_EMIT_MESSAGE(kMsgCoverMaterial, msg::ERROR, cmat, 0);
        RC(rc::ICOMP) = 18;
        return Run::Failed;
    }
    m.sc = in(ifh::COVER_S_GIVEN) > 0 ? in(ifh::COVER_S_GIVEN) : allowable(cmat, td);
    m.kc = material_header_word(cmat, 5);
    for (int w = 2; w <= 5; ++w) cover.part1(28 + w) = material_header_word(cmat, w);
    RC(rc::ICOMP) = 102;
    const float bmat = in(ifh::BOLT_MAT) > 0 ? in(ifh::BOLT_MAT) : 1159.0f;
    m.sb = in(ifh::SB_GIVEN) > 0 ? in(ifh::SB_GIVEN) : allowable(bmat, td);
    m.sa = allowable(bmat, tamb);
    RC(rc::ICOMP) = 18;
    if (!(m.sb > 0) || !(m.sa > 0) || !(m.sc > 0)) {
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, bmat, cmat);
        return Run::Failed;
    }

    // 6. Corrosion allowances.
    const Allowances ca = floating_head_allowances(in, m, dflt, pass);
    XFL(xfl::CORROSION) = ca.co;
    XFL(xfl::CORROSION_MATING) = ca.ci;
    XFL(273) = ca.od;
    XFL(274) = ca.bore;

    // 7. Bolting and gasket.
    const float p = in(ifh::P_TUBE), pr = in(ifh::P_SHELL);
    JointSetUp su{in, m, ca, dt, ds, p, dir, area_factor, seating_rule, pass};
    Bolting j = floating_head_bolting(su);
    if (!j.valid) {
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, j.g, j.a);
        return Run::Failed;
    }

    // 8 (welded covers, first half). The cover welded into the flange bore
    // and its attachment: a fillet weld whose leg and the cover must clear
    // the bolts, else the bolt circle grows (split ring) or the bore shrinks
    // (flange within the tubesheet) and the layout is made again.
    const bool welded = trunc_to_int(in(ifh::COVER_TYPE)) != 1;
    int flange_type = trunc_to_int(in(ifh::FLANGE_TYPE));
    if (flange_family(static_cast<float>(flange_type)) == 0) flange_type = 15;
    WeldedCover wc;
    CoverAttachment att;
    if (welded) {
        WeldedCoverInput wi;
        wi.s_given = in(ifh::COVER_S_GIVEN);
        wi.p = p;
        wi.p_reversed = pr;
        wi.temperature = td;
        wi.ambient = tamb;
        wi.exam = std::max(in(ifh::EXAM_1), in(ifh::EXAM_2));
        wi.ci = ca.ci;
        wi.co = ca.co;
        wi.material = in(ifh::COVER_MAT);
        wi.given_t = in(ifh::GIVEN_COVER_T);
        wi.type = in(ifh::COVER_TYPE);
        wi.tema_class = in(ifh::TEMA_CLASS);
        wi.code = in(ifh::CODE_SELECTOR);
        wi.rating_temperature = in(58);
        wi.pass = pass;
        const bool given_layout = in(ifh::GIVEN_OD) > 0;
        for (int cover_pass = 1;; ++cover_pass) {
            wi.bore = j.bore;
            wc = B_FORFH(wi, cover);
            RC(rc::ICOMP) = 18;
            if (!wc.valid) {
                B_EMIT_MESSAGE(kMsgCoverMaterial, msg::ERROR, wi.material, 0);
                return Run::Failed;
            }
            att = cover_attachment(wc.t, wc.forming, ca.ci, ca.co, X(3220), flange_type,
                                   j.b_corroded, j.c, j.edge, ca.bore);
            if (!(att.shortfall > 0) || given_layout) break;
            if (cover_pass == kCoverPasses) {
                B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, att.shortfall,
                               static_cast<float>(kCoverPasses));
                break;
            }
            if (code == 5)
                su.circle_extra += att.shortfall;
            else
                su.bore_cut += att.shortfall;
            j = floating_head_bolting(su);
            if (!j.valid) {
                B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, j.g, j.a);
                return Run::Failed;
            }
        }
    }
    const float sa = XFL(xfl::SA);
    XFL(xfl::OUTSIDE_DIAMETER) = j.a;
    XFL(xfl::BOLT_CIRCLE) = j.c;
    XFL(xfl::GASKET_OD) = j.gasket_od;
    XFL(xfl::BOLT_COUNT) = j.n;
    XFL(xfl::BOLT_DIAMETER) = j.d;
    XFL(xfl::GASKET_WIDTH) = j.width;
    XFL(xfl::SFO) = m.sfo;
    XFL(xfl::SFA) = m.sfa;
    XFL(16) = m.sr;
    XFL(xfl::RIB_LENGTH) = j.rib_length;
    XFL(xfl::RIB_WIDTH) = j.rib_width;
    XFL(xfl::JOINT_KIND) = static_cast<float>(code);
    XFL(xfl::PASS_COUNT) = in(ifh::PASSES);
    XFL(xfl::GASKET_THICKNESS) = j.thickness;
    XFL(xfl::BOLT_ROOT_AREA) = j.root;
    XFL(xfl::CONTACT_WIDTH) = j.contact;
    XFL(xfl::BOLT_MAWP) =
        j.loads.hp + j.loads.h > 0 ? XFL(xfl::SB) * j.ab * p / (j.loads.hp + j.loads.h) : 0.0f;
    XFL(xfl::WM1) = j.loads.wm1;
    XFL(xfl::WM2) = j.loads.wm2 * (1 + j.ratio);
    // The basic seating width b0 of Table 2-5.2 beside the effective width b
    // taken from it: the gasket page prints both.
    XFL(xfl::B0) = j.b0;
    XFL(xfl::B_EFFECTIVE) = j.b;
    XFL(xfl::GASKET_M) = j.m;
    XFL(xfl::GASKET_Y) = j.y;
    XFL(xfl::N_MIN) = j.nmin;
    XFL(xfl::WM2_LOAD) = j.loads.wm2;
    XFL(xfl::HP) = j.loads.hp;
    XFL(xfl::H) = j.loads.h;
    XFL(xfl::AM) = j.am;
    XFL(xfl::AB) = j.ab;
    XFL(xfl::W) = j.w;
    XFL(xfl::WM1_LOAD) = j.loads.wm1;
    XFL(xfl::G_REACTION) = j.g;
    XFL(xfl::BORE) = j.b_corroded;
    XFL(179) = FH(fhd::GIVEN_RING_ID) > 0 ? FH(fhd::GIVEN_RING_ID) : j.bore;
    XFL(xfl::A_USED) = j.a - 2 * ca.od;
    XFL(xfl::FLANGE_MATERIAL) = fmat;
    XFL(263) = in(ifh::TEMA_CLASS);
    XFL(xfl::PRESSURE) = p;
    XFL(xfl::PRESSURE_MATING) = pr;
    XFL(267) = pr;
    XFL(xfl::TEMPERATURE) = in(ifh::T_SHELL);
    XFL(xfl::TEMPERATURE_MATING) = in(ifh::T_TUBE);
    XFL(xfl::GASKET_MATERIAL) = in(ifh::GASKET_MAT);
    XFL(xfl::BOLT_MATERIAL) = bmat;
    XFL(298) = m.sra;
    XFL(299) = rmat;
    XFL(300) = td;
    const float gasket_area = gasket_contact_area(j.width, j.g, j.rib_length, j.rib_width);
    XFL(306) = gasket_area > 0 ? j.ab * sa / gasket_area : 0.0f;
    XFL(307) = j.am > 0 ? j.ab / j.am : 0.0f;
    XFL(301) = j.guide_od;
    XFL(302) = j.guide_width;
    XFL(303) = j.gasket_stress;
    XFL(304) = j.gasket_clearance;
    engine().ts_flange_loads.word(30) = j.w;
    engine().ts_flange_loads.word(26) = j.loads.wm1;
    A(18, 18) = j.w;
    fh.report(1) = j.bmin;
    fh.report(2) = j.n > 0 ? kPi4 * j.c / j.n : 0.0f;
    if (pass == 0)
        floating_head_full_face_report(j.a, j.b_corroded, j.c, j.loads.wm2,
                                       trunc_to_int(X(961)) == 1);

    // 8. Cover and ring flange: the dish-only cover of Appendix 1-6.
    const float a_corroded = XFL(xfl::A_USED);
    const float b = j.b_corroded;
    float offset = 0;
    DishedRing dish_loads;  // the ring of a dish-only cover as designed
    // A given flange thickness less its allowance (FLOAT_HEAD_DATA 48 when
    // given, else the facing allowance). The rating passes hand in the
    // flange as built (less its facing allowance only): new and cold it is
    // rated at that thickness, at design temperature less the allowance.
    const float given_ca = FH(48) > 0 ? FH(48) : (FH(48) < 0 ? 0.0f : ca.cf);
    if (FH(fhd::GIVEN_T_CA) == 0) FH(fhd::GIVEN_T_CA) = given_ca;
    const float taken_off = pass == 1 ? 0.0f : FH(fhd::GIVEN_T_CA);
    const float given_flange_t =
        in(ifh::GIVEN_FLANGE_T) > 0 ? in(ifh::GIVEN_FLANGE_T)-taken_off : 0.0f;
    std::array<float, 8> second_pressure{};
    if (!welded) {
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
                const float od = ZOD(6) > 0 ? ZOD(6) : b + 2 * t;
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
            B_EMIT_MESSAGE(kMsgGivenDishThin, msg::WARNING, given_t,
                           std::max(required, dish.minimum));
        cover.part1(1) = b;
        cover.part1(3) = required;
        cover.part1(50) = ext.required;
        cover.part2(48) = ext.required;
        cover.part2(27) = ext.rating;
        cover.part1(4) = t;
        cover.part1(5) = ZOD(6) > 0 ? ZOD(6) : b + 2 * t;
        cover.part1(6) = m.sc;
        cover.part1(8) = dish.e;
        cover.part1(10) = dish.t2;
        cover.part1(12) = dish.exam_code;
        cover.part1(14) = cmat;
        cover.part1(15) = 5;
        cover.part1(18) = dish.radius;
        cover.part1(23) = dish.minimum;
        cover.part1(24) = dish.t;
        cover.part1(36) = forming;
        cover.part1(40) = floor;
        cover.part1(49) = forming;
        // The head-record words the cover's report page reads: the thickness
        // used, the crown radius of t = 5 P L / (6 S e) (L + co, as the
        // formula took it), the pressure on the concave side and the design
        // temperature.
        cover.part1(16) = t;
        cover.part1(22) = crown;
        cover.part1(45) = p;
        cover.part1(46) = td;
        cover.part2(18) = forming;
        cover.part2(59) = dish.exam_code;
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
                const float od = cover.part1(5);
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
            if (rf > 0) A(16, 113) = 75 * t / rf;
        }
        RC(rc::ICOMP) = 18;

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
            return Run::Failed;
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
                ZDIMF(6) = hr;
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
        XFL(1) = r.t_seating;
        XFL(2) = r.t_hr_reversed;
        XFL(3) = r.t_hr;
        XFL(xfl::THICKNESS) = r.thickness;
        XFL(xfl::FLANGE_FAMILY) = 5;
        XFL(xfl::TYPE_CODE) = 31;
        XFL(72) = X(237) > 0 ? X(237) : r.dish_offset;
        XFL(173) = XFL(72);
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
        XFL(124) = mo_hr;
        XFL(xfl::MG_SEAT) = r.ms;
        XFL(138) = r.t_seating * r.t_seating;
        XFL(141) = r.hd_rev * (r.arm_d - r.arm_g);
        XFL(142) = r.ht_rev * (r.arm_t - r.arm_g);
        XFL(157) = r.seating_load2, XFL(158) = r.ms2;
        XFL(160) = r.t_seating2 * r.t_seating2, XFL(161) = r.t_seating2;
        XFL(126) = std::max(r.mo - r.hr_force * r.hr, r.ms * m.sfo / m.sfa);
        XFL(127) = r.ms * m.sfo / m.sfa;
        XFL(130) = b > 0 ? a_corroded / b : 0.0f;
        XFL(134) = r.f, XFL(135) = r.f_reversed;
        XFL(136) = std::fabs(mo_hr) / r.mo * r.j;
        XFL(137) = std::fabs(mo_rev_hr) / r.mo * r.j;
        XFL(139) = r.hr_force, XFL(147) = r.hr_force_reversed;
        XFL(140) = r.hr;
        XFL(143) = -r.hr_force * r.hr, XFL(148) = -r.hr_force_reversed * r.hr;
        XFL(162) = 360 * r.beta / kTwoPi3;
        dish_loads = r;
        XFL(294) = ri.radius;
        XFL(305) = r.required;
        // Flange MAWP of the ring thickness t: every term of the operating
        // moment, with the dish offset, grows with P, so F = k P, J = j P and
        // T = F + sqrt(F^2 + J) solved for P gives P t^2 / (2 t F + J(hr)).
        const float j_hr = (r.t_hr - r.f) * (r.t_hr - r.f) - r.f * r.f;
        const float rate_denominator = 2 * r.thickness * r.f + j_hr;
        XFL(xfl::MAWP) =
            rate_denominator > 0 ? p * r.thickness * r.thickness / rate_denominator : 0.0f;
        offset = XFL(72);
        cover.part1(13) = ca.co;
        cover.part1(48) = ca.ci;
        if (pass == 0) A(20, 25) = offset;
        if (rigidity) {
            XFL(322) = jo, XFL(323) = js;
            if (jo > 1 || js > 1) B_EMIT_MESSAGE(kMsgRigidity, msg::WARNING, jo, js);
        }
    } else {
        // Welded cover: its ratings, the attachment words, and the flange as
        // an Appendix 2 flange whose hub is the cover's straight end.
        if (pass == 0) {
            RC(rc::ICOMP) = 6;
            if (wc.given_short)
                B_EMIT_MESSAGE(kMsgCoverExternalShort, msg::WARNING, in(ifh::GIVEN_COVER_T),
                               wc.external_required);
            // The cover's own ratings (both allowances off) replace what the
            // head routine recorded.
            B_RECORD_MAWP(6, td, wc.s, wc.mawp, tamb, wc.sa, wc.mawp_ambient);
            if (wc.external_evaluated)
                B_RECORD_MAWP(122, td, wc.s, wc.external_rating, tamb, wc.sa,
                              wc.external_rating_ambient);
            keep_cover_rating(wc.external_hot, wc.external_cold, pr, cmat);
            if (!(X(3220) > 0)) ZDIME(18) = att.weld;
            RC(rc::ICOMP) = 18;
        }
        WeldedFlangeInput fi{j, att, wc, m, ca};
        fi.a_corroded = a_corroded, fi.p = p, fi.p_reversed = pr;
        fi.temperature = td, fi.ambient = tamb;
        fi.given = given_flange_t;
        fi.flange_type = flange_type;
        fi.seating_rule = seating_rule;
        if (!welded_cover_flange(fi, second_pressure)) return Run::Failed;
        cover.part1(13) = ca.co;
        cover.part1(48) = ca.ci;
        if (pass == 0) A(20, 25) = 0;
    }
    for (int w = 101; w <= 180; ++w) XFL(w + 80) = XFL(w);
    if (!welded) {
        // The reversed pressure P' on the dish: H', HD', HT' and the
        // reversed moment with the dish offset, abs(Mo' - Hr' hr).
        XFL(xfl::H) = dish_loads.h_rev;
        XFL(xfl::HD) = dish_loads.hd_rev;
        XFL(xfl::HT) = dish_loads.ht_rev;
        XFL(124) = std::fabs(dish_loads.mo_reversed - dish_loads.hr_force_reversed * dish_loads.hr);
    }
    if (welded)
        for (int k = 0; k < 8; ++k)
            XFL(kSecondPressureTo[k]) = second_pressure[static_cast<std::size_t>(k)];

    // 9. Backing ring (split ring, code 5).
    if (code == 5) {
        RC(rc::ICOMP) = 25;
        const float ci_ring = FH(49) > 0 ? FH(49) : FH(fhd::RING_CA) > 0 ? FH(fhd::RING_CA) : ca.od;
        const float cf_face = FH(50) > 0 ? FH(50) : FH(fhd::FACE_CA) > 0 ? FH(fhd::FACE_CA) : ca.cf;
        const float ring_od = FH(fhd::GIVEN_TS_OD) > 0 ? FH(fhd::GIVEN_TS_OD)
                              : FH(32) > 0             ? FH(32)
                                                       : j.a;
        const float ao = ring_od - 2 * ci_ring;
        if (FH(fhd::GIVEN_TS_OD) > 0) FH(fhd::CORRODED_RING_OD) = ao;
        const float ring_id = XFL(179);
        const float bi = ring_id + 2 * cf_face;
        XFL(178) = bi;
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
            return Run::Failed;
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
        FH(26) = bi + 2 * cf_face;
        FH(fhd::GR) = j.g;
        FH(fhd::B_EFF) = j.b;
        FH(fhd::M) = j.m;
        const int ring_kind = trunc_to_int(ZNO(25));
        FH(fhd::KIND34_ID) =
            ring_kind == 3 || ring_kind == 4 ? j.gasket_od + 2 * RC(5) : j.gasket_od + RC(2);
        XFL(128) = r.f * r.largest_moment / rin.bi;
        XFL(259) = r.largest_moment;
        XFL(130) = r.k;
        XFL(133) = r.y;
        XFL(171) = rin.ao, XFL(172) = rin.bi;
        XFL(105) = r.ms1, XFL(106) = r.t1;
        XFL(107) = XFL(152) = r.hp;
        XFL(108) = XFL(114) = XFL(145) = XFL(156) = r.arm_g;
        XFL(102) = r.arm_d;
        XFL(101) = r.hd;
        XFL(110) = XFL(118) = m.sr;
        XFL(111) = r.mo;
        XFL(112) = r.t2, XFL(120) = r.t3, XFL(151) = r.t4;
        XFL(113) = r.h - r.hd;
        XFL(119) = XFL(132) = r.mo_reversed;
        XFL(125) = r.h + r.hp;
        XFL(131) = r.h;
        XFL(144) = rin.gr;
        XFL(146) = r.f;
        XFL(150) = r.ms2;
        // The ring's Table 2-6 moments and its loads under P'.
        XFL(123) = r.hd * r.arm_d;
        XFL(127) = r.hp * r.arm_g;
        XFL(129) = r.ht * r.arm_g;
        XFL(116) = kQuarterPi4 * pr * rin.gr * rin.gr;
        XFL(121) = r.hd_rev;
        XFL(122) = XFL(116) - r.hd_rev;
        XFL(155) = r.seating_load2;
        XFL(290) = rin.gr;
        if (pass == 0) {
            // Sizing for bending and shear, then the rigidity of the ring.
            RingSizingInput si;
            si.w = r.design_load;
            si.c = j.c;
            si.bore = FH(fhd::GIVEN_RING_ID) > 0 ? FH(fhd::GIVEN_RING_ID) + 2 * FH(fhd::FACE_CA)
                      : ring_kind == 3 || ring_kind == 4 ? FH(fhd::KIND34_ID)
                                                         : bi;
            si.outside = FH(fhd::TRIAL_OD);
            si.dt = dt;
            si.sr = m.sr;
            float tt = ZTYP(129) > 0 ? ZTYP(129) : (ZNO(124) + ZNO(125)) / 2;
            si.st = X(144) > 0 ? X(144) : fetch_property(5, ZMAT(12), tt);
            si.kind = ZNO(25);
            si.corrosion = FH(fhd::RING_CA);
            si.t = ring_t;
            si.g = j.g, si.b = j.b, si.m = j.m;
            si.step = RC(1);
            const RingSizing rs = backing_ring_size(si);
            if (rs.valid) {
                FH(12) = rs.bending;
                FH(13) = rs.bending_with_corrosion;
                FH(14) = rs.shear;
                FH(15) = rs.arm;
                FH(16) = rs.y;
                FH(17) = rs.factor;
                FH(18) = 0.8f * m.sr;
                FH(19) = rs.shear_rounded;
                FH(20) = rs.shear;
                FH(23) = si.bore;
                FH(24) = si.outside;
                FH(fhd::RING_PRESSURE) = rs.pressure;
                FH(36) = si.st;
                FH(37) = rs.tubesheet_shear_rounded;
                FH(38) = si.st > 0 ? si.sr / si.st : 1.0f;
                FH(39) = rs.tubesheet_shear;
                FH(52) = FH(53) = rs.minimum;
            }
            // Rigidity (Appendix 2-14, loose form) of the ring under the
            // moment it is designed for, f times the largest moment
            // (Appendix 2-13). The thickness checked is the ring's own, or
            // the ring thickness given to the head less the ring allowance;
            // a ring of kind 4 and above starts from its rounded bending
            // thickness.
            const float kl = X(31) > 0 ? X(31) : 0.2f;
            const float e_ring = fetch_property(8, rmat, td) * 1.0e6f;
            const float tg = A(16, 25) > 0 ? A(16, 25) - si.corrosion : 0.0f;
            const float t_checked = tg > 0 ? tg : ring_kind >= 4 ? rs.bending : ring_t;
            const RingRigidity rg =
                ring_rigidity(r.f * r.largest_moment, e_ring, t_checked, r.k, kl, RC(1));
            const int rigidity_kind = X(1105) == 2 ? 2 : (X(1699) > 0 ? trunc_to_int(X(1699)) : 1);
            if (rg.valid) {
                FH(65 + 1) = r.k;
                FH(67 + 1) = kl;
                FH(69 + 1) = e_ring;
                const bool keep = rigidity_kind != 1 || tg > 0 || ring_kind > 3;
                FH(71 + 1) = keep ? rg.j_first : rg.j_raised;
                FH(73 + 1) = keep ? t_checked : rg.t_raised;
                FH(75 + 1) = r.f;
                FH(77 + 1) = r.f * r.largest_moment;
                FH(79 + 1) = rg.t_raised != t_checked ? rg.t_raised : 0.0f;
                // Slot 2 (component 25) further: the minimum bolt spacing, the
                // thickness kept plus the ring allowance (read by the
                // tubesheet totals for ring kinds 3 and 4), the rigidity kind
                // and a given thickness less the allowance.
                FH(81 + 1) = j.bmin;
                FH(83 + 1) = FH(73 + 1) + si.corrosion;
                FH(87) = static_cast<float>(rigidity_kind);
                FH(89 + 1) = std::max(tg, 0.0f);
                if (!keep && rg.t_raised > ring_t) ring_t = rg.t_raised;
                engine().ifh_flange_check.check_value = keep ? rg.j_first : rg.j_raised;
                engine().ifh_flange_check.check_switch = 1;
            }
        }
        XFL(5) = XFL(81) = ring_t;
        fh.ring_r1 = ring_t;
        XFL(69) = std::max(backing_ring_rating(r, rin, ring_t), FH(fhd::RING_PRESSURE));
        A(19, 25) = ring_t;
        RC(rc::ICOMP) = 18;
    }

    // 10. Materials resolved again for the thicknesses found (plate and
    //     forging grades whose allowable changes with thickness):
    //     a material that maps to another code restarts the calculation
    //     with that code, which the rating passes keep.
    if (may_restart) {
        bool again = false;
        auto recheck = [&](int word, bool from_data, float t) {
            const float mat = in(word);
            if (again || !from_data || !(mat > 0) || !(t > 0)) return;
            for (const int64_t kind : {int64_t{11}, int64_t{12}}) {
                float tt = td;
                fetch_mat_prop(kind, mat, tt, t, 0);
                const float sub = engine().material.result(1);
                if (sub > 0 && sub != mat) {
                    in(word) = sub;
                    again = true;
                    return;
                }
            }
        };
        recheck(ifh::FLANGE_MAT, !(in(ifh::SFO_GIVEN) > 0), XFL(xfl::THICKNESS));
        if (code == 5) recheck(ifh::RING_MAT, !(in(ifh::SR_GIVEN) > 0), XFL(5));
        if (!welded) recheck(ifh::COVER_MAT, !(in(ifh::COVER_S_GIVEN) > 0), cover.part1(4));
        if (again) return Run::Restart;
    }

    // 11. Checks and stores.
    if (pass == 0) {
        const float given = in(ifh::GIVEN_FLANGE_T);
        if (given > 0 && given < XFL(305))
            B_EMIT_MESSAGE(kMsgGivenThin, msg::WARNING, XFL(305), given);
        const float edge = (j.a - j.c) / 2;
        if (edge < j.edge) B_EMIT_MESSAGE(kMsgEdgeDistance, msg::WARNING, edge, j.edge);
        if (X(1683) > 0 && XFL(306) > X(1683))
            B_EMIT_MESSAGE(kMsgGasketStress, msg::WARNING, XFL(306), X(1683));
        if (in(ifh::CONTACT_WIDTH) > 0 && j.contact < in(ifh::CONTACT_WIDTH))
            B_EMIT_MESSAGE(kMsgContactWidth, msg::WARNING, j.contact, 0);
        if (welded && wc.exam_changed) {
            RC(rc::ICOMP) = 6;
            B_EMIT_MESSAGE(kMsgCoverExamChanged, msg::WARNING, wc.exam, 0);
            RC(rc::ICOMP) = 18;
        }
    }
    XFL(xfl::EDGE_WIDTH) = (j.a - j.c) / 2 > 0 ? (j.a - j.c) / 2 : (a_corroded - j.c) / 2;
    XFL(271) = ca.co;
    XFL(272) = ca.ci;
    fh.flange_allowance = ca.cf;
    fh.flange_bore = j.bore;
    fh.report(16) = ca.cf;
    fh.report(17) = XFL(xfl::THICKNESS) + ca.cf;
    FH(fhd::CORRODED_OD) = a_corroded;
    FH(fhd::EDGE) = (a_corroded - j.c) / 2;
    flange_od = j.a;
    if (A(20, 25) != 0) write_result_real("IFHDishOffset", A(20, 25));
    (void)offset;
    return Run::Done;
}

}  // namespace

bool B_SIFHF(Cells<float, 80>& in, float& flange_od, IfhCoverRecord cover) {
    for (int restart = 0;; ++restart) {
        const Run r = sifhf_run(in, flange_od, cover, restart < kMaterialRestarts);
        if (r != Run::Restart) return r == Run::Done;
    }
}

}  // namespace hx
