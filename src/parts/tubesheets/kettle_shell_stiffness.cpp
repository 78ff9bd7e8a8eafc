// Kettle shell stiffness of the ASME fixed-tubesheet analysis (UHX-13 with
// a kettle shell): the axial spring of the shell stubs, cones and kettle
// cylinder in series, its differential thermal expansion against the tubes
// and its equivalent Poisson ratio.
#include "parts/tubesheets/kettle_shell_stiffness.h"

#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/tubesheets/kettle_band_model.h"
#include "parts/tubesheets/uhx_materials.h"
#include "run/messages.h"
#include "util/pi.h"

namespace hx {

namespace {

// A zero divisor yields 0, not infinity. The spring chain relies on this: a part of zero length
// gets stiffness 0, its reciprocal is again 0, and the part drops out of the series.
float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

// The band model of the pass for the report: band 1 the kettle cylinder
// (allowable `s_kettle`), band 2 the cone (`s_cone`).
void keep_band_model(SHELL_BAND_DATA& band, const KettleGeometry& g, const KettleResult& r,
                     int pass, float s_kettle, float s_cone) {
    // The values fill KettleBandPass by position and are all floats, so a swapped pair would still
    // compile. Keep the order of that struct's members.
    keep_kettle_band_pass(
        band, pass,
        {g.cone_t, g.cone_diameter, g.shell_diameter, g.kettle_diameter, g.kettle_t, r.cone_length,
         r.kettle_length, r.stub_length, s_kettle, s_cone});
}

}  // namespace

// Works from the geometry passed in alone and touches no engine state. The lengths and the stub's
// section are copied through to the result for the caller.
KettleResult kettle_stiffness(const KettleGeometry& g) {
    KettleResult r;
    r.cone_length = g.cone_length;
    r.kettle_length = g.kettle_length;
    r.stub_length = g.stub_length;
    r.stub_t = g.stub_t;
    r.stub_diameter = g.stub_diameter;
    const float tk = g.cone_t, d1 = g.shell_diameter, lc = g.cone_length;
    const float tq = g.kettle_t, dq = g.kettle_diameter, lq = g.kettle_length;
    const float ts = g.stub_t, ds = g.stub_diameter, ls = g.stub_length;
    r.k_cone = safe_div(kPi6Cut * tk * (tk + d1) * g.e_cone * 0.8f, lc);
    r.k_kettle = safe_div(kPi6Cut * tq * (tq + dq) * g.e_kettle, lq);
    r.k_stub = safe_div(kPi6Cut * ts * (ts + ds) * g.e_stub, ls);
    // Two cones, one kettle cylinder and two stubs in series. Stiffnesses of 4e6, 2e6 and 8e6 give
    // 0.5e-6 + 0.5e-6 + 0.25e-6 = 1.25e-6, a spring of about 800000.
    const float flexibility =
        safe_div(2, r.k_cone) + safe_div(1, r.k_kettle) + safe_div(2, r.k_stub);
    // The fraction is dropped, so a spring below 1 becomes 0 and takes nu to 0 with it.
    r.ks = std::trunc(safe_div(1, flexibility));
    // gamma; no thermal load when both temperatures are 0.
    if (g.tube_temp != 0 || g.shell_temp != 0) {
        const float shell_growth =
            g.alpha_kettle * lq + 2 * g.alpha_cone * lc + 2 * g.alpha_stub * ls;
        // Free growth of the tubes less that of the shell, positive when the tubes grow more.
        r.gamma = (g.tube_temp - g.room_temp) * g.alpha_tube * g.tube_length -
                  shell_growth * (g.shell_temp - g.room_temp);
        // An exact balance is nudged off 0, so that 0 remains the result of the skipped case
        // alone.
        if (r.gamma == 0) r.gamma = 1e-6f;
    }
    // Equivalent Poisson ratio: each part's ratio by its share of the
    // flexibility, the cone's with its slope term.
    const float dd = g.cone_diameter - d1;
    const float nc = g.nu_cone;
    // With lc = 20, nc = 0.3 and no diameter change this is 160 / 64000 * 20 = 0.05. It turns
    // negative, raising the cone's share, once 3 dd^2 exceeds (1 - 2 nc) lc^2.
    const float slope = safe_div((lc - 2 * nc * lc) * lc - 3 * dd * dd, 8 * lc * lc * lc) *
                        std::sqrt(lc * lc + dd * dd);
    const float cone = safe_div((nc - slope) * (d1 + g.cone_diameter) * (tk + d1), 5 * r.k_cone);
    const float kettle = safe_div(g.nu_kettle * (tq + dq) * dq, 2 * r.k_kettle);
    const float stub = safe_div(g.nu_stub * (ts + ds) * ds, r.k_stub);
    // The factor undoes the weighting: with stubs alone ks is half of k_stub, and nu comes back as
    // nu_stub apart from the truncation of ks.
    r.nu = safe_div(2 * r.ks, (ts + ds) * ds) * (cone + kettle + stub);
    return r;
}

// Collects the geometry and materials of one pass, runs kettle_stiffness and stores the outcome in
// the engine's kettle record. That record holds just the latest call, so kettle_band_stresses sees
// the sections of the pass that ran last.
KettleResult B_SHELL_STIFFNESS(KettleInput& in) {
    EngineState& e = engine();
    SHELL_BAND_DATA::Kettle& k = e.shell_band.kettle;
    k.tube_temp = in.tt;
    k.length = in.length;
    k.alpha_s = in.alpha_s;
    k.room_temp = in.ta;
    k.shell_temp = in.ts;
    KettleGeometry g;
    g.alpha_kettle = uhx_expansion(ZMAT(comp::KETTLE_CYLINDER), in.ts, 4013);
    g.alpha_cone = uhx_expansion(ZMAT(comp::KETTLE_REDUCER), in.ts, 4018);
    g.alpha_stub = in.alpha_s;
    g.alpha_tube = in.alpha_t;
    // Corrosion of pass 1; none in the new condition, where the tubesheet
    // allowances go back as 0.
    float c = cell::kettle_reducer_corrosion_allowance();
    // This writes to the caller's input and must come before the kettle length below, which
    // subtracts in.cs.
    if (in.pass != 1) {
        c = 0;
        in.ct = 0;
        in.cs = 0;
    }
    // Corrosion thins a wall by c and widens the bore by 2c. An outside diameter of 40 with wall
    // 0.5 and c = 0.125 gives 0.375 and 39.25, the same as a bore of 39 plus 0.25.
    g.cone_t = ZTKS(comp::KETTLE_REDUCER) - c;
    g.cone_diameter = ZOD(comp::KETTLE_REDUCER) > 0 ? ZOD(comp::KETTLE_REDUCER) - 2 * g.cone_t
                                                    : ZDIME(comp::KETTLE_CYLINDER) + 2 * c;
    g.cone_length = ZDIMA(comp::KETTLE_REDUCER);
    g.shell_diameter = ZDIMD(comp::KETTLE_REDUCER) > 0 ? ZDIMD(comp::KETTLE_REDUCER) + 2 * c
                                                       : ZOD(comp::SHELL) - 2 * g.cone_t;
    g.kettle_t = ZTKS(comp::KETTLE_CYLINDER) - c;
    g.kettle_diameter = ZDIME(comp::KETTLE_CYLINDER) > 0
                            ? ZDIME(comp::KETTLE_CYLINDER) + 2 * c
                            : ZOD(comp::KETTLE_CYLINDER) - 2 * g.kettle_t;
    g.stub_t = ZTKS(comp::SHELL) - c;
    g.stub_diameter =
        ZOD(comp::SHELL) > 0 ? ZOD(comp::SHELL) - 2 * g.stub_t : ZDIMH(comp::SHELL) + 2 * c;
    g.stub_length = ZDIMA(comp::SHELL) + c;
    // Kettle cylinder length: input item 557, the component's, else from
    // the tube length; a length found in pass 1 serves the later pass-1
    // calls of the run.
    float lq = X(557) > 0 ? X(557) : ZDIMA(comp::KETTLE_CYLINDER);
    // The stored length wins even if in.h or in.cs has changed since. A stored value that is not
    // positive is passed over and worked out again.
    if (lq == 0 && in.pass == 1 && k.pass1_length > 0) lq = k.pass1_length;
    if (lq == 0) {
        // Tube length between the projections, less both stubs, cones and tubesheets. Tubes of 240
        // without projections, stubs of 20, cones of 30, h = 2 and cs = 0 leave 240 - 40 - 64 =
        // 136.
        lq = 2 * (-g.cone_length - in.h - in.cs) +
             (ZDIMB(comp::TUBES) - cell::front_tube_projection() - cell::rear_tube_projection() -
              2 * g.stub_length);
        if (in.pass == 1) k.pass1_length = lq;
    }
    g.kettle_length = lq;
    const MAIN_MATL_DATA& md = e.main_matl;
    g.e_cone = md.kettle_reducer(14);
    // A ratio that is not positive counts as not given and becomes 0.3.
    g.nu_cone = md.kettle_reducer(16) > 0 ? md.kettle_reducer(16) : 0.3f;
    g.e_kettle = md.cylinder[4](14);
    g.nu_kettle = md.cylinder[4](16) > 0 ? md.cylinder[4](16) : 0.3f;
    g.e_stub = in.es;
    g.nu_stub = in.nu_s;
    g.tube_temp = in.tt;
    g.shell_temp = in.ts;
    g.room_temp = in.ta;
    g.tube_length = in.length;
    const KettleResult r = kettle_stiffness(g);
    k.alpha_kettle = g.alpha_kettle;
    k.alpha_cone = g.alpha_cone;
    k.cone_length = r.cone_length;
    k.kettle_length = r.kettle_length;
    k.stub_length = r.stub_length;
    k.k_cone = r.k_cone;
    k.k_kettle = r.k_kettle;
    k.k_stub = r.k_stub;
    k.ks = r.ks;
    k.gamma = r.gamma;
    k.nu = r.nu;
    k.cone_t = g.cone_t;
    k.kettle_t = g.kettle_t;
    k.stub_t = g.stub_t;
    k.cone_diameter = g.cone_diameter;
    k.shell_diameter = g.shell_diameter;
    k.kettle_diameter = g.kettle_diameter;
    k.stub_diameter = g.stub_diameter;
    k.angle = ZDIMD(comp::TUBE_SIDE_2);
    k.corrosion = c;
    k.e_cone = g.e_cone;
    k.nu_cone = g.nu_cone;
    k.e_kettle = g.e_kettle;
    k.nu_kettle = g.nu_kettle;
    // Unlike the kettle record, these words are kept per pass: pass 2 has its own block, and any
    // other pass number writes to the first.
    keep_band_model(e.shell_band, g, r, in.pass, md.cylinder[4](4), md.kettle_reducer(4));
    return r;
}

// Each limit is tested on its own, so one call can emit several warnings; a single one is enough
// to clear the flag. Dimensions are taken without corrosion.
void B_UHX_APPLICABILITY(float& applicable) {
    const bool wide = X(1109) == 2;
    const float angle = ZDIMD(comp::TUBE_SIDE_2), cone = ZDIMA(comp::KETTLE_REDUCER),
                shell = ZOD(comp::SHELL) - 2 * ZTKS(comp::SHELL);
    const float kettle = ZDIME(comp::KETTLE_CYLINDER) > 0
                             ? ZDIME(comp::KETTLE_CYLINDER)
                             : ZOD(comp::KETTLE_CYLINDER) - 2 * ZTKS(comp::KETTLE_CYLINDER);
    applicable = 1;
    const auto outside = [&](int64_t id, float v1, float v2) {
        B_EMIT_MESSAGE(id, msg::WARNING, v1, v2);
        applicable = 0;
    };
    if (!wide && angle > 30) outside(919, angle, 0);
    if (wide && angle > 60) outside(920, angle, 0);
    // The wide option changes the message number here, not the limits. A shell bore of 20 admits
    // cone lengths from 10 to 30 and a kettle bore up to 43.4, while a bore of 0 or less skips
    // both tests.
    if (shell > 0 && (cone < 0.5f * shell || cone > 1.5f * shell))
        outside(wide ? 958 : 957, cone, shell);
    if (shell > 0 && kettle > 2.17f * shell) outside(wide ? 960 : 959, kettle, shell);
}

}  // namespace hx
