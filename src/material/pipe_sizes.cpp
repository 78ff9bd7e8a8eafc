// Standard pipe sizes. Outside diameters: ASME B36.10M-2018 / B36.19M-2018
// (NPS 1/8 to 36 and 42). The millimetre sizes are the system's own nominal
// diameters (the nominal pipe size times 25.4, rounded), by which a
// millimetre job names a pipe.
#include "material/pipe_sizes.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "material/material_header_words.h"
#include "run/messages.h"

namespace hx {
namespace {

// clang-format off
constexpr float kOd[kPipeSizes] = {0.405f, 0.54f,  0.675f, 0.84f,  1.05f,  1.315f, 1.66f, 1.9f,
                                   2.375f, 2.875f, 3.5f,   4.0f,   4.5f,   5.563f, 6.625f, 8.625f,
                                   10.75f, 12.75f, 14.0f,  16.0f,  18.0f,  20.0f,  22.0f, 24.0f,
                                   26.0f,  28.0f,  30.0f,  32.0f,  34.0f,  36.0f,  42.0f};
constexpr float kNps[kPipeSizes] = {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f,  1.25f, 1.5f,
                                    2.0f,   2.5f,  3.0f,   3.5f, 4.0f,  5.0f,  6.0f,  8.0f,
                                    10.0f,  12.0f, 14.0f,  16.0f, 18.0f, 20.0f, 22.0f, 24.0f,
                                    26.0f,  28.0f, 30.0f,  32.0f, 34.0f, 36.0f, 42.0f};
// Neighbouring sizes are at least 3 mm apart, so the open 1.5 mm bands of the nominal search never
// overlap. A diameter of 8.5 lies on the edge of both 7 and 10 and matches neither.
constexpr float kDn[kPipeSizes] = {3,   7,   10,  13,  19,  25,  32,  38,  51,  64,  76,
                                   89,  102, 127, 152, 203, 254, 305, 356, 406, 457, 508,
                                   559, 610, 660, 711, 762, 813, 864, 914, 1067};

// clang-format on
float row_value(const float* table, int64_t row) {
    // A row outside 1 to 31, such as the 0 left when no larger pipe exists, gives 0 instead of
    // reading past the table.
    return row >= 1 && row <= kPipeSizes ? table[row - 1] : 0.0f;
}

}  // namespace

float pipe_outside_diameter(int64_t row) {
    return row_value(kOd, row);
}
float pipe_nominal_size(int64_t row) {
    return row_value(kNps, row);
}
float pipe_nominal_mm(int64_t row) {
    return row_value(kDn, row);
}

void B_MATCH_PIPE_SIZE(float d, int64_t mode, float& od, int64_t& row) {
    const bool us_units = RC(rc::REPORT_UNITS) == 1;
    // A length factor that is not positive (a run not set up) counts as 1.
    const float lf = RC(rc::LENGTH_FACTOR) > 0 ? RC(rc::LENGTH_FACTOR) : 1.0f;
    // Set only by the outside-diameter search. Both search orders run it before giving up, so the
    // value is ready whenever nothing matches.
    int64_t next_larger = 0;

    const auto by_outside_diameter = [&]() -> int64_t {
        for (int i = 1; i <= kPipeSizes; ++i) {
            const float diff = us_units ? d - kOd[i - 1] : d / lf - kOd[i - 1];
            if (std::fabs(diff) <= 0.01f) return i;
            // The table ascends, so the first size above d ends the search: 7 in passes 6.625 and
            // stops at 8.625, row 16.
            if (diff < 0) {
                next_larger = i;
                break;
            }
        }
        return 0;
    };
    const auto by_nominal_size = [&]() -> int64_t {
        // The relative part takes over above 10 in, giving 0.048 at 24 in. The millimetre branch
        // ignores it and compares d without the length factor.
        const float tol = std::max(0.02f, 0.002f * d);
        for (int i = 1; i <= kPipeSizes; ++i) {
            if (us_units ? (kNps[i - 1] - tol < d && d < kNps[i - 1] + tol)
                         : (kDn[i - 1] - 1.5f < d && d < kDn[i - 1] + 1.5f))
                return i;
        }
        return 0;
    };

    int64_t match = 0;
    // The order decides ambiguous diameters: in US units 4.0 is the outside diameter of row 12 but
    // the nominal size of row 13, whose outside diameter is 4.5.
    if (mode >= 1) {
        match = by_outside_diameter();
        if (match == 0) match = by_nominal_size();
    } else {
        match = by_nominal_size();
        if (match == 0) match = by_outside_diameter();
    }
    if (match > 0) {
        od = kOd[match - 1] * lf;
        row = match;
        return;
    }
    od = d;
    row = next_larger;
    const float material_class = engine().material.result(mhw::PRODUCT_FORM);
    if (material_class == 1 || material_class == 25) B_EMIT_MESSAGE(278, msg::WARNING, d, 0.0f);
}

float pipe_od_as_given(float given, float matched) {
    // For 168.3 against 168.275 the gap of 0.025 is within 0.168, so 168.3 stays; a nominal 152
    // gives way to 168.275.
    if (given > 0 && matched > 0 && std::fabs(matched - given) <= 0.001f * given) return given;
    return matched;
}

}  // namespace hx
