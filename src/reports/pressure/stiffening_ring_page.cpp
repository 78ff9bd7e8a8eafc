// The stiffening-ring page of a cylinder under external pressure, ASME
// VIII-1 UG-29(a): B = 3/4 P Do / (ts + As/Ls), factor A from the chart,
// the required moments of inertia Is = Do^2 Ls (ts + As/Ls) A / 14 of the
// ring alone and I's = Do^2 Ls (ts + As/Ls) A / 10.9 of the ring with the
// effective shell length 1.1 sqrt(Do ts), against the available I and I'.
#include "reports/pressure/stiffening_ring_page.h"

#include <array>
#include <string>

#include "data/access.h"
#include "data/engine_state.h"
#include "output/report_marks.h"
#include "reports/page/page_texts.h"
#include "reports/pressure/intpress_pages.h"

namespace hx {

bool ring_fails(float is_required, float i_ring, float is2_required, float i_combined) {
    return is_required > i_ring && is2_required > i_combined;
}

namespace {

enum : int { kTitle, kMaterial, kUnit, kVerdict };

constexpr std::string_view kLen = "D00L01";
// Moments of inertia: the record holds in^4; unit 56 prints them in mm^4
// in SI and metric jobs, as the unit text beside them says.
constexpr std::string_view kInertia = "E00L3056";

constexpr std::array<PageField, 28> kRingBlock{txt(kTitle, "W01L40"),
                                               txt(kMaterial, "W00L60"),
                                               rec(2, 30, "E00A2400", "D00L28"),
                                               rec(2, 31, "E00A1100", "D00L11"),
                                               rec(2, 21, "E00A8100", kLen),
                                               rec(2, 22, "E00A8100", kLen),
                                               rec(2, 29, "E00A8200", kLen),
                                               rec(2, 26, "E00A8100", kLen),
                                               rec(2, 28, "E00A8100", "D00L03"),
                                               rec(2, 27, "E00A8100", kLen),
                                               rec(2, 23, "E00A8100", kLen),
                                               rec(2, 24, "E00L0000"),
                                               rec(2, 33, "E00L3300"),
                                               rec(2, 32, "E00L7700"),
                                               txt(kUnit, "W00L05"),
                                               rec(2, 35, kInertia),
                                               rec(2, 36, kInertia),
                                               rec(2, 37, "E00A8100", kLen),
                                               rec(2, 49, "E00A8200", kLen),
                                               rec(2, 38, kInertia),
                                               rec(2, 39, kInertia),
                                               rec(2, 44, "E00A8100", kLen),
                                               rec(2, 48, kInertia),
                                               rec(2, 35, kInertia),
                                               rec(2, 38, kInertia),
                                               rec(2, 36, kInertia),
                                               rec(2, 48, kInertia),
                                               txt(kVerdict, "W00L70")};
constexpr std::array<std::string_view, 1> kKeys0067{"B_AC0067"};
constexpr std::array<FieldBlock, 1> kBlocks0067{kRingBlock};

}  // namespace

const PageTable kStiffeningRingTable{kKeys0067, kBlocks0067};

void B_EXTPRESS_RING_BLOCK(std::string_view mode, int64_t /*page_counter*/,
                           int64_t /*case_number*/) {
    using intpress::word;
    const std::string material = material_text(3, word(2, 25));
    if (!mode.empty() && mode.front() == 'D') B_PAGE_HEADING(1, -2);
    PageValues v;
    const std::string title = bvos_text(2, 33);
    const std::string verdict = bvos_text(1, 82);
    v.text[kTitle] = title;
    v.text[kMaterial] = material;
    v.text[kUnit] = RC(rc::UNIT_SYSTEM) < 2 ? "in**4" : "MM**4";
    v.text[kVerdict] = ring_fails(word(2, 35), word(2, 38), word(2, 36), word(2, 48))
                           ? std::string_view(verdict)
                           : " ";
    send_table_page(mode, "B_AC0067", kStiffeningRingTable, v);
}

}  // namespace hx
