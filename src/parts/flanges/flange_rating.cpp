/*
 * Checks a bolted flange layout whose dimensions are already given by comparing each with a limit
 * and raising a message where it falls short; a finding does not stop the run. The mating gasket
 * is settled first, because the gasket checks and the minimum bolt circle read it. The bolt table
 * row found next supplies the edge distance, radial distance and spacing for the later checks.
 * Lap-joint sides then get their hub base diameter and weld size, which must happen before the
 * larger hub base is taken and the bolt circle is tested against it.
 */
#include "parts/flanges/flange_rating.h"

#include <algorithm>
#include <string>

#include "data/access.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgBoreAboveGasket = 215;
inline constexpr int64_t kMsgGasketOutsideLimit = 221;
inline constexpr int64_t kMsgMatingGasketMissing = 284;
inline constexpr int64_t kMsgBoltBeyondTable = 210;
inline constexpr int64_t kMsgSpacingBelowMinimum = 211;
inline constexpr int64_t kMsgLapCircle = 256;
inline constexpr int64_t kMsgLapRingOverGasket = 257;
inline constexpr int64_t kMsgLapWeldZero = 546;
inline constexpr int64_t kMsgCircleBelowRequired = 232;
inline constexpr int64_t kMsgHubInterference = 259;
inline constexpr int64_t kMsgHubInterferenceOption4 = 289;
inline constexpr int64_t kMsgMatingHubLarger = 260;
inline constexpr int64_t kMsgCircleBelowHubClearance = 258;
inline constexpr int64_t kMsgOutsideBelowEdge = 220;

void warn(int64_t number, float v1, float v2) {
    B_EMIT_MESSAGE(number, msg::WARNING, v1, v2);
}

// The lap ring of one side (Appendix 2 loose lap-joint flange): ring
// diameter r = 2 (s + w0) + Dn and the bolt circle it needs c = 0.5 L + d +
// r; the hub base follows the ring when it fits. Type 32 has no ring weld.
struct LapSide {
    // References into the caller's FlgrtArgs, so what lap_ring settles here is what the later
    // checks and the caller read.
    float& dh;
    float& w0;
    float& w;
    float dn;
    float g;
    bool type32;
    bool mating;
    bool report_gasket;  // the flange side reports 257/546 only without a fixed gasket
};

void lap_ring(LapSide s, const FlgrtArgs& r, float l, float eu) {
    if (s.type32) {
        s.dh = s.dn;
        s.w0 = 0;
        s.w = 0;
        return;
    }
    // With s = 0.5, w0 = 0.25, Dn = 10, d = 1, l = 1 and eu = 1.25, the ring is 11.5, the circle
    // 13 and Dh 10.5. Dh is worked back from the circle, so Dh + 2 eu gives that circle again. It
    // falls back to Dn when it would be smaller than the neck or the circle exceeds C.
    const float ring = 2.0f * (r.lap_width + s.w0) + s.dn;
    const float circle = 0.5f * l + r.d + ring;
    s.dh = circle - 2.0f * eu;
    if (circle > r.c) warn(kMsgLapCircle, circle, r.c);
    if (s.dn > s.dh || circle > r.c) s.dh = s.dn;
    if (ring > s.g && s.report_gasket) {
        if (s.mating)
            warn(kMsgLapRingOverGasket, ring, s.g);
        else
            warn(kMsgLapRingOverGasket, s.g, ring);
    }
    // The weld is dropped even when report_gasket holds back the message.
    if (circle > r.c || ring > s.g) {
        s.w0 = 0;
        if (s.report_gasket) warn(kMsgLapWeldZero, 0, 0);
    }
    s.w = s.w0;
}

}  // namespace

void B_FLGRT(FlgrtArgs& r) {
    host_status_line(
        1, " B_FLGRT - Flange rating - component: " + std::to_string(trunc_to_int(RC(10))));
    // Length factor: table values and fixed allowances are multiplied by it, and the bolt diameter
    // is divided by it for the table lookup.
    const float l = RC(100) > 0 ? RC(100) : 1.0f;
    const float eps = 0.001f * l;
    const bool full_face = trunc_to_int(X(961)) == 1;
    // Mating gasket: its own for joint kind 4, else the flange gasket's.
    if (r.mating_type > 0) {
        if (r.joint_kind == 4 && r.family_m <= 4) {
            if (!(r.g_m > 0) || !(r.width_m > 0)) {
                const float current = RC(10);
                // The component number is swapped only while the message is raised, then restored
                // for the rest of the run.
                RC(10) = r.mating_component;
                B_EMIT_MESSAGE(kMsgMatingGasketMissing, msg::ERROR, 0, 0);
                RC(10) = current;
            }
        } else {
            r.g_m = r.g;
            r.width_m = r.width;
        }
    }
    if (r.bore > 0 && r.bore > r.g - 2.0f * r.width)
        warn(kMsgBoreAboveGasket, r.bore, r.g - 2.0f * r.width);
    const float gb = full_face ? r.a : r.c - 0.5f * l;
    if (r.g > gb) warn(kMsgGasketOutsideLimit, gb, r.g);
    if (r.mating_type > 0) {
        if (r.bore > r.g_m - 2.0f * r.width_m)
            warn(kMsgBoreAboveGasket, r.bore, r.g_m - 2.0f * r.width_m);
        if (r.g_m > gb) warn(kMsgGasketOutsideLimit, gb, r.g_m);
    }
    const float cmin = std::max({r.dn + 2.0f * r.width + r.d + 0.5f * l,
                                 r.dn_m + 2.0f * r.width_m + r.d + 0.5f * l,
                                 r.dh + r.d + 0.375f * l, r.dh_m + r.d + 0.375f * l});
    // The given bolt in the bolt table.
    const BOLT_TABLE& bt = engine().bolt_table;
    // Rows count from 1. The search stops at the first size not below d, within 0.001, so a
    // diameter between two sizes takes the larger. Past the table, r.size is left at rows + 1.
    int64_t i = 1;
    while (i <= bt.rows && bt.size(i) + 0.001f < r.d / l) ++i;
    if (i > bt.rows) B_EMIT_MESSAGE(kMsgBoltBeyondTable, msg::LIMIT, r.d, 0);
    r.size = i;
    // Standard flanges leave here, so their dh_max, bmin, lap-ring and fillet fields stay as
    // passed in.
    if (trunc_to_int(r.standard) == 1) return;
    // Beyond the table the largest size's distances and spacing stand in.
    const int64_t row = std::clamp<int64_t>(i, 1, std::max<int64_t>(bt.rows, 1));
    const float e = bt.edge(row) * l;
    const float rad = bt.radial(row) * l;
    const int option = trunc_to_int(r.option);
    const bool radial_rule = r.joint_kind == 1 && option == 100;
    const float eu = radial_rule ? rad : e;
    // Arc length between bolts; a zero bolt count gives 0 and skips the spacing check.
    const float pitch = r.n > 0 ? kPi4 * r.c / r.n : 0.0f;
    if (r.family_m == 2)
        lap_ring(
            {r.dh_m, r.w0_m, r.w_m, r.dn_m, r.g_m, trunc_to_int(r.mating_type) == 32, true, true},
            r, l, eu);
    if (r.family == 2)
        lap_ring(
            {r.dh, r.w0, r.w, r.dn, r.g, trunc_to_int(r.type) == 32, false, r.fixed_gasket == 0}, r,
            l, eu);
    r.dh_max = std::max(r.dh, r.dh_m);
    r.bmin = bt.spacing(row) * l;
    if (r.n > 0 && r.bmin > pitch) warn(kMsgSpacingBelowMinimum, pitch, r.bmin);
    // Bolt circle against the hubs, welds and lap rings.
    // Cm: the radial distance from a hub, the edge distance from a ring
    // (also when neither side is hubbed).
    const float cm = r.dh + 2.0f * (r.family == 3 ? rad : e);
    // Subtracting eps lets a bolt circle exactly at the requirement pass despite rounding.
    float cr = r.dh_max + 2.0f * eu - eps;
    if (r.joint_kind == 2 && option == 100) cr = std::max(cm, r.d + r.dh_m) - eps;
    if (r.gasket_inside > 0) cr = cmin;
    // Fillet diameters and legs are overwritten only when the circle is too small, and only for a
    // side whose family is not 1; that side uses its hub base and weld size instead.
    if (r.c < cr) {
        if (r.family_m != 1) {
            r.df_m = r.dh_m;
            r.leg_m = r.w_m;
        }
        if (r.family != 1) {
            r.df = r.dh;
            r.leg = r.w;
        }
        const float x = std::max(r.df, r.df_m);
        if (trunc_to_int(r.type) != 15) warn(kMsgCircleBelowRequired, r.c, cr);
        const bool interference = (r.family_m == 1 && r.df_m > r.dh) ||
                                  (r.family_m == 0 && r.df >= r.df_m) ||
                                  (r.family == 1 && r.df > r.dh_m);
        if (interference) {
            if (option < 4) warn(kMsgHubInterference, 0, 0);
            if (option == 4) warn(kMsgHubInterferenceOption4, 0, 0);
        }
        if (r.family_m == 0 && r.dh_m > r.dh) warn(kMsgMatingHubLarger, 0, 0);
        // Option 4 allows a quarter of l less. With eu = 1.25, x = 10 and l = 1, c2 is 12.499, so
        // C = 12.3 is reported below option 4 but passes at option 4, where the limit is 12.249.
        const float c2 = 2.0f * eu + x - eps;
        if (option < 4 && c2 > r.c) warn(kMsgCircleBelowHubClearance, c2, r.c);
        if (option == 4 && c2 - 0.25f * l > r.c)
            warn(kMsgCircleBelowHubClearance, c2 - 0.25f * l, r.c);
    }
    // Outside diameter against the edge distance (always E).
    const float ar = r.c + 2.0f * e - eps;
    if (option < 4 && ar > r.a) warn(kMsgOutsideBelowEdge, ar, r.a);
    if (option == 4 && ar - 0.25f * l > r.a) warn(kMsgOutsideBelowEdge, ar - 0.25f * l, r.a);
    // Gasket against the bolt holes.
    const float gh = full_face ? r.a : r.c - r.d - 0.125f * l;
    if (r.g > gh) warn(kMsgGasketOutsideLimit, gh, r.g);
    if (r.g_m > gh) warn(kMsgGasketOutsideLimit, gh, r.g_m);
}

}  // namespace hx
