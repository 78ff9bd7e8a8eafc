// The export of named results: what a design run hands the host by name in
// the results file.
//
// It runs in two places. The output section, after loading its vocabularies,
// marks the nozzle component names with the nozzle identifiers
// (B_APPEND_UNIT_IDS) and then exports the summary results of the families in
// their fixed order (export_named_results of the output section), before any
// report section. The
// main routine calls B_EXPORT_GEOMETRY as the very last step of the run.
//
// Every value is written as the calculations left it, in the job's units,
// through the writers of the results file: a scalar of 0 and an array of
// zeros or blanks are not written, and an array is written up to its last
// non-zero element. Every result array is filled afresh in every call, so
// nothing of an earlier run in the same loaded library is exported again.
#pragma once

namespace hx {

// Geometry: body flanges (with BundleRemSpace), shell and head cylinder
// diameters, baffles, tube rows (compacted in place), tie rods, sealing
// strips, shell nozzles, impingement plate and pass ribs.
void B_EXPORT_GEOMETRY();

// Mark the names of each nozzle's components (block 6 of the B_BVOS
// vocabulary) with the nozzle's identifier, the first three characters of its
// nozzle text: they replace the name's characters from its last non-blank one
// on (at most from position 22). Nozzles with a blank identifier keep their
// names.
void B_APPEND_UNIT_IDS();


}  // namespace hx
