#include "host/run_input_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "data/engine_state.h"
#include "entry/results_writer.h"
#include "host/check_item.h"
#include "host/input_check.h"
#include "host/input_services.h"
#include "host/job_items.h"
#include "util/interface_file.h"
#include "util/memory_pages.h"

namespace hx {

namespace {

std::size_t rooms_taken = 0;

// What the check sets aside of a run's input: the items and their default
// flags, which the run reads on. Only items 1 to 5000 are set aside: the
// check clears, loads and checks those alone (its status and default flags
// have no more), so the item cells above them (the input vector's room for
// the images' words) hold after the check what they held before it; the
// check's own copy took all 25,000 cells and so some 80 kB more to copy
// twice, in pages of its own. The check writes the items' statuses too,
// which a design run never reads (the host's check verdicts; every check
// starts by setting them all), and it writes no unit kind: those two stay as
// the check leaves them, and are not copied twice.
struct RunInputSetAside {
    std::array<float, kInputItems> items;
    std::array<float, kInputItems> defaulted;
};

// The room in which the check sets a run's input aside: 40 kB, taken by
// the first check of the process and kept for every later one (it holds
// nothing a run reads: each check writes it in full before it reads it).
// A block of that size taken and given back by every run moved: the C
// library serves the first from a mapping of its own and, once that is
// given back, raises the size it maps from 128 kB to the block's, so that
// the second run took the block from the top of the heap, grew the heap by
// some 240 kB and touched those pages for the first time. Its pages are
// made present in one call before they are first written. It is given
// back when the library is unloaded.
RunInputSetAside& set_aside_room() {
    static const std::unique_ptr<RunInputSetAside> room = [] {
        void* const block = ::operator new(sizeof(RunInputSetAside));
        prefault_for_writing(block, sizeof(RunInputSetAside));
        ++rooms_taken;
        return std::unique_ptr<RunInputSetAside>(new (block) RunInputSetAside);
    }();
    return *room;
}

}  // namespace

std::size_t input_check_rooms_taken() {
    return rooms_taken;
}

bool check_job_input(const JobItems& read, const std::map<int, float>& supplied) {
    // The items the run supplied join a copy of the job's; most jobs have none.
    JobItems with_supplied;
    if (!supplied.empty()) {
        with_supplied = read;
        for (const auto& [n, value] : supplied) {
            JobItem& item = with_supplied.items[n];
            item.value = value;
            item.flag = 1;  // supplied by the run, as a default is
        }
    }
    const JobItems& job = supplied.empty() ? read : with_supplied;
    const float set_value = std::trunc(job.unit_set);
    const bool limits_known = set_value == 1.0f || set_value == 2.0f;
    const int unit_set = limits_known || set_value == 3.0f ? static_cast<int>(set_value) : 0;

    INPUT_VECTOR& in = engine().input;
    // The job's input is set aside while the check works in the input
    // vector, and put back after it.
    RunInputSetAside& saved = set_aside_room();
    std::copy_n(in.items.data(), kInputItems, saved.items.data());
    std::copy_n(in.defaulted.data(), kInputItems, saved.defaulted.data());
#if HX_INDEX_CHECKS
    // Test builds hold the check to it: the cells above item 5000 are left alone.
    const std::vector<float> above(in.items.data() + kInputItems,
                                   in.items.data() + in.items.size());
#endif
    B_CLEAR_INPUT(nullptr);
    load_items_for_check(job, unit_set, in.items.data(), in.defaulted.data());
    B_CHECK_INPUT();
    const bool minimum_data = minimum_data_present(in.items.data());
    // Items in error, and items the job gives with a value above 1e15,
    // which the check cannot take as a value at all (it counts them as not
    // given) while the run would compute with them.
    // The job's items are walked in step with the item numbers (both
    // ascending), not looked up once per item number.
    std::vector<int> errors;
    auto given = job.items.begin();
    for (int n = 1; limits_known && n <= kInputItems; ++n) {
        while (given != job.items.end() && given->first < n) ++given;
        if (n == 4982 || n == 4983) continue;  // the minimum-data flags
        const bool beyond =
            given != job.items.end() && given->first == n && given->second.value > 1e15f;
        if (in.status(n) == kStatusError || beyond) errors.push_back(n);
    }
    std::copy_n(saved.items.data(), kInputItems, in.items.data());
    std::copy_n(saved.defaulted.data(), kInputItems, in.defaulted.data());
#if HX_INDEX_CHECKS
    if (std::memcmp(above.data(), in.items.data() + kInputItems, above.size() * sizeof(float)) != 0)
        throw EngineFault("the input check wrote an item cell above item 5000");
#endif

    for (const int n : errors) {
        const auto it = job.items.find(n);
        const float value =
            it != job.items.end() && std::isfinite(it->second.value) ? it->second.value : 0.0f;
        write_result_message(static_cast<int32_t>(kMsgInputOutOfLimits), 3, static_cast<float>(n),
                             0, value, 0, 0);
    }
    return minimum_data;
}

}  // namespace hx
