/*
 * Works out how much axial load a tube-to-tubesheet joint can carry for ten joint rows, without
 * and with a qualification test, and flags a load above the allowable. B_EXPANDED_JOINT fills in
 * missing inputs, finds the interface pressure by one of two methods, turns it into a temperature
 * factor and scales the table efficiencies by it. It shares the engine's tube-joint words with its
 * callers: some are read as inputs before the results overwrite them, so a call can depend on the
 * one before. uhx_tube_joint_check wraps it as a pass or fail test for a single load.
 */
#include "parts/tubesheets/expanded_joint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "data/access.h"
#include "data/components.h"
#include "data/tube_joint_data.h"
#include "material/mat_prop_hook.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr int kLoadCases = 13;

// Table A-2 efficiencies fr without and with a qualification test, by row,
// and the joint type code of each row.
struct JointRow {
    float untested, tested;
    int64_t code;
};
// The position in this table is the row number minus 1, and the row-number tests in
// B_EXPANDED_JOINT (r <= 3, r == 4, r <= 7) rely on this order. Moving a row changes which formula
// it gets.
constexpr std::array<JointRow, kJointRows> kTable = {{{0.80f, 1.00f, 5},
                                                      {0.55f, 0.70f, 4},
                                                      {0.00f, 0.70f, 10},
                                                      {0.80f, 1.00f, 9},
                                                      {0.75f, 0.95f, 8},
                                                      {0.65f, 0.85f, 7},
                                                      {0.50f, 0.70f, 6},
                                                      {0.70f, 0.90f, 3},
                                                      {0.65f, 0.80f, 2},
                                                      {0.50f, 0.60f, 1}}};

}  // namespace

// Returns the 1-based row of a joint type code: code 10 gives row 3, code 1 gives row 10. A code
// not in the table gets row 8, the row of code 3.
int joint_row(int64_t joint_type) {
    for (int r = 0; r < kJointRows; ++r)
        if (kTable[static_cast<std::size_t>(r)].code == joint_type) return r + 1;
    return 8;
}

// fe, temperature and mu are both input and output: a value not above zero asks for a fallback,
// and the caller gets back the value used. fr_a, l_a and flag_a are for the untested joint, fr_b,
// l_b and flag_b for the tested one.
void B_EXPANDED_JOINT(float jt, float tube_od, float wall, float fy, float syt, float syts,
                      float& fe, float sa, float& area, std::span<float, kJointRows> fr_a,
                      std::span<float, kJointRows> l_a, float load,
                      std::span<float, kJointRows> l_b, std::span<float, kJointRows> fr_b,
                      float& flag_a, float& flag_b, float& temperature, float length, float& mu,
                      float tubesheet_material) {
    Cells<float, kTubeJointWords>& w = engine().tube_joint.word;
    const bool us = ZTKS(comp::SHELL_SIDE) < 2;
    const float room = us ? 70.0f : 20.0f;
    const float stress_factor = ZTKS(comp::SHELL_SIDE) <= 1 ? 1.0e6f : 1000.0f;
    // Cleared first because it is set further down only when the total pressure exceeds the shear
    // limit; otherwise an earlier call's value would remain.
    w(tj::PExcess) = 0;
    const int64_t code = trunc_to_int64(jt);

    const float ro = tube_od / 2, ri = (tube_od - 2 * wall) / 2;
    area = kPi4 * (ro * ro - ri * ri);

    // Written as !(x > 0) so that a NaN also takes the fallback, as do zero and negative values.
    if (!(temperature > 0)) temperature = ZTYP(comp::TUBE_SIDE_2);
    if (!(temperature > 0)) temperature = ZTYP(comp::SHELL_SIDE_2);
    if (X(1687) > 0) mu = X(1687);
    if (!(mu > 0)) mu = 0.5f;
    if (!(fe > 0)) fe = 1;
    // Only codes 1 and 6 take the length factor from the expanded length, replacing what the
    // caller passed: 0.5 over a 0.75 tube gives 0.667, and a length of one diameter or more gives
    // 1.
    if ((code == 1 || code == 6) && tube_od > 0) fe = std::min(length / tube_od, 1.0f);
    const float lf = RC(100) > 0 ? RC(100) : 1.0f;
    const float l_press = length > 0 ? length : 2.0f * lf;

    float alpha_t = 0, alpha_ts = 0, et = 0, ets = 0;
    {
        // The component number is set to 38 just for the tube lookups and then put back, so the
        // tubesheet lookups below and the caller see the original one.
        const float keep = RC(rc::ICOMP);
        RC(rc::ICOMP) = 38;
        alpha_t =
            (X(1495) > 0 ? X(1495) : fetch_property(7, ZMAT(comp::TUBES), temperature)) / 1.0e6f;
        // An entered modulus is scaled by the unit system's factor, while a looked-up one is
        // always in millions. Both expansion coefficients are divided by a million in either case.
        et = X(1494) > 0 ? X(1494) * stress_factor
                         : 1.0e6f * fetch_property(8, ZMAT(comp::TUBES), temperature);
        RC(rc::ICOMP) = keep;
    }
    const float sheet = tubesheet_material > 0 ? tubesheet_material : ZMAT(comp::FRONT_TUBESHEET);
    alpha_ts = (X(1299) > 0 ? X(1299) : fetch_property(7, sheet, temperature)) / 1.0e6f;
    ets = X(1298) > 0 ? X(1298) * stress_factor : 1.0e6f * fetch_property(8, sheet, temperature);

    // Interface pressures: residual and thermal (method 2), required contact
    // pressure and thermal (method 3).
    float base = 0, p_res = 0, pt2 = 0, p_req = 0, pt3 = 0;
    const float rm = (tube_od - wall) / 2;
    if (ro > 0 && ri > 0 && syt > 0 && ro + wall > 0) {
        // For a 0.75 tube with a 0.065 wall and equal yields of 30000, ri/ro is 0.827, base is
        // 0.801 x 30000 = 24027 and p_res about 1013. A tubesheet yield well below the tube's
        // lowers base and can make p_res negative.
        base = (1.945f - 1.384f * ri / ro) * syt * ((syts / syt) * ro + wall) / (ro + wall);
        p_res = (1.0f - (ri / ro) * (ri / ro)) * base - 1.1547005f * syt * std::log(ro / ri);
    }
    // Positive when the tube would grow more than its hole, which adds to the interface pressure;
    // negative when heating loosens the joint.
    const float delta = (alpha_t - alpha_ts) * (temperature - room) * tube_od;
    if (wall > 0 && tube_od > 0 && ets > 0) {
        const float den = (tube_od * tube_od / wall - rm) + (2.9f * et / ets - 0.3f) * rm;
        if (den != 0) pt2 = delta * et * (rm / tube_od) / den;
    }
    if (tube_od > 0 && l_press > 0 && mu > 0)
        p_req = wall * (tube_od - wall) * syt / (tube_od * l_press * mu);
    if (et + ets > 0) pt3 = et * ets * (temperature - room) * (alpha_t - alpha_ts) / (et + ets);
    const float sum2 = p_res + pt2, sum3 = p_req + pt3;
    float s_min = std::min(syt, syts);
    // A zero yield counts as not given, so the other one is used rather than a shear limit of
    // zero.
    if (s_min == 0) s_min = std::max(syt, syts);
    const float tau = 0.58f * s_min;

    const int64_t asked = trunc_to_int64(X(4021));
    int64_t method = trunc_to_int64(w(tj::PressureMethod));
    // Choice 4 takes the method with the smaller total pressure. A choice outside 0 to 4 keeps the
    // method stored in the block, and if that is neither 2 nor 3 the stored pressures are used
    // too.
    if (asked == 4)
        method = sum2 <= sum3 ? 2 : 3;
    else if (asked == 2 || asked == 3)
        method = asked;
    else if (asked == 0 || asked == 1)
        method = (tau > 0 && sum2 < tau && sum3 > tau) ? 3 : 2;
    float p0 = w(tj::PResidual), pt = w(tj::PThermal);
    if (method == 2) {
        p0 = p_res;
        pt = pt2;
    } else if (method == 3) {
        p0 = p_req;
        pt = pt3;
    }

    // Temperature factor fT = (P0 + PT)/P0 (Appendix A, A-2); a joint without
    // a first interface pressure keeps the factor 1. A negative fT means the
    // thermal change takes away more than the expansion left: no interface
    // pressure holds the tube at temperature, so the expansion is given no
    // strength (fT = 0, the page notes it), never the full factor 1.
    const float ft_raw = p0 != 0 ? (p0 + pt) / p0 : 1.0f;
    float ft = ft_raw;
    // The cap at 1 applies only with this option; otherwise thermal tightening may raise the
    // factor above 1. With p0 = 1000 and pt = -1500 the raw factor is -0.5 and ft becomes 0; the
    // raw value is stored separately.
    if (X(286) == 2) ft = std::min(ft, 1.0f);
    if (ft < 0) ft = 0;
    if (p0 + pt > tau) w(tj::PExcess) = tau;

    const float strength = area * sa;
    // Rows 1 to 4 ignore this combined factor. Rows 5 to 7 have a floor: with c = 0.5, row 5
    // untested gives 0.375, raised to 0.55. Rows 8 to 10 have none, so row 8 untested gives 0.35,
    // and ft = 0 leaves them no strength.
    const float c = ft * fe * fy;
    for (int r = 1; r <= kJointRows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const float fa = kTable[i].untested, fb = kTable[i].tested;
        fr_a[i] = fa;
        fr_b[i] = fb;
        if (r <= 3) {
            l_a[i] = fa * strength;
            l_b[i] = fb * strength;
        } else if (r == 4) {
            l_a[i] = 0.8f * strength;
            l_b[i] = strength;
        } else if (r <= 7) {
            l_a[i] = std::min(std::max(c * fa, 0.55f) * strength, strength);
            l_b[i] = std::min(std::max(c * fb, 0.70f) * strength, strength);
        } else {
            l_a[i] = std::min(c * fa * strength, strength);
            l_b[i] = std::min(c * fb * strength, strength);
        }
    }
    // The load cases' allowable loads by row: cases 1 to 4 take the row's
    // loads as they are; cases 5 to 13 double them (f = 2), except row 2
    // and a row-1 weld whose throat is below the wall (f = 1). The ten rows
    // of each are worked once and written to every case as a block.
    using Rows = std::array<float, kJointRows>;
    struct CaseLoads {
        Rows untested{}, tested{}, factor{}, strength{};
    };
    CaseLoads single, doubled;
    const float throat = A(27, comp::BAFFLES);
    for (int r = 1; r <= kJointRows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        // A throat of zero does not count as below the wall, so row 1 is then doubled like the
        // others.
        const bool stays = r == 2 || (r == 1 && throat > 0 && throat < wall);
        for (CaseLoads* c : {&single, &doubled}) {
            const float f = c == &doubled && !stays ? 2.0f : 1.0f;
            c->untested[i] = std::min(f * l_a[i], f * strength);
            c->tested[i] = std::min(f * l_b[i], f * strength);
            c->factor[i] = f;
            c->strength[i] = f * strength;
        }
    }
    // Words first..first + 9 (the last one range-checked as the first is in
    // checked builds).
    const auto put_rows = [&w](int first, const Rows& rows) {
        w(first + kJointRows - 1);
        std::memcpy(&w(first), rows.data(), sizeof rows);
    };
    for (int n = 1; n <= kLoadCases; ++n) {
        const CaseLoads& c = n >= 5 ? doubled : single;
        // Each case takes ten consecutive words, so case 5, the first doubled one, starts 40 words
        // after case 1.
        const int at = kJointRows * (n - 1);
        put_rows(tj::LcLmaxUntested + at, c.untested);
        put_rows(tj::LcLmaxTested + at, c.tested);
        put_rows(tj::LcFactor + at, c.factor);
        put_rows(tj::LcLmaxStrength + at, c.strength);
    }
    const auto row = static_cast<std::size_t>(joint_row(code) - 1);
    // The load is compared with the undoubled allowables, and a load equal to the allowable
    // passes.
    flag_a = load > l_a[row] ? 1.0f : 0.0f;
    flag_b = load > l_b[row] ? 1.0f : 0.0f;

    // Messages 933 and 932 are sent when the method not used would have stayed within the shear
    // limit, and carry its total pressure. Message 669 follows in either case.
    if (p0 + pt > 0 && tau > 0 && p0 + pt > tau && code <= 3) {
        if (method == 3) {
            if (sum2 > 0 && sum2 <= tau) B_EMIT_MESSAGE(933, msg::WARNING, p0 + pt, sum2);
            if (method != asked && asked != 4) B_EMIT_MESSAGE(934, msg::NOTE, 0.0f, 0.0f);
        } else if (method == 2) {
            if (sum3 > 0 && sum3 <= tau) B_EMIT_MESSAGE(932, msg::WARNING, p0 + pt, sum3);
        }
        B_EMIT_MESSAGE(669, msg::WARNING, p0 + pt, tau);
    }

    w(tj::TubeArea) = area;
    w(tj::AllowStress) = sa;
    w(tj::LengthFactor) = fe;
    w(tj::YieldFactor) = fy;
    w(tj::TempFactor) = ft;
    w(tj::TubeOd) = tube_od;
    w(tj::TubeWall) = wall;
    w(tj::TubeYield) = syt;
    w(tj::TsYield) = syts;
    w(tj::JointTemp) = temperature;
    w(tj::TubeModulus) = et;
    w(tj::TsModulus) = ets;
    w(tj::TubeExpansion) = alpha_t;
    w(tj::TsExpansion) = alpha_ts;
    // The next call reads these two words and PressureMethod back before choosing its method.
    w(tj::PResidual) = p0;
    w(tj::PThermal) = pt;
    w(tj::MinYield) = s_min;
    w(tj::ShearLimit) = tau;
    w(tj::PTotal) = p0 + pt;
    w(tj::JointLoad) = load;
    w(tj::JointType) = jt;
    for (int r = 0; r < kJointRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        w(tj::FrUntested + r) = fr_a[i];
        w(tj::FrTested + r) = fr_b[i];
        w(tj::LmaxUntested + r) = l_a[i];
        w(tj::LmaxTested + r) = l_b[i];
    }
    w(tj::Friction) = mu;
    w(tj::ExpLength) = l_press;
    // The row map that the end-of-run checks and the report pages use to find
    // a joint code's allowables.
    for (int n = 1; n <= kJointRows; ++n) w(tj::RowMap + n) = static_cast<float>(joint_row(n));
    w(tj::TempFactorRaw) = ft_raw;
    w(tj::TubeStrength) = strength;
    w(tj::ResidualBase) = base;
    w(tj::MeanRadius) = rm;
    w(tj::TubeId) = tube_od - 2 * wall;
    w(tj::PressureMethod) = static_cast<float>(method);
    w(tj::RoomTemp) = room;
}

// Returns true when the load wt exceeds the untested or the tested allowable. The zero fe and
// temperature ask for the fallbacks, and the friction word is passed by reference, so a default
// filled in there stays in the block. RC(10) is left at 11 after a pass and 38 after a failure.
bool uhx_tube_joint_check(float dt, float tt, float expanded, float st, float sy_t, float sy_ts,
                          float wt) {
    TUBE_JOINT_DATA& tj = engine().tube_joint;
    std::array<float, kJointRows> fr_a{}, l_a{}, l_b{}, fr_b{};
    float fe = 0, area = 0, flag_a = 0, flag_b = 0, temperature = 0;
    RC(10) = 11;
    B_EXPANDED_JOINT(ZDIMD(comp::TUBES), dt, tt, tj.word(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED), sy_t,
                     sy_ts, fe, st, area, fr_a, l_a, wt, l_b, fr_b, flag_a, flag_b, temperature,
                     expanded, tj.word(TUBE_JOINT_DATA::FRICTION));
    const bool failed = flag_a == 1 || flag_b == 1;
    if (failed) RC(10) = 38;
    return failed;
}

}  // namespace hx
