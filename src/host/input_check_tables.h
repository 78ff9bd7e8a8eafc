// The step lists of the input check, one per check group (check_steps.h).
#pragma once

#include "host/check_steps.h"
#include "util/pi.h"

namespace hx {

// Driver: run kind, design-code selector, item 1926 and the check-set selector.
extern const check_steps::StepList kCheckDriverHead;
// Driver, after the lifting lugs: item 33 and item 185 by item 184.
extern const check_steps::StepList kCheckDriverTail;

extern const check_steps::StepList kCheckGeneral;
extern const check_steps::StepList kCheckDesignData;
extern const check_steps::StepList kCheckFrontHead;
extern const check_steps::StepList kCheckShell;
extern const check_steps::StepList kCheckRearHead;
extern const check_steps::StepList kCheckBodyFlanges;
extern const check_steps::StepList kCheckTubes;
extern const check_steps::StepList kCheckBundle;
extern const check_steps::StepList kCheckTubesheets;
extern const check_steps::StepList kCheckNozzles;
extern const check_steps::StepList kCheckNozzleFlanges;
extern const check_steps::StepList kCheckLiftLugs;
extern const check_steps::StepList kCheckWindSeismic;
extern const check_steps::StepList kCheckTestData;
extern const check_steps::StepList kCheckVertSupports;
extern const check_steps::StepList kCheckSaddles;
extern const check_steps::StepList kCheckExpJoint;
extern const check_steps::StepList kCheckShellCover;
extern const check_steps::StepList kCheckReducedSet;

// Limits shared by the tables, in SI base units.
namespace check_limits {
inline constexpr float kPressMin = -110316.0f;   // Pa: -16 psi, full vacuum with margin
inline constexpr float kPressMax = 20680000.0f;  // Pa: 3000 psi
inline constexpr float kExtPress = 110316.0f;    // Pa: 16 psi of external pressure
inline constexpr float kTempMin = 73.15f;        // K: -200 degC
inline constexpr float kTempMax = 1073.15f;      // K: 800 degC
inline constexpr float kMetalMin = 88.7056f;     // K: -300 degF
inline constexpr float kMetalMax = 1088.7056f;   // K: 1500 degF
inline constexpr float kTsMetalMin = 88.705f;    // K: the tubesheet groups' lower bound
// Lengths of the tubesheet group, in metres: a given tubesheet or cladding
// thickness up to 1.5 m, a pass-partition groove depth up to 0.25 m.
inline constexpr float kTsThicknessMax = 1.5f;   // m
inline constexpr float kGrooveDepthMax = 0.25f;  // m
// A given flange bolt load of the tubesheet analysis (items 96 and 244), in
// newtons: not negative, no upper bound.
inline constexpr float kBoltLoadMin = 0.0f;  // N
}  // namespace check_limits

}  // namespace hx
