/*
 * Reads pairs of index and property files into a list of materials, and matches and formats its
 * entries for printing. Each index is unpacked into codes, and the place of a code is also the
 * place of its record in the property file; the code inside the record has to agree. The texts
 * come from fixed character ranges of the record. Nothing here reports an error: a file that
 * cannot be read just adds no materials.
 */
#include "material_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "material/material_record.h"

namespace hx {
namespace {

// Field widths of a list line: code, name, UNS number, chart, two blanks
// between the fields.
constexpr std::size_t kCodeWidth = 5;
constexpr std::size_t kUnsWidth = 6;
constexpr std::size_t kChartWidth = 6;
// 80 - 5 - 6 - 6 - 6 leaves 57 columns for the name.
constexpr std::size_t kNameWidth = kListWidth - kCodeWidth - kUnsWidth - kChartWidth - 3 * 2;

// A file that cannot be opened gives an empty vector, which the size checks in carried_materials
// then turn away.
std::vector<unsigned char> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Characters first..last (1-based) of the record text, without the blanks
// around them.
std::string text_field(const MaterialRecord& r, std::size_t first, std::size_t last) {
    std::string s(r.text.view().substr(first - 1, last - first + 1));
    // NUL characters count as blanks, so an unfilled tail is trimmed like padding.
    std::replace(s.begin(), s.end(), '\0', ' ');
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    s.erase(0, b);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The name cut to its field: at the last blank that leaves room for "...",
// or hard when the name has no blank there.
std::string fit_name(const std::string& name) {
    if (name.size() <= kNameWidth) return name;
    const std::size_t room = kNameWidth - 3;
    // Room is 54, so the cut falls at index 54 or before, and the name with its dots stays within
    // 57 columns.
    std::size_t cut = name.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    std::string s = name.substr(0, cut);
    s.erase(s.find_last_not_of(" ,;") + 1);
    return s + "...";
}

}  // namespace

std::vector<ListedMaterial> carried_materials(const std::string& pda_folder) {
    std::vector<ListedMaterial> out;
    for (const MaterialFilePair& p : kMaterialFilePairs) {
        const std::string base = pda_folder + "/";
        const std::vector<unsigned char> index =
            read_file(base + std::string(p.index_name) + ".PDA");
        const auto count = static_cast<std::size_t>(p.index_codes);
        // A code takes two bytes. A short index skips the whole pair, while a short property file
        // loses only the records past its end.
        if (index.size() < count * 2) continue;
        std::vector<int16_t> codes(count);
        unpack_material_index(index.data(), count, codes.data());
        const std::vector<unsigned char> props =
            read_file(base + std::string(p.property_name) + ".PDA");
        for (std::size_t i = 0; i < count; ++i) {
            if (codes[i] <= 0) continue;
            const std::size_t at = i * kMaterialRecordBytes;
            MaterialRecord r;
            // The size test must come first, since the unpacking reads from `at` on. The codes are
            // 16-bit and convert to float exactly, so comparing with != is sound.
            if (props.size() < at + kMaterialRecordBytes ||
                !unpack_material_record(props.data() + at, kMaterialRecordBytes, r) ||
                r.word(1) != static_cast<float>(codes[i]))
                continue;
            ListedMaterial m;
            m.code = codes[i];
            m.name = text_field(r, 1, 80);
            m.short_text = text_field(r, 81, 120);
            m.name2 = text_field(r, 121, 200);
            m.chart = text_field(r, 201, 206);
            m.uns = text_field(r, 213, 218);
            out.push_back(std::move(m));
        }
    }
    // The sort is stable, so equal codes from different pairs stay in the order of
    // kMaterialFilePairs.
    std::stable_sort(out.begin(), out.end(), [](const ListedMaterial& a, const ListedMaterial& b) {
        return a.code < b.code;
    });
    return out;
}

bool material_matches(const ListedMaterial& m, std::string_view text) {
    const std::string want = lower(text);
    for (const std::string* s : {&m.name, &m.short_text, &m.name2, &m.uns, &m.chart})
        if (lower(*s).find(want) != std::string::npos) return true;
    return false;
}

std::string material_list_line(const ListedMaterial& m) {
    char buf[kListWidth + 64];
    std::snprintf(buf, sizeof buf, "%*lld  %-*s  %-*s  %-*s", static_cast<int>(kCodeWidth),
                  static_cast<long long>(m.code), static_cast<int>(kNameWidth),
                  fit_name(m.name).c_str(), static_cast<int>(kUnsWidth),
                  m.uns.substr(0, kUnsWidth).c_str(), static_cast<int>(kChartWidth),
                  m.chart.substr(0, kChartWidth).c_str());
    std::string s(buf);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string material_list_heading() {
    // Built by the line formatter so that the columns stay aligned. The code 0 fills the first
    // five columns, which " Code", also five long, then replaces.
    std::string s = material_list_line({0, "Material", "", "", "Chart", "UNS"});
    s.replace(0, kCodeWidth, " Code");
    return s;
}

}  // namespace hx
