#include "run/prelim_sizing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/access.h"
#include "util/float_to_int.h"
#include "util/pi.h"
#include "util/round_to_step.h"

namespace hx {

namespace {

constexpr std::array<float, 22> kNominalInches = {
    1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr std::array<float, 22> kNominalMillimetres = {25,  32,  38,  51,  64,  76,  89,  102,
                                                       127, 152, 203, 254, 305, 356, 406, 457,
                                                       508, 559, 610, 660, 711, 762};

void default_when_zero(int item, float value) {
    if (X(item) == 0) X(item) = value;
}
void default_when_not_positive(int item, float value) {
    if (!(X(item) > 0)) X(item) = value;
}

// Bundle diameter: k × pitch × √n rounded up to the diameter step.
float bundle_diameter(float k, float pitch, float n, float step) {
    return B_ROUND_TO_STEP(k * pitch * std::sqrt(std::max(n, 0.0f)), 1, step);
}

// Clearance between bundle and shell by the rear-end code.
float shell_clearance(float rear, float passes, float db, float lf) {
    float c;
    if (rear == 4) {
        c = 2.25f * lf;
    } else if (rear == 5) {
        c = 0.1f * db;
    } else if (rear == 6) {
        c = 0.2f * db;
    } else if (rear == 8) {
        c = 1.25f * lf;
    } else {
        c = lf * (0.25f + std::max(0.1f, (db / lf - 12) * 0.004f + 0.1f));
    }
    if (rear == 5 && passes >= 4) c *= 2;
    if (rear == 6 && passes >= 4) c *= 1.25f;
    return c;
}

// Shell diameter from the bundle diameter and the clearance.
float shell_diameter(float db, float c, float rear, float lf) {
    float ds = db + c;
    if (rear >= 4) {
        if (ds < 24 * lf) {
            ds -= 0.5f * lf;
        } else if (ds >= 48 * lf) {
            ds += 0.5f * lf;
        }
    }
    if (X(1227) == 5) {
        // Baffle type 5: the shell also holds the two cut segments. A segment
        // of height p % of the diameter spans the half-angle theta with
        // cos(theta) = 1 - p / 50; the two together have the area
        // (Ds / 2)^2 (2 theta - sin 2 theta).
        float p = X(1229);
        if (p < 1) p *= 100;
        const float theta = std::acos(std::clamp(1 - p / 50, -1.0f, 1.0f));
        const float segments = (ds / 2) * (ds / 2) * (2 * theta - std::sin(2 * theta));
        ds = std::sqrt((kQuarterPi4 * ds * ds + segments) / kQuarterPi4);
    }
    return ds;
}

void set_code_items(float rear, float shell, bool odd_passes) {
    default_when_zero(252, 1);
    if (rear != 7) default_when_zero(302, 1);
    if (rear == 5 || rear == 6 || rear == 7) default_when_zero(352, 1);
    if (shell == 6) default_when_zero(402, 1);
    default_when_zero(451, 1);
    default_when_zero(476, 1);
    if (rear != 7 && odd_passes) default_when_zero(501, 1);
    if (rear == 5) default_when_zero(526, 1);
    if (shell == 6) default_when_zero(551, 1);
    if (rear >= 4) default_when_zero(576, 1);
    default_when_zero(588, 1);
    default_when_zero(1126, 1);
    default_when_zero(1801, X(451));
    default_when_zero(1821, X(252));
    default_when_zero(1802, X(451));
    default_when_zero(1822, X(252));
    default_when_zero(1002, 1);
    if (rear != 7) default_when_zero(1077, X(1002));
    if (X(1227) != 9) default_when_zero(1226, 1);
}

// Nozzle i: code, location and angle always; the diameter only when none is given.
void set_nozzle(int i, float code, float location, float angle, float diameter) {
    X(1840 + i) = code;
    if (!(X(1855 + i) > 0)) X(1855 + i) = diameter;
    X(1870 + i) = location;
    X(1885 + i) = angle;
}

void set_nozzles(float shell, bool odd_passes) {
    const float d = B_NOMINAL_SIZE(trunc_to_int64(X(1)), X(454), X(455));
    struct Place {
        float location, angle;
    };
    const auto pair = [&](Place n1, Place n2) {
        set_nozzle(1, 1, n1.location, n1.angle, d);
        set_nozzle(2, 2, n2.location, n2.angle, d);
    };
    if (shell == 1) {
        pair({7, 180}, {3, 0});
    } else if (shell == 2) {
        pair({3, 180}, {3, 0});
    } else if (shell == 3 || shell == 7) {
        pair({5, 0}, {5, 180});
    } else if (shell == 4) {
        pair({4, 0}, {4, 180});
        set_nozzle(5, 1, 6, 0, d);
        set_nozzle(6, 2, 6, 180, d);
    } else if (shell == 5 || shell == 8) {
        pair({5, 0}, {3, 180});
        set_nozzle(5, 2, 8, 180, d);
    } else if (shell == 6) {
        pair({3, 180}, {5, 0});
    }
    set_nozzle(3, 1, 2, 0, d);
    set_nozzle(4, 2, odd_passes ? 8.0f : 2.0f, 180, d);
}

}  // namespace

float B_NOMINAL_SIZE(int64_t unit_system, float a, float b) {
    const float target = static_cast<float>(trunc_to_int64(0.333f * std::max(a, b)));
    const auto& table = unit_system == 1 ? kNominalInches : kNominalMillimetres;
    for (float size : table)
        if (size >= target) return size;
    return target;
}

void B_PRELIM_SIZING() {
    const bool us = X(1) == 1;
    const float lf = us ? 1.0f : 25.4f;
    const float step = us ? 0.25f : 1.0f;

    // 1. Defaults of the type codes and tube data, in this order.
    default_when_not_positive(202, 2);
    default_when_not_positive(203, 1);
    default_when_zero(1227, 1);
    if (!(X(1229) > 0)) {
        const float baffle = X(1227);
        if (baffle == 1) X(1229) = 25;
        if (baffle == 2) X(1229) = 35;
        if (baffle == 3 || baffle == 5) X(1229) = 15;
    }
    default_when_zero(1230, 1);
    default_when_zero(1152, 4);
    default_when_zero(1128, 0.75f * lf);
    default_when_zero(1129, 0.065f * lf);
    default_when_zero(1139, 192 * lf);
    default_when_zero(1154, 1.25f * X(1128));
    default_when_zero(1151, 30);
    default_when_zero(1127, 1);
    const float rear = X(202), shell = X(203);
    const float passes = X(1152);
    const bool odd_passes = trunc_to_int64(passes) % 2 != 0;

    // 2. and 3. The tube count from the outside surface of the tubes.
    const float area = X(115) > 0 ? X(115) * (us ? 144.0f : 1000000.0f) : 0.0f;
    const float tube_area_per_tube = X(1128) * kPi4 * X(1139);
    if (X(1134) == 0 && area > 0 && tube_area_per_tube > 0) {
        int64_t n = trunc_to_int64(area / tube_area_per_tube);
        if (rear == 7) n -= n % 2;  // U-tubes come in pairs
        X(1134) = static_cast<float>(n);
    }

    // 4. and 5. Bundle and shell diameters.
    const bool shell_given = X(454) > 0 || X(455) > 0;
    const float pitch = X(1154);
    if (X(1134) > 0) {
        const float angle = X(1151);
        const float k = (angle == 30 || angle == 60) ? 1.0819f : 1.1625f;
        float lane = passes > 1 ? (passes + 2) * 0.25f : 0.0f;
        if (rear == 7) lane += 2;
        float n = X(1134);
        float db = bundle_diameter(k, pitch, n, step);
        // The pass lanes take room of their own: the count grows once by the
        // tubes that would fill them (the tube count itself is kept).
        if (lane != 0 && pitch > 0) {
            n += db * lane / pitch;
            db = bundle_diameter(k, pitch, n, step);
        }
        const float c = shell_clearance(rear, passes, db, lf);
        if (!shell_given) X(455) = B_ROUND_TO_STEP(shell_diameter(db, c, rear, lf), 1, step);
    }

    // 6. and 7. Kettle diameter and the length taken from the shell diameter.
    const float shell_d = std::max(X(454), X(455));
    if (shell == 6) X(554) = 1.25f * shell_d;
    if (!(X(1231) > 0)) X(1231) = 0.8f * shell_d;

    // 8. and 9. Default codes of the main parts, and the nozzles.
    set_code_items(rear, shell, odd_passes);
    set_nozzles(shell, odd_passes);
}

}  // namespace hx
