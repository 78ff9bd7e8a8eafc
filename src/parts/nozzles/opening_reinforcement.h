// The reinforcement of one opening (a nozzle neck in its host): the inputs
// of the area replacement of UG-37 to UG-42 taken from the host and neck
// records, the minimum welds of UW-16, the pad sizing, the weld strength of
// UG-41, the opening's MAWP, and the record set of the pad component that the
// reinforcement report reads.
#pragma once

#include <cstdint>

#include "parts/nozzles/record_block.h"

namespace hx {

// Message numbers of the reinforcement.
inline constexpr int64_t kMsgWeldForPad = 65;      // a weld of leg g replaces the pad
inline constexpr int64_t kMsgLegBeyondPad = 299;   // a weld leg beyond the pad it joins
inline constexpr int64_t kMsgNeckThickened = 711;  // the neck was thickened (integer result 2)
inline constexpr int64_t kMsgNeckAtBound = 713;    // the neck cannot be thickened further
inline constexpr int64_t kMsgHillsidePad = 490;    // a hillside opening received a computed pad
// An attachment weld below its UW-16 minimum: the two welds of "(i)", "(j)",
// "(k)" (UW-16(d); values 0, 0), or the neck's or a pad's outer fillet
// (UW-16(c); values: its throat and the least throat).
inline constexpr int64_t kMsgWeldBelowUw16 = 492;
inline constexpr int64_t kMsgPadShort = 87;               // no pad closes the shortfall
inline constexpr int64_t kMsgWeldTooWeak = 305;           // a load path of UG-41 falls short
inline constexpr int64_t kMsgOpeningMawpBelow = 717;      // opening MAWP below the design pressure
inline constexpr int64_t kMsgFlatOpeningWide = 298;       // opening wider than half a flat host
inline constexpr int64_t kMsgAreaShort = 85;              // areas short with the given pad or neck
inline constexpr int64_t kMsgGivenPadThin = 611;          // given pad thinner than needed
inline constexpr int64_t kMsgProjectionBeyondHl = 169;    // outward projection beyond hl
inline constexpr int64_t kMsgLimitInsidePad = 170;        // limit L below the pad radius
inline constexpr int64_t kMsgPadBeyondHl = 171;           // pad thicker than hl
inline constexpr int64_t kMsgHostNarrowerThanNeck = 295;  // host OD below the neck OD
inline constexpr int64_t kMsgLimitNotPositive = 296;      // limit L not positive
inline constexpr int64_t kMsgPadNarrowerThanNeck = 297;   // pad OD below the neck OD
inline constexpr int64_t kMsgProjectionCorroded = 489;    // inward projection tn - 2 cn below 0
inline constexpr int64_t kMsgThickNeckPad = 714;          // neck thickening left a pad
// The VIII-2 4.5 route decides the opening but the method has no rule for
// its host (cylinders, cones and ellipsoidal, torispherical and
// hemispherical heads only; not a flat or a dished cover): the area
// replacement that ran in its place rates the opening (Warning; values: the
// host's type code, 0).
inline constexpr int64_t kMsgPressureAreaNoRule = 997;

// The diameter of a flat host (host record word 15 of 1 or 4) that an
// opening is compared with: the outside diameter for type 4; for type 1 the
// inside diameter, or the gasket reaction diameter of the body flange the
// cover is bolted to (component 33 at the front, 34 at the rear); the
// outside diameter when that gives 0.
float flat_host_diameter(const RecordBlock& host, float location);

// The pad material at pad thickness te: the replacement that property kind
// 11 names for the thickness (taken when te is not below the thickness of
// the last such switch, `switch_te`, which it updates), else the general
// replacement of kind 12 (stored in the pad's material cell of pad p when p
// is positive); the material itself when neither names another.
float replacement_pad_material(float material, float te, float& switch_te, int64_t p = 0);

// The nozzle's own selections of the pressure-area method (component array
// 22) and of the VIII-2 4.5 pages (array 23), at the opening's own component
// number where the input assignment stores them; a large opening beyond the
// Appendix 1-7 ratio sets the second. The report reads the same cells.
bool opening_selects_pressure_area(int64_t k);

// Reinforce the opening k (a nozzle 61..70) with its pad p on the side s
// (0 shell, 1 tube), from the host's and the neck's record 1 words 1..120.
// Stores the record set of p, sets the pad cells and records the opening's
// MAWP under p. Returns true when the opening is adequately reinforced.
bool B_NOZ_REINF_DRIVER(int64_t k, int64_t p, int64_t s, const RecordBlock& host,
                        const RecordBlock& neck);

}  // namespace hx
