// End-of-run checks. B_NOTE_MATERIAL_CHANGES reports every component whose
// material a calculation replaced and makes the replacement its material.
// B_END_RUN_CHECKS (ASME rules, design-code selector 1 or less) looks back
// over the finished results: the worst violation of each stress check of the
// ASME fixed-tubesheet analysis (UHX-13), the tube-to-tubesheet joint loads
// (Appendix A), the saddle summary, and a set of geometric and material rules,
// one message per failed check.
#include "run/end_of_run_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/tube_joint_cases.h"
#include "data/tube_joint_data.h"
#include "material/mat_prop_hook.h"
#include "parts/assembly/saddle_summary_words.h"
#include "parts/tubesheets/expanded_joint.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// One check slot: the component and message of its last violation, the
// largest calculated value and the largest allowable among its violations.
struct Slot {
    int component = 0;
    int64_t message = 0;
    float value1 = 0;
    float value2 = 0;

    void take(int comp, int64_t msg_number, float value, float allowable) {
        component = comp;
        message = msg_number;
        if (value1 > 0 && value2 > 0) {
            value1 = std::max(value1, value);
            value2 = std::max(value2, allowable);
        } else {
            value1 = value;
            value2 = allowable;
        }
    }
};

constexpr int kSlots = 14;

float& icomp() {
    return RC(rc::ICOMP);
}

void emit_for(int component, int64_t number, int64_t kind, float value1, float value2) {
    icomp() = static_cast<float>(component);
    B_EMIT_MESSAGE(number, kind, value1, value2);
}

// A violation test of one stress check.
enum class Test { AbsAbove, NegativeAbsAbove, Above };

bool violates(Test t, float v, float a, float& w) {
    switch (t) {
        case Test::AbsAbove:
            w = std::fabs(v);
            return w > a;
        case Test::NegativeAbsAbove:
            w = std::fabs(v);
            return v < 0 && w > a;
        case Test::Above:
            w = v;
            return v > a;
    }
    return false;
}

// 1. The stress scans of the fixed-tubesheet check tables.
void stress_scans(std::array<Slot, kSlots + 1>& slot) {
    const UHX_CHECK_TABLES& t = engine().uhx_checks;
    struct Check {
        int slot;
        const UhxCaseTable& values;
        const UhxCaseTable& limits;
        Test test;
        int component;  // 0: tubesheet 11 for side 1, 12 for side 2
        int64_t message;
        int side_only;  // 0: both sides; 1 or 2: that side only
    };
    const Check checks[] = {
        {1, t.UHX_SHELL_VALUES, t.UHX_SHELL_LIMITS_1, Test::AbsAbove, 1, 776, 0},
        {2, t.UHX_SHELL_VALUES, t.UHX_SHELL_LIMITS_2, Test::NegativeAbsAbove, 1, 777, 0},
        {3, t.Arsigma_cOut, t.UHX_CHANNEL_LIMITS, Test::Above, 2, 780, 0},
        {4, t.Arsigma_sOut, t.UHX_SHELL_LIMITS_3, Test::Above, 1, 793, 0},
        {5, t.UHX_TUBE_VALUES_1, t.UHX_TUBE_LIMITS_1, Test::NegativeAbsAbove, 38, 782, 0},
        {6, t.UHX_TUBE_VALUES_2, t.UHX_TUBE_LIMITS_1, Test::NegativeAbsAbove, 38, 782, 0},
        {7, t.Ar_SigmaFtMin, t.UHX_TUBE_LIMITS_2, Test::AbsAbove, 38, 781, 0},
        {8, t.Ar_SigmaFtMax, t.UHX_TUBE_LIMITS_2, Test::AbsAbove, 38, 781, 0},
        {9, t.UHX_TS_VALUES_1, t.UHX_TS_LIMITS_1, Test::AbsAbove, 11, 783, 1},
        {10, t.UHX_TS_VALUES_1, t.UHX_TS_LIMITS_1, Test::AbsAbove, 12, 783, 2},
        {11, t.UHX_TS_VALUES_2, t.UHX_TS_LIMITS_2, Test::AbsAbove, 11, 784, 1},
        {12, t.UHX_TS_VALUES_2, t.UHX_TS_LIMITS_2, Test::AbsAbove, 12, 784, 2},
    };
    for (int p = 1; p <= kUhxPositions; ++p)
        for (int s = 1; s <= kUhxSides; ++s)
            for (int c = 1; c <= kUhxCases; ++c)
                for (int q = 1; q <= kUhxPasses; ++q) {
                    const int n = uhx_cell(p, s, c, q);
                    for (const Check& k : checks) {
                        if (k.side_only != 0 && k.side_only != s) continue;
                        const float v = k.values(n), a = k.limits(n);
                        float w = 0;
                        if (!violates(k.test, v, a, w)) continue;
                        // The tubes' second values table reports a violation
                        // of the uncorroded pass under its own number.
                        const int64_t message = (k.slot == 6 && q == 2) ? 876 : k.message;
                        slot[k.slot].take(k.component, message, w, a);
                    }
                }
}

// 2. The joint scan: tube loads of loading cases 1 to 7 against the joint
// allowables (Appendix A, without and with a qualification test) of the
// joint's row.
void joint_scan(std::array<Slot, kSlots + 1>& slot) {
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    constexpr int kRows = 10;
    const int64_t code = std::max<int64_t>(1, trunc_to_int64(j.word(TUBE_JOINT_DATA::JOINT_CODE)));
    const int64_t map_word = TUBE_JOINT_DATA::ROW_MAP + std::min<int64_t>(code, kTubeJointWords);
    const int64_t row =
        std::max<int64_t>(1, j.word.has(map_word) ? trunc_to_int64(j.word(map_word)) : 0);
    // The allowables tables have ten rows per loading case: a row map word
    // outside them names no allowable.
    if (row > kRows) return;
    for (int p = 1; p <= kUhxPositions; ++p)
        for (int s = 1; s <= kUhxSides; ++s)
            for (int c = 1; c <= 7; ++c)
                for (int q = 1; q <= kUhxPasses; ++q) {
                    const float v = j.word(tj::TubeLoadsBase + uhx_cell(p, s, c, q));
                    const int64_t at = (row - 1) + kRows * (c - 1);
                    const float a1 = j.word(TUBE_JOINT_DATA::LC_LMAX_UNTESTED + at);
                    const float a2 = j.word(TUBE_JOINT_DATA::LC_LMAX_TESTED + at);
                    if (v > 0 && a1 > 0 && v > a1) slot[13].take(38, 787, v, a1);
                    if (v > 0 && a2 > 0 && v > a2) slot[14].take(38, 788, v, a2);
                }
}

// 4. The joint comparison of the operating cases.
void joint_comparison() {
    const TUBE_JOINT_DATA& j = engine().tube_joint;
    // The largest of quantity k (1 Tt, 2 Ts, 3 Pt, 4 Ps) over four load
    // cases from `first_case` on.
    const auto group = [&](int k, int first_case) {
        const int first = tube_joint_cases::LC_VALUES + 13 * (k - 1) + first_case - 1;
        float m = j.word(first);
        for (int i = 1; i < 4; ++i) m = std::max(m, j.word(first + i));
        return m;
    };
    enum { kTt = 1, kTs = 2, kPt = 3, kPs = 4 };
    const float a = group(kPt, 1), b = group(kPs, 1), c = group(kPt, 5), d = group(kTt, 1);
    const float e = group(kPs, 5), f = group(kTs, 1), g = group(kTt, 5), h = group(kTs, 5);
    icomp() = 0;
    if (e > b) B_EMIT_MESSAGE(789, msg::WARNING, b, e);
    if (h > f && std::fabs(f - h) > 0.0001f) B_EMIT_MESSAGE(790, msg::WARNING, f, h);
    if (c > a) B_EMIT_MESSAGE(791, msg::WARNING, a, c);
    if (g > d) B_EMIT_MESSAGE(792, msg::WARNING, d, g);
}

// 7. Tube wall: the pitch must clear the tube, and the ratio of outside to
// inside diameter lies in 1.05..1.41 for the expanded joints.
void tube_wall_checks() {
    const float zd = ZDIMD(comp::TUBES);
    if (!((zd >= 1 && zd <= 3) || (zd >= 6 && zd <= 8))) return;
    const float od = ZOD(comp::TUBES), wall = ZTKS(comp::TUBES);
    const float sum = od + 2 * wall;
    if (ZDIMA(comp::TUBES) < sum) B_EMIT_MESSAGE(914, msg::WARNING, ZDIMA(comp::TUBES), sum);
    if (od <= 0) return;
    // A wall of half the diameter or more leaves no bore: the ratio is out
    // of range, reported without a value.
    const float bore = od - 2 * wall;
    const float r = bore > 0 ? od / bore : 0.0f;
    if (bore <= 0 || r < 1.05f || r > 1.41f) B_EMIT_MESSAGE(975, msg::WARNING, r, 0);
}

// 9. Tubesheet minimum thickness by the tubesheet method.
void tubesheet_minimum() {
    const float method = ZDIMI(comp::GENERAL_CODES);
    for (int side = 0; side < 2; ++side) {
        const int ts = 11 + side, values = 15 + side;
        if (ZMAT(ts) <= 0) continue;
        const float minimum = A(24, values);
        const bool thin = method == 2 ? ZTKS(ts) < minimum
                          : method == 3
                              ? ZDIMH(values) > 0 && minimum > ZDIMF(values) && minimum > ZTKS(ts)
                              : false;
        if (thin) emit_for(ts, 129, msg::WARNING, ZTKS(ts), minimum);
    }
}

// 10. Welded pipe (material name "...pipe...Wld...") above NPS 24 or 1/2 in
// wall on the shell or the front head cylinder.
void welded_pipe_checks() {
    const float lf = RC(rc::LENGTH_FACTOR);
    for (const auto& [item, k] : {std::pair{1204, 1}, std::pair{1205, 2}}) {
        if (X(item) != 1 || ZMAT(k) <= 100) continue;
        float temperature = 0;
        fetch_mat_prop(4, ZMAT(k), temperature, 0, 0);
        const std::string_view name = engine().material.result_name.view();
        const std::size_t p = name.find('p');
        const std::size_t w = name.find('W');
        const bool pipe = p != std::string_view::npos && name.substr(p, 4) == "pipe";
        const bool welded = w != std::string_view::npos && name.substr(w, 3) == "Wld";
        if (pipe && welded && (ZOD(k) > 24 * lf || ZTKS(k) > 0.5f * lf))
            emit_for(k, 851, msg::WARNING, 0, 0);
    }
}

// 11. Thickness of the partner parts 101 to 105 by the bolting standard.
void partner_thickness() {
    const float standard = ZMAT(comp::GENERAL_CODES);
    if (standard == 9) return;
    const float lf = RC(rc::LENGTH_FACTOR);
    const float limit = standard == 1   ? 0.625f * lf
                        : standard == 2 ? 0.5f * lf
                        : standard == 3 ? 0.75f * lf
                                        : 0.0f;
    if (limit <= 0) return;
    const bool skip_102 =
        standard == 3 && (ZTKS(comp::TUBE_SIDE) == 3 || X(202) == 5 || X(202) == 6);
    for (int k = 101; k <= 105; ++k) {
        if (ZMAT(k) <= 0 || (k == 102 && skip_102)) continue;
        if (ZOD(k) > 0 && ZOD(k) < limit) emit_for(k, 875, msg::WARNING, ZOD(k), limit);
    }
}

// 12 and 16. Body flanges 17 to 23.
void body_flange_checks() {
    for (int k = 17; k <= 23; ++k) {
        if (ZMAT(k) <= 0) continue;
        const float t = ZTYP(k);
        if ((t >= 18 && t <= 20) || (t >= 25 && t <= 27)) emit_for(k, 877, msg::WARNING, 0, 0);
        if (X(1003) == 1 && (k == 17 || k == 18)) emit_for(k, 942, msg::WARNING, 0, 0);
    }
}

void standard_flanges_as_body_flanges() {
    const float option = ZDIMC(comp::TUBE_SIDE);
    if (!(option > 1) || ZTKS(comp::TUBE_SIDE) == 5) return;
    for (int k = 17; k <= 23; ++k) {
        if (ZMAT(k) <= 0 || ZTYP(k) < 51 || ZTYP(k) > 54) continue;
        if (k == 17 || k == 19 || option != 2) emit_for(k, 968, msg::WARNING, 0, 0);
    }
}

// 17. The centre of gravity (ZDIMH(129)) outside the two saddles (their
// positions ZDIMA(47) and ZDIMA(48)).
void saddle_height_check() {
    const float h = ZDIMH(comp::SHELL_SIDE_2);
    if (ZDIMC(comp::GENERAL_CODES) != 1 || !(h > 0)) return;
    float value = 0;
    int comp = 0;
    if (h > ZDIMA(comp::SUPPORT_FIRST + 1)) {
        value = ZDIMA(comp::SUPPORT_FIRST + 1);
        comp = 48;
    } else if (ZDIMA(comp::SUPPORT_FIRST) > h) {
        value = ZDIMA(comp::SUPPORT_FIRST);
        comp = 47;
    }
    if (value > 0) emit_for(comp, 972, msg::WARNING, h, value);
}

}  // namespace

void B_NOTE_MATERIAL_CHANGES() {
    const SUBSTITUTED_MATERIALS& sub = engine().substituted;
    for (int k = 1; k <= kComponents; ++k) {
        const float m = sub.material(k);
        if (m > 0 && ZMAT(k) > 0 && m != ZMAT(k)) {
            emit_for(k, 643, msg::NOTE, ZMAT(k), m);
            ZMAT(k) = m;
        }
    }
}

void B_END_RUN_CHECKS() {
    EngineState& e = engine();
    std::array<Slot, kSlots + 1> slot{};  // slots 1..14
    stress_scans(slot);
    joint_scan(slot);

    // 3. One message per slot with a violation.
    for (int n = 1; n <= kSlots; ++n) {
        const Slot& s = slot[n];
        icomp() = static_cast<float>(s.component);
        if (!(s.value1 > 0 && s.value2 > 0)) continue;
        if (n == 4 && e.fixed_ts_results->stress_limit_switch == 1) continue;
        B_EMIT_MESSAGE(s.message, msg::WARNING, s.value1, s.value2);
    }

    if (X(1661) == 2 && X(1105) != 2) joint_comparison();

    // 5. Saddle summary: two values against their limits.
    const SADDLE_SUMMARY& sd = e.saddle_summary;
    icomp() = 47;
    const float split = sd.word(ssum::SPLITTING_STRESS),
                split_limit = sd.word(ssum::SPLITTING_LIMIT);
    const float bend = sd.word(ssum::SECTION_BENDING), bend_limit = sd.word(ssum::BENDING_LIMIT);
    if (split_limit < split) B_EMIT_MESSAGE(692, msg::WARNING, split, split_limit);
    if (bend_limit < bend) B_EMIT_MESSAGE(692, msg::WARNING, bend, bend_limit);
    if (bend_limit < 0) B_EMIT_MESSAGE(694, msg::WARNING, 0, bend_limit);

    // 6. A negative temperature factor of an expanded joint.
    if (e.tube_joint.word(tj::TempFactor) < 0 && ZDIMD(comp::TUBES) >= 1 &&
        ZDIMD(comp::TUBES) <= 3) {
        const float saved = icomp();
        emit_for(38, 798, msg::WARNING, 0, 0);
        icomp() = saved;
    }

    tube_wall_checks();

    // 8. Differential-pressure design (item 101 = 2) with lifting lug 10.
    if (X(101) == 2 && gen::differential_pressure() > 0) {
        const float saved = icomp();
        icomp() = 0;
        B_EMIT_MESSAGE(728, msg::NOTE, gen::differential_tube_side_pressure(),
                       gen::differential_shell_side_pressure());
        B_EMIT_MESSAGE(820, msg::NOTE, gen::differential_pressure(), 0);
        icomp() = saved;
    }

    tubesheet_minimum();
    welded_pipe_checks();
    partner_thickness();
    body_flange_checks();

    // 13. Joint code 10.
    if (trunc_to_int64(e.tube_joint.word(TUBE_JOINT_DATA::JOINT_CODE)) == 10)
        B_EMIT_MESSAGE(878, msg::WARNING, 0, 0);

    // 14. The flange ring behind the floating tubesheet (component 25).
    const IFH_FLANGE_CHECK& fc = e.ifh_flange_check;
    if (ZMAT(comp::REAR_TUBESHEET_FLANGE) > 0 && fc.check_value > 1 && fc.check_switch == 1) {
        if (fc.second_value > 0) emit_for(25, 824, msg::WARNING, fc.check_value, 0);
        if (ZNO(comp::REAR_TUBESHEET_FLANGE) >= 4)
            emit_for(25, 824, msg::WARNING, fc.check_value, 0);
    }

    // 15. Rear-end code 5: ZDIMI(38) of the tubes close to or beyond ZDIME(12)
    //     of the rear tubesheet.
    if (X(202) == 5 && ZDIME(comp::REAR_TUBESHEET) > 0 && ZDIMI(comp::TUBES) > 0 &&
        (std::fabs(ZDIME(comp::REAR_TUBESHEET) - ZDIMI(comp::TUBES)) < 2 * RC(2) ||
         ZDIMI(comp::TUBES) > ZDIME(comp::REAR_TUBESHEET)))
        B_EMIT_MESSAGE(904, msg::WARNING, ZDIMI(comp::TUBES), ZDIME(comp::REAR_TUBESHEET));

    standard_flanges_as_body_flanges();
    saddle_height_check();
}

}  // namespace hx
