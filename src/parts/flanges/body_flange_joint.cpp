#include "parts/flanges/body_flange_joint.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/not_given.h"
#include "data/record_word_ref.h"
#include "data/ts_flange_loads.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/designed_flange.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/flanges/flange_args.h"
#include "parts/flanges/flange_record.h"
#include "parts/flanges/given_cells.h"
#include "run/mawp_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

inline constexpr int64_t kMsgBoltingMaterial = 287;
inline constexpr int64_t kMsgGasketMaterial = 288;
inline constexpr int64_t kMsgCylinderMaterial = 290;
inline constexpr int64_t kMsgGasketFactor = 869;
inline constexpr int64_t kMsgStubStress = 865;
inline constexpr int64_t kMsgCoverThin = 203;
inline constexpr int64_t kMsgFlangeBelowCover = 9;

// kind, flange, mate, tubesheet, cylinder, head, other cylinder, (8), cover,
// gasket, second gasket, bolting, side code, end cylinder, (15).
constexpr FlangeJoint kJoints[10] = {
    {2, 17, 0, 24, 2, 5, 1, 0, 0, 31, 0, 101, 0, 2, 0},
    {2, 18, 0, 25, 3, 6, 1, 0, 0, 32, 0, 102, 0, 3, 0},
    {1, 19, 0, 0, 2, 0, 0, 0, 5, 33, 0, 103, 0, 2, 0},
    {1, 20, 0, 0, 3, 0, 0, 0, 6, 34, 0, 104, 0, 3, 0},
    {4, 17, 21, 0, 2, 5, 1, 126, 0, 31, 35, 101, 0, 2, 0},
    {1, 22, 0, 0, 1, 0, 0, 0, 7, 36, 0, 105, 1, 3, 0},
    {3, 23, 22, 0, 4, 7, 1, 0, 0, 36, 36, 105, 2, 3, 0},
    {2, 21, 0, 24, 1, 0, 2, 5, 0, 35, 0, 101, 1, 2, 0},
    {2, 19, 0, 0, 2, 0, 1, 0, 5, 33, 0, 103, 0, 2, 0},
    {2, 20, 0, 0, 3, 0, 1, 0, 6, 34, 0, 104, 0, 2, 0},
};
constexpr FlangeJoint kJointsAlt[10] = {
    {3, 17, 21, 0, 2, 5, 1, 0, 0, 31, 0, 101, 0, 2, 0},
    {3, 18, 22, 0, 3, 6, 1, 0, 0, 32, 0, 102, 0, 3, 0},
    {1, 19, 0, 0, 2, 0, 0, 0, 5, 33, 0, 103, 0, 2, 0},
    {1, 20, 0, 0, 3, 0, 0, 0, 6, 34, 0, 104, 0, 3, 0},
    {1, 21, 0, 0, 1, 0, 2, 5, 5, 31, 0, 101, 0, 2, 0},
    {1, 22, 0, 0, 1, 0, 3, 6, 6, 32, 0, 102, 0, 3, 0},
    {3, 18, 22, 0, 3, 6, 1, 0, 0, 32, 36, 102, 0, 3, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

WordLvalue W(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().calc_args.word, n, at);
}
float up(float x) {
    return B_ROUND_TO_STEP(x, 1, RC(1));
}
float header_word(float material, int w) {
    if (!(material > 0)) return 0;
    float t = 70;
    fetch_mat_prop(1, material, t);
    return engine().material.result(w);
}
float allowable(float material, float temperature) {
    if (!(material > 0)) return 0;
    float t = temperature;
    fetch_mat_prop(5, material, t);
    return design_stress_from_fetch(engine().material.result(1), material);
}
bool lap_type(float type) {
    return type == 31 || type == 32 || type == 53;
}

// The values of one joint that the result steps use.
struct Joint {
    FlangeJoint r{};
    int number = 0, flag = 0, cyl = 0, other = 0;
    float t_design = 0;  // the flange thickness of the design run
    float idc = 0, ido = 0, side_allowance = 0, side_value = 0;
    bool f1 = false, f2 = false;
    float d202 = 0, d203 = 0, s0 = 0.1875f, t0 = 70;
    bool has_d202 = false, has_d203 = false;
    int own_side = 125;
};

// The given values of the joint's cells as the first call of the run found
// them: every later call starts from them, so that allowances and cover
// depths written back by one pass are not added again by the next.
void restore_given(const Joint& j) {
    keep_given_cells(
        engine().flange_tables.joint_given,
        {j.r.flange, j.r.mate, j.r.sheet, j.r.cover, j.r.gasket, j.r.gasket2, j.r.bolting,
         j.r.flange + 90, j.r.mate > 0 ? j.r.mate + 90 : 0, j.r.cover > 0 ? j.r.cover + 113 : 0});
}

// Words 1 to 50 of the first record of a cylinder into `first`; its inside
// diameter; the allowable of its material at T0 (divided by 0.85 under
// general note code 1).
float read_cylinder(int comp, int first, float t0, float& cold_allowable) {
    int64_t not_stored = 1;
    DSKIO(1, 1, 0, comp, not_stored);
    auto& rec = engine().records.read.word;
    // The words go over with whether a routine of the run wrote them.
    auto& args = engine().calc_args.word;
    for (int k = 1; k <= 50; ++k) {
        if (not_stored == 0)
            args(first + k - 1) = rec(k);
        else
            args(first + k - 1) = 0.0f;
    }
    if (not_stored != 0 && ZOD(comp) > 0 && ZTKS(comp) > 0) {
        // A cylinder whose calculation stored no record: its inside and
        // outside diameters, wall and material from its cells.
        W(first) = ZOD(comp) - 2.0f * ZTKS(comp);
        W(first + 3) = ZTKS(comp);
        W(first + 4) = ZOD(comp);
        W(first + 13) = ZMAT(comp);
    }
    const float material = W(first + 13);
    cold_allowable = allowable(material, t0);
    if (material > 0) {
        FixedText<3> note;
        float tdt = 0, twice = 0, code = 0;
        B_STRESS_TABLE_NOTES(material, note, tdt, 0.0f, t0, twice, code);
        if (trunc_to_int(code) == 1) cold_allowable /= 0.85f;
    }
    return W(first + 4) - 2.0f * W(first + 3);
}

void clear_flange_cells(const Joint& j) {
    const int f = j.r.flange;
    ZDIMF(f + 7) = 0;
    ZOD(f) = ZTKS(f) = ZDIMA(f) = ZDIMC(f) = ZDIME(f) = ZDIMG(f) = 0;
    ZOD(j.r.gasket) = ZDIMA(j.r.gasket) = ZTKS(j.r.gasket) = 0;
    ZOD(j.r.bolting) = ZNO(j.r.bolting) = ZDIMA(j.r.bolting) = 0;
    if (j.r.cover > 0 && ZTYP(j.r.cover) == 1 && !(A(19, j.r.cover + 3) > 0)) ZTKS(j.r.cover) = 0;
}
void clear_mate_cells(const Joint& j) {
    const int m = j.r.mate;
    ZOD(m) = ZTKS(m) = ZDIMA(m) = ZDIMC(m) = ZDIME(m) = ZDIMG(m) = 0;
    ZDIMA(j.r.bolting) = 0;
}
void copy_flange_cells(const Joint& j) {
    const int f = j.r.flange, b = j.r.bolting, g = j.r.gasket;
    W(fca::OUTSIDE_DIAMETER) = ZOD(f);
    W(fca::BOLT_CIRCLE) = ZDIMA(b);
    W(fca::THICKNESS) = ZTKS(f);
    W(fca::HUB_LENGTH) = ZDIMC(f);
    W(fca::HUB_SLOPE) = ZDIMG(f);
    // A standard flange's ZDIME is its hub wall, not a given weld.
    W(fca::WELD) = ZTYP(f) >= 50 ? 0.0f : ZDIME(f);
    W(fca::STUB_OD) = A(20, f);
    W(fca::BOLT_DIAMETER) = ZOD(b);
    W(fca::BOLT_COUNT) = ZNO(b);
    W(fca::GASKET_OD) = ZOD(g);
    W(fca::GASKET_WIDTH) = ZDIMA(g);
    W(fca::GASKET_THICKNESS) = ZTKS(g);
}
void copy_mate_cells(const Joint& j) {
    const int m = j.r.mate;
    W(fca::OUTSIDE_DIAMETER_MATING) = ZOD(m);
    W(fca::BOLT_CIRCLE_MATING) = ZDIMA(j.r.bolting);
    W(fca::THICKNESS_MATING) = ZTKS(m);
    W(fca::HUB_LENGTH_MATING) = ZDIMC(m);
    W(fca::HUB_SLOPE_MATING) = ZDIMG(m);
    W(fca::WELD_MATING) = ZTYP(m) >= 50 ? 0.0f : ZDIME(m);
    W(fca::STUB_OD_MATING) = ZDIMA(m);
}

// Per-flange input items: index of the flange in the item groups.
int item_index(int flange) {
    switch (flange) {
        case 19:
            return 0;
        case 17:
            return 1;
        case 21:
            return 2;
        case 22:
            return 3;
        case 23:
            return 4;
        case 18:
            return 5;
        case 20:
            return 6;
        default:
            return -1;
    }
}

void per_flange_items(const Joint& j) {
    static constexpr int kGroups[] = {1515, 2961, 1551, 2971, 1678};
    for (int g : kGroups)
        for (int k = 0; k < 7; ++k)
            if (X(g + k) < 0) X(g + k) = 0;
    const int k = item_index(j.r.flange);
    if (k >= 0) {
        if (j.r.flange == 17 && X(1679) == 1) X(1679) = 0;
        W(fca::SFO_GIVEN) = X(1515 + k);
        W(fca::SFA_GIVEN) = X(2961 + k);
        W(fca::SB_GIVEN) = X(1551 + k);
        W(fca::SA_GIVEN) = X(2971 + k);
        W(fca::GASKET_STRESS_ALLOWED) = X(1678 + k);
    }
    const int km = item_index(j.r.mate);
    if (j.r.mate > 0 && km >= 0) {
        W(fca::SFO_GIVEN_MATING) = X(1515 + km);
        W(fca::GASKET_STRESS_ALLOWED_MATING) = X(1678 + km);
        if (j.r.mate >= 21 && j.r.mate <= 23) W(fca::SFA_GIVEN_MATING) = X(2961 + km);
    }
}

// Side code: pressures, temperatures and external pressures of both faces.
// The pressures go to the flange calculation in the stress unit.
void side_values(Joint& j) {
    const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
    const int code = j.r.side;
    const float g = side_pressure_to_stress_unit();
    const float ps = g * RC(rc::SHELL_DESIGN_PRESSURE), pt = g * RC(rc::TUBE_DESIGN_PRESSURE);
    const float ts = ZNO(comp::SHELL_SIDE), tt = ZNO(comp::TUBE_SIDE);
    const float es = g * RC(rc::SHELL_VACUUM_PRESSURE), et = g * RC(rc::TUBE_VACUUM_PRESSURE);
    bool shell_both = false;
    if (code == 0) {
        W(fca::P_MATING) = ps, W(fca::P) = pt, W(fca::T_MATING) = ts, W(fca::T) = tt,
        W(fca::SECOND_PRESSURE_MATING) = es, W(fca::SECOND_PRESSURE) = et;
        j.own_side = 125;
        if (trunc_to_int(X(1105)) != 2) {
            if (ZDIMG(comp::SHELL_SIDE_2) != 0) W(fca::T_MATING) = ZDIMG(comp::SHELL_SIDE_2);
            if (ZDIMG(comp::TUBE_SIDE_2) != 0) W(fca::T) = ZDIMG(comp::TUBE_SIDE_2);
        }
    } else if (code == 1) {
        W(fca::P_MATING) = pt, W(fca::P) = ps, W(fca::T_MATING) = tt, W(fca::T) = ts,
        W(fca::SECOND_PRESSURE_MATING) = et, W(fca::SECOND_PRESSURE) = es;
        j.own_side = 124;
        if (kind >= 2 && kind <= 4 && !(ZMAT(comp::BODY_FLANGE_FIRST) > 0)) {
            W(fca::P_MATING) = ps;
            W(fca::T_MATING) = ts;
            shell_both = true;
        }
        if (ZDIMG(comp::SHELL_SIDE_2) != 0) W(fca::T) = ZDIMG(comp::SHELL_SIDE_2);
        if (ZDIMG(comp::TUBE_SIDE_2) != 0) W(fca::T_MATING) = ZDIMG(comp::TUBE_SIDE_2);
        if (shell_both) {
            if (ZDIMG(comp::SHELL_SIDE_2) != 0) W(fca::T_MATING) = ZDIMG(comp::SHELL_SIDE_2);
            if (ZDIMG(comp::TUBE_SIDE_2) != 0) W(fca::T) = ZDIMG(comp::TUBE_SIDE_2);
        }
    } else {
        W(fca::P_MATING) = ps, W(fca::P) = ps, W(fca::T_MATING) = ts, W(fca::T) = ts,
        W(fca::SECOND_PRESSURE_MATING) = es, W(fca::SECOND_PRESSURE) = es;
        j.own_side = 124;
        if (ZDIMG(comp::SHELL_SIDE_2) != 0)
            W(fca::T_MATING) = W(fca::T) = ZDIMG(comp::SHELL_SIDE_2);
    }
    if (j.r.kind == 1) W(fca::P_MATING) = W(fca::T_MATING) = 0;
    j.side_allowance = ZDIMA(j.own_side);
    j.side_value = ZDIMB(j.own_side);
}

void store_xfl(int comp) {
    int64_t status = 0;
    DSKIO(2, 1, 5, comp, status);
}

// The flange loads the tubesheet analyses take from the joint just
// designed. Flanges 17 and 18 fill their side's words; the operating load of
// the shell-side gasket of a joint bolted through the tubesheet (the mating
// flange's Wm1') fills the shell-flange slot (word 27 front, 28 rear). The
// shell flange 21 bolted alone to the tubesheet fills the shell-flange slot
// with its own operating and seating loads (words 27 and 31) whatever the
// front end is: UHX-12 and UHX-14 configuration e take W* from them. With a
// type-C front end (channel integral with the tubesheet, no flange 17) the
// shell flange also takes the front side's words.
void ts_flange_loads(int flange, bool mated) {
    using L = TS_FLANGE_LOADS;
    auto& t = engine().ts_flange_loads.word;
    if (flange == 17 || flange == 18) {
        const int s = flange - 17;  // 0 front, 1 rear
        t(L::G + s) = XFL(xfl::G_REACTION);
        t(L::BOLT_CIRCLE + s) = XFL(xfl::BOLT_CIRCLE);
        t(L::W_OPERATING + s) = XFL(xfl::WM1_LOAD);
        t(L::W_SEATING + s) = XFL(xfl::W);
        t(L::ARM_HG + s) = XFL(xfl::ARM_HG);
        t(L::WM1_CHANNEL + s) = XFL(xfl::WM1);
        if (mated) t(L::WM1_SHELL + s) = XFL(xfl::WM1_MATING);
        t(L::W_CHANNEL + s) = XFL(xfl::W);
    } else if (flange == 21) {
        if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 31) {
            t(L::G) = XFL(xfl::G_REACTION);
            t(L::BOLT_CIRCLE) = XFL(xfl::BOLT_CIRCLE);
            t(L::W_OPERATING) = XFL(xfl::WM1_LOAD);
            t(L::W_SEATING) = XFL(xfl::W);
            t(L::ARM_HG) = XFL(xfl::ARM_HG);
        }
        t(L::WM1_SHELL) = XFL(xfl::WM1);
        t(L::W_SHELL) = XFL(xfl::W);
    }
}

// Stub ring r of a lap-joint flange on cylinder material `material`.
void stub_ring(int r, float thickness, float od, float id, float b, float material, float temp) {
    ZTKS(r) = thickness;
    ZOD(r) = od;
    ZDIMA(r) = id;
    ZDIMB(r) = b;
    ZMAT(r) = std::max(material, header_word(material, 7));
    const float limit = 0.8f * allowable(ZMAT(r), temp);
    A(17, r) = limit;
    if (ZDIMD(r) > 0 && limit > 0 && ZDIMD(r) > limit)
        B_EMIT_MESSAGE(kMsgStubStress, msg::WARNING, ZDIMD(r), limit);
}

float face_item(int flange) {
    static constexpr int kItems[] = {3156, 3160, 3155, 3161, 3157, 3158, 3159};
    return flange >= 17 && flange <= 23 ? X(kItems[flange - 17]) : 0.0f;
}

// The record words of one flange's hub: g1, hub length, corrosion, slope.
struct HubWords {
    int g1, length, corrosion, slope;
};

// Hub cells of a hubbed flange (types 18-20, 25-27, 40-42): hub length and
// slope, the hub total (further column 31), the per-flange hub values of
// component flange + 14 and the thickness plus hub length (column 16).
void hub_cells(int f, float s0, float thickness, const HubWords& w) {
    const int type = trunc_to_int(ZTYP(f));
    if (!((type >= 40 && type <= 42) || (type >= 18 && type <= 20) || (type >= 25 && type <= 27)))
        return;
    const float g1 = XFL(w.g1);
    ZDIMC(f) = XFL(w.length);
    A(31, f) = ZDIMF(f) + g1 + XFL(w.corrosion);
    A(31, f + 14) = g1;
    A(27, f + 14) = 0.25f * g1;
    A(26, f + 14) = std::max(s0, 0.25f * g1);
    A(30, f + 14) = XFL(w.corrosion);
    ZDIMG(f) = XFL(w.slope);
    cell::body_flange_overall_length(f) = thickness + XFL(w.length);
}

// The results of the design run written back (steps 1 to 11).
void write_back(Joint& j) {
    const int f = j.r.flange, b = j.r.bolting, g = j.r.gasket;
    const float clearance = RC(2);
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const int type = trunc_to_int(ZTYP(f));
    // 1. Tubesheet flange.
    if (j.r.sheet > 0 && ZMAT(j.r.sheet) > 0) {
        const int s = j.r.sheet;
        if (!(ZTKS(s) > 0) || ZTKS(s) < XFL(xfl::PARTNER_VALUE)) ZTKS(s) = XFL(xfl::PARTNER_VALUE);
        ZOD(s) = XFL(xfl::OUTSIDE_DIAMETER);
        ZDIMI(s) = XFL(xfl::PARTNER_VALUE);
        if (j.other > 0) ZDIMA(s) = up(0.125f * lf + ZOD(j.other));
    }
    // 2. Designed flange.
    if (type < 50) {
        ZOD(f) = XFL(xfl::OUTSIDE_DIAMETER);
        ZTKS(f) = ZDIMI(f) = XFL(xfl::THICKNESS);
        ZDIMA(b) = XFL(xfl::BOLT_CIRCLE);
        ZNO(b) = XFL(xfl::BOLT_COUNT);
        ZOD(b) = XFL(xfl::BOLT_DIAMETER);
        ZDIMC(b) = XFL(xfl::BOLT_DIAMETER) + clearance;
        ZOD(g) = XFL(xfl::GASKET_OD);
        ZTKS(g) = XFL(xfl::GASKET_THICKNESS);
        ZDIMA(g) = XFL(xfl::GASKET_WIDTH);
        // The gasket's retained outer ring, when it has one (0: none).
        A(16, g) = given(engine().records.write.word, xfl::RETAINED_RING_OD).value_or(0.0f);
    }
    // 3. Stub ring of a lap-joint flange.
    if (lap_type(ZTYP(f)) || A(24, f + 7) != 0) {
        const float od =
            XFL(xfl::RETAINED_RING_OD) > 0 ? XFL(xfl::RETAINED_RING_OD) : XFL(xfl::LAP_OD);
        const float temp =
            (j.cyl >= 5 && j.cyl <= 7) ? W(fca::NECK_HEAD_TEMPERATURE) : W(fca::NECK_TEMPERATURE);
        stub_ring(f + 90, up(W(fca::NECK_T)), od, j.idc, W(fca::NECK_OD), ZMAT(j.cyl), temp);
    }
    // 4. Allowances and face diameter.
    const bool faced = ZNO(j.r.end) == 1 || ZNO(g) == 1;
    if (faced && (!lap_type(ZTYP(f)) || j.flag == 4)) {
        if (!j.f1) {
            ZDIMB(f) = up(RC(19));
            if (j.has_d202) ZDIMB(f) = j.d202;
        }
        if (!(ZDIMD(f) > 0)) ZDIMD(f) = XFL(xfl::GASKET_OD) + clearance;
        if (trunc_to_int(face_item(f)) == 3) ZDIMD(f) = XFL(xfl::GASKET_OD);
        if (const Given<float> ring = given(engine().records.write.word, xfl::RETAINED_RING_OD);
            ring.value_or(0.0f) > 0)
            ZDIMD(f) = clearance + ring.value_or(0.0f);
        ZDIMD(f) = up(ZDIMD(f));
        if (type >= 20 && type <= 29 && !(ZDIMF(f) > 0)) ZDIMF(f) = RC(20);
    }
    // 5. Hub.
    // A standard flange (type 50 and up) is not sized, and hub_cells sets
    // no cell for it: its thickness word is not read.
    hub_cells(f, j.s0, type < 50 ? XFL(xfl::THICKNESS) : 0.0f,
              {xfl::HUB_G1, xfl::HUB_LENGTH, xfl::CORROSION, xfl::HUB_SLOPE});
    // A standard flange keeps the hub wall its table gave (the moments of
    // the next pass read it again); only a designed flange takes the hub
    // length the calculation used.
    if (type < 50)
        ZDIME(f) = (type == 31 || type == 41 || type == 42)
                       ? 0.0f
                       : XFL(xfl::HUB_LENGTH_USED + xfl::OWN_BLOCK_OFFSET);
    ZDIME(f + 7) = XFL(xfl::G0_ROUNDED);
    cell::flange_settled_inside_diameter(f) = j.idc;
    // 6. Bore.
    float bore = j.idc;
    if ((type >= 11 && type <= 13) || (type >= 15 && type <= 24)) bore = ZOD(j.cyl) + clearance;
    if (type == 31 || type == 32) {
        bore = up(ZOD(j.cyl) + clearance);
        cell::flange_settled_inside_diameter(f) = bore;
    }
    const float form = header_word(ZMAT(j.cyl), 4);
    if (form != 1 && form != 25) bore = up(bore);
    if (f == 17 && type == 41 && X(3186) > 0) bore = X(3186);
    if (f == 18 && type == 41 && X(3190) > 0) bore = X(3190);
    if (type < 50) ZDIMA(f) = bore;
    // 7. Stored thickness with its allowances.
    if (j.flag == 1 && !j.f1) ZDIMB(f) = RC(11) <= 1 ? 0.4375f : 11.0f;
    ZTKS(f) = ZTKS(f) + ZDIMF(f) + ZDIMB(f);
    ZDIMB(g) = 2.0f * XFL(xfl::RIB_WIDTH);
    // The gasket reaction diameter G of the flange's own gasket: the copy of
    // its block taken before a mating flange was evaluated, the block itself
    // in a joint without one (a bonnet or channel flange bolted alone to the
    // tubesheet: the channel gasket Gc of the tubesheet analyses).
    ZDIMD(g) = XFL(j.r.mate > 0 ? xfl::G_REACTION + xfl::OWN_BLOCK_OFFSET : xfl::G_REACTION);
    if (j.r.gasket2 > 0) ZDIMD(j.r.gasket2) = XFL(xfl::G_MATING);
}

// TEMA RCB-9.21: the deflection that the cover pages report and judge is
// that of the cover as built, at its net thickness tn (the thickness set
// less the allowance added to the required one). The design call met a
// cover whose thickness was not yet set and worked it at the required
// thickness; the deflection goes as 1/t^3, and td, the thickness at the
// limit, gives it at tn: d = limit (td/tn)^3. It replaces word
// COVER_DEFLECTION of the flange's stored record. A clad cover keeps the
// value of its call (its cladding enters td twice).
void as_built_cover_deflection(int flange, int cover, float allowance) {
    const float limit = XFL(xfl::COVER_DEFLECTION_LIMIT);
    const float td = XFL(xfl::COVER_T_DEFLECTION);
    const float tn = ZTKS(cover) - allowance;
    if (!(limit > 0) || !(td > 0) || !(tn > 0) || XFL(xfl::COVER_CLADDING) > 0) return;
    const float r = td / tn;
    RecordBuffers& read = engine().records.read;
    const RecordBuffers kept = read;
    int64_t status = 0;
    DSKIO(1, 1, 0, flange, status);
    if (status == 0) {
        read.word(xfl::COVER_DEFLECTION) = limit * r * r * r;
        DSKIO(2, 3, 5, flange, status);
    }
    read = kept;
}

// 8. The bolted cover's thickness and its record.
void cover_results(Joint& j, float cover_record[100]) {
    const int c = j.r.cover, f = j.r.flange, g = j.r.gasket;
    ZOD(c) = XFL(xfl::OUTSIDE_DIAMETER);
    float a0 = A(27, c) > 0 ? 0.0f : j.side_allowance;
    float e = 0, d = 0;
    if (ZNO(j.r.end) == 1 || ZNO(g) == 1) {
        e = j.has_d203 ? j.d203 : RC(20);
        const int t = trunc_to_int(ZTYP(f));
        if ((t >= 30 && t <= 32) || ZNO(g) == 0) e = 0;
        d = RC(204) > 0 ? RC(31) * RC(204) : RC(19);
        e = up(e);
        d = up(d);
        if (a0 < d && ZDIMC(comp::TUBE_SIDE) != 1) a0 = d;
    }
    float tl = 0, tr = 0;
    float allowance = -1;  // the allowance in tr; none known for a lined cover
    const float cyl_material = ZMAT(j.cyl);
    const bool lined =
        (header_word(ZMAT(c), 5) < 3 && header_word(cyl_material, 5) > 2) || ZMAT(c + 113) > 0;
    float ml = header_word(cyl_material, 7);
    if (!(ml > 0)) ml = cyl_material;
    if (lined && !(ZMAT(c) == ml && !(ZMAT(c + 113) > 0))) {
        if (!(ZTYP(c + 113) > 0)) ZTYP(c + 113) = 1;
        if (!(ZMAT(c + 113) > 0)) ZMAT(c + 113) = ml;
        if (!(A(25, c) > 0)) A(25, c) = ml;
        const int item = c == 5 ? 271 : c == 6 ? 321 : 371;
        const float lod = X(item) > 0 ? X(item) : ZOD(c);
        if (!(ZOD(c + 113) > 0)) ZOD(c + 113) = lod;
        tl = e + a0 + (ZOD(c) <= lod ? RC(2) : 0.0f);
        if (X(item - 1) > 0) tl = X(item - 1);
        if (!(A(27, c) > 0)) A(27, c) = tl;
        if (!(ZTKS(c + 113) > 0)) ZTKS(c + 113) = tl;
        if (!(X(185) > 0)) cell::clad_plate_kind() = 2;
        tr = XFL(xfl::COVER_T_REQUIRED) +
             ((A(27, c) > 0 && cell::clad_plate_kind() == 2) ? tl : 0.0f);
    } else {
        const float c27 = A(27, c);
        float x = a0;
        if (c27 > 0 && a0 > c27)
            x = a0 - c27;
        else if (c27 > a0 && cell::clad_plate_kind() > 1)
            x = c27;
        else if (c27 > a0)
            x = 0;
        tr = x + XFL(xfl::COVER_T_REQUIRED);
        tl = 0;
        allowance = x;
    }
    j.side_allowance = a0;  // the cover allowance of the rating runs
    if (!(ZDIMD(c) > 0)) ZDIMD(c) = d;
    if (!(ZDIME(c) > 0)) ZDIME(c) = e;
    if (!(ZTKS(c) > 0)) {
        ZTKS(c) = up(tr);
    } else if (tl + ZTKS(c) < tr) {
        const float entry = RC(10);
        RC(10) = static_cast<float>(c);
        B_EMIT_MESSAGE(kMsgCoverThin, msg::WARNING, tr, tl + ZTKS(c));
        RC(10) = entry;
    }
    const float l = std::max(A(23, c + 113), A(24, c + 113));
    ZDIMB(c) = ZTKS(c + 113) - ZDIMD(c) + ZTKS(c);
    if (ZTKS(c) - e - d < l && !(A(19, c + 3) > 0)) {
        ZTKS(c) = up(e + d + l);
        ZDIMB(c) = ZTKS(c) - ZDIMD(c);
    }
    if (allowance >= 0) as_built_cover_deflection(f, c, allowance);
    for (int k = 0; k < 100; ++k) cover_record[k] = 0;
    const bool code1 = trunc_to_int(ZDIMG(comp::GENERAL_CODES)) == 1;
    const float t_bolt = std::max(XFL(xfl::COVER_T_OPERATING), XFL(xfl::COVER_T_SEATING));
    cover_record[0] = j.idc;
    cover_record[1] = code1 ? XFL(xfl::COVER_E) : 1.0f;
    cover_record[2] =
        trunc_to_int(RC(24)) == 2 ? std::max<float>(t_bolt, XFL(xfl::COVER_E)) : t_bolt;
    cover_record[3] = ZTKS(c);
    cover_record[4] = XFL(xfl::OUTSIDE_DIAMETER);
    cover_record[5] = cover_record[8] = XFL(xfl::COVER_S);
    cover_record[7] = cover_record[14] = 1.0f;
    cover_record[9] = cover_record[2];
    cover_record[11] = j.side_value;
    cover_record[12] = A(27, c) > 0 ? 0.0f : ZDIMA(j.own_side);
    cover_record[13] = ZMAT(c);
    cover_record[22] = XFL(xfl::COVER_T_DEFLECTION_NEED);
    for (int k = 0; k < 4; ++k) cover_record[29 + k] = XFL(xfl::CODE2_WORDS + k);
    cover_record[33] = XFL(xfl::COVER_G);
}

// 10. The mating flange.
void mate_results(Joint& j) {
    const int m = j.r.mate, f = j.r.flange;
    const float clearance = RC(2);
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const int type = trunc_to_int(ZTYP(m));
    if (ZTYP(f) < 50) {
        store_xfl(m);
        cell::flange_bolt_load(m) = XFL(xfl::W + xfl::OWN_BLOCK_OFFSET);
        ZOD(m) = XFL(xfl::OUTSIDE_DIAMETER);
        ZTKS(m) = ZDIMI(m) = XFL(xfl::THICKNESS_MATING);
        if (j.r.gasket2 > 0) {
            ZOD(j.r.gasket2) = XFL(xfl::GASKET_OD_MATING);
            ZDIMA(j.r.gasket2) = XFL(xfl::GASKET_WIDTH_MATING);
            ZTKS(j.r.gasket2) = XFL(xfl::GASKET_THICKNESS_MATING);
            A(16, j.r.gasket2) = XFL(xfl::RETAINED_RING_OD_MATING);
        }
    } else if (trunc_to_int(X(1638)) != 1) {
        cell::flange_bolt_load(m) = XFL(xfl::W + xfl::OWN_BLOCK_OFFSET);
    }
    if (lap_type(type)) {
        const float od = XFL(xfl::RETAINED_RING_OD_MATING) > 0 ? XFL(xfl::RETAINED_RING_OD_MATING)
                                                               : XFL(xfl::LAP_OD_MATING);
        stub_ring(m + 90, up(std::max<float>(0.25f * lf, W(fca::BODY_T))), od, j.ido, ZDIMB(m + 90),
                  ZMAT(comp::SHELL), W(fca::BODY_TEMPERATURE));
    }
    if (type >= 50) return;
    if (!lap_type(type)) {
        if (!(ZDIMD(m) > 0)) ZDIMD(m) = XFL(xfl::GASKET_OD) + clearance;
        if (XFL(xfl::RETAINED_RING_OD_MATING) > 0)
            ZDIMD(m) = m == 22 ? XFL(xfl::RETAINED_RING_OD_MATING)
                               : clearance + XFL(xfl::RETAINED_RING_OD_MATING);
        ZDIMD(m) = up(ZDIMD(m));
        const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
        if (kind == 3 && m == 22 && j.flag != 1)
            ZDIMD(comp::BODY_FLANGE_FIRST + 5) = ZDIMD(f) - clearance;
        if (kind == 5 && (m == 21 || m == 22)) ZDIMD(m) = ZDIMD(f) - clearance;
    }
    float bm = j.has_d203 ? j.d203 : RC(20);
    if (trunc_to_int(ZTKS(comp::TUBE_SIDE)) != 5 && m == 21) bm = j.has_d202 ? j.d202 : RC(19);
    bm = up(bm);
    if (!j.f2) {
        if (ZNO(j.r.end) == 1) ZDIMB(m) = bm;
        if (j.r.gasket2 > 0 && ZNO(j.r.gasket2) == 1) ZDIMB(m) = bm;
    }
    if (j.flag == 1) {
        const float v = RC(11) <= 1 ? 0.4375f : 11.0f;
        if (!j.f1) ZDIMB(f) = v;
        if (!j.f2) ZDIMB(m) = v;
    }
    if (j.r.gasket2 > 0 && ZDIMB(m) > 0) ZNO(j.r.gasket2) = 1;
    hub_cells(
        m, j.s0, ZTKS(m),
        {xfl::HUB_G1_MATING, xfl::HUB_LENGTH_MATING, xfl::CORROSION_MATING, xfl::HUB_SLOPE_MATING});
    // A standard mate keeps its table's hub wall, as the flange does.
    if (type < 50)
        ZDIME(m) = (type == 31 || type == 41 || type == 42) ? 0.0f : XFL(xfl::HUB_LENGTH_USED);
    ZDIME(m + 7) = XFL(xfl::G0_ROUNDED_MATING);
    if (type >= 20 && type <= 29 && !(ZDIMF(m) > 0)) ZDIMF(m) = RC(20);
    cell::flange_settled_inside_diameter(m) = j.ido;
    ZTKS(m) = ZTKS(m) + ZDIMB(m) + ZDIMF(m);
    float bore = j.ido;
    if ((type >= 11 && type <= 13) || type == 15 || type == 16 || (type >= 21 && type <= 23))
        bore = ZOD(j.other) + clearance;
    if (lap_type(type)) {
        bore = ZOD(j.other) + clearance;
        cell::flange_settled_inside_diameter(m) = up(bore);
    }
    ZDIMA(m) = up(bore);
}

// 12. The rating runs at design and at ambient temperature.
void rating_runs(const Joint& j) {
    const int f = j.r.flange, m = j.r.mate, b = j.r.bolting, s = j.r.sheet, c = j.r.cover;
    const bool joint910 = j.number == 9 || j.number == 10;
    W(fca::THICKNESS) = joint910 ? j.t_design : ZTKS(f) - ZDIMB(f) - ZDIMF(f);
    W(fca::BOLT_CIRCLE) = ZDIMA(b);
    W(fca::BOLT_COUNT) = ZNO(b);
    W(fca::BOLT_DIAMETER) = ZOD(b);
    W(fca::OUTSIDE_DIAMETER) = ZOD(f);
    W(fca::HUB_LENGTH) = ZDIMC(f);
    W(fca::HUB_SLOPE) = ZDIMG(f);
    W(fca::GASKET_WIDTH) = ZDIMA(j.r.gasket);
    W(fca::GASKET_OD) = lap_type(ZTYP(f)) ? ZOD(f + 90) : ZOD(j.r.gasket);
    if (j.r.gasket2 > 0) {
        W(fca::GASKET_WIDTH_MATING) = ZDIMA(j.r.gasket2);
        const float mt = ZTYP(m);
        W(fca::GASKET_OD_MATING) =
            (m > 0 && (mt == 31 || mt == 32 || mt == 54)) ? ZOD(m + 90) : ZOD(j.r.gasket2);
    }
    if (m > 0) {
        W(fca::HUB_LENGTH_MATING) = ZDIMC(m);
        W(fca::THICKNESS_MATING) = ZTKS(m) - ZDIMB(m) - ZDIMF(m);
        W(fca::HUB_SLOPE_MATING) = ZDIMG(m);
    }
    W(fca::PARTNER_THICKNESS) = s > 0 ? (cell::tubesheet_flange_given_thickness(s) > 0
                                             ? cell::tubesheet_flange_given_thickness(s) -
                                                   cell::tubesheet_flange_given_step_depth(s)
                                             : ZTKS(s) - ZDIMB(s))
                                      : 0.0f;
    if (c > 0) W(fca::COVER_THICKNESS) = ZTKS(c) - j.side_allowance;
    const float t3 = W(fca::T_MATING), t4 = W(fca::T);
    for (int run = 0; run < 2; ++run) {
        const bool ambient = run == 1;
        W(fca::MODE) = ambient ? 1.0f : 2.0f;
        if (ambient) {
            W(fca::T_MATING) =
                ZDIMG(comp::GENERAL_SETTINGS) != 0 ? ZDIMG(comp::GENERAL_SETTINGS) : j.t0;
            W(fca::T) = ZDIMH(comp::GENERAL_SETTINGS) != 0 ? ZDIMH(comp::GENERAL_SETTINGS) : j.t0;
            if (c > 0) W(fca::COVER_THICKNESS) = ZTKS(c);
        }
        clear_xfl();
        RC(10) = static_cast<float>(f);
        B_SPCFL();
        const float tmax = std::max(W(fca::T_MATING), W(fca::T));
        const auto record_mawp = [&](int comp, float temp, float stress, float mawp) {
            if (ambient)
                B_RECORD_MAWP(static_cast<float>(comp), 0, 0, 0, temp, stress, mawp);
            else
                B_RECORD_MAWP(static_cast<float>(comp), temp, stress, mawp, 0, 0, 0);
        };
        if (!joint910) {
            // At design temperature the front shell flange takes the mating
            // side's temperature and allowable where its joint evaluated a
            // mate; the removable double tubesheets (types 3 and 4) design
            // it alone (no mate's allowable), and it keeps its own.
            if (f == 21 && !ambient && XFL(xfl::SFO_MATING) > 0)
                record_mawp(f, W(fca::T_MATING), XFL(xfl::SFO_MATING), XFL(xfl::MAWP));
            else
                record_mawp(f, W(fca::T), XFL(xfl::SFO), XFL(xfl::MAWP));
            if (m > 0)
                record_mawp(m, W(fca::T_MATING), XFL(xfl::SFO_MATING), XFL(xfl::MAWP_MATING));
        }
        // The tubesheet flange of the joint's row is rated only when the
        // job has one (its material, argument word 156): without it there
        // is nothing to record.
        if (s > 0 && W(fca::TS_EXT_MATERIAL) > 0)
            record_mawp(s, W(fca::T), XFL(xfl::TS_EXT_ALLOWABLE), XFL(xfl::TS_EXT_MAWP));
        if (c > 0) record_mawp(c, W(fca::T), XFL(xfl::COVER_S), XFL(xfl::COVER_MAWP));
        record_mawp(b, tmax, XFL(xfl::SB), XFL(xfl::BOLT_MAWP));
        if (XFL(xfl::BOLT_MAWP_MATING) > 0 && b == 101 &&
            trunc_to_int(ZTKS(comp::TUBE_SIDE)) != 1 && trunc_to_int(X(201)) != 3)
            record_mawp(121, tmax, XFL(xfl::SB), XFL(xfl::BOLT_MAWP_MATING));
    }
    W(fca::T_MATING) = t3;
    W(fca::T) = t4;
}

}  // namespace

const FlangeJoint& flange_joint_row(int joint, bool alternate) {
    static constexpr FlangeJoint kNone{};
    if (joint < 1 || joint > 10) return kNone;
    return alternate ? kJointsAlt[joint - 1] : kJoints[joint - 1];
}

void B_FLG_PARTNER_CHECK(float y, float m, int64_t component) {
    const float k = RC(99) > 0 ? RC(99) : 1.0f;
    const float r = (std::sqrt(y / (180.0f * k)) + 1.0f) / 2.0f;
    const float mr = B_ROUND_TO_STEP(r, 1, 0.25f);
    if (std::fabs(mr - m) > 0.25f && y / k >= 10100.0f) {
        const float entry = RC(10);
        RC(10) = static_cast<float>(component);
        B_EMIT_MESSAGE(kMsgGasketFactor, msg::NOTE, mr, m);
        RC(10) = entry;
    }
}

void B_FLG(float joint, float flag) {
    Joint j;
    j.flag = trunc_to_int(flag);
    j.number = trunc_to_int(joint);
    const int kind = trunc_to_int(ZTKS(comp::TUBE_SIDE));
    const bool us = RC(11) <= 1;
    j.s0 = us ? 0.1875f : 5.0f;
    j.t0 = RC(24) >= 2 ? 20.0f : (RC(95) >= 2 ? B_CONV_TEMP(70.0f, 1) : 70.0f);
    j.r = flange_joint_row(trunc_to_int(joint), kind == 5 || j.flag == 1);
    if (j.r.flange == 0) return;
    const int f = j.r.flange, m = j.r.mate, b = j.r.bolting, g = j.r.gasket, g2 = j.r.gasket2;
    const float entry = RC(10);
    restore_given(j);
    if (RC(202) > 0) {
        j.d202 = up(RC(31) * RC(202));
        j.has_d202 = true;
    }
    if (RC(203) > 0) {
        j.d203 = up(RC(31) * RC(203));
        j.has_d203 = true;
    }
    // 3. The argument block.
    clear_words(engine().calc_args.word, 1, 170);
    clear_words(engine().calc_args.word, 221, 270);
    for (const int n : fca::kGivenOnly) set_not_given(engine().calc_args.word, n);
    W(fca::DESIGN_CODE) = ZDIMG(comp::GENERAL_CODES);
    if (trunc_to_int(ZDIMG(comp::GENERAL_CODES)) == 3)
        for (int k = 0; k < 5; ++k) {
            W(fca::CODE3_PAIRS + 2 * k) = gen::code3_first(1 + k);
            W(fca::CODE3_PAIRS + 1 + 2 * k) = gen::code3_second(1 + k);
        }
    W(fca::BOLTING_OPTION) = ZMAT(comp::GENERAL_CODES);
    // 4, 5. Pass-partition rib.
    const int p_rule = X(1773) > 0 ? trunc_to_int(X(1773)) : trunc_to_int(RC(243));
    const float half = p_rule < 2 ? 0.5f : 1.0f;
    const float rib = j.r.cylinder == 2   ? ZDIMG(comp::FRONT_PASS_PLATE)
                      : j.r.cylinder == 3 ? ZDIMG(comp::REAR_PASS_PLATE)
                                          : 0.0f;
    if (rib > 0)
        W(fca::RIB_WIDTH) = rib * half;
    else if (cell::pass_partition_rib_width(comp::FRONT_PASS_PLATE) > 0)
        W(fca::RIB_WIDTH) = cell::pass_partition_rib_width(comp::FRONT_PASS_PLATE) * half;
    W(fca::RIB_LENGTH) = -ZTYP(comp::FRONT_PASS_PLATE);
    const float rib_len = j.r.cylinder == 2   ? ZDIMH(comp::FRONT_PASS_PLATE)
                          : j.r.cylinder == 3 ? ZDIMH(comp::REAR_PASS_PLATE)
                                              : 0.0f;
    if (rib_len > 0) W(fca::RIB_LENGTH) = rib_len;
    // 6. Components and given values.
    W(fca::COMPONENT) = static_cast<float>(f);
    W(fca::COMPONENT_MATING) = static_cast<float>(m);
    W(fca::BOLTING_COMPONENT) = static_cast<float>(b);
    float bolt = ZDIMD(b);
    ZDIMD(b) = 0;
    j.f1 = ZDIMB(f) > 0;
    j.f2 = m > 0 && ZDIMB(m) > 0;
    W(fca::GASKET_Y) = ZDIME(g);
    W(fca::GASKET_M) = ZDIMD(g);
    if (trunc_to_int(X(201)) == 3) {
        W(fca::GASKET_Y_MATING) = W(fca::GASKET_Y);
        W(fca::GASKET_M_MATING) = W(fca::GASKET_M);
    }
    W(fca::RIB_Y) = W(fca::RIB_Y_MATING) = cell::rib_gasket_y();
    W(fca::RIB_M) = W(fca::RIB_M_MATING) = cell::pass_rib_gasket_m();
    // 7. Geometry mode.
    const int ic = trunc_to_int(entry);
    const bool own_given = ic >= 17 && ic <= 23 && (A(20, ic) > 0 || A(21, ic) > 0);
    const bool redesign = A(16, comp::GENERAL_SETTINGS) > 0 && !own_given;
    const bool cover_given = (ic == 19 || ic == 20) && (A(20, ic) > 0 || A(21, ic) > 0);
    const bool keep = A(19, comp::SHELL) > 0 && !cover_given;
    const bool sf = ZTYP(f) > 50;
    const bool sm = m > 0 && ZTYP(m) > 50;
    const bool standard = sf || sm;
    if (redesign || keep || A(16, comp::FRONT_HEAD_CYLINDER) > 0 ||
        A(16, comp::REAR_HEAD_CYLINDER) > 0) {
        if (!standard) clear_flange_cells(j);
        if (m > 0) clear_mate_cells(j);
    } else {
        copy_flange_cells(j);
        if (m > 0) copy_mate_cells(j);
    }
    // 8. Standard flange hub.
    if (ZTYP(f) >= 50) {
        W(fca::STANDARD_BORE) = ZDIMA(f);
        W(fca::STANDARD_HUB_G1) = ZDIME(f);
    }
    // 9. Configuration code and the full-weld switch.
    float config = 1;
    if (kind == 2 && j.r.kind == 3) config = 2;
    if (kind >= 3 && (j.r.kind == 3 || j.r.kind == 4)) config = 3;
    if (kind == 4 && j.r.kind == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 70) config = 2;
    W(fca::PRESSURE_CASE) = config;
    W(fca::FULL_WELD) = 0;
    if (ZTYP(comp::REAR_HEAD_CYLINDER) >= 70 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 79) {
        W(fca::FULL_WELD) = (j.r.kind == 2 && (f == 17 || f == 21)) ? 1.0f : 0.0f;
        if (RC(212) == 1) W(fca::FULL_WELD) = 0;
    }
    if (ZNO(comp::FRONT_INNER_TUBESHEET) > 0) {
        if (ZNO(comp::FRONT_INNER_TUBESHEET) == 2) W(fca::FULL_WELD) = 1;
        if (j.r.kind == 2 && (f == 17 || f == 21))
            W(fca::FULL_WELD) = ZNO(comp::FRONT_INNER_TUBESHEET) == 2 ? 1.0f : 0.0f;
    }
    // 10. Bolt size.
    if (!(bolt > 0)) {
        bolt = RC(137) * RC(31);
        if (bolt <= X(157)) bolt = X(157);
    }
    if (D(157) == 1) bolt = X(157);
    W(fca::MIN_BOLT_DIAMETER) = bolt;
    // 11. A head in place of a cylinder without material.
    j.cyl = j.r.cylinder;
    if (!(ZMAT(j.cyl) > 0) && j.r.head > 0) j.cyl = j.r.head;
    j.other = j.r.other;
    if (j.other > 0 && ZTYP(comp::SHELL) == 60 && m == 22) j.other = 126;
    // 12. Materials and types.
    const float category = header_word(ZMAT(f), 5);
    if (category > 0) W(fca::COST_FACTOR) = RC(520 + static_cast<long long>(category));
    W(fca::JOINT_KIND) = static_cast<float>(j.r.kind);
    W(fca::MATERIAL) = ZMAT(f);
    if (m > 0) W(fca::MATERIAL_MATING) = ZMAT(m);
    if (j.r.sheet > 0) W(fca::TS_EXT_MATERIAL) = ZMAT(j.r.sheet);
    if (j.r.cover > 0) {
        if (ZTYP(j.r.cover) == 1) W(fca::COVER_MATERIAL) = ZMAT(j.r.cover);
        if (A(18, j.r.cover) > 0) W(fca::COVER_C_GIVEN) = A(18, j.r.cover);
        if (A(21, j.r.cover) > 0) W(fca::COVER_JOINT_E) = A(21, j.r.cover);
        if (A(22, j.r.cover) > 0) W(fca::COVER_X) = A(22, j.r.cover);
    }
    W(fca::TYPE) = ZTYP(f);
    W(fca::BOLT_MATERIAL) = ZMAT(b);
    W(fca::GASKET_MATERIAL) = ZMAT(g);
    W(fca::GASKET_THICKNESS) = ZTKS(g);
    if (ZTYP(f) == 41 && !(W(fca::HUB_SLOPE) > 0)) W(fca::HUB_SLOPE) = RC(105);
    if (m > 0) {
        W(fca::TYPE_MATING) = ZTYP(m);
        if (ZTYP(m) == 41 && !(W(fca::HUB_SLOPE_MATING) > 0)) W(fca::HUB_SLOPE_MATING) = RC(105);
    }
    // 13. Cylinder records.
    float cold = 0;
    RC(10) = static_cast<float>(j.cyl);
    j.idc = read_cylinder(j.cyl, 171, j.t0, cold);
    W(fca::COLD_ALLOWABLE) = cold;
    if (j.cyl == 1)
        for (int k = 1; k <= fca::CYLINDER_WORDS; ++k)
            engine().flange_tables.shell_record_copy(k) = W(fca::neck_word(k));
    if (j.other > 0) {
        RC(10) = static_cast<float>(j.other);
        j.ido = read_cylinder(j.other, 221, j.t0, cold);
        W(fca::COLD_ALLOWABLE_MATING) = cold;
        // A cylinder whose diameters are not settled yet (a shell cover
        // cylinder without record or cells) takes the neck of the cylinder
        // across the joint, whose flange it is bolted to.
        if (!(W(fca::NECK_OD) > 0) && W(fca::BODY_OD) > 0) {
            for (int k = 1; k <= fca::CYLINDER_WORDS; ++k)
                W(fca::neck_word(k)) = W(fca::body_word(k));
            j.idc = j.ido;
            W(fca::COLD_ALLOWABLE) = W(fca::COLD_ALLOWABLE_MATING);
        }
    }
    // 14. Passes, side values.
    const int jn = trunc_to_int(joint);
    W(fca::PASS_COUNT) = (jn == 6 || jn == 7) ? 1.0f : ZDIMC(comp::TUBE_SIDE);
    side_values(j);
    RC(10) = entry;
    // 15. Joints 9 and 10, second gasket, codes.
    if (jn == 9 || jn == 10) {
        W(fca::TYPE) = 19;
        W(fca::CONTACT_WIDTH) = ZTKS(j.cyl);
        ZDIMH(f) = W(fca::CONTACT_WIDTH);
    } else {
        W(fca::CONTACT_WIDTH) = ZDIMH(f);
    }
    if (g2 > 0) {
        W(fca::FACING_SKETCH_MATING) = m > 0 ? ZNO(m) : 0.0f;
        W(fca::GASKET_MATERIAL_MATING) = ZMAT(g2);
        if (trunc_to_int(X(201)) != 3) {
            W(fca::GASKET_Y_MATING) = ZDIME(g2);
            W(fca::GASKET_M_MATING) = ZDIMD(g2);
        }
        W(fca::GASKET_OD_MATING) = ZOD(g2);
        W(fca::GASKET_WIDTH_MATING) = ZDIMA(g2);
        W(fca::GASKET_THICKNESS_MATING) = ZTKS(g2);
        if (m > 0) {
            W(fca::CONTACT_WIDTH_MATING) = ZDIMH(m);
            W(fca::GASKET_G_MATING) = ZDIMH(m + 9);
        }
    }
    W(fca::FACING_SKETCH) = ZNO(f);
    W(fca::GASKET_G) = ZDIMH(f + 9);
    // 16. Missing materials.
    if (!(ZMAT(b) > 0)) B_EMIT_MESSAGE(kMsgBoltingMaterial, msg::WARNING, 0, 0);
    if (!(ZMAT(g) > 0)) B_EMIT_MESSAGE(kMsgGasketMaterial, msg::WARNING, 0, 0);
    const bool no_cylinder = !(ZMAT(j.r.cylinder) > 0) && (j.r.head == 0 || !(ZMAT(j.r.head) > 0));
    if (ZMAT(f) > 0 && no_cylinder) {
        B_EMIT_MESSAGE(kMsgCylinderMaterial, msg::ERROR, 0, 0);
        return;
    }
    // 17. Flags 1 and 4.
    if (j.flag == 1) {
        W(fca::FIXED_GASKET) = ZOD(comp::BAFFLES);
        if (!(W(fca::GASKET_OD) > 0)) W(fca::GASKET_OD) = 2.0f * RC(21) + ZOD(comp::BAFFLES);
        if (!(W(fca::GASKET_OD_MATING) > 0))
            W(fca::GASKET_OD_MATING) = 2.0f * RC(21) + ZOD(comp::BAFFLES);
        if (!(W(fca::GASKET_WIDTH) > 0)) W(fca::GASKET_WIDTH) = RC(21);
        if (!(W(fca::GASKET_WIDTH_MATING) > 0)) W(fca::GASKET_WIDTH_MATING) = RC(21);
        if (!(W(fca::GASKET_THICKNESS) > 0)) W(fca::GASKET_THICKNESS) = RC(7);
        if (!(W(fca::GASKET_THICKNESS_MATING) > 0)) W(fca::GASKET_THICKNESS_MATING) = RC(7);
        if (!(ZNO(comp::FLANGE_JOINT_VALUES_FIRST) > 0))
            ZNO(comp::FLANGE_JOINT_VALUES_FIRST) = RC(21);
    } else if (j.flag == 4) {
        W(fca::STUB_OPTION) = 4;
        W(fca::GASKET_OD) = ZOD(comp::REAR_HEAD_CYLINDER);
        W(fca::GASKET_WIDTH) =
            ZTKS(comp::REAR_HEAD_CYLINDER) <= RC(21) ? ZTKS(comp::REAR_HEAD_CYLINDER) : RC(21);
    }
    // 18. Record cleared, given overall thicknesses, the cover, rib 2.
    clear_xfl();
    if (ZDIMF(f + 7) > 0) W(fca::THICKNESS) = ZDIMF(f + 7) - ZDIMB(f) - ZDIMF(f);
    if (m > 0 && ZDIMF(m + 7) > 0) W(fca::THICKNESS_MATING) = ZDIMF(m + 7) - ZDIMB(m) - ZDIMF(m);
    if (j.r.cover > 0 && ZTKS(j.r.cover) > 0) W(fca::COVER_THICKNESS) = ZTKS(j.r.cover);
    if (g2 == 35 && ZDIMC(comp::SHELL_SIDE) == 2) {
        float r2 = !(ZMAT(comp::LONGITUDINAL_BAFFLE) > 0)
                       ? W(fca::RIB_WIDTH)
                       : (D(1219) == 1 ? ZDIMD(comp::LONGITUDINAL_BAFFLE)
                                       : ZTKS(comp::LONGITUDINAL_BAFFLE));
        if (ZMAT(comp::LONGITUDINAL_BAFFLE) > 0) r2 *= half;
        W(fca::RIB_WIDTH_MATING) = r2;
    }
    if (trunc_to_int(X(201)) == 3) W(fca::RIB_WIDTH_MATING) = W(fca::RIB_WIDTH);
    // 19. Per-flange items.
    per_flange_items(j);
    // 20. Design.
    W(fca::MODE) = 0;
    RC(10) = static_cast<float>(f);
    B_SPCFL();
    if (ZTYP(f) < 50 && !(XFL(xfl::THICKNESS) > 0)) {
        // No design: nothing is written back, no record is stored.
        RC(10) = entry;
        return;
    }
    store_xfl(f);
    ts_flange_loads(f, m > 0);
    cell::flange_bolt_load(f) = XFL(xfl::W + xfl::OWN_BLOCK_OFFSET);
    // 21. Results.
    // A standard flange (type 50 and up) is not designed: no thickness.
    if (ZTYP(f) < 50) j.t_design = XFL(xfl::THICKNESS);
    if (jn == 9 || jn == 10) {
        float t22 = std::max(XFL(xfl::COVER_T_OPERATING), XFL(xfl::COVER_T_SEATING));
        if (trunc_to_int(ZMAT(comp::GENERAL_CODES)) != 4)
            t22 = std::max<float>(t22, XFL(xfl::COVER_T_DEFLECTION));
        XFL(xfl::COVER_T_REQUIRED) = t22;
    }
    write_back(j);
    float cover_record[100];
    const bool cover = j.r.cover > 0 && ZMAT(j.r.cover) > 0;
    if (cover) cover_results(j, cover_record);
    if (jn == 9 || jn == 10) {
        const int c = j.r.cover;
        if (!(ZDIMF(f + 7) > 0)) {
            ZTKS(f) = ZTKS(c);
        } else {
            const float tn = ZDIMF(f + 7) - ZDIMB(f) - ZDIMF(f);
            if (tn < ZTKS(c)) B_EMIT_MESSAGE(kMsgFlangeBelowCover, msg::WARNING, ZTKS(c), 0);
            ZTKS(f) = tn;
        }
    }
    if (m > 0) mate_results(j);
    if (ZTYP(f) < 50) {
        if (cover) {
            for (int k = 1; k <= 100; ++k) XFL(k) = cover_record[k - 1];
            int64_t status = 0;
            DSKIO(2, 1, 1, j.r.cover, status);
        }
        if (RC(23) != 0) rating_runs(j);
    }
    RC(10) = static_cast<float>(f);
    // 22. Gasket factors against their seating stresses.
    if (W(fca::GASKET_Y) > 0 && W(fca::GASKET_M) > 0)
        B_FLG_PARTNER_CHECK(W(fca::GASKET_Y), W(fca::GASKET_M), g);
    if (g2 > 0 && W(fca::GASKET_Y_MATING) > 0 && W(fca::GASKET_M_MATING) > 0)
        B_FLG_PARTNER_CHECK(W(fca::GASKET_Y_MATING), W(fca::GASKET_M_MATING), g2);
}

}  // namespace hx
