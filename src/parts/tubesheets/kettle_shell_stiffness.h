// Kettle shell of the ASME fixed-tubesheet analysis (shell type 60): two
// shell stubs at the tubesheets, two conical reducers and the kettle
// cylinder act in series as the shell of UHX-13. B_SHELL_STIFFNESS gives
// their axial stiffness Ks, the axial differential thermal expansion gamma
// and an equivalent Poisson ratio, and keeps the kettle geometry in
// SHELL_BAND_DATA and per side and pass in UHX_FIXED_RESULTS.
#pragma once

namespace hx {

// The shell parts of one pass (lengths and diameters already corroded).
struct KettleGeometry {
    float cone_t = 0, cone_length = 0, cone_diameter = 0, shell_diameter = 0;  // tk, Lc, Dcone, D1
    float kettle_t = 0, kettle_diameter = 0, kettle_length = 0;                // tq, Dq, Lq
    float stub_t = 0, stub_diameter = 0, stub_length = 0;                      // ts, Ds, Ls
    float e_cone = 0, nu_cone = 0.3f, e_kettle = 0, nu_kettle = 0.3f, e_stub = 0, nu_stub = 0.3f;
    float alpha_cone = 0, alpha_kettle = 0, alpha_stub = 0, alpha_tube = 0;  // 1/degree
    float tube_temp = 0, shell_temp = 0, room_temp = 0, tube_length = 0;     // Tt, Ts, Ta, L
};

struct KettleResult {
    float k_cone = 0, k_kettle = 0, k_stub = 0;
    float ks = 0;  // series stiffness, a whole number
    float gamma = 0, nu = 0;
    float cone_length = 0, kettle_length = 0, stub_length = 0;
    float stub_t = 0, stub_diameter = 0;
};

// K_cone = pi tk (tk + D1) E_cone 0.8 / Lc, K_q = pi tq (tq + Dq) E_q / Lq,
// K_s = pi ts (ts + Ds) Es / Ls, Ks = 1 / (2/K_cone + 1/K_q + 2/K_s);
// gamma = (Tt - Ta) alpha_t L - (alpha_q Lq + 2 alpha_cone Lc + 2 alpha_s Ls)
// (Ts - Ta); the equivalent Poisson ratio weighs each part's ratio by its
// flexibility. Zero stiffness where a part has no length or section.
KettleResult kettle_stiffness(const KettleGeometry& g);

struct KettleInput {
    float alpha_s = 0, alpha_t = 0;  // mean coefficients, 1/degree
    float nu_s = 0.3f, es = 0;
    float h = 0;  // tubesheet thickness of the pass
    int pass = 1;
    float tt = 0, ta = 0, ts = 0, length = 0;
    float ct = 0, cs = 0;  // in/out: the tubesheet allowances (0 in pass 2)
};

// The kettle of the job (components 1, 126, 127) for one pass.
KettleResult B_SHELL_STIFFNESS(KettleInput& in);

// Whether the kettle geometry lies within the range of the stiffness
// model: cone half-apex angle ZDIMD(130) at most 30 degrees (60 with input
// item 1109 = 2), cone length between 0.5 and 1.5 shell diameters, kettle
// diameter at most 2.17 shell diameters. Each finding is a warning of the
// cone (919/920, 957/958, 959/960) and sets `applicable` to 0; else 1.
void B_UHX_APPLICABILITY(float& applicable);

}  // namespace hx
