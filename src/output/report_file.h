// The report file of a design run: named after the output name with the
// extension ".KMO" ("OUTPUT.KMO" when the output name is empty), in the
// report folder (the job folder unless the host names another). Pages and marks are appended to it; the file is opened at the
// first of them and stays open until the run ends (close_report_file). Lines
// end with a carriage return and a line feed.
//
// Also the file copies of the report output: the picture-file copy that
// builds the report's drawing file, and the joining of file-name texts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace hx {

// The report folder followed by the output name, or by "OUTPUT" when the output
// name is empty (or not a plain name): the report's files add ".KMO", ".BFD".
std::string report_base_path();
// report_base_path() + ".KMO".
std::string report_file_path();

// The run's report file for one page or mark: opened for appending when the
// run has not opened it yet, and left open. A file that cannot be opened (or
// a line that cannot be written) counts as a lost report write
// (FORM_WRITER_STATE::lost_report_writes), once per page or mark.
class ReportFile {
  public:
    ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    bool is_open() const { return file_ != nullptr; }
    // The line followed by CR LF.
    void write_line(std::string_view line);
    // Lines that carry their own line ends, written as they are.
    void write_text(std::string_view text);

  private:
    void note_failed_write();
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Close the run's report file, writing what is still buffered; a failure
// then counts as a lost report write (unless a failed write of the file was
// counted already). Nothing when it is not open. Done at the end of the
// output section and of every run, and before the report is read or copied.
void close_report_file();

// End the plain-text copy that the report file writes beside itself when
// the host asks for one (HXMECH_REPORT_TEXT_COPY): its last line out, the
// file closed. A copy that could not be made or written whole counts as one
// lost report write. Done at the end of the output section and at the start
// and end of every run; nothing when no copy is being made.
void end_report_text_copy();

// Append the lines to the report file, each followed by CR LF. Returns false,
// writing nothing, when the file cannot be opened.
bool append_report_lines(std::span<const std::string> lines);
bool append_report_line(std::string_view line);

// Copy a picture file by appending it to the destination (created when
// missing, never truncated). Mode 1 deletes an existing destination first;
// mode 3 with a missing source appends an empty drawing-file header of 104
// zero bytes. Only the bytes the source holds when it is opened are copied,
// and a file is never appended to itself (nothing is done, result 0).
// Returns 0, -1 when a file cannot be opened, read or written, or 12 when no
// copy buffer can be had.
int32_t copy_picture_file(const std::string& source, const std::string& destination, int32_t mode);

// The first text followed by the second.
std::string join_strings(std::string_view first, std::string_view second);

}  // namespace hx
