// The records of the two tubesheets of the TEMA fixed-tubesheet run and the
// stress checks of a tubesheet's record.
#include "parts/tubesheets/tema_fixed_sheets.h"

#include <cmath>
#include <cstddef>

#include "data/engine_state.h"
#include "parts/tubesheets/tema_fixed_record.h"

namespace hx {

namespace {

// The words of the pair that both records carry.
constexpr std::array<int, 4> kPairWords{tfr::THICKNESS_FRONT, tfr::THICKNESS_REAR,
                                        tfr::REQUIRED_THICKNESS_FRONT,
                                        tfr::REQUIRED_THICKNESS_REAR};

// Any index but 2 selects the front record, so the result stays within the two-element array.
std::size_t slot(int index) {
    return index == 2 ? 1 : 0;
}

}  // namespace

void TemaSheetRecords::start() {
    const RecordWords& buffer = engine().records.write.word;
    records_[0] = buffer;
    records_[1] = buffer;
}

void TemaSheetRecords::enter(int index) {
    RecordWords& buffer = engine().records.write.word;
    RecordWords& own = records_[slot(index)];
    // The pair's words pass from the buffer into the stored record before that record overwrites
    // the buffer. In the other order, thicknesses just written by the other tubesheet's step would
    // be replaced by this record's older copies.
    for (const int n : kPairWords) own(n) = buffer(n);
    buffer = own;
}

void TemaSheetRecords::keep(int index) {
    records_[slot(index)] = engine().records.write.word;
}

const RecordWords& TemaSheetRecords::record(int index) const {
    return records_[slot(index)];
}

TemaStressVerdict tema_stress_verdict(const RecordWords& record, int cond,
                                      const TemaStressLimits& limits) {
    // A quantity's words for conditions 1 to 4 are consecutive, so condition 3 reads word first +
    // 2. The index is not checked here: cond must lie in 1 to 4.
    const auto at = [&](int first) { return record(first - 1 + cond); };
    // Conditions 1 and 2 are uncorroded, 3 and 4 corroded.
    const float sc = limits.shell_compressive[cond <= 2 ? 0 : 1];
    const float shell = std::fabs(at(tfr::SHELL_STRESS_MAX_FIRST));
    const float tube = std::fabs(at(tfr::TUBE_STRESS_MAX_FIRST));
    const float tube_min = std::fabs(at(tfr::TUBE_STRESS_MIN_FIRST));
    const float tube_sc = at(tfr::TUBE_COMPRESSIVE_ALLOWABLE_FIRST);
    const float shell_min = std::fabs(at(tfr::SHELL_STRESS_MIN_FIRST));
    TemaStressVerdict v;
    // The comparisons are strict, so a stress equal to its allowable passes.
    v.shell = shell > limits.shell_allowable;
    v.tube_tension = tube > limits.tube_allowable;
    v.tube_compression = tube_min > tube_sc;
    v.shell_compression = shell_min > sc;
    // Both tensile flags can be set, but one pair of values is reported. With shell 21000 over
    // 20000 and tube 16000 over 15000, the pair is 21000 and 20000.
    if (v.shell) {
        v.tensile_stress = shell;
        v.tensile_allowable = limits.shell_allowable;
    } else if (v.tube_tension) {
        v.tensile_stress = tube;
        v.tensile_allowable = limits.tube_allowable;
    }
    if (v.shell_compression) {
        v.compressive_stress = shell_min;
        v.compressive_allowable = sc;
    } else if (v.tube_compression) {
        v.compressive_stress = tube_min;
        v.compressive_allowable = tube_sc;
    }
    return v;
}

}  // namespace hx
