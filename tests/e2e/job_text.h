// Variants of the sample jobs: a job's text with scalar items changed or
// added, as an engineer edits a job file.
#pragma once

#include <fstream>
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

// A sample job run by the command-line host with items changed: its exit
// status, report text copy and results file.
struct VariantRun {
    int status = -1;
    std::string report, results;
};
inline VariantRun run_sample_variant(const std::string& sample,
                                     const std::vector<std::pair<int, std::string>>& items) {
    use_private_settings_home();
    TempFolder dir;
    const std::string job = dir.file("variant.KMT");
    {
        std::ofstream out(job, std::ios::binary);
        out << with_items(read_file(std::string(HX_SOURCE_DIR) + "/examples/" + sample + ".KMT"),
                          items);
    }
    VariantRun r;
    r.status = run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                           dir.file("stdout.txt"));
    r.report = read_file(dir.file("variant.KMX"));
    r.results = read_file(dir.file("variant.results"));
    return r;
}

}  // namespace hxtest
