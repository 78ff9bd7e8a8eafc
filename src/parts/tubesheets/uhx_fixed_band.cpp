// The shell band of the ASME fixed-tubesheet analysis (UHX-13): set-up,
// design method 2, the case values with a band, its record words and cells.
#include "parts/tubesheets/uhx_fixed_band.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "material/material_header_words.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/uhx_band.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx::uhx13 {

namespace {

// Material category (word 5 of the material header); 0 without a material.
float material_category(float material, float temperature) {
    if (!(material > 0)) return 0;
    float t = temperature;
    B_GET_MAT_PROP(1, material, t, 0.0f, 0.0f);
    return engine().material.result(mhw::CATEGORY);
}

// 1.8 sqrt(Ds ts,1), the shortest band UHX-13 allows.
float minimum_length(float ds, float band) {
    return ds > 0 && band > 0 ? 1.8f * std::sqrt(ds * band) : 0.0f;
}

// E, S, Sy and alpha of the band at the shell temperatures; a value the
// band material lacks is the plain shell's.
void band_values(FixedWork& w, const UhxFixedArgs& a) {
    ShellBand& b = w.band;
    const float t_design = a.shell_temp;
    auto value = [](float v, float fallback) { return v > 0 ? v : fallback; };
    b.e[0] = value(uhx_modulus(b.material, t_design, 1499), w.set[0].es);
    b.s[0] = value(uhx_strength(5, b.material, t_design, 1497), w.set[0].ss);
    b.sy = value(uhx_strength(6, b.material, t_design, 1498), w.sy_s);
    b.e[1] = value(uhx_modulus(b.material, w.t_shell, 0), b.e[0]);
    b.s[1] = value(uhx_strength(5, b.material, w.t_shell, 0), b.s[0]);
    if (X(156) == 2) {
        b.e[1] = b.e[0];
        b.s[1] = b.s[0];
    }
    b.alpha = value(uhx_expansion(b.material, w.t_shell, 1500), w.alpha_s);
}

}  // namespace

bool band_designed() {
    return X(147) == 2 && !(X(86) > 0);
}

void band_set_up(FixedWork& w, const UhxFixedArgs& a) {
    ShellBand& b = w.band;
    b = ShellBand{};
    const float given_material = engine().calc_args.word(fxa::BAND_MATERIAL);
    b.material_set = given_material > 0;
    b.material = b.material_set ? given_material : a.shell_material;
    // Without a band given or designed there is nothing to fetch.
    if (!(X(86) > 0) && X(147) != 2) return;
    if (X(141) > 0)
        b.allowance = X(141);
    else
        b.allowance = material_category(b.material, a.shell_temp) > 2 ? 0.0f : w.c_shell;
    // A design call of method 2 designs its band from none; the MAWP calls
    // after it take the band it found (array 30 of the tubesheet, set by the
    // fixed-tubesheet driver from array 19 of the shell for method 2 only:
    // other calculations keep other values in that cell).
    if (!(band_designed() && w.design)) {
        const float kept = X(147) == 2 ? A(30, w.side == 2 ? 12 : 11) - A(21, comp::SHELL) : 0.0f;
        if (kept > 0)
            b.t = kept;
        else if (X(86) > 0)
            b.t = std::max(X(86) - b.allowance, 0.0f);
    }
    if (b.t > 0 || band_designed()) band_values(w, a);
}

float thicken_band(FixedWork& w, const UhxFixedArgs& a, float h) {
    ShellBand& b = w.band;
    b.t = uhx_raised_band(b.t, a.shell_t, w.dh);
    if (!b.material_set) {
        b.material = a.shell_material;
        b.allowance = w.c_shell;
    }
    if (w.user_thickness) return h;
    const float start = RC(21) > 0 ? RC(21) : w.dh;
    return start < w.dt / 2 ? 2 * start : start;
}

void band_pass_geometry(const FixedWork& w, PassGeometry& g) {
    g.ts_plain = g.ts;
    if (w.band.t > 0) g.ts = g.pass == 1 ? w.band.t : w.band.t + w.band.allowance;
}

float band_length(const FixedWork& w, float ds, float length) {
    const float given = engine().calc_args.word(fxa::BAND_LENGTH);
    float l1 = given > 0 ? given : B_ROUND_TO_STEP(minimum_length(ds, w.band.t), 1, w.dh);
    // A band longer than half the shell would leave no plain shell: the
    // band then is the shell (Ks* = Ks of the band).
    if (length > 0) l1 = std::min(l1, length / 2);
    return l1;
}

float uhx13_band_gamma(float alpha_t, float tt, float alpha_s, float alpha_band, float ts, float ta,
                       float length, float band_length) {
    const float dt = tt - ta, ds = ts - ta;
    if (dt == 0 && ds == 0) return 0;
    return alpha_t * dt * length -
           (2 * band_length * alpha_band + alpha_s * (length - 2 * band_length)) * ds;
}

void band_case_input(const FixedWork& w, const PassGeometry& g, int c, Uhx13Input& in) {
    const ShellBand& b = w.band;
    if (!(b.t > 0)) return;
    const std::size_t set = c <= 4 ? 0 : 1;
    in.es = b.e[set];
    in.ss = b.s[set];
    if (w.config <= 3) in.sy_s = b.sy;
    in.band_length = band_length(w, g.ds, g.length);
    in.shell_t_plain = g.ts_plain;
    in.shell_e_plain = w.set[set].es;
    const bool trial_gamma = w.gamma_range && g.pass == w.gamma_pass;
    if (c >= 5 && !trial_gamma && !(g.kettle_ks > 0))
        in.gamma = uhx13_band_gamma(w.alpha_t, case_tube_temp(w, c), w.alpha_s, b.alpha,
                                    case_shell_temp(w, c), w.ta, g.length, in.band_length);
}

void band_record_words(const CaseView& v, const UhxRecord& words) {
    const ShellBand& b = v.w.band;
    if (!(b.t > 0)) return;
    auto put = [&](int n, float value) { words(n) = std::isfinite(value) ? value : 0.0f; };
    const std::size_t set = v.in.load_case <= 4 ? 0 : 1;
    put(uhxw::BAND_MATERIAL, b.material);
    put(uhxw::BAND_T, b.t);
    put(uhxw::BAND_LENGTH, v.in.band_length);
    put(uhxw::BAND_E, b.e[set]);
    put(uhxw::BAND_ALPHA, b.alpha);
    put(uhxw::BAND_MIN_LENGTH, minimum_length(v.g.ds, b.t));
    put(uhxw::KS_STAR, v.r.ks);
    put(uhxw::BAND_GAMMA, v.in.load_case >= 5 ? v.in.gamma : 0.0f);
    put(uhxw::BAND_S, b.s[set]);
    put(uhxw::BAND_SY, b.sy);
    put(uhxw::BAND_ALPHA_COPY, b.alpha);
}

int design_method(const FixedWork& w) {
    const int method = X(147) > 0 ? trunc_to_int(X(147)) : 1;
    return method == 1 && w.band.t > 0 ? 2 : method;
}

void band_closing(const FixedWork& w, const PassGeometry& g) {
    const ShellBand& b = w.band;
    if (b.t > 0) {
        const float given = engine().calc_args.word(fxa::BAND_LENGTH);
        const float minimum = minimum_length(g.ds, b.t);
        if (given > 0 && given < minimum) B_EMIT_MESSAGE(953, msg::WARNING, given, minimum);
        if (!(A(31, comp::SHELL_SIDE) > 0))
            A(31, comp::SHELL_SIDE) = band_length(w, g.ds, g.length);
    }
    uhx_shell_band_cells(b.t, b.allowance, b.material);
}

}  // namespace hx::uhx13
