#include "input/input_warnings.h"

#include <algorithm>
#include <cstdint>

#include "data/access.h"
#include "data/components.h"
#include "material/mat_prop.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

bool in(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

void set_icomp(int64_t k) {
    RC(rc::ICOMP) = static_cast<float>(k);
}

// Tube walls by Birmingham wire gauge 10, 12, ... 20 (inches): index
// gauge / 2 - 4.
constexpr float kGaugeWall[6] = {0.134f, 0.109f, 0.083f, 0.065f, 0.049f, 0.035f};

// The divisor that turns a pressure of the job's unit system into psi.
float pressure_divisor() {
    const float u = ZTKS(comp::SHELL_SIDE);
    if (u == 2) return 0.06895f;
    if (u == 3) return 0.070307f;
    return 1.0f;
}

// Head cylinder types that the rules cover.
bool valid_front_head(float t) {
    return t == 10 || t == 11 || in(t, 20, 35);
}
bool valid_rear_head(float t) {
    return t == 10 || t == 11 || in(t, 20, 35) || in(t, 41, 43) || in(t, 50, 53) || in(t, 60, 64) ||
           in(t, 70, 85);
}

// 1. Nozzles: a shell nozzle within the bundle zone with a reinforcing pad
// (message 200); a nozzle where a support stands (199).
void nozzle_warnings() {
    for (int i = 61; i <= 70; ++i) {
        if (RC(175) == 0 && !(ZDIMD(i + 30) > 0)) continue;
        set_icomp(i);
        const bool bundle_zone = ZTKS(comp::TUBE_SIDE) != 5 && in(ZNO(i), 2.5f, 7.5f) &&
                                 (!(ZMAT(comp::KETTLE_CYLINDER) > 0) || ZDIMB(i) == 180);
        if (bundle_zone) {
            if (ZDIMD(i + 30) > 0) B_EMIT_MESSAGE(200, msg::WARNING, 0.0f, 0.0f);
        } else if ((ZDIMC(comp::GENERAL_CODES) == 2 && ZNO(i) == 9) ||
                   (ZDIMC(comp::GENERAL_CODES) == 1 && ZDIMB(i) == 180)) {
            B_EMIT_MESSAGE(199, msg::WARNING, 0.0f, 0.0f);
        }
    }
}

// 2. Size and pressure beyond the rules of the design code.
void size_and_pressure() {
    const float length = RC(rc::LENGTH_FACTOR);
    const float stress = RC(98);
    if (length == 0 || stress == 0) return;  // unit factors not set: nothing to compare
    const float b = std::max(ZDIMD(comp::GENERAL_CODES), ZDIME(comp::GENERAL_CODES)) / length;
    const float p = std::max(RC(rc::SHELL_DESIGN_PRESSURE), RC(rc::TUBE_DESIGN_PRESSURE)) / stress;
    const float selector = ZDIMG(comp::GENERAL_CODES);
    if ((ZTKS(comp::TUBE_SIDE) == 5 || ZMAT(comp::GENERAL_CODES) == 4) && selector == 1 && p > 3000)
        B_EMIT_MESSAGE(510, msg::LIMIT, 0.0f, 0.0f);
    else if (selector == 1 && (b > 100 || b * p > 100000 || p > 3000))
        B_EMIT_MESSAGE(508, msg::NOTE, 0.0f, 0.0f);
    else if (selector == 2 && b > 100)
        B_EMIT_MESSAGE(673, msg::LIMIT, 0.0f, 0.0f);
}

// 5. A tube wall given as a gauge number becomes the gauge's wall. A value
// is taken as a gauge only when its index lands in the table; any other wall
// stays as given.
void tube_gauge() {
    float& wall = ZTKS(comp::TUBES);
    if (!(wall >= 380)) return;
    const int64_t index = trunc_to_int64(wall / 2.0f - 4.0f);
    if (index < 1 || index > 6) return;
    wall = RC(rc::LENGTH_FACTOR) * kGaugeWall[index - 1];
}

// 6. Floating rear heads at pressures, sizes and temperatures beyond the
// usual range (messages 314 and 315).
void floating_head() {
    if (!(ZTYP(comp::REAR_HEAD_CYLINDER) > 80 && ZTYP(comp::REAR_HEAD_CYLINDER) < 90)) return;
    const float t = pressure_divisor();
    const float d = std::max(ZTYP(comp::SHELL_SIDE), ZTYP(comp::TUBE_SIDE)) / t;
    float e = std::max(ZNO(comp::SHELL_SIDE), ZNO(comp::TUBE_SIDE));
    if (ZTKS(comp::SHELL_SIDE) >= 2) e = B_CONV_TEMP(e, 2.0f);
    const float length = RC(rc::LENGTH_FACTOR);
    const float shell = ZOD(comp::SHELL) > 0 ? ZOD(comp::SHELL) : ZDIMH(comp::SHELL);
    const float h = length != 0 ? shell / length : 0.0f;
    const float c = ZMAT(comp::GENERAL_CODES);
    bool f = c == 2 && d > 600;
    if (c <= 1 || c == 3) {
        if ((d > 150 && d <= 300 && h > 24 && h <= 42) || d > 300) f = true;
        if (d > 50 && h > 60) {
            B_EMIT_MESSAGE(314, msg::WARNING, 0.0f, 0.0f);
            if (e > 375) B_EMIT_MESSAGE(315, msg::WARNING, 0.0f, 0.0f);
        } else {
            if (d > 75 && h > 42) f = true;
            if (f) B_EMIT_MESSAGE(314, msg::WARNING, 0.0f, 0.0f);
            if (e > 375) B_EMIT_MESSAGE(315, msg::WARNING, 0.0f, 0.0f);
        }
    } else if (f) {
        B_EMIT_MESSAGE(314, msg::WARNING, 0.0f, 0.0f);
    }
}

// 8. Of the two flanges of a joint, one from a flange standard (type 50 or
// more) and one designed (message 163 for the designed one).
void flange_pair(int a, int b) {
    const auto designed = [](int k) { return ZTYP(k) > 0 && ZTYP(k) < 50; };
    if (ZTYP(a) >= 50 && designed(b)) {
        set_icomp(b);
        B_EMIT_MESSAGE(163, msg::ERROR, 0.0f, 0.0f);
    }
    if (ZTYP(b) >= 50 && designed(a)) {
        set_icomp(a);
        B_EMIT_MESSAGE(163, msg::ERROR, 0.0f, 0.0f);
    }
}

}  // namespace

void B_WARN() {
    host_status_line(1, " B_WARN - Sending warning messages");
    nozzle_warnings();
    set_icomp(0);
    size_and_pressure();
    if (ZMAT(comp::GENERAL_CODES) < 1 || ZMAT(comp::GENERAL_CODES) > 4)
        B_EMIT_MESSAGE(131, msg::ERROR, 0.0f, 0.0f);
    if (ZTYP(comp::FRONT_PASS_PLATE) == 0 && ZDIMC(comp::TUBE_SIDE) > 2)
        B_EMIT_MESSAGE(157, msg::ERROR, 0.0f, 0.0f);
    if (ZDIMH(comp::GENERAL_CODES) == 3) B_EMIT_MESSAGE(122, msg::WARNING, 0.0f, 0.0f);
    tube_gauge();
    floating_head();
    if (ZTYP(comp::REAR_HEAD_CYLINDER) > 40 && ZTYP(comp::REAR_HEAD_CYLINDER) < 50 &&
        ZTYP(comp::SHELL_SIDE) / pressure_divisor() > 600)
        B_EMIT_MESSAGE(320, msg::WARNING, 0.0f, 0.0f);
    flange_pair(17, 21);
    flange_pair(19, 20);

    const bool tube_side = ZTKS(comp::TUBE_SIDE) != 5;
    set_icomp(11);
    if (tube_side && ZTYP(comp::SHELL_SIDE_2) == 0) B_EMIT_MESSAGE(325, msg::WARNING, 0.0f, 0.0f);
    set_icomp(38);
    if (tube_side) {
        if (ZOD(comp::TUBES) <= 2.0f * ZTKS(comp::TUBES))
            B_EMIT_MESSAGE(141, msg::ERROR, 0.0f, 0.0f);
        if (ZOD(comp::TUBES) >= ZDIMA(comp::TUBES)) B_EMIT_MESSAGE(155, msg::ERROR, 0.0f, 0.0f);
    }
    if (ZTYP(comp::FRONT_HEAD_CYLINDER) > 0) {
        set_icomp(2);
        if (!valid_front_head(ZTYP(comp::FRONT_HEAD_CYLINDER)))
            B_EMIT_MESSAGE(138, msg::ERROR, 0.0f, 0.0f);
    }
    if (ZTYP(comp::REAR_HEAD_CYLINDER) > 0) {
        set_icomp(3);
        if (!valid_rear_head(ZTYP(comp::REAR_HEAD_CYLINDER)))
            B_EMIT_MESSAGE(138, msg::ERROR, 0.0f, 0.0f);
    }
    if (ZTKS(comp::TUBE_SIDE) == 4 && ZTYP(comp::REAR_HEAD_CYLINDER) >= 70 &&
        ZTYP(comp::FRONT_PASS_PLATE) == 3 && ZDIMC(comp::TUBE_SIDE) == 4) {
        set_icomp(38);
        B_EMIT_MESSAGE(216, msg::WARNING, 0.0f, 0.0f);
    }
    if (ZDIMI(comp::KETTLE_REDUCER) > 1) {
        set_icomp(212);
        B_EMIT_MESSAGE(60, msg::WARNING, 0.0f, 0.0f);
    }
    for (int k = 11; k <= 14; ++k)
        if (ZMAT(k) == 1176) {
            set_icomp(k);
            B_EMIT_MESSAGE(100, msg::WARNING, 0.0f, 0.0f);
        }
    if ((X(203) == 3 || X(203) == 4) && ZDIMA(comp::BAFFLES) > 0 && ZDIMA(comp::BAFFLES) != 2)
        set_icomp(39);
    if (X(1003) == 3 && X(1014) == 1) {
        set_icomp(11);
        B_EMIT_MESSAGE(888, msg::WARNING, 0.0f, 0.0f);
    }
}

}  // namespace hx
