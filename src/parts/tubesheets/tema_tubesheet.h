// TEMA RCB-7 tubesheet thickness of U-tube, floating-head and removable
// bundles: the minimum thickness (RCB-7.131), the factor F and diameter G
// (RCB-7.132), the ligament efficiency eta, the bending thickness
// T = F G / 3 sqrt(P / (eta S)) (RCB-7.132), the shear thickness
// T = 0.31 DL / (1 - d/p) (P / S) (RCB-7.133), the bolting pressure of a
// tubesheet extended as a flange and the flanged-extension thickness
// (RCB-7.1342). All in single precision; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <optional>

namespace hx {

// RCB-7.131 minimum thickness by tube outside diameter d and TEMA class.
// A class code of 4 or more is set to 2 in the caller's variable; a class
// code of 0 or less leaves t_min untouched. length_factor is 1 for inches and
// 25.4 for millimetres (RUN_CONTROL cell 100) and scales every fixed length;
// allowance is the sum of the tubesheet's corrosion allowances.
void B_TEMA_MIN_THICK(int64_t& tema_class, float allowance, float d, float& t_min,
                      float length_factor);

// RCB-7.1342 flanged-extension thickness from the logarithmic plate formula,
// with K = D/G and M the larger of the two flange moments m_a, m_b:
//   T = 0.98 sqrt(M (3.71 K^2 ln K + K^2 - 1) / (S (D - G) (1.86 K^2 + 1)))
// m_out takes M and s_out takes S. Returns false and leaves t untouched when
// D <= G (no extension beyond the gasket), G <= 0 or S <= 0.
bool B_TEMA_LOG_THICK(float d_outside, float g, float m_a, float m_b, float s, float& m_out,
                      float& s_out, float& t);

// Flanged-extension thickness of body-flange side k (1 front, 2 rear) in
// TS_FLANGE_LOADS: T_o = sqrt(1.9 W_o h_G / (S_o G)) for operating and
// T_g = sqrt(1.9 W_g h_G / (S_g G)) for gasket seating, each only when its
// allowable and G are positive (otherwise the stored value stays), and
// T_max = max(T_o, T_g). A side other than 1 or 2 changes nothing.
void B_FLANGED_EXT_THK(int64_t k);

// One side of the tubesheet for the factor F and diameter G.
struct TemaTsSide {
    bool integral = false;  // the cylinder is welded to the tubesheet
    float thickness = 0;    // cylinder thickness t (integral side)
    float inside_diam = 0;  // cylinder inside diameter D (integral side)
    float gasket_diam = 0;  // gasket diameter (gasketed side)
};

struct TemaFactorF {
    float f = 0;          // the smaller of the two sides' F
    float g_shell = 0;    // G of the shell side
    float g_channel = 0;  // G of the channel side
};

// RCB-7.132 factor F and diameter G of one condition. Configuration 0
// (stationary tubesheet of a U-tube or floating bundle):
// F = clamp((17 - 100 t/D)/15, 0.8, 1.0); configuration 1 (tubesheet extended
// as a flange): F = clamp((17 - 100 t/D)/12, 1.0, 1.25); a gasketed side takes
// the upper value and its gasket diameter; an integral side takes its inside
// diameter as G. Configurations 2, 3, 4 and 8: F = 1. An integral side with no
// inside diameter gives no result.
std::optional<TemaFactorF> tema_factor_f(int configuration, const TemaTsSide& shell,
                                         const TemaTsSide& channel);

// TEMA RCB-7.132 ligament coefficient C of eta = 1 - C/(p/d)^2: 0.785 for
// the square layouts (pattern codes 3 and 4), 0.907 for the triangular.
inline constexpr float kTemaLigamentSquare = 0.785f;
inline constexpr float kTemaLigamentTriangular = 0.907f;

// Ligament efficiency eta = 1 - C/(p/d)^2, C = kTemaLigamentSquare for the
// square layouts (pattern codes 3 and 4), else kTemaLigamentTriangular. No
// result for d <= 0 or p <= d.
std::optional<float> tema_ligament_efficiency(int pattern_code, float pitch, float tube_od);

// RCB-7.132 bending thickness T = F G / 3 sqrt(|P| / (eta S)). No result for
// eta <= 0 or S <= 0.
std::optional<float> tema_bending_thickness(float f, float g, float p, float eta, float s);

// RCB-7.133 shear thickness T = 0.31 DL / (1 - d/p) (|P| / S). No result for
// p <= d, p <= 0 or S <= 0.
std::optional<float> tema_shear_thickness(float p, float dl, float tube_od, float pitch, float s);

// RCB-7.1341 bolting pressure of a tubesheet extended as a flange,
// PB = 6.2 M / (F^2 G^3). Zero when F or G is not positive.
float tema_bolting_pressure(float moment, float f, float g);

// Pass-partition groove allowance of the minimum thickness,
// max(0, 3/16 in - tube-side allowance), scaled by the length factor.
float tema_groove_allowance(float length_factor, float tube_side_allowance);

// Shell-side and tube-side design pressures of the tubesheet: a vacuum on
// the other side adds to the pressure (Ps' = Ps - Pt when Pt < 0, and
// Pt' = Pt - Ps when Ps < 0).
struct TemaTsPressures {
    float shell = 0;
    float tube = 0;
};
TemaTsPressures tema_side_pressures(float ps, float pt);

}  // namespace hx
