// Check tables of the ASME fixed-tubesheet analysis (UHX-13), one pair of
// values and limits per check:
//   tubesheet bending sigma against its case allowable (1.5 S in cases 1
//   to 4, SPS from case 5 on; UHX-13.5.7), message 783 at the end of the run;
//   tubesheet shear tau against 0.8 S (UHX-13.5.8), 784;
//   tube stresses at the smallest and the largest tube force against St or
//   2 St (UHX-13.5.9), 781; the tube stress and the most compressive one
//   against the buckling allowable Stb, 782 (876 in the new condition);
//   shell total stress sigma_s against the allowable of the case after the
//   elastic-plastic step of UHX-13.7 (1.5 Ss, or SPS,s when the shell was
//   corrected, in cases 1 to 4; SPS,s from case 5 on), 793;
//   channel total stress likewise, 780;
//   shell axial membrane stress against Ss (SPS,s from case 5 on), 776, and
//   against the allowable axial compressive stress of the shell, 777.
#include "parts/tubesheets/uhx_fixed_checks.h"

#include <algorithm>
#include <cstddef>

#include "data/access.h"
#include "data/uhx_check_tables.h"

namespace hx::uhx13 {

namespace {

using F = FIXED_TS_RESULTS;

// The most compressive of the tube stresses at Ft,min and Ft,max when
// either is compressive, else 0 (record word 279).
float most_compressive(float at_min, float at_max) {
    return at_min < 0 || at_max < 0 ? std::min(at_min, at_max) : 0.0f;
}

}  // namespace

void fill_check_tables(int side) {
    if (side < 1 || side > kUhxSides) return;
    EngineState& e = engine();
    const FIXED_TS_RESULTS& f = *e.fixed_ts_results;
    const UHX_FIXED_RESULTS& u = e.uhx_fixed_results;
    UHX_CHECK_TABLES& t = e.uhx_checks;
    for (int q = 1; q <= kUhxPasses; ++q)
        for (int c = 1; c <= kUhxCases; ++c) {
            const bool computed =
                u.computed[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(q - 1)]
                          [static_cast<std::size_t>(c - 1)];
            for (int p = 1; p <= kUhxPositions; ++p) {
                const int n = uhx_cell(p, side, c, q);
                auto value = [&](F::Array a) { return computed ? f.at(a, side, c, q, p) : 0.0f; };
                const float at_min = value(F::SigmaTFtMin), at_max = value(F::SigmaTFtMax);
                t.UHX_TS_VALUES_1(n) = value(F::Sigma);
                t.UHX_TS_LIMITS_1(n) = value(F::SigmaAllowable);
                t.UHX_TS_VALUES_2(n) = value(F::Tau);
                t.UHX_TS_LIMITS_2(n) = value(F::TauAllowable);
                t.Ar_SigmaFtMin(n) = at_min;
                t.Ar_SigmaFtMax(n) = at_max;
                t.UHX_TUBE_LIMITS_2(n) = value(F::TubeAllowable);
                t.UHX_TUBE_VALUES_1(n) = value(F::SigmaT);
                t.UHX_TUBE_VALUES_2(n) = most_compressive(at_min, at_max);
                t.UHX_TUBE_LIMITS_1(n) = value(F::Stb);
                t.Arsigma_sOut(n) = value(F::SigmaS);
                t.UHX_SHELL_LIMITS_3(n) = value(F::ShellAllowable);
                t.Arsigma_cOut(n) = value(F::SigmaC);
                t.UHX_CHANNEL_LIMITS(n) = value(F::ChannelAllowable);
                t.UHX_SHELL_VALUES(n) = value(F::ShellAxial);
                t.UHX_SHELL_LIMITS_1(n) = value(F::ShellAxialAllowable);
                t.UHX_SHELL_LIMITS_2(n) = value(F::CompressiveAllowable);
            }
        }
}

}  // namespace hx::uhx13
