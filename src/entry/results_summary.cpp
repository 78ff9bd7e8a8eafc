// What one run's block of the results file says of the run.
#include "entry/results_summary.h"

#include <cstdlib>
#include <string>

namespace hx {

namespace {

// substr clamps at the line's end, so a line shorter than head compares unequal rather than
// throwing.
bool starts_with(std::string_view line, std::string_view head) {
    return line.substr(0, head.size()) == head;
}

// The text of a text result's value, `"text",0`: the text between the
// quotes (a value that is not quoted is taken as it stands).
std::string text_value(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"') {
        // The last quote closes the text: `"abc",0` has it at 4, giving abc. A lone opening quote
        // is found at 0 and leaves the value whole.
        const std::size_t close = value.rfind('"');
        if (close > 0) return std::string(value.substr(1, close - 1));
    }
    return std::string(value);
}

// strtof needs a terminated copy. It skips leading blanks and stops at the first character that is
// no part of a number, so "12.500000,F" gives 12.5.
float number_of(std::string_view text) {
    const std::string s(text);
    return std::strtof(s.c_str(), nullptr);
}

// "Message,<kind>;<number>;<component>;<value 1>;<int 1>;<value 2>;...".
ResultsSummary::Message message_of(std::string_view line) {
    ResultsSummary::Message m;
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    // The bound includes size() so that a line ending in ';' still yields its last, empty field.
    while (at <= line.size()) {
        const std::size_t semi = line.find(';', at);
        fields.push_back(line.substr(at, semi == std::string_view::npos ? semi : semi - at));
        if (semi == std::string_view::npos) break;
        at = semi + 1;
    }
    // Field 0 is "Message,<kind>". With fewer than six fields the number stays 0, which the
    // caller's test for 873 and 950 passes over.
    if (fields.size() >= 6) {
        m.number = static_cast<int>(number_of(fields[1]));
        m.value1 = number_of(fields[3]);
        m.value2 = number_of(fields[5]);
    }
    return m;
}

}  // namespace

ResultsSummary summarise_results(std::string_view block) {
    ResultsSummary s;
    std::vector<float>* array = nullptr;  // the side array whose elements follow
    long elements_left = 0;
    std::size_t at = 0;
    while (at < block.size()) {
        std::size_t end = block.find('\n', at);
        if (end == std::string_view::npos) end = block.size();
        const std::string_view line = block.substr(at, end - at);
        at = end + 1;
        // Element lines are consumed before the tags are tested, since only their position after a
        // header identifies them. array is set wherever elements_left becomes positive.
        if (elements_left > 0) {
            --elements_left;
            array->push_back(number_of(line));  // " , " (a zero element) reads 0
            continue;
        }
        if (starts_with(line, "Message,")) {
            // Without a ';' the length wraps to a huge count, which substr cuts to the rest of the
            // line.
            const std::string_view kind = line.substr(8, line.find(';') - 8);
            if (kind == "Warning")
                ++s.warning;
            else if (kind == "Limit")
                ++s.limit;
            else if (kind == "Error")
                ++s.error;
            else if (kind == "Suggestion")
                ++s.suggestion;
            else if (kind == "Note")
                ++s.note;
            const ResultsSummary::Message m = message_of(line);
            if (m.number == 873 || m.number == 950) s.mdmt_warnings.push_back(m);
        } else if (starts_with(line, "RunError,")) {
            s.stopped = true;
            s.run_error = text_value(line.substr(9));
        } else if (starts_with(line, "LostReportWrites,")) {
            s.lost_report_writes = std::atoi(std::string(line.substr(17)).c_str());
        } else if (starts_with(line, "NotFinite,\"")) {
            // In `NotFinite,"P(2)",0` the name starts at 11 and the last quote is at 15, so four
            // characters are kept.
            s.not_finite.emplace_back(line.substr(11, line.rfind('"') - 11));
        } else if (starts_with(line, "MissingForms,")) {
            const std::string_view rest = line.substr(13);
            s.missing_forms = std::string(rest.substr(0, rest.find(',')));
        } else if (starts_with(line, "MAWPSumShl,0,") || starts_with(line, "MAWPSumTube,0,")) {
            // Character 7 tells Shl from Tube. Clearing makes a repeated header replace the
            // earlier values.
            array = line[7] == 'S' ? &s.mawp_shell : &s.mawp_tube;
            array->clear();
            // Three elements; a count beyond a few is no side array of a run.
            elements_left =
                std::strtol(std::string(line.substr(line.rfind(',') + 1)).c_str(), nullptr, 10);
            // With a rejected count the following lines are tested for tags as usual.
            if (elements_left < 0 || elements_left > 16) elements_left = 0;
        } else if (starts_with(line, "MDMTSS,")) {
            // The flag tells an MDMT of 0 from none written.
            s.has_mdmt_shell = true;
            s.mdmt_shell = number_of(line.substr(7));
        } else if (starts_with(line, "MDMTTS,")) {
            s.has_mdmt_tube = true;
            s.mdmt_tube = number_of(line.substr(7));
        }
    }
    return s;
}

}  // namespace hx
