// BDVSRING: the support ring of a vertical vessel standing on a ring, sized
// by growing its open dimensions until the section checks of B_RING_SECTION
// pass (at most 20 checks); B_RING_SECTION checks one ring: the load it can
// carry, bending, torsion and shear between the supports, the gussets, the
// proportions of the section and the eccentricity of the support line, and
// writes the ring record of component 47.
#include "parts/assembly/ring_support.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "parts/assembly/ring_support_record.h"
#include "parts/assembly/support_common.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kChecks = 20;

}  // namespace

// Returns one property of one ring shape, 0 for an unknown property. The dimensions are the
// reduced b and h that B_RING_SECTION works out, not the outer b1 and h1.
float B_SECTION_PROPS(int64_t property, int64_t shape, float b, float h, float t1, float t2,
                      float t3) {
    // Enters only the bending modulus of shape 4.
    const float g = t1 * h + t2 * b;
    switch (property) {
        case 1:  // torsion modulus
            switch (shape) {
                case 1:
                    // The shorter side is the squared one, and both branches agree at b = h. With
                    // b = 60 and h = 80 the result is 72000 - 18000 = 54000.
                    return b < h ? b * b * h / 4 - b * b * b / 12 : b * h * h / 4 - h * h * h / 12;
                case 2:
                    // The thinnest of the three plates governs, so thickening one of the others
                    // gains no torsion capacity.
                    return b * h * std::min({t1, t2, t3});
                case 3:
                    return t1 * t1 * h / 2 + t2 * t2 * b / 4;
                case 4:
                    return (t1 * t1 * h + t2 * t2 * b) / 4;
                default:
                    return 0;
            }
        case 2:  // bending modulus
            switch (shape) {
                case 1:
                    return b * b * h / 4;
                case 2:
                    return b * (t1 * h + (t2 + t3) * b / 4);
                case 3:
                    return b * (t1 * h + t2 * b / 4);
                case 4:
                    return safe_div(b * b * t1 * (4 * t1 * h * g + t2 * t2 * b * b), g * g);
                default:
                    return 0;
            }
        case 3:  // shear term
            switch (shape) {
                case 1:
                    return b * b * h / 4;
                case 2:
                    return b * (t2 + t3) / 2;
                default:
                    return b * t2 / 2;
            }
        case 4:  // centroid offset
            switch (shape) {
                case 1:
                    return h / 2;
                case 2:
                    return safe_div(h * t3, t2 + t3);
                default:
                    return 0;
            }
        case 5:  // area
            switch (shape) {
                case 1:
                    return b * h;
                case 2:
                    return (t2 + t3) * b + 2 * t1 * (h - (t2 + t3) / 2);
                case 3:
                    return t2 * b + 2 * t1 * (h - t2 / 2);
                case 4:
                    return t2 * b + t1 * (h - t2 / 2);
                default:
                    return 0;
            }
        default:
            return 0;
    }
}

void B_RING_SECTION(const RingInput& in, RingFlags& flags) {
    RecordWords& w = engine().records.write.word;
    // Clears the shared write buffer first, since the words for discrete supports and gussets are
    // filled only in their own branches and would otherwise carry over from the previous check.
    clear_words(w, 1, kRecordWords);
    const int64_t k = trunc_to_int64(in.k);
    const float t1 = in.t1, t2 = in.t2, t3 = in.t3;
    // 2. Reference diameters and the section.
    const float Da = k == 2 || k == 3 ? in.Di : in.Do, Db = in.Do;
    const float Dc = Da + 2 * in.b1;
    float h = in.h1, b = in.b1;
    // Two plates of thickness t1 lie across the depth, so h runs between their mid-planes: h1 = 80
    // and t1 = 6 give 74. With t2 = 10 and t3 = 6, b = 80 + 2 = 82.
    if (k == 2) {
        h = in.h1 - t1;
        b = in.b1 + (t2 - t3) / 2;
    } else if (k == 3) {
        h = in.h1 - t1;
        b = in.b1 + t2 / 2;
    } else if (k == 4) {
        h = in.h1 - t1 / 2;
        b = in.b1 - t2 / 2;
    }
    // 3, 4. Allowable and capacities.
    const float A = B_SECTION_PROPS(5, k, b, h, t1, t2, t3);
    const float base = safe_div(in.S, in.SF);
    // For shapes 2 and 3 the pressure stress h * P * Di / (2 * A) comes off the allowable. With
    // base = 100, h = 74, P = 1, Di = 1000 and A = 740 it takes 50 and leaves 50.
    const float sa =
        k == 2 || k == 3 ? base * (1 - safe_div(h * in.P * in.Di, 2 * A * base)) : base;
    const float q1 = B_SECTION_PROPS(1, k, b, h, t1, t2, t3);
    const float q2 = B_SECTION_PROPS(2, k, b, h, t1, t2, t3);
    const float q3 = B_SECTION_PROPS(3, k, b, h, t1, t2, t3);
    const float M1 = sa * q1, M2 = sa * q2, M3 = sa * q3;
    // 5. Coefficients by the support count.
    const int64_t ni = trunc_to_int64(in.n);
    // The count selects a band, so 5 supports use the 2.1 of 4 and 7 use the 2.7 of 6. Both
    // coefficients go into the record even for a continuous ring, which does not use them.
    const float c = ni >= 8 ? 3.5f : ni >= 6 ? 2.7f : ni >= 4 ? 2.1f : ni == 3 ? 1.9f : 1.8f;
    const float beta = ni >= 3 ? 0.7f : 1.1f;
    // 6. Eccentricities of the support line and the shell line.
    const float e = B_SECTION_PROPS(4, k, b, h, t1, t2, t3);
    const float De = Da + t2 + 2 * e;
    // De cancels in psi1 - psi2, which leaves (Ds - Db) / Dc, the offset of the support line from
    // the shell's outside diameter relative to Dc.
    const float psi1 = safe_div(in.Ds - De, Dc), psi2 = safe_div(Db - De, Dc);
    if (std::fabs(psi1) > 0.2f) flags[7] = 1;
    if (std::fabs(psi2) > 0.2f) flags[8] = 1;
    float Fall = 0, Fb = 0, Mb = 0, Mt = 0, Ms = 0, ab = 0, at = 0, as = 0;
    if (in.n < 1) {
        // 7. Continuous support.
        Fall = safe_div(4 * kPi * M2, (psi1 - psi2) * Dc);
        // Reduces to (Ds - Db) * Wr / (4 pi): Ds = 1080, Db = 1000 and Wr = 100000 give about
        // 636620.
        Mb = Dc * (psi1 - psi2) * in.Wr / (4 * kPi);
    } else {
        // 8. Discrete supports. One support cannot hold a ring: a count
        // below 2 is worked as two supports, so that n^2 - 1 never vanishes.
        const float n = std::max(in.n, 2.0f);
        const float r = safe_div(M2, M1);
        // Bending and torsion are combined through r, the ratio of their capacities; the next line
        // then caps the load by shear at 2 * M3.
        Fb = safe_div(4 * kPi * M2, Dc * std::sqrt(c * c + beta * beta * r * r));
        Fall = std::min(Fb, 2 * M3);
        const float alpha = kPi / n;
        const float Km = (1 + psi1) * alpha / std::sin(alpha);
        const float C = Dc * in.Wr / (4 * kPi);
        const float n21 = n * n - 1;
        // Keeps the largest value and its angle. The comparison is strict, so on a tie the first
        // angle stays.
        auto larger = [](float v, float phi, float& m, float& angle) {
            if (v > m) {
                m = v;
                angle = phi;
            }
        };
        float phi = 0;
        // Walks half a support pitch in one-degree steps. The exit test follows the evaluation, so
        // the first angle at or past alpha is still examined: 7 supports have alpha = 25.7 degrees
        // and the walk ends at 26. With n at least 2, alpha is at most 90 degrees, so the step
        // limit is only a backstop.
        for (int step = 0; step <= 181; ++step) {
            const float cn = std::cos(n * phi) / n21, sn = std::sin(n * phi) / (n * n21);
            // Bending, torsion and shear are each evaluated with both signs of their n * phi
            // terms, and the larger magnitude counts.
            larger(std::fabs((Km * std::cos(phi) - (1 + cn) * (1 + psi2)) * C), phi, Mb, ab);
            larger(std::fabs((Km * std::cos(phi) - (1 - cn) * (1 + psi2)) * C), phi, Mb, ab);
            larger(std::fabs((phi - Km + (1 + n * n * psi2) * sn) * C), phi, Mt, at);
            larger(std::fabs((phi - Km + (1 - n * n * psi2) * sn) * C), phi, Mt, at);
            // At phi = alpha the sine vanishes and the shear is Wr / (2n), half of one support's
            // share: 12500 for Wr = 100000 on 4 supports.
            larger(std::fabs((phi + std::sin(n * phi) / n) * in.Wr / (2 * kPi)), phi, Ms, as);
            larger(std::fabs((phi - std::sin(n * phi) / n) * in.Wr / (2 * kPi)), phi, Ms, as);
            if (!(phi < alpha)) break;
            phi += kRadiansPerDegree;
        }
        w(rsr::FB) = Fb;
        w(rsr::TWO_M3) = 2 * M3;
        w(rsr::HALF_PITCH) = alpha;
        w(rsr::PITCH) = 2 * alpha;
        w(rsr::ANGLE_MB) = ab;
        w(rsr::ANGLE_MT) = at;
        w(rsr::ANGLE_MS) = as;
    }
    // Equality passes. These four flags drive the first growth rule in BDVSRING, so their indexes
    // must match there.
    if (Fall < in.Wr) flags[0] = 1;
    if (M2 < Mb) flags[1] = 1;
    if (M1 < Mt) flags[2] = 1;
    if (M3 < Ms) flags[3] = 1;
    // 10. Gussets.
    if (k != 1) {
        const float sg = base;
        const float eps = safe_div(1000 * sg, in.E);
        const float y = safe_div(in.lg, in.hg);
        // The curved and constant branches meet at their switch points: for shape 2, y = 1 gives 6
        // * 2 * 2 = 24, and for the others y = 1.64 gives about 7.7. Shorter gussets get a larger
        // K.
        float K = 0;
        if (k == 2)
            K = y > 1 ? 24.0f : 6 * (y + safe_div(1, y)) * (y + safe_div(1, y));
        else
            K = y > 1.64f ? 7.7f : 6 * (0.56f + safe_div(1, y * y) + 0.13f * y * y);
        const float zr = safe_div(in.hg, 10 * in.tg);
        const float z = zr * zr * safe_div(eps, K);
        // Reduces the gusset capacity for slenderness and stays at or below 1. With hg = 80, tg =
        // 6, eps = 0.5 and K = 24, z is 0.037 and kappa about 0.999.
        const float kappa = 1 / std::sqrt(1 + z * z);
        const float cap = in.hg * sg * in.tg * kappa;
        const float per = safe_div(in.Wr, in.ng);
        if (cap < per) flags[4] = 1;
        const float Kmax = k == 2 ? 24.0f : 7.7f;
        const float limit = 10 * std::sqrt(safe_div(Kmax, eps));
        // Uses t1 rather than tg, which is why BDVSRING answers this flag by thickening t1.
        const float slender = safe_div(in.hg, t1);
        if (slender > limit) flags[5] = 1;
        w(rsr::SIGMA_G) = sg;
        w(rsr::EPSILON) = eps;
        w(rsr::Y_RATIO) = y;
        w(rsr::K_COEFF) = K;
        w(rsr::LOAD_PER_GUSSET) = per;
        w(rsr::KAPPA) = kappa;
        w(rsr::GUSSET_CAPACITY) = cap;
        w(rsr::K_MAX) = Kmax;
        w(rsr::SLENDERNESS) = slender;
        w(rsr::SLENDERNESS_LIMIT) = limit;
    }
    // 11. Proportions.
    if (h <= 5 * std::max({t1, t2, t3, in.tg})) flags[6] = 1;
    // 12. The ring record.
    w(rsr::SHAPE) = in.k;
    w(rsr::RING_LOAD) = in.Wr;
    w(rsr::ALLOWABLE) = in.S;
    w(rsr::MODULUS) = in.E;
    w(rsr::PRESSURE) = in.P;
    w(rsr::SAFETY_FACTOR) = in.SF;
    w(rsr::DEPTH) = in.h1;
    w(rsr::WIDTH) = in.b1;
    w(rsr::GUSSET_HEIGHT) = in.hg;
    w(rsr::GUSSET_LENGTH) = in.lg;
    w(rsr::PLATE_T1) = t1;
    w(rsr::PLATE_T2) = t2;
    w(rsr::PLATE_T3) = t3;
    w(rsr::GUSSET_THICKNESS) = in.tg;
    w(rsr::SHELL_ID) = in.Di;
    w(rsr::SHELL_OD) = in.Do;
    w(rsr::SUPPORT_LINE) = in.Ds;
    w(rsr::SUPPORTS) = in.n;
    w(rsr::GUSSETS) = in.ng;
    w(rsr::TEMPERATURE) = in.T;
    w(rsr::DIAMETER_A) = Da;
    w(rsr::DIAMETER_C) = Dc;
    w(rsr::DIAMETER_B) = Db;
    w(rsr::SECTION_DEPTH) = h;
    w(rsr::SECTION_WIDTH) = b;
    w(rsr::AREA) = A;
    w(rsr::SIGMA_A) = sa;
    w(rsr::Q1) = q1;
    w(rsr::Q2) = q2;
    w(rsr::Q3) = q3;
    w(rsr::M1) = M1;
    w(rsr::M2) = M2;
    w(rsr::M3) = M3;
    w(rsr::COEFF_C) = c;
    w(rsr::BETA) = beta;
    w(rsr::F_ALLOWABLE) = Fall;
    w(rsr::CENTROID_OFFSET) = e;
    w(rsr::DIAMETER_E) = De;
    w(rsr::PSI1) = psi1;
    w(rsr::PSI2) = psi2;
    w(rsr::MB) = Mb;
    w(rsr::MT) = Mt;
    w(rsr::MS) = Ms;
    w(rsr::WEIGHT) = in.W;
    w(rsr::POSITION) = in.position;
    w(rsr::MOMENT) = in.M;
    int64_t not_stored = 0;
    // Runs at every check with the same arguments, after all words are set.
    DSKIO(2, 1, 1, comp::SUPPORT_FIRST, not_stored);
}

void BDVSRING() {
    // ICOMP is shared state; it stays at 125 through the checks and the warnings and is put back
    // afterwards.
    const float saved = RC(rc::ICOMP);
    RC(rc::ICOMP) = 125;
    const float u = ZTKS(comp::SHELL_SIDE);
    // The shape defaults are in millimetres; the second factor turns them into inches, 80 becoming
    // about 3.15.
    const float f = u > 1 ? 1.0f : 0.03937008f;
    // Serves both as the rounding step of the defaults and as the growth increment of the
    // dimensions.
    const float step = RC(1);
    RingInput in;
    in.W = ZDIMA(comp::GENERAL_CODES);
    in.M = X(1609);
    in.T = ZNO(comp::SHELL_SIDE);
    in.P = RC(70);
    in.Do = ZOD(comp::SHELL);
    in.position = ZDIMA(comp::SUPPORT_FIRST);
    in.S = support_property(5, ZMAT(comp::SUPPORT_FIRST), in.T);
    in.E = support_property(8, ZMAT(comp::SUPPORT_FIRST), in.T) * 1.0e6f;
    {
        // The ring material's name, as the German-notation support report prints it.
        float t = in.T;
        B_GET_MAT_PROP(3, ZMAT(comp::SUPPORT_FIRST), t, 0.0f, 0.0f);
        engine().ring_material.text.assign(engine().material.result_name.view());
    }
    const float tc = ZTKS(comp::SHELL) - ZDIMA(comp::SHELL_SIDE);
    in.Di = in.Do - 2 * tc;
    in.SF = X(55) > 0 ? X(55) : ZDIMG(comp::GENERAL_CODES) > 1 ? 2.0f : 1.0f;
    const float delta = RC(223) == 2 ? 100 * f : 0.0f;
    // Limits the shape to 1 to 4, with 4 when none is entered, which keeps the kDefaults index in
    // range.
    const int64_t k = X(1359) >= 1 ? std::min<int64_t>(trunc_to_int64(X(1359)), 4) : 4;
    in.k = static_cast<float>(k);
    // Shape defaults (mm): h1, b1, t1, t2, t3, tg, ng.
    constexpr float kDefaults[4][7] = {{60, 60, 0, 0, 0, 0, 0},
                                       {80, 80, 6, 0, 6, 6, 4},
                                       {80, 80, 6, 6, 0, 6, 4},
                                       {80, 80, 6, 6, 0, 6, 4}};
    const float* d = kDefaults[k - 1];
    auto open_default = [&](float item, float mm) {
        return item > 0 ? item : std::max(0.0f, B_ROUND_TO_STEP(mm * f, 1.0f, step));
    };
    // Remembers which dimensions were entered, because after the defaults are filled in the values
    // alone no longer tell. Growth leaves entered dimensions alone.
    const bool h1_given = X(1361) > 0, b1_given = X(1360) > 0, t1_given = X(1362) > 0,
               t2_given = X(1363) > 0, t3_given = X(1364) > 0, ng_given = X(1365) > 0,
               hg_given = X(1366) > 0, lg_given = X(1367) > 0, tg_given = X(1368) > 0,
               a_given = X(1369) > 0;
    in.h1 = open_default(X(1361), d[0]);
    in.b1 = b1_given ? X(1360) : std::max(0.0f, B_ROUND_TO_STEP(d[1] * f + delta, 1.0f, step));
    in.t1 = open_default(X(1362), d[2]);
    in.t2 = open_default(X(1363), d[3]);
    in.t3 = open_default(X(1364), d[4]);
    in.tg = open_default(X(1368), d[5]);
    in.ng = ng_given ? X(1365) : d[6];
    in.hg = hg_given ? X(1366) : 0.0f;
    in.lg = lg_given ? X(1367) : 0.0f;
    // Zero selects the continuous support branch of B_RING_SECTION.
    in.n = X(1370) > 0 ? X(1370) : 0.0f;
    if (a_given) in.Ds = 2 * (in.Do / 2 + X(1360) - X(1369));

    RingFlags flags{};
    // Holds open width and depth at eight times the plate just thickened or more: a plate of 12
    // lifts 80 to 96.
    auto keep_8 = [&](float t) {
        if (!b1_given) in.b1 = std::max(in.b1, 8 * t);
        if (!h1_given) in.h1 = std::max(in.h1, 8 * t);
    };
    for (int check = 1; check <= kChecks; ++check) {
        // Follows b1 as it grows. The line falls at Do + b1 + delta: Do = 1000 and b1 = 80 without
        // delta give 1080.
        if (!a_given) {
            const float a = (in.b1 - delta) / 2;
            in.Ds = 2 * (in.Do / 2 + in.b1 - a);
        }
        // B_RING_SECTION sets flags but does not clear them, so without this reset a failure
        // already cured would still be reported.
        flags = RingFlags{};
        // Turns the moment into an equivalent axial load on the support circle, so it needs the
        // current Ds. W = 50000, M = 10000000 and Ds = 1080 give about 87037.
        in.Wr = in.W + safe_div(4 * in.M, in.Ds);
        if ((k == 2 || k == 3) && !t2_given && tc > 0) in.t2 = tc;
        // Open gusset sizes are derived again at each check, since they depend on widths and
        // plates that may just have grown.
        if (!hg_given) {
            if (k == 2)
                in.hg = in.b1 - in.t3;
            else if (k == 3)
                in.hg = in.b1;
            else if (k == 4)
                in.hg = in.b1 - in.t2;
        }
        if (!lg_given && k != 1) in.lg = k == 4 ? in.h1 - in.t1 : in.h1 - 2 * in.t1;
        // Repeats the section width of B_RING_SECTION for the gusset rule below; the two have to
        // be changed together.
        const float b = k == 1   ? in.b1
                        : k == 2 ? in.b1 + (in.t2 - in.t3) / 2
                        : k == 3 ? in.b1 + in.t2 / 2
                                 : in.b1 - in.t2 / 2;
        B_RING_SECTION(in, flags);
        // Growth by the first rule that applies.
        if (flags[0] || flags[1] || flags[2] || flags[3]) {
            bool grew = false;
            if (k == 1) {
                if (!h1_given) in.h1 += step, grew = true;
                if (!b1_given) in.b1 += step, grew = true;
            } else {
                // Shape 3 can grow only t1 here, while shape 4 also grows t2 and shape 2 also t3.
                if (!t1_given) {
                    in.t1 += step;
                    keep_8(in.t1);
                    grew = true;
                }
                if (k == 4 && !t2_given) {
                    in.t2 += step;
                    keep_8(in.t2);
                    grew = true;
                } else if (k == 2 && !t3_given) {
                    in.t3 += step;
                    keep_8(in.t3);
                    grew = true;
                }
            }
            // With all the dimensions this rule may change entered, another check would give the
            // same result.
            if (!grew) break;
        } else if (flags[4]) {
            // An open gusset is thickened until b / tg is 10 or less, and only then are gussets
            // added: b = 77 is too wide for tg = 6 (12.8) but not for 8 (9.6).
            if (tg_given || b / std::max(in.tg, 1e-6f) <= 10) {
                if (ng_given || in.ng >= 8) break;
                in.ng += 1;
                // Skips 5 and 7, so an open count goes 4, 6, 8 and stops there.
                if (in.ng == 5 || in.ng == 7) in.ng += 1;
            } else {
                in.tg += step;
            }
        } else if (flags[5] && !t1_given) {
            in.t1 += step;
            keep_8(in.t1);
        } else {
            break;
        }
    }
    // Flag i maps to message 472 + i, so the order of the flags is tied to the message numbers 472
    // to 480. The flags are those of the last check made.
    for (int i = 0; i < 9; ++i)
        if (flags[i]) B_EMIT_MESSAGE(472 + i, msg::WARNING, 0, 0);
    RC(rc::ICOMP) = saved;
    // The dimensions go back to the component arrays even when warnings remain.
    ZTKS(comp::SUPPORT_FIRST) = in.t1;
    ZOD(comp::SUPPORT_DATA) = in.b1;
    ZNO(comp::SUPPORT_DATA) = in.h1;
    ZDIMB(comp::SUPPORT_DATA) = in.ng;
    ZDIMC(comp::SUPPORT_DATA) = in.tg;
    ZDIMJ(comp::REAR_COVER) = in.t2;
}

}  // namespace hx
