/*
 * Judges flange stiffness by a rigidity index J, with 1 as the limit, for the operating and the
 * seating moment. The main routine takes the integral or the loose form, or weighs both when dual
 * is 1, may thicken the flange, and then copies the outcome to the XFL record, the report slots
 * and the rating cells. The alternative routine changes only its argument struct, apart from an
 * error message. Both read the current component from RC(10) and need moments, factors and moduli
 * already set in the arguments.
 */
#include "parts/flanges/flange_rigidity.h"

#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "parts/flanges/flange_messages.h"
#include "parts/flanges/flange_record.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// Codes judged by the thickness-cubed form. Codes 18 to 20 are not among them: they stay with the
// integral form at a smaller KI.
bool loose_type(float type) {
    const int c = trunc_to_int(type);
    return c == 16 || c == 17 || c == 31 || c == 32;
}

float factor_ki(float type) {
    const int c = trunc_to_int(type);
    // KI stands in the divisor, so 0.2 instead of 0.3 makes J one and a half times as large.
    float ki = (c >= 18 && c <= 20) ? 0.2f : 0.3f;
    if (X(30) > 0) ki = X(30);
    return ki;
}

float factor_kl() {
    return X(31) > 0 ? X(31) : 0.2f;
}

// Slot of the report table: 17 -> 1, 21 -> 2, 22 -> 3, 23 -> 4; with
// equipment kind 5 and flanges 18 and 22 both present, 18 -> 3 and 22 -> 4.
int rigidity_slot(int comp) {
    const bool kind5 =
        trunc_to_int(ZTKS(comp::TUBE_SIDE)) == 5 && component_exists(18) && component_exists(22);
    switch (comp) {
        case 17:
            return 1;
        case 21:
            return 2;
        case 18:
            return kind5 ? 3 : 0;
        case 22:
            return kind5 ? 4 : 3;
        case 23:
            return 4;
        default:
            return 0;
    }
}

struct Indices {
    float int_seat = 0, int_op = 0, loose_seat = 0, loose_op = 0;
};

Indices all_indices(const RigidityArgs& a, float ki, float kl) {
    Indices j;
    j.int_op = rigidity_integral(a.mo, a.v, a.lambda, a.e_design, a.g0, ki, a.h0);
    j.int_seat = rigidity_integral(a.mg, a.v, a.lambda, a.e_ambient, a.g0, ki, a.h0);
    j.loose_op = rigidity_loose(a.mo, a.e_design, a.t, kl, a.k);
    j.loose_seat = rigidity_loose(a.mg, a.e_ambient, a.t, kl, a.k);
    return j;
}

int current_component() {
    return trunc_to_int(RC(10));
}

// Both indices need the modulus at design and at ambient temperature: a
// missing one (0 or less) is an error, never an index of 0 that passes.
bool moduli_given(RigidityArgs& a) {
    a.no_modulus = 0;
    if (a.e_design > 0 && a.e_ambient > 0) return true;
    // When both moduli are missing, the design value is the one reported.
    B_EMIT_MESSAGE(kMsgFlangeZeroDivisor, msg::ERROR, 10.0f,
                   a.e_design > 0 ? a.e_ambient : a.e_design);
    // Test this flag before reading the indices: the zeros set next would otherwise look like J <=
    // 1.
    a.no_modulus = 1;
    a.j_seating = a.j_operating = 0;
    return false;
}

}  // namespace

float rigidity_integral(float m, float v, float lambda, float e, float g0, float ki, float h0) {
    const float den = lambda * e * g0 * g0 * ki * h0;
    // The negated test also refuses a NaN divisor, which den <= 0 would let through.
    if (!(den > 0) || !std::isfinite(den)) return 0;
    return 52.14f * v * m / den;
}

float rigidity_loose(float m, float e, float t, float kl, float k) {
    // ln K is 0 at K = 1 and negative below it, so there is no index there. With M = 100000, E =
    // 27000000, t = 2, KL = 0.2 and K = 1.5 the divisor is about 17.5 million and J about 0.62.
    if (!(k > 1)) return 0;
    const float den = e * t * t * t * kl * std::log(k);
    if (!(den > 0) || !std::isfinite(den)) return 0;
    return 109.4f * m / den;
}

int rigidity_option() {
    float o = X(142) > 0 ? X(142) : RC(241);
    int opt = trunc_to_int(o);
    if (opt != 1) opt = 2;
    // Tested last, so that it overrides a design option chosen above.
    if (trunc_to_int(X(1105)) == 2) opt = 1;
    return opt;
}

void B_FLG_RIGIDITY(RigidityArgs& a) {
    const float ki = factor_ki(a.type);
    const float kl = factor_kl();
    const int opt = rigidity_option();
    const int comp = current_component();
    XFL(xfl::RIG_KL) = kl;
    XFL(xfl::RIG_KI) = ki;
    a.raised = 0;
    a.option = static_cast<float>(opt);
    if (!moduli_given(a)) return;
    const bool may_raise = opt == 2 && a.given == 0;
    const float step = RC(1);
    float j_seat = 0, j_op = 0;
    if (a.dual == 1) {
        const Indices j = all_indices(a, ki, kl);
        // A non-zero cell counts as an operating integral index above 1, whatever int_op says. The
        // range test must come first because comp indexes the cell.
        const bool over = comp >= 1 && comp <= 200 && MCELL(5614 + comp) != 0;
        const bool loose_over = j.loose_seat > 1 || j.loose_op > 1;
        bool raise = false;
        // If only one form passes, it governs. If both fail, the integral form is kept and a
        // thicker flange is wanted: int_op 1.3 with a loose index of 1.1 gives verdict 1 and a
        // raise, but with both loose indices at 0.9 it gives verdict 2 and no raise.
        if (j.int_seat > 1 && loose_over) {
            a.verdict = 1;
            raise = true;
        } else if (j.int_seat > 1) {
            a.verdict = 2;
        } else if ((j.int_op > 1 || over) && loose_over) {
            a.verdict = 1;
            raise = true;
        } else if (j.int_op > 1) {
            a.verdict = 2;
        } else if (loose_over) {
            a.verdict = 1;
        } else {
            // Both forms pass, so the thinner one governs; a tie or a missing loose thickness goes
            // to the integral form.
            a.verdict = (a.tkas <= a.otkas || a.otkas <= 0) ? 1 : 2;
        }
        if (raise && may_raise && step > 0) {
            // The indices are not recomputed after this step, so the record pairs the raised t
            // with the J of the old one.
            a.t += step;
            a.raised = 1;
        }
        if (a.verdict == 2) {
            j_seat = j.loose_seat;
            j_op = j.loose_op;
        } else {
            j_seat = j.int_seat;
            j_op = j.int_op;
        }
        // The caller receives the loose indices whichever form governs; the governing pair goes to
        // the record.
        a.j_seating = j.loose_seat;
        a.j_operating = j.loose_op;
    } else if (loose_type(a.type)) {
        a.verdict = 0;
        j_op = rigidity_loose(a.mo, a.e_design, a.t, kl, a.k);
        j_seat = rigidity_loose(a.mg, a.e_ambient, a.t, kl, a.k);
        int steps = 0;
        // J falls with the cube of t, so stepping converges: J = 1.2 at t = 2 with a step of 0.125
        // becomes about 1.0004 at 2.125 and 0.84 at 2.25, where it stops. A step of 0 would never
        // end the loop, hence the test.
        while (may_raise && step > 0 && (j_op > 1 || j_seat > 1)) {
            if (++steps > kFlangeStepBound) {
                B_EMIT_MESSAGE(kMsgFlangeBound, msg::LIMIT, a.t, j_op > j_seat ? j_op : j_seat);
                break;
            }
            a.t += step;
            a.raised = 1;
            j_op = rigidity_loose(a.mo, a.e_design, a.t, kl, a.k);
            j_seat = rigidity_loose(a.mg, a.e_ambient, a.t, kl, a.k);
        }
        a.g0 = 0;
        a.j_seating = j_seat;
        a.j_operating = j_op;
    } else {
        a.verdict = 0;
        j_op = rigidity_integral(a.mo, a.v, a.lambda, a.e_design, a.g0, ki, a.h0);
        j_seat = rigidity_integral(a.mg, a.v, a.lambda, a.e_ambient, a.g0, ki, a.h0);
        // One step only: the integral form does not take t, so repeating it here could not lower
        // J.
        if (may_raise && step > 0 && (j_op > 1 || j_seat > 1)) {
            a.t += step;
            a.raised = 1;
        }
    }
    // The rigidity record of the flange report.
    XFL(xfl::RIG_MO) = a.mo;
    XFL(xfl::RIG_MG) = a.mg;
    XFL(xfl::RIG_V) = a.v;
    XFL(xfl::RIG_LAMBDA) = a.lambda;
    XFL(xfl::RIG_E_DESIGN) = a.e_design;
    XFL(xfl::RIG_E_AMBIENT) = a.e_ambient;
    XFL(xfl::RIG_G0) = a.g0;
    XFL(xfl::RIG_H0) = a.h0;
    XFL(xfl::RIG_TYPE) = a.type;
    XFL(xfl::RIG_T) = a.t;
    XFL(xfl::RIG_K) = a.k;
    XFL(xfl::RIG_J_SEATING) = j_seat;
    XFL(xfl::RIG_J_OPERATING) = j_op;
    XFL(xfl::RIG_CORROSION) = a.corrosion;
    a.option = static_cast<float>(opt);
    if (comp >= 1 && comp <= 200) A(27, comp) = static_cast<float>(a.lambda_choice);
    const int slot = rigidity_slot(comp);
    if (slot > 0 && a.mawp_mode == 0) {
        auto& s = engine().flange_tables.rigidity_slots;
        const int words[15] = {xfl::RIG_MO, 311, 312, 313, 314, 315, 316, 317,
                               318,         319, 320, 321, 322, 323, 324};
        // Four slots lie side by side in each row, so row 2 of slot 3 is element 7. The seating
        // moment is left out of the list and goes to row 18.
        for (int row = 1; row <= 15; ++row) s(4 * (row - 1) + slot) = XFL(words[row - 1]);
        s(4 * 17 + slot) = XFL(xfl::RIG_MG);
    }
    // Pressure estimates of the rating pages: a = (2 - J) Pd - tol when
    // J <= 1, else Pd - tol.
    const bool rated = (comp >= 17 && comp <= 23) || (comp >= 81 && comp <= 90);
    if (rated && opt == 2) {
        A(24, comp) = j_op;
        const int units = trunc_to_int(ZTKS(comp::SHELL_SIDE));
        const float tol = units == 2 ? 0.0007f : units == 3 ? 0.00007f : 0.1f;
        // With J = 0.8, Pd = 150 and tol = 0.1 the estimate is 1.2 * 150 - 0.1 = 179.9; with J
        // above 1 it is 149.9.
        const float pa = j_op <= 1 ? (2.0f - j_op) * a.pd - tol : a.pd - tol;
        const float pb = j_seat <= 1 ? (2.0f - j_seat) * a.pd - tol : a.pd - tol;
        // The lower estimate goes to the 4800 cells and the higher to the 4814 cells, whichever
        // condition each came from.
        MCELL(4800 + comp) = pa < pb ? pa : pb;
        MCELL(4814 + comp) = pa < pb ? pb : pa;
    }
    engine().flange_tables.rigidity_verdict = a.verdict;
    engine().flange_tables.rigidity_raised = a.raised;
}

void B_FLG_RIGIDITY_ALT(RigidityArgs& a) {
    const float ki = factor_ki(a.type);
    const float kl = factor_kl();
    a.option = static_cast<float>(rigidity_option());
    // With option 1 the moduli are not checked, and a missing one simply yields an index of 0.
    if (trunc_to_int(a.option) == 2 && !moduli_given(a)) return;
    const int comp = current_component();
    if (a.dual == 1 && a.loose_form != 1) {
        const Indices j = all_indices(a, ki, kl);
        const bool over = comp >= 1 && comp <= 200 && MCELL(5614 + comp) != 0;
        const bool loose_over = j.loose_seat > 1 || j.loose_op > 1;
        // The loose form governs only when the integral one fails and the loose one passes. Unlike
        // the main routine, thicknesses are not compared when both pass.
        if ((j.int_seat <= 1 && j.int_op <= 1 && !over) || loose_over) {
            a.verdict = 1;
            a.j_seating = j.int_seat;
            a.j_operating = j.int_op;
        } else {
            a.verdict = 2;
            a.j_seating = j.loose_seat;
            a.j_operating = j.loose_op;
        }
    } else if (a.loose_form == 1 || loose_type(a.type)) {
        a.verdict = 0;
        a.j_seating = rigidity_loose(a.mg, a.e_ambient, a.t, kl, a.k);
        a.j_operating = rigidity_loose(a.mo, a.e_design, a.t, kl, a.k);
        a.g0 = 0;
    } else {
        a.verdict = 0;
        a.j_seating = rigidity_integral(a.mg, a.v, a.lambda, a.e_ambient, a.g0, ki, a.h0);
        a.j_operating = rigidity_integral(a.mo, a.v, a.lambda, a.e_design, a.g0, ki, a.h0);
    }
}

}  // namespace hx
