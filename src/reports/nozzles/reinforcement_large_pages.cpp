// The large-opening stress pages of the reinforcement report, ASME VIII-1
// Appendix 1-7(b): the section of shell, neck and pad within the limits
// (sqrt(Rm t) or 16 t along the shell, te + sqrt(Rnm tn) or 16 tn + te along
// the neck), its neutral axis, the membrane stress Sm against S and the
// membrane plus bending stress Sm + Sb = Sm + M a / I against 1.5 S, and the
// two-thirds rule of 1-7(a) under external pressure (UG-37(d)). Every
// value comes from the reinforcement calculation's pad record.
#include <array>

#include "parts/nozzles/pad_record.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kArea = "D00L03";
constexpr std::string_view kStress = "D00L48";

constexpr PageField pw(int n, std::string_view code, std::string_view unit = {}) {
    return composite(pad_at(n), code, unit);
}
constexpr PageField length(int n) {
    return pw(n, "E00A8200", kLen);
}
constexpr PageField stress(int n) {
    return pw(n, "E00A0200", kStress);
}

enum : int { kName, kMembraneMark, kCombinedMark, kExternalVerdict };
enum : int { kDiameter };

// B_AC0015: geometry, limits and the section.
constexpr std::array<PageField, 19> kGeometry{txt(kName, "W00L24"),
                                              length(pad::LO_R),
                                              length(pad::LO_RN),
                                              pw(pad::LO_RN_OVER_R, "E00L4400"),
                                              length(pad::LO_RM),
                                              length(pad::LO_RNM),
                                              length(pad::LO_T),
                                              length(pad::LO_TN),
                                              length(pad::LO_TE),
                                              length(pad::LO_PAD_WIDTH),
                                              val(kDiameter, "E00A8200", kLen),
                                              length(pad::LO_ROOT_RT),
                                              length(pad::LO_SHELL_LIMIT),
                                              length(pad::LO_NECK_LIMIT),
                                              length(pad::LO_SHELL_LIMIT_16T),
                                              length(pad::LO_NECK_LIMIT_16T),
                                              pw(pad::LO_AREA, "E00A8200", kArea),
                                              length(pad::LO_NEUTRAL_AXIS),
                                              length(pad::LO_E)};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_AC0015"};

// B_AC0017: the stresses against their limits.
constexpr std::array<PageField, 10> kStresses{pw(pad::LO_M, "E00A0000", "D00L32"),
                                              pw(pad::LO_I, "E00A8200", "D00L56"),
                                              stress(pad::LO_SM),
                                              stress(pad::LO_SB),
                                              stress(pad::LO_SM),
                                              stress(pad::LO_S),
                                              txt(kMembraneMark, "W00L03"),
                                              stress(pad::LO_SM_SB),
                                              stress(pad::LO_ALLOWABLE_SB),
                                              txt(kCombinedMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kStressesBlocks{kStresses};
constexpr std::array<std::string_view, 1> kStressesKeys{"B_AC0017"};

// A stress within its limit (equal included) is acceptable.
std::string_view stress_mark(float stress, float limit) {
    return stress <= limit ? "OK " : "***";
}

// B_AC0141: the two-thirds rule under external pressure.
constexpr std::array<PageField, 5> kExternal{length(pad::LIMIT_AXIS), length(pad::PAD_WITHIN_AXIS),
                                             pw(pad::EXT_SUM_WITHIN, "E00A8200", kArea),
                                             pw(pad::EXT_TWO_THIRDS, "E00A8200", kArea),
                                             txt(kExternalVerdict, "W00L12")};
constexpr std::array<FieldBlock, 1> kExternalBlocks{kExternal};
constexpr std::array<std::string_view, 1> kExternalKeys{"B_AC0141"};

}  // namespace

const PageTable kLargeExternalTable{kExternalKeys, kExternalBlocks};
const PageTable kLargeGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kLargeStressTable{kStressesKeys, kStressesBlocks};

void send_large_opening_pages(const ReinfFrame& f) {
    PageValues v;
    v.text[kName] = f.name.view();
    v.value[kDiameter] = 2 * pad_word(pad::LO_RN);
    send_table_page(f.mode, "B_AC0015", kLargeGeometryTable, v);
    v.text[kMembraneMark] = stress_mark(pad_word(pad::LO_SM), pad_word(pad::LO_S));
    v.text[kCombinedMark] = stress_mark(pad_word(pad::LO_SM_SB), pad_word(pad::LO_ALLOWABLE_SB));
    send_table_page(f.mode, "B_AC0017", kLargeStressTable, v);
}

void send_large_external_page(const ReinfFrame& f) {
    PageValues v;
    // Available area equal to two-thirds of Ae is adequate.
    v.text[kExternalVerdict] = pad_word(pad::EXT_TWO_THIRDS) <= pad_word(pad::EXT_SUM_WITHIN)
                                   ? "adequate"
                                   : "NOT ADEQUATE";
    send_table_page(f.mode, "B_AC0141", kLargeExternalTable, v);
}

}  // namespace hx::reinf
