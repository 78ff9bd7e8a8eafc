// rowtable_compile SOURCE OUTPUT ROWS COLUMNS
//
// Build-time compiler of a row table (N_HORSUP): reads the commented text
// source and writes ROWS x COLUMNS single-precision words (see
// row_table_source.h). Exits 1 with a message naming the source file and
// line when the source is refused, 2 on bad usage or a file that cannot be
// read or written.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "row_table_source.h"
#include "tool_files.h"

namespace {

bool parse_count(std::string_view s, int32_t& n) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && n > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: rowtable_compile SOURCE OUTPUT ROWS COLUMNS\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    int32_t rows = 0, columns = 0;
    if (!parse_count(argv[3], rows) || !parse_count(argv[4], columns)) {
        std::cerr << "rowtable_compile: the row and column counts must be positive numbers\n";
        return 2;
    }

    std::string text;
    if (!hx::read_text_file(source, text)) {
        std::cerr << "rowtable_compile: " << source << ": cannot be read\n";
        return 2;
    }

    const hx::RowTableResult result = hx::compile_row_table(text, source, rows, columns);
    if (!result.ok) {
        std::cerr << "rowtable_compile: " << result.error << "\n";
        return 1;
    }

    if (!hx::write_file_in_place("rowtable_compile", output, result.bytes)) return 2;
    return 0;
}
