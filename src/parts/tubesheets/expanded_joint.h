// Allowable axial loads of the tube-to-tubesheet joint (ASME VIII-1 UHX-15
// and Appendix A, Table A-2): the efficiency factors fr without and with a
// qualification test for the ten joint rows, the interface pressures of an
// expanded joint with the temperature factor they give, the allowable loads
// per row and per load case, and whether the caller's joint load exceeds the
// allowable load of its joint type. The results also go to TUBE_JOINT_DATA.
#pragma once

#include <cstdint>
#include <span>

#include "data/tube_joint_data.h"

namespace hx {

inline constexpr int kJointRows = 10;

// Word numbers of TUBE_JOINT_DATA that the joint calculation writes: the
// joint's scalars (1 to 22; 11 the joint temperature, 18 the smaller yield
// strength of tube and tubesheet), fr without and with a test by row (24,
// 34 on) and the lengths Lmax (44, 54 on), and the named words of the block.
namespace tj {
using T = TUBE_JOINT_DATA;
inline constexpr int TubeArea = 1, AllowStress = 2, LengthFactor = 3, YieldFactor = 4;
inline constexpr int TempFactor = 6;
inline constexpr int TubeOd = 7, TubeWall = 8, TubeYield = 9, TsYield = 10, JointTemp = 11;
inline constexpr int TubeModulus = 12, TsModulus = 13, TubeExpansion = 14;
inline constexpr int TsExpansion = 15;
inline constexpr int PResidual = 16, PThermal = 17, MinYield = 18, ShearLimit = 19;
inline constexpr int PTotal = 20;
inline constexpr int PExcess = 21, JointLoad = 22, JointType = T::JOINT_CODE;
inline constexpr int FrUntested = 24, FrTested = 34, LmaxUntested = 44, LmaxTested = 54;
inline constexpr int LcLmaxUntested = T::LC_LMAX_UNTESTED;
inline constexpr int LcLmaxTested = T::LC_LMAX_TESTED;
inline constexpr int Friction = T::FRICTION, ExpLength = T::EXP_LENGTH;
inline constexpr int RowMap = T::ROW_MAP;
inline constexpr int TempFactorRaw = T::TEMP_FACTOR_RAW;
inline constexpr int LcFactor = T::LC_FACTOR, LcLmaxStrength = T::LC_LMAX_STRENGTH;
inline constexpr int TubeStrength = T::TUBE_STRENGTH;
inline constexpr int ResidualBase = T::RESIDUAL_BASE;
inline constexpr int MeanRadius = T::MEAN_RADIUS, TubeId = T::TUBE_ID;
inline constexpr int PressureMethod = T::PRESSURE_METHOD;
inline constexpr int RoomTemp = T::ROOM_TEMP;
}  // namespace tj

// The row of JOINT_EFFICIENCY_TABLE that a joint type code selects (1..10);
// any other code selects row 8.
int joint_row(int64_t joint_type);

// Arguments as the tubesheet calculations pass them: jt joint type code,
// do, t, fy yield factor, Syt, Syts, fe expansion length factor (in/out),
// Sa tube allowable, At (out), frA/LA (out, per row, without test), W joint
// load, LB/frB (out, with test), the two flags (out: 1 when W exceeds the
// row's LA or LB), T joint temperature (in/out), l expanded length, mu
// friction coefficient (in/out), and the material of the tubesheet whose
// modulus and expansion coefficient enter the interface pressures (0: the
// front tubesheet's, ZMAT of component 11).
void B_EXPANDED_JOINT(float jt, float tube_od, float wall, float fy, float syt, float syts,
                      float& fe, float sa, float& area, std::span<float, kJointRows> fr_a,
                      std::span<float, kJointRows> l_a, float load,
                      std::span<float, kJointRows> l_b, std::span<float, kJointRows> fr_b,
                      float& flag_a, float& flag_b, float& temperature, float length, float& mu,
                      float tubesheet_material = 0.0f);

// The joint check that closes an ASME tubesheet analysis (front tubesheet,
// UHX-15 and Appendix A): B_EXPANDED_JOINT with the analysis' capped
// tubesheet-to-tube yield ratio (TUBE_JOINT_DATA word 898), the tube yield
// Syt, the tubesheet yield Syts, the tube allowable St, the largest tube
// load Wt, the expanded length of the expansion-depth step and the friction
// coefficient of the block; the joint temperature defaults as the joint
// calculation defaults it. The tubesheet (11) is the current component
// during the call, the tubes (38) afterwards when the load exceeds an
// allowable (true).
bool uhx_tube_joint_check(float dt, float tt, float expanded, float st, float sy_t, float sy_ts,
                          float wt);

}  // namespace hx

// Words the fixed-tubesheet routines read
// TUBE_JOINT_DATA words of the ASME tubesheet analyses: the tubesheet-to-
// tube yield ratio Sy,ts / Sy,t as worked (the capped ratio is
// T::YIELD_RATIO_CAPPED), and the tube axial loads |Wt| (force), cell k of
// uhx_cell (position, side, load case, pass) at TubeLoadsBase + k, words
// 324 to 531.
namespace hx::tj {
inline constexpr int YieldRatio = 5;
inline constexpr int TubeLoadsBase = 323;
}  // namespace hx::tj
