// The pages of the neck check that may stand in for the area replacement of
// an opening: the geometry of shell and neck, the materials' strengths and
// yield-to-tensile ratios, Rm/t against its limit, and the two indices
//   i1 <= 2.95 T'/tr and i2 >= (0.93 + 0.005 lambda) tr/T'
// with a mark for each index that misses its limit (an index equal to its
// limit meets it). Every value is the check's own, kept in the pad record
// (words 401 to 434).
#include <array>

#include "output/report_marks.h"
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
constexpr std::array<PageField, 20> kGeometry{txt(kName, "W00L24"), txt(kSketch, "W00L08"),
                                              length(401),          length(405),
                                              length(403),          length(404),
                                              length(413),          length(414),
                                              length(416),          number(434),
                                              number(407),          number(429),
                                              number(430),          temperature(417),
                                              temperature(431),     temperature(432),
                                              stress(419),          stress(422),
                                              stress(420),          stress(423)};
constexpr std::array<FieldBlock, 1> kGeometryBlocks{kGeometry};
constexpr std::array<std::string_view, 1> kGeometryKeys{"B_AC0132"};

// B_AC0133: ratios and reaches.
constexpr std::array<PageField, 8> kRatios{number(421), number(424), number(425), number(426),
                                           number(411), number(433), length(412), length(408)};
constexpr std::array<FieldBlock, 1> kRatiosBlocks{kRatios};
constexpr std::array<std::string_view, 1> kRatiosKeys{"B_AC0133"};

// B_AC0134: the indices against their limits.
constexpr std::array<PageField, 6> kIndices{number(409),
                                            number(427),
                                            number(410),
                                            number(428),
                                            txt(kFirstMark, "W00L79"),
                                            txt(kSecondMark, "W00L79")};
constexpr std::array<FieldBlock, 1> kIndicesBlocks{kIndices};
constexpr std::array<std::string_view, 1> kIndicesKeys{"B_AC0134"};

}  // namespace

const PageTable kRatioGeometryTable{kGeometryKeys, kGeometryBlocks};
const PageTable kRatioRatiosTable{kRatiosKeys, kRatiosBlocks};
const PageTable kRatioIndicesTable{kIndicesKeys, kIndicesBlocks};

void send_ratio_check_pages(const ReinfFrame& f) {
    // The check stopped before its geometry (materials or size outside its
    // scope): nothing to print.
    if (!(pad_word(403) > 0) && !(pad_word(404) > 0)) return;
    PageValues v;
    v.text[kName] = f.name.view();
    v.text[kSketch] = f.sketch_label;
    v.text[kFirstMark] = pad_word(409) > pad_word(427)
                             ? "First index above its limit: the neck check is not met"
                             : " ";
    v.text[kSecondMark] = pad_word(428) > pad_word(410)
                              ? "Second index below its limit: the neck check is not met"
                              : " ";
    B_PAGE_HEADING(1, -2);
    send_table_page(f.mode, "B_AC0132", kRatioGeometryTable, v);
    send_table_page(f.mode, "B_AC0133", kRatioRatiosTable, v);
    send_table_page(f.mode, "B_AC0134", kRatioIndicesTable, v);
}

}  // namespace hx::reinf
