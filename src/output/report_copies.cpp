/*
 * Builds file names for copies of a report and hands the reading and writing to copy_report_text
 * or copy_picture_file. Every entry point closes the run's report file before copying, since lines
 * still in its buffer would be absent from the copy. Where base names are given, that happens even
 * if the checks then find nothing to copy.
 */
#include "output/report_copies.h"

#include <algorithm>
#include <cstdio>

#include "entry/entry.h"
#include "output/report_file.h"
#include "output/report_text_copy.h"
#include "run/language.h"
#include "runhost.h"

namespace hx {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    // The size test must come first: this form of std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The path with the extension of its file name replaced (or added).
std::string with_extension(const std::string& path, const std::string& extension) {
    const std::size_t sep = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: "jobs.d/R1" has dot 4 and separator 6,
    // so it becomes "jobs.d/R1.BFD".
    const bool has_ext = dot != std::string::npos && (sep == std::string::npos || dot > sep);
    return (has_ext ? path.substr(0, dot) : path) + extension;
}

bool exists(const std::string& path) {
    return file_exists(path.c_str()) != 0;
}

}  // namespace

void write_text_copy() {
    close_report_file();  // the copy reads what the run has written
    copy_report_text(report_file_path(),
                     std::string(get_job_folder()) + std::string(get_job_name()) + ".KMX");
}

int32_t export_report_text(const std::string& destination_base, const std::string& source_base) {
    runhost_notice();
    close_report_file();
    if (destination_base.empty() || source_base.empty() || !exists(source_base + ".KMO")) return 0;
    copy_report_text(source_base + ".KMO", destination_base + ".KMX");
    return 1;
}

void save_report_as(const std::string& destination_base, const std::string& source_base,
                    int32_t copy_flag) {
    runhost_notice();
    close_report_file();
    if (destination_base.empty() || source_base.empty() || !exists(source_base + ".KMO")) return;
    if (copy_flag != 0) copy_report_file(source_base + ".KMO", destination_base + ".KMO");
}

void copy_report_file(const std::string& source, const std::string& destination) {
    close_report_file();
    // This compares spelling only; copy_picture_file catches two names for one file.
    if (equal_ignoring_case(source, destination)) return;
    const std::string drawing = with_extension(destination, ".BFD");
    // Must precede the copy, which creates the destination and would make this test false.
    if (exists(drawing) && !exists(destination)) std::remove(drawing.c_str());
    // Mode 2 appends, neither deleting the destination nor writing an empty header.
    copy_picture_file(source, destination, 2);
}

}  // namespace hx
