#include "parts/flanges/floating_head_calc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "material/bolt_series.h"
#include "material/mat_prop_hook.h"
#include "parts/assembly/test_pressures.h"
#include "parts/flanges/backing_ring.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/dished_cover.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_rigidity.h"
#include "parts/flanges/floating_head_bolting.h"
#include "parts/flanges/floating_head_full_face.h"
#include "parts/flanges/floating_head_record.h"
#include "parts/flanges/floating_head_work.h"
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
inline constexpr int64_t kMsgCoverExternalShort = 731;
inline constexpr int64_t kMsgCoverExamChanged = 531;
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

// A fetched allowable: the design stress K / 1.5 under code option 3.
float allowable(float material, float t) {
    return design_stress_from_fetch(fetch_property(5, material, t), material);
}

// Steps 1 to 4: the bolt stress cap, the required bolt-area factor and the
// seating-load rule; the temperatures and the default allowance; the limits
// the shell sets and the rounding direction of the bolt circle.
void joint_rules(Sifhf& s) {
    auto& in = s.in;
    s.lf = length_factor();
    s.us = trunc_to_int(RC(rc::UNIT_SYSTEM)) == 1;
    s.pass = trunc_to_int(in(ifh::PASS));
    s.code = trunc_to_int(in(ifh::ARRANGEMENT)) == 9 ? 9 : 5;
    const float lf = s.lf;
    const int code = s.code;

    // 1. Bolt stress cap, required bolt-area factor, seating-load rule.
    cell::bolting_test_stress_limit(comp::BODY_BOLTING_FIRST + 1) =
        cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 1) * bolting_test_fraction();
    float area_factor = X(1779) > 1 ? X(1779) : RC(253);
    if (area_factor <= 0 || X(1105) == 2) area_factor = 1;
    int seating_rule = RC(240) == 2 || X(139) == 2 ? 2 : 0;
    if (X(139) == 1) seating_rule = 0;
    s.area_factor = area_factor;
    s.seating_rule = seating_rule;

    // 2. Temperatures and the default allowance.
    float td = std::max(in(ifh::T_SHELL), in(ifh::T_TUBE));
    if (in(ifh::T_FLOATING) != 0) td = in(ifh::T_FLOATING);
    s.td = td;
    s.tamb = s.us ? 70.0f : 20.0f;
    s.dflt = (trunc_to_int(in(ifh::TEMA_CLASS)) == 3 ? 0.125f : 0.0625f) * lf;

    // 3. Limits from the shell: shell inside diameter, radial clearance and
    //    the tubesheet outside diameter Dt that the flange must clear.
    const float ds = in(ifh::SHELL_OD)-2 * in(ifh::SHELL_T);
    const float do_in = in(ifh::SHELL_OD) / lf;
    const float e = (do_in > 48 ? 0.5f : do_in > 24 ? 0.375f : 0.25f) * lf;
    float dt = to_step(ds - e, -1);
    if (ZOD(comp::REAR_TUBESHEET) > 0)
        dt = ZOD(comp::REAR_TUBESHEET);
    else if (in(ifh::FLANGE_MAT) > 0 && ZOD(comp::BODY_GASKET_FIRST + 1) > 0 && code == 5)
        dt = ZOD(comp::BODY_GASKET_FIRST + 1);
    s.ds = ds;
    s.dt = dt;

    // 4. Rounding direction of the bolt circle and outside diameter.
    s.dir = code == 9 && !s.us ? -1.0f : 1.0f;
}

// Step 5: the allowables, moduli and material classes of the flange, the
// backing ring, the cover and the bolting. False (with its Error message)
// when one is missing.
bool joint_materials(Sifhf& s) {
    auto& in = s.in;
    Materials& m = s.m;
    IfhCoverRecord& cover = s.cover;
    const float td = s.td, tamb = s.tamb;
    const int code = s.code;
    const float fmat = in(ifh::FLANGE_MAT);
    m.sfo = in(ifh::SFO_GIVEN) > 0 ? in(ifh::SFO_GIVEN) : allowable(fmat, td);
    m.sfa = in(ifh::SFA_GIVEN) > 0 ? in(ifh::SFA_GIVEN) : allowable(fmat, tamb);
    if (!(m.sfo > 0) || !(m.sfa > 0)) {
        B_EMIT_MESSAGE(kMsgFlangeMaterial, msg::ERROR, fmat, 0);
        return false;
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
            return false;
        }
        m.kr = material_header_word(rmat, 5);
    }
    RC(rc::ICOMP) = 6;
    const float cmat = in(ifh::COVER_MAT);
    if (!(cmat > 0) && !(in(ifh::COVER_S_GIVEN) > 0)) {
        B_EMIT_MESSAGE(kMsgCoverMaterial, msg::ERROR, cmat, 0);
        RC(rc::ICOMP) = 18;
        return false;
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
        return false;
    }
    s.fmat = fmat, s.rmat = rmat, s.cmat = cmat, s.bmat = bmat;
    return true;
}

// Steps 6 and 7 and the first half of step 8: the corrosion allowances, the
// bolting and gasket, and a welded cover's attachment, which moves the bolt
// circle or the bore until it clears the bolts. False (with its Error
// message) when the layout has no design.
bool joint_bolting(Sifhf& s) {
    auto& in = s.in;
    const Materials& m = s.m;
    IfhCoverRecord& cover = s.cover;
    const float td = s.td, tamb = s.tamb;
    const int pass = s.pass, code = s.code;
    // 6. Corrosion allowances.
    s.ca = floating_head_allowances(in, m, s.dflt, pass);
    const Allowances& ca = s.ca;
    XFL(xfl::CORROSION) = ca.co;
    XFL(xfl::CORROSION_MATING) = ca.ci;
    XFL(xfh::OD_CORROSION) = ca.od;
    XFL(xfh::BORE_CORROSION) = ca.bore;

    // 7. Bolting and gasket.
    s.p = in(ifh::P_TUBE);
    s.pr = in(ifh::P_SHELL);
    const float p = s.p, pr = s.pr;
    JointSetUp su{in, m, ca, s.dt, s.ds, p, s.dir, s.area_factor, s.seating_rule, pass};
    Bolting& j = s.j;
    j = floating_head_bolting(su);
    if (!j.valid) {
        B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, j.g, j.a);
        return false;
    }

    // 8 (welded covers, first half). The cover welded into the flange bore
    // and its attachment: a fillet weld whose leg and the cover must clear
    // the bolts, else the bolt circle grows (split ring) or the bore shrinks
    // (flange within the tubesheet) and the layout is made again.
    s.welded = trunc_to_int(in(ifh::COVER_TYPE)) != 1;
    int& flange_type = s.flange_type;
    flange_type = trunc_to_int(in(ifh::FLANGE_TYPE));
    if (flange_family(static_cast<float>(flange_type)) == 0) flange_type = 15;
    WeldedCover& wc = s.wc;
    CoverAttachment& att = s.att;
    if (s.welded) {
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
                return false;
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
                return false;
            }
        }
    }
    return true;
}

// The joint's words of XFL: layout, allowables, gasket, Appendix 2 loads and
// identification; the bolt loads handed to the tubesheets; the full-face
// gasket report.
void store_joint(Sifhf& s) {
    auto& in = s.in;
    const Bolting& j = s.j;
    const Materials& m = s.m;
    const Allowances& ca = s.ca;
    const float p = s.p, pr = s.pr, td = s.td;
    const float fmat = s.fmat, rmat = s.rmat, bmat = s.bmat;
    const int pass = s.pass, code = s.code;
    auto& fh = engine().float_head;
    s.sa = XFL(xfl::SA);
    const float sa = s.sa;
    XFL(xfl::OUTSIDE_DIAMETER) = j.a;
    XFL(xfl::BOLT_CIRCLE) = j.c;
    XFL(xfl::GASKET_OD) = j.gasket_od;
    XFL(xfl::BOLT_COUNT) = j.n;
    XFL(xfl::BOLT_DIAMETER) = j.d;
    XFL(xfl::GASKET_WIDTH) = j.width;
    XFL(xfl::SFO) = m.sfo;
    XFL(xfl::SFA) = m.sfa;
    XFL(xfh::BACKING_RING_S) = m.sr;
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
    XFL(xfh::RING_ID) = FH(fhd::GIVEN_RING_ID) > 0 ? FH(fhd::GIVEN_RING_ID) : j.bore;
    XFL(xfl::A_USED) = j.a - 2 * ca.od;
    XFL(xfl::FLANGE_MATERIAL) = fmat;
    XFL(xfh::TEMA_CLASS) = in(ifh::TEMA_CLASS);
    XFL(xfl::PRESSURE) = p;
    XFL(xfl::PRESSURE_MATING) = pr;
    XFL(xfh::PRESSURE_MATING_COPY) = pr;
    // The floating-head flange is on the tube side (P, inside the cover);
    // its mating side is the shell side (P', outside the cover), as the
    // pressures above: the flange side's temperature first.
    XFL(xfl::TEMPERATURE) = in(ifh::T_TUBE);
    XFL(xfl::TEMPERATURE_MATING) = in(ifh::T_SHELL);
    XFL(xfl::GASKET_MATERIAL) = in(ifh::GASKET_MAT);
    XFL(xfl::BOLT_MATERIAL) = bmat;
    XFL(xfh::RING_SA) = m.sra;
    XFL(xfh::RING_MATERIAL) = rmat;
    XFL(xfh::DESIGN_TEMPERATURE) = td;
    const float gasket_area = gasket_contact_area(j.width, j.g, j.rib_length, j.rib_width);
    XFL(xfh::BOLT_UP_GASKET_STRESS) = gasket_area > 0 ? j.ab * sa / gasket_area : 0.0f;
    XFL(xfh::AREA_RATIO) = j.am > 0 ? j.ab / j.am : 0.0f;
    XFL(xfh::GUIDE_RING_OD) = j.guide_od;
    XFL(xfh::GUIDE_RING_WIDTH) = j.guide_width;
    XFL(xfh::GASKET_STRESS_AB_SA) = j.gasket_stress;
    XFL(xfh::GASKET_STRESS_CLEARANCE) = j.gasket_clearance;
    engine().ts_flange_loads.word(TS_FLANGE_LOADS::W_FLOATING) = j.w;
    engine().ts_flange_loads.word(TS_FLANGE_LOADS::WM1_FLOATING) = j.loads.wm1;
    cell::flange_bolt_load(comp::BODY_FLANGE_FIRST + 1) = j.w;
    fh.report(1) = j.bmin;
    fh.report(2) = j.n > 0 ? kPi4 * j.c / j.n : 0.0f;
    if (pass == 0)
        floating_head_full_face_report(j.a, j.b_corroded, j.c, j.loads.wm2,
                                       trunc_to_int(X(961)) == 1);
}

// The flange's corroded outside diameter and its given thickness.
void given_flange_thickness(Sifhf& s) {
    auto& in = s.in;
    const Allowances& ca = s.ca;
    const int pass = s.pass;
    s.a_corroded = XFL(xfl::A_USED);
    // A given flange thickness less its allowance (FLOAT_HEAD_DATA 48 when
    // given, else the facing allowance). The rating passes hand in the
    // flange as built (less its facing allowance only): new and cold it is
    // rated at that thickness, at design temperature less the allowance.
    const float given_ca = FH(fhd::GIVEN_FLANGE_CA) > 0   ? FH(fhd::GIVEN_FLANGE_CA)
                           : FH(fhd::GIVEN_FLANGE_CA) < 0 ? 0.0f
                                                          : ca.cf;
    if (FH(fhd::GIVEN_T_CA) == 0) FH(fhd::GIVEN_T_CA) = given_ca;
    const float taken_off = pass == 1 ? 0.0f : FH(fhd::GIVEN_T_CA);
    s.given_flange_t = in(ifh::GIVEN_FLANGE_T) > 0 ? in(ifh::GIVEN_FLANGE_T)-taken_off : 0.0f;
}

// Step 8 for a welded cover: its ratings, the attachment words, and the
// flange as an Appendix 2 flange whose hub is the cover's straight end.
// False when the flange has no design.
bool welded_cover_and_flange(Sifhf& s) {
    auto& in = s.in;
    IfhCoverRecord& cover = s.cover;
    const WeldedCover& wc = s.wc;
    const CoverAttachment& att = s.att;
    const Bolting& j = s.j;
    const Materials& m = s.m;
    const Allowances& ca = s.ca;
    const float a_corroded = s.a_corroded, p = s.p, pr = s.pr, td = s.td, tamb = s.tamb;
    const float cmat = s.cmat, given_flange_t = s.given_flange_t;
    const int pass = s.pass, flange_type = s.flange_type, seating_rule = s.seating_rule;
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
        if (!(X(3220) > 0)) ZDIME(comp::BODY_FLANGE_FIRST + 1) = att.weld;
        RC(rc::ICOMP) = 18;
    }
    WeldedFlangeInput fi{j, att, wc, m, ca};
    fi.a_corroded = a_corroded, fi.p = p, fi.p_reversed = pr;
    fi.temperature = td, fi.ambient = tamb;
    fi.given = given_flange_t;
    fi.flange_type = flange_type;
    fi.seating_rule = seating_rule;
    if (!welded_cover_flange(fi, s.second_pressure)) return false;
    cover.part1(13) = ca.co;
    cover.part1(48) = ca.ci;
    if (pass == 0) cell::floating_head_dish_offset() = 0;
    return true;
}

// The flange's own copy of the load block, then the loads under the
// reversed pressure P' in the load block.
void keep_own_block(const Sifhf& s) {
    const bool welded = s.welded;
    const DishedRing& dish_loads = s.dish_loads;
    const std::array<float, 8>& second_pressure = s.second_pressure;
    for (int w = xfl::BLOCK_FIRST; w <= xfl::BLOCK_LAST; ++w)
        XFL(w + xfl::OWN_BLOCK_OFFSET) = XFL(w);
    if (!welded) {
        // The reversed pressure P' on the dish: H', HD', HT' and the
        // reversed moment with the dish offset, abs(Mo' - Hr' hr).
        XFL(xfl::H) = dish_loads.h_rev;
        XFL(xfl::HD) = dish_loads.hd_rev;
        XFL(xfl::HT) = dish_loads.ht_rev;
        XFL(xfl::MO) =
            std::fabs(dish_loads.mo_reversed - dish_loads.hr_force_reversed * dish_loads.hr);
    }
    if (welded)
        for (int k = 0; k < 8; ++k)
            XFL(kSecondPressureTo[k]) = second_pressure[static_cast<std::size_t>(k)];
}

// Step 10: true when a thickness-dependent material maps to another code
// at the thickness found (the code is put in the argument block).
bool material_changed(Sifhf& s) {
    auto& in = s.in;
    IfhCoverRecord& cover = s.cover;
    const float td = s.td;
    const int code = s.code;
    const bool welded = s.welded;
    // 10. Materials resolved again for the thicknesses found (plate and
    //     forging grades whose allowable changes with thickness):
    //     a material that maps to another code restarts the calculation
    //     with that code, which the rating passes keep.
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
    if (code == 5) recheck(ifh::RING_MAT, !(in(ifh::SR_GIVEN) > 0), XFL(xfh::BACKING_RING_T));
    if (!welded) recheck(ifh::COVER_MAT, !(in(ifh::COVER_S_GIVEN) > 0), cover.part1(4));
    return again;
}

// Step 11: the design pass's checks, and the stores the report and the
// floating-head driver read.
void checks_and_stores(const Sifhf& s, float& flange_od) {
    auto& in = s.in;
    const Bolting& j = s.j;
    const WeldedCover& wc = s.wc;
    const Allowances& ca = s.ca;
    const float a_corroded = s.a_corroded;
    const int pass = s.pass;
    const bool welded = s.welded;
    auto& fh = engine().float_head;
    // 11. Checks and stores.
    if (pass == 0) {
        const float given = in(ifh::GIVEN_FLANGE_T);
        if (given > 0 && given < XFL(xfh::REQUIRED_THICKNESS))
            B_EMIT_MESSAGE(kMsgGivenThin, msg::WARNING, XFL(xfh::REQUIRED_THICKNESS), given);
        const float edge = (j.a - j.c) / 2;
        if (edge < j.edge) B_EMIT_MESSAGE(kMsgEdgeDistance, msg::WARNING, edge, j.edge);
        if (X(1683) > 0 && XFL(xfh::BOLT_UP_GASKET_STRESS) > X(1683))
            B_EMIT_MESSAGE(kMsgGasketStress, msg::WARNING, XFL(xfh::BOLT_UP_GASKET_STRESS),
                           X(1683));
        if (in(ifh::CONTACT_WIDTH) > 0 && j.contact < in(ifh::CONTACT_WIDTH))
            B_EMIT_MESSAGE(kMsgContactWidth, msg::WARNING, j.contact, 0);
        if (welded && wc.exam_changed) {
            RC(rc::ICOMP) = 6;
            B_EMIT_MESSAGE(kMsgCoverExamChanged, msg::WARNING, wc.exam, 0);
            RC(rc::ICOMP) = 18;
        }
    }
    XFL(xfl::EDGE_WIDTH) = (j.a - j.c) / 2 > 0 ? (j.a - j.c) / 2 : (a_corroded - j.c) / 2;
    XFL(xfl::CORROSION) = ca.co;
    XFL(xfl::CORROSION_MATING) = ca.ci;
    fh.flange_allowance = ca.cf;
    fh.flange_bore = j.bore;
    fh.report(16) = ca.cf;
    fh.report(17) = XFL(xfl::THICKNESS) + ca.cf;
    FH(fhd::CORRODED_OD) = a_corroded;
    FH(fhd::EDGE) = (a_corroded - j.c) / 2;
    flange_od = j.a;
    if (cell::floating_head_dish_offset() != 0)
        write_result_real("IFHDishOffset", cell::floating_head_dish_offset());
}

Run sifhf_run(Cells<float, 80>& in, float& flange_od, IfhCoverRecord cover, bool may_restart) {
    host_status_line(1, " B_SIFHF - Calculating the inside floating head");
    RC(rc::ICOMP) = 18;
    Sifhf s{in, cover};
    joint_rules(s);
    if (!joint_materials(s) || !joint_bolting(s)) return Run::Failed;
    store_joint(s);

    // 8. Cover and ring flange: the dish-only cover of Appendix 1-6, or the
    //    welded cover with the flange whose hub it is.
    given_flange_thickness(s);
    if (!(s.welded ? welded_cover_and_flange(s) : cover_and_ring_flange(s))) return Run::Failed;
    keep_own_block(s);

    // 9. Backing ring (split ring, code 5).
    if (s.code == 5 && !backing_ring(s)) return Run::Failed;

    if (may_restart && material_changed(s)) return Run::Restart;
    checks_and_stores(s, flange_od);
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
