// Compiler of the vocabulary files from their readable sources.
#include "vocab_source.h"

#include <charconv>
#include <map>
#include <utility>

#include "util/vocab_table.h"

namespace hx {

namespace {

// The whole token must be consumed, so "12x" fails, and so does the empty token of a line that
// ends too early.
bool parse_int(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Cuts the next token off the front of rest, where the caller reads on. A double quote also ends a
// token and stays in rest, so 2 5"AB" gives 2, then 5, and leaves "AB" with its quotes. At the end
// of the line the token is empty.
std::string_view next_token(std::string_view& rest) {
    std::size_t b = 0;
    while (b < rest.size() && (rest[b] == ' ' || rest[b] == '\t')) ++b;
    std::size_t e = b;
    while (e < rest.size() && rest[e] != ' ' && rest[e] != '\t' && rest[e] != '"') ++e;
    const std::string_view token = rest.substr(b, e - b);
    rest.remove_prefix(e);
    return token;
}

}  // namespace

// Works in two passes: the source lines are checked and kept in a map by block and entry, then
// each slot of the table row is written out from that map. Source order therefore does not matter,
// and no record exists until the whole source has been accepted.
VocabFileResult compile_vocab_file(std::string_view text, std::string_view source_name,
                                   std::string_view file_name) {
    VocabFileResult result;
    const VocabFileRow* row = find_vocab_row(file_name);
    if (!row) {
        result.error = std::string(source_name) + ": \"" + std::string(file_name) +
                       "\" is not a vocabulary file of the vocabulary table";
        return result;
    }
    const auto fail = [&](int line, const std::string& reason) {
        result.error = std::string(source_name) + ":" + std::to_string(line) + ": " + reason;
        result.records.clear();
        return result;
    };

    std::map<std::pair<int, int>, std::pair<std::string, int>>
        entries;  // (block, entry) -> text, line
    int line_no = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++line_no;
        // Without this, the carriage return of a CRLF line would be refused as text after the
        // closing quote, and a blank line would be read as a bad block number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view rest = line;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        // A "#" counts only as the first character after the blanks, so one inside the quoted text
        // is kept.
        if (rest.empty() || rest.front() == '#') continue;

        const std::string_view block_text = next_token(rest);
        const std::string_view entry_text = next_token(rest);
        int block = 0, entry = 0;
        if (!parse_int(block_text, block))
            return fail(line_no, "\"" + std::string(block_text) + "\" is not a block number");
        if (!parse_int(entry_text, entry))
            return fail(line_no, "\"" + std::string(entry_text) + "\" is not an entry number");
        // Any int can arrive here, so block_records must answer 0 or less for a number that is not
        // a block.
        if (row->block_records(block) <= 0)
            return fail(line_no, "block " + std::to_string(block) + " is not a block of " +
                                     std::string(row->name));
        if (entry < 1 || entry > row->block_records(block))
            return fail(line_no, "entry " + std::to_string(entry) + " is outside 1.." +
                                     std::to_string(row->block_records(block)) + " of block " +
                                     std::to_string(block));
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        const std::size_t open = rest.find('"');
        const std::size_t close = rest.rfind('"');
        // Without a quote open is npos, and with a lone quote close equals open; both are refused.
        // "A "B" C" gives the body A "B" C, and "" is accepted as an empty text.
        if (open != 0 || close == open)
            return fail(line_no, "the text of block " + std::to_string(block) + " entry " +
                                     std::to_string(entry) + " is not between double quotes");
        for (char c : rest.substr(close + 1))
            if (c != ' ' && c != '\t') return fail(line_no, "text after the closing quote");
        const std::string_view body = rest.substr(open + 1, close - open - 1);
        // Bytes of 128 and above are negative where char is signed and fail the first test; where
        // it is unsigned they fail the second.
        for (char c : body)
            if (c < ' ' || c > '~')
                return fail(line_no, "a character outside printable ASCII in the text");
        // Trailing blanks count here although they are cut from the record later: with a limit of
        // 4, "ABCD " is refused.
        if (static_cast<int>(body.size()) > row->entry_length(block))
            return fail(line_no, "the text has " + std::to_string(body.size()) +
                                     " characters; entries of block " + std::to_string(block) +
                                     " hold " + std::to_string(row->entry_length(block)));
        const auto key = std::make_pair(block, entry);
        if (const auto it = entries.find(key); it != entries.end())
            return fail(line_no, "block " + std::to_string(block) + " entry " +
                                     std::to_string(entry) + " is already given on line " +
                                     std::to_string(it->second.second));
        entries.emplace(key, std::make_pair(std::string(body), line_no));
    }

    for (int block = 1; block <= kVocabBlocks; ++block) {
        for (int entry = 1; entry <= row->block_records(block); ++entry) {
            // A slot without an entry still gets an empty record, since skipping it would shift
            // the later ones. If block 1 has 3 records, entry 1 of block 2 is records[3].
            std::string record;
            if (const auto it = entries.find({block, entry}); it != entries.end())
                record = it->second.first;
            while (!record.empty() && record.back() == ' ') record.pop_back();
            result.records.push_back(std::move(record));
        }
    }
    result.ok = true;
    return result;
}

}  // namespace hx
