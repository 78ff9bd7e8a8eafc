// Nozzle elevations: the standout of each nozzle from the parts stacked on
// it, the minimum standout and the requested values; the common elevation of
// the nozzles; the support heights that clear them; the head nozzles' share
// of the overall length; the connection parts 181 and 182.
#include "parts/nozzles/nozzle_elevations.h"

#include <algorithm>
#include <string>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "material/mat_prop_hook.h"
#include "material/material_header_words.h"
#include "run/messages.h"
#include "run/run_services.h"
#include "util/float_to_int.h"
#include "util/round_to_step.h"

namespace hx {
namespace {

float round_up(float x, float step) {
    return B_ROUND_TO_STEP(x, 1.0f, step);
}

// Radius of the host under nozzle n (0 on the covers 5 to 7).
float host_radius(int64_t n) {
    const int64_t h = trunc_to_int64(ZDIMF(n));
    // Hosts 126 and 127 at angle 180 are measured from the shell's outside diameter instead of
    // their own.
    if ((h == 126 || h == 127) && ZDIMB(n) == 180) return ZOD(comp::SHELL) / 2;
    if (h >= 5 && h <= 7) return 0.0f;
    return h >= 1 ? ZOD(h) / 2 : 0.0f;
}

// Whether the material data carry material `code`: a default that they do not
// carry is not taken (its every later fetch would fail).
bool material_carried(float code) {
    if (!(code > 0)) return false;
    // The probe may ask for a code that is not carried, so messages are muted for the length of
    // this function.
    const MessagesMuted quiet;
    float temperature = 0;
    fetch_mat_prop(1, code, temperature);
    return engine().material.result(mhw::PRODUCT_FORM) > 0 ||
           engine().material.result(mhw::CATEGORY) > 0;
}

// The request for nozzle i is kept in a cell of its dome head component, whether or not the nozzle
// has a dome.
bool requested(int64_t i) {
    return ZDIMI(comp::nozzle_dome_head(i)) > 0.001f;
}

// Step 1.3: the allowance of the side's connection part.
void connection_allowance(int64_t n, int64_t side, float& a, float& d) {
    const float lf = RC(rc::LENGTH_FACTOR);
    const int64_t part = 181 + side;
    const float option = ZTKS(comp::SHELL_SIDE_2 + side);
    const float item3 = ZMAT(comp::GENERAL_CODES);
    const float od = ZOD(n);
    a = 0;
    d = 2 * lf;
    // Without a connection the allowance is a = 0 and d = 2 lf. Option 0 adds one just for item3
    // of 1 or 3 and a nozzle of at least 2 lf outside diameter.
    if (!(option > 0 || (option == 0 && (item3 == 1 || item3 == 3) && od >= 2 * lf))) return;
    float temperature = 0;
    fetch_mat_prop(1, ZMAT(n), temperature);
    // This picks a default from the category of the material just fetched, so it must follow the
    // fetch directly.
    B_NOZ_DEFMAT(9);
    if (ZMAT(part) <= 0) {
        const float item = X(1486 + side);
        // Read before material_carried runs, because its probe fetch overwrites the shared
        // material results. An existing part material comes first, then the X item, then this
        // default if it is carried, else 0.
        const float fallback = engine().material.result(9);
        ZMAT(part) = item > 0 ? item : material_carried(fallback) ? fallback : 0.0f;
    }
    const float c = item3 == 3 ? 0.75f * lf : 0.5f * lf;
    ZTYP(part) = item3 == 3 ? 72.0f : 71.0f;
    ZOD(part) = c;
    // The part is shared by the nozzles of one side, so this cell accumulates over the calls.
    ZTKS(part) += 1;
    if (od >= 2 * lf) d = 3 * lf;
    if (od >= 4 * lf) d = 4 * lf;
    float u = 0;
    const bool neither = option != 1 && option != 2;
    // Example with lf 1, item3 3 and option 0: an outside diameter of 6 gives c 0.75, u 1, d 4 and
    // a = 0.5 + 1 = 1.5. A diameter of 3 leaves a at 0 but still has d = 3.
    if (option == 2 || (neither && od >= 4 * lf)) {
        ZNO(part) = lf;
        ZDIMA(part) += 1;
        u = lf;
    }
    if (neither && od < 4 * lf) return;
    a = 0.5f * lf + std::max(c, u);
}

// The elevation ZDIMD of one nozzle.
void nozzle_elevation(int64_t i, float step) {
    const int64_t n = 60 + i;
    const float lf = RC(rc::LENGTH_FACTOR);
    const int64_t h = trunc_to_int64(ZDIMF(n));
    const float r0 = host_radius(n);
    const int64_t side =
        (h == 2 || h == 3 || h == 5 || h == 6) && ZTKS(comp::TUBE_SIDE) != 5 ? 1 : 0;
    float a = 0, d = 2 * lf;
    // A negative option skips the connection part altogether and keeps a = 0 and d = 2 lf.
    if (ZTKS(comp::SHELL_SIDE_2 + side) >= 0) connection_allowance(n, side, a, d);

    const float flange = A(19, comp::nozzle_flange(i)) > 0
                             ? A(19, comp::nozzle_flange(i))
                             : ZTKS(comp::nozzle_flange(i)) + ZDIMC(comp::nozzle_flange(i)) +
                                   ZTKS(comp::nozzle_lap_ring(i));
    // The dome dimensions are clamped at zero so that a negative one cannot shorten the stack.
    float sum = a + d + ZTKS(comp::nozzle_pad(i)) + ZNO(comp::nozzle_pad(i)) +
                std::max(ZDIMD(comp::nozzle_dome_head(i)), 0.0f) +
                std::max(ZDIMG(comp::nozzle_dome_cylinder(i)), 0.0f) +
                A(22, comp::nozzle_dome_head(i)) + A(23, comp::nozzle_dome_head(i)) + flange;
    sum = round_up(sum, RC(1));
    float m = RC(153) * RC(31);
    if (m <= 0) m = RC(rc::CODE_OPTION) == 3 ? 150.0f : 6 * lf;
    // X(177) is added to the entered minimum and to the default alike.
    m += X(177);
    // Entered elevations include the host radius, while sum and m are standouts from the host
    // surface; r0 is taken off so that the four can be compared. With r0 10, sum 7, m 6 and ZDIMH
    // 20, e2 is 10, p is 10 and e is 20.
    const float e1 = ZDIME(comp::TUBE_SIDE_2) > 0.001f ? ZDIME(comp::TUBE_SIDE_2) - r0 : 0.0f;
    const float e2 = ZDIMH(n) > 0.001f ? ZDIMH(n) - r0 : 0.0f;
    const float p = std::max({sum, m, e1, e2});
    float e = r0 + p;
    // With no host radius the elevation is itself the standout, so an existing larger ZDIMG is
    // honoured and the result is written back to it.
    if (r0 <= 0) {
        e = std::max(p, ZDIMG(n));
        ZDIMG(n) = e;
    }
    if (RC(rc::CODE_OPTION) == 3) e = round_up(e, RC(1));
    // Rounding to the step is left out once either elevation is entered, so that an entered value
    // is not shifted by it.
    if (ZDIME(comp::TUBE_SIDE_2) == 0 && ZDIMH(n) == 0) e = round_up(e, step);
    // A requested nozzle takes ZDIMH as entered in place of the computed elevation.
    ZDIMD(n) = ZDIMI(comp::nozzle_dome_head(i)) > 0 ? ZDIMH(n) : e;
}

bool exists(int64_t i) {
    return ZMAT(comp::nozzle(i)) > 0 && ZNO(comp::nozzle(i)) > 0;
}

// The common elevation T of the lined-up nozzles.
float common_elevation() {
    if (ZTYP(comp::SHELL) == 60) {
        float t = 0;
        // For shell type 60 the nozzles on hosts 126 and 127 form one group and those on host 2
        // another. Each group is levelled to its own maximum, and the value returned is that of
        // the host 2 group, 0 if it is empty.
        for (const auto& hosts : {std::pair<int64_t, int64_t>{126, 127}, {2, 2}}) {
            float common = 0;
            const auto member = [&](int64_t i) {
                const int64_t h = trunc_to_int64(ZDIMF(comp::nozzle(i)));
                return exists(i) && (h == hosts.first || h == hosts.second) &&
                       ZMAT(comp::nozzle_dome_head(i)) <= 0 && !requested(i);
            };
            // The maximum must be complete before the next loop overwrites the elevations it is
            // taken from.
            for (int64_t i = 1; i <= 10; ++i)
                if (member(i)) common = std::max(common, ZDIMD(comp::nozzle(i)));
            for (int64_t i = 1; i <= 10; ++i)
                if (member(i)) ZDIMD(comp::nozzle(i)) = common;
            t = common;
        }
        return t;
    }
    const auto shell_code = [](int64_t i) {
        return ZNO(comp::nozzle(i)) >= 3 && ZNO(comp::nozzle(i)) <= 7;
    };
    // One domed nozzle with a ZNO of 3 to 7 brings all existing nozzles of that range into the
    // line-up below.
    bool domed = false;
    for (int64_t i = 1; i <= 10; ++i)
        domed = domed || (exists(i) && shell_code(i) && ZMAT(comp::nozzle_dome_head(i)) > 0);
    float t = 0;
    for (int64_t i = 1; i <= 10; ++i) {
        if (!exists(i)) continue;
        const int64_t n = 60 + i, h = trunc_to_int64(ZDIMF(n));
        const float v = ZNO(n);
        const bool central = (v == 1 || v == 9) && ZDIMB(n) == 360;
        // The nozzles that set T are not quite those that receive it: one with ZNO 1 or 9 on hosts
        // 1 to 7 that is not central can raise T, yet is not moved by the next loop.
        const bool member =
            (shell_code(i) && ZMAT(comp::nozzle_dome_head(i)) > 0) ||
            (!central && !requested(i) && ((h == 127 && ZDIMB(n) == 180) || (h >= 1 && h <= 7)));
        if (member) t = std::max(t, ZDIMD(n));
    }
    for (int64_t i = 1; i <= 10; ++i) {
        if (!exists(i)) continue;
        const int64_t n = 60 + i, h = trunc_to_int64(ZDIMF(n));
        const float v = ZNO(n);
        const bool lined = (shell_code(i) && domed) || (h == 127 && ZDIMB(n) == 180) ||
                           (h >= 1 && h <= 7 && v != 1 && v != 9);
        if (!lined) continue;
        // A requested standout goes to ZDIMG and the elevation stays; the others get T and the
        // standout that follows, for example 20 - 10 = 10.
        if (ZDIMI(comp::nozzle_dome_head(i)) >= 0.001f) {
            ZDIMG(n) = ZDIMI(comp::nozzle_dome_head(i));
        } else {
            ZDIMD(n) = t;
            ZDIMG(n) = t - host_radius(n);
        }
    }
    return t;
}

// The support heights clear the nozzles.
void support_heights(float t) {
    // One entered support height is enough to leave all the supports untouched.
    if (ZDIMH(comp::SUPPORT_DATA) > 0 || ZDIMH(comp::SUPPORT_FIRST) > 0 ||
        ZDIMH(comp::SUPPORT_FIRST + 1) > 0)
        return;
    for (int64_t k = 47; k <= 50; ++k) {
        if (ZMAT(k) <= 0) continue;
        RC(rc::ICOMP) = static_cast<float>(k);
        // ZMAT of the support data holds a height here, not a material. Repeating this for a later
        // support gives the same value, as it depends on t and RC(2) alone.
        if (t > 0 && ZDIMC(comp::GENERAL_CODES) <= 1 && ZMAT(comp::SUPPORT_DATA) < t)
            ZMAT(comp::SUPPORT_DATA) = t - RC(2);
        if (ZDIMH(k) > 0)
            ZDIME(k) = ZDIMH(k);
        else if (ZMAT(comp::SUPPORT_DATA) > 0)
            ZDIME(k) = round_up(ZMAT(comp::SUPPORT_DATA), RC(2));
    }
    // The reach of the nozzles at angle 180 that have neither a dome nor a requested standout.
    float bottom = 0;
    for (int64_t i = 1; i <= 10; ++i)
        if (exists(i) && ZDIMB(comp::nozzle(i)) == 180 && ZMAT(comp::nozzle_dome_head(i)) <= 0 &&
            !requested(i))
            bottom = std::max(bottom, ZDIMD(comp::nozzle(i)));
    if (X(209) > 1) return;
    // A support that just equals the reach is lifted too: with bottom 20 and RC(2) 2, a height of
    // 20 becomes 22 while 21 stays.
    for (int64_t k = 47; k <= 50; ++k)
        if (ZMAT(k) > 0 && ZDIME(k) <= bottom) ZDIME(k) = bottom + RC(2);
}

// The head nozzles' standouts in the head and overall lengths.
void head_nozzles() {
    float front = 0, rear = 0;
    for (int64_t i = 1; i <= 10; ++i) {
        if (!exists(i)) continue;
        const int64_t n = 60 + i;
        if (ZNO(n) == 1) {
            front = std::max(front, ZDIMD(n));
            if (ZTYP(comp::FRONT_HEAD_CYLINDER) == 25) {
                // The cone's small-end cylinder takes the elevation less the flange length; if
                // several nozzles share ZNO 1, the last one sets it.
                cell::cone_small_end_cylinder_length(comp::FRONT_COVER) =
                    ZDIMD(n) - A(19, comp::nozzle_flange(i));
                cell::cone_large_end_cylinder_length(comp::FRONT_COVER) =
                    ZDIMA(comp::FRONT_HEAD_CYLINDER);
            }
        }
        if (ZNO(n) == 9) {
            rear = std::max(rear, ZDIMD(n));
            if (ZTYP(comp::REAR_HEAD_CYLINDER) == 25) {
                cell::cone_small_end_cylinder_length(comp::REAR_COVER) =
                    ZDIMD(n) - A(19, comp::nozzle_flange(i));
                cell::cone_large_end_cylinder_length(comp::REAR_COVER) =
                    ZDIMA(comp::REAR_HEAD_CYLINDER);
            }
        }
    }
    // The overall length with the axial nozzles (ZDIMA of 14) from the overall
    // length (ZDIMA of 15).
    ZDIMA(comp::REAR_INNER_TUBESHEET) = ZDIMA(comp::FRONT_TUBESHEET_VALUES) + front + rear;
    // The standouts are added to what the cells hold, so a second call would add them again.
    ZDIMH(comp::FRONT_COVER) += front;
    ZDIMH(comp::REAR_COVER) += rear;
}

}  // namespace

// Works on the material results currently loaded, so the caller must fetch the material first. A
// positive word 9 is kept, and a category without a case leaves the word unchanged; category 7,
// for example, gives 1224.
void B_NOZ_DEFMAT(int64_t kind) {
    if (kind != 9 || ZDIMG(comp::GENERAL_CODES) > 1) return;
    float& word9 = engine().material.result(9);
    if (word9 > 0) return;
    switch (trunc_to_int64(engine().material.result(mhw::CATEGORY))) {
        case 1:
            word9 = 1211;
            break;
        case 2:
            word9 = 1212;
            break;
        case 3:
            word9 = 1216;
            break;
        case 4:
        case 7:
        case 9:
            word9 = 1224;
            break;
        case 5:
            word9 = 1233;
            break;
        default:
            break;
    }
}

void B_NOZELV() {
    // The step is the entered value times RC(31), or RC(2) if that is not positive.
    float step = RC(138) * RC(31);
    if (step <= 0) step = RC(2);
    for (int64_t i = 1; i <= 10; ++i) {
        if (!exists(i)) continue;
        RC(rc::ICOMP) = static_cast<float>(60 + i);
        host_status_line(1, " B_NOZELV - Calculation of nozzle elevations      - component: " +
                                std::to_string(60 + i));
        nozzle_elevation(i, step);
    }
    // The order matters: the common elevation needs the elevations of all nozzles, and the
    // supports and head lengths must use the levelled values.
    const float t = common_elevation();
    support_heights(t);
    head_nozzles();
    RC(rc::ICOMP) = 0;
}

}  // namespace hx
