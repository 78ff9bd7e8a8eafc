/*
 * Evaluates fitted local stresses where a nozzle meets its host, for nozzle components 61 to 70.
 * For each nozzle the driver fills the shared write buffer with dimensions, allowables and limits,
 * reads them back as its working values, and passes geometry, pressure and loads to a stateless
 * fit function. The stresses are compared with the limits; if no positive load is given, the loads
 * are stepped up until a limit is passed and the last passing set is kept. Results go to one
 * record per nozzle, and the buffer is cleared at the end.
 */
#include "parts/nozzles/fitted_local_stress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "data/run_control.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/fitted_stress_record.h"
#include "parts/nozzles/nozzle_load_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

static_assert(fit_stress_record(1) > 200 && fit_stress_record(10) <= 210,
              "fitted-stress records 201..210 lie between the closure record 200 and the WRC "
              "107 records 211..220");
static_assert(fit_stress_record(10) <= kRecordComponents, "within the record store");

namespace {

// Exponents e1 (of Q), e2 (of tau) and the cubic c3, c2, c1, c0 in rho of
// F1..F12; F1-F4 under M1, F5-F8 under M2, F9-F12 under P.
struct Fit {
    float e1, e2, c3, c2, c1, c0;
};
// Row order matters: fit_local_stresses picks the load stress by row / 4 and reads the results by
// number, so rows cannot be moved alone.
constexpr Fit kFits[12] = {{0.4763f, 0.0f, 11.32f, -19.67f, 11.23f, -1.119f},
                           {0.6526f, 0.109f, 1.775f, -2.731f, 1.505f, -0.074f},
                           {0.526f, 0.812f, 5.237f, -8.674f, 4.729f, -0.0022f},
                           {0.58f, 0.8097f, -0.8049f, 1.615f, -0.674f, 0.3722f},
                           {0.802f, -0.252f, 1.78f, -5.895f, 5.559f, -0.863f},
                           {0.982f, -0.109f, 0.1542f, -0.4663f, 0.4773f, -0.046f},
                           {0.8972f, 1.115f, -0.541f, -0.2395f, 1.099f, 0.0947f},
                           {0.8566f, 0.7317f, 0.7837f, -1.427f, 0.9367f, -0.098f},
                           {0.753f, -0.139f, 5.018f, -13.33f, 10.31f, -1.389f},
                           {0.917f, -0.0296f, 0.8444f, -1.711f, 1.068f, -0.05f},
                           {0.7837f, 1.199f, -5.844f, 8.665f, -3.946f, 1.646f},
                           {0.3521f, 0.8697f, -42.22f, 70.9f, -33.8f, 6.682f}};

constexpr int64_t kMsgS2 = 811, kMsgN2 = 812, kMsgS1 = 813, kMsgN1 = 814;
constexpr int64_t kMsgNotSuited = 815, kMsgTwistRange = 816, kMsgRange = 817, kMsgSingle = 818;
constexpr int64_t kMsgSearchNote = 858;
// Steps of the load search before the nozzle counts as having no allowable
// loads.
constexpr int kSearchSteps = 100000;

// The smaller of two limits, but a value of 0 or less counts as absent and the other one rules.
// For example (60000, 50000) gives 50000 and (60000, 0) gives 60000. With both absent the limit is
// 0 or less, and any positive stress exceeds it.
float limit_of(float a, float b) {
    return (a <= 0 || b <= 0) ? std::max(a, b) : std::min(a, b);
}

}  // namespace

// Input loads are ordered P, M1, M2, M3. Without four positive dimensions the result is returned
// as constructed, which keeps the divisions and powers below defined.
FitStresses fit_local_stresses(const FitStressInputs& in) {
    FitStresses s;
    if (!(in.d_shell > 0) || !(in.t > 0) || !(in.d > 0) || !(in.tn > 0)) return s;
    const float dd = in.d_shell, t = in.t, d = in.d, tn = in.tn;
    const float rho = d / dd, q = dd / t, tau = tn / t;
    s.sigma_h = in.p * dd / (2.0f * t);
    // Nominal stresses of the nozzle: bending M / (pi r^2 tn) = 4 M / (pi d^2
    // tn) of the moments on the mean diameter d, membrane P / (pi d tn).
    for (int k = 0; k < 3; ++k)
        s.load[static_cast<std::size_t>(k)] =
            4.0f * in.loads[static_cast<std::size_t>(k + 1)] / (kPi5 * tn * d * d);
    // P moves from first place in the input to last in s.load, behind the three moments. The base
    // array below therefore takes entries 0, 1 and 3 and leaves out the twisting moment, which
    // enters through e1 and e2.
    s.load[3] = in.loads[0] / (kPi5 * tn * d);
    // Pressure stresses.
    const float a = std::pow(rho, 0.6f), b = std::pow(q, 0.6f), rq = std::sqrt(q);
    // The four pressure stresses scale with sigma_h: k[0] and k[1] enter the host sums s1 and s2,
    // k[2] and k[3] the nozzle sums n1 and n2.
    s.k[0] = ((3.5474f * a * std::pow(tau, -0.2f) -
               0.05716f * std::pow(rho, 1.2f) * std::pow(tau, 2.9f)) *
                  std::pow(q, 0.3f) -
              1.7988f) *
             s.sigma_h;
    s.k[1] = ((-0.00161f * b * std::pow(tau, -2.4f) + 0.633f * rq * std::pow(tau, -0.8f)) * rho +
              1.2356f) *
             s.sigma_h;
    s.k[2] = (2.1561f - 0.02549f * rq * std::pow(rho, 0.4f) * std::pow(tau, -3.2f) +
              0.5191f * a * b * std::pow(tau, -1.3f)) *
             s.sigma_h;
    s.k[3] = ((0.7051f * rq / tau - 0.0406f * b / (tau * tau)) * rho + 1.1704f) * s.sigma_h;
    // Fitted stresses: F1-F4 of M1, F5-F8 of M2, F9-F12 of P.
    const float base[3] = {s.load[0], s.load[1], s.load[3]};
    for (int k = 0; k < 12; ++k) {
        const Fit& f = kFits[k];
        // The cubic in nested form. For F1 at rho = 0.5 the steps give -14.01, then 4.225, then
        // 0.9935.
        const float poly = ((f.c3 * rho + f.c2) * rho + f.c1) * rho + f.c0;
        s.f[static_cast<std::size_t>(k)] =
            base[k / 4] * std::pow(q, f.e1) * std::pow(tau, f.e2) * poly;
    }
    // Twisting stresses.
    const float x = std::pow(d / (2.0f * tn), -0.5f * std::pow(rho, 2.1f));
    s.e1 = 1.7f * (dd / (2.0f * t)) * s.load[2] * x;
    s.e2 = 0.85f * (dd / (2.0f * t)) * s.load[2] * x;
    const auto F = [&](int n) { return s.f[static_cast<std::size_t>(n - 1)]; };
    // Pressure and P terms add with their signs, while the two bending terms and the twisting term
    // combine as a root of squares. Reversing a moment therefore changes nothing, but a negative P
    // term can lower the sum.
    s.n1 = s.k[2] + F(9) + std::sqrt(F(1) * F(1) + F(5) * F(5) + s.e1 * s.e1);
    s.n2 = 0.8f * (s.k[3] + F(10) + std::sqrt(F(2) * F(2) + F(6) * F(6) + s.e2 * s.e2));
    s.s1 = s.k[0] + F(11) + std::sqrt(F(3) * F(3) + F(7) * F(7) + s.e1 * s.e1);
    const float r = dd / 2.0f, half = d / 2.0f, reach = 0.78f * std::sqrt(r * t);
    const float lambda = reach / half + 1.0f;
    // Weight on the s2 sum, from the neck radius and the reach along the host. When reach equals
    // half, lambda is 2 and w = 0.4 - 0.15 - 0.0125 + 0.4 = 0.6375.
    s.w = half / reach * (0.4f - 0.3f / lambda - 0.1f / (lambda * lambda * lambda)) + 0.4f;
    s.s2 = s.w * (s.k[1] + F(12) + std::sqrt(F(4) * F(4) + F(8) * F(8) + s.e2 * s.e2));
    return s;
}

// A nozzle left by any of the `continue` statements gets no record in this pass, because the store
// is the last step of the loop body.
void B_NZL_FIT_STRESS() {
    auto& records = engine().records;
    const float steps_force[3] = {10.0f, 44.4822f, 4.5358f};
    const float steps_moment[3] = {100.0f, 11300.0f, 1152.0f};
    for (int i = 1; i <= 10; ++i) {
        const int n = 60 + i;
        if (!start_nozzle(n)) continue;
        int h = static_cast<int>(trunc_to_int64(ZDIMF(n)));
        // 127 lies inside the accepted range, so it must be mapped to component 1 before the
        // host's data are read.
        if (h == 127) h = 1;
        if (h < 1 || h > 200) continue;
        // Refers to a word of the write buffer, both to set and to read it. Later steps read words
        // set earlier, so the order of the assignments matters.
        const auto w = [&records](int k, const ReadPlace& at = ReadPlace::current()) -> WordLvalue {
            return word_lvalue(records.write.word, k, at);
        };
        // 1. Side and dimensions.
        const int side = (h == 2 || h == 3) && ZTKS(comp::TUBE_SIDE) != 5 ? 125 : 124;
        // Temperature and pressure must come from the same side: 125 goes with RC(71), 124 with
        // RC(70).
        w(fsr::TEMPERATURE) = ZNO(side);
        w(fsr::PRESSURE) = side_pressure_to_stress_unit() * RC(side == 125 ? 71 : 70);
        w(fsr::HOST_OD) = ZOD(h);
        // The inside diameter is filled only when there is no outside diameter; D_MEAN below makes
        // the same choice.
        w(fsr::HOST_ID) = ZOD(h) <= 0 ? ZDIMH(h) : 0.0f;
        w(fsr::HOST_CORROSION) = A(17, h);
        w(fsr::HOST_T) = ZTKS(h);
        w(fsr::PAD_T) = ZTKS(comp::nozzle_pad(i));
        w(fsr::T_EFFECTIVE) = w(fsr::HOST_T) - w(fsr::HOST_CORROSION) + w(fsr::PAD_T);
        // From the outside, the pad widens the diameter and half the effective thickness is taken
        // off at each wall. With OD 20, host 0.5, corrosion 0.125 and pad 0.5, the effective
        // thickness is 0.875 and the mean diameter 20 + 1 - 0.875 = 20.125.
        w(fsr::D_MEAN) = w(fsr::HOST_OD) > 0
                             ? w(fsr::HOST_OD) + 2.0f * w(fsr::PAD_T) - w(fsr::T_EFFECTIVE)
                             : w(fsr::T_EFFECTIVE) + w(fsr::HOST_ID);
        w(fsr::NECK_OD) = ZOD(n);
        w(fsr::NECK_CORROSION) = A(26, n);
        w(fsr::NECK_T) = ZTKS(n);
        w(fsr::TN) = w(fsr::NECK_T) - w(fsr::NECK_CORROSION);
        w(fsr::D_NECK_MEAN) = w(fsr::NECK_OD) - w(fsr::TN);
        w(fsr::HOST_MATERIAL) = ZMAT(h);
        w(fsr::NECK_MATERIAL) = ZMAT(n);
        w(fsr::PAD_MATERIAL) = ZMAT(comp::nozzle_pad(i));
        // 2. Allowables and limits at the design temperature.
        const auto fetch = [](int64_t kind, float code, float temperature) {
            // The property comes back through shared engine state, so it is read at once, before
            // another fetch.
            fetch_mat_prop(kind, code, temperature);
            return engine().material.result(1);
        };
        // The allowables: the design stress K / 1.5 under code option 3.
        const float sh = design_stress_from_fetch(
                        fetch(5, w(fsr::HOST_MATERIAL), w(fsr::TEMPERATURE)),
                        w(fsr::HOST_MATERIAL)),
                    sn = design_stress_from_fetch(
                        fetch(5, w(fsr::NECK_MATERIAL), w(fsr::TEMPERATURE)),
                        w(fsr::NECK_MATERIAL));
        const float yh = fetch(6, w(fsr::HOST_MATERIAL), w(fsr::TEMPERATURE)),
                    yn = fetch(6, w(fsr::NECK_MATERIAL), w(fsr::TEMPERATURE));
        w(fsr::HOST_S) = sh;
        w(fsr::NECK_S) = sn;
        w(fsr::NECK_1_5S) = 1.5f * sn;
        // With S = 20000 and yield 25000 the total limit is min(60000, 50000) = 50000 and the
        // membrane limit min(30000, 25000) = 25000. If the yield is missing, limit_of falls back
        // on 60000 and 30000.
        w(fsr::HOST_TOTAL_LIMIT) = limit_of(3.0f * sh, 2.0f * yh);
        w(fsr::NECK_TOTAL_LIMIT) = limit_of(3.0f * sn, 2.0f * yn);
        w(fsr::HOST_1_5S) = 1.5f * sh;
        w(fsr::HOST_MEMBRANE_LIMIT) = limit_of(1.5f * sh, yh);
        w(fsr::NECK_MEMBRANE_LIMIT) = limit_of(1.5f * sn, yn);
        // 3. Room-temperature strengths.
        const float room = RC(rc::REPORT_UNITS) >= 2 ? B_CONV_TEMP(100.0f, 1.0f) : 100.0f;
        w(fsr::HOST_SY_ROOM) = fetch(6, w(fsr::HOST_MATERIAL), room);
        w(fsr::HOST_SU_ROOM) = fetch(10, w(fsr::HOST_MATERIAL), room);
        w(fsr::NECK_SY_ROOM) = fetch(6, w(fsr::NECK_MATERIAL), room);
        w(fsr::NECK_SU_ROOM) = fetch(10, w(fsr::NECK_MATERIAL), room);
        // A missing tensile strength gives ratio 0, which cannot trip the 0.7 test below.
        w(fsr::HOST_RATIO) =
            w(fsr::HOST_SU_ROOM) > 0 ? w(fsr::HOST_SY_ROOM) / w(fsr::HOST_SU_ROOM) : 0.0f;
        w(fsr::NECK_RATIO) =
            w(fsr::NECK_SU_ROOM) > 0 ? w(fsr::NECK_SY_ROOM) / w(fsr::NECK_SU_ROOM) : 0.0f;
        // Does not stop the evaluation; it only leads to notes.
        const bool not_suited = w(fsr::HOST_RATIO) > 0.7f || ZDIMH(comp::fitting(i)) > 0 || h > 4;
        // 4. Loads (own item when not 0, else the default) and ratios.
        std::array<float, 4> loads{};
        // In the order P, M1, M2, M3. Nozzle 3 has its own P in X(3803) and the default in X(225).
        const int own_base[4] = {3800, 3830, 3840, 3850}, defaults[4] = {225, 228, 229, 230};
        for (int k = 0; k < 4; ++k) {
            // `own` is a reference, so a value below -100000 is reset to 0 in the input itself and
            // the default then applies.
            float& own = X(own_base[k] + i);
            if (own < -100000.0f) own = 0;
            loads[static_cast<std::size_t>(k)] = own != 0 ? own : X(defaults[k]);
        }
        FitStressInputs in;
        in.d_shell = w(fsr::D_MEAN);
        in.t = w(fsr::T_EFFECTIVE);
        in.d = w(fsr::D_NECK_MEAN);
        in.tn = w(fsr::TN);
        in.p = w(fsr::PRESSURE);
        const float dd = w(fsr::D_MEAN), t = w(fsr::T_EFFECTIVE), d = w(fsr::D_NECK_MEAN),
                    tn = w(fsr::TN);
        // Zero stands in for a ratio that cannot be formed, so the range tests below can run
        // before the geometry is checked.
        w(fsr::RHO) = dd > 0 ? d / dd : 0.0f;
        w(fsr::Q) = t > 0 ? dd / t : 0.0f;
        w(fsr::TAU) = t > 0 ? tn / t : 0.0f;
        w(fsr::D_OVER_TN) = tn > 0 ? d / tn : 0.0f;
        const float rho = w(fsr::RHO), q = w(fsr::Q), tau = w(fsr::TAU), dt = w(fsr::D_OVER_TN);
        // Messages 815 to 817.
        if (not_suited) B_EMIT_MESSAGE(kMsgNotSuited, msg::NOTE, 0, 0);
        // Looks at the entered twisting moment only; loads found by the search come later and do
        // not raise this note.
        if (loads[3] > 0 && (q < 7.5f || q > 99.0f || rho < 0.125f || dt < 7.5f || dt > 198.0f))
            B_EMIT_MESSAGE(kMsgTwistRange, msg::NOTE, 0, 0);
        // The lower bound of tau moves with rho: at rho = 0.5 a tau of 0.4 is out of range, though
        // 0.6 is not.
        const bool out_of_range =
            q < 20.0f || q > 250.0f || rho < 0.333f || tau < rho || tau > 3.0f;
        if (out_of_range) B_EMIT_MESSAGE(kMsgRange, msg::NOTE, 0, 0);
        if (!(dd > 0) || !(t > 0) || !(d > 0) || !(tn > 0)) continue;  // no fit without a geometry

        // 6. and 7. One evaluation and its checks.
        FitStresses s;
        bool flag_s2 = false, flag_n2 = false, flag_s1 = false, flag_n1 = false;
        bool single_shell = false, single_nozzle = false, pressure_flag = false;
        // Sets `in.loads`, `s` and all the flags through captured references and returns whether a
        // limit is exceeded. A stress equal to its limit passes.
        const auto evaluate = [&](const std::array<float, 4>& l) {
            in.loads = l;
            s = fit_local_stresses(in);
            flag_s2 = s.s2 > w(fsr::HOST_MEMBRANE_LIMIT);
            flag_n2 = s.n2 > w(fsr::NECK_MEMBRANE_LIMIT);
            flag_s1 = s.s1 > w(fsr::HOST_TOTAL_LIMIT);
            flag_n1 = s.n1 > w(fsr::NECK_TOTAL_LIMIT);
            single_shell = false;
            // Parts are tested singly because a negative part can hold the sum under the limit
            // while another part exceeds it. Indices count from 0, so f[2] is F3.
            for (float v : {s.k[0], s.f[2], s.f[3], s.f[6], s.f[10], s.e1})
                single_shell = single_shell || v > w(fsr::HOST_TOTAL_LIMIT);
            single_nozzle = false;
            for (float v : {s.k[2], s.f[0], s.f[4], s.f[8], s.e1})
                single_nozzle = single_nozzle || v > w(fsr::NECK_TOTAL_LIMIT);
            pressure_flag = s.k[3] > w(fsr::HOST_TOTAL_LIMIT);
            return flag_s2 || flag_n2 || flag_s1 || flag_n1 || single_shell || single_nozzle ||
                   pressure_flag;
        };
        // 8. Search for the largest loads when none is given.
        const bool given = std::any_of(loads.begin(), loads.end(), [](float v) { return v > 0; });
        bool has_allowables = true;
        if (given) {
            evaluate(loads);
        } else {
            const int u = ZTKS(comp::SHELL_SIDE) <= 1 ? 0 : (ZTKS(comp::SHELL_SIDE) == 2 ? 1 : 2);
            const std::array<float, 4> step = {steps_force[u], steps_moment[u], steps_moment[u],
                                               steps_moment[u]};
            int k = 0;
            std::array<float, 4> l{};
            while (k < kSearchSteps) {
                ++k;
                // All four loads rise together. Multiplying by k, rather than adding a step each
                // time, avoids a build-up of rounding.
                for (int q2 = 0; q2 < 4; ++q2)
                    l[static_cast<std::size_t>(q2)] =
                        step[static_cast<std::size_t>(q2)] * static_cast<float>(k);
                if (evaluate(l)) break;
            }
            // True when the steps ran out, and also when the very last step was the one that
            // failed; neither case counts as having allowable loads.
            const bool bounded = k == kSearchSteps;
            // Goes back one step to the last loads that passed. If step 37 fails with u = 0, P is
            // 360 and each moment 3600.
            for (int q2 = 0; q2 < 4; ++q2)
                l[static_cast<std::size_t>(q2)] =
                    step[static_cast<std::size_t>(q2)] * static_cast<float>(k - 1);
            // Flags stay as the step that stopped the search left them.
            const bool fs2 = flag_s2, fn2 = flag_n2, fs1 = flag_s1, fn1 = flag_n1,
                       ss = single_shell, sn2 = single_nozzle;
            // Calls the fit directly, since `evaluate` would overwrite the flags. The stresses
            // then belong to the passing loads, while the flags show which limits stopped the
            // search one step later.
            in.loads = l;
            s = fit_local_stresses(in);
            flag_s2 = fs2;
            flag_n2 = fn2;
            flag_s1 = fs1;
            flag_n1 = fn1;
            single_shell = ss;
            single_nozzle = sn2;
            // A failure at k = 1 means that even the smallest loads are too much, so there is
            // nothing to report as allowable.
            has_allowables = k > 1 && !bounded;
            if (has_allowables)
                for (int q2 = 0; q2 < 4; ++q2)
                    w(fsr::ALLOWABLE_P + q2) = l[static_cast<std::size_t>(q2)];
            loads = l;
        }
        for (int k = 0; k < 4; ++k) w(fsr::LOAD_P + k) = loads[static_cast<std::size_t>(k)];
        w(fsr::SIGMA_H) = s.sigma_h;
        w(fsr::LOAD_STRESS_M1) = s.load[0];
        w(fsr::LOAD_STRESS_M2) = s.load[1];
        w(fsr::LOAD_STRESS_M3) = s.load[2];
        w(fsr::LOAD_STRESS_P) = s.load[3];
        for (int k = 0; k < 4; ++k) w(fsr::K1 + k) = s.k[static_cast<std::size_t>(k)];
        for (int k = 0; k < 12; ++k) w(fsr::F1 + k) = s.f[static_cast<std::size_t>(k)];
        w(fsr::E1_HOST) = w(fsr::E1_NOZZLE) = s.e1;
        w(fsr::E2_HOST) = w(fsr::E2_NOZZLE) = s.e2;
        w(fsr::N1) = s.n1;
        w(fsr::N2) = s.n2;
        w(fsr::S1) = s.s1;
        w(fsr::HALF_D) = d / 2.0f;
        // Repeats the reach formula of fit_local_stresses, which does not return it; the two must
        // stay alike for the record to match W.
        w(fsr::REACH) = 0.78f * std::sqrt(dd / 2.0f * t);
        w(fsr::W) = s.w;
        w(fsr::S2) = s.s2;
        // Stored before the messages, which may clear these two flags, so the record keeps the
        // result of the checks.
        w(fsr::SINGLE_SHELL) = single_shell ? 1.0f : 0.0f;
        w(fsr::SINGLE_NOZZLE) = single_nozzle ? 1.0f : 0.0f;
        // Given loads leave has_allowables true, so they go on to the messages and the store.
        if (!has_allowables) continue;
        // 9. Messages.
        if (not_suited || out_of_range) B_EMIT_MESSAGE(kMsgSearchNote, msg::NOTE, 0, 0);
        if (flag_s2) B_EMIT_MESSAGE(kMsgS2, msg::WARNING, s.s2, w(fsr::HOST_MEMBRANE_LIMIT));
        if (flag_n2) B_EMIT_MESSAGE(kMsgN2, msg::WARNING, s.n2, w(fsr::NECK_MEMBRANE_LIMIT));
        if (flag_s1) {
            B_EMIT_MESSAGE(kMsgS1, msg::WARNING, s.s1, w(fsr::HOST_TOTAL_LIMIT));
            // The warning on the sum already covers the host, so the single-stress warning is not
            // added for it.
            single_shell = false;
        }
        if (flag_n1) {
            B_EMIT_MESSAGE(kMsgN1, msg::WARNING, s.n1, w(fsr::NECK_TOTAL_LIMIT));
            single_nozzle = false;
        }
        if (single_shell || single_nozzle) B_EMIT_MESSAGE(kMsgSingle, msg::WARNING, 0, 0);
        // 10.
        int64_t not_stored = 0;
        DSKIO(2, 1, 5, fit_stress_record(i), not_stored);
    }
    // The write buffer is shared, so words left from the last nozzle could otherwise end up in a
    // record written later.
    clear_words(records.write.word, 1, 500);
}

}  // namespace hx
