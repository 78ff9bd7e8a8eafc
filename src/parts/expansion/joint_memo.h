// The joint analyses of one design run, kept with what they gave: the
// sizing of a flanged-and-flued joint in the fixed-tubesheet loop analyses
// the same joint in the same record state again and again. A repeated
// analysis is served from the answers of the earlier one.
//
// What an analysis can read is its input, the joint record as it stands on
// entry and the two chart flags on entry (joint_analysis.h: the analysis
// depends on nothing of the engine's state; the charts are constants). Each
// is taken whole as the key: the input's bytes, all 600 words of the record
// bit for bit (in check builds their written marks as well) and the flags.
// What it leaves is the whole record, the flags, the factor f and its
// answer; the factor is never read on entry. It emits no message and
// writes nothing else but, at most, errno of a mathematical function (which
// no reader of the engine looks at after such a call). In check builds a
// read of an unwritten word is logged once per word and reading routine in
// a run; an analysis served from the memo had the same marks on entry as
// the one it repeats, whose reads the log already holds.
//
// The memo belongs to one design run: it is forgotten when the next begins
// (reset_run_state) and keeps its room from run to run. It holds the last
// kJointMemoEntries analyses worked; a new one takes the place of the
// oldest. The loop repeats an analysis soon after it or not at all, and a
// small memo touches few fresh pages in a process's first run (an entry is
// some 5 KB).
//
// A look-up passes over the held analyses by a hash of the input and flags
// alone and compares the whole key of those that share it, newest first.
// The loop's distinct analyses nearly always differ in their input, so a
// hash of the record as well would cost a pass over it on every call and
// spare only a few comparisons; a shared hash never serves a wrong entry.
//
// An analysis worked afresh takes the part of the joint's geometry alone
// (joint_analysis.h: JointGeometryKey holds all that part reads) from one of
// the last kJointGeometryEntries worked: the loop alternates the new and the
// corroded joint of one size under loads that change from step to step. The
// fatigue lives of a joint design, a function of the three stress ranges and
// moduli, the material class, K and the report units alone, are kept the
// same way for the last kJointFatigueEntries inputs. Both are forgotten with
// the analyses at the start of each run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parts/expansion/flanged_flued_joint.h"
#include "parts/expansion/joint_analysis.h"

namespace hx {

inline constexpr std::size_t kJointMemoEntries = 16;
inline constexpr std::size_t kJointGeometryEntries = 2;
inline constexpr std::size_t kJointFatigueEntries = 4;

// joint_analysis(in, w, flags, f), or its answers from an earlier analysis
// of this run with the same input, record and flags.
bool joint_analysis_kept(const JointAnalysisInput& in, JointRecord& w, ChartFlags& flags, float& f);

// The hash a look-up passes over the held analyses by (an equal hash of two
// keys only asks that they be compared whole).
uint64_t joint_memo_hash(const JointAnalysisInput& in, const ChartFlags& flags);

// Forget every kept analysis, geometry part and fatigue lives (at the start
// of a design run).
void forget_joint_analyses();

// The analyses held now (at most kJointMemoEntries), and those served in
// this run.
std::size_t joint_analyses_kept();
std::size_t joint_analyses_served();

// The geometry parts of the analyses worked in this run served from an
// earlier analysis of the same joint under other loads.
std::size_t joint_geometries_served();

// joint_fatigue_lives(in), or the lives of the same input worked earlier in
// this run (the last kJointFatigueEntries are held); the reference holds
// until the next call.
const JointFatigueLives& joint_fatigue_lives_kept(const JointFatigueInput& in);
std::size_t joint_fatigue_lives_served();

}  // namespace hx
