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
// The named results of the run, in the order of the export families, with
// the conditions of the output section (no tubesheet families without a tube
// side; the supports family of the design-code selector).
void export_named_results();

}  // namespace hx
