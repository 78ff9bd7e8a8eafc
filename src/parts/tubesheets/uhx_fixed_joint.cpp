/*
 * Keeps the tube axial loads by side, case, pass and sweep position in the shared tube-joint
 * block, and closes a design call by comparing the largest of them with the joint's allowables.
 * The loads of the governing pass have to be stored before that check, which scans every case and
 * position of one side.
 */
#include "parts/tubesheets/uhx_fixed_joint.h"

#include <algorithm>
#include <cmath>

#include "data/access.h"
#include "data/uhx_check_tables.h"
#include "parts/tubesheets/expanded_joint.h"

namespace hx::uhx13 {

namespace {

// The tube load cells of TUBE_JOINT_DATA.
float& tube_load_cell(int sweep, int side, int load_case, int pass) {
    return engine().tube_joint.word(tj::TubeLoadsBase + uhx_cell(sweep, side, load_case, pass));
}

}  // namespace

void store_tube_load(int side, int load_case, int pass, float load, int sweep) {
    if (side < 1 || side > kUhxSides || load_case < 1 || load_case > kUhxCases || pass < 1 ||
        pass > kUhxPasses || sweep < 1 || sweep > kUhxPositions)
        return;
    // The sign is dropped, so 1200 in compression and 1200 in tension count alike in the maximum.
    tube_load_cell(sweep, side, load_case, pass) = std::abs(load);
}

float largest_tube_load(int side, int pass) {
    float largest = 0;
    for (int c = 1; c <= kUhxCases; ++c)
        for (int sweep = 1; sweep <= kUhxPositions; ++sweep)
            largest = std::max(largest, std::abs(tube_load_cell(sweep, side, c, pass)));
    return largest;
}

void store_joint_yield_ratio(float sy_tubesheet, float sy_tube_at_tubesheet) {
    // Also turns away a NaN yield; both ratio words then keep their earlier contents.
    if (!(sy_tube_at_tubesheet > 0)) return;
    TUBE_JOINT_DATA& joint = engine().tube_joint;
    const float ratio = sy_tubesheet / sy_tube_at_tubesheet;
    joint.word(tj::YieldRatio) = ratio;
    joint.word(TUBE_JOINT_DATA::YIELD_RATIO_CAPPED) = std::min(1.0f, ratio);
}

bool fixed_tube_joint(const FixedWork& w, float expanded, int governing_pass) {
    return uhx_tube_joint_check(w.dt, w.tt, expanded, w.set[0].st, w.sy_t, w.set[0].sy,
                                largest_tube_load(w.side, governing_pass));
}

}  // namespace hx::uhx13
