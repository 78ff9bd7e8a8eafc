#include "parts/tubesheets/uhx_plate.h"

#include "entry/results_writer.h"

namespace hx {

namespace {

float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

}  // namespace

UhxPlateTerms uhx_plate_terms(float xa, float nu_star) {
    UhxPlateTerms p;
    p.xa = xa;
    p.nu = nu_star;
    p.k = kelvin_values(xa);
    const KelvinValues& k = p.k;
    const float x = xa;
    p.psi1 = k.bei + safe_div(1 - nu_star, x) * k.berp;
    p.psi2 = k.ber - safe_div(1 - nu_star, x) * k.beip;
    p.za = p.psi2 * k.beip - p.psi1 * k.berp;
    p.zd = safe_div(p.psi2 * k.ber + p.psi1 * k.bei, p.za * x * x * x);
    p.zv = safe_div(p.psi2 * k.berp + p.psi1 * k.beip, p.za * x * x);
    p.zm = safe_div(k.berp * k.berp + k.beip * k.beip, p.za * x);
    p.zw = safe_div(k.berp * k.ber + k.beip * k.bei, p.za * x * x);
    return p;
}

UhxRadialPoint uhx_radial_point(const UhxPlateTerms& p, double x) {
    const KelvinValues k = kelvin_values(x);
    const KelvinValues& ka = p.k;
    const float xf = static_cast<float>(x), xa = p.xa;
    const float p1 = k.bei + safe_div(1 - p.nu, xf) * k.berp;
    const float p2 = k.ber - safe_div(1 - p.nu, xf) * k.beip;
    UhxRadialPoint r;
    r.qm = safe_div(ka.beip * p2 - ka.berp * p1, p.za);
    r.qv = safe_div(p.psi1 * p2 - p.psi2 * p1, xa * p.za);
    r.zd = safe_div(p.psi2 * k.ber + p.psi1 * k.bei, p.za * xa * xa * xa);
    r.zw = safe_div(ka.berp * k.ber + ka.beip * k.bei, p.za * xa * xa);
    r.a = safe_div(xa * (ka.berp * k.beip - ka.beip * k.berp), p.za);
    r.b = safe_div(p.psi2 * k.beip - p.psi1 * k.berp, p.za);
    return r;
}

void write_uhx_named_values(const UhxNamedValues& v) {
    write_result_real("TubSh_Sigma_sm", v.sigma_sm);
    write_result_real("TubSh_Sigma_sb", v.sigma_sb);
    write_result_real("ShellTotalStress", v.sigma_s);
    write_result_real("ShellTotalStress_Max", v.shell_allowable);
    write_result_real("TubSh_Sigma_cm", v.sigma_cm);
    write_result_real("TubSh_Sigma_cb", v.sigma_cb);
    write_result_real("ChannelTotalStress", v.sigma_c);
    write_result_real("ChannelTotalStress_Max", v.channel_allowable);
    write_result_real("TubSh_Pe", v.pe);
    write_result_real("TubSh_xMuStar", v.mu_star);
    write_result_real("TubSh_xNuStar", v.nu_star);
    write_result_real("TubSh_xMu", v.mu);
    write_result_real("TubSh_EquivDia", 2 * v.ao);
    write_result_real("TubSh_6FmMax", 6 * v.fm);
    write_result_real("TubSh_Xa", v.xa);
    write_result_real("TubSh_thk", v.bending_thickness);
    write_result_real("TubSh_Sigma", v.sigma);
    write_result_real("TubSh_Sigma_Max", v.sigma_all);
    write_result_real("TubSh_Sigma_to", v.sigma_t);
    write_result_real("TubSh_Sigma_to_Max", v.tube_allowable);
    write_result_real("TubSh_Sigma_to_Max_Comp", v.tube_compressive);
    write_result_real("TubSh_Factor", v.mu_star != 0 ? 1.5f * v.fm / v.mu_star : 0.0f);
    write_result_real("TubSh_SigmaMax", v.sigma_all);
    write_result_real("TubSh_Tau", v.tau);
    write_result_real("TubSh_Tau_Max", v.tau_all);
}

}  // namespace hx
