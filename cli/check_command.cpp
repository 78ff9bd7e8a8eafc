// The host's part in the input check. The engine checks values in SI base
// units, while a job file holds them in the job's unit set. Like a host's
// input screens, the command therefore
//   1. has the engine clear the input vector (ASMEZI) and keeps the three
//      arrays its callback is handed;
//   2. writes the job's items into them, each converted from the job's units
//      into base units by its unit kind (the inverse of what ASMEUC does), with
//      the default flags of the file's flag texts;
//   3. runs the check (ASMECC) and reads the verdicts, showing each value in
//      the job's units again.
// ASMEUC itself converts nothing here: the engine holds no unit kind of any
// item, so the command converts with the same factors on its side.
#include "check_command.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "check_limits.h"
#include "data/input_vector.h"
#include "host/input_check.h"
#include "host/input_item_catalog.h"
#include "host/job_items.h"
#include "host/unit_factor_table.h"
#include "hxmech/hxmech.h"
#include "options.h"

namespace hxcli {

namespace {

constexpr int kItems = hx::kInputItems;
constexpr float kUnset = hx::kUnset;
constexpr int64_t kCallbackResult = 7;

// The arrays that ASMEZI hands to the callback.
struct HostArrays {
    float* items = nullptr;
    int64_t* status = nullptr;
    float* defaulted = nullptr;
};
HostArrays g_arrays;

int64_t keep_arrays(float* items, int64_t* status, float* defaulted) {
    g_arrays = {items, status, defaulted};
    return kCallbackResult;
}

int unit_kind_of(int item) {
    const hx::InputItemInfo* e = hx::find_input_item(item);
    return e ? e->unit_kind : 0;
}

std::string item_name(int item, const hx::JobItems& job) {
    const auto it = job.items.find(item);
    if (it != job.items.end() && !it->second.name.empty()) return it->second.name;
    const hx::InputItemInfo* e = hx::find_input_item(item);
    if (!e) return "";
    if (e->name[0] != '\0') return e->name;
    return std::string("(") + hx::input_area_label(e->area) + ")";
}

std::string shown_value(float base, int kind, int unit_set) {
    if (!hx::B_VALUE_IS_SET(base)) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", hx::base_to_set_units(base, kind, unit_set));
    return buf;
}

const char* status_text(int64_t s) {
    switch (s) {
        case 5:
            return "warning";
        case 6:
            return "error";
        case 9:
            return "missing";
        case 0:
            return "n/a";
        case 4:
            return "ok";
        default:
            return "?";
    }
}

int cannot_check(const std::string& msg) {
    std::fprintf(stderr, "hxmech: %s\n", msg.c_str());
    return 2;
}

}  // namespace

int cmd_check(int argc, char** argv) {
    CheckOptions o;
    if (const int status = parse_check_options(argc, argv, o); status >= 0) return status;
    const std::string job = o.job;
    if (const std::string problem = job_file_problem(job); !problem.empty())
        return cannot_check(problem);

    hx::JobItems file;
    std::string why;
    if (!hx::read_job_items(job, file, why)) return cannot_check(job + ": " + why);
    const float set_value = std::trunc(file.unit_set);
    if (!(set_value == 1.0f || set_value == 2.0f)) {
        if (set_value == 3.0f)
            return cannot_check(job +
                                ": unit set 3 (metric) cannot be checked: its design "
                                "pressures in kg/cm2 have no row among the unit factors");
        return cannot_check(job +
                            ": the unit set of the begin line is not 1 (US customary) or "
                            "2 (SI)");
    }
    const int unit_set = static_cast<int>(set_value);

    // 1. Clear, and keep the arrays.
    g_arrays = {};
    if (ASMEZI(keep_arrays) != kCallbackResult || !g_arrays.items || !g_arrays.status ||
        !g_arrays.defaulted) {
        std::fprintf(stderr, "hxmech: the engine did not hand over its input arrays\n");
        return 2;
    }
    // 2. The job's items in base units, with their flags.
    hx::load_items_for_check(file, unit_set, g_arrays.items, g_arrays.defaulted);
    const std::vector<float> before(g_arrays.items, g_arrays.items + kItems);
    const std::vector<float> flags_before(g_arrays.defaulted, g_arrays.defaulted + kItems);
    const std::vector<int64_t> status_before(g_arrays.status, g_arrays.status + kItems);

    // 3. Check; the same check once more on copies, for the limits behind
    // the verdicts (shown only when it gives the engine's verdicts).
    ASMECC();
    const CheckReplay replay =
        replay_input_check(before.data(), status_before.data(), flags_before.data());
    const bool replay_agrees =
        std::equal(replay.status.begin(), replay.status.end(), g_arrays.status);

    struct Line {
        int item;
        int64_t status;
        bool defaulted;
        bool changed;
    };
    std::vector<Line> lines;
    int errors = 0, missing = 0, warnings = 0, defaults = 0, not_applicable = 0;
    for (int n = 1; n <= kItems; ++n) {
        if (n == 4982 || n == 4983) continue;  // the minimum-data flags, shown below
        const int64_t s = g_arrays.status[n - 1];
        const float after = g_arrays.items[n - 1];
        const bool defaulted = flags_before[n - 1] == 0.0f && g_arrays.defaulted[n - 1] == 1.0f;
        const bool changed = std::memcmp(&after, &before[n - 1], sizeof after) != 0 && !defaulted;
        if (s == 6) ++errors;
        if (s == 9) ++missing;
        if (s == 5) ++warnings;
        if (s == 0) ++not_applicable;
        if (defaulted && s != 0) ++defaults;
        const bool problem = s == 5 || s == 6 || s == 9;
        // Quiet: only what is in error, missing or outside its range.
        const bool noted = s == 4 && (defaulted || changed) && !o.quiet;
        if (problem || noted) lines.push_back({n, s, defaulted, changed});
    }

    if (!o.quiet)
        std::printf("%s: unit set %d (%s)\n", job.c_str(), unit_set,
                    unit_set == 1 ? "US customary" : "SI");
    if (!lines.empty())
        std::printf("%5s  %-18s %14s  %-8s %s\n", "item", "name", "value", "status", "note");
    for (const int64_t rank : {6, 9, 5, 4}) {
        for (const Line& l : lines) {
            if (l.status != rank) continue;
            std::string note = l.defaulted ? "default" : (l.changed ? "set by the check" : "");
            const auto check = replay.last.find(l.item);
            if (replay_agrees && check != replay.last.end() && note.empty())
                note = limit_note(check->second, g_arrays.items[l.item - 1], unit_kind_of(l.item),
                                  unit_set);
            std::printf(
                "%5d  %-18s %14s  %-8s %s\n", l.item, item_name(l.item, file).c_str(),
                shown_value(g_arrays.items[l.item - 1], unit_kind_of(l.item), unit_set).c_str(),
                status_text(l.status), note.c_str());
        }
    }
    // The minimum-data flag of the job's run kind, as a design run reads it.
    const bool min_data = hx::minimum_data_present(g_arrays.items);
    if (o.quiet) {
        // The verdict on one line.
        std::printf("%s: %d error%s, %d missing, %d warning%s; minimum data for a design run: %s\n",
                    job.c_str(), errors, errors == 1 ? "" : "s", missing, warnings,
                    warnings == 1 ? "" : "s", min_data ? "present" : "missing");
    } else {
        std::printf(
            "%d error%s, %d missing, %d warning%s; %d default%s substituted, %d item%s not "
            "applicable\n",
            errors, errors == 1 ? "" : "s", missing, warnings, warnings == 1 ? "" : "s", defaults,
            defaults == 1 ? "" : "s", not_applicable, not_applicable == 1 ? "" : "s");
        std::printf("minimum data for a design run: %s\n", min_data ? "present" : "missing");
    }
    return errors > 0 || missing > 0 || !min_data ? 1 : 0;
}

}  // namespace hxcli
