// The ring support of a vertical vessel: ring sizing (BDVSRING) and the
// section checks of one ring (B_RING_SECTION, B_SECTION_PROPS).
#pragma once

#include <array>
#include <cstdint>

namespace hx {

// One ring and its loads, job units: shape k (1 solid, 2 to 4 built up),
// ring load Wr, allowable S, modulus E, temperature T, pressure P, safety
// factor SF, depth h1 and width b1, gusset height, length and thickness,
// plates t1 to t3, shell diameters Di and Do, support line diameter Ds,
// support count n (0 continuous), gusset count ng, weight W, support position
// and external moment M.
struct RingInput {
    float k = 4, Wr = 0, S = 0, E = 0, T = 0, P = 0, SF = 1, h1 = 0, b1 = 0, hg = 0, lg = 0, t1 = 0,
          t2 = 0, t3 = 0, tg = 0, Di = 0, Do = 0, Ds = 0, n = 0, ng = 0, W = 0, position = 0, M = 0;
};

// Flags 1 to 9 (index 0 to 8): ring load, bending, torsion, shear, gusset
// capacity, gusset slenderness, section proportions, support-line and
// shell-line eccentricity.
using RingFlags = std::array<int64_t, 9>;

// Section property 1 to 5 (torsion modulus, bending modulus, shear term,
// centroid offset, area) of shape 1 to 4.
float B_SECTION_PROPS(int64_t property, int64_t shape, float b, float h, float t1, float t2,
                      float t3);

// Checks one ring; sets the flags of the failed checks (never clears them)
// and stores the ring record of component 47.
void B_RING_SECTION(const RingInput& ring, RingFlags& flags);

// Sizes the support ring and writes its dimensions to the Master Array.
void BDVSRING();

}  // namespace hx
