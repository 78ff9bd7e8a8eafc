#include "input/default_type_codes.h"

#include <algorithm>
#include <cstdint>

#include "data/access.h"
#include "data/components.h"
#include "util/float_to_int.h"
#include "util/pi.h"

namespace hx {

namespace {

bool in(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// REAR_COVER_TYPES: the cover type by the rear head code's tens digit R
// (rows 1 to 8) and units digit u (columns 0 to 8).
constexpr int kRearCoverTypes[8][9] = {
    {0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 3, 2, 3, 6, 8, 7, 4}, {7, 1, 1, 7, 1, 0, 0, 0, 0},
    {0, 1, 2, 3, 2, 3, 0, 0, 0}, {0, 2, 3, 7, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 7, 0, 0, 0, 0},
    {0, 2, 3, 2, 3, 1, 2, 3, 4}, {7, 1, 2, 3, 2, 3, 0, 0, 0},
};

int64_t tens_digit(float code) {
    return trunc_to_int64(code / 10.0f);
}

int64_t code_option() {
    return trunc_to_int64(RC(rc::CODE_OPTION));
}

// 4. The head codes of a kind without a variant take the first variant.
void head_codes() {
    for (int k : {2, 3}) {
        float& t = ZTYP(k);
        if (t == 10 || t == 20 || t == 30) t += 1.0f;
        if (k == 3 && (t == 40 || t == 50 || t == 60 || t == 70 || t == 80)) t += 1.0f;
    }
}

// The designed flange type code of sketch v (item 2375 + i).
void designed_flange_type(float v, float& type, float flange_type) {
    const bool opt2 = code_option() == 2;
    if (!(v > 0)) {
        type = flange_type > 0 ? flange_type : 11.0f;
        return;
    }
    static constexpr float kBySketch[7] = {32, 31, 16, 17, 42, 41, 15};
    if (v == 1 || v == 2 || v == 3 || v == 4 || v == 5 || v == 6 || v == 7)
        type = kBySketch[static_cast<int>(v) - 1];
    else if (v == 8 || v == 9 || v == 10)
        type = opt2 ? 16.0f : 3.0f + v;  // 11, 12, 13
    else if (v == 11)
        type = opt2 ? 15.0f : 14.0f;
}

// 5. Nozzle flange type codes of nozzles 61 to 70 and their flanges 81 to 90.
void nozzle_flange_types() {
    static constexpr float kStandardCodes[9] = {51, 52, 53, 54, 55, 56, 57, 48, 49};
    for (int i = 1; i <= 10; ++i) {
        const int k = 60 + i;
        float& t = ZTYP(k);
        for (int c = 1; c <= 9; ++c)
            if (t == static_cast<float>(c)) {
                t = kStandardCodes[c - 1];
                break;
            }
        if (ZMAT(k) > 122 && ZDIME(k) == 176) t = 53;
        const float kind = X(2360 + i);
        if (kind == 1) designed_flange_type(X(2375 + i), t, ZTYP(comp::nozzle_flange(i)));
        if (kind == 2) {
            t = X(2405 + i) + 50.0f;
            if (t == 58) t = 48;
            if (t == 59) t = 49;
        }
        if (ZOD(k) > 0 && !(t > 0)) t = 51;
        ZTYP(comp::nozzle_flange(i)) = t;
    }
}

// 9. The front cover from the front head code.
void front_cover(int64_t f) {
    const float h = ZTYP(comp::FRONT_HEAD_CYLINDER);
    float& cover = ZTYP(comp::FRONT_COVER);
    if (f == 1 || f == 3) {
        cover = h == 34 ? 4.0f : (h == 33 ? 7.0f : 1.0f);
    } else if (f == 2) {
        if (h == 21 || h == 23) cover = 2;
        if (h == 22 || h == 24) cover = 3;
        if (h == 25) cover = 6;
        if (h == 26) cover = 8;
        if (h == 27 || h == 29) cover = 7;
        if (h == 28) cover = 4;
    }
}

// 10. The rear cover (fixed tubesheets, no tube side) or the shell cover.
void rear_or_shell_cover() {
    if (ZTYP(comp::REAR_HEAD_CYLINDER) == 0) return;
    const int c = rear_cover_type(ZTYP(comp::REAR_HEAD_CYLINDER));
    if (c < 0) return;  // a rear head code outside the table gives no cover type
    const float kind = ZTKS(comp::TUBE_SIDE);
    if (kind < 2 || kind == 5) {
        if (ZMAT(comp::REAR_COVER) > 0 && !(ZTYP(comp::REAR_COVER) > 0))
            ZTYP(comp::REAR_COVER) = static_cast<float>(c);
    } else if (ZMAT(comp::SHELL_COVER) > 0) {
        ZTYP(comp::SHELL_COVER) = static_cast<float>(c);
    }
}

}  // namespace

int rear_cover_type(float rear_head_code) {
    const int64_t r = tens_digit(rear_head_code);
    if (r < 1 || r > 8) return -1;
    const int64_t u = trunc_to_int64(rear_head_code - 10.0f * static_cast<float>(r));
    if (u < 0 || u > 8) return -1;
    return kRearCoverTypes[r - 1][u];
}

float default_tube_pitch(float od, float length_factor, float shell_diameter, float layout,
                         float tema_class) {
    const float l = length_factor;
    const float r = od / l;
    const float p = 1.25f * od;
    if (tema_class == 2) return r < 0.63f ? 1.2f * od : p;
    if (tema_class == 1 && shell_diameter / l <= 12 && layout >= 3 && r <= 0.76f)
        return trunc_to_int64(1000.0f * r) == 625 ? 0.8125f * l : p;
    if (layout >= 3 && (p - od) / l < 0.25f) return 0.25f * l + od;
    return p;
}

void set_default_type_codes() {
    // 1. Length factor and design-code selector.
    ZTKS(comp::GENERAL_CODES) = ZTKS(comp::SHELL_SIDE) >= 2 ? 25.4f : 1.0f;
    ZDIMG(comp::GENERAL_CODES) = std::max(ZDIMG(comp::GENERAL_CODES), 1.0f);

    // 2. Outside surface of the tubes (ft2 or m2).
    const float area = ZTKS(comp::SHELL_SIDE) >= 2 ? 1000000.0f : 144.0f;
    ZTYP(comp::GENERAL_CODES) =
        ZDIMB(comp::TUBES) * kPi5 * ZOD(comp::TUBES) / area * ZNO(comp::TUBES);
    if (ZTYP(comp::TUBES) > 1) ZTYP(comp::GENERAL_CODES) = 0;

    // 3. Shells of type 20 to 49 have two passes.
    const int64_t shell = tens_digit(ZTYP(comp::SHELL));
    ZDIMC(comp::SHELL_SIDE) = (shell >= 2 && shell <= 4) ? 2.0f : 1.0f;

    const int64_t f = tens_digit(ZTYP(comp::FRONT_HEAD_CYLINDER));
    const int64_t r = tens_digit(ZTYP(comp::REAR_HEAD_CYLINDER));
    head_codes();
    nozzle_flange_types();

    // 6.-8. Fittings, supports, expansion-joint cylinders.
    for (int k = 51; k <= 60; ++k)
        if (ZTYP(k) == 70) ZTYP(k) = ZMAT(comp::GENERAL_CODES) == 3 ? 72.0f : 71.0f;
    for (int k = 47; k <= 50; ++k) {
        if (ZDIMC(comp::GENERAL_CODES) == 2)
            ZTYP(k) = 82;
        else if (ZTYP(k) == 80)
            ZTYP(k) = 81;
    }
    for (int k = 115; k <= 117; ++k)
        if (ZTYP(k) == 90) ZTYP(k) = 91;

    front_cover(f);
    rear_or_shell_cover();

    // 11.-12. Tube layout and pitch.
    if (ZDIMC(comp::TUBES) == 0) ZDIMC(comp::TUBES) = 1;
    if (!(ZDIMA(comp::TUBES) > 0)) {
        const float s = ZDIME(comp::GENERAL_CODES) != 0 ? ZDIME(comp::GENERAL_CODES)
                                                        : ZDIMD(comp::GENERAL_CODES);
        ZDIMA(comp::TUBES) = default_tube_pitch(ZOD(comp::TUBES), ZTKS(comp::GENERAL_CODES), s,
                                                ZDIMC(comp::TUBES), ZMAT(comp::GENERAL_CODES));
    }

    // 13.-14. Rear heads of kind 6 have no rear tubesheet flange; kinds 5
    // and 6 set the rear tubesheet's type.
    if (r == 6) {
        ZMAT(comp::REAR_TUBESHEET_FLANGE) = 0;
        ZTYP(comp::REAR_TUBESHEET_FLANGE) = 0;
    }
    if (in(ZTYP(comp::REAR_HEAD_CYLINDER), 50, 69))
        ZTYP(comp::REAR_TUBESHEET) = ZTYP(comp::REAR_HEAD_CYLINDER) < 60 ? 2.0f : 1.0f;
}

}  // namespace hx
