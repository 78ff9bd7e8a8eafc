// The area balance of UG-37 at a pressure: the host's and the neck's
// required thicknesses scaled from their values at the design pressure.
#include "parts/nozzles/opening_mawp.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "material/stress_table_notes.h"
#include "parts/shells/head_record.h"
#include "parts/shells/mawp_by_type.h"
#include "run/mawp_record.h"
#include "util/fixed_text.h"

namespace hx {
namespace {

// The required thickness of a Division 1 wall at pressure p by the forms of
// UG-27(c)(1) (cylinder, inside radius: P R / (S - 0.6 P)), Appendix 1-1
// (cylinder, outside radius: P Ro / (S + 0.4 P)), UG-32 (formed heads:
// P D' / (2 S - 0.2 P), D' the head's equivalent diameter) and UG-34 (flat
// heads: proportional to the square root of P); `size` is the radius or
// diameter that gives the required thickness tr at the design pressure, so
// that the balance starts from the wall's own tr.
struct PressureScaling {
    float size = 0;
    float s = 0;
    int shape =
        0;  // 0 cylinder (inside radius), 1 formed head, 2 flat, 3 cylinder (outside radius)
};

float denominator(int shape, float s, float p) {
    if (shape == 3) return s + 0.4f * p;
    return shape == 0 ? s - 0.6f * p : 2 * s - 0.2f * p;
}

// The cylinder form whose radius gives tr at the design pressure: the
// outside-radius form when Ro fits tr better than the inside radius R.
int cylinder_form(float tr, float p, float s, float inside_radius, float outside_radius) {
    const auto off = [&](int shape, float r) {
        const float den = denominator(shape, s, p);
        return den > 0 ? std::fabs(p * r / den - tr) : 1e30f;
    };
    return off(3, outside_radius) < off(0, inside_radius) ? 3 : 0;
}

PressureScaling scaling(float tr, float p_design, float s, int shape) {
    PressureScaling g{0, s, shape};
    if (!(p_design > 0)) return g;
    g.size =
        shape == 2 ? tr / std::sqrt(p_design) : tr * denominator(shape, s, p_design) / p_design;
    return g;
}

float thickness_at(float p, const void* context) {
    const auto& g = *static_cast<const PressureScaling*>(context);
    if (g.shape == 2) return g.size * std::sqrt(std::max(p, 0.0f));
    const float den = denominator(g.shape, g.s, p);
    // Beyond the thin-wall range no wall carries the pressure.
    return den > 0 ? std::min(p * g.size / den, 1e6f) : 1e6f;
}

int host_shape(float type) {
    if (type == 0) return 0;
    if (type == 1 || type == 4) return 2;
    return 1;
}

}  // namespace

float allowable_stress(float code, float temperature) {
    if (!(code > 0)) return 0.0f;
    fetch_mat_prop(5, code, temperature);
    return engine().material.result(1);
}

OpeningMawp opening_mawp_passes(const OpeningInput& in, const RecordBlock& host,
                                const RecordBlock& neck, float design_pressure,
                                float pad_material) {
    OpeningMawp m;
    const float type = block_word(host, 15);
    int shape = host_shape(type);
    if (shape == 0)
        shape = cylinder_form(in.tr, design_pressure, in.Sv, block_word(host, 1) / 2,
                              block_word(host, 5) / 2);
    const PressureScaling hs = scaling(in.tr, design_pressure, in.Sv, shape);
    const PressureScaling ns =
        scaling(in.trn, design_pressure, in.Sn,
                cylinder_form(in.trn, design_pressure, in.Sn, in.d / 2, in.Do / 2));
    const float tolerance = RC(11) == 2 ? 0.0069f : RC(11) == 3 ? 0.0007f : 0.1f;
    float hot = opening_mawp(in, thickness_at, &hs, thickness_at, &ns, design_pressure, tolerance);
    float cold_temperature = RC(95) >= 2 ? 21.1f : 70.0f;
    if (RC(rc::CODE_OPTION) >= 2) cold_temperature = 20.0f;
    OpeningInput fresh = in;
    fresh.c = fresh.cn = 0;
    fresh.d = in.d - 2 * in.cn;
    // The cold allowable stresses, without the 0.85 weld joint factor that a
    // material's table note puts into its listed values.
    const auto cold_allowable = [&](float material) {
        const float listed = allowable_stress(material, cold_temperature);
        FixedText<3> text;
        float limit = 0, twice = 0, note = 0;
        B_STRESS_TABLE_NOTES(material, text, limit, 0.0f, cold_temperature, twice, note);
        return note == 1 ? listed / 0.85f : listed;
    };
    const float sv_cold = cold_allowable(block_word(host, 14));
    const float sn_cold = cold_allowable(block_word(neck, 14));
    const float sp_cold = cold_allowable(pad_material);
    if (sv_cold > 0) fresh.Sv = sv_cold;
    if (sn_cold > 0) fresh.Sn = sn_cold;
    if (sp_cold > 0) fresh.Sp = sp_cold;
    // The new walls: the radii without the corrosion allowance.
    PressureScaling hc = hs, nc = ns;
    hc.s = fresh.Sv;
    nc.s = fresh.Sn;
    if (shape == 0) hc.size -= in.c;
    if (shape == 1) hc.size -= 2 * in.c;
    if (ns.shape == 0) nc.size -= in.cn;
    const float cold =
        opening_mawp(fresh, thickness_at, &hc, thickness_at, &nc, design_pressure, tolerance);
    m.hot = hot;
    m.cold = cold;
    m.cold_temperature = cold_temperature;
    m.sp_cold = fresh.Sp;
    return m;
}

// The nozzle's own MAWP when the host's required thickness governs the
// neck's minimum wall (UG-45(b)): the host's formula (MAWPCO on the host's
// shape and geometry, E = 1) with the neck's available wall ta = tn - cn
// (0.875 tn - cn for pipe with its under-tolerance), at least the host's
// tr; hot at most the neck's own MAWP, cold with the cold allowable stress
// and the new wall. A flat host (type code 1 or 4) takes the flat-plate
// formula.
void nozzle_mawp(int64_t k, int64_t s, const RecordBlock& host, const RecordBlock& neck) {
    const float tr = block_word(host, 10), cn = block_word(neck, 13);
    if (!(tr > 0) || tr > block_word(neck, 11) - cn - block_word(neck, 21)) return;
    RC(rc::ICOMP) = static_cast<float>(k);
    float header_temperature = 0.0f;
    fetch_mat_prop(1, ZMAT(k), header_temperature);
    const float form = engine().material.result(4);
    const float tn = block_word(neck, 4);
    float ta = form == 1 || form == 25 ? 0.875f * tn - cn : tn - cn;
    ta = std::max(tr, ta);
    const float type = block_word(host, 15);
    const float geometry = type == 1 ? shape::FLAT : type;
    const auto rate = [&](float stress, float wall) {
        float mawp = 0.0f;
        const float crown = block_word(host, head::CROWN_RADIUS);
        MAWPCO(geometry, stress, 1.0f, wall, block_word(host, head::ELLIPSOIDAL_K),
               block_word(host, 5), 0.0f, block_word(host, 21), block_word(host, 4) + crown,
               crown + block_word(host, 13), block_word(host, head::TORISPHERICAL_M), 0.0f, mawp);
        return mawp;
    };
    float hot = rate(block_word(host, 6), ta);
    float cold = rate(block_word(host, 41), ta + cn);
    if (!(hot > 0)) return;  // no formula for the host's shape
    hot = std::min(std::max(hot, block_word(neck, 17)), block_word(neck, 7));
    cold = std::min(cold, block_word(neck, 25));
    B_RECORD_MAWP(static_cast<float>(k), ZNO(124 + s), block_word(neck, 6), hot, ZDIMI(124 + s),
                  block_word(neck, 41), cold);
}

}  // namespace hx
