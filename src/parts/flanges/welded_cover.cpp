#include "parts/flanges/welded_cover.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/access.h"
#include "data/general_cells.h"
#include "data/mawp_record.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/floating_head_record.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/external_pressure.h"
#include "parts/shells/head_record.h"
#include "parts/shells/heads.h"
#include "parts/shells/mawp_by_type.h"
#include "parts/shells/thickness_rounding.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// The cover grows to what the external pressure needs at most this often;
// the head routine is repeated at most this often for a raised examination
// code.
inline constexpr int kExternalSteps = 20;
inline constexpr int kExamRepeats = 3;

}  // namespace

CoverExternal cover_external(float t, float od, float p_reversed, float temperature, float material,
                             float ci, float co, float& exam, const CoverShape& shape) {
    std::array<float, 120> rec{};
    rec[3] = t;
    rec[4] = od;
    EpcalArgs ep;
    ep.units = gen::unit_system();
    ep.kind = shape.kind;
    ep.t = t;
    ep.od = od;
    ep.dl = od;
    ep.p = p_reversed;
    ep.temperature = temperature;
    ep.material = material;
    ep.c1 = ci;
    ep.c2 = co;
    ep.radiography = exam;
    ep.ratio = shape.ratio;
    ep.crown = shape.crown;
    ep.knuckle = shape.knuckle;
    ep.k = 6;
    B_EPCAL(ep, rec);
    exam = ep.radiography;
    CoverExternal out;
    out.evaluated = rec[59] > 0;  // word 60: the material the rules used
    if (out.evaluated) {
        out.required = rec[97];  // word 98
        out.rating = rec[76];    // word 77
        CoverExternalCase& v = out.values;
        v.temperature = rec[58];    // word 59
        v.t = rec[70];              // word 71: t less the allowances
        v.factor_a = rec[73];       // word 74
        v.factor_b = rec[74];       // word 75
        v.modulus = rec[75];        // word 76
        v.pa = rec[76];             // word 77
        v.ro_t = rec[93];           // word 94
        v.chart_family = rec[101];  // record 2 word 2
        v.chart_number = rec[102];  // record 2 word 3
        v.ro = rec[103];            // record 2 word 4
    }
    return out;
}

void keep_cover_rating(const CoverExternal& hot, const CoverExternal& cold, float p_reversed,
                       float material) {
    FloatingCoverRating& r = engine().float_head.cover_rating;
    r = FloatingCoverRating{};
    if (!hot.evaluated && !cold.evaluated) return;
    r.evaluated = true;
    r.p_reversed = p_reversed;
    r.material = material;
    if (hot.evaluated) r.design = hot.values;
    if (cold.evaluated) r.ambient = cold.values;
}

WeldedCover B_FORFH(const WeldedCoverInput& in, IfhCoverRecord cover) {
    char line[80];
    std::snprintf(line, sizeof line,
                  " B_FORFH - Calculating tori or hemi heads -     component: %5d", 6);
    host_status_line(1, line);
    const float keep_comp = RC(rc::ICOMP);
    RC(rc::ICOMP) = 6;
    WeldedCover out;
    out.exam = std::max(in.exam, 1.0f);

    // The head routine fills its records 2 and 3 in the write buffer that
    // holds the flange working record: XFL is kept around each call.
    std::array<float, kXflWords> keep{};
    std::array<float, 100> rec{};
    auto head = [&](float given) {
        for (int n = 1; n <= kXflWords; ++n) keep[static_cast<std::size_t>(n - 1)] = XFL(n);
        BcovxArgs a;
        a.k = 6;
        a.user_stress = in.s_given;
        a.p = in.p;
        a.t_design = in.temperature;
        a.radiography = out.exam;
        a.corrosion = in.ci;
        a.material = in.material;
        a.given_t = given;
        a.inside_d = in.bore;
        a.type = in.type;
        // Crown and knuckle radii: the run's proportions of the outside
        // diameter (the floating head's dish-radius cell holds a length).
        a.crown_pct = 0;
        a.knuckle_pct = 0;
        a.wall_class = in.tema_class;
        a.ambient = in.rating_temperature;
        a.code = in.code;
        a.outside_allow = in.co;
        // The head routine may record ratings of component 6 of its own; the
        // floating head records the cover's (both allowances off) instead.
        MAWP_RECORD& ratings = engine().mawp;
        std::array<float, kMawpValues> kept_ratings{};
        for (int v = 1; v <= kMawpValues; ++v)
            kept_ratings[static_cast<std::size_t>(v - 1)] = ratings.value(v, 6);
        rec.fill(0);
        B_BCOVX(a, rec);
        for (int v = 1; v <= kMawpValues; ++v)
            ratings.value(v, 6) = kept_ratings[static_cast<std::size_t>(v - 1)];
        for (int n = 1; n <= kXflWords; ++n) XFL(n) = keep[static_cast<std::size_t>(n - 1)];
        RC(rc::ICOMP) = 6;
        const bool changed = a.radiography > 0 && a.radiography != out.exam;
        if (changed) {
            out.exam = a.radiography;
            out.exam_changed = true;
        }
        return changed;
    };
    auto r = [&](int w) { return rec[static_cast<std::size_t>(w - 1)]; };
    auto shape_of = [&](float od) {
        CoverShape s;
        s.kind = in.type;
        const int type = trunc_to_int(in.type);
        if (type == 3) {
            s.crown = r(head::CROWN_RADIUS);
            s.knuckle = r(head::KNUCKLE_RADIUS);
        } else if (type == 7) {
            s.crown = od / 2;
        }
        s.ratio = r(head::SHAPE_RATIO);
        return s;
    };
    const float mat = in.material;
    const float t_external = X(540) > 0 ? X(540) : in.temperature;

    // 1-4. Internal pressure, the examination code the head routine takes,
    //      then the external pressure on the convex side.
    float given = in.given_t;
    float t = 0, od = 0;
    CoverExternal ext;
    for (int step = 0;; ++step) {
        for (int k = 0; k < kExamRepeats && head(given); ++k) {
        }
        if (r(cyl::THICKNESS) == 0 && r(cyl::OUTSIDE_DIAMETER) == 0) {
            // No allowable stress: no cover.
            RC(rc::ICOMP) = keep_comp;
            return out;
        }
        t = in.given_t > 0 ? in.given_t
                           : B_ROUND_THICKNESS(std::max(r(cyl::THICKNESS), given), 1, mat);
        od = in.bore + 2 * t;
        ext = {};
        if (!(in.p_reversed > 0) || !(mat > 0)) break;
        float exam = out.exam;
        ext =
            cover_external(t, od, in.p_reversed, t_external, mat, in.ci, in.co, exam, shape_of(od));
        if (!ext.evaluated || ext.required <= t + 0.00001f) break;
        if (in.given_t > 0) {
            out.given_short = true;
            break;
        }
        if (step == kExternalSteps) {
            B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, t, ext.required);
            break;
        }
        given = B_ROUND_THICKNESS(ext.required, 1, mat);
    }

    // 5. Required thickness, forming allowance and the thickness used.
    out.required = std::max(r(head::REQUIRED_WITH_FORMING), ext.required);
    float forming = 0;
    B_FORMING_ALLOW(t, forming);
    if (!(in.given_t > 0))
        t = B_ROUND_THICKNESS(
            std::max({out.required, r(cyl::MIN_THICKNESS), r(head::CODE_MINIMUM_THICKNESS), t}), 1,
            mat);
    od = in.bore + 2 * t;

    // 6. The head routine once more with the thickness used; the external
    //    pressure ratings at the design and the ambient temperature.
    for (int k = 0; k < kExamRepeats && head(t); ++k) {
    }
    if (mat > 0 && in.p_reversed > 0) {
        float exam = out.exam;
        const CoverExternal hot = cover_external(t, od, in.p_reversed, in.temperature, mat, in.ci,
                                                 in.co, exam, shape_of(od));
        const CoverExternal cold =
            cover_external(t, od, in.p_reversed, in.ambient, mat, 0, 0, exam, shape_of(od));
        out.external_hot = hot;
        out.external_cold = cold;
        out.external_rating = hot.evaluated ? hot.rating : 0.0f;
        out.external_rating_ambient = cold.evaluated ? cold.rating : 0.0f;
        out.external_evaluated = hot.evaluated || cold.evaluated;
    }

    // The cover record: the head record's words 1-100, then the cover's.
    for (int n = 1; n <= static_cast<int>(rec.size()); ++n) cover.word(n) = r(n);
    cover.word(cyl::REQUIRED_THICKNESS) = out.required;
    cover.word(cyl::THICKNESS) = t;
    cover.word(cyl::OUTSIDE_DIAMETER) = od;
    cover.word(head::FORMING_ALLOWANCE_COPY) = forming;
    cover.word(cyl::EXTERNAL_REQUIRED_THICKNESS_COPY) = ext.required;
    cover.word(head::EXTERNAL_FORMING_ALLOWANCE) = forming;
    cover.word(cyl::ALLOWABLE_EXTERNAL_PRESSURE) = out.external_rating;
    cover.word(cyl::EXTERNAL_REQUIRED_THICKNESS) = ext.required;
    cover.word(cyl::EXTERNAL_RADIOGRAPHY) = out.exam;
    out.t = t;
    out.od = od;
    out.forming = forming;
    out.external_required = ext.required;
    out.s = r(cyl::ALLOWABLE_STRESS);
    out.sa = r(head::AMBIENT_ALLOWABLE_STRESS);
    out.joint = r(head::JOINT_FACTOR) > 0 ? r(head::JOINT_FACTOR) : 1.0f;
    // Internal-pressure ratings of the thickness used: corroded by both
    // allowances on the corroded inside diameter at the design temperature,
    // new on the new bore at the ambient one.
    const float type = in.type;
    const float e = r(cyl::JOINT_EFFICIENCY), kf = r(head::ELLIPSOIDAL_K);
    const float ratio = r(head::SHAPE_RATIO), lo = r(head::OUTSIDE_CROWN_RADIUS);
    const float crown = r(head::CROWN_RADIUS), knuckle = r(head::KNUCKLE_RADIUS);
    const float m = r(head::TORISPHERICAL_M);
    MAWPCO(type, r(cyl::ALLOWABLE_STRESS), e, t - forming - in.ci - in.co, kf, 0,
           r(cyl::CORRODED_INSIDE_DIAMETER), ratio, lo, crown + in.ci, m, knuckle + in.ci,
           out.mawp);
    MAWPCO(type, r(head::AMBIENT_ALLOWABLE_STRESS), e, t - forming, kf, 0, in.bore, ratio, lo,
           crown, m, knuckle, out.mawp_ambient);
    out.valid = t > 0;
    RC(rc::ICOMP) = keep_comp;
    return out;
}

CoverAttachment cover_attachment(float t, float forming, float ci, float co, float given_weld,
                                 int flange_type, float b, float c, float edge,
                                 float bore_allowance) {
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    CoverAttachment a;
    a.net = t - forming - ci - co;
    a.weld = given_weld > 0 ? given_weld : (ci + a.net) / 0.7f;
    a.leg = flange_type == 15 ? std::max(0.25f * lf, 0.25f * a.net)
                              : std::max(0.354f * lf, (0.7f * a.weld - ci) / 0.7f);
    a.hub = b + 2 * a.net + 2 * a.leg;
    const float free = c - 2 * (edge + t) - 2 * a.leg + 2 * bore_allowance;
    a.shortfall = free < b ? b - free : 0.0f;
    return a;
}

bool welded_cover_flange(const WeldedFlangeInput& in, std::array<float, 8>& second) {
    const float b = in.j.b_corroded;
    const float sa = XFL(xfl::SA);
    XFL(xfl::NECK_G0) = in.att.net;
    XFL(xfl::HUB_LENGTH) = in.att.leg;
    XFL(xfl::G0_ROUNDED) = B_ROUND_TO_STEP(in.att.net, 1, RC(1));
    XFL(xfl::DH) = in.att.hub;
    XFL(xfl::WELD) = in.att.leg;
    FlloadArgs f;
    f.HGPXI = in.j.loads.hp;
    f.hp_per_pressure = in.j.loads.hp_unit;
    f.GMX = in.j.g;
    f.SIDX = b;
    f.DPRES = in.p;
    f.SODX = in.att.net > 0 ? b + 2 * in.att.net : in.wc.od;
    f.AVAN = static_cast<float>(flange_family(static_cast<float>(in.flange_type)));
    f.XSTFOP = in.m.sfo;
    f.WELODX = in.att.hub;
    f.HYDXI = in.j.loads.h;
    f.IFLG = 3;
    f.XSTFAT = in.m.sfa;
    f.XMFAC = in.j.m;
    f.HVALX = in.att.leg;
    f.HGYXI = in.j.loads.wm2;
    f.WOPX = in.j.loads.wm1;
    f.ATKZ = in.att.net;
    f.FDZ = in.a_corroded;
    f.BCZ = in.j.c;
    f.XNDBZ = in.j.d;
    f.XNOBZ = in.j.n;
    f.XSTBOP = XFL(xfl::SB);
    f.XSTBAT = sa;
    f.TDTEMP = in.temperature;
    f.SDPSIG = in.p_reversed;
    f.SDTEMP = in.temperature;
    f.TKSF = in.given;
    f.ARBRQ = in.j.am;
    // The hub is the cover: its allowable over its joint factor.
    const float joint = in.wc.joint > 0 ? in.wc.joint : 1.0f;
    f.VESSTO = (in.temperature == in.ambient && in.wc.sa > 0 ? in.wc.sa : in.wc.s) / joint;
    f.VESSTA = in.wc.sa / joint;
    f.TFLTY = static_cast<float>(in.flange_type);
    f.EMODDES = in.m.e_design;
    f.EMODRMTEMP = in.m.e_ambient;
    f.CA = in.ca.cf;
    f.WSOPT = in.seating_rule == 2 ? 2.0f : 0.0f;
    // Seating: Sa (Ab + Wm2 / Sa) / 2 about hG.
    XFL(xfl::W) = sa * (in.j.ab + in.j.loads.wm2 / sa) / 2;
    RC(rc::ICOMP) = 18;
    B_FLLOAD(f);
    XFL(xfl::W) = in.j.w;
    if (f.not_designed != 0 || !(f.THACT > 0)) return false;
    for (int k = 0; k < 8; ++k) second[static_cast<std::size_t>(k)] = XFL(kSecondPressureFrom[k]);
    XFL(xfl::THICKNESS_RETURNED) = f.TKAS;
    XFL(xfh::REQUIRED_THICKNESS) = f.THACT;
    XFL(xfl::THICKNESS) = in.given > 0 ? in.given : B_ROUND_TO_STEP(f.THACT, 1, RC(1));
    XFL(xfl::FLANGE_FAMILY) = 6;
    XFL(xfl::TYPE_CODE) = static_cast<float>(in.flange_type);
    XFL(xfh::COVER_RADIUS) = in.wc.od / 2;
    // The flange's MAWP by the Appendix 2 rules at its thickness (the
    // load routine's rating mode); the design words stay as designed.
    auto& gf = engine().flange_tables.gasket_factors;
    gf(1) = in.j.b, gf(2) = in.j.m, gf(3) = in.j.rib_length, gf(4) = in.j.rib_width, gf(5) = in.j.y;
    FlloadArgs r = f;
    r.TKSF = XFL(xfl::THICKNESS);
    r.BPSIG = XFL(xfl::BOLT_MAWP);
    XFL(xfl::MAWP) = flange_mawp_keeping_record(r);
    return true;
}

}  // namespace hx
