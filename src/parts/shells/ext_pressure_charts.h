// The external-pressure chart factors of ASME II-D Subpart 3: factor A from
// the geometric chart (B_GEOM_FACTOR_A) and factor B with the modulus from
// the material's chart (B_CHART_FACTOR_B).
#pragma once

#include <array>
#include <cstdint>

namespace hx {

// Factor A for Do/t and L/Do (L/Do clamped in place).
void B_GEOM_FACTOR_A(float do_t, float& l_do, float& a);

// Factor B and the modulus E (psi) of material m at temperature t (deg F)
// for factor A; y the yield strength in psi (in/out). In the reverse form
// (A = 0 and B given) a library that can answers A. chart: family, curve,
// code-option flag (out); override: a chart id used instead of the
// material's when above 0; status: 1 normally, 0 when no chart was found,
// or the material library's status 1 to 4 (3: the elastic range, A = 2 B / E).
// Returns the library's status when the library answered, else 0.
int64_t B_CHART_FACTOR_B(int64_t m, float t, float& y, float& a, float& b, float& e,
                         std::array<float, 3>& chart, float override, int64_t& status);

}  // namespace hx
