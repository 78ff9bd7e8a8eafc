// Allowable axial loads of the tube-to-tubesheet joint (ASME VIII-1 UHX-15
// and Appendix A, Table A-2): the efficiency factors fr without and with a
// qualification test for the ten joint rows, the interface pressures of an
// expanded joint with the temperature factor they give, the allowable loads
// per row and per load case, and whether the caller's joint load exceeds the
// allowable load of its joint type. The results also go to TUBE_JOINT_DATA.
#pragma once

#include <cstdint>
#include <span>

namespace hx {

inline constexpr int kJointRows = 10;

// Words of TUBE_JOINT_DATA that the joint calculation writes and the
// tubesheet pages read beside the block's own names: the shear limit
// 0.58 Sy,min of the joint (stress), and the first of the ten rows of the
// efficiency factor fr without (24..33) and with (34..43) a qualification
// test.
namespace tjw {
inline constexpr int SHEAR_LIMIT = 19;
inline constexpr int FR_UNTESTED_FIRST = 24;
inline constexpr int FR_TESTED_FIRST = 34;
}  // namespace tjw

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
