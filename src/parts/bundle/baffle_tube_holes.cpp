#include "parts/bundle/baffle_tube_holes.h"

#include <array>
#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "material/mat_prop.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "parts/bundle/tube_calculations.h"
#include "run/messages.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

// TEMA RCB-4.52, maximum unsupported straight tube spans (inches): column A
// carbon and high-alloy steel, low-alloy steel, nickel-copper, nickel,
// nickel-chromium-iron; column B aluminium and its alloys, copper and its
// alloys, titanium and its alloys (data/tema/tema_max_unsupported_tube_span).
struct SpanRow {
    float od, lo, hi, column_a, column_b;
};
constexpr std::array<SpanRow, 10> kSpans{{
    {0.25f, 0.24f, 0.26f, 26, 22},
    {0.375f, 0.365f, 0.385f, 35, 30},
    {0.5f, 0.49f, 0.51f, 44, 38},
    {0.625f, 0.615f, 0.635f, 52, 45},
    {0.75f, 0.74f, 0.76f, 60, 52},
    {0.875f, 0.865f, 0.885f, 69, 60},
    {1.0f, 0.99f, 1.01f, 74, 64},
    {1.25f, 1.24f, 1.26f, 88, 76},
    {1.5f, 1.49f, 1.51f, 100, 87},
    {2.0f, 1.99f, 2.01f, 125, 110},
}};

// The maximum metal temperature (deg F) of RCB-4.52 by material group 1 to
// 10; groups 11 to 20 have none.
constexpr std::array<float, 10> kGroupLimit{750, 850, 750, 850, 9999, 9999, 1000, 9999, 850, 600};

float modulus_at(float material, float temperature) {
    float t = temperature;
    fetch_mat_prop(8, material, t);
    return engine().material.result(1);
}

}  // namespace

float tema_max_tube_span(float od_in, bool alloy_column) {
    auto span = [&](const SpanRow& r) { return alloy_column ? r.column_b : r.column_a; };
    for (const SpanRow& r : kSpans)
        if (od_in >= r.lo && od_in <= r.hi) return span(r);
    for (size_t i = 1; i < kSpans.size(); ++i)
        if (od_in > kSpans[i - 1].od && od_in < kSpans[i].od) return span(kSpans[i]);
    return alloy_column ? 110 - (2 - od_in) * 46 : 125 - (2 - od_in) * 50;
}

float tema_span_temperature_limit(int group) {
    if (group < 1) group = 1;
    return group <= 10 ? kGroupLimit[group - 1] : 9999.0f;
}

bool tema_span_alloy_column(int group) {
    return group == 5 || group == 6 || group == 8 || group == 10;
}

float finned_tube_span_factor(float od_in, float wall_in, float fins_per_inch,
                              float& root_diameter) {
    float h = 0.0625f;
    if (fins_per_inch == 28.0f) h = 0.037f;
    if (fins_per_inch == 30.0f) h = 0.032f;
    const float t = wall_in;
    const float d = od_in - 2 * h;
    const float d1 = od_in - 1.33f * h;
    const float d2 = 0.33f * h + t;
    root_diameter = d;
    const float below = kPi4 * (d1 - d2) * d2;
    const float ratio = below > 0 ? (kPi4 * t * (d - t)) / below : 0.0f;
    return ratio > 0 ? std::pow(ratio, 0.25f) : 1.0f;
}

void B_TUBE_HOLES() {
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const bool metric = ZTKS(comp::SHELL_SIDE) > 1;
    if (ZMAT(comp::TUBES) > 0) {
        RC(rc::ICOMP) = 38;
        const float od = ZOD(comp::TUBES);
        const float span = A(31, comp::TUBES);
        // RCB-4.2: 1/32 in over the tube OD, 1/64 in for spans over 36 in
        // with tubes of 1 1/4 in OD and smaller.
        float clearance = metric ? 0.8f : 0.03125f;
        if (span / lf > 36 && od / lf <= 1.25f) clearance = metric ? 0.4f : 0.015625f;
        if (X(1735) > 0) clearance = X(1735);
        A(16, comp::BAFFLES) = clearance;
        A(17, comp::BAFFLES) = X(1734) > 0 ? X(1734) : od + clearance;
        write_result_real("BafTubeHoleDiam", A(17, comp::BAFFLES));
        write_result_real("ClrBafTube", A(16, comp::BAFFLES));

        float fin_factor = 1.0f;
        float d = od / lf;
        if (ZTYP(comp::TUBES) > 1) {
            const float fins = metric ? ZTYP(comp::TUBES) * 0.0254f : ZTYP(comp::TUBES);
            fin_factor = finned_tube_span_factor(od / lf, ZTKS(comp::TUBES) / lf, fins, d);
        }

        float t_tube = ZDIMD(comp::TUBE_SIDE) == 0 ? ZNO(comp::TUBE_SIDE) : ZDIMD(comp::TUBE_SIDE);
        float t_header = t_tube;
        fetch_mat_prop(1, ZMAT(comp::TUBES), t_header);
        int group = trunc_to_int(engine().material.result(mhw::CATEGORY));
        if (group < 1) group = 1;
        float limit = tema_span_temperature_limit(group);
        const bool no_limit = limit >= 9999.0f;
        if (metric && !no_limit) limit = B_CONV_TEMP(limit, 1.0f);
        float modulus_factor = 1.0f;
        if (!no_limit && limit < t_tube) {
            // The material modulus is in millions of the stress unit; a typed
            // modulus is in millions (US) or thousands (SI, metric) of it, so
            // it is brought to the material's scale first.
            const float typed_scale = metric ? 1.0e-3f : 1.0f;
            const float e_t =
                X(1494) > 0 ? X(1494) * typed_scale : modulus_at(ZMAT(comp::TUBES), t_tube);
            const float e_lim = modulus_at(ZMAT(comp::TUBES), limit);
            if (e_t > 0 && e_lim > 0) modulus_factor = std::pow(e_t / e_lim, 0.25f);
        }
        const float l_max =
            fin_factor * lf * modulus_factor * tema_max_tube_span(d, tema_span_alloy_column(group));

        bool u_bend_reported = false;
        if (X(202) == 7.0f && A(31, comp::BAFFLES) > l_max) {
            B_EMIT_MESSAGE(760, msg::LIMIT, A(31, comp::BAFFLES), l_max);
            u_bend_reported = true;
        }
        if (span > l_max && !u_bend_reported) B_EMIT_MESSAGE(146, msg::LIMIT, span, l_max);
    }
    RC(rc::ICOMP) = 0;

    set_tubesheet_tube_holes();
    A(17, comp::TIE_RODS) = ZOD(comp::TIE_RODS) + (metric ? 2.0f : 0.0625f);
    A(19, comp::TIE_RODS) = ZOD(comp::TIE_RODS);
}

}  // namespace hx
