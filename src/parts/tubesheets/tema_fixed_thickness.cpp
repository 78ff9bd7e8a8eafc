/*
 * Finds a fixed tubesheet's thickness by trial, since tube length and the stiffness ratio depend
 * on the thickness sought. A starting thickness goes into tema_fixed_iteration, which calls
 * tema_fixed_step for the trial, takes the largest bending, shear and floor thickness as the next
 * trial, and stops once the two agree closely. Within a step the order matters: length feeds J and
 * Fq, these feed Pd and the effective pressures, and those feed the thicknesses. No state is kept
 * between calls; everything travels in the input and result structs.
 */
#include "parts/tubesheets/tema_fixed_thickness.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

float tema_f_factor(float x) {
    if (x <= 0.02f) return 1.0f;
    if (x >= 0.05f) return 0.8f;
    // The line meets both limits: x = 0.02 gives 1.0, 0.03 gives about 0.933 and 0.05 gives 0.8.
    return 1.1333f - 6.666f * x;
}

float tema_bolting_pressure(float moment, float g, float f_shell, bool no_flange) {
    // The negated comparison also sends a NaN moment to the zero result.
    if (no_flange || !(moment > 0.0f)) return 0.0f;
    const float denominator = g * g * g * f_shell * f_shell;
    if (!(denominator > 0.0f)) return 0.0f;
    return 6.2f * moment / denominator;
}

float tema_start_thickness(float given, float g_corroded, float g, float ps, float pt,
                           float one_psi, float allowable, float floor, float step) {
    // A given thickness is returned as it is, neither rounded to the step nor raised to the floor.
    if (given > 0.0f) return given;
    if (!(allowable > 0.0f)) return 0.0f;
    const float psx = ps > 0.0f ? ps : one_psi;
    const float ptx = pt > 0.0f ? pt : one_psi;
    const float t = std::max({g_corroded / 2.0f * std::sqrt(psx / allowable),
                              g / 2.0f * std::sqrt(ptx / allowable), floor});
    return B_ROUND_TO_STEP(t, 1.0f, step);
}

namespace {

float largest_abs(std::initializer_list<float> values) {
    float m = 0.0f;
    for (float v : values) m = std::max(m, std::fabs(v));
    return m;
}

// Guards the divisors and roots of tema_fixed_step. The shell_od test keeps the Pd denominator
// positive, and pitch must exceed tube_od only when dl asks for a shear check, which divides by 1
// - d/pitch.
bool formulas_apply(const TemaFixedStepInput& in) {
    const float tube_term = in.e_tube * in.tube_wall * (in.tube_od - in.tube_wall) * in.tube_count;
    if (!(in.g > 0.0f) || !(in.ts > 0.0f) || !(in.allowable > 0.0f) || !(in.eta > 0.0f))
        return false;
    if (!(in.e_shell > 0.0f) || !(in.e_sheet > 0.0f) || !(tube_term > 0.0f)) return false;
    if (!(in.shell_od - 3.0f * in.ts > 0.0f)) return false;
    if (in.dl != 0.0f && !(in.pitch > in.tube_od)) return false;
    return true;
}

}  // namespace

TemaFixedStep tema_fixed_step(const TemaFixedStepInput& in, float thickness) {
    TemaFixedStep s;
    if (!formulas_apply(in)) return s;

    // Length between the tubesheets at this thickness.
    if (in.corroded) {
        // The corroded trial is already the net thickness, so the tube-side allowance comes off
        // the length separately at both ends; the new state adds the whole allowance to the
        // thickness first.
        s.total_thickness = thickness;
        s.length = in.tube_length - 2.0f * thickness - 2.0f * in.tube_side_allowance;
    } else {
        s.total_thickness = thickness + in.sheet_allowance;
        s.length = in.tube_length - 2.0f * s.total_thickness;
    }
    if (!(s.total_thickness > 0.0f)) return s;
    if (in.pair_front > 0.0f && in.pair_rear > 0.0f && in.e_front > 0.0f) {
        const float ratio = in.pair_rear / in.pair_front;
        // The two lengths add up to twice the common length. With equal moduli and a rear sheet
        // twice as thick, the cube is 8, so the rear gets 2L/9 and the front 16L/9.
        const float l_rear =
            2.0f * s.length / (1.0f + ratio * ratio * ratio * in.e_rear / in.e_front);
        s.length = in.rear ? l_rear : 2.0f * s.length - l_rear;
    }
    // Fq divides by the length, so a trial too thick for the tubes must not leave it zero or
    // negative.
    if (s.length <= 0.0f) s.length = 1.0f;

    const float g = in.g, ts = in.ts, do_s = in.shell_od;
    const float d = in.tube_od, tt = in.tube_wall, n = in.tube_count;
    const float bore = (d - 2.0f * tt) / g;
    s.ft = 1.0f - n * bore * bore;
    s.k = in.e_shell * ts * (do_s - ts) / (in.e_tube * tt * (d - tt) * n);
    s.fs = 1.0f - n * (d / g) * (d / g);

    // Without an element dj equals g, which makes dj_term zero.
    const float dj = in.with_element ? std::max(in.dj, 0.0f) : g;

    // Joint factor: 1 without the element, 0 with it unless its spring rate
    // gives J = L SJ/(pi Es (Do - ts) ts + L SJ).
    s.j = in.with_element ? 0.0f : 1.0f;
    if (in.with_element && in.spring_rate > 0.0f) {
        const float ls = s.length * in.spring_rate;
        s.j = ls / (kPi4 * 1e6f * in.e_shell * (do_s - ts) * ts + ls);
    }

    const float gt = g / s.total_thickness;
    const float stiffness =
        300.0f * ts * in.e_shell / (s.k * s.length * in.e_sheet) * (gt * gt * gt);
    s.fq = 0.25f + (in.f_shell - 0.6f) * std::pow(stiffness, 0.25f);
    if (s.fq < 1.0f) s.fq = 1.0f;

    // A given J replaces the computed one here, before jkf, Pd and both pressure factors read it;
    // Fq does not depend on J.
    if (in.with_element && in.j_given > 0.0f) s.j = in.j_given;
    const float j = s.j;
    const float jkf = 1.0f + j * s.k * s.fq;

    // The modulus in millions and the expansion coefficients in millionths cancel, so no power of
    // ten appears.
    s.pd = 4.0f * j * in.e_shell * ts *
           (in.shell_rise * in.shell_alpha - in.tube_rise * in.tube_alpha) /
           ((do_s - 3.0f * ts) * jkf);

    const float dj_term = (dj / g) * (dj / g) - 1.0f;
    s.ps_factor = (0.4f * j * (1.5f + s.k * (1.5f + s.fs)) - 0.5f * (1.0f - j) * dj_term) / jkf;
    s.ps_eff = s.ps_factor * in.ps;
    s.pt_factor = (1.0f + 0.4f * j * s.k * (1.5f + s.ft)) / jkf;
    s.pt_eff = s.pt_factor * in.pt;

    const float psx = s.ps_eff, ptx = s.pt_eff, pd = s.pd, pbs = in.pbs, pbt = in.pbt;
    const bool halves = j != 0.0f;
    // False only when J is zero and neither design pressure is negative; the tube side then works
    // from the design pressures instead of the effective ones.
    const bool either_negative_or_joint = in.pt < 0.0f || in.ps < 0.0f || j > 0.0f;

    // Effective pressures for bending.
    if (in.option == 0) {
        s.p_bs = largest_abs({psx, pbs, psx - pbs});
        if (halves)
            s.p_bs = std::max(s.p_bs, largest_abs({(psx - pd) / 2.0f, (psx - pd - pbs) / 2.0f,
                                                   (pd + pbs) / 2.0f}));
        if (either_negative_or_joint) {
            if (psx > 0.0f) {
                s.p_bt = largest_abs({ptx + pbt});
                if (halves) s.p_bt = std::max(s.p_bt, largest_abs({(pd + ptx + pbt) / 2.0f}));
            } else {
                // A shell pressure at or below zero adds to the tube-side load: ptx = 100 and psx
                // = -20 give 120 before bolting.
                s.p_bt = largest_abs({ptx - psx + pbt});
                if (halves) s.p_bt = std::max(s.p_bt, largest_abs({(ptx - psx + pd + pbt) / 2.0f}));
            }
        } else {
            s.p_bt = pbt + in.pt + in.ps / 2.0f * dj_term;
        }
    } else {
        s.p_d = largest_abs({pbt + ptx - psx, pbs, ptx - psx, pbt});
        if (halves)
            s.p_d = std::max(s.p_d, largest_abs({(pbt + ptx + pd - psx) / 2.0f, (pd + pbs) / 2.0f,
                                                 (ptx + pd - psx) / 2.0f}));
    }
    // Under option 2 both sides share one pressure, so their bending thicknesses differ only
    // through f_shell and f_chan.
    const float bend_shell = in.option == 2 ? s.p_d : s.p_bs;
    const float bend_tube = in.option == 2 ? s.p_d : s.p_bt;
    const float es = in.eta * in.allowable;
    s.t_shell = in.f_shell * g / 3.0f * std::sqrt(std::fabs(bend_shell) / es);
    s.t_tube = in.f_chan * g / 3.0f * std::sqrt(std::fabs(bend_tube) / es);

    // Effective pressures for shear.
    if (in.dl != 0.0f) {
        if (in.option == 0) {
            s.p_ss = largest_abs({psx, (psx - pd) / 2.0f, pd / 2.0f});
            if (either_negative_or_joint) {
                s.p_st = psx <= 0.0f ? largest_abs({(ptx + pd - psx) / 2.0f, ptx - psx})
                                     : largest_abs({(pd + ptx) / 2.0f, ptx});
            } else {
                s.p_st = in.pt + in.ps / 2.0f * dj_term;
            }
        } else {
            s.p_sd = largest_abs({ptx - psx, (ptx + pd - psx) / 2.0f, pd / 2.0f});
        }
        const float shear_shell = in.option == 2 ? s.p_sd : s.p_ss;
        const float shear_tube = in.option == 2 ? s.p_sd : s.p_st;
        // Shear thickness is linear in pressure. With d = 0.75 and pitch = 1 the ligament term is
        // 0.25, which quadruples it. When dl is 0 both shear thicknesses stay 0 and drop out of
        // the maximum.
        const float shear = 0.31f * in.dl / (1.0f - d / in.pitch) / in.allowable;
        s.t_shear_shell = shear * std::fabs(shear_shell);
        s.t_shear_tube = shear * std::fabs(shear_tube);
    }
    // Set only at the end, so an early return hands back a partly filled step that must not be
    // used.
    s.valid = true;
    return s;
}

TemaFixedIteration tema_fixed_iteration(const TemaFixedStepInput& in, float start, float floor,
                                        float step, float given, const TemaStepObserver& on_step) {
    TemaFixedIteration it;
    float t = start;
    for (it.iterations = 0; it.iterations < kTemaIterationBound;) {
        it.last = tema_fixed_step(in, t);
        if (it.iterations == 0) it.first = it.last;
        if (!it.last.valid) {
            it.thickness = t;
            return it;
        }
        const TemaFixedStep& s = it.last;
        const float needed =
            std::max({s.t_shell, s.t_tube, s.t_shear_shell, s.t_shear_tube, floor});
        it.required = B_ROUND_TO_STEP(needed, 1.0f, step);
        // Leaves before the ratio test below would divide by zero.
        if (!(it.required > 0.0f)) {
            it.thickness = t;
            return it;
        }
        // Called before the convergence test, so the observer also sees the step that settles.
        if (on_step) on_step(s);
        // A trial of 1.00 against 1.02 required is 1.96 % off and repeats; against 1.01 it is 0.99
        // % off and settles.
        if (std::fabs(t / it.required * 100.0f - 100.0f) > 1.5f) {
            t = it.required;
            ++it.iterations;
            if (it.iterations > kTemaIterationLimitMessage) it.limit_message = true;
            continue;
        }
        it.thickness = given == 0.0f ? it.required : t;
        it.converged = true;
        return it;
    }
    // Reached when the bound runs out: t is the newest requirement, while it.last still describes
    // the trial before it.
    it.thickness = t;
    return it;
}

}  // namespace hx
