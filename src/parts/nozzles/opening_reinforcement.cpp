#include "parts/nozzles/opening_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "parts/nozzles/attachment_welds.h"
#include "parts/nozzles/large_openings.h"
#include "parts/nozzles/neck_check.h"
#include "parts/nozzles/nozzle_overlap.h"
#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/opening_pressure_area.h"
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

float& WB(int n) {
    return word_written(engine().records.write.word, n);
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
    WB(12) = 1;  // the large-opening flag
    // The 2/3 rule within L' (the areas carry it when the limit was set).
    OpeningInput within = in;
    if (!(within.large_limit > 0))
        within.large_limit = large_opening_limit(in.d, std::max(in.t - in.c, 0.0f), a.tna);
    const OpeningAreas part = opening_areas(within);
    WB(78) = part.A23;
    WB(79) = part.sum_l;
    WB(80) = part.sum_le;
    WB(314) = std::min(in.Dp, 2 * within.large_limit);
    WB(375) = part.A1l;
    WB(376) = part.A5l;
    WB(499) = part.A1el;
    WB(377) = part.sum_l;
    WB(372) = within.large_limit;
    if (part.sum_l < part.A23) B_EMIT_MESSAGE(734, msg::WARNING, part.A23, part.sum_l);
    const LargeOpeningInput li = large_opening_input(in, a, outside, pressure);
    const LargeOpeningCheck c = appendix_1_7_check(li);
    // Record 3 words 2 to 46: the section and stresses of Appendix 1-7(b)
    // for the report (word 40: 1 when the stress check applies).
    const float te = std::min(li.te, li.hl);
    WB(202) = li.tn;
    WB(203) = li.t;
    WB(204) = te;
    WB(205) = c.R;
    WB(206) = c.Rm;
    WB(207) = c.Rn;
    WB(208) = c.Rnm;
    WB(209) = c.R > 0 ? c.Rn / c.R : 0.0f;
    WB(212) = li.t * std::sqrt(std::max(c.Rm * li.t, 0.0f));
    WB(214) = std::max((li.Dp - li.do_) / 2, 0.0f);
    WB(217) = c.area_membrane;
    WB(218) = c.Sm;
    WB(227) = c.c;
    WB(228) = c.e;
    WB(234) = c.I;
    WB(235) = c.M;
    WB(236) = c.Sb;
    WB(238) = c.Sm + c.Sb;
    WB(239) = 1.5f * li.S;
    WB(pad::LARGE_OPENING_CHECK) = c.applies ? 1.0f : 0.0f;
    WB(241) = li.S;
    WB(242) = 3.4f * std::sqrt(std::max(c.R * li.t, 0.0f));
    WB(243) = std::sqrt(std::max(c.Rm * li.t, 0.0f));
    WB(244) = te + std::sqrt(std::max(c.Rnm * li.tn, 0.0f));
    WB(245) = 16 * li.t;
    WB(246) = 16 * li.tn + te;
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
    const float shell = A(18, 28), tube = A(18, 29);
    if (ZTKS(125) == 5) return trunc_to_int64(std::max(shell, tube));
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
    return engine().material.result(4);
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
        if (location == 1 && ZMAT(19) > 0) r = ZOD(33) - ZDIMA(33);
        if (location == 9 && ZMAT(20) > 0) r = ZOD(34) - ZDIMA(34);
    }
    return r == 0 ? block_word(host, 5) : r;
}

bool B_NOZ_REINF_DRIVER(int64_t k, int64_t p, int64_t s, const RecordBlock& host,
                        const RecordBlock& neck) {
    const float lf = RC(rc::LENGTH_FACTOR);
    const float design_pressure = RC(70 + s);
    const float temperature = ZNO(124 + s);
    clear_words(engine().records.write.word, 1, 600);
    RC(rc::ICOMP) = static_cast<float>(p);
    host_status_line(
        1, " B_REINF - Calculating nozzle reinforcement - component: " + std::to_string(p));

    OpeningInput in;
    in.d = block_word(neck, 1);
    in.Do = block_word(neck, 5);
    in.tn = block_word(neck, 4);
    in.cn = block_word(neck, 13);
    in.t = block_word(host, 4);
    in.c = block_word(host, 13);
    const float type = block_word(host, 15);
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

    // The limits of reinforcement take the wall less its corrosion
    // allowance; the areas take the available wall tav.
    const float wall = std::max(in.t - in.c, 0.0f), tna = std::max(in.tn - in.cn, 0.0f);
    const float tav = available_host_wall(in);
    in.L = std::max(in.d, wall + tna + in.d / 2);
    if (ZDIMI(k) > 0 && ZDIMI(k) < in.L) in.L = ZDIMI(k);
    A(25, k) = in.L;

    // Neighbours: an opening closer to another than the clearance rule gets
    // no pad and no reinforcement calculation.
    const OverlapResult neighbours = B_NOZ_OVERLAP(k, in.L, ZDIMI(k));
    RC(rc::ICOMP) = static_cast<float>(p);
    if (neighbours.overlap) {
        ZMAT(p) = 0;
        return false;
    }

    // Nozzle kind 1: a forged neck (material form code 100 to 150) under
    // flange type 48, or with run-control cell 115 = 1, carries its
    // reinforcement integrally. Its usable limit is 0, it is given a default
    // pad of 2.5 (t - c) when none is given, it is always sized (even when
    // adequate as found), and its pad term in the chord's plane takes the
    // neck wall as well.
    const float form = neck_form(k);
    const bool kind1 = form >= 100 && form <= 150 && (ZTYP(k) == 48 || RC(115) == 1);
    in.integral_neck = kind1;

    // The offset of the opening from the host's centre line (none on a dome
    // head).
    const bool dome_head = k <= 70 && ZMAT(k + 10) > 0;
    const float offset = dome_head ? 0.0f : std::fabs(k > 150 ? ZDIMH(k - 20) : ZDIMH(k - 10));

    // An opening in a front or rear head whose reinforcement lies wholly in
    // the head's spherical portion takes tr of that portion, UG-37(a): the
    // sphere of radius K1 D of an ellipsoidal head, the crown of a
    // torispherical head or a dished cover (host word 16, less the outside
    // allowance of word 48 and c).
    const HeadPortion portion =
        head_portion(ZNO(k), type, offset, kind1 ? 0.0f : neighbours.usable, block_word(host, 5),
                     block_word(host, head::KNUCKLE_RADIUS), RC(rc::CODE_OPTION));
    if ((portion.ellipsoidal || portion.crown) && type != 1) {
        const float spherical = block_word(host, 16) - block_word(host, 48) - in.c;
        if (spherical > 0) in.tr = spherical;
    }

    // The neck check (input item 238 = 2) stands in for the area
    // replacement of a neck that passes it.
    if (X(238) == 2) {
        A(29, k) = 0;
        float header_temperature = 0.0f;
        fetch_mat_prop(1, ZMAT(k), header_temperature);
        const float form = engine().material.result(4);
        const bool large = type == 0 && is_large_opening(in.d, block_word(host, 1), lf);
        B_NOZ_RATIO_CHECK(k, block_word(host, 10), offset, form, host, neck, large,
                          code >= 0 ? trunc_to_int64(code) : -1);
        RC(rc::ICOMP) = static_cast<float>(p);
        if (A(29, k) == 1) {
            copy_block(engine().records.write.word, 81, neck);
            WB(pad_word::ADEQUATE) = 1;
            int64_t flag = 0;
            DSKIO(2, 1, 6, p, flag);
            ZMAT(p) = 0;
            ZDIMC(p) = in.L;
            return true;
        }
    }

    // Flat host: an opening wider than half the host diameter is not
    // reinforced by UG-39 areas.
    if (in.flat && in.d > flat_host_diameter(host, ZNO(k)) / 2)
        B_EMIT_MESSAGE(kMsgFlatOpeningWide, msg::WARNING, 0, 0);

    float pad_material = ZMAT(p);
    in.Sp = allowable_stress(pad_material, temperature);
    const float given_te = ZTKS(p) > 0 ? ZTKS(p) : 0.0f;
    const float given_dp = ZOD(p) > 0 ? ZOD(p) : 0.0f;
    // The pad thickness the sizing starts from and keeps: the given one; the
    // default pad 2.5 (t - c) of a nozzle of kind 1, which like a given one
    // counts no thicker than the normal limit hl allows (2.5 tav); or, with
    // run-control cell 152 = 1, a pad as thick as the host wall t.
    const float default_te = kind1 ? std::min(2.5f * wall, 2.5f * tav) : RC(152) == 1 ? in.t : 0.0f;
    const float fixed_te = given_te > 0 ? given_te : default_te;
    // A computed pad's outside diameter and chord-plane lengths are cut down
    // to the plate increment; a given diameter is kept.
    in.pad_round = given_dp > 0 ? 0.0f : RC(1);
    in.pad_cut_always = RC(247) == 2;

    // Welds: the given legs, else the UW-16 minimum on the nominal walls
    // (raised below for the pad or a thicker neck the sizing settles on).
    const float weld_given = ZDIME(p) > 0 ? ZDIME(p) : std::max(A(16, p), 0.0f);
    const float pad_weld_given = std::max(A(17, p), 0.0f);
    in.w41 = weld_given > 0 ? weld_given : uw16_neck_leg(in, lf);
    in.w43 =
        in.h > 0 ? minimum_fillet_leg(std::min({tav, std::max(in.tn - 2 * in.cn, 0.0f)}), lf) : 0;

    // "(g)": the hub's taper counts as a pad on the neck (of the neck's
    // material), or the neck is thickened in its place.
    const bool hub = code == 16;
    HubNeck hub_taper;
    if (hub) {
        hub_taper = hub_neck(tna, A(30, k) - in.cn, A(31, k));
        if (hub_taper.taper > 0) A(22, k + 10) = hub_taper.taper;
        A(23, k + 10) = hub_taper.reach;
        if (hub_taper.thicken) {
            A(18, 30) = 2;
        } else if (hub_taper.te > 0) {
            in.te = hub_taper.te;
            in.Dp = in.Do;
            in.Sp = in.Sn;
        }
    }

    // A hillside opening: the neck stands off the host's centre line (not on
    // a dome head, not in a flat host).
    const HillsideCut cut =
        hillside_cut(static_cast<int>(type), offset, block_word(host, 1), block_word(host, 5),
                     block_word(host, 28), in.Do, tna, tav, in.tr, RC(1));
    if (cut.cut) {
        in.chord = cut.chord;
        in.sin3 = cut.sin3;
        in.head_cut = type == 2 || type == 3;
        in.wide_plane = (ZDIMI(k) > 0 && in.L == ZDIMI(k)) ||
                        (type == 0 && is_large_opening(in.d, block_word(host, 1), lf));
    }

    // UG-37(d): under external pressure the host's required thickness of
    // UG-28 or UG-33 (host word 50 less all its allowances, word 115, which
    // hold the corrosion allowance already) and the neck's (neck word 40).
    if (block_word(host, 50) > 0) {
        in.tre = std::max(block_word(host, 50) - block_word(host, 115), 0.0f);
        in.trne = std::max(block_word(neck, 40), 0.0f);
    }
    const float option = ZDIME(128) > 0 ? ZDIME(128) : RC(150);
    in.option = static_cast<int>(trunc_to_int64(option + 0.001f));
    // Appendix 1-7(a): a large opening in a cylinder keeps two-thirds of its
    // reinforcement within L' = max(3/4 d, Rn + tn + t) of the axis.
    if (type == 0 && is_large_opening(in.d, block_word(host, 1), lf))
        in.large_limit = large_opening_limit(in.d, wall, tna);

    // First decision: exempt, adequate as found, or a pad is needed.
    OpeningAreas a = opening_areas(in);
    // The pressure-area method of VIII-2 4.5 decides the opening (item 1736
    // = 2, or the nozzle's own flag), or runs after the area replacement
    // (item 1685 = 2).
    const bool pa_capable = pressure_area_host(static_cast<int>(type));
    bool pa_mode = pa_capable && (X(1736) == 2 || opening_selects_pressure_area(k));
    const bool pa_after = pa_capable && !pa_mode && X(1685) == 2;
    setup_messages(in, host, neck, given_te, given_dp, pa_mode);
    // UG-36(c)(3): the size limits of (a) and the spacing of (c), both.
    const bool exempt = (!in.flat || in.d <= block_word(host, 1) / 4) &&
                        small_opening_exempt(cut.cut ? cut.chord : in.d, tav, lf, RC(95) >= 2) &&
                        unreinforced_spacing_holds(k, in.d);
    bool adequate = exempt || a.adequate();
    A(20, p) = exempt ? 1.0f : 0.0f;
    const bool as_found = adequate;

    // Integer result 2: the neck is thickened instead of a pad being added.
    const int64_t host_code = trunc_to_int64(ZDIMF(k));
    int64_t neck_mode = integer_result(host_code);
    if (a.A1 < 0) neck_mode = 2;
    if (hub) neck_mode = hub_taper.thicken ? 2 : 0;
    in.thick_neck = neck_mode == 2;
    const float leg_step = RC(211) > 0 ? RC(211) * RC(31) : 0.0f;

    // A weld of leg g in place of a pad (message 65).
    if (!adequate && !pa_mode && neck_mode != 2 && given_te <= 0 && !kind1 && given_dp <= 0 &&
        option < 1 && weld_given <= 0 && RC(3) <= 0) {
        float g = weld_instead_of_pad(a, RC(5), leg_step);
        const float default_weld = std::min(block_word(neck, 4), block_word(host, 4)) * RC(116);
        if (g > default_weld || ZDIMF(130) == 1) g = 0;
        if (g > 0 && in.w41 <= g) {
            B_EMIT_MESSAGE(kMsgWeldForPad, msg::NOTE, g, 0);
            WB(26) = g;
            in.w41 = g;
            if (in.h > 0) in.w43 = std::max(in.w43, g);
            a = opening_areas(in);
            adequate = exempt || a.adequate();
        }
    }

    // The neck's next wall: the next schedule of a pipe neck, else the plate
    // increment rounded for the host material; the bound of a plate neck is
    // run-control cell 246 (2 when unset) times the host thickness.
    std::optional<NeckSchedule> schedule;
    const float neck_bound = (RC(246) > 0 ? RC(246) : 2.0f) * ZTKS(host_code >= 1 ? host_code : 1);
    bool neck_raised = false;
    const auto raise_neck = [&]() {
        if (A(21, k) > 0) return false;
        if (!schedule) schedule = neck_schedule(k, in.Do, ZMAT(host_code >= 1 ? host_code : 1));
        if (schedule->row <= 0 && in.tn > neck_bound) {
            neck_mode = 1;
            A(18, 30) = 1;
            if (!pa_mode) B_EMIT_MESSAGE(kMsgNeckAtBound, msg::NOTE, 0, 0);
            return false;
        }
        const float next =
            next_neck_wall(in.tn, schedule->row > 0 ? 0.01f * lf : RC(1), &*schedule);
        if (!(next > in.tn)) return false;
        in.tn = next;
        if (code != 13) in.d = in.Do - 2 * (in.tn - in.cn);
        in.L = std::min(in.L, in.d);
        neck_raised = true;
        return true;
    };

    // Pad sizing with the pad material's replacements (property kinds 11
    // and 12) and the neck thickening when no pad within hl serves.
    constexpr int kNeckSteps = 100;
    constexpr int kMaterialPasses = 4;
    float switch_te = 0;
    // A nozzle of kind 1 is sized even when adequate as found (not when
    // exempt as a small opening).
    const bool sized = !adequate || (kind1 && !exempt) || (given_te > 0 && given_dp > 0);
    for (int pass = 0; pass < kMaterialPasses && (sized || !adequate); ++pass) {
        if (given_te > 0 && given_dp > 0) {
            in.te = given_te;
            in.Dp = given_dp;
        } else if (hub && in.te > 0) {
            // The hub's taper stays as it is.
        } else if (!pa_mode && neck_mode == 2) {
            for (int n = 0; n < kNeckSteps && !a.adequate() && raise_neck(); ++n)
                a = opening_areas(in);
        } else if (!pa_mode) {
            const float start = RC(114) * RC(31) > 0 ? RC(114) * RC(31) : RC(1);
            const float max_od = block_word(host, 5) - RC(21);
            PadSizing pad;
            for (int n = 0; n < kNeckSteps; ++n) {
                pad = size_pad(in, fixed_te > 0 ? fixed_te : start, RC(1), RC(14),
                               max_od > 0 ? max_od : 0);
                if (pad.found || fixed_te > 0 || !raise_neck()) break;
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
            in.w42 = hub                  ? 0.0f
                     : pad_weld_given > 0 ? pad_weld_given
                                          : pad_fillet_leg(in.te, in.t, lf);
        a = opening_areas(in);
        adequate = exempt || a.adequate();
        if (!(in.te > 0) || hub) break;
        const float replacement = replacement_pad_material(pad_material, in.te, switch_te, p);
        if (replacement == pad_material) break;
        pad_material = replacement;
        in.Sp = allowable_stress(pad_material, temperature);
        if (fixed_te <= 0 || given_dp <= 0) in.te = in.Dp = 0;
        a = opening_areas(in);
        adequate = exempt || a.adequate();
    }
    // The neck's own fillet, when the input gives none, at least the UW-16
    // minimum for the sizes settled on (to the pad with one, a thicker
    // neck): a larger fillet only adds to A41.
    if (weld_given <= 0 && !hub) {
        in.w41 = std::max(in.w41, uw16_neck_leg(in, lf));
        a = opening_areas(in);
        adequate = exempt || a.adequate();
    }
    if (cut.cut && given_te <= 0 && in.te > 0 && !in.flat && !pa_mode)
        B_EMIT_MESSAGE(kMsgHillsidePad, msg::NOTE, 0, 0);
    if (neck_raised) {
        WB(30) = in.tn;
        ZTKS(k) = in.tn;
        A(20, k) = 1;  // the neck is computed again with its new wall
        if (A(17, k) > 0) ZOD(k) = A(17, k) + 2 * in.tn;
        if (neck_mode == 2) B_EMIT_MESSAGE(kMsgNeckThickened, msg::NOTE, 0, 0);
    }

    // The two welds of "(i)", "(j)" and "(k)" (record 4 words 6 to 13).
    if (code >= 11 && code <= 13) {
        const float tmin =
            in.te > 0 && in.Dp > 0 ? uw16_tmin(in.te, in.t, lf) : uw16_tmin(in.t, in.tn, lf);
        const TwoWelds two = two_weld_throats(static_cast<int>(code), tmin, in.cn, lf, leg_step,
                                              weld_given, std::max(A(16, k), 0.0f));
        WB(306) = WB(307) = two.tw;
        WB(308) = two.throat1;
        WB(309) = two.throat2;
        WB(310) = two.leg1;
        WB(311) = two.leg2;
        WB(312) = two.required;
        WB(313) = two.sum;
        if (two.short_weld && !pa_mode) B_EMIT_MESSAGE(kMsgWeldBelowUw16, msg::WARNING, 0, 0);
    }

    // UG-41: the welds enlarged along the load paths.
    const bool plain_sketch =
        !(in.te > 0) && (code == 1 || code == 7 || (code <= 0 && !(RC(190) == 1 || X(1771) == 2)));
    WeldEnlargement grown{};
    if (!exempt)
        grown = enlarge_welds(in, a, leg_step, pad_weld_given > 0, weld_given > 0,
                              !plain_sketch && !as_found && in.te > 0);
    if (!pa_mode) {
        if (grown.leg_beyond_pad) B_EMIT_MESSAGE(kMsgLegBeyondPad, msg::WARNING, 0, 0);
        if (grown.outer_weaker_than_pad)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.w.pad_weld, grown.pad_strength);
        if (grown.given_leg_short)
            B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, grown.short_strength, grown.short_load);
    }
    adequate = exempt || a.adequate();
    // The final judgement of an opening reinforced as given: a given pad,
    // or a neck raised as far as it may be, that leaves the areas short.
    const bool as_given = (given_te > 0 && given_dp > 0) || (A(21, k) > 0 && neck_mode == 2);
    if (!as_found && !pa_mode && as_given && !a.adequate()) {
        // The values of the requirement that is not met.
        const OpeningAreas::Pair short_of = a.first_short();
        B_EMIT_MESSAGE(kMsgAreaShort, msg::WARNING, short_of.available, short_of.required);
    }

    WeldStrength w = ug41_weld_strength(in, a);
    if (type == 0 &&
        large_opening_checks(in, a, block_word(host, 1), block_word(host, 5), design_pressure, k))
        pa_mode = true;
    bool pa_ran = false;
    float pa_pmax = 0, pa_pmax_cold = 0;
    if (pa_mode || pa_after) {
        const PressureAreaOutcome o =
            pressure_area_step(in, a, host, k, p, design_pressure, pa_mode && !exempt, given_te > 0,
                               given_dp > 0, pad_weld_given, offset);
        pa_ran = true;
        pa_pmax = o.Pmax;
        // The same opening new and cold, by the same method.
        pa_pmax_cold =
            pressure_area(pressure_area_new_and_cold(o.sizes, in.c, in.cn,
                                                     cold_allowables(host, neck, pad_material)))
                .Pmax;
        if (pa_mode) {
            in.te = o.te;
            in.Dp = o.Dp;
            in.w42 = o.w42;
            in.tn = std::max(o.tn, in.tn);
            a = opening_areas(in);
            w = ug41_weld_strength(in, a);
            adequate = exempt || o.accepted;
        }
    }
    if (!w.adequate() && !pa_mode)
        B_EMIT_MESSAGE(kMsgWeldTooWeak, msg::WARNING, w.path11 ? w.P22 : w.P11, w.W);
    // UW-16: the welds as finally sized against their least sizes; a given
    // weld below its least size fails (message 492, values: the throat and
    // its least size).
    if (!pa_mode) store_attachment_weld_check(in, lf);

    // The opening's MAWP: hot and corroded, then cold and new. The
    // pressure-area method's Pmax holds as well when it ran. An opening
    // whose areas balance at no positive pressure (MAWP 0) fails as surely
    // as one that balances below the design pressure, and says so.
    // Under the VIII-2 4.5 route (in place of the areas) the opening's MAWP
    // is the method's Pmax, as its pages print it, hot and corroded and new
    // and cold. A host the method has no rule for (a flat or a dished cover)
    // keeps the area replacement that ran in its place (UG-39 in a flat
    // head), which rates the opening; Warning 997 says so.
    const bool pa_route = X(1736) == 2 || A(23, k) == 1;
    if (pa_route && !pa_capable) B_EMIT_MESSAGE(kMsgPressureAreaNoRule, msg::WARNING, type, 0);
    const OpeningMawp rating =
        opening_mawp_passes(in, host, neck, design_pressure, pad_material, {ZDIMI(k), offset});
    float hot = pa_ran ? std::max(rating.hot, pa_pmax) : rating.hot;
    float cold = rating.cold;
    if (pa_route && pa_capable && pa_ran && pa_pmax > 0) {
        hot = pa_pmax;
        cold = pa_pmax_cold;
    }
    const float cold_temperature = rating.cold_temperature;
    if (hot < design_pressure)
        B_EMIT_MESSAGE(kMsgOpeningMawpBelow, msg::WARNING, hot, design_pressure);

    // A neck thickened in place of a pad that still leaves a pad of a pipe
    // neck (714); a neck projecting beyond the normal limit hl (169).
    if (neck_mode == 2 && a.A5 > 0 && neck_form(k) < 50)
        B_EMIT_MESSAGE(kMsgThickNeckPad, msg::NOTE, 0, 0);
    if (in.reach > 0 && a.hl < in.reach)
        B_EMIT_MESSAGE(kMsgProjectionBeyondHl, msg::WARNING, in.reach, a.hl);

    // Record 1 of the pad's record set.
    const bool pad = in.te > 0 && in.Dp > 0 && !hub;
    using namespace pad_word;
    WB(NECK_TO_PAD_WELD) = pad ? in.w41 : 0.0f;
    WB(PAD_WELD) = pad ? in.w42 : 0.0f;
    WB(NECK_WELD) = pad ? 0.0f : in.w41;
    WB(PAD_THICKNESS) = in.te;
    WB(PAD_DIAMETER) = pad ? in.Dp : 0.0f;
    WB(6) = pad ? in.Do : 0.0f;
    WB(A1) = a.A1;
    WB(A2) = a.A2;
    WB(WELD_AREAS) = a.A41 + a.A42 + a.A43;
    WB(REQUIRED) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(A5) = a.A5;
    WB(17) = w.fillet;
    WB(18) = w.neck_shear;
    WB(19) = w.groove;
    WB(20) = w.pad_weld;
    WB(77) = w.pad_groove;
    WB(P11) = w.P11;
    WB(P22) = w.P22;
    WB(P33) = w.P33;
    WB(LOAD) = w.W;
    WB(27) = in.w43;
    WB(HL) = a.hl;
    WB(LIMIT) = WB(35) = in.L;
    WB(PAD_MATERIAL) = pad ? pad_material : 0.0f;
    WB(32) = in.Sp;
    WB(33) = a.fr2;
    WB(34) = a.fr4;
    WB(36) = in.h;
    WB(ADEQUATE) = as_found ? 1.0f : 0.0f;
    WB(A3) = a.A3;
    WB(45) = given_dp > 0 ? given_dp : WB(PAD_DIAMETER);
    WB(SUM) = a.sum;
    WB(52) = a.tav;
    WB(53) = a.fr1;
    WB(54) = a.fr3;
    WB(55) = in.E1;
    WB(56) = in.d;
    WB(MAWP_HOT) = hot;
    WB(MAWP_COLD) = cold;
    WB(TR) = in.tr;
    WB(TRN) = in.trn;
    WB(OPENING) = in.d;
    WB(68) = a.tna;
    WB(76) = a.sum;
    copy_block(engine().records.write.word, 81, neck);
    // Record 3: the terms of the areas and of the load paths.
    WB(252) = 2 * in.L - in.d;
    WB(253) = in.E1;
    WB(254) = a.tav;
    WB(255) = in.F;
    WB(256) = in.tr;
    WB(257) = a.tna;
    WB(258) = a.fr1;
    WB(260) = a.A1;
    WB(265) = a.A2;
    WB(269) = a.A3;
    WB(A41) = a.A41;
    WB(A42) = a.A42;
    WB(A43) = a.A43;
    WB(WELD_SUM) = a.A41 + a.A42 + a.A43;
    // The terms of the area pages: the two forms of A1 (record 3 words 51
    // and 59), the three of A2 (63 to 65) and A3 (66 to 69), the external
    // forms of UG-37(d) (74 to 79).
    WB(251) = a.A1a;
    WB(259) = a.A1b;
    WB(263) = a.A2a;
    WB(264) = a.A2b;
    WB(266) = a.A3a;
    WB(267) = a.A3b;
    WB(268) = a.A3c;
    WB(69) = a.h3;
    // The verdicts of the area pages (record 4 words 96 to 98): the areas
    // against A (options 1 and 2: the pad alone), against Ae, and the
    // two-thirds rule of a large opening; 1 adequate, 0 short.
    WB(396) = a.counted >= a.A && (!a.hillside || a.sum_h >= a.Ah) ? 1.0f : 0.0f;
    WB(397) = !a.external || (a.sum_e >= a.Ae && (!a.hillside || a.sum_eh >= a.Aeh)) ? 1.0f : 0.0f;
    WB(398) = !a.large || (a.sum_l >= a.A23 && (!a.hillside || a.sum_hl >= a.A23h)) ? 1.0f : 0.0f;
    WB(LARGE) = a.large ? 1.0f : WB(LARGE);
    WB(OFFSET) = offset;
    WB(FLAT) = in.flat ? 1.0f : 0.0f;
    if (a.external) {
        WB(TRE) = in.tre;
        WB(TRNE) = in.trne;
        WB(EXT_REQUIRED) = a.Ae;
        WB(EXT_SUM) = a.sum_e;
        WB(274) = a.A1ea;
        WB(275) = a.A1eb;
        WB(276) = a.A1e;
        WB(277) = a.A2ea;
        WB(278) = a.A2eb;
        WB(279) = a.A2e;
        WB(500) = a.Ae23;
    }
    WB(281) = WB(283) = in.d;
    if (cut.cut) {
        // The hillside plane: record 3 word 82, record 4 words 1 to 3, 69,
        // 79, record 5 words 22, 75, 77 and 90 to 92.
        WB(282) = cut.chord;
        WB(301) = a.Fh;
        WB(302) = a.A1h;
        WB(303) = in.margin > 0 ? a.Ah / in.margin : a.Ah;
        WB(369) = in.wide_plane ? 2 * in.L - cut.chord : cut.chord;
        WB(379) = 0.6666667f * WB(303);
        WB(422) = cut.rn;
        WB(475) = cut.chord / 2;
        WB(477) = a.A2h;
        WB(490) = cut.e;
        WB(491) = cut.R;
        WB(492) = block_word(host, 28);
        // The totals of the chord's plane (record 1 words 50, 72, 74, 75;
        // record 4 words 5, 15, 16, 70 to 74, 78; record 5 words 98 to 104).
        WB(50) = cut.chord;
        WB(75) = a.sum_h;
        WB(315) = a.A5h;
        WB(316) = a.pad_length_h;
        WB(371) = 0.75f * a.width_h;
        WB(373) = 0.75f * a.pad_length_h;
        if (a.large) {
            // Within the large-opening width: A1 and the pad over 0.75 of
            // its length in the chord's plane (record 4 words 74, 76).
            WB(374) = a.A1hl;
            WB(376) = a.A5hl;
            WB(378) = a.sum_hl;
        }
        if (a.external) {
            WB(72) = a.sum_eh;
            WB(74) = a.Aeh;
            WB(305) = a.A1eh;
            WB(498) = a.A2eh;
            WB(502) = a.A1ehl;
            WB(503) = a.Ae23h;
            WB(504) = a.sum_hle;
        }
        if (in.head_cut) engine().reinf_report_values.words(2) = cut.chord / 2;
    }
    WB(304) = in.margin > 0 ? a.A / in.margin : a.A;
    WB(370) = 2 * in.L - in.d;
    WB(382) = in.fp;
    // A given outward projection Ln of the neck (column 27 of k) limits the
    // normal limit: 2 (tn - trn) min(2.5 t, 2.5 tn + te, Ln) fr2 and its flag
    // (record 4 words 83, 84).
    if (in.reach > 0) {
        WB(383) = a.A2c;
        WB(pad::LN_LIMITS_A2) = 1;
    }
    WB(288) = in.w41;
    WB(290) = in.w42;
    WB(W11) = w.W11;
    WB(W22) = w.W22;
    WB(W33) = w.W33;
    int64_t flag = 0;
    DSKIO(2, 1, 6, p, flag);

    B_RECORD_MAWP(static_cast<float>(p), temperature, pad ? in.Sp : 0.0f,
                  hot > 0 ? hot : kNoBalancePressure, cold_temperature, pad ? rating.sp_cold : 0.0f,
                  cold > 0 ? cold : kNoBalancePressure);
    if (k >= 61 && k <= 70) nozzle_mawp(k, s, host, neck);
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
    return adequate && w.adequate();
}

}  // namespace hx
