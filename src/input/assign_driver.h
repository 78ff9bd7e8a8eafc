// The steps of the input assignment driver B_ASSIGN that are its own (the
// component families are in assignment.h). Each step reads and writes the
// input vector, the Master Array and the run-control cells as B_ASSIGN does,
// so that it can also be checked on its own.
#pragma once

namespace hx::assign {

// Copy the five run option lines word by word into all 100 option words.
void rebuild_option_words();

// The rear tubesheet has input of its own unless the rear head is a U-tube
// bonnet, that is a rear head cylinder type strictly between 70 and 80.
bool rear_tubesheet_assigned(float rear_cylinder_type);

// Array 18 (1) from item 137 or from the items 3861..3864, limited by the
// shell diameter; message 457.
void assign_shell_array18();

// Kettle shell: weir material, and removal of the weir.
void assign_kettle_weir();

// Cladding and radiography flags and the cladding allowances of the
// components.
void assign_cladding_and_radiography();

// Nozzle position check of a one-pass shell (shell code 1): messages 881 and
// 882.
void check_nozzle_positions();

// Baffle spacing, span and end spacings; rear_code is the driver's rear-end
// code R (item 202, 2 when not positive). Messages 883, 884, 250.
void assign_baffle_spacing(float rear_code);

}  // namespace hx::assign
