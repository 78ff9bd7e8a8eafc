// Set-up of the tube layout: TEMA-style defaults of tie rods, spacers,
// baffle clearance and pass-lane width, the effective pattern with its
// pitches, the baffle-cut lines and the tie-rod circle.
#include "parts/bundle/tube_layout_setup.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/component_arrays.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "util/float_to_int.h"

namespace hx::layout {

namespace {

// Default second cut of double segmental baffles by the first cut.
constexpr float kDoubleCut2[22] = {0.18f, 0.19f, 0.20f, 0.20f, 0.21f, 0.21f, 0.22f, 0.23f,
                                   0.23f, 0.24f, 0.24f, 0.25f, 0.25f, 0.26f, 0.26f, 0.27f,
                                   0.28f, 0.28f, 0.29f, 0.29f, 0.30f, 0.30f};
// Default second and third cuts of triple segmental baffles.
constexpr float kTripleCut2[12] = {0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.17f,
                                   0.18f, 0.19f, 0.20f, 0.21f, 0.21f, 0.22f};
constexpr float kTripleCut3[12] = {0.11f, 0.12f, 0.13f, 0.14f, 0.14f, 0.15f,
                                   0.16f, 0.17f, 0.17f, 0.18f, 0.18f, 0.19f};

// Tie-rod starting angle (degrees from the bottom) by row j and cut class,
// for C != 2 and C = 2.
constexpr float kStartAngle[2][5][3] = {
    {{45, 0, 0}, {30, 0, 30}, {0, 22.5f, 0}, {18, 0, 18}, {15, 0, 15}},
    {{45, 0, 0}, {0, 30, 0}, {0, 22.5f, 0}, {0, 18, 0}, {15, 0, 15}}};
// Cut-percent thresholds of the cut classes by row j.
constexpr float kCutThreshold[5][2] = {{16, 28}, {11, 25}, {16, 31}, {21, 35}, {16, 30}};
// Index k1 of the rod that stands in the baffle window, by row j and cut
// class, for C = 1 and C = 2.
constexpr int kWindowRod[2][5][3] = {{{1, 0, 2}, {1, 2, 2}, {2, 2, 3}, {2, 3, 3}, {2, 3, 3}},
                                     {{1, 0, 1}, {2, 1, 1}, {2, 1, 1}, {2, 1, 1}, {2, 2, 1}}};

}  // namespace

float tie_rod_default_diameter(int dn, float standard) {
    if (dn < 16) return standard == 3.0f ? 0.375f : 0.25f;
    if (dn <= 27) return 0.375f;
    if (dn <= 60) return 0.5f;
    return 0.625f;
}

int tie_rod_default_count(int dn, int baffle_type) {
    if (dn < 16) return baffle_type == 3 ? 10 : baffle_type == 2 ? 6 : 4;
    if (dn <= 33) return baffle_type == 3 ? 10 : 6;
    if (dn <= 48) return baffle_type == 3 ? 10 : 8;
    if (dn <= 60) return 10;
    return 12;
}

float spacer_default_diameter(float rod_inches) {
    if (rod_inches > 0.51f) return 1.0f;
    if (rod_inches > 0.38f) return 0.75f;
    if (rod_inches > 0.26f) return 0.625f;
    return 0.5f;
}

float baffle_default_clearance(int dn) {
    if (dn <= 17) return 0.125f;
    if (dn <= 39) return 0.1875f;
    if (dn <= 54) return 0.25f;
    if (dn <= 69) return 0.3125f;
    if (dn <= 84) return 0.375f;
    return 0.4375f;
}

float lane_default_width(int dn, float standard) {
    if (standard == 3.0f) return dn < 24 ? 0.625f : dn < 61 ? 0.75f : 0.875f;
    return dn < 24 ? 0.5f : dn < 61 ? 0.625f : 0.75f;
}

int effective_pattern(int P, int C, int K, int Z) {
    auto swap12 = [](int v) { return v == 1 ? 2 : v == 2 ? 1 : v; };
    if (C == 2 && !(K == 2 && Z == 3)) return swap12(P);
    if (C == 1 && K == 2 && Z == 3) return swap12(P);
    if (C == 3) return P == 3 ? 4 : P == 4 ? 3 : P;
    return P;
}

bool pattern_pitches(int pattern, float p, float& xp, float& rp, float& alt) {
    switch (pattern) {
        case 1:
            xp = p;
            rp = 0.8660254f * p;
            alt = p / 2;
            return true;
        case 2:
            xp = 2 * 0.8660254f * p;
            rp = p / 2;
            alt = 0.8660254f * p;
            return true;
        case 3:
            xp = p;
            rp = p;
            alt = 0;
            return true;
        case 4:
            xp = 2 * 0.7071068f * p;
            rp = 0.7071068f * p;
            alt = 0.7071068f * p;
            return true;
        default:
            xp = rp = alt = 0;
            return false;
    }
}

bool layout_setup(TubeLayoutArgs& a, Setup& s) {
    TUBLAY_STATE& t = engine().tublay;
    auto w = [&](int k) -> float& { return t.word(k); };
    s.args = &a;
    s.F = a.unit_system < 2.0f ? 1.0f : 25.4f;
    const float F = s.F;
    s.Ds = a.shell_id;
    s.Dn = trunc_to_int(a.shell_id / F + 0.5f);
    s.d = a.tube_od;
    s.p = a.pitch;
    s.rear_class = trunc_to_int(a.rear_class);
    s.utube = s.rear_class == 7;

    // 1, 2: copies. The clearance words take the given limits; they hold
    // the layout's tube-free depths at the end, which a later pass of the
    // bundle must not take for limits of its own.
    w(tl::ShellID) = a.shell_id;
    w(tl::TubePitch) = a.pitch;
    w(tl::FrontClass) = a.front_class;
    w(tl::BaffleType) = a.baffle_type;
    w(tl::TubeOD) = a.tube_od;
    w(tl::SideClearance) = a.side_clearance;
    w(tl::TopClearance) = a.top_clearance;
    w(tl::BottomClearance) = a.bottom_clearance;
    w(tl::UBendMaxRadius) = 0;
    for (int k = 0; k < 8; ++k) w(tl::CutLines + k) = 0;
    w(tl::CutFraction1) = w(tl::CutFraction2) = w(tl::CutFraction3) = 0;
    w(tl::Passes) = a.passes;
    w(tl::PatternIn) = a.pattern;
    w(tl::CutOrientation) = a.cut_orientation;
    w(tl::OtlDiam) = a.otl;

    // 3, 4: balance tolerance and U-bend diameter.
    s.tol = a.balance_tolerance > 0 ? a.balance_tolerance / 100 + 0.001f : 0.051f;
    s.U = s.utube ? a.ubend_diameter : 0.0f;

    // Baffle type and cut count (outside 1..5: 4 above 5, 1 at 0 or below).
    int B = trunc_to_int(a.baffle_type);
    if (B > 5) B = 4;
    if (B < 1) B = 1;
    s.B = B;
    s.C = trunc_to_int(a.cut_orientation);

    // 5: tie rods and spacers.
    const float rod_in = a.tie_rod_diameter > 0 ? a.tie_rod_diameter / F
                                                : tie_rod_default_diameter(s.Dn, a.standard);
    s.rods = a.tie_rod_count > 0 ? trunc_to_int(a.tie_rod_count) : tie_rod_default_count(s.Dn, B);
    s.rods = std::clamp(s.rods, 0, 24);
    s.rod_d = a.tie_rod_diameter > 0 ? a.tie_rod_diameter : rod_in * F;
    s.spacer = a.spacer_diameter > 0 ? a.spacer_diameter : spacer_default_diameter(rod_in) * F;
    w(tl::TieRodCount) = static_cast<float>(s.rods);
    w(tl::TieRodDiam) = s.rod_d;
    w(tl::SpacerDiam) = s.spacer;

    // 6: baffle outside diameter.
    const float clearance =
        a.baffle_clearance > 0 ? a.baffle_clearance : baffle_default_clearance(s.Dn) * F;
    w(tl::BaffleOD) = a.baffle_od > 0 ? a.baffle_od : a.shell_id - clearance;

    // 7: pass-lane width, at least the longitudinal baffle plus a gap.
    s.W = a.lane_width > 0 ? a.lane_width
                           : (lane_default_width(s.Dn, a.standard) - a.alloy_lane_reduction) * F;
    const float t114 = ZTKS(comp::LONGITUDINAL_BAFFLE);
    if (t114 > 0) s.W = std::max(s.W, t114 + (a.standard == 3.0f ? 0.25f : 0.125f) * F);
    s.e = 0.001f * F;

    // 8: front flag; a single pass then counts as two.
    s.front_flag = trunc_to_int(a.front_class) >= 2 && trunc_to_int(a.front_class) <= 4;
    s.np = std::clamp(trunc_to_int(a.passes), 1, 16);
    if (s.front_flag && s.np == 1) s.np = 2;

    // 9: effective pattern.
    s.Z = trunc_to_int(a.arrangement);
    s.K = trunc_to_int(cell::pass_plate_layout_code(comp::FRONT_PASS_PLATE));
    s.pattern = effective_pattern(trunc_to_int(a.pattern), s.C, s.K, s.Z);
    w(tl::PatternCode) = static_cast<float>(s.pattern);

    // 10: radii.
    s.Rs = a.shell_id / 2;
    s.Ro = a.otl / 2;
    s.Rc = s.Ro - s.d / 2;
    w(tl::OtlRadius) = s.Ro;
    w(tl::TubeRadius) = s.d / 2;

    // 11: cut lines.
    const float c1 = a.cut1;
    if (B == 1 || B == 5) {
        s.ncut = 1;
        s.h[0] = s.Rs - c1 * s.Ds;
    } else if (B == 2) {
        s.ncut = 2;
        const int i = std::clamp(trunc_to_int(c1 * 100 - 18.5f), 1, 22);
        const float c2 = a.cut2 > 0 ? a.cut2 : kDoubleCut2[i - 1];
        s.h[0] = c1 * s.Rs;
        s.h[1] = s.Rs - c2 * s.Ds;
    } else if (B == 3) {
        s.ncut = 4;
        const int i = std::clamp(trunc_to_int(c1 * 100 - 8.5f), 1, 12);
        const float c2 = a.cut2 > 0 ? a.cut2 : kTripleCut2[i - 1];
        const float c3 = a.cut3 > 0 ? a.cut3 : kTripleCut3[i - 1];
        s.h[0] = c1 * s.Rs;
        s.h[3] = s.Rs - c3 * s.Ds;
        const float m = (s.h[0] + s.h[3]) / 2;
        s.h[1] = m - c2 * s.Rs;
        s.h[2] = m + c2 * s.Rs;
    }

    // 12: lane centre distance; a U-bend widens the lane it bends around.
    if (s.U > 0) {
        if (s.np <= 2) {
            s.W = std::max(s.U - s.d, s.W);
            s.ubend_two = s.U;
        } else {
            s.ubend_more = s.U;
        }
    }
    w(tl::LaneWidth) = s.W;
    // The rows beside a lane are never closer than the tube pitch: two tube
    // holes across a lane keep at least the ligament of the pattern.
    s.lane = std::max(s.d + s.W, s.p);
    s.Hl = s.lane / 2;
    s.Hd = s.Z != 3 ? s.Hl : 0.0f;
    if (s.ubend_more > 0) s.Hd = std::max(s.Hd, s.ubend_more / 2);

    // 13: tie-rod circle, start angle and window rods.
    s.rs = s.spacer / 2;
    s.gap = (a.shell_id / F >= 12.0f ? 0.125f : 0.0625f) * F;
    const float bod = w(tl::BaffleOD);
    s.Rt = std::min(bod / 2 - s.rod_d / 2 - 0.125f * F, bod / 2 - s.rs);
    if (s.rods > 0) {
        const int j = std::clamp(trunc_to_int(static_cast<float>(s.rods) / 2 - 1), 1, 5);
        const float q = 100 * c1;
        int cls = q < kCutThreshold[j - 1][0] ? 1 : q > kCutThreshold[j - 1][1] ? 3 : 2;
        if (B == 2 || B == 3) cls = 2;
        s.cut_class = cls;
        s.a0 = kStartAngle[s.C == 2 ? 1 : 0][j - 1][cls - 1];
        s.n_right = s.a0 == 0 ? j + 2 : j + 1;
        s.window = {0, 0, 0, 0};
        if (B != 4 && B <= 5 && s.C != 3) {
            const int k1 = kWindowRod[s.C == 2 ? 1 : 0][j - 1][cls - 1];
            if (k1 > 0) {
                s.window[0] = k1;
                s.window[1] = s.n_right - k1 + 1;
            }
            if (B == 3 && s.C <= 2) {
                const int k3 = (s.rods == 12 && s.C == 2) ? 3 : 2;
                s.window[2] = k3;
                s.window[3] = s.n_right - k3 + 1;
            }
        }
    }

    // 14: pitches of the effective pattern.
    const bool ok = pattern_pitches(s.pattern, s.p, s.xp, s.rp, s.alt);
    w(tl::XPitch) = s.xp;
    w(tl::RowPitch) = s.rp;
    w(tl::LaneCentreDist) = s.lane;
    return ok;
}

}  // namespace hx::layout
