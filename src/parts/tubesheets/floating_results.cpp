// UHX-14: hand-over of a floating-head exchanger's tubesheet results, and
// the final checks of the rated or rounded thickness.
#include "parts/tubesheets/floating_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "data/general_cells.h"
#include "data/tube_joint_data.h"
#include "data/uhx_check_tables.h"
#include "entry/results_writer.h"
#include "parts/tubesheets/expanded_joint.h"
#include "parts/tubesheets/floating_record.h"
#include "parts/tubesheets/tubesheet_block_words.h"
#include "parts/tubesheets/uhx_float_words.h"
#include "parts/tubesheets/uhx_plate.h"
#include "run/messages.h"
#include "run/record_store.h"

namespace hx {

namespace {

// An integral shell: the stationary tubesheet of configurations a and b.
bool cfg_integral_shell(char stationary, bool front) {
    // The rear tubesheet gives false whatever letter is passed, so a caller may hand over the
    // stationary letter for either side. Letters 'd' and 'e' give false at the front too.
    return front && (stationary == 'a' || stationary == 'b');
}

// One flag is enough to fail the case. These are the same five flags that design_checks() acts on
// in design mode; here they only feed the last summary row, which store_floating_results() fills
// for a rating.
bool rating_failed(const Uhx14Result& r) {
    return r.over_bending || r.over_shear || r.over_tube || r.over_shell || r.over_channel;
}

// The case's values in UHX_FLOAT_CASES, slot 1 of its side.
void store_case_table(int side, int c, const FloatingCase& k) {
    UHX_FLOAT_CASES& t = engine().uhx_float_cases;
    const Uhx14Result& r = k.r;
    const Uhx14Input& in = k.in;
    // Side and case are fixed by the capture, so every entry below lands in the same slot. Both
    // count from 1 here, unlike the computed flags at the end.
    auto put = [&](int entry, float v) { t.at(entry, side, c) = v; };
    put(ufc::PS, in.ps);
    put(ufc::PT, in.pt);
    put(ufc::ZERO, 0);
    put(ufc::P_STAR_S, r.tsh);
    put(ufc::P_STAR_C, r.tch);
    put(ufc::PE, r.pe);
    put(ufc::Q3, r.q3);
    put(ufc::FM_MAX, r.fm_max);
    // The groove depth of this case, not of the geometry: work_cases() sets it to 0 for cases 4 to
    // 8, so it can differ between cases of one pass.
    put(ufc::HG_EFFECTIVE, in.hg_eff);
    put(ufc::SIGMA, r.sigma);
    put(ufc::SIGMA_ALLOWABLE, r.sigma_all);
    put(ufc::TAU, r.tau);
    put(ufc::TAU_ALLOWABLE, r.tau_all);
    put(ufc::FS, r.fs);
    put(ufc::SIGMA_TO, r.sigma_to);
    put(ufc::TUBE_ALLOWABLE, r.tube_allowable);
    put(ufc::TUBE_COMPRESSIVE_LIMIT, r.compressive_limit);
    put(ufc::SIGMA_SM, r.sigma_sm);
    put(ufc::SIGMA_SB, r.sigma_sb);
    put(ufc::SIGMA_CM, r.sigma_cm);
    put(ufc::SIGMA_CB, r.sigma_cb);
    put(ufc::SIGMA_C, r.sigma_c);
    put(ufc::SIGMA_S, r.sigma_s);
    put(ufc::SHELL_ALLOWABLE, r.shell_allowable);
    put(ufc::CHANNEL_ALLOWABLE, r.channel_allowable);
    put(ufc::FACTS, r.facts);
    put(ufc::FACTC, r.factc);
    put(ufc::ES_STAR, r.es_star);
    put(ufc::EC_STAR, r.ec_star);
    put(ufc::PHI, r.phi);
    put(ufc::Q1, r.q1);
    put(ufc::H_BENDING, r.h_b);
    put(ufc::H_SHEAR, r.h_s);
    put(ufc::H, in.h);
    put(ufc::Q2, r.q2);
    put(ufc::F, r.f);
    put(ufc::K_S, r.k_s);
    put(ufc::K_C, r.k_c);
    put(ufc::LAMBDA_S, r.lambda_s);
    put(ufc::LAMBDA_C, r.lambda_c);
    put(ufc::DELTA_S, r.delta_s);
    put(ufc::DELTA_C, r.delta_c);
    put(ufc::OMEGA_S, r.omega_s);
    put(ufc::OMEGA_C, r.omega_c);
    put(ufc::OMEGA_S_STAR, r.omega_s_star);
    put(ufc::OMEGA_C_STAR, r.omega_c_star);
    put(ufc::SIGMA_T_SCAN_MIN, r.sigma_t_scan_min);
    put(ufc::SIGMA_T_SCAN_MAX, r.sigma_t_scan_max);
    put(ufc::FT_MIN, r.ft_min);
    put(ufc::FT_MAX, r.ft_max);
    put(ufc::SIGMA_T1, r.sigma_t1);
    put(ufc::SIGMA_T2, r.sigma_t2);
    // Stored as a magnitude, and only for the front tubesheet when the case set a tube load.
    // Otherwise the entry is left untouched, so a reader cannot take it as belonging to this case.
    if (side == 1 && r.tube_load_set) put(ufc::TUBE_LOAD, std::abs(r.tube_load));
    put(ufc::H_BENDING_2S, r.h_b2);
    // The flag arrays count from 0 while at() counts from 1: side 2, case 3 marks computed[1][2].
    // B_UHX_FLOATING() clears the flags of its side at the start of a call, so a set flag means
    // the case was worked in that call.
    t.computed[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(c - 1)] = true;
}

}  // namespace

// Cases that are not computed are skipped, not cleared. run_passes() relies on this: it stores the
// integral cases before a simply-supported re-run of cases 1 to 3, and the later store replaces
// those three while cases 4 to 8 keep their integral values.
void store_floating_case_tables(int comp, const FloatingCase* fc) {
    const int side = comp == 12 ? 2 : 1;
    // The case array is indexed by case number, so it needs nine elements; element 0 is not read.
    for (int c = 1; c <= 8; ++c)
        if (fc[c].computed) store_case_table(side, c, fc[c]);
    // Tube loads for the tube joint: front tubesheet, integral analysis only.
    for (int c = 1; c <= 8; ++c)
        if (side == 1 && fc[c].computed && fc[c].r.tube_load_set)
            engine().tube_joint.word(tj::TubeLoadsBase + uhx_cell(1, 1, c, 1)) =
                std::abs(fc[c].r.tube_load);
}

// Called from finish() once the passes are over. The order is case table, working record, shared
// block, named results. The case `governing` must be a computed one, because nearly every value
// below is taken from it without a further test.
void store_floating_results(int comp, const FloatingCase* fc, int n, int governing, float h_control,
                            const FloatingGeometry& g, bool rating, int remedy, float given) {
    const int side = comp == 12 ? 2 : 1;
    const bool front = side == 1;
    (void)n;
    // After a simply-supported re-run this puts the re-run's cases 1 to 3 over the integral ones
    // already in the table.
    store_floating_case_tables(comp, fc);
    // The index must be 1 to 8. finish() calls only when it is above 0, and find_governing() falls
    // back to the first computed case when no case needs any thickness. Index 0 would hand over an
    // empty case full of default values.
    const FloatingCase& k = fc[governing];
    const Uhx14Result& r = k.r;
    const Uhx14Input& in = k.in;

    // Working record (component 15 front, 16 rear).
    auto& w = engine().records.write.word;
    // The buffer is shared, so it is cleared first: a word not put below must read 0, not a value
    // of the record built before. The summary depends on this for the cases it skips.
    w.fill(0.0f);
    auto put = [&](int word, float v) { w(word) = v; };
    // The geometry must come from the pass that filled the cases. pass_geometry() writes its
    // tube-field values back to the work geometry, so that D*, rho and mu* go with the thickness
    // the stresses were worked at.
    put(uhx_float_record::D_STAR, g.d_star);
    put(uhx_float_record::TUBE_OD, g.dt);
    put(uhx_float_record::TUBE_WALL, g.tt);
    // Moduli and allowables taken from the case input follow the governing case: work_cases()
    // gives cases 1 to 4 the design set and cases 5 to 8 the operating set.
    put(uhx_float_record::E, in.e);
    put(uhx_float_record::RHO, g.rho);
    put(uhx_float_record::ST, in.st);
    put(uhx_float_record::S, in.s);
    put(uhx_float_record::AO, r.ao);
    put(uhx_float_record::RO, g.ro);
    put(uhx_float_record::P_STAR, g.p_star);
    put(uhx_float_record::LANE_WIDTH, g.lane);
    put(uhx_float_record::MU_STAR, g.mu_star);
    put(uhx_float_record::XS, g.xs);
    put(uhx_float_record::XT, g.xt);
    put(uhx_float_record::PITCH, g.pitch);
    put(uhx_float_record::AS, in.a_s);
    put(uhx_float_record::AC, in.a_c);
    put(uhx_float_record::GASKET_DIAMETER_LARGER, std::max(g.gc, g.gs));
    put(uhx_float_record::TS, g.ts);
    put(uhx_float_record::TC, g.tc);
    put(uhx_float_record::DS, g.ds);
    put(uhx_float_record::DC, g.dc);
    put(uhx_float_record::E_STAR_RATIO, in.e_ratio);
    put(uhx_float_record::NU_STAR, in.nu_star);
    put(uhx_float_record::RHO_S, r.rho_s);
    put(uhx_float_record::RHO_C, r.rho_c);
    put(uhx_float_record::NT, g.nt);
    put(uhx_float_record::ES_SHELL_SIDE, in.es);
    put(uhx_float_record::BETA_S, r.beta_s);
    put(uhx_float_record::BETA_C, r.beta_c);
    put(uhx_float_record::NU_S, in.nu_s);
    put(uhx_float_record::NU_C, in.nu_c);
    put(uhx_float_record::LAMBDA_S, r.lambda_s);
    put(uhx_float_record::LAMBDA_C, r.lambda_c);
    // With a shell band designed, regather() has put the band thickness in ts, so this is the
    // diameter over the band. Example: ds = 1000 and ts = 12 give 1024.
    put(uhx_float_record::SHELL_OUTSIDE_DIAMETER, g.ds + 2 * g.ts);
    put(uhx_float_record::E_STAR, r.e_star);
    // The design pressures of the whole analysis. The pressures of each case are in the summary
    // rows further down.
    put(uhx_float_record::PT_DESIGN, g.pt_max);
    put(uhx_float_record::PS_DESIGN, g.ps_max);
    put(uhx_float_record::PSI1, r.psi1);
    put(uhx_float_record::PSI2, r.psi2);
    put(uhx_float_record::X_FM, r.x_fm);
    put(uhx_float_record::H, in.h);
    put(uhx_float_record::XA, r.xa);
    put(uhx_float_record::MU, g.mu);
    put(uhx_float_record::EC, in.ec);
    put(uhx_float_record::NU, in.nu_ts);
    put(uhx_float_record::OUTSIDE_DIAMETER, g.outside);
    put(uhx_float_record::Z, r.z);
    put(uhx_float_record::FM_MAX, r.fm_max);
    put(uhx_float_record::BOLT_CIRCLE, g.bolt_circle);
    put(uhx_float_record::GAMMA_B, r.gamma_b);
    put(uhx_float_record::PHI, r.phi);
    put(uhx_float_record::ZD, r.zd);
    put(uhx_float_record::ZV, r.zv);
    put(uhx_float_record::ZM, r.zm);
    put(uhx_float_record::Q1, r.q1);
    put(uhx_float_record::PSI1_X, r.psi1_x);
    put(uhx_float_record::PSI2_X, r.psi2_x);
    put(uhx_float_record::QM_X, r.qm_x);
    put(uhx_float_record::QV_X, r.qv_x);
    put(uhx_float_record::Q2, r.q2);
    put(uhx_float_record::PE, r.pe);
    put(uhx_float_record::SIGMA_ALLOWABLE, r.sigma_all);
    put(uhx_float_record::Q3, r.q3);
    put(uhx_float_record::SIGMA, r.sigma);
    // The thickness left under the pass partition groove. With h = 50 and a groove of 5 that
    // counts, governing case 2 gives 45; governing case 6 gives 50, as its groove depth is 0.
    put(uhx_float_record::H_NET, in.h - in.hg_eff);
    // Tells which property set the words above came from: governing case 3 gives 1 (design), case
    // 6 gives 2 (operating).
    put(uhx_float_record::PROPERTY_SET, in.load_case >= 5 ? 2.0f : 1.0f);
    put(uhx_float_record::TUBE_STRESS_ALLOWABLE, r.tube_allowable);
    put(uhx_float_record::SY_T, in.sy_t);
    put(uhx_float_record::BUCKLING_LENGTH, g.kl);
    put(uhx_float_record::CT_TUBE, g.ct_tube);
    put(uhx_float_record::RT, g.rt);
    put(uhx_float_record::FT_TUBE, g.ft_tube);
    put(uhx_float_record::FS, r.fs);
    put(uhx_float_record::TUBE_COMPRESSIVE_LIMIT, r.compressive_limit);
    put(uhx_float_record::TUBE_BUCKLING_CHECKED, 1);
    // Stb of UHX-14.5.11 in the form that applies (Euler when Ct <= Ft).
    put(uhx_float_record::STB_EULER, g.ct_tube <= g.ft_tube ? r.stb : 0.0f);
    // The two tests are complements, so one word takes the limit and the other stays 0. Example:
    // Ct = 120 with Ft = 90 fills this one; Ct equal to Ft fills the Euler word.
    put(uhx_float_record::STB_INELASTIC, g.ct_tube > g.ft_tube ? r.stb : 0.0f);
    put(uhx_float_record::SIGMA_SM, r.sigma_sm);
    put(uhx_float_record::SIGMA_SB, r.sigma_sb);
    put(uhx_float_record::SIGMA_S, r.sigma_s);
    put(uhx_float_record::SHELL_ALLOWABLE, r.shell_allowable);
    put(uhx_float_record::SIGMA_CM, r.sigma_cm);
    put(uhx_float_record::SIGMA_CB, r.sigma_cb);
    put(uhx_float_record::SIGMA_C, r.sigma_c);
    put(uhx_float_record::CHANNEL_ALLOWABLE, r.channel_allowable);
    put(uhx_float_record::SY_C, in.sy_c);
    put(uhx_float_record::SY_S, in.sy_s);
    put(uhx_float_record::TUBESHEET_MATERIAL, g.tubesheet_material);
    put(uhx_float_record::TUBE_MATERIAL, g.tube_material);
    put(uhx_float_record::T_TUBESHEET, g.t_tubesheet);
    put(uhx_float_record::T_SHELL, g.t_shell);
    put(uhx_float_record::T_TUBE_SIDE, g.t_tube_side);
    put(uhx_float_record::T_TUBES, g.t_tubes);
    put(uhx_float_record::BOLT_LOAD, in.bolt_load);
    put(uhx_float_record::TAU, r.tau);
    put(uhx_float_record::TAU_ALLOWABLE, r.tau_all);
    put(uhx_float_record::SIGMA_TO, r.sigma_to);
    put(uhx_float_record::SHELL_MATERIAL, g.shell_material);
    put(uhx_float_record::CHANNEL_MATERIAL, g.channel_material);
    put(uhx_float_record::HP_RATIO, g.hp);
    put(uhx_float_record::TUBE_LENGTH_INNER, g.length);
    put(uhx_float_record::GOVERNING_CASE, static_cast<float>(governing));
    put(uhx_float_record::HG, g.hg);
    put(uhx_float_record::CT, g.ct);
    // These two stay at the design temperatures even when an operating case governs, unlike the
    // allowable SS further down, which follows the case.
    put(uhx_float_record::SS_DESIGN, g.ss_design);
    put(uhx_float_record::SC_DESIGN, g.sc_design);
    // The corroded value, with both tubesheet allowances taken off; 0 when the thickness is
    // designed.
    put(uhx_float_record::GIVEN_THICKNESS, given);
    put(uhx_float_record::TUBE_LENGTH, g.length);
    put(uhx_float_record::ET, in.et);
    put(uhx_float_record::FM_SIGNED, r.fm_signed);
    // Reads the stationary letter that list_cases() puts in the shared block, so that step must
    // have run for this tubesheet.
    const bool shell_integral = cfg_integral_shell(engine().uhx_float_results.config[0], front);
    put(uhx_float_record::SHELL_THICKNESS, shell_integral ? g.ts : 0.0f);
    put(uhx_float_record::ES, in.es);
    put(uhx_float_record::SS, in.ss);
    put(uhx_float_record::ES_STAR, r.es_star);
    put(uhx_float_record::EC_STAR, r.ec_star);
    put(uhx_float_record::FACTS, r.facts);
    put(uhx_float_record::FACTC, r.factc);
    // Elastic-plastic limits of an integral shell and channel (UHX-14.6):
    // A3 = max(f S, SPS), the yield term min(Sy, A3/2), 2 where SPS governs.
    const float a3_s = std::max(in.operating_factor * in.ss, in.sps_s);
    // Example: f = 3 and S = 16000 give f S = 48000. With SPS = 60000, A3 is 60000 and its half
    // 30000, and SPS governs. With SPS = 0, which set_materials() uses when the 2 Sy limit may not
    // be taken, A3 falls back to 48000 and its half to 24000.
    const float a3_c = std::max(in.operating_factor * in.sc, in.sps_c);
    // A zero allowable means the side was not checked. floating_final_checks() uses the same test,
    // so a side with no limits filed here raises no overstress message there.
    const bool shell_checked = r.shell_allowable > 0, channel_checked = r.channel_allowable > 0;
    put(uhx_float_record::SY_STAR_S, shell_checked ? std::min(in.sy_s, a3_s / 2) : 0.0f);
    put(uhx_float_record::SY_STAR_C, channel_checked ? std::min(in.sy_c, a3_c / 2) : 0.0f);
    // The word takes A3, the larger of the two limits, so it can hold f S instead of SPS. The
    // flags below tell which one it is.
    put(uhx_float_record::SPS_S, shell_checked ? a3_s : 0.0f);
    put(uhx_float_record::SPS_C, channel_checked ? a3_c : 0.0f);
    // The comparison is strict: when SPS equals f S the flag stays 0.
    put(uhx_float_record::CHANNEL_SPS_GOVERNS,
        channel_checked && in.sps_c > in.operating_factor * in.sc ? 2.0f : 0.0f);
    put(uhx_float_record::SHELL_SPS_GOVERNS,
        shell_checked && in.sps_s > in.operating_factor * in.ss ? 2.0f : 0.0f);
    // Stress factors (341 to 345) and the configuration number (346) of
    // the governing case; 349 marks a tubesheet not integral with the shell.
    const std::array<char, 3>& cfg = engine().uhx_float_results.config;
    const bool operating = in.load_case >= 5;
    // A zero or negative run setting falls back to 5, in the same way as work_cases() falls back
    // to 3 for the operating factor.
    put(uhx_float_record::PS_LIMIT_FACTOR, RC(233) > 0 ? RC(233) : 5.0f);
    put(uhx_float_record::DESIGN_LIMIT_FACTOR, 1.5f);
    put(uhx_float_record::OPERATING_LIMIT_FACTOR, in.operating_factor);
    // A front tubesheet gets 1.5 in design cases even with the simply-supported option; a rear one
    // with that option gets the operating factor in all cases. Example: case 2 with the default
    // factor gives 1.5 at the front and 3 at such a rear.
    put(uhx_float_record::CHANNEL_LIMIT_FACTOR,
        (!front && in.ss_channel) || operating ? in.operating_factor : 1.5f);
    // In an operating case the limit is 3 S unless SPS is larger; 2 then stands for SPS = 2 Sy.
    // Example: S = 20000 with SPS = 70000 gives 2, and with SPS = 0 gives 3.
    put(uhx_float_record::TUBESHEET_LIMIT_FACTOR,
        operating ? (in.sps > 3 * in.s ? 2.0f : 3.0f) : 1.5f);
    // Numbered from the stationary letter for the rear tubesheet as well. stationary_config()
    // returns a, b, e or d, so 4 means 'd'.
    put(uhx_float_record::CONFIGURATION_NUMBER, cfg[0] == 'a'   ? 1.0f
                                                : cfg[0] == 'b' ? 2.0f
                                                : cfg[0] == 'e' ? 3.0f
                                                                : 4.0f);
    // The letter of the tubesheet analysed: list_cases() copies the stationary letter here for the
    // front and the floating letter for the rear.
    const char c3 = cfg[2];
    // The four letters set here are those that set_materials() treats as joined to neither shell
    // nor channel. Letters 'e' and 'A', joined to the channel alone, give 0.
    put(uhx_float_record::NOT_INTEGRAL,
        c3 == 'd' || c3 == 'B' || c3 == 'C' || c3 == 'D' ? 1.0f : 0.0f);
    put(uhx_float_record::GC, g.gc);
    put(uhx_float_record::GS, front ? g.gs : 0.0f);
    put(uhx_float_record::HG_EFFECTIVE, in.hg_eff);
    put(uhx_float_record::ALLOWABLE_SET, 1);
    put(uhx_float_record::OTL, g.otl);
    put(uhx_float_record::K_S, r.k_s);
    put(uhx_float_record::K_C, r.k_c);
    put(uhx_float_record::K_RATIO, r.k_ratio);
    put(uhx_float_record::F, r.f);
    put(uhx_float_record::BOLT_CIRCLE_RING, g.bolt_circle_ring);
    put(uhx_float_record::SPS_TUBESHEET, in.sps);
    put(uhx_float_record::LANE_LIMIT, g.lane_limit);
    put(uhx_float_record::LANE_AREA, g.lane_total);
    put(uhx_float_record::LANE_AREA_USED, g.lane_area);
    put(uhx_float_record::DELTA_S, r.delta_s);
    put(uhx_float_record::DELTA_C, r.delta_c);
    put(uhx_float_record::OMEGA_S, r.omega_s);
    put(uhx_float_record::OMEGA_S_STAR, r.omega_s_star);
    put(uhx_float_record::OMEGA_C, r.omega_c);
    put(uhx_float_record::OMEGA_C_STAR, r.omega_c_star);
    put(uhx_float_record::CS_TUBESHEET, g.cst);
    put(uhx_float_record::TUBE_MODULUS_AT_TS, g.et_ts);
    put(uhx_float_record::TUBE_ALLOWABLE_AT_TS, g.st_ts);
    put(uhx_float_record::TUBE_END, g.tube_end);
    put(uhx_float_record::EXPANDED_LENGTH, g.expanded);
    put(uhx_float_record::FT_MIN, r.ft_min);
    put(uhx_float_record::FT_MAX, r.ft_max);
    put(uhx_float_record::SIGMA_T1, r.sigma_t1);
    put(uhx_float_record::SIGMA_T2, r.sigma_t2);
    put(uhx_float_record::ZW, r.zw);
    // UHX-14.5.9: below |Pe| = 3.2 S mu h/Do the shear needs no check.
    put(uhx_float_record::SHEAR_THRESHOLD, r.shear_threshold);
    // The larger magnitude of the axial tube stresses and the most
    // compressive one (the buckling check).
    put(uhx_float_record::SIGMA_T_LARGEST, std::max(std::abs(r.sigma_t2), std::abs(r.sigma_t1)));
    // The algebraic minimum, as compression is negative. Stresses of 6000 and -4000 give 6000 in
    // the word above and -4000 here; a positive value means neither stress is compressive.
    put(uhx_float_record::SIGMA_T_MOST_COMPRESSIVE, std::min(r.sigma_t2, r.sigma_t1));
    // The sign is kept in the record, while the case table and the tube joint block take the
    // magnitude.
    put(uhx_float_record::TUBE_LOAD_FIRST, r.tube_load);
    put(uhx_float_record::TUBE_LOAD, r.tube_load);
    // The larger of the bending and shear thickness over the computed cases. It can be below the
    // thickness analysed, which is rounded up or given.
    put(uhx_float_record::REQUIRED_THICKNESS, h_control);
    // The tube pitch pattern of the effective constants, the shell band
    // and the temperatures and expansion
    // coefficients of the governing case (UHX-14.5.3), with the pressures
    // P*s and P*c of the differential radial expansion (0 outside the
    // operating cases of item 1610 = 2).
    put(uhx_float_record::PITCH_PATTERN, g.pattern);
    put(uhx_float_record::SHELL_BAND_THICKNESS, g.band);
    put(uhx_float_record::OTHER_MATERIAL, g.band_material);
    // The case's shell allowable already belongs to the band: set_materials() looks it up for the
    // band's own material, or for the shell's when the band has none.
    put(uhx_float_record::SHELL_BAND_ALLOWABLE, g.band > 0 ? in.ss : 0.0f);
    put(uhx_float_record::T_SHELL_EFFECTIVE, g.ts_metal);
    put(uhx_float_record::T_CHANNEL_EFFECTIVE, g.tc_metal);
    put(uhx_float_record::T_TUBESHEET_EFFECTIVE, k.temps.t_prime);
    put(uhx_float_record::T_TUBESHEET_MEAN, k.temps.t_star);
    put(uhx_float_record::T_SHELL_MEAN, k.temps.ts_star);
    put(uhx_float_record::T_CHANNEL_MEAN, k.temps.tc_star);
    put(uhx_float_record::T_AMBIENT, g.t_room);
    put(uhx_float_record::ALPHA_TUBESHEET_MEAN, k.temps.alpha_prime);
    put(uhx_float_record::ALPHA_SHELL_MEAN, g.alpha_s_mean);
    put(uhx_float_record::ALPHA_CHANNEL_MEAN, g.alpha_c_mean);
    put(uhx_float_record::P_STAR_S, r.tsh);
    put(uhx_float_record::P_STAR_C, r.tch);
    // Per-case summary: eight values per quantity (cases 1 to 8).
    for (int c = 1; c <= 8; ++c) {
        const FloatingCase& q = fc[c];
        // The words of a skipped case keep the 0 from the clearing of the buffer.
        if (!q.computed) continue;
        // The position in this list is the row number in the record, so a new quantity goes at the
        // end, together with a larger SUMMARY_ROWS; inserting one would shift the rows after it.
        const float row[uhx_float_record::SUMMARY_ROWS] = {
            q.in.pt,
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
        // Rows of eight words, one word per case. Example: the bending stress is row 3, so its
        // case 2 goes to 8 * 3 + 1 = 25 words past the first.
        for (int i = 0; i < uhx_float_record::SUMMARY_ROWS; ++i)
            put(uhx_float_record::SUMMARY_FIRST + 8 * i + c - 1, row[i]);
        // The record keeps the bending thickness of design cases 1 to 4; those of cases 5 to 8 are
        // in the case table.
        if (c <= 4) put(uhx_float_record::H_B_FIRST + c - 1, q.r.h_b);
    }
    int64_t not_stored = 0;
    // Files the buffer under the tubesheet's working component, so every put() has to come before
    // this call.
    DSKIO(2, 1, 5, front ? 15 : 16, not_stored);

    // TSHEET_RESULTS: the governing case for the allowable pressures.
    TSHEET_RESULTS& tr = engine().tsheet_results;
    // finish() writes this word again with the thickness the search ended on.
    tr.word(flres::H) = in.h;
    tr.word(flres::CT) = g.ct;
    tr.word(flres::CST) = g.cst;
    tr.word(flres::PS) = in.ps;
    tr.word(flres::PT) = in.pt;
    // Words with a side offset hold a front and rear pair, the rear one word after the front.
    // Words without it are shared, so the tubesheet analysed last leaves its values there.
    tr.word(flres::SIGMA_FIRST + side - 1) = r.sigma;
    tr.word(flres::MU_STAR_FIRST + side - 1) = g.mu_star;
    tr.word(flres::FM_MAX_FIRST + side - 1) = r.fm_max;
    tr.word(flres::H_LESS_HG_FIRST + side - 1) = in.h - in.hg_eff;
    tr.word(flres::SIGMA_ALLOWABLE_FIRST + side - 1) = r.sigma_all;
    tr.word(flres::RHO_S_FIRST + side - 1) = r.rho_s;
    tr.word(flres::AO) = r.ao;
    tr.word(flres::ALLOWABLE) = in.s;
    tr.word(flres::HG_EFFECTIVE) = in.hg_eff;
    A(30, front ? 13 : 14) = h_control;

    // Named results of the pass.
    write_result_int("CalcResIndex", governing);
    // The values are matched by position and are all plain numbers, so a swapped pair would
    // compile and be filed under the wrong names. Keep the order in step with
    // write_uhx_named_values().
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
    // The remedy as exported, not as applied: set_joint_and_remedies() turns 1 into 2 when a shell
    // band is given.
    write_result_int("TubShOptMethod", remedy);
    write_result_real("TubShThkUser", given);
    write_result_int("TubShDesMethod", static_cast<int32_t>(gen::tubesheet_method()));
    write_result_real("TubShLoadCaseCrtl", static_cast<float>(governing));
    write_result_real("TubSh_hg", g.hg);
    // The groove depth that counts in the governing case, so it is 0 beside a nonzero TubSh_hg
    // when one of cases 4 to 8 governs.
    write_result_real("TubSh_hg_prime", in.hg_eff);
}

// Emits messages and changes no result. run_passes() calls it for each pass at a rated or rounded
// thickness, re-runs included, and B_UHX_FLOATING() calls it when the pass bound ends the search,
// so one message can appear for several cases and passes.
void floating_final_checks(int comp, const FloatingCase* fc, float tolerance) {
    const bool front = comp != 12;
    const char byte2 = engine().uhx_float_results.config[1];
    // RC(10) is the current component number (ICOMP). The loop changes it, so it is put back at
    // the end; an early return added here would have to restore it too.
    const float saved = RC(10);
    for (int c = 1; c <= 8; ++c) {
        if (!fc[c].computed) continue;
        const Uhx14Result& r = fc[c].r;
        // Set again for each case, because the tube checks of the case before leave it at 38.
        RC(10) = static_cast<float>(comp);
        if (r.shell_allowable > 0 && r.sigma_s > r.shell_allowable) B_EMIT_MESSAGE(528, 0, 0, 0);
        // At the rear the channel is checked for letter 'A' alone, the one floating configuration
        // that set_materials() treats as joined to its channel.
        if ((front || byte2 == 'A') && r.channel_allowable > 0 && r.sigma_c > r.channel_allowable)
            B_EMIT_MESSAGE(526, 0, r.sigma_c, r.channel_allowable);
        // Bending is allowed the small absolute tolerance of the unit system; the shear below is
        // compared without one. Both use magnitudes, so the direction of the stress does not
        // matter.
        if (std::abs(r.sigma) > tolerance + r.sigma_all) B_EMIT_MESSAGE(151, 0, 0, 0);
        if (std::abs(r.tau) > r.tau_all) B_EMIT_MESSAGE(361, 0, 0, 0);
        // The tube checks are made with the front tubesheet only and are reported under component
        // 38, which set_materials() also uses for the tube material.
        if (front) {
            RC(10) = 38;
            if (std::abs(r.sigma_t2) > r.tube_allowable || std::abs(r.sigma_t1) > r.tube_allowable)
                B_EMIT_MESSAGE(362, 0, 0, 0);
            // Each of the two stresses is judged by itself, so both may give a message. With a
            // limit of 8000, -9000 fails here, while +9000 is left to the allowable check above.
            for (float st : {r.sigma_t2, r.sigma_t1})
                if (st < 0 && -st > r.compressive_limit) B_EMIT_MESSAGE(363, 0, 0, 0);
        }
    }
    RC(10) = saved;
}

}  // namespace hx
