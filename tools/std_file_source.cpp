/*
 * Builds an array of single-precision words from sparse numbered lines and packs it into bytes.
 * The array starts as zeros, each line that passes its checks sets one word, and a parallel array
 * keeps the number of the line that set it. Lines may come in any order, and a source without
 * entries is accepted and gives all zeros.
 */
#include "std_file_source.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "source_text.h"
#include "util/binary_record.h"

namespace hx {

StdFileResult compile_std_file(std::string_view text, std::string_view source_name,
                               int32_t word_count) {
    StdFileResult result;
    const std::string name(source_name);
    if (word_count <= 0) {
        result.error = name + ": the word count must be positive";
        return result;
    }
    std::vector<float> words(static_cast<std::size_t>(word_count), 0.0f);
    // Line numbers start at 1, so 0 means that the word has not been given yet. A word given the
    // value 0 still counts as given.
    std::vector<std::size_t> defined_at(static_cast<std::size_t>(word_count), 0);

    auto fail = [&](std::size_t line_no, const std::string& reason) {
        result.error = name + ":" + std::to_string(line_no) + ": " + reason;
        return result;
    };

    std::size_t line_no = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t eol = text.find('\n', pos);
        const std::size_t stop = eol == std::string_view::npos ? text.size() : eol;
        std::string_view line = text.substr(pos, stop - pos);
        ++line_no;
        pos = stop + 1;
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> t = source_tokens(line);
        if (!t.empty()) {
            if (t.size() < 2) return fail(line_no, "a word number needs a value");
            if (t.size() > 2)
                return fail(line_no,
                            "unexpected text after the value: \"" + std::string(t[2]) + "\"");
            // Read as 64 bits so that a number too large for 32, such as 3000000000, gets the
            // range message below and not this one.
            int64_t n = 0;
            if (!parse_source_number(t[0], n))
                return fail(line_no, "\"" + std::string(t[0]) + "\" is not a word number");
            if (n < 1 || n > word_count)
                return fail(line_no, "word " + std::string(t[0]) + " is outside 1.." +
                                         std::to_string(word_count));
            // Parsed straight into a float, so a value such as 1e39, which only a double can hold,
            // is refused here.
            float v = 0.0f;
            if (!parse_source_number(t[1], v))
                return fail(line_no,
                            "\"" + std::string(t[1]) + "\" is not a finite single-precision value");
            const auto index = static_cast<std::size_t>(n - 1);
            if (defined_at[index] != 0)
                return fail(line_no, "word " + std::to_string(n) + " is already given on line " +
                                         std::to_string(defined_at[index]));
            defined_at[index] = line_no;
            words[index] = v;
        }
        if (eol == std::string_view::npos) break;
    }

    ByteWriter w;
    for (float v : words) w.f32(v);
    result.bytes = w.bytes();
    result.ok = true;
    return result;
}

}  // namespace hx
