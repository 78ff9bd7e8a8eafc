// Words of a cone-to-cylinder junction's work block (words 1 to 100 of its
// stored record; STIFF_RING_DATA follows in words 101 to 300, see
// srw::JUNCTION_RECORD_OFFSET), as the Appendix 1-5 rules of B_STIFF_RINGS
// fill it (cone::record_internal). Where a quantity is kept for each end,
// the large end's word is named; the small end's is SMALL_END_OFFSET words
// on. Stresses and moduli in the job's stress unit, lengths and areas in
// its length unit.
#pragma once

namespace hx::cjw {

// The design pressure P and temperature T of the junction call, and the
// corrosion allowance c.
inline constexpr int DESIGN_PRESSURE = 1;
inline constexpr int DESIGN_TEMPERATURE = 2;
inline constexpr int CORROSION = 3;
// Word 4 is left unset by the junction (the data page takes the cone's
// other allowance from the cone's own record instead).
inline constexpr int OTHER_ALLOWANCE = 4;

// The block of the large end (words 5 to 25; the small end's from 26):
// the cylinder's material code, Ss, Es and E1; the cone's material code, Sc,
// Ec and E2; the half-apex angle alpha (deg); the ring's material code, Sr
// and Er; the line load f from the given axial force and moment; R; the
// line load Q = P R / 2 + f; the ratio P / (Ss E1); Delta of Table 1-5.1
// (1-5.2 at the small end, deg); y = Ss Es; k = y / (Sr Er), at least 1;
// the required and effective areas Ar and Ae.
inline constexpr int CYLINDER_MATERIAL = 5;
inline constexpr int CYLINDER_STRESS = 6;
inline constexpr int CYLINDER_MODULUS = 7;
inline constexpr int CYLINDER_EFFICIENCY = 8;
inline constexpr int CONE_MATERIAL = 9;
inline constexpr int CONE_STRESS = 10;
inline constexpr int CONE_MODULUS = 11;
inline constexpr int CONE_EFFICIENCY = 12;
inline constexpr int HALF_APEX_ANGLE = 13;
inline constexpr int RING_MATERIAL = 14;
inline constexpr int RING_STRESS = 15;
inline constexpr int RING_MODULUS = 16;
inline constexpr int LINE_LOAD_F = 17;
inline constexpr int RADIUS = 18;
inline constexpr int LINE_LOAD_Q = 19;
inline constexpr int PRESSURE_RATIO = 20;
inline constexpr int DELTA = 21;
inline constexpr int FACTOR_Y = 22;
inline constexpr int FACTOR_K = 23;
inline constexpr int AREA_REQUIRED = 24;
inline constexpr int AREA_EFFECTIVE = 25;
inline constexpr int SMALL_END_OFFSET = 21;

// Words 50 to 65: a copy of STIFF_RING_DATA words 1 to 16 (its word n in
// word STIFF_RING_COPY + n), the zones and walls of the area rule.
inline constexpr int STIFF_RING_COPY = 49;

}  // namespace hx::cjw
