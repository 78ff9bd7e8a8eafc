/*
 * Reads and writes single values in a settings file of "[section]" and "key=value" lines, and
 * works out where a user's settings file lives. Both directions load the whole file through
 * read_lines and classify lines with section_of and entry_of, so they agree on what counts as a
 * section or an entry. Reading returns the first match or the fallback. Writing changes or adds
 * one line in memory, then puts the complete text in a temporary file and renames it over the
 * target. Nothing is cached between calls.
 */
#include "platform/profile/profile_strings.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "util/file_calls.h"

namespace hx {

namespace {

// A settings file is small; a larger file is not read past this many lines.
constexpr std::size_t kMaxLines = 10000;

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only, whatever the locale: "Paths" equals "PATHS", while bytes outside a to
// z must match exactly.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The file's lines, read in one open through the engine's counted file calls.
std::vector<std::string> read_lines(const std::string& path, bool& found) {
    std::vector<std::string> lines;
    std::string bytes;
    found = read_whole_file(path.c_str(), bytes);
    std::size_t at = 0;
    while (found && at < bytes.size() && lines.size() < kMaxLines) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        // Steps past the line feed. For "a\r\nb" the first line ends at 2 and loses its CR, the
        // next starts at 3, and at then becomes 5 and ends the loop. A final line feed adds no
        // empty line.
        at = end + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing.
bool section_of(std::string_view line, std::string_view& name) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[') return false;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    // The name is a view into the caller's line and lives no longer than it. In "[ab]" close is 3,
    // so two characters are taken; text after the bracket is ignored.
    name = trim(line.substr(1, close - 1));
    return true;
}

// The key and value of a "key=value" line, or nothing (comments start with ';').
bool entry_of(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    // The first '=' splits the line, so "a=b=c" has the value "b=c". A ';' further along belongs
    // to the value.
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return true;
}

}  // namespace

std::string read_profile_string(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view fallback) {
    bool found = false;
    const std::vector<std::string> lines =
        path.empty() ? std::vector<std::string>{} : read_lines(path, found);
    bool in_section = false;
    for (const std::string& line : lines) {
        std::string_view name, k, v;
        if (section_of(line, name)) {
            // Each header sets this afresh, so a section that appears twice is searched in both
            // places.
            in_section = same_name(name, section);
        } else if (in_section && entry_of(line, k, v) && same_name(k, key)) {
            // One enclosing pair of quotes is removed after trimming, which lets a quoted value
            // keep its outer blanks. The size test leaves a lone quote as it is.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            return std::string(v);
        }
    }
    return std::string(fallback);
}

bool write_profile_string(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view value) {
    if (path.empty() || section.empty() || key.empty()) return false;
    // A value holding a line end would break the file's structure.
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    bool found = false;
    std::vector<std::string> lines = read_lines(path, found);
    const std::string entry = std::string(key) + "=" + std::string(value);

    bool in_section = false;
    bool done = false;
    std::size_t insert_at = lines.size();  // after the last entry of the section
    bool section_seen = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string_view name, k, v;
        if (section_of(lines[i], name)) {
            // Only the first section of that name is updated. A key added there is also the one
            // the reader meets first.
            if (in_section) break;  // the section ended without the key
            in_section = same_name(name, section);
            if (in_section) {
                section_seen = true;
                insert_at = i + 1;
            }
        } else if (in_section) {
            if (entry_of(lines[i], k, v)) {
                if (same_name(k, key)) {
                    // The views k and v point into this string and must not be used after the
                    // assignment.
                    lines[i] = entry;
                    done = true;
                } else {
                    // Moves past entries only, so a new key goes before trailing blank or comment
                    // lines. With "[A]", "x=1", an empty line and "[B]", a new key of A is
                    // inserted at index 2, right after "x=1".
                    insert_at = i + 1;
                }
            }
        }
    }
    if (!done) {
        if (section_seen) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
        } else {
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(entry);
        }
    }

    std::error_code ec;
    const std::filesystem::path target(path);
    // A bare file name has no parent to create. An error here is not tested, because opening the
    // temporary file below then fails and reports it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Placed beside the target so that the rename stays within one file system; the process id
    // keeps two processes from sharing a temporary file.
    const std::string temp = path + ".new" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const std::string& line : lines) out << line << '\n';
        // Flushed before the test so that a failed write of buffered data, as on a full disk,
        // shows up while the old file is still untouched.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed by now. The rename replaces the target
    // in one step, and a reader sees either the old or the new text.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::string user_settings_path(std::string_view file_name) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (xdg && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // Without an absolute folder the result is empty, which read_profile_string answers with
        // the fallback and write_profile_string with false.
        if (!home || home[0] != '/') return {};
        folder = std::string(home) + "/.config";
    }
    if (folder.back() != '/') folder += '/';
    return folder + "hxmech/" + std::string(file_name);
}

}  // namespace hx
