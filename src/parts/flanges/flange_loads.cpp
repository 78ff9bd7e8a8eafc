// B_FLLOAD, first half: entry, pass set-up, the loads at the trial pressure,
// the bores, hub and arms, the moments and the shape factors of ASME VIII-1
// Appendix 2-5 to 2-7. The thickness design, the stress checks and the MAWP
// search follow in flange_thickness.cpp.
#include "parts/flanges/flange_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/access.h"
#include "data/components.h"
#include "data/word_copy.h"
#include "parts/flanges/bolt_loads.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_load_work.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

FullFaceArms B_FULL_FACE_ARMS(float sodx, float sidx, int family, float type, float& bore, float a,
                              float c) {
    const int code = trunc_to_int(type);
    if (bore <= 0) {
        bore = sidx;
        if (family == 2 || (code >= 16 && code <= 20) || code == 24) bore = RC(2) + sodx;
    }
    FullFaceArms r;
    const float b = bore;
    if (a + c > 0) r.hg_prime = (a - c) * (2.0f * a + c) / (6.0f * (a + c));
    if (b + c > 0) r.hg = (c - b) * (2.0f * b + c) / (6.0f * (b + c));
    if (r.hg + r.hg_prime != 0) r.hr = r.hg * r.hg_prime / (r.hg + r.hg_prime);
    if (r.hg_prime != 0) r.ratio = r.hg / r.hg_prime;
    r.g = c - 2.0f * r.hg;
    r.b = (c - b) / 4.0f;
    r.ring_width = (a - b) / 2.0f;
    return r;
}

float B_RING_BENDING_STRESS(float m, float t, float c, float d_circle, float n, float d_hole) {
    const float den = t * t * (c * d_circle - n * d_hole);
    if (!(den > 0)) return 0;
    return 6.0f * m / den;
}

ShapeFactors appendix2_shape_factors(float k) {
    ShapeFactors s;
    if (!(k > 1)) return s;
    const float k2 = k * k;
    const float lg = std::log10(k);
    s.T = (k2 * (1.0f + 8.55246f * lg) - 1.0f) / ((1.0472f + 1.9448f * k2) * (k - 1.0f));
    s.Y = (0.66845f + 5.7169f * k2 * lg / (k2 - 1.0f)) / (k - 1.0f);
    s.Z = (k2 + 1.0f) / (k2 - 1.0f);
    s.U = (k2 * (1.0f + 8.55246f * lg) - 1.0f) / (1.36136f * (k2 - 1.0f) * (k - 1.0f));
    return s;
}

namespace flload {

bool usable_divisor(Work& w, float value, int code) {
    if (value > 0 && std::isfinite(value)) return true;
    B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, static_cast<float>(code), value);
    w.a->not_designed = 1;
    return false;
}

void pass_setup(Work& w) {
    FlloadArgs& a = *w.a;
    w.avan = trunc_to_int(a.AVAN);
    w.forced = false;
    if (w.avan >= 7) {
        w.avan -= 6;
        w.forced = true;
    }
    XFL(xfl::WM2_LOAD) = a.HGYXI;
    XFL(xfl::HP) = a.HGPXI;
    XFL(xfl::H) = a.HYDXI;
    XFL(xfl::WM1_LOAD) = a.WOPX;
    w.hp = a.HGPXI;
    w.h = a.HYDXI;
    w.wm1 = a.WOPX;
    w.wm2 = a.HGYXI;
    w.W = XFL(xfl::W);
    w.h2 = a.HYDXI * a.SDPSIG / a.DPRES;
    w.weld_leg = (a.WELODX - a.SODX) / 2.0f;
    w.A = a.ZZ169 > 0 ? a.BCZ - a.XNDBZ : a.FDZ;
    XFL(xfl::A_USED) = w.A;
    w.ff_ratio = 0;
    if (w.full_face) {
        float bore = XFL(xfl::BORE);
        const FullFaceArms ff = B_FULL_FACE_ARMS(a.SODX, a.SIDX, w.avan, a.TFLTY, bore, w.A, a.BCZ);
        XFL(xfl::BORE) = bore;
        w.ff_ratio = ff.ratio;
        w.ff_hr = ff.hr;
        w.ff_hg = ff.hg;
        a.FFAX = w.A;
        a.FFBX = bore;
        a.FFHGX = ff.hg;
        a.FFHGPX = ff.hg_prime;
        a.FFHRX = ff.hr;
        a.FFGX = ff.g;
        a.FFBWX = ff.b;
    }
}

void loads_at_pressure(Work& w, float p) {
    FlloadArgs& a = *w.a;
    w.P = p;
    const auto& gf = engine().flange_tables.gasket_factors;
    const float g = a.GMX;
    // The gasket left by the caller: b, m, Lr, br, y (the rib with the
    // ring's m and y).
    GasketLoadInput gi;
    gi.g = g;
    gi.b = gf(1);
    gi.m = gf(2);
    gi.rib_length = gf(3);
    gi.rib_width = gf(4);
    gi.y = gf(5);
    const GasketLoads gasket = gasket_bolt_loads(gi);
    // Appendix 2-5(c)(1): Hp = 2 b pi G m P, and the pass-partition rib
    // 2 Lr br mr P with its gasket factor, as the design's Hp has it: the
    // caller's Hp per unit pressure, else that of the gasket factors. A rib
    // taken without its m would rate the flange above the pressure at which
    // the design's own loads bring a stress to its allowable.
    if (a.SDPSIG < a.DPRES) {
        w.hp = a.HGPXI * p / a.DPRES;
    } else if (trunc_to_int(ZTKS(comp::TUBE_SIDE)) != 1) {
        w.hp = a.HGPXI * (p / a.DPRES) * (a.SDPSIG / a.DPRES);
    } else {
        w.hp = XFL(xfl::HP);
    }
    const float hp_unit = a.hp_per_pressure > 0 ? a.hp_per_pressure : gasket.hp_unit;
    if (hp_unit != 0) w.hp = hp_unit * p;
    XFL(xfl::HP) = w.hp;
    w.h = kQuarterPi4 * g * g * p;
    XFL(xfl::H) = w.h;
    const float r = w.full_face ? w.ff_ratio : 0.0f;
    w.wm1 = w.hp + r * w.hp + w.h;
    XFL(xfl::WM1_LOAD) = w.wm1;
    float seat = gasket.wm2;
    if (seat == 0) seat = a.HGYXI;
    w.wm2 = a.HGYXI;
    const float am = std::max(seat / a.XSTBAT, w.wm1 / a.XSTBOP);
    w.am = am;
    XFL(xfl::AM_GASKET) = am;
    XFL(xfl::AM) = am;
    const float ab = XFL(xfl::AB);
    float bolt_w = trunc_to_int(a.WSOPT) == 2 ? ab * a.XSTBAT : (ab + am) * a.XSTBAT / 2.0f;
    if (ab < am) bolt_w = std::max(w.wm1, w.wm2);
    XFL(xfl::W) = bolt_w;
    w.W = bolt_w;
}

void moments(Work& w) {
    FlloadArgs& a = *w.a;
    const float p = w.P;
    const float c = a.BCZ;
    const float step_d = RC(2);
    // Appendix 2-3: hG = (C - G)/2; HG = Wm1 - H.
    const float g_arm = (w.avan == 2 || w.lap) ? a.GLAPX : a.GMX;
    w.hG = (c - g_arm) / 2.0f;
    w.HG = w.wm1 - w.h;
    if (w.full_face) {
        w.HG = 0;
        w.hG = w.ff_hg;
    }
    XFL(xfl::HG) = w.HG;
    XFL(xfl::ARM_HG) = w.hG;
    w.MG = w.HG * w.hG;
    XFL(xfl::MG) = w.MG;
    // Bores: B as built, B' of the same flange as a loose ring.
    const bool dual = XFL(xfl::DUAL_CHECK_SET) == 1;
    float bp = XFL(xfl::BORE_LOOSE);
    if ((dual && !w.lap) || bp <= 0) bp = step_d + a.SODX;
    w.Bp = bp;
    XFL(xfl::BORE_LOOSE) = bp;
    float b = XFL(xfl::BORE);
    if (b <= 0) {
        b = a.SIDX;
        if (w.avan == 2 || (w.type >= 16 && w.type <= 20) || w.type == 24) b = step_d + a.SODX;
    }
    w.B = b;
    XFL(xfl::BORE) = b;
    // Appendix 2-3: HD = pi/4 B^2 P.
    w.HD = kQuarterPi4 * b * b * p;
    w.HDp = kQuarterPi4 * bp * bp * p;
    w.HD2 = p != 0 ? w.HD * a.SDPSIG / p : 0.0f;
    w.HDp2 = p != 0 ? w.HDp * a.SDPSIG / p : 0.0f;
    w.HDv = kQuarterPi4 * b * b * a.VACPRES;
    w.HDpv = kQuarterPi4 * bp * bp * a.VACPRES;
    if (a.IFLG == 2) w.HD = w.HDp = w.HDv = w.HDpv = 0;
    XFL(xfl::HD) = w.HD;
    XFL(xfl::HD_LOOSE) = w.HDp;
    XFL(xfl::HD_VACUUM) = w.HDv;
    XFL(xfl::HD_LOOSE_VACUUM) = w.HDpv;
    // Hub: g0 at the small end, g1 at the back of the flange.
    const int bundle = trunc_to_int(X(202));
    float g0 = a.ATKZ;
    const bool comp_ok = w.comp >= 1 && w.comp <= 200;
    if (!(bundle == 5 || (bundle == 6 && component_exists(18)))) {
        if (g0 == 0) {
            g0 = (a.SODX - b) / 2.0f;
            if (w.type >= 18 && w.type <= 20 && g0 == 0) g0 = (a.SODX - a.SIDX) / 2.0f;
        }
        if (comp_ok) {
            const float gmin = A(22, w.comp);
            if (gmin > 0 && gmin > g0 && std::fabs(gmin - g0) > 0.0001f) {
                g0 = gmin;
                A(26, w.comp) = 1;
            }
            if (A(23, w.comp) > 0) g0 = A(23, w.comp) - a.CA;
        }
    }
    a.ATKZ = g0;
    w.g0 = g0;
    XFL(xfl::G0) = g0;
    float g1 = w.weld_leg + g0;
    if (w.avan == 3 && !(comp_ok && A(23, w.comp) > 0)) g1 = (a.WELODX - b) / 2.0f;
    if (w.type >= 18 && w.type <= 20) g1 = w.weld_leg + g0;
    w.g1 = g1;
    a.GIFX = g1;
    XFL(xfl::G1) = g1;
    w.R = (c - a.WELODX) / 2.0f;
    XFL(xfl::R) = w.R;
    // Arms, Appendix 2 Table 2-6.
    const bool lap_type = w.type >= 18 && w.type <= 20;
    w.hD = lap_type ? (c - b) / 2.0f : w.R + g1 / 2.0f;
    if (!lap_type) {
        w.hT = (w.R + g1 + w.hG) / 2.0f;
    } else {
        w.hT = w.lap ? w.hG : (w.hD + w.hG) / 2.0f;
    }
    w.hDp = (c - bp) / 2.0f;
    w.hTp = (w.avan == 2 || w.lap) ? w.hG : (w.hG + w.hDp) / 2.0f;
    XFL(xfl::ARM_HD) = w.hD;
    XFL(xfl::ARM_HT) = w.hT;
    XFL(xfl::ARM_HD_LOOSE) = w.hDp;
    XFL(xfl::ARM_HT_LOOSE) = w.hTp;
    // Moments: Mo = MD + MG + MT, and the same with B'.
    w.HT = w.h - w.HD;
    w.HTp = w.h - w.HDp;
    w.HT2 = w.h2 - w.HD2;
    w.HTp2 = w.h2 - w.HDp2;
    w.HTv = a.VACHYD - w.HDv;
    w.HTpv = a.VACHYD - w.HDpv;
    XFL(xfl::HT) = w.HT;
    XFL(xfl::HT_LOOSE) = w.HTp;
    XFL(xfl::HT_VACUUM) = w.HTv;
    XFL(xfl::HT_LOOSE_VACUUM) = w.HTpv;
    w.MD = w.HD * w.hD;
    w.MT = w.HT * w.hT;
    w.Mo = w.MD + w.MG + w.MT;
    w.MDp = w.HDp * w.hDp;
    w.MTp = w.HTp * w.hTp;
    w.Mop = w.MG + w.MDp + w.MTp;
    XFL(xfl::MD) = w.MD;
    XFL(xfl::MT) = w.MT;
    XFL(xfl::MO) = w.Mo;
    XFL(xfl::MD_LOOSE) = w.MDp;
    XFL(xfl::MT_LOOSE) = w.MTp;
    XFL(xfl::MO_LOOSE) = w.Mop;
    w.Mo2 = w.HD2 * (w.hD - w.hG) + w.HT2 * (w.hT - w.hG);
    w.Mop2 = w.HDp2 * (w.hDp - w.hG) + w.HTp2 * (w.hTp - w.hG);
    const float mvp = w.HDpv * (w.hDp - w.hG) + w.HTpv * (w.hTp - w.hG);
    XFL(xfl::M_LOOSE_VACUUM) = mvp;
    XFL(xfl::M_VACUUM) =
        (w.type == 31 || w.type == 32) ? mvp : w.HDv * (w.hD - w.hG) + w.HTv * (w.hT - w.hG);
    // Seating moment Mg = W hG (full face: hG h'G/(hG + h'G) times W - H).
    w.Mg = w.W * w.hG;
    if (w.full_face) {
        const float end2 = XFL(xfl::SECOND_END_FORCE);
        const float wf = end2 > 0 ? std::max(w.W - w.h, w.W - end2) : w.W - w.h;
        a.FFWHX = wf;
        w.Mg = w.ff_hr * wf;
    }
    XFL(xfl::MG_SEAT) = w.Mg;
    XFL(xfl::MG_COPY) = w.Mg;
    const float mg_scaled = w.Mg * a.XSTFOP / a.XSTFAT;
    XFL(xfl::MG_SCALED) = mg_scaled;
    w.M = std::max(mg_scaled, w.Mo);
    w.Mp = std::max(mg_scaled, std::fabs(w.Mop));
    if (a.IFLG == 3) {
        w.M = std::max(std::fabs(w.Mo2), w.M);
        w.Mp = std::max(std::fabs(w.Mop2), w.Mp);
    }
    XFL(xfl::M_DESIGN) = w.M;
    XFL(xfl::M_DESIGN_LOOSE) = w.Mp;
    // Per unit bore and shape factors of K = A/B (Fig. 2-7.1).
    w.MoverB = b > 0 ? w.M / b : 0.0f;
    w.MgoverB = b > 0 ? w.Mg / b : 0.0f;
    w.MpoverBp = bp > 0 ? w.Mp / bp : 0.0f;
    XFL(xfl::M_PER_B) = w.MoverB;
    XFL(xfl::M_PER_B_LOOSE) = w.MpoverBp;
    w.K = b > 0 ? w.A / b : 0.0f;
    w.Kp = bp > 0 ? w.A / bp : 0.0f;
    XFL(xfl::K) = w.K;
    XFL(xfl::K_LOOSE) = w.Kp;
    const ShapeFactors s = appendix2_shape_factors(w.K);
    const ShapeFactors sp = appendix2_shape_factors(w.Kp);
    w.T = s.T;
    w.Y = s.Y;
    w.Z = s.Z;
    w.U = s.U;
    w.Yp = sp.Y;
    XFL(xfl::T) = w.T;
    XFL(xfl::Y) = w.Y;
    XFL(xfl::Y_LOOSE) = w.Yp;
}

namespace {

void dump(const FlloadArgs& a, bool entry) {
    if (!floa_debug_on()) return;
    const float v[50] = {a.HGPXI,
                         a.GMX,
                         a.SIDX,
                         a.DPRES,
                         a.SODX,
                         a.AVAN,
                         a.XSTFOP,
                         a.WELODX,
                         a.TKNM,
                         a.HYDXI,
                         static_cast<float>(a.IFLG),
                         a.XSTFAT,
                         a.XMFAC,
                         a.HVALX,
                         a.TKAS,
                         a.OTKAS,
                         a.HGYXI,
                         a.WOPX,
                         a.GIFX,
                         a.ATKZ,
                         a.FDZ,
                         a.BCZ,
                         a.XNDBZ,
                         a.XNOBZ,
                         a.CTPSIG,
                         a.XSTBOP,
                         a.XSTBAT,
                         a.TDTEMP,
                         a.SDPSIG,
                         a.SDTEMP,
                         a.TKSF,
                         a.ARBRQ,
                         a.THACT,
                         a.HUBLG,
                         a.TKGES,
                         a.ZZ169,
                         a.CFL,
                         a.FLAG,
                         a.BPSIG,
                         a.VESSTO,
                         a.VESSTA,
                         a.TFLTY,
                         a.DMAWP,
                         a.XMAWP,
                         a.EMODDES,
                         a.EMODRMTEMP,
                         a.HO,
                         a.CA,
                         a.VACPRES,
                         a.VACHYD};
    // Held in place, not as pointers: no fix-up when the library loads.
    static constexpr char names[50][11] = {
        "HGPXI",   "GMX",    "SIDX",   "DPRES",  "SODX",    "AVAN",       "XSTFOP", "WELODX",
        "TKNM",    "HYDXI",  "IFLG",   "XSTFAT", "XMFAC",   "HVALX",      "TKAS",   "OTKAS",
        "HGYXI",   "WOPX",   "GIFX",   "ATKZ",   "FDZ",     "BCZ",        "XNDBZ",  "XNOBZ",
        "CTPSIG",  "XSTBOP", "XSTBAT", "TDTEMP", "SDPSIG",  "SDTEMP",     "TKSF",   "ARBRQ",
        "THACT",   "HUBLG",  "TKGES",  "ZZ169",  "CFL",     "FLAG",       "BPSIG",  "VESSTO",
        "VESSTA",  "TFLTY",  "DMAWP",  "XMAWP",  "EMODDES", "EMODRMTEMP", "HO",     "CA",
        "VACPRES", "VACHYD"};
    std::string text = " &FLOA BEGEND = '";
    text += entry ? "Entering:" : "Exiting: ";
    text += "'";
    char buf[64];
    for (int i = 0; i < 50; ++i) {
        std::snprintf(buf, sizeof buf, ", %s = %.7g", names[i], static_cast<double>(v[i]));
        text += buf;
    }
    text += " /";
    write_floa_record(text, entry);
}

}  // namespace
}  // namespace flload

void flload::flange_loads_call(FlloadArgs& a, bool whole_passes) {
    dump(a, true);
    if (host_status_shown()) {
        char line[80];
        std::snprintf(line, sizeof line, " B_FLLOAD - Calculating flange loads - component: %5d",
                      trunc_to_int(RC(10)));
        host_status_line(2, line);
    }
    Work w;
    w.a = &a;
    w.whole_passes = whole_passes;
    a.not_designed = 0;
    w.comp = trunc_to_int(RC(10));
    a.OTKAS = 0;
    XFL(xfl::BOLT_HOLE) = RC(2) + a.XNDBZ;
    w.type = trunc_to_int(a.TFLTY);
    const int t = w.type;
    XFL(xfl::DUAL_CHECK_SET) =
        ((t >= 11 && t <= 14) || (t >= 18 && t <= 20) || (t >= 25 && t <= 27)) ? 1.0f : 0.0f;
    XFL(xfl::LOOSE_SET) = (t == 16 || t == 17 || t == 31 || t == 32) ? 1.0f : 0.0f;
    w.rig_option = trunc_to_int(X(142) > 0 ? X(142) : RC(241));
    if (w.rig_option == 0) w.rig_option = 2;
    if (trunc_to_int(X(1105)) == 2) w.rig_option = 1;
    w.full_face = trunc_to_int(X(961)) == 1;
    w.mawp = a.XMAWP > 0;
    // The lap-joint flag of a body flange 17-23, which input processing
    // keeps in array 24 of component + 7 (24-30). A nozzle flange 81-90 has
    // no such cell: component + 7 is another nozzle's flange (array 24 its
    // rigidity index) or pad, so its lap joint goes by its type alone.
    w.lap = w.comp >= comp::BODY_FLANGE_FIRST && w.comp <= comp::BODY_FLANGE_LAST &&
            A(24, w.comp + 7) == 1;
    // Divisors the input can make zero: the calculation stops with a clear
    // message instead of dividing by them.
    if (!usable_divisor(w, a.DPRES, 1) || !usable_divisor(w, a.XSTFOP, 2) ||
        !usable_divisor(w, a.XSTFAT, 3) ||
        (w.mawp && (!usable_divisor(w, a.XSTBOP, 4) || !usable_divisor(w, a.XSTBAT, 4)))) {
        dump(a, false);
        return;
    }
    if (w.mawp) {
        mawp_search(w);
    } else {
        normal_run(w);
    }
    dump(a, false);
}

void B_FLLOAD(FlloadArgs& a) {
    flload::flange_loads_call(a, false);
}

float flange_mawp_keeping_record(FlloadArgs& r) {
    // The record is kept and put back word for word with each word's
    // written mark (test builds), so the keeping is no read of its words.
    RecordWords& words = engine().records.write.word;
    CheckedWords<kXflWords, kOriginRecord> kept;
    for (int n = 1; n <= kXflWords; ++n) copy_word(kept, n, words, n);
    r.XMAWP = 1;
    B_FLLOAD(r);
    for (int n = 1; n <= kXflWords; ++n) copy_word(words, n, kept, n);
    return r.not_designed == 0 ? r.DMAWP : 0.0f;
}

}  // namespace hx
