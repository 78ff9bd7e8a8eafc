// Records, result blocks and named results of the ASME fixed-tubesheet
// analysis (VIII-1 UHX-13, VIII-2 4.18.8): the analysis record of a case,
// its snapshot, the per-case arrays read by the fixed-tubesheet report, the
// stored records of the corroded pass (components 15, 16) and of the final
// thickness (components 120, 121), and the closing steps of a design call.
#include "parts/tubesheets/uhx_fixed_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "entry/results_writer.h"
#include "parts/expansion/joint_driver.h"
#include "parts/expansion/joint_shared_words.h"
#include "parts/expansion/thick_joint_client.h"
#include "parts/tubesheets/fixed_tubesheet_args.h"
#include "parts/tubesheets/kettle_band_stress.h"
#include "parts/tubesheets/uhx_fixed_band.h"
#include "parts/tubesheets/uhx_fixed_face_temp.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "parts/tubesheets/uhx_fixed_sweeps.h"
#include "parts/tubesheets/uhx_fixed_words.h"
#include "parts/tubesheets/uhx_materials.h"
#include "parts/tubesheets/uhx_plate.h"
#include "parts/tubesheets/uhx_tube_field.h"
#include "run/record_store.h"
#include "util/float_to_int.h"
#include "util/memory_pages.h"
#include "util/pi.h"

namespace hx::uhx13 {

namespace {

using F = FIXED_TS_RESULTS;
using U = UHX_FIXED_RESULTS;

// Changes the type and nothing else: the numbers here start at 1, so callers take the one off
// themselves, as in idx(side - 1).
std::size_t idx(int n) {
    return static_cast<std::size_t>(n);
}

// Larger magnitude of the two, keeping the sign of the larger.
float larger_magnitude(float a, float b) {
    // On a tie the first argument stays, so 80 and -80 give 80, while 90 and -120 give -120. The
    // summaries rely on this to keep the direction of a stress next to its size.
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

// Builds the analysis record of one case from the view: arguments of the call, geometry of the
// pass, inputs and results of the case. Mostly it copies finished values and derives a few ratios
// and limits from them. The required and pass thicknesses and the true sweep position are not
// known here; store_uhx_record puts them in when the record is written out.
void fill_uhx_record(const CaseView& v, const UhxRecord& words) {
    const FixedWork& w = v.w;
    const UhxFixedArgs& a = v.a;
    const PassGeometry& g = v.g;
    const Uhx13Input& in = v.in;
    const Uhx13Result& r = v.r;
    // Clearing first matters because several words are set only under a condition (the two Stb
    // variants, the mean temperatures, the kettle stresses). Without it a snapshot would keep
    // those words from the case stored there before.
    for (int n = 1; n <= kRecordWords; ++n) words(n) = 0;
    // A result that is infinite or not a number is recorded as 0, so a reader of the record cannot
    // tell such a value from a true zero.
    auto put = [&](int n, float value) { words(n) = std::isfinite(value) ? value : 0.0f; };
    // Cases 1 to 4 are the design cases, 5 and up the operating ones. The flag selects the
    // property set, the allowable factors and the axial limit of the shell further down.
    const bool operating = in.load_case >= 5;
    const float ao2 = r.ao * r.ao;
    // A shell with no joint stiffness given is recorded as practically rigid, 1e20. A 0 in this
    // word would read as the opposite, a joint that carries nothing.
    const float kj = w.kj > 0 ? w.kj : 1e20f;
    // Tube field and tubesheet (UHX-11.5.1).
    put(uhxw::D_STAR, g.d_star);
    put(uhxw::TUBE_OD, w.dt);
    put(uhxw::TUBE_T, w.tt);
    put(uhxw::ET_DESIGN, w.set[0].et);
    put(uhxw::E, in.e);
    put(uhxw::E_DESIGN, w.set[0].e);
    put(uhxw::RHO, g.rho);
    put(uhxw::ST, in.st);
    put(uhxw::S, in.s);
    put(uhxw::AO, r.ao);
    // The outer tube limit runs over the outside of the tubes, so one tube diameter comes off to
    // reach the centres of the outermost ones: with otl = 1000 and dt = 25 the radius is 487.5.
    put(uhxw::RO, (w.otl - w.dt) / 2);
    put(uhxw::P_STAR, w.p_star);
    put(uhxw::MU_STAR, g.mu_star);
    put(uhxw::PASS_PARTITION, a.pass_partition);
    put(uhxw::XS, w.xs);
    put(uhxw::XT, w.xt);
    put(uhxw::PITCH, w.pitch);
    // The modulus ratio of the perforated plate corrected for the two Poisson ratios. With nu_ts =
    // 0.3, nu_star = 0.4 and a ratio of 0.5 it is 0.91 x 0.5 / 0.84 = 0.542; with equal Poisson
    // ratios it is the plain modulus ratio.
    put(uhxw::PLATE_MODULUS_TERM,
        safe_div((1 - w.nu_ts * w.nu_ts) * g.e_ratio, 1 - g.nu_star * g.nu_star));
    // Shell and channel (UHX-13.5.2).
    put(uhxw::A_S, in.a_s);
    put(uhxw::A_C, in.a_c);
    put(uhxw::GC, w.gc);
    put(uhxw::TS, in.ts);
    put(uhxw::TC, in.tc);
    put(uhxw::DS, in.ds);
    put(uhxw::DC, in.dc);
    put(uhxw::E_STAR_RATIO, g.e_ratio);
    put(uhxw::NU_STAR, g.nu_star);
    put(uhxw::RHO_S, r.rho_s);
    put(uhxw::KS, r.ks);
    put(uhxw::KT, r.kt);
    put(uhxw::RHO_C, r.rho_c);
    put(uhxw::NT, w.nt);
    put(uhxw::ES, in.es);
    put(uhxw::BETA_S, r.beta_s);
    put(uhxw::BETA_C, r.beta_c);
    // The tubes stick out at both ends, hence twice the projection: a tube length of 6000 with
    // projections of 3 leaves 5994 between the outer faces.
    put(uhxw::L_OUTER_FACES, a.tube_length - 2 * w.tube_projection);
    put(uhxw::J, r.j);
    put(uhxw::KJ, kj);
    put(uhxw::NU_S, w.nu_s);
    put(uhxw::NU_C, w.nu_c);
    put(uhxw::NU_T, w.nu_t);
    put(uhxw::LAMBDA_S, r.lambda_s);
    put(uhxw::LAMBDA_C, r.lambda_c);
    put(uhxw::SHELL_OD, in.ds + 2 * in.ts);
    // The joint allowable of the call goes first; input item 163 fills the word when the call
    // brings none, that is 0 or less.
    put(uhxw::JOINT_ALLOWABLE, a.joint_allowable > 0 ? a.joint_allowable : X(163));
    put(uhxw::E_STAR, r.e_star);
    put(uhxw::ALPHA_T, w.alpha_t);
    put(uhxw::SHELL_T_NET, a.shell_t);
    put(uhxw::ALPHA_S, w.alpha_s);
    put(uhxw::SHELL_TEMP_RISE, a.temp_difference_1);
    put(uhxw::PT, in.pt);
    put(uhxw::PS, in.ps);
    // Plate terms (UHX-13.5.4) and temperatures.
    put(uhxw::PSI1, r.psi1);
    put(uhxw::PSI2, r.psi2);
    put(uhxw::U, r.u);
    put(uhxw::X_FM, r.x_fm);
    put(uhxw::H, g.h);
    put(uhxw::XA, r.xa);
    put(uhxw::T_METAL, w.t_metal);
    if (in.radial_terms && operating) {
        // The mean temperatures the radial terms P*s, P*c were taken at
        // (UHX-13.8); a case without them has no T's,m, T'c,m (0: T's and
        // T'c stand in words 73 and 74).
        const RadialMeans m = radial_means(w, in.load_case);
        put(uhxw::T_SHELL_M, m.shell);
        put(uhxw::T_CHANNEL_M, m.channel);
        // Replaces the call's metal temperature put into the same word above, so this block has to
        // stay behind that line. Cases without radial terms keep the earlier value.
        put(uhxw::T_METAL, m.tubesheet);
    }
    put(uhxw::MU, w.mu);
    put(uhxw::EC, in.ec);
    put(uhxw::GAMMA, in.gamma);
    put(uhxw::NU, w.nu_ts);
    put(uhxw::LAMBDA_OVER_E, safe_div(r.lambda_s + r.lambda_c, in.e));
    // The moment arms are recorded relative to the square of the plate radius ao, which makes them
    // free of units. Their plain values go into separate words further down.
    put(uhxw::OMEGA_S_REL, safe_div(r.omega_s, ao2));
    put(uhxw::OMEGA_C_REL, safe_div(r.omega_c, ao2));
    put(uhxw::OMEGA_S_STAR_REL, safe_div(r.omega_s_star, ao2));
    put(uhxw::OUTSIDE_A, w.outside);
    put(uhxw::T_SHELL_PRIME, w.t_shell);
    put(uhxw::T_CHANNEL_PRIME, w.t_tube);
    put(uhxw::OMEGA_C_STAR_REL, safe_div(r.omega_c_star, ao2));
    put(uhxw::ZA, r.za);
    put(uhxw::FM, r.fm);
    put(uhxw::BOLT_CIRCLE, a.bolt_circle);
    put(uhxw::GAMMA_B, w.gamma_b);
    put(uhxw::PHI, r.phi);
    put(uhxw::ZD, r.zd);
    put(uhxw::ZV, r.zv);
    put(uhxw::ZM, r.zm);
    put(uhxw::Q1, r.q1);
    put(uhxw::ALPHA_PRIME, alpha_prime(w, in.load_case));
    put(uhxw::ALPHA_SHELL_METAL, w.alpha_s);
    put(uhxw::ALPHA_CHANNEL_METAL, w.alpha_c_metal);
    put(uhxw::ALPHA_CHANNEL, w.alpha_c);
    put(uhxw::ALPHA_TS, w.alpha_ts);
    // The rise over the ambient temperature counts only when positive. With t_metal = 150 and ta =
    // 20 it is 130; with t_metal at or below ta the larger of the two temperature differences of
    // the call is recorded instead.
    const float metal_rise = w.t_metal - w.ta;
    put(uhxw::METAL_RISE,
        metal_rise > 0 ? metal_rise : std::max(a.temp_difference_1, a.temp_difference_2));
    put(uhxw::PC_STAR, in.pc_star);
    put(uhxw::PS_STAR, in.ps_star);
    put(uhxw::Q2, r.q2);
    put(uhxw::QZ1, r.qz1);
    put(uhxw::QZ2, r.qz2);
    // Tubesheet stresses (UHX-13.5.7, 13.5.8).
    put(uhxw::PE, r.pe);
    put(uhxw::SIGMA_ALLOWABLE, r.sigma_all);
    put(uhxw::Q3, r.q3);
    put(uhxw::SIGMA, r.sigma);
    put(uhxw::H_LESS_GROOVE, g.h - in.hg_eff);
    put(uhxw::TUBE_ALLOWABLE_FACTOR, operating ? 2.0f : 1.0f);
    put(uhxw::FT, r.ft);
    put(uhxw::TUBE_ALLOWABLE, r.tube_allowable);
    put(uhxw::SY_T, w.sy_t);
    put(uhxw::LT, g.kl);
    // Tubes (UHX-13.5.9).
    put(uhxw::CT_COLUMN, w.ct_tube);
    put(uhxw::RT, w.rt);
    put(uhxw::FT_SLENDERNESS, in.slenderness);
    put(uhxw::FS, r.fs);
    put(uhxw::STB, r.stb);
    put(uhxw::STB_ONE, 1.0f);
    // The buckling allowable is stored a second time in the word of the formula that produced it.
    // A slenderness of 80 against a limit of 110 fills the inelastic word, 130 the elastic one;
    // the other word stays 0 from the clearing at the top. A case without a buckling allowable
    // fills neither.
    if (r.stb > 0) put(in.slenderness < in.ct ? uhxw::STB_INELASTIC : uhxw::STB_ELASTIC, r.stb);
    // Written with four factors of xa for the fourth power. For zv + q3 zm = 0.02 and xa = 4 the
    // term is 0.02 x 256 / 2 = 2.56. store_case_results forms the same expression for the report
    // arrays, so a change here belongs there too.
    put(uhxw::PLATE_TERM, (r.zv + r.q3 * r.zm) * r.xa * r.xa * r.xa * r.xa / 2);
    // Shell and channel at the joint (UHX-13.5.10).
    put(uhxw::SIGMA_SM, r.sigma_sm);
    put(uhxw::SIGMA_SB, r.sigma_sb);
    put(uhxw::SIGMA_S, r.sigma_s);
    put(uhxw::SHELL_ALLOWABLE, r.shell_allowable);
    put(uhxw::SIGMA_CM, r.sigma_cm);
    put(uhxw::SIGMA_CB, r.sigma_cb);
    put(uhxw::SIGMA_C, r.sigma_c);
    put(uhxw::CHANNEL_ALLOWABLE, r.channel_allowable);
    put(uhxw::SY_C, w.sy_c);
    put(uhxw::SY_S, w.sy_s);
    put(uhxw::TUBESHEET_MATERIAL, a.tubesheet_material);
    put(uhxw::TUBE_MATERIAL, a.tube_material);
    put(uhxw::TUBESHEET_DESIGN_T, a.tubesheet_temp);
    put(uhxw::SHELL_DESIGN_T, a.shell_temp);
    put(uhxw::TUBE_SIDE_DESIGN_T, a.tube_side_temp);
    put(uhxw::TUBE_DESIGN_T, a.tube_temp);
    put(uhxw::TUBE_PATTERN, w.pattern);
    put(uhxw::CONFIG, static_cast<float>(w.config));
    put(uhxw::W_STAR, in.bolt_load);
    put(uhxw::TUBE_TEMP_RISE, a.temp_difference_2);
    put(uhxw::TAU, r.tau);
    put(uhxw::TAU_ALLOWABLE, r.tau_all);
    put(uhxw::SIGMA_T, r.sigma_t);
    put(uhxw::SHELL_MATERIAL, a.shell_material);
    put(uhxw::CHANNEL_MATERIAL, a.channel_material);
    put(uhxw::H_OVER_P, safe_div(g.h, w.pitch));
    put(uhxw::SHELL_CASE_T, case_shell_temp(w, in.load_case));
    put(uhxw::TUBE_CASE_T, case_tube_temp(w, in.load_case));
    put(uhxw::T_PRIME, t_prime(w, in.load_case));
    put(uhxw::KST, r.kst);
    put(uhxw::L, g.length);
    put(uhxw::LOAD_CASE, static_cast<float>(in.load_case));
    put(uhxw::HG, w.hg);
    put(uhxw::CT, w.ct);
    put(uhxw::RHO_GIVEN, engine().calc_args.word(fxa::TUBE_EXPANSION_RATIO));
    put(uhxw::TA, w.ta);
    // Allowables and the pressure terms of Pe (UHX-13.5.5, 13.5.6).
    const Properties& pr = w.set[operating ? 1 : 0];
    put(uhxw::SS_CHECK, pr.ss);
    put(uhxw::SC, pr.sc);
    put(uhxw::GIVEN_THICKNESS, w.given);
    put(uhxw::S_DESIGN, w.s_design);
    put(uhxw::S_ROOM, engine().uhx_fixed_results.s_room_temp[idx(w.side - 1)]);
    put(uhxw::L_COPY, g.length);
    put(uhxw::ET, in.et);
    put(uhxw::P_OMEGA, r.p_omega);
    put(uhxw::P_W, r.p_w);
    // The bolt load acts around the full circumference; dividing by 2 pi brings it to one radian,
    // the form in which it enters the effective pressure.
    put(uhxw::BOLT_TERM, in.gamma_b * in.bolt_load / (2 * kPi));
    put(uhxw::P_GAMMA, r.p_gamma);
    put(uhxw::P_T_PRIME, r.p_t);
    put(uhxw::P_S_PRIME, r.p_s);
    put(uhxw::FM_SIGNED, r.fm_signed);
    put(uhxw::SHELL_T_NET_PLAIN, a.shell_t);
    put(uhxw::ES_COPY, in.es);
    put(uhxw::SS, pr.ss);
    put(uhxw::ES_STAR, r.es_star);
    put(uhxw::EC_STAR, r.ec_star);
    put(uhxw::FACTS, r.facts);
    put(uhxw::FACTC, r.factc);
    // The yield used for the plastic correction may not exceed half the primary-plus-secondary
    // limit. With sps = 400, a yield of 250 gives 200 and a yield of 180 gives 180. Without a
    // yield the half limit stands alone, since a minimum with 0 would wipe out the word. The
    // channel follows the same rule.
    put(uhxw::SY_S_STAR, in.sy_s > 0 ? std::min(in.sy_s, r.sps_s / 2) : r.sps_s / 2);
    put(uhxw::SY_C_STAR, in.sy_c > 0 ? std::min(in.sy_c, r.sps_c / 2) : r.sps_c / 2);
    put(uhxw::SPS_S, r.sps_s);
    put(uhxw::SPS_C, r.sps_c);
    const float k_sps = in.sps_factor > 0 ? in.sps_factor : 3.0f;
    put(uhxw::CELL_233_FACTOR, RC(233) > 0 ? RC(233) : 10.0f);
    put(uhxw::FACTOR_1_5, 1.5f);
    put(uhxw::SPS_FACTOR, k_sps);
    // Shows which limit governs an operating case: 3 when three times S reaches twice the yield,
    // else 2. With S = 138, 3S is 414, so two_sy = 400 records 3 and two_sy = 500 records 2.
    // Design cases carry the bending factor 1.5.
    put(uhxw::ALLOWABLE_FACTOR, !operating ? 1.5f : (3 * in.s >= in.two_sy ? 3.0f : 2.0f));
    put(uhxw::CONFIG_COPY, static_cast<float>(w.config));
    // The case's own metal temperature is indexed by the case number itself, without taking one
    // off. A 0 there marks a case without its own value, and the temperature the properties were
    // taken at is recorded.
    put(uhxw::TUBESHEET_TEMPERATURE,
        in.load_case >= 5 && w.case_metal[static_cast<std::size_t>(in.load_case)] != 0
            ? w.case_metal[static_cast<std::size_t>(in.load_case)]
            : w.t_props);
    put(uhxw::OTL, w.otl);
    put(uhxw::HG_EFFECTIVE, in.hg_eff);
    put(uhxw::K_S, r.k_s);
    put(uhxw::K_C, r.k_c);
    put(uhxw::K_RATIO, r.k_ratio);
    put(uhxw::F, r.f);
    put(uhxw::TWO_SY, in.two_sy);
    put(uhxw::GS, ZDIMD(comp::BODY_GASKET_FIRST + 4));
    put(uhxw::GC_COPY, w.gc);
    put(uhxw::CS, w.cs);
    put(uhxw::SPS_S_DESIGN, shell_sps_at_design(w, k_sps));
    put(uhxw::ALPHA_S_COPY, w.alpha_s);
    put(uhxw::G1, w.config == 3 ? w.g1 : 0.0f);
    put(uhxw::TUBE_FIELD_Q, w.four_do_p);
    put(uhxw::LANE_AREA, w.lane_area);
    put(uhxw::P_RIM, r.p_rim);
    put(uhxw::DELTA_S, r.delta_s);
    put(uhxw::DELTA_C, r.delta_c);
    put(uhxw::OMEGA_S, r.omega_s);
    put(uhxw::OMEGA_S_STAR, r.omega_s_star);
    put(uhxw::OMEGA_C, r.omega_c);
    put(uhxw::OMEGA_C_STAR, r.omega_c_star);
    put(uhxw::DJ, in.dj);
    put(uhxw::ET_TS, w.et_ts);
    put(uhxw::ST_TS, w.st_ts);
    // The factor belongs to the larger of k S and 2 Sy. With k = 3, S = 120 and Sy = 200, 360
    // stays below 400 and the word is 2; with S = 140, 420 reaches it and the word is 3. The
    // channel below is treated likewise.
    put(uhxw::SPS_FACTOR_SHELL, k_sps * pr.ss >= 2 * w.sy_s ? k_sps : 2.0f);
    put(uhxw::SPS_FACTOR_CHANNEL, k_sps * pr.sc >= 2 * w.sy_c ? k_sps : 2.0f);
    put(uhxw::FT_MIN, r.ft_min);
    put(uhxw::SIGMA_T_SCAN_MIN, r.sigma_t_scan_min);
    put(uhxw::TUBE_PROJECTION, w.tube_projection);
    put(uhxw::EXPANDED_DEPTH, g.expanded);
    put(uhxw::C_SHELL, w.c_shell);
    put(uhxw::C_CHANNEL, w.c_channel);
    put(uhxw::DS_COPY, in.ds);
    put(uhxw::DC_COPY, in.dc);
    put(uhxw::SHELL_ID_ARG, a.shell_id);
    put(uhxw::CHANNEL_ID_ARG, a.channel_id);
    put(uhxw::SHELL_T_GROSS, a.shell_t + w.c_shell);
    put(uhxw::CHANNEL_T_GROSS, a.channel_t + w.c_channel);
    put(uhxw::SHELL_T_NET_ARG, a.shell_t);
    put(uhxw::CHANNEL_T_NET_ARG, a.channel_t);
    put(uhxw::BAND_T_INPUT, X(86));
    put(uhxw::BAND_LENGTH_INPUT, X(87));
    // Tube stresses of the scan and the shear terms.
    put(uhxw::SIGMA_T_SCAN_MAX, r.sigma_t_scan_max);
    put(uhxw::SIGMA_T_MIN, r.sigma_t_min);
    put(uhxw::SIGMA_T_MAX, r.sigma_t_max);
    put(uhxw::FT_MAX, r.ft_max);
    // Position 1 is a provisional value: store_uhx_record overwrites it with the position the
    // record was really taken from.
    put(uhxw::SWEEP, 1.0f);
    put(uhxw::PS_MIN, w.p.ps_min);
    put(uhxw::PT_MIN, w.p.pt_min);
    put(uhxw::ZW, r.zw);
    // The tube safety factor before its bounds, which are recorded in the next two words. Ft = 3
    // gives 1.75, inside 1.25 to 2; Ft = 1 gives 2.75, above the upper bound.
    put(uhxw::FT_TERM, 3.25f - r.ft / 2);
    put(uhxw::FACTOR_1_25, 1.25f);
    put(uhxw::FACTOR_2, 2.0f);
    put(uhxw::V_MAX, r.v_max);
    put(uhxw::V_SIGNED, r.v_signed);
    put(uhxw::X_V, r.x_v);
    put(uhxw::TAU0, r.tau0);
    put(uhxw::GAMMA_COPY, in.gamma);
    // The effective pressure up to which the plate shear needs no closer look. With mu = 0.25, h =
    // 50, S = 138 and otl = 1000 it is 3.2 x 0.25 x 50 x 138 / 1000 = 5.52. The case results hold
    // the same limit beside the magnitude of Pe.
    put(uhxw::SHEAR_SCREEN, 3.2f * w.mu * g.h * in.s / w.otl);
    put(uhxw::SIGMA_T_LARGEST,
        std::max({std::abs(r.sigma_t), std::abs(r.sigma_t_min), std::abs(r.sigma_t_max)}));
    // Zero is among the candidates, so a tube field wholly in tension records 0. Stresses of 40,
    // -25 and 60 give -25 here and 60 in the word of the largest magnitude.
    put(uhxw::SIGMA_T_COMPRESSIVE, std::min({0.0f, r.sigma_t, r.sigma_t_min, r.sigma_t_max}));
    put(uhxw::TUBE_LOAD, r.tube_load);
    put(uhxw::TUBE_LOAD_COPY, r.tube_load);
    put(uhxw::J96_DIAMETER, in.j96_diameter);
    put(uhxw::J96_PERCENT, in.j96_percent);
    put(uhxw::KW, r.kw);
    put(uhxw::ZM_TERM, r.zm * (r.rho_s - 1) + r.zw);
    put(uhxw::ZV_TERM, r.zv * (r.rho_s - 1) + r.zd);
    put(uhxw::W_FT_MIN, r.w_ft_min);
    put(uhxw::W_FT_MAX, r.w_ft_max);
    put(uhxw::W_MAX, r.w_max);
    // The metal cross-section from the mean diameter, bore plus one thickness: ds = 1000 and ts =
    // 10 give pi x 10 x 1010, about 31730.
    put(uhxw::SHELL_AREA, kPi * in.ts * (in.ds + in.ts));
    const float case_factor = cell::cylinder_joint_efficiency(comp::SHELL) > 0
                                  ? cell::cylinder_joint_efficiency(comp::SHELL)
                                  : 1.0f;
    // Design cases compare the axial stress with the allowable reduced by the joint efficiency,
    // operating cases with the primary-plus-secondary limit, to which no efficiency is applied. An
    // efficiency that is not given counts as 1, so that it does not bring the limit to 0.
    put(uhxw::SHELL_AXIAL_ALLOWABLE, operating ? r.sps_s : pr.ss * case_factor);
    put(uhxw::SHELL_AXIAL, r.shell_axial);
    put(uhxw::SHELL_COMPRESSIVE_ALLOWABLE, in.shell_compressive);
    if (w.kettle) {
        // Membrane stresses of the kettle's stub, cone ends and cylinder.
        const std::array<float, 4> band =
            kettle_band_stresses(in.ps, in.pt, r.pe, r.ao, engine().shell_band.kettle);
        for (int i = 0; i < 4; ++i)
            put(uhxw::KETTLE_STRESS_FIRST + i, band[static_cast<std::size_t>(i)]);
    }
    put(uhxw::CHANNEL_MODULUS_T, w.t_tube);
    put(uhxw::S_CLAD, w.s_clad);
    // Comes last, so where the band writes a word already set above, its value is the one that
    // stands.
    band_record_words(v, words);
}

// Stores one solved case in three places under the same side, case, pass and sweep position: the
// arrays of the results block, the larger report table and the record snapshot. The later steps of
// a side (finish_side_results, stored_case, store_uhx_record) read from these and solve nothing
// again, so every case has to pass through here first.
void store_case_results(const CaseView& v, bool failed) {
    const Uhx13Input& in = v.in;
    const Uhx13Result& r = v.r;
    const Uhx13Elastic& el = r.elastic;
    const int s = v.w.side, c = in.load_case, p = v.pass;
    EngineState& e = engine();
    UHX_FIXED_RESULTS& u = e.uhx_fixed_results;
    const float screen = 3.2f * v.w.mu * v.g.h * in.s / v.w.otl;
    // Each array of the case written in place (one cell of each array).
    const auto put_u = [&](U::Array array, float value) { u.at(array, s, c, p, v.sweep) = value; };
    put_u(U::Pt, in.pt);
    put_u(U::Ps, in.ps);
    put_u(U::Gamma, in.gamma);
    // This block takes the stress of the elastic solution, here and for the tubes and nothing else
    // in the list. The report table below holds both: the final value under Sigma and the elastic
    // one under SigmaElastic.
    put_u(U::Sigma, el.sigma);
    put_u(U::SigmaAllowable, r.sigma_all);
    put_u(U::Tau, r.tau);
    put_u(U::TauAllowable, r.tau_all);
    put_u(U::SigmaT, el.sigma_t);
    put_u(U::TubeAllowable, r.tube_allowable);
    put_u(U::Thickness, v.g.h);
    put_u(U::SigmaS, r.sigma_s);
    put_u(U::ShellAllowable, r.shell_allowable);
    put_u(U::SigmaC, r.sigma_c);
    put_u(U::ChannelAllowable, r.channel_allowable);
    put_u(U::Facts, r.facts);
    put_u(U::Factc, r.factc);
    // The mark needs both a failed case and a thickness fixed by the user. A case that fails at a
    // thickness still being searched for leaves 0.
    put_u(U::Insufficient, failed && v.w.user_thickness ? 1.0f : 0.0f);
    put_u(U::Hb, r.h_b);
    put_u(U::Hs, r.h_s);
    put_u(U::Stb, r.stb);
    put_u(U::Pe, r.pe);
    put_u(U::ShearDiameter, r.shear_d);
    put_u(U::PeMagnitude, std::abs(r.pe));
    put_u(U::ShearScreen, screen);
    put_u(U::PePrime, r.pe_prime);
    // The flag has no sweep index: one stored position is enough to count the case as computed.
    // finish_side_results passes over cases without it, and stored_case refuses to select them.
    u.computed[idx(s - 1)][idx(p - 1)][idx(c - 1)] = true;

    const float tau1 = r.tau0 * r.v_max;
    // The elastic shear pairs the elastic tau0 with the shear coefficient of the final solution,
    // the only one the results carry.
    const float tau1_elastic = el.tau0 * r.v_max;
    const float case_factor = cell::cylinder_joint_efficiency(comp::SHELL) > 0
                                  ? cell::cylinder_joint_efficiency(comp::SHELL)
                                  : 1.0f;
    // Must agree with the axial allowable in the record. Set 0 is enough here because the property
    // set is read for design cases alone; operating cases take the primary-plus-secondary limit.
    const float shell_axial_allow = in.load_case >= 5 ? r.sps_s : v.w.set[0].ss * case_factor;
    const float plate_term = (r.zv + r.q3 * r.zm) * r.xa * r.xa * r.xa * r.xa / 2;
    const JointDisplacement joint = joint_displacement(v.w, in, r);
    FIXED_TS_RESULTS& f = *e.fixed_ts_results;
    // Inlined at each of its uses: a store each, at a constant distance from
    // the case's first cell.
    const auto put_f = [&](F::Array array, float value) __attribute__((always_inline)) {
        // The same guard as in the record: a value that is not finite is stored as 0, which keeps
        // the sums and comparisons of finish_side_results free of NaN.
        f.at(array, s, c, p, v.sweep) = std::isfinite(value) ? value : 0.0f;
    };
    put_f(F::Ps, in.ps);
    put_f(F::Pt, in.pt);
    put_f(F::Gamma, in.gamma);
    put_f(F::PsStar, in.ps_star);
    put_f(F::PcStar, in.pc_star);
    put_f(F::PsPrime, r.p_s);
    put_f(F::PtPrime, r.p_t);
    put_f(F::PGamma, r.p_gamma);
    put_f(F::BoltTerm, in.gamma_b * in.bolt_load / (2 * kPi));
    put_f(F::PW, r.p_w);
    put_f(F::POmega, r.p_omega);
    put_f(F::Pe, r.pe);
    put_f(F::Q3, r.q3);
    put_f(F::Fm, r.fm);
    put_f(F::HgPrime, in.hg_eff);
    put_f(F::Sigma, r.sigma);
    put_f(F::SigmaAllowable, r.sigma_all);
    put_f(F::Tau, r.tau);
    put_f(F::TauAllowable, r.tau_all);
    put_f(F::Ft, r.ft);
    put_f(F::Fs, r.fs);
    put_f(F::SigmaT, r.sigma_t);
    put_f(F::TubeAllowable, r.tube_allowable);
    put_f(F::Stb, r.stb);
    put_f(F::PlateTerm, plate_term);
    put_f(F::PlateTerm2, plate_term);
    put_f(F::SigmaSm, r.sigma_sm);
    put_f(F::SigmaSb, r.sigma_sb);
    put_f(F::SigmaCm, r.sigma_cm);
    put_f(F::SigmaCb, r.sigma_cb);
    put_f(F::SigmaC, r.sigma_c);
    put_f(F::SigmaS, r.sigma_s);
    put_f(F::ShellAllowable, r.shell_allowable);
    put_f(F::ChannelAllowable, r.channel_allowable);
    put_f(F::Facts, r.facts);
    put_f(F::Factc, r.factc);
    put_f(F::EsStar, r.es_star);
    put_f(F::EcStar, r.ec_star);
    put_f(F::PlateCoefficient, safe_div(r.lambda_s + r.lambda_c, in.e));
    put_f(F::Phi, r.phi);
    put_f(F::Q1, r.q1);
    put_f(F::QZ1, r.qz1);
    put_f(F::U, r.u);
    put_f(F::QZ2, r.qz2);
    put_f(F::BoltLoad, in.bolt_load);
    put_f(F::Hb, r.h_b);
    put_f(F::Hs, r.h_s);
    put_f(F::Unused48, 0.0f);
    put_f(F::Q2, r.q2);
    put_f(F::F, r.f);
    put_f(F::Ks, r.k_s);
    put_f(F::Kc, r.k_c);
    put_f(F::LambdaS, r.lambda_s);
    put_f(F::LambdaC, r.lambda_c);
    put_f(F::DeltaS, r.delta_s);
    put_f(F::DeltaC, r.delta_c);
    put_f(F::OmegaS, r.omega_s);
    put_f(F::OmegaSStar, r.omega_s_star);
    put_f(F::OmegaC, r.omega_c);
    put_f(F::OmegaCStar, r.omega_c_star);
    put_f(F::PRim, r.p_rim);
    put_f(F::PeElastic, el.pe);
    put_f(F::KsElastic, el.k_s);
    put_f(F::KcElastic, el.k_c);
    put_f(F::LambdaSElastic, el.lambda_s);
    put_f(F::LambdaCElastic, el.lambda_c);
    put_f(F::FElastic, el.f);
    put_f(F::PhiElastic, el.phi);
    put_f(F::Q1Elastic, el.q1);
    put_f(F::QZ1Elastic, el.qz1);
    put_f(F::QZ2Elastic, el.qz2);
    put_f(F::UElastic, el.u);
    put_f(F::PWElastic, el.p_w);
    put_f(F::POmegaElastic, el.p_omega);
    put_f(F::Q2Elastic, el.q2);
    put_f(F::Q3Elastic, el.q3);
    put_f(F::FmElastic, el.fm);
    put_f(F::SigmaElastic, el.sigma);
    put_f(F::SigmaElastic2, el.sigma);
    put_f(F::SigmaTElastic, el.sigma_t);
    put_f(F::StbElastic, el.stb);
    put_f(F::FtElastic, el.ft);
    put_f(F::Fs2, r.fs);
    put_f(F::SigmaTFtMin, r.sigma_t_min);
    put_f(F::TubeLoad, r.tube_load);
    put_f(F::Tau1, tau1);
    put_f(F::Tau0, r.tau0);
    put_f(F::VMax, r.v_max);
    put_f(F::Tau1Elastic, tau1_elastic);
    put_f(F::Tau0Elastic, el.tau0);
    put_f(F::FtMin, r.ft_min);
    put_f(F::FtMax, r.ft_max);
    put_f(F::SigmaTFtMax, r.sigma_t_max);
    put_f(F::SigmaTFtMin2, r.sigma_t_min);
    put_f(F::SigmaTFtMax2, r.sigma_t_max);
    put_f(F::XFtMin, r.x_ft_min);
    put_f(F::XFtMax, r.x_ft_max);
    put_f(F::ShellAxial, r.shell_axial);
    put_f(F::ShellAxialAllowable, shell_axial_allow);
    put_f(F::CompressiveAllowable, in.shell_compressive);
    put_f(F::Hb2S, r.h_b2);
    put_f(F::HbElastic, el.h_b);
    put_f(F::Hb2SElastic, el.h_b2);
    put_f(F::DeflectionFtMin, r.w_ft_min);
    put_f(F::DeflectionFtMax, r.w_ft_max);
    put_f(F::DeflectionMax, r.w_max);
    put_f(F::DeflectionFirst, r.w1);
    put_f(F::JointDisplacement, joint.dj);
    put_f(F::JointTerm, joint.term);

    // The analysis record is written straight into the case's snapshot.
    UHX_SNAPSHOTS& snapshots = *e.uhx_snapshots;
    // The snapshot area is indexed by word, case, position, side and pass, in another order than
    // the two result blocks. The address of word 1 serves as the base from which the record finds
    // its other words, so the words of a case have to lie next to each other.
    fill_uhx_record(v, UhxRecord(&snapshots.at(1, c, v.sweep, s, p)));
}

// Both areas keep their memory while the library is loaded: their pages are
// made present at the first storing pass (of each side and pass) of the
// library's life only, not at every pass of every run.
void prefault_case_stores(int side, int pass) {
    // These flags live as long as the process and are not reset between runs. The table is shared
    // by both sides and passes and needs one flag; the snapshots have one for each side and pass.
    static bool table_present = false;
    static std::array<bool, 4> block_present{};
    // Two sides by two passes fill the four places: side 1 takes 0 and 1, side 2 takes 2 and 3.
    bool& block = block_present[idx(2 * (side - 1) + (pass - 1))];
    if (table_present && block) return;
    if (!table_present) {
        FIXED_TS_RESULTS& f = *engine().fixed_ts_results;
        prefault_for_writing(f.table.v, sizeof f.table.v);
        table_present = true;
    }
    block = true;
    UHX_SNAPSHOTS& snapshots = *engine().uhx_snapshots;
    float* first = &snapshots.at(1, 1, 1, side, pass);
    const float* last = &snapshots.at(kRecordWords, kCases, kSweepsRun, side, pass);
    // The range runs from the first word of the first case to the last word of the last case and
    // position, both included, hence the + 1. It is one stretch only because side and pass are the
    // slowest indices of the area.
    prefault_for_writing(first, static_cast<std::size_t>(last - first + 1) * sizeof(float));
}

// Chooses the case whose record is kept. Input item 295 may name one, but it counts only within 1
// to 13 and when that case was computed for this side and pass; otherwise the governing case is
// returned. A request for case 11 that was skipped thus falls back to the governing case.
int stored_case(int side, int pass, int governing) {
    const int forced = trunc_to_int(X(295));
    const auto& computed = engine().uhx_fixed_results.computed[idx(side - 1)][idx(pass - 1)];
    // The range is tested before the flag is read, since the case number less one is used as an
    // index.
    if (forced >= 1 && forced <= kCases && computed[idx(forced - 1)]) return forced;
    return governing;
}

// Writes the record of a chosen case through the write buffer, which is shared with the rest of
// the program. The caller's contents are saved first and put back at the end, so a record half
// built by the caller survives the call.
void store_uhx_record(int side, int pass, int load_case, int component, const PassWords& pw) {
    EngineState& e = engine();
    RecordWords& buffer = e.records.write.word;
    const RecordWords caller = buffer;
    UHX_SNAPSHOTS& snapshots = *e.uhx_snapshots;
    // With no case selected (load_case 0) the record goes out as zeros with the pass words filled
    // in, and the snapshot area is not touched, as it has no case 0.
    for (int n = 1; n <= kRecordWords; ++n)
        buffer(n) = load_case >= 1 ? snapshots.at(n, load_case, pw.sweep, side, pass) : 0.0f;
    buffer(uhxw::LOAD_CASE) = static_cast<float>(load_case);
    // These words depend on the pass and not on a single case, so they are laid over the snapshot
    // after the copy; placed before it, they would be overwritten.
    buffer(uhxw::H_REQUIRED_FIRST) = pw.h_req1;
    buffer(uhxw::H_REQUIRED_FIRST + 1) = pw.h_req2;
    buffer(uhxw::H_PASS_FIRST) = pw.h1;
    buffer(uhxw::H_PASS_FIRST + 1) = pw.h2;
    buffer(uhxw::SWEEP) = static_cast<float>(pw.sweep);
    int64_t not_stored = 0;
    DSKIO(2, 1, 5, component, not_stored);
    // Notes the pass of the latest record of this side, whichever component the record was stored
    // under.
    A(31, side == 2 ? 16 : 15) = static_cast<float>(pass);
    buffer = caller;
}

// Goes once over the stored cases of both passes of a side, after the last of them is computed. It
// raises the exceeded flags, fills the design and operating summaries and returns the largest tube
// stress magnitude, which is 0 when no case was computed. The two max47 arguments are the shell
// and channel limits reported for cases without an uncorrected design allowable.
float finish_side_results(int side, float max47_shell, float max47_channel) {
    EngineState& e = engine();
    FIXED_TS_RESULTS& f = *e.fixed_ts_results;
    UHX_FIXED_RESULTS& u = e.uhx_fixed_results;
    float tubes_max = 0;
    for (int p = 1; p <= 2; ++p) {
        bool shell_over = false, channel_over = false;
        for (int c = 1; c <= kCases; ++c) {
            // The cells of a case that was not computed hold no result of this side and pass, so
            // they must not reach the maxima or the flags.
            if (!u.computed[idx(side - 1)][idx(p - 1)][idx(c - 1)]) continue;
            const bool design = c <= 4;
            const float sigma_s = f.at(F::SigmaS, side, c, p);
            const float sigma_c = f.at(F::SigmaC, side, c, p);
            const float shell_allow = f.at(F::ShellAllowable, side, c, p);
            const float channel_allow = f.at(F::ChannelAllowable, side, c, p);
            // An allowable of 0 means there is nothing to compare with, so it does not count as
            // exceeded; without this test any positive stress would raise the flag.
            shell_over = shell_over || (shell_allow > 0 && sigma_s > shell_allow);
            channel_over = channel_over || (channel_allow > 0 && sigma_c > channel_allow);
            // Report allowable: the cases-4-to-7 one, or the design-case
            // one of an uncorrected case 1 to 4.
            const bool shell_elastic = f.at(F::Facts, side, c, p) >= 1;
            const bool channel_elastic = f.at(F::Factc, side, c, p) >= 1;
            // A design case keeps its own allowable while its factor is 1 or more. With a factor
            // of 0.8, or for case 5 and up, the max47 limit is reported instead.
            const float shell_report = design && shell_elastic ? shell_allow : max47_shell;
            const float channel_report = design && channel_elastic ? channel_allow : max47_channel;
            if (channel_report > 0 && sigma_c > channel_report) f.channel_over_report = 1;
            // When the reported limit is max47_shell itself, the last two conditions exclude each
            // other. The flag therefore comes from elastic design cases whose stress lies between
            // their own allowable and max47_shell: with limits of 200 and 380, a stress of 250
            // raises it.
            if (shell_report > 0 && sigma_s > shell_report && sigma_s <= max47_shell)
                f.shell_over_report = 1;
            // Summaries: larger magnitude of the earlier content and this one.
            auto keep = [&](U::Summary a, U::Summary b, float value) {
                // The cell is read before it is written, so earlier content takes part: -150
                // already there and a new 120 leave -150. Nothing here clears it, so a fresh start
                // needs the summaries emptied beforehand.
                float& cell = u.summary_at(design ? a : b, side, c, p);
                cell = larger_magnitude(cell, value);
            };
            const float st_min = f.at(F::SigmaTFtMin, side, c, p);
            const float st_max = f.at(F::SigmaTFtMax, side, c, p);
            keep(U::SigmaDesign, U::SigmaOperating, f.at(F::Sigma, side, c, p));
            keep(U::TauDesign, U::TauOperating, f.at(F::Tau, side, c, p));
            keep(U::ShellDesign, U::ShellOperating, sigma_s);
            keep(U::ChannelDesign, U::ChannelOperating, sigma_c);
            keep(U::TubeDesign, U::TubeOperating, larger_magnitude(st_max, st_min));
            // The most compressive tube stress: pass 1, replaced by pass 2
            // when smaller, with the elastic Stb beside it.
            const float compressive = std::min(st_min, st_max);
            float& table = u.tube_compressive[idx(side - 1)][idx(c - 1)];
            // Pass 1 replaces whatever the table held. Pass 2 does so only when more compressive:
            // -40 then -55 leaves -55, -40 then -30 leaves -40. The buckling allowable is written
            // in the same branch, so stress and allowable stay from one pass.
            if (p == 1 || compressive < table) {
                table = compressive;
                u.tube_compressive_stb[idx(side - 1)][idx(c - 1)] = f.at(F::StbElastic, side, c, p);
            }
            // Magnitudes are taken over the governing stress and both extremes, as a large
            // compressive value may sit in the minimum while the maximum is small.
            for (F::Array a : {F::SigmaT, F::SigmaTFtMin, F::SigmaTFtMax})
                tubes_max = std::max(tubes_max, std::abs(f.at(a, side, c, p)));
        }
        // Written for each pass after its cases, also when none was computed, so a flag from an
        // earlier call is cleared.
        if (p == 1) {
            f.shell_exceeded_pass1 = shell_over ? 1 : 0;
            f.channel_exceeded_pass1 = channel_over ? 1 : 0;
        } else {
            f.shell_exceeded_pass2 = shell_over ? 1 : 0;
            f.channel_exceeded_pass2 = channel_over ? 1 : 0;
        }
    }
    return tubes_max;
}

// Writes the results of one stored case by name. The view and x.stored_case have to mean the same
// case: stresses come from the view, while T' is looked up by the case number. Thickness, groove
// and the maxima over all cases come from the extras, as the view of a single case does not hold
// them.
void write_fixed_named_results(const CaseView& v, const NamedExtras& x) {
    const FixedWork& w = v.w;
    const Uhx13Result& r = v.r;
    write_result_int("CalcResIndex", x.stored_case);
    write_result_int("TubShLoadCaseCrtl", x.stored_case);
    write_result_real("TubSh_h_Control", x.h_control);
    // The values are matched to their names by position alone, so the order must stay as it is.
    // The thickness in the list is the one left after the effective groove depth.
    write_uhx_named_values({r.sigma_sm, r.sigma_sb,  r.sigma_s, r.shell_allowable,
                            r.sigma_cm, r.sigma_cb,  r.sigma_c, r.channel_allowable,
                            r.pe,       x.mu_star,   x.nu_star, w.mu,
                            r.ao,       r.fm,        r.xa,      x.thickness - x.hg_eff,
                            r.sigma,    r.sigma_all, r.sigma_t, r.tube_allowable,
                            r.stb,      r.tau,       r.tau_all});
    write_result_real("TubSh_J", r.j);
    write_result_real("TubSh_Gamma", v.in.gamma);
    write_result_real("TubSh_hg", w.hg);
    write_result_real("TubSh_hg_prime", x.hg_eff);
    write_result_int("TubShOptMethod", design_method(w));
    write_result_real("TubShThkUser", w.given);
    write_result_int("TubShDesMethod", trunc_to_int(ZDIMI(comp::GENERAL_CODES)));
    write_result_real("TubSh_T_prime", t_prime(w, x.stored_case));
    // These two are the shell and tube metal temperatures of the call, whereas T' above is that of
    // the stored case when the face model gave one.
    write_result_real("TubSh_T_prime_s", w.t_shell);
    write_result_real("TubSh_T_prime_c", w.t_tube);
    write_result_real("TubSh_T", v.a.tubesheet_temp);
    write_result_real("ChannelMaxStr4567", x.max47_channel);
    write_result_real("ShellMaxStr4567", x.max47_shell);
    write_result_real("TubShModElast_E", v.in.e);
    write_result_real("TubShModElast_E_Star", r.e_star);
    write_result_real("TubesLongStrMaxCalc", x.tubes_long_max);
    // Flange loads of the side: W* of the stored case, the operating and
    // the gasket-seating bolt load the cases take it from.
    const std::string prefix = w.side == 2 ? "TubShReFlngLoad_" : "TubShFrFlngLoad_";
    write_result_real(prefix + "W", v.in.bolt_load);
    write_result_real(prefix + "Oper", w.bolt_operating);
    write_result_real(prefix + "Gskt", w.bolt_seating);
}

// Leaves the values later steps read from shared cells: weld sizes at the tubesheet, the
// controlling thickness, scan and pressure settings and, for the front tubesheet with a thick
// joint, the server rows. It belongs after the thickness is settled, since h_control and the
// governing pass go straight into those cells.
void closing_steps(const FixedWork& w, const UhxFixedArgs& a, const PassGeometry& g,
                   int governing_pass, float h_control) {
    // Weld dimensions of the tubesheet-to-shell and -channel joint.
    const float ts = g.ts, tc = g.tc;
    const float w_cap = RC(11) > 1 ? 6.0f : 0.25f;
    // The weld is the smallest of both wall thicknesses and the cap. With ts = 10, tc = 8 and a
    // cap of 6 the weld is 6 and thick is 10, and the length set below becomes 6 + 8 + 10 = 24.
    const float weld = std::min({ts, tc, w_cap});
    const float thick = std::max(tc, ts);
    if (w.side == 1 && (X(201) == 4 || X(1003) == 1)) {
        const int detail = trunc_to_int(X(1107));
        gen::tube_weld_sketch() = X(1107);
        // The general value, set before the weld detail is looked at. Details 1, 5, 6, 7 and 8 put
        // it back to 0; 2, 3, 4 and unlisted ones keep it.
        A(31, comp::FRONT_INNER_TUBESHEET) = weld + tc + ts;
        // The weld length of the metal-temperature step (its cell in the
        // tubesheet metal-temperature block is not laid out).
        float cell = 0;
        switch (detail) {
            case 1:
            case 5:
            case 7:
                A(31, comp::FRONT_INNER_TUBESHEET) = 0;
                gen::tubesheet_weld_depth_b() = 0;
                cell = 2 * thick;
                gen::tubesheet_weld_depth_a() = cell;
                break;
            case 2: {
                // Without a given leg half the thicker wall is used. For thick = 10 the leg is 5,
                // depth a 15 and depth b 20 - 15 = 5. A given leg of 12 makes depth a 22, and the
                // limit at 0 keeps depth b from turning negative.
                const float e = X(1526) > 0 ? X(1526) : thick / 2;
                gen::tube_weld_leg() = e;
                cell = e + thick;
                gen::tubesheet_weld_depth_a() = cell;
                gen::tubesheet_weld_depth_b() = std::max(0.0f, 2 * thick - cell);
                break;
            }
            case 6:
                A(31, comp::FRONT_INNER_TUBESHEET) = 0;
                // Detail 6 shares the two equal depths of details 3 and 4 and differs from them
                // only in the length zeroed above.
                [[fallthrough]];
            case 3:
            case 4:
                cell = thick;
                gen::tubesheet_weld_depth_a() = thick;
                gen::tubesheet_weld_depth_b() = thick;
                break;
            case 8: {
                A(31, comp::FRONT_INNER_TUBESHEET) = 0;
                // The fallback for the leg is the full thicker wall here, not half of it as in
                // detail 2.
                const float e = X(1526) > 0 ? X(1526) : thick;
                cell = std::max(2 * thick, 2 * e);
                gen::tubesheet_weld_depth_b() = 0;
                gen::tube_weld_leg() = e;
                break;
            }
            default:
                break;
        }
    }
    // The rear side sets just this length, from the same sum as the front; of the details only 1
    // brings it to 0.
    if (w.side == 2 && (X(202) == 3 || X(1003) == 1))
        A(31, comp::REAR_INNER_TUBESHEET) = X(1107) == 1 ? 0.0f : tc + weld + ts;
    // Cells of the component arrays: the controlling thickness, the scan
    // points, the operating pressure limits, no shell band.
    A(30, w.side == 2 ? 14 : 13) = h_control;
    A(21, comp::TUBE_SIDE_2) = static_cast<float>(scan_steps(X(1030)));
    A(31, comp::GENERAL_SETTINGS) = X(1657);
    A(31, comp::SHELL_SIDE_2) = X(1658);
    A(21, w.side == 2 ? 16 : 15) = w.s_design;
    A(22, w.side == 2 ? 16 : 15) = a.tubesheet_temp;
    A(19, comp::SHELL) = 0;
    A(20, comp::SHELL) = 0;
    A(21, comp::SHELL) = 0;
    // Thick-joint server rows (front tubesheet): the joint rate and the
    // governing pass to the server, rows of both sides, then the row check.
    if (w.side == 1 && X(586) == 2) {
        EngineState& e = engine();
        EXJSRV_INPUTS& in = e.exjsrv_inputs;
        in.integer(exjsrv::REQUEST_SWITCH) = governing_pass;
        // The corrosion word is an input of the next server call and is read from the joint data
        // for the first side. It is set to 0 before the second call, so that side is computed
        // without it. The row check follows once both sides have their rows.
        in.real(exjsrv::SIDE_CORROSION) = e.exj_data.word(exjd::CORROSION);
        B_EXJSRV_RESULTS(1, 0);
        in.real(exjsrv::SIDE_CORROSION) = 0;
        B_EXJSRV_RESULTS(2, 0);
        B_EXJ_ROW_CHECK();
    }
}

}  // namespace hx::uhx13
