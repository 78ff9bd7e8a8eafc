// The plain-text copy of a report file (extension ".KMX"): every page line
// keeps its 80-character text and loses the TAB, the line-control character
// and the mark string behind it; the picture lines ("$$$") are left out, and
// so are lines that begin with "[Page break]" (exactly that case). The marks
// stay as they are.
//
// This routine depends on nothing else of the engine: the report file writes
// the copy with it as the report is written, when the host asks for that.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace hx {

// Lines are read up to 254 characters; a longer line is split into pieces
// that count as lines of their own. Each is cut at its first TAB and written
// followed by CR LF. The destination is created (emptied) first; when it
// cannot be created nothing happens, and when the source cannot be opened
// it stays empty. Returns whether the destination was written.
bool copy_report_text(const std::string& source, const std::string& destination);

// The same copy made from a report's bytes as they come, in pieces of any
// size: a line is copied when its line end comes; the start of a line that
// the bytes so far leave open is kept until the rest of it comes, or until
// `finish` (the report's last line without a line end). The copy of all
// the bytes of a report, given in any pieces, is the copy_report_text of
// the report.
class ReportTextCopier {
  public:
    explicit ReportTextCopier(std::FILE* out) : out_(out) {}
    void add(std::string_view bytes);
    // Everything `in` holds from where it stands, read through `block`;
    // false when a read failed (the copy is then cut short).
    bool add_file(std::FILE* in, std::span<char> block);
    void finish();
    // Whether every line so far was written.
    bool ok() const { return ok_; }

  private:
    void copy_line(std::string_view line);
    std::FILE* out_;
    std::string carried_;
    bool ok_ = true;
};

}  // namespace hx
