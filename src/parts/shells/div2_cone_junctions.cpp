// B_DIV2_CONE_JUNCTION: the Division 2 junction-stress check of the kettle
// reducer's cone-to-cylinder junctions. The fitted stress factors of the
// procedure without a knuckle need coefficient tables (large end under
// pressure, small end) that the program's data do not carry: that check
// ends with a console line saying so, and the junctions keep the Division 1
// rules (Appendix 1-5 and 1-8) that the kettle driver applied before this
// call. With a knuckle or flare radius given, the toriconical knuckle of the
// large end is checked (B_DIV2_KNUCKLE), which needs no such tables: the
// equivalent pressure P_e = P + F / (pi c^2 R^2) +- 2 M / (pi c^3 R^3) of the
// line force, and the hoop and meridional membrane stresses of the knuckle.
#include "parts/shells/div2_cone_junctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/access.h"
#include "data/components.h"
#include "data/line_format_state.h"
#include "output/form_page_writer.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/stiff_ring_words.h"
#include "run/run_services.h"
#include "util/line_format.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr std::array<std::string_view, 17> kDiv2FactorKeys{
    "B_NP0052", "B_NP0053", "B_NP0054", "B_NP0055", "B_NP0056", "B_NP0057",
    "B_NP0058", "B_NP0059", "B_NP0060", "B_NP0061", "B_NP0062", "B_NP0063",
    "B_NP0064", "B_NP0065", "B_NP0066", "B_NP0067", "B_NP0068"};

// The knuckle block from the reducer, the kettle cylinder and the loads.
void fill_knuckle_block() {
    DIV2_KNUCKLE& k = engine().div2_knuckle;
    const Cells<float, 200>& sr = engine().stiff_ring.word;
    const float c = ZDIME(comp::KETTLE_REDUCER);
    k = DIV2_KNUCKLE{};
    k.tc = ZTKS(comp::KETTLE_REDUCER) - c;
    k.t = k.tc;
    k.t3 = 3 * k.t;
    k.rk0 = X(1620);
    k.rk = k.rk0 + c;
    k.rf0 = X(1621);
    k.rf = k.rf0 + c;
    k.rl0 = ZDIMH(comp::KETTLE_REDUCER) / 2;
    k.rl = k.rl0 + c;
    k.rs = ZDIMD(comp::KETTLE_REDUCER) / 2 + c;
    k.rk0_over_rl0 = k.rl0 > 0 ? k.rk0 / k.rl0 : 0.0f;
    k.alpha = std::max(10.0f, ZDIMG(comp::KETTLE_REDUCER));
    k.alpha_rad = k.alpha * kPi / 180;
    k.tl_nominal = ZTKS(comp::KETTLE_CYLINDER);
    k.tl = ZTKS(comp::KETTLE_CYLINDER) - c;
    k.force = sr(srw::AXIAL_FORCE_LARGE);
    k.moment = sr(srw::BENDING_MOMENT_LARGE);
    // The shell side's pressures in the stress unit.
    k.p1 = RC(rc::SHELL_DESIGN_PRESSURE) * side_pressure_to_stress_unit();
    k.p2 = RC(rc::SHELL_VACUUM_PRESSURE) * side_pressure_to_stress_unit();
    // The kettle cylinder's allowable from its main-part material record:
    // a fetched value is under code option 3 the strength value K, whose
    // design stress is K / 1.5; an allowable given for the cylinder (item
    // 4010) is a design stress already and is kept.
    const float allowable = engine().main_matl.cylinder[4](4);
    k.allowable = X(4010) > 0 ? allowable
                              : design_stress_from_fetch(allowable, ZMAT(comp::KETTLE_CYLINDER));
}

// Equivalent pressure of the line force at radius r and half angle phi.
float equivalent_pressure(const DIV2_KNUCKLE& k, float p, float r, float phi, float sign) {
    const float cp = std::cos(phi / 2);
    if (!(r > 0) || !(cp > 0)) return p;
    return p + k.force / (kPi * cp * cp * r * r) +
           sign * 2 * k.moment / (kPi * cp * cp * cp * r * r * r);
}

// Field pairs of a knuckle page: a value with its unit text in one field.
void length(std::vector<Field>& f, float v) {
    f.emplace_back("E00A8100", v);
    f.emplace_back("D00L01");
}
void pressure(std::vector<Field>& f, float v) {
    f.emplace_back("E00A2200", v);
    f.emplace_back("D00L48");
}

// Values for both signs of the line force, f+ then f-: stresses, line
// forces, and plain resultants.
void pressure_pair(std::vector<Field>& f, const std::array<float, 2>& v) {
    for (float x : v) pressure(f, x);
}
void line_force_pair(std::vector<Field>& f, const std::array<float, 2>& v) {
    for (float x : v) {
        f.emplace_back("E00A2200", x);
        f.emplace_back("D00L37");
    }
}
void plain_pair(std::vector<Field>& f, const std::array<float, 2>& v) {
    for (float x : v) f.emplace_back("E00L2200", x);
}

// The coefficient table of one junction: row number and four columns; the
// cubic columns (the first two at the large end, 1 and 4 at the small end,
// i.e. tables 1, 2 and 5, 6) have ten rows, the 11th shows 0.
void coefficient_rows(std::vector<Field>& f, const DIV2_JUNCTION_END& j,
                      const std::array<bool, 4>& cubic) {
    for (int row = 0; row < 11; ++row) {
        f.emplace_back("E00L0000", int32_t{row + 1});
        for (int col = 0; col < 4; ++col)
            f.emplace_back("E00L4400", row == 10 && cubic[col] ? 0.0f : j.coeff[row][col]);
    }
}

// The eight stresses of a part with their limits: 1.5 S beside each
// membrane stress, 3 S beside each membrane-plus-or-minus-bending stress.
void stresses_with_limits(std::vector<Field>& f, const Div2JunctionStresses& s, float allowable) {
    constexpr std::array<float, 8> kLimit{1.5f, 0, 3, 3, 1.5f, 0, 3, 3};
    for (int i = 0; i < 8; ++i) {
        pressure_pair(f, s[i]);
        if (kLimit[i] > 0) pressure(f, kLimit[i] * allowable);
    }
}

}  // namespace

std::string_view build_div2_knuckle_page(int page, int load_case, const FixedText<24>& name,
                                         std::span<char> buffer) {
    const DIV2_KNUCKLE& k = engine().div2_knuckle;
    std::vector<Field> f;
    f.reserve(40);
    std::string_view key;
    switch (page) {
        case 1:  // geometry of the knuckle
            key = "B_NP0069";
            f.emplace_back("W00L24", name);
            for (float v : {k.t, k.tl, k.rk, k.t3}) length(f, v);
            f.emplace_back("E00L4400", k.rk0_over_rl0);
            f.emplace_back("E00L3300", k.alpha);
            break;
        case 2:  // loads and the one-section/two-section test
            key = "B_NP0070";
            f.emplace_back("E00A0200", k.force);
            f.emplace_back("D00L55");
            f.emplace_back("E00A0200", k.moment);
            f.emplace_back("D00L32");
            f.emplace_back("E00L4400", k.factor);
            f.emplace_back("E00L4400", k.alpha_rad);
            for (float v : {k.a, k.rk, k.rl, k.t, k.arc, k.effective_length}) length(f, v);
            break;
        default: {  // stresses of one load case
            key = "B_NP0071";
            const int c = load_case == 2 ? 1 : 0;
            pressure(f, c == 0 ? k.p1 : k.p2);
            length(f, k.re);
            length(f, k.rm);
            for (const auto* row : {&k.pe[c], &k.hoop[c]})
                for (float v : *row) pressure(f, v);
            pressure(f, k.allowable);
            for (float v : k.meridional[c]) pressure(f, v);
            pressure(f, k.allowable);
            break;
        }
    }
    PUT_LINE(kFormUnit, "5", buffer, f);
    return key;
}

std::string_view build_div2_factor_page(int form, int load_case, const FixedText<24>& name,
                                        std::span<char> buffer) {
    const DIV2_CONE_FACTORS& d = engine().div2_factors;
    const bool small = form >= 60;
    const DIV2_JUNCTION_END& j = d.end[small ? 1 : 0];
    const int c = load_case == 2 ? 1 : 0;
    const float r = small ? d.rs : d.rl;
    const auto& res = j.resultants[c];
    std::vector<Field> f;
    f.reserve(64);
    const auto force_and_line_forces = [&] {
        f.emplace_back("E00A0200", j.force);
        f.emplace_back("D00L55");
        length(f, r);
        f.emplace_back("E00A0200", j.moment);
        f.emplace_back("D00L32");
        line_force_pair(f, j.line_force);
    };
    const auto ratios = [&] {
        f.emplace_back("E00L4400", j.thickness_ratio);
        f.emplace_back("E00L4400", j.h);
        f.emplace_back("E00L4400", d.tan_alpha);
    };
    const auto factor = [&](int i, bool moment) {
        f.emplace_back("E00A3300", j.k[i]);
        f.emplace_back(moment ? "D00L32" : "D00L55");
    };
    switch (form) {
        case 52:  // geometry of the reducer
            f.emplace_back("W00L24", name);
            for (float v : {d.rl, d.rs, d.tl, d.tc, d.min_length, d.cone_length}) length(f, v);
            f.emplace_back("E00L3300", j.radius_ratio);
            f.emplace_back("E00L3300", j.thickness_ratio);
            f.emplace_back("E00L3300", d.alpha);
            break;
        case 53:  // large end: loads, line forces, ratios
            force_and_line_forces();
            ratios();
            break;
        case 54:  // large end: tables 1 to 4 (1 and 2 cubic)
            coefficient_rows(f, j, {true, true, false, false});
            break;
        case 55:
            for (int i = 0; i < 4; ++i) factor(i, i % 2 == 0);
            break;
        case 60:  // small end: ratios, loads, line forces
            f.emplace_back("E00L3300", j.radius_ratio);
            f.emplace_back("E00L3300", j.thickness_ratio);
            f.emplace_back("E00L3300", d.alpha);
            force_and_line_forces();
            break;
        case 61:
            ratios();
            break;
        case 62:  // small end: tables 5, 8, 7, 6 (5 and 6 cubic)
            coefficient_rows(f, j, {true, false, false, true});
            break;
        case 63:  // K5 (moment), K6 (shear), K7 (moment)
            factor(0, true);
            factor(1, false);
            factor(2, true);
            break;
        case 64:  // K8 (shear)
            factor(3, false);
            break;
        case 56:
        case 65:  // cylinder resultants of one load case
            pressure(f, j.pressure[c]);
            f.emplace_back("E00L3300", j.pressure_moment[c]);
            f.emplace_back("E00L3300", j.pressure_shear[c]);
            f.emplace_back("E00L4400", j.beta);
            f.emplace_back("E00L4400", 1.0f);
            line_force_pair(f, j.line_force);
            for (const auto* v :
                 {&res.force_moment, &res.m, &res.force_shear, &res.q, &res.ns, &res.ntheta})
                plain_pair(f, *v);
            break;
        case 58:
        case 67:  // cone resultants of one load case
            f.emplace_back("E00L3300", j.pressure_moment[c]);
            length(f, j.cone_radius);
            f.emplace_back("E00L4400", j.beta_cone);
            f.emplace_back("E00L4400", 1.0f);
            line_force_pair(f, j.line_force);
            for (const auto* v : {&res.force_moment, &res.m, &res.qc, &res.nsc, &res.nthetac})
                plain_pair(f, *v);
            break;
        case 57:
        case 66:
            stresses_with_limits(f, j.cylinder[c], d.allowable);
            break;
        default:  // 59, 68: cone stresses
            stresses_with_limits(f, j.cone[c], d.cone_allowable);
            break;
    }
    PUT_LINE(kFormUnit, "5", buffer, f);
    return kDiv2FactorKeys[std::clamp(form, 52, 68) - 52];
}

void B_DIV2_KNUCKLE(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode) {
    if (mode == 2) {
        // The pages of the last computation; without one there is nothing
        // to report (a page of zeros would read as a check passed).
        if (!engine().div2_knuckle.computed) return;
        EngineState& e = engine();
        std::array<char, kLineCapacity> buffer{};
        constexpr std::array<std::array<int, 2>, 4> kPages{{{1, 1}, {2, 1}, {3, 1}, {3, 2}}};
        for (const auto& [page, load_case] : kPages) {
            buffer.fill(' ');
            const std::string_view key = build_div2_knuckle_page(page, load_case, name, buffer);
            PUT_FORM_PAGE(mode_text.view(), key, buffer, e.form_reply.text, e.page_control.reply);
        }
        return;
    }
    if (mode != 1) return;
    DIV2_KNUCKLE& k = engine().div2_knuckle;
    const float t = k.t;
    const float ar = k.alpha_rad;
    k.a = k.rl - k.rk;
    k.arc = k.rk * ar;
    k.rm = ar > 0 ? k.a * std::sqrt(std::tan(ar) / ar) + k.rk : k.rk;
    k.effective_length = 1.4f * std::sqrt(std::max(t * k.rm, 0.0f));
    k.re = k.a / std::cos(ar) + k.rk;
    const float cyl = k.rl * std::sqrt(std::max(k.rl * k.tl, 0.0f));
    const float cyl_t = k.tl * std::sqrt(std::max(k.rl * k.tl, 0.0f));
    k.long_knuckle = !(k.effective_length > k.arc);
    for (int c = 0; c < 2; ++c) {
        const float p = c == 0 ? k.p1 : k.p2;
        for (int s = 0; s < 2; ++s) {
            const float sign = s == 0 ? 1.0f : -1.0f;
            if (!k.long_knuckle) {
                // One section: the whole knuckle at R_m.
                const float pe = equivalent_pressure(k, p, k.rm, ar, sign);
                const float root_e = std::sqrt(std::max(k.re * k.tc, 0.0f));
                const float num = k.factor * p * (k.re * root_e + cyl) +
                                  ar * (p * k.rk * k.rm - pe * k.rm * k.rm / 2);
                const float den = k.factor * (k.tc * root_e + cyl_t) + k.rk * t * ar;
                k.pe[c][s] = pe;
                k.hoop[c][s] = den != 0 ? num / den : 0.0f;
                k.meridional[c][s] = t > 0 ? pe * k.rm / (2 * t) : 0.0f;
                continue;
            }
            // Two sections of a long knuckle.
            const float phi1 = k.rk > 0 ? k.factor * std::sqrt(std::max(t * k.rl, 0.0f)) / k.rk : 0;
            k.r1 = phi1 > 0 ? k.a * std::sqrt(std::tan(phi1) / phi1) + k.rk : k.rk;
            const float phi2 =
                k.rk > 0 ? ar - k.factor * std::sqrt(std::max(t * k.re, 0.0f)) / k.rk : ar;
            k.r2 = ar - phi2 > 0
                       ? k.a * std::sqrt((std::tan(ar) - std::tan(phi2)) / (ar - phi2)) + k.rk
                       : k.rk;
            const auto section = [&](float phi, float r, float pe, float& hoop, float& mer) {
                const float num = phi * (p * k.rk * r - pe * r * r / 2) + k.factor * p * cyl;
                const float den = k.factor * (t * std::sqrt(std::max(r * t, 0.0f)) + cyl_t);
                hoop = den != 0 ? num / den : 0.0f;
                mer = t > 0 ? pe * r / (2 * t) : 0.0f;
            };
            k.pe[c][s] = equivalent_pressure(k, p, k.r1, phi1, sign);
            section(phi1, k.r1, k.pe[c][s], k.hoop[c][s], k.meridional[c][s]);
            k.section2_pe[c][s] = equivalent_pressure(k, p, k.r2, (ar + phi2) / 2, sign);
            section(phi2, k.r2, k.section2_pe[c][s], k.section2_hoop[c][s],
                    k.section2_meridional[c][s]);
        }
    }
    k.computed = true;
}

void B_DIV2_CONE_JUNCTION(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode) {
    if (mode == 2) {
        if (X(1620) > 0 || X(1621) > 0) {
            B_DIV2_KNUCKLE(mode_text, name, mode);
            return;
        }
        // The fitted-factor pages print the procedure's results; without
        // them (the coefficient tables are not carried) nothing is written,
        // rather than pages of zeros.
        if (!engine().div2_factors.computed) return;
        EngineState& e = engine();
        std::array<char, kLineCapacity> buffer{};
        for (const auto& [form, load_case] : kDiv2FactorPages) {
            buffer.fill(' ');
            const std::string_view key = build_div2_factor_page(form, load_case, name, buffer);
            PUT_FORM_PAGE(mode_text.view(), key, buffer, e.form_reply.text, e.page_control.reply);
        }
        return;
    }
    if (mode != 1) return;
    if (X(1620) > 0 || X(1621) > 0) {
        fill_knuckle_block();
        B_DIV2_KNUCKLE(mode_text, name, mode);
        return;
    }
    SEND_HOST_LINE("Div. 2 cone junctions not checked: coefficient tables not carried");
    SEND_HOST_LINE("  (kettle reducer 183/184 designed by Div. 1 Appendix 1-5 and 1-8)");
}

}  // namespace hx
