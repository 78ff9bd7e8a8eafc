// B_FLLOAD: loads, moment arms, moments, shape factors, thickness, stresses
// and maximum allowable working pressure of one bolted flange by ASME VIII-1
// Appendix 2 (Division 2 clause 4.16 variants where the division option is
// 2). The caller has sized the bolting and gasket and computed the bolt loads
// at the design pressure; the results go to the flange record XFL and to the
// arguments.
#pragma once

#include <cstdint>

namespace hx {

// The check that limits a flange's rating: the first of the flange's checks
// to fail above its MAWP. Stresses of Appendix 2-7 against their
// allowables of Appendix 2-8 (VIII-2 4.16), the loose-type tangential
// stress, and the rigidity index of Appendix 2-14.
enum class RatingCheck : int {
    none = 0,
    hub = 1,                  // SH against its allowable, operating
    hub_seating = 2,          // SH at gasket seating against its allowable
    radial = 3,               // SR against Sfo
    tangential = 4,           // ST against Sfo
    hub_radial_mean = 5,      // (SH + SR)/2 against Sfo
    hub_tangential_mean = 6,  // (SH + ST)/2 against Sfo
    full_face_ring = 7,       // ring bending stress of a full-face gasket
    loose_tangential = 8,     // loose type: ST' = Y' M'/(t^2 B') against Sfo
    rigidity = 9,             // J of the form the design relied on, against 1
};

// The 62 arguments, by name and in call order; in/out as marked.
struct FlloadArgs {
    float HGPXI = 0;       // 1 in  Hp at the design pressure
    float GMX = 0;         // 2 in  G
    float SIDX = 0;        // 3 in  inside diameter (B before the defaults)
    float DPRES = 0;       // 4 in  design pressure
    float SODX = 0;        // 5 in  shell or neck outside diameter
    float AVAN = 0;        // 6 in  family 1-4; 7-9 forced-integral 1-3
    float XSTFOP = 0;      // 7 in  Sfo
    float WELODX = 0;      // 8 in  hub or weld outside diameter at the back
    float TKNM = 0;        // 9 in  dumped only
    float HYDXI = 0;       // 10 in H at the design pressure
    int64_t IFLG = 0;      // 11 in pressure-side code 0-3
    float XSTFAT = 0;      // 12 in Sfa
    float XMFAC = 0;       // 13 in m
    float HVALX = 0;       // 14 in hub length h
    float TKAS = 0;        // 15 in/out thickness t
    float OTKAS = 0;       // 16 out loose-type thickness
    float HGYXI = 0;       // 17 in Wm2
    float WOPX = 0;        // 18 in Wm1
    float GIFX = 0;        // 19 out g1
    float ATKZ = 0;        // 20 in/out g0
    float FDZ = 0;         // 21 in A
    float BCZ = 0;         // 22 in C
    float XNDBZ = 0;       // 23 in bolt diameter
    float XNOBZ = 0;       // 24 in number of bolts
    float CTPSIG = 0;      // 25 in dumped only
    float XSTBOP = 0;      // 26 in Sb
    float XSTBAT = 0;      // 27 in Sa
    float TDTEMP = 0;      // 28 in design temperature
    float SDPSIG = 0;      // 29 in second pressure
    float SDTEMP = 0;      // 30 in temperature of the other side
    float TKSF = 0;        // 31 in/out given thickness
    float ARBRQ = 0;       // 32 in bolt area required by the caller
    float THACT = 0;       // 33 in/out final thickness
    float HUBLG = 0;       // 34 out 1 when B <= 20 g1
    float TKGES = 0;       // 35 in/out starting thickness
    float ZZ169 = 0;       // 36 in >0: A = C - bolt diameter
    float CFL = 0;         // 37 out bolt spacing correction factor
    float FLAG = 0;        // 38 in dumped only
    float BPSIG = 0;       // 39 in bound of the final MAWP pass
    float VESSTO = 0;      // 40 in shell allowable, design temperature
    float VESSTA = 0;      // 41 in shell allowable, ambient
    float TFLTY = 0;       // 42 in flange type code
    float DMAWP = 0;       // 43 out MAWP
    float XMAWP = 0;       // 44 in >0: MAWP mode
    float EMODDES = 0;     // 45 in E at design temperature
    float EMODRMTEMP = 0;  // 46 in E at ambient temperature
    float HO = 0;          // 47 out h0
    float CA = 0;          // 48 in hub corrosion allowance
    float VACPRES = 0;     // 49 in vacuum pressure
    float VACHYD = 0;      // 50 in end force under vacuum
    float WSOPT = 0;       // 51 in 2: W = Ab Sa
    float RIGMOD = 0;      // 52 out rigidity option used
    float GLAPX = 0;       // 53 in lap-joint reaction diameter
    float FFAX = 0;        // 54 out full face: A
    float FFBX = 0;        // 55 out full face: B
    float FFHGX = 0;       // 56 out full face: hG
    float FFHGPX = 0;      // 57 out full face: h'G
    float FFHRX = 0;       // 58 out full face: hG h'G / (hG + h'G)
    float FFGX = 0;        // 59 out full face: G
    float FFBWX = 0;       // 60 out full face: b
    float FFWHX = 0;       // 61 out full face: seating load
    float RINGSX = 0;      // 62 out full face: ring bending stress
    // Hp per unit pressure of the caller's gasket, 2 pi b G m + 2 Lr br mr
    // (the rib with its own gasket factor): the MAWP mode's Hp at a trial
    // pressure P is this times P. 0: from the gasket factors left for the
    // MAWP mode.
    float hp_per_pressure = 0;
    // Set in the MAWP mode: the check that limits the rating (a RatingCheck
    // value), and 1 when the rating applied the loose-type check.
    RatingCheck mawp_check = RatingCheck::none;
    float mawp_loose_checked = 0;
    // Set by a design or check: 1 when the flange was designed both as
    // integral and as loose and the loose-type thickness governs.
    float loose_governs = 0;
    // Set by the routine: 1 when the flange could not be designed or rated
    // (an iteration bound, a zero divisor, a non-converging MAWP search).
    float not_designed = 0;
};

void B_FLLOAD(FlloadArgs& a);

// The MAWP of a flange at the given thickness `r.TKSF` (up to `r.BPSIG`):
// B_FLLOAD in its MAWP mode, whose search works its trial pressures in the
// load, moment and stress words of the flange record; the record keeps what
// it held before (the evaluation at the design pressure). Returns the MAWP,
// 0 when the search found none (`r.not_designed` then says why).
float flange_mawp_keeping_record(FlloadArgs& r);

// Full-face gasket arms (ASME VIII-1 Appendix 2-6 and the full-face rules):
//   h'G = (A - C)(2A + C) / (6 (A + C)),  hG = (C - B)(2B + C) / (6 (B + C)),
//   G = C - 2 hG, b = (C - B)/4.
struct FullFaceArms {
    float hg = 0, hg_prime = 0, ratio = 0, hr = 0, g = 0, b = 0, ring_width = 0;
};
FullFaceArms B_FULL_FACE_ARMS(float sodx, float sidx, int family, float type, float& bore, float a,
                              float c);

// Bending stress of the bolted ring at the bolt circle, 6 M / (t^2 (c D - n d));
// 0 when the section has no width or thickness.
float B_RING_BENDING_STRESS(float m, float t, float c, float d_circle, float n, float d_hole);

// Appendix 2 shape factors of K = A/B (Fig. 2-7.1), single-precision
// constants; all 0 when K is not above 1.
struct ShapeFactors {
    float T = 0, U = 0, Y = 0, Z = 0;
};
ShapeFactors appendix2_shape_factors(float k);

}  // namespace hx
