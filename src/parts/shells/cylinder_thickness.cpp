// Cylinder thickness formulas of ASME VIII-1 UG-27 and Appendices 1-1 and
// 1-2, Division 2 paragraph 4.3.3, and the pipe-material tests.
#include "parts/shells/cylinder_thickness.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "material/mat_prop_hook.h"
#include "parts/shells/no_wall.h"
#include "run/messages.h"

namespace hx {
namespace {

// Division 1 range of the thin-wall formulas: P up to 0.385 S E.
constexpr float kThinWallLimit = 0.385f;
// Bound of the Division 2 thickness search on the outside radius.
constexpr int64_t kMaxSearchSteps = 1000000;

// Appendix 1-2(a)(1): thick cylinder under internal pressure beyond
// 0.385 S E, on the inside radius or (outside = true) on the outside one.
// At P >= S E no wall carries the pressure.
float thick_wall(float p, float radius, float se, bool outside) {
    if (p >= se) {
        B_EMIT_MESSAGE(kMsgBeyondThinWall, msg::ERROR, p, se);
        return kNoWallThickness;
    }
    B_EMIT_MESSAGE(kMsgBeyondThinWall, msg::ERROR, p, kThinWallLimit * se);
    const float root = std::sqrt((se + p) / (se - p));
    return outside ? radius * (root - 1.0f) / root : radius * (root - 1.0f);
}

// Division 2 with only the outside radius: step the thickness s by h and
// take m = c + (exp(P / S E) - 1) (Ro - s) while m exceeds s.
float div2_outside_search(float growth, float ro, float c) {
    const float h = RC(1);
    if (!(h > 0)) return (c + growth * ro) / (1.0f + growth);  // the search's fixed point
    float s = 0.0f;
    float m = 0.0f;
    for (int64_t n = 0;; ++n) {
        s += h;
        m = c + growth * (ro - s);
        if (m <= s) break;
        if (n >= kMaxSearchSteps) {
            B_EMIT_MESSAGE(kMsgIterationBound, msg::LIMIT, m, 0.0f);
            break;
        }
    }
    return m;
}

// Standard-weight pipe, 87.5 % of the nominal wall: NPS, OD and wall in
// inches, DN, OD and wall in millimetres (ASME B36.10M).
struct StdWallRow {
    float nps, od_in, wall_in, dn, od_mm, wall_mm;
};
constexpr StdWallRow kStdWall[] = {
    {0.125f, 0.405f, 0.06f, 6, 10.3f, 1.51f},  {0.25f, 0.54f, 0.077f, 8, 13.7f, 1.96f},
    {0.375f, 0.675f, 0.08f, 10, 17.2f, 2.02f}, {0.5f, 0.84f, 0.095f, 15, 21.3f, 2.42f},
    {0.75f, 1.05f, 0.099f, 20, 26.7f, 2.51f},  {1, 1.315f, 0.116f, 25, 33.4f, 2.96f},
    {1.25f, 1.66f, 0.123f, 32, 42.2f, 3.12f},  {1.5f, 1.9f, 0.127f, 40, 48.3f, 3.22f},
    {2, 2.375f, 0.135f, 50, 60.3f, 3.42f},     {2.5f, 2.875f, 0.178f, 65, 73, 4.52f},
    {3, 3.5f, 0.189f, 80, 88.9f, 4.8f},        {3.5f, 4, 0.198f, 90, 101.6f, 5.02f},
    {4, 4.5f, 0.207f, 100, 114.3f, 5.27f},     {5, 5.563f, 0.226f, 125, 141.3f, 5.73f},
    {6, 6.625f, 0.245f, 150, 168.3f, 6.22f},   {8, 8.625f, 0.282f, 200, 219.1f, 7.16f},
    {10, 10.75f, 0.319f, 250, 273.1f, 8.11f},  {12, 12.75f, 0.328f, 300, 323.9f, 8.34f},
};

float fetch_header_word(float material, int word) {
    float t = 0.0f;
    fetch_mat_prop(1, material, t);
    return engine().material.result(word);
}

}  // namespace

float B_CYL_THICK(float p, float ro, float r, float s, float e, float c1, float c2) {
    const float se = s * e;
    if (s == 0 || !(se > 0)) return 0.0f;
    const float c = c1 + c2;
    if (X(1109) == 2) {
        const float growth = std::exp(p / se) - 1.0f;
        if (r > 0) return c + r * growth;
        if (ro > 0) return div2_outside_search(growth, ro, c);
        return c;
    }
    if (r > 0) {
        if (p > kThinWallLimit * se) return with_allowance(thick_wall(p, r, se, false), c);
        return c + p * r / (se - 0.6f * p);
    }
    if (ro > 0) {
        if (p > kThinWallLimit * se) return with_allowance(thick_wall(p, ro, se, true), c);
        return c + p * ro / (se + 0.4f * p);
    }
    return c;
}

float B_CYL_LONG_THICK(float p, float r, float s, float e, float c1, float c2) {
    if (!(r > 0)) return 0.0f;
    const float d = 2.0f * s * e + 0.4f * p;
    if (d == 0) return 0.0f;
    return p * r / d + c1 + c2;
}

void B_STD_PIPE_WALL(float unit_system, float value, int64_t mode, float& wall) {
    const bool inch = unit_system <= 1;
    wall = 0.0f;
    for (const StdWallRow& row : kStdWall) {
        const float key = mode == 0 ? (inch ? row.nps : row.dn) : (inch ? row.od_in : row.od_mm);
        if (key >= value) {
            wall = inch ? row.wall_in : row.wall_mm;
            return;
        }
    }
    const StdWallRow& last = kStdWall[std::size(kStdWall) - 1];
    if (value > (inch ? last.nps : last.dn)) wall = inch ? last.wall_in : last.wall_mm;
}

bool B_IS_PIPE_CLASS(float material) {
    const float c = fetch_header_word(material, 4);
    return c == 1 || c == 2 || c == 25 || c == 26;
}

bool B_IS_DN_PIPE(float material) {
    const FixedText<80> text = B_MAT_RECORD_COPY(material);
    const std::string_view v = text.view();
    return v.find("O.D.") != std::string_view::npos || v.find(" NPS ") != std::string_view::npos ||
           v.find(" DN ") != std::string_view::npos;
}

bool B_PIPE_SIZE_LIMIT(float material) {
    float t = 0.0f;
    fetch_mat_prop(1, material, t);
    const float limit = std::max(engine().material.result(26), engine().material.result(27));
    return 4.75f * RC(rc::LENGTH_FACTOR) < limit;
}

float B_MAT_CLASS_VALUE(float material) {
    return fetch_header_word(material, 4);
}

FixedText<80> B_MAT_RECORD_COPY(float material) {
    float t = 0.0f;
    fetch_mat_prop(3, material, t);
    return engine().material.result_name;
}

bool B_IS_PIPE_MATERIAL(float material) {
    if (!B_IS_PIPE_CLASS(material)) return false;
    const bool marked = B_IS_DN_PIPE(material);
    const bool large = B_PIPE_SIZE_LIMIT(material);
    return marked || large;
}

}  // namespace hx
