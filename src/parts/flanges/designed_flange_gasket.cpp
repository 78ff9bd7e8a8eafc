// Designed flange, step 4: gasket seating widths and reaction diameters,
// the external-load pressure, the rib and bolt loads of each gasket, the
// gasket and bolt-area checks and the stub shear of a lap joint.
#include <algorithm>
#include <cmath>

#include "data/components.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/flange_loads.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/gasket_seat_width.h"
#include "parts/flanges/gasket_stress_limits.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgMinimumArea = 229;
inline constexpr int64_t kMsgGivenCountRatio = 848;
inline constexpr int64_t kMsgSeatingAreaShort = 212;
inline constexpr int64_t kMsgGasketPressureLimited = 225;
inline constexpr int64_t kMsgGivenSeatWidth = 194;

}  // namespace

// The gasket and bolt-area checks of one evaluation: the gasket stress
// under Ab Sa (the clearance list takes the diameter allowance off the
// outside diameter), the given allowable gasket stress, the minimum bolt
// area, the required area ratio of a given bolt count, and in the design the
// assembly bolt stress with its gasket, bolt and flange limits.
void gasket_checks(const Spcfl& s, float ab, float am, bool design, float gasket_area) {
    float clearance = 0, stress = 0;
    B_GASKET_STRESS(s.g8 - 2.0f * s.width, s.g8, ab, s.sa, 0, kPi6, ca(fca::GASKET_MATERIAL), 0,
                    clearance, stress);
    XFL(xfl::GASKET_STRESS_AB_SA) = stress;
    XFL(xfl::GASKET_STRESS_CLEARANCE) = clearance;
    if (ca(fca::GASKET_STRESS_ALLOWED) > 0 &&
        XFL(xfl::GASKET_STRESS) > ca(fca::GASKET_STRESS_ALLOWED))
        B_EMIT_MESSAGE(kMsgGasketStressOver, msg::WARNING, XFL(xfl::GASKET_STRESS),
                       ca(fca::GASKET_STRESS_ALLOWED));
    if (ca(fca::MIN_BOLT_AREA) > ab)
        B_EMIT_MESSAGE(kMsgMinimumArea, msg::WARNING, ca(fca::MIN_BOLT_AREA), ab);
    // A given outside diameter and thickness: the seating area Wm2/Sa that
    // the bolts do not reach (not in the bolt-stress mode).
    if (s.mode == 0 && !design && ca(fca::THICKNESS) > 0 && trunc_to_int(X(1105)) != 2 &&
        s.sa > 0 && XFL(xfl::WM2) / s.sa > ab)
        B_EMIT_MESSAGE(kMsgSeatingAreaShort, msg::WARNING, ab, XFL(xfl::WM2) / s.sa);
    // A gasket limited to 300 psi above it (bolting options up to 2).
    const int option = trunc_to_int(ca(fca::BOLTING_OPTION));
    if (option <= 2 && option != 4 && trunc_to_int(s.gasket_kind) == 1 &&
        s.p + XFL(xfl::PE) > 300.0f * RC(99))
        B_EMIT_MESSAGE(kMsgGasketPressureLimited, msg::WARNING, 0, 0);
    if (design && ca(fca::BOLT_COUNT) > 0 && am > 0 && ab / am < s.ratio)
        B_EMIT_MESSAGE(kMsgGivenCountRatio, msg::WARNING, ab / am, s.ratio);
    if (!design) return;
    GasketLimitArgs g;
    g.sb_max = 0.7f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.sb_min = 0.4f * fetch_header_word(XFL(xfl::BOLT_MATERIAL), 20);
    g.ab = ab;
    g.ag = gasket_area;
    g.d = s.d;
    g.ar = s.root;
    g.n = s.n;
    g.comp = s.comp;
    g.gasket = ca(fca::GASKET_MATERIAL);
    g.sf_max = 2.0f * fetch_header_word(ca(fca::MATERIAL), 20);
    g.thickness = s.gasket_t;
    g.diameter = ca(fca::GASKET_OD) > 0 ? ca(fca::GASKET_OD) - 2.0f * s.width : s.id;
    g.p = s.p + XFL(xfl::PE);
    B_GASKET_STRESS_LIMITS(g);
}

GasketSide gasket_side(const Spcfl& s, bool mating, float me, float fa, float g_flange) {
    const float l = lf();
    const int first = mating ? fca::FACING_SKETCH_MATING : fca::FACING_SKETCH;
    const auto word = [first](int w) { return fca::gasket_word(first, w); };
    const float width = mating ? s.m_width : s.width;
    const float od = mating ? s.m_g8 : s.g8;
    int64_t sketch = mating ? s.m_sketch : s.sketch;
    int64_t column = mating ? s.m_column : s.column;
    const float m = mating ? s.m_m : s.m;
    const float y = mating ? s.m_y : s.y;
    GasketSide r;
    float w = ca(word(fca::CONTACT_WIDTH));
    B_GASKET_SEAT_WIDTH(width, sketch, column, w, mating ? s.m_gasket_t : s.gasket_t,
                        mating ? s.m_gasket_kind : s.gasket_kind, r.b0, r.b);
    // A given effective width: the basic width it stands for is itself
    // (b0 <= 1/4 in) or 4 b^2 (Table 2-5.2); a difference is noted.
    const float given_b = ca(word(fca::GASKET_B0));
    if (given_b > 0) {
        const float b0 = r.b0 <= 0.25f * l ? given_b : 4.0f * given_b * given_b / l;
        if (std::fabs(b0 - r.b0) > 0.001f) B_EMIT_MESSAGE(kMsgGivenSeatWidth, msg::NOTE, 0, 0);
        r.b = given_b;
        r.b0 = b0;
    }
    if (mating) {
        XFL(xfl::B0_MATING) = r.b0;
        XFL(xfl::B_EFFECTIVE_MATING) = r.b;
        XFL(xfl::FACING_SKETCH_MATING) = static_cast<float>(sketch);
        XFL(xfl::FACING_COLUMN_MATING) = static_cast<float>(column);
    } else {
        XFL(xfl::B0) = r.b0;
        XFL(xfl::B_EFFECTIVE) = r.b;
        XFL(xfl::FACING_SKETCH) = static_cast<float>(sketch);
        XFL(xfl::FACING_COLUMN) = static_cast<float>(column);
    }
    r.g = r.b0 <= 0.25f * l ? od - width : od - 2.0f * r.b;
    if (mating && !(r.g > 0)) r.g = g_flange;
    if (sketch >= 3 && sketch <= 6 && ca(word(fca::GASKET_G)) > 0) r.g = ca(word(fca::GASKET_G));
    const float code = mating ? XFL(xfl::GASKET_MATERIAL_MATING) : XFL(xfl::GASKET_MATERIAL);
    if ((trunc_to_int(code) == 1326 || (m == 0 && y == 0)) && trunc_to_int(RC(254)) != 2) r.g = od;
    if (ca(fca::FIXED_GASKET) != 0) r.g = ca(word(fca::GASKET_OD)) - ca(word(fca::GASKET_WIDTH));
    // Full-face gasket: G, b and the share e = hG/h'G of the moment arms
    // inside and outside the bolt circle.
    if (s.full_face) {
        float bore = 0;
        const FullFaceArms ff = B_FULL_FACE_ARMS(
            mating ? s.m_dn : s.dn, mating ? s.m_bore : s.bore, mating ? s.m_family : s.family,
            static_cast<float>(mating ? s.m_type : s.type), bore, s.a, s.c);
        r.g = ff.g;
        r.b = ff.b;
        r.share = ff.ratio;
        const int w = mating ? xfl::FF_A_MATING : xfl::FF_A;
        XFL(w) = s.a;
        XFL(w + 1) = bore;
        XFL(w + 2) = ff.hg;
    }
    // External loads as an equivalent pressure at G (Division 1).
    const bool div2 = trunc_to_int(X(1109)) == 2;
    if ((me > 0 || fa > 0) && r.g > 0 && !div2)
        r.pe = 16.0f * me / (kPi4 * r.g * r.g * r.g) + 4.0f * fa / (kPi4 * r.g * r.g);
    // Lap joints: the lap's outside and load diameters; the end force acts
    // over the load diameter DL.
    const int family = mating ? s.m_family : s.family;
    if (family == 2) {
        const float dn = mating ? s.m_dn : s.dn;
        const float w0 = mating ? s.m_w0 : s.w0;
        const float stub = ca(mating ? 81 : 61) > 0 ? ca(mating ? 81 : 61) : dn + RC(2);
        const float lap = lap_width(width);
        float lap_od = 0;
        if (!mating) {
            lap_od = (ca(fca::OUTSIDE_DIAMETER) > 0 || od > 2.0f * lap + 2.0f * w0 + stub)
                         ? od
                         : 2.0f * lap + 2.0f * w0 + stub;
            r.load_diameter = (2.0f * w0 + stub + lap_od) / 2.0f;
            if (trunc_to_int(ca(fca::STUB_OPTION)) == 4) {
                r.load_diameter = RC(20) + dn + RC(2);
                lap_od = RC(21) + dn + RC(2);
            }
            if (ca(fca::GASKET_G) > 0) r.g = ca(fca::GASKET_G);
            XFL(xfl::LAP_OD) = lap_od;
            XFL(xfl::LAP_LOAD_DIAMETER) = r.load_diameter;
        } else {
            lap_od = std::max(od, 2.0f * w0 + dn + RC(2) + 2.0f * lap);
            if (ca(fca::OUTSIDE_DIAMETER) > 0 && od > 0) lap_od = od;
            r.load_diameter = (2.0f * w0 + dn + RC(2) + lap_od) / 2.0f;
            r.g = r.load_diameter;
            XFL(xfl::LAP_OD_MATING) = lap_od;
            XFL(xfl::LAP_LOAD_DIAMETER_MATING) = r.load_diameter;
        }
    }
    GasketLoadInput in;
    in.g = r.g;
    in.b = r.b;
    in.end_diameter = r.load_diameter;
    in.full_face = r.share;
    in.m = m;
    in.y = y;
    in.p = (mating ? s.pm : s.p) + r.pe;
    if (!mating) {
        // Pass-partition rib: Lr given, or f_r times the gasket inside
        // diameter; its own m and y when given.
        if (s.rib_factor > 0) {
            r.rib_length =
                ca(fca::RIB_LENGTH) > 0 ? ca(fca::RIB_LENGTH) : s.rib_factor * (od - 2.0f * width);
            r.rib_width = s.rib_width;
        }
    } else if (trunc_to_int(X(203)) == 2 && s.comp != 22) {
        // The mating rib (item 203 = 2).
        const float wr =
            ca(fca::NECK_OD) - 2.0f * ca(fca::NECK_T) > 23.5f * l ? 0.375f * l : 0.25f * l;
        r.rib_length =
            ca(fca::RIB_LENGTH_MATING) > 0 ? ca(fca::RIB_LENGTH_MATING) : od - 2.0f * width;
        r.rib_width = ca(fca::RIB_WIDTH_MATING) > 0         ? ca(fca::RIB_WIDTH_MATING)
                      : ZMAT(comp::LONGITUDINAL_BAFFLE) > 0 ? ZTKS(comp::LONGITUDINAL_BAFFLE) / 2.0f
                                                            : wr / 2.0f;
    }
    in.rib_length = r.rib_length;
    in.rib_width = r.rib_width;
    in.rib_m = ca(word(fca::RIB_M)) != 0 ? ca(word(fca::RIB_M)) : m;
    in.rib_y = ca(word(fca::RIB_Y)) != 0 ? ca(word(fca::RIB_Y)) : y;
    // Division 2: the external loads enter the bolt area as the axial load
    // Fa = F + 4 M / G instead of an equivalent pressure.
    if (div2 && r.g > 0) in.axial = fa + 4.0f * me / r.g;
    in.sb = s.sb;
    in.sa = s.sa;
    r.gl = gasket_bolt_loads(in);
    return r;
}

// Shear of the stub of a lap joint under Wm1: Wm1 / (pi ds ts), the stub
// diameter ds (word 61, the mating stub's for flange 21, else the neck plus
// the diameter step) and its thickness ts (ZTKS of component flange + 90,
// else the nominal neck rounded up); load and stress also in ZDIMC and
// ZDIMD of component flange + 90.
void stub_shear(const Spcfl& s, float wm1) {
    float ds = ca(fca::STUB_OD) > 0 ? ca(fca::STUB_OD) : s.dn + RC(2);
    if (s.comp == 21 && ca(fca::STUB_OD_MATING) > 0) ds = ca(fca::STUB_OD_MATING);
    const int stub_comp = s.comp + 90;
    const bool known = stub_comp >= 1 && stub_comp <= 200;
    const float given = known ? ZTKS(stub_comp) : 0.0f;
    const float ts = given > 0 ? given : up(ca(fca::NECK_T), RC(1));
    const float stress = ds > 0 && ts > 0 ? wm1 / (kPi4 * ds * ts) : 0.0f;
    XFL(xfl::STUB_LOAD) = wm1;
    XFL(xfl::STUB_DIAMETER) = ds;
    XFL(xfl::STUB_THICKNESS) = ts;
    XFL(xfl::STUB_SHEAR) = stress;
    if (known) {
        ZDIMC(stub_comp) = wm1;
        ZDIMD(stub_comp) = stress;
    }
}

}  // namespace hx::spcfl
