// The faces a printed package is set in. The pages are laid out in the
// metrics of Arial (proportional) and Courier New (fixed); a package must
// look the same on every machine, so the text is set in the free faces that
// share those metrics, Liberation Sans and Liberation Mono (Debian package
// fonts-liberation2, or fonts-liberation), instead of whatever the font
// configuration of a machine substitutes for the names.
#pragma once

#include <string>
#include <string_view>

namespace hx::draw {

inline constexpr const char* kPrintSansFace = "Liberation Sans";
inline constexpr const char* kPrintMonoFace = "Liberation Mono";
inline constexpr const char* kPrintFontPackage = "fonts-liberation2";

// The family list handed to the text layout for a face that a routine
// names: Arial and Courier New go to their metric-compatible free faces
// first, then to the name itself; any other face stays as it is.
std::string layout_family(std::string_view face);

// Whether the font configuration holds a face of exactly this family name.
bool face_installed(std::string_view family);

}  // namespace hx::draw
