// The flanged-and-flued joint analysis as it was worked before its load
// cases took their element terms once per analysis (TEMA RCB-8): the
// analysis, the chart ratios and the knuckle factor, kept word for word as
// the reference the analysis of the engine must equal bit for bit. Only the
// tests use it.
#include "parts/expansion/joint_analysis_reference.h"

#include <algorithm>
#include <cmath>

#include "parts/expansion/joint_record.h"

namespace hx::joint_reference {

// Reads the geometry back from the record, so the thickness, knuckle radii, element walls, mean
// radii, element lengths and inside diameter must be written first. Which knuckles exist selects
// one of four formulas. The factor comes out unlimited, in word 504 and in f.
void B_EXJ_CHART_RATIOS(JointRecord& w, ChartFlags& flags, float& f) {
    const float t = w(417), ri = w(424), ro = w(425);
    const float t1 = w(332), t2 = w(333), a = w(334), b = w(335);
    const float l1 = w(338), l2 = w(339), di = w(435);
    // A zero divisor gives 0, so no infinity reaches the chart look-ups.
    const auto ratio = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    // The radii run to mid-wall: a knuckle of 3 t gives e = 3.5 t.
    const float e1 = ri + t / 2, e2 = ro + t / 2, width = b - a;
    w(501) = e1;
    w(502) = e2;
    w(503) = width;
    w(505) = ratio(l1, di);
    w(506) = ratio(l2, di);
    w(507) = ratio(e1, t1);
    w(508) = ratio(e2, t2);
    w(509) = ratio(e1, width);
    w(510) = ratio(e2, width);
    const float dit = ratio(di, t);
    w(511) = dit;
    const float g1 = hx::exj_short_length_factor(w(505));
    const float g2 = hx::exj_short_length_factor(w(506));
    w(528) = g1;
    w(529) = g2;
    // Di/t can be 0 here, and a negative power of 0 is infinite; the floor keeps both fits finite.
    // The branch below still tests the ratio without the floor.
    const float base = std::max(dit, 1e-6f);
    // The fits change over at Di/t = 160: Di = 24 with t = 0.5 gives 48 and the first pair, with t
    // = 0.1 it gives 240 and the second.
    const float v = dit < 160 ? 4.3f * std::pow(base, -0.287f) : 2.92f * std::pow(base, -0.211f);
    const float wp = dit < 160 ? 2.13f * std::pow(base, -0.149f) : 1.86f * std::pow(base, -0.122f);
    // Only slots 2 and 3 write these two results, so they are cleared here; otherwise a joint that
    // needs one look-up would show those of an earlier joint.
    w(518) = 0;
    w(519) = 0;
    w(516) = t;
    // One look-up into the words of its slot: 1 (512-514, e in 517),
    // 2 (520-522, result 518), 3 (523-525, result 519).
    const auto look = [&](int slot, bool chart_a, float e) {
        const float x = ratio(e, t), y = ratio(e, width);
        const int e_word = slot == 1 ? 517 : slot == 2 ? 520 : 523;
        const int x_word = slot == 1 ? 512 : slot == 2 ? 521 : 524;
        const int r_word = slot == 1 ? 514 : slot == 2 ? 518 : 519;
        w(e_word) = e;
        w(x_word) = x;
        w(x_word + 1) = y;
        float r = 0;  // every chart look-up sets it
        if (chart_a)
            flags.a_out = hx::B_EXJ_CHART_A(x, y, r);
        else
            flags.b_out = hx::B_EXJ_CHART_B(x, y, r);
        w(r_word) = r;
        return r;
    };
    float factor;
    if (ri > 0 && ro > 0) {
        w(515) = v;
        const float a1 = look(1, true, e1);
        // With equal radii e1 = e2, so the two chart B values would cancel; their look-ups are
        // skipped and words 518 and 519 stay 0.
        if (ri == ro) {
            factor = v * a1 * g1 * g2;
        } else {
            // Both look-ups set b_out, so it ends with the answer for e1; swapping them would
            // change the flag. An arrangement that skips a chart leaves that chart's flag as the
            // caller set it.
            const float b2 = look(2, false, e2);
            const float b1 = look(3, false, e1);
            factor = b1 != 0 ? v * a1 * b2 * g1 * g2 / b1 : 0.0f;
        }
    } else if (ro > 0) {
        w(527) = wp;
        factor = wp * look(1, false, e2) * g1 * g2;
    } else if (ri > 0) {
        w(515) = v;
        w(527) = wp;
        const float y = v * look(1, true, e1);
        const float b1 = look(2, false, e1);
        // With y = 1, b1 = 1.5 and wp = 1 the divisor is 3 - 1 = 2 and the factor 0.75 g1 g2. A
        // zero divisor gives 0, which joint_analysis raises to 1.
        const float den = (b1 + b1 * y) * wp - y;
        factor = den != 0 ? wp * y * b1 * g1 * g2 / den : 0.0f;
    } else {
        factor = g1 * g2;
    }
    w(504) = factor;
    f = factor;
}

// Fits four coefficients to the thickness ratio p, joins them into z through powers of s and the
// modulus ratio u, and returns x = 2.718^z. All intermediate values go back too, because the
// caller records them.
KnuckleFit exj_knuckle_factor(float p, float u, float s, float z_previous) {
    KnuckleFit k;
    // Values of p at or below 0 take this polynomial as well, which keeps the divisions by p in
    // the other branch away from zero.
    if (p >= 1 || p <= 0) {
        k.aq = ((0.226216f * p - 1.707962f) * p + 3.3731f) / 1000;
        k.ar = (0.320037f - 0.0307508f * p) * p - 0.403287f;
        k.as = (0.582549f - 0.0547812f * p) * p - 0.684978f;
        k.at = (0.168201f - 0.015728f * p) * p - 0.201334f;
    } else {
        k.aq = 0.338172f / p - 0.364661f - 0.0366351f / (p * p);
        k.ar = 1.01164f / p - 1.06871f - 0.122627f / (p * p);
        k.as = (1.76415f - 5.46103f * p * p) * p + 0.0696709f;
        k.at = (0.918656f - 2.00749f * p * p) * p - 0.142734f;
    }
    // The floor bounds the divisions by powers of s below: s = 0.1 is worked as 0.4.
    const float sp = std::max(0.4f, s);
    k.s_prime = sp;
    // Without a positive u the fit for z is not evaluated, and the value handed in stands.
    k.z = z_previous;
    if (u > 0) {
        const float s2 = sp * sp, s3 = s2 * sp, s4 = s3 * sp;
        k.z = (k.ar / s2 - k.aq - k.as / s3 + k.at / s4) / std::pow(u, 0.2f);
    }
    // Only the exponent is limited; k.z keeps the unlimited value. The power near 174 fits a
    // double but not a float, so the caller limits it again before recording it.
    const double z = std::clamp(static_cast<double>(k.z), -174.0, 174.0);
    // Equal walls and moduli give exactly 1, whatever z the fit left. The base is the rounded
    // 2.718, so std::exp would change the bits.
    k.x = (p == 1 && u == 1) ? 1.0 : std::pow(2.718, z);
    return k;
}

namespace {

// Below the largest finite float, so narrowing a limited double cannot overflow.
constexpr float kLimit = 1.2e38f;

float limited(double v) {
    return static_cast<float>(
        std::clamp(v, -static_cast<double>(kLimit), static_cast<double>(kLimit)));
}

// Hyperbolic and trigonometric functions of one element, x = lambda L.
struct ElementFunctions {
    // f1, f2 and f3 stay 0 when sum is 0; joint_analysis tests f1 for zero before dividing by it.
    double s = 0, co = 0, sum = 0, f1 = 0, f2 = 0, f3 = 0;
};

// The element number e is 1 or 2 and interleaves the words: element 1 fills 1, 3, 5 and so on to
// 11, element 2 fills 2 to 12. The returned values are the unlimited doubles; only the recorded
// ones are limited.
ElementFunctions element_functions(double x, JointRecord& w, int e) {
    const double sin_x = std::sin(x), sinh_x = std::sinh(x);
    const double cos_x = std::cos(x), cosh_x = std::cosh(x);
    ElementFunctions r;
    r.s = sin_x * sinh_x;
    r.co = cos_x * cosh_x;
    r.sum = sinh_x + sin_x;
    w(e) = limited(r.s);
    // A zero product leaves the word as the record held it, and so does a zero sum for the three
    // quotients below.
    if (r.co != 0) w(2 + e) = limited(r.co);
    w(4 + e) = limited(r.sum);
    if (r.sum != 0) {
        r.f1 = (cosh_x + cos_x) / r.sum;
        r.f2 = (sinh_x - sin_x) / r.sum;
        r.f3 = (cosh_x - cos_x) / r.sum;
        w(6 + e) = limited(r.f1);
        w(8 + e) = limited(r.f2);
        w(10 + e) = limited(r.f3);
    }
    return r;
}

// The two elements as the analysis takes them: the knuckle of the plate
// where there is one, else the shell (inner) or the outer cylinder (outer).
struct Elements {
    // All four are floats filled and unpacked by position, so the order here, in joint_elements
    // and in the binding in joint_analysis must agree; the compiler would not notice a swap.
    float t1, e1, t2, e2;
};
Elements joint_elements(const JointAnalysisInput& in) {
    const bool knuckle1 = in.ri > 0, knuckle2 = in.ro > 0;
    return {knuckle1 ? in.t : in.ts, knuckle1 ? in.ej : in.es, knuckle2 ? in.t : in.tc,
            knuckle2 ? in.ej : in.ec};
}

float safe_div(float x, float y) {
    return y != 0 ? x / y : 0.0f;
}

}  // namespace

// Writes inputs, loads and geometry to the record, solves the two plate edge moments for each of
// seven load cases, then derives the stresses. A refused joint returns false with f = 1 and only
// the first words written. Some words are read before they are written (101, 110, 111 and the
// membrane deflections), so the record's earlier contents can affect the result.
bool joint_analysis(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags, float& f) {
    // Step 1: the inputs and the load cases.
    w(jrec::THICKNESS) = in.t;
    w(jrec::SHELL_THICKNESS) = in.ts;
    w(jrec::OUTER_CYLINDER_THICKNESS) = in.tc;
    w(jrec::OUTSIDE_DIAMETER) = in.dj;
    w(jrec::SHELL_OUTSIDE_DIAMETER) = in.ds;
    w(jrec::INNER_KNUCKLE_RADIUS) = in.ri;
    w(jrec::OUTER_KNUCKLE_RADIUS) = in.ro;
    w(jrec::INNER_FLANGE_LENGTH) = in.li;
    w(jrec::OUTER_FLANGE_LENGTH) = in.lo;
    w(jrec::OUTER_CYLINDER_LENGTH) = in.lc;
    w(jrec::SHELL_LENGTH) = in.ls;
    w(jrec::PRESSURE) = in.p;
    w(jrec::LOAD_TERMS_FIRST) = in.a0;
    w(jrec::LOAD_TERMS_FIRST + 1) = in.b0;
    w(jrec::LOAD_TERMS_FIRST + 2) = in.c0;
    w(jrec::LOAD_TERMS_FIRST + 3) = in.d0;
    // Zeroed before the refusal check, so a refused joint shows no spring rate from an earlier
    // run.
    w(jrec::SPRING_RATE) = 0;
    const float a0 = in.a0, b0 = in.b0, c0 = in.c0, d0 = in.d0, pr = in.p;
    // Pressure acts in cases 2, 4, 5 and 7. With a0 = 1000 and the other terms 0, cases 3, 4, 6
    // and 7 carry 1000 and the rest 0.
    float p[7] = {-b0, c0, a0 - d0, a0 + c0 - d0, c0 - b0, a0 - b0 - d0, a0 - b0 + c0 - d0};
    float q[7] = {0, pr, 0, pr, pr, 0, pr};
    // Cases 2 to 4 keep the values above; cases 1, 5, 6 and 7 take other axial terms, and 5 and 7
    // their own pressures as well.
    if (in.alternative_loads) {
        p[0] = -in.t1;
        p[4] = c0 - in.t3;
        p[5] = (a0 - d0) - in.t2;
        p[6] = (a0 + c0 - d0) - in.t4;
        q[4] = in.q5;
        q[6] = in.q7;
    }
    for (int i = 0; i < 7; ++i) {
        w(36 + i) = p[i];
        w(112 + i) = q[i];
    }

    // Step 2: element geometry.
    const float t = in.t;
    const auto [t1, e1, t2, e2] = joint_elements(in);
    const float di = in.ds - 2 * in.ts;
    w(jrec::SHELL_INSIDE_DIAMETER) = di;
    // Mean radii of the two elements: (24 + 0.25)/2 = 12.125 and (30 - 0.25)/2 = 14.875.
    const float a = (di + t1) / 2, b = (in.dj - t2) / 2;
    w(332) = t1;
    w(333) = t2;
    w(334) = a;
    w(335) = b;
    w(jrec::JOINT_COUNT) = static_cast<float>(std::max<int64_t>(in.n, 1));
    // Must come before the divisions by b² - a² and dplate, which are zero for a plate without
    // width or thickness.
    if (hx::joint_refusal(in) != JointRefusal::none) {
        f = 1;
        return false;
    }
    const float k = b / a, rho = a / b, m = a * a / (b * b - a * a);
    const float l1 = in.ri + in.li + t / 2, l2 = in.ro + in.lo + t / 2;
    const float root1 = std::sqrt(a * t1), root2 = std::sqrt(b * t2);
    // An element counts for 2 sqrt(r t) at most, less where the part is shorter: min(3.857, 2 +
    // 0.25) = 2.25.
    const float len1 = std::min(2 * root1, in.ls + l1), len2 = std::min(2 * root2, in.lc + l2);
    const float lam1 = 1.285f / root1, lam2 = 1.285f / root2;
    const float dplate = 0.0916f * in.ej * t * t * t;
    const float d1 = 0.0916f * e1 * t1 * t1 * t1, d2 = 0.0916f * e2 * t2 * t2 * t2;
    w(336) = l1;
    w(337) = l2;
    w(338) = len1;
    w(339) = len2;
    w(340) = lam1;
    w(341) = lam2;
    w(342) = d1;
    w(343) = d2;
    w(344) = dplate;
    w(347) = m;
    w(348) = k;
    w(482) = 2 * root1;
    w(483) = 2 * root2;

    // Step 3: element functions.
    const double x1 = static_cast<double>(lam1) * len1, x2 = static_cast<double>(lam2) * len2;
    w(92) = static_cast<float>(x1);
    w(93) = static_cast<float>(x2);
    const ElementFunctions fn[2] = {element_functions(x1, w, 1), element_functions(x2, w, 2)};

    // Step 4: knuckle factors.
    const float pp[2] = {safe_div(in.ts, t1), safe_div(in.tc, t2)};
    // The outer ratio starts from the record's word 101 and is replaced only when the outer
    // cylinder has a modulus.
    float uu[2] = {safe_div(e1, in.es), w(101)};
    if (in.ec > 0) uu[1] = e2 / in.ec;
    const float ss[2] = {l1 / root1, l2 / root2};
    double xk[2];
    for (int e = 0; e < 2; ++e) {
        // Words 110 and 111 go in as the earlier z and are overwritten with the new one a few
        // lines down, so the read must come first.
        const KnuckleFit kf = joint_reference::exj_knuckle_factor(pp[e], uu[e], ss[e], w(110 + e));
        w(96 + e) = kf.s_prime;
        w(98 + e) = pp[e];
        w(100 + e) = uu[e];
        w(102 + e) = kf.aq;
        w(104 + e) = kf.ar;
        w(106 + e) = kf.as;
        w(108 + e) = kf.at;
        w(110 + e) = kf.z;
        // Later steps use the full double; the record gets the limited float.
        xk[e] = kf.x;
        w(34 + e) = limited(kf.x);
    }

    // Step 5: plate and edge coefficients.
    const auto edge = [](double x, float lam, float d, const ElementFunctions& g) {
        // An element without stiffness or length adds no flexibility. Both returns must be float
        // for the lambda's return type to be deduced.
        if (g.f1 == 0 || lam == 0 || d == 0) return 0.0f;
        return limited(x / (static_cast<double>(lam) * d) * (g.f3 - g.f2 * g.f2 / (2 * g.f1)));
    };
    const float c1 = edge(xk[0], lam1, d1, fn[0]), c2 = edge(xk[1], lam2, d2, fn[1]);
    w(345) = c1;
    w(346) = c2;
    const float lnk = std::log(k), lnr = std::log(rho);
    const float a11 = -a * m * (1.428f * k * k + 0.769f) / dplate;
    const float a12 = 2.2f * a * m * k * k / dplate;
    const float a21 = -2.2f * b * m / dplate;
    const float a22 = b * m * (0.769f * k * k + 1.428f) / dplate;
    const float bb1 = -a * a * (((3.714f * k * k + 2) * m + 2) * lnk + 1.538f) / (4 * dplate);
    const float bb2 = -a * b * (5.714f * m * lnk + 1.538f) / (4 * dplate);
    // Determinant of the edge equations (a11 - c1) Ma + a12 Mb = -R1 and a21 Ma + (a22 + c2) Mb =
    // -R2. It is a small difference of larger products, -5.837e-8 + 4.672e-8 = -1.165e-8, so
    // regrouping the terms shifts the result.
    const float delta = (a11 - c1) * (c2 + a22) - a12 * a21;
    // Cramer's rule with bb1 and bb2 as R1 and R2; a zero determinant gives 0. The load cases
    // solve the same pair with their own right-hand sides.
    const float g1 = safe_div(-(c2 + a22) * bb1 + a12 * bb2, delta);
    const float g2 = safe_div((c1 - a11) * bb2 + a21 * bb1, delta);
    const float h1 = 0.385f * a * a + 1.429f * b * b * m * lnk;
    const float h2 = b * b * (-0.385f - 1.429f * m * lnk);
    const float h3 = 0.25f * a * b * b * (3.714f * m * lnk * lnk + 1.269f / (m * k * k));
    const float r0 = lnr * rho * rho * rho * rho / (1 - rho * rho);
    const float r3 = r0 + 0.51f - 0.635f * rho * rho;
    const float r4 = 0.635f * (1 - rho * rho) + r0;
    const float r5 = 3.714f * r0 + 2.357f * rho * rho;
    // The order fixes the words 349 to 365: g1 is the eighth entry and lands in 356, g2 in 357.
    // The loop count must match the list.
    const float coef[] = {a11, a12, bb1, a21, a22, bb2, delta, g1, g2,
                          h1,  h2,  h3,  rho, r0,  r3,  r4,    r5};
    for (int i = 0; i < 17; ++i) w(349 + i) = coef[i];

    // Step 6: chart factor, limited to 1..3.
    joint_reference::B_EXJ_CHART_RATIOS(w, flags, f);
    // Word 504 keeps the factor as it was before this limit.
    f = std::clamp(f, 1.0f, 3.0f);

    // Step 7: spring rate of one joint and of the joint set.
    const int64_t n = std::max<int64_t>(in.n, 1);
    const float hsum = g1 * h1 + g2 * h2 + h3;
    // The h terms nearly cancel, -240.24 - 226.88 + 491.71 = 24.59, so small changes in g1 or g2
    // move the spring rate strongly.
    const float k1 = std::fabs(safe_div(f * 6.283f * a * dplate, hsum));
    w(526) = k1;
    w(jrec::SPRING_RATE) = k1 / (2 * static_cast<float>(n));

    // The two points of each element: where they lie, the wall there, and
    // the deflection functions sin sinh and cos cosh of lambda x. They are
    // the element's geometry alone (its length, knuckle length, lambda, the
    // shell and outer-cylinder lengths and walls): the load cases below
    // change the forces, moments and deflections at these points, never the
    // points, so they are worked once here for all seven cases.
    struct ElementPoint {
        float s = 0, x = 0, thk = 0;
        double sin_y = 0, sinh_y = 0, cos_y = 0, cosh_y = 0;
    };
    ElementPoint points[2][2];
    for (int e = 0; e < 2; ++e)
        for (int pt = 0; pt < 2; ++pt) {
            ElementPoint& ep = points[e][pt];
            const float len = e == 0 ? len1 : len2;
            // Point 1 lies at the full length, so its x is 0; point 2 lies at the knuckle's
            // length.
            ep.s = pt == 0 ? len : (e == 0 ? l1 : l2);
            ep.x = len - ep.s;
            if (e == 0) {
                // Exactly at the step the thinner wall governs: x = 0.5 = ls with walls 0.25 and
                // 0.5 takes 0.25.
                ep.thk = ep.x < in.ls ? in.ts : ep.x > in.ls ? t1 : std::min(in.ts, t1);
            } else {
                ep.thk = ep.x < in.lc ? in.tc : ep.x > in.lc ? t2 : std::min(in.tc, t2);
                // Only element 2 falls back to the plate's wall; a shell of no wall stays 0 and is
                // caught in the load case loop.
                if (ep.thk <= 0) ep.thk = t;
            }
            const double y = static_cast<double>(e == 0 ? lam1 : lam2) * ep.x;
            ep.sin_y = std::sin(y);
            ep.sinh_y = std::sinh(y);
            ep.cos_y = std::cos(y);
            ep.cosh_y = std::cosh(y);
        }
    // ln(r/b) of the moment at the plate's two edges, r = a and r = b.
    const float ln_a_over_b = std::log(a / b), ln_b_over_b = std::log(b / b);

    // Steps 8 and 9, per load case.
    const float f2f1 = fn[1].f1 != 0 ? static_cast<float>(fn[1].f2 / fn[1].f1) : 0.0f;
    for (int i = 0; i < 7; ++i) {
        const float qi = q[i];
        const float na = p[i] * a / 2;
        // Force balance across the plate, with the pressure on the ring between a and b: na =
        // 6062.5 and q = 150 give (73507.8 + 5568.75)/14.875 = 5316.07.
        const float nb = (a * na + qi * (b * b - a * a) / 2) / b;
        const float wa = (a * a * qi - 0.3f * a * na) / (e1 * t1);
        const float wb = (b * b * qi - 0.3f * ((b * b - a * a) / 2 * qi + a * na)) / (e2 * t2);
        const float qq = b * b * b * qi / (8 * dplate);
        const float rp1 =
            -qq * (2 * rho * r4 + rho * rho * rho / 2 + r5 / rho + 2 * rho * rho * rho * lnr);
        const float rp2 = qq * (0.5f - rho * rho - 2 * r4 - r5);
        const float rr1 = rp1 + lam1 * wa + bb1 * na;
        const float rr2 = rp2 - wb * lam2 * f2f1 + bb2 * na;
        const float ma = safe_div(-(c2 + a22) * rr1 + a12 * rr2, delta);
        const float mb = safe_div(rr2 * (c1 - a11) + rr1 * a21, delta);
        // ca, cb, cc and cd are the coefficients of M(r) = ca/r² + cb + cc r² + cd ln(r/b), which
        // the two lambdas below evaluate.
        const float ca = ((ma - mb - 0.65f * a * lnr * na) * m + 0.0875f * b * b * r5 * qi) * b * b;
        const float cb = m * k * k * mb - m * ma + 0.65f * a * m * lnr * na -
                         (0.4125f * a * a + 0.325f * r4 * b * b) * qi;
        const float cc = 0.206f * qi;
        const float cd = (na - 0.5f * a * qi) * 0.65f * a;
        const auto moment_with = [&](float r, float ln_r_over_b) {
            return ca / (r * r) + cb + cc * r * r + cd * ln_r_over_b;
        };
        const auto moment = [&](float r) { return moment_with(r, std::log(r / b)); };
        // Turns a moment per unit width into the bending stress 6 M/t² of the plate.
        const float six_t2 = 6 / (t * t);
        w(13 + i) = a;
        w(20 + i) = b;
        w(43 + i) = moment_with(a, ln_a_over_b) * six_t2;
        w(50 + i) = moment_with(b, ln_b_over_b) * six_t2;
        // Interior extreme: dM/dr = 0 gives 2 C r^4 + D' r^2 - 2 A = 0, so
        // r^2 = (+-sqrt(D'^2 + 16 A C) - D') / (4 C). Only the positive roots
        // of this case count; a case without one (no real root, or both
        // squares negative) has M monotonic on [a, b], its extreme at an
        // edge, and r* falls to b. A root of an earlier case or joint is no
        // stationary point of this moment.
        float rstar = 0, sstar = 0;
        // Without pressure cc is 0 and the quadratic falls away; the case then records 0 for both
        // the radius and the stress.
        if (qi != 0) {
            float r1 = 0, r2 = 0;  // 0: no positive root
            const float disc = cd * cd + 16 * ca * cc;
            if (disc > 0 && cc != 0) {
                const float sq = std::sqrt(disc);
                // With cd = -7167.0, cc = 30.9 and sq = 11051.6, s1 = 147.40 gives r1 = 12.141,
                // while s2 = -31.4 gives no root.
                const float s1 = (sq - cd) / (4 * cc), s2 = -(sq + cd) / (4 * cc);
                if (s1 > 0) r1 = std::sqrt(s1);
                if (s2 > 0) r2 = std::sqrt(s2);
            }
            // r2 is preferred when it lies on the plate; otherwise r1 counts from a upwards, held
            // to b. A missing root is 0 and falls below a.
            if (a <= r2 && r2 <= b)
                rstar = r2;
            else if (a <= r1)
                rstar = std::min(r1, b);
            else
                rstar = b;
            sstar = moment(rstar) * six_t2;
        }
        w(27 + i) = rstar;
        w(57 + i) = sstar;
        w(119 + i) = na;
        w(126 + i) = wa;
        w(133 + i) = wb;
        w(140 + i) = rp1;
        w(147 + i) = rp2;
        w(154 + i) = ma;
        w(161 + i) = mb;
        w(168 + i) = cb;
        w(175 + i) = ca;
        w(182 + i) = cc;
        w(189 + i) = cd;

        // Step 9: the two elements at their two points each.
        for (int e = 0; e < 2; ++e) {
            const float radius = e == 0 ? a : b;
            const float force = e == 0 ? na : nb;
            const float mom = e == 0 ? ma : mb;
            const float mod = e == 0 ? e1 : e2;
            const float rig = e == 0 ? d1 : d2;
            const float lam = e == 0 ? lam1 : lam2;
            const float len = e == 0 ? len1 : len2;
            const float te = e == 0 ? t1 : t2;
            const ElementFunctions& g = fn[e];
            const double weight = 2 * xk[e] * rig * lam * lam;
            const double denom = g.s * g.s + g.co * g.co;
            for (int pt = 0; pt < 2; ++pt) {
                const int pos =
                    e + 2 * pt;  // 0: el.1 pt 1, 1: el.2 pt 1, 2: el.1 pt 2, 3: el.2 pt 2
                const ElementPoint& ep = points[e][pt];
                const float thk = ep.thk;
                // Each quantity holds four blocks of seven cases: element 2 at point 2 in case 3
                // has pos = 3 and i = 2, so cell 23.
                const int cell = 7 * pos + i;
                w(196 + pos) = ep.s;
                w(300 + pos) = lam * ep.x;
                // With no wall the division below is skipped, and the record's earlier deflection
                // is used and written back.
                float wm = w(216 + cell);
                if (thk > 0) wm = radius / (thk * mod) * (qi * radius - 0.3f * force);
                double kk1 = 0, kk2 = 0;
                // With no stiffness both constants stay 0, leaving the membrane deflection alone
                // to give the stress.
                if (weight != 0 && denom != 0) {
                    kk1 = (g.co * mom / weight - g.s * wm) / denom;
                    kk2 = (-g.s * mom / weight - g.co * wm) / denom;
                }
                const double v = kk1 * ep.sin_y * ep.sinh_y + kk2 * ep.cos_y * ep.cosh_y;
                w(216 + cell) = wm;
                w(244 + cell) = limited(kk1);
                w(272 + cell) = limited(kk2);
                w(304 + cell) = limited(v);
                // Hoop stress from the total radial deflection: strain (wm + v)/radius times the
                // modulus.
                w(64 + cell) = limited((wm + v) * mod / radius);
                // Both points write this word, so it ends with the wall at point 2.
                w(202 + e) = thk;
            }
            w(200 + e) = radius;
            w(204 + e) = mod;
            // Overwritten by each load case, so the moment of case 7 remains.
            w(206 + e) = mom;
            w(210 + e) = rig;
            w(212 + e) = lam;
            w(214 + e) = len;
            // The thinner of plate and element carries the edge moment and force; their stresses
            // add as magnitudes, so opposite signs never cancel.
            const float tm = std::min(t, te);
            w((e == 0 ? 441 : 448) + i) = std::fabs(6 * mom / (tm * tm)) + std::fabs(force / tm);
        }
    }
    return true;
}

}  // namespace hx::joint_reference
