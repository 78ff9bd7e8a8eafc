// The vocabulary loader: report wording that the engine supplies itself
// (labels, short texts, component names) comes from vocabulary files of the
// report language. LOAD_VOCABULARY reads one file of 80-character records and
// packs its entries block after block into a caller's area, each entry cut to
// its block's length, so that entry i of block k is found by arithmetic.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "util/fixed_text.h"
#include "util/vocab_table.h"

namespace hx {

// Load the vocabulary file `file_name` (8 characters, blank-padded) of type
// `file_type` (its first three characters; "LAN" places it in the language
// folder with the report language's extension) into `destination`.
//
// The file is read whole on the vocabulary unit (RUN_UNITS cell 51), once
// per run and report language: a second load in the run unpacks the copy
// read first. Its records are its lines, each cut to 80 characters, as a
// formatted unit reads them. Nothing is ever
// written past the destination or past the file's packed size. What is not
// loaded is blanked:
//   - a file name in no row of the table: the whole destination is blanked
//     and a console line names the file;
//   - a file that does not open: the host hears of the failed open, and the
//     packed extent of the destination is blanked;
//   - a file that ends early: the entries read are kept, the rest of the
//     packed extent is blanked and a console line says where the file ended.
void LOAD_VOCABULARY(std::string_view file_name, std::string_view file_type,
                     std::span<char> destination);

template <std::size_t N>
void LOAD_VOCABULARY(std::string_view file_name, std::string_view file_type,
                     FixedText<N>& destination) {
    LOAD_VOCABULARY(file_name, file_type, std::span<char>(destination.data(), N));
}

// Entry i of block k of a packed vocabulary laid out by `row`: its
// characters in the area, or an empty text when the block or the entry does
// not exist or lies outside the area.
std::string_view vocab_entry(const VocabFileRow& row, std::string_view area, int block, int entry);
std::span<char> vocab_entry(const VocabFileRow& row, std::span<char> area, int block, int entry);

// The area from the start of entry i of block k to the area's end, for a
// field wider than one entry that reads on into the following entries (the
// report writers hand a W field the entry's start and let its width decide);
// empty when the entry does not exist.
std::string_view vocab_from(const VocabFileRow& row, std::string_view area, int block, int entry);

// Entries of the three vocabularies of the design run (VOCAB_BVOC,
// VOCAB_BVOS, VOCAB_BVOD): read-only views, and writable ones for the
// routines that edit names in place.
std::string_view BVOC_ENTRY(int block, int entry);
std::string_view BVOS_ENTRY(int block, int entry);
std::string_view BVOD_ENTRY(int block, int entry);
std::string_view BVOC_FROM(int block, int entry);
std::string_view BVOS_FROM(int block, int entry);
std::string_view BVOD_FROM(int block, int entry);
std::span<char> bvoc_entry_chars(int block, int entry);
std::span<char> bvos_entry_chars(int block, int entry);

}  // namespace hx
