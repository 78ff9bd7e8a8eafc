// Compiler of the report forms: authored form sources (one ".frm" file per
// form, data/forms/<prefix>/<nnnn>.frm) packed into a form library and its
// index file, in the layout the form-page writer reads.
//
// Source format (see data/forms/README.md): optional comment lines at the top
// that begin with '%'; then header line 1, header line 2 and up to 24 page
// lines (missing page lines at the end are blank), each at most 80 printable
// ASCII characters; column 80 of a page line is its line-control character.
// Trailing blanks carry no meaning and are not stored.
//
// Library: the stored form texts one after another, in the order of their
// numbers; each is its lines, each ended by a line feed. Index: one 32-bit
// little-endian signed integer per form number 1 .. F (F the highest number
// given): entry 0 is 0, entry k (1 to F-1) the offset of the last byte of
// forms 1 .. k together (so a number that no source gives holds no bytes).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

inline constexpr int kMaxFormNumber = 200;
inline constexpr std::size_t kMaxStoredForm = 2050;

struct FormSourceResult {
    bool ok = false;
    std::string text;   // the stored form text when ok
    std::string error;  // "<source>:<line>: <reason>" when not ok
};

// Compile one form source; `source_name` names it in error messages. A line
// longer than 80 characters, a character that is not printable ASCII (a TAB
// included), more than 24 page lines, fewer than the two header lines, or a
// stored text longer than 2050 bytes is refused.
FormSourceResult compile_form_source(std::string_view text, std::string_view source_name);

struct FormLibraryResult {
    bool ok = false;
    std::vector<unsigned char> library;
    std::vector<unsigned char> index;
    std::string error;
};

// Pack stored form texts by form number (1 to 200, gaps allowed) into a
// library and its index.
FormLibraryResult pack_form_library(const std::map<int, std::string>& forms);

// The form number of a source file name "nnnn.frm" (four digits, 0001 to
// 0200), or 0 for any other name.
int form_number_of_source_name(std::string_view file_name);

// Is the text a form-library prefix (four characters: A-Z, 0-9, '_') or a
// language code (three letters A-Z)?
bool is_form_prefix(std::string_view prefix);
bool is_language_code(std::string_view code);

}  // namespace hx
