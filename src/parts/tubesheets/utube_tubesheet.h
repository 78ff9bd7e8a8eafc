// ASME VIII-1 UHX-12 (VIII-2 4.18.7): the tubesheet of a U-tube exchanger,
// designed or checked for the load cases of UHX-12.4 in the corroded and the
// new condition.
#pragma once

#include <cstdint>

namespace hx {

// One side (shell or channel) at the tubesheet joint.
struct Uhx12Side {
    bool integral = false;  // a gasketed side has no coefficients
    float diameter = 0;     // Ds or Dc, inside
    float thickness = 0;    // ts or tc
    float modulus = 0;      // Es or Ec (Es* or Ec* in an elastic-plastic re-run)
    float poisson = 0.3f;
    bool hemispherical = false;  // channel of front-head type 33
};

// Inputs of one load case in one condition (UHX-12.5 Steps 1 to 7).
struct Uhx12Input {
    float ps = 0, pt = 0;  // shell-side and tube-side pressure of the case
    float otl = 0;         // Do
    float outside = 0;     // A, tubesheet outside diameter
    Uhx12Side shell, channel;
    // Reduced shell diameter D' of a type-96 joint, on which the shell
    // carries its axial load (0: none, the membrane stress takes Ds).
    float j96_diameter = 0;
    int config = 0;         // 0 "d", 1 "b", 2 "e", 3 "a"
    float gs = 0, gc = 0;   // gasket diameters
    float bolt_circle = 0;  // C
    float flange_load = 0;  // W* of the case
    float e = 0;            // tubesheet modulus E
    float e_ratio = 0;      // E*/E
    float nu_star = 0;
    float h = 0;        // tubesheet thickness of the condition
    float hg_eff = 0;   // effective groove depth hg'
    float mu = 0;       // ligament efficiency
    float mu_star = 0;  // effective ligament efficiency
    // Conical channel (front head of type 25 without a cylinder): half-apex
    // angle in degrees (0: cylinder) and the unreduced channel modulus Ec.
    float cone_alpha = 0, cone_ec = 0;
};

struct Uhx12Sides {
    float beta = 0, k = 0, lambda = 0, delta = 0, omega = 0;
};

struct Uhx12Result {
    float rho_s = 0, rho_c = 0;
    float mts = 0;  // moment of the pressures on the untubed rim
    Uhx12Sides shell, channel;
    float k_ratio = 0;  // K = A/Do
    float f = 0;        // F
    float m_star = 0, mp = 0, mo = 0, m = 0;
    float tau = 0;    // |Ps - Pt| Do / (4 mu h)
    float sigma = 0;  // 6 M / (mu* (h - hg')^2)
    float h_req = 0;  // hg' + sqrt(6 M / (mu* limit))
    float sigma_sm = 0, sigma_sb = 0, sigma_s = 0;
    float sigma_cm = 0, sigma_cb = 0, sigma_c = 0;
    float cone_g1 = 0, cone_gc = 0, cone_ge = 0, cone_gw = 0, cone_gy = 0, cone_gb = 0;
};

// UHX-12.5 Steps 2 to 8 for one case; mo_only: M = |Mo| (elastic-plastic
// re-run); limit: the bending limit of the required thickness (2 S).
Uhx12Result uhx12_case(const Uhx12Input& in, bool mo_only, float limit);

// The 39 arguments the stationary tubesheet driver hands to B_UTSHT, by
// name, in their order.
struct UtubeArgs {
    float shell_diameter = 0;       // 1 corroded inside diameter (in/out)
    float shell_thickness = 0;      // 2 less corrosion
    float shell_material = 0;       // 3
    float channel_diameter = 0;     // 4 corroded inside diameter (in/out)
    float channel_thickness = 0;    // 5 less corrosion (in); required (out)
    float channel_material = 0;     // 6
    float gasket_larger = 0;        // 7
    float pattern = 0;              // 8 layout pattern code
    float tube_od = 0;              // 9
    float tube_wall = 0;            // 10 less item 1491
    float tube_pressure = 0;        // 11 Pt,max
    float shell_pressure = 0;       // 12 Ps,max
    float pitch = 0;                // 13
    float tube_count = 0;           // 14
    float tube_material = 0;        // 15
    float tubesheet_material = 0;   // 16
    float bolt_load = 0;            // 17 W (out: flange load of the last case)
    float bolt_circle = 0;          // 18
    float config = 0;               // 19 0 "d", 1 "b", 2 "e", 3 "a"
    float tubesheet_temp = 0;       // 20
    float shell_temp = 0;           // 21
    float channel_temp = 0;         // 22
    float tube_temp = 0;            // 23
    float passes = 0;               // 24
    float tema_class = 0;           // 25
    float skip = 0;                 // 26
    float given_thickness = 0;      // 27
    float driver_cells[5]{};        // 28-32
    float required_thickness = 0;   // 33 (out)
    int64_t store_records = 1;      // 34
    float tema_thickness = 0;       // 35
    float shell_gasket = 0;         // 36 Gs
    float channel_gasket = 0;       // 37 Gc
    float channel_flange_load = 0;  // 38 Wc (in/out)
    float shell_flange_load = 0;    // 39 Ws (in/out)
    // The total plate as built when another rule may make a designed plate
    // thicker than the UHX-12 requirement (0: not known); the cases are
    // then worked and rated on it.
    float built_thickness = 0;
};

// B_UTSHT: the U-tube tubesheet of the front side (component 11); results
// to TSHEET_RESULTS, UTUBE_TS_RESULTS, TS_CASE_BOLT_LOADS, the named
// results and component 15's records.
void B_UTSHT(UtubeArgs& args);

// The welds of a tubesheet integral with shell and channel (configuration
// "a"), from the shell and channel thicknesses ts and tc: the weld sizes of
// components 8 and 9 (array 16), the groove depth ZDIMI(9), the build-up
// width of component 13 (array 31) and the weld code (array 17 of 114) by
// the weld code of item 1107.
void utube_weld_block(float ts, float tc);

}  // namespace hx
