// One design run: run set-up, the calculation and output sections, the host
// notice and the export of named results.
#pragma once

namespace hx {

// The main routine of a design run.
void B_RUN_ENGINE();

// Run set-up: units and run options, the job's interface file, input-level
// defaults, the minimum-data test, the standard data files and the run images.
// A failure stops the run (RUN_STATUS) with the reason.
void KMAIN();

// The calculation section.
void B_bmain1();
// The output section.
void B_bmain2();

}  // namespace hx
