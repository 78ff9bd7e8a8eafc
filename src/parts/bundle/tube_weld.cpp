/*
 * Sizes the weld between a tube and its tubesheet and finds the load it can carry. Stresses and
 * dimensions give the tube strength, the design strength and a rule size per weld kind; a loop
 * then raises the sizes the user left free, while seal welds leave it before the rules apply. The
 * results fill this weld's words in the shared write buffer, which are cleared first and must be
 * complete before the record is stored. Last come the check of tube pitch against weld diameter
 * and the joint loads kept in the engine state.
 */
#include "parts/bundle/tube_weld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "data/record_word_ref.h"
#include "data/tube_joint_data.h"
#include "parts/bundle/tube_weld_record.h"
#include "run/messages.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

// UW-20.6 rule factors: fillet 2.73, groove 1.76, combined 1.07.
constexpr float kFilletRule = 2.73f;
constexpr float kGrooveRule = 1.76f;
constexpr float kCombinedRule = 1.07f;
// UW-20.6 weld strengths: groove 0.85 pi, fillet 0.55 pi.
constexpr float kGrooveStrength = 0.85f * kPi;
constexpr float kFilletStrength = 0.55f * kPi;
constexpr float kThroat = 0.70710677f;
// The size steps that one weld may take: far more than any weld needs
// (a weld of 50 t) and a bound on the iteration.
constexpr int kMaxPasses = 1000;

// Word n (1..100) of record 2 of the write buffer: the weld record
// (TubeWeldRecord, tube_weld_record.h).
WordLvalue W(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, 100 + n, at);
}

// The rule size sqrt(E^2 + factor Q) - E of UW-20.6.
float rule_size(float e, float factor, float q) {
    // Setting a weld strength c pi Sw a (0.67 a + do) equal to the design strength gives a
    // quadratic in a; this is its positive root, with a factor near 1 / (0.67 c), such as 1 /
    // (0.67 * 0.55) = 2.71 for a fillet. For do = 1, t = 0.1, equal stresses and full strength, Q
    // is 0.09 and E 0.75: the fillet needs 0.149, the groove 0.099.
    const float r = e * e + factor * q;
    return r > 0 ? std::sqrt(r) - e : 0.0f;
}

// Groove strength Fg = 0.85 pi Sw ag (0.67 ag + do) of UW-20.6(b).
float groove_strength(float sw, float ag, float od) {
    return kGrooveStrength * sw * ag * (0.67f * ag + od);
}

}  // namespace

void B_TUBE_WELD(float& kind, float& od, float& t, float& st, float& sts, float& groove_in,
                 float& fillet_in, float& size, float& ts_temp, float& tube_temp,
                 float& strength_kind, float& groove, float& fillet, float& design_strength,
                 float& yield) {
    // The weld record is written whole: none of its words keeps what an
    // earlier component left in the shared write buffer. Only its own words
    // (record 2 words 21 to 65): the rest of the tubes' two records stays as
    // the tubes' cylinder calculation left it.
    clear_words(engine().records.write.word, tweld::word(0),
                tweld::word(sizeof(TubeWeldRecord) - sizeof(float)));

    const int jt = trunc_to_int(ZDIMD(comp::TUBES));
    const int sk = trunc_to_int(strength_kind);
    // Seal or strength weld: the joint type decides, the strength kind
    // overrides; neither leaves a strength weld.
    bool seal = false;
    if (jt == 4 || jt == 6 || jt == 7 || jt == 8 || jt == 10) seal = true;
    if (sk == 3) seal = true;
    if (sk == 1 || sk == 2) seal = false;

    int k = trunc_to_int(kind);
    if (k < 1 || k > 4) k = 1;
    const float gi = groove_in;
    const float fi = fillet_in;
    float s = size;

    // UW-20.6: Sw, fw and the tube strength Ft = pi St t (do - t).
    const float sw = std::min(st, sts);
    // Above 1 when the tubesheet is the weaker material, which enlarges the rule sizes: St = 20
    // and Sts = 16 give Sw = 16 and fw = 1.25.
    const float fw = sw > 0 ? st / sw : 1.0f;
    const float ft = kPi * st * t * (od - t);
    float fd_load = design_strength;
    if (!(fd_load > 0) || fd_load > ft) fd_load = ft;
    if (sk == 1) fd_load = ft;
    design_strength = fd_load;
    const float fd = ft > 0 ? fd_load / ft : 1.0f;

    const float q = fw * t * (od - t) * fd;
    const float e = 0.75f * od;
    const float ar_f = rule_size(e, kFilletRule, q);
    const float ar_g = rule_size(e, kGrooveRule, q);
    const float ar_c = 2.0f * rule_size(e, kCombinedRule, q);
    // Partial strength drops the floor of one wall thickness. Otherwise, with do = 1 and t = 0.1,
    // a groove rule size of 0.099 is lifted to 0.1.
    const float g_min = sk == 2 ? 0.0f : t;
    const float step = 0.05f * t;

    float ag = 0.0f, af = 0.0f;
    switch (k) {
        case 1:
            af = fi > 0 ? fi : s;
            break;
        case 2:
            if (gi > 0) {
                ag = gi;
            } else {
                // Written before the loop as well, because a seal weld leaves the loop before its
                // rules are applied and the undersize message still reads REQUIRED_SIZE.
                W(tweld::GROOVE_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = std::max(ar_g, g_min);
                ag = s > 0 ? s : W(tweld::REQUIRED_SIZE);
            }
            break;
        case 3: {
            const float r = std::max(ar_c, g_min);
            W(tweld::COMBINED_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = r;
            const float half = s / 2 > 0 ? s / 2 : r / 2;
            af = fi > 0 ? fi : half;
            ag = gi > 0 ? gi : half;
            s = af + ag;
            break;
        }
        default:
            ag = gi > 0 ? gi : step + s / 2;
            af = fi > 0 ? fi : s / 2 - step;
            s = af + ag;
            break;
    }

    float fg = 0.0f, fg_used = 0.0f, ff = 1.0f, ar_f2 = ar_f;
    // Groove strength, its share of the tube strength and the fillet rule
    // size after that share (UW-20.6(c)).
    auto groove_share = [&] {
        // Everything here depends on ag, so the lambda has to run again after ag changes, or Fg,
        // ff and the kind 4 fillet size go stale.
        fg = groove_strength(sw, ag, od);
        fg_used = std::min(fg, ft);
        if ((k == 3 || k == 4) && ft > 0) W(tweld::GROOVE_SHARE) = fg_used / ft;
        const float base = fd * ft;
        // The base is the design strength, so ff is the part left to the fillet, 0 once the groove
        // carries it all. With do = 1, t = 0.1, equal stresses, full strength and ag = 0.05, Fg /
        // Ft is 0.488 and ff 0.512, and the fillet rule size falls from 0.149 to 0.080.
        ff = base > 0 ? std::max(0.0f, 1.0f - fg_used / base) : 1.0f;
        ar_f2 = rule_size(e, kFilletRule, q * ff);
    };

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        groove_share();
        if (seal) break;
        switch (k) {
            case 1:
                W(tweld::FILLET_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = std::max(ar_f, g_min);
                break;
            case 2:
                W(tweld::GROOVE_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = std::max(ar_g, g_min);
                break;
            case 3:
                W(tweld::COMBINED_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = std::max(ar_c, g_min);
                break;
            default: {
                const float r = std::max(ar_f2 + ag, g_min);
                W(tweld::COMBINED_RULE_SIZE) = W(tweld::REQUIRED_SIZE) = r;
                // The leg becomes what the required total leaves beside the groove, which can
                // shrink it as well as enlarge it: a total of 0.130 with a groove of 0.05 sets
                // 0.080. A leg given by the user stays.
                if (!(fi > 0) && r >= af && r > ag) {
                    af = r - ag;
                    s = af + ag;
                }
                break;
            }
        }
        bool changed = false;
        // FILLET_RULE_SIZE is filled for kind 1 and stays at the cleared zero for the others, so
        // only kind 1 steps here; GROOVE_RULE_SIZE does the same for kind 2 below. With t = 0.1, a
        // leg of 0.13 against 0.149 takes four steps of 0.005 to 0.15. A zero leg is not stepped:
        // a strength weld takes REQUIRED_SIZE after the loop.
        if (step > 0 && !(fi > 0) && af > 0 && af < W(tweld::FILLET_RULE_SIZE)) {
            af += step;
            s = af;
            changed = true;
        }
        if (step > 0 && !(gi > 0) && ag > 0 && ag < W(tweld::GROOVE_RULE_SIZE)) {
            ag += step;
            s = ag;
            changed = true;
        }
        if (k == 3) {
            if (af > ag && !(gi > 0))
                ag = af;
            else if (af <= ag && !(fi > 0))
                af = ag;
        }
        if (!changed) break;
        if (k == 4) {
            if (!(fi > 0)) af = ag;
            if (!(gi > 0)) ag += step;
        }
    }

    // Final sizes by kind.
    switch (k) {
        case 1:
            if (!(af > 0)) af = !(s > 0) && !(fi > 0) ? W(tweld::REQUIRED_SIZE) : s;
            ag = 0.0f;
            groove_share();
            W(tweld::GROOVE_SHARE) = 0.0f;
            break;
        case 2:
            if (!(ag > 0)) ag = !(s > 0) && !(gi > 0) ? W(tweld::REQUIRED_SIZE) : s;
            groove_share();
            af = 0.0f;
            W(tweld::GROOVE_SHARE) = 1.0f;
            break;
        case 3: {
            // The total is what counts for kind 3: it is split evenly even when the user gave both
            // sizes, so 0.06 and 0.08 become 0.07 each. std::max needs its explicit float because
            // W() returns a WordLvalue.
            float total = ag + af;
            if (!(gi > 0) && !(fi > 0)) total = std::max<float>(total, W(tweld::REQUIRED_SIZE));
            af = ag = total / 2;
            groove_share();
            break;
        }
        default:
            groove_share();
            break;
    }

    // UW-20.6 strengths of the weld as built.
    const float ac = ag + af;
    size = ac;
    const float f_fillet = kFilletStrength * sw * af * (0.67f * af + od);
    const float f_seal = 0.55f * sw * kPi * od * ac;
    // Each part is capped at Ft, but the sum can reach 2 Ft, so the strengths stored by case are
    // capped again.
    const float f_weld = fg_used + std::min(f_fillet, ft);
    // With joint type 5 and t = 0.1, a weld of 0.13 has a throat of 0.092 and gets factor 1; one
    // of 0.15 has 0.106 and gets 2.
    const float load_factor = (jt == 5 && ac > 0 && kThroat * ac < t) ? 1.0f : 2.0f;
    const float rule_of_kind[4] = {ar_f, ar_g, ar_c, ar_f2};

    W(tweld::KIND) = static_cast<float>(k);
    W(tweld::TUBE_OD) = od;
    W(tweld::TUBE_WALL) = t;
    W(tweld::TUBE_ALLOWABLE) = st;
    W(tweld::TUBESHEET_ALLOWABLE) = sts;
    W(tweld::GROOVE_DEPTH) = ag;
    W(tweld::FILLET_LEG) = af;
    W(tweld::WELD_SIZE) = ac;
    W(tweld::WELD_ALLOWABLE) = sw;
    W(tweld::GROOVE_STRENGTH) = fg;
    W(tweld::GROOVE_STRENGTH_USED) = fg_used;
    W(tweld::TUBE_STRENGTH) = ft;
    if (k == 2) W(tweld::GROOVE_SHARE) = 1.0f;
    W(tweld::FW) = fw;
    W(tweld::TUBESHEET_TEMPERATURE) = ts_temp;
    W(tweld::TUBE_TEMPERATURE) = tube_temp;
    W(tweld::WELD_SIZE_PRINTED) = ac;
    W(tweld::SEAL_STRENGTH) = f_seal;
    W(tweld::WELD_LENGTH) = kPi * od;
    W(tweld::WELD_SIZE_LOADS) = ac;
    W(tweld::STRENGTH_CASE) = strength_kind;
    W(tweld::FILLET_STRENGTH) = f_fillet;
    W(tweld::FILLET_STRENGTH_USED) = std::min(f_fillet, ft);
    W(tweld::RULE_SIZE_FIRST) = ar_f;
    W(tweld::RULE_SIZE_FIRST + 1) = ar_g;
    W(tweld::RULE_SIZE_FIRST + 2) = ar_c;
    W(tweld::RULE_SIZE_FIRST + 3) = ar_f2;
    W(tweld::DESIGN_STRENGTH) = fd_load;
    W(tweld::FD) = fd;
    W(tweld::FF) = ff;
    W(tweld::STRENGTH_BY_CASE_FIRST) = ft;
    W(tweld::STRENGTH_BY_CASE_FIRST + 1) = std::min(f_weld, ft);
    W(tweld::FILLET_THROAT) = kThroat * af;
    W(tweld::GROOVE_THROAT) = kThroat * ag;
    W(tweld::MAX_LOAD_BY_CASE_FIRST) = load_factor * ft;
    W(tweld::MAX_LOAD_BY_CASE_FIRST + 1) = std::min(load_factor * f_weld, load_factor * ft);
    W(tweld::RULE_SIZE_OF_KIND) = rule_of_kind[k - 1];
    W(tweld::LOAD_FACTOR) = load_factor;
    W(tweld::THROAT) = kThroat * ac;
    W(tweld::TUBE_YIELD) = yield;
    W(tweld::SEAL) = seal ? 1.0f : 0.0f;

    A(18, comp::TUBES) = seal ? f_seal : f_weld;
    A(27, comp::BAFFLES) = kThroat * ac;
    A(28, comp::BAFFLES) = f_seal;

    // A size fixed by the user, or that of a seal weld, is not grown and may end below the rule
    // size.
    if (W(tweld::REQUIRED_SIZE) > ac) {
        RC(rc::ICOMP) = 38;
        if (seal)
            B_EMIT_MESSAGE(929, msg::NOTE, 0, 0);
        else
            B_EMIT_MESSAGE(120, msg::WARNING, ac, W(tweld::REQUIRED_SIZE));
    }

    int64_t not_stored = 0;
    DSKIO(2, 1, 2, 38, not_stored);

    // Neighbouring welds must not overlap: the weld's outer diameter
    // against the tube pitch.
    const float p = (k == 1 || k == 3) ? af : ag;
    if (!seal && p > 0) {
        // A tube of 1.0 with a leg of 0.15 needs 1.30. At a pitch of 1.25 the pitch is widened to
        // just that, so neighbouring welds touch, unless X(1154) is above 0: then the pitch stays
        // and the warning carries both values.
        const float d = ZOD(comp::TUBES) + 2 * p;
        if (d > ZDIMA(comp::TUBES)) {
            if (X(1154) > 0) {
                B_EMIT_MESSAGE(801, msg::WARNING, ZDIMA(comp::TUBES), d);
            } else {
                ZDIMA(comp::TUBES) = d;
                B_EMIT_MESSAGE(800, msg::WARNING, d, 0);
            }
        }
    }
    if (!(strength_kind > 0) && seal) strength_kind = 3.0f;

    groove = ag;
    fillet = af;

    TUBE_JOINT_DATA& j = engine().tube_joint;
    // These repeat the record's figures for both strength cases, so that they outlast the write
    // buffer, which other components also use.
    j.word(TUBE_JOINT_DATA::WELD_TUBE_STRENGTH) = ft;
    j.word(TUBE_JOINT_DATA::WELD_STRENGTH) = std::min(f_weld, ft);
    j.word(TUBE_JOINT_DATA::WELD_LMAX_TUBE) = load_factor * ft;
    j.word(TUBE_JOINT_DATA::WELD_LMAX) = std::min(load_factor * f_weld, load_factor * ft);
}

}  // namespace hx
