// B_OVRDIM: the lengths of the vessel along its axis once the pressure
// parts, flanges and bundle are sized: each end's cylinder and overall
// length, the shell length, the length over the tubesheets and the overall
// length; then the bundle removal length, the baffle spans and results, and
// the stiffening-ring coverage checks of a kettle.
#include "parts/assembly/overall_dimensions.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/engine_state.h"
#include "data/run_control.h"
#include "entry/results_writer.h"
#include "parts/assembly/support_common.h"
#include "parts/bundle/kettle_lengths.h"
#include "parts/bundle/tube_spans.h"
#include "parts/tubesheets/shell_band_loads.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr int kClearance = 14;  // RUN_CONTROL: 2 in or 50 mm

// Up to the thickness step; a length of 0 stays 0 (the rounding would shift
// it below 0 by its tolerance).
float round_up(float v) {
    return v != 0 ? B_ROUND_TO_STEP(v, 1.0f, RC(1)) : 0.0f;
}

// Flanges of these types give no spacer length: their B, v or S..o value becomes 0 while the full
// stack is still counted, and the difference shortens the cylinder or shell beside them.
bool open_type(int64_t f) {
    const auto t = trunc_to_int64(ZTYP(f));
    return t == 14 || t == 41 || t == 42 || t == 54 || t == 55;
}

// Flange stack s(f): thickness less facing depth plus hub.
float stack(int64_t f) {
    return ZTKS(f) - ZDIMB(f) + ZDIMC(f);
}

// The stacks of one end's flange pair (A, w) and the same as spacers (B, v).
struct EndStacks {
    // A and B belong to the first flange of the pair, w and v to the second. For a flange that is
    // not open the two values are equal and cancel in the length sums.
    float A = 0, w = 0, B = 0, v = 0;
};

// The lengths of one end (cylinder i, head i + 3); returns its stacks.
EndStacks end_lengths(int64_t i, int64_t p1, int64_t p2, float u) {
    EndStacks s;
    const int64_t h = i + 3;
    s.A = stack(p1);
    s.w = stack(p2);
    // From here w + A - B - v is the stack of the open flanges alone. With stacks of 3 and 4 and
    // only the second open, it is 4 + 3 - 3 - 0 = 4.
    s.B = open_type(p1) ? 0.0f : s.A;
    s.v = open_type(p2) ? 0.0f : s.w;
    // An end with neither part keeps its lengths unchanged, but the caller still gets the stacks.
    const bool cylinder = ZMAT(i) > 0, head = ZMAT(h) > 0;
    if (!cylinder && !head) return s;

    // A bonnet (head without cylinder) takes the tubesheet-side stack.
    if (head) {
        // A rear cover of type 5 without a cylinder is left out: the stack is not added to its
        // values.
        if (!cylinder && !(i == 3 && ZTYP(comp::REAR_COVER) == 5)) {
            // Once per run: a repeat takes back what the step added before
            // unless the head calculation has set the values anew since.
            BONNET_STACK_MEMORY& m = engine().bonnet_stack;
            const auto j = static_cast<std::size_t>(h);
            // Say the straight length was 10 and the stack 2, leaving 12. A repeat finds 12, takes
            // 2 off and adds 2 again. If the head calculation has put 10 back, the comparison
            // fails and 2 is simply added. Both values are tested separately because either may
            // have been reset alone.
            if (m.set[j] && ZNO(h) == m.left_straight[j]) ZNO(h) -= m.added[j];
            if (m.set[j] && ZDIMB(h) == m.left_depth[j]) ZDIMB(h) -= m.added[j];
            ZNO(h) += s.B;
            ZDIMB(h) += s.B;
            m.added[j] = s.B;
            m.left_straight[j] = ZNO(h);
            m.left_depth[j] = ZDIMB(h);
            m.set[j] = true;
        }
        // For this cylinder type the depth is taken from the shell-side value and replaces what
        // was there, including a stack just added. It must therefore follow the bonnet step.
        if (ZTYP(i) == 26) ZDIMB(h) = ZDIMD(comp::SHELL_SIDE_2);
    }
    if (cylinder) {
        float L = 0;
        if (ZDIMA(h) > 0) {
            // With the overall length of the end known, the cylinder is what remains after the
            // head depth and the open flanges. An overall length of 30, a depth of 8 and no open
            // flange leave 22. This is the inverse of the sum that builds ZDIMA(h) further down.
            L = ZDIMA(h) - ZDIMB(h) - s.w - s.A + s.B + s.v;
        } else if (ZDIMD(i) <= 0) {
            // With neither an overall nor a given cylinder length, the cylinder is its own ZDIMC
            // between the two spacer stacks.
            L = s.B + ZDIMC(i) + s.v;
            if (i == 4 && ZTKS(comp::TUBE_SIDE) == 3) {
                // The shell cover cylinder of a floating head must also enclose the inner head,
                // its flange, the tubesheet and the bolting. L4 adds these up with an allowance of
                // 6.5 u and three bolt diameters.
                const float L4 = round_up(
                    6.5f * u + 3 * ZOD(comp::BODY_BOLTING_FIRST + 1) +
                    ZTKS(comp::REAR_TUBESHEET_FLANGE) - ZDIMB(comp::REAR_TUBESHEET_FLANGE) +
                    ZTKS(comp::REAR_TUBESHEET) + ZTKS(comp::REAR_TUBESHEET_VALUES) -
                    ZDIMF(comp::FRONT_TUBESHEET) + ZTKS(comp::BODY_GASKET_FIRST + 1) +
                    ZDIMA(comp::REAR_COVER) + ZTKS(comp::SHELL_COVER) - ZDIMB(comp::SHELL_COVER) -
                    ZTKS(comp::BODY_GASKET_LAST) - s.w);
                // When X(202) is 5 this enclosing length is taken alone; otherwise it acts as a
                // lower limit on the length from the spacers.
                L = X(202) == 5 ? L4 : std::max(L, L4);
            }
        } else {
            const float Dg = ZDIMD(i), f1 = 1.0f;
            // The given length less the open flange stacks. For Dg = 20, both stacks 3 and the
            // second flange open, g = 20 - 3 - 3 + 3 + 0 = 17. That stands because the spacers
            // plus 1 fit within 20; where they do not fit, Dg is added on top of the spacers
            // instead.
            const float g = Dg - s.w - s.A + s.B + s.v;
            if (g >= 0)
                L = s.B + f1 + s.v <= Dg ? g : s.B + s.v + Dg;
            else if (s.w > 0 || s.A > 0)
                L = Dg;
            else if (s.v > 0 || s.B > 0)
                L = s.B + s.v + Dg;
            else
                L = g;
        }
        // For a floating head's shell cover a given cylinder length overrides the choice made
        // above, with the open flanges taken off and no test whether the spacers fit.
        if (i == 4 && ZTKS(comp::TUBE_SIDE) == 3 && ZDIMA(h) <= 0 &&
            ZDIMD(comp::SHELL_COVER_CYLINDER) > 0)
            L = ZDIMD(comp::SHELL_COVER_CYLINDER) - s.w - s.A + s.B + s.v;
        L = round_up(L);
        // A negative remainder is stored as 0, so the flanges and head alone then make up the end.
        ZDIMA(i) = L < 0 ? 0.0f : L;
    }
    // For these rear head types with a type 5 cover, the end is the flange value plus the head
    // depth and no cylinder enters. In the other cases an overall length already present is kept,
    // and only an open one is summed from its parts.
    if (i == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 51 && ZTYP(comp::REAR_HEAD_CYLINDER) < 70 &&
        ZTYP(comp::REAR_COVER) == 5)
        ZDIMA(comp::REAR_COVER) = ZDIMG(comp::REAR_TUBESHEET_FLANGE) + ZDIMB(comp::REAR_COVER);
    else if (ZDIMA(h) <= 0)
        ZDIMA(h) = s.w + s.A - s.B - s.v + ZDIMA(i) + ZDIMB(h);
    // Filed before the flat-head deduction below, so it keeps the length from the full end.
    A(21, i) = ZDIMA(h) - ZDIMB(h);
    ZDIMH(h) = ZDIMA(h);
    // A flat head at the front (rear) end with the joint record 118 (119).
    const int64_t joint_record = i == 2 ? comp::EXP_JOINT_RECORD_1 : comp::EXP_JOINT_RECORD_2;
    // The deduction applies to the front and rear ends only, not to the shell cover. The
    // tubesheet's ZDIMC comes off, and the copy in ZDIMH is renewed so that both lengths stay
    // equal.
    if (i <= 3 && ZTYP(h) == 1 && ZMAT(joint_record) > 0) {
        const int64_t ts = i == 2 ? comp::FRONT_TUBESHEET : comp::REAR_TUBESHEET;
        ZDIMA(h) -= ZDIMC(ts);
        ZDIMH(h) = ZDIMA(h);
    }
    return s;
}

// A cylinder of these two types changes how the tubesheet edges enter the overall length of a
// fixed-tubesheet unit.
bool joined_cylinder(int64_t i) {
    return ZTYP(i) == 32 || ZTYP(i) == 33;
}

// Largest vapour nozzle (location 8) with its dome head.
float largest_vapour_nozzle() {
    // Stays 0 when no nozzle has location 8, which the U-tube branch reads as no vapour nozzle.
    // The dome head of nozzle j is component j + 10 and counts only if it has a material.
    float c = 0;
    for (int64_t j = 61; j <= 70; ++j) {
        if (ZNO(j) != 8) continue;
        c = std::max(c, ZOD(j));
        if (ZMAT(j + 10) > 0) c = std::max(c, ZOD(j + 10));
    }
    return c;
}

// 12.105 step 1: the length needed to pull a removable bundle.
void bundle_removal_length(float u) {
    // A fixed tubesheet bundle is not pulled, so its removal length is left alone.
    if (ZTKS(comp::TUBE_SIDE) == 1) return;
    const float a6 = B_ROUND_TO_STEP(6 * u, -1.0f, RC(1));
    const float Lt = ZDIMB(comp::TUBES);
    // The usual pull is the rear cover, the allowance and the tube length. The two X(202) cases
    // below replace the cover by half the shell's ZDIMH or drop it.
    float pull = ZDIMA(comp::REAR_COVER) + a6 + Lt;
    if (X(202) == 7)
        pull = ZDIMH(comp::SHELL) / 2 + a6 + Lt;
    else if (X(202) == 8)
        pull = a6 + Lt;
    // Rounded up to a whole unit, so 287.3 becomes 288; a value given in X(151) then replaces it.
    A(19, comp::TUBES) = B_ROUND_TO_STEP(pull, 1.0f, 1.0f);
    if (X(151) > 0) A(19, comp::TUBES) = X(151);
}

void baffle_results() {
    if (X(1227) == 8) return;
    float span = 0, k = 0, kl = 0;
    // The spans are worked out before the results are written; the three values returned here are
    // not used further.
    B_TUBE_SPANS(span, k, kl, ZTKS(comp::FRONT_TUBESHEET));
    // Counts are held as floats and are cut, not rounded, on their way to integer results: 2.9 is
    // written as 2.
    auto whole = [](float v) { return static_cast<int32_t>(trunc_to_int64(v)); };
    write_result_real("BafEndLngAtFrHd", cell::baffle_end_length_front());
    write_result_real("BafEndLngAtReHd", cell::baffle_end_length_rear());
    write_result_real("BafSpcIn", ZDIMD(comp::BAFFLES));
    write_result_real("BafSpcOut", ZDIMF(comp::BAFFLES));
    write_result_real("BafSpcCenInOut", cell::baffle_central_spacing());
    write_result_real("BafSpcCenHShl", cell::baffle_centre_spacing());
    write_result_int("BafSupNumIn", whole(cell::inlet_support_count()));
    write_result_int("BafSupNumOut", whole(cell::outlet_support_count()));
    write_result_int("BafSupNumInterm", whole(cell::intermediate_support_count()));
    write_result_int("BafSupNum", whole(A(20, comp::BAFFLES)));
    write_result_int("SuppNumCenNoz", whole(cell::central_nozzle_support_count()));
    write_result_int("SuppNumatCenHShl", whole(cell::shell_centre_support_count()));
    write_result_real("BafNum", ZNO(comp::BAFFLES));
    write_result_real("BafSpcCC", ZDIME(comp::BAFFLES));
    write_result_real("BafThk", ZTKS(comp::BAFFLES));
    write_result_real("BafOD", ZOD(comp::BAFFLES));
    write_result_real("BafCutPerc", ZDIMB(comp::BAFFLES));
}

// The line-of-support flag of the kettle reducer's large-end junction
// (A24(183): 1 the junction is no line of support, 2 it is one) as the
// fixed-tubesheet analysis filed it with load case n (1 to 4) of its
// shell-band table (word 37 of row n). Record 183 holds only the last
// case's junctions, so the four cases are read from the table.
float ring_flag(int n) {
    constexpr int kSupportFlagWord = 37;
    return shell_band_table(engine().shell_band, n, kSupportFlagWord);
}

// The stiffening rings of a kettle under external pressure
// must cover the kettle and reducer lengths.
void kettle_checks() {
    if (trunc_to_int64(ZDIMG(comp::GENERAL_CODES)) >= 2) return;
    // Only the size of the external pressure matters, so either sign starts the checks and 0 skips
    // them.
    const float E = std::fabs(RC(rc::SHELL_EXTERNAL_PRESSURE));
    if (E <= 0) return;
    if (ZTKS(comp::TUBE_SIDE) == 1 && ZTYP(comp::SHELL) == 60) {
        // One case among 2 to 4 with flag 2 is enough to make the junction a line of support;
        // otherwise case 1 decides. This has to be filed before the next test, which ends the
        // checks when the flag is above 1.
        const bool any2 = ring_flag(2) == 2 || ring_flag(3) == 2 || ring_flag(4) == 2;
        A(24, comp::KETTLE_CYLINDER_RING) = any2 ? 2.0f : ring_flag(1);
    }
    if (X(203) != 6 || cell::cylinder_given_design_length(comp::KETTLE_CYLINDER) > 0 ||
        A(24, comp::KETTLE_CYLINDER_RING) > 1)
        return;
    // A number of rings divides the length into one more bay than there are rings: 3 rings at a
    // spacing of 20 cover 4 * 20 = 80.
    const float L1 = (ZNO(comp::KETTLE_CYLINDER_RING) + 1) * A(18, comp::KETTLE_CYLINDER_RING),
                L2 = (ZNO(comp::SHELL_RING) + 1) * A(18, comp::SHELL_RING);
    const float L3 = cell::kettle_reducer_largest_length();
    // The length to be covered. A fixed-tubesheet kettle uses the total that the mirrored-shell
    // branch of B_OVRDIM stored in ZNO; other kettles add their parts and a third of the shell
    // cover's length.
    const float Lk = ZTKS(comp::TUBE_SIDE) == 1
                         ? ZNO(comp::KETTLE_CYLINDER)
                         : ZDIMA(comp::SHELL) + ZDIMA(comp::KETTLE_REDUCER) +
                               ZDIMA(comp::KETTLE_CYLINDER) - ZNO(comp::SHELL_COVER) +
                               ZDIMA(comp::SHELL_COVER) / 3;
    if (L1 < Lk) {
        RC(rc::ICOMP) = 127;
        B_EMIT_MESSAGE(843, msg::WARNING, 0.0f, 0.0f);
    }
    // Unlike the kettle cylinder, the reducer and the shell are reported only when they are also
    // thinner than the part next to them. Each warning is charged to its own component.
    if (L3 < Lk && ZTKS(comp::KETTLE_REDUCER) < ZTKS(comp::KETTLE_CYLINDER)) {
        RC(rc::ICOMP) = 126;
        B_EMIT_MESSAGE(844, msg::WARNING, 0.0f, 0.0f);
    }
    if (L2 < Lk && ZTKS(comp::SHELL) < ZTKS(comp::KETTLE_REDUCER)) {
        RC(rc::ICOMP) = 1;
        B_EMIT_MESSAGE(845, msg::WARNING, 0.0f, 0.0f);
    }
}

}  // namespace

// The ends come first because the shell branches use the cover lengths. One branch per bundle kind
// then sets the shell and tubesheet lengths, these are rounded, and the overall length is summed
// from the rounded values. Bundle removal, baffle results and kettle checks read the finished
// lengths and so come last.
void B_OVRDIM() {
    host_status_line(1, " B_OVRDIM - Calculation of overall dimensions");
    const float u = length_factor();
    const float kind = ZTKS(comp::TUBE_SIDE);
    const float Lt = ZDIMB(comp::TUBES);
    // The front tubesheet's offset depends on whether the first body gasket exists: ZDIMC with a
    // gasket, ZDIMG without one.
    const float d0 = ZMAT(comp::BODY_GASKET_FIRST) > 0 ? ZDIMC(comp::FRONT_TUBESHEET)
                                                       : ZDIMG(comp::FRONT_TUBESHEET);

    // 2. The ends: front, rear, shell cover.
    end_lengths(comp::FRONT_HEAD_CYLINDER, comp::FRONT_HEAD_FLANGE, comp::FRONT_COVER_FLANGE, u);
    end_lengths(comp::REAR_HEAD_CYLINDER, comp::REAR_HEAD_FLANGE, comp::REAR_COVER_FLANGE, u);
    // Only these stacks are kept, since the floating head branch may work out the cover cylinder
    // again. The rear cover flange serves both as the second flange of the rear end and as the
    // first of this one.
    const EndStacks cover = end_lengths(comp::SHELL_COVER_CYLINDER, comp::REAR_COVER_FLANGE,
                                        comp::SHELL_COVER_FLANGE, u);

    // 3. Shell-side stacks.
    float e8 = ZDIMF(comp::FRONT_TUBESHEET);
    if (kind == 5) e8 = ZMAT(comp::BODY_GASKET_FIRST + 4) > 0 ? ZDIMC(comp::FRONT_TUBESHEET) : 0.0f;
    float S21 = ZTKS(comp::BODY_FLANGE_FIRST + 4) - ZDIMB(comp::BODY_FLANGE_FIRST + 4) +
                ZDIME(comp::BODY_FLANGE_FIRST + 4) + ZDIMC(comp::BODY_FLANGE_FIRST + 4);
    // S21o - S21 is 0 for an ordinary flange and -S21 for an open one. Adding the pair to a shell
    // length thus shortens it by the flange stack only where the flange is open; S22 and S23 work
    // alike.
    const float S21o = open_type(21) ? 0.0f : S21;
    float S22 = ZDIME(comp::BODY_FLANGE_FIRST + 5) + ZTKS(comp::BODY_FLANGE_FIRST + 5) +
                ZDIMC(comp::BODY_FLANGE_FIRST + 5);
    // This combination takes the facing depth off instead of adding ZDIME, as the function stack
    // does.
    if (RC(rc::CODE_OPTION) == 3 && ZTYP(comp::BODY_FLANGE_FIRST + 4) == 41)
        S22 = ZTKS(comp::BODY_FLANGE_FIRST + 5) - ZDIMB(comp::BODY_FLANGE_FIRST + 5) +
              ZDIMC(comp::BODY_FLANGE_FIRST + 5);
    const float S22o = open_type(22) ? 0.0f : S22;
    const float S23 = ZTKS(comp::BODY_FLANGE_LAST) - ZDIMB(comp::BODY_FLANGE_LAST) +
                      ZDIME(comp::BODY_FLANGE_LAST) + ZDIMC(comp::BODY_FLANGE_LAST);
    const float S23o = open_type(23) ? 0.0f : S23;
    const float Tt = ZTKS(comp::FRONT_TUBESHEET) + ZTKS(comp::REAR_TUBESHEET) +
                     ZTKS(comp::FRONT_INNER_TUBESHEET) + ZTKS(comp::REAR_INNER_TUBESHEET) +
                     ZTKS(comp::FRONT_TUBESHEET_VALUES) + ZTKS(comp::REAR_TUBESHEET_VALUES);
    const float bundle_ends = cell::front_tube_projection() + cell::rear_tube_projection();

    // Set back on each run, because only the mirrored shell branch raises both counts to 2.
    ZNO(comp::SHELL) = 1;
    ZNO(comp::KETTLE_REDUCER) = 0;
    if (kind == 1 && ZTYP(comp::SHELL) != 60) {
        // 4. Fixed tubesheets.
        ZDIMA(comp::REAR_TUBESHEET) =
            Lt - bundle_ends - ZDIMC(comp::FRONT_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET);
        A(16, comp::SHELL) = ZDIMA(comp::REAR_TUBESHEET) - ZDIMG(comp::FRONT_TUBESHEET) -
                             ZDIMG(comp::REAR_TUBESHEET);
        // The tube length less all tubesheets and tube projections, with e8 added at both ends.
        // For Lt = 240, Tt = 4, projections of 0.25 and e8 = 0.125, the shell is 236.
        ZDIMA(comp::SHELL) = Lt - Tt - bundle_ends + 2 * e8;
        if (ZDIMD(comp::SHELL) > 0) {
            // The tubesheet distance moves by the same amount as the shell, so the difference must
            // be taken before the computed shell length is overwritten. A computed 236 and a given
            // 240 add 4.
            ZDIMA(comp::REAR_TUBESHEET) += ZDIMD(comp::SHELL) - ZDIMA(comp::SHELL);
            ZDIMA(comp::SHELL) = ZDIMD(comp::SHELL);
        }
        ZDIMA(comp::FRONT_INNER_TUBESHEET) = ZDIMA(comp::REAR_TUBESHEET_VALUES) =
            ZDIMA(comp::REAR_TUBESHEET);
    } else if (kind == 1) {
        // 5. A mirrored shell: two shell pieces and reducers about a centre
        // cylinder.
        ZDIMA(comp::REAR_TUBESHEET) =
            Lt - ZDIMC(comp::FRONT_TUBESHEET) - ZDIMC(comp::REAR_TUBESHEET) - bundle_ends;
        // The centre cylinder takes what the two shell pieces and two reducers leave of the length
        // between the tubesheets, so their lengths must already be set.
        ZDIMA(comp::KETTLE_CYLINDER) = (Lt - Tt - bundle_ends + 2 * e8) -
                                       2 * (ZDIMA(comp::SHELL) + ZDIMA(comp::KETTLE_REDUCER));
        // Adding the parts together again gives the full shell length, which the kettle checks
        // read later.
        ZNO(comp::KETTLE_CYLINDER) =
            2 * (ZDIMA(comp::SHELL) + ZDIMA(comp::KETTLE_REDUCER)) + ZDIMA(comp::KETTLE_CYLINDER);
        ZNO(comp::SHELL) = 2;
        ZNO(comp::KETTLE_REDUCER) = 2;
        A(16, comp::SHELL) = ZDIMA(comp::REAR_TUBESHEET) - ZDIMG(comp::FRONT_TUBESHEET) -
                             ZDIMG(comp::REAR_TUBESHEET);
        ZDIMA(comp::FRONT_INNER_TUBESHEET) = ZDIMA(comp::REAR_TUBESHEET_VALUES) =
            ZDIMA(comp::REAR_TUBESHEET);
    } else if (kind == 2) {
        // 6. U-tube bundles: the shell reaches past the bends.
        const float c = largest_vapour_nozzle();
        // The extra 4 u applies only with a type 1 shell cover and no vapour nozzle; with a
        // nozzle, 1.75 times its diameter provides the room instead.
        const float a7 = ZTYP(comp::SHELL_COVER) == 1 && c == 0 ? 4 * u : 0.0f;
        // Rounded before use, since the same cover length is added and taken off again below and
        // must cancel exactly.
        ZDIMA(comp::SHELL_COVER) = round_up(ZDIMA(comp::SHELL_COVER));
        const float Lb = 1.75f * c + a7 + ZTKS(comp::SHELL_COVER) + ZOD(comp::SHELL) / 2 + e8 -
                         ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::FRONT_INNER_TUBESHEET) -
                         ZTKS(comp::FRONT_TUBESHEET_VALUES) - cell::front_tube_projection() + Lt;
        // A given shell length replaces the computed one, including the further half diameter that
        // X(1814) = 3 adds.
        float Ls = ZDIMD(comp::SHELL) > 0 ? ZDIMD(comp::SHELL)
                                          : Lb + (X(1814) == 3 ? ZOD(comp::SHELL) / 2 : 0.0f);
        Ls = round_up(Ls);
        ZDIMA(comp::REAR_TUBESHEET_VALUES) =
            Lt - ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::FRONT_INNER_TUBESHEET) -
            ZTKS(comp::FRONT_TUBESHEET_VALUES) - cell::front_tube_projection();
        ZDIMA(comp::REAR_TUBESHEET) =
            ZMAT(comp::BODY_FLANGE_LAST) > 0 ? Ls : Ls + ZDIMA(comp::SHELL_COVER);
        // Without a last body flange the distance above includes the shell cover, which comes off
        // again here unless the other shell flange exists. With neither flange x is Ls + cover -
        // cover = Ls.
        const float x = ZMAT(comp::BODY_FLANGE_FIRST + 5) > 0
                            ? ZDIMA(comp::REAR_TUBESHEET)
                            : ZDIMA(comp::REAR_TUBESHEET) - ZDIMA(comp::SHELL_COVER);
        ZDIMA(comp::SHELL) = x - S22 + S22o + S21o - S21;
        // Turns the shell-side distance into one that includes the front tubesheet: e8 and d0 come
        // off and the tubesheet thicknesses are added.
        ZDIMA(comp::FRONT_INNER_TUBESHEET) = ZDIMA(comp::REAR_TUBESHEET) - e8 - d0 +
                                             ZTKS(comp::FRONT_TUBESHEET) +
                                             ZTKS(comp::FRONT_TUBESHEET_VALUES);
    } else if (kind == 3) {
        // 7. Floating heads.
        float a = 0;
        if (ZTYP(comp::SHELL_COVER) == 1 || ZTYP(comp::SHELL_COVER) == 4) {
            ZDIMA(comp::REAR_TUBESHEET) = ZDIMD(comp::SHELL) > 0
                                              ? ZDIMD(comp::SHELL)
                                              : ZDIMB(comp::REAR_COVER) + RC(kClearance) -
                                                    cell::front_tube_projection() + Lt + e8;
            // With these cover types the last body flange closes the shell, so its stack S23 is
            // corrected for in place of S22.
            ZDIMA(comp::SHELL) = ZDIMA(comp::REAR_TUBESHEET) - S21 + S21o - S23 + S23o;
        } else {
            // A given cover cylinder length is applied again using the stacks kept from the end
            // calculation, without the rounding done there.
            if (X(202) == 5 && ZDIMD(comp::SHELL_COVER_CYLINDER) > 0)
                ZDIMA(comp::SHELL_COVER_CYLINDER) =
                    ZDIMD(comp::SHELL_COVER_CYLINDER) - cover.w - cover.A + cover.B + cover.v;
            // The cover length counts only when no flange separates the cover from the shell. It
            // enters the computed tubesheet distance and is taken off again for the shell and the
            // inner distance.
            a = ZMAT(comp::BODY_FLANGE_FIRST + 5) > 0 || ZMAT(comp::BODY_FLANGE_LAST) > 0
                    ? 0.0f
                    : ZDIMA(comp::SHELL_COVER);
            // Without a given length, the shell is found by working back from the rear end of the
            // tubes: tubesheets, gasket and floating head flange come off, then three bolt
            // diameters and 0.5 u.
            ZDIMA(comp::REAR_TUBESHEET) =
                ZDIMD(comp::SHELL) > 0
                    ? ZDIMD(comp::SHELL)
                    : Lt - cell::rear_tube_projection() - ZTKS(comp::REAR_TUBESHEET) -
                          ZTKS(comp::REAR_TUBESHEET_VALUES) - ZTKS(comp::REAR_INNER_TUBESHEET) -
                          ZTKS(comp::BODY_GASKET_FIRST + 4) + ZDIMF(comp::FRONT_TUBESHEET) -
                          ZTKS(comp::REAR_TUBESHEET_FLANGE) + ZDIMB(comp::REAR_TUBESHEET_FLANGE) -
                          3 * ZOD(comp::BODY_BOLTING_FIRST + 1) - 0.5f * u -
                          ZTKS(comp::FRONT_TUBESHEET) - ZTKS(comp::FRONT_INNER_TUBESHEET) -
                          ZTKS(comp::FRONT_TUBESHEET_VALUES) - cell::front_tube_projection() + a;
            ZDIMA(comp::SHELL) = S21o - S22 + S22o - S21 - a + ZDIMA(comp::REAR_TUBESHEET);
        }
        ZDIMA(comp::FRONT_INNER_TUBESHEET) = ZDIMA(comp::REAR_TUBESHEET) - d0 +
                                             ZTKS(comp::FRONT_TUBESHEET) +
                                             ZTKS(comp::FRONT_TUBESHEET_VALUES) - e8 - a;
        ZDIMA(comp::REAR_TUBESHEET_VALUES) = ZDIMA(comp::FRONT_INNER_TUBESHEET);
    } else if (kind == 4) {
        // 8. Kettles.
        B_NOZZLE_SPACING(S21, S21, e8, d0);
    } else if (kind == 5) {
        // 9. No tube side: the given shell length throughout.
        ZDIMA(comp::SHELL) = ZDIMA(comp::REAR_TUBESHEET) = ZDIMA(comp::FRONT_INNER_TUBESHEET) =
            ZDIMA(comp::REAR_TUBESHEET_VALUES) = ZDIMD(comp::SHELL);
    }

    // 10. Rounding.
    ZDIMA(comp::SHELL) = round_up(ZDIMA(comp::SHELL));
    ZDIMA(comp::REAR_TUBESHEET) = round_up(ZDIMA(comp::REAR_TUBESHEET));
    ZDIMA(comp::FRONT_INNER_TUBESHEET) = round_up(ZDIMA(comp::FRONT_INNER_TUBESHEET));
    ZDIMA(comp::REAR_TUBESHEET_VALUES) = round_up(ZDIMA(comp::REAR_TUBESHEET_VALUES));
    // The covers are rounded only when positive, so an absent cover's 0 or a negative value passes
    // unchanged into the sums.
    if (ZDIMA(comp::FRONT_COVER) > 0) ZDIMA(comp::FRONT_COVER) = round_up(ZDIMA(comp::FRONT_COVER));
    if (ZDIMH(comp::FRONT_COVER) > 0) ZDIMH(comp::FRONT_COVER) = round_up(ZDIMH(comp::FRONT_COVER));
    if (ZDIMA(comp::REAR_COVER) > 0) ZDIMA(comp::REAR_COVER) = round_up(ZDIMA(comp::REAR_COVER));
    if (ZDIMA(comp::SHELL_COVER) > 0) ZDIMA(comp::SHELL_COVER) = round_up(ZDIMA(comp::SHELL_COVER));

    // 11. Overall length.
    const bool extended =
        kind == 1 && ZNO(comp::REAR_TUBESHEET) == 3 && (joined_cylinder(2) || joined_cylinder(3));
    // In the extended case the part of the tubesheet thickness beyond ZDIMF and ZDIMG adds to the
    // length. A thickness of 3 with 0.25 and 0.5 adds 2.25.
    const float ef = extended ? ZTKS(comp::FRONT_TUBESHEET) - ZDIMF(comp::FRONT_TUBESHEET) -
                                    ZDIMG(comp::FRONT_TUBESHEET)
                              : 0.0f;
    const float er = extended ? ZTKS(comp::REAR_TUBESHEET) - ZDIMF(comp::REAR_TUBESHEET) -
                                    ZDIMG(comp::REAR_TUBESHEET)
                              : 0.0f;
    float ex = 0;
    if (ZTYP(comp::REAR_HEAD_CYLINDER) >= 81 && ZTYP(comp::REAR_HEAD_CYLINDER) <= 83) {
        ex = ZTKS(comp::FLANGE_JOINT_VALUES_FIRST) + ZTKS(comp::BODY_GASKET_FIRST + 1);
        ZDIMD(comp::FLANGE_JOINT_VALUES_FIRST) = ex;
    }
    // Fixed tubesheets replace the flange joint value by their own correction, which takes off
    // ZDIMG at each joined end when ZNO of the rear tubesheet is 2.
    if (kind == 1) {
        ex = (joined_cylinder(2) && ZNO(comp::REAR_TUBESHEET) == 2 ? -ZDIMG(comp::FRONT_TUBESHEET)
                                                                   : 0.0f) +
             (joined_cylinder(3) && ZNO(comp::REAR_TUBESHEET) == 2 ? -ZDIMG(comp::REAR_TUBESHEET)
                                                                   : 0.0f);
    }
    // With a joined front cylinder in the extended case the bare shell length is the base, because
    // ef and er already add the tubesheets.
    const float m = kind == 1 && joined_cylinder(2) && ZNO(comp::REAR_TUBESHEET) == 3
                        ? ZDIMA(comp::SHELL)
                        : ZDIMA(comp::FRONT_INNER_TUBESHEET);
    // Ends of 20 and 24, no shell cover, no corrections and a middle length of 240 give 284.
    ZDIMA(comp::FRONT_TUBESHEET_VALUES) = ZDIMA(comp::REAR_COVER) + ZDIMA(comp::FRONT_COVER) +
                                          ZDIMA(comp::SHELL_COVER) + ef + er + ex + m;
    // For these rear head types the rear cover and the correction ex are left out, and the shell
    // cover closes the length.
    if (kind == 3 && ZTYP(comp::REAR_HEAD_CYLINDER) > 50 && ZTYP(comp::REAR_HEAD_CYLINDER) < 70)
        ZDIMA(comp::FRONT_TUBESHEET_VALUES) = ZDIMA(comp::FRONT_INNER_TUBESHEET) +
                                              ZDIMA(comp::FRONT_COVER) + ZDIMA(comp::SHELL_COVER);
    // A U-tube shell without a last body flange already has its cover inside the inner distance,
    // so only the front cover is added. This comes last and overrides the general sum.
    if (kind == 4 || (kind == 2 && ZMAT(comp::BODY_FLANGE_LAST) <= 0))
        ZDIMA(comp::FRONT_TUBESHEET_VALUES) =
            ZDIMA(comp::FRONT_INNER_TUBESHEET) + ZDIMA(comp::FRONT_COVER);

    // Needs the rear cover length in its rounded form, so it follows the rounding step.
    bundle_removal_length(u);
    baffle_results();
    kettle_checks();
}

}  // namespace hx
