// The records of the two tubesheets of the TEMA fixed-tubesheet run (RCB-7,
// fixed tubesheets) and the stress checks of a tubesheet's record.
//
// Each tubesheet's step works its own record in the write buffer: the
// buffer takes the tubesheet's record before the step, and the record takes
// the buffer after it, so that no result of one tubesheet, nor of one pass,
// stands in the other tubesheet's record. The results of the pair, both
// tubesheets' thicknesses and required thicknesses, go along from one
// record to the other.
#pragma once

#include <array>

#include "data/component_records.h"

namespace hx {

class TemaSheetRecords {
  public:
    // Both records from the write buffer as it stands: the words of the run
    // that both tubesheets share (geometry, materials, load cases).
    void start();
    // The write buffer takes the record of tubesheet `index` (1 front, 2
    // rear), with the pair's words as the buffer holds them.
    void enter(int index);
    // The record of tubesheet `index` takes the write buffer.
    void keep(int index);
    const RecordWords& record(int index) const;

  private:
    std::array<RecordWords, 2> records_{};
};

// What the longitudinal stresses of a condition are checked against.
struct TemaStressLimits {
    float shell_allowable = 0;                 // Ss
    float tube_allowable = 0;                  // St
    std::array<float, 2> shell_compressive{};  // Sc of the shell, uncorroded and corroded
};

// The checks of condition `cond` (1 to 4) of a tubesheet's record, each true
// when the stress exceeds its allowable: the governing shell longitudinal
// stress against Ss (RCB-7.161), the tube tensile stress against St
// (RCB-7.22), the tube compressive stress against the record's own Sc / Fs
// (RCB-7.24) and the shell compressive stress against the shell's Sc of the
// condition's corrosion state.
// With the verdicts, the values the warnings of a failed check give: the
// stress that exceeds its allowable and that allowable, of the tensile
// checks (the shell's governing stress before the tube tensile stress) and
// of the compressive ones (the shell's before the tubes'), as magnitudes;
// 0 where no check of the kind fails.
struct TemaStressVerdict {
    bool shell = false;
    bool tube_tension = false;
    bool tube_compression = false;
    bool shell_compression = false;
    float tensile_stress = 0, tensile_allowable = 0;
    float compressive_stress = 0, compressive_allowable = 0;
};
TemaStressVerdict tema_stress_verdict(const RecordWords& record, int cond,
                                      const TemaStressLimits& limits);

}  // namespace hx
