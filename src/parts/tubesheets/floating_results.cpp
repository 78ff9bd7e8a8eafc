// UHX-14: hand-over of a floating-head exchanger's tubesheet results, and
// the final checks of the rated or rounded thickness.
#include "parts/tubesheets/floating_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/uhx_plate.h"
#include "run/messages.h"
#include "run/record_store.h"

namespace hx {

namespace {

// An integral shell: the stationary tubesheet of configurations a and b.
bool cfg_integral_shell(char stationary, bool front) {
    return front && (stationary == 'a' || stationary == 'b');
}

bool rating_failed(const Uhx14Result& r) {
    return r.over_bending || r.over_shear || r.over_tube || r.over_shell || r.over_channel;
}

// The case's values in UHX_FLOAT_CASES, slot 1 of its side.
void store_case_table(int side, int c, const FloatingCase& k) {
    UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    const Uhx14Result& r = k.r;
    const Uhx14Input& in = k.in;
    auto put = [&](int entry, float v) { t.at(entry, side, c) = v; };
    put(1, in.ps);
    put(2, in.pt);
    put(3, 0);
    put(4, r.tsh);
    put(5, r.tch);
    put(12, r.pe);
    put(13, r.q3);
    put(14, r.fm_max);
    put(15, in.hg_eff);
    put(16, r.sigma);
    put(17, r.sigma_all);
    put(18, r.tau);
    put(19, r.tau_all);
    put(21, r.fs);
    put(22, r.sigma_to);
    put(23, r.tube_allowable);
    put(24, r.compressive_limit);
    put(27, r.sigma_sm);
    put(28, r.sigma_sb);
    put(29, r.sigma_cm);
    put(30, r.sigma_cb);
    put(31, r.sigma_c);
    put(32, r.sigma_s);
    put(33, r.shell_allowable);
    put(34, r.channel_allowable);
    put(35, r.facts);
    put(36, r.factc);
    put(37, r.es_star);
    put(38, r.ec_star);
    put(40, r.phi);
    put(41, r.q1);
    put(46, r.h_b);
    put(47, r.h_s);
    put(48, in.h);
    put(49, r.q2);
    put(50, r.f);
    put(51, r.k_s);
    put(52, r.k_c);
    put(53, r.lambda_s);
    put(54, r.lambda_c);
    put(55, r.delta_s);
    put(56, r.delta_c);
    put(57, r.omega_s);
    put(58, r.omega_c);
    put(59, r.omega_s_star);
    put(60, r.omega_c_star);
    put(61, r.sigma_t_scan_min);
    put(62, r.sigma_t_scan_max);
    put(63, r.ft_min);
    put(64, r.ft_max);
    put(65, r.sigma_t2);
    put(66, r.sigma_t1);
    if (side == 1 && r.tube_load_set) put(69, std::abs(r.tube_load));
    put(70, r.h_b2);
    t.computed[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(c - 1)] = true;
}

}  // namespace

void store_floating_case_tables(int comp, const FloatingCase* fc) {
    const int side = comp == 12 ? 2 : 1;
    for (int c = 1; c <= 8; ++c)
        if (fc[c].computed) store_case_table(side, c, fc[c]);
    // Tube loads for the tube joint: front tubesheet, integral analysis only.
    for (int c = 1; c <= 8; ++c)
        if (side == 1 && fc[c].computed && fc[c].r.tube_load_set)
            engine().tube_joint.word(316 + 8 * c) = std::abs(fc[c].r.tube_load);
}

void store_floating_results(int comp, const FloatingCase* fc, int n, int governing, float h_control,
                            const FloatingGeometry& g, bool rating, int remedy, float given) {
    const int side = comp == 12 ? 2 : 1;
    const bool front = side == 1;
    (void)n;
    store_floating_case_tables(comp, fc);
    const FloatingCase& k = fc[governing];
    const Uhx14Result& r = k.r;
    const Uhx14Input& in = k.in;

    // Working record (component 15 front, 16 rear).
    auto& w = engine().records.write.word;
    w.fill(0.0f);
    auto put = [&](int word, float v) { w(word) = v; };
    put(1, g.d_star);
    put(2, g.dt);
    put(3, g.tt);
    put(5, in.e);
    put(6, g.rho);
    put(7, in.st);
    put(8, in.s);
    put(9, r.ao);
    put(10, g.ro);
    put(11, g.p_star);
    put(12, g.lane);
    put(13, g.mu_star);
    put(15, g.xs);
    put(16, g.xt);
    put(17, g.pitch);
    put(19, in.a_s);
    put(20, in.a_c);
    put(21, std::max(g.gc, g.gs));
    put(22, g.ts);
    put(23, g.tc);
    put(24, g.ds);
    put(25, g.dc);
    put(26, in.e_ratio);
    put(27, in.nu_star);
    put(28, r.rho_s);
    put(31, r.rho_c);
    put(32, g.nt);
    put(33, in.es);
    put(35, r.beta_s);
    put(36, r.beta_c);
    put(40, in.nu_s);
    put(41, in.nu_c);
    put(43, r.lambda_s);
    put(44, r.lambda_c);
    put(45, g.ds + 2 * g.ts);
    put(48, r.e_star);
    put(53, g.pt_max);
    put(54, g.ps_max);
    put(55, r.psi1);
    put(56, r.psi2);
    put(60, r.x_fm);
    put(61, in.h);
    put(62, r.xa);
    put(64, g.mu);
    put(65, in.ec);
    put(67, in.nu_ts);
    put(72, g.outside);
    put(76, r.z);
    put(77, r.fm_max);
    put(79, g.bolt_circle);
    put(80, r.gamma_b);
    put(81, r.phi);
    put(82, r.zd);
    put(83, r.zv);
    put(84, r.zm);
    put(85, r.q1);
    put(97, r.psi1_x);
    put(98, r.psi2_x);
    put(99, r.qm_x);
    put(100, r.qv_x);
    put(101, r.q2);
    put(107, r.pe);
    put(108, r.sigma_all);
    put(109, r.q3);
    put(110, r.sigma);
    put(111, in.h - in.hg_eff);
    put(112, in.load_case >= 5 ? 2.0f : 1.0f);
    put(114, r.tube_allowable);
    put(115, in.sy_t);
    put(uhx_float_record::BUCKLING_LENGTH, g.kl);
    put(118, g.ct_tube);
    put(119, g.rt);
    put(120, g.ft_tube);
    put(121, r.fs);
    put(122, r.compressive_limit);
    put(123, 1);
    // Stb of UHX-14.5.11 in the form that applies (Euler when Ct <= Ft).
    put(124, g.ct_tube <= g.ft_tube ? r.stb : 0.0f);
    put(125, g.ct_tube > g.ft_tube ? r.stb : 0.0f);
    put(127, r.sigma_sm);
    put(128, r.sigma_sb);
    put(129, r.sigma_s);
    put(130, r.shell_allowable);
    put(131, r.sigma_cm);
    put(132, r.sigma_cb);
    put(133, r.sigma_c);
    put(134, r.channel_allowable);
    put(135, in.sy_c);
    put(136, in.sy_s);
    put(137, g.tubesheet_material);
    put(138, g.tube_material);
    put(139, g.t_tubesheet);
    put(140, g.t_shell);
    put(141, g.t_tube_side);
    put(142, g.t_tubes);
    put(145, in.bolt_load);
    put(148, r.tau);
    put(149, r.tau_all);
    put(150, r.sigma_to);
    put(151, g.shell_material);
    put(152, g.channel_material);
    put(153, g.hp);
    put(158, g.length);
    put(159, static_cast<float>(governing));
    put(160, g.hg);
    put(161, g.ct);
    put(315, g.ss_design);
    put(316, g.sc_design);
    put(317, given);
    put(uhx_float_record::TUBE_LENGTH, g.length);
    put(321, in.et);
    put(328, r.fm_signed);
    const bool shell_integral = cfg_integral_shell(engine().uhx_float_results.config[0], front);
    put(uhx_float_record::SHELL_THICKNESS, shell_integral ? g.ts : 0.0f);
    put(330, in.es);
    put(331, in.ss);
    put(333, r.es_star);
    put(334, r.ec_star);
    put(335, r.facts);
    put(336, r.factc);
    // Elastic-plastic limits of an integral shell and channel (UHX-14.6):
    // A3 = max(f S, SPS), the yield term min(Sy, A3/2), 2 where SPS governs.
    const float a3_s = std::max(in.operating_factor * in.ss, in.sps_s);
    const float a3_c = std::max(in.operating_factor * in.sc, in.sps_c);
    const bool shell_checked = r.shell_allowable > 0, channel_checked = r.channel_allowable > 0;
    put(337, shell_checked ? std::min(in.sy_s, a3_s / 2) : 0.0f);
    put(338, channel_checked ? std::min(in.sy_c, a3_c / 2) : 0.0f);
    put(339, shell_checked ? a3_s : 0.0f);
    put(340, channel_checked ? a3_c : 0.0f);
    put(378, channel_checked && in.sps_c > in.operating_factor * in.sc ? 2.0f : 0.0f);
    put(384, shell_checked && in.sps_s > in.operating_factor * in.ss ? 2.0f : 0.0f);
    // Stress factors (341 to 345) and the configuration number (346) of
    // the governing case; 349 marks a tubesheet not integral with the shell.
    const std::array<char, 3>& cfg = engine().uhx_float_results.config;
    const bool operating = in.load_case >= 5;
    put(341, RC(233) > 0 ? RC(233) : 5.0f);
    put(342, 1.5f);
    put(343, in.operating_factor);
    put(344, (!front && in.ss_channel) || operating ? in.operating_factor : 1.5f);
    put(345, operating ? (in.sps > 3 * in.s ? 2.0f : 3.0f) : 1.5f);
    put(346, cfg[0] == 'a' ? 1.0f : cfg[0] == 'b' ? 2.0f : cfg[0] == 'e' ? 3.0f : 4.0f);
    const char c3 = cfg[2];
    put(349, c3 == 'd' || c3 == 'B' || c3 == 'C' || c3 == 'D' ? 1.0f : 0.0f);
    put(347, g.gc);
    put(348, front ? g.gs : 0.0f);
    put(350, in.hg_eff);
    put(351, 1);
    put(352, g.otl);
    put(353, r.k_s);
    put(354, r.k_c);
    put(355, r.k_ratio);
    put(356, r.f);
    put(357, g.bolt_circle_ring);
    put(358, in.sps);
    put(uhx_float_record::LANE_LIMIT, g.lane_limit);
    put(uhx_float_record::LANE_AREA, g.lane_total);
    put(uhx_float_record::LANE_AREA_USED, g.lane_area);
    put(362, r.delta_s);
    put(363, r.delta_c);
    put(364, r.omega_s);
    put(365, r.omega_s_star);
    put(366, r.omega_c);
    put(367, r.omega_c_star);
    put(368, g.cst);
    put(uhx_float_record::TUBE_MODULUS_AT_TS, g.et_ts);
    put(uhx_float_record::TUBE_ALLOWABLE_AT_TS, g.st_ts);
    put(371, g.tube_end);
    put(uhx_float_record::EXPANDED_LENGTH, g.expanded);
    put(373, r.ft_min);
    put(374, r.ft_max);
    put(375, r.sigma_t2);
    put(376, r.sigma_t1);
    put(377, r.zw);
    // UHX-14.5.9: below |Pe| = 3.2 S mu h/Do the shear needs no check.
    put(379, r.shear_threshold);
    // The larger magnitude of the axial tube stresses and the most
    // compressive one (the buckling check).
    put(380, std::max(std::abs(r.sigma_t1), std::abs(r.sigma_t2)));
    put(381, std::min(r.sigma_t1, r.sigma_t2));
    put(382, r.tube_load);
    put(383, r.tube_load);
    put(uhx_float_record::REQUIRED_THICKNESS, h_control);
    // Per-case summary: eight values per quantity (cases 1 to 8).
    for (int c = 1; c <= 8; ++c) {
        const FloatingCase& q = fc[c];
        if (!q.computed) continue;
        const float row[17] = {q.in.pt,
                               q.in.ps,
                               0.0f,
                               q.r.sigma,
                               q.r.sigma_all,
                               q.r.tau,
                               q.r.tau_all,
                               q.r.sigma_to,
                               q.r.tube_allowable,
                               q.in.h,
                               q.r.sigma_s,
                               q.r.shell_allowable,
                               q.r.sigma_c,
                               q.r.channel_allowable,
                               q.r.facts,
                               q.r.factc,
                               rating && rating_failed(q.r) ? 1.0f : 0.0f};
        for (int i = 0; i < 17; ++i) put(175 + 8 * i + c - 1, row[i]);
        if (c <= 4) put(310 + c, q.r.h_b);
    }
    int64_t not_stored = 0;
    DSKIO(2, 1, 5, front ? 15 : 16, not_stored);

    // TSHEET_RESULTS: the governing case for the allowable pressures.
    TSHEET_RESULTS& tr = engine().tsheet_results;
    tr.word(49) = in.h;
    tr.word(50) = g.ct;
    tr.word(51) = g.cst;
    tr.word(52) = in.ps;
    tr.word(53) = in.pt;
    tr.word(53 + side) = r.sigma;
    tr.word(55 + side) = g.mu_star;
    tr.word(57 + side) = r.fm_max;
    tr.word(59 + side) = in.h - in.hg_eff;
    tr.word(61 + side) = r.sigma_all;
    tr.word(67 + side) = r.rho_s;
    tr.word(64) = r.ao;
    tr.word(65) = in.s;
    tr.word(67) = in.hg_eff;
    A(30, front ? 13 : 14) = h_control;

    // Named results of the pass.
    write_result_int("CalcResIndex", governing);
    write_uhx_named_values({r.sigma_sm,
                            r.sigma_sb,
                            r.sigma_s,
                            r.shell_allowable,
                            r.sigma_cm,
                            r.sigma_cb,
                            r.sigma_c,
                            r.channel_allowable,
                            r.pe,
                            g.mu_star,
                            in.nu_star,
                            g.mu,
                            r.ao,
                            r.fm_max,
                            r.xa,
                            in.h - in.hg_eff,
                            r.sigma,
                            r.sigma_all,
                            r.sigma_to,
                            r.tube_allowable,
                            r.compressive_limit,
                            r.tau,
                            r.tau_all});
    write_result_real("TubSh_h_Control", h_control);
    write_result_int("TubShOptMethod", remedy);
    write_result_real("TubShThkUser", given);
    write_result_int("TubShDesMethod", static_cast<int32_t>(gen::tubesheet_method()));
    write_result_real("TubShLoadCaseCrtl", static_cast<float>(governing));
    write_result_real("TubSh_hg", g.hg);
    write_result_real("TubSh_hg_prime", in.hg_eff);
}

void floating_final_checks(int comp, const FloatingCase* fc, float tolerance) {
    const bool front = comp != 12;
    const char byte2 = engine().uhx_float_results.config[1];
    const float saved = RC(10);
    for (int c = 1; c <= 8; ++c) {
        if (!fc[c].computed) continue;
        const Uhx14Result& r = fc[c].r;
        RC(10) = static_cast<float>(comp);
        if (r.shell_allowable > 0 && r.sigma_s > r.shell_allowable) B_EMIT_MESSAGE(528, 0, 0, 0);
        if ((front || byte2 == 'A') && r.channel_allowable > 0 && r.sigma_c > r.channel_allowable)
            B_EMIT_MESSAGE(526, 0, r.sigma_c, r.channel_allowable);
        if (std::abs(r.sigma) > tolerance + r.sigma_all) B_EMIT_MESSAGE(151, 0, 0, 0);
        if (std::abs(r.tau) > r.tau_all) B_EMIT_MESSAGE(361, 0, 0, 0);
        if (front) {
            RC(10) = 38;
            if (std::abs(r.sigma_t1) > r.tube_allowable || std::abs(r.sigma_t2) > r.tube_allowable)
                B_EMIT_MESSAGE(362, 0, 0, 0);
            for (float st : {r.sigma_t1, r.sigma_t2})
                if (st < 0 && -st > r.compressive_limit) B_EMIT_MESSAGE(363, 0, 0, 0);
        }
    }
    RC(10) = saved;
}

}  // namespace hx
