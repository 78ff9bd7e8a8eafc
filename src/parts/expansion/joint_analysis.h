// The analysis of a flanged-and-flued (thick) expansion joint, TEMA RCB-8:
// each annular plate is a plate of inner mean radius a and outer mean radius
// b under a pressure q and an axial force, joined at a to the shell element
// and at b to the outer-cylinder element, each a cylinder on an elastic
// foundation with a knuckle correction X. Gives the edge moments, the plate
// stresses, the element hoop stresses and stress ranges of seven load cases
// and the joint's axial spring rate, with the knuckle flexibility factor f of
// the two charts.
//
// This file depends on nothing of the engine's state, so that the engine
// (B_EXJANA) and the thick-joint server library share the same analysis.
#pragma once

#include <cstdint>

#include "data/component_records.h"

namespace hx {

// The joint record: words 1..600 as the joint design lays them out.
using JointRecord = RecordWords;

struct JointAnalysisInput {
    float ds = 0, ts = 0, es = 0;  // shell outside diameter, thickness, modulus
    float dj = 0, t = 0, ej = 0;   // joint outside diameter, plate thickness, modulus
    float tc = 0;                  // outer-cylinder thickness
    float ri = 0, ro = 0, li = 0, lo = 0;
    float ls = 0, lc = 0, ec = 0;
    int64_t n = 1;
    float p = 0, a0 = 0, b0 = 0, c0 = 0, d0 = 0;
    float case_value = 2;
    // The fixed-tubesheet calculation's own load set (load terms T1..T4 of
    // this case value, plate pressures of cases 5 and 7).
    bool alternative_loads = false;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, q5 = 0, q7 = 0;
};

struct ChartFlags {
    int a_out = 0, b_out = 0;  // 1: the last look-up of that chart lay outside it
};

// Why a joint geometry cannot be analysed (the numbers are the reason codes
// of the joint's message): a plate of no width between the shell and the
// outer element (b <= a, or a <= 0), a plate or element thickness of 0 or
// less, a modulus of 0 or less. The analysis divides by each of them.
enum class JointRefusal { none = 0, plate_width = 1, thickness = 2, modulus = 3 };
JointRefusal joint_refusal(const JointAnalysisInput& in);

// Runs the analysis into `w` (words 1..529). Returns false, leaving the
// stresses and the spring rate at 0, when joint_refusal gives a reason.
// The interior extreme r* of each load case comes from that case's own
// moment; nothing of an earlier analysis enters.
bool joint_analysis(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags, float& f);

// B_EXJ_CHART_RATIOS: the knuckle flexibility factor from the record words
// (t 417, ri 424, ro 425, t1 332, t2 333, a 334, b 335, L1 338, L2 339,
// Di 435); writes words 501..529 but 526.
void B_EXJ_CHART_RATIOS(JointRecord& w, ChartFlags& flags, float& f);

// Chart A (columns 0.05..0.5, limit 3) and chart B (columns 0.1..1.0,
// limit 2): row ratio x = e/t, column ratio y = e/w; `result` is the
// fall-back input and the output. Returns 1 when (x, y) lies outside.
int B_EXJ_CHART_A(float x, float y, float& result);
int B_EXJ_CHART_B(float x, float y, float& result);

// Short-length correction g(L/Di).
float exj_short_length_factor(float x);

// Knuckle factor X of one element from P (thickness ratio), U (modulus
// ratio) and S (knuckle length ratio); fills the fit values.
struct KnuckleFit {
    float aq = 0, ar = 0, as = 0, at = 0, z = 0, s_prime = 0;
    double x = 1;
};
KnuckleFit exj_knuckle_factor(float p, float u, float s, float z_previous);

}  // namespace hx
