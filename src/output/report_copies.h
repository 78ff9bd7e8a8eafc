// Copies of a finished report for the host: the plain-text copy under the
// job's name, the export of a plain-text copy and the report saved under
// another name. No step of a design run calls them.
#pragma once

#include <cstdint>
#include <string>

namespace hx {

// The plain-text copy of this run's report file (report_file_path()) as the
// job folder's file named by the job name with the extension ".KMX".
void write_text_copy();

// After the host notice (service 29), copy source_base + ".KMO" as plain
// text to destination_base + ".KMX". Returns 0 when a path is empty or the
// report does not exist, else 1.
int32_t export_report_text(const std::string& destination_base, const std::string& source_base);

// After the host notice, when both paths are given and source_base + ".KMO"
// exists: with copy_flag non-zero, copy_report_file to destination_base +
// ".KMO". (No printer fonts are held, so none are released.)
void save_report_as(const std::string& destination_base, const std::string& source_base,
                    int32_t copy_flag);

// Copy a report file to another name, appending to an existing destination.
// Nothing happens when the names are equal ignoring case. When the
// destination's drawing file (its name with the extension ".BFD") exists
// while the destination report does not, that drawing file is deleted first.
void copy_report_file(const std::string& source, const std::string& destination);

}  // namespace hx
