/*
 * Keeps the numbered message texts and puts values and units into them. On first use
 * message_catalog parses the built-in source into a vector sorted by number, which
 * find_message_text then searches by halving. One placeholder reader serves both the parser, which
 * refuses a text with a bad brace, and the two functions that rewrite a text, which copy such a
 * brace as it stands. Units come from a small table, searched by key and indexed by unit set.
 */
#include "message_catalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace hxcli {

// The catalogue's source text, built in from data/messages/messages.txt.
extern const char kMessageCatalogSource[];

namespace {

struct UnitKey {
    std::string_view key;
    std::array<std::string_view, 3> unit;  // unit sets 1, 2, 3
};

// The units of the engine's values in each unit set: lengths in inches or
// millimetres, pressures in psi, N/mm2 or kg/cm2, stresses in psi, N/mm2 or
// kg/mm2, temperatures in degrees Fahrenheit or Celsius.
constexpr UnitKey kUnits[] = {
    {"len", {"in", "mm", "mm"}},
    {"area", {"in2", "mm2", "mm2"}},
    {"press", {"psi", "N/mm2", "kg/cm2"}},
    {"stress", {"psi", "N/mm2", "kg/mm2"}},
    {"temp", {"F", "C", "C"}},
    {"force", {"lbf", "N", "kgf"}},
    {"angle", {"deg", "deg", "deg"}},
};

const UnitKey* find_unit(std::string_view key) {
    for (const UnitKey& u : kUnits)
        if (u.key == key) return &u;
    return nullptr;
}

// One placeholder "{n}" or "{n:key}" at the start of `s`: its value number
// (1 or 2), its unit key and its length; length 0 when `s` does not start
// with a well-formed placeholder.
struct Placeholder {
    int value = 0;
    std::string_view key;
    std::size_t length = 0;
};

Placeholder placeholder_at(std::string_view s) {
    Placeholder p;
    // The size test comes first so that s[1] here and s[2] below can be read.
    if (s.size() < 3 || s[0] != '{' || (s[1] != '1' && s[1] != '2')) return p;
    const std::size_t close = s.find('}');
    if (close == std::string_view::npos) return p;
    if (close == 2) {
        p = {s[1] - '0', {}, 3};
    } else if (s[2] == ':') {
        // In "{1:len}" the brace closes at 6, so the key is the 3 characters from index 3 and the
        // length is 7. "{1:}" gives an empty key, which matches no table entry.
        const std::string_view key = s.substr(3, close - 3);
        if (!find_unit(key)) return p;
        p = {s[1] - '0', key, close + 1};
    }
    return p;
}

// The text with each placeholder replaced by what `show` makes of it.
template <typename Show>
std::string replace_placeholders(std::string_view text, Show show) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Placeholder p = placeholder_at(text.substr(i));
        // Copying one character when nothing matches keeps the loop moving and leaves a malformed
        // brace in the text.
        if (p.length == 0) {
            out += text[i++];
            continue;
        }
        out += show(p);
        i += p.length;
    }
    return out;
}

std::string line_fault(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

bool parse_message_catalog(std::string_view source, std::vector<MessageText>& out,
                           std::string& why) {
    out.clear();
    int line_number = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        // The last line may lack its newline. Then end is npos, and end + 1 would wrap to 0 and
        // hand back the same source for ever.
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        ++line_number;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::size_t i = 0;
        long number = 0;
        // Nine digits at most keep the number within an int for the cast below. A tenth digit is
        // left unread and fails the test for a blank.
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && i < 9)
            number = number * 10 + (line[i++] - '0');
        if (i == 0 || number <= 0) {
            why = line_fault(line_number, "no message number at the start");
            return false;
        }
        if (i == line.size() || (line[i] != ' ' && line[i] != '\t')) {
            why = line_fault(line_number, "a blank and a text must follow the number");
            return false;
        }
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::string_view text = line.substr(i);
        // Trailing spaces are already cut, so "12 " fails the test above; a number followed only
        // by tabs gets here.
        if (text.empty()) {
            why = line_fault(line_number, "no text");
            return false;
        }
        // Strictly rising numbers are what the binary search in find_message_text relies on.
        if (!out.empty() && number <= out.back().number) {
            why = line_fault(line_number, "message " + std::to_string(number) +
                                              " is not above the one before it");
            return false;
        }
        for (std::size_t j = text.find('{'); j != std::string_view::npos;
             j = text.find('{', j + 1)) {
            if (placeholder_at(text.substr(j)).length == 0) {
                why = line_fault(line_number,
                                 "a placeholder other than {1}, {2}, {1:unit}, {2:unit}");
                return false;
            }
        }
        out.push_back({static_cast<int>(number), std::string(text)});
    }
    return true;
}

const std::vector<MessageText>& message_catalog() {
    // A catalogue that does not read leaves the texts empty; the tests read
    // the same file and fail on it.
    static const std::vector<MessageText> catalog = [] {
        std::vector<MessageText> c;
        std::string why;
        // A failed parse leaves the lines before the fault in c, so they are cleared to avoid a
        // partial catalogue.
        if (!parse_message_catalog(kMessageCatalogSource, c, why)) c.clear();
        return c;
    }();
    return catalog;
}

const MessageText* find_message_text(int number) {
    const std::vector<MessageText>& c = message_catalog();
    const auto it = std::lower_bound(c.begin(), c.end(), number,
                                     [](const MessageText& m, int n) { return m.number < n; });
    // lower_bound gives the first number not below the one sought: with 10 and 20 stored, 15 lands
    // on 20 and yields nullptr.
    return it != c.end() && it->number == number ? &*it : nullptr;
}

std::string_view message_unit(std::string_view key, int unit_set) {
    const UnitKey* u = find_unit(key);
    if (!u || unit_set < 1 || unit_set > 3) return {};
    return u->unit[static_cast<std::size_t>(unit_set - 1)];
}

std::string message_value(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(value));
    return buf;
}

std::string fill_message_text(std::string_view text, float value1, float value2, int unit_set) {
    return replace_placeholders(text, [&](const Placeholder& p) {
        std::string s = message_value(p.value == 1 ? value1 : value2);
        const std::string_view unit = message_unit(p.key, unit_set);
        // A plain "{1}" has an empty key and so gets no unit; "{1:press}" with 150 in unit set 3
        // becomes "150 kg/cm2".
        if (!unit.empty()) (s += ' ') += unit;
        return s;
    });
}

std::string describe_message_text(std::string_view text) {
    return replace_placeholders(text, [](const Placeholder& p) {
        std::string s = p.value == 1 ? "*v1*" : "*v2*";
        if (!p.key.empty()) {
            const std::string_view us = message_unit(p.key, 1), si = message_unit(p.key, 2);
            (s += " (") += us;
            // A unit that is the same in both sets is named once: "{2:angle}" becomes "*v2*
            // (deg)".
            if (si != us) (s += " or ") += si;
            s += ')';
        }
        return s;
    });
}

}  // namespace hxcli
