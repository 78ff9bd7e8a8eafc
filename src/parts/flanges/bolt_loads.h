// Bolt loads and bolt areas of ASME VIII-1 Appendix 2-5 for one gasket, with
// pass-partition ribs, a full-face share and the Division 2 axial-load term.
#pragma once

namespace hx {

struct GasketLoadInput {
    float g = 0;             // gasket reaction diameter G
    float b = 0;             // effective seating width b
    float m = 0;             // gasket factor m
    float y = 0;             // seating stress y
    float rib_length = 0;    // Lr
    float rib_width = 0;     // br
    float rib_m = 0;         // mr (0: the ring's m)
    float rib_y = 0;         // yr (0: the ring's y)
    float p = 0;             // design pressure with the external-load pressure
    float end_diameter = 0;  // lap-joint load diameter DL (0: G)
    float full_face = 0;     // full-face share e
    float axial = 0;         // Division 2 axial term Fa = F + 4 M / G
    float sb = 0;            // bolt allowable at the bolt temperature
    float sa = 0;            // bolt allowable at ambient temperature
};

struct GasketLoads {
    float hp_unit = 0;  // Hp per unit pressure, 2 pi b G m + 2 Lr mr br
    float hp = 0;       // Hp P
    float h = 0;        // H = Ah P
    float wm1 = 0;      // Hp P (1 + e) + H
    float wm2 = 0;      // pi b G y + Lr br yr
    float am1 = 0;      // (Wm1 + Fa) / Sb
    float am2 = 0;      // Wm2 / Sa
    float am = 0;       // the larger
};

// Appendix 2-5(c): the loads and required area of one gasket; the areas are
// 0 when a bolt allowable is not positive (the caller reports it).
GasketLoads gasket_bolt_loads(const GasketLoadInput& in);

// Appendix 2-5(e): flange design bolt load W = (Am + Ab) Sa / 2, or Ab Sa
// with the bolt-load option.
float flange_design_bolt_load(float am, float ab, float sa, bool ab_sa);

// Minimum gasket width Nmin = Ab Sa / (2 pi y G) (2 pi taken as 6.283);
// 0 when y or G is not positive.
float minimum_gasket_width(float ab, float sa, float y, float g);

// The gasket's bearing area under the bolt load, pi N G + 2 br Lr: the ring
// of width N on the reaction diameter G and the pass-partition rib over its
// length Lr at its contact width 2 br, the width the joint-contact load Hp
// takes (2 br Lr mr P, as 2 b for the ring): twice the rib's effective
// seating width br, which is half the rib gasket's width (Table 2-5.2,
// sketch 1a: b0 = N/2).
float gasket_contact_area(float width, float g, float rib_length, float rib_width);

}  // namespace hx
