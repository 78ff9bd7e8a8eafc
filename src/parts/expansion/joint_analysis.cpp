#include "parts/expansion/joint_analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "parts/expansion/joint_record.h"
#include "util/pi.h"

namespace hx {

namespace {

constexpr float kLimit = 1.2e38f;

// v held to +-kLimit and stored in single precision; a NaN stays a NaN.
// This is std::clamp(v, -kLimit, kLimit): max(v, lo) takes lo only when
// v < lo, min(.., hi) takes hi only when hi < it. On x86-64 the two
// comparisons are the MAXSD and MINSD instructions themselves, whose
// unordered case gives the second operand, v.
float limited(double v) {
    constexpr double hi = kLimit, lo = -hi;
#if defined(__SSE2__)
    const __m128d up = _mm_max_sd(_mm_set_sd(lo), _mm_set_sd(v));
    return static_cast<float>(_mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(hi), up)));
#else
    return static_cast<float>(std::clamp(v, lo, hi));
#endif
}

// The functions of element e (1 or 2) of the record.
ElementFunctions element_functions(double x, JointWords& w, int e) {
    const double sin_x = std::sin(x), sinh_x = std::sinh(x);
    const double cos_x = std::cos(x), cosh_x = std::cosh(x);
    ElementFunctions r;
    r.s = sin_x * sinh_x;
    r.co = cos_x * cosh_x;
    r.sum = sinh_x + sin_x;
    w(jrec::SIN_SINH_FIRST - 1 + e) = limited(r.s);
    if (r.co != 0) w(jrec::COS_COSH_FIRST - 1 + e) = limited(r.co);
    w(jrec::SINH_PLUS_SIN_FIRST - 1 + e) = limited(r.sum);
    if (r.sum != 0) {
        r.f1 = (cosh_x + cos_x) / r.sum;
        r.f2 = (sinh_x - sin_x) / r.sum;
        r.f3 = (cosh_x - cos_x) / r.sum;
        w(jrec::F1_FIRST - 1 + e) = limited(r.f1);
        w(jrec::F2_FIRST - 1 + e) = limited(r.f2);
        w(jrec::F3_FIRST - 1 + e) = limited(r.f3);
    }
    return r;
}

// The two elements as the analysis takes them: the knuckle of the plate
// where there is one, else the shell (inner) or the outer cylinder (outer).
struct Elements {
    float t1, e1, t2, e2;
};
template <class Dimensions>
Elements joint_elements(const Dimensions& in) {
    const bool knuckle1 = in.ri > 0, knuckle2 = in.ro > 0;
    return {knuckle1 ? in.t : in.ts, knuckle1 ? in.ej : in.es, knuckle2 ? in.t : in.tc,
            knuckle2 ? in.ej : in.ec};
}

// The plate's edges and the elements' lengths as far as the shell length:
// the edge radii a and b, sqrt(a t1) and sqrt(b t2), and the knuckle
// lengths L1 = ri + li + t/2 and L2.
struct PlateEdges {
    float di, a, b, root1, root2, l1, l2;
};
template <class Dimensions>
PlateEdges plate_edges(const Dimensions& in, const Elements& el) {
    PlateEdges p;
    p.di = in.ds - 2 * in.ts;
    p.a = (p.di + el.t1) / 2;
    p.b = (in.dj - el.t2) / 2;
    p.root1 = std::sqrt(p.a * el.t1);
    p.root2 = std::sqrt(p.b * el.t2);
    p.l1 = in.ri + in.li + in.t / 2;
    p.l2 = in.ro + in.lo + in.t / 2;
    return p;
}

// The axial load p and the plate pressure q of the seven load cases.
struct LoadCases {
    float p[7], q[7];
};
LoadCases load_cases(const JointAnalysisInput& in) {
    const float a0 = in.a0, b0 = in.b0, c0 = in.c0, d0 = in.d0, pr = in.p;
    LoadCases c{{-b0, c0, a0 - d0, a0 + c0 - d0, c0 - b0, a0 - b0 - d0, a0 - b0 + c0 - d0},
                {0, pr, 0, pr, pr, 0, pr}};
    if (in.alternative_loads) {
        c.p[0] = -in.t1;
        c.p[4] = c0 - in.t3;
        c.p[5] = (a0 - d0) - in.t2;
        c.p[6] = (a0 + c0 - d0) - in.t4;
        c.q[4] = in.q5;
        c.q[6] = in.q7;
    }
    return c;
}

float safe_div(float x, float y) {
    return y != 0 ? x / y : 0.0f;
}

}  // namespace

JointRefusal joint_refusal(const JointAnalysisInput& in) {
    const auto [t1, e1, t2, e2] = joint_elements(in);
    if (!(in.t > 0 && t1 > 0 && t2 > 0)) return JointRefusal::thickness;
    if (!(in.ej > 0 && e1 > 0 && e2 > 0)) return JointRefusal::modulus;
    const float a = (in.ds - 2 * in.ts + t1) / 2, b = (in.dj - t2) / 2;
    if (!(a > 0 && b > a)) return JointRefusal::plate_width;
    return JointRefusal::none;
}

void JointWords::seal() {
    runs_ = 0;
    for (int chunk = 0; chunk < (kWords + 63) / 64; ++chunk) {
        uint64_t bits = written_[chunk];
        while (bits != 0) {
            // A run of noted words: from the lowest noted bit up to the next
            // unnoted one; one that goes on from the last chunk's last run
            // lengthens it.
            const int from = std::countr_zero(bits);
            const int to = from + std::countr_one(bits >> from);
            const int first = 64 * chunk + from + 1;
            if (runs_ > 0 && first_[runs_ - 1] + count_[runs_ - 1] == first)
                count_[runs_ - 1] = static_cast<int16_t>(count_[runs_ - 1] + to - from);
            else {
                first_[runs_] = static_cast<int16_t>(first);
                count_[runs_] = static_cast<int16_t>(to - from);
                ++runs_;
            }
            bits = to == 64 ? 0 : bits & (~uint64_t{0} << to);
        }
    }
}

void JointWords::apply(JointRecord& w) const {
    for (int r = 0; r < runs_; ++r) {
        const int first = first_[r], count = count_[r];
        const float* values = value_ + first - 1;
#if HX_UNWRITTEN_CHECK
        for (int i = 0; i < count; ++i) w(first + i) = values[i];
#else
        std::copy(values, values + count, &w(first));
#endif
    }
}

bool joint_analysis_start(const JointAnalysisInput& in, JointRecord& w, const ChartFlags& flags,
                          float& f, JointGeometryKey& key) {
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
    w(jrec::SPRING_RATE) = 0;
    const LoadCases cases = load_cases(in);
    for (int i = 0; i < 7; ++i) {
        w(jrec::CASE_LOAD_TERM_FIRST + i) = cases.p[i];
        w(jrec::CASE_PRESSURE_FIRST + i) = cases.q[i];
    }

    // Step 2: element geometry.
    const Elements el = joint_elements(in);
    const PlateEdges edge = plate_edges(in, el);
    w(jrec::SHELL_INSIDE_DIAMETER) = edge.di;
    w(jrec::ELEMENT_THICKNESS_FIRST) = el.t1;
    w(jrec::ELEMENT_THICKNESS_FIRST + 1) = el.t2;
    w(jrec::RADIUS_A) = edge.a;
    w(jrec::RADIUS_B) = edge.b;
    w(jrec::JOINT_COUNT) = static_cast<float>(std::max<int64_t>(in.n, 1));
    if (joint_refusal(in) != JointRefusal::none) {
        f = 1;
        return false;
    }
    key = JointGeometryKey{};
    key.n = in.n;
    key.ds = in.ds;
    key.ts = in.ts;
    key.es = in.es;
    key.dj = in.dj;
    key.t = in.t;
    key.ej = in.ej;
    key.tc = in.tc;
    key.ri = in.ri;
    key.ro = in.ro;
    key.li = in.li;
    key.lo = in.lo;
    key.lc = in.lc;
    key.ec = in.ec;
    // The shell length enters the elements' lengths, and the wall at the
    // shell element's points: the shell's where a point lies short of ls,
    // the knuckle's past it, the thinner at ls.
    key.len1 = std::min(2 * edge.root1, in.ls + edge.l1);
    key.len2 = std::min(2 * edge.root2, in.lc + edge.l2);
    for (int pt = 0; pt < 2; ++pt) {
        const float x = key.len1 - (pt == 0 ? key.len1 : edge.l1);
        key.shell_side[pt] = x < in.ls ? -1 : x > in.ls ? 1 : 0;
    }
    key.modulus_ratio = w(jrec::MODULUS_RATIO_FIRST + 1);
    key.fit_values[0] = w(jrec::FIT_Z_FIRST);
    key.fit_values[1] = w(jrec::FIT_Z_FIRST + 1);
    key.flags = flags;
    return true;
}

void joint_geometry(const JointGeometryKey& in, JointGeometry& g) {
    JointWords& w = g.words;
    w.clear();
    g.flags = in.flags;
    const float t = in.t;
    const Elements els = joint_elements(in);
    const auto [t1, e1, t2, e2] = els;
    const PlateEdges edge = plate_edges(in, els);
    const float a = edge.a, b = edge.b, l1 = edge.l1, l2 = edge.l2;
    const float root1 = edge.root1, root2 = edge.root2, len1 = in.len1, len2 = in.len2;
    const float k = b / a, rho = a / b, m = a * a / (b * b - a * a);
    const float lam1 = 1.285f / root1, lam2 = 1.285f / root2;
    const float dplate = 0.0916f * in.ej * t * t * t;
    const float d1 = 0.0916f * e1 * t1 * t1 * t1, d2 = 0.0916f * e2 * t2 * t2 * t2;
    w(jrec::KNUCKLE_LENGTH_FIRST) = l1;
    w(jrec::KNUCKLE_LENGTH_FIRST + 1) = l2;
    w(jrec::EFFECTIVE_LENGTH_FIRST) = len1;
    w(jrec::EFFECTIVE_LENGTH_FIRST + 1) = len2;
    w(jrec::LAMBDA_FIRST) = lam1;
    w(jrec::LAMBDA_FIRST + 1) = lam2;
    w(jrec::RIGIDITY_FIRST) = d1;
    w(jrec::RIGIDITY_FIRST + 1) = d2;
    w(jrec::PLATE_RIGIDITY) = dplate;
    w(jrec::PLATE_M) = m;
    w(jrec::PLATE_K) = k;
    w(jrec::DECAY_LENGTH_FIRST) = 2 * root1;
    w(jrec::DECAY_LENGTH_FIRST + 1) = 2 * root2;

    // Step 3: element functions.
    const double x1 = static_cast<double>(lam1) * len1, x2 = static_cast<double>(lam2) * len2;
    w(jrec::ELEMENT_ARGUMENT_FIRST) = static_cast<float>(x1);
    w(jrec::ELEMENT_ARGUMENT_FIRST + 1) = static_cast<float>(x2);
    const ElementFunctions fn[2] = {element_functions(x1, w, 1), element_functions(x2, w, 2)};

    // Step 4: knuckle factors.
    const float pp[2] = {safe_div(in.ts, t1), safe_div(in.tc, t2)};
    float uu[2] = {safe_div(e1, in.es), in.modulus_ratio};
    if (in.ec > 0) uu[1] = e2 / in.ec;
    const float ss[2] = {l1 / root1, l2 / root2};
    double xk[2];
    for (int e = 0; e < 2; ++e) {
        const KnuckleFit kf = exj_knuckle_factor(pp[e], uu[e], ss[e], in.fit_values[e]);
        w(jrec::KNUCKLE_LENGTH_RATIO_FIRST + e) = kf.s_prime;
        w(jrec::THICKNESS_RATIO_FIRST + e) = pp[e];
        w(jrec::MODULUS_RATIO_FIRST + e) = uu[e];
        w(jrec::FIT_AQ_FIRST + e) = kf.aq;
        w(jrec::FIT_AR_FIRST + e) = kf.ar;
        w(jrec::FIT_AS_FIRST + e) = kf.as;
        w(jrec::FIT_AT_FIRST + e) = kf.at;
        w(jrec::FIT_Z_FIRST + e) = kf.z;
        xk[e] = kf.x;
        w(jrec::KNUCKLE_FACTOR_FIRST + e) = limited(kf.x);
    }

    // Step 5: plate and edge coefficients.
    const auto edge_coefficient = [](double x, float lam, float d, const ElementFunctions& fe) {
        if (fe.f1 == 0 || lam == 0 || d == 0) return 0.0f;
        return limited(x / (static_cast<double>(lam) * d) * (fe.f3 - fe.f2 * fe.f2 / (2 * fe.f1)));
    };
    const float c1 = edge_coefficient(xk[0], lam1, d1, fn[0]);
    const float c2 = edge_coefficient(xk[1], lam2, d2, fn[1]);
    w(jrec::EDGE_COEFF_FIRST) = c1;
    w(jrec::EDGE_COEFF_FIRST + 1) = c2;
    const float lnk = std::log(k), lnr = std::log(rho);
    const float a11 = -a * m * (1.428f * k * k + 0.769f) / dplate;
    const float a12 = 2.2f * a * m * k * k / dplate;
    const float a21 = -2.2f * b * m / dplate;
    const float a22 = b * m * (0.769f * k * k + 1.428f) / dplate;
    const float bb1 = -a * a * (((3.714f * k * k + 2) * m + 2) * lnk + 1.538f) / (4 * dplate);
    const float bb2 = -a * b * (5.714f * m * lnk + 1.538f) / (4 * dplate);
    const float delta = (a11 - c1) * (c2 + a22) - a12 * a21;
    const float g1 = safe_div(-(c2 + a22) * bb1 + a12 * bb2, delta);
    const float g2 = safe_div((c1 - a11) * bb2 + a21 * bb1, delta);
    const float h1 = 0.385f * a * a + 1.429f * b * b * m * lnk;
    const float h2 = b * b * (-0.385f - 1.429f * m * lnk);
    const float h3 = 0.25f * a * b * b * (3.714f * m * lnk * lnk + 1.269f / (m * k * k));
    const float r0 = lnr * rho * rho * rho * rho / (1 - rho * rho);
    const float r3 = r0 + 0.51f - 0.635f * rho * rho;
    const float r4 = 0.635f * (1 - rho * rho) + r0;
    const float r5 = 3.714f * r0 + 2.357f * rho * rho;
    const float coef[] = {a11, a12, bb1, a21, a22, bb2, delta, g1, g2,
                          h1,  h2,  h3,  rho, r0,  r3,  r4,    r5};
    for (int i = 0; i < jrec::PLATE_COEFFS; ++i) w(jrec::COEFF_A11 + i) = coef[i];

    // Step 6: chart factor, limited to 1..3.
    float f = 1;
    exj_chart_ratios({t, in.ri, in.ro, t1, t2, a, b, len1, len2, edge.di}, w, g.flags, f);
    f = std::clamp(f, 1.0f, 3.0f);
    g.f = f;

    // Step 7: spring rate of one joint and of the joint set.
    const int64_t n = std::max<int64_t>(in.n, 1);
    const float hsum = g1 * h1 + g2 * h2 + h3;
    const float k1 = std::fabs(safe_div(f * kTwoPi3 * a * dplate, hsum));
    w(jrec::JOINT_SPRING_RATE) = k1;
    w(jrec::SPRING_RATE) = k1 / (2 * static_cast<float>(n));

    // Each element as the load cases take it. All of it is the element's
    // geometry alone (its length, knuckle length, lambda, the shell and
    // outer-cylinder lengths and walls): the load cases change the forces,
    // moments and deflections, never the element or its points, so it is
    // worked once here for all seven cases.
    for (int e = 0; e < 2; ++e) {
        JointElement& ee = g.el[e];
        ee.radius = e == 0 ? a : b;
        ee.mod = e == 0 ? e1 : e2;
        ee.rig = e == 0 ? d1 : d2;
        ee.lam = e == 0 ? lam1 : lam2;
        ee.len = e == 0 ? len1 : len2;
        ee.te = e == 0 ? t1 : t2;
        ee.tm = std::min(t, ee.te);
        ee.tm2 = ee.tm * ee.tm;
        ee.g = fn[e];
        ee.weight = 2 * xk[e] * ee.rig * ee.lam * ee.lam;
        ee.denom = fn[e].s * fn[e].s + fn[e].co * fn[e].co;
        ee.coupled = ee.weight != 0 && ee.denom != 0;
        for (int pt = 0; pt < 2; ++pt) {
            ElementPoint& ep = ee.pt[pt];
            ep.s = pt == 0 ? ee.len : (e == 0 ? l1 : l2);
            ep.x = ee.len - ep.s;
            if (e == 0) {
                const int side = in.shell_side[pt];
                ep.thk = side < 0 ? in.ts : side > 0 ? t1 : std::min(in.ts, t1);
            } else {
                ep.thk = ep.x < in.lc ? in.tc : ep.x > in.lc ? t2 : std::min(in.tc, t2);
                if (ep.thk <= 0) ep.thk = t;
            }
            if (ep.thk > 0) ep.r_over_thk_mod = ee.radius / (ep.thk * ee.mod);
            const double y = static_cast<double>(ee.lam) * ep.x;
            if (y == 0) {
                // The element's end (point 1, x = 0): sin and sinh of +-0 are
                // that 0, cos and cosh are 1, exactly as the library gives them.
                ep.sin_y = ep.sinh_y = y;
                ep.cos_y = ep.cosh_y = 1;
            } else {
                ep.sin_y = std::sin(y);
                ep.sinh_y = std::sinh(y);
                ep.cos_y = std::cos(y);
                ep.cosh_y = std::cosh(y);
            }
            const int pos = e + 2 * pt;  // 0: el.1 pt 1, 1: el.2 pt 1, 2: el.1 pt 2, 3: el.2 pt 2
            w(jrec::POINT_START_FIRST + pos) = ep.s;
            w(jrec::DECAY_ARGUMENT_FIRST + pos) = ee.lam * ep.x;
        }
        w(jrec::ELEMENT_RADIUS_FIRST + e) = ee.radius;
        w(jrec::ELEMENT_POINT_THICKNESS_FIRST + e) = ee.pt[1].thk;
        w(jrec::ELEMENT_MODULUS_FIRST + e) = ee.mod;
        w(jrec::ELEMENT_RIGIDITY_FIRST + e) = ee.rig;
        w(jrec::ELEMENT_LAMBDA_FIRST + e) = ee.lam;
        w(jrec::ELEMENT_LENGTH_FIRST + e) = ee.len;
    }
    for (int i = 0; i < 7; ++i) {
        w(jrec::CASE_RADIUS_A_FIRST + i) = a;
        w(jrec::CASE_RADIUS_B_FIRST + i) = b;
    }
    g.a = a;
    g.b = b;
    g.k = k;
    g.rho = rho;
    g.m = m;
    g.lnr = lnr;
    // ln(r/b) of the moment at the plate's two edges, r = a and r = b; at
    // r = a it is ln rho of the plate coefficients (rho = a/b).
    g.ln_b_over_b = std::log(b / b);
    g.t1 = t1;
    g.e1 = e1;
    g.t2 = t2;
    g.e2 = e2;
    g.lam1 = lam1;
    g.lam2 = lam2;
    g.dplate = dplate;
    g.c1 = c1;
    g.c2 = c2;
    g.a11 = a11;
    g.a12 = a12;
    g.a21 = a21;
    g.a22 = a22;
    g.bb1 = bb1;
    g.bb2 = bb2;
    g.delta = delta;
    g.r4 = r4;
    g.r5 = r5;
    g.f2f1 = fn[1].f1 != 0 ? static_cast<float>(fn[1].f2 / fn[1].f1) : 0.0f;
    g.six_t2 = 6 / (t * t);
    w.seal();
}

void joint_analysis_finish(const JointAnalysisInput& in, const JointGeometry& g, JointRecord& w,
                           ChartFlags& flags, float& f) {
    g.words.apply(w);
    flags = g.flags;
    f = g.f;
    const auto [p, q] = load_cases(in);
    const float a = g.a, b = g.b, k = g.k, rho = g.rho, m = g.m, lnr = g.lnr;
    const float e1 = g.e1, t1 = g.t1, e2 = g.e2, t2 = g.t2, dplate = g.dplate;
    const float lam1 = g.lam1, lam2 = g.lam2, c1 = g.c1, c2 = g.c2, delta = g.delta;
    const float a11 = g.a11, a12 = g.a12, a21 = g.a21, a22 = g.a22, bb1 = g.bb1, bb2 = g.bb2;
    const float r4 = g.r4, r5 = g.r5, six_t2 = g.six_t2;

    // Steps 8 and 9, per load case.
    float last_moment[2] = {};  // Ma and Mb of the last case
    for (int i = 0; i < 7; ++i) {
        const float qi = q[i];
        const float na = p[i] * a / 2;
        const float nb = (a * na + qi * (b * b - a * a) / 2) / b;
        const float wa = (a * a * qi - 0.3f * a * na) / (e1 * t1);
        const float wb = (b * b * qi - 0.3f * ((b * b - a * a) / 2 * qi + a * na)) / (e2 * t2);
        const float qq = b * b * b * qi / (8 * dplate);
        const float rp1 =
            -qq * (2 * rho * r4 + rho * rho * rho / 2 + r5 / rho + 2 * rho * rho * rho * lnr);
        const float rp2 = qq * (0.5f - rho * rho - 2 * r4 - r5);
        const float rr1 = rp1 + lam1 * wa + bb1 * na;
        const float rr2 = rp2 - wb * lam2 * g.f2f1 + bb2 * na;
        const float ma = safe_div(-(c2 + a22) * rr1 + a12 * rr2, delta);
        const float mb = safe_div(rr2 * (c1 - a11) + rr1 * a21, delta);
        const float ca = ((ma - mb - 0.65f * a * lnr * na) * m + 0.0875f * b * b * r5 * qi) * b * b;
        const float cb = m * k * k * mb - m * ma + 0.65f * a * m * lnr * na -
                         (0.4125f * a * a + 0.325f * r4 * b * b) * qi;
        const float cc = 0.206f * qi;
        const float cd = (na - 0.5f * a * qi) * 0.65f * a;
        const auto moment_with = [&](float r, float ln_r_over_b) {
            return ca / (r * r) + cb + cc * r * r + cd * ln_r_over_b;
        };
        const float sigma_b = moment_with(b, g.ln_b_over_b) * six_t2;
        w(jrec::PLATE_STRESS_FIRST + i) = moment_with(a, lnr) * six_t2;
        w(jrec::PLATE_STRESS_FIRST + jrec::LOAD_CASES + i) = sigma_b;
        // Interior extreme: dM/dr = 0 gives 2 C r^4 + D' r^2 - 2 A = 0, so
        // r^2 = (+-sqrt(D'^2 + 16 A C) - D') / (4 C). Only the positive roots
        // of this case count; a case without one (no real root, or both
        // squares negative) has M monotonic on [a, b], its extreme at an
        // edge, and r* falls to b. A root of an earlier case or joint is no
        // stationary point of this moment.
        float rstar = 0, sstar = 0;
        if (qi != 0) {
            float r1 = 0, r2 = 0;  // 0: no positive root
            const float disc = cd * cd + 16 * ca * cc;
            if (disc > 0 && cc != 0) {
                const float sq = std::sqrt(disc);
                const float s1 = (sq - cd) / (4 * cc), s2 = -(sq + cd) / (4 * cc);
                if (s1 > 0) r1 = std::sqrt(s1);
                if (s2 > 0) r2 = std::sqrt(s2);
            }
            if (a <= r2 && r2 <= b)
                rstar = r2;
            else if (a <= r1)
                rstar = std::min(r1, b);
            else
                rstar = b;
            // At r* = b the stress is the edge's, worked above.
            sstar = rstar == b ? sigma_b : moment_with(rstar, std::log(rstar / b)) * six_t2;
        }
        w(jrec::CASE_RADIUS_STAR_FIRST + i) = rstar;
        w(jrec::PLATE_STRESS_FIRST + 2 * jrec::LOAD_CASES + i) = sstar;
        w(jrec::CASE_AXIAL_FORCE_FIRST + i) = na;
        w(jrec::CASE_DISPLACEMENT_A_FIRST + i) = wa;
        w(jrec::CASE_DISPLACEMENT_B_FIRST + i) = wb;
        w(jrec::CASE_R1_PRESSURE_FIRST + i) = rp1;
        w(jrec::CASE_R2_PRESSURE_FIRST + i) = rp2;
        w(jrec::CASE_MOMENT_A_FIRST + i) = ma;
        w(jrec::CASE_MOMENT_B_FIRST + i) = mb;
        w(jrec::CASE_COEFF_B_FIRST + i) = cb;
        w(jrec::CASE_COEFF_A_FIRST + i) = ca;
        w(jrec::CASE_COEFF_C_FIRST + i) = cc;
        w(jrec::CASE_COEFF_D_FIRST + i) = cd;

        // Step 9: the two elements at their two points each. The membrane
        // deflection wm and the edge constants K1, K2 of a point differ from
        // the other point's only by the point's wall; the deflection
        // v = K1 sin sinh + K2 cos cosh by its lambda x.
        for (int e = 0; e < 2; ++e) {
            const JointElement& ee = g.el[e];
            const ElementFunctions& fe = ee.g;
            const float force = e == 0 ? na : nb;
            const float mom = e == 0 ? ma : mb;
            const float load = qi * ee.radius - 0.3f * force;
            double co_m = 0, s_m = 0;
            if (ee.coupled) {
                co_m = fe.co * mom / ee.weight;
                s_m = -fe.s * mom / ee.weight;
            }
            for (int pt = 0; pt < 2; ++pt) {
                const ElementPoint& ep = ee.pt[pt];
                const int cell = jrec::LOAD_CASES * (e + 2 * pt) + i;
                const float wm = ep.thk > 0
                                     ? ep.r_over_thk_mod * load
                                     : float{w(jrec::POINT_MEMBRANE_DISPLACEMENT_FIRST + cell)};
                double kk1 = 0, kk2 = 0;
                if (ee.coupled) {
                    kk1 = (co_m - fe.s * wm) / ee.denom;
                    kk2 = (s_m - fe.co * wm) / ee.denom;
                }
                const double v = kk1 * ep.sin_y * ep.sinh_y + kk2 * ep.cos_y * ep.cosh_y;
                w(jrec::POINT_MEMBRANE_DISPLACEMENT_FIRST + cell) = wm;
                w(jrec::POINT_K1_FIRST + cell) = limited(kk1);
                w(jrec::POINT_K2_FIRST + cell) = limited(kk2);
                w(jrec::POINT_BENDING_DISPLACEMENT_FIRST + cell) = limited(v);
                w(jrec::JUNCTION_STRESS_FIRST + cell) = limited((wm + v) * ee.mod / ee.radius);
            }
            w((e == 0 ? jrec::SHELL_RANGE_FIRST : jrec::OUTER_RANGE_FIRST) + i) =
                std::fabs(6 * mom / ee.tm2) + std::fabs(force / ee.tm);
            last_moment[e] = mom;
        }
    }
    w(jrec::ELEMENT_LAST_MOMENT_FIRST) = last_moment[0];
    w(jrec::ELEMENT_LAST_MOMENT_FIRST + 1) = last_moment[1];
}

bool joint_analysis(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags, float& f) {
    JointGeometryKey key;
    if (!joint_analysis_start(in, w, flags, f, key)) return false;
    JointGeometry g;
    joint_geometry(key, g);
    joint_analysis_finish(in, g, w, flags, f);
    return true;
}

}  // namespace hx
