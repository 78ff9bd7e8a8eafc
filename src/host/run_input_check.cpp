#include "host/run_input_check.h"

#include <cmath>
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

// The room in which the check sets a run's input aside: 180 kB, taken by
// the first check of the process and kept for every later one (it holds
// nothing a run reads: each check writes it in full before it reads it).
// A block of that size taken and given back by every run moved: the C
// library serves the first from a mapping of its own and, once that is
// given back, raises the size it maps from 128 kB to the block's, so that
// the second run took the block from the top of the heap, grew the heap by
// some 240 kB and touched those pages for the first time. Its pages are
// made present in one call before they are first written. It is given
// back when the library is unloaded.
INPUT_VECTOR& set_aside_room() {
    static const std::unique_ptr<INPUT_VECTOR> room = [] {
        void* const block = ::operator new(sizeof(INPUT_VECTOR));
        prefault_for_writing(block, sizeof(INPUT_VECTOR));
        ++rooms_taken;
        return std::unique_ptr<INPUT_VECTOR>(new (block) INPUT_VECTOR);
    }();
    return *room;
}

}  // namespace

std::size_t input_check_rooms_taken() {
    return rooms_taken;
}

bool check_job_input(const std::vector<std::string>& job_lines,
                     const std::map<int, float>& supplied) {
    JobItems job;
    std::string why;
    MemoryLineSource source(job_lines);
    if (!read_job_items(source, job, why)) return false;
    for (const auto& [n, value] : supplied) {
        JobItem& item = job.items[n];
        item.value = value;
        item.flag = 1;  // supplied by the run, as a default is
    }
    const float set_value = std::trunc(job.unit_set);
    const bool limits_known = set_value == 1.0f || set_value == 2.0f;
    const int unit_set = limits_known || set_value == 3.0f ? static_cast<int>(set_value) : 0;

    INPUT_VECTOR& in = engine().input;
    // The job's input is set aside while the check works in the input
    // vector, and put back after it.
    INPUT_VECTOR& saved = set_aside_room();
    saved = in;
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
    in = saved;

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
