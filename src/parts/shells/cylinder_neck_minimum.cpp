// The minimum thickness of a nozzle neck by ASME VIII-1 UG-45: the larger of
// the neck's own required thickness (internal and external pressure) and
// the smaller of the host's required thickness and the standard-wall pipe
// (87.5 % of the standard wall), each with the neck's allowances; a pipe
// neck thinner than that minimum takes the next heavier schedule.
#include <algorithm>

#include "data/components.h"
#include "material/pipe_sizes.h"
#include "parts/shells/cylinder_calc_work.h"
#include "parts/shells/cylinder_record.h"
#include "parts/shells/cylinder_thickness.h"
#include "parts/shells/no_wall.h"
#include "parts/shells/pipe_schedules.h"
#include "parts/shells/shell_common.h"
#include "run/messages.h"
#include "util/float_to_int.h"

namespace hx::shells {
namespace {

// Bound of the schedule steps.
constexpr int kMaxScheduleSteps = 51;

bool is_class(float c, std::initializer_list<float> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Match d to a standard pipe size by its nominal size; true when a size of
// the table was matched (not merely the next larger one).
bool match_nominal(float d, float& od, int64_t& row) {
    B_MATCH_PIPE_SIZE(d, 0, od, row);
    if (row <= 0) return false;
    const float table_od = pipe_outside_diameter(row) * RC(rc::LENGTH_FACTOR);
    return od == table_od && od != d;
}

// The standard wall ws of the neck: 0.375 in, or for sizes up to 12 in the
// STD schedule wall of its pipe size. A pipe neck (classes 1, 25, 102) has
// its size row from the schedule choice; classes 51, 101, 102 and 200 match
// their size here.
float standard_wall(CylinderWork& w) {
    const CylinderCalcArgs& a = w.a;
    const float lf = RC(rc::LENGTH_FACTOR);
    const float od = a.outside_diameter;
    const float type = ZTYP(w.k);
    float ws = inches(0.375f);
    const bool small = type == 55 ? ZOD(w.k) - 2 * ZTKS(w.k) <= 12 * lf : od <= 12 * lf;
    if (!small) return ws;
    float std_od = 0.0f;
    int64_t row = w.size_index;
    if (is_class(w.cls, {51, 101, 102, 200})) B_MATCH_PIPE_SIZE(od, 0, std_od, row);
    if (is_class(w.cls, {101, 102, 200})) {
        float d = od - 2 * a.thickness;
        if (d <= 0) d = a.inside_diameter;
        if (!match_nominal(d, std_od, row)) {
            const int64_t n = w.neck ? w.k - 60 : 0;
            float size = n > 0 ? X(614 + n) : 0.0f;
            if (size <= 0) size = static_cast<float>(trunc_to_int64(d) + 1);
            B_MATCH_PIPE_SIZE(size, 0, std_od, row);
        }
    }
    if (row > 0) B_PIPSC(trunc_to_int64(w.category), row, 6, 0.0f, ws);
    return ws;
}

// Required thickness of the host for external pressure (array 31), or of the
// nozzle's dome when it has one.
float host_external(const CylinderWork& w) {
    if (w.neck && ZMAT(w.k + 10) > 0) return A(31, w.k + 10);
    return host_side_of(w.host) > 0 ? A(31, w.host) : 0.0f;
}

}  // namespace

void neck_minimum(CylinderWork& w) {
    CylinderCalcArgs& a = w.a;
    const float od = a.outside_diameter;
    const float dn = od > 0 ? od : 2 * a.thickness + a.inside_diameter;
    if (dn > 0) B_STD_PIPE_WALL(RC(rc::UNIT_SYSTEM), dn, 1, handed_on(W(cyl::NECK_STD_PIPE_WALL)));
    w.ws = standard_wall(w);
    const float he = host_external(w);
    int side = w.host_side;
    if (ZTKS(comp::TUBE_SIDE) == 5) side = 1;
    const float rule = side > 0 ? X(1203 + side) : 0.0f;
    const float code_min = ug16_minimum(rule == 1 || rule == 2 ? rule : 0.0f);
    const bool own_only = ZDIMC(w.k) == 6;

    for (int step = 0;; ++step) {
        if (step >= kMaxScheduleSteps) {
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, w.t, 0.0f);
            return;
        }
        const float allowances = w.tol + w.ca + w.t_x;
        W(cyl::NECK_HOST_REQUIRED) = a.host_thickness;
        W(cyl::NECK_HOST_WITH_ALLOWANCES) = with_allowance(W(cyl::NECK_HOST_REQUIRED), allowances);
        W(cyl::NECK_CA_STANDARD_WALL) = w.ca + W(cyl::NECK_STD_PIPE_WALL) + w.t_x + w.tol;
        W(cyl::NECK_STANDARD_WALL) = 0.875f * w.ws + allowances;
        if (od <= 0)
            W(cyl::NECK_STANDARD_WALL) =
                std::max(W(cyl::NECK_STANDARD_WALL), W(cyl::NECK_CA_STANDARD_WALL));
        // The neck's own required thickness; when no wall carries the
        // pressure the word says so and the minimum is formed from the rest.
        W(cyl::NECK_OWN_INTERNAL) = with_allowance(w.t_r, w.tol + w.t_x);
        const float own = w.t_design + w.tol + w.t_x;
        W(cyl::NECK_OWN_EXTERNAL) =
            a.external_thickness > 0 ? a.external_thickness + allowances : 0.0f;
        W(cyl::CODE_MINIMUM) = code_min + allowances;
        W(cyl::NECK_HOST_EXTERNAL) = he > 0 ? he + w.tol + w.t_x : 0.0f;
        W(cyl::NECK_HOST_LARGEST) =
            std::max(W(cyl::NECK_HOST_WITH_ALLOWANCES),
                     std::max(W(cyl::CODE_MINIMUM), W(cyl::NECK_HOST_EXTERNAL)));
        W(cyl::NECK_LESSER) = std::min(W(cyl::NECK_HOST_LARGEST), W(cyl::NECK_STANDARD_WALL));
        W(cyl::NECK_CA_HOST) = with_allowance(W(cyl::NECK_HOST_REQUIRED), w.ca);
        W(cyl::NECK_CA_HOST_EXTERNAL) = he;
        W(cyl::NECK_CA_HOST_LARGER) = std::max(W(cyl::NECK_CA_HOST), W(cyl::NECK_CA_HOST_EXTERNAL));
        W(cyl::NECK_CA_LESSER) =
            std::min(W(cyl::NECK_CA_HOST_LARGER), W(cyl::NECK_CA_STANDARD_WALL));
        W(cyl::NECK_CA_REQUIRED) = w.t_r;
        W(cyl::NECK_CA_OWN_EXTERNAL) =
            a.external_thickness > 0 ? a.external_thickness + w.ca : 0.0f;
        W(cyl::NECK_CA_OWN) = std::max<float>(w.t_r, W(cyl::NECK_CA_OWN_EXTERNAL));
        W(cyl::NECK_CA_MINIMUM) = std::max(W(cyl::NECK_CA_OWN), W(cyl::NECK_CA_LESSER));
        float tm = std::max<float>(own, std::max(W(cyl::NECK_LESSER), W(cyl::NECK_OWN_EXTERNAL)));
        if (own_only) {
            for (int n : {cyl::NECK_LESSER, cyl::NECK_CA_STANDARD_WALL, cyl::NECK_CA_HOST,
                          cyl::NECK_CA_HOST_EXTERNAL, cyl::NECK_HOST_WITH_ALLOWANCES,
                          cyl::NECK_HOST_EXTERNAL, cyl::NECK_STANDARD_WALL})
                W(n) = 0.0f;
            W(cyl::NECK_HOST_LARGEST) = W(cyl::CODE_MINIMUM);
            tm = std::max<float>(own, std::max(W(cyl::CODE_MINIMUM), W(cyl::NECK_OWN_EXTERNAL)));
        }
        w.tm = tm;
        W(cyl::NECK_MINIMUM) = w.wall_fails ? kNoWallThickness : tm;
        W(cyl::NECK_STANDARD_WALL_TERM) = 0.875f * w.ws + allowances;
        const float v = w.tn > 0 ? w.tn : w.ws;
        if (v <= 0 || tm <= v) return;
        if (!w.pipe) {
            w.t = tm;
            return;
        }
        if (w.size_index <= 0) return;
        float next = 0.0f;
        B_PIPSC(trunc_to_int64(w.category), w.size_index, 0, w.tn + 0.001f, next);
        w.tn = std::max(a.thickness, next);
        w.tol = 0.125f * w.tn;
        w.t = w.tn;
    }
}

}  // namespace hx::shells
