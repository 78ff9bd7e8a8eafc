#include "run/call_trace.h"

#include <cstdint>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "run/file_units.h"
#include "run/routine_trace.h"

namespace hx {

namespace {

int64_t trace_unit() {
    const int64_t cell = engine().units.cell(unit::TRACE);
    return cell < 0 ? -cell : cell;
}

}  // namespace

bool tracing_on() {
    return engine().option_words.at(1, 1).equals("TRAC");  // row 1's switch
}

void trace_stage(std::string_view name) {
    CALL_TRACE& t = engine().call_trace;
    if (t.stages.size() < kCallTraceMax) t.stages.emplace_back(name);
    if (tracing_on()) write_trace_line(name);
}

void run_stage(std::string_view name, Stage stage) {
    trace_stage(name);
    if (stage != nullptr) stage();
}

void open_trace_file() {
    const int64_t u = trace_unit();
    if (u < 1 || u > kMaxUnit || unit_file(u) != nullptr) return;
    // The output name was checked as a plain name by the path set-up; the
    // trace file sits beside the report, named as the report is.
    const char* out = get_output_name();
    const std::string_view given = out != nullptr ? std::string_view(out) : std::string_view();
    const std::string_view name =
        !given.empty() && is_plain_output_name(given) ? given : std::string_view("OUTPUT");
    if (OPEN_CLOSE_UNIT(1, u, name, "TRC", 1, 0, "DFSFNWZZ") != 0) return;
    engine().call_trace.file_opened = true;
    for (const std::string& s : engine().call_trace.stages) unit_write_line(u, s);
}

const std::vector<std::string>& call_trace() {
    return engine().call_trace.stages;
}

}  // namespace hx
