// The record of a set of lifting lugs (components 8, 9 and 10: the front
// end, the shell and the rear end), as B_LIFTGE stores it (words 1 to 38 of
// record 1, lengths in inches). The words the named-results export reads
// are named here.
#pragma once

namespace hx::lug {

// A, the distance of the pin hole's centre from the lug's base (the lever
// of the bending check, A + 1/2 in).
inline constexpr int HOLE_DISTANCE = 8;
// d, the pin hole's radius, and B, the radius of the lug's rounded end:
// the ligament check takes B - d.
inline constexpr int HOLE_RADIUS = 9;
inline constexpr int END_RADIUS = 10;
// L, the lug's length on the shell.
inline constexpr int LENGTH = 11;
// t, the lug plate thickness found.
inline constexpr int THICKNESS = 12;
// The number of lugs of the set.
inline constexpr int COUNT = 25;
// The reinforcing pad the set asks for: its length 1.5 L and height 0.75 L.
inline constexpr int PAD_LENGTH = 26;
inline constexpr int PAD_HEIGHT = 27;
// The fillet weld size of the lug's base.
inline constexpr int WELD_SIZE = 29;
// The pad thickness the shell asks for, rounded up to 1/16 in.
inline constexpr int PAD_THICKNESS = 30;
// The load basis: W, the weight the set lifts (lbf), and the impact factor
// f on it; the set's load is f W (word 6) and the load per lug P = f W / n
// (words 7 and 28).
inline constexpr int LIFTED_WEIGHT = 39;
inline constexpr int IMPACT_FACTOR = 40;

}  // namespace hx::lug
