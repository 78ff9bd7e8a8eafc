/*
 * Turns the text of a numeric table into packed single-precision bytes in one pass over its lines.
 * Divide directives first fill a divisor for each listed column, each row is then scaled and
 * collected, and the bytes are built only after the row count has been checked. The first refusal
 * ends the work with ok false and no bytes.
 */
#include "row_table_source.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

#include "source_text.h"
#include "util/binary_record.h"

namespace hx {

RowTableResult compile_row_table(std::string_view text, std::string_view source_name, int32_t rows,
                                 int32_t columns) {
    RowTableResult result;
    const std::string name(source_name);
    if (rows <= 0 || columns <= 0) {
        result.error = name + ": the row and column counts must be positive";
        return result;
    }
    const auto ncols = static_cast<std::size_t>(columns);
    std::vector<double> divisor(ncols, 1.0);
    // A separate flag marks the listed columns, because a divisor of 1 given by a directive looks
    // the same as the default.
    std::vector<bool> divided(ncols, false);
    std::vector<float> values;
    int32_t rows_read = 0;

    auto fail = [&](std::size_t line_no, const std::string& reason) {
        result.error = name + ":" + std::to_string(line_no) + ": " + reason;
        return result;
    };

    std::size_t line_no = 0;
    std::size_t pos = 0;
    // The bound is <= so that empty text, or text ending in a newline, gives one last empty line,
    // which is passed over as blank.
    while (pos <= text.size()) {
        const std::size_t eol = text.find('\n', pos);
        const std::size_t stop = eol == std::string_view::npos ? text.size() : eol;
        std::string_view line = text.substr(pos, stop - pos);
        ++line_no;
        pos = stop + 1;
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> t = source_tokens(line);
        if (!t.empty() && t[0] == "divide") {
            // Rows are scaled as they are read, so a later divisor would miss the earlier ones.
            if (rows_read > 0) return fail(line_no, "a directive must come before the first row");
            if (t.size() < 3) return fail(line_no, "\"divide\" needs a divisor and columns");
            double d = 0;
            if (!parse_source_number(t[1], d) || !(d > 0))
                return fail(line_no, "\"" + std::string(t[1]) + "\" is not a positive divisor");
            for (std::size_t i = 2; i < t.size(); ++i) {
                int32_t c = 0;
                if (!parse_source_number(t[i], c) || c < 1 || c > columns)
                    return fail(line_no, "column \"" + std::string(t[i]) + "\" is outside 1.." +
                                             std::to_string(columns));
                // "divide 1000 1 3" sets divisor[0] and divisor[2], and a row 2500 7 500 is then
                // stored as 2.5 7 0.5.
                const auto k = static_cast<std::size_t>(c - 1);
                if (divided[k])
                    return fail(line_no, "column " + std::to_string(c) + " is divided twice");
                divided[k] = true;
                divisor[k] = d;
            }
        } else if (!t.empty()) {
            if (t.size() != ncols)
                return fail(line_no, "a row needs " + std::to_string(columns) + " values, not " +
                                         std::to_string(t.size()));
            if (rows_read == rows)
                return fail(line_no, "more than " + std::to_string(rows) + " rows");
            for (std::size_t k = 0; k < ncols; ++k) {
                double v = 0;
                if (!parse_source_number(t[k], v))
                    return fail(line_no, "\"" + std::string(t[k]) + "\" is not a finite number");
                const double scaled = v / divisor[k];
                // Tested in double before narrowing: 1e39 is a finite double but beyond the range
                // of float, and a divisor below 1 can push a smaller value past it too.
                if (std::fabs(scaled) > std::numeric_limits<float>::max())
                    return fail(line_no,
                                "\"" + std::string(t[k]) + "\" is not finite in single precision");
                values.push_back(static_cast<float>(scaled));
            }
            ++rows_read;
        }
        if (eol == std::string_view::npos) break;
    }
    // Surplus rows are refused where they occur; a shortfall shows only at the end of the text, so
    // this message carries no line number.
    if (rows_read != rows) {
        result.error = name + ": the table has " + std::to_string(rows_read) + " rows, not " +
                       std::to_string(rows);
        return result;
    }

    ByteWriter w;
    for (float v : values) w.f32(v);
    result.bytes = w.bytes();
    result.ok = true;
    return result;
}

}  // namespace hx
