// Division 2 cone-to-cylinder junctions (B_DIV2_CONE_JUNCTION): mode 1
// computes, mode 2 writes the report pages.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "util/fixed_text.h"

namespace hx {

void B_DIV2_CONE_JUNCTION(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode);

// The toriconical knuckle of the large end (knuckle radius item 1620, or
// flare radius item 1621), on the knuckle block DIV2_KNUCKLE: mode 1
// computes, mode 2 writes its four pages (B_NP0069, B_NP0070, and B_NP0071
// for load cases 1 and 2) from the block of the last computation.
void B_DIV2_KNUCKLE(const FixedText<3>& mode_text, const FixedText<24>& name, int64_t mode);

// The field buffer of knuckle page 1, 2 or 3 (3: the stresses of load case
// 1 or 2); returns the page's form key.
std::string_view build_div2_knuckle_page(int page, int load_case, const FixedText<24>& name,
                                         std::span<char> buffer);

// The fitted-factor pages in the order sent: (form number nn of B_NP00nn,
// load case); the cylinder and cone pages of each end repeat per load case.
inline constexpr std::array<std::array<int, 2>, 25> kDiv2FactorPages{
    {{52, 1}, {53, 1}, {54, 1}, {55, 1}, {56, 1}, {57, 1}, {58, 1}, {59, 1}, {56, 2},
     {57, 2}, {58, 2}, {59, 2}, {60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1},
     {66, 1}, {67, 1}, {68, 1}, {65, 2}, {66, 2}, {67, 2}, {68, 2}}};

// The field buffer of fitted-factor page B_NP00nn (form = nn, 52 to 68) for
// load case 1 or 2, from DIV2_CONE_FACTORS; returns the page's form key.
std::string_view build_div2_factor_page(int form, int load_case, const FixedText<24>& name,
                                        std::span<char> buffer);

}  // namespace hx
