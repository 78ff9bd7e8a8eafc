// The turnaround flow area inside a dished rear cover against the flow area
// of one tube pass (B_FLAREA); TEMA class R asks for 1.3 times the pass
// area.
#pragma once

namespace hx {

// Words of FLOW_AREAS as B_FLAREA leaves them (lengths and areas in the
// job's units).
namespace flw {
inline constexpr int INSIDE_DIAMETER = 1;  // the cover's inside diameter
inline constexpr int DISH_RADIUS = 2;      // R
inline constexpr int DISH_DEPTH = 3;       // H
inline constexpr int SEGMENT_AREA = 4;     // R^2 acos((R - H)/R) - (R - H) sqrt((2R - H) H)
inline constexpr int GIVEN_FLANGE = 5;     // the straight flange given (array 20, row 25)
inline constexpr int PASSES = 6;           // the number of tube passes n_p
inline constexpr int FLANGE_BAND = 7;      // straight flange times the inside diameter
inline constexpr int TURNAROUND_AREA = 8;  // 2 / n_p of the segment plus the band
inline constexpr int TUBE_OD = 9;          // tube outside diameter
inline constexpr int TUBE_THICKNESS = 10;  // tube wall
inline constexpr int TUBE_COUNT = 11;      // number of tubes
inline constexpr int TUBE_INSIDE_RADIUS = 12;
inline constexpr int ONE_PASS_AREA = 13;     // flow area of one tube pass
inline constexpr int PER_PASS_SEGMENT = 14;  // 2 / n_p of the segment
inline constexpr int REQUIRED_AREA = 15;     // f times the one-pass area (f = 1.3 for class R)
inline constexpr int ONE_TUBE_AREA = 16;     // pi/4 di^2
inline constexpr int STRAIGHT_FLANGE = 17;   // the straight flange used
}  // namespace flw

// Results in FLOW_AREAS and COMPONENT_ARRAYS column 18 (turnaround area) and
// 19 (one-pass area), row 26; `dish_radius` is in/out.
void B_FLAREA(float& tube_od, float& tube_thickness, float& tube_count, float& cover_thickness,
              float& cover_od, float& dish_radius);

}  // namespace hx
