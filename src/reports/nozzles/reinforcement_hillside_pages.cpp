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
#include "parts/nozzles/pad_record.h"
#include "parts/shells/cylinder_record.h"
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
constexpr std::array<PageField, 25> kHillside{
    length(pad::OFFSET),        txt(kPlane, "W00L20"),   length(pad::CHORD),
    length(pad::OPENING),       factor(pad::F_CHORD),    factor(pad::F),
    length(pad::WIDTH_CHORD),   length(pad::WIDTH_AXIS), area(pad::A1_CHORD),
    area(pad::A1_AREAS),        area(pad::A2_CHORD),     area(pad::A2_AREAS),
    area(pad::A3_AREAS, kDash), area(pad::A41, kDash),   area(pad::A42, kDash),
    area(pad::A43, kDash),      factor(pad::PAD_FACTOR), length(pad::PAD_LENGTH_CHORD),
    length(pad::PAD_DIAMETER),  area(pad::A5_CHORD),     area(pad::A5),
    area(pad::SUM_CHORD),       area(pad::SUM_AXIS),     area(pad::REQUIRED_CHORD),
    area(pad::REQUIRED_AXIS)};
constexpr std::array<PageField, 1> kHillsideVerdict{txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 2> kHillsideBlocks{kHillside, kHillsideVerdict};
constexpr std::array<std::string_view, 1> kHillsideKeys{"B_AC0096"};

// B_AC0130: the two-thirds rule of a large hillside opening in both planes.
constexpr std::array<PageField, 12> kHillsideLarge{
    length(pad::LIMIT_CHORD),     length(pad::LIMIT_AXIS),     length(pad::PAD_WITHIN_CHORD),
    length(pad::PAD_WITHIN_AXIS), area(pad::A1_WITHIN_CHORD),  area(pad::A1_WITHIN),
    area(pad::A5_WITHIN),         area(pad::SUM_WITHIN_CHORD), area(pad::SUM_WITHIN),
    area(pad::TWO_THIRDS_CHORD),  area(pad::TWO_THIRDS),       txt(kVerdict, "W00L40")};
constexpr std::array<FieldBlock, 1> kHillsideLargeBlocks{kHillsideLarge};
constexpr std::array<std::string_view, 1> kHillsideLargeKeys{"B_AC0130"};

// B_AC0097: UG-37(d)(1) in both planes.
constexpr std::array<PageField, 17> kHillsideExternal{txt(kPlane, "W00L20"),
                                                      length(pad::CHORD),
                                                      length(pad::OPENING),
                                                      length(pad::TRE),
                                                      length(pad::TRNE, kDash),
                                                      area(pad::A1E_CHORD),
                                                      area(pad::A1E),
                                                      area(pad::A2E_CHORD),
                                                      area(pad::A2E),
                                                      area(pad::A3_AREAS, kDash),
                                                      area(pad::WELD_SUM),
                                                      area(pad::A5_CHORD),
                                                      area(pad::A5),
                                                      area(pad::EXT_SUM_CHORD),
                                                      area(pad::EXT_SUM),
                                                      area(pad::EXT_REQUIRED_CHORD),
                                                      area(pad::EXT_REQUIRED)};
constexpr std::array<FieldBlock, 2> kHillsideExternalBlocks{kHillsideExternal, kHillsideVerdict};
constexpr std::array<std::string_view, 1> kHillsideExternalKeys{"B_AC0097"};

// B_AC0144: the two-thirds rule of Ae of a large hillside opening.
constexpr std::array<PageField, 12> kHillsideExternalLarge{
    length(pad::LIMIT_CHORD),      length(pad::LIMIT_AXIS),
    length(pad::PAD_WITHIN_CHORD), length(pad::PAD_WITHIN_AXIS),
    area(pad::A1E_WITHIN_CHORD),   area(pad::A1E_WITHIN),
    area(pad::A5_WITHIN),          area(pad::EXT_SUM_WITHIN_CHORD),
    area(pad::EXT_SUM_WITHIN),     area(pad::EXT_TWO_THIRDS_CHORD),
    area(pad::EXT_TWO_THIRDS),     txt(kVerdict, "W00L40")};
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
    const float shape = host_word(cyl::HEAD_TYPE);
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
    return pad_word(pad::OFFSET) > 0 && pad_word(pad::CHORD) > 0;
}

void send_hillside_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kPlane] = chord_plane();
    v.text[kVerdict] = verdict(pad_word(pad::VERDICT_INTERNAL) > 0);
    send_table_page(f.mode, "B_AC0096", kHillsideTable, v);
    if (!(pad_word(pad::LARGE) > 0)) return;
    // Two-thirds of each plane's requirement within the limit; an area
    // equal to its two-thirds share is adequate.
    v.text[kVerdict] = verdict(pad_word(pad::TWO_THIRDS_CHORD) <= pad_word(pad::SUM_WITHIN_CHORD) &&
                               pad_word(pad::TWO_THIRDS) <= pad_word(pad::SUM_WITHIN));
    send_table_page(f.mode, "B_AC0130", kHillsideLargeTable, v);
}

void send_hillside_external_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kPlane] = chord_plane();
    v.text[kVerdict] = verdict(pad_word(pad::VERDICT_EXTERNAL) > 0);
    send_table_page(f.mode, "B_AC0097", kHillsideExternalTable, v);
    if (!(pad_word(pad::LARGE) > 0)) return;
    v.text[kVerdict] =
        verdict(pad_word(pad::EXT_TWO_THIRDS_CHORD) <= pad_word(pad::EXT_SUM_WITHIN_CHORD) &&
                pad_word(pad::EXT_TWO_THIRDS) <= pad_word(pad::EXT_SUM_WITHIN));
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
