// Ligament efficiency of the nozzles that pierce a flat channel cover.
#include "parts/shells/channel_nozzles.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "util/float_to_int.h"

namespace hx {

void B_CHANNEL_NOZZLES(float& result, float end) {
    struct End {
        float host, location;
        int count = 0;
        float diameters = 0, offsets = 0;
        // Ten places suffice because the scan covers ten items and the differing hosts let each
        // join one end at most.
        int nozzles[10] = {};
        float factor = 0;
    };
    End ends[2] = {{5, 1}, {6, 9}};
    for (int i = 61; i <= 70; ++i) {
        for (End& e : ends) {
            if (ZDIMF(i) != e.host || ZNO(i) != e.location) continue;
            e.nozzles[e.count++] = i;
            e.diameters += ZOD(i) > 0 ? ZOD(i) : A(17, i);
            e.offsets += ZDIMH(i - 10);
        }
    }
    for (int j = 0; j < 2; ++j) {
        End& e = ends[j];
        if (e.count < 1) continue;
        const float mean = e.diameters / static_cast<float>(e.count);
        // A reference into engine state, so an offset sum of zero or less leaves the earlier
        // efficiency in use.
        float& kept = engine().shell_drivers.ligament_efficiency(j + 1);
        if (e.offsets > 0) kept = (e.offsets - mean) / e.offsets;
        const float eff = kept;
        // Mean 4 and sum 5 give efficiency 0.2 and factor sqrt(2.5), about 1.58; from 0.5 upward
        // the factor stays 1. The test on eff avoids dividing by zero or rooting a negative.
        e.factor = std::max(1.0f, eff > 0 ? std::sqrt(0.5f / eff) : 0.0f);
        // Only set here, never reset, when the factor falls back to 1.
        if (e.factor > 1) A(22, 5 + j) = 2.0f;
        for (int n = 0; n < e.count; ++n) {
            const int row = e.nozzles[n] - 10;
            A(16, row) = mean;
            A(17, row) = e.offsets;
            A(18, row) = eff;
            A(19, row) = e.factor;
        }
    }
    const int64_t which = trunc_to_int64(end);
    // Any other end leaves result untouched, though both ends' rows are already written.
    if (which == 5 || which == 6) {
        const End& e = ends[which - 5];
        result = e.count >= 1 ? 1.0f : 0.0f;
        A(20, which + 3) = e.count >= 1 ? e.factor : 0.0f;
    }
}

}  // namespace hx
