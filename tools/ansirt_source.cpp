/*
 * Collects the ratings of all groups in a zero-filled table while reading the text line by line,
 * then writes the table out as fixed-length records. A group line selects the record that the
 * following rating lines fill, so the order of lines matters within the source, but the groups
 * themselves may come in any order. The output ends at the highest group number given.
 */
#include "ansirt_source.h"

#include <algorithm>
#include <array>
#include <set>

#include "source_text.h"

namespace hx {

AnsiRtResult compile_ansi_ratings(std::string_view text, std::string_view source_name) {
    AnsiRtResult r;
    int line_no = 0;
    int group = 0;
    int last_group = 0;
    std::set<int> groups;
    std::set<int> columns_seen;
    // One element more than the highest group, so a group number is the index; element 0 is not
    // written to the file. The arrays start as zeros, which stand for no rating.
    std::vector<std::array<int16_t, kAnsiRtColumns * kAnsiRtClasses>> records(kAnsiRtMaxGroup + 1);
    auto fail = [&](const std::string& why) {
        r.ok = false;
        r.error = std::string(source_name) + ":" + std::to_string(line_no) + ": " + why;
        return r;
    };
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++line_no;
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const auto tokens = source_tokens(line);
        if (tokens.empty()) continue;
        if (tokens[0] == "group") {
            int g = 0;
            if (tokens.size() != 2 || !parse_source_number(tokens[1], g) || g < 1 ||
                g > kAnsiRtMaxGroup)
                return fail("a group line needs one group number from 1 to " +
                            std::to_string(kAnsiRtMaxGroup));
            if (!groups.insert(g).second)
                return fail("group " + std::to_string(g) + " given twice");
            group = g;
            last_group = std::max(last_group, g);
            // Temperatures must be unique within a group only, so the next group starts with an
            // empty set.
            columns_seen.clear();
            continue;
        }
        if (group == 0) return fail("a rating line before the first group line");
        if (tokens.size() != 1 + kAnsiRtClasses)
            return fail("a rating line needs a temperature and 7 class values");
        float temp = 0;
        if (!parse_source_number(tokens[0], temp)) return fail("the temperature is not a number");
        int column = -1;
        // Whole degrees are exact in a float, so equality is enough. 650 gives column 6.
        for (int i = 0; i < kAnsiRtColumns; ++i)
            if (kAnsiRtTemperatures[i] == temp) column = i;
        if (column < 0) return fail("the temperature is not one of the 24 table columns");
        if (!columns_seen.insert(column).second) return fail("a temperature given twice");
        for (int c = 0; c < kAnsiRtClasses; ++c) {
            const std::string_view tok = tokens[1 + c];
            int v = 0;
            // A written 0 is refused below, so a 0 in the file can only mean that there is no
            // rating.
            if (tok == "-") {
                v = 0;
            } else if (!parse_source_number(tok, v) || v < 1 || v > 32767) {
                return fail("a rating is not a whole number from 1 to 32767");
            }
            // Class by class, 24 temperatures each: class 300 (c = 1) at 650 F (column 6) is
            // element 30.
            records[group][kAnsiRtColumns * c + column] = static_cast<int16_t>(v);
        }
    }
    if (last_group == 0) {
        line_no = 0;
        return fail("the source gives no group");
    }
    // The zero fill supplies the second half of each record. Groups 1 and 3 alone give three
    // records, 2016 bytes, with the second all 0.
    r.bytes.assign(static_cast<std::size_t>(last_group) * kAnsiRtRecordBytes, 0);
    for (int g = 1; g <= last_group; ++g) {
        unsigned char* rec = r.bytes.data() + static_cast<std::size_t>(g - 1) * kAnsiRtRecordBytes;
        for (int k = 0; k < kAnsiRtColumns * kAnsiRtClasses; ++k) {
            const uint16_t u = static_cast<uint16_t>(records[g][k]);
            // Low byte first, whatever the byte order of the machine: 285 is stored as 29, 1.
            rec[2 * k] = static_cast<unsigned char>(u & 0xff);
            rec[2 * k + 1] = static_cast<unsigned char>(u >> 8);
        }
    }
    r.ok = true;
    return r;
}

}  // namespace hx
