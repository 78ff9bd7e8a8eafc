// The large-opening stress pages of the reinforcement report, ASME VIII-1
// Appendix 1-7(b): the section of shell, neck and pad within the limits
// (sqrt(Rm t) or 16 t along the shell, te + sqrt(Rnm tn) or 16 tn + te along
// the neck), its neutral axis, the membrane stress Sm against S and the
// membrane plus bending stress Sm + Sb = Sm + M a / I against 1.5 S, and the
// two-thirds rule of 1-7(a) under external pressure (UG-37(d)). Every
// value comes from the reinforcement calculation's pad record.
#include <array>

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
                                              length(205),
                                              length(207),
                                              pw(209, "E00L4400"),
                                              length(206),
                                              length(208),
                                              length(203),
                                              length(202),
                                              length(204),
                                              length(214),
                                              val(kDiameter, "E00A8200", kLen),
                                              length(242),
                                              length(243),
                                              length(244),
                                              length(245),
                                              length(246),
                                              pw(217, "E00A8200", kArea),
                                              length(227),
                                              length(228)};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_AC0015"};

// B_AC0017: the stresses against their limits.
constexpr std::array<PageField, 10> kStresses{pw(235, "E00A0000", "D00L32"),
                                              pw(234, "E00A8200", "D00L56"),
                                              stress(218),
                                              stress(236),
                                              stress(218),
                                              stress(241),
                                              txt(kMembraneMark, "W00L03"),
                                              stress(238),
                                              stress(239),
                                              txt(kCombinedMark, "W00L03")};
constexpr std::array<FieldBlock, 1> kStressesBlocks{kStresses};
constexpr std::array<std::string_view, 1> kStressesKeys{"B_AC0017"};

// A stress within its limit (equal included) is acceptable.
std::string_view stress_mark(float stress, float limit) {
    return stress <= limit ? "OK " : "***";
}

// B_AC0141: the two-thirds rule under external pressure.
constexpr std::array<PageField, 5> kExternal{length(372), length(314), pw(80, "E00A8200", kArea),
                                             pw(500, "E00A8200", kArea),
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
    v.value[kDiameter] = 2 * pad_word(207);
    send_table_page(f.mode, "B_AC0015", kLargeGeometryTable, v);
    v.text[kMembraneMark] = stress_mark(pad_word(218), pad_word(241));
    v.text[kCombinedMark] = stress_mark(pad_word(238), pad_word(239));
    send_table_page(f.mode, "B_AC0017", kLargeStressTable, v);
}

void send_large_external_page(const ReinfFrame& f) {
    PageValues v;
    // Available area equal to two-thirds of Ae is adequate.
    v.text[kExternalVerdict] = pad_word(500) <= pad_word(80) ? "adequate" : "NOT ADEQUATE";
    send_table_page(f.mode, "B_AC0141", kLargeExternalTable, v);
}

}  // namespace hx::reinf
