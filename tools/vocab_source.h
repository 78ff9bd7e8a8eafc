// Compiler of the vocabulary files (B_BVOC, B_BVOS, B_BVOD, ...) from their
// readable sources.
//
// Source format: one line per authored entry, `block entry "text"`: the
// block (1..6) and the entry's number within the block (from 1), then the
// text between double quotes (the text runs from the first to the last quote
// of the line, so it may itself hold quotes). Lines that begin with "#" are
// comments; blank lines are allowed. The result is the vocabulary file: one
// 80-character record per entry of every block, in block order, as many
// records as the file's row of the vocabulary table counts; an entry that
// the source does not give is a blank record. Records are written without
// their trailing blanks (the loader pads every line to 80 characters).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct VocabFileResult {
    bool ok = false;
    std::vector<std::string> records;  // every record of the file, in order, when ok
    std::string error;                 // "<source>:<line>: <reason>" when not ok
};

// Compile the source of vocabulary `file_name`; `source_name` names the source
// in error messages. Refused: a file name with no row in the vocabulary table,
// a block or entry outside the file's blocks, an entry given twice, a text
// longer than its block's entries, a text with a character outside printable
// ASCII, a line without a quoted text, and anything but blanks after the text.
VocabFileResult compile_vocab_file(std::string_view text, std::string_view source_name,
                                   std::string_view file_name);

}  // namespace hx
