#include "parts/assembly/test_pressures.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/cells.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "parts/assembly/test_pressure_record.h"
#include "run/record_store.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

constexpr float kNoRatio = 99999.0f;
constexpr float kNoPressure = 999999.0f;
constexpr int64_t kTestRecord = tpr::kRecord;
constexpr int64_t kNoTubeSide = 5;   // equipment kind without a tube side
constexpr int kTestBasisCell = 231;  // RUN_CONTROL: test-pressure basis of the run

// The lowest qualifying stress ratio of one group and the words it fills.
struct RatioSlot {
    float ratio = kNoRatio;
    int component_word;  // record word of the component number
    int stress_word;     // S1, then S2 in the next word
    int design_temperature_word;
    int test_temperature_word;
};

bool is_bolting(int64_t i) {
    return (i >= 101 && i <= 106) || (i >= 131 && i <= 140);
}

bool takes_part(int64_t i) {
    if (test_side_code(i) == 0) return false;
    if (ZMAT(i) != 0 || i == 124 || i == 125) return true;
    if (i >= 91 && i <= 100) return component_exists(i - 30);   // nozzle pad
    if (i >= 161 && i <= 170) return component_exists(i - 90);  // dome-head pad
    return false;
}

// Side 1 or 2 of a nozzle (code 4) or joint bolting (code 5); 0 none.
int64_t resolve_side(int64_t i, int64_t code, bool no_tube_side) {
    int64_t side = code;
    if (code == 4) {
        const int64_t n = i % 10 == 0 ? 10 : i % 10;
        const int64_t host = trunc_to_int64(ZDIMF(comp::nozzle(n)));
        if (host == 2 || host == 3 || host == 5)
            side = 2;
        else if (host == 6)
            side = no_tube_side ? 1 : 2;
        else
            side = 1;
    } else if (code == 5) {
        if (i == 101)
            side = component_exists(17) ? 2 : 1;
        else if (i == 102)
            side = component_exists(18) ? 2 : 0;
        else if (i == 103 || i == 104)
            side = no_tube_side ? 1 : 2;
        else
            side = 1;
    }
    if (side == 2 && no_tube_side) side = 1;
    return side;
}

void lower(float& minimum, float value) {
    if (value > 0 && value < minimum) minimum = value;
}

// A side without a qualifying part keeps its start value in the record, but
// its test pressure is then found with the ratio 1 (no correction for
// temperature), never with the start value.
float usable_ratio(float ratio) {
    return ratio < kNoRatio ? ratio : 1.0f;
}
float usable_pressure(float p) {
    return p < kNoPressure ? p : 0.0f;
}

}  // namespace

float test_pressure_multiplier(float ratio, bool pneumatic, bool division2) {
    if (!division2) return (pneumatic ? 1.1f : 1.3f) * ratio;
    return pneumatic ? 1.15f * ratio : std::max(1.43f, 1.25f * ratio);
}

int64_t test_side_code(int64_t i) {
    if (i == 1 || i == 4 || i == 7 || i == 11 || i == 12 || (i >= 21 && i <= 23) ||
        (i >= 115 && i <= 117) || i == 126 || i == 127)
        return 1;
    if (i == 2 || i == 3 || i == 5 || i == 6 || (i >= 17 && i <= 20) || i == 24 || i == 25 ||
        i == 38 || i == 124 || i == 125 || i == 200)
        return 2;
    if (i == 13 || i == 14) return 3;
    if ((i >= 61 && i <= 100) || (i >= 131 && i <= 140) || (i >= 151 && i <= 170)) return 4;
    if (i >= 101 && i <= 106) return 5;
    return 0;
}

void B_TEST_PRESS() {
    // MAWP values are held in the job's pressure unit over 1, 10 or 100.
    const float unit = ZTKS(comp::SHELL_SIDE) >= 3   ? 100.0f
                       : ZTKS(comp::SHELL_SIDE) >= 2 ? 10.0f
                                                     : 1.0f;
    // The test factor: UG-99(b) hydrostatic 1.3, UG-100(b) pneumatic 1.1; for
    // a Division 2 job (item 1109 = 2) VIII-2 8.2.1 hydrostatic 1.25 (at
    // least 1.43 P), 8.3 pneumatic 1.15.
    const bool pneumatic = X(32) == 2;
    const bool division2 = X(1109) == 2;
    const float factor = division2 ? (pneumatic ? 1.15f : 1.25f) : (pneumatic ? 1.1f : 1.3f);
    const auto multiplier = [&](float ratio) {
        return test_pressure_multiplier(ratio, pneumatic, division2);
    };
    const bool no_tube_side = ZTKS(comp::TUBE_SIDE) == kNoTubeSide;
    MAWP_RECORD& mawp = engine().mawp;
    TEST_PRESSURE_SIDES& sides = engine().test_sides;

    float p1_min[3] = {0, kNoPressure, kNoPressure};
    float p2_min[3] = {0, kNoPressure, kNoPressure};
    RatioSlot slot[3];
    for (int g = 0; g < 3; ++g)
        slot[g] = {kNoRatio, tpr::GOVERNING_PART + g, tpr::STRESS_PAIR + 2 * g,
                   tpr::DESIGN_TEMPERATURE + g, tpr::TEST_TEMPERATURE + g};
    Cells<float, 100> w;
    w.fill(0.0f);

    for (int64_t i = 1; i <= 200; ++i) {
        sides.side(i) = test_side_code(i);
        if (i >= 121 && i <= 123) continue;
        if (!takes_part(i)) continue;
        const int64_t side = resolve_side(i, test_side_code(i), no_tube_side);
        sides.side(i) = side;
        if (side == 0) continue;

        // Lowest MAWP values of each side (P1 at design, P2 at test temperature).
        for (int s = 1; s <= 2; ++s)
            if (side == s || side == 3) {
                lower(p1_min[s], mawp.value(3, i));
                lower(p2_min[s], mawp.value(6, i));
            }

        // UG-99(b) lowest stress ratio; a part without an allowable at design
        // temperature does not take part.
        const float s1 = mawp.value(2, i);
        if (!(s1 > 0)) continue;
        const float s2 = mawp.value(5, i);
        const float r = s2 / s1;
        if (is_bolting(i)) {
            A(19, i) = r;
            // Rounded to the unit: 1.3 x 25000 is 32499.998 in single
            // precision and must give 32500, not 32499.
            const float v = static_cast<float>(trunc_to_int64(std::round(s1 * multiplier(r))));
            A(18, i) = v;
            // Bolting below 90 % of its limit at test does not govern.
            if (0.9f * A(17, i) > 0 && 0.9f * A(17, i) > v) {
                A(20, i) = 1;
                continue;
            }
        }
        if (r < 1) continue;
        for (int s = 0; s < 3; ++s) {
            const bool in_group = s == 2 || side == s + 1 || side == 3;
            if (!in_group || !(r < slot[s].ratio)) continue;
            slot[s].ratio = r;
            if (s == 2 || (i != 124 && i != 125)) w(slot[s].component_word) = static_cast<float>(i);
            w(slot[s].stress_word) = s1;
            w(slot[s].stress_word + 1) = s2;
            w(slot[s].design_temperature_word) = mawp.value(1, i);
            w(slot[s].test_temperature_word) = mawp.value(4, i);
        }
    }

    if (no_tube_side) {
        p1_min[1] = p1_min[2] = std::min(p1_min[1], p1_min[2]);
        p2_min[1] = p2_min[2] = std::min(p2_min[1], p2_min[2]);
    }
    for (int s = 0; s < 3; ++s) w(tpr::LOWEST_RATIO + s) = slot[s].ratio;
    w(tpr::P1_MIN_SHELL) = p1_min[1];
    w(tpr::P1_MIN_TUBE) = p1_min[2];
    w(tpr::P2_MIN_SHELL) = p2_min[1];
    w(tpr::P2_MIN_TUBE) = p2_min[2];
    w(tpr::PRESSURE_FACTOR) = factor;

    const float ratio_s = usable_ratio(slot[0].ratio);
    const float ratio_t = usable_ratio(slot[1].ratio);
    const int64_t basis =
        X(1737) > 0 && D(1737) != 0 ? trunc_to_int64(X(1737)) : trunc_to_int64(RC(kTestBasisCell));
    float t_s = 0, t_t = 0, q_s = 0, q_t = 0;
    if (basis <= 1) {
        const float p_s =
            ZTYP(comp::SHELL_SIDE) - std::max(gen::static_head(gen::kShellSide), 0.0f);
        const float p_t = ZTYP(comp::TUBE_SIDE) - std::max(gen::static_head(gen::kTubeSide), 0.0f);
        q_s = (ZMAT(comp::TUBE_SIDE_2) + p_s) * ratio_s;
        q_t = (ZMAT(comp::SHELL_SIDE_2) + p_t) * ratio_t;
        t_s = multiplier(ratio_s) * p_s;
        t_t = multiplier(ratio_t) * p_t;
    } else if (basis <= 3) {
        // MAWP basis: 2 the lowest MAWP at test temperature, 3 at design.
        const float* m = basis == 2 ? p2_min : p1_min;
        const float m_s = unit * usable_pressure(m[1]);
        const float m_t = unit * usable_pressure(m[2]);
        q_s = (RC(rc::TUBE_VACUUM_PRESSURE) + m_s) * ratio_s;
        q_t = (RC(rc::SHELL_VACUUM_PRESSURE) + m_t) * ratio_t;
        t_s = multiplier(ratio_s) * m_s;
        t_t = multiplier(ratio_t) * m_t;
    }
    if (no_tube_side) q_s = q_t = 0;
    float shell = std::max(t_s, q_s);
    float tube = std::max(t_t, q_t);
    if (ZDIMG(comp::GENERAL_CODES) ==
        3) {  // European rules (selector 3): the factors of its code data
        shell = gen::code3_first(gen::kCode3TestFactors) * ZTYP(comp::SHELL_SIDE);
        tube = gen::code3_second(gen::kCode3TestFactors) * ZTYP(comp::TUBE_SIDE);
    }
    constexpr int kShellTest = tpr::TEST_PRESSURE, kTubeTest = tpr::TEST_PRESSURE + 1;
    w(kShellTest) = X(11) > 0 ? X(11) : shell;
    w(kTubeTest) = X(12) > 0 ? X(12) : tube;
    if (X(1105) == 2) {
        w(kShellTest) = ZTYP(comp::SHELL_SIDE);
        w(kTubeTest) = ZTYP(comp::TUBE_SIDE);
    }
    if (no_tube_side) w(kTubeTest) = 0;
    if (!(ZMAT(comp::SHELL_SIDE) > 0)) ZMAT(comp::SHELL_SIDE) = w(kShellTest);
    if (!(ZMAT(comp::TUBE_SIDE) > 0)) ZMAT(comp::TUBE_SIDE) = w(kTubeTest);

    RecordBuffers& out = engine().records.write;
    for (int n = 1; n <= 100; ++n) out.word(n) = w(n);
    int64_t status = 0;
    DSKIO(2, 1, 1, kTestRecord, status);
    write_result_int_always("PneumaticTest", static_cast<int32_t>(trunc_to_int64(X(32))));
}

float bolting_test_percent() {
    return X(1117) > 0 ? std::min(100.0f, X(1117)) : 90.0f;
}

float bolting_test_fraction() {
    return X(1117) > 0 ? std::min(1.0f, X(1117) / 100.0f) : 0.9f;
}

}  // namespace hx
