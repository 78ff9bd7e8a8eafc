/*
 * Fills the argument block in one pass with TEMA standard values for a shell, from baffle
 * clearance and tie rods to the outer tube limit. The inch tables are entered with lengths divided
 * by the unit factor u and their results are multiplied by it, while the European branch compares
 * and stores lengths as they come. The order matters: both clearances feed the two limits, and the
 * pull-through limit must be set before the rear head rule reads it. Word 26 of the baffle
 * component is written as well.
 */
#include "parts/bundle/tema_standard_values.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "run/messages.h"
#include "run/routine_trace.h"
#include "util/float_to_int.h"

namespace hx {

namespace {

// TEMA CB-4.41, baffle and support plate thickness (in), classes C and B:
// rows by unsupported tube span (up to 12 in, 12-24, 24-36, 36-48, 48-60,
// over 60 in), columns by shell size (up to 14, 15-28, 29-38, 39-60, 61-100).
constexpr float kClassCB[6][5] = {
    {0.125f, 0.125f, 0.1875f, 0.25f, 0.25f}, {0.125f, 0.1875f, 0.25f, 0.25f, 0.375f},
    {0.1875f, 0.25f, 0.3125f, 0.375f, 0.5f}, {0.25f, 0.375f, 0.375f, 0.5f, 0.625f},
    {0.375f, 0.375f, 0.5f, 0.625f, 0.75f},   {0.375f, 0.5f, 0.625f, 0.625f, 0.75f},
};
// TEMA, class R: rows by span (up to 24 in, 24-36, 36-48, 48-60,
// over 60 in).
constexpr float kClassR[5][5] = {
    {0.125f, 0.1875f, 0.25f, 0.25f, 0.375f}, {0.1875f, 0.25f, 0.3125f, 0.375f, 0.5f},
    {0.25f, 0.375f, 0.375f, 0.5f, 0.625f},   {0.375f, 0.375f, 0.5f, 0.625f, 0.75f},
    {0.375f, 0.5f, 0.625f, 0.625f, 0.75f},
};
// The millimetre table of the European rules (rows by span in 150 mm
// bands, columns by shell size); the smallest span of the largest size
// has no value and leaves the plate minimum to the thickness rounding.
constexpr float kEuropean[6][4] = {
    {4, 4, 5, 0}, {4, 5, 6, 6}, {4, 5, 6, 8}, {5, 8, 8, 10}, {8, 8, 10, 12}, {8, 10, 12, 12},
};

// RCB-4.3 diametral shell-to-baffle clearance (in) by nominal shell size.
float baffle_clearance_in(float dn) {
    // Largest size first, so the first hit decides. The limits lie half an inch below whole sizes:
    // 39.25 in gives 0.1875, 40 in gives 0.25.
    if (dn > 84.5f) return 0.4375f;
    if (dn > 69.5f) return 0.375f;
    if (dn > 54.5f) return 0.3125f;
    if (dn > 39.5f) return 0.25f;
    if (dn > 17.5f) return 0.1875f;
    return 0.125f;
}

}  // namespace

void B_STEMA(StemaArgs& a) {
    RoutineTagScope tag("STEM");
    const float u = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    const float k = a.class_code;
    const bool european = trunc_to_int(RC(rc::CODE_OPTION)) == 3 && k == 4;
    const float ds = a.shell_od - 2 * a.shell_wall;
    const float dn = ds / u;
    const float d_out = a.shell_od / u;
    const float dh = a.channel_od - 2 * a.channel_wall;
    const float e1 = (d_out <= 24 ? 0.25f : d_out <= 48 ? 0.375f : 0.5f) * u;
    a.shell_id = ds;
    a.channel_id = dh;
    if (trace_requested("STEM")) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "+++ Enter B_STEMA +++ Component %d Ds=%g Dh=%g rear=%g class=%g span=%g",
                      trunc_to_int(RC(rc::ICOMP)), ds, dh, a.rear_type, k, a.baffle_spacing);
        write_trace_line(line);
    }

    // RCB-4.3 baffle clearance.
    float cb = baffle_clearance_in(dn) * u;
    // These figures replace the inch result outright and take no factor u, so ds is read as
    // millimetres: 800 gives 4.
    if (european) cb = ds < 450 ? 3.0f : ds < 1001 ? 4.0f : 6.0f;
    a.baffle_clearance = cb;

    // RCB-4.71 tie rods.
    float rod = dn > 60.5f   ? 0.625f
                : dn > 27.5f ? 0.5f
                : dn > 15.5f ? 0.375f
                             : (k > 2 ? 0.375f : 0.25f);
    float count = dn > 60.5f   ? 12.0f
                  : dn > 48.5f ? 10.0f
                  : dn > 33.5f ? 8.0f
                  : dn > 15.5f ? 6.0f
                               : 4.0f;
    rod *= u;
    if (european) {
        if (ds < 250) {
            count = 4, rod = 10;
        } else if (ds < 600) {
            count = 6, rod = 12;
        } else if (ds < 1400) {
            count = 8, rod = 12;
        } else {
            count = 12, rod = 16;
        }
    }
    // The negated test also replaces zero, negative and NaN input. Diameter and count are judged
    // apart, so one may be given and the other tabulated.
    if (!(a.tie_rod_diameter > 0)) a.tie_rod_diameter = rod;
    if (!(a.tie_rod_count > 0)) a.tie_rod_count = count;

    // Head clearance.
    float ch = (k > 2 || a.head_clearance_flag > 0 ? 0.5f : 0.25f) * u;
    // A negative flag wins over class R, whose larger figure the line above has just set.
    if (a.head_clearance_flag < 0) ch = 0.25f * u;
    if (european) ch = dh < 1000 ? 12.0f : dh < 1200 ? 16.0f : ch;

    // RCB-4.41 minimum baffle thickness by span and shell size.
    float span = a.baffle_spacing / u;
    if (ZTYP(comp::BAFFLES) == 4) span /= 2;
    // An X(1236) of 2 divides the spacing by 3; the added 1 keeps a zero item from dividing by
    // zero.
    if (ZTYP(comp::BAFFLES) == 5) span /= static_cast<float>(trunc_to_int(X(1236)) + 1);
    const int s = dn > 60.5f ? 5 : dn > 38.5f ? 4 : dn > 28.5f ? 3 : dn > 14.5f ? 2 : 1;
    if (k <= 2) {
        // Rows are 12 in of unsupported span, taken as twice the spacing, hence the 6. A spacing
        // of 20 in gives 3.33 + 0.99, so row 4 (36-48 in); exactly 30 in stays in row 5.
        const int h = std::clamp(trunc_to_int(span / 6 + 0.99f), 1, 6);
        a.min_baffle_thickness = kClassCB[h - 1][s - 1] * u;
        A(26, comp::BAFFLES) = kClassCB[5][s - 1] * u;
    } else {
        // Class R has no separate row up to 12 in, so the numbering is one lower. The small
        // subtraction keeps a spacing of exactly 12 in, 1.999, in row 1.
        const int r = std::clamp(trunc_to_int(span / 6 - 0.001f), 1, 5);
        a.min_baffle_thickness = kClassR[r - 1][s - 1] * u;
        A(26, comp::BAFFLES) = kClassR[4][s - 1] * u;
    }
    if (european) {
        const int size = ds < 400 ? 1 : ds < 800 ? 2 : ds < 1100 ? 3 : 4;
        const int g = std::clamp(trunc_to_int(a.baffle_spacing / 150 + 0.999999f), 1, 6);
        a.min_baffle_thickness = kEuropean[g - 1][size - 1];
    }

    // Pull-through bundles (rear head class 4): the limit of the bundle
    // through the shell.
    const int type = trunc_to_int(a.rear_type);
    const float pt = ds - 0.0625f * u - e1;
    if (type >= 40 && type <= 49 && !(a.pull_through_switch > 0)) {
        // The allowance is at least 0.375 in, or 0.5 in for shells over 24 in outside. With ds
        // 29.25 and shell_od 30 in, pt is 28.8125 and the limit 27.8125.
        float allowance = std::max(a.pull_through_allowance, 0.375f * u);
        if (allowance < 0.5f * u && d_out > 24) allowance = 0.5f * u;
        a.pull_through_allowance = allowance;
        a.pull_through_limit = pt - 2 * allowance;
        a.pull_through_doubled = 2 * allowance;
    }

    // The shell-side limit by rear head class.
    int n = trunc_to_int(a.rear_type / 10);
    if (type == 42) n = 10;
    if (type == 43) n = 11;
    float limit_a = ds - 0.25f * u - cb;
    if (n == 4 || n == 11) {
        a.rear_allowance = 0.75f * u;
        // With pull_through_switch above 0 the block above is skipped, so this uses the limit the
        // caller supplied.
        limit_a = a.pull_through_limit - 0.75f * u;
    } else if (n == 10) {
        limit_a = std::max(a.pull_through_limit - 0.75f * u, pt - 2 * a.gap - ch);
    } else if (n == 5) {
        limit_a = ds - e1 - (0.5f * u + 2 * a.gap);
    } else if (n == 6) {
        const float b = a.bolt_diameter / u;
        if (b < 0.5f) B_EMIT_MESSAGE(240, msg::LIMIT, b, 0);
        if (b > 4.1f) B_EMIT_MESSAGE(210, msg::LIMIT, b, 0);
        const BOLT_TABLE& bolts = engine().bolt_table;
        int i = 1;
        // Clamping the stored row count keeps the search inside the table. It stops at the first
        // size not below b, with 0.001 in of tolerance, or at the last row when the bolt is
        // larger.
        const int rows = static_cast<int>(std::clamp<int64_t>(bolts.rows, 0, kBoltTableRows));
        while (i < rows && bolts.size(i) + 0.001f < b) ++i;
        const float edge = rows > 0 ? bolts.edge(i) : 0.0f;
        limit_a = ds - e1 - a.bolt_diameter - 2 * a.gap - 2 * edge * u - 1.0f * u;
    } else if (n == 8) {
        // A shell of 12.75 in outside gives 4.375, so j is 4, w 0.145 and z 0.3125.
        const int j = trunc_to_int((d_out - 4) / 2);
        const float w = j == 2                ? 0.105f
                        : j == 3              ? 0.125f
                        : j == 4              ? 0.145f
                        : (j >= 5 && j <= 10) ? 0.25f
                        : j >= 11             ? 0.375f
                                              : 0.065f;
        const float z = j <= 4 ? 0.3125f : j <= 10 ? 0.375f : 0.5f;
        limit_a = ds - 0.0625f * u - w * u - z * u;
    }
    const float limit_b = dh - ch;
    // The smaller limit governs, but a head limit of zero or less is ignored: without channel
    // sizes limit_b is negative and limit_a stands.
    a.otl = limit_b > 0 && limit_a > limit_b ? limit_b : limit_a;
    a.limit_a = limit_a;
    a.limit_b = limit_b;
    a.head_clearance = ch;
}

}  // namespace hx
