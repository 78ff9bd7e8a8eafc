/*
 * Turns the message lines among a run's results into readable lines, grouped by kind. Printing
 * parses the results text first; only when a kind to be printed occurs does it read the job for
 * the unit set and the run kind, load the component names, and format each message from these.
 * Nothing is kept between calls. A job or names file that cannot be read does not stop the
 * printing: the units stay at set 1 and components are shown by number.
 */
#include "run_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/job_items.h"
#include "message_catalog.h"
#include "util/vocab_table.h"

namespace hxcli {

namespace {

constexpr std::string_view kMessagePrefix = "Message,";

// The kinds the command line prints after a run, in the order it prints
// them.
constexpr std::string_view kPrintedKinds[] = {"Error", "Limit", "Warning"};

// Component names without a tube side: the vocabulary's names 203 to 210
// stand for components 17, 18, 31, 32, 101, 102, 107 and 108, as in the
// report.
constexpr int kVesselNamePairs[][2] = {{17, 203},  {18, 204},  {31, 205},  {32, 206},
                                       {101, 207}, {102, 208}, {107, 209}, {108, 210}};

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The fields of "<kind>;n;c;v1;i1;v2;i2,0" after the prefix.
bool read_fields(std::string_view rest, RunMessage& m) {
    // "Error;12;3;1.5;0;2.5;0,0" gives the kind "Error" and, with the separators blanked, "12 3
    // 1.5 0 2.5 0 0" for the stream to read.
    const std::size_t semi = rest.find(';');
    if (semi == std::string_view::npos) return false;
    m.kind = std::string(rest.substr(0, semi));
    std::string fields(rest.substr(semi + 1));
    std::replace(fields.begin(), fields.end(), ';', ' ');
    std::replace(fields.begin(), fields.end(), ',', ' ');
    std::istringstream in(fields);
    double v1 = 0, v2 = 0;
    long number = 0, component = 0, i1 = 0, i2 = 0;
    // i1 and i2 are read only to step over them, and what follows the sixth field is ignored. A
    // missing or malformed field rejects the line; `m` then holds its kind already, so the caller
    // must drop it.
    if (!(in >> number >> component >> v1 >> i1 >> v2 >> i2)) return false;
    m.number = static_cast<int>(number);
    m.component = static_cast<int>(component);
    m.value1 = static_cast<float>(v1);
    m.value2 = static_cast<float>(v2);
    return true;
}

}  // namespace

std::vector<RunMessage> read_run_messages(std::string_view results_text) {
    std::vector<RunMessage> out;
    while (!results_text.empty()) {
        const std::size_t end = results_text.find('\n');
        const std::string_view line = results_text.substr(0, end);
        // A last line without a newline needs its own case: npos + 1 wraps to 0, which would give
        // the same text again without end.
        results_text =
            end == std::string_view::npos ? std::string_view{} : results_text.substr(end + 1);
        if (line.substr(0, kMessagePrefix.size()) != kMessagePrefix) continue;
        RunMessage m;
        if (read_fields(line.substr(kMessagePrefix.size()), m)) out.push_back(m);
    }
    return out;
}

ComponentNames::ComponentNames(const std::string& program_folder, bool no_tube_side)
    : no_tube_side_(no_tube_side) {
    const hx::VocabFileRow* row = hx::find_vocab_row("B_BVOS");
    if (!row) return;
    constexpr int kNameBlock = 6;
    int first = 0;  // records before the names block
    for (int b = 1; b < kNameBlock; ++b) first += row->block_records(b);
    const auto length = static_cast<std::size_t>(row->entry_length(kNameBlock));
    std::ifstream in(std::filesystem::path(program_folder) / "DAT" / "LAN" / "B_BVOS.ENG");
    std::string line;
    // Blank names are stored too, so that entry n stays at names_[n - 1]. A file that ends early
    // just gives fewer names.
    for (int r = 0; r < first + row->block_records(kNameBlock) && std::getline(in, line); ++r)
        if (r >= first) names_.push_back(trimmed(line.substr(0, std::min(length, line.size()))));
}

std::string ComponentNames::name(int k) const {
    if (k == 0) return no_tube_side_ ? "Vessel" : "Exchanger";
    int entry = k;
    if (no_tube_side_)
        for (const auto& pair : kVesselNamePairs)
            if (pair[0] == k) entry = pair[1];
    // Entries count from 1: without a tube side, component 17 takes entry 203, names_[202]. A
    // missing or blank entry falls back to the component's own number, "Component 17".
    if (entry >= 1 && entry <= static_cast<int>(names_.size()) &&
        !names_[static_cast<std::size_t>(entry - 1)].empty())
        return names_[static_cast<std::size_t>(entry - 1)];
    return "Component " + std::to_string(k);
}

std::string message_line(const RunMessage& m, const ComponentNames& names, int unit_set) {
    std::string line =
        m.kind + " " + std::to_string(m.number) + "  " + names.name(m.component) + ": ";
    if (const MessageText* t = find_message_text(m.number))
        line += fill_message_text(t->text, m.value1, m.value2, unit_set);
    else
        line += "message without a text (values " + message_value(m.value1) + " and " +
                message_value(m.value2) + ").";
    return line;
}

void print_run_messages(std::FILE* out, std::string_view results_text,
                        const std::string& program_folder, const std::string& job_path) {
    const std::vector<RunMessage> messages = read_run_messages(results_text);
    const bool any = std::any_of(messages.begin(), messages.end(), [](const RunMessage& m) {
        return std::find(std::begin(kPrintedKinds), std::end(kPrintedKinds), m.kind) !=
               std::end(kPrintedKinds);
    });
    if (!any) return;
    int unit_set = 1;
    bool no_tube_side = false;
    hx::JobItems job;
    std::string why;
    if (hx::read_job_items(job_path, job, why)) {
        // 2.7 counts as set 2; 0.9 becomes 0 and leaves set 1. The range is tested before the
        // cast, so a NaN or huge value is never converted.
        const float set = std::trunc(job.unit_set);
        if (set >= 1 && set <= 3) unit_set = static_cast<int>(set);
        const auto run_kind = job.items.find(23);
        no_tube_side = run_kind != job.items.end() && run_kind->second.value == 2.0f;
    }
    const ComponentNames names(program_folder, no_tube_side);
    // Within a kind the messages keep the order of the results: Warning, Error, Warning prints the
    // error, then both warnings.
    for (const std::string_view kind : kPrintedKinds)
        for (const RunMessage& m : messages)
            if (m.kind == kind)
                std::fprintf(out, "  %s\n", message_line(m, names, unit_set).c_str());
}

}  // namespace hxcli
