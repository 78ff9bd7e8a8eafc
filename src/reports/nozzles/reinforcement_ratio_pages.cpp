// The pages of the neck check that may stand in for the area replacement of
// an opening: the geometry of shell and neck, the materials' strengths and
// yield-to-tensile ratios, Rm/t against its limit, and the two indices
//   i1 <= 2.95 T'/tr and i2 >= (0.93 + 0.005 lambda) tr/T'
// with a mark for each index that misses its limit (an index equal to its
// limit meets it). Every value is the check's own, kept in the pad record
// (words 401 to 434).
#include <array>

#include "output/report_marks.h"
#include "parts/nozzles/pad_record.h"
#include "reports/nozzles/reinforcement_pages.h"

namespace hx::reinf {

namespace {

constexpr std::string_view kLen = "D00L01";
constexpr std::string_view kTemp = "D00L11";
constexpr std::string_view kStress = "D00L48";

constexpr PageField length(int n) {
    return composite(pad_at(n), "E00A8200", kLen);
}
constexpr PageField number(int n) {
    return composite(pad_at(n), "E00L4400");
}
constexpr PageField temperature(int n) {
    return composite(pad_at(n), "E00A1100", kTemp);
}
constexpr PageField stress(int n) {
    return composite(pad_at(n), "E00A0200", kStress);
}

enum : int { kName, kSketch, kFirstMark, kSecondMark };

// B_AC0132: geometry, temperatures and strengths.
constexpr std::array<PageField, 20> kGeometry{txt(kName, "W00L24"),
                                              txt(kSketch, "W00L08"),
                                              length(pad::ratio::HOST_OD),
                                              length(pad::ratio::NECK_OD),
                                              length(pad::ratio::HOST_T),
                                              length(pad::ratio::NECK_T),
                                              length(pad::ratio::HOST_DM),
                                              length(pad::ratio::NECK_DM),
                                              length(pad::ratio::TR),
                                              number(pad::ratio::R),
                                              number(pad::ratio::LAMBDA),
                                              number(pad::ratio::C1),
                                              number(pad::ratio::C2),
                                              temperature(pad::ratio::TEMPERATURE),
                                              temperature(pad::ratio::HOST_LIMIT),
                                              temperature(pad::ratio::NECK_LIMIT),
                                              stress(pad::ratio::HOST_YIELD),
                                              stress(pad::ratio::NECK_YIELD),
                                              stress(pad::ratio::HOST_TENSILE),
                                              stress(pad::ratio::NECK_TENSILE)};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_AC0132"};

// B_AC0133: ratios and reaches.
constexpr std::array<PageField, 8> kRatios{
    number(pad::ratio::HOST_RATIO), number(pad::ratio::NECK_RATIO),
    number(pad::ratio::RHO),        number(pad::ratio::DT),
    number(pad::ratio::RM_OVER_T),  number(pad::ratio::RM_OVER_T_LIMIT),
    length(pad::ratio::REACH),      length(pad::ratio::NECK_REACH)};
constexpr std::array<FieldBlock, 1> kRatiosBlocks{kRatios};
constexpr std::array<std::string_view, 1> kRatiosKeys{"B_AC0133"};

// B_AC0134: the indices against their limits.
constexpr std::array<PageField, 6> kIndices{number(pad::ratio::INDEX1), number(pad::ratio::LIMIT1),
                                            number(pad::ratio::INDEX2), number(pad::ratio::LIMIT2),
                                            txt(kFirstMark, "W00L79"),  txt(kSecondMark, "W00L79")};
constexpr std::array<FieldBlock, 1> kIndicesBlocks{kIndices};
constexpr std::array<std::string_view, 1> kIndicesKeys{"B_AC0134"};

}  // namespace

const PageTable kRatioGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kRatioRatiosTable{kRatiosKeys, kRatiosBlocks};
const PageTable kRatioIndicesTable{kIndicesKeys, kIndicesBlocks};

void send_ratio_check_pages(const ReinfFrame& f) {
    // The check stopped before its geometry (materials or size outside its
    // scope): nothing to print.
    if (!(pad_word(pad::ratio::HOST_T) > 0) && !(pad_word(pad::ratio::NECK_T) > 0)) return;
    PageValues v;
    v.text[kName] = f.name.view();
    v.text[kSketch] = f.sketch_label;
    v.text[kFirstMark] = pad_word(pad::ratio::INDEX1) > pad_word(pad::ratio::LIMIT1)
                             ? "First index above its limit: the neck check is not met"
                             : " ";
    v.text[kSecondMark] = pad_word(pad::ratio::LIMIT2) > pad_word(pad::ratio::INDEX2)
                              ? "Second index below its limit: the neck check is not met"
                              : " ";
    B_PAGE_HEADING(1, -2);
    send_table_page(f.mode, "B_AC0132", kRatioGeometryTable, v);
    send_table_page(f.mode, "B_AC0133", kRatioRatiosTable, v);
    send_table_page(f.mode, "B_AC0134", kRatioIndicesTable, v);
}

}  // namespace hx::reinf
