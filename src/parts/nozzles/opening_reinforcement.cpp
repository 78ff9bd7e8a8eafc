#include "parts/nozzles/opening_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/attachment_welds.h"
#include "parts/nozzles/large_openings.h"
#include "parts/nozzles/neck_check.h"
#include "parts/nozzles/nozzle_overlap.h"
#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/opening_pressure_area.h"
#include "parts/nozzles/opening_reinforcement_work.h"
#include "parts/nozzles/pad_record.h"
#include "parts/nozzles/pressure_area.h"
#include "parts/nozzles/reinforcement_areas.h"
#include "parts/shells/head_record.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

WordLvalue WB(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// UW-16(d) minimum fillet: throat min(1/4 in, 0.7 tmin), tmin = min(3/4 in,
// the thinner part); the leg is the throat / 0.7.
float minimum_fillet_leg(float thinner, float lf) {
    const float tmin = std::min(0.75f * lf, thinner);
    return std::min(0.25f * lf, 0.7f * tmin) / 0.7f;
}

// Large openings in a cylinder (Appendix 1-7: the 2/3 rule within
// L' = max(0.75 d, Rn + tn + t) and the membrane and bending check). Results
// go to record 5. Returns true when the opening is too large for the stress
// check of Appendix 1-7 and goes to the pressure-area method.
bool large_opening_checks(const OpeningInput& in, const OpeningAreas& a, float inside,
                          float outside, float pressure, int64_t k) {
    const float lf = RC(rc::LENGTH_FACTOR);
    if (!is_large_opening(in.d, inside, lf)) return false;
    WB(pad::LARGE) = 1;  // the large-opening flag
    // The 2/3 rule within L' (the areas carry it when the limit was set).
    OpeningInput within = in;
    if (!(within.large_limit > 0))
        within.large_limit = large_opening_limit(in.d, std::max(in.t - in.c, 0.0f), a.tna);
    const OpeningAreas part = opening_areas(within);
    WB(pad::TWO_THIRDS) = part.A23;
    WB(pad::SUM_WITHIN) = part.sum_l;
    WB(pad::EXT_SUM_WITHIN) = part.sum_le;
    WB(pad::PAD_WITHIN_AXIS) = std::min(in.Dp, 2 * within.large_limit);
    WB(pad::A1_WITHIN) = part.A1l;
    WB(pad::A5_WITHIN) = part.A5l;
    WB(pad::A1E_WITHIN) = part.A1el;
    WB(pad::SUM_WITHIN_AGAIN) = part.sum_l;
    WB(pad::LIMIT_AXIS) = within.large_limit;
    if (part.sum_l < part.A23) B_EMIT_MESSAGE(734, msg::WARNING, part.A23, part.sum_l);
    const LargeOpeningInput li = large_opening_input(in, a, outside, pressure);
    const LargeOpeningCheck c = appendix_1_7_check(li);
    // Record 3 words 2 to 46: the section and stresses of Appendix 1-7(b)
    // for the report (word 40: 1 when the stress check applies).
    const float te = std::min(li.te, li.hl);
    WB(pad::LO_TN) = li.tn;
    WB(pad::LO_T) = li.t;
    WB(pad::LO_TE) = te;
    WB(pad::LO_R) = c.R;
    WB(pad::LO_RM) = c.Rm;
    WB(pad::LO_RN) = c.Rn;
    WB(pad::LO_RNM) = c.Rnm;
    WB(pad::LO_RN_OVER_R) = c.R > 0 ? c.Rn / c.R : 0.0f;
    WB(pad::LO_T_ROOT_RMT) = li.t * std::sqrt(std::max(c.Rm * li.t, 0.0f));
    WB(pad::LO_PAD_WIDTH) = std::max((li.Dp - li.do_) / 2, 0.0f);
    WB(pad::LO_AREA) = c.area_membrane;
    WB(pad::LO_SM) = c.Sm;
    WB(pad::LO_NEUTRAL_AXIS) = c.c;
    WB(pad::LO_E) = c.e;
    WB(pad::LO_I) = c.I;
    WB(pad::LO_M) = c.M;
    WB(pad::LO_SB) = c.Sb;
    WB(pad::LO_SM_SB) = c.Sm + c.Sb;
    WB(pad::LO_ALLOWABLE_SB) = 1.5f * li.S;
    WB(pad::LARGE_OPENING_CHECK) = c.applies ? 1.0f : 0.0f;
    WB(pad::LO_S) = li.S;
    WB(pad::LO_ROOT_RT) = 3.4f * std::sqrt(std::max(c.R * li.t, 0.0f));
    WB(pad::LO_SHELL_LIMIT) = std::sqrt(std::max(c.Rm * li.t, 0.0f));
    WB(pad::LO_NECK_LIMIT) = te + std::sqrt(std::max(c.Rnm * li.tn, 0.0f));
    WB(pad::LO_SHELL_LIMIT_16T) = 16 * li.t;
    WB(pad::LO_NECK_LIMIT_16T) = 16 * li.tn + te;
    if (c.membrane_fails) B_EMIT_MESSAGE(336, msg::WARNING, c.Sm, li.S);
    if (c.combined_fails) B_EMIT_MESSAGE(337, msg::WARNING, c.Sm + c.Sb, 1.5f * li.S);
    if (!c.ratio_too_large) return false;
    B_EMIT_MESSAGE(852, msg::WARNING, 0, 0);
    // The opening is judged by the pressure-area method of VIII-2 4.5 from
    // now on, as if the job had selected it for this nozzle.
    A(23, k) = 1;
    return true;
}

// The integer result of the reinforcement for host h: 2 when the job asks
// for a thicker neck in place of a pad (the shell-side setting column 18 of
// 28, the tube-side setting column 18 of 29).
int64_t integer_result(int64_t h) {
    const float shell = cell::shell_nozzle_reinforcement_choice();
    const float tube = cell::tube_nozzle_reinforcement_choice();
    if (ZTKS(comp::TUBE_SIDE) == 5) return trunc_to_int64(std::max(shell, tube));
    if (h == 2 || h == 3 || h == 5 || h == 6) return trunc_to_int64(tube);
    if ((h >= 1 && h <= 7) || (h >= 115 && h <= 117) || h == 127) return trunc_to_int64(shell);
    return 0;
}

// UG-36(c)(3)(c): the centres of two unreinforced openings are no closer
// than the sum of their diameters (nozzles on the same host and location).
bool unreinforced_spacing_holds(int64_t k, float d) {
    if (k < 61 || k > 70) return true;
    for (int64_t j = 61; j <= 70; ++j) {
        if (j == k || ZMAT(j) <= 0) continue;
        const float spacing = nozzle_spacing(k, j);
        if (spacing < 0) continue;
        const float dj = ZDIMJ(j) > 0 ? ZDIMJ(j) : ZOD(j) - 2 * ZTKS(j);
        if (spacing < d + dj) return false;
    }
    return true;
}

// The material form code of the neck k (below 50 a pipe).
float neck_form(int64_t k) {
    float temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), temperature);
    return engine().material.result(mhw::PRODUCT_FORM);
}

// The messages of the opening's set-up: a host (295) or a given pad (297)
// narrower than the neck; and, unless the pressure-area method decides the
// opening, a limit L below the pad's radius (170) or not positive (296), a
// given pad thicker than the normal limit hl it counts within (171) and an
// inward projection whose corrosion on both faces leaves no wall (489).
void setup_messages(const OpeningInput& in, const RecordBlock& host, const RecordBlock& neck,
                    float given_te, float given_dp, bool pa_mode) {
    const float neck_od = block_word(neck, 5), host_od = block_word(host, 5);
    if (given_dp > 0 && given_dp < neck_od)
        B_EMIT_MESSAGE(kMsgPadNarrowerThanNeck, msg::ERROR, given_dp, 0);
    if (host_od > 0 && host_od < neck_od)
        B_EMIT_MESSAGE(kMsgHostNarrowerThanNeck, msg::ERROR, host_od, 0);
    if (pa_mode) return;
    if (in.L < given_dp / 2) B_EMIT_MESSAGE(kMsgLimitInsidePad, msg::WARNING, given_dp / 2, in.L);
    if (in.L <= 0) B_EMIT_MESSAGE(kMsgLimitNotPositive, msg::ERROR, in.L, 0);
    OpeningInput padded = in;
    padded.te = given_te;
    padded.Dp = std::max(given_dp, in.Do);
    const float hl = opening_areas(padded).hl;
    if (given_te - hl > 0.001f) B_EMIT_MESSAGE(kMsgPadBeyondHl, msg::NOTE, hl, given_te);
    if (in.h > 0 && in.tn - 2 * in.cn < 0)
        B_EMIT_MESSAGE(kMsgProjectionCorroded, msg::WARNING, 0, 0);
}

}  // namespace

float replacement_pad_material(float material, float te, float& switch_te, int64_t p) {
    if (!(material > 0)) return material;
    const MATERIAL_STATE& m = engine().material;
    float temperature = 0.0f;
    fetch_mat_prop(11, material, temperature, te);
    const float thick = m.result(1);
    if (thick > 0 && thick != material && te >= switch_te) {
        switch_te = te;
        return thick;
    }
    temperature = 0.0f;
    fetch_mat_prop(12, material, temperature, te);
    const float general = m.result(1);
    if (general > 0 && general != material) {
        if (p > 0) ZMAT(p) = general;
        return general;
    }
    return material;
}

bool opening_selects_pressure_area(int64_t k) {
    return A(22, k) == 1 || A(23, k) == 1;
}

float flat_host_diameter(const RecordBlock& host, float location) {
    float r = block_word(host, 15) == 4 ? block_word(host, 5) : block_word(host, 1);
    if (block_word(host, 15) == 1) {
        if (location == 1 && ZMAT(comp::FRONT_COVER_FLANGE) > 0)
            r = ZOD(comp::FRONT_COVER_GASKET) - ZDIMA(comp::FRONT_COVER_GASKET);
        if (location == 9 && ZMAT(comp::REAR_COVER_FLANGE) > 0)
            r = ZOD(comp::REAR_COVER_GASKET) - ZDIMA(comp::REAR_COVER_GASKET);
    }
    return r == 0 ? block_word(host, 5) : r;
}

namespace {

// The opening's inputs from the host's and the neck's record 1: diameters,
// walls and allowances, the required thicknesses and allowable stresses,
// the weld sketch, the inward projection and the joint factor E1.
void read_opening_input(OpeningWork& o) {
    const RecordBlock& host = o.host;
    const RecordBlock& neck = o.neck;
    const int64_t k = o.k, p = o.p;
    OpeningInput& in = o.in;
    in.d = block_word(neck, 1);
    in.Do = block_word(neck, 5);
    in.tn = block_word(neck, 4);
    in.cn = block_word(neck, 13);
    in.t = block_word(host, 4);
    in.c = block_word(host, 13);
    const float type = block_word(host, 15);
    o.type = type;
    // UG-37: the host wall counts without its mill under-tolerance (host
    // word 43) and, in a formed head, without its forming allowance (word 49).
    in.tol = std::max(block_word(host, 43), 0.0f) +
             (type == 2 || type == 3 || type == 7 ? std::max(block_word(host, 49), 0.0f) : 0.0f);
    const bool alt = block_word(host, 27) > 0 && block_word(host, 29) > 0;
    in.tr = alt ? block_word(host, 29) : block_word(host, 10);
    in.trn = block_word(neck, 27) > 0 && block_word(neck, 29) > 0 ? block_word(neck, 29)
                                                                  : block_word(neck, 10);
    in.Sv = block_word(host, 27) > 0 ? block_word(host, 27) : block_word(host, 9);
    in.Sn = block_word(neck, 27) > 0 ? block_word(neck, 27) : block_word(neck, 9);
    in.flat = type == 1 || type == 4;
    in.margin = RC(189) > 0 ? 1 + RC(189) / 100 : 1.0f;
    const float code = ZDIMG(p);
    o.code = code;
    in.abutting = code >= 2 && code <= 5;
    in.sketch = code >= 0 && code <= 16 ? static_cast<int>(code) : -1;
    // "(k)": the opening is the neck's outside diameter with its allowance
    // and the given clearance.
    if (code == 13) in.d = block_word(neck, 5) + 2 * in.cn + RC(2);
    in.h = std::fabs(ZDIMD(p)) > 0 ? std::fabs(ZDIMD(p)) : std::max(RC(175), 0.0f);
    in.reach = std::max(A(27, k), 0.0f);
    const float factor = A(26, p);
    in.E1 = factor > 0 && factor <= 1 ? factor : 1.0f;
    // The pad factor fp of the pad component (column 27), 1 when not given.
    in.fp = A(27, p) > 0 ? A(27, p) : 1.0f;
}

// The limit L of reinforcement and the neighbours: false when an opening
// closer to another than the clearance rule gets no pad and no
// reinforcement calculation.
bool reinforcement_limit(OpeningWork& o) {
    const int64_t k = o.k, p = o.p;
    OpeningInput& in = o.in;
    // The limits of reinforcement take the wall less its corrosion
    // allowance; the areas take the available wall tav.
    o.wall = std::max(in.t - in.c, 0.0f);
    o.tna = std::max(in.tn - in.cn, 0.0f);
    o.tav = available_host_wall(in);
    in.L = std::max(in.d, o.wall + o.tna + in.d / 2);
    if (ZDIMI(k) > 0 && ZDIMI(k) < in.L) in.L = ZDIMI(k);
    A(25, k) = in.L;

    const OverlapResult neighbours = B_NOZ_OVERLAP(k, in.L, ZDIMI(k));
    RC(rc::ICOMP) = static_cast<float>(p);
    if (neighbours.overlap) {
        ZMAT(p) = 0;
        return false;
    }
    o.usable = neighbours.usable;
    return true;
}

// The kind of neck, the opening's offset from the host's centre line, and
// the required thickness of a head's spherical portion.
void neck_kind_and_offset(OpeningWork& o) {
    const int64_t k = o.k;
    const float type = o.type;
    // Nozzle kind 1: a forged neck (material form code 100 to 150) under
    // flange type 48, or with run-control cell 115 = 1, carries its
    // reinforcement integrally. Its usable limit is 0, it is given a default
    // pad of 2.5 (t - c) when none is given, it is always sized (even when
    // adequate as found), and its pad term in the chord's plane takes the
    // neck wall as well.
    const float form = neck_form(k);
    o.kind1 = form >= 100 && form <= 150 && (ZTYP(k) == 48 || RC(115) == 1);
    o.in.integral_neck = o.kind1;

    // The offset of the opening from the host's centre line (none on a dome
    // head).
    const bool dome_head = k <= 70 && ZMAT(k + 10) > 0;
    o.offset = dome_head ? 0.0f : std::fabs(k > 150 ? ZDIMH(k - 20) : ZDIMH(k - 10));

    // An opening in a front or rear head whose reinforcement lies wholly in
    // the head's spherical portion takes tr of that portion, UG-37(a): the
    // sphere of radius K1 D of an ellipsoidal head, the crown of a
    // torispherical head or a dished cover (host word 16, less the outside
    // allowance of word 48 and c).
    const HeadPortion portion =
        head_portion(ZNO(k), type, o.offset, o.kind1 ? 0.0f : o.usable, block_word(o.host, 5),
                     block_word(o.host, head::KNUCKLE_RADIUS), RC(rc::CODE_OPTION));
    if ((portion.ellipsoidal || portion.crown) && type != 1) {
        const float spherical = block_word(o.host, 16) - block_word(o.host, 48) - o.in.c;
        if (spherical > 0) o.in.tr = spherical;
    }
}

// The neck check (input item 238 = 2) stands in for the area replacement of
// a neck that passes it: true when it did (the neck's record is stored as
// the pad's and the pad removed).
bool neck_check_decides(OpeningWork& o) {
    if (X(238) != 2) return false;
    const int64_t k = o.k, p = o.p;
    const RecordBlock& host = o.host;
    const RecordBlock& neck = o.neck;
    A(29, k) = 0;
    float header_temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), header_temperature);
    const float form = engine().material.result(mhw::PRODUCT_FORM);
    const bool large = o.type == 0 && is_large_opening(o.in.d, block_word(host, 1), o.lf);
    B_NOZ_RATIO_CHECK(k, block_word(host, 10), o.offset, form, host, neck, large,
                      o.code >= 0 ? trunc_to_int64(o.code) : -1);
    RC(rc::ICOMP) = static_cast<float>(p);
    if (A(29, k) != 1) return false;
    copy_block(engine().records.write.word, 81, neck);
    WB(pad::ADEQUATE) = 1;
    int64_t flag = 0;
    DSKIO(2, 1, 6, p, flag);
    ZMAT(p) = 0;
    ZDIMC(p) = o.in.L;
    return true;
}

// The pad as the job gives it and the thickness the sizing starts from.
void pad_inputs(OpeningWork& o) {
    const int64_t k = o.k, p = o.p;
    OpeningInput& in = o.in;
    // Flat host: an opening wider than half the host diameter is not
    // reinforced by UG-39 areas.
    if (in.flat && in.d > flat_host_diameter(o.host, ZNO(k)) / 2)
        B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);

    o.pad_material = ZMAT(p);
    in.Sp = allowable_stress(o.pad_material, o.temperature);
    o.given_te = ZTKS(p) > 0 ? ZTKS(p) : 0.0f;
    o.given_dp = ZOD(p) > 0 ? ZOD(p) : 0.0f;
    // The pad thickness the sizing starts from and keeps: the given one; the
    // default pad 2.5 (t - c) of a nozzle of kind 1, which like a given one
    // counts no thicker than the normal limit hl allows (2.5 tav); or, with
    // run-control cell 152 = 1, a pad as thick as the host wall t.
    const float default_te = o.kind1        ? std::min(2.5f * o.wall, 2.5f * o.tav)
                             : RC(152) == 1 ? in.t
                                            : 0.0f;
    o.fixed_te = o.given_te > 0 ? o.given_te : default_te;
    // A computed pad's outside diameter and chord-plane lengths are cut down
    // to the plate increment; a given diameter is kept.
    in.pad_round = o.given_dp > 0 ? 0.0f : RC(1);
    in.pad_cut_always = RC(247) == 2;
}

// Welds: the given legs, else the UW-16 minimum on the nominal walls
// (raised later for the pad or a thicker neck the sizing settles on).
void weld_inputs(OpeningWork& o) {
    const int64_t p = o.p;
    OpeningInput& in = o.in;
    o.weld_given = ZDIME(p) > 0 ? ZDIME(p) : std::max(A(16, p), 0.0f);
    o.pad_weld_given = std::max(A(17, p), 0.0f);
    in.w41 = o.weld_given > 0 ? o.weld_given : uw16_neck_leg(in, o.lf);
    in.w43 = in.h > 0
                 ? minimum_fillet_leg(std::min({o.tav, std::max(in.tn - 2 * in.cn, 0.0f)}), o.lf)
                 : 0;
}

// "(g)": the hub's taper counts as a pad on the neck (of the neck's
// material), or the neck is thickened in its place.
void hub_taper_pad(OpeningWork& o) {
    const int64_t k = o.k;
    OpeningInput& in = o.in;
    o.hub = o.code == 16;
    if (!o.hub) return;
    o.hub_taper = hub_neck(o.tna, A(30, k) - in.cn, A(31, k));
    if (o.hub_taper.taper > 0) A(22, k + 10) = o.hub_taper.taper;
    A(23, k + 10) = o.hub_taper.reach;
    if (o.hub_taper.thicken) {
        cell::neck_thickening_state() = 2;
    } else if (o.hub_taper.te > 0) {
        in.te = o.hub_taper.te;
        in.Dp = in.Do;
        in.Sp = in.Sn;
    }
}

// A hillside opening: the neck stands off the host's centre line (not on a
// dome head, not in a flat host).
void hillside_plane(OpeningWork& o) {
    const int64_t k = o.k;
    const RecordBlock& host = o.host;
    OpeningInput& in = o.in;
    const float type = o.type;
    o.cut = hillside_cut(static_cast<int>(type), o.offset, block_word(host, 1), block_word(host, 5),
                         block_word(host, 28), in.Do, o.tna, o.tav, in.tr, RC(1));
    if (o.cut.cut) {
        in.chord = o.cut.chord;
        in.sin3 = o.cut.sin3;
        in.head_cut = type == 2 || type == 3;
        in.wide_plane = (ZDIMI(k) > 0 && in.L == ZDIMI(k)) ||
                        (type == 0 && is_large_opening(in.d, block_word(host, 1), o.lf));
    }
}

// UG-37(d) under external pressure, the area option and the limit of
// Appendix 1-7(a).
void external_pressure_and_large_limit(OpeningWork& o) {
    const RecordBlock& host = o.host;
    OpeningInput& in = o.in;
    // UG-37(d): under external pressure the host's required thickness of
    // UG-28 or UG-33 (host word 50 less all its allowances, word 115, which
    // hold the corrosion allowance already) and the neck's (neck word 40).
    if (block_word(host, 50) > 0) {
        in.tre = std::max(block_word(host, 50) - block_word(host, 115), 0.0f);
        in.trne = std::max(block_word(o.neck, 40), 0.0f);
    }
    o.option = ZDIME(comp::GENERAL_SETTINGS) > 0 ? ZDIME(comp::GENERAL_SETTINGS) : RC(150);
    in.option = static_cast<int>(trunc_to_int64(o.option + 0.001f));
    // Appendix 1-7(a): a large opening in a cylinder keeps two-thirds of its
    // reinforcement within L' = max(3/4 d, Rn + tn + t) of the axis.
    if (o.type == 0 && is_large_opening(in.d, block_word(host, 1), o.lf))
        in.large_limit = large_opening_limit(in.d, o.wall, o.tna);
}

// First decision: exempt, adequate as found, or a pad is needed; and which
// method decides the opening.
void first_decision(OpeningWork& o) {
    const int64_t k = o.k;
    const OpeningInput& in = o.in;
    o.a = opening_areas(in);
    // The pressure-area method of VIII-2 4.5 decides the opening (item 1736
    // = 2, or the nozzle's own flag), or runs after the area replacement
    // (item 1685 = 2).
    o.pa_capable = pressure_area_host(static_cast<int>(o.type));
    o.pa_mode = o.pa_capable && (X(1736) == 2 || opening_selects_pressure_area(k));
    o.pa_after = o.pa_capable && !o.pa_mode && X(1685) == 2;
    setup_messages(in, o.host, o.neck, o.given_te, o.given_dp, o.pa_mode);
    // UG-36(c)(3): the size limits of (a) and the spacing of (c), both.
    o.exempt = (!in.flat || in.d <= block_word(o.host, 1) / 4) &&
               small_opening_exempt(o.cut.cut ? o.cut.chord : in.d, o.tav, o.lf, RC(95) >= 2) &&
               unreinforced_spacing_holds(k, in.d);
    o.adequate = o.exempt || o.a.adequate();
    A(20, o.p) = o.exempt ? 1.0f : 0.0f;
    o.as_found = o.adequate;

    // Integer result 2: the neck is thickened instead of a pad being added.
    o.host_code = trunc_to_int64(ZDIMF(k));
    o.neck_mode = integer_result(o.host_code);
    if (o.a.A1 < 0) o.neck_mode = 2;
    if (o.hub) o.neck_mode = o.hub_taper.thicken ? 2 : 0;
    o.in.thick_neck = o.neck_mode == 2;
    o.leg_step = RC(211) > 0 ? RC(211) * RC(31) : 0.0f;
}

// A weld of leg g in place of a pad (message 65).
void weld_in_place_of_pad(OpeningWork& o) {
    OpeningInput& in = o.in;
    if (!o.adequate && !o.pa_mode && o.neck_mode != 2 && o.given_te <= 0 && !o.kind1 &&
        o.given_dp <= 0 && o.option < 1 && o.weld_given <= 0 && RC(3) <= 0) {
        float g = weld_instead_of_pad(o.a, RC(5), o.leg_step);
        const float default_weld = std::min(block_word(o.neck, 4), block_word(o.host, 4)) * RC(116);
        if (g > default_weld || ZDIMF(comp::TUBE_SIDE_2) == 1) g = 0;
        if (g > 0 && in.w41 <= g) {
            B_EMIT_MESSAGE(kMsgWeldForPad, msg::NOTE, g, 0);
            WB(pad::WELD_FOR_PAD) = g;
            in.w41 = g;
            if (in.h > 0) in.w43 = std::max(in.w43, g);
            o.a = opening_areas(in);
            o.adequate = o.exempt || o.a.adequate();
        }
    }
}

// The neck's next wall: the next schedule of a pipe neck, else the plate
// increment rounded for the host material; the bound of a plate neck is
// run-control cell 246 (2 when unset) times the host thickness. False when
// the neck cannot be raised.
bool raise_neck(OpeningWork& o) {
    const int64_t k = o.k;
    OpeningInput& in = o.in;
    if (A(21, k) > 0) return false;
    if (!o.schedule) o.schedule = neck_schedule(k, in.Do, ZMAT(o.host_code >= 1 ? o.host_code : 1));
    if (o.schedule->row <= 0 && in.tn > o.neck_bound) {
        o.neck_mode = 1;
        cell::neck_thickening_state() = 1;
        if (!o.pa_mode) B_EMIT_MESSAGE(kMsgNeckAtBound, msg::NOTE, 0, 0);
        return false;
    }
    const float next =
        next_neck_wall(in.tn, o.schedule->row > 0 ? 0.01f * o.lf : RC(1), &*o.schedule);
    if (!(next > in.tn)) return false;
    in.tn = next;
    if (o.code != 13) in.d = in.Do - 2 * (in.tn - in.cn);
    in.L = std::min(in.L, in.d);
    o.neck_raised = true;
    return true;
}

// Pad sizing with the pad material's replacements (property kinds 11 and
// 12) and the neck thickening when no pad within hl serves.
void size_pad_and_neck(OpeningWork& o) {
    OpeningInput& in = o.in;
    const RecordBlock& host = o.host;
    o.neck_bound = (RC(246) > 0 ? RC(246) : 2.0f) * ZTKS(o.host_code >= 1 ? o.host_code : 1);
    constexpr int kNeckSteps = 100;
    constexpr int kMaterialPasses = 4;
    float switch_te = 0;
    const float fixed_te = o.fixed_te, given_te = o.given_te, given_dp = o.given_dp;
    // A nozzle of kind 1 is sized even when adequate as found (not when
    // exempt as a small opening).
    const bool sized = !o.adequate || (o.kind1 && !o.exempt) || (given_te > 0 && given_dp > 0);
    for (int pass = 0; pass < kMaterialPasses && (sized || !o.adequate); ++pass) {
        if (given_te > 0 && given_dp > 0) {
            in.te = given_te;
            in.Dp = given_dp;
        } else if (o.hub && in.te > 0) {
            // The hub's taper stays as it is.
        } else if (!o.pa_mode && o.neck_mode == 2) {
            for (int n = 0; n < kNeckSteps && !o.a.adequate() && raise_neck(o); ++n)
                o.a = opening_areas(in);
        } else if (!o.pa_mode) {
            const float start = RC(114) * RC(31) > 0 ? RC(114) * RC(31) : RC(1);
            const float max_od = block_word(host, 5) - RC(21);
            PadSizing pad;
            for (int n = 0; n < kNeckSteps; ++n) {
                pad = size_pad(in, fixed_te > 0 ? fixed_te : start, RC(1), RC(14),
                               max_od > 0 ? max_od : 0);
                if (pad.found || fixed_te > 0 || !raise_neck(o)) break;
            }
            if (pad.found) {
                // A given pad thinner than the one the areas need.
                if (given_te > 0 && pad.te > given_te)
                    B_EMIT_MESSAGE(kMsgGivenPadThin, msg::WARNING, 0, 0);
                in.te = fixed_te > 0 ? std::max(fixed_te, pad.te) : pad.te;
                in.Dp = pad.Dp;
            } else {
                B_EMIT_MESSAGE(kMsgPadShort, pad.limited ? msg::LIMIT : msg::WARNING, 0, 0);
            }
        }
        if (in.te > 0)
            in.w42 = o.hub                  ? 0.0f
                     : o.pad_weld_given > 0 ? o.pad_weld_given
                                            : pad_fillet_leg(in.te, in.t, o.lf);
        o.a = opening_areas(in);
        o.adequate = o.exempt || o.a.adequate();
        if (!(in.te > 0) || o.hub) break;
        const float replacement = replacement_pad_material(o.pad_material, in.te, switch_te, o.p);
        if (replacement == o.pad_material) break;
        o.pad_material = replacement;
        in.Sp = allowable_stress(o.pad_material, o.temperature);
        if (fixed_te <= 0 || given_dp <= 0) in.te = in.Dp = 0;
        o.a = opening_areas(in);
        o.adequate = o.exempt || o.a.adequate();
    }
}

// The neck's own fillet, when the input gives none, at least the UW-16
// minimum for the sizes settled on (to the pad with one, a thicker neck): a
// larger fillet only adds to A41. A raised neck's wall goes to its cells.
void settle_neck_and_fillet(OpeningWork& o) {
    const int64_t k = o.k;
    OpeningInput& in = o.in;
    if (o.weld_given <= 0 && !o.hub) {
        in.w41 = std::max(in.w41, uw16_neck_leg(in, o.lf));
        o.a = opening_areas(in);
        o.adequate = o.exempt || o.a.adequate();
    }
    if (o.cut.cut && o.given_te <= 0 && in.te > 0 && !in.flat && !o.pa_mode)
        B_EMIT_MESSAGE(kMsgHillsidePad, msg::NOTE, 0, 0);
    if (o.neck_raised) {
        WB(pad::RAISED_NECK_T) = in.tn;
        ZTKS(k) = in.tn;
        A(20, k) = 1;  // the neck is computed again with its new wall
        if (A(17, k) > 0) ZOD(k) = A(17, k) + 2 * in.tn;
        if (o.neck_mode == 2) B_EMIT_MESSAGE(kMsgNeckThickened, msg::NOTE, 0, 0);
    }
}

// The two welds of "(i)", "(j)" and "(k)" (record 4 words 6 to 13).
void two_weld_check(const OpeningWork& o) {
    const float code = o.code, lf = o.lf;
    const OpeningInput& in = o.in;
    if (!(code >= 11 && code <= 13)) return;
    const float tmin =
        in.te > 0 && in.Dp > 0 ? uw16_tmin(in.te, in.t, lf) : uw16_tmin(in.t, in.tn, lf);
    const TwoWelds two = two_weld_throats(static_cast<int>(code), tmin, in.cn, lf, o.leg_step,
                                          o.weld_given, std::max(A(16, o.k), 0.0f));
    WB(pad::TWO_WELD_TW) = WB(pad::TWO_WELD_TW_AGAIN) = two.tw;
    WB(pad::TWO_WELD_THROAT1) = two.throat1;
    WB(pad::TWO_WELD_THROAT2) = two.throat2;
    WB(pad::TWO_WELD_LEG1) = two.leg1;
    WB(pad::TWO_WELD_LEG2) = two.leg2;
    WB(pad::TWO_WELD_REQUIRED) = two.required;
    WB(pad::TWO_WELD_SUM) = two.sum;
    if (two.short_weld && !o.pa_mode) B_EMIT_MESSAGE(kMsgWeldBelowUw16, msg::WARNING, 0, 0);
}

// UG-41: the welds enlarged along the load paths, and the final judgement
// of an opening reinforced as given.
void enlarge_load_path_welds(OpeningWork& o) {
    OpeningInput& in = o.in;
    const float code = o.code;
    const bool plain_sketch =
        !(in.te > 0) && (code == 1 || code == 7 || (code <= 0 && !(RC(190) == 1 || X(1771) == 2)));
    WeldEnlargement grown{};
    if (!o.exempt)
        grown = enlarge_welds(in, o.a, o.leg_step, o.pad_weld_given > 0, o.weld_given > 0,
                              !plain_sketch && !o.as_found && in.te > 0);
    if (!o.pa_mode) {
        if (grown.leg_beyond_pad) B_EMIT_MESSAGE(kMsgLegBeyondPad, msg::WARNING, 0, 0);
        if (grown.outer_weaker_than_pad)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.w.pad_weld, grown.pad_strength);
        if (grown.given_leg_short)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.short_strength, grown.short_load);
    }
    o.adequate = o.exempt || o.a.adequate();
    // The final judgement of an opening reinforced as given: a given pad,
    // or a neck raised as far as it may be, that leaves the areas short.
    const bool as_given =
        (o.given_te > 0 && o.given_dp > 0) || (A(21, o.k) > 0 && o.neck_mode == 2);
    if (!o.as_found && !o.pa_mode && as_given && !o.a.adequate()) {
        // The values of the requirement that is not met.
        const OpeningAreas::Pair short_of = o.a.first_short();
        B_EMIT_MESSAGE(kMsgAreaShort, msg::WARNING, short_of.available, short_of.required);
    }
}

// The weld strength of UG-41, the checks of a large opening and the
// pressure-area method where it decides the opening or runs after the
// areas.
void pressure_area_route(OpeningWork& o) {
    const int64_t k = o.k;
    const RecordBlock& host = o.host;
    OpeningInput& in = o.in;
    o.w = ug41_weld_strength(in, o.a);
    if (o.type == 0 && large_opening_checks(in, o.a, block_word(host, 1), block_word(host, 5),
                                            o.design_pressure, k))
        o.pa_mode = true;
    if (o.pa_mode || o.pa_after) {
        const PressureAreaOutcome out =
            pressure_area_step(in, o.a, host, k, o.p, o.design_pressure, o.pa_mode && !o.exempt,
                               o.given_te > 0, o.given_dp > 0, o.pad_weld_given, o.offset);
        o.pa_ran = true;
        o.pa_pmax = out.Pmax;
        // The same opening new and cold, by the same method.
        o.pa_pmax_cold =
            pressure_area(pressure_area_new_and_cold(out.sizes, in.c, in.cn,
                                                     cold_allowables(host, o.neck, o.pad_material)))
                .Pmax;
        if (o.pa_mode) {
            in.te = out.te;
            in.Dp = out.Dp;
            in.w42 = out.w42;
            in.tn = std::max(out.tn, in.tn);
            o.a = opening_areas(in);
            o.w = ug41_weld_strength(in, o.a);
            o.adequate = o.exempt || out.accepted;
        }
    }
    if (!o.w.adequate() && !o.pa_mode)
        B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, o.w.path11 ? o.w.P22 : o.w.P11, o.w.W);
    // UW-16: the welds as finally sized against their least sizes; a given
    // weld below its least size fails (message 492, values: the throat and
    // its least size).
    if (!o.pa_mode) store_attachment_weld_check(in, o.lf);
}

// The opening's MAWP: hot and corroded, then cold and new. The
// pressure-area method's Pmax holds as well when it ran. An opening whose
// areas balance at no positive pressure (MAWP 0) fails as surely as one
// that balances below the design pressure, and says so.
void rate_opening(OpeningWork& o) {
    const int64_t k = o.k;
    const OpeningInput& in = o.in;
    // Under the VIII-2 4.5 route (in place of the areas) the opening's MAWP
    // is the method's Pmax, as its pages print it, hot and corroded and new
    // and cold. A host the method has no rule for (a flat or a dished cover)
    // keeps the area replacement that ran in its place (UG-39 in a flat
    // head), which rates the opening; Warning 997 says so.
    const bool pa_route = X(1736) == 2 || A(23, k) == 1;
    if (pa_route && !o.pa_capable) B_EMIT_MESSAGE(kMsgPressureAreaNoRule, msg::WARNING, o.type, 0);
    o.rating = opening_mawp_passes(in, o.host, o.neck, o.design_pressure, o.pad_material,
                                   {ZDIMI(k), o.offset});
    o.hot = o.pa_ran ? std::max(o.rating.hot, o.pa_pmax) : o.rating.hot;
    o.cold = o.rating.cold;
    if (pa_route && o.pa_capable && o.pa_ran && o.pa_pmax > 0) {
        o.hot = o.pa_pmax;
        o.cold = o.pa_pmax_cold;
    }
    if (o.hot < o.design_pressure)
        B_EMIT_MESSAGE(kMsgOpeningMawpBelow, msg::WARNING, o.hot, o.design_pressure);

    // A neck thickened in place of a pad that still leaves a pad of a pipe
    // neck (714); a neck projecting beyond the normal limit hl (169).
    if (o.neck_mode == 2 && o.a.A5 > 0 && neck_form(k) < 50)
        B_EMIT_MESSAGE(kMsgThickNeckPad, msg::NOTE, 0, 0);
    if (in.reach > 0 && o.a.hl < in.reach)
        B_EMIT_MESSAGE(kMsgProjectionBeyondHl, msg::WARNING, in.reach, o.a.hl);
}

// The record set written, the opening's MAWP recorded under the pad, and
// the pad's cells (a pad's sizes and welds, or the neck weld alone).
void store_pad(const OpeningWork& o, bool pad) {
    const int64_t k = o.k, p = o.p;
    const OpeningInput& in = o.in;
    int64_t flag = 0;
    DSKIO(2, 1, 6, p, flag);

    B_RECORD_MAWP(static_cast<float>(p), o.temperature, pad ? in.Sp : 0.0f,
                  o.hot > 0 ? o.hot : kNoBalancePressure, o.rating.cold_temperature,
                  pad ? o.rating.sp_cold : 0.0f, o.cold > 0 ? o.cold : kNoBalancePressure);
    if (k >= 61 && k <= 70) nozzle_mawp(k, o.s, o.host, o.neck);
    RC(rc::ICOMP) = static_cast<float>(p);

    // Pad cells.
    if (pad) {
        if (ZOD(p) <= 0) ZOD(p) = in.Dp;
        ZTKS(p) = in.te;
        ZDIMA(p) = in.w42;
        ZDIMB(p) = in.Do;
        ZNO(p) = in.w41;
    } else {
        if (ZNO(p) <= 0) ZNO(p) = in.w41;
        ZMAT(p) = 0;
    }
    ZDIMC(p) = in.L;
}

}  // namespace

bool B_NOZ_REINF_DRIVER(int64_t k, int64_t p, int64_t s, const RecordBlock& host,
                        const RecordBlock& neck) {
    OpeningWork o(k, p, s, host, neck);
    o.lf = RC(rc::LENGTH_FACTOR);
    // The side's design pressure in the stress unit (bar or kg/cm2 under
    // design-code selector 3).
    o.design_pressure = side_pressure_to_stress_unit() * RC(70 + s);
    o.temperature = ZNO(comp::SHELL_SIDE + s);
    clear_words(engine().records.write.word, 1, 600);
    // The large-opening flag: 0 until the check of Appendix 1-7 finds one.
    WB(pad::LARGE) = 0.0f;
    RC(rc::ICOMP) = static_cast<float>(p);
    host_status_line(
        1, " B_REINF - Calculating nozzle reinforcement - component: " + std::to_string(p));

    read_opening_input(o);
    if (!reinforcement_limit(o)) return false;
    neck_kind_and_offset(o);
    if (neck_check_decides(o)) return true;
    pad_inputs(o);
    weld_inputs(o);
    hub_taper_pad(o);
    hillside_plane(o);
    external_pressure_and_large_limit(o);
    first_decision(o);
    weld_in_place_of_pad(o);
    size_pad_and_neck(o);
    settle_neck_and_fillet(o);
    two_weld_check(o);
    enlarge_load_path_welds(o);
    pressure_area_route(o);
    rate_opening(o);

    const bool pad = o.in.te > 0 && o.in.Dp > 0 && !o.hub;
    store_opening_records(o, pad);
    store_pad(o, pad);
    return o.adequate && o.w.adequate();
}

}  // namespace hx
