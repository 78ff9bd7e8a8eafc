#include "host/job_items.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "data/input_vector.h"
#include "host/input_item_catalog.h"
#include "host/unit_factor_table.h"
#include "util/interface_file.h"

namespace hx {

namespace {

constexpr float kMissingElement = -1e35f;  // missing marker of real array elements

}  // namespace

// The items that the engine's sink would store into its input vector.
void JobItemsSink::begin(float value) {
    out_.has_unit_set = true;
    out_.unit_set = value;
}

void JobItemsSink::scalar(const InterfaceRecord& rec) {
    if (rec.number < 1 || rec.number > kInputItems) return;
    JobItem& item = out_.items[static_cast<int>(rec.number)];
    item.value = rec.value;
    if (const int flag = default_flag(rec); flag >= 0) item.flag = flag;
    if (names_ == Names::Left) return;
    const std::string_view name = rec.name.trimmed();
    if (!name.empty()) item.name = name;
}

void JobItemsSink::array_header(int64_t number, float count_value) {
    // The counts of the indexed text lists are items 20, 19 and 21.
    const int item = number == 15100 ? 20 : number == 15200 ? 19 : number == 15300 ? 21 : 0;
    if (item > 0) out_.items[item].value = std::trunc(count_value);
}

void JobItemsSink::real_element(int64_t number, int64_t r, float v) {
    if (number < 1 || number > kInterfaceLastItem || r > kInputItems) return;
    const int64_t item = number + r - 1;
    if (item <= kInputItems)
        out_.items[static_cast<int>(item)].value = v == kMissingElement ? 0.0f : v;
}

bool read_job_items(const std::string& path, JobItems& out, std::string& error) {
    out = JobItems{};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
    if (!fp) {
        error = "cannot be opened";
        return false;
    }
    FileLineSource source(fp.get(), static_cast<std::size_t>(kJobRecordLength));
    return read_job_items(source, out, error);
}

bool read_job_items(LineSource& source, JobItems& out, std::string& error) {
    out = JobItems{};
    JobItemsSink sink(out);
    bool complete = false;
    // The design run's application is ZELKA; its reasons are the run's.
    if (read_interface_file("ZELKA", source, sink, complete) != kInterfaceOk) {
        error = "not a readable interface file";
        return false;
    }
    if (!complete) {
        error = "ends before its [Results-Scalar] line (is it truncated?)";
        return false;
    }
    return true;
}

void load_items_for_check(const JobItems& job, int unit_set, float* items, float* defaulted) {
    items[0] = job.unit_set;
    for (const auto& [n, it] : job.items) {
        if (n < 1 || n > kInputItems) continue;
        // The minimum-data flags are what the check decides, never what
        // the job file says it decided.
        if (n == 4982 || n == 4983) continue;
        const InputItemInfo* e = find_input_item(n);
        const int kind = e ? e->unit_kind : 0;
        const float v = it.value;
        items[n - 1] = B_VALUE_IS_SET(v) ? set_to_base_units(v, kind, unit_set) : v;
        if (it.flag >= 0) defaulted[n - 1] = static_cast<float>(it.flag);
    }
}

}  // namespace hx
