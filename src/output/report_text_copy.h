// The plain-text copy of a report file (extension ".KMX"): every page line
// keeps its 80-character text and loses the TAB, the line-control character
// and the mark string behind it; the picture lines ("$$$") are left out, and
// so are lines that begin with "[Page break]" (exactly that case). The marks
// stay as they are.
//
// This routine depends on nothing else of the engine: the command-line host
// builds it in as well, to leave the plain-text copy beside the report.
#pragma once

#include <string>

namespace hx {

// Lines are read up to 254 characters; a longer line is split into pieces
// that count as lines of their own. Each is cut at its first TAB and written
// followed by CR LF. The destination is created (emptied) first; when it
// cannot be created nothing happens, and when the source cannot be opened
// it stays empty. Returns whether the destination was written.
bool copy_report_text(const std::string& source, const std::string& destination);

}  // namespace hx
