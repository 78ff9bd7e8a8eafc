// B_WINDQU: wind and earthquake loads on the vessel, side by side.
//  - Wind: velocity pressure q = c V^2 Kz Kzt (ASCE 7 form), force
//    F = q G Cf Ap on the projected area with the cylinder shape factor.
//  - Seismic by the period method: T = Ct z^0.75, C = 1/(15 sqrt T) capped
//    at 0.12, base shear V1 = 0.375 W I K S C (UBC form), top force values.
//  - Seismic by the site coefficients (ASCE 7 chapters 11 to 13): Fa, Fv,
//    SDS, SD1, response coefficient Cs, component force
//    Fp = 0.4 ap SDS W (1 + 2 z/h)/(R/Ie) between 0.3 and 1.6 SDS Ie W, and
//    the vertical effect 0.2 SDS W.
//  - A second set from factors given directly (the NBC family).
// The support kind decides how these forces reach the supports: two saddles
// of a horizontal vessel, or the lugs, legs or skirt of a vertical one.
// Results go to record 129, to the cells the supports, saddles and flanges
// read, and to the results file.
#include "parts/assembly/wind_seismic.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/record_word_ref.h"
#include "entry/results_writer.h"
#include "parts/assembly/support_common.h"
#include "parts/assembly/wind_seismic_record.h"
#include "run/record_store.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

WordLvalue w(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}

// An input item when it is set (above 0), else the default.
float item_or(int n, float fallback) {
    return X(n) > 0 ? X(n) : fallback;
}

// Linear interpolation in a five-column row at the column values x0 + k dx.
float row_value(const float (&row)[5], float x, float x0, float dx) {
    if (x <= x0) return row[0];
    if (x >= x0 + 4 * dx) return row[4];
    const float pos = (x - x0) / dx;
    const int k = std::clamp(static_cast<int>(pos), 0, 3);
    return row[k] + (pos - static_cast<float>(k)) * (row[k + 1] - row[k]);
}

constexpr float kFa[3][5] = {
    {1.2f, 1.2f, 1.1f, 1.0f, 1.0f}, {1.6f, 1.4f, 1.2f, 1.1f, 1.0f}, {2.5f, 1.7f, 1.2f, 0.9f, 0.9f}};
constexpr float kFv[3][5] = {
    {1.7f, 1.6f, 1.5f, 1.4f, 1.4f}, {2.4f, 2.0f, 1.8f, 1.6f, 1.5f}, {3.5f, 3.2f, 2.8f, 2.4f, 2.4f}};

float site_coefficient(const float (&table)[3][5], int site_class, float s, float s0, float ds) {
    if (site_class == 1) return 0.8f;
    if (site_class == 2) return 1.0f;
    if (site_class >= 3 && site_class <= 6)
        return row_value(table[std::min(site_class, 5) - 3], s, s0, ds);
    return 0.0f;
}

}  // namespace

void write_wind_seismic_results() {
    // The last pass's record 129, read into a copy of the read buffer's
    // place so that no later routine finds it there.
    RecordBuffers& read = engine().records.read;
    const RecordBuffers kept = read;
    int64_t not_stored = 0;
    DSKIO(1, 1, 2, wsr::RECORD, not_stored);
    const RecordBuffers loads = read;
    read = kept;
    if (not_stored != 0) return;
    const auto r = [&loads](int n) { return loads.word(n); };
    // The loads from factors given directly (words 103 and 101, 102) stand
    // in the place of the computed wind and seismic loads when they give
    // one, as they do in A(16, comp::SHELL_SIDE_2) and A(17, comp::SHELL_SIDE_2); a 0 writes no
    // line.
    const float given_wind = r(wsr::SECOND_WIND_FORCE) > 0 ? r(wsr::SECOND_WIND_LOAD) : 0.0f;
    const float given_seismic =
        r(wsr::SECOND_SEISMIC) > 0 && r(wsr::SECOND_SEISMIC_ALT) > 0
            ? std::max(r(wsr::SECOND_LONG_SEISMIC), r(wsr::SECOND_TRANS_SEISMIC))
            : 0.0f;
    write_result_real("WindSeismicLoad", r(wsr::GOVERNING_LOAD));
    write_result_real("WindLoad", given_wind != 0 ? given_wind : r(wsr::WIND_SUPPORT_LOAD));
    write_result_real("SeismicLoad",
                      given_seismic != 0 ? given_seismic : r(wsr::SEISMIC_SUPPORT_LOAD));
    write_result_real("WindSeismicLoad-NBC", r(wsr::SECOND_GOVERNING));
}

float wind_shape_factor(float d) {
    if (d <= 36) return 1.5f;
    if (d <= 54) return 1.37f;
    if (d <= 78) return 1.28f;
    if (d <= 102) return 1.2f;
    return 1.18f;
}

float exposure_factor(float z, float k1) {
    constexpr float kHeights[6] = {15, 20, 25, 30, 40, 50};
    constexpr float kKz[7] = {0.85f, 0.90f, 0.94f, 0.98f, 1.04f, 1.09f, 1.13f};
    for (int i = 0; i < 6; ++i)
        if (z <= kHeights[i] * k1) return kKz[i];
    return kKz[6];
}

float site_coefficient_fa(int site_class, float Ss) {
    return site_coefficient(kFa, site_class, Ss, 0.25f, 0.25f);
}

float site_coefficient_fv(int site_class, float S1) {
    return site_coefficient(kFv, site_class, S1, 0.1f, 0.1f);
}

bool B_SUPPORT_CLASS(int unit_system, float load, int supports, float& dim_a, float& dim_b) {
    constexpr float kLimits[4] = {23500, 45000, 70000, 100000};
    constexpr float kA[4] = {4, 4, 5, 6};
    constexpr float kB[4] = {6, 6, 7, 8};
    const float P = 1.1f * load / static_cast<float>(std::max(supports, 1));
    int k = 0;
    while (k < 4 && !(P < kLimits[k])) ++k;
    if (k == 4) return false;
    const float f = unit_system < 2 ? 1.0f : 25.4f;
    dim_a = kA[k] * f;
    if (ZDIMH(comp::SUPPORT_FIRST) > 0)
        dim_b = std::fabs(ZDIMH(comp::SUPPORT_FIRST) - ZOD(comp::SHELL) / 2);
    else if (X(1409) > 0)
        dim_b = X(1409);
    else
        dim_b = kB[k] * f;
    return true;
}

void B_WINDQU(float& support_value, float& second_pass_request) {
    host_status_line(1, " B_WINDQU - Calculating wind and seismic loads");
    clear_words(engine().records.write.word, 1, 200);
    const int u = static_cast<int>(trunc_to_int64(ZTKS(comp::SHELL_SIDE)));
    const float lf = length_factor();
    const float k1 = u < 2 ? 1.0f : 0.3048f;
    const bool vertical = ZDIMC(comp::GENERAL_CODES) == 2;
    const float to_ft = u < 2 ? 12.0f : 1000.0f;  // inch -> ft, mm -> m

    // 1. Constants.
    const float c = u == 1 ? 0.00256f : u == 2 ? 0.04727f : u == 3 ? 0.00482f : 0.00256f;
    const float ct_default = u >= 2 ? 0.0853f : 0.035f;
    const float V = item_or(1706, u >= 2 ? 161.0f : 100.0f);
    const float W = cell::operating_weight();
    w(wsr::OPERATING_WEIGHT) = W;
    w(wsr::PRESSURE_CONSTANT) = c;
    w(wsr::CT_DEFAULT) = ct_default;

    // 2. Geometry.
    const float D = ZOD(comp::SHELL) / lf;
    const float Deff = X(1703) > 0 ? X(1703) / lf : D * wind_shape_factor(D);
    // The exposed length: item 1702, else the overall length (ZDIMA of 15).
    const float L = (X(1702) > 0 ? X(1702) : ZDIMA(comp::FRONT_TUBESHEET_VALUES)) / lf;
    float Ap = L * Deff / 144;
    if (u >= 2) Ap *= 0.0929f;
    w(wsr::SHELL_DIAMETER) = D;
    w(wsr::EXPOSED_LENGTH) = L;
    w(wsr::EFFECTIVE_DIAMETER) = Deff;
    w(wsr::PROJECTED_AREA) = Ap;
    w(wsr::PROJECTED_AREA_COPY) = Ap;
    // The wind force is the resultant of the pressure on the projected area
    // and acts at that area's centroid: on the axis of a horizontal vessel
    // (its height h above the base, the arm of the seismic force too), at
    // mid-length of a vertical one. Half the overall height with the
    // nozzles, once taken for the horizontal vessel, is not where it acts.
    float z = 0, h = 0;
    if (!vertical) {
        z = (ZDIME(comp::SUPPORT_FIRST) / lf + Deff / 2) / 12;
        h = ZDIME(comp::SUPPORT_FIRST) / lf / 12;
    } else {
        z = L / 12;
        h = L / 24;
    }
    if (u >= 2) {
        z *= 0.3048f;
        h *= 0.3048f;
    }
    float arm = h;
    if (X(1729) > 0) z = X(1729);
    if (X(1709) > 0) {
        h = X(1709) / to_ft;
        arm = h;
    }
    w(wsr::WIND_ARM) = arm;
    w(wsr::LEVER_ARM) = h;
    w(wsr::HEIGHT) = z;
    w(wsr::CIRCLE_OR_ARM) = h;

    // 3, 4. Exposure, velocity pressure, wind force and moment.
    const float Kz = X(1704) > 0 ? X(1704) : vertical ? exposure_factor(z, k1) : 0.85f;
    const float Kzt = item_or(1705, 1), G = item_or(1707, 0.85f), Cf = item_or(1708, 0.63f);
    const float f1710 = item_or(1710, 1), f1711 = item_or(1711, 1);
    float q = c * V * V * Kz * Kzt * f1710 * f1711;
    if (X(1778) > 0) q = (u <= 1 ? 144.0f : u == 2 ? 100000.0f : 100.0f) * X(1778);
    w(wsr::KZT) = Kzt;
    w(wsr::KZ) = Kz;
    w(wsr::WIND_SPEED) = V;
    w(wsr::VELOCITY_PRESSURE) = q;
    w(wsr::GUST_FACTOR) = G;
    w(wsr::FORCE_COEFFICIENT) = Cf;
    w(wsr::F1_FACTOR) = f1710;
    w(wsr::F2_FACTOR) = f1711;
    w(wsr::WIND_FORCE_COMPUTED) = Ap * q * G * Cf;
    w(wsr::WIND_FORCE_GIVEN) = X(334) > 0 ? X(334) : 0;
    const float F = X(334) > 0 ? X(334) : w(wsr::WIND_FORCE_COMPUTED);
    w(wsr::WIND_FORCE) = F;
    float wind_moment = arm * F;

    // 5. Period method. A height of 0 gives no period: C stays at its cap.
    const float I = item_or(1726, 1), K = item_or(1727, 2), S = item_or(1728, 1);
    const float zp = z > 0 ? std::pow(z, 0.75f) : 0.0f;
    const float T = ct_default * zp;
    const float Ct = item_or(1730, ct_default);
    const float C = T > 0 ? 1 / (15 * std::sqrt(T)) : 0.0f;
    const float Cc = T > 0 ? std::min(C, 0.12f) : 0.12f;
    const float V1 = 0.375f * W * I * K * S * Cc;
    w(wsr::PERIOD_CONSTANT) = 0.375f;
    w(wsr::IMPORTANCE) = I;
    w(wsr::FORCE_FACTOR) = K;
    w(wsr::SITE_FACTOR) = S;
    w(wsr::PERIOD) = T;
    w(wsr::C_COEFFICIENT) = C;
    w(wsr::C_CAPPED) = Cc;
    w(wsr::SC) = S * Cc;
    w(wsr::SC_CAPPED) = std::min(S * Cc, 0.14f);
    w(wsr::BASE_SHEAR) = V1;
    w(wsr::TOP_FORCE) = 0.07f * T * V1;
    w(wsr::QUARTER_SHEAR) = 0.25f * V1;
    w(wsr::ZONE_VALUE) = item_or(1725, 0.2f);
    w(wsr::PERIOD_ENTERED_CT) = Ct * zp;
    w(wsr::CT_USED) = Ct;

    // 6. Site-coefficient method.
    const float category = item_or(1198, 2);
    const float risk = item_or(1206, category), second = item_or(1207, category);
    float Ie = X(1203);
    if (!(Ie > 0)) Ie = risk <= 2 ? 1.0f : risk == 3 ? 1.25f : risk == 4 ? 1.5f : 0.0f;
    const int site = static_cast<int>(trunc_to_int64(item_or(1200, 2)));
    const float Ss = item_or(1201, 0.5f), S1 = item_or(1202, 0.2f);
    const float Fa = site_coefficient_fa(site, Ss), Fv = site_coefficient_fv(site, S1);
    const float SMS = Fa * Ss, SM1 = Fv * S1;
    const float SDS = 2.0f / 3.0f * SMS, SD1 = 2.0f / 3.0f * SM1;
    const float R = item_or(1731, 3);
    // R/Ie with Ie = 0 (a risk category outside 1 to 4): no response.
    const float RIe = Ie > 0 ? R / Ie : 0.0f;
    const float r77 = safe_div(SDS, RIe), r78 = safe_div(0.8f * S1, RIe);
    const float Cs = std::max(0.03f, S1 > 0.6f ? r78 : r77);
    const float ap = item_or(1208, 1), zh = item_or(1712, 0.5f);
    const float Fp_raw = safe_div(0.4f * ap * SDS * W * (1 + 2 * zh), RIe);
    const float Fp_max = 1.6f * SDS * Ie * W, Fp_min = 0.3f * SDS * Ie * W;
    const float Fp = std::min(Fp_max, std::max(Fp_min, Fp_raw));
    const float Fs = X(335) > 0 ? X(335) : Fp;
    const float vertical_effect = 0.2f * W * SDS;
    w(wsr::RESPONSE_R) = R;
    w(wsr::CS) = Cs;
    w(wsr::CS_W_SITE) = Cs * W;
    w(wsr::SEISMIC_FORCE_COPY) = Fs;
    w(wsr::SEISMIC_FORCE) = Fs;
    w(wsr::CATEGORY) = category;
    w(wsr::SITE_CLASS) = static_cast<float>(site);
    w(wsr::S1) = S1;
    w(wsr::SS) = Ss;
    w(wsr::ITEM_1199) = X(1199);
    w(wsr::IE) = Ie;
    w(wsr::FA) = Fa;
    w(wsr::FV) = Fv;
    w(wsr::SMS) = SMS;
    w(wsr::SM1) = SM1;
    w(wsr::SDS) = SDS;
    w(wsr::SD1) = SD1;
    w(wsr::CS_SDS) = r77;
    w(wsr::CS_S1) = r78;
    w(wsr::CS_MINIMUM) = 0.03f;
    w(wsr::RISK_CATEGORY) = risk;
    w(wsr::SECOND_CATEGORY) = second;
    w(wsr::AP) = ap;
    w(wsr::FP) = Fp;
    w(wsr::FP_RAW) = Fp_raw;
    w(wsr::FP_MAX) = Fp_max;
    w(wsr::FP_MIN) = Fp_min;
    w(wsr::HEIGHT_RATIO) = zh;
    w(wsr::VERTICAL_EFFECT) = vertical_effect;
    w(wsr::FP_COPY) = Fp;
    w(wsr::SEISMIC_FORCE_GIVEN) = X(335) > 0 ? X(335) : 0;
    w(wsr::PERIOD_MOMENT) = z * Fs + (V1 - Fs) * h;
    float seismic_moment = Fs * h;
    ZDIMI(comp::GENERAL_LOADS) = wind_moment;
    ZDIMJ(comp::GENERAL_LOADS) = seismic_moment;

    // 7. Support loads.
    WIND_SUPPORT_MEMORY& mem = engine().wind_support;
    if (ZDIMA(comp::SUPPORT_DATA) > 0) mem.offset = ZDIMA(comp::SUPPORT_DATA);
    if (ZMAT(comp::SUPPORT_FIRST) >= 1) {
        float wind_load = 0, seismic_load = 0;
        if (vertical) {
            int n = 0;
            if (X(98) >= 1) {
                n = static_cast<int>(trunc_to_int64(X(98)));
            } else {
                for (int k = comp::SUPPORT_FIRST; k <= comp::SUPPORT_LAST; ++k)
                    if (ZMAT(k) > 0) ++n;
                n = std::max(n, 2);
            }
            float e = support_value;
            if (X(1410) > 0) {
                e = X(1410);
            } else {
                if (!(e > 0)) {
                    float dim_a = 0, dim_b = 0;
                    if (B_SUPPORT_CLASS(u, W, n, dim_a, dim_b)) {
                        e = dim_a;
                        mem.lever = dim_b;
                    }
                }
                if (mem.offset > 0 && mem.lever > 0) e = mem.lever - mem.offset;
            }
            support_value = e;
            const float k = u < 2 ? 12.0f : 1000.0f;
            w(wsr::SUPPORT_TO_CG) =
                std::fabs(ZDIMA(comp::SUPPORT_FIRST) - ZDIMH(comp::SHELL_SIDE_2)) / k;
            w(wsr::SUPPORT_TO_MIDLENGTH) =
                std::fabs(ZDIMA(comp::SUPPORT_FIRST) - ZDIMA(comp::FRONT_INNER_TUBESHEET) / 2) / k;
            const float Dc = (2 * e + ZOD(comp::SHELL)) / k;
            w(wsr::CIRCLE_OR_ARM) = Dc;
            w(wsr::SUPPORT_WIND_FORCE) = q * G * Cf * Ap;
            wind_load = safe_div(w(wsr::SUPPORT_WIND_FORCE) * w(wsr::SUPPORT_TO_CG), Dc);
            const float lever = X(1709) > 0 ? X(1709) / to_ft : w(wsr::SUPPORT_TO_CG);
            w(wsr::LEVER_ARM) = lever;
            wind_moment = F * lever;
            seismic_moment = Fs * lever;
            ZDIMI(comp::GENERAL_LOADS) = wind_moment;
            ZDIMJ(comp::GENERAL_LOADS) = seismic_moment;
            seismic_load = safe_div(w(wsr::SUPPORT_TO_CG) * Fp, Dc) + vertical_effect;
            w(wsr::VERTICAL_FP) = Fp;
            w(wsr::VERTICAL_EFFECT_COPY) = vertical_effect;
        } else {
            float Ae = kQuarterPi6 * (Deff / 12) * (Deff / 12);
            if (u >= 2) Ae *= 0.0929f;
            const float Fl = q * G * Cf * Ae;
            mem.saddle_spacing = ZDIMA(comp::SUPPORT_FIRST + 1) - ZDIMA(comp::SUPPORT_FIRST);
            const float s =
                u < 2 ? (ZDIMA(comp::SUPPORT_FIRST + 1) - ZDIMA(comp::SUPPORT_FIRST)) / lf / 12
                      : (ZDIMA(comp::SUPPORT_FIRST + 1) - ZDIMA(comp::SUPPORT_FIRST)) / 1000;
            const float b =
                u < 2 ? ZOD(comp::SUPPORT_DATA) / lf / 12 : ZOD(comp::SUPPORT_DATA) / 1000;
            const float Ft = 0.5f * q * G * Cf * Ap;
            w(wsr::CS_W) = Cs * W;
            w(wsr::END_AREA) = Ae;
            w(wsr::END_WIND_FORCE) = Fl;
            w(wsr::SADDLE_SPACING) = s;
            w(wsr::LONG_SEISMIC_REACTION) = safe_div(Fs * h, s);
            w(wsr::LONG_WIND_REACTION) = safe_div(h * Fl, s);
            w(wsr::HALF_W_CS) = 0.5f * W * Cs;
            w(wsr::SUPPORT_WIND_FORCE) = Ft;
            w(wsr::BASE_WIDTH) = b;
            w(wsr::TRANS_SEISMIC_REACTION) = safe_div(3 * Fs * h, b);
            w(wsr::TRANS_WIND_REACTION) = safe_div(3 * h * Ft, b);
            w(wsr::TRANS_REACTION) =
                std::max(w(wsr::TRANS_SEISMIC_REACTION), w(wsr::TRANS_WIND_REACTION));
            w(wsr::TRANS_FACTOR) = 3;
            wind_load = std::max(w(wsr::LONG_WIND_REACTION), w(wsr::TRANS_WIND_REACTION));
            const float r = std::max(w(wsr::LONG_SEISMIC_REACTION), w(wsr::TRANS_SEISMIC_REACTION));
            seismic_load = std::max(r + vertical_effect, r - vertical_effect);
            w(wsr::REACTION_PLUS_VERTICAL) = vertical_effect + r;
            w(wsr::REACTION_MINUS_VERTICAL) = r - vertical_effect;
            A(18, comp::SHELL_SIDE_2) = Fl;
            A(19, comp::SHELL_SIDE_2) = Ft;
            A(20, comp::SHELL_SIDE_2) = Fs;
            A(21, comp::SHELL_SIDE_2) = Fs;
            A(21, comp::GENERAL_SETTINGS) =
                std::max(w(wsr::LONG_SEISMIC_REACTION), w(wsr::LONG_WIND_REACTION));
        }
        w(wsr::WIND_SUPPORT_LOAD) = wind_load;
        w(wsr::SEISMIC_SUPPORT_LOAD) = seismic_load;
        w(wsr::GOVERNING_LOAD) = std::max(wind_load, seismic_load);
        ZDIMF(comp::GENERAL_LOADS) = w(wsr::GOVERNING_LOAD);
        A(16, comp::SHELL_SIDE_2) = wind_load;
        A(17, comp::SHELL_SIDE_2) = seismic_load;
    }
    w(wsr::WIND_MOMENT) = ZDIMI(comp::GENERAL_LOADS);
    w(wsr::SEISMIC_MOMENT) = ZDIMJ(comp::GENERAL_LOADS);

    // 9. The loads from factors given directly.
    for (int i = 0; i < 8; ++i) w(wsr::SECOND_FACTOR_FIRST + i) = X(1622 + i);
    const float d = u == 2 ? 10.0f : u == 3 ? 100.0f : 1.0f;
    w(wsr::REFERENCE_PRESSURE) = X(1630) / d;
    w(wsr::EXPOSURE_CE) = X(1631);
    w(wsr::GUST_CG) = X(1632);
    w(wsr::PRESSURE_CP) = X(1633);
    const float ti = cell::vessel_insulation_thickness();
    const float body =
        ZOD(comp::KETTLE_CYLINDER) > 0 ? ZOD(comp::KETTLE_CYLINDER) : ZOD(comp::SHELL);
    const float Di = body + 2 * ti;
    const float Ai = kQuarterPi6 * Di * Di;
    const float Ve = W * X(1622) * X(1625) * X(1626) * X(1629);
    w(wsr::SECOND_SEISMIC) = Ve;
    w(wsr::SECOND_SEISMIC_ALT) = X(1627) > 0 ? X(1628) * Ve / X(1627) : 0.0f;
    const float p = w(wsr::REFERENCE_PRESSURE) * X(1631) * X(1632) * X(1633);
    const float sf = item_or(1666, 1.5f);
    const float Lp = X(1702) > 0 ? X(1702) : ZDIMA(comp::FRONT_TUBESHEET_VALUES);  // overall length
    const float Dp = X(1703) > 0 ? X(1703) + 2 * ti : Di;
    w(wsr::EXPOSED_LENGTH) = Lp;
    w(wsr::SECOND_END_FORCE) = p * Ai;
    w(wsr::SECOND_WIND_FORCE) = sf * p * (Lp + 2 * ti) * Dp;
    w(wsr::SECOND_DIAMETER) = X(1703) > 0 ? X(1703) : body;
    w(wsr::SECOND_SHAPE_FACTOR) = sf;
    w(wsr::INSULATION) = ti;
    w(wsr::SECOND_HALF_FORCE) = w(wsr::SECOND_WIND_FORCE) / 2;
    w(wsr::SECOND_END_AREA) = Ai;
    w(wsr::INSULATED_DIAMETER) = Di;
    w(wsr::SECOND_SEISMIC_FORCE) = std::max(w(wsr::SECOND_SEISMIC), w(wsr::SECOND_SEISMIC_ALT));
    // The support spacing (36) and base width (43) come from the horizontal
    // case; a vertical vessel has none, and its loads from them stay 0.
    if (w(wsr::SECOND_WIND_FORCE) > 0) {
        w(wsr::SECOND_TRANS_WIND) =
            safe_div(3 * w(wsr::SECOND_HALF_FORCE) * w(wsr::CIRCLE_OR_ARM), w(wsr::BASE_WIDTH));
        w(wsr::SECOND_LONG_WIND) =
            safe_div(w(wsr::CIRCLE_OR_ARM) * w(wsr::SECOND_END_FORCE), w(wsr::SADDLE_SPACING));
        w(wsr::SECOND_WIND_LOAD) = std::max(w(wsr::SECOND_LONG_WIND), w(wsr::SECOND_TRANS_WIND));
        A(16, comp::SHELL_SIDE_2) = w(wsr::SECOND_WIND_LOAD);
        A(18, comp::SHELL_SIDE_2) = w(wsr::SECOND_END_FORCE);
        A(19, comp::SHELL_SIDE_2) = w(wsr::SECOND_HALF_FORCE);
    }
    float nbc_seismic = 0;
    if (w(wsr::SECOND_SEISMIC) > 0 && w(wsr::SECOND_SEISMIC_ALT) > 0) {
        const float E = w(wsr::SECOND_SEISMIC_FORCE);
        w(wsr::SECOND_TRANS_SEISMIC) = safe_div(3 * E * w(wsr::CIRCLE_OR_ARM), w(wsr::BASE_WIDTH));
        w(wsr::SECOND_LONG_SEISMIC) = safe_div(w(wsr::CIRCLE_OR_ARM) * E, w(wsr::SADDLE_SPACING));
        nbc_seismic = std::max(w(wsr::SECOND_LONG_SEISMIC), w(wsr::SECOND_TRANS_SEISMIC));
        A(17, comp::SHELL_SIDE_2) = nbc_seismic;
        A(20, comp::SHELL_SIDE_2) = E;
        A(21, comp::SHELL_SIDE_2) = E;
    }
    if (std::max(w(wsr::SECOND_LONG_SEISMIC), w(wsr::SECOND_LONG_WIND)) > 0)
        A(21, comp::GENERAL_SETTINGS) =
            std::max(w(wsr::SECOND_LONG_SEISMIC), w(wsr::SECOND_LONG_WIND));
    w(wsr::SECOND_GOVERNING) = std::max<float>(nbc_seismic, w(wsr::SECOND_WIND_LOAD));
    if (w(wsr::SECOND_GOVERNING) > 0) {
        ZDIMF(comp::GENERAL_LOADS) = w(wsr::SECOND_GOVERNING);
        w(wsr::SECOND_WIND_MOMENT) = w(wsr::SECOND_WIND_FORCE) * w(wsr::LEVER_ARM);
        w(wsr::SECOND_SEISMIC_MOMENT) = w(wsr::LEVER_ARM) * w(wsr::SECOND_SEISMIC_FORCE);
        ZDIMI(comp::GENERAL_LOADS) = w(wsr::SECOND_WIND_MOMENT);
        ZDIMJ(comp::GENERAL_LOADS) = w(wsr::SECOND_SEISMIC_MOMENT);
    }

    // 10. Second pass of the body flanges under the external loads.
    const float s1670 = X(1670);
    second_pass_request = 0;
    if ((s1670 == 1 || s1670 >= 3) && !(X(1668) > 0 && X(1669) > 0)) {
        second_pass_request = 1;
        for (int k = comp::BODY_FLANGE_FIRST; k <= comp::BODY_FLANGE_LAST; ++k)
            if (ZMAT(k) > 0 && ZTYP(k) <= 50 && !(A(28, k + 14) > 0)) ZTKS(k) = 0;
        if (!(X(257) > 0) && ZMAT(comp::BODY_FLANGE_FIRST + 2) > 0 &&
            ZTYP(comp::BODY_FLANGE_FIRST + 2) <= 50)
            ZTKS(comp::FRONT_COVER) = 0;
        if (!(X(307) > 0) && ZMAT(comp::BODY_FLANGE_FIRST + 3) > 0 &&
            ZTYP(comp::BODY_FLANGE_FIRST + 3) <= 50)
            ZTKS(comp::REAR_COVER) = 0;
    }

    // 12. Store record 129.
    int64_t status = 0;
    DSKIO(2, 1, 2, wsr::RECORD, status);
}

}  // namespace hx
