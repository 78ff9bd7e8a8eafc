/*
 * Turns the text of one form source into its stored form, and joins stored forms, keyed by number,
 * into a library with an index of offsets. The caller first gets the number from the file name,
 * then compiles the text, and packs once the forms are collected in a map. Both results start with
 * ok false and set it just before the last return, so an early return needs only its error text.
 */
#include "form_source.h"

#include <limits>

#include "util/binary_record.h"

namespace hx {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr int kHeaderLines = 2;
constexpr int kPageLines = 24;

std::string where(std::string_view source, std::size_t line) {
    return std::string(source) + ":" + std::to_string(line) + ": ";
}

}  // namespace

FormSourceResult compile_form_source(std::string_view text, std::string_view source_name) {
    FormSourceResult r;
    std::vector<std::string> lines;
    std::size_t line_no = 0, first_line_no = 0;
    bool in_comments = true;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++line_no;
        // The carriage return must go before the character check below, which refuses code 13.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (in_comments && line.starts_with("%")) continue;
        if (in_comments) first_line_no = line_no;
        in_comments = false;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u > 0x7e) {
                r.error = where(source_name, line_no) +
                          "only printable ASCII characters are allowed (found code " +
                          std::to_string(u) + ")";
                return r;
            }
        }
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Measured after the trailing blanks are gone, so 80 characters followed by blanks still
        // pass.
        if (line.size() > kLineWidth) {
            r.error = where(source_name, line_no) + "the line is longer than 80 characters";
            return r;
        }
        if (lines.size() == kHeaderLines + kPageLines) {
            if (line.empty()) continue;  // blank lines after the page
            r.error = where(source_name, line_no) + "more than 24 page lines";
            return r;
        }
        lines.emplace_back(line);
    }
    if (lines.size() < kHeaderLines) {
        r.error = where(source_name, line_no) + "a form needs its two header lines";
        return r;
    }
    lines.resize(kHeaderLines + kPageLines);
    for (const std::string& l : lines) {
        r.text += l;
        r.text += '\n';
    }
    // Lines within the width can still add up to too much: 26 full lines take 26 * 81 = 2106
    // bytes. The size concerns the whole form, so the message points to its first header line.
    if (r.text.size() > kMaxStoredForm) {
        r.error = where(source_name, first_line_no) + "the form holds " +
                  std::to_string(r.text.size()) + " bytes; at most 2050 fit a form buffer";
        r.text.clear();
        return r;
    }
    r.ok = true;
    return r;
}

FormLibraryResult pack_form_library(const std::map<int, std::string>& forms) {
    FormLibraryResult r;
    if (forms.empty()) {
        r.error = "no forms to pack";
        return r;
    }
    if (forms.begin()->first < 1 || forms.rbegin()->first > kMaxFormNumber) {
        r.error = "form numbers run from 1 to 200";
        return r;
    }
    const int highest = forms.rbegin()->first;
    ByteWriter index;
    index.i32(0);
    std::string library;
    // Forms of 100 bytes at 1 and 50 bytes at 3 give the entries 0, 99, 99: number 2 adds nothing,
    // so the offset repeats. The highest form gets no entry of its own; it ends where the library
    // ends.
    for (int n = 1; n <= highest; ++n) {
        if (auto it = forms.find(n); it != forms.end()) library += it->second;
        if (library.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
            r.error = "the library is too large for its index";
            return r;
        }
        // Entry n: the last byte of forms 1 .. n.
        if (n < highest) index.i32(static_cast<int32_t>(library.size()) - 1);
    }
    r.library.assign(library.begin(), library.end());
    r.index = index.bytes();
    r.ok = true;
    return r;
}

// The digits are read as decimal, so "0012.frm" gives 12. 0 can stand for refusal because form
// numbers begin at 1.
int form_number_of_source_name(std::string_view file_name) {
    if (file_name.size() != 8 || !file_name.ends_with(".frm")) return 0;
    int n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (file_name[i] < '0' || file_name[i] > '9') return 0;
        n = n * 10 + (file_name[i] - '0');
    }
    return n >= 1 && n <= kMaxFormNumber ? n : 0;
}

bool is_form_prefix(std::string_view prefix) {
    if (prefix.size() != 4) return false;
    for (char c : prefix)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool is_language_code(std::string_view code) {
    if (code.size() != 3) return false;
    for (char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

}  // namespace hx
