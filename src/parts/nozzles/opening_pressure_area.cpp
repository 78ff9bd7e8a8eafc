#include "parts/nozzles/opening_pressure_area.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/record_word_ref.h"
#include "material/mat_prop_hook.h"
#include "material/pipe_sizes.h"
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
    if (h >= 2 && h <= 4 && A(21, h + 26) > 0) return A(21, h + 26);
    if (h >= 5 && h <= 7 && A(20, h + 23) > 0) return A(20, h + 23);
    return A(20, 3);
}

// External pressure on the host h (run-control cell 75 on the tube side's
// parts, 74 on the shell side's).
float host_external_pressure(int64_t h) {
    if (h == 2 || h == 3 || h == 5 || h == 6) return std::fabs(RC(75));
    if (h == 1 || h == 4 || h == 7 || (h >= 115 && h <= 117) || h == 127) return std::fabs(RC(74));
    return 0.0f;
}

}  // namespace

void store_stepped_neck(const PressureAreaResult::Neck& n) {
    WB(477) = n.A2_outer;
    WB(478) = static_cast<float>(n.neck_case);
    WB(479) = n.Lpr4;
    WB(480) = n.Lx3;
    WB(481) = n.Lx4;
    WB(482) = n.A2_full;
    WB(483) = n.A2_taper;
    WB(484) = n.A2_uniform;
}

NeckSchedule neck_schedule(int64_t k, float od, float round_material) {
    NeckSchedule n;
    n.material = round_material;
    float temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), temperature);
    const MATERIAL_STATE& m = engine().material;
    if (m.result(4) < 50) {
        n.category = trunc_to_int64(m.result(5));
        float match = 0;
        B_MATCH_PIPE_SIZE(od, 1, match, n.row);
        if (std::fabs(match - od) > 0.01f * std::max(RC(rc::LENGTH_FACTOR), 1.0f)) n.row = 0;
    }
    return n;
}

float next_neck_wall(float tn, float step, const void* context) {
    const auto& n = *static_cast<const NeckSchedule*>(context);
    if (n.row > 0) {
        float wall = 0;
        B_PIPSC(n.category, n.row, 0, tn + step, wall);
        return wall >= 9999.0f ? 0.0f : wall;
    }
    const float next = tn + step;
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
    pi.t = a.tav;
    pi.Do = in.Do;
    pi.tn = a.tna;
    pi.ti = a.ti;
    pi.Lpr = ZDIMG(k) > 0 ? ZDIMG(k) : std::max(ZDIMH(k) - ZOD(1) / 2, 0.0f);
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
    pi.crown = crown > 0 ? crown + in.c : 0.0f;
    pi.knuckle = knuckle > 0 ? knuckle + in.c : 0.0f;
    pi.given_limit = ZDIMI(k);
    pi.family2 = in.abutting;

    PressureAreaSizing s;
    s.increment = RC(1) > 0 ? RC(1) : 0.0625f * lf;
    s.width_step = RC(16) > 0 ? RC(16) : s.increment;
    s.te_start = RC(19) > 0 ? RC(19) : s.increment;
    s.te_given = te_given;
    s.dp_given = dp_given;
    s.may_pad = sizing;
    s.w42_given = pad_weld_given;
    s.length_factor = lf;
    s.max_raises = sizing ? 10 : 0;
    s.cn = in.cn;
    const NeckSchedule schedule = neck_schedule(k, in.Do, 0.0f);
    s.next_neck = next_neck_wall;
    s.context = &schedule;
    const PressureAreaDesign d = pressure_area_design(pi, s);
    const PressureAreaResult& r = d.r;

    // The neck raised: the new wall to the neck cells.
    if (d.raises > 0) {
        const float tn = d.in.tn + in.cn;
        ZTKS(k) = tn;
        A(20, k) = 1;
        if (A(21, k) <= 0) WB(30) = tn;
    }
    if (d.raise_limited) B_EMIT_MESSAGE(799, msg::WARNING, r.Pmax, pressure);
    if (r.PL > r.allowable) B_EMIT_MESSAGE(767, msg::WARNING, r.PL, r.allowable);
    if (r.Pmax < pressure) B_EMIT_MESSAGE(768, msg::WARNING, r.Pmax, pressure);
    if (d.in.pe > 0 && r.PLe > d.in.Sa) B_EMIT_MESSAGE(853, msg::WARNING, r.PLe, d.in.Sa);
    if (d.in.pe > 0 && r.Pmaxe < d.in.pe) B_EMIT_MESSAGE(854, msg::WARNING, r.Pmaxe, d.in.pe);

    // Record 4: the mean-radius evaluation; record 5: the method's values.
    const auto& e2 = r.second;
    WB(318) = d.in.te;
    WB(319) = d.in.Wp;
    WB(321) = e2.LR;
    WB(322) = e2.LH;
    WB(323) = 0.78f * std::sqrt(std::max(r.Rn * d.in.tn, 0.0f)) + d.in.t;
    WB(324) = d.in.t + d.in.Lpr;
    WB(325) = 8 * (d.in.t + d.in.te);
    WB(326) = 2 * r.Rn_eff;
    WB(327) = e2.t;
    WB(328) = d.in.D;
    WB(329) = e2.lambda;
    WB(337) = e2.AT;
    WB(338) = e2.A1;
    WB(339) = e2.A2;
    WB(340) = e2.A3;
    WB(341) = r.A41;
    WB(342) = r.R;
    WB(344) = e2.Ap;
    WB(345) = e2.Pmax1;
    WB(346) = e2.Pmax2;
    WB(347) = e2.Pmax;
    WB(348) = pressure;
    WB(353) = d.in.Sv > 0 ? std::min(d.in.Sn / d.in.Sv, 1.0f) : 0.0f;
    WB(354) = d.in.Sv > 0 && d.in.te > 0 ? std::min(d.in.Sp / d.in.Sv, 1.0f) : 0.0f;
    WB(355) = e2.lambda;
    WB(358) = r.A42;
    WB(359) = r.A43;
    WB(362) = e2.A5;
    WB(365) = e2.sigma_avg;
    WB(366) = e2.sigma_circ;
    WB(367) = e2.PL;
    WB(368) = r.allowable;
    WB(381) = r.Rn_eff;
    WB(420) = d.in.t;
    WB(421) = d.in.t > 0 ? d.in.D / d.in.t : 0.0f;
    WB(422) = r.Rn;
    WB(423) = r.LR;
    WB(429) = r.LH;
    WB(430) = r.LH1;
    WB(431) = r.LH2;
    WB(432) = r.LH3;
    WB(433) = r.LI1;
    WB(434) = r.LI2;
    WB(435) = r.LI3;
    WB(453) = r.PL;
    WB(454) = d.in.pe;
    WB(462) = r.PLe;
    WB(463) = d.in.Sa;
    WB(464) = r.Pmax1;
    WB(465) = r.Pmax2;
    WB(466) = r.Pmax;
    WB(467) = r.Pmax1e;
    WB(468) = r.Pmaxe;
    WB(475) = r.arc;
    // The effective radius the limits and Rxs were taken on.
    WB(485) = r.Reff;
    WB(486) = r.F;
    WB(487) = r.knuckle_length;
    WB(488) = r.theta;
    WB(489) = r.x;
    WB(493) = r.phi;
    WB(494) = r.theta;
    WB(495) = std::min(d.in.tn > 0 ? std::pow((d.in.t + d.in.te) / d.in.tn, 0.35f) : 1.0f, 1.0f);
    // The method's own evaluation (not the mean-radius one of record 4),
    // for the VIII-2 4.5 report pages.
    WB(336) = d.in.w41;
    WB(356) = d.in.te > 0 ? d.in.w42 : 0.0f;
    WB(357) = d.in.h > 0 ? d.in.w43 : 0.0f;
    WB(427) = d.in.Lpr;
    WB(428) = d.in.h;
    WB(436) = r.LI;
    WB(437) = r.lambda;
    WB(pad::DIV2_AREA_AT) = r.AT;
    WB(440) = r.A1;
    WB(441) = r.A2;
    WB(442) = r.A3;
    WB(443) = r.A5;
    WB(444) = r.teff;
    WB(446) = r.fN;
    WB(447) = r.fS;
    WB(448) = r.fY;
    WB(449) = r.Rxn;
    WB(450) = r.Rxs;
    WB(451) = r.sigma_avg;
    WB(452) = r.sigma_circ;
    WB(469) = r.Ap;
    WB(470) = d.in.te > 0 ? d.in.Sp : 0.0f;
    WB(473) = d.in.e;
    // A neck of two thicknesses: its sizes, the case of LH against the two
    // lengths and the parts of A2 (word 477 otherwise keeps the Division 1
    // chord-plane A2).
    WB(351) = d.in.tn2 > 0 ? d.in.Lpr3 : 0.0f;
    WB(352) = d.in.tn2 > 0 ? d.in.tn2 : 0.0f;
    if (d.in.tn2 > 0) store_stepped_neck(r.neck);

    // The report values: the angle of a non-radial nozzle, the neck radius.
    REINF_REPORT_VALUES& rv = engine().reinf_report_values;
    rv.words(1) = pi.alpha;
    rv.words(2) = r.Rn_eff;
    const float angle = pi.alpha > 0 ? pi.alpha : r.phi / kRadiansPerDegree;
    if (k >= 61 && k <= 70) rv.words(2 + (k - 60)) = angle;

    PressureAreaOutcome o;
    o.accepted = r.accepted || A(21, k) > 0;
    o.Pmax = r.Pmax;
    o.te = d.in.te;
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
    if (n.ti >= 0) n.ti = design.ti + 2 * cn;
    n.D = design.D - 2 * c;
    if (n.crown > 0) n.crown = design.crown - c;
    if (n.knuckle > 0) n.knuckle = design.knuckle - c;
    if (cold.Sv > 0) n.Sv = cold.Sv;
    if (cold.Sn > 0) n.Sn = cold.Sn;
    if (cold.Sp > 0 && n.te > 0) n.Sp = cold.Sp;
    n.pe = 0;
    return n;
}

}  // namespace hx
