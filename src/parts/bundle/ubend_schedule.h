// The U-bend schedule of a U-tube bundle (B_UBEND_SCHEDULE): per bend
// radius the bend diameter, the bend length, the U-tube length, the number
// of U-tubes and a schedule number.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hx {

struct UBendEntry {
    float diameter = 0;     // 2 R
    float bend_length = 0;  // pi R
    float tube_length = 0;  // 2 Ls + pi R
    int64_t count = 0;
    int64_t number = 0;
};

// The rows of the layout that hold tubes, bottom up: x of the innermost
// tube of the right half, row height, tubes in the right half and in the
// row. Two passes or fewer bend about the horizontal centre line (the upper
// half of the rows, R = y); more passes about the vertical pass lane at
// half-width `lane_half_x`, radii stepping by `x_pitch`. At most 400
// entries. Nothing when `min_diameter` is 0.
std::vector<UBendEntry> ubend_schedule(std::span<const float> x0, std::span<const float> y,
                                       std::span<const int32_t> half_count,
                                       std::span<const int32_t> tube_count, float lane_half_x,
                                       float x_pitch, float passes, float min_diameter,
                                       float straight_length);

// The schedule of the rows above, written as the named result lists
// "UBendDia", "UBendLng", "UTubeLng", "UBendNum" and "USchNum".
void B_UBEND_SCHEDULE(std::span<const float> x0, std::span<const float> y,
                      std::span<const int32_t> half_count, std::span<const int32_t> tube_count,
                      float lane_half_x, float x_pitch, float passes, float min_diameter,
                      float straight_length);

}  // namespace hx
