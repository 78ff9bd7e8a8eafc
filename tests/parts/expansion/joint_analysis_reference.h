// The flanged-and-flued joint analysis in its earlier working, the
// reference of the bit-for-bit tests of the engine's analysis.
#pragma once

#include "parts/expansion/joint_analysis.h"

namespace hx::joint_reference {

bool joint_analysis(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags, float& f);
void B_EXJ_CHART_RATIOS(JointRecord& w, ChartFlags& flags, float& f);
KnuckleFit exj_knuckle_factor(float p, float u, float s, float z_previous);

}  // namespace hx::joint_reference
