// Compiler of the default-material files (N_MTLDEF, N_MTLCDP, N_MTLDIN,
// N_MTLJIS, N_MTLEN) from their commented text sources.
//
// The file is one record of 100 material classes of 25 values each, 2500
// 4-byte little-endian IEEE single-precision reals (10000 bytes): value
// (c - 1) * 25 + j is value j of class c. Values not given are 0.
//
// Source format ("#" starts a comment that runs to the end of the line):
//   class C [DESCRIPTION]     starts class C (1 to 100); each class once
//   J limit X                 value J (1 to 25) of the class is the diameter
//                             limit X in inches (finite, 0 or more); only
//                             value 1 is a pure diameter limit
//   J CODE                    value J is material code CODE, a whole number
//                             above 100 (a class number is never a material)
//                             whose material data the project carries
//   J CODE nodata             value J is material code CODE whose data the
//                             project does not carry yet
// Each value of a class is given at most once. A code written without
// "nodata" must be among the carried codes, and a code marked "nodata" must
// not be: the source always says truthfully which defaults have data.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

inline constexpr int kDefmatClasses = 100;
inline constexpr int kDefmatValuesPerClass = 25;

struct DefaultMaterialResult {
    bool ok = false;
    std::vector<float> values;         // 2500 values when ok
    std::vector<unsigned char> bytes;  // the 10000-byte record when ok
    std::string error;                 // "<source>:<line>: <reason>" when not ok
};

// Compile the source text; `source_name` names it in error messages;
// `carried_codes` are the material codes that the project's material data
// hold.
DefaultMaterialResult compile_default_materials(std::string_view text, std::string_view source_name,
                                                const std::set<int64_t>& carried_codes);

}  // namespace hx
