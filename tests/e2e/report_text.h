// The report of a sample job run by the command-line host, as text lines,
// and a page cut out of it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/engine_library.h"
#include "e2e/run_program.h"

namespace hxtest {

// Run a sample job through the command-line host; the report's text copy
// and the results file are left in `dir`.
inline void run_sample(const TempFolder& dir, const std::string& name) {
    const std::string job = dir.file(name + ".KMT");
    copy_file(std::string(HX_SOURCE_DIR) + "/examples/" + name + ".KMT", job);
    ASSERT_EQ(run_program({HX_CLI, "run", job, "--program", HX_PROGRAM_DIR, "--quiet"},
                          dir.file("stdout.txt")),
              0);
}

// The sample jobs of examples/, by name without the extension, sorted.
inline std::vector<std::string> sample_job_names() {
    std::vector<std::string> names;
    for (const std::string& f : names_in(std::string(HX_SOURCE_DIR) + "/examples"))
        if (f.ends_with(".KMT")) names.push_back(f.substr(0, f.size() - 4));
    return names;
}

// A sample's name as a test name ('-' is no character of one).
inline std::string test_name_of(const ::testing::TestParamInfo<std::string>& info) {
    std::string id = info.param;
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The `count` report lines from the first line that holds `title` (empty
// when no line does).
inline std::string page_from(const std::vector<std::string>& lines, const std::string& title,
                             std::size_t count) {
    std::string page;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(title) == std::string::npos) continue;
        for (std::size_t k = i; k < lines.size() && k < i + count; ++k) page += lines[k] + "\n";
        break;
    }
    return page;
}

// The report lines from the one holding `first` to the one holding `last`,
// trailing blanks removed.
inline std::string lines_between(const std::string& report, const std::string& first,
                                 const std::string& last) {
    std::istringstream in(report);
    std::string out;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.find(first) != std::string::npos) inside = true;
        if (!inside) continue;
        out += line + "\n";
        if (line.find(last) != std::string::npos) break;
    }
    return out;
}

// The first number after `caption` in `text`, from position `from` on; NaN
// when the caption is not there or no number follows it.
inline double number_after(const std::string& text, const std::string& caption,
                           std::size_t from = 0) {
    const std::size_t at = text.find(caption, from);
    if (at == std::string::npos) return std::nan("");
    std::istringstream in(text.substr(at + caption.size()));
    double v = std::nan("");
    in >> v;
    return v;
}

// The last value the results file gives the name (text results keep their
// quotes and the trailing ",0").
inline std::string last_result(const std::string& results, const std::string& name) {
    std::string value;
    for (const std::string& line : lines_of(results))
        if (line.rfind(name + ",", 0) == 0) value = line.substr(name.size() + 1);
    return value;
}

// The numbers on the first line of `text` that holds `caption`, after it.
inline std::vector<double> numbers_after(const std::string& text, const std::string& caption) {
    std::vector<double> out;
    const std::size_t at = text.find(caption);
    if (at == std::string::npos) return out;
    const std::size_t end = text.find('\n', at);
    std::istringstream in(text.substr(at + caption.size(), end - at - caption.size()));
    for (std::string word; in >> word;) {
        char* stop = nullptr;
        const double v = std::strtod(word.c_str(), &stop);
        if (stop != word.c_str() && *stop == '\0') out.push_back(v);
    }
    return out;
}

}  // namespace hxtest
