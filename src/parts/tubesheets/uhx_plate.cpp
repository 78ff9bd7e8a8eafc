#include "parts/tubesheets/uhx_plate.h"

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

}  // namespace hx
