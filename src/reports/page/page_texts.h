// Texts the report writers put on their pages: a text without its trailing
// blanks, a vocabulary entry of the report language, a material's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hx {

// `s` without trailing blanks and NULs.
std::string trimmed_text(std::string_view s);
// Entry `entry` of block `block` of VOCAB_BVOS, trailing blanks removed.
std::string bvos_text(int block, int entry);
// The text a material fetch of `kind` (3 name, 14 chart name, 17 UNS
// number) leaves for material `code`, trailing blanks removed.
std::string material_text(int64_t kind, float code);

}  // namespace hx
