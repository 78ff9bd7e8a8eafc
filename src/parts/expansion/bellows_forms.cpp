// The checks of the bellows forms by ASME VIII-1 Mandatory Appendix 26:
// 26-6 U-shaped unreinforced, 26-7 U-shaped reinforced with rings and 26-8
// toroidal, each for one geometry pass of a trial thickness of B_BELLEJ.
#include <algorithm>
#include <cmath>

#include "parts/expansion/bellows_coefficients.h"
#include "parts/expansion/bellows_record.h"
#include "parts/expansion/bellows_steps.h"
#include "util/pi.h"

namespace hx::bellows {

namespace {

namespace b = bellej;

// Fatigue constants of Appendix 26 by unit system: bounds B1, B2 and the
// (Ko, So) pairs below and above B1.
struct FatigueConstants {
    // In each row of both tables b2 lies below b1, and each so lies below the bound where its pair
    // takes over, so St' - So stays positive wherever the curve is used.
    float b1, b2, ko_low, so_low, ko_high, so_high;
};
// Rows are indexed by ur, which unit_row() derives from the unit system. The toroidal form uses
// this table too; kFatigueR serves only the ring-reinforced form.
constexpr FatigueConstants kFatigueU[3] = {{65000, 37300, 6.7e6f, 30600, 5.2e6f, 38300},
                                           {448, 257.2f, 46200, 211, 35850, 264},
                                           {45.7f, 26.2f, 4711, 21.5f, 3656, 26.9f}};
constexpr FatigueConstants kFatigueR[3] = {{82200, 47300, 8.5e6f, 38800, 6.6e6f, 48500},
                                           {567, 326.1f, 58605, 267.5f, 45505, 334},
                                           {57.8f, 33.3f, 5976, 27.3f, 4640, 34}};

// Allowable cycles from the range St': the bounds B1 and B2, the constants
// Ko and So of the range, and the cycles of the form.
void fatigue(const FatigueConstants& c) {
    // St' is read from the record, not passed in, so the caller must store STRESS_RANGE_ROOM for
    // this pass before calling.
    const float st = W(brec::STRESS_RANGE_ROOM);
    W(brec::FATIGUE_B1) = c.b1;
    W(brec::FATIGUE_B2) = c.b2;
    // A range exactly at B1 takes the high pair, but the two pairs meet there: in row 0 of
    // kFatigueU, 65000 gives about 37900 cycles with either one.
    W(brec::FATIGUE_KO) = st < c.b1 ? c.ko_low : c.ko_high;
    W(brec::FATIGUE_SO) = st < c.b1 ? c.so_low : c.so_high;
    const float d = st - W(brec::FATIGUE_SO);
    // Cycles are (Ko / (St' - So))^2, capped at 1e6. In row 0 of kFatigueU, St' = 50600 gives
    // (6.7e6 / 20000)^2 = 112225. At B2 = 37300 the curve itself reaches (6.7e6 / 6700)^2 = 1e6,
    // so the flat part below B2 joins it without a jump.
    W(brec::FORM_CYCLES) =
        st > c.b2 && d > 0 ? std::min((W(brec::FATIGUE_KO) / d) * (W(brec::FATIGUE_KO) / d), 1e6f)
                           : 1e6f;
}

// Meridional stresses from the movement e of a U-shaped convolution of
// height h (w, or w' of a reinforced bellows): S5 = |e| Eb tp^2 / (2 h^3 Cf),
// S6 = 5 |e| Eb tp / (3 h^2 Cd); St = 0.7 (S3 + S4) + S5 + S6 and St' at the
// room-temperature modulus.
void u_movement_stresses(float e, float eb, float tp, float h, float cf, float cd, float s3,
                         float s4) {
    // Only the size of the movement counts; extension and compression of equal amount give the
    // same stresses.
    const float ew = std::fabs(e) * eb;
    W(brec::S5) = div(ew * tp * tp, 2 * h * h * h * cf);
    W(brec::S6) = div(5 * ew * tp, 3 * h * h * cd);
    // S3 and S4 enter with their signs here, while the S3_PLUS_S4 word that is checked against Cm
    // Sa adds their magnitudes.
    W(brec::STRESS_RANGE) = 0.7f * (s3 + s4) + W(brec::S5) + W(brec::S6);
    // Scales the range from the hot modulus to the room one: 28e6 against 25e6 raises it by 1.12.
    // fatigue() reads this word next.
    W(brec::STRESS_RANGE_ROOM) = W(brec::STRESS_RANGE) * div(W(brec::ROOM_MODULUS), eb);
    W(brec::FATIGUE_REDUCTION_FACTOR) = 1.0f;
}

// Moment of inertia of one convolution, equivalent thickness and diameter.
void equivalent_section(float n, float tp, float w, float q, float two_nu, float db) {
    // With w = 2 and q = 1 the bracket is 27 / 48 + 0.4 * 1.8^2 = 1.8585, which is then multiplied
    // by the metal thickness n tp.
    const float inertia =
        n * tp *
        ((2 * w - q) * (2 * w - q) * (2 * w - q) / 48 + 0.4f * q * (w - 0.2f * q) * (w - 0.2f * q));
    W(brec::MOMENT_OF_INERTIA) = inertia;
    // two_nu holds 1 - nu^2, as section_values sets it, so 0.91 for nu = 0.3. The result is the
    // flat plate thickness whose bending stiffness per unit length equals that of one convolution
    // spread over the pitch q.
    W(brec::EQUIVALENT_THICKNESS) = std::cbrt(div(12 * two_nu * inertia, q));
    W(brec::EQUIVALENT_DIAMETER) = db + w + 2 * W(brec::EQUIVALENT_THICKNESS);
}

// 26-6: the U-shaped unreinforced bellows. Returns whether it fails a check.
bool u_unreinforced(const FormData& fd, const Trial& tr, const Section& sec, const UCoefficients& c,
                    int ur, float& kb) {
    const float n = tr.n, t = tr.t, db = tr.db, k = tr.k, w = tr.w, q = tr.q, nc = tr.nc;
    const float lt = fd.s.lt, eb = fd.eb, ec = fd.ec, sa = fd.sa, sc = fd.sc, sy_star = fd.sy_star;
    const float lc = sec.lc, dc = sec.dc, tc = sec.tc, pe = sec.pe, dm = sec.dm, tp = sec.tp,
                area = sec.area, two_nu = sec.two_nu, cm = sec.cm;
    const float cp = c.cp, cf = c.cf, cd = c.cd;
    // Tangent and collar share the pressure load in proportion to their stiffness, hence one
    // denominator for S1 and S1c. Without a collar tc and dc are 0: S1c vanishes and S1 reduces to
    // k (db + n t) pe / (2 n t).
    const float den = 2 * (n * t * (db + n * t) * lt * eb + lc * k * dc * tc * ec);
    const float s1 = div((db + n * t) * (db + n * t) * lt * k * eb * pe, den);
    const float s1c = div(dc * dc * lt * k * ec * pe, den);
    W(brec::S1) = s1;
    W(brec::S1_COLLAR) = s1c;
    // Stiffness falls with the number of convolutions and with the cube of the height. The divisor
    // 1 only keeps the division defined when Cf is 0; the next statement then sets the result to
    // 0.
    kb = div(kPi, 2 * two_nu) * div(n, nc) * eb * dm * std::pow(div(tp, w), 3.0f) /
         (cf != 0 ? cf : 1.0f);
    if (cf == 0) kb = 0;
    W(brec::STIFFNESS) = kb;
    // The end convolution also carries the pressure on the tangent and is helped by the tangent
    // and collar metal; an intermediate one has only its own area.
    const float s2e = div(((db + n * t) * lt + q * dm) * pe, 2 * (tc * lc + n * lt * tp + area));
    const float s2i = div(q * dm * pe, 2 * area);
    W(brec::S2_END) = s2e;
    W(brec::S2_INTERMEDIATE) = s2i;
    const float s3 = div(w * pe, 2 * n * tp);
    // Bending grows with (w / tp)^2 and usually dwarfs S3: n = 1, w = 1, tp = 0.02, Cp = 0.6 and
    // pe = 50 give S4 = 37500 against S3 = 1250.
    const float s4 = cp / (2 * n) * div(w, tp) * div(w, tp) * pe;
    W(brec::S3) = s3;
    W(brec::S4) = s4;
    W(brec::S3_PLUS_S4) = std::fabs(s3) + std::fabs(s4);
    W(brec::SLENDERNESS) = div(nc * q, db);
    W(brec::COLUMN_PARAMETER) = root(div(4.72f * q * (nc * q) * kb, sy_star * db * area));
    // The factor is 0.34 pi. Since kb already varies as 1 / nc, psc varies as 1 / nc^2: a
    // convolution added by size_bellows to gain cycles lowers this limit, which is why the whole
    // trial is evaluated again.
    const float psc = div(1.0681416f * kb, nc * q);
    W(brec::PSC) = psc;
    const float delta = div(s4, 3 * s2i);
    const float d2 = delta * delta;
    // The radicand never drops below 0.75, so the root is always real. Alpha is 2 at delta = 0 and
    // about 4.73 at delta = 1.
    const float alpha = 1 + 2 * d2 + root(1 - 2 * d2 + 4 * d2 * d2);
    W(brec::ALPHA) = alpha;
    W(brec::DELTA) = delta;
    // The factor is pi - 2. sy_star already reflects the forming condition: 0.75 or 2.3 times the
    // yield strength.
    const float psi = div(1.1415927f * area * sy_star, root(alpha) * q * dm);
    W(brec::PSI) = psi;
    u_movement_stresses(sec.e, eb, tp, w, cf, cd, s3, s4);
    fatigue(kFatigueU[ur]);
    W(brec::S3_PLUS_S4_LIMIT) = cm * sa;
    // Allowable cycles are not part of this verdict. size_bellows compares them separately,
    // because a shortfall there is answered with more convolutions before more thickness.
    const bool failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa ||
                        W(brec::S3_PLUS_S4) > cm * sa || std::fabs(s2e) > sa ||
                        std::fabs(s2i) > sa || pe > psc || pe > psi;
    equivalent_section(n, tp, w, q, two_nu, db);
    // store_results takes the form stiffness from the copy word for every form but 4.
    W(brec::STIFFNESS_UNREINFORCED) = W(brec::STIFFNESS_UNREINFORCED_COPY) = kb;
    return failed;
}

// 26-7: the U-shaped bellows reinforced with rings. A height that leaves no
// convolution beyond the rings (w - Cr q <= 0) is raised to 2 Cr q and the
// pass taken again.
PassEnd u_reinforced(BellejArgs& g, const FormData& fd, Trial& tr, const Section& sec,
                     const UCoefficients& c, int ur, float& kb, bool& form_failed) {
    const float n = tr.n, t = tr.t, db = tr.db, w = tr.w, q = tr.q, nc = tr.nc, cr = tr.cr;
    const float lt = fd.s.lt, eb = fd.eb, ec = fd.ec, er = fd.er, sa = fd.sa, sc = fd.sc,
                sr = fd.sr;
    const float lc = sec.lc, dc = sec.dc, tc = sec.tc, pe = sec.pe, dm = sec.dm, tp = sec.tp,
                area = sec.area, two_nu = sec.two_nu, cm = sec.cm, ar = sec.ar;
    const float cp = c.cp, cf = c.cf, cd = c.cd;
    // Ratio of convolution to ring stiffness; it decides how the hoop force is split below.
    const float rr = div(area * eb, er * ar);
    W(brec::AREA_RATIO) = W(brec::AREA_RATIO_COPY) = rr;
    const float l1 = g(b::END_LENGTH) > 0 ? g(b::END_LENGTH) : q / 2 + lt;
    W(brec::END_LENGTH) = l1;
    const float ac = X(1718) > 0 ? X(1718) : (tc > 0 && lc > 0 ? lc * tc : 0.0f);
    W(brec::COLLAR_AREA) = W(brec::COLLAR_AREA_COPY) = ac;
    const float f = dc * ac * ec + (area / 2 + n * lt * t) * eb * (db + n * t);
    const float s1 = div((db + n * t) * (db + n * t) * eb * l1 * pe, 2 * f);
    const float s1c = div(dc * dc * ec * l1 * pe, 2 * f);
    W(brec::S1) = s1;
    W(brec::S1_COLLAR) = s1c;
    W(brec::CR_CONSTANT) = tr.cr_c;
    W(brec::CR_REINFORCED) = cr;
    const float h = pe * dm * q;
    W(brec::RING_FORCE) = h;
    // The convolution takes the share R / (R + 1) of the force and the ring 1 / (R + 1): R = 0.25
    // puts 20 percent in the bellows and 80 percent in the ring.
    const float s2 = div(h * rr, 2 * area * (rr + 1));
    const float s2r = div(h, 2 * ar * (rr + 1));
    W(brec::S2) = s2;
    W(brec::S2_RING) = s2r;
    // The rings support the lower part of the convolution, so stiffness, bending and movement
    // stresses use this reduced height instead of w.
    const float wr = w - cr * q;
    kb = cf != 0 ? div(n, nc) * eb * std::pow(div(tp, wr), 3.0f) / cf * div(kPi, 2 * two_nu) * dm
                 : 0.0f;
    W(brec::STIFFNESS) = W(brec::STIFFNESS_REINFORCED) = W(brec::STIFFNESS_REINFORCED_COPY) = kb;
    const float s3 = div(0.85f * wr * pe, 2 * n * tp);
    const float s4 = 0.85f * cp * pe / (2 * n) * div(wr, tp) * div(wr, tp);
    W(brec::S3) = s3;
    W(brec::S4) = s4;
    W(brec::S3_PLUS_S4) = std::fabs(s3) + std::fabs(s4);
    const float psc = div(0.3f * kPi * kb, nc * q);
    W(brec::PSC) = psc;
    u_movement_stresses(sec.e, eb, tp, wr, cf, cd, s3, s4);
    W(brec::RING_JOINT_FACTOR) = 1.0f;
    fatigue(kFatigueR[ur]);
    W(brec::S3_PLUS_S4_LIMIT) = cm * sa;
    // Values computed so far from a height wr <= 0 are meaningless and are overwritten by the next
    // pass. With q = 2, Cr = 0.25 and w = 0.4, wr is -0.1; w becomes 1 and wr 0.5, so this branch
    // is not taken twice.
    if (w - q * cr <= 0 && cr > 0) {
        tr.w = 2 * q * cr;
        return PassEnd::new_height;
    }
    form_failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa || std::fabs(s2) > sa ||
                  pe > psc || W(brec::S3_PLUS_S4) > cm * sa || (sr > 0 && std::fabs(s2r) > sr);
    equivalent_section(n, tp, w, q, two_nu, db);
    W(brec::STIFFNESS_REINFORCED) = W(brec::STIFFNESS_REINFORCED_COPY) = kb;
    return PassEnd::evaluated;
}

}  // namespace

// The U-shaped forms: C1 and C2, the coefficients Cp, Cf and Cd, then the
// form's checks. A C1 above 1 of a height not given takes w = q / 2 and the
// pass again; without the coefficient tables the form is not evaluated.
PassEnd u_shaped(BellejArgs& g, const FormData& fd, Trial& tr, const Section& sec, int form, int ur,
                 Sizing& z, bool& form_failed) {
    // rm is q / 4, so C1 equals q / (2 w).
    const float c1 = div(2 * tr.rm, tr.w);
    W(brec::COEFF_C1) = c1;
    // Setting w = q / 2 makes C1 exactly 1, so the next pass gets past this test. A height that
    // start_trial derived from the outside diameter counts as given, because it is stored in the
    // same cell.
    if (c1 > 1 && !(g(b::HEIGHT) > 0)) {
        tr.w = tr.q / 2;
        return PassEnd::new_height;
    }
    const float c2 = div(1.82f * tr.rm, root(sec.dm * sec.tp));
    W(brec::COEFF_C2) = c2;
    UCoefficients c;
    // On false the members of c are not set and must not be read; C2 is kept only for the message
    // B_BELLEJ then emits.
    if (!B_BELLOWS_COEFFS(c1, c.cp, c.cf, c.cd, c2)) {
        z.missing_c2 = c2;
        return PassEnd::tables_missing;
    }
    W(brec::COEFF_CP) = c.cp;
    W(brec::COEFF_CF) = c.cf;
    W(brec::COEFF_CD) = c.cd;
    W(brec::SHELL_OD_PLUS_HEIGHT) = g(b::SHELL_OD) + tr.w;
    W(brec::COLLAR_JOINT_FACTOR) = 1.0f;
    if (form == 3) {
        form_failed = u_unreinforced(fd, tr, sec, c, ur, z.kb);
        return PassEnd::evaluated;
    }
    return u_reinforced(g, fd, tr, sec, c, ur, z.kb, form_failed);
}

// 26-8: the toroidal bellows. Returns whether it fails a check.
bool toroidal(BellejArgs& g, const FormData& fd, const Trial& tr, const Section& sec, int ur,
              float& kb) {
    const float n = tr.n, t = tr.t, db = tr.db, q = tr.q, nc = tr.nc;
    const float lt = fd.s.lt, eb = fd.eb, ec = fd.ec, er = fd.er, sa = fd.sa, sc = fd.sc,
                sr = fd.sr;
    const float dc = sec.dc, tc = sec.tc, pe = sec.pe, dm = sec.dm, tp = sec.tp, area = sec.area,
                two_nu = sec.two_nu, cm = sec.cm, ar = sec.ar, e = sec.e;
    const float rr = div(area * eb, er * ar);
    W(brec::AREA_RATIO) = W(brec::AREA_RATIO_COPY) = rr;
    W(brec::COLLAR_JOINT_FACTOR) = 1.0f;  // collar joint factor, as for the U-shaped forms
    // Replaces the value start_trial stored, which is db + 2 w when X(1399) is positive.
    g(b::DJ_OUT) = tr.dout - 2 * t;
    const float r = fd.s.r;
    const float len = g(b::TOROID_LENGTH) > 0
                          ? g(b::TOROID_LENGTH)
                          : toroid_default_length(r, q, nc, fd.toroid_allowance);
    W(brec::TOROID_LENGTH) = len;
    const float l1 = g(b::END_LENGTH) > 0 ? g(b::END_LENGTH) : q / 2 + lt;
    W(brec::END_LENGTH) = l1;
    // The default collar spans the length less one radius. For r = 1.375, q = 8.25, two
    // convolutions and an allowance of 1.5, len is 18 and the area 16.625 tc.
    const float ac = X(1718) > 0 ? X(1718) : (len - r) * tc;
    W(brec::COLLAR_AREA) = ac;
    const float la = X(246) != 0 ? X(246) : q - r;
    const float aa = X(247) != 0 ? X(247) : la * tc;
    W(brec::TOROID_COLLAR_LENGTH) = la;
    W(brec::TOROID_COLLAR_AREA) = aa;
    // With the default la = q - r this reduces to |e| - 2 n t + r.
    const float gap = std::fabs(e) - 2 * n * t + q - la;
    W(brec::TOROID_GAP) = gap;
    W(brec::THREE_QUARTER_RADIUS) = 0.75f * r;
    W(brec::COLLAR_DECAY_LENGTH) = 2.0f / 3.0f * root(tc * dc);
    const float s1 = div(eb * l1 * (db + n * t) * (db + n * t) * pe, 2 * dc * ac * ec);
    const float s1c = div(l1 * dc * pe, 2 * ac);
    const float s2 = div(r * pe, 2 * n * tp);
    const float s3 = div(r, n * tp) * div(dm - r, dm - 2 * r) * pe;
    W(brec::S1) = s1;
    W(brec::S1_COLLAR) = s1c;
    W(brec::S2) = s2;
    W(brec::S3) = s3;
    // A collar longer than its decay length is rated on the ring area ar with only a length near
    // the gap loaded; a shorter one carries the load over its full length on its own area aa.
    W(brec::TOROID_COLLAR_STRESS) =
        W(brec::COLLAR_DECAY_LENGTH) < la
            ? div(dc * pe * (n * t + root(tc * dc) / 3 + gap / 2), 2 * ar)
            : div((2 * n * t + la + gap) * dc * pe, 2 * aa);
    // For r = 1.375, dm = 20 and tp = 0.02, x is about 31.2, so the coefficients come from the
    // last row, 20.
    const float x = div(6.61f * r * r, tp * dm);
    W(brec::TOROID_PARAMETER) = W(brec::TOROID_PARAMETER_COPY) = x;
    float b1 = 1, b2 = 1, b3 = 1;
    B_TOROID_COEFFS(x, b1, b2, b3);
    W(brec::COEFF_B1) = b1;
    W(brec::COEFF_B2) = b2;
    W(brec::COEFF_B3) = b3;
    const float ea = eb * std::fabs(e);
    W(brec::S5) = div(ea * tp * tp * b1, 34.3f * r * r * r);
    W(brec::S6) = div(ea * tp * b2, 5.72f * r * r);
    kb = div(n, nc) * dm * eb * std::pow(div(tp, r), 3.0f) * b3 / (12 * two_nu);
    W(brec::STIFFNESS) = kb;
    // Pressure enters as 3 S3, not as the 0.7 (S3 + S4) of the U-shaped forms. The range must be
    // complete before its room-temperature value and fatigue() below.
    W(brec::STRESS_RANGE) = 3 * s3 + W(brec::S5) + W(brec::S6);
    const float psc = div(0.15f * kPi * kb, nc * r);
    W(brec::PSC) = psc;
    W(brec::STRESS_RANGE_ROOM) = W(brec::STRESS_RANGE) * div(W(brec::ROOM_MODULUS), eb);
    W(brec::RING_JOINT_FACTOR) = 1.0f;
    W(brec::FATIGUE_REDUCTION_FACTOR) = 1.0f;
    fatigue(kFatigueU[ur]);
    W(brec::S3_PLUS_S4_LIMIT) = cm * sa;
    // S3 is held to the plain allowable here; the Cm Sa word stored above is not used in this
    // verdict.
    const bool failed = std::fabs(s1c) > 1.0f * sc || std::fabs(s1) > sa || std::fabs(s2) > sa ||
                        pe > psc || std::fabs(s3) > sa ||
                        std::fabs(W(brec::TOROID_COLLAR_STRESS)) > 1.0f * sr;
    W(brec::STIFFNESS_UNREINFORCED) = W(brec::STIFFNESS_UNREINFORCED_COPY) = kb;
    return failed;
}

}  // namespace hx::bellows
