// The pages of a hillside (off-centre) opening in the reinforcement report,
// ASME VIII-1 UG-37 with Fig. UG-37: the areas in the plane of the chord
// that the oblique cut leaves (correction factor F', the shell's share over
// the chord's plane, the neck's share over sin(theta3)) beside those in the
// plane of the axis, under internal pressure and under external pressure
// (UG-37(d)(1), F = 1), each with the two-thirds rule of Appendix 1-7(a)
// when the opening is large; and the page of the nozzles in a flat channel
// cover (UG-39(b): their mean diameter, the sum of their offsets and the
// ligament efficiency with the thickness factor it asks of the cover).
// Every value comes from the reinforcement calculation's pad record or from
// the channel-cover calculation; the pages only choose texts.
#include <array>

#include "data/access.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";

constexpr PageField length(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8200", kLen, rule);
}
constexpr PageField area(int n, FieldRule rule = FieldRule::Always) {
    return composite(pad_at(n), "E00A8200", kArea, rule);
}
constexpr PageField factor(int n) {
    return composite(pad_at(n), "E00L8200");
}
constexpr FieldRule kDash = FieldRule::Positive;

enum : int { kPlane, kVerdict };
enum : int { kMean, kSum, kTwice, kOneQuarter, kEfficiency, kFactor };

// B_AC0096: the areas of the chord's plane beside those of the axis.
constexpr std::array<PageField, 25> kHillside{length(51),       txt(kPlane, "W00L20"),
                                              length(50),       length(67),
                                              factor(301),      factor(255),
                                              length(369),      length(370),
                                              area(302),        area(260),
                                              area(477),        area(265),
                                              area(269, kDash), area(270, kDash),
                                              area(271, kDash), area(272, kDash),
                                              factor(382),      length(316),
                                              length(5),        area(315),
                                              area(11),         area(75),
                                              area(76),         area(303),
                                              area(304)};
constexpr std::array<PageField, 1> kHillsideVerdict{txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 2> kHillsideBlocks{kHillside, kHillsideVerdict};
constexpr std::array<std::string_view, 1> kHillsideKeys{"B_AC0096"};

// B_AC0130: the two-thirds rule of a large hillside opening in both planes.
constexpr std::array<PageField, 12> kHillsideLarge{
    length(371), length(372), length(373), length(314), area(374), area(375),
    area(376),   area(378),   area(79),    area(379),   area(78),  txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kHillsideLargeBlocks{kHillsideLarge};
constexpr std::array<std::string_view, 1> kHillsideLargeKeys{"B_AC0130"};

// B_AC0097: UG-37(d)(1) in both planes.
constexpr std::array<PageField, 17> kHillsideExternal{txt(kPlane, "W00L20"),
                                                      length(50),
                                                      length(67),
                                                      length(63),
                                                      length(64, kDash),
                                                      area(305),
                                                      area(276),
                                                      area(498),
                                                      area(279),
                                                      area(269, kDash),
                                                      area(273),
                                                      area(315),
                                                      area(11),
                                                      area(72),
                                                      area(66),
                                                      area(74),
                                                      area(65)};
constexpr std::array<FieldBlock, 2> kHillsideExternalBlocks{kHillsideExternal, kHillsideVerdict};
constexpr std::array<std::string_view, 1> kHillsideExternalKeys{"B_AC0097"};

// B_AC0144: the two-thirds rule of Ae of a large hillside opening.
constexpr std::array<PageField, 12> kHillsideExternalLarge{
    length(371), length(372), length(373), length(314), area(502), area(499),
    area(376),   area(504),   area(80),    area(503),   area(500), txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kHillsideExternalLargeBlocks{kHillsideExternalLarge};
constexpr std::array<std::string_view, 1> kHillsideExternalLargeKeys{"B_AC0144"};

// B_AC0119: the nozzles in a flat channel cover.
constexpr std::array<PageField, 6> kChannel{
    val(kMean, "E00A8200", kLen),       val(kSum, "E00A8200", kLen),  val(kTwice, "E00A8200", kLen),
    val(kOneQuarter, "E00A8200", kLen), val(kEfficiency, "E00L4400"), val(kFactor, "E00L4400")};
constexpr std::array<FieldBlock, 1> kChannelBlocks{kChannel};
constexpr std::array<std::string_view, 1> kChannelKeys{"B_AC0119"};

std::string_view verdict(bool adequate) {
    return adequate ? "adequate" : "NOT ADEQUATE";
}

// The plane in which the chord lies: the cross-section of a cylinder (the
// offset runs across its axis), a meridional plane of a formed head.
std::string_view chord_plane() {
    const float shape = host_word(15);
    return shape == 2 || shape == 3 ? "a meridional plane" : "the cross-section";
}

}  // namespace

const PageTable kHillsideTable{kHillsideKeys, kHillsideBlocks};
const PageTable kHillsideLargeTable{kHillsideLargeKeys, kHillsideLargeBlocks};
const PageTable kHillsideExternalTable{kHillsideExternalKeys, kHillsideExternalBlocks};
const PageTable kHillsideExternalLargeTable{kHillsideExternalLargeKeys,
                                            kHillsideExternalLargeBlocks};
const PageTable kChannelTable{kChannelKeys, kChannelBlocks};

bool hillside_pages_apply() {
    return pad_word(51) > 0 && pad_word(50) > 0;
}

void send_hillside_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kPlane] = chord_plane();
    v.text[kVerdict] = verdict(pad_word(396) > 0);
    send_table_page(f.mode, "B_AC0096", kHillsideTable, v);
    if (!(pad_word(12) > 0)) return;
    // Two-thirds of each plane's requirement within the limit; an area
    // equal to its two-thirds share is adequate.
    v.text[kVerdict] = verdict(pad_word(379) <= pad_word(378) && pad_word(78) <= pad_word(79));
    send_table_page(f.mode, "B_AC0130", kHillsideLargeTable, v);
}

void send_hillside_external_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kPlane] = chord_plane();
    v.text[kVerdict] = verdict(pad_word(397) > 0);
    send_table_page(f.mode, "B_AC0097", kHillsideExternalTable, v);
    if (!(pad_word(12) > 0)) return;
    v.text[kVerdict] = verdict(pad_word(503) <= pad_word(504) && pad_word(500) <= pad_word(80));
    send_table_page(f.mode, "B_AC0144", kHillsideExternalLargeTable, v);
}

void send_channel_page(const ReinfFrame& f, int64_t c) {
    // The channel-cover calculation keeps its values in the nozzle's row of
    // the per-nozzle block (neck 60 + i at row 50 + i).
    if (c < 61 || c > 70) return;
    const int64_t row = c - 10;
    if (!(A(16, row) > 0) || !(A(17, row) > 0)) return;
    PageValues v;
    v.value[kMean] = A(16, row);
    v.value[kSum] = A(17, row);
    v.value[kTwice] = 2 * A(16, row);
    v.value[kOneQuarter] = 1.25f * A(16, row);
    v.value[kEfficiency] = A(18, row);
    v.value[kFactor] = A(19, row) > 1 ? A(19, row) : 1.0f;
    send_table_page(f.mode, "B_AC0119", kChannelTable, v);
}

}  // namespace hx::reinf
