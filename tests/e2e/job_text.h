// Variants of the sample jobs: a job's text with scalar items changed or
// added, as an engineer edits a job file.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {

// The job text with the value of scalar item `item` replaced, or with a
// scalar line for it added before the array part.
inline std::string with_item(std::string text, int item, const std::string& value) {
    const std::regex line(
        "^('[^'\\n]*','[^'\\n]*','[^'\\n]*','[^'\\n]*'," + std::to_string(item) + "),[^\\n]*$",
        std::regex::multiline);
    if (std::regex_search(text, line)) return std::regex_replace(text, line, "$1," + value);
    const std::string array = "'[Input-Array]'";
    const auto at = text.find(array);
    return text.insert(at, "'','','','1'," + std::to_string(item) + "," + value + "\n");
}

// The job text with each of the items set.
inline std::string with_items(std::string text,
                              const std::vector<std::pair<int, std::string>>& items) {
    for (const auto& [item, value] : items) text = with_item(text, item, value);
    return text;
}

// A job run by the command-line host: its exit status, report text copy and
// results file.
struct VariantRun {
    int status = -1;
    std::string report, results;
};
// The text of sample job `sample` (examples/<sample>.KMT).
inline std::string sample_text(const std::string& sample) {
    return read_file(std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT");
}

// The job text with change-code lines (array 18001, as "MEAS=2"), placed
// first in the array part.
inline std::string with_change_codes(std::string text, const std::vector<std::string>& lines) {
    const std::string array = "'[Input-Array]','','','',0,0\n";
    const auto at = text.find(array);
    if (at == std::string::npos) return text;
    std::string block = "'','','ChangeCodes','',18001," + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) block += "'" + l + "','',0\n";
    return text.insert(at + array.size(), block);
}

// A job text run by the command-line host.
inline VariantRun run_job_text(const std::string& text) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("variant.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << text;
    }
    VariantRun r;
    r.status = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                           dir.file("stdout.txt"));
    r.report = read_file(dir.file("variant.KMX"));
    r.results = read_file(dir.file("variant.results"));
    return r;
}

// A sample job run by the command-line host with items changed.
inline VariantRun run_sample_variant(const std::string& sample,
                                     const std::vector<std::pair<int, std::string>>& items) {
    return run_job_text(with_items(sample_text(sample), items));
}

// The elements of the array result `name` of a results file ("name,0,n"
// then n lines, one element each). The file is a log in which a result may
// be written more than once: the last writing holds the run's value. Empty
// when the file has no such line (an array of zeros is not written).
inline std::vector<double> array_of(const std::string& results, const std::string& name) {
    std::vector<double> out;
    std::istringstream in(results);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ",0,", 0) != 0) continue;
        const long n = std::strtol(line.c_str() + name.size() + 3, nullptr, 10);
        out.clear();
        for (long i = 0; i < n && std::getline(in, line); ++i)
            out.push_back(std::strtod(line.c_str(), nullptr));
    }
    return out;
}

}  // namespace hxtest
