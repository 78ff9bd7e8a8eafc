/*
 * Reads the text in one pass and packs the binary file once the last line has been accepted. The
 * columns line fixes which record value each field fills; a flange line then appends a dimension
 * record, and a same line gives an existing record a further key. Both enter their key in one map
 * from flange to record number, and the directories are built from that map after the pass. A line
 * can refer only to what stands above it, and the first refused line ends the work with its number
 * in the message.
 */
#include "ansidm_source.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <system_error>
#include <tuple>

#include "material/flange_dimension_file.h"
#include "source_text.h"
#include "util/binary_record.h"

namespace hx {
namespace {

// Index (1-based) of a value in a list, 0 when absent.
template <std::size_t N>
int index_of(const float (&list)[N], float v, std::size_t count = N) {
    // Matches by exact float equality, so a source value must parse to the very float in the list.
    // The v > 0 test keeps a zero from matching, even where the list holds one.
    for (std::size_t i = 0; i < count; ++i)
        if (list[i] == v && v > 0) return static_cast<int>(i + 1);
    return 0;
}

// Flange key: series (0 A, 1 B), class index, size index.
using Key = std::tuple<int, int, int>;

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

AnsidmResult compile_ansidm(std::string_view text, std::string_view source_name) {
    AnsidmResult result;
    const std::string name(source_name);
    // Hands back a copy of result, so a caller can write return fail(...). The flag ok is still
    // false at that point because it is set only after the whole file is built.
    auto fail = [&](std::size_t line_no, const std::string& reason) {
        result.error = name + ":" + std::to_string(line_no) + ": " + reason;
        result.bytes.clear();
        return result;
    };

    std::vector<int> columns;  // record value numbers of the fields
    std::vector<std::array<float, kAnsiDimWords>> records;
    std::map<Key, int32_t> record_of;  // flange -> record number
    // Filled together with record_of and read only for the messages about a repeated flange.
    std::map<Key, std::size_t> line_of;

    // Series, class and size of a flange line or alias, from three tokens.
    auto parse_key = [&](std::string_view s, std::string_view c, std::string_view z, Key& key,
                         std::string& error) {
        if (s != "A" && s != "B") {
            error = "the series " + quoted(s) + " is neither A nor B";
            return false;
        }
        float cls = 0, size = 0;
        // Text that is not a number and a number missing from the list both give index 0, and so
        // the same message.
        const int j = parse_source_number(c, cls) ? index_of(kAnsiClassValues, cls) : 0;
        if (j == 0) {
            error = "the class " + quoted(c) + " is not one of the file's classes";
            return false;
        }
        const int i = parse_source_number(z, size) ? index_of(kAnsiNominalSizes, size) : 0;
        if (i == 0) {
            error = "the size " + quoted(z) + " is not one of the file's nominal pipe sizes";
            return false;
        }
        key = Key{s == "B" ? 1 : 0, j, i};
        return true;
    };

    std::size_t line_no = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t eol = text.find('\n', pos);
        // A last line without a newline runs to text.size(); pos then moves one past that, which
        // ends the loop.
        const std::size_t stop = eol == std::string_view::npos ? text.size() : eol;
        std::string_view line = text.substr(pos, stop - pos);
        ++line_no;
        pos = stop + 1;
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> t = source_tokens(line);
        if (eol == std::string_view::npos) pos = text.size() + 1;
        if (t.empty()) continue;

        if (t[0] == "columns") {
            if (!columns.empty()) return fail(line_no, "the columns are already given");
            if (!records.empty()) return fail(line_no, "the columns must come before the flanges");
            if (t.size() < 2) return fail(line_no, "the columns line names no value");
            // One longer than the record, so that a value number 1..23 indexes it directly. The
            // range check below has to come before the lookup.
            std::array<bool, kAnsiDimWords + 1> seen{};
            for (std::size_t k = 1; k < t.size(); ++k) {
                int v = 0;
                if (!parse_source_number(t[k], v) || v < 1 || v > kAnsiDimWords)
                    return fail(line_no, quoted(t[k]) + " is not a record value 1..23");
                if (seen[static_cast<std::size_t>(v)])
                    return fail(line_no, "value " + std::to_string(v) + " is listed twice");
                seen[static_cast<std::size_t>(v)] = true;
                columns.push_back(v);
            }
            continue;
        }

        if (t[0] == "same") {
            if (t.size() != 6 || t[4] != "as")
                return fail(line_no, "expected: same SERIES CLASS SIZE as CLASS");
            Key key, target;
            std::string error;
            if (!parse_key(t[1], t[2], t[3], key, error)) return fail(line_no, error);
            // The target takes its series and size from the flange itself; only the class differs,
            // from t[5].
            if (!parse_key(t[1], t[5], t[3], target, error)) return fail(line_no, error);
            if (record_of.count(key))
                return fail(line_no,
                            "this flange is already given on line " + std::to_string(line_of[key]));
            const auto it = record_of.find(target);
            if (it == record_of.end())
                return fail(line_no, "the class " + std::string(t[5]) +
                                         " flange of this size is not given above");
            // Copies the record number and adds no record. The target may itself come from a same
            // line: if class 600 already shares record 50 and class 400 is given as 600, class 400
            // gets 50 too.
            record_of[key] = it->second;
            line_of[key] = line_no;
            continue;
        }

        if (columns.empty()) return fail(line_no, "a flange line before the columns line");
        // This exact count makes t[0] to t[2] and t[3 + k] below valid. The message tests for
        // fewer than three tokens first, since the unsigned subtraction would wrap around.
        if (t.size() != 3 + columns.size())
            return fail(line_no, "expected " + std::to_string(columns.size()) +
                                     " values after series, class and size, found " +
                                     std::to_string(t.size() < 3 ? 0 : t.size() - 3));
        Key key;
        std::string error;
        if (!parse_key(t[0], t[1], t[2], key, error)) return fail(line_no, error);
        if (record_of.count(key))
            return fail(line_no,
                        "this flange is already given on line " + std::to_string(line_of[key]));
        std::array<float, kAnsiDimWords> rec{};
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const std::string_view field = t[3 + k];
            float v = 0.0f;
            if (field != "-" && !parse_source_number(field, v))
                return fail(line_no, quoted(field) + " is neither a finite number nor \"-\"");
            // The column number, not the field position, picks the cell: with columns 1 2 3 4 5 6
            // 7 10 11 13 the eighth field (k = 7) is value 10 and goes to rec[9].
            rec[static_cast<std::size_t>(columns[k] - 1)] = v;
        }
        records.push_back(rec);
        // The size is taken after the push, so the first flange gets exactly
        // kAnsiFirstDimensionRecord.
        record_of[key] = static_cast<int32_t>(kAnsiFirstDimensionRecord + records.size() - 1);
        line_of[key] = line_no;
    }

    // The directories: row r of series s is record 20 s + r.
    std::array<std::array<int32_t, kAnsiDimWords>, 2 * kAnsiDirectoryRecords> dir{};
    // Cells of flanges that the source does not give stay 0. Rows and columns are 1-based: a
    // series B flange in directory row 3 belongs to record 23, which is dir[22].
    for (const auto& [key, rec] : record_of) {
        const auto [series, j, i] = key;
        const int row = series * kAnsiDirectoryRecords + ansi_directory_row(i, j);
        dir[static_cast<std::size_t>(row - 1)]
           [static_cast<std::size_t>(ansi_directory_column(i) - 1)] = rec;
    }
    // The record numbers stored in the directories hold only for this order: directories first,
    // then the dimension records as they were pushed. Both kinds of row have kAnsiDimWords values.
    ByteWriter w;
    for (const auto& row : dir)
        for (int32_t v : row) w.i32(v);
    for (const auto& rec : records)
        for (float v : rec) w.f32(v);
    result.bytes = w.bytes();
    // Flanges given by a same line are not counted, as they add no record.
    result.flanges = static_cast<int>(records.size());
    result.ok = true;
    return result;
}

}  // namespace hx
