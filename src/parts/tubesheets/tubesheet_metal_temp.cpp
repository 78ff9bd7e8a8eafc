#include "parts/tubesheets/tubesheet_metal_temp.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "util/pi.h"

namespace hx {

namespace {

// Kind of B_GET_MAT_PROP that gives the thermal conductivity.
constexpr int64_t kConductivity = 16;

// Default tubesheet conductivities: 30 Btu/(h ft F) = 52 W/(m K).
constexpr float kDefaultConductivityUs = 30.0f;
constexpr float kDefaultConductivitySi = 52.0f;

// The fluid temperature of one side: the case's own, else the larger of its
// two input temperatures, else the side's design temperature.
float side_temperature(float given, float first, float second, float design) {
    if (given != 0) return given;
    const float t = std::max(first, second);
    return t != 0 ? t : design;
}

}  // namespace

// Metal temperatures of a tubesheet between a shell-side and a tube-side
// fluid for one load case. The ligaments around each hole are fins heated
// by the tube-side fluid in the bore (fin parameter m = sqrt(S/A Bi)); the
// plain plate gives the one-dimensional conduction faces (heat flux
// dT / (1/hs + L/k + 1/ht)). Results per case go to TS_METAL_TEMP.
void B_TS_METAL_TEMP(float& thickness, float& effective_temp, float& mean_temp, float& tube_temp,
                     float& shell_temp, int64_t& load_case) {
    if (X(1105) == 2) return;
    load_case = std::clamp<int64_t>(load_case, 1, TS_METAL_TEMP::kCases);
    const int n = static_cast<int>(load_case);
    TS_METAL_TEMP& tm = engine().ts_metal_temp;
    auto& w = tm.word;

    w(1) = ZTYP(comp::SHELL_SIDE_2);
    w(2) = ZDIMG(comp::TUBES);
    effective_temp = 0;
    mean_temp = 0;
    for (int k = 0; k < 4; ++k) w(32 + k) = X(167 + k);
    w(3) = ZNO(comp::SHELL_SIDE);
    w(4) = ZNO(comp::TUBE_SIDE);
    w(5) = ZDIMD(comp::SHELL_SIDE);
    w(6) = ZDIMD(comp::TUBE_SIDE);
    w(7) = X(164);
    w(8) = X(165);

    const float ts = side_temperature(shell_temp, X(167), X(169), ZNO(comp::SHELL_SIDE));
    const float tt = side_temperature(tube_temp, X(168), X(170), ZNO(comp::TUBE_SIDE));
    w(13) = (ZNO(comp::SHELL_SIDE) + ZNO(comp::TUBE_SIDE)) / 2;
    w(9) = ts;
    w(10) = tt;
    w(11) = X(164);
    w(12) = X(165);

    // Conductivity at the mean metal temperature (fetched on every call).
    float t_prop = ZTYP(comp::TUBE_SIDE_2);
    if (t_prop == 0) t_prop = (ZDIMD(comp::SHELL_SIDE) + ZDIMD(comp::TUBE_SIDE)) / 2;
    if (t_prop == 0) t_prop = w(13);
    fetch_mat_prop(kConductivity, ZMAT(comp::FRONT_TUBESHEET), t_prop);
    float k = X(166) > 0 ? X(166) : engine().material.result(1);
    const float unit_system = ZTKS(comp::SHELL_SIDE);
    w(15) = unit_system;
    const float h = thickness;
    float plate = 0;
    if (unit_system > 1) {
        plate = h / 1000;
        if (k <= 0) k = kDefaultConductivitySi;
    } else {
        plate = h / 12;
        if (k <= 0) k = kDefaultConductivityUs;
    }
    w(14) = k;
    w(16) = plate;
    w(43) = h;

    // One pitch cell: bore surface S and metal area A.
    const float di = ZOD(comp::TUBES) - 2 * ZTKS(comp::TUBES);
    const float p = ZDIMA(comp::TUBES);
    w(17) = di;
    w(18) = di;
    w(19) = p;
    w(20) = ZDIMC(comp::TUBES);
    float bore = 0;
    float cell = 0;
    if (ZDIMC(comp::TUBES) > 2) {
        bore = kPi5 * di * h;
        cell = p * p - kQuarterPi5 * di * di;
    } else {
        bore = 0.5f * kPi5 * di * h;
        cell = 0.433f * p * p - kEighthPi5 * di * di;
    }
    w(21) = bore;
    w(22) = cell;
    const float conductance = plate > 0 ? k / plate : 0.0f;
    w(23) = conductance;

    const float hs = w(11);
    const float ht = w(12);
    // The fin solution needs a positive conductance, cell area and bore
    // surface; without them (or without both film coefficients) the face
    // temperatures are not recomputed and the result stays 0.
    if (hs > 0 && ht > 0 && conductance > 0 && cell > 0 && bore > 0) {
        const float bi = ht / conductance;
        const float r = ht / hs;
        const float dt = ts - tt;
        const float s_over_a = bore / cell;
        const float m = std::sqrt(s_over_a * bi);
        const float a = bore / (cell * m);
        const float th = std::tanh(m);
        const float phi = a * (a * th + 1) / (th + a);
        const float psi = 1 / (std::cosh(m) + m * (cell / bore) * std::sinh(m));
        const float y = phi * r + 1;
        w(24) = m;
        w(25) = a;
        w(26) = psi;
        w(27) = phi;
        w(28) = tt + dt / y;
        w(29) = tt + dt * psi / y;
        w(30) = std::max(w(28), w(29));
        w(31) = tt + (phi - psi) * dt / (s_over_a * y);
        ZTYP(comp::TUBE_SIDE_2) = X(1009) != 0 ? X(1009) : w(31);
        w(36) = tt + dt / (1 + r / (bi + 1));
        w(37) = tt + dt / (bi + 1 + r);
        w(38) = std::max(w(36), w(37));
        effective_temp = w(38);
    }
    mean_temp = (ts + tt) / 2;

    using C = TS_METAL_TEMP;
    tm.at(C::LC_MEAN, n) = mean_temp;
    tm.at(C::LC_SHELL_TEMP, n) = ts;
    tm.at(C::LC_TUBE_TEMP, n) = tt;
    tm.at(C::LC_TUBE_FACE, n) = w(29);
    tm.at(C::LC_SHELL_FACE, n) = w(28);
    tm.at(C::LC_MAX_FACE, n) = w(30);
    tm.at(C::LC_PLATE_SHELL_FACE, n) = w(36);
    tm.at(C::LC_PLATE_TUBE_FACE, n) = w(37);
    tm.at(C::LC_PLATE_MAX_FACE, n) = w(38);
    tm.at(C::LC_RESULT, n) = effective_temp;
}

}  // namespace hx
