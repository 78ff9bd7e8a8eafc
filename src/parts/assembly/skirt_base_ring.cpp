// The foot of the skirt, second half of B_SKIRT_SUPPORT: the anchor-bolt size
// and number and the base ring by a search over the bolt table, the bolt
// stress and the bearing pressure on the foundation, and the base ring plate
// of a ring without chairs. Values go to SKIRT_RESULTS words 117 to 192.
#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "parts/assembly/skirt_support.h"
#include "parts/assembly/skirt_words.h"
#include "parts/assembly/support_common.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

// Thread pitch (mm) by nominal bolt diameter (in).
constexpr float kNominal[24] = {0.25f,  0.3125f, 0.375f, 0.4375f, 0.5f,   0.5625f, 0.625f, 0.75f,
                                0.875f, 1,       1.125f, 1.25f,   1.375f, 1.5f,    1.75f,  2,
                                2.25f,  2.5f,    2.75f,  3,       3.25f,  3.5f,    3.75f,  4};
// Read by the same index as kNominal, so the two tables must keep equal length and order. The
// values are millimetres although the diameters are inches, and B_ANCHOR_BOLT converts them for
// inch jobs.
constexpr float kPitch[24] = {1.27f,  1.411f, 1.587f, 1.814f, 1.954f, 2.117f, 2.309f, 2.54f,
                              2.822f, 3.175f, 3.628f, 4.233f, 4.233f, 5.08f,  5.644f, 5.644f,
                              6.35f,  6.35f,  6.35f,  6.35f,  6.35f,  6.35f,  6.35f,  6.35f};

// Allowable foundation pressure (N/mm2) by concrete class 0 to 4; a class
// above 4 takes the strongest.
constexpr float kConcrete[5] = {5.9f, 5.9f, 7.4f, 8.9f, 10.4f};

constexpr int kSizes = 29;
// Counts bolt numbers tried over all sizes and ring widths, because the counter moves only in the
// innermost loop.
constexpr int kSearchLimit = 20000;  // layouts tried before the search gives up
constexpr int kWideningLimit = 400;  // ring widenings

}  // namespace

// Leaves in at the depth to take off the diameter for the thread, 0.9743 times the pitch, in job
// lengths. With u at 1 and a 1 in bolt the pitch is 3.175 mm, or 0.125 in, so at is 0.122 in.
void B_ANCHOR_BOLT(float d, float& at, float u) {
    const float inches = u > 1 ? d / 25.4f : d;
    // The row is the largest nominal size not above the bolt: 24 mm is 0.945 in and takes the
    // 0.875 in row. Below 0.25 in the first row serves, above 4 in the last.
    int i = 0;
    while (i < 23 && !(inches < kNominal[i + 1])) ++i;
    const float p = kPitch[i];
    at = 0.9743f * (u <= 1 ? p / 25.4f : p);
}

// Class 0, an input left blank, gives the same pressure as class 1. Class 3 with the psi factor
// 145.0326 gives 8.9 x 145.0326, about 1291 psi.
float skirt_foundation_pressure(float concrete_class, float stress_factor) {
    const int64_t k = std::clamp<int64_t>(trunc_to_int64(concrete_class), 0, 4);
    return kConcrete[k] * stress_factor;
}

float nut_dimension_mm(float dm) {
    constexpr float kAbove[15] = {16, 20, 24, 30, 36, 42, 48, 56, 64, 72, 80, 90, 100, 110, 120};
    constexpr float kNut[15] = {26, 34, 40, 51, 61, 72, 84, 94, 105, 117, 128, 145, 162, 173, 190};
    // Bolts of 16 mm or less take the 16 mm value.
    float dn = kNut[0];
    // There is no early exit: the thresholds rise, so the last one exceeded sets the value. A 25.4
    // mm bolt passes 16, 20 and 24 and ends with 40.
    for (int i = 0; i < 15; ++i)
        if (dm > kAbove[i]) dn = kNut[i];
    return dn;
}

// Needs the weight and moment words of SKIRT_RESULTS filled beforehand, and for chairs also the
// shell thickness, gusset allowable, modulus and skirt stress words handed to skirt_chair. Bolt
// size, bolt count and ring width are searched in nested loops, and the first layout that passes
// both the bolt and the foundation check is kept.
void skirt_base_ring(float Do, float esk, float fsk) {
    SKIRT_RESULTS& sr = engine().skirt_results;
    Cells<float, 192>& w = sr.word;
    const float u = ZTKS(comp::SHELL_SIDE);
    const float El = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float mm = u <= 1 ? 1 / 25.4f : 1.0f;  // one millimetre in job lengths
    const float fine = RC(1), coarse = RC(2);
    const float c1 = u <= 1 ? 1.0f : 25.0f, c2 = u <= 1 ? 100.0f : u == 2 ? 10.0f : 1.0f;
    // Converts N/mm2 to the job's stress unit: psi for u up to 1, unchanged for u of 2, kgf/mm2
    // otherwise.
    const float c3 = u <= 1 ? 145.0326f : u == 2 ? 1.0f : 0.101971f;
    const float W = w(skirt::kWFullOpen), M = w(skirt::kMomentO);
    w(skirt::kWFullBase) = W;
    w(skirt::kMomentBase) = M;
    w(skirt::kPlateAllow) = fsk;
    const float Dsi = Do - 2 * esk;

    // Bolt allowable and foundation pressure.
    const float bolt_mat = anchor_bolt_material();
    const float room = room_temperature();
    const float Re = support_property(6, bolt_mat, room);
    float Rmt = support_property(10, bolt_mat, room);
    if (Rmt <= 0) Rmt = support_property(1, bolt_mat, room, 21);
    // A given allowable wins outright. Otherwise the lower quotient governs: Re 240 and Rmt 400
    // give min(145.5, 193.9) = 145.5.
    const float fb = X(1573) > 0 ? X(1573) : std::min(Re / 1.65f, Rmt / 2.0625f);
    w(skirt::kBoltAllow) = w(skirt::kBoltAllow2) = fb;
    const float qc = skirt_foundation_pressure(X(1572), c3);
    w(skirt::kConcAllow) = qc;
    w(skirt::kConcClass) = X(1572) > 0 ? X(1572) : 1.0f;
    w(skirt::kConcFactor) = 1;
    const int chair = X(1571) > 0 ? trunc_to_int(X(1571)) : 1;

    const BOLT_TABLE& bt = engine().bolt_table;
    const int sizes = std::min<int>(kSizes, static_cast<int>(bt.rows));
    // Leaving here keeps the load and allowable words already written, but no layout words are
    // set.
    if (sizes < 1) {
        SEND_HOST_LINE("B_SKIRT_SUPPORT - no bolt table: the skirt's base ring is not designed");
        return;
    }
    auto thread = [&](float d) {
        float at = 0;
        B_ANCHOR_BOLT(d, at, u);
        return at;
    };

    int i = 1;
    float widen = 0;
    bool accepted = false;
    float db = 0, Dbc = 0, Dro = 0, Dri = 0, wo = 0, br = 0, gb = 0, hc = 0, Drm = 0;
    float N = 0, Fb = 0, Fr = 0, As = 0, Fbd = 0, Frd = 0, sb = 0, p = 0;
    int tries = 0, widenings = 0;
    // Both limits are needed. When even four bolts break the minimum spacing, the inner loop does
    // not run and tries stands still, so only the widening count can end the search.
    while (!accepted && tries < kSearchLimit && widenings <= kWideningLimit) {
        // 2. The ring for bolt size i.
        db = bt.size(i) * El;
        const float smin = bt.spacing(i) * El, e = bt.edge(i) * El;
        float r = bt.radial(i) * El;
        Dbc = B_ROUND_TO_STEP(Dsi + 2 * esk + 2 * r, 1.0f, fine);
        // Taken back from the rounded bolt circle, so that the inner diameter below follows the
        // circle really used and not the table clearance.
        r = (Dbc - Dsi - 2 * esk) / 2;
        Dro = B_ROUND_TO_STEP(2 * El + 2 * e + Dbc + widen, 1.0f, fine);
        Dri = B_ROUND_TO_STEP(Do - El - 2 * esk - 2 * r, 1.0f, fine);
        // 3. Proportions.
        const float wmin = 2 * db + 30 * mm;
        // Seeks an overhang wo of at least wmin and at most two thirds of the width br. Dri stays
        // fixed, so each change of Dro alters both and the test must be repeated. With 4 inside
        // the skirt and wo 9, br is 13 and wo becomes 8.67, then 8.44, closing on 8. If wmin lies
        // above that end value the two corrections alternate until the pass limit, and the fit
        // check after the search warns.
        for (int k = 0; k < 50; ++k) {
            wo = (Dro - Do) / 2;
            br = (Dro - Dri) / 2;
            gb = (Dbc - Do) / 2;
            hc = wo + coarse;
            if (hc < wmin) hc = B_ROUND_TO_STEP(wmin + fine, 1.0f, fine);
            const float a1 = db + 45 * mm, a2 = 1.5f * db + 10 * mm;
            const float a3 = std::max(wo, hc) - 10 * mm - db;
            // The upper limit on gb is applied first and the lower one second, so the lower one
            // prevails if they conflict. For a 24 mm bolt the lower limit is min(69, 46) = 46 mm.
            if (a3 < gb) gb = B_ROUND_TO_STEP(a3 - fine, 1.0f, fine);
            if (gb < std::min(a1, a2)) gb = B_ROUND_TO_STEP(std::min(a1, a2) + fine, 1.0f, fine);
            // Chair types 3 and 4 are not held to the overhang rules; they need only one pass for
            // hc and gb.
            if (chair > 2) break;
            if (wo >= wmin - 0.01f) {
                if (wo <= 2.0f / 3.0f * br) break;
                Dro = Do + 2 * (2.0f / 3.0f * br);
            } else {
                Dro = Do + 2 * wmin;
            }
        }
        Drm = Dri + br;
        // 4. Bolt count.
        int next_size = 0;
        // Bolts go in multiples of four while the pitch on the circle stays at or above smin. A
        // circle of 100 with smin 5 allows up to 60 bolts.
        for (N = 4; smin <= kPi * Dbc / N && tries < kSearchLimit; N += 4) {
            ++tries;
            // The moment acts as 4M/D around the circle, adding to the weight on the ring and
            // working against it in the bolts. With W 100, M 500 and both diameters 10, Fr is 300
            // and four bolts carry 25 each. Fb is negative when the weight outweighs the moment.
            Fr = W + safe_div(4 * M, Drm);
            Fb = safe_div(safe_div(4 * M, Dbc) - W, N);
            const float at = thread(db);
            const float dreq = std::sqrt(4 * std::fabs(Fb) / (kPi * fb)) + at;
            w(skirt::kThreadRed) = at;
            w(skirt::kBoltReq) = dreq;
            if (db - at < dreq) {
                for (int j = 1; j <= sizes; ++j) {
                    if (dreq < bt.size(j) * El - thread(bt.size(j) * El)) {
                        next_size = j;
                        break;
                    }
                }
                // A larger size that would do ends the count loop at once, so a bigger bolt is
                // preferred to more bolts. If the table has none, this count is still worked
                // through and the stress and pressure tests decide.
                if (next_size > i) break;
                next_size = 0;
            }
            const float ds = db - at;
            As = kPi / 4 * ds * ds;
            // The preload is half the allowable on the stress area, so the bolt stress cannot fall
            // below 0.5 fb. It also loads the ring with N times F0, which means that adding bolts
            // can raise the foundation pressure.
            const float F0 = 0.5f * fb * As;
            Fbd = std::max(F0, Fb);
            Frd = std::max(N * F0, Fr);
            sb = safe_div(Fbd, As);
            p = safe_div(Frd, br * kPi * Drm);
            w(skirt::kBoltDiaS) = ds;
            w(skirt::kBoltArea) = As;
            w(skirt::kPreload) = F0;
            w(skirt::kTorque) = 0.2f * F0 * db;
            w(skirt::kPreloadFactor) = 0.5f;
            w(skirt::kTorqueFactor) = 0.2f;
            if (sb > fb) {
                // Sent during the search for a layout that is then rejected, so it can appear even
                // when the final design passes.
                RC(rc::ICOMP) = 47;
                B_EMIT_MESSAGE(916, msg::NOTE, B_ROUND_TO_STEP(sb, 1.0f, c2), 0);
            }
            // The ring width at which the pressure would just equal qc with the mean diameter
            // held.
            w(skirt::kWidthReq) = safe_div(Frd, Drm * kPi * qc);
            if (sb <= fb && p <= qc) {
                accepted = true;
                break;
            }
        }
        if (accepted) break;
        // 5. The next size, a size large enough for the thread, or a wider
        // ring after the last size.
        if (next_size > 0) {
            i = next_size;
        } else if (i < sizes) {
            ++i;
        } else {
            // Widening enlarges only the outer diameter, and the sizes are tried again from the
            // smallest since the extra width may now satisfy the foundation.
            i = 1;
            widen += c1;
            ++widenings;
        }
    }
    // Written before the acceptance test, so after a failed search these words hold the last
    // values reached, not a design.
    w(skirt::kBoltLoad) = Fb;
    w(skirt::kNBolts) = N;
    w(skirt::kBoltCircle) = Dbc;
    w(skirt::kBaseMean) = Drm;
    w(skirt::kBaseLoad) = Fr;
    w(skirt::kBoltSize) = db;
    w(skirt::kBoltForce) = Fbd;
    w(skirt::kBaseForce) = Frd;
    w(skirt::kBaseWidth) = br;
    w(skirt::kOverhang) = wo;
    w(skirt::kBoltDist) = gb;
    w(skirt::kInnerLen) = hc;
    w(skirt::kBoltStress) = sb;
    w(skirt::kConcPress) = p;
    RC(rc::ICOMP) = 47;
    if (!accepted) {
        // No bolt size, count and ring width carries the loads.
        B_EMIT_MESSAGE(917, msg::LIMIT, sb, fb);
        return;
    }
    // 6. The accepted layout and its chair fit.
    const float pitch = kPi * Dbc / N;
    w(skirt::kBoltPitch) = pitch;
    // The same minimum as wmin in the search, with the same 0.01 tolerance. A misfit only warns;
    // the plates are still sized.
    const float wp = 30 * mm + 2 * db;
    const bool fit =
        chair <= 2 ? !(wo < wp - 0.01f || wo > 2.0f / 3.0f * br)
                   : !(wo > hc || hc < wp || gb < std::min(db + 45 * mm, 1.5f * db + 10 * mm) ||
                       gb > std::max(wo, hc) - 10 * mm - db);
    if (!fit) B_EMIT_MESSAGE(917, msg::WARNING, 0, 0);
    // 7. Nut and plate factors.
    const float dn = nut_dimension_mm(db / mm) * mm;
    w(skirt::kBoltHoleDia) = dn;
    w(skirt::kGussetHeight) = X(1544) > 0 ? X(1544) : 2 * wo;
    w(skirt::kGussetLen) = chair == 4 ? hc : wo;
    // 8. A ring without chairs.
    if (chair == 1) {
        // The overhang bends as a cantilever strip: moment p wo²/2 over modulus t²/6 gives t = wo
        // sqrt(3p/fsk). For p 5, fsk 150 and wo 100 this is 31.6.
        const float bearing = wo * std::sqrt(std::max(0.0f, 3 * safe_div(p, fsk)));
        float t = bearing;
        w(skirt::kPlateThk2) = bearing;
        if (Fb > 0) {
            const float uplift =
                std::sqrt(std::max(0.0f, safe_div(gb * 4 * N * Fb, fsk * kPi * Dsi)));
            t = std::max(bearing, uplift);
            w(skirt::kPlateThk1) = t;
        }
        const float tr = B_ROUND_TO_STEP(t, 1.0f, fine);
        w(skirt::kPlateThk) = tr;
        // The stresses invert the thickness formulas at the rounded thickness, so they show the
        // margin that rounding leaves.
        const float s_bearing = safe_div(3 * p * wo * wo, tr * tr);
        if (Fb > 0) {
            const float s_uplift = safe_div(Fb * gb * 4 * N, kPi * Dsi * tr * tr);
            w(skirt::kPlateStressBearing) = s_bearing;
            w(skirt::kPlateStressUplift) = s_uplift;
            w(skirt::kPlateStress) = std::max(s_bearing, s_uplift);
        } else {
            w(skirt::kPlateStress2) = s_bearing;
        }
        w(skirt::kGussetThk) = tr;
    }
    if (chair >= 2) {
        ChairLayout c;
        c.type = chair;
        c.wo = wo;
        c.hc = hc;
        c.gb = gb;
        c.db = db;
        c.dn = dn;
        c.pitch = pitch;
        c.L = w(skirt::kGussetHeight);
        c.p = p;
        c.Fb = Fb;
        c.Fbd = Fbd;
        c.N = N;
        c.Dsi = Dsi;
        c.eo = w(skirt::kOpenThk);
        c.fsk = fsk;
        c.fr = w(skirt::kGussetAllow);
        c.E = w(skirt::kEMod);
        c.fprime = w(skirt::kFSkirt2);
        skirt_chair(c);
    }
    // Set only when still zero, so a thickness already entered there is kept.
    if (ZTKS(comp::SUPPORT_FIRST) == 0) ZTKS(comp::SUPPORT_FIRST) = esk;
}

// Type 2 is completed in the first branch and returns; other types run on to the separate chairs.
// Both write many of the same result words, so their meaning depends on the chair type.
void skirt_chair(const ChairLayout& c) {
    Cells<float, 192>& w = engine().skirt_results.word;
    const float fine = RC(1);
    const float wo = c.wo, p = c.p, fsk = c.fsk;
    // Reduction of the cantilever thickness for support by the gussets: 1 at x = 0, 0.50 at x = 1,
    // and tending to 0.37 for long overhangs.
    auto ka_of = [](float x) {
        const float x3 = x * x * x;
        const float r = (1.81f * x3 + 1) / (2.97f * x3 + 1);
        return r * r;
    };
    const float bearing = std::sqrt(std::max(0.0f, 3 * safe_div(p, fsk)));
    if (c.type == 2) {
        // Chair of a continuous top ring: plate between the gussets.
        const float wc = wo;
        const float x = safe_div(wo, c.pitch), y = safe_div(wc, c.pitch);
        const float z = 1 - safe_div(c.dn, c.pitch);
        const float Kb = std::sqrt(std::max(0.0f, safe_div(3 * z * y, z + y * y)));
        const float Ka = ka_of(x);
        w(skirt::kPlateCoef) = Ka;
        w(skirt::kTopCoef) = Kb;
        float t = bearing * Ka * wo;
        if (c.Fb > 0) t = std::max(t, std::sqrt(std::max(0.0f, safe_div(c.Fb, fsk))) * Kb);
        const float t_r = B_ROUND_TO_STEP(t, 1.0f, fine);
        w(skirt::kPlateThk) = t_r;
        // Ka scales the thickness, so it enters the stress squared; at the unrounded bearing
        // thickness the result is exactly fsk.
        const float s_bearing = safe_div(3 * wo * wo * p, t_r * t_r) * Ka * Ka;
        if (c.Fb > 0)
            w(skirt::kPlateStressB) = std::max(s_bearing, safe_div(c.Fb * Kb * Kb, t_r * t_r));
        else
            w(skirt::kPlateStressB2) = s_bearing;
        // The top ring between the chairs, and the shell under it.
        const float yl = safe_div(wo, c.L), q = safe_div(p, c.fr);
        const float Lw = safe_div(c.L, wo);
        const float k3 = 1.8f * Lw * Lw * (yl * yl + 1) * (yl * yl + 1) * safe_div(c.fr, c.E);
        const float k1 = 2 / (2 * safe_div(wo, c.pitch) + 1);
        const float k2 = std::sqrt((3 * yl * yl + 1) * (3 * yl * yl + 1) + 3 * yl * yl);
        // The larger of a strength term, linear in the load, and a slenderness term under a cube
        // root. The stress formula below uses the same k2 and k3, and gives the allowable c.fr
        // when the thickness is exactly tr.
        const float tr = wo * std::max(k2 * q * k1, std::cbrt(k3 * q * k1));
        w(skirt::kLoadShare) = k1;
        w(skirt::kGussetCoefA) = k2;
        w(skirt::kGussetCoefB) = k3;
        w(skirt::kGussetReq) = tr;
        const float trr = B_ROUND_TO_STEP(tr, 1.0f, fine);
        w(skirt::kGussetThk) = trr;
        const float r = safe_div(wo, trr);
        w(skirt::kGussetStress) = std::max(k2, k3 * r * r) * p * k1 * r;
        const float lambda = safe_div(c.L, std::sqrt(c.Dsi * c.eo));
        // The cap of 0.2 is reached at lambda 2.5; k6 then falls from 1.5 at zero to about 1.39.
        const float nu1 = std::min(0.08f * lambda, 0.2f);
        const float k4 = 1 / (1.2f * std::sqrt(1 + 0.06f * lambda * lambda));
        const float k5 = 1 / (0.6f * std::sqrt(1 + 0.03f * lambda * lambda));
        const float k6 = 3 / (1 + std::sqrt(1 + 9 * nu1 * nu1));
        w(skirt::kLambda) = lambda;
        w(skirt::kLocalCoefA) = k4;
        w(skirt::kLocalCoefB) = k5;
        w(skirt::kNu1) = nu1;
        w(skirt::kLocalK) = k6;
        const float weo = safe_div(wo, c.eo);
        w(skirt::kLocalStress) =
            weo * weo * p * k1 * safe_div(wo, c.L) * safe_div(k5 + 6 * k4, 5 * k6);
        w(skirt::kLocalSafety) = 1.25f;
        return;
    }
    // Chair types 3 and 4: separate chairs with their own top plates.
    const bool four = c.type >= 4;
    // Type 4 spans the full bolt pitch. Type 3 uses the bolt size: db 24 and pitch 300 give L2 96
    // and L1 156, and a pitch of 200 would leave 56, so L1 stays at 96.
    const float L2 = four ? c.pitch : 4 * c.db;
    const float L1 = four ? c.pitch : std::max(4 * c.db, c.pitch - 6 * c.db);
    w(skirt::kSpan1) = 6 * c.db;
    w(skirt::kSpan2) = 4 * c.db;
    w(skirt::kSpan3) = c.pitch - 6 * c.db;
    w(skirt::kGussetDist) = L1;
    w(skirt::kGussetDist2) = L2;
    const float hl = safe_div(c.hc, L2), nl = 1 - safe_div(c.dn, L2);
    const float Kb = std::sqrt(std::max(0.0f, safe_div(3 * hl * nl, hl * hl + nl)));
    const float Ka = ka_of(safe_div(wo, L1));
    w(skirt::kPlateCoef) = Ka;
    w(skirt::kTopCoef) = Kb;
    const float ta = bearing * wo * Ka;
    w(skirt::kPlateReq) = ta;
    const float ta_r = B_ROUND_TO_STEP(ta, 1.0f, fine);
    w(skirt::kPlateThk) = ta_r;
    // Uses the design bolt force including preload, so unlike type 2 the top plate gets a
    // thickness even without uplift.
    const float tb = std::sqrt(std::max(0.0f, safe_div(c.Fbd, fsk))) * Kb;
    w(skirt::kTopReq) = tb;
    const float tb_r = B_ROUND_TO_STEP(tb, 1.0f, fine);
    w(skirt::kTopThk) = tb_r;
    w(skirt::kPlateStressC) = Ka * Ka * safe_div(3 * p * wo * wo, ta_r * ta_r);
    w(skirt::kTopStress) = safe_div(c.Fbd * Kb * Kb, tb_r * tb_r);
    w(skirt::kTopAllow) = fsk;  // the top plate is checked against the skirt allowable
    // Starts from the thinner of the two plates. A thicker gusset has a smaller psi, so the need
    // worked out at this starting thickness is on the high side once the gusset grows, and one
    // correction is enough.
    float tr = std::min(ta_r, tb_r);
    auto psi_of = [&](float t) {
        const float r = safe_div(wo, t);
        return 2.5f * r * r * safe_div(c.fr, c.E);
    };
    float psi = psi_of(tr);
    const float need = safe_div(c.Fbd * std::sqrt(1 + psi * psi), 2 * c.fr * wo);
    if (tr < need) {
        tr = B_ROUND_TO_STEP(need, 1.0f, fine);
        psi = psi_of(tr);
    }
    w(skirt::kGussetThk) = tr;
    w(skirt::kGussetSlender) = psi;
    const float root = std::sqrt(1 + psi * psi);
    w(skirt::kGussetStress) =
        four ? safe_div(root * c.Fbd, wo * tr) : safe_div(c.Fbd * root, 2 * wo * tr);
    const float lambda = safe_div(four ? c.pitch : 6 * c.db, std::sqrt(c.Dsi * c.eo));
    const float k4 = 1 / (1.2f * std::sqrt(1 + 0.6f * lambda * lambda));
    // Share of the shell's stress capacity used by the total bolt uplift; it keeps the sign of Fb
    // and so turns negative when the weight holds the skirt down.
    const float nu2 = safe_div(c.N * c.Fb, c.fprime * (1.25f * kPi) * c.Dsi * c.eo);
    const float nu1 = std::min(0.08f * lambda, 0.3f);
    const float K1 = bending_limit_factor(nu1, nu2);
    w(skirt::kLambda) = lambda;
    w(skirt::kLocalCoefA) = k4;
    w(skirt::kNu1) = nu1;
    w(skirt::kLocalK) = K1;
    w(skirt::kNu2) = nu2;
    w(skirt::kLocalStress) =
        safe_div(c.gb, c.L) * safe_div(c.Fb, c.eo * c.eo) * safe_div(k4, 1.25f * K1);
    w(skirt::kLocalSafety) = 1.25f;
    if (four) w(skirt::kFactor4) = 1;
}

}  // namespace hx
