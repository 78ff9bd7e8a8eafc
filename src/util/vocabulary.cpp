// The vocabulary loader and the entry accessors of the packed vocabularies.
#include "util/vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/engine_state.h"
#include "run/file_units.h"
#include "run/run_services.h"
#include "util/text_helpers.h"

namespace hx {

namespace {

constexpr int kVocabUnitCell = 51;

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

// The lines of a text file held whole, read as a formatted unit reads them:
// each line without its line end (and a CR before it), cut to the record
// length; a last line without a line end still counts. A line is a view of
// the text.
class LineReader {
  public:
    LineReader(std::string_view text, std::size_t limit) : text_(text), limit_(limit) {}
    bool next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        const void* feed = std::memchr(text_.data() + at_, '\n', text_.size() - at_);
        const std::size_t end =
            feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data())
                 : text_.size();
        line = text_.substr(at_, std::min(end - at_, limit_));
        at_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t limit_;
    std::size_t at_ = 0;
};

// The whole vocabulary file name.type of the report language, read once per
// run on the vocabulary unit; null when it cannot be read (the host has heard
// of the failed open).
const std::string* vocabulary_file(int64_t unit, std::string_view file_name,
                                   std::string_view type) {
    std::string key = trimmed_name(file_name) + "." + std::string(type);
    if (type == "LAN") {
        FixedText<3>& lang = engine().language_code;
        if (lang.blank()) lang = "ENG";  // as the unit opener reads a blank code
        key += "/" + std::string(lang.trimmed());
    }
    std::vector<VOCABULARIES::FileCopy>& files = engine().vocab.files;
    for (const VOCABULARIES::FileCopy& f : files) {
        if (f.key != key) continue;
        close_unit(unit, false);  // the unit is taken as a read of the file takes it
        return &f.bytes;
    }
    std::string bytes;
    if (!read_data_file(unit, file_name, type, 1, bytes)) return nullptr;
    files.push_back({std::move(key), std::move(bytes)});
    return &files.back().bytes;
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
    const std::string* bytes = vocabulary_file(unit, file_name, type);
    if (!bytes) {
        blank(destination, 1, packed_end);
        return;
    }

    LineReader lines(*bytes, kVocabRecordLength);
    int64_t position = 1;
    int block = 1;
    int64_t block_limit = row->block_records(1);
    int64_t length = row->entry_length(1);
    std::string_view record;
    const int64_t total = row->total_records();
    for (int64_t i = 1; i <= total; ++i) {
        if (!lines.next(record)) {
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
        if (i > block_limit) break;                     // a block with no records ends the loading
        if (position + length - 1 > packed_end) break;  // never past the destination
        // The entry: the record read as 80 characters (a short line padded
        // with blanks), cut to the entry length.
        if (length > 0) {
            const std::size_t entry =
                std::min<std::size_t>(static_cast<std::size_t>(length), kVocabRecordLength);
            const std::size_t text = std::min(entry, record.size());
            char* to = destination.data() + (position - 1);
            std::memcpy(to, record.data(), text);
            std::memset(to + text, ' ', entry - text);
        }
        position += length;
    }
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
