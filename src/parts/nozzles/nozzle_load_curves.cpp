#include "parts/nozzles/nozzle_load_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/access.h"
#include "data/component_records.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "data/run_control.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/stress_table_notes.h"
#include "parts/nozzles/nozzle_load_block.h"
#include "parts/nozzles/nozzle_load_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/interpolation.h"

namespace hx {

namespace {

constexpr float kGammas[5] = {5, 15, 50, 100, 300};
constexpr float kBetas[10] = {0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f};

using CurveTable = float[10][5];

constexpr CurveTable kC1 = {{49, 361, 3200, 10800, 66000}, {38, 255, 2080, 6430, 34000},
                            {31, 208, 1480, 4200, 21000},  {26.5f, 163, 1110, 2980, 13200},
                            {22.7f, 133, 820, 2100, 8800}, {20, 111, 600, 1480, 5700},
                            {17.2f, 92, 440, 1080, 3900},  {15.5f, 75, 345, 760, 2650},
                            {13.7f, 64, 265, 515, 1600},   {12, 54, 215, 350, 900}};
constexpr CurveTable kC2 = {{18.5f, 165, 1850, 7000, 58000}, {18.5f, 165, 1700, 6100, 43500},
                            {18.1f, 160, 1520, 5180, 34800}, {18, 152, 1350, 4350, 30000},
                            {17.8f, 145, 1210, 4000, 28500}, {17.5f, 138, 1120, 3900, 27300},
                            {17.1f, 132, 1090, 3850, 26800}, {16.8f, 125, 1080, 3800, 26200},
                            {16.5f, 119, 1068, 3750, 25800}, {16.1f, 115, 1050, 3700, 25500}};
constexpr CurveTable kC3 = {{11.8f, 106, 1170, 4550, 35000}, {12.4f, 106, 1080, 3550, 19000},
                            {12.2f, 100, 860, 2550, 12000},  {12, 94, 650, 1800, 8150},
                            {11.7f, 82, 520, 1400, 5900},    {11.2f, 72, 415, 1080, 4400},
                            {10.6f, 63, 340, 845, 3400},     {10.1f, 55, 281, 690, 2850},
                            {9.5f, 48, 242, 600, 2530},      {8.8f, 41, 210, 520, 2350}};

constexpr int64_t kMsgSkipped = 355;
constexpr int64_t kMsgBeta = 739;
constexpr int64_t kMsgGamma = 740;
constexpr int64_t kMsgRadialLoad = 737;
constexpr int64_t kMsgMoment = 738;

// Upper index of the adjacent pair that brackets v: the first value greater
// than v, the second when that is the first, the last when none is.
template <int N>
int upper_of(const float (&grid)[N], float v) {
    for (int k = 0; k < N; ++k)
        if (grid[k] > v) return k == 0 ? 1 : k;
    return N - 1;
}

float load_curve(const CurveTable& t, float& beta, float& gamma) {
    if (beta < 0) beta = 0;
    if (gamma < 0) gamma = 0;
    if (!(beta > 0)) return 0.0f;  // no logarithm of zero
    const int col = upper_of(kGammas, gamma), row = upper_of(kBetas, beta);
    const float lb = std::log(beta);
    float at[2];
    for (int k = 0; k < 2; ++k) {
        const int c = col - 1 + k;
        at[k] = INTERP_LINEAR(lb, std::log(kBetas[row - 1]), std::log(kBetas[row]),
                              std::log(t[row - 1][c]), std::log(t[row][c]));
    }
    return std::exp(INTERP_LINEAR(gamma, kGammas[col - 1], kGammas[col], at[0], at[1]));
}

}  // namespace

float B_LOADCURVE_1(float& beta, float& gamma) {
    return load_curve(kC1, beta, gamma);
}
float B_LOADCURVE_2(float& beta, float& gamma) {
    return load_curve(kC2, beta, gamma);
}
float B_LOADCURVE_3(float& beta, float& gamma) {
    return load_curve(kC3, beta, gamma);
}

NozzleLoadBlock nozzle_allowable_loads(const NozzleLoadInputs& in, const NozzleLoadMaterial& m,
                                       float pressure_factor) {
    NozzleLoadBlock b{};
    const auto w = [&b](int k) -> float& { return b[static_cast<std::size_t>(k - 1)]; };
    // 1.
    w(nlb::HOST_OD) = in.host_od;
    w(nlb::T) = (m.form_code == 1 || m.form_code == 25) ? in.host_t * 0.875f : in.host_t;
    w(nlb::CORROSION) = in.corrosion == -1 ? 0.0f : in.corrosion;
    w(nlb::PAD_T) = in.pad_t;
    w(nlb::NOZZLE_OD) = in.nozzle_od;
    w(nlb::MATERIAL) = in.material;
    w(nlb::TEMPERATURE) = in.temperature;
    w(nlb::P) = in.p;
    w(nlb::M1) = in.m1;
    w(nlb::M2) = in.m2;
    w(nlb::NOT_COMPUTED) = 0;
    // 2. and 3.
    w(nlb::S) = m.s;
    w(nlb::SY) = m.sy;
    w(nlb::FACTOR_AGAIN) = w(nlb::FACTOR) = 1;
    w(nlb::PRESSURE) = in.pressure * pressure_factor;
    // 4. Geometry.
    const float t = w(nlb::T), c = w(nlb::CORROSION), tp = w(nlb::PAD_T), d = w(nlb::HOST_OD),
                p = w(nlb::PRESSURE);
    float r = (d - t + c) / 2.0f;
    const float tt = t - c + tp;
    w(nlb::RM) = r;
    w(nlb::T_EFFECTIVE) = tt;
    w(nlb::RO) = w(nlb::NOZZLE_OD) / 2.0f;
    if (!(r > 0) || !(tt > 0)) {
        SEND_HOST_LINE(
            "Nozzle allowable loads not computed: shell radius or thickness not above zero");
        w(nlb::NOT_COMPUTED) = 1;
        return b;
    }
    float gamma = r / tt;
    float beta = 0.875f * w(nlb::RO) / r;
    w(nlb::GAMMA) = gamma;
    w(nlb::BETA) = beta;
    if (beta < 0.05f || beta > 0.5f) B_EMIT_MESSAGE(kMsgBeta, msg::NOTE, beta, 0);
    if (gamma < 5.0f || gamma > 300.0f) B_EMIT_MESSAGE(kMsgGamma, msg::NOTE, gamma, 0);
    // 5.
    const float c1 = B_LOADCURVE_1(beta, gamma), c2 = B_LOADCURVE_2(beta, gamma),
                c3 = B_LOADCURVE_3(beta, gamma);
    w(nlb::C1) = c1;
    w(nlb::C2) = c2;
    w(nlb::C3) = c3;
    // 6. Pressure stress and the allowables (a factor of 0 gives none).
    const float sp = 2.0f * p * (r - tt / 2.0f) / tt;
    const float s = std::min(sp, m.s);
    w(nlb::SP) = sp;
    w(nlb::S_USED) = s;
    // The curves give dimensionless factors: the radial load is a stress
    // times R^2, and each moment a stress times R^2 times the nozzle's
    // outside radius r, the lever of the moment about the nozzle axis (the
    // load acts on the shell at the nozzle's edge).
    const float ro = w(nlb::RO);
    w(nlb::RADIAL_C1) = c1 > 0 ? (m.sy - s) * r * r / c1 : 0.0f;
    w(nlb::MOMENT_C2) = c2 > 0 ? m.sy * r * r * ro / c2 : 0.0f;
    w(nlb::MOMENT_C3) = c3 > 0 ? (m.sy - s) * r * r * ro / c3 : 0.0f;
    if (!(c1 > 0) || !(c2 > 0) || !(c3 > 0))
        SEND_HOST_LINE("Nozzle allowable loads: a curve factor is zero (nozzle radius zero)");
    const float pa = std::max(w(nlb::RADIAL_C1), 0.0f);
    const float ma = std::max(0.0f, std::min(w(nlb::MOMENT_C2), w(nlb::MOMENT_C3)));
    w(nlb::PA) = pa;
    w(nlb::MA) = ma;
    // 7. Straight-line interaction P / Pa + M / Ma <= 1 (k = Pa / Ma needs
    // Pa above 0 as well).
    if (ma > 0 && pa > 0) {
        const float k = pa / ma;
        const float pm1 = pa - in.m1 * k, pm2 = pa - in.m2 * k, ma_p = (pa - in.p) / k;
        w(nlb::MA_WITH_P) = ma_p;
        w(nlb::PA_WITH_M1) = pm1;
        w(nlb::PA_WITH_M2) = pm2;
        // A radial load above an allowable left by a moment, and a moment
        // above the allowable left by the radial load, are always reported
        // (with the most exceeded allowable and the larger moment).
        bool p_exceeds = false;
        float exceeded = 0;
        for (float pm : {pm1, pm2})
            if (in.p > pm && (!p_exceeds || pm < exceeded)) {
                exceeded = pm;
                p_exceeds = true;
            }
        if (p_exceeds) B_EMIT_MESSAGE(kMsgRadialLoad, msg::WARNING, in.p, exceeded);
        bool m_exceeds = false;
        float moment = 0;
        for (float mm : {in.m1, in.m2})
            if (mm > ma_p && (!m_exceeds || mm > moment)) {
                moment = mm;
                m_exceeds = true;
            }
        if (m_exceeds) B_EMIT_MESSAGE(kMsgMoment, msg::WARNING, moment, ma_p);
    } else {
        // No allowable left (s at or above Sy, or no yield strength): every
        // load given counts as exceeding it.
        if (in.p > pa) B_EMIT_MESSAGE(kMsgRadialLoad, msg::WARNING, in.p, pa);
        const float moment = std::max(in.m1, in.m2);
        if (moment > ma) B_EMIT_MESSAGE(kMsgMoment, msg::WARNING, moment, ma);
    }
    return b;
}

void B_NZLDET() {
    host_status_line(1, " B_NZLDET - Nozzle external loads");
    auto& records = engine().records;
    for (int i = 1; i <= 10; ++i) {
        const int n = 60 + i;
        if (!start_nozzle(n)) continue;
        NozzleLoadBlock block{};
        const int h = static_cast<int>(trunc_to_int64(ZDIMF(n)));
        const float loc = ZNO(n);
        if (loc >= 2 && loc <= 8 && ((h >= 1 && h <= 7) || h == 127)) {
            const int side = nozzle_host_side(h);
            NozzleLoadInputs in;
            in.unit_system = ZTKS(comp::SHELL_SIDE);
            in.host_od = ZOD(h);
            in.host_t = ZTKS(h);
            in.corrosion = gen::corrosion_allowance(comp::SHELL_SIDE + side);
            in.pad_t = ZTKS(comp::nozzle_pad(i));
            in.nozzle_od = ZDIMG(comp::fitting(i)) > 0 ? ZDIMG(comp::fitting(i)) : ZOD(n);
            in.pressure = RC(70 + side);
            in.temperature = gen::design_temperature(comp::SHELL_SIDE + side);
            in.material = ZMAT(h);
            in.p = X(3800 + i) > 0 ? X(3800 + i) : X(225);
            in.m1 = X(3830 + i) > 0 ? X(3830 + i) : X(228);
            in.m2 = X(3840 + i) > 0 ? X(3840 + i) : X(229);
            in.host = static_cast<float>(h);
            // Host material at the design temperature, ICOMP on the host.
            NozzleLoadMaterial m;
            RC(rc::ICOMP) = static_cast<float>(h);
            float temperature = in.temperature;
            fetch_mat_prop(1, in.material, temperature);
            m.form_code = engine().material.result(mhw::PRODUCT_FORM);
            temperature = in.temperature;
            fetch_mat_prop(5, in.material, temperature);
            m.s = engine().material.result(1);
            // An allowable listed with the 0.85 weld joint factor in it
            // (table note G24 or G14) is taken without that factor.
            if (allowable_carries_weld_factor(in.material, 0.0f)) m.s /= 0.85f;
            temperature = in.temperature;
            fetch_mat_prop(6, in.material, temperature);
            m.sy = engine().material.result(1);
            RC(rc::ICOMP) = static_cast<float>(n);
            const float pf = X(2) == 3 ? (X(1) == 2 ? 0.1f : (X(1) == 3 ? 0.01f : 1.0f)) : 1.0f;
            block = nozzle_allowable_loads(in, m, pf);
        } else {
            block[nlb::NOT_COMPUTED - 1] = 1;
            if (X(224) == 1) B_EMIT_MESSAGE(kMsgSkipped, msg::NOTE, 0, 0);
        }
        // 4. Words 51..100 of the nozzle's second record; records 1 to 4 kept.
        int64_t not_stored = 0;
        DSKIO(1, 1, 0, n, not_stored);
        for (int k = 1; k <= 400; ++k) records.write.word(k) = records.read.word(k);
        for (int k = 1; k <= nlb::BLOCK_WORDS; ++k)
            records.write.word(nlb::BLOCK_OFFSET + k) = block[static_cast<std::size_t>(k - 1)];
        DSKIO(2, 1, 4, n, not_stored);
    }
}

}  // namespace hx
