// The latest UHX-13 evaluation of each pass, sweep and case of one call of
// the fixed-tubesheet analysis. After the design loop the stored passes,
// the governing case and the allowables of cases 4 to 7 evaluate cases
// again at the thickness the loop ended on: inputs that hold the same bits
// as those of the latest evaluation of the same place (same_case_inputs)
// take that evaluation's result, which is a function of the inputs alone.
// The passes read each case's inputs and result in its slot, not in copies.
// A store lives for one call only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/cells.h"
#include "parts/tubesheets/uhx_fixed_case.h"
#include "parts/tubesheets/uhx_fixed_sweeps.h"
#include "parts/tubesheets/uhx_fixed_work.h"

namespace hx::uhx13 {

struct LatestCases {
    struct Slot {
        Uhx13Input in;
        Uhx13Result r;
    };
    static constexpr int kPlaces = 2 * kSweepsRun * kCases;
    // A place gets its slot at its first evaluation.
    std::array<int16_t, kPlaces> slot_of;  // -1: no evaluation yet
    std::vector<Slot> slots;
    LatestCases() { slot_of.fill(-1); }

    // Of each pass, the case (and sweep) whose shell, channel or shell
    // compression check last ended a walk that asked only whether some
    // case fails (c = 0: none yet): the next such walk looks at it first.
    struct Place {
        int sweep = 0, c = 0;
    };
    std::array<Place, 2> side_failure{};

    static bool holds_place(int pass, int sweep, int c) {
        return pass >= 1 && pass <= 2 && sweep >= 1 && sweep <= kSweepsRun && c >= 1 && c <= kCases;
    }

    static int place_of(int pass, int sweep, int c) {
        const int place = ((pass - 1) * kSweepsRun + sweep - 1) * kCases + c - 1;
#if HX_INDEX_CHECKS
        if (!holds_place(pass, sweep, c)) index_fault("case place", place + 1, kPlaces);
#endif
        return place;
    }

    // The slot of the place of `in` when it holds an evaluation of inputs
    // with the bits of `in`, else null.
    const Slot* holding(int pass, int sweep, const Uhx13Input& in) const {
        const int16_t at = slot_of[static_cast<std::size_t>(place_of(pass, sweep, in.load_case))];
        if (at < 0) return nullptr;
        const Slot& slot = slots[static_cast<std::size_t>(at)];
        return same_case_inputs(slot.in, in) ? &slot : nullptr;
    }

    // The slot of `in` (its case `in.load_case`) for pass 1 or 2 and sweep
    // 1..kSweepsRun (holds_place; the only places asked for): the kept evaluation when its inputs
    // hold the bits of `in`, else `evaluate(in)` kept there with `in`. A slot never moves (room for
    // every place is taken at the first), so it may be read where it is until its place is
    // evaluated with other inputs.
    template <class Evaluate>
    const Slot& kept(int pass, int sweep, const Uhx13Input& in, Evaluate&& evaluate) {
        int16_t& at = slot_of[static_cast<std::size_t>(place_of(pass, sweep, in.load_case))];
        if (at < 0) {
            if (slots.empty()) slots.reserve(kPlaces);
            at = static_cast<int16_t>(slots.size());
            Slot& slot = slots.emplace_back();
            slot.in = in;
            slot.r = evaluate(in);
        } else if (Slot& slot = slots[static_cast<std::size_t>(at)];
                   !same_case_inputs(slot.in, in)) {
            slot.in = in;
            slot.r = evaluate(in);
        }
        return slots[static_cast<std::size_t>(at)];
    }

    // The result of `in` as `kept` gives it; outside its places every call
    // evaluates.
    template <class Evaluate>
    Uhx13Result result(int pass, int sweep, const Uhx13Input& in, Evaluate&& evaluate) {
        if (!holds_place(pass, sweep, in.load_case)) return evaluate(in);
        return kept(pass, sweep, in, evaluate).r;
    }
};

}  // namespace hx::uhx13
