#include "parts/tubesheets/tubesheet_metal_temp.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "parts/tubesheets/tubesheet_metal_temp_words.h"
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
    using C = TS_METAL_TEMP;
    TS_METAL_TEMP& tm = engine().ts_metal_temp;
    auto& w = tm.word;

    w(C::TS_DESIGN_TEMP) = ZTYP(comp::SHELL_SIDE_2);
    w(tmw::TUBE_DESIGN_TEMP) = ZDIMG(comp::TUBES);
    effective_temp = 0;
    mean_temp = 0;
    for (int k = 0; k < 4; ++k) w(tmw::FLUID_TEMPS_FIRST + k) = X(167 + k);
    w(tmw::SHELL_SIDE_DESIGN_TEMP) = ZNO(comp::SHELL_SIDE);
    w(tmw::TUBE_SIDE_DESIGN_TEMP) = ZNO(comp::TUBE_SIDE);
    w(tmw::SHELL_MEAN_METAL_TEMP) = ZDIMD(comp::SHELL_SIDE);
    w(tmw::TUBE_MEAN_METAL_TEMP) = ZDIMD(comp::TUBE_SIDE);
    w(tmw::FILM_SHELL_GIVEN) = X(164);
    w(tmw::FILM_TUBE_GIVEN) = X(165);

    const float ts = side_temperature(shell_temp, X(167), X(169), ZNO(comp::SHELL_SIDE));
    const float tt = side_temperature(tube_temp, X(168), X(170), ZNO(comp::TUBE_SIDE));
    w(tmw::DESIGN_MEAN_TEMP) = (ZNO(comp::SHELL_SIDE) + ZNO(comp::TUBE_SIDE)) / 2;
    w(C::SHELL_TEMP) = ts;
    w(C::TUBE_TEMP) = tt;
    w(tmw::FILM_SHELL) = X(164);
    w(tmw::FILM_TUBE) = X(165);

    // Conductivity at the mean metal temperature (fetched on every call).
    float t_prop = ZTYP(comp::TUBE_SIDE_2);
    if (t_prop == 0) t_prop = (ZDIMD(comp::SHELL_SIDE) + ZDIMD(comp::TUBE_SIDE)) / 2;
    if (t_prop == 0) t_prop = w(tmw::DESIGN_MEAN_TEMP);
    fetch_mat_prop(kConductivity, ZMAT(comp::FRONT_TUBESHEET), t_prop);
    float k = X(166) > 0 ? X(166) : engine().material.result(1);
    const float unit_system = ZTKS(comp::SHELL_SIDE);
    w(C::UNIT_SYSTEM) = unit_system;
    const float h = thickness;
    float plate = 0;
    if (unit_system > 1) {
        plate = h / 1000;
        if (k <= 0) k = kDefaultConductivitySi;
    } else {
        plate = h / 12;
        if (k <= 0) k = kDefaultConductivityUs;
    }
    w(C::CONDUCTIVITY) = k;
    w(C::THICKNESS_FT) = plate;
    w(C::THICKNESS) = h;

    // One pitch cell: bore surface S and metal area A.
    const float di = ZOD(comp::TUBES) - 2 * ZTKS(comp::TUBES);
    const float p = ZDIMA(comp::TUBES);
    w(tmw::TUBE_ID) = di;
    w(tmw::TUBE_ID_COPY) = di;
    w(tmw::PITCH) = p;
    w(tmw::PATTERN) = ZDIMC(comp::TUBES);
    float bore = 0;
    float cell = 0;
    if (ZDIMC(comp::TUBES) > 2) {
        bore = kPi5 * di * h;
        cell = p * p - kQuarterPi5 * di * di;
    } else {
        bore = 0.5f * kPi5 * di * h;
        cell = 0.433f * p * p - kEighthPi5 * di * di;
    }
    w(C::BORE_AREA) = bore;
    w(C::CELL_AREA) = cell;
    const float conductance = plate > 0 ? k / plate : 0.0f;
    w(tmw::CONDUCTANCE) = conductance;

    const float hs = w(tmw::FILM_SHELL);
    const float ht = w(tmw::FILM_TUBE);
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
        w(C::FIN_PARAM) = m;
        w(C::AREA_RATIO) = a;
        w(C::PSI) = psi;
        w(C::PHI) = phi;
        w(C::SHELL_FACE) = tt + dt / y;
        w(C::TUBE_FACE) = tt + dt * psi / y;
        w(C::MAX_FACE) = std::max(w(C::SHELL_FACE), w(C::TUBE_FACE));
        w(C::MEAN_METAL) = tt + (phi - psi) * dt / (s_over_a * y);
        ZTYP(comp::TUBE_SIDE_2) = X(1009) != 0 ? X(1009) : w(C::MEAN_METAL);
        w(C::PLATE_SHELL_FACE) = tt + dt / (1 + r / (bi + 1));
        w(C::PLATE_TUBE_FACE) = tt + dt / (bi + 1 + r);
        w(C::PLATE_MAX_FACE) = std::max(w(C::PLATE_SHELL_FACE), w(C::PLATE_TUBE_FACE));
        effective_temp = w(C::PLATE_MAX_FACE);
    }
    mean_temp = (ts + tt) / 2;

    tm.at(C::LC_MEAN, n) = mean_temp;
    tm.at(C::LC_SHELL_TEMP, n) = ts;
    tm.at(C::LC_TUBE_TEMP, n) = tt;
    tm.at(C::LC_TUBE_FACE, n) = w(C::TUBE_FACE);
    tm.at(C::LC_SHELL_FACE, n) = w(C::SHELL_FACE);
    tm.at(C::LC_MAX_FACE, n) = w(C::MAX_FACE);
    tm.at(C::LC_PLATE_SHELL_FACE, n) = w(C::PLATE_SHELL_FACE);
    tm.at(C::LC_PLATE_TUBE_FACE, n) = w(C::PLATE_TUBE_FACE);
    tm.at(C::LC_PLATE_MAX_FACE, n) = w(C::PLATE_MAX_FACE);
    tm.at(C::LC_RESULT, n) = effective_temp;
}

}  // namespace hx
