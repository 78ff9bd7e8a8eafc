// Stiffening rings of a cylinder under external pressure, ASME VIII-1
// UG-29(a): B = 3/4 (P Do / (ts + As / Ls)), A from the material chart for
// that B, Is = Do^2 Ls (ts + As / Ls) A / 14 for the ring alone and
// Is' = Do^2 Ls (ts + As / Ls) A / 10.9 for the ring with an effective shell
// length of 1.1 sqrt(Do ts).
#include "parts/shells/ring_inertia.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/components.h"
#include "parts/flanges/european_rules_units.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/ext_pressure_charts.h"
#include "parts/shells/shell_common.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx {

using shells::W;

namespace {

RingChartReader g_reader = nullptr;

// Bounds: the bisection of the forward chart and the growth of the bar.
constexpr int kBisections = 60;
constexpr int kMaxGrowthSteps = 400;
constexpr float kChartEndA = 0.1f;

// B_CHART_FACTOR_B as a chart query.
void chart_routine(int64_t m, float t_f, float& a, float& b, float& e, int64_t& status) {
    std::array<float, 3> chart{};
    float y = 0.0f;
    status = 0;
    B_CHART_FACTOR_B(m, t_f, y, a, b, e, chart, 0.0f, status);
}

// Factor B (psi) and modulus (psi) of the forward chart at factor A; false
// when the chart gives no chart.
bool forward_chart(ChartQuery query, int64_t m, float t_f, float a, float& b, float& e) {
    int64_t status = 0;
    float a_in = a;
    b = 0.0f;
    e = 0.0f;
    query(m, t_f, a_in, b, e, status);
    return status != 0 && status != 2;
}

// Factor A of material m for B in job units; 0 when the chart gives none
// (message 523).
float factor_a(float material, float temperature, float b) {
    float a = 0.0f, e = 0.0f;
    const float b_psi = b * chart_stress_to_psi();
    const int64_t status =
        ring_chart_reading(material, chart_temperature_f(temperature), b_psi, a, e);
    if (status == 3 && e > 0) return 2 * b_psi / e;
    if (status == 1 && a > 0) return a;
    B_EMIT_MESSAGE(523, msg::WARNING, material, 0.0f);
    return 0.0f;
}

}  // namespace

int64_t ring_chart_reading(float material, float temperature_f, float b_psi, float& a,
                           float& e_psi) {
    const RingChartReader reader = g_reader ? g_reader : chart_factor_a;
    return reader(material, temperature_f, b_psi, a, e_psi);
}

float chart_stress_to_psi() {
    const float u = ZTKS(comp::SHELL_SIDE);
    if (u == 2) return 145.03775f;
    if (u == 3) return 1422.3335f;
    return 1.0f;
}

float chart_temperature_f(float t) {
    return ZTKS(comp::SHELL_SIDE) >= 2 ? t * 1.8f + 32.0f : t;
}

int64_t chart_factor_a_by(ChartQuery query, float material, float temperature_f, float b_psi,
                          float& a, float& e_psi) {
    a = 0.0f;
    e_psi = 0.0f;
    const int64_t m = trunc_to_int64(material);
    // Reverse form: A = 0 and B given.
    {
        int64_t status = 0;
        float a_out = 0.0f, b_in = b_psi, e = 0.0f;
        query(m, temperature_f, a_out, b_in, e, status);
        if (status == 3 && e > 0) {
            e_psi = e;
            return 3;
        }
        if (status == 2) return 2;
        if (status != 0 && a_out > 0) {
            a = a_out;
            e_psi = e;
            return 1;
        }
    }
    // Forward chart: where does it reach B?
    float b_end = 0.0f, e = 0.0f;
    if (!forward_chart(query, m, temperature_f, kChartEndA, b_end, e) || !(b_end > 0) ||
        b_psi > b_end)
        return 0;
    e_psi = e;
    float lo = e > 0 ? 2 * b_psi / e : 1e-6f;
    float b_lo = 0.0f, e_lo = 0.0f;
    if (!forward_chart(query, m, temperature_f, lo, b_lo, e_lo)) return 0;
    if (b_lo == 0 && e > 0) return 3;  // left of the chart: the elastic line
    if (b_lo >= b_psi) {
        a = lo;
        return 1;
    }
    float hi = kChartEndA;
    for (int n = 0; n < kBisections; ++n) {
        const float mid = std::sqrt(lo * hi);
        float b_mid = 0.0f, e_mid = 0.0f;
        forward_chart(query, m, temperature_f, mid, b_mid, e_mid);
        if (b_mid >= b_psi)
            hi = mid;
        else
            lo = mid;
    }
    a = hi;
    return 1;
}

int64_t chart_factor_a(float material, float temperature_f, float b_psi, float& a, float& e_psi) {
    return chart_factor_a_by(chart_routine, material, temperature_f, b_psi, a, e_psi);
}

void set_ring_chart_reader(RingChartReader reader) {
    g_reader = reader;
}

void B_RING_INERTIA(int64_t k, float given_spacing) {
    const int ring = k == 1 ? 184 : 183;
    // The shell side's external pressure in the stress unit (the run cell
    // holds the job's pressure unit under the European rules).
    const float pressure =
        std::fabs(RC(rc::SHELL_VACUUM_PRESSURE)) * side_pressure_to_stress_unit();
    const float d_o = W(cyl::OUTSIDE_DIAMETER);

    // 1. Ring spacing and count.
    const float w57 = W(cyl::EXTERNAL_LENGTH), w99 = W(cyl::EXTERNAL_MAX_LENGTH);
    float ls = 0.0f;
    if (w57 > 0 && w99 > 0)
        ls = std::min(w57, w99);
    else if (w57 > 0)
        ls = w57;
    else if (w99 > 0)
        ls = w99;
    if (given_spacing > 0) ls = given_spacing;
    const float count = static_cast<float>(trunc_to_int64(W(cyl::RING_COUNT)));

    // 2. Ring size.
    const bool given_d = W(cyl::RING_GIVEN_THICKNESS) > 0;
    float d = given_d ? W(cyl::RING_GIVEN_THICKNESS) : W(cyl::THICKNESS);
    float h = W(cyl::RING_GIVEN_HEIGHT) > 0 ? W(cyl::RING_GIVEN_HEIGHT) : 8 * W(cyl::THICKNESS);

    if (W(cyl::EXTERNAL_MATERIAL) == 0) W(cyl::EXTERNAL_MATERIAL) = ZMAT(k);
    if (W(cyl::RING_MATERIAL) == 0) W(cyl::RING_MATERIAL) = ZMAT(ring);
    const float shell_material = W(cyl::EXTERNAL_MATERIAL);
    const float ring_material = W(cyl::RING_MATERIAL);
    const float temperature = W(cyl::EXTERNAL_TEMPERATURE);

    // 3. The check, growing the bar while it fails.
    bool adequate = false;
    bool chart_failed = false;
    float ts = 0, t = 0, as = 0, b = 0, a_used = 0, is = 0, is2 = 0;
    float width = 0, i_ring = 0, i_strip = 0, strip_area = 0, c = 0, i_avail = 0, transfer = 0;
    for (int step = 0;; ++step) {
        // t of UG-29(a) is the shell's required thickness exclusive of
        // corrosion: the external check's net thickness, on the same basis
        // as ts (the thickness as built less corrosion and the further
        // allowance), never above ts.
        ts = W(cyl::THICKNESS) - W(cyl::CORROSION) - W(cyl::UNDERTOLERANCE);
        t = std::min<float>(W(cyl::EXTERNAL_REQUIRED_NET), ts);
        as = d * h;
        const float shell_term = ls > 0 ? as / ls + t : 0.0f;
        const bool geometry = ls > 0 && d_o > 0 && d > 0 && h > 0 && shell_term > 0;
        b = geometry ? 0.75f * d_o * pressure / shell_term : 0.0f;

        // Factor A: a given value, else the larger of shell and ring.
        const float given_a = RC(4) == 2 ? X(98) : X(1196);
        if (given_a > 0) {
            a_used = given_a;
        } else if (geometry) {
            const float a1 = factor_a(shell_material, temperature, b);
            float a2 = a1;
            if (ring_material != shell_material) {
                if (ring_material < 1) {
                    B_EMIT_MESSAGE(891, msg::WARNING, 0.0f, 0.0f);
                } else {
                    a2 = factor_a(ring_material, temperature, b);
                    if (a2 <= 0) chart_failed = true;
                }
            }
            if (a1 <= 0) chart_failed = true;
            a_used = std::max(a1, a2);
        }

        is = geometry ? d_o * d_o * ls * shell_term * a_used / 14.0f : 0.0f;
        is2 = geometry ? d_o * d_o * ls * shell_term * a_used / 10.9f : 0.0f;

        // Ring with its effective shell strip, parallel-axis rule.
        width = ts > 0 && d_o > 0 ? 1.1f * std::sqrt(d_o * ts) : 0.0f;
        strip_area = width * std::max(ts, 0.0f);
        i_strip = width * ts * ts * ts / 12.0f;
        i_ring = d * h * h * h / 12.0f;
        const float area = strip_area + as;
        c = area > 0 ? (strip_area * ts / 2 + as * (ts + h / 2)) / area : 0.0f;
        transfer =
            strip_area * (c - ts / 2) * (c - ts / 2) + as * (ts + h / 2 - c) * (ts + h / 2 - c);
        i_avail = i_strip + i_ring + transfer;

        // A failed chart reading never passes the check.
        if (!geometry || chart_failed || !(a_used > 0)) break;
        adequate = is <= i_ring || is2 <= i_avail;
        if (adequate || given_d || !(RC(1) > 0)) break;
        if (step >= kMaxGrowthSteps) {
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, d, 0.0f);
            break;
        }
        d += RC(1);
        h = 8 * d;
    }

    // The record words of the rings.
    W(cyl::RING_DO) = d_o;
    W(cyl::RING_SPACING) = W(cyl::RING_SPACING_COPY) = ls;
    W(cyl::RING_NUMBER) = count;
    W(cyl::RING_BAR_THICKNESS) = d;
    W(cyl::RING_BAR_HEIGHT) = h;
    W(cyl::RING_AREA) = as;
    W(cyl::RING_SHELL_THICKNESS) = t;
    W(cyl::RING_PRESSURE) = pressure;
    W(cyl::RING_TEMPERATURE) = temperature;
    W(cyl::RING_FACTOR_A) = a_used;
    W(cyl::RING_FACTOR_B) = b;
    W(cyl::RING_IS) = is;
    W(cyl::RING_IS_PRIME) = is2;
    W(cyl::RING_STRIP_WIDTH) = width;
    W(cyl::RING_OWN_INERTIA) = i_ring;
    W(cyl::RING_STRIP_INERTIA) = i_strip;
    W(cyl::RING_STRIP_AREA) = strip_area;
    W(cyl::RING_AREA_COPY) = as;
    W(cyl::RING_STRIP_CENTROID) = ts / 2;
    W(cyl::RING_BAR_CENTROID) = ts + h / 2;
    W(cyl::RING_CENTROID) = c;
    W(cyl::RING_STRIP_ARM) = c - ts / 2;
    W(cyl::RING_BAR_ARM) = ts + h / 2 - c;
    W(cyl::RING_TRANSFER) = transfer;
    W(cyl::RING_AVAILABLE_INERTIA) = i_avail;
    W(cyl::RING_CORRODED_SHELL) = ts;

    // 4. An inadequate ring is reported for the ring (the kettle cylinder's
    // messages go to the kettle cylinder).
    if (!adequate) {
        const float saved = RC(rc::ICOMP);
        RC(rc::ICOMP) = k == 1 ? 184.0f : 127.0f;
        B_EMIT_MESSAGE(343, msg::WARNING, 0.0f, 0.0f);
        B_EMIT_MESSAGE(511, msg::WARNING, 0.0f, 0.0f);
        RC(rc::ICOMP) = saved;
    }

    // 5. The ring component.
    float base = ZOD(k);
    if (!(base > 0))
        base = k == 1 ? W(cyl::OUTSIDE_DIAMETER)
                      : 2 * ZTKS(comp::KETTLE_CYLINDER) + ZDIME(comp::KETTLE_CYLINDER);
    ZOD(ring) = base + 2 * h;
    ZDIMH(ring) = base;
    ZTKS(ring) = d;
    ZNO(ring) = count;
    ZDIMA(ring) = h;
}

}  // namespace hx
