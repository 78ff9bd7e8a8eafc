// The table of the vocabulary files (VOCAB_FILE_TABLE): for each file its
// name, and for each of its up to six blocks the number of records and the
// length of an entry. Blocks that are not listed have no records. Entry
// lengths are counted in four-character words, as the packed areas are laid
// out in words.
//
// Header-only data, shared by the vocabulary loader and the build-time
// compiler of the vocabulary files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hx {

inline constexpr int kVocabBlocks = 6;
inline constexpr int kVocabRecordLength = 80;  // characters of a record of the file

struct VocabFileRow {
    std::string_view name;                          // 8 characters, blank-padded when compared
    std::array<int32_t, kVocabBlocks> records;      // records (entries) of each block
    std::array<int32_t, kVocabBlocks> entry_words;  // entry length of each block, in words

    // The file's total number of records: the sum of the block counts.
    constexpr int32_t total_records() const {
        int32_t n = 0;
        for (int32_t r : records) n += r;
        return n;
    }
    // Characters of an entry of block k (1..6); 0 outside.
    constexpr int32_t entry_length(int block) const {
        return block >= 1 && block <= kVocabBlocks ? 4 * entry_words[block - 1] : 0;
    }
    // Entries of block k (1..6); 0 outside.
    constexpr int32_t block_records(int block) const {
        return block >= 1 && block <= kVocabBlocks ? records[block - 1] : 0;
    }
    // Characters of the packed vocabulary.
    constexpr int64_t packed_size() const {
        int64_t n = 0;
        for (int b = 0; b < kVocabBlocks; ++b) n += int64_t{records[b]} * 4 * entry_words[b];
        return n;
    }
    // Character position (from 1) of entry i of block k in the packed
    // vocabulary; 0 when the block or the entry does not exist.
    constexpr int64_t entry_position(int block, int entry) const {
        if (block < 1 || block > kVocabBlocks || entry < 1 || entry > records[block - 1]) return 0;
        int64_t pos = 1;
        for (int b = 0; b < block - 1; ++b) pos += int64_t{records[b]} * 4 * entry_words[b];
        return pos + int64_t{entry - 1} * 4 * entry_words[block - 1];
    }
};

inline constexpr std::array<VocabFileRow, 15> VOCAB_FILE_TABLE = {{
    {"A_VOCAB", {100, 200, 50, 50, 300, 0}, {10, 5, 3, 2, 20, 0}},
    {"B_BVCOMP", {140, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},
    {"B_BVOC", {70, 30, 30, 30, 25, 210}, {20, 10, 6, 3, 1, 6}},
    {"B_BVOD", {135, 520, 50, 50, 0, 0}, {20, 10, 6, 3, 0, 0}},
    {"B_BVOS", {165, 100, 50, 60, 50, 210}, {20, 10, 6, 3, 1, 6}},
    {"B_BVOW", {1000, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},
    {"C_VOCAB", {200, 50, 50, 0, 0, 0}, {20, 6, 4, 0, 0, 0}},
    {"H_HVOW", {1000, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},
    {"H_VOCAB", {25, 90, 50, 50, 50, 0}, {10, 5, 3, 2, 20, 0}},
    {"N_VOCAB", {50, 100, 50, 25, 0, 0}, {20, 15, 6, 4, 0, 0}},
    {"P_VOCAB", {100, 100, 150, 0, 0, 0}, {10, 4, 20, 0, 0, 0}},
    {"Q_VOCAB", {100, 150, 0, 0, 0, 0}, {20, 6, 0, 0, 0, 0}},
    {"R_VOCAB", {25, 80, 225, 0, 0, 0}, {20, 10, 4, 0, 0, 0}},
    {"V_VOCAB", {50, 150, 0, 0, 0, 0}, {20, 6, 0, 0, 0, 0}},
    {"J_VOCAB", {350, 10, 0, 0, 0, 0}, {8, 20, 0, 0, 0, 0}},
}};

// The row of a file name, compared as an 8-character blank-padded text
// (a longer name is cut to 8); null when no row has that name.
constexpr const VocabFileRow* find_vocab_row(std::string_view name) {
    auto trimmed8 = [](std::string_view s) {
        if (s.size() > 8) s = s.substr(0, 8);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    const std::string_view key = trimmed8(name);
    for (const VocabFileRow& row : VOCAB_FILE_TABLE)
        if (trimmed8(row.name) == key) return &row;
    return nullptr;
}

// The totals and packed sizes of the table, as the vocabulary areas rely on.
static_assert(find_vocab_row("B_BVOC")->total_records() == 395);
static_assert(find_vocab_row("B_BVOC")->packed_size() == 13020);
static_assert(find_vocab_row("B_BVOD")->total_records() == 755);
static_assert(find_vocab_row("B_BVOD")->packed_size() == 33400);
static_assert(find_vocab_row("B_BVOS")->total_records() == 635);
static_assert(find_vocab_row("B_BVOS")->packed_size() == 24360);
static_assert(find_vocab_row("A_VOCAB")->packed_size() == 33000);
static_assert(find_vocab_row("B_BVCOMP")->packed_size() == 11200);
static_assert(find_vocab_row("B_BVOW")->packed_size() == 80000);
static_assert(find_vocab_row("C_VOCAB")->packed_size() == 18000);
static_assert(find_vocab_row("H_HVOW")->packed_size() == 80000);
static_assert(find_vocab_row("H_VOCAB")->packed_size() == 7800);
static_assert(find_vocab_row("N_VOCAB")->packed_size() == 11600);
static_assert(find_vocab_row("P_VOCAB")->packed_size() == 17600);
static_assert(find_vocab_row("Q_VOCAB")->packed_size() == 11600);
static_assert(find_vocab_row("R_VOCAB")->packed_size() == 8800);
static_assert(find_vocab_row("V_VOCAB")->packed_size() == 7600);
static_assert(find_vocab_row("J_VOCAB")->packed_size() == 12000);
static_assert(find_vocab_row("H_VOCAB")->total_records() == 265);
static_assert(find_vocab_row("J_VOCAB")->total_records() == 360);
static_assert(find_vocab_row("B_BVOC")->entry_position(1, 70) == 5521);
static_assert(find_vocab_row("B_BVOC")->entry_position(2, 1) == 5601);
static_assert(find_vocab_row("B_BVOC")->entry_position(6, 210) + 24 - 1 == 13020);

}  // namespace hx
