// ASME fixed-tubesheet analysis of one tubesheet (front 11 or rear 12) by
// UHX-13 of Division 1 (Division 2 4.18): up to thirteen load cases,
// corroded and uncorroded, with the thickness design loop. The fixed-
// tubesheet driver calls it once in design mode and four times for the
// MAWP of each tubesheet.
#pragma once

#include <cstdint>

namespace hx {

// The argument list of the analysis, by position (1-based, as the driver
// fills it). Positions 11, 12, 25, 27-31, 33, 41, 49 and 50 carry nothing.
struct UhxFixedArgs {
    float shell_id = 0;            // 1  shell inside diameter, uncorroded
    float shell_t = 0;             // 2  shell thickness less corrosion
    float shell_material = 0;      // 3  shell material code
    float channel_id = 0;          // 4  channel inside diameter, uncorroded
    float channel_t = 0;           // 5  in: channel net thickness; out: required
    float channel_material = 0;    // 6  channel material code
    float gasket_diameter = 0;     // 7  channel-side gasket diameter Gc
    float tube_pattern = 0;        // 8  ZDIMC(38)
    float tube_od = 0;             // 9  dt
    float tube_wall = 0;           // 10 tt (less item 1491)
    float unused_11 = 0;           // 11
    float unused_12 = 0;           // 12
    float tube_pitch = 0;          // 13 p
    float tube_count = 0;          // 14 Nt
    float tube_material = 0;       // 15
    float tubesheet_material = 0;  // 16
    float bolt_load = 0;           // 17 W (operating)
    float bolt_circle = 0;         // 18 C
    float configuration = 0;       // 19 1..4 (a, b, c, d)
    float tubesheet_temp = 0;      // 20
    float shell_temp = 0;          // 21
    float tube_side_temp = 0;      // 22
    float tube_passes = 0;         // 23 ZDIMC(125)
    float code_value = 0;          // 24 ZMAT(123)
    float unused_25 = 0;           // 25
    float given_thickness = 0;     // 26 0 in MAWP calls
    float unused_27_31[5] = {};    // 27-31
    float otl_diameter = 0;        // 32 Do, ZDIMI(38)
    float unused_33 = 0;           // 33
    float pass_partition = 0;      // 34 ZDIMA(44) (rear 45), 1 when not positive
    float joint_rigidity = 0;      // 35 Kj, ZDIMF(117)
    float tube_length = 0;         // 36 ZDIMB(38)
    float shell_alpha = 0;         // 37 TEMA record word 393, 1e-6 per degree
    float tube_alpha = 0;          // 38 TEMA record word 394
    float temp_difference_1 = 0;   // 39 TEMA record word 361
    float temp_difference_2 = 0;   // 40 TEMA record word 360
    float unused_41 = 0;           // 41
    float tema_thickness = 0;      // 42 TEMA record word 430 (rear 431)
    float thickness_used = 0;      // 43 out
    // 44 the tube joint's allowable load without a qualification test,
    // Table A-2 row 10 (TEMA fixed-tubesheet record word 485), a force;
    // 0: not given (the record then keeps input item 163).
    float joint_allowable = 0;
    float component = 0;          // 45 11 or 12
    int64_t mawp_flag = 0;        // 46 0 design call, 1 MAWP call
    int64_t pressure_scaled = 0;  // 47 out, 0 at entry
    float tube_temp = 0;          // 48 ZDIMG(38)
    float unused_49_50[2] = {};   // 49, 50
};

void B_UHX_FIXED(UhxFixedArgs& args);

// How far the cases of one trial thickness of the design loop are walked:
// every case (Whole); until the first case that fails, with the check that
// fails first (UntilFailure); or until it is known that some case fails
// (UntilAnyFailure).
enum class UhxWalk { Whole, UntilFailure, UntilAnyFailure };

// What decides the walk of a trial thickness.
struct UhxTrial {
    bool design = false;             // a design call (a MAWP call walks no case)
    bool given_plate = false;        // a given thickness: checked, never thickened
    bool increases_left = false;     // the bound of thickness increases is not reached
    bool next_within_limit = false;  // h plus one step stays within the thickness limit
    bool asks_first_flag = false;    // a band or channel thickened asks which check fails first
};

// A walk ends at a failure only when a failing case surely sends the loop
// on to another thickness: the outcome of such a walk is then never the
// last of its pass, and every outcome the design keeps comes from a walk of
// every case.
UhxWalk uhx_trial_walk(const UhxTrial& t);

}  // namespace hx
