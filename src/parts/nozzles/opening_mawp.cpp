// The area balance of UG-37 at a pressure: the host's and the neck's
// required thicknesses scaled from their values at the design pressure.
#include "parts/nozzles/opening_mawp.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/general_cells.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "material/stress_table_notes.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/head_record.h"
#include "parts/shells/mawp_by_type.h"
#include "run/mawp_record.h"
#include "util/fixed_text.h"
#include "util/pi.h"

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

// 0 for a cylinder or a cone (UG-32(g): t = P D / (2 cos(alpha) (S E -
// 0.6 P)), the inside form on the diameter D / cos(alpha)), 2 for a flat
// host, 1 for a formed head.
int host_shape(float type) {
    if (type == 0 || type == 6) return 0;
    if (type == 1 || type == 4) return 2;
    return 1;
}

// The pressure step an opening's MAWP is printed to: 0.1 psi, 0.001 N/mm2
// (0.01 bar), 0.0001 kgf/mm2 (0.01 kgf/cm2) by the unit system.
float opening_mawp_resolution() {
    return RC(11) == 2 ? 0.001f : RC(11) == 3 ? 0.0001f : 0.1f;
}

}  // namespace

float allowable_stress(float code, float temperature) {
    if (!(code > 0)) return 0.0f;
    fetch_mat_prop(5, code, temperature);
    return design_stress_from_fetch(engine().material.result(1), code);
}

ColdAllowables cold_allowables(const RecordBlock& host, const RecordBlock& neck,
                               float pad_material) {
    ColdAllowables c;
    c.temperature = RC(95) >= 2 ? 21.1f : 70.0f;
    if (RC(rc::CODE_OPTION) >= 2) c.temperature = 20.0f;
    const auto cold = [&](float material) {
        const float listed = allowable_stress(material, c.temperature);
        FixedText<3> text;
        float limit = 0, twice = 0, note = 0;
        B_STRESS_TABLE_NOTES(material, text, limit, 0.0f, c.temperature, twice, note);
        return note == 1 ? listed / 0.85f : listed;
    };
    c.Sv = cold(block_word(host, 14));
    c.Sn = cold(block_word(neck, 14));
    c.Sp = cold(pad_material);
    return c;
}

OpeningInput uncorroded_opening(const OpeningInput& in, const RecordBlock& host,
                                const OpeningPlace& place) {
    OpeningInput fresh = in;
    fresh.c = fresh.cn = 0;
    fresh.d = in.d - 2 * in.cn;
    // UG-40: L = max(d, Rn + tn + t) on the new walls.
    fresh.L = std::max(fresh.d, in.t + in.tn + fresh.d / 2);
    if (place.given_limit > 0 && place.given_limit < fresh.L) fresh.L = place.given_limit;
    if (in.large_limit > 0) fresh.large_limit = large_opening_limit(fresh.d, in.t, in.tn);
    if (in.chord > 0) {
        const HillsideCut cut =
            hillside_cut(static_cast<int>(block_word(host, 15)), place.offset,
                         block_word(host, 1) - 2 * in.c, block_word(host, 5), block_word(host, 28),
                         in.Do, in.tn, available_host_wall(fresh), in.tr, RC(1));
        if (cut.cut) {
            fresh.chord = cut.chord;
            fresh.sin3 = cut.sin3;
        }
    }
    return fresh;
}

LargeOpeningInput large_opening_input(const OpeningInput& in, const OpeningAreas& a, float host_od,
                                      float p) {
    LargeOpeningInput li;
    li.P = p;
    li.Do = host_od;
    li.t = a.tav;
    li.do_ = in.Do;
    li.tn = a.tna;
    li.te = in.te;
    li.Dp = in.Dp;
    li.hl = a.hl;
    li.S = std::min(in.Sv, in.Sn);
    if (in.Sp > 0 && in.te > 0) li.S = std::min(li.S, in.Sp);
    li.length_factor = RC(rc::LENGTH_FACTOR);
    li.fp = in.fp;
    return li;
}

OpeningMawp opening_mawp_passes(const OpeningInput& in, const RecordBlock& host,
                                const RecordBlock& neck, float design_pressure, float pad_material,
                                const OpeningPlace& place) {
    OpeningMawp m;
    const float type = block_word(host, 15);
    int shape = host_shape(type);
    if (type == 0)
        shape = cylinder_form(in.tr, design_pressure, in.Sv, block_word(host, 1) / 2,
                              block_word(host, 5) / 2);
    const PressureScaling hs = scaling(in.tr, design_pressure, in.Sv, shape);
    const PressureScaling ns =
        scaling(in.trn, design_pressure, in.Sn,
                cylinder_form(in.trn, design_pressure, in.Sn, in.d / 2, in.Do / 2));
    const float resolution = opening_mawp_resolution();
    const float host_od = block_word(host, 5);
    // The areas' balance, at most the pressure of the Appendix 1-7(b)
    // stresses where that check applies.
    const auto rate = [&](const OpeningInput& o, const PressureScaling& h,
                          const PressureScaling& n) {
        float p = opening_mawp(o, thickness_at, &h, thickness_at, &n, design_pressure, resolution);
        if (type == 0 && o.large_limit > 0 && p > 0) {
            const float stresses = appendix_1_7_pressure(
                large_opening_input(o, opening_areas(o), host_od, design_pressure));
            if (stresses < p) p = std::floor(stresses / resolution) * resolution;
        }
        return p;
    };
    const float hot = rate(in, hs, ns);

    OpeningInput fresh = uncorroded_opening(in, host, place);
    const ColdAllowables cold = cold_allowables(host, neck, pad_material);
    if (cold.Sv > 0) fresh.Sv = cold.Sv;
    if (cold.Sn > 0) fresh.Sn = cold.Sn;
    if (cold.Sp > 0) fresh.Sp = cold.Sp;
    // The new walls: the radii without the corrosion allowance (a cone's
    // diameter D / cos(alpha)).
    PressureScaling hc = hs, nc = ns;
    hc.s = fresh.Sv;
    nc.s = fresh.Sn;
    if (shape == 0) {
        const float cosine = type == 6 ? std::cos(block_word(host, 21) * kRadiansPerDegree) : 1.0f;
        hc.size -= cosine > 0 ? in.c / cosine : in.c;
    }
    if (shape == 1) hc.size -= 2 * in.c;
    if (ns.shape == 0) nc.size -= in.cn;
    m.hot = hot;
    m.cold = rate(fresh, hc, nc);
    m.cold_temperature = cold.temperature;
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
    const float form = engine().material.result(mhw::PRODUCT_FORM);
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
    B_RECORD_MAWP(static_cast<float>(k), gen::design_temperature(comp::SHELL_SIDE + s),
                  block_word(neck, 6), hot, ZDIMI(comp::SHELL_SIDE + s), block_word(neck, 41),
                  cold);
}

}  // namespace hx
