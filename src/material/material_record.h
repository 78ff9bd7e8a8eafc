// The local material files: an index file and a property file per pair.
//
// Index file, record 1: a list of 2-byte little-endian material codes, 2000
// of them (4000 bytes), or 200 (400 bytes) for the private pair. Entry i of
// the list belongs to record i of the property file; 0 marks an empty place.
//
// Property file, record i (1220 bytes, little-endian):
//   bytes    1- 240  words   1- 60  60 reals: the header (1-30) and the
//                                   second numeric block (31-60)
//   bytes  241- 480  words  61-120  240 characters of text
//   bytes  481-1220  words 121-305  seven temperature tables, reals
// Each table starts with four words T0, T1, step and Tmax, followed by its
// values; value i (from 0) belongs to temperature T1 + i * step, and value 0
// also covers T0 up to T1. A value of 0 is a gap.
//
// Header-only, so that the engine and the build-time material compiler share
// one definition of the layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/binary_record.h"
#include "util/fixed_text.h"

namespace hx {

inline constexpr std::size_t kMaterialRecordBytes = 1220;
inline constexpr std::size_t kIndexFileBytes = 4000;        // 2000 codes
inline constexpr std::size_t kPrivateIndexFileBytes = 400;  // 200 codes
inline constexpr int kMaterialTableCount = 7;

// Property numbers of the temperature tables: the first record word of the
// table, its value count, and the unit class (factor index) of its values.
struct MaterialTableLayout {
    int first_word;
    int values;
    int factor_index;
};
inline constexpr MaterialTableLayout kMaterialTables[kMaterialTableCount] = {
    {121, 21, 61},  // thermal conductivity
    {146, 31, 62},  // allowable stress
    {181, 21, 63},  // yield strength
    {206, 21, 64},  // thermal expansion (stored as value x 10^6)
    {231, 16, 65},  // modulus of elasticity (stored in 10^6 stress units)
    {251, 26, 66},  // a further stress table
    {281, 21, 67},  // tensile strength
};

// The table that starts at a property number, or null.
inline const MaterialTableLayout* material_table_at(int first_word) {
    for (const MaterialTableLayout& t : kMaterialTables)
        if (t.first_word == first_word) return &t;
    return nullptr;
}

struct MaterialRecord {
    std::array<float, 60> head{};     // words 1..60
    FixedText<240> text;              // words 61..120
    std::array<float, 185> tables{};  // words 121..305

    // Numeric word n (1..60 or 121..305); 0 for the text words or outside.
    float word(int n) const {
        if (n >= 1 && n <= 60) return head[static_cast<std::size_t>(n - 1)];
        if (n >= 121 && n <= 305) return tables[static_cast<std::size_t>(n - 121)];
        return 0.0f;
    }
    void set_word(int n, float v) {
        if (n >= 1 && n <= 60) head[static_cast<std::size_t>(n - 1)] = v;
        if (n >= 121 && n <= 305) tables[static_cast<std::size_t>(n - 121)] = v;
    }
};

// The record as its 1220 bytes.
inline std::vector<unsigned char> pack_material_record(const MaterialRecord& r) {
    ByteWriter w;
    for (float v : r.head) w.f32(v);
    w.text(r.text.view(), 240);
    for (float v : r.tables) w.f32(v);
    return w.bytes();
}

// Read a record from its bytes; false when fewer than 1220 bytes are given.
inline bool unpack_material_record(const void* data, std::size_t size, MaterialRecord& r) {
    if (size < kMaterialRecordBytes) return false;
    ByteReader in(data, size);
    MaterialRecord out;
    for (float& v : out.head) in.f32(v);
    char text[240];
    in.raw(text, sizeof text);
    out.text.assign(std::string_view(text, sizeof text));
    for (float& v : out.tables) in.f32(v);
    if (!in.ok()) return false;
    r = out;
    return true;
}

// An index record of `count` 2-byte codes.
inline std::vector<unsigned char> pack_material_index(const std::vector<int16_t>& codes,
                                                      std::size_t count) {
    std::vector<unsigned char> bytes(count * 2, 0);
    for (std::size_t i = 0; i < codes.size() && i < count; ++i) {
        const auto u = static_cast<uint16_t>(codes[i]);
        bytes[2 * i] = static_cast<unsigned char>(u & 0xFFu);
        bytes[2 * i + 1] = static_cast<unsigned char>(u >> 8);
    }
    return bytes;
}

inline void unpack_material_index(const unsigned char* bytes, std::size_t count, int16_t* codes) {
    for (std::size_t i = 0; i < count; ++i)
        codes[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i]) |
                                        static_cast<uint16_t>(bytes[2 * i + 1] << 8));
}

// Local file pairs by material code: the index and property file names and
// the number of codes of the index. Pair ids count from 1 in the order of
// the table; 0 means that the code selects no pair.
struct MaterialFilePair {
    int id;
    std::string_view index_name;
    std::string_view property_name;
    int index_codes;
};
inline constexpr MaterialFilePair kMaterialFilePairs[7] = {
    {1, "N_ASMEI", "N_ASMEP", 2000},   {2, "N_CODAPI", "N_CODAPP", 2000},
    {3, "N_ADMI", "N_ADMP", 2000},     {4, "N_JISI", "N_JISP", 2000},
    {5, "NAS2290I", "NAS2290P", 2000}, {6, "N_PRIVI", "N_PRIVP", 200},
    {7, "N_VelkoI", "N_VelkoP", 2000},
};
inline constexpr int kPrivatePair = 6;

inline int material_pair_of(int64_t code) {
    const auto in = [code](int64_t lo, int64_t hi) { return code >= lo && code <= hi; };
    if (in(1000, 1999) || in(11000, 11999)) return 1;
    if (in(2000, 2999) || in(12000, 12999)) return 2;
    if (in(3000, 3998) || in(13000, 13999)) return 3;
    if (in(4000, 4998) || in(14000, 14999)) return 4;
    if (in(5000, 5998) || in(15000, 15999)) return 5;
    if (in(9000, 9200)) return 6;
    if (in(9201, 9400)) return 7;
    return 0;
}

inline const MaterialFilePair* material_pair(int id) {
    for (const MaterialFilePair& p : kMaterialFilePairs)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace hx
