// KELVIN_CACHE: the Kelvin functions of the tubesheet plate terms, with the
// two psi functions of a Poisson ratio, at each (argument, Poisson ratio)
// that the run met. The plate analysis of a tubesheet evaluates them at the
// same few dozen arguments in every load case, sweep and pass; each is
// worked out once a run. Run-scoped: a cache that never changes a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace hx {

// ber, bei, ber', bei' with e^(x/sqrt 2) divided out, and
// psi1 = bei + c ber', psi2 = ber - c bei' with c = (1 - nu)/x.
struct KelvinPsiValues {
    double ber = 0, bei = 0, berp = 0, beip = 0, psi1 = 0, psi2 = 0;
};

struct KELVIN_CACHE {
    // At most this many pairs are kept; others are worked out every time.
    static constexpr std::size_t kMaxEntries = 4096;
    // Keyed by the bits of the argument and of the Poisson ratio.
    std::map<std::pair<uint64_t, uint64_t>, KelvinPsiValues> values;
};

}  // namespace hx
