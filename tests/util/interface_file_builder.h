// Builds application interface files for the reader's tests: the two head
// lines, a begin line, the scalar part and the array part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx::test {

inline std::string delimited(std::string_view s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// A record line: tag, text, name, flag, number, value.
inline std::string record(std::string_view tag, std::string_view text, std::string_view flag,
                          int64_t number, std::string_view value) {
    return delimited(tag) + "," + delimited(text) + ",'name'," + delimited(flag) + "," +
           std::to_string(number) + "," + std::string(value) + "\n";
}

inline std::string scalar(int64_t number, std::string_view value, std::string_view flag = "1",
                          std::string_view text = "") {
    return record("", text, flag, number, value);
}

inline std::string header(int64_t number, std::string_view count) {
    return record("", "", "", number, count);
}

// Element lines of numeric arrays.
inline std::string elements(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += "'tag','text'," + v + "\n";
    return out;
}

// Element lines of text arrays.
inline std::string text_elements(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += delimited(t) + ",'text',0\n";
    return out;
}

inline std::string head_lines() {
    return "'job of the tests'\n'Quorvanta/K-MOR 6.0'\n";
}

inline std::string begin_line(std::string_view letter = "Z", std::string_view unit_set = "1") {
    return record("[BeginApplication]", letter, "", 0, unit_set);
}

// A whole file: head lines, begin line, "[Input-Scalar]", the scalar lines,
// "[Input-Array]", the array blocks and "[Results-Scalar]".
inline std::string interface_file(std::string_view scalars, std::string_view arrays = "") {
    return head_lines() + begin_line() + record("[Input-Scalar]", "", "", 0, "0") +
           std::string(scalars) + record("[Input-Array]", "", "", 0, "0") + std::string(arrays) +
           record("[Results-Scalar]", "", "", 0, "0");
}

}  // namespace hx::test
