/*
 * Lists the U-bends of a tube bundle by radius and writes them out as parallel result lists. With
 * two passes or fewer each row of the upper half gives one entry; with more, the code walks
 * outwards from the pass lane one tube position at a time and counts the rows that reach it. Both
 * paths build entries through one helper, which numbers them in the order they are added.
 */
#include "parts/bundle/ubend_schedule.h"

#include <algorithm>

#include "entry/results_writer.h"
#include "util/pi.h"

namespace hx {

namespace {

// More than two passes add at most two entries in each of 200 steps, so this limit can cut only
// the row-by-row schedule, whose further rows are dropped silently.
constexpr size_t kMaxEntries = 400;
constexpr int kMaxSteps = 200;

}  // namespace

std::vector<UBendEntry> ubend_schedule(std::span<const float> x0, std::span<const float> y,
                                       std::span<const int32_t> half_count,
                                       std::span<const int32_t> tube_count, float lane_half_x,
                                       float x_pitch, float passes, float min_diameter,
                                       float straight_length) {
    std::vector<UBendEntry> out;
    if (min_diameter == 0) return out;
    const size_t c = std::min({x0.size(), y.size(), half_count.size(), tube_count.size()});
    const float b = 2 * straight_length;
    auto append = [&](float r, int64_t k) {
        if (out.size() >= kMaxEntries) return;
        UBendEntry e;
        e.diameter = 2 * r;
        e.bend_length = kPi6Cut * r;
        e.tube_length = b + kPi6Cut * r;
        e.count = k;
        e.number = static_cast<int64_t>(out.size()) + 1;
        out.push_back(e);
    };
    if (passes <= 2) {
        // Rows run bottom up, so the second half lies above the centre line. An odd count includes
        // the middle row: five rows give indices 2, 3 and 4.
        for (size_t i = c / 2; i < c; ++i) append(y[i], tube_count[i]);
        return out;
    }
    for (int j = 1; j <= kMaxSteps; ++j) {
        const float f = lane_half_x + static_cast<float>(j - 1) * x_pitch;
        // Rows starting beyond the lane edge are taken as offset by half a pitch. A lane
        // half-width of 0.5 and a pitch of 1 give radii 0.5 and 1.0, then 1.5 and 2.0.
        const float g = f + x_pitch / 2;
        int64_t m = 0, o = 0;
        for (size_t i = 0; i < c; ++i) {
            if (half_count[i] < j) continue;
            if (x0[i] <= lane_half_x)
                ++m;
            else
                ++o;
        }
        if (m > 0) append(f, m);
        if (o > 0) append(g, o);
        // A row too short for this position is too short for later ones, so nothing can follow.
        if (m == 0 && o == 0) break;
    }
    return out;
}

void B_UBEND_SCHEDULE(std::span<const float> x0, std::span<const float> y,
                      std::span<const int32_t> half_count, std::span<const int32_t> tube_count,
                      float lane_half_x, float x_pitch, float passes, float min_diameter,
                      float straight_length) {
    // Here no list is written at all, whereas an empty schedule still writes five lists of length
    // 0.
    if (min_diameter == 0) return;
    const std::vector<UBendEntry> s = ubend_schedule(
        x0, y, half_count, tube_count, lane_half_x, x_pitch, passes, min_diameter, straight_length);
    std::vector<float> dia, bend, tube;
    std::vector<int64_t> count, number;
    for (const UBendEntry& e : s) {
        dia.push_back(e.diameter);
        bend.push_back(e.bend_length);
        tube.push_back(e.tube_length);
        count.push_back(e.count);
        number.push_back(e.number);
    }
    const auto n = static_cast<int32_t>(s.size());
    write_result_real_list("UBendDia", dia, n);
    write_result_real_list("UBendLng", bend, n);
    write_result_real_list("UTubeLng", tube, n);
    write_result_int_array("UBendNum", count, n);
    write_result_int_array("USchNum", number, n);
}

}  // namespace hx
