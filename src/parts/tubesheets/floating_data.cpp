// UHX-14.5.1: corroded geometry and tube field of a floating-head
// exchanger's tubesheet.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/ts_flange_loads.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/floating_results.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "util/pi.h"

namespace hx {

namespace {

// The tube-side and shell-side allowances ct and cs,t of the front
// (component 11) or the rear tubesheet (12), and the tube-end allowance e
// at that end.
struct EndAllowances {
    float ct = 0, cst = 0, e = 0;
};

EndAllowances end_allowances(bool front) {
    EndAllowances a;
    a.ct = front ? ZDIMA(comp::TUBE_SIDE_2) : ZDIMB(comp::TUBE_SIDE_2);
    a.cst = front ? ZDIMA(comp::SHELL_SIDE_2) : ZDIMB(comp::SHELL_SIDE_2);
    if (ZOD(comp::TUBE_SIDE_2) > 0) a.ct = ZOD(comp::TUBE_SIDE_2);
    if (ZOD(comp::SHELL_SIDE_2) > 0) a.cst = ZOD(comp::SHELL_SIDE_2);
    a.e = front ? cell::front_tube_projection() : cell::rear_tube_projection();
    return a;
}

}  // namespace

FloatingGeometry floating_geometry(int comp, char config) {
    FloatingGeometry g;
    const bool front = comp != 12;
    g.tubesheet_material = ZMAT(comp);
    g.outside = ZOD(comp);
    if (front && cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET) > 0)
        g.outside = cell::tubesheet_extension_diameter(comp::FRONT_TUBESHEET);
    g.shell_material = ZMAT(comp::SHELL);
    g.channel_material = ZMAT(comp::FRONT_HEAD_CYLINDER) > 0 ? ZMAT(comp::FRONT_HEAD_CYLINDER)
                                                             : ZMAT(comp::FRONT_COVER);
    if (!front && ZMAT(comp::REAR_HEAD_CYLINDER) > 0)
        g.channel_material = ZMAT(comp::REAR_HEAD_CYLINDER);
    g.tube_material = ZMAT(comp::TUBES);
    g.nt = ZNO(comp::TUBES);
    g.pitch = ZDIMA(comp::TUBES);
    g.pattern = ZDIMC(comp::TUBES);
    g.dt = ZOD(comp::TUBES);
    g.tt = ZTKS(comp::TUBES) - X(1491);
    g.tube_length = ZDIMB(comp::TUBES);
    g.otl = ZDIMI(comp::TUBES);
    g.shear_diameter = X(1168) > 0 ? X(1168) : ZDIMF(comp::TUBES);
    g.passes = ZDIMC(comp::TUBE_SIDE);
    g.cs = ZDIMA(comp::SHELL_SIDE);
    g.cc = ZDIMA(comp::TUBE_SIDE);
    const EndAllowances own = end_allowances(front);
    g.ct = own.ct;
    g.cst = own.cst;
    g.tube_end = own.e;
    // The other tubesheet's part of the tube length: its corroded thickness
    // (its nominal thickness less its allowances ct and cs,t), its tube-side
    // allowance and its tube end, for as long as the design has given it a
    // thickness; until then it counts as this one.
    const int other = front ? 12 : 11;
    if (component_exists(other) && ZTKS(other) > 0) {
        const EndAllowances o = end_allowances(!front);
        g.other_end = ZTKS(other) - o.cst + o.e;
    }
    // Shell band at the tubesheet (input item 86) or the shell.
    float band = 0;
    if (X(86) > 0) {
        const float band_allowance = X(141) > 0 ? X(141) : g.cs;
        band = X(86) - band_allowance;
    }
    g.band = std::max(band, 0.0f);
    g.ts = band > 0 ? band : ZTKS(comp::SHELL) - g.cs;
    g.tc = (ZTKS(comp::FRONT_HEAD_CYLINDER) > 0 ? ZTKS(comp::FRONT_HEAD_CYLINDER)
                                                : ZTKS(comp::FRONT_COVER)) -
           g.cc;
    if (!front && X(202) == 4)
        g.tc = std::max(cell::packed_joint_cylinder_thickness() - g.cc,
                        ZTKS(comp::REAR_HEAD_CYLINDER) - g.cc);
    g.ds = ZDIMH(comp::SHELL) + 2 * g.cs;
    g.dc = ZDIMH(comp::FRONT_HEAD_CYLINDER) + 2 * g.cc;
    if (!(ZDIMH(comp::FRONT_HEAD_CYLINDER) > 0))
        g.dc = ZOD(comp::FRONT_COVER) - 2 * (ZTKS(comp::FRONT_COVER) - g.cc);
    if (!front && X(202) == 4) g.dc = cell::packed_joint_cylinder_inside_diameter() + 2 * g.cc;
    if (front) {
        g.gc = ZDIMD(comp::BODY_GASKET_FIRST);
        g.gs = ZDIMD(comp::BODY_GASKET_FIRST + 4);
        g.gs_gamma = g.gs;
        g.bolt_circle = ZTYP(comp::FRONT_HEAD_CYLINDER) == 31
                            ? engine().ts_flange_loads.word(tsfl::BOLT_CIRCLE_FIRST)
                            : ZDIMA(comp::BODY_BOLTING_FIRST);
    } else {
        g.bolt_circle = ZDIMA(comp::BODY_BOLTING_FIRST + 1);
        g.gc = ZDIMD(comp::BODY_GASKET_FIRST + 1);
        g.gs = 0;
        if (ZMAT(comp::REAR_TUBESHEET_FLANGE) > 0)
            g.bolt_circle_ring =
                (ZOD(comp::REAR_TUBESHEET) + ZDIMA(comp::REAR_TUBESHEET_FLANGE)) / 2;
        else
            g.gs_gamma = ZDIMD(comp::BODY_GASKET_FIRST + 4);
    }
    // A gasket diameter not (yet) set by the flange design: the inside
    // diameter of the cylinder it seals, so that as and ac stay on the rim.
    if (!(g.gc > 0)) g.gc = g.dc;
    if (front && !(g.gs > 0)) g.gs = g.gs_gamma = g.ds;
    // Pass-partition groove (cases 1 to 3): hg' = max(hg - cg, 0).
    const bool grooved = front ? g.passes > 1 : g.passes > 2;
    g.hg = grooved ? ZDIMC(comp) : 0.0f;
    const float cg = ZTKS(front ? 15 : 16) > 0 ? ZTKS(front ? 15 : 16) : g.ct;
    g.hg_eff = std::max(g.hg - cg, 0.0f);
    // Pass lanes and the lane area.
    float lane = cell::pass_lane_beyond_tube_od() > 0 ? g.dt + cell::pass_lane_beyond_tube_od()
                                                      : ZDIMJ(comp::TUBES);
    if (!(lane > 0)) {
        if (g.passes > 1)
            lane = (ZMAT(comp::GENERAL_CODES) == 3 ? 0.75f : 0.625f) * RC(100) + g.dt;
        else
            lane = g.pattern <= 2 ? 0.866f * g.pitch : g.pitch;
    }
    g.lane = g.passes > 1 ? std::min(4 * g.pitch, lane) : 0.0f;
    B_TUBE_FIELD(g.lane_limit, g.lane_total, g.lane_area);
    (void)config;
    return g;
}

void floating_tube_field(FloatingGeometry& g, float h, float e, float s, float et_ts, float st_ts) {
    B_EXPANSION_DEPTH(g.rho, 0.0f, h, g.expanded);
    g.et_ts = et_ts;
    g.st_ts = st_ts;
    float d = g.dt - 2 * g.tt * g.rho * (e > 0 ? et_ts / e : 0.0f) * (s > 0 ? st_ts / s : 0.0f);
    d = std::max(d, g.dt - 2 * g.tt);
    g.d_star = d > 0 ? d : g.dt;
    g.ao = g.otl / 2;
    g.ro = (g.otl - g.dt) / 2;
    const float root = g.otl > 0 ? 1 - 4 * g.lane_area / (kPi * g.otl * g.otl) : 1.0f;
    g.p_star = root > 0 ? g.pitch / std::sqrt(root) : g.pitch;
    g.mu = g.pitch > 0 ? (g.pitch - g.dt) / g.pitch : 0.0f;
    g.mu_star = g.p_star > 0 ? (g.p_star - g.d_star) / g.p_star : 0.0f;
    if (g.ao > 0) {
        g.xs = 1 - g.nt * (g.dt / (2 * g.ao)) * (g.dt / (2 * g.ao));
        g.xt = 1 - g.nt * ((g.dt - 2 * g.tt) / (2 * g.ao)) * ((g.dt - 2 * g.tt) / (2 * g.ao));
    }
    // L, the tube length between the inner tubesheet faces (the notation of
    // UHX-14.3, UHX-14.5.1): the tube length less, at each end, the tube end,
    // the tube-side allowance and the corroded thickness. The two tubesheets
    // may differ: the end analysed takes its thickness h, the other end the
    // thickness the design holds for it, not h again.
    const float own_end = h + g.ct + g.tube_end;
    g.length = g.tube_length - own_end - (g.other_end >= 0 ? g.other_end : own_end);
    g.rt = 0.25f * std::sqrt((g.dt - 2 * g.tt) * (g.dt - 2 * g.tt) + g.dt * g.dt);
    // Largest unsupported buckling length k l of the tube spans at this h
    // (UHX-14.5.11 step 9).
    g.kl = uhx_tube_buckling_length(h, g.length);
    g.ft_tube = g.rt > 0 ? g.kl / g.rt : 0.0f;
}

bool floating_joint_check(const FloatingGeometry& g, float st, float sy_t, float sy_ts, float wt) {
    return uhx_tube_joint_check(g.dt, g.tt, g.expanded, st, sy_t, sy_ts, wt);
}

Uhx14Input floating_input(const FloatingGeometry& g, char config, int load_case, float h) {
    Uhx14Input in;
    in.config = config;
    in.load_case = load_case;
    in.h = h;
    in.ds = g.ds;
    in.ts = g.ts;
    in.dc = g.dc;
    in.tc = g.tc;
    // as, ac by configuration (UHX-14.5.1).
    switch (config) {
        case 'a':
            in.a_c = g.dc / 2;
            in.a_s = g.ds / 2;
            break;
        case 'b':
            in.a_c = g.gc / 2;
            in.a_s = g.ds / 2;
            break;
        case 'e':
            in.a_c = g.dc / 2;
            in.a_s = g.gs / 2;
            break;
        case 'A':
            in.a_c = g.dc / 2;
            in.a_s = g.dc / 2;
            break;
        case 'B':
        case 'C':
            in.a_c = g.gc / 2;
            in.a_s = g.gc / 2;
            break;
        case 'D':
            in.a_c = g.outside / 2;
            in.a_s = g.outside / 2;
            break;
        default:
            in.a_c = g.gc / 2;
            in.a_s = g.gs / 2;
            break;
    }
    in.otl = g.otl;
    in.outside = g.outside;
    in.mu = g.mu;
    in.mu_star = g.mu_star;
    in.dt = g.dt;
    in.tt = g.tt;
    in.nt = g.nt;
    in.tube_length = g.length;
    in.xs = g.xs;
    in.xt = g.xt;
    in.gc = g.gc;
    in.gs = g.gs_gamma;
    in.bolt_circle = g.bolt_circle;
    in.bolt_circle_ring = g.bolt_circle_ring;
    in.shear_diameter = g.shear_diameter;
    return in;
}

}  // namespace hx
