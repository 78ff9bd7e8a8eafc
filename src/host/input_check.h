// The input check of the host's input screens: the driver, the minimum-data
// test and the check groups, each a step list of input_check_tables.h.
#pragma once

#include "data/input_vector.h"
#include "host/check_vector.h"

namespace hx {

// The whole input check (ASMECC) on the arrays of `v`: the driver's own
// checks, the reduced set or the full check by item 1738, then the
// minimum-data test. B_CHECK_INPUT makes it on the engine's input vector.
void check_input_vector(const CheckVector& v);
void check_min_data(const CheckVector& v);

// Set items 4982 and 4983, the minimum-data flags of run kinds 1 and 2: 1
// when the data a design run needs are present, the unset marker when not.
void B_CHECK_MIN_DATA();

// Whether the minimum data for a design run are present, read from items
// that B_CHECK_INPUT has checked: the minimum-data flag of the run kind
// (item 4983 for a vessel, run kind 2; item 4982 otherwise) is not the
// unset marker. `items` holds items 1 to 5000. (Inline: the command's
// check, outside the engine library, reads the verdict the same way.)
inline bool minimum_data_present(const float* items) {
    const float run_kind = items[23 - 1];
    const int flag_item = run_kind == 2.0f ? 4983 : 4982;
    return items[flag_item - 1] != kUnset;
}

void B_CHECK_GENERAL();
void B_CHECK_DESIGN_DATA();
void B_CHECK_FRONT_HEAD();
void B_CHECK_SHELL();
void B_CHECK_REAR_HEAD();
void B_CHECK_SHELL_COVER();
void B_CHECK_BODY_FLANGES();
void B_CHECK_EXP_JOINT();
void B_CHECK_TUBES();
void B_CHECK_BUNDLE();
void B_CHECK_TUBESHEETS();
void B_CHECK_NOZZLES();
void B_CHECK_NOZZLE_FLANGES();
void B_CHECK_SADDLES();
void B_CHECK_VERT_SUPPORTS();
void B_CHECK_LIFT_LUGS();
void B_CHECK_WIND_SEISMIC();
void B_CHECK_TEST_DATA();
void B_CHECK_REDUCED_SET();

}  // namespace hx
