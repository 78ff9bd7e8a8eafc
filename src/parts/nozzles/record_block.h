// The record block the nozzle calculations hand on: words 1 to 120 of a
// nozzle's host (a cylinder, head or cover) or of its neck, taken from the
// record buffers once the host is loaded or the neck computed, and read by
// the opening reinforcement (UG-37 to UG-45), the neck check, the
// pressure-area method, the opening's MAWP, the dome and nozzle rings and the
// nozzle flange.
//
// In the test builds with the unwritten-word check (data/checked_words.h)
// each word of the block carries its written/unwritten mark, copied with it
// from the record buffer, so a word its owner cleared and never filled is
// logged where a routine reads it from the block, under that routine's name.
// The release build keeps plain floats: the block is a cell array.
#pragma once

#include <cstdint>

#include "data/checked_words.h"
#include "data/component_records.h"
#include "data/word_copy.h"

namespace hx {

inline constexpr int kBlockWords = 120;

using RecordBlock = CheckedWords<kBlockWords, kOriginRecord>;

// Word n (counted from 1) of a block, read at the caller's place; 0 beyond
// its end.
inline float block_word(const RecordBlock& block, int n,
                        const ReadPlace& at = ReadPlace::current()) {
    return block.has(n) ? read_word(block, n, at) : 0.0f;
}

// Words 1 to 120 of the read buffer: the record of the component last
// loaded, which the load stamped with that component's number.
RecordBlock block_from_read_buffer();

// Words 1 to 120 of the write buffer: the record of `component` that the
// calculation just stored. A word it cleared and never filled is marked as
// that component's word, as the store marks it.
RecordBlock block_from_write_buffer(int64_t component);

// The block into words first .. first + count - 1 of `to` (count at most 120),
// each word with its mark: a copy is no read.
template <class Words>
void copy_block(Words& to, long long first, const RecordBlock& block, int count = kBlockWords) {
    for (int n = 1; n <= count; ++n) copy_word(to, first + n - 1, block, n);
}

}  // namespace hx
