// Designed flange, step 3: the bolting layout of one bolt size: bolt
// circle, bolt count, gasket and outside diameters.
#include <algorithm>
#include <cmath>

#include "data/components.h"
#include "data/general_cells.h"
#include "parts/flanges/designed_flange_work.h"
#include "parts/flanges/flange_debug.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/flange_sizing_helpers.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx::spcfl {

namespace {

inline constexpr int64_t kMsgGasketBelowInside = 676;
inline constexpr int64_t kMsgCircleBelowNeeded = 232;
inline constexpr int64_t kMsgCircleBelowWrench = 863;
inline constexpr int64_t kMsgCircleGrown = 261;
inline constexpr int64_t kMsgSoftGaskets = 277;
inline constexpr int kCircleGrowths = 50;
inline constexpr int kCircleGrowthWarning = 16;

}  // namespace

// First table size of the search: the bolting option's size, not below the
// smallest diameter.
int first_size(const BOLT_TABLE& bt) {
    const int opt = trunc_to_int(ca(fca::BOLTING_OPTION));
    int first = opt == 1 ? 2 : opt == 3 ? 3 : 1;
    const float dmin = ca(fca::MIN_BOLT_DIAMETER) > 0 ? ca(fca::MIN_BOLT_DIAMETER) / lf()
                                                      : RC(137) * RC(31) / lf();
    if (dmin > 0) {
        if (dmin <= 0.5f) return 1;
        int i = 1;
        while (i <= bt.rows && bt.size(i) < dmin - 0.001f) ++i;
        first = std::max(first, i);
    }
    return first;
}

// The bolting layout of one bolt size: bolt circle, count, gasket and
// outside diameters. False when the gasket cannot fit inside the bolt holes.
bool layout(Spcfl& s, const BOLT_TABLE& bt, bool loads_exist) {
    const float l = lf();
    const float step = RC(1);
    const float circle_step = trunc_to_int(RC(245)) == 2 ? RC(19) : step;
    const float gstep = RC(248) != 0 ? RC(248) : step;
    const float given_c = ca(fca::BOLT_CIRCLE);
    s.d = bt.size(s.size) * l;
    s.root = bt.root(s.size) * l * l;
    s.edge = bt.edge(s.size) * l;
    const float radial = bt.radial(s.size) * l;
    bolt_allowables(s, s.d);
    const bool hubbed = (s.type >= 18 && s.type <= 20) || (s.type >= 25 && s.type <= 27) ||
                        (s.type >= 40 && s.type <= 42);
    s.ru = (hubbed || s.d > 1.5f * l || s.wrench) ? radial : s.edge;
    // Lap rings: the hub base follows the ring the bolts must clear.
    if (s.family == 2)
        s.dh = std::max(
            s.dn, 0.625f * l + s.d - 2.0f * s.ru + 2.0f * lap_width(s.width) + s.dn + 2.0f * s.w0);
    if (s.mating && s.m_family == 2)
        s.m_dh = std::max(s.m_dn, 0.625f * l + s.d - 2.0f * s.ru + 2.0f * lap_width(s.width) +
                                      s.m_dn + 2.0f * s.m_w0);
    const float dhmax = s.mating ? std::max(s.dh, s.m_dh) : s.dh;
    float cmin = dhmax + 2.0f * s.ru;
    // Joint kind 2 with the partner part of item 201 = 3: the bolts also
    // clear the front head cylinder's bore plus twice the neck corrosion and
    // the allowance of column 16 of component 8.
    if (s.kind == 2 && trunc_to_int(X(201)) == 3)
        cmin = std::max(cmin, 2.0f * (ca(fca::NECK_CORROSION) + gen::tubesheet_weld_depth_a()) +
                                  ZDIMH(comp::FRONT_HEAD_CYLINDER) + 2.0f * s.ru);
    if (ca(fca::GASKET_INSIDE_SWITCH) > 0)
        cmin = std::max(0.5f * l + s.dn + 2.0f * s.width + s.d, 0.375f * l + s.dh + s.d);
    const float given_gasket = std::max(ca(fca::GASKET_OD), ca(fca::GASKET_OD_MATING));
    if (given_gasket > 0) cmin = std::max(cmin, 0.5f * l + given_gasket + s.d);
    // Item 1245 = 2: room for the wrench between the neck and the bolts.
    if (s.wrench) {
        const float cw = B_BOLT_CLEARANCE(s.d);
        if (cw > (cmin - s.dn) / 2.0f) cmin = s.dn + 2.0f * cw;
    }
    s.c = given_c > 0 ? given_c : cmin;
    if (given_c > 0 && given_c < cmin - 0.0001f)
        B_EMIT_MESSAGE(s.wrench ? kMsgCircleBelowWrench : kMsgCircleBelowNeeded, msg::WARNING,
                       given_c, cmin);
    const float bmin = bt.spacing(s.size) * l;
    XFL(xfl::MIN_BOLT_SPACING) = bmin;
    const float cg =
        ca(fca::GASKET_BOLT_CLEARANCE) > 0 ? ca(fca::GASKET_BOLT_CLEARANCE) : 0.499f * l;
    // The gasket must leave its minimum inside diameter: the bolt circle
    // grows by the thickness step until it does (at most 50 times).
    for (int growth = 0;; ++growth) {
        // Bolt count from the largest spacing that keeps the flange tight.
        const float peq = std::max(s.p, 0.5f * s.y * s.width / (0.25f * dhmax + s.width * s.m));
        const float k = s.p < 50.0f * RC(99) ? 1.2f : 1.0f;
        const float allow = s.mating && s.kind >= 3 ? std::max(s.sfo, s.m_sfo) : s.sfo;
        const float te = (dhmax * std::sqrt(std::max(0.0f, peq / allow)) + l) / (2.0f * l) * k;
        const float bmax = 2.0f * s.d / l + 6.0f * std::max(0.75f, te) / (s.m + 0.5f);
        float ns = 4.0f * std::floor(kPi4 * s.c / (4.0f * l * bmax));
        if (s.dn <= 2.5f * l || ns < 4) ns = 4;
        if (RC(176) > 0) ns = RC(176);
        const float na = ca(fca::BOLT_COUNT) > 0 ? ca(fca::BOLT_COUNT)
                                                 : 4.0f * std::floor(s.a_prev / (4.0f * s.root));
        s.n = std::max(ns, na);
        if (bmin > kPi4 * s.c / s.n && given_c <= 0) s.c = s.n * bmin / kPi6;
        if (given_c <= 0) s.c = up(s.c, circle_step);
        s.nmax = 4.0f * std::floor(kPi4 * s.c / (4.0f * bmin));
        s.gmax = down(s.c - s.d - cg, gstep);
        // Joint kind 4 builds both gaskets on the larger inside diameter.
        const float base = s.mating && s.kind == 4 ? std::max(s.id, s.m_id) : s.id;
        const bool fixed = ca(fca::FIXED_GASKET) != 0 || trunc_to_int(ca(fca::STUB_OPTION)) == 4;
        s.g8 = ca(fca::GASKET_OD) > 0 ? ca(fca::GASKET_OD) : up(base + 2.0f * s.width, gstep);
        if (ca(fca::GASKET_OD) > 0 && ca(fca::GASKET_OD) < s.id && !fixed)
            B_EMIT_MESSAGE(kMsgGasketBelowInside, msg::WARNING, s.id, 0);
        if (s.mating) {
            const float m_base = s.kind == 4 ? base : s.m_id;
            s.m_g8 = ca(fca::GASKET_OD_MATING) > 0 ? ca(fca::GASKET_OD_MATING)
                                                   : up(m_base + 2.0f * s.m_width, gstep);
            if (ca(fca::GASKET_OD_MATING) > 0 && ca(fca::GASKET_OD_MATING) < s.m_id && !fixed)
                B_EMIT_MESSAGE(kMsgGasketBelowInside, msg::WARNING, s.m_id, 0);
        }
        // A retained ring between the sealing element and the bolts.
        if (s.retained) {
            RingGasket f{XFL(xfl::GASKET_MATERIAL), s.g8},
                m{s.mating ? XFL(xfl::GASKET_MATERIAL_MATING) : 0.0f, s.m_g8};
            float a = 0;
            B_FLG_OD_FROM_BOLTS(s.d, f, m, given_c, s.c, s.edge, a, circle_step);
            XFL(xfl::RETAINED_RING_WIDTH) = f.ring_width;
            XFL(xfl::RETAINED_RING_OD) = f.ring_od;
            XFL(xfl::RETAINED_RING_WIDTH_MATING) = m.ring_width;
            XFL(xfl::RETAINED_RING_OD_MATING) = m.ring_od;
            s.nmax = 4.0f * std::floor(kPi4 * s.c / (4.0f * bmin));
            s.gmax = s.c - s.d - cg;
        }
        s.a = ca(fca::OUTSIDE_DIAMETER) > 0 ? ca(fca::OUTSIDE_DIAMETER)
                                            : up(s.c + 2.0f * s.edge, step);
        // A full-face gasket covers the flange face out to A: no fit tests.
        if (s.full_face) {
            s.g8 = ca(fca::GASKET_OD) > 0 ? ca(fca::GASKET_OD) : s.a;
            if (ca(fca::GASKET_WIDTH) <= 0) s.width = (s.a - s.bore) / 2.0f;
            if (s.mating) {
                s.m_g8 = ca(fca::GASKET_OD_MATING) > 0 ? ca(fca::GASKET_OD_MATING) : s.a;
                if (ca(fca::GASKET_WIDTH_MATING) <= 0) s.m_width = (s.a - s.m_bore) / 2.0f;
            }
            return true;
        }
        const float widest = s.mating ? std::max(s.g8, s.m_g8) : s.g8;
        if (widest > s.gmax) {
            if (loads_exist || given_c > 0) return given_c > 0;
            s.gmax = widest;
            s.c = up(cg + s.d + widest, circle_step);
            s.nmax = 4.0f * std::floor(kPi4 * s.c / (4.0f * bmin));
            if (ca(fca::OUTSIDE_DIAMETER) <= 0) s.a = up(s.c + 2.0f * s.edge, step);
        }
        if (s.g8 - 2.0f * s.width >= s.id - 0.0001f) return true;
        // Soft gaskets (y below 1000 psi) are taken as they are unless the
        // gasket was already widened to its minimum width.
        if (s.y < 1000.0f * RC(99)) {
            if (!s.soft_warned) {
                const float current = RC(10);
                RC(10) = XFL(xfl::CALLER_COMPONENT);
                B_EMIT_MESSAGE(kMsgSoftGaskets, msg::WARNING, 0, 0);
                RC(10) = current;
                s.soft_warned = true;
            }
            if (!s.widened_once) return true;
        }
        if (growth >= kCircleGrowths) return true;
        if (given_c <= 0) s.c += step;
        if (growth + 1 == kCircleGrowthWarning) B_EMIT_MESSAGE(kMsgCircleGrown, msg::WARNING, 0, 0);
        if (spfl_debug_on()) write_spfl_record(" After label 150");
    }
}

}  // namespace hx::spcfl
