// The materials of bellows with a temperature limit (ASME VIII-1 Appendix
// 26, 26-2): per material standard (SA-, SB-, SF- number) the UNS numbers listed for it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "parts/expansion/bellows_joint.h"

namespace hx {

namespace {

struct SpecRow {
    std::string_view spec;
    std::string_view uns;  // numbers separated by blanks
};

constexpr std::string_view kSb163 =
    "N02200 N02201 N04400 N06025 N06600 N06601 N08120 N08801 N08800 N08810 N08811 N08825";
constexpr std::string_view kSb166 = "N06025 N06045 N06600 N06601 N06617 N06690";
constexpr std::string_view kSb333 = "N10001 N10629 N10665 N10675";
constexpr std::string_view kSb366 =
    "N02200 N02201 N04400 N06002 N06007 N06022 N06030 N06035 N06045 N06059 N06200 N06210 "
    "N06230 N06455 N06600 N06625 N06985 N08020 N08031 N08120 N08330 N08367 N08800 N08825 "
    "N10001 N10003 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033";
constexpr std::string_view kSb408 = "N08120 N08800 N08810 N08811";
constexpr std::string_view kSb462 =
    "N06022 N06030 N06035 N06045 N06059 N06200 N06686 N08020 N08031 N08367 N10276 N10362 "
    "N10629 N10665 N10675 R20033";
constexpr std::string_view kSb564 =
    "N04400 N06022 N06025 N06035 N06045 N06059 N06200 N06210 N06230 N06600 N06617 N06625 "
    "N06686 N08031 N08120 N08367 N08800 N08810 N08811 N08825 N10242 N10276 N10362 N10629 "
    "N10665 N10675 N12160 R20033";
constexpr std::string_view kSb619 =
    "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06230 N06455 N06686 N06975 N06985 "
    "N06210 N08031 N08320 N10001 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033 "
    "R30556";
constexpr std::string_view kSb622 =
    "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06210 N06230 N06455 N06686 N06975 "
    "N06985 N08031 N08320 N10001 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033 "
    "R30556";

constexpr std::array<SpecRow, 76> kListed{{
    {"SA-249", "N08904"},
    {"SA-351", "J94651"},
    {"SA-494", "N26022 N30002 N30012"},
    {"SB-127", "N04400"},
    {"SB-160", "N02200 N02201"},
    {"SB-161", "N02200 N02201"},
    {"SB-162", "N02200 N02201"},
    {"SB-163", kSb163},
    {"SB-164", "N04400 N04405"},
    {"SB-165", "N04400"},
    {"SB-166", kSb166},
    {"SB-167", kSb166},
    {"SB-168", kSb166},
    {"SB-333", kSb333},
    {"SB-335", kSb333},
    {"SB-366", kSb366},
    {"SB-407", "N08120 N08801 N08800 N08810 N08811"},
    {"SB-408", kSb408},
    {"SB-409", kSb408},
    {"SB-423", "N08825"},
    {"SB-424", "N08825"},
    {"SB-425", "N08825"},
    {"SB-434", "N10003 N10242"},
    {"SB-435", "N06002 N06230 N12160 R30556"},
    {"SB-443", "N06625"},
    {"SB-444", "N06625"},
    {"SB-446", "N06625"},
    {"SB-462", kSb462},
    {"SB-463", "N08020"},
    {"SB-464", "N08020"},
    {"SB-468", "N08020"},
    {"SB-473", "N08020"},
    {"SB-511", "N08330"},
    {"SB-514", "N08120 N08800 N08810"},
    {"SB-515", "N08120 N08800 N08810 N08811"},
    {"SB-516", "N06025 N06045 N06600"},
    {"SB-517", "N06025 N06045 N06600"},
    {"SB-525", "N08330"},
    {"SB-535", "N08330"},
    {"SB-536", "N08330"},
    {"SB-564", kSb564},
    {"SB-572", "N06002 N06230 N12160 R30556"},
    {"SB-573", "N10003 N10242"},
    {"SB-574", "N06022 N06030 N06035 N06059 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-575", "N06022 N06059 N06035 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-581", "N06007 N06030 N06975 N06985 N08031"},
    {"SB-582", "N06007 N06030 N06975 N06985"},
    {"SB-599", "N08700"},
    {"SB-619", kSb619},
    {"SB-620", "N08320"},
    {"SB-621", "N08320"},
    {"SB-622", kSb622},
    {"SB-625", "N08031 N08925 R20033"},
    {"SB-626", kSb622},
    {"SB-637", "N07718 N07750"},
    {"SB-649", "N08904 N08925 R20033"},
    {"SB-668", "N08028"},
    {"SB-672", "N08700"},
    {"SB-673", "N08925"},
    {"SB-674", "N08925"},
    {"SB-675", "N08367"},
    {"SB-676", "N08367"},
    {"SB-677", "N08904 N08925"},
    {"SB-688", "N08367"},
    {"SB-690", "N08367"},
    {"SB-691", "N08367"},
    {"SB-704", "N06625 N08825"},
    {"SB-705", "N06625 N08825"},
    {"SB-709", "N08028"},
    {"SB-710", "N08330"},
    {"SB-729", "N08020"},
    {"SB-804", "N08367"},
    {"SB-815", "R31233"},
    {"SB-818", "R31233"},
    {"SF-468", "N05500"},
    {"SF-467", "N05500"},
}};

// The table above is read only while compiling: the library carries its UNS
// lists as one block of characters, each list once, and a row per standard
// with its list's place in the block. Rows of pointers would each need a
// fix-up when the library loads.
struct PlacedRow {
    char spec[7];  // six characters
    uint16_t at;   // first character of the UNS list in kUnsBlock
    uint16_t size;
};

struct Placed {
    std::array<char, 4096> block{};
    std::size_t end = 0;
    std::array<PlacedRow, kListed.size()> rows{};
};

constexpr Placed place_lists() {
    Placed p;
    for (std::size_t r = 0; r < kListed.size(); ++r) {
        const std::string_view uns = kListed[r].uns;
        // A list an earlier row holds already is not written again.
        std::size_t at = p.end;
        for (std::size_t e = 0; e < r; ++e)
            if (kListed[e].uns == uns) {
                at = p.rows[e].at;
                break;
            }
        if (at == p.end) {
            for (char c : uns) p.block[p.end++] = c;  // a block too small stops the build
        }
        PlacedRow& row = p.rows[r];
        const std::string_view spec = kListed[r].spec;
        for (std::size_t i = 0; i < spec.size(); ++i) row.spec[i] = spec[i];
        row.spec[spec.size()] = '\0';  // a standard longer than six characters stops the build
        row.at = static_cast<uint16_t>(at);
        row.size = static_cast<uint16_t>(uns.size());
    }
    return p;
}

constexpr Placed kPlaced = place_lists();
constexpr std::size_t kBlockSize = kPlaced.end;

constexpr std::array<char, kBlockSize> kUnsBlock = [] {
    std::array<char, kBlockSize> b{};
    for (std::size_t i = 0; i < kBlockSize; ++i) b[i] = kPlaced.block[i];
    return b;
}();
constexpr std::array<PlacedRow, kListed.size()> kSpecUns = kPlaced.rows;

}  // namespace

float bellows_temperature_limit(std::string_view name, bool us_units) {
    const float limit = us_units ? 800.0f : 425.0f;
    const std::string_view spec = name.substr(0, std::min<std::size_t>(6, name.size()));
    // The UNS number: the six characters from the first capital N, only as
    // far as the name reaches (a number cut by the field's end is no match).
    std::string_view uns;
    const std::size_t at = name.find('N');
    if (at != std::string_view::npos && at + 6 <= name.size()) uns = name.substr(at, 6);
    bool spec_listed = false;
    for (const PlacedRow& row : kSpecUns) {
        if (std::string_view(row.spec) != spec) continue;
        spec_listed = true;
        if (uns.empty()) continue;
        const std::string_view listed(kUnsBlock.data() + row.at, row.size);
        for (std::size_t p = 0; p + 6 <= listed.size(); p += 7)
            if (listed.substr(p, 6) == uns) return limit;
    }
    if (!spec_listed && name.find("SA") != std::string_view::npos) return limit;
    return 0;
}

}  // namespace hx
