// Sweeps of the ASME fixed-tubesheet analysis (VIII-1 UHX-13, VIII-2
// 4.18.8): the flexible-joint alternative of sweep 2 and the expansion-joint
// displacements of sweep 1 for the thick-joint server.
#include "parts/tubesheets/uhx_fixed_sweeps.h"

#include <cmath>

#include "data/access.h"
#include "data/components.h"
#include "data/engine_state.h"
#include "parts/expansion/joint_shared_words.h"
#include "parts/tubesheets/uhx_fixed_oper_cases.h"
#include "util/pi.h"

namespace hx::uhx13 {

// Decides which cases of sweep 2 depart from sweep 1, works out expansion-joint displacements and
// hands three of them on. The input change rests on the same test as the case comparison, so both
// agree on which cases differ. The displacement is built from an evaluated case's stress, J and
// Ks, so the evaluation comes first. The hand-over reads stored results from the engine state, so
// it must follow their storing.
bool flexible_joint_sweep(const FixedWork& w) {
    return w.design && component_exists(117) && ZTYP(comp::EXP_JOINT) == 91 &&
           A(16, comp::EXP_JOINT_RECORD_2) == 2;
}

bool sweep_case_differs(const FixedWork& w, int sweep, int c) {
    return sweep == 2 && c <= 4 && flexible_joint_sweep(w);
}

void sweep_case_input(const FixedWork& w, int sweep, int c, Uhx13Input& in) {
    if (!sweep_case_differs(w, sweep, c)) return;
    in.flexible_joint = true;
    in.flexible_joint_as_pe = X(1610) != 2;
}

float joint_inside_diameter(int pass, float ds) {
    const EXJ_DIAMETERS& d = engine().exj_diameters;
    const float outer = d.word(pass == 1 ? exjdia::OUTER_ID_CORRODED : exjdia::OUTER_ID_NEW);
    const float shell = d.word(pass == 1 ? exjdia::SHELL_ID_CORRODED : exjdia::SHELL_ID_NEW);
    if (outer > 0) return outer;
    return shell > 0 ? shell : ds;
}

JointDisplacement joint_displacement(const FixedWork& w, const Uhx13Input& in,
                                     const Uhx13Result& r) {
    JointDisplacement d;
    const float n = ZDIMI(comp::EXP_JOINT) > 0 ? ZDIMI(comp::EXP_JOINT) : 1.0f;
    const float ds = in.ds, ts = in.ts, ks = r.ks, kj = in.kj;
    const float area = kPi * ts * (ts + ds);
    const float jks = r.j * ks;
    const float shell = jks != 0 ? r.sigma_sm * area / jks : 0.0f;
    // Half the annulus between Dj and Ds carries Ps: with Dj 40 and Ds 36, (1600 - 1296) pi/8 is
    // about 119.4. Dj equal to Ds gives 0.
    const float joint = kj > 0 ? in.ps * kEighthPi * (in.dj * in.dj - ds * ds) / kj : 0.0f;
    const float item = X(1377);
    if (in.j96_diameter > 0) {
        // Unlike the other two branches, this one is not divided by n.
        d.dj = kj > 0 ? area * r.shell_axial / kj : 0.0f;
    } else if (item < 3 || item == 8 || item == 9) {
        float thermal = 0;
        if (in.load_case >= 5) {
            const float l = in.tube_length, l1 = in.band_length;
            const float t_shell = case_shell_temp(w, in.load_case);
            // The band counts at both ends: with l 200 and l1 10, 180 expands at the shell's alpha
            // and 20 at the band's.
            thermal = l1 > 0 ? (t_shell - w.ta) * (w.alpha_s * (l - 2 * l1) + 2 * l1 * w.band.alpha)
                             : w.alpha_s * (t_shell - w.ta) * l;
        }
        const float poisson = ks != 0 ? in.ps * kPi * ds * ds * in.nu_s / (2 * ks) : 0.0f;
        d.dj = (thermal + shell - poisson + joint) / n;
    } else {
        d.dj = (shell + joint) / n;
    }
    d.term = kj > 0 ? r.sigma_sm * area / (n * kj) : 0.0f;
    // The zero tests above don't stop a tiny divisor from overflowing or a NaN from coming in with
    // the inputs; either becomes 0 here.
    if (!std::isfinite(d.dj)) d.dj = 0;
    if (!std::isfinite(d.term)) d.term = 0;
    return d;
}

void send_joint_displacements(int side, int pass) {
    if (side != 1 || X(586) != 2) return;
    EngineState& e = engine();
    const auto& computed = e.uhx_fixed_results.computed[0][static_cast<std::size_t>(pass - 1)];
    auto dj = [&](int c) -> double {
        if (!computed[static_cast<std::size_t>(c - 1)]) return 0.0;
        return e.fixed_ts_results->at(FIXED_TS_RESULTS::JointDisplacement, side, c, pass, 1);
    };
    // Both passes write these same three slots, so the later call's values remain.
    e.exjsrv_inputs.real(18) = dj(1);
    e.exjsrv_inputs.real(15) = dj(2);
    e.exjsrv_inputs.real(14) = dj(8);
}

}  // namespace hx::uhx13
