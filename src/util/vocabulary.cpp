// The vocabulary loader and the entry accessors of the packed vocabularies.
#include "util/vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/text_helpers.h"

namespace hx {

namespace {

constexpr int kVocabUnitCell = 51;
constexpr std::string_view kVocabOpenCode = "DFSEORZZ";

std::string trimmed_name(std::string_view name) {
    if (name.size() > 8) name = name.substr(0, 8);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

void blank(std::span<char> area, int64_t from, int64_t to) {
    // Characters from..to (1-based, inclusive), cut at the area's end.
    const int64_t last = std::min<int64_t>(to, static_cast<int64_t>(area.size()));
    for (int64_t p = std::max<int64_t>(from, 1); p <= last; ++p) area[p - 1] = ' ';
}

const VocabFileRow& row_of(std::string_view name) {
    return *find_vocab_row(name);
}

}  // namespace

void LOAD_VOCABULARY(std::string_view file_name, std::string_view file_type,
                     std::span<char> destination) {
    const VocabFileRow* row = find_vocab_row(file_name);
    if (!row) {
        blank(destination, 1, static_cast<int64_t>(destination.size()));
        SEND_HOST_LINE("ZELKA - Vocabulary " + trimmed_name(file_name) +
                       " is not a vocabulary file: nothing loaded");
        return;
    }
    const int64_t packed_end =
        std::min<int64_t>(row->packed_size(), static_cast<int64_t>(destination.size()));

    // The vocabulary unit as the run environment numbers it (cell n holds n
    // once the units are initialised).
    int64_t unit = engine().units.cell(kVocabUnitCell);
    if (unit < 1 || unit > kMaxUnit) unit = kVocabUnitCell;

    const std::string_view type = file_type.substr(0, std::min<std::size_t>(3, file_type.size()));
    if (OPEN_CLOSE_UNIT(1, unit, file_name, type, 1, kVocabRecordLength, kVocabOpenCode) != 0) {
        blank(destination, 1, packed_end);
        return;
    }

    int64_t position = 1;
    int block = 1;
    int64_t block_limit = row->block_records(1);
    int64_t length = row->entry_length(1);
    std::string record;
    const int64_t total = row->total_records();
    for (int64_t i = 1; i <= total; ++i) {
        if (!unit_read_line(unit, record)) {
            blank(destination, position, packed_end);
            SEND_HOST_LINE("ZELKA - Vocabulary " + trimmed_name(file_name) + " ends after record " +
                           std::to_string(i - 1) + " of " + std::to_string(total));
            break;
        }
        while (i > block_limit) {
            ++block;
            if (block > kVocabBlocks || row->block_records(block) <= 0) break;
            length = row->entry_length(block);
            block_limit += row->block_records(block);
        }
        if (i > block_limit) break;  // a block with no records ends the loading
        // The record read as 80 characters: a short line is padded with blanks.
        record.resize(kVocabRecordLength, ' ');
        if (position + length - 1 > packed_end) break;  // never past the destination
        MOVEC(length, record, 1, destination, position);
        position += length;
    }
    close_unit(unit, false);
}

std::string_view vocab_entry(const VocabFileRow& row, std::string_view area, int block, int entry) {
    const int64_t pos = row.entry_position(block, entry);
    const int64_t len = row.entry_length(block);
    if (pos < 1 || pos + len - 1 > static_cast<int64_t>(area.size())) return {};
    return area.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

std::span<char> vocab_entry(const VocabFileRow& row, std::span<char> area, int block, int entry) {
    const int64_t pos = row.entry_position(block, entry);
    const int64_t len = row.entry_length(block);
    if (pos < 1 || pos + len - 1 > static_cast<int64_t>(area.size())) return {};
    return area.subspan(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

std::string_view vocab_from(const VocabFileRow& row, std::string_view area, int block, int entry) {
    const int64_t pos = row.entry_position(block, entry);
    if (pos < 1 || pos > static_cast<int64_t>(area.size())) return {};
    return area.substr(static_cast<std::size_t>(pos - 1));
}

std::string_view BVOC_FROM(int block, int entry) {
    return vocab_from(row_of("B_BVOC"), engine().vocab.bvoc.view(), block, entry);
}
std::string_view BVOS_FROM(int block, int entry) {
    return vocab_from(row_of("B_BVOS"), engine().vocab.bvos.view(), block, entry);
}
std::string_view BVOD_FROM(int block, int entry) {
    return vocab_from(row_of("B_BVOD"), engine().vocab.bvod.view(), block, entry);
}

std::string_view BVOC_ENTRY(int block, int entry) {
    return vocab_entry(row_of("B_BVOC"), engine().vocab.bvoc.view(), block, entry);
}
std::string_view BVOS_ENTRY(int block, int entry) {
    return vocab_entry(row_of("B_BVOS"), engine().vocab.bvos.view(), block, entry);
}
std::string_view BVOD_ENTRY(int block, int entry) {
    return vocab_entry(row_of("B_BVOD"), engine().vocab.bvod.view(), block, entry);
}
std::span<char> bvoc_entry_chars(int block, int entry) {
    FixedText<13020>& a = engine().vocab.bvoc;
    return vocab_entry(row_of("B_BVOC"), std::span<char>(a.data(), a.width), block, entry);
}
std::span<char> bvos_entry_chars(int block, int entry) {
    FixedText<24360>& a = engine().vocab.bvos;
    return vocab_entry(row_of("B_BVOS"), std::span<char>(a.data(), a.width), block, entry);
}

}  // namespace hx
