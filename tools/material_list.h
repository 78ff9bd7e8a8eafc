// The materials carried in the local material files of a program folder
// (the index and property file pairs of DAT/PDA), one entry per material
// with its identification texts, as `matprop --list` prints them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

struct ListedMaterial {
    int64_t code = 0;
    std::string name;        // text characters 1-80: specification, grade, product form
    std::string short_text;  // 81-120
    std::string name2;       // 121-200
    std::string chart;       // 201-206: external-pressure chart
    std::string uns;         // 213-218: UNS number
};

// Every material of the pairs whose index and property files are in
// `pda_folder`, sorted by code. A place of an index without a readable
// record, or whose record carries another code, is left out.
std::vector<ListedMaterial> carried_materials(const std::string& pda_folder);

// Does any text of the material (name, short text, second name, UNS number,
// chart) contain `text`, letter case aside? An empty text matches.
bool material_matches(const ListedMaterial& m, std::string_view text);

// One line of the list, at most `kListWidth` columns: code, name, UNS
// number, chart. A name too long for its field is cut at a blank and marked
// with "..."; the code is never cut.
inline constexpr std::size_t kListWidth = 80;
std::string material_list_line(const ListedMaterial& m);
std::string material_list_heading();

}  // namespace hx
