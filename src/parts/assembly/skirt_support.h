// The skirt-type support of a vertical vessel (B_SKIRT_SUPPORT): the
// skirt-to-vessel junction, the access opening and the buckling of the skirt.
#pragma once

namespace hx {

// The skirt section at an access opening of width b (mean diameter Dsk,
// thickness eo, frame tf x hf on both sides).
struct SkirtOpening {
    float theta = 0, Af = 0, A = 0, yf = 0, yc = 0, c1 = 0, c2 = 0, c = 0, ring = 0, I = 0, Z = 0;
};
SkirtOpening skirt_opening(float Dsk, float eo, float b, float tf, float hf);

// Allowable axial compression of the skirt (thickness esk, mean diameter
// Dsk, modulus E, stress S').
struct SkirtBuckling {
    float x = 0, alpha = 0, rho = 0, sigma_a = 0, Fa = 0, Ma = 0;
};
SkirtBuckling skirt_buckling(float esk, float Dsk, float E, float S);

// Adds the weight of part k to `weight`.
void B_PART_WEIGHT(int k, float& weight);

void B_SKIRT_SUPPORT();

// The foot of the skirt (outside diameter Do, thickness esk, allowable fsk):
// anchor bolts and base ring by a bounded search over the bolt table, and the
// plate of a ring without chairs.
void skirt_base_ring(float Do, float esk, float fsk);

// A bolting chair of type 2 (continuous top ring), 3 or 4 (separate chairs)
// on an accepted base ring layout.
struct ChairLayout {
    int type = 2;
    float wo = 0, hc = 0, gb = 0, db = 0, dn = 0, pitch = 0, L = 0, p = 0, Fb = 0, Fbd = 0, N = 0,
          Dsi = 0, eo = 0, fsk = 0, fr = 0, E = 0, fprime = 0;
};
void skirt_chair(const ChairLayout& chair);

// B_ANCHOR_BOLT: the thread allowance at = 0.9743 p of a bolt of diameter d
// (job length; unit system u), p the thread pitch of its nominal size.
void B_ANCHOR_BOLT(float d, float& at, float u);
// Allowable foundation pressure of concrete class 0 to 4 (N/mm2 times the
// stress factor).
float skirt_foundation_pressure(float concrete_class, float stress_factor);
// Nut dimension (mm) of a bolt of dm millimetres.
float nut_dimension_mm(float dm);

}  // namespace hx
