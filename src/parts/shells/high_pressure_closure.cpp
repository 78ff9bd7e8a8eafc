// B_DCLOSE: the special high-pressure closure. The cover is a flat plate
// seated on diameter D, t = D sqrt(0.3 P / S_c) (UG-34 with C = 0.3), checked
// in shear for the end force F = pi/4 P D^2 at 0.8 S_c; the ring of the
// cylinder carries F on a lever arm of 0.75 in; the gasket is sized for its
// seating load y and the bolts in steps of four. The cylinder is checked
// under its ring groove, on the wall left there (UG-27(c)(1) as a stress
// against S E, and with the ring's bending 1.5 sqrt(s1^2 + s2^2) against
// the yield strength); the ring's height sqrt(9 F e / (0.8 pi Sy dg)) holds
// its bending to 0.5333 Sy. What is built is rated hot and corroded and new
// and cold into the MAWP record by every check it passed: the cover, the
// ring with its groove (the least of the groove wall, the combined stress
// and the ring-height rule), and the bolted gasket under the cover's
// bolting (component 103).
#include "parts/shells/high_pressure_closure.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/run_control.h"
#include "material/mat_prop.h"
#include "parts/assembly/test_pressures.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/heads.h"
#include "parts/shells/shell_common.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

using shells::W;

namespace {

constexpr float kCoverFactor = 0.3f;
constexpr float kShear = 0.8f * kPi4;  // shear at 0.8 S over the seat circumference
// The ring-height rule h^2 >= 9 F e / (0.8 pi Sy dg) holds the ring's
// bending 6 F e / (dg pi h^2) to 6 x 0.8 Sy / 9 = 0.5333 Sy.
constexpr float kHeightRuleBending = 6 * kShear / (9 * kPi4);
constexpr float kGasket = 1322.0f;
constexpr int kMaxSubstitutions = 8;
constexpr int kMaxGasketPasses = 100;
constexpr int kMaxBolts = 4000;
// The bolt of the root area 0.202 in2 (130.32 mm2): 5/8-11 UNC (TEMA Table
// D-5), its nominal diameter in inches.
constexpr float kBoltDiameter = 0.625f;

float fetch(int64_t kind, float material, float temperature, float size = 0.0f) {
    float t = temperature;
    B_GET_MAT_PROP(kind, material, t, size, 0.0f);
    return engine().material.result(1);
}

// The allowable (design) stress of `material` at `temperature`: under the
// European rules the material data answer the strength value K for most
// materials (see design_stress_from_fetch), and the design stress is K / 1.5.
float design_stress(float material, float temperature) {
    return design_stress_from_fetch(fetch(5, material, temperature), material);
}

float up(float x) {
    return B_ROUND_TO_STEP(x, 1.0f, RC(1));
}

float pressure_factor() {
    const float u = RC(11);
    if (u == 2) return 0.1f;
    if (u == 3) return 0.01f;
    return 1.0f;
}

float bolt_material() {
    const float option = RC(24);
    if (option == 2) return 2600.0f;
    if (option == 3) return 3703.0f;
    if (option == 4) return 24611.0f;
    return 1159.0f;
}

// The temperature of the new-and-cold rating: room temperature, 70 F (in
// a Celsius run its conversion), 20 C under the European rules.
float ambient_temperature() {
    if (RC(rc::CODE_OPTION) >= 2) return 20.0f;
    return RC(rc::REPORT_UNITS) >= 2 ? B_CONV_TEMP(70.0f, 1.0f) : 70.0f;
}

// The hoop stress under the ring groove per unit pressure, dg / (2 t) + 0.6
// (word 24 holds dg / 2); 0 without a wall.
float hoop_per_pressure(float wall) {
    return wall > 0 ? W(hpc::GROOVE_RADIUS) / wall + 0.6f : 0.0f;
}

// The ring's bending per unit pressure, 6 F e / (dg pi h^2) / P.
float bending_per_pressure() {
    const float d = W(hpc::SEAT_DIAMETER);
    const float h = W(hpc::RING_HEIGHT);
    const float den = W(hpc::RING_DIAMETER) * kPi4 * h * h;
    return den > 0 ? 6 * kQuarterPi4 * d * d * W(hpc::LEVER_ARM) / den : 0.0f;
}

}  // namespace

float ring_height_bending_limit(float sy) {
    return kHeightRuleBending * sy;
}

RingRating rate_shear_ring(float hoop_per_p, float bending_per_p, float se, float sy) {
    RingRating r;
    if (!(hoop_per_p > 0)) return r;
    r.groove = se / hoop_per_p;
    const float combined =
        1.5f * std::sqrt(hoop_per_p * hoop_per_p + bending_per_p * bending_per_p);
    r.combined = sy / combined;
    // Without bending (no seat) the height rule sets no tighter limit.
    r.height = bending_per_p > 0 ? ring_height_bending_limit(sy) / bending_per_p : r.combined;
    r.least = std::min({r.groove, r.combined, r.height});
    return r;
}

namespace {

// The ring and its groove rated by every check the closure applies to them
// (the groove wall's hoop stress at S E, the combined stress at Sy, the
// ring-height rule), on the wall `wall` with S E `se` and the yield `sy`;
// the three MAWPs into words `groove`, `combined`, `height`, the least
// returned.
float ring_mawp(float wall, float se, float sy, int groove, int combined, int height) {
    const RingRating r = rate_shear_ring(hoop_per_pressure(wall), bending_per_pressure(), se, sy);
    W(groove) = r.groove;
    W(combined) = r.combined;
    W(height) = r.height;
    return r.least;
}

// The cover's: bending, S t^2 / (C D^2) (UG-34), and shear of the end force
// on the seat, 0.8 S pi D t / (pi/4 D^2); the lesser.
float cover_mawp(float s, float t) {
    const float d = W(hpc::SEAT_DIAMETER);
    if (!(t > 0) || !(d > 0)) return 0.0f;
    return std::min(s * t * t / (kCoverFactor * d * d), kShear * s * t / (kQuarterPi4 * d));
}

// The bolted gasket's: the end force that, with the bolts at their
// allowable Sb, loads the gasket of width N to 2 y, the width rule of the
// sizing: P = (2 pi D y N - Sb Ab) / (pi/4 D^2).
float gasket_mawp(float sb) {
    const float d = W(hpc::SEAT_DIAMETER);
    if (!(d > 0)) return 0.0f;
    return std::max(
        0.0f, (kPi4 * d * 2 * W(hpc::GASKET_Y) * W(hpc::GASKET_WIDTH) - sb * W(hpc::BOLT_AREA)) /
                  (kQuarterPi4 * d * d));
}

// Each check of the closure against its limit: the wall under the groove,
// its hoop stress, the ring's height, the combined stress of ring and
// groove, the bolt area and the gasket width. A failed check draws the
// closure's warning (once per run, as every message).
void checks() {
    RC(rc::ICOMP) = 200.0f;
    const auto check = [](float demand, float limit) {
        if (demand > limit) B_EMIT_MESSAGE(kMsgClosureCheckFails, msg::WARNING, demand, limit);
    };
    if (!(W(hpc::GROOVE_WALL) > 0))
        B_EMIT_MESSAGE(kMsgClosureCheckFails, msg::WARNING, W(hpc::GROOVE_WALL), 0.0f);
    check(W(hpc::GROOVE_HOOP_STRESS), W(hpc::GROOVE_ALLOWABLE));
    check(W(hpc::RING_HEIGHT_NEEDED), W(hpc::RING_HEIGHT));
    check(W(hpc::COMBINED_STRESS), W(hpc::CYLINDER_SY));
    check(W(hpc::BOLT_AREA_NEEDED), W(hpc::BOLT_AREA));
    check(W(hpc::GASKET_WIDTH_NEEDED), W(hpc::GASKET_WIDTH));
}

// The ratings of what is built, hot and corroded at the design temperature
// T and new and cold: the cover (5), the ring and groove (200), the bolted
// gasket under the cover's bolting (103).
void rate(float cylinder, float cover, float bolt, float T) {
    const float ta = ambient_temperature();
    W(hpc::AMBIENT_TEMPERATURE) = ta;
    W(hpc::COVER_S_AMBIENT) = cover > 0 ? design_stress(cover, ta) : 0.0f;
    W(hpc::CYLINDER_S_AMBIENT) = cylinder > 0 ? design_stress(cylinder, ta) : 0.0f;
    W(hpc::CYLINDER_SY_AMBIENT) = cylinder > 0 ? fetch(6, cylinder, ta) : 0.0f;
    W(hpc::BOLT_S_AMBIENT) = design_stress(bolt, ta);
    const float c = W(hpc::ALLOWANCE), t = W(hpc::COVER_THICKNESS), e = W(hpc::JOINT_EFFICIENCY);
    W(hpc::COVER_MAWP) = cover_mawp(W(hpc::COVER_S), t - c);
    W(hpc::COVER_MAWP_COLD) = cover_mawp(W(hpc::COVER_S_AMBIENT), t);
    W(hpc::RING_MAWP) = ring_mawp(W(hpc::GROOVE_WALL), W(hpc::CYLINDER_S) * e, W(hpc::CYLINDER_SY),
                                  hpc::GROOVE_MAWP, hpc::COMBINED_MAWP, hpc::HEIGHT_MAWP);
    W(hpc::RING_MAWP_COLD) = ring_mawp(W(hpc::GROOVE_WALL) + c, W(hpc::CYLINDER_S_AMBIENT) * e,
                                       W(hpc::CYLINDER_SY_AMBIENT), hpc::GROOVE_MAWP_COLD,
                                       hpc::COMBINED_MAWP_COLD, hpc::HEIGHT_MAWP_COLD);
    W(hpc::GASKET_MAWP) = gasket_mawp(W(hpc::BOLT_S));
    W(hpc::GASKET_MAWP_COLD) = gasket_mawp(W(hpc::BOLT_S_AMBIENT));
    if (RC(4) != 1) return;
    B_RECORD_MAWP(5, T, W(hpc::COVER_S), W(hpc::COVER_MAWP), ta, W(hpc::COVER_S_AMBIENT),
                  W(hpc::COVER_MAWP_COLD));
    B_RECORD_MAWP(200, T, W(hpc::CYLINDER_S), W(hpc::RING_MAWP), ta, W(hpc::CYLINDER_S_AMBIENT),
                  W(hpc::RING_MAWP_COLD));
    B_RECORD_MAWP(103, T, W(hpc::BOLT_S), W(hpc::GASKET_MAWP), ta, W(hpc::BOLT_S_AMBIENT),
                  W(hpc::GASKET_MAWP_COLD));
}

// The closure's bolts are the front cover's bolting (component 103): their
// material and nominal diameter, and their strength (material header word
// 20) with its limit under test, item 1117 per cent of it (90 % when not
// given), as the flange bolting has them.
void closure_bolting(float bolt) {
    ZMAT(comp::BODY_BOLTING_FIRST + 2) = bolt;
    ZOD(comp::BODY_BOLTING_FIRST + 2) = W(hpc::BOLT_DIAMETER);
    float t = 70.0f;
    B_GET_MAT_PROP(1, bolt, t, 0.0f, 0.0f);
    const float strength = engine().material.result(20);
    cell::bolting_room_yield(comp::BODY_BOLTING_FIRST + 2) = strength;
    cell::bolting_test_stress_limit(comp::BODY_BOLTING_FIRST + 2) =
        strength * bolting_test_fraction();
}

}  // namespace

void B_DCLOSE() {
    host_status_line(1, " B_DCLOSE - High pressure closures");
    RC(rc::ICOMP) = 200.0f;
    clear_words(engine().records.write.word, 1, 200);
    const float L = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;

    // 1. Set-up.
    const float P = ZTYP(comp::TUBE_SIDE) * pressure_factor();
    const float D = ZDIMH(comp::FRONT_HEAD_CYLINDER) + RC(20);
    const float T = ZNO(comp::TUBE_SIDE);
    W(hpc::PRESSURE) = P;
    W(hpc::SEAT_DIAMETER_COPY) = D;
    W(hpc::SEAT_RADIUS) = D / 2;
    W(hpc::TEMPERATURE) = T;
    W(hpc::LEVER_ARM) = 0.75f * L;
    W(hpc::SEAT_CHAMFER) = 0.625f * L;
    W(hpc::GROOVE_GAP) = RC(2) + RC(1) + 0.625f * L;
    W(hpc::GROOVE_SEAT) = D + 0.625f * L;
    W(hpc::RING_DIAMETER) = W(hpc::GROOVE_SEAT) + 2 * W(hpc::GROOVE_GAP);
    W(hpc::SEAT_DIAMETER) = D;
    W(hpc::CYLINDER_OD) = ZOD(comp::FRONT_HEAD_CYLINDER);
    W(hpc::GROOVE_RADIUS) = W(hpc::RING_DIAMETER) / 2;
    W(hpc::COVER_FACTOR) = kCoverFactor;

    // 2. Cover and cylinder, each material replaced by the one its data
    // name for the thickness found (a bounded number of times).
    float mc = ZMAT(comp::FRONT_COVER), my = ZMAT(comp::FRONT_HEAD_CYLINDER);
    float category = 0.0f;
    bool cover_done = false;
    for (int pass = 0; pass < kMaxSubstitutions; ++pass) {
        if (!cover_done && mc > 0) {
            W(hpc::COVER_S) = design_stress(mc, T);
            W(hpc::COVER_SY) = fetch(6, mc, T);
        }
        if (my > 0) {
            category = 0.0f;
            float t = T;
            B_GET_MAT_PROP(1, my, t, 0.0f, 0.0f);
            category = engine().material.result(5);
            W(hpc::CYLINDER_S) = design_stress(my, T);
            W(hpc::CYLINDER_SY) = fetch(6, my, T);
        }
        const float sc = W(hpc::COVER_S);
        W(hpc::COVER_S_COPY) = sc;
        W(hpc::CYLINDER_GIVEN_THICKNESS) = ZTKS(comp::FRONT_HEAD_CYLINDER);
        W(hpc::END_FORCE) = kQuarterPi4 * P * D * D;
        W(hpc::COVER_SHEAR_THICKNESS) = sc * D > 0 ? W(hpc::END_FORCE) / (kShear * sc * D) : 0.0f;
        W(hpc::COVER_THICKNESS_NEEDED) = sc > 0 ? D * std::sqrt(kCoverFactor * P / sc) : 0.0f;
        W(hpc::ALLOWANCE) = category < 3 ? ZDIMA(comp::TUBE_SIDE) : 0.0f;
        W(hpc::COVER_SHEAR_ROUNDED) = up(W(hpc::COVER_SHEAR_THICKNESS));
        W(hpc::COVER_THICKNESS) = up(W(hpc::COVER_THICKNESS_NEEDED) + W(hpc::ALLOWANCE));
        if (!(sc > 0)) B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, P, sc);
        if (!cover_done) {
            const float other = mc > 0 ? fetch(11, mc, T, W(hpc::COVER_THICKNESS)) : 0.0f;
            if (other > 0 && other != mc) {
                mc = other;
                continue;
            }
            cover_done = true;
            ZMAT(comp::FRONT_COVER) = mc;
        }
        const float other = my > 0 ? fetch(11, my, T, W(hpc::COVER_THICKNESS)) : 0.0f;
        if (other > 0 && other != my) {
            my = other;
            continue;
        }
        break;
    }
    ZMAT(comp::FRONT_COVER) = mc;

    // 3. The ring of the cylinder, h >= sqrt(9 F e / (0.8 pi Sy dg)) (which
    // holds its bending to 0.5333 Sy), and the cylinder under its groove: the
    // wall left there (corroded) carries the hoop stress s1 = P dg / (2 t)
    // + 0.6 P (UG-27(c)(1) as a stress) against S E of the cylinder's seam,
    // and with the ring's bending s2 the combined 1.5 sqrt(s1^2 + s2^2)
    // against the yield strength.
    ZMAT(comp::FRONT_HEAD_CYLINDER) = my;
    const float F = W(hpc::END_FORCE);
    const float ring_yield = W(hpc::CYLINDER_SY);
    const float e = W(hpc::LEVER_ARM), dg = W(hpc::RING_DIAMETER);
    W(hpc::RING_HEIGHT_NEEDED) =
        ring_yield * dg > 0 ? std::sqrt(9 * F * e / (kShear * ring_yield * dg)) : 0.0f;
    const float h = up(W(hpc::RING_HEIGHT_NEEDED));
    W(hpc::RING_HEIGHT) = h;
    W(hpc::RING_BENDING) = dg * h > 0 ? 6 * F * e / (dg * kPi4 * h * h) : 0.0f;
    W(hpc::RING_BENDING_LIMIT) = ring_height_bending_limit(ring_yield);
    W(hpc::GROOVE_WALL) =
        (ZOD(comp::FRONT_HEAD_CYLINDER) - W(hpc::RING_DIAMETER)) / 2 - W(hpc::ALLOWANCE);
    W(hpc::JOINT_EFFICIENCY) = cell::cylinder_joint_efficiency(comp::FRONT_HEAD_CYLINDER) > 0
                                   ? cell::cylinder_joint_efficiency(comp::FRONT_HEAD_CYLINDER)
                                   : 1.0f;
    W(hpc::GROOVE_ALLOWABLE) = W(hpc::CYLINDER_S) * W(hpc::JOINT_EFFICIENCY);
    W(hpc::GROOVE_HOOP_STRESS) = P * hoop_per_pressure(W(hpc::GROOVE_WALL));
    W(hpc::COMBINED_STRESS) =
        1.5f * std::sqrt(W(hpc::GROOVE_HOOP_STRESS) * W(hpc::GROOVE_HOOP_STRESS) +
                         W(hpc::RING_BENDING) * W(hpc::RING_BENDING));

    // 4. Bolting and gasket.
    const float bolt = bolt_material();
    W(hpc::BOLT_MATERIAL) = bolt;
    W(hpc::GASKET_MATERIAL) = kGasket;
    const float room = RC(11) < 2 ? 70.0f : 20.0f;
    float t_room = room;
    B_GET_MAT_PROP(2, kGasket, t_room, 0.0f, 0.0f);
    const float y = engine().material.result(2);
    W(hpc::GASKET_Y) = y;
    W(hpc::GASKET_THICKNESS) = engine().material.result(3);
    const float root = RC(11) < 2 ? 0.202f : 130.32233f;
    W(hpc::BOLT_ROOT_AREA) = root;
    float N = 0.5f * L;
    int bolts = 0;
    float area = 0.0f;
    bool settled = false;
    for (int pass = 0; pass < kMaxGasketPasses; ++pass) {
        W(hpc::GASKET_HALF_WIDTH) = N / 2;
        W(hpc::SEATING_LOAD) = D * kPi4 * (N / 2) * y;
        const float sb = design_stress(bolt, T);
        W(hpc::BOLT_S) = sb;
        if (!(sb > 0) || !(y > 0)) {
            B_EMIT_MESSAGE(kMsgPressureBeyondFormula, msg::ERROR, sb, y);
            settled = true;
            break;
        }
        W(hpc::BOLT_AREA_NEEDED) = W(hpc::SEATING_LOAD) / sb;
        if (W(hpc::BOLT_AREA_NEEDED) > area) {
            while (root * static_cast<float>(bolts) < W(hpc::BOLT_AREA_NEEDED) && bolts < kMaxBolts)
                bolts += 4;
            area = root * static_cast<float>(bolts);
        }
        W(hpc::BOLT_COUNT) = static_cast<float>(bolts);
        W(hpc::BOLT_AREA) = root * static_cast<float>(bolts);
        W(hpc::GASKET_WIDTH_NEEDED) =
            D > 0 ? (sb * W(hpc::BOLT_AREA) + F) / (kPi4 * D * 2 * y) : 0.0f;
        if (W(hpc::GASKET_WIDTH_NEEDED) <= N) {
            settled = true;
            break;
        }
        N = up(W(hpc::GASKET_WIDTH_NEEDED));
    }
    if (!settled) B_EMIT_MESSAGE(kMsgSearchBound, msg::LIMIT, N, 0.0f);
    W(hpc::GASKET_WIDTH) = N;

    // 5. Finish.
    W(hpc::GASKET_OD) = D + N;
    W(hpc::GASKET_ID) = W(hpc::GASKET_OD) - 2 * N;
    W(hpc::BOLT_DIAMETER) = kBoltDiameter * L;
    checks();
    rate(my, mc, bolt, T);
    ZTYP(comp::FRONT_COVER) = 4.0f;
    ZTKS(comp::FRONT_COVER) = W(hpc::COVER_THICKNESS);
    ZOD(comp::FRONT_COVER) = D + RC(2);
    ZMAT(comp::BODY_GASKET_FIRST + 2) = kGasket;
    ZTKS(comp::BODY_GASKET_FIRST + 2) = W(hpc::GASKET_THICKNESS);
    ZOD(comp::BODY_GASKET_FIRST + 2) = W(hpc::GASKET_OD);
    ZDIMA(comp::BODY_GASKET_FIRST + 2) = W(hpc::GASKET_ID);
    ZDIMI(comp::BODY_GASKET_FIRST + 2) = W(hpc::RING_HEIGHT);
    ZDIMJ(comp::BODY_GASKET_FIRST + 2) = W(hpc::COVER_SHEAR_ROUNDED);
    cell::closure_cover_required_thickness() = W(hpc::COVER_THICKNESS_NEEDED);
    cell::closure_cover_thickness() = W(hpc::COVER_THICKNESS);
    ZMAT(comp::HIGH_PRESSURE_CLOSURE) = ZMAT(comp::FRONT_HEAD_CYLINDER);
    closure_bolting(bolt);
    int64_t status = 0;
    DSKIO(2, 1, 2, 200, status);
}

}  // namespace hx
