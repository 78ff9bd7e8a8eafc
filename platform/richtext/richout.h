// The rich-text report library: our own stand-in. The engine hands it every
// report page (template path, form key and field text) and the page,
// component, table-of-contents and section marks when rich-text output is on.
//
// This stand-in builds no rich-text document. It is off by default; when a
// test switches it on, it records every call with its arguments, so that the
// hand-off can be checked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hx::richout {

// Non-zero when rich-text output is on.
int IsRTFEnabled();
// A report page: full path of the template file, the 8-character form key,
// and the field values separated by character 3 (NUL-terminated texts).
void ParseRTF(const char* template_path, const char* key, const char* fields);
void SectionStart(const char* name);
void SectionEnd();
void PageBreak();
void ComponentBreak();
void TOCBreak();

// --- the stand-in's own controls ----------------------------------------
struct Call {
    std::string function;           // "ParseRTF", "SectionStart", ...
    std::vector<std::string> args;  // the texts it was given, in order
};
// Switch rich-text output on or off (off when the library is loaded).
void set_enabled(bool on);
// The calls recorded since the last clear (at most kMaxRecordedCalls; later
// calls are counted in dropped_calls only).
inline constexpr std::size_t kMaxRecordedCalls = 4096;
const std::vector<Call>& recorded_calls();
std::size_t dropped_calls();
void clear_recorded_calls();

}  // namespace hx::richout
