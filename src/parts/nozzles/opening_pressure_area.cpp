/*
 * Evaluates one nozzle opening by the pressure-area method and, when sizing is asked for, lets the
 * design routine choose a pad or a thicker neck. Control enters at pressure_area_step, which turns
 * the opening, host record and run-control cells into a PressureAreaInput, passes it to
 * pressure_area_design with next_neck_wall as a callback, then emits warnings and fills the pad
 * record. The record words go to the engine's shared write buffer, which the reinforcement driver
 * clears before its steps and stores after them. The settled sizes return in the outcome, and
 * pressure_area_new_and_cold turns them into the input of a second, uncorroded evaluation.
 */
#include "parts/nozzles/opening_pressure_area.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/nozzles/opening_mawp.h"
#include "parts/nozzles/pad_record.h"
#include "parts/nozzles/pressure_area.h"
#include "parts/shells/head_record.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/thickness_rounding.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {
namespace {

WordLvalue WB(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// The allowable compressive stress of the host from its external-pressure
// calculation (column 21 of h + 26 for hosts 2 to 4, column 20 of h + 23 for
// hosts 5 to 7, else column 20 of 3).
float host_compressive_allowable(int64_t h) {
    // Hosts 2 and 5 both read component 28 (2 + 26 and 5 + 23), so only the column, 21 or 20,
    // tells them apart. A cell that is zero or negative counts as unset and falls through to the
    // last return.
    if (h >= 2 && h <= 4 && A(21, h + 26) > 0) return A(21, h + 26);
    if (h >= 5 && h <= 7 && A(20, h + 23) > 0) return A(20, h + 23);
    return A(20, comp::REAR_HEAD_CYLINDER);
}

// External pressure on the host h (run-control cell 75 on the tube side's
// parts, 74 on the shell side's), in the stress unit.
float host_external_pressure(int64_t h) {
    // The sign of the cell is dropped, so external pressure may be entered negative. A host in
    // neither list gets 0, which silences the external-pressure warnings in pressure_area_step.
    const float g = side_pressure_to_stress_unit();
    if (h == 2 || h == 3 || h == 5 || h == 6) return g * std::fabs(RC(75));
    if (h == 1 || h == 4 || h == 7 || (h >= 115 && h <= 117) || h == 127)
        return g * std::fabs(RC(74));
    return 0.0f;
}

}  // namespace

void store_stepped_neck(const PressureAreaResult::Neck& n) {
    WB(pad::A2_CHORD) = n.A2_outer;
    WB(pad::STEPPED_CASE) = static_cast<float>(n.neck_case);
    WB(pad::STEPPED_LPR4) = n.Lpr4;
    WB(pad::STEPPED_LX3) = n.Lx3;
    WB(pad::STEPPED_LX4) = n.Lx4;
    WB(pad::STEPPED_A2_FULL) = n.A2_full;
    WB(pad::STEPPED_A2_TAPER) = n.A2_taper;
    WB(pad::STEPPED_A2_UNIFORM) = n.A2_uniform;
}

NeckSchedule neck_schedule(int64_t k, float od, float round_material) {
    NeckSchedule n;
    n.material = round_material;
    float temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), temperature);
    const MATERIAL_STATE& m = engine().material;
    // The results sit in shared engine state that another fetch_mat_prop call may replace, so they
    // are read straight after the fetch above.
    if (m.result(4) < 50) {
        n.category = trunc_to_int64(m.result(5));
        float match = 0;
        B_MATCH_PIPE_SIZE(od, 1, match, n.row);
        // The nearest pipe size counts only within 0.01 times the length factor, and that factor
        // is taken as at least 1: with 25.4 the tolerance is 0.254. Beyond it row returns to 0 and
        // the neck steps like plate.
        if (std::fabs(match - od) > 0.01f * std::max(RC(rc::LENGTH_FACTOR), 1.0f)) n.row = 0;
    }
    return n;
}

float next_neck_wall(float tn, float step, const void* context) {
    const auto& n = *static_cast<const NeckSchedule*>(context);
    if (n.row > 0) {
        float wall = 0;
        B_PIPSC(n.category, n.row, 0, tn + step, wall);
        // A wall of 9999 or more means no schedule is thick enough. The 0 returned fails the test
        // next > in.tn in raise_neck, which ends the raising there.
        return wall >= 9999.0f ? 0.0f : wall;
    }
    const float next = tn + step;
    // The max keeps rounding from returning less than the step asked for. Without a material, 0.5
    // with a step of 0.0625 simply gives 0.5625.
    return n.material > 0 ? std::max(B_ROUND_THICKNESS(next, 1.0f, n.material), next) : next;
}
PressureAreaOutcome pressure_area_step(const OpeningInput& in, const OpeningAreas& a,
                                       const RecordBlock& host, int64_t k, int64_t p,
                                       float pressure, bool sizing, bool te_given, bool dp_given,
                                       float pad_weld_given, float offset) {
    const float lf = RC(rc::LENGTH_FACTOR);
    const int type = static_cast<int>(block_word(host, 15));
    const int64_t h = trunc_to_int64(ZDIMF(k));
    PressureAreaInput pi;
    pi.host = type;
    pi.P = pressure;
    pi.pe = host_external_pressure(h);
    pi.Sa = host_compressive_allowable(h);
    pi.D = block_word(host, 1);
    // The walls tav and tna are already without corrosion allowance, so whatever leaves here as a
    // nominal neck wall must have cn added back.
    pi.t = a.tav;
    pi.Do = in.Do;
    pi.tn = a.tna;
    pi.ti = a.ti;
    // Without a given projection, half the shell's outside diameter is taken off ZDIMH: 20 with a
    // 24 shell leaves 8. A negative remainder becomes 0.
    pi.Lpr = ZDIMG(k) > 0 ? ZDIMG(k) : std::max(ZDIMH(k) - ZOD(comp::SHELL) / 2, 0.0f);
    pi.h = in.h;
    pi.te = in.te;
    pi.Wp = in.te > 0 ? (in.Dp - in.Do) / 2 : 0.0f;
    pi.fp = A(27, p) > 0 ? A(27, p) : 1.0f;
    pi.w41 = in.w41;
    pi.w42 = in.w42;
    pi.w43 = in.w43;
    pi.Sv = in.Sv;
    pi.Sn = in.Sn;
    pi.Sp = in.Sp;
    // The offset of a head nozzle from the head centre.
    if (type != pa_host::CYLINDER && type != pa_host::CONE) pi.e = offset;
    // A cone: its inside diameter as its record holds it, that of its large
    // end (the position of the nozzle along the cone is not an input, and
    // the large end is the widest it can sit on), and its half-apex angle.
    if (type == pa_host::CONE) pi.cone_alpha = block_word(host, 21);
    if (type == pa_host::CYLINDER && X(242) > 0) pi.alpha = X(242);
    pi.head_depth = block_word(host, 28);
    const float crown = block_word(host, head::CROWN_RADIUS);
    const float knuckle = block_word(host, head::KNUCKLE_RADIUS);
    // Corrosion enlarges an inside radius, hence + c. A radius of 0 stays 0 so that it still reads
    // as absent, and pressure_area_new_and_cold takes c off under the same test.
    pi.crown = crown > 0 ? crown + in.c : 0.0f;
    pi.knuckle = knuckle > 0 ? knuckle + in.c : 0.0f;
    pi.given_limit = ZDIMI(k);
    pi.family2 = in.abutting;

    PressureAreaSizing s;
    // The fallbacks chain: an unset width step or starting thickness takes this increment, so it
    // must be settled first.
    s.increment = RC(1) > 0 ? RC(1) : 0.0625f * lf;
    s.width_step = RC(16) > 0 ? RC(16) : s.increment;
    s.te_start = RC(19) > 0 ? RC(19) : s.increment;
    s.te_given = te_given;
    s.dp_given = dp_given;
    s.may_pad = sizing;
    s.w42_given = pad_weld_given;
    s.length_factor = lf;
    // With sizing off there is neither a pad nor a raise, and the opening is only evaluated as it
    // stands.
    s.max_raises = sizing ? 10 : 0;
    s.cn = in.cn;
    // Material 0 leaves plate steps unrounded here, unlike raise_neck, which names the host's
    // material.
    const NeckSchedule schedule = neck_schedule(k, in.Do, 0.0f);
    s.next_neck = next_neck_wall;
    // The callback reads this local through a bare pointer, so s must not be used after this
    // function returns.
    s.context = &schedule;
    const PressureAreaDesign d = pressure_area_design(pi, s);
    const PressureAreaResult& r = d.r;

    // The neck raised: the new wall to the neck cells.
    if (d.raises > 0) {
        // From here on d.in holds the settled sizes, while pi keeps those before sizing. Adding cn
        // turns the corroded wall into the nominal one that the neck cells hold.
        const float tn = d.in.tn + in.cn;
        ZTKS(k) = tn;
        A(20, k) = 1;
        if (A(21, k) <= 0) WB(pad::RAISED_NECK_T) = tn;
    }
    if (d.raise_limited) B_EMIT_MESSAGE(799, msg::WARNING, r.Pmax, pressure);
    if (r.PL > r.allowable) B_EMIT_MESSAGE(767, msg::WARNING, r.PL, r.allowable);
    if (r.Pmax < pressure) B_EMIT_MESSAGE(768, msg::WARNING, r.Pmax, pressure);
    if (d.in.pe > 0 && r.PLe > d.in.Sa) B_EMIT_MESSAGE(853, msg::WARNING, r.PLe, d.in.Sa);
    if (d.in.pe > 0 && r.Pmaxe < d.in.pe) B_EMIT_MESSAGE(854, msg::WARNING, r.Pmaxe, d.in.pe);

    // Record 4: the mean-radius evaluation; record 5: the method's values.
    const auto& e2 = r.second;
    WB(pad::PA_PAD_THICKNESS) = d.in.te;
    WB(pad::PA_PAD_WIDTH) = d.in.Wp;
    WB(pad::PA_LR) = e2.LR;
    WB(pad::PA_LH) = e2.LH;
    // The three LH candidates are worked out again from the settled sizes. With Rn 4, tn 0.25 and
    // t 0.5 this one is 0.78 * 1 + 0.5 = 1.28.
    WB(pad::PA_LH_ROOT) = 0.78f * std::sqrt(std::max(r.Rn * d.in.tn, 0.0f)) + d.in.t;
    WB(pad::PA_LH_PROJECTION) = d.in.t + d.in.Lpr;
    WB(pad::PA_LH_PAD) = 8 * (d.in.t + d.in.te);
    WB(pad::PA_NECK_DIAMETER) = 2 * r.Rn_eff;
    WB(pad::PA_TEFF) = e2.t;
    WB(pad::PA_HOST_DIAMETER) = d.in.D;
    WB(pad::PA_LAMBDA) = e2.lambda;
    WB(pad::PA_AT) = e2.AT;
    WB(pad::PA_A1) = e2.A1;
    WB(pad::PA_A2) = e2.A2;
    WB(pad::PA_A3) = e2.A3;
    // A41, R, A42, A43 and the allowable come from the main result even among the mean-radius
    // words.
    WB(pad::PA_A41) = r.A41;
    WB(pad::PA_R) = r.R;
    WB(pad::PA_AP) = e2.Ap;
    WB(pad::PA_PMAX1) = e2.Pmax1;
    WB(pad::PA_PMAX2) = e2.Pmax2;
    WB(pad::PA_PMAX) = e2.Pmax;
    WB(pad::PA_PRESSURE) = pressure;
    // Strength ratios are capped at 1, so stronger material earns no extra credit: 15000 over
    // 20000 gives 0.75, and 25000 over 20000 gives 1.
    WB(pad::PA_FRN) = d.in.Sv > 0 ? std::min(d.in.Sn / d.in.Sv, 1.0f) : 0.0f;
    WB(pad::PA_FRP) = d.in.Sv > 0 && d.in.te > 0 ? std::min(d.in.Sp / d.in.Sv, 1.0f) : 0.0f;
    WB(pad::PA_LAMBDA_AGAIN) = e2.lambda;
    WB(pad::PA_A42) = r.A42;
    WB(pad::PA_A43) = r.A43;
    WB(pad::PA_A5) = e2.A5;
    WB(pad::PA_SIGMA_AVG) = e2.sigma_avg;
    WB(pad::PA_SIGMA_CIRC) = e2.sigma_circ;
    WB(pad::PA_PL) = e2.PL;
    WB(pad::PA_ALLOWABLE) = r.allowable;
    WB(pad::PA_RN) = r.Rn_eff;
    WB(pad::D2_T) = d.in.t;
    WB(pad::D2_D_OVER_T) = d.in.t > 0 ? d.in.D / d.in.t : 0.0f;
    WB(pad::RN) = r.Rn;
    WB(pad::D2_LR) = r.LR;
    WB(pad::D2_LH) = r.LH;
    WB(pad::D2_LH1) = r.LH1;
    WB(pad::D2_LH2) = r.LH2;
    WB(pad::D2_LH3) = r.LH3;
    WB(pad::D2_LI1) = r.LI1;
    WB(pad::D2_LI2) = r.LI2;
    WB(pad::D2_LI3) = r.LI3;
    WB(pad::D2_PL) = r.PL;
    WB(pad::D2_EXTERNAL_PRESSURE) = d.in.pe;
    WB(pad::D2_PLE) = r.PLe;
    WB(pad::D2_SA) = d.in.Sa;
    WB(pad::D2_PMAX1) = r.Pmax1;
    WB(pad::D2_PMAX2) = r.Pmax2;
    WB(pad::D2_PMAX) = r.Pmax;
    WB(pad::D2_PMAX1E) = r.Pmax1e;
    WB(pad::D2_PMAXE) = r.Pmaxe;
    WB(pad::HALF_CHORD) = r.arc;
    // The effective radius the limits and Rxs were taken on.
    WB(pad::D2_REFF) = r.Reff;
    WB(pad::D2_F) = r.F;
    WB(pad::D2_KNUCKLE) = r.knuckle_length;
    WB(pad::D2_THETA) = r.theta;
    WB(pad::D2_X) = r.x;
    WB(pad::D2_PHI) = r.phi;
    WB(pad::D2_THETA_AGAIN) = r.theta;
    // Host and pad half as thick as the neck give 0.5^0.35, about 0.78; once they are as thick as
    // the neck or thicker, the cap holds the ratio at 1.
    WB(pad::D2_THICKNESS_RATIO) =
        std::min(d.in.tn > 0 ? std::pow((d.in.t + d.in.te) / d.in.tn, 0.35f) : 1.0f, 1.0f);
    // The method's own evaluation (not the mean-radius one of record 4),
    // for the VIII-2 4.5 report pages.
    WB(pad::PA_W41) = d.in.w41;
    WB(pad::PA_W42) = d.in.te > 0 ? d.in.w42 : 0.0f;
    WB(pad::PA_W43) = d.in.h > 0 ? d.in.w43 : 0.0f;
    WB(pad::D2_LPR) = d.in.Lpr;
    WB(pad::D2_H) = d.in.h;
    WB(pad::D2_LI) = r.LI;
    WB(pad::D2_LAMBDA) = r.lambda;
    WB(pad::DIV2_AREA_AT) = r.AT;
    WB(pad::D2_A1) = r.A1;
    WB(pad::D2_A2) = r.A2;
    WB(pad::D2_A3) = r.A3;
    WB(pad::D2_A5) = r.A5;
    WB(pad::D2_TEFF) = r.teff;
    WB(pad::D2_FN) = r.fN;
    WB(pad::D2_FS) = r.fS;
    WB(pad::D2_FY) = r.fY;
    WB(pad::D2_RXN) = r.Rxn;
    WB(pad::D2_RXS) = r.Rxs;
    WB(pad::D2_SIGMA_AVG) = r.sigma_avg;
    WB(pad::D2_SIGMA_CIRC) = r.sigma_circ;
    WB(pad::D2_AP) = r.Ap;
    WB(pad::D2_PAD_STRESS) = d.in.te > 0 ? d.in.Sp : 0.0f;
    WB(pad::D2_OFFSET) = d.in.e;
    // A neck of two thicknesses: its sizes, the case of LH against the two
    // lengths and the parts of A2 (word 477 otherwise keeps the Division 1
    // chord-plane A2).
    WB(pad::STEPPED_LPR3) = d.in.tn2 > 0 ? d.in.Lpr3 : 0.0f;
    WB(pad::STEPPED_TN2) = d.in.tn2 > 0 ? d.in.tn2 : 0.0f;
    if (d.in.tn2 > 0) store_stepped_neck(r.neck);

    // The report values: the angle of a non-radial nozzle, the neck radius.
    REINF_REPORT_VALUES& rv = engine().reinf_report_values;
    rv.words(1) = pi.alpha;
    rv.words(2) = r.Rn_eff;
    // phi is in radians and is converted to degrees, while a given alpha is used as it stands.
    // Nozzles 61 to 70 fill words 3 to 12, after the two set above.
    const float angle = pi.alpha > 0 ? pi.alpha : r.phi / kRadiansPerDegree;
    if (k >= 61 && k <= 70) rv.words(2 + (k - 60)) = angle;

    PressureAreaOutcome o;
    // A positive column 21 of the neck makes the opening count as accepted whatever the method
    // found; the warnings above are still given.
    o.accepted = r.accepted || A(21, k) > 0;
    o.Pmax = r.Pmax;
    o.te = d.in.te;
    // Reverses the width taken at the start: Do 8 with a pad width of 2 gives 12.
    o.Dp = d.in.te > 0 ? in.Do + 2 * d.in.Wp : 0.0f;
    o.w42 = d.in.w42;
    o.tn = d.in.tn + in.cn;
    o.sizes = d.in;
    return o;
}

PressureAreaInput pressure_area_new_and_cold(const PressureAreaInput& design, float c, float cn,
                                             const ColdAllowables& cold) {
    PressureAreaInput n = design;
    n.t = design.t + c;
    n.tn = design.tn + cn;
    // A negative ti is left as it is. Otherwise both faces regain the allowance: 0.25 with cn
    // 0.0625 becomes 0.375.
    if (n.ti >= 0) n.ti = design.ti + 2 * cn;
    n.D = design.D - 2 * c;
    if (n.crown > 0) n.crown = design.crown - c;
    if (n.knuckle > 0) n.knuckle = design.knuckle - c;
    // A cold allowable of 0 counts as not known, and the design value stays in force.
    if (cold.Sv > 0) n.Sv = cold.Sv;
    if (cold.Sn > 0) n.Sn = cold.Sn;
    if (cold.Sp > 0 && n.te > 0) n.Sp = cold.Sp;
    n.pe = 0;
    return n;
}

}  // namespace hx
