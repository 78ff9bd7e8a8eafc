// The sweeps of the ASME fixed-tubesheet analysis (UHX-13): every pass runs
// load cases 1 to 13 twice. Sweep 1 is the analysis with the expansion
// joint's own rigidity, whose joint displacements of cases 1, 2 and 8 feed
// the thick-joint server; sweep 2 repeats it with the flexible-joint
// alternative Pe' in design cases 1 to 4 when the flanged-and-flued joint
// is taken as flexible. The per-case arrays hold four sweep positions; the analysis
// fills the two it runs.
#pragma once

#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

inline constexpr int kSweepsRun = 2;

// A design call whose expansion joint is a flanged-and-flued one (type
// 91) with a material, taken as flexible (component array 16 of component
// 119 = 2, set by the thick-joint option or input item 1116 = 2): its
// sweep 2 takes the flexible-joint alternative.
bool flexible_joint_sweep(const FixedWork& w);

// Case c of `sweep` differs from sweep 1 (the flexible-joint alternative
// applies); otherwise sweep 1's evaluation stands for it.
bool sweep_case_differs(const FixedWork& w, int sweep, int c);

// The sweep's own inputs of case c: in sweep 2 the flexible-joint
// alternative of cases 1 to 4 (Pe' taken as Pe unless input item 1610 is
// 2, the radial expansion option).
void sweep_case_input(const FixedWork& w, int sweep, int c, Uhx13Input& in);

// Inside diameter Dj of the expansion joint (EXJ_DIAMETERS): pass 1
// (corroded) the outer cylinder's corroded inside diameter, else the shell's
// corroded one; pass 2 (new) the outer cylinder's new inside diameter, else
// the shell's new one. Ds when neither is known (no joint designed), which
// leaves P's and Pe' with no joint term.
float joint_inside_diameter(int pass, float ds);

// Axial displacement of the expansion joint in the case, with n
// convolutions (ZDIMI of component 117, 1 when not positive), Ks' and ts'
// the band's with a band, the thermal term alpha_s,m (Ts - Ta) L (with a
// band (Ts - Ta)(alpha_s,m (L - 2 l1) + 2 l1 alpha_s,1); 0 in cases 1 to 4):
//   input item 1377 below 3, 8 or 9: dj = (1/n)(thermal + sigma_s,m pi ts'
//     (ts' + Ds)/(J Ks') - Ps pi Ds^2 nu_s/(2 Ks') + Ps (pi/8)(Dj^2 -
//     Ds^2)/Kj);
//   else: dj = (1/n)(sigma_s,m pi ts' (ts' + Ds)/(J Ks') + Ps (pi/8)(Dj^2 -
//     Ds^2)/Kj);
// and the report's term sigma_s,m pi ts' (Ds + ts')/(n Kj). Terms over Kj
// are 0 without a joint rigidity. A type-96 joint (`Uhx13Input::
// j96_diameter` > 0) takes dj = A_s sigma_ax/Kj, with A_s = pi ts' (Ds +
// ts') the shell's cross-section and sigma_ax the axial shell stress over
// the reduced diameter.
struct JointDisplacement {
    float dj = 0, term = 0;
};
JointDisplacement joint_displacement(const FixedWork& w, const Uhx13Input& in,
                                     const Uhx13Result& r);

// Design call, front tubesheet, thick-joint option (input item 586 = 2):
// dj of cases 1, 2 and 8 of sweep 1 of the pass to the server inputs 18,
// 15 and 14 (0 for a case not computed).
void send_joint_displacements(int side, int pass);

}  // namespace hx::uhx13
