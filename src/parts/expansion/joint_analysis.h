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

// Record words as a routine writes them: `out(n) = v` notes word n (the
// last value noted stands); seal() then gathers the noted words into runs
// of neighbouring words, which apply() writes into a record.
class JointWords {
  public:
    static constexpr int kWords = static_cast<int>(JointRecord::size());
    float& operator()(int n) {
#if HX_INDEX_CHECKS
        if (n < 1 || n > kWords) index_fault("joint analysis word", n, kWords);
#endif
        written_[(n - 1) / 64] |= uint64_t{1} << ((n - 1) % 64);
        return value_[n - 1];
    }
    void seal();
    void apply(JointRecord& w) const;
    // None noted.
    void clear() {
        for (uint64_t& bits : written_) bits = 0;
        runs_ = 0;
    }

  private:
    uint64_t written_[(kWords + 63) / 64] = {};
    int runs_ = 0;
    // Run r: words first_[r] .. first_[r] + count_[r] - 1 (runs of one word
    // or more with a gap between them: at most every other word).
    int16_t first_[(kWords + 1) / 2], count_[(kWords + 1) / 2];
    float value_[kWords];
};

// The analysis in its two parts. The part of the joint's geometry and
// materials alone (steps 3 to 7 and the element terms of the load cases:
// element functions, knuckle factors, plate coefficients, chart factor,
// spring rate) reads nothing but its key: the dimensions and moduli, the
// element lengths L1 and L2 and where the shell element's points lie
// against the shell length ls (ls enters nowhere else), the record's words
// 101, 110 and 111 on entry (a modulus ratio and the knuckle fit values it
// takes where it has none of its own) and the chart flags on entry. The
// load cases (steps 8 and 9) take its terms with the loads.
struct JointGeometryKey {
    int64_t n = 1;
    float ds = 0, ts = 0, es = 0, dj = 0, t = 0, ej = 0, tc = 0;
    float ri = 0, ro = 0, li = 0, lo = 0, lc = 0, ec = 0;
    float len1 = 0, len2 = 0;
    int32_t shell_side[2] = {};  // point 1, 2 of the shell element: -1 short of ls, 1 past, 0 at
    float modulus_ratio = 0, fit_values[2] = {};
    ChartFlags flags;
};

// Hyperbolic and trigonometric functions of one element, x = lambda L.
struct ElementFunctions {
    double s = 0, co = 0, sum = 0, f1 = 0, f2 = 0, f3 = 0;
};

// A point of an element: where it lies, the wall there, radius / (wall E)
// of its membrane deflection and the deflection functions sin sinh and
// cos cosh of lambda x.
struct ElementPoint {
    float s = 0, x = 0, thk = 0, r_over_thk_mod = 0;
    double sin_y = 0, sinh_y = 0, cos_y = 0, cosh_y = 0;
};

// An element as the load cases take it: its edge radius, modulus,
// rigidity, lambda, length and wall, the weight 2 X D lambda^2 and the
// denominator s^2 + c^2 of its edge constants, and its two points.
struct JointElement {
    float radius = 0, mod = 0, rig = 0, lam = 0, len = 0, te = 0, tm = 0, tm2 = 0;
    double weight = 0, denom = 0;
    bool coupled = false;  // weight and denominator not 0: the edge constants exist
    ElementFunctions g;
    ElementPoint pt[2];
};

// What the geometry part gives: the record words it writes, the chart
// flags and factor f it leaves, and the terms the load cases take.
struct JointGeometry {
    JointWords words;
    ChartFlags flags;
    float f = 1;
    float a = 0, b = 0, k = 0, rho = 0, m = 0, lnr = 0, ln_b_over_b = 0;
    float t1 = 0, e1 = 0, t2 = 0, e2 = 0, lam1 = 0, lam2 = 0, dplate = 0;
    float c1 = 0, c2 = 0, a11 = 0, a12 = 0, a21 = 0, a22 = 0, bb1 = 0, bb2 = 0, delta = 0;
    float r4 = 0, r5 = 0, f2f1 = 0, six_t2 = 0;
    JointElement el[2];
};

// Steps 1 and 2 into `w` up to the refusal: false (f = 1) when the joint
// cannot be analysed; else the key of its geometry part.
bool joint_analysis_start(const JointAnalysisInput& in, JointRecord& w, const ChartFlags& flags,
                          float& f, JointGeometryKey& key);
void joint_geometry(const JointGeometryKey& key, JointGeometry& g);
// The geometry part's words, flags and f, then the load cases, into `w`.
void joint_analysis_finish(const JointAnalysisInput& in, const JointGeometry& g, JointRecord& w,
                           ChartFlags& flags, float& f);

// B_EXJ_CHART_RATIOS: the knuckle flexibility factor from the record words
// (t 417, ri 424, ro 425, t1 332, t2 333, a 334, b 335, L1 338, L2 339,
// Di 435); writes words 501..529 but 526.
void B_EXJ_CHART_RATIOS(JointRecord& w, ChartFlags& flags, float& f);

// The same from the values of those words, its words noted in `w`.
struct ExjChartInput {
    float t, ri, ro, t1, t2, a, b, l1, l2, di;
};
void exj_chart_ratios(const ExjChartInput& in, JointWords& w, ChartFlags& flags, float& f);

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
