// Stresses of a horizontal vessel on two saddles by Zick's method
// (L. P. Zick, "Stresses in large horizontal cylindrical pressure vessels on
// two saddle supports", Welding Journal Research Supplement, 1951): the
// longitudinal bending at the saddles and at mid-span, the tangential shear in
// shell and heads, the circumferential stress at the horn and the ring
// compression over the saddle, with the improvements the design takes when a
// check fails (saddles moved towards the heads, a wear plate, stiffening
// rings in the plane of the saddles).
//
// The stress arithmetic runs in pounds, inches and psi; allowables stay in
// the job's stress unit and a stress is multiplied by the stress factor before
// it is compared with one.
#pragma once

#include <cstdint>

namespace hx {

// The vessel data one saddle pass works with (inches, psi, degrees).
struct ZickShell {
    float R = 0;         // mean radius of the corroded shell, (Do - t + c) / 2
    float t = 0;         // corroded shell thickness t'
    float tw = 0;        // wear plate thickness (0 = none)
    float b = 0;         // saddle width along the axis
    float L = 0;         // tangent-to-tangent length
    float theta = 0;     // contact angle, degrees
    float P = 0;         // design pressure, psi
    float Pe = 0;        // external design pressure (shell side), psi; 0 without one
    float Rm = 0;        // mean radius for the pressure and ring terms
    float ts = 0;        // corroded shell thickness for the pressure and ring terms
    bool rings = false;  // stiffening rings in the plane of the saddles
    float tr = 0.1875f;  // ring thickness
    float hr = 6.0f;     // ring height
};

// One saddle and the head at its end.
struct ZickSaddle {
    float Q = 0;            // saddle load, lb
    float A = 0;            // saddle to tangent line
    float H = 0;            // depth of the head
    int64_t head_code = 0;  // 1, 2, 3: the head gets its stresses
    float th = 0, ch = 0;   // head thickness and corrosion allowance
    float Eh = 1;           // head joint efficiency
    float Dh = 0;           // head inside diameter
};

// The ring section of Zick's ring-stiffened shell: ring tr x hr on the shell
// with its effective width tr + 1.56 sqrt(ts Rm).
struct ZickRingSection {
    float we = 0, As = 0, Ar = 0, area = 0, ybar = 0, c1 = 0, c2 = 0, inertia = 0;
    float sum_ad2 = 0, sum_own = 0;
};

struct ZickResult {
    float alpha = 0, beta = 0, delta = 0;  // radians, degrees, radians
    float b_eff = 0;                       // effective width b' = b + 1.56 sqrt(t' R)
    float te = 0;                          // t' + tw
    float sigma_p = 0;                     // longitudinal pressure stress P Rm / (2 ts)
    float head_pressure = 0;               // head pressure stress (0 unless the head stiffens)
    float bend_saddle = 0;                 // S1, longitudinal bending at the saddle
    float bend_mid = 0;                    // longitudinal bending at mid-span
    // The vessel not under internal pressure (empty, or at its external
    // design pressure): the compressive side of each section, the bending
    // stress at the saddle with K1* on the bottom fibre (K1 on the top one
    // where the moment sags), and at mid-span, each with the longitudinal
    // stress of the external pressure, -Pe Rm/(2 ts). Negative.
    float external_stress = 0;  // -Pe Rm / (2 ts)
    float comp_saddle = 0;
    float comp_mid = 0;
    float shear = 0;        // tangential shear, shell, A > R/2
    float shear_head = 0;   // tangential shear in the head
    float shear_short = 0;  // tangential shear, shell, A <= R/2
    float horn = 0;         // circumferential stress at the horn (0 with rings)
    float head_add = 0;     // additional stress in the head
    float ring_comp = 0;    // ring compression over the saddle
    float K6 = 0;           // horn coefficient used
    float ring_shear = 0;   // tangential shear of the ring-stiffened shell
    float c7 = 0, c8 = 0;   // ring coefficients at theta
    float sigma_i = 0, sigma_o = 0, sigma_pr = 0;  // ring stresses
    ZickRingSection ring;
    bool head_stiffens = false;
};

// Coefficients 1..8 of Zick's table by contact angle 120..180 degrees in
// steps of 2 (row r of 31 = 120 + 2 (r - 1)).
float zick_coefficient(int row, int column);
// Coefficients 7 and 8 at an angle: above 180 the last row, below 120 the
// first, between rows linear interpolation.
void zick_ring_coefficients(float theta, float& c7, float& c8);

// B_ZICK_K: Zick's exact horn coefficient K6 for A/R (rho) and the contact
// angle in radians: K6/4 for rho <= 0.5, K6 for rho >= 1, 0 between (the
// caller keeps its banded fit there).
float B_ZICK_K(float rho, float theta_radians);

// The horn coefficient as the stresses take it: the banded fit for
// 0.501 < A/R < 1, else Zick's exact coefficient.
float zick_horn_coefficient(float rho, float theta_degrees);

// The allowable longitudinal compressive stress of the shell by UG-23(b):
// factor A = 0.125/(R/t), factor B from the external-pressure chart of the
// material at the temperature (B = A E/2 left of the chart's material line),
// the allowable the lesser of S and B. R and t in inches, S and the
// results in the job's stress unit; `temperature` in the job's unit.
// allowable = 0 when the material has no chart (not evaluated).
struct CompressiveAllowable {
    float A = 0;          // factor A
    float B = 0;          // factor B, job stress unit
    float allowable = 0;  // min(S, B), job stress unit; 0 when not evaluated
};
CompressiveAllowable zick_compressive_allowable(float material, float temperature, float R, float t,
                                                float S);

// The ring section of a ring tr x hr on the shell ts with mean radius Rm.
ZickRingSection zick_ring_section(float ts, float Rm, float tr, float hr);

// The stresses at one saddle (all in psi, lengths in inches).
ZickResult zick_saddle_stresses(const ZickShell& shell, const ZickSaddle& saddle);

// The arguments of B_ZICCAL: the driver fills them, reads back the ones
// marked out.
struct ZickArgs {
    float design_pressure = 0;  // cell 70
    float design_temperature = 0;
    float L = 0;           // job length
    float theta = 0;       // contact angle, degrees
    float b = 0;           // saddle width along the axis, job length
    float wear_input = 0;  // wear plate thickness input, job length
    float A1 = 0, A2 = 0;  // in/out: saddle distances, job length
    float Q1 = 0, Q2 = 0;  // in/out: saddle loads, job force
    float weight = 0;      // vessel weight, job force
    float yield = 0;       // in/out: shell yield strength
    float allowable_override = 0;
    float H1 = 0, H2 = 0;        // head depths, job length
    float code1 = 0, code2 = 0;  // head type codes
    int64_t move[2] = {0, 0};    // out: move marks
};

// B_ZICCAL: the Zick analysis of the current geometry with the shell record in
// CALC_ARGS words 1-50, the first head's in 101-150 and the second head's in
// 51-100; leaves records 1 and 2 of component 47 in COMP_WRITE_BUFFER.
void B_ZICCAL(ZickArgs& args);

}  // namespace hx
