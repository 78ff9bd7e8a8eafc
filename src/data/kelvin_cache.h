// KELVIN_CACHE: the Kelvin functions of the tubesheet plate terms, with the
// two psi functions of a Poisson ratio, at each (argument, Poisson ratio)
// that the run met. The plate analysis of a tubesheet evaluates them at the
// same radial arguments in every load case, sweep and pass; each is worked
// out once a run. Run-scoped: a cache that never changes a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hx {

// ber, bei, ber', bei' with e^(x/sqrt 2) divided out, and
// psi1 = bei + c ber', psi2 = ber - c bei' with c = (1 - nu)/x.
struct KelvinPsiValues {
    double ber = 0, bei = 0, berp = 0, beip = 0, psi1 = 0, psi2 = 0;
};

struct KELVIN_CACHE {
    // The pairs kept, by the bits of the argument and of the Poisson ratio,
    // in the order they were first met; at most kMaxEntries of them (others
    // are worked out every time).
    struct Entry {
        uint64_t x = 0, nu = 0;
        KelvinPsiValues values;
    };
    static constexpr std::size_t kMaxEntries = 4096;
    std::vector<Entry> entries;
    // An open-addressing table over the entries: 0 is a free slot, n the
    // entry n - 1. Twice as many slots as entries at most, so a look-up
    // meets a free slot soon. Allocated at the first look-up of a run.
    static constexpr std::size_t kSlots = 2 * kMaxEntries;
    std::vector<uint32_t> slots;
};

}  // namespace hx
