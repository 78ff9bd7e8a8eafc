// B_FLGRT: the check of a given bolting and gasket layout (the flange
// outside diameter given in the design): the gaskets against the bore, the
// bolt circle and the bolt holes, the bolt in the bolt table, the bolt
// spacing, the bolt circle against the hubs, welds and lap rings of both
// flanges, and the outside diameter against the edge distance. Every finding
// is a message; no given dimension changes. It settles the hub base
// diameters and weld sizes of lap-joint flanges for the evaluation that
// follows.
#pragma once

#include <cstdint>

namespace hx {

struct FlgrtArgs {
    float type = 0;           // flange type code
    float mating_type = 0;    // 0: no mating flange
    float a = 0;              // given outside diameter A
    float c = 0;              // bolt circle C
    float n = 0;              // number of bolts
    float d = 0;              // bolt diameter
    float gasket_inside = 0;  // gasket-inside-the-bolting switch (CALC_ARGS word 12)
    float standard = 0;       // 1 for the standard families 7 to 9
    float dn = 0, dn_m = 0;   // neck outside diameters Dn, Dn'
    float dh_max = 0;         // out: the larger hub base diameter
    float dh = 0, dh_m = 0;   // in/out: hub base diameters Dh, Dh'
    float w = 0, w_m = 0;     // out: weld sizes of the flange and the mating flange
    float df = 0, df_m = 0;   // in/out: fillet diameters Df, Df'
    float w0 = 0, w0_m = 0;   // in/out: lap-ring weld sizes
    int family = 0, family_m = 0;
    float leg = 0, leg_m = 0;  // out: fillet legs
    int64_t joint_kind = 1;
    float option = 0;     // bolting option (CALC_ARGS word 6)
    float lap_width = 0;  // s
    float g = 0;          // gasket outside diameter
    float g_m = 0;        // in/out: mating gasket outside diameter
    float width = 0;      // gasket width N
    float width_m = 0;    // in/out: mating gasket width N'
    int64_t size = 0;     // out: bolt size index
    float mating_component = 0;
    float fixed_gasket = 0;  // 1: the flange gasket is fixed
    float bore = 0;          // shell inside diameter B
    float bmin = 0;          // out: minimum bolt spacing
};

void B_FLGRT(FlgrtArgs& r);

}  // namespace hx
